// Trace drawing of the spectrum screen and the pages that steer it: display, Data->Mem,
// trace mode, scale and filter.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"

#include "app/state/state_globals.h"
#include "engine/engine_processing.h"
#include "files/save_import_rules.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"
#include "widgets/trace_screen_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QStackedWidget>

#include <qwt_plot_curve.h>

#include <algorithm>
#include <cmath>

// Draws the trace and holds the keys that decide how it looks. The key handlers store a choice in
// members such as display_mode, scale_mode, trace_type and smooth_on; this method packs them into
// one input, lets spectrum_core::draw_trace() compute the rows, and applies the result to the
// plot. shown_points carries the drawn rows from one call to the next, which is what the hold
// modes build on. Copying to memory runs with sweeps held, so that the row cannot change halfway.
void rvx_spectrum::draw_Spectrum_curve()
{
    ui->lblSpectrumUnitConversion->setText(tr("MHz"));
    spectrum_core::draw_input in;
    in.display_mode = display_mode;
    in.memory_valid = memory_valid;
    in.scale_mode = scale_mode;
    in.manual = manual_scale[spectrum_core::k_mode];
    in.smooth_on = smooth_on;
    in.trace_type = trace_type;
    in.limit_on = limit_on;
    in.limit_type = limit_type;
    for (int k = 0; k < 5; ++k)
        in.limit_y[k] = limit_points[k].y;
    in.data_measured = g_trace_measured[spectrum_core::k_mode] != 0;
    const spectrum_core::draw_output out =
        spectrum_core::draw_trace(in, spectrum_core::spectrum_rows(), shown_points);
    // The mode is taken back because draw_trace() may not honour the request: without a valid
    // memory it falls back to the default choice.
    display_mode = out.display_mode;
    display_page = out.display_page;

    // Manual scale always returns a range, Auto only when it finds one. Otherwise the plot's own
    // y-axis handling applies.
    if (out.set_range)
        plot->setAxisScale(QwtPlot::yLeft, out.range.bottom, out.range.top, 0.0);
    else
        plot->set_axis_y_interval(0.0);

    // The x values are the point indices 0 to 550, not frequencies. Markers and limit lines use
    // the same unit, so they line up with the trace.
    static double x[spectrum_core::k_points];
    for (int i = 0; i < spectrum_core::k_points; ++i)
        x[i] = i;
    for (int k = 0; k < 4; ++k) {
        trace_curves[k]->setVisible(out.visible[k]);
        // The data curve keeps no samples of a row it no longer shows: markers read it.
        if (k == 0 && !out.visible[k])
            trace_curves[k]->setSamples(QVector<QPointF>());
        if (!out.visible[k])
            continue;
        // Blue (data) and red (memory) name the scheme's data and memory trace colours,
        // which stand out from its canvas and grid.
        const QColor pen = out.pen[k] == Qt::blue  ? trace_screen_style::curve_color(display_mode_index, 0)
                           : out.pen[k] == Qt::red ? trace_screen_style::curve_color(display_mode_index, 1)
                                                   : QColor(out.pen[k]);
        trace_curves[k]->setPen(pen, 0.0, Qt::SolidLine);
        // Qwt copies the values in this call, so the next sweep may overwrite the buffers without
        // disturbing the curve.
        trace_curves[k]->setSamples(x, shown_points[k].data(), spectrum_core::k_points);
    }
    plot->replot();
}

void rvx_spectrum::find_min_max_in_curve(int n, double fMinMaxVal[])
{
    spectrum_core::find_min_max(spectrum_core::spectrum_rows(), n, fMinMaxVal);
}

// Limits the first n values of one trace row to the range from the default bottom up to 0.0.
// nPageIdx is checked against the measurement mode, while nLineIdx picks the trace page; calls for
// another mode or an unknown page are ignored.
void rvx_spectrum::check_plot_data(int nPageIdx, int nLineIdx, int n)
{
    if (nPageIdx != spectrum_core::k_mode || nLineIdx < 0 || nLineIdx >= k_trace_page_count)
        return;
    // The count is capped at the row length, so a larger n cannot run past the end of the row.
    clamp_row(g_trace_pages[nLineIdx][spectrum_core::k_mode], std::min(n, k_trace_points), spectrum_core::k_default_bottom,
              0.0);
}

// ---- Data->Mem and display page ------------------------------------------------------

void rvx_spectrum::on_btnSpectrumDtoM_clicked()
{
    // The memory takes the trace as drawn, never a sweep half written.
    if (!hold_sweeps()) {
        // Release is called on this path too, as on each way out of the method, so every
        // hold_sweeps() has its counterpart.
        release_sweeps();
        return;
    }
    // A row that was never measured would make a meaningless memory, so the user is told and the
    // old memory stays as it was.
    if (!g_trace_measured[spectrum_core::k_mode]) {
        const QStringList lines = save_import::unmeasured_trace_lines();
        run_message_box(this, 2, lines.value(0), lines.value(1));
        release_sweeps();
        return;
    }
    spectrum_core::data_to_memory(spectrum_core::spectrum_rows());
    run_message_box(this, 0, tr("Data copy to memory finished"));
    memory_valid = true;
    // From here on a refusal in choose_display() can no longer blame a change of range for the
    // missing memory.
    memory_cleared = false;
    release_sweeps();
}

// Applies a display key: 0 data, 1 memory, 2 both, 3 sum, 4 difference. The modes other than 0
// need a valid memory.
void rvx_spectrum::choose_display(int mode)
{
    const spectrum_core::display_choice c = spectrum_core::choose_display(mode, memory_valid);
    // Stored even when refused; the choice then carries its default mode instead of the requested
    // one.
    display_mode = c.mode;
    display_page = c.page;
    if (c.refused) {
        // Why: the memory this screen keeps goes with a change of its range, which this
        // box is the first to tell: then it waits for Ok.
        run_message_box(this, 1, memory_cleared ? box_kind::state_lost : box_kind::not_done, tr("No Valid Memory"),
                        memory_cleared ? tr("The change of range cleared the memory")
                                       : tr("No trace has been copied to memory"));
        return;
    }
    ui_update();
}

void rvx_spectrum::on_btnSpectrumDisplayData_clicked() { choose_display(0); }
void rvx_spectrum::on_btnSpectrumDisplayMemory_clicked() { choose_display(1); }
void rvx_spectrum::on_btnSpectrumDisplayDandM_clicked() { choose_display(2); }
void rvx_spectrum::on_btnSpectrumDisplayDaddM_clicked() { choose_display(3); }
void rvx_spectrum::on_btnSpectrumDisplayDsubM_clicked() { choose_display(4); }

// ---- trace mode page -------------------------------------------------------------------

void rvx_spectrum::set_trace_type(int type)
{
    trace_type = type;
}

void rvx_spectrum::on_btnTraceMode_ClearWhite_clicked() { set_trace_type(0); }
void rvx_spectrum::on_btnTraceMode_MaxHold_clicked() { set_trace_type(1); }
void rvx_spectrum::on_btnTraceMode_MinHold_clicked() { set_trace_type(2); }
void rvx_spectrum::on_btnTraceMode_VideoAvg_clicked() { set_trace_type(3); }
void rvx_spectrum::on_btnTraceMode_PwrAvg_clicked() { set_trace_type(4); }
void rvx_spectrum::on_btnTraceMode_Freeze_clicked() { set_trace_type(5); }

void rvx_spectrum::on_btnTraceMode_Back_clicked()
{
    show_right_page(0);
    close_entry_panel();
}

// ---- scale page --------------------------------------------------------------------------

void rvx_spectrum::on_btnSpectrumAutoScale_clicked()
{
    toggle_right_page(5);
    scale_mode = spectrum_core::scale_auto;
    ui->btnSpectrumScaleTop->setEnabled(false);
    ui->btnSpectrumScaleBottom->setEnabled(false);
    close_entry_panel();
    ui_update();
}

// The Top and Bottom keys work in manual mode only, because the range they edit is not read in the
// other modes.
void rvx_spectrum::set_scale_mode(int t)
{
    scale_mode = t;
    ui->btnSpectrumScaleTop->setEnabled(t == spectrum_core::scale_manual);
    ui->btnSpectrumScaleBottom->setEnabled(t == spectrum_core::scale_manual);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumScaleNormal_clicked()
{
    set_scale_mode(spectrum_core::scale_normal);
    // Puts the manual range back to its defaults. Doing so after the redraw is enough, as Normal
    // does not read that range.
    spectrum_core::press_scale(spectrum_core::scale_normal, &scale_mode,
                               &manual_scale[spectrum_core::k_mode]);
}

void rvx_spectrum::on_btnSpectrumScaleAuto_clicked()
{
    set_scale_mode(spectrum_core::scale_auto);
    spectrum_core::press_scale(spectrum_core::scale_auto, &scale_mode,
                               &manual_scale[spectrum_core::k_mode]);
}

void rvx_spectrum::on_btnSpectrumScaleManual_clicked()
{
    // The stored range is kept: after Normal or Auto it holds the defaults, and pressing Manual
    // again keeps values entered since.
    set_scale_mode(spectrum_core::scale_manual);
}

void rvx_spectrum::on_btnSpectrumScaleTop_clicked()
{
    // Tells the entry which end is being edited: 1 for the top, 0 for the bottom. It has to match
    // the id passed below.
    scale_edit_target = 1;
    top_menu_page = 2;
    ui->sWidSpectrumTopMenu->setCurrentIndex(2);
    edt_scale_edit(1);
}

void rvx_spectrum::on_btnSpectrumScaleBottom_clicked()
{
    scale_edit_target = 0;
    top_menu_page = 2;
    ui->sWidSpectrumTopMenu->setCurrentIndex(2);
    edt_scale_edit(0);
}

// Opens the entry panel for one end of the scale, with id 0 for the bottom and any other value for
// the top.
void rvx_spectrum::edt_scale_edit(int id)
{
    ui->lbledtTitle->setText(id == 0 ? tr("Bottom Line") : tr("Top Line"));
    ui->edtInput->setFocus();
    ui->edtInput->clear();
    input_panel_shown = 1;
    ui->sWidSpectrumLeftMenu->hide();
    ui->sWidSpectrumLeftMenuInput->show();
}

void rvx_spectrum::on_btnSpectrumScaleBack_clicked()
{
    show_right_page(0);
    close_entry_panel();
}

// ---- filter page -------------------------------------------------------------------------

void rvx_spectrum::on_btnSpectrumDigitalFilter_clicked()
{
    toggle_right_page(6);
    close_entry_panel();
    ui_update();
}

void rvx_spectrum::on_btnSpectrumFilterSmooth_clicked()
{
    // Only the flag changes here; draw_right_menu() writes the key text from it, and the next
    // trace drawing uses it.
    smooth_on = !smooth_on;
    ui_update();
}

void rvx_spectrum::on_btnSpectrumFilterAverage_clicked()
{
    average_on = !average_on;
    ui_update();
}

void rvx_spectrum::on_btnSpectrumFilterBack_clicked()
{
    show_right_page(0);
    close_entry_panel();
}
