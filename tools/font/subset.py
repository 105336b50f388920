"""Cuts the game's text font out of Noto Sans CJK SC: the characters the game can show, as TrueType outlines."""

import argparse
import json
import pathlib
import re

from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, newTable

SourceCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
SourceFamily = "Noto Sans CJK SC"
SourceCopyright = "/usr/share/doc/fonts-noto-cjk/copyright"

Punctuation = "，。！？：；、“”‘’（）《》【】「」…·—～％×＋－／＝"

DeveloperPanelTexts = ["清空签到", "重置背包", "体力9999", "金币9999", "解锁所有关卡", "点击伤害"]

# Words a casual game's screens use, so designers can write new labels without rebuilding the font.
UiWords = """
开始 游戏 继续 暂停 退出 返回 关闭 确定 取消 是否 商店 角色 英雄 设置 签到 每日 转盘 抽奖
幸运 升级 等级 购买 解锁 使用 关卡 第关 胜利 失败 复活 奖励 领取 双倍 三倍 免费 观看 广告
视频 金币 钻石 体力 不足 恢复 音乐 音效 开关 语言 中文 英文 攻击 伤害 生命 血量 暴击 几率
速度 射速 冷却 子弹 弹药 数量 水滴 武器 香蕉 步枪 番茄 炮弹 火龙果 机枪 西瓜 激光 怪物 首领
波次 来袭 敌人 进度 选择 卡片 增加 提升 减少 获得 恭喜 再来 一次 下一 重新 挑战 成功 完成
已经 今天 明天 连续 天数 时间 分钟 秒后 满级 最高 当前 新的 未解锁 加载 失败 请稍 后再 试
提示 说明 帮助 规则 分享 排行 榜单 任务 成就 背包 道具 礼包 宝箱 打开 点击 拖动 左右 移动
上下 左右 全部 所有 清空 重置 一二三四五六七八九十百千万亿零两 个 次 倍 点 级 星 分 秒 天 日 月 年
"""


def LangCharacters(path):
    """Every character of every text in a JSON file (names, texts, formats alike)."""
    chars = set()

    def Walk(value):
        if isinstance(value, str):
            chars.update(value)
        elif isinstance(value, dict):
            for key, item in value.items():
                Walk(key)
                Walk(item)
        elif isinstance(value, list):
            for item in value:
                Walk(item)

    Walk(json.loads(path.read_text(encoding="utf-8")))
    return chars


def SourceCharacters(root):
    """CJK characters written in the game's C++ sources (labels drawn straight from code)."""
    chars = set()
    for path in sorted((root / "game").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            chars.update(re.findall(r"[\u3000-\u9fff\uff00-\uffef]", path.read_text(encoding="utf-8")))
    return chars


def CharacterSet(root):
    """The characters the font must hold: fixed lists plus every text the game's data, templates and code carry."""
    assets = root / "assets"
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update(Punctuation)
    chars.update("".join(DeveloperPanelTexts))
    chars.update(re.sub(r"\s", "", UiWords))
    chars.update(SourceCharacters(root))
    sources = [assets / "JsonData" / "Langs.json"] + sorted((assets / "Prefab").rglob("*.json"))
    for path in sources:
        if path.is_file():
            chars.update(LangCharacters(path))
    return {c for c in chars if c.isprintable()}


def SourceFont():
    for font in TTCollection(SourceCollection).fonts:
        if font["name"].getDebugName(1) == SourceFamily:
            return font
    raise SystemExit(f"{SourceFamily} not found in {SourceCollection}")


def Subset(font, chars):
    options = subset.Options()
    options.layout_features = ["kern"]
    options.drop_tables += ["VORG", "vhea", "vmtx", "BASE"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)


def ToTrueTypeOutlines(font, maxError=1.0):
    """Replaces cubic CFF outlines with quadratic glyf outlines, the form every rasteriser reads."""
    glyphSet = font.getGlyphSet()
    glyphs = {}
    for name in font.getGlyphOrder():
        pen = TTGlyphPen(glyphSet)
        glyphSet[name].draw(Cu2QuPen(pen, maxError, reverse_direction=True))
        glyphs[name] = pen.glyph()

    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = font.getGlyphOrder()
    glyf.glyphs = glyphs
    del font["CFF "]

    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    for field, value in (("maxZones", 1), ("maxTwilightPoints", 0), ("maxStorage", 0), ("maxFunctionDefs", 0),
                         ("maxInstructionDefs", 0), ("maxStackElements", 0), ("maxSizeOfInstructions", 0),
                         ("maxComponentElements", 0)):
        setattr(maxp, field, value)
    font["head"].glyphDataFormat = 0
    font["head"].indexToLocFormat = 0
    font["post"].formatType = 3.0
    font.sfntVersion = "\x00\x01\x00\x00"


def LicenceText(font):
    """The font's copyright line followed by the SIL Open Font License text of the Debian package."""
    text = pathlib.Path(SourceCopyright).read_text(encoding="utf-8")
    body = text.split("License: SIL-1.1\n", 2)[2].split("\nLicense:", 1)[0]
    lines = ["" if line.strip() == "." else line[1:] for line in body.rstrip().splitlines()]
    header = [font["name"].getDebugName(0), "", "This font is a subset of Noto Sans CJK SC.", ""]
    return "\n".join(header + lines) + "\n"


def Main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=pathlib.Path, required=True, help="the project's top folder")
    parser.add_argument("--charset-out", type=pathlib.Path, required=True, help="characters written for the check")
    args = parser.parse_args()

    chars = CharacterSet(args.root)
    font = SourceFont()
    Subset(font, chars)
    ToTrueTypeOutlines(font)

    out = args.root / "assets" / "Fonts"
    out.mkdir(parents=True, exist_ok=True)
    font.recalcTimestamp = False  # keep the source's date, so a rebuild with the same input is byte-identical
    font.save(out / "NotoSansSC-Subset.ttf")
    (out / "LICENSE-OFL.txt").write_text(LicenceText(font), encoding="utf-8")
    args.charset_out.write_text("".join(sorted(chars)), encoding="utf-8")
    print(f"font: {len(chars)} characters, {len(font.getGlyphOrder())} glyphs")


if __name__ == "__main__":
    Main()
