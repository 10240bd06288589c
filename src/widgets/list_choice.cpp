#include "widgets/list_choice.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

int shown_chosen_row(const QAbstractItemView* view)
{
    const QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection)
        return -1;
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && selection->isSelected(current))
        return current.row();
    const QModelIndexList rows = selection->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

void forget_shown_choice(QAbstractItemView* view)
{
    if (view && view->selectionModel())
        view->selectionModel()->clear();
}
