#pragma once
// Preview of a screenshot ("scaled_capture.png") before it is stored; Ok sets
// g_preview_accepted, Back clears it.
#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class rvx_preview_screen : public QDialog {
    Q_OBJECT
public:
    explicit rvx_preview_screen(QWidget* parent = nullptr);
    ~rvx_preview_screen() override;

public slots:
    void ui_update();
    void system_set_display_mode(QWidget* w);
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void do_uartkeypad_pressed(int index);
    void on_btnPreviewScreenOk_clicked();
    void on_btnPreviewScreenBack_clicked();

private:
    void keypad_attach_self();
    void keypad_detach_self();

    QLabel* title = nullptr;
    QWidget* picture = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_back = nullptr;
};
