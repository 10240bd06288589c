#pragma once
// Cable-length calibration: with the far end of the cable open, the user enters its
// length; up to three DTF sweeps on a worker of this dialog measure the velocity factor
// (length over the apparent distance of the open end at velocity 1) and the loss per
// metre, which go into the cable settings (rounded to two decimals). A failed
// calibration is reported and changes nothing. The caller reads g_cable_setting after
// exec(); the settings are saved by the caller's OK.
#include "files/rvx_keypad_dialog.h"

#include "measure_setup/cable_cal_rules.h"

namespace Ui {
class rvx_measure_cable_cal;
}
class QThread;
class rvx_measure_thread;

class rvx_measure_cable_cal : public rvx_keypad_dialog {
    Q_OBJECT
public:
    // `unit_index` is the unit the length is entered in (the opener's working unit);
    // -1 takes the stored unit.
    explicit rvx_measure_cable_cal(QWidget* parent = nullptr, int unit_index = -1);
    ~rvx_measure_cable_cal() override;

    double cable_length[2] = {1.0, 3.275}; // metres, feet; the entry uses the unit's
    int unit_index = 0;
    bool calibrated = false;               // result: the cable settings were updated
    QVector<measure_setup::peak_valley> best_peaks; // of the last sweep, strongest first

signals:
    void go_measure();

public slots:
    void ui_update();
    void keyPressEvent(QKeyEvent* event) override;
    void on_btnmeasureCableCalOK_clicked();
    void on_btnmeasureCableCalBack_clicked();
    void on_edtmeasureCableCal_clicked();
    void measure_over();

private:
    // One sweep on the worker; false when it did not finish.
    bool run_sweep();
    // Sweeps and takes the strongest peak; false when the trace shows none.
    bool sweep_strongest_peak(measure_setup::peak_valley* top);
    double length_m() const;
    void report_failure(const QString& why);

    Ui::rvx_measure_cable_cal* ui;
    QThread* thread = nullptr;
    rvx_measure_thread* worker = nullptr;
    bool sweep_done = false;
    bool busy = false;
};
