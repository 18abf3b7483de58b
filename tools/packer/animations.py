"""Compiles an `animation` of a *.anim source into the engine's three files (docs/animation-formats.md)."""

import json

from . import paint, source, svg
from .cache import render_job

EASINGS = ("linear", "in", "out", "inOut", "back", "bounce", "step")
_NUMBERS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity")
_SHEET_WIDTH, _SHEET_GAP = 1024, 2


def to_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def _track(text, delay, convert):
    """A constant, or the keys of "TIME:VALUE[:EASING] ..."."""
    if ":" not in text:
        return convert(text)
    keys = []
    for word in text.split():
        time, value, *easing = word.split(":")
        if easing and easing[0] not in EASINGS:
            raise ValueError(f"unknown easing '{easing[0]}' (known: {' '.join(EASINGS)})")
        keys.append([round(float(time) + delay, 4), convert(value), *easing])
    if any(earlier[0] > later[0] for earlier, later in zip(keys, keys[1:])):
        raise ValueError(f"the times of '{text}' do not rise")
    return keys


def _reject_unknown(options):
    if options:
        raise ValueError(f"unknown option '{min(options)}'")


class Animation:
    """A skeletal animation with its own sheet of frames."""

    def __init__(self, catalog, line, variables):
        self._catalog = catalog
        self._place = line.place
        self._sheet = {}  # frame -> its drawing
        self.movements = []
        words, options = line.split(variables)
        if len(words) != 2 or words[0] != "animation":
            raise line.error("expected 'animation NAME' or 'particles NAME.plist'")
        self.name = words[1]
        self._header = self._at(line, self._read_header, options)
        for child, scope in source.unrolled(line.children, variables):
            self._at(child, self._read_part, child, scope)
        if not self.movements:
            raise line.error("an animation needs a movement")

    def drawing(self, frame):
        return self._sheet.get(frame) or self._catalog.draw(frame)

    def files(self):
        """(name in the pack, place, bytes or Job) of the picture, the sheet and the movements."""
        rectangles, width, height = self._lay_out()
        body = "".join(svg.moved(x, y, svg.clipped(svg.rect(0, 0, w, h), self._sheet[frame].body))
                       for frame, (x, y, w, h) in rectangles.items())
        yield f"{self.name}0.png", self._place, render_job(self._place, paint.document(width, height, body))
        yield f"{self.name}0.plist", self._place, to_json({"image": f"{self.name}0.png", "frames": rectangles})
        yield f"{self.name}.ExportJson", self._place, to_json({**self._header, "movements": self.movements})

    @staticmethod
    def _at(line, read, *arguments):
        """Calls `read`, blaming the line for what it finds wrong."""
        try:
            return read(*arguments)
        except ValueError as fault:
            raise line.error(fault) from None

    @staticmethod
    def _read_header(options):
        header = {key: source.numbers(options.pop(key), 2) for key in ("size", "anchor") if key in options}
        _reject_unknown(options)
        return header

    def _read_part(self, line, variables):
        words, options = line.split(variables)
        if len(words) >= 2 and words[0] == "frame":
            part = f"@{self.name}/{words[1]}"
            self._catalog.define(part, words[2:], options, line, variables)
            self._sheet[words[1]] = self._catalog.draw(part)
        elif len(words) == 3 and words[0] == "movement":
            movement = {"name": words[1], "duration": float(words[2]), "loop": options.pop("loop", "") == "yes",
                        "bones": []}
            _reject_unknown(options)
            self._read_bones(line.children, variables, movement["bones"], None)
            self.movements.append(movement)
        else:
            raise ValueError("expected 'frame NAME SIZE TEMPLATE' or 'movement NAME SECONDS'")

    def _read_bones(self, lines, variables, bones, parent):
        for line, scope in source.unrolled(lines, variables):
            bone = self._at(line, self._read_bone, *line.split(scope))
            bones.append(bone if parent is None else {"parent": parent, **bone})
            self._read_bones(line.children, scope, bones, len(bones) - 1)

    def _read_bone(self, words, options):
        if words[:1] != ["bone"] or len(words) > 2:
            raise ValueError("expected 'bone [FRAME] OPTIONS'; a track of several keys goes in quotes")
        delay = float(options.pop("delay", 0))
        if "at" in options:
            options["x"], options["y"] = map(str, source.numbers(options.pop("at"), 2))
        if "scale" in options:
            scale = options.pop("scale")
            options = {"scaleX": scale, "scaleY": scale, **options}
        bone = {key: _track(options.pop(key), delay, float) for key in _NUMBERS if key in options}
        if len(words) == 2:
            bone["frame"] = _track(words[1], delay, self._frame)
        if "pivot" in options:
            bone["pivot"] = source.numbers(options.pop("pivot"), 2)
        if options.pop("additive", "") == "yes":
            bone["additive"] = True
        _reject_unknown(options)
        return bone

    def _frame(self, name):
        """Checks a frame's name. Parts are not packed, so one that is named joins the sheet."""
        if name.startswith("@"):
            self._sheet[name] = self._catalog.draw(name)
        elif name and name not in self._sheet and name not in self._catalog.pictures:
            raise ValueError(f"'{name}' is neither a frame defined above nor a picture")
        return name

    def _lay_out(self):
        """Each frame's rectangle, tallest first in shelves, and the size of the whole."""
        rectangles, x, y, width, height = {}, 1, 1, 2, 2
        for frame, drawing in sorted(self._sheet.items(), key=lambda item: -item[1].height):
            if x > 1 and x + drawing.width > _SHEET_WIDTH:
                x, y = 1, height + _SHEET_GAP
            rectangles[frame] = [x, y, drawing.width, drawing.height]
            x += drawing.width + _SHEET_GAP
            width, height = max(width, x - 1), max(height, y + drawing.height + 1)
        return rectangles, width, height


def named(catalog, parts):
    """The animations whose name holds one of the parts."""
    return [Animation(catalog, line, variables)
            for line, variables in source.unrolled(source.read_all(catalog.folder, ".anim"), {})
            if line.text.startswith("animation ") and any(part in line.filled(variables) for part in parts)]
