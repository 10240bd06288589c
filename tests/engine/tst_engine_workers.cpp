// Sweep workers on their own threads: calibration standards, a measurement in every
// mode, the spectrum, the simulated source beyond its table, debug dumps, and the
// worker host that stops and deletes them.
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_services.h"
#include "engine/engine_sim_tables.h"
#include "engine/engine_workers.h"
#include "engine/thread_handover.h"
#include "engine/worker_host.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtTest>
#include <atomic>
#include <complex>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
std::atomic<int> g_led_on{0}, g_led_off{0};

void count_led(int, bool on)
{
    (on ? g_led_on : g_led_off)++;
}

bool all_finite(const double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}
} // namespace

class tst_engine_workers : public QObject
{
    Q_OBJECT

    // Runs one request on the worker's thread and waits for its completion signal,
    // delivered queued to this thread as a screen receives it.
    template <class Worker, class Signal>
    bool run(Worker* worker, const char* slot, Signal done)
    {
        int finished = 0;
        QMetaObject::Connection c = connect(worker, done, this, [&finished] {
            take_over_buffers();
            ++finished;
        }, Qt::QueuedConnection);
        hand_over_buffers();
        QMetaObject::invokeMethod(worker, slot, Qt::QueuedConnection);
        const bool ok = QTest::qWaitFor([&finished] { return finished == 1; }, 20000);
        disconnect(c);
        return ok;
    }

    // The start-up calibration: the built-in reference sweeps, solved for n points.
    void startup_calibration(int n)
    {
        put_reference_standards(n);
        QVERIFY(calculate_abc(1));
        put_cal_on(1);
    }

    void calibrate(rvx_calibration_thread* w)
    {
        for (int slot : {0, 1, 2}) {
            g_sweep_slot = slot;
            QVERIFY(run(w, "do_calibration", &rvx_calibration_thread::calibration_done));
        }
    }

private slots:
    void initTestCase()
    {
        load_default_system_para();
        engine_services s;
        s.set_led = &count_led;
        engine_install_services(s);
        QDir().mkpath(QStringLiteral("RawData"));
    }

    void factors_data()
    {
        QTest::addColumn<int>("kind");  // 0..4 measurement mode, 10 calibration, 11 spectrum
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        QTest::newRow("mode 0 lowest") << 0 << 9 << 19 << 0.82 << 0.64;
        QTest::newRow("mode 0 draws 0") << 0 << 10 << 20 << 1.0 << 1.0;
        QTest::newRow("mode 1 lowest") << 1 << 4 << 9 << 0.992 << 0.984;
        QTest::newRow("mode 3 lowest") << 3 << 4 << 14 << 0.92 << 0.84;
        QTest::newRow("calibration lowest") << 10 << 9 << 9 << 0.55 << 0.37;
        QTest::newRow("spectrum lowest") << 11 << 9 << 9 << 0.55 << 0.1;
    }
    void factors()
    {
        QFETCH(int, kind);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(double, scale);
        QFETCH(double, offset);
        const sim_factors f = kind == 10 ? calibration_factors(first, second)
                              : kind == 11 ? spectrum_factors(first, second)
                                           : measure_factors(kind, first, second);
        QVERIFY(std::fabs(f.scale - scale) < 1e-12);
        QVERIFY(std::fabs(f.offset - offset) < 1e-12);
    }

    // The calibration is made current after the third standard only, solved (kit types
    // 0, 1; the calibration screen stores it); measuring a standard again clears the
    // traces and solves again; kit type 2 leaves the terms to the calibration screen.
    void calibration_standards()
    {
        rvx_worker_host<rvx_calibration_thread> host(QThread::TimeCriticalPriority);
        g_signal_setting.points_index = 2;
        g_devtest_setting.cal_kit_type = 0;
        put_cal_on(0);
        put_cal_standards(0, 0, 0);
        const int led_before = g_led_on;
        for (int slot : {2, 0}) {
            g_sweep_slot = slot;
            QVERIFY(run(host.worker(), "do_calibration", &rvx_calibration_thread::calibration_done));
            QCOMPARE(g_cal_on, uint8_t(0));
            QCOMPARE(g_cal_std_done[slot], uint8_t(1));
        }
        // Rows 0..N-1 of the built-in sweep, scaled and offset by the drawn factors.
        const rvx_calibration_thread* w = host.worker();
        QVERIFY(std::fabs(g_cal_raw[0][0][0] - (9.0 * w->scale_factor + w->offset_factor)) < 1e-12);
        QVERIFY(std::fabs(g_cal_raw[0][1][550] - (g_sim_cal_tables[0][550][1] * w->scale_factor + w->offset_factor)) < 1e-12);
        g_trace_pages[1][2][10] = 5.0;
        g_sweep_slot = 1;
        QVERIFY(run(host.worker(), "do_calibration", &rvx_calibration_thread::calibration_done));
        QCOMPARE(g_cal_on, uint8_t(1));
        QCOMPARE(g_trace_pages[1][2][10], 0.0);
        QCOMPARE(term_length(g_abc_terms[0]), 551);
        QCOMPARE(g_led_on - led_before, 3);
        QCOMPARE(int(g_led_off), int(g_led_on));

        g_trace_pages[1][2][10] = 5.0;
        g_sweep_slot = 0;
        QVERIFY(run(host.worker(), "do_calibration", &rvx_calibration_thread::calibration_done));
        QCOMPARE(g_trace_pages[1][2][10], 0.0);

        g_devtest_setting.cal_kit_type = 2;
        put_cal_standards(0, 0, 0);
        put_cal_on(0);
        const gsl_matrix_complex* a = g_abc_terms[0];
        calibrate(host.worker());
        QCOMPARE(g_cal_on, uint8_t(1));
        QVERIFY(g_abc_terms[0] == a);
        g_devtest_setting.cal_kit_type = 0;
    }

    // A sweep in every measurement mode runs on the worker's thread and fills the
    // current mode's rows; page 2 equals page 0.
    void measurement_every_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("points_index");
        for (int idx : {0, 3})
            for (int m = 0; m < 5; ++m)
                QTest::newRow(qPrintable(QStringLiteral("mode %1, %2 points").arg(m).arg(g_points_table[idx])))
                    << m << idx;
    }
    void measurement_every_mode()
    {
        QFETCH(int, mode);
        QFETCH(int, points_index);
        g_signal_setting.points_index = points_index;
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 1300.0;
        const int n = current_points();
        rvx_worker_host<rvx_calibration_thread> cal(QThread::TimeCriticalPriority);
        put_cal_standards(0, 0, 0);
        calibrate(cal.worker());
        QCOMPARE(g_cal_on, uint8_t(1));

        rvx_worker_host<rvx_measure_thread> host(QThread::HighPriority);
        g_measure_mode = mode;
        QVERIFY(run(host.worker(), "do_measure", &rvx_measure_thread::measure_done));
        QCOMPARE(g_sweep_slot, 3);
        QVERIFY(all_finite(g_trace_pages[0][mode], n));
        for (int i = 0; i < n; ++i)
            QCOMPARE(g_trace_pages[2][mode][i], g_trace_pages[0][mode][i]);
        if (mode <= 1) {
            QVERIFY(all_finite(g_trace_pages[0][1 - mode], n));
            QVERIFY(all_finite(g_x_axis, n));
            QVERIFY(g_x_axis[n - 1] > g_x_axis[0]);
        } else {
            QVERIFY(all_finite(g_phase_deg, n));
        }

        // The raw sweep: rows 0..N-1 of the table for N <= 551, and for 1103 points
        // rows of the same shape, all defined.
        const rvx_measure_thread* w = host.worker();
        const double s = w->scale_factor, o = w->offset_factor;
        const double(*rows)[3] = n <= 551 ? g_sim_measure_tables[mode] : sim_measure_rows(mode, n);
        QVERIFY(rows);
        for (int c = 0; c < 3; ++c) {
            QVERIFY(std::fabs(g_cal_raw[3][c][0] - (rows[0][c] * s + o)) < 1e-12);
            QVERIFY(std::fabs(g_cal_raw[3][c][n - 1] - (rows[n - 1][c] * s + o)) < 1e-12);
        }
        QVERIFY(all_finite(g_cal_raw[3][1], n));
        for (int i = 0; i < n; ++i) {
            // Inside the table's window; beyond the table where a level needs it, below.
            QVERIFY(g_cal_raw[3][1][i] >= (n <= 551 ? 0.5 * s + o : o) && g_cal_raw[3][1][i] <= 2.0 * s + o);
            QVERIFY(g_cal_raw[3][0][i] >= o && g_cal_raw[3][0][i] < 360.0 * s + o);
        }
    }

    // The simulated device seen through the start-up calibration (the built-in
    // reference sweeps, no draws) reads as a passive device in the frequency modes:
    // a return loss below 0 dB with a clear resonance, and a cable loss of a few dB;
    // a 1103-point sweep reads as the same device as a 551-point one.
    void simulated_device_plausible_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("points_index");
        for (int idx : {0, 1, 2, 3})
            for (int m : {2, 3, 4})
                QTest::newRow(qPrintable(QStringLiteral("mode %1, %2 points").arg(m).arg(g_points_table[idx])))
                    << m << idx;
    }
    void simulated_device_plausible()
    {
        QFETCH(int, mode);
        QFETCH(int, points_index);
        g_signal_setting.points_index = points_index;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        const int n = current_points();
        startup_calibration(n);
        rvx_worker_host<rvx_measure_thread> host(QThread::HighPriority);
        host.worker()->wait_ms = 0;
        g_measure_mode = mode;
        for (int sweep = 0; sweep < 5; ++sweep) {  // several draws of the factors
            QVERIFY(run(host.worker(), "do_measure", &rvx_measure_thread::measure_done));
            int full = 0;
            double best = 0.0;
            for (int i = 2; i < n; ++i) {  // the first two rows are quoted, not designed
                const double r = std::hypot(g_gamma_re[i], g_gamma_im[i]);
                full += r >= 0.97;
                best = std::max(best, -20.0 * std::log10(r));
            }
            QVERIFY2(full <= n / 100, qPrintable(QStringLiteral("%1 points at full reflection").arg(full)));
            if (mode == 4) {
                for (int i = 2; i < n; ++i)
                    QVERIFY(g_trace_pages[0][4][i] < -0.2 && g_trace_pages[0][4][i] > -10.0);
            } else if (n >= 551) {
                QVERIFY(best > 9.0);  // the resonance, at least 9 dB deep, lies past point 275
            }
        }
    }

    void simulated_1103_matches_551()
    {
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        for (int mode = 0; mode < 5; ++mode) {
            std::vector<std::complex<double>> g551, g1103;
            for (int idx : {2, 3}) {
                g_signal_setting.points_index = idx;
                const int n = current_points();
                startup_calibration(n);
                const double(*rows)[3] = sim_measure_rows(mode, n);
                QVERIFY(rows);
                // The factors' centre the tables are laid out for (mode 1: no spread).
                const double s = mode == 0 ? 0.91 : mode == 1 ? 0.996 : 0.96;
                const double o = mode == 0 ? 0.82 : mode == 1 ? 0.992 : 0.92;
                std::vector<double> columns[3];
                for (int i = 0; i < n; ++i) {
                    columns[0].push_back(rows[i][0] + o);
                    columns[1].push_back(rows[i][1] * s + o);
                    columns[2].push_back(rows[i][2] * s + o);
                }
                for (int c = 0; c < 3; ++c)
                    store_raw_sweep(slot_measure, c, columns[c].data(), n);
                QVERIFY(apply_calibration());
                auto& out = idx == 2 ? g551 : g1103;
                for (int i = 0; i < n; ++i)
                    out.emplace_back(g_gamma_re[i], g_gamma_im[i]);
            }
            // Both sweeps span 1..6000 MHz: point i of the long one lies at point
            // t = i * 550 / 1102 of the short one. The device's level agrees there; a few
            // points of the cable modes sit where the receiver's window cannot hold it.
            int off = 0;
            for (int i = 4; i < 1103; ++i) {
                const double t = i * 550.0 / 1102.0;
                const int k = std::min(static_cast<int>(t), 549);
                const double level = std::abs(g551[k]) + (t - k) * (std::abs(g551[k + 1]) - std::abs(g551[k]));
                off += std::fabs(std::abs(g1103[i]) - level) > 0.05;
            }
            QVERIFY2(off <= 30, qPrintable(QStringLiteral("mode %1: %2 points differ").arg(mode).arg(off)));
        }
    }

    void resampled_table_keeps_shape()
    {
        double out[1103][3];
        sim_resample_rows(g_sim_measure_tables[0], 551, 1103, out);
        const double(*rows)[3] = g_sim_measure_tables[0];
        QCOMPARE(out[0][1], rows[0][1]);
        QVERIFY(std::fabs(out[1102][1] - rows[550][1]) < 1e-12);
        for (int i = 0; i < 1103; ++i) {
            // Between the two table rows it lies between.
            const double t = i * 550.0 / 1102.0;
            const int r = std::min(static_cast<int>(t), 549);
            QVERIFY(out[i][1] >= std::min(rows[r][1], rows[r + 1][1]) - 1e-12);
            QVERIFY(out[i][1] <= std::max(rows[r][1], rows[r + 1][1]) + 1e-12);
            QVERIFY(out[i][0] >= 0.0 && out[i][0] < 360.0);
            bool is_step = false;
            for (int r = 0; r < 551; ++r)
                is_step = is_step || out[i][2] == g_sim_measure_tables[0][r][2];
            QVERIFY(is_step);
        }
        // Across a wrap (359 -> 1 degree) the midpoint lies at 0, not at 180.
        const double wrap[2][3] = {{359.0, 1.0, 0.0}, {1.0, 1.0, 0.0}};
        double mid[3][3];
        sim_resample_rows(wrap, 2, 3, mid);
        QVERIFY(std::fabs(mid[1][0]) < 1e-12 || std::fabs(mid[1][0] - 360.0) < 1e-12);
    }

    void spectrum_sweep()
    {
        g_spectrum_setting.start_freq = 500.0;
        g_spectrum_setting.stop_freq = 1500.0;
        zero_raw_sweeps();
        rvx_worker_host<rvx_spectrum_thread> host(QThread::HighPriority);
        QVERIFY(run(host.worker(), "do_measure", &rvx_spectrum_thread::measure_done));
        QCOMPARE(g_sweep_slot, 4);
        // 551 points from the start to the stop frequency, as the file's header says.
        QCOMPARE(g_x_axis[0], 500.0);
        QCOMPARE(g_x_axis[1], 500.0 + 1000.0 / 550.0);
        QCOMPARE(g_x_axis[550], 1500.0);
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_trace_pages[2][5][i], g_trace_pages[0][5][i]);
        // level = table * scale * 2.5 + offset with scale, offset from the allowed steps
        const double t0 = simulated_spectrum_table[0], t1 = simulated_spectrum_table[1];
        const double scale = (g_trace_pages[0][5][0] - g_trace_pages[0][5][1]) / (2.5 * (t0 - t1));
        const double offset = g_trace_pages[0][5][0] - t0 * scale * 2.5;
        QVERIFY(std::fabs(std::round((1.0 - scale) / 0.05) * 0.05 - (1.0 - scale)) < 1e-9);
        QVERIFY(std::fabs(std::round((1.0 - offset) / 0.1) * 0.1 - (1.0 - offset)) < 1e-9);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(g_cal_raw[3][c][7], 0.0);
    }

    void debug_dumps()
    {
        g_debug_mode = 1;
        g_signal_setting.points_index = 0;
        rvx_worker_host<rvx_calibration_thread> cal(QThread::TimeCriticalPriority);
        g_sweep_slot = 2;
        QVERIFY(run(cal.worker(), "do_calibration", &rvx_calibration_thread::calibration_done));
        QFile load(QStringLiteral("RawData/RawData_Cal_50om.csv"));
        QVERIFY(load.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = load.readAll().split('\n');
        QCOMPARE(lines.size(), 137 + 1);
        const double s = cal.worker()->scale_factor, o = cal.worker()->offset_factor;
        QCOMPARE(lines[0], QByteArray::number(252.9 * s + o, 'g', 6) + ',' + QByteArray::number(0.89 * s + o, 'g', 6)
                               + ',' + QByteArray::number(38.48 * s + o, 'g', 6));

        rvx_worker_host<rvx_measure_thread> host(QThread::HighPriority);
        g_measure_mode = 4;
        QVERIFY(run(host.worker(), "do_measure", &rvx_measure_thread::measure_done));
        QFile cl(QStringLiteral("RawData/RawData_CableRL.csv"));
        QVERIFY(cl.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = cl.readAll().split('\n');
        QCOMPARE(rows.size(), 137 + 1);
        QCOMPARE(rows[5].split(',').size(), 3);
        g_debug_mode = 0;
    }

    // The host stops and joins the thread and deletes the worker, also when a sweep
    // was requested just before.
    void host_stops_and_deletes()
    {
        QPointer<rvx_measure_thread> worker;
        QPointer<QThread> thread;
        {
            rvx_worker_host<rvx_measure_thread> host(QThread::HighPriority);
            worker = host.worker();
            thread = host.thread();
            QVERIFY(thread->isRunning());
            QCOMPARE(worker->thread(), thread.data());
            g_measure_mode = 2;
            // The sweep starts on the worker's thread (its indicator lights first); the
            // screen closes once it runs.
            const int lit = g_led_on;
            hand_over_buffers();
            QMetaObject::invokeMethod(host.worker(), "do_measure", Qt::QueuedConnection);
            QTRY_VERIFY(g_led_on > lit);
        }
        QVERIFY(worker.isNull());
        QVERIFY(thread.isNull());

        rvx_worker_host<rvx_spectrum_thread> host(QThread::LowestPriority);
        QPointer<rvx_spectrum_thread> sw = host.worker();
        host.stop();
        host.stop();
        QVERIFY(sw.isNull());
        QVERIFY(host.worker() == nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_engine_workers)
#include "tst_engine_workers.moc"
