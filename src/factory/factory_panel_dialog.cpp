/*
 * Gives the factory dialogs their common window set-up, painting and closing. A derived
 * constructor builds its form first and then calls finish_setup, which attaches the keypad;
 * close_handing_back undoes that attachment before the dialog closes. Panel key indices go through
 * deliver_panel_key, and F1 arriving in keyPressEvent opens the backlight dialog.
 */
#include "factory/factory_panel_dialog.h"

#include "app/styling.h"
#include "factory/factory_rules.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"

#include <QKeyEvent>

factory_panel_dialog::factory_panel_dialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

void factory_panel_dialog::finish_setup(QLabel* title)
{
    apply_factory_display_mode(this, title);
    keypad_attach(this);
    move_to_screen_center(this);
    set_button_style(children());
}

void factory_panel_dialog::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void factory_panel_dialog::close_handing_back()
{
    keypad_detach(this);
    close();
}

void factory_panel_dialog::keyPressEvent(QKeyEvent* key)
{
    // Only F1; no key closes a test, so the base handler (Escape) is never reached.
    if (key->key() == Qt::Key_F1)
        run_backlight_dialog_from(this);
}

void factory_panel_dialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}
