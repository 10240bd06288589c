#pragma once
// System settings (frame only in this build).
#include "shell/shell_standin_screen.h"

class rvx_dlg_sysset : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_dlg_sysset(QWidget* parent = nullptr);
    ~rvx_dlg_sysset() override;
};
