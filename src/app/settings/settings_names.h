#pragma once
#include <QString>

// The names of the settings files of the settings directory, one per record, and of the
// key the board clock's offset is kept under.
extern const QString k_system_setting_file;   // "/SystemSetting.ini"
extern const QString k_user_info_file;        // "/UserInfoSetting.ini"
extern const QString k_signal_setting_file;   // "/SignalSetting.ini"
extern const QString k_cable_setting_file;    // "/CableSetting.ini"
extern const QString k_devtest_setting_file;  // "/DevTestSetting.ini"
extern const QString k_gain_setting_file;     // "/GainSetting.ini"
extern const QString k_keyword_setting_file;  // "/KeywordSetting.ini"
extern const QString k_spectrum_setting_file; // "/SpectrumSetting.ini"
extern const QString k_tpm_setting_file;      // "/TpmDevSetting.ini"
// Names of the settings files the instrument reserves but nothing reads or writes.
extern const QString k_dev_agc_setting_file;  // "/DevAgcSetting.ini"
extern const QString k_dpm_setting_file;      // "/DpmDevSetting.ini"
extern const QString k_spm_setting_file;      // "/SpmDevSetting.ini"

// The key of the board clock's offset in the system settings file (see settings_store.h).
extern const QString k_clock_offset_key; // "/ClockOffsetMs"
