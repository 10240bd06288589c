// Defaults and table lookups that every screen relies on.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "calibration_in_force_setup.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

// Loads default settings or derives tables, then compares the resulting global state and lookup
// results with values written out here. That state is shared by all the tests and no init slot
// resets it, so each test that reads it first runs a loader or sets the fields it depends on. Qt
// Test runs the slots in declaration order and calls a slot ending in _data first, to supply the
// rows its partner fetches.
class tst_app_state : public QObject {
    Q_OBJECT
private slots:
    void system_defaults_clear_all_raw_slots()
    {
        // A non-zero value goes into each slot first; otherwise arrays that were already zero
        // would pass without being cleared.
        for (int s = 0; s < 5; ++s)
            put_raw_point(s, 1, 100, 1.5);
        load_default_system_para();
        for (int s = 0; s < 5; ++s)
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i < k_raw_points; ++i)
                    QCOMPARE(g_cal_raw[s][c][i], 0.0);
        const double gains[6] = {3, 6, -10, 12, -32, 24};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(g_gain_table[k], gains[k]);
        const scale_range_t ranges[5] = {{-60, 0}, {1, 65}, {-60, 0}, {1, 65}, {-30, 0}};
        for (int m = 0; m < 5; ++m) {
            QCOMPARE(g_scale_range[m].min, ranges[m].min);
            QCOMPARE(g_scale_range[m].max, ranges[m].max);
        }
        // 551 is what points index 2 gives, so this also checks the index the defaults leave
        // behind.
        QCOMPARE(current_points(), 551);
        QCOMPARE(g_user_info.cable_sn, QStringLiteral("None"));
    }

    // Types 0 and 1 survive the load, while a value on either side of them, such as 5 or -3, falls
    // back to 0.
    void tpm_defaults_keep_valid_type_and_pass_flags_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("tpm") << 0 << 0;
        QTest::newRow("dpm") << 1 << 1;
        QTest::newRow("unknown") << 5 << 0;
        QTest::newRow("negative") << -3 << 0;
    }
    void tpm_defaults_keep_valid_type_and_pass_flags()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        g_pm_setting.dev_type_idx = before;
        // Set before the load to show that it resets limits but leaves a record's pass flag alone.
        g_pm_setting.records[4].pass = 1;
        load_default_tpm_para();
        QCOMPARE(g_pm_setting.dev_type_idx, after);
        QCOMPARE(int(g_pm_setting.records[4].pass), 1);
        QCOMPARE(g_pm_setting.records[3].val_lmt_max, 9999.0);
    }

    void spectrum_defaults_are_not_coupled()
    {
        load_default_spectrum_para();
        QCOMPARE(g_spectrum_setting.span_freq, 500.0);
        // Start to stop covers 1000 while the span field holds 500: the loader keeps both and
        // derives neither from the other.
        QCOMPARE(g_spectrum_setting.stop_freq - g_spectrum_setting.start_freq, 1000.0);
        QCOMPARE(g_spectrum_setting.ebw_xdb, 10.0);
        QCOMPARE(g_spectrum_setting.rbw_idx, 1);
    }

    // The spectrum's axis: 551 points from the start to the stop frequency, both ends
    // exact (868.3..3000.9 is a range where start + 550 steps misses the stop by a
    // rounding), or a file's rows as they are.
    void spectrum_axis_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("from_file");
        // 551 points have 550 gaps between them, so the step is 1000 / 550, about 1.818.
        QTest::newRow("500..1500") << 500.0 << 1500.0 << 1000.0 / 550 << false;
        QTest::newRow("1000..1110, step 0.2") << 1000.0 << 1110.0 << 0.2 << false;
        QTest::newRow("868.3..3000.9") << 868.3 << 3000.9 << (3000.9 - 868.3) / 550 << false;
        QTest::newRow("whole band 25..4400") << 25.0 << 4400.0 << 4375.0 / 550 << false;
        // A file saved with a step of span / 551 keeps its rows, last one below its stop.
        QTest::newRow("file rows 500 + i x 1000 / 551") << 500.0 << 1500.0 << 1000.0 / 551 << true;
    }
    void spectrum_axis()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, step);
        QFETCH(bool, from_file);
        load_default_spectrum_para();
        g_spectrum_setting.start_freq = start;
        g_spectrum_setting.stop_freq = stop;
        // The -1 marker removes the previous row's axis, so stale values can't pass, and reveals
        // any write past the last point.
        std::fill(g_x_axis, g_x_axis + 8192, -1.0);
        std::vector<double> rows(551);
        for (int i = 0; i < 551; ++i)
            rows[i] = start + i * step;
        // A null pointer has the axis computed from the start and stop set above; otherwise the
        // given rows are used.
        derive_spectrum_axis(from_file ? rows.data() : nullptr);
        if (from_file) {
            QVERIFY(std::equal(rows.begin(), rows.end(), g_x_axis));
        } else {
            QCOMPARE(g_x_axis[0], start);
            QCOMPARE(g_x_axis[550], stop);
            // The allowed error scales with the stop frequency: at 1500 it is 1.5e-6.
            for (int i = 1; i < 551; ++i)
                QVERIFY2(std::fabs(g_x_axis[i] - g_x_axis[i - 1] - step) < 1e-9 * stop,
                         qPrintable(QStringLiteral("point %1: %2").arg(i).arg(g_x_axis[i], 0, 'g', 17)));
        }
        QCOMPARE(g_x_axis[551], -1.0);  // nothing past the trace
    }

    void point_counts_and_transform_sizes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("dist");
        QTest::newRow("137") << 0 << 137 << 512;
        QTest::newRow("551") << 2 << 551 << 2048;
        QTest::newRow("1103") << 3 << 1103 << 4096;
        QTest::newRow("2207") << 4 << 2207 << 4096;
        // Index 5 gives the same count as index 0, whereas 9 falls back to the 551 of index 2.
        QTest::newRow("index 5") << 5 << 137 << 512;
        QTest::newRow("out of range") << 9 << 551 << 2048;
    }
    void point_counts_and_transform_sizes()
    {
        QFETCH(int, index);
        QFETCH(int, points);
        QFETCH(int, dist);
        QCOMPARE(points_for_index(index), points);
        // The transform size is looked up by point count, not by index; 1103 and 2207 points share
        // 4096.
        QCOMPARE(dist_points_for(points), dist);
    }

    void oversized_point_index_never_exceeds_the_buffers()
    {
        g_signal_setting.points_index = 4;
        QVERIFY(current_points() <= k_raw_points);
        // The index outlives this test, so it goes back to 2, the 551-point setting.
        g_signal_setting.points_index = 2;
    }
};

// The guiless main creates only a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_app_state)
#include "tst_app_state.moc"
