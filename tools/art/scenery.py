# Clouds, the main menu's sky and hills, and the battle's fields with the scenery beside them, one set per look.
import random

from artkit import INK, Circle, Dark, Doc, Ellipse, Light, Mid, Path, RRect, Sprite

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


def Tree(x, y, s, colour="green"):
    trunk = Path(f"M{x - 16 * s} {y} L{x - 10 * s} {y - 120 * s} L{x + 10 * s} {y - 120 * s} L{x + 16 * s} {y} Z",
                 Mid("brown"), INK, 5)
    return trunk + Bush(x, y - 150 * s, s * 1.1, colour)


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


# A level's look: the field's colours and the scenery's. "meadow" is the first levels' green lawn.
LOOKS = {
    "meadow": dict(grass=["#86D654", "#7ACF4E", "#9BE06A", "#A6E579"], band="#6BBE45", tuft=Mid("green"),
                   lowTuft="#78C850", patch="#5DB83C", bush="green", rock="#C4C4D2",
                   flowers=["pink", "red", "purple", "cream", "orange", "yellow"]),
    "autumn": dict(grass=["#E9C46A", "#E0B957", "#F0D27E", "#F4DA92"], band="#C99A3E", tuft="#B9852F",
                   lowTuft="#D2A548", patch="#C89A3C", bush="orange", rock="#CDBFA8",
                   flowers=["red", "orange", "yellow", "brown"]),
    "frost": dict(grass=["#E4F0FC", "#D8E8F8", "#EEF6FF", "#F6FAFF"], band="#B9D2EC", tuft="#9DBEDF",
                  lowTuft="#B5CFEA", patch="#C4DAF0", bush="teal", rock="#AEB8CC",
                  flowers=["blue", "cream", "pink"]),
    "dusk": dict(grass=["#5E9E74", "#548F68", "#6AAA80", "#74B48A"], band="#41765A", tuft="#3C6E52",
                 lowTuft="#4C8463", patch="#4A8060", bush="teal", rock="#9A9FB2",
                 flowers=["purple", "pink", "cream", "yellow"]),
}

FlankWidth = 1200  # reference pixels beside the field: 30 units, past a 16:9 screen's edge
FlankScale = 1020 / FlankWidth


def FlowerBed(x, y, rng, look, n=5):
    """A cluster of flowers on a soft darker patch, for the field's edges."""
    items = [Ellipse(x, y, 70, 34, look["patch"], None, extra='fill-opacity="0.55"')]
    for _ in range(n):
        items.append(Flower(x + rng.uniform(-50, 50), y + rng.uniform(-18, 18), rng.choice(look["flowers"]),
                            rng.uniform(9, 13)))
    return "".join(items)


def Rock(x, y, look, s=1.0):
    return Ellipse(x, y, 30 * s, 19 * s, look["rock"], INK, 5) + Ellipse(x - 8 * s, y - 7 * s, 11 * s, 5 * s, "#E8E8F0", None)


def Grass(d, w, look):
    grass = d.Grad([(0, look["grass"][0]), (0.64, look["grass"][1]), (0.66, look["grass"][2]), (1, look["grass"][3])])
    d.Add(f'<rect width="{w}" height="1920" fill="{grass}"/>')


def Band(d, w, look):
    """The band that parts the chain's field from the gate zone, continued beside the field."""
    d.Add(Path(f"M0 1240 C{w / 4} 1270 {w * 3 / 4} 1210 {w} 1250 V1272 C{w * 3 / 4} 1232 {w / 4} 1292 0 1262 Z",
               look["band"], None, extra='fill-opacity="0.8"'))


def BattleBackground(name, atlas, look):
    d = Doc(1080, 1920, shadow=False)
    rng = random.Random(5)
    Grass(d, 1080, look)
    # Mown lawn stripes up the field, calm bands across the gate zone below.
    for x in range(0, 1080, 180):
        d.Add(f'<rect x="{x}" y="0" width="90" height="1240" fill="#FFFFFF" fill-opacity="0.07"/>')
    for y in range(1290, 1920, 120):
        d.Add(f'<rect x="0" y="{y}" width="1080" height="60" fill="#FFFFFF" fill-opacity="0.07"/>')
    Band(d, 1080, look)
    # Hedge along the top where the chains come in.
    for x in range(-40, 1120, 95):
        d.Add(Bush(x, 20 + rng.uniform(-8, 8), 0.85, look["bush"]))
    for _ in range(36):
        x, y = rng.uniform(10, 1070), rng.uniform(140, 1220)
        d.Add(Tuft(x, y, look["tuft"], rng.uniform(0.7, 1.0)))
    for x, y in [(70, 300), (1010, 560), (60, 900), (1020, 1140), (980, 230), (90, 1170)]:
        d.Add(FlowerBed(x, y, rng, look))
    for x, y, s in [(-10, 600, 1.0), (1090, 860, 1.1)]:
        d.Add(Bush(x, y, s, look["bush"]))
    for x, y in [(250, 1050), (840, 700), (300, 420)]:
        d.Add(Rock(x, y, look))
    for _ in range(10):
        x, y = rng.uniform(20, 1060), rng.uniform(1320, 1900)
        d.Add(Tuft(x, y, look["lowTuft"], rng.uniform(0.55, 0.8)))
    for x, y in [(40, 1880), (1040, 1870)]:
        d.Add(FlowerBed(x, y, rng, look, 4))
    return Sprite(f"Battle/{name}", atlas, d, scale=BgScale,
                  purpose=f"battle field background, {look['bush']} hedges, 1080x1920 reference (27x48 units; stored at 1020x1813)")


def Fence(x, top, bottom):
    """A wooden fence seen from above, running down the field's edge."""
    rail = RRect(x - 7, top, 14, bottom - top, 7, Mid("brown"), INK, 4)
    posts = "".join(RRect(x - 13, y, 26, 26, 7, Light("brown"), INK, 4) for y in range(top + 20, bottom - 20, 150))
    return rail + posts


def Flank(name, atlas, look):
    """Scenery right of the field for screens wider than the portrait column (mirrored on the left)."""
    w = FlankWidth
    d = Doc(w, 1920, shadow=False)
    rng = random.Random(9)
    Grass(d, w, look)
    Band(d, w, look)
    d.Add(f'<rect width="{w}" height="1920" fill="#1A0F2E" fill-opacity="0.08"/>')
    for x in range(0, w + 60, 95):
        d.Add(Bush(x, 20 + rng.uniform(-8, 8), 0.85, look["bush"]))
    for _ in range(40):
        d.Add(Tuft(rng.uniform(80, w - 10), rng.uniform(140, 1900), look["tuft"], rng.uniform(0.7, 1.0)))
    for x, y in [(260, 420), (900, 300), (620, 980), (300, 1500), (980, 1700), (760, 1420)]:
        d.Add(FlowerBed(x, y, rng, look))
    for x, y, s in [(480, 640, 1.0), (1050, 1060, 0.8), (180, 1120, 0.7), (560, 1760, 0.9)]:
        d.Add(Rock(x, y, look, s))
    for x, y, s in [(1080, 560, 1.2), (240, 880, 0.9), (880, 1560, 1.1)]:
        d.Add(Bush(x, y, s, look["bush"]))
    for x, y, s in [(620, 560, 1.2), (1000, 1300, 1.0), (420, 1330, 0.9), (140, 1880, 1.1)]:
        d.Add(Tree(x, y, s, look["bush"]))
    d.Add(Fence(34, 90, 1900))
    return Sprite(f"Battle/{name}", atlas, d, scale=FlankScale, purpose=f"scenery beside the {look['bush']} field on wide screens, "
                  "1200x1920 reference (30x48 units; stored at 1020x1632)")


def Sprites():
    out = Clouds() + [MenuBackground()]
    for look, colours in LOOKS.items():
        suffix = "" if look == "meadow" else "_" + look
        atlas = "battle_bg" + suffix  # one texture per look: a battle loads only its own
        out += [BattleBackground("bg_field" + suffix, atlas, colours), Flank("bg_flank" + suffix, atlas, colours)]
    return out
