#pragma once
// "Processing..." pop-up that runs one sweep of the current measurement mode on a
// worker thread of its own and closes itself when the sweep is done. The opener calls
// exec() right after construction and deletes it afterwards; on return the trace
// pages of the current mode hold the new sweep.
#include "engine/engine_workers.h"
#include "engine/worker_host.h"

#include <QDialog>

#include <memory>

namespace Ui {
class rvx_measure_process;
}
class QCloseEvent;
class QKeyEvent;
class QPaintEvent;
class QShowEvent;
class QThread;

class rvx_measure_process : public QDialog {
    Q_OBJECT
public:
    // Requests the sweep at once, before the pop-up is shown.
    explicit rvx_measure_process(QWidget* parent = nullptr);
    // Waits for a sweep still in progress, then stops the thread and deletes the
    // worker, so that nothing writes the shared buffers once the pop-up is gone.
    ~rvx_measure_process() override;

    // True once the worker has reported the end of its sweep.
    bool sweep_finished() const { return sweep_done; }
    rvx_measure_thread* worker_object() const { return sweep_host->worker(); }
    QThread* thread_object() const { return sweep_host->thread(); }

signals:
    void go_measure();

public slots:
    void ui_update();
    void system_set_display_mode(QWidget* obj);
    void measure_over();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The pop-up takes no keys: neither Escape nor Enter may dismiss it mid-sweep.
    void keyPressEvent(QKeyEvent* event) override;
    // Refused until the sweep is done, so the opener never reads half-written buffers
    // or starts another sweep over a running one.
    void closeEvent(QCloseEvent* event) override;
    // Shown after the sweep already ended (the opener let events run before exec()):
    // closes again from the modal loop instead of staying up for good.
    void showEvent(QShowEvent* event) override;

private:
    Ui::rvx_measure_process* ui;
    std::unique_ptr<rvx_worker_host<rvx_measure_thread>> sweep_host;
    bool sweep_done = false;
};
