#pragma once
// Keypad test: one button per panel key; each key that arrives, by panel, keyboard or
// touch, turns its button light green for good. Only Ok closes it.
#include "factory/factory_panel_dialog.h"

class QPushButton;
namespace Ui {
class rvx_keypad_test;
}

class rvx_keypad_test : public factory_panel_dialog {
    Q_OBJECT
public:
    explicit rvx_keypad_test(QWidget* parent = nullptr);
    ~rvx_keypad_test() override;

    // The marker style of a key that has been seen.
    static const char* const k_marked_style;

public slots:
    void set_btn_color(QPushButton* btn);

private slots:
    void on_btnOk_clicked();

protected:
    void keyPressEvent(QKeyEvent* key) override;

private:
    Ui::rvx_keypad_test* ui;
};
