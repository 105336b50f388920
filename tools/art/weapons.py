# The four fruit turrets, drawn around their turning centre with the barrel along +x.
from artkit import INK, Circle, Dark, Ellipse, Group, Light, Line, Mid, Path, RRect, Shine, Star
from figure import Figure, Part

Names = ["banana rifle", "tomato shell launcher", "dragon-fruit machine gun", "watermelon laser"]


def _Mount():
    return [Circle(0, 8, 36, "#5B5F78"), Circle(0, 8, 24, "#7D829C", None), Circle(0, 8, 8, INK, None)]


def _Flash(x):
    return [Path(Star(x + 18, 0, 26, 11, 8, 0), "#FFF3A0", Mid("orange"), 4), Circle(x + 18, 0, 9, "#FFFFFF", None)]


def _Banana():
    body = [Path("M-60 -30 C-58 10 -20 34 30 26 C44 24 50 14 46 6 C10 14 -30 4 -44 -30 Z", Mid("yellow")),
            Path("M-50 -22 C-42 4 -10 18 30 16", "none", Light("yellow"), 6),
            Path("M-40 -8 C-28 8 -6 16 20 18", "none", Dark("yellow"), 4),
            Path("M-64 -30 L-58 -42 L-44 -36 L-46 -28 Z", Dark("brown"), INK, 4),
            Path("M44 4 L54 8 L50 16 Z", Dark("brown"), INK, 3), Shine(-46, -14, 8, 4, 60)]
    barrel = [RRect(0, -13, 64, 22, 9, "#4A4E66"), RRect(44, -17, 18, 30, 6, Light("yellow")),
              Line(8, -5, 38, -5, "#8A90AE", 4)]
    return body, barrel, 64


def _Tomato():
    body = [Circle(-6, 0, 42, Mid("red")), Path("M-30 -14 C-22 -30 0 -34 8 -28", "none", Light("red"), 7),
            Path(Star(-6, -36, 20, 8, 5), Mid("green"), INK, 4), Shine(-22, -16, 10, 6)]
    barrel = [RRect(0, -19, 50, 38, 12, Dark("green")), RRect(38, -23, 18, 46, 8, Mid("green")),
              Ellipse(56, 0, 6, 16, INK, None)]
    return body, barrel, 56


def _Dragon():
    scales = "".join(Path(f"M{x} {y} q10 -14 20 -4 q-6 8 -20 4 Z", Mid("green"), INK, 3)
                     for x, y in [(-40, -20), (-10, -30), (12, -14), (-30, 12), (0, 18), (-54, 0)])
    body = [Ellipse(-10, 0, 48, 38, Mid("pink")), scales, Shine(-24, -16, 10, 6)]
    barrel = [RRect(0, -20, 24, 40, 8, "#4A4E66")]
    for y in (-12, 0, 12):
        barrel.append(RRect(18, y - 5, 52, 10, 5, "#7D829C", INK, 4))
    barrel.append(RRect(54, -20, 12, 40, 5, Mid("pink"), INK, 4))
    return body, barrel, 70


def _Melon():
    stripes = "".join(Path(f"M{x} -40 C{x - 14} -14 {x - 14} 14 {x} 40", "none", Dark("green"), 7)
                      for x in (-30, -8, 14))
    body = [Circle(-8, 0, 44, Light("green")), stripes, Circle(-8, 0, 44, "none"), Shine(-26, -20, 10, 6)]
    barrel = [RRect(0, -16, 54, 32, 10, "#5B5F78"), RRect(46, -22, 16, 44, 7, "#3A3E55"),
              Circle(64, 0, 12, "#FF5A7A", INK, 4), Circle(66, -3, 4, "#FFFFFF", None)]
    return body, barrel, 70


_Draw = [_Banana, _Tomato, _Dragon, _Melon]


def Figure_(k):
    body, barrel, tip = _Draw[k - 1]()
    barrelAt = 18
    f = Figure(f"Weapon{k}", "", (260, 180), (90, 90))
    f.parts = [Part("mount", "root", (0, 8), _Mount()),
               Part("barrel", "body", (barrelAt, 0), [Group(barrel, f"translate({barrelAt} 0)")]),
               Part("body", "root", (0, 0), body),
               Part("flash", "barrel", (barrelAt + tip, 0), _Flash(barrelAt + tip))]
    return f


def IconArt(k):
    f = Figure_(k)
    return [Group(sum((p.items for p in f.parts if p.name != "flash"), []), "translate(-14 0)")]

