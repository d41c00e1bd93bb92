"""Scene files and pictures of the kitchen: "Cleaning.csb" with its backdrop, task buttons and two
children, and one panel file per stage (dustbin and basket, cabinet, dishes, eggs, tea, toast, eating).

Sections: pictures (tidying, cabinet, dishes, breakfast, eating, task buttons), the children, the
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
from art import BLUE, CORAL, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, SUN as YELLOW  # noqa: E402
from art import TEAL, WHITE, WOOD, outlined, round_button, shade, star_points, svg  # noqa: E402
from scenes import Timeline, embed, node, scene, screen_root, sprite  # noqa: E402

P = "activities/kitchen/"
STEEL, STEEL_DARK = "#cfd8e3", "#8a9bb0"
TEA, MILK, TOAST = "#b5651d", "#fffdf5", "#e0a050"


def pic(name):
    return P + name + ".png"


def stroke(w=3):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# --- pictures: tidying ---------------------------------------------------------------------------

def paper_ball():
    return svg(64, 64, f'<path d="M10 30 L18 12 L36 6 L54 16 L58 38 L46 56 L22 58 L8 44 Z" fill="{WHITE}" '
                       f'{stroke()}/><path d="M18 22 L32 30 L28 44 M36 14 L40 30 L52 34 M22 50 L30 42" '
                       f'fill="none" stroke="{STEEL_DARK}" stroke-width="2.5" stroke-linecap="round"/>')


def banana_peel():
    return svg(80, 64, f'<path d="M40 14 C30 30 14 36 6 56 C20 50 30 44 38 36 C40 46 44 54 58 60 C54 46 50 36 '
                       f'46 30 C56 34 66 40 76 40 C66 28 54 24 44 22 Z" fill="{YELLOW}" {stroke()}/>'
                       f'<rect x="37" y="4" width="8" height="14" rx="3" fill="{shade(WOOD, 0.7)}" {stroke(2)}/>'
                       f'<circle cx="30" cy="42" r="3" fill="{shade(WOOD, 0.7)}"/>')


def apple_core():
    return svg(56, 76, f'<path d="M10 12 C24 16 32 16 46 12 C40 26 36 30 36 38 C36 46 40 52 46 64 C32 60 24 60 '
                       f'10 64 C16 52 20 46 20 38 C20 30 16 26 10 12 Z" fill="{CREAM}" {stroke()}/>'
                       f'<path d="M10 12 C18 4 38 4 46 12 M10 64 C18 72 38 72 46 64" fill="{RED}" {stroke()}/>'
                       f'<rect x="26" y="0" width="5" height="10" fill="{shade(WOOD, 0.6)}"/>'
                       f'<ellipse cx="28" cy="34" rx="3" ry="5" fill="{INK}"/>')


def juice_box():
    return svg(50, 72, f'<rect x="6" y="16" width="38" height="52" rx="4" fill="{ORANGE}" {stroke()}/>'
                       f'<path d="M6 16 L14 8 H44 V16" fill="{shade(ORANGE, 0.8)}" {stroke()}/>'
                       f'<rect x="30" y="0" width="5" height="14" fill="{PINK}" {stroke(2)}/>'
                       f'<circle cx="25" cy="42" r="10" fill="{YELLOW}" {stroke(2)}/>')


def crumbs():
    body = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{shade(WOOD, 0.8)}" {stroke(2)}/>'
                   for x, y, r in [(14, 36, 8), (30, 28, 10), (48, 38, 9), (62, 30, 7), (40, 14, 6), (22, 14, 5)])
    return svg(76, 50, body)


def dustbin_body():
    return svg(150, 160, f'<path d="M14 10 H136 L122 152 H28 Z" fill="{GREEN}" {stroke(4)}/>'
                         f'<path d="M46 30 L52 130 M75 30 V130 M104 30 L98 130" stroke="{shade(GREEN, 0.7)}" '
                         f'stroke-width="6" stroke-linecap="round"/>'
                         f'<rect x="56" y="120" width="38" height="12" rx="5" fill="{shade(GREEN, 0.7)}"/>')


def dustbin_lid():
    return svg(170, 40, f'<path d="M6 34 Q85 -4 164 34 Z" fill="{shade(GREEN, 0.85)}" {stroke(4)}/>'
                        f'<rect x="66" y="4" width="38" height="12" rx="6" fill="{shade(GREEN, 0.7)}" {stroke(3)}/>')


def basket(front):
    if front:
        return svg(230, 60, f'<path d="M6 6 H224 L210 54 H20 Z" fill="{WOOD}" {stroke(4)}/>'
                            f'<path d="M30 18 H200 M40 34 H190" stroke="{shade(WOOD, 0.75)}" stroke-width="5"/>')
    return svg(230, 150, f'<path d="M6 146 H224 L214 30 H16 Z" fill="{shade(WOOD, 0.8)}" {stroke(4)}/>'
                         f'<path d="M40 26 Q115 -20 190 26" fill="none" {stroke(8)}/>'
                         f'<path d="M40 26 Q115 -20 190 26" fill="none" stroke="{WOOD}" stroke-width="4"/>'
                         + ''.join(f'<path d="M{x} 36 V140" stroke="{shade(WOOD, 0.6)}" stroke-width="4"/>'
                                   for x in range(40, 200, 30)))


def plate(color, dirty):
    body = (f'<circle cx="45" cy="45" r="40" fill="{WHITE}" {stroke(4)}/>'
            f'<circle cx="45" cy="45" r="27" fill="none" stroke="{color}" stroke-width="7"/>')
    if dirty:
        body += (f'<path d="M26 40 Q34 26 46 34 Q58 28 60 44 Q56 58 42 56 Q28 58 26 40 Z" fill="{TEA}" '
                 f'opacity="0.8"/><circle cx="62" cy="60" r="5" fill="{RED}"/><circle cx="30" cy="62" r="4" '
                 f'fill="{GREEN}"/>')
    return svg(90, 90, body)


def hand_hint():
    return svg(70, 80, f'<path d="M28 76 C12 62 8 50 10 40 C12 34 20 34 24 42 L24 12 C24 4 36 4 36 12 L36 34 '
                       f'C38 28 48 28 48 36 C50 30 60 30 60 40 C62 36 68 38 68 46 C68 60 62 70 54 76 Z" '
                       f'fill="{SKIN}" {stroke(3)}/>')


# --- pictures: cabinet -----------------------------------------------------------------------------

def cabinet_closeup():
    doors = ''.join(f'<rect x="{x}" y="70" width="230" height="410" rx="16" fill="{TEAL}" {stroke(5)}/>'
                    f'<rect x="{x + 24}" y="96" width="182" height="358" rx="10" fill="{shade(TEAL, 1.35)}" '
                    f'{stroke(3)}/>' for x in (200, 440))
    knobs = ''.join(f'<circle cx="{x}" cy="290" r="12" fill="{CREAM}" {stroke(3)}/>' for x in (410, 470))
    tiles = ''.join(f'<path d="M0 {y} H960" stroke="#bfe9dd" stroke-width="2"/>' for y in range(40, 640, 40))
    tiles += ''.join(f'<path d="M{x} 0 V640" stroke="#bfe9dd" stroke-width="2"/>' for x in range(40, 960, 40))
    return svg(960, 640, f'<rect width="960" height="640" fill="#e6fbf5"/>{tiles}'
                         f'<rect x="170" y="40" width="540" height="470" rx="24" fill="{shade(TEAL, 0.8)}" '
                         f'{stroke(5)}/>{doors}{knobs}<rect x="0" y="560" width="960" height="80" '
                         f'fill="{WOOD}" {stroke(4)}/>')


def grime(w, h, spots, color):
    body = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{color}" opacity="0.85"/>'
                   for x, y, rx, ry in spots)
    return svg(w, h, body)


CABINET_GRIME = [(70, 60, 50, 30), (180, 90, 60, 36), (290, 70, 44, 28), (110, 170, 56, 34), (230, 190, 70, 40),
                 (320, 170, 30, 22), (60, 230, 34, 20), (170, 120, 30, 20)]


def foam(w, h):
    bubbles = [(0.2, 0.4, 0.16), (0.4, 0.3, 0.2), (0.62, 0.42, 0.17), (0.8, 0.32, 0.13), (0.3, 0.66, 0.15),
               (0.52, 0.64, 0.19), (0.74, 0.68, 0.14), (0.12, 0.7, 0.1), (0.9, 0.6, 0.09)]
    s = min(w, h)
    body = ''.join(f'<circle cx="{fx * w:.0f}" cy="{fy * h:.0f}" r="{fr * s:.0f}" fill="{WHITE}" '
                   f'stroke="#b9d8f0" stroke-width="3" opacity="0.92"/>'
                   f'<circle cx="{fx * w - fr * s * 0.35:.0f}" cy="{fy * h - fr * s * 0.35:.0f}" '
                   f'r="{fr * s * 0.22:.0f}" fill="#d8f0ff"/>' for fx, fy, fr in bubbles)
    return svg(w, h, body)


def spray_bottle():
    return svg(96, 150, f'<rect x="20" y="52" width="56" height="94" rx="14" fill="{BLUE}" {stroke(4)}/>'
                        f'<rect x="32" y="80" width="32" height="36" rx="6" fill="{WHITE}" {stroke(2)}/>'
                        f'<path d="M44 88 l4 8 l4 -8 M40 104 H56" stroke="{BLUE}" stroke-width="3" fill="none"/>'
                        f'<rect x="34" y="30" width="28" height="24" fill="{WHITE}" {stroke(3)}/>'
                        f'<path d="M30 30 V12 H66 L90 20 V28 H62 V30 Z" fill="{CORAL}" {stroke(3)}/>'
                        f'<path d="M40 38 Q30 50 38 60" fill="none" {stroke(3)}/>')


def cloth():
    return svg(120, 84, f'<path d="M8 20 Q30 6 60 14 Q90 22 112 10 L106 64 Q84 78 56 70 Q28 62 12 76 Z" '
                        f'fill="{YELLOW}" {stroke(4)}/><path d="M24 34 Q56 44 96 30 M22 52 Q56 62 94 48" '
                        f'fill="none" stroke="{shade(YELLOW, 0.8)}" stroke-width="4"/>')


def mist():
    dots = [(30, 40, 22), (60, 28, 18), (64, 60, 24), (96, 44, 20), (30, 76, 14), (100, 80, 16)]
    return svg(130, 110, ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#dff3ff" opacity="0.8"/>'
                                 for x, y, r in dots))


def sparkle():
    return svg(60, 60, f'<polygon points="{star_points(30, 30, 28, 9, 4)}" fill="{YELLOW}" {stroke(2)}/>')


# --- pictures: dishes ------------------------------------------------------------------------------

def sink_closeup():
    tiles = ''.join(f'<path d="M0 {y} H960" stroke="#cfe6ff" stroke-width="2"/>' for y in range(40, 300, 40))
    tiles += ''.join(f'<path d="M{x} 0 V270" stroke="#cfe6ff" stroke-width="2"/>' for x in range(40, 960, 40))
    return svg(960, 640, f'<rect width="960" height="640" fill="#eef6ff"/>{tiles}'
                         f'<rect x="0" y="270" width="960" height="370" fill="{CREAM}" {stroke(4)}/>'
                         f'<rect x="0" y="262" width="960" height="30" rx="6" fill="{WOOD}" {stroke(4)}/>'
                         f'<rect x="200" y="300" width="460" height="300" rx="40" fill="{STEEL_DARK}" {stroke(5)}/>'
                         f'<rect x="222" y="318" width="416" height="262" rx="32" fill="{STEEL}" {stroke(3)}/>'
                         f'<circle cx="430" cy="520" r="14" fill="{STEEL_DARK}" {stroke(3)}/>'
                         f'<rect x="720" y="300" width="200" height="220" rx="16" fill="{WHITE}" {stroke(4)}/>'
                         + ''.join(f'<path d="M{x} 330 V500" stroke="{STEEL_DARK}" stroke-width="6" '
                                   f'stroke-linecap="round"/>' for x in range(750, 900, 30)))


def faucet():
    return svg(180, 170, f'<path d="M20 160 V40 Q20 10 60 10 H120 Q160 10 160 50 V80" fill="none" {stroke(26)}/>'
                         f'<path d="M20 160 V40 Q20 10 60 10 H120 Q160 10 160 50 V80" fill="none" '
                         f'stroke="{STEEL}" stroke-width="18" stroke-linecap="round"/>'
                         f'<rect x="140" y="74" width="40" height="18" rx="6" fill="{STEEL_DARK}" {stroke(3)}/>')


def tap_handle():
    return svg(90, 70, f'<rect x="38" y="30" width="14" height="36" fill="{STEEL_DARK}" {stroke(3)}/>'
                       f'<path d="M8 20 Q45 -4 82 20 Q45 40 8 20 Z" fill="{RED}" {stroke(4)}/>'
                       f'<circle cx="45" cy="18" r="6" fill="{WHITE}"/>')


def water():
    return svg(50, 240, f'<rect x="10" y="0" width="30" height="240" rx="14" fill="#8fd6ff" opacity="0.85"/>'
                        f'<path d="M20 10 V230" stroke="#e2f6ff" stroke-width="5" stroke-linecap="round"/>')


def sponge():
    return svg(110, 76, f'<rect x="6" y="30" width="98" height="40" rx="10" fill="{YELLOW}" {stroke(4)}/>'
                        f'<rect x="6" y="8" width="98" height="26" rx="8" fill="{GREEN}" {stroke(4)}/>'
                        + ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{shade(YELLOW, 0.8)}"/>'
                                  for x, y in [(24, 50), (46, 58), (70, 48), (88, 60), (36, 42)]))


PLATE_COLOURS = [BLUE, CORAL, GREEN]


def dish_plate(color):
    return svg(220, 220, f'<circle cx="110" cy="110" r="104" fill="{WHITE}" {stroke(5)}/>'
                         f'<circle cx="110" cy="110" r="72" fill="{shade(color, 1.7)}" stroke="{color}" '
                         f'stroke-width="10"/>')


def plate_dirt():
    return grime(220, 220, [(80, 90, 34, 24), (140, 80, 26, 18), (120, 140, 40, 26), (70, 150, 18, 14),
                            (160, 130, 16, 12), (100, 60, 14, 10)], TEA)


# --- pictures: breakfast ---------------------------------------------------------------------------

def worktop():
    return svg(560, 420, f'<rect x="8" y="8" width="544" height="404" rx="40" fill="{CREAM}" {stroke(5)}/>'
                         f'<rect x="24" y="24" width="512" height="372" rx="30" fill="none" '
                         f'stroke="{shade(CREAM, 0.9)}" stroke-width="6"/>')


def hob():
    return svg(360, 190, f'<rect x="6" y="6" width="348" height="178" rx="20" fill="#4a4f5c" {stroke(5)}/>'
                         f'<ellipse cx="180" cy="80" rx="120" ry="46" fill="#2f333c" stroke="#6b7180" '
                         f'stroke-width="6"/><rect x="6" y="140" width="348" height="44" rx="12" '
                         f'fill="{STEEL}" {stroke(4)}/>')


def frying_pan():
    return svg(330, 110, f'<rect x="236" y="40" width="94" height="24" rx="12" fill="{INK}"/>'
                         f'<ellipse cx="122" cy="56" rx="116" ry="50" fill="#3a3f4a" {stroke(5)}/>'
                         f'<ellipse cx="122" cy="52" rx="96" ry="38" fill="#565c6a"/>')


def oil_bottle():
    return svg(64, 140, f'<path d="M24 4 H40 V36 Q58 50 58 74 V128 Q58 136 50 136 H14 Q6 136 6 128 V74 Q6 50 24 36 Z" '
                        f'fill="{YELLOW}" opacity="0.95" {stroke(4)}/><rect x="22" y="0" width="20" height="14" '
                        f'rx="4" fill="{RED}" {stroke(3)}/><rect x="14" y="84" width="36" height="30" rx="6" '
                        f'fill="{WHITE}" {stroke(2)}/>')


def egg():
    return svg(64, 80, f'<path d="M32 4 C52 4 60 40 60 52 C60 68 48 76 32 76 C16 76 4 68 4 52 C4 40 12 4 32 4 Z" '
                       f'fill="{CREAM}" {stroke(4)}/><ellipse cx="22" cy="28" rx="6" ry="10" fill="{WHITE}"/>')


def shell(left):
    d = ("M4 30 C4 16 14 4 32 4 L28 16 L36 22 L30 30 Z" if left else
         "M60 30 C60 16 50 4 32 4 L28 16 L36 22 L30 30 Z")
    return svg(64, 34, outlined(d, CREAM, 3))


def egg_white():
    return svg(150, 70, f'<path d="M20 36 C10 14 50 6 76 10 C110 4 146 18 136 40 C144 60 100 66 74 62 '
                        f'C40 68 6 56 20 36 Z" fill="{WHITE}" {stroke(3)}/>')


def yolk():
    return svg(50, 40, f'<ellipse cx="25" cy="20" rx="21" ry="16" fill="{ORANGE}" {stroke(3)}/>'
                       f'<ellipse cx="18" cy="14" rx="6" ry="4" fill="#fff3c4"/>')


def oil_pool():
    return svg(150, 50, f'<ellipse cx="75" cy="25" rx="70" ry="20" fill="{YELLOW}" opacity="0.55"/>')


def pour(color, length=120):
    return svg(24, length, f'<rect x="6" y="0" width="12" height="{length}" rx="6" fill="{color}" opacity="0.9"/>')


def flame():
    return svg(40, 50, f'<path d="M20 2 C30 16 38 24 36 36 C34 46 26 48 20 48 C14 48 6 46 4 36 C2 24 12 18 20 2 Z" '
                       f'fill="{ORANGE}" {stroke(2)}/><path d="M20 20 C26 28 28 34 26 40 C24 44 16 44 14 40 '
                       f'C12 34 16 28 20 20 Z" fill="{YELLOW}"/>')


def knob():
    return svg(70, 70, f'<circle cx="35" cy="35" r="30" fill="{RED}" {stroke(4)}/>'
                       f'<rect x="30" y="8" width="10" height="30" rx="5" fill="{WHITE}" {stroke(2)}/>')


def steam():
    return svg(40, 70, f'<path d="M20 66 C6 54 34 42 20 30 C6 18 30 10 22 2" fill="none" stroke="{WHITE}" '
                       f'stroke-width="8" stroke-linecap="round" opacity="0.9"/>')


def cup():
    return svg(170, 150, f'<path d="M130 50 C170 50 170 110 126 112" fill="none" {stroke(14)}/>'
                         f'<path d="M130 50 C170 50 170 110 126 112" fill="none" stroke="{PINK}" stroke-width="8"/>'
                         f'<path d="M10 24 H140 L126 130 Q75 146 24 130 Z" fill="{PINK}" {stroke(5)}/>'
                         f'<ellipse cx="75" cy="24" rx="65" ry="16" fill="{WHITE}" {stroke(4)}/>'
                         f'<circle cx="52" cy="80" r="10" fill="{WHITE}" opacity="0.8"/>'
                         f'<circle cx="92" cy="96" r="8" fill="{WHITE}" opacity="0.8"/>')


def tea_surface():
    return svg(124, 28, f'<ellipse cx="62" cy="14" rx="60" ry="12" fill="{TEA}"/>'
                        f'<ellipse cx="44" cy="10" rx="14" ry="3" fill="#d98a45"/>')


def teapot():
    return svg(170, 130, f'<path d="M130 60 L164 30 L160 46 L136 82 Z" fill="{TEAL}" {stroke(4)}/>'
                         f'<path d="M30 50 C0 50 0 100 34 100" fill="none" {stroke(12)}/>'
                         f'<ellipse cx="82" cy="80" rx="56" ry="44" fill="{TEAL}" {stroke(5)}/>'
                         f'<ellipse cx="82" cy="38" rx="30" ry="10" fill="{shade(TEAL, 0.8)}" {stroke(4)}/>'
                         f'<circle cx="82" cy="24" r="8" fill="{YELLOW}" {stroke(3)}/>'
                         f'<path d="M50 86 Q82 104 114 86" fill="none" stroke="{WHITE}" stroke-width="6" '
                         f'stroke-linecap="round"/>')


def sugar_bowl():
    return svg(110, 84, f'<rect x="22" y="4" width="26" height="24" rx="4" fill="{WHITE}" {stroke(3)}/>'
                        f'<rect x="56" y="8" width="26" height="22" rx="4" fill="{WHITE}" {stroke(3)}/>'
                        f'<path d="M6 26 H104 Q100 78 55 80 Q10 78 6 26 Z" fill="{PURPLE}" {stroke(4)}/>'
                        f'<path d="M26 46 Q55 58 84 46" fill="none" stroke="{WHITE}" stroke-width="6" '
                        f'stroke-linecap="round"/>')


def sugar_cube():
    return svg(30, 30, f'<rect x="3" y="3" width="24" height="24" rx="4" fill="{WHITE}" {stroke(3)}/>')


def toaster(front):
    if front:
        return svg(260, 130, f'<rect x="6" y="6" width="248" height="118" rx="30" fill="{RED}" {stroke(5)}/>'
                             f'<rect x="30" y="30" width="200" height="22" rx="10" fill="{shade(RED, 1.4)}"/>'
                             f'<circle cx="60" cy="96" r="10" fill="{YELLOW}" {stroke(3)}/>')
    return svg(260, 190, f'<rect x="6" y="20" width="248" height="166" rx="34" fill="{shade(RED, 0.8)}" {stroke(5)}/>'
                         f'<rect x="46" y="34" width="72" height="22" rx="10" fill="{INK}"/>'
                         f'<rect x="142" y="34" width="72" height="22" rx="10" fill="{INK}"/>')


def bread(toasted):
    crust, crumb = (shade(TOAST, 0.7), TOAST) if toasted else (TOAST, "#fff1cf")
    return svg(100, 100, f'<path d="M12 96 V40 C-4 30 8 4 50 4 C92 4 104 30 88 40 V96 Z" fill="{crust}" {stroke(4)}/>'
                         f'<path d="M22 88 V44 C10 36 18 14 50 14 C82 14 90 36 78 44 V88 Z" fill="{crumb}"/>'
                         + (f'<path d="M30 34 Q50 26 70 34" fill="none" stroke="#fff3c4" stroke-width="6" '
                            f'stroke-linecap="round" opacity="0.8"/>' if toasted else ""))


def lever():
    return svg(60, 50, f'<rect x="4" y="10" width="52" height="30" rx="12" fill="{INK}"/>'
                       f'<rect x="8" y="14" width="44" height="22" rx="10" fill="{YELLOW}"/>')


# --- pictures: eating ------------------------------------------------------------------------------

def table():
    return svg(620, 150, f'<rect x="8" y="8" width="604" height="50" rx="20" fill="{WOOD}" {stroke(5)}/>'
                         f'<rect x="50" y="56" width="30" height="90" fill="{shade(WOOD, 0.8)}" {stroke(4)}/>'
                         f'<rect x="540" y="56" width="30" height="90" fill="{shade(WOOD, 0.8)}" {stroke(4)}/>')


def egg_plate():
    return svg(120, 90, f'<ellipse cx="60" cy="52" rx="56" ry="34" fill="{WHITE}" {stroke(4)}/>'
                        f'<path d="M26 50 C20 34 50 28 62 32 C88 26 104 40 96 54 C100 68 72 72 58 68 '
                        f'C36 72 18 64 26 50 Z" fill="{WHITE}" {stroke(2)}/>'
                        f'<ellipse cx="60" cy="50" rx="16" ry="12" fill="{ORANGE}" {stroke(2)}/>')


def toast_plate():
    return svg(120, 110, f'<ellipse cx="60" cy="86" rx="56" ry="20" fill="{WHITE}" {stroke(4)}/>'
                         f'<path d="M26 86 V36 C14 28 22 6 60 6 C98 6 106 28 94 36 V86 Z" '
                         f'fill="{shade(TOAST, 0.75)}" {stroke(4)}/><path d="M36 80 V40 C26 34 32 16 60 16 '
                         f'C88 16 94 34 84 40 V80 Z" fill="{TOAST}"/>'
                         f'<rect x="44" y="40" width="30" height="16" rx="4" fill="{YELLOW}" {stroke(2)}/>')


def tea_cup_small():
    return svg(100, 90, f'<path d="M76 30 C100 30 100 66 74 68" fill="none" {stroke(10)}/>'
                        f'<path d="M8 18 H84 L76 76 Q46 86 16 76 Z" fill="{PINK}" {stroke(4)}/>'
                        f'<ellipse cx="46" cy="18" rx="38" ry="10" fill="{TEA}" {stroke(3)}/>'
                        f'<path d="M34 6 C28 0 40 -4 36 -10" fill="none" stroke="{WHITE}" stroke-width="4"/>')


def milk_glass():
    return svg(70, 110, f'<path d="M6 6 H64 L56 104 H14 Z" fill="#e8f4ff" {stroke(4)}/>'
                        f'<path d="M10 30 H60 L55 100 H15 Z" fill="{MILK}"/>'
                        f'<path d="M18 40 V90" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>')


def ring():
    return svg(170, 170, f'<circle cx="85" cy="85" r="76" fill="{YELLOW}" opacity="0.25" stroke="{YELLOW}" '
                         f'stroke-width="8" stroke-dasharray="18 12"/>')


def mouth():
    return svg(48, 34, f'<ellipse cx="24" cy="17" rx="20" ry="14" fill="#8b2a2a" {stroke(3)}/>'
                       f'<ellipse cx="24" cy="24" rx="11" ry="6" fill="{PINK}"/>')


# --- pictures: task buttons -------------------------------------------------------------------------

def task_button(kind, color):
    """A round button with a picture of its chore: a bin, a plate in a basket, a spray bottle, a dish."""
    base = round_button("home", color, 104)
    icons = {
        "bin": f'<path d="M34 40 H70 L66 80 H38 Z" fill="{WHITE}" {stroke(3)}/><rect x="30" y="32" width="44" '
               f'height="9" rx="4" fill="{WHITE}" {stroke(3)}/>',
        "basket": f'<circle cx="52" cy="40" r="16" fill="{WHITE}" {stroke(3)}/><path d="M28 52 H76 L70 80 H34 Z" '
                  f'fill="{WOOD}" {stroke(3)}/>',
        "spray": f'<rect x="40" y="46" width="26" height="36" rx="6" fill="{WHITE}" {stroke(3)}/><path d="M42 46 '
                 f'V32 H62 L74 36 V42 H64 V46 Z" fill="{WHITE}" {stroke(3)}/><circle cx="30" cy="38" r="4" '
                 f'fill="{WHITE}"/><circle cx="24" cy="46" r="3" fill="{WHITE}"/>',
        "dish": f'<circle cx="52" cy="56" r="26" fill="{WHITE}" {stroke(3)}/><circle cx="52" cy="56" r="15" '
                f'fill="none" stroke="{color}" stroke-width="4"/><circle cx="34" cy="30" r="7" fill="{WHITE}" '
                f'opacity="0.9"/><circle cx="72" cy="28" r="5" fill="{WHITE}" opacity="0.9"/>',
    }
    # The round button's own icon is replaced by the chore's picture.
    head, _ = base.split("<g transform", 1)
    return head + icons[kind] + "</svg>\n"


def pictures():
    pics = {pic("dust0"): paper_ball(), pic("dust1"): banana_peel(), pic("dust2"): apple_core(),
            pic("dust3"): crumbs(), pic("dust4"): juice_box(), pic("dustbin"): dustbin_body(),
            pic("dustbinlid"): dustbin_lid(), pic("basketback"): basket(False), pic("basketfront"): basket(True),
            pic("hand"): hand_hint(),
            pic("cabinet"): cabinet_closeup(), pic("cabinetdirt"): grime(380, 260, CABINET_GRIME, "#8a6a3a"),
            pic("cabinetdust"): grime(180, 130, [(x / 2, y / 2, rx / 2, ry / 2) for x, y, rx, ry in CABINET_GRIME],
                                      "#8a6a3a"),
            pic("foam"): foam(320, 220), pic("spray"): spray_bottle(), pic("cloth"): cloth(), pic("mist"): mist(),
            pic("sparkle"): sparkle(),
            pic("sink"): sink_closeup(), pic("faucet"): faucet(), pic("taphandle"): tap_handle(),
            pic("water"): water(), pic("sponge"): sponge(), pic("platedirt"): plate_dirt(),
            pic("platesuds"): foam(220, 220), pic("dishfoam"): foam(160, 110),
            pic("worktop"): worktop(), pic("hob"): hob(), pic("pan"): frying_pan(), pic("oil"): oil_bottle(),
            pic("egg"): egg(), pic("shellL"): shell(True), pic("shellR"): shell(False), pic("eggwhite"): egg_white(),
            pic("yolk"): yolk(), pic("oilpool"): oil_pool(), pic("oilstream"): pour(YELLOW),
            pic("flame"): flame(), pic("knob"): knob(), pic("steam"): steam(),
            pic("cup"): cup(), pic("teasurface"): tea_surface(), pic("teapot"): teapot(),
            pic("teastream"): pour(TEA, 110), pic("sugarbowl"): sugar_bowl(), pic("sugarcube"): sugar_cube(),
            pic("toasterback"): toaster(False), pic("toasterfront"): toaster(True), pic("bread"): bread(False),
            pic("toast"): bread(True), pic("lever"): lever(),
            pic("table"): table(), pic("eggplate"): egg_plate(), pic("toastplate"): toast_plate(),
            pic("teacup"): tea_cup_small(), pic("milk"): milk_glass(), pic("ring"): ring(), pic("mouth"): mouth()}
    for i, c in enumerate(PLATE_COLOURS):
        pics[f"scenes/cleaningplates/{i}.png"] = dish_plate(c)
        pics[pic(f"plate{i}")] = plate(c, True)
    for i, (kind, color) in enumerate([("bin", GREEN), ("basket", ORANGE), ("spray", BLUE), ("dish", PURPLE)]):
        pics[pic(f"task{i}")] = task_button(kind, color)
    return pics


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
        tl.keys(f"item{i}", "position", [(s, [mx + 40 * toward, my - 20]), (s + 8, [mx + 30 * toward, my - 10])])
        tl.keys(f"eatingdumm{i}", "opacity", [(s, 230), (s + 10, 0)])
        tl.keys(f"eatingdumm{i}", "scale", [(s, [1.1, 1.1]), (s + 10, [1.1, 1.1])])
        if i < 2:  # bites
            tl.keys(f"item{i}", "scale", [(s, [1, 1]), (s + 20, [1, 1]), (s + 22, [0.75, 0.75]), (s + 38, [0.75, 0.75]),
                                          (s + 40, [0.45, 0.45]), (s + 56, [0.45, 0.45]), (e, [0, 0])])
            tl.keys(f"item{i}", "rotation", [(s, 0), (e, 0)])
        else:  # sips
            tl.keys(f"item{i}", "rotation", [(s, 0), (s + 12, -35 * toward), (e - 10, -35 * toward), (e, 0)])
            tl.keys(f"item{i}", "scale", [(s, [1, 1]), (e - 10, [1, 1]), (e, [0, 0])])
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
    files.update(pictures())
    return files
