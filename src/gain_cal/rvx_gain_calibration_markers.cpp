// The factory screen's side number pad and its five markers over the capture trace.
#include "gain_cal/rvx_gain_calibration.h"
#include "ui_rvx_gain_calibration.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "measure/core/measure_entry.h"
#include "measure/core/measure_tools.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets/rvx_message_box.h"
#include "widgets/stacked_marker.h"

#include <QKeyEvent>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

namespace mt = measure_tools;

namespace {
// One mode index serves both as the row of g_trace_pages[0] that the markers read and as the mode
// measure_tools converts positions in, so the two cannot drift apart.
constexpr int k_mode = 3;
} // namespace

// ------------------------------------------------------------------ number pad

void rvx_gain_calibration::type_pad_key(QPushButton* key, int qt_key, const QString& text)
{
    // The pad only edits the text of edtInput. Nothing reads it before Enter, so an unfinished
    // entry such as "-" may stand there meanwhile.
    type_into_field(ui->edtInput, qt_key, text);
    show_popup_hint(key, text);
}

void rvx_gain_calibration::on_btnNum0_clicked() { type_pad_key(ui->btnNum0, Qt::Key_0, QStringLiteral("0")); }
void rvx_gain_calibration::on_btnNum1_clicked() { type_pad_key(ui->btnNum1, Qt::Key_1, QStringLiteral("1")); }
void rvx_gain_calibration::on_btnNum2_clicked() { type_pad_key(ui->btnNum2, Qt::Key_2, QStringLiteral("2")); }
void rvx_gain_calibration::on_btnNum3_clicked() { type_pad_key(ui->btnNum3, Qt::Key_3, QStringLiteral("3")); }
void rvx_gain_calibration::on_btnNum4_clicked() { type_pad_key(ui->btnNum4, Qt::Key_4, QStringLiteral("4")); }
void rvx_gain_calibration::on_btnNum5_clicked() { type_pad_key(ui->btnNum5, Qt::Key_5, QStringLiteral("5")); }
void rvx_gain_calibration::on_btnNum6_clicked() { type_pad_key(ui->btnNum6, Qt::Key_6, QStringLiteral("6")); }
void rvx_gain_calibration::on_btnNum7_clicked() { type_pad_key(ui->btnNum7, Qt::Key_7, QStringLiteral("7")); }
void rvx_gain_calibration::on_btnNum8_clicked() { type_pad_key(ui->btnNum8, Qt::Key_8, QStringLiteral("8")); }
void rvx_gain_calibration::on_btnNum9_clicked() { type_pad_key(ui->btnNum9, Qt::Key_9, QStringLiteral("9")); }
void rvx_gain_calibration::on_btnDot_clicked() { type_pad_key(ui->btnDot, Qt::Key_Period, QStringLiteral(".")); }
void rvx_gain_calibration::on_btnMinus_clicked() { type_pad_key(ui->btnMinus, Qt::Key_Minus, QStringLiteral("-")); }

void rvx_gain_calibration::on_btnClear_clicked()
{
    ui->edtInput->clear();
    show_popup_hint(ui->btnClear, tr("Clear"));
}

// Drops the typed text without touching marker_pos. A type that Edit or Diff has set stays, since
// they set it before the pad opens.
void rvx_gain_calibration::on_btnCancel_clicked()
{
    show_popup_hint(ui->btnCancel, tr("Cancel"));
    close_pad();
    if (top_info_page == 0)
        show_right_page(2);
    draw_measure_curve();
}

void rvx_gain_calibration::on_btnEnter_clicked()
{
    show_popup_hint(ui->btnEnter, tr("Enter"));
    QString text = ui->edtInput->text();
    // With an empty field, or with another page than 0 on top, nothing is stored and the pad just
    // closes.
    if (!text.isEmpty() && top_info_page == 0) {
        // A text that is no number (a lone "-") counts as 0.
        double number = 0.0;
        // The parsed number serves as a test only: evaluate_entry takes the text itself, so it is
        // the text that has to become "0".
        if (!mt::parse_entry_text(text, &number))
            text = QStringLiteral("0");
        const int m = active_marker;
        mt::entry_context c;
        c.target = mt::entry_marker;
        c.mode = k_mode;
        c.start = g_signal_setting.start_freq;
        c.stop = g_signal_setting.stop_freq;
        c.marker_type = marker_type[m];
        // Marker 1 is the reference of the difference markers, so its position goes along with
        // every entry.
        c.marker1_x = marker_pos[0].x;
        const mt::entry_result r = mt::evaluate_entry(text, c);
        // Only an accepted entry moves the marker. Any other status leaves its old position in
        // force, and a refused one also shows its two lines in a box.
        if (r.status == mt::entry_accepted) {
            marker_pos[m].x = r.value;
            // For a peak or valley marker this flag makes the next draw_mark_xpos keep the
            // position instead of searching for the extreme again.
            marker_pos_set[m] = true;
        } else if (r.status == mt::entry_refused) {
            run_message_box(this, 2, r.line1, r.line2);
        }
    }
    close_pad();
    if (top_info_page == 0)
        show_right_page(3);
    set_edt_input_back_focus();
    draw_measure_curve();
}

// ------------------------------------------------------------------ markers

void rvx_gain_calibration::mark_select(int n)
{
    // The number indexes the marker arrays here and in later slots, so a bad one must not get into
    // active_marker or selected_marker.
    if (n < 0 || n >= mt::k_marker_count)
        return;
    // Both indexes start out equal here but serve different slots: Enter, Peak, Valley and Diff
    // change active_marker, while Edit and On/Off work on selected_marker. The toggle functions
    // receive active_marker by address and may move it.
    active_marker = n;
    selected_marker = n;
    marker_on[n] = true;
    show_right_page(3);
    show_top_page(0);
    draw_measure_curve();
}

void rvx_gain_calibration::on_btnMeasureMark1_clicked() { mark_select(0); }
void rvx_gain_calibration::on_btnMeasureMark2_clicked() { mark_select(1); }
void rvx_gain_calibration::on_btnMeasureMark3_clicked() { mark_select(2); }
void rvx_gain_calibration::on_btnMeasureMark4_clicked() { mark_select(3); }
void rvx_gain_calibration::on_btnMeasureMark5_clicked() { mark_select(4); }

void rvx_gain_calibration::on_btnMeasureMarkOnOffAll_clicked()
{
    const bool on = mt::toggle_all_markers(marker_on, &all_markers_on, &active_marker);
    ui->btnMeasureMarkOnOffAll->setText(on ? QObject::tr("All On") : QObject::tr("All Off"));
    // Page 0 carries the marker readouts, so it is shown while at least one marker is on;
    // otherwise page 3 takes its place.
    show_top_page(mt::any_marker_on(marker_on) ? 0 : 3);
    draw_measure_curve();
}

void rvx_gain_calibration::on_btnMeasureMarkSetOnOff_clicked()
{
    if (!mt::toggle_marker(marker_on, marker_type, &active_marker, selected_marker))
        close_pad();
    show_top_page(mt::any_marker_on(marker_on) ? 0 : 3);
    draw_measure_curve();
}

// Turns the selected marker into a normal one and opens the pad for its position. The type has to
// be set before Enter, which passes the marker's type to evaluate_entry. The old position holds
// until an entry is accepted.
void rvx_gain_calibration::on_btnMeasureMarkSetEdit_clicked()
{
    const int s = selected_marker;
    marker_type[s] = mt::marker_normal;
    ui->lbledtTitle->setText(mt::marker_entry_title(s, false));
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    ui->edtInput->clear();
    input_pad_shown = 1;
    ui->sWidMeasureLeftMenu->hide();
    ui->sWidMeasureLeftMenuInput->show();
    draw_measure_curve();
}

// Opens the pad for a difference entry unless marker 1 is active; then neither type nor pad
// changes. Marker 1 is switched on in both cases, because a difference cannot be read without its
// reference.
void rvx_gain_calibration::on_btnMeasureMarkSetDiff_clicked()
{
    const int a = active_marker;
    if (a != 0) {
        // Marker 1 is the reference and cannot be a difference marker.
        marker_type[a] = mt::marker_delta;
        ui->edtInput->setFocus(Qt::OtherFocusReason);
        ui->edtInput->clear();
        input_pad_shown = 1;
        ui->sWidMeasureLeftMenu->hide();
        ui->sWidMeasureLeftMenuInput->show();
    }
    marker_on[0] = true;
    const int s = selected_marker;
    // The title is built after the type change above, so that it can name a difference entry.
    ui->lbledtTitle->setText(mt::marker_entry_title(s, marker_type[s] == mt::marker_delta));
    draw_measure_curve();
}

// Clears marker_pos_set before drawing: a flag left over from a normal marker would make
// draw_mark_xpos skip one search. As long as the flag stays false, each draw looks for the peak
// again, so the marker follows the trace.
void rvx_gain_calibration::on_btnMeasureMarkSetPeak_clicked()
{
    marker_type[active_marker] = mt::marker_peak;
    marker_pos_set[active_marker] = false;
    get_mark_pv_data(active_marker, false);
    draw_measure_curve();
}

void rvx_gain_calibration::on_btnMeasureMarkSetValley_clicked()
{
    marker_type[active_marker] = mt::marker_valley;
    marker_pos_set[active_marker] = false;
    get_mark_pv_data(active_marker, true);
    draw_measure_curve();
}

// Moves marker id to the highest or lowest point of the trace row. Only x is set here;
// draw_mark_xpos fills in y from the point it snaps to.
void rvx_gain_calibration::get_mark_pv_data(int id, bool valley)
{
    if (id < 0 || id >= mt::k_marker_count)
        return;
    const int n = marker_points();
    const double* row = g_trace_pages[0][k_mode];
    const QRectF box = curves[0]->boundingRect();
    // A QRectF is valid only with width and height above zero, so an empty or perfectly flat curve
    // falls back to the search without limits. In a valid one top() is the smaller y value,
    // bottom() the larger.
    const int j = box.isValid() ? mt::extreme_index_in(row, n, 1.0, valley, box.top(), box.bottom())
                                : mt::extreme_index(row, n, 1.0, valley);
    marker_pos[id].x =
        mt::index_to_position(j, k_mode, g_signal_setting.start_freq, g_signal_setting.stop_freq, n, nullptr);
}

void rvx_gain_calibration::on_btnMeasureMarkSetBack_clicked()
{
    close_pad();
    show_right_page(2);
}

void rvx_gain_calibration::on_btnMeasureMark_clicked()
{
    show_top_page(mt::any_marker_on(marker_on) ? 0 : 3);
    // The button works as a switch: it leaves page 2 for page 0, and from any other page it goes
    // to page 2.
    show_right_page(right_menu_page == 2 ? 0 : 2);
    close_pad();
    // Positions come before readouts, as draw_mark_info prints the marker_shown_x and y values
    // that draw_mark_xpos has just stored.
    draw_mark_xpos();
    draw_mark_info();
    draw_right_menu();
}

void rvx_gain_calibration::draw_mark_curve()
{
    draw_mark_xpos();
    draw_mark_info();
}

// Places each marker that is on at a point of the trace and stores what the readouts need. It must
// run again after a new trace or range, since y and the shown position are taken from the current
// ones.
void rvx_gain_calibration::draw_mark_xpos()
{
    const int n = marker_points();
    const double s = g_signal_setting.start_freq;
    const double e = g_signal_setting.stop_freq;
    for (int i = 0; i < mt::k_marker_count; ++i) {
        markers[i]->setVisible(marker_on[i]);
        if (!marker_on[i])
            continue;
        // A set flag is used up by one draw: the position is kept this time and searched for from
        // the next draw on.
        if (marker_type[i] == mt::marker_peak || marker_type[i] == mt::marker_valley) {
            if (marker_pos_set[i])
                marker_pos_set[i] = false;
            else
                get_mark_pv_data(i, marker_type[i] == mt::marker_valley);
        } else {
            marker_pos_set[i] = true;
        }
        // A zero span maps every position to point 0; nothing reads outside the trace.
        const double f = mt::position_to_index(marker_pos[i].x, k_mode, s, e, n, nullptr);
        // The marker snaps to a trace point, but marker_pos.x keeps the value entered. After a
        // change of range it snaps afresh from that value, so rounding does not add up.
        const mt::marker_point point = mt::nearest_marker_point(marker_pos[i].x, k_mode, s, e, n, nullptr);
        marker_pos[i].y = g_trace_pages[0][k_mode][point.index];
        marker_shown_x[i] = point.position;
        set_marker_label_side(markers[i], f, n);
        QwtText label(mt::marker_plot_label(i, marker_type[i]), QwtText::AutoText);
        // A new QwtText does not know the marker's colour, so it is taken from the old label
        // before setLabel replaces that.
        label.setColor(markers[i]->label().color());
        // The plot's x counts from the start frequency: with a start of 3400, a point at 3500 is
        // set at 100. The y is a label height, not a trace value: 1, 4, 7, 10 and 13 for the five
        // markers, which keeps their labels apart.
        markers[i]->setValue(point.position - s, 1 + 3 * i);
        markers[i]->setLabel(label);
    }
}

void rvx_gain_calibration::draw_mark_info()
{
    if (!mt::any_marker_on(marker_on) || top_info_page != 0)
        return;
    // The arrays are filled for all markers before any text is made, because the text of a
    // difference marker also needs the values of marker 1.
    double xs[mt::k_marker_count], ys[mt::k_marker_count];
    for (int i = 0; i < mt::k_marker_count; ++i) {
        xs[i] = marker_shown_x[i];
        ys[i] = marker_pos[i].y;
    }
    for (int i = 0; i < mt::k_marker_count; ++i) {
        // The labels are found by object name, lblMark11 onwards for positions and lblMark21
        // onwards for values. The form must keep these names, as the pointers are used without a
        // test.
        QLabel* x_label = findChild<QLabel*>(QStringLiteral("lblMark1%1").arg(i + 1));
        QLabel* y_label = findChild<QLabel*>(QStringLiteral("lblMark2%1").arg(i + 1));
        x_label->setVisible(marker_on[i]);
        y_label->setVisible(marker_on[i]);
        if (!marker_on[i])
            continue;
        const mt::marker_readout r =
            mt::marker_readout_texts(i, marker_type[i], xs, ys, 1.0, k_mode, 0, i == active_marker);
        x_label->setText(r.position);
        y_label->setText(r.value);
    }
}
