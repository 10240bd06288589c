/*
 * Keeps meter settings inside ranges that depend on meter type and mode, and words what had to
 * move. Fitting copies the settings, changes limits and threshold in place, then compares the copy
 * with the result; the change record it returns feeds the message lines. The type index must
 * therefore already be the new meter's when fitting starts. Missing numbers, held as NaN, are
 * replaced before the fits clamp them, because comparisons with NaN are false and would let them
 * through.
 */
#include "power_meter/pm_set_rules.h"

#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

#include <QCoreApplication>
#include <QStringList>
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
    // With a total of 0.5 s the upper end is raised back to the minimum, which leaves the single
    // value 1.
    return {k_pm_interval_min_s, std::max(double(k_pm_interval_min_s), longest)};
}

pm_range pm_total_range(double interval_seconds)
{
    const double lowest = std::max(double(k_pm_total_min_s), interval_seconds);
    // The interval pushes the lower end up: 30 s gives 30..7200. An interval above the usual
    // maximum gives a range of just that one value.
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
    // Only these five pairs are touched; the limits of other readings stay as stored.
    for (const auto& g : groups) {
        const pm_range r = pm_limit_range(*g.table, s.dev_type_idx, s.mode_idx);
        pm_record& rec = s.records[g.reading];
        // A missing end opens up to the range's own end, so it restricts nothing.
        double lo = std::isnan(rec.val_lmt_min) ? r.lowest : rec.val_lmt_min;
        double hi = std::isnan(rec.val_lmt_max) ? r.highest : rec.val_lmt_max;
        // Swapping keeps both numbers the user chose: 20 and -10 become -10 and 20.
        if (lo > hi)
            std::swap(lo, hi);
        // An entry keeps its end at least 1 dB inside the other: leave it room.
        lo = std::clamp(lo, r.lowest, r.highest - 1);
        // With a range of -40..25, a pair of 53 and 53 becomes 24 and 25.
        hi = std::clamp(hi, r.lowest + 1, r.highest);
        // After the ordering and the clamps the ends can at worst be equal: 10 and 10 become 10
        // and 11. The new upper end still fits, since lo is at most highest - 1.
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

namespace {
// The same number, NaN included (a NaN is never equal to itself).
bool same_value(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
} // namespace

pm_fit_change pm_fit_to_meter_type(pm_setting& s)
{
    // A full copy is needed because both fits overwrite s, and the old values are what the user is
    // told about.
    const pm_setting before = s;
    pm_fit_limits(s);
    pm_fit_ccdf_threshold(s);
    pm_fit_change out;
    out.threshold = !same_value(before.ccdf_threshold, s.ccdf_threshold);
    out.threshold_before = before.ccdf_threshold;
    out.threshold_after = s.ccdf_threshold;
    // Goes over all records, not just the fitted ones. An untouched NaN limit must count as
    // unchanged, hence same_value rather than a plain comparison. A pair counts once even if both
    // its ends moved.
    for (int i = 0; i < int(sizeof s.records / sizeof s.records[0]); ++i)
        if (!same_value(before.records[i].val_lmt_min, s.records[i].val_lmt_min)
            || !same_value(before.records[i].val_lmt_max, s.records[i].val_lmt_max))
            ++out.limit_pairs;
    return out;
}

QStringList pm_fit_lines(const pm_fit_change& change, int dev_type)
{
    // Callers take an empty list as the sign to show no message box.
    if (!change.threshold && change.limit_pairs == 0)
        return {};
    const auto tr = [](const char* text) { return QCoreApplication::translate("rvx_dlg_power_meter", text); };
    const QString type = QString::fromLatin1(pm_type_name(dev_type));
    QStringList parts;
    if (change.threshold) {
        const pm_range r = pm_ccdf_range(dev_type);
        const QString after = QString::number(change.threshold_after, 'g', 6);
        // A threshold that was NaN has no old number to print, so it gets its own sentence.
        parts << (std::isnan(change.threshold_before)
                      ? tr("CCDF threshold: none was held, it is now %1 dBm").arg(after)
                      : tr("CCDF threshold: %1 dBm is now %2 dBm (the %3 takes %4 ... %5 dBm)")
                            .arg(QString::number(change.threshold_before, 'g', 6), after, type,
                                 QString::number(r.lowest, 'g', 6), QString::number(r.highest, 'g', 6)));
    }
    if (change.limit_pairs == 1)
        parts << tr("1 pair of limits was moved into the %1's range").arg(type);
    else if (change.limit_pairs > 1)
        parts << tr("%1 pairs of limits were moved into the %2's ranges").arg(change.limit_pairs).arg(type);
    // The first entry is the box's headline; the second joins the details, since the box takes two
    // lines.
    return {tr("Settings changed to fit the %1").arg(type), parts.join(QStringLiteral("; "))};
}

pm_limit_groups pm_limit_groups_for(int dev_type, int mode)
{
    // QT_TRANSLATE_NOOP only marks the text for translation and returns it unchanged, so whoever
    // sets the title has to translate it in that context.
    if (dev_type == 0)
        return {{mode == 1 ? QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Burst Power (-40~25 dBm)")
                           : QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Average Power (-40~25 dBm)"),
                 QT_TRANSLATE_NOOP("rvx_dlg_power_meter_set", "Peak Power (-40~25 dBm)"), nullptr},
                {true, true, false}};
    // Has to come before the plain type 1 case, which would otherwise catch Burst as well.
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
    // An unknown index gives an empty string, not null, and the pointers stay valid for the whole
    // program.
    return dev_type >= 0 && dev_type < 3 ? names[dev_type] : "";
}

int32_t pm_whole_units(double value)
{
    // Converting NaN to an integer is undefined in C++, so it is caught first.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    // The bounds are applied while the value is still a double, because casting an out-of-range
    // double is undefined too: 3e9 becomes 2147483647, and 59.9 was already cut to 59.
    return static_cast<int32_t>(std::min(std::max(t, double(std::numeric_limits<int32_t>::min())),
                                         double(std::numeric_limits<int32_t>::max())));
}
