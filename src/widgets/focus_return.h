#pragma once
// The focus goes back where it was when a window over it closes, however it closed (a
// key, a touch, a box's own time-out, the program closing a dialog it opened): the
// window in front again is made the active one, and with it the key that had its focus
// shows its frame and takes the keyboard's keys; where that focus shows nowhere once the
// closing key's work is done (a list filled afresh), a key of it takes the frame
// (frame_on_a_key). The platform itself may leave no window active once the active one
// goes.

// Watches every window of the application from now on; a second call does nothing.
// Programs and tests that link the message box have it from the application's start.
void install_focus_return();

// A key held down on the keyboard acts on the window it went down on, once: its repeats
// (the keyboard repeats a held key after a moment) and its release reach no other window,
// so that a key that closed a box, or opened a dialog, does nothing more in the window in
// front next, and nothing acts on a release it did not see pressed. A key's repeats on
// its own window still act (a held Backspace). Repeats are known as the window system
// marks them or, where it does not, as presses of a key still down (a remote keyboard)
// or as presses at the very time of the key's release (X, when the press was not queued
// yet as the release was read). From now on; a second call does nothing. Programs and
// tests that link the message box have it from the application's start.
void install_key_repeat_rule();

#include <QtGlobal>

class QKeyEvent;
class QObject;
class QWidget;
// The press `key` from the keyboard closed a box: a new press of the same key within
// k_box_deaf_ms of it by the window system's clock, no other key pressed and no touch
// between (a bounce, a double press), is dropped
// wherever it lands, so that it does not act on the window the box came over. Keys sent
// within the program are not noted (the panel's repeats are judged by keypad_link.h).
void note_key_closed_box(const QKeyEvent& key);

// Whether the keyboard's key `key` went up less than `ms` ago, as the key repeat rule saw
// it: a press of it now is the second of a double press (or a bounce), not a new key.
bool key_released_within(int key, int ms);

// Whether the keyboard's press `key`, being handed out now, repeats the press just before
// it: the same key within k_box_deaf_ms by the window system's clock, no other key
// pressed between (a bounce, a double press), as the panel's keys are judged. Judged by
// the presses the X server sent, so also when Qt dropped the release between (the key
// whose press opened a modal box goes up over the window the box blocks), or by a
// release of it seen just before (key_released_within). A press the program sent itself
// repeats nothing.
bool keyboard_press_again(const QKeyEvent& key);

// The keyboard key being handed out now (its press, or the release a key presses on)
// has closed `box`, through whatever took it there (a key of the box pressed by Return
// or Space): noted as note_key_closed_box does. Nothing when no key of the keyboard is
// being handed to the box's window (a touch, the panel, its count closed it).
void note_keyboard_closed_box(const QWidget* box);

// A box went by itself (its count ran out): the keyboard's presses made from now until
// `ms` from now, and those made before and not handed out yet, are dropped wherever they
// land, judged by the X server's time of each press however late the program reads it
// (by when it reads them where the window system gives no such time). With
// drop_keys_for (keypad_link.h), which calls it, one rule for the panel and the keyboard.
void drop_keyboard_keys_for(int ms);

// The clock the keyboard's presses are judged on: the X server's time (ms), the least
// qint64 where it is not known (no X, or no event of the server's seen yet); and whether
// the keyboard's press `key` was made before `clock` on it (false for a key the program
// sent itself, or a clock not known). A box notes the end of its first moment on it, so that a
// press made in that moment is judged as then however late the program reads it.
qint64 keyboard_clock_now();
bool keyboard_pressed_before(const QKeyEvent& key, qint64 clock);

// The screen trace says "key not taken <class>" of `window`, and a box shows it for a
// moment (its slot key_not_taken(), when it has one): a key pressed at it was dropped,
// as a bounce or in its first moment, and the user sees that it did nothing.
void tell_key_not_taken(QObject* window);
