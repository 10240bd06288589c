#include "widgets/keypad_link.h"

#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/uartkeypad_thread.h"

#include <QAbstractButton>
#include <QApplication>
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

QWidget* panel_key_receiver(QWidget* target)
{
    if (!target)
        return nullptr;
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        return target;
    // The target's own window, or a window opened over one of its widgets (the key
    // hints, which let the keys through to the key that opened them).
    const QWidget* own = target->window();
    for (const QWidget* w = front; w; w = w->parentWidget()) {
        if (w == own)
            return target;
    }
    // A dialog of ours in front takes the keypad over itself; it must not get each key
    // twice, nor the dialog behind it any.
    if (front->metaObject()->indexOfSlot("do_uartkeypad_pressed(int)") >= 0)
        return nullptr;
    // Any other modal dialog (a toolkit box such as About Qt) gets the keys as if typed.
    return front->focusWidget() ? front->focusWidget() : front;
}

void deliver_panel_key(QWidget* target, int index)
{
    if (!target || index < 0 || index >= 32)
        return;
    int key = g_keypad_key_table[index];
    if (key == 0)
        return;
    QWidget* receiver = panel_key_receiver(target);
    if (!receiver)
        return;
    // A toolkit dialog knows Return, not the panel's "=", as its OK key.
    if (receiver != target && key == Qt::Key_Equal)
        key = Qt::Key_Return;
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(receiver, &ev);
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
