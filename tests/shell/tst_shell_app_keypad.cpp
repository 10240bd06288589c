// The running program driven by the front-panel keypad over a pseudo-terminal pair:
// F2 steps and stores the display mode, F1 opens the backlight pop-up whose keys store
// the backlight level.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QString system_setting_path(const QString& dir, const char* file = "SystemSetting.ini")
{
    return QDir(dir).filePath(QStringLiteral("system_setting_zkt_470b_5/") + QLatin1String(file));
}

QString system_setting_value(const QString& dir, const QString& key)
{
    const QString path = system_setting_path(dir);
    if (!QFileInfo::exists(path))
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    return ini.value(QStringLiteral("/System-Setting/") + key).toString();
}

// The file's inode, 0 when missing: a file stored anew (written aside and renamed into
// place) gets another one, even within the clock's resolution.
ino_t inode_of(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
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
    if (socat.isEmpty())
        QSKIP("socat is not installed");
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
    // Room for a slow start on a loaded machine: the keys must all come before it quits.
    env.insert(QStringLiteral("RVX_QUIT_AFTER_MS"), QStringLiteral("45000"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program reports every widget it draws: the test sees when a pop-up is up.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(work.path());
    app.start(QStringLiteral(RVX_APP_PATH), QStringList());
    QVERIFY(app.waitForStarted());
    // Keys reach the dialog in front only: wait until the main dialog runs its boot
    // (it reports the DSP link on standard output) and the keypad worker holds its port.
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

    panel.write(QByteArray::fromHex("5aa53a0a")); // F1: the backlight pop-up
    // It holds the keypad from before it is drawn: wait until the user could see it.
    QByteArray drawn;
    QTRY_VERIFY_WITH_TIMEOUT((drawn += app.readAllStandardError()).contains("name=\"rvx_system_set_backlight\""),
                             10000);
    // Each store of the settings writes the device-test file last, each time anew.
    const QString last_stored = system_setting_path(work.path(), "DevTestSetting.ini");
    const ino_t before_f1 = inode_of(last_stored);
    panel.write(QByteArray::fromHex("5aa53a0a")); // F1 inside it: one level up, stored
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("BackLightIndex")),
                              QStringLiteral("2"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(inode_of(last_stored) != before_f1, 10000);
    const ino_t stored_by_f1 = inode_of(last_stored);
    panel.write(QByteArray::fromHex("5aa54a0a")); // Home closes it
    // Home is the pop-up's OK: it stores the settings, then gives the keypad back at once.
    QTRY_VERIFY_WITH_TIMEOUT(inode_of(last_stored) != stored_by_f1, 10000);
    panel.write(QByteArray::fromHex("5aa53b0a")); // F2 reaches the main dialog again
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    panel.close();

    QVERIFY(app.waitForFinished(90000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    pair.terminate();
    pair.waitForFinished(3000);
}

QTEST_GUILESS_MAIN(tst_shell_app_keypad)
#include "tst_shell_app_keypad.moc"
