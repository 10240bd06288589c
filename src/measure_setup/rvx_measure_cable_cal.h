#pragma once
// Cable-length calibration: with the far end of the cable open, the user enters its
// length; DTF sweeps on a worker of this dialog measure the velocity factor (length
// over the apparent distance of the open end at velocity 1) and the loss per metre,
// rounded to two decimals. The result is handed back (`calibrated`, `cable_vf`,
// `cable_rl`), never written to the settings: the opener's working copy takes it, and
// only the opener's OK puts it in force, so its Back discards it. A failed calibration
// is reported and hands back nothing. The sweeps' own settings are put back before the
// dialog closes, and a last sweep leaves a trace measured with the values in force.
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
    // The distance range the opener shows, in `unit_index`: the calibration is judged on
    // it and its sweeps cover it, whether or not the opener has put it in force yet.
    // Without it, the stored range.
    void set_shown_range(double start, double stop);

    double cable_length[2] = {1.0, 3.275}; // metres, feet; the entry uses the unit's
    int unit_index = 0;
    bool calibrated = false;               // result: a velocity and loss were measured ...
    double cable_vf = 0.0;                 // ... this velocity factor
    double cable_rl = 0.0;                 // ... and this loss, dB/m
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
    // The two measuring sweeps; empty when they gave a velocity and loss, else why not.
    QString measure();
    double length_m() const;
    void report_failure(const QString& why);

    Ui::rvx_measure_cable_cal* ui;
    QThread* thread = nullptr;
    rvx_measure_thread* worker = nullptr;
    bool sweep_done = false;
    bool worker_stuck = false; // a sweep did not come back: ask no more of the worker
    bool busy = false;
    bool range_shown = false; // set_shown_range was called with ...
    double shown_start = 0.0; // ... this range, in unit_index
    double shown_stop = 0.0;
};
