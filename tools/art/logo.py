# The game's title logo: bouncy outlined letters set one by one with the bold CJK sans face.
from PIL import ImageFont

from artkit import INK, Doc, Sprite
import battle

FontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FontFace = 2  # Noto Sans CJK SC inside the collection
Title = "Zindlecrawl"
Size = 150


def _Letters(x0, y0):
    """(char, x, y, angle) for each letter along a gentle wave."""
    font = ImageFont.truetype(FontFile, Size, index=FontFace)
    out, x = [], x0
    for i, ch in enumerate(Title):
        w = font.getlength(ch)
        out.append((ch, x + w / 2, y0 + (10 if i % 2 else -6), (-5 if i % 2 else 4)))
        x += w - 4
    return out, x - x0


def Logo():
    d = Doc(980, 280)
    letters, width = _Letters(0, 0)
    shift = (980 - width) / 2
    style = (f'font-family="Noto Sans CJK SC" font-weight="900" font-size="{Size}" text-anchor="middle" '
             f'stroke="{INK}" stroke-linejoin="round" paint-order="stroke"')
    face = d.Grad([(0, "#FFF6A0"), (0.5, "#FFD23F"), (1, "#FF8A2E")])

    def Layer(dy, fill, sw):
        return "".join(f'<text x="0" y="0" {style} fill="{fill}" stroke-width="{sw}" '
                       f'transform="translate({x + shift:.1f} {200 + y + dy}) rotate({a})">{ch}</text>'
                       for ch, x, y, a in letters)

    d.Add(Layer(12, "#C7581C", 26), Layer(0, face, 24))
    battle.Drop(d, 150, 30, 56)
    return Sprite("UISprite/logo", "ui", d, purpose="game title logo for the main menu")


def Sprites():
    return [Logo()]
