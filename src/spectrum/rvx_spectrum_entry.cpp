// Numeric entry, keys and pointer of the spectrum screen. The range checks are the
// measurement screen's; a typed (or picked) frequency puts the marker on the point
// nearest to it, as on the measurement screen.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/styling.h"
#include "measure/core/measure_entry.h"
#include "widgets/keypad_link.h"
#include "widgets/plot.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets/rvx_message_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

#include <qwt_plot_canvas.h>

#include <algorithm>

namespace mt = measure_tools;
namespace sc = spectrum_core;

// ---- Enter and Cancel ------------------------------------------------------------------

void rvx_spectrum::on_btnEnter_clicked()
{
    show_popup_hint(ui->btnEnter, tr("Enter"));
    const int k = active_marker;
    // All the screen's state that the check needs is copied into this record first, so
    // evaluate_entry judges the text in one call and the switch below does the writing. A refused
    // or empty text leaves the stored values as they were.
    mt::entry_context c;
    c.target = top_menu_page;
    c.mode = sc::k_mode;
    c.start = g_spectrum_setting.start_freq;
    c.stop = g_spectrum_setting.stop_freq;
    c.marker_type = marker_type[k];
    // marker_point_of keeps the point within 0..550, so the axis is read inside its 551 points
    // even when the stored index is fractional.
    c.marker1_x = g_x_axis[marker_point_of(0)];
    c.limit_axis = limit_edit_coord;
    c.scale_target = scale_edit_target;
    c.scale_min = manual_scale[sc::k_mode].bottom;
    c.scale_max = manual_scale[sc::k_mode].top;
    c.row_bottom = sc::k_default_bottom;
    c.row_top = sc::k_default_top;
    c.row_sign = 1.0;
    const mt::entry_result r = mt::evaluate_entry(ui->edtInput->text(), c);

    if (r.status == mt::entry_accepted) {
        switch (r.write) {
        case mt::write_marker_x:
            // The marker stores an index on the axis and not the typed frequency, so it stands on
            // a measured point. What is shown afterwards can differ slightly from what was typed.
            marker_state[k].index = mt::nearest_axis_index(g_x_axis, sc::k_points, r.value);
            marker_moved[k] = true;
            break;
        case mt::write_limit_x: {
            // The new X goes in before the ordering, so the order is settled over all five values.
            // They pass through a plain array because limit_points keeps x and y side by side. Y
            // values are not moved.
            limit_points[limit_edit_point].x = r.value;
            double xs[5];
            for (int p = 0; p < 5; ++p) xs[p] = limit_points[p].x;
            mt::order_limit_x(xs);
            for (int p = 0; p < 5; ++p) limit_points[p].x = xs[p];
            break;
        }
        case mt::write_limit_y: limit_points[limit_edit_point].y = r.value; break;
        case mt::write_scale_max: manual_scale[sc::k_mode].top = r.value; break;
        case mt::write_scale_min: manual_scale[sc::k_mode].bottom = r.value; break;
        default: break;
        }
    } else if (r.status == mt::entry_refused) {
        run_message_box(this, 2, r.line1, r.line2);
    }
    // The level is read again after a refused entry too; just an empty one skips it. With nothing
    // drawn, trace_level gives a value that is not a number, and that is what gets stored.
    if (top_menu_page == 0 && r.status != mt::entry_empty)
        marker_state[k].level = trace_level(marker_point_of(k));

    // The panel closes whatever the result was, so after a refusal the user has to open the entry
    // again.
    close_entry_panel();
    // A negative page means that the right menu stays as it is.
    const int page = mt::right_page_after_enter(top_menu_page);
    if (page >= 0)
        show_right_page(page);
    set_edt_input_back_focus();
    ui_update();
}

void rvx_spectrum::on_btnCancel_clicked()
{
    show_popup_hint(ui->btnCancel, tr("Cancel"));
    // The typed text is dropped without being evaluated, so Cancel changes no marker, limit or
    // scale value.
    close_entry_panel();
    const int page = mt::right_page_after_cancel(top_menu_page);
    if (page >= 0)
        show_right_page(page);
    ui_update();
}

void rvx_spectrum::set_edt_input_back_focus()
{
    // Stays null on top pages other than 0, 1 and 2, and then the focus is left alone.
    QPushButton* b = nullptr;
    switch (top_menu_page) {
    case 0:
        // Focus returns to the button that matches the kind of entry: Diff for a delta marker,
        // Edit for the other types.
        b = marker_type[active_marker] == mt::marker_delta ? ui->btnSpectrumMarkSetDiff
                                                            : ui->btnSpectrumMarkSetEdit;
        break;
    case 1: b = limit_type == 1 ? ui->btnSpectrumLimitSingleSeg : ui->btnSpectrumLimitMultiSeg; break;
    case 2: b = scale_edit_target == 1 ? ui->btnSpectrumScaleTop : ui->btnSpectrumScaleBottom; break;
    default: break;
    }
    if (b)
        b->setFocus(Qt::OtherFocusReason);
}

// ---- on-screen keypad ------------------------------------------------------------------

void rvx_spectrum::type_key(QPushButton* button, int key, const QString& text)
{
    // The click may have moved the focus to the keypad button. Bringing it back keeps the "typing"
    // test in keyPressEvent true, so hardware keys go on reaching the field.
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    // sendEvent delivers at once and takes no ownership, so an event on the stack is enough. The
    // field inserts the text at its cursor, just as for a real key.
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ui->edtInput, &ev);
    show_popup_hint(button, text);
}

void rvx_spectrum::on_btnNum1_clicked() { type_key(ui->btnNum1, Qt::Key_1, QStringLiteral("1")); }
void rvx_spectrum::on_btnNum2_clicked() { type_key(ui->btnNum2, Qt::Key_2, QStringLiteral("2")); }
void rvx_spectrum::on_btnNum3_clicked() { type_key(ui->btnNum3, Qt::Key_3, QStringLiteral("3")); }
void rvx_spectrum::on_btnNum4_clicked() { type_key(ui->btnNum4, Qt::Key_4, QStringLiteral("4")); }
void rvx_spectrum::on_btnNum5_clicked() { type_key(ui->btnNum5, Qt::Key_5, QStringLiteral("5")); }
void rvx_spectrum::on_btnNum6_clicked() { type_key(ui->btnNum6, Qt::Key_6, QStringLiteral("6")); }
void rvx_spectrum::on_btnNum7_clicked() { type_key(ui->btnNum7, Qt::Key_7, QStringLiteral("7")); }
void rvx_spectrum::on_btnNum8_clicked() { type_key(ui->btnNum8, Qt::Key_8, QStringLiteral("8")); }
void rvx_spectrum::on_btnNum9_clicked() { type_key(ui->btnNum9, Qt::Key_9, QStringLiteral("9")); }
void rvx_spectrum::on_btnNum0_clicked() { type_key(ui->btnNum0, Qt::Key_0, QStringLiteral("0")); }
void rvx_spectrum::on_btnDot_clicked() { type_key(ui->btnDot, Qt::Key_Period, QStringLiteral(".")); }
void rvx_spectrum::on_btnMinus_clicked() { type_key(ui->btnMinus, Qt::Key_Minus, QStringLiteral("-")); }

void rvx_spectrum::on_btnClear_clicked()
{
    ui->edtInput->setText(QString());
    show_popup_hint(ui->btnClear, tr("Clear"));
}

// ---- keys ------------------------------------------------------------------------------

void rvx_spectrum::keyPressEvent(QKeyEvent* event)
{
    // Both conditions count: with the panel open but the focus elsewhere, a key is classified as a
    // screen command. The base class is not called, so QDialog's own Escape and Enter handling
    // does not run.
    const bool typing = input_panel_shown == 1 && ui->edtInput->hasFocus();
    const mt::key_action a = mt::classify_key(event->key(), typing);
    // Indexed by the digit itself: a.digit 7 clicks btnNum7.
    QPushButton* digits[10] = {ui->btnNum0, ui->btnNum1, ui->btnNum2, ui->btnNum3, ui->btnNum4,
                               ui->btnNum5, ui->btnNum6, ui->btnNum7, ui->btnNum8, ui->btnNum9};
    switch (a.command) {
    // click() sends a hardware key along the same path as a touch, through the button's slot and
    // type_key, so both behave alike.
    case mt::key_entry_digit: digits[a.digit]->click(); break;
    case mt::key_entry_dot: ui->btnDot->click(); break;
    case mt::key_entry_minus: ui->btnMinus->click(); break;
    case mt::key_entry_enter: ui->btnEnter->click(); break;
    case mt::key_entry_clear: ui->btnClear->click(); break;
    case mt::key_backlight: run_backlight_dialog_from(this); break;
    case mt::key_display_mode:
        run_display_mode_key_from(this, [this](int mode) {
            display_mode_index = mode;
            system_set_display_mode(this);
            update();
        });
        break;
    case mt::key_screenshot: take_screenshot(); break;
    case mt::key_save_data: save_data_from_key(); break;
    case mt::key_side_bar: on_btnSideBarSwitch_clicked(); break;
    case mt::key_single_run: ui->btnSpectrumSingleRun->click(); break;
    case mt::key_limit_up: nudge_limit(true); break;
    case mt::key_limit_down: nudge_limit(false); break;
    case mt::key_marker_down: nudge_marker(-1); break;
    case mt::key_marker_up: nudge_marker(+1); break;
    case mt::key_escape:
        // A running auto sweep is stopped first; Home leaves only from a quiet screen.
        if (auto_run) {
            // The first Escape just ends the repetition and corrects the button text; leaving the
            // screen takes a second one.
            auto_run = false;
            ui->btnSpectrumAutoRun->setText(QObject::tr("AutoRun[Off]"));
        } else {
            ui->btnSpectrumHome->click();  // does nothing while a sweep is in flight
        }
        break;
    case mt::key_commit:
        // The open entry's Enter, unless the focus frame stands on another of the entry
        // panel's keys (its Cancel, say); a soft key with the frame leaves "=" the Enter.
        if (mt::commit_allowed(ui->sWidSpectrumLeftMenuInput->isVisible(), top_menu_page))
            press_equals_key(ui->sWidSpectrumLeftMenuInput, ui->btnEnter);
        break;
    default: break;
    }
    // Runs after every key, including those that match no command.
    ui_update();
}

// ---- pointer ---------------------------------------------------------------------------

bool rvx_spectrum::CheckMouseXY(QMouseEvent* event)
{
    QWidget* canvas = plot->canvas();
    // The mouse position is relative to the dialog, so the canvas corners are mapped into dialog
    // coordinates before the comparison.
    const QPoint top_left = canvas->mapTo(this, QPoint(0, 0));
    // Width and height give the corner just past the last pixel: a canvas 500 wide starting at x
    // 100 ends at pixel 599, but this gives 600.
    const QPoint bottom_right = canvas->mapTo(this, QPoint(canvas->width(), canvas->height()));
    return mt::point_on_canvas(event->pos(), top_left, bottom_right);
}

void rvx_spectrum::pick_from_pointer(QMouseEvent* event)
{
    if (!CheckMouseXY(event))
        return;
    QString text;
    // The picked position is only written into the field. It takes effect when Enter evaluates it
    // like typed text.
    if (mt::pick_text(top_menu_page, limit_edit_coord, g_picker_point[0], g_picker_point[1], &text))
        ui->edtInput->setText(text);
}

void rvx_spectrum::mousePressEvent(QMouseEvent* event) { pick_from_pointer(event); }
// Without mouse tracking, Qt sends moves just while a button is held, so dragging over the canvas
// keeps refreshing the field.
void rvx_spectrum::mouseMoveEvent(QMouseEvent* event) { pick_from_pointer(event); }
