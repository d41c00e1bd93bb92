"""Scene files (".csb", docs/scene-format.md) of the shell screens, popups and promotion layers.

Sections: node and timeline helpers, the loading screen, the title menu and its parts, the rate panel,
the selection screen, the level-up popup, the exit popup and its dimmer, the photo panel, the two
promotion layers, the engine demo, and `generate()` which lists every file.

Layout rules the screens rely on:
- A popup root that the code places at (480, 320) with anchor (0.5, 0.5) is 960 x 640, so its own
  space is the design space and the children's bounding boxes are in screen coordinates.
- A file embedded as a button ("playBtn", "moreFun", "title", "Ch0", "Ch1") has a root the size of the
  button, so its bounding box is the hit area; the timeline animates a child inside it, so the hit
  area stays where it is while the picture bounces in.
- Two timelines of one file run on one node at the same time (the characters' "Breathing" and
  "MainAni", the selection's "ButtonAni" and "BirdAni"). A playing animation moves only the tracks
  with keys in its range, so the two ranges of such a pair key disjoint tracks and no track has keys
  in both; otherwise the two timelines would fight over the node every frame.
"""

import math

FPS = 30


def node(name, x=0, y=0, children=(), **fields):
    d = {"name": name, "type": "node", "x": x, "y": y}
    d.update(fields)
    if children:
        d["children"] = list(children)
    return d


def sprite(name, picture, x, y, **fields):
    d = {"name": name, "type": "sprite", "picture": picture, "x": x, "y": y}
    d.update(fields)
    return d


def embed(name, file, x, y, size, **fields):
    d = {"name": name, "type": "file", "file": file, "x": x, "y": y, "size": list(size), "anchor": [0.5, 0.5]}
    d.update(fields)
    return d


def particle(name, file, x, y, **fields):
    d = {"name": name, "type": "particle", "file": file, "x": x, "y": y}
    d.update(fields)
    return d


def screen_root(children, name="root"):
    return {"name": name, "type": "node", "size": [960, 640], "children": list(children)}


class Timeline:
    def __init__(self):
        self.animations = {}
        self.tracks = {}

    def anim(self, name, start, end):
        self.animations[name] = [start, end]
        return start, end

    def key(self, path, prop, frame, value, ease=None):
        keys = self.tracks.setdefault((path, prop), {})
        k = {"frame": frame, "value": value}
        if ease:
            k["ease"] = ease
        keys[frame] = k

    def keys(self, path, prop, frames_values, ease=None):
        for f, v in frames_values:
            self.key(path, prop, f, v, ease)

    def to_json(self):
        duration = max(end for _, end in self.animations.values())
        tracks = []
        for (path, prop), keys in sorted(self.tracks.items()):
            tracks.append({"node": path, "property": prop, "keys": [keys[f] for f in sorted(keys)]})
        return {"fps": FPS, "duration": duration, "animations": dict(sorted(self.animations.items())),
                "tracks": tracks}


def scene(root, timeline=None):
    d = {"root": root}
    if timeline:
        d["timeline"] = timeline.to_json()
    return d


def flap(tl, path, start, end, step=5):
    """Birds beat their wings by swapping two pictures."""
    up = True
    for f in range(start, end + 1, step):
        tl.key(path, "picture", f, "scenes/birds/bird_up.png" if up else "scenes/birds/bird_down.png")
        up = not up


def fly(tl, path, start, end, y, drift, x0=-120, x1=1080):
    """A bird crosses the sky left to right with a gentle rise and fall, then waits off screen on the
    right (constant ease) until a later key brings it back to the left."""
    steps = 6
    for i in range(steps + 1):
        f = start + (end - start) * i // steps
        x = x0 + (x1 - x0) * i / steps
        dy = 0 if i in (0, steps) else drift * math.sin(i * math.pi / 3)
        tl.key(path, "position", f, [round(x, 1), round(y + dy, 1)], "constant" if i == steps else "sineInOut")
    flap(tl, path, start, end)


# Loading screen ("promotion/loadingSc.csb"): "loadingAni" loops while the game starts, "Empty" clears
# the moving parts just before the title fades in.
def loading():
    kids = [sprite("bg", "promotion/loading/bg.png", 480, 320),
            sprite("logo", "scenes/title/logo.png", 480, 455),
            sprite("broom", "promotion/loading/broom.png", 480, 300, anchor=[0.5, 0.9]),
            sprite("dot0", "promotion/loading/dot.png", 440, 80),
            sprite("dot1", "promotion/loading/dot.png", 480, 80),
            sprite("dot2", "promotion/loading/dot.png", 520, 80)]
    for i, (x, y) in enumerate(((330, 150), (630, 190), (380, 300))):
        kids.append(sprite(f"bubble{i}", "starsPop/bubble.png", x, y, opacity=0))
    tl = Timeline()
    s, e = tl.anim("loadingAni", 0, 59)
    tl.keys("broom", "rotation", [(0, -14), (30, 14), (59, -14)], "sineInOut")
    tl.keys("logo", "scale", [(0, [1, 1]), (30, [1.04, 1.04]), (59, [1, 1])], "sineInOut")
    for i in range(3):
        p = 10 * i
        tl.keys(f"dot{i}", "scale", [(0, [1, 1]), (p + 1, [1, 1]), (p + 10, [1.5, 1.5]), (p + 20, [1, 1]),
                                     (59, [1, 1])], "sineInOut")
    for i, (x, y) in enumerate(((330, 150), (630, 190), (380, 300))):
        a = 14 * i
        tl.keys(f"bubble{i}", "position", [(0, [x, y]), (a, [x, y]), (a + 30, [x + 20, y + 110])], "sineOut")
        tl.keys(f"bubble{i}", "opacity", [(0, 0), (a, 0), (a + 6, 230), (a + 30, 0)])
        tl.keys(f"bubble{i}", "scale", [(0, [0.6, 0.6]), (a, [0.6, 0.6]), (a + 30, [1.4, 1.4])])
    s, e = tl.anim("Empty", 60, 75)
    for n in ("broom", "dot0", "dot1", "dot2"):
        tl.keys(n, "opacity", [(s, 255), (e, 0)], "quadIn")
    for i in range(3):
        tl.key(f"bubble{i}", "opacity", s, 0, "constant")
    tl.keys("logo", "scale", [(s, [1, 1]), (s + 8, [1.12, 1.12]), (e, [1, 1])], "sineInOut")
    return scene(screen_root(kids), tl)


# Title menu ("mainMenu.csb") and the files it embeds.
def main_menu():
    kids = [sprite("bg", "scenes/mainMenu/bg.png", 480, 320),
            sprite("bird0", "scenes/birds/bird_up.png", -120, 560, scale=0.8),
            sprite("bird1", "scenes/birds/bird_up.png", -120, 500, scale=0.6),
            embed("title", "Maintitle.csb", 480, 505, (560, 210)),
            embed("Ch0", "MainCh0.csb", 150, 40, (200, 350), anchor=[0.5, 0]),
            embed("Ch1", "MainCh1.csb", 810, 40, (200, 350), anchor=[0.5, 0]),
            embed("playBtn", "MainplayBtn.csb", 480, 250, (190, 190)),
            embed("moreFun", "MainmoreFun.csb", 880, 565, (120, 120)),
            sprite("rateusbtn", "scenes/mainMenu/rateus.png", 80, 565),
            sprite("privacybtn", "scenes/mainMenu/privacy.png", 80, 455),
            sprite("Butterfly0", "butterfly1/1.png", 300, 380),
            sprite("Butterfly1", "butterfly1/1.png", 690, 330, scale=0.8)]
    tl = Timeline()
    tl.anim("BirdAni", 0, 299)
    fly(tl, "bird0", 0, 200, 560, 20)
    tl.key("bird0", "position", 299, [-120, 560])
    fly(tl, "bird1", 60, 299, 500, -16)
    tl.key("bird1", "position", 0, [-120, 500])
    return scene(screen_root(kids), tl)


def button_file(picture, size, wobble=False, outgoing=False):
    """A button that bounces in ("inComing"), then pulses or wobbles while it waits ("ani")."""
    w, h = size
    root = {"name": "root", "type": "node", "size": [w, h], "anchor": [0.5, 0.5],
            "children": [sprite("btn", picture, w / 2, h / 2, scale=[0, 0])]}
    tl = Timeline()
    s, e = tl.anim("inComing", 0, 20)
    tl.key("btn", "scale", s, [0, 0], "backOut")
    tl.key("btn", "scale", e, [1, 1])
    tl.keys("btn", "rotation", [(s, -30), (e, 0)], "backOut")
    s, e = tl.anim("ani", 21, 80)
    if wobble:
        tl.keys("btn", "rotation", [(s, 0), (s + 15, 8), (s + 45, -8), (e, 0)], "sineInOut")
        tl.keys("btn", "scale", [(s, [1, 1])])
    else:
        tl.keys("btn", "scale", [(s, [1, 1]), (s + 30, [1.1, 1.1]), (e, [1, 1])], "sineInOut")
        tl.key("btn", "rotation", s, 0)
    if outgoing:
        s, e = tl.anim("outGoing", 81, 96)
        tl.keys("btn", "scale", [(s, [1, 1]), (s + 5, [1.2, 1.2])], "sineOut")
        tl.keys("btn", "scale", [(s + 5, [1.2, 1.2]), (e, [0, 0])], "backIn")
        tl.keys("btn", "rotation", [(s, 0), (e, 0)])  # pops upright: its play triangle never turns
    return scene(root, tl)


def title_file():
    root = {"name": "root", "type": "node", "size": [560, 210], "anchor": [0.5, 0.5],
            # Until "inComing" runs the logo waits above the screen.
            "children": [sprite("logo", "scenes/title/logo.png", 280, 460)]}
    tl = Timeline()
    s, e = tl.anim("inComing", 0, 24)
    tl.keys("logo", "position", [(s, [280, 460]), (e, [280, 105])], "bounceOut")
    tl.key("logo", "scale", s, [1, 1])
    tl.key("logo", "rotation", s, 0)
    s, e = tl.anim("ani", 25, 84)
    tl.keys("logo", "scale", [(s, [1, 1]), (s + 30, [1.04, 1.04]), (e, [1, 1])], "sineInOut")
    tl.keys("logo", "rotation", [(s, 0), (s + 15, 2), (s + 45, -2), (e, 0)], "sineInOut")
    s, e = tl.anim("touchani", 85, 115)
    tl.keys("logo", "scale", [(s, [1, 1]), (s + 6, [1.15, 0.85]), (s + 14, [0.9, 1.1]), (s + 22, [1.05, 0.95]),
                              (e, [1, 1])], "sineInOut")
    tl.keys("logo", "rotation", [(s, 0), (e, 0)])
    return scene(root, tl)


def character_file(i):
    """A child who breathes ("Breathing") and waves and blinks ("MainAni")."""
    p = f"scenes/characters/ch{i}_"
    wave = "armR" if i == 0 else "armL"
    sign = -1 if i == 0 else 1
    torso = node("torso", 100, 85, [
        sprite("armL", p + "arm.png", -58, 100, anchor=[0.5, 0.92]),
        sprite("armR", p + "arm.png", 58, 100, anchor=[0.5, 0.92]),
        sprite("body", p + "body.png", 0, 55),
        node("head", 0, 112, [sprite("face", p + "face.png", 0, 70),
                              sprite("eyes", "scenes/characters/eyes_open.png", 0, 72)])])
    root = {"name": "root", "type": "node", "size": [200, 350], "anchor": [0.5, 0],
            "children": [sprite("shadow", "scenes/characters/shadow.png", 100, 12),
                         sprite("legs", p + "legs.png", 100, 50), torso]}
    tl = Timeline()

    s, e = tl.anim("Breathing", 0, 59)
    tl.keys("torso", "scale", [(s, [1, 1]), (s + 30, [1.02, 1.035]), (e, [1, 1])], "sineInOut")
    s, e = tl.anim("MainAni", 60, 239)
    off = 0 if i == 0 else 40
    # The hand waves high, beside the head, not across what stands next to the child.
    tl.keys(f"torso/{wave}", "rotation", [(s, 0), (s + off + 15, sign * 165), (s + off + 25, sign * 145),
                                         (s + off + 35, sign * 165), (s + off + 45, sign * 145),
                                         (s + off + 55, sign * 165), (s + off + 75, 0), (e, 0)], "sineInOut")
    tl.keys("torso/head", "rotation", [(s, 0), (s + 45, 5 * sign), (s + 120, -5 * sign), (e, 0)], "sineInOut")
    blinks = (s + 100 - off, s + 160 - off // 2)
    tl.key("torso/head/eyes", "picture", s, "scenes/characters/eyes_open.png")
    for b in blinks:
        tl.key("torso/head/eyes", "picture", b, "scenes/characters/eyes_closed.png")
        tl.key("torso/head/eyes", "picture", b + 4, "scenes/characters/eyes_open.png")
    return scene(root, tl)


# Rate panel ("rateusland.csb"): hidden until "rateusShow"; "yes" and "no" keep their size while
# hidden, because the title menu tests them from the start. They sit clear of the play button, which
# the title tests before them.
# Where the rate panel's buttons wait while the panel is not shown (design space ends at 640).
RATE_BUTTON_REST_Y = 1200


def rate_us():
    kids = [sprite("dim", "scenes/common/dim.png", 480, 320, opacity=0, visible=False),
            sprite("panel", "scenes/rateus/panel.png", 480, 340, visible=False),
            sprite("yes", "scenes/common/yes.png", 290, RATE_BUTTON_REST_Y, visible=False),
            sprite("no", "scenes/common/no.png", 670, RATE_BUTTON_REST_Y, visible=False)]
    tl = Timeline()
    s, e = tl.anim("rateusShow", 0, 20)
    for n in ("dim", "panel", "yes", "no"):
        tl.keys(n, "visible", [(s, False), (s + 1, True)])
    for n in ("panel", "yes", "no"):
        tl.key(n, "scale", s, [1, 1], "constant")
        tl.key(n, "scale", s + 1, [0.3, 0.3], "backOut")
        tl.key(n, "scale", s + 16 if n == "panel" else s + 19, [1, 1])
    tl.keys("dim", "opacity", [(s, 0), (s + 12, 150)])
    # The title tests "yes" and "no" by their boxes whether the panel shows or not, so between showings
    # they wait far above the screen, where no finger can tap them by chance.
    for n, x in (("yes", 290), ("no", 670)):
        tl.key(n, "position", s, [x, RATE_BUTTON_REST_Y], "constant")
        tl.key(n, "position", s + 1, [x, 265], "constant")
    s, e = tl.anim("rateusout", 21, 36)
    for n in ("panel", "yes", "no"):
        tl.key(n, "scale", s, [1, 1], "backIn")
        tl.key(n, "scale", e - 2, [0.2, 0.2], "constant")
        tl.key(n, "scale", e, [1, 1])
    tl.keys("dim", "opacity", [(s, 150), (e - 2, 0)])
    for n in ("dim", "panel", "yes", "no"):
        tl.keys(n, "visible", [(s, True), (e, False)])
    for n, x in (("yes", 290), ("no", 670)):
        tl.key(n, "position", s, [x, 265], "constant")
        tl.key(n, "position", e, [x, RATE_BUTTON_REST_Y], "constant")
    return scene(screen_root(kids), tl)


# Selection screen ("selection.csb"): four boards in a row, pulsing one after the other.
BOARD_X = (150, 370, 590, 810)


def selection():
    kids = [sprite("bg", "scenes/selection/bg.png", 480, 320),
            sprite("bird0", "scenes/birds/bird_up.png", -120, 590, scale=0.7),
            sprite("bird1", "scenes/birds/bird_up.png", -120, 540, scale=0.55)]
    for i, x in enumerate(BOARD_X):
        kids.append(sprite(f"boards{i}", f"scenes/selection/boards{i}.png", x, 330))
    kids += [sprite("apppromotionbtn", "scenes/common/promo.png", 880, 560),
             sprite("Butterfly0", "butterfly1/1.png", 120, 520, scale=0.8),
             sprite("Butterfly1", "butterfly1/1.png", 700, 120, scale=0.7)]
    tl = Timeline()

    s, e = tl.anim("ButtonAni", 0, 59)
    for i in range(4):
        peak = s + 8 + 12 * i
        tl.keys(f"boards{i}", "scale", [(s, [1, 1]), (peak, [1.06, 1.06]), (peak + 12, [1, 1]), (e, [1, 1])],
                "sineInOut")
    tl.keys("apppromotionbtn", "rotation", [(s, 0), (s + 15, 10), (s + 45, -10), (e, 0)], "sineInOut")
    s, e = tl.anim("BirdAni", 60, 359)
    fly(tl, "bird0", s, s + 210, 590, 16)
    tl.key("bird0", "position", e, [-120, 590])
    tl.key("bird1", "position", s, [-120, 540])
    fly(tl, "bird1", s + 70, e, 540, -12)
    return scene(screen_root(kids), tl)


# Level-up popup ("levelUpMenu.csb"): "ToyRewardGiven" pops the panel, the star and the buttons in,
# "TextAni" keeps the title bouncing. Nothing here keys "visible" of "Text", "Text1" or "next": the
# garden switches those itself after the reward animation has started.
def level_up():
    popup = node("popup", 480, 350, [
        sprite("panel", "scenes/levelUp/panel.png", 0, 0),
        sprite("bigStar", "scenes/levelUp/star.png", 0, 10),
        sprite("Text", "scenes/levelUp/text.png", 0, 185, scale=[0, 0]),
        sprite("Text1", "scenes/levelUp/text1.png", 0, 185, scale=[0, 0], visible=False)], scale=[0, 0])
    kids = [sprite("dim", "scenes/common/dim.png", 480, 320, opacity=0), popup,
            sprite("home", "scenes/levelUp/home.png", 340, 200, scale=[0, 0]),
            sprite("replay", "scenes/levelUp/replay.png", 480, 200, scale=[0, 0]),
            sprite("next", "scenes/levelUp/next.png", 620, 200, scale=[0, 0]),
            particle("heart0", "particles/hearts.plist", 250, 300),
            particle("heart1", "particles/hearts.plist", 710, 300),
            particle("star", "particles/stars.plist", 480, 600)]
    tl = Timeline()
    s, e = tl.anim("ToyRewardGiven", 0, 44)
    tl.keys("dim", "opacity", [(s, 0), (s + 10, 150)])
    tl.keys("popup", "scale", [(s, [0, 0]), (s + 16, [1, 1])], "backOut")
    tl.keys("popup/bigStar", "scale", [(s, [0, 0]), (s + 10, [0, 0]), (s + 30, [1, 1])], "elasticOut")
    tl.keys("popup/bigStar", "rotation", [(s, -90), (s + 10, -90), (s + 30, 0)], "backOut")
    for n in ("popup/Text", "popup/Text1"):
        tl.keys(n, "scale", [(s, [0, 0]), (s + 18, [0, 0]), (s + 32, [1, 1])], "backOut")
    for i, n in enumerate(("home", "replay", "next")):
        tl.keys(n, "scale", [(s, [0, 0]), (s + 24 + 4 * i, [0, 0]), (s + 36 + 4 * i, [1, 1])], "backOut")
    s, e = tl.anim("TextAni", 45, 104)
    for n in ("popup/Text", "popup/Text1"):
        tl.keys(n, "scale", [(s, [1, 1]), (s + 30, [1.08, 1.08]), (e, [1, 1])], "sineInOut")
    tl.keys("popup/bigStar", "rotation", [(s, 0), (s + 15, 6), (s + 45, -6), (e, 0)], "sineInOut")
    return scene(screen_root(kids), tl)


# Exit popup ("exitMenu.csb"): the panel "text" rests above the screen at frame 0 and after "exitOut",
# where no touch can reach "yes" or "no" (the popup tests them whether it is open or not). A tap on
# them also reaches the title menu below, so they stay clear of its play button.
EXIT_AWAY = [480, 1000]


def exit_menu():
    text = node("text", EXIT_AWAY[0], EXIT_AWAY[1], [
        sprite("panel", "scenes/exit/panel.png", 0, 0),
        sprite("yes", "scenes/common/yes.png", -160, -55),
        sprite("no", "scenes/common/no.png", 160, -55)])
    tl = Timeline()
    s, e = tl.anim("exitIn", 0, 18)
    tl.keys("text", "position", [(s, EXIT_AWAY), (e, [480, 320])], "backOut")
    s, e = tl.anim("exitOut", 19, 34)
    tl.keys("text", "position", [(s, [480, 320]), (e, EXIT_AWAY)], "backIn")
    return scene(screen_root([text]), tl)


def black_dimmer():
    return scene(screen_root([sprite("black", "Armatures/blackBg.png", 480, 320, opacity=160)]))


# Photo panel ("snapShot.csb"): "frame" rests above the screen; "snap" brings it in, "snapOut" away.
SNAP_AWAY = [480, 1040]


def snapshot():
    frame = node("frame", SNAP_AWAY[0], SNAP_AWAY[1], [
        sprite("pic", "scenes/snapshot/pic.png", 0, 0, scale=0.6),
        sprite("border", "scenes/snapshot/frame.png", 0, 0, z=1),
        sprite("save", "scenes/snapshot/save.png", 0, -222, z=2, scale=1.4),
        sprite("cross", "scenes/snapshot/cross.png", 318, 228, z=2, scale=1.2)])
    tl = Timeline()
    s, e = tl.anim("snap", 0, 20)
    tl.keys("frame", "position", [(s, SNAP_AWAY), (e, [480, 320])], "backOut")
    tl.keys("frame", "rotation", [(s, -8), (e, 0)], "backOut")
    s, e = tl.anim("snapOut", 21, 36)
    tl.keys("frame", "position", [(s, [480, 320]), (e, SNAP_AWAY)], "backIn")
    tl.keys("frame", "rotation", [(s, 0), (e, 8)], "quadIn")
    return scene(screen_root([frame]), tl)


# More-apps layer ("promotion/moreappPromotionland.csb"): eleven slots over two pages of a 3 x 2
# grid. A slot that is not on the shown page waits far off screen. The slots and buttons stay clear of
# every host screen's sound button, which takes touches before this layer's all-at-once listener.
GRID = [(230, 383), (480, 383), (730, 383), (230, 203), (480, 203), (730, 203)]


def slot_home(i):
    return GRID[i] if i < 6 else GRID[i - 6]


def more_apps():
    kids = [sprite("dim", "scenes/common/dim.png", 480, 320, opacity=170),
            sprite("panel", "promotion/more/panel.png", 480, 320)]
    for i in range(11):
        x, y = slot_home(i)
        kids.append(sprite(f"exitAd_{i}", f"promotion/more/slot{i}.png", x if i < 6 else x + 2000, y))
    kids += [sprite("crossbtn", "promotion/more/cross.png", 890, 590),
             sprite("nextbtn", "promotion/more/next.png", 895, 305),
             sprite("backbtn", "promotion/more/back.png", 65, 305, visible=False)]
    tl = Timeline()
    everything = ["dim", "panel", "crossbtn"] + [f"exitAd_{i}" for i in range(11)]

    def page(start, first, count):
        shown = set(range(first, first + count))
        for i in range(11):
            x, y = slot_home(i)
            n = f"exitAd_{i}"
            tl.key(n, "position", start, [x, y] if i in shown else [x + 2000, y], "constant")
            if i in shown:
                k = i - first
                tl.keys(n, "scale", [(start, [0, 0]), (start + k, [0, 0]), (start + k + 8, [1, 1])],
                        "backOut")

    s, e = tl.anim("showScreen", 0, 15)
    for n in everything:
        tl.key(n, "visible", s, True)
    tl.keys("dim", "opacity", [(s, 0), (s + 8, 170)])
    tl.keys("panel", "scale", [(s, [0.9, 0.9]), (s + 10, [1, 1])], "backOut")
    tl.keys("nextbtn", "visible", [(s, True)])
    tl.keys("backbtn", "visible", [(s, False)])
    page(s, 0, 6)
    s, e = tl.anim("nextScreen", 16, 31)
    tl.keys("nextbtn", "visible", [(s, False)])
    tl.keys("backbtn", "visible", [(s, True)])
    tl.key("panel", "scale", s, [1, 1])
    page(s, 6, 5)
    s, e = tl.anim("Empty", 32, 44)
    for n in everything[2:] + ["nextbtn", "backbtn"]:
        tl.key(n, "visible", s, False)
    tl.keys("panel", "scale", [(s, [1, 1]), (e, [0, 0])], "backIn")
    tl.keys("dim", "opacity", [(s, 170), (e, 0)])
    tl.keys("panel", "visible", [(e, False)])
    tl.keys("dim", "visible", [(e, False)])
    return scene(screen_root(kids), tl)


# Big-banner layer ("promotion/BigBannerland.csb"). The code lowers "cross" by 90 after loading, so the
# file keeps it 90 higher than it shows, and no track keys its position. Where it shows (880, 594) it
# clears every host screen's sound button, and so does the picture "white" (170 to 790, 127 to 457):
# that menu takes touches before the banner's all-at-once listener, so a cross or picture over it
# would toggle the hidden sound instead of closing the banner or opening its link.
def big_banner():
    kids = [sprite("dim", "scenes/common/dim.png", 480, 320, opacity=170),
            sprite("white", "promotion/banner/white.png", 480, 292),
            sprite("cross", "promotion/banner/cross.png", 880, 684)]
    tl = Timeline()
    s, e = tl.anim("ShowAdd", 0, 15)
    for n in ("dim", "white", "cross"):
        tl.key(n, "visible", s, True)
    tl.keys("dim", "opacity", [(s, 0), (s + 8, 170)])
    tl.keys("white", "scale", [(s, [0.4, 0.4]), (s + 12, [1, 1])], "backOut")
    tl.keys("cross", "scale", [(s, [0, 0]), (s + 6, [0, 0]), (e, [1, 1])], "backOut")
    s, e = tl.anim("Empty", 16, 28)
    tl.keys("white", "scale", [(s, [1, 1]), (e, [0, 0])], "backIn")
    tl.keys("cross", "scale", [(s, [1, 1]), (s + 6, [0, 0])], "quadIn")
    tl.keys("dim", "opacity", [(s, 170), (e, 0)])
    for n in ("dim", "white", "cross"):
        tl.key(n, "visible", e, False)
    return scene(screen_root(kids), tl)


# The engine's own demo ("demo/demo.csb"): a sunny hill, drifting clouds, a waving child, sparkles.
def demo():
    kids = [sprite("bg", "scenes/mainMenu/bg.png", 480, 320),
            sprite("sun", "demo/sun.png", 130, 520),
            sprite("cloud0", "demo/cloud.png", 380, 540),
            sprite("cloud1", "demo/cloud.png", 720, 480, scale=0.7),
            embed("child", "MainCh1.csb", 480, 60, (200, 350), anchor=[0.5, 0]),
            sprite("butterfly", "butterfly1/1.png", 700, 300),
            particle("sparkles", "particles/moveParticle.plist", 480, 420)]
    tl = Timeline()
    s, e = tl.anim("idle", 0, 89)
    tl.keys("sun", "rotation", [(s, -8), (s + 45, 8), (e, -8)], "sineInOut")
    tl.keys("sun", "scale", [(s, [1, 1]), (s + 45, [1.08, 1.08]), (e, [1, 1])], "sineInOut")
    tl.keys("cloud0", "position", [(s, [380, 540]), (s + 45, [420, 546]), (e, [380, 540])], "sineInOut")
    tl.keys("cloud1", "position", [(s, [720, 480]), (s + 45, [690, 474]), (e, [720, 480])], "sineInOut")
    for i, f in enumerate(range(s, e + 1, 3)):
        tl.key("butterfly", "picture", f, f"butterfly1/{(i * 3) % 100 + 1}.png")
    return scene(screen_root(kids), tl)


def generate():
    files = {
        "promotion/loadingSc.csb": loading(),
        "scenes/mainMenu.csb": main_menu(),
        "scenes/MainplayBtn.csb": button_file("scenes/mainMenu/play.png", (190, 190), outgoing=True),
        "scenes/MainmoreFun.csb": button_file("scenes/mainMenu/morefun.png", (120, 120), wobble=True),
        "scenes/Maintitle.csb": title_file(),
        "scenes/MainCh0.csb": character_file(0),
        "scenes/MainCh1.csb": character_file(1),
        "scenes/rateusland.csb": rate_us(),
        "scenes/selection.csb": selection(),
        "scenes/levelUpMenu.csb": level_up(),
        "scenes/exitMenu.csb": exit_menu(),
        "Armatures/black.csb": black_dimmer(),
        "scenes/snapShot.csb": snapshot(),
        "promotion/moreappPromotionland.csb": more_apps(),
        "promotion/BigBannerland.csb": big_banner(),
        "demo/demo.csb": demo(),
    }
    return files
