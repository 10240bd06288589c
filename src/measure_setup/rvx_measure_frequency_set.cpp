#include "measure_setup/rvx_measure_frequency_set.h"

#include "app/calfiles/cal_change_record.h"

#include "ui_rvx_measure_frequency_set.h"

#include "measure_setup/param_entry.h"
#include "measure_setup/core/sweep_range.h"

#include "app/settings_snapshot.h"
#include "app/state/state_settings.h"
#include "app/settings/store_failures.h"
#include "widgets/name_display.h"
#include "widgets/rvx_message_box.h"

rvx_measure_frequency_set::rvx_measure_frequency_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_measure_frequency_set", 400, 300),
      ui(new Ui::rvx_measure_frequency_set)
{
    ui->setupUi(this);
    use_title(ui->lblMeasureSetTitle);
    set_keys(ui->btnMeasureSetOK, ui->btnMeasureSetBack);
    start_freq = g_signal_setting.start_freq;
    stop_freq = g_signal_setting.stop_freq;
    signal_name = g_signal_setting.signal_name;
    // The dialog offers 137..1103 points; another stored index (2207 points, from an
    // edited file, which the raw buffers cannot hold) shows as 551 and OK applies it.
    const int p = g_signal_setting.points_index;
    points_index = p >= 0 && p < 4 ? p : 2;
    ui_update();
    finish_setup();
}

rvx_measure_frequency_set::~rvx_measure_frequency_set()
{
    delete ui;
}

void rvx_measure_frequency_set::ui_update()
{
    QRadioButton* points[4] = {ui->rbPoint137, ui->rbPoint275, ui->rbPoint551, ui->rbPoint1103};
    for (int i = 0; i < 4; ++i)
        points[i]->setChecked(i == points_index);
    ui->edtmeasureSetFrequencyStart->setText(QString::number(start_freq, 'g', 6));
    ui->edtmeasureSetFrequencyEnd->setText(QString::number(stop_freq, 'g', 6));
    show_name_in_field(ui->edtmeasureSetSignalType, shown_setting_name(signal_name));
}

void rvx_measure_frequency_set::on_rbPoint137_clicked() { points_index = 0; }
void rvx_measure_frequency_set::on_rbPoint275_clicked() { points_index = 1; }
void rvx_measure_frequency_set::on_rbPoint551_clicked() { points_index = 2; }
void rvx_measure_frequency_set::on_rbPoint1103_clicked() { points_index = 3; }

void rvx_measure_frequency_set::on_edtmeasureSetFrequencyStart_clicked()
{
    measure_setup::run_frequency_entry(this, false, &start_freq, &stop_freq);
    ui_update();
}

void rvx_measure_frequency_set::on_edtmeasureSetFrequencyEnd_clicked()
{
    measure_setup::run_frequency_entry(this, true, &start_freq, &stop_freq);
    ui_update();
}

void rvx_measure_frequency_set::on_edtmeasureSetSignalType_clicked()
{
    measure_setup::run_standard_pick(this, &start_freq, &stop_freq, &signal_name);
    ui_update();
}

void rvx_measure_frequency_set::on_btnMeasureSetOK_clicked()
{
    const measure_setup::sweep_def sweep{start_freq, stop_freq, points_index};
    changed = !measure_setup::sweep_equal(sweep, measure_setup::stored_sweep());
    // A sweep that turns the calibration off is asked first; Cancel leaves the dialog
    // open on the values chosen.
    if (changed && !measure_setup::calibration_off_agreed(this, sweep)) {
        changed = false;
        return;
    }
    if (changed || signal_name != g_signal_setting.signal_name) {
        const store_failures before = store_failure_counts();
        const settings_snapshot settings_before;
        bool narrowed_to_tell = false;
        if (changed) {
            measure_setup::stored_sweep_change change;
            g_signal_setting.signal_name = signal_name;
            if (measure_setup::change_refused(change.apply(sweep, measure_setup::traces_on_rederive::zero))) {
                // Nothing is taken: the dialog stays open on the values the user chose,
                // the change ended before the box (a stop at it has nothing to undo).
                end_calibration_change_record();
                changed = false;
                const QStringList lines = measure_setup::kit_refused_lines();
                run_message_box(this, 2, measure_setup::kit_refused_kind(), lines.value(0), lines.value(1));
                return;
            }
            narrowed_to_tell = true;
        }
        // Said once the change is ended.
        if (narrowed_to_tell)
            measure_setup::tell_if_narrowed(this, sweep);
        g_signal_setting.signal_name = signal_name;
        // The records OK changed (the sweep's, the name's, the cable's loss), no other.
        save_changed_settings(settings_before);
        tell_if_not_saved(this, before);
    }
    leave();
}

void rvx_measure_frequency_set::on_btnMeasureSetBack_clicked()
{
    leave();
}
