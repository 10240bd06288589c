#include "power_meter/pm_set_rules.h"

#include "app/state/state_settings.h"
#include "app/stored_limits.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
pm_range pm_range_of(const value_range& r)
{
    return {r.lowest, r.highest};
}
} // namespace

pm_range pm_frequency_range(int dev_type)
{
    return pm_range_of(stored_pm_frequency_range(dev_type));
}

pm_range pm_ccdf_range(int dev_type)
{
    return pm_range_of(stored_pm_ccdf_threshold_range(dev_type));
}

pm_range pm_interval_range(double total_seconds)
{
    // A total below 1 s (an imported file) must not turn the range upside down and
    // let the interval become 0.
    const double longest = std::min(double(k_pm_interval_max_s), total_seconds);
    return {k_pm_interval_min_s, std::max(double(k_pm_interval_min_s), longest)};
}

pm_range pm_total_range(double interval_seconds)
{
    const double lowest = std::max(double(k_pm_total_min_s), interval_seconds);
    return {lowest, std::max(lowest, double(k_pm_total_max_s))};
}

pm_range pm_limit_range(const double (&table)[2][2][2], int dev_type, int mode)
{
    const int t = dev_type == 1 ? 1 : 0;
    const int m = mode == 1 ? 1 : 0;
    return {table[t][m][0], table[t][m][1]};
}

void pm_fit_limits(pm_setting& s)
{
    // Each reading with the group whose entry edits its pair (the burst readings follow
    // their normal-mode readings).
    const struct { int reading; const double (*table)[2][2][2]; } groups[] = {
        {0, &g_pm_limit_range_forward}, {6, &g_pm_limit_range_forward}, {2, &g_pm_limit_range_peak},
        {7, &g_pm_limit_range_peak},    {1, &g_pm_limit_range_reflected}};
    for (const auto& g : groups) {
        const pm_range r = pm_limit_range(*g.table, s.dev_type_idx, s.mode_idx);
        pm_record& rec = s.records[g.reading];
        double lo = std::isnan(rec.val_lmt_min) ? r.lowest : rec.val_lmt_min;
        double hi = std::isnan(rec.val_lmt_max) ? r.highest : rec.val_lmt_max;
        if (lo > hi)
            std::swap(lo, hi);
        // An entry keeps its end at least 1 dB inside the other: leave it room.
        lo = std::clamp(lo, r.lowest, r.highest - 1);
        hi = std::clamp(hi, r.lowest + 1, r.highest);
        if (lo >= hi)
            hi = lo + 1;
        rec.val_lmt_min = lo;
        rec.val_lmt_max = hi;
    }
}

void pm_fit_ccdf_threshold(pm_setting& s)
{
    const pm_range r = pm_ccdf_range(s.dev_type_idx);
    const double held = std::isnan(s.ccdf_threshold) ? 17.0 : s.ccdf_threshold;
    s.ccdf_threshold = std::clamp(held, r.lowest, r.highest);
}

void pm_fit_to_meter_type(pm_setting& s)
{
    pm_fit_limits(s);
    pm_fit_ccdf_threshold(s);
}

pm_limit_groups pm_limit_groups_for(int dev_type, int mode)
{
    if (dev_type == 0)
        return {{mode == 1 ? QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Burst Power (-40~25 dBm)")
                           : QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Average Power (-40~25 dBm)"),
                 QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Peak Power (-40~25 dBm)"), nullptr},
                {true, true, false}};
    if (dev_type == 1 && mode == 1)
        return {{QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Burst Power (0~53 dBm)"), nullptr, ""},
                {true, false, false}};
    if (dev_type == 1)
        return {{QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Forward Power (0~53 dBm)"),
                 QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Peak Power (0~57 dBm)"),
                 QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Reflected Power (-30~53 dBm)")},
                {true, true, true}};
    return {{nullptr, nullptr, nullptr}, {true, true, true}};
}

const char* pm_type_name(int dev_type)
{
    static const char* const names[] = {"TPM", "DPM", "SPM"};
    return dev_type >= 0 && dev_type < 3 ? names[dev_type] : "";
}

int32_t pm_whole_units(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    return static_cast<int32_t>(std::min(std::max(t, double(std::numeric_limits<int32_t>::min())),
                                         double(std::numeric_limits<int32_t>::max())));
}
