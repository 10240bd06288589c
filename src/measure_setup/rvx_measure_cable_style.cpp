#include "measure_setup/rvx_measure_cable_style.h"

#include "ui_rvx_measure_cable_style.h"

#include "measure_setup/dtf_rules.h"

#include "app/settings/ini_text.h"


rvx_measure_cable_style::rvx_measure_cable_style(QWidget* parent, const QStringList& in_force)
    : rvx_param_list_dialog(parent, "rvx_measure_cable_style"), ui(new Ui::rvx_measure_cable_style)
{
    ui->setupUi(this);
    setup_list(ui->label, ui->strGridMeasureCable, ui->btnMeasureCableOK, ui->btnMeasureCableBack,
               measure_setup::cable_list_path(), measure_setup::k_cable_fields,
               &measure_setup::g_builtin_cable_table[0][0], measure_setup::k_builtin_cables, in_force);
    show_rows_in_force();
    finish_setup();
}

rvx_measure_cable_style::~rvx_measure_cable_style()
{
    delete ui;
}

void rvx_measure_cable_style::on_btnMeasureCableOK_clicked()
{
    // A hand-edited row the DTF dialog cannot use is refused where it is picked,
    // naming the value; nothing is counted or written, and the working cable stays.
    if (const QStringList* picked = chosen_row()) {
        if (refuse_row(tr("Cable %1 cannot be used").arg(picked->value(0)), *picked,
                       measure_setup::check_cable_row(*picked)))
            return;
    }
    QStringList row;
    if (!take_chosen_row(&row))
        return; // an empty list has nothing to take; Back leaves
    cable_name = row[0];
    cable_vf = ini_number_value(row[1]);
    loss_points = {ini_number_value(row[2]), ini_number_value(row[3]), ini_number_value(row[4]),
                   ini_number_value(row[5])};
    const measure_setup::loss_line line =
        measure_setup::cable_loss_line(loss_points.frq1, loss_points.rl1, loss_points.frq2, loss_points.rl2);
    loss_slope = line.slope;
    loss_intercept = line.intercept;
    close_with(true);
}

void rvx_measure_cable_style::on_btnMeasureCableBack_clicked()
{
    close_with(false);
}
