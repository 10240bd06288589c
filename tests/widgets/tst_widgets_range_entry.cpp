// The range entry of the settings dialogs: the rule for every case of both dialogs in
// one table, and the whole round through the numeric keypad and the error box.
#include "widgets/range_entry.h"

#include "modal_answers.h"
#include "widgets_test_util.h"

#include <QtTest>

class tst_widgets_range_entry : public QObject {
    Q_OBJECT

public slots:
    void do_uartkeypad_pressed(int) {}

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void rule_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("fmin");
        QTest::addColumn<double>("fmax");
        QTest::addColumn<int>("role");
        QTest::addColumn<double>("partner");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("box");
        QTest::addColumn<double>("box_min");
        QTest::addColumn<double>("box_max");
        // Spectrum settings: every entry is a plain value.
        QTest::newRow("centre below its range") << 200.0 << 300.5 << 3999.5 << 0 << 0.0 << 300.5 << true << 300.5 << 3999.5;
        QTest::newRow("span above its range") << 4000.0 << 1.0 << 3700.0 << 0 << 0.0 << 3700.0 << true << 1.0 << 3700.0;
        QTest::newRow("offset below its range") << -85.0 << -80.0 << 30.0 << 0 << 0.0 << -80.0 << true << -80.0 << 30.0;
        QTest::newRow("sweep time above") << 250.0 << 0.0 << 200.0 << 0 << 0.0 << 200.0 << true << 0.0 << 200.0;
        QTest::newRow("sweep time inside") << 150.0 << 0.0 << 200.0 << 0 << 0.0 << 150.0 << false << 0.0 << 0.0;
        QTest::newRow("sweep time at both bounds") << 0.0 << 0.0 << 200.0 << 0 << 0.0 << 0.0 << false << 0.0 << 0.0;
        QTest::newRow("power ratio just above") << 100.01 << 0.0 << 100.0 << 0 << 0.0 << 100.0 << true << 0.0 << 100.0;
        QTest::newRow("EBW X dB default 10") << 10.0 << -150.0 << 0.0 << 0 << 0.0 << 0.0 << true << -150.0 << 0.0;
        QTest::newRow("bandwidth 100") << 100.0 << 300.0 << 4000.0 << 0 << 0.0 << 300.0 << true << 300.0 << 4000.0;
        // Power-meter settings: plain values and the two ends of a limit pair.
        QTest::newRow("TPM frequency 5000") << 5000.0 << 50.0 << 4000.0 << 0 << 0.0 << 4000.0 << true << 50.0 << 4000.0;
        QTest::newRow("DPM frequency 30") << 30.0 << 300.0 << 4200.0 << 0 << 0.0 << 300.0 << true << 300.0 << 4200.0;
        QTest::newRow("DPM CCDF 10") << 10.0 << 17.0 << 57.0 << 0 << 0.0 << 17.0 << true << 17.0 << 57.0;
        QTest::newRow("TPM CCDF at its bound") << 20.0 << -40.0 << 20.0 << 0 << 0.0 << 20.0 << false << 0.0 << 0.0;
        QTest::newRow("lower end meets its partner") << 20.0 << -40.0 << 25.0 << 2 << 20.0 << 19.0 << true << -40.0 << 19.0;
        QTest::newRow("upper end meets its partner") << 0.0 << -40.0 << 25.0 << 1 << 0.0 << 1.0 << true << 1.0 << 25.0;
        // Beyond its range an end takes the bound nearest to what was typed within what
        // it can hold, never the far end the user did not come near, and the box names
        // that range.
        QTest::newRow("lower end above the range") << 30.0 << -40.0 << 25.0 << 2 << 20.0 << 19.0 << true << -40.0 << 19.0;
        QTest::newRow("upper end below the range") << -50.0 << -40.0 << 25.0 << 1 << 0.0 << 1.0 << true << 1.0 << 25.0;
        QTest::newRow("lower end below the range") << -45.0 << -40.0 << 25.0 << 2 << 20.0 << -40.0 << true << -40.0 << 19.0;
        QTest::newRow("upper end above the range") << 30.0 << -40.0 << 25.0 << 1 << 0.0 << 25.0 << true << 1.0 << 25.0;
        QTest::newRow("lower end below its partner") << -10.0 << -40.0 << 25.0 << 2 << 20.0 << -10.0 << false << 0.0 << 0.0;
        // A bound shown rounded in six digits (a centre worked out from start and stop):
        // typed as shown it is the bound; past what is shown it is refused.
        // The value stored is the one the settings keep, six significant digits, and a
        // bound of more digits is approached from inside.
        QTest::newRow("the bound as shown") << 1250.02 << 300.0 << 1250.015 << 0 << 0.0 << 1250.01 << false << 0.0 << 0.0;
        QTest::newRow("past the bound as shown") << 1250.03 << 300.0 << 1250.015 << 0 << 0.0 << 1250.01 << true << 300.0 << 1250.015;
        QTest::newRow("the lower bound as shown") << 0.123456 << 0.1234564 << 10.0 << 0 << 0.0 << 0.123457 << false << 0.0 << 0.0;
        // A partner at the range's end leaves the one value 1 from it, and the box names it.
        QTest::newRow("corrected end may leave the range") << -40.0 << -40.0 << 25.0 << 2 << -40.0 << -41.0 << true << -41.0 << -41.0;
    }
    void rule()
    {
        QFETCH(double, x);
        QFETCH(double, fmin);
        QFETCH(double, fmax);
        QFETCH(int, role);
        QFETCH(double, partner);
        const range_entry_outcome r = check_range_entry(x, fmin, fmax, role, partner);
        QTEST(r.stored, "stored");
        QTEST(r.box, "box");
        if (r.box) {
            QTEST(r.box_min, "box_min");
            QTEST(r.box_max, "box_max");
        }
    }

    void round_through_keypad_and_box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("box");
        QTest::newRow("above") << QStringLiteral("250") << 200.0
                               << QStringLiteral("Error: Minium Input Range: 0 ms | Maxium Input Range: 200 ms");
        QTest::newRow("inside") << QStringLiteral("150") << 150.0 << QString();
        QTest::newRow("cancelled") << modal_answers::cancel() << 42.0 << QString();
        QTest::newRow("empty") << QString() << 42.0 << QString();
    }
    void round_through_keypad_and_box()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        modal_answers user;
        user.typed << typed;
        double field = 42.0;
        const bool accepted = run_range_entry(this, &field, 200, 0, 0, range_plain, QStringLiteral(" ms"));
        QCOMPARE(user.shown("rvx_num_input"), 1);
        QCOMPARE(accepted, typed != modal_answers::cancel() && !typed.isEmpty());
        QTEST(field, "stored");
        QCOMPARE(user.boxes(), box.isEmpty() ? QStringList() : QStringList{box});
    }

    void bounds_read_as_shown()
    {
        QCOMPARE(shown_bound(98.25, 1), 98.3);
        QCOMPARE(shown_bound(1250.015, k_shown_six_digits), 1250.02);
        QVERIFY(within_shown_range(98.3, 0.0, 98.25, 1));
        QVERIFY(!within_shown_range(98.31, 0.0, 98.25, 1));
        QVERIFY(within_shown_range(0.0, 0.04, 98.25, 1)); // 0.04 shows as 0.0
        QVERIFY(!within_shown_range(98.3, 0.0, 98.25, 2)); // shown as 98.25
    }

    void bounds_use_six_digits()
    {
        QCOMPARE(range_entry_min_line(1234567.0, QStringLiteral(" MHz")),
                 QStringLiteral("Minium Input Range: 1.23457e+06 MHz"));
        QCOMPARE(range_entry_max_line(-0.5, QStringLiteral(" dBm")),
                 QStringLiteral("Maxium Input Range: -0.5 dBm"));
    }
};

QTEST_MAIN(tst_widgets_range_entry)
#include "tst_widgets_range_entry.moc"
