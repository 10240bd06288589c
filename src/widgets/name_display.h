#pragma once
// File names of any length in the file dialogs, which must keep their size: the name
// field (a flat push button) elides a long name in the middle to its own width, and a
// file list scrolls sideways to show its longest name whole.
#include <QString>

class QAbstractButton;
class QTableWidget;

// Shows `name` in `field`, elided to the field's width whenever that changes; the
// field no longer asks its layout for the room of its text.
void show_name_in_field(QAbstractButton* field, const QString& name);
// The whole name that show_name_in_field last gave `field`.
QString name_in_field(const QAbstractButton* field);

// Makes the first column of `table` at least as wide as its widest entry (check box
// included), so that a long name scrolls rather than being cut; call after filling.
void let_names_scroll(QTableWidget* table);
