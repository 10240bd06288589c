#include "spectrum/spectrum_set_rules.h"

#include "app/stored_limits.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {
// The band that stored sweeps are held to as well.
constexpr double k_band_low = k_min_spectrum_freq;
constexpr double k_band_high = k_max_spectrum_freq;

double clamp_to(double v, const value_range& r)
{
    return std::min(std::max(v, r.lowest), r.highest);
}

double snap(double v, const value_range& r, double step)
{
    return std::floor((clamp_to(v, r) + step / 2) / step) * step;
}
} // namespace

void fit_span_to_band(spectrum_freqs* f)
{
    const double c = clamp_to(f->center, k_spectrum_center_range);
    const double s = clamp_to(f->span, k_spectrum_span_range);
    if (c != f->center || s != f->span) {
        f->center = c;
        f->span = s;
        f->start = c - s / 2;
        f->stop = c + s / 2;
    }
    // With the centre and span in range, 3699 shortenings reach a 1 MHz span, which
    // fits around any centre of the range.
    for (int passes = 3700;;) {
        if (f->start >= k_band_low && f->stop <= k_band_high)
            return;
        if (--passes == 0)
            return;
        f->span -= 1;
        f->start = f->center - f->span / 2;
        f->stop = f->center + f->span / 2;
    }
}

spectrum_freqs couple_from_center_span(spectrum_freqs f)
{
    f.start = f.center - f.span / 2;
    f.stop = f.center + f.span / 2;
    fit_span_to_band(&f);
    return f;
}

spectrum_freqs couple_from_ends(spectrum_freqs f)
{
    f.center = (f.start + f.stop) / 2;
    f.span = std::fabs(f.start - f.stop);
    fit_span_to_band(&f);
    return f;
}

spectrum_freqs couple_from_start(spectrum_freqs f)
{
    if (f.stop - f.start < 1)
        f.stop = f.start + 1;
    f = couple_from_ends(f);
    f.stop = f.center + f.span / 2;
    return f;
}

spectrum_freqs couple_from_stop(spectrum_freqs f)
{
    if (f.stop - f.start < 1)
        f.start = f.stop - 1;
    f = couple_from_ends(f);
    f.start = f.center - f.span / 2;
    return f;
}

double snap_offset_db(double v)
{
    return snap(v, k_spectrum_offset_range, 10.0);
}

double snap_atten_db(double v)
{
    return snap(v, k_spectrum_atten_range, 5.0);
}

QString spectrum_value_text(double v)
{
    return QString::number(v, 'g', 6);
}
