"""Pieces the activity scene generators share (assets/generators/room.py, kitchen.py, washing.py,
garden.py): the main scene file of kitchen, washing and garden, and an outdoor backdrop with sky,
drifting clouds, birds and butterflies.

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


def main_file(backdrop_child, backdrop_file, extra=(), backdrop_extra=(), timeline=None):
    """A main scene file of kitchen, washing or garden: the embedded backdrop and the promotion button,
    then `extra` children; `backdrop_extra` are added to the backdrop node after its file's own children,
    and `timeline` (a Timeline run on the root) animates the file."""
    backdrop = embed(backdrop_child, backdrop_file, 480, 320, (960, 640))
    if backdrop_extra:
        backdrop["children"] = list(backdrop_extra)
    kids = [backdrop, sprite("apppromotionbtn", PROMO, 900, 580, z=2)]
    kids += list(extra)
    return scene(screen_root(kids), timeline)
