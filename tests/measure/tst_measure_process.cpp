// The "Processing..." pop-up: its form, its sweep on a worker thread of its own, how
// and when it closes, and that nothing keeps running once it is deleted.
#include "measure/rvx_measure_process.h"
#include "widgets/front_dialog.h"

#include "app/startup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_workers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

const double k_sentinel = 12345.0;

void fill_pages(int mode, double value)
{
    for (int p = 0; p < k_trace_page_count; ++p)
        for (int i = 0; i < k_trace_points; ++i)
            g_trace_pages[p][mode][i] = value;
}

// Page 0 of the mode holds a finished sweep: every point written and finite, and
// page 2 (the last processed sweep) equal to it.
bool holds_new_sweep(int mode)
{
    const int n = current_points();
    for (int i = 0; i < n; ++i) {
        const double v = g_trace_pages[0][mode][i];
        if (!std::isfinite(v) || v == k_sentinel || g_trace_pages[2][mode][i] != v)
            return false;
    }
    return true;
}

QLabel* label(QWidget& d, const char* name)
{
    return d.findChild<QLabel*>(QLatin1String(name));
}

} // namespace

// The worker threads that ended their loop, counted on their own threads.
std::atomic<int> g_loop_ended{0};
void count_loop_end()
{
    ++g_loop_ended;
}

class tst_measure_process : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        load_default_system_para();
        compute_startup_calibration();
        g_debug_mode = 0;
        g_measure_mode = 0;
    }

    void form_and_flags_data()
    {
        QTest::addColumn<int>("display_mode");
        QTest::addColumn<int>("style_index");
        for (int m = 0; m < 4; ++m)
            QTest::newRow(qPrintable(QStringLiteral("display mode %1").arg(m))) << m << m;
        // A damaged settings file: the default colours instead of a lookup outside the table.
        QTest::newRow("out of range") << 9 << 0;
    }
    void form_and_flags()
    {
        QFETCH(int, display_mode);
        QFETCH(int, style_index);
        g_system_setting.display_mode_index = display_mode;
        rvx_measure_process d(nullptr);
        QCOMPARE(d.size(), QSize(350, 180));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(d.isModal());
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));

        QLabel* title = label(d, "lblMeasureProcessTitle");
        QLabel* text = label(d, "lblMeasureProcess");
        QVERIFY(title && text);
        QCOMPARE(title->text(), QStringLiteral("Tip"));
        QCOMPARE(text->text(), QStringLiteral("Processing..."));
        for (QLabel* l : {title, text}) {
            QCOMPARE(l->minimumHeight(), 30);
            QCOMPARE(l->maximumHeight(), 30);
            QCOMPARE(l->alignment(), Qt::AlignCenter);
        }
        QVERIFY(title->autoFillBackground());
        QCOMPARE(title->styleSheet(), g_title_label_styles[style_index]);

        for (const char* name : {"gridLayout", "gridLayout_2"}) {
            QGridLayout* g = d.findChild<QGridLayout*>(QLatin1String(name));
            QVERIFY(g);
            QCOMPARE(g->spacing(), 1);
            QCOMPARE(g->contentsMargins(), QMargins(1, 1, 1, 1));
        }
        QTRY_VERIFY(d.sweep_finished());
    }

    // The texts are translated in the pop-up's own context.
    void texts_translate()
    {
        QTranslator chs;
        QVERIFY(chs.load(QStringLiteral(":/chs.qm")));
        QCoreApplication::installTranslator(&chs);
        {
            rvx_measure_process d(nullptr);
            QCOMPARE(label(d, "lblMeasureProcessTitle")->text(), QStringLiteral("提示"));
            QCOMPARE(label(d, "lblMeasureProcess")->text(), QStringLiteral("正在处理..."));
            QTRY_VERIFY(d.sweep_finished());
        }
        QCoreApplication::removeTranslator(&chs);
    }

    // Construction alone requests the sweep, on a thread other than the GUI thread.
    void construction_starts_the_sweep()
    {
        g_measure_mode = 2;
        fill_pages(2, k_sentinel);
        rvx_measure_process d(nullptr);
        QVERIFY(d.thread_object()->isRunning());
        QVERIFY(d.worker_object()->thread() == d.thread_object());
        QVERIFY(d.thread_object() != QThread::currentThread());
        QTRY_VERIFY_WITH_TIMEOUT(d.sweep_finished(), 60000);
        QVERIFY(holds_new_sweep(2));
        QVERIFY(!d.isVisible());
    }

    void exec_returns_with_the_new_sweep_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("DTF return loss") << 0;
        QTest::newRow("DTF VSWR") << 1;
        QTest::newRow("frequency return loss") << 2;
        QTest::newRow("frequency VSWR") << 3;
        QTest::newRow("cable loss") << 4;
    }
    void exec_returns_with_the_new_sweep()
    {
        QFETCH(int, mode);
        g_measure_mode = mode;
        fill_pages(mode, k_sentinel);
        std::unique_ptr<rvx_measure_process> owner(new rvx_measure_process(nullptr));
        rvx_measure_process* d = owner.get();
        bool stuck = false;
        QTimer::singleShot(60000, d, [&stuck, d] { stuck = true; d->done(QDialog::Rejected); });
        d->exec();
        QVERIFY(!stuck);
        QVERIFY(d->sweep_finished());
        QVERIFY(!d->isVisible());
        QVERIFY(holds_new_sweep(mode));
    }

    // The completion was handled before the pop-up was shown (the opener let events
    // run in between): exec() still returns instead of showing the pop-up for good.
    void exec_after_the_sweep_ended_still_returns()
    {
        rvx_measure_process d(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(d.sweep_finished(), 60000);
        bool stuck = false;
        QTimer::singleShot(60000, &d, [&stuck, &d] { stuck = true; d.done(QDialog::Rejected); });
        d.exec();
        QVERIFY(!stuck);
        QVERIFY(!d.isVisible());
    }

    // Neither keys nor a close request dismiss the pop-up while its sweep runs; the
    // sweep's end does.
    void stays_up_until_the_sweep_ends()
    {
        std::unique_ptr<rvx_measure_process> owner(new rvx_measure_process(nullptr));
        rvx_measure_process* d = owner.get();
        bool pressed = false;
        bool early = false;
        bool stuck = false;
        // As the pop-up shows, before its loop has run anything: its sweep's end cannot
        // have been handled yet, however long a busy machine took to show it.
        front_dialog::show_hook as_shown([d, &pressed, &early](QWidget* w) {
            if (w != d || pressed)
                return;
            pressed = true;
            QTest::keyClick(d, Qt::Key_Escape);
            QTest::keyClick(d, Qt::Key_Equal);
            QTest::keyClick(d, Qt::Key_Return);
            d->close();
            early = !d->isVisible() || d->sweep_finished();
        });
        QTimer::singleShot(60000, d, [&stuck, d] { stuck = true; d->done(QDialog::Rejected); });
        d->exec();
        QVERIFY(pressed);
        QVERIFY(!early);
        QVERIFY(!stuck);
        QVERIFY(d->sweep_finished());
    }

    // Deleting the pop-up mid-sweep waits for the sweep, stops its thread and deletes
    // the worker: afterwards nothing writes the trace pages any more.
    void deletion_mid_sweep_stops_everything()
    {
        g_measure_mode = 3;
        auto* d = new rvx_measure_process(nullptr);
        QPointer<rvx_measure_thread> worker = d->worker_object();
        QPointer<QThread> thread = d->thread_object();
        // Emitted on the worker's thread as its loop has ended: the one writer of the
        // pages has stopped.
        g_loop_ended = 0;
        connect(thread.data(), &QThread::finished, &count_loop_end);
        delete d;
        QCOMPARE(g_loop_ended.load(), 1);
        QVERIFY(worker.isNull());
        QVERIFY(thread.isNull());
    }
};

QTEST_MAIN(tst_measure_process)
#include "tst_measure_process.moc"
