#pragma once
// Small "Tip" pop-up telling that a power mode is being set; closes when its timer,
// started by whoever shows it, runs out.
#include <QDialog>

namespace Ui {
class rvx_system_set_pwrmode_process;
}
class QPaintEvent;
class QTimer;

class rvx_system_set_pwrmode_process : public QDialog {
    Q_OBJECT
public:
    explicit rvx_system_set_pwrmode_process(QWidget* parent = nullptr);
    ~rvx_system_set_pwrmode_process() override;

    // The single-shot timer whose expiry closes the pop-up; created stopped.
    QTimer* close_timer_object() const { return close_timer; }

private slots:
    void ui_update();
    void paintEvent(QPaintEvent* event) override;
    void tmr_update();

private:
    Ui::rvx_system_set_pwrmode_process* ui;
    QTimer* close_timer = nullptr;
};
