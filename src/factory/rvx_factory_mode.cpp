#include "factory/rvx_factory_mode.h"

#include <QTimer>

rvx_factorymode::rvx_factorymode(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    resize(800, 480);
    // Nothing to show yet: leave as soon as exec() runs the event loop.
    QTimer::singleShot(0, this, &QDialog::close);
}

rvx_factorymode::~rvx_factorymode() = default;
