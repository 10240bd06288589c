// The 1103-point direct transform held in residue form: every bin against a plain
// double-precision sum over the full quantised kernel, built here from its formula
// (phase (dt*i)*(start + df*q) cycles, quantised down to 0.01 degree).
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_dtf.h"
#include "engine/engine_dtf_kernel.h"

#include <QtTest>
#include <cmath>
#include <vector>

namespace {
constexpr double k_pi = 3.14159265358979323846;

// A sweep with three reflectors and a weak ripple, so that bins span from near 0 dB
// down to the floor.
void test_sweep(int n, std::vector<double>& re, std::vector<double>& im)
{
    re.assign(n, 0.0);
    im.assign(n, 0.0);
    const double delay[3] = {0.031, 0.211, 0.377};
    const double rho[3] = {0.6, 0.05, 0.002};
    for (int q = 0; q < n; ++q) {
        for (int r = 0; r < 3; ++r) {
            const double a = -2.0 * k_pi * delay[r] * q;
            re[q] += rho[r] * std::cos(a);
            im[q] += rho[r] * std::sin(a);
        }
        re[q] += 1e-4 * std::sin(0.9 * q * q);
    }
}

// The plain sum over the whole kernel, written from the formula.
void plain_sum(double start, double df, double dt, int n, int nd, const std::vector<double>& re,
               const std::vector<double>& im, std::vector<double>& hr, std::vector<double>& hi,
               int* steps_hit)
{
    const double* c = dtf_cos_table();
    const double* s = dtf_sin_table();
    std::vector<double> f(n);
    for (int q = 0; q < n; ++q)
        f[q] = start + df * q;
    hr.assign(nd, 0.0);
    hi.assign(nd, 0.0);
    *steps_hit = 0;
    for (int i = 0; i < nd; ++i) {
        const double ti = dt * i;
        double sr = 0.0, si = 0.0;
        for (int q = 0; q < n; ++q) {
            const double w = ti * f[q];
            const double v = (w - std::floor(w)) * 360.0 * 100.0;
            int k = static_cast<int>(v);
            k = k < 0 ? 0 : (k > 35999 ? 35999 : k);
            if (std::fabs(v - std::nearbyint(v)) < 1e-6)
                ++*steps_hit;
            sr += re[q] * c[k] - im[q] * s[k];
            si += re[q] * s[k] + im[q] * c[k];
        }
        hr[i] = sr;
        hi[i] = si;
    }
}
} // namespace

class tst_engine_quantised_kernel : public QObject
{
    Q_OBJECT

private slots:
    void matches_plain_kernel_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        // 1 MHz steps and a power-of-two time step: phases on a step are exact.
        QTest::newRow("137 pts, exact steps") << 137 << 100.0 << 236.0;
        // Steps of 6.6 MHz: a phase on a 0.01-degree step rounds either way.
        QTest::newRow("137 pts, 100-1000 MHz") << 137 << 100.0 << 1000.0;
        QTest::newRow("1103 pts, 100-1000 MHz") << 1103 << 100.0 << 1000.0;
        QTest::newRow("1103 pts, 2.99-6000 MHz") << 1103 << 2.99 << 6000.0;
        QTest::newRow("1103 pts, narrowest span") << 1103 << 5889.8 << 6000.0;
    }
    // Every bin above the -70 dB floor within 1e-6 dB of the plain sum.
    void matches_plain_kernel()
    {
        QFETCH(int, n);
        QFETCH(double, start);
        QFETCH(double, stop);
        const int nd = dist_points_for(n);
        double df = 0.0;
        int out = 0;
        compute_freq_step(start, stop, n, &df, &out);
        const double dt = g_dtf_time_step;
        std::vector<double> re, im, pr, pi;
        test_sweep(n, re, im);
        int steps_hit = 0;
        plain_sum(start, df, dt, n, nd, re, im, pr, pi, &steps_hit);

        dtf_quantised_kernel k;
        QVERIFY(k.build(start, df, dt, n, nd));
        std::vector<double> hr(nd), hi(nd);
        k.transform(re.data(), im.data(), 0, nd - 1, hr.data(), hi.data());
        int compared = 0;
        double worst = 0.0;
        for (int j = 0; j < nd; ++j) {
            const double ref = 20.0 * std::log10(std::hypot(pr[j], pi[j]) / n);
            if (ref < -70.0)
                continue;
            ++compared;
            const double got = 20.0 * std::log10(std::hypot(hr[j], hi[j]) / n);
            worst = std::max(worst, std::fabs(got - ref));
        }
        QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
        QVERIFY(compared > nd / 4);
        // The cases do hit phases on a step, and where floating point rounded them
        // apart the residue form carries corrections.
        QVERIFY(steps_hit > 0);
        if (QByteArray(QTest::currentDataTag()).contains("100-1000"))
            QVERIFY(k.corrections() > 0);

        // A part of the range gives the same bins.
        std::vector<double> sr(40), si(40);
        k.transform(re.data(), im.data(), nd - 40, nd - 1, sr.data(), si.data());
        for (int j = 0; j < 40; ++j) {
            QCOMPARE(sr[j], hr[nd - 40 + j]);
            QCOMPARE(si[j], hi[nd - 40 + j]);
        }
    }

    // The kernel is built by the first 1103-point sweep, not when settings are loaded;
    // it stays small, and another point count frees it.
    void built_when_used_and_freed()
    {
        load_default_system_para();
        g_signal_setting.points_index = 3;
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 1000.0;
        build_dtf_kernel(true);
        QCOMPARE(dtf_kernel_bytes(), size_t(0));
        const dtf_kernel_view v = dtf_kernel();
        QVERIFY(v.data != nullptr);
        QCOMPARE(v.n, 1103);
        QCOMPARE(v.nd, 4096);
        QVERIFY(dtf_kernel_bytes() > 0);
        QVERIFY(dtf_kernel_bytes() < size_t(4) << 20);

        g_signal_setting.points_index = 2;
        build_dtf_kernel(false);
        QCOMPARE(dtf_kernel_bytes(), size_t(0));
        QVERIFY(dtf_kernel().data == nullptr);
    }

    void refuses_bad_sizes()
    {
        dtf_quantised_kernel k;
        QVERIFY(!k.build(100.0, 1.0, 1.0 / 512, 137, 500));
        QVERIFY(!k.build(100.0, 1.0, 1.0 / 16, 137, 16));
        QVERIFY(!k.build(100.0, 1.0, 1.0 / 512, 0, 512));
        QVERIFY(!k.build(std::nan(""), 1.0, 1.0 / 512, 137, 512));
        QVERIFY(k.empty());
    }
};

QTEST_GUILESS_MAIN(tst_engine_quantised_kernel)
#include "tst_engine_quantised_kernel.moc"
