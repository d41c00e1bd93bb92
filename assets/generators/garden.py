"""Scene files of the garden ("GardenCleaning.csb", its backdrop, characters and panels); the pictures
they use are drawn in assets/pictures/activities/garden/ and assets/pictures/GardenDeco/.

Sections: layout, scene files by stage (main file and tool bar, characters, bin panel and
dustbin, flower panel, decoration panel and hand), and `generate()`.

Layout rules the garden's code relies on:
- Every panel ("BinBg", "flowerBg", "DecoBg", "HandPointerBg") is a 960 x 640 file embedded at the
  root's centre, so its children's positions and boxes are in design space and compare directly with
  the tools, the hole and the decoration places.
- Timelines animate only what the code does not set: the tools' hints key rotation (the code sets their
  position and scale), the litter's hints rotation, the flower items' hints scale and rotation. Only
  "RemoveButton" moves the tools, after their last use; only the flower drops move a flower item, to
  the spot above the hole it pours from.
- The cutter and the brush are drawn large and sit at scale 0.26 and 0.25 in the tool bar (the code
  scales them up while they are held). Their children "grass" and "dust" are hidden until they work.
- The decoration places ("applieditem1" to "applieditem3", children of "BackBg") start invisible,
  show a dashed marker once "BoyOut" has faded them in, and take a full-size picture of their own
  category's size when a thumbnail is dropped on them.
- The grid starts hidden; its thumbnails are added by the code at y 45.62 of its space.
"""

from activity_scenes import outdoor_backdrop, main_file
from scenes import Timeline, character_file, embed, node, scene, screen_root, sprite

PIC = "activities/garden/"
HAND = "misc/hand-XS.png"

# --- layout (design space, y up) ---

TOOL_Y = 572
TOOL_X = (440, 540, 640, 740)
TOOL_AWAY_Y = 760                 # where "RemoveButton" takes the tool bar
CUTTER_SCALE, BRUSH_SCALE = 0.26, 0.25
GRASS_AT, DIRT_AT, HOLE_AT = (240, 108), (660, 112), (470, 60)
# The girl stands by the door, clear of the dustbin that comes in beside her and of its opening lid.
BOY_AT, GIRL_AT = (95, 14), (715, 228)
BIN_REST, BIN_SHOWN = (1110, 135), (830, 135)
LITTER = ["banana", "paper", "can", "bottle", "apple", "juice", "crisps", "cup", "news"]
LITTER_AT = [(230, 50), (330, 150), (470, 135), (575, 45), (620, 190), (340, 45), (700, 92), (215, 165),
             (420, 205)]
FLOWER_HOMES = [(867.05, 55.49), (867.05, 57), (850.72, 113.08)]
POUR_AT = (528, 118)              # where a flower item pours into the hole
FLOWERS_AT = [(438, 58), (472, 66), (506, 58)]
CATEGORY_X, CATEGORY_Y, CATEGORY_AWAY_Y = (380, 480, 580), 585, 730
GRID_AT = (287, 436)              # bottom left of the grid (386 x 92)
DONE_AT = (895, 460)
# Decoration places: bird house by the small tree, swing on the left lawn, gnome at the bottom right.
PLACES = [(540, 328), (250, 132), (858, 108)]
PLACE_SIZE = [(110, 190), (230, 200), (100, 140)]


def pic(name):
    return PIC + name + ".png"


# --- scene files: the main file and its tool bar (rootTimeline) ---

def wiggle(tl, path, s, e, degrees=10):
    tl.keys(path, "rotation", [(s, 0), (s + (e - s) // 4, degrees), (s + 3 * (e - s) // 4, -degrees), (e, 0)],
            "sineInOut")


def digging(tl, s, hole_from, hole_to, heap):
    """A big shovel digs at the hole four times, clods fly, and the hole deepens half way."""
    hx, hy = HOLE_AT
    tl.key("digShovel", "visible", s, True)
    tl.key("digShovel", "visible", s + 180, False)
    for i in range(4):
        a = s + 10 + 42 * i
        tl.keys("digShovel", "position", [(a, [hx + 40, hy + 120]), (a + 14, [hx + 10, hy + 50]),
                                          (a + 28, [hx + 50, hy + 110]), (a + 42, [hx + 40, hy + 120])], "sineInOut")
        tl.keys("digShovel", "rotation", [(a, -20), (a + 14, -35), (a + 28, 20), (a + 42, -20)], "sineInOut")
        for j in range(2):
            n = f"clod{j}"
            tl.key(n, "visible", a + 20, True)
            tl.keys(n, "position", [(a + 20, [hx + 10, hy + 20]), (a + 30, [hx + 40 + 30 * j, hy + 80])], "quadOut")
            tl.key(n, "position", a + 40, [hx + 80 + 30 * j, hy + 10], "constant")
            tl.key(n, "visible", a + 41, False)
    tl.key("dighole0", "picture", s, pic(f"hole{hole_from}"))
    tl.key("dighole0", "picture", s + 90, pic(f"hole{hole_to}"))
    if heap:
        tl.keys("soilHeap", "scale", [(s, [0, 0]), (s + 170, [1, 1])], "backOut")


def root_timeline():
    tl = Timeline()
    for i in range(4):  # a wiggle while tool i waits, then a still pick-up
        s, e = tl.anim(f"btnAni{i}", 60 * i, 60 * i + 50)
        wiggle(tl, f"btn{i}", s, e, 12)
        s, e = tl.anim(f"btnEmpty{i}", 240 + 10 * i, 245 + 10 * i)
        tl.keys(f"btn{i}", "rotation", [(s, 0), (e, 0)])
    s, e = tl.anim("btnAniAgain3", 290, 340)
    wiggle(tl, "btn3", s, e, 16)
    tl.keys("btn3", "scale", [(s, [1, 1]), (s + 25, [1.2, 1.2]), (e, [1, 1])], "sineInOut")
    s, e = tl.anim("btnEmptyAgain3", 345, 350)
    tl.keys("btn3", "rotation", [(s, 0), (e, 0)])
    tl.keys("btn3", "scale", [(s, [1, 1]), (e, [1, 1])])
    s, e = tl.anim("DiggingWorking0", 360, 560)
    digging(tl, s, 0, 1, False)
    s, e = tl.anim("DiggingWorking1", 570, 770)
    digging(tl, s, 1, 2, True)
    s, e = tl.anim("RemoveButton", 780, 800)
    for i, x in enumerate(TOOL_X):
        tl.keys(f"btn{i}", "position", [(s, [x, TOOL_Y]), (e, [x, TOOL_AWAY_Y])], "backIn")
    tl.keys("toolbar", "position", [(s, [590, TOOL_Y]), (e, [590, TOOL_AWAY_Y])], "backIn")
    s, e = tl.anim("BoyOut", 810, 870)
    tl.keys("Ch0", "position", [(s, list(BOY_AT)), (e, [-160, BOY_AT[1]])], "sineIn")
    for c in range(3):
        tl.keys(f"BackBg/applieditem{c + 1}", "opacity", [(s, 0), (s + 20 + 10 * c, 0), (e, 255)])
    return tl


def main_scene():
    cutter = sprite("btn1", pic("tools/mower"), TOOL_X[1], TOOL_Y, z=6, scale=CUTTER_SCALE,
                    children=[sprite("grass", pic("tools/clippings"), 190, 10, visible=False)])
    brush_tool = sprite("btn2", pic("tools/brush"), TOOL_X[2], TOOL_Y, z=6, scale=BRUSH_SCALE,
                        children=[sprite("dust", pic("tools/dust"), 170, 10, visible=False)])
    kids = [
        embed("Ch1", "GardenCleaningCh1.csb", *GIRL_AT, (200, 350), anchor=[0.5, 0], scale=0.6, z=1),
        sprite("dighole0", pic("hole0"), *HOLE_AT, z=1),
        sprite("soilHeap", pic("soilheap"), HOLE_AT[0] + 90, HOLE_AT[1] + 14, scale=[0, 0], z=1),
        sprite("grass", pic("longgrass"), *GRASS_AT, z=1),
        sprite("dust", pic("dirt"), *DIRT_AT, z=1),
        embed("Ch0", "GardenCleaningCh0.csb", *BOY_AT, (200, 350), anchor=[0.5, 0], scale=0.62, z=2),
        embed("BinBg", "GardencleaningBinBg.csb", 480, 320, (960, 640), z=3),
        embed("flowerBg", "GardenFlower.csb", 480, 320, (960, 640), z=3),
        sprite("digShovel", pic("tools/shovel"), HOLE_AT[0] + 40, HOLE_AT[1] + 120, scale=1.4, visible=False, z=4,
               anchor=[0.5, 0.1]),
        sprite("clod0", pic("clod"), *HOLE_AT, visible=False, z=4),
        sprite("clod1", pic("clod"), *HOLE_AT, visible=False, z=4),
        sprite("toolbar", pic("tools/bar"), 590, TOOL_Y, z=5),
        sprite("btn0", pic("tools/bin"), TOOL_X[0], TOOL_Y, z=6),
        cutter, brush_tool,
        sprite("btn3", pic("tools/shovel"), TOOL_X[3], TOOL_Y, z=6),
        embed("DecoBg", "GardenDecoBg.csb", 480, 320, (960, 640), z=7),
    ]
    places = [sprite(f"applieditem{c + 1}", pic(f"deco/place{c + 1}"), *PLACES[c], opacity=0) for c in range(3)]
    return main_file("BackBg", "GardenCleaningBackBg.csb", kids, places, root_timeline())


def garden_backdrop():
    return outdoor_backdrop(PIC + "garden.png", (300, 590),
                            clouds=[(560, 300, 0.8), (520, 760, 0.6)],
                            birds=[(610, 0.7), (540, 0.55)],
                            butterflies=[(330, 250, 0.5), (560, 200, 0.45)])


# --- scene files: the bin panel and the dustbin ---

def bin_panel():
    kids = [embed("Dustbin", "GardencleaningDustBin.csb", *BIN_REST, (150, 190)),
            sprite("hand", HAND, BIN_SHOWN[0], BIN_SHOWN[1] + 150, visible=False, z=2)]
    for i, kind in enumerate(LITTER):
        kids.append(sprite(f"item{i}", pic(f"litter/{kind}"), *LITTER_AT[i], z=1))
    tl = Timeline()
    s, e = tl.anim("DustBinCome", 0, 20)
    tl.keys("Dustbin", "position", [(s, list(BIN_REST)), (e, list(BIN_SHOWN))], "backOut")
    s, e = tl.anim("dustbinitemAni", 21, 80)
    for i in range(9):
        a = s + (i * 7) % 30
        tl.keys(f"item{i}", "rotation", [(s, 0), (a, 0), (a + 8, 14), (a + 16, -14), (a + 24, 0), (e, 0)])
    s, e = tl.anim("DustbinHandAni", 81, 110)
    for i in range(9):
        tl.key(f"item{i}", "rotation", s, 0)
    bx, by = BIN_SHOWN
    tl.key("hand", "visible", s, True)
    tl.keys("hand", "position", [(s, [bx, by + 150]), (s + 15, [bx, by + 125]), (e, [bx, by + 150])], "sineInOut")
    s, e = tl.anim("DustbinHandEmpty", 111, 115)
    tl.key("hand", "visible", s, False)
    s, e = tl.anim("RemoveBin", 116, 136)
    tl.keys("Dustbin", "position", [(s, list(BIN_SHOWN)), (e, list(BIN_REST))], "backIn")
    return scene(screen_root(kids), tl)


def dustbin():
    root = {"name": "root", "type": "node", "size": [150, 190], "anchor": [0.5, 0.5],
            "children": [sprite("drop", pic("litter/banana"), 75, 240, visible=False),
                         sprite("body", pic("bin/bin"), 75, 80),
                         sprite("lid", pic("bin/lid"), 7.5, 168, anchor=[0.05, 0.5])]}
    tl = Timeline()
    for i, kind in enumerate(LITTER):
        s, e = tl.anim(f"itemDrop{i}", 10 + 24 * i, 32 + 24 * i)
        tl.keys("lid", "rotation", [(s, 0), (s + 5, -40), (s + 16, -40), (e, 0)], "sineInOut")
        tl.key("drop", "picture", s, pic(f"litter/{kind}"))
        tl.keys("drop", "visible", [(s, True), (s + 16, False)])
        tl.key("drop", "position", s, [75, 240], "quadIn")
        tl.key("drop", "position", s + 14, [75, 120], "constant")
        tl.keys("body", "scale", [(s, [1, 1]), (s + 15, [1, 1]), (s + 18, [1.08, 0.92]), (e, [1, 1])])
    return scene(root, tl)


# --- scene files: the flower panel ---

def flower_panel():
    """The three flower items wait scaled away on their homes; each one's animations keep to a block of
    frames of its own (hint, pick-up, drop, in playing order), so no later item's hint falls between the
    keys of an earlier item's track and brings a poured item back."""
    items = [("floweritem0", "flower/seeds"), ("floweritem1", "flower/bulbs"), ("floweritem2", "flower/can")]
    kids = []
    for k, (name, p) in enumerate(items):
        kids.append(sprite(name, pic(p), *FLOWER_HOMES[k], scale=[0, 0], z=3))
    hx, hy = HOLE_AT
    kids += [sprite("seeds", pic("flower/seedsdrop"), hx, hy + 4, visible=False, z=1),
             sprite("bulbs", pic("flower/bulbsdrop"), hx, hy + 6, visible=False, z=1),
             sprite("soil", pic("hole0"), hx, hy, visible=False, z=1)]
    for j in range(4):
        kids.append(sprite(f"water{j}", pic("flower/drop"), hx - 24 + 16 * j, hy + 60, visible=False, z=2))
    for d, (x, y) in enumerate(FLOWERS_AT):
        kids.append(sprite(f"flower{d}", pic(f"flower/flower{d}"), x, y, anchor=[0.5, 0], scale=[0, 0], z=2))
    tl = Timeline()
    s, e = tl.anim("floweritemCome0", 0, 20)
    tl.keys("floweritem0", "scale", [(s, [0, 0]), (e, [1, 1])], "backOut")
    drops = []
    for k, (name, _) in enumerate(items):
        b = 30 + 190 * k
        s, e = tl.anim(f"floweritemAni{k}", b, b + 60)
        tl.keys(name, "scale", [(s, [1, 1]), (s + 30, [1.12, 1.12]), (e, [1, 1])], "sineInOut")
        wiggle(tl, name, s, e, 8)
        s, e = tl.anim(f"floweritemEmpty{k}", b + 65, b + 70)
        tl.keys(name, "scale", [(s, [1, 1]), (e, [1, 1])])
        tl.keys(name, "rotation", [(s, 0), (e, 0)])
        drops.append(tl.anim(f"floweritemDrop{k}", b + 80, b + (170 if k < 2 else 250)))
    # The drops: each item moves to the spot above the hole, tips over and pours.
    (s0, e0), (s1, e1), (s2, e2) = drops
    pour(tl, "floweritem0", s0, e0, -100)
    tl.keys("seeds", "visible", [(s0, False), (s0 + 20, True)])
    pour(tl, "floweritem1", s1, e1, -100)
    tl.keys("bulbs", "visible", [(s1, False), (s1 + 20, True)])
    tl.keys("seeds", "visible", [(s1, True), (s1 + 60, False)])
    pour(tl, "floweritem2", s2, e2, -40)
    for j in range(4):
        for a in range(s2 + 12 + 5 * j, e2 - 20, 20):
            tl.key(f"water{j}", "visible", a, True)
            tl.keys(f"water{j}", "position", [(a, [HOLE_AT[0] + 20 + 14 * j, HOLE_AT[1] + 70]),
                                              (a + 18, [HOLE_AT[0] - 10 + 14 * j, HOLE_AT[1] + 10])], "quadIn")
            tl.key(f"water{j}", "visible", a + 19, False)
    s, e = tl.anim("flowerGrowing", 670, 880)
    tl.keys("bulbs", "visible", [(s, True), (s + 30, False)])
    tl.keys("soil", "visible", [(s, False), (s + 30, True)])  # the hole is filled in
    for d in range(3):
        a = s + 20 + 30 * d
        tl.keys(f"flower{d}", "scale", [(s, [0, 0]), (a, [0.2, 0.05]), (a + 100, [0.8, 0.9])], "backOut")
        tl.key(f"flower{d}", "scale", a + 130, [1, 1], "constant")
    s, e = tl.anim("flowerAni", 890, 980)
    for d in range(3):
        tl.keys(f"flower{d}", "scale", [(s, [1, 1])])
        a = s + 10 * d
        tl.keys(f"flower{d}", "rotation", [(s, 0), (a + 20, 6), (a + 60, -6), (e, 0)], "sineInOut")
    return scene(screen_root(kids), tl)


def pour(tl, name, s, e, tilt):
    tl.keys(name, "position", [(s, list(POUR_AT)), (e, list(POUR_AT))])
    tl.keys(name, "rotation", [(s, 0), (s + 12, tilt), (e - 15, tilt), (e, 0)], "sineInOut")
    tl.keys(name, "scale", [(s, [1, 1])])
    tl.keys(name, "opacity", [(s, 255), (e - 15, 255), (e, 0)])


# --- scene files: the decoration panel and its pointing hand ---

def deco_panel():
    grid = node("grid", *GRID_AT, size=[386, 92], visible=False, z=2, children=[
        sprite("board", pic("deco/board"), 193, 46),
        sprite("girdbtn2", pic("deco/back"), -26, 46, z=3),
        sprite("girdbtn1", pic("deco/next"), 412, 46, z=3)])
    kids = [sprite(f"btn{c}", pic(f"deco/category{c + 1}"), CATEGORY_X[c], CATEGORY_AWAY_Y, z=1) for c in range(3)]
    kids += [grid,
             sprite("donebutton", pic("deco/done"), *DONE_AT, visible=False, z=1),
             embed("HandPointerBg", "GardenDecoHandindication.csb", 480, 320, (960, 640), z=5),
             sprite("itemMove", "GardenDeco/Applieditem1/Small/1.png", 480, 320, visible=False, z=6)]
    tl = Timeline()
    s, e = tl.anim("BUttonComing", 0, 24)
    for c in range(3):
        tl.keys(f"btn{c}", "position", [(s, [CATEGORY_X[c], CATEGORY_AWAY_Y]), (s + 4 * c, [CATEGORY_X[c], CATEGORY_AWAY_Y]),
                                        (s + 16 + 4 * c, [CATEGORY_X[c], CATEGORY_Y])], "backOut")
    s, e = tl.anim("ButtonAni", 30, 89)
    for c in range(3):
        peak = s + 10 + 14 * c
        tl.keys(f"btn{c}", "scale", [(s, [1, 1]), (peak, [1.1, 1.1]), (peak + 14, [1, 1]), (e, [1, 1])], "sineInOut")
    s, e = tl.anim("ButtonOut", 95, 115)
    for c in range(3):
        tl.keys(f"btn{c}", "position", [(s, [CATEGORY_X[c], CATEGORY_Y]), (e, [CATEGORY_X[c], CATEGORY_AWAY_Y])],
                "backIn")
        tl.keys(f"btn{c}", "scale", [(s, [1, 1])])
    return scene(screen_root(kids), tl)


def hand_panel():
    tl = Timeline()
    tl.key("hand", "visible", 0, False)  # frame 0 is the rest pose the code pauses on
    for c, (x, y) in enumerate(PLACES):
        top = y + PLACE_SIZE[c][1] / 2 + 20
        s, e = tl.anim(f"HandAni{c}", 10 + 40 * c, 40 + 40 * c)
        tl.key("hand", "visible", s, True)
        tl.keys("hand", "position", [(s, [x, top + 30]), (s + 15, [x, top]), (e, [x, top + 30])], "sineInOut")
        s, e = tl.anim(f"HandEmpty{c}", 130 + 5 * c, 133 + 5 * c)
        tl.key("hand", "visible", s, False)
    return scene(screen_root([sprite("hand", HAND, 480, 320, visible=False)]), tl)


def generate():
    files = {
        "scenes/GardenCleaning.csb": main_scene(),
        "scenes/GardenCleaningBackBg.csb": garden_backdrop(),
        "scenes/GardenCleaningCh0.csb": character_file(0),
        "scenes/GardenCleaningCh1.csb": character_file(1),
        "scenes/GardencleaningBinBg.csb": bin_panel(),
        "scenes/GardencleaningDustBin.csb": dustbin(),
        "scenes/GardenFlower.csb": flower_panel(),
        "scenes/GardenDecoBg.csb": deco_panel(),
        "scenes/GardenDecoHandindication.csb": hand_panel(),
    }
    return files
