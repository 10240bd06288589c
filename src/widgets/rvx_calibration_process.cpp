/*
 * Runs one calibration sweep on a worker thread while the dialog waits. The constructor hands the
 * buffers over before it emits go_calibration, and calibration_over takes them back, so this side
 * must leave them alone in between. The reported flag then tells reject and showEvent that the
 * dialog may close.
 */
#include "widgets/rvx_calibration_process.h"

#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "engine/engine_workers.h"
#include "engine/thread_handover.h"
#include "engine/worker_host.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_calibration_process.h"

#include <QMetaObject>

QString calibration_progress_text(int slot)
{
    switch (slot) {
    case slot_open: return QObject::tr("Open calibration...");
    case slot_short: return QObject::tr("Short calibration...");
    case slot_load: return QObject::tr("Load calibration...");
    default: return QString();
    }
}

rvx_calibration_process::rvx_calibration_process(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_calibration_process)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    system_set_display_mode(this);
    ui_update();

    worker = std::make_unique<rvx_worker_host<rvx_calibration_thread>>(QThread::TimeCriticalPriority);
    // Both connections must stand before go_calibration is emitted: a signal without a receiver is
    // lost, and the dialog would never close.
    connect(this, &rvx_calibration_process::go_calibration, worker->worker(),
            &rvx_calibration_thread::do_calibration);
    connect(worker->worker(), &rvx_calibration_thread::calibration_done, this,
            &rvx_calibration_process::calibration_over);
    hand_over_buffers();
    emit go_calibration();

    move_to_screen_center(this);
    set_button_style(children());
}

rvx_calibration_process::~rvx_calibration_process()
{
    // Reset by hand, because a member is otherwise destroyed only after this body, with the ui
    // already deleted.
    worker.reset();
    delete ui;
}

void rvx_calibration_process::ui_update()
{
    const QString text = calibration_progress_text(g_sweep_slot);
    if (!text.isEmpty())
        ui->lblCalibrationProcess->setText(text);
}

void rvx_calibration_process::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    ui->lblCalibrationProcessTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_calibration_process::paintEvent(QPaintEvent*)
{
    draw_dialog_frame(this);
}

void rvx_calibration_process::calibration_over()
{
    take_over_buffers();
    // Set before close(), which reaches reject() through QDialog's close event and would be
    // refused while this is false.
    reported = true;
    close();
}

void rvx_calibration_process::reject()
{
    if (reported)
        QDialog::reject();
}

void rvx_calibration_process::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The worker may have reported while the dialog was not yet shown (events processed
    // between construction and exec()); the dialog must not then wait forever.
    if (reported)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
