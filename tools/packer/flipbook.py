"""Still pictures of an animation's moments, for judging it without starting the game."""

import math

from . import svg
from .pictures import Drawing

# Close enough to the engine's curves to judge a pose.
_CURVES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inOut": lambda t: t * t * (3 - 2 * t),
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "bounce": lambda t: 1 - abs(math.cos(t * 3.5 * math.pi)) * (1 - t) ** 2,
    "step": lambda t: 0,
}


def _value(track, time):
    if not isinstance(track, list):
        return track
    before = next((key for key in reversed(track) if key[0] <= time), None)
    after = next((key for key in track if key[0] > time), None)
    if not before or not after or isinstance(before[1], str):
        return (before or after)[1]
    share = _CURVES[after[2] if len(after) > 2 else "linear"]((time - before[0]) / (after[0] - before[0]))
    return before[1] + (after[1] - before[1]) * share


def _pose(animation, bones, time):
    """The markup of one moment, with y running down, and the corners of what shows."""
    body, corners, placed = "", [], []
    for bone in bones:
        def number(key, default=0.0):
            return _value(bone.get(key, default), time)

        # A place is the origin and the two axes, as complex numbers, and the opacity.
        origin, right, down, opacity = placed[bone["parent"]] if "parent" in bone else (0, 1, 1j, 1)
        sine, cosine = math.sin(math.radians(number("rotation"))), math.cos(math.radians(number("rotation")))
        origin, right, down, opacity = (origin + right * number("x") - down * number("y"),
                                        (right * cosine + down * sine) * number("scaleX", 1),
                                        (down * cosine - right * sine) * number("scaleY", 1),
                                        opacity * number("opacity", 1))
        placed.append((origin, right, down, opacity))
        frame = number("frame", "")
        if not frame or opacity <= 0 or not right or not down:
            continue
        drawing, (pivot_x, pivot_y) = animation.drawing(frame), bone.get("pivot", (0.5, 0.5))
        corner = origin - right * drawing.width * pivot_x - down * drawing.height * (1 - pivot_y)
        corners += [corner + right * drawing.width * i + down * drawing.height * j for i in (0, 1) for j in (0, 1)]
        matrix = " ".join(f"{axis.real:.4f} {axis.imag:.4f}" for axis in (right, down, corner))
        body += svg.group(svg.clipped(svg.rect(0, 0, drawing.width, drawing.height), drawing.body),
                          transform=f"matrix({matrix})", opacity=float(min(1, opacity)))
    return body, corners


def pages(animation, count):
    """(label, drawing) for evenly spread moments of each movement. A cross marks the origin."""
    for movement in animation.movements:
        times = [movement["duration"] * (index + 0.5) / count for index in range(count)]
        poses = [_pose(animation, movement["bones"], time) for time in times]
        points = [-8 - 8j, 8 + 8j] + [corner for _, corners in poses for corner in corners]
        left, top = min(point.real for point in points), min(point.imag for point in points)
        width = round(max(point.real for point in points) - left)
        height = round(max(point.imag for point in points) - top)
        for time, (body, _) in zip(times, poses):
            page = svg.moved(-left, -top, body, svg.stroke("M-5 0H5M0-5V5", "white/60", 1))
            yield f"{movement['name']} {time:.2f}", Drawing(width, height, svg.rect(0, 0, width, height, 0, "black/20")
                                                            + page)
