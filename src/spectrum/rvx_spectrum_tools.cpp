// Markers and limit lines of the spectrum screen. Positions are point indices 0..550;
// the frequency of a point comes from the screen's axis.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "widgets/plot.h"
#include "widgets/stacked_marker.h"
#include "widgets/trace_screen_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QStackedWidget>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mt = measure_tools;
namespace sc = spectrum_core;

// Keeps the five markers and five limit points of the screen and draws them over the trace. Key
// handlers change the state arrays and the page numbers, then mostly call ui_update(); the draw
// methods turn that state into plot items and texts. Marker levels come from the samples held by
// the first curve, so the trace has to be drawn before the markers. draw_mark_xpos() must also run
// before draw_mark_info(), which prints the levels stored by the former. Limit points are kept as
// frequencies and become point indices just for drawing and scanning.
int rvx_spectrum::marker_point_of(int k) const
{
    return mt::marker_point_index(marker_state[k].index, sc::k_points);
}

// Reads the level from the curve, not from the trace pages, so a marker shows what is on the plot.
// NaN stands for "no level"; callers test it with isfinite.
double rvx_spectrum::trace_level(int i) const
{
    // No sample (no trace drawn) is no level.
    const QwtSeriesData<QPointF>* data = trace_curves[0]->data();
    // The negative test must come before the cast, as size_t(-1) would be a huge index.
    if (!data || i < 0 || size_t(i) >= data->size())
        return std::numeric_limits<double>::quiet_NaN();
    return data->sample(size_t(i)).y();
}

// Swaps the left menu for the numeric entry panel with an empty field. The caller must already
// have stored what is being edited, since just the title is passed in.
void rvx_spectrum::open_entry_panel(const QString& title)
{
    ui->lbledtTitle->setText(title);
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    ui->edtInput->clear();
    input_panel_shown = 1;
    ui->sWidSpectrumLeftMenu->hide();
    ui->sWidSpectrumLeftMenuInput->show();
}

// ---- drawing ---------------------------------------------------------------------------

void rvx_spectrum::check_mark_lmt()
{
    for (int k = 0; k < 5; ++k) {
        // Marker positions are held within 0 to 550: 600 becomes 550 and -3 becomes 0.
        marker_state[k].index = std::min(std::max(marker_state[k].index, 0.0), double(sc::k_points - 1));
        // limit_span_stop still holds the stop frequency of the previous call here, which lets
        // follow_span compare the old range with the new one.
        limit_points[k].x = mt::follow_span(limit_points[k].x, limit_span_stop, g_spectrum_setting.start_freq,
                                            g_spectrum_setting.stop_freq);
    }
    // Updated after the loop so that all five points are judged against the same old stop. Inside
    // the loop, points 1 to 4 would see the new value as the old one.
    limit_span_stop = g_spectrum_setting.stop_freq;
}

// Moves a marker to the highest or lowest point of the trace. Without a trace the marker keeps its
// index and level.
void rvx_spectrum::get_mark_pv_data(int marker, bool valley)
{
    // Peak and valley wait for a trace to search.
    if (trace_curves[0]->dataSize() == 0)
        return;
    // Qwt builds this rectangle from data values, so top() is the lowest level and bottom() the
    // highest, the reverse of how it looks on screen.
    const QRectF box = trace_curves[0]->boundingRect();
    // This row matches the curve, because draw_trace() writes the drawn data back to page 0.
    const double* row = g_trace_pages[0][sc::k_mode];
    const int i = mt::extreme_index_in(row, sc::k_points, 1.0, valley, box.top(), box.bottom());
    marker_state[marker].index = i;
    marker_state[marker].level = trace_level(i);
}

// Places each marker that is on and refreshes its level. Peak and valley markers search again on
// each call, so they follow the trace from sweep to sweep.
void rvx_spectrum::draw_mark_xpos()
{
    for (int k = 0; k < 5; ++k) {
        marker_items[k]->setVisible(marker_on[k]);
        if (!marker_on[k])
            continue;
        if (marker_type[k] == mt::marker_peak || marker_type[k] == mt::marker_valley) {
            // A moved flag holds off one search. After nudge_marker() the first call keeps the
            // nudged place and clears the flag, and the next call searches again.
            if (marker_moved[k])
                marker_moved[k] = false;
            else
                get_mark_pv_data(k, marker_type[k] == mt::marker_valley);
        } else {
            // Markers of other types stay flagged as moved, which is why the peak and valley
            // handlers clear the flag when they change the type.
            marker_moved[k] = true;
        }
        const int i = marker_point_of(k);
        marker_state[k].level = trace_level(i);
        // Over no trace a marker keeps its place and shows nothing on the plot.
        marker_items[k]->setVisible(std::isfinite(marker_state[k].level));
        marker_items[k]->setValue(marker_state[k].index, marker_state[k].level);
        set_marker_label_side(marker_items[k], marker_state[k].index, sc::k_points);
        marker_items[k]->setLabel(QwtText(mt::marker_plot_label(k, marker_type[k])));
    }
}

// Fills the readouts on top page 0. It does no work on other pages or with all markers off.
void rvx_spectrum::draw_mark_info()
{
    if (!mt::any_marker_on(marker_on) || top_menu_page != 0)
        return;
    QLabel* freq[5] = {ui->lblMark11, ui->lblMark12, ui->lblMark13, ui->lblMark14, ui->lblMark15};
    QLabel* level[5] = {ui->lblMark21, ui->lblMark22, ui->lblMark23, ui->lblMark24, ui->lblMark25};
    // The first marker's frequency is the reference for delta readouts. It is read from its stored
    // index even when that marker is off.
    const double f1 = g_x_axis[marker_point_of(0)];
    for (int k = 0; k < 5; ++k) {
        freq[k]->setVisible(marker_on[k]);
        level[k]->setVisible(marker_on[k]);
        if (!marker_on[k])
            continue;
        const mt::marker_readout r =
            sc::marker_lines(k, marker_type[k], g_x_axis[marker_point_of(k)], f1,
                             marker_state[k].level, k == active_marker);
        freq[k]->setText(r.position);
        level[k]->setText(r.value);
    }
}

// Draws the limit line and colours it by the alarm result. Frequencies are first turned into
// indices, the unit of the plot's x axis.
void rvx_spectrum::draw_lmt_ypos()
{
    limit_curve->setVisible(limit_on);
    if (!limit_on)
        return;
    double xs[5], ys[5], ends[5];
    for (int k = 0; k < 5; ++k) {
        xs[k] = limit_points[k].x;
        ys[k] = limit_points[k].y;
    }
    sc::limit_ends(xs, g_x_axis, sc::k_points, ends);
    // The line starts at index 0 with the level of the first point, so its first piece is flat.
    // With ends[0] = 200 and a level of -40 it runs from (0, -40) to (200, -40).
    QVector<double> px{0.0}, py{ys[0]};
    // Type 1 uses the first point alone and gives two plot points; otherwise all five are used and
    // give six.
    const int count = limit_type == 1 ? 1 : 5;
    for (int k = 0; k < count; ++k) {
        px << ends[k];
        py << ys[k];
    }
    // An empty row (no sweep since the range changed) raises no alarm.
    const bool violated = limit_alarm_on && trace_curves[0]->dataSize() > 0
                          && mt::limit_scan(limit_type == 1 ? 1 : 0, ends, ys, g_trace_pages[0][sc::k_mode],
                                            sc::k_points);
    // The pen is copied and only its colour changed, which keeps the width and style set
    // elsewhere.
    QPen pen = limit_curve->pen();
    pen.setColor(trace_screen_style::limit_color(display_mode_index, violated));
    limit_curve->setPen(pen);
    limit_curve->setSamples(px, py);
}

void rvx_spectrum::draw_lmt_info()
{
    if (!limit_on || top_menu_page != 1)
        return;
    QPushButton* xs[5] = {ui->edtLmtLX0, ui->edtLmtLX1, ui->edtLmtLX2, ui->edtLmtLX3, ui->edtLmtLX4};
    QPushButton* ys[5] = {ui->edtLmtLY0, ui->edtLmtLY1, ui->edtLmtLY2, ui->edtLmtLY3, ui->edtLmtLY4};
    for (int k = 0; k < 5; ++k) {
        xs[k]->setText(mt::limit_value_text(limit_points[k].x, QStringLiteral("MHz")));
        ys[k]->setText(mt::limit_value_text(limit_points[k].y, QStringLiteral("dBm")));
    }
}

// ---- marker pages ----------------------------------------------------------------------

void rvx_spectrum::mark_select(int k)
{
    active_marker = k;
    selected_marker = k;
    marker_on[k] = true;
    show_right_page(3);
    top_menu_page = 0;
    ui->sWidSpectrumTopMenu->setCurrentIndex(0);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMark1_clicked() { mark_select(0); }
void rvx_spectrum::on_btnSpectrumMark2_clicked() { mark_select(1); }
void rvx_spectrum::on_btnSpectrumMark3_clicked() { mark_select(2); }
void rvx_spectrum::on_btnSpectrumMark4_clicked() { mark_select(3); }
void rvx_spectrum::on_btnSpectrumMark5_clicked() { mark_select(4); }

void rvx_spectrum::on_btnSpectrumMarkOnOffAll_clicked()
{
    const bool on = mt::toggle_all_markers(marker_on, &markers_all_on, &active_marker);
    // In the screen's own context: another screen already gives "All On" a different reading.
    ui->btnSpectrumMarkOnOffAll->setText(on ? tr("All On") : tr("All Off"));
    // Top page 0 shows markers, 1 limits and 2 scale; 3 is used when there are no markers or
    // limits to show.
    top_menu_page = mt::any_marker_on(marker_on) ? 0 : 3;
    ui->sWidSpectrumTopMenu->setCurrentIndex(top_menu_page);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMarkSetOnOff_clicked()
{
    if (mt::toggle_marker(marker_on, marker_type, &active_marker, selected_marker)) {
        top_menu_page = 0;
    } else {
        // The entry panel is closed because it may be open for the marker that has just gone off.
        close_entry_panel();
        top_menu_page = mt::any_marker_on(marker_on) ? 0 : 3;
    }
    ui->sWidSpectrumTopMenu->setCurrentIndex(top_menu_page);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMarkSetEdit_clicked()
{
    open_entry_panel(mt::marker_entry_title(active_marker, marker_type[active_marker] == mt::marker_delta));
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMarkSetDiff_clicked()
{
    // The first marker is the reference, so it never becomes a delta marker itself.
    if (active_marker != 0) {
        marker_type[active_marker] = mt::marker_delta;
        open_entry_panel(QString());
    }
    // A delta needs its reference visible, so the first marker is switched on whichever marker is
    // active.
    marker_on[0] = true;
    // The title is set after the type change, so that it names the entry as a delta where that
    // applies.
    ui->lbledtTitle->setText(
        mt::marker_entry_title(selected_marker, marker_type[selected_marker] == mt::marker_delta));
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMarkSetPeak_clicked()
{
    marker_type[active_marker] = mt::marker_peak;
    // Cleared so that the next draw searches again. Left set, it would use up one draw before the
    // marker starts to follow the trace.
    marker_moved[active_marker] = false;
    get_mark_pv_data(active_marker, false);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMarkSetValley_clicked()
{
    marker_type[active_marker] = mt::marker_valley;
    marker_moved[active_marker] = false;
    get_mark_pv_data(active_marker, true);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumMarkSetBack_clicked()
{
    // A value still in the entry panel is passed through the Enter handler before the panel
    // closes.
    if (ui->sWidSpectrumLeftMenuInput->isVisible())
        on_btnEnter_clicked();
    close_entry_panel();
    show_right_page(2);
}

void rvx_spectrum::on_btnSpectrumMark_clicked()
{
    if (ui->sWidSpectrumLeftMenuInput->isVisible())
        on_btnEnter_clicked();
    // Levels are read again for all five markers, since the trace may have changed while the
    // markers were not being drawn.
    for (int k = 0; k < 5; ++k)
        marker_state[k].level = trace_level(marker_point_of(k));
    top_menu_page = mt::any_marker_on(marker_on) ? 0 : 3;
    ui->sWidSpectrumTopMenu->setCurrentIndex(top_menu_page);
    // Pressing the key a second time leaves the marker page for page 0.
    show_right_page(right_menu_page == 2 ? 0 : 2);
    close_entry_panel();
    draw_mark_xpos();
    draw_mark_info();
    draw_info();
}

// ---- limit page ------------------------------------------------------------------------

void rvx_spectrum::on_btnSpectrumLimitOnOff_clicked()
{
    limit_on = !limit_on;
    ui->btnSpectrumLimitOnOff->setText(limit_on ? QObject::tr("[On]/Off") : QObject::tr("On/[Off]"));
    top_menu_page = limit_on ? 1 : 3;
    ui->sWidSpectrumTopMenu->setCurrentIndex(top_menu_page);
    ui_update();
}

// Type 1 is the single segment and type 0 the multi-segment line. Callers redraw afterwards with
// ui_update().
void rvx_spectrum::limit_type_select(int type)
{
    QPushButton* fields[10] = {ui->edtLmtLX0, ui->edtLmtLY0, ui->edtLmtLX1, ui->edtLmtLY1,
                               ui->edtLmtLX2, ui->edtLmtLY2, ui->edtLmtLX3, ui->edtLmtLY3,
                               ui->edtLmtLX4, ui->edtLmtLY4};
    // The fields are in X, Y pairs, so k < 2 leaves just the first point editable for a single
    // segment.
    for (int k = 0; k < 10; ++k) fields[k]->setEnabled(type == 0 || k < 2);
    top_menu_page = 1;
    ui->sWidSpectrumTopMenu->setCurrentIndex(1);
    limit_type = type;
}

void rvx_spectrum::on_btnSpectrumLimitSingleSeg_clicked()
{
    limit_type_select(1);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumLimitMultiSeg_clicked()
{
    limit_type_select(0);
    ui_update();
}

void rvx_spectrum::on_btnSpectrumLimitAlarm_clicked()
{
    limit_alarm_on = !limit_alarm_on;
    ui->btnSpectrumLimitAlarm->setText(limit_alarm_on ? QObject::tr("Alarm[On]")
                                                      : QObject::tr("Alarm[Off]"));
    ui_update();
}

// Remembers which value the entry is for: the point from 0 to 4, and coord 0 for frequency or 1
// for level.
void rvx_spectrum::edt_lmt_edit(int point, int coord)
{
    limit_edit_point = point;
    limit_edit_coord = coord;
    open_entry_panel(mt::limit_entry_title(point, coord));
}

void rvx_spectrum::on_edtLmtLX0_clicked() { edt_lmt_edit(0, 0); }
void rvx_spectrum::on_edtLmtLY0_clicked() { edt_lmt_edit(0, 1); }
void rvx_spectrum::on_edtLmtLX1_clicked() { edt_lmt_edit(1, 0); }
void rvx_spectrum::on_edtLmtLY1_clicked() { edt_lmt_edit(1, 1); }
void rvx_spectrum::on_edtLmtLX2_clicked() { edt_lmt_edit(2, 0); }
void rvx_spectrum::on_edtLmtLY2_clicked() { edt_lmt_edit(2, 1); }
void rvx_spectrum::on_edtLmtLX3_clicked() { edt_lmt_edit(3, 0); }
void rvx_spectrum::on_edtLmtLY3_clicked() { edt_lmt_edit(3, 1); }
void rvx_spectrum::on_edtLmtLX4_clicked() { edt_lmt_edit(4, 0); }
void rvx_spectrum::on_edtLmtLY4_clicked() { edt_lmt_edit(4, 1); }

void rvx_spectrum::on_btnSpectrumLmt_clicked()
{
    if (ui->sWidSpectrumLeftMenuInput->isVisible())
        on_btnEnter_clicked();
    top_menu_page = limit_on ? 1 : 3;
    ui->sWidSpectrumTopMenu->setCurrentIndex(top_menu_page);
    toggle_right_page(4);
    close_entry_panel();
    draw_lmt_ypos();
    draw_lmt_info();
    draw_info();
}

// ---- F7 to F10 -------------------------------------------------------------------------

void rvx_spectrum::nudge_limit(bool up)
{
    // Only a single-segment line has one level that can move as a whole; a multi-segment line is
    // left alone.
    if (!limit_on || limit_type != 1)
        return;
    // The bound follows the direction: the default top when moving up by 1.0, the default bottom
    // when moving down by 1.0.
    limit_points[0].y = mt::step_limit_level(limit_points[0].y, up ? sc::k_default_top : sc::k_default_bottom,
                                             up ? 1.0 : -1.0);
}

void rvx_spectrum::nudge_marker(int step)
{
    const int k = active_marker;
    if (!marker_on[k])
        return;
    // Without this flag a peak or valley marker would jump back to its extreme at the next draw.
    marker_moved[k] = true;
    // Positions are already point indices, so the mapping function returns its argument. Only the
    // sign of step matters, and zero counts as a step down.
    marker_state[k].index = mt::step_to_next_point(marker_state[k].index, marker_point_of(k), 1.0, step > 0, 0.0,
                                                   double(sc::k_points - 1), sc::k_points,
                                                   [](int i) { return double(i); });
    marker_state[k].level = trace_level(marker_point_of(k));
}
