#pragma once
// Preview of a screenshot ("scaled_capture.png") before it is stored; Ok sets
// g_preview_accepted, Back clears it.
#include "files/rvx_keypad_dialog.h"

namespace Ui {
class rvx_preview_screen;
}

class rvx_preview_screen : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_preview_screen(QWidget* parent = nullptr);
    ~rvx_preview_screen() override;

public slots:
    void ui_update();
    void on_btnPreviewScreenOk_clicked();
    void on_btnPreviewScreenBack_clicked();

private:
    Ui::rvx_preview_screen* ui;
};
