"""Grounds that other things stand on: panels, frames, fields, rows and bars."""

from .. import lettering, svg
from .registry import template

GOLD_RIM = "slant(cream,gold@22,bronze@50,gold@78,bronze)"


def _lit_edge(w, h, margin, radius, strength=45):
    return svg.inset(w, h, margin, radius, stroke=f"down(white/{strength},white/6@35,white/3)", stroke_width=1.2)


@template
def fill(box, color="night", *, radius=0.0, edge="", thickness=2.0):
    """A plain rectangle, or with a large radius a pill or circle. Colours may be gradients."""
    if not edge:
        return svg.rect(0, 0, box.w, box.h, radius, color)
    return svg.inset(box.w, box.h, thickness / 2, radius, color, stroke=edge, stroke_width=thickness)


@template
def panel(box, *, color="raised", radius=14.0, edge="", alpha=1.0):
    """A softly lit plate. edge=gold gives it a metal rim, any other colour a line."""
    w, h = box.w, box.h
    body = svg.inset(w, h, 0.5, radius, f"down({color}+6,{color}-32)", opacity=alpha)
    body += svg.inset(w, h, 0.5, radius, f"radial[0.5,0,0.8]({color}+45/22,{color}+45/0)")
    if edge:
        rim = GOLD_RIM if edge == "gold" else edge
        return body + svg.inset(w, h, 1.25, radius, stroke=rim, stroke_width=2.5) + _lit_edge(w, h, 3.2, radius, 25)
    return body + svg.inset(w, h, 0.75, radius, stroke=f"down({color}+50/85,{color}+18/55@30,{color}+8/50)",
                            stroke_width=1.5)


@template
def well(box, *, color="night", radius=12.0, alpha=0.62):
    """A dark hollow inside a panel, for lists and content."""
    w, h = box.w, box.h
    shade = f"down[0,{min(14, h / 3):.0f}](black/40,black/0)"
    return (svg.inset(w, h, 0.5, radius, color, opacity=alpha) + svg.inset(w, h, 0.5, radius, shade)
            + svg.inset(w, h, 0.6, radius, stroke="down(black/45,edge/18@60,edge/50)", stroke_width=1.2))


@template
def dialog(box, title="", *, color="raised", header=64.0, radius=18.0):
    """A dialog's frame with a gold rim and a title band of the given height (0: none)."""
    w, h = box.w - 8, box.h - 9
    face = svg.rect(0, 0, w, h, 0, f"down({color}-8,{color}-45)")
    face += svg.rect(0, 0, w, h, 0, f"radial[0.5,0,0.75](violet/30,violet/0)")
    for suit, x, y, turn in (("spade", 0.06, 0.9, -18), ("club", 0.95, 0.88, 16)):
        mark = box.glyph(suit, 0, 0, min(w, h) * 0.42, "white")
        face += svg.group(mark, transform=f"translate({w * x:.0f} {h * y:.0f}) rotate({turn})", opacity=0.028)
    if header:
        face += svg.rect(0, 0, w, header, 0, f"down({color}+16,{color}-12)")
        face += svg.rect(0, 0, w, header, 0, "across(violet/0,violet/50,violet/0)")
        face += svg.rect(0, header, w, 10, 0, "down(black/30,black/0)")
        face += svg.rect(0, header - 1, w, 2, 0, "across(gold/5,cream/90,gold/5)")
    body = svg.rect(0, 2, w, h, radius, "black/60", filter="blur(2)") + svg.clipped(svg.rect(0, 0, w, h, radius), face)
    body += svg.inset(w, h, 1.25, radius, stroke=GOLD_RIM, stroke_width=2.5) + _lit_edge(w, h, 3.4, radius, 30)
    if title:
        height = header or 64
        body += svg.moved(w * 0.15, height * 0.17, lettering.fit(title, w * 0.7, height * 0.7, "gold", weight=900,
                                                                 spacing=0.08))
    return svg.moved(4, 3, body)


@template
def field(box, *, light=False, radius=10.0, icon=""):
    """A text field: dark for light text, or light=yes for dark text."""
    w, h = box.w, box.h
    if light:
        body = svg.inset(w, h, 1, radius, "down(#CFCFEA,#F6F5FF@22,white)", stroke="edge", stroke_width=1.6)
    else:
        body = well(box, radius=radius, alpha=0.85) + svg.inset(w, h, 0.8, radius, stroke="edge/65", stroke_width=1.5)
    return body + (box.glyph(icon, h * 0.52, h / 2, h * 0.5, "edge" if light else "mist") if icon else "")


@template
def cell(box, *, color="raised", selected=False, radius=10.0):
    """A row or tile of a list; selected=yes lights it and rims it with gold."""
    w, h = box.w - 2, box.h - 3
    if selected:
        body = panel(box.sized(w, h), color="#5238C0" if color == "raised" else color, radius=radius, edge="gold")
    else:
        body = svg.inset(w, h, 0, radius, f"down({color}+9,{color}-12)") + _lit_edge(w, h, 0.6, radius, 28)
    return svg.rect(1, 3, w, h, radius, "black/28") + svg.moved(1, 1, body)


@template
def strip(box, *, color="night", alpha=0.8, edge="gold"):
    """A band that fades at both ends, for tips and announcements."""
    w, h = box.w, box.h
    body = svg.rect(0, 0, w, h, 0, f"across({color}/0,{color}@18,{color}@82,{color}/0)", opacity=alpha)
    rules = (svg.rect(0, y, w, 1.5, 0, f"across({edge}/0,{edge}+35,{edge}/0)") for y in (0, h - 1.5))
    return body + ("".join(rules) if edge != "none" else "")


@template
def divider(box, *, color="edge"):
    """A rule that fades at its ends; upright when the box is taller than wide."""
    thickness = min(2, box.side)
    stops = f"({color}/0,{color}/80@20,{color}/80@80,{color}/0)"
    if box.w >= box.h:
        return svg.rect(0, (box.h - thickness) / 2, box.w, thickness, 0, "across" + stops)
    return svg.rect((box.w - thickness) / 2, 0, thickness, box.h, 0, "down" + stops)


@template
def bar(box, *, color="gold"):
    """The filling of a progress bar; its track is a `well` with a large radius."""
    w, h = box.w, box.h
    return (svg.rect(0, 0, w, h, h / 2, f"down({color}+40,{color}@50,{color}-25)")
            + svg.rect(h * 0.3, h * 0.12, w - h * 0.6, h * 0.28, h, "white/40"))


@template
def bubble(box, *, color="paper", tail="left", offset=0.5, radius=12.0, edge="edge"):
    """A speech bubble whose tail (left, right, up, down or none) stands at a share of that side."""
    reach = 10
    left, top = 1 + reach * (tail == "left"), 1 + reach * (tail == "up")
    right, bottom = box.w - 1 - reach * (tail == "right"), box.h - 1 - reach * (tail == "down")
    x, y = box.w * offset, box.h * offset
    tails = {"left": f"M{left + 1} {y - 8}L1 {y}L{left + 1} {y + 8}z",
             "right": f"M{right - 1} {y - 8}L{box.w - 1} {y}L{right - 1} {y + 8}z",
             "up": f"M{x - 9} {top + 1}L{x} 1L{x + 9} {top + 1}z",
             "down": f"M{x - 9} {bottom - 1}L{x} {box.h - 1}L{x + 9} {bottom - 1}z", "none": ""}
    shape = (svg.rect(left, top, right - left, bottom - top, radius, None)
             + (svg.path(tails[tail], None) if tails[tail] else ""))
    return (svg.group(shape, fill=edge, stroke=edge, stroke_width=2, stroke_linejoin="round")
            + svg.group(shape, fill=f"down[0,{box.h:.0f}]({color}+8,{color}-8)"))


@template
def backdrop(box, *, color="raised", light="violet"):
    """An opaque full-screen ground: a pool of light from above over a faint lattice of suits."""
    w, h = box.w, box.h
    suits = ("spade", "heart", "club", "diamond")
    lattice = "".join(box.glyph(suits[(column + line) % 4], column * 96 + line % 2 * 48, line * 64, 26, "white")
                      for line in range(int(h / 64) + 2) for column in range(int(w / 96) + 2))
    return (svg.rect(0, 0, w, h, 0, f"down({color}-25,{color}-70)")
            + svg.rect(0, 0, w, h, 0, f"radial[0.5,0.05,0.8]({light}/45,{light}/0)")
            + svg.group(lattice, opacity=0.035)
            + svg.rect(0, 0, w, h, 0, "radial[0.5,0.42,0.78](night/0@50,night/75)"))
