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
// a store that fails names no stored calibration where there is none. Without a
// calibration in force Save Data writes nothing and says so; the electronic kit chosen in
// Calibration Parameter asks as the Ecal key does; a kit record the start cannot read
// leaves the stored calibration off and says so; a stored sweep beyond the electronic
// kit's reach is judged at start as the dialogs judge it, and a start after a stop
// inside a sweep change under that kit re-derives its calibration or says why it cannot;
// an import beyond that reach is refused; a sweep change whose settings cannot be stored
// says so in the language in force; and a calibration import that leaves the electronic
// kit says which kit is in force now, the one the file was made with. An imported
// calibration keeps its kit for a standard measured again, and one whose kit is not
// found takes no standard alone. Keys are touched where the program shows them.
#include "running_program.h"
#include "sparse_file.h"
#include "write_protected.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <sys/resource.h>
#include <sys/stat.h>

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

// The question asked before the calibration in force, of the Default kit, is replaced by
// the electronic kit's: it names the kit that changes too.
const QByteArray k_replace_question("message Warning: Replace the calibration in force and the kit? | The kit "
                                    "becomes RaroDur in place of Default. The stored calibration is replaced too");

// The question a standard key asks under the electronic kit before the full-band
// sequence replaces the calibration in force and the kit's files.
const QByteArray k_full_band_question("message Warning: Replace the calibration in force? | The stored calibration is "
                                      "replaced too. The RaroDur kit's files are replaced by the standards measured now "
                                      "over 1 ... 6000 MHz");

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

// The question a point count asks when it turns the calibration in force off: 137
// points over 1 ... 6000 MHz.
const QByteArray k_calibration_off_question("message Warning: Change the sweep to 1 - 6000 MHz, 137 points? | The "
                                            "calibration in force goes off");

// Frequency RL's Parameter, a point count's key ("rbPoint137"), Ok; with `question`, the
// question Ok asks then answered with its Ok.
bool set_points(running_program& p, const char* points_key, const QByteArray& question = QByteArray())
{
    return p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set")
           && p.touch_key((QByteArray("rvx_measure_frequency_set.") + points_key).constData())
           && p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK")
           && (question.isEmpty() || p.answer_ok(question))
           && p.wait_for_screen("hidden rvx_measure_frequency_set");
}

// Calibration Parameter opened from the calibration screen.
bool open_calibration_parameter(running_program& p)
{
    return p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set");
}

// From the device-status page: the electronic calibration over 1000..1100 MHz, made on
// the calibration screen opened from the menu, and back on the menu.
bool ecal_over_1000_1100(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration") && open_calibration_parameter(p)
           && p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyStart", 1000)
           && p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyEnd", 1100)
           && p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set")
           && p.touch_key("rvx_calibration.btnCalibrationEcal")
           && p.wait_for_screen("hidden rvx_calibration_ecal_process")
           && p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration");
}

// On the calibration screen: Calibration Parameter, one of its keys (a kit's
// "rbCalKitPNA", a point count's "rbPoint137"), Ok; with `calibration_goes_off`, the
// question Ok then asks agreed to.
bool calibration_parameter_key(running_program& p, const char* key, bool calibration_goes_off = false)
{
    return open_calibration_parameter(p)
           && p.touch_keys({(QByteArray("rvx_calibration_set.") + key).constData(),
                            "rvx_calibration_set.btnCalibrationSetOK"})
           && (!calibration_goes_off || p.agree_calibration_off()) && p.wait_for_screen("hidden rvx_calibration_set");
}

// A Single Run that the screen refuses for want of a calibration, its box answered.
bool refused_without_calibration(running_program& p)
{
    return p.press({key::f6}) && p.answer(k_no_calibration_box);
}

// Save Data (F4) under the proposed name, or a Single Run first (`sweep`): the text of the
// file written into `work`'s MeasureData, which is removed again; empty when none was.
// With a sweep, the box it ends with is the trace line `box` (in any language: any box).
QByteArray saved(running_program& p, const QString& work, bool sweep, const QByteArray& box = k_finished_box)
{
    const QDir dir(QDir(work).filePath(QStringLiteral("MeasureData")));
    const QStringList before = dir.entryList(QDir::Files);
    const bool done = sweep ? p.sweep_and_save(box)
                            : p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import") && p.press({key::enter})
                                  && p.answer_starting(k_finished_box) && p.wait_for_screen("hidden rvx_save_import");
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

// On a measurement screen, Frequency Parameter: start and stop typed (MHz), then Ok.
bool ok_frequency_range(running_program& p, int start, int stop)
{
    return p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set")
           && p.type_frequency("rvx_measure_frequency_set.edtmeasureSetFrequencyStart", start)
           && p.type_frequency("rvx_measure_frequency_set.edtmeasureSetFrequencyEnd", stop)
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
          && p.answer_starting(k_finished_box) && p.wait_for_screen("hidden rvx_save_import")))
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

// A device in `work` calibrated with the default kit over 1..6000 MHz at 551 points that
// also keeps the two files of an electronic calibration: made after it, then the sweep,
// the kit and the calibration put back as they were stored.
bool calibrated_device_with_kit_files(const QString& work)
{
    if (!calibrated_device(work))
        return false;
    const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work);
    running_program p;
    const bool made = p.start(work) && p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
                      && p.touch_key("rvx_calibration.btnCalibrationEcal") && p.answer_ok(k_replace_question)
                      && p.wait_for_screen("hidden rvx_calibration_ecal_process");
    if (!(p.end_by_sigterm() && made))
        return false;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (!write_file(settings_file(work, it.key().toLatin1().constData()), it.value()))
            return false;
    return QFile::exists(settings_file(work, "ecal_dataT.csv")) && QFile::exists(settings_file(work, "ecal_dataX.csv"));
}

// On Frequency RL of the running program: a single sweep runs at 551 points, without
// asking for a calibration, and is saved.
bool sweeps_calibrated_at_551(running_program& p, const QString& work)
{
    return swept(saved(p, work, true), "551");
}

// Started in `work`: Calibration Parameter opened from the calibration screen, and the
// RaroDur kit's tick touched.
bool tick_the_electronic_kit(running_program& p, const QString& work)
{
    return p.start(work) && p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
           && open_calibration_parameter(p) && p.touch_key("rvx_calibration_set.chkSelECalKit");
}

// Calibration Parameter's Ok, then Home and Frequency RL: a single sweep runs at 551
// points without asking for a calibration.
bool ok_leaves_the_calibration_in_force(running_program& p, const QString& work)
{
    return p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set")
           && p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration")
           && open_measurement(p, "rvx_main.btnMeasureFrequencyRL") && sweeps_calibrated_at_551(p, work);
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

// The settings file `name` of `work` with each key of `edits` ("SignalStartFreq=900")
// given that value; false when a key is not there.
bool edit_settings(const QString& work, const char* name, const QByteArrayList& edits)
{
    QByteArray text = bytes_of(settings_file(work, name));
    for (const QByteArray& edit : edits) {
        const QByteArray key = edit.left(edit.indexOf('=') + 1);
        const int at = text.indexOf('\n' + key);
        if (at < 0)
            return false;
        const int end = text.indexOf('\n', at + 1);
        text = text.left(at + 1) + edit + text.mid(end);
    }
    return write_file(settings_file(work, name), text);
}

// A device in `work` whose electronic calibration was made over the default sweep
// (1..6000 MHz, 551 points), with nothing calibrated before.
bool device_after_ecal(const QString& work)
{
    running_program p;
    return p.start(work) && p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
           && p.touch_key("rvx_calibration.btnCalibrationEcal") && p.wait_for_screen("hidden rvx_calibration_ecal_process")
           && p.end_by_sigterm();
}

// A device in `work` whose electronic calibration was made over 1000..1100 MHz at 551
// points, with nothing calibrated before: the stored kit reaches 1000..1100 MHz, and its
// calibration is in force over that sweep.
bool device_with_kit_over_1000_1100(const QString& work)
{
    running_program p;
    return p.start(work) && p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
           && open_calibration_parameter(p)
           && p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyStart", 1000)
           && p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyEnd", 1100)
           && p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set")
           && p.touch_key("rvx_calibration.btnCalibrationEcal") && p.wait_for_screen("hidden rvx_calibration_ecal_process")
           && p.end_by_sigterm();
}

// A measurement data file of `tag` ("FreqRL", "DTF", "CableRL") over start..stop MHz at
// 137 points (DTF 0..4 m): every row a value the import takes, at its own frequency.
QByteArray measurement_file(const QByteArray& tag, int start, int stop)
{
    QByteArray text = "File Name:," + tag + "\nSignal Start Frequency:," + QByteArray::number(start)
                      + "\nSignal Stop Frequency:," + QByteArray::number(stop)
                      + "\nSignal Resolution Pnts:,137\nStart Distance:,0\nStop Distance:,4\nDate Time:,01-01-2020 10:00\n";
    for (int i = 0; i < 137; ++i) {
        const QByteArray x = tag == "DTF" ? QByteArray::number(i * 4.0 / 136, 'g', 6)
                                          : QByteArray::number(start + i * double(stop - start) / 136, 'f', 4);
        text += x + ',' + QByteArray::number(tag == "CableRL" ? -3.0 - i % 5 * 0.1 : -20.0 - i % 7);
        text += tag == "FreqRL" ? ",10\n" : "\n";
    }
    return text;
}

// On a measurement screen: File, Import Data, the first file of the list touched, OK.
bool import_first_file(running_program& p)
{
    return p.touch_key("rvx_measure.btnMeasureFile") && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7")
           && p.touch_key("rvx_measure.btnMeasureFileImportData") && p.wait_for_screen("shown rvx_save_import")
           && p.touch_row("rvx_save_import.strGridSaveImportFile", 0) && p.touch_key("rvx_save_import.btnSaveImportOK");
}

// The files the calibration keeps in `work`'s CalibrationData and on the stick.
QStringList calibration_files(const QString& work)
{
    QStringList names;
    for (const char* folder : {"CalibrationData", "mnt/usb"})
        names += QDir(QDir(work).filePath(QLatin1String(folder))).entryList(QDir::Files);
    return names;
}

// How far a calibration file's terms lie from being solved against the manual kit of
// phases `open` / `short_phase` (degrees per GHz): over its data rows (a sweep of 551
// points over 1..6000 MHz) and its three standards, the largest residual of the equation
// the terms hold for each measured standard X and that kit's standard T at the point,
// X (C T + 1) = A T + B, relative to the size of its terms. The kit's open is
// e^(-j f open), its short -e^(-j f short), its load 0. Six stored digits leave some
// 1e-5 (a residual, unlike the corrected reflection, is not blown up where A - C X is
// near nothing); a kit that differs leaves the difference of its standards, up to 2 in
// reflection. Infinite for rows that are not 551 of 15 values.
double distance_from_manual_kit(const QList<QByteArray>& rows, double open, double short_phase)
{
    using cplx = std::complex<double>;
    const double deg = 3.14159265358979323846 / 180.0;
    double worst = 0.0;
    int i = 0;
    for (const QByteArray& line : rows) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split(',');
        if (f.size() < 15 || i >= 551)
            return HUGE_VAL;
        double v[15];
        for (int k = 0; k < 15; ++k)
            v[k] = f[k].toDouble();
        const double ghz = (1.0 + 5999.0 * i / 550.0) / 1000.0;
        const cplx a(v[9], v[10]), b(v[11], v[12]), c(v[13], v[14]);
        const cplx kit[3] = {std::polar(1.0, -ghz * open * deg), -std::polar(1.0, -ghz * short_phase * deg), 0.0};
        for (int s = 0; s < 3; ++s) {
            const cplx x = std::polar(v[3 * s + 1] * std::pow(10.0, -v[3 * s + 2] / 20.0), -v[3 * s] * deg);
            const cplx t = kit[s];
            const double size = std::abs(x) * (1.0 + std::abs(c * t)) + std::abs(a * t) + std::abs(b);
            worst = std::max(worst, std::abs(x * (c * t + 1.0) - (a * t + b)) / size);
        }
        ++i;
    }
    return i == 551 ? worst : HUGE_VAL;
}

// The first six values (the open's and the short's raw sweep) of each data row.
QList<QByteArray> open_and_short(const QList<QByteArray>& rows)
{
    QList<QByteArray> out;
    for (const QByteArray& line : rows)
        if (!line.isEmpty())
            out.append(line.split(',').mid(0, 6).join(','));
    return out;
}

// On the calibration screen: Calibration Parameter, User Define (its phases -20 / -20 as
// first chosen), the open's phase typed, Ok; then the three standards measured and Save
// Data: the data rows of the file, which stays in CalibrationData.
QList<QByteArray> user_defined_calibration_saved(running_program& p, const QString& work, int open)
{
    if (!(open_calibration_parameter(p) && p.touch_key("rvx_calibration_set.rbCalKitUserDef")
          && p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Open", open)
          && p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set")
          && p.measure_standards() && p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import")
          && p.press({key::enter}) && p.answer_waiting_starting(k_finished_box)
          && p.wait_for_screen("hidden rvx_save_import")))
        return {};
    const QStringList files = calibration_files(work);
    if (files.size() != 1)
        return {};
    return bytes_of(QDir(work).filePath(QStringLiteral("CalibrationData/") + files[0])).split('\n').mid(5);
}

// On the calibration screen: File, Import, the first file of the list, OK.
bool import_first_calibration_file(running_program& p)
{
    return p.touch_key("rvx_calibration.btnCalibrationFileOp") && p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 1")
           && p.touch_key("rvx_calibration.btnCalibrationFileImportData") && p.wait_for_screen("shown rvx_save_import")
           && p.touch_row("rvx_save_import.strGridSaveImportFile", 0) && p.touch_key("rvx_save_import.btnSaveImportOK");
}

// A standard's key on the calibration screen, its prompt answered with "=" and the
// standard measured.
bool measure_standard(running_program& p, const char* standard)
{
    return p.touch_key(standard) && p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys()
           && p.press({key::enter}) && p.wait_for_screen("hidden rvx_calibration_process");
}


// On the calibration screen: Save Data (F4) under the proposed name, the file renamed to
// `name` in `work`'s CalibrationData, so that the import's list shows the files by name.
bool calibration_saved_as(running_program& p, const QString& work, const QString& name)
{
    const QDir dir(QDir(work).filePath(QStringLiteral("CalibrationData")));
    const QStringList before = dir.entryList(QDir::Files);
    if (!(p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import") && p.press({key::enter})
          && p.answer_waiting_starting(k_finished_box) && p.wait_for_screen("hidden rvx_save_import")))
        return false;
    QStringList added = dir.entryList(QDir::Files);
    for (const QString& file : before)
        added.removeAll(file);
    return added.size() == 1 && QFile::rename(dir.filePath(added[0]), dir.filePath(name));
}

// On the calibration screen: File, Import, the file of list row `row`, OK; the question
// `question` answered with its OK, then the box that ends the import.
bool calibration_file_imported(running_program& p, int row, const QByteArray& question)
{
    return p.touch_key("rvx_calibration.btnCalibrationFileOp")
           && p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 1")
           && p.touch_key("rvx_calibration.btnCalibrationFileImportData") && p.wait_for_screen("shown rvx_save_import")
           && p.touch_row("rvx_save_import.strGridSaveImportFile", row) && p.touch_key("rvx_save_import.btnSaveImportOK")
           && p.answer_ok(question) && p.answer_waiting_starting(k_finished_box)
           && p.wait_for_screen("hidden rvx_save_import") && p.touch_key("rvx_calibration.btnCalibrationFileBack")
           && p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 0");
}

// On the calibration screen with no calibration in force and one stored that its kit and
// sweep would bring back: the first standard asks `question` first, which is agreed
// to; then the three standards measured.
bool measure_standards_replacing(running_program& p, const QByteArray& question)
{
    return p.touch_key("rvx_calibration.btnCalibrationOpen") && p.answer_ok(question)
           && p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys() && p.press({key::enter})
           && p.wait_for_screen("hidden rvx_calibration_process")
           && measure_standard(p, "rvx_calibration.btnCalibrationShort")
           && measure_standard(p, "rvx_calibration.btnCalibration50oms");
}

// The question before a new calibration replaces the one stored for the default sweep
// under the Default kit, off now.
const QByteArray k_stored_default_goes("The calibration stored for 1 - 6000 MHz, 551 points, Default is replaced: it "
                                       "does not come back");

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
            QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(set_points(p, "rbPoint137", k_calibration_off_question), p.why(2000).constData());
            QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
            QVERIFY(set_points(p, "rbPoint551"));
            const QByteArray text = saved(p, work.path(), true);
            QVERIFY2(swept(text, "551"), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551"), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Calibrated over 1..6000 MHz at 551 points, 137 points chosen in a dialog that sets
    // the sweep (or, in Calibration Parameter, another kit): its Ok asks first, as an
    // import of another sweep does, since the calibration in force goes off. Cancel (the
    // "=" the question opens on) leaves the dialog open, and, left by its Back, the sweep
    // and the calibration as they were: a Single Run sweeps 551 points. Ok takes the
    // change and the calibration is off: a Single Run is refused for want of one. Before,
    // DTF Parameter took the count, and Calibration Parameter the kit, with no word.
    void a_sweep_change_that_turns_the_calibration_off_asks_first_data()
    {
        QTest::addColumn<QByteArray>("dialog");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("question");
        const QByteArray kit_question("message Warning: Change the kit to User Define (-20 / -20)? | The calibration "
                                      "in force goes off");
        QTest::newRow("DTF Parameter, Cancel")
            << QByteArray("rvx_measure_distance_set") << QByteArray("rbPoint137") << false << k_calibration_off_question;
        QTest::newRow("DTF Parameter, Ok")
            << QByteArray("rvx_measure_distance_set") << QByteArray("rbPoint137") << true << k_calibration_off_question;
        QTest::newRow("Frequency Parameter, Cancel")
            << QByteArray("rvx_measure_frequency_set") << QByteArray("rbPoint137") << false << k_calibration_off_question;
        QTest::newRow("Frequency Parameter, Ok")
            << QByteArray("rvx_measure_frequency_set") << QByteArray("rbPoint137") << true << k_calibration_off_question;
        QTest::newRow("Calibration Parameter, points, Ok")
            << QByteArray("rvx_calibration_set") << QByteArray("rbPoint137") << true << k_calibration_off_question;
        QTest::newRow("Calibration Parameter, kit, Cancel")
            << QByteArray("rvx_calibration_set") << QByteArray("rbCalKitUserDef") << false << kit_question;
        QTest::newRow("Calibration Parameter, kit, Ok")
            << QByteArray("rvx_calibration_set") << QByteArray("rbCalKitUserDef") << true << kit_question;
    }
    void a_sweep_change_that_turns_the_calibration_off_asks_first()
    {
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, key);
        QFETCH(bool, ok);
        QFETCH(QByteArray, question);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
        const bool calibration = dialog == "rvx_calibration_set";
        const bool dtf = dialog == "rvx_measure_distance_set";
        if (calibration) {
            QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
            QVERIFY(open_calibration_parameter(p));
        } else {
            QVERIFY(open_measurement(p, dtf ? "rvx_main.btnMeasureDistanceRL" : "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown " + dialog));
        }
        QVERIFY(p.touch_key(dialog + "." + key));
        QVERIFY(p.touch_key(dialog + (calibration ? ".btnCalibrationSetOK" : ".btnMeasureSetOK")));
        if (ok) {
            QVERIFY2(p.answer_ok(question), p.why(2000).constData());
            // 137 points reach 3.4 m of the 4 m set, which DTF Parameter says next.
            if (dtf)
                QVERIFY2(p.answer_waiting_starting("message Warning: The distances are 0.0 ... 3.4 m"),
                         p.why(2000).constData());
            QVERIFY2(p.wait_for_screen("hidden " + dialog), p.why(2000).constData());
        } else {
            QVERIFY2(p.answer(question), p.why(2000).constData());
            // Still open: its Back leaves it.
            QVERIFY(p.touch_key(dialog + (calibration ? ".btnCalibrationSetBack" : ".btnMeasureSetBack")));
            const QByteArray next = p.next_screen_line_where(
                [](const QByteArray& l) { return l.startsWith("hidden ") || l.startsWith("message "); });
            QCOMPARE(next, "hidden " + dialog);
        }
        // Judged on Freq RL, whose file names the points swept.
        if (calibration) {
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        } else if (dtf) {
            QVERIFY(p.touch_key("rvx_measure.btnMeasureHome") && p.wait_for_screen("hidden rvx_measure"));
            QVERIFY(p.touch_key("rvx_main.btnMeasureFrequencyRL") && p.wait_for_screen("shown rvx_measure"));
        }
        if (ok) {
            QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
        } else {
            const QByteArray text = saved(p, work.path(), true);
            QVERIFY2(swept(text, "551"), p.why(2000).constData());
        }
        QVERIFY2(p.end_by_sigterm(), p.why(2000).constData());
    }

    // On the calibration screen each standard's prompt waits for its answer however long
    // the user takes to fit the standard at the cable's end: it runs no count that would
    // cancel it unmeasured (the screen trace says it waits as it shows); "=" then
    // measures the standard.
    void each_standards_prompt_waits_for_its_answer()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        const QList<QPair<QByteArray, QByteArray>> standards{{"rvx_calibration.btnCalibrationOpen", "Open"},
                                                             {"rvx_calibration.btnCalibrationShort", "Short"},
                                                             {"rvx_calibration.btnCalibration50oms", "Load"}};
        for (const auto& standard : standards) {
            QVERIFY(p.touch_key(standard.first.constData()));
            QVERIFY2(p.box_waits("message Tip: Please connect the '" + standard.second + "' calibration | "),
                     p.why(2000).constData());
            QVERIFY(p.box_takes_keys() && p.press({key::enter}));
            QVERIFY2(p.wait_for_screen("hidden rvx_calibration_process"), p.why(2000).constData());
        }
        QVERIFY2(p.end_by_sigterm(), p.why(2000).constData());
    }

    // Freq RL with no calibration, F6: "Please Do Calibration", which waits; the panel's
    // Home closes it, and a second Home right after it (a bounce, a double press, in one
    // write of the keypad) is dropped with it: the measurement screen stays, and its F6
    // shows the box again. Before, the second Home closed the screen behind the box.
    void a_doubled_home_on_a_box_closes_the_box_only()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY(p.press({key::f6}));
        QVERIFY2(p.box_waits(k_no_calibration_box), p.why(2000).constData());
        QVERIFY(p.box_takes_keys());
        QVERIFY(p.press({key::home, key::home}));
        QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(2000).constData());
        QVERIFY(p.press({key::f6}));
        const QByteArray next = p.next_screen_line_where(
            [](const QByteArray& l) { return l.startsWith("hidden ") || l.startsWith("message "); });
        QCOMPARE(next, k_no_calibration_box);
        QVERIFY2(p.end_by_sigterm(), p.why(2000).constData());
    }

    // Calibrated over 1..6000 MHz at 551 points; Calibration Parameter, the signal row
    // GSM900 Downlink (954 ... 960 MHz: 6 MHz, which no point count transforms to
    // distance), Ok. Opened from DTF-Return Loss, the sweep is refused before anything
    // changes, which the box says: the stored sweep, kit and calibration stay, byte for
    // byte. Opened from the menu, it is taken, and the box, which waits for Ok, says so:
    // the sweep in force, the calibration off, which a frequency screen then finds, and
    // the span DTF needs.
    void a_span_dtf_cannot_take_is_refused_or_told_data()
    {
        QTest::addColumn<bool>("from_dtf");
        QTest::newRow("from DTF-Return Loss") << true;
        QTest::newRow("from the menu") << false;
    }
    void a_span_dtf_cannot_take_is_refused_or_told()
    {
        QFETCH(bool, from_dtf);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(calibrated_device(work.path()));
        QVERIFY(write_file(settings_file(work.path(), "signal_para.csv"), "GSM900 Downlink,954,960,0,\n"));
        const QMap<QString, QByteArray> before = stored_sweep_and_kit(work.path());
        running_program p;
        QVERIFY(p.start(work.path()) && p.enter_menu());
        if (from_dtf)
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureDistanceRL")
                    && p.touch_key("rvx_measure.btnMeasureCalibration") && p.wait_for_screen("shown rvx_calibration"));
        else
            QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(open_calibration_parameter(p));
        QVERIFY(p.touch_key("rvx_calibration_set.edtCalibrationSetSignalType")
                && p.wait_for_screen("shown rvx_measure_signal_style")
                && p.touch_row("rvx_measure_signal_style.strGridMeasureSignal", 0)
                && p.touch_key("rvx_measure_signal_style.btnMeasureSignalOK")
                && p.wait_for_screen("hidden rvx_measure_signal_style"));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        // From the menu the sweep is taken, after the question the calibration going off asks.
        if (!from_dtf)
            QVERIFY2(p.answer_ok("message Warning: Change the sweep to 954 - 960 MHz, 551 points? | The calibration "
                                 "in force goes off"),
                     p.why(3000).constData());
        if (from_dtf) {
            QVERIFY2(p.answer("message Tip: frequency interval [6 MHz] must greater than MinΔF:55 MHz | Nothing is "
                              "changed: the sweep, the kit and the calibration in force are kept"),
                     p.why(3000).constData());
            // Still open on the row chosen: Back leaves it.
            QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetBack")
                    && p.wait_for_screen("hidden rvx_calibration_set"));
            QVERIFY(p.end_by_sigterm());
            QVERIFY(!p.log.contains("In force:"));
            QCOMPARE(stored_sweep_and_kit(work.path()), before);
            return;
        }
        QVERIFY2(p.answer_waiting("message Tip: In force: 954 ... 960 MHz, 551 points, with the calibration off | "
                                  "DTF needs a span of at least 55 MHz at 551 points; this one is 6 MHz"),
                 p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_set"));
        const QByteArray signal = bytes_of(settings_file(work.path(), "SignalSetting.ini"));
        QVERIFY2(signal.contains("\nSignalStartFreq=954\n") && signal.contains("\nSignalEndFreq=960\n"),
                 signal.constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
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
        QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureDistanceRL"));
        QVERIFY(import_first_file(p));
        QVERIFY2(p.answer_starting(k_finished_box), p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0"));

        QVERIFY(p.touch_key("rvx_measure.btnMeasureCalibration"));
        QVERIFY(p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
        const QByteArray text = saved(p, work.path(), false);
        QVERIFY2(!text.isEmpty(), p.why(2000).constData());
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
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
            QVERIFY(p.wait_for_screen(k_replace_question.constData()));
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
        QVERIFY2(!saved(p, work.path(), true).isEmpty(), p.why(2000).constData());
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
        QVERIFY(calibration_parameter_key(p, "rbPoint275"));
        QVERIFY2(p.measure_standards(), p.why(2000).constData());

        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY(p.answer_ok(k_replace_question));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationOpen"));
        // The full-band sequence would replace the calibration and the kit's files: asked.
        QVERIFY2(p.answer_ok(k_full_band_question), p.why(2000).constData());
        for (const char* standard : {"Open", "Short", "Load"})
            QVERIFY2(decline(p, QByteArray("message Tip: Please connect the '") + standard + "' calibration | "),
                     p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));

        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "275"), p.why(2000).constData());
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
        const QByteArray replace(k_replace_question);
        // Under the electronic kit its own question names no change of kit.
        const QByteArray replace_again("message Warning: Replace the calibration in force? | The stored calibration is "
                                       "replaced too");
        const QByteArray kept("The disk is full. The calibration in force and the stored one are kept");
        const QByteArray full_band_failed("message Error: The full-band calibration could not be saved | " + kept);
        const QByteArray electronic_failed("message Error: The RaroDur calibration could not be saved | " + kept);
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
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
        QVERIFY2(p.answer_ok(k_full_band_question), p.why(2000).constData());
        for (const char* standard : {"Open", "Short", "Load"}) {
            QVERIFY2(p.answer(QByteArray("message Tip: Please connect the '") + standard + "' calibration | "),
                     p.why(2000).constData());
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_process"));
        }
        QVERIFY2(p.answer(full_band_failed), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY2(p.answer_ok(replace_again), p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
        QVERIFY2(p.answer(electronic_failed), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY2(decline(p, replace_again), p.why(2000).constData());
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
        QVERIFY2(p.measure_standards(), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY(p.answer_ok(k_replace_question));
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
            QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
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
                     p.why(2000).constData());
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
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
            QVERIFY(calibration_parameter_key(p, "rbCalKitUserDef", true));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
            p.app.kill();
            QVERIFY(p.app.waitForFinished(10000));
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
        QVERIFY(set_points(p, "rbPoint137"));
        QVERIFY(set_points(p, "rbPoint551"));
        QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_measure.btnMeasureCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(calibration_parameter_key(p, "rbCalKitPNA"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551"), p.why(2000).constData());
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
                 p.why(2000).constData());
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
                              "last_cal_file.csv is kept as it is. Cal.Off until a new calibration is made");

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer(told), p.why(2000).constData());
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
            // The change would turn the calibration off, which is asked first.
            QVERIFY2(p.agree_calibration_off(), p.why(2000).constData());
            QVERIFY2(p.answer("message Error: The settings could not be saved: " + file
                              + " | The disk is write-protected. The sweep, the kit and the calibration in force "
                                "are kept"),
                     p.why(2000).constData());
            QVERIFY(p.touch_key(back.constData()));
            QVERIFY(p.wait_for_screen(("hidden " + dialog).constData()));
            if (calibration_dialog) {
                QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
                QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
                QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            }
            QVERIFY2(sweeps_calibrated_at_551(p, work.path()), p.why(2000).constData());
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
            QVERIFY(p.answer_ok(k_replace_question));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
            // The calibration is stored with the kit it was measured with, recorded in
            // the test settings: that store is refused, and the calibration with it.
            QVERIFY2(p.answer("message Error: The RaroDur calibration could not be saved | The disk is "
                              "write-protected. The calibration in force and the stored one are kept"),
                     p.why(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(sweeps_calibrated_at_551(p, work.path()), p.why(2000).constData());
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
        QVERIFY2(ecal_over_1000_1100(p), p.why(2000).constData());

        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY(ok_frequency_range(p, 900, 1200));
        QVERIFY2(p.answer("message Warning: The RaroDur kit reaches 1000 ... 1100 MHz | The sweep 900 ... 1200 MHz "
                          "is narrowed to 1000 ... 1100 MHz"),
                 p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));

        // Back on the menu's measurement page.
        QVERIFY(p.touch_key("rvx_main.btnMeasureDistanceRL") && p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.rbPoint1103"));
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetFrequencyStart", 1050));
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetFrequencyEnd", 1300));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY2(p.answer("message Error: The RaroDur kit reaches 1000 ... 1100 MHz only | The sweep in force is "
                          "kept. Choose a sweep within that range, or another kit in Calibration Parameter"),
                 p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetBack"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551"), p.why(2000).constData());
        QVERIFY2(text.contains("Signal Start Frequency:,1000\n") && text.contains("Signal Stop Frequency:,1100\n"),
                 text.left(200).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Under the electronic kit's calibration over 1000..1100 MHz (551 points: the sweep
    // reaches 825 m) a stop distance of 500 m is set. A stop frequency of 1400 MHz typed
    // in DTF Parameter shows the 206.2 m that sweep reaches, but OK narrows the sweep back
    // to the kit's reach, which takes the 500 m again: a sweep saved then holds them.
    // Where the sweep does not reach them (a velocity of 0.5: 412.5 m) the distances
    // taken in their place are said until Ok.
    void the_dtf_distances_set_are_kept_where_the_sweep_reaches_them()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(ecal_over_1000_1100(p), p.why(2000).constData());

        QVERIFY(open_measurement(p, "rvx_main.btnMeasureDistanceRL"));
        const auto open_dtf_parameter = [&p] {
            return p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set");
        };
        QVERIFY2(open_dtf_parameter(), "DTF Parameter for the stop distance");
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetDistanceEnd", 500));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY2(p.wait_for_screen("hidden rvx_measure_distance_set"), p.why(2000).constData());

        QVERIFY2(open_dtf_parameter(), "DTF Parameter for the stop frequency");
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetFrequencyEnd", 1400));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY2(p.answer("message Warning: The RaroDur kit reaches 1000 ... 1100 MHz | The sweep 1000 ... 1400 MHz "
                          "is narrowed to 1000 ... 1100 MHz"),
                 p.why(2000).constData());
        QVERIFY2(p.wait_for_screen("hidden rvx_measure_distance_set"), p.why(2000).constData());
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(text.contains("\nStop Distance:,500,m\n"), text.left(200).constData());

        QVERIFY2(open_dtf_parameter(), "DTF Parameter for the velocity");
        QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetPropagation") && p.wait_for_screen("shown rvx_num_input"));
        QVERIFY(p.press({key::digit(0), key::dot, key::digit(5), key::enter}) && p.wait_for_screen("hidden rvx_num_input"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY2(p.answer_waiting("message Warning: The distances are 0.0 ... 412.5 m, in place of the 0.0 ... 500.0 m "
                                  "set | The sweep 1000 ... 1100 MHz reaches 412.5 m at velocity 0.5"),
                 p.why(2000).constData());
        QVERIFY2(p.wait_for_screen("hidden rvx_measure_distance_set"), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // A stop distance of 500 m set over 1000..1100 MHz at 551 points, then the point count
    // made 137 elsewhere: on the calibration screen opened from the measurement, or in
    // Frequency RL's Parameter. The sweep reaches 204 m now: the measurement says the
    // distances it takes in place of those set as it comes back or opens, and waits.
    void distances_a_sweep_narrowed_elsewhere_cut_are_said_data()
    {
        QTest::addColumn<bool>("by_calibration");
        QTest::newRow("back from calibration") << true;
        QTest::newRow("opened after Frequency RL") << false;
    }
    void distances_a_sweep_narrowed_elsewhere_cut_are_said()
    {
        QFETCH(bool, by_calibration);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureDistanceRL"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetFrequencyStart", 1000));
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetFrequencyEnd", 1100));
        QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetDistanceEnd", 500));
        QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
        QVERIFY2(p.wait_for_screen("hidden rvx_measure_distance_set"), p.why(2000).constData());
        if (by_calibration) {
            QVERIFY(p.touch_key("rvx_measure.btnMeasureCalibration") && p.wait_for_screen("shown rvx_calibration"));
            QVERIFY2(calibration_parameter_key(p, "rbPoint137"), "Calibration Parameter's 137 points");
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        } else {
            QVERIFY(p.touch_key("rvx_measure.btnMeasureHome") && p.wait_for_screen("hidden rvx_measure"));
            // The menu comes back on the measurement modes.
            QVERIFY(p.touch_key("rvx_main.btnMeasureFrequencyRL") && p.wait_for_screen("shown rvx_measure"));
            QVERIFY2(set_points(p, "rbPoint137"), "Frequency RL's 137 points");
            QVERIFY(p.touch_key("rvx_measure.btnMeasureHome") && p.wait_for_screen("hidden rvx_measure"));
            QVERIFY(p.touch_key("rvx_main.btnMeasureDistanceRL") && p.wait_for_screen("shown rvx_measure"));
        }
        QVERIFY2(p.answer_waiting("message Warning: The distances are 0.0 ... 204.0 m, in place of the 0.0 ... 500.0 m "
                                  "set | The sweep 1000 ... 1100 MHz reaches 204 m at velocity 1"),
                 p.why(2000).constData());
        // What the box says is in force is what the instrument keeps.
        QVERIFY(p.touch_key("rvx_measure.btnMeasureHome") && p.wait_for_screen("hidden rvx_measure"));
        QVERIFY(p.end_by_sigterm());
        const QByteArray devtest = bytes_of(settings_file(work.path(), "DevTestSetting.ini"));
        const int at = devtest.indexOf("EndDistance=");
        QVERIFY2(at >= 0, devtest.constData());
        const double kept = devtest.mid(at + 12, devtest.indexOf('\n', at) - at - 12).trimmed().toDouble();
        QVERIFY2(std::abs(kept - 204.0) < 0.05, devtest.constData());
    }

    // No calibration in force, whatever the buffers hold: the Default kit's calibration
    // switched off by User Define (Cal.Off), the same at 137 points after a restart under
    // it, or after the point count changed away and back under it; an instrument never
    // calibrated, at 137 points. Calibration, File, Save Data (or F4), "=": the box says there is no
    // calibration to save, and no file is written.
    void save_data_with_no_calibration_in_force_writes_nothing_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("by_f4");
        QTest::newRow("User Define after Default") << QByteArray("user kit") << false;
        QTest::newRow("a restart under User Define, 137 points") << QByteArray("restart") << true;
        QTest::newRow("the sweep changed back under User Define") << QByteArray("sweep back") << false;
        QTest::newRow("never calibrated, 137 points") << QByteArray("never") << true;
    }
    void save_data_with_no_calibration_in_force_writes_nothing()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, by_f4);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        if (state == "restart") {
            // Calibrated at 137 points, the count whose terms start-up computes before
            // any calibration is read, then User Define.
            running_program first;
            QVERIFY(first.start(work.path()));
            QVERIFY(first.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY(calibration_parameter_key(first, "rbPoint137"));
            QVERIFY2(first.measure_standards(), first.why(2000).constData());
            QVERIFY(calibration_parameter_key(first, "rbCalKitUserDef", true));
            QVERIFY(first.end_by_sigterm());
        } else if (state != "never") {
            QVERIFY(calibrated_device(work.path()));
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        if (state == "never") {
            QVERIFY(calibration_parameter_key(p, "rbPoint137"));
        } else if (state != "restart") {
            QVERIFY(calibration_parameter_key(p, "rbCalKitUserDef", true));
        }
        if (state == "sweep back") {
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY(set_points(p, "rbPoint137"));
            QVERIFY(set_points(p, "rbPoint551"));
            QVERIFY(p.touch_key("rvx_measure.btnMeasureCalibration") && p.wait_for_screen("shown rvx_calibration"));
        }
        if (by_f4) {
            QVERIFY(p.press({key::f4}));
        } else {
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileOp"));
            QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 1"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileSaveData"));
        }
        QVERIFY(p.wait_for_screen("shown rvx_save_import") && p.press({key::enter}));
        QVERIFY2(p.answer("message Error: There is no calibration to save | "), p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(calibration_files(work.path()), QStringList());
    }

    // Calibrated with the Default kit, the RaroDur kit's files stored. Calibration
    // Parameter, the RaroDur kit ticked: the question the Ecal key asks, opened on Cancel,
    // so that "=" keeps the calibration as Cancel does. Ok then changes nothing: the
    // calibration is in force (a sweep runs at 551 points), the stored sweep, kit and
    // calibration are as they were, and a restart finds the calibration.
    void the_electronic_kit_ticked_asks_first_data()
    {
        QTest::addColumn<bool>("by_cancel"); // else "=" at once
        QTest::newRow("=") << false;
        QTest::newRow("Cancel") << true;
    }
    void the_electronic_kit_ticked_asks_first()
    {
        QFETCH(bool, by_cancel);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(calibrated_device_with_kit_files(work.path()));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        {
            running_program p;
            QVERIFY2(tick_the_electronic_kit(p, work.path()), p.why(2000).constData());
            QVERIFY2(p.wait_for_screen(k_replace_question.constData()) && p.box_takes_keys(),
                     p.why(2000).constData());
            QVERIFY(by_cancel ? p.touch_key("rvx_message_box.btnCancelA") : p.press({key::enter}));
            QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
            QVERIFY2(ok_leaves_the_calibration_in_force(p, work.path()), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        QVERIFY(starts_calibrated_at_551(work.path()));
    }

    // Calibrated with the Default kit, no RaroDur kit's files stored. Calibration
    // Parameter, the RaroDur kit ticked: refused at once, before any question, saying why
    // and what is kept; the Default kit stays chosen, Ok changes nothing, and the
    // calibration is in force, as a restart finds it.
    void the_electronic_kit_ticked_without_its_files_is_refused_before_any_question()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(calibrated_device(work.path()));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        {
            running_program p;
            QVERIFY2(tick_the_electronic_kit(p, work.path()), p.why(2000).constData());
            const QByteArray first_box = p.next_screen_line_where([](const QByteArray& l) {
                return l.startsWith("message ");
            });
            QCOMPARE(first_box, QByteArray("message Error: RaroDur calibration failed | Its files are missing or "
                                           "damaged. The kit and the calibration in force are kept"));
            QVERIFY2(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"),
                     "the refusal was not answered");
            QVERIFY2(ok_leaves_the_calibration_in_force(p, work.path()), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
            QVERIFY(!p.log.contains("Replace the"));
        }
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        QVERIFY(starts_calibrated_at_551(work.path()));
    }

    // Calibrated with the Default kit over 1..6000 MHz. Then the test settings can no
    // longer say under which kit: the file a FIFO or larger than any settings file (both
    // replaced), empty, its record damaged or in part. The start leaves the calibration
    // off, says so once the menu shows, and the stored calibration stays as it was; a
    // restart after the end by SIGTERM finds it off too. A file of an older installation
    // (no record at all) keeps its calibration in force, and nothing is said.
    void a_start_with_a_damaged_kit_record_keeps_the_calibration_off_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<bool>("comes_back");
        QTest::newRow("a FIFO") << QByteArray("fifo") << false;
        QTest::newRow("larger than a settings file") << QByteArray("large") << false;
        QTest::newRow("empty") << QByteArray("empty") << false;
        QTest::newRow("CalStoredKitType=9") << QByteArray("CalStoredKitType=9") << false;
        QTest::newRow("CalStoredPhaseOpen=x") << QByteArray("CalStoredPhaseOpen=x") << false;
        QTest::newRow("an older installation: no record") << QByteArray("no record") << true;
    }
    void a_start_with_a_damaged_kit_record_keeps_the_calibration_off()
    {
        QFETCH(QByteArray, change);
        QFETCH(bool, comes_back);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(calibrated_device(work.path()));
        const QString ini = settings_file(work.path(), "DevTestSetting.ini");
        const QByteArray record = bytes_of(ini);
        QVERIFY(record.contains("\nCalStoredKitType=0\n"));
        if (change == "fifo") {
            QVERIFY(QFile::remove(ini));
            QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
        } else if (change == "large") {
            QVERIFY(make_sparse_file(ini, record));
        } else if (change == "empty") {
            QVERIFY(write_file(ini, QByteArray()));
        } else if (change == "no record") {
            QByteArray older;
            for (const QByteArray& line : record.split('\n'))
                if (!line.startsWith("CalStored") && !line.isEmpty())
                    older += line + '\n';
            QVERIFY(write_file(ini, older));
        } else {
            QVERIFY(edit_settings(work.path(), "DevTestSetting.ini", {change}));
        }
        const QByteArray calibration = bytes_of(settings_file(work.path(), "last_cal_file.csv"));
        const QByteArray not_loaded("The stored calibration was not loaded");
        for (int start = 0; start < 2; ++start) {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu());
            if (!comes_back && start == 0)
                QVERIFY2(p.answer("message Warning: " + not_loaded + " | The calibration kit could not be read from "
                                  "DevTestSetting.ini. Cal.Off until a new calibration is made"),
                         p.why(2000).constData());
            // The file refused, or its values that could not be read (of no form, or out
            // of range), are told as well.
            if ((change == "fifo" || change == "large" || change.contains('=')) && start == 0) {
                QVERIFY(p.wait_for_log("rvx.screens: message Warning: A stored file was not read | DevTestSetting.ini: "));
                QVERIFY(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
            }
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            if (comes_back)
                QVERIFY2(sweeps_calibrated_at_551(p, work.path()), p.why(2000).constData());
            else
                QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
            QCOMPARE(p.log.count(not_loaded), !comes_back && start == 0 ? 1 : 0);
            QCOMPARE(bytes_of(settings_file(work.path(), "last_cal_file.csv")), calibration);
            if (change != "fifo" && change != "large")
                break; // a file left as it was says the same at every start
        }
    }

    // The electronic calibration over 1000..1100 MHz; then the stored sweep is one the
    // kit does not hold, as an end between the stores of the sweep and of the kit leaves
    // it. The start judges it as the dialogs do. 900..1200 MHz: narrowed to the kit's
    // reach, said with both ranges, stored, with its calibration in force (a sweep runs
    // over 1000..1100 MHz), and a restart after the end by SIGTERM finds it so and says
    // nothing. 2000..3000 MHz: no sweep of it lies within the reach: the stored sweep is
    // kept, said with the kit's reach and what to do, and no calibration is in force.
    void a_start_beyond_the_kits_reach_is_judged_as_the_dialogs_judge_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("narrowed") << 900 << 1200
                                  << QByteArray("message Warning: The RaroDur kit reaches 1000 ... 1100 MHz | The sweep "
                                                "900 ... 1200 MHz is narrowed to 1000 ... 1100 MHz");
        QTest::newRow("kept") << 2000 << 3000
                              << QByteArray("message Warning: The RaroDur kit reaches 1000 ... 1100 MHz only | The "
                                            "sweep in force is kept. Choose a sweep within that range, or another "
                                            "kit in Calibration Parameter");
    }
    void a_start_beyond_the_kits_reach_is_judged_as_the_dialogs_judge()
    {
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(QByteArray, told);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(device_with_kit_over_1000_1100(work.path()));
        QVERIFY(edit_settings(work.path(), "SignalSetting.ini",
                              {"SignalStartFreq=" + QByteArray::number(start), "SignalEndFreq=" + QByteArray::number(stop)}));
        const QByteArray signal = bytes_of(settings_file(work.path(), "SignalSetting.ini"));
        const bool narrowed = start < 1000;
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu());
            QVERIFY2(p.answer(told), p.why(2000).constData());
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            if (narrowed) {
                const QByteArray text = saved(p, work.path(), true);
                QVERIFY2(swept(text, "551") && text.contains("Signal Start Frequency:,1000\n")
                             && text.contains("Signal Stop Frequency:,1100\n"),
                         p.why(2000).constData());
            } else {
                QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
            }
            QVERIFY(p.end_by_sigterm());
        }
        const QByteArray now = bytes_of(settings_file(work.path(), "SignalSetting.ini"));
        if (!narrowed) {
            QCOMPARE(now, signal);
            return;
        }
        QVERIFY2(now.contains("\nSignalStartFreq=1000\n") && now.contains("\nSignalEndFreq=1100\n"), now.constData());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu() && open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY2(sweeps_calibrated_at_551(p, work.path()), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(!p.log.contains("The RaroDur kit reaches"));
    }

    // The electronic calibration over the default sweep (1..6000 MHz, 551 points); then
    // the stored sweep is 1000..2000 MHz while the stored calibration is still of the
    // sweep before, as a stop between the two writes of a sweep change under the kit
    // leaves them. With the kit's files whole the start re-derives the calibration from
    // them as the change would have, without a word: a sweep runs over 1000..2000 MHz at
    // once, and the stored calibration is of that sweep. With the measured file gone the
    // calibration stays off, and the start says why; the stored calibration stays as it
    // was.
    void a_start_after_a_stop_inside_a_sweep_change_under_the_kit_data()
    {
        QTest::addColumn<bool>("files_whole");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("the kit's files whole") << true << QByteArray();
        QTest::newRow("the measured file gone")
            << false
            << QByteArray("message Warning: RaroDur calibration failed | Its files are missing or damaged. The sweep in "
                          "force is kept; choose another kit in Calibration Parameter");
    }
    void a_start_after_a_stop_inside_a_sweep_change_under_the_kit()
    {
        QFETCH(bool, files_whole);
        QFETCH(QByteArray, told);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(device_after_ecal(work.path()));
        const QString stored_calibration = settings_file(work.path(), "last_cal_file.csv");
        const QByteArray calibration = bytes_of(stored_calibration);
        QVERIFY2(calibration.startsWith("1,\n6000,\n2,\n"), calibration.left(40).constData());
        QVERIFY(edit_settings(work.path(), "SignalSetting.ini", {"SignalStartFreq=1000", "SignalEndFreq=2000"}));
        if (!files_whole)
            QVERIFY(QFile::remove(settings_file(work.path(), "ecal_dataX.csv")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        if (!files_whole)
            QVERIFY2(p.answer(told), p.why(2000).constData());
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        if (files_whole) {
            const QByteArray text = saved(p, work.path(), true);
            QVERIFY2(swept(text, "551") && text.contains("Signal Start Frequency:,1000\n")
                         && text.contains("Signal Stop Frequency:,2000\n"),
                     p.why(2000).constData());
        } else {
            QVERIFY2(refused_without_calibration(p), p.why(2000).constData());
        }
        QVERIFY(p.end_by_sigterm());
        const QByteArray now = bytes_of(stored_calibration);
        if (files_whole) {
            QVERIFY2(!p.log.contains("message Warning: "), p.why(2000).constData());
            QVERIFY2(now.startsWith("1000,\n2000,\n2,\n"), now.left(40).constData());
        } else {
            QVERIFY(now == calibration);
        }
    }

    // The electronic calibration over 1000..1100 MHz. A measurement file of 900..1200 MHz
    // imported on its screen (Frequency RL, DTF RL, Cable Loss) is refused: taken, the
    // sweep would be narrowed to the kit's reach and the file's values laid on
    // frequencies they were not measured at. The box names the file's sweep and the
    // kit's reach; nothing changes: the stored settings are as they were, and a sweep
    // saved runs over 1000..1100 MHz under the kit's calibration.
    void an_import_beyond_the_kits_reach_is_refused_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("screen"); // its key on the menu's measurement page
        QTest::newRow("Frequency RL") << QByteArray("FreqRL") << QByteArray("rvx_main.btnMeasureFrequencyRL");
        QTest::newRow("DTF RL") << QByteArray("DTF") << QByteArray("rvx_main.btnMeasureDistanceRL");
        QTest::newRow("Cable Loss") << QByteArray("CableRL") << QByteArray("rvx_main.btnMeasureCableRL");
    }
    void an_import_beyond_the_kits_reach_is_refused()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, screen);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")));
        QVERIFY(device_with_kit_over_1000_1100(work.path()));
        QVERIFY(write_file(dir.filePath(QStringLiteral("MeasureData/A.csv")), measurement_file(tag, 900, 1200)));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(open_measurement(p, screen.constData()));
        QVERIFY(import_first_file(p));
        QVERIFY2(p.answer("message Error: The file's sweep 900 ... 1200 MHz lies beyond the RaroDur kit's reach, "
                          "1000 ... 1100 MHz | Nothing was imported. To import it, choose another kit in Calibration "
                          "Parameter"),
                 p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0"));
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_measure"));
        QVERIFY(p.touch_key("rvx_main.btnMeasureFrequencyRL") && p.wait_for_screen("shown rvx_measure"));
        const QByteArray text = saved(p, work.path(), true);
        QVERIFY2(swept(text, "551") && text.contains("Signal Start Frequency:,1000\n")
                     && text.contains("Signal Stop Frequency:,1100\n"),
                 p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
    }

    // The electronic calibration over the default sweep; then the signal settings, which
    // keep the sweep, cannot be written. Calibration Parameter, stop 1200 MHz, Ok: the
    // change is refused with the box of any sweep change whose settings cannot be stored
    // (the file, why, and that the sweep, the kit and the calibration in force are kept;
    // no calibration was asked for), in the language in force. The dialog shows what is
    // in force: Ok again has nothing to change and closes. The calibration is in force
    // over 1..6000 MHz, and every stored file is as it was.
    void a_sweep_change_under_the_electronic_kit_that_cannot_be_stored_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("English") << 1
                                 << QByteArray("message Error: The settings could not be saved: SignalSetting.ini | The "
                                               "disk is write-protected. The sweep, the kit and the calibration in force "
                                               "are kept");
        QTest::newRow("Spanish") << 2
                                 << QByteArray("message Error: No se pudieron guardar los ajustes: SignalSetting.ini | El "
                                               "disco está protegido contra escritura. Se conservan el barrido, el kit y "
                                               "la calibración en uso");
    }
    void a_sweep_change_under_the_electronic_kit_that_cannot_be_stored()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, told);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(device_after_ecal(work.path()));
        QVERIFY(edit_settings(work.path(), "SystemSetting.ini", {"LanguageIndex=" + QByteArray::number(language)}));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        write_protected protect(settings_file(work.path(), "SignalSetting.ini"));
        QVERIFY(protect.active());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY(open_calibration_parameter(p));
        QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyEnd", 1200));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        QVERIFY2(p.answer(told), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        QVERIFY2(p.wait_for_screen("hidden rvx_calibration_set"), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        const QByteArray text = saved(p, work.path(), true, "shown rvx_message_box");
        QVERIFY2(swept(text, "551") && text.contains("Signal Stop Frequency:,6000\n"), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(p.log.count("message Error: "), 1);
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
    }

    // Calibrated with the Default kit, or with User Define (phases 30 / 10), and saved as
    // a calibration file; then the electronic calibration, whose question names the kit
    // it puts in place. The file imported again asks to replace the calibration and the
    // RaroDur kit with the one it was made with (the User Define phases are the ones the
    // electronic kit left), then says which kit is in force now and waits for Ok. The
    // kit in force is what the box says, type and phases (Ok on Calibration Parameter
    // with that kit changes nothing: the calibration stays in force), as the stored
    // settings and a restart have it.
    void a_calibration_import_under_the_electronic_kit_says_the_kit_is_now_its_own_data()
    {
        QTest::addColumn<int>("phase"); // 0: the Default kit; else User Define with phases `phase` / 10
        QTest::addColumn<QByteArray>("kit");
        QTest::newRow("Default") << 0 << QByteArray("Default");
        QTest::newRow("User Define") << 30 << QByteArray("User Define (30 / 10)");
    }
    void a_calibration_import_under_the_electronic_kit_says_the_kit_is_now_its_own()
    {
        QFETCH(int, phase);
        QFETCH(QByteArray, kit);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            if (phase != 0) {
                QVERIFY(open_calibration_parameter(p));
                QVERIFY(p.touch_key("rvx_calibration_set.rbCalKitUserDef"));
                QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Open", phase));
                QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Short", 10));
                QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
                QVERIFY2(p.wait_for_screen("hidden rvx_calibration_set"), p.why(2000).constData());
            }
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
            QVERIFY(p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import") && p.press({key::enter}));
            // The file saved is told until Ok, as the import's box is below.
            QVERIFY2(p.answer_waiting_starting(k_finished_box) && p.wait_for_screen("hidden rvx_save_import"), "Save Data");
            QCOMPARE(calibration_files(work.path()).size(), 1);
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
            QVERIFY2(p.answer_ok("message Warning: Replace the calibration in force and the kit? | The kit becomes "
                                 "RaroDur in place of " + kit + ". The stored calibration is replaced too"),
                     p.why(2000).constData());
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_ecal_process"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileOp"));
            QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 1"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileImportData") && p.wait_for_screen("shown rvx_save_import"));
            QVERIFY(p.touch_row("rvx_save_import.strGridSaveImportFile", 0));
            QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK"));
            QVERIFY2(p.answer_ok("message Warning: Replace the calibration in force and the kit? | The file's "
                                 "calibration: 1 - 6000 MHz, 551 points, with the " + kit + " kit in place of RaroDur"),
                     p.why(2000).constData());
            // Still standing when the old countdown would have closed it: it runs none.
            QVERIFY2(p.answer_waiting_starting("message Tip: File Operation Finished | "), p.why(2000).constData());
            // The sweep in force is the file's: only the calibration and the kit changed.
            QVERIFY2(p.log.contains(".csv was imported: it replaced the calibration in force. The "
                                    "calibration kit is now " + kit + ", in place of RaroDur\n"),
                     p.why(2000).constData());
            QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileBack"));
            QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 0"));
            // The kit in force touched (Default) or left as it is (User Define) and Ok: no
            // change, so the calibration stays.
            QVERIFY2(phase == 0 ? calibration_parameter_key(p, "rbCalKitPNA")
                                : open_calibration_parameter(p) && p.touch_key("rvx_calibration_set.btnCalibrationSetOK")
                                      && p.wait_for_screen("hidden rvx_calibration_set"),
                     p.why(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
            QVERIFY2(sweeps_calibrated_at_551(p, work.path()), "after the import, Default touched and Ok");
            QVERIFY(p.end_by_sigterm());
        }
        QSettings stored(settings_file(work.path(), "DevTestSetting.ini"), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalKitType")).toInt(), phase == 0 ? 0 : 1);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalIninPhaseOpen")).toDouble(), phase == 0 ? 12.0 : phase);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalIninPhaseShort")).toDouble(), phase == 0 ? 12.0 : 10.0);
        QVERIFY2(starts_calibrated_at_551(work.path()), "a restart after the import");
    }

    // A calibration made with User Define 40 / -20 and saved, imported again: the file
    // names no kit, and the one found for it is the kit in force, which stays. Load
    // measured again joins the file's open and short, solved with that kit: the
    // calibration saved then corrects all three standards to that kit's, as the one made
    // first did, within what six stored digits allow, and keeps the file's open and short.
    void a_user_defined_calibration_imported_keeps_its_kit_for_a_load_measured_again()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        const QList<QByteArray> made = user_defined_calibration_saved(p, work.path(), 40);
        QVERIFY2(!made.isEmpty(), p.why(2000).constData());
        const double made_off = distance_from_manual_kit(made, 40.0, -20.0);
        QVERIFY2(made_off < 1e-4, qPrintable(QString::number(made_off)));
        QVERIFY(import_first_calibration_file(p));
        QVERIFY2(p.answer_ok("message Warning: Replace the calibration in force? | The file's calibration: 1 - 6000 "
                             "MHz, 551 points"),
                 p.why(2000).constData());
        QVERIFY2(p.answer_waiting_starting(k_finished_box), p.why(2000).constData());
        QVERIFY2(p.log.contains(".csv was imported: it replaced the calibration in force\n"),
                 p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileBack"));
        QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 0"));
        QVERIFY2(measure_standard(p, "rvx_calibration.btnCalibration50oms"), p.why(2000).constData());
        const QList<QByteArray> again = saved_calibration_rows(p, work.path());
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(open_and_short(again), open_and_short(made));
        const double off = distance_from_manual_kit(again, 40.0, -20.0);
        QVERIFY2(off < 1e-4, qPrintable(QString::number(off)));
    }

    // The same calibration imported under the Default kit after other User Define phases
    // (30 / -20) were typed, so that no kit here reproduces it: the import asks, as it
    // replaces the calibration stored under its own kit, and says so; Load pressed then is
    // refused with its reason; its Cancel leaves the imported calibration as it was. Its
    // OK turns the calibration off and measures Load first: with Open and Short it makes a
    // calibration of the kit in force.
    void an_imported_calibration_of_a_kit_not_found_takes_no_standard_alone()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        const QList<QByteArray> made = user_defined_calibration_saved(p, work.path(), 40);
        QVERIFY2(!made.isEmpty(), p.why(2000).constData());
        QVERIFY(open_calibration_parameter(p));
        QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Open", 30));
        QVERIFY(p.touch_keys({"rvx_calibration_set.rbCalKitPNA", "rvx_calibration_set.btnCalibrationSetOK"}));
        QVERIFY2(p.agree_calibration_off() && p.wait_for_screen("hidden rvx_calibration_set"), p.why(2000).constData());
        QVERIFY(import_first_calibration_file(p));
        const QByteArray not_found("No kit here reproduces its terms, so no standard can be measured alone over it: "
                                   "measure all three standards");
        QVERIFY2(p.answer_ok("message Warning: Replace the stored calibration? | The file's calibration: 1 - 6000 MHz, "
                             "551 points. The calibration stored for 1 - 6000 MHz, 551 points, User Define (40 / -20) "
                             "is replaced: it does not come back. " + not_found),
                 p.why(2000).constData());
        QVERIFY2(p.answer_waiting_starting(k_finished_box), p.why(2000).constData());
        QVERIFY2(p.log.contains(".csv was imported: it replaced the stored calibration, and is in force. " + not_found
                                + "\n"),
                 p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileBack"));
        QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 0"));
        const QByteArray refusal("message Warning: This standard cannot be measured alone over the calibration in "
                                 "force | No kit here reproduces its terms: measure all three standards. Ok turns the "
                                 "calibration off and measures this one first");
        QVERIFY(p.touch_key("rvx_calibration.btnCalibration50oms"));
        QVERIFY2(decline(p, refusal), p.why(2000).constData());
        QCOMPARE(saved_calibration_rows(p, work.path()), made);
        QVERIFY(p.touch_key("rvx_calibration.btnCalibration50oms"));
        QVERIFY2(p.answer_ok(refusal), p.why(2000).constData());
        // Load's prompt, answered with "=".
        QVERIFY2(p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys() && p.press({key::enter})
                     && p.wait_for_screen("hidden rvx_calibration_process"),
                 p.why(2000).constData());
        QVERIFY2(measure_standard(p, "rvx_calibration.btnCalibrationOpen"), p.why(2000).constData());
        QVERIFY2(measure_standard(p, "rvx_calibration.btnCalibrationShort"), p.why(2000).constData());
        const QList<QByteArray> anew = saved_calibration_rows(p, work.path());
        QVERIFY(p.end_by_sigterm());
        const double off = distance_from_manual_kit(anew, 12.0, 12.0);
        QVERIFY2(off < 1e-4, qPrintable(QString::number(off)));
    }

    // The same refusal in Spanish names its OK key as the key reads, "Aceptar" (it said
    // "OK", which no key of the box shows): a calibration saved under User Define in
    // English, another kit ticked, the program started again in Spanish and the file
    // imported.
    void the_refusal_names_its_key_as_the_key_reads()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(!user_defined_calibration_saved(p, work.path(), 40).isEmpty(), p.why(2000).constData());
            // Other User Define phases typed, then RaroDur: no kit here reproduces the
            // file's terms.
            QVERIFY(open_calibration_parameter(p));
            QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Open", 30));
            QVERIFY(p.touch_keys({"rvx_calibration_set.rbCalKitPNA", "rvx_calibration_set.btnCalibrationSetOK"}));
            QVERIFY2(p.agree_calibration_off() && p.wait_for_screen("hidden rvx_calibration_set"), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        QVERIFY(edit_settings(work.path(), "SystemSetting.ini", {"LanguageIndex=2"}));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY(import_first_calibration_file(p));
        // The stored calibration, off under RaroDur, is replaced: the import asks first,
        // and is agreed to with its Ok; then its report.
        QVERIFY2(p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys()
                     && p.touch_key("rvx_message_box.btnOkA") && p.wait_for_screen("hidden rvx_message_box"),
                 p.why(2000).constData());
        QVERIFY2(p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys() && p.press({key::enter})
                     && p.wait_for_screen("hidden rvx_save_import"),
                 p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileBack"));
        QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 0"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibration50oms"));
        const QByteArray refusal = p.next_screen_line_where([](const QByteArray& l) { return l.startsWith("message "); });
        QVERIFY2(refusal.contains(QString::fromUtf8("mida los tres estándares. Aceptar desactiva la calibración").toUtf8()),
                 refusal.constData());
        QVERIFY2(p.box_takes_keys() && p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"),
                 p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
    }

    // One module, two manual-kit histories: an Ecal on a fresh device under Default, and
    // one on a device whose kit was User Define 50/-30. The module's standards are its
    // own: both write one kit model (the kit file byte for byte but for its pair stamp),
    // and the manual phases stay as the user left them.
    void every_ecal_of_one_module_writes_one_kit_model()
    {
        QTemporaryDir under_default, under_user;
        QVERIFY(under_default.isValid() && under_user.isValid());
        {
            running_program p; // a first start stores the settings, which the user's kit edits
            QVERIFY(p.start(under_user.path()) && p.enter_menu() && p.end_by_sigterm());
        }
        QVERIFY(edit_settings(under_user.path(), "DevTestSetting.ini",
                              {"CalKitType=1", "CalIninPhaseOpen=50", "CalIninPhaseShort=-30"}));
        QVERIFY(device_after_ecal(under_default.path()));
        QVERIFY(device_after_ecal(under_user.path()));
        // The identity and everything after the header's first line.
        const auto kit_model = [](const QString& work) {
            const QByteArray t = bytes_of(settings_file(work, "ecal_dataT.csv"));
            return t.left(t.indexOf(',')) + t.mid(t.indexOf('\n'));
        };
        const QByteArray model = kit_model(under_default.path());
        QCOMPARE(model.count('\n'), 4 + 551);
        QCOMPARE(kit_model(under_user.path()), model);
        QSettings stored(settings_file(under_user.path(), "DevTestSetting.ini"), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalKitType")).toInt(), 2);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalIninPhaseOpen")).toDouble(), 50.0);
    }

    // Calibrated with the Default kit, the RaroDur kit's files stored, their kit file
    // edited as a real module's data would read: its open of magnitude 0.98 and its load
    // of 0.0001 are standards a module has, so the kit ticked in Calibration Parameter
    // asks, Ok takes it, and the calibration it gives is in force, as after a restart.
    // An open reflecting 1.5 at the file's second point is no standard: the tick is
    // refused at once, with a box naming the value and the point, and nothing changes.
    void kit_files_hold_a_real_modules_standards_data()
    {
        QTest::addColumn<bool>("possible");
        QTest::newRow("an open of 0.98, a load of 0.0001") << true;
        QTest::newRow("an open reflecting 1.5 at point 2") << false;
    }
    void kit_files_hold_a_real_modules_standards()
    {
        QFETCH(bool, possible);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(calibrated_device_with_kit_files(work.path()));
        QList<QByteArray> lines = bytes_of(settings_file(work.path(), "ecal_dataT.csv")).split('\n');
        QCOMPARE(lines.size(), 4 + 551 + 1);
        for (int i = 0; i < 551; ++i) {
            QList<QByteArray> f = lines[4 + i].split(',');
            const double scale = possible ? 0.98 : i == 1 ? 1.5 : 1.0;
            for (int c : {0, 1})
                f[c] = QByteArray::number(f[c].toDouble() * scale, 'g', 6);
            if (possible) {
                f[4] = "0.0001";
                f[5] = "0";
            }
            lines[4 + i] = f.join(',');
        }
        QVERIFY(write_file(settings_file(work.path(), "ecal_dataT.csv"), lines.join('\n')));
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        running_program p;
        QVERIFY2(tick_the_electronic_kit(p, work.path()), p.why(2000).constData());
        if (!possible) {
            const QByteArray first_box = p.next_screen_line_where([](const QByteArray& l) {
                return l.startsWith("message ");
            });
            QCOMPARE(first_box, QByteArray("message Error: RaroDur calibration failed | Its kit file's open reflects "
                                           "1.5 at point 2 (11.9073 MHz), more than any standard can. The kit and "
                                           "the calibration in force are kept"));
            QVERIFY2(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"),
                     "the refusal was not answered");
            QVERIFY2(ok_leaves_the_calibration_in_force(p, work.path()), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
            QCOMPARE(stored_sweep_and_kit(work.path()), stored);
            return;
        }
        QVERIFY2(p.answer_ok(k_replace_question), p.why(2000).constData());
        QVERIFY2(ok_leaves_the_calibration_in_force(p, work.path()), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY2(!p.log.contains("RaroDur calibration failed"), p.why(2000).constData());
        QSettings devtest(settings_file(work.path(), "DevTestSetting.ini"), QSettings::IniFormat);
        QCOMPARE(devtest.value(QStringLiteral("DevTest-Setting/CalKitType")).toInt(), 2);
        QVERIFY(stored_sweep_and_kit(work.path()).value("last_cal_file.csv") != stored.value("last_cal_file.csv"));
        // The calibration stored was solved against the module's standards: a restart
        // takes it.
        QVERIFY(starts_calibrated_at_551(work.path()));
    }

    // Ecal made over the default sweep; the sweep narrowed to 1000..1100 MHz under its
    // kit. Ecal again: its question says that the kit files are replaced, and with them
    // the kit's reach; "=" keeps them.
    void an_ecal_over_a_narrower_sweep_says_the_kit_files_are_replaced()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(device_after_ecal(work.path()));
        const QByteArray kit_t = bytes_of(settings_file(work.path(), "ecal_dataT.csv"));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration") && open_calibration_parameter(p));
        QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyStart", 1000));
        QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyEnd", 1100));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationEcal"));
        QVERIFY2(p.wait_for_screen("message Warning: Replace the calibration in force? | The stored calibration is "
                                   "replaced too. The kit files are replaced too: the kit then reaches 1000 ... 1100 "
                                   "MHz in place of 1 ... 6000 MHz"),
                 p.why(2000).constData());
        QVERIFY(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
        QVERIFY(!p.log.contains("shown rvx_calibration_ecal_process"));
        QCOMPARE(bytes_of(settings_file(work.path(), "ecal_dataT.csv")), kit_t);
    }

    // Calibrated with the Default kit and saved; then User Define chosen in Calibration
    // Parameter, which turns the calibration off while the one measured stays stored (it
    // comes back under its kit). An import of a calibration file replaces that stored
    // calibration: it asks first, naming it, and "=" (Cancel) keeps last_cal_file.csv and
    // the kit byte for byte; OK takes the file and its box says it replaced the stored
    // calibration, not one in force, and names no sweep change.
    void an_import_over_a_stored_calibration_turned_off_asks_first()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY2(p.measure_standards(), p.why(2000).constData());
        QVERIFY2(calibration_saved_as(p, work.path(), QStringLiteral("a.csv")), p.why(2000).constData());
        QVERIFY2(calibration_parameter_key(p, "rbCalKitUserDef", true), p.why(2000).constData());
        const QMap<QString, QByteArray> stored = stored_sweep_and_kit(work.path());
        QVERIFY(!stored.value("last_cal_file.csv").isEmpty());
        const QByteArray question("message Warning: Replace the stored calibration and the kit? | The file's "
                                  "calibration: 1 - 6000 MHz, 551 points, with the Default kit in place of User Define "
                                  "(-20 / -20). " + k_stored_default_goes);
        QVERIFY(import_first_calibration_file(p));
        QVERIFY2(decline(p, question), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportBack") && p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationFileBack"));
        QVERIFY(p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 0"));
        QCOMPARE(stored_sweep_and_kit(work.path()), stored);
        QVERIFY2(calibration_file_imported(p, 0, question), p.why(2000).constData());
        QVERIFY2(p.log.contains("a.csv was imported: it replaced the stored calibration, and is in force. The "
                                "calibration kit is now Default, in place of User Define (-20 / -20)\n"),
                 p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY2(starts_calibrated_at_551(work.path()), "a restart after the import");
    }

    // The User Define phases the user typed (40 / -20) and a calibration made with them;
    // then a calibration file of the Default kit imported, which brings that kit. The
    // phases typed stay the user's: the User Define key of Calibration Parameter brings
    // them back, and the user's own User Define file, imported after, is found made with
    // them (not "no kit found"), so Load is measured again alone over it.
    void an_import_of_the_default_kit_keeps_the_typed_user_phases()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY2(p.measure_standards(), p.why(2000).constData());
        QVERIFY2(calibration_saved_as(p, work.path(), QStringLiteral("a_default.csv")), p.why(2000).constData());
        QVERIFY(open_calibration_parameter(p) && p.touch_key("rvx_calibration_set.rbCalKitUserDef"));
        QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Open", 40));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        QVERIFY2(p.agree_calibration_off() && p.wait_for_screen("hidden rvx_calibration_set"), p.why(2000).constData());
        QVERIFY2(measure_standards_replacing(p, "message Warning: Replace the stored calibration? | "
                                                    + k_stored_default_goes
                                                    + ". The new one takes its place once Open, Short and Load are "
                                                      "measured"),
                 p.why(2000).constData());
        QVERIFY2(calibration_saved_as(p, work.path(), QStringLiteral("b_user.csv")), p.why(2000).constData());
        // The list shows the newest first: the User Define file, then the Default one.
        for (const char* name : {"a_default.csv", "b_user.csv"}) {
            QFile f(QDir(work.path()).filePath(QStringLiteral("CalibrationData/") + QLatin1String(name)));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2020, 1, name[0] == 'a' ? 1 : 2), QTime(10, 0)),
                                  QFileDevice::FileModificationTime));
        }

        QVERIFY2(calibration_file_imported(p, 1, "message Warning: Replace the calibration in force and the kit? | The "
                                                 "file's calibration: 1 - 6000 MHz, 551 points, with the Default kit in "
                                                 "place of User Define (40 / -20)"),
                 p.why(2000).constData());
        // The User Define key brings the typed phases back: Ok asks to change to them.
        QVERIFY(open_calibration_parameter(p) && p.touch_key("rvx_calibration_set.rbCalKitUserDef"));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        QVERIFY2(decline(p, "message Warning: Change the kit to User Define (40 / -20)? | The calibration in force goes "
                            "off"),
                 p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetBack") && p.wait_for_screen("hidden rvx_calibration_set"));

        QVERIFY2(calibration_file_imported(p, 0, "message Warning: Replace the calibration in force and the kit? | The "
                                                 "file's calibration: 1 - 6000 MHz, 551 points, with the User Define "
                                                 "(40 / -20) kit in place of Default"),
                 p.why(2000).constData());
        QVERIFY2(measure_standard(p, "rvx_calibration.btnCalibration50oms"), p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(!p.log.contains("No kit here reproduces"));
        QSettings stored(settings_file(work.path(), "DevTestSetting.ini"), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalKitType")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalIninPhaseOpen")).toDouble(), 40.0);
        QCOMPARE(stored.value(QStringLiteral("DevTest-Setting/CalIninPhaseShort")).toDouble(), -20.0);
    }

    // A calibration made under each kit, saved, and imported again reads back as it was
    // saved: asked, taken under the same kit, its box naming no sweep change, in force and
    // after a restart. The electronic kit's row holds a real module's standards (an open of
    // 0.98, a load of 0.0001): its calibration was solved against them, not an ideal kit.
    // (The simulated module's own standards are the Default kit's: its calibration files
    // are Default ones by their numbers.)
    void a_saved_calibration_imports_again_under_its_kit_data()
    {
        QTest::addColumn<int>("kit"); // 0 Default, 1 User Define 40 / -20, 2 the electronic kit of a real module
        QTest::newRow("Default") << 0;
        QTest::newRow("User Define 40 / -20") << 1;
        QTest::newRow("RaroDur, a real module's standards") << 2;
    }
    void a_saved_calibration_imports_again_under_its_kit()
    {
        QFETCH(int, kit);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        running_program p;
        if (kit == 2) {
            QVERIFY(calibrated_device_with_kit_files(work.path()));
            QList<QByteArray> lines = bytes_of(settings_file(work.path(), "ecal_dataT.csv")).split('\n');
            QCOMPARE(lines.size(), 4 + 551 + 1);
            for (int i = 0; i < 551; ++i) {
                QList<QByteArray> f = lines[4 + i].split(',');
                for (int c : {0, 1})
                    f[c] = QByteArray::number(f[c].toDouble() * 0.98, 'g', 6);
                f[4] = "0.0001";
                f[5] = "0";
                lines[4 + i] = f.join(',');
            }
            QVERIFY(write_file(settings_file(work.path(), "ecal_dataT.csv"), lines.join('\n')));
            QVERIFY2(tick_the_electronic_kit(p, work.path()), p.why(2000).constData());
            QVERIFY2(p.answer_ok(k_replace_question), p.why(2000).constData());
            QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK") && p.wait_for_screen("hidden rvx_calibration_set"));
        } else {
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            if (kit == 1) {
                QVERIFY(open_calibration_parameter(p) && p.touch_key("rvx_calibration_set.rbCalKitUserDef"));
                QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationInitPhase_Open", 40));
                QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
                QVERIFY(p.wait_for_screen("hidden rvx_calibration_set"));
            }
            QVERIFY2(p.measure_standards(), p.why(2000).constData());
        }
        QVERIFY2(calibration_saved_as(p, work.path(), QStringLiteral("saved.csv")), p.why(2000).constData());
        const QByteArray devtest = bytes_of(settings_file(work.path(), "DevTestSetting.ini"));
        QVERIFY2(calibration_file_imported(p, 0, "message Warning: Replace the calibration in force? | The file's "
                                                 "calibration: 1 - 6000 MHz, 551 points"),
                 p.why(2000).constData());
        QVERIFY2(p.log.contains("saved.csv was imported: it replaced the calibration in force\n"), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(open_measurement(p, "rvx_main.btnMeasureFrequencyRL"));
        QVERIFY2(sweeps_calibrated_at_551(p, work.path()), "after the import");
        QVERIFY(p.end_by_sigterm());
        // The kit as it was: the import wrote it as it found it.
        QCOMPARE(bytes_of(settings_file(work.path(), "DevTestSetting.ini")), devtest);
        QVERIFY2(starts_calibrated_at_551(work.path()), "a restart after the import");
    }
};

QTEST_MAIN(tst_shell_app_calibration)
#include "tst_shell_app_calibration.moc"
