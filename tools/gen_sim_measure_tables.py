#!/usr/bin/python3
"""Writes src/engine/engine_sim_tables.cpp: the simulated raw sweeps of the five cable
and antenna modes (551 rows of phase, magnitude, gain) and the spectrum shape.

The raw rows are what the reflectometer would report for a plausible device, seen
through the error terms of the built-in open/short/load reference sweeps
(src/app/state_sim_tables.cpp, rows 0..550, ideal kit with the default 12 degrees per
GHz, default sweep 1..6000 MHz). So a sweep corrected with the start-up calibration
reads back as that device, and the return loss stays below 0 dB:

  mode 0  cable with a connector, a fault at 1.2 m and an open end at 3 m
  mode 1  cable with a fault at 2 m and a shorted end at 3.5 m
  mode 2  antenna behind a 0.5 m feeder, resonances near points 120 and 310
  mode 3  antenna behind a 0.8 m feeder, resonances near points 300 and 450
  mode 4  shorted 2 m cable, one-way loss rising with the root of the frequency

Each sweep scales and offsets the rows by two drawn factors; the rows are laid out
for the middle of the factors' range (magnitude, gain) and for a scale of 1 and the
middle offset (phase, whose 0..360 range a scale below 1 could not cover), so that
every draw stays near the device. The receiver's gain stage is held over runs of
points and switched to keep the magnitude inside the mode's window. The quoted first
rows are kept as they are.

Pure Python, deterministic: run it again and the file does not change.
Usage: /usr/bin/python3 tools/gen_sim_measure_tables.py > src/engine/engine_sim_tables.cpp
"""
import cmath
import math
import os
import random
import re
import sys

ROWS = 551
HERE = os.path.dirname(os.path.abspath(__file__))
CAL_SOURCE = os.path.join(HERE, "..", "src", "app", "state", "state_sim_tables.cpp")
KIT_PHASE = 12.0          # degrees per GHz, open and short
START, STOP = 1.0, 6000.0  # default sweep, MHz

# first rows, phase range, magnitude range, number of gain steps, gain range,
# factor centre (scale, offset) from the draws' ranges
MODES = [
    ([(61.7, 1.223, 6.33), (89.0, 1.862, 6.33)], (0.4, 359.9), (0.511, 1.946), 12, (-3.41, 12.56), (0.91, 0.82)),
    ([(0.0, 0.78166, 0.0), (0.0, 1.13695, -3.19103)], (0.0, 359.771), (0.508259, 1.9036), 15, (-3.19103, 12.1987), (0.996, 0.992)),
    ([(0.0, 0.821812, 15.4893), (0.0, 0.810704, 15.4893)], (0.0, 358.713), (0.664756, 1.65117), 11, (9.06171, 18.4247), (0.96, 0.92)),
    ([(0.0, 0.81092, 15.4893), (0.0, 0.799674, 15.4893)], (0.0, 359.817), (0.659501, 1.66791), 13, (6.07229, 21.3059), (0.96, 0.92)),
    ([(0.0, 0.827476, 15.4893), (0.0, 0.817319, 15.4893)], (0.0, 359.706), (0.665374, 1.63549), 10, (9.06171, 18.4247), (0.96, 0.92)),
]
SPECTRUM_FIRST = [-27.8408, -27.6542, -28.1221]
SPECTRUM_RANGE = (-65.5283, -1.41869)


def read_cal_tables():
    text = open(CAL_SOURCE).read()
    body = text[text.index("= {") + 3:]
    num = r"([-+\d.eE]+)"
    rows = [tuple(float(v) for v in m)
            for m in re.findall(r"\{\s*" + num + r",\s*" + num + r",\s*" + num + r"\s*\}", body)]
    count = len(rows) // 3
    return [rows[k * count:(k + 1) * count] for k in range(3)]


def reflection(row):
    p, m, g = row
    return m * 10.0 ** (-g / 20.0) * cmath.exp(-1j * math.radians(p))


def error_terms(cal):
    """A, B, C of X = (A*T + B) / (C*T + 1) per point from the reference sweeps."""
    terms = []
    for i in range(ROWS):
        f = START + i * (STOP - START) / (ROWS - 1)
        lag = cmath.exp(-1j * math.radians(KIT_PHASE * f / 1000.0))
        t1, t2 = lag, -lag
        x1, x2, x3 = (reflection(cal[k][i]) for k in range(3))
        # T3 = 0 (ideal load): B = X3 and two equations remain.
        b = x3
        d = t1 * t2 * (x1 - x2)
        a = (t1 * x1 * (x2 - x3) + t2 * x2 * (x3 - x1)) / d
        c = (t1 * (x2 - x3) + t2 * (x3 - x1)) / d
        terms.append((a, b, c))
    return terms


def freq(i):
    return START + i * (STOP - START) / (ROWS - 1)


def delay(i, metres):
    """Two-way phase factor of a reflection at that distance (velocity factor 1)."""
    return cmath.exp(-2j * math.pi * freq(i) * 2.0 * metres / 300.0)


def dip(i, centre, width):
    return math.exp(-((i - centre) / width) ** 2)


def device(mode, i):
    x = i / (ROWS - 1)
    if mode == 0:
        return 0.01 * delay(i, 0.05) + 0.03 * delay(i, 1.2) + (0.93 - 0.23 * x) * delay(i, 3.0)
    if mode == 1:
        return 0.03 * delay(i, 2.0) - (0.93 - 0.23 * x) * delay(i, 3.5)
    if mode == 2:
        rho = 0.62 - 0.34 * dip(i, 310, 28) - 0.2 * dip(i, 120, 15)
        return rho * delay(i, 0.5) * cmath.exp(0.7j)
    if mode == 3:
        rho = 0.7 - 0.5 * dip(i, 300, 30) - 0.25 * dip(i, 450, 20)
        return rho * delay(i, 0.8) * cmath.exp(-1.1j)
    loss = 1.2 + 0.9 * math.sqrt(freq(i) / 1000.0)  # dB, one way
    return -(10.0 ** (-2.0 * loss / 20.0)) * delay(i, 2.0)


def gain_levels(first_rows, count, lo, hi):
    """count distinct table gains spread from lo to hi, the first rows' gains among them."""
    levels = sorted({g for _, _, g in first_rows} | {lo, hi})
    k = 1
    while len(levels) < count and k < 8 * count:
        g = round(lo + (hi - lo) * (k % count) / (count - 1) + 0.13 * (k // count), 4)
        k += 1
        if lo < g < hi and all(abs(g - v) > 0.25 for v in levels):
            levels.append(g)
    return sorted(levels[:count])


RUN = 6  # points at most held on a gain step that the device alone would not use


def levels_mag(terms, mode, i, g, s0, o0):
    """Table magnitude of point i on gain step g (undoes the drawn factors' centre)."""
    a, b, c = terms[i]
    t = device(mode, i)
    level = abs((a * t + b) / (c * t + 1.0))
    return (level * 10.0 ** ((g * s0 + o0) / 20.0) - o0) / s0


def mode_table(mode, shape, terms):
    first, (plo, phi), (mlo, mhi), nsteps, (glo, ghi), (s0, o0) = shape
    levels = gain_levels(first, nsteps, glo, ghi)
    centre = math.sqrt(mlo * mhi)
    rows = []
    clipped = [0]
    stage = first[-1][2]
    for i in range(ROWS):
        a, b, c = terms[i]
        t = device(mode, i)
        x = (a * t + b) / (c * t + 1.0)
        level = abs(x)

        def table_mag(g):
            return (level * 10.0 ** ((g * s0 + o0) / 20.0) - o0) / s0

        if not (mlo <= table_mag(stage) <= mhi):
            stage = min(levels, key=lambda g: abs(math.log(max(table_mag(g), 1e-9) / centre)))
        mag = min(max(table_mag(stage), mlo), mhi)
        if mag != table_mag(stage):
            clipped[0] += 1
        raw_phase = (-math.degrees(cmath.phase(x))) % 360.0
        phase = (raw_phase - o0) % 360.0
        rows.append([min(max(phase, plo), phi), mag, stage])
    # Every gain step of the mode is used: a step the device never needed takes the
    # longest run of points (at most RUN) where it keeps the magnitude in the window.
    used = {r[2] for r in rows[len(first):]} | {r[2] for r in first}
    for g in levels:
        if g in used:
            continue
        counts = {}
        for r in rows[len(first):]:
            counts[r[2]] = counts.get(r[2], 0) + 1
        # a step used elsewhere keeps some of its points
        fits = [mlo <= levels_mag(terms, mode, i, g, s0, o0) <= mhi and counts.get(rows[i][2], 2) > 1
                for i in range(ROWS)]
        best, start, length = (0, 0), None, 0
        for i in range(len(first), ROWS + 1):
            if i < ROWS and fits[i] and length < RUN:
                start = i if length == 0 else start
                length += 1
                continue
            if length > best[0]:
                best = (length, start)
            length = 0
            if i < ROWS and fits[i]:
                start, length = i, 1
        if best[0] == 0:
            sys.stderr.write("mode %d: gain %g fits nowhere\n" % (mode, g))
            continue
        for i in range(best[1], best[1] + best[0]):
            if counts[rows[i][2]] <= 1:
                break
            counts[rows[i][2]] -= 1
            rows[i][1] = levels_mag(terms, mode, i, g, s0, o0)
            rows[i][2] = g
    # The extremes touch the mode's ranges where that moves a point only slightly.
    for col, lo, hi, near in ((0, plo, phi, 1.0), (1, mlo, mhi, 0.06)):
        body = range(len(first), ROWS)
        i_lo = min(body, key=lambda i: rows[i][col])
        i_hi = max(body, key=lambda i: rows[i][col])
        if abs(rows[i_lo][col] - lo) <= near:
            rows[i_lo][col] = lo
        if abs(rows[i_hi][col] - hi) <= near:
            rows[i_hi][col] = hi
    for k, r in enumerate(first):
        rows[k] = list(r)
    if clipped[0]:
        sys.stderr.write("mode %d: %d rows outside the magnitude window\n" % (mode, clipped[0]))
    return rows


def spectrum():
    rng = random.Random(551)
    level = []
    carriers = [(120, 9.0, 50.0), (275, 14.0, 64.0), (410, 6.0, 40.0)]
    for i in range(ROWS):
        floor = -58.0 + 3.0 * math.sin(2 * math.pi * i / 173.0) + rng.gauss(0.0, 1.2)
        v = floor
        for centre, width, height in carriers:
            v = max(v, floor + height * math.exp(-((i - centre) / width) ** 2))
        level.append(v)
    lo, hi = SPECTRUM_RANGE
    vmin, vmax = min(level), max(level)
    level = [lo + (v - vmin) * (hi - lo) / (vmax - vmin) for v in level]
    level[:3] = SPECTRUM_FIRST
    return level


def g(v):
    s = "%.6g" % v
    return s if ("." in s or "e" in s) else s + ".0"


def main():
    terms = error_terms(read_cal_tables())
    print("// Generated by tools/gen_sim_measure_tables.py; edit the generator, not this file.")
    print('#include "engine/engine_sim_tables.h"')
    print()
    print("const double g_sim_measure_tables[5][k_sim_measure_rows][3] = {")
    for index, shape in enumerate(MODES):
        print("    {  // mode %d" % index)
        for r in mode_table(index, shape, terms):
            print("        {%s, %s, %s}," % (g(r[0]), g(r[1]), g(r[2])))
        print("    },")
    print("};")
    print()
    print("const double simulated_spectrum_table[k_sim_spectrum_rows] = {")
    vals = spectrum()
    for k in range(0, ROWS, 6):
        print("    " + ", ".join(g(v) for v in vals[k:k + 6]) + ",")
    print("};")


if __name__ == "__main__":
    main()
