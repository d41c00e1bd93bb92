"""Scene files of the bedroom ("tovelLevel1.csb" and the files it embeds)."""

from activity_scenes import PROMO
from scenes import scene, screen_root, sprite


# Bedroom ("tovelLevel1.csb"): the room's picture and its promotion button, top left.
def room():
    kids = [sprite("bg", "activities/room/bg.png", 480, 320),
            sprite("moreGames", PROMO, 60, 580)]
    return scene(screen_root(kids))


def generate():
    return {"scenes/tovelLevel1.csb": room()}
