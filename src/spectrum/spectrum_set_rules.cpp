#include "spectrum/spectrum_set_rules.h"

#include "app/base/csv_number_text.h"
#include "app/base/stored_limits.h"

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

double kept_within(double v, const value_range& r)
{
    return as_written_within(v, r.lowest, r.highest);
}

// The four values as the settings file and the spectrum data file keep them: six
// significant digits each, so that a restart or an import of the file saved puts the same
// sweep in force. The edges are kept by the sweep's one rule (keep_edges): inside their
// ranges and at least 1 MHz apart at those digits, the edge the user did not type giving
// way.
constexpr kept_edges_rule k_spectrum_edges{k_spectrum_start_range, k_spectrum_stop_range, k_min_sweep_span,
                                           kept_digits::six_significant};

spectrum_freqs as_kept(spectrum_freqs f, bool move_stop)
{
    keep_edges(k_spectrum_edges, move_stop, &f.start, &f.stop);
    f.center = kept_within(f.center, k_spectrum_center_range);
    f.span = kept_within(f.span, k_spectrum_span_range);
    return f;
}
} // namespace

value_range spectrum_span_range(double center)
{
    const double c = as_written(clamp_to(center, k_spectrum_center_range));
    const double room = as_written_at_most(2 * std::min(c - k_band_low, k_band_high - c));
    const value_range& span = k_spectrum_span_range;
    return {span.lowest, std::max(span.lowest, std::min(span.highest, room))};
}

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
    // fits around any centre of the range. An edge past the band by binary noise alone
    // (2150.3 + 1849.7) is in it: the edges are kept inside their ranges afterwards.
    constexpr double noise = 1e-9;
    for (int passes = 3700;;) {
        if (f->start >= k_band_low - noise && f->stop <= k_band_high + noise)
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
    f.center = as_written(f.center);
    f.span = as_written(f.span);
    f.start = f.center - f.span / 2;
    f.stop = f.center + f.span / 2;
    fit_span_to_band(&f);
    return as_kept(f, true);
}

namespace {
spectrum_freqs centre_and_span_of_ends(spectrum_freqs f)
{
    f.center = (f.start + f.stop) / 2;
    f.span = std::fabs(f.start - f.stop);
    fit_span_to_band(&f);
    return f;
}
} // namespace

spectrum_freqs couple_from_ends(spectrum_freqs f)
{
    // The centre and span of the ends as they are kept (a list row of 999.004 ..
    // 1000.004 is 999.004 .. 1000.01), not of ends less than 1 MHz apart.
    keep_edges(k_spectrum_edges, true, &f.start, &f.stop);
    return as_kept(centre_and_span_of_ends(f), true);
}

spectrum_freqs couple_from_start(spectrum_freqs f)
{
    f.start = as_written(f.start);
    if (f.stop - f.start < 1)
        f.stop = f.start + 1;
    f = centre_and_span_of_ends(f);
    f.stop = f.center + f.span / 2;
    return as_kept(f, true);
}

spectrum_freqs couple_from_stop(spectrum_freqs f)
{
    f.stop = as_written(f.stop);
    if (f.stop - f.start < 1)
        f.start = f.stop - 1;
    f = centre_and_span_of_ends(f);
    f.start = f.center - f.span / 2;
    return as_kept(f, false);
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
