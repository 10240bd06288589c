#include "app/tab_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Marks the buttons whose groups Tab enters at the checked one.
constexpr char k_enters_at_checked[] = "rvx_tab_enters_at_checked";

// The platform keeps one Tab stop per exclusive group: the button that last had the
// focus, at first every one of them, so that Tab enters at the first. Before each Tab the
// checked button of each marked group is made that stop.
class group_entry : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // A group whose keys take no focus stays out of the chain; one whose checked
            // key Tab cannot reach (hidden, disabled) is left as the platform has it.
            if (!b->property(k_enters_at_checked).toBool() || !b->isChecked() || b->focusPolicy() == Qt::NoFocus
                || !b->isVisibleTo(window) || !b->isEnabled())
                continue;
            for (QAbstractButton* m : exclusive_group_of(b))
                m->setFocusPolicy(m == b ? Qt::FocusPolicy(m->focusPolicy() | Qt::TabFocus)
                                         : Qt::FocusPolicy(m->focusPolicy() & ~Qt::TabFocus));
        }
        return false;
    }
};

} // namespace

QList<QAbstractButton*> exclusive_group_of(QAbstractButton* b)
{
    if (b->group())
        return b->group()->exclusive() ? b->group()->buttons() : QList<QAbstractButton*>{b};
    if (!b->autoExclusive() || !b->parentWidget())
        return {b};
    QList<QAbstractButton*> mates;
    for (QAbstractButton* m : b->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (m->autoExclusive() && m->isCheckable())
            mates << m;
    return mates;
}

void tab_enters_group_at_checked(QAbstractButton* radio)
{
    static QPointer<group_entry> filter;
    if (!filter) {
        filter = new group_entry(qApp);
        qApp->installEventFilter(filter);
    }
    radio->setProperty(k_enters_at_checked, true);
}

void tab_where_it_stands(QWidget* place, QWidget* key)
{
    QWidget* before = place->previousInFocusChain();
    while (before != place && before != key && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    if (before != place && before != key)
        QWidget::setTabOrder(before, key);
}
