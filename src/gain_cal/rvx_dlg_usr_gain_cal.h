#pragma once
// The user's gain calibration: finds a test frequency ("Scan Frequency"), measures the
// receiver in seven switch states ("Gain Cal"), solves and checks the six stage gains,
// and stores them in the gain table, its file and the board ("Write File"). Keys do
// nothing here; only Back closes it.
#include "gain_cal/gain_frontend.h"

#include <QDialog>

namespace Ui {
class rvx_dlg_usr_gain_cal;
}
class QLabel;

class rvx_dlg_usr_gain_cal : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_dlg_usr_gain_cal(QWidget* parent = nullptr);
    ~rvx_dlg_usr_gain_cal() override;

    frontend_setting frontend;
    int saved_power_mode = 0;
    double stage_gain[k_stage_count] = {};
    bool stage_gain_valid = false;   // a Gain Cal whose six stages passed

    // Text of a stage label: its fixed prefix and the gain with one decimal.
    static QString stage_label_text(int stage, double gain);
    QLabel* stage_label(int stage) const;

public slots:
    void ui_update();
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void do_uartkeypad_pressed(int n_idx);
    void system_set_display_mode(QWidget* w);
    void on_btnScanFrq_clicked();
    void on_btnGainCal_clicked();
    void on_btnWriteFile_clicked();
    void on_btnBack_clicked();
    void on_btnSetFrq_clicked();

private:
    void show_stage_gains(const double* gains);
    bool measure_state_level(int state, double* level);

    Ui::rvx_dlg_usr_gain_cal* ui;
    // Samples of the last capture: the dialog's own, so no trace page of a measurement
    // screen is overwritten.
    double samples[k_capture_samples] = {};
};
