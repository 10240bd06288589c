// Cable-length calibration: the peak search with its hysteresis, the velocity and loss
// a known length gives, the length entry, and the dialog running its sweeps on its own
// worker.
#include "measure_setup/cable_cal_rules.h"
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_distance_set.h"

#include "widgets/keypad_link.h"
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

// A cable of `length` m, open at the far end, as a corrected sweep shows it. At velocity
// 1 the open end shows at L / v, seen through `loss` dB/m both ways (below 0: a load, no
// cable); its echoes follow at 2 and 3 times that, weaker each time; the connector
// halfway and the near end reflect a little, and an adapter at `adapter_m` (velocity 1)
// with amplitude `adapter`.
void sweep_open_cable(double length, double velocity, double loss, const measure_setup::sweep_def& sweep,
                      QVector<double>* re, QVector<double>* im, double adapter = 0.0, double adapter_m = 0.0)
{
    const int n = points_for_index(sweep.points_index);
    const double step = (sweep.stop - sweep.start) / (n - 1);
    const double delay_us = length / velocity / 150.0;
    const double open_end = loss < 0.0 ? 0.0 : std::pow(10.0, -2.0 * loss * length / 20.0);
    const struct {
        double amplitude, delay;
    } reflections[] = {{0.02, 0.0},
                       {open_end, delay_us},
                       {0.15 * open_end * open_end, 2.0 * delay_us},
                       {0.03 * std::pow(open_end, 3.0), 3.0 * delay_us},
                       {loss < 0.0 ? 0.0 : 0.03, 0.5 * delay_us},
                       {adapter, adapter_m / 150.0}};
    re->fill(0.0, n);
    im->fill(0.0, n);
    for (int i = 0; i < n; ++i)
        for (const auto& r : reflections) {
            const double turns = (sweep.start + i * step) * r.delay;
            (*re)[i] += r.amplitude * std::cos(2.0 * M_PI * turns);
            (*im)[i] -= r.amplitude * std::sin(2.0 * M_PI * turns);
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
        // 1..6000 MHz at velocity 1: a cell of 0.025 m.
        const double cell = measure_setup::resolution_cell_m(1.0, 1.0, 6000.0);
        QVERIFY(qAbs(cell - 0.025) < 1e-4);
        QCOMPARE(measure_setup::resolution_cell_m(1.0, 100.0, 100.0), 0.0);
    }

    // Synthetic cables, open at the far end, swept as the calibration sweeps them: the
    // open end, with its echoes at twice and three times its distance, and a connector
    // halfway along. The open end is found where the cable's length can put it (L to 2L
    // at velocity 1), whatever distances the DTF screen shows, and gives the true
    // velocity within 1 % and the loss; otherwise the refusal names its cause. Before,
    // the open end was looked for over the screen's distances: a 3 m cable of velocity
    // 0.66 with 0 .. 4 m shown read 0.76 (the strongest bump left inside), a 2.7 m one
    // was refused as lying outside the range.
    void a_cable_is_found_where_its_length_puts_its_open_end_data()
    {
        QTest::addColumn<double>("length");    // the cable's
        QTest::addColumn<double>("entered");   // the length entered
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("loss");      // dB/m; below 0: a load, no cable
        QTest::addColumn<double>("start_mhz");
        QTest::addColumn<double>("stop_mhz");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<int>("cause");        // measure_setup::cable_cal_cause
        const int none = int(measure_setup::cable_cal_cause::none);
        const int no_open_end = int(measure_setup::cable_cal_cause::no_open_end);
        for (const double length : {2.0, 2.4, 2.7, 3.0, 3.2, 3.5, 3.8})
            for (const double velocity : {0.66, 0.85})
                QTest::addRow("%g m, velocity %g", length, velocity)
                    << length << length << velocity << 0.3 << 1.0 << 6000.0 << 2 << none;
        QTest::newRow("2 m, velocity 0.66, 137 points over 1 ... 3000 MHz")
            << 2.0 << 2.0 << 0.66 << 0.3 << 1.0 << 3000.0 << 0 << none;
        QTest::newRow("3 m, velocity 0.85, 1103 points, Hamming")
            << 3.0 << 3.0 << 0.85 << 0.3 << 1.0 << 6000.0 << 3 << none;
        QTest::newRow("3.8 m, velocity 0.66, 1103 points over 1 ... 3000 MHz")
            << 3.8 << 3.8 << 0.66 << 0.3 << 1.0 << 3000.0 << 3 << none;
        QTest::newRow("air line, 2 m") << 2.0 << 2.0 << 1.0 << 0.1 << 1.0 << 6000.0 << 2 << none;
        QTest::newRow("3.8 m, 137 points: the step reaches 3.4 m")
            << 3.8 << 3.8 << 0.66 << 0.3 << 1.0 << 6000.0 << 0 << int(measure_setup::cable_cal_cause::short_reach);
        QTest::newRow("2 m over 1000 ... 1100 MHz: cells of 1.5 m")
            << 2.0 << 2.0 << 0.66 << 0.3 << 1000.0 << 1100.0 << 2 << int(measure_setup::cable_cal_cause::narrow_span);
        QTest::newRow("3 m, velocity 0.4: open end at 7.5 m") << 3.0 << 3.0 << 0.4 << 0.3 << 1.0 << 6000.0 << 2
                                                             << no_open_end;
        QTest::newRow("2 m, velocity 0.46: open end at 4.35 m") << 2.0 << 2.0 << 0.46 << 0.3 << 1.0 << 6000.0 << 2
                                                               << no_open_end;
        QTest::newRow("2.5 m entered 4 m: its echo at 5.9 m") << 2.5 << 4.0 << 0.85 << 0.3 << 1.0 << 6000.0 << 2
                                                             << no_open_end;
        QTest::newRow("3 m entered 3.8 m: open end at 3.5 m") << 3.0 << 3.8 << 0.85 << 0.3 << 1.0 << 6000.0 << 2
                                                             << no_open_end;
        QTest::newRow("3 m entered 2 m: its connector at 2.3 m") << 3.0 << 2.0 << 0.66 << 0.3 << 1.0 << 6000.0 << 2
                                                                << no_open_end;
        QTest::newRow("no cable: a load") << 2.0 << 2.0 << 0.66 << -1.0 << 1.0 << 6000.0 << 2 << no_open_end;
        QTest::newRow("6 dB/m") << 2.0 << 2.0 << 0.66 << 6.0 << 1.0 << 6000.0 << 2
                                << int(measure_setup::cable_cal_cause::loss);
    }
    void a_cable_is_found_where_its_length_puts_its_open_end()
    {
        QFETCH(double, length);
        QFETCH(double, entered);
        QFETCH(double, velocity);
        QFETCH(double, loss);
        QFETCH(double, start_mhz);
        QFETCH(double, stop_mhz);
        QFETCH(int, points_index);
        QFETCH(int, cause);
        const measure_setup::sweep_def sweep{start_mhz, stop_mhz, points_index};
        const int window = points_index == 3 && stop_mhz == 6000.0 ? 1 : 0;
        QVector<double> re, im;
        sweep_open_cable(length, velocity, loss, sweep, &re, &im);
        // The screen shows 0 .. 2.5 to 6 m; none of it plays a part, and none is changed.
        measure_setup::cable_cal_result first;
        for (const double stop_distance : {2.5, 3.0, 4.0, 6.0}) {
            g_devtest_setting.start_distance = 0.0;
            g_devtest_setting.end_distance = stop_distance;
            g_dtf_time_step = 0.5;
            const measure_setup::cable_cal_result r =
                measure_setup::find_open_end(re.data(), im.data(), sweep, window, entered);
            QCOMPARE(g_devtest_setting.start_distance, 0.0);
            QCOMPARE(g_devtest_setting.end_distance, stop_distance);
            QCOMPARE(g_dtf_time_step, 0.5);
            const QByteArray what = QByteArray::number(stop_distance) + " m shown: velocity "
                                    + QByteArray::number(r.velocity) + ", open end at "
                                    + QByteArray::number(r.open_end_m) + " m";
            QVERIFY2(int(r.cause) == cause, what.constData());
            if (stop_distance == 2.5) {
                first = r;
            } else {
                QCOMPARE(r.velocity, first.velocity);
                QCOMPARE(r.loss, first.loss);
            }
        }
        if (cause == int(measure_setup::cable_cal_cause::none)) {
            QVERIFY2(std::fabs(first.velocity / velocity - 1.0) <= 0.01, QByteArray::number(first.velocity).constData());
            QVERIFY2(std::fabs(first.loss - loss) <= 0.02, QByteArray::number(first.loss).constData());
        }
        // What the refusal names as the mend does mend it.
        if (cause == int(measure_setup::cable_cal_cause::short_reach)) {
            const measure_setup::sweep_def narrower{start_mhz, start_mhz + measure_setup::widest_span_reaching(length, sweep),
                                                    points_index};
            QCOMPARE(measure_setup::open_end_in_sight(length, narrower), measure_setup::cable_cal_cause::none);
            const measure_setup::sweep_def a_little_wider{start_mhz, narrower.stop + 2.0, points_index};
            QCOMPARE(measure_setup::open_end_in_sight(length, a_little_wider), measure_setup::cable_cal_cause::short_reach);
            const int more = measure_setup::fewest_points_reaching(length, sweep);
            QVERIFY(more > points_index);
            QCOMPARE(measure_setup::open_end_in_sight(length, {start_mhz, stop_mhz, more}),
                     measure_setup::cable_cal_cause::none);
            QCOMPARE(measure_setup::open_end_in_sight(length, {start_mhz, stop_mhz, more - 1}),
                     measure_setup::cable_cal_cause::short_reach);
        }
        if (cause == int(measure_setup::cable_cal_cause::narrow_span)) {
            const double wider = measure_setup::narrowest_span_telling(length);
            QCOMPARE(measure_setup::open_end_in_sight(length, {start_mhz, start_mhz + wider, points_index}),
                     measure_setup::cable_cal_cause::none);
            QCOMPARE(measure_setup::open_end_in_sight(length, {start_mhz, start_mhz + wider - 2.0, points_index}),
                     measure_setup::cable_cal_cause::narrow_span);
        }
    }

    // An adapter at the near end that reflects more than the open end (a lossy cable
    // behind a poorly mated adapter) lies within the near end's first cells: the open end
    // is still the strongest bump beyond them, and gives the cable's velocity and loss.
    void an_adapter_at_the_near_end_is_not_the_open_end_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("loss");      // dB/m
        QTest::addColumn<double>("adapter");   // its reflection's amplitude
        QTest::addColumn<double>("adapter_m"); // where it shows at velocity 1
        QTest::addColumn<double>("stop_mhz");
        QTest::addColumn<int>("points_index");
        QTest::newRow("2 m, velocity 0.66, 2 dB/m, -6 dB at 5 cm") << 2.0 << 0.66 << 2.0 << 0.5 << 0.05 << 6000.0 << 2;
        QTest::newRow("3.8 m, velocity 0.85, 1.5 dB/m, -3 dB at 3 cm")
            << 3.8 << 0.85 << 1.5 << 0.7 << 0.03 << 6000.0 << 2;
    }
    void an_adapter_at_the_near_end_is_not_the_open_end()
    {
        QFETCH(double, length);
        QFETCH(double, velocity);
        QFETCH(double, loss);
        QFETCH(double, adapter);
        QFETCH(double, adapter_m);
        QFETCH(double, stop_mhz);
        QFETCH(int, points_index);
        const measure_setup::sweep_def sweep{1.0, stop_mhz, points_index};
        QVector<double> re, im;
        sweep_open_cable(length, velocity, loss, sweep, &re, &im, adapter, adapter_m);
        const measure_setup::cable_cal_result r = measure_setup::find_open_end(re.data(), im.data(), sweep, 0, length);
        QVERIFY2(r.cause == measure_setup::cable_cal_cause::none,
                 qPrintable(QStringLiteral("cause %1, open end at %2 m").arg(int(r.cause)).arg(r.open_end_m)));
        QVERIFY2(std::fabs(r.velocity / velocity - 1.0) <= 0.01, QByteArray::number(r.velocity).constData());
        QVERIFY2(std::fabs(r.loss - loss) <= 0.02, QByteArray::number(r.loss).constData());
    }

    // The span a refusal for too narrow a span offers is the narrowest whole MHz that
    // tells the open end: it does, and a MHz less does not, also where the length spans
    // the six cells exactly at that span (2.4 m over 375 MHz, 0.6 m over 1500 MHz).
    void the_span_offered_tells_the_open_end_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("span"); // MHz
        QTest::newRow("0.6 m") << 0.6 << 1500.0;
        QTest::newRow("0.7 m") << 0.7 << 1286.0;
        QTest::newRow("3 ft") << 0.9144 << 985.0;
        QTest::newRow("1.2 m") << 1.2 << 750.0;
        QTest::newRow("2.4 m") << 2.4 << 375.0;
        QTest::newRow("3.5 m") << 3.5 << 258.0;
        QTest::newRow("9.1 m") << 9.1 << 99.0;
    }
    void the_span_offered_tells_the_open_end()
    {
        QFETCH(double, length);
        QFETCH(double, span);
        QCOMPARE(measure_setup::narrowest_span_telling(length), span);
        for (const double start : {1.0, 1000.0, 2500.5}) {
            QCOMPARE(measure_setup::open_end_in_sight(length, {start, start + span, 2}),
                     measure_setup::cable_cal_cause::none);
            QCOMPARE(measure_setup::open_end_in_sight(length, {start, start + span - 1.0, 2}),
                     measure_setup::cable_cal_cause::narrow_span);
        }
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
    // length gives velocity 0.8 whatever distances the screen shows (before, 0 .. 2.5 m
    // and 2 .. 4 m, which do not hold the open end, refused it). A length whose open end
    // cannot lie at 3 m (1 m: 1 .. 2 m; 5 m: 5 .. 10 m) finds none there, named so, not
    // a velocity of another bump; a sweep whose step does not reach twice the length
    // says so before it sweeps.
    void a_calibration_runs_on_its_worker_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<QString>("why"); // the failure's second line, a pattern; empty: measured
        QTest::newRow("2.4 m, 0 .. 13 m shown") << 2.4 << 0.0 << 13.0 << 2 << QString();
        QTest::newRow("2.4 m, 0 .. 2.5 m shown") << 2.4 << 0.0 << 2.5 << 2 << QString();
        QTest::newRow("2.4 m, 2 .. 4 m shown") << 2.4 << 2.0 << 4.0 << 2 << QString();
        QTest::newRow("2.4 m, 0 .. 1.2 m shown") << 2.4 << 0.0 << 1.2 << 2 << QString();
        const QString kept = QStringLiteral(" The velocity and loss in force are kept\\.");
        QTest::newRow("5 m: no open end at 5 .. 10 m")
            << 5.0 << 0.0 << 13.0 << 2
            << "No open end between 5 m and 10 m, where a 5 m cable shows it \\(velocity 1 to 0\\.5\\): "
               "check that its far end is open and its length\\." + kept;
        QTest::newRow("1 m: no open end at 1 .. 2 m")
            << 1.0 << 0.0 << 4.0 << 2 << "No open end between 1 m and 2 m, where a 1 m cable .*";
        QTest::newRow("0.5 m: no open end at 0.5 .. 1 m")
            << 0.5 << 0.0 << 4.0 << 2 << "No open end between 0\\.5 m and 1 m, .*";
        QTest::newRow("2.4 m, 137 points")
            << 2.4 << 0.0 << 3.0 << 0
            << "The open end of a 2\\.4 m cable may lie up to 4\\.85 m away; the sweep in force, 1 \\.\\.\\. 6000 MHz with "
               "137 points, reaches 3\\.39 m\\. Narrow the span to 4075 MHz or less, or take 275 points\\." + kept;
    }
    void a_calibration_runs_on_its_worker()
    {
        QFETCH(double, length);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points_index);
        QFETCH(QString, why);
        g_signal_setting.points_index = points_index;
        calibrate();
        g_devtest_setting.start_distance = start;
        g_devtest_setting.end_distance = stop;
        g_cable_setting.cable_vf = 0.5;
        g_cable_setting.cable_rl = 0.3;
        rvx_measure_cable_cal d(nullptr);
        d.show();
        d.cable_length[0] = length;
        // The sweeps run on the distances, velocity and loss compensation in force.
        int sweeps = 0;
        QObject::connect(&d, &rvx_measure_cable_cal::go_measure, &d, [&] {
            ++sweeps;
            QCOMPARE(g_devtest_setting.start_distance, start);
            QCOMPARE(g_devtest_setting.end_distance, stop);
            QCOMPARE(g_work_velocity, 0.7);
            QCOMPARE(int(g_no_loss_comp), 0);
        });
        modal_answers user(&d);
        if (!why.isEmpty())
            user.then_ok(); // the failure box
        d.do_uartkeypad_pressed(13); // "=": OK
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 20000);
        QVERIFY(user.done());
        QCOMPARE(d.calibrated, why.isEmpty());
        QCOMPARE(d.refused, !why.isEmpty());
        // The result is handed back, never put in force here: the settings, the sweep's
        // velocity, the screen's mode and the loss compensation are as they were.
        QCOMPARE(g_cable_setting.cable_vf, 0.5);
        QCOMPARE(g_cable_setting.cable_rl, 0.3);
        QCOMPARE(g_work_velocity, 0.7);
        QCOMPARE(g_measure_mode, 1);
        QCOMPARE(int(g_no_loss_comp), 0);
        QCOMPARE(g_devtest_setting.start_distance, start);
        QCOMPARE(g_devtest_setting.end_distance, stop);
        if (why.isEmpty()) {
            QCOMPARE(d.cable_vf, 0.8);
            QCOMPARE(d.cable_rl, measure_setup::two_decimals(std::fabs(d.last.open_end_db) / length * 0.5));
            QVERIFY(d.cable_rl <= 5.0);
            QCOMPARE(sweeps, 2); // the calibration's, and one in the screen's own mode
        } else {
            QCOMPARE(user.log.size(), 1);
            QCOMPARE(user.log[0].line1, QStringLiteral("Cable calibration failed"));
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(why)).match(user.log[0].line2).hasMatch(),
                     qPrintable(user.log[0].line2));
            // A sweep that cannot show the open end is not run.
            if (points_index == 0)
                QCOMPARE(sweeps, 0);
        }
    }

    // DTF Parameter with 0 .. 4 m in force shows 0 .. 1.2 m typed but not yet taken: the
    // cable calibration of a 2.4 m cable gives 0.8 all the same, and the distances in
    // force stay as they were until the dialog's OK takes the shown ones with the
    // calibration's velocity.
    void a_calibration_does_not_depend_on_the_distances_the_dialog_shows()
    {
        calibrate();
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 4.0;
        g_cable_setting.cable_vf = 1.0;
        rvx_measure_distance_set d(nullptr);
        d.show();
        modal_answers user(&d);
        user.then_type(QStringLiteral("1.2"));
        d.on_edtmeasureSetDistanceEnd_clicked();
        QVERIFY(user.done());
        const auto text_of = [&d](const char* name) { return d.findChild<QAbstractButton*>(QLatin1String(name))->text(); };
        QCOMPARE(text_of("edtmeasureSetDistanceEnd"), QStringLiteral("1.2"));
        user.then([&](QDialog* dialog) {
            auto* cal = qobject_cast<rvx_measure_cable_cal*>(dialog);
            QVERIFY(cal);
            cal->cable_length[0] = 2.4;
            cal->do_uartkeypad_pressed(13); // "=": OK
        });
        d.on_btnCableLengthCal_clicked();
        QVERIFY(user.done());
        QCOMPARE(user.boxes(), QStringList());
        QCOMPARE(text_of("edtmeasureSetPropagation"), QStringLiteral("0.8"));
        QCOMPARE(g_devtest_setting.end_distance, 4.0);
        QCOMPARE(g_cable_setting.cable_vf, 1.0);
        d.findChild<QAbstractButton*>(QStringLiteral("btnMeasureSetOK"))->click();
        QCOMPARE(g_devtest_setting.end_distance, 1.2);
        QCOMPARE(g_cable_setting.cable_vf, 0.8);
    }

    // After a refused calibration the frame stands on Cable Cal, whose "=" calibrates
    // again; the dialog's OK is pressed only where the frame is put on it. Back from the
    // calibration, where nothing was refused, puts the frame on OK as every key does.
    void after_a_refusal_the_frame_stays_on_cable_cal()
    {
        calibrate();
        rvx_measure_distance_set d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* cal_key = d.findChild<QAbstractButton*>(QStringLiteral("btnCableLengthCal"));
        auto* ok_key = d.findChild<QAbstractButton*>(QStringLiteral("btnMeasureSetOK"));
        modal_answers user(&d);
        user.then([](QDialog* dialog) {
            auto* cal = qobject_cast<rvx_measure_cable_cal*>(dialog);
            QVERIFY(cal);
            cal->cable_length[0] = 1.0; // its open end would lie at 1 .. 2 m: none there
            cal->do_uartkeypad_pressed(13);
        });
        user.then_ok(); // the refusal
        cal_key->setFocus();
        press_equals_key(&d, ok_key);
        QVERIFY(user.done());
        QCOMPARE(user.log.size(), 2);
        QCOMPARE(user.log[1].line1, QStringLiteral("Cable calibration failed"));
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(cal_key));
        QCOMPARE(equals_key(&d, ok_key), cal_key);
        user.then_click("btnmeasureCableCalBack");
        press_equals_key(&d, ok_key);
        QVERIFY(user.done());
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(ok_key));
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(tst_cable_cal)
#include "tst_cable_cal.moc"
