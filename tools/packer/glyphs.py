"""One-colour symbols on a 24 x 24 grid, read from *.glyphs files."""

import re

from . import source, svg

GRID = 24
_CIRCLE = re.compile(r"O *(\S+) (\S+) ([\d.]+)")
_BOX = re.compile(r"R *(\S+) (\S+) (\S+) (\S+) ([\d.]+)")
_STAR = re.compile(r"X *(\S+) (\S+) (\S+) (\S+) (\d+)")


def _circle(match):
    x, y, r = map(float, match.groups())
    return f"M{x - r:g} {y:g}a{r:g} {r:g} 0 1 0 {2 * r:g} 0a{r:g} {r:g} 0 1 0 {-2 * r:g} 0z"


def _box(match):
    x, y, w, h, r = map(float, match.groups())
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}H{x + w - r:g}{arc} {r:g} {r:g}V{y + h - r:g}{arc} {-r:g} {r:g}"
            f"H{x + r:g}{arc} {-r:g} {-r:g}V{y + r:g}{arc} {r:g} {-r:g}z")


def _plain_path(data):
    data = _STAR.sub(lambda match: svg.star(*map(float, match.groups()[:4]), int(match[5])), data)
    return _BOX.sub(_box, _CIRCLE.sub(_circle, data))


class Glyphs:
    """The glyphs by name. Each has a filled path, a stroked one, or both."""

    def __init__(self, lines):
        self._glyphs = {}
        for line in lines:
            (name, *_), parts = line.split({})
            if name in self._glyphs:
                raise line.error(f"glyph '{name}' is already defined at {self._glyphs[name][0].place}")
            self._glyphs[name] = (line, _plain_path(parts.get("fill", "")), _plain_path(parts.get("line", "")),
                                  float(parts.get("width", 2.4)))

    def __contains__(self, name):
        return name in self._glyphs

    def __iter__(self):
        return iter(self._glyphs)

    def draw(self, name, x, y, size, color="white", outline=""):
        """The glyph centred on (x, y). A list of colours is a gradient from top to bottom."""
        if name not in self._glyphs:
            raise ValueError(f"unknown icon '{name}' (known: {' '.join(self._glyphs)})")
        _, filled, stroked, width = self._glyphs[name]
        if "," in color and "(" not in color:
            color = f"down[2,22]({color})"

        def layer(shade, grow):
            rim = {"stroke": shade, "stroke_width": grow, "stroke_linejoin": "round"} if grow else {}
            return ((svg.path(filled, shade, fill_rule="evenodd", **rim) if filled else "")
                    + (svg.stroke(stroked, shade, width + grow) if stroked else ""))

        under = svg.moved(0, 0.6, layer(outline, 1.8)) + layer(outline, 1.8) if outline else ""
        return svg.moved(x - size / 2, y - size / 2, under, layer(color, 0), scale=size / GRID)
