"""Reads the *.art manifests and turns each picture into SVG."""

import re
from dataclasses import dataclass
from xml.parsers import expat

from . import paint, source, svg
from .glyphs import Glyphs
from .templates import TEMPLATES, Box

_SIZE = re.compile(r"(\*|[\d.]+)x(\*|[\d.]+)")
_DERIVED = ("pressed", "disabled")
_PLACEMENT = ("at", "size", "box", "rotate", "scale", "flip", "opacity", "filter")


@dataclass
class Drawing:
    width: float
    height: float
    body: str

    def document(self):
        return paint.document(self.width, self.height, self.body)


@dataclass
class Picture:
    """A named picture. Names that begin with @ are parts: other pictures use them, but they are not packed."""

    name: str
    line: source.Line
    variables: dict
    size: str  # "WxH", or empty for the size of the picture that the first layer uses
    words: list  # the layer on the picture's own line, if any
    options: dict
    children: list

    @property
    def is_packed(self):
        return not self.name.startswith("@")


class Catalog:
    """Every picture below a resources folder."""

    def __init__(self, folder):
        self.folder = folder
        self.glyphs = Glyphs(source.read_all(folder, ".glyphs"))
        self.pictures = {}
        self._drawn = {}
        self._in_progress = []
        for line, variables in source.unrolled(source.read_all(folder, ".art"), {}):
            self._define(line, variables)

    def _define(self, line, variables):
        words, options = line.split(variables)
        if not words or not (words[0].startswith("@") or words[0].endswith(".png")):
            raise line.error("expected a picture (NAME.png) or a part (@NAME)")
        self.define(words[0], words[1:], options, line, variables)

    def define(self, name, words, options, line, variables):
        """Adds a picture, from what follows its name on its line."""
        size = words.pop(0) if words and _SIZE.fullmatch(words[0]) else ""
        for form in _DERIVED:
            if form in options:
                self._add(Picture(options.pop(form), line, variables, "", [form, name], {}, []))
        if words == ["with"]:
            variables = {**variables, **{key: source.typed(value) for key, value in options.items()}}
            words, options = [], {}
        if not words and (options or not line.children):
            raise line.error("expected a template after the size, or layers on the lines below")
        self._add(Picture(name, line, variables, size, words, options, line.children))

    def _add(self, picture):
        if first := self.pictures.get(picture.name):
            raise picture.line.error(f"{picture.name} is already defined at {first.line.place}")
        self.pictures[picture.name] = picture

    def draw(self, name, **settings):
        """The picture's drawing; settings replace the defaults that a part lists after `with`."""
        key = (name, *settings.items())
        if key not in self._drawn:
            if name not in self.pictures:
                raise ValueError(f"there is no picture '{name}'")
            if name in self._in_progress:
                raise ValueError(f"{name} is made of itself")
            picture = self.pictures[name]
            if unknown := settings.keys() - picture.variables.keys():
                raise ValueError(f"{name} has no setting '{min(unknown)}' (it has: {' '.join(picture.variables)})")
            self._in_progress.append(name)
            self._drawn[key] = self._draw(picture, {**picture.variables, **settings})
            self._in_progress.pop()
        return self._drawn[key]

    def _draw(self, picture, variables):
        line, words, options = picture.line, picture.words, picture.options
        if not words and (not picture.size or "*" in picture.size):
            raise line.error("a picture made of layers needs its size")
        width, height = self._measure(line, words, options, picture.size or "*x*", None, None)
        width, height = round(width), round(height)
        box = Box(self, width, height, [], variables)
        body = self._layer(line, words, options, box, []) if words else ""
        return Drawing(width, height, body + self.layers(picture.children, variables, width, height))

    def layers(self, lines, variables, width, height):
        """The markup of layer lines, drawn one over the other in a box."""
        body = ""
        for line, scope in source.unrolled(lines, {**variables, "w": width, "h": height}):
            if line.text.startswith("<"):
                body += self._markup(line, scope)
            else:
                body += self._layer(line, *line.split(scope), Box(self, width, height, [], scope), line.children)
        return body

    def flow(self, box, vertical, gap):
        """The box's layer lines, one after the other; returns the markup and the length they take."""
        body, used = "", 0.0
        for line, scope in source.unrolled(box.children, {**box.variables, "w": box.w, "h": box.h}):
            words, options = line.split(scope)
            size = options.pop("size", f"{box.w}x*" if vertical else f"*x{box.h}")
            width, height = self._measure(line, words, options, size, box.w, box.h)
            corner = (0, used) if vertical else (used, (box.h - height) / 2)
            inner = Box(self, width, height, [], scope)
            body += svg.moved(*corner, self._layer(line, words, options, inner, line.children))
            used += (height if vertical else width) + gap
        return body, used - gap

    def _markup(self, line, variables):
        """A line of SVG. An element that is left open is closed after the lines indented below it."""
        markup = line.filled(variables)
        closing = f"</{re.match(r'<([A-Za-z]*)', markup)[1]}>" if line.children else ""
        try:
            expat.ParserCreate().Parse(f"<g>{markup}{closing}</g>", True)
            paint.check(markup)
        except (expat.ExpatError, ValueError, TypeError) as fault:
            raise line.error(fault) from None
        return markup + self.layers(line.children, variables, variables["w"], variables["h"]) + closing

    def _template(self, line, words):
        if not words or words[0] not in TEMPLATES:
            raise line.error(f"unknown template '{''.join(words[:1])}' (known: {' '.join(sorted(TEMPLATES))})")
        return TEMPLATES[words[0]]

    def _measure(self, line, words, options, size, outer_width, outer_height):
        """The numbers of "WxH", where a * stands for what the template needs."""
        if not (match := _SIZE.fullmatch(size)):
            raise line.error(f"'{size}' is not a size such as 120x40")
        width, height = (None if side == "*" else float(side) for side in match.groups())
        if width is None or height is None:
            own = {key: value for key, value in options.items() if key not in _PLACEMENT}
            try:
                natural = self._template(line, words).measure(Box(self, width, height, [], {}), words[1:], own)
            except (ValueError, TypeError) as fault:
                raise line.error(fault) from None
            width, height = natural or (width or outer_width, height or outer_height)
        if not width or not height:
            raise line.error("this template needs a size such as 120x40")
        return width, height

    def _layer(self, line, words, options, outer, children):
        try:
            if "box" in options:
                left, top, width, height = source.numbers(options["box"], 4)
                x, y = left + width / 2, top + height / 2
            else:
                default = "*x*" if "at" in options else f"{outer.w}x{outer.h}"
                width, height = self._measure(line, words, options, options.get("size", default), outer.w, outer.h)
                x, y = source.numbers(options["at"], 2) if "at" in options else (outer.w / 2, outer.h / 2)
            own = {key: value for key, value in options.items() if key not in _PLACEMENT}
            template = self._template(line, words)
            body = template.draw(Box(self, width, height, children, outer.variables), words[1:], own)
            if not template.takes_children:
                body += self.layers(children, outer.variables, width, height)
            body = _placed(body, x, y, width, height, options)
            paint.check(body)
            return body
        except (ValueError, TypeError, KeyError, OSError) as fault:
            raise line.error(fault) from None


def _placed(body, x, y, width, height, options):
    scale, flip = float(options.get("scale", 1)), options.get("flip", "")
    turn = f" rotate({float(options['rotate']):g})" if "rotate" in options else ""
    if scale != 1 or flip:
        turn += f" scale({-scale if 'x' in flip else scale:g} {-scale if 'y' in flip else scale:g})"
    if turn:
        body = svg.group(body, transform=f"translate({x:g} {y:g}){turn} translate({-width / 2:g} {-height / 2:g})")
    elif (x, y) != (width / 2, height / 2):
        body = svg.moved(x - width / 2, y - height / 2, body)
    for effect in options.get("filter", "").split():
        body = svg.group(body, filter=effect)
    return svg.group(body, opacity=float(options["opacity"])) if "opacity" in options else body
