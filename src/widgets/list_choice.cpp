#include "widgets/list_choice.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include <memory>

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

void tick_on_touch(QTableWidget* table)
{
    // The view reports a press only where its style did not take it: not on the tick box.
    auto pressed = std::make_shared<QPersistentModelIndex>();
    QObject::connect(table, &QAbstractItemView::pressed, table,
                     [pressed](const QModelIndex& index) { *pressed = index; });
    QObject::connect(table, &QAbstractItemView::clicked, table, [table, pressed](const QModelIndex& index) {
        const bool ticked_by_box = *pressed != QPersistentModelIndex(index);
        *pressed = QPersistentModelIndex();
        table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        QTableWidgetItem* item = table->item(index.row(), 0);
        if (!item || ticked_by_box)
            return;
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    });
}

void refill_keeping_ticks(QTableWidget* table, const std::function<QString(int row)>& key_of,
                          const std::function<void()>& refill)
{
    QSet<QString> ticked;
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem* item = table->item(row, 0); item && item->checkState() == Qt::Checked)
            ticked.insert(key_of(row));
    refill();
    const QSignalBlocker quiet(table);
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem* item = table->item(row, 0); item && ticked.contains(key_of(row)))
            item->setCheckState(Qt::Checked);
}
