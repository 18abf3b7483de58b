"""Icons, money and light."""

from .. import lettering, svg
from .controls import face_of
from .registry import template
from .surfaces import GOLD_RIM


def _square(box, *_, **__):
    side = box.w or box.h or 48
    return side, side


def _mark(box, sign, x, y, size, color, outline=""):
    """A glyph when there is one of that name, else the sign as words."""
    if sign in box.catalog.glyphs:
        return box.glyph(sign, x, y, size, color, outline)
    font = size * min(1.0, 1.15 / lettering.width_of(sign))
    return lettering.line(sign, x, y, font, color=color, outline=outline, weight=900) if sign else ""


@template(natural_size=_square)
def icon(box, name, *, style="plain", color="", outline="", words=""):
    """A glyph in one of the caption styles, with optional words under it."""
    fill, edge, _ = lettering.STYLES[style]
    label = box.h * 0.32 if words else 0
    size = min(box.w, box.h - label) * (0.92 if edge or outline else 1)
    body = box.glyph(name, box.w / 2, (box.h - label) / 2, size, color or fill, outline or edge)
    return body + (svg.moved(0, box.h - label, lettering.fit(words, box.w, label, "white")) if words else "")


@template(natural_size=_square)
def tile(box, name, *, color="violet", style="gold", radius=22.0):
    """A glyph on a glossy rounded square."""
    top, middle, bottom, deep = face_of(color)
    fill, edge, _ = lettering.STYLES[style]
    body = svg.rect(3, 6, 94, 93, radius, deep) + svg.rect(3, 2, 94, 93, radius, f"down({top},{middle}@45,{bottom}-10)")
    body += svg.circle(50, 48, 44, "radial(white/35,white/0)")
    body += svg.rect(4, 3, 92, 91, radius - 1, stroke="down(white/75,white/8@50,white/20)", stroke_width=1.6)
    return svg.fitted(body + _mark(box, name, 50, 48, 62, fill, edge), 100, 100, box.w, box.h)


@template(natural_size=_square)
def coin(box, sign="spade", *, color="gold"):
    """A coin that bears a glyph or a letter."""
    top, middle, bottom, deep = face_of(color)
    body = svg.circle(50, 52, 46, f"{deep}+12") + svg.circle(50, 48, 46, f"slant({top}+45,{middle}@50,{bottom})")
    body += svg.circle(50, 48, 35, f"slant({bottom},{middle}@55,{top})", stroke=f"slant({deep}+25,{top}+50)",
                       stroke_width=2.5)
    body += _mark(box, sign, 51, 50.5, 46, f"{deep}+15") + _mark(box, sign, 50, 48, 46, f"{top}+65")
    return svg.fitted(body + svg.stroke("M15 33A39 39 0 0 1 36 12", "white/80", 3.5), 100, 100, box.w, box.h)


@template(natural_size=_square)
def chip(box, sign="spade", *, color="red"):
    """A poker chip seen from above."""
    top, middle, bottom, deep = face_of(color)
    body = svg.circle(50, 52, 46, deep) + svg.circle(50, 48, 46, f"down({top}-8,{middle}@35,{bottom})")
    body += svg.circle(50, 48, 39.5, stroke="paper", stroke_width=12, stroke_dasharray="15 26.36",
                       stroke_dashoffset=7.5)
    body += svg.circle(50, 48, 29, f"down({bottom},{middle})", stroke="paper/90", stroke_width=2.2)
    body += svg.circle(50, 48, 45.2, stroke="down(white/60,white/0)", stroke_width=1.5)
    return svg.fitted(body + _mark(box, sign, 50, 48, 36, "paper"), 100, 100, box.w, box.h)


@template
def stack(box, *, color="gold", count=5, chips=False):
    """A pile of coins, or with chips=yes of chips, seen from the side."""
    top, middle, bottom, deep = face_of(color)
    body, height = "", 44 + 12 * count
    for index in range(count):
        x, y = 50 + (index * 7 % 5 - 2) * 0.9, height - 34 - 12 * index
        edge = f"M{x - 46} {y}v11a46 20 0 0 0 92 0v-11z"
        body += svg.path(edge, f"across({bottom}-12,{top}@30,{middle}@55,{deep}+18)", stroke=f"{deep}/70")
        if chips:
            spots = (svg.rect(x - 44 + index % 2 * 13 + 26 * spot, y, 10, 32, 0, "paper/90") for spot in range(4))
            body += svg.clipped(svg.path(edge), *spots)
        body += svg.ellipse(x, y, 46, 20, f"slant({top}+25,{middle})")
        if index == count - 1:
            if chips:
                body += svg.ellipse(x, y, 41, 17.3, stroke="paper", stroke_width=5, stroke_dasharray="12 19.8")
            body += svg.ellipse(x, y, 31, 12.5, f"slant({bottom},{top})", stroke=f"{top}+55", stroke_width=1.6)
            body += svg.group(box.glyph("spade", 0, 0, 38, f"{top}+70"), transform=f"translate({x} {y}) scale(1 .48)")
    return svg.fitted(body, 100, height, box.w, box.h)


@template(natural_size=_square)
def medal(box, sign="", *, color="gold", band="red"):
    """A medal on a ribbon that bears a glyph or a number."""
    top, middle, bottom, deep = face_of(color)
    body = svg.path("M30 55L16 92l15-4 9 11 12-36z", f"down({band}-30,{band})")
    body += svg.path("M70 55l14 37-15-4-9 11-12-36z", f"down({band}-30,{band})")
    body += svg.path(svg.star(50, 42, 40, 35, 14), f"slant({top}+35,{middle},{bottom}-10)", stroke=f"{deep}+20",
                     stroke_width=1.2, stroke_linejoin="round")
    body += svg.circle(50, 42, 28, f"down({bottom},{top})", stroke=f"{top}+55", stroke_width=2)
    return svg.fitted(body + _mark(box, sign, 50, 42, 42, "white", deep), 100, 100, box.w, box.h)


@template
def ring(box, *, color="gold", thickness=4.0):
    """A metal ring, as round an avatar."""
    x, y, r = box.w / 2, box.h / 2, box.side / 2 - thickness / 2 - 0.5
    metal = GOLD_RIM if color == "gold" else f"slant({color}+65,{color}@35,{color}-25@60,{color}+30)"
    return (svg.circle(x, y, r, stroke="night/60", stroke_width=thickness + 1)
            + svg.circle(x, y, r, stroke=metal, stroke_width=thickness))


@template
def glow(box, *, color="gold"):
    """A soft pool of light."""
    return svg.ellipse(box.w / 2, box.h / 2, box.w / 2, box.h / 2,
                       f"radial({color}+55/95,{color}/55@30,{color}/16@65,{color}/0)")


@template
def halo(box, *, color="gold", radius=14.0, spread=8.0):
    """A glowing outline, `spread` inside the box."""
    shape = (spread, spread, box.w - 2 * spread, box.h - 2 * spread, radius)
    return (svg.rect(*shape, stroke=color, stroke_width=spread * 0.8, filter=f"blur({spread / 3:.1f})")
            + svg.rect(*shape, stroke=f"{color}+60", stroke_width=2))


@template
def rays(box, *, color="gold", count=14):
    """A sunburst that fades outwards."""
    step = 360 / count
    beams = "".join(svg.polygon([(50, 50), svg.polar(50, 50, 52, step * i - step * (0.14 + i % 2 * 0.1)),
                                 svg.polar(50, 50, 52, step * i + step * (0.14 + i % 2 * 0.1))]) for i in range(count))
    body = svg.clipped(svg.path(beams), svg.circle(50, 50, 50, f"radial({color}+70,{color}/55@40,{color}/0)"))
    return svg.fitted(body + svg.circle(50, 50, 34, f"radial({color}+60/85,{color}/0)"), 100, 100, box.w, box.h)


@template(natural_size=_square)
def sparkle(box, *, color="cream"):
    """A four-pointed twinkle."""
    body = svg.circle(50, 50, 44, f"radial({color}/90,{color}/24@50,{color}/0)")
    body += svg.path("M50 0C53 42 58 47 100 50C58 53 53 58 50 100C47 58 42 53 0 50C42 47 47 42 50 0z",
                     f"radial(white@25,{color})")
    return svg.fitted(body, 100, 100, box.w, box.h)


@template
def sheen(box, *, color="white", alpha=0.7):
    """A slanted streak of light, to sweep across a button."""
    lean = min(box.w * 0.45, box.h * 0.4)
    fade = f"across[{lean:.1f},{box.w:g}]({color}/0,{color},{color}/0)"
    streak = svg.rect(lean, 0, box.w - lean, box.h, 0, fade)
    return svg.group(streak, transform=f"matrix(1 0 {-lean / box.h:.3f} 1 0 0)", opacity=alpha)
