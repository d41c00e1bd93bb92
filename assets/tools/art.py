"""Pictures drawn from code: the families that share shapes (round buttons, characters, boards, panels,
particle dots) and the frame sequences (butterfly, birds). Each entry is SVG text that the build
rasterises to the PNG of the same runtime path; one-off backdrops live as plain SVG files under
assets/pictures/.

Sections: palette and shape helpers, icons, buttons, characters, animals, boards, panels and popups,
promotion placeholders, particle dots, and `generate()` which lists every picture.

Every size here is in design units (one pixel per unit), so a sprite shows at the size it is drawn.
"""

import math

# Palette: warm and saturated, with one soft brown for every outline.
INK = "#5b3a29"
SKY, SKY_LIGHT = "#8fd6ff", "#e2f6ff"
GRASS, GRASS_DARK = "#8fd86a", "#5fb44a"
SUN, ORANGE, CORAL, PINK = "#ffd54a", "#ff9f43", "#ff6f61", "#ff8fb8"
PURPLE, TEAL, BLUE, GREEN, RED = "#a98bf5", "#3cc4a8", "#4aa3ff", "#45c96e", "#ff5a5a"
CREAM, WOOD, SKIN, WHITE = "#fff6e0", "#d9955b", "#ffd9b8", "#ffffff"
FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def shade(color, f):
    """`color` darkened (f < 1) or lightened towards white (f > 1)."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if f <= 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        t = min(f - 1, 1)
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        rad = outer if i % 2 == 0 else inner
        pts.append(f"{cx + rad * math.cos(a):.1f},{cy + rad * math.sin(a):.1f}")
    return " ".join(pts)


def heart_path(cx, cy, s):
    """A heart about 2s wide, centred on (cx, cy)."""
    return (f"M{cx:.1f} {cy + s * 0.9:.1f} C{cx - s * 1.4:.1f} {cy:.1f} {cx - s * 0.9:.1f} {cy - s * 1.1:.1f} "
            f"{cx:.1f} {cy - s * 0.45:.1f} C{cx + s * 0.9:.1f} {cy - s * 1.1:.1f} {cx + s * 1.4:.1f} {cy:.1f} "
            f"{cx:.1f} {cy + s * 0.9:.1f} Z")


def outlined(d, fill, width=3):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


# Icons are drawn in a 100 x 100 box; buttons scale them into their face.
ICONS = {
    "home": '<path d="M50 20 L84 50 H74 V80 H26 V50 H16 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
            'stroke-linejoin="round"/><rect x="43" y="58" width="14" height="22" rx="4" fill="{accent}"/>',
    "next": '<path d="M24 38 H52 V22 L80 50 L52 78 V62 H24 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
            'stroke-linejoin="round"/>',
    "back": '<path d="M76 38 H48 V22 L20 50 L48 78 V62 H76 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
            'stroke-linejoin="round"/>',
    "play": '<path d="M36 24 L80 50 L36 76 Z" fill="#fff" stroke="{ink}" stroke-width="5" '
            'stroke-linejoin="round"/>',
    "replay": '<path d="M71 38 A25 25 0 1 0 75 58" fill="none" stroke="{ink}" stroke-width="15" '
              'stroke-linecap="round"/><path d="M71 38 A25 25 0 1 0 75 58" fill="none" stroke="#fff" '
              'stroke-width="9" stroke-linecap="round"/><path d="M58 24 L84 26 L76 50 Z" fill="#fff" '
              'stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>',
    "camera": '<rect x="16" y="34" width="68" height="44" rx="10" fill="#fff" stroke="{ink}" stroke-width="4"/>'
              '<path d="M36 34 L42 24 H58 L64 34 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
              'stroke-linejoin="round"/><circle cx="50" cy="56" r="14" fill="{accent}" stroke="{ink}" '
              'stroke-width="4"/><circle cx="46" cy="52" r="4" fill="#fff"/>',
    "soundOn": '<path d="M20 40 H34 L54 24 V76 L34 60 H20 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
               'stroke-linejoin="round"/><path d="M64 38 Q72 50 64 62 M72 30 Q86 50 72 70" fill="none" '
               'stroke="#fff" stroke-width="6" stroke-linecap="round"/>',
    "soundOff": '<path d="M20 40 H34 L54 24 V76 L34 60 H20 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
                'stroke-linejoin="round"/><path d="M64 38 L84 62 M84 38 L64 62" stroke="#fff" '
                'stroke-width="7" stroke-linecap="round"/>',
    "cross": '<path d="M30 30 L70 70 M70 30 L30 70" stroke="{ink}" stroke-width="18" stroke-linecap="round"/>'
             '<path d="M30 30 L70 70 M70 30 L30 70" stroke="#fff" stroke-width="11" stroke-linecap="round"/>',
    "tick": '<path d="M26 52 L43 69 L75 33" fill="none" stroke="{ink}" stroke-width="18" stroke-linecap="round" '
            'stroke-linejoin="round"/><path d="M26 52 L43 69 L75 33" fill="none" stroke="#fff" '
            'stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>',
    "gift": '<rect x="22" y="44" width="56" height="36" rx="5" fill="#fff" stroke="{ink}" stroke-width="4"/>'
            '<rect x="17" y="32" width="66" height="16" rx="5" fill="#fff" stroke="{ink}" stroke-width="4"/>'
            '<rect x="45" y="32" width="10" height="48" fill="{accent}"/><path d="M50 32 C36 14 24 26 40 32 '
            'M50 32 C64 14 76 26 60 32" fill="none" stroke="{accent}" stroke-width="6" stroke-linecap="round"/>',
    "star": '<polygon points="' + star_points(50, 53, 34, 15) + '" fill="#fff" stroke="{ink}" stroke-width="4" '
            'stroke-linejoin="round"/>',
    "shield": '<path d="M50 18 L78 28 V50 C78 66 66 76 50 84 C34 76 22 66 22 50 V28 Z" fill="#fff" '
              'stroke="{ink}" stroke-width="4" stroke-linejoin="round"/><path d="M38 50 L47 60 L63 40" '
              'fill="none" stroke="{accent}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>',
    "download": '<path d="M42 22 H58 V48 H72 L50 72 L28 48 H42 Z" fill="#fff" stroke="{ink}" stroke-width="4" '
                'stroke-linejoin="round"/><rect x="24" y="74" width="52" height="9" rx="4" fill="#fff" '
                'stroke="{ink}" stroke-width="3"/>',
}


def icon(name, accent=CORAL):
    return ICONS[name].replace("{ink}", INK).replace("{accent}", accent)


def round_button(name, color, size=96, accent=None):
    """A big round candy button: shadow, darker rim, face, shine and a white icon."""
    c = size / 2
    r = size / 2 - 5
    scale = (r - 6) * 2 / 100 * 0.92
    body = (f'<circle cx="{c}" cy="{c + 3}" r="{r}" fill="#000" opacity="0.18"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="{shade(color, 0.78)}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{c}" cy="{c - 2}" r="{r - 6}" fill="{color}"/>'
            f'<ellipse cx="{c - r * 0.3}" cy="{c - r * 0.45}" rx="{r * 0.38}" ry="{r * 0.2}" fill="#fff" '
            f'opacity="0.45" transform="rotate(-25 {c - r * 0.3} {c - r * 0.45})"/>'
            f'<g transform="translate({c - 50 * scale:.2f} {c - 2 - 50 * scale:.2f}) scale({scale:.4f})">'
            f"{icon(name, accent or shade(color, 0.8))}</g>")
    return svg(size, size, body)


def panel(w, h, fill, border, title=None, title_color=CORAL, radius=36, picture=""):
    """A popup card: soft shadow, thick rounded border, an optional short title near the top and a
    picture (SVG drawn over the card) that says the rest without words."""
    body = (f'<rect x="8" y="12" width="{w - 16}" height="{h - 16}" rx="{radius}" fill="#000" opacity="0.2"/>'
            f'<rect x="6" y="4" width="{w - 12}" height="{h - 14}" rx="{radius}" fill="{border}" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<rect x="20" y="18" width="{w - 40}" height="{h - 42}" rx="{radius - 12}" fill="{fill}"/>')
    if title:
        body += title_text(w / 2, 78, title, 48, title_color)
    return svg(w, h, body + picture)


def star_row(cx, cy, count=5, r=26, gap=58):
    """The rate panel's row of smiling gold stars."""
    out = ""
    for i in range(count):
        x = cx + (i - (count - 1) / 2) * gap
        out += (f'<polygon points="{star_points(x, cy, r, r * 0.48)}" fill="{SUN}" stroke="{INK}" stroke-width="3" '
                f'stroke-linejoin="round"/><circle cx="{x - 5:.1f}" cy="{cy:.1f}" r="2.5" fill="{INK}"/>'
                f'<circle cx="{x + 5:.1f}" cy="{cy:.1f}" r="2.5" fill="{INK}"/>')
    return out


def door(cx, cy):
    """The exit panel's open door with a little sun peeking in."""
    x, y = cx - 34, cy - 48
    return (f'<rect x="{x}" y="{y}" width="68" height="96" rx="12" fill="{SKY_LIGHT}" stroke="{INK}" '
            f'stroke-width="4"/><circle cx="{cx + 12}" cy="{cy - 14}" r="13" fill="{SUN}"/>'
            f'<path d="M{x} {y + 2} L{x + 40} {y + 14} V{y + 108} L{x} {y + 96} Z" fill="{WOOD}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/><circle cx="{x + 31}" cy="{cy + 10}" r="5" fill="{SUN}" '
            f'stroke="{INK}" stroke-width="2"/>')


def title_text(x, y, text, size, color):
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="middle" fill="{color}" '
            f'stroke="{INK}" stroke-width="{size / 9:.1f}" stroke-linejoin="round" paint-order="stroke">'
            f"{text}</text>")


def ribbon(text, color):
    w, h = 440, 110
    body = (f'<path d="M10 40 H70 V100 H10 L30 70 Z" fill="{shade(color, 0.7)}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/><path d="M430 40 H370 V100 H430 L410 70 Z" fill="{shade(color, 0.7)}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M50 20 Q220 0 390 20 V86 Q220 66 50 86 Z" fill="{color}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>' + title_text(220, 70, text, 44, WHITE))
    return svg(w, h, body)


# Characters: a boy (0) and a girl (1), each cut into parts that the scene file moves.
CHARACTERS = [
    {"shirt": BLUE, "legs": "#3d6fd1", "hair": "#7a4a2a", "shoe": CORAL},
    {"shirt": PINK, "legs": SKIN, "hair": "#e08a2c", "shoe": PURPLE},
]


def character_parts(i):
    c = CHARACTERS[i]
    p = f"scenes/characters/ch{i}_"
    out = {}
    if i == 0:
        legs = (f'<rect x="22" y="4" width="24" height="60" rx="10" fill="{c["legs"]}" stroke="{INK}" '
                f'stroke-width="3"/><rect x="54" y="4" width="24" height="60" rx="10" fill="{c["legs"]}" '
                f'stroke="{INK}" stroke-width="3"/>')
    else:
        legs = (f'<rect x="28" y="4" width="16" height="60" rx="8" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>'
                f'<rect x="56" y="4" width="16" height="60" rx="8" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>')
    legs += (f'<ellipse cx="32" cy="68" rx="20" ry="10" fill="{c["shoe"]}" stroke="{INK}" stroke-width="3"/>'
             f'<ellipse cx="68" cy="68" rx="20" ry="10" fill="{c["shoe"]}" stroke="{INK}" stroke-width="3"/>')
    out[p + "legs.png"] = svg(100, 80, legs)
    if i == 0:
        body = (f'<path d="M20 20 Q60 0 100 20 L108 104 Q60 116 12 104 Z" fill="{c["shirt"]}" stroke="{INK}" '
                f'stroke-width="4" stroke-linejoin="round"/><polygon points="{star_points(60, 60, 20, 9)}" '
                f'fill="{SUN}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    else:
        body = (f'<path d="M34 14 Q60 2 86 14 L90 60 L116 110 Q60 122 4 110 L30 60 Z" fill="{c["shirt"]}" '
                f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M30 62 Q60 72 90 62" fill="none" stroke="{shade(c["shirt"], 0.75)}" stroke-width="6"/>'
                f'<circle cx="40" cy="90" r="6" fill="#fff" opacity="0.7"/><circle cx="64" cy="98" r="6" '
                f'fill="#fff" opacity="0.7"/><circle cx="86" cy="88" r="6" fill="#fff" opacity="0.7"/>')
    out[p + "body.png"] = svg(120, 120, body)
    arm = (f'<rect x="5" y="4" width="24" height="66" rx="12" fill="{c["shirt"] if i == 0 else SKIN}" '
           f'stroke="{INK}" stroke-width="3"/><circle cx="17" cy="74" r="13" fill="{SKIN}" stroke="{INK}" '
           f'stroke-width="3"/>')
    out[p + "arm.png"] = svg(34, 90, arm)
    face = (f'<circle cx="75" cy="80" r="60" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="42" cy="98" rx="11" ry="7" fill="{PINK}" opacity="0.7"/>'
            f'<ellipse cx="108" cy="98" rx="11" ry="7" fill="{PINK}" opacity="0.7"/>'
            f'<path d="M56 104 Q75 124 94 104" fill="{CORAL}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>')
    if i == 0:
        face += (f'<path d="M18 72 Q20 14 78 16 Q132 18 134 70 Q118 46 92 42 Q96 54 84 58 Q74 40 46 44 '
                 f'Q30 52 18 72 Z" fill="{c["hair"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    else:
        face += (f'<circle cx="16" cy="66" r="18" fill="{c["hair"]}" stroke="{INK}" stroke-width="4"/>'
                 f'<circle cx="134" cy="66" r="18" fill="{c["hair"]}" stroke="{INK}" stroke-width="4"/>'
                 f'<path d="M16 78 Q16 16 75 16 Q134 16 134 78 Q120 50 75 46 Q30 50 16 78 Z" '
                 f'fill="{c["hair"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M100 22 L122 10 L124 36 Z M100 22 L84 6 L78 30 Z" fill="{PURPLE}" stroke="{INK}" '
                 f'stroke-width="3" stroke-linejoin="round"/>')
    out[p + "face.png"] = svg(150, 150, face)
    return out


def eyes():
    opened = (f'<ellipse cx="18" cy="16" rx="10" ry="12" fill="{INK}"/><ellipse cx="62" cy="16" rx="10" ry="12" '
              f'fill="{INK}"/><circle cx="21" cy="11" r="4" fill="#fff"/><circle cx="65" cy="11" r="4" fill="#fff"/>')
    closed = (f'<path d="M8 16 Q18 26 28 16 M52 16 Q62 26 72 16" fill="none" stroke="{INK}" stroke-width="4" '
              f'stroke-linecap="round"/>')
    return {"scenes/characters/eyes_open.png": svg(80, 30, opened),
            "scenes/characters/eyes_closed.png": svg(80, 30, closed),
            "scenes/characters/shadow.png": svg(160, 30, '<ellipse cx="80" cy="15" rx="76" ry="12" fill="#000" '
                                                         'opacity="0.16"/>')}


def butterfly_frame(n):
    """Frame n (1..100) of a 10 s cycle: the wings flap 2.5 times a second while the butterfly drifts
    round a figure of eight that closes on the first frame, so the loop has no seam."""
    t = (n - 1) / 100.0
    w, h = 150, 120
    cx = w / 2 + 34 * math.sin(2 * math.pi * t)
    cy = h / 2 + 16 * math.sin(4 * math.pi * t)
    dx = 34 * 2 * math.pi * math.cos(2 * math.pi * t)
    dy = 16 * 4 * math.pi * math.cos(4 * math.pi * t)
    tilt = max(-20, min(20, math.degrees(math.atan2(dy, abs(dx) + 1e-6)) * 0.3))
    flap = 0.3 + 0.7 * abs(math.cos(math.pi * (n - 1) / 4))
    wing = (f'<ellipse cx="-22" cy="-14" rx="22" ry="17" fill="{ORANGE}" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="-17" cy="12" rx="15" ry="12" fill="{PINK}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="-24" cy="-15" r="6" fill="{SUN}"/><circle cx="-17" cy="13" r="4" fill="#fff"/>')
    body = (f'<g transform="translate({cx:.2f} {cy:.2f}) rotate({tilt:.2f})">'
            f'<g transform="scale({flap:.3f} 1)">{wing}</g>'
            f'<g transform="scale({-flap:.3f} 1)">{wing}</g>'
            f'<ellipse cx="0" cy="0" rx="5" ry="20" fill="{INK}"/>'
            f'<path d="M-2 -18 Q-8 -32 -14 -34 M2 -18 Q8 -32 14 -34" fill="none" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linecap="round"/><circle cx="-14" cy="-34" r="3" fill="{INK}"/>'
            f'<circle cx="14" cy="-34" r="3" fill="{INK}"/></g>')
    return svg(w, h, body)


def bird(up):
    wing = ("M30 26 Q22 2 6 6 Q16 18 26 30 Z" if up else "M30 26 Q22 46 6 44 Q16 34 26 24 Z")
    body = (f'<ellipse cx="36" cy="28" rx="24" ry="15" fill="{BLUE}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="56" cy="20" r="11" fill="{BLUE}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M65 18 L76 22 L65 26 Z" fill="{ORANGE}" stroke="{INK}" stroke-width="2" '
            f'stroke-linejoin="round"/><circle cx="58" cy="17" r="3" fill="{INK}"/>'
            f'<path d="{wing}" fill="{shade(BLUE, 1.35)}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return svg(80, 52, body)


def board(kind):
    """An activity board: a framed little picture of the chore."""
    w, h = 200, 250
    frame = {"room": PINK, "kitchen": ORANGE, "washing": BLUE, "garden": GREEN}[kind]
    wall = {"room": "#ffe3ee", "kitchen": "#fff1c9", "washing": "#dff1ff", "garden": SKY_LIGHT}[kind]
    inner = f'<rect x="18" y="18" width="164" height="206" rx="22" fill="{wall}"/>'
    if kind == "room":
        inner += (f'<rect x="30" y="150" width="140" height="44" rx="10" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
                  f'<rect x="26" y="110" width="20" height="100" rx="8" fill="{shade(WOOD, 0.8)}" stroke="{INK}" '
                  f'stroke-width="3"/><rect x="40" y="132" width="132" height="34" rx="12" fill="{PURPLE}" '
                  f'stroke="{INK}" stroke-width="3"/><ellipse cx="70" cy="126" rx="26" ry="14" fill="#fff" '
                  f'stroke="{INK}" stroke-width="3"/><circle cx="138" cy="78" r="22" fill="{WOOD}" stroke="{INK}" '
                  f'stroke-width="3"/><circle cx="122" cy="58" r="9" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
                  f'<circle cx="154" cy="58" r="9" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
                  f'<circle cx="131" cy="74" r="3" fill="{INK}"/><circle cx="145" cy="74" r="3" fill="{INK}"/>'
                  f'<ellipse cx="138" cy="86" rx="7" ry="5" fill="{CREAM}"/>'
                  f'<polygon points="{star_points(60, 60, 18, 8)}" fill="{SUN}" stroke="{INK}" stroke-width="2.5"/>')
    elif kind == "kitchen":
        inner += (f'<rect x="36" y="120" width="128" height="96" rx="10" fill="#fff" stroke="{INK}" stroke-width="3"/>'
                  f'<rect x="52" y="160" width="96" height="44" rx="8" fill="{SKY_LIGHT}" stroke="{INK}" '
                  f'stroke-width="3"/><ellipse cx="100" cy="112" rx="44" ry="12" fill="#9aa3ad" stroke="{INK}" '
                  f'stroke-width="3"/><path d="M60 104 Q100 74 140 104 Z" fill="#c4ccd4" stroke="{INK}" '
                  f'stroke-width="3"/><rect x="140" y="100" width="40" height="9" rx="4" fill="{INK}"/>'
                  f'<ellipse cx="100" cy="98" rx="18" ry="7" fill="{SUN}" stroke="{INK}" stroke-width="2"/>'
                  f'<path d="M80 70 Q74 56 82 44 M100 66 Q94 50 102 36 M120 70 Q114 56 122 44" fill="none" '
                  f'stroke="#fff" stroke-width="5" stroke-linecap="round"/>')
    elif kind == "washing":
        inner += (f'<rect x="40" y="64" width="120" height="150" rx="16" fill="#fff" stroke="{INK}" stroke-width="3"/>'
                  f'<rect x="40" y="64" width="120" height="30" rx="12" fill="#dfe6ee" stroke="{INK}" '
                  f'stroke-width="3"/><circle cx="64" cy="79" r="6" fill="{CORAL}"/><circle cx="84" cy="79" r="6" '
                  f'fill="{GREEN}"/><circle cx="100" cy="150" r="44" fill="#b9c5d0" stroke="{INK}" stroke-width="3"/>'
                  f'<circle cx="100" cy="150" r="32" fill="{SKY}" stroke="{INK}" stroke-width="3"/>'
                  f'<path d="M72 158 Q100 138 128 158 A32 32 0 0 1 72 158 Z" fill="{BLUE}"/>'
                  f'<circle cx="52" cy="44" r="12" fill="#fff" stroke="{SKY}" stroke-width="3"/>'
                  f'<circle cx="150" cy="40" r="9" fill="#fff" stroke="{SKY}" stroke-width="3"/>'
                  f'<circle cx="130" cy="50" r="6" fill="#fff" stroke="{SKY}" stroke-width="2"/>')
    else:
        inner += (f'<path d="M18 170 Q100 140 182 170 V210 Q182 232 160 232 H40 Q18 232 18 210 Z" fill="{GRASS}"/>'
                  f'<circle cx="150" cy="56" r="22" fill="{SUN}" stroke="{INK}" stroke-width="3"/>')
        for x, col in ((50, CORAL), (86, PURPLE), (122, PINK)):
            inner += (f'<path d="M{x} 190 V140" stroke="{GRASS_DARK}" stroke-width="5"/>'
                      f'<circle cx="{x}" cy="132" r="17" fill="{col}" stroke="{INK}" stroke-width="3"/>'
                      f'<circle cx="{x}" cy="132" r="7" fill="{SUN}"/>')
        inner += (f'<path d="M132 200 H172 L166 226 H138 Z" fill="{TEAL}" stroke="{INK}" stroke-width="3" '
                  f'stroke-linejoin="round"/><path d="M136 206 L116 190" stroke="{INK}" stroke-width="5" '
                  f'stroke-linecap="round"/>')
    body = (f'<rect x="6" y="10" width="{w - 12}" height="{h - 12}" rx="30" fill="#000" opacity="0.18"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="30" fill="{frame}" stroke="{INK}" '
            f'stroke-width="4"/>' + inner)
    return svg(w, h, body)


def logo():
    w, h = 560, 210
    body = (f'<path d="M40 120 Q20 60 90 56 Q110 10 180 30 Q240 0 300 28 Q370 4 420 40 Q510 36 510 100 '
            f'Q550 150 490 176 Q440 208 360 188 Q280 212 200 190 Q110 208 70 176 Q20 168 40 120 Z" fill="{SUN}" '
            f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
            + title_text(280, 108, "Bright", 72, CORAL) + title_text(280, 172, "Chores", 64, TEAL)
            + f'<polygon points="{star_points(470, 58, 24, 10)}" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<polygon points="{star_points(86, 150, 16, 7)}" fill="#fff" stroke="{INK}" stroke-width="3"/>')
    return svg(w, h, body)


def broom():
    body = (f'<rect x="72" y="6" width="16" height="120" rx="8" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M50 120 H110 L138 190 Q80 204 22 190 Z" fill="{SUN}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/><rect x="46" y="114" width="68" height="18" rx="8" fill="{CORAL}" '
            f'stroke="{INK}" stroke-width="4"/><path d="M58 140 L48 186 M80 140 V192 M102 140 L112 186" '
            f'stroke="{shade(SUN, 0.8)}" stroke-width="4" stroke-linecap="round"/>')
    return svg(160, 200, body)


def big_star():
    body = (f'<polygon points="{star_points(90, 94, 84, 40)}" fill="{SUN}" stroke="{INK}" stroke-width="5" '
            f'stroke-linejoin="round"/><circle cx="72" cy="92" r="7" fill="{INK}"/><circle cx="108" cy="92" r="7" '
            f'fill="{INK}"/><path d="M74 112 Q90 128 106 112" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/><ellipse cx="60" cy="108" rx="8" ry="5" fill="{PINK}"/>'
            f'<ellipse cx="120" cy="108" rx="8" ry="5" fill="{PINK}"/>')
    return svg(180, 180, body)


def photo_frame():
    w, h = 680, 500
    # The window is a hole (even-odd fill) so the captured picture shows through.
    ring = ("M30 20 H650 Q670 20 670 40 V470 Q670 490 650 490 H30 Q10 490 10 470 V40 Q10 20 30 20 Z "
            "M48 54 V446 H632 V54 Z")
    body = (f'<path d="{ring}" fill="{ORANGE}" fill-rule="evenodd" stroke="{INK}" stroke-width="5" '
            f'stroke-linejoin="round"/><path d="M48 54 V446 H632 V54 Z" fill="none" stroke="{INK}" stroke-width="4"/>')
    for x, y, rot in ((60, 40, -30), (620, 40, 30), (60, 470, 30), (620, 470, -30)):
        body += (f'<rect x="{x - 40}" y="{y - 14}" width="80" height="28" fill="{SUN}" opacity="0.85" '
                 f'transform="rotate({rot} {x} {y})"/>')
    for i, col in enumerate((CORAL, TEAL, PURPLE, PINK, BLUE, GREEN)):
        body += f'<circle cx="{120 + i * 88}" cy="472" r="8" fill="{col}" stroke="{INK}" stroke-width="2"/>'
    return svg(w, h, body)


def photo_placeholder():
    body = (f'<rect width="960" height="640" fill="{CREAM}"/><g opacity="0.35" transform="translate(330 170) '
            f'scale(3)">{icon("camera", PURPLE)}</g>')
    return svg(960, 640, body)


def full_rect(color, opacity=1.0):
    return svg(960, 640, f'<rect width="960" height="640" fill="{color}" opacity="{opacity}"/>')


def top_shade():
    # Drawn over every main screen: a soft shade along the top edge, nothing a touch can miss under it.
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" '
            'stop-opacity="0.22"/><stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient>')
    return svg(960, 22, '<rect width="960" height="22" fill="url(#g)"/>', defs)


def hand():
    """A pointing hand, finger down, for the hint over a drop target."""
    body = (f'<g transform="rotate(160 38 46)"><rect x="30" y="4" width="20" height="50" rx="10" fill="{SKIN}" '
            f'stroke="{INK}" stroke-width="3"/><rect x="14" y="38" width="52" height="40" rx="16" fill="{SKIN}" '
            f'stroke="{INK}" stroke-width="3"/><ellipse cx="14" cy="52" rx="9" ry="13" fill="{SKIN}" '
            f'stroke="{INK}" stroke-width="3"/><path d="M50 48 V60 M58 50 V62" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linecap="round"/><rect x="18" y="70" width="44" height="12" rx="5" fill="{BLUE}" '
            f'stroke="{INK}" stroke-width="3"/></g>')
    return svg(76, 90, body)


def app_card(w, h, hue, big=False):
    """A placeholder app picture: a bright card with a friendly icon, shown until a real one is downloaded."""
    r = 24 if not big else 40
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r}" fill="{hue}" stroke="{INK}" '
            f'stroke-width="4"/><rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="{r - 8}" '
            f'fill="#fff" opacity="0.55"/>')
    s = min(w, h) / 100 * (0.7 if not big else 0.6)
    body += (f'<g transform="translate({w / 2 - 50 * s:.1f} {h / 2 - 50 * s:.1f}) scale({s:.3f})">'
             f'<circle cx="50" cy="50" r="44" fill="{shade(hue, 0.85)}" stroke="{INK}" stroke-width="4"/>'
             f"{icon('play' if big else 'star', CORAL)}</g>")
    if big:
        body += (f'<circle cx="120" cy="110" r="46" fill="{SUN}" stroke="{INK}" stroke-width="4"/>'
                 f'<path d="M40 {h - 40} Q{w / 2} {h - 120} {w - 40} {h - 40} Z" fill="{GRASS}" stroke="{INK}" '
                 f'stroke-width="4"/>')
    return svg(w, h, body)


def bar(w, h, fill, track=False):
    if track:
        body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{(h - 4) / 2}" fill="#4b2f7a" '
                f'stroke="#fff" stroke-width="4"/>')
    else:
        defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{shade(fill, 1.3)}"/>'
                f'<stop offset="1" stop-color="{fill}"/></linearGradient>')
        return svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" rx="{h / 2}" fill="url(#g)"/>', defs)
    return svg(w, h, body)


def particle_dots():
    glow = ('<radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="#fff" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    return {
        "starsPop/sparkle.png": svg(32, 32, '<circle cx="16" cy="16" r="16" fill="url(#g)"/>', glow),
        "starsPop/star.png": svg(40, 40, f'<polygon points="{star_points(20, 21, 19, 8)}" fill="#fff" '
                                         'stroke-linejoin="round"/>'),
        "starsPop/heart.png": svg(40, 40, f'<path d="{heart_path(20, 20, 14)}" fill="#fff"/>'),
        "starsPop/bubble.png": svg(40, 40, '<circle cx="20" cy="20" r="17" fill="#fff" fill-opacity="0.25" '
                                           'stroke="#fff" stroke-width="3"/><ellipse cx="14" cy="13" rx="5" ry="3" '
                                           'fill="#fff"/>'),
        "starsPop/confetti.png": svg(24, 14, '<rect x="1" y="1" width="22" height="12" rx="4" fill="#fff"/>'),
    }


def cloud():
    body = ('<g fill="#fff" stroke="#cfe8f7" stroke-width="3"><ellipse cx="60" cy="62" rx="50" ry="28"/>'
            '<ellipse cx="110" cy="48" rx="44" ry="36"/><ellipse cx="160" cy="64" rx="40" ry="26"/></g>'
            '<rect x="30" y="64" width="160" height="24" fill="#fff"/>')
    return svg(210, 96, body)


def sun():
    rays = "".join(f'<rect x="86" y="4" width="8" height="30" rx="4" fill="{ORANGE}" '
                   f'transform="rotate({a} 90 90)"/>' for a in range(0, 360, 30))
    body = (rays + f'<circle cx="90" cy="90" r="52" fill="{SUN}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="74" cy="84" r="6" fill="{INK}"/><circle cx="106" cy="84" r="6" fill="{INK}"/>'
            f'<path d="M72 104 Q90 120 108 104" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    return svg(180, 180, body)


def generate():
    pics = {}
    buttons = {"misc/home.png": ("home", ORANGE), "misc/next.png": ("next", GREEN),
               "misc/camera.png": ("camera", PURPLE), "misc/soundOn.png": ("soundOn", TEAL),
               "misc/soundOff.png": ("soundOff", "#9aa3ad"),
               "scenes/mainMenu/rateus.png": ("star", PINK), "scenes/mainMenu/privacy.png": ("shield", BLUE),
               "scenes/common/promo.png": ("gift", PURPLE), "scenes/common/yes.png": ("tick", GREEN),
               "scenes/common/no.png": ("cross", RED), "scenes/levelUp/replay.png": ("replay", BLUE),
               "scenes/levelUp/home.png": ("home", ORANGE), "scenes/levelUp/next.png": ("next", GREEN),
               "promotion/more/cross.png": ("cross", RED), "promotion/more/next.png": ("next", TEAL),
               "promotion/more/back.png": ("back", TEAL), "promotion/banner/cross.png": ("cross", RED)}
    # The shared corner buttons sit 70 to 80 units apart on the screens, so their faces stay under 70.
    sizes = {"misc/home.png": 80, "misc/next.png": 80, "misc/camera.png": 80, "misc/soundOn.png": 80,
             "misc/soundOff.png": 80, "scenes/common/yes.png": 110, "scenes/common/no.png": 110, "scenes/levelUp/replay.png": 110,
             "scenes/levelUp/home.png": 110, "scenes/levelUp/next.png": 110, "promotion/banner/cross.png": 84}
    for path, (name, color) in buttons.items():
        pics[path] = round_button(name, color, sizes.get(path, 96))
    pics["scenes/mainMenu/play.png"] = round_button("play", GREEN, 180)
    pics["scenes/mainMenu/morefun.png"] = round_button("gift", CORAL, 110, SUN)
    pics["scenes/snapshot/save.png"] = round_button("download", GREEN, 64)
    pics["scenes/snapshot/cross.png"] = round_button("cross", RED, 64)
    pics["privecypolicy/cross.png"] = round_button("cross", RED, 110)
    pics["misc/black.png"] = top_shade()
    pics["misc/hand-XS.png"] = hand()
    pics["scenes/common/dim.png"] = full_rect("#000")
    pics["Armatures/blackBg.png"] = full_rect("#000")
    pics["scenes/title/logo.png"] = logo()
    for i in (0, 1):
        pics.update(character_parts(i))
    pics.update(eyes())
    pics["scenes/birds/bird_up.png"] = bird(True)
    pics["scenes/birds/bird_down.png"] = bird(False)
    for n in range(1, 101):
        pics[f"butterfly1/{n}.png"] = butterfly_frame(n)
    for kind, name in (("room", "boards0"), ("kitchen", "boards1"), ("washing", "boards2"), ("garden", "boards3")):
        pics[f"scenes/selection/{name}.png"] = board(kind)
    # The pictures sit in the gap between the title and the yes / no buttons of the scene files.
    pics["scenes/rateus/panel.png"] = panel(520, 340, CREAM, SUN, "Rate us!", picture=star_row(260, 142))
    pics["scenes/exit/panel.png"] = panel(520, 320, CREAM, TEAL, "Leave?", ORANGE, picture=door(260, 200))
    pics["scenes/levelUp/panel.png"] = panel(600, 420, CREAM, ORANGE)
    pics["scenes/levelUp/text.png"] = ribbon("Well done!", CORAL)
    pics["scenes/levelUp/text1.png"] = ribbon("All done!", PURPLE)
    pics["scenes/levelUp/star.png"] = big_star()
    pics["scenes/snapshot/frame.png"] = photo_frame()
    pics["scenes/snapshot/pic.png"] = photo_placeholder()
    pics["promotion/loading/broom.png"] = broom()
    pics["promotion/loading/dot.png"] = svg(30, 30, f'<circle cx="15" cy="15" r="12" fill="{CORAL}" stroke="{INK}" '
                                                    f'stroke-width="3"/>')
    pics["promotion/Adloading/strip.png"] = bar(420, 44, None, track=True)
    pics["promotion/Adloading/bar.png"] = bar(404, 28, GREEN)
    pics["privecypolicy/backPenal.png"] = panel(880, 560, SKY_LIGHT, BLUE)
    pics["privecypolicy/white.png"] = svg(820, 440, '<rect width="820" height="440" rx="18" fill="#fff"/>')
    pics["promotion/more/panel.png"] = panel(900, 580, "#f4eeff", PURPLE, radius=44)
    slot_hues = ("#ffd6d6", "#ffecbe", "#d6f5c8", "#c8e8ff", "#e8d6ff", "#ffd6f0", "#ffe2c8", "#d6fae8",
                 "#dcdcff", "#fff6c8", "#d6f0ff")
    for i, hue in enumerate(slot_hues):
        pics[f"promotion/more/slot{i}.png"] = app_card(220, 150, hue)
    # Leaves the ad overlay's progress bar (y 80 to 124) in sight when the banner covers it, and every
    # host screen's sound button clear (see BigBannerland.csb).
    pics["promotion/banner/white.png"] = app_card(620, 330, SKY, big=True)
    pics.update(particle_dots())
    pics["demo/sun.png"] = sun()
    pics["demo/cloud.png"] = cloud()
    return pics
