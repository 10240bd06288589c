/*
 * Keeps one service table, handed out by reference, so a later install shows through references
 * already held.
 */
#include "engine/engine_services.h"

#include <QEventLoop>
#include <QTimer>

namespace {
engine_services g_services;
}

void engine_install_services(const engine_services& services)
{
    g_services = services;
}

const engine_services& engine_current_services()
{
    return g_services;
}

void engine_wait_ms(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    // Must be armed before exec(), which blocks until quit() arrives.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
