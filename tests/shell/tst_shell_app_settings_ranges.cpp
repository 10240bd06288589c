// The running program with settings files that hold what no entry gives: a cable
// velocity of 0.001, which every start takes as its default and tells once, leaves the
// stored distance range alone through a visit to DTF-RL,
// and a system file that a power cut left empty (or one of no text, or of another
// encoding) starts the panel on its defaults and writes no zeros back.
#include "running_program.h"
#include "settings_class.h"
#include "app/damaged_ini.h"

#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

QString settings_path(const QString& work, const QString& file)
{
    return QDir(work).filePath(g_data_dir + file);
}

QString stored(const QString& work, const QString& file, const QString& key)
{
    return settings_class::text(settings_path(work, file), key);
}

bool put_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_shell_app_settings_ranges : public QObject {
    Q_OBJECT

private slots:
    void velocity_no_entry_gives_leaves_the_distances_alone()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(put_file(settings_path(work.path(), k_cable_setting_file),
                         "[Cable-Setting]\nCableName=RG58\nCableVf=0.001\nCableRl=0\n"));
        QVERIFY(put_file(settings_path(work.path(), k_devtest_setting_file),
                         "[DevTest-Setting]\nStartDistance=2\nEndDistance=6\n"));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        // The velocity lost is told as any value lost is, once, at start.
        QVERIFY2(p.answer_waiting("message Warning: A stored file was not read | CableSetting.ini: These settings cannot "
                                  "be read: CableVf. Their defaults are in force; the file is kept as it is"),
                 p.why(2000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));
        QVERIFY(p.end_by_sigterm());

        // The distances as they were; leaving the screen, which changed nothing, stored
        // nothing. The velocity a start takes from its file is the default.
        QCOMPARE(stored(work.path(), k_devtest_setting_file, "DevTest-Setting/StartDistance"), QStringLiteral("2"));
        QCOMPARE(stored(work.path(), k_devtest_setting_file, "DevTest-Setting/EndDistance"), QStringLiteral("6"));
        QCOMPARE(stored(work.path(), k_cable_setting_file, "Cable-Setting/CableName"), QStringLiteral("RG58"));
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        g_cable_setting.cable_vf = 0.5;
        const bool loaded = load_cable_setting();
        QVERIFY(QDir::setCurrent(here));
        QVERIFY(loaded);
        QCOMPARE(g_cable_setting.cable_vf, 1.0);
    }

    void unreadable_system_file_starts_on_the_defaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const auto& file : unreadable_system_files())
            QTest::newRow(file.first) << file.second;
    }
    void unreadable_system_file_starts_on_the_defaults()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(put_file(settings_path(work.path(), k_system_setting_file), bytes));

        running_program p;
        QVERIFY(p.start(work.path()));
        // F2 steps the colour scheme and stores the system settings as the program
        // holds them.
        QVERIFY(p.press({key::f2}));
        const QString file = k_system_setting_file;
        QTRY_COMPARE_WITH_TIMEOUT(stored(work.path(), file, "System-Setting/DisplayModeIndex"), QStringLiteral("1"), 10000);
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(stored(work.path(), file, "System-Setting/LanguageIndex"), QStringLiteral("1"));
        QCOMPARE(stored(work.path(), file, "System-Setting/BackLightIndex"), QStringLiteral("1"));
        QCOMPARE(stored(work.path(), file, "System-Setting/FanModeIndex"), QStringLiteral("1"));
        QCOMPARE(stored(work.path(), file, "System-Setting/EthIp0"), QStringLiteral("192"));
        QCOMPARE(stored(work.path(), file, "System-Setting/EthIp3"), QStringLiteral("99"));
        QCOMPARE(stored(work.path(), file, "System-Setting/EthMask0"), QStringLiteral("255"));
    }
};

QTEST_MAIN(tst_shell_app_settings_ranges)
#include "tst_shell_app_settings_ranges.moc"
