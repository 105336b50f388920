# UI sprites: panels, buttons, icons, bars, toggles, check-in tiles, bubbles and the menu background.
import math

from artkit import (INK, OUT, Circle, Dark, Doc, Ellipse, Group, Light, Line, Mid, Path, RRect, Shine,
                    Sprite, Star)
from widgets import FramedPanel, IconDoc, RoundBadge, Slab
import characters
import logo
import scenery
import weapons

A = "ui"


def _S(name, doc, purpose, **kw):
    return Sprite("UISprite/" + name, A, doc, purpose=purpose, **kw)


def Panels():
    out = []
    big = Doc(220, 232)
    FramedPanel(big, 6, 6, 208, 214, 56, "blue", "#FFF7E4", inset=22)
    out.append(_S("panel_big", big, "full panel frame, 9-slice", border=(84, 90, 84, 84)))
    small = Doc(180, 192)
    FramedPanel(small, 6, 6, 168, 174, 44, "orange", "#FFF7E4", inset=16)
    out.append(_S("panel_small", small, "popup frame, 9-slice", border=(66, 72, 66, 64)))
    inner = Doc(120, 120, shadow=False)
    inner.Add(RRect(4, 4, 112, 112, 30, "#F3DDB0", None),
              RRect(4, 10, 112, 106, 30, "#FBEBCB", None),
              RRect(4, 4, 112, 112, 30, "none", "#C9A56E", 4))
    out.append(_S("panel_inner", inner, "recessed field inside panels (lists, text), 9-slice",
                  border=(40, 40, 40, 40)))
    rib = Doc(360, 140)
    tail = Dark("red")
    rib.Add(Path("M8 44 L70 44 L70 112 L8 112 L30 78 Z", tail),
            Path("M352 44 L290 44 L290 112 L352 112 L330 78 Z", tail),
            Path("M58 100 L78 124 L78 100 Z", "#7A1A2A"),
            Path("M302 100 L282 124 L282 100 Z", "#7A1A2A"))
    face = rib.Grad([(0, Light("red")), (1, Mid("red"))])
    rib.Add(RRect(50, 14, 260, 90, 22, face),
            RRect(70, 22, 220, 16, 8, "#FFFFFF", None, extra='fill-opacity="0.35"'))
    out.append(_S("ribbon", rib, "title ribbon behind panel titles, 9-slice horizontally",
                  border=(110, 40, 110, 40)))
    ban = Doc(420, 150)
    face = ban.Grad([(0, Light("purple")), (1, Mid("purple"))])
    ban.Add(RRect(10, 10, 400, 120, 40, Dark("purple"), None),
            RRect(10, 10, 400, 108, 40, face, None),
            RRect(26, 24, 368, 80, 28, "none", Light("gold"), 5, 'stroke-dasharray="2 14"'),
            RRect(10, 10, 400, 120, 40, "none"))
    out.append(_S("banner", ban, "level / wave banner, 9-slice", border=(70, 50, 70, 50)))
    return out


def Buttons():
    out = []
    for colour, label in [("green", "go"), ("yellow", "yellow"), ("blue", "blue"), ("red", "red"), ("grey", "grey")]:
        d = Doc(180, 124)
        Slab(d, 6, 6, 168, 104, 44, colour)
        name = "btn_" + label
        why = "grey disabled button" if colour == "grey" else f"{colour} button"
        out.append(_S(name, d, why + ", 9-slice", border=(52, 58, 52, 44)))
    close = Doc(104, 112)
    RoundBadge(close, 52, 52, 44, "red")
    close.Add(Path("M36 34 L68 66 M68 34 L36 66", "none", INK, 20),
              Path("M36 34 L68 66 M68 34 L36 66", "none", "#FFFFFF", 10))
    out.append(_S("btn_close", close, "round close button"))
    plus = Doc(76, 84)
    RoundBadge(plus, 38, 38, 32, "green")
    plus.Add(Path("M38 22 V52 M23 37 H53", "none", INK, 18),
             Path("M38 22 V52 M23 37 H53", "none", "#FFFFFF", 9))
    out.append(_S("btn_plus", plus, "small '+' button beside coins and stamina"))
    return out


def Coin(d, cx, cy, r):
    face = d.Grad([(0, Light("gold")), (1, Mid("gold"))])
    d.Add(Circle(cx, cy, r, Dark("gold")),
          Circle(cx, cy - 3, r - 6, face, None),
          Circle(cx, cy - 3, r * 0.62, "none", Dark("gold"), 4),
          Path(Star(cx, cy - 3, r * 0.42, r * 0.2), "#FFF3B0", Dark("gold"), 3),
          Shine(cx - r * 0.38, cy - r * 0.5, r * 0.26, r * 0.12),
          Circle(cx, cy, r, "none"))


def Bolt(d, cx, cy, s):
    pts = [(8, -46), (-26, 6), (-2, 6), (-10, 46), (26, -10), (2, -10), (14, -46)]
    dd = "M" + " L".join(f"{cx + x * s:.1f},{cy + y * s:.1f}" for x, y in pts) + " Z"
    face = d.Grad([(0, "#FFF27A"), (1, "#FFB41F")])
    d.Add(Path(dd, face, INK, OUT * s ** 0.5))


def CurrencyIcons():
    coin = IconDoc(128)
    Coin(coin, 64, 64, 56)
    energy = IconDoc(128)
    RoundBadge(energy, 64, 64, 56, "green")
    Bolt(energy, 64, 61, 1.0)
    return [_S("icon_Coins", coin, "coin icon (top bar at ~64 px, reward popup at 128 px)"),
            _S("icon_Energy", energy, "stamina icon (top bar at ~64 px, reward popup at 128 px)")]


def Sword(d):
    d.Add(Path("M84 10 L116 10 L116 42 L56 98 L28 70 Z", "#E8F4FF"),
          Path("M92 20 L106 20 L48 80 L42 74 Z", "#FFFFFF", None),
          Path("M66 86 L46 66", "none", "#B9CBE0", 4),
          Path("M18 62 L66 110 L54 122 L6 74 Z", Mid("gold")),
          Path("M30 92 L36 98 L18 118 L10 110 Z", Mid("brown"), INK, 5),
          Circle(12, 116, 9, Mid("gold")))


def Target(d):
    d.Add(Circle(64, 64, 48, "#FFFFFF"), Circle(64, 64, 34, Mid("red"), None), Circle(64, 64, 22, "#FFFFFF", None),
          Circle(64, 64, 10, Mid("red"), None), Circle(64, 64, 48, "none"),
          Path(Star(96, 32, 26, 11), Light("gold"), INK, 5))


def Heart(d, cx=64, cy=66, s=1.0):
    dd = (f"M{cx} {cy + 40 * s} C{cx - 60 * s} {cy + 4 * s} {cx - 50 * s} {cy - 52 * s} {cx} {cy - 26 * s} "
          f"C{cx + 50 * s} {cy - 52 * s} {cx + 60 * s} {cy + 4 * s} {cx} {cy + 40 * s} Z")
    face = d.Grad([(0, "#FF8A9A"), (1, "#F0304E")])
    d.Add(Path(dd, face), Shine(cx - 22 * s, cy - 20 * s, 12 * s, 7 * s))


def Crate(d, x=18, y=30, w=92, h=80):
    d.Add(RRect(x, y, w, h, 12, Mid("brown")),
          Line(x + 6, y + h / 2, x + w - 6, y + h / 2, Dark("brown"), 5),
          RRect(x + 10, y + 10, w - 20, h - 20, 6, "none", Light("brown"), 5),
          Path(f"M{x + 46} {y - 22} C{x + 30} {y + 2} {x + 30} {y + 14} {x + 46} {y + 14} "
               f"C{x + 62} {y + 14} {x + 62} {y + 2} {x + 46} {y - 22} Z", Mid("blue"), INK, 5))


def CardIcons():
    out = []
    for i, (draw, why) in enumerate([(Sword, "attack card icon (sword)"), (Target, "critical card icon (target)"),
                                     (Heart, "heal card icon (heart)"), (Crate, "ammo card icon (crate)")]):
        d = Doc(128, 136)
        draw(d)
        out.append(_S(f"icon/shuxing{i + 1}", d, why))
    return out


def CardBackgrounds():
    out = []
    tiers = [("grey", "#E6ECF5", "common"), ("green", "#E9FBE0", "rare"), ("purple", "#F2E6FF", "epic"),
             ("gold", "#FFF6D6", "legendary")]
    for i, (colour, inner, tier) in enumerate(tiers):
        d = Doc(300, 412)
        FramedPanel(d, 6, 6, 288, 394, 40, colour, inner, inset=16)
        d.Add(Circle(150, 118, 74, Light(colour), None, extra='fill-opacity="0.45"'),
              Path(Star(150, 20, 20, 9), Light("gold") if i else "#FFFFFF", INK, 4))
        out.append(_S(f"buff_bg{i}", d, f"{tier} upgrade card background (icon circle near the top), 9-slice",
                      border=(60, 80, 60, 200)))
    return out


def WeaponIcons():
    out = []
    for k in range(1, 5):
        d = Doc(128, 136)
        RoundBadge(d, 64, 64, 56, ["blue", "yellow", "teal", "orange"][k - 1])
        d.Add(Group(weapons.IconArt(k), "translate(64 64) scale(0.72)"))
        out.append(_S(f"icon/weapons/w-{k}", d, weapons.Names[k - 1] + " icon"))
    return out


def Misc():
    out = []
    white = Doc(8, 8, shadow=False)
    white.Add('<rect width="8" height="8" fill="#FFFFFF"/>')
    out.append(_S("white", white, "plain white, tinted by code (dim mask, flashes), 9-slice", border=(3, 3, 3, 3)))
    red = Doc(44, 50)
    red.Add(Circle(22, 22, 17, Mid("red")), Shine(16, 15, 6, 3))
    out.append(_S("RedPoint", red, "notification dot"))
    for on in (True, False):
        d = Doc(144, 80)
        colour = "green" if on else "grey"
        d.Add(RRect(6, 6, 132, 64, 32, Dark(colour)), RRect(12, 14, 120, 44, 22, Mid(colour), None))
        out.append(_S("toggle_on" if on else "toggle_off", d, f"switch track ({'on' if on else 'off'})"))
    knob = Doc(68, 76)
    knob.Add(Circle(34, 34, 28, "#FFFFFF"), Circle(34, 38, 20, "#E4E8F2", None), Shine(26, 24, 10, 5))
    out.append(_S("toggle_knob", knob, "switch knob (left when off, right when on)"))
    ad = Doc(80, 64)
    face = ad.Grad([(0, Light("orange")), (1, Mid("orange"))])
    ad.Add(RRect(6, 6, 68, 48, 14, face), Path("M30 18 L52 30 L30 42 Z", "#FFFFFF", INK, 4))
    out.append(_S("ad_badge", ad, "rewarded-advertisement mark (play video)"))
    tick = Doc(112, 120)
    RoundBadge(tick, 56, 56, 48, "green")
    tick.Add(Path("M32 56 L50 74 L82 38", "none", INK, 20), Path("M32 56 L50 74 L82 38", "none", "#FFFFFF", 10))
    out.append(_S("checkin_done", tick, "collected tick over a check-in tile"))
    for today in (False, True):
        d = Doc(200, 252)
        frame = "gold" if today else "blue"
        FramedPanel(d, 6, 6, 188, 234, 34, frame, "#FFFDF4" if today else "#F2F7FF", inset=12)
        d.Add(RRect(18, 22, 164, 44, 14, Mid(frame), None, extra='fill-opacity="0.55"'))
        if today:
            d.Add(RRect(6, 6, 188, 234, 34, "none", "#FFFFFF", 4, 'stroke-dasharray="6 10" stroke-opacity="0.9"'))
        out.append(_S("checkin_today" if today else "checkin_day", d,
                      ("today's" if today else "a") + " check-in day tile (day label band on top)"))
    high = Doc(200, 252, shadow=False)
    high.Add(RRect(6, 6, 188, 234, 34, "none", INK, 14), RRect(6, 6, 188, 234, 34, "none", Light("gold"), 8),
             RRect(6, 6, 188, 234, 34, "none", "#FFFFFF", 3, 'stroke-dasharray="8 12"'),
             Path(Star(186, 16, 16, 6, 4), "#FFFFFF", INK, 3), Path(Star(16, 236, 12, 5, 4), "#FFFFFF", INK, 3))
    out.append(_S("checkin_high", high, "highlight laid over the check-in tile that can be signed today"))
    mask = Doc(200, 252, shadow=False)
    mask.Add(RRect(6, 6, 188, 234, 34, "#1A0F2E", None, extra='fill-opacity="0.5"'))
    RoundBadge(mask, 100, 132, 42, "green")
    mask.Add(Path("M80 132 L95 147 L122 116", "none", INK, 18), Path("M80 132 L95 147 L122 116", "none", "#FFFFFF", 9))
    out.append(_S("checkin_mask", mask, "cover laid over a signed check-in tile (dim + tick)"))
    tip = Doc(128, 136)
    RoundBadge(tip, 64, 64, 56, "yellow")
    tip.Add(Circle(64, 54, 24, "#FFFFFF"), RRect(52, 76, 24, 18, 5, Mid("grey"), INK, 4),
            Path("M56 54 L64 62 L72 54", "none", Mid("orange"), 4))
    out.append(_S("tip_badge", tip, "defeat tip badge (light bulb)"))
    lock = Doc(96, 104)
    lock.Add(Lock(48, 48))
    out.append(_S("icon_lock", lock, "locked level / hero"))
    star = Doc(96, 104)
    star.Add(Path(Star(48, 50, 42, 20), star.Grad([(0, Light("gold")), (1, Mid("gold"))])), Shine(36, 34, 8, 4))
    out.append(_S("icon_star", star, "star (level cleared, rarity)"))
    return out


def Lock(cx, cy):
    """A padlock centred on (cx, cy), 64 px wide."""
    shackle = f"M{cx - 20} {cy} V{cy - 14} A20 20 0 0 1 {cx + 20} {cy - 14} V{cy}"
    return Group([Path(shackle, "none", INK, 18), Path(shackle, "none", Mid("grey"), 8),
                  RRect(cx - 32, cy - 4, 64, 48, 12, Mid("gold")), Circle(cx, cy + 16, 7, INK, None),
                  RRect(cx - 3, cy + 16, 6, 14, 3, INK, None)])


def Bars():
    out = []
    frame = Doc(160, 56)
    frame.Add(RRect(6, 6, 148, 38, 19, "#3A2B52"), RRect(12, 12, 136, 10, 5, "#FFFFFF", None, extra='fill-opacity="0.12"'))
    out.append(_S("bar_frame", frame, "health / progress bar frame, 9-slice", border=(24, 26, 24, 20)))
    for name, colour, why in [("bar_hp", "red", "hero health fill"), ("bar_atk", "orange", "attack / charge fill"),
                              ("bar_green", "green", "progress fill"),
                              ("bar_lag", "cream", "damage taken, lagging behind the health fill")]:
        d = Doc(120, 30, shadow=False)
        face = d.Grad([(0, Light(colour)), (0.55, Mid(colour)), (1, Dark(colour))])
        d.Add(RRect(1, 1, 118, 28, 14, face, None), RRect(10, 5, 100, 7, 3.5, "#FFFFFF", None, extra='fill-opacity="0.45"'))
        out.append(_S(name, d, why + " (sits 6 px inside bar_frame), 9-slice", border=(15, 14, 15, 14)))
    return out


def Effects():
    out = []
    sh = Doc(200, 200, shadow=False)
    fill = sh.Radial([(0, "#BFF3FF", 0.08), (0.75, "#6FD6FF", 0.35), (1, "#3FA9F5", 0.75)])
    sh.Add(Circle(100, 100, 92, fill, "#2E86E8", 5, 'stroke-opacity="0.85"'), Shine(66, 56, 26, 12, -35, 0.75),
           Circle(138, 140, 7, "#FFFFFF", None, extra='fill-opacity="0.7"'))
    out.append(_S("shield", sh, "shield bubble around the hero"))
    sp = Doc(72, 72, shadow=False)
    sp.Add(Path(Star(36, 36, 32, 9, 4), "#B8FF7A", INK, 4), Circle(36, 36, 7, "#FFFFFF", None))
    out.append(_S("heal_sparkle", sp, "heal sparkle (particles)"))
    burst = Doc(280, 280, shadow=False)
    rays = "".join(
        f'<path d="M140 140 L{140 + 136 * math.cos(math.radians(a - 8)):.1f} {140 + 136 * math.sin(math.radians(a - 8)):.1f} '
        f'L{140 + 136 * math.cos(math.radians(a + 8)):.1f} {140 + 136 * math.sin(math.radians(a + 8)):.1f} Z"/>'
        for a in range(0, 360, 30))
    glow = burst.Radial([(0, "#FFFFFF", 1), (0.4, "#FFE66B", 0.9), (1, "#FFB52E", 0)])
    burst.Add(f'<g fill="#FFE066" fill-opacity="0.75">{rays}</g>', Circle(140, 140, 90, glow, None))
    out.append(_S("upgrade_burst", burst, "upgrade / reward burst behind icons (spin it)"))
    return out


def Gear(cx, cy, rOut, rIn, teeth):
    pts = []
    for i in range(teeth * 4):
        r = rOut if i % 4 in (1, 2) else rIn
        a = math.radians(360 * i / (teeth * 4))
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def MenuIcons():
    out = []
    art = {
        "shop": ("orange", [Path("M34 50 H86 L80 92 H40 Z", "#FFFFFF"), Path("M46 50 V40 A14 14 0 0 1 74 40 V50", "none", INK, 6)]),
        "heroes": ("pink", [Circle(60, 64, 26, Light("orange")), Circle(40, 40, 10, Light("orange")),
                            Circle(80, 40, 10, Light("orange")), Circle(51, 60, 4, INK, None),
                            Circle(69, 60, 4, INK, None), Ellipse(60, 72, 7, 5, Mid("pink"), None)]),
        "spin": ("purple", [Circle(60, 62, 30, Light("yellow")), Path("M60 32 V92 M30 62 H90 M39 41 L81 83 M81 41 L39 83", "none", INK, 4),
                            Circle(60, 62, 30, "none"), Circle(60, 62, 8, Mid("red"))]),
        "checkin": ("blue", [RRect(32, 36, 56, 52, 10, "#FFFFFF"), RRect(32, 36, 56, 16, 8, Mid("red")),
                             Path("M46 70 L56 80 L74 60", "none", Mid("green"), 7)]),
        "settings": ("grey", [Path(Gear(60, 60, 36, 26, 8), "#FFFFFF"), Circle(60, 60, 11, Mid("grey"))]),
        "music": ("teal", [Path("M50 80 V40 L82 32 V72", "none", INK, 8), Ellipse(44, 82, 11, 9, "#FFFFFF"),
                           Ellipse(76, 74, 11, 9, "#FFFFFF")]),
        "pause": ("blue", [RRect(40, 36, 14, 48, 5, "#FFFFFF"), RRect(66, 36, 14, 48, 5, "#FFFFFF")]),
        "home": ("orange", [Path("M60 30 L94 60 H84 V90 H36 V60 H26 Z", "#FFFFFF"), RRect(52, 66, 16, 24, 4, Mid("orange"), INK, 4)]),
        "restart": ("green", [Path("M84 62 A24 24 0 1 1 74 42", "none", INK, 18), Path("M84 62 A24 24 0 1 1 74 42", "none", "#FFFFFF", 8),
                              Path("M66 28 L90 36 L74 54 Z", "#FFFFFF", INK, 4)]),
        "sound": ("green", [Path("M34 52 H48 L66 36 V88 L48 72 H34 Z", "#FFFFFF"),
                            Path("M76 50 Q86 62 76 74 M84 42 Q100 62 84 82", "none", INK, 6)]),
    }
    for name, (colour, items) in art.items():
        d = IconDoc(120)
        RoundBadge(d, 60, 60, 52, colour)
        d.Add(*items)
        out.append(_S("icon_" + name, d, f"menu button icon: {name}"))
    off = Doc(120, 128, shadow=False)
    off.Add(Line(26, 26, 94, 94, INK, 18), Line(26, 26, 94, 94, Mid("red"), 9))
    out.append(_S("icon_off", off, "red slash laid over icon_music / icon_sound when muted"))
    return out


def Wheels():
    out = []
    r = 360
    c = 380
    d = Doc(760, 772)
    colours = ["red", "yellow", "blue", "green", "purple", "orange", "pink", "teal"]

    def P(angle, rad):
        # Angle 0 points up, positive angles turn counter-clockwise (the pointer's sense).
        a = math.radians(angle)
        return c - rad * math.sin(a), c - rad * math.cos(a)

    d.Add(Circle(c, c, r, Mid("gold")), Circle(c, c, r - 20, Dark("gold"), None))
    for i, colour in enumerate(colours):
        a0, a1 = 45 * i, 45 * i + 45
        x0, y0 = P(a0, r - 34)
        x1, y1 = P(a1, r - 34)
        face = d.Radial([(0, Light(colour), 1), (1, Mid(colour), 1)], 0.5, 0.5, 0.6)
        d.Add(Path(f"M{c} {c} L{x0:.1f} {y0:.1f} A{r - 34} {r - 34} 0 0 0 {x1:.1f} {y1:.1f} Z", face, INK, 5))
        cx, cy = P(a0 + 22.5, r - 66)
        Coin(d, round(cx), round(cy), 19)
    for i in range(16):
        x, y = P(11.25 + 22.5 * i, r - 13)
        d.Add(Circle(round(x, 1), round(y, 1), 7, "#FFF8D0", INK, 3))
    d.Add(Circle(c, c, r, "none"))
    out.append(_S("wheel", d, "lucky wheel: sector i spans pointer angles 45i..45i+45 (0 up, counter-clockwise); "
                  "prize labels go at radius ~200 px"))
    # Short enough that its tip stays inside the prize labels (radius ~200).
    ptr = Doc(160, 250)
    ptr.Add(Path("M80 10 L140 120 L104 120 L104 200 L56 200 L56 120 L20 120 Z",
                 ptr.Grad([(0, Light("red")), (1, Mid("red"))])),
            Path("M80 30 L112 104 L80 104 Z", "#FFFFFF", None, extra='fill-opacity="0.45"'))
    out.append(_S("wheel_pointer", ptr, "lucky wheel pointer (arrow, tip at radius 160), pivot at the wheel centre, "
                  "points up at angle 0; draw the centre button over it", pivot=(0.5, 1 - 170 / 250)))
    btn = Doc(200, 210)
    RoundBadge(btn, 100, 100, 88, "red")
    btn.Add(Circle(100, 96, 64, "none", Light("gold"), 6))
    out.append(_S("wheel_button", btn, "centre button of the lucky wheel (label drawn by text)"))
    dial = Doc(660, 372)
    cx, cy, R = 330, 340, 310
    zones = [(20, 90, "green"), (-30, 20, "blue"), (-60, -30, "purple"), (-90, -60, "gold")]

    def Q(angle, rad):
        a = math.radians(angle)
        return cx - rad * math.sin(a), cy - rad * math.cos(a)

    d2 = dial
    d2.Add(Path(f"M{cx - R} {cy} A{R} {R} 0 0 1 {cx + R} {cy} Z", "#3A2B52"))
    for a0, a1, colour in zones:
        x0, y0 = Q(a1, R - 16)
        x1, y1 = Q(a0, R - 16)
        face = d2.Grad([(0, Light(colour)), (1, Mid(colour))])
        d2.Add(Path(f"M{cx} {cy} L{x0:.1f} {y0:.1f} A{R - 16} {R - 16} 0 0 1 {x1:.1f} {y1:.1f} Z", face, INK, 5))
    d2.Add(Path(f"M{cx - 120} {cy} A120 120 0 0 1 {cx + 120} {cy} Z", "#3A2B52", INK, 5),
           Path(f"M{cx - R} {cy} A{R} {R} 0 0 1 {cx + R} {cy} Z", "none"))
    out.append(_S("needle_dial", dial, "reward needle dial; zones 0..3 from left to right (zone 0 20..90 deg, "
                  "1 -30..20, 2 -60..-30, 3 -90..-60; 0 up, positive left); pivot at the needle axis",
                  pivot=(0.5, 1 - cy / 372)))
    needle = Doc(60, 300)
    needle.Add(Path("M30 10 L44 250 L16 250 Z", "#FFFFFF"), Circle(30, 256, 22, Mid("red")), Shine(24, 248, 7, 4))
    out.append(_S("needle", needle, "reward needle, pivot at its hub, points up at angle 0",
                  pivot=(0.5, 1 - 256 / 300)))
    return out


def Portraits():
    """Hero faces for the roster row, drawn from the same parts as the hero rig."""
    out = []
    for n, (hero, colour) in enumerate(zip(characters.Heroes(), ["green", "purple", "blue", "teal"]), 1):
        d = Doc(160, 172)
        RoundBadge(d, 80, 90, 70, colour)
        parts = [p for p in hero.parts if p.name in ("earL", "earR", "head")]
        d.Add(Group(sum((p.items for p in parts), []), "translate(80 100) scale(0.8) translate(0 150)"))
        out.append(_S(f"hero/portrait{n}", d, f"portrait of hero {n} ({characters.HeroKeys[n - 1]})"))
    mask = Doc(160, 172, shadow=False)
    mask.Add(Circle(80, 90, 70, "#1A0F2E", None, extra='fill-opacity="0.55"'), Lock(80, 84))
    out.append(_S("hero/lock_mask", mask, "cover over a hero portrait that is not bought yet"))
    sel = Doc(180, 180, shadow=False)
    sel.Add(RRect(8, 8, 164, 164, 36, "none", INK, 16), RRect(8, 8, 164, 164, 36, "none", Light("gold"), 8),
            RRect(8, 8, 164, 164, 36, "none", "#FFFFFF", 2, 'stroke-opacity="0.8"'))
    out.append(_S("select_frame", sel, "gold selection frame (chosen hero, chosen item), 9-slice",
                  border=(48, 48, 48, 48)))
    return out


def BigIcons():
    """160 px pictures for shop offers, outcome panels and settings."""
    out = []
    pile = Doc(160, 168)
    for x, y in [(50, 112), (110, 112), (80, 60)]:
        Coin(pile, x, y, 40)
    out.append(_S("icon_coin_pile", pile, "pile of coins (coin shop offer)"))
    pack = Doc(160, 168)
    pack.Add(RRect(36, 30, 88, 120, 22, Mid("green")), RRect(62, 14, 36, 20, 8, "#7D829C"),
             RRect(48, 44, 64, 92, 14, Light("green"), None, extra='fill-opacity="0.6"'))
    Bolt(pack, 80, 90, 0.9)
    out.append(_S("icon_energy_pack", pack, "stamina pack (stamina shop offer)"))
    cup = Doc(160, 168)
    cupFace = cup.Grad([(0, Light("gold")), (1, Mid("gold"))])
    cup.Add(Path("M34 40 C10 40 14 86 50 88 M126 40 C150 40 146 86 110 88", "none", INK, 18),
            Path("M34 40 C10 40 14 86 50 88 M126 40 C150 40 146 86 110 88", "none", Mid("gold"), 8),
            RRect(50, 126, 60, 26, 8, Mid("brown")), RRect(70, 100, 20, 30, 4, Mid("gold")),
            Path("M36 22 H124 V54 C124 84 104 104 80 104 C56 104 36 84 36 54 Z", cupFace),
            Path(Star(80, 58, 20, 9), "#FFF3B0", Dark("gold"), 3), Shine(54, 40, 8, 14, 0))
    out.append(_S("icon_trophy", cup, "trophy (win panel)"))
    broken = Doc(160, 168)
    Heart(broken, 80, 84, 1.3)
    broken.Add(Path("M80 56 L70 78 L88 92 L74 118", "none", INK, 14), Path("M80 56 L70 78 L88 92 L74 118", "none", "#FFF7E4", 6))
    out.append(_S("icon_defeat", broken, "broken heart (defeat panel)"))
    revive = Doc(160, 168)
    for s in (-1, 1):
        revive.Add(Path(f"M{80 + s * 40} 80 C{80 + s * 90} 40 {80 + s * 80} 110 {80 + s * 50} 112 Z", "#FFFFFF"))
    Heart(revive, 80, 84, 1.05)
    revive.Add(Path("M80 66 V102 M62 84 H98", "none", INK, 18), Path("M80 66 V102 M62 84 H98", "none", "#FFFFFF", 9))
    out.append(_S("icon_revive", revive, "winged heart (revive offer)"))
    hand = Doc(130, 150)
    hand.Add(Path("M48 16 C48 4 66 4 66 16 V60 C72 52 86 54 88 64 C94 58 106 60 108 72 C114 68 124 74 122 86 "
                  "V108 C122 130 104 142 82 142 H70 C52 142 42 132 34 118 L14 84 C8 74 20 64 30 72 L48 92 Z", "#FFFFFF"),
             Path("M66 60 V84 M88 64 V86 M108 72 V90", "none", INK, 4),
             RRect(60, 128, 50, 14, 6, Mid("blue"), INK, 4))
    out.append(_S("hint_hand", hand, "pointing hand for drag / tap hints; the finger tip is at the top",
                  pivot=(57 / 130, 1 - 12 / 150)))
    arrow = Doc(100, 124)
    arrow.Add(Path("M30 10 H70 V58 H92 L50 108 L8 58 H30 Z", arrow.Grad([(0, Light("yellow")), (1, Mid("orange"))])),
              Path("M40 20 H50 V64 H40 Z", "#FFFFFF", None, extra='fill-opacity="0.5"'))
    out.append(_S("hint_arrow", arrow, "bobbing arrow pointing down at a button"))
    lang = Doc(160, 168)
    RoundBadge(lang, 80, 80, 68, "blue")
    lang.Add(Circle(80, 76, 40, Light("teal")), Path("M40 76 H120 M80 36 C56 56 56 96 80 116 C104 96 104 56 80 36",
                                                     "none", INK, 5))
    out.append(_S("icon_language", lang, "language switch (settings)"))
    return out


def Sprites():
    return (BigIcons() + Panels() + Buttons() + CurrencyIcons() + CardIcons() + CardBackgrounds() + WeaponIcons() + Misc() +
            Bars() + Effects() + MenuIcons() + Wheels() + Portraits() + scenery.Sprites() + logo.Sprites())
