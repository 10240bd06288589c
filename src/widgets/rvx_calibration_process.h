#pragma once
// Progress dialog of one calibration standard: it starts the acquisition of the
// standard in g_sweep_slot (0 open, 1 short, 2 load) on the calibration worker's own
// thread when it is built, shows which standard is measured, and closes itself when the
// worker reports completion. Run it with exec() and delete it.
#include <QDialog>
#include <memory>

class QPaintEvent;
class QShowEvent;
class rvx_calibration_thread;
template <class Worker>
class rvx_worker_host;
namespace Ui {
class rvx_calibration_process;
}

// Progress text of a raw-buffer slot: "Open calibration...", "Short calibration...",
// "Load calibration..." (translated); empty for any other slot.
QString calibration_progress_text(int slot);

class rvx_calibration_process : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_calibration_process(QWidget* parent = nullptr);
    // Waits for a sweep in flight, then stops the worker's thread.
    ~rvx_calibration_process() override;

signals:
    void go_calibration();

public slots:
    void ui_update();
    void system_set_display_mode(QWidget* w);
    void calibration_over();

    // Escape and closes from outside are refused until the worker has reported: the
    // caller reads the calibration buffers after exec() returns.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::rvx_calibration_process* ui;
    std::unique_ptr<rvx_worker_host<rvx_calibration_thread>> worker;
    bool reported = false; // the worker has reported
};
