# Reusable UI shapes: candy slabs (buttons, bars), round badges and framed panels.
from artkit import INK, OUT, Circle, Dark, Doc, Light, Mid, RRect, Shine


def Slab(doc, x, y, w, h, r, colour, lip=12):
    """A rounded candy block: gradient face over a darker lip, gloss band, one outline around it all."""
    face = doc.Grad([(0, Light(colour)), (1, Mid(colour))])
    doc.Add(RRect(x, y, w, h, r, Dark(colour), None),
            RRect(x, y, w, h - lip, r, face, None),
            RRect(x + r * 0.45, y + 7, w - r * 0.9, min(24, (h - lip) * 0.3), min(12, (h - lip) * 0.15),
                  "#FFFFFF", None, extra='fill-opacity="0.38"'),
            RRect(x, y, w, h, r, "none"))


def RoundBadge(doc, cx, cy, r, colour):
    """A round button body with a bottom lip and gloss, outlined."""
    face = doc.Grad([(0, Light(colour)), (1, Mid(colour))])
    doc.Add(Circle(cx, cy, r, Dark(colour), None),
            Circle(cx, cy - 5, r - 4, face, None),
            Shine(cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.16),
            Circle(cx, cy, r, "none"))


def FramedPanel(doc, x, y, w, h, r, frame, inner, inset=18):
    """A panel: coloured frame with a lighter inner field; the inner field keeps its own thin outline."""
    rim = doc.Grad([(0, Light(frame)), (1, Mid(frame))])
    doc.Add(RRect(x, y, w, h, r, Dark(frame), None),
            RRect(x, y, w, h - 10, r, rim, None),
            RRect(x + inset, y + inset + 4, w - 2 * inset, h - 2 * inset - 12, r - inset * 0.6, inner, INK, 4),
            RRect(x, y, w, h, r, "none", INK, OUT))


def IconDoc(size=112):
    return Doc(size, size + 8)
