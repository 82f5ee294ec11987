#!/usr/bin/env python3
"""Derives the results file (.zgj) of the built-in example circuit.

The expected output is computed here from the program's rules (reading the
circuit file, assembling and solving the nodal equations with their order of
operations, the branch results and the print rules), independently of the
C++ code, so that a byte-for-byte comparison with the program's own file
means something. Python floats are IEEE doubles; every operation below is
done in the program's order, left to right as written, squares as x*x.

Before writing, the script checks its own numbers: the worked figures of the
assembled system, and the node potentials against a separate complex solve
with partial pivoting built straight from the branch equations.

Usage: derive_example_results.py [circuit.txt [results.zgj]]
(defaults: example.txt and example.zgj beside this script)
"""

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

LAST_ROW = 20
LAST_COLUMN = 21
LAST_BRANCH = 30
DECIMAL_SEPARATOR = "."


# --- Reading ---------------------------------------------------------------

def split_lines(text):
    """CR LF, a lone CR and a lone LF each end a line."""
    lines, current, i = [], [], 0
    while i < len(text):
        c = text[i]
        if c == "\r" or c == "\n":
            lines.append("".join(current))
            current = []
            if c == "\r" and i + 1 < len(text) and text[i + 1] == "\n":
                i += 1
        else:
            current.append(c)
        i += 1
    if current:
        lines.append("".join(current))
    return lines


SKIPPED = " \t\n"


def scan_number(text):
    """The number a text begins with, blanks, tabs and line feeds skipped
    anywhere: (value or None when there is no number, index just after the
    last character that belongs to the number)."""
    i, n = 0, len(text)
    digits = []

    def skip(k):
        while k < n and text[k] in SKIPPED:
            k += 1
        return k

    i = skip(i)
    if i < n and text[i] in "+-":
        digits.append(text[i])
        i += 1
    mantissa_digits = 0
    seen_point = False
    end = 0
    while True:
        i = skip(i)
        if i < n and text[i].isdigit() and text[i].isascii():
            digits.append(text[i])
            mantissa_digits += 1
        elif i < n and text[i] == "." and not seen_point:
            digits.append(".")
            seen_point = True
        else:
            break
        i += 1
        end = i
    if mantissa_digits == 0:
        return None, 0
    # An exponent counts only when at least one digit follows its letter.
    k = skip(i)
    if k < n and text[k] in "EeDd":
        exponent = ["e"]
        k = skip(k + 1)
        if k < n and text[k] in "+-":
            exponent.append(text[k])
            k += 1
        exponent_digits = 0
        while True:
            k = skip(k)
            if k < n and text[k].isdigit() and text[k].isascii():
                exponent.append(text[k])
                exponent_digits += 1
                k += 1
                end = k
            else:
                break
        if exponent_digits:
            digits.extend(exponent)
    value = float("".join(digits))
    if math.isinf(value):
        raise ValueError("a number too large for double precision: " + text)
    return value, end


def leading_number(text):
    value, _ = scan_number(text)
    return 0.0 if value is None else value


def re_im(field):
    """Real and imaginary part of one complex field such as "15 + j3"."""
    real, real_end = scan_number(field)
    if real is None:
        real, real_end = 0.0, 0
    unit = min((p for p in (field.find("j"), field.find("i")) if p >= 0), default=-1)
    if unit < 0:
        return real, 0.0
    magnitude, _ = scan_number(field[unit + 1:])
    if magnitude is None:
        magnitude = 1.0  # a bare "j"
    sign = "+"
    for c in field[real_end:unit]:
        if c in "+-":
            sign = c
    return real, (magnitude if sign == "+" else -magnitude)


def index_of(stored):
    """A stored number used as an index: nearest whole number, halves to even."""
    return round(stored)


def read_circuit(lines):
    model = {
        "NodeCount": leading_number(lines[1]),
        "BranchCount": leading_number(lines[3]),
        "NodeA": [0.0] * (LAST_BRANCH + 1), "NodeB": [0.0] * (LAST_BRANCH + 1),
        "Zre": [0.0] * (LAST_BRANCH + 1), "Zim": [0.0] * (LAST_BRANCH + 1),
        "Ere": [0.0] * (LAST_BRANCH + 1), "Eim": [0.0] * (LAST_BRANCH + 1),
        "Jre": [0.0] * (LAST_BRANCH + 1), "Jim": [0.0] * (LAST_BRANCH + 1),
        "CircuitKind": "DC",
    }
    nodes = model["NodeCount"]
    assert nodes == int(nodes) and 1 <= nodes <= LAST_ROW, "node count"
    k = 1
    while k <= model["BranchCount"]:
        assert k <= LAST_BRANCH, "branch count"
        s = lines[5 + k]
        if "j" in s or "i" in s:
            model["CircuitKind"] = "AC"
        node_a, s = s.split(",", 1)
        node_b, s = s.split(",", 1)
        s = s.lstrip(" ")
        impedance, s = s.split(",", 1)
        emf, current = s.split(",", 1)
        model["NodeA"][k] = leading_number(node_a)
        model["NodeB"][k] = leading_number(node_b)
        for node in (model["NodeA"][k], model["NodeB"][k]):
            assert 1 <= index_of(node) <= nodes, "node number out of range"
        r, x = re_im(impedance)
        model["Ere"][k], model["Eim"][k] = re_im(emf.lstrip(" "))
        model["Jre"][k], model["Jim"][k] = re_im(current.lstrip(" "))
        d = r * r + x * x
        assert d != 0 and math.isfinite(d), "impedance"
        model["Zre"][k] = r / d
        model["Zim"][k] = -x / d
        k += 1
    return model


# --- Nodal equations and their solution -------------------------------------

def build_nodal_equations(model):
    a = [[0.0] * (LAST_COLUMN + 1) for _ in range(LAST_ROW + 1)]
    b = [[0.0] * (LAST_COLUMN + 1) for _ in range(LAST_ROW + 1)]
    n = index_of(model["NodeCount"])
    k = 1
    while k <= model["BranchCount"]:
        i, j = index_of(model["NodeA"][k]), index_of(model["NodeB"][k])
        g, bb = model["Zre"][k], model["Zim"][k]
        er, ei = model["Ere"][k], model["Eim"][k]
        jr, ji = model["Jre"][k], model["Jim"][k]
        a[i][i] = a[i][i] + g
        b[i][i] = b[i][i] + bb
        a[j][j] = a[j][j] + g
        b[j][j] = b[j][j] + bb
        a[i][j] = a[i][j] - g
        b[i][j] = b[i][j] - bb
        a[j][i] = a[j][i] - g
        b[j][i] = b[j][i] - bb
        a[i][n + 1] = ((a[i][n + 1] - g * er) + bb * ei) - jr
        b[i][n + 1] = ((b[i][n + 1] - g * ei) - bb * er) - ji
        a[j][n + 1] = ((a[j][n + 1] + g * er) - bb * ei) + jr
        b[j][n + 1] = ((b[j][n + 1] + g * ei) + bb * er) + ji
        k += 1
    for r in range(1, n + 1):
        a[r][n] = a[r][n + 1]
        b[r][n] = b[r][n + 1]
    a[n][n] = 0.0
    b[n][n] = 0.0
    return a, b


def checked(value):
    if not math.isfinite(value):
        raise ArithmeticError("the nodal system cannot be solved")
    return value


def solve_nodal_equations(a, b, n):
    """Gauss-Jordan on complex numbers, diagonal pivots, no row exchanges."""
    for i in range(1, n):
        p, q = a[i][i], b[i][i]
        for j in range(i + 1, n + 1):
            d = checked(p * p + q * q)
            if d == 0:
                raise ArithmeticError("zero pivot")
            x, y = a[i][j], b[i][j]
            a[i][j] = checked((x * p + y * q) / d)
            b[i][j] = checked((y * p - x * q) / d)
        for k in range(1, n):
            if k == i or (a[k][i] == 0 and b[k][i] == 0):
                continue
            r, s = a[k][i], b[k][i]
            for j in range(i + 1, n + 1):
                x, y = a[i][j], b[i][j]
                a[k][j] = checked((a[k][j] - r * x) + s * y)
                b[k][j] = checked((b[k][j] - s * x) - r * y)
            a[k][i] = 0.0
            b[k][i] = 0.0


# --- Print rules --------------------------------------------------------------

def round2(value):
    """To 2 decimals: times 100, nearest whole number with halves to even,
    divided by 100."""
    return float(round(value * 100)) / 100


def magnitude_text(value):
    """Plain decimal text of |value|, at most 15 significant digits."""
    magnitude = abs(value)
    if magnitude != 0 and not 1e-4 <= magnitude < 1e15:
        # The example prints only whole numbers and values rounded to
        # 2 decimals; other magnitudes are not derived here.
        raise NotImplementedError("magnitude outside the derived range: %r" % value)
    text = "%.15g" % magnitude
    assert "e" not in text
    if text.startswith("0."):
        text = text[1:]
    return text.replace(".", DECIMAL_SEPARATOR)


class FileChannel:
    """The results file: print column from 1, CR LF line ends."""

    def __init__(self):
        self.parts = []
        self.column = 1

    def text(self, text):
        assert "\r" not in text and "\n" not in text
        self.parts.append(text)
        self.column += len(text)

    def number(self, value):
        self.text(("-" if value < 0 else " ") + magnitude_text(value) + " ")

    def tab(self, to_column):
        if self.column > to_column:
            self.end_line()
        self.text(" " * (to_column - self.column))

    def zone_move(self):
        next_zone = 1 + 14 * ((self.column - 1) // 14 + 1)
        self.text(" " * (next_zone - self.column))

    def end_line(self):
        self.parts.append("\r\n")
        self.column = 1

    def contents(self):
        return "".join(self.parts)


def imaginary_item(channel, value):
    channel.text(" + j" if value > 0 else " - j")
    channel.number(round2(abs(value)))


def format_complex(channel, re, im, kind):
    if kind == "DC":
        return
    magnitude = math.sqrt(re * re + im * im)
    if abs(re) < 0.000001:
        angle = 90.0 * ((im > 0) - (im < 0))
    else:
        angle = math.atan(im / re) / 2 / 3.14159 * 360
        if re < 0 and im > 0:
            angle = angle + 180
        if re < 0 and im < 0:
            angle = angle - 180
        if re < 0 and im == 0:
            angle = 180.0
    channel.number(round2(magnitude))
    if angle != 0:
        channel.text(" Exp (")
        channel.text(" " if angle > 0 else "-")
        channel.text("j")
        channel.number(round2(abs(angle)))
        channel.text(")")


# --- Report -------------------------------------------------------------------

SEPARATOR = "-" * 95 * 2


def report(model, a, b, input_field_text):
    kind = model["CircuitKind"]
    n_count = model["NodeCount"]
    n = index_of(n_count)
    out = FileChannel()

    for line in input_field_text.split("\n")[:-1]:
        out.text(line)
        out.end_line()
    out.text(input_field_text.split("\n")[-1])
    out.end_line()
    out.text("Rezultatet e llogaritjes:")
    out.end_line()
    out.end_line()

    out.tab(10)
    out.text("Nyja            Potenciali i nyjes ")
    out.end_line()
    out.text(SEPARATOR)
    out.end_line()
    node = 1
    while node <= n_count:
        v_re, v_im = a[node][n], b[node][n]
        out.tab(10)
        out.number(node)
        out.tab(20)
        out.number(round2(v_re))
        if kind == "AC":
            imaginary_item(out, v_im)
        out.tab(40)
        format_complex(out, v_re, v_im, kind)
        out.end_line()
        node += 1
    out.text(SEPARATOR)
    out.end_line()
    out.end_line()
    out.tab(10)
    out.text("dega")
    out.tab(20)
    out.text("Tensioni i deges")
    out.tab(50)
    out.text("Rryma ne Z")
    out.tab(80)
    out.text("rryma e deges")
    out.end_line()
    out.text(SEPARATOR)
    out.end_line()

    currents = {}
    k = 1
    while k <= model["BranchCount"]:
        node_a, node_b = model["NodeA"][k], model["NodeB"][k]
        ia, ib = index_of(node_a), index_of(node_b)
        u_re = a[ia][n] - a[ib][n]
        u_im = b[ia][n] - b[ib][n]
        g, bb = model["Zre"][k], model["Zim"][k]
        z_re = g * (u_re + model["Ere"][k]) - bb * (u_im + model["Eim"][k])
        z_im = g * (u_im + model["Eim"][k]) + bb * (u_re + model["Ere"][k])
        i_re = z_re + model["Jre"][k]
        i_im = z_im + model["Jim"][k]
        for value in (u_re, u_im, z_re, z_im, i_re, i_im):
            checked(value)
        currents[k] = complex(i_re, i_im)

        out.tab(10)
        out.number(node_a)
        out.text("-")
        out.number(node_b)
        out.tab(20)
        out.number(round2(u_re))
        if kind == "AC":
            imaginary_item(out, u_im)
        out.tab(50)
        out.number(round2(z_re))
        if kind == "AC":
            imaginary_item(out, z_im)
            out.zone_move()
        out.tab(80)
        out.number(round2(i_re))
        if kind == "AC":
            imaginary_item(out, i_im)
            out.end_line()
        out.tab(20)
        format_complex(out, u_re, u_im, kind)
        out.tab(50)
        format_complex(out, z_re, z_im, kind)
        out.tab(80)
        format_complex(out, i_re, i_im, kind)
        out.end_line()
        if kind == "AC":
            out.end_line()
        k += 1
    return out.contents(), currents


# --- Self-checks ----------------------------------------------------------------

def check_worked_figures(a, b):
    """Row 1 and the right-hand sides of rows 1 and 2 of the example system,
    to five decimals, as the documentation works them out by hand."""
    def rounded(r, c):
        return (round(a[r][c], 5), round(b[r][c], 5))
    expected_row_1 = [(0.25641, 0.02564), (-0.06410, 0.01282), (-0.19231, -0.03846), (0, 0)]
    assert [rounded(1, c) for c in range(1, 5)] == expected_row_1, "row 1"
    assert rounded(1, 5) == (-3, -2), "right-hand side of row 1"
    assert rounded(2, 5) == (2.33186, 1.97788), "right-hand side of row 2"


def independent_potentials(model):
    """Node potentials from the branch equations, solved with complex numbers
    by Gaussian elimination with partial pivoting."""
    n = index_of(model["NodeCount"])
    size = n - 1
    matrix = [[0j] * size for _ in range(size)]
    rhs = [0j] * size
    for k in range(1, int(model["BranchCount"]) + 1):
        node_a, node_b = index_of(model["NodeA"][k]), index_of(model["NodeB"][k])
        y = complex(model["Zre"][k], model["Zim"][k])
        source = y * complex(model["Ere"][k], model["Eim"][k]) + complex(model["Jre"][k], model["Jim"][k])
        # Current leaving A through the branch: y*(V(A) - V(B)) + source.
        for node, other, sign in ((node_a, node_b, 1), (node_b, node_a, -1)):
            if node == n:
                continue
            matrix[node - 1][node - 1] += y
            if other != n:
                matrix[node - 1][other - 1] -= y
            rhs[node - 1] -= sign * source
    for col in range(size):
        pivot = max(range(col, size), key=lambda r: abs(matrix[r][col]))
        matrix[col], matrix[pivot] = matrix[pivot], matrix[col]
        rhs[col], rhs[pivot] = rhs[pivot], rhs[col]
        for row in range(col + 1, size):
            factor = matrix[row][col] / matrix[col][col]
            for c in range(col, size):
                matrix[row][c] -= factor * matrix[col][c]
            rhs[row] -= factor * rhs[col]
    potentials = [0j] * size
    for row in reversed(range(size)):
        known = sum(matrix[row][c] * potentials[c] for c in range(row + 1, size))
        potentials[row] = (rhs[row] - known) / matrix[row][row]
    return potentials + [0j]


def check_potentials(model, a, b):
    n = index_of(model["NodeCount"])
    expected = independent_potentials(model)
    for node in range(1, n + 1):
        derived = complex(a[node][n], b[node][n])
        assert abs(derived - expected[node - 1]) <= 1e-12 * max(1.0, abs(expected[node - 1])), (
            "potential of node %d: %r against %r" % (node, derived, expected[node - 1]))


def check_current_law(model, currents):
    """The branch currents leaving each non-reference node sum to zero."""
    n = index_of(model["NodeCount"])
    leaving = [0j] * (n + 1)
    for k, current in currents.items():
        leaving[index_of(model["NodeA"][k])] += current
        leaving[index_of(model["NodeB"][k])] -= current
    for node in range(1, n):
        assert abs(leaving[node]) < 1e-12, "current law at node %d" % node


def check_field_table():
    table = {"15 + j3": (15, 3), "5 - j": (5, -1), "10 + j2": (10, 2), "-j4": (0, -4),
             "30": (30, 0), "30 + j2": (30, 2), "20 + j2": (20, 2), "4 +j6": (4, 6),
             "2 + j": (2, 1), "3 + j2": (3, 2), "0": (0, 0), "20 ": (20, 0)}
    for field, parts in table.items():
        assert re_im(field) == parts, field


def main():
    circuit_path = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE / "example.txt"
    results_path = Path(sys.argv[2]) if len(sys.argv) > 2 else HERE / "example.zgj"

    check_field_table()
    lines = split_lines(circuit_path.read_bytes().decode("cp1252"))
    # The window loads a file line by line, each followed by a line break.
    input_field_text = "".join(line + "\n" for line in lines)

    model = read_circuit(lines)
    a, b = build_nodal_equations(model)
    check_worked_figures(a, b)
    solve_nodal_equations(a, b, index_of(model["NodeCount"]))
    check_potentials(model, a, b)
    text, currents = report(model, a, b, input_field_text)
    check_current_law(model, currents)

    results_path.write_bytes(text.encode("cp1252"))


if __name__ == "__main__":
    main()
