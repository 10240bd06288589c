#pragma once
// The row a list shows chosen. A row is chosen by a touch or by the keys (Tab to the
// list, the arrows), and both show it selected: OK takes that row, however it was
// chosen.
class QAbstractItemView;

// The row `view` shows selected: its current row when that is selected, else its one
// selected row; -1 when it shows none (a row that only has the focus is not chosen).
int shown_chosen_row(const QAbstractItemView* view);
// A list filled afresh shows no row chosen: its rows now stand for other entries.
void forget_shown_choice(QAbstractItemView* view);
