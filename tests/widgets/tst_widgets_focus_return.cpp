// A key held on one window acts there and on no window in front later, whether the window
// system marks its repeats, sends them as plain presses, or as a release and a press at
// one time that nobody marked; its release acts only where it went down. Keys let go,
// pressed anew, or sent within the program act wherever they go.
#include "widgets/focus_return.h"
#include "widgets/rvx_message_box.h"
#include "widgets_test_util.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A key's press or release as the window system delivers it to the widget `to`, which
// hands it on to its parents: spontaneous, with the window system's time on it (0:
// none), marked as a repeat or not.
void system_key(QWidget* to, QEvent::Type type, ulong at, bool marked = false)
{
    QKeyEvent key(type, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="), marked);
    key.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&key);
    QApplication::instance()->notify(to, &key);
}

// Counts the "=" presses and releases a window took: its key (`key`, which has the focus
// and takes none) hands each on to it, as the window system's keys go from the focus
// widget up to its window.
class counting_window : public QWidget {
public:
    int presses = 0;
    int releases = 0;
    QWidget* const key = new QWidget(this);

    counting_window()
    {
        key->setFocusPolicy(Qt::StrongFocus);
        key->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent* key) override
    {
        if (key->key() == Qt::Key_Equal)
            ++presses;
    }
    void keyReleaseEvent(QKeyEvent* key) override
    {
        if (key->key() == Qt::Key_Equal)
            ++releases;
    }
};

} // namespace

class tst_widgets_focus_return : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { install_key_repeat_rule(); }

    // "=" goes down on the first window, which goes away; what comes next reaches the
    // window behind. The times are the window system's, in ms.
    void a_held_key_acts_on_its_window_only_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("taken_behind");
        QTest::newRow("repeats marked") << "marked" << 0;
        QTest::newRow("repeats as plain presses") << "plain" << 0;
        QTest::newRow("repeats as release and press at one time, unmarked") << "pairs" << 0;
        QTest::newRow("pressed, let go and pressed in one millisecond") << "same ms" << 0;
        QTest::newRow("let go, pressed again") << "again" << 1;
        QTest::newRow("its release lost: one press goes, the next acts") << "lost" << 1;
        QTest::newRow("presses sent within the program") << "program" << 2;
    }
    void a_held_key_acts_on_its_window_only()
    {
        QFETCH(QString, next);
        QFETCH(int, taken_behind);
        static ulong clock = 1000000; // each row later than the last
        clock += 100000;
        counting_window behind;
        QVERIFY(show_active(&behind));
        {
            counting_window front;
            QVERIFY(show_active(&front));
            if (next == QLatin1String("program")) {
                QKeyEvent sent(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="));
                QApplication::sendEvent(&front, &sent);
            } else {
                system_key(front.key, QEvent::KeyPress, clock);
            }
            QCOMPARE(front.presses, 1);
        }
        if (next == QLatin1String("marked")) {
            system_key(behind.key, QEvent::KeyRelease, clock + 500, true);
            system_key(behind.key, QEvent::KeyPress, clock + 500, true);
            system_key(behind.key, QEvent::KeyRelease, clock + 530, true);
            system_key(behind.key, QEvent::KeyPress, clock + 530, true);
        } else if (next == QLatin1String("plain")) {
            system_key(behind.key, QEvent::KeyPress, clock + 500);
            system_key(behind.key, QEvent::KeyPress, clock + 530);
        } else if (next == QLatin1String("pairs")) {
            // X's repeats, read before their press was queued.
            system_key(behind.key, QEvent::KeyRelease, clock + 500);
            system_key(behind.key, QEvent::KeyPress, clock + 500);
            system_key(behind.key, QEvent::KeyRelease, clock + 530);
            system_key(behind.key, QEvent::KeyPress, clock + 530);
        } else if (next == QLatin1String("same ms")) {
            system_key(behind.key, QEvent::KeyRelease, clock);
            system_key(behind.key, QEvent::KeyPress, clock);
        } else if (next == QLatin1String("again")) {
            system_key(behind.key, QEvent::KeyRelease, clock + 100);
            system_key(behind.key, QEvent::KeyPress, clock + 300);
        } else if (next == QLatin1String("lost")) {
            system_key(behind.key, QEvent::KeyPress, clock + 5000);
            system_key(behind.key, QEvent::KeyRelease, clock + 5100);
            system_key(behind.key, QEvent::KeyPress, clock + 5200);
        } else {
            for (int press = 0; press < 2; ++press) {
                QKeyEvent sent(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="));
                QApplication::sendEvent(&behind, &sent);
            }
        }
        system_key(behind.key, QEvent::KeyRelease, clock + 6000);
        QCOMPARE(behind.presses, taken_behind);
        // Its release goes up where it went down: a window that saw no press of it takes none.
        QCOMPARE(behind.releases, taken_behind > 0 ? 1 : 0);
    }

    // A release acts on the window its press went down on, and nowhere else: not on the
    // window in front once the press closed its own, not where no press was seen.
    void a_release_acts_only_where_its_key_went_down_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("released_here");
        QTest::newRow("pressed here") << "here" << 1;
        QTest::newRow("pressed here within the program") << "program" << 1;
        QTest::newRow("pressed on a window gone since") << "gone" << 0;
        QTest::newRow("pressed on a window still there") << "other" << 0;
        QTest::newRow("no press seen (another program had it)") << "none" << 0;
    }
    void a_release_acts_only_where_its_key_went_down()
    {
        QFETCH(QString, pressed);
        QFETCH(int, released_here);
        static ulong clock = 5000000;
        clock += 100000;
        counting_window here;
        QVERIFY(show_active(&here));
        counting_window other;
        if (pressed == QLatin1String("here")) {
            system_key(here.key, QEvent::KeyPress, clock);
        } else if (pressed == QLatin1String("program")) {
            QKeyEvent sent(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="));
            QApplication::sendEvent(&here, &sent);
        } else if (pressed == QLatin1String("gone")) {
            counting_window front;
            QVERIFY(show_active(&front));
            system_key(front.key, QEvent::KeyPress, clock);
        } else if (pressed == QLatin1String("other")) {
            system_key(other.key, QEvent::KeyPress, clock);
        }
        system_key(here.key, QEvent::KeyRelease, clock + 100);
        QCOMPARE(here.releases, released_here);
    }

    // Held on its own window, a key repeats there (a held Backspace), however it repeats.
    void a_held_key_repeats_on_its_own_window()
    {
        counting_window w;
        QVERIFY(show_active(&w));
        system_key(w.key, QEvent::KeyPress, 50000);
        system_key(w.key, QEvent::KeyPress, 50500);
        system_key(w.key, QEvent::KeyRelease, 50530, true);
        system_key(w.key, QEvent::KeyPress, 50530, true);
        system_key(w.key, QEvent::KeyRelease, 50560);
        system_key(w.key, QEvent::KeyPress, 50560);
        system_key(w.key, QEvent::KeyRelease, 50590);
        QCOMPARE(w.presses, 4);
    }

    // A box closed by the keyboard's "=", and "=" pressed again 0.1 s later on the window
    // that came back in front: its bounce, dropped, unless a touch came between, which
    // makes it a press of its own; so does another key between, or a press past the
    // bounce.
    void a_touch_between_makes_a_keyboard_key_a_press_of_its_own_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("after_ms");
        QTest::addColumn<int>("taken");
        QTest::newRow("nothing between: its bounce") << "nothing" << 100 << 0;
        QTest::newRow("a touch between") << "touch" << 100 << 1;
        QTest::newRow("another key between") << "key" << 100 << 1;
        QTest::newRow("nothing between, past the bounce") << "nothing" << k_box_deaf_ms << 1;
    }
    void a_touch_between_makes_a_keyboard_key_a_press_of_its_own()
    {
        QFETCH(QString, between);
        QFETCH(int, after_ms);
        QFETCH(int, taken);
        static ulong clock = 9000000;
        clock += 100000;
        counting_window behind;
        QVERIFY(show_active(&behind));
        QKeyEvent closer(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier, QStringLiteral("="));
        closer.setTimestamp(clock);
        note_key_closed_box(closer);
        if (between == QLatin1String("touch")) {
            QTest::mouseClick(&behind, Qt::LeftButton);
        } else if (between == QLatin1String("key")) {
            QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            other.setTimestamp(clock + 50);
            QSpontaneKeyEvent::setSpontaneous(&other);
            QApplication::instance()->notify(behind.key, &other);
        }
        system_key(behind.key, QEvent::KeyPress, clock + ulong(after_ms));
        system_key(behind.key, QEvent::KeyRelease, clock + ulong(after_ms) + 20);
        QCOMPARE(behind.presses, taken);
    }
};

QTEST_MAIN(tst_widgets_focus_return)
#include "tst_widgets_focus_return.moc"
