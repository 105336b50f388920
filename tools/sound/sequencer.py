"""Arranges notes into a seamless stereo music loop: beat timing, buses, panning, chords and a wrapped reverb.

Everything that rings past the loop's end (note tails, reverb) is folded back onto its start, so the last
sample leads into the first exactly as inside the loop and the music repeats without a seam.
"""

import numpy as np
from scipy import signal

from synth import NoteMidi, Rng, SampleRate, Samples

ChordIntervals = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
                  "sus4": [0, 5, 7], "add9": [0, 4, 7, 14]}


def ParseChord(name):
    """'C', 'Dm', 'Gm7', 'C/E', 'Bbmaj7' into (root pitch class, intervals, bass pitch class)."""
    name, _, bass = name.partition("/")
    split = 2 if len(name) > 1 and name[1] in "#b" else 1
    root = NoteMidi(name[:split] + "0") % 12
    return root, ChordIntervals[name[split:]], NoteMidi((bass or name[:split]) + "0") % 12


def Voicing(name, low):
    """The chord's notes placed within one octave upwards of `low` (a MIDI note): close, smooth-moving voicings."""
    root, intervals, _ = ParseChord(name)
    return sorted(low + (root + i - low) % 12 for i in intervals)


def BassNote(name, low=36):
    """The chord's bass note (slash bass or root) in the octave from `low` upwards."""
    bass = ParseChord(name)[2]
    return low + (bass - low) % 12


def ChordTone(name, index, low):
    """The chord's index-th tone (0 root, 1 third, 2 fifth, ...) at the first pitch from `low` upwards."""
    root, intervals, _ = ParseChord(name)
    return low + (root + intervals[index] - low) % 12


def ParseLine(text, beatsPerBar=4):
    """A melody written as 'A4:1 C5:.5 r:.5 | ...' (note:beats, r for a rest, | between bars, checked).

    Returns (start beat, length beats, MIDI note) triples.
    """
    notes, beat, barStart = [], 0.0, 0.0
    for token in text.split():
        if token == "|":
            assert abs(beat - barStart - beatsPerBar) < 1e-6, f"bar ending at beat {beat} is not {beatsPerBar} beats"
            barStart = beat
            continue
        name, length = token.split(":")
        if name != "r":
            notes.append((beat, float(length), NoteMidi(name)))
        beat += float(length)
    return notes


def Pan(clip, pan):
    """Constant-power pan, -1 left to +1 right, of a mono clip into a (2, n) stereo array."""
    angle = (pan + 1.0) * np.pi / 4.0
    return np.stack([clip * np.cos(angle), clip * np.sin(angle)])


def Reverb(seconds, decay, seed, damping=3500.0):
    """A stereo room tail: decorrelated noise per channel with exponential decay, darkening as it fades."""
    n = Samples(seconds)
    t = np.arange(n) / SampleRate
    rng = Rng(seed)
    channels = []
    for _ in range(2):
        noise = rng.standard_normal(n) * np.exp(-t * 6.9 / decay)
        bright = signal.sosfilt(signal.butter(1, damping, fs=SampleRate, output="sos"), noise)
        dark = signal.sosfilt(signal.butter(1, damping / 4, fs=SampleRate, output="sos"), noise)
        fade = np.clip(t / decay, 0.0, 1.0)
        ir = bright * (1.0 - fade) + dark * fade
        ir[:Samples(0.012)] = 0.0  # pre-delay keeps the dry attack clear
        channels.append(ir / np.sqrt(np.sum(ir ** 2)))
    return np.stack(channels)


class Loop:
    """A loop of whole bars; notes are added by beat onto named buses and wrap around the end."""

    def __init__(self, bpm, bars, beatsPerBar=4, seed=0):
        self.secondsPerBeat = 60.0 / bpm
        self.beatsPerBar = beatsPerBar
        self.length = Samples(bars * beatsPerBar * self.secondsPerBeat)
        self.buses = {}
        self.rng = Rng(seed)

    def Seconds(self, beats):
        return beats * self.secondsPerBeat

    def Add(self, bus, beat, clip, gain=1.0, pan=0.0, jitter=0.0, spread=0.0):
        """Mixes a mono clip onto a bus at a beat, like a player: jitter (seconds) loosens the timing a touch,
        spread (a fraction) varies how hard each note is struck."""
        buffer = self.buses.setdefault(bus, np.zeros((2, self.length)))
        start = Samples(self.Seconds(beat) + self.rng.uniform(-jitter, jitter)) % self.length
        stereo = Pan(clip * gain * (1.0 + self.rng.uniform(-spread, spread)), pan)
        while stereo.shape[1] > 0:
            take = min(stereo.shape[1], self.length - start)
            buffer[:, start:start + take] += stereo[:, :take]
            stereo, start = stereo[:, take:], 0

    def Shape(self, bus, gain):
        """Multiplies a bus by a gain curve over the loop (one value per sample), e.g. a pumping duck."""
        self.buses[bus] *= gain

    def PerBeat(self, curve):
        """Repeats a curve given over one beat (sampled at any resolution) across the whole loop."""
        phase = (np.arange(self.length) / SampleRate / self.secondsPerBeat) % 1.0
        return np.interp(phase, np.linspace(0.0, 1.0, len(curve)), curve)

    def Mix(self, sends, room):
        """Sums the buses plus a reverb fed by `sends` (bus name to send level), convolved around the loop."""
        dry = sum(self.buses.values())
        wet = sum(self.buses[name] * level for name, level in sends.items() if name in self.buses)
        spectrum = np.fft.rfft(wet, n=self.length, axis=1) * np.fft.rfft(room, n=self.length, axis=1)
        out = dry + np.fft.irfft(spectrum, n=self.length, axis=1)
        return out - out.mean(axis=1, keepdims=True)  # no DC; a constant shift leaves the seam intact
