#pragma once
// Device information (frame only in this build): type, serial number and versions.
#include "shell/shell_standin_screen.h"

class rvx_dlg_about : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_dlg_about(QWidget* parent = nullptr);
    ~rvx_dlg_about() override;
};
