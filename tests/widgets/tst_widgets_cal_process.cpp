// Calibration progress dialog: the standard's text, the acquisition on the worker's
// thread, and closing by itself when the worker reports.
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_services.h"
#include "widgets/rvx_calibration_process.h"
#include "widgets_test_util.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <QSemaphore>

#include <atomic>

namespace {
// Counts the close requests a widget receives.
class close_watch : public QObject
{
public:
    explicit close_watch(QWidget* w) { w->installEventFilter(this); }
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            ++closes;
        return false;
    }
};
} // namespace

class tst_widgets_cal_process : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        use_language_font(1);
        QDir().mkpath(g_data_dir);
        load_default_system_para();
    }

    void progress_text_of_each_standard_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::newRow("open") << 0 << "Open calibration...";
        QTest::newRow("short") << 1 << "Short calibration...";
        QTest::newRow("load") << 2 << "Load calibration...";
        QTest::newRow("not a standard") << 3 << "";
    }
    void progress_text_of_each_standard()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        QCOMPARE(calibration_progress_text(slot), text);
    }

    void shows_the_standard_and_closes_when_the_worker_reports()
    {
        g_sweep_slot = 1;
        put_cal_standards(0, 0, 0); // a calibration under way, no standard measured yet
        rvx_calibration_process d;
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblCalibrationProcessTitle"))->text(), QStringLiteral("Tip"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblCalibrationProcess"))->text(),
                 QStringLiteral("Short calibration..."));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblCalibrationProcessTitle"))->styleSheet(),
                 g_title_label_styles[0]);
        QCOMPARE(d.size(), QSize(350, 180));
        // A guard against a worker that never reports: the test fails instead of hanging.
        bool timed_out = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            timed_out = true;
            d.done(QDialog::Rejected);
        });
        guard.start(60000);
        d.exec();
        QVERIFY(!timed_out);
        QCOMPARE(int(g_cal_std_done[1]), 1);
    }

    void a_report_before_the_dialog_shows_still_closes_it()
    {
        g_sweep_slot = 0;
        rvx_calibration_process d;
        // The worker's report closes the dialog, not yet shown: its close request is
        // the sign that the report was handled before exec() runs.
        close_watch report(&d);
        QTRY_VERIFY_WITH_TIMEOUT(report.closes > 0, 60000);
        QVERIFY(!d.isVisible());
        bool timed_out = false;
        QTimer::singleShot(60000, &d, [&] {
            timed_out = true;
            d.done(QDialog::Rejected);
        });
        d.exec();
        QVERIFY(!timed_out);
    }

    void escape_does_not_end_the_acquisition()
    {
        g_sweep_slot = 0;
        rvx_calibration_process d;
        d.show();
        // The worker's report is queued and has not been handled yet.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.close();
        QVERIFY(d.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 60000);
    }

    void deleting_while_acquiring_waits_for_the_worker()
    {
        // The indicator the worker lights as its sweep begins holds the sweep there until
        // the dialog is being deleted, so the deletion meets a sweep in flight.
        static std::atomic<int> lit{0};
        static std::atomic<int> put_out{0};
        // Released as the deletion begins; the sweep waits on it, not on a clock.
        static QSemaphore deleting;
        lit = put_out = 0;
        deleting.tryAcquire(deleting.available());
        const engine_services before = engine_current_services();
        engine_services watch = before;
        watch.set_led = [](int, bool on) {
            if (!on) {
                ++put_out;
                return;
            }
            ++lit;
            deleting.tryAcquire(1, 10000);
        };
        engine_install_services(watch);
        g_sweep_slot = 2;
        put_cal_standards(0, 0, 0); // a calibration under way, no standard measured yet
        auto* d = new rvx_calibration_process;
        QTRY_COMPARE_WITH_TIMEOUT(lit.load(), 1, 10000);
        QCOMPARE(int(g_cal_std_done[2]), 0);
        deleting.release();
        delete d;
        // The sweep in flight was finished, not abandoned, before the dialog went.
        const int done = g_cal_std_done[2];
        const int out = put_out;
        engine_install_services(before);
        QCOMPARE(done, 1);
        QCOMPARE(out, 1);
    }

    void screenshots_data() { add_display_mode_rows(); }
    void screenshots()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        g_sweep_slot = 1;
        rvx_calibration_process d;
        d.show();
        save_shot(&d, QStringLiteral("cal_process_mode%1").arg(mode));
        const QString problem = scheme_picture_problem(&d, mode);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(tst_widgets_cal_process)
#include "tst_widgets_cal_process.moc"
