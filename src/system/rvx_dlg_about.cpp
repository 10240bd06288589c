#include "system/rvx_dlg_about.h"

#include "app/state_globals.h"
#include "app/styling.h"
#include "gain_cal/rvx_dlg_usr_gain_cal.h"
#include "gain_cal/rvx_gain_calibration.h"
#include "widgets/keypad_link.h"

#include <QLayout>
#include <QPushButton>

rvx_dlg_about::rvx_dlg_about(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("HELP"), QObject::tr("Return"), parent)
{
    setObjectName(QStringLiteral("rvx_dlg_about"));
    add_info_line(g_device_type);
    add_info_line(g_device_sn);
    add_info_line(g_sw_version + QLatin1Char(' ') + g_sw_release_stamp);
    btn_gain_cal = new QPushButton(QObject::tr("Gain Calibration"), this);
    btn_gain_cal->setObjectName(QStringLiteral("btnGainCalibration"));
    btn_gain_cal->setFixedSize(200, 40);
    layout()->addWidget(btn_gain_cal);
    layout()->setAlignment(btn_gain_cal, Qt::AlignHCenter);
    connect(btn_gain_cal, &QPushButton::clicked, this, &rvx_dlg_about::on_btnGainCalibration_clicked);
    set_button_style(children());
}

rvx_dlg_about::~rvx_dlg_about() = default;

void rvx_dlg_about::on_btnGainCalibration_clicked()
{
    // The common order: only the screen in front takes panel keys.
    keypad_detach(this);
    // Debug mode opens the factory screen, which can open the user dialog in turn.
    QDialog* dlg = g_debug_mode ? static_cast<QDialog*>(new rvx_gain_calibration(nullptr))
                                : static_cast<QDialog*>(new rvx_dlg_usr_gain_cal(nullptr));
    dlg->exec();
    delete dlg;
    keypad_attach(this);
    system_set_display_mode(this);
}
