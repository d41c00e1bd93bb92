"""The bedroom: "tovelLevel1.csb" (the room, its objects and every stage animation), "tovelLevelBtns.csb"
(the bar of eight task buttons), "tovellevelGirl.csb" (the girl) and their particle files; the
pictures they use are drawn in assets/pictures/activities/room/.

Sections: layout, the task bar file, the room file's nodes, its timeline (one section per task), and `generate()`.

How the room timeline is laid out: the code pauses it at an object's rest frame while the child holds
that object, and pausing applies every track at that frame. So the frames run in the order of play,
task after task, and at each rest frame every node keyed so far shows the state it has at that moment
of play (boxes in, objects put away so far gone, later panels not yet keyed and left alone). Objects
the code moves (a held toy, a brush, a pencil) have no position keys in their hint animations, so a
hint wiggles an object where the child left it.
"""

from scenes import Timeline, character_file, embed, node, particle, scene, screen_root, sprite

P = "activities/room/"

# --- layout (design space, origin bottom left) -------------------------------------------------------

# Drop targets, where the tidying tasks bring them in, and where they wait off screen.
TOY_BOX = (187, 85)
DUSTBIN = (187, 150)  # low enough to stand on the floor in front of the bed, not over it
BASKET = (394, 95)
TOY_BOX_AWAY = (-170, 85)
DUSTBIN_AWAY = (187, -140)
BASKET_AWAY = (394, -140)

# Objects lying about the room at the start, clear of the targets, of each other and of the dust.
TOYS = [("teddy", 330, 180), ("ball", 610, 182), ("car", 620, 30), ("blocks", 230, 255)]
GARBAGE = [("banana", 335, 45), ("paper", 520, 182), ("can", 45, 62), ("core", 45, 160)]
CLOTHES = [("shirt", 80, 255), ("sock", 430, 196), ("pants", 520, 36), ("dress", 662, 108)]

DUST = (565, 100)
SPIDER = (494, 330)
GIRL = (775, 5)

# Panels of tasks 6 to 8 come up from below the screen onto a card in the middle of the room.
CARD = (480, 250)
PANEL_DROP = -700
AC = (420, 380)
AC_WIND = (420, 290)
PUMP = (521, 185)
PUMP_HANDLE = (521, 262)
GAUGE = (660, 190)
PICTURE = (530, 280)
PENCIL_HOMES = [(446, 94), (609, 94)]
PILLOW = (560, 300)
HOLE = (595, 318)
PATCH_HOME = (473, 128)
NEEDLE_HOME = (700, 128)

# The task bar: a column at the right edge, below the home, sound and next buttons.
BAR_AT = (905, 226)
BAR_AWAY = (1040, 226)
BAR_SIZE = (80, 440)
BUTTON_STEP = 54


def button_y(i):
    """Height of task button i (0-based) inside the bar, top to bottom."""
    return BAR_SIZE[1] - 27 - BUTTON_STEP * i


# --- the task bar ("tovelLevelBtns.csb", run on the room's "btns") -----------------------------------

# Each button's tool icon ("item"): a picture of the room and its scale on the 56-unit button.
BUTTON_ICONS = [("teddy.png", 0.5), ("dustbin.png", 0.28), ("basket.png", 0.22), ("brush.png", 0.4),
                ("duster.png", 0.31), ("snow.png", 1.0), ("pencilRed.png", 0.42), ("pillow.png", 0.13)]
BAR_REST = 270  # no button moves from here on: a still bar for the pause frames 0, 50 and 270


def bar_file():
    w, h = BAR_SIZE
    kids = [sprite("strip", P + "barStrip.png", w / 2, h / 2)]
    for i, (picture, scale) in enumerate(BUTTON_ICONS):
        kids.append(sprite(f"btn{i + 1}", P + f"button{i + 1}.png", w / 2, button_y(i),
                           children=[sprite("item", P + picture, 28, 28, scale=scale)]))
    root = {"name": "root", "type": "node", "size": [w, h], "anchor": [0.5, 0.5], "children": kids}
    tl = Timeline()
    # Frame 0 is the bar at rest; "btnsCome" slides it in from the right edge.
    tl.key("", "position", 0, list(BAR_AT), "constant")
    s, e = tl.anim("btnsCome", 1, 40)
    tl.key("", "position", s, list(BAR_AWAY), "backOut")
    tl.key("", "position", e, list(BAR_AT))
    for i in range(8):
        b = f"btn{i + 1}"
        s, e = tl.anim(f"btnAni{i + 1}", 60 + 26 * i, 84 + 26 * i)
        tl.keys(b, "scale", [(0, [1, 1]), (s, [1, 1]), (s + 12, [1.22, 1.22]), (e, [1, 1]), (BAR_REST, [1, 1])],
                "sineInOut")
        tl.keys(b, "rotation", [(0, 0), (s, 0), (s + 6, 12), (s + 12, 0), (s + 18, -12), (e, 0), (BAR_REST, 0)],
                "sineInOut")
    doc = scene(root, tl)
    doc["timeline"]["duration"] = BAR_REST
    return doc


# --- the room file ("tovelLevel1.csb"): nodes ----------------------------------------------------------

TIDY = [
    # objects, their target, where it stands and waits, the frame the group starts at, animation names
    {"objects": TOYS, "prefix": "toy", "target": "toyBoxPart", "picture": "toyBox.png", "at": TOY_BOX,
     "away": TOY_BOX_AWAY, "base": 0, "come": "toyBoxCome", "go": "toyBoxGo", "hint": "itemAni", "move": "itemMove"},
    {"objects": GARBAGE, "prefix": "garbage", "target": "dustbinpart", "picture": "dustbin.png", "at": DUSTBIN,
     "away": DUSTBIN_AWAY, "base": 500, "come": "dustBinCome", "go": "dustBinGo", "hint": "garbageAni",
     "move": "garbageMove"},
    {"objects": CLOTHES, "prefix": "cloth", "target": "basketPart", "picture": "basket.png", "at": BASKET,
     "away": BASKET_AWAY, "base": 1000, "come": "basketCome", "go": "basketGo", "hint": "clothAni",
     "move": "clothMove"},
]


def dropped(at):
    return [at[0], at[1] + PANEL_DROP]


def room_nodes():
    kids = [sprite("bg", P + "bg.png", 480, 320),
            sprite("spider", P + "spider.png", *SPIDER, z=1),
            sprite("dust", P + "dust.png", *DUST, z=1),
            embed("Girl", "tovellevelGirl.csb", *GIRL, (200, 350), anchor=[0.5, 0], scale=0.75, z=1),
            particle("dustParticle", "particles/roomDust.plist", *DUST, z=2),
            particle("spiderParticle", "particles/roomDust.plist", *SPIDER, z=2)]
    for g in TIDY:
        kids.append(sprite(g["target"], P + g["picture"], *g["away"], z=2))
        for k, (picture, x, y) in enumerate(g["objects"]):
            kids.append(sprite(f'{g["prefix"]}{k + 1}', P + picture + ".png", x, y, z=3))

    # Air conditioner: the card and what only moves with it, then the pump the child taps.
    ac = [sprite("card", P + "card.png", *CARD), sprite("hose", P + "hose.png", 470, 262),
          sprite("ac", P + "ac.png", *AC, children=[sprite("acFace", P + "pillowSad.png", 160, 50)]),
          sprite("acWind", P + "wind.png", *AC_WIND, opacity=0),
          sprite("gauge", P + "gauge.png", *GAUGE), sprite("gaugeNeedle", P + "gaugeNeedle.png", GAUGE[0], GAUGE[1],
                                                           anchor=[0.5, 0.125], rotation=-70),
          sprite("pumpHandle", P + "pumpHandle.png", *PUMP_HANDLE)]
    ac += [sprite(f"snow{i}", P + "snow.png", AC[0] - 90 + 90 * i, AC[1] - 60, opacity=0) for i in range(3)]
    kids.append(node("acScreen", 0, PANEL_DROP, ac, z=4))
    kids.append(sprite("pump", P + "pump.png", *dropped(PUMP), z=5))

    # Colouring: the picture's sheet, its two colour layers under the outline, the pencils, the area
    # the pencils colour.
    ox, oy = PICTURE[0] - CARD[0], PICTURE[1] - CARD[1]
    paint = [sprite("card", P + "card.png", 0, 0), sprite("sheet", P + "paperSheet.png", ox, oy),
             sprite("color1", P + "flowerRed.png", ox, oy, opacity=0),
             sprite("color2", P + "flowerGreen.png", ox, oy, opacity=0),
             sprite("lines", P + "flowerLines.png", ox, oy)]
    kids.append(node("paining", CARD[0], CARD[1] + PANEL_DROP, paint, z=4))
    kids.append(node("dummyPaint", *PICTURE, size=[300, 230], anchor=[0.5, 0.5]))
    kids.append(particle("paintStar", "particles/roomPaint.plist", *PICTURE, z=6))
    for k, picture in enumerate(("pencilRed.png", "pencilGreen.png")):
        kids.append(sprite(f"pencil{k + 1}", P + picture, PENCIL_HOMES[k][0], -120, z=6))

    # Pillow: the card, the pillow with its face, the patch, the needle and the stitches it sews.
    face_at = [105, 128]
    kids.append(node("pillowScreen", 0, PANEL_DROP, [sprite("card", P + "card.png", *CARD)], z=4))
    kids.append(sprite("pillow", P + "pillow.png", *dropped(PILLOW), z=5,
                       children=[sprite("pillowFace", P + "pillowSad.png", *face_at)]))
    kids.append(sprite("patch", P + "patch.png", *dropped(PATCH_HOME), z=6))
    kids.append(sprite("stitches", P + "stitches.png", *dropped(HOLE), z=7, opacity=0))
    kids.append(sprite("needle", P + "needle.png", *dropped(NEEDLE_HOME), z=7))

    # The tools of the scrubbing tasks wait on their task buttons, hidden until taken out.
    kids.append(sprite("brush1", P + "brush.png", 896, 186, z=8, visible=False))
    kids.append(sprite("brush2", P + "duster.png", 920, 345, z=8, visible=False))
    kids.append(embed("btns", "tovelLevelBtns.csb", *BAR_AWAY, BAR_SIZE, z=6))
    kids.append(sprite("bar", P + "barFrame.png", 480, 596, z=8,
                       children=[sprite("bar1", P + "barFill.png", 14, 20, anchor=[0, 0.5], scale=[0, 1])]))
    kids.append(sprite("moreGames", "scenes/common/promo.png", 60, 580, z=9))
    return kids


# --- the room file: timeline ---------------------------------------------------------------------------

def slide(tl, path, start, end, away, at, ease="backOut"):
    """`path` moves from `away` to `at` over start..end and then stays (until its next key)."""
    tl.key(path, "position", start, list(away), ease)
    tl.key(path, "position", end, list(at), "constant")


def wiggle(tl, path, s, e, turn=12, grow=1.12):
    """A hint: the object rocks and swells a little where it lies (rotation and scale only)."""
    tl.keys(path, "rotation", [(s, 0), (s + 6, -turn), (s + 12, 0), (s + 18, turn), (e, 0)], "sineInOut")
    tl.keys(path, "scale", [(s, [1, 1]), (s + 12, [grow, grow]), (e, [1, 1])], "sineInOut")


def rest(tl, path, frame, scale=1.15):
    """A still frame: the object upright, a little bigger while a finger holds it."""
    tl.key(path, "rotation", frame, 0)
    tl.key(path, "scale", frame, [scale, scale])


def tidy_timeline(tl, g):
    b, box = g["base"], g["target"]
    s, e = tl.anim(g["come"], b + 1, b + 30)
    slide(tl, box, s, e, g["away"], g["at"])
    tl.key(box, "scale", s, [1, 1])
    top = g["at"][1] + 60
    for k in range(4):
        obj = f'{g["prefix"]}{k + 1}'
        s, e = tl.anim(f'{g["hint"]}{k + 1}', b + 40 + 100 * k, b + 65 + 100 * k)
        wiggle(tl, obj, s, e)
        rest(tl, obj, b + 70 + 100 * k)
        # Accepted: the object hops over the opening and drops in; the target gives a little squash.
        s, e = tl.anim(f'{g["move"]}{k + 1}', b + 75 + 100 * k, b + 95 + 100 * k)
        tl.keys(obj, "position", [(s, [g["at"][0], top + 40]), (s + 8, [g["at"][0], top + 60]),
                                  (e, [g["at"][0], g["at"][1] + 10])], "sineInOut")
        tl.keys(obj, "scale", [(s, [1.15, 1.15]), (e, [0.35, 0.35])], "quadIn")
        tl.key(obj, "visible", e, False)
        tl.keys(box, "scale", [(s + 12, [1, 1]), (s + 16, [1.12, 0.88]), (e, [1, 1])], "sineInOut")
    s, e = tl.anim(g["go"], b + 400, b + 430)
    slide(tl, box, s, e, g["at"], g["away"], "backIn")


def ac_timeline(tl):
    s, e = tl.anim("acScreencome", 1500, 1530)
    slide(tl, "acScreen", s, e, [0, PANEL_DROP], [0, 0])
    slide(tl, "pump", s, e, dropped(PUMP), PUMP)
    # Six strokes of the handle, the gauge swings from hot to cold and the air conditioner blows snow.
    s, e = tl.anim("fillAir", 1540, 1720)
    hx, hy = PUMP_HANDLE
    strokes = []
    for i in range(6):
        a = s + 25 * i
        strokes += [(a, [hx, hy]), (a + 12, [hx, hy - 38]), (a + 24, [hx, hy])]
    tl.keys("acScreen/pumpHandle", "position", strokes + [(e, [hx, hy])], "sineInOut")
    tl.keys("pump", "scale", [(s, [1, 1]), (e, [1, 1])])
    tl.keys("acScreen/gaugeNeedle", "rotation", [(s, -70), (s + 150, 70), (e, 70)], "sineInOut")
    tl.key("acScreen/ac/acFace", "picture", s, P + "pillowSad.png")
    tl.key("acScreen/ac/acFace", "picture", s + 90, P + "pillowHappy.png")
    tl.keys("acScreen/acWind", "opacity", [(s, 0), (s + 60, 0), (s + 90, 255), (e, 255)])
    tl.keys("acScreen/acWind", "position", [(s + 60, list(AC_WIND)), (s + 90, [AC_WIND[0], AC_WIND[1] - 12]),
                                            (s + 120, list(AC_WIND)), (s + 150, [AC_WIND[0], AC_WIND[1] - 12]),
                                            (e, list(AC_WIND))], "sineInOut")
    for i in range(3):
        x0, y0 = AC[0] - 90 + 90 * i, AC[1] - 60
        keys, ops = [], []
        for a in range(s + 70 + 12 * i, e - 30, 40):
            keys += [(a, [x0, y0]), (a + 39, [x0 + (16 if i % 2 else -16), y0 - 170])]
            ops += [(a, 0), (a + 6, 255), (a + 32, 255), (a + 39, 0)]
        tl.keys(f"acScreen/snow{i}", "position", keys, "sineOut")
        tl.keys(f"acScreen/snow{i}", "opacity", [(s, 0)] + ops + [(e, 0)])


def colouring_timeline(tl):
    # The air conditioner's card goes down as the picture comes up with the two pencils.
    s, e = tl.anim("coloringScreenCome", 1750, 1800)
    tl.keys("acScreen", "position", [(s, [0, 0]), (s + 20, [0, PANEL_DROP])], "quadIn")
    tl.keys("pump", "position", [(s, list(PUMP)), (s + 20, dropped(PUMP))], "quadIn")
    slide(tl, "paining", s + 20, e, [CARD[0], CARD[1] + PANEL_DROP], CARD)
    for k, (x, y) in enumerate(PENCIL_HOMES):
        slide(tl, f"pencil{k + 1}", s + 25, e, [x, -120], [x, y])
    for k, (hint, held) in enumerate(((1820, 1890), (1900, 1940))):
        s, e = tl.anim(f"pencilAni{k + 1}", hint, hint + 30)
        wiggle(tl, f"pencil{k + 1}", s, e, turn=10)
        rest(tl, f"pencil{k + 1}", held, 1.0)
    s, e = tl.anim("coloringScreenGo", 1960, 1990)
    tl.keys("paining", "position", [(s, list(CARD)), (e, [CARD[0], CARD[1] + PANEL_DROP])], "backIn")
    for k, (x, y) in enumerate(PENCIL_HOMES):
        tl.keys(f"pencil{k + 1}", "position", [(s, [x, y]), (e, [x, -120])], "backIn")


def pillow_timeline(tl):
    s, e = tl.anim("pilowscreenCome", 2040, 2070)
    slide(tl, "pillowScreen", s, e, [0, PANEL_DROP], [0, 0])
    for name, at in (("pillow", PILLOW), ("stitches", HOLE), ("patch", PATCH_HOME), ("needle", NEEDLE_HOME)):
        slide(tl, name, s, e, dropped(at), at)
    s, e = tl.anim("patchAni", 2072, 2096)
    wiggle(tl, "patch", s, e)
    rest(tl, "patch", 2100)
    # The patch lands over the hole.
    s, e = tl.anim("patchMove", 2110, 2130)
    tl.keys("patch", "position", [(s, [HOLE[0], HOLE[1] + 50]), (e, list(HOLE))], "bounceOut")
    tl.keys("patch", "scale", [(s, [1.15, 1.15]), (e, [1, 1])])
    tl.key("patch", "rotation", s, 0)
    s, e = tl.anim("needleAni", 2140, 2164)
    wiggle(tl, "needle", s, e, turn=14)
    # The needle sews once round the patch while the stitches appear.
    s, e = tl.anim("needleMove", 2170, 2260)
    round_trip = [(s, list(NEEDLE_HOME))]
    for i in range(9):
        corner = [(-1, -1), (1, -1), (1, 1), (-1, 1)][i % 4]
        round_trip.append((s + 10 + 10 * i, [HOLE[0] + 62 * corner[0] + 40, HOLE[1] + 52 * corner[1] + 40]))
    tl.keys("needle", "position", round_trip, "sineInOut")
    tl.keys("needle", "scale", [(s, [1, 1]), (e, [1, 1])])
    tl.keys("stitches", "opacity", [(s, 0), (s + 20, 0), (e, 255)])
    # Mended: the needle goes back, the pillow smiles and bounces.
    s, e = tl.anim("needledone", 2270, 2315)
    tl.keys("needle", "position", [(s, round_trip[-1][1]), (s + 20, list(NEEDLE_HOME))], "sineInOut")
    tl.key("pillow/pillowFace", "picture", s, P + "pillowHappy.png")
    tl.keys("pillow/pillowFace", "scale", [(s, [1, 1]), (s + 8, [1.3, 1.3]), (s + 18, [1, 1]), (s + 26, [1.2, 1.2]),
                                           (e, [1, 1])], "sineInOut")


def room_file():
    tl = Timeline()
    for g in TIDY:
        tidy_timeline(tl, g)
    ac_timeline(tl)
    colouring_timeline(tl)
    pillow_timeline(tl)
    return scene(screen_root(room_nodes()), tl)


def dust_particles():
    """Grey puffs rising from the brush."""
    return {"texture": "sparkle.png", "maxParticles": 30, "duration": 0.35, "emissionRate": 80,
            "life": 0.6, "lifeVariance": 0.15, "angle": 90, "angleVariance": 70, "speed": 90, "speedVariance": 30,
            "gravity": [0, 40], "positionVariance": [40, 16], "startSize": 26, "startSizeVariance": 8,
            "endSize": 44, "endSizeVariance": 8, "startSpin": 0, "startSpinVariance": 0, "endSpin": 0,
            "endSpinVariance": 0, "startColor": [0.65, 0.65, 0.65, 0.9], "startColorVariance": [0.05, 0.05, 0.05, 0],
            "endColor": [0.8, 0.8, 0.8, 0], "endColorVariance": [0, 0, 0, 0], "additive": False}


def paint_particles():
    """Little coloured stars over the picture while it is coloured."""
    return {"texture": "star.png", "maxParticles": 24, "duration": 0.35, "emissionRate": 60,
            "life": 0.7, "lifeVariance": 0.2, "angle": 90, "angleVariance": 180, "speed": 70, "speedVariance": 30,
            "gravity": [0, -40], "positionVariance": [120, 80], "startSize": 22, "startSizeVariance": 6,
            "endSize": 4, "endSizeVariance": 0, "startSpin": 0, "startSpinVariance": 90, "endSpin": 180,
            "endSpinVariance": 90, "startColor": [1, 0.6, 0.3, 1], "startColorVariance": [0, 0.3, 0.3, 0],
            "endColor": [1, 1, 1, 0], "endColorVariance": [0, 0, 0, 0], "additive": True}


def generate():
    files = {
        "scenes/tovelLevel1.csb": room_file(),
        "scenes/tovelLevelBtns.csb": bar_file(),
        "scenes/tovellevelGirl.csb": character_file(1),
        "particles/roomDust.plist": dust_particles(),
        "particles/roomPaint.plist": paint_particles(),
    }
    return files
