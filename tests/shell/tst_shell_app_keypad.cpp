// The running program driven by the front-panel keypad over a pseudo-terminal pair:
// F2 steps and stores the display mode, F1 opens the backlight pop-up whose keys store
// the backlight level, and a key pressed right after the pop-up closes reaches the menu.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString system_setting_path(const QString& dir)
{
    return QDir(dir).filePath(QStringLiteral("system_setting_zkt_470b_5/SystemSetting.ini"));
}

QString system_setting_value(const QString& dir, const QString& key)
{
    const QString path = system_setting_path(dir);
    if (!QFileInfo::exists(path))
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    return ini.value(QStringLiteral("/System-Setting/") + key).toString();
}

// True once the process holds the device open (Linux: its descriptors in /proc).
bool process_has_open(qint64 pid, const QString& device)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == device)
            return true;
    }
    return false;
}

} // namespace

class tst_shell_app_keypad : public QObject {
    Q_OBJECT
private slots:
    void panel_keys_reach_the_running_program();
};

void tst_shell_app_keypad::panel_keys_reach_the_running_program()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    QVERIFY2(!socat.isEmpty(), "socat is not installed (tools/setup.sh installs it)");
    QTemporaryDir ports;
    QTemporaryDir work;
    QVERIFY(ports.isValid() && work.isValid());
    const QString keypad_end = ports.filePath(QStringLiteral("keypad"));
    const QString panel_end = ports.filePath(QStringLiteral("panel"));
    QProcess pair;
    pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + keypad_end,
                       QStringLiteral("pty,raw,echo=0,link=") + panel_end});
    QVERIFY(pair.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(keypad_end) && QFileInfo::exists(panel_end), 5000);

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RVX_PORT_KEYPAD"), keypad_end);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(work.path());
    app.start(QStringLiteral(RVX_APP_PATH), QStringList());
    QVERIFY(app.waitForStarted());
    // Keys reach the dialog that holds the keypad: wait until the main dialog runs its
    // boot (it reports the DSP link on standard output) and the keypad worker holds its
    // port.
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += app.readAllStandardOutput()).contains("Link To DspBrd Established"), 15000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")), QStringLiteral("0"));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("1"));
    const QString device = QFileInfo(keypad_end).symLinkTarget();
    if (QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        QTRY_VERIFY_WITH_TIMEOUT(process_has_open(app.processId(), device), 10000);

    QFile panel(panel_end);
    QVERIFY(panel.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    panel.write(QByteArray::fromHex("5aa53b0a")); // F2
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 5000);

    // F1 opens the backlight pop-up, which holds the keypad for the next key even
    // before it is drawn: F1 inside it is one level up, stored.
    panel.write(QByteArray::fromHex("5aa53a0a5aa53a0a"));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("BackLightIndex")),
                              QStringLiteral("2"), 5000);
    // Home closes the pop-up, and F2 pressed right after it reaches the main dialog.
    panel.write(QByteArray::fromHex("5aa54a0a5aa53b0a"));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("2"));
    panel.close();

    // Done: the device's shutdown signal ends the program cleanly.
    app.terminate();
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    pair.terminate();
    pair.waitForFinished(3000);
}

QTEST_GUILESS_MAIN(tst_shell_app_keypad)
#include "tst_shell_app_keypad.moc"
