#pragma once
// The hand-over of the front-panel keypad between dialogs: the dialog in front holds
// the one connection from the keypad worker's uartkeypad_pressed(int) to its own
// do_uartkeypad_pressed(int) slot, and turns each key index into a key press that it
// sends to itself.
class QObject;
class QString;
class QWidget;

// Connects the keypad worker's signal to the receiver's do_uartkeypad_pressed(int)
// slot; a second call makes no second connection. Nothing happens without a worker.
void keypad_attach(QObject* receiver);
// Drops that connection (if any).
void keypad_detach(QObject* receiver);
// F1 on any dialog: hands the keypad from `owner` to the backlight pop-up and back.
void run_backlight_dialog_from(QObject* owner);
// Sends the key press of panel key `index` (g_keypad_key_table) synchronously to
// `target`, no modifiers, empty text. Indices outside 0..31 and the indices without a
// key send nothing. Panel keys act on the dialog in front: see panel_key_receiver().
void deliver_panel_key(QWidget* target, int index);
// Where a panel key for `target` goes: `target` itself unless a modal dialog that is not
// its own window (nor opened over it) is in front. Such a dialog gets the key at its
// focus widget, or nothing when it is one of ours with its own keypad slot (it has the
// keypad connection itself).
QWidget* panel_key_receiver(QWidget* target);
// A key of an on-screen pad: focuses the entry line `field` and sends it the press of
// key `code` with `text`, as a key typed on a keyboard would arrive.
void type_into_field(QWidget* field, int code, const QString& text);
// The hot keys of a settings dialog: Escape and Home click `back`, "=" clicks `ok`,
// F1 opens the backlight pop-up with the keypad handed over from `owner`. A null
// button leaves its key unused. True when the key was one of these.
class QAbstractButton;
bool handle_dialog_hot_key(QObject* owner, int key, QAbstractButton* ok, QAbstractButton* back);
