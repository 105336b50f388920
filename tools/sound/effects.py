"""The game's sound effects, one function per clip name, each returning a mono signal before normalisation."""

import numpy as np

from synth import (Decay, Envelope, ExpGlide, Filter, Glide, MidiHz, NoteMidi, Noise, Partials, Phase, Place, Rng,
                   SampleRate, Sine, SweptLowpass, Times)


def Bell(note, seconds, brightness=1.0):
    """A small struck bell: a few inharmonic partials, the high ones dying first."""
    return Partials(MidiHz(NoteMidi(note)), seconds, [
        (1.0, 1.0, seconds / 3), (2.0, 0.5 * brightness, seconds / 5), (3.0, 0.25 * brightness, seconds / 8),
        (4.2, 0.2 * brightness, seconds / 12), (5.4, 0.1 * brightness, seconds / 20)]) * Decay(seconds, seconds, 0.003)


def Thump(start, end, seconds, decay):
    """A falling sine: the body of a hit, a kick or a pop."""
    return Sine(ExpGlide(start, end, seconds)) * Decay(seconds, decay, attack=0.001)


def NoiseBurst(seconds, band, decay, seed, attack=0.001):
    return Filter(Noise(seconds, seed), "bandpass", band) * Decay(seconds, decay, attack)


def ButtonClick():
    """Soft wooden tick: a short falling tone with a hint of contact noise, dark enough for endless menu taps."""
    tone = Thump(1400, 700, 0.07, 0.012)
    tap = NoiseBurst(0.07, (1500, 5000), 0.003, seed=1) * 0.4
    return Filter(tone + tap, "lowpass", 6000)


def BuffClick():
    """Bright card pick: a quick rising bell triad with a glassy sparkle on top."""
    notes = [(0.0, "E6"), (0.05, "G#6"), (0.10, "B6"), (0.15, "E7")]
    bells = Place([(start, Bell(note, 0.45) * (0.8 + 0.1 * i)) for i, (start, note) in enumerate(notes)], 0.6)
    sparkle = Filter(Noise(0.6, seed=2), "highpass", 7000) * Envelope(0.6, 0.005, 0.08) * 0.15
    return bells + sparkle


def DieNormal():
    """Monster pop: a squeezed bubble bursting, high pop falling into a small round body."""
    pop = Thump(1100, 170, 0.22, 0.06)
    snap = NoiseBurst(0.22, (1200, 6000), 0.01, seed=3) * 0.6
    squish = Filter(Noise(0.22, seed=4), "lowpass", 900) * Envelope(0.22, 0.01, 0.05) * 0.5
    return pop + snap + squish


def Boom():
    """Explosion: a sub thump, a roar whose brightness falls away, and crackle in the tail."""
    seconds = 1.4
    thump = Thump(110, 32, seconds, 0.35) * 1.2
    roar = SweptLowpass(Noise(seconds, seed=5), ExpGlide(5000, 150, seconds)) * Envelope(seconds, 0.004, 0.4)
    rng = Rng(6)
    crackle = np.zeros_like(roar)
    for start in rng.uniform(0.05, 0.9, 40):
        i = int(start * SampleRate)
        crackle[i:i + 60] += rng.uniform(-1, 1) * np.exp(-np.arange(60) / 12.0)
    crackle = Filter(crackle, "highpass", 1500) * Envelope(seconds, 0.0, 0.4)
    return thump + roar * 1.4 + crackle * 0.8


def AtkNormal():
    """Chain bite: a snap of teeth, a crunch and a low thud as the jaws close on the hero."""
    snap = NoiseBurst(0.3, (2500, 9000), 0.004, seed=7) * 0.9
    thud = Thump(180, 60, 0.3, 0.07)
    grains = Place([(0.03 + 0.022 * i, NoiseBurst(0.03, (600, 3000), 0.006, seed=8 + i) * (0.9 - 0.12 * i))
                    for i in range(6)], 0.3)
    return snap + thud + grains


def AtkBoss1():
    """Boss strike one: a heavy ground slam with a deep rumble and scattered debris."""
    seconds = 1.0
    slam = Thump(90, 28, seconds, 0.3) * 1.3
    body = Filter(Noise(seconds, seed=20), "lowpass", 700) * Envelope(seconds, 0.002, 0.18)
    debris = Place([(0.08 + 0.07 * i, NoiseBurst(0.06, (1500, 5000), 0.01, seed=21 + i) * 0.35 / (1 + i))
                    for i in range(6)], seconds)
    return slam + body * 1.2 + debris


def AtkBoss2():
    """Boss strike two: a claw's thick impact right at the start (the blow lands with the sound), its swish trailing off."""
    seconds = 0.8
    hit = Thump(140, 40, 0.75, 0.2) * 1.3 + NoiseBurst(0.75, (200, 2500), 0.09, seed=31) * 0.9
    swish = Filter(Noise(0.2, seed=30), "bandpass", (300, 3000))
    swish = SweptLowpass(swish, ExpGlide(4000, 500, 0.2)) * Envelope(0.2, 0.002, 0.06)
    return Place([(0.0, hit), (0.01, swish * 0.5)], seconds)


def AtkBoss3():
    """Boss strike three: a struck iron weight, clanging partials over a sub hit."""
    seconds = 1.3
    clang = Partials(160, seconds, [(1.0, 0.6, 0.5), (2.76, 0.5, 0.35), (5.40, 0.35, 0.2), (8.93, 0.2, 0.1),
                                    (13.3, 0.1, 0.05)])
    clang *= Envelope(seconds, 0.001, 0.6, release=0.1)
    sub = Thump(80, 35, seconds, 0.25) * 1.2
    hitNoise = NoiseBurst(seconds, (800, 6000), 0.02, seed=40) * 0.7
    return clang + sub + hitNoise


def WaterShoot():
    """Water squirt: a short, soft hiss sliding down, with a faint droplet blip; dark so it never tires."""
    seconds = 0.12
    hiss = SweptLowpass(Filter(Noise(seconds, seed=50), "highpass", 600), ExpGlide(4200, 1200, seconds))
    hiss *= Envelope(seconds, 0.008, 0.035, release=0.03)
    blip = Sine(ExpGlide(500, 900, seconds)) * Envelope(seconds, 0.004, 0.025, release=0.03) * 0.35
    return hiss + blip


def Raffle():
    """Lucky spin: the wheel's pointer ticking past the sectors, fast at first, then slowing to a crawl.

    The ticks follow the wheel's cubic ease-out over five turns and a bit, one per 45-degree sector.
    """
    spinSeconds, spinDegrees = 5.4, 1830.0
    tick = Thump(2600, 1800, 0.04, 0.006) * 0.8 + NoiseBurst(0.04, (3000, 8000), 0.002, seed=60) * 0.4
    ticks = []
    for sector in range(1, int(spinDegrees // 45) + 1):
        p = 1.0 - (1.0 - sector * 45.0 / spinDegrees) ** (1.0 / 3.0)  # invert angle = A(1 - (1 - p)^3)
        ticks.append((p * spinSeconds, tick))
    return Place(ticks, ticks[-1][0] + 0.1)


def Horn(note, seconds, brightness):
    """A brass-like tone: a harmonic stack whose upper partials swell in after the attack, with slow vibrato."""
    t = Times(seconds)
    freq = MidiHz(NoteMidi(note)) * (1 + 0.006 * np.sin(2 * np.pi * 5.0 * t) * np.clip(t / 0.4, 0, 1))
    phase = Phase(freq)
    swell = np.clip(t / 0.15, 0, 1)
    out = np.zeros_like(t)
    for k in range(1, 16):
        out += np.sin(k * phase) / k * swell ** (k * 0.4) * np.exp(-k / (3.0 * brightness))
    return out * Envelope(seconds, 0.06, 0.8, sustain=0.7, release=0.3)


def EnemyShow():
    """Wave horn: a low call rising a fifth, doubled an octave down, announcing the next chain."""
    call = Place([(0.0, Horn("D3", 0.5, 1.0)), (0.42, Horn("A3", 1.2, 1.3))], 1.65)
    low = Place([(0.0, Horn("D2", 0.5, 0.8)), (0.42, Horn("A2", 1.2, 0.8))], 1.65)
    return Filter(call + 0.6 * low, "lowpass", 3500)


def Upgrade():
    """Upgrade shimmer: a bell arpeggio climbing two octaves over a rising sparkle."""
    notes = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    bells = Place([(0.06 * i, Bell(note, 0.7, 0.8) * 0.5) for i, note in enumerate(notes)], 1.2)
    shimmer = Filter(Noise(1.2, seed=70), "bandpass", (5000, 12000))
    shimmer *= Envelope(1.2, 0.4, 0.25) * 0.25 * (1 + 0.5 * np.sin(2 * np.pi * 14 * Times(1.2)))
    return bells + shimmer


def Voice(note, seconds, bend=0.0, vibrato=0.0):
    """A soft muted-brass voice for the jingles: odd-heavy harmonics, optional pitch bend (semitones) and vibrato."""
    t = Times(seconds)
    semis = bend * (t / seconds) ** 2 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.3, 0, 1)
    phase = Phase(MidiHz(NoteMidi(note)) * 2 ** (semis / 12))
    out = sum(np.sin(k * phase) * (1.0 if k % 2 else 0.45) / k for k in range(1, 10))
    return out * Envelope(seconds, 0.02, 0.5, sustain=0.6, release=0.12)


def Defeat():
    """Defeat: a falling four-note phrase, the last one sagging with a slow wobble."""
    phrase = [(0.0, "G4", 0.45, 0.0, 0.0), (0.45, "F#4", 0.45, 0.0, 0.0), (0.9, "F4", 0.45, 0.0, 0.0),
              (1.35, "E4", 1.3, -1.0, 0.25)]
    voices = Place([(start, Voice(note, length, bend, vib)) for start, note, length, bend, vib in phrase], 2.8)
    return Filter(voices, "lowpass", 2500)


def Win():
    """Win: a rising fanfare arpeggio landing on a ringing major chord with sparkle."""
    run = [(0.0, "C5"), (0.12, "E5"), (0.24, "G5"), (0.36, "C6")]
    lead = Place([(start, Voice(note, 0.16)) for start, note in run], 2.2)
    chord = Place([(0.5, Voice(note, 1.5, vibrato=0.1) * 0.6) for note in ("C5", "E5", "G5", "C6")], 2.2)
    bells = Place([(0.5 + 0.03 * i, Bell(note, 1.4) * 0.5) for i, note in enumerate(["C6", "E6", "G6", "C7"])],
                  2.2)
    return Filter(lead + chord, "lowpass", 5000) + bells


def Reward():
    """Coin reward: the classic two-step coin chime, bright and ringing, with a metallic glint."""
    first = Bell("B5", 0.1, 1.4)
    second = Bell("E6", 0.75, 1.4)
    glint = Partials(MidiHz(NoteMidi("E6")), 0.75, [(2.76, 0.3, 0.15), (5.4, 0.2, 0.08)]) * Decay(0.75, 0.3, 0.004)
    return Place([(0.0, first), (0.08, second + glint)], 0.85)


def BananaRifle():
    """Banana rifle: a crisp crack with a short punchy body, done within the 0.2 s between shots."""
    seconds = 0.18
    crack = Filter(Noise(seconds, seed=80), "highpass", 2500) * Decay(seconds, 0.006, attack=0.0005)
    body = NoiseBurst(seconds, (300, 2200), 0.03, seed=81)
    punch = Thump(220, 70, seconds, 0.035)
    return crack * 0.8 + body + punch * 0.9


def TomatoShell():
    """Tomato shell: a mortar thoomp with a puff of air and a short rising whistle as the shell leaves."""
    seconds = 0.6
    thoomp = Thump(160, 45, seconds, 0.12) * 1.2
    puff = Filter(Noise(seconds, seed=90), "lowpass", 1800) * Envelope(seconds, 0.003, 0.08)
    whistle = Sine(ExpGlide(900, 1500, 0.35)) * Envelope(0.35, 0.05, 0.15, release=0.1) * 0.18
    return thoomp + puff * 0.8 + Place([(0.08, whistle)], seconds)


def DragonfruitMachineGun():
    """Dragonfruit machine gun: one tight pop per round, under 0.1 s so ten a second each sound."""
    seconds = 0.08
    pop = Thump(320, 110, seconds, 0.015)
    snap = NoiseBurst(seconds, (1200, 7000), 0.008, seed=100)
    return pop + snap * 0.8


def WatermelonLaser():
    """Watermelon laser: a bright falling zap with a wobbling shimmer, within the 0.5 s between shots."""
    seconds = 0.42
    t = Times(seconds)
    sweep = ExpGlide(2400, 350, seconds)
    zap = Sine(sweep + 60 * np.sin(2 * np.pi * 35 * t)) + 0.4 * Sine(sweep * 1.5)
    zap *= Envelope(seconds, 0.003, 0.12, release=0.05)
    buzz = Filter(np.sign(np.sin(Phase(sweep * 0.5))), "lowpass", 3000)
    return zap + buzz * Envelope(seconds, 0.002, 0.05) * 0.25


def HitTick():
    """Hit tick: a tiny soft knock, dark and under 60 ms, so a stream of hits patters instead of buzzing."""
    knock = Thump(1800, 900, 0.05, 0.008)
    tap = NoiseBurst(0.05, (1000, 4000), 0.004, seed=60) * 0.3
    return Filter(knock + tap, "lowpass", 5000)


def DiePop():
    """Segment pop: a round bubble bursting, quicker and lighter than a boss's death."""
    pop = Thump(1500, 260, 0.14, 0.035)
    snap = NoiseBurst(0.14, (1500, 7000), 0.006, seed=61) * 0.5
    return pop + snap


def GatePass():
    """Gate blip: a short soft rising sine, like a drop plinking through."""
    seconds = 0.08
    return Sine(ExpGlide(900, 1500, seconds)) * Envelope(seconds, 0.004, 0.02, release=0.02)


def CoinLand():
    """Coin landing: a small bright clink, two bell partials, short enough for a run of eight."""
    return Place([(0.0, Bell("E7", 0.22, 0.8)), (0.004, Bell("B7", 0.16, 0.5) * 0.4)], 0.22)


def CardDeal():
    """Card dealt: a paper flick sliding down in pitch, ending in a soft tap on the table."""
    seconds = 0.16
    flick = SweptLowpass(Filter(Noise(seconds, seed=62), "highpass", 800), ExpGlide(7000, 1500, seconds))
    flick *= Envelope(seconds, 0.005, 0.04, release=0.03)
    tap = Place([(0.09, Thump(500, 250, 0.06, 0.012) * 0.5)], seconds)
    return flick + tap


# Clip name (as the game plays it) to its generator.
Effects = {
    "ButtonClick": ButtonClick, "BuffClick": BuffClick, "Die_normal": DieNormal, "Boom": Boom,
    "Atk_normal": AtkNormal, "Atk_boss1": AtkBoss1, "Atk_boss2": AtkBoss2, "Atk_boss3": AtkBoss3,
    "WaterShoot": WaterShoot, "Raffle": Raffle, "EnemyShow": EnemyShow, "Upgrade": Upgrade, "Defeat": Defeat,
    "Win": Win, "Reward": Reward, "Banana rifle": BananaRifle, "Tomato shell": TomatoShell,
    "Dragonfruit Machine Gun": DragonfruitMachineGun, "Watermelon laser": WatermelonLaser,
    "Hit_tick": HitTick, "Die_pop": DiePop, "Gate_pass": GatePass, "Coin_land": CoinLand, "Card_deal": CardDeal,
}
