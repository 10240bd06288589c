// File operations, screenshots and the linked screens of the measurement screen.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"
#include "files/screen_capture.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include <QTimer>
#include <algorithm>

void rvx_measure::stop_status_timer()
{
    while (status_timer->isActive())
        status_timer->stop();
}

void rvx_measure::start_status_timer()
{
    status_timer->start(2000);
}

void rvx_measure::invalidate_memory_pages()
{
    for (bool& v : memory_valid)
        v = false;
    for (int m = 0; m < k_measure_modes; ++m)
        std::fill(g_trace_pages[1][m], g_trace_pages[1][m] + k_trace_points, 0.0);
}

void rvx_measure::on_btnMeasureFileSaveData_clicked()
{
    // The file takes a finished sweep: no sweep writes the pages while it is written.
    if (hold_sweeps()) {
        save_system_setting_all();
        save_data_file();
    }
    release_sweeps();
}

void rvx_measure::save_data_from_key()
{
    if (hold_sweeps())
        save_data_file();
    release_sweeps();
}

void rvx_measure::save_data_file()
{
    // A data file holds a trace of the mode, as the import takes it back.
    const bool redraw = take_data_as_drawn();
    run_save_import(this, 5);
    if (redraw)
        ui_update();
}

void rvx_measure::on_btnMeasureFileImportData_clicked()
{
    if (!hold_sweeps()) {
        release_sweeps();
        return;
    }
    save_system_setting_all();
    // A file refused or no file chosen leaves the sweep and the memory traces as they were.
    if (!run_save_import(this, 6)) {
        release_sweeps();
        return;
    }
    points_index = g_signal_setting.points_index;
    if (points_index < 0 || points_index > 3) {
        points_index = 2;
        g_signal_setting.points_index = 2;
    }
    // An import replaces the sweep range, the point count and the distances: the
    // distance limits and every memory trace are judged again against them. The dialog
    // has stored the file's distances already; the clamped ones replace them at once.
    if (measure_core::is_dtf_mode(g_measure_mode) && clamp_dtf_distances())
        save_system_setting_all();
    for (bool& v : memory_valid)
        v = false;
    recheck_memory();
    ui_update();
    release_sweeps();
}

void rvx_measure::on_btnMeasureFileDel_clicked()
{
    run_save_import(this, 7);
}

void rvx_measure::on_btnMeasureFileSaveImage_clicked()
{
    take_screenshot();
}

void rvx_measure::take_screenshot()
{
    ::take_screenshot(this, ui->lblTime, 4);
}

void rvx_measure::on_btnMeasureCalibration_clicked()
{
    stop_status_timer();
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    const int mode = g_measure_mode;
    points_index = g_signal_setting.points_index;
    g_cal_from_measure = 1;
    keypad_disconnect();
    rvx_calibration* screen = new rvx_calibration(nullptr);
    screen->exec();
    delete screen;
    keypad_connect();
    if (g_signal_setting.start_freq != start || g_signal_setting.stop_freq != stop
        || g_signal_setting.points_index != points_index)
        invalidate_memory_pages();
    points_index = g_signal_setting.points_index;
    if (points_index < 0 || points_index > 3) {
        points_index = 2;
        g_signal_setting.points_index = 2;
    }
    g_measure_mode = mode;
    // A new range or point count moves the maximum distance.
    if (measure_core::is_dtf_mode(g_measure_mode)) {
        clamp_dtf_distances();
        calculate_axis_xpos();
    }
    // A calibration clears every trace page, the memory's too; the memory is read again
    // from its file, which no calibration touches, if it fits the sweep now in force.
    for (bool& v : memory_valid)
        v = false;
    recheck_memory();
    ui_update();
    start_status_timer();
}

void rvx_measure::on_btnMeasureSet_clicked()
{
    stop_status_timer();
    const int m = g_measure_mode;
    if (measure_core::is_dtf_mode(m)) {
        const int unit_before = unit_index;
        keypad_disconnect();
        rvx_measure_distance_set* dialog = new rvx_measure_distance_set(nullptr);
        dialog->exec();
        if (dialog->changed) {
            for (bool& v : memory_valid)
                v = false;
            clear_trace_pages();
        }
        delete dialog;
        keypad_connect();
        points_index = g_signal_setting.points_index;
        unit_index = g_system_setting.unit_index == 1 ? 1 : 0;
        follow_distance_unit(unit_before, unit_index);
        window_index = g_dtf_window;
    } else if (m >= 2 && m <= 4) {
        keypad_disconnect();
        rvx_measure_frequency_set* dialog = new rvx_measure_frequency_set(nullptr);
        dialog->exec();
        if (dialog->changed)
            invalidate_memory_pages();
        delete dialog;
        keypad_connect();
        points_index = g_signal_setting.points_index;
    }
    if (points_index < 0 || points_index > 3) {
        points_index = 2;
        g_signal_setting.points_index = 2;
    }
    // Range, point count, velocity or unit may have moved the maximum distance.
    if (measure_core::is_dtf_mode(m)) {
        clamp_dtf_distances();
        calculate_axis_xpos();
    }
    ui_update();
    start_status_timer();
}
