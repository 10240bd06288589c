// The running program driven by the front-panel keypad over a pseudo-terminal pair:
// F2 steps and stores the display mode, F1 opens the backlight pop-up whose keys store
// the backlight level, and a key pressed right after the pop-up closes reaches the menu.
#include "running_program.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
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

constexpr char k_key_f1 = 0x3A;
constexpr char k_key_f2 = 0x3B;

} // namespace

class tst_shell_app_keypad : public QObject {
    Q_OBJECT
private slots:
    void panel_keys_reach_the_running_program();
};

void tst_shell_app_keypad::panel_keys_reach_the_running_program()
{
    using namespace running_program_support;
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program device(work.path());
    // Keys reach the dialog that holds the keypad: the start waits until the main
    // dialog runs its boot and the keypad worker holds its port.
    QVERIFY(device.start(false));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")), QStringLiteral("0"));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("1"));

    QVERIFY(device.press(k_key_f2));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 5000);

    // F1 opens the backlight pop-up, which holds the keypad for the next key even
    // before it is drawn: F1 inside it is one level up, stored.
    QVERIFY(device.press(k_key_f1) && device.press(k_key_f1));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("BackLightIndex")),
                              QStringLiteral("2"), 5000);
    // Home closes the pop-up, and F2 pressed right after it reaches the main dialog.
    QVERIFY(device.press(k_key_home) && device.press(k_key_f2));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("2"));

    // Done: the device's shutdown signal ends the program cleanly.
    QVERIFY(device.terminate());
}

QTEST_GUILESS_MAIN(tst_shell_app_keypad)
#include "tst_shell_app_keypad.moc"
