// Message box: defaults, countdown (a question left alone answers no), keys per page,
// panel keys through the keypad worker, check box, F1, size and screenshots.
#include "app/base/file_io.h"
#include "app/base/refused_files.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_left_text.h"
#include "app/calfiles/next_start.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/box_lists.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"
#include "widgets_test_util.h"
#include "modal_answers.h"
#include "widgets/screen_checks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTranslator>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
QString text_of(rvx_message_box& box, const char* name)
{
    return box.findChild<QPushButton*>(QLatin1String(name))->text();
}
void tick(rvx_message_box& box)
{
    QVERIFY(QMetaObject::invokeMethod(&box, "tmr_update"));
}
bool keypad_connected(QObject* box)
{
    return keypad_attached(box);
}
} // namespace

class tst_widgets_message_box : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void defaults_after_construction()
    {
        rvx_message_box box;
        QVERIFY(box.b_ok);
        QVERIFY(box.b_unchecked);
        QVERIFY(box.b_auto_close);
        QCOMPARE(box.findChild<QStackedWidget*>()->currentIndex(), 1);
        QVERIFY(box.findChild<QCheckBox*>()->isHidden());
        QVERIFY(box.findChild<QLabel*>(QStringLiteral("lblMsg1"))->text().isEmpty());
        QCOMPARE(box.size(), QSize(350, 184));
        QCOMPARE(box.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblMsgTtile"))->styleSheet(), g_title_label_styles[0]);
        QVERIFY(keypad_connected(&box));
    }

    void notice_counts_down_on_ok_and_closes_with_ok()
    {
        rvx_message_box box;
        box.show();
        QCOMPARE(text_of(box, "btnOkB"), QStringLiteral("Ok"));
        for (int left = 10; left >= 1; --left) {
            tick(box);
            const QString expected = QStringLiteral("Ok(%1)").arg(left);
            QCOMPARE(text_of(box, "btnOkB"), expected);
            QCOMPARE(text_of(box, "btnOkA"), expected);
            QCOMPARE(text_of(box, "btnCancelA"), QStringLiteral("Cancel"));
            QVERIFY(box.isVisible());
        }
        tick(box);
        QVERIFY(!box.isVisible());
        QVERIFY(box.b_ok);
        QVERIFY(!keypad_connected(&box));
    }

    void question_left_alone_answers_no()
    {
        rvx_message_box box;
        box.set_page(0);
        box.show();
        for (int left = 10; left >= 1; --left) {
            tick(box);
            QCOMPARE(text_of(box, "btnCancelA"), QStringLiteral("Cancel(%1)").arg(left));
            QCOMPARE(text_of(box, "btnOkA"), QStringLiteral("Ok"));
        }
        tick(box);
        QVERIFY(!box.isVisible());
        QVERIFY(!box.b_ok);
    }

    void question_answered_ok_stays_ok_through_later_ticks()
    {
        rvx_message_box box;
        box.set_page(0);
        box.set_timeout(2);
        box.show();
        tick(box);
        box.findChild<QPushButton*>(QStringLiteral("btnOkA"))->click();
        tick(box);
        tick(box);
        QVERIFY(box.b_ok);
    }

    void question_closed_by_the_window_system_answers_no()
    {
        rvx_message_box box;
        box.set_page(0);
        box.show();
        box.close();
        QVERIFY(!box.b_ok);
    }

    void without_auto_close_the_box_waits()
    {
        rvx_message_box box;
        box.set_page(0);
        box.set_auto_close(false);
        box.show();
        for (int i = 0; i < 20; ++i)
            tick(box);
        QVERIFY(box.isVisible());
        QCOMPARE(text_of(box, "btnOkA"), QStringLiteral("Ok"));
        QCOMPARE(text_of(box, "btnCancelA"), QStringLiteral("Cancel"));
    }

    // A report that something held, or to be kept, is gone stands until Ok, and so does
    // one that the kit, the calibration, a file or a setting changed, one that something
    // was not done or says what to do ("Cable calibration failed", "Please Do
    // Calibration"), and a notice that names files: however long nobody looks (twenty
    // ticks of its timer, twenty seconds), no count runs on its key and it does not go
    // by itself; "=" closes it once it takes keys.
    void a_box_that_must_be_read_waits_for_ok_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("names_files");
        QTest::newRow("lost") << int(box_kind::state_lost) << false;
        QTest::newRow("changed") << int(box_kind::changed) << false;
        QTest::newRow("not done") << int(box_kind::not_done) << false;
        QTest::newRow("not done, naming files") << int(box_kind::not_done) << true;
        QTest::newRow("a notice naming files") << int(box_kind::done) << true;
    }
    void a_box_that_must_be_read_waits_for_ok()
    {
        QFETCH(int, kind);
        QFETCH(bool, names_files);
        rvx_message_box box;
        box.set_kind(box_kind(kind));
        box.set_message(false, QStringLiteral("line"));
        if (names_files)
            box.set_message(true, {listed(QStringLiteral("Not copied: %1"), {QStringLiteral("a.csv"), QStringLiteral("b.csv")})},
                            QStringLiteral("; "));
        box.show();
        for (int i = 0; i < 20; ++i)
            tick(box);
        QVERIFY(box.isVisible());
        QCOMPARE(text_of(box, "btnOkB"), QStringLiteral("Ok"));
        QVERIFY(box.findChild<QPushButton*>(QStringLiteral("btnOkB"))->isVisible());
        QVERIFY(!box.findChild<QPushButton*>(QStringLiteral("btnCancelA"))->isVisible());
        QTRY_VERIFY(box.takes_keys());
        QTest::keyClick(&box, Qt::Key_Equal);
        QVERIFY(!box.isVisible());
        QVERIFY(box.b_ok);
    }

    // What the screens read and refused is said in one box that waits for Ok, each file
    // with its cause, size and what stands in its place; a file is told once in a run,
    // however often it is read again.
    void files_not_read_are_told_once_in_a_box_that_waits()
    {
        take_refused_files();
        const bounded_read fifo{read_status::not_regular, 0};
        const bounded_read huge{read_status::too_large, 3'000'000'000};
        const char* defaults = QT_TRANSLATE_NOOP("QObject", "Its defaults are in force");
        const char* builtin = QT_TRANSLATE_NOOP("QObject", "The built-in list is shown; the file is kept as it is");
        note_refused_file(QStringLiteral("settings/TpmDevSetting.ini"), fifo, defaults);
        note_refused_file(QStringLiteral("settings/cable_para.csv"), huge, builtin);
        note_refused_file(QStringLiteral("settings/TpmDevSetting.ini"), fifo, defaults);
        note_refused_file(QStringLiteral("settings/GainSetting.ini"), bounded_read{read_status::cannot_open, 0}, defaults);
        {
            modal_answers user;
            tell_files_not_read(nullptr);
            QCOMPARE(user.boxes(),
                     QStringList{QStringLiteral("Warning: 2 stored files were not read | "
                                                "TpmDevSetting.ini: It is not a regular file. Its defaults are in force; "
                                                "cable_para.csv: It is too large: 3.00 GB. The built-in list is shown; "
                                                "the file is kept as it is")});
            QCOMPARE(user.waiting_boxes(), user.boxes());
        }
        modal_answers user;
        note_refused_file(QStringLiteral("settings/TpmDevSetting.ini"), fifo, defaults);
        tell_files_not_read(nullptr);
        QCOMPARE(user.log.size(), 0);
        // One file, a cause not told before: "A stored file".
        note_refused_file(QStringLiteral("settings/TpmDevSetting.ini"), huge, defaults);
        tell_files_not_read(nullptr);
        QCOMPARE(user.boxes(), QStringList{QStringLiteral("Warning: A stored file was not read | TpmDevSetting.ini: "
                                                          "It is too large: 3.00 GB. Its defaults are in force")});
    }

    // The box of files not read is told once: it names every file, each entry whole with
    // its cause and outcome, however many and however long (stored over the PC link). It
    // grows to the lines they take, then scrolls, and keeps within the panel; nothing
    // it shows is cut.
    void every_file_not_read_is_named_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("repeats"); // of the name's stem
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("five short: seven lines, the box grows") << 5 << 9 << false;
        QTest::newRow("twelve long: more than the panel holds, it scrolls") << 12 << 12 << true;
    }
    void every_file_not_read_is_named()
    {
        QFETCH(int, files);
        QFETCH(int, repeats);
        QFETCH(bool, scrolls);
        take_refused_files();
        const bounded_read fifo{read_status::not_regular, 0};
        const char* defaults = QT_TRANSLATE_NOOP("QObject", "Its defaults are in force");
        QStringList entries;
        for (int i = 0; i < files; ++i) {
            const QString name = QStringLiteral("Feeder_%1_").arg(i).repeated(repeats) + QStringLiteral(".ini");
            note_refused_file(QStringLiteral("settings/") + name, fifo, defaults);
            entries << name + QStringLiteral(": It is not a regular file. Its defaults are in force");
        }
        QSize size;
        QStringList cut;
        bool scrolled = false;
        modal_answers user;
        user.then([&](QDialog* d) {
            size = d->size();
            cut = clipped_texts(d);
            auto* area = d->findChild<QScrollArea*>(QStringLiteral("lblMsg2Scroll"));
            scrolled = area && area->isVisible() && area->verticalScrollBar()->maximum() > 0;
            modal_answers::ok_or_close(d);
        });
        tell_files_not_read(nullptr);
        QCOMPARE(user.log.size(), 1);
        QCOMPARE(QString(user.log.first().line2).remove(QChar(0x200B)), entries.join(QStringLiteral("; ")));
        QVERIFY2(size.width() <= 800 && size.height() <= 480, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(scrolled, scrolls);
    }

    void timeout_zero_closes_at_the_first_tick()
    {
        rvx_message_box box;
        box.set_timeout(0);
        box.show();
        tick(box);
        QVERIFY(!box.isVisible());
        QCOMPARE(text_of(box, "btnOkB"), QStringLiteral("Ok"));
        QVERIFY(box.b_ok);
    }

    // However a box closes, its count run out too, the focus goes back where it was,
    // also when the dialog it came over closes right after it: the window under both is
    // the active one again, the key that had its focus with it, so that the keyboard's
    // keys reach it and its frame shows.
    void focus_returns_however_the_box_closes_data()
    {
        QTest::addColumn<bool>("timed_out");
        QTest::newRow("count run out") << true;
        QTest::newRow("OK by =") << false;
    }
    void focus_returns_however_the_box_closes()
    {
        QFETCH(bool, timed_out);
        QDialog screen;
        auto* first = new QPushButton(QStringLiteral("first"), &screen);
        auto* second = new QPushButton(QStringLiteral("second"), &screen);
        second->move(0, 50);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        second->setFocus();
        QDialog over;
        over.show();
        QVERIFY(QTest::qWaitForWindowActive(&over));
        {
            rvx_message_box box;
            if (timed_out)
                box.set_timeout(0);
            else
                QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Equal); });
            box.exec();
        }
        over.hide();
        QTRY_COMPARE(QApplication::activeWindow(), &screen);
        QCOMPARE(QApplication::focusWidget(), second);
        Q_UNUSED(first);
    }

    void exec_returns_by_itself()
    {
        rvx_message_box notice;
        notice.set_timeout(1);
        notice.exec();
        QVERIFY(notice.b_ok);

        rvx_message_box question;
        question.set_page(0);
        question.set_timeout(1);
        question.exec();
        QVERIFY(!question.b_ok);
    }

    void keys_per_page_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("question =") << 0 << int(Qt::Key_Equal) << true << true;
        QTest::newRow("question Escape") << 0 << int(Qt::Key_Escape) << true << false;
        QTest::newRow("question Home") << 0 << int(Qt::Key_Home) << true << false;
        QTest::newRow("question F2") << 0 << int(Qt::Key_F2) << false << false;
        QTest::newRow("notice =") << 1 << int(Qt::Key_Equal) << true << true;
        // A box with one key: Home (the panel's arrives as Escape) closes it as "=" does.
        QTest::newRow("notice Escape") << 1 << int(Qt::Key_Escape) << true << true;
        QTest::newRow("notice Home") << 1 << int(Qt::Key_Home) << true << true;
        QTest::newRow("no buttons =") << 2 << int(Qt::Key_Equal) << true << true;
        QTest::newRow("no buttons Escape") << 2 << int(Qt::Key_Escape) << false << true;
    }
    void keys_per_page()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(bool, ok);
        rvx_message_box box;
        box.set_page(page);
        box.show();
        QTRY_VERIFY(box.takes_keys());
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(!box.isVisible(), closes);
        if (closes)
            QCOMPARE(box.b_ok, ok);
        else
            QVERIFY(keypad_connected(&box));
    }

    void pc_keys_reach_the_box_through_the_focused_button()
    {
        rvx_message_box box;
        box.set_page(0);
        box.show();
        QApplication::setActiveWindow(&box);
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("btnOkA"));
        ok->setFocus();
        QTRY_VERIFY(box.takes_keys());
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(!box.isVisible());
        QVERIFY(!box.b_ok);
    }

    void panel_keys_arrive_through_the_keypad_worker_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("ok");
        // No row closes its box with the key the row before closed one with: that would be
        // a repeat of the key that closed a box, which the next box never gets.
        QTest::newRow("Home on a notice") << 1 << 20 << true << true;
        QTest::newRow("= on a question") << 0 << 13 << true << true;
        QTest::newRow("Escape on a question") << 0 << 20 << true << false;
        QTest::newRow("digit") << 0 << 1 << false << true;
        QTest::newRow("no key") << 0 << 25 << false << true;
        QTest::newRow("outside the table") << 0 << 40 << false << true;
    }
    void panel_keys_arrive_through_the_keypad_worker()
    {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(bool, closes);
        QFETCH(bool, ok);
        rvx_message_box box;
        box.set_page(page);
        box.show();
        QTRY_VERIFY(box.takes_keys());
        emit g_keypad_thread->uartkeypad_pressed(index);
        QCOMPARE(!box.isVisible(), closes);
        if (closes) {
            QCOMPARE(box.b_ok, ok);
            QVERIFY(!keypad_connected(&box)); // handed back before closing
        }
    }

    // A question that would drop stored work, and a report that something was not done,
    // take no key for their first half second on the screen: the bounce of the key that
    // opened the box, or the second press of a double press, is dropped, whether it comes
    // from the panel or a keyboard, to the box or to the key with the frame. The same key
    // once the box was there to see answers or closes it. A touch needs eyes on the
    // screen: it answers at once.
    void a_question_drops_the_keys_of_its_first_moment_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ok");
        for (const bool question : {true, false}) {
            const char* kind = question ? "question, " : "report, ";
            QTest::addRow("%spanel =", kind) << question << "panel =" << true;
            if (question)
                QTest::addRow("%spanel Escape", kind) << question << "panel Escape" << false;
            QTest::addRow("%skeyboard = to the box", kind) << question << "keyboard =" << true;
            QTest::addRow("%skeyboard Space on OK", kind) << question << "Space" << true;
            QTest::addRow("%skeyboard Return on OK", kind) << question << "Return" << true;
        }
    }
    void a_question_drops_the_keys_of_its_first_moment()
    {
        QFETCH(bool, question);
        QFETCH(QString, how);
        QFETCH(bool, ok);
        rvx_message_box box;
        box.set_kind(question ? box_kind::question : box_kind::not_done);
        box.set_auto_close(false);
        auto* ok_key = box.findChild<QPushButton*>(QLatin1String(question ? "btnOkA" : "btnOkB"));
        QSignalSpy ok_clicks(ok_key, &QAbstractButton::clicked);
        // The keyboard's key that opened the box went down and up on the screen behind:
        // pressed again in the box's first moment, it is a double press.
        QWidget behind;
        if (how.startsWith(QLatin1String("keyboard")) || how == QLatin1String("Space") || how == QLatin1String("Return"))
            QTest::keyClick(&behind, how == QLatin1String("Space")    ? Qt::Key_Space
                                     : how == QLatin1String("Return") ? Qt::Key_Return
                                                                      : Qt::Key_Equal);
        const auto press = [&] {
            if (how == QLatin1String("panel ="))
                emit g_keypad_thread->uartkeypad_pressed(13);
            else if (how == QLatin1String("panel Escape"))
                emit g_keypad_thread->uartkeypad_pressed(20);
            else if (how == QLatin1String("keyboard ="))
                QTest::keyClick(&box, Qt::Key_Equal);
            else
                QTest::keyClick(ok_key, how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        };
        box.show();
        // No event has run since the show: this is the box's first moment.
        QVERIFY(!box.takes_keys());
        press();
        QVERIFY(box.isVisible());
        QCOMPARE(ok_clicks.count(), 0);
        QTRY_VERIFY(box.takes_keys());
        press();
        QVERIFY(!box.isVisible());
        QCOMPARE(box.b_ok, ok);
        QCOMPARE(ok_clicks.count(), ok ? 1 : 0);
    }
    // In a question's first moment the panel key that repeats the key read just before it
    // (the bounce of the "=" that opened it, a double press) goes, and any other key
    // pressed at it waits until it takes keys, then answers it: "." then "=" typed as it
    // shows (right after the question before it) takes the frame to Ok and presses it,
    // where they were lost before and "=" alone then pressed Cancel. Closed first by a
    // touch, the box takes the keys that waited for it with it: none reaches the dialog
    // beneath.
    void a_question_holds_the_keys_pressed_at_it_in_its_first_moment_data()
    {
        QTest::addColumn<bool>("keyboard"); // else the panel
        QTest::addColumn<bool>("touched_first");
        for (const bool keyboard : {false, true}) {
            const char* from = keyboard ? "keyboard" : "panel";
            QTest::addRow("%s, answered by the keys held", from) << keyboard << false;
            QTest::addRow("%s, answered by a touch first", from) << keyboard << true;
        }
    }
    void a_question_holds_the_keys_pressed_at_it_in_its_first_moment()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, touched_first);
        constexpr int k_dot = 0, k_equals = 13;
        rvx_message_box box;
        box.set_kind(box_kind::drop_question);
        box.set_auto_close(false);
        auto* ok_key = box.findChild<QPushButton*>(QStringLiteral("btnOkA"));
        QSignalSpy ok_clicks(ok_key, &QAbstractButton::clicked);
        // The keyboard's keys go where its focus is, in the box.
        const auto type = [&box](Qt::Key key) {
            QWidget* to = QApplication::focusWidget();
            QTest::keyClick(to && to->window() == &box ? to : static_cast<QWidget*>(&box), key);
        };
        // The "=" that answered the question before, read just before this one holds the
        // keypad, or gone up on the window behind.
        QWidget behind;
        if (keyboard) {
            QTest::keyClick(&behind, Qt::Key_Equal);
        } else {
            keypad_detach(&box);
            emit g_keypad_thread->uartkeypad_pressed(k_equals);
            keypad_attach(&box);
        }
        box.show();
        QVERIFY(!box.takes_keys());
        if (keyboard) {
            type(Qt::Key_Equal); // its double press
            type(Qt::Key_Period);
            type(Qt::Key_Equal);
        } else {
            emit g_keypad_thread->uartkeypad_pressed(k_equals); // its bounce
            emit g_keypad_thread->uartkeypad_pressed(k_dot);
            emit g_keypad_thread->uartkeypad_pressed(k_equals);
        }
        QVERIFY(box.isVisible());
        QCOMPARE(ok_clicks.count(), 0);
        if (touched_first) {
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnCancelA")), Qt::LeftButton);
            QVERIFY(!box.isVisible());
            QCOMPARE(box.b_ok, false);
            // The dialog that takes the keypad next, a notice that takes keys at once: the
            // "=" held for the question does not close it.
            rvx_message_box next;
            next.set_auto_close(false);
            next.show();
            QVERIFY(next.takes_keys());
            // Past the moment the question would have taken its keys.
            QTRY_VERIFY(box.takes_keys());
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(next.isVisible());
            emit g_keypad_thread->uartkeypad_pressed(k_dot); // a key for it acts on it
            emit g_keypad_thread->uartkeypad_pressed(k_equals);
            QTRY_VERIFY(!next.isVisible());
            return;
        }
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(ok_clicks.count(), 1);
        QCOMPARE(box.b_ok, true);
    }

    // A question whose Ok drops something recorded or stored (a file, a calibration, a
    // trend, settings) opens with the frame on Cancel, the key that keeps it, and the
    // frame comes back there after the check box is touched: the panel's "=", a
    // keyboard's "=", Return or Space keep it; only Ok (touched, or framed by ".") drops it. A question
    // that drops nothing opens on Ok.
    void a_question_that_drops_opens_on_the_key_that_keeps_data()
    {
        QTest::addColumn<bool>("drops");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ok");
        for (const QString how : {"panel =", "keyboard =", "Return", "Space", "check box, then panel ="})
            QTest::addRow("drops, %s", qPrintable(how)) << true << how << false;
        QTest::newRow("drops, Ok touched") << true << "Ok touched" << true;
        QTest::newRow("drops nothing, panel =") << false << "panel =" << true;
    }
    void a_question_that_drops_opens_on_the_key_that_keeps()
    {
        QFETCH(bool, drops);
        QFETCH(QString, how);
        QFETCH(bool, ok);
        rvx_message_box box;
        box.set_kind(drops ? box_kind::drop_question : box_kind::question);
        box.set_auto_close(false);
        box.set_check_visible(how.startsWith(QLatin1String("check box")));
        QVERIFY(show_active(&box));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(drops ? "btnCancelA" : "btnOkA"));
        QTRY_VERIFY(box.takes_keys());
        if (how == QLatin1String("Ok touched")) {
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnOkA")), Qt::LeftButton);
        } else if (how == QLatin1String("keyboard =")) {
            QTest::keyClick(&box, Qt::Key_Equal);
        } else if (how == QLatin1String("Return") || how == QLatin1String("Space")) {
            QTest::keyClick(QApplication::focusWidget(), how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        } else {
            if (how.startsWith(QLatin1String("check box"))) {
                // A touch on the box to tick, and one beside it on the check's row.
                auto* check = box.findChild<QCheckBox*>();
                QStyleOptionButton option;
                option.initFrom(check);
                const QRect tick = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
                QTest::mouseClick(check, Qt::LeftButton, {}, tick.center());
                QVERIFY(check->isChecked());
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->width() - 2, check->height() / 2));
            }
            emit g_keypad_thread->uartkeypad_pressed(13);
        }
        QVERIFY(!box.isVisible());
        QCOMPARE(box.b_ok, ok);
    }

    // The panel has no Tab or arrow: its "." takes the frame to the next key of the box,
    // its "-" to the one before, round from either end, and "=" presses the key framed;
    // Home is Cancel wherever the frame is. The same keys typed on a PC keyboard (at the
    // key with the frame) do the same. A box with one key keeps the frame on it.
    void the_point_and_minus_take_the_frame_to_either_answer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("ok");
        const int drops = int(box_kind::drop_question);
        const int asks = int(box_kind::question);
        const int notice = int(box_kind::not_done);
        for (const char* path : {"panel", "keyboard"}) {
            QTest::addRow("%s: drops, . =", path) << drops << QStringLiteral("%1 . =").arg(path) << true;
            QTest::addRow("%s: drops, - =", path) << drops << QStringLiteral("%1 - =").arg(path) << true;
            QTest::addRow("%s: drops, . . = (round)", path) << drops << QStringLiteral("%1 . . =").arg(path) << false;
            QTest::addRow("%s: drops, . - =", path) << drops << QStringLiteral("%1 . - =").arg(path) << false;
            QTest::addRow("%s: drops, . Home", path) << drops << QStringLiteral("%1 . Home").arg(path) << false;
            QTest::addRow("%s: asks, . =", path) << asks << QStringLiteral("%1 . =").arg(path) << false;
            QTest::addRow("%s: notice, . - =", path) << notice << QStringLiteral("%1 . - =").arg(path) << true;
        }
    }
    void the_point_and_minus_take_the_frame_to_either_answer()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(bool, ok);
        rvx_message_box box;
        box.set_kind(box_kind(kind));
        box.set_auto_close(false);
        QVERIFY(show_active(&box));
        QTRY_VERIFY(box.takes_keys());
        QStringList presses = keys.split(QLatin1Char(' '));
        const bool panel = presses.takeFirst() == QLatin1String("panel");
        const QHash<QString, int> index = {{".", 0}, {"-", 16}, {"=", 13}, {"Home", 20}};
        const QHash<QString, Qt::Key> code
            = {{".", Qt::Key_Period}, {"-", Qt::Key_Minus}, {"=", Qt::Key_Equal}, {"Home", Qt::Key_Escape}};
        for (const QString& press : presses) {
            QVERIFY2(box.isVisible(), qPrintable(QStringLiteral("closed before %1").arg(press)));
            if (panel) {
                emit g_keypad_thread->uartkeypad_pressed(index.value(press));
            } else {
                QVERIFY(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), code.value(press));
            }
        }
        QVERIFY(!box.isVisible());
        QCOMPARE(box.b_ok, ok);
    }

    // The count running down on a key changes its caption each second, never its width
    // (nor the other key's): a key that grew as its count did moved under the finger.
    void the_keys_keep_their_width_while_the_count_runs_down_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("ticks");
        for (const shown_language& l : k_shown_languages) {
            for (const int ticks : {10, 30}) {
                QTest::addRow("%s question, %d s", l.name, ticks)
                    << QString::fromLatin1(l.catalogue) << l.language << int(box_kind::drop_question) << ticks;
                QTest::addRow("%s notice, %d s", l.name, ticks)
                    << QString::fromLatin1(l.catalogue) << l.language << int(box_kind::done) << ticks;
            }
        }
    }
    void the_keys_keep_their_width_while_the_count_runs_down()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(int, ticks);
        const language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        rvx_message_box box;
        box.set_kind(box_kind(kind));
        box.set_timeout(ticks);
        box.set_title(QObject::tr("Warning"));
        box.set_message(false, QStringLiteral("Confirm Delete ?"));
        QVERIFY(show_active(&box));
        const QList<QPushButton*> keys = box.findChildren<QPushButton*>();
        QHash<QPushButton*, QRect> placed;
        for (QPushButton* key : keys)
            if (key->isVisible())
                placed.insert(key, key->geometry());
        QVERIFY(!placed.isEmpty());
        for (int n = 0; n < ticks; ++n) {
            tick(box);
            QVERIFY2(box.isVisible(), qPrintable(QStringLiteral("closed at tick %1").arg(n + 1)));
            box.layout()->activate();
            for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
                QPushButton* key = it.key();
                QVERIFY2(key->geometry() == it.value(),
                         qPrintable(QStringLiteral("tick %1: %2 \"%3\" moved or changed its width")
                                        .arg(n + 1).arg(key->objectName(), key->text())));
                QVERIFY2(key->sizeHint().width() <= key->width(),
                         qPrintable(QStringLiteral("tick %1: \"%2\" is cut").arg(n + 1).arg(key->text())));
            }
        }
        use_language_font(1);
    }

    // Wherever "." and "-" take it, the frame shows on the key it stands on, in every
    // colour scheme.
    void the_frame_shows_on_either_key_in_every_scheme_data() { add_display_mode_rows(); }
    void the_frame_shows_on_either_key_in_every_scheme()
    {
        QFETCH(int, mode);
        const display_mode_scope scheme(mode);
        rvx_message_box box;
        box.set_kind(box_kind::drop_question);
        box.set_auto_close(false);
        box.set_title(QStringLiteral("Tip"));
        box.set_message(false, QStringLiteral("Confirm Delete ?"));
        QVERIFY(show_active(&box));
        QTRY_VERIFY(box.takes_keys());
        for (const char* name : {"btnOkA", "btnCancelA"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
            const QStringList problems = screen_checks::focus_problems(&box);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, problems.join(QStringLiteral("; ")))));
        }
    }

    // A question counts down to Cancel; a key that works it (the panel's "." moving its
    // frame, a keyboard's Tab) starts its count again, so that it stands for as long as
    // the user works it, and goes by itself only a whole count after the last key.
    void a_question_being_worked_starts_its_count_again_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("panel .") << false;
        QTest::newRow("keyboard Tab") << true;
    }
    void a_question_being_worked_starts_its_count_again()
    {
        QFETCH(bool, keyboard);
        rvx_message_box box;
        box.set_kind(box_kind::question);
        QVERIFY(show_active(&box));
        QTRY_VERIFY(box.takes_keys());
        for (int worked = 0; worked < 3; ++worked) {
            for (int left = 10; left >= 2; --left)
                tick(box);
            QCOMPARE(text_of(box, "btnCancelA"), QStringLiteral("Cancel(2)"));
            if (keyboard)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                emit g_keypad_thread->uartkeypad_pressed(0); // "."
            QCOMPARE(text_of(box, "btnCancelA"), QStringLiteral("Cancel(10)"));
        }
        QVERIFY(box.isVisible());
        for (int left = 10; left >= 1; --left)
            tick(box);
        QVERIFY(box.isVisible());
        tick(box);
        QVERIFY(!box.isVisible());
        QVERIFY(!box.b_ok);
    }

    // A key dropped at a box (the keyboard's double press, the panel's bounce, a key of a
    // box that only tells in its first moment) shows: a frame round what the box holds
    // under its title, for a moment, in the scheme's colour that stands from the window
    // at 3:1. A key the box takes shows none.
    void a_dropped_key_shows_on_the_box_in_every_scheme_data() { add_display_mode_rows(); }
    void a_dropped_key_shows_on_the_box_in_every_scheme()
    {
        QFETCH(int, mode);
        const display_mode_scope scheme(mode);
        for (const bool keyboard : {true, false}) {
            rvx_message_box box;
            box.set_kind(box_kind::not_done);
            box.set_title(QStringLiteral("Error"));
            box.set_message(false, QStringLiteral("The file could not be written"));
            QVERIFY(show_active(&box));
            QVERIFY(!box.takes_keys());
            if (keyboard)
                QTest::keyClick(&box, Qt::Key_Equal);
            else
                emit g_keypad_thread->uartkeypad_pressed(13);
            QTRY_VERIFY(box.findChild<QWidget*>(QStringLiteral("keyNotTakenSign")));
            QWidget* sign = box.findChild<QWidget*>(QStringLiteral("keyNotTakenSign"));
            QVERIFY(sign->isVisible());
            QVERIFY(box.isVisible());
            // Round all under the title, its top just under it.
            const QImage shot = box.grab().toImage();
            const int top = box.findChild<QLabel*>(QStringLiteral("lblMsgTtile"))->geometry().bottom() + 2;
            const QColor drawn = shot.pixelColor(1, shot.height() / 2);
            QCOMPARE(drawn, key_not_taken_color(mode));
            QCOMPARE(shot.pixelColor(shot.width() / 2, top + 1), drawn);
            QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() / 2), drawn);
            QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 2), drawn);
            QVERIFY(contrast_ratio(drawn, QColor(display_scheme(mode).window)) >= 3.0);
            // Gone by itself; a key taken once the box takes keys shows none.
            QTRY_VERIFY(!sign->isVisible());
            QTRY_VERIFY(box.takes_keys());
            emit g_keypad_thread->uartkeypad_pressed(13);
            QVERIFY(!box.isVisible());
            QVERIFY(!sign->isVisible());
            // The next box's first key is no repeat of this one's.
            QTRY_VERIFY(!panel_key_repeats_the_closer_now(13));
        }
    }

    void a_touch_answers_a_question_at_once()
    {
        rvx_message_box box;
        box.set_page(0);
        box.set_auto_close(false);
        box.show();
        QVERIFY(!box.takes_keys());
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnOkA")), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QVERIFY(box.b_ok);
    }
    void a_notice_takes_keys_at_once()
    {
        rvx_message_box box;
        box.show();
        QVERIFY(box.takes_keys());
        emit g_keypad_thread->uartkeypad_pressed(13);
        QVERIFY(!box.isVisible());
    }

    // The one call picks the kind from the title: a "Tip" tells what was done and takes
    // keys at once; a "Warning", "Error" or "Fatal Error" tells what was not done and
    // takes none in its first moment, nor does a question or a report named as such.
    void the_kind_of_a_box_decides_its_first_moment_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kind"); // -1: by the title, -2: a question
        QTest::addColumn<bool>("keys_at_once");
        QTest::newRow("Tip") << 0 << -1 << true;
        QTest::newRow("Warning") << 1 << -1 << false;
        QTest::newRow("Error") << 2 << -1 << false;
        QTest::newRow("Fatal Error") << 3 << -1 << false;
        QTest::newRow("Tip question") << 0 << -2 << false;
        QTest::newRow("Tip question that drops") << 0 << int(box_kind::drop_question) << false;
        QTest::newRow("Tip that reports something not done") << 0 << int(box_kind::not_done) << false;
        QTest::newRow("Error named done") << 2 << int(box_kind::done) << true;
    }
    void the_kind_of_a_box_decides_its_first_moment()
    {
        QFETCH(int, level);
        QFETCH(int, kind);
        QFETCH(bool, keys_at_once);
        QList<bool> at_show;
        // Before the box's own handling of its show: its first moment.
        front_dialog::show_hook hook([&at_show](QWidget* w) {
            if (auto* box = qobject_cast<rvx_message_box*>(w))
                at_show << box->takes_keys();
        });
        act_on_next_modal<rvx_message_box>([](rvx_message_box* box) { QTest::keyClick(box, Qt::Key_Equal); });
        if (kind >= 0)
            run_message_box(nullptr, level, box_kind(kind), QStringLiteral("line"));
        else
            run_message_box(nullptr, level, QStringLiteral("line"), QString(), kind == -2);
        QCOMPARE(at_show, QList<bool>{keys_at_once});
    }

    void check_box_reports_unticked()
    {
        rvx_message_box box;
        box.set_check_visible(true);
        box.set_check_text(QStringLiteral("No More Alarm"));
        box.show();
        auto* chk = box.findChild<QCheckBox*>();
        QVERIFY(chk->isVisible());
        QCOMPARE(chk->text(), QStringLiteral("No More Alarm"));
        const QPoint on_box(8, chk->height() / 2);
        QTest::mouseClick(chk, Qt::LeftButton, Qt::NoModifier, on_box);
        QVERIFY(!box.b_unchecked);
        QTest::mouseClick(chk, Qt::LeftButton, Qt::NoModifier, on_box);
        QVERIFY(box.b_unchecked);
    }

    void f1_hands_the_keypad_to_the_backlight_pop_up()
    {
        static rvx_message_box* current = nullptr;
        static int calls = 0;
        static bool connected_during = true;
        set_backlight_dialog_opener([] {
            ++calls;
            connected_during = keypad_connected(current);
        });
        rvx_message_box box;
        current = &box;
        box.show();
        QTest::keyClick(&box, Qt::Key_F1);
        QCOMPARE(calls, 1);
        QVERIFY(!connected_during);
        QVERIFY(keypad_connected(&box));
        QVERIFY(box.isVisible());
        set_backlight_dialog_opener(nullptr);
    }

    void setters_show_their_texts_and_pages()
    {
        rvx_message_box box;
        box.set_title(QStringLiteral("Warning"));
        box.set_message(false, QStringLiteral("line one"));
        box.set_message(true, QStringLiteral("line two"));
        box.set_message(false, QStringLiteral("line one again"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblMsgTtile"))->text(), QStringLiteral("Warning"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblMsg1"))->text(), QStringLiteral("line one again"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblMsg2"))->text(), QStringLiteral("line two"));
        box.set_page(5); // not a page: ignored
        QCOMPARE(box.findChild<QStackedWidget*>()->currentIndex(), 1);
        box.set_page(2);
        QCOMPARE(box.findChild<QStackedWidget*>()->currentIndex(), 2);
    }

    void long_lines_stay_on_the_screen()
    {
        rvx_message_box box;
        const QString wide = QStringLiteral("frequency interval [9 MHz] must greater than MinΔF:55 MHz, really");
        box.set_message(false, wide);
        box.show();
        auto* line = box.findChild<QLabel*>(QStringLiteral("lblMsg1"));
        QVERIFY(line->width() >= line->fontMetrics().horizontalAdvance(wide));
        QVERIFY(clipped_texts(&box).isEmpty());

        rvx_message_box huge;
        huge.set_message(false, QStringLiteral("a very long message ").repeated(12));
        huge.show();
        QVERIFY(huge.width() <= 800);
        QVERIFY(huge.findChild<QLabel*>(QStringLiteral("lblMsg1"))->wordWrap());

        // A name from outside of thousands of characters and no blank (a cable list row
        // stored over the PC link): whole, scrolling in the lines the box has room for,
        // the box keeps within the panel and cuts none of what it shows, at its sides or
        // below.
        rvx_message_box named;
        const QString name = QStringLiteral("North_Tower_Sector_3_Feeder@").repeated(108).left(3000);
        named.set_message(true, name);
        QVERIFY(show_active(&named));
        auto* shown = named.findChild<QLabel*>(QStringLiteral("lblMsg2"));
        QVERIFY2(named.width() <= 800 && named.height() <= 480,
                 qPrintable(QStringLiteral("%1x%2").arg(named.width()).arg(named.height())));
        const QString seen = shown->text().remove(QChar(0x200B)); // the points a line may break at
        QCOMPARE(seen, name);
        auto* area = named.findChild<QScrollArea*>(QStringLiteral("lblMsg2Scroll"));
        QVERIFY(area && area->isVisible() && area->verticalScrollBar()->maximum() > 0);
        QVERIFY2(shown->height() >= shown->heightForWidth(shown->width()),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(shown->height()).arg(shown->heightForWidth(shown->width()))));
        QVERIFY(clipped_texts(&named).isEmpty());
    }

    // A copy that left many long names out: the line of lists scrolls, and the panel
    // reaches every line of it. F9 scrolls it down to its last line, a page less a line
    // at a time, F10 back up to its first; the line under it names those keys in the
    // language shown; neither key does anything else. A Tab onto the text frames it, and
    // the frame stands out in every scheme, where the keyboard's arrows scroll it.
    void the_panel_reads_a_long_line_to_its_end_data() { add_mode_and_language_rows(); }
    void the_panel_reads_a_long_line_to_its_end()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        const display_mode_scope scheme(mode);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        QStringList names;
        for (int i = 1; i <= 13; ++i)
            names << QStringLiteral("CalFile_North_Tower_Sector_3_Feeder_Return_Loss_").repeated(4) + QString::number(i)
                         + QStringLiteral(".csv");
        named_list left_out = listed(QCoreApplication::translate("rvx_dlg_file_manager", "Not copied: %1 (%2)"), names,
                                      QCoreApplication::translate("rvx_dlg_file_manager", "It is a link, not a file"));
        left_out.whole = true;
        const QString last =
            QCoreApplication::translate("rvx_dlg_file_manager", "Copied: %1").arg(QObject::tr("%1 files").arg(3));
        rvx_message_box box;
        box.set_kind(box_kind::changed);
        box.set_title(QStringLiteral("Tip"));
        box.set_message(false, QStringLiteral("3 of 16 files copied"));
        box.set_message(true, {left_out, unlisted(last)}, QStringLiteral("; "));
        QVERIFY(show_active(&box));
        QTRY_VERIFY(box.takes_keys());
        auto* area = box.findChild<QScrollArea*>(QStringLiteral("lblMsg2Scroll"));
        QVERIFY(area && area->isVisible());
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        auto* hint = box.findChild<QLabel*>(QStringLiteral("lblScrollHint"));
        QVERIFY(hint && hint->isVisible());
        QVERIFY2(hint->text().contains(QLatin1String("F9")) && hint->text().contains(QLatin1String("F10")),
                 qPrintable(hint->text()));
        QVERIFY2(box.width() <= 800 && box.height() <= 480, qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
        const QStringList cut = clipped_texts(&box) + off_screen(&box) + screen_checks::text_contrast_problems(&box);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        save_shot(&box, QStringLiteral("message_box_long_report_%1_mode%2").arg(language).arg(mode));
        // F9 (panel index 5) to the end, each step leaving a line of the last in sight.
        const int page = area->viewport()->height();
        for (int press = 0; press < 40 && bar->value() < bar->maximum(); ++press) {
            const int before = bar->value();
            emit g_keypad_thread->uartkeypad_pressed(5);
            QVERIFY2(bar->value() > before && bar->value() - before < page,
                     qPrintable(QStringLiteral("%1 -> %2 in %3 px").arg(before).arg(bar->value()).arg(page)));
        }
        QCOMPARE(bar->value(), bar->maximum());
        auto* line = box.findChild<QLabel*>(QStringLiteral("lblMsg2"));
        QVERIFY(line->height() - bar->value() <= page);
        QVERIFY(line->text().remove(QChar(0x200B)).endsWith(last));
        emit g_keypad_thread->uartkeypad_pressed(5); // at the end: nothing moves, nothing closes
        QCOMPARE(bar->value(), bar->maximum());
        save_shot(&box, QStringLiteral("message_box_long_report_end_%1_mode%2").arg(language).arg(mode));
        // F10 (index 21) back to the first line.
        for (int press = 0; press < 40 && bar->value() > 0; ++press)
            emit g_keypad_thread->uartkeypad_pressed(21);
        QCOMPARE(bar->value(), 0);
        QVERIFY(box.isVisible());
        // The keyboard: Tab onto the text frames it; its arrows scroll it.
        QVERIFY(tab_to(area));
        const QStringList unseen = screen_checks::focus_stop_problems(&box);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1Char('\n'))));
        save_shot(&box, QStringLiteral("message_box_long_report_focus_%1_mode%2").arg(language).arg(mode));
        QTest::keyClick(area, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QVERIFY(box.isVisible());
        box.close();
    }

    void one_call_runs_the_whole_pattern_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::newRow("question, =") << true << int(Qt::Key_Equal) << true;
        QTest::newRow("question, Escape") << true << int(Qt::Key_Escape) << false;
        QTest::newRow("notice, =") << false << int(Qt::Key_Equal) << true;
    }
    void one_call_runs_the_whole_pattern()
    {
        QFETCH(bool, question);
        QFETCH(int, key);
        QFETCH(bool, ok);
        rvx_message_box owner; // any object with a do_uartkeypad_pressed(int) slot
        QVERIFY(keypad_connected(&owner));
        bool owner_connected_during = true;
        QString title, line1, line2;
        int page = -1;
        // The box's text setters let events run before exec(): wait until it is up.
        act_on_next_modal<rvx_message_box>([&](rvx_message_box* box) {
            owner_connected_during = keypad_connected(&owner);
            title = box->findChild<QLabel*>(QStringLiteral("lblMsgTtile"))->text();
            line1 = box->findChild<QLabel*>(QStringLiteral("lblMsg1"))->text();
            line2 = box->findChild<QLabel*>(QStringLiteral("lblMsg2"))->text();
            page = box->findChild<QStackedWidget*>()->currentIndex();
            QTest::keyClick(box, Qt::Key(key));
        }, &owner);
        QCOMPARE(run_message_box(&owner, 1, QStringLiteral("first"), QStringLiteral("second"), question), ok);
        QVERIFY(!owner_connected_during);
        QVERIFY(keypad_connected(&owner));
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(line1, QStringLiteral("first"));
        QCOMPARE(line2, QStringLiteral("second"));
        QCOMPARE(page, question ? 0 : 1);
    }

    void texts_fit_in_every_language_data() { add_language_rows(); }
    void texts_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        const language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        for (int page : {0, 1}) {
            rvx_message_box box;
            box.set_page(page);
            box.set_title(QObject::tr("Warning"));
            box.set_message(false, QStringLiteral("POWER IS LOW,PLEASE CHARGE THE BATTERY!"));
            box.set_check_visible(true);
            box.set_check_text(QStringLiteral("No More Alarm"));
            box.show();
            tick(box);
            QVERIFY2(clipped_texts(&box).isEmpty(), qPrintable(clipped_texts(&box).join(QLatin1String(", "))));
        }
        use_language_font(1);
    }

    // The boxes that say why something was not done, or what a yes resets, in every
    // language and scheme: translated, on the panel, nothing cut.
    void reports_that_say_why_fit_in_every_language_and_scheme_data() { add_mode_and_language_rows(); }
    void reports_that_say_why_fit_in_every_language_and_scheme()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        const language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        const display_mode_scope scheme(mode);
        struct text {
            const char* context;
            const char* source;
            const char* arg;
        };
        const QVector<QPair<text, text>> boxes = {
            {{"QObject", "The memory was taken at another range: %1", "0.0 - 1500.0 Feet, 1 - 6000 MHz, 1103 points"},
             {"QObject", "It shows again once that range is in force", nullptr}},
            {{"QObject", "No Valid Memory", nullptr},
             {"QObject", "No trace of %1 has been copied to memory", "DTF Return Loss"}},
            {{"QObject", "The stored memory could not be read", nullptr},
             {"QObject", "%1 is damaged and kept as it is. No memory is in force", "last_memory_file_fvswr.csv"}},
            {{"rvx_spectrum", "No Valid Memory", nullptr}, {"rvx_spectrum", "The change of range cleared the memory", nullptr}},
            {{"rvx_spectrum", "No Valid Memory", nullptr}, {"rvx_spectrum", "No trace has been copied to memory", nullptr}},
            {{"rvx_dlg_power_meter", "The power meter port %1 could not be opened", "/dev/ttyUSB0"},
             {"rvx_dlg_power_meter", "The power meter screen closes", nullptr}},
            {{"rvx_dlg_power_meter", "No power meter answered on %1", "/dev/ttyUSB0"},
             {"rvx_dlg_power_meter", "The power meter screen closes", nullptr}},
            {{"rvx_dlg_power_meter", "The power meter port %1 was lost", "/dev/ttyUSB0"},
             {"rvx_dlg_power_meter", "The power meter screen closes", nullptr}},
            {{"rvx_dlg_power_meter_set", "Load Default Parameters?", nullptr},
             {"rvx_dlg_power_meter_set", "Every power meter setting goes back to its default", nullptr}},
            {{"QObject", "Load Default Parameters?", nullptr},
             {"QObject", "The language, the display mode and every setting go back to their defaults", nullptr}},
            {{"QObject", "Load Default Parameters?", nullptr},
             {"QObject", "Every line of the user information goes back to its default", nullptr}},
            {{"QObject", "The stick holds no firmware file", nullptr},
             {"QObject", "Firmware files (*.bin) are listed from the stick's top folder", nullptr}},
            {{"rvx_calibration", "The full-band calibration could not be saved", nullptr},
             {"QObject", "The calibration in force is kept until the program ends", nullptr}},
            {{"QObject", "The calibration could not be saved", nullptr},
             {"QObject", "No calibration is in force", nullptr}},
            {{"QObject", "The memory file could not be written", nullptr},
             {"QObject", "The memory before is kept", nullptr}},
            {{"QObject", "The memory file could not be written", nullptr}, {"QObject", "No memory is taken", nullptr}},
            {{"QObject", "The settings could not be saved: %1", "SignalSetting.ini"},
             {"QObject", "The sweep, the kit and the calibration in force are kept until the program ends", nullptr}},
            {{"QObject", "The settings could not be saved: %1", "DevTestSetting.ini"},
             {"QObject", "The sweep and the kit in force are kept until the program ends", nullptr}},
            {{"QObject", "The settings could not be saved: %1", "SystemSetting.ini"},
             {"QObject", "Every setting in force is kept until the program ends", nullptr}},
            {{"QObject", "%1 keeps the calibration just made, under no kit", "last_cal_file.csv"},
             {"QObject", "%1 keeps the standards just measured", "ecal_dataX.csv"}},
            {{"QObject", "%1 keeps its defaults", "SystemSetting.ini"},
             {"QObject", "%1 keeps the values just stored", "DevTestSetting.ini"}},
            {{"QObject", "the next start comes up at that sweep with the stored calibration", nullptr},
             {"QObject", "the next start comes up at that sweep with the calibration off", nullptr}},
            {{"QObject", "The settings could not be saved: %1", "SignalSetting.ini"},
             {"QObject", "the next start cannot read the sweep it comes up at", nullptr}},
            {{"QObject", "The calibration could not be saved", nullptr},
             {"QObject", "The calibration in force is kept; none is stored", nullptr}},
            {{"QObject", "The calibration could not be saved", nullptr},
             {"QObject", "No calibration is in force or stored", nullptr}},
            // A file not read, and what stands in its place.
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "The built-in list is shown and stored in its place", nullptr}},
            {{"QObject", "%1 stored files were not read", "2"},
             {"QObject", "The built-in list is shown; the file is kept as it is", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "The built-in list is shown, but could not be stored in its place", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "No memory trace is loaded; the file is kept as it is", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "The power meter's default port is used; the file is kept as it is", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "The module's port in force is kept; the file is kept as it is", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "The title shows none of its text; the file is kept as it is", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "The serial number is not known; the file is kept as it is", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "Its defaults are in force and stored in its place", nullptr}},
            {{"QObject", "A stored file was not read", nullptr},
             {"QObject", "Its defaults are in force, but could not be stored in its place", nullptr}},
            {{"QObject", "It holds no setting that can be read", nullptr},
             {"QObject", "Its defaults are in force; the file is kept as it is", nullptr}},
            {{"QObject", "These settings cannot be read: %1",
              "SignalStartFreq, SignalEndFreq, SignalResolutionPnts"},
             {"QObject", "Their defaults are in force; the file is kept as it is", nullptr}},
            {{"QObject", "%1 stored files were not read", "2"},
             {"QObject", "Cal.Off: the stored calibration does not match the defaults in force for %1; its file is "
                         "kept as it is",
              "SignalSetting.ini, DevTestSetting.ini"}},
            {{"QObject", "The stored calibration was not loaded", nullptr},
             {"QObject", "%1 is kept as it is. Cal.Off until a new calibration is made", "last_cal_file.csv"}},
            {{"QObject", "The file was not imported", nullptr}, {"QObject", "It is not a regular file", nullptr}},
        };
        QStringList faults;
        const auto shown = [&faults, language](const text& t) {
            const QString translated = QCoreApplication::translate(t.context, t.source);
            if (language != 1 && translated == QLatin1String(t.source))
                faults << QStringLiteral("untranslated: ") + translated;
            return t.arg ? translated.arg(QLatin1String(t.arg)) : translated;
        };
        QVector<QPair<QString, QString>> lines;
        for (const auto& b : boxes)
            lines.append({shown(b.first), shown(b.second)});
        // The longest a failed put-back says, built as the program builds it: every file
        // it can leave, with the sweep of more digits than any other.
        for (const auto& t : QVector<QPair<const char*, const char*>>{
                 {"%1 keeps %2 ... %3 MHz, %4 points", nullptr},
                 {"the next start comes up at %1 ... %2 MHz with the stored calibration", nullptr},
                 {"the next start comes up at %1 ... %2 MHz with the calibration off", nullptr},
                 {"%1: %2", "the files left changed, then what the next start finds"},
                 {"%1. %2", "what is kept, then what the next start finds"}}) {
            const QString translated = QCoreApplication::translate("QObject", t.first, t.second);
            // "%1: %2" and "%1. %2" may stay as they are where the language writes them so.
            if (language != 1 && translated == QLatin1String(t.first) && QByteArray(t.first).size() > 8)
                faults << QStringLiteral("untranslated: ") + translated;
        }
        const next_start_state next{true, 1234.56, 5999.99, 3, false};
        calibration_left left;
        left.in_force = left.stored = true;
        left.put_back = false;
        left.not_put_back = QStringList{QStringLiteral("last_cal_file.csv"), QStringLiteral("ecal_dataT.csv"),
                                        QStringLiteral("ecal_dataX.csv"), QStringLiteral("SignalSetting.ini"),
                                        QStringLiteral("DevTestSetting.ini")};
        left.next_start = next;
        lines.append({QCoreApplication::translate("rvx_calibration", "The RaroDur calibration could not be saved"),
                      calibration_kept_line(write_failure::write_protected, left)});
        const QStringList all{QStringLiteral("SystemSetting.ini"), QStringLiteral("SignalSetting.ini"),
                              QStringLiteral("CableSetting.ini"), QStringLiteral("DevTestSetting.ini")};
        lines.append({settings_not_saved_line(all),
                      QObject::tr("%1. %2", "the cause, then what is kept")
                          .arg(write_failure_text(write_failure::write_protected),
                               QObject::tr("%1. %2", "what is kept, then what the next start finds")
                                   .arg(QObject::tr("Every setting in force is kept until the program ends"),
                                        put_back_failed_text(all, next, true)))});
        for (const auto& l : lines) {
            rvx_message_box box;
            box.set_kind(box_kind::question); // the widest page: OK and Cancel
            box.set_title(QObject::tr("Warning"));
            const QString& line1 = l.first;
            const QString& line2 = l.second;
            box.set_message(false, line1);
            box.set_message(true, line2);
            box.show();
            tick(box);
            for (const QString& cut : clipped_texts(&box))
                faults << QStringLiteral("%1: %2").arg(line1, cut);
            if (box.width() > 800 || box.height() > 480)
                faults << QStringLiteral("%1: %2x%3").arg(line1).arg(box.width()).arg(box.height());
            const QString problem = scheme_picture_problem(&box, mode);
            if (!problem.isEmpty())
                faults << line1 + QStringLiteral(": ") + problem;
        }
        use_language_font(1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // What a calibration that was not taken leaves, as its box tells it: each
    // calibration only where there is one; where what the change stored could not be put
    // back, each file it left with what it keeps, and what the next start comes up with;
    // the calibration in force kept only until the program ends where the stored one
    // does not come back.
    void what_a_calibration_not_taken_leaves_is_told_data()
    {
        QTest::addColumn<bool>("in_force");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("not_put_back"); // empty: all put back
        QTest::addColumn<bool>("next_start_calibrated");
        QTest::addColumn<QString>("told");
        const QStringList none;
        const QStringList cal_file{QStringLiteral("last_cal_file.csv")};
        QTest::newRow("both") << true << true << none << true
                              << "The disk is full. The calibration in force and the stored one are kept";
        QTest::newRow("in force only") << true << false << none << true
                                       << "The disk is full. The calibration in force is kept; none is stored";
        QTest::newRow("stored only") << false << true << none << true
                                     << "The disk is full. The stored calibration is kept";
        QTest::newRow("neither") << false << false << none << true
                                 << "The disk is full. No calibration is in force or stored";
        QTest::newRow("not put back, in force, the next start finds none")
            << true << true << cal_file << false
            << "The disk is full. The calibration in force is kept until the program ends. last_cal_file.csv keeps the "
               "calibration just made, under no kit: the next start comes up at 1 ... 6000 MHz with the calibration off";
        QTest::newRow("not put back, none in force, the next start finds none")
            << false << true << cal_file << false
            << "The disk is full. No calibration is in force. last_cal_file.csv keeps the calibration just made, under "
               "no kit: the next start comes up at 1 ... 6000 MHz with the calibration off";
        QTest::newRow("kit files not put back")
            << true << true << QStringList{QStringLiteral("ecal_dataT.csv"), QStringLiteral("ecal_dataX.csv")} << true
            << "The disk is full. The calibration in force and the stored one are kept. ecal_dataT.csv keeps the "
               "standards just measured; ecal_dataX.csv keeps the standards just measured: the next start comes up at "
               "1 ... 6000 MHz with the stored calibration";
        QTest::newRow("the sweep not put back")
            << true << true << QStringList{QStringLiteral("SignalSetting.ini")} << false
            << "The disk is full. The calibration in force is kept until the program ends. SignalSetting.ini keeps "
               "1 ... 6000 MHz, 551 points: the next start comes up at that sweep with the calibration off";
        QTest::newRow("the kit record not put back")
            << false << true << QStringList{QStringLiteral("DevTestSetting.ini")} << false
            << "The disk is full. No calibration is in force. DevTestSetting.ini keeps the values just stored: the next "
               "start comes up at 1 ... 6000 MHz with the calibration off";
    }
    void what_a_calibration_not_taken_leaves_is_told()
    {
        calibration_left left;
        QFETCH(bool, in_force);
        QFETCH(bool, stored);
        QFETCH(QStringList, not_put_back);
        QFETCH(bool, next_start_calibrated);
        QFETCH(QString, told);
        left.in_force = in_force;
        left.stored = stored;
        left.put_back = not_put_back.isEmpty();
        left.not_put_back = not_put_back;
        left.next_start = {true, 1.0, 6000.0, 2, next_start_calibrated};
        QCOMPARE(calibration_not_stored_lines(write_failure::disk_full, left),
                 (QStringList{QStringLiteral("The calibration could not be saved"), told}));
        // A box that tells of files left as the change wrote them tells of state lost.
        QCOMPARE(int(calibration_left_kind(left)), int(not_put_back.isEmpty() ? box_kind::not_done : box_kind::state_lost));
        QCOMPARE(int(calibration_left_kind(left, box_kind::done)),
                 int(not_put_back.isEmpty() ? box_kind::done : box_kind::state_lost));
    }

    // A put-back that failed says each file it left with what it keeps and what the next
    // start comes up with: the defaults for a reset, the sweep the signal settings name.
    void a_failed_put_back_names_what_the_next_start_finds_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("told");
        QTest::newRow("the sweep, calibration off")
            << QStringList{"SignalSetting.ini"} << false << false << true
            << "SignalSetting.ini keeps 1 ... 3000 MHz, 137 points: the next start comes up at that sweep with the "
               "calibration off";
        QTest::newRow("the sweep, the stored calibration")
            << QStringList{"SignalSetting.ini"} << false << true << true
            << "SignalSetting.ini keeps 1 ... 3000 MHz, 137 points: the next start comes up at that sweep with the "
               "stored calibration";
        QTest::newRow("defaults of a reset")
            << QStringList{"SystemSetting.ini", "CableSetting.ini"} << true << false << true
            << "SystemSetting.ini keeps its defaults; CableSetting.ini keeps its defaults: the next start comes up at "
               "1 ... 3000 MHz with the calibration off";
        QTest::newRow("settings that cannot be read")
            << QStringList{"SignalSetting.ini"} << false << false << false
            << "SignalSetting.ini keeps the values just stored: the next start cannot read the sweep it comes up at";
    }
    void a_failed_put_back_names_what_the_next_start_finds()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, defaults);
        QFETCH(bool, calibrated);
        QFETCH(bool, known);
        QFETCH(QString, told);
        const next_start_state next{known, 1.0, 3000.0, 0, calibrated};
        QCOMPARE(put_back_failed_text(files, next, defaults), told);
    }

    void screenshots_data() { add_display_mode_rows(); }
    void screenshots()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        rvx_message_box question;
        question.set_page(0);
        question.set_title(QStringLiteral("Tip"));
        question.set_message(false, QStringLiteral("power off the device ?"));
        question.show();
        tick(question);
        save_shot(&question, QStringLiteral("message_box_question_mode%1").arg(mode));
        QString problem = scheme_picture_problem(&question, mode);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        rvx_message_box notice;
        notice.set_title(QStringLiteral("Warning"));
        notice.set_message(false, QStringLiteral("POWER IS LOW,PLEASE CHARGE THE BATTERY!"));
        notice.set_check_visible(true);
        notice.set_check_text(QStringLiteral("No More Alarm"));
        notice.show();
        tick(notice);
        save_shot(&notice, QStringLiteral("message_box_notice_mode%1").arg(mode));
        problem = scheme_picture_problem(&notice, mode);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Its "No More Alarm" box shows unticked, as every box to tick does.
        const QStringList unseen = screen_checks::unchecked_box_problems(&notice);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    }
    // The two below close boxes by panel keys last: a key of a test after them, within a
    // bounce of theirs, would be dropped as a repeat.

    // A key pressed in the first moment of a box, panel's or keyboard's, other than a
    // bounce: a question keeps it and is answered by it once it takes keys; a box that
    // only tells, as the start's "files not read" that is told once, drops it and
    // stands until a key pressed once it was seen.
    void a_key_of_the_first_moment_answers_a_question_only_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("keyboard");
        // A panel "=" that closes a box is not followed by the next row's own within a
        // bounce: that one would be dropped as its repeat.
        for (const bool question : {true, false})
            for (const bool keyboard : {false, true})
                QTest::addRow("%s, %s", question ? "question" : "files not read", keyboard ? "keyboard" : "panel")
                    << question << keyboard;
    }
    void a_key_of_the_first_moment_answers_a_question_only()
    {
        QFETCH(bool, question);
        QFETCH(bool, keyboard);
        constexpr int k_dot = 0, k_equals = 13;
        // A file of its own for each row: a file is told once in a run.
        take_refused_files();
        note_refused_file(QStringLiteral("settings/FirstMoment%1%2.ini").arg(int(question)).arg(int(keyboard)),
                          bounded_read{read_status::not_regular, 0},
                          QT_TRANSLATE_NOOP("QObject", "Its defaults are in force"));
        // Another key went up last: the "=" below is no double press of it.
        QWidget behind;
        QTest::keyClick(&behind, Qt::Key_A);
        bool first_moment = false, open_after = false, closed_by_a_later_key = false;
        const std::function<void(rvx_message_box*)> act = [&](rvx_message_box* box) {
            first_moment = !box->takes_keys();
            if (keyboard) {
                QTest::keyClick(box, Qt::Key_Equal);
            } else {
                emit g_keypad_thread->uartkeypad_pressed(k_dot);
                emit g_keypad_thread->uartkeypad_pressed(k_equals);
            }
            QTRY_VERIFY(box->takes_keys());
            // The keys it held, if any, are handed to it from the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            open_after = box->isVisible();
            if (open_after) {
                emit g_keypad_thread->uartkeypad_pressed(k_equals);
                closed_by_a_later_key = !box->isVisible();
            }
        };
        // Right after the box showed, from its own event loop: its first moment.
        front_dialog::show_hook hook([&](QWidget* w) {
            auto* box = qobject_cast<rvx_message_box*>(w);
            if (box)
                QTimer::singleShot(0, box, [&, box] { act(box); });
        });
        if (question)
            run_message_box(nullptr, 1, box_kind::question, QStringLiteral("question"));
        else
            tell_files_not_read(nullptr);
        QVERIFY(first_moment);
        QCOMPARE(open_after, !question);
        QCOMPARE(closed_by_a_later_key, !question);
    }

    // A box closed by a panel key, and the same key read right after it (a bounce, a
    // second Home 0.1 s later): the window in front again does not get it, whatever kind
    // the box was. Another key right after it does.
    void a_repeat_of_the_panel_key_that_closed_a_box_reaches_nothing_behind_it_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("closing_key");
        QTest::addColumn<int>("next_key");
        QTest::addColumn<bool>("behind_closes");
        constexpr int k_escape = 20, k_equals = 13;
        QTest::newRow("warning, Home twice") << int(box_kind::not_done) << k_escape << k_escape << false;
        QTest::newRow("question, Home twice") << int(box_kind::question) << k_escape << k_escape << false;
        QTest::newRow("notice, = twice") << int(box_kind::done) << k_equals << k_equals << false;
        QTest::newRow("warning, Home then =") << int(box_kind::not_done) << k_escape << k_equals << true;
    }
    void a_repeat_of_the_panel_key_that_closed_a_box_reaches_nothing_behind_it()
    {
        QFETCH(int, kind);
        QFETCH(int, closing_key);
        QFETCH(int, next_key);
        QFETCH(bool, behind_closes);
        // The window behind: a notice that takes keys at once, and closes on "=" or Home.
        rvx_message_box behind;
        behind.set_auto_close(false);
        behind.show();
        QVERIFY(behind.takes_keys());
        {
            rvx_message_box box;
            box.set_kind(box_kind(kind));
            box.set_auto_close(false);
            box.show();
            QTRY_VERIFY(box.takes_keys());
            emit g_keypad_thread->uartkeypad_pressed(closing_key);
            QVERIFY(!box.isVisible());
            QVERIFY(keypad_attached(&behind));
            emit g_keypad_thread->uartkeypad_pressed(next_key);
            QCoreApplication::processEvents();
        }
        QCOMPARE(!behind.isVisible(), behind_closes);
    }
};

QTEST_MAIN(tst_widgets_message_box)
#include "tst_widgets_message_box.moc"
