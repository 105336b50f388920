# Writes docs/ART.md: how the art is made and a table of every sprite and rig for panel and level builders.
Intro = """# Art

Every image of the game is flat vector art: thick dark outlines (`#2B1B3D`, 6 px at
reference size), bright saturated fills with a soft top-to-bottom gradient, a white
gloss spot on round shapes and a soft drop shadow under UI pieces. Sizes below are
reference pixels (the 1080 x 1920 canvas); world sprites use 40 px per world unit.

## Regenerating

    tools/art/build                  # writes tools/art/svg/, assets/Atlas/, assets/Spine/, docs/ART.md
    tools/art/build --sheets /tmp/s  # also renders contact sheets, rig poses and screen mock-ups

The Python modules under `tools/art/` are the sources (run by Debian's `/usr/bin/python3`
with PIL; `rsvg-convert` from `librsvg2-bin` renders). `ui.py`, `scenery.py`, `battle.py`,
`effects.py`, `characters.py` and `weapons.py` draw the SVGs; `figure.py` cuts jointed
figures into one sprite per part and derives their bones; `rigs.py` writes the animations;
`pack.py` packs atlases (2 px padding, extruded edges, edge colours bled into the clear
pixels around the art, power-of-two sheets up to 2048; straight, not premultiplied, alpha;
packed again by `zopflipng` from `zopfli`: same pixels, fewer bytes);
`validate.py` checks that frames keep their padding and every rig names existing bones,
slots and sprites; `preview.py` and `mock.py` draw the review sheets. The written
SVGs are kept in `tools/art/svg/` for reference; edit the Python, not the SVG.

## Using the sprites

- UI `Image`: size the rect freely when the sprite has a 9-slice border; otherwise use
  the listed size (or a uniform scale of it).
- `UISprite/white` is a plain white square: tint it for the dim mask, flashes and plain bars.
- Bars: put `bar_frame` (or `boss_bar_frame`) behind and a fill sprite 6 px inside it;
  the fills are 9-slice so they shrink cleanly down to about 30 px wide.
- Lucky wheel: `wheel` does not turn; `wheel_pointer` turns about its pivot, which sits at
  the wheel centre. Sector i spans pointer angles 45 i to 45 i + 45 (0 = up, counter-
  clockwise); prize labels go at radius ~200 px around the angle 22.5 + 45 i.
- Reward needle: `needle_dial` and `needle` share their pivot (the needle's hub). Zones,
  0 = up and positive to the left: zone 0 from 20 to 90 degrees (green), zone 1 from -30
  to 20 (blue), zone 2 from -60 to -30 (purple), zone 3 from -90 to -60 (gold).
- Check-in entry: `checkin_day` as the tile (the day label sits in the band at its top),
  `checkin_high` over it as `image_high` and `checkin_mask` as `MaskImage`; `checkin_today`
  and `checkin_done` are whole-tile and tick alternatives.
- Hero roster toggles: `hero/portrait{N}` as the picture, `hero/lock_mask` as "Mask",
  `select_frame` as "Ison"; `Spine/Heroes` for the big picture and `Spine/Upgrade` ("play")
  for the upgrade effect.
- Menu buttons: `icon_*` badges (120 px); `icon_off` laid over `icon_music` or `icon_sound`
  shows them muted.
- Gates have dark plates or clear centres for their labels (`x2`, `-12`).

## Using the rigs

Every rig is `assets/Spine/<Name>.json` (format in docs/FORMATS.md, ppu 40) and its parts
are sprites `Spine/<Name>/...` in the `characters` or `battle` atlas. Rig pixels are
world pixels: a hero is about 5 world units tall in battle, 240 px on a UI canvas. Looping
animations start and end on the same pose.
"""


def _Size(img):
    return f"{img.size[0]}x{img.size[1]}"


def _Notes(sprite, pivot):
    notes = [sprite.purpose] if sprite.purpose else []
    if any(sprite.border):
        notes.append("border " + ",".join(str(b) for b in sprite.border))
    if tuple(pivot) != (0.5, 0.5) and sprite.joint is None:
        notes.append(f"pivot {pivot[0]:.3g},{pivot[1]:.3g}")
    return "; ".join(notes)


def Write(path, rendered, rigs, rigNotes):
    lines = [Intro, "## Sprites\n", "| name | size | atlas | purpose |", "|---|---|---|---|"]
    parts = {}
    for sprite, img, pivot in sorted(rendered, key=lambda e: e[0].name):
        if sprite.joint is not None:
            rig = sprite.name.split("/")[1]
            parts[rig] = parts.get(rig, 0) + 1
            continue
        lines.append(f"| `{sprite.name}` | {_Size(img)} | {sprite.atlas} | {_Notes(sprite, pivot)} |")
    lines += ["", "## Rigs\n", "| rig | size | animations (seconds; events) | notes |", "|---|---|---|---|"]
    for name, rig in rigs.items():
        anims = []
        for a, data in rig["animations"].items():
            events = ", ".join(f"\"{e['name']}\" at {e['t']:g}" for e in data.get("events", []))
            anims.append(f"`{a}` {data['duration']:g}" + (f" ({events})" if events else ""))
        size, notes = rigNotes[name]
        lines.append(f"| `Spine/{name}` | {size} | {'; '.join(anims)} | {notes} ({parts.get(name, 0)} parts) |")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
