#pragma once
// File names and read-outs of any length in screens that must keep their size: the name
// field (a flat push button) elides a long name in the middle to its own width, a file
// list scrolls sideways to show its longest name whole, and a read-out label elides
// what does not fit at its end.
#include <QString>

class QAbstractButton;
class QLabel;
class QTableWidget;

// Shows `name` in `field`, elided to the field's width whenever that changes; the
// field no longer asks its layout for the room of its text.
void show_name_in_field(QAbstractButton* field, const QString& name);
// The whole name that show_name_in_field last gave `field`.
QString name_in_field(const QAbstractButton* field);

// Makes the first column of `table` at least as wide as its widest entry (check box
// included), so that a long name scrolls rather than being cut; call after filling.
void let_names_scroll(QTableWidget* table);

// Shows `text` in `label`, elided at its end to the label's width whenever that changes
// while it is shown; the label no longer asks its layout for the room of its text, so
// no value, however long, widens the window. A label too narrow for its text shows
// the text whole as a tool tip.
void show_text_in_label(QLabel* label, const QString& text);
// The whole text that show_text_in_label last gave `label`.
QString text_in_label(const QLabel* label);
