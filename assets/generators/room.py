"""The bedroom: "tovelLevel1.csb" (the room, its objects and every stage animation), "tovelLevelBtns.csb"
(the bar of eight task buttons), "tovellevelGirl.csb" (the girl), their pictures and particle files.

Sections: layout, pictures (room, tidying, scrubbing, air conditioner, colouring, pillow, task bar),
the task bar file, the room file's nodes, its timeline (one section per task), and `generate()`.

How the room timeline is laid out: the code pauses it at an object's rest frame while the child holds
that object, and pausing applies every track at that frame. So the frames run in the order of play,
task after task, and at each rest frame every node keyed so far shows the state it has at that moment
of play (boxes in, objects put away so far gone, later panels not yet keyed and left alone). Objects
the code moves (a held toy, a brush, a pencil) have no position keys in their hint animations, so a
hint wiggles an object where the child left it.
"""

from art import INK, CREAM, WOOD, SKIN, SUN, ORANGE, CORAL, PINK, PURPLE, TEAL, BLUE, GREEN, RED, shade, svg, star_points
from scenes import Timeline, character_file, embed, node, particle, scene, screen_root, sprite

P = "activities/room/"

# --- layout (design space, origin bottom left) -------------------------------------------------------

FLOOR_TOP = 215  # where the wall meets the floor

# Drop targets, where the tidying tasks bring them in, and where they wait off screen.
TOY_BOX = (187, 85)
DUSTBIN = (187, 190)
BASKET = (394, 95)
TOY_BOX_AWAY = (-170, 85)
DUSTBIN_AWAY = (187, -140)
BASKET_AWAY = (394, -140)

# Objects lying about the room at the start, clear of the targets, of each other and of the dust.
TOYS = [("teddy", 330, 180), ("ball", 610, 182), ("car", 620, 30), ("blocks", 230, 255)]
GARBAGE = [("banana", 335, 45), ("paper", 520, 182), ("can", 45, 62), ("core", 45, 160)]
CLOTHES = [("shirt", 80, 255), ("sock", 430, 196), ("pants", 520, 36), ("dress", 662, 108)]

DUST = (565, 100)
SPIDER = (494, 330)
GIRL = (775, 5)

# Panels of tasks 6 to 8 come up from below the screen onto a card in the middle of the room.
CARD = (480, 250)
PANEL_DROP = -700
AC = (420, 380)
AC_WIND = (420, 290)
PUMP = (521, 185)
PUMP_HANDLE = (521, 262)
GAUGE = (660, 190)
PICTURE = (530, 280)
PENCIL_HOMES = [(446, 94), (609, 94)]
PILLOW = (560, 300)
HOLE = (595, 318)
PATCH_HOME = (473, 128)
NEEDLE_HOME = (700, 128)

# The task bar: a column at the right edge, below the home, sound and next buttons.
BAR_AT = (905, 226)
BAR_AWAY = (1040, 226)
BAR_SIZE = (80, 440)
BUTTON_STEP = 54


def button_y(i):
    """Height of task button i (0-based) inside the bar, top to bottom."""
    return BAR_SIZE[1] - 27 - BUTTON_STEP * i


# --- pictures: the room ----------------------------------------------------------------------------

def room_backdrop():
    """Striped wall, wooden floor, window, bed, wardrobe, shelf and rug. No stage object is drawn here."""
    def y(v):  # design y to picture y
        return 640 - v

    f = y(FLOOR_TOP)
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd6ff"/>'
            '<stop offset="1" stop-color="#e2f6ff"/></linearGradient>'
            '<pattern id="stripes" width="48" height="640" patternUnits="userSpaceOnUse">'
            '<rect width="48" height="640" fill="#f4e8ff"/><rect width="22" height="640" fill="#ecdcff"/></pattern>'
            '<pattern id="planks" width="160" height="44" patternUnits="userSpaceOnUse">'
            '<rect width="160" height="44" fill="#e0a569"/>'
            '<path d="M0 43 H160 M100 0 V44" stroke="#b97b45" stroke-width="3"/></pattern>')
    body = (f'<rect width="960" height="{f}" fill="url(#stripes)"/>'
            f'<rect y="{f}" width="960" height="{640 - f}" fill="url(#planks)"/>'
            f'<rect y="{f - 16}" width="960" height="18" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>')
    # window with curtains, top left
    body += (f'<rect x="150" y="{y(575)}" width="190" height="175" rx="12" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>'
             f'<rect x="164" y="{y(561)}" width="162" height="147" rx="6" fill="url(#sky)"/>'
             f'<circle cx="290" cy="{y(525)}" r="20" fill="{SUN}"/>'
             f'<path d="M164 {y(450)} Q230 {y(470)} 326 {y(452)} V{y(414)} H164 Z" fill="#8fd86a"/>'
             f'<path d="M245 {y(561)} V{y(414)} M164 {y(488)} H326" stroke="{CREAM}" stroke-width="7"/>'
             f'<path d="M134 {y(590)} H184 Q176 {y(480)} 190 {y(392)} Q160 {y(386)} 134 {y(392)} Z" fill="{PINK}" '
             f'stroke="{INK}" stroke-width="3"/>'
             f'<path d="M356 {y(590)} H306 Q314 {y(480)} 300 {y(392)} Q330 {y(386)} 356 {y(392)} Z" fill="{PINK}" '
             f'stroke="{INK}" stroke-width="3"/>'
             f'<rect x="122" y="{y(598)}" width="246" height="12" rx="6" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>')
    # shelf with books and a frame on the wall, right of the spider's corner
    body += (f'<rect x="570" y="{y(330)}" width="120" height="12" rx="4" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
             f'<g stroke="{INK}" stroke-width="2.5"><rect x="582" y="{y(380)}" width="18" height="50" fill="{BLUE}"/>'
             f'<rect x="600" y="{y(372)}" width="16" height="42" fill="{CORAL}"/>'
             f'<rect x="616" y="{y(384)}" width="20" height="54" fill="{GREEN}"/>'
             f'<rect x="646" y="{y(362)}" width="34" height="32" rx="8" fill="{PURPLE}"/></g>'
             f'<rect x="580" y="{y(600)}" width="100" height="80" rx="6" fill="#fff" stroke="{WOOD}" stroke-width="8"/>'
             f'<path d="M592 {y(528)} L616 {y(566)} L636 {y(546)} L650 {y(560)} L668 {y(528)} Z" fill="#8fd86a"/>'
             f'<circle cx="652" cy="{y(580)}" r="9" fill="{SUN}"/>')
    # wardrobe behind the girl
    body += (f'<rect x="690" y="{y(440)}" width="170" height="{440 - FLOOR_TOP + 8}" rx="10" fill="#e8b07a" '
             f'stroke="{INK}" stroke-width="4"/><path d="M775 {y(436)} V{y(FLOOR_TOP - 4)}" stroke="{INK}" stroke-width="3"/>'
             f'<circle cx="764" cy="{y(330)}" r="6" fill="{INK}"/><circle cx="786" cy="{y(330)}" r="6" fill="{INK}"/>')
    # bed on the left: headboard, mattress, blanket, pillow
    body += (f'<rect x="12" y="{y(370)}" width="30" height="{370 - 170}" rx="10" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
             f'<rect x="290" y="{y(300)}" width="22" height="{300 - 170}" rx="8" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
             f'<rect x="30" y="{y(292)}" width="270" height="70" rx="14" fill="#fff" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M110 {y(296)} H300 V{y(226)} H130 Q110 {y(226)} 110 {y(246)} Z" fill="{BLUE}" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M140 {y(274)} H296 M140 {y(250)} H296" stroke="#8fd6ff" stroke-width="7"/>'
             f'<rect x="42" y="{y(318)}" width="62" height="34" rx="14" fill="#fff" stroke="{INK}" stroke-width="3"/>'
             f'<rect x="30" y="{y(222)}" width="282" height="24" fill="#b97b45" stroke="{INK}" stroke-width="3"/>')
    # rug
    body += (f'<ellipse cx="470" cy="{y(105)}" rx="215" ry="50" fill="{ORANGE}" stroke="{INK}" stroke-width="4"/>'
             f'<ellipse cx="470" cy="{y(105)}" rx="168" ry="34" fill="none" stroke="{CREAM}" stroke-width="7" '
             f'stroke-dasharray="18 12"/>')
    return svg(960, 640, body, defs)


def toy_box():
    """An open wooden chest with a star, a teddy ear and a ball peeking out: where toys go."""
    body = (f'<circle cx="70" cy="30" r="22" fill="{CORAL}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M52 24 Q70 14 88 24" stroke="#fff" stroke-width="5" fill="none"/>'
            f'<circle cx="140" cy="28" r="14" fill="#c98a4b" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="140" cy="28" r="6" fill="{PINK}"/>'
            f'<rect x="8" y="40" width="194" height="96" rx="14" fill="{BLUE}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="4" y="36" width="202" height="22" rx="8" fill="{shade(BLUE, 0.75)}" stroke="{INK}" stroke-width="4"/>'
            f'<polygon points="{star_points(105, 94, 28, 12)}" fill="{SUN}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/><circle cx="34" cy="108" r="8" fill="#fff" opacity="0.5"/>'
            f'<circle cx="176" cy="108" r="8" fill="#fff" opacity="0.5"/>')
    return svg(210, 140, body)


def dustbin():
    """A green bin with a half-open lid."""
    body = (f'<path d="M16 40 H104 L94 144 H26 Z" fill="{GREEN}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M40 56 L44 128 M60 56 V128 M80 56 L76 128" stroke="{shade(GREEN, 0.7)}" stroke-width="7" '
            f'stroke-linecap="round"/>'
            f'<g transform="rotate(-18 16 36)"><rect x="10" y="26" width="100" height="16" rx="7" fill="{shade(GREEN, 0.8)}" '
            f'stroke="{INK}" stroke-width="4"/><rect x="48" y="16" width="24" height="12" rx="5" fill="{shade(GREEN, 0.8)}" '
            f'stroke="{INK}" stroke-width="3"/></g>')
    return svg(120, 150, body)


def basket():
    """A woven laundry basket with a sock hanging over the rim."""
    weave = "".join(f'<path d="M{x} 40 V112" stroke="{shade(WOOD, 0.7)}" stroke-width="4"/>' for x in range(30, 160, 20))
    weave += "".join(f'<path d="M18 {yy} H162" stroke="{shade(WOOD, 1.3)}" stroke-width="5"/>' for yy in (58, 78, 98))
    body = (f'<path d="M10 34 H170 L156 116 H24 Z" fill="{WOOD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'{weave}<path d="M10 34 H170 L156 116 H24 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="4" y="26" width="172" height="16" rx="8" fill="{shade(WOOD, 0.8)}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M124 30 Q128 8 140 10 Q150 12 146 30 L150 58 Q136 66 132 54 Z" fill="{PINK}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>')
    return svg(180, 120, body)


def teddy():
    fur, light = "#c98a4b", "#f2c894"
    body = (f'<circle cx="18" cy="16" r="11" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="52" cy="16" r="11" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="35" cy="60" rx="24" ry="18" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="35" cy="32" r="20" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="35" cy="38" rx="9" ry="7" fill="{light}"/><circle cx="35" cy="35" r="3.5" fill="{INK}"/>'
            f'<circle cx="28" cy="27" r="3" fill="{INK}"/><circle cx="42" cy="27" r="3" fill="{INK}"/>'
            f'<ellipse cx="35" cy="62" rx="11" ry="9" fill="{light}"/>'
            f'<path d="M28 48 L35 54 L42 48 Z" fill="{RED}" stroke="{INK}" stroke-width="2"/>')
    return svg(70, 80, body)


def ball():
    body = (f'<circle cx="31" cy="31" r="28" fill="{RED}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M6 24 Q31 40 56 24" stroke="#fff" stroke-width="7" fill="none"/>'
            f'<path d="M9 42 Q31 56 53 42" stroke="{SUN}" stroke-width="7" fill="none"/>'
            f'<circle cx="31" cy="31" r="28" fill="none" stroke="{INK}" stroke-width="3"/>')
    return svg(62, 62, body)


def car():
    body = (f'<path d="M6 36 V26 Q6 20 14 20 H24 L34 6 H60 L72 20 H80 Q86 20 86 28 V36 Z" fill="{ORANGE}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M38 10 H58 L66 20 H32 Z" fill="#bfe8ff" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="24" cy="40" r="10" fill="#555" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="68" cy="40" r="10" fill="#555" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="24" cy="40" r="4" fill="#ddd"/><circle cx="68" cy="40" r="4" fill="#ddd"/>')
    return svg(90, 55, body)


def blocks():
    def block(x, yy, s, color, mark):
        return (f'<rect x="{x}" y="{yy}" width="{s}" height="{s}" rx="5" fill="{color}" stroke="{INK}" stroke-width="3"/>'
                f'<g transform="translate({x + s / 2} {yy + s / 2})">{mark}</g>')
    star = f'<polygon points="{star_points(0, 1, 9, 4)}" fill="#fff"/>'
    heart = '<circle r="7" fill="#fff"/>'
    square = '<rect x="-6" y="-6" width="12" height="12" fill="#fff"/>'
    body = block(19, 3, 30, SUN, star) + block(4, 31, 30, BLUE, heart) + block(36, 31, 30, GREEN, square)
    return svg(70, 64, body)


def banana_peel():
    body = (f'<path d="M35 30 Q20 6 6 10 Q14 22 24 34 Z" fill="{SUN}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M35 30 Q52 6 66 12 Q56 24 46 34 Z" fill="{SUN}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M24 34 Q35 20 46 34 Q44 46 35 46 Q26 46 24 34 Z" fill="#ffe98a" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="31" y="42" width="8" height="6" rx="2" fill="#7a5a2a"/>')
    return svg(70, 50, body)


def crumpled_paper():
    body = (f'<path d="M8 24 L14 8 L28 12 L38 4 L48 14 L46 30 L50 42 L34 46 L22 44 L8 40 L12 30 Z" fill="#f4f4f4" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M16 18 L26 24 L24 34 M30 14 L34 28 L44 32 M20 38 L32 34" stroke="#b8b8c8" stroke-width="2.5" fill="none"/>')
    return svg(54, 50, body)


def drink_can():
    body = (f'<rect x="6" y="8" width="32" height="50" rx="6" fill="{RED}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="6" y="24" width="32" height="14" fill="#fff"/><rect x="6" y="8" width="32" height="50" rx="6" '
            f'fill="none" stroke="{INK}" stroke-width="3"/><ellipse cx="22" cy="8" rx="14" ry="4" fill="#ccc" '
            f'stroke="{INK}" stroke-width="2.5"/><path d="M8 48 L20 44" stroke="{INK}" stroke-width="2.5"/>')
    return svg(44, 62, body)


def apple_core():
    body = (f'<path d="M22 6 V14" stroke="#7a5a2a" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M24 10 Q34 2 38 10 Q30 14 24 10 Z" fill="{GREEN}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M8 18 Q22 10 36 18 Q26 28 28 40 Q26 50 36 56 Q22 62 8 56 Q18 50 16 40 Q18 28 8 18 Z" '
            f'fill="#fff3d6" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M8 18 Q22 10 36 18 L30 22 Q22 18 14 22 Z" fill="{RED}" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M8 56 Q22 62 36 56 L30 52 Q22 56 14 52 Z" fill="{RED}" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="22" cy="36" rx="2.5" ry="4" fill="#5b3a29"/>')
    return svg(44, 64, body)


def shirt():
    body = (f'<path d="M28 6 Q43 16 58 6 L82 20 L72 36 L64 32 V72 H22 V32 L14 36 L4 20 Z" fill="{TEAL}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/><path d="M28 6 Q43 20 58 6" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<polygon points="{star_points(43, 46, 12, 5)}" fill="{SUN}" stroke="{INK}" stroke-width="2"/>')
    return svg(86, 76, body)


def sock():
    body = (f'<path d="M12 4 H34 V42 Q46 48 46 58 Q44 68 30 66 L10 60 Q4 56 6 48 L12 40 Z" fill="{PURPLE}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/><rect x="10" y="4" width="26" height="10" rx="3" fill="#fff" '
            f'stroke="{INK}" stroke-width="3"/><path d="M14 24 H32 M14 32 H32" stroke="#fff" stroke-width="4"/>')
    return svg(50, 70, body)


def pants():
    body = (f'<path d="M6 6 H50 L54 62 H34 L28 26 L22 62 H2 Z" fill="{BLUE}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/><rect x="5" y="4" width="46" height="10" rx="3" fill="{shade(BLUE, 0.75)}" '
            f'stroke="{INK}" stroke-width="3"/>')
    return svg(56, 66, body)


def dress():
    body = (f'<path d="M20 4 L26 16 H34 L40 4 L44 6 L42 30 Q52 56 58 76 Q30 84 2 76 Q8 56 18 30 L16 6 Z" fill="{CORAL}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M18 30 Q30 36 42 30" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="17" y="27" width="26" height="7" rx="3" fill="{SUN}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M6 70 Q30 78 54 70" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="6 5"/>'
            f'<circle cx="20" cy="54" r="4.5" fill="#fff" opacity="0.85"/><circle cx="38" cy="60" r="4.5" fill="#fff" '
            f'opacity="0.85"/><circle cx="30" cy="46" r="4.5" fill="#fff" opacity="0.85"/>')
    return svg(60, 82, body)


# --- pictures: scrubbing ----------------------------------------------------------------------------

def dust_patch():
    """Grey fluffy dust bunnies on the floor."""
    body = (f'<path d="M8 50 Q4 30 22 28 Q26 10 46 16 Q60 2 76 16 Q96 8 104 24 Q124 20 124 40 Q130 56 112 58 '
            f'H18 Q8 58 8 50 Z" fill="#9b9b9b" stroke="#6e6e6e" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="36" cy="38" r="6" fill="#7d7d7d"/><circle cx="70" cy="30" r="8" fill="#7d7d7d"/>'
            f'<circle cx="98" cy="42" r="5" fill="#7d7d7d"/><path d="M50 46 q6 -6 12 0 M82 48 q5 -5 10 0" '
            f'stroke="#6e6e6e" stroke-width="3" fill="none"/>')
    return svg(130, 62, body)


def spider_web():
    """A cobweb in the wall with a little spider hanging from it."""
    cx, cy = 62, 56
    spokes = "".join(f'<path d="M{cx} {cy} L{cx + 58 * dx:.0f} {cy + 52 * dy:.0f}" stroke="#8a8a9a" stroke-width="2"/>'
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
    rings = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.9:.0f}" fill="none" stroke="#8a8a9a" '
                    f'stroke-width="2"/>' for r in (16, 32, 48))
    legs = "".join(f'<path d="M{62 + s * 8} {104 + k * 5} q{s * 14} -8 {s * 18} 6" stroke="{INK}" stroke-width="3" '
                   f'fill="none"/>' for s in (-1, 1) for k in range(3))
    body = (spokes + rings + f'<path d="M62 56 V92" stroke="#8a8a9a" stroke-width="2"/>' + legs +
            f'<ellipse cx="62" cy="110" rx="14" ry="13" fill="#3d3d4a" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="57" cy="106" r="3.5" fill="#fff"/><circle cx="67" cy="106" r="3.5" fill="#fff"/>'
            f'<circle cx="57" cy="106" r="1.6" fill="{INK}"/><circle cx="67" cy="106" r="1.6" fill="{INK}"/>')
    return svg(124, 128, body)


def scrub_brush():
    """A hand brush: a wooden back with blue bristles below."""
    body = (f'<rect x="24" y="6" width="22" height="50" rx="10" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="6" y="52" width="58" height="24" rx="10" fill="{shade(WOOD, 0.85)}" stroke="{INK}" stroke-width="3"/>'
            + "".join(f'<path d="M{x} 76 V96" stroke="{BLUE}" stroke-width="5" stroke-linecap="round"/>' for x in range(12, 62, 8)))
    return svg(70, 100, body)


def feather_duster():
    """A long duster with a fan of pink feathers."""
    feathers = "".join(f'<ellipse cx="{34 + dx}" cy="{28 + abs(dx) * 0.4:.0f}" rx="11" ry="26" fill="{c}" stroke="{INK}" '
                       f'stroke-width="2.5" transform="rotate({dx * 1.3:.0f} {34 + dx} 54)"/>'
                       for dx, c in ((-18, PINK), (18, PINK), (-8, PURPLE), (8, PURPLE), (0, CORAL)))
    body = feathers + (f'<rect x="28" y="52" width="12" height="80" rx="5" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
                       f'<rect x="25" y="48" width="18" height="12" rx="4" fill="{SUN}" stroke="{INK}" stroke-width="3"/>')
    return svg(68, 136, body)


def progress_frame():
    return svg(320, 40, f'<rect x="2" y="2" width="316" height="36" rx="18" fill="#fff" stroke="{INK}" stroke-width="4"/>')


def progress_fill():
    return svg(292, 22, f'<rect width="292" height="22" rx="11" fill="{GREEN}"/>'
                        f'<rect x="8" y="4" width="276" height="6" rx="3" fill="#fff" opacity="0.45"/>')


# --- pictures: air conditioner ---------------------------------------------------------------------

def card():
    return svg(700, 400, f'<rect x="6" y="10" width="688" height="384" rx="40" fill="#000" opacity="0.15"/>'
                         f'<rect x="4" y="4" width="688" height="384" rx="40" fill="{CREAM}" stroke="{SUN}" stroke-width="10"/>')


def air_conditioner():
    body = (f'<rect x="6" y="6" width="308" height="98" rx="22" fill="#fff" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="30" y="70" width="260" height="18" rx="9" fill="#dde6ee" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M40 79 H280" stroke="#a9b8c6" stroke-width="3"/>'
            f'<circle cx="276" cy="30" r="7" fill="{GREEN}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="24" y="14" width="8" height="22" rx="3" fill="{RED}" stroke="{INK}" stroke-width="2"/>')
    return svg(320, 110, body)


def hose():
    """The pump's hose, from the side of the barrel up to the air conditioner."""
    d = "M118 112 Q128 40 70 40 Q24 40 16 6"
    return svg(130, 130, f'<path d="{d}" stroke="{INK}" stroke-width="11" fill="none" stroke-linecap="round"/>'
                         f'<path d="{d}" stroke="#5a5a66" stroke-width="6" fill="none" stroke-linecap="round"/>')


def cold_wind():
    body = "".join(f'<path d="M{x} 6 Q{x - 14} 30 {x} 52 Q{x + 14} 72 {x} 96" stroke="#7fd0ff" stroke-width="7" fill="none" '
                   f'stroke-linecap="round"/>' for x in (40, 100, 160, 220))
    return svg(260, 100, body)


def snowflake():
    arms = "".join(f'<path d="M20 20 L{20 + 16 * dx:.1f} {20 + 16 * dy:.1f}" stroke="#fff" stroke-width="5" stroke-linecap="round"/>'
                   for dx, dy in ((1, 0), (-1, 0), (0.5, 0.87), (-0.5, 0.87), (0.5, -0.87), (-0.5, -0.87)))
    outline = arms.replace('stroke="#fff" stroke-width="5"', f'stroke="#4aa3ff" stroke-width="9"')
    return svg(40, 40, outline + arms)


def pump_body():
    """A hand pump's barrel on its foot."""
    body = (f'<rect x="22" y="6" width="36" height="100" rx="10" fill="{RED}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="22" y="30" width="36" height="10" fill="#fff" opacity="0.6"/>'
            f'<rect x="4" y="102" width="72" height="16" rx="7" fill="#555" stroke="{INK}" stroke-width="4"/>')
    return svg(80, 122, body)


def pump_handle():
    body = (f'<rect x="44" y="16" width="12" height="60" fill="#bbb" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="8" y="4" width="84" height="18" rx="9" fill="{SUN}" stroke="{INK}" stroke-width="4"/>')
    return svg(100, 76, body)


def gauge_dial():
    ticks = "".join(f'<path d="M50 50 L{50 + 40 * dx:.1f} {50 - 40 * dy:.1f}" stroke="{c}" stroke-width="8"/>'
                    for dx, dy, c in ((-0.87, 0.5, RED), (-0.5, 0.87, ORANGE), (0, 1, SUN), (0.5, 0.87, "#7fd0ff"),
                                      (0.87, 0.5, BLUE)))
    body = (f'<circle cx="50" cy="50" r="46" fill="#fff" stroke="{INK}" stroke-width="4"/>{ticks}'
            f'<circle cx="50" cy="50" r="28" fill="#fff"/>')
    return svg(100, 100, body)


def gauge_needle():
    return svg(12, 80, f'<path d="M6 4 L10 70 H2 Z" fill="{INK}"/><circle cx="6" cy="70" r="6" fill="{INK}"/>')


# --- pictures: colouring ----------------------------------------------------------------------------

FLOWER_PETALS = [(150, 150), (120, 172), (180, 172), (130, 128), (170, 128)]


def flower_layer(part):
    """One layer of the picture to colour, 300 x 230: "lines" (the outline), "red" (petals and sun) or
    "green" (stem, leaves and grass)."""
    if part == "red":
        fill, stroke = RED, "none"
    elif part == "green":
        fill, stroke = GREEN, "none"
    else:
        fill, stroke = "none", INK
    w = 4 if part == "lines" else 0
    head = "".join(f'<circle cx="{x}" cy="{230 - yy}" r="22" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>'
                   for x, yy in FLOWER_PETALS)
    sun = f'<circle cx="254" cy="46" r="24" fill="{fill if part != "green" else "none"}" stroke="{stroke}" stroke-width="{w}"/>'
    stem = (f'<path d="M146 98 H154 V196 H146 Z" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>'
            f'<path d="M150 160 Q112 146 100 120 Q136 122 150 150 Z" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>'
            f'<path d="M150 140 Q190 126 200 100 Q164 104 150 132 Z" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>'
            f'<path d="M10 196 Q80 176 150 192 Q220 176 290 196 V222 H10 Z" fill="{fill}" stroke="{stroke}" stroke-width="{w}"/>')
    centre = f'<circle cx="150" cy="80" r="14" fill="{SUN if part == "lines" else "none"}" stroke="{stroke}" stroke-width="{w}"/>'
    frame = (f'<rect x="2" y="2" width="296" height="226" rx="16" fill="none" stroke="{WOOD}" stroke-width="6"/>'
             if part == "lines" else "")
    if part == "red":
        return svg(300, 230, head + sun)
    if part == "green":
        return svg(300, 230, stem)
    return svg(300, 230, stem + head + centre + sun + frame)


def paper_sheet():
    """The white sheet under the colour layers."""
    return svg(300, 230, '<rect x="2" y="2" width="296" height="226" rx="16" fill="#fff"/>')


def pencil(color):
    """A pencil lying at a slant, point down to the left."""
    body = (f'<g transform="rotate(45 55 55)"><rect x="44" y="4" width="22" height="78" fill="{color}" stroke="{INK}" '
            f'stroke-width="3"/><rect x="44" y="4" width="22" height="12" fill="{PINK}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M44 82 L55 106 L66 82 Z" fill="#f2c894" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M51 97 L55 106 L59 97 Z" fill="{color}"/></g>')
    return svg(110, 110, body)


# --- pictures: pillow -------------------------------------------------------------------------------

def pillow():
    """A fluffy pillow with a torn hole and stuffing peeking out (its face is a separate sprite)."""
    hx, hy = HOLE[0] - PILLOW[0] + 170, 110 - (HOLE[1] - PILLOW[1])
    body = (f'<path d="M20 30 Q170 0 320 30 Q340 110 320 190 Q170 220 20 190 Q0 110 20 30 Z" fill="#fff" '
            f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M40 50 Q170 26 300 50" stroke="#e4ecff" stroke-width="8" fill="none"/>'
            f'<path d="M{hx - 30} {hy - 8} L{hx - 16} {hy - 24} L{hx} {hy - 14} L{hx + 18} {hy - 26} L{hx + 32} {hy - 6} '
            f'L{hx + 24} {hy + 18} L{hx} {hy + 24} L{hx - 24} {hy + 18} Z" fill="#d8c8b8" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="{hx - 6}" cy="{hy}" r="10" fill="#fff" stroke="#ccc" stroke-width="2"/>'
            f'<circle cx="{hx + 10}" cy="{hy + 4}" r="8" fill="#fff" stroke="#ccc" stroke-width="2"/>')
    return svg(340, 220, body)


def pillow_face(happy):
    mouth = ('<path d="M34 30 Q50 46 66 30" stroke="{ink}" stroke-width="5" fill="none" stroke-linecap="round"/>' if happy
             else '<path d="M34 40 Q50 26 66 40" stroke="{ink}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    body = (f'<circle cx="30" cy="12" r="7" fill="{INK}"/><circle cx="70" cy="12" r="7" fill="{INK}"/>'
            f'<ellipse cx="16" cy="30" rx="9" ry="6" fill="{PINK}" opacity="0.7"/>'
            f'<ellipse cx="84" cy="30" rx="9" ry="6" fill="{PINK}" opacity="0.7"/>' + mouth.replace("{ink}", INK))
    if not happy:
        body += '<path d="M80 18 Q84 28 80 32 Q76 28 80 18 Z" fill="#7fd0ff"/>'
    return svg(100, 50, body)


def patch():
    """A square of flowery cloth with a heart."""
    from art import heart_path
    body = (f'<rect x="4" y="4" width="82" height="72" rx="10" fill="{SUN}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{heart_path(45, 40, 16)}" fill="{CORAL}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="12" y="12" width="66" height="56" rx="6" fill="none" stroke="#fff" stroke-width="3" '
            f'stroke-dasharray="7 6"/>')
    return svg(90, 80, body)


def needle():
    body = (f'<path d="M18 92 Q40 100 60 80 Q84 56 72 34" stroke="{RED}" stroke-width="4" fill="none" stroke-linecap="round"/>'
            f'<g transform="rotate(45 55 55)"><path d="M50 6 Q55 0 60 6 V96 L55 108 L50 96 Z" fill="#c8ccd6" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/><ellipse cx="55" cy="16" rx="2.5" ry="6" fill="#fff" '
            f'stroke="{INK}" stroke-width="2"/></g>')
    return svg(110, 110, body)


def stitches():
    """Red cross stitches round the patch, seen once the needle has sewn it on."""
    marks = []
    for x in range(10, 100, 18):
        for yy in (6, 82):
            marks.append(f'<path d="M{x} {yy} l8 6 M{x + 8} {yy} l-8 6" stroke="{RED}" stroke-width="3.5" stroke-linecap="round"/>')
    for yy in range(22, 76, 18):
        for x in (4, 96):
            marks.append(f'<path d="M{x} {yy} l6 8 M{x + 6} {yy} l-6 8" stroke="{RED}" stroke-width="3.5" stroke-linecap="round"/>')
    return svg(108, 96, "".join(marks))


# --- pictures: task bar -----------------------------------------------------------------------------

BUTTON_COLOURS = [ORANGE, GREEN, TEAL, BLUE, PURPLE, "#4cc3e8", CORAL, PINK]


def bar_strip():
    return svg(BAR_SIZE[0], BAR_SIZE[1], f'<rect x="4" y="4" width="{BAR_SIZE[0] - 8}" height="{BAR_SIZE[1] - 8}" rx="34" '
                                         f'fill="{shade(WOOD, 1.2)}" stroke="{INK}" stroke-width="4"/>')


def task_button(color):
    return svg(56, 56, f'<circle cx="28" cy="30" r="25" fill="#000" opacity="0.18"/>'
                       f'<circle cx="28" cy="28" r="25" fill="{shade(color, 0.8)}" stroke="{INK}" stroke-width="3"/>'
                       f'<circle cx="28" cy="26" r="20" fill="{color}"/>')


def pictures():
    pics = {
        P + "bg.png": room_backdrop(),
        P + "toyBox.png": toy_box(), P + "dustbin.png": dustbin(), P + "basket.png": basket(),
        P + "teddy.png": teddy(), P + "ball.png": ball(), P + "car.png": car(), P + "blocks.png": blocks(),
        P + "banana.png": banana_peel(), P + "paper.png": crumpled_paper(), P + "can.png": drink_can(),
        P + "core.png": apple_core(), P + "shirt.png": shirt(), P + "sock.png": sock(), P + "pants.png": pants(),
        P + "dress.png": dress(), P + "dust.png": dust_patch(), P + "spider.png": spider_web(),
        P + "brush.png": scrub_brush(), P + "duster.png": feather_duster(),
        P + "barFrame.png": progress_frame(), P + "barFill.png": progress_fill(),
        P + "card.png": card(), P + "ac.png": air_conditioner(), P + "hose.png": hose(), P + "wind.png": cold_wind(),
        P + "snow.png": snowflake(), P + "pump.png": pump_body(), P + "pumpHandle.png": pump_handle(),
        P + "gauge.png": gauge_dial(), P + "gaugeNeedle.png": gauge_needle(),
        P + "paperSheet.png": paper_sheet(), P + "flowerLines.png": flower_layer("lines"), P + "flowerRed.png": flower_layer("red"),
        P + "flowerGreen.png": flower_layer("green"),
        P + "pencilRed.png": pencil(RED), P + "pencilGreen.png": pencil(GREEN),
        P + "pillow.png": pillow(), P + "pillowSad.png": pillow_face(False), P + "pillowHappy.png": pillow_face(True),
        P + "patch.png": patch(), P + "needle.png": needle(), P + "stitches.png": stitches(),
        P + "barStrip.png": bar_strip(),
    }
    for i, color in enumerate(BUTTON_COLOURS):
        pics[P + f"button{i + 1}.png"] = task_button(color)
    return pics


# --- the task bar ("tovelLevelBtns.csb", run on the room's "btns") -----------------------------------

# Each button's tool icon ("item"): a picture of the room and its scale on the 56-unit button.
BUTTON_ICONS = [("teddy.png", 0.5), ("dustbin.png", 0.28), ("basket.png", 0.22), ("brush.png", 0.4),
                ("duster.png", 0.31), ("snow.png", 1.0), ("pencilRed.png", 0.42), ("pillow.png", 0.13)]
BAR_REST = 270  # no button moves from here on: a still bar for the pause frames 0, 50 and 270


def bar_file():
    w, h = BAR_SIZE
    kids = [sprite("strip", P + "barStrip.png", w / 2, h / 2)]
    for i, (picture, scale) in enumerate(BUTTON_ICONS):
        kids.append(sprite(f"btn{i + 1}", P + f"button{i + 1}.png", w / 2, button_y(i),
                           children=[sprite("item", P + picture, 28, 28, scale=scale)]))
    root = {"name": "root", "type": "node", "size": [w, h], "anchor": [0.5, 0.5], "children": kids}
    tl = Timeline()
    # Frame 0 is the bar at rest; "btnsCome" slides it in from the right edge.
    tl.key("", "position", 0, list(BAR_AT), "constant")
    s, e = tl.anim("btnsCome", 1, 40)
    tl.key("", "position", s, list(BAR_AWAY), "backOut")
    tl.key("", "position", e, list(BAR_AT))
    for i in range(8):
        b = f"btn{i + 1}"
        s, e = tl.anim(f"btnAni{i + 1}", 60 + 26 * i, 84 + 26 * i)
        tl.keys(b, "scale", [(0, [1, 1]), (s, [1, 1]), (s + 12, [1.22, 1.22]), (e, [1, 1]), (BAR_REST, [1, 1])],
                "sineInOut")
        tl.keys(b, "rotation", [(0, 0), (s, 0), (s + 6, 12), (s + 12, 0), (s + 18, -12), (e, 0), (BAR_REST, 0)],
                "sineInOut")
    doc = scene(root, tl)
    doc["timeline"]["duration"] = BAR_REST
    return doc


# --- the room file ("tovelLevel1.csb"): nodes ----------------------------------------------------------

TIDY = [
    # objects, their target, where it stands and waits, the frame the group starts at, animation names
    {"objects": TOYS, "prefix": "toy", "target": "toyBoxPart", "picture": "toyBox.png", "at": TOY_BOX,
     "away": TOY_BOX_AWAY, "base": 0, "come": "toyBoxCome", "go": "toyBoxGo", "hint": "itemAni", "move": "itemMove"},
    {"objects": GARBAGE, "prefix": "garbage", "target": "dustbinpart", "picture": "dustbin.png", "at": DUSTBIN,
     "away": DUSTBIN_AWAY, "base": 500, "come": "dustBinCome", "go": "dustBinGo", "hint": "garbageAni",
     "move": "garbageMove"},
    {"objects": CLOTHES, "prefix": "cloth", "target": "basketPart", "picture": "basket.png", "at": BASKET,
     "away": BASKET_AWAY, "base": 1000, "come": "basketCome", "go": "basketGo", "hint": "clothAni",
     "move": "clothMove"},
]


def dropped(at):
    return [at[0], at[1] + PANEL_DROP]


def room_nodes():
    kids = [sprite("bg", P + "bg.png", 480, 320),
            sprite("spider", P + "spider.png", *SPIDER, z=1),
            sprite("dust", P + "dust.png", *DUST, z=1),
            embed("Girl", "tovellevelGirl.csb", *GIRL, (200, 350), anchor=[0.5, 0], scale=0.75, z=1),
            particle("dustParticle", "particles/roomDust.plist", *DUST, z=2),
            particle("spiderParticle", "particles/roomDust.plist", *SPIDER, z=2)]
    for g in TIDY:
        kids.append(sprite(g["target"], P + g["picture"], *g["away"], z=2))
        for k, (picture, x, y) in enumerate(g["objects"]):
            kids.append(sprite(f'{g["prefix"]}{k + 1}', P + picture + ".png", x, y, z=3))

    # Air conditioner: the card and what only moves with it, then the pump the child taps.
    ac = [sprite("card", P + "card.png", *CARD), sprite("hose", P + "hose.png", 470, 262),
          sprite("ac", P + "ac.png", *AC, children=[sprite("acFace", P + "pillowSad.png", 160, 50)]),
          sprite("acWind", P + "wind.png", *AC_WIND, opacity=0),
          sprite("gauge", P + "gauge.png", *GAUGE), sprite("gaugeNeedle", P + "gaugeNeedle.png", GAUGE[0], GAUGE[1],
                                                           anchor=[0.5, 0.125], rotation=-70),
          sprite("pumpHandle", P + "pumpHandle.png", *PUMP_HANDLE)]
    ac += [sprite(f"snow{i}", P + "snow.png", AC[0] - 90 + 90 * i, AC[1] - 60, opacity=0) for i in range(3)]
    kids.append(node("acScreen", 0, PANEL_DROP, ac, z=4))
    kids.append(sprite("pump", P + "pump.png", *dropped(PUMP), z=5))

    # Colouring: the picture's sheet, its two colour layers under the outline, the pencils, the area
    # the pencils colour.
    ox, oy = PICTURE[0] - CARD[0], PICTURE[1] - CARD[1]
    paint = [sprite("card", P + "card.png", 0, 0), sprite("sheet", P + "paperSheet.png", ox, oy),
             sprite("color1", P + "flowerRed.png", ox, oy, opacity=0),
             sprite("color2", P + "flowerGreen.png", ox, oy, opacity=0),
             sprite("lines", P + "flowerLines.png", ox, oy)]
    kids.append(node("paining", CARD[0], CARD[1] + PANEL_DROP, paint, z=4))
    kids.append(node("dummyPaint", *PICTURE, size=[300, 230], anchor=[0.5, 0.5]))
    kids.append(particle("paintStar", "particles/roomPaint.plist", *PICTURE, z=6))
    for k, picture in enumerate(("pencilRed.png", "pencilGreen.png")):
        kids.append(sprite(f"pencil{k + 1}", P + picture, PENCIL_HOMES[k][0], -120, z=6))

    # Pillow: the card, the pillow with its face, the patch, the needle and the stitches it sews.
    face_at = [105, 128]
    kids.append(node("pillowScreen", 0, PANEL_DROP, [sprite("card", P + "card.png", *CARD)], z=4))
    kids.append(sprite("pillow", P + "pillow.png", *dropped(PILLOW), z=5,
                       children=[sprite("pillowFace", P + "pillowSad.png", *face_at)]))
    kids.append(sprite("patch", P + "patch.png", *dropped(PATCH_HOME), z=6))
    kids.append(sprite("stitches", P + "stitches.png", *dropped(HOLE), z=7, opacity=0))
    kids.append(sprite("needle", P + "needle.png", *dropped(NEEDLE_HOME), z=7))

    # The tools of the scrubbing tasks wait on their task buttons, hidden until taken out.
    kids.append(sprite("brush1", P + "brush.png", 896, 186, z=8, visible=False))
    kids.append(sprite("brush2", P + "duster.png", 920, 345, z=8, visible=False))
    kids.append(embed("btns", "tovelLevelBtns.csb", *BAR_AWAY, BAR_SIZE, z=6))
    kids.append(sprite("bar", P + "barFrame.png", 480, 596, z=8,
                       children=[sprite("bar1", P + "barFill.png", 14, 20, anchor=[0, 0.5], scale=[0, 1])]))
    kids.append(sprite("moreGames", "scenes/common/promo.png", 60, 580, z=9))
    return kids


# --- the room file: timeline ---------------------------------------------------------------------------

def slide(tl, path, start, end, away, at, ease="backOut"):
    """`path` moves from `away` to `at` over start..end and then stays (until its next key)."""
    tl.key(path, "position", start, list(away), ease)
    tl.key(path, "position", end, list(at), "constant")


def wiggle(tl, path, s, e, turn=12, grow=1.12):
    """A hint: the object rocks and swells a little where it lies (rotation and scale only)."""
    tl.keys(path, "rotation", [(s, 0), (s + 6, -turn), (s + 12, 0), (s + 18, turn), (e, 0)], "sineInOut")
    tl.keys(path, "scale", [(s, [1, 1]), (s + 12, [grow, grow]), (e, [1, 1])], "sineInOut")


def rest(tl, path, frame, scale=1.15):
    """A still frame: the object upright, a little bigger while a finger holds it."""
    tl.key(path, "rotation", frame, 0)
    tl.key(path, "scale", frame, [scale, scale])


def tidy_timeline(tl, g):
    b, box = g["base"], g["target"]
    s, e = tl.anim(g["come"], b + 1, b + 30)
    slide(tl, box, s, e, g["away"], g["at"])
    tl.key(box, "scale", s, [1, 1])
    top = g["at"][1] + 60
    for k in range(4):
        obj = f'{g["prefix"]}{k + 1}'
        s, e = tl.anim(f'{g["hint"]}{k + 1}', b + 40 + 100 * k, b + 65 + 100 * k)
        wiggle(tl, obj, s, e)
        rest(tl, obj, b + 70 + 100 * k)
        # Accepted: the object hops over the opening and drops in; the target gives a little squash.
        s, e = tl.anim(f'{g["move"]}{k + 1}', b + 75 + 100 * k, b + 95 + 100 * k)
        tl.keys(obj, "position", [(s, [g["at"][0], top + 40]), (s + 8, [g["at"][0], top + 60]),
                                  (e, [g["at"][0], g["at"][1] + 10])], "sineInOut")
        tl.keys(obj, "scale", [(s, [1.15, 1.15]), (e, [0.35, 0.35])], "quadIn")
        tl.key(obj, "visible", e, False)
        tl.keys(box, "scale", [(s + 12, [1, 1]), (s + 16, [1.12, 0.88]), (e, [1, 1])], "sineInOut")
    s, e = tl.anim(g["go"], b + 400, b + 430)
    slide(tl, box, s, e, g["at"], g["away"], "backIn")


def ac_timeline(tl):
    s, e = tl.anim("acScreencome", 1500, 1530)
    slide(tl, "acScreen", s, e, [0, PANEL_DROP], [0, 0])
    slide(tl, "pump", s, e, dropped(PUMP), PUMP)
    # Six strokes of the handle, the gauge swings from hot to cold and the air conditioner blows snow.
    s, e = tl.anim("fillAir", 1540, 1720)
    hx, hy = PUMP_HANDLE
    strokes = []
    for i in range(6):
        a = s + 25 * i
        strokes += [(a, [hx, hy]), (a + 12, [hx, hy - 38]), (a + 24, [hx, hy])]
    tl.keys("acScreen/pumpHandle", "position", strokes + [(e, [hx, hy])], "sineInOut")
    tl.keys("pump", "scale", [(s, [1, 1]), (e, [1, 1])])
    tl.keys("acScreen/gaugeNeedle", "rotation", [(s, -70), (s + 150, 70), (e, 70)], "sineInOut")
    tl.key("acScreen/ac/acFace", "picture", s, P + "pillowSad.png")
    tl.key("acScreen/ac/acFace", "picture", s + 90, P + "pillowHappy.png")
    tl.keys("acScreen/acWind", "opacity", [(s, 0), (s + 60, 0), (s + 90, 255), (e, 255)])
    tl.keys("acScreen/acWind", "position", [(s + 60, list(AC_WIND)), (s + 90, [AC_WIND[0], AC_WIND[1] - 12]),
                                            (s + 120, list(AC_WIND)), (s + 150, [AC_WIND[0], AC_WIND[1] - 12]),
                                            (e, list(AC_WIND))], "sineInOut")
    for i in range(3):
        x0, y0 = AC[0] - 90 + 90 * i, AC[1] - 60
        keys, ops = [], []
        for a in range(s + 70 + 12 * i, e - 30, 40):
            keys += [(a, [x0, y0]), (a + 39, [x0 + (16 if i % 2 else -16), y0 - 170])]
            ops += [(a, 0), (a + 6, 255), (a + 32, 255), (a + 39, 0)]
        tl.keys(f"acScreen/snow{i}", "position", keys, "sineOut")
        tl.keys(f"acScreen/snow{i}", "opacity", [(s, 0)] + ops + [(e, 0)])


def colouring_timeline(tl):
    # The air conditioner's card goes down as the picture comes up with the two pencils.
    s, e = tl.anim("coloringScreenCome", 1750, 1800)
    tl.keys("acScreen", "position", [(s, [0, 0]), (s + 20, [0, PANEL_DROP])], "quadIn")
    tl.keys("pump", "position", [(s, list(PUMP)), (s + 20, dropped(PUMP))], "quadIn")
    slide(tl, "paining", s + 20, e, [CARD[0], CARD[1] + PANEL_DROP], CARD)
    for k, (x, y) in enumerate(PENCIL_HOMES):
        slide(tl, f"pencil{k + 1}", s + 25, e, [x, -120], [x, y])
    for k, (hint, held) in enumerate(((1820, 1890), (1900, 1940))):
        s, e = tl.anim(f"pencilAni{k + 1}", hint, hint + 30)
        wiggle(tl, f"pencil{k + 1}", s, e, turn=10)
        rest(tl, f"pencil{k + 1}", held, 1.0)
    s, e = tl.anim("coloringScreenGo", 1960, 1990)
    tl.keys("paining", "position", [(s, list(CARD)), (e, [CARD[0], CARD[1] + PANEL_DROP])], "backIn")
    for k, (x, y) in enumerate(PENCIL_HOMES):
        tl.keys(f"pencil{k + 1}", "position", [(s, [x, y]), (e, [x, -120])], "backIn")


def pillow_timeline(tl):
    s, e = tl.anim("pilowscreenCome", 2040, 2070)
    slide(tl, "pillowScreen", s, e, [0, PANEL_DROP], [0, 0])
    for name, at in (("pillow", PILLOW), ("stitches", HOLE), ("patch", PATCH_HOME), ("needle", NEEDLE_HOME)):
        slide(tl, name, s, e, dropped(at), at)
    s, e = tl.anim("patchAni", 2072, 2096)
    wiggle(tl, "patch", s, e)
    rest(tl, "patch", 2100)
    # The patch lands over the hole.
    s, e = tl.anim("patchMove", 2110, 2130)
    tl.keys("patch", "position", [(s, [HOLE[0], HOLE[1] + 50]), (e, list(HOLE))], "bounceOut")
    tl.keys("patch", "scale", [(s, [1.15, 1.15]), (e, [1, 1])])
    tl.key("patch", "rotation", s, 0)
    s, e = tl.anim("needleAni", 2140, 2164)
    wiggle(tl, "needle", s, e, turn=14)
    # The needle sews once round the patch while the stitches appear.
    s, e = tl.anim("needleMove", 2170, 2260)
    round_trip = [(s, list(NEEDLE_HOME))]
    for i in range(9):
        corner = [(-1, -1), (1, -1), (1, 1), (-1, 1)][i % 4]
        round_trip.append((s + 10 + 10 * i, [HOLE[0] + 62 * corner[0] + 40, HOLE[1] + 52 * corner[1] + 40]))
    tl.keys("needle", "position", round_trip, "sineInOut")
    tl.keys("needle", "scale", [(s, [1, 1]), (e, [1, 1])])
    tl.keys("stitches", "opacity", [(s, 0), (s + 20, 0), (e, 255)])
    # Mended: the needle goes back, the pillow smiles and bounces.
    s, e = tl.anim("needledone", 2270, 2315)
    tl.keys("needle", "position", [(s, round_trip[-1][1]), (s + 20, list(NEEDLE_HOME))], "sineInOut")
    tl.key("pillow/pillowFace", "picture", s, P + "pillowHappy.png")
    tl.keys("pillow/pillowFace", "scale", [(s, [1, 1]), (s + 8, [1.3, 1.3]), (s + 18, [1, 1]), (s + 26, [1.2, 1.2]),
                                           (e, [1, 1])], "sineInOut")


def room_file():
    tl = Timeline()
    for g in TIDY:
        tidy_timeline(tl, g)
    ac_timeline(tl)
    colouring_timeline(tl)
    pillow_timeline(tl)
    return scene(screen_root(room_nodes()), tl)


def dust_particles():
    """Grey puffs rising from the brush."""
    return {"texture": "sparkle.png", "maxParticles": 30, "duration": 0.35, "emissionRate": 80,
            "life": 0.6, "lifeVariance": 0.15, "angle": 90, "angleVariance": 70, "speed": 90, "speedVariance": 30,
            "gravity": [0, 40], "positionVariance": [40, 16], "startSize": 26, "startSizeVariance": 8,
            "endSize": 44, "endSizeVariance": 8, "startSpin": 0, "startSpinVariance": 0, "endSpin": 0,
            "endSpinVariance": 0, "startColor": [0.65, 0.65, 0.65, 0.9], "startColorVariance": [0.05, 0.05, 0.05, 0],
            "endColor": [0.8, 0.8, 0.8, 0], "endColorVariance": [0, 0, 0, 0], "additive": False}


def paint_particles():
    """Little coloured stars over the picture while it is coloured."""
    return {"texture": "star.png", "maxParticles": 24, "duration": 0.35, "emissionRate": 60,
            "life": 0.7, "lifeVariance": 0.2, "angle": 90, "angleVariance": 180, "speed": 70, "speedVariance": 30,
            "gravity": [0, -40], "positionVariance": [120, 80], "startSize": 22, "startSizeVariance": 6,
            "endSize": 4, "endSizeVariance": 0, "startSpin": 0, "startSpinVariance": 90, "endSpin": 180,
            "endSpinVariance": 90, "startColor": [1, 0.6, 0.3, 1], "startColorVariance": [0, 0.3, 0.3, 0],
            "endColor": [1, 1, 1, 0], "endColorVariance": [0, 0, 0, 0], "additive": True}


def generate():
    files = {
        "scenes/tovelLevel1.csb": room_file(),
        "scenes/tovelLevelBtns.csb": bar_file(),
        "scenes/tovellevelGirl.csb": character_file(1),
        "particles/roomDust.plist": dust_particles(),
        "particles/roomPaint.plist": paint_particles(),
    }
    files.update(pictures())
    return files
