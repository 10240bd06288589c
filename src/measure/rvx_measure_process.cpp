/*
 * Runs a single sweep on a worker thread behind a frameless dialog and keeps the dialog open until
 * the worker reports completion. The constructor connects both directions, hands the buffers over
 * and then requests the sweep. The completion signal leads to measure_over, which takes the
 * buffers back, sets sweep_done and closes. That flag also decides whether closeEvent lets the
 * dialog go and whether showEvent must queue a close.
 */
#include "measure/rvx_measure_process.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "engine/engine_workers.h"
#include "engine/thread_handover.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_measure_process.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QThread>

rvx_measure_process::rvx_measure_process(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_measure_process)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    system_set_display_mode(this);

    sweep_host = std::make_unique<rvx_worker_host<rvx_measure_thread>>(QThread::TimeCriticalPriority);
    rvx_measure_thread* worker = sweep_host->worker();
    connect(this, &rvx_measure_process::go_measure, worker, &rvx_measure_thread::do_measure);
    connect(worker, &rvx_measure_thread::measure_done, this, &rvx_measure_process::measure_over);
    // Both connections must exist by now, since a signal emitted without a receiver is lost, and
    // the hand-over has to precede the request it belongs to.
    hand_over_buffers();
    emit go_measure();

    move_to_screen_center(this);
    set_button_style(children());
}

rvx_measure_process::~rvx_measure_process()
{
    // A completion that arrives while we wait must not be queued to a dying object.
    disconnect(sweep_host->worker(), nullptr, this, nullptr);
    // The sweep in progress ends, the worker goes on its thread, the thread is joined.
    sweep_host.reset();
    delete ui;
}

void rvx_measure_process::ui_update() {}

void rvx_measure_process::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj ? obj : this);
    ui->lblMeasureProcessTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_measure_process::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}

void rvx_measure_process::measure_over()
{
    // The buffers come back before close() lets exec() return, and sweep_done is set first because
    // closeEvent refuses while it is false.
    take_over_buffers();
    sweep_done = true;
    close();
}

void rvx_measure_process::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void rvx_measure_process::closeEvent(QCloseEvent* event)
{
    if (!sweep_done) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void rvx_measure_process::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (sweep_done)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
