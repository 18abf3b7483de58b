"""The syntax that all sources share: indented lines of words and options, loops and {expressions}."""

import functools
import math
import re
from dataclasses import dataclass, field

_TOKEN = re.compile(r'(?:([A-Za-z_]\w*)=)?(?:"((?:[^"\\]|\\.)*)"|(\S+))')
_EXPRESSION = re.compile(r"\{([^{}:]+)(?::([^{}]+))?\}")
_LOOP = re.compile(r"for ([\w,]+) in (.+)")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
_NUMBER = re.compile(r"-?(?:0|[1-9]\d*)(\.\d+)?")


def _noise(*seed):
    """A number in [0, 1) that looks random but depends only on the arguments."""
    return math.sin(sum(value * (12.9898 + 65.243 * i) for i, value in enumerate(seed)) + 1) * 43758.5453 % 1


_FUNCTIONS = {
    "__builtins__": {}, "abs": abs, "min": min, "max": max, "int": int, "round": round, "noise": _noise,
    "sin": lambda degrees: math.sin(math.radians(degrees)), "cos": lambda degrees: math.cos(math.radians(degrees)),
}


class SourceError(Exception):
    """A fault in a source, told with its file and line."""

    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


@dataclass
class Line:
    """One line of a source, with the lines indented below it."""

    place: str
    text: str
    children: list = field(default_factory=list)

    def error(self, message):
        return SourceError(self.place, message)

    def filled(self, variables):
        """The text with every {expression} replaced by its value."""
        def value(match):
            try:
                result = eval(_compiled(match[1]), _FUNCTIONS, variables)
                return format(round(result, 3) if isinstance(result, float) else result, match[2] or "")
            except Exception as fault:
                raise self.error(f"{match[0]}: {fault}") from None

        return _EXPRESSION.sub(value, self.text)

    def split(self, variables):
        """The line's plain words, and its key=value options."""
        words, options = [], {}
        for key, quoted, bare in _TOKEN.findall(self.filled(variables)):
            if bare.startswith('"'):
                raise self.error("a quote is not closed")
            value = bare or quoted.replace("\\n", "\n").replace('\\"', '"')
            if key:
                options[key] = value
            else:
                words.append(value)
        return words, options


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "expression", "eval")


def parse(text, file_name):
    """The top-level lines of a source. Blank lines and lines that begin with # are dropped."""
    root = Line(file_name, "")
    open_lines = [(-1, root)]
    for number, raw in enumerate(text.splitlines(), 1):
        stripped = raw.strip()
        if not stripped or stripped.startswith("#"):
            continue
        indent = len(raw) - len(raw.lstrip())
        while open_lines[-1][0] >= indent:
            open_lines.pop()
        line = Line(f"{file_name}:{number}", stripped)
        open_lines[-1][1].children.append(line)
        open_lines.append((indent, line))
    return root.children


def read_all(folder, suffix):
    """The top-level lines of every source of one kind below the folder."""
    for path in sorted(folder.rglob("*" + suffix)):
        yield from parse(path.read_text(encoding="utf-8"), str(path.relative_to(folder.parent)))


def typed(word):
    """The word as a number when it is written as one."""
    match = _NUMBER.fullmatch(word)
    return word if not match else float(word) if match[1] else int(word)


def unrolled(lines, variables):
    """Yields (line, variables), repeating what stands below each `for NAMES in ITEMS` and `if {CONDITION}`."""
    for line in lines:
        if line.text.startswith("if "):
            if line.filled(variables)[3:] not in ("", "0", "False"):
                yield from unrolled(line.children, variables)
        elif loop := _LOOP.fullmatch(line.text):
            names = loop[1].split(",")
            for item in _loop_items(Line(line.place, loop[2]).split(variables)[0]):
                values = item.split(":", len(names) - 1)
                if len(values) != len(names):
                    raise line.error(f"'{item}' does not give a value for each of {loop[1]}")
                yield from unrolled(line.children, {**variables, **dict(zip(names, map(typed, values)))})
        else:
            yield line, variables


def _loop_items(words):
    for word in words:
        if span := _RANGE.fullmatch(word):
            yield from map(str, range(int(span[1]), int(span[2]) + 1))
        else:
            yield word


def numbers(text, count=None):
    """The numbers of "12,34" or "120x40"."""
    try:
        values = [float(part) for part in re.split("[,x]", text)]
    except ValueError:
        raise ValueError(f"'{text}' is not a list of numbers") from None
    if count and len(values) != count:
        raise ValueError(f"'{text}' should hold {count} numbers")
    return values
