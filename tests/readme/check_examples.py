#!/usr/bin/env python3
"""The README's examples, run as a newcomer would copy them.

In a fenced block, a line starting with "$ " is a command, run from the project's root with
build/<preset>/bin/ standing for the binaries under test; the lines after it, up to the next
command or the end of the block, are its output ("..." stands for any lines; without a "..." at
the end the output must end there too). A block fenced as "```text FILE" shows a file of the
project, which must read exactly so.

    check_examples.py README.md BIN_DIR
"""
import os
import re
import subprocess
import sys


def blocks(text):
    """(info string, lines, line number of the fence) of every fenced block."""
    found, info, lines, start = [], None, [], 0
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            if info is None:
                info, lines, start = line[3:].strip(), [], number
            else:
                found.append((info, lines, start))
                info = None
        elif info is not None:
            lines.append(line)
    return found


def output_pattern(expected):
    parts = []
    for line in expected:
        parts.append(r"(?:.*\n)*?" if line.strip() == "..." else re.escape(line.rstrip()) + r"[ \t]*\n")
    return re.compile("".join(parts))


def run(command, bin_dir, root):
    command = re.sub(r"build/[A-Za-z0-9_-]+/bin/", bin_dir.rstrip("/") + "/", command)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    return subprocess.run(["bash", "-c", command], cwd=root, env=env, capture_output=True, text=True, timeout=300)


def main():
    readme, bin_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    root = os.path.dirname(os.path.abspath(readme))
    problems, commands = [], 0
    for info, lines, start in blocks(open(readme, encoding="utf-8").read()):
        words = info.split()
        if len(words) == 2 and words[0] == "text":
            with open(os.path.join(root, words[1]), encoding="utf-8") as shown:
                if shown.read().rstrip("\n").split("\n") != lines:
                    problems.append(f"README.md:{start}: the block differs from {words[1]}")
            continue
        starts = [i for i, line in enumerate(lines) if line.startswith("$ ")]
        for k, i in enumerate(starts):
            command = lines[i][2:]
            expected = lines[i + 1 : starts[k + 1] if k + 1 < len(starts) else len(lines)]
            commands += 1
            result = run(command, bin_dir, root)
            where = f"README.md:{start + 1 + i}: {command}"
            if result.returncode != 0:
                problems.append(f"{where}: exit {result.returncode}: {result.stderr.strip()[-300:]}")
                continue
            pattern = output_pattern(expected)
            matched = pattern.match(result.stdout)
            ends_open = bool(expected) and expected[-1].strip() == "..."
            if not matched or (not ends_open and matched.end() != len(result.stdout)):
                problems.append(f"{where}: the output differs; it was:\n{result.stdout[:600]}")
    for problem in problems:
        print(problem)
    print(f"readme examples: {commands} commands, {len(problems)} problem(s)")
    return 1 if problems or commands == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
