#pragma once
// Power-meter screen (frame only in this build): the main menu hands it the serial port
// of the meter before it runs.
#include "shell/shell_standin_screen.h"

class QThread;
class QTimer;
class rvx_batterycharging_thread;

class rvx_dlg_power_meter : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_dlg_power_meter(QWidget* parent = nullptr);
    ~rvx_dlg_power_meter() override;

    // Stores the port name of the meter and asks for it to be opened.
    void set_port_name(const QString& name);
    QString port_name() const { return port; }

signals:
    void open_port(const QString& name);
    void gocheck_batterycharging();

private slots:
    void tmr_update();
    void open_settings();
    void batterycharging_checkover(int level);

protected slots:
    void on_home() override;

private:
    QString port;
    QTimer* status_timer = nullptr;
    QThread* battery_qthread = nullptr;
    rvx_batterycharging_thread* battery_worker = nullptr;
};
