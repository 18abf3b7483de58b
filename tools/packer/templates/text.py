"""Words."""

from .. import lettering, svg
from .registry import template

_LINE_HEIGHT = 1.5


def _line_size(spacing):
    def measure(box, words, *, font=0.0, spacing=spacing, **_):
        height = box.h or (font or 24) * 1.3 * (words.count("\n") + 1)
        size = font or height / 1.26 / (words.count("\n") + 1)
        return box.w or size * (lettering.width_of(words, spacing) + 0.36), height

    return measure


@template(natural_size=_line_size(0.0))
def caption(box, words, *, style="white", color="", outline="", font=0.0, align="center", family="sans", weight=700,
            spacing=0.0, slant=0.0):
    """Words that fit the box. Styles: plain, soft, dark, white, gold, silver, red, blue, green, violet, gray."""
    return lettering.fit(words, box.w, box.h, style, color=color, outline=outline, font=font, align=align,
                         family=family, weight=weight, spacing=spacing, slant=slant)


@template(natural_size=_line_size(0.06))
def title(box, words, *, style="gold", font=0.0, align="center", family="sans", spacing=0.06, slant=0.0, wings=False):
    """A heavy gold heading that fits the box; wings=yes puts an ornament on each side."""
    w, h = box.w, box.h
    room = w * 0.68 if wings else w
    body = svg.moved((w - room) / 2, 0, lettering.fit(words, room, h, style, font=font, align=align, family=family,
                                                      weight=900, spacing=spacing, slant=slant))
    if wings:
        end = (w - min(room, (font or h / 1.26) * (lettering.width_of(words, spacing) + 0.3))) / 2 - h * 0.25
        wing = (svg.rect(0, h / 2 - 1, end, 2, 0, "across(gold/0,cream)")
                + svg.path(svg.star(end, h / 2, h * 0.17, h * 0.075, 4), "cream"))
        body += wing + svg.group(wing, transform=f"translate({w} 0) scale(-1 1)")
    return body


def _paragraph_size(box, words, *, font=22.0, leading=_LINE_HEIGHT, **_):
    width = box.w or font * (lettering.width_of(words) + 0.6)
    return width, box.h or len(lettering.wrap(words, width / font - 0.5)) * font * leading


@template(natural_size=_paragraph_size)
def paragraph(box, words, *, font=22.0, style="plain", color="", align="left", weight=500, leading=_LINE_HEIGHT):
    """Running text, wrapped to the box. \\n starts a line and [gold|words] colours a stretch."""
    lines = lettering.wrap(words, box.w / font - 0.5)
    if len(lines) * font * leading > box.h + font * 0.5:
        raise ValueError(f"the text needs a height of {len(lines) * font * leading:.0f}, and has {box.h:.0f}")
    x = {"left": 0, "right": box.w}.get(align, box.w / 2)
    return "".join(lettering.line(text, x, (index + 0.5) * font * leading, font, style, color=color, align=align,
                                  weight=weight) for index, text in enumerate(lines) if text)


def _grid_size(box, *rows, font=20.0, **_):
    return box.w, box.h or len(rows) * font * 1.8


@template(natural_size=_grid_size)
def grid(box, *rows, font=20.0, header=True):
    """A table: each quoted word is a row, with its cells parted by semicolons."""
    height = box.h / len(rows)
    body = ""
    for index, text in enumerate(rows):
        is_header = header and index == 0
        ground = "violet/55" if is_header else "night/55" if index % 2 else "raised/60"
        body += svg.rect(0, index * height, box.w, height, 0, ground)
        cells = text.split(";")
        width = box.w / len(cells)
        for place, words in enumerate(cells):
            legend = lettering.fit(words, width - 6, height, color="cream" if is_header else "", font=font,
                                   weight=700 if is_header else 500) if words else ""
            body += svg.moved(place * width + 3, index * height, legend)
    return svg.clipped(svg.rect(0, 0, box.w, box.h, 10), body) + svg.inset(box.w, box.h, 0.5, 10, stroke="edge/50")


@template
def digit(box, sign, *, style="gold", color="", outline="", family="sans", slant=0.0):
    """One sign of a number font. It is sized by the box's height alone, so that a row of them lines up."""
    is_ideograph = ord(sign[0]) > 0x2E00
    size = box.h * (0.78 if is_ideograph else 1.0)
    squeeze = min(1.0, box.w / (size * (lettering.width_of(sign) + (0.1 if is_ideograph else 0.02))))
    body = lettering.line(sign, 0, 0, size, style, color=color, outline=outline, family=family, weight=900, slant=slant)
    return svg.group(body, transform=f"translate({box.w / 2} {box.h * 0.47:.2f}) scale({squeeze:.3f} 1)")
