#pragma once
// Calibration screen (frame only in this build): opened from the main menu and from the
// measurement screen; the home key leads back to whichever opened it.
#include "shell/shell_standin_screen.h"

class QThread;
class QTimer;
class rvx_batterycharging_thread;

class rvx_calibration : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_calibration(QWidget* parent = nullptr);
    ~rvx_calibration() override;

signals:
    void gocheck_batterycharging();

private slots:
    void tmr_update();
    void batterycharging_checkover(int level);

protected slots:
    void on_home() override;

private:
    QTimer* status_timer = nullptr;
    QThread* battery_qthread = nullptr;
    rvx_batterycharging_thread* battery_worker = nullptr;
};
