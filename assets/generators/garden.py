"""Scene files and pictures of the garden ("GardenCleaning.csb", its backdrop, characters and panels).

Sections: layout, pictures (tools, litter, patches and hole, flower items and flowers, decoration
pictures, decoration buttons), scene files by stage (main file and tool bar, characters, bin panel and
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

import math

from activity_scenes import outdoor_backdrop, main_file
from art import BLUE, CORAL, CREAM, GRASS, GRASS_DARK, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, SUN, TEAL, \
    WHITE, WOOD, round_button, shade, star_points, heart_path, svg
from scenes import Timeline, character_file, embed, node, scene, screen_root, sprite

PIC = "activities/garden/"
HAND = "misc/hand-XS.png"
SOIL, SOIL_DARK = "#b97b45", "#7a4a26"

# --- layout (design space, y up) ---

TOOL_Y = 572
TOOL_X = (440, 540, 640, 740)
TOOL_AWAY_Y = 760                 # where "RemoveButton" takes the tool bar
CUTTER_SCALE, BRUSH_SCALE = 0.26, 0.25
GRASS_AT, DIRT_AT, HOLE_AT = (240, 108), (660, 112), (470, 60)
BOY_AT, GIRL_AT = (95, 14), (835, 226)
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


# --- pictures: tools ---

def bin_body(x, y, w, h, color=GREEN):
    """A wheelie bin: body, lid, wheel and a recycling arrow, its top left at (x, y)."""
    return (f'<path d="M{x + 6} {y + 18} H{x + w - 6} L{x + w - 14} {y + h - 10} H{x + 14} Z" fill="{color}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="{x}" y="{y + 6}" width="{w}" height="16" rx="6" fill="{shade(color, 0.8)}" stroke="{INK}" '
            f'stroke-width="4"/>'
            f'<path d="M{x + w * 0.3} {y + 34} V{y + h - 22} M{x + w * 0.5} {y + 34} V{y + h - 22} '
            f'M{x + w * 0.7} {y + 34} V{y + h - 22}" stroke="{shade(color, 0.75)}" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<circle cx="{x + w - 14}" cy="{y + h - 8}" r="8" fill="#555" stroke="{INK}" stroke-width="3"/>')


def bin_tool():
    return svg(90, 100, bin_body(8, 4, 74, 92))


def mower():
    """A red push mower, drawn large (shown at a quarter of its size in the tool bar)."""
    body = (f'<path d="M250 150 L345 20" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M250 150 L345 20" stroke="#888" stroke-width="12" stroke-linecap="round"/>'
            f'<rect x="320" y="8" width="58" height="24" rx="12" fill="{INK}"/>'
            f'<path d="M40 250 Q40 150 150 140 H270 Q320 145 330 250 Z" fill="{RED}" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M70 200 Q90 160 150 158 H250" fill="none" stroke="#fff" stroke-width="10" '
            f'stroke-linecap="round" opacity="0.5"/>'
            f'<rect x="130" y="100" width="100" height="50" rx="14" fill="#666" stroke="{INK}" stroke-width="7"/>'
            f'<rect x="20" y="240" width="330" height="22" rx="10" fill="{shade(RED, 0.7)}" stroke="{INK}" '
            f'stroke-width="7"/>')
    for cx in (80, 290):
        body += (f'<circle cx="{cx}" cy="270" r="42" fill="#444" stroke="{INK}" stroke-width="7"/>'
                 f'<circle cx="{cx}" cy="270" r="16" fill="#ccc"/>')
    return svg(380, 320, body)


def mower_clippings():
    bits = ""
    for i in range(26):
        x = 20 + (i * 53) % 260
        y = 20 + (i * 37) % 80
        a = (i * 47) % 180 - 90
        bits += (f'<rect x="{x}" y="{y}" width="9" height="30" rx="4" fill="{GRASS_DARK if i % 2 else GRASS}" '
                 f'stroke="{INK}" stroke-width="2" transform="rotate({a} {x + 4} {y + 15})"/>')
    return svg(300, 120, bits)


def brush():
    """A yard brush: a long handle and a wide head of bristles, drawn large."""
    body = (f'<path d="M190 190 L330 20" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
            f'<path d="M190 190 L330 20" stroke="{WOOD}" stroke-width="16" stroke-linecap="round"/>'
            f'<rect x="40" y="170" width="300" height="56" rx="20" fill="{BLUE}" stroke="{INK}" stroke-width="8"/>'
            f'<rect x="60" y="182" width="260" height="14" rx="7" fill="#fff" opacity="0.4"/>')
    for i in range(16):
        x = 58 + i * 17.5
        body += f'<path d="M{x} 226 L{x - 4} 290" stroke="{SUN}" stroke-width="12" stroke-linecap="round"/>'
        body += f'<path d="M{x} 226 L{x - 4} 290" stroke="{shade(SUN, 0.75)}" stroke-width="3"/>'
    return svg(380, 300, body)


def brush_dust():
    puffs = ""
    for i, (x, y, r) in enumerate([(50, 70, 30), (105, 55, 38), (165, 72, 32), (225, 58, 36), (270, 78, 24),
                                   (140, 95, 22)]):
        puffs += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c9a27a" opacity="0.85" stroke="#9c7651" stroke-width="3"/>'
    return svg(300, 120, puffs)


def shovel(w=70, h=120):
    body = (f'<rect x="29" y="4" width="12" height="62" rx="5" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="18" y="2" width="34" height="12" rx="6" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M14 64 H56 V92 Q56 112 35 118 Q14 112 14 92 Z" fill="#b8c4cc" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/><path d="M24 72 V96" stroke="#fff" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.6"/>')
    return svg(w, h, body)


def tool_bar():
    slots = "".join(f'<circle cx="{50 + 100 * i}" cy="52" r="44" fill="{CREAM}" stroke="{INK}" stroke-width="3" '
                    f'opacity="0.9"/>' for i in range(4))
    body = (f'<rect x="4" y="8" width="392" height="92" rx="40" fill="#000" opacity="0.15"/>'
            f'<rect x="2" y="2" width="396" height="96" rx="42" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
            + slots)
    return svg(400, 104, body)


# --- pictures: litter ---

def litter(kind):
    """One piece of litter, about 70 x 64, bold and easy to tell apart."""
    o = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    body = {
        "banana": f'<path d="M12 50 Q36 62 60 34 Q64 26 60 20 Q52 40 30 44 Q18 46 12 50 Z" fill="{SUN}" {o}/>'
                  f'<path d="M34 44 Q20 30 26 12 Q36 30 42 40 Z" fill="{shade(SUN, 0.9)}" {o}/>'
                  f'<path d="M46 40 Q60 48 66 60 Q50 56 42 44 Z" fill="{shade(SUN, 0.9)}" {o}/>'
                  f'<rect x="56" y="14" width="6" height="10" fill="{SOIL_DARK}"/>',
        "paper": f'<path d="M14 34 L22 14 L42 8 L60 18 L64 40 L50 58 L26 60 L10 48 Z" fill="#f4f4f0" {o}/>'
                 f'<path d="M22 14 L32 34 L60 18 M32 34 L26 60 M32 34 L64 40 M10 48 L32 34" fill="none" '
                 f'stroke="#aaa" stroke-width="2"/>',
        "can": f'<g transform="rotate(-70 36 34)"><rect x="18" y="8" width="36" height="54" rx="6" fill="{RED}" {o}/>'
               f'<rect x="18" y="8" width="36" height="9" rx="4" fill="#ccc" {o}/>'
               f'<path d="M24 28 Q36 40 48 28" stroke="#fff" stroke-width="5" fill="none"/></g>',
        "bottle": f'<g transform="rotate(-80 36 34)"><path d="M28 4 H44 V14 Q54 20 54 30 V60 Q54 64 50 64 H22 '
                  f'Q18 64 18 60 V30 Q18 20 28 14 Z" fill="#9fdcff" opacity="0.95" {o}/>'
                  f'<rect x="27" y="0" width="18" height="8" rx="2" fill="{BLUE}" {o}/>'
                  f'<rect x="18" y="34" width="36" height="12" fill="{TEAL}" {o}/></g>',
        "apple": f'<path d="M22 14 Q36 22 50 14 Q42 30 48 48 Q36 40 24 48 Q30 30 22 14 Z" fill="#fff4d6" {o}/>'
                 f'<path d="M20 8 Q36 18 52 8 Q50 2 36 4 Q22 2 20 8 Z" fill="{RED}" {o}/>'
                 f'<path d="M22 54 Q36 62 50 54 Q48 62 36 62 Q24 62 22 54 Z" fill="{RED}" {o}/>'
                 f'<ellipse cx="33" cy="30" rx="3" ry="5" fill="{SOIL_DARK}"/>'
                 f'<ellipse cx="40" cy="33" rx="3" ry="5" fill="{SOIL_DARK}"/>',
        "juice": f'<g transform="rotate(12 36 34)"><rect x="18" y="14" width="34" height="46" rx="3" '
                 f'fill="{ORANGE}" {o}/><path d="M18 14 L26 6 H58 L52 14 Z" fill="{shade(ORANGE, 0.8)}" {o}/>'
                 f'<circle cx="35" cy="38" r="9" fill="{SUN}" {o}/>'
                 f'<path d="M44 6 L50 -6 L60 -6" fill="none" stroke="{PINK}" stroke-width="4"/></g>',
        "crisps": f'<g transform="rotate(-20 36 34)"><path d="M16 10 L22 14 L28 10 L34 14 L40 10 L46 14 L52 10 '
                  f'V56 L46 60 L40 56 L34 60 L28 56 L22 60 L16 56 Z" fill="{PURPLE}" {o}/>'
                  f'<circle cx="34" cy="34" r="10" fill="{SUN}" {o}/></g>',
        "cup": f'<g transform="rotate(75 36 34)"><path d="M18 14 H54 L48 62 H24 Z" fill="#fff" {o}/>'
               f'<path d="M21 30 H51 L49 44 H23 Z" fill="{CORAL}"/>'
               f'<rect x="15" y="8" width="42" height="9" rx="3" fill="#eee" {o}/>'
               f'<path d="M40 8 L46 -8" stroke="{BLUE}" stroke-width="4"/></g>',
        "news": f'<path d="M6 20 L54 10 L66 44 L18 56 Z" fill="#e8e8e8" {o}/>'
                f'<path d="M14 26 L50 18 M16 34 L40 29 M19 42 L44 36 M46 30 L58 27 M48 38 L60 35" '
                f'stroke="#888" stroke-width="3" stroke-linecap="round"/>',
    }[kind]
    return svg(72, 66, body)


# --- pictures: the long grass, the dirt and the hole ---

def long_grass():
    """An overgrown patch: dark tall blades with a few weeds, opaque so the lawn shows only as it fades."""
    w, h = 380, 200
    body = f'<path d="M10 196 Q8 120 30 110 Q190 70 350 110 Q376 130 372 196 Z" fill="{GRASS_DARK}" ' \
           f'stroke="{INK}" stroke-width="3"/>'
    for i in range(48):
        x = 14 + i * 7.3
        top = 18 + ((i * 37) % 50)
        lean = ((i * 13) % 30) - 15
        col = shade(GRASS_DARK, 0.8) if i % 3 == 0 else (GRASS_DARK if i % 3 == 1 else "#4e9a3c")
        body += (f'<path d="M{x - 6:.1f} 190 Q{x + lean / 2:.1f} {top + 60} {x + lean:.1f} {top} '
                 f'Q{x + lean / 2 + 4:.1f} {top + 60} {x + 8:.1f} 190 Z" fill="{col}" stroke="{INK}" stroke-width="1.5"/>')
    for x, y in ((70, 70), (200, 52), (300, 84)):
        body += (f'<path d="M{x} {y + 8} V{y + 60}" stroke="#3f7d2e" stroke-width="4"/>'
                 f'<circle cx="{x}" cy="{y}" r="11" fill="{SUN}" stroke="{INK}" stroke-width="2"/>')
    return svg(w, h, body)


def dirt():
    """Mud splats, pebbles and old leaves over the path."""
    body = ""
    for x, y, rx, ry in ((60, 60, 50, 30), (140, 110, 52, 34), (80, 150, 44, 26), (150, 40, 30, 20)):
        body += f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#8a5a33" stroke="#5b3a29" stroke-width="3"/>'
        body += f'<ellipse cx="{x - rx / 3:.0f}" cy="{y - ry / 3:.0f}" rx="{rx / 3:.0f}" ry="{ry / 4:.0f}" ' \
                f'fill="#a6754a"/>'
    for x, y, a in ((40, 110, 30), (170, 160, -40), (110, 20, 70), (180, 90, 10)):
        body += (f'<path d="M{x} {y} q12 -14 24 0 q-12 14 -24 0 Z" fill="{ORANGE}" stroke="{INK}" stroke-width="2" '
                 f'transform="rotate({a} {x + 12} {y})"/>')
    for x, y in ((100, 80), (30, 170), (190, 130)):
        body += f'<circle cx="{x}" cy="{y}" r="6" fill="#6d4c33"/>'
    return svg(200, 190, body)


def hole(depth):
    """The planting spot: bare soil (0), a shallow hole (1), a deep hole (2)."""
    body = f'<ellipse cx="75" cy="36" rx="70" ry="30" fill="{SOIL}" stroke="{INK}" stroke-width="3"/>'
    if depth == 0:
        body += "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{SOIL_DARK}"/>' for x, y in ((40, 30), (70, 46),
                                                                                           (104, 28), (90, 40)))
    else:
        rx, ry = (34, 12) if depth == 1 else (52, 20)
        body += (f'<ellipse cx="75" cy="36" rx="{rx}" ry="{ry}" fill="{SOIL_DARK}" stroke="{INK}" stroke-width="3"/>'
                 f'<ellipse cx="75" cy="{36 + ry / 3:.0f}" rx="{rx * 0.7:.0f}" ry="{ry * 0.5:.0f}" fill="#4a2c16"/>')
    return svg(150, 72, body)


def soil_heap():
    return svg(90, 50, f'<path d="M4 48 Q20 6 46 4 Q70 6 86 48 Z" fill="{SOIL}" stroke="{INK}" stroke-width="3"/>'
                       f'<circle cx="34" cy="26" r="4" fill="{SOIL_DARK}"/><circle cx="56" cy="34" r="4" '
                       f'fill="{SOIL_DARK}"/>')


def clod():
    return svg(22, 18, f'<ellipse cx="11" cy="9" rx="9" ry="7" fill="{SOIL}" stroke="{INK}" stroke-width="2"/>')


# --- pictures: flower items and flowers ---

def seed_packet():
    body = (f'<rect x="6" y="6" width="58" height="80" rx="6" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M6 18 H64" stroke="{INK}" stroke-width="2" stroke-dasharray="4 3"/>'
            f'<circle cx="35" cy="50" r="17" fill="{SUN}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="35" cy="50" r="8" fill="{SOIL_DARK}"/>'
            + "".join(f'<ellipse cx="{x}" cy="78" rx="3" ry="2" fill="{SOIL_DARK}"/>' for x in (20, 30, 40, 50)))
    return svg(70, 92, body)


def bulb_sack():
    body = (f'<path d="M12 30 Q8 84 40 86 Q72 84 68 30 Z" fill="#d8b07a" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M14 30 Q40 18 66 30 Q40 40 14 30 Z" fill="#c49a62" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M24 22 Q40 2 56 22" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M40 74 V54" stroke="#3f7d2e" stroke-width="3"/>'
            f'<path d="M30 44 Q32 58 40 58 Q48 58 50 44 L45 50 L40 42 L35 50 Z" fill="{PINK}" stroke="{INK}" '
            f'stroke-width="2"/>')
    return svg(80, 90, body)


def watering_can():
    body = (f'<path d="M76 40 L104 16" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M76 40 L104 16" stroke="{BLUE}" stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="104" cy="14" rx="6" ry="9" fill="{BLUE}" stroke="{INK}" stroke-width="2" '
            f'transform="rotate(40 104 14)"/>'
            f'<path d="M16 28 H78 L74 76 H20 Z" fill="{BLUE}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M30 28 Q46 2 64 28" fill="none" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M30 28 Q46 2 64 28" fill="none" stroke="{shade(BLUE, 0.8)}" stroke-width="3"/>'
            f'<circle cx="47" cy="52" r="9" fill="{SUN}" stroke="{INK}" stroke-width="2"/>')
    return svg(114, 80, body)


def seeds():
    return svg(60, 20, "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="3" fill="{SOIL_DARK}" stroke="{INK}" '
                               f'stroke-width="1"/>' for x, y in ((8, 10), (20, 6), (30, 13), (42, 7), (52, 12))))


def bulbs():
    return svg(70, 30, "".join(f'<path d="M{x} 28 Q{x - 10} 20 {x} 6 Q{x + 10} 20 {x} 28 Z" fill="#e8c79a" '
                               f'stroke="{INK}" stroke-width="2"/>' for x in (14, 35, 56)))


def water_drop():
    return svg(16, 22, f'<path d="M8 1 Q15 12 14 15 A6 6 0 0 1 2 15 Q1 12 8 1 Z" fill="#6cc6ff" stroke="#2f7fbf" '
                       f'stroke-width="1.5"/>')


def flower(kind):
    """A grown flower, anchored at the bottom of its stem: a sunflower, a tulip, a daisy."""
    stem = (f'<path d="M35 148 Q30 110 35 60" fill="none" stroke="#3f7d2e" stroke-width="6"/>'
            f'<path d="M34 112 Q12 100 10 86 Q28 90 34 104 Z" fill="{GREEN}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M35 96 Q58 86 60 72 Q42 76 35 90 Z" fill="{GREEN}" stroke="{INK}" stroke-width="2"/>')
    if kind == 0:
        head = "".join(f'<ellipse cx="35" cy="22" rx="8" ry="16" fill="{SUN}" stroke="{INK}" stroke-width="2" '
                       f'transform="rotate({a} 35 38)"/>' for a in range(0, 360, 30))
        head += f'<circle cx="35" cy="38" r="13" fill="{SOIL_DARK}" stroke="{INK}" stroke-width="2"/>'
    elif kind == 1:
        head = (f'<path d="M17 30 Q18 64 35 64 Q52 64 53 30 L44 42 L35 24 L26 42 Z" fill="{RED}" stroke="{INK}" '
                f'stroke-width="2.5" stroke-linejoin="round"/>')
    else:
        head = "".join(f'<ellipse cx="35" cy="24" rx="7" ry="14" fill="#fff" stroke="{INK}" stroke-width="2" '
                       f'transform="rotate({a} 35 38)"/>' for a in range(0, 360, 40))
        head += f'<circle cx="35" cy="38" r="10" fill="{SUN}" stroke="{INK}" stroke-width="2"/>'
    return svg(70, 150, stem + head)


# --- pictures: decoration (three categories of six, a full picture and a thumbnail each) ---

def bird_house(v):
    roof, wall = [(RED, SUN), (BLUE, CREAM), (GREEN, PINK), (PURPLE, WOOD), (ORANGE, TEAL), (CORAL, "#fff")][v]
    o = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    body = f'<rect x="50" y="118" width="10" height="70" fill="{WOOD}" {o}/>'
    top = 56 if v != 5 else 30
    body += f'<rect x="18" y="{top}" width="74" height="{124 - top}" rx="4" fill="{wall}" {o}/>'
    if v == 4:
        body += f'<path d="M10 {top + 4} Q55 {top - 60} 100 {top + 4} Z" fill="{roof}" {o}/>'
    elif v == 3:
        body += f'<path d="M8 {top + 6} H102 L90 {top - 30} H20 Z" fill="{roof}" {o}/>'
    else:
        body += f'<path d="M6 {top + 8} L55 {top - 46} L104 {top + 8} Z" fill="{roof}" {o}/>'
    holes = [88] if v != 5 else [66, 104]
    for y in holes:
        if v == 1:
            body += f'<path d="{heart_path(55, y, 11)}" fill="{INK}"/>'
        elif v == 3:
            body += f'<polygon points="{star_points(55, y, 13, 6)}" fill="{INK}"/>'
        else:
            body += f'<circle cx="55" cy="{y}" r="11" fill="{INK}"/>'
        body += f'<rect x="47" y="{y + 14}" width="16" height="5" rx="2" fill="{WOOD}" {o}/>'
    if v == 2:
        body += f'<circle cx="32" cy="70" r="6" fill="#fff" {o}/><circle cx="78" cy="70" r="6" fill="#fff" {o}/>'
    if v == 3:  # a bird on the roof
        body += (f'<ellipse cx="76" cy="{top - 38}" rx="14" ry="10" fill="{BLUE}" {o}/>'
                 f'<circle cx="84" cy="{top - 46}" r="7" fill="{BLUE}" {o}/><path d="M90 {top - 46} l8 2 l-8 3 Z" '
                 f'fill="{ORANGE}"/>')
    if v == 0:
        body += f'<rect x="70" y="{top - 28}" width="10" height="20" fill="{WOOD}" {o}/>'
    return body


def swing(v):
    frame, seat = [(WOOD, RED), (GREEN, "#444"), (BLUE, SUN), (PURPLE, PINK), (PINK, TEAL), (ORANGE, CORAL)][v]
    o = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    body = ""
    for x0, x1 in ((22, 4), (22, 44), (208, 186), (208, 226)):
        body += f'<path d="M{x0} 18 L{x1} 196" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>' \
                f'<path d="M{x0} 18 L{x1} 196" stroke="{frame}" stroke-width="7" stroke-linecap="round"/>'
    body += f'<rect x="12" y="10" width="206" height="16" rx="7" fill="{frame}" {o}/>'
    if v == 1:  # tyre on one rope
        body += f'<path d="M115 26 V110" stroke="{INK}" stroke-width="4"/>' \
                f'<circle cx="115" cy="140" r="32" fill="none" stroke="{seat}" stroke-width="16"/>' \
                f'<circle cx="115" cy="140" r="40" fill="none" stroke="{INK}" stroke-width="2"/>' \
                f'<circle cx="115" cy="140" r="24" fill="none" stroke="{INK}" stroke-width="2"/>'
        return body
    ropes = (80, 150) if v != 2 else (50, 100, 130, 180)
    for x in ropes:
        body += f'<path d="M{x} 26 V148" stroke="{INK}" stroke-width="4"/>'
    if v == 2:  # two seats
        for x in (50, 130):
            body += f'<rect x="{x - 8}" y="144" width="66" height="14" rx="5" fill="{seat}" {o}/>'
    elif v == 3:  # a baby bucket seat
        body += f'<path d="M70 130 H160 L150 176 H80 Z" fill="{seat}" {o}/>' \
                f'<path d="M92 176 V150 M138 176 V150" stroke="{INK}" stroke-width="3"/>'
    elif v == 5:  # a heart seat
        body += f'<path d="{heart_path(115, 154, 26)}" fill="{seat}" {o}/>'
    else:
        body += f'<rect x="66" y="144" width="98" height="16" rx="6" fill="{seat}" {o}/>'
    if v == 4:  # flowers along the ropes
        for y in (50, 80, 110):
            for x in ropes:
                body += f'<circle cx="{x}" cy="{y}" r="7" fill="{SUN}" {o}/>'
    return body


def gnome(v):
    hat, shirt = [(RED, BLUE), (BLUE, RED), (GREEN, ORANGE), (PURPLE, SUN), (ORANGE, GREEN), (SUN, PURPLE)][v]
    o = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    body = (f'<ellipse cx="38" cy="134" rx="12" ry="6" fill="{SOIL_DARK}" {o}/>'
            f'<ellipse cx="62" cy="134" rx="12" ry="6" fill="{SOIL_DARK}" {o}/>'
            f'<path d="M24 128 L32 74 H68 L76 128 Z" fill="{shirt}" {o}/>'
            f'<rect x="26" y="104" width="48" height="8" fill="{INK}"/>'
            f'<circle cx="50" cy="62" r="17" fill="{SKIN}" {o}/>'
            f'<path d="M32 66 Q50 112 68 66 Q50 76 32 66 Z" fill="#fff" {o}/>'
            f'<circle cx="50" cy="66" r="6" fill="{PINK}" {o}/>'
            f'<circle cx="43" cy="58" r="2.5" fill="{INK}"/><circle cx="57" cy="58" r="2.5" fill="{INK}"/>')
    if v == 3:
        body += f'<path d="M28 52 Q50 -10 72 52 Z" fill="{hat}" {o}/>'  # a round cap
    else:
        tip = (50, 2) if v != 4 else (80, 12)
        body += f'<path d="M30 52 L{tip[0]} {tip[1]} L70 52 Z" fill="{hat}" {o}/>'
    holds = [
        f'<path d="M82 70 V112" stroke="#3f7d2e" stroke-width="4"/><circle cx="82" cy="64" r="9" fill="{PINK}" {o}/>',
        f'<rect x="74" y="86" width="18" height="24" rx="4" fill="{SUN}" {o}/><path d="M83 86 V76" stroke="{INK}" '
        f'stroke-width="3"/>',
        f'<path d="M86 40 V120" stroke="{WOOD}" stroke-width="5"/><path d="M78 118 H94 V134 Q86 140 78 134 Z" '
        f'fill="#b8c4cc" {o}/>',
        f'<path d="M80 76 L92 44" stroke="{SKIN}" stroke-width="9" stroke-linecap="round"/>',
        f'<path d="M82 136 Q80 110 82 100" stroke="#fff" stroke-width="6"/><path d="M68 104 Q82 82 96 104 Z" '
        f'fill="{RED}" {o}/><circle cx="78" cy="98" r="3" fill="#fff"/>',
        f'<path d="M80 90 L98 20" stroke="{WOOD}" stroke-width="4"/><path d="M98 20 Q100 60 96 80" fill="none" '
        f'stroke="#999" stroke-width="1.5"/>',
    ][v]
    return body + holds


DECO = [bird_house, swing, gnome]
THUMB = (96, 84)


def deco_full(c, v):
    w, h = PLACE_SIZE[c]
    return svg(w, h, DECO[c](v))


def deco_small(c, v):
    """The thumbnail: the same picture on a small card."""
    w, h = PLACE_SIZE[c]
    tw, th = THUMB
    f = min((tw - 14) / w, (th - 12) / h)
    return svg(tw, th, f'<rect x="3" y="3" width="{tw - 6}" height="{th - 6}" rx="14" fill="#fff" stroke="{INK}" '
                       f'stroke-width="3"/><g transform="translate({(tw - w * f) / 2:.1f} {(th - h * f) / 2:.1f}) '
                       f'scale({f:.4f})">{DECO[c](v)}</g>')


def place_marker(c):
    """Where a category's picture goes: a dashed outline with a plus, same size as its pictures."""
    w, h = PLACE_SIZE[c]
    return svg(w, h, f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="18" fill="#fff" fill-opacity="0.35" '
                     f'stroke="#fff" stroke-width="5" stroke-dasharray="14 10"/>'
                     f'<path d="M{w / 2} {h / 2 - 22} V{h / 2 + 22} M{w / 2 - 22} {h / 2} H{w / 2 + 22}" stroke="#fff" '
                     f'stroke-width="10" stroke-linecap="round"/>')


def category_button(c):
    """A round button showing the first picture of its category."""
    w, h = PLACE_SIZE[c]
    f = 62 / max(w, h)
    return svg(96, 96, f'<circle cx="48" cy="51" r="43" fill="#000" opacity="0.18"/>'
                       f'<circle cx="48" cy="48" r="43" fill="{SUN}" stroke="{INK}" stroke-width="3"/>'
                       f'<circle cx="48" cy="46" r="36" fill="#fff"/>'
                       f'<g transform="translate({48 - w * f / 2:.1f} {46 - h * f / 2:.1f}) scale({f:.4f})">'
                       f'{DECO[c](0)}</g>')


def grid_board():
    return svg(460, 112, f'<rect x="4" y="8" width="452" height="100" rx="30" fill="#000" opacity="0.15"/>'
                         f'<rect x="2" y="2" width="456" height="102" rx="32" fill="{WOOD}" stroke="{INK}" '
                         f'stroke-width="4"/><rect x="14" y="12" width="432" height="82" rx="24" '
                         f'fill="{shade(WOOD, 1.3)}"/>')


def pictures():
    pics = {pic("tools/bin"): bin_tool(), pic("tools/mower"): mower(), pic("tools/clippings"): mower_clippings(),
            pic("tools/brush"): brush(), pic("tools/dust"): brush_dust(), pic("tools/shovel"): shovel(),
            pic("tools/bar"): tool_bar(), pic("longgrass"): long_grass(), pic("dirt"): dirt(),
            pic("soilheap"): soil_heap(), pic("clod"): clod(), pic("bin/bin"): svg(150, 160, bin_body(6, 0, 138, 156)),
            pic("bin/lid"): svg(150, 26, f'<rect x="2" y="4" width="146" height="18" rx="7" '
                                         f'fill="{shade(GREEN, 0.8)}" stroke="{INK}" stroke-width="4"/>'),
            pic("flower/seeds"): seed_packet(), pic("flower/bulbs"): bulb_sack(), pic("flower/can"): watering_can(),
            pic("flower/seedsdrop"): seeds(), pic("flower/bulbsdrop"): bulbs(), pic("flower/drop"): water_drop(),
            pic("deco/board"): grid_board(),
            pic("deco/next"): round_button("next", BLUE, 60), pic("deco/back"): round_button("back", BLUE, 60),
            pic("deco/done"): round_button("tick", GREEN, 104)}
    for d in range(3):
        pics[pic(f"hole{d}")] = hole(d)
        pics[pic(f"flower/flower{d}")] = flower(d)
    for kind in LITTER:
        pics[pic(f"litter/{kind}")] = litter(kind)
    for c in range(3):
        pics[pic(f"deco/place{c + 1}")] = place_marker(c)
        pics[pic(f"deco/category{c + 1}")] = category_button(c)
        for v in range(6):
            pics[f"GardenDeco/Applieditem{c + 1}/{v + 1}.png"] = deco_full(c, v)
            pics[f"GardenDeco/Applieditem{c + 1}/Small/{v + 1}.png"] = deco_small(c, v)
    return pics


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
    files.update(pictures())
    return files
