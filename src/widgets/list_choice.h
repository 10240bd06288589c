#pragma once
// The row a list shows chosen. A row is chosen by a touch or by the keys (Tab to the
// list, the arrows), and both show it selected: OK takes that row, however it was
// chosen. A row that is only current (the first row as Tab enters a list) is not
// chosen: it shows the focus frame, not the look of a choice.
#include <functional>

class QAbstractItemView;
class QString;
class QTableWidget;

// The row `view` shows selected: its current row when that is selected, else its one
// selected row; -1 when it shows none (a row that only has the focus is not chosen).
int shown_chosen_row(const QAbstractItemView* view);
// A list filled afresh shows no row chosen: its rows now stand for other entries.
void forget_shown_choice(QAbstractItemView* view);
// Shows row `row` chosen and current, scrolled into sight, as a touch on it would
// choose it; -1 shows none chosen (the current row stays, as the focus's place).
void show_row_chosen(QAbstractItemView* view, int row);
// Calls `take` with shown_chosen_row(view) whenever the row shown chosen may have
// changed (a touch, the keys, the program), so that what shows the choice elsewhere (a
// name field) follows it however it was made. A list filled afresh forgets its choice
// (forget_shown_choice) or shows one (show_row_chosen), which it follows too.
void follow_chosen_row(QAbstractItemView* view, const std::function<void(int row)>& take);
// A list where the keys choose (one row, no file behind it that a choice would replace):
// Tab or Backtab entering it with no row chosen chooses the row it frames (the first in
// sight), so that the row that looks chosen, with the focus frame on it, is the one OK
// takes.
void choose_on_key_focus(QAbstractItemView* view);
// Keeps the current row in sight as it moves (the keys, the program), whole, below the
// header, also where the form turned the view's own scrolling off.
void keep_current_in_sight(QAbstractItemView* view);
// The first row whose cell in `column` reads `text`; -1 when none does.
int row_with_text(const QTableWidget* table, int column, const QString& text);
// A list whose rows are ticked rather than chosen (copy, delete): a touch anywhere on a
// row ticks or unticks that row's cell in column 0, once, and the row becomes the
// current one. The style's own tick box takes a touch on the box itself, without moving
// the current row: a handler that ticked the current row as well ticked a second file.
void tick_on_touch(QTableWidget* table);
// Runs `refill`, which lists `table` afresh, and ticks again (column 0, without a signal)
// every row whose key (`key_of(row)`, asked before and after) was ticked before and is
// listed still: a list listed again after an action that did not go through keeps the
// user's choice, so that the action can be tried again.
void refill_keeping_ticks(QTableWidget* table, const std::function<QString(int row)>& key_of,
                          const std::function<void()>& refill);
