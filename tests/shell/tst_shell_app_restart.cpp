// The running program across a restart in the same folder: a calibration made on the
// calibration screen (Open, Short, Load), a new DTF window function, which keeps it in
// force, the program ended by the device's shutdown signal, started again (Cal.On from
// the stored calibration), then in each measurement mode a single sweep and "Save
// Data". Keys are touched where the program shows them.
// The saved file's first column follows the sweep settings in force: the frequencies in
// the frequency modes, the distances in the DTF modes.
#include "app/state/state_tables.h"

#include "running_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

QList<QByteArray> lines_of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().split('\n');
}

QStringList files_in(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_shell_app_restart : public QObject {
    Q_OBJECT

private slots:
    void calibration_kept_across_a_restart_then_saves_in_each_mode();
};

void tst_shell_app_restart::calibration_kept_across_a_restart_then_saves_in_each_mode()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString cal_file = QDir(work.path()).filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"));

    {
        // First run: the calibration, made by touches and panel keys.
        running_program device;
        QVERIFY(device.start(work.path()));
        QVERIFY(device.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY2(device.measure_standards(), device.why(2000).constData());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(cal_file), 10000);

        // DTF return loss, Parameter, another window function, Ok: the sweep is the
        // same, so the calibration stays in force and the next sweep runs on it.
        QVERIFY(device.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(device.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(device.touch_key("rvx_main.btnMainMeasure"));
        QVERIFY(device.wait_for_screen("page rvx_main.sWidgetMainPage 1"));
        QVERIFY(device.touch_key("rvx_main.btnMeasureDistanceRL"));
        QVERIFY(device.wait_for_screen("shown rvx_measure"));
        QVERIFY(device.touch_key("rvx_measure.btnMeasureSet"));
        QVERIFY(device.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(device.touch_keys({"rvx_measure_distance_set.rbWinFun3", "rvx_measure_distance_set.btnMeasureSetOK"}));
        QVERIFY(device.wait_for_screen("hidden rvx_measure_distance_set"));
        QVERIFY(device.sweep_and_save()); // "File Operation Finished"
        // The file holds the sweep, not the empty row of a sweep refused for want of a
        // calibration.
        const QString measure_dir = QDir(work.path()).filePath(QStringLiteral("MeasureData"));
        QTRY_COMPARE_WITH_TIMEOUT(files_in(measure_dir).size(), 1, 10000);
        const QList<QByteArray> saved = lines_of(QDir(measure_dir).filePath(files_in(measure_dir).first()));
        QVERIFY(saved.size() > 8);
        bool swept = false;
        for (int i = 7; i < saved.size(); ++i)
            swept = swept || saved[i].split(',').value(1).trimmed().toDouble() != 0.0;
        QVERIFY(swept);
        QVERIFY(device.touch_key("rvx_measure.btnMeasureHome"));
        QVERIFY(device.wait_for_screen("hidden rvx_measure"));
        QVERIFY(device.end_by_sigterm());
    }
    QVERIFY(QFileInfo::exists(cal_file));

    // Second run in the same folder: the stored calibration is in force.
    running_program device;
    QVERIFY(device.start(work.path()));
    QVERIFY(device.enter_menu());
    QVERIFY(device.touch_key("rvx_main.btnMainMeasure"));
    QVERIFY(device.wait_for_screen("page rvx_main.sWidgetMainPage 1"));

    // The sweep the files must follow: the one of the stored calibration.
    const QList<QByteArray> cal = lines_of(cal_file);
    QVERIFY(cal.size() > 3);
    const double cal_start = cal[0].split(',').value(0).toDouble();
    const double cal_stop = cal[1].split(',').value(0).toDouble();
    const QString measure_dir = QDir(work.path()).filePath(QStringLiteral("MeasureData"));

    // The menu's key of each measurement mode, by the mode's number.
    const char* const mode_keys[5] = {"rvx_main.btnMeasureDistanceRL", "rvx_main.btnMeasureDistanceVswr",
                                      "rvx_main.btnMeasureFrequencyRL", "rvx_main.btnMeasureFrequencyVswr",
                                      "rvx_main.btnMeasureCableRL"};
    for (int mode : {4, 2, 3, 0, 1}) {
        const QStringList before = files_in(measure_dir);
        QVERIFY(device.touch_key(mode_keys[mode]));
        QVERIFY(device.wait_for_screen("shown rvx_measure"));
        QVERIFY(device.sweep_and_save()); // "File Operation Finished"
        QStringList added;
        QTRY_VERIFY_WITH_TIMEOUT(!(added = files_in(measure_dir)).isEmpty() && added.size() == before.size() + 1, 10000);
        for (const QString& name : before)
            added.removeOne(name);
        QCOMPARE(added.size(), 1);
        QVERIFY(device.touch_key("rvx_measure.btnMeasureHome"));
        QVERIFY(device.wait_for_screen("hidden rvx_measure"));

        const QList<QByteArray> lines = lines_of(QDir(measure_dir).filePath(added.first()));
        QVERIFY(lines.size() > 8);
        const double start = lines[1].split(',').value(1).toDouble();
        const double stop = lines[2].split(',').value(1).toDouble();
        const int n = lines[3].split(',').value(1).toInt();
        QCOMPARE(lines.size(), 7 + n);
        QCOMPARE(start, cal_start);
        QCOMPARE(stop, cal_stop);
        QCOMPARE(n, points_for_index(cal[2].split(',').value(0).toInt()));
        if (mode >= 2) {
            // Frequencies: start + i * step with four decimals, right-aligned in ten.
            for (int i = 0; i < n; ++i) {
                const QByteArray expected =
                    QString::number(start + i * (stop - start) / (n - 1), 'f', 4).rightJustified(10).toLatin1();
                QVERIFY2(lines[7 + i].split(',').value(0) == expected,
                         qPrintable(QStringLiteral("mode %1 row %2: %3, expected %4")
                                        .arg(mode)
                                        .arg(i)
                                        .arg(QString::fromLatin1(lines[7 + i]), QString::fromLatin1(expected))));
            }
        } else {
            // Distances: rising from the start distance to the stop distance, each end
            // within one step (the transform's bins are resampled onto the points).
            const double from = lines[4].split(',').value(1).toDouble();
            const double to = lines[5].split(',').value(1).toDouble();
            const double step = (to - from) / (n - 1);
            double last = from - step;
            for (int i = 0; i < n; ++i) {
                const double x = lines[7 + i].split(',').value(0).toDouble();
                QVERIFY2(x > last && x >= from - step && x <= to + step,
                         qPrintable(QStringLiteral("mode %1 row %2: %3").arg(mode).arg(i).arg(QString::fromLatin1(lines[7 + i]))));
                last = x;
            }
            QVERIFY(qAbs(lines[7].split(',').value(0).toDouble() - from) < step);
            QVERIFY(qAbs(lines[6 + n].split(',').value(0).toDouble() - to) < step);
        }
    }
    QVERIFY(device.end_by_sigterm());
}

QTEST_MAIN(tst_shell_app_restart)
#include "tst_shell_app_restart.moc"
