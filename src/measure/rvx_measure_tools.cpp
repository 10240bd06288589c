// Wiring of the trace tools (measure_tools.h, measure_entry.h) into the measurement
// screen: scale and smoothing keys, markers, limit lines, the numeric entry panel, keys
// and plot picking. The decisions live in the pure functions; this file applies them
// to the screen's members and widgets.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"
#include "measure/core/measure_entry.h"
#include "measure/core/measure_tools.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_processing.h"
#include "widgets/name_display.h"
#include "widgets/stacked_marker.h"
#include "widgets/trace_screen_style.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVector>
#include <algorithm>
#include <limits>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

namespace mt = measure_tools;

namespace {
// Column 2 of the scale table is a factor between stored values and the values shown to the user;
// draw_lmt_info multiplies by it. Modes outside 0 to 5 have no row to read here and get the
// neutral 1.0.
double mode_sign(int m)
{
    return (m >= 0 && m < 6) ? g_plot_scale_table[m][2] : 1.0;
}

// The trace as the curve draws it: page 0 of the mode with the spike filter that the
// redraw applies to the curve's samples. Markers and the alarm read this row, so that a
// marker never sits on, or the alarm never fires at, a spike the screen does not show.
// At least one value, so that index 0 can always be read.
QVector<double> displayed_row(int m, int n)
{
    // The filter works on this copy, so the shared page keeps its raw values. With n = 0 the row
    // still has one element copied from the page, while the filter is told the true count of 0.
    QVector<double> row(std::max(n, 1));
    std::copy(g_trace_pages[0][m], g_trace_pages[0][m] + row.size(), row.begin());
    mt::despike_trace(row.data(), n, mt::spike_threshold(m));
    return row;
}
} // namespace

// ---- hooks of the trace redraw -------------------------------------------------------

void rvx_measure::scale_y_range(double* bottom, double* top)
{
    // The range is built in layers: the mode's table row first, then the manual range in scale
    // mode 2 or the computed one in mode 1. For a mode outside 0 to 4 the caller's values stay
    // untouched.
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    *bottom = g_plot_scale_table[m][0];
    *top = g_plot_scale_table[m][1];
    if (scale_mode == 2) {
        *bottom = scale_range[m].min;
        *top = scale_range[m].max;
    } else if (scale_mode == 1) {
        // The page index is clamped to the nine pages before it is used: -1 reads page 0 and 12
        // reads page 8.
        mt::auto_scale_input in;
        in.trace = g_trace_pages[std::min(std::max(trace_display_page, 0), 8)][m];
        // An empty row has no range of its own; the limit and the memory still have.
        in.n = shown_trace_measured() ? point_count() : 0;
        // The limit's state, type and five levels go in with the trace, so that the automatic
        // range can take the limit line into account as well as the curve.
        in.limit_on = limit_on;
        in.limit_type = limit_type;
        for (int i = 0; i < 5; ++i)
            in.limit_y[i] = limit_points[i].y;
        // In display mode 2 a second curve is on the plot. Its minimum and maximum enter as extra
        // bounds, because in.trace covers a single row.
        if (trace_display_mode == 2) {
            double mm[2];
            find_min_max_in_curve(2, mm);
            in.has_extra = true;
            in.extra_min = mm[0];
            in.extra_max = mm[1];
        }
        in.factor_min = g_autoscale_factors[m][0];
        in.factor_max = g_autoscale_factors[m][1];
        mt::y_range r;
        // When no range can be computed, the table row written at the top remains in force, so the
        // plot still gets a usable axis.
        if (mt::auto_scale(in, &r)) {
            *bottom = r.bottom;
            *top = r.top;
        }
    }
}

// Filters the caller's samples in place with the same call and threshold rule as displayed_row.
// The two must change together, or markers and alarm would judge a different curve from the one
// drawn.
void rvx_measure::spike_filter_samples(double* y, int n)
{
    mt::despike_trace(y, n, mt::spike_threshold(g_measure_mode));
}

// ---- scale, smoothing and clamping ------------------------------------------------------

void rvx_measure::set_scale_mode(int t)
{
    // The Top and Bottom keys edit the manual range, which scale_y_range reads in mode 2 alone, so
    // they are enabled for that mode and disabled for the others.
    scale_mode = t;
    ui->btnMeasureScaleTop->setEnabled(t == 2);
    ui->btnMeasureScaleBottom->setEnabled(t == 2);
    ui_update();
}

// The id is 0 for the bottom and 1 for the top. The callers store the same number in
// scale_edit_target and select top page 2 beforehand, because on_btnEnter_clicked uses these two
// to decide where the number goes.
void rvx_measure::edt_scale_edit(int id)
{
    ui->lbledtTitle->setText(id == 0 ? QObject::tr("Bottom Line") : QObject::tr("Top Line"));
    open_entry_panel();
}

void rvx_measure::check_plot_data(int nPageIdx, int nLineIdx, int n)
{
    // Despite the parameter names, nPageIdx selects the mode's row (0 to 4) and nLineIdx the trace
    // page (0 to 8), as the indexing below shows. Swapping the arguments would pass this test for
    // small values and clamp the wrong row.
    if (nPageIdx < 0 || nPageIdx > 4 || nLineIdx < 0 || nLineIdx > 8)
        return;
    clamp_mode_row(g_trace_pages[nLineIdx][nPageIdx], std::min(n, k_trace_points), nPageIdx);
}

void rvx_measure::on_btnMeasureAutoScale_clicked()
{
    // A second press on the key leaves its page again: from page 5 it goes to 0, from any other
    // page to 5. The marker, limit and filter keys toggle their own page numbers in the same way.
    set_right_page(right_menu_page == 5 ? 0 : 5);
    ui->btnMeasureScaleTop->setEnabled(false);
    ui->btnMeasureScaleBottom->setEnabled(false);
    close_entry_panel();
    ui_update();
}

void rvx_measure::on_btnMeasureDigitalFilter_clicked()
{
    set_right_page(right_menu_page == 6 ? 0 : 6);
    close_entry_panel();
    ui_update();
}

void rvx_measure::on_btnMeasureScaleNormal_clicked() { set_scale_mode(0); }
void rvx_measure::on_btnMeasureScaleAuto_clicked() { set_scale_mode(1); }
void rvx_measure::on_btnMeasureScaleManual_clicked() { set_scale_mode(2); }

void rvx_measure::on_btnMeasureScaleTop_clicked()
{
    scale_edit_target = 1;
    set_top_page(2);
    edt_scale_edit(1);
}

void rvx_measure::on_btnMeasureScaleBottom_clicked()
{
    scale_edit_target = 0;
    set_top_page(2);
    edt_scale_edit(0);
}

void rvx_measure::on_btnMeasureScaleBack_clicked()
{
    set_right_page(0);
    close_entry_panel();
}

void rvx_measure::on_btnMeasureFilterBack_clicked()
{
    on_btnMeasureScaleBack_clicked();
}

void rvx_measure::on_btnMeasureFilterSmooth_clicked()
{
    smooth_on = !smooth_on;
    points_index = g_signal_setting.points_index;
    const int m = g_measure_mode;
    const int n = point_count();
    // Switching smoothing off copies page 5 back over the displayed page 0, so the screen changes
    // without waiting for a new sweep. The copy is skipped while a sweep is in flight and when
    // there are no points.
    if (!smooth_on && n != 0 && m >= 0 && m < 5 && idle)
        std::copy(g_trace_pages[5][m], g_trace_pages[5][m] + n, g_trace_pages[0][m]);
    ui_update();
}

void rvx_measure::on_btnMeasureFilterAverage_clicked()
{
    average_on = !average_on;
    // The sweeps follow the key at once, not from the next visit: the worker reads the
    // stored switch. While a sweep is in flight the switch is handed over by the next
    // idle redraw (check_mark_lmt), which always precedes the next sweep request.
    if (idle)
        g_measure_average = average_on ? 1 : 0;
    ui_update();
}

// ---- markers ------------------------------------------------------------------------------

void rvx_measure::check_mark_lmt()
{
    if (idle)
        g_measure_average = average_on ? 1 : 0;
    // The averaging switch above is handed over even when the mode is out of range; the span work
    // below needs a valid mode.
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    const double start = span_start();
    const double stop = span_stop();
    // Limit points are moved with knowledge of the previous stop as well as the new span, whereas
    // markers are simply clamped into the new span.
    for (int i = 0; i < 5; ++i) {
        limit_points[i].x = mt::follow_span(limit_points[i].x, limit_span_stop, start, stop);
        marker_points[i].x = mt::clamp_to_span(marker_points[i].x, start, stop);
    }
    // Stored after the loop, because all five points must be compared with the old stop. Updating
    // it earlier would hide the change of span from follow_span.
    limit_span_stop = stop;
}

// Converts the positions, not the levels, when the distance unit changes. limit_span_stop has to
// be converted along with them: otherwise the next check_mark_lmt would hold points in the new
// unit against a stop in the old one.
void rvx_measure::follow_distance_unit(int from_unit, int to_unit)
{
    for (int i = 0; i < 5; ++i) {
        limit_points[i].x = measure_core::convert_distance(limit_points[i].x, from_unit, to_unit);
        marker_points[i].x = measure_core::convert_distance(marker_points[i].x, from_unit, to_unit);
        marker_shown_x[i] = measure_core::convert_distance(marker_shown_x[i], from_unit, to_unit);
    }
    limit_span_stop = measure_core::convert_distance(limit_span_stop, from_unit, to_unit);
}

// Searches for the peak when bPV is false and for the valley when it is true, on the filtered row
// the user sees. It sets just the marker's x; draw_mark_xpos then reads the value at that place
// and fills in y.
void rvx_measure::get_mark_pv_data(int id, bool bPV)
{
    const int m = g_measure_mode;
    // Peak and valley wait for a trace to search: an empty row has neither.
    if (m < 0 || m > 4 || id < 0 || id > 4 || !shown_trace_measured())
        return;
    const int n = point_count();
    const QVector<double> row = displayed_row(m, n);
    const int index = mt::extreme_index(row.constData(), n, mode_sign(m), bPV);
    marker_points[id].x = mt::index_to_position(index, m, span_start(), span_stop(), n, g_x_axis);
}

// Brings the markers up to date: finds peaks and valleys, snaps each active marker to a measured
// point, reads its value and moves its plot item. draw_mark_info prints marker_shown_x and the y
// values stored here, so it must run afterwards.
void rvx_measure::draw_mark_xpos()
{
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    const int n = point_count();
    const double start = span_start();
    const double stop = span_stop();
    const QVector<double> row = displayed_row(m, n);
    // Over an empty row a marker keeps its place and reads no value.
    const bool measured = shown_trace_measured();
    for (int k = 0; k < 5; ++k) {
        marker_items[k]->setVisible(marker_on[k] && measured);
        if (!marker_on[k])
            continue;
        // A peak or valley marker that the user has moved keeps its place for one pass: the first
        // redraw finds marker_manual set, clears it and leaves x alone, and the next one searches
        // again. Without the flag a typed or stepped position would be overwritten at once.
        if (marker_type[k] == mt::marker_peak || marker_type[k] == mt::marker_valley) {
            if (marker_manual[k])
                marker_manual[k] = false;
            else
                get_mark_pv_data(k, marker_type[k] == mt::marker_valley);
        } else {
            marker_manual[k] = true;
        }
        // The index f says where the marker lies along the trace and is used for the side of its
        // label. The value and the drawn position come from the nearest measured point instead.
        const double f = mt::position_to_index(marker_points[k].x, m, start, stop, n, g_x_axis);
        const mt::marker_point point =
            mt::nearest_marker_point(marker_points[k].x, m, start, stop, n, g_x_axis);
        // Over an empty row the value is NaN, so that a leftover buffer value does not pass for a
        // reading.
        marker_points[k].y = measured ? row[point.index] : std::numeric_limits<double>::quiet_NaN();
        // The snapped position is kept apart from marker_points[k].x, so the position asked for is
        // not shifted by each redraw and can snap afresh when the point count changes.
        marker_shown_x[k] = point.position;
        set_marker_label_side(marker_items[k], f, n);
        // label() returns a copy, so the changed text takes effect only through setLabel.
        QwtText label = marker_items[k]->label();
        label.setText(mt::marker_plot_label(k, marker_type[k]));
        marker_items[k]->setLabel(label);
        // Marker items are placed relative to the start of the span: with a start of 100 and a
        // snapped position of 102.5 the item goes to 2.5.
        marker_items[k]->setXValue(point.position - start);
    }
}

void rvx_measure::draw_mark_info()
{
    // The readouts belong to top page 0; on another page, or with no marker on, there is nothing
    // to refresh.
    if (!mt::any_marker_on(marker_on) || top_menu_page != 0)
        return;
    const int m = g_measure_mode;
    double xs[5];
    double ys[5];
    // All five markers are collected, even those switched off, since the readout of one marker is
    // built from the whole arrays together with its index k.
    for (int k = 0; k < 5; ++k) {
        xs[k] = marker_shown_x[k];
        ys[k] = marker_points[k].y;
    }
    QLabel* const pos_labels[5] = {ui->lblMark11, ui->lblMark12, ui->lblMark13, ui->lblMark14,
                                   ui->lblMark15};
    QLabel* const val_labels[5] = {ui->lblMark21, ui->lblMark22, ui->lblMark23, ui->lblMark24,
                                   ui->lblMark25};
    for (int k = 0; k < 5; ++k) {
        pos_labels[k]->setVisible(marker_on[k]);
        val_labels[k]->setVisible(marker_on[k]);
        if (!marker_on[k])
            continue;
        const mt::marker_readout r = mt::marker_readout_texts(k, marker_type[k], xs, ys, mode_sign(m),
                                                              m, unit_index, k == marker_index);
        show_text_in_label(pos_labels[k], r.position);
        show_text_in_label(val_labels[k], r.value);
    }
}

// Selecting a marker also switches it on; switching off is left to the On/Off key. Both indices
// are set together because they serve different keys: marker_edit_index drives On/Off and Edit,
// marker_index drives Peak, Valley, the step keys and the number taken by Enter.
void rvx_measure::mark_select(int n)
{
    marker_index = n;
    marker_edit_index = n;
    marker_on[n] = true;
    set_right_page(3);
    set_top_page(0);
    ui_update();
}

void rvx_measure::on_btnMeasureMark1_clicked() { mark_select(0); }
void rvx_measure::on_btnMeasureMark2_clicked() { mark_select(1); }
void rvx_measure::on_btnMeasureMark3_clicked() { mark_select(2); }
void rvx_measure::on_btnMeasureMark4_clicked() { mark_select(3); }
void rvx_measure::on_btnMeasureMark5_clicked() { mark_select(4); }

void rvx_measure::on_btnMeasureMark_clicked()
{
    // Top page 0 holds the marker readouts and page 3 stands in when no marker is on. The limit
    // keys choose between page 1 and page 3 by the same rule.
    set_top_page(mt::any_marker_on(marker_on) ? 0 : 3);
    set_right_page(right_menu_page == 2 ? 0 : 2);
    close_entry_panel();
    // The trace is read just while no sweep is in flight; during one, the marker redraw is left
    // out and only the general information is drawn.
    if (idle) {
        draw_mark_xpos();
        draw_mark_info();
    }
    draw_info();
}

void rvx_measure::on_btnMeasureMarkOnOffAll_clicked()
{
    const bool on = mt::toggle_all_markers(marker_on, &all_markers_on, &marker_index);
    ui->btnMeasureMarkOnOffAll->setText(on ? QObject::tr("All On") : QObject::tr("All Off"));
    set_top_page(mt::any_marker_on(marker_on) ? 0 : 3);
    ui_update();
}

void rvx_measure::on_btnMeasureMarkSetOnOff_clicked()
{
    // The call may change marker_index as well as the on flags, so the pages are chosen from the
    // state it leaves behind.
    const bool switched_on = mt::toggle_marker(marker_on, marker_type, &marker_index,
                                               marker_edit_index);
    if (switched_on) {
        set_top_page(0);
    } else {
        close_entry_panel();
        if (mt::any_marker_on(marker_on)) {
            set_top_page(0);
        } else {
            // With the last marker gone the selection returns to the first one, so marker_index
            // remains a valid index for the keys that use it.
            marker_index = 0;
            set_top_page(3);
        }
    }
    ui_update();
}

void rvx_measure::on_btnMeasureMarkSetEdit_clicked()
{
    // A typed position ends peak, valley or delta behaviour: as a normal marker it is no longer
    // searched for or entered as a difference.
    marker_type[marker_edit_index] = mt::marker_normal;
    ui->lbledtTitle->setText(mt::marker_entry_title(marker_edit_index, false));
    open_entry_panel();
    ui_update();
}

void rvx_measure::on_btnMeasureMarkSetDiff_clicked()
{
    // The first marker is the reference for differences and cannot be one itself, so index 0 keeps
    // its type and opens no entry panel.
    if (marker_index != 0) {
        marker_type[marker_index] = mt::marker_delta;
        open_entry_panel();
    }
    // A delta needs its reference on the screen, so the first marker is switched on even if the
    // user had turned it off.
    marker_on[0] = true;
    ui->lbledtTitle->setText(mt::marker_entry_title(
        marker_edit_index, marker_type[marker_edit_index] == mt::marker_delta));
    ui_update();
}

void rvx_measure::on_btnMeasureMarkSetPeak_clicked()
{
    marker_type[marker_index] = mt::marker_peak;
    // Cleared so that the next draw_mark_xpos searches rather than keeping the old place. This
    // also makes the key work during a sweep, when the immediate search below is skipped.
    marker_manual[marker_index] = false;
    if (idle)
        get_mark_pv_data(marker_index, false);
    ui_update();
}

void rvx_measure::on_btnMeasureMarkSetValley_clicked()
{
    marker_type[marker_index] = mt::marker_valley;
    // As for the peak, a flag left set by an earlier manual position would make the next redraw
    // skip the search.
    marker_manual[marker_index] = false;
    if (idle)
        get_mark_pv_data(marker_index, true);
    ui_update();
}

void rvx_measure::on_btnMeasureMarkSetBack_clicked()
{
    close_entry_panel();
    set_right_page(2);
}

// ---- limit lines and alarm ----------------------------------------------------------------

void rvx_measure::draw_lmt_ypos()
{
    // Visibility follows limit_on before the early return, so that switching the limit off also
    // removes the line from the plot.
    limit_curve->setVisible(limit_on);
    if (!limit_on)
        return;
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    double xs[5];
    double ys[5];
    for (int i = 0; i < 5; ++i) {
        xs[i] = limit_points[i].x;
        ys[i] = limit_points[i].y;
    }
    // Stays false unless the alarm is on, a trace has been measured and limit_violated reports a
    // crossing. The pen is therefore set back to its normal colour on the next redraw after the
    // cause has gone.
    bool violated = false;
    // An empty row is no measurement: nothing to judge until a sweep comes.
    if (limit_alarm_on && shown_trace_measured()) {
        const int n = point_count();
        const QVector<double> row = displayed_row(m, n);
        if (mt::limit_violated(limit_type, xs, ys, row.constData(), n, m, span_start(),
                               span_stop(), g_x_axis))
            violated = true;
    }
    limit_curve->setPen(QPen(trace_screen_style::limit_color(trace_scheme, violated)));
    const QVector<QPointF> samples = mt::limit_samples(limit_type, xs, ys, span_start(), mode_sign(m));
    // An empty result leaves the previous samples in the curve.
    if (!samples.isEmpty())
        limit_curve->setSamples(samples);
}

void rvx_measure::draw_lmt_info()
{
    if (!limit_on || top_menu_page != 1)
        return;
    const int m = g_measure_mode;
    const QString pos_unit = mt::position_unit(m, unit_index);
    const QString val_unit = mt::value_unit(m);
    // The form must contain edtLmtLX0 to edtLmtLX4 and edtLmtLY0 to edtLmtLY4 as push buttons,
    // because the lookups are used without a null test.
    for (int k = 0; k < 5; ++k) {
        findChild<QPushButton*>(QStringLiteral("edtLmtLX%1").arg(k))
            ->setText(mt::limit_value_text(limit_points[k].x, pos_unit));
        // Levels are stored without the mode's sign and shown with it: for a factor of -1 a stored
        // -20 reads as 20.
        findChild<QPushButton*>(QStringLiteral("edtLmtLY%1").arg(k))
            ->setText(mt::limit_value_text(mode_sign(m) * limit_points[k].y, val_unit));
    }
}

// Type 0 is the line of several segments and leaves all five points editable. Type 1 is a single
// level, for which only point 0 counts, so the keys of points 1 to 4 are disabled.
void rvx_measure::limit_type_select(int cType)
{
    for (int k = 0; k < 5; ++k) {
        const bool enabled = cType == 0 || k == 0;
        findChild<QPushButton*>(QStringLiteral("edtLmtLX%1").arg(k))->setEnabled(enabled);
        findChild<QPushButton*>(QStringLiteral("edtLmtLY%1").arg(k))->setEnabled(enabled);
    }
    set_top_page(1);
    limit_type = cType;
}

// The axis is 0 for x and 1 for y. Point and axis are remembered because Enter needs them to store
// the number, and a click on the plot uses the axis to choose which coordinate to fill in.
void rvx_measure::edt_lmt_edit(int id, int xy)
{
    ui->lbledtTitle->setText(mt::limit_entry_title(id, xy));
    limit_edit_point = id;
    limit_edit_axis = xy;
    open_entry_panel();
}

void rvx_measure::on_btnMeasureLmt_clicked()
{
    set_top_page(limit_on ? 1 : 3);
    set_right_page(right_menu_page == 4 ? 0 : 4);
    close_entry_panel();
    if (idle) {
        draw_lmt_ypos();
        draw_lmt_info();
    }
    draw_info();
}

void rvx_measure::on_btnMeasureLimitOnOff_clicked()
{
    limit_on = !limit_on;
    ui->btnMeasureLimitOnOff->setText(limit_on ? QObject::tr("[On]/Off") : QObject::tr("On/[Off]"));
    set_top_page(limit_on ? 1 : 3);
    ui_update();
}

void rvx_measure::on_btnMeasureLimitSingleSeg_clicked()
{
    limit_type_select(1);
    ui_update();
}

void rvx_measure::on_btnMeasureLimitMultiSeg_clicked()
{
    limit_type_select(0);
    ui_update();
}

void rvx_measure::on_btnMeasureLimitAlarm_clicked()
{
    // The colour change shows only while the limit line is on, as draw_lmt_ypos returns before
    // judging the trace otherwise.
    limit_alarm_on = !limit_alarm_on;
    ui->btnMeasureLimitAlarm->setText(limit_alarm_on ? QObject::tr("Alarm[On]")
                                                     : QObject::tr("Alarm[Off]"));
    ui_update();
}

void rvx_measure::on_edtLmtLX0_clicked() { edt_lmt_edit(0, 0); }
void rvx_measure::on_edtLmtLY0_clicked() { edt_lmt_edit(0, 1); }
void rvx_measure::on_edtLmtLX1_clicked() { edt_lmt_edit(1, 0); }
void rvx_measure::on_edtLmtLY1_clicked() { edt_lmt_edit(1, 1); }
void rvx_measure::on_edtLmtLX2_clicked() { edt_lmt_edit(2, 0); }
void rvx_measure::on_edtLmtLY2_clicked() { edt_lmt_edit(2, 1); }
void rvx_measure::on_edtLmtLX3_clicked() { edt_lmt_edit(3, 0); }
void rvx_measure::on_edtLmtLY3_clicked() { edt_lmt_edit(3, 1); }
void rvx_measure::on_edtLmtLX4_clicked() { edt_lmt_edit(4, 0); }
void rvx_measure::on_edtLmtLY4_clicked() { edt_lmt_edit(4, 1); }

// ---- numeric entry panel -------------------------------------------------------------------

namespace {
void type_key(rvx_measure* screen, QLineEdit* field, QPushButton* button, int key,
              const QString& text)
{
    type_into_field(field, key, text);
    Q_UNUSED(screen);
    show_popup_hint(button, text);
}
} // namespace

void rvx_measure::on_btnNum1_clicked() { type_key(this, ui->edtInput, ui->btnNum1, Qt::Key_1, QStringLiteral("1")); }
void rvx_measure::on_btnNum2_clicked() { type_key(this, ui->edtInput, ui->btnNum2, Qt::Key_2, QStringLiteral("2")); }
void rvx_measure::on_btnNum3_clicked() { type_key(this, ui->edtInput, ui->btnNum3, Qt::Key_3, QStringLiteral("3")); }
void rvx_measure::on_btnNum4_clicked() { type_key(this, ui->edtInput, ui->btnNum4, Qt::Key_4, QStringLiteral("4")); }
void rvx_measure::on_btnNum5_clicked() { type_key(this, ui->edtInput, ui->btnNum5, Qt::Key_5, QStringLiteral("5")); }
void rvx_measure::on_btnNum6_clicked() { type_key(this, ui->edtInput, ui->btnNum6, Qt::Key_6, QStringLiteral("6")); }
void rvx_measure::on_btnNum7_clicked() { type_key(this, ui->edtInput, ui->btnNum7, Qt::Key_7, QStringLiteral("7")); }
void rvx_measure::on_btnNum8_clicked() { type_key(this, ui->edtInput, ui->btnNum8, Qt::Key_8, QStringLiteral("8")); }
void rvx_measure::on_btnNum9_clicked() { type_key(this, ui->edtInput, ui->btnNum9, Qt::Key_9, QStringLiteral("9")); }
void rvx_measure::on_btnNum0_clicked() { type_key(this, ui->edtInput, ui->btnNum0, Qt::Key_0, QStringLiteral("0")); }
void rvx_measure::on_btnDot_clicked() { type_key(this, ui->edtInput, ui->btnDot, Qt::Key_Period, QStringLiteral(".")); }
void rvx_measure::on_btnMinus_clicked() { type_key(this, ui->edtInput, ui->btnMinus, Qt::Key_Minus, QStringLiteral("-")); }

void rvx_measure::on_btnClear_clicked()
{
    // Empties the field but keeps the panel open and input_value as it was, so typing can go on;
    // Cancel is the key that resets both.
    ui->edtInput->setText(QString());
    show_popup_hint(ui->btnClear, tr("Clear"));
}

void rvx_measure::on_btnCancel_clicked()
{
    show_popup_hint(ui->btnCancel, tr("Cancel"));
    input_value = 0.0;
    close_entry_panel();
    // Stored markers, limits and scale ranges are not touched. A negative page means that the
    // right menu stays where it is.
    const int page = mt::right_page_after_cancel(top_menu_page);
    if (page >= 0)
        set_right_page(page);
    ui_update();
}

void rvx_measure::on_edtInput_returnPressed()
{
    // Return in the field goes through the Enter key, so both ways share one evaluation and one
    // popup hint.
    ui->btnEnter->click();
}

// Gives the focus to the key that matches the finished entry: Diff or Edit for a marker, the
// active segment type for a limit, Top or Bottom for a scale. On any other top page the focus is
// left alone.
void rvx_measure::set_edt_input_back_focus()
{
    QWidget* target = nullptr;
    switch (top_menu_page) {
    case 0:
        target = marker_type[marker_index] == mt::marker_delta ? ui->btnMeasureMarkSetDiff
                                                               : ui->btnMeasureMarkSetEdit;
        break;
    case 1:
        target = limit_type == 1 ? ui->btnMeasureLimitSingleSeg : ui->btnMeasureLimitMultiSeg;
        break;
    case 2:
        target = scale_edit_target == 1 ? ui->btnMeasureScaleTop : ui->btnMeasureScaleBottom;
        break;
    default:
        break;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void rvx_measure::on_btnEnter_clicked()
{
    show_popup_hint(ui->btnEnter, tr("Enter"));
    const int m = g_measure_mode;
    if (m >= 0 && m < 5) {
        mt::entry_context c;
        // The top page tells what is being edited: 0 a marker, 1 a limit point, 2 the manual
        // scale. It must still be the page on which the entry was opened.
        c.target = top_menu_page;
        c.mode = m;
        c.unit_index = unit_index;
        c.start = span_start();
        c.stop = span_stop();
        c.marker_type = marker_type[marker_index];
        c.marker1_x = marker_points[0].x;
        c.limit_axis = limit_edit_axis;
        c.scale_target = scale_edit_target;
        c.scale_min = scale_range[m].min;
        c.scale_max = scale_range[m].max;
        c.row_bottom = g_plot_scale_table[m][0];
        c.row_top = g_plot_scale_table[m][1];
        c.row_sign = g_plot_scale_table[m][2];
        const mt::entry_result r = mt::evaluate_entry(ui->edtInput->text(), c);
        // The number is remembered whenever the text held one, independently of whether the entry
        // is then accepted.
        if (r.has_number)
            input_value = r.number;
        if (r.status == mt::entry_accepted) {
            switch (r.write) {
            case mt::write_marker_x:
                marker_points[marker_index].x = r.value;
                // Protects the typed position from the peak or valley search in the next
                // draw_mark_xpos.
                marker_manual[marker_index] = true;
                break;
            case mt::write_limit_x: {
                double xs[5];
                limit_points[limit_edit_point].x = r.value;
                for (int i = 0; i < 5; ++i)
                    xs[i] = limit_points[i].x;
                // The new x may have passed a neighbour, so the five positions are put in order
                // again. Only the x values take part: the levels stay with their point numbers.
                mt::order_limit_x(xs);
                for (int i = 0; i < 5; ++i)
                    limit_points[i].x = xs[i];
                break;
            }
            case mt::write_limit_y:
                limit_points[limit_edit_point].y = r.value;
                break;
            case mt::write_scale_max:
                scale_range[m].max = r.value;
                break;
            case mt::write_scale_min:
                scale_range[m].min = r.value;
                break;
            case mt::write_nothing:
                break;
            }
        } else if (r.status == mt::entry_refused) {
            // A refusal is explained to the user and nothing is stored. The panel closes below in
            // either case, so a corrected number means opening the entry again.
            show_message(2, r.line1, r.line2);
        }
    }
    close_entry_panel();
    const int page = mt::right_page_after_enter(top_menu_page);
    if (page >= 0)
        set_right_page(page);
    set_edt_input_back_focus();
    ui_update();
}

// ---- keys and plot picking -----------------------------------------------------------------

void rvx_measure::keyPressEvent(QKeyEvent* key)
{
    // The field "has the focus" as the dialog's focus child, so panel keys behave the
    // same whether or not the desktop has activated the window.
    const bool entry_focused = input_open == 1 && focusWidget() == ui->edtInput;
    const mt::key_action a = mt::classify_key(key->key(), entry_focused);
    const int m = g_measure_mode;
    // Most commands click the matching screen key instead of repeating its work, which keeps
    // keyboard and touch behaviour the same, popup hints included; a disabled key also ignores its
    // keyboard twin.
    switch (a.command) {
    case mt::key_entry_digit: {
        QPushButton* const digits[10] = {ui->btnNum0, ui->btnNum1, ui->btnNum2, ui->btnNum3,
                                         ui->btnNum4, ui->btnNum5, ui->btnNum6, ui->btnNum7,
                                         ui->btnNum8, ui->btnNum9};
        if (a.digit >= 0 && a.digit <= 9)
            digits[a.digit]->click();
        break;
    }
    case mt::key_entry_dot:
        ui->btnDot->click();
        break;
    case mt::key_entry_minus:
        ui->btnMinus->click();
        break;
    case mt::key_entry_enter:
        ui->btnEnter->click();
        break;
    case mt::key_entry_clear:
        ui->btnClear->click();
        break;
    case mt::key_escape:
        side_bar_visible = true;
        // With auto run on, Escape just stops it; pressed again it goes through the Home key. That
        // branch returns directly and skips the ui_update at the end.
        if (auto_run) {
            auto_run = false;
            ui->btnMeasureAutoRun->setText(QObject::tr("AutoRun[Off]"));
        } else {
            ui->btnMeasureHome->click();
            return;
        }
        break;
    case mt::key_backlight:
        run_backlight_dialog_from(this);
        break;
    case mt::key_display_mode:
        run_display_mode_key_from(this, [this](int mode) {
            display_mode = mode;
            system_set_display_mode(this);
        });
        break;
    case mt::key_screenshot:
        take_screenshot();
        break;
    case mt::key_save_data:
        save_data_from_key();
        break;
    case mt::key_side_bar:
        // The plot shares the window with the side bar, so its size has to be worked out again
        // after the switch.
        side_bar_visible = !side_bar_visible;
        resize_plot();
        break;
    case mt::key_single_run:
        ui->btnMeasureSingleRun->click();
        break;
    case mt::key_limit_up:
    case mt::key_limit_down:
        // Stepping applies to the single level alone, which lives in point 0. Going up uses table
        // columns 1 and 3, going down columns 0 and 4, where columns 1 and 0 are the top and
        // bottom of the normal range and so bound the level.
        if (limit_on && limit_type == 1 && m >= 0 && m < 5) {
            const bool up = a.command == mt::key_limit_up;
            limit_points[0].y = mt::step_limit_level(limit_points[0].y,
                                                     g_plot_scale_table[m][up ? 1 : 0],
                                                     g_plot_scale_table[m][up ? 3 : 4]);
        }
        break;
    case mt::key_marker_down:
    case mt::key_marker_up:
        if (marker_on[marker_index] && m >= 0 && m < 5) {
            // Marks the step as manual, so that a peak or valley marker does not jump back to its
            // extreme in the redraw that follows.
            marker_manual[marker_index] = true;
            marker_points[marker_index].x =
                mt::step_marker_position(marker_points[marker_index].x, m, span_start(), span_stop(),
                                         a.command == mt::key_marker_up, point_count(), g_x_axis);
        }
        break;
    case mt::key_commit:
        // The open entry's Enter, unless the focus frame stands on another of the entry
        // panel's keys (its Cancel, say); a soft key with the frame leaves "=" the Enter.
        if (mt::commit_allowed(ui->sWidMeasureLeftMenuInput->isVisibleTo(this), top_menu_page))
            press_equals_key(ui->sWidMeasureLeftMenuInput, ui->btnEnter);
        break;
    case mt::key_none:
        break;
    }
    ui_update();
}

bool rvx_measure::CheckMouseXY(QMouseEvent* evt)
{
    QWidget* canvas = plot->canvas();
    const QPoint p = evt->localPos().toPoint();
    // The event position is relative to this window and the canvas sits deeper in the widget tree,
    // so both canvas corners are mapped to window coordinates before the comparison.
    const QPoint tl = canvas->mapTo(this, QPoint(0, 0));
    const QPoint br = canvas->mapTo(this, QPoint(canvas->width(), canvas->height()));
    return mt::point_on_canvas(p, tl, br);
}

void rvx_measure::mousePressEvent(QMouseEvent* evt)
{
    if (!CheckMouseXY(evt))
        return;
    QString text;
    // The coordinates come from the plot picker's shared point, not from the event, which serves
    // just for the canvas test. The pick only fills the entry field; nothing is stored until
    // Enter, and a page without a use for it leaves the field alone.
    if (mt::pick_text(top_menu_page, limit_edit_axis, g_picker_point[0], g_picker_point[1], &text))
        ui->edtInput->setText(text);
}

void rvx_measure::mouseMoveEvent(QMouseEvent* evt)
{
    // Dragging repeats the pick, so the field follows the pointer. Without mouse tracking Qt
    // delivers these events only while a button is held.
    mousePressEvent(evt);
}
