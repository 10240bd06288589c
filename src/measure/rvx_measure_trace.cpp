// Trace display of the measurement screen: display modes, memory, the RL/SWR switch,
// the DTF distance axis and the side bar.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"

#include "app/base/file_io.h"
#include "app/calfiles/memory_traces.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include <QPen>
#include <QVector>
#include <algorithm>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

void rvx_measure::draw_measure_curve()
{
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    const int n = point_count();
    const QString unit_texts[3] = {measure_core::distance_unit_word(0), measure_core::distance_unit_word(1),
                                   QObject::tr("MHz")};

    const bool dtf = measure_core::is_dtf_mode(m);
    if (dtf) {
        plot->set_xmax_length(g_dtf_stop_dist - g_dtf_start_dist);
        ui->lblMeasureUnitConversion->setText(unit_texts[unit_index == 1 ? 1 : 0]);
    } else {
        plot->set_xmax_length(g_signal_setting.stop_freq - g_signal_setting.start_freq);
        ui->lblMeasureUnitConversion->setText(unit_texts[2]);
    }

    if (!current_memory_valid()) {
        trace_display_mode = 0;
        trace_display_page = 0;
    }
    double* const page0 = g_trace_pages[0][m];
    double* const page1 = g_trace_pages[1][m];
    double* const page2 = g_trace_pages[2][m];
    double* const page3 = g_trace_pages[3][m];
    // Smoothing acts on the data before the memory joins it (the memory is shown and
    // combined as it was copied), so the Auto range below sees the row as drawn.
    trace_display_page = measure_core::compose_display(trace_display_mode, page2, page1, smooth_on,
                                                       page0, page3, g_trace_pages[5][m], n);

    double bottom = g_plot_scale_table[m][0];
    double top = g_plot_scale_table[m][1];
    scale_y_range(&bottom, &top);
    const double sign = g_plot_scale_table[m][2];
    plot->setAxisScale(QwtPlot::yLeft, bottom * sign, top * sign, 0.0);

    int count = n;
    if (n <= 550 && n >= 2) {
        for (double* row : {page0, page1, page2, page3}) {
            row[n] = row[n - 1];
            row[n + 1] = row[n - 2];
        }
        count = n + 2;
    }

    QVector<double> x(count);
    if (dtf) {
        for (int j = 0; j < count; ++j)
            x[j] = j < n ? g_x_axis[j] - g_dtf_start_dist
                         : (g_x_axis[n - 1] - g_dtf_start_dist) + 0.1 * j;
    } else {
        const double span = g_signal_setting.stop_freq - g_signal_setting.start_freq;
        const double step = n > 1 ? span / (n - 1) : 0.0;
        for (int j = 0; j < count; ++j)
            x[j] = j * step;
    }

    QVector<double> y(count);
    // The data curve draws a measurement only: an empty row (no sweep since the last
    // change) is not a trace at 0 dB. The memory of Data&Memory stands on its own.
    const bool measured = shown_trace_measured();
    for (int k = 0; k < 4; ++k) {
        const bool shown = (k == 0 && measured) || (k == 1 && trace_display_mode == 2);
        trace_curves[k]->setVisible(shown);
        if (!shown)
            continue;
        // The trace follows the scheme the plot was coloured for, so that it stands out
        // from that plot's background.
        const QColor colour(measure_core::display_curve_colour(trace_scheme, trace_display_mode, k));
        trace_curves[k]->setPen(QPen(colour, 0, Qt::SolidLine));
        const double* row = g_trace_pages[k][m];
        for (int j = 0; j < count; ++j)
            y[j] = sign * row[j];
        // The filter works on the drawn samples only: the memory and data pages keep
        // the values they hold.
        spike_filter_samples(y.data(), std::min(n, count));
        trace_curves[k]->setSamples(x, y);
    }
}

void rvx_measure::find_min_max_in_curve(int n, double* fMinMaxVal)
{
    static const int pages[3] = {0, 1, 3};
    const int m = g_measure_mode;
    const int count = point_count();
    double lo = 0.0;
    double hi = 0.0;
    bool any = false;
    if (m >= 0 && m < 5) {
        for (int p = 0; p < std::min(std::max(n, 0), 3); ++p) {
            const double* row = g_trace_pages[pages[p]][m];
            for (int i = 0; i < count; ++i) {
                if (!any || row[i] < lo)
                    lo = row[i];
                if (!any || row[i] > hi)
                    hi = row[i];
                any = true;
            }
        }
    }
    fMinMaxVal[0] = lo;
    fMinMaxVal[1] = hi;
}

void rvx_measure::calculate_axis_xpos()
{
    const int m = g_measure_mode;
    if (!measure_core::is_dtf_mode(m))
        return;
    g_work_velocity = g_cable_setting.cable_vf;
    points_index = g_signal_setting.points_index;
    // A row imported from a file stays on the file's distances: the velocity in force
    // need not be the one it was recorded with, and nothing of it can be recomputed.
    if (g_trace_imported[m]) {
        std::copy(std::begin(g_imported_x_axis[m]), std::end(g_imported_x_axis[m]), g_x_axis);
        return;
    }
    static double saved[k_trace_points];
    std::copy(g_trace_pages[0][m], g_trace_pages[0][m] + k_trace_points, saved);
    std::fill(g_x_axis, g_x_axis + k_trace_points, 0.0);

    const int n = point_count();
    double step = 0.0;
    int points_out = 0;
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, n, &step,
                      &points_out);

    double start_m = g_dtf_start_dist;
    double stop_m = g_dtf_stop_dist;
    const bool feet = g_system_setting.unit_index == 1;
    if (feet) {
        start_m *= g_metre_per_foot;
        stop_m *= g_metre_per_foot;
    }
    const int count = measure_core::dtf_bin_axis(start_m, stop_m, g_work_velocity,
                                                 g_dtf_time_step, 0.0, g_x_axis, k_trace_points);
    if (feet) {
        for (int i = 0; i < count; ++i)
            g_x_axis[i] *= g_feet_per_metre;
    }
    if (count >= 3)
        spline_resample(count, g_x_axis, g_trace_pages[0][m]);
    std::copy(saved, saved + k_trace_points, g_trace_pages[0][m]);
}

// ---- display keys ------------------------------------------------------------------------

void rvx_measure::on_btnMeasureDisplay_clicked()
{
    set_right_page(1);
}

void rvx_measure::on_btnMeasureDisplayData_clicked()
{
    trace_display_mode = 0;
    trace_display_page = 0;
    ui_update();
}

namespace {
constexpr int k_display_pages[5] = {0, 1, 0, 3, 3};
}

#define RVX_MEASURE_MEMORY_DISPLAY(slot, mode_value)                                        \
    void rvx_measure::slot()                                                                \
    {                                                                                       \
        if (current_memory_valid()) {                                                       \
            trace_display_mode = mode_value;                                                \
            trace_display_page = k_display_pages[mode_value];                               \
            ui_update();                                                                    \
        } else {                                                                            \
            trace_display_mode = 0;                                                         \
            trace_display_page = 0;                                                         \
            tell_no_memory();                                                               \
        }                                                                                   \
    }

void rvx_measure::tell_no_memory()
{
    const int m = g_measure_mode;
    // The stored memory is the one that comes back: say what range it belongs to.
    memory_sweep taken;
    bounded_read found;
    const bool stored = stored_memory_sweep(m, &taken, &found);
    const QStringList lines = measure_core::no_memory_lines(m, stored, taken, found);
    show_message(1, lines.value(0), lines.value(1));
}

RVX_MEASURE_MEMORY_DISPLAY(on_btnMeasureDisplayMemory_clicked, 1)
RVX_MEASURE_MEMORY_DISPLAY(on_btnMeasureDisplayDandM_clicked, 2)
RVX_MEASURE_MEMORY_DISPLAY(on_btnMeasureDisplayDaddM_clicked, 3)
RVX_MEASURE_MEMORY_DISPLAY(on_btnMeasureDisplayDsubM_clicked, 4)
#undef RVX_MEASURE_MEMORY_DISPLAY

void rvx_measure::on_btnMeasureDtoM_clicked()
{
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    // The memory takes a finished sweep: wait for one in flight and hold the next.
    if (!hold_sweeps() || !data_trace_measured()) {
        release_sweeps();
        return;
    }
    // Page 0 is the trace as drawn (smoothed) by the last redraw; of a combination,
    // the data as drawn.
    const bool redraw = take_data_as_drawn();
    // Taken whole or not at all: a memory whose file cannot be written is not the one a
    // restart finds, so the memory before stays in force, and the box says so.
    const bool had_memory = memory_valid[m];
    const write_result written = store_data_as_memory();
    if (written) {
        memory_valid[m] = true;
        memory_sweeps[m] = current_memory_sweep();
    }
    if (redraw)
        ui_update();
    if (written) {
        show_message(0, QObject::tr("Data copy to memory finished"));
    } else {
        // What the user meant to keep is not kept: said until Ok.
        const QStringList lines = measure_core::memory_not_stored_lines(written.cause, had_memory);
        show_message(2, lines.value(0), lines.value(1), box_kind::state_lost);
    }
    release_sweeps();
}

bool rvx_measure::take_data_as_drawn()
{
    const int m = g_measure_mode;
    if ((trace_display_mode != 3 && trace_display_mode != 4) || m < 0 || m > 4)
        return false;
    measure_core::compose_display(0, g_trace_pages[2][m], g_trace_pages[1][m], smooth_on, g_trace_pages[0][m],
                                  g_trace_pages[3][m], g_trace_pages[5][m], point_count());
    return true;
}

void rvx_measure::on_btnMeasureModeSwitch_clicked()
{
    const int m = g_measure_mode;
    if (m >= 0 && m <= 3 && idle) {
        for (int k = 0; k < 5; ++k) {
            marker_on[k] = false;
            marker_manual[k] = true;
            marker_items[k]->hide();
        }
        all_markers_on = false;
        limit_on = false;
        limit_curve->hide();
        set_top_page(3);

        const int p = measure_core::partner_mode(m);
        const int n = point_count();
        // The partner is derived from the measured data (page 2), never from the drawn
        // row, which may be smoothed or a Data+/-Memory combination.
        measure_core::partner_trace(m, g_trace_pages[2][m], g_trace_pages[0][p], n);
        std::copy(g_trace_pages[2][m], g_trace_pages[2][m] + n, g_trace_pages[8][p]);
        std::copy(g_trace_pages[0][p], g_trace_pages[0][p] + n, g_trace_pages[8][m]);
        g_measure_mode = p;
        std::copy(g_trace_pages[0][p], g_trace_pages[0][p] + n, g_trace_pages[2][p]);
        g_trace_measured[p] = g_trace_measured[m];
        g_trace_imported[p] = g_trace_imported[m];
        g_imported_sweep[p] = g_imported_sweep[m];
        std::copy(std::begin(g_imported_x_axis[m]), std::end(g_imported_x_axis[m]), g_imported_x_axis[p]);
        // Each mode keeps its own limit levels, in its own unit.
        for (int i = 0; i < 5; ++i) {
            mode_limit_levels[m][i] = limit_points[i].y;
            limit_points[i].y = mode_limit_levels[p][i];
        }
        if (!memory_valid[p])
            recheck_memory();
        set_scale_mode(0);
        ui_update();
    }
    close_entry_panel();
}

// ---- side bar ----------------------------------------------------------------------------

void rvx_measure::resize_plot()
{
    ui->sWidMeasureRightMenu->setVisible(side_bar_visible);
    ui->btnSideBarSwitch->setText(g_arrow_texts[side_bar_visible ? 1 : 0]);
}

void rvx_measure::on_btnSideBarSwitch_clicked()
{
    side_bar_visible = !side_bar_visible;
    resize_plot();
}
