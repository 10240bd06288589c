#pragma once
// Parameter dialog of the frequency modes (frequency return loss and VSWR, cable loss):
// start and stop frequency and point count of the sweep.
#include "files/keypad_dialog.h"

#include <cstdint>

class QLineEdit;
class QRadioButton;
class QPushButton;

class rvx_measure_frequency_set : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_measure_frequency_set(QWidget* parent = nullptr);

    // Set by OK when it wrote a changed sweep back; read by the caller after exec().
    uint8_t changed = 0;

public slots:
    void ui_update();
    void on_btnMeasureSetOK_clicked();
    void on_btnMeasureSetBack_clicked();

private:
    void read_fields();
    void show_range_error(int lowest, int highest);

    int points_index = 2;
    double start_freq = 1.0;
    double stop_freq = 6000.0;
    QLineEdit* edt_start = nullptr;
    QLineEdit* edt_stop = nullptr;
    QRadioButton* rb_points[4] = {};
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_back = nullptr;
};
