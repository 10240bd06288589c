#pragma once
// Cable-length calibration: with the far end of the cable open, the user enters its
// length; DTF sweeps on a worker of this dialog measure the velocity factor (length
// over the apparent distance of the open end at velocity 1) and the loss per metre,
// rounded to two decimals. The open end is looked for where a cable of that length can
// put it (find_open_end), whatever distances the DTF screen shows; a sweep that cannot
// show it there is refused before it runs. The result is handed back (`calibrated`, `cable_vf`,
// `cable_rl`), never written to the settings: the opener's working copy takes it, and
// only the opener's OK puts it in force, so its Back discards it. A failed calibration
// is reported and hands back nothing. The measuring sweep runs as DTF return loss; the
// mode is put back before the dialog closes, and where it was another, one more sweep
// leaves a trace measured in it.
#include "files/rvx_keypad_dialog.h"

#include "measure_setup/cable_cal_rules.h"
#include "engine/engine_workers.h"
#include "engine/worker_host.h"

#include <memory>

namespace Ui {
class rvx_measure_cable_cal;
}

class rvx_measure_cable_cal : public rvx_keypad_dialog {
    Q_OBJECT
public:
    // `unit_index` is the unit the length is entered in (the opener's working unit);
    // -1 takes the stored unit.
    explicit rvx_measure_cable_cal(QWidget* parent = nullptr, int unit_index = -1);
    ~rvx_measure_cable_cal() override;
    double cable_length[2] = {1.0, 3.275}; // metres, feet; the entry uses the unit's
    int unit_index = 0;
    bool refused = false;                  // result: a calibration ran and gave none, or ...
    bool calibrated = false;               // ... a velocity and loss were measured ...
    double cable_vf = 0.0;                 // ... this velocity factor
    double cable_rl = 0.0;                 // ... and this loss, dB/m
    measure_setup::cable_cal_result last;  // what the last calibration found, or why not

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
    // The measuring sweep; empty when it gave a velocity and loss, else why not.
    QString measure();
    double length_m() const;
    // Why no velocity and loss: the cause, with what mends it.
    QString refusal(measure_setup::cable_cal_cause cause, const measure_setup::sweep_def& sweep) const;
    // A distance in metres, in the entry's unit.
    QString distance_text(double metres) const;
    void report_failure(const QString& why);

    Ui::rvx_measure_cable_cal* ui;
    std::unique_ptr<rvx_worker_host<rvx_measure_thread>> sweep_host;
    rvx_measure_thread* worker = nullptr; // sweep_host's
    bool sweep_done = false;
    bool worker_stuck = false; // a sweep did not come back: ask no more of the worker
    bool busy = false;
    bool swept = false;        // the measuring sweep ran
};
