// Cable-length calibration: the peak search with its hysteresis, the velocity and loss
// a known length gives, the length entry, and the dialog running its sweeps on its own
// worker.
#include "measure_setup/cable_cal_rules.h"
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_distance_set.h"

#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"

#include "app/base/stored_limits.h"
#include "engine/engine_workers.h"

#include <QRegularExpression>
#include <QStackedWidget>
#include <cmath>
#include <limits>

namespace {

void calibrate()
{
    rvx_calibration_thread cal;
    for (int slot = 0; slot < 3; ++slot) {
        g_sweep_slot = slot;
        cal.do_calibration();
    }
}

QVector<int> positions(const QVector<measure_setup::peak_valley>& hits)
{
    QVector<int> out;
    for (const auto& h : hits)
        out << h.position;
    return out;
}

} // namespace

class tst_cable_cal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        g_measure_mode = 1;
        g_work_velocity = 0.7;
        g_no_loss_comp = 0;
    }

    void peaks_and_valleys_data()
    {
        QTest::addColumn<QVector<double>>("trace");
        QTest::addColumn<QVector<int>>("peaks");
        QTest::addColumn<QVector<int>>("valleys");
        QTest::newRow("three peaks, the last one counted too")
            << QVector<double>{-30, -30, -20, -10, -20, -30, -25, -20, -22, -27, -30, -15, -5, -15, -30}
            << QVector<int>{3, 7, 12} << QVector<int>{5};
        QTest::newRow("a single peak") << QVector<double>{-30, -30, -20, -10, -20, -30} << QVector<int>{3} << QVector<int>{};
        QTest::newRow("ripple inside the hysteresis") << QVector<double>{0, -1, -1.1, -1, -1.15, -1}
                                                     << QVector<int>{} << QVector<int>{};
        QTest::newRow("index 0 is never read") << QVector<double>{100, -30, -20, -10, -20, -30} << QVector<int>{3} << QVector<int>{};
        QTest::newRow("one point") << QVector<double>{-10} << QVector<int>{} << QVector<int>{};
    }
    void peaks_and_valleys()
    {
        QFETCH(QVector<double>, trace);
        QVector<measure_setup::peak_valley> p, v;
        // Leftovers of a previous sweep must not survive.
        p.append({7, 99.0});
        measure_setup::find_peaks_valleys(0.2, trace.size(), trace.data(), &p, &v);
        QTEST(positions(p), "peaks");
        QTEST(positions(v), "valleys");
        for (const auto& h : p)
            QCOMPARE(h.value, trace[h.position]);
    }

    void the_best_peaks_come_first()
    {
        QVector<measure_setup::peak_valley> hits;
        for (int i = 0; i < 12; ++i)
            hits.append({uint16_t(i), double(i % 4)});
        const QVector<measure_setup::peak_valley> best = measure_setup::best_hits(hits);
        QCOMPARE(best.size(), 10);
        // Highest first, equal values in detection order.
        QCOMPARE(positions(best), (QVector<int>{3, 7, 11, 2, 6, 10, 1, 5, 9, 0}));
    }

    void velocity_and_loss()
    {
        // 5 m whose open end shows at 6.25 m: velocity 0.8; -6 dB there: 0.6 dB/m.
        QCOMPARE(measure_setup::cable_velocity(5.0, 6.25), 0.8);
        QVERIFY(measure_setup::velocity_accepted(0.8));
        QCOMPARE(measure_setup::cable_loss_per_metre(-6.0, 5.0), 0.6);
        QVERIFY(!measure_setup::velocity_accepted(measure_setup::cable_velocity(5.0, 4.0)));
        QVERIFY(!measure_setup::velocity_accepted(measure_setup::cable_velocity(5.0, 0.0)));
        QVERIFY(!measure_setup::velocity_accepted(std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(measure_setup::two_decimals(0.8449), 0.84);
        QCOMPARE(measure_setup::two_decimals(0.1251), 0.13);
        // 1..6000 MHz at velocity 1: a cell of 0.025 m. Within one cell of either end of
        // 0..1.2 m a peak is the range's edge; further in it is a reflection.
        const double cell = measure_setup::resolution_cell_m(1.0, 1.0, 6000.0);
        QVERIFY(qAbs(cell - 0.025) < 1e-4);
        QCOMPARE(measure_setup::resolution_cell_m(1.0, 100.0, 100.0), 0.0);
        QVERIFY(measure_setup::peak_at_range_edge(1.1976, 0.0, 1.1986, cell));
        QVERIFY(measure_setup::peak_at_range_edge(0.02, 0.0, 1.2, cell));
        QVERIFY(measure_setup::peak_at_range_edge(0.0, 0.0, 1.2, 0.0));
        QVERIFY(!measure_setup::peak_at_range_edge(1.1, 0.0, 1.2, cell));
        QVERIFY(!measure_setup::peak_at_range_edge(0.03, 0.0, 1.2, cell));
        // Calibrated, the open end shows at the length: the range must hold it.
        QVERIFY(measure_setup::length_in_range(2.0, 2.0, 4.0));
        QVERIFY(!measure_setup::length_in_range(1.0, 2.0, 4.0));
        QVERIFY(!measure_setup::length_in_range(4.5, 2.0, 4.0));
    }

    // Only what a coaxial cable can have is taken: a velocity of 0.5..1 as stored (two
    // decimals), and a loss of 0 up to 2 dB/m x sqrt(f / 1 GHz) at the stop frequency,
    // never beyond the loss entry's 5 dB/m. So what is taken is always what the settings
    // read back at the next start.
    void only_a_coaxial_cable_is_taken_data()
    {
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("stop_mhz");
        QTest::addColumn<bool>("taken");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("solid PE, 0.3 dB/m at 1 GHz") << 0.66 << 0.3 << 1000.0 << true;
        QTest::newRow("air line") << 1.0 << 0.0 << 1000.0 << true;
        QTest::newRow("velocity 0.4951 stored as 0.5") << 0.4951 << 0.5 << 1000.0 << true;
        QTest::newRow("velocity 0.03 (open end 33 times the length)") << 0.03 << 0.5 << 1000.0 << false;
        QTest::newRow("velocity 0.49") << 0.49 << 0.5 << 1000.0 << false;
        QTest::newRow("velocity 1.006 stored as 1.01") << 1.006 << 0.5 << 1000.0 << false;
        QTest::newRow("velocity not a number") << nan << 0.5 << 1000.0 << false;
        QTest::newRow("2 dB/m at 1 GHz") << 0.8 << 2.0 << 1000.0 << true;
        QTest::newRow("2.65 dB/m at 1 GHz") << 0.8 << 2.65 << 1000.0 << false;
        QTest::newRow("2.65 dB/m at 2 GHz") << 0.8 << 2.65 << 2000.0 << true;
        QTest::newRow("1 dB/m at 100 MHz") << 0.8 << 1.0 << 100.0 << false;
        QTest::newRow("5 dB/m at 6.5 GHz") << 0.8 << 5.0 << 6500.0 << true;
        QTest::newRow("5.01 dB/m at 20 GHz, beyond the entry") << 0.8 << 5.01 << 20000.0 << false;
        QTest::newRow("a gain, no loss") << 0.8 << -0.1 << 1000.0 << false;
        QTest::newRow("loss not a number") << 0.8 << nan << 1000.0 << false;
    }
    void only_a_coaxial_cable_is_taken()
    {
        QFETCH(double, velocity);
        QFETCH(double, loss);
        QFETCH(double, stop_mhz);
        QFETCH(bool, taken);
        QCOMPARE(measure_setup::velocity_accepted(velocity) && measure_setup::loss_accepted(loss, stop_mhz), taken);
        // Whatever is taken, the settings' own ranges keep at the next start.
        if (taken) {
            QVERIFY(k_velocity_range.holds(measure_setup::two_decimals(velocity)));
            QVERIFY(k_cable_loss_range.holds(loss));
        }
    }

    void the_length_entry_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // second line of the range box, empty: none
        QTest::newRow("0.2 m") << 0 << "0.2" << "0.5" << "Maxium Input Range: 10 m";
        QTest::newRow("12 m") << 0 << "12" << "10" << "Maxium Input Range: 10 m";
        QTest::newRow("0.5 m") << 0 << "0.5" << "0.5" << QString();
        QTest::newRow("10 m") << 0 << "10" << "10" << QString();
        QTest::newRow("12 feet") << 1 << "12" << "10" << "Maxium Input Range: 10 Feet";
    }
    void the_length_entry()
    {
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        rvx_measure_cable_cal d(nullptr, unit);
        d.show();
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblmeasureCableCalUnit"))->text(),
                 unit == 1 ? QStringLiteral("Feet") : QStringLiteral("m"));
        auto* field = d.findChild<QPushButton*>(QStringLiteral("edtmeasureCableCal"));
        QCOMPARE(field->text(), unit == 1 ? QStringLiteral("3.275") : QStringLiteral("1"));
        modal_answers user(&d);
        user.then_type(typed);
        if (!message.isEmpty())
            user.then_ok();
        field->click();
        QVERIFY(user.done());
        QCOMPARE(field->text(), shown);
        QCOMPARE(user.log.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QVERIFY2(user.log[1].lines.contains(message), qPrintable(user.log[1].lines.join('|')));
        d.do_uartkeypad_pressed(20); // Escape: Back, nothing measured
        QVERIFY(!d.isVisible());
        QVERIFY(!d.calibrated);
    }

    // The simulated cable shows its open end at about 3 m with velocity 1: a 2.4 m
    // length gives velocity 0.8, a 5 m length a velocity above 1. A range that ends
    // before the open end has its strongest point at its edge, and one that does not
    // hold the length cannot show the calibrated open end: no open end, whatever
    // velocity and loss they would give. A short length makes the open end's loss one
    // no cable has.
    void a_calibration_runs_on_its_worker_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("why"); // the failure's second line, a pattern; empty: measured
        QTest::newRow("2.4 m: velocity 0.8") << 2.4 << 0.0 << 13.0 << QString();
        QTest::newRow("5 m: velocity above 1") << 5.0 << 0.0 << 13.0 << "Measured velocity 1\\.6\\d* is outside 0\\.5 to 1, .*";
        QTest::newRow("open end past the stop") << 0.5 << 0.0 << 1.2 << "The open end lies outside the distance range";
        QTest::newRow("range past the near end") << 1.0 << 2.0 << 4.0 << "The open end lies outside the distance range";
        // The open end at about 3 m: 1 m gives velocity 0.33, which no coaxial cable has
        // (it would cut the DTF reach to a third).
        QTest::newRow("1 m: velocity of no cable") << 1.0 << 0.0 << 13.0
                                                  << "Measured velocity 0\\.3\\d* is outside 0\\.5 to 1, the range of a "
                                                     "coaxial cable\\. The velocity and loss in force are kept\\.";
        QTest::newRow("0.4 m: velocity of no cable") << 0.4 << 0.0 << 13.0 << "Measured velocity 0\\.1\\d* is outside .*";
    }
    void a_calibration_runs_on_its_worker()
    {
        QFETCH(double, length);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QString, why);
        calibrate();
        g_devtest_setting.start_distance = start;
        g_devtest_setting.end_distance = stop;
        g_cable_setting.cable_vf = 0.5;
        g_cable_setting.cable_rl = 0.3;
        rvx_measure_cable_cal d(nullptr);
        d.show();
        d.cable_length[0] = length;
        modal_answers user(&d);
        if (!why.isEmpty())
            user.then_ok(); // the failure box
        d.do_uartkeypad_pressed(13); // "=": OK
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 20000);
        QVERIFY(user.done());
        QCOMPARE(d.calibrated, why.isEmpty());
        // The result is handed back, never put in force here: the settings, the sweep's
        // velocity, the screen's mode and the loss compensation are as they were.
        QCOMPARE(g_cable_setting.cable_vf, 0.5);
        QCOMPARE(g_cable_setting.cable_rl, 0.3);
        QCOMPARE(g_work_velocity, 0.7);
        QCOMPARE(g_measure_mode, 1);
        QCOMPARE(int(g_no_loss_comp), 0);
        if (why.isEmpty()) {
            QCOMPARE(d.cable_vf, 0.8);
            QVERIFY(!d.best_peaks.isEmpty());
            QCOMPARE(d.cable_rl, measure_setup::two_decimals(std::fabs(d.best_peaks[0].value) / length * 0.5));
            QVERIFY(d.cable_rl <= 5.0);
        } else {
            QCOMPARE(user.log.size(), 1);
            QCOMPARE(user.log[0].line1, QStringLiteral("Cable calibration failed"));
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(why)).match(user.log[0].line2).hasMatch(),
                     qPrintable(user.log[0].line2));
        }
    }

    // DTF Parameter with 0..1.2 m in force shows 0..13 m typed but not yet taken: the
    // cable calibration of a 2.4 m cable is judged on the range the dialog shows, which
    // holds the open end, and its sweeps cover that range. The range in force stays as
    // it was until the dialog's OK takes the shown one with the calibration's velocity.
    void a_calibration_is_judged_on_the_range_the_dialog_shows()
    {
        calibrate();
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 1.2;
        g_cable_setting.cable_vf = 1.0; // 1..6000 MHz at 551 points reaches 13.7 m
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_type(QStringLiteral("13"));
        d.on_edtmeasureSetDistanceEnd_clicked();
        QVERIFY(user.done());
        const auto text_of = [&d](const char* name) { return d.findChild<QAbstractButton*>(QLatin1String(name))->text(); };
        QCOMPARE(text_of("edtmeasureSetDistanceEnd"), QStringLiteral("13.0"));
        double start_in_sweeps = -1.0, stop_in_sweeps = -1.0;
        user.then([&](QDialog* dialog) {
            auto* cal = qobject_cast<rvx_measure_cable_cal*>(dialog);
            QVERIFY(cal);
            cal->cable_length[0] = 2.4;
            QObject::connect(cal, &rvx_measure_cable_cal::go_measure, cal, [&] {
                if (start_in_sweeps < 0.0) {
                    start_in_sweeps = g_devtest_setting.start_distance;
                    stop_in_sweeps = g_devtest_setting.end_distance;
                }
            });
            cal->do_uartkeypad_pressed(13); // "=": OK
        });
        d.on_btnCableLengthCal_clicked();
        QVERIFY(user.done());
        QCOMPARE(user.boxes(), QStringList());
        QCOMPARE(start_in_sweeps, 0.0);
        QCOMPARE(stop_in_sweeps, 13.0);
        QCOMPARE(text_of("edtmeasureSetPropagation"), QStringLiteral("0.8"));
        QCOMPARE(g_devtest_setting.end_distance, 1.2);
        QCOMPARE(g_cable_setting.cable_vf, 1.0);
        // The velocity found shortens the reach: the dialog shows the stop it keeps.
        const double shown_stop = text_of("edtmeasureSetDistanceEnd").toDouble();
        d.findChild<QAbstractButton*>(QStringLiteral("btnMeasureSetOK"))->click();
        QCOMPARE(g_devtest_setting.end_distance, shown_stop);
        QCOMPARE(g_cable_setting.cable_vf, 0.8);
    }
};

QTEST_MAIN(tst_cable_cal)
#include "tst_cable_cal.moc"
