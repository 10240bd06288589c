#pragma once
// Parameter dialog of the DTF modes: distance range, sweep range and point count,
// window function, distance unit, cable velocity factor and loss.
#include "files/keypad_dialog.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class rvx_measure_distance_set : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_measure_distance_set(QWidget* parent = nullptr);

    // Set by OK when the sweep, the distances, the velocity or the loss changed.
    uint8_t changed = 0;

    int points_index = 2;
    int unit_index = 0;
    int window_index = 0;
    double start_freq = 1.0;
    double stop_freq = 6000.0;
    double start_distance = 0.0;
    double end_distance = 4.0;
    double cable_vf = 1.0;
    double cable_rl = 0.0;

public slots:
    void ui_update();
    void on_btnMeasureSetOK_clicked();
    void on_btnMeasureSetBack_clicked();

private:
    void read_fields();

    QLineEdit* edt_start_dist = nullptr;
    QLineEdit* edt_stop_dist = nullptr;
    QLineEdit* edt_start_freq = nullptr;
    QLineEdit* edt_stop_freq = nullptr;
    QLineEdit* edt_vf = nullptr;
    QLineEdit* edt_rl = nullptr;
    QLabel* lbl_dmax = nullptr;
    QRadioButton* rb_points[4] = {};
    QRadioButton* rb_window[4] = {};
    QRadioButton* rb_unit[2] = {};
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_back = nullptr;
};
