#pragma once
// Backlight pop-up: four level bars between "Min" and "Max". Every change reaches the
// panel at once; OK (also Home, Escape, and "=" unless the focus frame stands on a level)
// stores the level and closes.
#include <QDialog>

namespace Ui {
class rvx_system_set_backlight;
}
class QKeyEvent;
class QPaintEvent;

// The level the pop-up starts from: the stored backlight index, or the default level
// when a damaged settings file holds a value outside 0..3.
int valid_backlight_level(int stored);

class rvx_system_set_backlight : public QDialog {
    Q_OBJECT
public:
    explicit rvx_system_set_backlight(QWidget* parent = nullptr);
    ~rvx_system_set_backlight() override;

    int level() const { return bkl_level; }

private slots:
    void paintEvent(QPaintEvent* event) override;
    void ui_update();
    void system_set_display_mode(QWidget* obj);
    void on_btnOk_clicked();
    void on_btnBklLv1_clicked();
    void on_btnBklLv2_clicked();
    void on_btnBklLv3_clicked();
    void on_btnBklLv4_clicked();
    void keyPressEvent(QKeyEvent* key) override;
    void do_uartkeypad_pressed(int n_idx);

private:
    void set_level(int level);

    Ui::rvx_system_set_backlight* ui;
    int bkl_level = 1;
};

// F1 on a screen: runs the backlight pop-up modally and deletes it. The caller drops
// its own keypad connection before and restores it after.
void open_backlight_dialog();
