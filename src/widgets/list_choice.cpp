#include "widgets/list_choice.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableWidget>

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

void show_row_chosen(QAbstractItemView* view, int row)
{
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection)
        return;
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    if (!index.isValid()) {
        selection->clearSelection();
        return;
    }
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void follow_chosen_row(QAbstractItemView* view, const std::function<void(int row)>& take)
{
    QItemSelectionModel* selection = view->selectionModel();
    const auto follow = [view, take] { take(shown_chosen_row(view)); };
    // The current row counts only where it is selected: it may change with the
    // selection or apart from it.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view, follow);
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view, follow);
}

int row_with_text(const QTableWidget* table, int column, const QString& text)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (const QTableWidgetItem* item = table->item(r, column); item && item->text() == text)
            return r;
    return -1;
}
