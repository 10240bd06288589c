/*
 * Defines the file names by which file_keys picks a record's key table, and the clock offset's
 * key; the leading slash is part of each string.
 */
#include "app/settings/settings_names.h"

const QString k_system_setting_file = QStringLiteral("/SystemSetting.ini");
const QString k_user_info_file = QStringLiteral("/UserInfoSetting.ini");
const QString k_signal_setting_file = QStringLiteral("/SignalSetting.ini");
const QString k_cable_setting_file = QStringLiteral("/CableSetting.ini");
const QString k_devtest_setting_file = QStringLiteral("/DevTestSetting.ini");
const QString k_gain_setting_file = QStringLiteral("/GainSetting.ini");
const QString k_keyword_setting_file = QStringLiteral("/KeywordSetting.ini");
const QString k_spectrum_setting_file = QStringLiteral("/SpectrumSetting.ini");
const QString k_tpm_setting_file = QStringLiteral("/TpmDevSetting.ini");
// file_keys has no branch for this name or the two after it, so it returns an empty list for them.
const QString k_dev_agc_setting_file = QStringLiteral("/DevAgcSetting.ini");
const QString k_dpm_setting_file = QStringLiteral("/DpmDevSetting.ini");
const QString k_spm_setting_file = QStringLiteral("/SpmDevSetting.ini");
const QString k_clock_offset_key = QStringLiteral("/ClockOffsetMs");
