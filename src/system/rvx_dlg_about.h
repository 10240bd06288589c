#pragma once
// Device information (frame only in this build): type, serial number and versions, and
// the key that opens gain calibration (the factory screen in debug mode).
#include "shell/shell_standin_screen.h"

class QPushButton;

class rvx_dlg_about : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_dlg_about(QWidget* parent = nullptr);
    ~rvx_dlg_about() override;

    QPushButton* gain_cal_button() const { return btn_gain_cal; }

private slots:
    void on_btnGainCalibration_clicked();

private:
    QPushButton* btn_gain_cal = nullptr;
};
