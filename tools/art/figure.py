# Jointed figures: parts drawn around an origin, rendered one sprite per part, and turned into rig bones.
from dataclasses import dataclass, field

from artkit import Doc, Sprite


@dataclass
class Part:
    name: str
    parent: str          # another part's name, or "root"
    joint: tuple         # pivot in figure pixels around the origin (x right, y down)
    items: list          # SVG snippets drawn in the same coordinates


@dataclass
class Figure:
    """One character of a rig. `key` prefixes its bones and slots; sprites go to `Spine/<rig>/<key>/<part>`."""
    rig: str
    key: str
    size: tuple          # canvas w, h big enough for every part
    origin: tuple        # where the figure's (0, 0) sits on the canvas
    parts: list = field(default_factory=list)
    atlas: str = "characters"

    def SpriteName(self, part):
        return f"Spine/{self.rig}/{self.key}/{part.name}" if self.key else f"Spine/{self.rig}/{part.name}"

    def Bone(self, partName):
        return f"{self.key}_{partName}" if self.key else partName

    def Sprites(self):
        w, h = self.size
        ox, oy = self.origin
        out = []
        for p in self.parts:
            doc = Doc(w, h, shadow=False)
            doc.Add(f'<g transform="translate({ox} {oy})">' + "".join(p.items) + "</g>")
            out.append(Sprite(self.SpriteName(p), self.atlas, doc, joint=(ox + p.joint[0], oy + p.joint[1]),
                              purpose=f"{self.rig} rig part"))
        return out

    def Joint(self, name):
        if name == "root":
            return (0, 0)
        return next(p.joint for p in self.parts if p.name == name)

    def Bones(self):
        """Rig bones, parents first; y flips to point up."""
        def Depth(p):
            return 0 if p.parent == "root" else 1 + Depth(next(q for q in self.parts if q.name == p.parent))

        bones = []
        for p in sorted(self.parts, key=Depth):
            px, py = self.Joint(p.parent)
            bones.append({"name": self.Bone(p.name), "parent": "root" if p.parent == "root" else self.Bone(p.parent),
                          "x": round(p.joint[0] - px, 2), "y": round(-(p.joint[1] - py), 2), "rotation": 0,
                          "scale": [1, 1]})
        return bones

    def Slots(self, visible=True):
        return [{"name": self.Bone(p.name), "bone": self.Bone(p.name),
                 "sprite": self.SpriteName(p) if visible else None, "x": 0, "y": 0, "rotation": 0,
                 "color": "#FFFFFFFF"} for p in self.parts]

    def ShowKeys(self, show=True):
        """Slot keys at t=0 that show (or hide) every part of this figure."""
        return {self.Bone(p.name): {"sprite": [{"t": 0, "v": self.SpriteName(p) if show else None}]}
                for p in self.parts}
