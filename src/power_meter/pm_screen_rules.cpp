/*
 * Turns the meter settings and raw readings into what the screen shows, without needing a window.
 * Meter type and mode are folded into one configuration number, which then picks the rows of fixed
 * tables that say which readings are recorded, how the trend clamps them and what axis it gets.
 * Clamping works on a copy, so recorded values stay raw. Some functions also write into the
 * settings passed in: the resolved frequency, the verdicts and the values taken from the series.
 */
#include "power_meter/pm_screen_rules.h"

#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "power_meter/pm_protocol.h"

#include <QCoreApplication>
#include <QtMath>
#include <algorithm>
#include <cmath>

int pm_configuration(const pm_setting& s)
{
    // An index other than 1 counts as 0, so the result stays within 0..3 and fits the four-row
    // tables; type 1 in Burst gives 1 * 2 + 1 = 3.
    const int type = s.dev_type_idx == 1 ? 1 : 0;
    const int mode = s.mode_idx == 1 ? 1 : 0;
    return type * 2 + mode;
}

double pm_user_frq_min(int dev_type) { return dev_type == 1 ? 300.0 : 50.0; }
double pm_user_frq_max(int dev_type) { return dev_type == 1 ? 4200.0 : 4000.0; }

int pm_resolve_frequency(pm_setting& s, int* mhz)
{
    if (s.frq_type_idx == 0) {
        const pm_band& band = g_pm_band_table[std::clamp(int(s.frq_idx), 0, 10)];
        *mhz = int(band.middle);
        // The run later sends s.frq to the meter, not *mhz, so the band's frequency has to be
        // stored here too.
        s.frq = *mhz;
        return band.code_middle;
    }
    if (s.frq < pm_user_frq_min(s.dev_type_idx) || s.frq > pm_user_frq_max(s.dev_type_idx)) {
        // The refused value is replaced at once, so a run that goes on after the range message
        // measures at 870 MHz.
        s.frq = 870.0;
        *mhz = 870;
        return -1;
    }
    *mhz = int(s.frq);
    return 0;
}

const pm_reading_set& pm_reading_set_of(int configuration)
{
    // Rows follow the configuration number. The judged readings must come first in index, because
    // judged is only a count: row 0 judges readings 0 and 2, but not 3 and 4.
    static const pm_reading_set sets[4] = {
        {4, {0, 2, 3, 4}, {-40, -40, 0, 0}, {25, 25, 999, 999}, 2},
        {3, {6, 7, 8, 0}, {-40, -40, 0, 0}, {25, 25, 999, 0}, 2},
        {3, {0, 1, 2, 0}, {0, -30, 0, 0}, {70, 70, 70, 0}, 3},
        {2, {6, 7, 0, 0}, {0, 0, 0, 0}, {70, 999, 0, 0}, 1},
    };
    return sets[std::clamp(configuration, 0, 3)];
}

double pm_clamped(const pm_reading_set& set, int p, double value)
{
    return std::clamp(value, set.lo[p], set.hi[p]);
}

QVector<QPointF> pm_trend_curve(int configuration, int series, const QVector<QPointF>& readings)
{
    const pm_reading_set& set = pm_reading_set_of(configuration);
    // A series outside the set makes find return the end, so p equals count: series 2 in
    // configuration 3 gives 2 and is returned unclamped.
    const int p = int(std::find(set.index, set.index + set.count, series) - set.index);
    if (p >= set.count)
        return readings;
    QVector<QPointF> drawn(readings);
    for (QPointF& point : drawn)
        point.setY(pm_clamped(set, p, point.y()));
    return drawn;
}

bool pm_within_limits(const pm_setting& s, const pm_reading_set& set, int p)
{
    // This test also covers a reading missing from the set, whose position equals count, so index
    // is not read past its used part.
    if (p >= set.judged || !s.lmt_en)
        return true;
    const pm_record& r = s.records[set.index[p]];
    // A value equal to a limit passes.
    return !(r.value < r.val_lmt_min || r.value > r.val_lmt_max);
}

void pm_judge(pm_setting& s, const pm_reading_set& set)
{
    // Readings that are not judged get pass = 1; records outside the set keep their old verdict.
    for (int p = 0; p < set.count; ++p)
        s.records[set.index[p]].pass = pm_within_limits(s, set, p) ? 1 : 0;
}

uint16_t pm_take_imported(pm_setting& s, const QVector<QPointF> (&series)[10])
{
    // Type and mode are read from s, so they must already be those the series were recorded under.
    const int config = pm_configuration(s);
    const pm_reading_set& set = pm_reading_set_of(config);
    pm_protocol::readings taken;
    for (int p = 0; p < set.count; ++p) {
        const int i = set.index[p];
        if (series[i].isEmpty())
            continue;
        taken.value[i] = series[i].last().y();
        taken.mask |= 1u << i;
    }
    // Configurations 0 and 2 are Normal, and halving them gives back the meter type, 0 or 1.
    if (config % 2 == 0) // Normal
        pm_protocol::derive_normal_readings(taken, config / 2);
    // Runs after the derivation so that derived readings are stored too. Records without a mask
    // bit keep old values, so callers must go by the returned mask.
    for (int i = 0; i < 10; ++i)
        if (taken.mask & (1u << i))
            s.records[i].value = taken.value[i];
    return taken.mask;
}

bool pm_same_recording_meaning(const pm_setting& before, const pm_setting& after)
{
    // With a band only its index counts: frq is then just a copy from the band table and may not
    // have been refreshed yet.
    const bool same_frequency = before.frq_type_idx == after.frq_type_idx
                                && (before.frq_type_idx == 0 ? before.frq_idx == after.frq_idx
                                                             : before.frq == after.frq);
    return before.dev_type_idx == after.dev_type_idx && same_frequency
           && before.time_span_idx == after.time_span_idx && before.ccdf_threshold == after.ccdf_threshold
           && before.plot_interval == after.plot_interval;
}

QString pm_power_text(double dbm, int unit_idx)
{
    // 0 dBm is 1 mW and each 10 dB is a factor of ten, so 20 dBm reads 100.000 mW.
    if (unit_idx == 1)
        return QString::number(qPow(10.0, dbm / 10.0), 'f', 3) + QStringLiteral(" mW");
    return QString::number(dbm, 'f', 3) + QStringLiteral(" dBm");
}

pm_match pm_match_of(double return_loss_db)
{
    if (return_loss_db < 0.0)
        return pm_match::reflected_above_forward;
    return return_loss_db == 0.0 ? pm_match::total_reflection : pm_match::measured;
}

QString pm_run_stopped_text(int samples)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("rvx_dlg_power_meter", text); };
    if (samples <= 0)
        return tr("The run stopped; no sample had been recorded");
    if (samples == 1)
        return tr("The run stopped; the sample recorded before is kept");
    return tr("The run stopped; the %1 samples recorded before are kept").arg(samples);
}

QString pm_match_text(int reading, double return_loss_db, double vswr)
{
    // The screen's own words, in its translation context.
    const auto tr = [](const char* text) { return QCoreApplication::translate("rvx_dlg_power_meter", text); };
    // Both readings are classified by the return loss, so their two labels cannot contradict each
    // other.
    const pm_match match = pm_match_of(return_loss_db);
    if (match == pm_match::reflected_above_forward)
        return tr("Reflected > forward");
    if (reading == 4)
        return QString::number(return_loss_db, 'f', 2) + tr(" dB");
    // Only the VSWR gets here; a return loss of 0 has already been shown as 0.00 dB.
    if (match == pm_match::total_reflection || !std::isfinite(vswr))
        return tr("Total reflection");
    return QString::number(vswr, 'f', 2) + tr(" ");
}

int pm_effective_interval(const pm_setting& s) { return std::max(1, int(s.plot_interval)); }
int pm_effective_total(const pm_setting& s) { return std::max(2, int(s.plot_total_seconds)); }
// The floor of 1 on the interval rules out division by zero. The remainder is dropped: 60 s at 7 s
// gives 8, and the points run from x = 0 to 8.
int pm_axis_samples(const pm_setting& s) { return pm_effective_total(s) / pm_effective_interval(s); }

pm_plot_view pm_plot_view_of(int configuration, int tab)
{
    // The ranges match the clamps in pm_reading_set_of, so a clamped curve stays inside its axis;
    // change both together. Configurations with fewer than three tabs repeat their last view.
    static const pm_plot_view views[4][3] = {
        {{0, -40, 25}, {2, -40, 25}, {2, -40, 25}},
        {{6, -40, 25}, {7, -40, 25}, {7, -40, 25}},
        {{0, 0, 70}, {1, -30, 70}, {2, 0, 70}},
        {{6, 0, 70}, {6, 0, 70}, {6, 0, 70}},
    };
    return views[std::clamp(configuration, 0, 3)][std::clamp(tab, 0, 2)];
}
