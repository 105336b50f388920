# Character figures: the four heroes, the chain's head monster and the three bosses.
from artkit import INK, Circle, Dark, Ellipse, Eye, Light, Mid, Path, RRect, Shine
from figure import Figure, Part
import weapons

# Hero figures stand on (0, 0); the head sits on the neck at (0, -100). Hero N is row N of the hero table.
HeroKeys = ["panda", "fox", "penguin", "tiger"]


def _Face(cheek="#FF9AB5", muzzle=None, y=-148, nose=True):
    items = []
    if muzzle:
        items.append(Ellipse(0, y + 22, 28, 18, muzzle, None))
    items += [Eye(-22, y, 9), Eye(22, y, 9),
              Ellipse(-38, y + 16, 9, 6, cheek, None, extra='fill-opacity="0.8"'),
              Ellipse(38, y + 16, 9, 6, cheek, None, extra='fill-opacity="0.8"')]
    if nose:
        items += [Ellipse(0, y + 12, 6, 4, INK, None), Path(f"M-10 {y + 20} Q0 {y + 28} 10 {y + 20}", "none", INK, 4)]
    return items


def _Body(fur, belly, arm, feet):
    return [Ellipse(-24, -6, 22, 12, feet), Ellipse(24, -6, 22, 12, feet),
            Path("M-44 -10 C-50 -60 -34 -104 0 -104 C34 -104 50 -60 44 -10 Z", fur),
            Ellipse(0, -42, 26, 30, belly, None),
            Ellipse(-40, -62, 13, 20, arm, INK, 5)]


def _Tool(kind, colour, paw):
    """The watering tool in the right paw; joint at the paw (44, -62)."""
    hand = Ellipse(44, -62, 13, 12, paw, INK, 5)
    if kind == "can":
        return [RRect(30, -92, 44, 40, 10, Mid(colour)), Path("M72 -82 L104 -108 L110 -100 L76 -70 Z", Mid(colour)),
                Ellipse(108, -106, 9, 6, Dark(colour)), Path("M38 -92 Q52 -114 66 -92", "none", INK, 6), hand]
    return [RRect(34, -96, 30, 46, 10, Mid(colour)), RRect(36, -110, 26, 16, 5, "#FFFFFF"),
            Path("M60 -106 H86 V-98 H62 Z", "#FFFFFF", INK, 4),
            Path("M44 -94 V-58", "none", "#FFFFFF", 5, 'stroke-opacity="0.5"'), hand]


def _Hero(n, fur, belly, ears, tail, tool, toolColour, head, arm=None, feet=None, paw="#FFFFFF"):
    f = Figure("Heroes", f"hero{n}", (300, 300), (150, 260))
    f.parts = [Part("tail", "body", (28, -30), tail),
               Part("earL", "head", (-36, -196), ears[0]),
               Part("earR", "head", (36, -196), ears[1]),
               Part("body", "root", (0, 0), _Body(fur, belly, arm or fur, feet or arm or fur)),
               Part("head", "body", (0, -100), head),
               Part("tool", "body", (44, -62), _Tool(tool, toolColour, paw))]
    return f


def PointyEar(x, colour, inner, tall=1.0):
    s = 1 if x > 0 else -1
    return [Path(f"M{x - 22 * s} {-186} L{x + 6 * s} {-236 - 20 * (tall - 1) * 3} L{x + 26 * s} {-176} Z", colour),
            Path(f"M{x - 10 * s} {-188} L{x + 5 * s} {-220 - 20 * (tall - 1) * 3} L{x + 15 * s} {-184} Z", inner, None)]


def RoundEar(x, colour, inner):
    return [Circle(x, -198, 22, colour), Circle(x, -198, 10, inner, None)]


def Panda(n):
    patches = [Ellipse(-22, -150, 17, 20, INK, None, extra='transform="rotate(25 -22 -150)"'),
               Ellipse(22, -150, 17, 20, INK, None, extra='transform="rotate(-25 22 -150)"')]
    head = [Circle(0, -150, 62, "#FFFFFF")] + patches + _Face(muzzle="#F1F1F6")
    return _Hero(n, "#FFFFFF", "#F1F1F6", [RoundEar(x, INK, "#5A4E6E") for x in (-40, 40)],
                 [Circle(30, -24, 12, "#FFFFFF")], "can", "green", head, arm=INK, paw=INK)


def Fox(n):
    fur = "#FF8A3C"
    head = [Circle(0, -150, 62, fur), Path("M-62 -146 C-40 -150 -20 -130 0 -118 C20 -130 40 -150 62 -146 "
                                           "C60 -100 -60 -100 -62 -146 Z", "#FFFFFF", None)] + _Face()
    tail = [Path("M18 -20 C90 0 110 -80 70 -120 C66 -80 50 -50 18 -40 Z", fur),
            Path("M74 -118 C90 -100 92 -84 86 -70 C76 -86 72 -100 74 -118 Z", "#FFFFFF", None)]
    return _Hero(n, fur, "#FFFFFF", [PointyEar(x, fur, INK, 1.3) for x in (-38, 38)], tail, "bottle", "yellow",
                 head, feet=INK)


def Penguin(n):
    navy = "#4C5C96"
    mask = Path("M0 -128 C-30 -104 -56 -120 -50 -150 C-46 -176 -20 -184 0 -164 C20 -184 46 -176 50 -150 "
                "C56 -120 30 -104 0 -128 Z", "#FFFFFF", None)
    head = ([Circle(0, -150, 62, navy), mask] + _Face(y=-150, nose=False) +
            [Path("M-12 -136 L0 -122 L12 -136 L0 -142 Z", Mid("orange"), INK, 4), Shine(-30, -190, 12, 6)])
    # Yellow brow tufts that sweep out sideways (a crested penguin), not up like horns.
    crest = [[Path(f"M{s * 12} -184 C{s * 40} -198 {s * 64} -196 {s * 80} -178 C{s * 62} -184 {s * 50} -180 {s * 40} -172 "
                   f"C{s * 30} -172 {s * 20} -176 {s * 12} -184 Z", Light("yellow"), INK, 4)] for s in (-1, 1)]
    return _Hero(n, navy, "#FFFFFF", crest, [Path("M18 -14 L44 -4 L22 -30 Z", navy, INK, 4)], "bottle", "pink",
                 head, feet=Mid("orange"), paw=navy)


def Tiger(n):
    fur = Light("orange")
    stripes = [Path("M-10 -210 L-4 -188 M10 -210 L4 -188 M0 -212 V-190", "none", INK, 6),
               Path("M-62 -156 L-44 -150 M-60 -138 L-46 -138 M62 -156 L44 -150 M60 -138 L46 -138", "none", INK, 5)]
    head = [Circle(0, -150, 62, fur)] + stripes + _Face(muzzle="#FFF1DC")
    tailPath = "M20 -24 C70 -20 84 -70 64 -98"
    tail = [Path(tailPath, "none", INK, 24), Path(tailPath, "none", fur, 12),
            Path(tailPath, "none", INK, 12, 'stroke-dasharray="1 15"')]
    body = _Hero(n, fur, "#FFF1DC", [RoundEar(x, fur, "#FFF1DC") for x in (-40, 40)], tail, "can", "blue", head)
    body.parts[3].items.append(Path("M-40 -70 L-28 -66 M40 -70 L28 -66 M-42 -44 L-30 -42 M42 -44 L30 -42",
                                    "none", INK, 5))
    return body


def Heroes():
    return [Panda(1), Fox(2), Penguin(3), Tiger(4)]


def Head():
    """The chain's leader: a horned red chomper seen from the side, facing +x, with a hinged lower jaw."""
    f = Figure("Head", "", (220, 200), (110, 100))
    spikes = "".join(Path(f"M{x} {y} l-26 -8 l8 22 Z", Mid("purple"), INK, 4) for x, y in [(-40, -20), (-48, 6), (-40, 30)])
    upperTeeth = "".join(Path(f"M{x} 8 l6 12 l6 -12 Z", "#FFFFFF", INK, 3) for x in (22, 36, 50))
    lowerTeeth = "".join(Path(f"M{x} 22 l6 -11 l6 11 Z", "#FFFFFF", INK, 3) for x in (28, 44))
    f.parts = [
        Part("tail", "body", (-40, 4), [spikes]),
        Part("body", "root", (0, 0), [Path("M-48 0 C-48 -52 -4 -66 30 -56 C64 -46 76 -14 70 10 L10 10 C-4 30 -40 34 -48 0 Z",
                                            Mid("red")),
                                       Path("M4 8 L70 8 L66 34 C40 44 16 40 4 8 Z", "#5A1025", INK, 4),
                                       upperTeeth,
                                       Path("M-10 -60 L-2 -86 L12 -58 Z M22 -56 L40 -78 L44 -50 Z", Light("yellow"), INK, 4),
                                       Ellipse(-16, 2, 22, 12, Light("red"), None, extra='fill-opacity="0.6"'),
                                       Circle(24, -22, 17, "#FFFFFF", INK, 4), Eye(28, -22, 8),
                                       Shine(-20, -34, 12, 6)]),
        Part("jaw", "body", (0, 18), [Path("M-8 18 C-6 42 40 52 68 24 L66 20 C40 26 10 24 -4 14 Z", Dark("red")),
                                      lowerTeeth]),
        Part("brow", "body", (24, -44), [Path("M6 -46 L46 -34", "none", INK, 9)]),
    ]
    return f


def _Boss(n, body, face, arms, hat, armsInFront):
    f = Figure(f"Boss{n}", "", (340, 320), (170, 290))
    armParts = [Part("armL", "body", (-86, -96), arms[0]), Part("armR", "body", (86, -96), arms[1])]
    trunk = [Part("body", "root", (0, 0), body), Part("face", "body", (0, -110), face)]
    f.parts = (trunk + armParts if armsInFront else armParts + trunk) + [Part("hat", "body", (0, -196), hat)]
    return f


def _BossFace(y, mean=True):
    items = [Circle(-34, y, 22, "#FFFFFF", INK, 5), Circle(34, y, 22, "#FFFFFF", INK, 5), Eye(-30, y + 2, 11), Eye(30, y + 2, 11),
             Path(f"M-40 {y + 46} Q0 {y + 70} 40 {y + 46} Q0 {y + 56} -40 {y + 46} Z", INK, INK, 5),
             Path(f"M-26 {y + 50} l6 10 l6 -9 M14 {y + 50} l6 10 l6 -9", "#FFFFFF", None)]
    if mean:
        items += [Path(f"M-58 {y - 30} L-14 {y - 16}", "none", INK, 10), Path(f"M58 {y - 30} L14 {y - 16}", "none", INK, 10)]
    return items


def Bosses():
    slime = _Boss(1,
                  [Path("M-110 0 C-124 -120 -60 -200 0 -200 C60 -200 124 -120 110 0 Z",
                        "#A66BFF"), Ellipse(0, -40, 80, 30, Light("purple"), None, extra='fill-opacity="0.7"'),
                   Shine(-56, -150, 22, 11)],
                  _BossFace(-130),
                  [[Ellipse(-100, -80, 24, 34, Mid("purple"), INK, 6)], [Ellipse(100, -80, 24, 34, Mid("purple"), INK, 6)]],
                  [Path("M-50 -190 L-56 -246 L-24 -222 L0 -262 L24 -222 L56 -246 L50 -190 Z", Mid("gold")),
                   Circle(0, -214, 9, Mid("red"), INK, 4)], True)
    golem = _Boss(2,
                  [Path("M-104 0 L-116 -130 L-60 -196 L60 -196 L116 -130 L104 0 Z", "#E07A3C"),
                   Path("M-70 -60 L-40 -40 L-60 -20 M60 -150 L80 -120 M40 -30 L70 -50", "none", Dark("orange"), 6),
                   Shine(-60, -160, 20, 9)],
                  _BossFace(-130),
                  [[Circle(-112, -70, 34, "#B8B8C8"), Path("M-126 -82 L-100 -74", "none", INK, 4)],
                   [Circle(112, -70, 34, "#B8B8C8"), Path("M126 -82 L100 -74", "none", INK, 4)]],
                  [Path("M-60 -190 C-96 -220 -90 -262 -70 -276 C-70 -240 -52 -220 -30 -196 Z", "#FFF1DC"),
                   Path("M60 -190 C96 -220 90 -262 70 -276 C70 -240 52 -220 30 -196 Z", "#FFF1DC")], True)
    ghost = _Boss(3,
                  [Path("M-96 0 C-110 -60 -104 -200 0 -204 C104 -200 110 -60 96 0 Q64 -24 32 0 Q0 -24 -32 0 Q-64 -24 -96 0 Z",
                        Light("teal")), Shine(-52, -160, 20, 10)],
                  _BossFace(-130),
                  [[Path("M-86 -96 C-150 -160 -170 -60 -150 -30 C-140 -60 -120 -60 -100 -40 Z", Mid("teal"), INK, 6)],
                   [Path("M86 -96 C150 -160 170 -60 150 -30 C140 -60 120 -60 100 -40 Z", Mid("teal"), INK, 6)]],
                  [Path("M-40 -196 L-60 -250 L-10 -200 Z", Mid("purple")), Path("M40 -196 L60 -250 L10 -200 Z", Mid("purple"))], False)
    return [slime, golem, ghost]


def Figures():
    return Heroes() + [Head()] + Bosses() + [weapons.Figure_(k) for k in range(1, 5)]


def Sprites():
    return [s for f in Figures() for s in f.Sprites()]


