# Consistency checks of the written atlases and rigs, run by the build before anything is committed.
import json
import os


def _Frames(atlasDir):
    frames = {}
    for f in sorted(os.listdir(atlasDir)):
        if f.endswith(".json"):
            data = json.load(open(os.path.join(atlasDir, f), encoding="utf-8"))
            for fr in data["frames"]:
                frames[fr["name"]] = (f, fr)
    return frames


def _CheckFrame(atlas, fr, size):
    errors = []
    w, h = size
    if fr["x"] < 2 or fr["y"] < 2 or fr["x"] + fr["w"] + 2 > w or fr["y"] + fr["h"] + 2 > h:
        errors.append(f"{atlas}: {fr['name']} leaves no padding inside the sheet")
    l, b, r, t = fr["border"]
    if l + r > fr["w"] or b + t > fr["h"]:
        errors.append(f"{atlas}: {fr['name']} borders exceed its size")
    return errors


def _CheckRig(name, rig, frames):
    errors = []
    bones = set()
    for b in rig["bones"]:
        if "parent" in b and b["parent"] not in bones:
            errors.append(f"{name}: bone {b['name']} comes before its parent {b['parent']}")
        bones.add(b["name"])
    slots = {s["name"] for s in rig["slots"]}
    for s in rig["slots"]:
        if s["bone"] not in bones:
            errors.append(f"{name}: slot {s['name']} on unknown bone {s['bone']}")
        if s["sprite"] is not None and s["sprite"] not in frames:
            errors.append(f"{name}: slot {s['name']} shows unknown sprite {s['sprite']}")
    for anim, a in rig["animations"].items():
        keys = []
        for kind, known, table in (("bone", bones, a["bones"]), ("slot", slots, a["slots"])):
            for target, lines in table.items():
                if target not in known:
                    errors.append(f"{name}.{anim}: unknown {kind} {target}")
                keys += [(f"{kind} {target}", tl) for tl in lines.values()]
        for what, tl in keys:
            times = [k["t"] for k in tl]
            if times != sorted(times) or times[-1] > a["duration"] + 1e-6:
                errors.append(f"{name}.{anim}: {what} keys out of order or past the end")
        for s, lines in a["slots"].items():
            for k in lines.get("sprite", []):
                if k["v"] is not None and k["v"] not in frames:
                    errors.append(f"{name}.{anim}: unknown sprite {k['v']}")
        for e in a.get("events", []):
            if not 0 <= e["t"] <= a["duration"] + 1e-6:
                errors.append(f"{name}.{anim}: event {e['name']} outside the animation")
    return errors


def _Overlaps(byAtlas):
    """Frames whose padded rectangles overlap inside one atlas."""
    errors = []
    for atlas, frs in byAtlas.items():
        boxes = sorted((fr["x"] - 2, fr["y"] - 2, fr["x"] + fr["w"] + 2, fr["y"] + fr["h"] + 2, fr["name"]) for fr in frs)
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                if b[0] >= a[2]:
                    break
                if b[1] < a[3] and a[1] < b[3]:
                    errors.append(f"{atlas}: {a[4]} overlaps {b[4]}")
    return errors


def Check(atlasDir, spineDir):
    """Every problem found, as readable lines; empty when the content is consistent."""
    from PIL import Image
    frames = _Frames(atlasDir)
    errors = []
    sizes = {}
    for atlas, fr in frames.values():
        if atlas not in sizes:
            sizes[atlas] = Image.open(os.path.join(atlasDir, atlas[:-5] + ".png")).size
        errors += _CheckFrame(atlas, fr, sizes[atlas])
    byAtlas = {}
    for atlas, fr in frames.values():
        byAtlas.setdefault(atlas, []).append(fr)
    errors += _Overlaps(byAtlas)
    for f in sorted(os.listdir(spineDir)):
        errors += _CheckRig(f[:-5], json.load(open(os.path.join(spineDir, f), encoding="utf-8")), frames)
    return errors
