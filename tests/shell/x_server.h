#pragma once
// An X server of its own (Xvfb) of the panel's 800 x 480, for a test that shows the
// running program as on a desktop: it says its display number once it is ready, and
// ends with the test.
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace program_test {

class x_server {
public:
    x_server() = default;
    x_server(const x_server&) = delete;
    x_server& operator=(const x_server&) = delete;
    ~x_server()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }

    // Starts the server at `dpi` dots per inch; its display (":3") once it takes
    // clients, empty when it did not start.
    QString start(int dpi = 100)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            qWarning("Xvfb is not installed (tools/setup.sh installs it)");
            return QString();
        }
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("800x480x24"), QStringLiteral("-dpi"),
                            QString::number(dpi), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        if (!QTest::qWaitFor([&] { return (number += server.readAllStandardOutput()).endsWith('\n'); }, 60000))
            return QString();
        return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }

private:
    QProcess server;
};

} // namespace program_test
