// The built-in reference sweeps of the open, short and load standards.
#include "app/state/state_tables.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <set>

namespace {

struct expected_table {
    double first[3][3];
    double last[3]; // row 1102, the last row start-up copies
    double phase_lo, phase_hi, mag_lo, mag_hi, gain_lo, gain_hi;
    int gain_steps;
};

const expected_table k_expected[3] = {
    {{{9.0, 1.147, 9.65}, {12.3, 1.184, 9.65}, {15.3, 1.186, 9.65}}, {326.8, 0.76, 6.23},
     1.8, 359.6, 0.573, 1.8, -3.32, 9.65, 11},
    {{{229.5, 1.153, -2.91}, {241.6, 1.001, -2.91}, {246.1, 0.858, -3.41}}, {100.2, 1.18, -2.91},
     1.6, 359.7, 0.524, 2.012, -3.41, 12.56, 12},
    {{{252.9, 0.89, 38.48}, {257.4, 0.774, 38.48}, {256.9, 0.95, 41.39}}, {64.8, 0.774, 44.71},
     0.2, 359.6, 0.107, 1.865, 32.14, 44.71, 7},
};

// The reflection the calibration sees: magnitude without the receiver gain, at the phase.
std::complex<double> reflection(const double* row)
{
    return std::polar(row[1] * std::pow(10.0, -row[2] / 20.0), -row[0] * M_PI / 180.0);
}

// One row per standard, for every table test. A plain function, not a slot: Qt Test
// takes a slot whose name ends in _data for the data of another test.
void add_standard_rows()
{
    QTest::addColumn<int>("standard");
    QTest::newRow("open") << 0;
    QTest::newRow("short") << 1;
    QTest::newRow("load") << 2;
}

} // namespace

class tst_app_sim_tables : public QObject {
    Q_OBJECT

private slots:
    void known_rows_and_ranges_data() { add_standard_rows(); }
    void known_rows_and_ranges()
    {
        QFETCH(int, standard);
        const auto& table = g_sim_cal_tables[standard];
        const expected_table& e = k_expected[standard];
        // Every standard serves a sweep of the largest point count the dialogs offer.
        QVERIFY(k_sim_cal_rows >= 1103);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(table[r][c], e.first[r][c]);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(table[1102][c], e.last[c]);
        std::set<double> gains;
        for (int r = 0; r < k_sim_cal_rows; ++r) {
            QVERIFY2(table[r][0] >= e.phase_lo && table[r][0] <= e.phase_hi, qPrintable(QString::number(r)));
            QVERIFY2(table[r][1] >= e.mag_lo && table[r][1] <= e.mag_hi, qPrintable(QString::number(r)));
            QVERIFY(table[r][2] >= e.gain_lo && table[r][2] <= e.gain_hi);
            gains.insert(table[r][2]);
        }
        QCOMPARE(int(gains.size()), e.gain_steps);
        QCOMPARE(*gains.begin(), e.gain_lo);
        QCOMPARE(*gains.rbegin(), e.gain_hi);
    }

    // The gain switches in runs of consecutive points, and the reflection the
    // calibration works with moves smoothly from point to point, across gain steps too.
    void smooth_reflection_and_gain_runs_data() { add_standard_rows(); }
    void smooth_reflection_and_gain_runs()
    {
        QFETCH(int, standard);
        const auto& table = g_sim_cal_tables[standard];
        int switches = 0;
        double largest_level_step = 0.0;
        for (int r = 3; r + 1 < k_sim_cal_rows; ++r) {
            if (table[r + 1][2] != table[r][2])
                ++switches;
            const double a = std::abs(reflection(table[r]));
            const double b = std::abs(reflection(table[r + 1]));
            largest_level_step = std::max(largest_level_step, std::fabs(20.0 * std::log10(b / a)));
            // Phase advances by a few degrees per point at most (modulo the wrap).
            double dp = std::fmod(std::fabs(table[r + 1][0] - table[r][0]), 360.0);
            dp = std::min(dp, 360.0 - dp);
            QVERIFY2(dp < 8.0, qPrintable(QString("row %1").arg(r)));
        }
        QVERIFY(switches < 40);
        QVERIFY2(largest_level_step < 0.5, qPrintable(QString::number(largest_level_step)));
    }
};

QTEST_GUILESS_MAIN(tst_app_sim_tables)
#include "tst_app_sim_tables.moc"
