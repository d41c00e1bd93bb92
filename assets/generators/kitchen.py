"""Scene files of the kitchen ("Cleaning.csb", its backdrop and its panels)."""

from activity_scenes import CLOUD, SKY, SUN, main_file
from scenes import Timeline, scene, screen_root, sprite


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


def generate():
    return {
        "scenes/Cleaning.csb": main_file("BackBg", "CleaningBackBg.csb"),
        "scenes/CleaningBackBg.csb": kitchen_backdrop(),
    }
