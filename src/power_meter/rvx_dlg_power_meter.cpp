#include "power_meter/rvx_dlg_power_meter.h"

#include "app/styling.h"
#include "power_meter/rvx_dlg_power_meter_set.h"
#include "shell/batterycharging_thread.h"
#include "widgets/keypad_link.h"

#include <QBoxLayout>
#include <QPushButton>

#include <QTimer>

rvx_dlg_power_meter::rvx_dlg_power_meter(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("Power Meter"), QObject::tr("Return"), parent)
{
    setObjectName(QStringLiteral("rvx_dlg_power_meter"));
    battery_qthread = start_battery_worker(this, &battery_worker);
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_dlg_power_meter::tmr_update);
    status_timer->start(2000);
    // The settings button, so the settings dialog is reachable until the full screen
    // replaces this frame.
    auto* settings = new QPushButton(tr("Settings"), this);
    settings->setObjectName(QStringLiteral("btnSetting"));
    settings->setFixedSize(200, 40);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(box->indexOf(home_button()), settings, 0, Qt::AlignHCenter);
    set_button_style(children());
    connect(settings, &QPushButton::clicked, this, &rvx_dlg_power_meter::open_settings);
}

void rvx_dlg_power_meter::open_settings()
{
    status_timer->stop();
    keypad_detach(this);
    auto* dialog = new rvx_dlg_power_meter_set(nullptr);
    dialog->exec();
    delete dialog;
    keypad_attach(this);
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
