// Message titles, the wait that keeps events flowing, and dialog centring.
#include "shell/services/shell_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>

// Checks message titles, delay_ms and centring through Qt Test, which runs the private slots one
// after another. A slot ending in _data fills a table, and its partner then runs once per row,
// fetching the columns by name and type. Centring is checked first as plain arithmetic on two
// sizes, then on real widgets against the primary screen. The slots share no fields, but
// translators and pending timers belong to the process or thread, so a slot has to clear up what
// it starts.
class tst_shell_services : public QObject {
    Q_OBJECT
private slots:
    void message_titles_data();
    void message_titles();
    void titles_follow_the_language();
    void delay_zero_processes_nothing();
    void delay_processes_events_and_waits();
    void delay_works_on_a_worker_thread();
    void centre_position_data();
    void centre_position();
    void move_to_centre_of_primary_screen();
    void centred_window_keeps_within_the_panel_data();
    void centred_window_keeps_within_the_panel();
};

void tst_shell_services::message_titles_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("title");
    QTest::newRow("tip") << 0 << "Tip";
    QTest::newRow("warning") << 1 << "Warning";
    QTest::newRow("error") << 2 << "Error";
    QTest::newRow("fatal") << 3 << "Fatal Error";
    QTest::newRow("below range is the nearest level") << -1 << "Tip";
    QTest::newRow("above range is the nearest level") << 9 << "Fatal Error";
}

void tst_shell_services::message_titles()
{
    QFETCH(int, level);
    QFETCH(QString, title);
    QCOMPARE(message_box_title(level), title);
}

void tst_shell_services::titles_follow_the_language()
{
    QTranslator chs;
    QVERIFY(chs.load(QStringLiteral(":/chs.qm")));
    // The application keeps only a pointer to the local translator. Both strings are fetched while
    // it is installed and compared after its removal, because a failed check returns from the slot
    // at once.
    QCoreApplication::installTranslator(&chs);
    const QString tip = message_box_title(0);
    const QString missing = ext_storage_not_found_text();
    QCoreApplication::removeTranslator(&chs);
    QCOMPARE(tip, QStringLiteral("提示"));
    QVERIFY(missing != QStringLiteral("External Storage Not Found."));
    // Translated anew at every call: back in English once the catalogue is gone.
    QCOMPARE(message_box_title(0), QStringLiteral("Tip"));
    QCOMPARE(ext_storage_not_found_text(), QStringLiteral("External Storage Not Found."));
}

void tst_shell_services::delay_zero_processes_nothing()
{
    bool fired = false;
    // A zero timer fires on the first pass of the event loop, so a flag still false after both
    // calls shows that neither ran one.
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    delay_ms(0);
    delay_ms(-5);
    QVERIFY(!fired);
    // Runs the loop at last: the timer was really pending, and it fires while the local it refers
    // to still exists.
    QTRY_VERIFY(fired);
}

void tst_shell_services::delay_processes_events_and_waits()
{
    int fired = 0;
    QTimer::singleShot(0, this, [&fired] { ++fired; });
    // Due well after the wait has begun, so a single pass over the events at the start would count
    // 1, not 2.
    QTimer::singleShot(20, this, [&fired] { ++fired; });
    QElapsedTimer t;
    t.start();
    delay_ms(60);
    QVERIFY(t.elapsed() >= 60);
    QCOMPARE(fired, 2);
}

void tst_shell_services::delay_works_on_a_worker_thread()
{
    // The sweep workers wait with delay_ms on their own threads; events queued to the
    // worker's thread are delivered during the wait.
    QThread thread;
    QObject worker;
    worker.moveToThread(&thread);
    // Set on the worker's thread, read here; made before the thread starts.
    std::atomic<bool> delivered{false};
    std::atomic<qint64> waited{0};
    thread.start();
    // Blocks this thread until the lambda returns, which keeps its references to locals valid. It
    // would deadlock if the worker lived on the calling thread.
    QMetaObject::invokeMethod(&worker, [&] {
        QElapsedTimer t;
        t.start();
        // With no context object the timer belongs to the worker's thread, so only events handled
        // there during the 40 ms wait can fire it.
        QTimer::singleShot(5, [&delivered] { delivered = true; });
        delay_ms(40);
        waited = t.elapsed();
    }, Qt::BlockingQueuedConnection);
    // The thread must have ended before its QThread is destroyed, so the checks, which may return
    // early, come after the wait.
    thread.quit();
    thread.wait();
    QVERIFY(delivered);
    QVERIFY(waited >= 40);
}

void tst_shell_services::centre_position_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("instrument panel") << QSize(800, 480) << QSize(800, 480) << QPoint(0, 0);
    QTest::newRow("pop-up on the panel") << QSize(800, 480) << QSize(350, 350) << QPoint(225, 65);
    QTest::newRow("desktop") << QSize(1920, 1040) << QSize(800, 480) << QPoint(560, 280);
    QTest::newRow("1024x768") << QSize(1024, 768) << QSize(800, 480) << QPoint(112, 144);
    // 801 - 350 = 451 gives 225, and 481 - 180 = 301 gives 150.
    QTest::newRow("odd difference truncates") << QSize(801, 481) << QSize(350, 180) << QPoint(225, 150);
    // The position is not held at zero: (640 - 800) / 2 = -80.
    QTest::newRow("larger than the area") << QSize(640, 400) << QSize(800, 480) << QPoint(-80, -40);
    // -1 / 2 is 0 in C++; rounding down would give -1.
    QTest::newRow("negative odd truncates toward zero") << QSize(799, 479) << QSize(800, 480) << QPoint(0, 0);
}

void tst_shell_services::centre_position()
{
    QFETCH(QSize, available);
    QFETCH(QSize, widget);
    QFETCH(QPoint, pos);
    QCOMPARE(screen_center_position(available, widget), pos);
}

void tst_shell_services::move_to_centre_of_primary_screen()
{
    QWidget w;
    w.resize(350, 180);
    move_to_screen_center(&w);
    const QSize avail = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(w.pos(), QPoint((avail.width() - 350) / 2, (avail.height() - 180) / 2));
    move_to_screen_center(nullptr); // no widget: nothing to do
}

void tst_shell_services::centred_window_keeps_within_the_panel_data()
{
    QTest::addColumn<QSize>("form");
    QTest::addColumn<int>("wide_px");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("after_show");
    QTest::addColumn<QSize>("least");
    // What the layout asks within the panel, it still gets.
    QTest::newRow("caption a little wider than the form") << QSize(400, 200) << 600 << 1 << false << QSize(600, 200);
    // Only the side that asks too much is cut: the width stops at 800, the height stays 475.
    QTest::newRow("name 5000 px wide") << QSize(550, 475) << 5000 << 1 << false << QSize(800, 475);
    QTest::newRow("name 5000 px wide, set once shown") << QSize(550, 475) << 5000 << 1 << true << QSize(800, 475);
    QTest::newRow("a hundred lines") << QSize(400, 240) << 100 << 100 << false << QSize(400, 480);
    QTest::newRow("both, on a full-screen form") << QSize(800, 480) << 3000 << 60 << true << QSize(800, 480);
}

// A window centred by the shared call is never larger than the panel, however much
// its contents ask, also when they ask only after it is shown; it is centred at its
// new size.
void tst_shell_services::centred_window_keeps_within_the_panel()
{
    QFETCH(QSize, form);
    QFETCH(int, wide_px);
    QFETCH(int, lines);
    QFETCH(bool, after_show);
    QFETCH(QSize, least);
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    QList<QWidget*> rows;
    for (int i = 0; i < lines; ++i) {
        auto* row = new QWidget(&w);
        layout->addWidget(row);
        rows << row;
    }
    // Both side margins are taken off, so that row and margins together ask for wide_px. Kept as a
    // lambda to run before or after showing.
    const auto ask = [&] {
        for (QWidget* row : rows)
            row->setMinimumSize(wide_px - 2 * layout->contentsMargins().left(), 20);
    };
    w.resize(form);
    if (!after_show)
        ask();
    // Called once only, so in the after_show rows the limit and the centring must still hold when
    // the contents grow later.
    move_to_screen_center(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (after_show)
        ask();
    // The layout's request, which would grow the window, handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTRY_COMPARE(w.size(), least.expandedTo(form).boundedTo(k_panel_size));
    const QSize avail = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Based on the size the window ended with, not the form's.
    QTRY_COMPARE(w.pos(), screen_center_position(avail, w.size()));
}

QTEST_MAIN(tst_shell_services)
#include "tst_shell_services.moc"
