# Packs rendered sprites into one atlas image with padded, edge-extruded, colour-bled frames (skyline packer).
import shutil
import subprocess

import numpy as np
from PIL import Image

Pad = 2
MaxSide = 2048


def _Place(skyline, w, h, width):
    """Lowest-then-leftmost spot for a w x h box on the skyline [(x, y, segment width)]; None if too wide."""
    best = None
    for i, (x, _, _) in enumerate(skyline):
        if x + w > width:
            break
        y = max(sy for sx, sy, sw in skyline[i:] if sx < x + w)
        if best is None or y < best[1]:
            best = (x, y)
    return best


def _Raise(skyline, x, top, w):
    """Lifts the skyline over [x, x + w) to `top`, splitting the segments it cuts."""
    out = []
    for sx, sy, sw in skyline:
        if sx + sw <= x or sx >= x + w:
            out.append((sx, sy, sw))
            continue
        if sx < x:
            out.append((sx, sy, x - sx))
        if sx + sw > x + w:
            out.append((x + w, sy, sx + sw - x - w))
    out.append((x, top, w))
    return sorted(out)


def Layout(sizes, width):
    """Positions for boxes of `sizes` in a strip `width` wide; returns (positions, used height)."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    skyline = [(0, 0, width)]
    pos = [None] * len(sizes)
    for i in order:
        w, h = sizes[i]
        spot = _Place(skyline, w, h, width)
        if spot is None:
            raise ValueError(f"box {w}x{h} does not fit in width {width}")
        x, y = spot
        skyline = _Raise(skyline, x, y + h, w)
        pos[i] = (x, y)
    height = max((pos[i][1] + sizes[i][1] for i in range(len(sizes))), default=0)
    return pos, height


def _Extrude(sheet, img, x, y):
    """Pastes img at (x, y) and repeats its edge pixels Pad pixels outwards."""
    w, h = img.size
    sheet.paste(img, (x, y))
    for k in range(1, Pad + 1):
        sheet.paste(img.crop((0, 0, w, 1)), (x, y - k))
        sheet.paste(img.crop((0, h - 1, w, h)), (x, y + h - 1 + k))
        sheet.paste(img.crop((0, 0, 1, h)), (x - k, y))
        sheet.paste(img.crop((w - 1, 0, w, h)), (x + w - 1 + k, y))
    corners = [((0, 0), (-1, -1)), ((w - 1, 0), (1, -1)), ((0, h - 1), (-1, 1)), ((w - 1, h - 1), (1, 1))]
    for (cx, cy), (dx, dy) in corners:
        px = img.getpixel((cx, cy))
        for i in range(1, Pad + 1):
            for j in range(1, Pad + 1):
                sheet.putpixel((x + cx + dx * i, y + cy + dy * j), px)


def Bleed(img, steps=4):
    """Spreads edge colours into the fully transparent pixels next to the art (alpha stays 0), so
    linear filtering of straight-alpha textures blends towards the art's colour instead of black."""
    px = np.asarray(img, dtype=np.float32).copy()
    known = px[..., 3] > 0
    for _ in range(steps):
        total = np.zeros(px.shape[:2] + (3,), np.float32)
        count = np.zeros(px.shape[:2], np.float32)
        padded = np.pad(px[..., :3] * known[..., None], ((1, 1), (1, 1), (0, 0)))
        paddedKnown = np.pad(known, 1).astype(np.float32)
        h, w = known.shape
        for dy in (0, 1, 2):
            for dx in (0, 1, 2):
                total += padded[dy:dy + h, dx:dx + w]
                count += paddedKnown[dy:dy + h, dx:dx + w]
        grow = ~known & (count > 0)
        px[grow, :3] = total[grow] / count[grow, None]
        known = known | grow
    return Image.fromarray(px.round().astype(np.uint8), "RGBA")


def _PowerOfTwo(n):
    p = 64
    while p < n:
        p *= 2
    return p


def Pack(images):
    """Packs {name: PIL image} into the smallest power-of-two sheet; returns (sheet, {name: (x, y, w, h)})."""
    names = sorted(images)
    sizes = [(images[n].size[0] + 2 * Pad, images[n].size[1] + 2 * Pad) for n in names]
    best = None
    width = _PowerOfTwo(max(s[0] for s in sizes))
    while width <= MaxSide:
        pos, height = Layout(sizes, width)
        if height <= MaxSide and (best is None or width * _PowerOfTwo(height) < best[0] * _PowerOfTwo(best[2])):
            best = (width, pos, height)
        width *= 2
    if best is None:
        raise ValueError(f"atlas overflows {MaxSide}x{MaxSide}")
    width, pos, height = best
    sheet = Image.new("RGBA", (width, _PowerOfTwo(height)), (0, 0, 0, 0))
    rects = {}
    for n, (x, y) in zip(names, pos):
        img = Bleed(images[n])
        _Extrude(sheet, img, x + Pad, y + Pad)
        rects[n] = (x + Pad, y + Pad, img.size[0], img.size[1])
    return sheet, rects


def Save(sheet, path):
    """Writes the sheet as a PNG, then packs it again with zopflipng (Debian's zopfli): the same
    pixels, colour type chosen by content (an opaque sheet drops its alpha), 10-25 % fewer bytes
    for the players to download. Clear pixels keep their bled colours."""
    sheet.save(path, optimize=True)
    if shutil.which("zopflipng") is None:
        raise SystemExit("tools/art: zopflipng is missing (apt-get install zopfli)")
    subprocess.run(["zopflipng", "-m", "-y", path, path], check=True, stdout=subprocess.DEVNULL)
