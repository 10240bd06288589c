// The spectrum screen's five measurement functions on synthetic traces. The expected
// texts come from tests/spectrum/spectrum_functions_expected.py, which works them out
// from the definitions alone (axis x(i) = 1000 + i MHz, powers added in mW).
#include "spectrum/spectrum_functions.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace sf = spectrum_functions;

namespace {

constexpr int n = 551;

std::vector<double> axis()
{
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i) x[i] = 1000.0 + i;
    return x;
}

std::vector<double> trace_of(const QString& kind)
{
    std::vector<double> t(n);
    for (int i = 0; i < n; ++i) {
        if (kind == "tone")
            t[i] = i == 200 ? -20.0 : -80.0;
        else if (kind == "rect")
            t[i] = i >= 100 && i <= 199 ? -30.0 : -80.0;
        else if (kind == "slope")
            t[i] = i >= 100 && i <= 110 ? -40.0 + (i - 100) : -80.0;
        else  // rising: the maximum only on the last point
            t[i] = -100.0 + 0.1 * i;
    }
    return t;
}

using function = QStringList (*)(const sf::trace&, const sf::parameters&);
using tweak = std::function<void(sf::parameters&)>;

}  // namespace

Q_DECLARE_METATYPE(function)
Q_DECLARE_METATYPE(tweak)
Q_DECLARE_METATYPE(std::vector<double>)

class tst_spectrum_functions : public QObject {
    Q_OBJECT
private slots:
    void functions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<function>("fn");
        QTest::addColumn<tweak>("change");
        QTest::addColumn<QStringList>("expected");
        const tweak none = [](sf::parameters&) {};
        const function acp = sf::acp_texts, cp = sf::channel_power_texts, obw = sf::obw_texts,
                       ebw = sf::ebw_texts, cn = sf::cn_texts;
        QTest::newRow("tone acp") << "tone" << acp << none
            << QStringList{"10 MHz", "10 MHz", "100 MHz", "-19.9996 dBm", "-69.5861 dBm", "-69.5861 dBm"};
        QTest::newRow("tone channel power") << "tone" << cp << none
            << QStringList{"10 MHz", "10 MHz", "-20 dBm"};
        QTest::newRow("tone window over the whole axis") << "tone" << cp
            << tweak([](sf::parameters& p) { p.chnpwr_integration_bw = 2000; })
            << QStringList{"2000 MHz", "10 MHz", "-19.9976 dBm"};
        QTest::newRow("tone obw") << "tone" << obw << none
            << QStringList{"100 MHz", "99 %", "0 MHz", "0 MHz"};
        QTest::newRow("tone ebw") << "tone" << ebw << none
            << QStringList{"10 MHz", "10 dB", "2 MHz"};
        QTest::newRow("tone c/n offset 50") << "tone" << cn
            << tweak([](sf::parameters& p) { p.cnratio_offset_frq = 50; })
            << QStringList{"50 MHz", "10 MHz", "10 Mhz", "-20 dBm", "-69.5861 dBm", "49.5861 dB"};
        QTest::newRow("tone c/n coinciding windows") << "tone" << cn << none
            << QStringList{"0 MHz", "10 MHz", "10 Mhz", "-20 dBm", "-20 dBm", "0 dB"};
        QTest::newRow("tone c/n noise window outside") << "tone" << cn
            << tweak([](sf::parameters& p) { p.cnratio_offset_frq = 1000; })
            << QStringList{"1000 MHz", "10 MHz", "10 Mhz", "-20 dBm", "------", "------"};
        QTest::newRow("band acp") << "rect" << acp << none
            << QStringList{"10 MHz", "10 MHz", "100 MHz", "-12.9243 dBm", "-19.5861 dBm", "-69.5861 dBm"};
        QTest::newRow("band obw") << "rect" << obw << none
            << QStringList{"100 MHz", "99 %", "197 MHz", "-0.5 MHz"};
        QTest::newRow("band obw 50%") << "rect" << obw
            << tweak([](sf::parameters& p) { p.obw_pwr_ratio = 50; })
            << QStringList{"100 MHz", "50 %", "99 MHz", "-0.5 MHz"};
        QTest::newRow("band ebw") << "rect" << ebw << none
            << QStringList{"10 MHz", "10 dB", "101 MHz"};
        QTest::newRow("slope ebw 5") << "slope" << ebw
            << tweak([](sf::parameters& p) { p.ebw_xdb = 5; })
            << QStringList{"10 MHz", "5 dB", "7 MHz"};
        QTest::newRow("slope ebw -5 uses its size") << "slope" << ebw
            << tweak([](sf::parameters& p) { p.ebw_xdb = -5; })
            << QStringList{"10 MHz", "-5 dB", "7 MHz"};
        QTest::newRow("slope channel power 4") << "slope" << cp
            << tweak([](sf::parameters& p) { p.chnpwr_integration_bw = 4; })
            << QStringList{"4 MHz", "10 MHz", "-26.1523 dBm"};
        QTest::newRow("slope obw") << "slope" << obw << none
            << QStringList{"100 MHz", "99 %", "19 MHz", "-0.5 MHz"};
        QTest::newRow("peak on the last point, acp") << "rising" << acp << none
            << QStringList{"10 MHz", "10 MHz", "100 MHz", "-30.1777 dBm", "-35.5746 dBm", "------"};
        QTest::newRow("peak on the last point, obw grows left only") << "rising" << obw
            << tweak([](sf::parameters& p) { p.obw_pwr_ratio = 20; })
            << QStringList{"100 MHz", "20 %", "9 MHz", "-4.5 MHz"};
    }

    void functions()
    {
        QFETCH(QString, kind);
        QFETCH(function, fn);
        QFETCH(tweak, change);
        QFETCH(QStringList, expected);
        const std::vector<double> x = axis();
        const std::vector<double> level = trace_of(kind);
        sf::parameters p;
        change(p);
        QCOMPARE(fn(sf::trace{level.data(), x.data(), n}, p), expected);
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

    // A window narrower than the point spacing sums the point at or below it; a
    // parameter array maps onto the named fields in the settings order.
    void narrow_window_and_parameter_order()
    {
        const std::vector<double> x = axis();
        const std::vector<double> level = trace_of("slope");
        double dbm = 0;
        QVERIFY(sf::window_power(sf::trace{level.data(), x.data(), n}, 1105.5, 0.2, &dbm));
        QCOMPARE(dbm, -35.0);
        const double values[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        const sf::parameters p = sf::from_array(values);
        QCOMPARE(p.acp_main_chn_bw, 1.0);
        QCOMPARE(p.obw_pwr_ratio, 8.0);
        QCOMPARE(p.ebw_xdb, 11.0);
        QCOMPARE(p.cnratio_carrier_bw, 14.0);
    }
};

QTEST_GUILESS_MAIN(tst_spectrum_functions)
#include "tst_spectrum_functions.moc"
