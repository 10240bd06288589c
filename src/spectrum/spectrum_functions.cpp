#include "spectrum_functions.h"

#include <cmath>

namespace spectrum_functions {

parameters from_array(const double v[14])
{
    parameters p;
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
    for (int i = 0; i + 1 < n; ++i)
        if (level[i] == top && level[i + 1] < top) return i;
    // The maximum runs to the last point: take the start of that run.
    int i = n - 1;
    while (i > 0 && level[i - 1] == top) --i;
    return i;
}

static double mw(double dbm) { return std::pow(10.0, dbm / 10.0); }
static double dbm_of(double milliwatt) { return 10.0 * std::log10(milliwatt); }

// The point at or below f, clamped into the trace.
static int point_at_or_below(const trace& t, double f)
{
    int i = 0;
    while (i + 1 < t.n && t.x[i + 1] <= f) ++i;
    return i;
}

bool window_power(const trace& t, double centre, double width, double* dbm)
{
    if (!t.level || !t.x || t.n <= 0) return false;
    const double lo = centre - 0.5 * width;
    const double hi = centre + 0.5 * width;
    if (!(hi >= t.x[0] && lo <= t.x[t.n - 1])) return false;  // also refuses NaN
    const int left = point_at_or_below(t, lo);
    const int right = point_at_or_below(t, hi);
    double sum = 0.0;
    for (int i = left; i <= right; ++i) sum += mw(t.level[i]);
    *dbm = dbm_of(sum);
    return true;
}

band occupied_band(const trace& t, int peak, double ratio_percent)
{
    band b{peak, peak};
    if (!t.level || t.n <= 0) return band{};
    double total = 0.0;
    for (int i = 0; i < t.n; ++i) total += mw(t.level[i]);
    const double target = total * ratio_percent / 100.0;
    double running = mw(t.level[peak]);
    bool left_turn = true;
    while (running < target && (b.left > 0 || b.right < t.n - 1)) {
        const bool go_left = b.left > 0 && (left_turn || b.right >= t.n - 1);
        if (go_left)
            running += mw(t.level[--b.left]);
        else
            running += mw(t.level[++b.right]);
        left_turn = !left_turn;
    }
    return b;
}

band emission_band(const trace& t, int peak, double xdb)
{
    band b{0, t.n > 0 ? t.n - 1 : 0};
    if (!t.level || t.n <= 0) return b;
    const double edge = t.level[peak] - std::fabs(xdb);
    for (int i = peak; i >= 0; --i)
        if (t.level[i] < edge) {
            b.left = i;
            break;
        }
    for (int i = peak; i < t.n; ++i)
        if (t.level[i] < edge) {
            b.right = i;
            break;
        }
    return b;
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

static double peak_frequency(const trace& t) { return t.n > 0 ? t.x[peak_point(t.level, t.n)] : 0.0; }

QStringList acp_texts(const trace& t, const parameters& p)
{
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
    if (t.n <= 0) return out << no_value_text() << no_value_text();
    const int peak = peak_point(t.level, t.n);
    const band b = occupied_band(t, peak, p.obw_pwr_ratio);
    const double middle = 0.5 * (t.x[b.left] + t.x[b.right]);
    return out << value_text(t.x[b.right] - t.x[b.left], " MHz")
               << value_text(middle - t.x[peak], " MHz");
}

QStringList ebw_texts(const trace& t, const parameters& p)
{
    QStringList out{value_text(p.ebw_span, " MHz"), value_text(p.ebw_xdb, " dB")};
    if (t.n <= 0) return out << no_value_text();
    const band b = emission_band(t, peak_point(t.level, t.n), p.ebw_xdb);
    return out << value_text(t.x[b.right] - t.x[b.left], " MHz");
}

QStringList cn_texts(const trace& t, const parameters& p)
{
    QStringList out{value_text(p.cnratio_offset_frq, " MHz"), value_text(p.cnratio_noise_bw, " MHz"),
                    value_text(p.cnratio_carrier_bw, " Mhz")};
    const double f0 = peak_frequency(t);
    double carrier = 0.0, noise = 0.0;
    const bool has_carrier = window_power(t, f0, p.cnratio_carrier_bw, &carrier);
    const bool has_noise = window_power(t, f0 - p.cnratio_offset_frq, p.cnratio_noise_bw, &noise);
    out << (has_carrier ? value_text(carrier, " dBm") : no_value_text())
        << (has_noise ? value_text(noise, " dBm") : no_value_text())
        << (has_carrier && has_noise ? value_text(carrier - noise, " dB") : no_value_text());
    return out;
}

}  // namespace spectrum_functions
