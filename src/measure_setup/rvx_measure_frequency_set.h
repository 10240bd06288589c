#pragma once
// Parameter dialog of the frequency modes (frequency return loss and VSWR, cable loss):
// start and stop frequency, point count and signal standard of the sweep. It edits a
// working copy; OK applies a changed sweep by the sweep range rule (calibration off or
// re-derived) and sets `changed`, which the caller reads after exec(), and saves a
// changed sweep or standard name; Back discards the copy, the standard's name included.
#include "files/rvx_keypad_dialog.h"

namespace Ui {
class rvx_measure_frequency_set;
}

class rvx_measure_frequency_set : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_measure_frequency_set(QWidget* parent = nullptr);
    ~rvx_measure_frequency_set() override;

    bool changed = false;

    // The working copy.
    int points_index = 2;
    double start_freq = 1.0;
    double stop_freq = 6000.0;
    QString signal_name;

public slots:
    void ui_update();
    void on_btnMeasureSetOK_clicked();
    void on_btnMeasureSetBack_clicked();
    void on_rbPoint137_clicked();
    void on_rbPoint275_clicked();
    void on_rbPoint551_clicked();
    void on_rbPoint1103_clicked();
    void on_edtmeasureSetFrequencyStart_clicked();
    void on_edtmeasureSetFrequencyEnd_clicked();
    void on_edtmeasureSetSignalType_clicked();

private:
    Ui::rvx_measure_frequency_set* ui;
};
