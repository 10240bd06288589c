#include "calibration/rvx_calibration.h"

#include "app/state_globals.h"
#include "shell/batterycharging_thread.h"

#include <QPushButton>
#include <QTimer>

rvx_calibration::rvx_calibration(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("CALIBRATION"),
                               g_cal_from_measure ? QObject::tr("Back To Measurement Mode") : QObject::tr("Return"),
                               parent)
{
    setObjectName(QStringLiteral("rvx_calibration"));
    home_button()->setIcon(QIcon(g_cal_from_measure ? QStringLiteral(":photo-ps/back.png")
                                                    : QStringLiteral(":photo-ps/user-home.png")));
    add_info_line(g_cal_on ? QStringLiteral("Cal.On") : QStringLiteral("Cal.Off"));
    battery_qthread = start_battery_worker(this, &battery_worker);
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_calibration::tmr_update);
    status_timer->start(2000);
}

rvx_calibration::~rvx_calibration()
{
    while (status_timer->isActive())
        status_timer->stop();
    stop_battery_worker(battery_qthread);
}

void rvx_calibration::tmr_update()
{
    emit gocheck_batterycharging();
}

void rvx_calibration::batterycharging_checkover(int level)
{
    Q_UNUSED(level);
}

void rvx_calibration::on_home()
{
    while (status_timer->isActive())
        status_timer->stop();
    stop_battery_worker(battery_qthread);
    g_cal_from_measure = 0;
    rvx_shell_standin_screen::on_home();
}
