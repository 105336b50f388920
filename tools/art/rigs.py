# Rig files: bones and slots from the figures, plus every named animation the game plays.
import characters
import effects

White = "#FFFFFFFF"
Clear = "#FFFFFF00"
HitRed = "#FF4A4AFF"
BeamStretch = 40


def K(*pairs, stepped=False):
    """Keys from (time, value) pairs."""
    keys = [{"t": round(t, 3), "v": v} for t, v in pairs]
    if stepped:
        for k in keys:
            k["curve"] = "stepped"
    return keys


def Wave(duration, amp, steps=4, base=0.0):
    """A smooth looping swing: base, +amp, base, -amp, base."""
    shape = [0, 1, 0, -1, 0] if steps == 4 else [0, 1, 0]
    n = len(shape) - 1
    return K(*[(duration * i / n, round(base + amp * s, 3)) for i, s in enumerate(shape)])


def Breathe(duration, sx, sy):
    return K((0, [1, 1]), (duration / 2, [sx, sy]), (duration, [1, 1]))


def Colours(figure, keys):
    return {figure.Bone(p.name): {"color": keys} for p in figure.parts}


def Merge(*dicts):
    """Deep-merges slot or bone timelines: {name: {timeline: keys}}."""
    out = {}
    for d in dicts:
        for name, lines in d.items():
            out.setdefault(name, {}).update(lines)
    return out


def Rig(figures, animations, hidden=(), hiddenSlots=()):
    """A rig of `figures`; figures in `hidden` and slots named in `hiddenSlots` start hidden."""
    bones = [{"name": "root"}]
    slots = []
    for f in figures:
        bones += f.Bones()
        slots += f.Slots(visible=f not in hidden)
    for s in slots:
        if s["name"] in hiddenSlots:
            s["sprite"] = None
    return {"ppu": 40, "bones": bones, "slots": slots, "animations": animations}


def Anim(duration, bones=None, slots=None, events=None):
    a = {"duration": duration, "bones": bones or {}, "slots": slots or {}}
    if events:
        a["events"] = [{"t": round(t, 3), "name": n} for t, n in events]
    return a


def Heroes():
    heroes = characters.Heroes()
    anims = {}
    for n, hero in enumerate(heroes, 1):
        others = Merge(*[h.ShowKeys(False) for h in heroes if h is not hero])
        show = Merge(hero.ShowKeys(True), others)
        b = hero.Bone
        idle = {b("body"): {"scale": Breathe(1.2, 1.03, 0.97)},
                b("head"): {"rotate": Wave(1.2, 3), "translate": K((0, [0, 0]), (0.6, [0, 3]), (1.2, [0, 0]))},
                b("earL"): {"rotate": Wave(1.2, 8)}, b("earR"): {"rotate": Wave(1.2, -8)},
                b("tail"): {"rotate": Wave(1.2, 14)}, b("tool"): {"rotate": Wave(1.2, 4, steps=2)}}
        anims[f"player{n}"] = Anim(1.2, idle, Merge(show, Colours(hero, K((0, White)))))
        flinch = {b("body"): {"scale": K((0, [1, 1]), (0.1, [1.12, 0.86]), (0.25, [0.95, 1.06]), (0.5, [1, 1])),
                              "translate": K((0, [0, 0]), (0.1, [-8, 0]), (0.5, [0, 0]))},
                  b("head"): {"rotate": K((0, 0), (0.1, 10), (0.3, -4), (0.5, 0))},
                  b("earL"): {"rotate": K((0, 0), (0.1, 20), (0.5, 0))}, b("earR"): {"rotate": K((0, 0), (0.1, -20), (0.5, 0))}}
        flash = K((0, White), (0.06, HitRed), (0.2, "#FF8A8AFF"), (0.32, HitRed), (0.5, White))
        anims[f"player{n}hit"] = Anim(0.5, flinch, Merge(show, Colours(hero, flash)))
    return Rig(heroes, anims, hidden=heroes)


def Weapon(k):
    w = characters.weapons.Figure_(k)
    hideFlash = {"flash": {"sprite": K((0, None))}}
    idle = Anim(1.0, {"body": {"translate": K((0, [0, 0]), (0.5, [0, 3]), (1.0, [0, 0]))},
                      "barrel": {"rotate": Wave(1.0, 2)}}, hideFlash)
    recoil = [0.25, 0.2, 0.15, 0.3][k - 1]
    atk = Anim(recoil, {"barrel": {"translate": K((0, [0, 0]), (0.04, [-16, 0]), (recoil, [0, 0]))},
                        "body": {"translate": K((0, [0, 0]), (0.05, [-6, 0]), (recoil, [0, 0])),
                                 "scale": K((0, [1, 1]), (0.05, [0.92, 1.08]), (recoil, [1, 1]))},
                        "flash": {"scale": K((0, [0.6, 0.6]), (0.06, [1.25, 1.25]), (0.1, [0.8, 0.8]))}},
               {"flash": {"sprite": K((0, w.SpriteName(w.parts[3])), (0.1, None)),
                          "color": K((0, White), (0.1, Clear))}})
    return Rig([w], {"idle": idle, "atk": atk}, hiddenSlots=["flash"])


def Head():
    h = characters.Head()
    white = Colours(h, K((0, White)))
    crawl = Anim(0.8, {"body": {"rotate": Wave(0.8, 4), "scale": K((0, [1, 1]), (0.2, [1.06, 0.94]), (0.4, [1, 1]),
                                                                    (0.6, [0.96, 1.04]), (0.8, [1, 1]))},
                       "tail": {"rotate": Wave(0.8, 14)}, "jaw": {"rotate": Wave(0.8, -6, steps=2)},
                       "brow": {"translate": K((0, [0, 0]), (0.4, [0, -3]), (0.8, [0, 0]))}}, white)
    atk = Anim(0.8, {"body": {"translate": K((0, [0, 0]), (0.3, [-16, 0]), (0.45, [38, 0]), (0.8, [0, 0])),
                              "scale": K((0, [1, 1]), (0.3, [0.9, 1.1]), (0.45, [1.15, 0.9]), (0.8, [1, 1]))},
                     "jaw": {"rotate": K((0, 0), (0.3, -28), (0.45, 8), (0.8, 0))},
                     "brow": {"rotate": K((0, 0), (0.3, -10), (0.8, 0))}}, white, [(0.45, "strike")])
    die = Anim(0.6, {"body": {"scale": K((0, [1, 1]), (0.12, [1.2, 0.8]), (0.6, [0.15, 0.15])),
                              "rotate": K((0, 0), (0.6, -120))}},
               Colours(h, K((0, White), (0.1, "#FFB0B0FF"), (0.6, Clear))), [(0.6, "end")])
    return Rig([h], {"crawl": crawl, "atk": atk, "die": die})


def Boss(f, swing):
    white = Colours(f, K((0, White)))
    move = Anim(1.2, {"body": {"scale": Breathe(1.2, 1.05, 0.95),
                               "translate": K((0, [0, 0]), (0.6, [0, 8]), (1.2, [0, 0]))},
                      "armL": {"rotate": Wave(1.2, swing)}, "armR": {"rotate": Wave(1.2, swing)},
                      "hat": {"rotate": Wave(1.2, 4)}, "face": {"translate": K((0, [0, 0]), (0.6, [0, 4]), (1.2, [0, 0]))}},
                white)
    atk = Anim(1.0, {"body": {"translate": K((0, [0, 0]), (0.4, [0, 34]), (0.55, [0, -8]), (0.7, [0, 0]), (1.0, [0, 0])),
                              "scale": K((0, [1, 1]), (0.4, [0.94, 1.1]), (0.55, [1.22, 0.8]), (0.75, [0.98, 1.03]),
                                         (1.0, [1, 1]))},
                     "armL": {"rotate": K((0, 0), (0.4, -70), (0.55, 20), (1.0, 0))},
                     "armR": {"rotate": K((0, 0), (0.4, 70), (0.55, -20), (1.0, 0))},
                     "hat": {"translate": K((0, [0, 0]), (0.45, [0, 14]), (0.6, [0, -6]), (1.0, [0, 0]))}},
               white, [(0.55, "strike")])
    died = Anim(0.8, {"body": {"scale": K((0, [1, 1]), (0.15, [1.15, 0.9]), (0.8, [1.4, 0.1])),
                               "rotate": K((0, 0), (0.15, 6), (0.3, -6), (0.45, 4), (0.8, 0))},
                      "hat": {"translate": K((0, [0, 0]), (0.3, [0, 60]), (0.8, [30, -40])),
                              "rotate": K((0, 0), (0.8, -60))}},
                Colours(f, K((0, White), (0.1, "#FF9090FF"), (0.8, Clear))), [(0.8, "end")])
    return Rig([f], {"move": move, "atk": atk, "died": died})


def Boom():
    f = effects.Boom()
    bones = {"flash": {"scale": K((0, [0.3, 0.3]), (0.08, [1.25, 1.25]), (0.4, [0.7, 0.7]))},
             "ring": {"scale": K((0, [0.2, 0.2]), (0.4, [1.5, 1.5]))},
             "sparks": {"scale": K((0, [0.4, 0.4]), (0.4, [1.35, 1.35])), "rotate": K((0, 0), (0.4, 40))}}
    for p in f.parts[:3]:
        bones[p.name] = {"scale": K((0, [0.4, 0.4]), (0.15, [1.15, 1.15]), (0.4, [0.6, 0.6])),
                         "translate": K((0, [0, 0]), (0.4, [p.joint[0] * 0.6, -p.joint[1] * 0.6]))}
    fade = Merge(Colours(f, K((0, White), (0.2, White), (0.4, Clear))),
                 {"flash": {"color": K((0, White), (0.16, Clear))}})
    return Rig([f], {"play": Anim(0.4, bones, fade, [(0.4, "end")])})


def Laser():
    f = effects.Laser()
    play = Anim(0.3, {"beam": {"scale": K((0, [1, 0.2]), (0.06, [1, 1.25]), (0.2, [1, 1]), (0.3, [1, 0]))},
                      "glow": {"scale": K((0, [0.5, 0.5]), (0.06, [1.4, 1.4]), (0.3, [0.6, 0.6]))}},
                Colours(f, K((0, White), (0.2, White), (0.3, Clear))), [(0.3, "end")])
    rig = Rig([f], {"play": play})
    # The 100 px beam sprite sits on a bone stretched 40x: 100 world units, enough to cross the field.
    next(b for b in rig["bones"] if b["name"] == "beam")["scale"] = [BeamStretch, 1]
    return rig


def HiddenEffect(f, duration, fadeFrom, bones):
    """An effect rig hidden at rest: `idle` shows nothing, `play` shows every part, fades it out from
    `fadeFrom` and hides it again at its end, where the event "end" fires."""
    show = Merge(f.ShowKeys(True), Colours(f, K((0, White), (fadeFrom, White), (duration, Clear))))
    for name in show:
        show[name]["sprite"].append({"t": duration, "v": None})
    return Rig([f], {"idle": Anim(0.1, {}, f.ShowKeys(False)), "play": Anim(duration, bones, show, [(duration, "end")])},
               hidden=[f])


def Heal():
    f = effects.Heal()
    bones = {"ring": {"scale": K((0, [0.3, 0.3]), (0.6, [1.3, 1.3]))},
             "cross": {"translate": K((0, [0, 0]), (0.6, [0, 50])),
                       "scale": K((0, [0.3, 0.3]), (0.15, [1.2, 1.2]), (0.3, [1, 1]), (0.6, [0.8, 0.8]))}}
    for i, p in enumerate(f.parts[2:]):
        rise = 50 + 20 * i
        bones[p.name] = {"translate": K((0, [0, 0]), (0.6, [0, rise])),
                         "rotate": K((0, 0), (0.6, 90 * (1 if i % 2 else -1))),
                         "scale": K((0, [0.2, 0.2]), (0.1 + 0.05 * i, [1.2, 1.2]), (0.6, [0.4, 0.4]))}
    return HiddenEffect(f, 0.6, 0.35, bones)


def Upgrade():
    f = effects.Upgrade()
    bones = {"rays": {"rotate": K((0, 0), (0.8, -90)), "scale": K((0, [0.2, 0.2]), (0.25, [1.2, 1.2]), (0.8, [1, 1]))},
             "arrow": {"translate": K((0, [0, -30]), (0.25, [0, 20]), (0.8, [0, 40])),
                       "scale": K((0, [0.3, 0.3]), (0.2, [1.25, 1.25]), (0.35, [1, 1]), (0.8, [1, 1]))}}
    for p in f.parts[2:]:
        bones[p.name] = {"translate": K((0, [0, 0]), (0.8, [p.joint[0] * 0.5, -p.joint[1] * 0.5])),
                         "scale": K((0, [0.2, 0.2]), (0.3, [1.2, 1.2]), (0.8, [0.5, 0.5]))}
    return HiddenEffect(f, 0.8, 0.5, bones)


def Rigs():
    out = {"Heroes": Heroes(), "Head": Head(), "Boom": Boom(), "Laser": Laser(), "Heal": Heal(), "Upgrade": Upgrade()}
    for k in range(1, 5):
        out[f"Weapon{k}"] = Weapon(k)
    for n, (f, swing) in enumerate(zip(characters.Bosses(), [10, 6, 18]), 1):
        out[f"Boss{n}"] = Boss(f, swing)
    return out


# Size and placement notes for docs/ART.md.
Notes = {
    "Heroes": ("~240 px tall", "origin at the feet; every slot hidden in the setup pose; `player{N}` loops and shows "
               "hero N only, `player{N}hit` flashes red and squashes; 1 panda, 2 fox, 3 penguin, 4 tiger (the hero table's order)"),
    "Head": ("~130 px", "origin at the centre, faces +x; `crawl` loops; `atk` lunges forward"),
    "Boom": ("~240 px", "origin at the centre"),
    "Laser": ("beam 100 world units", "origin at the muzzle, beam along +x: a 100 px sprite on the bone `beam` scaled 40x in x"),
    "Heal": ("~200 px", "origin at the feet; `idle` shows nothing"),
    "Upgrade": ("~260 px", "hero upgrade effect, origin at the centre; `idle` shows nothing"),
}
for _k, _what in enumerate(characters.weapons.Names, 1):
    Notes[f"Weapon{_k}"] = ("~150 px", f"{_what}; origin at the turning centre, barrel along +x; `idle` loops, `atk` "
                            "recoils with a muzzle flash")
for _n, _what in enumerate(["slime king (purple, crown)", "rock golem (orange, horns)", "ghost bat (teal, wings)"], 1):
    Notes[f"Boss{_n}"] = ("~230 px wide, ~280 px tall", f"{_what}; origin at the bottom centre, faces the viewer; "
                          "`move` loops")
