#pragma once
// What the keypad-driven factory dialogs share: frameless, the one-pixel frame, panel
// keys turned into key presses on the dialog itself, and a close that hands the keypad
// back first. F1 opens the backlight pop-up unless a dialog maps its keys otherwise.
#include <QDialog>

class QLabel;
class QKeyEvent;
class QPaintEvent;

class factory_panel_dialog : public QDialog {
    Q_OBJECT
public:
    explicit factory_panel_dialog(QWidget* parent = nullptr);

public slots:
    void do_uartkeypad_pressed(int n_idx);

protected:
    // After setupUi: display mode, keypad connection, centring, button style.
    void finish_setup(QLabel* title);
    // Drops the keypad connection, then closes.
    void close_handing_back();
    void keyPressEvent(QKeyEvent* key) override;
    void paintEvent(QPaintEvent* event) override;
};
