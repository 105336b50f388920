#!/usr/bin/python3
# The web app's home-screen icons: the panda hero in front of a big water drop on the menu's sky.
# Written into apps/web/icons/ (not into the atlases). Usage: tools/art/icons.py [OUT_DIR]
import os
import subprocess
import sys
import tempfile

Here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, Here)

from artkit import Doc, RRect  # noqa: E402
import battle  # noqa: E402
import characters  # noqa: E402

Side = 512
OutDir = os.path.normpath(os.path.join(Here, "..", "..", "apps", "web", "icons"))

# (file, pixel size, maskable): Chromium and Android ask for 192 and 512; a maskable icon keeps
# its figure inside the central circle that launchers cut out.
Icons = [("icon-192.png", 192, False), ("icon-512.png", 512, False), ("icon-maskable-512.png", 512, True)]


def Icon(maskable):
    d = Doc(Side, Side)
    sky = d.Grad([(0, "#4FB4FF"), (0.6, "#9FDCFF"), (1, "#E4F8FF")])
    if maskable:
        d.Add(f'<rect width="{Side}" height="{Side}" fill="{sky}"/>')
    else:
        d.Add(RRect(16, 16, Side - 32, Side - 32, 96, sky, sw=12))
    zoom = 0.62 if maskable else 0.8   # the maskable safe zone is the inner 80 % circle
    battle.Drop(d, Side / 2, Side * (0.5 - 0.42 * zoom), Side * 0.84 * zoom)
    panda = characters.Panda(1)
    scale = 1.55 * zoom
    items = "".join("".join(part.items) for part in panda.parts)
    # The figure stands on (0, 0) and is about 240 units tall: centre it a little below the middle.
    d.Add(f'<g transform="translate({Side / 2 - 20 * scale:.1f} {Side / 2 + 130 * scale:.1f}) scale({scale:.3f})">'
          f'{items}</g>')
    return d


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OutDir
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, size, maskable in Icons:
            svg = os.path.join(tmp, name + ".svg")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(Icon(maskable).Text())
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", os.path.join(out, name)],
                           check=True)
            print(f"icons: {name} {size} x {size}")


if __name__ == "__main__":
    main()
