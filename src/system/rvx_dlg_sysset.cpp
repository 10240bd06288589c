#include "system/rvx_dlg_sysset.h"

rvx_dlg_sysset::rvx_dlg_sysset(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("SETTINGS"), QObject::tr("Return"), parent)
{
    setObjectName(QStringLiteral("rvx_dlg_sysset"));
}

rvx_dlg_sysset::~rvx_dlg_sysset() = default;
