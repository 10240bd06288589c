#include "shell/services/shell_services.h"

#include "app/base/board.h"
#include "app/state/state_globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

QString message_box_title(int level)
{
    switch (level < 0 ? 0 : (level > 3 ? 3 : level)) {
    case 0:
        return QObject::tr("Tip");
    case 1:
        return QObject::tr("Warning");
    case 2:
        return QObject::tr("Error");
    default:
        return QObject::tr("Fatal Error");
    }
}

QString ext_storage_not_found_text()
{
    return QObject::tr("External Storage Not Found.");
}

bool stick_still_there()
{
    if (hw_probe_external_disk() != 0)
        return true;
    g_external_disk_found = 0;
    return false;
}

void delay_ms(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    if (!QCoreApplication::instance()) {
        // No event loop can run without an application object: a plain sleep is all
        // that is left.
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    qint64 remaining;
    while ((remaining = ms - elapsed.elapsed()) > 0) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(remaining));
        loop.exec(QEventLoop::AllEvents);
        if (timer.isActive()) {
            // The loop was ended from outside (the application is quitting and asks
            // every loop to return); finish the wait without spinning.
            timer.stop();
            QThread::msleep(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
}

QPoint screen_center_position(const QSize& available, const QSize& widget)
{
    // C++ integer division truncates toward zero, as the centring rule asks.
    return QPoint((available.width() - widget.width()) / 2, (available.height() - widget.height()) / 2);
}

namespace {

void centre_on_screen(QWidget* widget)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        widget->move(screen_center_position(screen->availableGeometry().size(), widget->size()));
}

const char k_panel_keeper_name[] = "rvx_panel_keeper";

// Keeps a window within the panel. A layout makes its window at least as large as its
// contents ask, and a least size wins over a largest one: once the window is shown, its
// least size is therefore set here, explicitly, as what the form and the layout ask but
// no more than the panel, which the layout then keeps; a window the layout grew past
// the panel before it showed is brought back onto it. Redone whenever the layout asks
// again. The layout is asked only once the window is shown: asking it earlier would
// polish the keys with the style sheet before their owner has finished setting them up.
class panel_keeper : public QObject {
public:
    explicit panel_keeper(QWidget* window) : QObject(window), own_least(window->minimumSize()) {}

    void keep(QWidget* window)
    {
        if (!window->isVisible())
            return;
        const QSize most = window->maximumSize().boundedTo(k_panel_size);
        QSize least = own_least;
        if (window->layout())
            least = least.expandedTo(window->layout()->totalMinimumSize());
        // A least size of 0 would not count as set: the layout would take it over again.
        least = least.boundedTo(most).expandedTo(QSize(1, 1));
        if (window->minimumSize() != least)
            window->setMinimumSize(least);
        if (window->maximumSize() != most)
            window->setMaximumSize(most);
        if (window->width() > most.width() || window->height() > most.height())
            window->resize(window->size().boundedTo(most));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* window = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Show:
            keep(window);
            break;
        case QEvent::Resize:
            keep(window);
            centre_on_screen(window);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QSize own_least; // what the form asks of the window itself
};

} // namespace

void move_to_screen_center(QWidget* widget)
{
    if (!widget)
        return;
    auto* keeper = static_cast<panel_keeper*>(
        widget->findChild<QObject*>(QLatin1String(k_panel_keeper_name), Qt::FindDirectChildrenOnly));
    if (!keeper) {
        keeper = new panel_keeper(widget);
        keeper->setObjectName(QLatin1String(k_panel_keeper_name));
        widget->installEventFilter(keeper);
    }
    keeper->keep(widget);
    centre_on_screen(widget);
}

void dialog_pre_show_hook(QWidget* widget)
{
    Q_UNUSED(widget);
}
