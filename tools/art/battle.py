# Battle sprites: the water drop, gates, chain body segments, the chain's track, projectiles, goo splats and the boss bar.
from artkit import INK, OUT, Circle, Dark, Doc, Ellipse, Eye, Light, Line, Mid, Path, RRect, Shine, Sprite

A = "battle"


def _S(name, doc, purpose, **kw):
    return Sprite("Battle/" + name, A, doc, purpose=purpose, **kw)


def Drop(d, cx, top, h, colour="blue"):
    w = h * 0.72
    dd = (f"M{cx} {top} C{cx + w * 0.2} {top + h * 0.3} {cx + w / 2} {top + h * 0.5} {cx + w / 2} {top + h * 0.68} "
          f"A{w / 2} {w / 2} 0 0 1 {cx - w / 2} {top + h * 0.68} C{cx - w / 2} {top + h * 0.5} {cx - w * 0.2} "
          f"{top + h * 0.3} {cx} {top} Z")
    d.Add(Path(dd, d.Grad([(0, Light(colour)), (1, Mid(colour))]), INK, max(3, h / 10)),
          Shine(cx - w * 0.16, top + h * 0.64, w * 0.12, h * 0.1, -20, 0.8))


def Gates():
    out = []
    mul = Doc(240, 90, shadow=False)
    glass = mul.Grad([(0, "#9FE3FF"), (1, Mid("blue"))])
    mul.Add(RRect(5, 5, 230, 80, 24, glass, INK, OUT, 'fill-opacity="0.6"'),
            RRect(14, 14, 212, 62, 16, "none", "#FFFFFF", 5, 'stroke-opacity="0.75"'),
            RRect(24, 18, 192, 12, 6, "#FFFFFF", None, extra='fill-opacity="0.4"'))
    out.append(_S("gate_multiply", mul, "multiplier gate, room for an 'x2' label, 9-slice", border=(30, 30, 30, 30)))
    rec = Doc(1000, 60, shadow=False)
    rec.Add(RRect(4, 4, 992, 52, 26, rec.Grad([(0, "#D9FF9A"), (1, "#5BE05A")]), INK, 5, 'fill-opacity="0.6"'),
            RRect(14, 12, 972, 12, 6, "#FFFFFF", None, extra='fill-opacity="0.45"'))
    for x in range(60, 1000, 120):
        rec.Add(Path(f"M{x} 22 V40 M{x - 9} 31 H{x + 9}", "none", "#FFFFFF", 6, 'stroke-opacity="0.8"'))
    out.append(_S("gate_recover", rec, "recovery strip, 9-slice", border=(30, 26, 30, 26)))
    bar = Doc(240, 96)
    bar.Add(RRect(6, 6, 228, 78, 16, Mid("brown")))
    for y in (32, 58):
        bar.Add(Line(12, y, 228, y, Dark("brown"), 5))
    for x, y in [(22, 20), (218, 20), (22, 72), (218, 72)]:
        bar.Add(Circle(x, y, 5, "#7D829C", INK, 3))
    bar.Add(RRect(56, 20, 128, 52, 14, "#5A3820", None, extra='fill-opacity="0.55"'))
    out.append(_S("gate_barrier", bar, "barrier block, dark plate for a '-12' label, 9-slice",
                  border=(40, 40, 40, 40)))
    chest = Doc(180, 156)
    chest.Add(RRect(12, 60, 156, 82, 14, Mid("brown")),
              Path("M12 66 V46 C12 10 168 10 168 46 V66 Z", Light("brown")),
              Path("M40 20 V66 M140 20 V66", "none", Mid("gold"), 10),
              RRect(12, 58, 156, 16, 6, Mid("gold")),
              RRect(40, 86, 100, 44, 10, "#5A3820", None, extra='fill-opacity="0.6"'),
              RRect(78, 54, 24, 30, 8, Light("gold")),
              Shine(46, 34, 14, 6))
    out.append(_S("gate_chest", chest, "treasure chest gate, dark plate for a label"))
    crate = Doc(180, 156)
    crate.Add(Path("M20 140 L34 100 H146 L160 140 Z", "#7D829C"),
              RRect(36, 12, 108, 96, 16, Mid("purple")),
              RRect(48, 24, 84, 72, 10, "none", Light("purple"), 5),
              Path("M72 46 C72 28 108 28 108 46 C108 60 90 60 90 74", "none", INK, 16),
              Path("M72 46 C72 28 108 28 108 46 C108 60 90 60 90 74", "none", Light("gold"), 8),
              Circle(90, 90, 7, Light("gold"), INK, 4))
    out.append(_S("gate_weapon", crate, "weapon unlock gate (crate with a question mark)"))
    return out


def Segments():
    out = []
    for i, colour in enumerate(["green", "blue", "purple", "orange", "pink"]):
        d = Doc(96, 100)
        d.Add(Ellipse(30, 80, 12, 8, Dark(colour)), Ellipse(66, 80, 12, 8, Dark(colour)),
              Path("M48 8 C78 8 90 32 90 52 C90 74 72 86 48 86 C24 86 6 74 6 52 C6 32 18 8 48 8 Z",
                   d.Grad([(0, Light(colour)), (1, Mid(colour))])),
              Ellipse(48, 66, 26, 14, Light(colour), None, extra='fill-opacity="0.7"'),
              Circle(34, 42, 12, "#FFFFFF", INK, 4), Circle(62, 42, 12, "#FFFFFF", INK, 4),
              Eye(35, 43, 6), Eye(63, 43, 6),
              Path("M38 60 Q48 68 58 60", "none", INK, 4), Shine(26, 22, 10, 5))
        out.append(_S(f"body{i}", d, f"chain body segment ({colour}), ~84 px", tone=Mid(colour), flash=True))
    return out


def Projectiles():
    out = []
    drop = Doc(28, 36, shadow=False)
    Drop(drop, 14, 2, 32)
    out.append(_S("drop", drop, "water drop"))
    # Shots fly 1 unit (40 px) apart: the banana stands across its flight and is about 16 px
    # deep along it, so a burst reads as separate fruit instead of one rope.
    ban = Doc(26, 40, shadow=False)
    ban.Add(Path("M18 4 C1 8 1 32 18 36 C13 30 13 10 18 4 Z", Mid("yellow"), INK, 3),
            Path("M13 11 C9 17 9 23 13 29", "none", Light("yellow"), 2),
            Path("M16 5 L20 1 L24 4 L19 8 Z", Dark("brown"), INK, 2),
            Circle(18, 35.5, 1.8, Dark("brown"), None))
    out.append(_S("bullet_banana", ban, "banana bullet, flies along +x, standing across its flight"))
    tom = Doc(40, 40, shadow=False)
    tom.Add(Circle(20, 22, 15, Mid("red"), INK, 4), Path("M13 10 L20 14 L27 10 L22 7 L20 2 L18 7 Z", Mid("green"), INK, 2.5),
            Shine(14, 18, 4, 3))
    out.append(_S("bullet_tomato", tom, "tomato shell"))
    seed = Doc(34, 26, shadow=False)
    seed.Add(Ellipse(17, 13, 15, 10, Light("pink"), Mid("pink"), 3, extra='fill-opacity="0.75"'),
             Ellipse(17, 13, 8, 5.5, INK, None), Circle(15, 11, 2, "#FFFFFF", None))
    out.append(_S("bullet_seed", seed, "dragon-fruit seed bullet, flies along +x"))
    beam = Doc(100, 28, shadow=False)
    core = beam.Grad([(0, "#FF3D6E"), (0.3, "#FF9AB5"), (0.5, "#FFFFFF"), (0.7, "#FF9AB5"), (1, "#FF3D6E")])
    beam.Add(RRect(0, 2, 100, 24, 12, "#FF3D6E", None, extra='fill-opacity="0.35"'), RRect(0, 7, 100, 14, 7, core, None))
    out.append(_S("laser_beam", beam, "watermelon laser beam segment, pivot at its left end; stretch along x",
                  pivot=(0, 0.5), border=(12, 0, 12, 0)))
    for name, colour in [("splat_green", "#7BE04A"), ("splat_purple", "#B46BFF")]:
        d = Doc(44, 44, shadow=False)
        d.Add(Path("M22 4 C30 14 38 20 38 28 A16 16 0 0 1 6 28 C6 20 14 14 22 4 Z", colour, INK, 4),
              Circle(16, 26, 4, "#FFFFFF", None, extra='fill-opacity="0.7"'))
        out.append(_S(name, d, "goo drop particle (blood)"))
    return out


def BossBar():
    frame = Doc(300, 64)
    frame.Add(RRect(6, 6, 288, 46, 23, "#3A2B52"), Circle(30, 29, 22, Mid("purple"), INK, 5),
              Circle(23, 26, 5, "#FFFFFF", None), Circle(37, 26, 5, "#FFFFFF", None), Path("M22 38 H38", "none", "#FFFFFF", 4))
    fill = Doc(120, 30, shadow=False)
    face = fill.Grad([(0, Light("purple")), (0.55, Mid("purple")), (1, Dark("purple"))])
    fill.Add(RRect(1, 1, 118, 28, 14, face, None), RRect(10, 5, 100, 7, 3.5, "#FFFFFF", None, extra='fill-opacity="0.45"'))
    return [_S("boss_bar_frame", frame, "boss health bar frame with skull badge on the left, 9-slice",
               border=(60, 26, 26, 20)),
            _S("boss_bar_fill", fill, "boss health fill, 9-slice", border=(15, 14, 15, 14))]


def Ground():
    shadow = Doc(100, 36, shadow=False)
    shadow.Add(Ellipse(50, 18, 46, 14, shadow.Radial([(0, "#1A0F2E", 0.35), (1, "#1A0F2E", 0)]), None))
    pad = Doc(170, 90)
    pad.Add(Ellipse(85, 44, 78, 32, "#9A9FB2"), Ellipse(85, 38, 66, 22, "#C9CCD8", None),
            Ellipse(85, 38, 40, 12, "#B3B7C8", None))
    return [_S("shadow", shadow, "soft ground shadow under segments, bosses and the hero"),
            _S("weapon_pad", pad, "stone pad under a weapon turret")]


def Track():
    """One tile of the chain's trodden path: across the track left to right, along it bottom to top.
    Tiles follow each other along the path, so nothing may cross the tile's top or bottom edge."""
    d = Doc(104, 80, shadow=False)
    d.Add(f'<rect x="4" y="0" width="96" height="80" fill="#B58A52" fill-opacity="0.55"/>',
          f'<rect x="12" y="0" width="80" height="80" fill="#F4E2BC"/>',
          f'<rect x="30" y="0" width="44" height="80" fill="#FFF1D2" fill-opacity="0.7"/>',
          Line(12, 0, 12, 80, "#A87C46", 4), Line(92, 0, 92, 80, "#A87C46", 4))
    for x, y, r in [(26, 18, 4), (70, 30, 5), (44, 58, 3.5), (82, 64, 3), (56, 12, 2.5)]:
        d.Add(Ellipse(x, y, r * 1.4, r, "#C9A978", None), Ellipse(x - r * 0.4, y - r * 0.4, r * 0.5, r * 0.3, "#FFF8E6", None))
    return [_S("track", d, "one tile of the chain's path strip, 2.6 units across; tinted per level look")]


def Sprites():
    return Gates() + Segments() + Projectiles() + BossBar() + Ground() + Track()
