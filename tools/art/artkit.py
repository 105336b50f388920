# Shared drawing vocabulary of the game's art: palette, outline, shadow and SVG documents.
from dataclasses import dataclass, field

INK = "#2B1B3D"   # the dark outline colour of every figure
OUT = 6           # outline width at reference size
THIN = 4          # inner detail lines

PAL = {
    "green": ("#7BE04A", "#3FAE2E", "#2A7F24"),
    "yellow": ("#FFE156", "#F5B82E", "#C7861C"),
    "blue": ("#5EC4FF", "#2E86E8", "#1C58B0"),
    "red": ("#FF6B6B", "#E23B4A", "#A8243A"),
    "grey": ("#C9CCD8", "#9A9FB2", "#6E7286"),
    "purple": ("#C48BFF", "#8E4FE6", "#5F2FB0"),
    "gold": ("#FFE07A", "#FFB52E", "#D07E12"),
    "orange": ("#FFB35C", "#FF8A2E", "#CF5A1C"),
    "pink": ("#FFA8CF", "#FF6FAE", "#D2428A"),
    "teal": ("#6FF0D8", "#25C4B0", "#14897F"),
    "brown": ("#D9A066", "#A86B3C", "#744422"),
    "cream": ("#FFF7E4", "#FBE7C0", "#E8C98E"),
}


def Light(c):
    return PAL[c][0]


def Mid(c):
    return PAL[c][1]


def Dark(c):
    return PAL[c][2]


@dataclass
class Doc:
    """One SVG image of w x h reference pixels; shapes go into `body`, gradients into `defs`."""
    w: int
    h: int
    shadow: bool = True
    defs: list = field(default_factory=list)
    body: list = field(default_factory=list)
    nextId: int = 0

    def Add(self, *items):
        self.body.extend(items)
        return self

    def Grad(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient over the shape's box (default top to bottom); returns a fill url."""
        gid = f"g{self.nextId}"
        self.nextId += 1
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def Radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = f"g{self.nextId}"
        self.nextId += 1
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def Text(self):
        shadowDef = (
            '<filter id="sh" x="-20%" y="-20%" width="140%" height="150%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="5" result="b"/>'
            '<feFlood flood-color="#1A0F2E" flood-opacity="0.32"/><feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        inner = "\n".join(self.body)
        if self.shadow:
            inner = f'<g filter="url(#sh)">\n{inner}\n</g>'
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.w} {self.h}">\n<defs>{shadowDef}{"".join(self.defs)}</defs>\n{inner}\n</svg>\n'
        )


def _stroke(stroke, sw):
    assert not isinstance(sw, str), "extra attributes go in extra=, not in the stroke width"
    if stroke is None:
        return ""
    return f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def RRect(x, y, w, h, r, fill, stroke=INK, sw=OUT, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{_stroke(stroke, sw)} {extra}/>'


def Circle(cx, cy, r, fill, stroke=INK, sw=OUT, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{_stroke(stroke, sw)} {extra}/>'


def Ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=OUT, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{_stroke(stroke, sw)} {extra}/>'


def Path(d, fill, stroke=INK, sw=OUT, extra=""):
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, sw)} {extra}/>'


def Line(x1, y1, x2, y2, stroke=INK, sw=THIN, extra=""):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{_stroke(stroke, sw)} {extra}/>'


def Group(items, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>" + "".join(items) + "</g>"


def Shine(cx, cy, rx, ry, rot=-25, opacity=0.55):
    """The white gloss spot that makes a round shape look soft."""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" fill-opacity="{opacity}" '
            f'transform="rotate({rot} {cx} {cy})"/>')


def Star(cx, cy, rOut, rIn, points=5, rot=-90):
    import math
    pts = []
    for i in range(points * 2):
        r = rOut if i % 2 == 0 else rIn
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def Eye(cx, cy, r=9, look=(1.5, 0)):
    """A cute round eye: dark pupil with two white glints."""
    return (Circle(cx, cy, r, INK, None) + Circle(cx + look[0] - r * 0.3, cy + look[1] - r * 0.35, r * 0.38, "#FFFFFF", None)
            + Circle(cx + look[0] + r * 0.35, cy + look[1] + r * 0.3, r * 0.16, "#FFFFFF", None))


@dataclass
class Sprite:
    """One atlas frame: its resource path, the atlas it goes to and how the engine slices and places it."""
    name: str
    atlas: str
    doc: Doc
    border: tuple = (0, 0, 0, 0)   # 9-slice borders: left, bottom, right, top (pixels)
    pivot: tuple = (0.5, 0.5)      # fraction of the size, origin bottom-left
    ppu: int = 40
    purpose: str = ""
    joint: tuple = None            # rig parts: pivot point in SVG pixels; the frame is trimmed around the art
    scale: float = 1.0             # render scale (large backgrounds may be stored smaller)
    tone: str = None               # the art's main colour, written to the frame for effects that match it
    flash: bool = False            # also packs a white silhouette "<name>_flash" for hit flashes
