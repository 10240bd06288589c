/*
 * Reads and sets the row an item view shows selected, and ties views to handlers that react to
 * focus, presses and moves of the current row. The choice lives in the view's selection model, so
 * reading, setting and following it go through that one state. The handlers attach to the
 * selection model the view has at the time of the call, so a view needs its model first. Ticks are
 * separate state, held by the items in column 0.
 */
#include "widgets/list_choice.h"

#include <QAbstractItemView>
#include <QFocusEvent>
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
    // While a selection changes, the old row may still be current but no longer selected; the
    // single selected row below then answers.
    if (current.isValid() && selection->isSelected(current))
        return current.row();
    const QModelIndexList rows = selection->selectedRows();
    // Two selected rows with an unselected current one give -1, since neither stands out.
    return rows.size() == 1 ? rows.first().row() : -1;
}

void forget_shown_choice(QAbstractItemView* view)
{
    // Drops the current index as well as the selection, unlike clearSelection().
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
    // Rows extends the selection over every column, which selectedRows() needs to count the row.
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
    // One move can raise both signals, so `take` may run twice with the same row and must bear
    // that.
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view, follow);
}

namespace {
// Chooses the framed row as Tab enters the list (choose_on_key_focus).
class key_focus_chooser : public QObject {
public:
    // The view owns the filter as its parent, so `view` outlasts it.
    explicit key_focus_chooser(QAbstractItemView* v) : QObject(v), view(v) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == view && e->type() == QEvent::FocusIn) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if ((why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) && shown_chosen_row(view) < 0) {
                // The row the view would frame: its current one, or the first in sight.
                QModelIndex at = view->currentIndex();
                if (!at.isValid())
                    at = view->indexAt(QPoint(1, 1));
                // In an empty list this index is invalid too, and nothing is chosen.
                if (!at.isValid())
                    at = view->model()->index(0, 0, view->rootIndex());
                if (at.isValid())
                    view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect
                                                                    | QItemSelectionModel::Rows);
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QAbstractItemView* view;
};
} // namespace

void choose_on_key_focus(QAbstractItemView* view)
{
    // The mode is read only here; a later change of it adds or removes no filter.
    if (view->selectionMode() != QAbstractItemView::SingleSelection)
        return;
    view->installEventFilter(new key_focus_chooser(view));
}

void keep_current_in_sight(QAbstractItemView* view)
{
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [view](const QModelIndex& current) {
                         if (current.isValid() && view->isVisible())
                             view->scrollTo(current, QAbstractItemView::EnsureVisible);
                     });
}

int row_with_text(const QTableWidget* table, int column, const QString& text)
{
    // Cells without an item are skipped; the match is exact and case-sensitive.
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
        // A press on row 3's name stores that index, so its click ticks here. A press on the box
        // stores nothing, the indexes differ, and the style's tick stands.
        const bool ticked_by_box = *pressed != QPersistentModelIndex(index);
        *pressed = QPersistentModelIndex();
        // Done before the early return, so a click on the box moves the current row too.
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
    // Keys outlast a reordering: if "b" was ticked in row 2 and returns in row 0, row 0 is ticked.
    QSet<QString> ticked;
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem* item = table->item(row, 0); item && item->checkState() == Qt::Checked)
            ticked.insert(key_of(row));
    refill();
    // Made after `refill`, whose own signals still go out; only the table's are held back, until
    // the return.
    const QSignalBlocker quiet(table);
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem* item = table->item(row, 0); item && ticked.contains(key_of(row)))
            item->setCheckState(Qt::Checked);
}
