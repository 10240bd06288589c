// The measurement, calibration, power-meter and spectrum data files: what they write,
// what they read back, and that a malformed file is refused without changing anything.
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/calibration_kit_match.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/base/file_io.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/settings_names.h"
#include "app/settings_at_start.h"
#include "app/settings_snapshot.h"
#include "app/settings/settings_store.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "files/cal_data_file.h"
#include "files/measure_data_file.h"
#include "files/pm_data_file.h"
#include "files/save_import_rules.h"
#include "files/spectrum_data_file.h"
#include "measure/core/measure_core.h"
#include "measure_setup/core/sweep_range.h"
#include "reference_kit_files.h"
#include "sparse_file.h"
#include "write_protected.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

QString write_fixture(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("fixture.csv"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
    return path;
}

QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

cplx term(int k, int i)
{
    const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
    return {GSL_REAL(z), GSL_IMAG(z)};
}

// `count` rows of a measurement file of `mode`: x or frequency, value -20 - i / 100
// (a return loss or cable loss) or 2 + i / 100 (a VSWR), and the phase in modes 2 and 3.
QByteArray measure_rows(int mode, int count)
{
    const bool vswr = mode == 1 || mode == 3;
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += QByteArray::number(mode <= 1 ? i * 0.025 : 500.0 + i) + ','
               + QByteArray::number(vswr ? 2.0 + i / 100.0 : -20.0 - i / 100.0);
        if (mode == 2 || mode == 3)
            out += ',' + QByteArray::number(i % 360 - 180);
        out += '\n';
    }
    return out;
}

// A whole measurement file of `mode` over 500..1500 MHz and 0..20 m with `points` rows.
QByteArray measure_file(int mode, int points)
{
    static const char* const tags[5] = {"DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL"};
    return QByteArray("File Name:,") + tags[mode] + "\nSignal Start Frequency:,500\nSignal Stop Frequency:,1500\n"
           "Signal Resolution Pnts:," + QByteArray::number(points) + "\nStart Distance:,0\nStop Distance:,20\n"
           "Date Time:,12-22-2016 14:05\n" + measure_rows(mode, points);
}

// The user's yes to the question an import asks before it drops the calibration in force.
bool answer_yes(const data_file::sweep_header&)
{
    return true;
}

// The import of a file kind: 0-4 a measurement mode, 10 calibration, 11 power meter,
// else spectrum.
data_file::import_status import_of_kind(const QString& path, int kind, data_file::refusal* why)
{
    if (kind <= 4)
        return measure_data_file::import_file(path, kind, nullptr, answer_yes, why);
    if (kind == 10)
        return cal_data_file::import_file(path, answer_yes, why);
    if (kind == 11)
        return pm_data_file::import_file(path, [] { return true; }, why);
    return spectrum_data_file::import_file(path, why);
}

// `text` with `from` replaced by `to`; a fixture that edits nothing would test nothing.
QByteArray edited(QByteArray text, const QByteArray& from, const QByteArray& to)
{
    const QByteArray before = text;
    if (text.replace(from, to) == before)
        qFatal("no \"%s\" in the fixture", from.constData());
    return text;
}

// Imports `text` in `mode` over a known state (distances in `unit`) and checks that the
// file is refused with `status` and changes nothing, in memory or in the settings files.
void check_refused_changing_nothing(int mode, const QByteArray& text, int status, int unit = 0)
{
    QTemporaryDir dir;
    load_default_system_para();
    g_system_setting.unit_index = unit;
    QVERIFY(save_system_setting_all());
    g_trace_pages[0][mode][0] = -7.0;
    g_trace_pages[0][mode][200] = -8.0;
    g_x_axis[0] = 0.5;
    g_phase_deg[0] = 12.0;
    QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, text), mode)), status);
    QCOMPARE(g_signal_setting.start_freq, 1.0);
    QCOMPARE(g_signal_setting.points_index, 2);
    QCOMPARE(g_devtest_setting.end_distance, 4.0);
    QCOMPARE(g_trace_pages[0][mode][0], -7.0);
    QCOMPARE(g_trace_pages[0][mode][200], -8.0);
    QCOMPARE(g_trace_pages[2][mode][0], 0.0);
    QCOMPARE(g_x_axis[0], 0.5);
    QCOMPARE(g_phase_deg[0], 12.0);
    load_signal_setting();
    load_devtest_setting();
    QCOMPARE(g_signal_setting.start_freq, 1.0);
    QCOMPARE(g_devtest_setting.end_distance, 4.0);
}

// A 137-point calibration from the built-in reference sweeps over 100..500 MHz.
void make_calibration()
{
    load_default_system_para();
    g_signal_setting.start_freq = 100.0;
    g_signal_setting.stop_freq = 500.0;
    g_signal_setting.points_index = 0;
    put_reference_standards(137);
    QVERIFY(calculate_abc(1));
    put_cal_on(1);
    put_cal_standards(1, 1, 1);
}

QByteArray cal_header(const char* tag, const char* start, const char* points)
{
    return QByteArray("File Name:,") + tag + "\nSignal Start Frequency:," + start
           + "\nSignal Stop Frequency:,500\nSignal Resolution Pnts:," + points
           + "\nDate Time:,12-22-2016 14:05\n";
}

QByteArray cal_rows(int count, const QByteArray& row)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += row + '\n';
    return out;
}

// A TPM Normal recording of `samples` samples, readings a meter can send (rising by
// 0.05 dB from 10 dB, starting again every 250 samples).
void make_tpm_recording(int samples)
{
    load_default_tpm_para();
    g_pm_setting.dev_type_idx = 0;
    g_pm_setting.mode_idx = 0;
    g_pm_setting.frq_type_idx = 0;
    g_pm_setting.frq_idx = 1;
    g_pm_setting.plot_interval = 2;
    g_pm_setting.plot_total_seconds = 360;
    g_pm_setting.time_span_idx = 1;
    g_pm_setting.ccdf_threshold = 17.0;
    for (auto& s : g_pm_series)
        s.clear();
    for (int k = 0; k < samples; ++k)
        for (int s : {0, 2, 3, 4})
            g_pm_series[s].append(QPointF(k, 10.0 + s + (k % 250) * 0.05));
}

QByteArray pm_header(const char* tag, const char* mode, const char* interval)
{
    return QByteArray("File Name:,") + tag + "\nBand:,GSM900\nMode:," + mode + "\nInterval(s):,"
           + interval + "\nTotal Time(s):,360\nTime Span:,0.1us\nCCDF Threshold(dBm):,17\n"
           "Date Time:,12-22-2016 14:05\n";
}

void make_spectrum_trace()
{
    load_default_spectrum_para();
    for (int i = 0; i < 551; ++i) {
        g_x_axis[i] = 500.0 + i * 0.25;
        g_trace_pages[0][5][i] = -90.0 + i * 0.1;
    }
}

// The spectrum settings of a start..stop range and the axis a sweep of it gives.
void set_spectrum_sweep(double start, double stop)
{
    g_spectrum_setting.start_freq = start;
    g_spectrum_setting.stop_freq = stop;
    g_spectrum_setting.center_freq = (start + stop) / 2;
    g_spectrum_setting.span_freq = stop - start;
    derive_spectrum_axis();
}

// The frequency column of a spectrum file text: the first field of the 551 rows after
// the 30 header lines.
QList<QByteArray> frequency_column(const QByteArray& text)
{
    QList<QByteArray> column;
    for (const QByteArray& row : text.split('\n').mid(30, 551))
        column << row.left(row.indexOf(','));
    return column;
}

// The spectrum file text with the frequency field of each row i replaced by
// edit(i, column), `column` the file's own frequency fields.
QByteArray with_frequencies(const QByteArray& text,
                            const std::function<QByteArray(int, const QList<QByteArray>&)>& edit)
{
    const QList<QByteArray> column = frequency_column(text);
    QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < 551; ++i) {
        QByteArray& line = lines[30 + i];
        line = edit(i, column) + line.mid(line.indexOf(','));
    }
    return lines.join('\n');
}

// A spectrum file of the start..stop sweep as the program wrote it before its
// frequencies had six decimals: six significant digits, as every other number.
QByteArray six_digit_spectrum_file(double start, double stop)
{
    load_default_spectrum_para();
    set_spectrum_sweep(start, stop);
    for (int i = 0; i < 551; ++i)
        g_trace_pages[0][5][i] = -90.0 + i * 0.1;
    return with_frequencies(spectrum_data_file::file_text(QStringLiteral("x")),
                            [](int i, const QList<QByteArray>&) { return QByteArray::number(g_x_axis[i], 'g', 6); });
}

// Marks the spectrum settings, trace and axis, so that an import refused can be seen to
// have changed none of them.
void mark_spectrum_state()
{
    load_default_spectrum_para();
    g_spectrum_setting.rbw = 123.0;
    for (int i = 0; i < 551; ++i) {
        g_x_axis[i] = 42.0 + i;
        g_trace_pages[0][5][i] = g_trace_pages[2][5][i] = -55.0 - i;
    }
}

bool spectrum_state_as_marked()
{
    for (int i = 0; i < 551; ++i)
        if (g_x_axis[i] != 42.0 + i || g_trace_pages[0][5][i] != -55.0 - i || g_trace_pages[2][5][i] != -55.0 - i)
            return false;
    return g_spectrum_setting.rbw == 123.0;
}

int distinct_count(const QList<QByteArray>& column)
{
    return QSet<QByteArray>(column.begin(), column.end()).size();
}

} // namespace

class tst_files_data_formats : public QObject {
    Q_OBJECT
    // Imports the file at `path` as `kind` (0 measurement, 1 calibration, 2 power meter,
    // 3 spectrum) over settings and traces of its own, and checks the status; a file
    // not taken changes none of them.
    void import_changes_nothing_unless_taken(int kind, const QString& path, int status)
    {
        load_default_system_para();
        QVERIFY(save_system_setting_all());
        make_tpm_recording(5);
        load_default_spectrum_para();
        g_spectrum_setting.rbw = 123.0;
        g_trace_pages[0][0][0] = -7.0;
        put_cal_on(0);
        const int read = kind == 0   ? measure_data_file::import_file(path, 0)
                         : kind == 1 ? cal_data_file::import_file(path)
                         : kind == 2 ? pm_data_file::import_file(path, [] { return true; })
                                     : spectrum_data_file::import_file(path);
        QCOMPARE(read, status);
        if (status == data_file::imported)
            return;
        QCOMPARE(g_trace_pages[0][0][0], -7.0);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(g_pm_series[0].size(), 5);
        QCOMPARE(g_pm_setting.plot_interval, 2);
        QCOMPARE(g_spectrum_setting.rbw, 123.0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(g_data_dir));
    }
    void init()
    {
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
    }

    // --- measurement file --------------------------------------------------------------
    void measure_import_of_another_sweep_switches_calibration_off()
    {
        QTemporaryDir dir;
        make_calibration();
        const QString path = write_fixture(
            dir, "File Name:,FreqRL\nSignal Start Frequency:,500\nSignal Stop Frequency:,1500\n"
                 "Signal Resolution Pnts:,137\nStart Distance:,0\nStop Distance:,4\n"
                 "Date Time:,12-22-2016 14:05\n  500.0000,-12.5,171.25\n" + measure_rows(2, 136));
        QCOMPARE(measure_data_file::import_file(path, 2, nullptr, answer_yes), measure_data_file::imported);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[0]), 0);
        QCOMPARE(g_cal_raw[0][1][0], 0.0);
        QCOMPARE(g_trace_pages[0][2][0], -12.5);
        QCOMPARE(g_phase_deg[0], 171.25);

        // The same sweep keeps the calibration.
        make_calibration();
        const QString same = write_fixture(
            dir, "File Name:,FreqRL\nSignal Start Frequency:,100\nSignal Stop Frequency:,500\n"
                 "Signal Resolution Pnts:,137\nStart Distance:,0\nStop Distance:,4\n" + measure_rows(2, 137));
        QCOMPARE(measure_data_file::import_file(same, 2), measure_data_file::imported);
        QCOMPARE(int(g_cal_on), 1);
    }

    // A sweep edge of more digits than the file keeps (1234.567 MHz from a signal-list
    // row) is written rounded (1234.57); that file is the sweep in force, which it leaves
    // as it stands, calibration and all.
    // A sweep from a list row whose edges carry more digits than an entry gives: the
    // program's own file of it keeps them as its six digits give them, and imports.
    void measure_import_of_the_sweep_in_force_as_written_keeps_the_calibration_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("1234.567, written 1234.57") << 1234.567 << QByteArray("1234.57");
        QTest::newRow("123.456, written as it is") << 123.456 << QByteArray("123.456");
    }
    void measure_import_of_the_sweep_in_force_as_written_keeps_the_calibration()
    {
        QFETCH(double, start);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        make_calibration();
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = 1500.0;
        for (int i = 0; i < 137; ++i)
            g_trace_pages[0][2][i] = -20.0;
        const QByteArray text = measure_data_file::file_text(2, QStringLiteral("12-22-2016 14:05")).toUtf8();
        QVERIFY(text.contains("\nSignal Start Frequency:," + written + "\n"));
        const double raw = g_cal_raw[1][0][10];
        QCOMPARE(measure_data_file::import_file(write_fixture(dir, text), 2), measure_data_file::imported);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_cal_raw[1][0][10], raw);
        QCOMPARE(g_signal_setting.start_freq, start);
        QCOMPARE(g_trace_pages[0][2][5], -20.0);
    }

    // A signal-list row gives a sweep of any decimals (870.125..2485.375 MHz): the file
    // the program writes at it, in every mode, imports once another sweep is in force,
    // with the edges its six digits keep. So does a hand-edited edge of more digits, which
    // comes into force at the six every file keeps.
    void measure_file_of_a_list_row_sweep_reads_back_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("DTF") << 0;
        QTest::newRow("DTF VSWR") << 1;
        QTest::newRow("FreqRL") << 2;
        QTest::newRow("FreqVSWR") << 3;
        QTest::newRow("CableRL") << 4;
    }
    void measure_file_of_a_list_row_sweep_reads_back()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        load_default_system_para();
        g_signal_setting.start_freq = 870.125;
        g_signal_setting.stop_freq = 2485.375;
        derive_freq_axis();
        const bool vswr = mode == 1 || mode == 3;
        for (int i = 0; i < 551; ++i) {
            g_x_axis[i] = i * 4.0 / 550;
            g_trace_pages[0][mode][i] = vswr ? 1.5 : -20.0;
            g_phase_deg[i] = 10.0;
        }
        const QString path = dir.filePath(QStringLiteral("row.csv"));
        QVERIFY(measure_data_file::write_file(path, mode, QStringLiteral("12-22-2016 14:05")));
        QVERIFY(read_all(path).contains("\nSignal Start Frequency:,870.125\n"));

        load_default_system_para();
        QCOMPARE(int(measure_data_file::import_file(path, mode, nullptr, answer_yes)), int(data_file::imported));
        QCOMPARE(g_signal_setting.start_freq, 870.125);
        QVERIFY(same_as_written(g_signal_setting.stop_freq, 2485.375));
        QCOMPARE(g_trace_pages[0][mode][300], vswr ? 1.5 : -20.0);

        const QByteArray edited_edge
            = edited(read_all(path), "Start Frequency:,870.125\n", "Start Frequency:,870.1234\n");
        load_default_system_para();
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, edited_edge), mode, nullptr, answer_yes)),
                 int(data_file::imported));
        QCOMPARE(g_signal_setting.start_freq, 870.123);
    }

    // Edges of more digits that the file's six would bring less than 1 MHz apart
    // (999.002 .. 1000.004 read 999.002 .. 1000) come in as the entries keep such a
    // sweep: the stop gives way, up to the next six-digit number.
    void measure_file_edges_stay_apart_at_the_digits_kept_data()
    {
        QTest::addColumn<QByteArray>("start_text");
        QTest::addColumn<QByteArray>("stop_text");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("999.002 .. 1000.004") << QByteArray("999.002") << QByteArray("1000.004") << 999.002 << 1000.01;
        QTest::newRow("5998.0004 .. 5999.0002") << QByteArray("5998.0004") << QByteArray("5999.0002") << 5998.0 << 5999.0;
    }
    void measure_file_edges_stay_apart_at_the_digits_kept()
    {
        QFETCH(QByteArray, start_text);
        QFETCH(QByteArray, stop_text);
        QTemporaryDir dir;
        QByteArray text = edited(measure_file(2, 137), "Start Frequency:,500\n", "Start Frequency:," + start_text + '\n');
        text = edited(text, "Stop Frequency:,1500\n", "Stop Frequency:," + stop_text + '\n');
        load_default_system_para();
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, text), 2, nullptr, answer_yes)),
                 int(data_file::imported));
        QTEST(g_signal_setting.start_freq, "start");
        QTEST(g_signal_setting.stop_freq, "stop");
        QVERIFY(g_signal_setting.stop_freq - g_signal_setting.start_freq >= 1.0 - 1e-9);
    }

    // A DTF sweep at the smallest span its point count allows, as the entries give it,
    // and its file with six digits an edge (999.0006 .. 1054.0006 written 999.001 ..
    // 1054, 54.999 MHz apart): the file imports again, and the screen sweeps what it
    // brought in, both taking the span at the digits the file keeps.
    void dtf_file_of_the_smallest_span_reads_back_data()
    {
        QTest::addColumn<int>("points_index");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("551 points, 999.0006 .. 1054.0006") << 2 << 999.0006 << 1054.0006;
        QTest::newRow("1103 points, 990.0006 .. 1100.2006") << 3 << 990.0006 << 1100.2006;
        QTest::newRow("551 points, 1001.6 .. 1056.6") << 2 << 1001.6 << 1056.6;
    }
    void dtf_file_of_the_smallest_span_reads_back()
    {
        QFETCH(int, points_index);
        QFETCH(double, start);
        QFETCH(double, stop);
        QTemporaryDir dir;
        load_default_system_para();
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = stop;
        g_signal_setting.points_index = points_index;
        derive_freq_axis();
        const int n = current_points();
        for (int i = 0; i < n; ++i) {
            g_x_axis[i] = i * 4.0 / (n - 1);
            g_trace_pages[0][0][i] = -20.0;
        }
        const QString path = dir.filePath(QStringLiteral("smallest.csv"));
        QVERIFY(measure_data_file::write_file(path, 0, QStringLiteral("12-22-2016 14:05")));

        load_default_system_para();
        QCOMPARE(int(measure_data_file::import_file(path, 0, nullptr, answer_yes)), int(data_file::imported));
        QVERIFY(same_as_written(g_signal_setting.start_freq, start));
        QVERIFY(same_as_written(g_signal_setting.stop_freq, stop));
        QCOMPARE(g_signal_setting.points_index, points_index);
        QCOMPARE(int(measure_core::check_sweep(0, g_signal_setting.start_freq, g_signal_setting.stop_freq,
                                               points_index, 1.0, true)),
                 int(measure_core::refuse_none));
    }

    // A DTF file's stop distance must be one its own sweep reaches at the velocity in
    // force, in the unit in force as the DTF dialog then holds it (the dialog's maximum
    // distance): beyond it the screen would clamp the stop while the rows run on, and
    // Save Data would write a stop below its own rows. In metres that ends at 1500, in
    // feet at 4921.2. A file taken is one the screen and the dialog hold as it came in.
    void dtf_file_beyond_its_sweeps_reach_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("sweep"); // start, stop, points
        QTest::addColumn<QByteArray>("stop_line");
        QTest::addColumn<int>("unit"); // in force
        QTest::addColumn<int>("status");
        const int ok = data_file::imported, beyond = data_file::distance_beyond_reach;
        // 1..6000 MHz at 551 points reaches 13.75 m, shown 13.7 (45 ft).
        QTest::newRow("100 m over 1..6000 MHz") << 0 << QByteArray("1,6000,551") << QByteArray("100,m") << 0 << beyond;
        QTest::newRow("100 m in feet over 1..6000 MHz") << 1 << QByteArray("1,6000,551") << QByteArray("100,m") << 1 << beyond;
        QTest::newRow("13.7 m over 1..6000 MHz") << 0 << QByteArray("1,6000,551") << QByteArray("13.7,m") << 1 << ok;
        QTest::newRow("13.8 m over 1..6000 MHz") << 0 << QByteArray("1,6000,551") << QByteArray("13.8,m") << 0 << beyond;
        QTest::newRow("45 ft over 1..6000 MHz") << 0 << QByteArray("1,6000,551") << QByteArray("45,ft") << 0 << ok;
        QTest::newRow("45.1 ft over 1..6000 MHz") << 0 << QByteArray("1,6000,551") << QByteArray("45.1,ft") << 1 << beyond;
        QTest::newRow("no unit, read in metres") << 0 << QByteArray("1,6000,551") << QByteArray("100") << 0 << beyond;
        // 1..14.6 MHz at 137 points reaches 1500 m, the cap of metres.
        QTest::newRow("1600 m, past the cap of metres") << 0 << QByteArray("1,14.6,137") << QByteArray("1600,m") << 0 << beyond;
        QTest::newRow("1500 m") << 0 << QByteArray("1,14.6,137") << QByteArray("1500,m") << 0 << ok;
        // In feet the same sweep reaches 4912.4999... ft (Dmax 4912.4), and 1500 m is
        // 4912.5 ft there: the reach at the six digits a file holds, kept.
        QTest::newRow("1500 m read in feet, 4912.5 ft") << 0 << QByteArray("1,14.6,137") << QByteArray("1500,m") << 1
                                                        << ok;
        QTest::newRow("1600 ft") << 0 << QByteArray("1,14.6,137") << QByteArray("1600,ft") << 0 << ok;
        // 1000..1057 MHz at 551 points reaches 1447.37 m, 4740.13 ft (Dmax 1447.3 m,
        // 4740.1 ft). A stop saved at the feet Dmax is 1447.36 m: past the metres' Dmax,
        // within their reach, and taken as the file holds it (before, it was rounded up to
        // 1447.4 m and refused).
        QTest::newRow("4740.1 ft read in metres, 1447.36 m") << 0 << QByteArray("1000,1057,551")
                                                             << QByteArray("4740.1,ft") << 0 << ok;
        QTest::newRow("4740.2 ft read in metres") << 0 << QByteArray("1000,1057,551") << QByteArray("4740.2,ft") << 0
                                                  << beyond;
        QTest::newRow("4740 ft read in metres, 1447.3 m") << 0 << QByteArray("1000,1057,551") << QByteArray("4740,ft")
                                                          << 0 << ok;
        QTest::newRow("1447.3 m read in feet, 4739.9 ft") << 0 << QByteArray("1000,1057,551") << QByteArray("1447.3,m")
                                                          << 1 << ok;
        // A frequency-mode file keeps the distances in force whatever it holds.
        QTest::newRow("FreqRL, 100 m over 1..6000 MHz") << 2 << QByteArray("1,6000,551") << QByteArray("100,m") << 0 << ok;
    }
    void dtf_file_beyond_its_sweeps_reach()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, sweep);
        QFETCH(QByteArray, stop_line);
        QFETCH(int, unit);
        QFETCH(int, status);
        const QList<QByteArray> s = sweep.split(',');
        const QByteArray unit_cell = stop_line.contains(',') ? stop_line.mid(stop_line.indexOf(',')) : QByteArray();
        QByteArray text = edited(measure_file(mode, s[2].toInt()), "Start Frequency:,500\n", "Start Frequency:," + s[0] + '\n');
        text = edited(text, "Stop Frequency:,1500\n", "Stop Frequency:," + s[1] + '\n');
        if (!unit_cell.isEmpty())
            text = edited(text, "Start Distance:,0\n", "Start Distance:,0" + unit_cell + '\n');
        text = edited(text, "Stop Distance:,20\n", "Stop Distance:," + stop_line + '\n');
        if (status != data_file::imported) {
            check_refused_changing_nothing(mode, text, status, unit);
            return;
        }
        QTemporaryDir dir;
        load_default_system_para();
        g_system_setting.unit_index = unit;
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, text), mode, nullptr, answer_yes)), status);
        QCOMPARE(g_signal_setting.stop_freq, s[1].toDouble());
        if (mode > 1)
            return;
        // The range taken is one the screen and the dialog keep as it is, within the reach,
        // at the digits the settings keep.
        const double reach = measure_setup::dtf_reach(g_signal_setting.points_index, g_signal_setting.start_freq,
                                                      g_signal_setting.stop_freq, g_cable_setting.cable_vf, unit);
        const double start = g_devtest_setting.start_distance, end = g_devtest_setting.end_distance;
        QVERIFY2(start >= 0.0 && end - start >= 1.0 - 1e-9 && measure_core::within_reach(end, reach),
                 qPrintable(QStringLiteral("%1 .. %2 beyond %3").arg(start, 0, 'g', 12).arg(end, 0, 'g', 12).arg(reach)));
        QCOMPARE(as_written(end), end);
    }

    // With the full-band kit in force, a file of another sweep needs a calibration from
    // the kit's files; without them the import is refused and changes nothing (no silent
    // Cal.Off).
    void measure_import_of_another_sweep_without_the_full_band_kit_is_refused()
    {
        QTemporaryDir dir;
        make_calibration();
        g_devtest_setting.cal_kit_type = 2;
        QFile::remove(settings_file_path(k_ecal_t_file));
        QFile::remove(settings_file_path(k_ecal_x_file));
        g_trace_pages[0][2][0] = -7.0;
        const cplx a0 = term(0, 0);
        data_file::sweep_header sweep{};
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, measure_file(2, 137)), 2, &sweep)),
                 int(data_file::kit_refused));
        QCOMPARE(sweep.start, 500.0);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        QCOMPARE(g_signal_setting.stop_freq, 500.0);
        QCOMPARE(g_trace_pages[0][2][0], -7.0);
        QCOMPARE(term(0, 0), a0);
    }

    // With the full-band kit in force, a file of another sweep is taken only as it stands:
    // a kit that reaches all of it derives its calibration for the file's own sweep; one
    // that reaches less would narrow the sweep under the file's values, which is refused
    // with the kit's reach, changing nothing, in every mode (cable loss among them).
    void measure_import_beyond_the_kits_reach_is_refused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("reach_start");
        QTest::addColumn<QByteArray>("reach_stop");
        QTest::addColumn<int>("status");
        const int beyond = int(data_file::beyond_kit_reach);
        QTest::newRow("DTF, the kit reaches 1805 ... 1880 MHz") << 0 << QByteArray("1805") << QByteArray("1880") << beyond;
        QTest::newRow("Freq RL, the stop beyond it") << 2 << QByteArray("400") << QByteArray("1200") << beyond;
        QTest::newRow("Freq VSWR, the start before it") << 3 << QByteArray("600") << QByteArray("2000") << beyond;
        QTest::newRow("Cable Loss, beyond it") << 4 << QByteArray("1805") << QByteArray("1880") << beyond;
        QTest::newRow("Freq RL, within it") << 2 << QByteArray("500") << QByteArray("1500")
                                            << int(data_file::imported);
    }
    void measure_import_beyond_the_kits_reach_is_refused()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, reach_start);
        QFETCH(QByteArray, reach_stop);
        QFETCH(int, status);
        QTemporaryDir dir;
        make_calibration();
        QVERIFY(write_reference_kit_files(reach_start, reach_stop));
        g_devtest_setting.cal_kit_type = 2;
        QVERIFY(save_system_setting_all());
        g_trace_pages[0][mode][0] = -7.0;
        const cplx a0 = term(0, 0);
        data_file::sweep_header sweep{};
        data_file::refusal why;
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, measure_file(mode, 137)), mode, &sweep,
                                                    answer_yes, &why)),
                 status);
        if (status == data_file::imported) {
            // At the file's own frequencies, under a calibration derived for them.
            QCOMPARE(g_signal_setting.start_freq, 500.0);
            QCOMPARE(g_signal_setting.stop_freq, 1500.0);
            QCOMPARE(int(g_cal_on), 1);
            return;
        }
        QCOMPARE(why.kit_reach_start, reach_start.toDouble());
        QCOMPARE(why.kit_reach_stop, reach_stop.toDouble());
        QCOMPARE(save_import::beyond_kit_reach_lines(sweep.start, sweep.stop, why.kit_reach_start, why.kit_reach_stop),
                 (QStringList{QStringLiteral("The file's sweep 500 ... 1500 MHz lies beyond the RaroDur kit's reach, ")
                                  + reach_start + QStringLiteral(" ... ") + reach_stop + QStringLiteral(" MHz"),
                              QStringLiteral("Nothing was imported. To import it, choose another kit in Calibration "
                                             "Parameter")}));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        QCOMPARE(g_signal_setting.stop_freq, 500.0);
        QCOMPARE(g_signal_setting.points_index, 0);
        QCOMPARE(g_trace_pages[0][mode][0], -7.0);
        QCOMPARE(term(0, 0), a0);
        load_signal_setting();
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        QCOMPARE(g_signal_setting.stop_freq, 500.0);
    }

    // The calibration in force goes only on the user's word: the question comes once the
    // file is known whole and before anything changes, with the file's sweep; without a
    // question to ask, or on No, the import is declined and changes nothing. A file of
    // the sweep in force, or one imported with no calibration in force, asks nothing. A
    // calibration file asks whenever it would replace a calibration: the one in force, or
    // one stored, off under another kit, that its own kit and sweep would bring back.
    void an_import_that_would_drop_the_calibration_asks_first_data()
    {
        QTest::addColumn<int>("kind"); // 0 a Freq RL file over 500..1500 MHz, 1 a calibration file
        QTest::addColumn<QByteArray>("edit_from");
        QTest::addColumn<QByteArray>("edit_to");
        QTest::addColumn<bool>("cal_on");
        QTest::addColumn<bool>("stored"); // the calibration stored as the last one, under its kit
        QTest::addColumn<int>("answer"); // -1 no question to ask, 0 No, 1 Yes
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("status");
        const QByteArray none;
        const QByteArray points("Signal Resolution Pnts:,137");
        const int imported = data_file::imported;
        const int declined = data_file::declined;
        QTest::newRow("other sweep, nobody asked") << 0 << none << none << true << true << -1 << false << declined;
        QTest::newRow("other sweep, No") << 0 << none << none << true << true << 0 << true << declined;
        QTest::newRow("other sweep, Yes") << 0 << none << none << true << true << 1 << true << imported;
        QTest::newRow("sweep in force") << 0 << QByteArray("Start Frequency:,500\nSignal Stop Frequency:,1500")
                                        << QByteArray("Start Frequency:,100\nSignal Stop Frequency:,500") << true
                                        << true << 0 << false << imported;
        QTest::newRow("no calibration in force") << 0 << none << none << false << true << 0 << false << imported;
        QTest::newRow("damaged, other sweep") << 0 << points << QByteArray("Signal Resolution Pnts:,275") << true
                                              << true << 1 << false << int(data_file::incomplete);
        QTest::newRow("calibration, nobody asked") << 1 << none << none << true << true << -1 << false << declined;
        QTest::newRow("calibration, No") << 1 << none << none << true << true << 0 << true << declined;
        QTest::newRow("calibration, Yes") << 1 << none << none << true << true << 1 << true << imported;
        QTest::newRow("calibration, off but stored, No") << 1 << none << none << false << true << 0 << true << declined;
        QTest::newRow("calibration, off but stored, nobody asked")
            << 1 << none << none << false << true << -1 << false << declined;
        QTest::newRow("calibration, off but stored, Yes") << 1 << none << none << false << true << 1 << true << imported;
        QTest::newRow("calibration, none in force or stored")
            << 1 << none << none << false << false << 0 << false << imported;
    }
    void an_import_that_would_drop_the_calibration_asks_first()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, edit_from);
        QFETCH(QByteArray, edit_to);
        QFETCH(bool, cal_on);
        QFETCH(bool, stored);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, status);
        QTemporaryDir dir;
        make_calibration(); // 100..500 MHz, 137 points
        QByteArray text = measure_file(2, 137);
        if (kind == 1) {
            // The calibration of another run, of its own sweep: 200..500 MHz.
            g_signal_setting.start_freq = 200.0;
            QVERIFY(cal_data_file::write_file(dir.filePath(QStringLiteral("c.csv")), QStringLiteral("12-22-2016 14:05")));
            text = read_all(dir.filePath(QStringLiteral("c.csv")));
            make_calibration();
        }
        if (!edit_from.isEmpty())
            text = edited(text, edit_from, edit_to);
        put_cal_on(cal_on);
        g_devtest_setting.cal_kit_type = 0;
        g_trace_pages[0][2][0] = -7.0;
        g_trace_pages[1][0][0] = -8.0;
        // A cable whose loss runs 0.1 dB/m + 0.0001 dB/m per MHz, at 100..500 MHz.
        g_cable_setting.cable_frq1 = 1000.0;
        g_cable_setting.cable_rl1 = 0.2;
        g_cable_setting.cable_frq2 = 2500.0;
        g_cable_setting.cable_rl2 = 0.35;
        g_cable_setting.cable_rl = 0.13;
        QVERIFY(save_system_setting_all());
        QVERIFY(save_last_cal_file());
        if (!stored)
            QVERIFY(QFile::remove(settings_file_path(k_last_cal_file)));
        const QByteArray stored_signal = read_all(settings_file_path(k_signal_setting_file));
        const QByteArray stored_cal = read_all(settings_file_path(k_last_cal_file));
        const QByteArray calibration = cal_data_file::file_text(QStringLiteral("now"));
        const QByteArray pages(reinterpret_cast<const char*>(g_trace_pages), sizeof g_trace_pages);

        QList<data_file::sweep_header> questions;
        data_file::calibration_question ask;
        if (answer >= 0)
            ask = [&questions, answer](const data_file::sweep_header& sweep) {
                questions << sweep;
                return answer == 1;
            };
        const QString path = write_fixture(dir, text);
        const int got = kind == 0 ? measure_data_file::import_file(path, 2, nullptr, ask)
                                  : cal_data_file::import_file(path, ask);
        QCOMPARE(got, status);
        QCOMPARE(questions.size(), asked ? 1 : 0);
        // The cable's loss is its line's at the centre of the sweep now in force.
        const double centre = (g_signal_setting.start_freq + g_signal_setting.stop_freq) / 2;
        QVERIFY(qAbs(g_cable_setting.cable_rl - (0.1 + 0.0001 * centre)) < 1e-12);
        if (asked) {
            QCOMPARE(questions[0].start, kind == 0 ? 500.0 : 200.0);
            QCOMPARE(questions[0].stop, kind == 0 ? 1500.0 : 500.0);
            QCOMPARE(questions[0].points_index, 0);
        }
        if (status != data_file::imported) {
            QCOMPARE(g_signal_setting.start_freq, 100.0);
            QCOMPARE(g_signal_setting.stop_freq, 500.0);
            QCOMPARE(int(g_cal_on), int(cal_on));
            QCOMPARE(cal_data_file::file_text(QStringLiteral("now")), calibration);
            QVERIFY(QByteArray(reinterpret_cast<const char*>(g_trace_pages), sizeof g_trace_pages) == pages);
            QCOMPARE(read_all(settings_file_path(k_signal_setting_file)), stored_signal);
            QCOMPARE(read_all(settings_file_path(k_last_cal_file)), stored_cal);
        } else if (kind == 0) {
            // The import as it was: a file of another sweep switches the calibration off.
            QCOMPARE(int(g_cal_on), int(cal_on && !asked));
            QCOMPARE(g_trace_pages[0][2][0], -20.0);
        } else {
            QCOMPARE(g_signal_setting.start_freq, 200.0);
            QCOMPARE(int(g_cal_on), 1);
        }
    }

    // A save right after importing a file of another sweep writes the frequencies of
    // that sweep, not those of the calibration the import switched off (the file's own
    // frequency column is never read).
    void save_after_import_of_another_sweep_writes_its_frequencies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("frequency return loss") << 2;
        QTest::newRow("frequency VSWR") << 3;
        QTest::newRow("cable loss") << 4;
    }
    void save_after_import_of_another_sweep_writes_its_frequencies()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        make_calibration(); // 100..500 MHz, 137 points
        QCOMPARE(measure_data_file::import_file(write_fixture(dir, measure_file(mode, 275)), mode, nullptr, answer_yes),
                 measure_data_file::imported);
        const QString saved = dir.filePath(QStringLiteral("saved.csv"));
        QVERIFY(measure_data_file::write_file(saved, mode, QStringLiteral("12-22-2016 14:05")));
        const QList<QByteArray> lines = read_all(saved).split('\n');
        QCOMPARE(lines.size(), 7 + 275);
        for (int i = 0; i < 275; ++i) {
            const QByteArray expected = QString::number(500.0 + i * 1000.0 / 274, 'f', 4).rightJustified(10).toLatin1();
            QCOMPARE(lines[7 + i].split(',').value(0), expected);
        }
    }

    // An imported row holds its file's values at its file's frequencies alone: any other
    // sweep coming into force (points, start or stop) drops it, and coming back does not
    // bring it back. Only the same sweep, or a change put back whole, keeps it.
    void an_imported_trace_goes_with_its_sweep_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<bool>("there_and_back");
        QTest::addColumn<bool>("put_back");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same sweep again") << 500.0 << 1500.0 << 1 << false << false << true;
        QTest::newRow("other points") << 500.0 << 1500.0 << 2 << false << false << false;
        QTest::newRow("other start") << 600.0 << 1500.0 << 1 << false << false << false;
        QTest::newRow("other stop") << 500.0 << 1400.0 << 1 << false << false << false;
        QTest::newRow("there and back") << 500.0 << 1400.0 << 1 << true << false << false;
        QTest::newRow("a change put back") << 500.0 << 1400.0 << 2 << false << true << true;
    }
    void an_imported_trace_goes_with_its_sweep()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points_index);
        QFETCH(bool, there_and_back);
        QFETCH(bool, put_back);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        make_calibration(); // 100..500 MHz, 137 points
        const int mode = 2;
        QCOMPARE(measure_data_file::import_file(write_fixture(dir, measure_file(mode, 275)), mode, nullptr, answer_yes),
                 measure_data_file::imported);
        QCOMPARE(g_signal_setting.points_index, 1);
        const std::vector<double> row(g_trace_pages[0][mode], g_trace_pages[0][mode] + 275);
        QCOMPARE(row[0], -20.0);
        {
            const settings_snapshot before;
            set_sweep_in_force(start, stop, points_index);
            if (there_and_back)
                set_sweep_in_force(500.0, 1500.0, 1);
            if (put_back)
                before.restore();
        }
        QCOMPARE(int(g_trace_imported[mode]), int(kept));
        QCOMPARE(int(g_trace_measured[mode]), int(kept));
        for (int page : {0, 2})
            for (int i = 0; i < 275; ++i)
                QCOMPARE(g_trace_pages[page][mode][i], kept ? row[size_t(i)] : 0.0);
    }

    // What the import accepts the settings loader keeps after a restart.
    void measure_import_survives_the_settings_loader_data()
    {
        QTest::addColumn<QByteArray>("sweep");
        QTest::addColumn<QByteArray>("distances");
        QTest::addColumn<int>("status");
        // 27.4 MHz is the smallest DTF span at 275 points.
        QTest::newRow("narrow but valid") << QByteArray("10\nSignal Stop Frequency:,37.4") << QByteArray("0,2.5")
                                          << int(data_file::imported);
        QTest::newRow("narrower than 275 points allow") << QByteArray("10\nSignal Stop Frequency:,37.3")
                                                        << QByteArray("0,2.5") << int(data_file::span_below_minimum);
        QTest::newRow("span under 1 MHz") << QByteArray("10\nSignal Stop Frequency:,10.5")
                                          << QByteArray("0,4") << int(data_file::out_of_range);
        QTest::newRow("reversed span") << QByteArray("100\nSignal Stop Frequency:,50") << QByteArray("0,4")
                                       << int(data_file::out_of_range);
        QTest::newRow("reversed distances") << QByteArray("10\nSignal Stop Frequency:,100")
                                            << QByteArray("5,4") << int(data_file::distance_out_of_range);
        QTest::newRow("equal distances") << QByteArray("10\nSignal Stop Frequency:,100")
                                         << QByteArray("4,4") << int(data_file::distance_out_of_range);
        QTest::newRow("distance past 1500 m") << QByteArray("10\nSignal Stop Frequency:,100")
                                              << QByteArray("0,5000") << int(data_file::distance_out_of_range);
    }
    void measure_import_survives_the_settings_loader()
    {
        QFETCH(QByteArray, sweep);
        QFETCH(QByteArray, distances);
        QFETCH(int, status);
        QTemporaryDir dir;
        load_default_system_para();
        QVERIFY(save_system_setting_all());
        const QList<QByteArray> d = distances.split(',');
        const QString path = write_fixture(
            dir, "File Name:,DTF\nSignal Start Frequency:," + sweep + "\nSignal Resolution Pnts:,275\n"
                 "Start Distance:," + d[0] + "\nStop Distance:," + d[1] + "\n" + measure_rows(0, 275));
        QCOMPARE(int(measure_data_file::import_file(path, 0, nullptr, answer_yes)), status);
        const signal_setting sig = g_signal_setting;
        const devtest_setting dev = g_devtest_setting;
        load_signal_setting();
        load_devtest_setting();
        QCOMPARE(g_signal_setting.start_freq, sig.start_freq);
        QCOMPARE(g_signal_setting.stop_freq, sig.stop_freq);
        QCOMPARE(g_signal_setting.points_index, sig.points_index);
        QCOMPARE(g_devtest_setting.start_distance, dev.start_distance);
        QCOMPARE(g_devtest_setting.end_distance, dev.end_distance);
        if (status == data_file::imported)
            QCOMPARE(g_signal_setting.points_index, 1);
        else
            QCOMPARE(g_signal_setting.stop_freq, 6000.0);
    }

    // A DTF file of a sweep narrower than its point count allows is refused as the DTF
    // entry and the DTF screen refuse it; a frequency-mode file of the same sweep (a
    // narrow band, as the frequency entry takes it) imports.
    void measure_file_narrower_than_the_dtf_minimum_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("status");
        QTest::newRow("DTF, 5999..6000 MHz at 551 points") << 0 << QByteArray("5999")
                                                            << int(data_file::span_below_minimum);
        QTest::newRow("DTF VSWR, 5999..6000 MHz at 551 points") << 1 << QByteArray("5999")
                                                                 << int(data_file::span_below_minimum);
        QTest::newRow("DTF, 5945.1..6000 MHz at 551 points") << 0 << QByteArray("5945.1")
                                                              << int(data_file::span_below_minimum);
        QTest::newRow("DTF, 55 MHz at 551 points") << 0 << QByteArray("5945") << int(data_file::imported);
        QTest::newRow("FreqRL, 5999..6000 MHz at 551 points") << 2 << QByteArray("5999") << int(data_file::imported);
        QTest::newRow("CableRL, 5999..6000 MHz at 551 points") << 4 << QByteArray("5999") << int(data_file::imported);
    }
    void measure_file_narrower_than_the_dtf_minimum()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, start);
        QFETCH(int, status);
        QByteArray text = measure_file(mode, 551);
        text.replace("Start Frequency:,500\nSignal Stop Frequency:,1500",
                     "Start Frequency:," + start + "\nSignal Stop Frequency:,6000");
        if (status != data_file::imported) {
            check_refused_changing_nothing(mode, text, status);
            return;
        }
        QTemporaryDir dir;
        load_default_system_para();
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, text), mode, nullptr, answer_yes)), status);
        QCOMPARE(g_signal_setting.start_freq, start.toDouble());
    }

    void measure_file_missing_a_header_line_is_refused()
    {
        QTemporaryDir dir;
        load_default_system_para();
        g_trace_pages[0][0][0] = -7.0;
        const QString path = write_fixture(
            dir, "File Name:,DTF\nSignal Start Frequency:,10\nSignal Stop Frequency:,100\n"
                 "Signal Resolution Pnts:,137\nStop Distance:,4\n0,-20\n0.1,-21\n");
        QCOMPARE(measure_data_file::import_file(path, 0), measure_data_file::incomplete);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QCOMPARE(g_trace_pages[0][0][0], -7.0);
    }

    // What the instrument writes it reads back, in every mode.
    void measure_file_round_trip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<bool>("byte_order_mark");
        for (int mode = 0; mode < 5; ++mode)
            for (int points_index : {0, 3})
                QTest::newRow(qPrintable(QStringLiteral("mode %1, index %2").arg(mode).arg(points_index)))
                    << mode << points_index << false;
        // Saved again by a spreadsheet, which puts a UTF-8 byte-order mark before the
        // first line: it is no part of the file's first key.
        for (int mode : {0, 2, 4})
            QTest::newRow(qPrintable(QStringLiteral("mode %1, with a byte-order mark").arg(mode))) << mode << 0 << true;
    }
    void measure_file_round_trip()
    {
        QFETCH(int, mode);
        QFETCH(int, points_index);
        QFETCH(bool, byte_order_mark);
        QTemporaryDir dir;
        load_default_system_para();
        g_signal_setting.start_freq = 500.0;
        g_signal_setting.stop_freq = 1500.5;
        g_signal_setting.points_index = points_index;
        g_devtest_setting.start_distance = 2.0;
        g_devtest_setting.end_distance = 12.5;
        const int n = current_points();
        for (int i = 0; i < n; ++i) {
            g_x_axis[i] = i * 0.0123;
            g_freq_axis[i] = 500.0 + i * 1000.5 / (n - 1);
            // A trace of the mode: return loss, VSWR or cable loss.
            const double mid = mode == 1 || mode == 3 ? 20.0 : mode == 4 ? -20.0 : -30.0;
            g_trace_pages[0][mode][i] = mid + 15.0 * std::sin(i * 0.1) + 1e-7 * i;
            g_phase_deg[i] = 179.99 * std::cos(i * 0.3);
        }
        const QVector<double> x(g_x_axis, g_x_axis + n);
        const QVector<double> trace(g_trace_pages[0][mode], g_trace_pages[0][mode] + n);
        const QVector<double> phase(g_phase_deg, g_phase_deg + n);
        const QString path = dir.filePath(QStringLiteral("m.csv"));
        QVERIFY(measure_data_file::write_file(path, mode, QStringLiteral("12-22-2016 14:05")));
        if (byte_order_mark) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray written = f.readAll();
            f.close();
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.write("\xEF\xBB\xBF" + written) == written.size() + 3);
            f.close();
        }

        load_default_system_para();
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
        std::memset(g_x_axis, 0, sizeof g_x_axis);
        std::memset(g_phase_deg, 0, sizeof g_phase_deg);
        QCOMPARE(measure_data_file::import_file(path, mode, nullptr, answer_yes), measure_data_file::imported);
        QCOMPARE(g_signal_setting.start_freq, 500.0);
        QCOMPARE(g_signal_setting.stop_freq, 1500.5);
        QCOMPARE(g_signal_setting.points_index, points_index);
        QCOMPARE(g_devtest_setting.end_distance, 12.5);
        const auto near = [](double a, double b) { return qAbs(a - b) <= 1e-5 * qMax(1.0, qAbs(b)); };
        for (int i = 0; i < n; ++i) {
            QVERIFY2(near(g_trace_pages[0][mode][i], trace[i]), qPrintable(QString::number(i)));
            QCOMPARE(g_trace_pages[2][mode][i], g_trace_pages[0][mode][i]);
            if (mode <= 1)
                QVERIFY(near(g_x_axis[i], x[i]));
            if (mode == 2 || mode == 3)
                QVERIFY(near(g_phase_deg[i], phase[i]));
        }
    }

    // A file is taken only whole, with a finite number in every field; a damaged one
    // changes nothing, in memory or in the settings files.
    void measure_file_not_whole_is_refused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        const QByteArray dtf = measure_file(0, 551);
        const int header = dtf.indexOf("0,-20\n");
        QTest::newRow("cut after 100 of 551 rows") << 0 << dtf.left(header) + measure_rows(0, 100) << int(data_file::incomplete);
        // Saved before any sweep: no trace to take, not a damaged one.
        QTest::newRow("header without rows") << 0 << dtf.left(header) << int(data_file::no_rows);
        QTest::newRow("header and blank lines without rows")
            << 2 << measure_file(2, 137).left(measure_file(2, 137).indexOf("14:05\n") + 6) + "\n \n"
            << int(data_file::no_rows);
        QTest::newRow("a row to spare") << 0 << dtf + "13.775,-25.5\n" << int(data_file::incomplete);
        QTest::newRow("non-numeric value") << 0 << edited(dtf, "\n5,-22\n", "\n5,-2x2\n") << int(data_file::incomplete);
        QTest::newRow("NaN value") << 0 << edited(dtf, "\n5,-22\n", "\n5,nan\n") << int(data_file::incomplete);
        QTest::newRow("inf value") << 0 << edited(dtf, "\n5,-22\n", "\n5,inf\n") << int(data_file::incomplete);
        QTest::newRow("-inf distance") << 0 << edited(dtf, "\n5,-22\n", "\n-inf,-22\n") << int(data_file::incomplete);
        QTest::newRow("a value missing") << 0 << edited(dtf, "\n5,-22\n", "\n5\n") << int(data_file::incomplete);
        QTest::newRow("a field too many") << 0 << edited(dtf, "\n5,-22\n", "\n5,-22,7\n") << int(data_file::incomplete);
        QTest::newRow("a blank line among the rows") << 0 << edited(dtf, "\n5,-22\n", "\n\n5,-22\n") << int(data_file::incomplete);
        QTest::newRow("Points 99999") << 0 << edited(dtf, "Pnts:,551", "Pnts:,99999") << int(data_file::incomplete);
        QTest::newRow("Points 0") << 0 << edited(dtf, "Pnts:,551", "Pnts:,0") << int(data_file::incomplete);
        QTest::newRow("Points 550") << 0 << edited(dtf, "Pnts:,551", "Pnts:,550") << int(data_file::incomplete);
        // A count of the list this instrument does not sweep is said as such, whatever the band.
        QTest::newRow("Points 2207") << 0 << edited(dtf, "Pnts:,551", "Pnts:,2207") << int(data_file::points_not_available);
        QTest::newRow("Points 2207 over 1..6000 MHz")
            << 0
            << edited(edited(edited(dtf, "Pnts:,551", "Pnts:,2207"), "Start Frequency:,500", "Start Frequency:,1"),
                      "Stop Frequency:,1500", "Stop Frequency:,6000")
            << int(data_file::points_not_available);
        // An empty field is a field: the fields after it are not moved into its place.
        QTest::newRow("an empty field in a row") << 0 << edited(dtf, "\n5,-22\n", "\n5,,-22\n") << int(data_file::incomplete);
        QTest::newRow("an empty field before the value")
            << 4 << edited(measure_file(4, 137), "\n501,-20.01\n", "\n501,,-20.01\n") << int(data_file::incomplete);
        QTest::newRow("FreqRL row with an empty field for its value")
            << 2 << edited(measure_file(2, 137), "\n501,-20.01,-179\n", "\n501,,-179\n") << int(data_file::incomplete);
        QTest::newRow("an empty field in a header line")
            << 0 << edited(dtf, "Stop Distance:,20", "Stop Distance:,,20") << int(data_file::incomplete);
        QTest::newRow("doubled commas in every row") << 0 << QByteArray(dtf).replace(",-2", ",,-2") << int(data_file::incomplete);
        QTest::newRow("non-numeric start distance") << 0 << edited(dtf, "Start Distance:,0", "Start Distance:,zero")
                                                    << int(data_file::incomplete);
        QTest::newRow("NaN stop distance, frequency file")
            << 2 << edited(measure_file(2, 137), "Stop Distance:,20", "Stop Distance:,nan") << int(data_file::incomplete);
        QTest::newRow("FreqRL row without its phase")
            << 2 << edited(measure_file(2, 137), "\n501,-20.01,-179\n", "\n501,-20.01\n") << int(data_file::incomplete);
        QTest::newRow("CableRL cut short") << 4 << measure_file(4, 137).left(measure_file(4, 137).size() - 12)
                                           << int(data_file::incomplete);
    }
    void measure_file_not_whole_is_refused()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        check_refused_changing_nothing(mode, text, status);
    }

    // Ranges a sweep, a calibration and the power meter reach: what they give holds;
    // what none of them gives does not.
    void stored_ranges_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("held");
        const auto row = [](const char* name, const char* column, int index, double value, bool held) {
            QTest::newRow(name) << QString::fromLatin1(column) << index << value << held;
        };
        row("DTF RL clamp bottom", "trace", 0, -70.0, true);
        row("DTF RL clamp top", "trace", 0, -0.25, true);
        // A trace of the mode only: a combination is no measurement, and a return loss
        // above 0 dB would say more came back than was sent.
        row("DTF RL +25 dB", "trace", 0, 25.0, false);
        row("DTF RL 0 dB", "trace", 0, 0.0, false);
        row("DTF RL Data+Memory", "trace", 0, -140.0, false);
        row("DTF RL -123456789", "trace", 0, -123456789.0, false);
        row("DTF RL 1e308", "trace", 0, 1e308, false);
        row("DTF RL NaN", "trace", 0, std::nan(""), false);
        row("DTF VSWR 1", "trace", 1, 1.0, true);
        row("DTF VSWR 70", "trace", 1, 70.0, true);
        row("DTF VSWR 0.9", "trace", 1, 0.9, false);
        row("DTF VSWR Data+Memory", "trace", 1, 140.0, false);
        row("DTF VSWR 1000", "trace", 1, 1000.0, false);
        row("Freq RL -1e300", "trace", 2, -1e300, false);
        row("Freq VSWR 1e6", "trace", 3, 1e6, false);
        row("cable loss -40", "trace", 4, -40.0, true);
        row("cable loss 0", "trace", 4, 0.0, true);
        row("Freq RL +25 dB", "trace", 2, 25.0, false);
        row("cable loss +3 dB", "trace", 4, 3.0, false);
        row("cable loss -200", "trace", 4, -200.0, false);
        row("no mode 5", "trace", 5, 0.0, false);
        row("distance 0", "distance", 0, 0.0, true);
        row("distance 1500 m in feet", "distance", 0, 4921.2, true);
        row("distance 1e300", "distance", 0, 1e300, false);
        row("distance -1", "distance", 0, -1.0, false);
        row("phase 359.9", "phase", 0, 359.9, true);
        row("phase -180", "phase", 0, -180.0, true);
        row("phase 1e300", "phase", 0, 1e300, false);
        row("frequency 1", "frequency", 0, 1.0, true);
        row("frequency 6000", "frequency", 0, 6000.0, true);
        row("frequency 6001", "frequency", 0, 6001.0, false);
        row("spectrum level -170 (noise floor)", "spectrum level", 0, -170.0, true);
        row("spectrum level +30 (largest input)", "spectrum level", 0, 30.0, true);
        row("spectrum level 1e300", "spectrum level", 0, 1e300, false);
        row("spectrum level -1e300", "spectrum level", 0, -1e300, false);
        row("cal phase 360.28 (a scaled sweep)", "cal raw", 0, 360.28, true);
        row("cal magnitude 1.363", "cal raw", 1, 1.363, true);
        row("cal magnitude 1e300", "cal raw", 1, 1e300, false);
        row("cal gain -32", "cal raw", 2, -32.0, true);
        row("cal gain a single's largest", "cal raw", 2, 3.4e38, true);
        row("cal gain 1e300", "cal raw", 2, 1e300, false);
        row("no cal raw column 3", "cal raw", 3, 0.0, false);
        row("cal term -0.8", "cal term", 0, -0.8, true);
        row("cal term 1e300", "cal term", 0, 1e300, false);
        row("cal term -inf", "cal term", 0, -INFINITY, false);
        // What either meter measures, not what 16 bits of its frame carry.
        row("TPM average power -55 dBm", "TPM", 0, -55.0, true);
        row("TPM average power +30 dBm", "TPM", 0, 30.0, true);
        row("TPM average power 327.67 dBm", "TPM", 0, 327.67, false);
        row("TPM peak power -327.68 dBm", "TPM", 2, -327.68, false);
        row("TPM power 1e300", "TPM", 0, 1e300, false);
        row("TPM crest factor 12 dB", "TPM", 3, 12.0, true);
        row("TPM crest factor 655.35", "TPM", 3, 655.35, false);
        row("TPM CCDF 100 %", "TPM", 4, 100.0, true);
        row("TPM CCDF 0 %", "TPM", 4, 0.0, true);
        row("TPM CCDF 100.1 %", "TPM", 4, 100.1, false);
        row("TPM CCDF 3276.7 %", "TPM", 4, 3276.7, false);
        row("TPM CCDF -0.1 %", "TPM", 4, -0.1, false);
        row("TPM burst peak power 20 dBm", "TPM", 7, 20.0, true);
        row("TPM duty cycle 327.67 %", "TPM", 8, 327.67, false);
        row("TPM duty cycle 1e300", "TPM", 8, 1e300, false);
        row("DPM forward power 60 dBm", "DPM", 0, 60.0, true);
        row("DPM reflected power 400", "DPM", 1, 400.0, false);
        row("DPM duty cycle 50 %", "DPM", 7, 50.0, true);
        row("DPM duty cycle 150 %", "DPM", 7, 150.0, false);
        row("DPM CCDF 101 %", "DPM", 9, 101.0, false);
        row("no meter series 10", "TPM", 10, 0.0, false);
        row("CCDF threshold 57", "ccdf threshold", 0, 57.0, true);
        row("CCDF threshold -40", "ccdf threshold", 0, -40.0, true);
        row("CCDF threshold 1e300", "ccdf threshold", 0, 1e300, false);
    }
    void stored_ranges()
    {
        QFETCH(QString, column);
        QFETCH(int, index);
        QFETCH(double, value);
        QFETCH(bool, held);
        const std::map<QString, std::function<value_range(int)>> ranges = {
            {QStringLiteral("trace"), stored_trace_range},
            {QStringLiteral("distance"), [](int) { return stored_distance_axis_range(); }},
            {QStringLiteral("phase"), [](int) { return stored_phase_range(); }},
            {QStringLiteral("frequency"), [](int) { return stored_sweep_freq_range(); }},
            {QStringLiteral("spectrum level"), [](int) { return stored_spectrum_level_range(); }},
            {QStringLiteral("cal raw"), stored_cal_raw_range},
            {QStringLiteral("cal term"), [](int) { return stored_cal_term_range(); }},
            {QStringLiteral("TPM"), [](int series) { return stored_pm_reading_range(0, series); }},
            {QStringLiteral("DPM"), [](int series) { return stored_pm_reading_range(1, series); }},
            {QStringLiteral("ccdf threshold"), [](int) { return stored_pm_ccdf_threshold_range(); }},
        };
        QCOMPARE(ranges.at(column)(index).holds(value), held);
    }

    // A file holding a number no sweep of its mode gives is damaged: refused whole,
    // changing nothing. At the ends of the ranges a file still imports.
    void measure_file_with_a_number_no_sweep_gives_is_refused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        const QByteArray dtf = measure_file(0, 551);
        QByteArray every_value = dtf.left(dtf.indexOf("0,-20\n"));
        for (int i = 0; i < 551; ++i)
            every_value += QByteArray::number(i * 0.025) + ",-123456789\n";
        QTest::newRow("DTF, every value -123456789") << 0 << every_value << int(data_file::incomplete);
        QTest::newRow("DTF, a value 1e308")
            << 0 << edited(dtf, "\n5,-22\n", "\n5,1e308\n") << int(data_file::incomplete);
        QTest::newRow("DTF, a distance 1e300")
            << 0 << edited(dtf, "\n5,-22\n", "\n1e300,-22\n") << int(data_file::incomplete);
        QTest::newRow("DTF, a distance below 0")
            << 0 << edited(dtf, "\n5,-22\n", "\n-3,-22\n") << int(data_file::incomplete);
        QTest::newRow("VSWR 1000") << 1 << edited(measure_file(1, 137), "\n0.025,2.01\n", "\n0.025,1000\n")
                                   << int(data_file::incomplete);
        QTest::newRow("FreqRL, a value -1e300")
            << 2 << edited(measure_file(2, 137), "\n501,-20.01,-179\n", "\n501,-1e300,-179\n")
            << int(data_file::incomplete);
        QTest::newRow("FreqRL, a phase 1e300")
            << 2 << edited(measure_file(2, 137), "\n501,-20.01,-179\n", "\n501,-20.01,1e300\n")
            << int(data_file::incomplete);
        QTest::newRow("FreqVSWR, a frequency past the band")
            << 3 << edited(measure_file(3, 137), "\n501,2.01,-179\n", "\n9000,2.01,-179\n")
            << int(data_file::incomplete);
        QTest::newRow("CableRL, a loss of -1e300")
            << 4 << edited(measure_file(4, 137), "\n501,-20.01\n", "\n501,-1e300\n")
            << int(data_file::incomplete);
        // More reflected than sent: no sweep gives it, and the plot has no room for it.
        QTest::newRow("DTF, a return loss of +25 dB")
            << 0 << edited(measure_file(0, 551), "\n5,-22\n", "\n5,25\n") << int(data_file::incomplete);
        QTest::newRow("FreqRL, a return loss of +25 dB")
            << 2 << edited(measure_file(2, 137), "\n501,-20.01,-179\n", "\n501,25,-179\n")
            << int(data_file::incomplete);
        QTest::newRow("DTF, Data+Memory -140 dB")
            << 0 << edited(measure_file(0, 551), "\n5,-22\n", "\n5,-140\n") << int(data_file::incomplete);
        QTest::newRow("FreqVSWR below 1")
            << 3 << edited(measure_file(3, 137), "\n501,2.01,-179\n", "\n501,0.5,-179\n")
            << int(data_file::incomplete);
        QTest::newRow("CableRL, a gain of 3 dB")
            << 4 << edited(measure_file(4, 137), "\n501,-20.01\n", "\n501,3\n") << int(data_file::incomplete);
    }
    void measure_file_with_a_number_no_sweep_gives_is_refused()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        check_refused_changing_nothing(mode, text, status);
    }

    // A file refused for one number says which: the box that calls it damaged names its
    // line and the number, with the range the column keeps, or that it is no number; in
    // every import that judges its rows number by number.
    void a_refused_number_is_named_by_its_line_data()
    {
        QTest::addColumn<int>("kind"); // a measurement mode 0..4; 10 calibration, 11 power meter, 12 spectrum
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("named");
        const QByteArray dtf = measure_file(0, 551);
        for (const char* v : {"-0.1", "-70.5", "0", "+5"}) {
            QTest::addRow("DTF, a return loss of %s dB", v)
                << 0 << edited(dtf, "\n5,-22\n", "\n5," + QByteArray(v) + '\n')
                << QStringLiteral("Line 208: %1 lies outside -70 to -0.25").arg(QLatin1String(v));
        }
        QTest::newRow("VSWR 1000") << 1 << edited(measure_file(1, 137), "\n0.025,2.01\n", "\n0.025,1000\n")
                                   << QStringLiteral("Line 9: 1000 lies outside 1 to 70");
        QTest::newRow("FreqRL, a phase that is no number")
            << 2 << edited(measure_file(2, 137), "\n501,-20.01,-179\n", "\n501,-20.01,x\n")
            << QStringLiteral("Line 9: x is no number");
        QTest::newRow("calibration, a gain of 1e300")
            << 10
            << cal_header("Calibration", "100", "137") + cal_rows(3, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,")
                   + "1,2,3,4,5,1e300,7,8,9,1,0,0,0,0,0,\n" + cal_rows(133, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,")
            << QStringLiteral("Line 9: 1e300 lies outside -3.40282e+38 to 3.40282e+38");
        QTest::newRow("power meter, an average power of 327.67 dBm")
            << 11 << pm_header("TPM", "Normal", "2") + "h,\n1,2,3,4,\n327.67,2,3,4,\n"
            << QStringLiteral("Line 11: 327.67 lies outside -100 to 100");
        make_spectrum_trace();
        const QByteArray spectrum = spectrum_data_file::file_text(QStringLiteral("x"));
        const int spectrum_line = spectrum.left(spectrum.indexOf("500.000000,-90,")).count('\n') + 1;
        QTest::newRow("spectrum, a level of 1e300")
            << 12 << edited(spectrum, "500.000000,-90,", "500.000000,1e300,")
            << QStringLiteral("Line %1: 1e300 lies outside -200 to 60").arg(spectrum_line);
        QTest::newRow("spectrum, a level that is no number")
            << 12 << edited(spectrum, "500.000000,-90,", "500.000000,loud,")
            << QStringLiteral("Line %1: loud is no number").arg(spectrum_line);
    }
    void a_refused_number_is_named_by_its_line()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        load_default_system_para();
        make_tpm_recording(5);
        const QString path = write_fixture(dir, text);
        data_file::refusal why;
        const data_file::import_status status = import_of_kind(path, kind, &why);
        QCOMPARE(int(status), int(data_file::incomplete));
        QTEST(save_import::refusal_line(why), "named");
    }
    // A file refused for anything else than a value names the line too, and what is
    // wrong in it: rows too few or too many, a line of more or fewer values (a power-meter
    // row with an extra column), a header line that is not the one the format has, an
    // empty field, a text none of the line's, standards that give no calibration,
    // frequencies no sweep has, a power-meter setting outside its range.
    void a_refused_file_names_its_line_and_cause_data()
    {
        QTest::addColumn<int>("kind"); // a measurement mode 0..4; 10 calibration, 11 power meter, 12 spectrum
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("named");
        const int damaged = data_file::incomplete;
        const QByteArray dtf = measure_file(0, 551);
        QTest::newRow("DTF, a row short") << 0 << edited(dtf, "\n5,-22\n", "\n") << damaged
                                          << QStringLiteral("Rows of values from line 8: 550, where the header names 551 points");
        QTest::newRow("DTF, a row of an extra value") << 0 << edited(dtf, "\n5,-22\n", "\n5,-22,1\n") << damaged
                                                      << QStringLiteral("Line 208 holds 3 values where 2 belong");
        QTest::newRow("DTF, a header line of another name")
            << 0 << edited(dtf, "Stop Distance:", "Stop Dist:") << damaged
            << QStringLiteral("Line 6 does not begin with \"Stop Distance:\"");
        QTest::newRow("DTF, an empty field") << 0 << edited(dtf, "\n5,-22\n", "\n5,,-22\n") << damaged
                                             << QStringLiteral("Line 208 has an empty field");
        QTest::newRow("DTF, a distance unit of its own")
            << 0 << edited(dtf, "Start Distance:,0\n", "Start Distance:,0,km\n") << damaged
            << QStringLiteral("Line 5: km is not a value this line takes");
        QTest::newRow("FreqRL, a point count none of the list")
            << 2 << edited(measure_file(2, 137), "Pnts:,137", "Pnts:,138") << damaged
            << QStringLiteral("Line 4: 138 is not a value this line takes");
        QTest::newRow("calibration, a row short")
            << 10 << cal_header("Calibration", "100", "137") + cal_rows(136, "1,2,3,4,5,6,7,8,9,") << damaged
            << QStringLiteral("Rows of values from line 6: 136, where the header names 137 points");
        QTest::newRow("calibration, a row of eight values")
            << 10
            << cal_header("Calibration", "100", "137") + cal_rows(3, "1,2,3,4,5,6,7,8,9,") + "1,2,3,4,5,6,7,8,\n"
                   + cal_rows(133, "1,2,3,4,5,6,7,8,9,")
            << damaged << QStringLiteral("Line 9 holds 8 values where 9 belong");
        QTest::newRow("calibration, standards never measured")
            << 10 << cal_header("Calibration", "100", "137") + cal_rows(137, "0,0,0,0,0,0,0,0,0,") << damaged
            << QStringLiteral("Lines 6 to 142: the standards' readings give no calibration");
        QTest::newRow("power meter, a row of an extra column")
            << 11 << pm_header("TPM", "Normal", "2") + "h,\n1,2,3,4,\n1,2,3,4,5,\n" << damaged
            << QStringLiteral("Line 11 holds 5 values where 4 belong");
        QTest::newRow("power meter, a mode of its own") << 11 << pm_header("TPM", "Fast", "2") + "h,\n1,2,3,4,\n"
                                                        << damaged
                                                        << QStringLiteral("Line 3: Fast is not a value this line takes");
        QTest::newRow("power meter, an interval of 0")
            << 11 << pm_header("TPM", "Normal", "0") + "h,\n1,2,3,4,\n" << int(data_file::out_of_range)
            << QStringLiteral("Line 4: 0 lies outside %1 to %2").arg(k_pm_interval_min_s).arg(k_pm_interval_max_s);
        make_spectrum_trace();
        const QByteArray spectrum = spectrum_data_file::file_text(QStringLiteral("x"));
        QTest::newRow("spectrum, a frequency that falls back")
            << 12 << edited(spectrum, "\n500.250000,", "\n400.000000,") << damaged
            << QStringLiteral("From line 31: the frequencies are not those of a sweep");
    }
    void a_refused_file_names_its_line_and_cause()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        load_default_system_para();
        make_tpm_recording(5);
        const QString path = write_fixture(dir, text);
        data_file::refusal why;
        const data_file::import_status status = import_of_kind(path, kind, &why);
        QTEST(int(status), "status");
        QTEST(save_import::refusal_line(why), "named");
    }

    // The electronic kit of a real module, whose standards are not ideal (an open of 0.98,
    // a short of 0.99, a load of 0.0001): the calibration it gives, saved, imports again
    // under that kit, judged against the module's own standards as the start-up's reader
    // judges it stored, not against an ideal kit; and a start takes it too.
    void a_calibration_of_a_real_modules_kit_imports_again()
    {
        QTemporaryDir dir;
        load_default_system_para();
        QByteArray t = "KIT,\n551,\n1,\n6000,\n";
        QByteArray x = t;
        for (int r = 0; r < 551; ++r) {
            t += "0.98,0,-0.99,0,0.0001,0,\n";
            for (int st = 0; st < 3; ++st)
                for (int c = 0; c < 3; ++c)
                    x += QByteArray::number(g_sim_cal_tables[st][r][c], 'g', 10) + ',';
            x += "0,0,0,0,0,0,\n";
        }
        QVERIFY(write_file_whole(g_data_dir + k_ecal_t_file, t) && write_file_whole(g_data_dir + k_ecal_x_file, x));
        g_devtest_setting.cal_kit_type = 2;
        QVERIFY(load_ecal_data());
        put_cal_on(1);
        put_cal_standards(1, 1, 1);
        QVERIFY(save_system_setting_all());
        QVERIFY(save_last_cal_file());
        const QString path = dir.filePath(QStringLiteral("cal.csv"));
        QVERIFY(cal_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        const cplx a = term(0, 300);
        calibration_kit asked_with{-3, 0.0, 0.0};
        const cal_data_file::kit_question ask = [&asked_with](const data_file::sweep_header&, const calibration_kit& kit) {
            asked_with = kit;
            return true;
        };
        data_file::refusal why;
        QCOMPARE(int(cal_data_file::import_file(path, ask, &why)), int(data_file::imported));
        QCOMPARE(asked_with.type, int(k_cal_kit_electronic));
        QCOMPARE(g_devtest_setting.cal_kit_type, int(k_cal_kit_electronic));
        QVERIFY(std::abs(term(0, 300) - a) <= 1e-5 * std::abs(a));
        put_cal_on(false);
        load_all_setting();
        QVERIFY(load_last_cal_file());
    }

    // A calibration file whose numbers were rounded to fewer significant digits than the
    // six every calibration here is held to (by hand, or by another tool) holds a
    // calibration all the same: it is refused for what it is, the digits named, not as
    // damaged, and changes nothing. One whose terms do not follow its standards even at
    // those digits is damaged.
    void a_calibration_of_fewer_digits_is_told_as_such_data()
    {
        QTest::addColumn<int>("digits");       // the significant digits the numbers are written with
        QTest::addColumn<bool>("raw_too");     // the raw sweeps rounded as well as the terms
        QTest::addColumn<bool>("term_off");    // one term 20 % off
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");    // the box's first line; empty: imported
        const int refused = data_file::incomplete;
        const QString damaged = QStringLiteral("The file is damaged or incomplete");
        const QString four = QStringLiteral("The file's calibration is written to 4 significant digits, where a "
                                            "calibration file holds 6");
        QTest::newRow("terms to 4 digits") << 4 << false << false << refused << four;
        QTest::newRow("every value to 4 digits") << 4 << true << false << refused << four;
        QTest::newRow("terms to 4 digits, one 20 % off") << 4 << false << true << refused << damaged;
        // Within what the bound of six stored digits allows: a calibration like any other.
        QTest::newRow("terms to 5 digits") << 5 << false << false << int(data_file::imported) << QString();
    }
    void a_calibration_of_fewer_digits_is_told_as_such()
    {
        QFETCH(int, digits);
        QFETCH(bool, raw_too);
        QFETCH(bool, term_off);
        QFETCH(int, status);
        QTemporaryDir dir;
        make_calibration();
        const QString path = dir.filePath(QStringLiteral("cal.csv"));
        QVERIFY(cal_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        QList<QByteArray> lines = read_all(path).split('\n');
        for (int l = 5; l < 5 + 137; ++l) {
            QList<QByteArray> f = lines[l].split(',');
            QCOMPARE(f.size(), 16);
            for (int k = raw_too ? 0 : 9; k < 15; ++k)
                f[k] = QByteArray::number(f[k].toDouble(), 'g', digits);
            if (term_off && l == 60)
                for (int k : {9, 10}) // A at one point, 20 % of its size off
                    f[k] = QByteArray::number(f[k].toDouble() * 1.2, 'g', digits);
            lines[l] = f.join(',');
        }
        const QString rounded = write_fixture(dir, lines.join('\n'));
        const QByteArray in_force = cal_data_file::file_text(QStringLiteral("now"));
        data_file::refusal why;
        QTEST(int(cal_data_file::import_file(rounded, answer_yes, &why)), "status");
        if (status == data_file::imported)
            return;
        QTEST(save_import::incomplete_title(why), "title");
        QCOMPARE(int(why.fault), int(term_off ? data_file::refusal::no_calibration : data_file::refusal::few_digits));
        QCOMPARE(why.line, 6);
        QCOMPARE(cal_data_file::file_text(QStringLiteral("now")), in_force);
    }

    // The file holds no velocity: a DTF file whose stop distance its sweep reaches at a
    // higher velocity than the cable's in force is refused for that velocity (which is
    // named, with what it reaches), not for its sweep; one that no velocity reaches is
    // the file's own fault, and the box says what its sweep reaches.
    void a_stop_distance_beyond_reach_names_its_cause_data()
    {
        QTest::addColumn<double>("velocity");
        QTest::addColumn<QByteArray>("stop");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        // 551 points over 1000..1100 MHz: 825 m at velocity 1, 544.5 m at 0.66.
        QTest::newRow("600 m at velocity 0.66")
            << 0.66 << QByteArray("600,m") << int(data_file::beyond_reach_at_velocity)
            << QStringList{"The cable's velocity in force (0.66) reaches 544.5 m over the file's sweep",
                           "The file's stop distance is 600 m: set the velocity it was saved with, then import it again"};
        // Judged and told in the file's unit, as the file holds the stop: 544.5 m is
        // 1783.2375 ft, Dmax 1783.2 ft.
        QTest::newRow("2000 ft at velocity 0.66, metres in force")
            << 0.66 << QByteArray("2000,ft") << int(data_file::beyond_reach_at_velocity)
            << QStringList{"The cable's velocity in force (0.66) reaches 1783.2 Feet over the file's sweep",
                           "The file's stop distance is 2000 Feet: set the velocity it was saved with, then import it again"};
        QTest::newRow("900 m at velocity 0.66, beyond velocity 1 too")
            << 0.66 << QByteArray("900,m") << int(data_file::distance_beyond_reach)
            << QStringList{"stop distance beyond the reach of the file's sweep",
                           "The sweep reaches 825 m, the stop distance is 900 m"};
        QTest::newRow("900 m at velocity 1")
            << 1.0 << QByteArray("900,m") << int(data_file::distance_beyond_reach)
            << QStringList{"stop distance beyond the reach of the file's sweep",
                           "The sweep reaches 825 m, the stop distance is 900 m"};
    }
    void a_stop_distance_beyond_reach_names_its_cause()
    {
        QFETCH(double, velocity);
        QFETCH(QByteArray, stop);
        QFETCH(int, status);
        QTemporaryDir dir;
        QByteArray text = edited(measure_file(0, 551), "Start Frequency:,500\n", "Start Frequency:,1000\n");
        text = edited(text, "Stop Frequency:,1500\n", "Stop Frequency:,1100\n");
        text = edited(text, "Start Distance:,0\n", "Start Distance:,0" + stop.mid(stop.indexOf(',')) + '\n');
        text = edited(text, "Stop Distance:,20\n", "Stop Distance:," + stop + '\n');
        load_default_system_para();
        g_cable_setting.cable_vf = velocity;
        data_file::refusal why;
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, text), 0, nullptr, answer_yes, &why)), status);
        QTEST(save_import::beyond_reach_lines(why, status == data_file::beyond_reach_at_velocity), "lines");
        QCOMPARE(g_signal_setting.start_freq, 1.0);
    }

    void measure_file_at_the_ends_of_its_ranges_imports_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("DTF, -70 dB") << 0 << QByteArray("\n5,-22\n") << QByteArray("\n5,-70\n");
        QTest::newRow("DTF, -0.25 dB") << 0 << QByteArray("\n5,-22\n") << QByteArray("\n5,-0.25\n");
        QTest::newRow("DTF, 1500 m in feet") << 0 << QByteArray("\n5,-22\n") << QByteArray("\n4921.2,-22\n");
        QTest::newRow("VSWR 1") << 1 << QByteArray("\n0.025,2.01\n") << QByteArray("\n0.025,1\n");
        QTest::newRow("VSWR 70") << 1 << QByteArray("\n0.025,2.01\n") << QByteArray("\n0.025,70\n");
        QTest::newRow("FreqRL, phase 359.9")
            << 2 << QByteArray("\n501,-20.01,-179\n") << QByteArray("\n501,-20.01,359.9\n");
        QTest::newRow("CableRL, 0 dB") << 4 << QByteArray("\n501,-20.01\n") << QByteArray("\n501,0\n");
        QTest::newRow("CableRL, -40 dB") << 4 << QByteArray("\n501,-20.01\n") << QByteArray("\n501,-40\n");
    }
    void measure_file_at_the_ends_of_its_ranges_imports()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QTemporaryDir dir;
        load_default_system_para();
        QByteArray text = measure_file(mode, mode == 0 ? 551 : 137);
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QCOMPARE(measure_data_file::import_file(write_fixture(dir, text), mode, nullptr, answer_yes), data_file::imported);
    }

    // A DTF distance of 1000 or more keeps the three decimals a marker shows; smaller
    // ones keep six significant digits, as every file before held them.
    void distance_text_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("text");
        QTest::newRow("1234.272") << 1234.272 << "1234.272";
        QTest::newRow("4921.2") << 4921.2 << "4921.2";
        QTest::newRow("999.9994") << 999.9994 << "999.999";
        QTest::newRow("12.34567") << 12.34567 << "12.3457";
        QTest::newRow("0.0145") << 0.0145 << "0.0145";
        QTest::newRow("0.0001234567") << 0.0001234567 << "0.000123457";
        QTest::newRow("0") << 0.0 << "0";
    }
    void distance_text()
    {
        QFETCH(double, distance);
        QFETCH(QString, text);
        QCOMPARE(measure_data_file::distance_text(distance), text);
    }

    // What a marker shows of a distance past 1000 is what the saved file gives back.
    void dtf_distances_past_1000_come_back_as_shown()
    {
        QTemporaryDir dir;
        load_default_system_para();
        g_system_setting.unit_index = 1;
        g_signal_setting.points_index = 0;
        // 1..15 MHz at 137 points reaches 4772.1 ft.
        g_signal_setting.stop_freq = 15.0;
        g_devtest_setting.start_distance = 1000.0;
        g_devtest_setting.end_distance = 4700.0;
        const int n = current_points();
        for (int i = 0; i < n; ++i) {
            g_x_axis[i] = 1000.0 + i * 27.2059;
            g_trace_pages[0][0][i] = -30.0;
        }
        g_x_axis[5] = 1234.272;
        const QVector<double> x(g_x_axis, g_x_axis + n);
        const QString path = dir.filePath(QStringLiteral("d.csv"));
        QVERIFY(measure_data_file::write_file(path, 0, QStringLiteral("12-22-2016 14:05")));
        QVERIFY(read_all(path).contains("\n1234.272,-30\n"));
        std::memset(g_x_axis, 0, sizeof g_x_axis);
        QCOMPARE(measure_data_file::import_file(path, 0, nullptr, answer_yes), data_file::imported);
        for (int i = 0; i < n; ++i)
            QCOMPARE(QString::number(g_x_axis[i], 'f', 3), QString::number(x[i], 'f', 3));
        // A file of the older form, six significant digits, still reads.
        QByteArray older = read_all(path);
        older.replace("\n1234.272,", "\n1234.27,");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(older);
        f.close();
        QCOMPARE(measure_data_file::import_file(path, 0, nullptr, answer_yes), data_file::imported);
        QCOMPARE(g_x_axis[5], 1234.27);
    }


    // What a hand edit or another program leaves at the ends of the lines is no damage.
    void measure_file_line_forms_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray dtf = measure_file(0, 137);
        QTest::newRow("blank lines at the end") << dtf + "\n\n";
        QTest::newRow("CR LF line ends") << QByteArray(dtf).replace("\n", "\r\n");
        QTest::newRow("a comma ending every line") << QByteArray(dtf).replace("\n", ",\n");
        QTest::newRow("no date line") << QByteArray(dtf).replace("Date Time:,12-22-2016 14:05\n", "");
        QTest::newRow("no line feed after the last row") << dtf.left(dtf.size() - 1);
    }
    void measure_file_line_forms()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        load_default_system_para();
        QCOMPARE(measure_data_file::import_file(write_fixture(dir, text), 0, nullptr, answer_yes), measure_data_file::imported);
        QCOMPARE(g_signal_setting.points_index, 0);
        QCOMPARE(g_trace_pages[0][0][136], -21.36);
        QCOMPARE(g_x_axis[136], 3.4);
    }

    // The distance lines name the unit of the file's distances and distance column; a file
    // of the other unit is read converted into the unit in force, one that names none
    // (written before the unit was) as it always was read.
    void measure_file_distances_keep_their_unit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("start_cell"); // what follows the start distance
        QTest::addColumn<QByteArray>("stop_cell");
        QTest::addColumn<int>("unit"); // in force
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("start"); // as read, in the unit in force
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("last_x"); // 3.4 in the file
        const int ok = data_file::imported, damaged = data_file::incomplete;
        QTest::newRow("metres read in metres") << 0 << QByteArray(",m") << QByteArray(",m") << 0 << ok << 2.0 << 13.1 << 3.4;
        // The range comes in converted as a unit switch converts it, at the six digits the
        // settings and files keep (only the fields show one decimal; 13.1 ft is 4 m); the
        // distance column is converted as it stands.
        QTest::newRow("metres read in feet") << 0 << QByteArray(",m") << QByteArray(",m") << 1 << ok << 6.55 << 42.9025 << 11.135;
        QTest::newRow("feet read in metres") << 1 << QByteArray(",ft") << QByteArray(",ft") << 0 << ok << 0.610687 << 4.0 << 1.038168;
        QTest::newRow("feet read in feet") << 1 << QByteArray(",ft") << QByteArray(",ft") << 1 << ok << 2.0 << 13.1 << 3.4;
        QTest::newRow("older file read in metres") << 0 << QByteArray() << QByteArray() << 0 << ok << 2.0 << 13.1 << 3.4;
        QTest::newRow("older file read in feet") << 1 << QByteArray() << QByteArray() << 1 << ok << 2.0 << 13.1 << 3.4;
        QTest::newRow("frequency file: metres read in feet") << 2 << QByteArray(",m") << QByteArray(",m") << 1 << ok << 6.55 << 42.9025 << 0.0;
        QTest::newRow("a comma ending the lines") << 0 << QByteArray(",ft,") << QByteArray(",ft,") << 0 << ok << 0.610687 << 4.0 << 1.038168;
        QTest::newRow("a unit no writer uses") << 0 << QByteArray(",km") << QByteArray(",km") << 0 << damaged << 0.0 << 0.0 << 0.0;
        QTest::newRow("units that disagree") << 0 << QByteArray(",m") << QByteArray(",ft") << 0 << damaged << 0.0 << 0.0 << 0.0;
        QTest::newRow("a unit on one line only") << 0 << QByteArray() << QByteArray(",m") << 1 << damaged << 0.0 << 0.0 << 0.0;
        QTest::newRow("metres past the cap once in feet") << 0 << QByteArray(",m") << QByteArray(",m") << 1
                                                           << int(data_file::distance_out_of_range) << 0.0 << 0.0 << 0.0;
    }
    void measure_file_distances_keep_their_unit()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, start_cell);
        QFETCH(QByteArray, stop_cell);
        QFETCH(int, unit);
        QFETCH(int, status);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, last_x);
        const bool past_cap = status == data_file::distance_out_of_range;
        QByteArray text = edited(measure_file(mode, 137), "Start Distance:,0\n", "Start Distance:,2" + start_cell + '\n');
        text = edited(text, "Stop Distance:,20\n", (past_cap ? "Stop Distance:,1600" : "Stop Distance:,13.1") + stop_cell + '\n');
        if (status != data_file::imported) {
            check_refused_changing_nothing(mode, text, status, unit);
            return;
        }
        QTemporaryDir dir;
        load_default_system_para();
        g_system_setting.unit_index = unit;
        QCOMPARE(int(measure_data_file::import_file(write_fixture(dir, text), mode, nullptr, answer_yes)), status);
        const auto near = [](double a, double b) { return qAbs(a - b) <= 1e-6 * qMax(1.0, qAbs(b)); };
        QVERIFY2(near(g_devtest_setting.start_distance, start), qPrintable(QString::number(g_devtest_setting.start_distance)));
        QVERIFY2(near(g_devtest_setting.end_distance, stop), qPrintable(QString::number(g_devtest_setting.end_distance)));
        if (mode <= 1)
            QVERIFY2(near(g_x_axis[136], last_x), qPrintable(QString::number(g_x_axis[136])));
    }

    // What is written names the unit in force, and reads back at the same place on the
    // cable in either unit.
    void measure_file_written_with_its_unit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("metres") << 0;
        QTest::newRow("feet") << 1;
    }
    void measure_file_written_with_its_unit()
    {
        QFETCH(int, unit);
        QTemporaryDir dir;
        load_default_system_para();
        g_system_setting.unit_index = unit;
        g_signal_setting.points_index = 0;
        // 1000..1100 MHz at 137 points reaches 204 m.
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1100.0;
        g_devtest_setting.start_distance = 1.0;
        g_devtest_setting.end_distance = 25.909;
        for (int i = 0; i < 137; ++i) {
            g_x_axis[i] = 1.0 + i * 0.18;
            g_trace_pages[0][0][i] = -30.0;
        }
        const QString path = dir.filePath(QStringLiteral("d.csv"));
        QVERIFY(measure_data_file::write_file(path, 0, QStringLiteral("12-22-2016 14:05")));
        const QByteArray cell = unit == 1 ? ",ft\n" : ",m\n";
        QVERIFY(read_all(path).contains("\nStart Distance:,1" + cell + "Stop Distance:,25.909" + cell));
        const int other = 1 - unit;
        g_system_setting.unit_index = other;
        QCOMPARE(measure_data_file::import_file(path, 0, nullptr, answer_yes), data_file::imported);
        const auto near = [](double a, double b) { return qAbs(a - b) <= 1e-5 * qMax(1.0, qAbs(b)); };
        const double factor = other == 1 ? g_feet_per_metre : 1.0 / g_feet_per_metre;
        // The range at the six digits the settings and files keep; the rows where they lie.
        QCOMPARE(g_devtest_setting.end_distance, as_written(25.909 * factor));
        QVERIFY(near(g_x_axis[136], (1.0 + 136 * 0.18) * factor));
    }

    // A DTF file saved with its stop at the largest distance the dialog takes (its Dmax),
    // in one unit, imports in the other and, saved there and imported in the first unit
    // again, gives the range it was saved with. The check against the sweep's reach is
    // made at the digits the file holds: before, 29.7 ft (1..6000 MHz, 551 points,
    // velocity 0.66; 9.0687 m) was rounded up to 9.1 m, past the 9.0 m metric Dmax, and
    // refused for a velocity that was the one it was saved with.
    void a_dtf_file_at_the_reach_reads_back_in_the_other_unit_data()
    {
        QTest::addColumn<QByteArray>("sweep"); // start, stop, points index
        QTest::addColumn<double>("velocity");
        QTest::addColumn<int>("unit");       // saved in
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("dmax");    // the stop, in the unit saved in
        QTest::addColumn<double>("taken");   // the stop as taken in the other unit
        QTest::newRow("29.7 ft, 1..6000 MHz, velocity 0.66") << QByteArray("1,6000,2") << 0.66 << 1 << 0.0 << 29.7 << 9.0687;
        QTest::newRow("12.3..29.7 ft") << QByteArray("1,6000,2") << 0.66 << 1 << 12.3 << 29.7 << 9.0687;
        QTest::newRow("9.0 m, 1..6000 MHz, velocity 0.66") << QByteArray("1,6000,2") << 0.66 << 0 << 0.0 << 9.0 << 29.475;
        QTest::newRow("4740.1 ft, 1000..1057 MHz") << QByteArray("1000,1057,2") << 1.0 << 1 << 0.0 << 4740.1 << 1447.36;
        QTest::newRow("1447.3 m, 1000..1057 MHz") << QByteArray("1000,1057,2") << 1.0 << 0 << 0.0 << 1447.3 << 4739.9;
        QTest::newRow("1500 m, the cap of metres") << QByteArray("1,14.6,0") << 1.0 << 0 << 0.0 << 1500.0 << 4912.5;
        QTest::newRow("59.5 ft, 1103 points, velocity 0.66") << QByteArray("1,6000,3") << 0.66 << 1 << 0.0 << 59.5 << 18.1679;
    }
    void a_dtf_file_at_the_reach_reads_back_in_the_other_unit()
    {
        QFETCH(QByteArray, sweep);
        QFETCH(double, velocity);
        QFETCH(int, unit);
        QFETCH(double, start);
        QFETCH(double, dmax);
        QFETCH(double, taken);
        const QList<QByteArray> s = sweep.split(',');
        QTemporaryDir dir;
        load_default_system_para();
        g_signal_setting.start_freq = s[0].toDouble();
        g_signal_setting.stop_freq = s[1].toDouble();
        g_signal_setting.points_index = s[2].toInt();
        g_cable_setting.cable_vf = velocity;
        g_system_setting.unit_index = unit;
        QCOMPARE(measure_setup::dtf_max_distance(g_signal_setting.points_index, g_signal_setting.start_freq,
                                                 g_signal_setting.stop_freq, velocity, unit),
                 dmax);
        g_devtest_setting.start_distance = start;
        g_devtest_setting.end_distance = dmax;
        const int n = points_for_index(g_signal_setting.points_index);
        for (int i = 0; i < n; ++i) {
            g_x_axis[i] = start + i * (dmax - start) / (n - 1);
            g_trace_pages[0][0][i] = -30.0 - i % 5;
        }
        const QString first = dir.filePath(QStringLiteral("first.csv"));
        QVERIFY(measure_data_file::write_file(first, 0, QStringLiteral("12-22-2016 14:05")));
        g_system_setting.unit_index = 1 - unit;
        data_file::refusal why;
        const int status = measure_data_file::import_file(first, 0, nullptr, answer_yes, &why);
        QVERIFY2(status == data_file::imported,
                 qPrintable(QStringLiteral("refused (%1): ").arg(status)
                            + save_import::beyond_reach_lines(why, status == data_file::beyond_reach_at_velocity)
                                  .join(QStringLiteral(" | "))));
        QCOMPARE(g_devtest_setting.end_distance, taken);
        QCOMPARE(g_x_axis[n - 1], dmax * (unit == 1 ? 1.0 / g_feet_per_metre : g_feet_per_metre));

        const QString second = dir.filePath(QStringLiteral("second.csv"));
        QVERIFY(measure_data_file::write_file(second, 0, QStringLiteral("12-22-2016 14:06")));
        g_system_setting.unit_index = unit;
        QCOMPARE(int(measure_data_file::import_file(second, 0, nullptr, answer_yes)), int(data_file::imported));
        QCOMPARE(g_devtest_setting.start_distance, start);
        QCOMPARE(g_devtest_setting.end_distance, dmax);
    }

    // --- calibration file --------------------------------------------------------------
    // A calibration of the default kit imported under another kit comes with it; one whose
    // kit cannot be stored is not taken: the kit, the calibration in force and the stored
    // one stay as they were.
    void a_calibration_whose_kit_cannot_be_stored_is_not_imported()
    {
        QTemporaryDir dir;
        make_calibration();
        const QString path = dir.filePath(QStringLiteral("cal.csv"));
        QVERIFY(cal_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        load_default_system_para();
        g_devtest_setting.cal_kit_type = 2;
        put_cal_on(0);
        QVERIFY(QDir().mkpath(g_data_dir));
        QVERIFY(save_system_setting_all());
        QFile::remove(g_data_dir + k_last_cal_file);
        const QByteArray devtest = read_all(g_data_dir + k_devtest_setting_file);
        const QByteArray signal = read_all(g_data_dir + k_signal_setting_file);
        data_file::refusal why;
        {
            write_protected protect(g_data_dir + k_devtest_setting_file);
            QVERIFY(protect.active());
            QCOMPARE(int(cal_data_file::import_file(path, answer_yes, &why)), int(data_file::not_stored));
        }
        QCOMPARE(int(why.store_cause), int(write_failure::write_protected));
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        QVERIFY(!g_cal_on);
        QCOMPARE(g_signal_setting.points_index, signal_setting_defaults().points_index);
        QVERIFY(!QFile::exists(g_data_dir + k_last_cal_file));
        QCOMPARE(read_all(g_data_dir + k_devtest_setting_file), devtest);
        QCOMPARE(read_all(g_data_dir + k_signal_setting_file), signal);
    }

    // A calibration file names no kit. One made under User Define 40 / -20 and imported
    // where those phases are in force (or left under the electronic kit) comes with that
    // kit, type and phases, in force and recorded with the stored calibration; the
    // question before it names the kit found. Imported where only the Default kit or the
    // Default phases are known, no kit reproduces its terms: the question says so, its
    // terms stay as the file gave them under the Default kit, and no standard joins it.
    void an_imported_calibration_comes_with_the_kit_its_terms_were_solved_with_data()
    {
        QTest::addColumn<int>("type_in_force");
        QTest::addColumn<double>("open_in_force");
        QTest::addColumn<double>("short_in_force");
        QTest::addColumn<bool>("found");
        QTest::newRow("User Define 40 / -20 in force") << 1 << 40.0 << -20.0 << true;
        QTest::newRow("the electronic kit, 40 / -20 left") << 2 << 40.0 << -20.0 << true;
        QTest::newRow("Default in force") << 0 << 12.0 << 12.0 << false;
        QTest::newRow("the electronic kit, the Default phases left") << 2 << 12.0 << 12.0 << false;
    }
    void an_imported_calibration_comes_with_the_kit_its_terms_were_solved_with()
    {
        QFETCH(int, type_in_force);
        QFETCH(double, open_in_force);
        QFETCH(double, short_in_force);
        QFETCH(bool, found);
        QTemporaryDir dir;
        make_calibration();
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = 40.0;
        g_devtest_setting.cal_short_phase = -20.0;
        QVERIFY(calculate_abc(1));
        const cplx a_made = term(0, 136);
        const QString path = dir.filePath(QStringLiteral("cal.csv"));
        QVERIFY(cal_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));

        make_calibration(); // another calibration in force, of the Default kit
        g_devtest_setting.cal_kit_type = type_in_force;
        g_devtest_setting.cal_open_phase = open_in_force;
        g_devtest_setting.cal_short_phase = short_in_force;
        QVERIFY(QDir().mkpath(g_data_dir));
        QVERIFY(save_system_setting_all());
        calibration_kit asked_with{-3, 0.0, 0.0};
        const cal_data_file::kit_question ask = [&asked_with](const data_file::sweep_header&, const calibration_kit& kit) {
            asked_with = kit;
            return true;
        };
        QCOMPARE(int(cal_data_file::import_file(path, ask)), int(data_file::imported));
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(std::abs(term(0, 136) - a_made) <= 1e-5 * std::abs(a_made));
        const calibration_kit kit = found ? calibration_kit{1, 40.0, -20.0} : calibration_kit{0, 12.0, 12.0};
        QCOMPARE(asked_with.type, found ? 1 : int(k_cal_kit_unknown));
        QCOMPARE(g_devtest_setting.cal_kit_type, kit.type);
        QCOMPARE(g_devtest_setting.cal_open_phase, kit.open_phase);
        QCOMPARE(g_devtest_setting.cal_short_phase, kit.short_phase);
        QCOMPARE(g_stored_cal_kit.type, kit.type);
        QCOMPARE(g_stored_cal_kit.open_phase, kit.open_phase);
        QCOMPARE(kit_in_force_reproduces_calibration(), found);
        // A start finds it under that kit, as the settings stored it.
        put_cal_on(false);
        load_all_setting();
        QCOMPARE(g_devtest_setting.cal_kit_type, kit.type);
        QCOMPARE(g_devtest_setting.cal_open_phase, kit.open_phase);
        QVERIFY(load_last_cal_file());
        QCOMPARE(kit_in_force_reproduces_calibration(), found);
    }

    // The question before a calibration file replaces the one in force names the kit
    // found for it, or says that none was and what that means.
    void the_import_question_names_the_kit_found_data()
    {
        QTest::addColumn<int>("found_type"); // -2: none found
        QTest::addColumn<int>("type_before");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("line");
        const QString file = QStringLiteral("The file's calibration: 100 - 500 MHz, 137 points");
        const QString none = QStringLiteral(". No kit here reproduces its terms, so no standard can be measured alone "
                                            "over it: measure all three standards");
        QTest::newRow("User Define found under Default")
            << 1 << 0 << "Replace the calibration in force and the kit?"
            << file + QStringLiteral(", with the User Define (40 / -20) kit in place of Default");
        QTest::newRow("User Define found under it") << 1 << 1 << "Replace the calibration in force?" << file;
        QTest::newRow("none found under Default") << -2 << 0 << "Replace the calibration in force?" << file + none;
        QTest::newRow("none found under User Define")
            << -2 << 1 << "Replace the calibration in force?" << file + none;
        QTest::newRow("none found under the electronic kit")
            << -2 << 2 << "Replace the calibration in force and the kit?"
            << file + QStringLiteral(", with the Default kit in place of RaroDur") + none;
    }
    void the_import_question_names_the_kit_found()
    {
        QFETCH(int, found_type);
        QFETCH(int, type_before);
        QFETCH(QString, question);
        QFETCH(QString, line);
        const calibration_kit user{1, 40.0, -20.0};
        const calibration_kit before
            = type_before == 0 ? calibration_kit{0, 12.0, 12.0} : type_before == 1 ? user : calibration_kit{2, 0.0, 0.0};
        const calibration_kit brought = found_type == 1 ? user : calibration_kit{k_cal_kit_unknown, 0.0, 0.0};
        const QStringList lines = save_import::calibration_question_lines(2, 100.0, 500.0, 0, before, brought);
        QCOMPARE(lines.value(0), question);
        QCOMPARE(lines.value(1), line);
    }

    void cal_file_round_trip_restores_the_calibration()
    {
        QTemporaryDir dir;
        make_calibration();
        const cplx a5 = term(0, 5), c136 = term(2, 136);
        const double raw = g_cal_raw[2][1][70];
        const QString path = dir.filePath(QStringLiteral("cal.csv"));
        QVERIFY(cal_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        const QList<QByteArray> lines = read_all(path).split('\n');
        QCOMPARE(lines.size(), 5 + 137 + 1); // every line, the last row included, ends in "\n"
        QCOMPARE(lines[0], QByteArray("File Name:,Calibration"));
        QCOMPARE(lines[3], QByteArray("Signal Resolution Pnts:,137"));
        QCOMPARE(lines[4], QByteArray("Date Time:,12-22-2016 14:05"));
        QCOMPARE(lines[5].count(','), 15);
        QVERIFY(lines[5].endsWith(','));

        load_default_system_para();
        g_devtest_setting.cal_kit_type = 2;
        put_cal_on(0);
        // None in force or stored: nothing is replaced, so nothing is asked.
        QFile::remove(settings_file_path(k_last_cal_file));
        g_trace_pages[4][1][3] = 9.0;
        std::memset(g_freq_axis, 0, sizeof g_freq_axis);
        QCOMPARE(cal_data_file::import_file(path), data_file::imported);
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        QCOMPARE(g_signal_setting.stop_freq, 500.0);
        QCOMPARE(g_signal_setting.points_index, 0);
        // The frequencies of the imported sweep, for the next saved data file.
        QCOMPARE(g_freq_axis[0], 100.0);
        QVERIFY(qAbs(g_freq_axis[68] - 300.0) < 1e-9);
        QVERIFY(qAbs(g_freq_axis[136] - 500.0) < 1e-9);
        QCOMPARE(g_devtest_setting.cal_kit_type, 0);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_trace_pages[4][1][3], 0.0);
        QVERIFY(qAbs(g_cal_raw[2][1][70] - raw) <= 1e-5 * qAbs(raw));
        QCOMPARE(term_length(g_abc_terms[0]), 137);
        QVERIFY(std::abs(term(0, 5) - a5) <= 1e-5 * std::abs(a5));
        QVERIFY(std::abs(term(2, 136) - c136) <= 1e-5 * std::abs(c136) + 1e-9);
        // Stored as the last calibration too.
        QVERIFY(load_last_cal_file());
    }

    // A calibration made over a signal-list row's sweep (870.125..2485.375 MHz) and saved
    // imports again once another sweep is in force, at the edges its six digits keep.
    void cal_file_of_a_list_row_sweep_reads_back()
    {
        QTemporaryDir dir;
        make_calibration();
        g_signal_setting.start_freq = 870.125;
        g_signal_setting.stop_freq = 2485.375;
        const QString path = dir.filePath(QStringLiteral("cal.csv"));
        QVERIFY(cal_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        load_default_system_para();
        put_cal_on(0);
        QFile::remove(settings_file_path(k_last_cal_file)); // none stored either: nothing asked
        QCOMPARE(int(cal_data_file::import_file(path)), int(data_file::imported));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.start_freq, 870.125);
        QVERIFY(same_as_written(g_signal_setting.stop_freq, 2485.375));
        QCOMPARE(g_signal_setting.points_index, 0);
    }

    void cal_file_of_raw_sweeps_solves_the_terms()
    {
        QTemporaryDir dir;
        make_calibration();
        const cplx b10 = term(1, 10);
        QByteArray text = "File Name:,Calibration\nSignal Start Frequency:,100\n"
                          "Signal Stop Frequency:,500\nSignal Resolution Pnts:,137\n"; // no date line
        for (int i = 0; i < 137; ++i) {
            for (int s = 0; s < 3; ++s)
                for (int c = 0; c < 3; ++c)
                    text += QByteArray::number(g_cal_raw[s][c][i], 'g', 10) + ',';
            text += '\n';
        }
        load_default_system_para();
        const QString path = write_fixture(dir, text);
        QCOMPARE(cal_data_file::import_file(path, answer_yes), data_file::imported);
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(std::abs(term(1, 10) - b10) <= 1e-6 * std::abs(b10) + 1e-12);
    }

    void cal_file_malformed_changes_nothing_data()
    {
        const QByteArray full = cal_rows(137, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("empty file") << QByteArray() << int(data_file::wrong_type);
        QTest::newRow("tagged DTF") << cal_header("DTF", "100", "137") + full << int(data_file::wrong_type);
        QTest::newRow("start 0") << cal_header("Calibration", "0", "137") + full << int(data_file::out_of_range);
        QTest::newRow("start not a number")
            << cal_header("Calibration", "abc", "137") + full << int(data_file::out_of_range);
        QTest::newRow("2207 points past the raw columns")
            << cal_header("Calibration", "100", "2207") + cal_rows(2207, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,")
            << int(data_file::points_not_available);
        QTest::newRow("an empty field in a row")
            << cal_header("Calibration", "100", "137") + "1,2,3,4,,5,6,7,8,9,1,0,0,0,0,0,\n"
                   + cal_rows(136, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,")
            << int(data_file::incomplete);
        QTest::newRow("raw sweeps, an empty field in a row")
            << cal_header("Calibration", "100", "137") + "1,2,3,4,,5,6,7,8,9,\n" + cal_rows(136, "1,2,3,4,5,6,7,8,9,")
            << int(data_file::incomplete);
        QTest::newRow("fewer rows than points")
            << cal_header("Calibration", "100", "137") + cal_rows(136, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,")
            << int(data_file::incomplete);
        QTest::newRow("header without rows") << cal_header("Calibration", "100", "137") << int(data_file::no_rows);
        QTest::newRow("more rows than points")
            << cal_header("Calibration", "100", "137") + cal_rows(138, "1,2,3,4,5,6,7,8,9,1,0,0,0,0,0,")
            << int(data_file::incomplete);
        // A count the instrument does not have is not read as the first one.
        QTest::newRow("points not a count of the list")
            << cal_header("Calibration", "100", "550") + full << int(data_file::incomplete);
        QTest::newRow("points not a number")
            << cal_header("Calibration", "100", "abc") + full << int(data_file::incomplete);
        QTest::newRow("short row") << cal_header("Calibration", "100", "137") + "1,2,3,4,5,\n" + full
                                   << int(data_file::incomplete);
        QTest::newRow("non-numeric value")
            << cal_header("Calibration", "100", "137") + "1,2,3,4,x,6,7,8,9,1,0,0,0,0,0,\n" + full
            << int(data_file::incomplete);
        QTest::newRow("missing header line")
            << QByteArray("File Name:,Calibration\nSignal Start Frequency:,100\nSignal Resolution Pnts:,137\n")
                   + full
            << int(data_file::incomplete);
        // Identical standards determine no terms.
        QTest::newRow("raw sweeps without terms")
            << cal_header("Calibration", "100", "137") + cal_rows(137, "1,1,0,1,1,0,1,1,0,")
            << int(data_file::incomplete);
    }
    void cal_file_malformed_changes_nothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QTemporaryDir dir;
        make_calibration();
        g_signal_setting.stop_freq = 500.0;
        g_devtest_setting.cal_kit_type = 2;
        g_trace_pages[0][0][0] = -3.0;
        const cplx a0 = term(0, 0);
        const double raw = g_cal_raw[1][0][10];
        QCOMPARE(int(cal_data_file::import_file(write_fixture(dir, text))), status);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.start_freq, 100.0);
        QCOMPARE(g_signal_setting.points_index, 0);
        QCOMPARE(g_devtest_setting.cal_kit_type, 2);
        QCOMPARE(g_cal_raw[1][0][10], raw);
        QCOMPARE(term(0, 0), a0);
        QCOMPARE(g_trace_pages[0][0][0], -3.0);
    }

    // Terms the file's own raw sweeps do not give are damaged: refused before anything
    // changes, so the good calibration in force and the last-calibration file stay.
    void cal_file_whose_terms_its_raw_sweeps_do_not_give_data()
    {
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("A of 1e-30 with C of 0") << QList<int>{9, 10, 13, 14} << QByteArray("1e-30");
        QTest::newRow("B of 3e38") << QList<int>{11} << QByteArray("3e38");
        QTest::newRow("C of 1") << QList<int>{13} << QByteArray("1");
    }
    void cal_file_whose_terms_its_raw_sweeps_do_not_give()
    {
        QFETCH(QList<int>, fields);
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        make_calibration();
        QList<QByteArray> lines = cal_data_file::file_text(QStringLiteral("12-22-2016 14:05")).split('\n');
        QList<QByteArray> row = lines[5 + 60].split(',');
        for (int f : fields)
            row[f] = f == fields.first() ? value : QByteArray("0");
        lines[5 + 60] = row.join(',');
        const QByteArray text = lines.join('\n');

        // The calibration in force is another one (100..1000 MHz), stored as the last.
        g_signal_setting.stop_freq = 1000.0;
        QVERIFY(calculate_abc(1));
        QVERIFY(save_last_cal_file());
        const QByteArray last = read_all(settings_file_path(k_last_cal_file));
        const cplx a0 = term(0, 0);
        g_trace_pages[0][0][0] = -3.0;
        QCOMPARE(int(cal_data_file::import_file(write_fixture(dir, text))), int(data_file::incomplete));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.stop_freq, 1000.0);
        QCOMPARE(term(0, 0), a0);
        QCOMPARE(g_trace_pages[0][0][0], -3.0);
        QCOMPARE(read_all(settings_file_path(k_last_cal_file)), last);

        // The file as written imports.
        const QByteArray good = cal_data_file::file_text(QStringLiteral("12-22-2016 14:05"));
        QCOMPARE(int(cal_data_file::import_file(write_fixture(dir, good), answer_yes)), int(data_file::imported));
    }

    // Data the start-up loader would refuse is refused on import too, before anything
    // changes: the calibration in force, the traces and the last-calibration file stay.
    void cal_file_the_loader_refuses_is_not_imported_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::newRow("all-zero rows") << cal_rows(137, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
        QTest::newRow("all-zero raw sweeps") << cal_rows(137, "0,0,0,0,0,0,0,0,0,");
        QTest::newRow("measured, A and C zero") << cal_rows(137, "1,2,3,4,5,6,7,8,9,0,0,1,0,0,0,");
        // Numbers no reflectometer reports and no standards solve to: refused, not Cal.On.
        QTest::newRow("terms of 1e300") << cal_rows(137, "1,2,3,4,5,6,7,8,9,1e300,1e300,1e300,1e300,1e300,1e300,");
        QTest::newRow("a gain of 1e300") << cal_rows(137, "1,2,1e300,4,5,6,7,8,9,1,0,0,0,0,0,");
        QTest::newRow("raw sweeps of 1e300") << cal_rows(137, "1e300,1e300,1e300,4,5,6,7,8,9,");
    }
    void cal_file_the_loader_refuses_is_not_imported()
    {
        QFETCH(QByteArray, rows);
        QTemporaryDir dir;
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QString last_path = settings_file_path(k_last_cal_file);
        const QByteArray last = read_all(last_path);
        const cplx a0 = term(0, 0);
        g_trace_pages[0][0][0] = -3.0;

        const QString path = write_fixture(dir, cal_header("Calibration", "100", "137") + rows);
        QCOMPARE(int(cal_data_file::import_file(path)), int(data_file::incomplete));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(term(0, 0), a0);
        QCOMPARE(g_trace_pages[0][0][0], -3.0);
        QCOMPARE(read_all(last_path), last);

        // The loader's verdict on the same rows is the same.
        QFile f(last_path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("100,\n500,\n0,\n" + rows);
        f.close();
        QVERIFY(!load_last_cal_file());
    }

    // --- power-meter file --------------------------------------------------------------
    void pm_file_written_as_the_instrument_reads_it()
    {
        QTemporaryDir dir;
        make_tpm_recording(3);
        const QString path = dir.filePath(QStringLiteral("pm.csv"));
        QVERIFY(pm_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        QCOMPARE(read_all(path),
                 QByteArray("File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,2\n"
                            "Total Time(s):,360\nTime Span:,1us  \nCCDF Threshold(dBm):,17\n"
                            "Date Time:,12-22-2016 14:05\n"
                            "Average Power,Peak Power,Crest Factor,CCDF,\n"
                            "10,12,13,14,\n10.05,12.05,13.05,14.05,\n10.1,12.1,13.1,14.1,\n"));

        for (auto& s : g_pm_series)
            s.clear();
        g_pm_setting.frq_idx = 5;
        g_pm_setting.time_span_idx = 0;
        QCOMPARE(pm_data_file::import_file(path), data_file::imported);
        QCOMPARE(g_pm_setting.frq_idx, 1);
        QCOMPARE(g_pm_setting.frq, 870.0);
        QCOMPARE(g_pm_setting.time_span_idx, 1);
        QCOMPARE(g_pm_series[3].size(), 3);
        QCOMPARE(g_pm_series[3][2], QPointF(2, 13.1));
        QCOMPARE(g_pm_series[6].size(), 0);

        // An SPM file ends after its header.
        g_pm_setting.dev_type_idx = 2;
        QCOMPARE(pm_data_file::file_text(QStringLiteral("x")).count('\n'), 8);
    }

    void pm_file_lines_by_type_and_mode_data()
    {
        QTest::addColumn<int>("dev_type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("mode");
        QByteArray burst = pm_header("TPM", "Burst", "2") + "Burst Power,Peak Power,Duty Cycle,\n";
        for (int k = 0; k < 20; ++k)
            burst += "1,2,0.5,\n";
        QTest::newRow("TPM burst") << 0 << burst << 8 << 20 << 1;
        QTest::newRow("DPM normal") << 1 << pm_header("DPM", "Normal", "2") + "h,\n5,1,6,\n5,1,6,\n" << 1 << 2 << 0;
        QTest::newRow("DPM burst") << 1 << pm_header("DPM", "Burst", "2") + "Burst Power,\n7,\n" << 6 << 1 << 1;
    }
    void pm_file_lines_by_type_and_mode()
    {
        QFETCH(int, dev_type);
        QFETCH(QByteArray, text);
        QFETCH(int, series);
        QFETCH(int, samples);
        QFETCH(int, mode);
        QTemporaryDir dir;
        make_tpm_recording(0);
        g_pm_setting.dev_type_idx = dev_type;
        QCOMPARE(pm_data_file::import_file(write_fixture(dir, text)), data_file::imported);
        QCOMPARE(g_pm_series[series].size(), samples);
        QCOMPARE(g_pm_series[series].last().x(), double(samples - 1));
        QCOMPARE(int(g_pm_setting.mode_idx), mode);
    }

    void pm_file_band_and_time_span_fields()
    {
        QTemporaryDir dir;
        make_tpm_recording(0);
        QByteArray text = pm_header("TPM", "Normal", "2") + "h,\n1,2,3,4,\n";
        text.replace("Band:,GSM900", "Band:,1850").replace("Time Span:,0.1us", "Time Span:,1us");
        g_pm_setting.time_span_idx = 3;
        QCOMPARE(pm_data_file::import_file(write_fixture(dir, text)), data_file::imported);
        QCOMPARE(int(g_pm_setting.frq_type_idx), 1);
        QCOMPARE(g_pm_setting.frq, 1850.0);
        QCOMPARE(g_pm_setting.time_span_idx, 0); // "1us" without its blanks is no time span
    }

    void pm_file_malformed_keeps_the_recording_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        const QByteArray rows = "h,\n1,2,3,4,\n";
        QTest::newRow("empty file") << QByteArray() << int(data_file::wrong_type);
        QTest::newRow("DPM file on a TPM") << pm_header("DPM", "Normal", "2") + rows << int(data_file::wrong_type);
        // Saved before any sample: of the meter connected, and holding no reading.
        QTest::newRow("no samples") << pm_header("TPM", "Normal", "2") + "h,\n" << int(data_file::no_rows);
        QTest::newRow("no samples, no heading line") << pm_header("TPM", "Burst", "2") << int(data_file::no_rows);
        QTest::newRow("DPM file of no samples on a TPM") << pm_header("DPM", "Normal", "2") + "h,\n"
                                                          << int(data_file::wrong_type);
        QTest::newRow("short data line") << pm_header("TPM", "Normal", "2") + rows + "1,2,\n"
                                         << int(data_file::incomplete);
        QTest::newRow("non-numeric value") << pm_header("TPM", "Normal", "2") + "h,\n1,x,3,4,\n"
                                           << int(data_file::incomplete);
        QTest::newRow("an empty field in a data line") << pm_header("TPM", "Normal", "2") + "h,\n1,,2,3,4,\n"
                                                       << int(data_file::incomplete);
        // Read without it, the line would be a Burst sample of three values.
        QTest::newRow("an empty field among four") << pm_header("TPM", "Normal", "2") + "h,\n1,2,,4,\n"
                                                   << int(data_file::incomplete);
        QTest::newRow("an empty field in a header line")
            << QByteArray(pm_header("TPM", "Normal", "2")).replace("Total Time(s):,360", "Total Time(s):,,360") + rows
            << int(data_file::incomplete);
        QTest::newRow("missing header line")
            << QByteArray("File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,2\n"
                          "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,x\n")
                   + rows + rows
            << int(data_file::incomplete);
        QTest::newRow("interval 0") << pm_header("TPM", "Normal", "0") + rows << int(data_file::out_of_range);
        // Rows that do not fit the "Mode:" line: the trend of that mode would be empty.
        QTest::newRow("Burst rows under Normal") << pm_header("TPM", "Normal", "2") + "h,\n1,2,3,\n1,2,3,\n"
                                                 << int(data_file::incomplete);
        QTest::newRow("Normal rows under Burst") << pm_header("TPM", "Burst", "2") + rows
                                                 << int(data_file::incomplete);
        QTest::newRow("a Normal row among Burst rows")
            << pm_header("TPM", "Burst", "2") + "h,\n1,2,3,\n1,2,3,4,\n" << int(data_file::incomplete);
        QTest::newRow("a mode of neither kind") << QByteArray(pm_header("TPM", "Normal", "2")).replace("Mode:,Normal", "Mode:,Fast") + rows
                                                << int(data_file::incomplete);
        // Readings the meter does not measure (its frame would carry them), or settings
        // it cannot take.
        QTest::newRow("average power 327.67 dBm") << pm_header("TPM", "Normal", "2") + "h,\n327.67,2,3,4,\n"
                                                  << int(data_file::incomplete);
        QTest::newRow("CCDF 100.1 %") << pm_header("TPM", "Normal", "2") + "h,\n1,2,3,100.1,\n"
                                      << int(data_file::incomplete);
        QTest::newRow("Burst duty cycle 327.67 %") << pm_header("TPM", "Burst", "2") + "h,\n1,2,327.67,\n"
                                                   << int(data_file::incomplete);
        QTest::newRow("average power 1e300") << pm_header("TPM", "Normal", "2") + "h,\n1e300,2,3,4,\n"
                                             << int(data_file::incomplete);
        QTest::newRow("CCDF 1e300") << pm_header("TPM", "Normal", "2") + "h,\n1,2,3,1e300,\n"
                                    << int(data_file::incomplete);
        QTest::newRow("Burst duty cycle -1e300") << pm_header("TPM", "Burst", "2") + "h,\n1,2,-1e300,\n"
                                                 << int(data_file::incomplete);
        QTest::newRow("peak power 400 dBm") << pm_header("TPM", "Normal", "2") + "h,\n1,400,3,4,\n"
                                            << int(data_file::incomplete);
        QTest::newRow("user frequency 1e300")
            << QByteArray(pm_header("TPM", "Normal", "2")).replace("Band:,GSM900", "Band:,1e300") + rows
            << int(data_file::out_of_range);
        QTest::newRow("CCDF threshold 1e300")
            << QByteArray(pm_header("TPM", "Normal", "2")).replace("(dBm):,17", "(dBm):,1e300") + rows
            << int(data_file::out_of_range);
        // What the settings dialog cannot enter, the loader would not keep at the next start.
        QTest::newRow("user frequency 4500 MHz")
            << QByteArray(pm_header("TPM", "Normal", "2")).replace("Band:,GSM900", "Band:,4500") + rows
            << int(data_file::out_of_range);
        QTest::newRow("total 1 s") << QByteArray(pm_header("TPM", "Normal", "1")).replace("Total Time(s):,360", "Total Time(s):,1") + rows
                                   << int(data_file::out_of_range);
        // Past the settings' 2 h, a recording would outgrow the file the program reads back.
        QTest::newRow("total 7201 s") << QByteArray(pm_header("TPM", "Normal", "1")).replace("Total Time(s):,360", "Total Time(s):,7201") + rows
                                      << int(data_file::out_of_range);
    }
    void pm_file_malformed_keeps_the_recording()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QTemporaryDir dir;
        make_tpm_recording(5);
        QCOMPARE(int(pm_data_file::import_file(write_fixture(dir, text))), status);
        QCOMPARE(g_pm_series[0].size(), 5);
        QCOMPARE(g_pm_setting.plot_interval, 2);
        QCOMPARE(g_pm_setting.time_span_idx, 1);
    }

    // A whole file over a recorded trend replaces it only on the user's word, asked once;
    // no question at all keeps it. A refused file asks nothing, and no trend asks nothing.
    void pm_file_replaces_a_trend_only_when_asked_data()
    {
        QTest::addColumn<int>("recorded"); // samples of the trend before the import
        QTest::addColumn<bool>("file_whole");
        QTest::addColumn<int>("answer"); // -1: no question given
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("status");
        QTest::newRow("trend, Ok") << 5 << true << 1 << 1 << int(data_file::imported);
        QTest::newRow("trend, Cancel") << 5 << true << 0 << 1 << int(data_file::declined);
        QTest::newRow("trend, nobody asked") << 5 << true << -1 << 0 << int(data_file::declined);
        QTest::newRow("trend, refused file") << 5 << false << 1 << 0 << int(data_file::incomplete);
        QTest::newRow("no trend") << 0 << true << 0 << 0 << int(data_file::imported);
    }
    void pm_file_replaces_a_trend_only_when_asked()
    {
        QFETCH(int, recorded);
        QFETCH(bool, file_whole);
        QFETCH(int, answer);
        QFETCH(int, asked);
        QFETCH(int, status);
        QTemporaryDir dir;
        make_tpm_recording(recorded);
        const QByteArray text = pm_header("TPM", "Normal", "3") + "h,\n1,2,3,4,\n" + (file_whole ? "" : "1,2,x,4,\n");
        int questions = 0;
        const pm_data_file::trend_question ask = [&questions, answer] {
            ++questions;
            return answer == 1;
        };
        QCOMPARE(int(pm_data_file::import_file(write_fixture(dir, text), answer < 0 ? pm_data_file::trend_question() : ask)),
                 status);
        QCOMPARE(questions, asked);
        const bool taken = status == data_file::imported;
        QCOMPARE(g_pm_series[0].size(), taken ? 1 : recorded);
        QCOMPARE(g_pm_setting.plot_interval, taken ? 3 : 2);
    }

    // The longest recording the settings allow (1 s for 7200 s: 7201 samples) comes back
    // whole: the reader stopped at 4096 lines and kept 4087 samples.
    void pm_file_of_the_longest_recording_comes_back_whole()
    {
        QTemporaryDir dir;
        make_tpm_recording(7201);
        g_pm_setting.plot_interval = 1;
        g_pm_setting.plot_total_seconds = 7200;
        const QString path = dir.filePath(QStringLiteral("long.csv"));
        QVERIFY(pm_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        QCOMPARE(read_all(path).count('\n'), 9 + 7201);
        make_tpm_recording(0);
        QCOMPARE(pm_data_file::import_file(path), data_file::imported);
        for (int s : {0, 2, 3, 4})
            QCOMPARE(g_pm_series[s].size(), 7201);
        QCOMPARE(g_pm_series[4].last(), QPointF(7200, 10.0 + 4 + (7200 % 250) * 0.05));
        QCOMPARE(g_pm_setting.plot_interval, 1);
        QCOMPARE(g_pm_setting.plot_total_seconds, 7200);
    }

    // A file longer than any of its kind the program writes is refused whole, with
    // nothing changed, rather than read in part; blank lines at its end do not count.
    void files_longer_than_the_program_writes_are_refused_data()
    {
        QTest::addColumn<int>("kind"); // 0 measurement, 1 calibration, 2 power meter, 3 spectrum
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("measurement, the largest sweep") << 0 << measure_file(0, 1103) << int(data_file::imported);
        // The largest listed count is read whole, and refused for its count.
        const QByteArray listed = measure_file(0, 2207);
        QTest::newRow("measurement, 2207 points") << 0 << listed << int(data_file::points_not_available);
        QTest::newRow("measurement, 2207 points and a row more")
            << 0 << listed + "55.175,-42.07\n" << int(data_file::too_long);
        QTest::newRow("measurement, 2207 points and blank lines")
            << 0 << listed + "\n\r\n , ,\n" << int(data_file::points_not_available);
        QTest::newRow("calibration, 2207 points and a row more")
            << 1 << cal_header("Calibration", "100", "2207") + cal_rows(2208, "1,2,3,4,5,6,7,8,9,")
            << int(data_file::too_long);
        const auto recording = [](int samples) {
            return pm_header("TPM", "Normal", "1") + "Average Power,Peak Power,Crest Factor,CCDF,\n"
                   + cal_rows(samples, "-55,30,85,1,");
        };
        QTest::newRow("power meter, 7201 samples") << 2 << recording(7201) << int(data_file::imported);
        QTest::newRow("power meter, 7202 samples") << 2 << recording(7202) << int(data_file::too_long);
        QTest::newRow("power meter, 7201 samples and blank lines")
            << 2 << recording(7201) + "\n,,,\r\n" << int(data_file::imported);
        make_spectrum_trace();
        const QByteArray spectrum = spectrum_data_file::file_text(QStringLiteral("x"));
        QTest::newRow("spectrum, 551 rows") << 3 << spectrum << int(data_file::imported);
        QTest::newRow("spectrum, a row more") << 3 << spectrum + "238,-35,\n" << int(data_file::too_long);
    }
    void files_longer_than_the_program_writes_are_refused()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QTemporaryDir dir;
        import_changes_nothing_unless_taken(kind, write_fixture(dir, text), status);
    }

    // A file of gigabytes that starts as a good file of its kind is refused by each
    // import for its size before it is read, with nothing changed; the log names the size.
    void files_larger_than_their_format_holds_are_not_read_data()
    {
        QTest::addColumn<int>("kind"); // as above
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("max_lines");
        QTest::newRow("measurement") << 0 << measure_file(0, 137) << measure_data_file::max_lines();
        QTest::newRow("calibration") << 1 << cal_header("Calibration", "100", "137") + cal_rows(137, "1,2,3,4,5,6,7,8,9,")
                                     << cal_data_file::max_lines();
        QTest::newRow("power meter") << 2 << pm_header("TPM", "Normal", "1") + "Average Power,Peak Power,Crest Factor,CCDF,\n"
                                     << pm_data_file::max_lines();
        QTest::newRow("spectrum") << 3 << QByteArray("File Name:,Spectrum\n") << spectrum_data_file::max_lines();
    }
    void files_larger_than_their_format_holds_are_not_read()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, head);
        QFETCH(int, max_lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.csv"));
        QVERIFY(make_sparse_file(path, head));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 not read: %2 bytes, more than the %3 a file of its kind holds")
                                                          .arg(path).arg(k_sparse_file_size).arg(data_file::max_bytes(max_lines))));
        import_changes_nothing_unless_taken(kind, path, data_file::too_large);
    }

    // --- spectrum file -----------------------------------------------------------------
    void spectrum_file_round_trip()
    {
        QTemporaryDir dir;
        make_spectrum_trace();
        g_spectrum_setting.detector_type_idx = 2;
        g_spectrum_setting.trigger_type_idx = 2;
        g_spectrum_setting.trace_type_idx = 1;
        g_spectrum_setting.rbw = 30.0;
        g_spectrum_setting.cnratio_carrier_bw = 3999.75;
        g_spectrum_setting.unit_type_idx = 3;
        const spectrum_setting saved = g_spectrum_setting;
        const QString path = dir.filePath(QStringLiteral("s.csv"));
        QVERIFY(spectrum_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        const QList<QByteArray> lines = read_all(path).split('\n');
        QCOMPARE(lines.size(), 30 + 551 + 1);
        QCOMPARE(lines[5], QByteArray("RBW:,30"));
        QCOMPARE(lines[9], QByteArray("Detector Type:,RMS"));
        QCOMPARE(lines[14], QByteArray("Points:,551"));
        QCOMPARE(lines[28], QByteArray("CNRatio_CarrierBW:,3999.75"));
        QCOMPARE(lines[30], QByteArray("500.000000,-90,"));

        load_default_spectrum_para();
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
        std::memset(g_x_axis, 0, sizeof g_x_axis);
        QCOMPARE(spectrum_data_file::import_file(path), data_file::imported);
        // The rows' frequencies are the axis, not a range the header's values make.
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_x_axis[i], 500.0 + i * 0.25);
        QCOMPARE(g_spectrum_setting.detector_type_idx, 2);
        QCOMPARE(g_spectrum_setting.trigger_type_idx, 2);
        QCOMPARE(g_spectrum_setting.trace_type_idx, 1);
        QCOMPARE(g_spectrum_setting.unit_type_idx, 3);
        QCOMPARE(g_spectrum_setting.rbw, saved.rbw);
        QCOMPARE(g_spectrum_setting.cnratio_carrier_bw, saved.cnratio_carrier_bw);
        QCOMPARE(g_spectrum_setting.ebw_xdb, saved.ebw_xdb);
        QVERIFY(qAbs(g_trace_pages[0][5][550] - (-90.0 + 55.0)) < 1e-9);
        QCOMPARE(g_trace_pages[2][5][10], g_trace_pages[0][5][10]);
    }

    void spectrum_file_malformed_changes_nothing_data()
    {
        make_spectrum_trace();
        const QByteArray good = spectrum_data_file::file_text(QStringLiteral("x"));
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("empty file") << QByteArray() << int(data_file::wrong_type);
        QTest::newRow("tagged DTF") << QByteArray(good).replace("File Name:,Spectrum", "File Name:,DTF")
                                    << int(data_file::wrong_type);
        QTest::newRow("rows missing") << good.left(good.lastIndexOf("\n", good.size() - 2) + 1)
                                      << int(data_file::incomplete);
        QTest::newRow("header without rows") << good.left(good.indexOf("\n500.000000,") + 1)
                                             << int(data_file::no_rows);
        QTest::newRow("header line missing") << QByteArray(good).replace("VBW:,", "").replace("\n30\n", "\n")
                                             << int(data_file::incomplete);
        QTest::newRow("non-numeric level") << QByteArray(good).replace("500.000000,-90,", "500.000000,loud,")
                                           << int(data_file::incomplete);
        QTest::newRow("non-numeric frequency") << QByteArray(good).replace("500.000000,-90,", "low,-90,")
                                               << int(data_file::incomplete);
        QTest::newRow("an empty field in a row") << QByteArray(good).replace("500.000000,-90,", "500.000000,,-90,")
                                                 << int(data_file::incomplete);
        QTest::newRow("an empty field in a header line")
            << QByteArray(good).replace("Detector Type:,", "Detector Type:,,") << int(data_file::incomplete);
        QTest::newRow("non-numeric setting") << QByteArray(good).replace("RBW:,", "RBW:,k")
                                             << int(data_file::incomplete);
        QTest::newRow("unit past the table") << QByteArray(good).replace("Unit Type:,0", "Unit Type:,7")
                                             << int(data_file::incomplete);
        // Sweeps the settings could not hold: the screen would run backwards or divide by
        // a zero span.
        const auto header = [&good](const char* from, const char* to) {
            QByteArray t(good);
            t.replace(from, to);
            if (t == good)  // a fixture that edits nothing would test nothing
                qFatal("no \"%s\" in the spectrum file", from);
            return t;
        };
        QTest::newRow("start above stop")
            << header("Start Frequency:,500\nStop Frequency:,1500\n", "Start Frequency:,1500\nStop Frequency:,500\n")
            << int(data_file::out_of_range);
        QTest::newRow("stop out of band") << header("Stop Frequency:,1500\n", "Stop Frequency:,6000\n")
                                          << int(data_file::out_of_range);
        QTest::newRow("start below the band") << header("Start Frequency:,500\n", "Start Frequency:,25\n")
                                              << int(data_file::out_of_range);
        QTest::newRow("zero span") << header("Span:,500\n", "Span:,0\n") << int(data_file::out_of_range);
        QTest::newRow("start equals stop") << header("Start Frequency:,500\n", "Start Frequency:,1500\n")
                                           << int(data_file::out_of_range);
        QTest::newRow("centre outside the band") << header("Center Frequency:,1000\n", "Center Frequency:,-3\n")
                                                 << int(data_file::out_of_range);
        QTest::newRow("RBW of 1 GHz") << header("RBW:,300\n", "RBW:,1e+06\n") << int(data_file::out_of_range);
        QTest::newRow("negative VBW") << header("VBW:,300\n", "VBW:,-300\n") << int(data_file::out_of_range);
        QTest::newRow("start beyond int") << header("Start Frequency:,500\n", "Start Frequency:,1e+300\n")
                                          << int(data_file::out_of_range);
        // Settings the dialog cannot enter, which the loader would not keep at the next start.
        QTest::newRow("offset beyond its entry") << header("OffsetdB:,0\n", "OffsetdB:,1e+300\n")
                                                 << int(data_file::out_of_range);
        QTest::newRow("EBW level above 0 dB") << header("EBW_XdB:,10\n", "EBW_XdB:,20\n")
                                              << int(data_file::out_of_range);
        QTest::newRow("sweep time 1 s") << header("Scan Time:,100\n", "Scan Time:,1000\n")
                                        << int(data_file::out_of_range);

        // Frequency columns that no sweep gives, under a header that is in order: a
        // damaged file.
        using edit = std::function<QByteArray(int, const QList<QByteArray>&)>;
        const auto column = [](const QByteArray& text, const edit& change) {
            const QByteArray t = with_frequencies(text, change);
            if (t == text)
                qFatal("the column edit changes nothing");
            return t;
        };
        const auto row_at = [](int row, const QByteArray& value) -> edit {
            return [row, value](int i, const QList<QByteArray>& c) { return i == row ? value : c[i]; };
        };
        const int damaged = data_file::incomplete;
        QTest::newRow("a row at 1211119 MHz") << column(good, row_at(200, "1211119")) << damaged;
        QTest::newRow("first row below the band") << column(good, row_at(0, "299.999999")) << damaged;
        QTest::newRow("last row above the band") << column(good, row_at(550, "4000.000001")) << damaged;
        QTest::newRow("NaN frequency") << column(good, row_at(300, "nan")) << damaged;
        QTest::newRow("infinite frequency") << column(good, row_at(550, "inf")) << damaged;
        QTest::newRow("two rows swapped") << column(good, [](int i, const QList<QByteArray>& c) {
            return c[i == 100 ? 101 : i == 101 ? 100 : i];
        }) << damaged;
        QTest::newRow("the column backwards")
            << column(good, [](int i, const QList<QByteArray>& c) { return c[550 - i]; }) << damaged;
        const edit row_101_as_row_100 = [](int i, const QList<QByteArray>& c) { return c[i == 101 ? 100 : i]; };
        load_default_spectrum_para();
        set_spectrum_sweep(1000.0, 1001.0);
        const QByteArray narrow = spectrum_data_file::file_text(QStringLiteral("x"));
        QTest::newRow("equal neighbours with six decimals, 1000..1001")
            << column(narrow, row_101_as_row_100) << damaged;
        // Six digits tell points 1.8 kHz apart below 1000 MHz.
        QTest::newRow("equal neighbours of six digits, 300..301")
            << column(six_digit_spectrum_file(300.0, 301.0), row_101_as_row_100) << damaged;
        // Six digits merge five or six points of 1000..1001, never ten.
        QTest::newRow("ten equal rows of six digits, 1000..1001")
            << column(six_digit_spectrum_file(1000.0, 1001.0),
                      [](int i, const QList<QByteArray>& c) { return c[i >= 100 && i < 110 ? 100 : i]; })
            << damaged;
        QTest::newRow("one frequency on every row")
            << column(narrow, [](int, const QList<QByteArray>&) { return QByteArray("1000"); }) << damaged;
    }
    void spectrum_file_malformed_changes_nothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QTemporaryDir dir;
        mark_spectrum_state();
        QCOMPARE(int(spectrum_data_file::import_file(write_fixture(dir, text))), status);
        QVERIFY(spectrum_state_as_marked());
    }

    // Seeded edits of the frequency column of the program's own files, fuzz-style: each
    // file is refused as damaged with nothing changed, or imported; and then the
    // program's own file of that state imports again to the same text and axis.
    void spectrum_file_column_edits_import_whole_or_not_at_all_data()
    {
        QTest::addColumn<QByteArray>("text");
        const char* const base_names[3] = {"1000..1001", "300..4000", "six digits 1000..1001"};
        QByteArray bases[3];
        for (int b = 0; b < 2; ++b) {
            load_default_spectrum_para();
            set_spectrum_sweep(b == 0 ? 1000.0 : 300.0, b == 0 ? 1001.0 : 4000.0);
            bases[b] = spectrum_data_file::file_text(QStringLiteral("x"));
        }
        bases[2] = six_digit_spectrum_file(1000.0, 1001.0);
        const QByteArray values[] = {"1211119", "-1", "0", "299.999", "4000.001", "1e308", "1000.5", "3999.99", "300"};
        QRandomGenerator random(20261214);
        for (int k = 0; k < 36; ++k) {
            const int b = k % 3;
            const int row = int(random.bounded(551));
            const int kind = int(random.bounded(4));
            const QByteArray value = values[random.bounded(int(sizeof values / sizeof values[0]))];
            const int other = std::min(550, row + 1 + int(random.bounded(5)));
            const int digit = int(random.bounded(10));
            const int at = int(random.bounded(12));
            QString what;
            const QByteArray text = with_frequencies(bases[b], [&](int i, const QList<QByteArray>& c) {
                switch (kind) {
                case 0: what = QStringLiteral("row %1 at %2").arg(row).arg(QLatin1String(value));
                        return i == row ? value : c[i];
                case 1: what = QStringLiteral("row %1 as row %2").arg(row).arg(other);
                        return c[i == row ? other : i];
                case 2: {
                    what = QStringLiteral("row %1, digit %2 up by %3").arg(row).arg(at).arg(1 + digit % 9);
                    QByteArray t = c[i];
                    if (i == row && at < t.size() && std::isdigit(static_cast<unsigned char>(t[at])))
                        t[at] = char('0' + (t[at] - '0' + 1 + digit % 9) % 10);
                    return t;
                }
                default: what = QStringLiteral("rows %1 and %2 swapped").arg(row).arg(other);
                         return c[i == row ? other : i == other ? row : i];
                }
            });
            QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3").arg(k).arg(QLatin1String(base_names[b]), what)))
                << text;
        }
    }
    void spectrum_file_column_edits_import_whole_or_not_at_all()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        mark_spectrum_state();
        const data_file::import_status status = spectrum_data_file::import_file(write_fixture(dir, text));
        if (status != data_file::imported) {
            QCOMPARE(status, data_file::incomplete);
            QVERIFY(spectrum_state_as_marked());
            return;
        }
        const std::vector<double> axis(g_x_axis, g_x_axis + 551);
        const QByteArray own = spectrum_data_file::file_text(QStringLiteral("x"));
        std::fill(g_x_axis, g_x_axis + 551, 0.0);
        QCOMPARE(spectrum_data_file::import_file(write_fixture(dir, own)), data_file::imported);
        QVERIFY(std::equal(axis.begin(), axis.end(), g_x_axis));
        QCOMPARE(spectrum_data_file::file_text(QStringLiteral("x")), own);
    }

    // Every frequency of the axis is in the file: even the closest points, 1 MHz / 550
    // apart, each have their own row text, which reads back as the axis within 1 Hz; the
    // imported axis is the file's, and saved again it gives the same text.
    void spectrum_file_keeps_every_frequency_of_the_axis_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("1 MHz span at 1000 MHz") << 1000.0 << 1001.0;
        QTest::newRow("widest span, 300..4000") << 300.0 << 4000.0;
        QTest::newRow("1 MHz at the top of the band") << 3999.0 << 4000.0;
        QTest::newRow("1 MHz at the bottom of the band") << 300.0 << 301.0;
    }
    void spectrum_file_keeps_every_frequency_of_the_axis()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QTemporaryDir dir;
        load_default_spectrum_para();
        set_spectrum_sweep(start, stop);
        for (int i = 0; i < 551; ++i)
            g_trace_pages[0][5][i] = -90.0 + i * 0.1;
        const std::vector<double> swept(g_x_axis, g_x_axis + 551);
        const QString path = dir.filePath(QStringLiteral("s.csv"));
        QVERIFY(spectrum_data_file::write_file(path, QStringLiteral("12-22-2016 14:05")));
        const QByteArray text = read_all(path);
        const QList<QByteArray> column = frequency_column(text);
        QCOMPARE(distinct_count(column), 551);
        for (int i = 0; i < 551; ++i)
            QVERIFY2(std::fabs(column[i].toDouble() - swept[i]) <= 5e-7, column[i].constData());

        std::fill(g_x_axis, g_x_axis + 551, 0.0);
        QCOMPARE(spectrum_data_file::import_file(path), data_file::imported);
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_x_axis[i], column[i].toDouble());
        QCOMPARE(spectrum_data_file::file_text(QStringLiteral("12-22-2016 14:05")), text);
    }

    // Files written with six significant digits in the frequency column still import,
    // with their rows as the axis, also where narrow spans gave neighbouring rows one
    // text; saved again they import once more to the same axis.
    void spectrum_file_of_six_digit_frequencies_still_imports_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<bool>("equal_rows");  // whether six digits merged neighbours
        QTest::newRow("1 MHz span at 1000 MHz") << 1000.0 << 1001.0 << true;
        QTest::newRow("1 MHz across 1000 MHz") << 999.5 << 1000.5 << true;
        QTest::newRow("1 MHz at the top of the band") << 3999.0 << 4000.0 << true;
        QTest::newRow("5.6 MHz at 1000 MHz") << 1000.0 << 1005.6 << false;
        QTest::newRow("1 MHz at the bottom of the band") << 300.0 << 301.0 << false;
        QTest::newRow("widest span, 300..4000") << 300.0 << 4000.0 << false;
    }
    void spectrum_file_of_six_digit_frequencies_still_imports()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(bool, equal_rows);
        QTemporaryDir dir;
        const QByteArray text = six_digit_spectrum_file(start, stop);
        const QList<QByteArray> column = frequency_column(text);
        QCOMPARE(distinct_count(column) < 551, equal_rows);
        std::fill(g_x_axis, g_x_axis + 551, 0.0);
        QCOMPARE(spectrum_data_file::import_file(write_fixture(dir, text)), data_file::imported);
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_x_axis[i], column[i].toDouble());

        const QByteArray again = spectrum_data_file::file_text(QStringLiteral("x"));
        std::fill(g_x_axis, g_x_axis + 551, 0.0);
        QCOMPARE(spectrum_data_file::import_file(write_fixture(dir, again)), data_file::imported);
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_x_axis[i], column[i].toDouble());
    }

    // An RBW or VBW between list entries (a hand edit, another program) comes in as the
    // nearest entry by ratio, so that the screen shows the bandwidth it measures with;
    // the lists' own entries, their ends included, come in as they are.
    void spectrum_file_bandwidths_come_in_as_list_entries_data()
    {
        QTest::addColumn<QByteArray>("rbw_text");
        QTest::addColumn<QByteArray>("vbw_text");
        QTest::addColumn<double>("rbw");
        QTest::addColumn<double>("vbw");
        QTest::newRow("170 is nearest 100") << QByteArray("170") << QByteArray("170") << 100.0 << 100.0;
        QTest::newRow("250 is nearest 300, VBW 0.5 nearest 0.3")
            << QByteArray("250") << QByteArray("0.5") << 300.0 << 0.3;
        QTest::newRow("2 is nearest 3, VBW 200 nearest 300")
            << QByteArray("2") << QByteArray("200") << 3.0 << 300.0;
        QTest::newRow("the lists' ends") << QByteArray("1") << QByteArray("0.3") << 1.0 << 0.3;
        QTest::newRow("entries") << QByteArray("30") << QByteArray("10") << 30.0 << 10.0;
    }
    void spectrum_file_bandwidths_come_in_as_list_entries()
    {
        QFETCH(QByteArray, rbw_text);
        QFETCH(QByteArray, vbw_text);
        QFETCH(double, rbw);
        QFETCH(double, vbw);
        QTemporaryDir dir;
        make_spectrum_trace();
        QByteArray text = spectrum_data_file::file_text(QStringLiteral("x"));
        text.replace("\nRBW:,300\n", "\nRBW:," + rbw_text + '\n');
        text.replace("\nVBW:,300\n", "\nVBW:," + vbw_text + '\n');
        QVERIFY(text.contains("\nRBW:," + rbw_text + "\nVBW:," + vbw_text + '\n'));
        QCOMPARE(spectrum_data_file::import_file(write_fixture(dir, text)), data_file::imported);
        QCOMPARE(g_spectrum_setting.rbw, rbw);
        QCOMPARE(g_spectrum_setting.vbw, vbw);
    }

    // Whatever the language, the numbers keep their decimal points.
    void files_use_the_c_locale()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish));
        make_spectrum_trace();
        const QByteArray text = spectrum_data_file::file_text(QStringLiteral("x"));
        QLocale::setDefault(QLocale::c());
        QVERIFY(text.contains("\n500.250000,-89.9,\n"));
    }
};

QTEST_MAIN(tst_files_data_formats)
#include "tst_files_data_formats.moc"
