# Review mock-ups: the main menu, a battle and the pop-ups laid out from the real atlases and rigs.
import json
import math
import os

from PIL import Image, ImageDraw, ImageFont

import logo
import preview

W, H = 1080, 1920


class Canvas:
    def __init__(self, frames, sheets, spineDir):
        self.frames, self.sheets, self.spineDir = frames, sheets, spineDir
        self.img = Image.new("RGBA", (W, H), (0, 0, 0, 255))
        self.font = {}

    def Frame(self, name):
        fr = self.frames[name]
        return self.sheets[name].crop((fr["x"], fr["y"], fr["x"] + fr["w"], fr["y"] + fr["h"])), fr

    def Put(self, name, cx, cy, size=None, angle=0):
        """Draws a sprite with its pivot at (cx, cy), optionally resized and turned (degrees, counter-clockwise)."""
        img, fr = self.Frame(name)
        if size:
            img = img.resize((round(size[0]), round(size[1])), Image.LANCZOS)
        px, py = fr["pivot"][0] * img.size[0], (1 - fr["pivot"][1]) * img.size[1]
        if angle:
            big = Image.new("RGBA", (img.size[0] * 3, img.size[1] * 3))
            big.paste(img, (round(img.size[0] * 1.5 - px), round(img.size[1] * 1.5 - py)))
            img = big.rotate(angle, Image.BICUBIC, center=(img.size[0] * 1.5, img.size[1] * 1.5))
            px, py = img.size[0] / 2, img.size[1] / 2
        self.img.alpha_composite(img, (round(cx - px), round(cy - py)))

    def Slice(self, name, x, y, w, h):
        """Draws a 9-slice sprite stretched over the box (x, y, w, h)."""
        img, fr = self.Frame(name)
        l, b, r, t = fr["border"]
        sw, sh = img.size
        xs, ys = [0, l, sw - r, sw], [0, t, sh - b, sh]
        dx, dy = [0, l, w - r, w], [0, t, h - b, h]
        for i in range(3):
            for j in range(3):
                if xs[i + 1] > xs[i] and ys[j + 1] > ys[j] and dx[i + 1] > dx[i] and dy[j + 1] > dy[j]:
                    part = img.crop((xs[i], ys[j], xs[i + 1], ys[j + 1])).resize(
                        (round(dx[i + 1] - dx[i]), round(dy[j + 1] - dy[j])), Image.BILINEAR)
                    self.img.alpha_composite(part, (round(x + dx[i]), round(y + dy[j])))

    def Text(self, text, cx, cy, size, fill="#FFFFFF", stroke=8):
        if size not in self.font:
            self.font[size] = ImageFont.truetype(logo.FontFile, size, index=logo.FontFace)
        ImageDraw.Draw(self.img).text((cx, cy), text, font=self.font[size], fill=fill, anchor="mm",
                                      stroke_width=stroke, stroke_fill="#2B1B3D")

    def Rig(self, rig, anim, t, x, y, zoom=1.0):
        data = json.load(open(os.path.join(self.spineDir, rig + ".json")))
        pose = preview.Pose(data, anim, t, self.frames, self.sheets, (W, H), zoom, (x, y))
        self.img.alpha_composite(pose)

    def Button(self, sprite, cx, cy, w, h, label, size=56):
        self.Slice(sprite, cx - w / 2, cy - h / 2, w, h)
        self.Text(label, cx, cy - 8, size)


def Menu(c):
    c.Put("UISprite/bg_menu", W / 2, H / 2, (W, H))
    c.Put("UISprite/cloud2", 880, 560)
    for i, (icon, x) in enumerate([("UISprite/icon_Energy", 80), ("UISprite/icon_Coins", 600)]):
        c.Slice("UISprite/bar_frame", x, 52, 300, 64)
        c.Put(icon, x + 10, 80)
        c.Text(["28/30", "12,480"][i], x + 160, 80, 36, stroke=5)
        c.Put("UISprite/btn_plus", x + 300, 82)
    c.Put("UISprite/logo", W / 2, 330)
    c.Slice("UISprite/ribbon", 290, 500, 500, 130)
    c.Text("Level 7", W / 2, 552, 54)
    c.Put("UISprite/upgrade_burst", W / 2, 1060, (620, 620))
    c.Rig("Heroes", "player4", 0.3, W / 2, 1300, 1.9)
    for i, (icon, label) in enumerate([("checkin", "Check-in"), ("spin", "Spin")]):
        c.Put("UISprite/icon_" + icon, 110, 760 + i * 200)
        c.Text(label, 110, 850 + i * 200, 34, stroke=5)
    c.Put("UISprite/RedPoint", 150, 712)
    for i, (icon, label) in enumerate([("heroes", "Heroes"), ("shop", "Shop"), ("settings", "Settings")]):
        c.Put("UISprite/icon_" + icon, 970, 760 + i * 200)
        c.Text(label, 970, 850 + i * 200, 34, stroke=5)
    c.Button("UISprite/btn_go", W / 2, 1560, 560, 180, "START", 78)
    c.Put("UISprite/icon_Energy", 700, 1630, (64, 72))
    c.Text("-5", 756, 1630, 40, stroke=5)
    c.Button("UISprite/btn_yellow", 320, 1780, 300, 120, "Shop", 46)
    c.Button("UISprite/btn_blue", 760, 1780, 300, 120, "Heroes", 46)


def _PathPoint(s):
    """A winding path from the top of the field down to the gate zone, s from 0 to 1."""
    y = 150 + s * 1000
    x = 540 + 380 * math.sin(s * math.pi * 2.2)
    return x, y


def Battle(c):
    c.Put("Battle/bg_field", W / 2, H / 2, (W, H))
    c.Rig("Boss2", "move", 0.4, 860, 420, 1.0)
    pts = [_PathPoint(0.42 - i * 0.027) for i in range(14)]
    for i, (x, y) in reversed(list(enumerate(pts[1:], 1))):
        c.Put(f"Battle/body{i % 5}", x, y)
    c.Rig("Head", "crawl", 0.2, pts[0][0], pts[0][1], 1.0)
    c.Rig("Boom", "play", 0.12, pts[6][0], pts[6][1], 0.8)
    c.Slice("Battle/gate_multiply", 180, 1290, 240, 90)
    c.Text("x2", 300, 1332, 56)
    c.Slice("Battle/gate_barrier", 660, 1290, 240, 96)
    c.Text("-12", 780, 1336, 48, stroke=6)
    c.Put("Battle/gate_chest", 190, 1480)
    c.Text("3/10", 190, 1512, 34, stroke=5)
    c.Put("Battle/gate_weapon", 890, 1480)
    c.Slice("Battle/gate_recover", 40, 1610, 1000, 60)
    for i in range(9):
        c.Put("Battle/drop", 520 + (i % 3) * 22, 1720 - i * 70)
    c.Put("UISprite/shield", 540, 1790, (230, 230))
    c.Rig("Heroes", "player1", 0.3, 540, 1880, 0.9)
    for k, (x, y) in enumerate([(330, 1830), (750, 1830), (220, 1720), (860, 1720)], 1):
        tx, ty = pts[3 * k]
        angle = math.degrees(math.atan2(-(ty - y), tx - x))
        c.Rig(f"Weapon{k}", "idle", 0.2, x, y, 0.8)
        c.Put(["Battle/bullet_banana", "Battle/bullet_tomato", "Battle/bullet_seed", "Battle/laser_beam"][k - 1],
              x + (tx - x) * 0.45, y + (ty - y) * 0.45, angle=angle)
    c.Slice("UISprite/bar_frame", 60, 40, 420, 56)
    c.Slice("UISprite/bar_hp", 66, 46, 300, 32)
    c.Put("UISprite/icon/shuxing3", 60, 66, (80, 85))
    c.Slice("Battle/boss_bar_frame", 560, 40, 460, 64)
    c.Slice("Battle/boss_bar_fill", 610, 48, 320, 30)
    c.Slice("UISprite/banner", 340, 120, 400, 110)
    c.Text("Wave 2/6", W / 2, 168, 48, stroke=6)
    c.Put("UISprite/icon/shuxing4", 110, 1900 - 90, (90, 96))
    c.Text("138", 110, 1880, 40, stroke=6)


def Dialog(c, background, top, height, title):
    """A dimmed screen with a big titled panel from `top` down `height` pixels."""
    c.Put(background, W / 2, H / 2, (W, H))
    c.img.alpha_composite(Image.new("RGBA", (W, H), (20, 10, 40, 160)))
    c.Slice("UISprite/panel_big", 60, top, 960, height)
    c.Slice("UISprite/ribbon", 240, top - 45, 600, 130)
    c.Text(title, W / 2, top + 10, 52)
    c.Put("UISprite/btn_close", 990, top + 30)


def Popups(c):
    Dialog(c, "Battle/bg_field", 120, 860, "Choose an upgrade")
    for i in range(3):
        x = 110 + i * 300
        c.Slice(f"UISprite/buff_bg{i + 1}", x, 260, 270, 380)
        c.Put(f"UISprite/icon/shuxing{i + 1}", x + 135, 370)
        c.Text(["ATK +10%", "CRIT +5%", "HEAL 20%"][i], x + 135, 520, 38, stroke=5)
    c.Button("UISprite/btn_go", 340, 780, 340, 130, "Take", 50)
    c.Button("UISprite/btn_yellow", 740, 780, 340, 130, "Replace", 50)
    c.Put("UISprite/ad_badge", 890, 740)
    c.Slice("UISprite/panel_small", 110, 1060, 860, 780)
    c.Put("UISprite/needle_dial", W / 2, 1480)
    for angle, label in [(55, "x2"), (-5, "x3"), (-45, "x4"), (-75, "x5")]:
        a = math.radians(angle)
        c.Text(label, W / 2 - 230 * math.sin(a), 1480 - 230 * math.cos(a), 44, stroke=6)
    c.Put("UISprite/needle", W / 2, 1480, angle=35)
    c.Text("+700", W / 2, 1560, 60)
    c.Put("UISprite/icon_Coins", 400, 1560)
    c.Button("UISprite/btn_go", 340, 1720, 340, 130, "Claim x?", 44)
    c.Button("UISprite/btn_grey", 740, 1720, 340, 130, "No thanks", 40)


def Spin(c):
    Dialog(c, "UISprite/bg_menu", 260, 1300, "Lucky spin")
    cx, cy = W / 2, 860
    c.Put("UISprite/wheel", cx, cy)
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        c.Text(f"+{(i + 1) * 50}", cx - 210 * math.sin(a), cy - 210 * math.cos(a), 40, stroke=6)
    c.Put("UISprite/wheel_pointer", cx, cy, angle=112)
    c.Put("UISprite/wheel_button", cx, cy)
    c.Text("GO", cx, cy - 8, 60)
    c.Button("UISprite/btn_go", W / 2, 1380, 440, 150, "Spin", 58)
    c.Put("UISprite/ad_badge", W / 2 + 170, 1340)
    for i in range(4):
        x = 140 + i * 210
        tile = "UISprite/checkin_today" if i == 2 else "UISprite/checkin_day"
        c.Put(tile, x + 60, 1720, (180, 226))
        c.Text(f"Day {i + 1}", x + 60, 1640, 30, stroke=4)
        c.Put("UISprite/icon_Coins", x + 60, 1730)
        if i < 2:
            c.Put("UISprite/checkin_done", x + 60, 1730)


def Write(outDir, atlasDir, spineDir):
    frames, sheets = preview.LoadAtlases(atlasDir)
    for name, draw in [("menu", Menu), ("battle", Battle), ("popups", Popups), ("spin", Spin)]:
        c = Canvas(frames, sheets, spineDir)
        draw(c)
        c.img.convert("RGB").save(os.path.join(outDir, f"mock_{name}.png"))
