#include "measure_setup/rvx_measure_distance_set.h"

#include "ui_rvx_measure_distance_set.h"

#include "measure_setup/param_entry.h"
#include "measure_setup/core/sweep_range.h"
#include "widgets/rvx_num_input.h"
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_cable_style.h"

#include "measure/core/measure_core.h"

#include "app/calfiles/distance_unit.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/settings/store_failures.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_message_box.h"

rvx_measure_distance_set::rvx_measure_distance_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_measure_distance_set", 550, 475), ui(new Ui::rvx_measure_distance_set)
{
    ui->setupUi(this);
    use_title(ui->lblMeasureSetDistanceTitle);
    set_keys(ui->btnMeasureSetOK, ui->btnMeasureSetBack);
    work = measure_setup::stored_dtf_params();
    // The distances set are the stored ones, a stop below the lowest the entry takes
    // raised to it: the field shows that much from the start, and no sweep cut it.
    double lowest = 0.0, highest = 0.0;
    measure_setup::stop_distance_bounds(0.0, &lowest, &highest);
    wanted_start = work.start_distance;
    wanted_end = std::max(work.end_distance, lowest);
    ui_update();
    finish_setup();
}

rvx_measure_distance_set::~rvx_measure_distance_set()
{
    delete ui;
}

QString rvx_measure_distance_set::unit_word() const
{
    // The plot's word for the unit, in the language in force.
    return measure_core::distance_unit_word(work.unit_index);
}

QString rvx_measure_distance_set::loss_unit_word() const
{
    // The loss is shown per unit of length of the unit in force.
    return work.unit_index == 1 ? tr("dB/ft") : tr("dB/m");
}

void rvx_measure_distance_set::calculate_max_d()
{
    max_distance = measure_setup::dtf_max_distance(work.points_index, work.start_freq, work.stop_freq,
                                                   work.cable_vf, work.unit_index);
}

void rvx_measure_distance_set::calculate_min_f()
{
    distance_resolution =
        measure_setup::dtf_resolution(work.start_freq, work.stop_freq, work.cable_vf, work.unit_index);
}

void rvx_measure_distance_set::ui_update()
{
    const QString unit = unit_word();
    ui->lblStartDistUnit->setText(unit);
    ui->lblEndDistUnit->setText(unit);
    calculate_max_d();
    calculate_min_f();
    ui->lblMeasureSetMaxD->setText(QString::number(max_distance, 'g', 6) + QLatin1Char(' ') + unit);
    ui->lblMeasureSetMinF->setText(QString::number(distance_resolution, 'g', 6) + QLatin1Char(' ') + unit);
    const double reach = measure_setup::dtf_reach(work.points_index, work.start_freq, work.stop_freq, work.cable_vf,
                                                  work.unit_index);
    measure_setup::fit_distances_in_reach(max_distance, reach, wanted_start, wanted_end, &work.start_distance,
                                          &work.end_distance);
    ui->edtmeasureSetDistanceStart->setText(measure_setup::distance_field_text(work.start_distance, max_distance, false));
    ui->edtmeasureSetDistanceEnd->setText(measure_setup::distance_field_text(work.end_distance, max_distance, true));
    ui->edtmeasureSetFrequencyStart->setText(QString::number(work.start_freq, 'g', 6));
    ui->edtmeasureSetFrequencyEnd->setText(QString::number(work.stop_freq, 'g', 6));
    ui->edtmeasureSetPropagation->setText(QString::number(work.cable_vf, 'g', 6));
    ui->edtmeasureSetCableRL->setText(
        QString::number(measure_setup::loss_in_unit(work.cable_rl, work.unit_index), 'f', 3) + QLatin1Char(' ')
        + loss_unit_word());
    show_name_in_field(ui->edtmeasureSetCableType, shown_setting_name(work.cable_name));
    QRadioButton* points[4] = {ui->rbPoint137, ui->rbPoint275, ui->rbPoint551, ui->rbPoint1103};
    QRadioButton* windows[4] = {ui->rbWinFun0, ui->rbWinFun1, ui->rbWinFun2, ui->rbWinFun3};
    for (int i = 0; i < 4; ++i) {
        points[i]->setChecked(i == work.points_index);
        windows[i]->setChecked(i == work.window_index);
    }
    ui->rbUnit0->setChecked(work.unit_index == 0);
    ui->rbUnit1->setChecked(work.unit_index == 1);
    ui->lblMeasureSetDeltaFValue->setText(measure_core::min_delta_f_text(work.points_index));
}

void rvx_measure_distance_set::distance_entry(bool stop_field)
{
    double v = 0.0;
    if (run_number_entry(this, &v)) {
        const double dmax = max_distance;
        double lo, hi;
        bool outside;
        if (stop_field) {
            outside = measure_setup::apply_stop_distance(v, dmax, &work.start_distance, &work.end_distance);
            measure_setup::stop_distance_bounds(dmax, &lo, &hi);
        } else {
            outside = measure_setup::apply_start_distance(v, dmax, &work.start_distance, &work.end_distance);
            measure_setup::start_distance_bounds(dmax, &lo, &hi);
        }
        wanted_start = work.start_distance;
        wanted_end = work.end_distance;
        if (outside)
            run_range_box(this, lo, hi, QLatin1Char(' ') + unit_word(), range_box_after::value_held);
    }
    ui_update();
}

void rvx_measure_distance_set::on_edtmeasureSetDistanceStart_clicked()
{
    distance_entry(false);
}

void rvx_measure_distance_set::on_edtmeasureSetDistanceEnd_clicked()
{
    distance_entry(true);
}

void rvx_measure_distance_set::frequency_entry(bool stop_field)
{
    if (measure_setup::run_frequency_entry(this, stop_field, &work.start_freq, &work.stop_freq))
        work.cable_rl = band_loss(work.loss_points, work.start_freq, work.stop_freq);
    ui_update();
}

void rvx_measure_distance_set::on_edtmeasureSetFrequencyStart_clicked()
{
    frequency_entry(false);
}

void rvx_measure_distance_set::on_edtmeasureSetFrequencyEnd_clicked()
{
    frequency_entry(true);
}

void rvx_measure_distance_set::on_edtmeasureSetPropagation_clicked()
{
    double v = 0.0;
    bool clamped = false;
    if (run_number_entry(this, &v))
        work.cable_vf = measure_setup::velocity_entry(v, &clamped);
    // Held to its range without a word: "=" opens the entry again rather than taking it.
    if (clamped)
        frame_stays_on_entry_key(this);
    ui_update();
}

void rvx_measure_distance_set::on_edtmeasureSetCableRL_clicked()
{
    double v = 0.0;
    bool clamped = false;
    if (run_number_entry(this, &v)) {
        work.cable_rl = measure_setup::loss_entry(v, work.unit_index, &clamped);
        work.loss_points = flat_loss_points(work.cable_rl);
    }
    if (clamped)
        frame_stays_on_entry_key(this);
    ui_update();
}

void rvx_measure_distance_set::on_edtmeasureSetCableType_clicked()
{
    keypad_detach_self();
    // Opened on the cable being worked on: OK untouched keeps it.
    rvx_measure_cable_style* list = new rvx_measure_cable_style(
        nullptr, measure_setup::cable_row_in_force(work.cable_name, work.cable_vf, work.loss_points));
    list->exec();
    if (list->accepted) {
        work.cable_name = list->cable_name;
        // The list hands back only rows inside the entries' ranges (check_cable_row); the
        // velocity is taken as its entry takes one.
        work.cable_vf = measure_setup::velocity_entry(list->cable_vf);
        work.loss_points = measure_setup::loss_points_as_kept(list->loss_points);
        work.cable_rl = band_loss(work.loss_points, work.start_freq, work.stop_freq);
    }
    const bool taken = list->accepted;
    delete list;
    keypad_attach_self();
    if (taken)
        frame_to_accept_key(this);
    ui_update();
}

void rvx_measure_distance_set::on_btnCableLengthCal_clicked()
{
    if (!measure_core::is_dtf_mode(g_measure_mode))
        return;
    keypad_detach_self();
    rvx_measure_cable_cal* cal = new rvx_measure_cable_cal(nullptr, work.unit_index);
    cal->exec();
    // Only a calibration that measured something replaces the values being worked on;
    // they come into force with OK, like every other value of this dialog.
    const bool taken = cal->calibrated;
    const bool refused = cal->refused;
    if (taken) {
        work.cable_vf = measure_setup::velocity_entry(cal->cable_vf);
        work.cable_rl = measure_setup::loss_as_kept(cal->cable_rl);
        work.loss_points = flat_loss_points(work.cable_rl);
    }
    delete cal;
    keypad_attach_self();
    // A refusal was answered with "=": the next one, out of habit, must not take the whole
    // dialog. The frame stays on Cable Cal, whose "=" calibrates again.
    if (taken)
        frame_to_accept_key(this);
    else if (refused)
        frame_stays_on_entry_key(this);
    ui_update();
}

void rvx_measure_distance_set::set_points(int index)
{
    work.points_index = index;
    ui_update();
}

void rvx_measure_distance_set::on_rbPoint137_clicked() { set_points(0); }
void rvx_measure_distance_set::on_rbPoint275_clicked() { set_points(1); }
void rvx_measure_distance_set::on_rbPoint551_clicked() { set_points(2); }
void rvx_measure_distance_set::on_rbPoint1103_clicked() { set_points(3); }
void rvx_measure_distance_set::on_rbWinFun0_clicked() { work.window_index = 0; }
void rvx_measure_distance_set::on_rbWinFun1_clicked() { work.window_index = 1; }
void rvx_measure_distance_set::on_rbWinFun2_clicked() { work.window_index = 2; }
void rvx_measure_distance_set::on_rbWinFun3_clicked() { work.window_index = 3; }

void rvx_measure_distance_set::set_unit(int unit)
{
    if (work.unit_index == unit)
        return;
    // Converted as the range is kept, not as it is shown: a switch and a switch back give
    // the range set, and the settings and files keep what is in force.
    wanted_start = distance_kept_in_unit(wanted_start, work.unit_index, unit);
    wanted_end = distance_kept_in_unit(wanted_end, work.unit_index, unit);
    work.unit_index = unit;
    // Nothing reaches the settings before OK: Back keeps distances and unit together.
    ui_update();
}

void rvx_measure_distance_set::on_rbUnit0_clicked() { set_unit(0); }
void rvx_measure_distance_set::on_rbUnit1_clicked() { set_unit(1); }

void rvx_measure_distance_set::on_btnMeasureSetOK_clicked()
{
    switch (measure_setup::check_dtf_params(work)) {
    case measure_setup::dtf_refusal::span:
        run_message_box(this, 0, box_kind::not_done,
                        measure_core::min_delta_f_message(work.stop_freq - work.start_freq, work.points_index));
        return;
    case measure_setup::dtf_refusal::max_distance:
        run_message_box(this, 0, box_kind::not_done,
                        tr("Maximum distance below 1: narrow the frequency span or raise the velocity."));
        return;
    case measure_setup::dtf_refusal::distances: {
        double lo, hi;
        measure_setup::stop_distance_bounds(max_distance, &lo, &hi);
        run_range_box(this, lo, hi, QLatin1Char(' ') + unit_word());
        return;
    }
    case measure_setup::dtf_refusal::none:
        break;
    }
    // Judged again on the sweep as it comes into force: the full-band kit narrows it to
    // its reach, which may leave less than this dialog takes.
    measure_setup::dtf_params coming;
    double reach_start = 0.0, reach_stop = 0.0;
    const bool narrowed = measure_setup::dtf_under_kit(work, &coming, &reach_start, &reach_stop);
    // The distances set, as far as the sweep coming into force reaches: not those the
    // wider sweep typed left in the fields.
    measure_setup::distances_for_sweep(&coming, wanted_start, wanted_end);
    if (narrowed) {
        switch (measure_setup::check_dtf_params(coming)) {
        case measure_setup::dtf_refusal::span:
        case measure_setup::dtf_refusal::max_distance: {
            const QStringList lines = measure_setup::kit_reach_refused_lines(reach_start, reach_stop);
            run_message_box(this, 2, lines.value(0), lines.value(1));
            return;
        }
        case measure_setup::dtf_refusal::distances: {
            double lo, hi;
            measure_setup::stop_distance_bounds(
                measure_setup::dtf_max_distance(coming.points_index, coming.start_freq, coming.stop_freq,
                                                coming.cable_vf, coming.unit_index),
                &lo, &hi);
            run_range_box(this, lo, hi, QLatin1Char(' ') + unit_word());
            return;
        }
        case measure_setup::dtf_refusal::none:
            break;
        }
    }
    // A point count or band that turns the calibration off is asked first, as an import
    // of another sweep is; Cancel leaves the dialog open on the values chosen.
    if (!measure_setup::calibration_off_agreed(this, {work.start_freq, work.stop_freq, work.points_index}))
        return;
    work.start_distance = coming.start_distance;
    work.end_distance = coming.end_distance;
    const store_failures before = store_failure_counts();
    const measure_setup::dtf_applied applied = measure_setup::apply_dtf_params(work);
    if (applied == measure_setup::dtf_applied::kit_refused) {
        const QStringList lines = measure_setup::kit_refused_lines();
        run_message_box(this, 2, measure_setup::kit_refused_kind(), lines.value(0), lines.value(1));
        return;
    }
    changed = applied == measure_setup::dtf_applied::changed;
    measure_setup::tell_if_narrowed(this, {work.start_freq, work.stop_freq, work.points_index});
    // Distances the sweep does not reach are not the user's any more: said until Ok.
    const QStringList cut = measure_setup::distances_cut_lines(coming, wanted_start, wanted_end, unit_word());
    if (!cut.isEmpty())
        run_message_box(this, 1, box_kind::state_lost, cut.value(0), cut.value(1));
    tell_if_not_saved(this, before);
    leave();
}

void rvx_measure_distance_set::on_btnMeasureSetBack_clicked()
{
    leave();
}
