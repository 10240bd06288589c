#pragma once
// Calibration parameter dialog: the sweep a calibration is made for (start and stop
// frequency, point count, signal standard) and the calibration kit (Default, User
// Define with the kit's open and short phases, or the stored full-band kit). It works
// on copies and writes them back on Ok only when one differs; a change switches the
// calibration off, or with the full-band kit re-derives it from the stored files (the
// signal standard's name alone changes no calibration).
#include "files/rvx_keypad_dialog.h"

namespace measure_setup {
struct sweep_def;
}

namespace Ui {
class rvx_calibration_set;
}

class rvx_calibration_set : public rvx_keypad_dialog
{
    Q_OBJECT
public:
    explicit rvx_calibration_set(QWidget* parent = nullptr);
    ~rvx_calibration_set() override;

    // Working copies.
    double start_freq = 0.0;
    double stop_freq = 0.0;
    int points_index = 2;
    double cal_open_phase = 0.0;
    double cal_short_phase = 0.0;
    int cal_kit_type = 0;
    // The User Define phases the User Define key brings back (user_defined_kit).
    double user_open_phase = -20.0;
    double user_short_phase = -20.0;
    QString signal_name;

public slots:
    void ui_update();
    void chk_mindtf_frq_range();
    void on_btnCalibrationSetOK_clicked();
    void on_btnCalibrationSetBack_clicked();
    void on_rbPoint137_clicked();
    void on_rbPoint275_clicked();
    void on_rbPoint551_clicked();
    void on_rbPoint1103_clicked();
    void on_edtCalibrationFrequencyStart_clicked();
    void on_edtCalibrationFrequencyEnd_clicked();
    void on_edtCalibrationSetSignalType_clicked();
    void on_edtCalibrationInitPhase_Open_clicked();
    void on_edtCalibrationInitPhase_Short_clicked();
    void on_rbCalKitPNA_clicked();
    void on_rbCalKitUserDef_clicked();
    void on_gpbSelCalKitType_clicked();
    void on_chkSelECalKit_clicked();

private:
    // When the sweep in force is too narrow for a DTF sweep at its point count: a box
    // with the sweep and the calibration in force and the span DTF needs (`changed`: Ok
    // just put them in force, and the box waits for Ok).
    void tell_dtf_span_in_force(bool changed);
    // Opened from a DTF measurement: a changed sweep (as the kit chosen takes it) too
    // narrow for DTF at its point count is refused with a box, before anything changes.
    bool dtf_refuses(const measure_setup::sweep_def& sweep);
    // The working copies from what is in force, shown.
    void take_in_force();
    // A phase typed on the keypad, held to the stored kit's range with the range box.
    void enter_phase(double* phase);

    Ui::rvx_calibration_set* ui;
};
