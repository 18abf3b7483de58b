"""How a function becomes a template."""

import inspect
from dataclasses import dataclass

TEMPLATES = {}


@dataclass
class Box:
    """Where a template draws: from (0, 0) at the top left to (w, h)."""

    catalog: object
    w: float
    h: float
    children: list
    variables: dict

    def sized(self, width, height):
        return Box(self.catalog, width, height, [], self.variables)

    @property
    def side(self):
        return min(self.w, self.h)

    def glyph(self, *arguments, **options):
        return self.catalog.glyphs.draw(*arguments, **options)


class Template:
    """Calls a drawing function with a line's words, and its options converted to the types of their defaults."""

    def __init__(self, function, natural_size, takes_children):
        self.function = function
        self.takes_children = takes_children
        self._natural_size = natural_size
        self._parameters = list(inspect.signature(function).parameters.values())[1:]
        self._defaults = {p.name: p.default for p in self._parameters if p.default is not p.empty}
        self._open_ended = any(p.kind is p.VAR_KEYWORD for p in self._parameters)

    def draw(self, box, words, options):
        return self.function(box, *words, **self._converted(options))

    def measure(self, box, words, options):
        """The size the template wants, given the sides of the box that are known; None when it takes any."""
        return self._natural_size and self._natural_size(box, *words, **self._converted(options))

    def usage(self):
        words = [p.name.upper() if p.default is p.empty else f"[{p.name.upper()}]"
                 for p in self._parameters if p.kind is p.POSITIONAL_OR_KEYWORD]
        options = [f"{p.name}={_written(p.default)}" for p in self._parameters if p.kind is p.KEYWORD_ONLY]
        return " ".join([self.function.__name__, *words, *options])

    def _converted(self, options):
        converted = {}
        for key, value in options.items():
            if key not in self._defaults and not self._open_ended:
                raise ValueError(f"unknown option '{key}'; usage: {self.usage()}")
            kind = type(self._defaults.get(key, ""))
            converted[key] = value in ("yes", "True", "1") if kind is bool else kind(value)
        return converted


def _written(default):
    if isinstance(default, bool):
        return "yes" if default else "no"
    return default if isinstance(default, str) else f"{default:g}"


def template(function=None, *, natural_size=None, takes_children=False):
    """Registers a function as the template of the same name; its docstring is the template's help."""
    def register(drawing):
        TEMPLATES[drawing.__name__] = Template(drawing, natural_size, takes_children)
        return drawing

    return register(function) if function else register
