#pragma once
// Signal-standard list: a sweep range chosen by the name of a radio standard from
// "/signal_para.csv" (seeded with the 14 built-in standards). OK hands back the
// standard's start and stop frequency (read by the opener after exec() when `accepted`
// is set) and writes its name into the signal settings at once; the opener applies the
// range to its own working copy.
#include "measure_setup/rvx_param_list_dialog.h"

namespace Ui {
class rvx_measure_signal_style;
}

class rvx_measure_signal_style : public rvx_param_list_dialog {
    Q_OBJECT
public:
    explicit rvx_measure_signal_style(QWidget* parent = nullptr);
    ~rvx_measure_signal_style() override;

    double start_freq = 0.0; // MHz, as the list holds it (no range check here)
    double stop_freq = 0.0;  // MHz

public slots:
    void on_btnMeasureSignalOK_clicked();
    void on_btnMeasureSignalBack_clicked();

private:
    Ui::rvx_measure_signal_style* ui;
};
