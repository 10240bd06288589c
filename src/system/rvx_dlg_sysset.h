#pragma once
// System settings (frame only in this build) with its "File Management" entry, which
// opens the file manager after the external-disk pop-up.
#include "shell/shell_standin_screen.h"

class QPushButton;

class rvx_dlg_sysset : public rvx_shell_standin_screen {
    Q_OBJECT
public:
    explicit rvx_dlg_sysset(QWidget* parent = nullptr);
    ~rvx_dlg_sysset() override;

public slots:
    void on_btnFileManagement_clicked();

private:
    QPushButton* btn_file_management = nullptr;
};
