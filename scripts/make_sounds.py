#!/usr/bin/env python3
"""Synthesises Tockle's four built-in reminder sounds into resources/sounds.

Each sound is one bar of a pattern that loops: every note fades in and out and
the bar ends in silence, so the loop joins without a click. Only the standard
library and exact integer rounding are used, so the files come out byte for byte
the same on every run.
"""
import math
import pathlib
import struct

RATE = 16000  # mono, 16-bit: clear enough for chimes, small enough for the exe
PEAK = 0.70  # of full scale, well below clipping
ATTACK = 0.006  # seconds, long enough to avoid a click at each note's start

C5, D5, E5, G5, A5 = 523.25, 587.33, 659.26, 783.99, 880.00
C6, E6, G6, C7 = 1046.50, 1318.51, 1567.98, 2093.00


def tone(freq, length, decay, partials):
    """One note: sine partials (ratio, level) under a soft attack and an
    exponential decay that reaches silence at the note's end."""
    count = int(length * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / ATTACK) * math.exp(-t / decay)
        tail = min(1.0, (count - i) / (RATE * 0.01))  # last 10 ms fade to zero
        value = sum(level * math.sin(2 * math.pi * freq * ratio * t) for ratio, level in partials)
        out.append(value * envelope * tail)
    return out


def bar(length, notes):
    """Notes (start second, samples) mixed into a bar of the given length."""
    mix = [0.0] * int(length * RATE)
    for start, samples in notes:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            if offset + i < len(mix):
                mix[offset + i] += value
    return mix


def write_wave(path, samples):
    top = max(abs(v) for v in samples) or 1.0
    scale = PEAK * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    header += b"data" + struct.pack("<I", len(frames))
    path.write_bytes(header + frames)


BEEP = [(1, 1.0), (2, 0.25), (3, 0.1)]
MARIMBA = [(1, 1.0), (4, 0.2)]
BELL = [(1, 1.0), (2.76, 0.35), (5.4, 0.15)]
CHIME = [(1, 1.0), (2, 0.4), (3, 0.15)]


def alarm():
    """Two quick pairs of bright beeps, then a breath: the classic alarm rhythm."""
    beep = tone(C7 / 2, 0.09, 0.2, BEEP)
    starts = [0.0, 0.14, 0.42, 0.56]
    return bar(1.2, [(s, beep) for s in starts])


def countdown():
    """Three rising marimba notes, the last held: time is up."""
    notes = [(0.0, tone(C6, 0.25, 0.08, MARIMBA)), (0.16, tone(E6, 0.25, 0.08, MARIMBA)),
             (0.32, tone(G6, 0.6, 0.18, MARIMBA))]
    return bar(1.3, notes)


def birthday():
    """A cheerful bell arpeggio up and back, C E G C' G E."""
    pitches = [C6, E6, G6, C7, G6, E6]
    notes = [(i * 0.18, tone(p, 0.7, 0.22, BELL)) for i, p in enumerate(pitches)]
    return bar(2.0, notes)


def schedule():
    """A soft two-note chime, high then low: something is on the calendar."""
    notes = [(0.0, tone(E5, 0.7, 0.3, CHIME)), (0.45, tone(C5, 1.0, 0.4, CHIME))]
    return bar(1.7, notes)


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "resources" / "sounds"
    folder.mkdir(exist_ok=True)
    for name, make in (("alarm", alarm), ("countdown", countdown), ("birthday", birthday),
                       ("schedule", schedule)):
        write_wave(folder / f"{name}.wav", make())


if __name__ == "__main__":
    main()
