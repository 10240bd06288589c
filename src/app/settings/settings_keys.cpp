/*
 * Ties each settings key to the address, text form and permitted range of the variable it stands
 * for, one table per record. The builders only take addresses, so a returned list points into the
 * caller's record and must not outlive it. The pair checks build the same tables again and use
 * keys_of to turn an address back into its key, while file_keys runs the builders over scratch
 * records for the key names alone. After a load, the kit functions decide from the refused and
 * absent keys which kit a stored calibration belongs to.
 */
#include "app/settings/settings_keys.h"

#include "app/settings/settings_names.h"
#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

namespace settings_io {

// A const at namespace scope stays private to its source file unless an extern declaration came
// first, so settings_keys.h must be included above for other files to link to these.
const QString g_system_group = QStringLiteral("/System-Setting");
const QString g_user_info_group = QStringLiteral("/user_info-Setting");
const QString g_signal_group = QStringLiteral("/Signal-Setting");
const QString g_cable_group = QStringLiteral("/Cable-Setting");
const QString g_devtest_group = QStringLiteral("/DevTest-Setting");
const QString g_gain_group = QStringLiteral("/gain-Setting");
const QString g_spectrum_group = QStringLiteral("/Spectrum-Setting");
const QString g_tpm_group = QStringLiteral("/Tpm-Dev-Setting");
const QString g_keyword_group = QStringLiteral("/keyword-Setting");

QVector<field> system_fields(system_setting& s)
{
    // Each key starts with a slash, and note_settings_unread cuts one leading character off before
    // showing it, so a key added without the slash would lose its first letter there.
    QVector<field> f = {f_int("/LanguageIndex", &s.language_index, k_language_range),
                        f_int("/UnitIndex", &s.unit_index, k_unit_range),
                        f_int("/BackLightIndex", &s.backlight_index, k_backlight_range),
                        f_int("/DisplayModeIndex", &s.display_mode_index, k_display_mode_range),
                        f_int("/PowerModeIndex", &s.power_mode_index, k_power_mode_range),
                        f_int("/FanModeIndex", &s.fan_mode_index, k_fan_mode_range)};
    // f_int takes a C string, so the numbered keys are spelled out in tables; slot i of a table
    // belongs to octet i of its array, as "/EthMask2" to eth_mask[2].
    static const char* const ip[4] = {"/EthIp0", "/EthIp1", "/EthIp2", "/EthIp3"};
    static const char* const mask[4] = {"/EthMask0", "/EthMask1", "/EthMask2", "/EthMask3"};
    static const char* const gw[4] = {"/EthGateway0", "/EthGateway1", "/EthGateway2", "/EthGateway3"};
    // Each octet is a field of its own and falls back alone: with a damaged "/EthIp3" the first
    // three octets still come from the file.
    for (int i = 0; i < 4; ++i)
        f << f_int(ip[i], &s.eth_ip[i], k_octet_range);
    for (int i = 0; i < 4; ++i)
        f << f_int(mask[i], &s.eth_mask[i], k_octet_range);
    for (int i = 0; i < 4; ++i)
        f << f_int(gw[i], &s.eth_gateway[i], k_octet_range);
    return f;
}

QVector<field> user_info_fields(user_info& u)
{
    return {f_text("/Company", &u.company),   f_text("/Operator", &u.operator_),
            f_text("/Provider", &u.provider), f_text("/Location", &u.location),
            f_text("/CableType", &u.cable_type), f_text("/CableSN", &u.cable_sn)};
}

// Start and stop are held to separate ranges here, which cannot tell a stop below its start;
// check_signal judges the two together with the points index afterwards.
QVector<field> signal_fields(signal_setting& s)
{
    return {f_int("/SignalTypeIndex", &s.signal_type_index, k_any_int32_range),
            f_text("/SignalProvider", &s.signal_provider),
            f_text("/SignalName", &s.signal_name),
            f_num("/SignalStartFreq", &s.start_freq, k_sweep_start_range),
            f_num("/SignalEndFreq", &s.stop_freq, k_sweep_stop_range),
            f_int("/SignalResolutionPnts", &s.points_index, k_points_index_range)};
}

QVector<field> cable_fields(cable_setting& c)
{
    const value_range band{k_min_sweep_freq, k_max_sweep_freq};
    return {f_int("/CableTypeIndex", &c.cable_type_index, k_any_int32_range),
            f_text("/CableName", &c.cable_name),
            f_num("/CableVf", &c.cable_vf, k_velocity_range),
            f_num("/CableRl", &c.cable_rl, k_cable_loss_range),
            f_num("/CableFRQ1", &c.cable_frq1, band),
            f_num("/CableRL1", &c.cable_rl1, k_cable_loss_range),
            f_num("/CableFRQ2", &c.cable_frq2, band),
            f_num("/CableRL2", &c.cable_rl2, k_cable_loss_range)};
}

QVector<field> devtest_fields(devtest_setting& d)
{
    QVector<field> f = {f_num("/StartDistance", &d.start_distance, stored_start_distance_range()),
                        f_num("/EndDistance", &d.end_distance, stored_end_distance_range()),
                        f_int("/WindowIndex", &d.window_index, k_window_range),
                        f_int("/CalKitType", &d.cal_kit_type, k_cal_kit_range),
                        f_num("/CalIninPhaseOpen", &d.cal_open_phase, k_kit_phase_range),
                        f_num("/CalIninPhaseShort", &d.cal_short_phase, k_kit_phase_range),
                        f_num("/CalUserPhaseOpen", &d.user_open_phase, k_kit_phase_range),
                        f_num("/CalUserPhaseShort", &d.user_short_phase, k_kit_phase_range),
                        f_flag("/CalSmoothEnable", &d.cal_smooth_enable),
                        f_flag("/MeasureSmoothEnable", &d.measure_smooth_enable),
                        f_flag("/MeasureAverageEnable", &d.measure_average_enable)};
    static const char* const scale_type[5] = {"/MeasureScaleType0", "/MeasureScaleType1",
                                              "/MeasureScaleType2", "/MeasureScaleType3",
                                              "/MeasureScaleType4"};
    static const char* const range_min[5] = {"/ScaleRange_MIN_0", "/ScaleRange_MIN_1",
                                             "/ScaleRange_MIN_2", "/ScaleRange_MIN_3",
                                             "/ScaleRange_MIN_4"};
    static const char* const range_max[5] = {"/ScaleRange_MAX_0", "/ScaleRange_MAX_1",
                                             "/ScaleRange_MAX_2", "/ScaleRange_MAX_3",
                                             "/ScaleRange_MAX_4"};
    for (int m = 0; m < 5; ++m)
        f << f_int(scale_type[m], &d.measure_scale_type[m], k_scale_type_range);
    // The index has to pick key, slot and range alike, since the limits are asked for by m: m = 2
    // ties "/ScaleRange_MIN_2" to scale_range[2].min under stored_scale_bottom_range(2). Whether a
    // minimum and maximum fit each other is left to check_devtest.
    for (int m = 0; m < 5; ++m) {
        f << f_num(range_min[m], &d.scale_range[m].min, stored_scale_bottom_range(m));
        f << f_num(range_max[m], &d.scale_range[m].max, stored_scale_top_range(m));
    }
    return f;
}

// The kit the stored calibration was measured with, beside the kit in force.
QVector<field> stored_kit_fields(calibration_kit& k)
{
    return {f_int("/CalStoredKitType", &k.type, k_stored_cal_kit_range),
            f_num("/CalStoredPhaseOpen", &k.open_phase, k_kit_phase_range),
            f_num("/CalStoredPhaseShort", &k.short_phase, k_kit_phase_range)};
}

// Every key of the test/DTF settings file.
QVector<field> devtest_file_fields(devtest_setting& d, calibration_kit& k)
{
    // The kit's fields are appended to the list devtest_fields returns, so the result points into
    // both `d` and `k`, and both must outlive it.
    return devtest_fields(d) << stored_kit_fields(k);
}

// Whether the kit in force (type and both phases) was read whole: none of its keys refused.
bool kit_in_force_read(const QStringList& refused)
{
    // These spellings must match devtest_fields: a key renamed there alone would never turn up in
    // `refused`, and a damaged kit would pass as whole. The user phases are not asked about, so a
    // refused "/CalUserPhaseOpen" still gives true.
    for (const char* key : {"/CalKitType", "/CalIninPhaseOpen", "/CalIninPhaseShort"})
        if (refused.contains(QLatin1String(key)))
            return false;
    return true;
}

// The kit of the stored calibration as a test/DTF settings file gives it, `read` as its
// keys were loaded, `refused` and `absent` as load_fields listed them. A whole record is
// taken. A file of an older installation, its own kit whole and no record at all, records
// none (k_cal_kit_unrecorded): its calibration counts as measured under the kit the file
// names. Anything else (a record in part, a damaged field, a record whose file does not
// say under which kit it was kept) is a kit nobody knows, under which no calibration
// comes back.
calibration_kit stored_kit_as_read(const calibration_kit& read, const QStringList& refused, const QStringList& absent)
{
    // Serves twice: as the answer for a file with no record, and as a record whose addresses let
    // stored_kit_fields list the three keys. The loop reads only the keys.
    calibration_kit none{k_cal_kit_unrecorded, 0.0, 0.0};
    bool record_whole = true;
    bool record_absent = true;
    // An absent key is listed in `refused` too, so a file with none of the three keys ends with
    // record_whole false and record_absent true. With only "/CalStoredPhaseOpen" missing, both end
    // false, which marks a record in part.
    for (const field& f : stored_kit_fields(none)) {
        record_whole = record_whole && !refused.contains(f.key);
        record_absent = record_absent && absent.contains(f.key);
    }
    if (record_whole)
        return read;
    // A missing record may be laid to the file's own kit only if that kit was read: after a
    // refused "/CalKitType" a default stands in its place, which says nothing about the
    // calibration.
    if (record_absent && kit_in_force_read(refused))
        return none;
    return {k_cal_kit_unknown, 0.0, 0.0};
}

// `g` must point to at least six doubles. The slots are not sorted by dB (slot 2 is "/-10dB", slot
// 4 "/-32dB"), and the same slot number selects the range.
QVector<field> gain_fields(double* g)
{
    return {f_num("/3dB", &g[0], stored_gain_range(0)),    f_num("/6dB", &g[1], stored_gain_range(1)),
            f_num("/-10dB", &g[2], stored_gain_range(2)),  f_num("/12dB", &g[3], stored_gain_range(3)),
            f_num("/-32dB", &g[4], stored_gain_range(4)),  f_num("/24dB", &g[5], stored_gain_range(5))};
}

QVector<field> keyword_fields(QString* k)
{
    // `k` must point to at least three strings. The range counts characters, and a keyword longer
    // than the limit is replaced by its default, not cut short.
    const value_range typed{1, k_typed_name_max_chars};
    return {f_text("/keyword0", &k[0], typed), f_text("/keyword1", &k[1], typed),
            f_text("/keyword2", &k[2], typed)};
}

// check_spectrum repeats the keys of start, stop, centre and span as literals to see whether one
// was refused, so a rename of any of the four must be made there too.
QVector<field> spectrum_fields(spectrum_setting& s)
{
    // Shared by the acp, chnpwr, obw, ebw and cnratio fields, apart from obw_pwr_ratio and
    // ebw_xdb, which have ranges of their own.
    const value_range band = k_spectrum_band_value_range;
    return {f_num("/StartFreq", &s.start_freq, k_spectrum_start_range),
            f_num("/StopFreq", &s.stop_freq, k_spectrum_stop_range),
            f_num("/CenterFrq", &s.center_freq, k_spectrum_center_range),
            f_num("/SpanFrq", &s.span_freq, k_spectrum_span_range),
            f_num("/VBW", &s.vbw, stored_spectrum_vbw_range()),
            f_num("/RBW", &s.rbw, stored_spectrum_rbw_range()),
            f_num("/fOffsetdB", &s.offset_db, k_spectrum_offset_range),
            // No entry sets the threshold: a level the receiver can report.
            f_num("/fThreshod", &s.threshold, stored_spectrum_level_range()),
            f_num("/ScanTime", &s.scan_time, k_spectrum_scan_time_range),
            f_num("/fAtten", &s.atten, k_spectrum_atten_range),
            f_int("/nRBW_VS_VBW_Idx", &s.rbw_vs_vbw_idx, k_spectrum_rbw_vs_vbw_range),
            f_int("/nScanTimeType", &s.scan_time_type, k_spectrum_scan_time_type_range),
            f_flag("/bCompensateEnable", &s.compensate_enable),
            f_int("/DetectorTypeIdx", &s.detector_type_idx, k_spectrum_detector_range),
            f_int("/TriggerTypeIdx", &s.trigger_type_idx, k_spectrum_trigger_range),
            f_int("/TraceTypeIdx", &s.trace_type_idx, k_spectrum_trace_type_range),
            f_int("/UnitTypeIdx", &s.unit_type_idx, k_spectrum_unit_range),
            f_int("/nGridTypeIdx", &s.grid_type_idx, k_spectrum_grid_range),
            f_flag("/SmoothEnable", &s.smooth_enable),
            f_flag("/AverageEnable", &s.average_enable),
            f_num("/fACP_MainChnBW", &s.acp_main_chn_bw, band),
            f_num("/fACP_AdjChnBW", &s.acp_adj_chn_bw, band),
            f_num("/fACP_ChnSpacing", &s.acp_chn_spacing, band),
            f_num("/fChnPwr_IntegrationBW", &s.chnpwr_integration_bw, band),
            f_num("/fChnPwr_ChnPwrSpan", &s.chnpwr_span, band),
            f_num("/fOBW_MaxHold", &s.obw_max_hold, band),
            f_num("/fOBW_Span", &s.obw_span, band),
            f_num("/fOBW_PwrRatio", &s.obw_pwr_ratio, k_spectrum_power_ratio_range),
            f_num("/fEBW_MaxHold", &s.ebw_max_hold, band),
            f_num("/fEBW_Span", &s.ebw_span, band),
            f_num("/fEBW_XdB", &s.ebw_xdb, k_spectrum_xdb_range),
            f_num("/fCNRatio_OffsetFrq", &s.cnratio_offset_frq, band),
            f_num("/fCNRatio_NoiseBW", &s.cnratio_noise_bw, band),
            f_num("/fCNRatio_CarrierBW", &s.cnratio_carrier_bw, band)};
}

QVector<field> tpm_fields(pm_setting& p)
{
    // The device type is written for reference but comes from the attached meter, so
    // it is not read back.
    QVector<field> f = {f_int("/bDevTypeIdx", &p.dev_type_idx, k_any_int32_range, false),
                        f_flag("/bFrqTypeIdx", &p.frq_type_idx),
                        f_flag("/bModeIdx", &p.mode_idx),
                        f_flag("/bUnitIdx", &p.unit_idx),
                        f_flag("/bLmtEn", &p.lmt_en),
                        f_flag("/bCCDFThEnable", &p.ccdf_th_enable),
                        f_num("/fCCDFThreshold", &p.ccdf_threshold, stored_pm_ccdf_threshold_range()),
                        f_num("/fFrq", &p.frq, stored_pm_frequency_range()),
                        f_int("/nFrqIdx", &p.frq_idx, k_pm_band_range),
                        f_int("/nPlotInterval", &p.plot_interval, k_pm_interval_range),
                        f_int("/nPlotTotalSeconds", &p.plot_total_seconds, k_pm_total_range),
                        f_int("/nTimeSpanIdx", &p.time_span_idx, k_pm_time_span_range)};
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        pm_record& r = p.records[i];
        const value_range plot = stored_pm_plot_range(i);
        const value_range limit = stored_pm_limit_range(i);
        // Built by hand because f_num wants a C string and this key is composed,
        // "/fPlotLmt_IDX_MIN_3" for i = 3. The address goes into a void*, so the compiler no
        // longer checks its type: with form::number the member has to be a double.
        f << field{QStringLiteral("/fPlotLmt_IDX_MIN_") + n, form::number, &r.plot_lmt_min, true, plot}
          << field{QStringLiteral("/fPlotLmt_IDX_MAX_") + n, form::number, &r.plot_lmt_max, true, plot}
          << field{QStringLiteral("/fValLmt_IDX_MIN_") + n, form::number, &r.val_lmt_min, true, limit}
          << field{QStringLiteral("/fValLmt_IDX_MAX_") + n, form::number, &r.val_lmt_max, true, limit};
    }
    return f;
}

// Matches by address, not content, so `fields` must be built from the very record the addresses
// belong to; an address no field holds adds nothing. For &s.start_freq and &s.stop_freq,
// check_signal gets "/SignalStartFreq" and "/SignalEndFreq".
QStringList keys_of(const QVector<field>& fields, std::initializer_list<const void*> values)
{
    QStringList keys;
    for (const void* v : values)
        for (const field& f : fields)
            if (f.value == v)
                keys << f.key;
    return keys;
}

// The keys of a settings file: those its save routines write.
QStringList file_keys(const QString& file)
{
    // Scratch records that only lend their addresses to the builders; no value in them is read
    // here, so the gain array can stay unset.
    system_setting sys;
    user_info user;
    signal_setting signal;
    cable_setting cable;
    devtest_setting devtest;
    calibration_kit kit{};
    double gain[6];
    spectrum_setting spectrum;
    pm_setting pm;
    QString texts[3];
    QVector<field> fields;
    // A name that matches no branch leaves the list empty. One branch at most runs per call, so
    // texts[0] can stand for the clock offset, the signal key or a keyword. A key kept outside its
    // record's builder has to be appended here, as f_clock is.
    if (file == k_system_setting_file)
        fields = system_fields(sys) << f_clock(&texts[0]);
    else if (file == k_user_info_file)
        fields = user_info_fields(user);
    else if (file == k_signal_setting_file)
        fields = signal_fields(signal) << f_text("/SignalResolutionIndex", &texts[0]); // named, never used
    else if (file == k_cable_setting_file)
        fields = cable_fields(cable);
    else if (file == k_devtest_setting_file)
        fields = devtest_file_fields(devtest, kit);
    else if (file == k_gain_setting_file)
        fields = gain_fields(gain);
    else if (file == k_spectrum_setting_file)
        fields = spectrum_fields(spectrum);
    else if (file == k_tpm_setting_file)
        fields = tpm_fields(pm);
    else if (file == k_keyword_setting_file)
        fields = keyword_fields(texts);
    // Only the key strings leave the function: the fields point at the locals above and would
    // dangle after the return.
    QStringList keys;
    for (const field& f : fields)
        keys << f.key;
    return keys;
}

} // namespace settings_io
