#!/usr/bin/python3
"""Reference values of the distance-to-fault chain for tst_engine_dtf.

For a single reflector Gamma_q = rho * exp(-j*2*pi*f_q*2d/(300*vf)) sampled at
f_q = start + q*df, it windows, evaluates the distance bins by a direct DFT (for 1103
points with the 0.01-degree phase quantisation of the instrument's kernel), converts
to return loss with the window gain and the two-way cable loss, resamples onto N
points with a natural cubic spline and caps the return loss at -0.25 dB.
Writes data/dtf_golden.csv: one case per line with the peak and five trace samples.
Usage (numpy and scipy needed): /usr/bin/python3 tests/engine/gen_dtf_golden.py
"""
import math
import os

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.special import i0

GAINS = {  # window gain in dB by [kind][points]
    0: {137: 0.0, 275: 0.0, 551: 0.0, 1103: 0.0},
    1: {137: 5.4063, 275: 5.3791, 551: 5.3656, 1103: 5.3588},
    2: {137: 4.9421, 275: 4.9131, 551: 4.8987, 1103: 4.8916},
    3: {137: 7.5986, 275: 7.5667, 551: 7.5508, 1103: 7.5429},
}
ND = {137: 512, 275: 1024, 551: 2048, 1103: 4096}
FEET = 3.275


def window(kind, n):
    i = np.arange(n)
    a = 2 * math.pi * i / (n - 1)
    if kind == 1:
        return 0.54 - 0.46 * np.cos(a)
    if kind == 2:
        r = 2 * i / (n - 1) - 1
        return i0(4.55126 * np.sqrt(np.maximum(0.0, 1 - r * r))) / i0(4.55126)
    if kind == 3:
        w = 0.42 - 0.5 * np.cos(a) + 0.08 * np.cos(2 * a)
        w[np.abs(w) < 1e-15] = 0.0
        return w
    return np.ones(n)


def chain(n, kind, d, rho, vf, loss, feet, start_m, stop_m, start_mhz=100.0):
    df = 1.0
    nd = ND[n]
    dt = 1.0 / (df * nd)
    f = start_mhz + df * np.arange(n)
    gamma = rho * np.exp(-2j * math.pi * f * 2 * d / (300.0 * vf))
    gamma = gamma * window(kind, n)
    to_m = 1.0 / FEET if feet else 1.0
    first = int(start_m * to_m / (150 * vf) / dt + 0.5)
    last = int(stop_m * to_m / (150 * vf) / dt + 0.5)
    first, last = max(0, min(first, nd - 1)), max(0, min(last, nd - 1))
    j = np.arange(first, last + 1)
    q = np.arange(n)
    if n == 1103:
        w = (dt * j[:, None]) * (start_mhz + df * q[None, :])
        k = np.floor((w - np.trunc(w)) * 360 * 100).astype(int)
        ang = k * (math.pi / 18000.0)
        h = (gamma[None, :] * (np.cos(ang) + 1j * np.sin(ang))).sum(axis=1) / n
    else:
        h = (gamma[None, :] * np.exp(2j * math.pi * np.outer(j, q) / nd)).sum(axis=1) / n
    a = np.maximum(np.abs(h), 1e-5)
    x = 150 * vf * dt * j
    rl = 20 * np.log10(a) + GAINS[kind][n] + 2 * loss * x
    if feet:
        x = x * FEET
    spline = CubicSpline(x, rl, bc_type="natural")
    xs = x[0] + np.arange(n) * ((x[-1] - x[0]) / (n - 1))
    ys = spline(xs)
    ys[0] = rl[0]
    ys = np.minimum(ys, -0.25)
    return xs, ys


def main():
    cases = []
    for n in (137, 275, 551, 1103):
        for kind in range(4):
            cases.append((n, kind, 7.3, 0.3, 1.0, 0.0, 0, 0.0, 20.0))
        cases.append((n, 1, 11.0, 0.5, 0.8, 0.05, 0, 2.0, 16.0))
        cases.append((n, 2, 7.3, 0.3, 1.0, 0.0, 1, 0.0, 20.0 * FEET))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "dtf_golden.csv")
    with open(out, "w") as fh:
        fh.write("# points,window,distance_m,rho,velocity,loss_db_per_m,feet,start,stop,"
                 "peak_index,peak_x,peak_db,i0,v0,i1,v1,i2,v2,i3,v3,i4,v4\n")
        for c in cases:
            n = c[0]
            xs, ys = chain(*c)
            p = int(np.argmax(ys))
            idx = [0, n // 4, p - 3 if p >= 3 else p + 3, 3 * n // 4, n - 1]
            fields = list(c) + [p, xs[p], ys[p]]
            for i in idx:
                fields += [i, ys[i]]
            fh.write(",".join(repr(float(v)) if isinstance(v, float) else str(v) for v in fields) + "\n")


if __name__ == "__main__":
    main()
