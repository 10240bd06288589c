// The running program driven by the front-panel keypad over a pseudo-terminal pair:
// F2 steps and stores the display mode, F1 opens the backlight pop-up whose keys store
// the backlight level, a key pressed right after the pop-up closes reaches the menu,
// the last key of a long burst is not lost, and the keys work again after the keypad's
// cable was pulled and put back.
#include "running_program.h"
#include "settings_class.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

QString system_setting_value(const QString& dir, const QString& key)
{
    const QString path = QDir(dir).filePath(QStringLiteral("system_setting_zkt_470b_5/SystemSetting.ini"));
    if (!QFileInfo::exists(path))
        return QString();
    return settings_class::text(path, QStringLiteral("/System-Setting/") + key);
}

} // namespace

class tst_shell_app_keypad : public QObject {
    Q_OBJECT
private slots:
    void panel_keys_reach_the_running_program();
    void a_burst_of_keys_loses_none();
    void keys_work_again_after_the_cable_is_put_back();
};

void tst_shell_app_keypad::panel_keys_reach_the_running_program()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")), QStringLiteral("0"));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("1"));

    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 5000);

    // F1 opens the backlight pop-up, which holds the keypad for the next key even
    // before it is drawn: F1 inside it is one level up, stored.
    QVERIFY(p.press({key::f1, key::f1}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("BackLightIndex")),
                              QStringLiteral("2"), 5000);
    // Home closes the pop-up, and F2 pressed right after it reaches the main dialog.
    QVERIFY(p.press({key::home, key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("2"));

    // Done: the device's shutdown signal ends the program cleanly.
    QVERIFY(p.end_by_sigterm());
}

// Twenty times F1 (the backlight pop-up) and Home (closing it), then F2, all in one
// write: the keys that wait while the pop-ups come and go are handed on in order, and
// the last one, the one pressed last, changes the scheme.
void tst_shell_app_keypad::a_burst_of_keys_loses_none()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")), QStringLiteral("0"));
    QByteArray burst;
    for (int i = 0; i < 20; ++i)
        burst += program_test::key_frame(key::f1) + program_test::key_frame(key::home);
    burst += program_test::key_frame(key::f2);
    QVERIFY(p.write_keys(burst));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 20000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("1"));
    QVERIFY2(!p.log.contains("dropped"), p.log.constData());
    QVERIFY(p.end_by_sigterm());
}

// The cable pulled: the program closes the dead line and tries it again by name now and
// then, using next to no processor time meanwhile (a worker polling the dead line would
// take a whole core); put back under the same name, the keypad's keys work again.
void tst_shell_app_keypad::keys_work_again_after_the_cable_is_put_back()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    // The serial ports' reports, each failed reopening included.
    p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                               QStringLiteral("rvx.screens.info=true;rvx.startup.info=true;rvx.serial=true"));
    QVERIFY(p.start(work.path()));
    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 5000);

    const QString pulled = p.keypad_device();
    p.unplug_keypad();
    QVERIFY2(p.wait_for_log(" lost ", 10000), p.log.constData());
    const qint64 pid = p.app.processId();
    QTRY_VERIFY_WITH_TIMEOUT(!program_test::process_has_open(pid, pulled), 5000);
    // Three reopenings that find nothing, a second apart: at least two seconds in which
    // a polling worker would burn as much processor time.
    const qint64 cpu_before = program_test::process_cpu_ms(pid);
    QVERIFY(cpu_before >= 0);
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY2(p.wait_for_log(" not back\n", 10000), p.log.constData());
    const qint64 cpu_used = program_test::process_cpu_ms(pid) - cpu_before;
    QVERIFY2(cpu_used < 1000, qPrintable(QStringLiteral("%1 ms of processor time while the keypad was away").arg(cpu_used)));

    QVERIFY(p.replug_keypad());
    QVERIFY2(p.wait_for_log(" reopened\n", 10000), p.log.constData());
    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    QVERIFY(p.end_by_sigterm());
}

QTEST_GUILESS_MAIN(tst_shell_app_keypad)
#include "tst_shell_app_keypad.moc"
