#include "power_meter/rvx_dlg_power_meter.h"

#include "shell/batterycharging_thread.h"

#include <QTimer>

rvx_dlg_power_meter::rvx_dlg_power_meter(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("Power Meter"), QObject::tr("Return"), parent)
{
    setObjectName(QStringLiteral("rvx_dlg_power_meter"));
    battery_qthread = start_battery_worker(this, &battery_worker);
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_dlg_power_meter::tmr_update);
    status_timer->start(2000);
}

rvx_dlg_power_meter::~rvx_dlg_power_meter()
{
    while (status_timer->isActive())
        status_timer->stop();
    stop_battery_worker(battery_qthread);
}

void rvx_dlg_power_meter::set_port_name(const QString& name)
{
    port = name;
    add_info_line(name);
    emit open_port(name);
}

void rvx_dlg_power_meter::tmr_update()
{
    emit gocheck_batterycharging();
}

void rvx_dlg_power_meter::batterycharging_checkover(int level)
{
    Q_UNUSED(level);
}

void rvx_dlg_power_meter::on_home()
{
    while (status_timer->isActive())
        status_timer->stop();
    stop_battery_worker(battery_qthread);
    rvx_shell_standin_screen::on_home();
}
