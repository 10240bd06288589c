// Panel keys and the dialog in front: a toolkit box that one of our dialogs opens over
// itself, parented to it, gets the keys; the dialog behind it gets none. A box gets the
// keys read while it was being built. Keys that wait for the next dialog keep their
// order, and past the bound the oldest go.
#include "shell/services/uartkeypad_thread.h"
#include "widgets/keypad_link.h"
#include "widgets/modal_answers.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"
#include "widgets_test_util.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {
// Counts the key presses that reach one widget.
class key_count : public QObject {
public:
    explicit key_count(QWidget* w) { w->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++presses;
        return QObject::eventFilter(o, e);
    }
};

// A dialog of ours that records the panel keys it is handed.
class key_recorder : public QDialog {
    Q_OBJECT
public:
    QList<int> keys;
public slots:
    void do_uartkeypad_pressed(int n_idx) { keys << n_idx; }
};

// A dialog of ours whose "=" opens a dialog over it, as the parameter and file dialogs
// do, and whose Home closes it.
class box_opener : public QDialog {
    Q_OBJECT
public:
    std::function<void()> on_equal;
    int equal_keys = 0;
public slots:
    void do_uartkeypad_pressed(int n_idx) { deliver_panel_key(this, n_idx); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Equal) {
            ++equal_keys;
            on_equal();
        } else if (e->key() == Qt::Key_Escape) {
            keypad_detach(this);
            close();
        }
    }
};

// A widget that records the keys it is sent.
class key_log : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

constexpr int k_panel_equal = 13;
constexpr int k_panel_home = 20; // the panel's Home key: Escape
} // namespace

class tst_widgets_keypad_link : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    // Each key of the front panel reaches the dialog as the key printed on it, by the
    // index its keypad reports; the seven places without a key send nothing.
    void each_panel_key_arrives_as_the_key_printed_on_it()
    {
        const int printed[32] = {
            Qt::Key_Period, Qt::Key_7,  Qt::Key_4,     Qt::Key_1,  Qt::Key_F6,     Qt::Key_F9,
            Qt::Key_F5,     Qt::Key_F1, Qt::Key_0,     Qt::Key_8,  Qt::Key_5,      Qt::Key_2,
            Qt::Key_F8,     Qt::Key_Equal, Qt::Key_F7, Qt::Key_F2, Qt::Key_Minus,  Qt::Key_9,
            Qt::Key_6,      Qt::Key_3,  Qt::Key_Escape, Qt::Key_F10, Qt::Key_Backspace, Qt::Key_F3,
            0, 0, 0, 0, 0, 0, 0, Qt::Key_F4};
        key_log w;
        for (int i = 0; i < 32; ++i) {
            w.keys.clear();
            deliver_panel_key(&w, i);
            QCOMPARE(w.keys, printed[i] ? QList<int>{printed[i]} : QList<int>{});
        }
    }

    // A number pad, which holds the keypad, opens a toolkit question box parented to it:
    // a window over the pad's own, but not a key pop-up that lets keys through. While
    // the box is in front "=" is its OK and Home its Cancel; the pad, with a number
    // ready to be taken, gets no key. With the box gone the keys are the pad's again.
    void a_toolkit_box_over_our_dialog_takes_the_panel_keys_data()
    {
        QTest::addColumn<int>("panel_key");
        QTest::addColumn<int>("answer");
        QTest::newRow("=") << k_panel_equal << int(QMessageBox::Ok);
        QTest::newRow("Home") << k_panel_home << int(QMessageBox::Cancel);
    }
    void a_toolkit_box_over_our_dialog_takes_the_panel_keys()
    {
        QFETCH(int, panel_key);
        QFETCH(int, answer);
        rvx_num_input pad;
        pad.set_input_text(QStringLiteral("42"));
        key_count pad_keys(&pad);
        int box_result = -1, pad_keys_behind_the_box = -1;
        bool box_closed_by_the_key = false, pad_open_behind_the_box = false, pad_held_the_keypad = false;
        on_next_modal([&](QWidget*) {
            pad_held_the_keypad = keypad_attached(&pad);
            QMessageBox box(QMessageBox::Question, QStringLiteral("Box"), QStringLiteral("Over the pad"),
                            QMessageBox::Ok | QMessageBox::Cancel, &pad);
            on_next_modal([&](QWidget* front) {
                const QPointer<QWidget> guarded(front);
                emit g_keypad_thread->uartkeypad_pressed(panel_key);
                box_closed_by_the_key = !guarded || !guarded->isVisible();
                pad_open_behind_the_box = pad.isVisible();
                pad_keys_behind_the_box = pad_keys.presses;
                if (!box_closed_by_the_key)
                    guarded->close(); // let the test go on and report
            }, &pad);
            box_result = box.exec();
            // The pad in front again: its own Home cancels it.
            on_next_modal([](QWidget*) { emit g_keypad_thread->uartkeypad_pressed(k_panel_home); });
        }, nullptr, [&pad](QWidget* w) { return w == &pad; });
        pad.exec(); // modal, as the parameter dialogs run it

        QVERIFY(pad_held_the_keypad);
        QVERIFY(box_closed_by_the_key);
        QCOMPARE(box_result, answer);
        QVERIFY(pad_open_behind_the_box);
        QCOMPARE(pad_keys_behind_the_box, 0);
        QVERIFY(!pad.isVisible());
        QVERIFY(!pad.is_accepted); // closed by its own Home, not by the box's "="
        QCOMPARE(pad_keys.presses, 1);
    }

    // "=" opens a notice, and the keypad's next keys, "=" and Home, come in the same
    // burst, read before the box shows. The box took the keypad as it was built: "=" is
    // its OK, not a second "=" for the dialog beneath, which stays open until Home, the
    // key after, closes it. (A question would drop such keys: tst_widgets_message_box.)
    void a_key_pressed_as_a_box_opens_belongs_to_the_box()
    {
        box_opener beneath;
        keypad_attach(&beneath);
        int boxes = 0, answered_ok = 0;
        bool open_behind_the_box = false;
        beneath.on_equal = [&] {
            ++boxes;
            if (run_message_box(&beneath, 0, QStringLiteral("Done")))
                ++answered_ok;
            open_behind_the_box = beneath.isVisible();
        };
        // As the keypad worker's signals arrive: queued, all before the first is handled.
        for (int key : {k_panel_equal, k_panel_equal, k_panel_home})
            QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Qt::QueuedConnection, Q_ARG(int, key));
        beneath.exec();

        QCOMPARE(beneath.equal_keys, 1);
        QCOMPARE(boxes, 1);
        QCOMPARE(answered_ok, 1);
        QVERIFY(open_behind_the_box);
        QVERIFY(!beneath.isVisible()); // closed by its own Home
        QVERIFY(!keypad_attached(&beneath));
    }

    // A box went by itself as the user pressed "=": the keypad worker reads the key at
    // once, but the GUI thread, busy with the dialog beneath (storing, drawing), gets to
    // it only after the time keys are dropped. Read while they were, it is dropped all
    // the same: it was meant for the box, and the dialog takes no "=" nobody pressed for
    // it. So too for an "=" read before the box went and waiting while the keypad was
    // being handed over, handed out only after that time. Home, read after that time, is
    // the dialog's.
    void a_key_read_as_a_box_went_by_itself_is_dropped_however_late_data()
    {
        QTest::addColumn<bool>("waiting"); // read while no dialog held the keypad
        QTest::newRow("read as it went") << false;
        QTest::newRow("read before, waiting for the keypad's next holder") << true;
    }
    void a_key_read_as_a_box_went_by_itself_is_dropped_however_late()
    {
        QFETCH(bool, waiting);
        key_recorder front;
        front.setWindowModality(Qt::ApplicationModal);
        front.show();
        keypad_attach(&front);
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&front));
        const auto read_on_the_worker_thread = [](int index) {
            QScopedPointer<QThread> reader(QThread::create([index] { emit g_keypad_thread->uartkeypad_pressed(index); }));
            reader->start();
            return reader->wait(30000);
        };

        if (waiting) {
            // The keypad being handed over: the key waits for the dialog that takes it.
            keypad_detach(&front);
            QVERIFY(read_on_the_worker_thread(k_panel_equal));
            QCoreApplication::processEvents();
            QVERIFY(front.keys.isEmpty());
        }
        drop_keys_for(k_box_deaf_ms);
        if (!waiting)
            QVERIFY(read_on_the_worker_thread(k_panel_equal));
        // Busy, not handling events, until keys are taken again.
        while (panel_keys_dropped_now()) {
        }
        if (waiting)
            keypad_attach(&front);
        QVERIFY(read_on_the_worker_thread(k_panel_home));
        QTRY_VERIFY(!front.keys.isEmpty() && front.keys.last() == k_panel_home);
        QCOMPARE(front.keys, QList<int>{k_panel_home});
        keypad_detach(&front);
        front.hide();
    }

    // Keys read while our dialog in front has not yet taken the keypad wait for it. Past
    // the bound the oldest are dropped, each with a warning: the keys the user pressed
    // last are the ones that count.
    void waiting_keys_past_the_bound_drop_the_oldest()
    {
        key_recorder front;
        keypad_attach(&front); // joins the worker's signal
        keypad_detach(&front);
        front.setWindowModality(Qt::ApplicationModal);
        front.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&front));

        const int extra = 5;
        const int sent = k_keypad_waiting_keys_max + extra;
        for (int i = 0; i < extra; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("panel key \\d+ dropped")));
        for (int i = 0; i < sent; ++i)
            emit g_keypad_thread->uartkeypad_pressed(i % 32);
        QVERIFY(front.keys.isEmpty());

        keypad_attach(&front);
        QTRY_COMPARE(front.keys.size(), k_keypad_waiting_keys_max);
        QList<int> expected;
        for (int i = extra; i < sent; ++i)
            expected << i % 32;
        QCOMPARE(front.keys, expected);
        keypad_detach(&front);
        front.hide();
    }
};

QTEST_MAIN(tst_widgets_keypad_link)
#include "tst_widgets_keypad_link.moc"
