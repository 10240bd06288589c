/*
 * Defines the variables that screens and workers share, with the few functions that must change
 * several of them in step. The board identity is private to the file and passes in and out under
 * one mutex; the other variables are plain globals. A mode's row in trace pages 0 and 2 belongs
 * together with its two flags, so clearing, dropping and restoring treat them as one unit. The
 * sweep recorded beside an imported row decides, against the current signal settings, whether that
 * row may stay.
 */
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

int32_t g_measure_mode = 0;
int32_t g_file_op_mode = 0;
int32_t g_sweep_slot = 0;
uint8_t g_external_disk_found = 0;
uint8_t g_preview_accepted = 0;
uint8_t g_overwrite_confirmed = 0;
uint8_t g_cal_from_measure = 0;
uint8_t g_no_loss_comp = 0;
uint8_t g_low_battery_alarm = 1;
uint8_t g_scan_speed = 1;
double g_work_velocity = 1.0;

uint8_t g_debug_mode = 0;

QString g_device_sn = QStringLiteral("----------");
namespace {
QMutex g_board_id_lock;
// The length is given because the text holds a zero byte: without it the array would end after ten
// characters instead of eleven bytes.
QByteArray g_board_id("----------\0", 11); // only under g_board_id_lock
} // namespace

QByteArray board_id()
{
    // The returned array is built before `hold` is destroyed, so the copying itself happens under
    // the lock.
    QMutexLocker hold(&g_board_id_lock);
    return QByteArray(g_board_id.constData(), g_board_id.size()); // a deep copy
}

void set_board_id(const QByteArray& id)
{
    QMutexLocker hold(&g_board_id_lock);
    // The array only grows: an 8-byte id over the initial 11 bytes replaces bytes 0 to 7 and
    // leaves 8 to 10. Bytes added by resize have no set value until the loop below writes them.
    if (g_board_id.size() < id.size())
        g_board_id.resize(id.size());
    for (int i = 0; i < id.size(); ++i)
        g_board_id[i] = id[i];
}
const QString g_factory_version = QStringLiteral("V1.0");
const QString g_hw_version = QStringLiteral("500.400.300");
const QString g_sw_version = QStringLiteral("200.100.100");
const QString g_sw_release_stamp = QStringLiteral("[2016-12-20 10:00]");
const QString g_device_type = QStringLiteral("ZKT-470B");
const QString g_data_dir = QStringLiteral("system_setting_zkt_470b_5");
QString g_subsystem_status[3][3] = {
    {QStringLiteral("-----"), QStringLiteral("-----"), QStringLiteral("-----")},
    {QStringLiteral("-----"), QStringLiteral("-----"), QStringLiteral("-----")},
    {QStringLiteral("-----"), QStringLiteral("-----"), QStringLiteral("-----")},
};
QString g_battery_info[6];
QString g_ecal_id = QStringLiteral("------------");
uint8_t g_keypad_fw_version = 10;
QString g_pm_serial;
QString g_pm_hw_version;
QString g_pm_sw_version;
QVector<QPointF> g_pm_series[10];

QThread* g_keypad_qthread = nullptr;
rvx_uartkeypad_thread* g_keypad_thread = nullptr;
QThread* g_linkpc_qthread = nullptr;
rvx_linkpc_thread* g_linkpc_thread = nullptr;
QTranslator g_translator;
QFont g_app_font;
int32_t g_dsp_handle = -1;
int32_t g_ecal_fd = -1;
QString g_ecal_port_name = QStringLiteral("/dev/ttyUSB4");

double g_dsp_raw[5][4][k_raw_points];
double g_gamma_buf[2][k_raw_points];
// This and g_gamma_im name the two halves of g_gamma_buf rather than copies, so a write through
// either changes the buffer.
double (&g_gamma_re)[k_raw_points] = g_gamma_buf[0];
double (&g_gamma_im)[k_raw_points] = g_gamma_buf[1];
double g_gamma_copy[2][k_raw_points];
double g_freq_axis[k_trace_points];
double g_phase_deg[k_trace_points];
double g_x_axis[8192];
double g_dtf_time_step = 1.0;
double g_trace_pages[k_trace_page_count][k_measure_modes][k_trace_points];
uint8_t g_trace_measured[k_measure_modes] = {};
uint8_t g_trace_imported[k_measure_modes] = {};
imported_sweep g_imported_sweep[k_measure_modes];
double g_imported_x_axis[k_measure_modes][k_trace_points] = {};
double g_memory_x_axis[k_measure_modes][k_trace_points];
double g_memory_phase_deg[k_measure_modes][k_trace_points];
double g_picker_point[2] = {0.0, 0.0};

void clear_trace_pages()
{
    std::memset(g_trace_pages, 0, sizeof g_trace_pages);
    std::memset(g_trace_measured, 0, sizeof g_trace_measured);
    std::memset(g_trace_imported, 0, sizeof g_trace_imported);
}

void clear_swept_trace_pages()
{
    // Rows are saved for imported modes alone, with 2 * i giving pages 0 and 2. Page 1 is not
    // saved, so it ends up zeroed for imported modes too.
    std::vector<double> rows[k_measure_modes][2];
    for (int m = 0; m < k_measure_modes; ++m)
        if (g_trace_imported[m])
            for (int i = 0; i < 2; ++i)
                rows[m][i].assign(g_trace_pages[2 * i][m], g_trace_pages[2 * i][m] + k_trace_points);
    // Copied before clear_trace_pages runs, because that call clears the very flags the restoring
    // loop depends on.
    uint8_t imported[k_measure_modes];
    std::copy(std::begin(g_trace_imported), std::end(g_trace_imported), imported);
    clear_trace_pages();
    for (int m = 0; m < k_measure_modes; ++m) {
        if (!imported[m])
            continue;
        for (int i = 0; i < 2; ++i)
            std::copy(rows[m][i].begin(), rows[m][i].end(), g_trace_pages[2 * i][m]);
        g_trace_measured[m] = 1;
        g_trace_imported[m] = 1;
    }
}

void drop_imported_row(int mode)
{
    // The range is tested before `mode` serves as an index. A row that a sweep measured has its
    // imported flag clear and is left alone.
    if (mode < 0 || mode >= k_measure_modes || !g_trace_imported[mode])
        return;
    for (int page : {0, 2})
        std::fill(g_trace_pages[page][mode], g_trace_pages[page][mode] + k_trace_points, 0.0);
    g_trace_measured[mode] = 0;
    g_trace_imported[mode] = 0;
}

void drop_imported_rows_off_sweep()
{
    for (int m = 0; m < k_measure_modes; ++m) {
        const imported_sweep& s = g_imported_sweep[m];
        // The frequencies are compared exactly, so the smallest difference drops the row. The
        // recorded sweep itself is not reset; with the flag clear it is no longer consulted here.
        if (g_trace_imported[m]
            && (s.start != g_signal_setting.start_freq || s.stop != g_signal_setting.stop_freq
                || s.points_index != g_signal_setting.points_index))
            drop_imported_row(m);
    }
}

QString qt_version_text()
{
    // qVersion() gives the library loaded at run time and QT_VERSION_STR the one compiled against,
    // so the two can differ.
    return QStringLiteral("RT:") + QLatin1String(qVersion()) + QStringLiteral(" compiled with:")
           + QLatin1String(QT_VERSION_STR);
}
