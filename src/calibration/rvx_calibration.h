#pragma once
// Calibration screen (short form in this build): opened from the main menu and from the
// measurement screen; the home key leads back to whichever opened it. It shows the
// calibration state and measures the open, short and load standards one at a time.
#include "shell/shell_standin_screen.h"

class QLabel;
class QThread;
class QTimer;
class QWidget;
class rvx_batterycharging_thread;

// Prompt before the standard of a raw-buffer slot is measured: "Please connect the
// 'Open' calibration", ... (translated); empty for any slot that is not a standard.
QString calibration_prompt_text(int slot);

class rvx_calibration : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_calibration(QWidget* parent = nullptr);
    ~rvx_calibration() override;

signals:
    void gocheck_batterycharging();

public slots:
    // Redraws the calibration state and the standards measured so far.
    void ui_update();
    // Asks for the standard of `slot` (0 open, 1 short, 2 load) to be connected and, on
    // OK, measures it in the progress dialog; once all three are measured the worker
    // makes the calibration valid and stores it. Any other slot does nothing.
    void do_calibration(int slot);
    void on_btnCalibrationOpen_clicked();
    void on_btnCalibrationShort_clicked();
    void on_btnCalibration50oms_clicked();

private slots:
    void tmr_update();
    void batterycharging_checkover(int level);

protected slots:
    void on_home() override;

protected:
    void keyPressEvent(QKeyEvent* key) override;

private:
    QWidget* add_dot(QLayout* row, const char* dot_name, const char* label_name, const QString& text,
                     QLabel** label);

    QTimer* status_timer = nullptr;
    QThread* battery_qthread = nullptr;
    rvx_batterycharging_thread* battery_worker = nullptr;
    QWidget* dots[4] = {}; // calibration valid, open, short, load measured
    QLabel* lbl_cal_on_off = nullptr;
};
