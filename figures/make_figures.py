#!/usr/bin/env python3
"""Writes the three help figures of the window, the worked example's
walk-through frames and the program's icon as SVG (Tiny 1.2 subset).

The SVG files are committed; run this script again after changing it:
    python3 figures/make_figures.py
Only plain presentation attributes are used (no CSS, markers or filters),
so that QtSvg draws exactly what is written here.
"""

import os

# QtSvg (6.4) takes font-family as one family name and does not read a list
# of fall-backs, so the single name of the design's sans-serif face is given;
# fontconfig serves it by a metric-compatible face where it is missing.
FONT = "Arial"
# Advance widths of the design's sans-serif face, in em, for placing
# subscripts.
ADVANCE = {"İ": 0.278, "U": 0.722, "d": 0.556, "z": 0.500}

INK = "#1a1a1a"        # wires and element outlines
CURRENT = "#c62828"    # current arrows and their names
VOLTAGE = "#1e4fa8"    # voltage arc and its name
TERMINAL = "#f2b705"   # highlighted node bars
TERMINAL_EDGE = "#8a6500"
DISC = "#ffe438"       # node discs of the worked cases
DISC_EDGE = "#6b5a00"
FRAME = "#5a5a5a"
WIRE = 2.0             # wires and element outlines: 2 px, crisp at 1x on whole coordinates
MARK = 1.6             # small marks: plus and minus signs, arrow stems
HINT = "#00802b"       # green hint text


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Svg:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.items = []
        self.background = True  # a white page behind the figure

    def add(self, s):
        self.items.append(s)

    def line(self, x1, y1, x2, y2, width, color=INK, cap="square"):
        self.add(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
                 f'stroke="{color}" stroke-width="{fmt(width)}" stroke-linecap="{cap}"/>')

    def rect(self, x, y, w, h, fill="none", stroke=INK, width=1.0, rx=0):
        r = f' rx="{fmt(rx)}" ry="{fmt(rx)}"' if rx else ""
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} '
                 f'fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}"/>')

    def circle(self, cx, cy, r, fill="none", stroke=INK, width=1.0):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{fmt(width)}"/>')

    def polygon(self, pts, fill):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polygon points="{p}" fill="{fill}" stroke="none"/>')

    def path(self, d, width, color):
        self.add(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" '
                 f'stroke-linecap="round"/>')

    # Text is bold unless asked otherwise: the window has always shown the
    # figures' text bold, and every text names its weight so that the figure
    # looks the same wherever it is drawn.
    def text(self, x, y, s, size, anchor="start", fill=INK, weight="bold", style="normal"):
        keep_blanks = "  " in s
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        attrs = ' xml:space="preserve"' if keep_blanks else ""
        attrs += f' font-weight="{weight}"'
        if style != "normal":
            attrs += f' font-style="{style}"'
        self.add(f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{fmt(size)}"'
                 f'{attrs} fill="{fill}" text-anchor="{anchor}">{s}</text>')

    def write(self, path, title):
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                    f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n')
            f.write(f"<title>{title}</title>\n")
            if self.background:
                f.write(f'<rect x="0" y="0" width="{self.w}" height="{self.h}" fill="#ffffff" stroke="none"/>\n')
            for it in self.items:
                f.write(it + "\n")
            f.write("</svg>\n")


# ---------------------------------------------------------------- symbols

def arrow_head(svg, tip_x, tip_y, dx, dy, length, half_width, color):
    """Filled triangle with its tip at (tip_x, tip_y) pointing along (dx, dy)."""
    n = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / n, dy / n
    bx, by = tip_x - ux * length, tip_y - uy * length
    svg.polygon([(tip_x, tip_y), (bx - uy * half_width, by + ux * half_width),
                 (bx + uy * half_width, by - ux * half_width)], color)


def quantity(svg, x, y, letter, sub, size, color, anchor="start"):
    """A phasor name: İ or U with a dot above, and a subscript."""
    sub_size = size * 0.72
    w_main = ADVANCE[letter] * size
    w_sub = ADVANCE[sub] * sub_size
    if anchor == "middle":
        x -= (w_main + w_sub) / 2
    shown = "U\u0307" if letter == "U" else letter
    svg.text(x, y, shown, size, fill=color, style="italic")
    svg.text(x + w_main + size * 0.02, y + size * 0.25, sub, sub_size, fill=color, style="italic")


def current_arrow(svg, x, y, s, color=CURRENT):
    """Arrowhead on a horizontal wire, pointing right (from A towards B)."""
    arrow_head(svg, x + 5 * s, y, 1, 0, 10 * s, 3.8 * s, color)


def impedance(svg, cx, cy, s, w):
    """Impedance: a white box on the wire."""
    h = 16 * s
    svg.rect(cx - w / 2, cy - h / 2, w, h, fill="#ffffff", stroke=INK, width=WIRE)


def emf(svg, cx, cy, r, s):
    """EMF source: circle, minus mark on the left, plus mark on the right."""
    svg.circle(cx, cy, r, fill="#ffffff", stroke=INK, width=WIRE)
    m = r * 0.28
    svg.line(cx - r * 0.5 - m, cy, cx - r * 0.5 + m, cy, MARK, cap="butt")
    svg.line(cx + r * 0.5 - m, cy, cx + r * 0.5 + m, cy, MARK, cap="butt")
    svg.line(cx + r * 0.5, cy - m, cx + r * 0.5, cy + m, MARK, cap="butt")


def current_source(svg, cx, cy, r, s):
    """Current source: circle holding an arrow towards B (to the right)."""
    svg.circle(cx, cy, r, fill="#ffffff", stroke=INK, width=WIRE)
    svg.line(cx - r * 0.62, cy, cx + r * 0.2, cy, MARK, cap="butt")
    arrow_head(svg, cx + r * 0.66, cy, 1, 0, r * 0.55, r * 0.3, INK)


def sign(svg, cx, cy, plus, s, color):
    m = 4 * s
    svg.line(cx - m, cy, cx + m, cy, MARK, color, cap="butt")
    if plus:
        svg.line(cx, cy - m, cx, cy + m, MARK, color, cap="butt")


def junction(svg, x, y, s):
    svg.circle(x, y, 3.6 * s, fill=INK, stroke="none", width=0)


def voltage_arc(svg, xa, xb, y0, depth, s, label_size):
    """Arc from '+' under terminal A to '-' under terminal B, arrow at B."""
    mid = (xa + xb) / 2
    x1, x2 = xa + 3 * s, xb - 3 * s
    cy = y0 + 2 * depth            # control point of the quadratic curve
    svg.path(f"M {fmt(x1)} {fmt(y0)} Q {fmt(mid)} {fmt(cy)} {fmt(x2)} {fmt(y0)}", 1.5, VOLTAGE)
    # tangent at the end is (x2 - mid, y0 - cy)
    arrow_head(svg, x2 + 0.5 * s, y0 - 0.5 * s, x2 - mid, y0 - cy, 9 * s, 3.6 * s, VOLTAGE)
    sign(svg, xa - 9 * s, y0 + 1 * s, True, s, VOLTAGE)
    sign(svg, xb + 9 * s, y0 + 1 * s, False, s, VOLTAGE)
    bottom = y0 + depth
    quantity(svg, mid, bottom + label_size * 1.1, "U", "d", label_size, VOLTAGE, anchor="middle")


def branch(svg, xa, xb, yc, s, *, upper, lower=None, label_size, lead=38, gap=30,
           q_size, arc_top, arc_depth=40, box_w=40, terminal_r=5):
    """A branch from terminal A at xa to terminal B at xb on line yc.

    upper: list of ("Z", label) / ("E", label) / ("Iz", None) items from A to B.
    lower: label of a current source in parallel, or None.
    Terminal symbols are drawn by the caller.
    """
    ja, jb = xa + lead * s, xb - lead * s
    yu = yc - gap * s if lower else yc
    yl = yc + gap * s
    r = 13 * s
    # leads with the branch current İd entering at A
    svg.line(xa, yc, ja, yc, WIRE)
    svg.line(jb, yc, xb, yc, WIRE)
    ia_x = (xa + terminal_r + ja) / 2 - 2 * s     # middle of the visible lead
    current_arrow(svg, ia_x, yc, s)
    quantity(svg, ia_x - 1 * s, yc - 8 * s, "İ", "d", q_size, CURRENT, anchor="middle")
    if lower:
        svg.line(ja, yu, ja, yl, WIRE)
        svg.line(jb, yu, jb, yl, WIRE)
        junction(svg, ja, yc, s)
        junction(svg, jb, yc, s)
    # the items sit with equal free space between them and the junctions
    widths = [{"Z": box_w, "E": 2 * r, "Iz": 10 * s}[kind] for kind, _ in upper]
    free = (jb - ja - sum(widths)) / (len(upper) + 1)
    xs, x = [], ja
    for w in widths:
        xs.append(round(x + free + w / 2))
        x += free + w
    svg.line(ja, yu, jb, yu, WIRE)
    for (kind, label), x in zip(upper, xs):
        if kind == "Z":
            impedance(svg, x, yu, s, box_w)
            svg.text(x, yu - 13 * s, label, label_size, anchor="middle")
        elif kind == "E":
            emf(svg, x, yu, r, s)
            svg.text(x, yu - r - 6 * s, label, label_size, anchor="middle")
        elif kind == "Iz":
            current_arrow(svg, x, yu, s)
            quantity(svg, x, yu + q_size * 1.15, "İ", "z", q_size, CURRENT, anchor="middle")
    if lower:
        svg.line(ja, yl, jb, yl, WIRE)
        cx = (ja + jb) / 2
        current_source(svg, cx, yl, r, s)
        svg.text(cx, yl - r - 5 * s, lower, label_size, anchor="middle")
    voltage_arc(svg, xa, xb, arc_top, arc_depth * s, s, q_size)


# ---------------------------------------------------------------- figures

def generalized_branch(path):
    svg = Svg(430, 208)
    s = 1.0
    xa, xb, yc = 34, 396, 88
    branch(svg, xa, xb, yc, s,
           upper=[("Z", "R + jX"), ("Iz", None), ("E", "Er + jEi")],
           lower="Jr + jJi", label_size=15, q_size=16, lead=40, gap=34, arc_top=yc + 34,
           arc_depth=46)
    for x, name in ((xa, "Nyja A"), (xb, "Nyja B")):
        svg.rect(x - 4.5, yc - 19.5, 9, 39, fill=TERMINAL, stroke=TERMINAL_EDGE, width=1, rx=2)
        svg.text(x, yc - 27, name, 14, anchor="middle", weight="bold")
    svg.write(path, "Dega e përgjithësuar")


def disc(svg, x, y, number, s):
    svg.circle(x, y, 12 * s, fill=DISC, stroke=DISC_EDGE, width=1.2 * s)
    svg.text(x, y + 5 * s, number, 14 * s, anchor="middle", weight="bold")


def branch_cases(path):
    svg = Svg(1054, 199)
    margin, gap = 7, 8
    pw = (1054 - 2 * margin - 3 * gap) / 4
    cases = [
        ("5", "2", [("Z", "20 + j5"), ("Iz", None), ("E", "50 + j20")], "3 − j2",
         "5, 2, 20 + j5, 50+j20, 3-j2"),
        ("3", "5", [("Iz", None), ("Z", "10 + j2")], None, "3, 5, 10+j2, 0, 0"),
        ("4", "1", [("Z", "20 − j3"), ("Iz", None), ("E", "12 + j2")], None,
         "4, 1, 20- j3, 12+j2,  0"),
        ("2", "3", [("Z", "30"), ("Iz", None)], "2 + j1", "2, 3, 30, 0, 2+j1"),
    ]
    top, bottom = 6, 193
    for i, (na, nb, upper, lower, data) in enumerate(cases):
        px = margin + i * (pw + gap)
        svg.rect(px, top, pw, bottom - top, fill="#ffffff", stroke=FRAME, width=1.2, rx=5)
        xa, xb, yc = px + 20, px + pw - 20, 80
        branch(svg, xa, xb, yc, 1.0, upper=upper, lower=lower, label_size=13, q_size=14,
               lead=38, gap=30, arc_top=yc + 22, arc_depth=34, box_w=34, terminal_r=12)
        disc(svg, xa, yc, na, 1.0)
        disc(svg, xb, yc, nb, 1.0)
        svg.line(px + 8, 163, px + pw - 8, 163, 0.8, FRAME)
        svg.text(px + pw / 2, 184, data, 14, anchor="middle", weight="bold")
    svg.write(path, "Rastet e degës")


def try_it(path):
    svg = Svg(1068, 284)
    left = 1068 * 2 / 3          # the right third stays blank
    fx, fw = 12, left - 24
    cx = fx + fw / 2
    svg.rect(fx, 12, fw, 116, fill="#ffffff", stroke=FRAME, width=1.2, rx=6)
    # the note, broken into two lines between "llogaritur" and "qarqe"
    svg.text(cx, 46, "Përpiquni të shfrytëzoni këtë program për të llogaritur", 20,
             anchor="middle", weight="bold")
    svg.text(cx, 72, "qarqe që kanë dhe degë si në rastet e mëposhtme.", 20,
             anchor="middle", weight="bold")
    svg.text(cx, 108, "(Udhëzim: Shfrytëzoni transferimin e burimeve)", 18, anchor="middle",
             fill=HINT, weight="bold")
    # two branches beneath the note
    y, s = 220, 1.3
    for (x0, x1, na, nb, kind, label) in ((64, 316, "A", "B", "E", "Er + jEi"),
                                          (396, 648, "C", "D", "J", "Jr + jJi")):
        svg.line(x0, y, x1, y, WIRE)
        mid = (x0 + x1) / 2
        if kind == "E":
            emf(svg, mid, y, 13 * s, s)
        else:
            current_source(svg, mid, y, 13 * s, s)
        svg.text(mid, y - 13 * s - 9, label, 18, anchor="middle")
        disc(svg, x0, y, na, s)
        disc(svg, x1, y, nb, s)
    svg.write(path, "Degë të veçanta")


def application_icon(path):
    """The program's icon: the generalized branch reduced to its bones, on a
    tile in the input field's green. Drawn on a grid of 16 units, one pixel
    at 16 px, so that it stays crisp there and only gains detail above."""
    svg = Svg(256, 256)
    svg.background = False
    svg.rect(8, 8, 240, 240, fill="#c0ffc0", stroke="#3d8f4e", width=16, rx=48)
    yu, yl = 88, 168                      # the two paths, on pixel rows 5 and 10
    wire = 16
    svg.line(64, yu, 192, yu, wire, cap="butt")
    svg.line(64, yl, 192, yl, wire, cap="butt")
    svg.rect(104, yu - 16, 48, 32, fill="#ffffff", stroke=INK, width=wire)   # impedance
    r = 26
    svg.circle(128, yl, r, fill="#ffffff", stroke=INK, width=12)              # current source
    svg.line(128 - r * 0.55, yl, 128 + r * 0.05, yl, 7, cap="butt")
    arrow_head(svg, 128 + r * 0.62, yl, 1, 0, r * 0.62, r * 0.4, INK)
    arrow_head(svg, 192, yu, 1, 0, 32, 20, CURRENT)                           # towards B
    for x in (32, 192):                   # node bars A and B, pixel columns 2-3 and 12-13
        svg.rect(x + 3, 43, 26, 170, fill=TERMINAL, stroke=TERMINAL_EDGE, width=6, rx=5)
    svg.write(path, "Volterna")


# ---------------------------------------------------------------- the worked example

# The example circuit (5 nodes, 8 branches) and its walk-through frames. The
# circuit is drawn once; a frame adds, in layers, the shading of the branches
# described so far beneath it, and the node bars and current arrows above it.
EXAMPLE_W, EXAMPLE_H = 444, 347
SHADE = "#cfe6fb"       # light blue behind a described branch
VALUE = 13              # element values
NAME = 13               # current names
BOX_LONG, BOX_SHORT = 30, 14

# Node wires: (first x, last x, y), and where the numbered disc sits on it.
NODES = {
    1: (42, 80, 56),
    2: (244, 412, 56),
    3: (42, 278, 190),
    4: (360, 412, 190),
    5: (105, 412, 318),
}
DISC_X = {1: 61, 2: 336, 3: 158, 4: 384, 5: 262}
# T-junctions of a branch with a node wire (corners need no dot).
JUNCTIONS = [(264, 56), (105, 190), (208, 190), (264, 190), (412, 190), (208, 318)]


def group(svg, transform):
    svg.add(f'<g transform="{transform}">')


def end_group(svg):
    svg.add("</g>")


def turned(svg, cx, cy, draw):
    """Draws a left-to-right element turned to run from top to bottom."""
    group(svg, f"rotate(90 {fmt(cx)} {fmt(cy)})")
    draw()
    end_group(svg)


def box_across(svg, cx, cy, long, short):
    svg.rect(cx - long / 2, cy - short / 2, long, short, fill="#ffffff", stroke=INK, width=WIRE)


def emf_down(svg, cx, cy, r):
    """EMF source on a top-to-bottom wire: minus mark above, plus mark below."""
    svg.circle(cx, cy, r, fill="#ffffff", stroke=INK, width=WIRE)
    m = r * 0.28
    svg.line(cx - m, cy - r * 0.5, cx + m, cy - r * 0.5, MARK, cap="butt")
    svg.line(cx - m, cy + r * 0.5, cx + m, cy + r * 0.5, MARK, cap="butt")
    svg.line(cx, cy + r * 0.5 - m, cx, cy + r * 0.5 + m, MARK, cap="butt")


def capacitor(svg, cx, cy):
    """Capacitor across a left-to-right wire: a gap between two plates."""
    svg.rect(cx - 3, cy - 3, 6, 6, fill="#ffffff", stroke="none", width=0)
    svg.line(cx - 3, cy - 10, cx - 3, cy + 10, WIRE, cap="butt")
    svg.line(cx + 3, cy - 10, cx + 3, cy + 10, WIRE, cap="butt")


def inductor(svg, cx, cy, turns=4, r=4.5):
    """Inductor on a left-to-right wire: half turns bulging upwards."""
    x0 = cx - turns * r
    svg.rect(x0, cy - r - 1, 2 * turns * r, r + 2, fill="#ffffff", stroke="none", width=0)
    d = f"M {fmt(x0)} {fmt(cy)}" + "".join(
        f" a {fmt(r)} {fmt(r)} 0 0 1 {fmt(2 * r)} 0" for _ in range(turns))
    svg.path(d, WIRE, INK)


def value(svg, x, y, text, anchor="start"):
    svg.text(x, y, text, VALUE, anchor=anchor)


def current_name(svg, x, y, nodes, branch_of_pair, anchor="start"):
    """İ with the two node numbers as subscript, and the branch's number
    among those of the same pair as a further subscript."""
    sub_size = NAME * 0.72
    subsub_size = NAME * 0.62
    w_main = ADVANCE["İ"] * NAME
    w_sub = 0.556 * sub_size * len(nodes)
    w_subsub = 0.556 * subsub_size if branch_of_pair else 0
    width = w_main + NAME * 0.02 + w_sub + w_subsub
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    svg.text(x, y, "İ", NAME, fill=CURRENT, style="italic")
    xs = x + w_main + NAME * 0.02
    svg.text(xs, y + NAME * 0.25, nodes, sub_size, fill=CURRENT, style="italic")
    if branch_of_pair:
        svg.text(xs + w_sub, y + NAME * 0.45, branch_of_pair, subsub_size, fill=CURRENT,
                 style="italic")


def ground(svg, x, y):
    svg.line(x, y, x, y + 10, WIRE, cap="butt")
    for i, half in enumerate((10, 6.5, 3)):
        svg.line(x - half, y + 10 + 4.5 * i, x + half, y + 10 + 4.5 * i, WIRE, cap="butt")


def example_wires(svg):
    for x1, x2, y in NODES.values():
        svg.line(x1, y, x2, y, WIRE)
    # branch 1, nodes 1 and 2: two paths between junctions at x 108 and 224
    svg.line(80, 56, 108, 56, WIRE)
    svg.line(224, 56, 244, 56, WIRE)
    svg.line(108, 34, 108, 78, WIRE)
    svg.line(224, 34, 224, 78, WIRE)
    svg.line(108, 34, 224, 34, WIRE)
    svg.line(108, 78, 224, 78, WIRE)
    # branches 2 (1-3), 4 (2-3), 7 (2-4), 5 (3-5) and 8 (4-5): straight down
    svg.line(42, 56, 42, 190, WIRE)
    svg.line(264, 56, 264, 190, WIRE)
    svg.line(412, 56, 412, 190, WIRE)
    svg.line(208, 190, 208, 318, WIRE)
    svg.line(412, 190, 412, 318, WIRE)
    # branch 6, nodes 3 and 4
    svg.line(278, 190, 360, 190, WIRE)
    # branch 3, nodes 3 and 5: two paths between junctions at y 224 and 296
    svg.line(105, 190, 105, 224, WIRE)
    svg.line(105, 296, 105, 318, WIRE)
    svg.line(78, 224, 132, 224, WIRE)
    svg.line(78, 296, 132, 296, WIRE)
    svg.line(78, 224, 78, 296, WIRE)
    svg.line(132, 224, 132, 296, WIRE)
    for x, y in JUNCTIONS + [(108, 56), (224, 56), (105, 224), (105, 296), (330, 318)]:
        junction(svg, x, y, 1.0)
    ground(svg, 330, 318)


def example_elements(svg):
    # branch 1: 15 + j3, and the current source 3 + j2 in parallel
    box_across(svg, 166, 34, BOX_LONG + 4, BOX_SHORT)
    value(svg, 166, 21, "15 + j3", "middle")
    current_source(svg, 166, 78, 10, 1.0)
    value(svg, 166, 105, "3 + j2", "middle")
    # branch 2: 5 - j
    turned(svg, 42, 130, lambda: box_across(svg, 42, 130, BOX_LONG, BOX_SHORT))
    value(svg, 54, 134, "5 − j")
    # branch 3: 10 + j2 in series with the EMF 20, the current source 2 + j in parallel
    turned(svg, 78, 244, lambda: box_across(svg, 78, 244, BOX_LONG, BOX_SHORT))
    value(svg, 68, 248, "10 + j2", "end")
    emf_down(svg, 78, 278, 10)
    value(svg, 64, 282, "20", "end")
    turned(svg, 132, 260, lambda: current_source(svg, 132, 260, 10, 1.0))
    value(svg, 146, 264, "2 + j")
    # branch 4: 10 + j4
    turned(svg, 264, 130, lambda: box_across(svg, 264, 130, BOX_LONG, BOX_SHORT))
    value(svg, 276, 134, "10 + j4")
    # branch 5: the capacitor -j4
    turned(svg, 208, 258, lambda: capacitor(svg, 208, 258))
    value(svg, 222, 262, "−j4")
    # branch 6: the resistor 30
    box_across(svg, 326, 190, BOX_LONG - 2, BOX_SHORT - 2)
    value(svg, 326, 177, "30", "middle")
    # branch 7: 30 + j2 in series with the EMF 20 + j2
    turned(svg, 412, 114, lambda: box_across(svg, 412, 114, BOX_LONG, BOX_SHORT))
    value(svg, 400, 118, "30 + j2", "end")
    emf_down(svg, 412, 158, 10)
    value(svg, 397, 162, "20 + j2", "end")
    # branch 8: the resistor 4 and the inductor j6
    turned(svg, 412, 240, lambda: box_across(svg, 412, 240, BOX_LONG - 4, BOX_SHORT))
    value(svg, 400, 244, "4", "end")
    turned(svg, 412, 284, lambda: inductor(svg, 412, 284))
    value(svg, 400, 288, "j6", "end")


# Per branch, in the order of the description: its light-blue shading as
# rectangles (x, y, w, h), and its current arrow (tip, direction) with the
# name placed beside it.
BRANCHES = [
    {"shade": [(90, 10, 146, 104)],
     "arrow": ((102, 56), (1, 0)), "name": ((93, 46), "12", None, "middle")},
    {"shade": [(34, 62, 16, 122), (34, 66, 52, 80)],
     "arrow": ((42, 86), (0, 1)), "name": ((49, 88), "13", None, "start")},
    {"shade": [(14, 198, 162, 114), (97, 194, 16, 20)],
     "arrow": ((105, 214), (0, 1)), "name": ((99, 213), "35", "1", "end")},
    {"shade": [(256, 62, 16, 122), (256, 66, 66, 80)],
     "arrow": ((264, 86), (0, 1)), "name": ((271, 88), "23", None, "start")},
    {"shade": [(200, 196, 16, 116), (200, 200, 46, 72)],
     "arrow": ((208, 222), (0, 1)), "name": ((215, 224), "35", "2", "start")},
    {"shade": [(282, 166, 74, 48)],
     "arrow": ((298, 190), (1, 0)), "name": ((293, 208), "34", None, "middle")},
    {"shade": [(404, 62, 16, 122), (356, 66, 64, 106)],
     "arrow": ((412, 86), (0, 1)), "name": ((405, 88), "24", None, "end")},
    {"shade": [(404, 198, 16, 114), (372, 204, 48, 96)],
     "arrow": ((412, 218), (0, 1)), "name": ((405, 220), "45", None, "end")},
]


def node_mark(svg, number):
    x1, x2, y = NODES[number]
    svg.rect(x1 - 6, y - 4, x2 - x1 + 12, 8, fill=TERMINAL, stroke=TERMINAL_EDGE, width=1, rx=2)
    svg.circle(DISC_X[number], y, 9, fill=DISC, stroke=DISC_EDGE, width=1.2)
    svg.text(DISC_X[number], y + 4.5, str(number), 13, anchor="middle", weight="bold")


def current_mark(svg, branch):
    (tx, ty), (dx, dy) = branch["arrow"]
    arrow_head(svg, tx, ty, dx, dy, 10, 3.8, CURRENT)
    (nx, ny), nodes, of_pair, anchor = branch["name"]
    current_name(svg, nx, ny, nodes, of_pair, anchor)


def example_frame(path, nodes_marked, branches_shaded, currents_shown):
    svg = Svg(EXAMPLE_W, EXAMPLE_H)
    for branch in BRANCHES[:branches_shaded]:
        for x, y, w, h in branch["shade"]:
            svg.rect(x, y, w, h, fill=SHADE, stroke="none", width=0, rx=4)
    example_wires(svg)
    example_elements(svg)
    for number in range(1, nodes_marked + 1):
        node_mark(svg, number)
    for branch in BRANCHES[:currents_shown]:
        current_mark(svg, branch)
    svg.write(path, "Shembulli")


def walk_through_frames(folder):
    """Frame k shows what the line printed at step k describes: the first k
    nodes (1 to 5), then the branches described so far (6 to 13), then their
    currents (15 to 22). Frame 14, whose step types the column names, shows
    the same picture as frame 13 and has no file of its own."""
    for k in range(23):
        if k == 14:
            continue
        example_frame(os.path.join(folder, f"PicSekuenca_{k:02d}.svg"),
                      nodes_marked=min(k, 5),
                      branches_shaded=min(max(k - 5, 0), 8),
                      currents_shown=min(max(k - 14, 0), 8))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    generalized_branch(os.path.join(here, "ImgDegaePergjithesuar.svg"))
    branch_cases(os.path.join(here, "ImgRastetEdeges.svg"))
    try_it(os.path.join(here, "img_DegetAnormale.svg"))
    application_icon(os.path.join(here, "volterna.svg"))
    walk_through_frames(here)
