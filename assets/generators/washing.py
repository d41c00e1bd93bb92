"""Scene files and pictures of the laundry yard: "Washingcloth.csb" (the yard, the drying line and its
clothes), the two machine turns "washingclothBoy.csb" and "washingclothGirl.csb", the ironing panel
"washingclothiron.csb" and the backdrop "washingclothbbackBg.csb".

Sections: pictures (garments in every state, the machine, the supplies, the ironing room), the machine
turns, the drying line, the ironing panel, and `generate()`.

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

import math

from activity_scenes import main_file, outdoor_backdrop
from art import BLUE, CORAL, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, SUN, TEAL, WHITE, WOOD, shade, svg, \
    star_points
from scenes import Timeline, embed, node, scene, screen_root, sprite

PIC = "activities/washing/"

# --- pictures ------------------------------------------------------------------------------------

# Garment outlines in a 100 x 90 box (SVG y down).
SHAPES = {
    "shirt": "M22 10 L38 4 Q50 16 62 4 L78 10 L96 30 L80 42 L76 36 V86 H24 V36 L20 42 L4 30 Z",
    "shorts": "M16 8 H84 L94 82 H58 L50 38 L42 82 H6 Z",
    "socks": "M14 6 H34 V50 Q34 60 44 64 L54 68 Q62 72 58 80 H24 Q14 80 14 68 Z "
             "M54 6 H74 V50 Q74 60 84 64 L92 68 Q98 74 94 82 H64 Q54 82 54 70 Z",
    "dress": "M36 4 H64 L62 26 L92 86 H8 L38 26 Z",
    "skirt": "M28 8 H72 L96 84 H4 Z",
    "top": "M28 6 H40 Q50 20 60 6 H72 L74 32 L80 86 H20 L26 32 Z",
}
# Where a picture's decorations go, per shape: a few points inside the outline.
SPOTS = {
    "shirt": [(38, 52), (62, 66), (52, 30)], "shorts": [(28, 40), (70, 56), (50, 18)],
    "socks": [(24, 30), (64, 44), (30, 64)], "dress": [(44, 50), (60, 72), (50, 18)],
    "skirt": [(36, 46), (64, 66), (50, 24)], "top": [(42, 50), (60, 70), (50, 30)],
}
BOY_CLOTHES = [("shirt", BLUE), ("shorts", GREEN), ("socks", ORANGE)]
GIRL_CLOTHES = [("dress", PINK), ("skirt", PURPLE), ("top", SUN)]
PRESS_CLOTHES = [("shirt", BLUE), ("dress", PINK), ("shorts", GREEN)]


def garment(kind, colour, state, width=100):
    """A garment `width` wide: "dirty" (mud), "clean" (sparkles), "wet" (drips), "hung" (drips and two
    pegs), "wrinkled" (creases), "pressed" (a crisp fold and a shine) or "ghost" (a dashed outline
    showing where it goes)."""
    s = width / 100
    pad = 6
    w, h = round(100 * s) + 2 * pad, round(90 * s) + 2 * pad
    top = 8 if state == "hung" else 0
    h += top
    shape = SHAPES[kind]
    spots = SPOTS[kind]
    body = f'<g transform="translate({pad} {pad + top}) scale({s:.3f})">'
    if state == "ghost":
        body += (f'<path d="{shape}" fill="#ffffff" fill-opacity="0.55" stroke="#ffffff" stroke-width="7" '
                 f'stroke-linejoin="round"/><path d="{shape}" fill="none" stroke="{INK}" stroke-width="3" '
                 f'stroke-dasharray="9 7" stroke-linejoin="round"/>')
        return svg(w, h, body + "</g>")
    fill = shade(colour, 0.85) if state == "wrinkled" else colour
    body += f'<path d="{shape}" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    light = shade(colour, 1.45)
    if state == "dirty":
        for i, (x, y) in enumerate(spots):
            body += (f'<ellipse cx="{x}" cy="{y}" rx="{9 - i}" ry="{6 - i // 2}" fill="#7a4b2a" opacity="0.85"/>'
                     f'<circle cx="{x + 9}" cy="{y - 5}" r="3" fill="#7a4b2a" opacity="0.85"/>')
    elif state == "clean":
        for x, y in spots[:2]:
            body += (f'<polygon points="{star_points(x, y, 9, 3.5, 4)}" fill="#ffffff" stroke="{INK}" '
                     f'stroke-width="1.5"/>')
    elif state in ("wet", "hung"):
        for x, y in spots:
            body += f'<path d="M{x} {y - 6} Q{x + 5} {y + 2} {x} {y + 5} Q{x - 5} {y + 2} {x} {y - 6} Z" fill="#bfe8ff"/>'
        body += f'<path d="M{spots[0][0]} 84 Q{spots[0][0] + 4} 90 {spots[0][0]} 92" stroke="#7cc8f5" ' \
                f'stroke-width="4" fill="none" stroke-linecap="round"/>'
    elif state == "wrinkled":
        for x, y in spots:
            body += (f'<path d="M{x - 14} {y} L{x - 7} {y - 5} L{x} {y + 2} L{x + 7} {y - 5} L{x + 14} {y}" '
                     f'fill="none" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round" opacity="0.7"/>')
    elif state == "pressed":
        body += (f'<path d="M50 10 V84" stroke="{light}" stroke-width="4"/>'
                 f'<path d="M{spots[0][0] - 10} {spots[0][1] - 10} L{spots[0][0] + 8} {spots[0][1] + 8}" '
                 f'stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
                 f'<polygon points="{star_points(spots[2][0] + 20, spots[2][1], 10, 4, 4)}" fill="#ffffff" '
                 f'stroke="{INK}" stroke-width="1.5"/>')
    body += "</g>"
    if state == "hung":
        for x in (30, 70):
            px = pad + x * s
            body += (f'<rect x="{px - 4:.1f}" y="1" width="8" height="{top + 12}" rx="2" fill="{CORAL}" '
                     f'stroke="{INK}" stroke-width="1.5"/>')
    return svg(w, h, body)


def target_ring(w, h, round_=False):
    """A glowing dashed outline: where a dragged thing goes."""
    if round_:
        shape = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 6}" ry="{h / 2 - 6}" '
    else:
        shape = f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="18" '
    return svg(w, h, shape + 'fill="#fff7b0" fill-opacity="0.35" stroke="#ffffff" stroke-width="10"/>'
               + shape + f'fill="none" stroke="{ORANGE}" stroke-width="5" stroke-dasharray="14 9"/>')


def machine_body():
    """The washing machine without its door: a top panel with the soap drawer and a dial, and the
    round opening the door closes."""
    return svg(244, 364,
               f'<rect x="2" y="2" width="240" height="360" rx="26" fill="#f4f8ff" stroke="{INK}" stroke-width="4"/>'
               f'<path d="M2 70 H242" stroke="{INK}" stroke-width="3"/>'
               f'<rect x="20" y="16" width="92" height="38" rx="8" fill="#dfe8f5" stroke="{INK}" stroke-width="3"/>'
               f'<rect x="48" y="30" width="36" height="8" rx="4" fill="{INK}" opacity="0.6"/>'
               f'<circle cx="152" cy="36" r="16" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
               f'<path d="M152 24 V36" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'
               f'<circle cx="122" cy="222" r="104" fill="#cfd9e8" stroke="{INK}" stroke-width="4"/>'
               f'<circle cx="122" cy="222" r="88" fill="#3f4a5c" stroke="{INK}" stroke-width="3"/>'
               f'<rect x="30" y="348" width="40" height="14" rx="4" fill="{INK}"/>'
               f'<rect x="174" y="348" width="40" height="14" rx="4" fill="{INK}"/>')


def machine_parts():
    out = {PIC + "machine.png": machine_body()}
    vanes = "".join(f'<path d="M85 85 L{85 + 70 * math.cos(math.radians(a)):.1f} {85 + 70 * math.sin(math.radians(a)):.1f}" '
                    f'stroke="#8a97ab" stroke-width="10" stroke-linecap="round"/>' for a in (-90, 30, 150))
    out[PIC + "drum.png"] = svg(170, 170, f'<circle cx="85" cy="85" r="80" fill="#56637a" stroke="{INK}" '
                                          f'stroke-width="3"/>{vanes}<circle cx="85" cy="85" r="14" fill="#8a97ab"/>')
    out[PIC + "door.png"] = svg(194, 194,
                                f'<circle cx="97" cy="97" r="92" fill="#bfe8ff" fill-opacity="0.35" stroke="#9aa7ba" '
                                f'stroke-width="16"/><circle cx="97" cy="97" r="92" fill="none" stroke="{INK}" '
                                f'stroke-width="3"/><circle cx="97" cy="97" r="76" fill="none" stroke="{INK}" '
                                f'stroke-width="3"/><path d="M50 60 Q70 40 96 38" stroke="#ffffff" stroke-width="8" '
                                f'fill="none" stroke-linecap="round" opacity="0.8"/><rect x="172" y="80" width="18" '
                                f'height="34" rx="6" fill="#9aa7ba" stroke="{INK}" stroke-width="3"/>')
    out[PIC + "water.png"] = svg(164, 164, '<path d="M4 82 A78 78 0 0 0 160 82 Q120 70 82 82 Q44 94 4 82 Z" '
                                           'fill="#5ab8f5" fill-opacity="0.7"/>')
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="#9fd4f5" stroke-width="3"/>'
                      for x, y, r in ((30, 70, 20), (62, 52, 26), (100, 60, 22), (132, 74, 18), (80, 86, 18),
                                      (48, 96, 14), (116, 98, 16)))
    out[PIC + "foam.png"] = svg(170, 120, bubbles)
    out[PIC + "start.png"] = svg(68, 68, f'<circle cx="34" cy="34" r="30" fill="{CORAL}" stroke="{INK}" '
                                         f'stroke-width="4"/><path d="M27 20 L48 34 L27 48 Z" fill="#fff" '
                                         f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out[PIC + "inlet.png"] = svg(48, 34, f'<rect x="10" y="2" width="28" height="30" rx="6" fill="#9aa7ba" '
                                         f'stroke="{INK}" stroke-width="3"/><rect x="4" y="2" width="40" height="10" '
                                         f'rx="4" fill="#cfd9e8" stroke="{INK}" stroke-width="3"/>')
    out[PIC + "door_target.png"] = target_ring(236, 236, round_=True)
    out[PIC + "slot_target.png"] = target_ring(150, 100)
    # Bigger than the whitener bottle held in the hand (166 x 166).
    out[PIC + "drawer_target.png"] = target_ring(190, 180)
    out[PIC + "board_target.png"] = target_ring(230, 190)
    return out


def supplies():
    """The hose, the washing powder and the whitener on the shelf, and the hose as it pours."""
    hose = (f'<circle cx="44" cy="50" r="32" fill="none" stroke="{GREEN}" stroke-width="12"/>'
            f'<circle cx="44" cy="50" r="32" fill="none" stroke="{INK}" stroke-width="2" opacity="0.6"/>'
            f'<circle cx="44" cy="50" r="18" fill="none" stroke="{GREEN}" stroke-width="10"/>'
            f'<rect x="62" y="8" width="16" height="34" rx="5" fill="{SUN}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M70 4 V10" stroke="#5ab8f5" stroke-width="5" stroke-linecap="round"/>')
    powder = (f'<path d="M40 60 H260 L250 290 H50 Z" fill="{ORANGE}" stroke="{INK}" stroke-width="10" '
              f'stroke-linejoin="round"/><rect x="30" y="20" width="240" height="50" rx="14" fill="{SUN}" '
              f'stroke="{INK}" stroke-width="10"/><circle cx="150" cy="170" r="62" fill="#ffffff" stroke="{INK}" '
              f'stroke-width="8"/><circle cx="130" cy="160" r="22" fill="#bfe8ff"/><circle cx="170" cy="188" '
              f'r="16" fill="#bfe8ff"/><circle cx="168" cy="146" r="10" fill="#bfe8ff"/>')
    bottle = (f'<rect x="78" y="6" width="44" height="34" rx="8" fill="{CORAL}" stroke="{INK}" stroke-width="6"/>'
              f'<path d="M66 40 H134 Q166 60 166 100 V180 Q166 196 150 196 H50 Q34 196 34 180 V100 Q34 60 66 40 Z" '
              f'fill="{BLUE}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
              f'<rect x="56" y="96" width="88" height="66" rx="12" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
              f'<polygon points="{star_points(100, 129, 24, 10)}" fill="{SUN}" stroke="{INK}" stroke-width="3"/>')
    pour = (f'<path d="M256 8 Q150 10 120 70 Q96 120 90 150" fill="none" stroke="{INK}" stroke-width="18" '
            f'stroke-linecap="round"/><path d="M256 8 Q150 10 120 70 Q96 120 90 150" fill="none" stroke="{GREEN}" '
            f'stroke-width="12" stroke-linecap="round"/><rect x="80" y="140" width="20" height="30" rx="5" '
            f'fill="{SUN}" stroke="{INK}" stroke-width="3"/><path d="M90 172 V198" stroke="#5ab8f5" '
            f'stroke-width="10" stroke-linecap="round"/>')
    shelf = "".join(f'<rect x="4" y="{y}" width="112" height="14" rx="4" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
                    for y in (96, 200, 304))
    shelf = (f'<rect x="10" y="4" width="12" height="330" rx="4" fill="{shade(WOOD, 0.8)}" stroke="{INK}" '
             f'stroke-width="3"/>' + shelf)
    return {PIC + "hose.png": svg(90, 90, hose), PIC + "powder.png": svg(300, 300, powder),
            PIC + "bottle.png": svg(200, 200, bottle), PIC + "hose_pour.png": svg(260, 200, pour),
            PIC + "shelf.png": svg(120, 340, shelf)}


def basket(width=210, full=None):
    """A wicker basket, empty or with a heap of clean clothes sticking out of it."""
    lift = 36 if full else 0
    h = 96 + lift
    heap = ""
    for i, (kind, colour) in enumerate(full or []):
        x = 40 + i * 46
        heap += (f'<g transform="translate({x - 30} {4 + (i % 2) * 8}) scale(0.62)"><path d="{SHAPES[kind]}" '
                 f'fill="{colour}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/></g>')
    body = (heap + f'<path d="M6 {34 + lift} H{width - 6} L{width - 22} {h - 4} H22 Z" fill="#e9b872" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M14 {52 + lift} H{width - 14} M18 {72 + lift} H{width - 18}" stroke="#c98f45" stroke-width="5"/>')
    return svg(width, h, body)


def iron_room():
    """The laundry room behind the ironing board: a wall with a window, a skirting board and a floor."""
    body = (f'<rect x="0" y="0" width="960" height="640" fill="#ffe9c7"/>'
            f'<path d="M0 0 H960 V40 H0 Z" fill="#ffd9a0"/>'
            + "".join(f'<path d="M{x} 40 V470" stroke="#ffdcb0" stroke-width="24"/>' for x in range(60, 960, 120))
            + f'<rect x="520" y="90" width="300" height="200" rx="14" fill="#bfe8ff" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M670 90 V290 M520 190 H820" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="590" cy="140" r="26" fill="{SUN}"/>'
            f'<rect x="0" y="450" width="960" height="190" fill="#d9a066"/>'
            + "".join(f'<path d="M0 {y} H960" stroke="#b97b45" stroke-width="3"/>' for y in (500, 560, 620))
            + f'<rect x="0" y="440" width="960" height="16" fill="#fff6e0" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="280" y="110" width="160" height="120" rx="10" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
            f'<polygon points="{star_points(360, 170, 40, 17)}" fill="{PINK}" stroke="{INK}" stroke-width="3"/>')
    return svg(960, 640, body)


def iron_parts():
    board = (f'<path d="M120 150 L330 232 M340 150 L130 232" stroke="#9aa7ba" stroke-width="12" '
             f'stroke-linecap="round"/><path d="M120 150 L330 232 M340 150 L130 232" stroke="{INK}" '
             f'stroke-width="2" stroke-linecap="round" opacity="0.5"/>'
             f'<path d="M20 40 Q20 10 60 10 H380 Q452 10 456 75 Q452 140 380 140 H60 Q20 140 20 110 Z" '
             f'fill="#a8d8ff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" opacity="0.8"/>'
                       for x in range(60, 420, 48) for y in (40, 110)))
    iron = (f'<path d="M8 66 Q10 30 50 22 H112 Q120 22 118 34 L114 66 Z" fill="{CORAL}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/><path d="M4 66 H118 V76 H4 Z" fill="#dfe8f5" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/><path d="M52 22 Q56 4 76 4 H100 Q108 4 106 12 '
            f'L102 22" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="74" cy="44" r="9" fill="#ffffff" stroke="{INK}" stroke-width="3"/>')
    bottle = (f'<path d="M22 30 H58 L54 10 H34 Z" fill="{TEAL}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
              f'<path d="M34 10 H6 L4 20 H26" fill="{TEAL}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
              f'<path d="M20 30 H60 Q70 50 68 80 V118 Q68 126 60 126 H20 Q12 126 12 118 V80 Q10 50 20 30 Z" '
              f'fill="#bfe8ff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
              f'<path d="M14 84 H66 V118 Q66 124 58 124 H22 Q14 124 14 118 Z" fill="#5ab8f5"/>'
              f'<path d="M50 36 L42 20" stroke="{INK}" stroke-width="4"/>')
    mist = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#bfe8ff" stroke="#7cc8f5" stroke-width="2"/>'
                   for x, y, r in ((30, 40, 8), (60, 24, 6), (88, 48, 9), (118, 30, 7), (150, 50, 8), (76, 70, 6),
                                   (110, 76, 7), (44, 78, 5), (140, 86, 6), (170, 30, 5)))
    steam = "".join(f'<path d="M{x} 110 Q{x - 16} 80 {x} 56 Q{x + 16} 32 {x} 6" fill="none" stroke="#ffffff" '
                    f'stroke-width="12" stroke-linecap="round" opacity="0.9"/>' for x in (40, 90, 140))
    stand = (f'<rect x="6" y="4" width="128" height="18" rx="6" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M24 22 V76 M116 22 V76" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>')
    return {PIC + "iron_room.png": iron_room(), PIC + "board.png": svg(470, 240, board),
            PIC + "iron.png": svg(124, 80, iron), PIC + "spray.png": svg(74, 130, bottle),
            PIC + "mist.png": svg(190, 100, mist), PIC + "steam.png": svg(180, 116, steam),
            PIC + "stand.png": svg(140, 80, stand)}


def garment_pictures():
    out = {}
    for kind, colour in BOY_CLOTHES + GIRL_CLOTHES:
        for state, width in (("dirty", 100), ("clean", 60), ("wet", 86), ("hung", 86), ("ghost", 96)):
            out[f"{PIC}{kind}_{state}.png"] = garment(kind, colour, state, width)
        out[f"{PIC}{kind}_dirty_small.png"] = garment(kind, colour, "dirty", 60)
    for kind, colour in PRESS_CLOTHES:
        out[f"{PIC}{kind}_wrinkled.png"] = garment(kind, colour, "wrinkled", 100)
        out[f"{PIC}{kind}_pressed.png"] = garment(kind, colour, "pressed", 160)
    out[PIC + "basket.png"] = basket()
    out[PIC + "basket_clean_boy.png"] = basket(full=BOY_CLOTHES)
    out[PIC + "basket_clean_girl.png"] = basket(full=GIRL_CLOTHES)
    return out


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
                    for i, ((kind, _), (x, y)) in enumerate(zip(clothes, DRUM_CLOTH_AT))]),
                sprite("water", PIC + "water.png", *DOOR_AT, opacity=0),
                sprite("foam", PIC + "foam.png", 480, 250, opacity=0),
                sprite("door", PIC + "door.png", HINGE_X, DOOR_AT[1], anchor=[0, 0.5]),
                sprite("inlet", PIC + "inlet.png", 560, 490)]),
            sprite("pipe", PIC + "hose_pour.png", 600, 590, opacity=0),
            sprite("basket", PIC + "basket.png", 150, 82, opacity=0),
            sprite("cleanBasket", clean_basket, 150, 100, opacity=0)]
    for i, (at, picture) in enumerate(TARGETS):
        kids.append(sprite(f"dummy{i}", PIC + picture, *at, opacity=0))
    for i, (kind, _) in enumerate(clothes):
        # The first garment lies on top of the heap, the one the child takes first.
        kids.append(sprite(f"item{i}", f"{PIC}{kind}_dirty.png", *ITEM_HOMES[i], opacity=0, z=3 - i))
    kids += [sprite("item3", PIC + "hose.png", *ITEM_HOMES[3], opacity=0),
             sprite("item4", PIC + "powder.png", *ITEM_HOMES[4], scale=0.26, opacity=0),
             sprite("item5", PIC + "bottle.png", *ITEM_HOMES[5], scale=0.43, opacity=0),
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
    for i, (kind, _) in enumerate(clothes):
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
    for i, (kind, _) in enumerate(DRY_CLOTHES):
        kids.append(sprite(f"dummy{i}", f"{PIC}{kind}_ghost.png", *hang_point(i), opacity=0))
    for i, (kind, _) in enumerate(DRY_CLOTHES):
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
        tl.key(cloth, "picture", s, f"{PIC}{DRY_CLOTHES[i][0]}_hung.png")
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
            sprite("board", PIC + "board.png", 650, 255),
            sprite("stand", PIC + "stand.png", 383, 62),
            sprite("basket", PIC + "basket.png", 170, 78),
            sprite("glow", PIC + "board_target.png", *BOARD_SPOT, opacity=0)]
    for j, (kind, _) in enumerate(PRESS_CLOTHES):
        # The pressed look lies over the creased garment and shows more with every move of the iron.
        kids.append(sprite(f"pressdummy{j}", f"{PIC}{kind}_pressed.png", *BOARD_SPOT, opacity=0, z=2))
    for j, (kind, _) in enumerate(PRESS_CLOTHES):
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
    for part in (machine_parts(), supplies(), garment_pictures(), iron_parts()):
        files.update(part)
    return files
