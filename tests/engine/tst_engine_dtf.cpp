// Distance-to-fault transform: frequency and time steps, bins, windows, kernel, and
// the whole chain on synthetic reflections against values computed independently
// by gen_dtf_golden.py (data/dtf_golden.csv).
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_dtf.h"
#include "engine/engine_processing.h"

#include <QFile>
#include <algorithm>
#include <QtTest>
#include <cmath>
#include <complex>
#include <vector>

namespace {
constexpr double k_pi = 3.14159265358979323846;

// Modified Bessel function of order 0, by its power series.
double bessel_i0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; term > 1e-17 * sum; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Coefficient i of window kind 1 (Hamming), 2 (Kaiser) or 3 (Blackman) over n points.
double window_coefficient(int kind, int i, int n)
{
    const double a = 2.0 * k_pi * i / (n - 1);
    switch (kind) {
    case 1:
        return 0.54 - 0.46 * std::cos(a);
    case 2: {
        const double beta = 4.55126;
        // r runs from -1 at the first point to 1 at the last. At both ends the root is 0 and the
        // value is 1 / I0(beta), about 0.0547; in the middle it is 1. The max keeps a rounding
        // error in r * r from giving the square root a negative argument.
        const double r = 2.0 * i / (n - 1) - 1.0;
        return bessel_i0(beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / bessel_i0(beta);
    }
    default:
        return 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2.0 * a);
    }
}

// Finds the setting index whose table entry is n. A count that is not in the table gives index 2,
// which the tests here take as 551 points, so callers must pass a listed count or the setting will
// disagree with the data they fill in.
int points_index_of(int n)
{
    for (int i = 0; i < 4; ++i)
        if (g_points_table[i] == n)
            return i;
    return 2;
}

// A sweep of n points from 100 MHz in 1 MHz steps with one reflector, put where a
// correction leaves it (the unwindowed copy).
void load_reflector(int n, double d, double rho, double vf)
{
    g_signal_setting.points_index = points_index_of(n);
    g_signal_setting.start_freq = 100.0;
    // n points have n - 1 intervals, so this stop makes the step exactly 1 MHz: 137 points end at
    // 236 MHz.
    g_signal_setting.stop_freq = 100.0 + (n - 1);
    for (int q = 0; q < n; ++q) {
        const double f = 100.0 + q;
        // The wave travels to the fault and back, hence 2d, and 300 * vf is its speed in metres
        // per microsecond, which pairs with f in MHz. At d = 1.5 m and vf = 1 the delay is 0.01
        // us, so each 1 MHz step turns the phase by 3.6 degrees. At 150 m it would turn a full
        // circle per step and look like 0 m.
        const std::complex<double> g = std::polar(rho, -2.0 * k_pi * f * 2.0 * d / (300.0 * vf));
        g_gamma_copy[0][q] = g.real();
        g_gamma_copy[1][q] = g.imag();
    }
    g_work_velocity = vf;
    double step = 0;
    int out = 0;
    // Called for its side effect: it renews g_dtf_time_step for this sweep, which tests that build
    // a dtf_setup by hand read afterwards. The step and count it returns are not needed. It does
    // not build the kernel.
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, n, &step, &out);
}

// One row of the reference file: the inputs of a run, then what it must give. d is in metres and
// loss in dB per metre even when feet is set; start, stop and peak_x are in the displayed unit.
struct golden_case
{
    int n, window;
    double d, rho, vf, loss;
    bool feet;
    double start, stop;
    int peak_index;
    double peak_x, peak_db;
    // Five sample points of the trace and their levels in dB, so that the shape away from the peak
    // is compared as well.
    int idx[5];
    double val[5];
};

// Returns an empty list when the file cannot be opened and drops rows with a wrong number of
// fields. Neither is reported here; reflector_golden_data notices both by checking the number of
// cases.
std::vector<golden_case> read_golden()
{
    std::vector<golden_case> cases;
    QFile f(QStringLiteral(RVX_TEST_DATA_DIR "/engine/data/dtf_golden.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> p = line.split(',');
        // Twelve single fields and five pairs of index and value: 12 + 2 * 5 = 22. The pairs start
        // at field 12, so pair k sits at 12 + 2k and 13 + 2k.
        if (p.size() != 22)
            continue;
        golden_case c;
        c.n = p[0].toInt();
        c.window = p[1].toInt();
        c.d = p[2].toDouble();
        c.rho = p[3].toDouble();
        c.vf = p[4].toDouble();
        c.loss = p[5].toDouble();
        c.feet = p[6].toInt() != 0;
        c.start = p[7].toDouble();
        c.stop = p[8].toDouble();
        c.peak_index = p[9].toInt();
        c.peak_x = p[10].toDouble();
        c.peak_db = p[11].toDouble();
        for (int k = 0; k < 5; ++k) {
            c.idx[k] = p[12 + 2 * k].toInt();
            c.val[k] = p[13 + 2 * k].toDouble();
        }
        cases.push_back(c);
    }
    return cases;
}

// Puts a golden case into the global settings and runs the chain. Every setting that the case
// describes has to be in place before process_dtf, which takes just the point count and leaves its
// results in g_trace_pages and g_x_axis.
void run_case(const golden_case& c)
{
    load_reflector(c.n, c.d, c.rho, c.vf);
    g_devtest_setting.window_index = c.window;
    g_devtest_setting.start_distance = c.start;
    g_devtest_setting.end_distance = c.stop;
    g_system_setting.unit_index = c.feet ? 1 : 0;
    g_cable_setting.cable_rl = c.loss;
    g_no_loss_comp = 0;
    g_measure_mode = 0;
    process_dtf(c.n);
}
} // namespace

class tst_engine_dtf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { load_default_system_para(); }
    // Qt Test calls this before each test function and each data row. The engine works on globals,
    // so without the reset a test that switches to feet, changes the velocity or turns off the
    // loss compensation would alter the ones after it.
    void init()
    {
        load_default_system_para();
        g_work_velocity = 1.0;
        g_no_loss_comp = 0;
    }

    // step is the expected frequency step in MHz, ok the expected return value and dt the expected
    // time step, which is 1 / (step * transform length). The 137-point rows use a length of 512: 1
    // / (0.1 * 512) = 0.01953125.
    void freq_step_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("dt");
        QTest::newRow("1103 pts 100-1000") << 100.0 << 1000.0 << 1103 << 0.8166969147005445 << true
                                           << 0.000298936631944;
        // 10 MHz over 136 intervals would be 0.0735 MHz. That is below the smallest step, so 0.1
        // is used and the call returns false.
        QTest::newRow("raised to 0.1") << 100.0 << 110.0 << 137 << 0.1 << false << 0.01953125;
        QTest::newRow("2.99 counts as 3.0") << 2.99 << 138.99 << 137 << 1.0 << true << 1.0 / 512.0;
        // The stop of 138.99 counts as 139.0. From 2.9 that leaves 136.1 MHz over 136 intervals,
        // or 1361 / 1360 MHz; from 3.0, as in the row above, it is exactly 1.
        QTest::newRow("2.98 counts as 2.9") << 2.98 << 138.99 << 137 << 1361.0 / 1360.0 << true
                                            << 1.0 / (1361.0 / 1360.0 * 512.0);
        // One point has no interval to divide by; the call must still give a finite step and time
        // step, and return false.
        QTest::newRow("one point") << 100.0 << 200.0 << 1 << 0.1 << false << 1.0 / (0.1 * 4096);
    }
    void freq_step()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points);
        QFETCH(double, step);
        QFETCH(bool, ok);
        QFETCH(double, dt);
        double got = 0.0;
        int out = -1;
        QCOMPARE(compute_freq_step(start, stop, points, &got, &out), ok);
        QVERIFY(std::fabs(got - step) < 1e-12);
        QCOMPARE(out, points);
        // The time step is a global that the call sets besides its two outputs, and the later
        // stages depend on it.
        QVERIFY(std::fabs(g_dtf_time_step - dt) < 1e-12);
    }

    void bins_of_distances()
    {
        double step;
        int out;
        compute_freq_step(100.0, 1000.0, 1103, &step, &out);
        // The distance covered by one bin: half of 300 m/us, because of the way there and back,
        // times the time step.
        QVERIFY(std::fabs(150.0 * g_dtf_time_step - 0.0448405) < 1e-6);
        const double metres[] = {0.0, 1.0, 4.0, 10.0};
        // At 0.0448405 m per bin, 1 m is 22.3 bins, 4 m is 89.2 and 10 m is 223.01.
        const int bins[] = {0, 22, 89, 223};
        for (int k = 0; k < 4; ++k) {
            dtf_setup s;
            s.count = 1103;
            s.start_m = s.stop_m = metres[k];
            s.time_step = g_dtf_time_step;
            int first = -1, last = -1;
            dtf_bin_range(s, 4096, &first, &last);
            QCOMPARE(first, bins[k]);
        }
    }

    // 1103 points over 100-1202 MHz and a stop distance of 150 m put the stop at bin
    // 4096 of a 4096-bin transform; it ends at the last bin instead of wrapping.
    void stop_bin_clamped_to_last()
    {
        double step;
        int out;
        compute_freq_step(100.0, 1202.0, 1103, &step, &out);
        dtf_setup s;
        s.count = 1103;
        s.start_m = 0.0;
        s.stop_m = 150.0;
        s.time_step = g_dtf_time_step;
        int first = -1, last = -1;
        dtf_bin_range(s, 4096, &first, &last);
        QCOMPARE(first, 0);
        QCOMPARE(last, 4095);
        s.start_m = -5.0;  // a negative start is bin 0
        s.stop_m = 1e9;
        dtf_bin_range(s, 4096, &first, &last);
        QCOMPARE(first, 0);
        QCOMPARE(last, 4095);

        // The whole chain over that range: a reflector near the end shows there, and
        // nothing is read past the kernel (the sanitizers watch this run).
        load_reflector(1103, 140.0, 0.5, 1.0);
        // These are the settings process_dtf reads, so the clamp is now reached through the chain
        // and not through a dtf_setup. With bins 150 / 4096 = 0.0366 m wide, the last one stands
        // at about 149.96 m, which is why the axis must end below 150.
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 150.0;
        g_devtest_setting.window_index = 0;
        process_dtf(1103);
        int peak = 0;
        for (int i = 1; i < 1103; ++i)
            if (g_trace_pages[0][0][i] > g_trace_pages[0][0][peak])
                peak = i;
        // 1103 points over 150 m are about 0.136 m apart, so 0.2 m allows the peak to be off by
        // one point but not by two.
        QVERIFY(std::fabs(g_x_axis[peak] - 140.0) < 0.2);
        QVERIFY(g_x_axis[1102] < 150.0);
        // 4096 bins onto 1103 points: one sample per 3.7 bins may sit off the lobe's top.
        QVERIFY(std::fabs(g_trace_pages[0][0][peak] - 20.0 * std::log10(0.5)) < 2.0);
    }

    // With more bins than points a fault still reads at the level of its highest bin,
    // whatever the window and range; with fewer bins the spline runs through the bins.
    void reflector_peak_kept_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("window");
        for (int w = 0; w < 4; ++w) {
            const QByteArray name = "window " + QByteArray::number(w);
            QTest::newRow(name + ", 551 pts, 0-13.7 m, fewer bins") << 551 << 9.37 << 13.7 << w;
            // A stop of 1e4 m lies far beyond what a 1 MHz step can tell apart (150 m), so the
            // range is cut at the last bin and covers the whole transform.
            QTest::newRow(name + ", 551 pts, whole range") << 551 << 101.3 << 1e4 << w;
            QTest::newRow(name + ", 137 pts, whole range") << 137 << 55.55 << 1e4 << w;
            QTest::newRow(name + ", 1103 pts, whole range") << 1103 << 140.2 << 1e4 << w;
            QTest::newRow(name + ", 275 pts, 0-3 m") << 275 << 1.77 << 3.0 << w;
        }
    }
    // Compares the highest point of the finished trace with the highest bin before the bins are
    // mapped onto the points. A fault that falls between two shown points must not lose level.
    void reflector_peak_kept()
    {
        QFETCH(int, n);
        QFETCH(double, distance);
        QFETCH(double, stop);
        QFETCH(int, window);
        load_reflector(n, distance, 0.1, 1.0);
        g_devtest_setting.window_index = window;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = stop;
        // With loss compensation on, the trace would be raised with distance and could not be
        // compared with the bare bins.
        g_no_loss_comp = 1;
        process_dtf(n);
        const double* trace = g_trace_pages[0][0];
        const double shown = *std::max_element(trace, trace + n);

        // Repeats the transform by hand with the same sweep, window and range. The time step and
        // kernel are read after process_dtf so that both computations use the same ones.
        dtf_setup s;
        s.count = n;
        s.window_kind = window;
        s.stop_m = stop;
        s.time_step = g_dtf_time_step;
        s.kernel = dtf_kernel();
        std::vector<double> x(4096), rl(4096);
        // Fills g_gamma_re and g_gamma_im from the unwindowed copy, so it must come before the
        // transform. The kind must match s.window_kind, which selects the gain that makes up for
        // the window.
        apply_dtf_window(window);
        const int bins = dtf_transform_bins(g_gamma_re, g_gamma_im, s, x.data(), rl.data());
        const double top = *std::max_element(rl.begin(), rl.begin() + bins);
        QVERIFY2(std::fabs(shown - top) <= 0.1,
                 qPrintable(QStringLiteral("%1 bins: shown %2 dB, highest bin %3 dB").arg(bins).arg(shown).arg(top)));
        // Ties the comparison to a known level: a reflection of 0.1 is -20 dB. Without the
        // window's gain a Hamming sweep would read about 5.4 dB lower.
        QVERIFY(std::fabs(top + 20.0) < 1.0);
    }

    // With more bins than points each point stands for the bins nearest to it: a fault
    // shows at the point nearest to its highest bin, never a point early or late.
    void fault_peak_stands_at_its_bin_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("stop");
        QTest::newRow("137 pts, whole range") << 137 << 1e4;
        QTest::newRow("275 pts, 0-60 m") << 275 << 60.0;
        QTest::newRow("551 pts, whole range") << 551 << 1e4;
        QTest::newRow("1103 pts, 0-150 m") << 1103 << 150.0;
    }
    void fault_peak_stands_at_its_bin()
    {
        QFETCH(int, n);
        QFETCH(double, stop);
        std::vector<double> bin_x(8192), bin_rl(8192), x(8192), rl(8192), vswr(8192);
        int checked = 0;
        for (int window : {0, 1}) {
            // Faults spread over the range (the whole range of these 1 MHz steps is 150 m),
            // at no round distance.
            const double reach = std::min(stop, 145.0);
            for (int f = 1; f <= 12; ++f) {
                load_reflector(n, 0.071 * reach * f + 0.37, 0.1, 1.0);
                dtf_setup s;
                s.count = n;
                s.window_kind = window;
                s.stop_m = stop;
                // process_dtf is not used here, so the 1103-point kernel has to be brought up to
                // date by hand. Passing false keeps it from being rebuilt for every fault, as the
                // sweep stays the same. It comes before the time step is read because a rebuild
                // renews that too.
                if (n == 1103)
                    build_dtf_kernel(false);
                s.kernel = dtf_kernel();
                s.time_step = g_dtf_time_step;
                apply_dtf_window(window);
                const int bins = dtf_transform_bins(g_gamma_re, g_gamma_im, s, bin_x.data(), bin_rl.data());
                // With no more bins than points the trace is a spline through the bins, and the
                // rule about the nearest point does not apply.
                if (bins <= n)
                    continue;
                const int top_bin = int(std::max_element(bin_rl.begin(), bin_rl.begin() + bins) - bin_rl.begin());
                if (top_bin == 0 || top_bin == bins - 1)
                    continue; // a fault beyond the range
                dtf_process(g_gamma_re, g_gamma_im, s, x.data(), rl.data(), vswr.data());
                const int top_point = int(std::max_element(rl.begin(), rl.begin() + n) - rl.begin());
                const double spacing = (x[n - 1] - x[0]) / (n - 1);
                // The point nearest to a bin is at most half a point spacing away. Over 0-150 m
                // with 1103 points that is 0.068 m. The factor just above 1 lets a bin exactly
                // halfway pass despite rounding.
                QVERIFY2(std::fabs(x[top_point] - bin_x[top_bin]) <= 0.5 * spacing * (1.0 + 1e-9),
                         qPrintable(QStringLiteral("window %1, %2 bins: highest bin at %3 m, highest point at %4 m, "
                                                   "points %5 m apart")
                                        .arg(window)
                                        .arg(bins)
                                        .arg(bin_x[top_bin])
                                        .arg(x[top_point])
                                        .arg(spacing)));
                ++checked;
            }
        }
        // The loop skips cases, so this makes sure that at least half of the 24 faults were really
        // compared and the test cannot pass on nothing.
        QVERIFY(checked >= 12);
    }

    // An empty sweep (all-zero Gamma) reads as the floor, never -inf or NaN.
    void zero_gamma_reads_floor()
    {
        for (int n : {137, 1103}) {
            // A reflection of 0 makes every sample zero, and its logarithm would be minus
            // infinity.
            load_reflector(n, 5.0, 0.0, 1.0);
            g_devtest_setting.window_index = 1;
            g_measure_mode = 0;
            process_measurement(1);
            for (int i = 0; i < n; ++i) {
                QVERIFY(std::isfinite(g_trace_pages[0][0][i]));
                QCOMPARE(g_trace_pages[0][0][i], -70.0);
                // Row 1 of page 0 is the VSWR worked out from the same trace, so a bad level would
                // spread into it.
                QVERIFY(std::isfinite(g_trace_pages[0][1][i]));
            }
        }
    }

    // The gain undoes the level a window takes from the trace: the window's mean
    // coefficient in dB, computed here from the window's own formula.
    void window_gains_undo_the_windows_loss()
    {
        for (int n : {137, 275, 551, 1103}) {
            for (int kind = 1; kind <= 3; ++kind) {
                double sum = 0.0;
                for (int i = 0; i < n; ++i)
                    sum += window_coefficient(kind, i, n);
                // The mean depends slightly on n because both end points are counted. For Hamming
                // it is 0.54 - 0.46 / n: 5.406 dB at 137 points and 5.359 dB at 1103. The gap is
                // far above the tolerance, so each count needs its own gain.
                const double loss = -20.0 * std::log10(sum / n);
                // Kaiser's gains were taken with a shape a little narrower than its
                // coefficients' (about 4.538 for 4.55126): 0.012 dB apart.
                const double tolerance = kind == 2 ? 0.015 : 1e-4;
                QVERIFY2(std::fabs(dtf_window_gain(kind, n) - loss) < tolerance,
                         qPrintable(QStringLiteral("kind %1, %2 points: %3 dB for %4 dB")
                                        .arg(kind).arg(n).arg(dtf_window_gain(kind, n)).arg(loss)));
            }
        }
    }

    void windows()
    {
        for (int n : {137, 275, 551, 1103}) {
            // Kind 0 means no window and has no table.
            QVERIFY(dtf_window_table(0, n) == nullptr);
            const double* ham = dtf_window_table(1, n);
            const double* kai = dtf_window_table(2, n);
            const double* bla = dtf_window_table(3, n);
            QVERIFY(ham && kai && bla);
            QVERIFY(std::fabs(ham[0] - 0.08) < 1e-15);
            QVERIFY(std::fabs(kai[0] - 0.0546782938267232) < 1e-14);
            // QCOMPARE on doubles is relative, so next to 0.0 it accepts nothing but an exact
            // zero. The ends of the Blackman table must not hold a rounding remainder.
            QCOMPARE(bla[0], 0.0);
            QCOMPARE(bla[n - 1], 0.0);
            // The counts are odd, so there is a true middle point, 68 of 0 to 136, where each
            // window reaches 1.
            const int c = (n - 1) / 2;
            QVERIFY(std::fabs(ham[c] - 1.0) < 1e-15 && std::fabs(kai[c] - 1.0) < 1e-15
                    && std::fabs(bla[c] - 1.0) < 1e-15);
            for (int i = 0; i < n; ++i)
                QCOMPARE(kai[i], kai[n - 1 - i]);
            // A point off the ends and the middle shows that the period is n - 1 and not n. For
            // 137 points 17 / 136 is an eighth of a turn, giving 0.54 - 0.46 * 0.7071 = 0.2147.
            QVERIFY(std::fabs(ham[17] - (0.54 - 0.46 * std::cos(2 * k_pi * 17 / (n - 1)))) < 1e-15);
        }
        // A count without a table gives a null pointer and a gain of 0 dB, so callers must check
        // the pointer before they index it.
        QVERIFY(dtf_window_table(1, 2207) == nullptr);
        QCOMPARE(dtf_window_gain(0, 551), 0.0);
        QCOMPARE(dtf_window_gain(1, 2207), 0.0);

        // The window works on a fresh copy of Gamma each time.
        g_signal_setting.points_index = 0;
        for (int i = 0; i < 137; ++i) {
            g_gamma_copy[0][i] = 1.0;
            g_gamma_copy[1][i] = -2.0;
        }
        apply_dtf_window(3);
        apply_dtf_window(3);
        QCOMPARE(g_gamma_re[0], 0.0);
        QCOMPARE(g_gamma_im[136], 0.0);
        QVERIFY(std::fabs(g_gamma_re[68] - 1.0) < 1e-15);
        QVERIFY(std::fabs(g_gamma_im[68] + 2.0) < 1e-15);
        // This is what proves the fresh copy. The Blackman window set the first sample to 0, and
        // no later scaling could bring it back to 1 if the windows worked on their own result.
        apply_dtf_window(0);
        QCOMPARE(g_gamma_re[0], 1.0);
    }

    void trig_tables()
    {
        // The tables have one entry per 0.01 degree: index 9000 is 90 degrees, 18000 is 180 and
        // 3000 is 30.
        QCOMPARE(dtf_sin_table()[9000], 1.0);
        QCOMPARE(dtf_cos_table()[18000], -1.0);
        QVERIFY(std::fabs(dtf_sin_table()[3000] - 0.5) < 1e-15);
        QVERIFY(std::fabs(dtf_cos_table()[1] - std::cos(0.01 * k_pi / 180)) < 1e-15);
    }

    // The kernel is rebuilt only when the sweep changed, unless forced; a rebuild
    // renews the time step, which shows whether one happened.
    void kernel_rebuilt_only_on_change()
    {
        g_signal_setting.points_index = 3;
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 1000.0;
        // Forced, so that the test starts from a known kernel even when an earlier test left one
        // for the same sweep.
        build_dtf_kernel(true);
        QCOMPARE(g_dtf_kernel_key.points, 1103.0);
        QVERIFY(dtf_kernel().data != nullptr);
        // A value no sweep here produces. If it is still there after a call, no rebuild took
        // place.
        g_dtf_time_step = 123.0;
        build_dtf_kernel(false);
        QCOMPARE(g_dtf_time_step, 123.0);
        build_dtf_kernel(true);
        QVERIFY(std::fabs(g_dtf_time_step - 0.000298936631944) < 1e-12);
        g_dtf_time_step = 123.0;
        g_signal_setting.stop_freq = 1100.0;
        build_dtf_kernel(false);
        QVERIFY(g_dtf_time_step != 123.0);
        QCOMPARE(g_dtf_kernel_key.stop, 1100.0);

        // Other counts do not use the kernel.
        g_signal_setting.points_index = 2;
        // A forced build still records the sweep in the key, but leaves no kernel data for 551
        // points.
        build_dtf_kernel(true);
        QVERIFY(dtf_kernel().data == nullptr);
        QCOMPARE(g_dtf_kernel_key.points, 551.0);
    }

    // Bin 0 is (1/N)|sum Gamma| for both paths.
    void bin_zero_is_mean()
    {
        // 551 points run without the kernel and 1103 with it, so the same check covers both.
        for (int n : {551, 1103}) {
            g_signal_setting.points_index = points_index_of(n);
            g_signal_setting.start_freq = 100.0;
            g_signal_setting.stop_freq = 100.0 + (n - 1);
            double sr = 0, si = 0;
            for (int q = 0; q < n; ++q) {
                // Uneven samples with different real and imaginary parts, so that a swapped part
                // or a skipped sample would change the sum.
                g_gamma_copy[0][q] = 0.2 + 0.1 * std::sin(0.3 * q);
                g_gamma_copy[1][q] = 0.05 * std::cos(0.7 * q);
                sr += g_gamma_copy[0][q];
                si += g_gamma_copy[1][q];
            }
            build_dtf_kernel(true);
            apply_dtf_window(0);
            dtf_setup s;
            s.count = n;
            s.time_step = g_dtf_time_step;
            // Equal start and stop at 0 m narrow the range to bin 0 alone. Its phase factor is 1
            // for every sample, which leaves the plain sum.
            s.start_m = s.stop_m = 0.0;
            s.kernel = dtf_kernel();
            double x[4096], rl[4096];
            QCOMPARE(dtf_transform_bins(g_gamma_re, g_gamma_im, s, x, rl), 1);
            const double expect = 20 * std::log10(std::hypot(sr, si) / n);
            QVERIFY2(std::fabs(rl[0] - expect) < 1e-9, qPrintable(QString::number(rl[0] - expect)));
        }
    }

    // The unit setting: 3.275 ft ends at the bin of 1 m, the axis is in feet, and the
    // loss uses metres.
    void feet_axis_and_loss_in_metres()
    {
        double step;
        int out;
        compute_freq_step(100.0, 1000.0, 1103, &step, &out);
        dtf_setup s;
        s.count = 1103;
        s.time_step = g_dtf_time_step;
        s.start_m = 0.0;
        s.stop_m = 3.275 * g_metre_per_foot;
        int first, last;
        dtf_bin_range(s, 4096, &first, &last);
        // 3.275 ft is 1 m, or 22.3 bins of 0.0448 m.
        QCOMPARE(last, 22);

        load_reflector(551, 6.0, 0.25, 1.0);
        g_devtest_setting.window_index = 0;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 10.0;
        g_cable_setting.cable_rl = 0.1;
        g_no_loss_comp = 1;
        process_dtf(551);
        // Copies are needed because each later run overwrites the global trace and axis.
        std::vector<double> plain(g_trace_pages[0][0], g_trace_pages[0][0] + 551);
        std::vector<double> axis(g_x_axis, g_x_axis + 551);
        g_no_loss_comp = 0;
        process_dtf(551);
        // Compensation adds the loss for the way there and back: at 6 m with 0.1 dB per metre, 1.2
        // dB. Points that this would lift above the cap of -0.25 dB stay at the cap, so that value
        // is accepted too.
        for (int i = 0; i < 551; i += 50)
            QVERIFY(std::fabs(g_trace_pages[0][0][i] - plain[i] - 2 * 0.1 * axis[i]) < 1e-6
                    || g_trace_pages[0][0][i] == -0.25);
        g_system_setting.unit_index = 1;
        // The same range given in feet. The trace must not change, just the numbers on the axis.
        g_devtest_setting.end_distance = 10.0 * 3.275;
        g_no_loss_comp = 1;
        process_dtf(551);
        for (int i = 0; i < 551; i += 50) {
            QVERIFY(std::fabs(g_x_axis[i] - axis[i] * 3.275) < 1e-9);
            QVERIFY(std::fabs(g_trace_pages[0][0][i] - plain[i]) < 1e-9);
        }
    }

    void vswr_rows()
    {
        // A reflection of 0.999 is -0.009 dB, above the cap of -0.25 dB, so the cap comes into
        // play. It keeps 1 - rho away from 0: at the cap rho is 0.9716 and the VSWR is about 69.5.
        load_reflector(137, 3.0, 0.999, 1.0);
        g_devtest_setting.window_index = 0;
        g_devtest_setting.end_distance = 10.0;
        process_dtf(137);
        for (int i = 0; i < 137; ++i) {
            const double rl = g_trace_pages[0][0][i];
            QVERIFY(rl <= -0.25);
            const double rho = std::pow(10.0, rl / 20.0);
            QVERIFY(std::fabs(g_trace_pages[8][0][i] - (1 + rho) / (1 - rho)) < 1e-9);
            // Pages 0 and 8 hold the same two rows in opposite order: level then VSWR on page 0,
            // VSWR then level on page 8.
            QCOMPARE(g_trace_pages[8][1][i], rl);
            QCOMPARE(g_trace_pages[0][1][i], g_trace_pages[8][0][i]);
        }
    }

    // Fewer than three bins cannot carry a spline: the trace is still defined.
    void narrow_range_defined()
    {
        load_reflector(275, 2.0, 0.3, 1.0);
        g_devtest_setting.window_index = 1;
        // Equal start and stop leave a single bin, so all points must show its level.
        g_devtest_setting.start_distance = 2.0;
        g_devtest_setting.end_distance = 2.0;
        process_dtf(275);
        for (int i = 0; i < 275; ++i) {
            QVERIFY(std::isfinite(g_trace_pages[0][0][i]));
            QCOMPARE(g_trace_pages[0][0][i], g_trace_pages[0][0][0]);
        }
        g_devtest_setting.start_distance = 5.0;  // reversed range is taken in order
        g_devtest_setting.end_distance = 1.0;
        process_dtf(275);
        QVERIFY(g_x_axis[0] < g_x_axis[274]);
        QVERIFY(std::fabs(g_x_axis[274] - 5.0) < 0.2);
    }

    // A single reflector shows at its distance within one bin and at 20*log10(rho)
    // within 0.5 dB for every window and point count, and the trace agrees with the
    // independently computed reference.
    void reflector_golden_data()
    {
        QTest::addColumn<int>("which");
        const std::vector<golden_case> cases = read_golden();
        // Catches a file that could not be opened as well as rows that were dropped for their
        // field count; either would otherwise just mean fewer tests.
        QVERIFY(cases.size() == 24);
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 pts window %2 d %3 loss %4 feet %5")
                                         .arg(cases[i].n)
                                         .arg(cases[i].window)
                                         .arg(cases[i].d)
                                         .arg(cases[i].loss)
                                         .arg(cases[i].feet)))
                << static_cast<int>(i);
    }
    void reflector_golden()
    {
        QFETCH(int, which);
        // The file is read again for each row. The index stays valid because rows are kept in file
        // order.
        const golden_case c = read_golden()[which];
        run_case(c);
        const double* rl = g_trace_pages[0][0];
        int peak = 0;
        for (int i = 1; i < c.n; ++i)
            if (rl[i] > rl[peak])
                peak = i;
        const double unit = c.feet ? 3.275 : 1.0;
        // The width of one bin in the displayed unit. It has to be computed after run_case, which
        // sets the time step for this sweep.
        const double bin = 150.0 * c.vf * g_dtf_time_step * unit;
        QVERIFY2(std::fabs(g_x_axis[peak] - c.d * unit) <= bin,
                 qPrintable(QStringLiteral("peak at %1").arg(g_x_axis[peak])));
        // d and loss stay in metres even for a case in feet, so the expected level does not depend
        // on the unit.
        const double expect = 20.0 * std::log10(c.rho) + 2.0 * c.loss * c.d;
        QVERIFY2(std::fabs(rl[peak] - expect) < 0.5, qPrintable(QStringLiteral("peak %1 dB").arg(rl[peak])));

        // Beyond the physical limits above, the result must match the reference point for point.
        // Among equal maxima the first counts, as the search uses a strict comparison.
        QCOMPARE(peak, c.peak_index);
        QVERIFY(std::fabs(g_x_axis[peak] - c.peak_x) < 1e-9);
        const double tol = 1e-6;
        QVERIFY(std::fabs(rl[peak] - c.peak_db) < tol);
        for (int k = 0; k < 5; ++k)
            QVERIFY2(std::fabs(rl[c.idx[k]] - c.val[k]) < (c.val[k] > -60 ? tol : 1e-3),
                     qPrintable(QStringLiteral("index %1: %2 vs %3").arg(c.idx[k]).arg(rl[c.idx[k]]).arg(c.val[k])));
    }
};

// Runs the tests with a core application, so no display is needed. The moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_engine_dtf)
#include "tst_engine_dtf.moc"
