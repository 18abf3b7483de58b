"""The packer's command line."""

import argparse
import inspect
import os
import sys
from pathlib import Path

from . import animations, build, contact, flipbook
from .cache import Cache
from .pictures import Catalog
from .source import SourceError
from .templates import TEMPLATES

_PROJECT = Path(__file__).resolve().parents[2]


def _build(arguments, cache):
    build.build(arguments.resources, arguments.output, cache, arguments.stamp)


def _write_sheet(entries, arguments, cache):
    if not entries:
        sys.exit("nothing matches")
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(contact.sheet(entries, cache, arguments.scale, arguments.ground, not arguments.bare))
    print(arguments.output)


def _sheet(arguments, cache):
    _write_sheet(list(contact.matching(Catalog(arguments.resources), arguments.patterns)), arguments, cache)


def _frames(arguments, cache):
    found = animations.named(Catalog(arguments.resources), arguments.names)
    _write_sheet([page for animation in found for page in flipbook.pages(animation, arguments.count)], arguments, cache)


def _list(arguments, _):
    catalog = Catalog(arguments.resources)
    for name, picture in catalog.pictures.items():
        if any(part in name or part in picture.line.place for part in arguments.parts or [""]):
            drawing = catalog.draw(name)
            print(f"{name} {drawing.width}x{drawing.height} {picture.line.place}")


def _templates(*_):
    for template in TEMPLATES.values():
        print(f"{template.usage()}\n    {inspect.getdoc(template.function)}")


def _add_sheet_options(command):
    command.add_argument("-o", "--output", type=Path, default=_PROJECT / "build/sheet.png")
    command.add_argument("--scale", type=float, default=1.0)
    command.add_argument("--ground", default="panel", help="the colour behind the pictures")
    command.add_argument("--bare", action="store_true", help="leave out the names")


def _parser():
    parser = argparse.ArgumentParser(prog="scripts/art", description="Builds and shows the game's resources.")
    parser.add_argument("--resources", type=lambda text: Path(text).resolve(), default=_PROJECT / "resources")
    parser.add_argument("--cache", type=Path, default=_PROJECT / "build/pack-cache",
                        help="where rendered files are kept, unless $GAVO_PACK_CACHE names a folder")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def add(name, run, summary):
        command = commands.add_parser(name, help=summary, description=summary)
        command.set_defaults(run=run)
        return command

    command = add("build", _build, "write the pack")
    command.add_argument("output", type=Path)
    command.add_argument("--stamp", type=Path, help="a file that remembers the sources, to skip a needless build")
    command = add("sheet", _sheet, "draw a contact sheet")
    command.add_argument("patterns", nargs="+", help="part of a name (with * and ?), a manifest's name, or 'icons'")
    _add_sheet_options(command)
    command = add("frames", _frames, "draw moments of skeletal animations")
    command.add_argument("names", nargs="+", help="part of an animation's name")
    command.add_argument("--count", type=int, default=8, help="moments for each movement")
    _add_sheet_options(command)
    add("list", _list, "print pictures with their sizes and places").add_argument("parts", nargs="*")
    add("templates", _templates, "print every template with its options")
    return parser


def main():
    arguments = _parser().parse_args()
    try:
        arguments.run(arguments, Cache(os.environ.get("GAVO_PACK_CACHE") or arguments.cache))
    except (SourceError, OSError, ValueError) as fault:
        sys.exit(str(fault))


if __name__ == "__main__":
    main()
