// The failed stores of the settings directory: every failure counted, the files named
// for the failures since a screen took the counts, and only the latest failures held.
#include "app/settings/ini_files.h"
#include "app/settings/settings_store.h"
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
        const settings_store_result at_start = settings_not_stored_at_start();
        QCOMPARE(at_start.not_stored, expected);
        QCOMPARE(int(at_start.cause), int(write_failure::folder_missing));

        for (int i = 0; i < k_many_failures; ++i)
            QVERIFY(store_fails(QStringLiteral("Busy.ini")));
        QCOMPARE(settings_not_stored_at_start().not_stored, expected);
        QCOMPARE(int(settings_not_stored_at_start().cause), int(write_failure::folder_missing));
    }

    // The cause of a store travels with its result and with its own failures: a store
    // that fails later, for another cause, changes neither what the first store's box
    // says nor what a screen that took the counts before it finds.
    void each_store_keeps_the_cause_of_its_own_failure()
    {
        QVERIFY(QDir().mkpath(g_data_dir));
        const store_failures before = store_failure_counts();
        settings_store_result protected_store;
        {
            write_fault_for_test refused(EROFS);
            protected_store = save_settings_records(record_signal | record_cable);
        }
        {
            write_fault_for_test full(ENOSPC);
            QVERIFY(!save_gain_table());
        }
        QVERIFY(!protected_store);
        QCOMPARE(protected_store.not_stored, (QStringList{QStringLiteral("SignalSetting.ini"), QStringLiteral("CableSetting.ini")}));
        QCOMPARE(int(protected_store.cause), int(write_failure::write_protected));
        QCOMPARE(settings_not_saved_lines(protected_store),
                 (QStringList{QStringLiteral("The settings could not be saved: SignalSetting.ini, CableSetting.ini"),
                              QStringLiteral("The disk is write-protected. At the next start they return to their "
                                             "stored or default values")}));
        const stores_not_kept since = stores_not_kept_since(before);
        QCOMPARE(since.settings.not_stored, (QStringList{QStringLiteral("SignalSetting.ini"), QStringLiteral("CableSetting.ini"),
                                                         QStringLiteral("GainSetting.ini")}));
        QCOMPARE(int(since.settings.cause), int(write_failure::write_protected));
        QVERIFY(!since.calibration);
        QVERIFY(save_settings_records(record_signal));
    }
};

QTEST_GUILESS_MAIN(tst_app_store_failures)
#include "tst_app_store_failures.moc"
