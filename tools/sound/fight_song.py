"""FightMusic: a driving, upbeat 24-bar loop in A minor at 140 BPM (groove, then lead, then the lead climbs)."""

import numpy as np

from instruments import ArpPluck, Clap, Crash, Hat, Kick, Pad, PluckBass, Snare, SquareLead
from sequencer import BassNote, Loop, ParseLine, Reverb, Voicing

Bpm = 140

Chords = ["Am", "F", "C", "G", "Am", "F", "G", "E",
          "F", "G", "Am", "Am", "F", "G", "E", "E",
          "Am", "F", "C", "G", "Am", "F", "E", "E"]

# The lead enters at bar 9; bars 1-8 are the groove alone.
Lead = """
A4:.5 C5:.5 F5:1 E5:.5 C5:.5 A4:1 | B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1 | E5:.75 C5:.25 A4:.5 C5:.5 E5:1 A5:1 |
G5:.5 A5:.5 G5:.5 E5:.5 C5:2 | A4:.5 C5:.5 F5:.5 A5:.5 G5:1 F5:1 | D5:.5 G5:.5 B5:.5 A5:.5 G5:1 D5:1 |
E5:1.5 G#5:.5 B5:1 D6:1 | B5:1 G#5:1 E5:2 |
A5:1 E5:.5 A5:.5 C6:1 B5:1 | A5:.5 G5:.5 F5:1 C5:1 F5:1 | G5:1 E5:.5 G5:.5 C6:1 E6:1 |
D6:1.5 B5:.5 G5:1 D5:1 | E5:.5 A5:.5 C6:.5 A5:.5 E6:1 C6:1 | C6:.5 A5:.5 F5:.5 A5:.5 C6:2 |
B5:1 G#5:1 E5:1 B4:1 | G#4:.5 B4:.5 E5:.5 G#5:.5 B5:2 |
"""
LeadStartBar = 8


def Drums(loop, bar):
    """Four-on-the-floor kick, snare and clap on two and four, offbeat hats, an open hat closing each pair of bars."""
    at = bar * 4
    for beat in range(4):
        loop.Add("drums", at + beat, Kick(), 0.7)
        loop.Add("drums", at + beat + 0.5, Hat(), 0.7, pan=0.3, spread=0.1)
        loop.Add("drums", at + beat + 0.25, Hat(), 0.25, pan=0.3, spread=0.3)
        loop.Add("drums", at + beat + 0.75, Hat(), 0.3, pan=0.3, spread=0.3)
    for beat in (1, 3):
        loop.Add("drums", at + beat, Snare(), 0.55)
        loop.Add("drums", at + beat, Clap(), 0.35, pan=-0.1)
    if bar % 2 == 1:
        loop.Add("drums", at + 3.5, Hat(opened=True), 0.35, pan=0.3)
    if bar % 8 == 0:
        loop.Add("drums", at, Crash(), 0.35, pan=-0.3)
    if bar % 8 == 7:  # a snare fill into the next section
        for step in range(4):
            loop.Add("drums", at + 3 + step * 0.25, Snare(), 0.25 + 0.1 * step)


def Bass(loop, bar, chord):
    """Eighth-note bass bouncing between the root and its octave."""
    root = BassNote(chord, 33)
    for eighth, lift in enumerate((0, 0, 12, 0, 0, 12, 0, 7)):
        loop.Add("bass", bar * 4 + eighth * 0.5, PluckBass(root + lift, loop.Seconds(0.4)), 0.4)


def Arpeggio(loop, bar, chord):
    """Sixteenth-note arpeggio up and down the chord, panned opposite the lead."""
    notes = Voicing(chord, 64)
    notes = notes + [notes[0] + 12]
    for step, index in enumerate((0, 1, 2, 3, 2, 1) * 2 + (0, 1, 2, 3)):
        loop.Add("arp", bar * 4 + step * 0.25, ArpPluck(notes[index], 0.1), 0.2 if step % 4 else 0.28, pan=-0.35,
                 spread=0.1)


def Pads(loop, bar, chord):
    for note in Voicing(chord, 57):
        loop.Add("pad", bar * 4, Pad(note, loop.Seconds(4)), 0.14, pan=0.25 if note % 2 else -0.25)


def FightMusic():
    loop = Loop(Bpm, len(Chords), seed=2)
    for bar, chord in enumerate(Chords):
        Drums(loop, bar)
        Bass(loop, bar, chord)
        Arpeggio(loop, bar, chord)
        Pads(loop, bar, chord)
    for beat, length, note in ParseLine(Lead):
        clip = SquareLead(note, loop.Seconds(length) * 0.9)
        loop.Add("lead", LeadStartBar * 4 + beat, clip, 0.45, pan=0.25)
    # Bass and pad duck on each kick, the pulse that keeps the groove pushing forward.
    duck = loop.PerBeat(np.concatenate([np.linspace(0.35, 1.0, 40) ** 0.5, np.ones(60)]))
    loop.Shape("pad", duck)
    loop.Shape("bass", 0.4 + 0.6 * duck)
    return loop.Mix({"lead": 0.25, "arp": 0.3, "pad": 0.3, "drums": 0.06}, Reverb(1.6, 1.2, seed=12))
