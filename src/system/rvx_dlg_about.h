#pragma once
// Device information: version, device status, disk and battery pages, refreshed every
// five seconds (temperature and battery). Leads to gain calibration, the firmware
// picker and, in debug mode, factory mode, handing the panel keys to each in turn.
#include <QDialog>

namespace Ui {
class rvx_dlg_about;
}
class QKeyEvent;
class QPushButton;
class QTimer;

class rvx_dlg_about : public QDialog {
    Q_OBJECT
public:
    explicit rvx_dlg_about(QWidget* parent = nullptr);
    ~rvx_dlg_about() override;

    QPushButton* gain_cal_button() const { return btnGainCalibration; }
    QTimer* refresh_timer() const { return update_timer; }

private slots:
    void tmr_update();
    void keyPressEvent(QKeyEvent* e) override;
    void do_uartkeypad_pressed(int index);
    void system_set_display_mode(QWidget* w);
    void read_device_sn();
    void on_btnHome_clicked();
    void onbtnGainCalibrationclicked();
    void on_btnVersionInfo_clicked();
    void on_btnDeviceStatusInfo_clicked();
    void on_btnDiskInfo_clicked();
    void on_btnBatteryStatusInfo_clicked();
    void on_btnUpdateFw_clicked();
    void on_btnFactoryMode_clicked();

private:
    void wait_while_busy();
    void set_cell(class QTableWidget* table, int row, const QString& text);
    void show_serial();

    Ui::rvx_dlg_about* ui;
    QPushButton* btnGainCalibration = nullptr;
    QTimer* update_timer = nullptr;
    bool busy = false;
    int status_language = 1;
};
