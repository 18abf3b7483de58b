"""Playing cards. All are drawn at 90 x 122 and must still read at 55 points wide."""

from .. import lettering, svg
from .composition import use
from .registry import template

WIDTH, HEIGHT, _RADIUS = 90, 122, 8
_SUITS = {"s": "spade", "h": "heart", "c": "club", "d": "diamond"}
_RANKS = {"11": "J", "12": "Q", "13": "K", "14": "A", "1": "A", "T": "10"}
_TWO_COLOURS = {"spade": "ink", "heart": "heart", "club": "ink", "diamond": "heart"}
_FOUR_COLOURS = {"spade": "ink", "heart": "heart", "club": "club", "diamond": "diamond"}
_ON_DARK = {"spade": "#F2F0FF", "heart": "#FF6672", "club": "#4FDC8F", "diamond": "#62B4FF"}
_COURT_EMBLEMS = {"J": "shield", "Q": "tiara", "K": "crown"}


def _blank(fill, edge="#9C98B4"):
    return svg.inset(WIDTH, HEIGHT, 0.6, _RADIUS, fill, stroke=edge, stroke_width=1.2)


def _index(rank, x, y, size, color, family="sans"):
    squeeze = 0.8 if rank == "10" else 1
    body = lettering.line(rank, 0, 0, size, color=color, family=family, weight=900 if family == "serif" else 700,
                          spacing=-0.07 if rank == "10" else 0)
    return svg.group(body, transform=f"translate({x + (5 if rank == '10' else 0)} {y}) scale({squeeze} 1)")


def _classic(box, rank, suit, color):
    """White, with the index over a small pip in the corner and one large pip."""
    body = _blank("down(white,paper@60,#ECE8E0)") + _index(rank, 22, 26, 46, color) + box.glyph(suit, 20, 61, 23, color)
    if rank in _COURT_EMBLEMS:
        body += box.glyph(_COURT_EMBLEMS[rank], 66, 24, 26, "gold,bronze")
    return body + box.glyph(suit, 57, 88, 56, f"{color}+14,{color}")


def _solid(box, rank, suit, color):
    """The whole card in the suit's colour, with white signs."""
    ground = "#3A3D52" if suit == "spade" else color
    body = _blank("paper") + svg.inset(WIDTH, HEIGHT, 3.5, _RADIUS + 1, f"slant({ground}+16,{ground}@45,{ground}-26)")
    body += svg.path("M3.5 9a5.5 5.5 0 0 1 5.5-5.5H81a5.5 5.5 0 0 1 5.5 5.5V34L3.5 72z", "white/9")
    return (body + _index(rank, 25, 29, 47, "white") + box.glyph(suit, 21, 63, 20, "white")
            + box.glyph(suit, 57, 88, 50, "white"))


def _antique(box, rank, suit, color):
    """Ivory with a gold border and serif indexes."""
    body = _blank("down(#FFF8E2,#F1DFB4)", "bronze")
    body += svg.inset(WIDTH, HEIGHT, 4, 9, stroke="bronze/75", stroke_width=1)
    body += svg.circle(54, 85, 28, "white/55", stroke="bronze/70", stroke_width=1.2)
    return (body + _index(rank, 25, 28, 46, color, "serif") + box.glyph(suit, 71, 20, 19, color)
            + box.glyph(suit, 54, 85, 44, color))


def _midnight(box, rank, suit, _):
    """Dark with a gold rim and glowing signs."""
    color = _ON_DARK[suit]
    body = _blank("slant(cream,bronze,gold)", "brown")
    body += svg.inset(WIDTH, HEIGHT, 3, _RADIUS + 1, "down(#2A2750,#0F0D24)")
    body += svg.circle(56, 87, 31, f"radial({color}/34,{color}/0)")
    return (body + _index(rank, 24, 28, 46, color) + box.glyph(suit, 21, 62, 20, color)
            + box.glyph(suit, 57, 88, 50, f"{color}+35,{color}"))


_FACES = (_classic, _solid, _antique, _midnight)


def _card_size(box, *_, **__):
    scale = box.w / WIDTH if box.w else box.h / HEIGHT if box.h else 1
    return WIDTH * scale, HEIGHT * scale


@template(natural_size=_card_size)
def card(box, name="", *, style=1, colors=2):
    """A card such as As, Th or 14d, in face style 1 to 4 with 2 or 4 colours; ? is a back, and no name a blank."""
    if name == "?":
        return use(box, "SmallImg/bkg_playboard01.png")
    if not name:
        return svg.fitted(_blank("paper"), WIDTH, HEIGHT, box.w, box.h)
    if name[-1] not in _SUITS or not 1 <= style <= len(_FACES):
        raise ValueError(f"there is no card '{name}' in style {style}")
    suit, rank = _SUITS[name[-1]], _RANKS.get(name[:-1], name[:-1])
    color = (_FOUR_COLOURS if colors == 4 else _TWO_COLOURS)[suit]
    return svg.fitted(_FACES[style - 1](box, rank, suit, color), WIDTH, HEIGHT, box.w, box.h)


def _hand_size(box, names, *, gap=4.0, **_):
    height = box.h or 75
    return box.w or len(names.split()) * (height * WIDTH / HEIGHT + gap) - gap, height


@template(natural_size=_hand_size)
def cards(box, names, *, gap=4.0, fan=0.0, align="left", style=1, colors=2):
    """A row of cards such as "As Ks -7d", overlapping when the box is narrow. A - dims a card; fan= turns each."""
    names = names.split()
    height = box.h * (0.84 if fan else 1)
    width = height * WIDTH / HEIGHT
    room = box.w - (height * 0.5 if fan else 0)
    step = min(width + gap, (room - width) / max(1, len(names) - 1))
    left = (box.w - width - step * (len(names) - 1)) * (0.5 if fan else {"left": 0, "center": 0.5, "right": 1}[align])
    body = ""
    for index, name in enumerate(names):
        face = card(box.sized(width, height), name.lstrip("-"), style=style, colors=colors)
        offset = index - (len(names) - 1) / 2
        drop = (box.h - height) * 0.3 + offset * offset * step * fan / 115
        body += svg.group(face, filter="bright(0.55)" if name.startswith("-") else "",
                          transform=f"translate({left + index * step:.2f} {drop:.2f}) "
                                    f"rotate({offset * fan:.2f} {width / 2:.2f} {height / 2:.2f})")
    return body
