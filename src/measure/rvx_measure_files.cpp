// File operations, screenshots and the linked screens of the measurement screen.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"
#include "files/screen_capture.h"

#include "app/calfiles/distance_unit.h"
#include "app/calfiles/memory_traces.h"
#include "app/state/calibration_in_force.h"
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

rvx_measure::memory_hold rvx_measure::hold_memories() const
{
    memory_hold held;
    held.unit = g_system_setting.unit_index == 1 ? 1 : 0;
    held.rows.assign(g_trace_pages[1][0], g_trace_pages[1][0] + 5 * k_trace_points);
    return held;
}

void rvx_measure::settle_memories(const memory_hold& before)
{
    const int unit = g_system_setting.unit_index == 1 ? 1 : 0;
    for (int m = 0; m < 5; ++m) {
        double* row = g_trace_pages[1][m];
        memory_valid[m] = memory_valid[m] && memory_sweep_in_force(m, memory_sweeps[m]);
        if (!memory_valid[m]) {
            std::fill(row, row + k_trace_points, 0.0);
            continue;
        }
        std::copy_n(before.rows.data() + m * k_trace_points, k_trace_points, row);
        // The memory's distances are kept in the unit in force, as its file is read.
        if (measure_core::is_dtf_mode(m) && unit != before.unit)
            for (double& x : g_memory_x_axis[m])
                x = distance_in_unit(x, before.unit, unit);
    }
    if (!current_memory_valid())
        recheck_memory();
}

void rvx_measure::on_btnMeasureFileSaveData_clicked()
{
    // The file takes a finished sweep: no sweep writes the pages while it is written.
    if (hold_sweeps()) {
        save_settings_or_tell(this, *settings_at_open);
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

bool rvx_measure::data_trace_measured()
{
    const int m = g_measure_mode;
    if (m >= 0 && m < 5 && g_trace_measured[m])
        return true;
    // Without a calibration the screen sweeps nothing: that is the cause to name.
    const QStringList lines = save_import::unmeasured_trace_lines(g_cal_on != 0);
    show_message(2, lines.value(0), lines.value(1));
    return false;
}

void rvx_measure::save_data_file()
{
    // A data file holds a trace of the mode, as the import takes it back.
    if (!data_trace_measured())
        return;
    const bool redraw = take_data_as_drawn();
    // The file holds one trace, which may not be the one drawn: the box names it.
    run_save_import(this, 5, save_import::stored_trace_line(trace_display_mode, false));
    if (redraw)
        ui_update();
}

void rvx_measure::on_btnMeasureFileImportData_clicked()
{
    if (!hold_sweeps()) {
        release_sweeps();
        return;
    }
    save_settings_or_tell(this, *settings_at_open);
    const memory_hold memories = hold_memories();
    // A file refused or no file chosen leaves the sweep and the memory traces as they were.
    if (!run_save_import(this, 6)) {
        release_sweeps();
        return;
    }
    take_points_in_force();
    // An import replaces the sweep range, the point count and the distances: the
    // distance limits and every memory trace are judged again against them. The dialog
    // has stored the file's distances already; the clamped ones replace them at once.
    if (measure_core::is_dtf_mode(g_measure_mode) && clamp_dtf_distances_and_tell())
        save_settings_or_tell(this, *settings_at_open);
    settle_memories(memories);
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
    const int mode = g_measure_mode;
    const memory_hold memories = hold_memories();
    points_index = g_signal_setting.points_index;
    g_cal_from_measure = 1;
    keypad_disconnect();
    rvx_calibration* screen = new rvx_calibration(nullptr);
    screen->exec();
    delete screen;
    // F2 there steps the display mode: the measurement comes back in the mode in force.
    system_set_display_mode(this);
    keypad_connect();
    take_points_in_force();
    g_measure_mode = mode;
    // A new range or point count moves the maximum distance.
    if (measure_core::is_dtf_mode(g_measure_mode)) {
        clamp_dtf_distances_and_tell();
        calculate_axis_xpos();
    }
    // A calibration clears every trace page, the memories' too; each comes back while
    // it belongs to the sweep now in force.
    settle_memories(memories);
    ui_update();
    start_status_timer();
}

void rvx_measure::on_btnMeasureSet_clicked()
{
    stop_status_timer();
    const int m = g_measure_mode;
    const memory_hold memories = hold_memories();
    // The dialogs clear the traces a change of theirs makes another (a sweep, the
    // distances) and compute the data trace again for the rest (window, velocity, loss);
    // a unit switch keeps the trace, its distances converted like the markers' below.
    if (measure_core::is_dtf_mode(m)) {
        const int unit_before = unit_index;
        keypad_disconnect();
        rvx_measure_distance_set* dialog = new rvx_measure_distance_set(nullptr);
        dialog->exec();
        delete dialog;
        keypad_connect();
        take_points_in_force();
        unit_index = g_system_setting.unit_index == 1 ? 1 : 0;
        follow_distance_unit(unit_before, unit_index);
        window_index = g_dtf_window;
    } else if (m >= 2 && m <= 4) {
        keypad_disconnect();
        rvx_measure_frequency_set* dialog = new rvx_measure_frequency_set(nullptr);
        dialog->exec();
        delete dialog;
        keypad_connect();
        take_points_in_force();
    }
    // Range, point count, velocity or unit may have moved the maximum distance.
    if (measure_core::is_dtf_mode(m)) {
        clamp_dtf_distances_and_tell();
        calculate_axis_xpos();
    }
    settle_memories(memories);
    ui_update();
    start_status_timer();
}
