/*
 * Holds the settings in force as globals and builds their default values. Most builders return a
 * fresh structure without touching any global, and the load functions assign the results, so
 * defaults can also be obtained without putting them in force. Loading the system defaults has
 * further effects: it zeroes the raw sweeps and derives the frequency axis again. The power meter
 * defaults differ in starting from an existing setting, of which some fields can survive. Stored
 * names stay in English and are translated only when shown.
 */
#include "app/state/state_settings.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"

#include <QCoreApplication>

#include <cstring>

system_setting g_system_setting{};
user_info g_user_info{};
signal_setting g_signal_setting{};
cable_setting g_cable_setting{};
devtest_setting g_devtest_setting{};
calibration_kit g_stored_cal_kit{k_cal_kit_unrecorded, 0.0, 0.0};
double g_gain_table[6] = {};
spectrum_setting g_spectrum_setting{};
pm_setting g_pm_setting{};

system_setting system_setting_defaults()
{
    system_setting s{};
    s.language_index = 1;
    s.unit_index = 0;
    s.backlight_index = 1;
    s.display_mode_index = 0;
    s.power_mode_index = 0;
    s.fan_mode_index = 1;
    // Each memcpy below takes its size from the local array, four int32_t or 16 bytes, so the
    // destination fields must keep that same layout.
    const int32_t ip[4] = {192, 168, 0, 99}, mask[4] = {255, 255, 255, 0}, gw[4] = {192, 168, 0, 1};
    std::memcpy(s.eth_ip, ip, sizeof ip);
    std::memcpy(s.eth_mask, mask, sizeof mask);
    std::memcpy(s.eth_gateway, gw, sizeof gw);
    return s;
}

user_info user_info_defaults()
{
    const QString unknown = QStringLiteral("Unknown");
    const QString none = QStringLiteral("None");
    // The values are matched to the fields by position, so reordering the fields of user_info
    // would shift these texts without a compile error.
    return {unknown, unknown, unknown, unknown, none, none};
}

signal_setting signal_setting_defaults()
{
    signal_setting s{};
    s.start_freq = 1.0;
    s.stop_freq = 6000.0;
    s.signal_type_index = 0;
    s.points_index = 2;
    s.signal_name = QStringLiteral("Custom");
    s.signal_provider = QStringLiteral("Custom");
    return s;
}

cable_setting cable_setting_defaults()
{
    cable_setting c{};
    c.cable_frq1 = 1000.0;
    c.cable_rl1 = 0.0;
    c.cable_frq2 = 2000.0;
    c.cable_rl2 = 0.0;
    c.cable_vf = 1.0;
    c.cable_rl = 0.0;
    c.cable_type_index = 0;
    c.cable_name = QStringLiteral("[NONE]");
    return c;
}

// Turns a stored name into its text for the screen. A placeholder is translated whole, a name
// ending in a direction has that last word translated, and any other name comes back unchanged.
// The comparisons are against the English text, so a name already translated must not be stored.
QString shown_setting_name(const QString& stored)
{
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; the array holds plain
    // English, and the lookup happens at the translate call.
    static const char* const placeholders[] = {
        QT_TRANSLATE_NOOP("stored_names", "Custom"), QT_TRANSLATE_NOOP("stored_names", "[NONE]"),
        QT_TRANSLATE_NOOP("stored_names", "Unknown"), QT_TRANSLATE_NOOP("stored_names", "None")};
    for (const char* name : placeholders)
        if (stored == QLatin1String(name))
            return QCoreApplication::translate("stored_names", name);
    static const char* const directions[] = {QT_TRANSLATE_NOOP("stored_names", "Downlink"),
                                             QT_TRANSLATE_NOOP("stored_names", "Uplink")};
    for (const char* direction : directions) {
        const QString word = QLatin1String(direction);
        // The leading space is required, so "Uplink" alone does not match. For "Band 1 Uplink", 13
        // - 6 = 7 characters are kept, "Band 1 " with its space, and the translated word follows.
        if (stored.endsWith(QLatin1Char(' ') + word))
            return stored.left(stored.size() - word.size()) + QCoreApplication::translate("stored_names", direction);
    }
    return stored;
}

devtest_setting devtest_setting_defaults()
{
    devtest_setting d{};
    d.cal_open_phase = 12.0;
    d.cal_short_phase = 12.0;
    d.user_open_phase = -20.0;
    d.user_short_phase = -20.0;
    d.start_distance = 0.0;
    d.end_distance = 4.0;
    d.window_index = 0;
    d.cal_kit_type = 0;
    d.cal_smooth_enable = 1;
    d.measure_smooth_enable = 0;
    d.measure_average_enable = 0;
    for (int m = 0; m < 5; ++m) {
        d.measure_scale_type[m] = 0;
        d.scale_range[m].min = g_plot_scale_table[m][0];
        d.scale_range[m].max = g_plot_scale_table[m][1];
    }
    return d;
}

// Takes column 3 of rows 1 to 6, so gains[0] comes from row 1 and gains[5] from row 6. The
// reference parameter makes the compiler reject an array of another size.
void gain_table_defaults(double (&gains)[6])
{
    // Row 0 of the stage table is the all-stages-off row.
    for (int k = 0; k < 6; ++k)
        gains[k] = g_gain_stage_table[k + 1][3];
}

void load_default_system_para()
{
    g_user_info = user_info_defaults();
    g_system_setting = system_setting_defaults();
    g_signal_setting = signal_setting_defaults();
    g_cable_setting = cable_setting_defaults();
    g_devtest_setting = devtest_setting_defaults();
    gain_table_defaults(g_gain_table);
    zero_raw_sweeps();
    // Runs last, once g_signal_setting holds its new start, stop and points index.
    derive_freq_axis();
}

void load_default_tpm_para()
{
    g_pm_setting = pm_setting_defaults(g_pm_setting);
}

// Works on a copy of `from`, so a field not assigned below carries over; load_default_tpm_para
// passes the setting in force for that reason.
pm_setting pm_setting_defaults(const pm_setting& from)
{
    pm_setting p = from;
    // The device type is kept when it is 0 or 1; another value, such as 5, becomes 0.
    if (p.dev_type_idx != 0 && p.dev_type_idx != 1)
        p.dev_type_idx = 0;
    p.frq_type_idx = 0;
    p.mode_idx = 0;
    p.unit_idx = 0;
    p.lmt_en = 0;
    p.running = 0;
    p.ccdf_th_enable = 1;
    p.ccdf_threshold = 17.0;
    p.frq = 870.0;
    p.frq_idx = 0;
    p.time_span_idx = 0;
    p.plot_interval = 2;
    p.plot_total_seconds = 360;
    for (int i = 0; i < 10; ++i) {
        pm_record& r = p.records[i];
        r.value = 0.0;
        // The plot limits and the value limits of a record start out equal, both from row i of the
        // defaults table.
        r.plot_lmt_min = r.val_lmt_min = g_pm_limit_defaults[i][0];
        r.plot_lmt_max = r.val_lmt_max = g_pm_limit_defaults[i][1];
    }
    return p;
}

void load_default_spectrum_para()
{
    // Replaces the whole structure: unlike the power meter defaults, nothing of the former setting
    // carries over.
    g_spectrum_setting = spectrum_setting_defaults();
}

spectrum_setting spectrum_setting_defaults()
{
    spectrum_setting s{};
    s.start_freq = 500.0;
    s.stop_freq = 1500.0;
    s.center_freq = 1000.0;
    s.span_freq = 500.0;
    s.scan_time = 100.0;
    s.vbw = 300.0;
    s.rbw = 300.0;
    s.offset_db = 0.0;
    s.threshold = -80.0;
    s.atten = 10.0;
    s.rbw_vs_vbw_idx = 0;
    s.vbw_idx = 1;
    s.rbw_idx = 1;
    s.scan_time_type = 0;
    s.detector_type_idx = 0;
    s.trigger_type_idx = 0;
    s.trace_type_idx = 0;
    s.unit_type_idx = 0;
    s.grid_type_idx = 0;
    s.acp_main_chn_bw = 100.0;
    s.acp_adj_chn_bw = 10.0;
    s.acp_chn_spacing = 10.0;
    s.chnpwr_integration_bw = 10.0;
    s.chnpwr_span = 10.0;
    s.obw_max_hold = 100.0;
    s.obw_span = 100.0;
    s.obw_pwr_ratio = 99.0;
    s.ebw_max_hold = 100.0;
    s.ebw_span = 10.0;
    s.ebw_xdb = 10.0;
    s.cnratio_offset_frq = 0.0;
    s.cnratio_noise_bw = 10.0;
    s.cnratio_carrier_bw = 10.0;
    s.compensate_enable = 0;
    s.smooth_enable = 0;
    s.average_enable = 0;
    return s;
}
