/*
 * Measures a trace of dBm levels and formats the results as the text rows of the information
 * pages. The text functions find the peak first, place power windows or search for edges around
 * it, and turn the numbers into strings. Powers are summed in mW and converted back to dBm at the
 * end, since dBm values cannot be added. No state is kept between calls, so a result depends on
 * the trace and the parameters alone. A window without points is shown as dashes, and each list
 * keeps its length in that case.
 */
#include "spectrum_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace spectrum_functions {

parameters from_array(const double v[14])
{
    parameters p;
    // The position in this table decides which array slot feeds which field, so it must follow the
    // order of the settings record. A swapped pair would still compile and exchange two settings.
    // The caller must supply 14 readable values.
    double* fields[14] = {&p.acp_main_chn_bw, &p.acp_adj_chn_bw,  &p.acp_chn_spacing,
                          &p.chnpwr_integration_bw, &p.chnpwr_span, &p.obw_max_hold,
                          &p.obw_span,        &p.obw_pwr_ratio,   &p.ebw_max_hold,
                          &p.ebw_span,        &p.ebw_xdb,         &p.cnratio_offset_frq,
                          &p.cnratio_noise_bw, &p.cnratio_carrier_bw};
    for (int k = 0; k < 14; ++k) *fields[k] = v[k];
    return p;
}

int peak_point(const double* level, int n)
{
    if (!level || n <= 0) return 0;
    double top = level[0];
    for (int i = 1; i < n; ++i)
        if (level[i] > top) top = level[i];
    // The pass stops at the falling edge of a plateau: for levels 1, 5, 5, 3 it returns 2, not 1,
    // because point 1 has an equal right neighbour.
    for (int i = 0; i + 1 < n; ++i)
        if (level[i] == top && level[i + 1] < top) return i;
    // The maximum runs to the last point: take the start of that run.
    int i = n - 1;
    while (i > 0 && level[i - 1] == top) --i;
    return i;
}

static double mw(double dbm) { return std::pow(10.0, dbm / 10.0); }
static double dbm_of(double milliwatt) { return 10.0 * std::log10(milliwatt); }

// Share of a point's power that a window integrates: each point stands for the point
// spacing, but its level is what a filter RBW wide passed. 1 where either is unknown.
static double integration_factor(const trace& t)
{
    // Mean spacing from end to end, which is why the axis must be evenly spaced; one point gives 0
    // and thus a factor of 1.
    const double spacing = t.n > 1 ? (t.x[t.n - 1] - t.x[0]) / (t.n - 1) : 0.0;
    const double rbw_mhz = t.rbw_khz / 1000.0;
    if (!(spacing > 0.0) || !(rbw_mhz > 0.0) || std::isinf(spacing) || std::isinf(rbw_mhz))
        return 1.0;
    return spacing / rbw_mhz;
}

bool window_power(const trace& t, double centre, double width, double* dbm)
{
    if (!t.level || !t.x || t.n <= 0) return false;
    const double lo = centre - 0.5 * width;
    const double hi = centre + 0.5 * width;
    // Example: three points at -30 dBm, spaced 0.1 MHz with an RBW of 300 kHz, sum to 0.003 mW;
    // times 0.1 / 0.3 that is 0.001 mW, or -30 dBm.
    double sum = 0.0;
    int inside = 0;
    for (int i = 0; i < t.n; ++i)
        if (t.x[i] >= lo && t.x[i] <= hi) {  // also refuses NaN
            sum += mw(t.level[i]);
            ++inside;
        }
    // Leaves *dbm untouched, so callers must test the result before using it.
    if (inside == 0) return false;
    *dbm = dbm_of(sum * integration_factor(t));
    return true;
}

band occupied_band(const trace& t, double ratio_percent)
{
    if (!t.level || t.n <= 0) return band{};
    const double ratio = std::isnan(ratio_percent) ? 100.0 : std::min(std::max(ratio_percent, 0.0), 100.0);
    double total = 0.0;
    for (int i = 0; i < t.n; ++i) total += mw(t.level[i]);
    // Splitting the excluded share between both ends gives the 200: a ratio of 99 leaves 1 / 200 =
    // 0.5 % of the total per side. A NaN ratio counts as 100, so the tail is 0 and the band is the
    // whole trace.
    const double tail = total * (100.0 - ratio) / 200.0;
    // The full trace stands if a running sum never reaches the tail, as with a NaN level, where
    // the comparisons fail.
    band b{0, t.n - 1};
    double from_left = 0.0;
    for (int i = 0; i < t.n; ++i) {
        from_left += mw(t.level[i]);
        if (from_left >= tail) {
            b.left = i;
            break;
        }
    }
    double from_right = 0.0;
    for (int i = t.n - 1; i >= 0; --i) {
        from_right += mw(t.level[i]);
        if (from_right >= tail) {
            b.right = i;
            break;
        }
    }
    // A trace whose power sits in one point can meet both tails there; never inverted.
    if (b.right < b.left) std::swap(b.left, b.right);
    return b;
}

double transmit_frequency_error(const trace& t, const band& b)
{
    // Checking one bound per end is enough only while left <= right, which occupied_band ensures.
    // A NaN centre passes through the subtraction and makes the result NaN.
    if (!t.x || t.n <= 0 || b.left < 0 || b.right >= t.n)
        return std::numeric_limits<double>::quiet_NaN();
    return 0.5 * (t.x[b.left] + t.x[b.right]) - t.centre_mhz;
}

// The peak must be a valid index of this same trace; it is not checked here. With a peak of -20
// dBm and xdb 10 the limit is -30: if 101 MHz reads -28 and 100 MHz reads -35, the low edge is
// 100.5 MHz. A point exactly at the limit still belongs to the emission.
edges emission_edges(const trace& t, int peak, double xdb)
{
    edges e;
    if (!t.level || !t.x || t.n <= 0) return e;
    e.low = t.x[0];
    e.high = t.x[t.n - 1];
    const double level = t.level[peak] - std::fabs(xdb);
    for (int i = peak - 1; i >= 0; --i)
        if (t.level[i] < level) {
            e.low = 0.5 * (t.x[i] + t.x[i + 1]);
            break;
        }
    for (int i = peak + 1; i < t.n; ++i)
        if (t.level[i] < level) {
            e.high = 0.5 * (t.x[i - 1] + t.x[i]);
            break;
        }
    return e;
}

QString value_text(double value, const char* unit)
{
    return QString::number(value, 'g', 6) + QLatin1String(unit);
}

QString no_value_text() { return QStringLiteral("------"); }

static QString window_text(const trace& t, double centre, double width)
{
    double dbm = 0.0;
    return window_power(t, centre, width, &dbm) ? value_text(dbm, " dBm") : no_value_text();
}

// The 0.0 for an empty trace never reaches the screen as a power, because window_power refuses
// such a trace.
static double peak_frequency(const trace& t) { return t.n > 0 ? t.x[peak_point(t.level, t.n)] : 0.0; }

QStringList acp_texts(const trace& t, const parameters& p)
{
    // The windows follow the measured peak, not the tuned centre: with the peak at 1500 MHz,
    // spacing 10 and adjacent bandwidth 10, they cover 1485 to 1495 and 1505 to 1515 MHz.
    const double f0 = peak_frequency(t);
    return {value_text(p.acp_adj_chn_bw, " MHz"), value_text(p.acp_chn_spacing, " MHz"),
            value_text(p.acp_main_chn_bw, " MHz"), window_text(t, f0, p.acp_main_chn_bw),
            window_text(t, f0 - p.acp_chn_spacing, p.acp_adj_chn_bw),
            window_text(t, f0 + p.acp_chn_spacing, p.acp_adj_chn_bw)};
}

QStringList channel_power_texts(const trace& t, const parameters& p)
{
    return {value_text(p.chnpwr_integration_bw, " MHz"), value_text(p.chnpwr_span, " MHz"),
            window_text(t, peak_frequency(t), p.chnpwr_integration_bw)};
}

QStringList obw_texts(const trace& t, const parameters& p)
{
    QStringList out{value_text(p.obw_span, " MHz"), value_text(p.obw_pwr_ratio, " %")};
    // Must come before the axis reads below: an empty trace gives the band 0..0, and point 0 does
    // not exist.
    if (t.n <= 0) return out << no_value_text() << no_value_text();
    const band b = occupied_band(t, p.obw_pwr_ratio);
    const double error = transmit_frequency_error(t, b);
    return out << value_text(t.x[b.right] - t.x[b.left], " MHz")
               << (std::isfinite(error) ? value_text(error, " MHz") : no_value_text());
}

QStringList ebw_texts(const trace& t, const parameters& p)
{
    QStringList out{value_text(p.ebw_span, " MHz"), value_text(p.ebw_xdb, " dB")};
    if (t.n <= 0) return out << no_value_text();
    const edges e = emission_edges(t, peak_point(t.level, t.n), p.ebw_xdb);
    return out << value_text(e.high - e.low, " MHz");
}

QStringList cn_texts(const trace& t, const parameters& p)
{
    QStringList out{value_text(p.cnratio_offset_frq, " MHz"), value_text(p.cnratio_noise_bw, " MHz"),
                    value_text(p.cnratio_carrier_bw, " Mhz")};
    const double f0 = peak_frequency(t);
    double carrier = 0.0, noise = 0.0;
    const bool has_carrier = window_power(t, f0, p.cnratio_carrier_bw, &carrier);
    // The noise window lies below the carrier by the offset. With offset 0 and equal bandwidths
    // both windows coincide and C/N reads 0 dB.
    const bool has_noise = window_power(t, f0 - p.cnratio_offset_frq, p.cnratio_noise_bw, &noise);
    out << (has_carrier ? value_text(carrier, " dBm") : no_value_text())
        << (has_noise ? value_text(noise, " dBm") : no_value_text())
        << (has_carrier && has_noise ? value_text(carrier - noise, " dB") : no_value_text());
    return out;
}

}  // namespace spectrum_functions
