"""Reports each encoded clip's level with sox, and for the music loops how the last sample meets the first."""

import pathlib
import subprocess
import sys

import numpy as np

from loudness import Loudness

MusicNames = ("MainMenuMusic", "FightMusic")


def SoxStats(path):
    """sox's own figures: peak level, whole-clip RMS, length."""
    report = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, text=True).stderr
    fields = {}
    for line in report.splitlines():
        parts = line.rsplit(None, 1) if "Length" in line else line.split()
        if line.startswith(("Pk lev dB", "RMS lev dB")):
            fields[" ".join(parts[:3])] = float(parts[3])
        elif line.startswith("Length s"):
            fields["Length s"] = float(parts[-1])
    return fields


def Decode(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         capture_output=True, check=True).stdout
    channels = int(subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True).stdout)
    return np.frombuffer(raw, dtype=np.float32).reshape(-1, channels).T


def Seam(path):
    """The step from the last sample to the first, against the loop's own typical and largest sample steps."""
    x = Decode(path)
    steps = np.abs(np.diff(x, axis=1))
    jump = np.abs(x[:, 0] - x[:, -1])
    return jump.max(), np.percentile(steps, 99), steps.max(), x.shape[1]


def Main():
    folder = pathlib.Path(sys.argv[1])
    total = 0
    print("peak and RMS from sox stats; loudness: the gated, weighted measure the effects are normalised to")
    print(f"{'clip':26} {'peak dB':>8} {'RMS dB':>8} {'loud dB':>8} {'len s':>7} {'KB':>6}")
    for path in sorted(folder.glob("*.ogg")):
        stats = SoxStats(path)
        size = path.stat().st_size
        total += size
        loudness = Loudness(Decode(path).astype(np.float64).squeeze())
        print(f"{path.stem:26} {stats['Pk lev dB']:8.2f} {stats['RMS lev dB']:8.2f} {loudness:8.2f} "
              f"{stats['Length s']:7.3f} {size / 1024:6.1f}")
    print(f"all clips: {total / 1024 / 1024:.2f} MB")
    for name in MusicNames:
        jump, typical, largest, samples = Seam(folder / f"{name}.ogg")
        print(f"{name} loop seam: last-to-first step {jump:.4f}; 99th percentile step {typical:.4f}, "
              f"largest {largest:.4f}; {samples} samples")


if __name__ == "__main__":
    Main()
