#include "shell/services/shell_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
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

void move_to_screen_center(QWidget* widget)
{
    if (!widget)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    widget->move(screen_center_position(screen->availableGeometry().size(), widget->size()));
}

void dialog_pre_show_hook(QWidget* widget)
{
    Q_UNUSED(widget);
}
