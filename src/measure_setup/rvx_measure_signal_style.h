#pragma once
// Signal-standard list: a sweep range chosen by the name of a radio standard from
// "/signal_para.csv" (seeded with the 14 built-in standards), opened on the row of the
// opener's standard and sweep. OK hands back the
// standard's name, start and stop frequency (read by the opener after exec() when
// `accepted` is set); the opener takes them into its own working copy, and only its OK
// puts them in force. A standard that does not lie in the opener's band
// (check_signal_row) is refused where it is picked, naming the value: it is handed on
// as it stands or not at all.
#include "measure_setup/rvx_param_list_dialog.h"

namespace Ui {
class rvx_measure_signal_style;
}

class rvx_measure_signal_style : public rvx_param_list_dialog {
    Q_OBJECT
public:
    // `in_force`: the opener's standard and sweep as a row's texts
    // (measure_setup::signal_row_in_force), whose row the list opens chosen; empty for none.
    explicit rvx_measure_signal_style(QWidget* parent = nullptr, const QStringList& in_force = {},
                                      const measure_setup::signal_band& band = measure_setup::k_sweep_signal_band);
    ~rvx_measure_signal_style() override;

    QString signal_name;     // the standard's name
    double start_freq = 0.0; // MHz, inside the band, as the sweep keeps it (signal_row_edges)
    double stop_freq = 0.0;  // MHz

public slots:
    void on_btnMeasureSignalOK_clicked();
    void on_btnMeasureSignalBack_clicked();

protected:
    QStringList row_as_taken(const QStringList& row) const override;

private:
    Ui::rvx_measure_signal_style* ui;
    measure_setup::signal_band band; // where a standard must lie to be handed on
};
