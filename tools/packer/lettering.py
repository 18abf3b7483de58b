"""Measuring, wrapping and setting words."""

import re
from html import escape

from . import svg

FAMILIES = {"sans": "Noto Sans CJK SC", "serif": "Noto Serif CJK SC"}
# An ideograph's centre lies this far above the baseline, in ems.
_CENTRE = 0.375
_SPAN = re.compile(r"\[([^\[\]|]+)\|([^\[\]]*)\]")
_NEVER_FIRST = "，。、；：！？）》」”%"
_ADVANCES = {letter: advance for letters, advance in (
    (" ", 0.23), (".,:;!'|iljI", 0.33), ("()[]/-frt", 0.41), ("0123456789+=?$#*_~<>", 0.61),
    ("mwMW%@", 0.92), ("ABCDGHKNOQRU&", 0.72)) for letter in letters}

# style -> (fill from top to bottom, outline, whether the letters stand on a deep edge)
STYLES = {
    "plain": ("white", "", False),
    "soft": ("mist", "", False),
    "dark": ("panel", "", False),
    "white": ("white,white,#D5DCFF", "outline", False),
    "gold": ("#FFFBE6,cream@30,gold@58,#F09A12", "#4A2203", True),
    "silver": ("white,#E6ECFA@45,#9AA8CC", "#1C2148", True),
    "red": ("#FFE3DC,#FF7A70@45,#E02438", "#4D0614", True),
    "blue": ("#F0FCFF,#8FDDFF@45,#3A8BFF", "#081C66", True),
    "green": ("#F0FFE8,#8EF09A@45,#1FAE5C", "#05381E", True),
    "violet": ("#FFF0FF,#E2B0FF@45,#A45CF5", "#2A0A66", True),
    "gray": ("#E4E6F0,#9296AD", "#23243A", True),
}


def _letters(words):
    """(letter, colour) for each letter; "[gold|word]" colours a stretch."""
    parts = _SPAN.split(words) + ["", ""]
    for index in range(0, len(parts) - 2, 3):
        yield from ((letter, "") for letter in parts[index])
        yield from ((letter, parts[index + 1]) for letter in parts[index + 2])


def _advance(letter):
    return 1.0 if ord(letter) > 0xB6 else _ADVANCES.get(letter, 0.62)


def width_of(words, spacing=0.0):
    """The width of the widest line, in ems."""
    return max(sum(_advance(letter) + spacing for letter, _ in _letters(line)) - spacing for line in words.split("\n"))


def wrap(words, ems):
    """The words broken into lines of at most the given width."""
    lines, used = [""], 0.0
    for letter, shade in _letters(words):
        if letter == "\n" or (used + _advance(letter) > ems and letter not in _NEVER_FIRST):
            lines.append("")
            used = 0.0
        if letter != "\n":
            lines[-1] += f"[{shade}|{letter}]" if shade else letter
            used += _advance(letter)
    return lines


def line(words, x, y, size, style="plain", *, color="", outline="", align="center", family="sans", weight=700,
         spacing=0.0, slant=0.0):
    """One line of words whose middle lies at height y. `color` and `outline` replace those of the style."""
    if style not in STYLES:
        raise ValueError(f"unknown style '{style}' (known: {' '.join(STYLES)})")
    fill, edge, deep = STYLES[style]
    fill, edge = color or fill, outline or edge
    if "," in fill and "(" not in fill:
        fill = f"down[{-size * 0.45:.1f},{size * 0.45:.1f}]({fill})"
    bare = escape(_SPAN.sub(r"\2", words))

    def letters(content, drop=0.0, **paint):
        return svg.element("text", content, y=size * _CENTRE + drop, **paint)

    body = ""
    if edge and edge != "none":
        rim = {"fill": edge, "stroke": edge, "stroke_width": min(size * 0.16, 2.5 + size * 0.06),
               "stroke_linejoin": "round"}
        body += letters(bare, size * 0.055, **rim) if deep else ""
        body += letters(bare, **rim)
    body += letters(_SPAN.sub(r'<tspan fill="\1">\2</tspan>', escape(words)), fill=fill)
    anchors = {"left": "start", "center": "middle", "right": "end"}
    if align not in anchors:
        raise ValueError("align is left, center or right")
    return svg.group(body, transform=f"translate({x:.2f} {y:.2f}) skewX({-slant:g})", font_size=float(size),
                     font_family=FAMILIES[family], font_weight=weight, text_anchor=anchors[align],
                     letter_spacing=size * spacing or None, **{"xml:space": "preserve"})


def fit(words, width, height, style="plain", *, font=0.0, align="center", spacing=0.0, **look):
    """The words, as large as fits the box (at most `font`), on one line or on several."""
    lines = words.split("\n")
    margin = 0.14 if STYLES.get(style, ("", ""))[1] or look.get("outline") else 0.02
    margin += abs(look.get("slant", 0)) / 120
    size = min(height / (1.22 * len(lines) - 0.17 + 1.5 * margin), width / (width_of(words, spacing) + 2 * margin))
    size = min(size, font or size)
    x = {"left": size * margin, "right": width - size * margin}.get(align, width / 2)
    top = height / 2 - (len(lines) - 1) * size * 0.61 - size * margin * 0.15
    return "".join(line(text, x, top + index * size * 1.22, size, style, align=align, spacing=spacing, **look)
                   for index, text in enumerate(lines))
