#include "widgets/keypad_link.h"

#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/uartkeypad_thread.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void keypad_attach(QObject* receiver)
{
    if (!g_keypad_thread || !receiver)
        return;
    QObject::connect(g_keypad_thread, SIGNAL(uartkeypad_pressed(int)), receiver,
                     SLOT(do_uartkeypad_pressed(int)), Qt::UniqueConnection);
}

void keypad_detach(QObject* receiver)
{
    if (!g_keypad_thread || !receiver)
        return;
    QObject::disconnect(g_keypad_thread, SIGNAL(uartkeypad_pressed(int)), receiver,
                        SLOT(do_uartkeypad_pressed(int)));
}

void deliver_panel_key(QWidget* target, int index)
{
    if (!target || index < 0 || index >= 32)
        return;
    const int key = g_keypad_key_table[index];
    if (key == 0)
        return;
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(target, &ev);
}

void type_into_field(QWidget* field, int code, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    QKeyEvent ev(QEvent::KeyPress, code, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(field, &ev);
}

void run_backlight_dialog_from(QObject* owner)
{
    keypad_detach(owner);
    run_backlight_dialog();
    keypad_attach(owner);
}

bool handle_dialog_hot_key(QObject* owner, int key, QAbstractButton* ok, QAbstractButton* back)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        if (back)
            back->click();
        return true;
    case Qt::Key_Equal:
        if (ok)
            ok->click();
        return true;
    case Qt::Key_F1:
        run_backlight_dialog_from(owner);
        return true;
    default:
        return false;
    }
}
