// The spectrum screen's five measurement functions against answers known from the
// signal itself, not from the code: a band of flat power density reads density x width
// whatever the span and RBW; a tone, seen through the Gaussian resolution filter, has
// its 99 % bandwidth and its X dB width in closed form and lies where its peak is. The
// axes start off the round numbers, so the window edges fall between points.
#include "spectrum/spectrum_functions.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace sf = spectrum_functions;

namespace {

constexpr int n = 551;
constexpr double k_floor = -300.0;  // dBm: no power worth counting

std::vector<double> axis(double start, double step)
{
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = start + i * step;
    return x;
}

// Level of a point inside a band of flat density (dBm/MHz) seen with the RBW (kHz).
double flat_level(double density, double rbw_khz)
{
    return density + 10.0 * std::log10(rbw_khz / 1000.0);
}

// A tone of `dbm` at `f` as the sweep draws it: the Gaussian response of a resolution
// filter whose 3 dB width is the RBW.
std::vector<double> tone(const std::vector<double>& x, double f, double dbm, double rbw_khz)
{
    const double sigma = rbw_khz / 1000.0 / (2.0 * std::sqrt(2.0 * std::log(2.0)));
    std::vector<double> level(n);
    for (int i = 0; i < n; ++i) {
        const double d = (x[i] - f) / sigma;
        level[i] = std::max(dbm - 10.0 * std::log10(M_E) * 0.5 * d * d, k_floor);
    }
    return level;
}

double sigma_of(double rbw_khz)
{
    return rbw_khz / 1000.0 / (2.0 * std::sqrt(2.0 * std::log(2.0)));
}

// Quantile of the standard normal distribution, by bisection of erfc.
double normal_quantile(double p)
{
    double lo = 0.0, hi = 10.0;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        (0.5 * std::erfc(mid / std::sqrt(2.0)) > 1.0 - p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The number of a value label ("-12.38 dBm" gives -12.38); six significant digits,
// so the label texts are compared to 1e-3.
double number_in(const QString& text)
{
    bool ok = false;
    const double v = text.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    if (!ok)
        qFatal("no number in \"%s\"", qPrintable(text));
    return v;
}

double db_sum(double a_dbm, double b_dbm)
{
    return 10.0 * std::log10(std::pow(10.0, a_dbm / 10.0) + std::pow(10.0, b_dbm / 10.0));
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class tst_spectrum_functions : public QObject {
    Q_OBJECT
private slots:
    // Density x width, whatever the span and the RBW. Where the width is an odd number
    // of point spacings around a point, the edges lie half-way between points and the
    // answer is exact; elsewhere it is good to the one spacing a window can gain or lose.
    void flat_band_channel_power_is_density_times_width_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("rbw");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("offset");  // of the centre from point 200, in spacings
        QTest::addColumn<bool>("exact");
        // 998.25 MHz wide: 1.815 MHz spacing, RBW 300 kHz (the spacing far above the RBW).
        QTest::newRow("1.815 MHz spacing, 5 points") << 998.25 << 300.0 << 9.075 << 0.0 << true;
        QTest::newRow("0.605 MHz spacing, 15 points") << 332.75 << 300.0 << 9.075 << 0.0 << true;
        QTest::newRow("3.025 MHz spacing, 3 points") << 1663.75 << 300.0 << 9.075 << 0.0 << true;
        QTest::newRow("RBW 30 kHz, 1.815 MHz spacing") << 998.25 << 30.0 << 9.075 << 0.0 << true;
        QTest::newRow("spacing below the RBW") << 55.0 << 300.0 << 2.1 << 0.0 << true;
        QTest::newRow("50 MHz off the grid, 1.815") << 998.25 << 300.0 << 50.0 << 0.37 << false;
        QTest::newRow("50 MHz off the grid, 0.605") << 332.75 << 100.0 << 50.0 << 0.61 << false;
        QTest::newRow("50 MHz off the grid, 3.025") << 1663.75 << 1.0 << 50.0 << 0.2 << false;
    }
    void flat_band_channel_power_is_density_times_width()
    {
        QFETCH(double, span);
        QFETCH(double, rbw);
        QFETCH(double, width);
        QFETCH(double, offset);
        QFETCH(bool, exact);
        const double density = -70.0;  // dBm/MHz
        const double step = span / (n - 1);
        const std::vector<double> x = axis(300.37, step);
        const std::vector<double> level(n, flat_level(density, rbw));
        double dbm = 0.0;
        QVERIFY(sf::window_power(sf::trace{level.data(), x.data(), n, rbw}, x[200] + offset * step, width, &dbm));
        const double expected = density + 10.0 * std::log10(width);
        const double tolerance = exact ? 1e-9 : 10.0 * std::log10(1.0 + step / width);
        QVERIFY2(std::fabs(dbm - expected) <= tolerance,
                 qPrintable(QStringLiteral("%1 dBm, expected %2").arg(dbm, 0, 'g', 10).arg(expected, 0, 'g', 10)));
    }

    // A window holds the points with lo <= f <= hi and no other: the upper adjacent
    // channel of ACP, whose lower edge lies half a spacing above the main channel's last
    // point, reads the floor alone; the main channel reads band and tone.
    void acp_channels_hold_only_their_own_points()
    {
        const double rbw = 300.0, step = 1.815;
        const std::vector<double> x = axis(1000.3, step);
        const double floor_density = -110.0, band_density = -60.0, tone_dbm = -20.0;
        const int p = 275;
        std::vector<double> level(n, flat_level(floor_density, rbw));
        for (int i = p - 5; i <= p + 5; ++i)
            level[i] = flat_level(band_density, rbw);
        level[p] = tone_dbm;
        sf::parameters par;
        par.acp_main_chn_bw = 20.0;        // points p-5 .. p+5
        par.acp_chn_spacing = 8 * step;    // adjacent centres on points p-8 and p+8
        par.acp_adj_chn_bw = 5 * step;     // edges half-way: p+6 .. p+10 inside
        const QStringList texts = sf::acp_texts(sf::trace{level.data(), x.data(), n, rbw}, par);
        QCOMPARE(texts.size(), 6);
        QCOMPARE(texts[0], QStringLiteral("9.075 MHz"));
        QCOMPARE(texts[1], QStringLiteral("14.52 MHz"));
        QCOMPARE(texts[2], QStringLiteral("20 MHz"));
        // Ten band points of 1.815 MHz each, and the tone as one point integrates it.
        const double main = db_sum(band_density + 10.0 * std::log10(10 * step),
                                   tone_dbm + 10.0 * std::log10(step / (rbw / 1000.0)));
        const double adjacent = floor_density + 10.0 * std::log10(5 * step);
        QVERIFY2(std::fabs(number_in(texts[3]) - main) < 1e-3, qPrintable(texts[3]));
        QVERIFY2(std::fabs(number_in(texts[4]) - adjacent) < 1e-3, qPrintable(texts[4]));
        QVERIFY2(std::fabs(number_in(texts[5]) - adjacent) < 1e-3, qPrintable(texts[5]));
        QVERIFY(texts[3].endsWith(QLatin1String(" dBm")) && texts[5].endsWith(QLatin1String(" dBm")));
    }

    // The channel-power page integrates around the peak: a narrow band of flat density,
    // odd in points, centred on its marked peak.
    void channel_power_page_integrates_around_the_peak()
    {
        const double rbw = 100.0, step = 0.0727;
        const std::vector<double> x = axis(871.13, step);
        const double density = -50.0;
        std::vector<double> level(n, k_floor);
        for (int i = 300 - 20; i <= 300 + 20; ++i)
            level[i] = flat_level(density, rbw);
        level[300] += 1e-9;  // the peak point of a flat band is its middle
        sf::parameters par;
        par.chnpwr_integration_bw = 41 * step;  // the whole band, edges between points
        const QStringList texts = sf::channel_power_texts(sf::trace{level.data(), x.data(), n, rbw}, par);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[1], QStringLiteral("10 MHz"));
        const double expected = density + 10.0 * std::log10(41 * step);
        QVERIFY2(std::fabs(number_in(texts[2]) - expected) < 1e-3, qPrintable(texts[2]));
        // Half the band: 3 dB less.
        par.chnpwr_integration_bw = 41 * step / 2;
        const double half = number_in(sf::channel_power_texts(sf::trace{level.data(), x.data(), n, rbw}, par)[2]);
        QVERIFY2(std::fabs(half - (expected - 10.0 * std::log10(41.0 / 21.0))) < 1e-3, qPrintable(QString::number(half)));
    }

    // Windows that hold no point, or all of them.
    void window_edges()
    {
        const std::vector<double> x = axis(1000.3, 1.815);
        std::vector<double> level(n, -80.0);
        level[100] = -35.0;
        const sf::trace t{level.data(), x.data(), n, 1815.0};  // RBW = spacing: points add plainly
        double dbm = 0.0;
        // Between two points, narrower than the spacing: nothing inside.
        QVERIFY(!sf::window_power(t, x[100] + 0.9, 0.2, &dbm));
        // Width 0 on a point: that point alone.
        QVERIFY(sf::window_power(t, x[100], 0.0, &dbm));
        QCOMPARE(dbm, -35.0);
        // Wholly below or above the axis, or reversed: nothing.
        QVERIFY(!sf::window_power(t, x[0] - 10.0, 5.0, &dbm));
        QVERIFY(!sf::window_power(t, x[550] + 10.0, 5.0, &dbm));
        QVERIFY(!sf::window_power(t, x[100], -5.0, &dbm));
        QVERIFY(!sf::window_power(t, qQNaN(), 5.0, &dbm));
        // Over the whole axis: every point once.
        QVERIFY(sf::window_power(t, x[275], 2000.0, &dbm));
        QVERIFY(std::fabs(dbm - db_sum(-35.0, -80.0 + 10.0 * std::log10(550.0))) < 1e-9);
        // Partly outside: the points inside, here 0..2.
        QVERIFY(sf::window_power(t, x[0], 2 * 1.815 * 2 + 0.1, &dbm));
        QVERIFY(std::fabs(dbm - (-80.0 + 10.0 * std::log10(3.0))) < 1e-9);
    }

    // 99 % of a tone's power lies within +-2.576 sigma of it, sigma = RBW / 2.355; the
    // band is centred on the tone, so the error is the tone's distance from the tuned
    // centre (the middle point here). Each end of the band lands on a point, within one
    // spacing of where the cumulative power crosses its share.
    void tone_occupied_bandwidth_data()
    {
        QTest::addColumn<double>("rbw");
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("at");
        QTest::addColumn<double>("ratio");
        QTest::newRow("300 kHz, 5 MHz span") << 300.0 << 5.0 << 275 << 99.0;
        QTest::newRow("300 kHz, tone off the middle") << 300.0 << 5.0 << 160 << 99.0;
        QTest::newRow("100 kHz, 2 MHz span") << 100.0 << 2.0 << 330 << 99.0;
        QTest::newRow("30 kHz, 1 MHz span") << 30.0 << 1.0 << 250 << 99.0;
        QTest::newRow("300 kHz, 50 %") << 300.0 << 5.0 << 275 << 50.0;
        QTest::newRow("300 kHz, 90 %") << 300.0 << 10.0 << 275 << 90.0;
    }
    void tone_occupied_bandwidth()
    {
        QFETCH(double, rbw);
        QFETCH(double, span);
        QFETCH(int, at);
        QFETCH(double, ratio);
        const double step = span / (n - 1);
        const std::vector<double> x = axis(1842.613, step);
        const std::vector<double> level = tone(x, x[at], -20.0, rbw);
        sf::parameters par;
        par.obw_pwr_ratio = ratio;
        const QStringList texts = sf::obw_texts(sf::trace{level.data(), x.data(), n, rbw, x[275]}, par);
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[1], QString::number(ratio) + QStringLiteral(" %"));
        const double expected = 2.0 * normal_quantile(0.5 + ratio / 200.0) * sigma_of(rbw);
        QVERIFY2(std::fabs(number_in(texts[2]) - expected) <= step,
                 qPrintable(texts[2] + QStringLiteral(", expected %1").arg(expected)));
        const double error = x[at] - x[275];
        QVERIFY2(std::fabs(number_in(texts[3]) - error) < 1e-3, qPrintable(texts[3]));
        QVERIFY(texts[2].endsWith(QLatin1String(" MHz")) && texts[3].endsWith(QLatin1String(" MHz")));
    }

    // A transmitter tuned 3 MHz off the channel reads its offset, to within one point
    // spacing, at any span: the band's centre less the tuned centre, not less the peak
    // (which lies inside the band, so that the difference would read about 0). The
    // axes start off the centre's grid, so the tone falls between points.
    void mistuned_tone_reads_its_offset_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("rbw");
        QTest::addColumn<double>("offset");
        QTest::newRow("span 200 MHz, 3 MHz above") << 200.0 << 300.0 << 3.0;
        QTest::newRow("span 100 MHz, 3 MHz above") << 100.0 << 300.0 << 3.0;
        QTest::newRow("span 100 MHz, 3 MHz below") << 100.0 << 100.0 << -3.0;
        QTest::newRow("span 10 MHz, 3 MHz above") << 10.0 << 30.0 << 3.0;
        QTest::newRow("span 200 MHz, on the centre") << 200.0 << 300.0 << 0.0;
    }
    void mistuned_tone_reads_its_offset()
    {
        QFETCH(double, span);
        QFETCH(double, rbw);
        QFETCH(double, offset);
        const double centre = 1000.0, step = span / (n - 1);
        const std::vector<double> x = axis(centre - span / 2 + 0.37 * step, step);
        const std::vector<double> level = tone(x, centre + offset, -20.0, rbw);
        const sf::trace t{level.data(), x.data(), n, rbw, centre};
        const QStringList texts = sf::obw_texts(t, sf::parameters{});
        QVERIFY2(std::fabs(number_in(texts[3]) - offset) <= step,
                 qPrintable(texts[3] + QStringLiteral(", expected %1 within %2").arg(offset).arg(step)));
        // Without a tuned centre there is no error to show.
        const QStringList untuned = sf::obw_texts(sf::trace{level.data(), x.data(), n, rbw}, sf::parameters{});
        QCOMPARE(untuned[3], QStringLiteral("------"));
        QCOMPARE(untuned[2], texts[2]);
    }

    // A flat band of 11 points: 99 % of it runs from its first point to its last, 10
    // spacings, wherever its peak point lies; the error is the band's centre less the
    // tuned centre, whichever of its points is the peak.
    void flat_band_occupied_bandwidth_data()
    {
        QTest::addColumn<int>("peak");
        QTest::newRow("peak in the middle") << 225;
        QTest::newRow("peak next to the lower edge") << 221;
        QTest::newRow("peak on the upper edge") << 230;
    }
    void flat_band_occupied_bandwidth()
    {
        QFETCH(int, peak);
        const double step = 1.815, rbw = 300.0;
        const std::vector<double> x = axis(1000.3, step);
        std::vector<double> level(n, k_floor);
        for (int i = 220; i <= 230; ++i)
            level[i] = flat_level(-60.0, rbw);
        level[peak] += 1e-9;
        const sf::trace t{level.data(), x.data(), n, rbw, x[200]};
        const QStringList texts = sf::obw_texts(t, sf::parameters{});
        QVERIFY2(std::fabs(number_in(texts[2]) - 10 * step) < 1e-9, qPrintable(texts[2]));
        QVERIFY2(std::fabs(number_in(texts[3]) - 25 * step) < 1e-9, qPrintable(texts[3]));
        const sf::band b = sf::occupied_band(t, 99.0);
        QCOMPARE(b.left, 220);
        QCOMPARE(b.right, 230);
        // All of the power: the whole trace.
        const sf::band all = sf::occupied_band(t, 100.0);
        QCOMPARE(all.left, 0);
        QCOMPARE(all.right, n - 1);
    }

    // A flat band of k points with steep sides is k spacings wide at any X dB its sides
    // exceed; the edges lie at the crossings, half-way between the last point inside and
    // the first outside. A tone's 3 dB width is the RBW; its 10 dB width 1.823 RBW.
    void emission_bandwidth_data()
    {
        QTest::addColumn<std::vector<double>>("level");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("xdb");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        const double step = 1.815;
        std::vector<double> band(n, -90.0);
        for (int i = 100; i <= 199; ++i)
            band[i] = -30.0;
        QTest::newRow("band of 100 points, 10 dB") << band << step << 10.0 << 100 * step << 1e-9;
        QTest::newRow("band of 100 points, -10 dB") << band << step << -10.0 << 100 * step << 1e-9;
        QTest::newRow("band of 100 points, 59 dB") << band << step << 59.0 << 100 * step << 1e-9;
        std::vector<double> spike(n, -90.0);
        spike[321] = -20.0;
        QTest::newRow("single point, 10 dB") << spike << step << 10.0 << step << 1e-9;
        std::vector<double> to_end(n, -90.0);
        for (int i = 500; i < n; ++i)
            to_end[i] = -30.0;
        // No crossing on the right: the band ends at the last point.
        QTest::newRow("band running off the end") << to_end << step << 10.0 << 50.5 * step << 1e-9;
        const double fine = 5.0 / (n - 1);
        const std::vector<double> x = axis(1842.613, fine);
        const std::vector<double> t = tone(x, x[275], -20.0, 300.0);
        QTest::newRow("tone, 3 dB") << t << fine << 3.0 << 0.3 << fine;
        QTest::newRow("tone, 10 dB") << t << fine << 10.0 << 0.3 * std::sqrt(std::log(10.0) / std::log(2.0)) << fine;
    }
    void emission_bandwidth()
    {
        QFETCH(std::vector<double>, level);
        QFETCH(double, step);
        QFETCH(double, xdb);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const std::vector<double> x = axis(1842.613, step);
        sf::parameters par;
        par.ebw_xdb = xdb;
        const QStringList texts = sf::ebw_texts(sf::trace{level.data(), x.data(), n, 300.0}, par);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[1], QString::number(xdb) + QStringLiteral(" dB"));
        QVERIFY2(std::fabs(number_in(texts[2]) - expected) <= tolerance,
                 qPrintable(texts[2] + QStringLiteral(", expected %1").arg(expected)));
    }

    // C/N: the carrier window over a tone, the noise window over a floor of known density.
    void carrier_to_noise()
    {
        const double rbw = 300.0, step = 1.815;
        const std::vector<double> x = axis(1000.3, step);
        const double noise_density = -100.0;
        std::vector<double> level(n, flat_level(noise_density, rbw));
        level[300] = -20.0;
        sf::parameters par;
        par.cnratio_carrier_bw = step;           // the tone's point alone
        par.cnratio_offset_frq = 50 * step;
        par.cnratio_noise_bw = 7 * step;
        const QStringList texts = sf::cn_texts(sf::trace{level.data(), x.data(), n, rbw}, par);
        QCOMPARE(texts.size(), 6);
        QCOMPARE(texts[2], QStringLiteral("1.815 Mhz"));
        const double carrier = -20.0 + 10.0 * std::log10(step / 0.3);
        const double noise = noise_density + 10.0 * std::log10(7 * step);
        QVERIFY2(std::fabs(number_in(texts[3]) - carrier) < 1e-3, qPrintable(texts[3]));
        QVERIFY2(std::fabs(number_in(texts[4]) - noise) < 1e-3, qPrintable(texts[4]));
        QVERIFY2(std::fabs(number_in(texts[5]) - (carrier - noise)) < 1e-3, qPrintable(texts[5]));
        QVERIFY(texts[5].endsWith(QLatin1String(" dB")));
        // Coinciding windows: 0 dB. A noise window off the trace: no values.
        par.cnratio_offset_frq = 0.0;
        par.cnratio_noise_bw = par.cnratio_carrier_bw;
        QCOMPARE(sf::cn_texts(sf::trace{level.data(), x.data(), n, rbw}, par)[5], QStringLiteral("0 dB"));
        par.cnratio_offset_frq = 2000.0;
        const QStringList outside = sf::cn_texts(sf::trace{level.data(), x.data(), n, rbw}, par);
        QCOMPARE(outside.mid(4), (QStringList{QStringLiteral("------"), QStringLiteral("------")}));
    }

    void peak_point_data()
    {
        QTest::addColumn<std::vector<double>>("levels");
        QTest::addColumn<int>("peak");
        QTest::newRow("all equal") << std::vector<double>{-5, -5, -5, -5} << 0;
        QTest::newRow("flat top then lower") << std::vector<double>{-9, -1, -1, -1, -7} << 3;
        QTest::newRow("maximum only on the last point") << std::vector<double>{-9, -8, -7, -1} << 3;
        QTest::newRow("flat run to the end") << std::vector<double>{-9, -8, -1, -1} << 2;
        QTest::newRow("two maxima, first wins") << std::vector<double>{-1, -3, -1, -3} << 0;
    }
    void peak_point()
    {
        QFETCH(std::vector<double>, levels);
        QFETCH(int, peak);
        QCOMPARE(sf::peak_point(levels.data(), int(levels.size())), peak);
    }

    // A parameter array maps onto the named fields in the settings order.
    void parameter_order()
    {
        const double values[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        const sf::parameters p = sf::from_array(values);
        QCOMPARE(p.acp_main_chn_bw, 1.0);
        QCOMPARE(p.chnpwr_integration_bw, 4.0);
        QCOMPARE(p.obw_pwr_ratio, 8.0);
        QCOMPARE(p.ebw_xdb, 11.0);
        QCOMPARE(p.cnratio_carrier_bw, 14.0);
    }
};

QTEST_GUILESS_MAIN(tst_spectrum_functions)
#include "tst_spectrum_functions.moc"
