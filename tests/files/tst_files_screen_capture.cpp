// The capture files of a screenshot: the picture carries the serial number in front of
// the time, also when the screen's clock is due to rewrite the time as it is taken; on a
// disk that fills up, the capture files are whole or as they were, and the picture a
// save would store is only handed on when it was written whole.
#include "files/screen_capture.h"

#include "app/state/state_globals.h"
#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The working directory, where the capture files go, for as long as it lives.
struct working_in {
    const QString before = QDir::currentPath();
    explicit working_in(const QString& dir) { QDir::setCurrent(dir); }
    ~working_in() { QDir::setCurrent(before); }
};

// A screen whose picture does not pack small (noise of a fixed seed, tens of kilobytes
// of PNG) and comes out the same every time it is taken.
struct noisy_screen {
    QWidget screen;
    QLabel* time = nullptr;

    noisy_screen()
    {
        screen.resize(800, 480);
        auto* layout = new QVBoxLayout(&screen);
        time = new QLabel(&screen);
        layout->addWidget(time);
        QImage noise(240, 160, QImage::Format_RGB32);
        QRandomGenerator random(470);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xFF000000u);
        auto* picture = new QLabel(&screen);
        picture->setPixmap(QPixmap::fromImage(noise));
        layout->addWidget(picture);
    }
    // The capture with the clock at `clock`, as the screen's tick leaves the label.
    QByteArray capture(const QString& clock)
    {
        time->setText(clock);
        return write_screen_capture(&screen, time, QStringLiteral("capture.png"));
    }
};

} // namespace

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
        const QByteArray picture = write_screen_capture(&screen, time, QStringLiteral("capture.png"));
        // No event has run since the picture was taken: the label holds what it shows.
        QCOMPARE(time->text(), QStringLiteral("SN:1234567890   12-13-2026 04:30"));
        QCOMPARE(QImage(QStringLiteral("capture.png")).size(), QSize(800, 480));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        // What a save stores is the capture file's picture.
        QCOMPARE(picture, bytes_of(QStringLiteral("capture.png")));
        g_device_sn = sn;
    }

    // A buffered file writes its last 16 KB only as it closes; a capture cut there, or
    // earlier, must neither replace the capture files nor be handed on.
    void capture_on_a_filling_disk_data()
    {
        QTest::addColumn<int>("short_by"); // the limit, in bytes below the picture's size
        QTest::addColumn<bool>("older_capture");
        QTest::newRow("3000 bytes short, in the last 16 KB") << 3000 << true;
        QTest::newRow("3000 bytes short, no capture before") << 3000 << false;
        QTest::newRow("20000 bytes short, before the last 16 KB") << 20000 << true;
        QTest::newRow("room for it") << -100 << true;
    }
    void capture_on_a_filling_disk()
    {
        QFETCH(int, short_by);
        QFETCH(bool, older_capture);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const working_in scratch(dir.path());

        noisy_screen s;
        s.screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.screen));
        // The picture about to be taken, and the capture files an earlier one left.
        const QByteArray wanted = s.capture(QStringLiteral("12-13-2026 04:31"));
        QVERIFY(s.capture(QStringLiteral("12-13-2026 04:30")) != wanted);
        QVERIFY2(wanted.size() > 20000 + 16384, qPrintable(QString::number(wanted.size())));
        const QStringList files = {QStringLiteral("capture.png"), QStringLiteral("scaled_capture.png")};
        QMap<QString, QByteArray> before;
        for (const QString& f : files) {
            if (!older_capture)
                QFile::remove(f);
            before[f] = bytes_of(f);
        }

        QByteArray picture;
        {
            file_size_limit::scope full{rlim_t(wanted.size() - short_by)};
            QVERIFY(full.active());
            picture = s.capture(QStringLiteral("12-13-2026 04:31"));
        }
        const bool fits = short_by < 0;
        QCOMPARE(picture, fits ? wanted : QByteArray());
        if (fits) {
            QCOMPARE(bytes_of(QStringLiteral("capture.png")), wanted);
            QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        } else {
            for (const QString& f : files)
                QVERIFY2(bytes_of(f) == before[f], qPrintable(f));
        }
        // Nothing half-written is left beside them.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
                 older_capture || fits ? files : QStringList());
    }
};

QTEST_MAIN(tst_files_screen_capture)
#include "tst_files_screen_capture.moc"
