#pragma once
// Cable list: the cable under test chosen from "/cable_para.csv" (seeded with the 113
// built-in cables), opened on the row of the cable in force. OK hands back the cable's name, velocity factor and the straight
// line of its loss (dB per metre) against frequency, read by the opener after exec()
// when `accepted` is set; the list writes no setting itself. A row the DTF dialog's
// entries would not accept (check_cable_row) is refused with a message naming the value.
#include "measure_setup/rvx_param_list_dialog.h"

#include "app/base/cable_loss.h"

namespace Ui {
class rvx_measure_cable_style;
}

class rvx_measure_cable_style : public rvx_param_list_dialog {
    Q_OBJECT
public:
    // `in_force`: the opener's cable as a row's texts (measure_setup::cable_row_in_force),
    // whose row the list opens chosen; empty for none.
    explicit rvx_measure_cable_style(QWidget* parent = nullptr, const QStringList& in_force = {});
    ~rvx_measure_cable_style() override;

    QString cable_name;
    double cable_vf = 0.0;
    double loss_slope = 0.0;     // dB/m per MHz
    double loss_intercept = 0.0; // dB/m at 0 MHz
    cable_loss_points loss_points{}; // the two points of that line, kept with the cable setting

public slots:
    void on_btnMeasureCableOK_clicked();
    void on_btnMeasureCableBack_clicked();

private:
    Ui::rvx_measure_cable_style* ui;
};
