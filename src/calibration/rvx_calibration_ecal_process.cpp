#include "calibration/rvx_calibration_ecal_process.h"
#include "ui_rvx_calibration_ecal_process.h"

#include "calibration/calibration_core.h"
#include "calibration/ecal_port.h"

#include "app/base/board.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "engine/engine_calibration.h"
#include "engine/engine_services.h"
#include "engine/thread_handover.h"
#include "engine/engine_workers.h"
#include "engine/worker_host.h"
#include "shell/services/shell_services.h"
#include "widgets/rvx_calibration_process.h"
#include "widgets/rvx_message_box.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstring>

write_result write_ecal_files_for_sweep()
{
    using namespace calibration_core;
    const int n = current_points();
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    const QString stamp = new_kit_pair_stamp();
    // The kit model is the module's own, never the manual kit's phases in force.
    const QByteArray t_text = ecal_kit_t_file_text(g_ecal_id, stamp, start, stop, n);
    const QByteArray x_text =
        kit_x_file_text(g_ecal_id, stamp, start, stop, g_cal_raw, term_values(g_x_terms[0], n),
                        term_values(g_x_terms[1], n), term_values(g_x_terms[2], n));
    return write_kit_files(g_data_dir, t_text, x_text);
}

// --- worker -------------------------------------------------------------------------------

rvx_calibration_ecal_thread::rvx_calibration_ecal_thread(QObject* parent) : QObject(parent) {}
rvx_calibration_ecal_thread::~rvx_calibration_ecal_thread() = default;

void rvx_calibration_ecal_thread::do_ecal_calibration()
{
    take_over_buffers();
    hw_set_led(0, true);
    const int slot = g_sweep_slot;
    const sim_factors f = acquire_standard(slot);
    scale_factor = f.scale;
    offset_factor = f.offset;
    engine_wait_ms(wait_ms);
    if (slot >= slot_open && slot <= slot_load) {
        commit_standard_measured(slot);
        if (g_cal_std_done[0] && g_cal_std_done[1] && g_cal_std_done[2]) {
            clear_trace_pages();
            calculate_x1x2x3();
            const write_result written = write_ecal_files_for_sweep();
            files_written = bool(written);
            files_failure = written.cause;
            // The error terms come from the stored files (the caller loads them); without
            // them the measured standards make no calibration.
            commit_calibration_in_force(files_written);
        }
    }
    hw_set_led(0, false);
    hand_over_buffers();
    emit calibration_ecal_done();
}

bool rvx_calibration_ecal_thread::write_raw_data()
{
    return write_standard_csv(g_sweep_slot);
}

// --- dialog -------------------------------------------------------------------------------

rvx_calibration_ecal_process::rvx_calibration_ecal_process(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_calibration_ecal_process)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    system_set_display_mode(this);
    g_sweep_slot = slot_open;
    ui_update();

    worker = std::make_unique<rvx_worker_host<rvx_calibration_ecal_thread>>(QThread::TimeCriticalPriority);
    connect(this, &rvx_calibration_ecal_process::go_ecal_calibration, worker->worker(),
            &rvx_calibration_ecal_thread::do_ecal_calibration);
    connect(worker->worker(), &rvx_calibration_ecal_thread::calibration_ecal_done, this,
            &rvx_calibration_ecal_process::calibration_ecal_over);
    move_to_screen_center(this);

    start_timer = new QTimer(this);
    start_timer->setSingleShot(true);
    connect(start_timer, &QTimer::timeout, this, &rvx_calibration_ecal_process::tmr_update);
    start_timer->start(100);
    set_button_style(children());
}

rvx_calibration_ecal_process::~rvx_calibration_ecal_process()
{
    worker.reset();
    delete ui;
}

void rvx_calibration_ecal_process::ui_update()
{
    const QString text = calibration_progress_text(g_sweep_slot);
    if (!text.isEmpty())
        ui->lblCalibrationProcess->setText(text);
}

void rvx_calibration_ecal_process::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    ui->lblCalibrationProcessTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_calibration_ecal_process::paintEvent(QPaintEvent*)
{
    draw_dialog_frame(this);
}

namespace {
// Whose data the stored kit files hold, as they say it: the record in memory is none
// after every start, though the files of another module stay to be overwritten.
QString stored_kit_owner()
{
    const QString from_files = stored_kit_module_id();
    return from_files.isEmpty() ? g_ecal_id : from_files;
}

// A module of no identity, or kit data of none, is anybody's.
bool same_module(const QString& stored, const QString& read)
{
    return stored == read || stored == k_ecal_no_id || read == k_ecal_no_id;
}

bool overwrite_agreed(QObject* owner, const QString& stored, const QString& read)
{
    const bool agreed = run_message_box(owner, 1, box_kind::drop_question,
                                        rvx_calibration_ecal_process::tr("ecal id different") + QStringLiteral(" [")
                                            + stored + QStringLiteral("]") + rvx_calibration_ecal_process::tr(" vs")
                                            + QStringLiteral(" [") + read + QStringLiteral("]"),
                                        rvx_calibration_ecal_process::tr("overwrite current data?"));
    // The touches and keys that came meanwhile wait for the window that opens next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return agreed;
}
} // namespace

bool rvx_calibration_ecal_process::module_agreed_first(QObject* owner, QString* agreed_id)
{
    const QString stored = stored_kit_owner();
    // Kit data of no module are overwritten by any: the port is not even opened.
    if (stored == k_ecal_no_id)
        return true;
    ecal_open_port();
    const QString read = ecal_read_id();
    ecal_close_port();
    if (same_module(stored, read))
        return true;
    if (!overwrite_agreed(owner, stored, read))
        return false;
    *agreed_id = read;
    return true;
}

bool rvx_calibration_ecal_process::ecal_open_and_check_id()
{
    ecal_open_port();
    const QString read = ecal_read_id();
    const QString stored = stored_kit_owner();
    // The module agreed to before the sequence opened is not asked about again.
    const bool go_on = same_module(stored, read) || (!agreed_id.isEmpty() && read == agreed_id)
                       || overwrite_agreed(nullptr, stored, read);
    if (go_on)
        g_ecal_id = read;
    return go_on;
}

void rvx_calibration_ecal_process::tmr_update()
{
    // Only the offered point counts fit the raw buffers the standards are measured into.
    if (!calibration_core::offered_points_index(g_signal_setting.points_index) || !ecal_open_and_check_id()) {
        finish();
        return;
    }
    started = true;
    turn_calibration_off(calibration_off_cause::calibration_begun);
    zero_raw_sweeps();
    emit need_ui_update();
    g_sweep_slot = slot_open;
    ecal_select_state(slot_open);
    emit need_ui_update();
    running = true;
    hand_over_buffers();
    emit go_ecal_calibration();
}

void rvx_calibration_ecal_process::calibration_ecal_over()
{
    take_over_buffers();
    switch (g_sweep_slot) {
    case slot_open:
    case slot_short:
        g_sweep_slot += 1;
        ecal_select_state(g_sweep_slot);
        ui_update();
        emit need_ui_update();
        hand_over_buffers();
        emit go_ecal_calibration();
        break;
    case slot_load:
        running = false;
        completed = worker->worker()->files_written;
        files_failure = worker->worker()->files_failure;
        finish();
        break;
    default:
        break;
    }
}

void rvx_calibration_ecal_process::finish()
{
    ecal_close_port();
    emit need_ui_update();
    // exec() may not have started yet when the start check fails at once.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void rvx_calibration_ecal_process::reject()
{
    if (!running)
        QDialog::reject();
}
