#!/usr/bin/env python3
"""Expected read-outs of the spectrum measurement functions on the synthetic traces of
tst_spectrum_functions.cpp, worked out here from the definitions alone (powers add in
mW; axis x(i) = 1000 + i MHz). Prints the rows that the test carries."""
import math

N = 551
X = [1000.0 + i for i in range(N)]


def tone():
    t = [-80.0] * N
    t[200] = -20.0
    return t


def rect():
    return [-30.0 if 100 <= i <= 199 else -80.0 for i in range(N)]


def slope():
    return [-40.0 + (i - 100) if 100 <= i <= 110 else -80.0 for i in range(N)]


def rising():
    return [-100.0 + 0.1 * i for i in range(N)]


def g6(v):
    s = "%.6g" % v
    if "e" in s:
        m, e = s.split("e")
        s = m + "e" + e[0] + e[1:].lstrip("0").rjust(2, "0")
    return s


def peak(t):
    m = max(t)
    for i in range(N - 1):
        if t[i] == m and t[i + 1] < m:
            return i
    i = N - 1
    while i > 0 and t[i - 1] == m:
        i -= 1
    return i


def window(t, c, w):
    lo, hi = c - w / 2, c + w / 2
    if hi < X[0] or lo > X[-1]:
        return None
    left = max(i for i in range(N) if X[i] <= lo) if lo >= X[0] else 0
    right = max(i for i in range(N) if X[i] <= hi)
    return 10 * math.log10(sum(10 ** (t[i] / 10) for i in range(left, right + 1)))


def wtext(v, unit=" dBm"):
    return "------" if v is None else g6(v) + unit


P = dict(acp_main=100, acp_adj=10, acp_sp=10, cp_bw=10, cp_span=10, obw_span=100,
         obw_ratio=99, ebw_span=10, ebw_xdb=10, cn_off=0, cn_noise=10, cn_carrier=10)


def acp(t, p):
    f0 = X[peak(t)]
    return [g6(p["acp_adj"]) + " MHz", g6(p["acp_sp"]) + " MHz", g6(p["acp_main"]) + " MHz",
            wtext(window(t, f0, p["acp_main"])), wtext(window(t, f0 - p["acp_sp"], p["acp_adj"])),
            wtext(window(t, f0 + p["acp_sp"], p["acp_adj"]))]


def chnpwr(t, p):
    return [g6(p["cp_bw"]) + " MHz", g6(p["cp_span"]) + " MHz",
            wtext(window(t, X[peak(t)], p["cp_bw"]))]


def obw(t, p):
    pk = peak(t)
    pw = [10 ** (v / 10) for v in t]
    target = sum(pw) * p["obw_ratio"] / 100
    l = r = pk
    run = pw[pk]
    turn_left = True
    while run < target and (l > 0 or r < N - 1):
        if l > 0 and (turn_left or r == N - 1):
            l -= 1
            run += pw[l]
        else:
            r += 1
            run += pw[r]
        turn_left = not turn_left
    return [g6(p["obw_span"]) + " MHz", g6(p["obw_ratio"]) + " %", g6(X[r] - X[l]) + " MHz",
            g6((X[l] + X[r]) / 2 - X[pk]) + " MHz"]


def ebw(t, p):
    pk = peak(t)
    edge = t[pk] - abs(p["ebw_xdb"])
    left = next((i for i in range(pk, -1, -1) if t[i] < edge), 0)
    right = next((i for i in range(pk, N) if t[i] < edge), N - 1)
    return [g6(p["ebw_span"]) + " MHz", g6(p["ebw_xdb"]) + " dB", g6(X[right] - X[left]) + " MHz"]


def cn(t, p):
    f0 = X[peak(t)]
    c = window(t, f0, p["cn_carrier"])
    n = window(t, f0 - p["cn_off"], p["cn_noise"])
    return [g6(p["cn_off"]) + " MHz", g6(p["cn_noise"]) + " MHz", g6(p["cn_carrier"]) + " Mhz",
            wtext(c), wtext(n), "------" if c is None or n is None else g6(c - n) + " dB"]


ROWS = [
    ("tone acp", "tone", acp, {}),
    ("tone channel power", "tone", chnpwr, {}),
    ("tone whole-axis window", "tone", chnpwr, dict(cp_bw=2000)),
    ("tone obw", "tone", obw, {}),
    ("tone ebw", "tone", ebw, {}),
    ("tone c/n offset 50", "tone", cn, dict(cn_off=50)),
    ("tone c/n coinciding windows", "tone", cn, {}),
    ("tone c/n noise window outside", "tone", cn, dict(cn_off=1000)),
    ("band acp", "rect", acp, {}),
    ("band obw", "rect", obw, {}),
    ("band obw 50%", "rect", obw, dict(obw_ratio=50)),
    ("band ebw", "rect", ebw, {}),
    ("slope ebw 5", "slope", ebw, dict(ebw_xdb=5)),
    ("slope ebw -5", "slope", ebw, dict(ebw_xdb=-5)),
    ("slope channel power 4", "slope", chnpwr, dict(cp_bw=4)),
    ("slope obw", "slope", obw, {}),
    ("rising acp at the end", "rising", acp, {}),
    ("rising obw at the end", "rising", obw, dict(obw_ratio=20)),
]
TRACES = dict(tone=tone(), rect=rect(), slope=slope(), rising=rising())
for name, tr, fn, over in ROWS:
    p = dict(P, **over)
    texts = ", ".join('"%s"' % s for s in fn(TRACES[tr], p))
    print('    row("%s", %s, %s, {%s});' % (name, tr, fn.__name__, texts))
    print("      // overrides: %s" % over)
