"""Contact sheets: many pictures side by side with their names, to be judged by eye."""

import base64
from fnmatch import fnmatch

from . import lettering, paint, svg
from .cache import render, render_job
from .pictures import Drawing
from .templates import Box

_WIDTH, _GAP, _LABEL, _LABEL_FONT = 1500, 10, 16, 11


def matching(catalog, patterns):
    """(label, drawing) of the pictures whose name or manifest matches a pattern; "icons" gives the glyphs."""
    for pattern in patterns:
        if pattern == "icons":
            box = Box(catalog, 56, 56, [], {})
            yield from ((name, Drawing(56, 56, box.glyph(name, 28, 28, 48))) for name in catalog.glyphs)
            continue
        for name, picture in catalog.pictures.items():
            if fnmatch(name, f"*{pattern}*") or (pattern.endswith(".art") and pattern + ":" in picture.line.place):
                yield name.rpartition("/")[2].removesuffix(".png"), catalog.draw(name)


def _embedded(png, x, y, width, height):
    address = "data:image/png;base64," + base64.b64encode(png).decode()
    return svg.element("image", x=x, y=y, width=width, height=height, **{"xlink:href": address})


def sheet(entries, cache, scale, ground, labels=True):
    """The PNG of a sheet of (label, drawing)."""
    pictures = cache.results([render_job(label, drawing.document()) for label, drawing in entries])
    body, x, y, row_height = "", _GAP, _GAP, 0
    for (label, drawing), png in zip(entries, pictures):
        shrink = min(scale, (_WIDTH - 2 * _GAP) / drawing.width)
        width, height = drawing.width * shrink, drawing.height * shrink
        column = round(max(width, lettering.width_of(label) * _LABEL_FONT * 0.9 if labels else 0))
        if x + column > _WIDTH:
            x, y, row_height = _GAP, y + row_height + _GAP, 0
        body += _embedded(png, x, y + _LABEL * labels, width, height)
        if labels:
            body += lettering.line(label, x, y + _LABEL / 2, _LABEL_FONT, "soft", align="left", weight=400)
        x, row_height = x + column + _GAP, max(row_height, round(height) + _LABEL * labels)
    height = y + row_height + _GAP
    return render("sheet", paint.document(_WIDTH, height, svg.rect(0, 0, _WIDTH, height, 0, ground) + body))
