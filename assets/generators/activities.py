"""Scene files (".csb", docs/scene-format.md) of the four activity scenes and their backdrops.

Sections: shared pieces (sky, drifting clouds, birds, butterflies), the bedroom, the kitchen, the
laundry yard, the garden, and `generate()` which lists every file.

Layout rules the activity frame relies on:
- Every main scene file has a 960 x 640 root. The room's stays at the origin; the other three are placed
  at (480, 320) with anchor (0.5, 0.5). Either way the root's space is the design space, so the
  bounding boxes of its children are in screen coordinates.
- The backdrop ("BackBg", "backBg") is an embedded file of the same size at the root's centre; its own
  timeline runs on it and loops one animation ("BackAni" or "BirdAni") for the whole visit.
- Sky and clouds sit behind a picture of the place whose windows and sky are transparent, so clouds
  drift past only where the sky shows.
- The promotion button ("moreGames", "apppromotionbtn") is a plain sprite no track moves, clear of the
  home, sound and next buttons the code adds.
"""

from scenes import Timeline, embed, fly, scene, screen_root, sprite

SKY = "activities/common/sky.png"
SUN = "activities/common/sun.png"
CLOUD = "activities/common/cloud.png"
PROMO = "scenes/common/promo.png"
BUTTERFLY = "butterfly1/1.png"


def bob(tl, path, start, end, x, y, dx, dy):
    """A butterfly fluttering round a small loop about (x, y)."""
    quarter = (end - start) // 4
    tl.keys(path, "position", [(start, [x, y]), (start + quarter, [x + dx, y + dy]),
                               (start + 2 * quarter, [x + 2 * dx, y]), (start + 3 * quarter, [x + dx, y - dy]),
                               (end, [x, y])], "sineInOut")


def outdoor_backdrop(place_picture, sun_at, clouds, birds, butterflies):
    """Sky, sun, drifting clouds, the place, flying birds and two butterflies; "BirdAni" moves them."""
    kids = [sprite("sky", SKY, 480, 320), sprite("sun", SUN, *sun_at)]
    for i, (y, x0, scale) in enumerate(clouds):
        kids.append(sprite(f"cloud{i}", CLOUD, x0, y, scale=scale))
    kids.append(sprite("place", place_picture, 480, 320))
    for i, (y, scale) in enumerate(birds):
        kids.append(sprite(f"bird{i}", "scenes/birds/bird_up.png", -120, y, scale=scale))
    for i, (x, y, scale) in enumerate(butterflies):
        kids.append(sprite(f"Butterfly{i}", BUTTERFLY, x, y, scale=scale))

    tl = Timeline()
    s, e = tl.anim("BirdAni", 0, 299)
    for i, (y, x0, _) in enumerate(clouds):
        # Each cloud wraps round the screen once per loop, starting where the file places it.
        tl.keys(f"cloud{i}", "position", [(s, [x0, y]), (s + (1080 - x0) * (e - s) // 1200, [1080, y])])
        tl.key(f"cloud{i}", "position", s + (1080 - x0) * (e - s) // 1200 + 1, [-120, y], "linear")
        tl.key(f"cloud{i}", "position", e, [x0, y])
    (y0, _), (y1, _) = birds
    fly(tl, "bird0", s, s + 200, y0, 18)
    tl.key("bird0", "position", e, [-120, y0])
    tl.key("bird1", "position", s, [-120, y1])
    fly(tl, "bird1", s + 80, e, y1, -14)
    for i, (x, y, _) in enumerate(butterflies):
        bob(tl, f"Butterfly{i}", s, e, x, y, 40 if i == 0 else -40, 24)
    return scene(screen_root(kids), tl)


def main_file(backdrop_child, backdrop_file, extra=()):
    """A main scene file of kitchen, washing or garden: the embedded backdrop and the promotion button."""
    kids = [embed(backdrop_child, backdrop_file, 480, 320, (960, 640)),
            sprite("apppromotionbtn", PROMO, 900, 580, z=2)]
    kids += list(extra)
    return scene(screen_root(kids))


# Bedroom ("tovelLevel1.csb"): the room's picture and its promotion button, top left.
def room():
    kids = [sprite("bg", "activities/room/bg.png", 480, 320),
            sprite("moreGames", PROMO, 60, 580)]
    return scene(screen_root(kids))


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


def washing_backdrop():
    return outdoor_backdrop("activities/washing/yard.png", (690, 565),
                            clouds=[(560, 140, 0.8), (500, 640, 0.6)],
                            birds=[(585, 0.7), (535, 0.55)],
                            butterflies=[(470, 110, 0.5), (760, 150, 0.45)])


def garden_backdrop():
    return outdoor_backdrop("activities/garden/garden.png", (500, 570),
                            clouds=[(560, 300, 0.8), (520, 760, 0.6)],
                            birds=[(590, 0.7), (540, 0.55)],
                            butterflies=[(330, 160, 0.5), (560, 120, 0.45)])


def generate():
    return {
        "scenes/tovelLevel1.csb": room(),
        "scenes/Cleaning.csb": main_file("BackBg", "CleaningBackBg.csb"),
        "scenes/CleaningBackBg.csb": kitchen_backdrop(),
        "scenes/Washingcloth.csb": main_file("backBg", "washingclothbbackBg.csb"),
        "scenes/washingclothbbackBg.csb": washing_backdrop(),
        "scenes/GardenCleaning.csb": main_file("BackBg", "GardenCleaningBackBg.csb"),
        "scenes/GardenCleaningBackBg.csb": garden_backdrop(),
    }
