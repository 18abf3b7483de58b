"""Templates that reuse, derive and arrange other pictures."""

import base64
import struct
from xml.etree import ElementTree

from .. import source, svg
from .registry import template


def _drawn(box, name, settings):
    return box.catalog.draw(name, **{key: source.typed(value) for key, value in settings.items()})


def _in_proportion(box, width, height):
    scale = box.w / width if box.w else box.h / height if box.h else 1
    return width * scale, height * scale


def _picture_size(box, name, stretch=False, **settings):
    picture = _drawn(box, name, settings)
    return _in_proportion(box, picture.width, picture.height)


@template(natural_size=_picture_size)
def use(box, name, *, stretch=False, **settings):
    """Another picture or @part, fitted into the box. Further options set what a part lists after `with`."""
    picture = _drawn(box, name, settings)
    body = svg.clipped(svg.rect(0, 0, picture.width, picture.height), picture.body)
    if stretch:
        return svg.group(body, transform=f"scale({box.w / picture.width:.4f} {box.h / picture.height:.4f})")
    return svg.fitted(body, picture.width, picture.height, box.w, box.h)


@template(natural_size=_picture_size)
def pressed(box, name):
    """The pressed form of a picture: darker and a little smaller."""
    width, height = box.w - min(4, box.w * 0.05), box.h - min(4, box.h * 0.05)
    body = use(box.sized(width, height), name, stretch=True)
    return svg.group(svg.moved((box.w - width) / 2, (box.h - height) * 0.7, body), filter="bright(0.8)")


@template(natural_size=_picture_size)
def disabled(box, name):
    """The disabled form of a picture: grey and dim."""
    return svg.group(svg.group(use(box, name), filter="saturate(0.08)"), filter="bright(0.78)")


def _read_artwork(box, file):
    """The width, height and media type of an SVG or PNG file, and its bytes."""
    data = (box.catalog.folder / file).read_bytes()
    if file.endswith(".png"):
        return *struct.unpack(">II", data[16:24]), "image/png", data
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as fault:
        raise ValueError(f"{file}: {fault}") from None
    sides = root.get("viewBox", "").split()[2:] or (root.get("width"), root.get("height"))
    return *map(float, sides), "image/svg+xml", data


@template(natural_size=lambda box, file: _in_proportion(box, *_read_artwork(box, file)[:2]))
def artwork(box, file):
    """An SVG or PNG file made elsewhere, named by its path below resources/."""
    _, _, media, data = _read_artwork(box, file)
    address = f"data:{media};base64,{base64.b64encode(data).decode()}"
    return svg.element("image", width=box.w, height=box.h, **{"xlink:href": address})


@template
def group(box):
    """Nothing of its own: places, turns or filters the layers below it as one. Alone, a transparent picture."""
    return ""


@template(takes_children=True)
def clip(box, *, radius=0.0):
    """The layers below it, cut to the box with rounded corners."""
    body = box.catalog.layers(box.children, box.variables, box.w, box.h)
    return svg.clipped(svg.rect(0, 0, box.w, box.h, radius), body)


@template(takes_children=True)
def column(box, *, gap=8.0):
    """The layers below it from the top down; each takes the height it needs, or its size=WxH."""
    body, used = box.catalog.flow(box, True, gap)
    if used > box.h + 1:
        raise ValueError(f"the column needs a height of {used:.0f}, and has {box.h:.0f}")
    return body


@template(takes_children=True)
def row(box, *, gap=8.0, align="left"):
    """The layers below it from left to right; each takes the width it needs, or its size=WxH."""
    body, used = box.catalog.flow(box, False, gap)
    if used > box.w + 1:
        raise ValueError(f"the row needs a width of {used:.0f}, and has {box.w:.0f}")
    return svg.moved((box.w - used) * {"left": 0, "center": 0.5, "right": 1}[align], 0, body)


@template
def mask(box, shape="", *, radius=0.0, margin=0.0):
    """An inverted stencil: opaque but for a rounded hole, or a hole in the shape of another picture."""
    hole = (svg.group(use(box, shape), filter="tint(black)") if shape
            else svg.inset(box.w, box.h, margin, radius + margin, "black"))
    return svg.masked(svg.rect(0, 0, box.w, box.h, 0, "white") + hole, svg.rect(0, 0, box.w, box.h, 0, "black"))
