// Entry point: start-up sequence, then the main dialog and the event loop.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {
// Test hook: RVX_QUIT_AFTER_MS=<ms> ends the event loop after that time, so that a
// test can run the whole program headless in a scratch directory.
void arm_quit_timer()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("RVX_QUIT_AFTER_MS", &ok);
    if (ok && ms >= 0)
        QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    arm_quit_timer();
    QLabel placeholder(QStringLiteral("ZKT-470B"));
    placeholder.resize(800, 480);
    placeholder.show();
    return app.exec();
}
