// Open/short/load error model and correction, and the per-mode processing of the
// corrected sweep into the trace pages.
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dtf.h"
#include "engine/engine_processing.h"
#include "engine/engine_spline.h"
#include "engine/return_loss.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {
constexpr double k_pi = 3.14159265358979323846;

bool near(cplx a, cplx b, double tol)
{
    return std::abs(a - b) <= tol;
}

cplx term(const gsl_matrix_complex* m, int i)
{
    const gsl_complex z = gsl_matrix_complex_get(m, i, 0);
    return cplx(GSL_REAL(z), GSL_IMAG(z));
}

// Writes raw (phase, magnitude, gain) into slot s of g_cal_raw that reads back as x.
void put_reflection(int slot, int i, cplx x)
{
    put_raw_point(slot, col_phase, i, -std::arg(x) * 180.0 / k_pi);
    put_raw_point(slot, col_magnitude, i, std::abs(x));
    put_raw_point(slot, col_gain, i, 0.0);
}

void set_gamma(int n, cplx g)
{
    for (int i = 0; i < n; ++i) {
        g_gamma_re[i] = g.real();
        g_gamma_im[i] = g.imag();
    }
}

// 137 points from 100 to 236 MHz over a reflector at about 3 m, shown from 0 to 10 m.
void sweep_a_reflector_at_3_m()
{
    g_signal_setting.points_index = 0;
    g_signal_setting.start_freq = 100.0;
    g_signal_setting.stop_freq = 236.0;
    g_devtest_setting.start_distance = 0.0;
    g_devtest_setting.end_distance = 10.0;
    double step = 0.0;
    int points = 0;
    compute_freq_step(100.0, 236.0, 137, &step, &points); // the distance of each bin
    for (int i = 0; i < 137; ++i) {
        const cplx g = std::polar(0.3, -2.0 * k_pi * (100.0 + i) * 6.0 / 300.0);
        g_gamma_copy[0][i] = g.real();
        g_gamma_copy[1][i] = g.imag();
    }
}
} // namespace

class tst_engine_calibration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        load_default_system_para();
        g_debug_mode = 0;
        put_cal_on(0);
        g_measure_mode = 0;
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
    }

    void raw_reflection_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::newRow("unit") << 0.0 << 1.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("20 dB gain") << 0.0 << 1.0 << 20.0 << 0.1 << 0.0;
        QTest::newRow("phase 90") << 90.0 << 1.0 << 0.0 << 0.0 << -1.0;
        QTest::newRow("phase 180, 6 dB") << 180.0 << 2.0 << 6.0206 << -1.0 << 0.0;
    }
    void raw_reflection()
    {
        QFETCH(double, phase);
        QFETCH(double, magnitude);
        QFETCH(double, gain);
        QFETCH(double, re);
        QFETCH(double, im);
        const cplx x = raw_to_reflection(phase, magnitude, gain);
        QVERIFY2(near(x, cplx(re, im), 2e-7), qPrintable(QStringLiteral("%1 %2").arg(x.real()).arg(x.imag())));
        // Both parts carry single precision.
        QCOMPARE(x.real(), double(float(x.real())));
        QCOMPARE(x.imag(), double(float(x.imag())));
    }

    // A standard of six samples 100 MHz apart whose receiver gain steps between the third
    // and the fourth, re-derived at 301 points over them and 50 MHz beyond each end. Its
    // level (magnitude with the gain taken out) must be the level interpolated whole, the
    // gain at each point the gain of the sample nearest to it, never a value between, and
    // a sample's own frequency gives back its own numbers.
    void standard_re_derived_across_a_gain_step_keeps_its_level_data()
    {
        QTest::addColumn<double>("step_db");
        QTest::newRow("1.5 dB up") << 1.5;
        QTest::newRow("3 dB up") << 3.0;
        QTest::newRow("6 dB up") << 6.0;
        QTest::newRow("10 dB up") << 10.0;
        QTest::newRow("6 dB down") << -6.0;
    }
    void standard_re_derived_across_a_gain_step_keeps_its_level()
    {
        QFETCH(double, step_db);
        constexpr int n = 6;
        constexpr int count = 301;
        const double from = 2950.0, to = 3550.0;
        double x[n], phase[n], magnitude[n], gain[n], level[n];
        for (int j = 0; j < n; ++j) {
            x[j] = 3000.0 + 100.0 * j;
            phase[j] = std::fmod(350.0 + 4.0 * j, 360.0);
            gain[j] = j < 3 ? 20.0 : 20.0 + step_db;
            level[j] = 0.8 + 0.05 * std::sin(x[j] / 170.0);
            magnitude[j] = level[j] * std::pow(10.0, gain[j] / 20.0);
        }
        std::vector<double> p(count), m(count), g(count), whole(count);
        resample_standard(x, {phase, magnitude, gain}, n, from, to, count, {p.data(), m.data(), g.data()});
        resample_curve(x, level, n, from, to, count, whole.data());
        for (int i = 0; i < count; ++i) {
            const double f = from + (to - from) * i / (count - 1);
            const double off_db = 20.0 * std::log10(raw_level(m[i], g[i]) / whole[i]);
            QVERIFY2(std::fabs(off_db) < 1e-9,
                     qPrintable(QStringLiteral("%1 MHz: the level is %2 dB off").arg(f).arg(off_db)));
            const int nearest = std::clamp(static_cast<int>(std::floor((f - 3000.0) / 100.0 + 0.5 - 1e-9)), 0, n - 1);
            QVERIFY2(g[i] == gain[nearest], qPrintable(QStringLiteral("%1 MHz: gain %2 dB").arg(f).arg(g[i])));
            if (std::fmod(f - 3000.0, 100.0) == 0.0 && f >= 3000.0 && f <= 3500.0) {
                QVERIFY(std::fabs(m[i] - magnitude[nearest]) <= 1e-12 * magnitude[nearest]);
                QVERIFY(std::fabs(std::remainder(p[i] - phase[nearest], 360.0)) < 1e-9);
            }
        }
    }

    void kit_model_values()
    {
        const double f[] = {0.0, 1000.0};
        cplx t1[2], t2[2], t3[2];
        kit_model(f, 2, 12.0, 12.0, t1, t2, t3);
        QVERIFY(near(t1[0], 1.0, 1e-15));
        QVERIFY(near(t2[0], -1.0, 1e-15));
        QVERIFY(near(t1[1], std::polar(1.0, -12.0 * k_pi / 180), 1e-15));
        QVERIFY(near(t2[1], std::polar(1.0, 168.0 * k_pi / 180), 1e-15));
        QCOMPARE(t3[0], cplx(0.0, 0.0));
    }

    // Random smooth terms and standards: the measured standards follow the model, the
    // solve gives the terms back, and correcting a measured device returns its truth.
    void solve_recovers_terms_data()
    {
        QTest::addColumn<bool>("ideal_load");
        QTest::newRow("load T3 = 0") << true;
        QTest::newRow("general T3") << false;
    }
    void solve_recovers_terms()
    {
        QFETCH(bool, ideal_load);
        const int n = 300;
        std::mt19937 rng(1103);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<cplx> a(n), b(n), c(n), t1(n), t2(n), t3(n), x1(n), x2(n), x3(n), dut(n), x4(n);
        const double pa = u(rng), pb = u(rng), pc = u(rng);
        for (int i = 0; i < n; ++i) {
            const double s = i / double(n);
            a[i] = std::polar(0.8 + 0.1 * std::sin(3 * s + pa), 2.0 * s + pa);
            b[i] = std::polar(0.05 + 0.02 * std::cos(5 * s), -4.0 * s + pb);
            c[i] = std::polar(0.1 + 0.05 * std::sin(2 * s), 1.5 * s + pc);
            t1[i] = std::polar(1.0, -0.3 * s);
            t2[i] = -std::polar(1.0, -0.35 * s);
            t3[i] = ideal_load ? cplx(0.0, 0.0) : std::polar(0.05, 1.0 + s);
            dut[i] = std::polar(0.3 + 0.2 * s, 7.0 * s);
        }
        auto model = [&](int i, cplx t) { return (a[i] * t + b[i]) / (c[i] * t + 1.0); };
        for (int i = 0; i < n; ++i) {
            x1[i] = model(i, t1[i]);
            x2[i] = model(i, t2[i]);
            x3[i] = model(i, t3[i]);
            x4[i] = model(i, dut[i]);
        }
        std::vector<cplx> ra(n), rb(n), rc(n);
        QVERIFY(solve_error_terms(x1.data(), x2.data(), x3.data(), t1.data(), t2.data(), t3.data(), n,
                                  ra.data(), rb.data(), rc.data()));
        std::vector<double> gr(n), gi(n);
        correct_reflection(x4.data(), ra.data(), rb.data(), rc.data(), n, gr.data(), gi.data());
        for (int i = 0; i < n; ++i) {
            QVERIFY(near(ra[i], a[i], 1e-12) && near(rb[i], b[i], 1e-12) && near(rc[i], c[i], 1e-12));
            for (const cplx& t : {t1[i], t2[i], t3[i]}) {
                const cplx xk = (ra[i] * t + rb[i]) / (rc[i] * t + 1.0);
                QVERIFY(near(xk, model(i, t), 1e-12));
            }
            if (ideal_load)
                QVERIFY(near(rb[i], x3[i], 1e-15));
            QVERIFY(near(cplx(gr[i], gi[i]), dut[i], 1e-12));
        }
    }

    // Standards equal to the kit model: A = 1, B = 0, C = 0, and Gamma = X4.
    void ideal_standards_give_neutral_terms()
    {
        g_signal_setting.points_index = 0;
        g_signal_setting.start_freq = 100.0;
        g_signal_setting.stop_freq = 2000.0;
        const int n = 137;
        for (int i = 0; i < n; ++i)
            g_freq_axis[i] = 100.0 + i * 1900.0 / 136;
        std::vector<cplx> t1(n), t2(n), t3(n);
        kit_model(g_freq_axis, n, 12.0, 12.0, t1.data(), t2.data(), t3.data());
        for (int i = 0; i < n; ++i) {
            put_reflection(0, i, t1[i]);
            put_reflection(1, i, t2[i]);
            put_reflection(2, i, t3[i]);
            put_reflection(3, i, std::polar(0.4, 0.01 * i));
        }
        QVERIFY(calculate_abc(1));
        QCOMPARE(term_length(g_abc_terms[0]), n);
        for (int i = 0; i < n; ++i) {
            QVERIFY(near(term(g_abc_terms[0], i), 1.0, 1e-6));
            QVERIFY(near(term(g_abc_terms[1], i), 0.0, 1e-6));
            QVERIFY(near(term(g_abc_terms[2], i), 0.0, 1e-6));
            QCOMPARE(term(g_abc_terms[1], i), term(g_x_terms[2], i));  // B = X3 with T3 = 0
        }
        QVERIFY(apply_calibration());
        for (int i = 0; i < n; ++i)
            QVERIFY(near(cplx(g_gamma_re[i], g_gamma_im[i]), std::polar(0.4, 0.01 * i), 1e-5));
        QCOMPARE(g_gamma_copy[0][5], g_gamma_re[5]);
        QCOMPARE(g_gamma_copy[1][1535], g_gamma_im[1535]);
    }

    void frequency_axis_written()
    {
        g_signal_setting.points_index = 2;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        calculate_abc(1);
        QCOMPARE(g_freq_axis[0], 1.0);
        QVERIFY(std::fabs(g_freq_axis[1] - 1.0 - 5999.0 / 550) < 1e-12);
        QVERIFY(std::fabs(g_freq_axis[550] - 6000.0) < 1e-9);
    }

    // Two identical standards leave the terms undetermined: the neutral terms are
    // taken and logged, and no trace turns NaN.
    void identical_standards_fall_back()
    {
        g_signal_setting.points_index = 0;
        for (int i = 0; i < 137; ++i) {
            put_reflection(0, i, std::polar(0.9, 0.1 * i));
            put_reflection(1, i, std::polar(0.9, 0.1 * i));
            put_reflection(2, i, std::polar(0.1, 0.2 * i));
            put_reflection(3, i, std::polar(0.5, 0.3 * i));
        }
        QTest::ignoreMessage(QtDebugMsg, "calculate_abc err");
        QVERIFY(!calculate_abc(1));
        for (int i = 0; i < 137; ++i)
            for (int k = 0; k < 3; ++k)
                QCOMPARE(term(g_abc_terms[k], i), cplx(1.0, 0.0));
        QVERIFY(apply_calibration());
        // With A = B = C = 1 every point with X4 != 1 reads Gamma = -1.
        for (int i = 0; i < 137; ++i) {
            QVERIFY(std::isfinite(g_gamma_re[i]) && std::isfinite(g_gamma_im[i]));
            QVERIFY(near(cplx(g_gamma_re[i], g_gamma_im[i]), -1.0, 1e-12));
        }
    }

    // Terms that cannot correct (A = B = C = 0) make every Gamma non-finite; no mode
    // shows a NaN: each trace reads at its floor or cap instead.
    void degenerate_terms_reach_no_trace()
    {
        g_signal_setting.points_index = 0;
        for (int i = 0; i < 137; ++i)
            put_reflection(3, i, std::polar(0.5, 0.3 * i));
        for (int k = 0; k < 3; ++k)
            put_cal_term(cal_term_set::abc, k, make_filled_term_vector(cplx(0.0, 0.0), 137));
        QVERIFY(apply_calibration());
        // The premise: every corrected point is a division by zero.
        for (int i = 0; i < 137; ++i) {
            const bool gamma_finite = std::isfinite(g_gamma_re[i]) && std::isfinite(g_gamma_im[i]);
            QVERIFY2(!gamma_finite, qPrintable(QStringLiteral("point %1 is finite").arg(i)));
        }
        for (int mode = 0; mode <= 4; ++mode) {
            g_measure_mode = mode;
            process_measurement(1);
            for (int page : {0, 2, 8})
                for (int row = 0; row < 5; ++row)
                    for (int i = 0; i < 137; ++i)
                        QVERIFY2(std::isfinite(g_trace_pages[page][row][i]),
                                 qPrintable(QStringLiteral("mode %1 page %2 row %3").arg(mode).arg(page).arg(row)));
        }
    }

    // Terms of another point count: no abort, the sweep reads as not calibrated.
    void mismatched_terms_not_calibrated()
    {
        g_signal_setting.points_index = 0;
        for (int i = 0; i < 1536; ++i)
            for (int s = 0; s < 4; ++s)
                put_reflection(s, i, std::polar(0.2 + 0.2 * s, 0.01 * i * (s + 1)));
        calculate_abc(1);
        put_cal_on(1);
        g_signal_setting.points_index = 2;
        QTest::ignoreMessage(QtDebugMsg, "apply_calibration err");
        QVERIFY(!apply_calibration());
        QCOMPARE(g_cal_on, uint8_t(0));
        for (int i = 0; i < 551; ++i)
            QCOMPARE(cplx(g_gamma_re[i], g_gamma_im[i]), cplx(1.0, 0.0));
        // Neither do vectors of the wrong length abort the solve.
        put_cal_term(cal_term_set::x, 1, make_filled_term_vector(cplx(0.5, 0.0), 3));
        QTest::ignoreMessage(QtDebugMsg, "calculate_abc err");
        QVERIFY(!calculate_abc(0));
        QCOMPARE(term_length(g_abc_terms[2]), 551);
        put_cal_term(cal_term_set::x, 0, nullptr);
        QTest::ignoreMessage(QtDebugMsg, "calculate_abc err");
        QVERIFY(!calculate_abc(0));
    }

    void debug_dumps()
    {
        QDir().mkpath(QStringLiteral("RawData"));
        QFile::remove(QStringLiteral("RawData/RawData_coe.csv"));
        g_signal_setting.points_index = 0;
        for (int i = 0; i < 137; ++i)
            for (int s = 0; s < 4; ++s)
                put_reflection(s, i, std::polar(0.2 + 0.2 * s, 0.01 * i * (s + 1)));
        calculate_abc(1);
        apply_calibration();
        QVERIFY(!QFile::exists(QStringLiteral("RawData/RawData_coe.csv")));
        g_debug_mode = 1;
        calculate_abc(1);
        apply_calibration();
        g_debug_mode = 0;
        QFile coe(QStringLiteral("RawData/RawData_coe.csv"));
        QVERIFY(coe.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = coe.readAll().split('\n');
        QCOMPARE(lines.size(), 137 + 2);  // header, 137 rows, empty tail
        QCOMPARE(lines[0], QByteArray("X1:real,X1:image,T1:real,T1:image,X2:real,X2:image,T2:real,"
                                      "T2:image,X3:real,X3:image,T3:real,T3:image,A:real,A:image,"
                                      "B:real,B:image,C:real,C:image,"));
        QCOMPARE(lines[1].split(',').size(), 19);
        QFile x4(QStringLiteral("RawData/RawData_x4t4.csv"));
        QVERIFY(x4.open(QIODevice::ReadOnly));
        const QList<QByteArray> xl = x4.readAll().split('\n');
        QCOMPARE(xl[0], QByteArray("X4:real,X4:image,T4:real,T4:image,"));
        QCOMPARE(xl.size(), 137 + 2);
        QCOMPARE(xl[1].split(',')[2], QByteArray::number(g_gamma_re[0], 'g', 6));
    }

    // --- per-mode processing -------------------------------------------------------------

    void zero_gamma_floors()
    {
        g_signal_setting.points_index = 0;
        set_gamma(137, 0.0);
        double rl[1], vswr[1];
        frequency_rl_vswr(g_gamma_re, g_gamma_im, 1, rl, vswr);
        QVERIFY(std::fabs(rl[0] + 100.0) < 1e-12);
        QVERIFY(std::fabs(vswr[0] - 1.00002) < 1e-9);
        g_measure_mode = 2;
        process_measurement(1);
        QCOMPARE(g_trace_pages[0][2][0], -70.0);
        QVERIFY(std::fabs(g_trace_pages[0][3][0] - 1.00002) < 1e-9);
        g_measure_mode = 4;
        double cl[1];
        cable_loss(g_gamma_re, g_gamma_im, 1, cl);
        QVERIFY(std::fabs(cl[0] + 50.0) < 1e-12);
        process_measurement(1);
        QCOMPARE(g_trace_pages[0][4][0], -40.0);
    }

    void full_reflection_caps()
    {
        for (double r : {0.9716279515771061, 1.0, 1.3}) {
            const double re = r, im = 0.0;
            double rl, vswr;
            frequency_rl_vswr(&re, &im, 1, &rl, &vswr);
            QCOMPARE(rl, -0.25);
            QVERIFY(std::fabs(vswr - 69.4919) < 1e-4);
        }
    }

    void stretch_and_clamp_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("flag");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("rl -40 stays") << 2 << 1 << -40.0 << -40.0;
        QTest::newRow("rl -50 to -55") << 2 << 1 << -50.0 << -55.0;
        QTest::newRow("rl -60 to -70") << 2 << 1 << -60.0 << -70.0;
        QTest::newRow("rl -50 kept without stretch") << 2 << 0 << -50.0 << -50.0;
        QTest::newRow("rl -60 kept without stretch") << 2 << 0 << -60.0 << -60.0;
        QTest::newRow("cl -20 stays") << 4 << 1 << -20.0 << -20.0;
        QTest::newRow("cl -30 to -35") << 4 << 1 << -30.0 << -35.0;
        QTest::newRow("cl -35 to -40") << 4 << 1 << -35.0 << -40.0;
        QTest::newRow("vswr -30 dB untouched by stretch") << 3 << 1 << -30.0 << -30.0;
    }
    void stretch_and_clamp()
    {
        QFETCH(int, mode);
        QFETCH(int, flag);
        QFETCH(double, in);
        QFETCH(double, out);
        g_signal_setting.points_index = 0;
        g_measure_mode = mode;
        // |Gamma| giving that level: 20*log10 for return loss, 10*log10 for cable loss.
        const double r = std::pow(10.0, in / (mode == 4 ? 10.0 : 20.0));
        set_gamma(137, cplx(0.0, r));
        process_measurement(flag);
        if (mode == 3) {
            const double rho = std::pow(10.0, in / 20.0);
            QVERIFY(std::fabs(g_trace_pages[0][3][7] - (1 + rho) / (1 - rho)) < 1e-9);
            QVERIFY(std::fabs(g_trace_pages[8][3][7] - in) < 1e-9);
        } else {
            QVERIFY2(std::fabs(g_trace_pages[0][mode][7] - out) < 1e-9,
                     qPrintable(QString::number(g_trace_pages[0][mode][7])));
        }
        for (int i = 0; i < 137; ++i)
            QCOMPARE(g_trace_pages[2][mode][i], g_trace_pages[0][mode][i]);
        QVERIFY(std::fabs(g_phase_deg[3] - 90.0000015) < 1e-6);
    }

    void vswr_clamped()
    {
        g_signal_setting.points_index = 0;
        g_measure_mode = 3;
        set_gamma(137, cplx(0.99999, 0.0));
        process_measurement(1);
        QVERIFY(std::fabs(g_trace_pages[0][3][0] - 69.4919) < 1e-4);
        for (int i = 0; i < 137; ++i)
            g_trace_pages[0][3][i] = 100.0 - i;
        g_trace_pages[0][3][5] = 0.5;
        clamp_measure_result(137);
        QCOMPARE(g_trace_pages[0][3][0], 70.0);
        QCOMPARE(g_trace_pages[0][3][5], 1.0);
        QCOMPARE(g_trace_pages[0][3][40], 60.0);
        g_trace_pages[0][3][0] = std::nan("");
        clamp_measure_result(137);
        QVERIFY(std::isnan(g_trace_pages[0][3][0]));
        g_measure_mode = 5;
        g_trace_pages[0][5][0] = 500.0;
        clamp_measure_result(10);
        QCOMPARE(g_trace_pages[0][5][0], 500.0);
    }

    // The one conversion of a return loss into a VSWR, which the sweeps, the partner
    // rows and a DPM's readings share. The loss is given as a loss (a trace's -20 dB
    // is 20 here); at 0 dB and below there is no finite VSWR.
    void vswr_of_a_return_loss_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("vswr");
        // Finite values: (1 + r) / (1 - r), r = 10 ** (-loss / 20), in Python's doubles.
        QTest::newRow("20 dB") << 20.0 << 1.2222222222222223;
        QTest::newRow("6 dB") << 6.0 << 3.00952047507449;
        QTest::newRow("the processing's highest loss, 0.25 dB") << 0.25 << 69.49191409056554;
        QTest::newRow("a hundredth of a dB: large, finite") << 0.01 << 1737.178119495161;
        QTest::newRow("0 dB: total reflection") << 0.0 << inf;
        QTest::newRow("-0 dB") << -0.0 << inf;
        QTest::newRow("negative: reflected above forward") << -3.0 << inf;
        QTest::newRow("very large: a match") << 1000.0 << 1.0;
        QTest::newRow("infinite: no reflection") << inf << 1.0;
        QTest::newRow("not a number stays so") << nan << nan;
    }
    void vswr_of_a_return_loss()
    {
        QFETCH(double, loss);
        QFETCH(double, vswr);
        const double got = vswr_of_return_loss(loss);
        if (std::isnan(vswr))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else if (std::isinf(vswr))
            QVERIFY2(std::isinf(got) && got > 0, qPrintable(QString::number(got)));
        else
            QVERIFY2(std::fabs(got - vswr) < 1e-12 * vswr, qPrintable(QString::number(got, 'g', 17)));
    }

    // A trace's return loss is held at -0.25 dB before its VSWR is taken, so that a
    // sweep's VSWR row is always finite and within the VSWR clamp.
    void held_return_loss_gives_a_finite_vswr()
    {
        double rl[5] = {-20.0, -0.25, -0.1, 0.0, 3.0};
        double vswr[5];
        hold_return_loss_vswr(rl, 5, vswr);
        QCOMPARE(rl[0], -20.0);
        for (int i = 1; i < 5; ++i) {
            QCOMPARE(rl[i], -0.25);
            QVERIFY(std::fabs(vswr[i] - 69.4919) < 1e-4);
        }
        QVERIFY(std::fabs(vswr[0] - 1.2222222) < 1e-6);
    }

    // The one range clamp of a trace row, by mode: the processing's after each sweep
    // and the measurement screen's check_plot_data.
    void range_clamp_of_each_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("RL above") << 0 << -0.1 << -0.25;
        QTest::newRow("RL below") << 2 << -75.0 << -70.0;
        QTest::newRow("RL bound") << 0 << -0.25 << -0.25;
        QTest::newRow("RL lower bound") << 2 << -70.0 << -70.0;
        QTest::newRow("VSWR below") << 1 << 0.5 << 1.0;
        QTest::newRow("VSWR above") << 3 << 80.0 << 70.0;
        QTest::newRow("VSWR infinite") << 3 << std::numeric_limits<double>::infinity() << 70.0;
        QTest::newRow("CL above") << 4 << 0.3 << 0.0;
        QTest::newRow("CL below") << 4 << -50.0 << -40.0;
        QTest::newRow("spectrum untouched") << 5 << 99.0 << 99.0;
        QTest::newRow("no mode") << -1 << 99.0 << 99.0;
    }
    void range_clamp_of_each_mode()
    {
        QFETCH(int, mode);
        QFETCH(double, in);
        QFETCH(double, out);
        double v[3] = {in, in, std::nan("")};
        clamp_mode_row(v, 1, mode);
        QCOMPARE(v[0], out);
        QCOMPARE(v[1], in); // only the first n values
        clamp_mode_row(v + 1, 0, mode);
        QCOMPARE(v[1], in); // n of 0 changes nothing
        clamp_mode_row(v + 2, 1, mode);
        QVERIFY(std::isnan(v[2])); // a NaN stays
        clamp_mode_row(nullptr, 3, mode); // no row: nothing to do
    }

    void phase_values_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("deg");
        QTest::newRow("-1") << -1.0 << 0.0 << 180.000003;
        QTest::newRow("-1, -0 imaginary") << -1.0 << -0.0 << 179.999997;
        QTest::newRow("-j") << 0.0 << -1.0 << 269.9999985;
        QTest::newRow("j") << 0.0 << 1.0 << 90.0000015;
        QTest::newRow("1") << 1.0 << 0.0 << 0.0;
    }
    void phase_values()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(double, deg);
        QVERIFY(std::fabs(phase_deg(re, im) - deg) < 5e-7);
        g_gamma_re[9] = re;
        g_gamma_im[9] = im;
        compute_phase_deg(9);
        QCOMPARE(g_phase_deg[9], phase_deg(re, im));
    }

    // Averaging: a steady trace is averaged with the previous result, a jump shows.
    void averaging()
    {
        g_signal_setting.points_index = 0;
        g_measure_mode = 2;
        g_devtest_setting.measure_average_enable = 1;
        set_gamma(137, std::pow(10.0, -20.0 / 20.0));
        process_measurement(1);  // previous row is 0 dB: too far, no mean
        QVERIFY(std::fabs(g_trace_pages[0][2][0] + 20.0) < 1e-9);
        set_gamma(137, std::pow(10.0, -22.0 / 20.0));
        process_measurement(1);
        QVERIFY(std::fabs(g_trace_pages[0][2][0] + 21.0) < 1e-9);
        QCOMPARE(g_trace_pages[2][2][0], g_trace_pages[0][2][0]);
        set_gamma(137, std::pow(10.0, -35.0 / 20.0));
        process_measurement(1);
        QVERIFY(std::fabs(g_trace_pages[0][2][0] + 35.0) < 1e-9);
        g_devtest_setting.measure_average_enable = 0;
    }

    // The first sweep after opening the screen, after a change of settings and after
    // the pages were cleared reads as measured: it is never averaged with an empty or
    // stale row, and DTF-VSWR never drops below 1.
    void averaging_only_with_kept_row()
    {
        sweep_a_reflector_at_3_m();
        const auto sweep = [](bool average) {
            g_devtest_setting.measure_average_enable = average ? 1 : 0;
            process_measurement(1);
            return std::vector<double>(g_trace_pages[0][1], g_trace_pages[0][1] + 137);
        };
        g_measure_mode = 1;
        const std::vector<double> measured = sweep(false);
        g_measure_mode = 2;
        process_measurement(1);
        g_measure_mode = 1;
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);  // a freshly opened screen
        QCOMPARE(sweep(true), measured);
        const std::vector<double> steady = sweep(true);
        for (int i = 0; i < 137; ++i) {
            QVERIFY(std::fabs(steady[i] - measured[i]) < 1e-12);
            QVERIFY(steady[i] >= 1.0);
        }

        std::memset(g_trace_pages, 0, sizeof g_trace_pages);  // a new calibration clears them
        const std::vector<double> after_clear = sweep(true);
        for (int i = 0; i < 137; ++i)
            QVERIFY(std::fabs(after_clear[i] - measured[i]) < 1e-12);
        g_devtest_setting.measure_average_enable = 0;
    }

    // The first sweep after a change of settings reads as measured, never as the mean with
    // a row measured otherwise. A small change (a cable loss of 0.1 dB/m over 10 m moves no
    // point by more than 2 dB) passes the jump guard of the mean: only the settings guard
    // keeps the rows apart.
    void averaging_restarts_after_a_change_of_settings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("change");     // 0 the range to 20 m, 1 a cable loss of 0.1 dB/m
        QTest::addColumn<double>("largest"); // the most a point may move; 0: not asked
        QTest::newRow("range 10 to 20 m, DTF-VSWR") << 1 << 0 << 0.0;
        QTest::newRow("cable loss 0 to 0.1 dB/m, DTF-RL") << 0 << 1 << 2.0;
    }
    void averaging_restarts_after_a_change_of_settings()
    {
        QFETCH(int, mode);
        QFETCH(int, change);
        QFETCH(double, largest);
        sweep_a_reflector_at_3_m();
        g_cable_setting.cable_rl = 0.0;
        g_no_loss_comp = 0;
        g_measure_mode = mode;
        const auto sweep = [mode](bool average) {
            g_devtest_setting.measure_average_enable = average ? 1 : 0;
            process_measurement(1);
            return std::vector<double>(g_trace_pages[0][mode], g_trace_pages[0][mode] + 137);
        };
        sweep(false);
        const std::vector<double> before = sweep(true);
        if (change == 0)
            g_devtest_setting.end_distance = 20.0;
        else
            g_cable_setting.cable_rl = 0.1;
        const std::vector<double> after_change = sweep(true);
        const std::vector<double> measured = sweep(false);
        QCOMPARE(after_change, measured);
        if (largest > 0) {
            double moved = 0.0;
            for (int i = 0; i < 137; ++i)
                moved = std::max(moved, std::fabs(measured[i] - before[i]));
            QVERIFY2(moved > 0.1 && moved <= largest + 1e-9, qPrintable(QString::number(moved)));
        }
        g_devtest_setting.measure_average_enable = 0;
        g_cable_setting.cable_rl = 0.0;
    }
};

QTEST_GUILESS_MAIN(tst_engine_calibration)
#include "tst_engine_calibration.moc"
