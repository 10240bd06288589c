/*
 * Applies a function key to one scrollable widget of a window. panel_scroll_key turns the key into
 * a direction, lets panel_scroll_target pick the widget, then either moves a view's current row or
 * shifts a scroll bar; both ways end in trace_scroll. Nothing is kept between calls: position,
 * focus and selection live in the widgets, so the target is searched for afresh on each key.
 */
#include "widgets/panel_scroll.h"

#include "widgets/list_choice.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QScrollBar>

#include <algorithm>

namespace {
// With this threshold the info lines of trace_scroll stay silent until a logging rule enables
// them.
Q_LOGGING_CATEGORY(lc_scroll_trace, "rvx.screens", QtWarningMsg)
} // namespace

QString panel_key_label(int key)
{
    // Qt numbers the function keys consecutively, so Key_F9 - Key_F1 + 1 gives 9.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    return QString();
}

panel_scroll panel_scroll_of(int key)
{
    switch (key) {
    case Qt::Key_F9: return panel_scroll::down;
    case Qt::Key_F10: return panel_scroll::up;
    case Qt::Key_F7: return panel_scroll::left;
    case Qt::Key_F8: return panel_scroll::right;
    default: return panel_scroll::none;
    }
}

bool scroll_area_by(QAbstractScrollArea* area, panel_scroll way)
{
    if (!area || way == panel_scroll::none)
        return false;
    const bool vertical = way == panel_scroll::down || way == panel_scroll::up;
    QScrollBar* bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    // In the bar's own steps: pixels for a text, rows or columns for a list.
    const int step = std::max(bar->singleStep(), bar->pageStep() - bar->singleStep());
    const int sign = way == panel_scroll::down || way == panel_scroll::right ? 1 : -1;
    const int before = bar->value();
    // A page of 200 with a single step of 20 moves 180; a page of 1 with a single step of 1 would
    // move 0, so the step falls back to 1.
    bar->setValue(std::clamp(before + sign * step, bar->minimum(), bar->maximum()));
    trace_scroll(area);
    return bar->value() != before;
}

bool move_in_list(QAbstractItemView* list, panel_scroll way)
{
    if (!list)
        return false;
    if (way == panel_scroll::left || way == panel_scroll::right)
        return scroll_area_by(list, way);
    // Without this test, none would take the focus and be sent as an Up arrow below.
    if (way == panel_scroll::none)
        return false;
    // The focus comes before the row is read, since a Qt view without a current index may take one
    // as it gains the focus.
    list->setFocus(Qt::OtherFocusReason);
    const int before = list->currentIndex().row();
    // A list that shows no row chosen chooses the row its frame stands on first: the
    // first press reaches the first row, as a touch on it would.
    const QAbstractItemModel* model = list->model();
    if (list->selectionModel() && !list->selectionModel()->hasSelection() && model
        && model->rowCount(list->rootIndex()) > 0) {
        // With no current index the row is -1 and row 0 is chosen; a current but unselected row 3
        // is chosen itself, not row 4.
        show_row_chosen(list, before >= 0 ? before : 0);
        trace_scroll(list);
        return true;
    }
    // As the keyboard's arrow: the list chooses the row it moves to.
    QKeyEvent arrow(QEvent::KeyPress, way == panel_scroll::down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    // sendEvent returns after delivery and takes no ownership, so the event can live on the stack
    // and the row read next is the new one.
    QCoreApplication::sendEvent(list, &arrow);
    trace_scroll(list);
    return list->currentIndex().row() != before;
}

namespace {
// Rows the keys can choose: a list that selects and takes the focus by Tab.
bool chooses_rows(const QAbstractItemView* view)
{
    return view->selectionMode() != QAbstractItemView::NoSelection && (view->focusPolicy() & Qt::TabFocus);
}

// A list whose rows all fit still counts if it has two or more to choose between.
bool holds_more(const QAbstractScrollArea* area)
{
    if (area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0)
        return true;
    const auto* view = qobject_cast<const QAbstractItemView*>(area);
    return view && chooses_rows(view) && view->model() && view->model()->rowCount(view->rootIndex()) > 1;
}

bool shown_in(const QWidget* w, const QWidget* window)
{
    // findChildren also reaches dialogs parented to this window; their widgets report another
    // window() and are passed over.
    return w->window() == window && w->isVisible();
}
} // namespace

QAbstractScrollArea* panel_scroll_target(QWidget* window)
{
    if (auto* focused = qobject_cast<QAbstractScrollArea*>(window->focusWidget()))
        if (!qobject_cast<QHeaderView*>(focused) && shown_in(focused, window) && holds_more(focused))
            return focused;
    // A table's headers are views of their own, which scroll with it.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (!qobject_cast<QHeaderView*>(view) && shown_in(view, window) && holds_more(view))
            return view;
    // Item views had their turn above; skipping them here keeps headers out too.
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
        if (!qobject_cast<QAbstractItemView*>(area) && shown_in(area, window) && holds_more(area))
            return area;
    return nullptr;
}

bool panel_scroll_key(QWidget* window, int key)
{
    const panel_scroll way = panel_scroll_of(key);
    if (way == panel_scroll::none)
        return false;
    QAbstractScrollArea* target = panel_scroll_target(window);
    if (!target)
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(target);
    if (view && chooses_rows(view))
        move_in_list(view, way);
    else
        scroll_area_by(target, way);
    // True even at the end of the range, where nothing moved.
    return true;
}

QString panel_scroll_hint(bool rows, bool vertical, bool sideways)
{
    QStringList parts;
    if (vertical)
        parts << (rows ? QObject::tr("%1 next row, %2 row before")
                       : QObject::tr("%1 scrolls down, %2 up"))
                         .arg(panel_key_label(Qt::Key_F9), panel_key_label(Qt::Key_F10));
    if (sideways)
        parts << QObject::tr("%1 scrolls left, %2 right")
                     .arg(panel_key_label(Qt::Key_F7), panel_key_label(Qt::Key_F8));
    return parts.join(QObject::tr("; ", "between two hints"));
}

void trace_scroll(const QAbstractScrollArea* area)
{
    const QWidget* window = area->window();
    const QScrollBar* v = area->verticalScrollBar();
    const QScrollBar* h = area->horizontalScrollBar();
    qCInfo(lc_scroll_trace, "scroll %s.%s v %d/%d h %d/%d", window->metaObject()->className(),
           qPrintable(area->objectName()), v->value(), v->maximum(), h->value(), h->maximum());
}
