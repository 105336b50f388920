# Review sheets: every atlas on a checkerboard, and every rig animation posed at a few moments.
import json
import math
import os

import numpy as np
from PIL import Image, ImageDraw


def _Checker(w, h, cell=16):
    img = Image.new("RGBA", (w, h), (200, 200, 210, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, cell):
        for x in range(0, w, cell):
            if (x // cell + y // cell) % 2:
                d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(170, 170, 184, 255))
    return img


def _Sample(keys, t, default):
    """Value of a timeline at time t: linear between keys, held by stepped keys and at the ends."""
    if not keys:
        return default
    if t <= keys[0]["t"]:
        return keys[0]["v"]
    for a, b in zip(keys, keys[1:]):
        if t < b["t"]:
            if a.get("curve") == "stepped" or isinstance(a["v"], str) or a["v"] is None or b["v"] is None:
                return a["v"]
            f = (t - a["t"]) / (b["t"] - a["t"])
            if isinstance(a["v"], list):
                return [x + (y - x) * f for x, y in zip(a["v"], b["v"])]
            return a["v"] + (b["v"] - a["v"]) * f
    return keys[-1]["v"]


def _Colour(keys, t):
    def Rgba(s):
        return [int(s[i:i + 2], 16) for i in (1, 3, 5, 7)]
    if not keys:
        return [255, 255, 255, 255]
    numeric = [{"t": k["t"], "v": Rgba(k["v"])} for k in keys]
    return _Sample(numeric, t, None)


def _Mul(a, b):
    return (a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5])


def _Local(bone, anim, t):
    keys = anim.get("bones", {}).get(bone["name"], {})
    tx, ty = _Sample(keys.get("translate"), t, [0, 0])
    sx, sy = _Sample(keys.get("scale"), t, [1, 1])
    r = math.radians(bone.get("rotation", 0) + _Sample(keys.get("rotate"), t, 0))
    bs = bone.get("scale", [1, 1])
    sx, sy = sx * bs[0], sy * bs[1]
    c, s = math.cos(r), math.sin(r)
    return (c * sx, -s * sy, bone.get("x", 0) + tx, s * sx, c * sy, bone.get("y", 0) + ty)


def Pose(rig, animName, t, frames, sheets, size, zoom=1.0, origin=None):
    """Draws the rig at time t of an animation into an RGBA image of `size`; the rig origin sits at `origin`
    (default: the middle, three quarters down). `sheets` maps sprite names to their atlas images."""
    anim = rig["animations"].get(animName, {})
    world = {}
    for b in rig["bones"]:
        local = _Local(b, anim, t)
        world[b["name"]] = _Mul(world[b["parent"]], local) if "parent" in b else local
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    W, H = size
    ox, oy = origin or (W / 2, H * 0.75)
    view = (zoom, 0, ox, 0, -zoom, oy)
    for slot in rig["slots"]:
        skeys = anim.get("slots", {}).get(slot["name"], {})
        name = _Sample(skeys.get("sprite"), t, slot.get("sprite"))
        if not name:
            continue
        fr = frames[name]
        img = sheets[name].crop((fr["x"], fr["y"], fr["x"] + fr["w"], fr["y"] + fr["h"]))
        px, py = fr["pivot"]
        toLocal = (1, 0, -px * fr["w"], 0, -1, (1 - py) * fr["h"])
        m = _Mul(view, _Mul(world[slot["bone"]], toLocal))
        det = m[0] * m[4] - m[1] * m[3]
        if abs(det) < 1e-6:
            continue
        inv = (m[4] / det, -m[1] / det, (m[1] * m[5] - m[4] * m[2]) / det,
               -m[3] / det, m[0] / det, (m[3] * m[2] - m[0] * m[5]) / det)
        layer = img.transform(size, Image.AFFINE, inv, Image.BILINEAR)
        r, g, b, a = (round(c) for c in _Colour(skeys.get("color"), t))
        if (r, g, b, a) != (255, 255, 255, 255):
            tint = Image.new("RGBA", size, (r, g, b, a))
            layer = Image.fromarray(np.uint8(np.asarray(layer, dtype="float32") * np.asarray(tint, dtype="float32") / 255))
        out.alpha_composite(layer)
    return out


def _Frames(outDir, atlas, data, sheet):
    """A labelled grid of an atlas's frames, each fitted into a 200 px cell."""
    cell, cols = 200, 8
    frames = data["frames"]
    img = _Checker(cols * cell, ((len(frames) + cols - 1) // cols) * (cell + 16))
    d = ImageDraw.Draw(img)
    for i, fr in enumerate(frames):
        part = sheet.crop((fr["x"], fr["y"], fr["x"] + fr["w"], fr["y"] + fr["h"]))
        part.thumbnail((cell - 8, cell - 8))
        x, y = (i % cols) * cell, (i // cols) * (cell + 16)
        img.alpha_composite(part, (x + (cell - part.size[0]) // 2, y + 16 + (cell - part.size[1]) // 2))
        d.text((x + 4, y + 2), fr["name"].split("/", 1)[-1][-30:], fill=(20, 10, 40, 255))
    img.save(os.path.join(outDir, "frames_" + atlas + ".png"))


def LoadAtlases(atlasDir):
    """({sprite name: frame}, {sprite name: its atlas image})."""
    frames, sheets = {}, {}
    for f in sorted(os.listdir(atlasDir)):
        if f.endswith(".json"):
            data = json.load(open(os.path.join(atlasDir, f)))
            sheet = Image.open(os.path.join(atlasDir, data["image"])).convert("RGBA")
            for fr in data["frames"]:
                frames[fr["name"]] = fr
                sheets[fr["name"]] = sheet
    return frames, sheets


def Sheets(outDir, rendered, atlasDir, spineDir):
    os.makedirs(outDir, exist_ok=True)
    frames, sheets = LoadAtlases(atlasDir)
    for f in os.listdir(atlasDir):
        if f.endswith(".json"):
            data = json.load(open(os.path.join(atlasDir, f)))
            sheet = sheets[data["frames"][0]["name"]]
            bg = _Checker(*sheet.size)
            bg.alpha_composite(sheet)
            bg.save(os.path.join(outDir, "atlas_" + f[:-5] + ".png"))
            _Frames(outDir, f[:-5], data, sheet)
    for f in sorted(os.listdir(spineDir)):
        rig = json.load(open(os.path.join(spineDir, f)))
        cells = []
        for name, anim in rig["animations"].items():
            for i in range(5):
                t = anim["duration"] * i / 4
                cells.append((name, t, Pose(rig, name, t, frames, sheets, (320, 320))))
        cols = 5
        rows = (len(cells) + cols - 1) // cols
        img = _Checker(cols * 320, rows * 340)
        d = ImageDraw.Draw(img)
        for i, (name, t, pose) in enumerate(cells):
            x, y = (i % cols) * 320, (i // cols) * 340
            img.alpha_composite(pose, (x, y + 20))
            d.text((x + 6, y + 4), f"{name} t={t:.2f}", fill=(20, 10, 40, 255))
        img.save(os.path.join(outDir, "rig_" + f[:-5] + ".png"))
    print(f"sheets written to {outDir}")
