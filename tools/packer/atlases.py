"""Gathers small pictures onto shared atlases, so that a screen's icons, digits and buttons draw from few textures.

Every picture stays in the pack under its own name as well: the game reads the index to find a picture in an atlas,
and a file that an update replaces no longer matches the index, so the game takes that file instead.

The index, `Atlas/index.txt`, has one line a picture:

    NAME ATLAS X Y WIDTH HEIGHT INK_X INK_Y INK_WIDTH INK_HEIGHT OPAQUE LENGTH FNV HIDE_X HIDE_Y HIDE_WIDTH HIDE_HEIGHT

X and Y place the picture in the atlas from its upper left; the ink box counts from the picture's own upper left, with
one transparent pixel around the visible part (empty when nothing shows); LENGTH and FNV (FNV-1a, 64 bits, in hex)
describe the picture's own file. The hiding box, from the picture's upper left too, is a large rectangle of wholly
opaque pixels that hides whatever the picture is drawn over (empty when there is none worth knowing).
"""

import struct
import zlib
from posixpath import dirname

from .cache import rewrite_job

INDEX = "Atlas/index.txt"
_SIDE = 1024
# The pictures that most screens share make one larger atlas, which is decoded while the game starts.
_LARGE_SIDE = 2048
_ART = "resources/art"
_SHARED = "resources/art/shared"
_WITH_THE_SHARED = {"resources/art/lobby/hall.art"}
# Shared pictures that only some screens show, which have atlases of their own.
_APART = {"resources/art/shared/cards.art", "resources/art/shared/items.art"}
# Large enough for buttons, rows and badges; the backgrounds and panels are better alone, where they decode apart.
_LARGEST_SIDE = 340
_LARGEST_AREA = 50_000
# Every picture keeps a border of its own edge pixels, so that smoothing at its edge never reaches a neighbour.
_BORDER = 1
_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_PLAIN_CHUNKS = {b"IHDR", b"IDAT", b"IEND", b"bKGD", b"pHYs", b"tEXt", b"zTXt", b"iTXt", b"tIME"}


def fnv(data):
    value = 0xCBF29CE484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return value


def _chunks(png):
    at = len(_SIGNATURE)
    while at + 8 <= len(png):
        length, kind = struct.unpack(">I4s", png[at : at + 8])
        yield kind, png[at + 8 : at + 8 + length]
        at += 12 + length


def size(png):
    """(width, height) of a PNG's bytes, or None when it is not one."""
    if not png.startswith(_SIGNATURE) or png[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", png[16:24])


def _add_rows(row, previous):
    """Bytewise sum modulo 256 of two equally long byte strings."""
    count = len(row)
    low, high = int.from_bytes(b"\x7f" * count, "little"), int.from_bytes(b"\x80" * count, "little")
    a, b = int.from_bytes(row, "little"), int.from_bytes(previous, "little")
    return (((a & low) + (b & low)) ^ ((a ^ b) & high)).to_bytes(count, "little")


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def _unfilter(kind, row, previous, step):
    if kind == 0:
        return row
    if kind == 2:
        return _add_rows(row, previous)
    out = bytearray(row)
    for i, value in enumerate(row):
        left = out[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        guess = left if kind == 1 else (left + up) // 2 if kind == 3 else _paeth(left, up, corner)
        out[i] = (value + guess) & 0xFF
    return bytes(out)


def _with_alpha(row, width):
    rgba = bytearray(b"\xff" * (width * 4))
    for channel in range(3):
        rgba[channel::4] = row[channel::3]
    return bytes(rgba)


def rows(png):
    """The rows of an 8-bit RGB or RGBA PNG that is not interlaced, as straight RGBA bytes; None for any other kind."""
    header = size(png) and png[24:29]
    if header not in (b"\x08\x06\x00\x00\x00", b"\x08\x02\x00\x00\x00"):
        return None
    chunks = list(_chunks(png))
    # Transparency keys, gamma and colour profiles change what the game's decoder makes of the bytes.
    if any(kind not in _PLAIN_CHUNKS for kind, _ in chunks):
        return None
    width, height = size(png)
    step = 4 if header[1] == 6 else 3
    data = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * step
    result, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter(data[start], data[start + 1 : start + 1 + stride], previous, step)
        result.append(previous if step == 4 else _with_alpha(previous, width))
    return result


def encode(width, height, pixels):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = width * 4
    raw = b"".join(b"\0" + bytes(pixels[y * stride : (y + 1) * stride]) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return _SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")


def _ink(lines, width):
    """The ink box with its margin, as the game computes it, and whether every pixel is opaque."""
    left, right, top, bottom, opaque = width, 0, None, 0, bool(lines)
    for y, line in enumerate(lines):
        alpha = line[3::4]
        opaque = opaque and not alpha.strip(b"\xff")
        inked = alpha.strip(b"\0")
        if not inked:
            continue
        left = min(left, len(alpha) - len(alpha.lstrip(b"\0")))
        right = max(right, len(alpha.rstrip(b"\0")))
        top = y if top is None else top
        bottom = y + 1
    box = (left - 1, top - 1, right - left + 2, bottom - top + 2) if right > 0 else (0, 0, 0, 0)
    return box, opaque


# A smaller hiding box saves less drawing than the cut around it costs.
_LEAST_HIDING_AREA = 8192


def _hiding(lines, width):
    """The largest rectangle of wholly opaque pixels, as the game computes it for a picture of its own: less one pixel
    on each side that lies inside the picture, whose smoothing would mix in a neighbour."""
    height = len(lines)
    if width * height < _LEAST_HIDING_AREA:
        return (0, 0, 0, 0)
    heights, best, best_area = [0] * (width + 1), (0, 0, 0, 0), 0
    for y, line in enumerate(lines):
        alpha = line[3::4]
        if b"\xff" not in alpha:
            heights = [0] * (width + 1)
            continue
        heights = [tall + 1 if value == 255 else 0 for tall, value in zip(heights, alpha)] + [0]
        rising = []
        for x, tall in enumerate(heights):
            start = x
            while rising and rising[-1][1] >= tall:
                start, column = rising.pop()
                if column * (x - start) > best_area:
                    best_area, best = column * (x - start), (start, y + 1 - column, x - start, column)
            rising.append((start, tall))
    if best_area < _LEAST_HIDING_AREA:
        return (0, 0, 0, 0)
    x, y, w, h = best
    left = x + 1 if x > 0 else 0
    top = y + 1 if y > 0 else 0
    right = x + w - 1 if x + w < width else x + w
    bottom = y + h - 1 if y + h < height else y + h
    return (left, top, right - left, bottom - top) if right > left and bottom > top else (0, 0, 0, 0)


def _shelves(pictures, side):
    """Places (name, width, height) in a square atlas; None when they do not fit."""
    places, x, y, shelf = {}, 0, 0, 0
    for name, width, height in sorted(pictures, key=lambda picture: (-picture[2], picture[0])):
        width, height = width + 2 * _BORDER, height + 2 * _BORDER
        if x + width > side:
            x, y, shelf = 0, y + shelf, 0
        if y + height > side:
            return None
        places[name] = (x + _BORDER, y + _BORDER)
        x, shelf = x + width, max(shelf, height)
    return places


def _group(manifest):
    """Which pictures share atlases: those that most screens show, with the hall's; else each manifest's own, so that
    a screen's first opening decodes little that it does not show."""
    folder = dirname(manifest)
    if manifest in _WITH_THE_SHARED or (folder == _SHARED and manifest not in _APART) or folder == _ART:
        return 0, _SHARED
    return 1, manifest


def _groups(candidates, manifests):
    """Runs of pictures that each fit one atlas, with its side: a group's pictures in the order of their manifests
    and names."""
    groups = {}
    for name, width, height in candidates:
        manifest = manifests.get(name, "")
        groups.setdefault(_group(manifest), []).append((manifest, name, width, height))
    for key in sorted(groups):
        side = _LARGE_SIDE if key[0] == 0 else _SIDE
        run = []
        for _, name, width, height in sorted(groups[key]):
            if run and _shelves(run + [(name, width, height)], side) is None:
                yield run, side
                run = []
            run.append((name, width, height))
        yield run, side


def _atlas(run, side, lines):
    places = _shelves(run, side)
    width = max(places[name][0] + w + _BORDER for name, w, _ in run)
    height = max(places[name][1] + h + _BORDER for name, _, h in run)
    pixels = bytearray(width * height * 4)
    for name, w, h in run:
        x, y = places[name]
        for row in range(-_BORDER, h + _BORDER):
            source = lines[name][min(max(row, 0), h - 1)]
            line = source[:4] * _BORDER + source + source[-4:] * _BORDER
            start = ((y + row) * width + x - _BORDER) * 4
            pixels[start : start + len(line)] = line
    return width, height, places, encode(width, height, pixels)


def atlases(pictures, manifests):
    """{name: Job} of the atlases and the index, for {name: PNG bytes} of the pictures that may go into them and
    {name: the manifest that defines it}."""
    candidates, lines = [], {}
    for name, png in pictures.items():
        dimensions = size(png)
        if not dimensions or len(name.split()) != 1:
            continue
        width, height = dimensions
        if width > _LARGEST_SIDE or height > _LARGEST_SIDE or width * height > _LARGEST_AREA:
            continue
        if (decoded := rows(png)) is not None:
            candidates.append((name, width, height))
            lines[name] = decoded

    files, index = {}, []
    for number, (run, side) in enumerate(_groups(candidates, manifests)):
        atlas = f"Atlas/{number}.png"
        width, height, places, png = _atlas(run, side, lines)
        place = f"{atlas} ({len(run)} pictures)"
        files[atlas] = rewrite_job(place, png)
        for name, w, h in run:
            (ink_x, ink_y, ink_w, ink_h), opaque = _ink(lines[name], w)
            hiding = (0, 0, w, h) if opaque else _hiding(lines[name], w)
            x, y = places[name]
            data = pictures[name]
            index.append(
                f"{name} {atlas} {x} {y} {w} {h} {ink_x} {ink_y} {ink_w} {ink_h} {int(opaque)} {len(data)} "
                f"{fnv(data):016x} {' '.join(map(str, hiding))}\n"
            )
    files[INDEX] = "".join(sorted(index)).encode()
    return files
