// The failed stores of the settings directory: every failure counted, the files named
// for the failures since a screen took the counts, and only the latest failures held.
#include "app/settings/ini_files.h"
#include "app/settings_at_start.h"
#include "app/state/state_globals.h"
#include "app/settings/store_failures.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// A folder that is not there: no file can be written into it.
QString missing_folder()
{
    return QDir::current().filePath(QStringLiteral("no-such-folder"));
}

// One settings store that fails, counted as every failed settings write is.
bool store_fails(const QString& file_name)
{
    return !write_ini_entries(missing_folder() + QLatin1Char('/') + file_name, QStringLiteral("/Group"),
                              {{QStringLiteral("/Key"), QStringLiteral("1")}});
}

// More failures than any one action of a screen makes.
constexpr int k_many_failures = 1000;

} // namespace

class tst_app_store_failures : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(!QFileInfo::exists(missing_folder()), "the folder the failed writes aim at exists");
    }

    // A disk that refuses every save for the life of the program: each failure is
    // counted, the files of the failures since a screen acted are named, and the files of
    // long ago are no longer held.
    void only_the_latest_failed_files_are_held()
    {
        const store_failures at_first = store_failure_counts();
        QVERIFY2(store_fails(QStringLiteral("Old.ini")), "a write into a missing folder went through");
        for (int i = 0; i < k_many_failures; ++i)
            QVERIFY2(store_fails(QStringLiteral("Busy.ini")), qPrintable(QStringLiteral("write %1 went through").arg(i)));
        const store_failures before = store_failure_counts();
        QVERIFY(store_fails(QStringLiteral("Mine.ini")));

        QCOMPARE(store_failure_counts().settings - at_first.settings, k_many_failures + 2);
        QCOMPARE(settings_files_not_stored(before), QStringList{QStringLiteral("Mine.ini")});
        QCOMPARE(settings_files_not_stored(at_first),
                 (QStringList{QStringLiteral("Busy.ini"), QStringLiteral("Mine.ini")}));
    }

    // The files start-up could not write are told after it, however many stores fail in
    // between.
    void the_files_start_up_could_not_write_stay_named()
    {
        QVERIFY2(!QFileInfo::exists(g_data_dir), "the settings folder exists: start-up's writes would go through");
        load_all_setting();
        const QStringList expected = {QStringLiteral("UserInfoSetting.ini"), QStringLiteral("SystemSetting.ini"),
                                      QStringLiteral("SignalSetting.ini"), QStringLiteral("CableSetting.ini"),
                                      QStringLiteral("DevTestSetting.ini")};
        write_failure cause = write_failure::none;
        QCOMPARE(settings_files_not_stored_at_start(&cause), expected);
        const write_failure cause_at_start = cause;
        QVERIFY(cause_at_start != write_failure::none);

        for (int i = 0; i < k_many_failures; ++i)
            QVERIFY(store_fails(QStringLiteral("Busy.ini")));
        QCOMPARE(settings_files_not_stored_at_start(&cause), expected);
        QCOMPARE(int(cause), int(cause_at_start));
    }
};

QTEST_GUILESS_MAIN(tst_app_store_failures)
#include "tst_app_store_failures.moc"
