"""Reports each encoded clip's level with sox and checks the folder: no clipping, formats, loop seams, size."""

import pathlib
import subprocess
import sys

import numpy as np

from loudness import Loudness

MusicNames = ("MainMenuMusic", "FightMusic")
PeakLimit = -0.5       # dBFS after encoding
MusicMinSeconds = 30.0
FolderLimit = 4 * 1024 * 1024


def SoxStats(path):
    """sox's own figures: peak level, whole-clip RMS (dB), length (s)."""
    report = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, text=True).stderr
    fields = {}
    for line in report.splitlines():
        if line.startswith(("Pk lev dB", "RMS lev dB", "Length s")):
            fields[line[:10].strip()] = float(line.split()[-1] if "Length" in line else line.split()[3])
    return fields


def Decode(path):
    """The clip as the game hears it: float samples, one row per channel, and its sample rate."""
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         capture_output=True, check=True).stdout
    channels = int(subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True).stdout)
    rate = int(subprocess.run(["soxi", "-r", str(path)], capture_output=True, text=True).stdout)
    return np.frombuffer(raw, dtype=np.float32).reshape(-1, channels).T.astype(np.float64), rate


def Seam(x):
    """The step from the last sample to the first, and the loop's own 99th-percentile sample step."""
    return np.abs(x[:, 0] - x[:, -1]).max(), np.percentile(np.abs(np.diff(x, axis=1)), 99)


def Main():
    folder = pathlib.Path(sys.argv[1])
    faults, total = [], 0
    print("peak and RMS from sox stats; loudness: the gated, weighted measure the effects are normalised to")
    print(f"{'clip':26} {'peak dB':>8} {'RMS dB':>8} {'loud dB':>8} {'len s':>7} {'KB':>6}")
    for path in sorted(folder.glob("*.ogg")):
        stats, (x, rate) = SoxStats(path), Decode(path)
        size = path.stat().st_size
        total += size
        music = path.stem in MusicNames
        print(f"{path.stem:26} {stats['Pk lev dB']:8.2f} {stats['RMS lev dB']:8.2f} {Loudness(x.squeeze()):8.2f} "
              f"{stats['Length s']:7.3f} {size / 1024:6.1f}")
        if stats["Pk lev dB"] > PeakLimit:
            faults.append(f"{path.stem} peaks at {stats['Pk lev dB']} dBFS")
        if rate != 44100 or len(x) != (2 if music else 1):
            faults.append(f"{path.stem} is {len(x)} channel(s) at {rate} Hz")
        if music:
            jump, typical = Seam(x)
            print(f"{'':26} loop seam: last-to-first step {jump:.4f}, 99th percentile step {typical:.4f}")
            if jump > typical:
                faults.append(f"{path.stem} clicks at the loop seam")
            if stats["Length s"] < MusicMinSeconds:
                faults.append(f"{path.stem} is shorter than {MusicMinSeconds} s")
    print(f"all clips: {total / 1024 / 1024:.2f} MB")
    if total > FolderLimit:
        faults.append(f"the clips take {total} bytes, over {FolderLimit}")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(Main())
