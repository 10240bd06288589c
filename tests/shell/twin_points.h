#pragma once
// Touch points looked up on twins of the screens built in the test process. Only for
// the running-program tests not yet moved to the program's own trace of places.
#include <QPoint>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace program_test {

inline QPoint touch_point(QWidget* screen, const char* name)
{
    auto* w = screen->findChild<QWidget*>(QLatin1String(name));
    if (!w) {
        qWarning("no %s on %s", name, screen->metaObject()->className());
        return QPoint(-1, -1);
    }
    return w->mapTo(screen, w->rect().center());
}

inline QPoint row_touch_point(QWidget* screen, QTableWidget* table, int row = 0)
{
    return table->viewport()->mapTo(screen, table->visualItemRect(table->item(row, 0)).center());
}

template <typename Screen>
std::unique_ptr<Screen> twin()
{
    auto s = std::make_unique<Screen>(nullptr);
    for (QTimer* t : s->template findChildren<QTimer*>())
        t->stop();
    s->show();
    return s;
}

inline void show_page(QWidget* screen, const char* stack, int page)
{
    screen->findChild<QStackedWidget*>(QLatin1String(stack))->setCurrentIndex(page);
}

struct menu_points {
    QPoint ok, measure, mode;
};
template <typename Main>
menu_points menu_touch_points(const char* mode_key)
{
    menu_points at;
    auto m = twin<Main>();
    show_page(m.get(), "stackedWidget", 2);
    at.ok = touch_point(m.get(), "btnOk");
    show_page(m.get(), "stackedWidget", 0);
    show_page(m.get(), "sWidgetMainPage", 1);
    at.measure = touch_point(m.get(), "btnMainMeasure");
    at.mode = touch_point(m.get(), mode_key);
    return at;
}

} // namespace program_test
