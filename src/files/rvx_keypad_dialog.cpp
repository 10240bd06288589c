/*
 * Gives the derived pop-ups their shared frame, keys and keypad handling. A subclass builds its
 * widgets, registers its title and keys, then calls finish_setup(), which styles what exists by
 * then and attaches the keypad. Key presses are turned into clicks on the registered buttons, so
 * the subclass's own handlers decide what happens, and leave() gives the keypad back before
 * closing.
 */
#include "files/rvx_keypad_dialog.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"
#include "widgets/panel_scroll.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

rvx_keypad_dialog::rvx_keypad_dialog(QWidget* parent, const char* object_name, int width,
                                     int height)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setObjectName(QString::fromLatin1(object_name));
    setModal(true);
    resize(width, height);
}

rvx_keypad_dialog::~rvx_keypad_dialog()
{
    // Covers a dialog destroyed without leave(); after leave() this is a second detach.
    keypad_detach_self();
}

void rvx_keypad_dialog::set_keys(QAbstractButton* ok, QAbstractButton* back)
{
    // Either key may be null: Escape and Home then do nothing without a back key, and no accept
    // key is set without an OK key.
    ok_key = ok;
    back_key = back;
    if (ok)
        set_accept_key(this, ok);
}

void rvx_keypad_dialog::finish_setup()
{
    // The title has to be registered by now, or it misses its style here.
    system_set_display_mode(this);
    keypad_attach_self();
    move_to_screen_center(this);
    // Only children that already exist are passed on, hence the call at the end of the subclass
    // constructor.
    set_button_style(children());
    // The frame opens on OK, the key "=" presses while it stands there: one "=" still
    // accepts a dialog just opened.
    if (ok_key)
        ok_key->setFocus(Qt::OtherFocusReason);
}

void rvx_keypad_dialog::leave()
{
    keypad_detach_self();
    close();
}

void rvx_keypad_dialog::keypad_attach_self()
{
    keypad_attach(this);
}

void rvx_keypad_dialog::keypad_detach_self()
{
    keypad_detach(this);
}

void rvx_keypad_dialog::show_in_force(std::initializer_list<QAbstractButton*> keys, int index)
{
    // Counts positions as the keys go by: with two keys and index 1, the first compares 0 and is
    // unchecked, the second compares 1 and is checked.
    int k = 0;
    for (QAbstractButton* key : keys) {
        key->setCheckable(true);
        key->setChecked(k++ == index);
    }
}

bool rvx_keypad_dialog::show_box(int level, const QString& line1, const QString& line2,
                                 bool question)
{
    return run_message_box(this, level, line1, line2, question);
}

bool rvx_keypad_dialog::show_box(int level, box_kind kind, const QString& line1, const QString& line2)
{
    return run_message_box(this, level, kind, line1, line2);
}

void rvx_keypad_dialog::do_uartkeypad_pressed(int index)
{
    deliver_panel_key(this, index);
}

void rvx_keypad_dialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        // A click runs the subclass's way out, where QDialog's own Escape handling would reject
        // the dialog directly.
        if (back_key)
            back_key->click();
        break;
    case Qt::Key_Equal:
        press_equals_key(this, ok_key);
        break;
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    default:
        // F7..F10 reach what the dialog's list or text holds out of sight.
        panel_scroll_key(this, event->key());
        break;
    }
}

void rvx_keypad_dialog::system_set_display_mode(QWidget* w)
{
    // A null widget stands for the dialog itself.
    apply_display_mode(w ? w : this);
    if (title)
        title->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_keypad_dialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}
