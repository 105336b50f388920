"""Writes the level templates assets/Prefab/Word/Level1..19.json from the designs below, and the
first level's path, speeds, gates and player into Level0.json (whose looks are kept).

Each level is a path shape, a boss path, the chain's speeds and a gate layout. The hero,
its HUD and each gate kind are nested templates (Prefab/Battle/...), so a level file holds
only what makes the level itself. Run: /usr/bin/python3 tools/levels/generate.py
(--check: change nothing, exit 1 if a template differs from what the script would write).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import jsonfmt  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Prefab", "Word")

# The play field in world units (40 reference pixels each; the screen is 27 x 48).
X_EDGE = 11.0   # chain paths stay within +-X_EDGE once on screen
TOP, BOTTOM = 18.5, -4.0
ENTRY_X = 14.5  # paths begin just off screen
ROW1, ROW2 = -17.2, -20.4  # gate rows under the hero (who stands at y -15)
RECOVERY_Y = -23.2
# The first level's chain enters on screen at the left, this low: within a few shots' flight of the hero.
LOW_ENTRY_X, LOW_ENTRY_Y = -10.5, -7.0
# The first level's chest stands this far right of the hero's starting place: its box (3.2 wide)
# misses a drop falling straight from there (radius 0.3) and takes the x2's copies scattered right.
FIRST_CHEST_X = 1.97
# The first level's head and closing-up speeds: a slow walk, so its three waves last over a minute.
FIRST_LEVEL_SPEED, FIRST_LEVEL_CLOSE_UP = 0.8, 1.0
# Balance: the chain's designed speeds climb from 1.0; the battle keeps only this share of the climb,
# so the heads and bosses of the last levels leave a levelled hero time to thin each wave.
SPEED_RAMP = 1.5


def r(v):
    return round(v, 2)


# ---- path shapes -------------------------------------------------------------------------

def serpentine(rows, top=TOP, bottom=BOTTOM, width=X_EDGE - 2, start_left=True, end_x=0.0):
    """Horizontal runs joined by round turns at the sides, top to bottom."""
    ys = [top - (top - bottom) * i / (rows - 1) for i in range(rows)]
    side = -1 if start_left else 1
    pts = [(side * ENTRY_X, ys[0])]
    for i, y in enumerate(ys):
        far = -side
        pts.append((far * width, y))
        if i + 1 < len(ys):
            mid = (y + ys[i + 1]) / 2
            pts.append((far * min(width + 2.5, X_EDGE + 0.5), mid))
            pts.append((far * width, ys[i + 1]))
        side = far
    pts[-1] = (end_x, ys[-1])
    return pts


def zigzag(legs, top=TOP, bottom=BOTTOM, width=X_EDGE, start_left=True):
    """Straight diagonal legs with sharp corners: the chain swings across the screen."""
    side = -1 if start_left else 1
    pts = [(side * ENTRY_X, top)]
    for i in range(1, legs + 1):
        side = -side
        y = top - (top - bottom) * i / legs
        pts.append((side * width, y))
    pts[-1] = (pts[-1][0] * 0.3, bottom)
    return pts


def spiral(turns, cx=0.0, cy=(TOP + BOTTOM) / 2, rx=X_EDGE, ry=(TOP - BOTTOM) / 2, inner=0.25, steps_per_turn=10,
           clockwise=False):
    """An inward spiral ending near its centre: long, and always in view."""
    turn = -1 if clockwise else 1
    pts = [(turn * ENTRY_X, cy + ry)]
    total = int(turns * steps_per_turn)
    for i in range(total + 1):
        t = i / total
        k = 1 - (1 - inner) * t
        a = math.pi / 2 + turn * 2 * math.pi * turns * t
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def sine(waves, amplitude=X_EDGE - 1, top=TOP, bottom=BOTTOM, samples=40, phase=0.0):
    """A vertical wave: the chain snakes straight down the middle."""
    pts = [(0.0 + amplitude * math.sin(phase), top + 3)]
    for i in range(samples + 1):
        t = i / samples
        pts.append((amplitude * math.sin(phase + 2 * math.pi * waves * t), top - (top - bottom) * t))
    return pts


def loops(count, top=TOP - 1, bottom=BOTTOM + 5.6, radius=2.8, start_left=True):
    """A line zig-zagging down that ties a loop at each turn: the chain doubles back on itself."""
    side = -1 if start_left else 1
    pts = [(side * ENTRY_X, top)]
    for i in range(count):
        y = top - (top - bottom) * i / max(count - 1, 1)
        x = -side * (X_EDGE - radius) * (1 if i % 2 == 0 else -1)
        turn = 1 if x > 0 else -1
        for j in range(9):
            a = 2 * math.pi * j / 8
            pts.append((x + turn * radius * math.sin(a), y - radius + radius * math.cos(a)))
    pts.append((0.0, BOTTOM))
    return pts


def stairs(steps, passes=2, top=TOP, bottom=BOTTOM, start_left=True):
    """Flats and drops with square corners, crossing the screen `passes` times: a staircase."""
    side = -1 if start_left else 1
    pts = [(side * ENTRY_X, top)]
    drops = steps * passes
    dy = (top - bottom) / drops
    x, y = side * X_EDGE, top
    for p in range(passes):
        direction = -side if p % 2 == 0 else side
        for _ in range(steps):
            x += direction * 2 * X_EDGE / steps
            pts.append((x - direction * 0.4, y))
            pts.append((x, y - 0.4))
            y -= dy
            pts.append((x, y))
    return pts


def boss_path(side, y, stop_x):
    """Walks in from the side to its striking place."""
    s = 1 if side == "right" else -1
    return [(s * 16, y + 1), (s * 10, y + 0.5), (s * 5, y), (stop_x, y)]


# ---- gates -------------------------------------------------------------------------------

def gate_nodes(gates):
    """Nodes below the level's "Gates" object; multipliers and barriers get their values here."""
    nodes = []
    counts = {}
    for kind, x, row, *value in gates:
        counts[kind] = counts.get(kind, 0) + 1
        name = f"{kind}{counts[kind]}"
        y = {1: ROW1, 2: ROW2}[row]
        node = {"name": name, "template": f"Prefab/Battle/Gates/{kind}", "transform": {"position": [r(x), y]}}
        label = f"@Gates/{name}/Label"
        if kind == "Multiplier":
            node["components"] = [{"type": "BulletMultiplier", "multiple": value[0], "NeedBulletCount_text": label}]
        elif kind == "Barrier":
            node["components"] = [{"type": "BulletRecoveryBottom", "NeedBulletCount": value[0],
                                   "NeedBulletCount_text": label}]
        nodes.append(node)
    nodes.append({"name": "Recovery", "template": "Prefab/Battle/Gates/Recovery",
                  "transform": {"position": [0, RECOVERY_Y]}})
    return nodes


def paced(speed):
    """The head's speed in the battle for a designed speed."""
    return r(1.0 + (speed - 1.0) * SPEED_RAMP)


def level(index, path, boss, speed, spacing, close_up, gates):
    start = path[0]
    return {
        "name": f"Level{index}",
        "components": [{
            "type": "SplineBlockController",
            "spline": "@ChainPath",
            "blockPrefab_Head": "Prefab/Enemy/Head",
            "blockPrefab_Body": "Prefab/Enemy/Body",
            "spline_Boss": "@BossPath",
            "blockPrefab_Boss": ["Prefab/Enemy/Boss1", "Prefab/Enemy/Boss2", "Prefab/Enemy/Boss3"],
            "parent": "@Enemies",
            "spacing": spacing,
            "moveSpeed": paced(speed),
            "upMoveSpeed": close_up,
        }],
        "children": [
            {"name": "Background", "components": [
                {"type": "SpriteRenderer", "sprite": "Battle/bg_field", "sortingOrder": -100},
                {"type": "BackgroundCover"}]},
            {"name": "ChainPath", "components": [{"type": "SplinePath", "points": [[r(x), r(y)] for x, y in path]}]},
            {"name": "BossPath", "components": [{"type": "SplinePath", "points": [[r(x), r(y)] for x, y in boss]}]},
            {"name": "Enemies", "transform": {"position": [r(start[0]), r(start[1])]}},
            {"name": "Gates", "children": gate_nodes(gates)},
            {"name": "Player", "template": "Prefab/Battle/Player"},
        ],
    }


M, B, T, U = "Multiplier", "Barrier", "Treasure", "Unlock"

# index: (path, boss path, head speed, spacing, closing-up speed, gates)
LEVELS = {
    1: (serpentine(4), boss_path("right", 11, 0), 1.0, 2.0, 3.0,
        [(M, -6, 1, 2), (M, 6, 1, 3), (U, -6, 2), (T, 6, 2)]),
    2: (zigzag(5), boss_path("left", 12, 2), 0.55, 2.8, 0.8,
        [(M, 0, 1, 2), (T, 0, 2), (M, -7, 1, 2), (U, -7.5, 2)]),
    3: (serpentine(5, start_left=False), boss_path("right", 8, 2), 2.0, 3.0, 1.0,
        [(M, -6, 1, 2), (B, 5, 1, 12), (M, 5, 2, 3), (T, -7, 2), (U, -0.5, 2)]),
    4: (spiral(1.6), boss_path("left", 9, 0), 1.25, 2.0, 3.2,
        [(M, 0, 1, 3), (B, -7, 1, 15), (T, -7.5, 2), (U, 7.5, 2), (M, 0, 2, 2)]),
    5: (stairs(6), boss_path("right", 13, 3), 1.5, 2.0, 3.2,
        [(M, -6, 1, 2), (M, 6, 1, 2), (T, -7.5, 2), (T, 7.5, 2), (U, 0, 2)]),
    6: (sine(2.0), boss_path("left", 10, -3), 1.55, 1.9, 3.4,
        [(B, 0, 1, 20), (M, 0, 2, 3), (M, -7, 1, 2), (T, 7.5, 2), (U, -7.5, 2)]),
    7: (zigzag(3, start_left=False), boss_path("right", 12, 0), 2.0, 2.0, 3.0,
        [(M, -7, 1, 2), (M, 0, 1, 3), (M, 7, 1, 2), (T, 4, 2), (U, -4, 2)]),
    8: (serpentine(7), boss_path("left", 8, 1), 1.6, 2.0, 3.6,
        [(B, -6, 1, 25), (M, -6, 2, 3), (M, 5, 1, 2), (T, 6, 2), (U, 0, 2)]),
    9: (loops(4), boss_path("right", 12, -1), 2.35, 2.1, 3.4,
        [(M, 0, 1, 2), (B, -7, 1, 25), (B, 7, 1, 25), (T, -7.5, 2), (M, 0, 2, 3), (U, 7.5, 2)]),
    10: (spiral(2.2, clockwise=True), boss_path("left", 9, 2), 2.15, 1.6, 3.6,
         [(M, -4, 1, 3), (M, 4, 1, 2), (B, -4, 2, 30), (T, 4, 2), (U, -10, 2)]),
    11: (sine(3.0, amplitude=8, phase=math.pi), boss_path("right", 10, 0), 2.4, 1.9, 3.8,
         [(B, 0, 1, 35), (M, 0, 2, 3), (T, -8, 2), (T, 8, 2), (M, -7, 1, 2), (U, 7.5, 1)]),
    12: (stairs(8, start_left=False), boss_path("left", 13, -2), 1.7, 1.6, 3.8,
         [(M, -7, 1, 2), (M, 7, 1, 2), (B, 0, 1, 40), (M, 0, 2, 3), (T, -7.5, 2), (U, 7.5, 2)]),
    13: (serpentine(6, width=X_EDGE - 3, start_left=False, end_x=-4), boss_path("right", 7, 2), 1.95, 1.5, 4.0,
         [(M, -5, 1, 3), (B, 5, 1, 45), (M, 5, 2, 3), (T, -5, 2), (U, 10, 1)]),
    14: (zigzag(8), boss_path("left", 11, 0), 1.75, 1.0, 4.0,
         [(M, 0, 1, 2), (B, -7, 2, 45), (B, 7, 2, 45), (T, 0, 2), (U, -7, 1)]),
    15: (loops(5, start_left=False), boss_path("right", 9, -3), 2.0, 1.0, 6.0,
         [(B, -4, 1, 50), (B, 4, 1, 50), (M, -4, 2, 3), (M, 4, 2, 3), (T, -10, 2), (U, 10, 2)]),
    16: (spiral(2.6), boss_path("left", 9, 0), 2.5, 1.45, 4.2,
         [(M, -7, 1, 2), (M, 0, 1, 2), (M, 7, 1, 3), (B, 7, 2, 60), (T, -3, 2), (U, -9.5, 2)]),
    17: (sine(4.0, amplitude=9), boss_path("right", 12, 0), 2.6, 1.5, 4.4,
         [(B, 0, 1, 60), (M, 0, 2, 3), (M, -7, 1, 2), (T, 7.5, 2), (T, -7.5, 2), (U, 7, 1)]),
    18: (zigzag(2), boss_path("left", 13, 1), 1.6, 1.0, 6.0,
         [(M, -6, 1, 3), (M, 6, 1, 3), (B, -6, 2, 40), (B, 6, 2, 40), (T, 0, 2), (M, 0, 1, 2), (U, 10, 1)]),
    19: (serpentine(8, width=X_EDGE - 1), boss_path("right", 10, 0), 2.2, 1.1, 4.6,
         [(B, -6, 1, 80), (M, -6, 2, 3), (M, 6, 1, 3), (B, 6, 2, 60), (T, 0, 2), (U, 0, 1)]),
}


def read_level(index):
    """The level's template as it stands on disk, or None."""
    path = os.path.join(ROOT, f"Level{index}.json")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def keep_background(lvl, old):
    """The background node belongs to the art: a hand-tuned one on disk survives regeneration."""
    background = next((c for c in (old or {}).get("children", []) if c["name"] == "Background"), None)
    if background is not None:
        lvl["children"] = [background if c["name"] == "Background" else c for c in lvl["children"]]
    return lvl


def first_level_path():
    """The first level's chain comes in low, right over the hero, so the first shots land at once;
    it climbs the right side and walks a serpentine down to the centre."""
    low = [(LOW_ENTRY_X, LOW_ENTRY_Y), (X_EDGE - 3, LOW_ENTRY_Y), (X_EDGE + 0.5, LOW_ENTRY_Y + 2.5),
           (X_EDGE + 0.5, TOP - 3)]
    return low + serpentine(4, start_left=False)[1:]


def extend_level0():
    """Level 0 keeps its looks and gets the tutorial's path, speeds, gates and player: one x2 under
    the hero over the recovery strip, the chest at the edge of its scatter, the crate on the left."""
    lvl = read_level(0)
    lvl["components"][0].update(moveSpeed=FIRST_LEVEL_SPEED, upMoveSpeed=FIRST_LEVEL_CLOSE_UP)
    children = [c for c in lvl["children"] if c["name"] not in ("Gates", "Player")]
    path = first_level_path()
    for node in children:
        if node["name"] == "ChainPath":
            node["components"] = [{"type": "SplinePath", "points": [[r(x), r(y)] for x, y in path]}]
        elif node["name"] == "Enemies":
            node["transform"] = {"position": [r(path[0][0]), r(path[0][1])]}
    children.append({"name": "Gates", "children": gate_nodes([(M, 0, 1, 2), (U, -6.5, 2), (T, FIRST_CHEST_X, 2)])})
    children.append({"name": "Player", "template": "Prefab/Battle/Player"})
    lvl["children"] = children
    return lvl


def templates():
    """Every level template the script owns, by index."""
    out = {0: extend_level0()}
    for index, (path, boss, speed, spacing, close_up, gates) in LEVELS.items():
        out[index] = keep_background(level(index, path, boss, speed, spacing, close_up, gates), read_level(index))
    return out


def main():
    """Writes the templates; with --check only reports those that differ from what it would write."""
    stale = []
    for index, lvl in templates().items():
        path = os.path.join(ROOT, f"Level{index}.json")
        if "--check" not in sys.argv:
            jsonfmt.write(path, lvl)
        elif read_level(index) != lvl:
            stale.append(path)
    for path in stale:
        print(f"{path} differs from tools/levels/generate.py; run it and commit the result")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
