// The sweep range rule shared by the parameter dialogs: the frequency entry limits with
// their message, the minimum span of a DTF sweep, and what a changed sweep does to the
// calibration (off, or re-derived from the stored full-band kit files).
#include "measure_setup/core/sweep_range.h"
#include "file_bytes.h"

#include "measure/core/measure_core.h"

#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_kits.h"
#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/next_start.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/sweep_in_force.h"
#include "app/app_test_util.h"
#include "engine/engine_calibration.h"
#include "engine/engine_spline.h"
#include "file_size_limit.h"
#include "widgets/rvx_message_box.h"
#include "write_protected.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

enum field { start_field, stop_field };

bool all_zero(const double* p, size_t n)
{
    return std::all_of(p, p + n, [](double v) { return v == 0.0; });
}

// Kit files of 551 points over 1..6000 MHz that hold the built-in reference sweeps.
void write_kit_files()
{
    QVERIFY(write_reference_kit_files());
}

} // namespace

class tst_sweep_range : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        QFile::remove(g_data_dir + k_ecal_t_file);
        QFile::remove(g_data_dir + k_ecal_x_file);
        QFile::remove(g_data_dir + k_last_cal_file);
        g_stored_cal_kit = {k_cal_kit_unrecorded, 0.0, 0.0};
    }

    // Every edge of the entry rule: what is reported, what the edited and the other
    // field become.
    void frequency_entry_rule_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("v_start");
        QTest::addColumn<double>("v_stop");
        QTest::addColumn<double>("start0");
        QTest::addColumn<double>("stop0");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("report");
        QTest::newRow("start 0: reported, clamped to 1") << int(start_field) << 0.0 << 0.0 << 500.0 << 1000.0 << 1.0 << 1000.0 << int(measure_setup::range_start_out);
        QTest::newRow("start 5999.5: 5999, stop 6000 stays") << int(start_field) << 5999.5 << 0.0 << 500.0 << 6000.0 << 5999.0 << 6000.0 << int(measure_setup::range_start_out);
        QTest::newRow("start 7000 over stop 6000") << int(start_field) << 7000.0 << 0.0 << 1.0 << 6000.0 << 5999.0 << 6000.0 << int(measure_setup::range_start_out);
        QTest::newRow("start 999.5 pushes the stop") << int(start_field) << 999.5 << 0.0 << 500.0 << 1000.0 << 999.5 << 1000.5 << 0;
        QTest::newRow("start 1 is accepted") << int(start_field) << 1.0 << 0.0 << 500.0 << 6000.0 << 1.0 << 6000.0 << 0;
        QTest::newRow("start 5999 is accepted") << int(start_field) << 5999.0 << 0.0 << 500.0 << 6000.0 << 5999.0 << 6000.0 << 0;
        QTest::newRow("stop 50 pulls the start") << int(stop_field) << 0.0 << 50.0 << 100.0 << 1000.0 << 49.0 << 50.0 << 0;
        QTest::newRow("stop 1: reported, stop 2, start 1") << int(stop_field) << 0.0 << 1.0 << 100.0 << 1000.0 << 1.0 << 2.0 << int(measure_setup::range_stop_out);
        QTest::newRow("stop 6000 is accepted") << int(stop_field) << 0.0 << 6000.0 << 1.0 << 1000.0 << 1.0 << 6000.0 << 0;
        QTest::newRow("stop 6000.5 reported") << int(stop_field) << 0.0 << 6000.5 << 1.0 << 1000.0 << 1.0 << 6000.0 << int(measure_setup::range_stop_out);
        // An edge is taken at the six digits the sweep in force and every file keep; the
        // other edge moved by the entry stays at least 1 MHz away at those digits.
        QTest::newRow("start 1234.567 taken as 1234.57") << int(start_field) << 1234.567 << 0.0 << 500.0 << 6000.0 << 1234.57 << 6000.0 << 0;
        QTest::newRow("stop 1182.479 taken as 1182.48") << int(stop_field) << 0.0 << 1182.479 << 1153.98 << 6000.0 << 1153.98 << 1182.48 << 0;
        QTest::newRow("start 999.001 pushes the stop to 1000.01, not 1000") << int(start_field) << 999.001 << 0.0 << 500.0 << 999.5 << 999.001 << 1000.01 << 0;
        QTest::newRow("stop 100.00049 pulls the start to 99") << int(stop_field) << 0.0 << 100.00049 << 99.5 << 1000.0 << 99.0 << 100.0 << 0;
    }
    void frequency_entry_rule()
    {
        QFETCH(int, which);
        QFETCH(double, v_start);
        QFETCH(double, v_stop);
        QFETCH(double, start0);
        QFETCH(double, stop0);
        double start = start0, stop = stop0;
        int report = 0;
        if (which == start_field)
            report = measure_setup::apply_start_entry(v_start, &start, &stop) ? measure_setup::range_start_out : 0;
        else
            report = measure_setup::apply_stop_entry(v_stop, &start, &stop) ? measure_setup::range_stop_out : 0;
        QTEST(report, "report");
        QTEST(start, "start");
        QTEST(stop, "stop");
    }

    void range_message_lines()
    {
        QCOMPARE(measure_setup::range_error_lines(1, 5999, QStringLiteral(" MHz")),
                 QStringList({"Minium Input Range: 1 MHz", "Maxium Input Range: 5999 MHz"}));
        QCOMPARE(measure_setup::range_error_lines(0, 89.7, QStringLiteral(" m")),
                 QStringList({"Minium Input Range: 0 m", "Maxium Input Range: 89.7 m"}));
    }

    void minimum_span_data()
    {
        QTest::addColumn<int>("points_index");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("message"); // empty: the span passes
        QTest::newRow("137: equal to the minimum passes") << 0 << 1.0 << 14.6 << QString();
        QTest::newRow("137: just below fails") << 0 << 1.0 << 14.59
            << QString::fromUtf8("frequency interval [13.59 MHz] must greater than MinΔF:13.6 MHz");
        QTest::newRow("137: 10 MHz") << 0 << 1000.0 << 1010.0
            << QString::fromUtf8("frequency interval [10 MHz] must greater than MinΔF:13.6 MHz");
        QTest::newRow("551: 50 MHz") << 2 << 1000.0 << 1050.0
            << QString::fromUtf8("frequency interval [50 MHz] must greater than MinΔF:55 MHz");
        QTest::newRow("1103: 110.2 MHz passes") << 3 << 1000.0 << 1110.2 << QString();
        QTest::newRow("1103: 50 MHz") << 3 << 1000.0 << 1050.0
            << QString::fromUtf8("frequency interval [50 MHz] must greater than MinΔF:110.2 MHz");
        // Spans the entries give, as typed and as a file keeps them (six digits an edge).
        // Two decimals subtract to a hair below 55 in binary.
        QTest::newRow("551: 1001.6 .. 1056.6 passes") << 2 << 1001.6 << 1056.6 << QString();
        // Written 999.001 .. 1054: 54.999 MHz, the edges' last digits apart.
        QTest::newRow("551: 999.0006 .. 1054.0006 passes") << 2 << 999.0006 << 1054.0006 << QString();
        // Written 990.001 .. 1100.2: 110.199 MHz.
        QTest::newRow("1103: 990.0006 .. 1100.2006 passes") << 3 << 990.0006 << 1100.2006 << QString();
        QTest::newRow("137: 986.4006 .. 1000.0006 passes") << 0 << 986.4006 << 1000.0006 << QString();
        // Narrower than the last digits of the edges allow: refused as typed and as written.
        QTest::newRow("551: 54.99 MHz at 1 MHz fails") << 2 << 1.0 << 55.99
            << QString::fromUtf8("frequency interval [54.99 MHz] must greater than MinΔF:55 MHz");
        QTest::newRow("551: 54.98 MHz at 1000 MHz fails") << 2 << 1000.0 << 1054.98
            << QString::fromUtf8("frequency interval [54.98 MHz] must greater than MinΔF:55 MHz");
        QTest::newRow("1103: 110.18 MHz at 5000 MHz fails") << 3 << 5000.0 << 5110.18
            << QString::fromUtf8("frequency interval [110.18 MHz] must greater than MinΔF:110.2 MHz");
    }
    void minimum_span()
    {
        QFETCH(int, points_index);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QString, message);
        QCOMPARE(measure_core::span_ok(start, stop, points_index), message.isEmpty());
        // The same sweep read back from a file: the file keeps six digits of each edge.
        const auto written = [](double v) { return QString::number(v, 'g', 6).toDouble(); };
        QCOMPARE(measure_core::span_ok(written(start), written(stop), points_index), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(measure_core::min_delta_f_message(stop - start, points_index), message);
    }

    void sweeps_compare_exactly()
    {
        const measure_setup::sweep_def s = measure_setup::stored_sweep();
        QVERIFY(measure_setup::sweep_equal(s, {1.0, 6000.0, 2}));
        QVERIFY(!measure_setup::sweep_equal(s, {1.0, 6000.0 + 1e-9, 2}));
        QVERIFY(!measure_setup::sweep_equal(s, {1.0, 6000.0, 0}));
    }

    // A calibration in force, raw data and traces present; then the sweep changes.
    void a_changed_sweep_switches_the_calibration_data()
    {
        QTest::addColumn<int>("kit");
        QTest::addColumn<int>("kit_files"); // 0 none of X, 1 both, 2 X of another grid
        QTest::addColumn<bool>("keep_traces");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("full_disk");
        const int off = int(measure_setup::sweep_change::calibration_off);
        const int rederived = int(measure_setup::sweep_change::rederived);
        const int refused = int(measure_setup::sweep_change::kit_refused);
        QTest::newRow("default kit: off") << 0 << 1 << false << off << false;
        QTest::newRow("user kit: off") << 1 << 1 << true << off << false;
        QTest::newRow("full band, files: re-derived, traces zeroed") << 2 << 1 << false << rederived << false;
        // The calibration dialog's change keeps the traces only while the sweep stays:
        // this one moves it, and the rows swept before would stand at other frequencies.
        QTest::newRow("full band, files: re-derived, traces of the sweep before zeroed")
            << 2 << 1 << true << rederived << false;
        // The kit in force cannot be had: the change is refused, nothing changes.
        QTest::newRow("full band, a file missing: refused") << 2 << 0 << false << refused << false;
        QTest::newRow("full band, files of two grids: refused") << 2 << 2 << false << refused << false;
        // Files of one grid but of two writes: what to do is said (the Ecal run again).
        QTest::newRow("full band, files of two writes: refused") << 2 << 3 << false << refused << false;
        // Nor can a calibration the disk cannot store: the settings of its sweep, stored
        // with it, fail first, and the change is refused as one they cannot keep.
        QTest::newRow("full band, files, full disk: refused")
            << 2 << 1 << false << int(measure_setup::sweep_change::not_stored) << true;
    }
    void a_changed_sweep_switches_the_calibration()
    {
        QFETCH(int, kit);
        QFETCH(int, kit_files);
        QFETCH(bool, keep_traces);
        QFETCH(int, outcome);
        QFETCH(bool, full_disk);
        if (kit_files == 0) {
            QFile::remove(g_data_dir + k_ecal_x_file);
        } else {
            write_kit_files();
            if (kit_files == 2) {
                QByteArray x;
                QVERIFY(read_file_bytes(g_data_dir + k_ecal_x_file, &x));
                x.replace("\n1,\n6000,\n", "\n999,\n1000,\n");
                QVERIFY(write_file_whole(g_data_dir + k_ecal_x_file, x));
            }
            if (kit_files == 3) {
                // The measured file of another write: the id kept, a stamp of its own.
                QByteArray x;
                QVERIFY(read_file_bytes(g_data_dir + k_ecal_x_file, &x));
                const int id_end = x.indexOf(',');
                const int line_end = x.indexOf('\n');
                QVERIFY(id_end > 0 && line_end > id_end);
                x.replace(id_end, line_end - id_end, ",00000000000000ff,");
                QVERIFY(write_file_whole(g_data_dir + k_ecal_x_file, x));
            }
        }
        g_devtest_setting.cal_kit_type = kit;
        put_reference_calibration();
        const std::vector<double> half(k_raw_points, 0.5);
        for (int s = 0; s < 5; ++s)
            store_raw_sweep(s, col_magnitude, half.data(), k_raw_points);
        std::fill(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + sizeof(g_trace_pages) / sizeof(double), -3.0);
        // A cable chosen over 2000..2500 MHz: its loss follows a sweep that changes.
        g_signal_setting.start_freq = 2000.0;
        g_signal_setting.stop_freq = 2500.0;
        derive_freq_axis();
        g_cable_setting.cable_frq1 = 1000.0;
        g_cable_setting.cable_rl1 = 0.2;
        g_cable_setting.cable_frq2 = 2500.0;
        g_cable_setting.cable_rl2 = 0.35;
        g_cable_setting.cable_rl = 0.325;
        const measure_setup::sweep_def before = measure_setup::stored_sweep();
        const double axis_before = g_freq_axis[100];

        // 1103 points down to 137, over a new range.
        measure_setup::sweep_change done;
        {
            file_size_limit::scope full{full_disk ? rlim_t(0) : RLIM_INFINITY};
            QVERIFY(full.active());
            done = measure_setup::apply_sweep_change(
                {1000.0, 1600.0, 0},
                keep_traces ? measure_setup::traces_on_rederive::keep : measure_setup::traces_on_rederive::zero);
        }
        QCOMPARE(int(done), outcome);
        if (measure_setup::change_refused(done))
            QCOMPARE(measure_setup::kit_refused_lines().value(1),
                     full_disk        ? QStringLiteral("The disk is full. The sweep, the kit and the calibration in force "
                                                       "are kept")
                     : kit_files == 3 ? QStringLiteral("Its calibration cannot be had from them. The sweep in force is "
                                                       "kept; run the Ecal again")
                                      : QStringLiteral("Its files are missing or damaged. The sweep in force is kept; "
                                                       "choose another kit in Calibration Parameter"));
        // The first line names the settings that could not be stored, or the kit.
        if (measure_setup::change_refused(done))
            QVERIFY(measure_setup::kit_refused_lines().value(0).startsWith(
                full_disk ? QStringLiteral("The settings could not be saved: ")
                          : kit_files == 3 ? QStringLiteral("The RaroDur") : QStringLiteral("RaroDur")));
        const bool cal_on = done != measure_setup::sweep_change::calibration_off;
        QCOMPARE(bool(g_cal_on), cal_on);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(bool(g_cal_std_done[k]), cal_on);
        const bool changed = !measure_setup::change_refused(done);
        const measure_setup::sweep_def now = measure_setup::stored_sweep();
        QVERIFY(measure_setup::sweep_equal(now, changed ? measure_setup::sweep_def{1000.0, 1600.0, 0} : before));
        QCOMPARE(g_freq_axis[100] == axis_before, !changed);
        QVERIFY(qAbs(g_cable_setting.cable_rl - (changed ? 0.23 : 0.325)) < 1e-12);
        const bool raw_zero = done == measure_setup::sweep_change::calibration_off;
        const bool traces_zero = raw_zero || done == measure_setup::sweep_change::rederived;
        QCOMPARE(all_zero(&g_cal_raw[3][1][0], k_raw_points), raw_zero);
        QCOMPARE(all_zero(&g_trace_pages[0][0][0], sizeof(g_trace_pages) / sizeof(double)), traces_zero);
        if (!traces_zero)
            QCOMPARE(g_trace_pages[8][5][4095], -3.0);
        // The re-derived calibration is the last calibration from now on.
        QCOMPARE(QFile::exists(g_data_dir + k_last_cal_file), done == measure_setup::sweep_change::rederived);
    }

    // The running instrument and a restarted one agree: with a kit other than the
    // full-band one, a calibration stored for one sweep is in force again whenever the
    // sweep comes back to it, as it is at the next start; on any other sweep it is off.
    void back_on_the_stored_sweep_its_calibration_is_in_force_data()
    {
        QTest::addColumn<double>("away_start");
        QTest::addColumn<int>("away_points");
        QTest::addColumn<double>("back_start");
        QTest::addColumn<int>("back_points");
        QTest::addColumn<int>("outcome");
        const int off = int(measure_setup::sweep_change::calibration_off);
        const int stored = int(measure_setup::sweep_change::stored_in_force);
        QTest::newRow("another point count and back") << 1.0 << 0 << 1.0 << 2 << stored;
        QTest::newRow("another range and back") << 2400.0 << 2 << 1.0 << 2 << stored;
        QTest::newRow("another range, then a third") << 2400.0 << 2 << 1000.0 << 1 << off;
    }
    void back_on_the_stored_sweep_its_calibration_is_in_force()
    {
        QFETCH(double, away_start);
        QFETCH(int, away_points);
        QFETCH(double, back_start);
        QFETCH(int, back_points);
        QFETCH(int, outcome);
        // Calibrated over 1..6000 MHz at 551 points and stored.
        make_calibration();
        QVERIFY(save_last_cal_file());
        put_cal_standards(1, 1, 1);
        put_cal_on(1);
        const double raw = g_cal_raw[1][0][100];
        const auto zero = measure_setup::traces_on_rederive::zero;

        QCOMPARE(int(measure_setup::apply_sweep_change({away_start, 6000.0, away_points},
                                                       zero)),
                 int(measure_setup::sweep_change::calibration_off));
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(g_cal_raw[1][0][100], 0.0);
        QCOMPARE(int(measure_setup::apply_sweep_change({back_start, 6000.0, back_points},
                                                       zero)),
                 outcome);
        const bool on = outcome == int(measure_setup::sweep_change::stored_in_force);
        QCOMPARE(int(g_cal_on), int(on));
        QCOMPARE(int(g_cal_std_done[0] + g_cal_std_done[1] + g_cal_std_done[2]), on ? 3 : 0);
        QCOMPARE(g_cal_raw[1][0][100], on ? raw : 0.0);
        if (on)
            QCOMPARE(term_length(g_abc_terms[0]), current_points());
        // As a start on this sweep finds it.
        QCOMPARE(load_last_cal_file(), on);
    }

    // The full-band kit's files hold the built-in reference sweeps, whose receiver gain
    // steps between file points (the open's near 955 MHz, the load's near 1315 MHz). A
    // sweep change over the steps re-derives each standard by its level: at each point the
    // gain of a file point around it, never one between, and the level the file's levels
    // give splined whole. The calibration stored for the new sweep keeps that form, and a
    // start reads it back as it was in force.
    void a_sweep_change_re_derives_each_standard_by_its_level()
    {
        write_kit_files();
        g_devtest_setting.cal_kit_type = 2;
        const double start = 900.0, stop = 1400.0;
        QCOMPARE(int(measure_setup::apply_sweep_change({start, stop, 3}, measure_setup::traces_on_rederive::zero)),
                 int(measure_setup::sweep_change::rederived));
        const int n = current_points();
        QCOMPARE(n, 1103);
        // The file points the sweep draws on: those it spans and the one past its stop.
        int first = 0, last = 0;
        QVERIFY(ecal_point_span(551, 1.0, 6000.0, start, stop, &first, &last));
        const int count = last + 2 - first;
        std::vector<double> x(count), level(count), whole(n);
        double kept[3][3][1103];
        for (int s = 0; s < 3; ++s) {
            int steps = 0;
            for (int j = 0; j < count; ++j) {
                const double* row = g_sim_cal_tables[s][first + j];
                x[j] = 1.0 + 5999.0 * (first + j) / 550.0;
                level[j] = raw_level(row[col_magnitude], row[col_gain]);
                steps += j > 0 && row[col_gain] != g_sim_cal_tables[s][first + j - 1][col_gain];
            }
            QVERIFY(s == 1 || steps > 0);
            resample_curve(x.data(), level.data(), count, start, stop, n, whole.data());
            for (int i = 0; i < n; ++i) {
                const double f = start + (stop - start) * i / (n - 1);
                const int j = std::min(static_cast<int>((f - x[0]) / (x[1] - x[0])), count - 2);
                const double gain = g_cal_raw[s][col_gain][i];
                QVERIFY2(gain == g_sim_cal_tables[s][first + j][col_gain]
                             || gain == g_sim_cal_tables[s][first + j + 1][col_gain],
                         qPrintable(QStringLiteral("standard %1 at %2 MHz: gain %3 dB").arg(s).arg(f).arg(gain)));
                const double off_db = 20.0 * std::log10(raw_level(g_cal_raw[s][col_magnitude][i], gain) / whole[i]);
                QVERIFY2(std::fabs(off_db) < 1e-6, qPrintable(QStringLiteral("standard %1 at %2 MHz: level %3 dB off")
                                                                  .arg(s).arg(f).arg(off_db)));
            }
            for (int c = 0; c < 3; ++c)
                std::copy_n(g_cal_raw[s][c], n, kept[s][c]);
        }
        zero_raw_sweeps();
        QVERIFY(load_last_cal_file());
        for (int s = 0; s < 3; ++s) {
            for (int i = 0; i < n; ++i) {
                QCOMPARE(g_cal_raw[s][col_gain][i], kept[s][col_gain][i]);
                QVERIFY(std::fabs(g_cal_raw[s][col_magnitude][i] - kept[s][col_magnitude][i])
                        <= 5e-6 * std::fabs(kept[s][col_magnitude][i]));
            }
        }
    }

    // Calibrated with the Default kit and stored; User Define taken, as the calibration
    // dialog's Ok takes it: the calibration goes off, and the sweep changed away and back
    // leaves it off, as the next start does. The Default kit taken back (a change of the
    // kit alone) puts it in force again, as a start finds it.
    void a_stored_calibration_returns_only_under_its_kit()
    {
        make_calibration();
        QVERIFY(save_last_cal_file());
        put_cal_standards(1, 1, 1);
        put_cal_on(1);
        const auto zero = measure_setup::traces_on_rederive::zero;
        const measure_setup::sweep_def calibrated = measure_setup::stored_sweep();
        const int off = int(measure_setup::sweep_change::calibration_off);

        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        QCOMPARE(int(measure_setup::apply_sweep_change(calibrated, zero)), off);
        QCOMPARE(int(measure_setup::apply_sweep_change({1.0, 6000.0, 0}, zero)), off);
        QCOMPARE(int(measure_setup::apply_sweep_change(calibrated, zero)), off);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(g_cal_raw[1][0][100], 0.0);
        QVERIFY(!load_last_cal_file());

        g_devtest_setting.cal_kit_type = 0;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = 12.0;
        QCOMPARE(int(measure_setup::apply_sweep_change(calibrated, zero)),
                 int(measure_setup::sweep_change::stored_in_force));
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(load_last_cal_file());
    }

    // The full-band kit's calibration re-derived for a new sweep cannot be stored while
    // no calibration is in force or stored: the box that refuses the change claims none.
    void a_refused_re_derivation_claims_no_calibration_that_is_not_there()
    {
        write_kit_files();
        g_devtest_setting.cal_kit_type = 2;
        put_cal_on(0);
        measure_setup::sweep_change done;
        {
            file_size_limit::scope full{rlim_t(0)};
            QVERIFY(full.active());
            done = measure_setup::apply_sweep_change({1000.0, 1600.0, 0}, measure_setup::traces_on_rederive::zero);
        }
        QCOMPARE(int(done), int(measure_setup::sweep_change::not_stored));
        QCOMPARE(measure_setup::kit_refused_lines().value(1),
                 QStringLiteral("The disk is full. The sweep and the kit in force are kept"));
        QCOMPARE(int(g_cal_on), 0);
    }

    // A row imported from a file holds its own sweep's result: no sweep change keeps it,
    // not even one that keeps the swept traces (the calibration dialog's, with the
    // full-band kit, whose sweep stays).
    void a_sweep_change_drops_an_imported_row()
    {
        write_kit_files();
        g_devtest_setting.cal_kit_type = 2;
        set_sweep_in_force(1000.0, 1600.0, 0);
        for (int m : {0, 2}) {
            std::fill(g_trace_pages[0][m], g_trace_pages[0][m] + k_trace_points, -20.0);
            std::fill(g_trace_pages[2][m], g_trace_pages[2][m] + k_trace_points, -20.0);
            g_trace_measured[m] = 1;
        }
        g_trace_imported[2] = 1;
        QCOMPARE(int(measure_setup::apply_sweep_change({1000.0, 1600.0, 0}, measure_setup::traces_on_rederive::keep)),
                 int(measure_setup::sweep_change::rederived));
        QVERIFY(all_zero(g_trace_pages[0][2], k_trace_points) && all_zero(g_trace_pages[2][2], k_trace_points));
        QVERIFY(!g_trace_measured[2] && !g_trace_imported[2]);
        QCOMPARE(g_trace_pages[0][0][10], -20.0); // the swept row is kept
        QVERIFY(g_trace_measured[0]);
    }

    // A row swept at one sweep stands at that sweep's frequencies: a change that keeps the
    // traces (the calibration dialog's, with the full-band kit) keeps it only while its
    // sweep stays in force; moved to other edges or another point count, it goes.
    void a_swept_row_goes_with_the_sweep_it_was_swept_at_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same sweep") << 1000.0 << 1600.0 << 0 << true;
        QTest::newRow("another start") << 1100.0 << 1600.0 << 0 << false;
        QTest::newRow("another stop") << 1000.0 << 1500.0 << 0 << false;
        QTest::newRow("another point count") << 1000.0 << 1600.0 << 1 << false;
    }
    void a_swept_row_goes_with_the_sweep_it_was_swept_at()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points_index);
        QFETCH(bool, kept);
        write_kit_files();
        g_devtest_setting.cal_kit_type = 2;
        set_sweep_in_force(1000.0, 1600.0, 0);
        std::fill(g_trace_pages[0][3], g_trace_pages[0][3] + k_trace_points, 1.5);
        g_trace_measured[3] = 1;
        QCOMPARE(int(measure_setup::apply_sweep_change({start, stop, points_index},
                                                       measure_setup::traces_on_rederive::keep)),
                 int(measure_setup::sweep_change::rederived));
        QCOMPARE(bool(g_trace_measured[3]), kept);
        QCOMPARE(g_trace_pages[0][3][100], kept ? 1.5 : 0.0);
    }
    // A change whose settings cannot be stored is not put in force: the sweep, the kit,
    // the calibration and the traces stay as they were, and so does every stored file
    // (what was written before the failing one is put back); the box names the file and
    // what is kept.
    void a_change_the_settings_cannot_keep_is_not_taken_data()
    {
        QTest::addColumn<int>("kit_after");
        QTest::addColumn<double>("short_phase_after"); // the open phase: -20 for User Define, else 12
        QTest::addColumn<bool>("new_sweep");
        QTest::addColumn<QString>("failing"); // the settings file that cannot be written
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("lines");
        const QStringList kept{QStringLiteral("The disk is write-protected. The sweep, the kit and the calibration in "
                                              "force are kept")};
        const int not_stored = int(measure_setup::sweep_change::not_stored);
        const QStringList test_settings_lost
            = QStringList{QStringLiteral("The settings could not be saved: DevTestSetting.ini")} + kept;
        QTest::newRow("a new sweep, signal settings")
            << 0 << 12.0 << true << k_signal_setting_file << not_stored
            << QStringList{QStringLiteral("The settings could not be saved: SignalSetting.ini")} + kept;
        QTest::newRow("User Define, test settings")
            << 1 << -20.0 << false << k_devtest_setting_file << not_stored << test_settings_lost;
        // The signal settings are written first and go through: they are put back.
        QTest::newRow("a new sweep and User Define, the test settings protected")
            << 1 << -20.0 << true << k_devtest_setting_file << not_stored << test_settings_lost;
        // Each phase of the kit counts: the short's alone is a change of kit too.
        QTest::newRow("a short phase changed alone, the test settings protected")
            << 0 << -20.0 << false << k_devtest_setting_file << not_stored << test_settings_lost;
        // The calibration re-derived for the new sweep is stored with the settings of its
        // sweep and kit: their store fails first, and takes the change back. No
        // calibration was asked for: the box is the one of any change whose settings fail.
        QTest::newRow("RaroDur and a new sweep, test settings")
            << 2 << 12.0 << true << k_devtest_setting_file << not_stored << test_settings_lost;
        QTest::newRow("RaroDur and a new sweep, signal settings")
            << 2 << 12.0 << true << k_signal_setting_file << not_stored
            << QStringList{QStringLiteral("The settings could not be saved: SignalSetting.ini")} + kept;
    }
    void a_change_the_settings_cannot_keep_is_not_taken()
    {
        QFETCH(int, kit_after);
        QFETCH(double, short_phase_after);
        QFETCH(bool, new_sweep);
        QFETCH(QString, failing);
        QFETCH(int, outcome);
        QFETCH(QStringList, lines);
        write_kit_files();
        make_calibration();
        QVERIFY(save_last_cal_file());
        put_cal_on(1);
        put_cal_standards(1, 1, 1);
        std::fill(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + sizeof(g_trace_pages) / sizeof(double), -3.0);
        QVERIFY(save_system_setting_all());
        const QStringList files{k_signal_setting_file, k_devtest_setting_file, k_last_cal_file};
        QMap<QString, QByteArray> stored;
        for (const QString& f : files)
            QVERIFY(read_file_bytes(g_data_dir + f, &stored[f]));
        const measure_setup::sweep_def before = measure_setup::stored_sweep();
        const double raw = g_cal_raw[1][0][100];

        measure_setup::sweep_change done;
        {
            write_protected protect(g_data_dir + failing);
            QVERIFY(protect.active());
            measure_setup::stored_sweep_change change;
            g_devtest_setting.cal_kit_type = kit_after;
            g_devtest_setting.cal_open_phase = kit_after == 1 ? -20.0 : 12.0;
            g_devtest_setting.cal_short_phase = short_phase_after;
            done = change.apply(new_sweep ? measure_setup::sweep_def{1000.0, 1600.0, 0} : before,
                                measure_setup::traces_on_rederive::zero);
        }
        QCOMPARE(int(done), outcome);
        QCOMPARE(measure_setup::kit_refused_lines(), lines);
        // All put back: nothing is lost, and the box reports what was not done.
        QCOMPARE(int(measure_setup::kit_refused_kind()), int(box_kind::not_done));
        QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), before));
        QCOMPARE(g_devtest_setting.cal_kit_type, 0);
        QCOMPARE(g_devtest_setting.cal_open_phase, 12.0);
        QCOMPARE(g_devtest_setting.cal_short_phase, 12.0);
        QVERIFY(g_cal_on);
        QCOMPARE(int(g_cal_std_done[0] + g_cal_std_done[1] + g_cal_std_done[2]), 3);
        QCOMPARE(g_cal_raw[1][0][100], raw);
        QCOMPARE(g_trace_pages[8][5][4095], -3.0);
        for (const QString& f : files) {
            QByteArray now;
            QVERIFY(read_file_bytes(g_data_dir + f, &now));
            QVERIFY2(now == stored.value(f), qPrintable(f));
        }
    }

    // A change whose settings cannot be stored, and whose put-back fails as well: the
    // new sweep's settings went (the first write), the kit's did not (the second), and
    // the sweep could not be put back (the third). The box names the file left, what it
    // keeps and what the next start comes up with; the sweep in force is kept only until
    // the program ends, and a start then finds what the box said.
    void a_change_whose_put_back_fails_says_what_the_next_start_finds_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a calibration in force")
            << true << "The disk is full. The sweep, the kit and the calibration in force are kept until the program "
                       "ends. SignalSetting.ini keeps 1 ... 3000 MHz, 551 points: the next start comes up at that sweep "
                       "with the calibration off";
        QTest::newRow("none in force")
            << false << "The disk is full. The sweep and the kit in force are kept until the program ends. "
                        "SignalSetting.ini keeps 1 ... 3000 MHz, 551 points: the next start comes up at that sweep "
                        "with the calibration off";
    }
    void a_change_whose_put_back_fails_says_what_the_next_start_finds()
    {
        QFETCH(bool, calibrated);
        QFETCH(QString, kept);
        if (calibrated) {
            make_calibration();
            QVERIFY(save_last_cal_file());
            put_cal_on(1);
            put_cal_standards(1, 1, 1);
        } else {
            put_cal_on(0);
        }
        QVERIFY(save_system_setting_all());
        const measure_setup::sweep_def before = measure_setup::stored_sweep();
        measure_setup::sweep_change done;
        {
            const write_fault_for_test disk(ENOSPC, 2);
            measure_setup::stored_sweep_change change;
            g_devtest_setting.cal_kit_type = 1;
            g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
            done = change.apply({1.0, 3000.0, 2}, measure_setup::traces_on_rederive::zero);
            QCOMPARE(disk.writes_seen(), 3);
        }
        QCOMPARE(int(done), int(measure_setup::sweep_change::not_stored));
        QCOMPARE(measure_setup::kit_refused_lines(),
                 (QStringList{QStringLiteral("The settings could not be saved: DevTestSetting.ini"), kept}));
        // What the next start finds is not what is in force: the box waits for Ok.
        QCOMPARE(int(measure_setup::kit_refused_kind()), int(box_kind::state_lost));
        // In force until the program ends: the sweep, the kit and the calibration before.
        QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), before));
        QCOMPARE(g_devtest_setting.cal_kit_type, 0);
        QCOMPARE(bool(g_cal_on), calibrated);
        // The next start: the sweep the box named, the calibration off.
        load_all_setting();
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 3000.0);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(g_devtest_setting.cal_kit_type, 0);
        QCOMPARE(int(g_cal_on), 0);
    }

    // The stored full-band kit reaches its files' grid: a sweep reaching beyond it comes
    // into force narrowed, which the box tells with both ranges; one that leaves no sweep
    // inside it is refused with the kit's range, what is kept and the way out.
    void a_sweep_beyond_the_kits_reach_data()
    {
        QTest::addColumn<QByteArray>("grid_start");
        QTest::addColumn<QByteArray>("grid_stop");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("narrowed at both ends")
            << QByteArray("1805") << QByteArray("1880") << 1700.0 << 2200.0
            << QStringList{"The RaroDur kit reaches 1805 ... 1880 MHz",
                           "The sweep 1700 ... 2200 MHz is narrowed to 1805 ... 1880 MHz"};
        QTest::newRow("narrowed at the stop")
            << QByteArray("1000.04") << QByteArray("1234.56") << 1150.0 << 1300.0
            << QStringList{"The RaroDur kit reaches 1000.04 ... 1234.56 MHz",
                           "The sweep 1150 ... 1300 MHz is narrowed to 1150 ... 1234.56 MHz"};
        QTest::newRow("outside its reach")
            << QByteArray("1805") << QByteArray("1880") << 2000.0 << 3000.0
            << QStringList{"The RaroDur kit reaches 1805 ... 1880 MHz only",
                           "The sweep in force is kept. Choose a sweep within that range, or another kit in "
                           "Calibration Parameter"};
    }
    void a_sweep_beyond_the_kits_reach()
    {
        QFETCH(QByteArray, grid_start);
        QFETCH(QByteArray, grid_stop);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QStringList, lines);
        QVERIFY(write_reference_kit_files(grid_start, grid_stop));
        g_devtest_setting.cal_kit_type = 2;
        const measure_setup::sweep_def before = measure_setup::stored_sweep();
        const measure_setup::sweep_def wanted{start, stop, 2};
        measure_setup::sweep_def coming{0.0, 0.0, 0};
        double lo = 0.0, hi = 0.0;
        QVERIFY(measure_setup::sweep_under_kit(wanted, &coming, &lo, &hi));
        QCOMPARE(lo, grid_start.toDouble());
        QCOMPARE(hi, grid_stop.toDouble());
        const measure_setup::sweep_change done =
            measure_setup::apply_sweep_change(wanted, measure_setup::traces_on_rederive::zero);
        if (done == measure_setup::sweep_change::rederived) {
            QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), coming));
            QCOMPARE(measure_setup::kit_narrowed_lines(wanted, coming, lo, hi), lines);
        } else {
            QCOMPARE(int(done), int(measure_setup::sweep_change::kit_refused));
            QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), before));
            QCOMPARE(measure_setup::kit_refused_lines(), lines);
            QCOMPARE(int(measure_setup::kit_refused_kind()), int(box_kind::not_done));
        }
    }

    // A start under the stored full-band kit whose stored sweep the kit does not hold (the
    // program ended between the stores of the sweep and of the kit) judges it as the
    // dialogs do: narrowed into the kit's reach, re-derived and stored, with the box that
    // tells it; or, with no sweep left of it inside the reach, kept as stored, with the
    // box that says what the kit reaches and what to do. A sweep the kit holds, or another
    // kit, is left alone and says nothing.
    void a_stored_sweep_beyond_the_kits_reach_is_judged_at_start_data()
    {
        QTest::addColumn<int>("kit");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("start_after");
        QTest::addColumn<double>("stop_after");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("narrowed at both ends")
            << 2 << 1700.0 << 2200.0 << 1805.0 << 1880.0
            << QStringList{"The RaroDur kit reaches 1805 ... 1880 MHz",
                           "The sweep 1700 ... 2200 MHz is narrowed to 1805 ... 1880 MHz"};
        QTest::newRow("narrowed at the start")
            << 2 << 1700.0 << 1850.0 << 1805.0 << 1850.0
            << QStringList{"The RaroDur kit reaches 1805 ... 1880 MHz",
                           "The sweep 1700 ... 1850 MHz is narrowed to 1805 ... 1850 MHz"};
        QTest::newRow("outside its reach")
            << 2 << 2000.0 << 3000.0 << 2000.0 << 3000.0
            << QStringList{"The RaroDur kit reaches 1805 ... 1880 MHz only",
                           "The sweep in force is kept. Choose a sweep within that range, or another kit in "
                           "Calibration Parameter"};
        QTest::newRow("within its reach") << 2 << 1810.0 << 1870.0 << 1810.0 << 1870.0 << QStringList();
        QTest::newRow("another kit") << 0 << 1700.0 << 2200.0 << 1700.0 << 2200.0 << QStringList();
    }
    void a_stored_sweep_beyond_the_kits_reach_is_judged_at_start()
    {
        QFETCH(int, kit);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, start_after);
        QFETCH(double, stop_after);
        QFETCH(QStringList, lines);
        QVERIFY(write_reference_kit_files("1805", "1880"));
        put_cal_on(0);
        put_cal_standards(0, 0, 0);
        g_devtest_setting.cal_kit_type = kit;
        set_sweep_in_force(start, stop, 2);
        QVERIFY(save_system_setting_all());
        const bool held = lines.isEmpty();
        double lo = 0.0, hi = 0.0;
        QCOMPARE(measure_setup::kit_holds_sweep(measure_setup::stored_sweep(), &lo, &hi), held);
        // What a box says the next start finds, told before it starts.
        const next_start_state told = next_start_finds();

        measure_setup::hold_stored_sweep_to_kit();
        QCOMPARE(measure_setup::take_start_sweep_lines(), lines);
        QVERIFY(measure_setup::take_start_sweep_lines().isEmpty()); // told once
        QVERIFY(measure_setup::sweep_equal(measure_setup::stored_sweep(), {start_after, stop_after, 2}));
        // What is in force is what the next start reads: the sweep, and the calibration
        // re-derived for a narrowed one.
        QVERIFY(signal_sweep_stored());
        const bool narrowed = start_after != start || stop_after != stop;
        QCOMPARE(bool(g_cal_on), narrowed);
        QCOMPARE(QFile::exists(g_data_dir + k_last_cal_file), narrowed);
        if (narrowed)
            QVERIFY(stored_calibration_comes_back());
        QVERIFY(told.known);
        QCOMPARE(told.start, start_after);
        QCOMPARE(told.stop, stop_after);
        QCOMPARE(told.points_index, 2);
        QCOMPARE(told.calibrated, bool(g_cal_on));
    }
};

QTEST_MAIN(tst_sweep_range)
#include "tst_sweep_range.moc"
