"""Things to press, and small labelled shapes."""

from .. import lettering, svg
from .registry import template
from .surfaces import GOLD_RIM

# colour -> (top, middle, bottom, lip and lettering outline), where mixing with white and black would look muddy
_FACES = {
    "gold": ("#FFE680", "#FFBE2E", "#F28F12", "#8F4A06"),
    "orange": ("#FFCB66", "orange", "#E8740F", "#8A3C05"),
    "blue": ("#7DBBFF", "blue", "#2A52DB", "#14247E"),
    "red": ("#FF8A80", "red", "#BE2040", "#690D26"),
    "green": ("#7FE69A", "green", "#14905A", "#0A4E35"),
    "violet": ("#B595FF", "violet", "#5730C4", "#2A1470"),
    "raised": ("#5B55C8", "#3D38A3", "raised", "#120F45"),
}


def face_of(color):
    return _FACES.get(color) or (f"{color}+36", color, f"{color}-18", f"{color}-58")


def _legend(box, words, icon, font, outline, color="white"):
    """An icon, words or both side by side, centred in the box."""
    w, h = box.w, box.h
    if not words:
        return box.glyph(icon, w / 2, h / 2, font or box.side * 0.62, color, outline) if icon else ""
    lines = words.count("\n") + 1
    ems = lettering.width_of(words, 0.05) + (1.3 if icon else 0)
    size = min(font or h * 0.5, h * 0.7 / lines, (w - min(h * 0.45, w * 0.2)) / ems)
    left = (w - ems * size) / 2
    body = box.glyph(icon, left + size * 0.52, h / 2, size * 1.12, color, outline) if icon else ""
    for index, text in enumerate(words.split("\n")):
        y = h / 2 + (index - (lines - 1) / 2) * size * 1.18
        body += lettering.line(text, w / 2 + (size * 0.65 if icon else 0), y, size, color=color, outline=outline,
                               spacing=0.05)
    return body


@template
def button(box, words="", *, color="gold", icon="", radius=13.0, font=0.0):
    """A glossy button: gold confirms, blue cancels, red is dangerous, raised is quiet. radius=99 makes a pill."""
    top, middle, bottom, deep = face_of(color)
    lip = min(4.0, max(2.0, box.h * 0.06))
    w, h = box.w - 4, box.h - 4 - lip
    radius = min(radius, h / 2, w / 2)
    body = svg.rect(0, 2, w, h + lip - 1, radius, "black/45", filter="blur(1)")
    body += svg.rect(0, 0, w, h + lip, radius, deep)
    body += svg.rect(0, 0, w, h, radius, f"down({top},{middle}@52,{bottom})")
    body += svg.clipped(svg.inset(w, h, 2, radius), svg.ellipse(w / 2, 0, w * 0.75, h * 0.5, "down(white/42,white/8)"))
    body += svg.inset(w, h, 0.8, radius, stroke=f"down(white/80,white/10@45,{top}/55)", stroke_width=1.4)
    return svg.moved(2, 1, body, _legend(box.sized(w, h), words, icon, font, deep))


@template
def disc(box, icon="", *, color="raised", words="", rim=True):
    """A round button with an icon or a word or two, in a gold rim unless rim=no."""
    top, middle, bottom, deep = face_of(color)
    x, y, r = box.w / 2, box.h / 2 - 1, box.side / 2 - 3
    inner = r - max(2.0, r * 0.085) if rim else r
    body = svg.circle(x, y + 2, r, "black/50", filter="blur(1)") + (svg.circle(x, y, r, GOLD_RIM) if rim else "")
    body += svg.circle(x, y, inner, f"down({top},{middle}@50,{bottom})", stroke=f"{deep}/70", stroke_width=1)
    body += svg.ellipse(x, y - inner * 0.48, inner * 0.72, inner * 0.46, "down(white/34,white/2)")
    legend = _legend(box.sized(2 * inner, 2 * inner), words, icon, inner * 0.8 if words else 0, deep)
    return body + svg.moved(x - inner, y - inner, legend)


@template
def tab(box, words="", *, on=False, color="gold", icon="", side="all", radius=12.0, font=0.0):
    """A tab, lit with on=yes. `side` names the rounded corners: all, top, left, right or none."""
    w, h = box.w, box.h
    top, middle, bottom, deep = face_of(color)
    # The shape reaches past the box wherever its corners are to be square.
    reach = {"all": (0, 0, 0, 0), "top": (0, 0, 0, 1), "left": (0, 0, 1, 0), "right": (1, 0, 0, 0),
             "none": (1, 0, 1, 0)}[side]
    left, _, right, below = (flag * (radius + 2) for flag in reach)

    def shape(fill, **look):
        return svg.rect(1 - left, 1, w - 2 + left + right, h - 2 + below, radius, fill, **look)

    if on:
        body = shape(f"down[0,{h:.0f}]({top},{middle}@55,{bottom})", stroke=f"{top}+40", stroke_width=1.4)
        body += shape(f"down[0,{h:.0f}](white/28,white/6@48,white/0@50)")
    else:
        body = shape(f"down[0,{h:.0f}](raised+4,panel-12)", stroke="edge/55", stroke_width=1.4)
    font = font or (h * 0.45 if words else 0)
    legend = _legend(box, words, icon, font, deep if on else "", "white" if on else "mist")
    return svg.clipped(svg.rect(0, 0, w, h), body) + legend


@template
def badge(box, words="", *, color="red", icon="", radius=99.0, font=0.0):
    """A small flat pill or dot for a count or a state."""
    top, middle, bottom, _ = face_of(color)
    radius = min(radius, box.side / 2)
    body = svg.inset(box.w, box.h, 1, radius, f"down({top},{middle}@45,{bottom})", stroke=f"{top}+50", stroke_width=1.3)
    outline = face_of(color)[3] if color in ("gold", "orange") else ""
    return body + _legend(box, words, icon, font or box.h * 0.6, outline)


@template
def ribbon(box, words="", *, color="red", style="gold"):
    """A banner with folded ends, for headlines."""
    top, middle, bottom, deep = face_of(color)
    w, h = box.w, box.h
    end, band = min(h * 0.8, w * 0.16), h * 0.8
    tail = (svg.path(f"M0 {h * 0.24}H{end * 1.3}V{h - 1}H0L{end * 0.4} {h * 0.62}z", f"down({bottom},{bottom}-25)")
            + svg.path(f"M{end * 0.75} {band}H{end * 1.3}V{h - 1}z", deep))
    body = tail + svg.group(tail, transform=f"translate({w} 0) scale(-1 1)")
    body += svg.rect(end * 0.75, 1, w - end * 1.5, band, 3, f"down({top},{middle}@35,{bottom})")
    for y in (band * 0.09, band * 0.93):
        body += svg.rect(end * 0.75, y, w - end * 1.5, 1.5, 0, "across(gold/30,cream,gold/30)")
    legend = lettering.fit(words, w - end * 2, band * 0.78, style, weight=900, spacing=0.06) if words else ""
    return body + svg.moved(end, band * 0.13, legend)


@template
def corner(box, words="", *, color="red", side="left"):
    """A sash across the top left or top right corner of a tile."""
    top, middle, bottom, deep = face_of(color)
    s = box.side
    sash = svg.path(f"M{s * 0.42} 0H{s}L0 {s}V{s * 0.42}z", f"slant({top},{middle}@45,{bottom})", stroke="cream/70")
    if side == "right":
        sash = svg.group(sash, transform=f"translate({box.w} 0) scale(-1 1)")
    size = min(s * 0.27, s * 0.74 / max(1, lettering.width_of(words)))
    x, turn = (s * 0.355, -45) if side == "left" else (box.w - s * 0.355, 45)
    return sash + svg.group(lettering.line(words, 0, 0, size, outline=deep),
                            transform=f"translate({x:.1f} {s * 0.355:.1f}) rotate({turn})")


@template
def stamp(box, words, *, color="red", tilt=-12.0):
    """A tilted rubber stamp."""
    w, h = box.w * 0.86, min(box.h * 0.62, box.w * 0.44)
    body = svg.inset(w, h, 1.5, 8, f"{color}-65/70", stroke=f"{color}+15", stroke_width=3)
    body += svg.inset(w, h, 5.5, 9, stroke=f"{color}+15/70", stroke_width=1)
    body += svg.moved(9, 7, lettering.fit(words, w - 18, h - 14, color=f"{color}+30", weight=900))
    return svg.group(body, transform=f"translate({box.w / 2} {box.h / 2}) rotate({tilt}) translate({-w / 2} {-h / 2})")


@template
def checkbox(box, *, on=False, radius=8.0):
    """A check box; radius=99 makes a radio button."""
    s = box.side
    body = svg.inset(s, s, 2, min(radius, s / 2), "down(#FFE680,#F28F12)" if on else "night/75",
                     stroke="cream" if on else "edge", stroke_width=2)
    return svg.fitted(body + (box.glyph("check", s / 2, s / 2, s * 0.66, "white", "#8F4A06") if on else ""),
                      s, s, box.w, box.h)


@template
def switch(box, words="", *, on=False):
    """An on/off switch, with a word beside the knob."""
    w, h = box.w, box.h
    body = svg.inset(w, h, 1.5, h / 2, "down(#14905A,#45D184)" if on else "down(night,panel)",
                     stroke="green+45" if on else "edge/70", stroke_width=1.6)
    body += svg.circle(w - h / 2 if on else h / 2, h / 2, h / 2 - 5, "down(white,#C9CCEB)" if on else "down(mist,gray)",
                       filter="shadow(1.2)")
    legend = lettering.fit(words, w - h * 1.3, h * 0.52, "plain" if on else "soft") if words else ""
    return body + svg.moved(h * 0.3 if on else h, h * 0.24, legend)
