#include "calibration/rvx_calibration_set.h"
#include "ui_rvx_calibration_set.h"

#include "calibration/calibration_core.h"
#include "calibration/rvx_calibration.h"

#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/settings_snapshot.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/styling.h"
#include "measure/core/measure_core.h"
#include "measure_setup/param_entry.h"
#include "widgets/name_display.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"
#include "measure_setup/core/sweep_range.h"

rvx_calibration_set::rvx_calibration_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_calibration_set", 370, 470), ui(new Ui::rvx_calibration_set)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->btnCalibrationSetBack->setDefault(true);
    take_in_force();
    set_keys(ui->btnCalibrationSetOK, ui->btnCalibrationSetBack);
    finish_setup();
    ui->lblCalibrationSetTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

rvx_calibration_set::~rvx_calibration_set()
{
    delete ui;
}

void rvx_calibration_set::take_in_force()
{
    start_freq = g_signal_setting.start_freq;
    stop_freq = g_signal_setting.stop_freq;
    // Only the offered point counts can be chosen; another stored index (the 2207 points
    // of an imported file) shows as 551 and counts as a change on Ok.
    points_index = calibration_core::offered_points_index(g_signal_setting.points_index)
        ? g_signal_setting.points_index
        : 2;
    cal_open_phase = g_devtest_setting.cal_open_phase;
    cal_short_phase = g_devtest_setting.cal_short_phase;
    cal_kit_type = g_devtest_setting.cal_kit_type;
    const calibration_kit user = user_defined_kit();
    user_open_phase = user.open_phase;
    user_short_phase = user.short_phase;
    signal_name = g_signal_setting.signal_name;
    ui_update();
}

void rvx_calibration_set::ui_update()
{
    show_name_in_field(ui->edtCalibrationSetSignalType, shown_setting_name(signal_name));
    ui->edtCalibrationFrequencyStart->setText(QString::number(start_freq, 'g', 6));
    ui->edtCalibrationFrequencyEnd->setText(QString::number(stop_freq, 'g', 6));
    ui->edtCalibrationInitPhase_Open->setText(QString::number(cal_open_phase, 'g', 6));
    ui->edtCalibrationInitPhase_Short->setText(QString::number(cal_short_phase, 'g', 6));
    QRadioButton* points[4] = {ui->rbPoint137, ui->rbPoint275, ui->rbPoint551, ui->rbPoint1103};
    for (int i = 0; i < 4; ++i)
        points[i]->setChecked(i == points_index);
    ui->gpbSelCalKitType->setChecked(cal_kit_type != 2);
    ui->chkSelECalKit->setChecked(cal_kit_type == 2);
    const bool default_kit = cal_open_phase == k_default_kit_phase && cal_short_phase == k_default_kit_phase;
    ui->rbCalKitPNA->setChecked(default_kit);
    ui->rbCalKitUserDef->setChecked(!default_kit);
    ui->edtCalibrationInitPhase_Open->setEnabled(!default_kit);
    ui->edtCalibrationInitPhase_Short->setEnabled(!default_kit);
}

void rvx_calibration_set::on_edtCalibrationFrequencyStart_clicked()
{
    measure_setup::run_frequency_entry(this, false, &start_freq, &stop_freq);
    ui_update();
}

void rvx_calibration_set::on_edtCalibrationFrequencyEnd_clicked()
{
    measure_setup::run_frequency_entry(this, true, &start_freq, &stop_freq);
    ui_update();
}

void rvx_calibration_set::on_edtCalibrationSetSignalType_clicked()
{
    measure_setup::run_standard_pick(this, &start_freq, &stop_freq, &signal_name);
    ui_update();
}

void rvx_calibration_set::enter_phase(double* phase)
{
    // One turn either way at 1 GHz: the range the stored kit is held to. A phase beyond
    // it turns the kit model into numbers no calibration solves with.
    run_range_entry(this, phase, k_kit_phase_range.highest, k_kit_phase_range.lowest, 0, range_plain, QString());
    ui_update();
}

void rvx_calibration_set::on_edtCalibrationInitPhase_Open_clicked()
{
    enter_phase(&cal_open_phase);
}

void rvx_calibration_set::on_edtCalibrationInitPhase_Short_clicked()
{
    enter_phase(&cal_short_phase);
}

void rvx_calibration_set::on_rbPoint137_clicked()
{
    points_index = 0;
}

void rvx_calibration_set::on_rbPoint275_clicked()
{
    points_index = 1;
}

void rvx_calibration_set::on_rbPoint551_clicked()
{
    points_index = 2;
}

void rvx_calibration_set::on_rbPoint1103_clicked()
{
    points_index = 3;
}

void rvx_calibration_set::on_rbCalKitPNA_clicked()
{
    // Phases typed here stay at hand for User Define, as the ones in force do.
    if (cal_open_phase != k_default_kit_phase || cal_short_phase != k_default_kit_phase) {
        user_open_phase = cal_open_phase;
        user_short_phase = cal_short_phase;
    }
    cal_kit_type = 0;
    cal_open_phase = cal_short_phase = k_default_kit_phase;
    ui_update();
}

void rvx_calibration_set::on_rbCalKitUserDef_clicked()
{
    // The phases the user typed last: no kit chosen since erases them.
    cal_kit_type = 1;
    cal_open_phase = user_open_phase;
    cal_short_phase = user_short_phase;
    ui_update();
}

void rvx_calibration_set::on_chkSelECalKit_clicked()
{
    // The electronic kit's calibration replaces the one in force and the stored one, as
    // the Ecal key's does: only on the same word. No keeps the kit chosen before.
    if (cal_kit_type != 2 && g_devtest_setting.cal_kit_type != 2) {
        // A kit whose files give no calibration is refused before anything is asked: a
        // yes to a change that then fails is a question for nothing.
        double reach_start = 0.0, reach_stop = 0.0;
        if (!stored_kit_reach(&reach_start, &reach_stop) && stored_kit_files_of_two_writes()) {
            ui_update();
            const QStringList lines = measure_setup::kit_files_of_two_writes_lines(
                g_cal_on ? tr("The kit and the calibration in force are kept") : tr("The kit in force is kept"));
            show_box(2, box_kind::not_done, lines.value(0), lines.value(1));
            return;
        }
        if (!stored_kit_reach(&reach_start, &reach_stop)) {
            ui_update();
            // Why, as the files' reader found it: a standard no module has, named by its
            // value and point, or files missing or damaged.
            const QString why = kit_files_refusal_text();
            show_box(2, box_kind::not_done, tr("RaroDur calibration failed"),
                     g_cal_on ? tr("%1. The kit and the calibration in force are kept").arg(why)
                              : tr("%1. The kit in force is kept").arg(why));
            return;
        }
        if (!replacing_calibration_agreed(this)) {
            ui_update();
            return;
        }
    }
    cal_kit_type = 2;
    ui->gpbSelCalKitType->setChecked(false);
    ui->chkSelECalKit->setChecked(true);
}

void rvx_calibration_set::on_gpbSelCalKitType_clicked()
{
    ui->gpbSelCalKitType->setChecked(true);
    ui->chkSelECalKit->setChecked(false);
    if (ui->rbCalKitUserDef->isChecked() && !ui->rbCalKitPNA->isChecked()) {
        cal_kit_type = 1;
    } else {
        cal_kit_type = 0;
        ui->rbCalKitPNA->setChecked(true);
    }
}

void rvx_calibration_set::chk_mindtf_frq_range()
{
    tell_dtf_span_in_force(false);
}

void rvx_calibration_set::tell_dtf_span_in_force(bool changed)
{
    // Judged on the sweep in force, which the full-band kit may have narrowed. The box
    // says what Ok left in force, not what it refused: the sweep, the calibration, and
    // the span a DTF sweep needs at its point count.
    const measure_setup::sweep_def in_force = measure_setup::stored_sweep();
    if (measure_core::span_ok(in_force.start, in_force.stop, in_force.points_index))
        return;
    const QString start = QString::number(in_force.start, 'g', 6);
    const QString stop = QString::number(in_force.stop, 'g', 6);
    const QString points = QString::number(points_for_index(in_force.points_index));
    const QString line1 = g_cal_on
        ? tr("In force: %1 ... %2 MHz, %3 points, with the calibration on").arg(start, stop, points)
        : tr("In force: %1 ... %2 MHz, %3 points, with the calibration off").arg(start, stop, points);
    const QString line2 = tr("DTF needs a span of at least %1 at %2 points; this one is %3 MHz")
                              .arg(dtf_min_span_text(in_force.points_index), points,
                                   QString::number(in_force.stop - in_force.start, 'g', 6));
    // A change taken is read before the box goes.
    show_box(0, changed ? box_kind::changed : box_kind::not_done, line1, line2);
}

bool rvx_calibration_set::dtf_refuses(const measure_setup::sweep_def& sweep)
{
    // A DTF measurement is waiting on this sweep: as its own parameter dialog, a span
    // its point count cannot transform is refused before anything changes.
    if (!g_cal_from_measure || !measure_core::is_dtf_mode(g_measure_mode))
        return false;
    measure_setup::sweep_def coming = sweep;
    double reach_start = 0.0, reach_stop = 0.0;
    if (cal_kit_type == k_cal_kit_electronic)
        measure_setup::sweep_under_kit(sweep, &coming, &reach_start, &reach_stop);
    if (measure_core::span_ok(coming.start, coming.stop, coming.points_index))
        return false;
    show_box(0, box_kind::not_done, measure_core::min_delta_f_message(coming.stop - coming.start, coming.points_index),
             tr("Nothing is changed: the sweep, the kit and the calibration in force are kept"));
    return true;
}

void rvx_calibration_set::on_btnCalibrationSetOK_clicked()
{
    keypad_detach_self();
    const measure_setup::sweep_def sweep{start_freq, stop_freq, points_index};
    // The kit counts as part of the calibration: a changed kit alone invalidates it.
    const bool changed = !measure_setup::sweep_equal(sweep, measure_setup::stored_sweep())
        || cal_kit_type != g_devtest_setting.cal_kit_type || cal_open_phase != g_devtest_setting.cal_open_phase
        || cal_short_phase != g_devtest_setting.cal_short_phase;
    if (!measure_setup::sweep_equal(sweep, measure_setup::stored_sweep())) {
        keypad_attach_self();
        if (dtf_refuses(sweep))
            return;
        keypad_detach_self();
    }
    // A sweep or kit that turns the calibration off is asked first (the keypad is off
    // this dialog: the box takes it alone); Cancel leaves the dialog open as it is. The
    // full-band kit chosen was asked about as it was ticked.
    if (changed && !measure_setup::calibration_off_agreed(nullptr, sweep, {cal_kit_type, cal_open_phase, cal_short_phase})) {
        keypad_attach_self();
        return;
    }
    const store_failures before = store_failure_counts();
    const settings_snapshot settings_before;
    bool narrowed_to_tell = false;
    if (changed || signal_name != g_signal_setting.signal_name) {
        // The sweep, the kit and the calibration they give are stored together, or a
        // start puts back the files before.
        const calibration_change_scope change_stored;
        if (changed) {
            // Taken whole with its settings, or not at all.
            measure_setup::stored_sweep_change change;
            // The kit first, so that the sweep change sees the newly chosen kit type.
            put_calibration_kit_in_force({cal_kit_type, cal_open_phase, cal_short_phase});
            // Under the electronic kit the manual phases stay as the dialog shows them;
            // under Default the User Define ones the dialog kept stay the user's.
            g_devtest_setting.cal_open_phase = cal_open_phase;
            g_devtest_setting.cal_short_phase = cal_short_phase;
            if (cal_open_phase == k_default_kit_phase && cal_short_phase == k_default_kit_phase) {
                g_devtest_setting.user_open_phase = user_open_phase;
                g_devtest_setting.user_short_phase = user_short_phase;
            }
            g_signal_setting.signal_name = signal_name;
            if (measure_setup::change_refused(change.apply(sweep, measure_setup::traces_on_rederive::keep))) {
                // The full-band kit cannot be had, or the settings cannot be stored:
                // nothing is taken, and the dialog stays open on what is in force, which
                // the box says is kept.
                // Put back and ended before the box: a stop at it has no change to undo.
                end_calibration_change_record();
                keypad_attach_self();
                take_in_force();
                const QStringList lines = measure_setup::kit_refused_lines();
                show_box(2, measure_setup::kit_refused_kind(), lines.value(0), lines.value(1));
                return;
            }
            narrowed_to_tell = true;
        }
        g_signal_setting.signal_name = signal_name;
        // The records OK changed (the sweep's, the kit's, the cable's loss), no other.
        save_changed_settings(settings_before);
    }
    // Once the change is ended: a stop at the box finds it whole. The keypad is off this
    // dialog while OK runs: the box takes it alone.
    if (narrowed_to_tell)
        measure_setup::tell_if_narrowed(nullptr, sweep);
    keypad_attach_self();
    tell_if_not_saved(this, before);
    tell_dtf_span_in_force(changed);
    leave();
}

void rvx_calibration_set::on_btnCalibrationSetBack_clicked()
{
    leave();
}
