#include "calibration/rvx_calibration.h"
#include "ui_rvx_calibration.h"

#include "calibration/calibration_core.h"
#include "calibration/ecal_port.h"
#include "calibration/rvx_calibration_ecal_process.h"
#include "calibration/rvx_calibration_set.h"

#include "app/base/board.h"
#include "app/base/file_io.h"
#include "app/base/stored_limits.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_commit.h"
#include "app/calfiles/calibration_kit_match.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/calibration_left_text.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "app/base/sweep_in_force.h"
#include "app/termination.h"
#include "engine/engine_calibration.h"
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "shell/services/batterycharging_thread.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/plot.h"
#include "widgets/rvx_calibration_process.h"
#include "widgets/rvx_message_box.h"
#include "widgets/trace_screen_style.h"
#include "files/screen_capture.h"
#include "measure_setup/core/replaced_calibration.h"
#include "measure_setup/core/sweep_range.h"

#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <qwt_plot_curve.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
constexpr double k_full_band_start = 1.0;
constexpr double k_full_band_stop = 6000.0;
constexpr int k_full_band_points_index = 2; // 551 points


bool all_standards_done()
{
    return g_cal_std_done[0] && g_cal_std_done[1] && g_cal_std_done[2];
}

// The calibration goes off together with the data it was made from: a standard flag
// left over zeroed data would let the next standard make "Cal.On" from nothing.
void clear_calibration()
{
    turn_calibration_off(calibration_off_cause::calibration_begun);
    zero_raw_sweeps();
}

// The whole band the full-band sequence measures its standards over.
void set_full_band_sweep()
{
    set_sweep_in_force(k_full_band_start, k_full_band_stop, k_full_band_points_index);
}

// What a calibration sequence that did not finish leaves: the calibration in force, if
// there was one, and the stored one, which only a finished sequence replaces.
QString kept_text(const calibration_backup& in_force)
{
    return calibration_kept_text(in_force.left());
}

// The second line of a failed sequence's box: why, when the disk said, and what is kept.
QString failure_text(write_failure cause, const calibration_backup& in_force)
{
    return calibration_kept_line(cause, in_force.left());
}

// The second line when the electronic kit could not be stored after its calibration: the
// file, why, and what is in force and stored now (where the put-back failed, the files it
// left and what the next start finds).
QString kit_not_stored_text(const QString& files, write_failure cause, const calibration_backup& in_force)
{
    const QString why = write_failure_text(cause);
    const QString kept = kept_text(in_force);
    return rvx_calibration::tr("The kit could not be saved in %1").arg(files) + QStringLiteral(". ")
           + (why.isEmpty() ? kept : why + QStringLiteral(". ") + kept);
}

QString power_mode_text(int index)
{
    switch (index) {
    case 1: return rvx_calibration::tr("[Power Saving Mode]");
    case 2: return rvx_calibration::tr("[Standby Mode]");
    default: return rvx_calibration::tr("[Standard Mode]");
    }
}
} // namespace

QString calibration_prompt_text(int slot)
{
    switch (slot) {
    case slot_open: return rvx_calibration::tr("Please connect the 'Open' calibration");
    case slot_short: return rvx_calibration::tr("Please connect the 'Short' calibration");
    case slot_load: return rvx_calibration::tr("Please connect the 'Load' calibration");
    default: return QString();
    }
}

QString calibration_component_text(int slot)
{
    switch (slot) {
    case slot_open: return rvx_calibration::tr("Open");
    case slot_short: return rvx_calibration::tr("Short");
    case slot_load: return rvx_calibration::tr("Load");
    default: return QStringLiteral("-----");
    }
}

QString electronic_kit_line()
{
    const calibration_kit kit = calibration_kit_in_force();
    return kit.type == k_cal_kit_electronic ? QString()
                         : rvx_calibration::tr("The kit becomes RaroDur in place of %1").arg(measure_setup::kit_name(kit));
}

QString ecal_kit_reach_line()
{
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    const auto mhz = [](double v) { return QString::number(v, 'g', 6); };
    double lo = 0.0, hi = 0.0;
    if (stored_kit_reach(&lo, &hi)) {
        if (start == lo && stop == hi)
            return QString();
        return rvx_calibration::tr("The kit files are replaced too: the kit then reaches %1 ... %2 MHz in place of "
                                   "%3 ... %4 MHz")
            .arg(mhz(start), mhz(stop), mhz(lo), mhz(hi));
    }
    // A first Ecal: its kit reaches the sweep it is made over, and no further.
    if (start <= k_min_sweep_freq && stop >= k_max_sweep_freq)
        return QString();
    return rvx_calibration::tr("The kit then reaches %1 ... %2 MHz only: a sweep beyond it takes another Ecal")
        .arg(mhz(start), mhz(stop));
}

bool replacing_calibration_agreed(QObject* owner, const QString& also)
{
    // The one rule of what a new calibration replaces: the one in force, or a stored one
    // its own kit and sweep would bring back (off now, it is the user's all the same).
    const calibration_replaced what = calibration_a_new_one_replaces();
    if (what == calibration_replaced::none)
        return true;
    // The electronic kit's calibration comes with its kit: OK changes both, and says so.
    const QString kit_line = electronic_kit_line();
    QStringList told;
    if (!kit_line.isEmpty())
        told << kit_line;
    told << measure_setup::replaced_line(what);
    if (!also.isEmpty())
        told << also;
    return run_message_box(owner, 1, box_kind::drop_question, measure_setup::replace_question(what, !kit_line.isEmpty()),
                           told.join(QStringLiteral(". ")));
}

rvx_calibration::rvx_calibration(QWidget* parent) : QDialog(parent), ui(new Ui::rvx_calibration)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    show_battery_gauge(ui->btnBatteryStatus, 5);
    ui->btnShortCut->hide();
    ui->btnCalibrationSmooth->hide();

    display_mode = current_display_mode();
    cal_smooth = g_devtest_setting.cal_smooth_enable != 0;
    draw_date_time();
    g_sweep_slot = slot_measure; // no standard selected yet
    int level = 0;
    if (read_battery_level(&level) && level >= 0 && level < 7) {
        battery_level = level;
        show_battery_gauge(ui->btnBatteryStatus, level);
    }
    right_menu_page = 0;
    ui->sWidCalibrationRightMenu->setCurrentIndex(0);
    if (!g_cal_on)
        clear_calibration();

    plot = new Plot(this);
    for (auto*& curve : curves) {
        curve = new QwtPlotCurve(QString());
        curve->setLegendAttribute(QwtPlotCurve::LegendShowLine);
        curve->setYAxis(QwtPlot::yLeft);
        curve->attach(plot);
    }
    ui->horizontalLayout->addWidget(plot);
    system_set_display_mode(this);
    plot->setAxisScale(QwtPlot::yLeft, 60.0, 0.0);

    side_bar_visible = true;
    resize_plot();
    ui_update();

    battery_qthread = start_battery_worker(this, &battery_worker);
    tick_count = 0;
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_calibration::tmr_update);
    status_timer->start(2000);

    keypad_attach(this);
    leave_on_termination(this, [this] { on_btnCalibrationHome_clicked(); });
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_calibration::~rvx_calibration()
{
    status_timer->stop();
    stop_battery_worker(battery_qthread);
    keypad_detach(this);
    delete ui;
}

// --- drawing ------------------------------------------------------------------------------

void rvx_calibration::ui_update()
{
    draw_info();
    draw_calibration();
}

void rvx_calibration::draw_date_time()
{
    ui->lblTime->setText(hw_clock_now().toString(tr("MM-dd-yyyy hh:mm")));
}

void rvx_calibration::draw_info()
{
    draw_top_status_menu();
    draw_left_status_menu();
    draw_right_menu();
    draw_bottom_menu();
}

void rvx_calibration::draw_top_status_menu()
{
    ui->lblPwrMode->setText(power_mode_text(g_system_setting.power_mode_index));
}

void rvx_calibration::draw_left_status_menu()
{
    const int index = g_signal_setting.points_index;
    ui->lblCalibrationPointVision->setText(index >= 0 && index < 6 ? g_points_text[index] : QString());
    ui->lblCalibrationChoixVision->setText(calibration_component_text(g_sweep_slot));
    const QString start = QString::number(g_signal_setting.start_freq, 'g', 6);
    const QString stop = QString::number(g_signal_setting.stop_freq, 'g', 6);
    ui->lblCalibrationFrequencyStartVision->setText(start + tr(" [MHz]"));
    ui->lblCalibrationFrequencyEndVision->setText(stop + tr(" [MHz]"));
    ui->lblCalibrationXMin->setText(start + QStringLiteral("    "));
    ui->lblCalibrationXMax->setText(stop);

    const int m = current_display_mode();
    ui->lblCalibrationOnOff->setStyleSheet(calibration_core::cal_state_style(g_cal_on, m));
    ui->lblCalibrationOnOff->setText(g_cal_on ? tr("Cal.On") : tr("Cal.Off"));
    const struct {
        QWidget* dot;
        bool flag;
    } dots[4] = {{ui->widCalibrationOnOff, g_cal_on != 0},
                 {ui->widCalibrationOpen, g_cal_std_done[0] != 0},
                 {ui->widCalibrationShort, g_cal_std_done[1] != 0},
                 {ui->widCalibrationLoad, g_cal_std_done[2] != 0}};
    for (const auto& d : dots)
        set_widget_background_pixmap(d.dot, calibration_core::cal_state_dot(d.flag, m));
}

void rvx_calibration::draw_right_menu()
{
    ui->btnCalibrationSmooth->setText(cal_smooth ? tr("Smooth[On]") : tr("Smooth[Off]"));
}

void rvx_calibration::draw_bottom_menu()
{
    if (g_cal_from_measure) {
        ui->btnCalibrationHome->setIcon(QIcon(QStringLiteral(":photo-ps/back.png")));
        ui->btnCalibrationHome->setText(tr("Back To Measurement Mode"));
    } else {
        ui->btnCalibrationHome->setIcon(QIcon(QStringLiteral(":photo-ps/user-home.png")));
        ui->btnCalibrationHome->setText(tr("Return"));
    }
}

void rvx_calibration::draw_calibration()
{
    ui->lblCalibrationUnitConversion->setText(tr("MHz"));
    const double span = g_signal_setting.stop_freq - g_signal_setting.start_freq;
    plot->set_xmax_length(span);
    if (calibration_core::offered_points_index(g_signal_setting.points_index)) {
        const int n = current_points();
        const QVector<double> x = calibration_core::curve_x(span, n);
        for (int s = 0; s < 3; ++s)
            curves[s]->setSamples(x, calibration_core::curve_levels(g_cal_raw[s][col_magnitude],
                                                                    g_cal_raw[s][col_gain], n, cal_smooth));
    } else {
        // A point count the raw buffers cannot hold (from an imported file) has no curves.
        for (auto* curve : curves)
            curve->setSamples(QVector<double>(), QVector<double>());
    }
    plot->replot();
}

void rvx_calibration::resize_plot()
{
    ui->sWidCalibrationRightMenu->setVisible(side_bar_visible);
    ui->btnSideBarSwitch->setText(g_arrow_texts[side_bar_visible ? 1 : 0]);
}

void rvx_calibration::on_btnSideBarSwitch_clicked()
{
    side_bar_visible = !side_bar_visible;
    resize_plot();
}

void rvx_calibration::on_btnCalibrationSmooth_clicked()
{
    cal_smooth = !cal_smooth;
    draw_info();
    draw_calibration();
}

void rvx_calibration::system_set_display_mode(QWidget*)
{
    const int m = current_display_mode();
    display_mode = m;
    // The plot keeps its own display-mode colours: a style sheet over the whole screen
    // would hold it at the light palette in every mode.
    trace_screen_style::apply_screen_colours(m, this, plot);
    QLabel* legends[3] = {ui->lblCalibrationOpenFinish, ui->lblCalibrationShortFinish, ui->lblCalibration50omsFinish};
    for (int s = 0; s < 3; ++s) {
        const QColor colour = trace_screen_style::curve_color(m, s);
        // The legend is text on the window: the curve's hue, shaded until it reads as
        // drawn.
        const QColor legend = readable_on(colour, display_window_color(m), k_text_colour_contrast);
        legends[s]->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(legend.name()));
        curves[s]->setPen(QPen(colour));
    }
    ui->lblPwrMode->setStyleSheet(trace_screen_style::status_label(m));
    ui->lblTime->setStyleSheet(trace_screen_style::status_label(m));
    for (QLabel* l : {ui->lblCalibrationPointVision, ui->lblCalibrationChoixVision,
                      ui->lblCalibrationFrequencyStartVision, ui->lblCalibrationFrequencyEndVision,
                      ui->lblCalibrationPoint, ui->lblCalibrationChoix, ui->lblCalibrationFrequencyStart,
                      ui->lblCalibrationFrequencyEnd})
        l->setStyleSheet(trace_screen_style::info_label(m));
    for (QLabel* l : {ui->lblCalibrationXMin, ui->lblCalibrationUnitConversion, ui->lblCalibrationXMax})
        l->setStyleSheet(trace_screen_style::caption_label(m));
    ui->lblCalibrationOnOff->setStyleSheet(calibration_core::cal_state_style(g_cal_on, m));
    ui->btnSideBarSwitch->setStyleSheet(trace_screen_style::flat_button(m));
    const QString keys = trace_screen_style::menu_button(m);
    for (QPushButton* b : ui->sWidCalibrationRightMenu->findChildren<QPushButton*>())
        b->setStyleSheet(keys);
    for (QPushButton* b : {ui->btnShortCut, ui->btnCalibrationFileOp, ui->btnCalibrationHome})
        b->setStyleSheet(keys);
    update();
}

void rvx_calibration::paintEvent(QPaintEvent*)
{
    display_mode = current_display_mode();
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), 30), QPixmap(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(display_mode)));
}

// --- status timer and battery ---------------------------------------------------------------

void rvx_calibration::tmr_update()
{
    draw_date_time();
    if (tick_count > 59) {
        tick_count = 0;
        hw_update_fan();
    } else {
        ++tick_count;
    }
    emit gocheck_batterycharging();
}

void rvx_calibration::batterycharging_checkover(int level)
{
    if (level < 0 || level >= 7)
        return;
    show_battery_gauge(ui->btnBatteryStatus, level);
    if (level == 4 && g_low_battery_alarm)
        run_low_battery_warning(this);
}

// --- keys ---------------------------------------------------------------------------------

void rvx_calibration::do_uartkeypad_pressed(int index)
{
    deliver_panel_key(this, index);
}

void rvx_calibration::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        ui->btnCalibrationHome->click();
        return; // the screen is closed
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    case Qt::Key_F2:
        run_display_mode_key_from(this, [this](int mode) {
            display_mode = mode;
            system_set_display_mode(this);
        });
        break;
    case Qt::Key_F3:
        take_screenshot();
        break;
    case Qt::Key_F4:
        run_file_operation(1);
        break;
    case Qt::Key_F5:
        on_btnSideBarSwitch_clicked();
        break;
    default:
        break;
    }
    ui_update();
}

// --- standards ----------------------------------------------------------------------------

void rvx_calibration::on_btnCalibrationOpen_clicked()
{
    g_sweep_slot = slot_open;
    do_calibration(slot_open);
}

void rvx_calibration::on_btnCalibrationShort_clicked()
{
    g_sweep_slot = slot_short;
    do_calibration(slot_short);
}

void rvx_calibration::on_btnCalibration50oms_clicked()
{
    g_sweep_slot = slot_load;
    do_calibration(slot_load);
}

bool rvx_calibration::ask_for_standard()
{
    auto* box = new rvx_message_box(nullptr);
    box->set_page(0);
    box->set_title(message_box_title(0));
    box->set_message(false, calibration_prompt_text(g_sweep_slot));
    box->set_auto_close(false);
    box->exec();
    const bool ok = box->b_ok;
    delete box;
    return ok;
}

void rvx_calibration::measure_standard()
{
    auto* process = new rvx_calibration_process(nullptr);
    process->exec();
    delete process;
}

void rvx_calibration::show_failure(const QString& text, const QString& cause)
{
    run_message_box(nullptr, 2, text, cause);
}

void rvx_calibration::show_failure(const QString& text, const QString& cause, const calibration_left& left)
{
    run_message_box(nullptr, 2, calibration_left_kind(left), text, cause);
}

void rvx_calibration::show_not_kept(const QString& text, const QString& cause)
{
    run_message_box(nullptr, 2, box_kind::state_lost, text, cause);
}

void rvx_calibration::do_calibration(int slot)
{
    if (slot < slot_open || slot > slot_load || g_sweep_slot != slot)
        return;
    ui_update();
    keypad_detach(this);
    if (!calibration_core::offered_points_index(g_signal_setting.points_index)) {
        show_failure(tr("Set 137, 275, 551 or 1103 data points first"));
    } else if (g_devtest_setting.cal_kit_type == 2) {
        run_full_band_sequence();
    } else if (!kit_in_force_reproduces_calibration()) {
        measure_standards_anew();
    } else if (new_set_agreed() && ask_for_standard()) {
        measure_kit_standard();
    }
    keypad_attach(this);
    ui_update();
}

void rvx_calibration::measure_standards_anew()
{
    if (!run_message_box(nullptr, 1, box_kind::drop_question,
                         tr("This standard cannot be measured alone over the calibration in force"),
                         tr("No kit here reproduces its terms: measure all three standards. %1 turns the calibration "
                            "off and measures this one first")
                             .arg(box_ok_label())))
        return;
    if (!ask_for_standard())
        return;
    clear_calibration();
    ui_update();
    measure_kit_standard();
}

bool rvx_calibration::new_set_agreed()
{
    if (g_cal_std_done[0] || g_cal_std_done[1] || g_cal_std_done[2])
        return true;
    const calibration_replaced what = calibration_a_new_one_replaces();
    if (what != calibration_replaced::stored)
        return true;
    return run_message_box(nullptr, 1, box_kind::drop_question, measure_setup::replace_question(what, false),
                           measure_setup::replaced_line(what) + QStringLiteral(". ")
                               + tr("The new one takes its place once Open, Short and Load are measured"));
}

void rvx_calibration::measure_kit_standard()
{
    // A standard measured with the other two done makes a new calibration, in force only
    // once it is stored: otherwise the one before stays, in force and in store.
    calibration_backup before;
    measure_standard();
    if (!all_standards_done())
        return;
    if (!g_cal_on) {
        // Standards that determine no terms (two of them measured alike) are no
        // calibration: the standard's earlier sweep and the calibration stay.
        before.restore();
        ui_update();
        show_failure(tr("The standards measured make no calibration"), kept_text(before));
        return;
    }
    const write_failure not_stored = commit_calibration(before);
    if (not_stored == write_failure::none)
        return;
    ui_update();
    const QStringList lines = calibration_not_stored_lines(not_stored, before.left());
    show_not_kept(lines.value(0), lines.value(1));
}

void rvx_calibration::run_full_band_sequence()
{
    // It replaces the calibration and the kit's files, as an Ecal does: asked first.
    if (!replacing_calibration_agreed(nullptr, tr("The RaroDur kit's files are replaced by the standards measured "
                                                  "now over 1 ... 6000 MHz")))
        return;
    // The calibration in force, its sweep and traces stay until a complete new
    // calibration replaces them: a prompt cancelled or a failure puts them back.
    calibration_backup in_force;
    in_force.keep_stored_kit_files();
    const int n = g_points_table[k_full_band_points_index];
    bool measuring = false;
    for (int j = slot_open; j <= slot_load; ++j) {
        g_sweep_slot = j;
        if (!ask_for_standard())
            continue;
        if (!measuring) {
            // The first standard the user connected: from here the whole band is swept
            // and the standards are measured anew.
            measuring = true;
            set_full_band_sweep();
            clear_calibration();
        }
        ui_update();
        measure_standard();
        ui_update();
    }
    if (!measuring)
        return; // every prompt cancelled: nothing was measured, nothing changed
    if (!all_standards_done()) {
        in_force.restore();
        ui_update();
        run_message_box(nullptr, 1, tr("Full-band calibration not completed"), kept_text(in_force));
        return;
    }

    // Both files at once, and only from a complete set of standards.
    using namespace calibration_core;
    calculate_x1x2x3();
    const QString stamp = new_kit_pair_stamp();
    // The electronic kit's model is the module's characterization: the manual kit's
    // phases left in the settings are no part of it. The kit's pair and the calibration
    // from it are stored together, or a start puts back the files before.
    const calibration_change_scope change;
    const write_result written = write_kit_files(
        g_data_dir, ecal_kit_t_file_text(k_ecal_no_id, stamp, k_full_band_start, k_full_band_stop, n),
        kit_x_file_text(k_ecal_no_id, stamp, k_full_band_start, k_full_band_stop, g_cal_raw, term_values(g_x_terms[0], n),
                        term_values(g_x_terms[1], n), term_values(g_x_terms[2], n)));
    const write_failure not_written = written.cause;
    // The user's sweep again, for which the stored files give the calibration; without
    // them (load_ecal_data changes nothing then) the calibration in force stays.
    in_force.restore();
    if (written && load_ecal_data()) {
        commit_calibration_in_force(true);
        clear_trace_pages(); // a new calibration: no trace of the old one stays
        const write_failure not_stored = commit_calibration(in_force);
        end_calibration_change_record(); // before any box: a stop at it finds the change ended
        ui_update();
        if (not_stored != write_failure::none)
            show_not_kept(tr("The full-band calibration could not be saved"), failure_text(not_stored, in_force));
        return;
    }
    // Kit files that give no calibration are not kept either.
    in_force.restore_stored();
    end_calibration_change_record(); // before any box: a stop at it finds the change ended
    ui_update();
    // The standards the user measured: either their files could not be stored, or they
    // make no calibration.
    if (not_written != write_failure::none)
        show_not_kept(tr("The full-band calibration could not be saved"), failure_text(not_written, in_force));
    else
        show_failure(tr("The standards measured make no calibration"), failure_text(not_written, in_force),
                     in_force.left());
}

// --- parameter dialog ---------------------------------------------------------------------

void rvx_calibration::on_btnCalibrationSet_clicked()
{
    status_timer->stop();
    keypad_detach(this);
    auto* dialog = new rvx_calibration_set(nullptr);
    dialog->exec();
    delete dialog;
    keypad_attach(this);
    ui_update();
    status_timer->start(2000);
}

// --- file page ------------------------------------------------------------------------------

void rvx_calibration::on_btnCalibrationFileOp_clicked()
{
    right_menu_page = right_menu_page == 0 ? 1 : 0;
    ui->sWidCalibrationRightMenu->setCurrentIndex(right_menu_page);
}

void rvx_calibration::on_btnCalibrationFileBack_clicked()
{
    on_btnCalibrationFileOp_clicked();
}

void rvx_calibration::run_file_operation(int code)
{
    run_save_import(this, code);
    ui_update();
}

void rvx_calibration::on_btnCalibrationFileSaveData_clicked()
{
    run_file_operation(1);
}

void rvx_calibration::on_btnCalibrationFileImportData_clicked()
{
    run_file_operation(2);
}

void rvx_calibration::on_btnCalibrationFileDel_clicked()
{
    run_file_operation(3);
}

void rvx_calibration::on_btnCalibrationFileSaveImage_clicked()
{
    take_screenshot();
}

void rvx_calibration::take_screenshot()
{
    ::take_screenshot(this, ui->lblTime, 0);
}

// --- electronic calibration -----------------------------------------------------------------

void rvx_calibration::on_btnCalibrationEcal_clicked()
{
    if (!calibration_core::offered_points_index(g_signal_setting.points_index)) {
        keypad_detach(this);
        show_failure(tr("Set 137, 275, 551 or 1103 data points first"));
        keypad_attach(this);
        return;
    }
    g_ecal_port_name = QString::fromLatin1(
        calibration_core::port_from_file(QStringLiteral("port_ecal.ini"), g_ecal_port_name.toLatin1()));
    // A port file refused is said before the module is driven on the port kept.
    tell_files_not_read(this);
    // Kit data of another module are asked about first: whoever keeps them needs no
    // question of the calibration, and whoever replaces the calibration knows they go.
    QString agreed_id;
    if (!rvx_calibration_ecal_process::module_agreed_first(this, &agreed_id))
        return;
    // The sequence replaces the calibration in force and the stored one: only on the
    // user's word, and silence is no yes.
    // The module's kit files, written for the sweep in force, replace the stored ones and
    // their reach: a kit that reached further reaches only this sweep afterwards.
    if (!replacing_calibration_agreed(this, ecal_kit_reach_line()))
        return;
    status_timer->stop();
    keypad_detach(this);

    auto* sequence = new rvx_calibration_ecal_process(nullptr);
    sequence->agreed_id = agreed_id;
    connect(sequence, &rvx_calibration_ecal_process::need_ui_update, this, &rvx_calibration::ui_update);
    // Replaced only by the complete calibration the module gives: a sequence that fails
    // puts back the calibration in force, its sweep and its traces.
    calibration_backup in_force;
    in_force.keep_stored_kit_files();
    in_force.keep_stored_calibration();
    // The kit's pair, the calibration and the kit type are stored together, or a start
    // puts back the files before.
    const calibration_change_scope change;
    const int kit_before = g_devtest_setting.cal_kit_type;
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    const int points_index = g_signal_setting.points_index;
    sequence->exec();
    const bool completed = sequence->completed;
    const bool started = sequence->started;
    const write_failure not_written = sequence->files_failure;
    delete sequence;
    set_sweep_in_force(start, stop, points_index);

    if (completed && load_ecal_data()) {
        commit_calibration_in_force(true);
        // Measured with the electronic kit, and stored as measured under it; a store that
        // fails puts the kit before back with the calibration.
        g_devtest_setting.cal_kit_type = 2;
        const write_failure not_stored = commit_calibration(in_force);
        if (not_stored == write_failure::none) {
            // The kit type goes with the calibration it describes, stored after it: the
            // next start never loads the calibration kept before under the electronic kit,
            // and this one only under it. A kit that cannot be stored is not put in force,
            // nor the calibration that needs it: the next start would find the kit before
            // with this calibration.
            const store_failures before = store_failure_counts();
            settings_store_result stored;
            stored.add(k_devtest_setting_file, save_devtest_setting());
            if (stored || kit_before == 2) {
                end_calibration_change_record(); // before any box: a stop at it finds the change ended
                ui_update();
                tell_if_not_saved(nullptr, before);
            } else {
                const QString files = stored.not_stored.join(QStringLiteral(", "));
                const auto cause = stored.cause;
                in_force.restore();
                in_force.restore_stored();
                end_calibration_change_record(); // before any box: a stop at it finds the change ended
                ui_update();
                show_not_kept(tr("RaroDur calibration failed"), kit_not_stored_text(files, cause, in_force));
            }
        } else {
            end_calibration_change_record(); // before any box: a stop at it finds the change ended
            ui_update();
            show_not_kept(tr("The RaroDur calibration could not be saved"), failure_text(not_stored, in_force));
        }
    } else if (started) {
        // The module's standards were measured but make no calibration: the one in force
        // stays, as it was before the sequence cleared it for the standards, and so do
        // the stored kit files.
        in_force.restore();
        in_force.restore_stored();
        end_calibration_change_record(); // before any box: a stop at it finds the change ended
        ui_update();
        if (not_written != write_failure::none)
            show_not_kept(tr("The RaroDur calibration could not be saved"), failure_text(not_written, in_force));
        else
            show_failure(tr("RaroDur calibration failed"), failure_text(not_written, in_force), in_force.left());
    }
    // A module refused before anything was measured leaves everything as it was.
    keypad_attach(this);
    ui_update();
    status_timer->start(2000);
}

// --- leaving --------------------------------------------------------------------------------

void rvx_calibration::on_btnCalibrationHome_clicked()
{
    g_devtest_setting.cal_smooth_enable = cal_smooth ? 1 : 0;
    g_cal_from_measure = 0;
    stop_battery_worker(battery_qthread);
    // Without a calibration no swept trace is kept; a trace imported from a file is
    // the file's, and leaving the screen changes nothing of it.
    if (!g_cal_on)
        clear_swept_trace_pages();
    keypad_detach(this);
    close();
}
