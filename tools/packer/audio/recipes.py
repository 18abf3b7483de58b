"""Reads *.sound recipes and has sox encode them."""

import functools
from pathlib import Path

from .. import source
from ..cache import Job, run_tool
from . import synth

_LOUDNESS = -18  # decibels below full scale that every sound has, before its own level=


def _notes(instrument, pitches, *, at=0.0, length=0.3, step=0.1, gain=1.0, to=""):
    """Pitches one `step` apart; + joins a chord, - is a rest, and `to` is a pitch that each glides to."""
    if instrument not in synth.INSTRUMENTS:
        raise ValueError(f"unknown voice '{instrument}' (known: noise {' '.join(synth.INSTRUMENTS)})")
    for index, chord in enumerate(pitches.split()):
        for pitch in chord.split("+") if chord != "-" else ():
            voice = ("tone", instrument, synth.hertz(pitch), synth.hertz(to or pitch), float(length))
            yield float(at) + index * float(step), float(gain), voice


def _noise(pitch, *, at=0.0, length=0.3, gain=1.0, to="", attack=0.002):
    voice = ("noise", synth.hertz(pitch), synth.hertz(to or pitch), float(length), float(attack))
    yield float(at), float(gain), voice


def _events(line, variables):
    words, options = line.split(variables)
    try:
        return list(_noise(*words[1:], **options) if words[:1] == ["noise"] else _notes(*words, **options))
    except (ValueError, TypeError) as fault:
        raise line.error(fault) from None


def _encode(place, seconds, events, level, reverb):
    voices = {"tone": synth.tone, "noise": synth.noise}
    track = synth.mix(seconds, ((start, gain, voices[kind](*shape)) for start, gain, (kind, *shape) in events))
    raw = ["-t", "raw", "-r", str(synth.RATE), "-e", "signed", "-b", "16", "-c", "1", "-L", "-"]
    effects = ["reverb", f"{reverb:g}"] if reverb else []
    effects += ["fade", "t", "0", f"{seconds:g}", f"{min(0.25, seconds / 5):g}"]
    command = ["sox", "-R", "-D", *raw, "-t", "mp3", "-C", "64", "-", *effects]
    return run_tool(place, command, synth.levelled(track, _LOUDNESS + level))


def files(folder):
    """(name in the pack, place, Job) of every sound."""
    code = Path(synth.__file__).read_text(encoding="utf-8") + Path(__file__).read_text(encoding="utf-8")
    for line, variables in source.unrolled(source.read_all(folder, ".sound"), {}):
        words, options = line.split(variables)
        events = [event for child in source.unrolled(line.children, variables) for event in _events(*child)]
        try:
            name, seconds = words
            recipe = (float(seconds), events, float(options.pop("level", 0)), float(options.pop("reverb", 0)))
            if options or not events:
                raise ValueError
        except ValueError:
            raise line.error("expected 'NAME.mp3 SECONDS [level=DB] [reverb=PERCENT]', with voices below") from None
        yield name, line.place, Job(line.place, code + repr(recipe), functools.partial(_encode, line.place, *recipe))
