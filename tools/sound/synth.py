"""Signal building blocks for the game's sounds: oscillators, envelopes, noise and filters (mono float arrays)."""

import numpy as np
from scipy import signal

SampleRate = 44100
Nyquist = SampleRate / 2


def Samples(seconds):
    return max(1, int(round(seconds * SampleRate)))


def Times(seconds):
    return np.arange(Samples(seconds)) / SampleRate


def Silence(seconds):
    return np.zeros(Samples(seconds))


def Rng(seed):
    """Every random signal is seeded, so a rebuild reproduces the same files."""
    return np.random.default_rng(seed)


def Noise(seconds, seed):
    return Rng(seed).uniform(-1.0, 1.0, Samples(seconds))


def Glide(start, end, seconds):
    """A value moving in a straight line from start to end over the clip."""
    return np.linspace(start, end, Samples(seconds))


def ExpGlide(start, end, seconds):
    """A pitch-like value moving geometrically from start to end: even steps in octaves."""
    return start * (end / start) ** np.linspace(0.0, 1.0, Samples(seconds))


def Phase(freq):
    """Running phase in radians of a frequency curve (Hz per sample), so sweeps stay continuous."""
    return 2.0 * np.pi * np.cumsum(freq) / SampleRate


def Sine(freq, seconds=None, phase=0.0):
    freq = np.full(Samples(seconds), float(freq)) if np.isscalar(freq) else freq
    return np.sin(Phase(freq) + phase)


def Partials(freq, seconds, weights):
    """A sum of sine partials at ratios of freq: weights is a list of (ratio, amplitude, decay seconds or None)."""
    t = Times(seconds)
    out = np.zeros_like(t)
    for ratio, amplitude, decay in weights:
        if freq * ratio >= Nyquist:
            continue
        partial = amplitude * np.sin(2.0 * np.pi * freq * ratio * t)
        out += partial if decay is None else partial * np.exp(-t / decay)
    return out


def Envelope(seconds, attack, decay, sustain=0.0, release=0.0):
    """Attack (linear), exponential decay towards sustain, then a linear release over the last release seconds."""
    t = Times(seconds)
    env = sustain + (1.0 - sustain) * np.exp(-np.maximum(t - attack, 0.0) / max(decay, 1e-4))
    if attack > 0:
        env = np.where(t < attack, t / attack, env)
    if release > 0:
        env *= np.clip((seconds - t) / release, 0.0, 1.0)
    return env


def Decay(seconds, decay, attack=0.002):
    """A percussive envelope: short attack, exponential decay, faded to zero at the end."""
    return Envelope(seconds, attack, decay, release=min(0.02, seconds / 4))


def Filter(x, kind, cutoff, order=2):
    """Butterworth filter; kind is 'lowpass', 'highpass' or 'bandpass' (cutoff a (low, high) pair)."""
    sos = signal.butter(order, cutoff, btype=kind, fs=SampleRate, output="sos")
    return signal.sosfilt(sos, x)


def SweptLowpass(x, cutoff, block=128):
    """A low-pass whose cutoff follows a curve (one value per sample), run block by block with carried state."""
    out = np.empty_like(x)
    zi = np.zeros((1, 2))
    for start in range(0, len(x), block):
        fc = float(np.clip(cutoff[min(start, len(cutoff) - 1)], 20.0, Nyquist * 0.95))
        sos = signal.butter(2, fc, btype="lowpass", fs=SampleRate, output="sos")
        out[start:start + block], zi = signal.sosfilt(sos, x[start:start + block], zi=zi)
    return out


def Place(clips, seconds):
    """Mixes (start seconds, signal) pairs into one clip of the given length."""
    out = Silence(seconds)
    for start, clip in clips:
        begin = Samples(start) if start > 0 else 0
        end = min(len(out), begin + len(clip))
        out[begin:end] += clip[:end - begin]
    return out


def MidiHz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NoteIndex = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def NoteMidi(name):
    """'C4' is 60; sharps with '#', flats with 'b' ('Bb3', 'G#5')."""
    pitch = NoteIndex[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)
