// The sweep hand-over shared by the sweeping screens: a small stand-in screen with an
// idle flag, an auto-run flag and a request counter plays the screen's side.
#include "widgets/sweep_handover.h"

#include <QTimer>
#include <QtTest>

namespace {

// The screen's side of the hand-over, as the measurement screen wires it.
struct fake_screen {
    sweep_handover handover;
    bool idle = true;
    bool auto_run = false;
    bool calibrated = true; // false: every request is refused
    int requests = 0;       // sweeps actually started

    bool request()
    {
        if (!calibrated)
            return false;
        ++requests;
        idle = false;
        return true;
    }
    // Completion slot: draw, then request the next in auto-run.
    void sweep_done()
    {
        idle = true;
        handover.landed();
        if (auto_run && handover.may_repeat())
            request();
    }
    bool hold() { return handover.hold(idle, 2000); }
    void release()
    {
        if (handover.release() && auto_run && idle)
            request();
    }
};

} // namespace

class tst_widgets_sweep_handover : public QObject {
    Q_OBJECT

private slots:
    // A hold and its release start a sweep only when the hold kept one back.
    void release_resumes_only_a_held_back_sweep_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("auto_run");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("requests_after");
        // Refused request with auto-run on: idle and auto-run, nothing held back.
        QTest::newRow("refused, auto-run") << false << true << false << 0;
        QTest::newRow("idle, manual") << true << false << false << 0;
        // The sweep in flight lands during the hold; its successor was held back.
        QTest::newRow("auto-run in flight") << true << true << true << 2;
        // A single sweep in flight lands during the hold: nothing follows it.
        QTest::newRow("single sweep in flight") << true << false << true << 1;
    }
    void release_resumes_only_a_held_back_sweep()
    {
        QFETCH(bool, calibrated);
        QFETCH(bool, auto_run);
        QFETCH(bool, busy);
        QFETCH(int, requests_after);
        fake_screen s;
        s.calibrated = calibrated;
        s.auto_run = auto_run;
        if (busy) {
            QVERIFY(s.request());
            QTimer::singleShot(20, [&s] { s.sweep_done(); });
        }
        QVERIFY(s.hold());
        QVERIFY(s.idle);
        QCOMPARE(s.handover.sweep_held_back(), busy && auto_run);
        s.release();
        QCOMPARE(s.requests, requests_after);
        QVERIFY(!s.handover.holding());
        QVERIFY(!s.handover.sweep_held_back());
        // The held-back sweep was handed out once: when the resumed sweep has landed as
        // the last one, a later hold and release start nothing by themselves.
        if (!s.idle) {
            s.auto_run = false;
            s.sweep_done();
            s.auto_run = true;
        }
        QVERIFY(s.hold());
        s.release();
        QCOMPARE(s.requests, requests_after);
    }

    void auto_run_switched_off_during_a_hold_stays_off()
    {
        fake_screen s;
        s.auto_run = true;
        s.request();
        QTimer::singleShot(20, [&s] { s.sweep_done(); });
        QVERIFY(s.hold());
        s.auto_run = false;
        s.release();
        QCOMPARE(s.requests, 1);
        QVERIFY(s.idle);
    }

    void holds_nest_and_the_outer_release_resumes()
    {
        fake_screen s;
        s.auto_run = true;
        s.request();
        bool inner = false;
        bool inner_ran = false;
        // A second operation waits for the same sweep from inside the first one's wait.
        QTimer::singleShot(10, [&] {
            inner = s.hold();
            s.release();
            inner_ran = true;
        });
        QTimer::singleShot(60, [&s] { s.sweep_done(); });
        QVERIFY(s.hold());
        QVERIFY(inner_ran);
        QVERIFY(inner);
        QCOMPARE(s.requests, 1); // the inner release kept the repetition held
        QVERIFY(s.idle);
        s.release();
        QCOMPARE(s.requests, 2);
        QVERIFY(!s.idle);
    }

    void a_sweep_that_never_lands_ends_the_wait_unheld_pages()
    {
        fake_screen s;
        s.request();
        QVERIFY(!s.handover.hold(s.idle, 50));
        QVERIFY(s.handover.holding());
        s.release();
        QVERIFY(!s.handover.holding());
        // It lands later, with no hold left: the repetition is the screen's own business.
        s.auto_run = true;
        s.sweep_done();
        QCOMPARE(s.requests, 2);
    }
};

QTEST_GUILESS_MAIN(tst_widgets_sweep_handover)
#include "tst_widgets_sweep_handover.moc"
