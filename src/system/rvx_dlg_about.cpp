#include "system/rvx_dlg_about.h"

#include "app/state_globals.h"

rvx_dlg_about::rvx_dlg_about(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("HELP"), QObject::tr("Return"), parent)
{
    setObjectName(QStringLiteral("rvx_dlg_about"));
    add_info_line(g_device_type);
    add_info_line(g_device_sn);
    add_info_line(g_sw_version + QLatin1Char(' ') + g_sw_release_stamp);
}

rvx_dlg_about::~rvx_dlg_about() = default;
