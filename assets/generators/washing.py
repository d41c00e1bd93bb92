"""Scene files of the laundry yard: "Washingcloth.csb" (the yard, the drying line and its
clothes), the two machine turns "washingclothBoy.csb" and "washingclothGirl.csb", the ironing panel
"washingclothiron.csb" and the backdrop "washingclothbbackBg.csb". The pictures they use are drawn
in assets/pictures/activities/washing/.

Sections: the machine turns, the drying line, the ironing panel, and `generate()`.

Layout rules the washing code relies on:
- The characters and the ironing panel are 960 x 640 files embedded at the yard's centre, so every
  position below is a design-space point and the code can compare bounding boxes directly.
- The code writes the items' positions (drag, snap-back) and the scale of supplies 4 and 5; no
  track keys those, except a drop animation that lays a garment in its place once the child has let
  it go. Hints move rotation, opacity or a child picture instead.
- The code shows and hides "ironSmoke", moves "iron" and raises the opacity of "pressdummy0..2"; no
  track keys those properties. The iron's picture is its child "pic", so its hit area stays put while
  the picture comes, wiggles and goes.
- Tracks that span several animations hold the same value where one animation ends and the next
  begins, so an animation never drags a part of an earlier one along.
- The machine timelines are 1391 frames long: the code pauses them at frame 1330, the machine at rest
  with the clean clothes in the drum, between "MachineRun" and "MachineStop".
"""

from activity_scenes import main_file, outdoor_backdrop
from scenes import Timeline, embed, node, scene, screen_root, sprite

PIC = "activities/washing/"

# Garments by kind; their pictures are activities/washing/<kind>_<state>.png.
BOY_CLOTHES = ["shirt", "shorts", "socks"]
GIRL_CLOTHES = ["dress", "skirt", "top"]
PRESS_CLOTHES = ["shirt", "dress", "shorts"]
# --- the machine turns ("washingclothBoy.csb", "washingclothGirl.csb") ----------------------------

ITEM_HOMES = [(141.15, 112.82), (174.73, 117.03), (128.53, 121.49), (911.81, 401.38), (917.48, 297.67),
              (913.41, 194.09), (579.55, 445.53)]
DOOR_AT = (480, 260)
HINGE_X = 385
DRAWER_AT = (425, 447)
INLET_AT = (560, 500)
# Each supply's target: the hose goes to the water inlet, powder and whitener into the drawer.
TARGETS = [(DOOR_AT, "door_target.png"), (INLET_AT, "slot_target.png"), (DRAWER_AT, "drawer_target.png"),
           (DRAWER_AT, "drawer_target.png")]
DRUM_CLOTH_AT = [(58, 62), (110, 70), (84, 112)]
RUN_START, PAUSE_FRAME = 1270, 1330


def hint(tl, item, target, s, e):
    """Looped while an item waits: it wiggles and its target glows."""
    tl.keys(item, "rotation", [(s, 0), (s + 7, 9), (s + 22, -9), (e, 0)], "sineInOut")
    tl.keys(target, "opacity", [(s, 0), (s + 15, 230), (e, 0)], "sineInOut")


def lifted(tl, item, target, s, e):
    """Played once on pick-up: a quick shake, and the target lights up."""
    tl.keys(item, "rotation", [(s, 0), (s + 3, -12), (s + 6, 12), (e, 0)])
    tl.keys(target, "opacity", [(s, 0), (e, 255)], "quadOut")


def machine_turn(kid_file, clothes, clean_basket):
    kids = [embed("kid", kid_file, -150, 40, (200, 350), anchor=[0.5, 0], scale=0.85),
            sprite("shelf", PIC + "shelf.png", 912, 300, opacity=0),
            node("machine", 0, 0, [
                sprite("body", PIC + "machine.png", 480, 300),
                sprite("drum", PIC + "drum.png", *DOOR_AT, children=[
                    sprite(f"cloth{i}", f"{PIC}{kind}_dirty_small.png", x, y, opacity=0)
                    for i, (kind, (x, y)) in enumerate(zip(clothes, DRUM_CLOTH_AT))]),
                sprite("water", PIC + "water.png", *DOOR_AT, opacity=0),
                sprite("foam", PIC + "foam.png", 480, 250, opacity=0),
                sprite("door", PIC + "door.png", HINGE_X, DOOR_AT[1], anchor=[0, 0.5]),
                sprite("inlet", PIC + "inlet.png", 560, 490)]),
            sprite("pipe", PIC + "hose_pour.png", 600, 590, opacity=0),
            sprite("basket", PIC + "basket.png", 150, 82, opacity=0),
            sprite("cleanBasket", clean_basket, 150, 100, opacity=0)]
    for i, (at, picture) in enumerate(TARGETS):
        kids.append(sprite(f"dummy{i}", PIC + picture, *at, opacity=0))
    for i, kind in enumerate(clothes):
        # The first garment lies on top of the heap, the one the child takes first.
        kids.append(sprite(f"item{i}", f"{PIC}{kind}_dirty.png", *ITEM_HOMES[i], opacity=0, z=3 - i))
    # The supplies are carried over the machine and pour into its drawer: drawn over the start button.
    kids += [sprite("item3", PIC + "hose.png", *ITEM_HOMES[3], opacity=0, z=4),
             sprite("item4", PIC + "powder.png", *ITEM_HOMES[4], scale=0.26, opacity=0, z=4),
             sprite("item5", PIC + "bottle.png", *ITEM_HOMES[5], scale=0.43, opacity=0, z=4),
             sprite("item6", PIC + "start.png", *ITEM_HOMES[6])]

    tl = Timeline()
    # The child walks in beside the machine; the basket of dirty clothes and the shelf appear.
    s, e = tl.anim("ClothCome", 0, 26)
    tl.keys("kid", "position", [(s, [-150, 40]), (e, [265, 40])], "quadOut")
    for n in ["basket", "shelf"] + [f"item{i}" for i in range(6)]:
        tl.keys(n, "opacity", [(s, 0), (s + 12, 0), (e, 255)])
    s, e = tl.anim("MachineDoorOpen", 27, 44)
    door_open = [0.22, 1]
    tl.keys("machine/door", "scale", [(s, [1, 1]), (e, door_open)], "backOut")

    f = 45
    for i in range(6):
        item, target = f"item{i}", f"dummy{0 if i < 3 else i - 2}"
        s, e = tl.anim(f"itemAni{i}", f, f + 29)
        hint(tl, item, target, s, e)
        s, e = tl.anim(f"itemEmpty{i}", f + 30, f + 39)
        lifted(tl, item, target, s, e)
        if i < 3:
            # A garment tumbles into the drum and shows up inside it.
            s, e = tl.anim(f"itemDrop{i}", f + 40, f + 59)
            tl.keys(item, "opacity", [(s, 255), (e, 0)], "quadIn")
            tl.keys(item, "scale", [(s, [1, 1]), (e, [0.4, 0.4])], "quadIn")
            tl.keys(target, "opacity", [(s, 255), (e, 0)])
            tl.keys(f"machine/drum/cloth{i}", "opacity", [(s, 0), (s + 10, 0), (e, 255)])
            f += 60
            if i == 2:
                s, e = tl.anim("MachineDoorClose", f, f + 17)
                tl.keys("machine/door", "scale", [(s, door_open), (e, [1, 1])], "bounceOut")
                f += 18
            continue
        s, e = tl.anim(f"itemDrop{i}", f + 40, f + 159)
        tl.keys(target, "opacity", [(s, 255), (s + 10, 0)])
        if i == 3:
            # The hose hangs over the inlet and the drum fills with water.
            tl.keys("pipe", "opacity", [(s, 0), (s + 8, 255), (e - 12, 255), (e, 0)])
            tl.keys("machine/water", "opacity", [(s, 0), (s + 15, 0), (e - 15, 255)], "sineInOut")
        else:
            # The box or bottle tips over the drawer, pours, then it is used up.
            tl.keys(item, "rotation", [(s, 0), (s + 10, -70), (s + 60, -80), (s + 100, -70), (e - 10, 0)],
                    "sineInOut")
            tl.keys(item, "opacity", [(s, 255), (e - 10, 255), (e, 0)])
            foam = [(s, 0), (s + 20, 0), (e, 150)] if i == 4 else [(s, 150), (s + 20, 150), (e, 255)]
            tl.keys("machine/foam", "opacity", foam)
        f += 160
    s, e = tl.anim("itemAni6", f, f + 29)
    tl.keys("item6", "scale", [(s, [1, 1]), (s + 15, [1.3, 1.3]), (e, [1, 1])], "sineInOut")

    # The drum turns twice round a second and the machine rocks; the clothes come out clean at rest.
    s, e = tl.anim("MachineRun", RUN_START, PAUSE_FRAME - 1)
    tl.keys("machine/drum", "rotation", [(s, 0), (e, 720)])
    tl.key("machine/drum", "rotation", PAUSE_FRAME, 0)
    for k, frame in enumerate(range(s, e + 1, 3)):
        tl.key("machine", "position", frame, [(-3, 2, 3, -2)[k % 4], (1, -1)[k % 2]])
    tl.key("machine", "position", e, [0, 0])
    tl.key("machine", "position", PAUSE_FRAME, [0, 0])
    tl.keys("machine/foam", "scale", [(s, [1, 1]), (s + 15, [1.15, 1.1]), (s + 30, [1, 1]), (s + 45, [1.15, 1.1]),
                                      (e, [1, 1])], "sineInOut")
    tl.keys("machine/foam", "opacity", [(s, 255), (e, 255), (PAUSE_FRAME, 0)])
    tl.keys("machine/water", "opacity", [(s, 255), (e, 255), (PAUSE_FRAME, 0)])
    tl.keys("item6", "color", [(s, [255, 255, 255]), (s + 1, [150, 255, 150]), (PAUSE_FRAME, [255, 255, 255])],
            "constant")
    for i, kind in enumerate(clothes):
        tl.key(f"machine/drum/cloth{i}", "picture", PAUSE_FRAME, f"{PIC}{kind}_clean.png")

    # The door opens, the clean clothes jump into the basket and the child hops for joy.
    s, e = tl.anim("MachineStop", PAUSE_FRAME + 1, PAUSE_FRAME + 60)
    tl.keys("machine/door", "scale", [(s, [1, 1]), (s + 15, door_open)], "backOut")
    for i in range(3):
        tl.keys(f"machine/drum/cloth{i}", "opacity", [(s, 255), (s + 18 + 4 * i, 255), (s + 26 + 4 * i, 0)])
    tl.keys("cleanBasket", "opacity", [(s, 0), (s + 24, 0), (s + 34, 255)])
    tl.keys("cleanBasket", "scale", [(s, [1, 1]), (s + 24, [0.8, 0.8]), (s + 38, [1, 1])], "backOut")
    tl.keys("basket", "opacity", [(s, 255), (s + 24, 255), (s + 25, 0)])
    tl.keys("kid", "position", [(s, [265, 40]), (s + 36, [265, 40]), (s + 44, [265, 72]), (s + 52, [265, 40]),
                                (e, [265, 40])], "sineInOut")
    return scene(screen_root(kids), tl)


# --- the drying line ("Washingcloth.csb") ---------------------------------------------------------

DRY_CLOTHES = BOY_CLOTHES + GIRL_CLOTHES
DRY_HOMES = [(175 + 122 * i, 100 + (i % 2) * 14) for i in range(6)]


def line_y(x):
    """Height of the yard's clothesline at x (it sags towards the middle)."""
    t = (x - 314) / 576
    return 640 - (182 + 96 * t * (1 - t))


def hang_point(i):
    x = 355 + 100 * i
    return x, round(line_y(x) - 40, 1)


def drying_line():
    kids = []
    for i, kind in enumerate(DRY_CLOTHES):
        kids.append(sprite(f"dummy{i}", f"{PIC}{kind}_ghost.png", *hang_point(i), opacity=0))
    for i, kind in enumerate(DRY_CLOTHES):
        kids.append(sprite(f"cloth{i}", f"{PIC}{kind}_wet.png", *DRY_HOMES[i], visible=False))
    tl = Timeline()
    first = 10  # frame 0 is the yard before drying: no track may start there
    for i in range(6):
        f = first + 60 * i
        cloth, target = f"cloth{i}", f"dummy{i}"
        s, e = tl.anim(f"itemAni{i}", f, f + 29)
        if i == 0:
            # Drying begins: the clothes lie on the grass and every place on the line shows faintly.
            for k in range(6):
                tl.key(f"cloth{k}", "visible", s, True)
                tl.key(f"dummy{k}", "opacity", s, 90)
        tl.keys(cloth, "rotation", [(s, 0), (s + 7, 9), (s + 22, -9), (e, 0)], "sineInOut")
        tl.keys(target, "opacity", [(s, 90), (s + 15, 240), (e, 90)], "sineInOut")
        s, e = tl.anim(f"itemEmpty{i}", f + 30, f + 39)
        tl.keys(cloth, "rotation", [(s, 0), (s + 3, -12), (s + 6, 12), (e, 0)])
        tl.keys(target, "opacity", [(s, 90), (e, 255)], "quadOut")
        # Dropped: the cloth is pegged on its place and swings there.
        s, e = tl.anim(f"itemDrop{i}", f + 40, f + 59)
        x, y = hang_point(i)
        tl.keys(cloth, "position", [(s, [x, y + 24]), (s + 10, [x, y])], "bounceOut")
        tl.key(cloth, "picture", s, f"{PIC}{DRY_CLOTHES[i]}_hung.png")
        tl.keys(cloth, "rotation", [(s, 0), (s + 10, 0), (s + 14, 6), (s + 18, -4), (e, 0)], "sineInOut")
        tl.keys(target, "opacity", [(s, 255), (s + 6, 0)])
    return kids, tl


def yard():
    kids, tl = drying_line()
    kids += [embed("washingclothBoy", "washingclothBoy.csb", 480, 320, (960, 640)),
             embed("washingclothGirl", "washingclothGirl.csb", 480, 320, (960, 640), visible=False),
             embed("ironBg", "washingclothiron.csb", 480, 320, (960, 640), visible=False, z=1)]
    doc = main_file("backBg", "washingclothbbackBg.csb", kids)
    doc["timeline"] = tl.to_json()
    return doc


# --- the ironing panel ("washingclothiron.csb") ---------------------------------------------------

PRESS_HOMES = [(182.45, 109.56), (196.66, 113.93), (142.85, 104.51)]
IRON_REST = (383.09, 135.33)
BOARD_SPOT = (640, 300)
SHOWER_AT = (870, 170)
DONE_PILE = (840, 505)


def ironing_panel():
    kids = [sprite("room", PIC + "iron_room.png", 480, 320),
            sprite("board", PIC + "board.png", 650, 200),  # its legs reach the floor
            sprite("stand", PIC + "stand.png", 383, 62),
            sprite("basket", PIC + "basket.png", 170, 78),
            sprite("glow", PIC + "board_target.png", *BOARD_SPOT, opacity=0)]
    for j, kind in enumerate(PRESS_CLOTHES):
        # The pressed look lies over the creased garment and shows more with every move of the iron.
        kids.append(sprite(f"pressdummy{j}", f"{PIC}{kind}_pressed.png", *BOARD_SPOT, opacity=0, z=2))
    for j, kind in enumerate(PRESS_CLOTHES):
        kids.append(sprite(f"pressitem{j}", f"{PIC}{kind}_wrinkled.png", *PRESS_HOMES[j], opacity=0, z=1))
    kids += [sprite("mist", PIC + "mist.png", BOARD_SPOT[0], BOARD_SPOT[1] + 20, opacity=0, z=3),
             sprite("ironSmoke", PIC + "steam.png", BOARD_SPOT[0], BOARD_SPOT[1] + 90, visible=False, z=3),
             node("iron", *IRON_REST, size=[124, 80], anchor=[0.5, 0.5], z=4,
                  children=[sprite("pic", PIC + "iron.png", 62, 40, scale=0)]),
             sprite("handshower", PIC + "spray.png", *SHOWER_AT, scale=0, z=4)]

    tl = Timeline()
    # The board unfolds and the basket of creased clothes and the spray bottle pop in.
    s, e = tl.anim("ClothCome", 0, 24)
    tl.keys("board", "scale", [(s, [0.2, 0.2]), (e, [1, 1])], "backOut")
    tl.keys("board", "opacity", [(s, 0), (s + 8, 255)])
    tl.keys("handshower", "scale", [(s, [0, 0]), (s + 10, [0, 0]), (e, [1, 1])], "backOut")
    for j in range(3):
        tl.keys(f"pressitem{j}", "opacity", [(s, 0), (s + 6 + 3 * j, 0), (s + 14 + 3 * j, 255)])
    f = 25
    for j in range(3):
        item, target = f"pressitem{j}", f"pressdummy{j}"
        s, e = tl.anim(f"pressitem{j}", f, f + 29)
        hint(tl, item, "glow", s, e)
        s, e = tl.anim(f"pressEmpty{j}", f + 30, f + 39)
        lifted(tl, item, "glow", s, e)
        # Laid flat on the board, as big as the pressed garment will be.
        s, e = tl.anim(f"pressitemDrop{j}", f + 40, f + 59)
        tl.keys(item, "position", [(s, [BOARD_SPOT[0], BOARD_SPOT[1] + 30]), (s + 12, list(BOARD_SPOT))],
                "bounceOut")
        tl.keys(item, "scale", [(s, [1, 1]), (s + 12, [1.6, 1.6])], "quadOut")
        tl.keys(item, "rotation", [(s, 0), (e, 0)])
        tl.keys("glow", "opacity", [(s, 255), (s + 8, 0)])
        # The spray bottle wiggles, then flies over the board and mists the garment.
        s, e = tl.anim(f"HandShowerAni{j}", f + 60, f + 89)
        tl.keys("handshower", "rotation", [(s, 0), (s + 7, 12), (s + 22, -12), (e, 0)], "sineInOut")
        tl.keys("handshower", "scale", [(s, [1, 1]), (s + 15, [1.15, 1.15]), (e, [1, 1])], "sineInOut")
        s, e = tl.anim(f"HandShowerWork{j}", f + 90, f + 179)
        over = [BOARD_SPOT[0] + 130, BOARD_SPOT[1] + 90]
        tl.keys("handshower", "position", [(s, list(SHOWER_AT)), (s + 15, over), (e - 15, over),
                                           (e, list(SHOWER_AT))], "sineInOut")
        tl.keys("handshower", "rotation", [(s, 0), (s + 15, -35), (s + 25, -45), (s + 35, -35), (s + 45, -45),
                                           (s + 55, -35), (e - 15, -35), (e, 0)], "sineInOut")
        tl.keys("mist", "opacity", [(s, 0), (s + 18, 0), (s + 26, 255), (e - 20, 255), (e, 0)])
        tl.keys("mist", "scale", [(s, [0.6, 0.6]), (s + 18, [0.6, 0.6]), (e - 20, [1.2, 1.2]), (e, [1.2, 1.2])])
        # The iron arrives on its stand, waits with a wiggle, lifts when held, and goes once done.
        s, e = tl.anim(f"ironCome{j}", f + 180, f + 199)
        tl.keys("iron/pic", "scale", [(s, [0, 0]), (e, [1, 1])], "backOut")
        tl.keys("iron/pic", "rotation", [(s, -40), (e, 0)], "backOut")
        s, e = tl.anim(f"ironAni{j}", f + 200, f + 229)
        tl.keys("iron/pic", "rotation", [(s, 0), (s + 7, 8), (s + 22, -8), (e, 0)], "sineInOut")
        tl.keys("iron/pic", "scale", [(s, [1, 1]), (s + 15, [1.12, 1.12]), (e, [1, 1])], "sineInOut")
        s, e = tl.anim(f"ironEmpty{j}", f + 230, f + 239)
        tl.keys("iron/pic", "scale", [(s, [1, 1]), (s + 5, [1.2, 1.2]), (e, [1, 1])], "quadOut")
        tl.keys("iron/pic", "rotation", [(s, 0), (e, 0)])
        # The pressed garment is folded onto the pile by the window and the iron is put away.
        s, e = tl.anim(f"ironRemove{j}", f + 240, f + 269)
        pile = [DONE_PILE[0], DONE_PILE[1] - 24 * j]
        for n, size in ((item, 1.6), (target, 1.0)):
            tl.keys(n, "position", [(s, list(BOARD_SPOT)), (e, pile)], "sineInOut")
            tl.keys(n, "scale", [(s, [size, size]), (e, [size * 0.45, size * 0.3])], "sineInOut")
        tl.keys(item, "opacity", [(s, 255), (s + 4, 0)])
        tl.keys("iron/pic", "scale", [(s, [1, 1]), (s + 12, [0, 0])], "backIn")
        tl.keys("iron/pic", "rotation", [(s, 0), (s + 12, 40)])
        tl.key("iron/pic", "rotation", e, -40)
        f += 270
    return scene(screen_root(kids), tl)


def washing_backdrop():
    return outdoor_backdrop(PIC + "yard.png", (690, 565),
                            clouds=[(560, 140, 0.8), (500, 640, 0.6)],
                            birds=[(585, 0.7), (535, 0.55)],
                            butterflies=[(470, 110, 0.5), (760, 150, 0.45)])


def generate():
    files = {
        "scenes/Washingcloth.csb": yard(),
        "scenes/washingclothbbackBg.csb": washing_backdrop(),
        "scenes/washingclothBoy.csb": machine_turn("MainCh0.csb", BOY_CLOTHES, PIC + "basket_clean_boy.png"),
        "scenes/washingclothGirl.csb": machine_turn("MainCh1.csb", GIRL_CLOTHES, PIC + "basket_clean_girl.png"),
        "scenes/washingclothiron.csb": ironing_panel(),
    }
    return files
