/*
 * Lets the user pick one of four backlight levels, 0 to 3. A touched cell or a step key goes
 * through set_level, which checks the level, puts it in both bkl_level and the shared
 * g_system_setting, applies it to the hardware and redraws the cells. A touched level stays in
 * memory until OK stores the system record, while a step key stores it at once. The keypad is
 * attached in the constructor and detached in the OK handler, so Home and Escape click OK instead
 * of closing the dialog themselves.
 */
#include "shell/popups/rvx_system_set_backlight.h"

#include "app/base/board.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_system_set_backlight.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"

#include <QKeyEvent>

namespace {
constexpr int k_default_backlight = 1;
} // namespace

int valid_backlight_level(int stored)
{
    return (stored >= 0 && stored <= 3) ? stored : k_default_backlight;
}

rvx_system_set_backlight::rvx_system_set_backlight(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_system_set_backlight)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    bkl_level = valid_backlight_level(g_system_setting.backlight_index);
    // A stored 7 becomes 1 and replaces the index in the shared settings, in memory only until the
    // system record is next saved.
    g_system_setting.backlight_index = bkl_level;
    system_set_display_mode(this);
    ui_update();
    keypad_attach(this);
    move_to_screen_center(this);
    set_button_style(children());
    // The frame opens on OK, the key "=" presses while it stands there: one "=" still
    // closes the pop-up just opened, and comes back to it after a level is touched.
    ui->btnOk->setFocus(Qt::OtherFocusReason);
    set_accept_key(this, ui->btnOk);
}

rvx_system_set_backlight::~rvx_system_set_backlight()
{
    delete ui;
}

void rvx_system_set_backlight::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}

void rvx_system_set_backlight::ui_update()
{
    // The cells are listed in the order of the levels their click handlers set, 0 to 3.
    show_level_cells({ui->btnBklLv1, ui->btnBklLv2, ui->btnBklLv3, ui->btnBklLv4}, bkl_level);
}

void rvx_system_set_backlight::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    ui->lblSystemSetBklTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_system_set_backlight::on_btnOk_clicked()
{
    g_system_setting.backlight_index = bkl_level;
    save_settings_or_tell(this, record_system);
    keypad_detach(this);
    close();
}

void rvx_system_set_backlight::set_level(int level)
{
    bkl_level = valid_backlight_level(level);
    // hw_apply_backlight is passed no level, so the shared index is set before the call.
    g_system_setting.backlight_index = bkl_level;
    hw_apply_backlight();
    ui_update();
}

void rvx_system_set_backlight::on_btnBklLv1_clicked() { set_level(0); }
void rvx_system_set_backlight::on_btnBklLv2_clicked() { set_level(1); }
void rvx_system_set_backlight::on_btnBklLv3_clicked() { set_level(2); }
void rvx_system_set_backlight::on_btnBklLv4_clicked() { set_level(3); }

void rvx_system_set_backlight::keyPressEvent(QKeyEvent* key)
{
    static const int level_down[4] = {3, 0, 1, 2};
    static const int level_up[4] = {1, 2, 3, 0};
    switch (key->key()) {
    case Qt::Key_Home:
    case Qt::Key_Escape:
        ui->btnOk->click();
        break;
    case Qt::Key_Equal:
        press_equals_key(this, ui->btnOk);
        break;
    case Qt::Key_F9:
    case Qt::Key_F10:
    case Qt::Key_F1: {
        // Both tables are indexed by the current level and wrap round: F9 goes from 0 to 3, F10
        // and F1 go from 3 to 0.
        const int* step = key->key() == Qt::Key_F9 ? level_down : level_up;
        set_level(step[valid_backlight_level(g_system_setting.backlight_index)]);
        save_settings_or_tell(this, record_system);
        break;
    }
    default:
        break; // never passed on: Escape and Enter have no default effect here
    }
}

void rvx_system_set_backlight::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void open_backlight_dialog()
{
    rvx_system_set_backlight* dialog = new rvx_system_set_backlight(nullptr);
    dialog->exec();
    // The dialog has no parent that would delete it, so it is freed here once exec() returns.
    delete dialog;
}
