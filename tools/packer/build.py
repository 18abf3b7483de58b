"""Gathers every resource and writes the pack."""

import hashlib
from pathlib import Path

from . import animations, archive, atlases, particles, source
from .audio import recipes
from .cache import Job, render_job, write_atomically
from .pictures import Catalog
from .source import SourceError

# Folders whose files are packed as they stand -> their folder in the pack
_COPIED = {"tables": "Table/", "pages": "Pages/"}
_SERVER_LIST = "GavoSvrList.csv"
_BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def _files_below(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and not path.name.startswith("."))


def _pictures(catalog):
    for picture in catalog.pictures.values():
        if picture.is_packed:
            place = picture.line.place
            yield picture.name, place, render_job(place, catalog.draw(picture.name).document())


def _motion(catalog):
    for line, variables in source.unrolled(source.read_all(catalog.folder, ".anim"), {}):
        if line.text.startswith("particles "):
            yield particles.file(catalog, line, variables)
        else:
            yield from animations.Animation(catalog, line, variables).files()


def _check_text(path, data):
    """Tables and pages are shown to the player, so a byte that is not UTF-8 would be lost on screen."""
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as fault:
        line = data.count(b"\n", 0, fault.start) + 1
        raise SourceError(f"{path}:{line}", "not UTF-8") from None


def _copies(folder):
    for subfolder, prefix in _COPIED.items():
        for path in _files_below(folder / subfolder):
            place, data = f"{path.relative_to(folder.parent)}:1", path.read_bytes()
            if data.startswith(_BYTE_ORDER_MARK):
                raise SourceError(place, "save this file without a byte-order mark")
            _check_text(path.relative_to(folder.parent), data)
            name = path.relative_to(folder / subfolder).as_posix()
            yield name if name == _SERVER_LIST else prefix + name, place, data


def gather(folder):
    """{name in the pack: bytes or Job} for everything below the resources folder."""
    catalog = Catalog(folder)
    items, places = {}, {}
    found = (*_pictures(catalog), *_motion(catalog), *recipes.files(folder), *_copies(folder))
    for name, place, item in found:
        if name in items:
            raise SourceError(place, f"{name} is already defined at {places[name]}")
        if len(name.encode()) >= archive.NAME_BYTES:
            raise SourceError(place, "the name is too long for the pack")
        items[name], places[name] = item, place
    for path in _files_below(folder / "override"):
        items[path.relative_to(folder / "override").as_posix()] = path.read_bytes()
    return items


def _fingerprint(folder):
    digest = hashlib.sha256()
    for root, paths in ((folder, _files_below(folder)), (Path(__file__).parent, Path(__file__).parent.rglob("*.py"))):
        for path in sorted(paths):
            digest.update(f"{path.relative_to(root)} {path.stat().st_size}\n".encode() + path.read_bytes())
    return digest.hexdigest().encode()


def build(folder, output, cache, stamp=None):
    """Writes the pack, unless the stamp file shows that neither the sources nor the packer have changed."""
    fingerprint = _fingerprint(folder)
    if stamp and stamp.exists() and output.exists() and stamp.read_bytes() == fingerprint:
        return
    items = gather(folder)
    files = dict(zip(items, cache.results(list(items.values()))))
    drawn = {name: files[name] for name, item in items.items() if isinstance(item, Job) and name.endswith(".png")}
    manifests = {name: item.place.rsplit(":", 1)[0] for name, item in items.items() if isinstance(item, Job)}
    extra = atlases.atlases(drawn, manifests)
    files.update(zip(extra, cache.results(list(extra.values()))))
    write_atomically(output, archive.pack(files))
    if stamp:
        write_atomically(stamp, fingerprint)
