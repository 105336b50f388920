"""Loudness measure and normalisation, so every effect sits at one level and nothing clips."""

import numpy as np
from scipy import ndimage, signal

from synth import SampleRate

Ceiling = 10 ** (-1.5 / 20)  # peak limit, -1.5 dBFS: room for the lossy encoder's overshoot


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


def Limit(x, loop=False, ceiling=Ceiling):
    """Keeps peaks under the ceiling by a smooth dip in gain around each one (no waveshaping, so no grit).

    The gain is the lowest needed within 10 ms either side, averaged over 10 ms: it bends down before a peak
    and never lets a sample through above the ceiling. A loop's gain wraps around, keeping its seam.
    """
    mode = "wrap" if loop else "nearest"
    radius = SampleRate // 100
    needed = np.minimum(1.0, ceiling / np.maximum(np.abs(x), 1e-9))
    if needed.ndim == 2:
        needed = needed.min(axis=0)  # one gain for both channels keeps the stereo image still
    held = ndimage.minimum_filter1d(needed, 2 * radius + 1, mode=mode)
    return x * ndimage.uniform_filter1d(held, radius + 1, mode=mode)


def Normalise(x, target, loop=False):
    """Scales to the target loudness (dB), limiting peaks; repeated because limiting lowers loudness a little."""
    for _ in range(4):
        x = Limit(x * 10 ** ((target - Loudness(x)) / 20), loop)
    return x
