"""Renders every clip of the game's sound folder to 16-bit WAV files, effects normalised to one loudness."""

import argparse
import pathlib

import numpy as np
from scipy.io import wavfile

from effects import Effects
from loudness import Normalise
from music import Songs
from synth import Filter, SampleRate, Samples

EffectLoudness = -17.0  # dB, gated and weighted (loudness.Loudness)
MusicLoudness = -21.0   # music sits under the effects it accompanies

# Rapid repeaters sit a little under the common level so a long battle of them stays easy on the ear;
# the small feedback sounds (hits, pops, gate blips, coin runs) sit well under it, felt more than heard,
# which also leaves the mix room when many play at once.
EffectTrim = {"WaterShoot": -5.0, "Dragonfruit Machine Gun": -3.0, "Hit_tick": -11.0, "Die_pop": -5.0,
              "Gate_pass": -10.0, "Coin_land": -7.0, "Card_deal": -6.0}


def Clean(x):
    """Removes DC and sub-audio rumble, and fades the last 5 ms so no effect ends on a step."""
    x = Filter(x, "highpass", 25)
    fade = Samples(0.005)
    x[-fade:] *= np.linspace(1.0, 0.0, fade)
    return x


def Write(path, x):
    pcm = np.round(np.clip(x, -1.0, 1.0) * 32767).astype(np.int16)
    wavfile.write(path, SampleRate, pcm.T if pcm.ndim == 2 else pcm)


def Main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--only", nargs="*", help="clip names to render (default: all)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)

    wanted = set(args.only) if args.only else None
    for name, make in Effects.items():
        if wanted is None or name in wanted:
            Write(args.out / f"{name}.wav", Normalise(Clean(make()), EffectLoudness + EffectTrim.get(name, 0.0)))
    for name, make in Songs.items():
        if wanted is None or name in wanted:
            Write(args.out / f"{name}.wav", Normalise(make(), MusicLoudness, loop=True))


if __name__ == "__main__":
    Main()
