"""Colours, gradients and filters, written by name inside SVG attributes and resolved into plain SVG."""

import functools
import re
import zlib

PALETTE = {
    "night": "0B0A2A", "panel": "1B1858", "raised": "2C2882", "edge": "6F6AE0", "mist": "B9B8F5",
    "outline": "03017C", "felt": "1F5FA8", "deep": "0E2A5C",
    "cream": "FFE9A3", "gold": "FFD21D", "bronze": "C8860D", "brown": "5A2E05",
    "orange": "F5A623", "blue": "3A7BFF", "red": "E23D4B", "green": "2DB56B", "violet": "7B4DE8",
    "pink": "F2609E", "cyan": "35C8F0", "teal": "14A8A0", "wine": "7A1538", "silver": "C9D2E6", "gray": "7D8099",
    "paper": "FFFDF7", "ink": "16161D", "heart": "D4202F", "club": "15854B", "diamond": "1F66D0",
    "white": "FFFFFF", "black": "000000",
}

_COLOUR = re.compile(r"(#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{3}|[a-z]+)((?:[+-]\d+)*)(?:/(\d+))?")
_CALL = re.compile(r"(\w+)(?:\[([^\]]*)\])?\((.*)\)")
_ATTRIBUTE = re.compile(r'\b(fill|stroke|filter|stop-color|flood-color)="([^"]*)"')
_DIRECTIONS = {"down": (0, 0, 0, 1), "across": (0, 0, 1, 0), "slant": (0, 0, 1, 1)}


@functools.cache
def colour(text):
    """CSS for a colour such as "gold", "#80FF00", "blue+30" (lighter), "blue-30" (darker) or "white/40" (opacity)."""
    match = _COLOUR.fullmatch(text)
    if not match or not (match[1] in PALETTE or match[1][0] == "#"):
        raise ValueError(f"unknown colour '{text}' (known: {' '.join(PALETTE)})")
    digits = PALETTE.get(match[1], match[1][1:])
    channels = bytes.fromhex(digits if len(digits) == 6 else "".join(digit * 2 for digit in digits))
    for step in map(int, re.findall(r"[+-]\d+", match[2])):
        # Shades lean towards the night, so that shadows stay cool rather than grey.
        target = (255, 255, 255) if step > 0 else (12, 4, 30)
        channels = [round(old + (new - old) * abs(step) / 100) for old, new in zip(channels, target)]
    red, green, blue = channels
    return f"rgba({red},{green},{blue},{int(match[3]) / 100})" if match[3] else f"#{red:02x}{green:02x}{blue:02x}"


def unique_id(content):
    """An element id that follows from the content, so that equal sources give equal documents."""
    return f"i{zlib.crc32(content.encode()):08x}"


def _gradient(name, kind, geometry, stops):
    body = ""
    for index, stop in enumerate(stops):
        shade, _, offset = stop.partition("@")
        share = float(offset) / 100 if offset else index / max(1, len(stops) - 1)
        body += f'<stop offset="{share:.3f}" stop-color="{colour(shade)}"/>'
    if kind == "radial":
        x, y, radius = geometry or (0.5, 0.5, 0.5)
        return f'<radialGradient id="{name}" cx="{x}" cy="{y}" r="{radius}">{body}</radialGradient>'
    start, end = geometry or (0, 1)
    x1, y1, x2, y2 = (axis * (end if moving else start)
                      for moving in (False, True) for axis in _DIRECTIONS[kind][2:])
    units = ' gradientUnits="userSpaceOnUse"' if geometry else ""
    return f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{body}</linearGradient>'


def _halo(shade, radius, drop, repeats):
    merged = '<feMergeNode in="halo"/>' * repeats
    return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{float(radius)}"/><feOffset dy="{drop}" result="shape"/>'
            f'<feFlood flood-color="{colour(shade)}"/><feComposite in2="shape" operator="in" result="halo"/>'
            f'<feMerge>{merged}<feMergeNode in="SourceGraphic"/></feMerge>')


def _brightness(factor):
    functions = "".join(f'<feFunc{channel} type="linear" slope="{float(factor)}"/>' for channel in "RGB")
    return f"<feComponentTransfer>{functions}</feComponentTransfer>"


_FILTERS = {
    "blur": lambda radius: f'<feGaussianBlur stdDeviation="{float(radius)}"/>',
    "shadow": lambda radius, shade="#050318/60": _halo(shade, radius, float(radius) * 0.8, 1),
    "glow": lambda shade, radius=4: _halo(shade, radius, 0, 2),
    "bright": _brightness,
    "saturate": lambda amount: f'<feColorMatrix type="saturate" values="{float(amount)}"/>',
    "hue": lambda degrees: f'<feColorMatrix type="hueRotate" values="{float(degrees)}"/>',
    "tint": lambda shade: f'<feFlood flood-color="{colour(shade)}"/><feComposite in2="SourceAlpha" operator="in"/>',
}


@functools.cache
def _resolve(value):
    """The plain value of an attribute, and the definition it refers to."""
    if value in ("none", "currentColor") or value.startswith(("url(", "rgb")):
        return value, ""
    call = _CALL.fullmatch(value)
    if not call:
        return colour(value), ""
    name, kind, arguments = unique_id(value), call[1], [part.strip() for part in call[3].split(",")]
    if kind in _FILTERS:
        # Thin shapes have almost no bounding box, so the region is generous and absolute.
        definition = (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-1500" y="-1500" width="4000" '
                      f'height="4000" color-interpolation-filters="sRGB">{_FILTERS[kind](*arguments)}</filter>')
    elif kind in _DIRECTIONS or kind == "radial":
        definition = _gradient(name, kind, call[2] and [float(n) for n in call[2].split(",")], arguments)
    else:
        raise ValueError(f"unknown gradient or filter '{kind}'")
    return f"url(#{name})", definition


def check(markup):
    """Raises ValueError when the markup names a colour, gradient or filter that does not exist."""
    for _, value in _ATTRIBUTE.findall(markup):
        _resolve(value)


def document(width, height, body):
    """A complete, plain SVG document."""
    definitions = {}

    def replace(match):
        value, definition = _resolve(match[2])
        definitions[definition] = None
        return f'{match[1]}="{value}"'

    body = _ATTRIBUTE.sub(replace, body)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width:g}" height="{height:g}"><defs>{"".join(definitions)}</defs>{body}</svg>')
