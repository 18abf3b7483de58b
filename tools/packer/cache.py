"""Runs the outside tools, and keeps their output under the hash of their input."""

import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .source import SourceError


@dataclass
class Job:
    """A file that is slow to make. `recipe` holds everything that its bytes depend on."""

    place: str
    recipe: str
    make: Callable[[], bytes]


def run_tool(place, command, data):
    """What the command prints when fed the data."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise SourceError(place, f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise SourceError(place, f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


# The renderer's files mostly use the Paeth filter, which takes the game two to three times as long to decode as
# None or Up: a screen's first opening waits for its largest pictures. Writing them again with the smaller of those
# two costs a little size and changes no pixel.
_REWRITE = ["optipng", "-quiet", "-force", "-nx", "-zc9", "-zm8", "-zs0", "-f0,2"]


def quick_to_decode(place, png):
    with tempfile.TemporaryDirectory(prefix="gavo-png-") as folder:
        source, result = Path(folder, "in.png"), Path(folder, "out.png")
        source.write_bytes(png)
        run_tool(place, [*_REWRITE, "-out", str(result), str(source)], b"")
        return result.read_bytes()


def render(place, document):
    """An SVG document as a PNG, as the renderer writes it."""
    return run_tool(place, ["rsvg-convert"], document.encode())


def render_job(place, document):
    """The job that turns an SVG document into a PNG for the pack."""
    return Job(place, " ".join(_REWRITE) + "\n" + document, lambda: quick_to_decode(place, render(place, document)))


def rewrite_job(place, png):
    """The job that makes a PNG of the packer's own quick to decode."""
    return Job(place, " ".join(_REWRITE) + "\n" + hashlib.sha256(png).hexdigest(), lambda: quick_to_decode(place, png))


def write_atomically(path, data):
    """Readers, and other builds that share the folder, see the whole file or none of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".partial-")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


class Cache:
    def __init__(self, folder):
        self._folder = Path(folder)

    def results(self, items):
        """The bytes of each item, a Job or bytes already. What is not yet cached is made in parallel."""
        paths = [self._path(item) if isinstance(item, Job) else None for item in items]
        missing = {path: item for path, item in zip(paths, items) if path and not path.exists()}
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(lambda path: write_atomically(path, missing[path].make()), missing))
        return [path.read_bytes() if path else item for path, item in zip(paths, items)]

    def _path(self, job):
        return self._folder / hashlib.sha256(job.recipe.encode()).hexdigest()
