"""Voices and mixing. A sound is a list of samples from -1 to 1."""

import functools
import math
import operator
import random
import re
import struct

RATE = 32000
_NOTE = re.compile(r"([A-G])([#b]?)(\d)")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_RELEASE = 0.03

# instrument -> (attack in seconds, partials as (multiple of the pitch, strength, how fast it dies over the note))
INSTRUMENTS = {
    "sine": (0.004, ((1, 1, 4),)),
    "bell": (0.002, ((1, 1, 4.5), (2, 0.35, 6), (3.01, 0.18, 9), (4.2, 0.1, 14))),
    "vibes": (0.004, ((1, 1, 3.5), (4, 0.2, 12), (10, 0.02, 30))),
    "wood": (0.001, ((1, 1, 6), (2.76, 0.4, 12), (5.4, 0.15, 20))),
    "metal": (0.001, ((1, 1, 5), (1.51, 0.7, 6), (2.32, 0.5, 8), (3.17, 0.3, 10))),
    "piano": (0.006, ((1, 1, 2.6), (2, 0.32, 4), (3, 0.1, 6), (4, 0.05, 9))),
    "bass": (0.01, ((1, 1, 2.2), (2, 0.5, 4), (3, 0.18, 7))),
    "brass": (0.03, ((1, 1, 1.2), (2, 0.6, 1.5), (3, 0.42, 2), (4, 0.25, 2.6), (5, 0.14, 3.2), (6, 0.07, 4))),
    "pad": (0.3, ((1, 1, 1.8), (1.005, 0.7, 1.8), (2, 0.25, 2.4), (2.99, 0.08, 3))),
}


def hertz(pitch):
    """The frequency of a note such as C5 or Bb3, or of a plain number."""
    note = _NOTE.fullmatch(pitch)
    if not note:
        return float(pitch)
    semitone = _SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def _softened(samples, attack):
    """The samples faded in and out, so that they start and stop without a click."""
    rise, fall = max(1, int(attack * RATE)), min(len(samples) // 2, int(_RELEASE * RATE))
    for index in range(min(rise, len(samples))):
        samples[index] *= index / rise
    for index in range(fall):
        samples[-1 - index] *= index / fall
    return samples


@functools.cache
def tone(instrument, start, end, seconds):
    """A note that glides from one frequency to another."""
    attack, partials = INSTRUMENTS[instrument]
    count = int(seconds * RATE)
    samples = [0.0] * count
    glide = (end / start) ** (1 / count)
    for multiple, strength, decay in partials:
        if max(start, end) * multiple < RATE / 2:
            phase, step, fade = 0.0, math.tau * start * multiple / RATE, math.exp(-decay / count)
            for index in range(count):
                samples[index] += strength * math.sin(phase)
                phase, step, strength = phase + step, step * glide, strength * fade
    return _softened(samples, attack)


@functools.cache
def noise(start, end, seconds, attack):
    """Noise through a band that sweeps from one frequency to another; it swells for `attack` and then dies."""
    count, rise = int(seconds * RATE), int(attack * RATE)
    generator, samples, low, band = random.Random(count), [], 0.0, 0.0
    for index in range(count):
        tuning = min(1.0, 2 * math.sin(math.pi * start * (end / start) ** (index / count) / RATE))
        low += tuning * band
        band += tuning * (generator.uniform(-1, 1) - low - band)
        samples.append(band / math.sqrt(tuning) * math.exp(-4.5 * max(0, index - rise) / max(1, count - rise)))
    return _softened(samples, attack)


def mix(seconds, events):
    """The sum of (start, gain, samples) events."""
    track = [0.0] * int(seconds * RATE)
    for start, gain, samples in events:
        first = int(start * RATE)
        span = slice(first, min(len(track), first + len(samples)))
        track[span] = map(operator.add, track[span], (gain * sample for sample in samples))
    return track


def levelled(samples, decibels):
    """16-bit audio whose loudest tenth of a second has the given level, short of clipping."""
    window = RATE // 10
    loudest = max(math.hypot(*samples[at:at + window]) for at in range(0, len(samples), window // 2))
    gain = min(10 ** (decibels / 20) * math.sqrt(window) / loudest, 0.75 / max(map(abs, samples)))
    return struct.pack(f"<{len(samples)}h", *(round(sample * gain * 32767) for sample in samples))
