#!/usr/bin/env python3
"""Generate src/app/state/state_sim_tables.cpp: the built-in open/short/load reference sweeps.

Each table holds ROWS rows of {phase in degrees, linear magnitude, gain in dB} as the
receiver reports them for one calibration standard, point by point over the sweep.

Model, chosen so that what the calibration actually uses is smooth:
  * the phase rotates steadily with frequency (a delay line), with a gentle ripple;
  * the receiver switches among a few amplifier stages (constant over runs of
    points) so that the reported magnitude stays inside its window; the level the
    calibration sees, magnitude * 10^(-gain/20), is a smooth curve, so the raw
    magnitude steps exactly where the gain steps, as on the instrument.
The rows the instrument is known to report (the first three and row 1102 of each
standard) are kept exactly; everything in between is interpolated with a monotone
cubic (Fritsch-Carlson), which neither overshoots nor oscillates.

The output is deterministic: no random generator, only a fixed integer hash.
Usage: gen_sim_cal_tables.py > src/app/state/state_sim_tables.cpp
"""
import math
import sys

ROWS = 1198
LAST_COPIED = 1102


def ripple(seed, k):
    """Deterministic value in [-1, 1] from an integer hash."""
    x = (seed * 2654435761 + k * 40503 + 12345) & 0xFFFFFFFF
    x ^= x >> 13
    x = (x * 1274126177) & 0xFFFFFFFF
    x ^= x >> 16
    return (x / 0xFFFFFFFF) * 2.0 - 1.0


def pchip(xs, ys, x):
    """Monotone piecewise-cubic Hermite interpolation (Fritsch-Carlson)."""
    n = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    d = [(ys[i + 1] - ys[i]) / h[i] for i in range(n - 1)]
    m = [0.0] * n
    m[0] = d[0]
    m[-1] = d[-1]
    for i in range(1, n - 1):
        if d[i - 1] * d[i] <= 0:
            m[i] = 0.0
        else:
            w1 = 2 * h[i] + h[i - 1]
            w2 = h[i] + 2 * h[i - 1]
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])
    out = []
    k = 0
    for xv in x:
        while k < n - 2 and xv > xs[k + 1]:
            k += 1
        t = (xv - xs[k]) / h[k]
        h00 = 2 * t ** 3 - 3 * t ** 2 + 1
        h10 = t ** 3 - 2 * t ** 2 + t
        h01 = -2 * t ** 3 + 3 * t ** 2
        h11 = t ** 3 - t ** 2
        out.append(h00 * ys[k] + h10 * h[k] * m[k] + h01 * ys[k + 1] + h11 * h[k] * m[k + 1])
    return out


def db(v):
    return 20.0 * math.log10(v)


# Per standard: quoted rows, ranges, phase turns between row 2 and row 1102, the
# gain schedule (first row of each run, gain) and the centre of the magnitude window.
STANDARDS = [
    dict(name="open",
         first=[(9.0, 1.147, 9.65), (12.3, 1.184, 9.65), (15.3, 1.186, 9.65)],
         last=(326.8, 0.76, 6.23),
         phase_range=(1.8, 359.6), mag_range=(0.573, 1.8),
         turns=9, phase_ripple=6.0, level_ripple=0.8, centre_db=0.3, seed=11,
         runs=[(0, 9.65), (88, 8.12), (174, 6.23), (263, 4.87), (341, 3.41), (416, 2.06),
               (499, 0.72), (567, -0.55), (641, -1.38), (713, -2.47), (771, -3.32),
               (846, -2.47), (906, -0.55), (961, 2.06), (1021, 4.87), (1071, 6.23),
               (1151, 8.12)]),
    dict(name="short",
         first=[(229.5, 1.153, -2.91), (241.6, 1.001, -2.91), (246.1, 0.858, -3.41)],
         last=(100.2, 1.18, -2.91),
         phase_range=(1.6, 359.7), mag_range=(0.524, 2.012),
         turns=10, phase_ripple=6.0, level_ripple=0.8, centre_db=0.2, seed=23,
         runs=[(0, -2.91), (2, -3.41), (65, -2.91), (131, -1.85), (206, -0.62), (281, 0.84),
               (351, 2.37), (421, 4.02), (491, 5.71), (561, 7.44), (626, 9.18), (691, 10.93),
               (751, 12.56), (821, 10.93), (881, 7.44), (941, 4.02), (1001, 0.84),
               (1051, -2.91), (1151, -1.85)]),
    dict(name="load",
         first=[(252.9, 0.89, 38.48), (257.4, 0.774, 38.48), (256.9, 0.95, 41.39)],
         last=(64.8, 0.774, 44.71),
         phase_range=(0.2, 359.6), mag_range=(0.107, 1.865),
         turns=2, phase_ripple=25.0, level_ripple=4.0, centre_db=-2.5, seed=37,
         runs=[(0, 38.48), (2, 41.39), (121, 44.71), (261, 42.86), (401, 38.48), (521, 36.02),
               (641, 34.11), (761, 32.14), (881, 34.11), (981, 38.48), (1061, 44.71)]),
]


def gain_at(runs, i):
    g = runs[0][1]
    for start, value in runs:
        if i >= start:
            g = value
    return g


def build(std):
    rows = range(ROWS)
    first, last = std["first"], std["last"]

    # Unwrapped phase: quoted start, steady rotation to the quoted row 1102 after the
    # given number of extra turns, a small ripple on knots every 55 rows.
    p_end = last[0] + 360.0 * std["turns"]
    slope = (p_end - first[2][0]) / (LAST_COPIED - 2)
    px = [0, 1, 2]
    py = [first[0][0], first[1][0], first[2][0]]
    for k, r in enumerate(range(57, LAST_COPIED - 30, 55)):
        px.append(r)
        py.append(first[2][0] + slope * (r - 2) + std["phase_ripple"] * ripple(std["seed"], k))
    px += [LAST_COPIED, ROWS - 1]
    py += [p_end, p_end + slope * (ROWS - 1 - LAST_COPIED)]
    phase = pchip(px, py, rows)

    # Level seen by the calibration (dB): through the quoted rows, elsewhere the level
    # that puts the magnitude at the window centre for the stage in force.
    runs = std["runs"]
    lx, ly = [], []
    for row in range(3):
        lx.append(row)
        ly.append(db(first[row][1]) - first[row][2])
    for k, (start, g) in enumerate(runs):
        end = runs[k + 1][0] if k + 1 < len(runs) else ROWS
        mid = (start + end - 1) // 2
        if mid <= 2 or abs(mid - LAST_COPIED) < 40:
            continue
        lx.append(mid)
        ly.append(std["centre_db"] - g + std["level_ripple"] * ripple(std["seed"] + 1, k))
    lx.append(LAST_COPIED)
    ly.append(db(last[1]) - last[2])
    order = sorted(range(len(lx)), key=lambda i: lx[i])
    lx = [lx[i] for i in order]
    ly = [ly[i] for i in order]
    if lx[-1] != ROWS - 1:
        lx.append(ROWS - 1)
        ly.append(ly[-1])
    level = pchip(lx, ly, rows)

    pmin, pmax = std["phase_range"]
    mmin, mmax = std["mag_range"]
    table = []
    for i in rows:
        g = gain_at(runs, i)
        p = round(phase[i] % 360.0, 1)
        if p >= 360.0:
            p -= 360.0
        p = min(max(p, pmin), pmax)
        m = round(10.0 ** ((level[i] + g) / 20.0), 3)
        m = min(max(m, mmin), mmax)
        table.append((p, m, g))
    # The rows the instrument is known to report, exactly.
    for i in range(3):
        table[i] = first[i]
    table[LAST_COPIED] = last
    return table


def fmt(v):
    s = repr(float(v))
    return s[:-2] if s.endswith(".0") else s


def main():
    out = sys.stdout
    out.write("// Generated by tools/gen_sim_cal_tables.py; edit the generator, not this file.\n")
    out.write("// Built-in reference sweeps of the open, short and load standards:\n")
    out.write("// {phase in degrees, linear magnitude, gain in dB} per sweep point.\n")
    out.write('#include "app/state/state_tables.h"\n\n')
    out.write("const double g_sim_cal_tables[3][k_sim_cal_rows][3] = {\n")
    for std in STANDARDS:
        table = build(std)
        assert len(table) == ROWS
        out.write("    { // %s\n" % std["name"])
        for i in range(0, ROWS, 4):
            cells = ", ".join("{%s, %s, %s}" % tuple(fmt(v) for v in table[j])
                              for j in range(i, min(i + 4, ROWS)))
            out.write("        %s,\n" % cells)
        out.write("    },\n")
    out.write("};\n")
    out.write("static_assert(k_sim_cal_rows == %d, \"regenerate the reference sweeps\");\n" % ROWS)


if __name__ == "__main__":
    main()
