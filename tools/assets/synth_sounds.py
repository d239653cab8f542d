#!/usr/bin/env python3
"""Synthesises the game's sound clips as small mono WAV files.

Usage: synth_sounds.py <out-folder> [--manifest FILE]

Every clip is a few short voices (sine, square-ish or noise) with an
attack/decay envelope, so the set sounds like one game and stays tiny.
With --manifest the list of clip names is written as a JSON array too.
"""
import json
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def env(t, length, attack=0.005, release=0.08):
    """Linear attack, exponential-ish release to silence at `length`."""
    if t < attack:
        return t / attack
    left = length - t
    if left < release:
        return max(0.0, left / release)
    return 1.0


def tone(freq, t, shape="sine"):
    phase = (freq * t) % 1.0
    if shape == "sine":
        return math.sin(2 * math.pi * phase)
    if shape == "tri":
        return 4 * abs(phase - 0.5) - 1
    if shape == "square":
        # Soft square: a few odd harmonics, gentler on small speakers.
        return sum(math.sin(2 * math.pi * freq * k * t) / k for k in (1, 3, 5)) * 0.8
    raise ValueError(shape)


def render(voices, length):
    """voices: (start, duration, f0, f1, shape, gain); frequency glides f0 -> f1."""
    rng = random.Random(7)
    n = int(length * RATE)
    out = [0.0] * n
    for start, dur, f0, f1, shape, gain in voices:
        i0 = int(start * RATE)
        lp = 0.0
        for i in range(int(dur * RATE)):
            if i0 + i >= n:
                break
            t = i / RATE
            k = t / dur
            f = f0 + (f1 - f0) * k
            if shape == "noise":
                # Low-passed, so a blow thuds instead of hissing.
                lp += 0.25 * (rng.uniform(-1, 1) - lp)
                s = lp * 2.0
            else:
                s = tone(f, t, shape)
            out[i0 + i] += s * gain * env(t, dur, release=min(0.12, dur * 0.7))
    return out


def loudest(samples, window=0.05):
    """RMS of the loudest 50 ms: how loud a short clip sounds."""
    w = max(1, int(window * RATE))
    best = 0.0
    for i in range(0, max(1, len(samples) - w + 1), max(1, w // 4)):
        part = samples[i:i + w]
        best = max(best, sum(x * x for x in part) / len(part))
    return math.sqrt(best)


def level(samples, target_db):
    """Every clip at the same loudness (less for the frequent ones), peaks
    kept under -3 dBFS so nothing clips or cracks."""
    loud = max(1e-9, loudest(samples))
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(10 ** (target_db / 20) / loud, 0.7 / peak)
    return [s * scale for s in samples]


def notes(seq, step, shape="tri", gain=0.5, hold=1.6):
    return [(i * step, step * hold, f, f, shape, gain) for i, f in enumerate(seq)]


C5, E5, G5, C6, E6, G6 = 523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0

CLIPS = {
    # A short, soft wooden tick.
    "Clicked": ([(0, 0.05, 1800, 1200, "sine", 0.6), (0, 0.02, 0, 0, "noise", 0.15)], 0.07),
    # Two different blows so repeated hits do not drone.
    "hit_1": ([(0, 0.09, 220, 90, "square", 0.5), (0, 0.05, 0, 0, "noise", 0.5)], 0.12),
    "hit_2": ([(0, 0.10, 180, 70, "square", 0.5), (0.005, 0.06, 0, 0, "noise", 0.45)], 0.13),
    # The critical: a bright crack over the blow.
    "hit_4": ([(0, 0.14, 900, 300, "square", 0.35), (0, 0.08, 0, 0, "noise", 0.6),
               (0.02, 0.16, 120, 60, "sine", 0.6)], 0.2),
    "Lev_up": (notes([C5, E5, G5, C6, E6, G6], 0.07, gain=0.45, hold=2.2), 0.6),
    "Shop": (notes([G5, C6], 0.08, "sine", 0.5, 2.5) + [(0.0, 0.3, 2637, 2637, "sine", 0.12)], 0.36),
    "recover": ([(0, 0.45, 330, 660, "sine", 0.45), (0.05, 0.4, 495, 990, "sine", 0.25)], 0.5),
    "Box": ([(0, 0.06, 0, 0, "noise", 0.4), (0.05, 0.12, 150, 110, "square", 0.4)]
            + notes([E6, G6, C6 * 2], 0.06, "sine", 0.3, 2.0), 0.42),
    "Quest": (notes([C5, G5, C6], 0.09, "tri", 0.5, 2.0), 0.4),
    "error": ([(0, 0.12, 200, 180, "square", 0.4), (0.14, 0.16, 160, 140, "square", 0.4)], 0.32),
    "Gem": (notes([E6, G6, C6 * 2, E6 * 2], 0.05, "sine", 0.35, 3.0), 0.45),
}


# Loudness of each clip (dBFS over its loudest 50 ms). Taps and blows come
# many times a minute, so they sit under the rarer rewards.
LEVELS = {"Clicked": -17.0, "hit_1": -15.0, "hit_2": -15.0, "hit_4": -13.0, "error": -15.0}
DEFAULT_LEVEL = -13.0


def write_wav(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def parse_args(argv):
    import argparse
    p = argparse.ArgumentParser(
        prog="synth_sounds.py",
        description="Synthesises the game's sound clips as small mono files into OUT.",
        epilog="example: python3 tools/assets/synth_sounds.py build/web/site/res/Sound "
               "--manifest resources/Manifest/sounds.json")
    p.add_argument("out", metavar="OUT", help="folder to write the clips into")
    p.add_argument("--manifest", metavar="FILE", help="also write the list of clip names there, as a JSON array")
    args = p.parse_args(argv)
    # "--manifest" given as OUT is a mistyped command, never a folder to create.
    for name, value in (("OUT", args.out), ("--manifest", args.manifest)):
        if value is not None and (value == "" or value.startswith("-")):
            p.error("%s: %r looks like an option, not a path" % (name, value))
    return args


def main(argv):
    args = parse_args(argv[1:])
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    manifest = Path(args.manifest) if args.manifest else None
    total = 0
    for name, (voices, length) in sorted(CLIPS.items()):
        path = out / (name + ".wav")
        write_wav(path, level(render(voices, length), LEVELS.get(name, DEFAULT_LEVEL)))
        total += path.stat().st_size
    if manifest:
        manifest.parent.mkdir(parents=True, exist_ok=True)
        manifest.write_text(json.dumps(sorted(CLIPS)) + "\n")
    print("sounds: %d clips, %d KiB" % (len(CLIPS), total // 1024))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
