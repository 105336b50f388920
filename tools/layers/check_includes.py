#!/usr/bin/env python3
"""Fails on an #include that points up a layer (docs/ENGINE.md, "Layers").

A source file may include its own layer and the layers below it, never a higher layer nor a
neighbour on the same step (physics, render and audio know nothing of each other).
usage: check_includes.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

# Lowest first; one step may hold several layers. The first matching prefix names a file's layer.
STEPS = [
    ["engine/core"],
    ["engine/platform"],  # with its back-ends, engine/platform/sdl and engine/platform/web
    ["engine/scene"],
    ["engine/physics", "engine/render", "engine/audio"],
    ["engine/anim"],
    ["engine/ui"],
    ["game"],
    ["apps/common"],
    ["apps/desktop", "apps/web", "apps/sim"],
]
LAYERS = {layer: step for step, layers in enumerate(STEPS) for layer in layers}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def layer_of(path):
    """The layer a project path belongs to, or None for paths outside the layers (tests, tools)."""
    for layer in sorted(LAYERS, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def upward_includes(root):
    """(file, line number, included path, why) for every include that breaks the order."""
    files = sorted(f for top in ("engine", "game", "apps") for f in (root / top).rglob("*"))
    for file in files:
        relative = file.relative_to(root).as_posix()
        if file.suffix not in SOURCE_SUFFIXES:
            continue
        own = layer_of(relative)
        if own is None:
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1))
            if target is None or target == own:
                continue
            if LAYERS[target] > LAYERS[own]:
                yield relative, number, match.group(1), f"{own} sits below {target}"
            elif LAYERS[target] == LAYERS[own]:
                yield relative, number, match.group(1), f"{own} and {target} are neighbours"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    found = list(upward_includes(root.resolve()))
    for relative, number, included, why in found:
        print(f"{relative}:{number}: includes {included}: {why} (docs/ENGINE.md, Layers)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
