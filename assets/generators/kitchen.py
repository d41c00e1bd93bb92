"""Scene files of the kitchen: "Cleaning.csb" with its backdrop, task buttons and two children, and one
panel file per stage (dustbin and basket, cabinet, dishes, eggs, tea, toast, eating). The pictures
they use are drawn in assets/pictures/activities/kitchen/.

Sections: the children, the
panels in stage order, the main file, and `generate()`.

Layout rules the stage code relies on:
- Every panel is a 960 x 640 file embedded at the root's centre, so at rest its space is the design
  space: a touch point can be written straight into the position of a panel's child.
- No track keys the position of an object while the child can hold it (hint and pick-up animations
  key only rotation and scale); drop animations move the dropped object on from a point by its target.
- Positions of a panel child are keyed only from its own drop animation on, so the hints played
  before it leave it where the finger is.
- Drop targets are larger than the objects dropped on them; nothing the child touches lies under the
  home, sound and next buttons (top left) or the promotion button (top right).
- The cabinet and dish panels are opaque close-ups kept transparent until their stage fades them in;
  the breakfast panels wait below the screen until the root's animations bring them up.
"""

from activity_scenes import CLOUD, PROMO, SKY, SUN  # noqa: E402
from scenes import Timeline, embed, node, scene, screen_root, sprite  # noqa: E402

P = "activities/kitchen/"


def pic(name):
    return P + name + ".png"


# --- scene files: shared timeline pieces -------------------------------------------------------------

def wiggle(tl, path, s, e, degrees=10, base=1.0):
    """A hint: the object rocks from side to side once per loop, at its resting size (so a hint played
    after a snap-back also undoes the pick-up's growth)."""
    q = (e - s) // 4
    tl.keys(path, "rotation", [(s, 0), (s + q, degrees), (s + 3 * q, -degrees), (e, 0)], "sineInOut")
    tl.keys(path, "scale", [(s, [base, base]), (e, [base, base])])


def pulse(tl, path, s, e, big=1.12, base=1.0):
    """A hint: the object swells and settles once per loop."""
    m = (s + e) // 2
    tl.keys(path, "scale", [(s, [base, base]), (m, [big * base, big * base]), (e, [base, base])], "sineInOut")
    tl.key(path, "rotation", s, 0)


def lift(tl, path, s, e, base=1.0):
    """A pick-up: the object grows a little, as if held up."""
    tl.keys(path, "scale", [(s, [base, base]), (e, [base * 1.15, base * 1.15])], "backOut")
    tl.key(path, "rotation", s, 0)


# --- the two children -------------------------------------------------------------------------------

def child_file(i):
    """A child who breathes ("Breathing"), waves ("MainAni"), stands still ("Empty") and chews
    ("EatingAni"). Only "Breathing" keys the torso's scale, so it plays under the other three."""
    p = f"scenes/characters/ch{i}_"
    wave = "armR" if i == 0 else "armL"
    sign = -1 if i == 0 else 1
    torso = node("torso", 100, 85, [
        sprite("armL", p + "arm.png", -58, 100, anchor=[0.5, 0.92]),
        sprite("armR", p + "arm.png", 58, 100, anchor=[0.5, 0.92]),
        sprite("body", p + "body.png", 0, 55),
        node("head", 0, 112, [sprite("face", p + "face.png", 0, 70),
                              sprite("eyes", "scenes/characters/eyes_open.png", 0, 72),
                              sprite("mouth", pic("mouth"), 0, 36, visible=False)])])
    root = {"name": "root", "type": "node", "size": [200, 350], "anchor": [0.5, 0],
            "children": [sprite("shadow", "scenes/characters/shadow.png", 100, 12),
                         sprite("legs", p + "legs.png", 100, 50), torso]}
    tl = Timeline()
    s, e = tl.anim("Breathing", 0, 59)
    tl.keys("torso", "scale", [(s, [1, 1]), (s + 30, [1.02, 1.035]), (e, [1, 1])], "sineInOut")

    s, e = tl.anim("MainAni", 60, 239)
    tl.keys(f"torso/{wave}", "rotation", [(s, 0), (s + 15, sign * 140), (s + 25, sign * 115), (s + 35, sign * 140),
                                         (s + 45, sign * 115), (s + 55, sign * 140), (s + 75, 0), (e, 0)],
            "sineInOut")
    tl.keys("torso/head", "rotation", [(s, 0), (s + 45, 5 * sign), (s + 120, -5 * sign), (e, 0)], "sineInOut")
    tl.key("torso/head/eyes", "picture", s, "scenes/characters/eyes_open.png")
    for b in (s + 100, s + 160):
        tl.key("torso/head/eyes", "picture", b, "scenes/characters/eyes_closed.png")
        tl.key("torso/head/eyes", "picture", b + 4, "scenes/characters/eyes_open.png")

    s, e = tl.anim("Empty", 240, 250)
    tl.keys(f"torso/{wave}", "rotation", [(s, 0), (e, 0)])
    tl.keys("torso/head", "rotation", [(s, 0), (e, 0)])
    tl.key("torso/head/eyes", "picture", s, "scenes/characters/eyes_open.png")
    tl.key("torso/head/mouth", "visible", s, False)

    s, e = tl.anim("EatingAni", 251, 371)
    tl.key("torso/head/mouth", "visible", s, True)
    for k in range(6):
        tl.keys("torso/head/mouth", "scale", [(s + 20 * k, [1, 1]), (s + 20 * k + 10, [1, 0.4])], "sineInOut")
    tl.key("torso/head/mouth", "scale", e, [1, 1])
    tl.key("torso/head/mouth", "visible", e, False)
    tl.keys("torso/head", "rotation", [(s, 0), (s + 30, 4 * sign), (s + 60, -4 * sign), (s + 90, 4 * sign), (e, 0)],
            "sineInOut")
    tl.key("torso/head/eyes", "picture", s + 10, "scenes/characters/eyes_closed.png")
    tl.key("torso/head/eyes", "picture", s + 100, "scenes/characters/eyes_open.png")
    tl.keys(f"torso/{wave}", "rotation", [(s, 0), (e, 0)])
    return scene(root, tl)


CHILD_AT = [(100, 18), (860, 18)]
CHILD_SCALE = 0.82
# Where each child's mouth is in design space, for the eating targets.
MOUTH_AT = [(CHILD_AT[j][0], CHILD_AT[j][1] + round((85 + 112 + 36) * CHILD_SCALE)) for j in range(2)]


def panel_root(kids):
    return screen_root(kids)


# --- dustbin and basket ("cleaningBinBg.csb" on "BinBg", "cleaningDustBin.csb" on "Dustbin") -------------

DUST_AT = [(250, 88), (345, 132), (430, 70), (512, 124), (590, 74)]
PLATE_AT = [(300, 318), (400, 320), (500, 318)]
BIN_IN, BIN_OUT = [690, 125], [1150, 125]
BASKET_IN, BASKET_OUT = [460, 100], [-220, 100]
FRONT_DY = -50
PLATE_SLOT_X = [405, 460, 515]


def dustbin_file():
    """The bin: each "itemDrop" + i shows piece i falling in under the opening lid."""
    kids = [sprite(f"drop{i}", pic(f"dust{i}"), 85, 250, visible=False) for i in range(5)]
    kids += [sprite("body", pic("dustbin"), 85, 80),
             sprite("lid", pic("dustbinlid"), 10, 164, anchor=[0.04, 0.2])]
    root = {"name": "root", "type": "node", "size": [170, 200], "children": kids}
    tl = Timeline()
    # From frame 1: "go to frame 0 and pause" applies every track at frame 0, which must leave the
    # falling pieces hidden.
    for i in range(5):
        s, e = tl.anim(f"itemDrop{i}", 1 + 30 * i, 30 * i + 30)
        tl.keys("lid", "rotation", [(s, 0), (s + 5, -40), (s + 18, -40), (e - 2, 0)], "backOut")
        tl.key(f"drop{i}", "visible", s, True)
        tl.keys(f"drop{i}", "position", [(s, [85, 250]), (s + 4, [85, 250]), (s + 16, [85, 110])], "quadIn")
        tl.key(f"drop{i}", "visible", s + 17, False)
        tl.keys("body", "scale", [(s, [1, 1]), (s + 17, [1, 1]), (s + 21, [1.08, 0.92]), (e, [1, 1])], "sineOut")
    return scene(root, tl)


def bin_panel():
    kids = [sprite("baksetback", pic("basketback"), *BASKET_OUT, z=1)]
    kids += [sprite(f"item{i}", pic(f"dust{i}"), x, y, z=2) for i, (x, y) in enumerate(DUST_AT)]
    kids += [sprite(f"plate{i}", pic(f"plate{i}"), x, y, z=2) for i, (x, y) in enumerate(PLATE_AT)]
    kids += [sprite("basketfront", pic("basketfront"), BASKET_OUT[0], BASKET_OUT[1] + FRONT_DY, z=3),
             embed("Dustbin", "cleaningDustBin.csb", *BIN_OUT, (170, 200), z=3),
             sprite("hand", pic("hand"), 740, 300, z=5, rotation=200, visible=False)]
    tl = Timeline()
    s, e = tl.anim("DustBinCome", 0, 30)
    tl.keys("Dustbin", "position", [(s, BIN_OUT), (e, BIN_IN)], "backOut")
    s, e = tl.anim("dustbinitemAni", 31, 70)
    for i in range(5):
        wiggle(tl, f"item{i}", s + 2 * i, e - 8 + 2 * i, 14)
    s, e = tl.anim("DustbinHandAni", 71, 100)
    tl.key("hand", "visible", s, True)
    tl.keys("hand", "position", [(s, [740, 300]), (s + 15, [715, 250]), (e, [740, 300])], "sineInOut")
    s, e = tl.anim("DustbinHandEmpty", 101, 102)
    tl.key("hand", "visible", s, False)
    s, e = tl.anim("RemoveBin", 103, 133)
    tl.keys("Dustbin", "position", [(s, BIN_IN), (e, BIN_OUT)], "backIn")

    s, e = tl.anim("basketCome", 134, 164)
    for path, dy in (("baksetback", 0), ("basketfront", FRONT_DY)):
        tl.keys(path, "position", [(s, [BASKET_OUT[0], BASKET_OUT[1] + dy]), (e, [BASKET_IN[0], BASKET_IN[1] + dy])],
                "backOut")
    f = 165
    for i in range(3):
        s, e = tl.anim(f"plateAni{i}", f, f + 39)
        wiggle(tl, f"plate{i}", s, e, 12)
        s, e = tl.anim(f"plateEmpty{i}", f + 40, f + 48)
        lift(tl, f"plate{i}", s, e)
        s, e = tl.anim(f"PlateDrop{i}", f + 49, f + 69)
        x = PLATE_SLOT_X[i]
        tl.keys(f"plate{i}", "position", [(s, [x, 200]), (e, [x, 125])], "bounceOut")
        tl.keys(f"plate{i}", "scale", [(s, [1.15, 1.15]), (e, [0.85, 0.85])])
        tl.keys(f"plate{i}", "rotation", [(s, 0), (e, 0)])
        f += 70
    s, e = tl.anim("BaketRemove", f, f + 30)
    for path, dy in (("baksetback", 0), ("basketfront", FRONT_DY)):
        tl.keys(path, "position", [(s, [BASKET_IN[0], BASKET_IN[1] + dy]), (e, [BASKET_OUT[0], BASKET_OUT[1] + dy])],
                "backIn")
    for i, x in enumerate(PLATE_SLOT_X):
        tl.keys(f"plate{i}", "position", [(s, [x, 125]), (e, [x - BASKET_IN[0] + BASKET_OUT[0], 125])], "backIn")
    return scene(panel_root(kids), tl)


# --- cabinet ("Cleaningcabin.csb" on "cabinBg") ----------------------------------------------------------

SPRAY_HOME, CLOTH_HOME = [791.55, 92.39], [779.4, 69.9]
DIRT_AT = [435, 300]


def cabinet_panel():
    """Spray the dirty cabinet, then wipe it clean. The spray and the cloth pop up where they rest
    (their homes are fixed in the code), so no hint or pick-up animation keys their positions."""
    kids = [sprite("bg", pic("cabinet"), 480, 320), sprite("dust", pic("cabinetdirt"), *DIRT_AT),
            sprite("mist", pic("mist"), DIRT_AT[0] + 40, DIRT_AT[1] + 20, opacity=0, scale=2.2),
            sprite("Bubble", pic("foam"), *DIRT_AT, visible=False)]
    kids += [sprite(f"sparkle{i}", pic("sparkle"), x, y, scale=0) for i, (x, y) in
             enumerate([(300, 420), (520, 360), (380, 200), (600, 180)])]
    kids += [sprite("cabitem0", pic("spray"), *SPRAY_HOME, scale=0, z=2),
             sprite("cabitem1", pic("cloth"), *CLOTH_HOME, scale=0, z=2)]
    tl = Timeline()
    s, e = tl.anim("cabinitemCome", 0, 20)
    tl.keys("cabitem0", "scale", [(s, [0, 0]), (e, [1, 1])], "backOut")
    s, e = tl.anim("cabinitemAni0", 21, 60)
    wiggle(tl, "cabitem0", s, e)
    s, e = tl.anim("cabinitemEmpty0", 61, 69)
    lift(tl, "cabitem0", s, e)
    s, e = tl.anim("cabinitemDrop", 70, 200)
    tl.keys("cabitem0", "position", [(s, [700, 330]), (e, [700, 330])])
    tl.keys("cabitem0", "rotation", [(s, 0), (e, 0)])
    squeezes = [(s, [-1.1, 1.1])]
    for k in range(s + 15, e - 20, 20):
        squeezes += [(k, [-1.1, 1.1]), (k + 6, [-1.0, 1.18]), (k + 12, [-1.1, 1.1])]
    tl.keys("cabitem0", "scale", squeezes, "sineInOut")
    tl.keys("mist", "opacity", [(s, 0), (s + 20, 230), (e - 30, 230), (e, 0)])
    tl.keys("mist", "scale", [(s, [1.4, 1.4]), (s + 20, [2.2, 2.2]), (e, [2.4, 2.4])], "sineOut")
    s, e = tl.anim("cabinitemRemove0", 201, 231)
    tl.keys("cabitem0", "position", [(s, [700, 330]), (s + 18, [1150, 330])], "backIn")
    tl.keys("cabitem1", "scale", [(s + 10, [0, 0]), (e, [1, 1])], "backOut")
    s, e = tl.anim("cabinitemAni1", 232, 271)
    wiggle(tl, "cabitem1", s, e)
    s, e = tl.anim("cabinitemEmpty1", 272, 280)
    lift(tl, "cabitem1", s, e)
    s, e = tl.anim("cabinitemRemove1", 281, 311)
    tl.keys("cabitem1", "scale", [(s, [1, 1]), (s + 12, [0, 0])], "backIn")
    for i in range(4):
        a = s + 3 * i
        tl.keys(f"sparkle{i}", "scale", [(a, [0, 0]), (a + 10, [1.3, 1.3]), (e, [0.9, 0.9])], "backOut")
        tl.keys(f"sparkle{i}", "rotation", [(a, 0), (e, 180)])
    return scene(panel_root(kids), tl)


# --- dishes ("Cleaningdishes.csb" on "dishwashBg") -------------------------------------------------------

PLATE_IN, PLATE_OUT_L, PLATE_OUT_R = [430, 190], [-220, 190], [1200, 190]
SPONGE_AT, TAP_AT = (800, 420), (540, 410)


def dish_panel():
    """Scrub the plate in the sink, then turn the tap to rinse it; the plate slides away and the next
    one slides in. The code swaps the plate's picture and sets its two layers' opacity, so no track
    keys those."""
    plate_node = sprite("plate", "cleaningplates/0.png", *PLATE_OUT_L, z=1, children=[
        sprite("plateinneritem0", pic("platedirt"), 110, 110),
        sprite("plateinneritem1", pic("platesuds"), 110, 110, opacity=0)])
    kids = [sprite("bg", pic("sink"), 480, 320), plate_node,
            sprite("Bubble", pic("dishfoam"), PLATE_IN[0] + 30, PLATE_IN[1] + 20, visible=False, z=2),
            sprite("water", pic("water"), 430, 345, visible=False, z=3),
            sprite("faucet", pic("faucet"), 360, 470, z=4),
            sprite("washitem1", pic("taphandle"), *TAP_AT, z=5),
            sprite("washitem0", pic("sponge"), *SPONGE_AT, z=6)]
    tl = Timeline()
    s, e = tl.anim("plateCome", 0, 25)
    tl.keys("plate", "position", [(s, PLATE_OUT_L), (e, PLATE_IN)], "backOut")
    tl.keys("plate", "rotation", [(s, -120), (e, 0)], "sineOut")
    s, e = tl.anim("dishitemAni0", 26, 65)
    wiggle(tl, "washitem0", s, e, 12)
    s, e = tl.anim("dishitemEmpty0", 66, 74)
    lift(tl, "washitem0", s, e)
    s, e = tl.anim("dishitemAni1", 75, 114)
    pulse(tl, "washitem1", s, e, 1.2)
    s, e = tl.anim("dishitemEmpty1", 115, 125)
    tl.keys("washitem1", "rotation", [(s, 0), (e, -70)], "backOut")
    tl.keys("washitem1", "scale", [(s, [1, 1]), (e, [1, 1])])
    s, e = tl.anim("NulWorking", 126, 141)
    tl.key("water", "visible", s, True)
    tl.keys("water", "scale", [(s, [1, 1]), (s + 8, [0.8, 1.02]), (e, [1, 1])], "sineInOut")
    s, e = tl.anim("NulEmpty", 142, 152)
    tl.key("water", "visible", s, False)
    tl.keys("washitem1", "rotation", [(s, -70), (e, 0)], "backOut")
    s, e = tl.anim("RemovePlate", 153, 178)
    tl.keys("plate", "position", [(s, PLATE_IN), (e, PLATE_OUT_R)], "backIn")
    tl.keys("plate", "rotation", [(s, 0), (e, 120)], "sineIn")
    return scene(panel_root(kids), tl)


# --- breakfast panels (below the screen until the root brings them up) ----------------------------------

PANEL_REST, PANEL_IN = [480, -380], [480, 320]
PAN_AT, EGG_ITEMS_AT = (473, 215), [(690, 330), (690, 140), (300, 123)]  # oil, egg, stove knob
CUP_AT, TEA_ITEMS_AT = (430, 175), [(660, 330), (660, 140)]  # teapot, sugar
TOASTER_AT, TOASTER_ITEMS_AT = (440, 200), [(670, 350), (670, 185), (600, 235)]  # two slices, lever
FOOD_AT = [(300, 170), (425, 175), (545, 165), (660, 178)]  # egg, toast, tea, milk


def egg_panel():
    """Oil into the pan, an egg cracked into it, then the stove lit: flames, a growing white, steam."""
    kids = [sprite("worktop", pic("worktop"), 480, 240), sprite("hob", pic("hob"), 430, 190)]
    kids += [sprite(f"flame{i}", pic("flame"), x, 172, scale=0) for i, x in enumerate([380, 430, 480])]
    kids += [sprite("pan", pic("pan"), *PAN_AT, z=1),
             sprite("oilpool", pic("oilpool"), 430, 218, opacity=0, z=2),
             sprite("eggwhite", pic("eggwhite"), 430, 222, scale=0, z=2),
             sprite("yolk", pic("yolk"), 432, 228, scale=0, z=2),
             sprite("oilstream", pic("oilstream"), 468, 300, visible=False, z=2),
             sprite("shellL", pic("shellL"), 425, 305, visible=False, z=4),
             sprite("shellR", pic("shellR"), 455, 305, visible=False, z=4),
             sprite("steam0", pic("steam"), 400, 290, opacity=0, z=4),
             sprite("steam1", pic("steam"), 460, 290, opacity=0, z=4),
             sprite("eggitem0", pic("oil"), *EGG_ITEMS_AT[0], z=3),
             sprite("eggitem1", pic("egg"), *EGG_ITEMS_AT[1], z=3),
             sprite("eggitem2", pic("knob"), *EGG_ITEMS_AT[2], z=3)]
    tl = Timeline()
    s, e = tl.anim("eggitemAni0", 0, 39)
    wiggle(tl, "eggitem0", s, e)
    s, e = tl.anim("eggEmpty0", 40, 48)
    lift(tl, "eggitem0", s, e)
    s, e = tl.anim("EggDrop0", 49, 169)
    tl.keys("eggitem0", "position", [(s, [540, 350]), (e - 10, [540, 350]), (e, [700, 360])], "sineInOut")
    tl.keys("eggitem0", "rotation", [(s, 0), (s + 15, -115), (e - 30, -115), (e - 15, 0)], "sineInOut")
    tl.keys("eggitem0", "scale", [(s, [1, 1]), (e, [1, 1])])
    tl.key("oilstream", "visible", s + 15, True)
    tl.key("oilstream", "visible", e - 30, False)
    tl.keys("oilpool", "opacity", [(s + 15, 0), (e - 30, 255)])
    s, e = tl.anim("eggitemAni1", 170, 209)
    wiggle(tl, "eggitem1", s, e)
    s, e = tl.anim("eggEmpty1", 210, 218)
    lift(tl, "eggitem1", s, e)
    s, e = tl.anim("EggDrop1", 219, 279)
    tl.keys("eggitem1", "position", [(s, [440, 320]), (s + 10, [440, 300])], "quadIn")
    tl.keys("eggitem1", "rotation", [(s, 0), (s + 4, 12), (s + 8, -12), (s + 10, 0)])
    tl.key("eggitem1", "visible", s + 11, False)
    for path, x0, x1 in (("shellL", 425, 360), ("shellR", 455, 520)):
        tl.key(path, "visible", s + 11, True)
        tl.keys(path, "position", [(s + 11, [x0, 305]), (s + 30, [x1, 340])], "sineOut")
        tl.keys(path, "opacity", [(s + 11, 255), (s + 24, 255), (s + 40, 0)])
    tl.keys("eggwhite", "scale", [(s + 12, [0, 0]), (s + 30, [1, 1])], "backOut")
    tl.keys("yolk", "scale", [(s + 16, [0, 0]), (s + 32, [1, 1])], "backOut")
    s, e = tl.anim("eggitemAni2", 280, 319)
    pulse(tl, "eggitem2", s, e, 1.2)
    s, e = tl.anim("EggDrop2", 320, 440)
    tl.keys("eggitem2", "rotation", [(s, 0), (s + 6, 75), (e - 6, 75), (e, 0)], "sineOut")
    tl.keys("eggitem2", "scale", [(s, [1, 1]), (e, [1, 1])])
    for i in range(3):
        keys = [(s + 6, [0, 0]), (s + 14, [1, 1])]
        for k in range(s + 20 + 2 * i, e - 16, 8):
            keys += [(k, [1.0, 1.25]), (k + 4, [1.1, 0.95])]
        keys += [(e - 8, [1, 1]), (e, [0, 0])]
        tl.keys(f"flame{i}", "scale", keys, "sineInOut")
    tl.keys("eggwhite", "scale", [(s + 20, [1, 1]), (e - 20, [1.15, 1.12])], "sineOut")
    tl.keys("eggwhite", "color", [(s + 20, [255, 255, 255]), (e - 20, [255, 244, 214])])
    for i in range(2):
        for k in range(s + 30 + 20 * i, e - 20, 40):
            tl.keys(f"steam{i}", "opacity", [(k, 0), (k + 10, 230), (k + 30, 0)])
            tl.keys(f"steam{i}", "position", [(k, [400 + 60 * i, 270]), (k + 30, [410 + 60 * i, 340])], "sineOut")
    return scene(panel_root(kids), tl)


def tea_panel():
    """Tea poured from the pot into the cup, then two sugar cubes dropped in."""
    kids = [sprite("worktop", pic("worktop"), 480, 240),
            sprite("cupBack", pic("cup"), *CUP_AT, scale=1.2, z=1),
            sprite("teasurface", pic("teasurface"), 418, 236, scale=1.2, opacity=0, z=2),
            sprite("teastream", pic("teastream"), 474, 288, visible=False, z=2),
            sprite("cube0", pic("sugarcube"), 420, 330, visible=False, z=2),
            sprite("cube1", pic("sugarcube"), 440, 330, visible=False, z=2),
            sprite("steam0", pic("steam"), 400, 280, opacity=0, z=2),
            sprite("steam1", pic("steam"), 450, 280, opacity=0, z=2),
            sprite("teaitem0", pic("teapot"), *TEA_ITEMS_AT[0], scale=0.85, z=3),
            sprite("teaitem1", pic("sugarbowl"), *TEA_ITEMS_AT[1], z=3)]
    tl = Timeline()
    s, e = tl.anim("teaitemAni0", 0, 39)
    wiggle(tl, "teaitem0", s, e, 8, 0.85)
    s, e = tl.anim("teaitemEmpty0", 40, 48)
    lift(tl, "teaitem0", s, e, 0.85)
    s, e = tl.anim("MilkDrop", 49, 199)
    tl.keys("teaitem0", "position", [(s, [545, 355]), (e - 12, [545, 355]), (e, [690, 360])], "sineInOut")
    tl.keys("teaitem0", "scale", [(s, [-0.85, 0.85]), (e - 12, [-0.85, 0.85]), (e, [0.85, 0.85])])
    tl.keys("teaitem0", "rotation", [(s, 0), (s + 15, -40), (e - 30, -40), (e - 15, 0)], "sineInOut")
    tl.key("teastream", "visible", s + 15, True)
    tl.key("teastream", "visible", e - 30, False)
    tl.keys("teasurface", "opacity", [(s + 15, 0), (e - 30, 255)])
    s, e = tl.anim("teaitemAni1", 200, 239)
    wiggle(tl, "teaitem1", s, e)
    s, e = tl.anim("SuagrDropinTea", 240, 420)
    tl.keys("teaitem1", "rotation", [(s, 0), (s + 10, -20), (s + 100, -20), (s + 110, 0)], "sineInOut")
    tl.keys("teaitem1", "scale", [(s, [1, 1]), (e, [1, 1])])
    for i, land in enumerate((s + 30, s + 90)):
        tl.key(f"cube{i}", "visible", land - 14, True)
        tl.keys(f"cube{i}", "position", [(land - 14, [560 - 20 * i, 250]), (land - 8, [430 + 10 * i, 340]),
                                         (land, [428 + 10 * i, 236])], "quadIn")
        tl.key(f"cube{i}", "visible", land + 1, False)
    tl.keys("teasurface", "scale", [(s + 30, [1.2, 1.2]), (s + 34, [1.3, 1.1]), (s + 40, [1.2, 1.2]),
                                    (s + 90, [1.2, 1.2]), (s + 94, [1.3, 1.1]), (s + 100, [1.2, 1.2])])
    for i in range(2):
        for k in range(s + 110 + 15 * i, e - 10, 30):
            tl.keys(f"steam{i}", "opacity", [(k, 0), (k + 8, 230), (k + 25, 0)])
            tl.keys(f"steam{i}", "position", [(k, [400 + 50 * i, 270]), (k + 25, [408 + 50 * i, 350])], "sineOut")
    return scene(panel_root(kids), tl)


SLOT_X = [392, 488]


def toaster_panel():
    """Two slices into the toaster, the lever pressed: it glows and hums, and out pop two toasts."""
    kids = [sprite("worktop", pic("worktop"), 480, 240),
            sprite("tosterback", pic("toasterback"), *TOASTER_AT, z=1),
            sprite("tosteritem0", pic("bread"), *TOASTER_ITEMS_AT[0], z=2),
            sprite("tosteritem1", pic("bread"), *TOASTER_ITEMS_AT[1], z=2),
            sprite("tosterfront", pic("toasterfront"), 440, 160, z=3),
            sprite("tosteritem2", pic("lever"), *TOASTER_ITEMS_AT[2], z=4)]
    tl = Timeline()
    f = 0
    for i in range(2):
        s, e = tl.anim(f"tosterAni{i}", f, f + 39)
        wiggle(tl, f"tosteritem{i}", s, e)
        s, e = tl.anim(f"tosterEmpty{i}", f + 40, f + 48)
        lift(tl, f"tosteritem{i}", s, e)
        s, e = tl.anim(f"TosterDrop{i}", f + 49, f + 69)
        tl.keys(f"tosteritem{i}", "position", [(s, [SLOT_X[i], 340]), (s + 14, [SLOT_X[i], 240])], "quadIn")
        tl.keys(f"tosteritem{i}", "scale", [(s, [0.9, 0.9]), (e, [0.9, 0.9])])
        tl.keys(f"tosteritem{i}", "rotation", [(s, 0), (e, 0)])
        f += 70
    s, e = tl.anim("tosterAni2", f, f + 39)
    pulse(tl, "tosteritem2", s, e, 1.25)
    s, e = tl.anim("tosterRun", f + 40, f + 190)
    pop = e - 15
    tl.keys("tosteritem2", "position", [(s, [600, 235]), (s + 6, [600, 175]), (pop, [600, 175]), (pop + 5, [600, 235])])
    tl.keys("tosteritem2", "scale", [(s, [1, 1]), (e, [1, 1])])
    for i, x in enumerate(SLOT_X):
        tl.keys(f"tosteritem{i}", "position", [(s, [x, 240]), (s + 6, [x, 212]), (pop, [x, 212]),
                                               (pop + 6, [x, 320]), (e, [x, 296])], "sineOut")
        tl.key(f"tosteritem{i}", "picture", s, pic("bread"))
        tl.key(f"tosteritem{i}", "picture", pop, pic("toast"))
    glow = [(s, [255, 255, 255])]
    for k in range(s + 10, pop - 10, 20):
        glow += [(k, [255, 200, 150]), (k + 10, [255, 225, 190])]
    glow += [(pop, [255, 255, 255])]
    tl.keys("tosterfront", "color", glow, "sineInOut")
    shake = [(s, 0)]
    for k in range(s + 10, pop - 4, 6):
        shake += [(k, 1.5), (k + 3, -1.5)]
    shake += [(pop, 0)]
    tl.keys("tosterfront", "rotation", shake)
    return scene(panel_root(kids), tl)


def eating_panel():
    """Breakfast on the table; each item goes to the child whose ring glows and is eaten or drunk."""
    items = [pic("eggplate"), pic("toastplate"), pic("teacup"), pic("milk")]
    kids = [sprite("table", pic("table"), 480, 75)]
    for i in range(4):
        j = 1 if i % 2 == 0 else 0
        kids.append(sprite(f"eatingdumm{i}", pic("ring"), *MOUTH_AT[j], opacity=0, z=1))
    kids += [sprite(f"item{i}", items[i], *FOOD_AT[i], z=2) for i in range(4)]
    tl = Timeline()
    f = 0
    for i in range(4):
        j = 1 if i % 2 == 0 else 0
        mx, my = MOUTH_AT[j]
        toward = 1 if j == 0 else -1  # the item rests beside the mouth, on the table's side
        s, e = tl.anim(f"EatingAni{i}", f, f + 39)
        wiggle(tl, f"item{i}", s, e)
        tl.keys(f"eatingdumm{i}", "opacity", [(s, 60), (s + 20, 230), (e, 60)], "sineInOut")
        tl.keys(f"eatingdumm{i}", "scale", [(s, [1, 1]), (s + 20, [1.1, 1.1]), (e, [1, 1])], "sineInOut")
        s, e = tl.anim(f"EatingEmpty{i}", f + 40, f + 59)
        tl.keys(f"item{i}", "scale", [(s, [1.1, 1.1]), (s + 10, [1.2, 1.2]), (e, [1.1, 1.1])], "sineInOut")
        tl.key(f"item{i}", "rotation", s, 0)
        tl.keys(f"eatingdumm{i}", "opacity", [(s, 230), (e, 230)])
        tl.keys(f"eatingdumm{i}", "scale", [(s, [1.1, 1.1]), (s + 10, [1.2, 1.2]), (e, [1.1, 1.1])], "sineInOut")
        s, e = tl.anim(f"EatingDrop{i}", f + 60, f + 125)
        if i < 2:  # a bite: the food by the mouth
            tl.keys(f"item{i}", "position", [(s, [mx + 40 * toward, my - 20]), (s + 8, [mx + 30 * toward, my - 10])])
        else:  # a sip: the cup or glass below the mouth and tipped, its rim at the corner of the lips
            tl.keys(f"item{i}", "position", [(s, [mx + 60 * toward, my - 60]), (s + 8, [mx + 48 * toward, my - 48])])
        tl.keys(f"eatingdumm{i}", "opacity", [(s, 230), (s + 10, 0)])
        tl.keys(f"eatingdumm{i}", "scale", [(s, [1.1, 1.1]), (s + 10, [1.1, 1.1])])
        if i < 2:  # bites
            tl.keys(f"item{i}", "scale", [(s, [1, 1]), (s + 20, [1, 1]), (s + 22, [0.75, 0.75]), (s + 38, [0.75, 0.75]),
                                          (s + 40, [0.45, 0.45]), (s + 56, [0.45, 0.45]), (e, [0, 0])])
            tl.keys(f"item{i}", "rotation", [(s, 0), (e, 0)])
        else:  # sips
            tl.keys(f"item{i}", "rotation", [(s, 0), (s + 12, -35 * toward), (e - 10, -35 * toward), (e, 0)])
            tl.keys(f"item{i}", "scale", [(s, [1, 1]), (s + 8, [0.85, 0.85]), (e - 10, [0.85, 0.85]), (e, [0, 0])])
        f += 126
    return scene(panel_root(kids), tl)


# Kitchen backdrop ("CleaningBackBg.csb"): clouds pass the window and steam rises from the pot
# ("BackAni").
def kitchen_backdrop():
    window_y = 460
    kids = [sprite("sky", SKY, 480, 320), sprite("sun", SUN, 540, 505, scale=0.55),
            sprite("cloud0", CLOUD, 300, window_y + 30, scale=0.5),
            sprite("cloud1", CLOUD, 520, window_y - 40, scale=0.4),
            sprite("room", "activities/kitchen/room.png", 480, 320)]
    for i in range(3):
        kids.append(sprite(f"steam{i}", CLOUD, 524 + 6 * (i - 1), 352, scale=0.12, opacity=0))
    tl = Timeline()
    s, e = tl.anim("BackAni", 0, 239)
    tl.keys("cloud0", "position", [(s, [300, window_y + 30]), (e, [660, window_y + 30])])
    tl.keys("cloud1", "position", [(s, [520, window_y - 40]), (s + 120, [660, window_y - 40])])
    tl.key("cloud1", "position", s + 121, [300, window_y - 40])
    tl.key("cloud1", "position", e, [520, window_y - 40])
    for i in range(3):
        x = 524 + 6 * (i - 1)
        for a in range(s + 26 * i, e - 50 + 1, 80):
            tl.keys(f"steam{i}", "position", [(a, [x, 352]), (a + 50, [x + (8 if i % 2 else -8), 420])], "sineOut")
            tl.keys(f"steam{i}", "opacity", [(a, 0), (a + 10, 200), (a + 50, 0)])
            tl.keys(f"steam{i}", "scale", [(a, [0.12, 0.12]), (a + 50, [0.3, 0.3])])
    return scene(screen_root(kids), tl)


# --- the main file ("Cleaning.csb") and its root timeline -------------------------------------------------

TASK_X = [330, 450, 570, 690]
TASK_Y = 582


def kitchen_main():
    kids = [embed("BackBg", "CleaningBackBg.csb", 480, 320, (960, 640)),
            sprite("cabnetdust", pic("cabinetdust"), 715, 495, z=1),
            embed("BinBg", "cleaningBinBg.csb", 480, 320, (960, 640), z=2)]
    kids += [embed(f"Ch{j}", f"cleaningCh{j}.csb", x, y, (200, 350), anchor=[0.5, 0], scale=CHILD_SCALE, z=3)
             for j, (x, y) in enumerate(CHILD_AT)]
    for name, file in (("EggMakingBg", "CleaningEggMaking.csb"), ("TeaMakingBg", "CleaningTeaMaking.csb"),
                       ("TosterBg", "CleaningTosterMaking.csb"), ("EatingBg", "CleaningEating.csb")):
        kids.append(embed(name, file, *PANEL_REST, (960, 640), z=4))
    kids += [sprite(f"btn{i}", pic(f"task{i}"), x, TASK_Y, z=6) for i, x in enumerate(TASK_X)]
    kids += [embed("cabinBg", "Cleaningcabin.csb", 480, 320, (960, 640), opacity=0, z=8),
             embed("dishwashBg", "Cleaningdishes.csb", 480, 320, (960, 640), opacity=0, z=8),
             sprite("apppromotionbtn", PROMO, 900, 580, z=9)]
    tl = Timeline()
    for i in range(4):
        s, e = tl.anim(f"btnAni{i}", 60 * i, 60 * i + 39)
        tl.keys(f"btn{i}", "scale", [(s, [1, 1]), (s + 20, [1.18, 1.18]), (e, [1, 1])], "sineInOut")
        tl.keys(f"btn{i}", "rotation", [(s, 0), (s + 10, 8), (s + 30, -8), (e, 0)], "sineInOut")
        s, e = tl.anim(f"btnEmpty{i}", 60 * i + 40, 60 * i + 55)
        tl.keys(f"btn{i}", "scale", [(s, [1, 1]), (s + 5, [0.8, 0.8]), (e, [0.9, 0.9])], "backOut")
        tl.keys(f"btn{i}", "rotation", [(s, 0), (e, 0)])
        tl.keys(f"btn{i}", "opacity", [(s, 255), (e, 150)])
    s, e = tl.anim("RemoveButton", 240, 300)
    for i, x in enumerate(TASK_X):
        tl.keys(f"btn{i}", "position", [(s + 4 * i, [x, TASK_Y]), (s + 4 * i + 14, [x, 760])], "backIn")
    tl.keys("EggMakingBg", "position", [(s + 20, PANEL_REST), (e, PANEL_IN)], "backOut")
    order = ["EggMakingBg", "TeaMakingBg", "TosterBg", "EatingBg"]
    for k, name in enumerate(("TeaBgCome", "TosterBgCome", "EatingBgCome")):
        s, e = tl.anim(name, 301 + 40 * k, 340 + 40 * k)
        tl.keys(order[k], "position", [(s, PANEL_IN), (s + 14, PANEL_REST)], "backIn")
        tl.keys(order[k + 1], "position", [(s + 12, PANEL_REST), (e, PANEL_IN)], "backOut")
    return scene(screen_root(kids), tl)


def generate():
    files = {
        "scenes/Cleaning.csb": kitchen_main(),
        "scenes/CleaningBackBg.csb": kitchen_backdrop(),
        "scenes/cleaningBinBg.csb": bin_panel(),
        "scenes/cleaningDustBin.csb": dustbin_file(),
        "scenes/Cleaningcabin.csb": cabinet_panel(),
        "scenes/Cleaningdishes.csb": dish_panel(),
        "scenes/CleaningEggMaking.csb": egg_panel(),
        "scenes/CleaningTeaMaking.csb": tea_panel(),
        "scenes/CleaningTosterMaking.csb": toaster_panel(),
        "scenes/CleaningEating.csb": eating_panel(),
    }
    for j in range(2):
        files[f"scenes/cleaningCh{j}.csb"] = child_file(j)
    return files
