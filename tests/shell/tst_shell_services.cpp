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
#include <QWidget>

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
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    delay_ms(0);
    delay_ms(-5);
    QVERIFY(!fired);
    QTRY_VERIFY(fired);
}

void tst_shell_services::delay_processes_events_and_waits()
{
    int fired = 0;
    QTimer::singleShot(0, this, [&fired] { ++fired; });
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
    thread.start();
    bool delivered = false;
    qint64 waited = 0;
    QMetaObject::invokeMethod(&worker, [&] {
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(5, [&delivered] { delivered = true; });
        delay_ms(40);
        waited = t.elapsed();
    }, Qt::BlockingQueuedConnection);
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
    QTest::newRow("odd difference truncates") << QSize(801, 481) << QSize(350, 180) << QPoint(225, 150);
    QTest::newRow("larger than the area") << QSize(640, 400) << QSize(800, 480) << QPoint(-80, -40);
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

QTEST_MAIN(tst_shell_services)
#include "tst_shell_services.moc"
