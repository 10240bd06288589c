#pragma once
// Preview of a screenshot before it is stored: the half-size picture the screenshot
// round holds (the one it wrote as "scaled_capture.png"), handed over rather than read
// back from the disk. Ok sets g_preview_accepted, Back clears it.
#include "files/rvx_keypad_dialog.h"

#include <QPixmap>

namespace Ui {
class rvx_preview_screen;
}

class rvx_preview_screen : public rvx_keypad_dialog {
    Q_OBJECT
public:
    // Shows `picture` (a null one leaves the area plain).
    explicit rvx_preview_screen(const QPixmap& picture, QWidget* parent = nullptr);
    ~rvx_preview_screen() override;

public slots:
    void ui_update();
    void on_btnPreviewScreenOk_clicked();
    void on_btnPreviewScreenBack_clicked();

private:
    Ui::rvx_preview_screen* ui;
    QPixmap picture;
};
