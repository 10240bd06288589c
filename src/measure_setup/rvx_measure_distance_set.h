#pragma once
// Parameter dialog of the DTF modes: distance range, sweep range and point count,
// window function, distance unit, cable type, velocity factor and loss, with the
// maximum distance (Dmax), the resolution (ΔD) and the minimum span (MinΔF) they give.
// The loss is taken from a loss line at every change of the sweep: the chosen cable's
// (kept with the cable setting), or flat at a loss typed or found by a cable calibration.
// It edits a working copy; OK checks the span and Dmax, writes everything back (a
// changed sweep by the sweep range rule), re-processes the last sweep and saves the
// settings; `changed` tells the caller after exec() whether the sweep, the distances,
// the velocity or the loss changed. Back discards everything, the unit included.
#include "files/rvx_keypad_dialog.h"

#include "measure_setup/dtf_rules.h"

namespace Ui {
class rvx_measure_distance_set;
}

class rvx_measure_distance_set : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_measure_distance_set(QWidget* parent = nullptr);
    ~rvx_measure_distance_set() override;

    measure_setup::dtf_params work; // the working copy
    // The distances the user set (or the stored ones), before a small Dmax pulls the
    // shown ones in: a larger Dmax later gives them back.
    double wanted_start = 0.0;
    double wanted_end = 0.0;
    double max_distance = 0.0;      // Dmax in the unit
    double distance_resolution = 0.0;
    bool changed = false;

public slots:
    void ui_update();
    void calculate_min_f();
    void calculate_max_d();
    void on_btnMeasureSetOK_clicked();
    void on_btnMeasureSetBack_clicked();
    void on_edtmeasureSetDistanceStart_clicked();
    void on_edtmeasureSetDistanceEnd_clicked();
    void on_edtmeasureSetFrequencyStart_clicked();
    void on_edtmeasureSetFrequencyEnd_clicked();
    void on_edtmeasureSetPropagation_clicked();
    void on_edtmeasureSetCableType_clicked();
    void on_rbPoint137_clicked();
    void on_rbPoint275_clicked();
    void on_rbPoint551_clicked();
    void on_rbPoint1103_clicked();
    void on_rbWinFun0_clicked();
    void on_rbWinFun1_clicked();
    void on_rbWinFun2_clicked();
    void on_rbWinFun3_clicked();
    void on_rbUnit0_clicked();
    void on_rbUnit1_clicked();
    void on_edtmeasureSetCableRL_clicked();
    void on_btnCableLengthCal_clicked();

private:
    QString unit_word() const;
    QString loss_unit_word() const;
    void set_points(int index);
    void set_unit(int unit);
    void frequency_entry(bool stop_field);
    void distance_entry(bool stop_field);

    Ui::rvx_measure_distance_set* ui;
};
