"""Loudness measure and normalisation, so every effect sits at one level and nothing clips."""

import numpy as np
from scipy import signal

from synth import SampleRate

Ceiling = 10 ** (-1.0 / 20)  # peak limit, -1 dBFS, room for the lossy encoder's overshoot


def Weighted(x):
    """Rough ear weighting: cut the rumble the ear barely hears, lift the presence band it hears best."""
    sos = signal.butter(2, 100, btype="highpass", fs=SampleRate, output="sos")
    y = signal.sosfilt(sos, x)
    presence = signal.butter(2, 2000, btype="highpass", fs=SampleRate, output="sos")
    return y + 0.6 * signal.sosfilt(presence, x)


def Loudness(x):
    """Gated loudness in dB: mean power of the 50 ms windows within 10 dB of the loud part of the clip.

    Gating keeps silent tails from pulling a short click's figure down, so clips of any length compare.
    """
    if x.ndim == 2:
        power = sum(Weighted(ch) ** 2 for ch in x)
    else:
        power = Weighted(x) ** 2
    window = SampleRate // 20
    hop = window // 2
    frames = [power[i:i + window].mean() for i in range(0, max(1, len(power) - window + 1), hop)]
    frames = np.array(frames)
    frames = frames[frames > 1e-8]
    if len(frames) == 0:
        return -120.0
    gate = frames.mean() / 10.0
    return 10.0 * np.log10(frames[frames >= gate].mean())


def SoftLimit(x, ceiling=Ceiling, knee=0.7):
    """Leaves the signal untouched below knee × ceiling and bends the rest smoothly under the ceiling."""
    threshold = knee * ceiling
    over = np.abs(x) > threshold
    room = ceiling - threshold
    bent = threshold + room * np.tanh((np.abs(x) - threshold) / room)
    return np.where(over, np.sign(x) * bent, x)


def Normalise(x, target):
    """Scales to the target loudness (dB), limiting peaks; repeated because limiting lowers loudness a little."""
    for _ in range(4):
        x = x * 10 ** ((target - Loudness(x)) / 20)
        x = SoftLimit(x)
    return x
