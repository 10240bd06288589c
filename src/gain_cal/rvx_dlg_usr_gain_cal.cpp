/*
 * Runs the user's gain calibration: choose or search a test frequency, measure the seven switch
 * states, solve the six stage gains and store them. The frequency dialog and the search both leave
 * their result in `frontend`, which the calibration reads. The calibration fills `stage_gain` and
 * sets `stage_gain_valid`, which decides whether the write step may replace g_gain_table, the gain
 * file and the board's gains. The constructor may switch the power register on, and
 * on_btnBack_clicked puts it back, so leaving has to go through that handler.
 */
#include "gain_cal/rvx_dlg_usr_gain_cal.h"
#include "ui_rvx_dlg_usr_gain_cal.h"

#include "app/base/file_io.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "engine/dsp_board.h"
#include "app/base/board.h"
#include "app/termination.h"
#include "gain_cal/rvx_gain_calibration_set.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {
// Indexed by stage, in the same order as stage_label, `stage_gain` and g_gain_table; a change of
// order must be made in each of them.
const char* const k_stage_prefix[k_stage_count] = {"    3dB:  ", "    6dB:  ", "  -10dB: ",
                                                   "   12dB:  ", "  -32dB: ", "   24dB:  "};
constexpr int k_power_on = 10;
constexpr int k_power_saving = 0;
} // namespace

rvx_dlg_usr_gain_cal::rvx_dlg_usr_gain_cal(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_usr_gain_cal)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Qt makes push buttons in a dialog auto-default, which lets Enter click one of them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    load_gain_table();
    // Power Saving is suspended for the dialog's life on the register alone: the setting
    // stays as the user chose it, so no save meanwhile can make the change permanent.
    saved_power_mode = g_system_setting.power_mode_index;
    // Only mode 1 touches the register, and on_btnBack_clicked tests the same saved value, so the
    // two writes stay paired.
    if (saved_power_mode == 1)
        dsp_write_reg(g_dsp_handle, k_dsp_power_register, k_power_on);
    // Until a calibration is run, the labels show the gains in force.
    show_stage_gains(g_gain_table);
    // Nothing measured yet: there is nothing to write.
    ui->btnWriteFile->setEnabled(false);
    system_set_display_mode(this);
    keypad_attach(this);
    // The gain file, when it was refused, is said over the dialog.
    tell_files_not_read_when_shown(this);
    // Termination takes the same way out as the Back key, so the power register is restored then
    // too.
    leave_on_termination(this, [this] { on_btnBack_clicked(); });
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_dlg_usr_gain_cal::~rvx_dlg_usr_gain_cal()
{
    // The keypad is released while the dialog's widgets still exist.
    keypad_detach(this);
    delete ui;
}

QString rvx_dlg_usr_gain_cal::stage_label_text(int stage, double gain)
{
    return QString::fromLatin1(k_stage_prefix[stage]) + QString("%1").arg(gain, 0, 'f', 1);
}

QLabel* rvx_dlg_usr_gain_cal::stage_label(int stage) const
{
    QLabel* const labels[k_stage_count] = {ui->lbl3dB,  ui->lbl6dB,   ui->lbln10dB,
                                           ui->lbl12dB, ui->lbln32dB, ui->lbl24dB};
    return labels[stage];
}

void rvx_dlg_usr_gain_cal::show_stage_gains(const double* gains)
{
    for (int s = 0; s < k_stage_count; ++s)
        stage_label(s)->setText(stage_label_text(s, gains[s]));
}

void rvx_dlg_usr_gain_cal::ui_update() {}

void rvx_dlg_usr_gain_cal::paintEvent(QPaintEvent*)
{
    draw_dialog_frame(this);
}

void rvx_dlg_usr_gain_cal::keyPressEvent(QKeyEvent* event)
{
    // The event stops here and does not reach QDialog, where Escape would reject the dialog
    // without the register restore in on_btnBack_clicked.
    event->accept();
}

void rvx_dlg_usr_gain_cal::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_dlg_usr_gain_cal::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    ui->lblTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_dlg_usr_gain_cal::on_btnSetFrq_clicked()
{
    // The parameter dialog works directly on `frontend`, so both the search and the calibration
    // use what it leaves there.
    run_gain_parameter_dialog(this, &frontend);
    ui->lblFrq->setText(QObject::tr("    Frq:  ") + QString::number(frontend.start_freq, 'g', 6) +
                        QObject::tr("Mhz"));
    // A level shown earlier belonged to the earlier frequency, so it is blanked.
    ui->lblVpp->setText(QObject::tr("    Vpp:  ------"));
}

void rvx_dlg_usr_gain_cal::on_btnScanFrq_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    set_rx_path(frontend.rx_path);
    // The search runs with both attenuators and the four gain stages off, the bare level the
    // calibration later builds on.
    set_switch_state(false, false, 0);
    dsp_write_reg(g_dsp_handle, k_reg_capture_mode, 10);
    // The default setting gives 31 frequencies. A count of 0 skips the loop and returns to the
    // first page without a message.
    const int count = sweep_point_count(frontend.start_freq, frontend.stop_freq, frontend.step_freq);
    bool failed = false;
    for (int k = 0; k < count; ++k) {
        const double f = sweep_frequency(frontend.start_freq, frontend.step_freq, k);
        set_test_frequency(f);
        arm_capture();
        if (!capture_adc_block(samples, nullptr)) {
            failed = true;
            break;
        }
        const double v = compute_vpp(samples);
        ui->lblInfo1->setText(QObject::tr("Frq: ") + QString("%1").arg(f, 0, 'f', 1) + " MHz");
        ui->lblInfo2->setText(QObject::tr("Vpp: ") + QString("%1").arg(v, 0, 'f', 1));
        // The first frequency with a level from 50 to 120 counts ends the search: 49.9 goes on,
        // 50.0 stops. It becomes start_freq, so the calibration measures there and a later search
        // begins there. Without a match the setting and both labels stay as they were.
        if (v >= 50.0 && v <= 120.0) {
            ui->lblFrq->setText(QObject::tr("    Frq:  ") + QString::number(f, 'g', 6) + " MHz");
            ui->lblVpp->setText(QObject::tr("    Vpp:  ") + QString::number(v, 'g', 6));
            frontend.start_freq = f;
            break;
        }
    }
    // The page is switched back before the message, so the dialog is in its normal state behind
    // it.
    ui->stackedWidget->setCurrentIndex(0);
    if (failed)
        run_message_box(this, 2, QObject::tr("Capture failed"),
                        QObject::tr("The search was stopped"));
}

bool rvx_dlg_usr_gain_cal::measure_state_level(int state, double* level)
{
    // Columns 0 to 2 hold the gain mask, the -10 dB switch and the -32 dB switch; set_switch_state
    // takes them in the reverse order.
    const int32_t* row = g_gain_stage_table[state];
    set_switch_state(row[2] != 0, row[1] != 0, row[0]);
    arm_capture();
    // Three captures of four windows add twelve peak-to-peak spans, hence the division by 12:
    // twelve spans of 80 sum to 960 and give 80. `level` is written only when the three blocks
    // have arrived.
    double total = 0.0;
    for (int c = 0; c < 3; ++c) {
        if (!capture_adc_block(samples, nullptr))
            return false;
        const window_sums s = capture_window_sums(samples);
        total += s.max_sum - s.min_sum;
    }
    *level = total / 12.0;
    return true;
}

void rvx_dlg_usr_gain_cal::on_btnGainCal_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    ui->lblInfo1->setText(QObject::tr("Gain: ------"));
    ui->lblInfo2->setText(QObject::tr("Vpp:  ------"));
    // Frequency, capture mode and path stay fixed for the whole run; only the switches change from
    // state to state, so the level ratios show the stages alone.
    set_test_frequency(frontend.start_freq);
    dsp_write_reg(g_dsp_handle, k_reg_capture_mode, 10);
    set_rx_path(frontend.rx_path);
    double levels[k_switch_states] = {};
    // State 0 is the reference that solve_stage_gains divides the other levels by.
    for (int k = 0; k < k_switch_states; ++k) {
        if (!measure_state_level(k, &levels[k])) {
            // A block that did not arrive leaves no level to solve from: no result.
            stage_gain_valid = false;
            // This also withdraws the right to write a result that passed in an earlier run.
            ui->btnWriteFile->setEnabled(false);
            ui->stackedWidget->setCurrentIndex(0);
            run_message_box(this, 2, QObject::tr("Capture failed"),
                            QObject::tr("No gain was calibrated"));
            return;
        }
        ui->lblInfo1->setText(QObject::tr("Gain: ") + QString::number(g_gain_stage_table[k][3]) + " dB");
        ui->lblInfo2->setText(QObject::tr("Vpp:  ") + QString("%1").arg(levels[k], 0, 'f', 1));
    }
    double gains[k_stage_count];
    solve_stage_gains(levels, gains);
    // The readings of the last state stay on the page for half a second.
    delay_ms(500);
    // The replacement has to come before the pass check, because levels of 0 solve to NaN, which
    // fails. Drawn gains can fail as well: 3 dB x 1.05 = 3.15 lies within 2.7 to 3.3, but 3 dB x
    // 1.2 = 3.6 does not.
    if (dsp_link_is_builtin()) {
        // No board: every level reads 0, so nominal gains with drawn factors stand in.
        for (int s = 0; s < k_stage_count; ++s)
            gains[s] = stage_nominal(s) * k_sim_gain_factors[draw_sim_gain_index()];
    }
    std::copy(gains, gains + k_stage_count, stage_gain);
    show_stage_gains(stage_gain);
    bool all_pass = true;
    for (int s = 0; s < k_stage_count; ++s) {
        const bool pass = stage_gain_passes(s, stage_gain[s]);
        stage_label(s)->setStyleSheet(pass_fail_style(pass, current_display_mode()));
        all_pass = all_pass && pass;
    }
    // One stage outside its window blocks the writing of all six, since the table is stored as a
    // whole.
    stage_gain_valid = all_pass;
    ui->btnWriteFile->setEnabled(all_pass);
    ui->stackedWidget->setCurrentIndex(0);
}

void rvx_dlg_usr_gain_cal::on_btnWriteFile_clicked()
{
    if (!stage_gain_valid)
        return;
    double previous[k_stage_count];
    // save_gain_table takes no gains as arguments, so the new ones must be in g_gain_table before
    // the call. The copy of the old ones allows the way back if the save fails.
    std::copy(g_gain_table, g_gain_table + k_stage_count, previous);
    std::copy(stage_gain, stage_gain + k_stage_count, g_gain_table);
    const write_result written = save_gain_table();
    if (!written) {
        // The file keeps the last calibration; so do the table and the board.
        std::copy(previous, previous + k_stage_count, g_gain_table);
        // Why, when the disk said: a full disk wants room, a write-protected one no deleting.
        const QString cause = write_failure_text(written.cause);
        // The gains just measured are kept nowhere: said until Ok.
        run_message_box(this, 2, box_kind::state_lost, QObject::tr("Gain file not written"),
                        cause.isEmpty() ? QObject::tr("The previous calibration is kept")
                                        : QObject::tr("%1: the previous calibration is kept").arg(cause));
        return;
    }
    // Reached only after a successful save, so the board, the table and the file change together.
    dsp_load_gain_table();
    // The gain table in force and stored changed: said until Ok.
    run_message_box(this, 0, box_kind::changed, QObject::tr("Finished"));
}

void rvx_dlg_usr_gain_cal::on_btnBack_clicked()
{
    // The user's setting was never changed, so writing the register is enough to resume Power
    // Saving.
    if (saved_power_mode == 1)
        dsp_write_reg(g_dsp_handle, k_dsp_power_register, k_power_saving);
    close();
}
