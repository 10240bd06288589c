#pragma once
// The hand-over of the front-panel keypad between dialogs. The dialog in front holds the
// keypad: it attaches itself when it opens and detaches before it closes or opens
// another dialog, and its do_uartkeypad_pressed(int) slot turns each key index into a
// key press that it sends to itself. Which dialog gets a key is decided as the GUI
// thread delivers it, not as the keypad worker reads it, so a key read while one dialog
// hands the keypad to another reaches the dialog that holds it next; a dialog that
// attached in its constructor gets the keys read before it shows once it shows, never
// the dialog still in front beneath it. Each key reaches one dialog, once; whether it is
// dropped as meant for a box that went by itself is judged by when it was read.
#include <functional>

class QObject;
class QString;
class QWidget;

// Keys that wait while the keypad is handed over: far more than a burst of the panel's
// keys can hold, so that only a peer flooding the line reaches it; then the oldest key
// is dropped (and logged) for each new one.
constexpr int k_keypad_waiting_keys_max = 1024;

// The receiver holds the keypad from now on, over any dialog that held it before: each
// panel key goes to its do_uartkeypad_pressed(int) slot. A second call changes nothing
// but bringing it back on top. Keys that came while the keypad was being handed over
// (no dialog held it, a dialog of ours was in front) follow, in order, from the event
// loop; with anything else in front, or nothing, such a key is dropped. A receiver not
// shown yet takes its keys, in order, once it is shown. A window that has closed (shown,
// then hidden: a box whose count ran out behind the backlight pop-up) takes no keypad:
// it would hand each key on to the window in front while its own round still runs.
void keypad_attach(QObject* receiver);
// The receiver gives the keypad up (if it held it); the one that held it before it, if
// still attached, has it again.
void keypad_detach(QObject* receiver);
// Dialogs attached now (0 while the keypad is being handed over).
int keypad_holder_count();
// Whether `receiver` is attached now (whether or not another dialog attached over it).
bool keypad_attached(const QObject* receiver);
// F1 on any dialog: hands the keypad from `owner` to the backlight pop-up and back.
void run_backlight_dialog_from(QObject* owner);
// F2 on any dialog: the next display mode, stored at once (cycle_display_mode); then
// `show` (may be empty) takes the new mode and shows it, and a store that failed is said
// so, the keypad handed over from `owner`. Returns the new display mode.
int run_display_mode_key_from(QObject* owner, const std::function<void(int mode)>& show);
// Sends the key press of panel key `index` (g_keypad_key_table) synchronously to
// `target`, no modifiers, empty text. Indices outside 0..31 and the indices without a
// key send nothing. Panel keys act on the dialog in front: see panel_key_receiver().
void deliver_panel_key(QWidget* target, int index);
// Where a panel key for `target` goes: `target` itself unless a modal dialog that is not
// its own window is in front. A key pop-up (show_popup_hint) in front lets the keys
// through; any other dialog in front gets the key itself, at its focus widget when it
// is a toolkit box (About Qt) that knows keys only as typed.
QWidget* panel_key_receiver(QWidget* target);
// A key of an on-screen pad: focuses the entry line `field` and sends it the press of
// key `code` with `text`, as a key typed on a keyboard would arrive.
void type_into_field(QWidget* field, int code, const QString& text);
class QAbstractButton;
// The key that the panel's "=" presses on `box`, whose OK key is `ok`: the key the
// window's focus frame stands on if it is one of the box's (a push or tool button, shown
// and enabled), as a PC's Return or Space would press it; with the frame elsewhere (a
// field, a list, a radio button, a check box, a key outside the box) `ok`. The box is a
// dialog, or the part of a screen that acts as one (a trace screen's entry panel, whose
// OK is its Enter). A box without an OK key (null) takes no "=": null.
QAbstractButton* equals_key(const QWidget* box, QAbstractButton* ok);
// Presses equals_key(box, ok), if any.
void press_equals_key(const QWidget* box, QAbstractButton* ok);
// The dialog `dialog` names `ok` as the key that accepts it (its OK, Save, Enter): the
// focus frame comes back to `ok` after an entry (frame_to_accept_key) and after every
// key of the dialog that a touch or the panel's "=" pressed has done its work (a storage
// key, a radio button, a check box, a page key), whether that work was done or failed
// with a box (no stick found), or what it opened has closed, however it closed (a
// value, Back, Home, its own time-out), so that the panel's next "=" finishes
// the dialog: the panel has no Tab or arrow to take the frame there. A key whose work
// put the frame on a field (a pad's digit, on its entry line) leaves it there, where
// "=" presses `ok` too; a key that closed the dialog leaves it closed. The keyboard's
// Tab still moves the frame, and "=" still presses what it marks.
void set_accept_key(QWidget* dialog, QAbstractButton* ok);
// An entry opened from a key of `owner` (a number pad, the keyboard, a list) has closed
// with a value: the focus frame of owner's window moves from the value key to the key
// that window named with set_accept_key, so that the next "=" accepts the dialog, and
// the frame shows that before "=" is pressed. A window that named none (a screen, a
// page that takes each value at once) keeps its frame.
void frame_to_accept_key(QObject* owner);
// The entry just closed from a key of `owner` did not give what was typed (the value was
// held to its range, the name was refused): the frame goes back to that key and stays
// there when its press is over, so that "=" opens the entry again instead of finishing
// the dialog with a value nobody typed.
void frame_stays_on_entry_key(QObject* owner);
// The window in front again once a window over it (a box, a dialog) has closed,
// however it closed, and what the key or touch that closed it did next is done: when
// its focus shows nowhere (no widget has it, the one that had it is hidden or disabled
// now, a list filled afresh has no current row, a list scrolled its current row out of
// sight), the frame goes to the key the window named with set_accept_key, or else to
// its first key, so that the frame stands where the panel's "=" acts. A focus that shows
// (a key, a field, a list's row in sight) stays.
void frame_on_a_key(QWidget* window);
// From now on the focus frame of every window that takes the panel's keys shows where
// "=" acts, whatever moved the focus: a touch on a list's scroll bar or header (which
// gives the list the focus without a row to frame) leaves the focus where it was; a Tab
// onto a list with no framed row in sight frames its first row in sight; a list
// scrolled away from its framed row, or any other focus that shows no frame, gives the
// frame to a key (frame_on_a_key). A second call does nothing. Programs and tests that
// link the message box have it from the application's start.
void install_frame_watch();
// A box that closed by itself (its count ran out) as the user reached for it: the panel's
// keys read from now until `ms` from now, and those read before and not handed out yet,
// are dropped, so that an "=" meant for the box does not act on the dialog behind it.
// A key counts by when the keypad worker read it, however much later the GUI thread gets
// to it. The screen trace then says "keys again <class>" of the dialog in front. The
// keyboard's presses are dropped by the same rule (drop_keyboard_keys_for).
void drop_keys_for(int ms);
// Whether a panel key read now would be dropped (drop_keys_for).
bool panel_keys_dropped_now();
// The receiver, a box that took no keys in its first moment on the screen (its property
// "takes_keys" false), takes them now: the panel keys pressed at it meanwhile follow, in
// order. In that moment a key the same as the one read just before it (within
// k_box_deaf_ms: the bounce of the key that opened the box, the second press of a double
// press) is dropped; any other waits for a question (its property "holds_keys"), and is
// dropped if the box closes first (a touch answered it): it was meant for the box, never
// for the dialog beneath. A box that only tells drops every key of that moment.
// Whatever its kind, a box closed by a panel key takes that key's repeat (the same key
// read next, within k_box_deaf_ms of it, no touch between: a bounce, a double press)
// with it: the window in front next never gets it. The screen trace says "bounce over
// <class>" of the dialog in front once that time is past.
void keypad_keys_open(QObject* receiver);
// Whether the panel key `index`, read now, would be dropped as a repeat of the key that
// closed a box: a deliberate second press waits until it would not.
bool panel_key_repeats_the_closer_now(int index);
// The hot keys of a settings dialog: Escape and Home click `back`, "=" presses the key
// with the focus frame or else `ok` (press_equals_key), F1 opens the backlight pop-up
// with the keypad handed over from `owner`. A null button leaves its key unused. True
// when the key was one of these.
bool handle_dialog_hot_key(QWidget* owner, int key, QAbstractButton* ok, QAbstractButton* back);
