"""MainMenuMusic: a calm, friendly 16-bar loop in F major at 96 BPM (flute and marimba over electric piano)."""

from instruments import EPiano, Flute, Kick, Marimba, RoundBass, Shaker, Snare
from sequencer import BassNote, ChordTone, Loop, ParseLine, Reverb, Voicing

Bpm = 96

Chords = ["F", "C/E", "Dm", "Bb", "F", "C", "Bb", "C",
          "Dm", "Bb", "F", "C", "Dm", "Bb", "Gm7", "C7"]

Melody = """
A4:1 C5:1 F5:1.5 E5:.5 | D5:1 C5:1 G4:2 | F4:1 A4:1 D5:1.5 C5:.5 | Bb4:1 A4:.5 G4:.5 F4:2 |
A4:.5 Bb4:.5 C5:1 F5:1 A5:1 | G5:1.5 F5:.5 E5:1 C5:1 | D5:1 F5:1 Bb4:1 D5:1 | C5:3 r:1 |
F5:1 E5:.5 D5:.5 A4:2 | D5:1 C5:.5 Bb4:.5 F4:2 | A4:1 C5:1 F5:1 A5:1 | G5:2 E5:1 C5:1 |
D5:1 F5:1 A5:1.5 G5:.5 | F5:1 D5:1 Bb4:2 | A4:1 Bb4:1 D5:1 F5:1 | E5:2 G5:1 E5:.5 C5:.5 |
"""


def Comping(loop, bar, chord):
    """Electric piano on the beat and on the 'and' of two: a gentle, swaying pulse."""
    for beat, length, gain in ((0.0, 1.5, 0.28), (1.5, 1.0, 0.19), (3.0, 1.0, 0.17)):
        for voice, note in enumerate(Voicing(chord, 55)):
            loop.Add("keys", bar * 4 + beat, EPiano(note, loop.Seconds(length)), gain, pan=0.3 * voice - 0.3,
                     jitter=0.004, spread=0.1)


def Bass(loop, bar, chord):
    """Bass note, a push on the 'and', the chord's fifth above, then the octave."""
    low = BassNote(chord)
    fifth = ChordTone(chord, 2, low + 1)
    for beat, length, note in ((0.0, 1.4, low), (1.5, 0.4, low), (2.0, 0.9, fifth), (3.0, 0.9, low + 12)):
        loop.Add("bass", bar * 4 + beat, RoundBass(note, loop.Seconds(length)), 0.55)


def Drums(loop, bar, full):
    """Soft kick and shaker throughout; a light snare on two and four once the second half begins."""
    for beat in (0.0, 2.5):
        loop.Add("drums", bar * 4 + beat, Kick(soft=True), 0.55)
    for eighth in range(8):
        loop.Add("drums", bar * 4 + eighth * 0.5, Shaker(), 0.22 if eighth % 2 else 0.12, pan=0.35, jitter=0.003,
                 spread=0.2)
    if full:
        for beat in (1.0, 3.0):
            loop.Add("drums", bar * 4 + beat, Snare(), 0.18, pan=0.1)


def Arpeggio(loop, bar, chord):
    """A quiet marimba figure high up, answering the melody in the second half."""
    notes = Voicing(chord, 72)
    for eighth, index in enumerate((0, 1, 2, 1, 0, 2, 1, 2)):
        loop.Add("arp", bar * 4 + eighth * 0.5, Marimba(notes[index % len(notes)], 0.3), 0.12, pan=0.5,
                 jitter=0.004, spread=0.15)


def MainMenuMusic():
    loop = Loop(Bpm, len(Chords), seed=1)
    for bar, chord in enumerate(Chords):
        Comping(loop, bar, chord)
        Bass(loop, bar, chord)
        Drums(loop, bar, full=bar >= 8)
        if bar >= 8:
            Arpeggio(loop, bar, chord)
    for beat, length, note in ParseLine(Melody):
        loop.Add("lead", beat, Flute(note, loop.Seconds(length) * 0.95), 0.5, pan=0.1, jitter=0.006)
        loop.Add("lead", beat, Marimba(note, loop.Seconds(length)), 0.2, pan=-0.1)
    return loop.Mix({"keys": 0.35, "lead": 0.3, "arp": 0.4, "drums": 0.1}, Reverb(2.2, 1.8, seed=11))
