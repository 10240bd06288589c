#pragma once
// What a box or list holds beyond its sight, reached by the panel, which has no arrow,
// wheel or scroll bar to drag: its F9 and F10 keys (the down and up steps of a marker or
// the backlight) scroll a box's text down and up, or take a list's choice to the next row
// and the one before, and F7 and F8 scroll a list wider than the panel to the left and
// the right. None of these keys does anything else in a box or a list. What holds more
// than it shows says so, with the keys' own labels (panel_scroll_hint).
#include <QString>

class QAbstractScrollArea;
class QAbstractItemView;
class QLabel;
class QWidget;

// The panel keys' labels, as printed on the keys.
QString panel_key_label(int key);

enum class panel_scroll { none, down, up, left, right };
// The way a panel key scrolls: F9 down, F10 up, F7 left, F8 right; none for any other.
panel_scroll panel_scroll_of(int key);

// Scrolls `area` the way of `way` by a page less a line (so that the line read last
// stays in sight), never past either end. True when it moved.
bool scroll_area_by(QAbstractScrollArea* area, panel_scroll way);

// The list's choice moves to the next row (down) or the one before (up), as the
// keyboard's arrows choose it, and the list takes the focus, so that its frame stands on
// the row "=" takes; left and right scroll it sideways. True when the list moved.
bool move_in_list(QAbstractItemView* list, panel_scroll way);

// The list or text of `window` that the panel's F7..F10 act on: the one with the focus,
// else the first shown list, else the first shown text, that holds more than it shows.
// Null when none does.
QAbstractScrollArea* panel_scroll_target(QWidget* window);
// F7..F10 on `window` (a dialog's keyPressEvent hands them here): a list that chooses by
// its rows moves its choice (move_in_list), any other list or text scrolls
// (scroll_area_by). True when the key was one of them and reached something.
bool panel_scroll_key(QWidget* window, int key);

// What the keys do, for a text (rows false) or a list (rows true) that holds more than it
// shows down (vertical) and to the side (sideways): "F9 ▼  F10 ▲ more text". Empty when
// it shows all.
QString panel_scroll_hint(bool rows, bool vertical, bool sideways);

// The screen trace's line of where `area` stands now ("scroll <window>.<name> v
// <value>/<maximum> h <value>/<maximum>"), for a test that reads a box to its end.
void trace_scroll(const QAbstractScrollArea* area);
