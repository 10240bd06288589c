// The simulated measurement tables hold what the instrument's tables are known to hold:
// first rows, phase and magnitude ranges, and the number and range of gain steps.
#include "engine/engine_sim_tables.h"

#include <QtTest>
#include <algorithm>
#include <set>

// Compares each of the five simulated tables, one per measurement mode, with a summary of it: the
// first two rows, the smallest and largest value of each column, and the number of distinct gains.
// The test walks the whole table to work out the ranges and the set of gains, so a changed value
// is noticed if it moves a limit, alters that set or lies in the first two rows. A last pass
// checks the order of the gains, which ranges and counts cannot show.
class tst_engine_sim_tables : public QObject
{
    Q_OBJECT

private slots:
    void measure_tables_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("first");  // two rows of phase, magnitude, gain
        QTest::addColumn<QVector<double>>("phase");  // min, max
        QTest::addColumn<QVector<double>>("magnitude");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QVector<double>>("gain");
        QTest::newRow("DTF return loss") << 0 << QVector<double>{61.7, 1.223, 6.33, 89.0, 1.862, 6.33}
                                         << QVector<double>{0.4, 359.9} << QVector<double>{0.511, 1.946} << 12
                                         << QVector<double>{-3.41, 12.56};
        QTest::newRow("DTF VSWR") << 1 << QVector<double>{0.0, 0.78166, 0.0, 0.0, 1.13695, -3.19103}
                                  << QVector<double>{0.0, 359.771} << QVector<double>{0.508259, 1.9036} << 15
                                  << QVector<double>{-3.19103, 12.1987};
        // The gain range here lies wholly above zero, unlike that of the two DTF rows.
        QTest::newRow("return loss") << 2 << QVector<double>{0.0, 0.821812, 15.4893, 0.0, 0.810704, 15.4893}
                                     << QVector<double>{0.0, 358.713} << QVector<double>{0.664756, 1.65117} << 11
                                     << QVector<double>{9.06171, 18.4247};
        QTest::newRow("VSWR") << 3 << QVector<double>{0.0, 0.81092, 15.4893, 0.0, 0.799674, 15.4893}
                              << QVector<double>{0.0, 359.817} << QVector<double>{0.659501, 1.66791} << 13
                              << QVector<double>{6.07229, 21.3059};
        QTest::newRow("cable loss") << 4 << QVector<double>{0.0, 0.827476, 15.4893, 0.0, 0.817319, 15.4893}
                                    << QVector<double>{0.0, 359.706} << QVector<double>{0.665374, 1.63549} << 10
                                    << QVector<double>{9.06171, 18.4247};
    }
    void measure_tables()
    {
        QFETCH(int, mode);
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, phase);
        QFETCH(QVector<double>, magnitude);
        QFETCH(int, steps);
        QFETCH(QVector<double>, gain);
        const double(*t)[3] = g_sim_measure_tables[mode];
        // The six expected numbers are stored row after row: k = 4 is row 1, column 1, the second
        // magnitude, 1.862 for DTF return loss.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(t[k / 3][k % 3], first[k]);
        double lo[3], hi[3];
        std::set<double> gains;
        for (int c = 0; c < 3; ++c) {
            // Starting from the first row and not from zero matters: a minimum begun at 0 would
            // never rise to the 9.06171 of the return loss gains.
            lo[c] = hi[c] = t[0][c];
            for (int r = 0; r < k_sim_measure_rows; ++r) {
                lo[c] = std::min(lo[c], t[r][c]);
                hi[c] = std::max(hi[c], t[r][c]);
            }
        }
        // The set compares doubles exactly, so a step counts once only if its rows repeat the
        // identical value.
        for (int r = 0; r < k_sim_measure_rows; ++r)
            gains.insert(t[r][2]);
        QCOMPARE(lo[0], phase[0]);
        QCOMPARE(hi[0], phase[1]);
        QCOMPARE(lo[1], magnitude[0]);
        QCOMPARE(hi[1], magnitude[1]);
        QCOMPARE(static_cast<int>(gains.size()), steps);
        QCOMPARE(lo[2], gain[0]);
        QCOMPARE(hi[2], gain[1]);
        // A gain step holds over a run of points, as a receiver stage does.
        int runs = 1;
        // The count starts at 1 for the run that opens the table, and each change from the row
        // before adds one. For 551 rows the limit is 183, so runs must average more than three
        // rows.
        for (int r = 1; r < k_sim_measure_rows; ++r)
            runs += t[r][2] != t[r - 1][2];
        QVERIFY(runs < k_sim_measure_rows / 3);
    }
};

QTEST_GUILESS_MAIN(tst_engine_sim_tables)
#include "tst_engine_sim_tables.moc"
