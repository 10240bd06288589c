#pragma once
// The real program (RVX_APP_PATH) run in a folder and used as a person uses the
// instrument: its front-panel keypad on a socat pseudo-terminal pair that the test
// presses, its screen on Qt's VNC platform that the test touches (a bare RFB 3.3
// client that only sends the pointer), and its screen trace ("rvx.screens") read from
// its error output, so that every step waits for the screen it needs.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace running_program_support {

// Panel key codes (the keypad's scan codes).
constexpr char k_key_enter = 0x58; // "=" / OK
constexpr char k_key_home = 0x4A;
constexpr char k_key_f4 = 0x3D;
constexpr char k_key_f6 = 0x3F;

// True once the process holds the device open (Linux: its descriptors in /proc).
inline bool process_has_open(qint64 pid, const QString& device)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == device)
            return true;
    }
    return false;
}

// A TCP port that nothing listens on now.
inline quint16 free_port()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

class running_program {
public:
    explicit running_program(const QString& work_dir) : work(work_dir) {}
    ~running_program()
    {
        vnc.abort();
        for (QProcess* p : {&app, &pair}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }
    running_program(const running_program&) = delete;
    running_program& operator=(const running_program&) = delete;

    // Starts the program with its keypad attached and, when `touch_screen`, its screen
    // served on VNC (else offscreen); true once the boot is done, the keypad port is
    // held and the screen is connected.
    bool start(bool touch_screen = true)
    {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty() || !ports.isValid()) {
            qWarning("socat is not installed (tools/setup.sh installs it)");
            return false;
        }
        const QString keypad_end = ports.filePath(QStringLiteral("keypad"));
        const QString panel_end = ports.filePath(QStringLiteral("panel"));
        pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + keypad_end,
                           QStringLiteral("pty,raw,echo=0,link=") + panel_end});
        if (!pair.waitForStarted()
            || !QTest::qWaitFor([&] { return QFileInfo::exists(keypad_end) && QFileInfo::exists(panel_end); }, 5000))
            return false;

        const quint16 port = free_port();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RVX_PORT_KEYPAD"), keypad_end);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), touch_screen ? QStringLiteral("vnc:size=800x480:port=%1").arg(port)
                                                                   : QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("rvx.screens.info=true"));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(work);
        app.start(QStringLiteral(RVX_APP_PATH), QStringList());
        if (!app.waitForStarted())
            return false;
        // The main dialog reports the DSP link on standard output when its boot is done.
        if (!QTest::qWaitFor([&] { return (out += app.readAllStandardOutput()).contains("Link To DspBrd Established"); },
                             60000))
            return false;
        const QString device = QFileInfo(keypad_end).symLinkTarget();
        if (!QTest::qWaitFor([&] { return process_has_open(app.processId(), device); }, 10000))
            return false;
        panel.setFileName(panel_end);
        if (!panel.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        return !touch_screen || connect_screen(port);
    }

    // Waits for the trace line `line` ("shown rvx_calibration") after the one last
    // waited for.
    bool wait_for(const QByteArray& line, int timeout_ms = 60000)
    {
        const QByteArray wanted = "rvx.screens: " + line + '\n';
        return QTest::qWaitFor(
            [&] {
                trace += app.readAllStandardError();
                const int at = trace.indexOf(wanted, seen);
                if (at < 0)
                    return false;
                seen = at + wanted.size();
                return true;
            },
            timeout_ms);
    }

    // One press of a panel key.
    bool press(char code)
    {
        const char frame[4] = {char(0x5A), char(0xA5), code, char(0x0A)};
        return panel.write(frame, 4) == 4;
    }

    // A touch at the point (screen coordinates): down and up.
    bool touch(const QPoint& p)
    {
        return pointer(p, 0) && pointer(p, 1) && pointer(p, 0);
    }

    // The device's shutdown signal: true when the program ends cleanly with code 0.
    bool terminate()
    {
        vnc.abort();
        panel.close();
        app.terminate();
        const bool clean = app.waitForFinished(60000) && app.exitStatus() == QProcess::NormalExit
                           && app.exitCode() == 0;
        pair.terminate();
        pair.waitForFinished(3000);
        return clean;
    }

    // Everything the trace and the error output held so far (for failure messages).
    QByteArray log()
    {
        trace += app.readAllStandardError();
        return trace;
    }

private:
    bool read_exactly(QByteArray* into, int count)
    {
        while (vnc.bytesAvailable() < count) {
            if (!vnc.waitForReadyRead(10000))
                return false;
        }
        *into = vnc.read(count);
        return true;
    }

    // RFB 3.3 without authentication: version, security type 1, ClientInit (shared),
    // ServerInit (size, pixel format, name).
    bool connect_screen(quint16 port)
    {
        if (!QTest::qWaitFor(
                [&] {
                    vnc.abort();
                    vnc.connectToHost(QHostAddress::LocalHost, port);
                    return vnc.waitForConnected(1000);
                },
                20000))
            return false;
        QByteArray bytes;
        if (!read_exactly(&bytes, 12) || !bytes.startsWith("RFB 003."))
            return false;
        vnc.write("RFB 003.003\n");
        if (!read_exactly(&bytes, 4) || qFromBigEndian<quint32>(bytes.constData()) != 1)
            return false;
        vnc.write(QByteArray(1, char(1)));
        if (!read_exactly(&bytes, 24))
            return false;
        const quint32 name_length = qFromBigEndian<quint32>(bytes.constData() + 20);
        return read_exactly(&bytes, int(name_length));
    }

    // PointerEvent: message 5, button mask, x, y.
    bool pointer(const QPoint& p, int buttons)
    {
        char message[6] = {5, char(buttons), 0, 0, 0, 0};
        qToBigEndian<quint16>(quint16(p.x()), message + 2);
        qToBigEndian<quint16>(quint16(p.y()), message + 4);
        const bool written = vnc.write(message, 6) == 6;
        vnc.flush();
        return written;
    }

    QString work;
    QTemporaryDir ports;
    QProcess pair;
    QProcess app;
    QFile panel;
    QTcpSocket vnc;
    QByteArray out;
    QByteArray trace;
    int seen = 0;
};

} // namespace running_program_support
