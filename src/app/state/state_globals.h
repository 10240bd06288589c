#pragma once
// Process-wide flags, identity texts, buffers and toolkit objects shared by every
// screen, dialog and worker. Plain variables by design: the screens and workers read
// and write them in place; a screen starts no sweep while another one runs, which is
// what keeps the buffers consistent (no locks).
#include <QByteArray>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QTranslator>
#include <QVector>
#include <cstdint>

class QThread;
class rvx_uartkeypad_thread;
class rvx_linkpc_thread;

// Capacity of one raw-buffer column, the largest sweep the board delivers.
constexpr int k_raw_points = 1536;
// Capacity of one trace row (the largest distance transform).
constexpr int k_trace_points = 4096;
constexpr int k_measure_modes = 6;
constexpr int k_trace_page_count = 9;

// Slots of the raw sweep buffers.
enum sweep_slot : int { slot_open = 0, slot_short = 1, slot_load = 2, slot_measure = 3, slot_spectrum = 4 };
// Columns of the raw sweep buffers.
enum raw_column : int { col_phase = 0, col_magnitude = 1, col_gain = 2, col_spare = 3 };

// --- mode and operation variables -------------------------------------------------
extern int32_t g_measure_mode;        // 0 DTF RL, 1 DTF VSWR, 2 freq RL, 3 freq VSWR, 4 cable loss, 5 spectrum
extern int32_t g_file_op_mode;        // category * 4 + action
extern int32_t g_sweep_slot;          // raw-buffer slot that the next sweep fills
extern uint8_t g_external_disk_found;
extern uint8_t g_preview_accepted;
extern uint8_t g_overwrite_confirmed;
extern uint8_t g_cal_from_measure;
extern uint8_t g_no_loss_comp;
extern uint8_t g_low_battery_alarm;   // initially 1
extern uint8_t g_scan_speed;          // 0 "High Speed", 1 "Low Speed"; initially 1
extern double g_work_velocity;        // velocity factor of the distance axis; initially 1.0

// --- debug mode (the calibration in force: calibration_in_force.h) ----------------
extern uint8_t g_debug_mode;

// --- device identity and status texts ---------------------------------------------
extern QString g_device_sn;           // "----------" until "BrdId.bin" is read
// The device identity (ten '-' and a zero byte until a serial number is read; its first
// 7 bytes are the PC link's identify answer). The screen thread sets it, the PC link's
// thread reads it: only through these two, which hold one lock, so that the link never
// sends an identity half rewritten.
QByteArray board_id();
// Replaces the first id.size() bytes of the identity; the bytes after them stay.
void set_board_id(const QByteArray& id);
extern const QString g_factory_version;
extern const QString g_hw_version;
extern const QString g_sw_version;
extern const QString g_sw_release_stamp;
extern const QString g_device_type;
extern const QString g_data_dir;      // settings directory, relative to the working directory
extern QString g_subsystem_status[3][3]; // [language][item]
extern QString g_battery_info[6];
extern QString g_ecal_id;             // twelve '-' until e-cal data are read
extern uint8_t g_keypad_fw_version;   // initially 10
extern QString g_pm_serial;
extern QString g_pm_hw_version;
extern QString g_pm_sw_version;
extern QVector<QPointF> g_pm_series[10];
// The toolkit row of the version tables (device information, factory mode): "RT:", the
// run-time version, " compiled with:", the version the program was built against.
QString qt_version_text();

// --- threads, handles and toolkit objects -----------------------------------------
extern QThread* g_keypad_qthread;
extern rvx_uartkeypad_thread* g_keypad_thread;
extern QThread* g_linkpc_qthread;
extern rvx_linkpc_thread* g_linkpc_thread;
extern QTranslator g_translator;
extern QFont g_app_font;
extern int32_t g_dsp_handle;          // stays -1: no DSP board in this build
extern int32_t g_ecal_fd;
extern QString g_ecal_port_name;      // "/dev/ttyUSB4" unless "port_ecal.ini" names another

// --- raw sweeps, reflection, axes and trace pages ---------------------------------
// g_cal_raw, the raw sweeps the calibration and the measurement read, is the calibration's
// owner's (calibration_in_force.h).
extern double g_dsp_raw[5][4][k_raw_points];
// Corrected reflection: the imaginary array directly follows the real one.
extern double g_gamma_buf[2][k_raw_points];
extern double (&g_gamma_re)[k_raw_points];
extern double (&g_gamma_im)[k_raw_points];
extern double g_gamma_copy[2][k_raw_points];  // unwindowed copy made after every correction
extern double g_freq_axis[k_trace_points];    // sweep frequencies, MHz
extern double g_phase_deg[k_trace_points];    // phase of the corrected reflection, degrees
extern double g_x_axis[8192];                 // x values of the displayed trace
extern double g_dtf_time_step;                // microseconds; initially 1.0
extern double g_trace_pages[k_trace_page_count][k_measure_modes][k_trace_points];
// Per measurement mode: whether the mode's data row (pages 0 and 2) holds a measured
// sweep (or an imported one). Zeroed pages are no measurement: a screen draws no trace,
// reads no marker and raises no limit alarm from a row whose flag is clear.
extern uint8_t g_trace_measured[k_measure_modes];
// Per measurement mode: whether the measured row came from a data file rather than a
// sweep. A file keeps only its result, not the reflection it was computed from, so a
// recompute for other settings cannot follow it.
extern uint8_t g_trace_imported[k_measure_modes];
// Per measurement mode: the sweep in force when the imported row was taken (as the
// settings hold it). The row's values stand at that sweep's frequencies and nowhere else.
struct imported_sweep {
    double start = 0.0;
    double stop = 0.0;
    int points_index = -1;
};
extern imported_sweep g_imported_sweep[k_measure_modes];
// Per DTF mode: the distances of the row imported from a file, as the file gives them
// (in the unit in force). A sweep, and the spectrum screen, rewrite g_x_axis; the
// imported row keeps its own axis, which only a change of unit converts.
extern double g_imported_x_axis[k_measure_modes][k_trace_points];
// Zeroes every trace page and clears the flags above: the one way a sweep is discarded.
void clear_trace_pages();
// Drops the data row of `mode` (pages 0 and 2 zeroed, both flags cleared) when it came
// from a file: such a row holds the file's result alone, which nothing computed for
// other settings can follow.
void drop_imported_row(int mode);
// Zeroes every trace page except the rows imported from files (pages 0 and 2 of a mode
// whose row came from a file, with their flags): what an uncalibrated instrument would
// have swept goes, a file's result, which no calibration made, stays.
void clear_swept_trace_pages();
// Drops every imported row (as drop_imported_row) whose sweep is not the one in force:
// shown on another sweep, its values would stand at frequencies they were not read at.
void drop_imported_rows_off_sweep();
// The memory trace's own distances and phases, per measurement mode, beside its values
// in page 1: what the memory file holds, kept apart from the displayed trace's axis and
// phases, which an import or a sweep replaces.
extern double g_memory_x_axis[k_measure_modes][k_trace_points];
extern double g_memory_phase_deg[k_measure_modes][k_trace_points];
extern double g_picker_point[2];              // last point a plot picker tracked (x, y)
