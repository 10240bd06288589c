#pragma once
// Frame of a screen whose full form is not in this build yet: a full-size frameless
// dialog with the screen's title and a Home key, taking part in the keypad hand-over,
// F1 (backlight), F2 (display mode) and Escape/Home like every screen.
#include <QDialog>

class QLabel;
class QPushButton;

class rvx_shell_standin_screen : public QDialog {
    Q_OBJECT
public:
    rvx_shell_standin_screen(const QString& title, const QString& home_text, QWidget* parent = nullptr);
    ~rvx_shell_standin_screen() override;

    QLabel* title_label() const { return lbl_title; }
    QPushButton* home_button() const { return btn_home; }

public slots:
    void system_set_display_mode(QWidget* obj);
    void do_uartkeypad_pressed(int n_idx);

protected slots:
    // Leaves the screen: the keypad is dropped before the dialog closes.
    virtual void on_home();

protected:
    void keyPressEvent(QKeyEvent* key) override;
    void paintEvent(QPaintEvent* event) override;
    // Adds a line of text under the title.
    QLabel* add_info_line(const QString& text);

private:
    QLabel* lbl_title = nullptr;
    QLabel* lbl_info = nullptr;
    QPushButton* btn_home = nullptr;
};
