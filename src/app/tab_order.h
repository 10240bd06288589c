#pragma once
// Tab and radio button groups: Tab enters an exclusive group at its checked button, the
// choice in force, and the arrows move inside the group.
#include <QList>

class QAbstractButton;
class QWidget;

// The buttons of `b`'s exclusive group, `b` among them: its button group when that is
// exclusive, else the auto-exclusive checkable buttons of its parent; `b` alone when it
// has none.
QList<QAbstractButton*> exclusive_group_of(QAbstractButton* b);

// Makes the checked button of `radio`'s exclusive group (a button group, or the
// auto-exclusive radios of one parent) the group's one Tab stop whenever a Tab or
// Shift+Tab is pressed on its window. The platform keeps as that stop whichever of the
// group's buttons last had the focus, at first each of them, so that Tab entered at the
// first.
void tab_enters_group_at_checked(QAbstractButton* radio);

// Puts `key` into its window's Tab chain where `place` stands: after the last key that
// takes Tab before `place` (a table that takes no focus itself and shows `key` in a
// cell), rather than where `key` was made, after the window's last key.
void tab_where_it_stands(QWidget* place, QWidget* key);
