// The DTF dialog's arithmetic: the distance entries and their companions (never a
// negative start, whatever Dmax), and the cable loss kept per metre and read from the
// cable's loss line at the sweep centre.
#include "measure_setup/dtf_rules.h"

#include "app/state/state_tables.h"

#include <QtTest>

class tst_dtf_rules : public QObject {
    Q_OBJECT

private slots:
    // Every built-in cable is one the dialog can take.
    void built_in_cables_are_usable()
    {
        for (const auto& row : measure_setup::g_builtin_cable_table) {
            QStringList texts;
            for (const char* field : row)
                texts << QString::fromLatin1(field);
            QVERIFY2(measure_setup::check_cable_row(texts).column < 0, row[0]);
        }
        QCOMPARE(measure_setup::check_cable_row({"[Slow]", "0.01", "1", "0", "6000", "5", "0"}).column, -1);
    }

    void distance_entries_data()
    {
        QTest::addColumn<bool>("stop_field");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("dmax");
        QTest::addColumn<double>("start0");
        QTest::addColumn<double>("stop0");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<bool>("reported");
        QTest::newRow("start beyond Dmax - 1") << false << 100.0 << 90.7 << 0.0 << 4.0 << 89.7 << 90.7 << true;
        QTest::newRow("start pushes the stop") << false << 3.5 << 90.7 << 0.0 << 4.0 << 3.5 << 4.5 << false;
        QTest::newRow("negative start") << false << -2.0 << 90.7 << 1.0 << 4.0 << 0.0 << 4.0 << true;
        QTest::newRow("stop below 1") << true << 0.5 << 90.7 << 0.0 << 4.0 << 0.0 << 1.0 << true;
        QTest::newRow("stop pulls the start") << true << 5.0 << 90.7 << 4.5 << 8.0 << 4.0 << 5.0 << false;
        QTest::newRow("Dmax below 1: start stays at 0") << false << 2.0 << 0.5 << 0.0 << 0.5 << 0.0 << 1.0 << true;
        QTest::newRow("Dmax below 1: stop 1, start not negative") << true << 3.0 << 0.5 << 0.0 << 0.5 << 0.0 << 1.0 << true;
    }
    void distance_entries()
    {
        QFETCH(bool, stop_field);
        QFETCH(double, value);
        QFETCH(double, dmax);
        QFETCH(double, start0);
        QFETCH(double, stop0);
        double start = start0, stop = stop0;
        const bool reported = stop_field ? measure_setup::apply_stop_distance(value, dmax, &start, &stop)
                                         : measure_setup::apply_start_distance(value, dmax, &start, &stop);
        QTEST(reported, "reported");
        QTEST(start, "start");
        QTEST(stop, "stop");
    }

    // The shown range follows Dmax down and comes back with it, and is always one both
    // entries accept once Dmax reaches 1.
    void distances_fitted_under_dmax_data()
    {
        QTest::addColumn<double>("dmax");
        QTest::addColumn<double>("wanted_start");
        QTest::addColumn<double>("wanted_stop");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("inside: as wanted") << 11.0 << 2.0 << 8.0 << 2.0 << 8.0;
        QTest::newRow("stop beyond Dmax") << 6.0 << 2.0 << 8.0 << 2.0 << 6.0;
        QTest::newRow("both beyond Dmax") << 5.0 << 7.0 << 8.0 << 4.0 << 5.0;
        QTest::newRow("stop below the entry's 1") << 11.0 << 0.0 << 0.1 << 0.0 << 1.0;
        QTest::newRow("closer than 1") << 11.0 << 3.0 << 3.5 << 2.5 << 3.5;
        QTest::newRow("Dmax below 1: pulled under it") << 0.1 << 2.0 << 8.0 << 0.0 << 0.1;
    }
    void distances_fitted_under_dmax()
    {
        QFETCH(double, dmax);
        QFETCH(double, wanted_start);
        QFETCH(double, wanted_stop);
        double start = -1.0, stop = -1.0;
        measure_setup::fit_distances(dmax, wanted_start, wanted_stop, &start, &stop);
        QTEST(start, "start");
        QTEST(stop, "stop");
        if (dmax >= 1.0)
            QVERIFY(measure_setup::distances_ok(dmax, start, stop));
    }

    // OK takes the distances set for the sweep that comes into force, not those a wider
    // sweep typed before left in the fields, and says so only where that sweep does not
    // reach them: 551 points over 1000..1100 MHz reach 825 m at velocity 1, 412.5 m at
    // 0.5; in feet 2701.87 ft.
    void distances_for_the_sweep_in_force_data()
    {
        QTest::addColumn<double>("vf");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("wanted_start");
        QTest::addColumn<double>("wanted_stop");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("told");
        QTest::newRow("reached: kept, nothing said") << 1.0 << 0 << 0.0 << 500.0 << 500.0 << QString();
        QTest::newRow("feet, reached") << 1.0 << 1 << 10.0 << 98.3 << 98.3 << QString();
        QTest::newRow("beyond the sweep's reach")
            << 0.5 << 0 << 0.0 << 500.0 << 412.5
            << "The distances are 0.0 ... 412.5 m, in place of the 0.0 ... 500.0 m set | The sweep 1000 ... 1100 MHz "
               "reaches 412.5 m at velocity 0.5";
        QTest::newRow("the start pushed down with the stop")
            << 0.5 << 0 << 450.0 << 500.0 << 412.5
            << "The distances are 411.5 ... 412.5 m, in place of the 450.0 ... 500.0 m set | The sweep 1000 ... 1100 "
               "MHz reaches 412.5 m at velocity 0.5";
    }
    void distances_for_the_sweep_in_force()
    {
        QFETCH(double, vf);
        QFETCH(int, unit);
        QFETCH(double, wanted_start);
        QFETCH(double, wanted_stop);
        measure_setup::dtf_params p;
        p.points_index = 2;
        p.start_freq = 1000.0;
        p.stop_freq = 1100.0;
        p.cable_vf = vf;
        p.unit_index = unit;
        // What the fields held for a wider sweep typed before.
        p.start_distance = 0.0;
        p.end_distance = 79.2;
        measure_setup::distances_for_sweep(&p, wanted_start, wanted_stop);
        QTEST(p.end_distance, "stop");
        QCOMPARE(int(measure_setup::check_dtf_params(p)), int(measure_setup::dtf_refusal::none));
        QFETCH(QString, told);
        const QStringList lines =
            measure_setup::distances_cut_lines(p, wanted_start, wanted_stop, QLatin1String(unit == 1 ? "ft" : "m"));
        QCOMPARE(lines.join(QStringLiteral(" | ")), told);
    }

    // OK never stores a range the distance entries would refuse.
    void ok_refuses_distances_the_entries_refuse_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("refusal");
        const int none = int(measure_setup::dtf_refusal::none);
        const int distances = int(measure_setup::dtf_refusal::distances);
        // 551 points over 1..6000 MHz at velocity 0.8: Dmax 11 m.
        QTest::newRow("0..4") << 0.0 << 4.0 << none;
        QTest::newRow("10..11, the top") << 10.0 << 11.0 << none;
        QTest::newRow("stop 0.1") << 0.0 << 0.1 << distances;
        QTest::newRow("less than 1 apart") << 3.0 << 3.5 << distances;
        QTest::newRow("stop beyond Dmax") << 0.0 << 12.0 << distances;
        QTest::newRow("negative start") << -1.0 << 4.0 << distances;
    }
    void ok_refuses_distances_the_entries_refuse()
    {
        measure_setup::dtf_params p;
        p.points_index = 2;
        p.start_freq = 1.0;
        p.stop_freq = 6000.0;
        p.cable_vf = 0.8;
        QFETCH(double, start);
        QFETCH(double, stop);
        p.start_distance = start;
        p.end_distance = stop;
        QFETCH(int, refusal);
        QCOMPARE(int(measure_setup::check_dtf_params(p)), refusal);
    }

    void loss_at_the_sweep_centre_data()
    {
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("l2");
        QTest::addColumn<double>("f0");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("loss");
        // Lines through 0.2 dB/m at 1000 MHz and l2 at f2.
        QTest::newRow("1000-2000: the line at 1500, not at half the span") << 2500.0 << 0.35 << 1000.0 << 2000.0 << 0.25;
        QTest::newRow("a steep line is held at 5 dB/m") << 2500.0 << 20.0 << 5000.0 << 6000.0 << 5.0;
        QTest::newRow("a falling line is never negative") << 2500.0 << -1.3 << 5000.0 << 6000.0 << 0.0;
        QTest::newRow("equal frequencies: flat at the first loss") << 1000.0 << 0.35 << 1.0 << 2.0 << 0.2;
    }
    void loss_at_the_sweep_centre()
    {
        QFETCH(double, f2);
        QFETCH(double, l2);
        QFETCH(double, f0);
        QFETCH(double, f1);
        QFETCH(double, loss);
        const measure_setup::loss_line line = measure_setup::cable_loss_line(1000, 0.2, f2, l2);
        const double got = measure_setup::loss_at_centre(line, f0, f1);
        QVERIFY2(qAbs(got - loss) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
    }

    void loss_per_foot_is_stored_per_metre()
    {
        QCOMPARE(measure_setup::loss_entry(1.0, 1), g_feet_per_metre);
        QCOMPARE(measure_setup::loss_entry(2.0, 1), 5.0); // 5 dB/m at most
        // The limit as the field shows it per foot is taken back as the limit.
        const QString shown = QString::number(measure_setup::loss_in_unit(5.0, 1), 'f', 3);
        QCOMPARE(shown, QStringLiteral("1.527"));
        QCOMPARE(measure_setup::loss_entry(shown.toDouble(), 1), 5.0);
        QCOMPARE(measure_setup::loss_entry(7.0, 0), 5.0);
        QVERIFY(qAbs(measure_setup::loss_in_unit(g_feet_per_metre, 1) - 1.0) < 1e-15);
    }

    // A loss beyond its range is held to it and said so (the dialog then keeps its frame
    // on the loss key); the limit typed as the field shows it is no such loss.
    void a_loss_beyond_its_range_is_said_clamped_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("5 dB/m") << 5.0 << 0 << false;
        QTest::newRow("5.01 dB/m") << 5.01 << 0 << true;
        QTest::newRow("-0.1 dB/m") << -0.1 << 0 << true;
        QTest::newRow("1.527 dB/ft, the limit as shown") << 1.527 << 1 << false;
        QTest::newRow("1.53 dB/ft") << 1.53 << 1 << true;
        QTest::newRow("0 dB/ft") << 0.0 << 1 << false;
    }
    void a_loss_beyond_its_range_is_said_clamped()
    {
        QFETCH(double, typed);
        QFETCH(int, unit);
        QFETCH(bool, clamped);
        bool said = !clamped;
        measure_setup::loss_entry(typed, unit, &said);
        QCOMPARE(said, clamped);
    }
};

QTEST_MAIN(tst_dtf_rules)
#include "tst_dtf_rules.moc"
