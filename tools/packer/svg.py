"""Small builders of SVG markup. Attribute values may use the names that paint.py resolves."""

import math

from .paint import unique_id


def element(tag, body="", **attributes):
    """An element; underscores in attribute names become hyphens, and empty values are left out."""
    text = "".join(f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None and value != "")
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


def group(*bodies, **attributes):
    return element("g", "".join(bodies), **attributes)


def rect(x, y, width, height, radius=0, fill="none", **attributes):
    radius = max(0, min(radius, width / 2, height / 2))
    return element("rect", x=x, y=y, width=max(0, width), height=max(0, height), rx=radius, fill=fill, **attributes)


def inset(width, height, margin, radius, fill="none", **attributes):
    """A rounded rectangle that follows the outline of a width x height box at a distance."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius - margin, fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, x_radius, y_radius, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=x_radius, ry=y_radius, fill=fill, **attributes)


def path(data, fill="none", **attributes):
    return element("path", d=data, fill=fill, **attributes)


def stroke(data, shade, width, **attributes):
    return path(data, stroke=shade, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def moved(x, y, *bodies, scale=1.0):
    return group(*bodies, transform=f"translate({x:.2f} {y:.2f})" + (f" scale({scale:.4f})" if scale != 1 else ""))


def fitted(body, own_width, own_height, width, height):
    """The body, drawn for one size, scaled evenly and centred in another."""
    scale = min(width / own_width, height / own_height)
    return moved((width - own_width * scale) / 2, (height - own_height * scale) / 2, body, scale=scale)


def clipped(shape, *bodies):
    name = unique_id(shape)
    return element("clipPath", shape, id=name) + group(*bodies, clip_path=f"url(#{name})")


def masked(mask, *bodies):
    """The bodies, showing where the mask is white."""
    name = unique_id("mask" + mask)
    region = {"maskUnits": "userSpaceOnUse", "x": -1500, "y": -1500, "width": 4000, "height": 4000}
    return element("mask", mask, id=name, **region) + group(*bodies, mask=f"url(#{name})")


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y), with 0 degrees straight up and angles running clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points):
    return polygon(polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
