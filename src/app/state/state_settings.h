#pragma once
// The settings records the user chooses on the instrument, with their defaults.
// Screens copy the fields they edit when they open and write them back on Home/OK.
#include <QString>
#include <cstdint>

struct system_setting {
    int32_t language_index;     // 0 Chinese, 1 English, 2 Spanish
    int32_t unit_index;         // 0 metres, 1 feet
    int32_t backlight_index;    // 0..3
    int32_t display_mode_index; // 0..3
    int32_t power_mode_index;   // 0 standard, 1 power saving
    int32_t fan_mode_index;     // 0 automatic, 1 always on, 2 always off
    int32_t eth_ip[4];
    int32_t eth_mask[4];
    int32_t eth_gateway[4];
};

struct user_info {
    QString company;
    QString operator_; // "operator" is a C++ keyword
    QString provider;
    QString location;
    QString cable_type;
    QString cable_sn;
};

struct signal_setting {
    double start_freq; // MHz
    double stop_freq;  // MHz
    int32_t signal_type_index;
    int32_t points_index; // into g_points_table
    QString signal_name;
    QString signal_provider;
};

struct cable_setting {
    double cable_frq1;
    double cable_rl1;
    double cable_frq2;
    double cable_rl2;
    double cable_vf; // velocity factor
    double cable_rl; // loss per unit of distance, dB
    int32_t cable_type_index;
    QString cable_name;
};

struct scale_range_t {
    double min;
    double max;
};

struct devtest_setting {
    double cal_open_phase;  // degrees at 1 GHz
    double cal_short_phase; // degrees at 1 GHz
    double start_distance;  // in the unit of unit_index
    double end_distance;
    int32_t window_index;   // 0 Rectangular, 1 Hamming, 2 Kaiser, 3 Blackman
    int32_t cal_kit_type;   // 0 Default, 1 User Define, 2 RaroDur
    uint8_t cal_smooth_enable;
    uint8_t measure_smooth_enable;
    uint8_t measure_average_enable;
    int32_t measure_scale_type[5];
    scale_range_t scale_range[5];
    // The User Define phases the user last had in force, kept while another kit is: a kit
    // a calibration file brings, or Default chosen, does not erase what was typed.
    double user_open_phase;
    double user_short_phase;
};

// A calibration kit: its type (as cal_kit_type) and the phases of its open and short.
struct calibration_kit {
    int32_t type;
    double open_phase;
    double short_phase;
};
// The kit types of a stored calibration's kit that stand for none: a calibration stored
// before its kit was recorded (taken as measured under the kit stored beside it when the
// settings are first read), and one whose kit is unknown (it comes back under no kit).
constexpr int32_t k_cal_kit_unrecorded = -1;
constexpr int32_t k_cal_kit_unknown = -2;
// The electronic ("RaroDur") kit: its calibration is kept in its two files.
constexpr int32_t k_cal_kit_electronic = 2;

struct spectrum_setting {
    double start_freq;
    double stop_freq;
    double center_freq;
    double span_freq;
    double scan_time;
    double vbw;
    double rbw;
    double offset_db;
    double threshold;
    double atten;
    int32_t rbw_vs_vbw_idx;
    int32_t vbw_idx;
    int32_t rbw_idx;
    int32_t scan_time_type;
    int32_t detector_type_idx;
    int32_t trigger_type_idx;
    int32_t trace_type_idx;
    int32_t unit_type_idx;
    int32_t grid_type_idx;
    double acp_main_chn_bw;
    double acp_adj_chn_bw;
    double acp_chn_spacing;
    double chnpwr_integration_bw;
    double chnpwr_span;
    double obw_max_hold;
    double obw_span;
    double obw_pwr_ratio;
    double ebw_max_hold;
    double ebw_span;
    double ebw_xdb;
    double cnratio_offset_frq;
    double cnratio_noise_bw;
    double cnratio_carrier_bw;
    uint8_t compensate_enable;
    uint8_t smooth_enable;
    uint8_t average_enable;
};

struct pm_record {
    double value;
    double plot_lmt_min;
    double plot_lmt_max;
    double val_lmt_min;
    double val_lmt_max;
    uint8_t pass;
};

struct pm_setting {
    int32_t dev_type_idx; // 0 TPM, 1 DPM
    uint8_t running;
    uint8_t mode_idx;
    uint8_t unit_idx;
    uint8_t lmt_en;
    uint8_t frq_type_idx;
    uint8_t ccdf_th_enable;
    int32_t frq_idx;
    double frq;
    int32_t time_span_idx;
    double ccdf_threshold;
    pm_record records[10];
    int32_t plot_interval;
    int32_t plot_total_seconds;
};

extern system_setting g_system_setting;
extern user_info g_user_info;
extern signal_setting g_signal_setting;
extern cable_setting g_cable_setting;
extern devtest_setting g_devtest_setting;
// The kit the stored calibration (the last calibration file) was measured with, kept in
// the test/DTF settings file beside the kit in force. No settings reset changes it: it
// describes the file, which stays.
extern calibration_kit g_stored_cal_kit;
extern double g_gain_table[6];
extern spectrum_setting g_spectrum_setting;
extern pm_setting g_pm_setting;

// Single fields of the test/DTF record under the names other screens use.
inline double& g_cal_short_phase = g_devtest_setting.cal_short_phase;
inline double& g_dtf_start_dist = g_devtest_setting.start_distance;
inline double& g_dtf_stop_dist = g_devtest_setting.end_distance;
inline int32_t& g_dtf_window = g_devtest_setting.window_index;
inline int32_t& g_cal_kit_type = g_devtest_setting.cal_kit_type;
inline uint8_t& g_measure_smooth = g_devtest_setting.measure_smooth_enable;
inline uint8_t& g_measure_average = g_devtest_setting.measure_average_enable;
inline int32_t (&g_scale_type)[5] = g_devtest_setting.measure_scale_type;
inline scale_range_t (&g_scale_range)[5] = g_devtest_setting.scale_range;

// The default state of each record that load_default_system_para resets; the settings
// loaders give a record whose file is missing the same values.
system_setting system_setting_defaults();
user_info user_info_defaults();
signal_setting signal_setting_defaults();
cable_setting cable_setting_defaults();
devtest_setting devtest_setting_defaults();
// What the user reads for a stored signal-standard, cable or user-information name. The
// names that stand for none chosen ("Custom", "[NONE]", "Unknown", "None") and the link
// direction that ends a signal standard's name ("GSM900 Downlink") are stored in English
// whatever the language, so that settings and list files load in every language; they
// are shown translated. Any other name is shown as stored.
QString shown_setting_name(const QString& stored);
// The nominal stage gains {3, 6, -10, 12, -32, 24} dB.
void gain_table_defaults(double (&gains)[6]);

// Defaults of the user, system, signal, cable and test records and the gain table;
// also zeroes the whole raw calibration buffer.
void load_default_system_para();
// Defaults of the power-meter record (dev_type_idx kept when 0 or 1; pass flags kept).
void load_default_tpm_para();
// Defaults of every spectrum field, without coupling start/stop/centre/span.
void load_default_spectrum_para();
// The records those two routines put in place: the power-meter defaults over `from`,
// whose device type (when 0 or 1) and pass flags they keep.
pm_setting pm_setting_defaults(const pm_setting& from);
spectrum_setting spectrum_setting_defaults();
