#!/usr/bin/env python3
"""Makes the shell's click and applause, beside this file, with the instruments of the levels. Needs oggenc."""

import math
import pathlib
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "101_CommonUi" / "sounds"))
from synthesise import RATE, TAU, Tape, click


def handclap(chance, cavity):
    """A crack of noise, and the air between the palms ringing at the `cavity` frequency."""
    damping = math.exp(-math.pi * cavity / 2.2 / RATE)
    turn = 2 * damping * math.cos(TAU * cavity / RATE)
    decay = chance.uniform(0.004, 0.008) * RATE
    wave, last, before = [], 0.0, 0.0
    for i in range(int(0.06 * RATE)):
        crack = chance.uniform(-1, 1) * min(1, i / 8) * math.exp(-i / decay)
        ring = crack + turn * last - damping * damping * before
        wave.append((ring - before) * (1 - damping) + 0.12 * crack)
        last, before = ring, last
    return wave


def applause():
    """A small room of people, each with their own hands and pace, who join in quickly and leave off one by one."""
    chance = random.Random(7)
    tape = Tape(3.6)
    for _ in range(26):
        cavity, pace = chance.uniform(750, 2300), chance.uniform(0.19, 0.3)
        nearness, pan = chance.uniform(0.5, 1) ** 2, chance.uniform(-0.7, 0.7)
        at, end = chance.uniform(0.01, 0.35), chance.triangular(1.5, 2.9, 2)
        while at < end:
            tiring = min(1, 0.35 + (end - at))
            clap = handclap(chance, cavity * chance.uniform(0.92, 1.08))
            tape.add(clap, at, nearness * tiring * chance.uniform(0.7, 1), pan)
            at += pace * chance.uniform(0.92, 1.1)
    tape.reverberate(0.14, 0.6)
    tape.save("clap", 0.7)


if __name__ == "__main__":
    click("arrowsnd")
    applause()
