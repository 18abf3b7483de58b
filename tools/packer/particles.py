"""Compiles a `particles` entry of a *.anim source into the engine's file (docs/animation-formats.md)."""

from . import paint, source
from .animations import to_json

_SINGLE = ("rate", "burst", "duration")
_RANGES = ("life", "speed", "angle", "startSize", "endSize", "rotation", "spin")
_PAIRS = ("area", "gravity")


def _value(catalog, key, text):
    if key == "frames":
        for name in text.split(","):
            if name not in catalog.pictures or not catalog.pictures[name].is_packed:
                raise ValueError(f"there is no picture '{name}'")
        return text.split(",")
    if key == "colors":
        return [paint.colour(shade.partition("/")[0]) for shade in text.split(",")]
    if key == "additive":
        return text == "yes"
    if key == "opacity":
        return source.numbers(text)
    if key in _SINGLE or (key in _RANGES and "," not in text):
        return source.typed(f"{float(text):g}")
    if key in _RANGES + _PAIRS:
        return source.numbers(text, 2)
    raise ValueError(f"unknown option '{key}'")


def file(catalog, line, variables):
    """(name in the pack, place, bytes). The options may go on over the indented lines below."""
    words, settings = line.split(variables)[0], {}
    for part in (line, *line.children):
        try:
            settings |= {key: _value(catalog, key, text) for key, text in part.split(variables)[1].items()}
        except ValueError as fault:
            raise part.error(fault) from None
    if len(words) != 2 or "frames" not in settings:
        raise line.error("expected 'particles NAME.plist frames=PICTURE ...'")
    return words[1], line.place, to_json(settings)
