// The capture files of a screenshot: the picture carries the serial number in front of
// the time, also when the screen's clock is due to rewrite the time as it is taken.
#include "files/screen_capture.h"

#include "app/state/state_globals.h"

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class tst_files_screen_capture : public QObject {
    Q_OBJECT

private slots:
    void picture_keeps_the_serial_when_the_clock_is_due()
    {
        const QString sn = g_device_sn;
        g_device_sn = QStringLiteral("1234567890");
        QWidget screen;
        screen.resize(800, 480);
        auto* layout = new QVBoxLayout(&screen);
        auto* time = new QLabel(QStringLiteral("12-13-2026 04:30"), &screen);
        layout->addWidget(time);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The screen's clock rewrites the time whenever events run; a zero interval keeps
        // its tick due all the time, as on a busy screen.
        QTimer clock;
        connect(&clock, &QTimer::timeout, time, [time] { time->setText(QStringLiteral("12-13-2026 04:31")); });
        clock.start(0);
        QVERIFY(write_screen_capture(&screen, time, QStringLiteral("capture.png")));
        // No event has run since the picture was taken: the label holds what it shows.
        QCOMPARE(time->text(), QStringLiteral("SN:1234567890   12-13-2026 04:30"));
        QCOMPARE(QImage(QStringLiteral("capture.png")).size(), QSize(800, 480));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        g_device_sn = sn;
    }
};

QTEST_MAIN(tst_files_screen_capture)
#include "tst_files_screen_capture.moc"
