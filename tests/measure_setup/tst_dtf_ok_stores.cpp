// DTF Parameter's Ok stores the sweep, the calibration it keeps and the window, unit and
// distances as one change: stopped at any of its writes (as a kill at that write's
// rename leaves it), the next start comes up with all of them as before the Ok, or all
// as after it, never a new sweep under the old window and unit.
#include "measure_setup/dtf_rules.h"

#include "app/app_test_util.h"
#include "calibration_in_force_setup.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/writer/file_writer.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QtTest>

#include <cerrno>

namespace {

// Every file of the settings folder, by name.
QMap<QString, QByteArray> disk_now()
{
    QMap<QString, QByteArray> files;
    const QDir dir(g_data_dir);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, file_bytes(dir.filePath(name)));
    return files;
}

bool put_disk(const QMap<QString, QByteArray>& files)
{
    QDir(g_data_dir).removeRecursively();
    if (!QDir().mkdir(g_data_dir))
        return false;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(QDir(g_data_dir).filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// What a start comes up with of what the Ok sets.
QString started_with()
{
    load_all_setting();
    return QStringLiteral("%1..%2 MHz at %3, window %4, unit %5, stop distance %6, %7")
        .arg(g_signal_setting.start_freq)
        .arg(g_signal_setting.stop_freq)
        .arg(g_signal_setting.points_index)
        .arg(g_devtest_setting.window_index)
        .arg(g_system_setting.unit_index)
        .arg(g_devtest_setting.end_distance)
        .arg(g_cal_on ? QStringLiteral("Cal.On") : QStringLiteral("Cal.Off"));
}

} // namespace

class tst_dtf_ok_stores : public QObject {
    Q_OBJECT
private slots:
    void an_ok_stopped_at_any_write_comes_back_whole()
    {
        QDir(g_data_dir).removeRecursively();
        QVERIFY(QDir().mkdir(g_data_dir));
        load_default_system_para();
        QVERIFY(save_system_setting_all());
        make_calibration();
        put_cal_standards(1, 1, 1);
        put_cal_on(true);
        QVERIFY(save_last_cal_file());
        const QMap<QString, QByteArray> disk = disk_now();
        const QString before = started_with();
        QVERIFY2(before.endsWith(QLatin1String("Cal.On")), qPrintable(before));

        // Another point count (a sweep change, its calibration re-derived), window and unit.
        measure_setup::dtf_params p = measure_setup::stored_dtf_params();
        p.points_index = p.points_index == 1 ? 2 : 1;
        p.window_index = p.window_index == 3 ? 2 : 3;
        p.unit_index = 1 - p.unit_index;
        int writes = 0;
        {
            const write_fault_for_test counting(ENOSPC, 1 << 30, 0, QString(), true);
            QCOMPARE(int(measure_setup::apply_dtf_params(p)), int(measure_setup::dtf_applied::changed));
            writes = counting.writes_seen();
        }
        const QString after = started_with();
        QVERIFY2(after != before, qPrintable(after));
        QVERIFY(writes > 2);
        QStringList problems;
        for (int n = 1; n <= writes; ++n) {
            QVERIFY(put_disk(disk));
            QCOMPARE(started_with(), before);
            {
                const write_fault_for_test killed(ENOSPC, n, 0, QString(), true);
                measure_setup::apply_dtf_params(p);
            }
            const QString came = started_with();
            if (came != before && came != after)
                problems << QStringLiteral("stopped at write %1 of %2: %3").arg(n).arg(writes).arg(came);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))
                                                + QStringLiteral("\nbefore: %1\nafter: %2").arg(before, after)));
    }
};

QTEST_MAIN(tst_dtf_ok_stores)
#include "tst_dtf_ok_stores.moc"
