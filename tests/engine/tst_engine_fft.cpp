// Radix-2 FFT, chirp tables and the chirp-z transform against a direct DFT; the cubic
// spline's examples, and curves resampled onto a sweep, phases the short way round.
#include "engine/engine_fft.h"
#include "engine/engine_spline.h"

#include <QtTest>
#include <cmath>
#include <complex>
#include <vector>

// Checks transforms, a cubic spline and curve resampling against answers obtained another way: a
// term-by-term sum for the transforms, hand-worked values for the spline, tables of expected
// points for the resampling. The transform tests share one complex input and one reference sum,
// and nothing is carried from one test to the next. Refused calls are checked by their return
// value and by marker values that must still be in the outputs. The metatype declaration lets a
// data column carry curve_kind, since QFETCH reads it back through QVariant.
Q_DECLARE_METATYPE(curve_kind)

namespace {
using cd = std::complex<double>;
constexpr double k_pi = 3.14159265358979323846;

// Sums n samples into each of nd bins; with nd larger than n this equals a transform of the
// samples padded with zeros.
std::vector<cd> direct_dft(const std::vector<double>& re, const std::vector<double>& im, int n, int nd)
{
    std::vector<cd> out(nd);
    for (int m = 0; m < nd; ++m) {
        cd acc = 0;
        // The product k * m is reduced modulo nd as an integer, so the angle stays within one turn
        // and large indices cost no precision.
        for (int k = 0; k < n; ++k)
            acc += cd(re[k], im[k]) * std::polar(1.0, -2.0 * k_pi * ((1LL * k * m) % nd) / nd);
        out[m] = acc;
    }
    return out;
}

// Fills both parts with unequal, non-zero values, so that a wrong sign or swapped parts in a
// transform shows up against the reference.
void test_signal(int n, std::vector<double>& re, std::vector<double>& im)
{
    re.resize(n);
    im.resize(n);
    for (int k = 0; k < n; ++k) {
        re[k] = std::sin(0.37 * k) + 0.3 * std::cos(0.011 * k * k);
        im[k] = 0.5 * std::cos(1.3 * k) - 0.2;
    }
}
} // namespace

// Qt Test calls each private slot as a test; a slot ending in _data fills the table whose rows the
// slot of the same name is run with, one by one.
class tst_engine_fft : public QObject
{
    Q_OBJECT

private slots:
    void bit_reverse_of_eight()
    {
        double re[8], im[8];
        // Each element holds its own index, so the result shows where it came from: position 1
        // (001) receives element 4 (100), position 3 (011) element 6 (110).
        for (int i = 0; i < 8; ++i)
            re[i] = im[i] = i;
        bit_reverse_permute(re, im, 8);
        const int expect[8] = {0, 4, 2, 6, 1, 5, 3, 7};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(re[i], double(expect[i]));
            QCOMPARE(im[i], double(expect[i]));
        }
    }

    void impulse_round_trip()
    {
        double re[4] = {1, 0, 0, 0}, im[4] = {0, 0, 0, 0};
        fft_radix2(re, im, 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(re[i], 1.0);
            // QCOMPARE on doubles is relative, so an expected 0.0 is met by zero alone; the
            // inverse below is held to an absolute bound instead.
            QCOMPARE(im[i], 0.0);
        }
        // Four ones add up to 4 at index 0, so getting 1 back shows that the inverse divides by
        // the length.
        ifft_radix2(re, im, 4);
        QCOMPARE(re[0], 1.0);
        for (int i = 1; i < 4; ++i)
            QVERIFY(std::fabs(re[i]) < 1e-15 && std::fabs(im[i]) < 1e-15);
    }

    void fft_matches_dft_data()
    {
        QTest::addColumn<int>("count");
        for (int c : {2, 4, 8, 16, 64, 512, 4096})
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void fft_matches_dft()
    {
        QFETCH(int, count);
        std::vector<double> re, im;
        test_signal(count, re, im);
        const std::vector<cd> expect = direct_dft(re, im, count, count);
        // The transform overwrites its arguments; the untouched originals are needed again to
        // judge the inverse.
        std::vector<double> r = re, i = im;
        fft_radix2(r.data(), i.data(), count);
        // Rounding errors grow with the number of terms, so the bound does too: 2e-9 for 2 points,
        // about 4.1e-6 for 4096.
        for (int k = 0; k < count; ++k)
            QVERIFY(std::abs(cd(r[k], i[k]) - expect[k]) < 1e-9 * count);
        ifft_radix2(r.data(), i.data(), count);
        for (int k = 0; k < count; ++k)
            QVERIFY(std::fabs(r[k] - re[k]) < 1e-12 && std::fabs(i[k] - im[k]) < 1e-12);
    }

    void chirp_table_values_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<double>("h0_re");
        QTest::addColumn<double>("h0_im");
        QTest::newRow("137") << 0 << 24.13301 << 23.77173;
        QTest::newRow("275") << 1 << 32.79394 << 33.76714;
        QTest::newRow("551") << 2 << 47.44426 << 47.33353;
        QTest::newRow("1103") << 3 << 67.84826 << 68.36102;
    }
    void chirp_table_values()
    {
        QFETCH(int, s);
        QFETCH(double, h0_re);
        QFETCH(double, h0_im);
        const chirp_tables t = chirp_tables_of(s);
        QVERIFY(t.pre && t.filter && t.post);
        // The expected values carry seven digits and differ in size between rows, hence a relative
        // bound.
        QVERIFY(std::fabs(t.filter[0] - h0_re) / h0_re < 1e-5);
        QVERIFY(std::fabs(t.filter[1] - h0_im) / h0_im < 1e-5);
        QCOMPARE(t.pre[0], 1.0);
        QCOMPARE(t.pre[1], 0.0);
        // Entries are interleaved real and imaginary parts, so entry e has its real part at 2 * e.
        // For N = 137 the entry for n = 0 is number 136, at index 272.
        const chirp_size z = k_chirp_sizes[s];
        // Post-chirp entry for n = 0 sits at N-1 and is 1; n = -(N-1) equals n = N-1.
        QCOMPARE(t.post[2 * (z.n - 1)], 1.0);
        QVERIFY(std::fabs(t.post[0] - t.post[2 * (2 * z.n - 2)]) < 1e-12);
        // The chirp's angle grows with the square of the index: entry 2 turns four times as far as
        // entry 1, 0.00307 against 0.00077.
        if (s == 3) {
            QVERIFY(std::fabs(t.pre[2] - 1.0) < 5e-6 && std::fabs(t.pre[3] + 0.00077) < 5e-6);
            QVERIFY(std::fabs(t.pre[4] - 0.999995) < 5e-6 && std::fabs(t.pre[5] + 0.00307) < 5e-6);
        }
        // Valid size indices are 0 to 3; the next one yields null tables, not those of a
        // neighbouring size.
        QVERIFY(chirp_tables_of(4).pre == nullptr);
    }

    void chirp_equals_direct_dft_data()
    {
        QTest::addColumn<int>("s");
        for (int s = 0; s < 4; ++s)
            QTest::newRow(qPrintable(QString::number(k_chirp_sizes[s].n))) << s;
    }
    // Holds two routes to the same spectrum, the chirp-z transform and the zero-padded one,
    // against the direct sum, then tries inputs whose result is known in closed form.
    void chirp_equals_direct_dft()
    {
        QFETCH(int, s);
        const chirp_size z = k_chirp_sizes[s];
        std::vector<double> re, im;
        test_signal(z.n, re, im);
        const std::vector<cd> expect = direct_dft(re, im, z.n, z.nd);
        // Outputs need room for nd bins, although only z.n samples go in.
        std::vector<double> xr(z.nd), xi(z.nd), zr(z.nd), zi(z.nd);
        QVERIFY(dtf_chirp_transform(re.data(), im.data(), s, xr.data(), xi.data()));
        QVERIFY(dft_zero_padded(re.data(), im.data(), z.n, z.nd, zr.data(), zi.data()));
        for (int m = 0; m < z.nd; ++m) {
            QVERIFY2(std::abs(cd(xr[m], xi[m]) - expect[m]) < 1e-9, qPrintable(QString::number(m)));
            QVERIFY(std::abs(cd(zr[m], zi[m]) - expect[m]) < 1e-9);
        }

        // An impulse gives 1 everywhere, the last bin included; all ones give N at 0.
        std::fill(re.begin(), re.end(), 0.0);
        // The imaginary part stays zero through the all-ones case as well, which refills the real
        // part only.
        std::fill(im.begin(), im.end(), 0.0);
        re[0] = 1.0;
        dtf_chirp_transform(re.data(), im.data(), s, xr.data(), xi.data());
        for (int m = 0; m < z.nd; ++m)
            QVERIFY(std::abs(cd(xr[m], xi[m]) - 1.0) < 1e-12);
        std::fill(re.begin(), re.end(), 1.0);
        dtf_chirp_transform(re.data(), im.data(), s, xr.data(), xi.data());
        QVERIFY(std::abs(cd(xr[0], xi[0]) - double(z.n)) < 1e-9);

        // A tone at bin m0 gives |X[m0]| = N.
        const int m0 = z.nd / 3;
        for (int k = 0; k < z.n; ++k) {
            // The tone turns opposite to the transform's factor at bin m0, so every term becomes 1
            // and the sum is N. With nd = 4096, m0 is 1365.
            const cd v = std::polar(1.0, 2.0 * k_pi * ((1LL * k * m0) % z.nd) / z.nd);
            re[k] = v.real();
            im[k] = v.imag();
        }
        dtf_chirp_transform(re.data(), im.data(), s, xr.data(), xi.data());
        QVERIFY(std::fabs(std::hypot(xr[m0], xi[m0]) - z.n) < 1e-9);
    }

    void chirp_rejects_unknown_size()
    {
        // Four elements are enough because a refused call must return before it touches samples or
        // bins.
        double in[4] = {}, out[4] = {1, 2, 3, 4};
        QVERIFY(!dtf_chirp_transform(in, in, 4, out, out));
        QVERIFY(!dtf_chirp_transform(in, in, -1, out, out));
        QCOMPARE(out[0], 1.0);
        // Six bins are not a power of two, which a radix-2 transform needs.
        QVERIFY(!dft_zero_padded(in, in, 4, 6, out, out));
    }

    // --- cubic spline ------------------------------------------------------------------

    void spline_three_points()
    {
        const double x[] = {0, 1, 2}, y[] = {0, 1, 0};
        CCubicSplineInterpolation s(x, y, 3);
        QVERIFY(s.is_valid());
        // With zero curvature at both ends the second derivative at x = 1 is -3. Halfway, the
        // chord gives 0.5 and the curvature adds 0.1875.
        QCOMPARE(s.evaluate(0.5), 0.6875);
        QCOMPARE(s.evaluate(1.5), 0.6875);
        // Outside the samples the end segment's cubic is continued: -0.5 on the chord's line, less
        // 0.1875.
        QCOMPARE(s.evaluate(-0.5), -0.6875);
        QCOMPARE(s.evaluate(2.5), -0.6875);
        double xo[5], yo[5];
        // Five points over 0 to 2 include both ends, so the step is 2 / 4 = 0.5.
        QVERIFY(s.resample(5, xo, yo));
        const double ex[] = {0, 0.5, 1, 1.5, 2}, ey[] = {0, 0.6875, 1, 0.6875, 0};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(xo[i], ex[i]);
            QVERIFY(std::fabs(yo[i] - ey[i]) < 1e-15);
        }
    }

    void spline_straight_line()
    {
        // All points lie on y = 2x + 1, so the curvature is zero and the line must continue past
        // the last sample: 8 at 3.5.
        const double x[] = {0, 1, 2, 3}, y[] = {1, 3, 5, 7};
        CCubicSplineInterpolation s(x, y, 4);
        QVERIFY(s.is_valid());
        QVERIFY(std::fabs(s.evaluate(0.25) - 1.5) < 1e-14);
        QVERIFY(std::fabs(s.evaluate(3.5) - 8.0) < 1e-14);
        QVERIFY(std::fabs(s.evaluate(2.2) - 5.4) < 1e-14);
    }

    void spline_invalid_inputs()
    {
        const double x[] = {0, 1, 1, 2}, y[] = {0, 1, 2, 3};
        double xo[3] = {9, 9, 9}, yo[3] = {9, 9, 9};
        // The first two x values do increase, so the count alone makes this one invalid.
        CCubicSplineInterpolation two(x, y, 2);
        CCubicSplineInterpolation null_x(nullptr, y, 4);
        CCubicSplineInterpolation repeated(x, y, 4);  // equal neighbours
        for (CCubicSplineInterpolation* s : {&two, &null_x, &repeated}) {
            QVERIFY(!s->is_valid());
            QVERIFY(!s->resample(3, xo, yo));
            QVERIFY(std::isnan(s->evaluate(0.5)));
        }
        const double gx[] = {0, 1, 2}, gy[] = {0, 1, 0};
        CCubicSplineInterpolation good(gx, gy, 3);
        QVERIFY(!good.resample(1, xo, yo));
        // Read after all the refusals, so the markers also prove that the invalid splines wrote
        // nothing to these elements.
        QCOMPARE(xo[0], 9.0);
        QCOMPARE(yo[2], 9.0);
    }

    // In place onto more points: the first output is the first input exactly, the
    // last one is evaluated there.
    void spline_resample_in_place()
    {
        // Sized for the nine output points; only the first five hold samples, unevenly spaced from
        // 0.1 to 11.3.
        std::vector<double> x(9), y(9);
        for (int i = 0; i < 5; ++i) {
            x[i] = 0.1 + i * i * 0.7;
            y[i] = std::sin(x[i]);
        }
        // Saved beforehand, because the call overwrites the samples.
        const double x0 = x[0], y0 = y[0], xl = x[4];
        QVERIFY(spline_resample_to(5, x.data(), y.data(), 9));
        QCOMPARE(x[0], x0);
        QCOMPARE(y[0], y0);
        QVERIFY(std::fabs(x[8] - xl) < 1e-12);
        for (int i = 1; i < 9; ++i)
            QVERIFY(x[i] > x[i - 1]);
        std::vector<double> keep = y;
        QVERIFY(!spline_resample_to(2, x.data(), y.data(), 9));
        QVERIFY(y == keep);
    }

    // Samples at x = 0, 1, 2, ... resampled onto the expected points from `from` to `to`.
    // Phases rising or falling through 0/360 between two samples lie on the short arc
    // (here a straight line once unwrapped, which a spline keeps), each sample keeps its
    // own value (also -5 and 360, as the DSP layer writes them) and a point takes the
    // turn of its nearest sample. Plain values are left alone.
    void resample_curve_table_data()
    {
        QTest::addColumn<QVector<double>>("samples");
        QTest::addColumn<curve_kind>("kind");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QVector<double>>("expected");
        const curve_kind phase = curve_kind::phase_deg;
        QTest::newRow("phase rising through 360") << QVector<double>{330, 350, 10, 30} << phase << 0.0 << 3.0
                                                  << QVector<double>{330, 340, 350, 360, 10, 20, 30};
        // The point halfway between 0 and 340 is equally near to both and takes the turn of the
        // earlier one, hence -10 and not 350.
        QTest::newRow("phase falling through 0") << QVector<double>{40, 20, 0, 340} << phase << 0.0 << 3.0
                                                 << QVector<double>{40, 30, 20, 10, 0, -10, 340};
        QTest::newRow("beyond the samples") << QVector<double>{330, 350, 10, 30} << phase << -1.0 << 4.0
                                            << QVector<double>{310, 330, 350, 10, 30, 50};
        QTest::newRow("samples keep their values") << QVector<double>{-5, 350, 360, 10, 359.9} << phase << 0.0
                                                   << 4.0 << QVector<double>{-5, 350, 360, 10, 359.9};
        // Unwrapped, the samples are 350 and 370; the point at 0.75 is 365, nearer to the second
        // sample, and so reads 5.
        QTest::newRow("two samples across the wrap") << QVector<double>{350, 10} << phase << 0.0 << 1.0
                                                     << QVector<double>{350, 355, 360, 5, 10};
        // The same samples as plain values take the long way down, in steps of 340 / 4 = 85.
        QTest::newRow("two plain values") << QVector<double>{350, 10} << curve_kind::value << 0.0 << 1.0
                                          << QVector<double>{350, 265, 180, 95, 10};
        QTest::newRow("one sample") << QVector<double>{123} << phase << 0.0 << 1.0
                                    << QVector<double>{123, 123, 123};
    }

    void resample_curve_table()
    {
        QFETCH(QVector<double>, samples);
        QFETCH(curve_kind, kind);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QVector<double>, expected);
        QVector<double> x(samples.size());
        for (int j = 0; j < x.size(); ++j)
            x[j] = j;
        // The marker lies far from any expected value, so a point left unwritten fails.
        QVector<double> out(expected.size(), -999.0);
        resample_curve(x.constData(), samples.constData(), samples.size(), from, to, out.size(), out.data(), kind);
        for (int i = 0; i < out.size(); ++i)
            QVERIFY2(std::fabs(out[i] - expected[i]) < 1e-9,
                     qPrintable(QStringLiteral("point %1: %2, not %3").arg(i).arg(out[i]).arg(expected[i])));
    }
};

QTEST_GUILESS_MAIN(tst_engine_fft)
#include "tst_engine_fft.moc"
