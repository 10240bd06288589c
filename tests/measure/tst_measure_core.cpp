// The measurement screen's numbers and texts without a window, and the measurement
// data file.
#include "measure/core/measure_core.h"
#include "measure/core/measure_tools.h"
#include "files/measure_data_file.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include <QFile>
#include <QTemporaryDir>
#include <QDir>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <vector>

using namespace measure_core;

namespace {
// Writes a small data file fixture and returns its path.
QString fixture(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    // The path lies inside the caller's temporary folder, which is deleted with its QTemporaryDir,
    // so that object must outlive every use of the path.
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    // A short write counts as a failure too. qFatal ends the whole run, since an importer given
    // half a file could refuse it for a reason the test did not mean.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write fixture %s", name);
    // The local QFile closes as the function returns, which flushes the text before the caller
    // opens the path.
    return path;
}
} // namespace

// Qt Test runs the private slots in the order declared and takes a slot's rows from the slot of
// the same name ending in _data. The tests work on global settings and trace arrays, so a test
// must set up whatever init() does not reset before it reads it.
class tst_measure_core : public QObject {
    Q_OBJECT

private slots:
    // The settings folder, as start-up makes it: a sweep whose settings cannot be stored
    // is not taken.
    void initTestCase()
    {
        // mkpath also succeeds when the folder is already there, so a second run passes.
        QVERIFY(QDir().mkpath(g_data_dir));
    }

    // Runs before each test and again before each data row, so no row sees what the one before it
    // stored. The refusal tests lean on the defaults loaded here: 1 to 6000 MHz and points index
    // 2. The memset covers the trace pages alone; a test that reads the axes or the phase writes
    // them first.
    void init()
    {
        load_default_system_para();
        std::memset(g_trace_pages, 0, sizeof(g_trace_pages));
    }

    // The expected values fit (n - 1) * 150 * vf / (f1 - f0) metres, cut to one decimal: 550 * 150
    // / 5999 = 13.752 gives 13.7. Feet are multiplied by 3.275 before the cut: 833.33 * 3.275 =
    // 2729.17 gives 2729.1, where rounding would give 2729.2.
    void max_distance_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("f0");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("vf");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("dmax");
        QTest::newRow("defaults, metres") << 551 << 1.0 << 6000.0 << 1.0 << 0 << 13.7;
        QTest::newRow("defaults, feet") << 551 << 1.0 << 6000.0 << 1.0 << 1 << 45.0;
        QTest::newRow("1-100 MHz, metres") << 551 << 1.0 << 100.0 << 1.0 << 0 << 833.3;
        QTest::newRow("1-100 MHz, feet") << 551 << 1.0 << 100.0 << 1.0 << 1 << 2729.1;
        // Uncapped this would be 1102 * 150 * 0.66 / 49, about 2226 m, so the result can only come
        // from the cap.
        QTest::newRow("metre cap") << 1103 << 1.0 << 50.0 << 0.66 << 0 << 1500.0;
        QTest::newRow("feet cap truncates to 4921.1") << 1103 << 1.0 << 50.0 << 0.66 << 1 << 4921.1;
        // Equal frequencies leave nothing to divide by, so the longest distance is the answer
        // rather than an infinity.
        QTest::newRow("zero span takes the cap") << 551 << 100.0 << 100.0 << 1.0 << 0 << 1500.0;
    }
    void max_distance()
    {
        QFETCH(int, n);
        QFETCH(double, f0);
        QFETCH(double, f1);
        QFETCH(double, vf);
        QFETCH(int, unit);
        QFETCH(double, dmax);
        QCOMPARE(measure_core::max_distance(n, f0, f1, vf, unit), dmax);
    }

    // The rows pin these rules: stop is held to dmax, start to between 0 and dmax - 1, and a start
    // at or past stop moves to stop - 1. With dmax 833.3, 900 and 1000 become 832.3 and 833.3.
    void clamp_distances_data()
    {
        QTest::addColumn<double>("dmax");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("start_out");
        QTest::addColumn<double>("stop_out");
        QTest::newRow("inside") << 13.7 << 0.0 << 4.0 << 0.0 << 4.0;
        QTest::newRow("both beyond") << 833.3 << 900.0 << 1000.0 << 832.3 << 833.3;
        QTest::newRow("negative start") << 100.0 << -5.0 << 50.0 << 0.0 << 50.0;
        QTest::newRow("reversed") << 100.0 << 10.0 << 2.0 << 1.0 << 2.0;
        // Start is first held to 2.4, which is still past stop, so it ends at 2 - 1 = 1. Stop is
        // in range and keeps its value.
        QTest::newRow("reversed beyond dmax") << 3.4 << 10.0 << 2.0 << 1.0 << 2.0;
        // A stop below zero is not raised to zero, which would leave no range at all: it becomes
        // dmax, and the whole cable is shown.
        QTest::newRow("both negative") << 100.0 << -50.0 << -10.0 << 0.0 << 100.0;
        QTest::newRow("empty") << 100.0 << 20.0 << 20.0 << 19.0 << 20.0;
        // Start is below stop here, yet it still moves, because 13.2 is above 13.7 - 1 = 12.7. The
        // gap to stop may then be less than 1.
        QTest::newRow("start within 1 of dmax, stop in range") << 13.7 << 13.2 << 13.6 << 12.7 << 13.6;
    }
    void clamp_distances()
    {
        QFETCH(double, dmax);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, start_out);
        QFETCH(double, stop_out);
        measure_core::clamp_distances(dmax, &start, &stop);
        // qFuzzyCompare is relative and fails for a tiny error against 0, which several rows
        // expect for start. Adding 1 to both sides gives it a scale; stop is nonzero in each row
        // and needs no such help.
        QVERIFY(qFuzzyCompare(start + 1.0, start_out + 1.0));
        QCOMPARE(stop, stop_out);
    }

    // A distance keeps its place on the cable through a change of unit: this
    // instrument's feet are metres x 3.275, and the way back returns the value.
    void convert_distance_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("expected");
        QTest::newRow("30 m in feet") << 30.0 << 0 << 1 << 98.25;
        QTest::newRow("98.25 ft in metres") << 98.25 << 1 << 0 << 30.0;
        QTest::newRow("the metre cap in feet") << 1500.0 << 0 << 1 << 4912.5;
        QTest::newRow("the feet cap in metres") << 4921.2 << 1 << 0 << 4921.2 / 3.275;
        QTest::newRow("a fraction of a metre") << 0.1 << 0 << 1 << 0.3275;
        QTest::newRow("zero stays zero") << 0.0 << 0 << 1 << 0.0;
        QTest::newRow("metres to metres") << 13.7 << 0 << 0 << 13.7;
        QTest::newRow("feet to feet") << 45.0 << 1 << 1 << 45.0;
        // The way back is checked with 7 as the target, so an unknown index has to read as metres
        // on both sides of the conversion.
        QTest::newRow("an unknown index reads as metres") << 30.0 << 7 << 1 << 98.25;
    }
    void convert_distance()
    {
        QFETCH(double, value);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, expected);
        const double converted = measure_core::convert_distance(value, from, to);
        // The tolerance is relative above 1 and absolute below it, so the zero row still has some
        // room. 3.275 has no exact binary form, and the last digits may differ.
        QVERIFY2(qAbs(converted - expected) <= 1e-12 * std::max(1.0, expected),
                 qPrintable(QString::number(converted, 'g', 17)));
        const double back = measure_core::convert_distance(converted, to, from);
        QVERIFY2(qAbs(back - value) <= 1e-12 * std::max(1.0, value), qPrintable(QString::number(back, 'g', 17)));
    }

    // The message gives the span asked for and the smallest one allowed for the points index. The
    // limit itself is accepted: 56 - 1 = 55 passes at index 2, while 54.99 does not.
    void min_delta_f_message_reads_as_the_instrument_shows_it()
    {
        QCOMPARE(min_delta_f_message(9.0, 2),
                 QString::fromUtf8("frequency interval [9 MHz] must greater than MinΔF:55 MHz"));
        QCOMPARE(min_delta_f_hint(), QStringLiteral("Please fix this error in the parameter menu"));
        QVERIFY(span_ok(1.0, 56.0, 2));
        QVERIFY(!span_ok(1.0, 55.99, 2));
    }

    void points_indices_beyond_the_table_never_read_past_it()
    {
        // 2207 points (index 4) and the spare 137 (index 5) from an edited file.
        QCOMPARE(min_delta_f(4), 220.6);
        // The limits follow (points - 1) / 10: 2206 / 10 = 220.6 for index 4 and 136 / 10 = 13.6
        // for index 5. An index below the table gets the value of index 2.
        QCOMPARE(min_delta_f(5), 13.6);
        QCOMPARE(min_delta_f(-3), min_delta_f(2));
        QVERIFY(!min_delta_f_text(4).isEmpty());
        // Mode 2 skips the span check, so this refusal comes from the point count alone: index 4
        // has a limit to show but cannot be swept.
        QCOMPARE(check_sweep(2, 1.0, 6000.0, 4, 1.0, true), refuse_points);
    }

    // Each of the first three rows also breaks the checks that come after the one it names, so the
    // result shows which is made first. The span row has 10 - 1 = 9 MHz against 55, no velocity
    // and no calibration, and must report the span.
    void sweep_checks_come_in_order_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<bool>("cal");
        QTest::addColumn<int>("result");
        QTest::newRow("span first") << 0 << 10.0 << 0.0 << false << int(refuse_span);
        QTest::newRow("velocity second") << 0 << 6000.0 << 0.0 << false << int(refuse_velocity);
        QTest::newRow("calibration third") << 0 << 6000.0 << 1.0 << false << int(refuse_calibration);
        // The same 9 MHz span that is refused in mode 0 passes in mode 2.
        QTest::newRow("frequency mode skips the span") << 2 << 10.0 << 1.0 << true << int(refuse_none);
        QTest::newRow("all good") << 1 << 6000.0 << 0.66 << true << int(refuse_none);
    }
    void sweep_checks_come_in_order()
    {
        QFETCH(int, mode);
        QFETCH(double, stop);
        QFETCH(double, velocity);
        QFETCH(bool, cal);
        QFETCH(int, result);
        QCOMPARE(int(check_sweep(mode, 1.0, stop, 2, velocity, cal)), result);
    }

    void control_state_outside_the_table_enables_nothing()
    {
        // The whole table is checked on the screen's keys (tst_measure_screen).
        QVERIFY(!control_enabled(14, 2));
        QVERIFY(!control_enabled(-1, 2));
        QVERIFY(!control_enabled(3, 4));
        QVERIFY(!control_enabled(3, -1));
    }

    // The mark grows by one sign a step and starts again after five: step 4 gives five signs, step
    // 5 gives one. When idle, the step does not matter.
    void busy_mark_steps()
    {
        QCOMPARE(busy_mark_text(true, 3), QStringLiteral("Idle"));
        QCOMPARE(busy_mark_text(false, 0), QStringLiteral(">"));
        QCOMPARE(busy_mark_text(false, 4), QStringLiteral(">>>>>"));
        QCOMPARE(busy_mark_text(false, 5), QStringLiteral(">"));
    }

    // The return value is the page to show: 3 for the sum and the difference, 1 for the memory, 0
    // for the data. Sum and difference work value by value in dB, so -20 and -20 give -40, and
    // equal traces give a difference of 0.
    void display_combinations()
    {
        const double data[3] = {-10, -20, -30};
        const double memory[3] = {-10, -20, -30};
        double shown[3];
        double combo[3];
        QCOMPARE(combine_display(3, data, memory, shown, combo, 3), 3);
        QCOMPARE(shown[1], -40.0);
        QCOMPARE(combo[2], -60.0);
        QCOMPARE(combine_display(4, data, memory, shown, combo, 3), 3);
        QCOMPARE(shown[0], 0.0);
        QCOMPARE(combine_display(1, data, memory, shown, combo, 3), 1);
        QCOMPARE(combine_display(2, data, memory, shown, combo, 3), 0);
    }

    // Smoothing acts on the data only: the memory, a trace as shown when it was copied,
    // is shown and combined as it is.
    void smoothing_leaves_the_memory_as_copied()
    {
        QFETCH(int, display_mode);
        QFETCH(int, page);
        const int n = 40;
        std::vector<double> data(n), memory(n), smoothed(n), shown(n), combo(n), copy(n);
        for (int i = 0; i < n; ++i) {
            data[size_t(i)] = (i % 3) ? -12.0 : -30.0;  // jagged, so smoothing shows
            memory[size_t(i)] = (i % 2) ? -8.0 : -25.0;
        }
        smoothed = data;
        // The expected trace comes from the same smoother, so this test holds where smoothing is
        // applied, not the shape of its result.
        measure_tools::smooth_trace(smoothed.data(), n);
        QCOMPARE(compose_display(display_mode, data.data(), memory.data(), true, shown.data(),
                                 combo.data(), copy.data(), n),
                 page);
        // The copy row must return the data as measured, before smoothing.
        QCOMPARE(copy, data);
        for (int i = 0; i < n; ++i) {
            const size_t k = size_t(i);
            // Indexed by display mode. Mode 2 draws both traces, but its shown row holds the data,
            // hence the smoothed value again at index 2.
            const double expected[5] = {smoothed[k], memory[k], smoothed[k], smoothed[k] + memory[k],
                                        smoothed[k] - memory[k]};
            QCOMPARE(shown[k], expected[display_mode]);
        }
        // Without smoothing the rows combine as they are.
        compose_display(display_mode, data.data(), memory.data(), false, shown.data(), combo.data(),
                        copy.data(), n);
        // The next call writes into the same shown row, so the first result is copied before the
        // two are compared.
        const std::vector<double> plain = shown;
        combine_display(display_mode, data.data(), memory.data(), shown.data(), combo.data(), n);
        QCOMPARE(plain, shown);
    }
    void smoothing_leaves_the_memory_as_copied_data()
    {
        QTest::addColumn<int>("display_mode");
        QTest::addColumn<int>("page");
        QTest::newRow("Only Data") << 0 << 0;
        QTest::newRow("Only Memory") << 1 << 1;
        QTest::newRow("Data Memory") << 2 << 0;
        QTest::newRow("Data+Memory") << 3 << 3;
        QTest::newRow("Data-Memory") << 4 << 3;
    }

    // Mode 0 turns return loss into VSWR and mode 1 turns it back. For -20 dB the reflection is
    // 0.1, so VSWR is 1.1 / 0.9 = 1.2222. Values inside the limits survive the round trip.
    void partner_forms_round_trip()
    {
        const double rl[4] = {-20.0, -0.1, -100.0, -6.0};
        double vswr[4];
        double back[4];
        QVERIFY(partner_trace(0, rl, vswr, 4));
        QVERIFY(qAbs(vswr[0] - 1.2222) < 1e-3);
        QVERIFY(qAbs(vswr[1] - 69.4919) < 1e-3); // clamped at -0.25 dB first
        QVERIFY(qAbs(vswr[2] - 1.0) < 1e-3);
        QVERIFY(partner_trace(1, vswr, back, 4));
        QVERIFY(qAbs(back[0] + 20.0) < 1e-9);
        QVERIFY(qAbs(back[3] + 6.0) < 1e-9);
        // Values beyond the limits come back as the limits: -0.1 returns as -0.25 and -100 as -70.
        // Near 0 dB the VSWR would otherwise grow without bound.
        QCOMPARE(back[1], -0.25);
        QCOMPARE(back[2], -70.0);
        // Mode 4 has no other form: partner_trace reports false and partner_mode gives the mode
        // itself.
        QVERIFY(!partner_trace(4, rl, vswr, 4));
        QCOMPARE(partner_mode(2), 3);
        QCOMPARE(partner_mode(4), 4);
    }

    void dtf_bins()
    {
        double axis[16];
        // dt 0.01 us at vf 1: 1.5 m per bin; 0..6 m covers bins 0..4.
        const int n = dtf_bin_axis(0.0, 6.0, 1.0, 0.01, 0.0, axis, 16);
        QCOMPARE(n, 5);
        QCOMPARE(axis[4], 6.0);
        // A reversed range and a zero velocity give no bins, not a negative count or a division by
        // zero.
        QCOMPARE(dtf_bin_axis(6.0, 0.0, 1.0, 0.01, 0.0, axis, 16), 0);
        QCOMPARE(dtf_bin_axis(0.0, 6.0, 0.0, 0.01, 0.0, axis, 16), 0);
        // 600 m at 1.5 m a bin would need 401 bins; the count stops at the size of the array
        // passed in, so nothing is written past it.
        QCOMPARE(dtf_bin_axis(0.0, 600.0, 1.0, 0.01, 0.0, axis, 16), 16);
    }

    // Loss is shown as a positive number with two decimals, so the sign is turned. The two
    // near-zero rows make sure that no "-0.00" appears.
    void cable_loss_average_data()
    {
        QTest::addColumn<double>("mean");
        QTest::addColumn<QString>("text");
        QTest::newRow("ordinary") << -2.346 << QStringLiteral("2.35 dB");
        QTest::newRow("tiny") << -0.00005 << QStringLiteral("0.00 dB");
        QTest::newRow("flat zero") << 0.0 << QStringLiteral("0.00 dB");
        // A broken cable must not read as lossless.
        QTest::newRow("broken cable") << -75.0 << QStringLiteral("75.00 dB");
    }
    void cable_loss_average()
    {
        QFETCH(double, mean);
        QFETCH(QString, text);
        // Every point holds the same value, so the average is that value and only the text form is
        // under test.
        double row[137];
        for (double& v : row)
            v = mean;
        QCOMPARE(cable_loss_average_text(row, 137), text);
    }

    // Distances keep one decimal even when it is zero, while frequencies drop it: 100.0 against
    // 25.
    void panel_number_forms()
    {
        QCOMPARE(distance_text(100.0), QStringLiteral("100.0"));
        QCOMPARE(distance_text(12.46), QStringLiteral("12.5"));
        QCOMPARE(frequency_text(25.0), QStringLiteral("25"));
        QCOMPARE(frequency_text(2500.5), QStringLiteral("2500.5"));
    }

    void data_file_round_trip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("DTF") << 0;
        QTest::newRow("FreqRL") << 2;
        QTest::newRow("CableRL") << 4;
    }
    // Writes a known trace, wipes the globals, reads the file back and compares. The values step
    // by 0.125, which binary holds exactly, so a difference points at the file and not at the
    // arithmetic.
    void data_file_round_trip()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        g_signal_setting.start_freq = 500.0;
        g_signal_setting.stop_freq = 1500.0;
        g_signal_setting.points_index = 0;
        for (int i = 0; i < 137; ++i) {
            g_trace_pages[0][mode][i] = -10.0 - i * 0.125;
            g_x_axis[i] = i * 0.1;
            // 137 points make 136 steps, so the last one lands on 500 + 1000 = 1500, the stop
            // frequency.
            g_freq_axis[i] = 500.0 + i * 1000.0 / 136.0;
            g_phase_deg[i] = i * 2.5;
        }
        const QString path = dir.filePath(QStringLiteral("a.csv"));
        QVERIFY(measure_data_file::write_file(path, mode, QStringLiteral("12-22-2016 14:05")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // Seven heading lines, then one row a point. A line end after the last row would add an
        // empty item to the split and make this 145.
        QCOMPARE(lines.size(), 7 + 137);
        QCOMPARE(lines[0], QByteArray("File Name:,") + measure_data_file::type_tag(mode).toLatin1());
        QCOMPARE(lines[3], QByteArray("Signal Resolution Pnts:,137"));
        // In these modes a row starts with the frequency. The phase column may follow or not, and
        // is 0 for the first point.
        if (mode >= 2)
            QVERIFY(lines[7] == "  500.0000,-10" || lines[7] == "  500.0000,-10,0");

        // Without this wipe the comparisons below would pass on the values still in memory, even
        // if the import stored nothing.
        std::memset(g_trace_pages, 0, sizeof(g_trace_pages));
        load_default_system_para();
        QCOMPARE(measure_data_file::import_file(path, mode), measure_data_file::imported);
        QCOMPARE(g_signal_setting.start_freq, 500.0);
        QCOMPARE(g_signal_setting.points_index, 0);
        QCOMPARE(g_trace_pages[0][mode][136], -10.0 - 136 * 0.125);
        // Import fills page 2 as well as page 0: -10 - 10 * 0.125 = -11.25.
        QCOMPARE(g_trace_pages[2][mode][10], -11.25);
        // The same file asked for under another mode is refused by its type line.
        QCOMPARE(measure_data_file::import_file(path, mode == 0 ? 1 : 0), measure_data_file::wrong_type);
    }

    // None of these texts has any trace rows, so the expected status has to come from the heading
    // lines before missing rows are noticed.
    void data_file_refusals_change_nothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("start below 1 MHz")
            << QByteArray("File Name:,DTF\nSignal Start Frequency:,0.5\nSignal Stop Frequency:,100\n"
                          "Signal Resolution Pnts:,137\n")
            << int(measure_data_file::out_of_range);
        // A zero span would divide by zero in every position-to-index mapping.
        QTest::newRow("zero span")
            << QByteArray("File Name:,DTF\nSignal Start Frequency:,100\nSignal Stop Frequency:,100\n"
                          "Signal Resolution Pnts:,137\n")
            << int(measure_data_file::out_of_range);
        // A count the table knows but a sweep cannot use has its own status, apart from a count
        // that is in no table.
        QTest::newRow("2207 points")
            << QByteArray("File Name:,DTF\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                          "Signal Resolution Pnts:,2207\n")
            << int(data_file::points_not_available);
        QTest::newRow("other mode")
            << QByteArray("File Name:,VSWR\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n")
            << int(measure_data_file::wrong_type);
    }
    void data_file_refusals_change_nothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = fixture(dir, "b.csv", text);
        // Marks the trace, so that a refusal which has already cleared or written the page is
        // noticed below.
        g_trace_pages[0][0][0] = -12.0;
        QCOMPARE(int(measure_data_file::import_file(path, 0)), status);
        // These are the defaults from init(). The refused files carry other values, such as a stop
        // of 100, and storing one before the checks are done would show here.
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(g_trace_pages[0][0][0], -12.0);
    }

    // A file without the date line, with a comma ending a row, reads its rows from the
    // line after the distances; doubled commas are an empty field, and refuse the file.
    void data_file_without_date_line_and_doubled_commas()
    {
        QTemporaryDir dir;
        QByteArray text = "File Name:,CableRL\nSignal Start Frequency:,10\nSignal Stop Frequency:,20\n"
                          "Signal Resolution Pnts:,137\nStart Distance:,0\nStop Distance:,4\n"
                          "  10.0000,-1.5,\n";
        // One row stands in the text above and 136 follow, which makes the 137 the heading
        // promises. The repeated frequency does not matter to the import.
        for (int i = 1; i < 137; ++i)
            text += "  10.1000,-2.5\n";
        g_trace_pages[0][4][0] = -9.0;
        // The refused file goes first, while the mark of -9 is still in place; the good import
        // then overwrites it. replace() changes its object, so it works on a copy and leaves text
        // whole for the second file.
        QCOMPARE(int(measure_data_file::import_file(fixture(dir, "d.csv", QByteArray(text).replace("  10.0000,", "  10.0000,,")), 4)),
                 int(measure_data_file::incomplete));
        QCOMPARE(g_trace_pages[0][4][0], -9.0);
        QCOMPARE(measure_data_file::import_file(fixture(dir, "c.csv", text), 4), measure_data_file::imported);
        QCOMPARE(g_signal_setting.points_index, 0);
        QCOMPARE(g_trace_pages[0][4][0], -1.5);
        QCOMPARE(g_trace_pages[0][4][136], -2.5);
    }

    // A point count that is no count of the table, or a value that is no finite number,
    // makes the file no trace the instrument took: it is refused and nothing changes.
    void data_file_not_whole_is_refused_data()
    {
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<QByteArray>("first_row");
        QTest::newRow("550 points") << QByteArray("550") << QByteArray("  10.0000,-3,12");
        QTest::newRow("nan and inf") << QByteArray("137") << QByteArray("  10.0000,nan,inf");
        // 1e999 is written like an ordinary number but is too large for a double, so a check for
        // the words nan and inf alone would let it through.
        QTest::newRow("-inf and 1e999") << QByteArray("137") << QByteArray("  10.0000,-inf,1e999");
    }
    void data_file_not_whole_is_refused()
    {
        QFETCH(QByteArray, points);
        QFETCH(QByteArray, first_row);
        QTemporaryDir dir;
        QByteArray text = "File Name:,FreqRL\nSignal Start Frequency:,10\nSignal Stop Frequency:,20\n"
                          "Signal Resolution Pnts:," + points + "\nStart Distance:,0\nStop Distance:,4\n"
                          "Date Time:,x\n" + first_row + '\n';
        for (int i = 1; i < 137; ++i)
            text += "  10.2000,-3,12\n";
        // The marks sit at point 1, whose row is good, while the bad value is in row 0. An import
        // that stored the good rows and skipped the bad one would turn -12 into -3 and 7 into 12.
        g_trace_pages[0][2][1] = -12.0;
        g_phase_deg[1] = 7.0;
        QCOMPARE(measure_data_file::import_file(fixture(dir, "d.csv", text), 2), measure_data_file::incomplete);
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(g_trace_pages[0][2][1], -12.0);
        QCOMPARE(g_phase_deg[1], 7.0);
    }
};

// Supplies main(), which creates the application object and runs the slots. The class is declared
// in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(tst_measure_core)
#include "tst_measure_core.moc"
