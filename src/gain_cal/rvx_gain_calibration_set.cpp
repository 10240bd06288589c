/*
 * Asks for three frequencies in MHz and holds each within limits worked out from the other two. A
 * click on a field goes through enter, which fetches a number, to enter_value, which clamps and
 * stores it and rewrites the fields. Ok and Back differ only in the accepted flag they set before
 * leaving. run_gain_parameter_dialog reads that flag and the values once exec has returned, and
 * must do so before it deletes the dialog.
 */
#include "gain_cal/rvx_gain_calibration_set.h"
#include "gain_cal/gain_frontend.h"
#include "ui_rvx_gain_calibration_set.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "widgets/keypad_link.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_num_input.h"

#include <QPushButton>

#include <algorithm>

// With 3400 / 4000 / 20 the start may be 1 to 3980, the stop 3420 to 6000 and the step 1 to 600.
// The current value of the asked field plays no part.
gain_param_bounds gain_param_range(gain_param which, double start, double stop, double step)
{
    switch (which) {
    case gain_param::start: return {1.0, stop - step};
    case gain_param::stop: return {start + step, 6000.0};
    case gain_param::step: return {1.0, stop - start};
    }
    return {1.0, 6000.0};
}

rvx_gain_calibration_set::rvx_gain_calibration_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_gain_calibration_set", 290, 200),
      ui(new Ui::rvx_gain_calibration_set)
{
    ui->setupUi(this);
    // Enter and Return belong to no button here, also when one has the focus.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    set_keys(ui->btnMeasureSetOK, ui->btnMeasureSetBack);
    ui_update();
    finish_setup();
    system_set_display_mode(this);
}

rvx_gain_calibration_set::~rvx_gain_calibration_set()
{
    delete ui;
}

void rvx_gain_calibration_set::system_set_display_mode(QWidget* w)
{
    rvx_keypad_dialog::system_set_display_mode(w);
    ui->lblMeasureSetDistanceTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_gain_calibration_set::ui_update()
{
    ui->edtmeasureSetFrequencyStart->setText(QString::number(start_freq, 'g', 6));
    ui->edtmeasureSetFrequencyEnd->setText(QString::number(stop_freq, 'g', 6));
    // The field named for a cable type holds the step. Six digits are shown, while the member
    // keeps the full value.
    ui->edtmeasureSetCableType->setText(QString::number(step_freq, 'g', 6));
}

void rvx_gain_calibration_set::on_btnMeasureSetOK_clicked()
{
    accepted = true;
    leave();
}

void rvx_gain_calibration_set::on_btnMeasureSetBack_clicked()
{
    accepted = false;
    leave();
}

void rvx_gain_calibration_set::on_edtmeasureSetFrequencyStart_clicked()
{
    enter(gain_param::start);
}

void rvx_gain_calibration_set::on_edtmeasureSetFrequencyEnd_clicked()
{
    enter(gain_param::stop);
}

void rvx_gain_calibration_set::on_edtmeasureSetCableType_clicked()
{
    enter(gain_param::step);
}

void rvx_gain_calibration_set::enter(gain_param which)
{
    double value = 0.0;
    if (run_number_entry(this, &value))
        enter_value(which, value);
    ui_update();
}

void rvx_gain_calibration_set::enter_value(gain_param which, double value)
{
    const gain_param_bounds b = gain_param_range(which, start_freq, stop_freq, step_freq);
    double& member = which == gain_param::start ? start_freq
                     : which == gain_param::stop ? stop_freq
                                                 : step_freq;
    // Clamping each entry keeps start + step within stop, so the next field's bounds stay in
    // order. A start of 3995 with stop 4000 and step 20 is stored as 3980, and the box then names
    // 1 to 3980.
    member = std::min(std::max(value, b.minimum), b.maximum);
    if (value < b.minimum || value > b.maximum)
        run_range_box(this, b.minimum, b.maximum, QObject::tr(" MHz"), range_box_after::value_held);
    ui_update();
}

bool run_gain_parameter_dialog(QObject* owner, frontend_setting* fe)
{
    keypad_detach(owner);
    // Without a parent nothing else deletes the dialog, hence the delete below.
    rvx_gain_calibration_set* dlg = new rvx_gain_calibration_set(nullptr);
    dlg->exec();
    const bool accepted = dlg->accepted;
    if (accepted) {
        fe->start_freq = dlg->start_freq;
        fe->stop_freq = dlg->stop_freq;
        fe->step_freq = dlg->step_freq;
    }
    delete dlg;
    keypad_attach(owner);
    return accepted;
}
