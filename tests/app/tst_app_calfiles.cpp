// Calibration, stored full-band calibration and memory-trace CSV files.
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_commit.h"
#include "app/calfiles/calibration_data_rule.h"
#include "app/calfiles/calibration_kit_match.h"
#include "app/calfiles/calibration_kits.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/base/file_io.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/memory_traces.h"
#include "app/calfiles/next_start.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app_test_util.h"
#include "engine/engine_calibration.h"
#include "ends_within.h"
#include "sparse_file.h"
#include "write_protected.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QList<QByteArray> file_lines(const QString& path)
{
    QList<QByteArray> lines = file_bytes(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

cplx term(int k, int i)
{
    const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
    return {GSL_REAL(z), GSL_IMAG(z)};
}

bool close6(double a, double b)
{
    return std::fabs(a - b) <= 5e-6 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// An electronic-calibration file of m points from sf to ef whose column c holds
// value(c, frequency of the point).
QByteArray ecal_text(const QString& id, int m, double sf, double ef, int columns,
                     const std::function<double(int, double)>& value)
{
    QByteArray out = id.toUtf8() + ",\n" + QByteArray::number(m) + ",\n" + QByteArray::number(sf) + ",\n"
                     + QByteArray::number(ef) + ",\n";
    for (int r = 0; r < m; ++r) {
        const double f = sf + (ef - sf) * r / (m - 1 > 0 ? m - 1 : 1);
        for (int c = 0; c < columns; ++c)
            out += QByteArray::number(value(c, f), 'g', 10) + ',';
        out += '\n';
    }
    return out;
}

// Column values that are straight lines in frequency, distinct per column.
double linear_value(int column, double f)
{
    return (column + 1) * 0.001 * f + column;
}

// Raw-sweep values of the X file: phase, magnitude and gain of each standard.
double x_value(int column, double f)
{
    if (column < 9) {
        switch (column % 3) {
        case 0: return 10.0 + column + 0.01 * f;
        case 1: return 1.0 + 0.0001 * f + 0.01 * column;
        default: return column < 6 ? 3.0 : 38.0;
        }
    }
    return linear_value(column, f);
}

// The columns of a T file that holds the kit model of phases open/short: Re, Im of T1,
// T2, T3 (the Default kit's 12/12 unless given).
std::function<double(int, double)> kit_columns(double open_phase = 12.0, double short_phase = 12.0)
{
    return [open_phase, short_phase](int column, double f) {
        cplx t[3];
        kit_model(&f, 1, open_phase, short_phase, &t[0], &t[1], &t[2]);
        return column % 2 == 0 ? t[column / 2].real() : t[column / 2].imag();
    };
}

cplx kit_at(int k, double f, double open_phase = 12.0, double short_phase = 12.0)
{
    return {kit_columns(open_phase, short_phase)(2 * k, f), kit_columns(open_phase, short_phase)(2 * k + 1, f)};
}

// A kit file's text with the first field of its first data line (and its comma)
// replaced by `fields`.
QByteArray first_field_replaced(const QByteArray& text, const QByteArray& fields)
{
    int at = 0;
    for (int line = 0; line < 4; ++line)
        at = text.indexOf('\n', at) + 1;
    const int end = text.indexOf(',', at) + 1;
    return text.left(at) + fields + text.mid(end);
}

void write_good_ecal_files(double sf = 1.0, double ef = 6000.0, int m = 551)
{
    write_bytes(path_of(k_ecal_t_file), ecal_text("ECAL-0001", m, sf, ef, 6, kit_columns()));
    write_bytes(path_of(k_ecal_x_file), ecal_text("ECAL-0002", m, sf, ef, 15, x_value));
}

// Kit files of m points over 1..6000 MHz as a calibration under a kit of phases
// open/short writes them: the kit model those phases give (T) and the built-in
// reference sweeps as the measured standards (X).
void write_kit_model_files(double open_phase, double short_phase, int m = 551)
{
    QByteArray xx = "KIT,\n" + QByteArray::number(m) + ",\n1,\n6000,\n";
    for (int r = 0; r < m; ++r) {
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                xx += QByteArray::number(g_sim_cal_tables[s][r][c], 'g', 6) + ',';
        xx += "0,0,0,0,0,0,\n";
    }
    write_bytes(path_of(k_ecal_t_file), ecal_text("KIT", m, 1, 6000, 6, kit_columns(open_phase, short_phase)));
    write_bytes(path_of(k_ecal_x_file), xx);
}

// A number as a calibration file keeps it: six significant digits.
double six_digits(double v)
{
    return QByteArray::number(v, 'g', 6).toDouble();
}

// A calibration file's numbers over n points: the reference sweeps as its raw standards
// (9 columns of n) and the terms solved from them against `kit` (6 columns of n, the
// kit's standards at the file's points), both at six digits.
struct file_numbers {
    std::vector<double> raw, terms;
};
file_numbers calibration_solved_with(const std::vector<double>& kit, int n)
{
    file_numbers f{std::vector<double>(size_t(9 * n)), std::vector<double>(size_t(6 * n))};
    std::vector<cplx> x[3], t[3], abc[3];
    for (int s = 0; s < 3; ++s) {
        x[s].resize(size_t(n));
        t[s].resize(size_t(n));
        abc[s].resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 3; ++c)
                f.raw[size_t((3 * s + c) * n + i)] = six_digits(g_sim_cal_tables[s][i][c]);
            x[s][size_t(i)] = raw_to_reflection(f.raw[size_t(3 * s * n + i)], f.raw[size_t((3 * s + 1) * n + i)],
                                                f.raw[size_t((3 * s + 2) * n + i)]);
            t[s][size_t(i)] = cplx(kit[size_t(2 * s * n + i)], kit[size_t((2 * s + 1) * n + i)]);
        }
    }
    if (!solve_error_terms(x[0].data(), x[1].data(), x[2].data(), t[0].data(), t[1].data(), t[2].data(), n,
                           abc[0].data(), abc[1].data(), abc[2].data()))
        return {};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < n; ++i) {
            f.terms[size_t(2 * k * n + i)] = six_digits(abc[k][size_t(i)].real());
            f.terms[size_t((2 * k + 1) * n + i)] = six_digits(abc[k][size_t(i)].imag());
        }
    return f;
}

// A module's kit file over 1..6000 MHz whose standards are not ideal: an open of 0.98
// lagging 30 degrees per GHz, a short of 0.99 lagging -10, a load of 0.0001.
QByteArray module_kit_file()
{
    return ecal_text("MODULE", 551, 1, 6000, 6, [](int c, double f) {
        const double scale = c < 2 ? 0.98 : 0.99;
        return c < 4 ? scale * kit_columns(30.0, -10.0)(c, f) : c == 4 ? 0.0001 : 0.0;
    });
}

struct state_snapshot {
    double start, stop;
    QString id;
    const gsl_matrix_complex* x0;
    const gsl_matrix_complex* t0;
    const gsl_matrix_complex* a;
    double raw;
};

state_snapshot snapshot()
{
    return {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_ecal_id, g_x_terms[0],
            g_t_terms[0], g_abc_terms[0], g_cal_raw[0][1][5]};
}

} // namespace

class tst_app_calfiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QDir(g_data_dir).removeRecursively();
        QVERIFY(QDir().mkdir(g_data_dir));
        load_default_system_para();
        g_stored_cal_kit = {k_cal_kit_unrecorded, 0.0, 0.0};
        put_cal_on(0);
        put_cal_standards(0, 0, 0);
        g_measure_mode = 0;
        g_ecal_id = QStringLiteral("------------");
    }

    void csv_fields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("row0");
        QTest::addColumn<int>("rows");
        QTest::newRow("trailing comma") << QByteArray("1,2,\n") << QStringList{"1", "2"} << 1;
        // An empty field stays a field: what follows it keeps its column.
        QTest::newRow("empty field kept") << QByteArray("1,,3\n4\n") << QStringList{"1", "", "3"} << 2;
        QTest::newRow("empty first field") << QByteArray(",2,\n") << QStringList{"", "2"} << 1;
        QTest::newRow("two commas at the end") << QByteArray("1,,\n") << QStringList{"1", ""} << 1;
        QTest::newRow("crlf") << QByteArray("a,b\r\nc\r\n") << QStringList{"a", "b"} << 2;
        QTest::newRow("columns capped") << QByteArray("1,2,3,4\n") << QStringList{"1", "2", "3"} << 1;
        QTest::newRow("no final newline") << QByteArray("5\n6") << QStringList{"5"} << 2;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "1,2\n") << QStringList{"1", "2"} << 1;
        QTest::newRow("blank line is a row") << QByteArray("\n7\n") << QStringList{} << 2;
    }
    void csv_fields()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, row0);
        QFETCH(int, rows);
        const QVector<QStringList> t = parse_csv_table(text, 10, 3);
        QCOMPARE(t.size(), rows);
        QCOMPARE(t[0], row0);
        QCOMPARE(parse_csv_table("1\n2\n3\n", 2, 3).size(), 2);
        bool ok = true;
        QCOMPARE(csv_cell_number(t, 0, 7, &ok), 0.0);
        QVERIFY(!ok);
    }

    // Two edges kept at their digits, at least a gap apart: the edge not typed gives way,
    // away from the other, never past its range; six significant digits for a sweep's
    // edges, one decimal for the DTF distances.
    void edges_keep_their_digits_and_their_gap_data()
    {
        QTest::addColumn<bool>("tenths");
        QTest::addColumn<bool>("move_stop");
        QTest::addColumn<double>("start_in");
        QTest::addColumn<double>("stop_in");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("sweep 999.002 .. 1000.004, start typed") << false << true << 999.002 << 1000.004 << 999.002 << 1000.01;
        QTest::newRow("sweep 999.002 .. 1000.004, stop typed") << false << false << 999.002 << 1000.004 << 999.0 << 1000.0;
        QTest::newRow("sweep 1234.567 .. 6000") << false << true << 1234.567 << 6000.0 << 1234.57 << 6000.0;
        QTest::newRow("sweep 1 .. 2, the band's edge") << false << false << 1.0 << 1.9999999 << 1.0 << 2.0;
        QTest::newRow("distances 0 .. 12.34") << true << false << 0.0 << 12.34 << 0.0 << 12.3;
        QTest::newRow("distances 3.04 .. 4.04, start typed") << true << true << 3.04 << 4.04 << 3.0 << 4.0;
        QTest::newRow("distances 3.06 .. 4, start typed") << true << true << 3.06 << 4.0 << 3.1 << 4.1;
        QTest::newRow("distances 3.06 .. 4, stop typed") << true << false << 3.06 << 4.0 << 3.0 << 4.0;
        QTest::newRow("distances 0.04 .. 1.02, stop typed") << true << false << 0.04 << 1.02 << 0.0 << 1.0;
        QTest::newRow("distances 11.7 .. 12.74 under 12.7") << true << true << 11.7 << 12.74 << 11.7 << 12.7;
    }
    void edges_keep_their_digits_and_their_gap()
    {
        QFETCH(bool, tenths);
        QFETCH(bool, move_stop);
        QFETCH(double, start_in);
        QFETCH(double, stop_in);
        const kept_edges_rule rule = tenths ? kept_edges_rule{{0.0, 11.7}, {1.0, 12.7}, 1.0, kept_digits::tenths}
                                            : kept_edges_rule{k_sweep_start_range, k_sweep_stop_range, 1.0,
                                                              kept_digits::six_significant};
        double start = start_in, stop = stop_in;
        keep_edges(rule, move_stop, &start, &stop);
        QTEST(start, "start");
        QTEST(stop, "stop");
        // Edges kept stay as they are when kept again.
        double again_start = start, again_stop = stop;
        keep_edges(rule, move_stop, &again_start, &again_stop);
        QCOMPARE(again_start, start);
        QCOMPARE(again_stop, stop);
    }

    // --- last calibration --------------------------------------------------------------

    void last_calibration_round_trip()
    {
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QList<QByteArray> lines = file_lines(path_of(k_last_cal_file));
        QCOMPARE(lines.size(), 3 + 551);
        QCOMPARE(lines[0], QByteArray("1,"));
        QCOMPARE(lines[1], QByteArray("6000,"));
        QCOMPARE(lines[2], QByteArray("2,"));
        QVERIFY(lines[3].startsWith("9,1.147,9.65,229.5,1.153,-2.91,252.9,0.89,38.48,"));
        QCOMPARE(lines[3].count(','), 15);
        QVERIFY(lines[3].endsWith(','));

        std::vector<cplx> a(551), c(551);
        for (int i = 0; i < 551; ++i) {
            a[size_t(i)] = term(0, i);
            c[size_t(i)] = term(2, i);
        }
        zero_raw_sweeps();
        g_trace_pages[1][0][3] = 7.0;
        QVERIFY(load_last_cal_file());
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(int(g_cal_std_done[0] + g_cal_std_done[1] + g_cal_std_done[2]), 3);
        QCOMPARE(g_cal_raw[2][2][550], g_sim_cal_tables[2][550][2]);
        QCOMPARE(g_cal_raw[1][0][100], g_sim_cal_tables[1][100][0]);
        QCOMPARE(g_trace_pages[1][0][3], 0.0);
        QCOMPARE(term_length(g_abc_terms[1]), 551);
        for (int i : {0, 275, 550}) {
            QVERIFY(close6(term(0, i).real(), a[size_t(i)].real()));
            QVERIFY(close6(term(0, i).imag(), a[size_t(i)].imag()));
            QVERIFY(close6(term(2, i).real(), c[size_t(i)].real()));
        }
    }

    void last_calibration_of_another_sweep_is_rejected_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("stop frequency") << 0;
        QTest::newRow("start frequency") << 1;
        QTest::newRow("points index") << 2;
    }
    void last_calibration_of_another_sweep_is_rejected()
    {
        QFETCH(int, change);
        make_calibration();
        QVERIFY(save_last_cal_file());
        const gsl_matrix_complex* const a_before = g_abc_terms[0];
        if (change == 0)
            g_signal_setting.stop_freq = 3000.0;
        else if (change == 1)
            g_signal_setting.start_freq = 1.5;
        else
            g_signal_setting.points_index = 1;
        put_cal_on(1);
        g_trace_pages[0][2][10] = 3.0;
        QVERIFY(!load_last_cal_file());
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[2]), 0);
        QCOMPARE(g_cal_raw[0][1][10], 0.0);
        QCOMPARE(g_trace_pages[0][2][10], 0.0);
        QCOMPARE(g_abc_terms[0], a_before); // terms untouched
    }

    // What the next start is said to find of the stored calibration: it comes back only
    // when the stored settings' sweep is the calibration's, its point count as well as its
    // edges. The start itself then takes it, or not, alike.
    void the_stored_calibration_comes_back_only_with_its_sweep_data()
    {
        QTest::addColumn<double>("start"); // the settings stored after a 551-point calibration
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<bool>("comes_back");
        QTest::newRow("its own sweep") << 1.0 << 6000.0 << 2 << true;
        QTest::newRow("275 points, the same edges") << 1.0 << 6000.0 << 1 << false;
        QTest::newRow("1103 points, the same edges") << 1.0 << 6000.0 << 3 << false;
        QTest::newRow("stop 3000 MHz") << 1.0 << 3000.0 << 2 << false;
        QTest::newRow("start 1.5 MHz") << 1.5 << 6000.0 << 2 << false;
    }
    void the_stored_calibration_comes_back_only_with_its_sweep()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points_index);
        QFETCH(bool, comes_back);
        QCOMPARE(g_signal_setting.points_index, 2);
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        QVERIFY(stored_calibration_comes_back());
        set_sweep_in_force(start, stop, points_index);
        QVERIFY(save_signal_setting());
        QCOMPARE(stored_calibration_comes_back(), comes_back);
        QCOMPARE(next_start_finds().calibrated, comes_back);
        put_cal_on(false);
        load_all_setting();
        QCOMPARE(g_signal_setting.points_index, points_index);
        QCOMPARE(int(g_cal_on), int(comes_back));
    }

    // A sweep edge of more digits than the file keeps (a signal-list row's 1234.567 MHz)
    // is written rounded; the file is still this sweep's calibration. A file of another
    // value at those digits is not.
    void last_calibration_of_an_edge_finer_than_the_file_is_kept_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QByteArray>("first_lines"); // as written; empty: as saved
        QTest::addColumn<bool>("kept");
        QTest::newRow("start 1234.567 MHz") << 1234.567 << 6000.0 << QByteArray("1234.57,\n6000,") << true;
        QTest::newRow("stop 2483.5049 MHz") << 1.0 << 2483.5049 << QByteArray("1,\n2483.5,") << true;
        QTest::newRow("start 12.3456789 MHz") << 12.3456789 << 6000.0 << QByteArray("12.3457,\n6000,") << true;
        QTest::newRow("a file of 1234.56 MHz for 1234.567")
            << 1234.567 << 6000.0 << QByteArray("1234.56,\n6000,") << false;
    }
    void last_calibration_of_an_edge_finer_than_the_file_is_kept()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QByteArray, first_lines);
        QFETCH(bool, kept);
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = stop;
        make_calibration();
        QVERIFY(save_last_cal_file());
        QByteArray bytes = file_bytes(path_of(k_last_cal_file));
        const int second_end = bytes.indexOf('\n', bytes.indexOf('\n') + 1);
        if (kept)
            QCOMPARE(bytes.left(second_end), first_lines);
        else
            write_bytes(path_of(k_last_cal_file), bytes.replace(0, second_end, first_lines));

        zero_raw_sweeps();
        QCOMPARE(load_last_cal_file(), kept);
        QCOMPARE(int(g_cal_on), int(kept));
        QCOMPARE(g_cal_raw[1][0][100], kept ? g_sim_cal_tables[1][100][0] : 0.0);
        // The sweep in force is not bent to the file's digits.
        QCOMPARE(g_signal_setting.start_freq, start);
        QCOMPARE(g_signal_setting.stop_freq, stop);
    }

    void calibration_is_stored_only_with_the_settings_of_its_sweep_data()
    {
        QTest::addColumn<bool>("settings_stored");   // the 551-point settings, before the calibration
        QTest::addColumn<bool>("settings_writable");
        QTest::addColumn<bool>("kept");              // the new calibration
        QTest::newRow("settings stored before") << true << false << true;
        QTest::newRow("settings stored with it") << false << true << true;
        QTest::newRow("settings cannot be stored") << false << false << false;
    }
    void calibration_is_stored_only_with_the_settings_of_its_sweep()
    {
        QFETCH(bool, settings_stored);
        QFETCH(bool, settings_writable);
        QFETCH(bool, kept);
        // 275 points, calibrated and stored.
        g_signal_setting.points_index = 1;
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray stored_275 = file_bytes(path_of(k_last_cal_file));
        // Then 551 points and a new calibration.
        g_signal_setting.points_index = 2;
        if (settings_stored)
            QVERIFY(save_signal_setting());
        make_calibration();
        const store_failures before = store_failure_counts();
        bool saved = false;
        {
            std::unique_ptr<write_protected> protect;
            if (!settings_writable) {
                protect = std::make_unique<write_protected>(path_of(k_signal_setting_file));
                QVERIFY(protect->active());
            }
            saved = save_last_cal_file();
        }
        QCOMPARE(saved, kept);
        QCOMPARE(store_failure_counts().calibration - before.calibration, kept ? 0 : 1);
        if (!kept)
            QVERIFY(file_bytes(path_of(k_last_cal_file)) == stored_275);

        // The next start: a calibration that agrees with the stored settings.
        put_cal_on(0);
        load_all_setting();
        QCOMPARE(g_signal_setting.points_index, kept ? 2 : 1);
        QCOMPARE(int(g_cal_on), 1);
    }

    // Calibrated with the Default kit and stored; then another kit taken and stored, as
    // the parameter dialog's Ok does. The next start leaves the calibration off, and so
    // does the sweep changed away and back; the file stays. The Default kit again, and
    // the next start finds the calibration in force.
    void a_calibration_comes_back_only_under_its_kit_data()
    {
        QTest::addColumn<int>("kit_type");
        QTest::addColumn<double>("open_phase");
        QTest::addColumn<double>("short_phase");
        QTest::newRow("User Define") << 1 << -20.0 << -20.0;
        QTest::newRow("Default, open phase 40") << 0 << 40.0 << 12.0;
        QTest::newRow("Default, short phase 12.5") << 0 << 12.0 << 12.5;
        QTest::newRow("RaroDur") << 2 << 12.0 << 12.0;
    }
    void a_calibration_comes_back_only_under_its_kit()
    {
        QFETCH(int, kit_type);
        QFETCH(double, open_phase);
        QFETCH(double, short_phase);
        QVERIFY(save_system_setting_all());
        make_calibration();
        calibration_backup before;
        put_cal_on(1);
        QCOMPARE(int(commit_calibration(before)), int(write_failure::none));
        const QByteArray stored = file_bytes(path_of(k_last_cal_file));

        g_devtest_setting.cal_kit_type = kit_type;
        g_devtest_setting.cal_open_phase = open_phase;
        g_devtest_setting.cal_short_phase = short_phase;
        QVERIFY(save_devtest_setting());
        put_cal_on(1);
        load_all_setting();
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(g_cal_raw[0][1][10], 0.0);
        last_cal_outcome found = last_cal_outcome::taken;
        QVERIFY(!load_last_cal_file(&found));
        QCOMPARE(int(found), int(last_cal_outcome::other_kit));
        QVERIFY(file_bytes(path_of(k_last_cal_file)) == stored);

        g_devtest_setting.cal_kit_type = 0;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = 12.0;
        QVERIFY(save_devtest_setting());
        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
    }

    // A calibration stored before its kit was recorded (no such keys in the settings)
    // counts as measured under the kit stored beside it: it stays in force across the
    // upgrade, and a kit changed after it leaves it off at the next start.
    void a_calibration_stored_without_its_kit_is_of_the_kit_stored_then()
    {
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        // As the previous version left the settings: no kit beside the calibration.
        QByteArray ini;
        for (const QByteArray& line : file_bytes(path_of(k_devtest_setting_file)).split('\n'))
            if (!line.startsWith("CalStored"))
                ini += line + '\n';
        QVERIFY(ini.contains("CalKitType=1"));
        write_bytes(path_of(k_devtest_setting_file), ini);
        g_stored_cal_kit = {k_cal_kit_unrecorded, 0.0, 0.0};

        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_stored_cal_kit.type, 1);
        // Nothing is written at start.
        QVERIFY(file_bytes(path_of(k_devtest_setting_file)) == ini);

        g_devtest_setting.cal_kit_type = 0;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = 12.0;
        QVERIFY(save_devtest_setting());
        load_all_setting();
        QCOMPARE(int(g_cal_on), 0);
    }

    // Calibrated and stored under User Define. Then the test settings cannot say under
    // which kit it was measured: the file refused (a FIFO, one larger than a settings file
    // can be, a folder), empty, the record damaged or in part, or the kit in force read in
    // part. The calibration stays off, whatever kit the settings now hold (the defaults'
    // Default among them), the next start does not take it either, the file is as it was,
    // and the start says why. A file of an older installation, the kit whole and no record
    // at all, keeps its calibration, and says nothing.
    void a_kit_record_that_cannot_be_read_brings_no_calibration_back_data()
    {
        QTest::addColumn<QString>("change"); // what becomes of the test settings file
        QTest::addColumn<bool>("comes_back");
        QTest::newRow("a FIFO") << "fifo" << false;
        QTest::newRow("larger than a settings file") << "large" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("CalStoredKitType=9") << "CalStoredKitType=9" << false;
        QTest::newRow("CalStoredPhaseOpen=x") << "CalStoredPhaseOpen=x" << false;
        QTest::newRow("CalStoredPhaseShort missing") << "-CalStoredPhaseShort" << false;
        QTest::newRow("CalIninPhaseOpen=x, no record") << "CalIninPhaseOpen=x,-CalStored" << false;
        QTest::newRow("CalIninPhaseShort=x") << "CalIninPhaseShort=x" << false;
        QTest::newRow("an older installation: no record") << "-CalStored" << true;
    }
    void a_kit_record_that_cannot_be_read_brings_no_calibration_back()
    {
        QFETCH(QString, change);
        QFETCH(bool, comes_back);
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray stored = file_bytes(path_of(k_last_cal_file));
        const QString ini_path = path_of(k_devtest_setting_file);
        QByteArray ini = file_bytes(ini_path);
        QVERIFY(ini.contains("CalStoredKitType=1"));
        if (change == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(ini_path));
            QCOMPARE(::mkfifo(QFile::encodeName(ini_path).constData(), 0644), 0);
        } else if (change == QLatin1String("large")) {
            QVERIFY(make_sparse_file(ini_path, ini));
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QFile::remove(ini_path) && QDir().mkpath(ini_path));
        } else if (change == QLatin1String("empty")) {
            write_bytes(ini_path, QByteArray());
        } else {
            for (const QString& edit : change.split(QLatin1Char(','))) {
                QByteArray edited;
                const QByteArray key = edit.section(QLatin1Char('='), 0, 0).toLatin1();
                for (const QByteArray& line : ini.split('\n')) {
                    if (key.startsWith('-') && line.startsWith(key.mid(1)))
                        continue; // the key is not there
                    edited += (!key.startsWith('-') && line.startsWith(key + '=') ? edit.toLatin1() : line) + '\n';
                }
                QVERIFY(edited != ini);
                ini = edited;
            }
            write_bytes(ini_path, ini);
        }
        QCOMPARE(stored_calibration_comes_back(), comes_back);
        g_stored_cal_kit = {k_cal_kit_unrecorded, 0.0, 0.0};
        put_cal_on(1);
        load_all_setting();
        QCOMPARE(int(g_cal_on), int(comes_back));
        QCOMPARE(stored_calibration_kit_unread_at_start(), !comes_back);
        QVERIFY(file_bytes(path_of(k_last_cal_file)) == stored);
        // Nor at the start after, whatever this one wrote in the file's place.
        QCOMPARE(stored_calibration_comes_back(), comes_back);
        load_all_setting();
        QCOMPARE(int(g_cal_on), int(comes_back));
        QVERIFY(file_bytes(path_of(k_last_cal_file)) == stored);
        if (change == QLatin1String("folder"))
            QVERIFY(QDir(ini_path).removeRecursively());
    }

    // A new calibration under another kit whose store fails: the kit record is written
    // first (as unknown) and put back, or the file cannot be written at all. Either way
    // the calibration before stays in force and in store, recorded under its own kit,
    // and the next start finds it.
    void a_calibration_not_stored_leaves_the_kit_record_as_it_was_data()
    {
        QTest::addColumn<QString>("protected_file");
        QTest::newRow("the calibration file") << k_last_cal_file;
        QTest::newRow("the test settings, where the kit is recorded") << k_devtest_setting_file;
    }
    void a_calibration_not_stored_leaves_the_kit_record_as_it_was()
    {
        QFETCH(QString, protected_file);
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray stored = file_bytes(path_of(k_last_cal_file));
        const QByteArray settings = file_bytes(path_of(k_devtest_setting_file));

        put_cal_on(1);
        calibration_backup before;
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        make_calibration();
        calibration_left left;
        {
            write_protected protect(path_of(protected_file));
            QVERIFY(protect.active());
            QVERIFY(commit_calibration(before) != write_failure::none);
            left = before.left();
        }
        QVERIFY(left.in_force && left.stored && left.put_back);
        QCOMPARE(g_devtest_setting.cal_kit_type, 0);
        QCOMPARE(g_stored_cal_kit.type, 0);
        QVERIFY(file_bytes(path_of(k_last_cal_file)) == stored);
        QVERIFY(file_bytes(path_of(k_devtest_setting_file)) == settings);
        put_cal_on(0);
        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
    }

    // A calibration stored under another kit records that kit as unknown before its file
    // is replaced: when the record of the new kit then cannot be written (the second write
    // to the test settings), the file holds the new calibration under a record no kit
    // matches, and the next start takes none rather than the new one under the old kit.
    void the_kit_record_is_unknown_while_the_calibration_file_is_replaced_data()
    {
        QTest::addColumn<bool>("new_sweep");
        QTest::newRow("the same sweep") << false;
        QTest::newRow("a new sweep, its settings stored first") << true;
    }
    // A record of a change cut short that cannot be read (no store writes one so) tells
    // nothing of the files before: the start leaves them, takes no calibration from them,
    // says so, and the record goes. The Cal.Off told is the one stored: the start after
    // it finds no record and comes up Cal.Off again, from the same files.
    void a_record_of_a_cut_change_that_cannot_be_read_is_told_once()
    {
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QString record = path_of(k_calibration_change_record);
        QFile f(record);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("rvx calibration change 1\nno such entry\n") > 0);
        f.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read: the calibration change "
                                                                             "cut short is not undone$")));
        load_all_setting();
        const cut_change_undo cut = calibration_change_cut_at_start();
        QVERIFY(cut.found && cut.unreadable && !cut.files_whole());
        QCOMPARE(int(g_cal_on), 0);
        QVERIFY(!QFileInfo::exists(record));
        const QByteArray calibration = file_bytes(path_of(k_last_cal_file));
        load_all_setting();
        QVERIFY(!calibration_change_cut_at_start().found);
        QCOMPARE(int(g_cal_on), 0);
        QVERIFY(file_bytes(path_of(k_last_cal_file)) == calibration);
        // Until a calibration is made, which comes back as any other.
        make_calibration();
        QVERIFY(save_last_cal_file());
        load_all_setting();
        QCOMPARE(int(g_cal_on), 1);
    }

    void the_kit_record_is_unknown_while_the_calibration_file_is_replaced()
    {
        QFETCH(bool, new_sweep);
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray stored = file_bytes(path_of(k_last_cal_file));

        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        if (new_sweep)
            set_sweep_in_force(1000.0, 2000.0, 0);
        make_calibration();
        bool saved = true;
        int devtest_writes = 0;
        {
            const write_fault_for_test disk(ENOSPC, 2, 0, k_devtest_setting_file.mid(1));
            saved = save_last_cal_file();
            devtest_writes = disk.writes_seen();
        }
        QVERIFY(!saved);
        QCOMPARE(devtest_writes, 2);
        QVERIFY(file_bytes(path_of(k_last_cal_file)) != stored); // the new calibration is in the file
        QVERIFY(stored_calibration_kit_stored({k_cal_kit_unknown, 0.0, 0.0}));
        QVERIFY(!stored_calibration_comes_back());
        load_all_setting();
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(g_devtest_setting.cal_kit_type, 0); // the kit in force is the settings' to store, not this
    }

    // A calibration not taken whose put-back fails too: what it left is said by name,
    // with what the next start comes up with, and that is what a start then finds. The
    // new sweep's settings went, the calibration file did not, and neither the sweep nor
    // the kit record could be put back (every write from the third on fails).
    void a_put_back_that_fails_names_the_files_it_left()
    {
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        put_cal_on(1);
        calibration_backup before;
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        set_sweep_in_force(1000.0, 3000.0, 0);
        make_calibration();
        calibration_left left;
        {
            // The signal settings (1), the kit record as unknown (2), the calibration file
            // (3, fails), the sweep put back (4, fails), the kit record put back (5, fails).
            const write_fault_for_test disk(ENOSPC, 3);
            QCOMPARE(int(commit_calibration(before)), int(write_failure::disk_full));
            left = before.left();
            QCOMPARE(disk.writes_seen(), 5);
        }
        QVERIFY(left.in_force);
        QVERIFY(!left.put_back);
        QCOMPARE(left.not_put_back, (QStringList{QStringLiteral("SignalSetting.ini"), QStringLiteral("DevTestSetting.ini")}));
        QVERIFY(left.next_start.known);
        QCOMPARE(left.next_start.start, 1000.0);
        QCOMPARE(left.next_start.stop, 3000.0);
        QCOMPARE(left.next_start.points_index, 0);
        QVERIFY(!left.next_start.calibrated);
        // In force: the calibration before, over the sweep before.
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QVERIFY(g_cal_on);
        // What the next start finds is what the box says.
        load_all_setting();
        QCOMPARE(g_signal_setting.start_freq, 1000.0);
        QCOMPARE(g_signal_setting.stop_freq, 3000.0);
        QCOMPARE(int(g_cal_on), 0);
    }

    // What a calibration that could not be stored leaves is what is there: no stored
    // calibration on an empty disk, none in force when none was.
    void what_a_calibration_not_stored_leaves_is_what_is_there_data()
    {
        QTest::addColumn<bool>("stored_before");
        QTest::addColumn<bool>("in_force_before");
        QTest::newRow("nothing stored, none in force") << false << false;
        QTest::newRow("stored, none in force") << true << false;
        QTest::newRow("stored and in force") << true << true;
    }
    void what_a_calibration_not_stored_leaves_is_what_is_there()
    {
        QFETCH(bool, stored_before);
        QFETCH(bool, in_force_before);
        QVERIFY(save_system_setting_all());
        make_calibration();
        if (stored_before)
            QVERIFY(save_last_cal_file());
        put_cal_on(in_force_before ? 1 : 0);
        calibration_backup before;
        make_calibration();
        put_cal_on(1);
        calibration_left left;
        {
            write_protected protect(g_data_dir);
            QVERIFY(protect.active());
            QVERIFY(commit_calibration(before) != write_failure::none);
            left = before.left();
        }
        QCOMPARE(left.stored, stored_before);
        QCOMPARE(left.in_force, in_force_before);
        QVERIFY(left.put_back);
    }

    void raw_only_calibration_recomputes_terms()
    {
        make_calibration();
        QVERIFY(save_last_cal_file());
        const cplx b10 = term(1, 10);
        // Keep only the nine raw values of one data line: that is enough.
        QList<QByteArray> lines = file_lines(path_of(k_last_cal_file));
        const QList<QByteArray> fields = lines[200].split(',');
        lines[200] = fields.mid(0, 9).join(',') + ',';
        write_bytes(path_of(k_last_cal_file), lines.join('\n') + '\n');
        put_cal_term(cal_term_set::abc, 1, make_filled_term_vector(cplx(9, 9), 551));
        QVERIFY(load_last_cal_file());
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(std::abs(term(1, 10) - b10) < 1e-4 * std::abs(b10));
    }

    void terms_of_another_point_count_are_not_stored()
    {
        // Start-up computes its first terms for 137 points while the sweep settings are
        // still zero; the default sweep has 551 points.
        g_signal_setting.start_freq = 0.0;
        g_signal_setting.stop_freq = 0.0;
        g_signal_setting.points_index = 0;
        make_calibration();
        QCOMPARE(term_length(g_abc_terms[0]), 137);
        load_default_system_para();
        QVERIFY(!save_last_cal_file());
        QVERIFY(!QFileInfo::exists(path_of(k_last_cal_file)));
    }

    void missing_calibration_clears_only_the_calibration()
    {
        g_signal_setting.stop_freq = 2500.0;
        g_system_setting.display_mode_index = 2;
        put_cal_on(1);
        put_cal_standard(1, 1);
        put_raw_point(1, 0, 3, 4.0);
        QVERIFY(!load_last_cal_file());
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[1]), 0);
        QCOMPARE(g_cal_raw[1][0][3], 0.0);
        QCOMPARE(g_signal_setting.stop_freq, 2500.0);
        QCOMPARE(g_system_setting.display_mode_index, 2);
        QVERIFY(QDir(g_data_dir).entryList(QDir::Files).isEmpty());
    }

    // Each kind of damage refuses the file whole, as damage (the start-up says so once),
    // with a log line that names the kind, and leaves the file as it was.
    void unusable_calibration_files_are_refused_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("logged");
        const QString unusable = QStringLiteral("it holds no usable calibration");
        QTest::newRow("standards never measured (all zero)") << 0 << unusable;
        QTest::newRow("data lines missing") << 1 << "it has fewer data lines than its points";
        QTest::newRow("line too short") << 2 << "a data line with fewer than nine values";
        QTest::newRow("cell not numeric") << 3 << "a data line holds what is no number";
        QTest::newRow("terms all zero at a point") << 4 << unusable;
        QTest::newRow("raw sweeps only, standards alike") << 5 << "its standards do not determine the error terms";
        // Read without it, the line's 14 values would make the file one of raw sweeps.
        QTest::newRow("an empty field in a data line") << 6 << "a line with an empty field";
        // Numbers no calibration of this instrument holds: never Cal.On after a restart.
        QTest::newRow("terms of 1e300 at a point") << 7 << unusable;
        QTest::newRow("a gain stage of 1e300 at a point") << 8 << unusable;
        // Terms its own raw sweeps do not give: the trace would lie flat at 0 dB.
        QTest::newRow("A of 1e-30 and C of 0 at a point") << 9 << unusable;
        QTest::newRow("B of 3e38 at a point") << 10 << unusable;
        QTest::newRow("the load measured twice as strong everywhere") << 11 << unusable;
        QTest::newRow("cut after its second line") << 12 << "its three header lines are not all there";
        QTest::newRow("a start frequency of text") << 13 << "its sweep is not written as numbers";
        QTest::newRow("a points index of 2.5") << 14 << "its sweep is not written as numbers";
        QTest::newRow("a folder in its place") << 15 << "it is not a regular file";
    }
    void unusable_calibration_files_are_refused()
    {
        QFETCH(int, damage);
        QFETCH(QString, logged);
        make_calibration();
        if (damage == 0)
            zero_raw_sweeps();
        QVERIFY(save_last_cal_file());
        QList<QByteArray> lines = file_lines(path_of(k_last_cal_file));
        if (damage == 12)
            lines = lines.mid(0, 2);
        else if (damage == 13)
            lines[0] = "one thousand,";
        else if (damage == 14)
            lines[2] = "2.5,";
        if (damage == 1)
            lines = lines.mid(0, 300);
        else if (damage == 2)
            lines[100] = "1,2,3,";
        else if (damage == 3)
            lines[100].replace(0, 1, "x");
        else if (damage == 4)
            lines[100] = lines[100].split(',').mid(0, 9).join(',') + ",0,0,0,0,0,0,";
        if (damage == 6) {
            QList<QByteArray> fields = lines[100].split(',');
            fields[10].clear();
            lines[100] = fields.join(',');
        }
        if (damage == 7)
            lines[100] = lines[100].split(',').mid(0, 9).join(',') + ",1e300,1e300,1e300,1e300,1e300,1e300,";
        if (damage == 8) {
            QList<QByteArray> fields = lines[100].split(',');
            fields[2] = "1e300";
            lines[100] = fields.join(',');
        }
        for (int i = 3; damage == 5 && i < lines.size(); ++i)
            lines[i] = "1,1,1,1,1,1,1,1,1,";
        if (damage == 9 || damage == 10) {
            QList<QByteArray> fields = lines[100].split(',');
            if (damage == 9) {
                fields[9] = "1e-30";
                fields[10] = fields[13] = fields[14] = "0";
            } else {
                fields[11] = "3e38";
            }
            lines[100] = fields.join(',');
        }
        for (int i = 3; damage == 11 && i < lines.size(); ++i) {
            QList<QByteArray> fields = lines[i].split(',');
            fields[7] = QByteArray::number(2.0 * fields[7].toDouble(), 'g', 6);
            lines[i] = fields.join(',');
        }
        if (damage == 15) {
            QVERIFY(QFile::remove(path_of(k_last_cal_file)));
            QVERIFY(QDir().mkpath(path_of(k_last_cal_file) + QStringLiteral("/in_the_way")));
        } else {
            write_bytes(path_of(k_last_cal_file), lines.join('\n') + '\n');
        }
        const QByteArray stored = file_bytes(path_of(k_last_cal_file));
        const cplx a5 = term(0, 5), b5 = term(1, 5), c5 = term(2, 5);
        put_cal_on(1);
        const QRegularExpression log_line(QRegularExpression::escape(k_last_cal_file + " refused: " + logged) + "$");
        QTest::ignoreMessage(QtWarningMsg, log_line);
        last_cal_outcome found = last_cal_outcome::taken;
        QVERIFY(!load_last_cal_file(&found));
        QCOMPARE(int(found), int(last_cal_outcome::damaged));
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(file_bytes(path_of(k_last_cal_file)), stored);
        // A refused file leaves the terms in force.
        QCOMPARE(term(0, 5), a5);
        QCOMPARE(term(1, 5), b5);
        QCOMPARE(term(2, 5), c5);
        // Told at the next start.
        QTest::ignoreMessage(QtWarningMsg, log_line);
        load_all_setting();
        QVERIFY(stored_calibration_damaged_at_start());
        QDir(path_of(k_last_cal_file)).removeRecursively();
    }

    // Not damage: no file, or one of another sweep, which comes back with its sweep.
    void a_calibration_missing_or_of_another_sweep_is_no_damage()
    {
        last_cal_outcome found = last_cal_outcome::damaged;
        QVERIFY(!load_last_cal_file(&found));
        QCOMPARE(int(found), int(last_cal_outcome::missing));
        make_calibration();
        QVERIFY(save_last_cal_file());
        g_signal_setting.points_index = 1;
        QVERIFY(!load_last_cal_file(&found));
        QCOMPARE(int(found), int(last_cal_outcome::other_sweep));
        load_all_setting();
        QVERIFY(!stored_calibration_damaged_at_start());
        QVERIFY(load_last_cal_file(&found));
        QCOMPARE(int(found), int(last_cal_outcome::taken));
    }

    // A file of a kind with a bound (gigabytes of zeros, not a byte of them stored), its
    // start that of a good file, is refused before it is read: its loader logs the size,
    // takes nothing and leaves the file; the last calibration counts as damage, told at
    // the next start. A FIFO in the file's place is refused unopened, where it held the
    // reader until a writer came. The stored kit files an electronic calibration keeps
    // (to put back should its store fail) are read within their bound as well: a kit
    // file of gigabytes was read whole before every calibration.
    void a_file_larger_than_its_kind_is_not_read_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fifo");
        for (const bool fifo : {false, true}) {
            const char* what = fifo ? "FIFO" : "gigabytes";
            QTest::addRow("last calibration, %s", what) << k_last_cal_file << fifo;
            QTest::addRow("full-band T, %s", what) << k_ecal_t_file << fifo;
            QTest::addRow("full-band X, %s", what) << k_ecal_x_file << fifo;
            QTest::addRow("memory trace, %s", what) << QStringLiteral("/last_memory_file_crl.csv") << fifo;
        }
    }
    void a_file_larger_than_its_kind_is_not_read()
    {
        QFETCH(QString, file);
        QFETCH(bool, fifo);
        make_calibration();
        QVERIFY(save_last_cal_file());
        write_good_ecal_files();
        g_measure_mode = 4;
        g_trace_pages[0][4][0] = -7.0;
        copy_data_to_memory(4);
        QVERIFY(save_memory_trace_file());
        const QString path = path_of(file);
        if (fifo)
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else
            QVERIFY(make_sparse_file(path, file_bytes(path)));
        const state_snapshot before = snapshot();
        g_trace_pages[1][4][0] = 9.0;
        const qint64 bound = qint64(file.startsWith("/last_memory") ? 4096 : 2048) * k_csv_line_max_bytes;
        const QString logged = fifo ? path + QStringLiteral(" not read: it is not a regular file")
                                    : QStringLiteral("%1 not read: %2 bytes, more than the %3 a file of its kind holds")
                                          .arg(path).arg(k_sparse_file_size).arg(bound);
        const bool kit = file == k_ecal_t_file || file == k_ecal_x_file;
        // Read once by the loader, and by a kit file's keeping and putting back.
        for (int read = 0; read < (kit ? 3 : 1); ++read)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
        if (file == k_last_cal_file) {
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(path + (fifo ? " refused: it is not a regular file"
                                                         : " refused: it is larger than any calibration file")));
            last_cal_outcome found = last_cal_outcome::taken;
            bounded_read read;
            bool loaded = true;
            QVERIFY(ends_within(20000, [&] { loaded = load_last_cal_file(&found, &read); }, {path}));
            QVERIFY(!loaded);
            QCOMPARE(int(found), int(last_cal_outcome::damaged));
            QCOMPARE(int(read.status), int(fifo ? read_status::not_regular : read_status::too_large));
            QCOMPARE(int(g_cal_on), 0);
        } else if (kit) {
            bool loaded = true;
            QVERIFY(ends_within(20000, [&] { loaded = load_ecal_data(); }, {path}));
            QVERIFY(!loaded);
            bool put_back = false;
            QVERIFY(ends_within(20000, [&] {
                calibration_backup in_force;
                in_force.keep_stored_kit_files();
                put_back = in_force.restore_stored();
            }, {path}));
            QVERIFY(put_back);
        } else {
            bool loaded = true;
            QVERIFY(ends_within(20000, [&] { loaded = load_memory_trace_file(); }, {path}));
            QVERIFY(!loaded);
            QCOMPARE(g_trace_pages[1][4][0], 9.0);
        }
        const state_snapshot after = snapshot();
        QCOMPARE(after.start, before.start);
        QCOMPARE(after.stop, before.stop);
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.a, before.a);
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0);
        if (fifo)
            QVERIFY(S_ISFIFO(st.st_mode));
        else
            QCOMPARE(qint64(st.st_size), k_sparse_file_size);
    }

    // --- stored full-band calibration ---------------------------------------------------

    void ecal_point_span_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("1000 to 2000 MHz") << 1000.0 << 2000.0 << 91 << 183;
        QTest::newRow("whole grid") << 1.0 << 6000.0 << 0 << 550;
        QTest::newRow("one step") << 1.0 << 11.9 << 0 << 0;
        // 5000 MHz lies between kit points 458 (4996.3 MHz) and 459 (5007.2 MHz); a grid
        // taken as m steps rather than m - 1 puts the first point at 459.
        QTest::newRow("5000 to 6000 MHz") << 5000.0 << 6000.0 << 458 << 550;
    }
    void ecal_point_span()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, first);
        QFETCH(int, last);
        int f = -1, l = -1;
        QVERIFY(::ecal_point_span(551, 1.0, 6000.0, start, stop, &f, &l));
        QCOMPARE(f, first);
        QCOMPARE(l, last);
        QVERIFY(!::ecal_point_span(551, 1.0, 6000.0, 7000.0, 8000.0, &f, &l));
        QVERIFY(!::ecal_point_span(551, 6000.0, 1.0, 1000.0, 2000.0, &f, &l));
    }

    // Kit files of an Ecal under User Define 30/-10, re-derived for 1000..2000 MHz, then
    // again under other manual phases with the electronic kit in force (Default chosen in
    // between, or User Define typed): the same two files give the same terms, bit for bit,
    // and the kit model in force is the one the T file holds, not one of the phases in
    // force.
    void an_electronic_calibration_comes_from_its_files_alone_data()
    {
        QTest::addColumn<double>("open_phase");
        QTest::addColumn<double>("short_phase");
        QTest::newRow("Default's 12/12") << 12.0 << 12.0;
        QTest::newRow("zero phases") << 0.0 << 0.0;
        QTest::newRow("-180/360") << -180.0 << 360.0;
    }
    void an_electronic_calibration_comes_from_its_files_alone()
    {
        QFETCH(double, open_phase);
        QFETCH(double, short_phase);
        write_kit_model_files(30.0, -10.0);
        const QByteArray t_file = file_bytes(path_of(k_ecal_t_file));
        const QByteArray x_file = file_bytes(path_of(k_ecal_x_file));
        g_devtest_setting.cal_kit_type = 2;
        g_devtest_setting.cal_open_phase = 30.0;
        g_devtest_setting.cal_short_phase = -10.0;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 2000.0;
        QVERIFY(load_ecal_data());
        const int n = current_points();
        std::vector<cplx> first[3];
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < n; ++i)
                first[k].push_back(term(k, i));

        g_devtest_setting.cal_open_phase = open_phase;
        g_devtest_setting.cal_short_phase = short_phase;
        QVERIFY(load_ecal_data());
        QVERIFY(file_bytes(path_of(k_ecal_t_file)) == t_file && file_bytes(path_of(k_ecal_x_file)) == x_file);
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < n; ++i)
                QVERIFY2(term(k, i) == first[k][static_cast<size_t>(i)],
                         qPrintable(QStringLiteral("term %1 at point %2").arg(QLatin1Char("ABC"[k])).arg(i)));
        std::vector<cplx> kit[3];
        for (auto& v : kit)
            v.resize(static_cast<size_t>(n));
        kit_model(g_freq_axis, n, 30.0, -10.0, kit[0].data(), kit[1].data(), kit[2].data());
        for (int k = 0; k < 3; ++k) {
            for (int i : {0, 137, n - 1}) {
                const gsl_complex t = gsl_matrix_complex_get(g_t_terms[k], size_t(i), 0);
                QVERIFY2(std::abs(cplx(GSL_REAL(t), GSL_IMAG(t)) - kit[k][static_cast<size_t>(i)]) < 1e-5,
                         qPrintable(QStringLiteral("T%1 at point %2").arg(k + 1).arg(i)));
            }
        }
    }

    // The electronic kit's calibration records the kit without the manual phases: a
    // record of it is one whatever phases the settings hold, and one of an earlier
    // version (the phases in force then recorded with it) comes back under the electronic
    // kit with other phases in force.
    void an_electronic_calibrations_kit_record_holds_no_manual_phases()
    {
        g_devtest_setting.cal_kit_type = 2;
        g_devtest_setting.cal_open_phase = 30.0;
        g_devtest_setting.cal_short_phase = -10.0;
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray ini = file_bytes(path_of(k_devtest_setting_file));
        QVERIFY2(ini.contains("\nCalStoredKitType=2\n") && ini.contains("\nCalStoredPhaseOpen=0\n")
                     && ini.contains("\nCalStoredPhaseShort=0\n"),
                 ini.constData());

        QByteArray earlier = ini;
        earlier.replace("\nCalStoredPhaseOpen=0\n", "\nCalStoredPhaseOpen=30\n");
        earlier.replace("\nCalStoredPhaseShort=0\n", "\nCalStoredPhaseShort=-10\n");
        earlier.replace("\nCalIninPhaseOpen=30\n", "\nCalIninPhaseOpen=12\n");
        earlier.replace("\nCalIninPhaseShort=-10\n", "\nCalIninPhaseShort=12\n");
        write_bytes(path_of(k_devtest_setting_file), earlier);
        put_cal_on(0);
        load_all_setting();
        QCOMPARE(g_devtest_setting.cal_open_phase, 12.0);
        QVERIFY(stored_calibration_comes_back());
        QCOMPARE(int(g_cal_on), 1);
    }

    // A calibration file names no kit: the one found for it is the kit whose standards its
    // raw sweeps solve to its terms with, at the six digits the file keeps, among the
    // Default kit, the User Define phases in force (under any type) and the module's kit
    // file. A kit 0.1 degree per GHz away, terms one part in a thousand off at one point,
    // or a module's terms without its file find none.
    void the_kit_of_a_calibration_is_the_one_its_raw_sweeps_solve_to_its_terms_with_data()
    {
        QTest::addColumn<QString>("made_with"); // "12/12", "40/-20" (phases), "module", "40/-20 damaged"
        QTest::addColumn<int>("type_in_force");
        QTest::addColumn<double>("open_in_force");
        QTest::addColumn<double>("short_in_force");
        QTest::addColumn<bool>("kit_file");
        QTest::addColumn<int>("found_type");
        QTest::addColumn<double>("found_open");
        QTest::addColumn<double>("found_short");
        QTest::addColumn<bool>("typed_kept"); // the user's User Define phases kept as 40 / -20
        QTest::newRow("Default, in force") << "12/12" << 0 << 12.0 << 12.0 << false << 0 << 12.0 << 12.0 << false;
        QTest::newRow("Default, User Define in force") << "12/12" << 1 << 40.0 << -20.0 << false << 0 << 12.0 << 12.0 << false;
        QTest::newRow("User Define, in force") << "40/-20" << 1 << 40.0 << -20.0 << false << 1 << 40.0 << -20.0 << false;
        QTest::newRow("User Define, its phases left under the electronic kit")
            << "40/-20" << 2 << 40.0 << -20.0 << true << 1 << 40.0 << -20.0 << false;
        QTest::newRow("User Define, Default in force") << "40/-20" << 0 << 12.0 << 12.0 << true << -2 << 0.0 << 0.0 << false;
        QTest::newRow("User Define, 0.1 degree per GHz away")
            << "40/-20" << 1 << 40.1 << -20.0 << false << -2 << 0.0 << 0.0 << false;
        QTest::newRow("User Define, a term off at one point")
            << "40/-20 damaged" << 1 << 40.0 << -20.0 << false << -2 << 0.0 << 0.0 << false;
        // The User Define phases typed (40 / -20) kept while the Default kit is in force: a
        // kit brought by an import or chosen does not erase them.
        QTest::newRow("User Define, its phases kept under Default")
            << "40/-20" << 0 << 12.0 << 12.0 << false << 1 << 40.0 << -20.0 << true;
        QTest::newRow("module, its kit file stored") << "module" << 0 << 12.0 << 12.0 << true << 2 << 0.0 << 0.0 << false;
        QTest::newRow("module, no kit file") << "module" << 1 << 30.0 << -10.0 << false << -2 << 0.0 << 0.0 << false;
    }
    void the_kit_of_a_calibration_is_the_one_its_raw_sweeps_solve_to_its_terms_with()
    {
        QFETCH(QString, made_with);
        QFETCH(int, type_in_force);
        QFETCH(double, open_in_force);
        QFETCH(double, short_in_force);
        QFETCH(bool, kit_file);
        QFETCH(int, found_type);
        QFETCH(double, found_open);
        QFETCH(double, found_short);
        QFETCH(bool, typed_kept);
        const double start = 25.0, stop = 4000.0;
        const int n = 551;
        write_bytes(path_of(k_ecal_t_file), module_kit_file());
        std::vector<double> kit;
        if (made_with == QLatin1String("module"))
            QVERIFY(stored_kit_standards(start, stop, n, &kit));
        else if (made_with == QLatin1String("12/12"))
            kit = manual_kit_standards(start, stop, n, 12.0, 12.0);
        else
            kit = manual_kit_standards(start, stop, n, 40.0, -20.0);
        file_numbers f = calibration_solved_with(kit, n);
        QVERIFY(!f.terms.empty());
        if (made_with.endsWith(QLatin1String("damaged")))
            f.terms[size_t(300)] *= 1.001; // A at point 300
        if (!kit_file)
            QVERIFY(QFile::remove(path_of(k_ecal_t_file)));
        g_devtest_setting.cal_kit_type = type_in_force;
        g_devtest_setting.cal_open_phase = open_in_force;
        g_devtest_setting.cal_short_phase = short_in_force;
        if (typed_kept) {
            g_devtest_setting.user_open_phase = 40.0;
            g_devtest_setting.user_short_phase = -20.0;
        }
        const calibration_kit found = kit_reproducing_terms(f.raw.data(), f.terms.data(), start, stop, n);
        QCOMPARE(found.type, found_type);
        QCOMPARE(found.open_phase, found_open);
        QCOMPARE(found.short_phase, found_short);
    }

    // A standard joins the calibration in force only where the kit in force solves its
    // raw sweeps to its terms: one measured under the kit in force does, at the full
    // precision it is kept with and as the last calibration file brings it back; under
    // another manual kit it does not; without a calibration in force, or under the
    // electronic kit, whose sequence measures all three, there is nothing to refuse.
    void a_standard_joins_only_a_calibration_of_the_kit_in_force()
    {
        make_calibration();
        put_cal_standards(1, 1, 1);
        put_cal_on(true);
        QVERIFY(kit_in_force_reproduces_calibration());
        QVERIFY(save_last_cal_file());
        QVERIFY(load_last_cal_file());
        QVERIFY(kit_in_force_reproduces_calibration());
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = 40.0;
        g_devtest_setting.cal_short_phase = -20.0;
        QVERIFY(!kit_in_force_reproduces_calibration());
        g_devtest_setting.cal_kit_type = 2;
        QVERIFY(kit_in_force_reproduces_calibration());
        g_devtest_setting.cal_kit_type = 1;
        put_cal_on(false);
        QVERIFY(kit_in_force_reproduces_calibration());
    }

    void ecal_files_resample_onto_the_sweep()
    {
        write_good_ecal_files();
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 2000.0;
        QVERIFY(load_ecal_data());
        QCOMPARE(g_ecal_id, QString("ECAL-0002"));
        QCOMPARE(term_length(g_t_terms[2]), 551);
        // Values are taken at their own frequencies: straight lines stay exact. (The
        // terms are solved again from the raw sweeps and the kit, calculate_abc(1).)
        for (int i : {0, 1, 100, 275, 549, 550}) {
            const double f = 1000.0 + 1000.0 * i / 550.0;
            QVERIFY(close6(g_freq_axis[i], f));
            const gsl_complex t2 = gsl_matrix_complex_get(g_t_terms[1], size_t(i), 0);
            QVERIFY2(std::abs(cplx(GSL_REAL(t2), GSL_IMAG(t2)) - kit_at(1, f)) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(close6(g_cal_raw[1][1][i], x_value(4, f)), qPrintable(QString::number(i)));
            QVERIFY(close6(g_cal_raw[2][0][i], x_value(6, f)));
        }
        QCOMPARE(g_cal_raw[0][0][551], 0.0);
        QCOMPARE(g_signal_setting.start_freq, 1000.0);
        QCOMPARE(g_signal_setting.stop_freq, 2000.0);
    }

    void ecal_grid_narrows_the_sweep()
    {
        write_good_ecal_files(1500.0, 6000.0);
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 7000.0;
        QVERIFY(load_ecal_data());
        QCOMPARE(g_signal_setting.start_freq, 1500.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QVERIFY(close6(g_cal_raw[0][1][0], x_value(1, 1500.0)));
    }

    void ecal_few_points_interpolate_between_neighbours()
    {
        // A sweep inside one step of the file's grid still gets values at its own
        // frequencies (between the two file points around it).
        write_good_ecal_files(1.0, 6000.0, 3);
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 200.0;
        g_signal_setting.points_index = 0;
        QVERIFY(load_ecal_data());
        QVERIFY(close6(g_cal_raw[2][0][136], x_value(6, 200.0)));
        QVERIFY(close6(g_cal_raw[2][0][0], x_value(6, 100.0)));
        const gsl_complex t1 = gsl_matrix_complex_get(g_t_terms[0], 136, 0);
        QVERIFY(std::abs(cplx(GSL_REAL(t1), GSL_IMAG(t1)) - kit_at(0, 200.0)) < 1e-9);
    }

    void ecal_load_computes_terms()
    {
        // An ideal kit: open 1, short -1, load 0.
        write_bytes(path_of(k_ecal_t_file), ecal_text("M", 551, 1, 6000, 6, [](int c, double) {
                        return c == 0 ? 1.0 : c == 2 ? -1.0 : 0.0;
                    }));
        // Raw sweeps of the reference standards, placed on the file's grid.
        QByteArray x = "M,\n551,\n1,\n6000,\n";
        for (int r = 0; r < 551; ++r) {
            for (int s = 0; s < 3; ++s)
                for (int c = 0; c < 3; ++c)
                    x += QByteArray::number(g_sim_cal_tables[s][r][c]) + ',';
            x += "0,0,0,0,0,0,\n";
        }
        write_bytes(path_of(k_ecal_x_file), x);
        QVERIFY(load_ecal_data());
        QCOMPARE(term_length(g_abc_terms[0]), 551);
        QVERIFY(close6(g_cal_raw[2][1][10], g_sim_cal_tables[2][10][1]));
        QCOMPARE(int(g_cal_on), 0); // the caller decides
    }

    void bad_ecal_files_change_nothing_data()
    {
        QTest::addColumn<int>("which");      // 0 T file, 1 X file
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        const QByteArray good_t = ecal_text("T", 551, 1, 6000, 6, kit_columns());
        const QByteArray good_x = ecal_text("X", 551, 1, 6000, 15, x_value);
        QTest::newRow("no points") << 1 << ecal_text("X", 1, 1, 6000, 15, x_value).replace("\n1,\n", "\n0,\n") << 1000.0 << 2000.0;
        QTest::newRow("X over 1536 points") << 1 << ecal_text("X", 1537, 1, 6000, 15, x_value) << 1000.0 << 2000.0;
        QTest::newRow("T over 2044 points") << 0 << ecal_text("T", 2045, 1, 6000, 6, linear_value) << 1000.0 << 2000.0;
        QTest::newRow("stop not above start") << 0 << ecal_text("T", 551, 6000, 6000, 6, linear_value) << 1000.0 << 2000.0;
        QTest::newRow("lines missing") << 1 << good_x.left(good_x.size() / 2) << 1000.0 << 2000.0;
        QTest::newRow("line incomplete") << 0 << first_field_replaced(good_t, "") << 1.0 << 6000.0;
        QTest::newRow("not numeric") << 1 << QByteArray(good_x).replace("\n10.01,", "\n10.01x,") << 1.0 << 6000.0;
        QTest::newRow("sweep outside the grid") << 0 << good_t << 7000.0 << 8000.0;
        QTest::newRow("grid of the whole double range") << 1 << ecal_text("X", 551, -1e308, 1e308, 15, x_value) << 1000.0 << 2000.0;
        QTest::newRow("grid beyond the band") << 0 << ecal_text("T", 551, 1, 7000, 6, linear_value) << 1000.0 << 2000.0;
        QTest::newRow("an empty field in a line") << 0 << first_field_replaced(good_t, "1,,") << 1.0 << 6000.0;
        QTest::newRow("grid start not finite") << 0 << QByteArray(good_t).replace("\n1,\n6000,", "\n-inf,\n6000,") << 1000.0 << 2000.0;
        // Numbers no module's standards or terms hold.
        QTest::newRow("a T term of 1e300") << 0 << first_field_replaced(good_t, "1e300,") << 1.0 << 6000.0;
        QTest::newRow("an X phase of 1e300") << 1 << QByteArray(good_x).replace("\n10.01,", "\n1e300,") << 1.0 << 6000.0;
        // What the grid leaves of the sweep is no sweep the settings keep.
        QTest::newRow("a sliver of the sweep left") << 0 << ecal_text("T", 551, 999.5, 1000, 6, linear_value) << 500.0 << 1500.0;
    }
    void bad_ecal_files_change_nothing()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, text);
        QFETCH(double, start);
        QFETCH(double, stop);
        write_good_ecal_files();
        write_bytes(path_of(which == 0 ? k_ecal_t_file : k_ecal_x_file), text);
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = stop;
        put_raw_point(0, 1, 5, 42.0);
        const state_snapshot before = snapshot();
        QVERIFY(!load_ecal_data());
        const state_snapshot after = snapshot();
        QCOMPARE(after.start, before.start);
        QCOMPARE(after.stop, before.stop);
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.x0, before.x0);
        QCOMPARE(after.t0, before.t0);
        QCOMPARE(after.a, before.a);
        QCOMPARE(after.raw, 42.0);
    }

    // The two files are written together over one grid: an X file of another grid
    // beside the T file (one of them replaced or edited) is no calibration, and does not
    // narrow the sweep to its range.
    void ecal_files_of_two_grids_change_nothing()
    {
        write_good_ecal_files();
        write_bytes(path_of(k_ecal_x_file), ecal_text("ECAL-0002", 551, 999, 1000, 15, x_value));
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        put_raw_point(0, 1, 5, 42.0);
        const state_snapshot before = snapshot();
        QVERIFY(!load_ecal_data());
        const state_snapshot after = snapshot();
        QCOMPARE(after.start, 1.0);
        QCOMPARE(after.stop, 6000.0);
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.x0, before.x0);
        QCOMPARE(after.a, before.a);
        QCOMPARE(after.raw, 42.0);
    }

    // The two files hold one calibration only when one write made both: each carries the
    // pair's stamp beside its identity. A stop between the two writes leaves a new kit
    // file beside old measurements of the same grid, which only the stamps tell apart.
    // Files of earlier versions carry none and are taken as before.
    void ecal_files_are_taken_only_as_one_write_data()
    {
        QTest::addColumn<QByteArray>("t_stamp");
        QTest::addColumn<QByteArray>("x_stamp");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one write") << QByteArray("00c0ffee00c0ffee") << QByteArray("00c0ffee00c0ffee") << true;
        QTest::newRow("a stop between two writes") << QByteArray("1111111111111111") << QByteArray("2222222222222222")
                                                   << false;
        QTest::newRow("an earlier version") << QByteArray() << QByteArray() << true;
        QTest::newRow("a stamped kit file beside earlier measurements") << QByteArray("1111111111111111")
                                                                        << QByteArray() << false;
        QTest::newRow("an earlier kit file beside stamped measurements") << QByteArray()
                                                                         << QByteArray("2222222222222222") << false;
    }
    void ecal_files_are_taken_only_as_one_write()
    {
        QFETCH(QByteArray, t_stamp);
        QFETCH(QByteArray, x_stamp);
        QFETCH(bool, taken);
        const auto first_line = [](const QByteArray& stamp) {
            return stamp.isEmpty() ? QByteArray("M,\n") : "M," + stamp + ",\n";
        };
        QByteArray t = ecal_text("M", 551, 1, 6000, 6, kit_columns());
        t.replace(0, t.indexOf('\n') + 1, first_line(t_stamp));
        QByteArray x = first_line(x_stamp) + "551,\n1,\n6000,\n";
        for (int r = 0; r < 551; ++r) {
            for (int s = 0; s < 3; ++s)
                for (int c = 0; c < 3; ++c)
                    x += QByteArray::number(g_sim_cal_tables[s][r][c]) + ',';
            x += "0,0,0,0,0,0,\n";
        }
        write_bytes(path_of(k_ecal_t_file), t);
        write_bytes(path_of(k_ecal_x_file), x);
        QCOMPARE(stored_kit_x_stamp(), QString::fromLatin1(x_stamp));
        put_raw_point(0, 1, 5, 42.0);
        const state_snapshot before = snapshot();
        QCOMPARE(load_ecal_data(), taken);
        double start = 0.0, stop = 0.0;
        QCOMPARE(stored_kit_reach(&start, &stop), taken);
        if (taken) {
            QCOMPARE(term_length(g_abc_terms[0]), 551);
            return;
        }
        const state_snapshot after = snapshot();
        QCOMPARE(after.x0, before.x0);
        QCOMPARE(after.a, before.a);
        QCOMPARE(after.raw, 42.0);
    }

    // Files that read well but whose three standards are alike cannot be solved for the
    // error terms: the calibration in force stays, and so does the sweep.
    void ecal_standards_that_fix_no_terms_change_nothing()
    {
        make_calibration();
        const cplx a_before = term(0, 100);
        const double raw_before = g_cal_raw[1][0][100];
        const double axis_before = g_freq_axis[100];
        write_bytes(path_of(k_ecal_t_file), ecal_text("T-NEW", 551, 1500, 6000, 6, linear_value));
        write_bytes(path_of(k_ecal_x_file), ecal_text("X-NEW", 551, 1500, 6000, 15, [](int c, double f) {
                        return c < 9 ? x_value(c % 3, f) : 0.0; // open = short = load
                    }));
        QVERIFY(!load_ecal_data());
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QCOMPARE(g_ecal_id, QString("------------"));
        QCOMPARE(g_cal_raw[1][0][100], raw_before);
        QCOMPARE(g_freq_axis[100], axis_before);
        QCOMPARE(term_length(g_abc_terms[0]), 551);
        QCOMPARE(term(0, 100), a_before);
        QCOMPARE(term_length(g_x_terms[2]), 551);
        QCOMPARE(term_length(g_t_terms[2]), 551);
    }

    void missing_ecal_file_changes_nothing()
    {
        write_good_ecal_files(1500.0, 6000.0);
        QVERIFY(QFile::remove(path_of(k_ecal_x_file)));
        g_signal_setting.start_freq = 1000.0;
        QVERIFY(!load_ecal_data());
        QCOMPARE(g_signal_setting.start_freq, 1000.0); // the good T file was not taken
        QCOMPARE(g_ecal_id, QString("------------"));
    }

    // A stored electronic calibration of 11 points from 1000 to 2000 MHz whose open phase
    // rises through 360 degrees between 1500 and 1600 MHz (350, then 20 as written) and
    // whose short phase falls through 0 between 1700 and 1800 MHz (5, then 340),
    // re-derived for a sweep across the wraps. Unwrapped, each phase is a straight line
    // in frequency, which is what the file interpolated the short way round gives: every
    // standard's phase lies on it, and an ideal 10 dB load corrected with the terms reads
    // 10 dB at every point.
    void ecal_phases_are_re_derived_the_short_way_round_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points_index");
        QTest::newRow("137 points across both wraps") << 1200.0 << 1900.0 << 0;
        QTest::newRow("1103 points around the open's wrap") << 1450.0 << 1650.0 << 3;
    }

    void ecal_phases_are_re_derived_the_short_way_round()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points_index);
        const std::function<double(double)> phase[3] = {
            [](double f) { return 200.0 + 0.3 * (f - 1000.0); },
            [](double f) { return 180.0 - 0.25 * (f - 1000.0); },
            [](double f) { return 30.0 + 0.05 * (f - 1000.0); },
        };
        const double magnitude[3] = {0.9, 0.8, 0.05};
        write_bytes(path_of(k_ecal_t_file), ecal_text("KIT", 11, 1000, 2000, 6, kit_columns()));
        write_bytes(path_of(k_ecal_x_file), ecal_text("KIT", 11, 1000, 2000, 15, [&](int c, double f) {
                        const int s = c / 3;
                        if (c >= 9)
                            return linear_value(c, f);
                        if (c % 3 == 0) // as the module writes a phase: 0 to 360
                            return phase[s](f) - 360.0 * std::floor(phase[s](f) / 360.0);
                        return c % 3 == 1 ? magnitude[s] : 0.0;
                    }));
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = stop;
        g_signal_setting.points_index = points_index;
        QVERIFY(load_ecal_data());

        const int n = points_for_index(points_index);
        const double ideal = std::pow(10.0, -10.0 / 20.0);
        for (int i = 0; i < n; ++i) {
            const double f = start + (stop - start) * i / (n - 1);
            cplx x[3], t[3], a, b, c;
            for (int s = 0; s < 3; ++s) {
                const double off = std::remainder(g_cal_raw[s][col_phase][i] - phase[s](f), 360.0);
                QVERIFY2(std::fabs(off) < 1e-6, qPrintable(QStringLiteral("standard %1 at %2 MHz: %3 degrees")
                                                                 .arg(s).arg(f).arg(g_cal_raw[s][col_phase][i])));
                x[s] = raw_to_reflection(phase[s](f), magnitude[s], 0.0);
            }
            kit_model(&f, 1, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase, &t[0], &t[1], &t[2]);
            QVERIFY(solve_error_terms(&x[0], &x[1], &x[2], &t[0], &t[1], &t[2], 1, &a, &b, &c));
            // The load as this point's true standards measure it, corrected with the terms.
            const cplx measured = (a * ideal + b) / (c * ideal + 1.0);
            const cplx corrected = (measured - term(1, i)) / (term(0, i) - term(2, i) * measured);
            const double db = 20.0 * std::log10(std::abs(corrected));
            QVERIFY2(std::fabs(db + 10.0) < 0.01, qPrintable(QStringLiteral("%1 dB at %2 MHz").arg(db).arg(f)));
        }
    }

    // A kit of eleven points from 1000 to 2000 MHz whose receiver gain steps between 1500
    // and 1600 MHz, each standard's level and phase straight lines in frequency, re-derived
    // for 1450 .. 1650 MHz. Every standard keeps the level of its line (what any curve
    // through the points gives) with the gain of a file point, and a 0.3 mismatch measured
    // at the gain of each sweep point's own band and corrected with the terms reads its
    // 10.46 dB return loss.
    void ecal_standards_re_derived_across_a_gain_step_keep_their_level_data()
    {
        QTest::addColumn<double>("step_db");
        QTest::newRow("1.5 dB") << 1.5;
        QTest::newRow("3 dB") << 3.0;
        QTest::newRow("6 dB") << 6.0;
        QTest::newRow("10 dB") << 10.0;
    }

    void ecal_standards_re_derived_across_a_gain_step_keep_their_level()
    {
        QFETCH(double, step_db);
        const std::function<double(double)> level[3] = {
            [](double f) { return 0.9 - 0.0001 * (f - 1000.0); },
            [](double f) { return 0.85 - 0.00005 * (f - 1000.0); },
            [](double f) { return 0.05 + 0.00002 * (f - 1000.0); },
        };
        const std::function<double(double)> phase[3] = {
            [](double f) { return 20.0 + 0.1 * (f - 1000.0); },
            [](double f) { return 190.0 - 0.1 * (f - 1000.0); },
            [](double f) { return 40.0 + 0.05 * (f - 1000.0); },
        };
        const auto gain = [step_db](double f) { return f < 1550.0 ? 0.0 : step_db; };
        write_bytes(path_of(k_ecal_t_file), ecal_text("KIT", 11, 1000, 2000, 6, kit_columns()));
        write_bytes(path_of(k_ecal_x_file), ecal_text("KIT", 11, 1000, 2000, 15, [&](int c, double f) {
                        const int s = c / 3;
                        if (c >= 9)
                            return linear_value(c, f);
                        if (c % 3 == 0)
                            return phase[s](f);
                        return c % 3 == 1 ? level[s](f) * std::pow(10.0, gain(f) / 20.0) : gain(f);
                    }));
        g_signal_setting.start_freq = 1450.0;
        g_signal_setting.stop_freq = 1650.0;
        g_signal_setting.points_index = 0;
        QVERIFY(load_ecal_data());

        const int n = points_for_index(0);
        const double mismatch = 0.3;
        std::vector<double> measured_sweep[3];
        for (int i = 0; i < n; ++i) {
            const double f = 1450.0 + 200.0 * i / (n - 1);
            cplx x[3], t[3], a, b, c;
            for (int s = 0; s < 3; ++s) {
                const double g = g_cal_raw[s][col_gain][i];
                QVERIFY2(g == 0.0 || g == step_db, qPrintable(QStringLiteral("%1 MHz: gain %2 dB").arg(f).arg(g)));
                const double off_db = 20.0 * std::log10(raw_level(g_cal_raw[s][col_magnitude][i], g) / level[s](f));
                QVERIFY2(std::fabs(off_db) < 1e-4, qPrintable(QStringLiteral("standard %1 at %2 MHz: level %3 dB off")
                                                                  .arg(s).arg(f).arg(off_db)));
                x[s] = std::polar(level[s](f), -phase[s](f) * 3.14159265358979323846 / 180.0);
            }
            kit_model(&f, 1, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase, &t[0], &t[1], &t[2]);
            QVERIFY(solve_error_terms(&x[0], &x[1], &x[2], &t[0], &t[1], &t[2], 1, &a, &b, &c));
            // The mismatch as the receiver reports it at this point's own gain.
            const cplx measured = (a * mismatch + b) / (c * mismatch + 1.0);
            measured_sweep[col_phase].push_back(-std::arg(measured) * 180.0 / 3.14159265358979323846);
            measured_sweep[col_magnitude].push_back(raw_magnitude_for_level(std::abs(measured), gain(f)));
            measured_sweep[col_gain].push_back(gain(f));
        }
        for (int c = col_phase; c <= col_gain; ++c)
            store_raw_sweep(slot_measure, c, measured_sweep[c].data(), n);
        QVERIFY(apply_calibration());
        for (int i = 0; i < n; ++i) {
            const double return_loss = -20.0 * std::log10(std::hypot(g_gamma_re[i], g_gamma_im[i]));
            QVERIFY2(std::fabs(return_loss - 10.4576) < 0.005,
                     qPrintable(QStringLiteral("%1 dB at %2 MHz").arg(return_loss).arg(1450.0 + 200.0 * i / (n - 1))));
        }
    }

    // --- memory traces --------------------------------------------------------------------

    void memory_trace_round_trip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("header_lines");
        QTest::addColumn<int>("fields");
        QTest::newRow("DTF return loss") << 0 << "/last_memory_file_dtf.csv" << 6 << 2;
        QTest::newRow("DTF VSWR") << 1 << "/last_memory_file_vswr.csv" << 6 << 2;
        QTest::newRow("frequency return loss") << 2 << "/last_memory_file_frl.csv" << 4 << 3;
        QTest::newRow("frequency VSWR") << 3 << "/last_memory_file_fvswr.csv" << 4 << 3;
        QTest::newRow("cable loss") << 4 << "/last_memory_file_crl.csv" << 4 << 2;
    }
    void memory_trace_round_trip()
    {
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(int, header_lines);
        QFETCH(int, fields);
        g_measure_mode = mode;
        g_signal_setting.points_index = 0;
        g_devtest_setting.end_distance = 12.5;
        // Data->Mem takes the displayed trace with its distances and phases ...
        const bool vswr = mode == 1 || mode == 3;
        const auto value = [vswr](int i) { return vswr ? 1.5 + 0.125 * i : -20.0 + 0.125 * i; };
        for (int i = 0; i < 137; ++i) {
            g_trace_pages[0][mode][i] = value(i);
            g_x_axis[i] = 0.1 * i;
            g_phase_deg[i] = i - 60.5;
        }
        copy_data_to_memory(mode);
        // ... and an import or a sweep replaces those of the display, not the memory's.
        for (int i = 0; i < 137; ++i) {
            g_trace_pages[0][mode][i] = 1.0;
            g_x_axis[i] = 2.0;
            g_phase_deg[i] = 3.0;
        }
        QVERIFY(save_memory_trace_file());
        QCOMPARE(memory_trace_file_name(mode), file);
        const QList<QByteArray> lines = file_lines(path_of(file));
        QCOMPARE(lines.size(), header_lines + 137);
        QCOMPARE(lines[0], "File Name:," + memory_trace_tag(mode).toLatin1());
        QCOMPARE(lines[1], QByteArray("Signal Start Frequency:,1"));
        QCOMPARE(lines[3], QByteArray("Signal Resolution Pnts:,0"));
        if (header_lines == 6)
            QCOMPARE(lines[5], QByteArray("Stop Distance:,12.5,m"));
        QCOMPARE(lines[header_lines].split(',').size(), fields);
        if (mode >= 2)
            QVERIFY(lines[header_lines + 1].startsWith("45.1103,")); // 1 MHz + one step of 5999/136 MHz

        if (mode <= 1)
            QVERIFY(lines[header_lines + 5].startsWith("0.5,"));
        if (fields == 3)
            QVERIFY(lines[header_lines].endsWith(",-60.5"));

        for (int i = 0; i < 137; ++i)
            g_trace_pages[1][mode][i] = g_memory_x_axis[mode][i] = g_memory_phase_deg[mode][i] = 0.0;
        QVERIFY(load_memory_trace_file());
        QCOMPARE(g_trace_pages[1][mode][136], value(136));
        QCOMPARE(g_trace_pages[1][mode][1], value(1));
        if (mode <= 1)
            QCOMPARE(g_memory_x_axis[mode][5], 0.5);
        if (fields == 3)
            QCOMPARE(g_memory_phase_deg[mode][0], -60.5);
        // The loader writes the memory's buffers only: the displayed trace keeps its own.
        for (int i = 0; i < 137; ++i) {
            QCOMPARE(g_trace_pages[0][mode][i], 1.0);
            QCOMPARE(g_x_axis[i], 2.0);
            QCOMPARE(g_phase_deg[i], 3.0);
        }
    }

    void memory_trace_of_another_mode_or_sweep_is_refused()
    {
        g_measure_mode = 0;
        std::fill_n(g_trace_pages[1][0], k_trace_points, -20.0);
        g_trace_pages[1][0][0] = -10.0;
        QVERIFY(save_memory_trace_file());
        QVERIFY(QFile::copy(path_of("/last_memory_file_dtf.csv"), path_of("/last_memory_file_vswr.csv")));
        g_measure_mode = 1;
        g_trace_pages[1][1][0] = 5.0;
        QVERIFY(!load_memory_trace_file());
        QCOMPARE(g_trace_pages[1][1][0], 5.0);

        g_measure_mode = 0;
        g_devtest_setting.end_distance = 5.0;
        QVERIFY(!load_memory_trace_file());
        g_devtest_setting.end_distance = 4.0;
        g_trace_pages[1][0][0] = -30.0;
        QVERIFY(load_memory_trace_file());
        QCOMPARE(g_trace_pages[1][0][0], -10.0);

        g_measure_mode = 5;
        QVERIFY(!save_memory_trace_file());
        QVERIFY(!load_memory_trace_file());
    }

    // A DTF memory file names the unit of its distances: saved in one unit it is read in
    // the other converted, at the same place on the cable, and only for the range that
    // stands for the range it was saved with. A file that names none is read as before.
    void dtf_memory_trace_keeps_its_unit_data()
    {
        QTest::addColumn<int>("saved_unit");
        QTest::addColumn<bool>("unit_named"); // false: the file of before, without its unit
        QTest::addColumn<int>("unit");        // in force at the load
        QTest::addColumn<bool>("range_converted"); // the range moved with the unit, as the DTF dialog moves it
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<double>("x5"); // 0.5 when saved
        QTest::newRow("metres, read in feet") << 0 << true << 1 << true << true << 1.6375;
        QTest::newRow("feet, read in metres") << 1 << true << 0 << true << true << 0.5 / 3.275;
        QTest::newRow("metres, read in metres") << 0 << true << 0 << false << true << 0.5;
        QTest::newRow("metres, feet of the same numbers") << 0 << true << 1 << false << false << 0.0;
        QTest::newRow("older file, read as before") << 1 << false << 1 << false << true << 0.5;
    }
    void dtf_memory_trace_keeps_its_unit()
    {
        QFETCH(int, saved_unit);
        QFETCH(bool, unit_named);
        QFETCH(int, unit);
        QFETCH(bool, range_converted);
        QFETCH(bool, loaded);
        QFETCH(double, x5);
        g_measure_mode = 0;
        g_signal_setting.points_index = 0;
        g_system_setting.unit_index = saved_unit;
        g_devtest_setting.start_distance = 0.9;
        g_devtest_setting.end_distance = 25.909;
        for (int i = 0; i < 137; ++i) {
            g_trace_pages[1][0][i] = -20.0;
            g_memory_x_axis[0][i] = 0.1 * i;
        }
        QVERIFY(save_memory_trace_file());
        const memory_sweep taken = current_memory_sweep(); // as the screen keeps its memory's
        const QString path = path_of("/last_memory_file_dtf.csv");
        const QByteArray cell = saved_unit == 1 ? ",ft\n" : ",m\n";
        QByteArray bytes = file_bytes(path);
        QVERIFY(bytes.contains("\nStart Distance:,0.9" + cell + "Stop Distance:,25.909" + cell));
        if (!unit_named)
            write_bytes(path, bytes.replace(cell, "\n"));
        g_system_setting.unit_index = unit;
        if (range_converted) {
            const auto moved = [unit](double d) { return unit == 1 ? d * g_feet_per_metre : d / g_feet_per_metre; };
            g_devtest_setting.start_distance = moved(0.9);
            g_devtest_setting.end_distance = moved(25.909);
        }
        g_memory_x_axis[0][5] = 0.0;
        g_trace_pages[1][0][5] = 9.0;
        // The memory the screen holds is judged as its file is: kept exactly where the
        // file is read.
        QCOMPARE(memory_sweep_in_force(0, taken), loaded);
        memory_sweep from_file;
        QCOMPARE(load_memory_trace_file(&from_file), loaded);
        QCOMPARE(g_trace_pages[1][0][5], loaded ? -20.0 : 9.0);
        QVERIFY2(qAbs(g_memory_x_axis[0][5] - x5) < 1e-12, qPrintable(QString::number(g_memory_x_axis[0][5], 'g', 17)));
        if (loaded)
            QCOMPARE(from_file.distance_unit, unit_named ? saved_unit : -1);
    }

    // A memory file keeps six significant digits of its sweep and distances; the memory
    // of a sweep or range of more digits (40 ft turned into 12.2137... m, a 1234.567 MHz
    // start) is still that sweep's. A file whose digits say another value is not.
    void memory_trace_of_values_finer_than_the_file_is_kept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end_distance");
        QTest::addColumn<QByteArray>("edit_from"); // empty: the file as saved
        QTest::addColumn<QByteArray>("edit_to");
        QTest::addColumn<bool>("loaded");
        const double metres_of_40_ft = 40.0 / g_feet_per_metre;
        QTest::newRow("DTF, 40 ft in metres") << 0 << 1.0 << metres_of_40_ft << QByteArray() << QByteArray() << true;
        QTest::newRow("DTF VSWR, start 1234.567 MHz") << 1 << 1234.567 << 4.0 << QByteArray() << QByteArray() << true;
        QTest::newRow("frequency RL, start 1234.567 MHz") << 2 << 1234.567 << 4.0 << QByteArray() << QByteArray() << true;
        QTest::newRow("cable loss, start 1234.567 MHz") << 4 << 1234.567 << 4.0 << QByteArray() << QByteArray() << true;
        QTest::newRow("DTF, a file of 12.2138 m for 12.2137... m")
            << 0 << 1.0 << metres_of_40_ft << QByteArray("Stop Distance:,12.2137,") << QByteArray("Stop Distance:,12.2138,")
            << false;
        QTest::newRow("frequency RL, a file of 1234.56 MHz for 1234.567")
            << 2 << 1234.567 << 4.0 << QByteArray("Frequency:,1234.57\n") << QByteArray("Frequency:,1234.56\n") << false;
    }
    void memory_trace_of_values_finer_than_the_file_is_kept()
    {
        QFETCH(int, mode);
        QFETCH(double, start);
        QFETCH(double, end_distance);
        QFETCH(QByteArray, edit_from);
        QFETCH(QByteArray, edit_to);
        QFETCH(bool, loaded);
        g_measure_mode = mode;
        g_signal_setting.points_index = 0;
        g_signal_setting.start_freq = start;
        g_devtest_setting.end_distance = end_distance;
        const bool vswr = mode == 1 || mode == 3;
        for (int i = 0; i < 137; ++i) {
            g_trace_pages[1][mode][i] = vswr ? 1.5 : -20.0;
            g_memory_x_axis[mode][i] = 0.05 * i;
            g_memory_phase_deg[mode][i] = 10.0;
        }
        QVERIFY(save_memory_trace_file());
        if (!edit_from.isEmpty()) {
            const QString path = path_of(memory_trace_file_name(mode));
            QByteArray bytes = file_bytes(path);
            QVERIFY(bytes.contains(edit_from));
            write_bytes(path, bytes.replace(edit_from, edit_to));
        }
        g_trace_pages[1][mode][7] = 9.0;
        QCOMPARE(load_memory_trace_file(), loaded);
        QCOMPARE(g_trace_pages[1][mode][7], loaded ? (vswr ? 1.5 : -20.0) : 9.0);
        QCOMPARE(g_signal_setting.start_freq, start);
        QCOMPARE(g_devtest_setting.end_distance, end_distance);
    }

    void damaged_memory_trace_is_refused_data()
    {
        QTest::addColumn<bool>("empty_field");
        QTest::newRow("cut in half") << false;
        QTest::newRow("an empty field in a line") << true;
    }
    void damaged_memory_trace_is_refused()
    {
        QFETCH(bool, empty_field);
        g_measure_mode = 4;
        QVERIFY(save_memory_trace_file());
        QByteArray bytes = file_bytes(path_of("/last_memory_file_crl.csv"));
        if (empty_field) {
            int row = 0; // the first data line, after the four header lines
            for (int k = 0; k < 4; ++k)
                row = bytes.indexOf('\n', row) + 1;
            bytes.insert(bytes.indexOf(',', row), ','); // "f,,v": read without it, "f,v"
        }
        else
            bytes = bytes.left(bytes.size() / 2);
        write_bytes(path_of("/last_memory_file_crl.csv"), bytes);
        g_trace_pages[1][4][0] = 9.0;
        QVERIFY(!load_memory_trace_file());
        QCOMPARE(g_trace_pages[1][4][0], 9.0);
    }

    // A memory trace holding a number no sweep gives is refused by the data files' rule.
    void memory_trace_with_a_number_no_sweep_gives_is_refused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("DTF value") << 0 << 1 << QByteArray("1e300");
        QTest::newRow("DTF distance") << 0 << 0 << QByteArray("1e300");
        QTest::newRow("Freq RL phase") << 2 << 2 << QByteArray("1e300");
        QTest::newRow("Freq VSWR value") << 3 << 1 << QByteArray("1e300");
        // A trace no sweep of the mode gives: a Data-Memory difference kept as memory.
        QTest::newRow("DTF return loss +25 dB") << 0 << 1 << QByteArray("25");
        QTest::newRow("Freq RL return loss 0 dB") << 2 << 1 << QByteArray("0");
        QTest::newRow("Freq VSWR 0.5") << 3 << 1 << QByteArray("0.5");
        QTest::newRow("cable loss +3 dB") << 4 << 1 << QByteArray("3");
    }
    void memory_trace_with_a_number_no_sweep_gives_is_refused()
    {
        QFETCH(int, mode);
        QFETCH(int, field);
        QFETCH(QByteArray, value);
        g_measure_mode = mode;
        // A trace of the mode, which loads as it is written.
        std::fill_n(g_trace_pages[1][mode], k_trace_points, mode == 1 || mode == 3 ? 2.0 : -20.0);
        QVERIFY(save_memory_trace_file());
        QVERIFY(load_memory_trace_file());
        const QString name = memory_trace_file_name(mode);
        QList<QByteArray> lines = file_lines(path_of(name));
        const int row = lines.size() - 1;
        QList<QByteArray> fields = lines[row].split(',');
        fields[field] = value;
        lines[row] = fields.join(',');
        write_bytes(path_of(name), lines.join('\n') + '\n');
        g_trace_pages[1][mode][0] = 9.0;
        QVERIFY(!load_memory_trace_file());
        QCOMPARE(g_trace_pages[1][mode][0], 9.0);
    }
};

QTEST_GUILESS_MAIN(tst_app_calfiles)
#include "tst_app_calfiles.moc"
