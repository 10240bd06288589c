/*
 * Maps a key code to a shared action, runs it before returning and reports which one it was; none
 * leaves the key to the caller.
 */
#include "system/system_keys.h"

#include "app/styling.h"
#include "widgets/keypad_link.h"

#include <QAbstractButton>

screen_hot_key handle_screen_hot_key(QObject* owner, int key, QAbstractButton* home)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        // A disabled button ignores click(), yet home is still returned.
        home->click();
        return screen_hot_key::home;
    case Qt::Key_F1:
        run_backlight_dialog_from(owner);
        return screen_hot_key::backlight;
    case Qt::Key_F2:
        run_display_mode_key_from(owner, {});
        return screen_hot_key::display_mode;
    default:
        return screen_hot_key::none;
    }
}
