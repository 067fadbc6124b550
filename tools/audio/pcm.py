"""Sample handling shared by `bake` and `measure`. Samples are floats, full scale is 1."""

import math
import subprocess
import sys
from array import array
from itertools import accumulate
from pathlib import Path

RATE = 44100
AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
LOUDNESS_WINDOW = 0.05


def run(*command, stdin=None):
    """Runs a program and gives its output; ends the script when it fails."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is not installed; see content/audio/README.md")
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))}\n{done.stderr.decode(errors='replace')}")
    return done.stdout


def raw(channels):
    """The sox options that describe our samples on a pipe."""
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def read(path, channels):
    return array("f", run("sox", "-R", path, *raw(channels)))


def through_sox(samples, channels, *effects):
    """Applies sox effects. Sox clips at full scale, so the samples must leave it room."""
    data = array("f", samples).tobytes()
    return array("f", run("sox", "-R", *raw(channels), *raw(channels), *effects, stdin=data))


def frames(seconds):
    return round(seconds * RATE)


def from_db(level):
    return 10 ** (level / 20)


def to_db(amplitude):
    return 20 * math.log10(max(amplitude, 1e-6))


def peak(samples):
    return max(map(abs, samples), default=0.0)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / max(len(samples), 1))


def loudness(samples):
    """The RMS of the loudest moment of a mono sound, less the bass a phone cannot play."""
    heard = through_sox(samples, 1, "highpass", 200, "pad", 0, LOUDNESS_WINDOW)
    energy = [0.0, *accumulate(s * s for s in heard)]
    window = frames(LOUDNESS_WINDOW)
    return math.sqrt(max(b - a for a, b in zip(energy, energy[window:])) / window)


def scaled(samples, gain):
    return [s * gain for s in samples]


def mix_into(mix, samples, start=0):
    """Adds samples to the list `mix` from index `start`, growing it as needed."""
    mix.extend([0.0] * (start + len(samples) - len(mix)))
    for index, sample in enumerate(samples, start):
        mix[index] += sample
