// The sweep in force has one value of each edge, the one every file keeps: a sweep of
// three decimals, as a signal-list row gives it or as it is typed, comes into force at
// six significant digits, so that the DTF dialog's largest stop distance is one the
// file it saves imports again with, a frequency file's header and its frequency column
// agree, and a restart changes nothing. Table: three-decimal sweeps x metres/feet x
// point counts x the way the sweep came in.
#include "measure_setup/core/sweep_range.h"
#include "measure_setup/dtf_rules.h"

#include "files/data_file.h"
#include "files/measure_data_file.h"

#include "measure/core/measure_core.h"

#include "app/base/cable_loss.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_table.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"

#include <QDir>
#include <QtTest>

#include <cmath>

namespace {

struct sweep_edges {
    double start;
    double stop;
};

// Sweeps whose edges carry three decimals, spread over the band by a fixed
// pseudo-random sequence: each at least as wide as a DTF sweep of the point count
// must be and at most five times that, so that the dialog takes it.
QVector<sweep_edges> three_decimal_sweeps(int points_index, int count)
{
    QVector<sweep_edges> sweeps;
    quint32 state = 0x2545f491u + quint32(points_index);
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    const int min_span_khz = int(std::ceil(dtf_min_span(points_index) * 1000.0));
    while (sweeps.size() < count) {
        const int start_khz = 1000 + int(next() % 4000000u);
        const int stop_khz = start_khz + min_span_khz + int(next() % quint32(4 * min_span_khz));
        if (stop_khz <= 6000000)
            sweeps << sweep_edges{start_khz / 1000.0, stop_khz / 1000.0};
    }
    return sweeps;
}

enum way_in { list_row, typed };

// What the DTF dialog was given.
enum dtf_entry { start_typed, stop_typed, stop_then_feet, loss_typed };

// The sweep brought into force the way the user brings it: a list row taken in the
// frequency parameters and their OK, or both edges typed in the DTF parameters (which
// are then the DTF dialog's working copy).
measure_setup::dtf_params dtf_dialog_with(way_in way, const sweep_edges& sweep, int points_index)
{
    if (way == list_row) {
        double start = 0.0, stop = 0.0;
        measure_setup::apply_standard_range(sweep.start, sweep.stop, &start, &stop);
        measure_setup::apply_sweep_change({start, stop, points_index}, measure_setup::traces_on_rederive::zero);
        return measure_setup::stored_dtf_params();
    }
    measure_setup::dtf_params p = measure_setup::stored_dtf_params();
    p.points_index = points_index;
    measure_setup::apply_start_entry(sweep.start, &p.start_freq, &p.stop_freq);
    measure_setup::apply_stop_entry(sweep.stop, &p.start_freq, &p.stop_freq);
    return p;
}

// A trace of the sweep in force over the stored distances, as a sweep leaves one.
void fill_trace()
{
    const int n = current_points();
    for (int i = 0; i < n; ++i) {
        g_x_axis[i] = g_devtest_setting.end_distance * i / (n - 1);
        g_trace_pages[0][0][i] = -20.0 - i % 7;
        g_trace_pages[0][2][i] = -12.5;
        g_phase_deg[i] = 90.0;
    }
    g_trace_measured[0] = g_trace_measured[2] = 1;
}

QVector<QStringList> rows_of(const QString& text)
{
    return parse_csv_table(text.toUtf8(), measure_data_file::max_lines(), 9);
}

QString sweep_name(const sweep_edges& s)
{
    return QString::number(s.start, 'f', 3) + QStringLiteral("..") + QString::number(s.stop, 'f', 3);
}

} // namespace

class tst_sweep_in_force : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(QDir().mkpath(g_data_dir));
        QFile::remove(g_data_dir + k_last_cal_file);
        load_default_system_para();
    }

    // The DTF dialog's largest stop distance over a three-decimal sweep: OK takes it,
    // the file Save Data writes from it imports again in the unit in force, its
    // frequency-mode file's first frequency is its header's start, and after a restart
    // (settings stored and loaded) the sweep and the stop distance are those in force.
    void the_largest_stop_distance_imports_and_survives_a_restart_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("points_index");
        for (int way : {list_row, typed}) {
            for (int unit : {0, 1}) {
                for (int points_index = 0; points_index < 4; ++points_index) {
                    QTest::addRow("%s, %s, %d points", way == list_row ? "list row" : "typed",
                                  unit == 0 ? "metres" : "feet", points_for_index(points_index))
                        << way << unit << points_index;
                }
            }
        }
    }
    void the_largest_stop_distance_imports_and_survives_a_restart()
    {
        QFETCH(int, way);
        QFETCH(int, unit);
        QFETCH(int, points_index);
        for (const sweep_edges& sweep : three_decimal_sweeps(points_index, 40)) {
            load_default_system_para();
            measure_setup::dtf_params p = dtf_dialog_with(way_in(way), sweep, points_index);
            p.unit_index = unit;
            const double dmax = measure_setup::dtf_max_distance(p.points_index, p.start_freq, p.stop_freq,
                                                                p.cable_vf, p.unit_index);
            // A stop typed far beyond: the entry takes the dialog's largest.
            measure_setup::apply_stop_distance(1e6, dmax, &p.start_distance, &p.end_distance);
            const QString name = sweep_name(sweep) + QStringLiteral(" MHz, stop ") + QString::number(dmax);
            QVERIFY2(measure_setup::check_dtf_params(p) == measure_setup::dtf_refusal::none, qPrintable(name));
            QVERIFY2(measure_setup::apply_dtf_params(p) == measure_setup::dtf_applied::changed, qPrintable(name));
            fill_trace();

            const QString dtf = measure_data_file::file_text(0, QStringLiteral("12-22-2016 14:05"));
            measure_data_file::contents read;
            const int status = measure_data_file::read_contents(rows_of(dtf), 0, unit, &read);
            QVERIFY2(status == data_file::imported, qPrintable(name + QStringLiteral(": refused (%1)").arg(status)));
            QCOMPARE(read.end_distance, g_devtest_setting.end_distance);

            const QVector<QStringList> freq_rows = rows_of(measure_data_file::file_text(2, QStringLiteral("x")));
            QCOMPARE(freq_rows.value(7).value(0).trimmed(), QString::number(freq_rows[1][1].toDouble(), 'f', 4));

            const signal_setting in_force = g_signal_setting;
            const double end_in_force = g_devtest_setting.end_distance;
            QVERIFY(save_system_setting_all());
            load_all_setting();
            QVERIFY2(g_signal_setting.start_freq == in_force.start_freq && g_signal_setting.stop_freq == in_force.stop_freq
                         && g_signal_setting.points_index == in_force.points_index,
                     qPrintable(name + QStringLiteral(": %1..%2 after the restart")
                                           .arg(g_signal_setting.start_freq, 0, 'g', 17)
                                           .arg(g_signal_setting.stop_freq, 0, 'g', 17)));
            const measure_setup::dtf_params after = measure_setup::stored_dtf_params();
            double start = 0.0, end = 0.0;
            measure_setup::fit_distances(measure_setup::dtf_max_distance(after.points_index, after.start_freq,
                                                                         after.stop_freq, after.cable_vf, unit),
                                         after.start_distance, after.end_distance, &start, &end);
            QVERIFY2(end == end_in_force, qPrintable(name + QStringLiteral(": %1 after the restart").arg(end)));
        }
    }

    // A velocity typed with more digits than the settings keep comes into force as they
    // keep it: over 1000..1100 MHz at 551 points (Dmax = 825 x velocity), one just above
    // the velocity that reaches a tenth of a metre more, where its six digits lie just
    // below it, gives the same Dmax before and after a restart, and the largest stop
    // distance stays.
    void a_typed_velocity_keeps_the_largest_stop_distance_across_a_restart()
    {
        // Dmax steps by 0.1 m at velocity k / 8250; find a step that lies just above a
        // velocity of six digits, and type one a little above the step.
        double typed = 0.0;
        for (int k = 6000; k < 8250 && typed == 0.0; ++k) {
            const double micro = k * 1e6 / 8250.0;
            const double fraction = micro - std::floor(micro);
            if (fraction > 0.05 && fraction < 0.45)
                typed = (std::floor(micro) + 0.49) / 1e6;
        }
        QVERIFY(typed > 0.0);
        measure_setup::dtf_params p = measure_setup::stored_dtf_params();
        p.points_index = 2;
        measure_setup::apply_start_entry(1000.0, &p.start_freq, &p.stop_freq);
        measure_setup::apply_stop_entry(1100.0, &p.start_freq, &p.stop_freq);
        p.cable_vf = measure_setup::velocity_entry(typed);
        const double dmax = measure_setup::dtf_max_distance(p.points_index, p.start_freq, p.stop_freq, p.cable_vf, 0);
        measure_setup::apply_stop_distance(1e6, dmax, &p.start_distance, &p.end_distance);
        QCOMPARE(int(measure_setup::apply_dtf_params(p)), int(measure_setup::dtf_applied::changed));
        QVERIFY(save_system_setting_all());
        load_all_setting();
        const measure_setup::dtf_params after = measure_setup::stored_dtf_params();
        QCOMPARE(measure_setup::dtf_max_distance(after.points_index, after.start_freq, after.stop_freq, after.cable_vf, 0),
                 dmax);
        QCOMPARE(after.end_distance, dmax);
    }

    // A range converted to the other unit and a loss typed per foot carry more digits than
    // the settings and the files keep (the entry takes at most six): they come into force
    // as they are kept, never past Dmax. Over 1000..1100 MHz at 551 points and velocity 1
    // (825 m, 2701.8 ft),
    // the DTF file saved imports with the distances in force, and after a restart the
    // distances, the loss and the velocity are those that were in force and the dialog
    // still takes them.
    void distances_and_loss_in_force_are_those_the_files_keep_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("what");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("typed");
        QTest::newRow("stop 123.45 m, start 12.3, then feet") << 0 << int(stop_then_feet) << 12.3 << 20.0 << 123.45;
        QTest::newRow("stop 376.13 m, then feet") << 0 << int(stop_then_feet) << 0.0 << 20.0 << 376.13;
        QTest::newRow("stop 825 m, then feet") << 0 << int(stop_then_feet) << 0.0 << 20.0 << 825.0;
        QTest::newRow("stop at Dmax, 2701.8 ft") << 1 << int(stop_typed) << 0.0 << 4.0 << 9999.0;
        QTest::newRow("loss 0.12 dB/ft") << 1 << int(loss_typed) << 0.0 << 4.0 << 0.12;
    }
    void distances_and_loss_in_force_are_those_the_files_keep()
    {
        QFETCH(int, unit);
        QFETCH(int, what);
        QFETCH(double, typed);
        measure_setup::dtf_params p = measure_setup::stored_dtf_params();
        p.points_index = 2;
        measure_setup::apply_start_entry(1000.0, &p.start_freq, &p.stop_freq);
        measure_setup::apply_stop_entry(1100.0, &p.start_freq, &p.stop_freq);
        p.cable_vf = measure_setup::velocity_entry(1.0);
        p.unit_index = unit;
        QFETCH(double, start);
        QFETCH(double, stop);
        p.start_distance = start;
        p.end_distance = stop;
        const auto dmax = [&p] {
            return measure_setup::dtf_max_distance(p.points_index, p.start_freq, p.stop_freq, p.cable_vf, p.unit_index);
        };
        switch (what) {
        case start_typed: measure_setup::apply_start_distance(typed, dmax(), &p.start_distance, &p.end_distance); break;
        case stop_typed: measure_setup::apply_stop_distance(typed, dmax(), &p.start_distance, &p.end_distance); break;
        case stop_then_feet: {
            measure_setup::apply_stop_distance(typed, dmax(), &p.start_distance, &p.end_distance);
            // The dialog converts the range it was asked for and fits it to Dmax in feet.
            const double wanted_start = measure_core::convert_distance(p.start_distance, 0, 1);
            const double wanted_end = measure_core::convert_distance(p.end_distance, 0, 1);
            p.unit_index = 1;
            measure_setup::fit_distances(dmax(), wanted_start, wanted_end, &p.start_distance, &p.end_distance);
            break;
        }
        case loss_typed:
            p.cable_rl = measure_setup::loss_entry(typed, unit);
            p.loss_points = flat_loss_points(p.cable_rl);
            break;
        }
        QCOMPARE(int(measure_setup::check_dtf_params(p)), int(measure_setup::dtf_refusal::none));
        QCOMPARE(int(measure_setup::apply_dtf_params(p)), int(measure_setup::dtf_applied::changed));
        const devtest_setting distances = g_devtest_setting;
        const cable_setting cable = g_cable_setting;
        const QString in_force = QStringLiteral("in force %1..%2, loss %3")
                                     .arg(distances.start_distance, 0, 'g', 12)
                                     .arg(distances.end_distance, 0, 'g', 12)
                                     .arg(cable.cable_rl, 0, 'g', 12);
        fill_trace();

        measure_data_file::contents read;
        QCOMPARE(measure_data_file::read_contents(rows_of(measure_data_file::file_text(0, QStringLiteral("x"))), 0,
                                                  p.unit_index, &read),
                 data_file::imported);
        QVERIFY2(read.start_distance == distances.start_distance && read.end_distance == distances.end_distance,
                 qPrintable(in_force + QStringLiteral(", file %1..%2").arg(read.start_distance, 0, 'g', 12)
                                           .arg(read.end_distance, 0, 'g', 12)));

        QVERIFY(save_system_setting_all());
        load_all_setting();
        const measure_setup::dtf_params after = measure_setup::stored_dtf_params();
        QVERIFY2(after.start_distance == distances.start_distance && after.end_distance == distances.end_distance
                     && after.cable_rl == cable.cable_rl && after.cable_vf == cable.cable_vf,
                 qPrintable(in_force + QStringLiteral(", after a restart %1..%2, loss %3")
                                           .arg(after.start_distance, 0, 'g', 12)
                                           .arg(after.end_distance, 0, 'g', 12)
                                           .arg(after.cable_rl, 0, 'g', 12)));
        QCOMPARE(int(measure_setup::check_dtf_params(after)), int(measure_setup::dtf_refusal::none));
    }
};

QTEST_MAIN(tst_sweep_in_force)
#include "tst_sweep_in_force.moc"
