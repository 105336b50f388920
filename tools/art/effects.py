# Effect figures for the Boom, Laser and Heal rigs (parts live in the battle atlas), and the
# battle's feedback sprites: sparks, the kill pop, a tintable goo drop, confetti and the hurt vignette.
import math

from artkit import INK, Circle, Doc, Light, Mid, Path, RRect, Sprite, Star
from figure import Figure, Part


def Boom():
    f = Figure("Boom", "", (300, 300), (150, 150), atlas="battle")
    puffs = []
    for i, a in enumerate(range(0, 360, 120)):
        x, y = 46 * math.cos(math.radians(a + 30)), 46 * math.sin(math.radians(a + 30))
        puffs.append(Part(f"puff{i + 1}", "root", (round(x), round(y)),
                          [Circle(round(x), round(y), 36, Mid("orange"), INK, 5), Circle(round(x) - 4, round(y) - 5, 24, Light("yellow"), None),
                           Circle(round(x) - 10, round(y) - 12, 9, "#FFFFFF", None)]))
    f.parts = puffs + [
        Part("ring", "root", (0, 0), [Circle(0, 0, 70, "none", Mid("orange"), 14), Circle(0, 0, 70, "none", "#FFE680", 5)]),
        Part("flash", "root", (0, 0), [Path(Star(0, 0, 66, 32, 8), Light("yellow"), INK, 5), Circle(0, 0, 28, "#FFFFFF", None)]),
        Part("sparks", "root", (0, 0), [Path(Star(x, y, 14, 5, 4), "#FFFFFF", INK, 3)
                                        for x, y in [(-96, -30), (84, -64), (70, 80), (-60, 90), (10, -110)]]),
    ]
    return f


def Laser():
    f = Figure("Laser", "", (240, 80), (20, 40), atlas="battle")
    core = "#FFFFFF"
    f.parts = [
        Part("beam", "root", (0, 0), [RRect(0, -16, 100, 32, 16, "#FF3D6E", None, extra='fill-opacity="0.45"'),
                                      RRect(0, -8, 100, 16, 8, "#FF9AB5", None), RRect(0, -3, 100, 6, 3, core, None)]),
        Part("glow", "root", (0, 0), [Circle(0, 0, 18, "#FF6F93", INK, 4), Circle(0, 0, 8, core, None)]),
    ]
    return f


def Heal():
    f = Figure("Heal", "", (260, 260), (130, 160), atlas="battle")
    plus = "M-10 -28 H10 V-10 H28 V10 H10 V28 H-10 V10 H-28 V-10 H-10 Z"
    sparks = [Part(f"spark{i + 1}", "root", (x, y), [Path(Star(x, y, 16, 5, 4), "#D8FF9A", INK, 3)])
              for i, (x, y) in enumerate([(-60, -10), (56, -30), (-30, -70), (40, 20)])]
    f.parts = [Part("ring", "root", (0, 0), ['<ellipse cx="0" cy="0" rx="90" ry="32" fill="none" stroke="#5BE05A" '
                                             'stroke-width="10" stroke-opacity="0.8"/>']),
               Part("cross", "root", (0, -40), [f'<path d="{plus}" transform="translate(0 -40)" fill="{Light("green")}" '
                                                f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'])] + sparks
    return f


def Upgrade():
    f = Figure("Upgrade", "", (320, 320), (160, 160), atlas="battle")
    rays = "".join(
        f'<path d="M0 0 L{130 * math.cos(math.radians(a - 7)):.1f} {130 * math.sin(math.radians(a - 7)):.1f} '
        f'L{130 * math.cos(math.radians(a + 7)):.1f} {130 * math.sin(math.radians(a + 7)):.1f} Z"/>'
        for a in range(0, 360, 30))
    arrow = "M0 -70 L44 -20 L18 -20 L18 40 L-18 40 L-18 -20 L-44 -20 Z"
    f.parts = [Part("rays", "root", (0, 0), [f'<g fill="#FFE066" fill-opacity="0.8">{rays}</g>']),
               Part("arrow", "root", (0, 0), [Path(arrow, Light("green")), Path("M0 -52 L26 -24 L8 -24 Z", "#FFFFFF", None,
                                                                                  extra='fill-opacity="0.6"')])] + [
        Part(f"spark{i + 1}", "root", (x, y), [Path(Star(x, y, 16, 6, 4), "#FFFFFF", INK, 3)])
        for i, (x, y) in enumerate([(-70, -50), (74, -30), (-50, 60), (60, 70)])]
    return f


def Feedback():
    spark = Doc(64, 64, shadow=False)
    spark.Add(Path(Star(32, 32, 30, 8, 4, rot=-90), "#FFFFFF", INK, 3),
              Path(Star(32, 32, 17, 5, 4, rot=-45), "#FFFFFF", None), Circle(32, 32, 6, "#FFFFFF", None))
    ring = Doc(128, 128, shadow=False)
    ring.Add(Circle(64, 64, 54, "none", INK, 14), Circle(64, 64, 54, "none", "#FFFFFF", 8))
    # White with an ink rim: a tint gives any body colour and the rim reads on any ground.
    goo = Doc(44, 44, shadow=False)
    goo.Add(Path("M22 4 C30 14 38 20 38 28 A16 16 0 0 1 6 28 C6 20 14 14 22 4 Z", "#FFFFFF", INK, 4),
            Circle(16, 26, 4, "#FFFFFF", None))
    bit = Doc(24, 14, shadow=False)
    bit.Add(RRect(1, 1, 22, 12, 3, "#FFFFFF", None))
    edge = Doc(270, 480, shadow=False)
    edge.Add(RRect(0, 0, 270, 480, 0, edge.Radial([(0.55, "#FFFFFF", 0), (0.85, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.95)],
                                                  r=0.62), None))
    return [
        Sprite("Battle/spark", "battle", spark, purpose="impact spark, white: tint it (gold for criticals)"),
        Sprite("Battle/pop_ring", "battle", ring, purpose="kill pop ring, white with an ink rim: grows and fades"),
        Sprite("Battle/goo", "battle", goo, purpose="goo drop particle, white: tinted with the body's tone"),
        Sprite("UISprite/confetti", "ui", bit, purpose="confetti piece, white: tint each piece"),
        Sprite("UISprite/vignette", "ui", edge, purpose="screen-edge vignette, white: tint it (red for the hurt flash)"),
    ]


def Figures():
    return [Boom(), Laser(), Heal(), Upgrade()]


def Sprites():
    return [s for f in Figures() for s in f.Sprites()] + Feedback()
