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

class QKeyEvent;
// The press `key` from the keyboard closed a box: a new press of the same key within
// k_box_deaf_ms of it by the window system's clock, no other key pressed and no touch
// between (a bounce, a double press), is dropped
// wherever it lands, so that it does not act on the window the box came over. Keys sent
// within the program are not noted (the panel's repeats are judged by keypad_link.h).
void note_key_closed_box(const QKeyEvent& key);

// Whether the keyboard's key `key` went up less than `ms` ago, as the key repeat rule saw
// it: a press of it now is the second of a double press (or a bounce), not a new key.
bool key_released_within(int key, int ms);
