# Clouds and the two portrait backgrounds (main menu sky and hills, battle meadow).
import random

from artkit import INK, Circle, Dark, Doc, Ellipse, Light, Mid, Path, Sprite

BgScale = 1020 / 1080  # keeps each background texture within 1024 x 2048


def Cloud(d, x, y, s, tint="#FFFFFF"):
    puffs = [(0, 0, 46), (44, -22, 56), (98, -6, 48), (136, 12, 36), (-36, 14, 34)]
    shape = "".join(Circle(x + px * s, y + py * s, r * s, tint, None) for px, py, r in puffs)
    base = Path(f"M{x - 64 * s} {y + 24 * s} H{x + 166 * s} A24 24 0 0 1 {x + 166 * s} {y + 48 * s} "
                f"H{x - 64 * s} A24 24 0 0 1 {x - 64 * s} {y + 24 * s} Z", tint, None)
    outline = "".join(Circle(x + px * s, y + py * s, r * s, "none", "#8FB4E6", 10 * s) for px, py, r in puffs)
    d.Add(outline, Path(f"M{x - 64 * s} {y + 24 * s} H{x + 166 * s} A24 24 0 0 1 {x + 166 * s} {y + 48 * s} "
                        f"H{x - 64 * s} A24 24 0 0 1 {x - 64 * s} {y + 24 * s} Z", tint, "#8FB4E6", 10 * s),
          shape, base, Ellipse(x + 50 * s, y + 36 * s, 110 * s, 10 * s, "#DCEBFF", None))


def Clouds():
    out = []
    for i, (w, h, s) in enumerate([(340, 190, 1.0), (260, 150, 0.75), (420, 230, 1.25)]):
        d = Doc(w, h, shadow=False)
        Cloud(d, 78 * s, 90 * s, s)
        out.append(Sprite(f"UISprite/cloud{i + 1}", "ui", d, purpose="drifting cloud"))
    return out


def Flower(x, y, colour, r=12):
    petals = "".join(Circle(x + dx * r, y + dy * r, r * 0.8, Light(colour), INK, 3)
                     for dx, dy in [(0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)])
    return petals + Circle(x, y, r * 0.55, Light("yellow"), INK, 3)


def Tuft(x, y, colour, s=1.0):
    return Path(f"M{x - 16 * s} {y} Q{x - 14 * s} {y - 22 * s} {x - 6 * s} {y - 30 * s} Q{x - 4 * s} {y - 12 * s} "
                f"{x} {y - 8 * s} Q{x + 4 * s} {y - 28 * s} {x + 14 * s} {y - 34 * s} Q{x + 12 * s} {y - 12 * s} "
                f"{x + 16 * s} {y} Z", colour, INK, 3)


def Bush(x, y, s, colour="green"):
    puffs = [(-50, 0, 40), (0, -24, 52), (52, -4, 42), (22, 18, 40), (-24, 20, 38)]
    outline = "".join(Circle(x + px * s, y + py * s, r * s, "none", INK, 10) for px, py, r in puffs)
    fill = "".join(Circle(x + px * s, y + py * s, r * s, Mid(colour), None) for px, py, r in puffs)
    shine = "".join(Circle(x + (px - 10) * s, y + (py - 12) * s, r * 0.45 * s, Light(colour), None)
                    for px, py, r in puffs[:3])
    berries = "".join(Circle(x + bx * s, y + by * s, 7 * s, Mid("red"), INK, 3) for bx, by in [(-20, -10), (30, 4), (4, -40)])
    return outline + fill + shine + berries


def Tree(x, y, s):
    trunk = Path(f"M{x - 16 * s} {y} L{x - 10 * s} {y - 120 * s} L{x + 10 * s} {y - 120 * s} L{x + 16 * s} {y} Z",
                 Mid("brown"), INK, 5)
    return trunk + Bush(x, y - 150 * s, s * 1.1)


def MenuBackground():
    d = Doc(1080, 1920, shadow=False)
    rng = random.Random(11)
    sky = d.Grad([(0, "#4FB4FF"), (0.55, "#9FDcFF".upper()), (1, "#E4F8FF")])
    d.Add(f'<rect width="1080" height="1920" fill="{sky}"/>')
    sun = d.Radial([(0, "#FFFBE0", 1), (0.5, "#FFE680", 0.6), (1, "#FFE680", 0)])
    d.Add(Circle(860, 300, 260, sun, None), Circle(860, 300, 96, Light("yellow"), INK, 6))
    for x, y, s in [(120, 220, 1.1), (560, 420, 0.8), (240, 640, 0.7), (900, 760, 0.9)]:
        Cloud(d, x, y, s)
    far = d.Grad([(0, "#A8E88A"), (1, "#7CCB64")])
    d.Add(Path("M-20 1160 C160 1000 320 1010 480 1110 C640 980 860 960 1100 1100 V1920 H-20 Z", far, INK, 6))
    near = d.Grad([(0, Light("green")), (1, Mid("green"))])
    d.Add(Path("M-20 1360 C200 1240 420 1260 620 1340 C800 1260 960 1240 1100 1300 V1920 H-20 Z", near, INK, 6))
    d.Add(Tree(150, 1310, 0.9), Tree(960, 1280, 1.0), Tree(780, 1140, 0.6))
    front = d.Grad([(0, "#5ED13C"), (1, "#34A82A")])
    d.Add(Path("M-20 1600 C260 1520 760 1540 1100 1620 V1920 H-20 Z", front, INK, 6))
    for _ in range(40):
        x, y = rng.uniform(20, 1060), rng.uniform(1420, 1880)
        d.Add(Tuft(x, y, Dark("green"), rng.uniform(0.8, 1.3)))
    for _ in range(26):
        x, y = rng.uniform(30, 1050), rng.uniform(1380, 1880)
        d.Add(Flower(x, y, rng.choice(["pink", "red", "purple", "cream", "orange"]), rng.uniform(9, 14)))
    return Sprite("UISprite/bg_menu", "menu_bg", d, scale=BgScale,
                  purpose="main menu background for a 1080x1920 rect (stored at 1020x1813)")


def FlowerBed(x, y, rng, n=5):
    """A cluster of flowers on a soft darker patch, for the field's edges."""
    items = [Ellipse(x, y, 70, 34, "#5DB83C", None, extra='fill-opacity="0.55"')]
    for _ in range(n):
        items.append(Flower(x + rng.uniform(-50, 50), y + rng.uniform(-18, 18),
                            rng.choice(["pink", "red", "purple", "cream", "orange", "yellow"]), rng.uniform(9, 13)))
    return "".join(items)


def BattleBackground():
    d = Doc(1080, 1920, shadow=False)
    rng = random.Random(5)
    grass = d.Grad([(0, "#86D654"), (0.64, "#7ACF4E"), (0.66, "#9BE06A"), (1, "#A6E579")])
    d.Add(f'<rect width="1080" height="1920" fill="{grass}"/>')
    # Mown lawn stripes up the field, calm bands across the gate zone below.
    for x in range(0, 1080, 180):
        d.Add(f'<rect x="{x}" y="0" width="90" height="1240" fill="#FFFFFF" fill-opacity="0.07"/>')
    for y in range(1290, 1920, 120):
        d.Add(f'<rect x="0" y="{y}" width="1080" height="60" fill="#FFFFFF" fill-opacity="0.07"/>')
    d.Add(Path("M0 1240 C270 1270 810 1210 1080 1250 V1272 C810 1232 270 1292 0 1262 Z", "#6BBE45", None,
               extra='fill-opacity="0.8"'))
    # Hedge along the top where the chains come in.
    for x in range(-40, 1120, 95):
        d.Add(Bush(x, 20 + rng.uniform(-8, 8), 0.85, "green"))
    for _ in range(36):
        x, y = rng.uniform(10, 1070), rng.uniform(140, 1220)
        d.Add(Tuft(x, y, Mid("green"), rng.uniform(0.7, 1.0)))
    for x, y in [(70, 300), (1010, 560), (60, 900), (1020, 1140), (980, 230), (90, 1170)]:
        d.Add(FlowerBed(x, y, rng))
    for x, y, s in [(-10, 600, 1.0), (1090, 860, 1.1)]:
        d.Add(Bush(x, y, s))
    for x, y in [(250, 1050), (840, 700), (300, 420)]:
        d.Add(Ellipse(x, y, 30, 19, "#C4C4D2", INK, 5), Ellipse(x - 8, y - 7, 11, 5, "#E8E8F0", None))
    for _ in range(10):
        x, y = rng.uniform(20, 1060), rng.uniform(1320, 1900)
        d.Add(Tuft(x, y, "#78C850", rng.uniform(0.55, 0.8)))
    for x, y in [(40, 1880), (1040, 1870)]:
        d.Add(FlowerBed(x, y, rng, 4))
    return Sprite("Battle/bg_field", "battle_bg", d, scale=BgScale,
                  purpose="battle meadow background, 1080x1920 reference (27x48 units; stored at 1020x1813)")


def Sprites():
    return Clouds() + [MenuBackground(), BattleBackground()]
