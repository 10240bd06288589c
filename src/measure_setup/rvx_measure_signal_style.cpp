#include "measure_setup/rvx_measure_signal_style.h"

#include "ui_rvx_measure_signal_style.h"


rvx_measure_signal_style::rvx_measure_signal_style(QWidget* parent, const QStringList& in_force,
                                                   const measure_setup::signal_band& standard_band)
    : rvx_param_list_dialog(parent, "rvx_measure_signal_style"), ui(new Ui::rvx_measure_signal_style), band(standard_band)
{
    ui->setupUi(this);
    setup_list(ui->label, ui->strGridMeasureSignal, ui->btnMeasureSignalOK, ui->btnMeasureSignalBack,
               measure_setup::signal_list_path(), measure_setup::k_signal_fields,
               &measure_setup::g_builtin_signal_table[0][0], measure_setup::k_builtin_signals, in_force);
    show_rows_in_force();
    finish_setup();
}

rvx_measure_signal_style::~rvx_measure_signal_style()
{
    delete ui;
}

void rvx_measure_signal_style::on_btnMeasureSignalOK_clicked()
{
    // A standard the opener's sweep cannot take as it stands (a hand edit, a damaged
    // row) is refused before anything is counted or handed back.
    if (const QStringList* picked = chosen_row()) {
        if (refuse_row(tr("Signal standard %1 cannot be used").arg(picked->value(0)), *picked,
                       measure_setup::check_signal_row(*picked, band)))
            return;
    }
    QStringList row;
    if (!take_chosen_row(&row))
        return; // an empty list has nothing to take; Back leaves
    signal_name = row[0];
    // Handed on as the sweep keeps it, the edges at least the gap apart at its digits.
    measure_setup::signal_row_edges(row, band, &start_freq, &stop_freq);
    close_with(true);
}

QStringList rvx_measure_signal_style::row_as_taken(const QStringList& row) const
{
    return measure_setup::signal_row_as_taken(row, band);
}

void rvx_measure_signal_style::on_btnMeasureSignalBack_clicked()
{
    close_with(false);
}
