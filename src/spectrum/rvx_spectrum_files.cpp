// File page of the spectrum screen: save data, screenshot, import, delete.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"
#include "spectrum/spectrum_core.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "files/rvx_save_import.h"
#include "files/save_import_rules.h"
#include "files/screen_capture.h"
#include "widgets/keypad_link.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"

#include <QStackedWidget>

void rvx_spectrum::on_btnSpectrumFile_clicked()
{
    toggle_right_page(8);
    close_entry_panel();
    ui_update();
}

void rvx_spectrum::on_btnSpectrumFileSaveData_clicked()
{
    save_data_from_key();
}

void rvx_spectrum::save_data_from_key()
{
    // The file takes a finished sweep: no sweep writes the pages while it is written.
    if (hold_sweeps()) {
        if (g_trace_measured[spectrum_core::k_mode]) {
            // The file holds the data curve as drawn, which may not be the measured
            // trace nor the only one shown: the box names it.
            run_save_import(this, 13, save_import::stored_trace_line(display_mode, true));
        } else {
            const QStringList lines = save_import::unmeasured_trace_lines();
            run_message_box(this, 2, lines.value(0), lines.value(1));
        }
    }
    release_sweeps();
}

void rvx_spectrum::on_btnSpectrumFileImportData_clicked()
{
    if (!hold_sweeps()) {
        release_sweeps();
        return;
    }
    // The import brought the file's own axis; the screen's copies follow the file so
    // that the next settings dialog does not take the import for a range change and
    // clear the imported trace. A file refused or no file chosen changes nothing, the
    // screen's own smoothing and averaging included.
    if (run_save_import(this, 14)) {
        take_settings(false);
        plot->set_axis_y_interval(0.0);
        ui_update();
    }
    release_sweeps();
}

void rvx_spectrum::on_btnSpectrumFileDel_clicked()
{
    run_save_import(this, 15);
}

void rvx_spectrum::on_btnSpectrumFileSaveImage_clicked()
{
    take_screenshot();
}

void rvx_spectrum::take_screenshot()
{
    ::take_screenshot(this, ui->lblTime, 12);
}
