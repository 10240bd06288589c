// The calibration in force in the running program, which only a complete new calibration
// replaces and which the running program and a restarted one agree on. Calibrated over
// the default sweep, a change of point count switches it off and the way back puts it in
// force again, as a start on each sweep finds it. A DTF file of the sweep in force,
// imported, comes back from Cal Mode as it was imported. After an electronic
// calibration the standard keys run the full-band sequence: its prompts cancelled keep
// the calibration and the user's sweep, and on a full disk it and the electronic
// calibration fail saying that the calibration in force is kept, which it is. The
// electronic calibration re-derived for another sweep follows each standard's phase the
// short way round between its file points and takes a file point's own gain. A stored
// calibration found damaged at start is said once. A calibration comes back only under
// the kit it was measured with, across a restart and a sweep changed away and back, and
// a store that fails names no stored calibration where there is none. Keys are touched
// where the program shows them.
#include "running_program.h"
#include "write_protected.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <sys/resource.h>

using program_test::running_program;
namespace key = program_test::key;

namespace {

const QByteArray k_finished_box("message Tip: File Operation Finished | ");
const QByteArray k_no_calibration_box("message Warning: Please Do Calibration | ");

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of the folder with a fixed time, so that the dialog lists the files by name.
bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush()
           && f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(10, 0)), QFileDevice::FileModificationTime);
}

// The data rows of a measurement data file (after its seven header lines).
QList<QByteArray> data_rows(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.mid(7);
}

// Whether the file of a Single Run holds a sweep of `points` points with a swept row.
bool swept(const QByteArray& text, const QByteArray& points)
{
    bool any = false;
    for (const QByteArray& row : data_rows(text))
        any = any || row.split(',').value(1).toDouble() != 0.0;
    return text.split('\n').value(3) == "Signal Resolution Pnts:," + points && any;
}

// The question or prompt whose trace line is `message`, answered with the panel's Home
// (Cancel) once it takes keys.
bool decline(running_program& p, const QByteArray& message)
{
    return p.wait_for_screen(message.constData()) && p.box_takes_keys() && p.press({key::home})
           && p.wait_for_screen("hidden rvx_message_box");
}

// From the menu to a measurement screen by its mode key ("rvx_main.btnMeasureFrequencyRL").
bool open_measurement(running_program& p, const char* mode_key)
{
    return p.touch_keys({"rvx_main.btnMainMeasure", mode_key}) && p.wait_for_screen("shown rvx_measure");
}

// Frequency RL's Parameter, a point count's key ("rbPoint137"), Ok.
bool set_points(running_program& p, const char* points_key)
{
    return p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set")
           && p.touch_key((QByteArray("rvx_measure_frequency_set.") + points_key).constData())
           && p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK")
           && p.wait_for_screen("hidden rvx_measure_frequency_set");
}

// On the calibration screen: Calibration Parameter, a kit's key ("rbCalKitPNA"), Ok.
bool choose_kit(running_program& p, const char* kit_key)
{
    return p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set")
           && p.touch_keys({(QByteArray("rvx_calibration_set.") + kit_key).constData(),
                            "rvx_calibration_set.btnCalibrationSetOK"})
           && p.wait_for_screen("hidden rvx_calibration_set");
}

// A Single Run that the screen refuses for want of a calibration, its box answered.
bool refused_without_calibration(running_program& p)
{
    return p.press({key::f6}) && p.answer(k_no_calibration_box);
}

// Save Data (F4) under the proposed name, or a Single Run first (`sweep`): the text of the
// file written into `work`'s MeasureData, which is removed again; empty when none was.
QByteArray saved(running_program& p, const QString& work, bool sweep)
{
    const QDir dir(QDir(work).filePath(QStringLiteral("MeasureData")));
    const QStringList before = dir.entryList(QDir::Files);
    const bool done = sweep ? p.sweep_and_save(k_finished_box)
                            : p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import") && p.press({key::enter})
                                  && p.answer(k_finished_box) && p.wait_for_screen("hidden rvx_save_import");
    if (!done)
        return QByteArray();
    QStringList added = dir.entryList(QDir::Files);
    for (const QString& name : before)
        added.removeAll(name);
    if (added.size() != 1)
        return QByteArray();
    const QByteArray text = bytes_of(dir.filePath(added[0]));
    QFile::remove(dir.filePath(added[0]));
    return text;
}

// The rows of a calibration file from line `first` on, as numbers.
QVector<QVector<double>> number_rows(const QByteArray& text, int first)
{
    QVector<QVector<double>> rows;
    const QList<QByteArray> lines = text.split('\n');
    for (int l = first; l < lines.size(); ++l) {
        if (lines[l].isEmpty())
            continue;
        QVector<double> row;
        for (const QByteArray& field : lines[l].split(','))
            if (!field.isEmpty())
                row.append(field.toDouble());
        rows.append(row);
    }
    return rows;
}

// On a parameter dialog: the frequency field `field` touched, `mhz` typed and taken.
bool type_frequency(running_program& p, const char* field, int mhz)
{
    if (!p.touch_key(field) || !p.wait_for_screen("shown rvx_num_input"))
        return false;
    for (const QChar digit : QString::number(mhz))
        if (!p.press({key::digit(digit.digitValue())}))
            return false;
    return p.press({key::enter}) && p.wait_for_screen("hidden rvx_num_input");
}

// On a measurement screen, Frequency Parameter: start and stop typed (MHz), then Ok.
bool ok_frequency_range(running_program& p, int start, int stop)
{
    return p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set")
           && type_frequency(p, "rvx_measure_frequency_set.edtmeasureSetFrequencyStart", start)
           && type_frequency(p, "rvx_measure_frequency_set.edtmeasureSetFrequencyEnd", stop)
           && p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK");
}

// On the calibration screen: Save Data (F4) under the proposed name; the data rows of
// the calibration file written into `work`'s CalibrationData (after its five header
// lines), which is removed again; empty when none was written.
QList<QByteArray> saved_calibration_rows(running_program& p, const QString& work)
{
    const QDir dir(QDir(work).filePath(QStringLiteral("CalibrationData")));
    const QStringList before = dir.entryList(QDir::Files);
    if (!(p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import") && p.press({key::enter})
          && p.answer(k_finished_box) && p.wait_for_screen("hidden rvx_save_import")))
        return {};
    QStringList added = dir.entryList(QDir::Files);
    for (const QString& name : before)
        added.removeAll(name);
    if (added.size() != 1)
        return {};
    QList<QByteArray> lines = bytes_of(dir.filePath(added[0])).split('\n');
    QFile::remove(dir.filePath(added[0]));
    return lines.mid(5);
}

// The data rows of the stored last calibration (after its three header lines).
QList<QByteArray> stored_calibration_rows(const QString& work)
{
    return bytes_of(QDir(work).filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"))).split('\n').mid(3);
}

// The settings file `name` ("SignalSetting.ini") of the instrument's disk in `work`.
QString settings_file(const QString& work, const char* name)
{
    return QDir(work).filePath(QStringLiteral("system_setting_zkt_470b_5/") + QLatin1String(name));
}

// The stored sweep, kit and calibration: the signal and test settings and the last
// calibration, with their bytes.
QMap<QString, QByteArray> stored_sweep_and_kit(const QString& work)
{
    QMap<QString, QByteArray> out;
    for (const char* name : {"SignalSetting.ini", "DevTestSetting.ini", "last_cal_file.csv"})
        out.insert(QLatin1String(name), bytes_of(settings_file(work, name)));
    return out;
}

// A device in `work` calibrated with the default kit over 1..6000 MHz at 551 points.
bool calibrated_device(const QString& work)
{
    running_program p;
    return p.start(work) && p.calibrate_from_menu() && p.end_by_sigterm();
}

// On Frequency RL of the running program: a single sweep runs at 551 points, without
// asking for a calibration, and is saved.
bool sweeps_calibrated_at_551(running_program& p, const QString& work)
{
    return swept(saved(p, work, true), "551");
}

// A start in `work` finds a calibration in force over 551 points.
bool starts_calibrated_at_551(const QString& work)
{
    running_program p;
    const bool swept = p.start(work) && p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL")
                       && sweeps_calibrated_at_551(p, work);
    return p.end_by_sigterm() && swept;
}

// Room on the disk again for the running program: its file-size limit lifted.
bool lift_file_size_limit(qint64 pid)
{
    rlimit r{};
    if (::prlimit(pid_t(pid), RLIMIT_FSIZE, nullptr, &r) != 0)
        return false;
    r.rlim_cur = r.rlim_max;
    return ::prlimit(pid_t(pid), RLIMIT_FSIZE, &r, nullptr) == 0;
}

} // namespace

class tst_shell_app_calibration : public QObject {
    Q_OBJECT

private slots:
    // Calibrated over 1..6000 MHz at 551 points. 137 points switch the calibration off,
    // and a restart there finds it off too. Back at 551 points it is in force again in
    // the running program, as after the next start.
    void back_on_the_calibrated_sweep_the_calibration_is_in_force_as_at_start()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY2(p.calibrate_from_menu(), p.log.right(2000).constData());
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY(set_points(p, "rbPoint137"));
            QVERIFY2(refused_without_calibration(p), p.log.right(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(refused_without_calibration(p), p.log.right(2000).constData());
            QVERIFY(set_points(p, "rbPoint551"));
            const QByteArray text = saved(p, work.path(), true);
            QVERIFY2(swept(text, "551"), p.log.right(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551"), p.log.right(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Calibrated; a DTF file of the sweep in force (distances as a file recorded at
    // another velocity holds them) imported on DTF RL; Cal Mode opened and left with its
    // Home key. Save Data writes the file's rows again: no distance has moved.
    void an_imported_trace_comes_back_from_cal_mode_as_imported()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QByteArray file = "File Name:,DTF\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                          "Signal Resolution Pnts:,551\nStart Distance:,0,m\nStop Distance:,4,m\n"
                          "Date Time:,01-01-2020 10:00\n";
        for (int i = 0; i < 551; ++i)
            file += QByteArray::number(i * 3.997 / 550, 'g', 6) + ',' + QByteArray::number(-20.0 - i % 7) + '\n';
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/A.csv")), file));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.calibrate_from_menu(), p.log.right(2000).constData());
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureDistanceRL"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFileImportData") && p.wait_for_screen("shown rvx_save_import"));
        QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK"));
        QVERIFY2(p.answer(k_finished_box), p.log.right(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0"));

        QVERIFY(p.touch_key("rvx_measure.btnMeasureCalibration"));
        QVERIFY(p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
        const QByteArray text = saved(p, work.path(), false);
        QVERIFY2(!text.isEmpty(), p.log.right(2000).constData());
        QCOMPARE(data_rows(text), data_rows(file));
        QVERIFY(p.end_by_sigterm());
    }

    // Calibrated; then Ecal, whose question opens with the frame on Cancel: the panel's
    // "=" out of habit keeps the calibration, in force and stored, and the kit, across a
    // restart ended by SIGTERM; no electronic calibration runs.
    void a_habitual_equals_on_ecal_keeps_the_calibration()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QMap<QString, QByteArray> stored;
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(p.measure_standards(), p.log.right(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
            QVERIFY(p.wait_for_screen("message Warning: Replace the calibration in force? | The stored calibration is replaced too"));
            // Stored before the touch on Ecal was taken.
            stored = stored_sweep_and_kit(work.path());
            QVERIFY(!stored.value(QStringLiteral("last_cal_file.csv")).isEmpty());
            const QByteArray framed = p.next_screen_line_where([](const QByteArray& l) {
                return l.startsWith("focus rvx_message_box.");
            }, 20000);
            QCOMPARE(framed, QByteArray("focus rvx_message_box.btnCancelA"));
            QVERIFY(p.box_takes_keys() && p.press({key::enter}));
            QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(p.end_by_sigterm());
            QVERIFY(!p.log.contains("shown rvx_calibration_ecal_process"));
        }
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
        // The calibration comes back: a Single Run sweeps and is saved.
        QVERIFY2(!saved(p, work.path(), true).isEmpty(), p.log.right(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Calibrated at 275 points (1..6000 MHz) with the default kit; then the electronic
    // calibration, which leaves the full-band kit. Open runs the full-band sequence; its
    // three prompts cancelled leave the calibration in force and the user's sweep: a
    // single sweep of 275 points runs and is saved.
    void the_electronic_kits_cancel_keeps_the_calibration_and_the_sweep()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set"));
        QVERIFY(p.touch_keys({"rvx_calibration_set.rbPoint275", "rvx_calibration_set.btnCalibrationSetOK"}));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_set"));
        QVERIFY2(p.measure_standards(), p.log.right(2000).constData());

        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY(p.answer_ok("message Warning: Replace the calibration in force? | The stored calibration is replaced too"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationOpen"));
        for (const char* standard : {"Open", "Short", "Load"})
            QVERIFY2(decline(p, QByteArray("message Tip: Please connect the '") + standard + "' calibration | "),
                     p.log.right(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));

        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "275"), p.log.right(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Calibrated with the default kit, then by the electronic calibration (the full-band
    // kit), with room. Then the disk is full: Open runs the full-band sequence, whose
    // three standards are measured, and the electronic calibration is asked for again;
    // neither can store its files. Each names the calibration the user made, the disk's
    // cause and that the calibration in force and the stored one are kept; and it is
    // kept: Ecal asks again before it would replace it, as it asks only while a
    // calibration is in force.
    void a_calibration_that_fails_on_a_full_disk_keeps_the_one_in_force()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QByteArray replace("message Warning: Replace the calibration in force? | The stored calibration is replaced too");
        const QByteArray kept("The disk is full. The calibration in force and the stored one are kept");
        const QByteArray full_band_failed("message Error: The full-band calibration could not be saved | " + kept);
        const QByteArray electronic_failed("message Error: The RaroDur calibration could not be saved | " + kept);
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(p.measure_standards(), p.log.right(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
            QVERIFY(p.answer_ok(replace));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
            QVERIFY(p.end_by_sigterm());
        }
        const QDir settings(QDir(work.path()).filePath(QStringLiteral("system_setting_zkt_470b_5")));
        QMap<QString, QByteArray> stored;
        for (const QString& name : settings.entryList(QDir::Files))
            stored.insert(name, bytes_of(settings.filePath(name)));
        QVERIFY(stored.contains(QStringLiteral("last_cal_file.csv")) && stored.contains(QStringLiteral("ecal_dataX.csv")));
        running_program p;
        // Room for the keypad port's lock file, none for a file the program keeps.
        p.app.limit = 100;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationOpen"));
        for (const char* standard : {"Open", "Short", "Load"}) {
            QVERIFY2(p.answer(QByteArray("message Tip: Please connect the '") + standard + "' calibration | "),
                     p.log.right(2000).constData());
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_process"));
        }
        QVERIFY2(p.answer(full_band_failed), p.log.right(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY2(p.answer_ok(replace), p.log.right(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
        QVERIFY2(p.answer(electronic_failed), p.log.right(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY2(decline(p, replace), p.log.right(2000).constData());
        QVERIFY(p.end_by_sigterm());
        // Every stored file as it was.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QVERIFY2(bytes_of(settings.filePath(it.key())) == it.value(), qPrintable(it.key()));
        QCOMPARE(settings.entryList(QDir::Files).size(), stored.size());
    }

    // The electronic calibration over 1..6000 MHz at 551 points, then Frequency RL's
    // Parameter at 1000..2000 MHz: the calibration is re-derived from the two stored
    // files, whose open and short phases wrap between file points in this band (the open
    // near 1168 MHz, the short near 1659 MHz). The calibration then stored holds, at
    // every point, an open and a short phase on the short arc between the two file
    // points around it, never a turn back through the circle. The simulated module
    // scales its phases, so a wrap in its files is a step of less than a turn, over which
    // the spline swings by up to some 17 degrees; a turn back lies 90 degrees off the arc
    // and more. The receiver's gain steps between file points too: each standard's gain
    // is a file point's own, as the magnitude carries the level between them.
    void an_electronic_calibration_re_derived_follows_the_phase_and_keeps_the_gain_steps()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY2(p.measure_standards(), p.log.right(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY(p.answer_ok("message Warning: Replace the calibration in force? | The stored calibration is replaced too"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY(ok_frequency_range(p, 1000, 2000));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
        QVERIFY(p.end_by_sigterm());

        const QDir settings(QDir(work.path()).filePath(QStringLiteral("system_setting_zkt_470b_5")));
        const QByteArray stored = bytes_of(settings.filePath(QStringLiteral("last_cal_file.csv")));
        QVERIFY2(stored.startsWith("1000,\n2000,\n2,\n"), stored.left(40).constData());
        const QVector<QVector<double>> derived = number_rows(stored, 3);
        const QByteArray x_file = bytes_of(settings.filePath(QStringLiteral("ecal_dataX.csv")));
        const QVector<QVector<double>> grid = number_rows(x_file, 1);
        QVERIFY(grid.size() > 3 && derived.size() == 551);
        const int m = int(grid[0].value(0));
        const double sf = grid[1].value(0), ef = grid[2].value(0);
        const QVector<QVector<double>> file = grid.mid(3);
        QVERIFY(m > 2 && file.size() == m && ef > sf);
        int gain_steps = 0;
        for (int i = 0; i < 551; ++i) {
            const double f = 1000.0 + 1000.0 * i / 550;
            const int r = std::min(int((f - sf) / (ef - sf) * (m - 1)), m - 2);
            for (int s = 0; s < 3; ++s) {
                // The gain, a receiver setting, is one of the two file points' own, never
                // splined between them (the magnitude then carries the level).
                const int gain = 3 * s + 2;
                gain_steps += file[r].value(gain) != file[r + 1].value(gain);
                QVERIFY2(derived[i].value(gain) == file[r].value(gain) || derived[i].value(gain) == file[r + 1].value(gain),
                         qPrintable(QStringLiteral("standard %1 at %2 MHz: gain %3 dB between %4 and %5")
                                        .arg(s).arg(f).arg(derived[i].value(gain))
                                        .arg(file[r].value(gain)).arg(file[r + 1].value(gain))));
            }
            for (const int column : {0, 3}) { // the open's and the short's phase
                // Measured from the middle of the short arc.
                const double from = file[r].value(column);
                const double arc = std::remainder(file[r + 1].value(column) - from, 360.0);
                const double off = std::remainder(derived[i].value(column) - (from + arc / 2.0), 360.0);
                QVERIFY2(std::fabs(off) <= std::fabs(arc) / 2.0 + 30.0,
                         qPrintable(QStringLiteral("%1 MHz: %2 degrees between %3 and %4")
                                        .arg(f)
                                        .arg(derived[i].value(column))
                                        .arg(from)
                                        .arg(file[r + 1].value(column))));
            }
        }
        QVERIFY(gain_steps > 0); // the sweep crosses steps of the receiver's gain
    }

    // Calibrated with the default kit, with room. Then the disk is full and Short is
    // measured again: the box says the calibration could not be saved and that the one
    // in force and the stored one are kept. With room again, the calibration in force,
    // saved as a data file, holds the stored calibration's rows, and so does it after a
    // restart: the running and the stored calibration are one.
    void a_standard_measured_on_a_full_disk_leaves_the_stored_calibration_in_force()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY2(p.calibrate_from_menu(), p.log.right(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        const QList<QByteArray> stored = stored_calibration_rows(work.path());
        QVERIFY(stored.size() > 100);
        {
            running_program p;
            p.app.limit = 100;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationShort"));
            QVERIFY(p.answer("message Tip: Please connect the 'Short' calibration | "));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_process"));
            QVERIFY2(p.answer("message Error: The calibration could not be saved | The disk is full. "
                              "The calibration in force and the stored one are kept"),
                     p.log.right(2000).constData());
            QVERIFY(lift_file_size_limit(p.app.processId()));
            QCOMPARE(saved_calibration_rows(p, work.path()), stored);
            QVERIFY(p.end_by_sigterm());
        }
        QCOMPARE(stored_calibration_rows(work.path()), stored);
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QCOMPARE(saved_calibration_rows(p, work.path()), stored);
        QVERIFY(p.end_by_sigterm());
    }

    // Calibrated with the Default kit; Calibration Parameter, User Define, Ok: Cal.Off.
    // The program killed and started again: the measurement still refuses a sweep for
    // want of a calibration, and so it does after the point count changed away and back
    // to the calibrated sweep. Calibration Parameter, Default, Ok: the stored calibration
    // is in force again, and a sweep runs on it.
    void a_calibration_comes_back_only_under_its_kit()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(p.measure_standards(), p.log.right(2000).constData());
            QVERIFY(choose_kit(p, "rbCalKitUserDef"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(refused_without_calibration(p), p.log.right(2000).constData());
            p.app.kill();
            QVERIFY(p.app.waitForFinished(10000));
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY2(refused_without_calibration(p), p.log.right(2000).constData());
        QVERIFY(set_points(p, "rbPoint137"));
        QVERIFY(set_points(p, "rbPoint551"));
        QVERIFY2(refused_without_calibration(p), p.log.right(2000).constData());
        QVERIFY(p.touch_key("rvx_measure.btnMeasureCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(choose_kit(p, "rbCalKitPNA"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551"), p.log.right(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Nothing calibrated, nothing stored; then the disk is full and Open, Short and Load
    // are measured: the box says the calibration could not be saved, why, and that there
    // is no calibration in force or stored, not that a stored one is kept.
    void a_first_calibration_on_a_full_disk_claims_no_stored_one()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.end_by_sigterm());
        }
        running_program p;
        p.app.limit = 100;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        for (const char* standard : {"Open", "Short", "Load"}) {
            QVERIFY(p.touch_key((QByteArray("rvx_calibration.btnCalibration") + (standard[0] == 'L' ? "50oms" : standard))
                                    .constData()));
            QVERIFY(p.answer(QByteArray("message Tip: Please connect the '") + standard + "' calibration | "));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_process"));
        }
        QVERIFY2(p.answer("message Error: The calibration could not be saved | The disk is full. "
                          "No calibration is in force or stored"),
                 p.log.right(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(!QFile::exists(QDir(work.path()).filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"))));
    }

    // A stored calibration of the sweep in force whose data lines stop short: the start
    // refuses it, logs why and says so once, as the menu shows; the file stays as it was.
    void a_damaged_stored_calibration_is_said_once_at_start()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("system_setting_zkt_470b_5")));
        const QString cal_file = dir.filePath(QStringLiteral("system_setting_zkt_470b_5/last_cal_file.csv"));
        QByteArray damaged("1,\n6000,\n2,\n");
        for (int i = 0; i < 100; ++i)
            damaged += "9,1.147,9.65,229.5,1.153,-2.91,252.9,0.89,38.48,1,0,0,0,0,0,\n";
        QVERIFY(write_file(cal_file, damaged));
        const QByteArray told("message Warning: The stored calibration is damaged and was not loaded | "
                              "Cal.Off until a new calibration is made");

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer(told), p.log.right(2000).constData());
        QVERIFY(p.log.contains("last_cal_file.csv refused: it has fewer data lines than its points"));
        // The menu again after a screen: nothing more is said.
        QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(p.log.count(told), 1);
        QCOMPARE(bytes_of(cal_file), damaged);
    }

    // Calibrated with the default kit at 551 points. Then one settings file cannot be
    // written (write-protected): a change of the sweep in Frequency, DTF or Calibration
    // Parameter, or of the kit, is not taken. The box names the file, why, and that the
    // sweep, the kit and the calibration in force are kept; and they are: Back, then a
    // single sweep runs at 551 points without asking for a calibration. Every stored file
    // of the sweep and the kit is as it was, and a restart finds the same.
    void a_change_that_cannot_be_stored_is_not_taken_data()
    {
        QTest::addColumn<QByteArray>("dialog");    // its class
        QTest::addColumn<QByteArray>("choice");    // the key touched in it
        QTest::addColumn<QByteArray>("file");      // the settings file that cannot be written
        QTest::newRow("Frequency Parameter, points") << QByteArray("rvx_measure_frequency_set")
                                                     << QByteArray("rbPoint275") << QByteArray("SignalSetting.ini");
        QTest::newRow("DTF Parameter, points") << QByteArray("rvx_measure_distance_set") << QByteArray("rbPoint1103")
                                               << QByteArray("SignalSetting.ini");
        QTest::newRow("Calibration Parameter, points") << QByteArray("rvx_calibration_set")
                                                       << QByteArray("rbPoint275") << QByteArray("SignalSetting.ini");
        QTest::newRow("Calibration Parameter, kit") << QByteArray("rvx_calibration_set")
                                                    << QByteArray("rbCalKitUserDef") << QByteArray("DevTestSetting.ini");
    }
    void a_change_that_cannot_be_stored_is_not_taken()
    {
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, choice);
        QFETCH(QByteArray, file);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(calibrated_device(work.path()));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        QVERIFY(!stored.value(QStringLiteral("last_cal_file.csv")).isEmpty());
        const bool calibration_dialog = dialog == "rvx_calibration_set";
        const QByteArray back = dialog + (calibration_dialog ? ".btnCalibrationSetBack" : ".btnMeasureSetBack");
        const QByteArray ok = dialog + (calibration_dialog ? ".btnCalibrationSetOK" : ".btnMeasureSetOK");
        {
            write_protected protect(settings_file(work.path(), file.constData()));
            QVERIFY(protect.active());
            running_program p;
            QVERIFY(p.start(work.path()));
            if (calibration_dialog) {
                QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
                QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet"));
            } else {
                QVERIFY(p.enter_menu());
                QVERIFY(open_measurement(p, dialog == "rvx_measure_frequency_set" ? "rvx_main.btnMeasureFrequencyRL"
                                                                                  : "rvx_main.btnMeasureDistanceRL"));
                QVERIFY(p.touch_key("rvx_measure.btnMeasureSet"));
            }
            QVERIFY(p.wait_for_screen(("shown " + dialog).constData()));
            QVERIFY(p.touch_key((dialog + '.' + choice).constData()));
            QVERIFY(p.touch_key(ok.constData()));
            QVERIFY2(p.answer("message Error: The settings could not be saved: " + file
                              + " | The disk is write-protected. The sweep, the kit and the calibration in force "
                                "are kept"),
                     p.log.right(2000).constData());
            QVERIFY(p.touch_key(back.constData()));
            QVERIFY(p.wait_for_screen(("hidden " + dialog).constData()));
            if (calibration_dialog) {
                QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
                QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
                QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            }
            QVERIFY2(sweeps_calibrated_at_551(p, work.path()), p.log.right(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        QVERIFY(starts_calibrated_at_551(work.path()));
    }

    // Calibrated with the default kit; then the electronic calibration while the test
    // settings, which keep the kit, cannot be written. Its kit is not taken, nor the
    // calibration that needs it: the box says that the calibration could not be saved,
    // why, and that the calibration in force and the stored one are kept. They are, in
    // the running program, in store (no kit file left behind) and after a restart.
    void an_electronic_kit_that_cannot_be_stored_is_not_taken()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(calibrated_device(work.path()));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        {
            write_protected protect(settings_file(work.path(), "DevTestSetting.ini"));
            QVERIFY(protect.active());
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
            QVERIFY(p.answer_ok("message Warning: Replace the calibration in force? | The stored calibration is replaced too"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
            // The calibration is stored with the kit it was measured with, recorded in
            // the test settings: that store is refused, and the calibration with it.
            QVERIFY2(p.answer("message Error: The RaroDur calibration could not be saved | The disk is "
                              "write-protected. The calibration in force and the stored one are kept"),
                     p.log.right(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(sweeps_calibrated_at_551(p, work.path()), p.log.right(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        QVERIFY(!QFile::exists(settings_file(work.path(), "ecal_dataT.csv")));
        QVERIFY(!QFile::exists(settings_file(work.path(), "ecal_dataX.csv")));
        QVERIFY(starts_calibrated_at_551(work.path()));
    }

    // The electronic calibration over 1000..1100 MHz. Frequency Parameter at 900..1200
    // MHz: the sweep comes into force narrowed to the kit's reach, and a box says so with
    // both ranges. DTF Parameter at 1050..1300 MHz and 1103 points: narrowed, 50 MHz
    // would be less than 1103 points take, so it is refused with the kit's range, that
    // the sweep in force is kept and the way out. The sweep in force is still the
    // narrowed one: a single sweep of 551 points runs under the kit's calibration.
    void the_electronic_kits_reach_is_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set"));
        QVERIFY(type_frequency(p, "rvx_calibration_set.edtCalibrationFrequencyStart", 1000));
        QVERIFY(type_frequency(p, "rvx_calibration_set.edtCalibrationFrequencyEnd", 1100));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_set"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));

        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY(ok_frequency_range(p, 900, 1200));
        QVERIFY2(p.answer("message Warning: The RaroDur kit reaches 1000 ... 1100 MHz | The sweep 900 ... 1200 MHz "
                          "is narrowed to 1000 ... 1100 MHz"),
                 p.log.right(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));

        // Back on the menu's measurement page.
        QVERIFY(p.touch_key("rvx_main.btnMeasureDistanceRL") && p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.rbPoint1103"));
        QVERIFY(type_frequency(p, "rvx_measure_distance_set.edtmeasureSetFrequencyStart", 1050));
        QVERIFY(type_frequency(p, "rvx_measure_distance_set.edtmeasureSetFrequencyEnd", 1300));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY2(p.answer("message Error: The RaroDur kit reaches 1000 ... 1100 MHz only | The sweep in force is "
                          "kept. For a wider sweep choose another kit in Calibration Parameter"),
                 p.log.right(2000).constData());
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetBack"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551"), p.log.right(2000).constData());
        QVERIFY2(text.contains("Signal Start Frequency:,1000\n") && text.contains("Signal Stop Frequency:,1100\n"),
                 text.left(200).constData());
        QVERIFY(p.end_by_sigterm());
    }
};

QTEST_MAIN(tst_shell_app_calibration)
#include "tst_shell_app_calibration.moc"
