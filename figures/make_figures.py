#!/usr/bin/env python3
"""Writes the three help figures of the window as SVG (Tiny 1.2 subset).

The SVG files are committed; run this script again after changing it:
    python3 figures/make_figures.py
Only plain presentation attributes are used (no CSS, markers or filters),
so that QtSvg draws exactly what is written here.
"""

import os

FONT = "Arial, Liberation Sans, sans-serif"
# Advance widths of Arial / Liberation Sans, in em, for placing subscripts.
ADVANCE = {"İ": 0.278, "U": 0.722, "d": 0.556, "z": 0.500}

INK = "#1a1a1a"        # wires and element outlines
CURRENT = "#c62828"    # current arrows and their names
VOLTAGE = "#1e4fa8"    # voltage arc and its name
TERMINAL = "#f2b705"   # highlighted node bars
TERMINAL_EDGE = "#8a6500"
DISC = "#ffe438"       # node discs of the worked cases
DISC_EDGE = "#6b5a00"
FRAME = "#5a5a5a"
HINT = "#00802b"       # green hint text


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Svg:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.items = []

    def add(self, s):
        self.items.append(s)

    def line(self, x1, y1, x2, y2, width, color=INK, cap="butt"):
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

    def text(self, x, y, s, size, anchor="start", fill=INK, weight="normal", style="normal"):
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        attrs = ""
        if weight != "normal":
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
    sub_size = size * 0.68
    w_main = ADVANCE[letter] * size
    w_sub = ADVANCE[sub] * sub_size
    if anchor == "middle":
        x -= (w_main + w_sub) / 2
    shown = "U\u0307" if letter == "U" else letter
    svg.text(x, y, shown, size, fill=color, style="italic")
    svg.text(x + w_main + size * 0.02, y + size * 0.25, sub, sub_size, fill=color, style="italic")


def current_arrow(svg, x, y, s, color=CURRENT):
    """Arrowhead on a horizontal wire, pointing right (from A towards B)."""
    arrow_head(svg, x + 5 * s, y, 1, 0, 10 * s, 4 * s, color)


def impedance(svg, cx, cy, s, w=None):
    w = w if w is not None else 40 * s
    h = 15 * s
    svg.rect(cx - w / 2, cy - h / 2, w, h, fill="#ffffff", stroke=INK, width=1.5 * s)


def emf(svg, cx, cy, r, s):
    """EMF source: circle, minus mark on the left, plus mark on the right."""
    svg.circle(cx, cy, r, fill="#ffffff", stroke=INK, width=1.5 * s)
    m = r * 0.28
    svg.line(cx - r * 0.55 - m, cy, cx - r * 0.55 + m, cy, 1.4 * s)
    svg.line(cx + r * 0.5 - m, cy, cx + r * 0.5 + m, cy, 1.4 * s)
    svg.line(cx + r * 0.5, cy - m, cx + r * 0.5, cy + m, 1.4 * s)


def current_source(svg, cx, cy, r, s):
    """Current source: circle holding an arrow towards B (to the right)."""
    svg.circle(cx, cy, r, fill="#ffffff", stroke=INK, width=1.5 * s)
    svg.line(cx - r * 0.62, cy, cx + r * 0.2, cy, 1.4 * s)
    arrow_head(svg, cx + r * 0.66, cy, 1, 0, r * 0.55, r * 0.3, INK)


def sign(svg, cx, cy, plus, s, color):
    m = 4 * s
    svg.line(cx - m, cy, cx + m, cy, 1.4 * s, color)
    if plus:
        svg.line(cx, cy - m, cx, cy + m, 1.4 * s, color)


def junction(svg, x, y, s):
    svg.circle(x, y, 2.6 * s, fill=INK, stroke="none", width=0)


def voltage_arc(svg, xa, xb, y0, depth, s, label_size):
    """Arc from '+' at A to '-' at B, below the branch, arrow at B."""
    mid = (xa + xb) / 2
    x1, x2 = xa + 10 * s, xb - 10 * s
    cy = y0 + 2 * depth            # control point of the quadratic curve
    svg.path(f"M {fmt(x1)} {fmt(y0)} Q {fmt(mid)} {fmt(cy)} {fmt(x2)} {fmt(y0)}", 1.3 * s, VOLTAGE)
    # tangent at the end is (x2 - mid, y0 - cy)
    arrow_head(svg, x2 + 0.6 * s, y0 - 0.6 * s, x2 - mid, y0 - cy, 9 * s, 3.6 * s, VOLTAGE)
    sign(svg, x1 - 7 * s, y0 - 8 * s, True, s, VOLTAGE)
    sign(svg, x2 + 7 * s, y0 - 8 * s, False, s, VOLTAGE)
    bottom = y0 + depth
    quantity(svg, mid, bottom + label_size * 1.05, "U", "d", label_size, VOLTAGE, anchor="middle")


def branch(svg, xa, xb, yc, s, *, upper, lower=None, label_size, lead=38, gap=30,
           arc_depth=40, ia_label=True):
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
    svg.line(xa, yc, ja, yc, 1.5 * s)
    svg.line(jb, yc, xb, yc, 1.5 * s)
    ia_x = xa + (ja - xa) * 0.55
    current_arrow(svg, ia_x, yc, s)
    quantity(svg, ia_x - 2 * s, yc - 7 * s, "İ", "d", label_size, CURRENT, anchor="middle")
    if lower:
        svg.line(ja, yu, ja, yl, 1.5 * s)
        svg.line(jb, yu, jb, yl, 1.5 * s)
        junction(svg, ja, yc, s)
        junction(svg, jb, yc, s)
    # upper path: evenly spaced items
    n = len(upper)
    step = (jb - ja) / (n + 1)
    xs = [ja + step * (k + 1) for k in range(n)]
    svg.line(ja, yu, jb, yu, 1.5 * s)
    for (kind, label), x in zip(upper, xs):
        if kind == "Z":
            impedance(svg, x, yu, s)
            svg.text(x, yu - 13 * s, label, label_size, anchor="middle")
        elif kind == "E":
            emf(svg, x, yu, r, s)
            svg.text(x, yu - r - 6 * s, label, label_size, anchor="middle")
        elif kind == "Iz":
            current_arrow(svg, x, yu, s)
            quantity(svg, x, yu + label_size * 1.15, "İ", "z", label_size, CURRENT, anchor="middle")
    if lower:
        svg.line(ja, yl, jb, yl, 1.5 * s)
        cx = (ja + jb) / 2
        current_source(svg, cx, yl, r, s)
        svg.text(cx, yl - r - 5 * s, lower, label_size, anchor="middle")
    arc_y0 = yc + 16 * s
    voltage_arc(svg, xa, xb, arc_y0, arc_depth * s, s, label_size)


# ---------------------------------------------------------------- figures

def generalized_branch(path):
    svg = Svg(430, 208)
    s = 1.0
    xa, xb, yc = 34, 396, 84
    branch(svg, xa, xb, yc, s,
           upper=[("Z", "R + jX"), ("Iz", None), ("E", "Er + jEi")],
           lower="Jr + jJi", label_size=14, lead=40, gap=34, arc_depth=40)
    for x, name in ((xa, "Nyja A"), (xb, "Nyja B")):
        svg.rect(x - 5, yc - 20, 10, 40, fill=TERMINAL, stroke=TERMINAL_EDGE, width=1, rx=2)
        svg.text(x, yc - 27, name, 14, anchor="middle", weight="bold")
    svg.write(path, "Dega e përgjithësuar")


def disc(svg, x, y, number, s):
    svg.circle(x, y, 11 * s, fill=DISC, stroke=DISC_EDGE, width=1.2 * s)
    svg.text(x, y + 4.6 * s, number, 13 * s, anchor="middle", weight="bold")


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
        xa, xb, yc = px + 20, px + pw - 20, 74
        branch(svg, xa, xb, yc, 1.0, upper=upper, lower=lower, label_size=12,
               lead=34, gap=26, arc_depth=26)
        disc(svg, xa, yc, na, 1.0)
        disc(svg, xb, yc, nb, 1.0)
        svg.line(px + 8, 160, px + pw - 8, 160, 0.8, FRAME)
        svg.text(px + pw / 2, 181, data, 13, anchor="middle", weight="bold")
    svg.write(path, "Rastet e degës")


def try_it(path):
    svg = Svg(1068, 284)
    note_w = 1068 * 2 / 3 - 24
    svg.rect(12, 10, note_w, 98, fill="#ffffff", stroke=FRAME, width=1.2, rx=5)
    svg.text(26, 38, "Përpiquni të shfrytëzoni këtë program për të llogaritur qarqe që kanë", 16,
             weight="bold")
    svg.text(26, 60, "dhe degë si në rastet e mëposhtme.", 16, weight="bold")
    svg.text(26, 92, "(Udhëzim: Shfrytëzoni transferimin e burimeve)", 15, fill=HINT,
             weight="bold")
    # two branches beneath the note
    y = 196
    for (x0, x1, na, nb, kind, label) in ((60, 300, "A", "B", "E", "Er + jEi"),
                                          (420, 660, "C", "D", "J", "Jr + jJi")):
        svg.line(x0, y, x1, y, 1.5)
        cx = (x0 + x1) / 2
        if kind == "E":
            emf(svg, cx, y, 15, 1.0)
        else:
            current_source(svg, cx, y, 15, 1.0)
        svg.text(cx, y - 24, label, 15, anchor="middle")
        disc(svg, x0, y, na, 1.2)
        disc(svg, x1, y, nb, 1.2)
    svg.write(path, "Degë të veçanta")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    generalized_branch(os.path.join(here, "ImgDegaePergjithesuar.svg"))
    branch_cases(os.path.join(here, "ImgRastetEdeges.svg"))
    try_it(os.path.join(here, "img_DegetAnormale.svg"))
