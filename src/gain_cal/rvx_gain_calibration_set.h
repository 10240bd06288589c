#pragma once
// Start, stop and step of a gain-calibration search or sweep, entered on the numeric
// keypad within bounds that keep start + step <= stop <= 6000 MHz. Every opening starts
// from 3400 / 4000 / 20 MHz; callers copy the values only when `accepted` is set.
#include "files/rvx_keypad_dialog.h"

struct frontend_setting;

namespace Ui {
class rvx_gain_calibration_set;
}

// Bounds of one of the three values, from the other two.
struct gain_param_bounds
{
    double minimum;
    double maximum;
};
enum class gain_param { start, stop, step };
gain_param_bounds gain_param_range(gain_param which, double start, double stop, double step);

class rvx_gain_calibration_set : public rvx_keypad_dialog
{
    Q_OBJECT
public:
    explicit rvx_gain_calibration_set(QWidget* parent = nullptr);
    ~rvx_gain_calibration_set() override;

    bool accepted = false;
    double start_freq = 3400.0;
    double stop_freq = 4000.0;
    double step_freq = 20.0;

    // Takes an entered value for one field: stores it, and when it lies outside the
    // field's bounds shows the range box and stores the bound it crossed.
    void enter_value(gain_param which, double value);

public slots:
    void ui_update();
    void system_set_display_mode(QWidget* w);

private slots:
    void on_btnMeasureSetOK_clicked();
    void on_btnMeasureSetBack_clicked();
    void on_edtmeasureSetFrequencyStart_clicked();
    void on_edtmeasureSetFrequencyEnd_clicked();
    void on_edtmeasureSetCableType_clicked();

private:
    void enter(gain_param which);

    Ui::rvx_gain_calibration_set* ui;
};

// Hands the keypad from `owner` to the parameter dialog, runs it and hands the keypad
// back; copies start, stop and step into `fe` only when the dialog was left with Ok.
// Returns whether it was.
bool run_gain_parameter_dialog(QObject* owner, frontend_setting* fe);
