"""The pack's file format: a header, the files' bytes, and an index."""

import struct

NAME_BYTES = 260
_HEADER = struct.Struct("<3i")  # entry count, index offset, index length
_ENTRY = struct.Struct(f"<{NAME_BYTES}s4i")  # name, offset, reported size, reserved, length to read


def pack(files):
    """The bytes of a pack of {name: bytes}. Files of equal content share their bytes."""
    offsets, index, end = {}, [], _HEADER.size
    for name, data in sorted(files.items()):
        if data not in offsets:
            offsets[data] = end
            end += len(data)
        index.append(_ENTRY.pack(name.encode(), offsets[data], len(data), 0, len(data)))
    return b"".join([_HEADER.pack(len(index), end, len(index) * _ENTRY.size), *offsets, *index])
