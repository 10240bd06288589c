#include "app/settings/settings_pair_checks.h"

#include "app/base/csv_number_text.h"
#include "app/settings/settings_keys.h"
#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

#include <QStringList>

#include <algorithm>

namespace settings_io {

// ---------------------------------------------------------------------------------------
// Checks of the values that an entry keeps apart from each other. Each value has been
// held to its own range as it was read; a pair the entries could not have left (a stop
// less than the gap above its start) takes its defaults together, and nothing else.
// Each check gives the keys it put back, for the user to be told as of any value lost.

QStringList check_signal(signal_setting& s)
{
    // A sweep narrower than 1 MHz would divide by a zero span.
    if (stored_sweep_ok(s.start_freq, s.stop_freq, s.points_index))
        return {};
    const signal_setting def = signal_setting_defaults();
    s.start_freq = def.start_freq;
    s.stop_freq = def.stop_freq;
    return keys_of(signal_fields(s), {&s.start_freq, &s.stop_freq});
}

QStringList check_devtest(devtest_setting& d)
{
    QStringList reset;
    const devtest_setting def = devtest_setting_defaults();
    for (int m = 0; m < 5; ++m) {
        if (!stored_scale_range_ok(m, d.scale_range[m].min, d.scale_range[m].max)) {
            d.scale_range[m] = def.scale_range[m];
            reset << keys_of(devtest_fields(d), {&d.scale_range[m].min, &d.scale_range[m].max});
        }
    }
    // The distances size the distance-to-fault bin loop.
    if (!stored_distances_ok(d.start_distance, d.end_distance)) {
        d.start_distance = def.start_distance;
        d.end_distance = def.end_distance;
        reset << keys_of(devtest_fields(d), {&d.start_distance, &d.end_distance});
    }
    // A hand-edited distance of more digits comes into force as it is saved: six
    // significant digits (a range converted from the other unit keeps them, so a switch
    // back gives the one set), kept apart by the DTF dialog's rule.
    const kept_edges_rule distances{stored_start_distance_range(), stored_end_distance_range(), k_min_distance_gap,
                                    kept_digits::six_significant};
    keep_edges(distances, true, &d.start_distance, &d.end_distance);
    return reset;
}

bool spectrum_sweep_apart(const spectrum_setting& s)
{
    return s.stop_freq - s.start_freq >= k_min_sweep_span;
}

bool pm_limits_apart(const pm_record& r, bool plot)
{
    // Written so that NaN fails.
    return plot ? r.plot_lmt_max - r.plot_lmt_min >= k_min_limit_gap
                : r.val_lmt_max - r.val_lmt_min >= k_min_limit_gap;
}

QStringList check_spectrum(spectrum_setting& s, const spectrum_setting& def, const QStringList& refused)
{
    // Start, stop, centre and span are one sweep: one of them taking its default would
    // leave the others describing another, so they go back together. The defaults
    // themselves are not coupled (span 500 against stop - start 1000).
    static const QStringList sweep_keys = {QStringLiteral("/StartFreq"), QStringLiteral("/StopFreq"),
                                           QStringLiteral("/CenterFrq"), QStringLiteral("/SpanFrq")};
    const bool sweep_refused = std::any_of(sweep_keys.begin(), sweep_keys.end(),
                                           [&](const QString& k) { return refused.contains(k); });
    QStringList reset;
    if (!sweep_refused && !spectrum_sweep_apart(s))
        reset << keys_of(spectrum_fields(s), {&s.start_freq, &s.stop_freq}); // a refused key is told already
    if (sweep_refused || !spectrum_sweep_apart(s)) {
        s.start_freq = def.start_freq;
        s.stop_freq = def.stop_freq;
        s.center_freq = def.center_freq;
        s.span_freq = def.span_freq;
    }
    // A hand-edited bandwidth between list entries is taken as its entry here, once, so
    // that the screen shows the value it measures with.
    s.rbw = spectrum_rbw_entry(s.rbw);
    s.vbw = spectrum_vbw_entry(s.vbw);
    return reset;
}

QStringList check_tpm(pm_setting& p, const pm_setting& def)
{
    QStringList reset;
    // The trend plot divides by the interval and counts samples up to total / interval.
    if (!stored_pm_timing_ok(p.plot_interval, p.plot_total_seconds)) {
        p.plot_interval = def.plot_interval;
        p.plot_total_seconds = def.plot_total_seconds;
        reset << keys_of(tpm_fields(p), {&p.plot_interval, &p.plot_total_seconds});
    }
    for (int i = 0; i < 10; ++i) {
        pm_record& r = p.records[i];
        if (!pm_limits_apart(r, true)) {
            r.plot_lmt_min = def.records[i].plot_lmt_min;
            r.plot_lmt_max = def.records[i].plot_lmt_max;
            reset << keys_of(tpm_fields(p), {&r.plot_lmt_min, &r.plot_lmt_max});
        }
        if (!pm_limits_apart(r, false)) {
            r.val_lmt_min = def.records[i].val_lmt_min;
            r.val_lmt_max = def.records[i].val_lmt_max;
            reset << keys_of(tpm_fields(p), {&r.val_lmt_min, &r.val_lmt_max});
        }
    }
    return reset;
}

} // namespace settings_io
