#pragma once
// An X server of its own (Xvfb) of the panel's 800 x 480, for a test that shows the
// running program as on a desktop: it says its display number once it is ready, and
// ends with the test.
//
// The display number: by default the server takes the first free one itself
// (-displayfd). Runs side by side (two build trees, two users of one machine) keep
// apart by naming their own in the environment variable RVX_TEST_X_DISPLAYS: one
// number ("47" or ":47"), which the server takes or fails to start on, or a range
// ("40-49"), searched from its first number for one that no other server holds. Set
// but empty, it is as unset; a value that is neither starts no server, with a warning
// that says so.
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

namespace program_test {

// The display numbers RVX_TEST_X_DISPLAYS names, first to last; both -1 when it is not
// set (or empty), first > last when it names none.
struct x_display_range {
    int first = -1;
    int last = -1;
};

inline x_display_range x_displays_from_environment()
{
    QString text = qEnvironmentVariable("RVX_TEST_X_DISPLAYS").trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(QLatin1Char(':')))
        text.remove(0, 1);
    const QStringList ends = text.split(QLatin1Char('-'));
    bool first_ok = false, last_ok = ends.size() == 1;
    const int first = ends.value(0).trimmed().toInt(&first_ok);
    const int last = ends.size() == 2 ? ends[1].trimmed().toInt(&last_ok) : first;
    // An X display's number: its socket's name, below the TCP ports it could also take.
    constexpr int k_highest = 59535;
    if (ends.size() > 2 || !first_ok || !last_ok || first < 0 || last < first || last > k_highest)
        return {1, 0};
    return {first, last};
}

class x_server {
public:
    x_server() = default;
    x_server(const x_server&) = delete;
    x_server& operator=(const x_server&) = delete;
    ~x_server() { stop(); }

    // Starts the server at `dpi` dots per inch; its display (":3") once it takes
    // clients, empty when it did not start.
    QString start(int dpi = 100)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            qWarning("Xvfb is not installed (tools/setup.sh installs it)");
            return QString();
        }
        const x_display_range range = x_displays_from_environment();
        if (range.first < 0)
            return start_on(xvfb, QString(), dpi);
        if (range.first > range.last) {
            qWarning("RVX_TEST_X_DISPLAYS=\"%s\" names no display number (\"47\", \":47\" or \"40-49\")",
                     qPrintable(qEnvironmentVariable("RVX_TEST_X_DISPLAYS")));
            return QString();
        }
        for (int n = range.first; n <= range.last; ++n) {
            const QString display = start_on(xvfb, QLatin1Char(':') + QString::number(n), dpi);
            if (!display.isEmpty())
                return display;
        }
        qWarning("no display of RVX_TEST_X_DISPLAYS=\"%s\" is free",
                 qPrintable(qEnvironmentVariable("RVX_TEST_X_DISPLAYS")));
        return QString();
    }

    // Ends the server (and frees its display number); start() may then run again.
    void stop()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }

private:
    // Xvfb on `display`, or on the first free one for an empty `display`; the display
    // it says it took, empty when it ended first (the number is another server's).
    QString start_on(const QString& xvfb, const QString& display, int dpi)
    {
        stop();
        QStringList args;
        if (!display.isEmpty())
            args << display;
        args << QStringLiteral("-displayfd") << QStringLiteral("1") << QStringLiteral("-screen") << QStringLiteral("0")
             << QStringLiteral("800x480x24") << QStringLiteral("-dpi") << QString::number(dpi)
             << QStringLiteral("-nolisten") << QStringLiteral("tcp");
        server.start(xvfb, args);
        QByteArray number;
        const auto said_or_ended = [&] {
            number += server.readAllStandardOutput();
            return number.endsWith('\n') || server.state() == QProcess::NotRunning;
        };
        if (!QTest::qWaitFor(said_or_ended, 60000) || !number.endsWith('\n')) {
            stop();
            return QString();
        }
        return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }

    QProcess server;
};

} // namespace program_test
