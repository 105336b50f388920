"""Instruments for the music: each renders one note (MIDI pitch, held seconds) to a mono clip with its tail.

Renders are cached: the same note recurs throughout a loop, and callers never modify a clip.
"""

import functools

import numpy as np

from synth import Decay, Envelope, ExpGlide, Filter, MidiHz, Noise, Nyquist, Partials, Phase, Sine, Times


def Held(seconds, release, attack, decay, sustain):
    """Note envelope: attack and decay to sustain while held, then a release tail after the held time."""
    total = seconds + release
    t = Times(total)
    env = Envelope(total, attack, decay, sustain)
    tail = np.clip(1.0 - (t - seconds) / release, 0.0, 1.0)
    return env * tail, total


def FilteredSaw(freq, total, cutoff, odd=False):
    """Band-limited saw (or square with odd=True) built from harmonics, each scaled by a low-pass response.

    cutoff is a scalar or one value per sample, so a note can open and close like an analogue filter.
    """
    t = Times(total)
    phase = Phase(np.full(len(t), freq))
    out = np.zeros(len(t))
    highest = min(Nyquist, 4.0 * np.max(cutoff))  # above four times the cutoff a harmonic is inaudible
    for k in range(1, int(highest / freq) + 1):
        if odd and k % 2 == 0:
            continue
        out += np.sin(k * phase) / k / np.sqrt(1.0 + (k * freq / cutoff) ** 4)
    return out


@functools.cache
def EPiano(note, seconds):
    """Soft electric piano: a bell-like FM tone, bright at the strike and mellowing as it rings."""
    env, total = Held(seconds, 0.35, 0.003, 1.2, 0.25)
    t = Times(total)
    freq = MidiHz(note)
    index = 1.1 * np.exp(-t / 0.35) + 0.15
    tone = np.sin(2 * np.pi * freq * t + index * np.sin(2 * np.pi * freq * t))
    tine = Partials(freq, total, [(7.0, 0.12, 0.03)])
    return (tone + tine) * env


@functools.cache
def Marimba(note, seconds):
    """Wooden mallet: a round fundamental with the short, high overtones of a struck bar."""
    total = max(seconds, 0.5) + 0.2
    tone = Partials(MidiHz(note), total, [(1.0, 1.0, 0.35), (3.93, 0.3, 0.06), (9.2, 0.08, 0.015)])
    return tone * Decay(total, 0.5, attack=0.001)


@functools.cache
def Flute(note, seconds):
    """Breathy flute: a near-sine voice with a late vibrato and a little breath at the attack."""
    env, total = Held(seconds, 0.15, 0.04, 0.6, 0.75)
    t = Times(total)
    vibrato = 1.0 + 0.004 * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.15) / 0.3, 0.0, 1.0)
    phase = Phase(MidiHz(note) * vibrato)
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    breath = Filter(Noise(total, seed=note), "bandpass", (1500, 6000)) * Envelope(total, 0.01, 0.08) * 0.12
    return tone * env + breath


@functools.cache
def RoundBass(note, seconds):
    """Warm, round bass: fundamental with a little second and third harmonic."""
    env, total = Held(seconds, 0.08, 0.005, 0.3, 0.6)
    return Partials(MidiHz(note), total, [(1.0, 1.0, None), (2.0, 0.3, None), (3.0, 0.1, 0.2)]) * env


@functools.cache
def PluckBass(note, seconds):
    """Driving synth bass: a saw whose filter snaps open at each note, over a solid sub sine."""
    env, total = Held(seconds, 0.05, 0.002, 0.25, 0.7)
    freq = MidiHz(note)
    cutoff = freq * (1.5 + 9.0 * np.exp(-Times(total) / 0.07))
    return (0.8 * FilteredSaw(freq, total, cutoff) + 0.5 * Sine(freq, total)) * env


@functools.cache
def Pad(note, seconds):
    """Wide saw pad: two detuned, dark saws that swell in and fade slowly."""
    env, total = Held(seconds, 0.4, 0.25, 1.0, 1.0)
    freq = MidiHz(note)
    voices = FilteredSaw(freq * 1.004, total, 1400.0) + FilteredSaw(freq * 0.996, total, 1400.0)
    return voices * env * 0.5


@functools.cache
def SquareLead(note, seconds):
    """Bright square lead with a delayed vibrato and a filter that settles after the attack."""
    env, total = Held(seconds, 0.08, 0.004, 0.4, 0.7)
    freq = MidiHz(note)
    cutoff = freq * (3.0 + 5.0 * np.exp(-Times(total) / 0.12))
    return FilteredSaw(freq, total, cutoff, odd=True) * env


@functools.cache
def ArpPluck(note, seconds):
    """Short glassy pluck for sixteenth-note arpeggios."""
    total = 0.22
    freq = MidiHz(note)
    cutoff = freq * (1.2 + 6.0 * np.exp(-Times(total) / 0.04))
    return FilteredSaw(freq, total, cutoff, odd=True) * Decay(total, 0.09, attack=0.001)


# Drums are the same every hit.

@functools.cache
def Kick(soft=False):
    seconds = 0.45
    body = Sine(ExpGlide(150 if soft else 170, 45, seconds)) * Decay(seconds, 0.22 if soft else 0.3, 0.001)
    click = Filter(Noise(seconds, seed=1), "bandpass", (1000, 5000)) * Decay(seconds, 0.004, 0.0005)
    return body + click * (0.15 if soft else 0.4)


@functools.cache
def Snare():
    seconds = 0.3
    tone = Partials(185, seconds, [(1.0, 0.6, 0.05), (1.8, 0.3, 0.03)])
    rattle = Filter(Noise(seconds, seed=2), "bandpass", (1500, 9000)) * Decay(seconds, 0.09, 0.001)
    return (tone * Decay(seconds, 0.2, 0.001) + rattle) * 0.9


@functools.cache
def Clap():
    seconds = 0.3
    noise = Filter(Noise(seconds, seed=3), "bandpass", (900, 5000))
    t = Times(seconds)
    bursts = sum(np.exp(-np.maximum(t - d, 0) / 0.006) * (t >= d) for d in (0.0, 0.011, 0.022))
    return noise * (bursts * 0.6 + np.exp(-np.maximum(t - 0.03, 0) / 0.07) * (t >= 0.03)) * Decay(seconds, 1.0)


@functools.cache
def Hat(opened=False):
    seconds = 0.35 if opened else 0.06
    metal = sum(np.sign(Sine(f, seconds)) for f in (205, 304, 369, 522, 540, 800))
    sizzle = Filter(metal * 0.1 + Noise(seconds, seed=4), "highpass", 7000)
    return sizzle * Decay(seconds, 0.12 if opened else 0.018, 0.0005) * 0.6


@functools.cache
def Shaker():
    seconds = 0.09
    return Filter(Noise(seconds, seed=5), "bandpass", (4000, 11000)) * Envelope(seconds, 0.012, 0.03, release=0.02)


@functools.cache
def Crash():
    seconds = 1.8
    metal = sum(np.sign(Sine(f, seconds)) for f in (245, 367, 433, 588, 719, 943))
    wash = Filter(metal * 0.15 + Noise(seconds, seed=6), "highpass", 4000)
    return wash * Decay(seconds, 0.6, 0.001) * 0.5
