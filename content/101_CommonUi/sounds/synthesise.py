#!/usr/bin/env python3
"""Makes the sounds of a level, beside this file. Needs oggenc."""

import array
import functools
import math
import pathlib
import random
import subprocess
import sys

RATE = 32000
TAU = 2 * math.pi

# "The Apprentice's Waltz": a music box over a low pad. A bar is its chord and its tune; a note lasts one beat unless
# it says otherwise, and "-" is a rest.
BEAT = 60 / 72
WALTZ = """
    Dm  A5 D6 E6        | Am  F6:1.5 E6:.5 C6 | Bb  D6:2 F5       | F   A5:3
    Gm  G5 Bb5 D6       | Dm  F6:1.5 E6:.5 D6 | Gm  E6 Bb5 G5     | A   A5:2 -
    Dm  A5 D6 E6        | F   F6:1.5 G6:.5 A6 | Bb  Bb6:2 F6      | Gm  G6:1.5 F6:.5 E6
    Dm  F6 D6 A5        | A   E6:1.5 C#6:.5 A5 | Dm D6:3          | Dm  -:2 A5:.5 Bb5:.5
    F   C6 F6 A6        | C   G6:1.5 E6:.5 C6 | Dm  D6:.5 E6:.5 F6 A6 | Am E6:3
    Bb  D6 F6 Bb6       | F   A6:1.5 F6:.5 C6 | Gm  Bb5:.5 D6:.5 G6 F6 | A E6:2 C#6
    Dm  D6:2 A5         | Am  C6:2 E5         | Bb  F5 Bb5 D6     | F   C6:1.5 Bb5:.5 A5
    Gm  Bb5:2 G5        | Dm  A5 F5 D5        | Bb  F5:2 G5       | A   E5:2 -
"""
CHORDS = {
    "Dm": "D3 A3 F4 A4", "Am": "A2 A3 E4 C5", "Bb": "Bb2 F3 D4 Bb4", "F": "F2 A3 F4 C5",
    "Gm": "G2 G3 D4 Bb4", "A": "A2 A3 E4 C#5", "C": "C3 G3 E4 G4",
}


def pitch(note):
    semitone = "C.D.EF.G.A.B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def struck(partials, seconds):
    """Something that rings: each partial is a frequency, a level and the seconds in which it falls to a third."""
    count = int(seconds * RATE)
    wave = [0.0] * count
    for frequency, level, decay in partials:
        if frequency < RATE * 0.45:
            wave = [sample + level * math.sin(TAU * frequency * i / RATE) * math.exp(-i / (decay * RATE))
                    for i, sample in enumerate(wave)]
    return [sample * min(1, i / 40, (count - i) / (0.1 * count)) for i, sample in enumerate(wave)]


@functools.cache
def tine(note):
    """A tooth of the music box's comb. Two near pitches make it shimmer; the high partial is the pin's pluck."""
    f = pitch(note)
    ring = 1.1 * (880 / f) ** 0.4
    return struck([(f, 1, ring), (f * 1.002, 0.3, ring), (f * 2, 0.14, ring / 3), (f * 6.27, 0.1, 0.05)], 4)


@functools.cache
def pad(note):
    """One bar of a bowed tone, swelling in and reaching into the next."""
    f = pitch(note)
    count = int(5 * BEAT * RATE)
    voices = [(f, 1), (f * 1.003, 0.35), (f * 2.001, 0.3), (f * 2.997, 0.1)]
    return [math.sin(math.pi * i / count) ** 2 * sum(level * math.sin(TAU * p * i / RATE) for p, level in voices)
            for i in range(count)]


class Tape:
    """A stereo ring: what runs over its end comes in at its start, so a loop has no seam."""

    def __init__(self, seconds):
        self.length = round(seconds * RATE)
        self.channels = [[0.0] * self.length for _ in range(2)]

    def add(self, wave, at, level, pan=0.0):
        start = round(at * RATE) % self.length
        room = self.length - start
        for channel, gain in zip(self.channels, (level * (1 - pan), level * (1 + pan))):
            for offset, part in ((start, wave[:room]), (0, wave[room:])):
                end = offset + len(part)
                channel[offset:end] = [old + gain * new for old, new in zip(channel[offset:end], part)]

    def reverberate(self, level, seconds):
        lead_in = int(2 * seconds * RATE)
        for channel, delays in zip(self.channels, ((1687, 2053, 2531, 3163), (1777, 2213, 2659, 2999))):
            dry = channel[-lead_in:] + channel
            for delay in delays:
                feedback = 0.001 ** (delay / (seconds * RATE))
                echo = [0.0] * len(dry)
                for i in range(delay + 1, len(dry)):
                    echo[i] = dry[i - delay] + feedback * (echo[i - delay] + echo[i - delay - 1]) / 2
                channel[:] = [old + level * new for old, new in zip(channel, echo[lead_in:])]

    def save(self, name, peak):
        """Writes an Ogg file beside the script that was run."""
        gain = 32767 * peak / max(max(map(abs, channel)) for channel in self.channels)
        samples = array.array("h", (round(gain * sample) for pair in zip(*self.channels) for sample in pair))
        path = pathlib.Path(sys.argv[0]).with_name(name + ".ogg")
        subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=3", "--serial=1", "-o", path, "-"],
                       input=samples.tobytes(), check=True)


def click(name):
    tape = Tape(0.12)
    tape.add(struck([(410, 1, 0.016), (930, 0.7, 0.01), (1730, 0.4, 0.006), (3100, 0.2, 0.003)], 0.11), 0, 1)
    tape.save(name, 0.5)


def chime():
    tape = Tape(1.4)
    for index, note in enumerate(["A5", "D6", "A6", "D7"]):
        f = pitch(note)
        bell = struck([(f, 1, 0.22), (f * 2, 0.25, 0.1), (f * 4.2, 0.1, 0.04)], 1.1)
        tape.add(bell, 0.06 * index, 0.7 + 0.1 * index, 0.15 * index - 0.22)
    tape.save("itemcollect_2", 0.62)


def music():
    bars = [bar.split() for line in WALTZ.strip().splitlines() for bar in line.split("|")]
    tape = Tape(len(bars) * 3 * BEAT)
    hand = random.Random(1)
    for number, (chord, *tune) in enumerate(bars):
        start = number * 3 * BEAT
        root, low, middle, high = CHORDS[chord].split()
        for note, level, pan in ((root, 0.2, 0), (low, 0.09, -0.4), (middle, 0.06, 0.4)):
            tape.add(pad(note), start - BEAT, level, pan)

        # The bright middle part ripples in half beats; the rest just keeps time.
        figure = [low, middle, high, middle, high, middle] if 16 <= number < 24 else [low, middle, high]
        for index, note in enumerate(figure):
            at = start + index * 3 * BEAT / len(figure) + hand.uniform(0, 0.015)
            tape.add(tine(note), at, hand.uniform(0.16, 0.22) * (1.4 if index == 0 else 1), -0.3)

        beat = 0
        for word in tune:
            note, _, beats = word.partition(":")
            if note != "-":
                level = hand.uniform(0.36, 0.44) * (1.2 if beat == 0 else 1)
                tape.add(tine(note), start + beat * BEAT + hand.uniform(0.01, 0.03), level, 0.2)
            beat += float(beats or 1)
        assert beat == 3, f"bar {number + 1} has {beat} beats"
    tape.reverberate(0.11, 2.6)
    tape.save("soundBg_2", 0.55)


if __name__ == "__main__":
    click("arrowsnd_2")
    chime()
    music()
