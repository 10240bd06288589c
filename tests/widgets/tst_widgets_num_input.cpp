// Numeric input dialog: what the entry accepts and refuses, Enter and Cancel results,
// on-screen, panel and PC keys, key images per display mode, screenshots.
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets/rvx_num_input.h"
#include "widgets_test_util.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <cmath>

namespace {
// The dialog's children are found by object name, so the entry must stay named edtInput; a renamed
// child gives a null pointer, and the tests use the result unchecked.
QLineEdit* line_of(rvx_num_input& d)
{
    return d.findChild<QLineEdit*>(QStringLiteral("edtInput"));
}
QPushButton* key_of(rvx_num_input& d, const char* name)
{
    return d.findChild<QPushButton*>(QLatin1String(name));
}
} // namespace

// Each test builds its own dialog on the stack and drives it by typed keys, button clicks or the
// panel's signal. Closing only hides the dialog, so is_accepted, input_value and input_text can
// still be read afterwards.
class tst_widgets_num_input : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last, so all
    // the dialogs here share one fixture.
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    // Qt Test pairs this with the slot of the same name less "_data" and runs that slot once per
    // row, each time with a new dialog. Rows that are refused expect the value 0.0.
    void entry_accepts_and_refuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");     // what the entry line holds
        QTest::addColumn<bool>("accepted");    // after Enter
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << "" << false << 0.0;
        QTest::newRow("lone minus is no number") << "-" << "-" << false << 0.0;
        QTest::newRow("trailing point") << "12." << "12." << true << 12.0;
        QTest::newRow("negative fraction") << "-0.5" << "-0.5" << true << -0.5;
        QTest::newRow("largest") << "9999.99" << "9999.99" << true << 9999.99;
        // Eight characters are typed but the line holds seven, so the last 9 is dropped and
        // -9999.9 is what Enter takes. "9999.99" above fills the seven exactly.
        QTest::newRow("smallest, seven characters") << "-9999.99" << "-9999.9" << true << -9999.9;
        // A digit typed after a leading zero takes its place: no display shows "01".
        QTest::newRow("a digit after a leading zero") << "01" << "1" << true << 1.0;
        // The line goes "-", "-0", "-5": the 5 replaces the zero and the sign stays in place.
        QTest::newRow("a digit after a leading zero after the minus") << "-05" << "-5" << true << -5.0;
        // If the zero counted as one of the four integer digits, the line would stop at "0123";
        // since the 1 replaces it, all of 1234 fits.
        QTest::newRow("leading zeros take no digit's room") << "01234" << "1234" << true << 1234.0;
        QTest::newRow("zeros before a digit") << "00123" << "123" << true << 123.0;
        QTest::newRow("zero, then zero") << "00" << "0" << true << 0.0;
        QTest::newRow("zero, point and decimals stay a decimal") << "0.05" << "0.05" << true << 0.05;
        QTest::newRow("minus zero point stays a decimal") << "-0.5" << "-0.5" << true << -0.5;
        QTest::newRow("ten keeps its zero") << "10" << "10" << true << 10.0;
        // The fifth digit is refused by the limit of four before the point, although the seven
        // characters still have room for it.
        QTest::newRow("four integer digits") << "12345" << "1234" << true << 1234.0;
        QTest::newRow("two decimals") << "1.234" << "1.23" << true << 1.23;
        // The refused point leaves the line empty, so the 5 that follows becomes its first
        // character.
        QTest::newRow("leading point refused") << ".5" << "5" << true << 5.0;
        QTest::newRow("minus only in front") << "1-2" << "12" << true << 12.0;
        QTest::newRow("one point") << "1..2" << "1.2" << true << 1.2;
        // A typed "=" must not act as Enter here: the 2 after it still has to reach the line. From
        // the panel, "=" does close the dialog.
        QTest::newRow("letters and equals refused") << "4a=2" << "42" << true << 42.0;
    }
    void entry_accepts_and_refuses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        rvx_num_input d;
        QVERIFY(show_active(&d));
        // The characters go in one at a time, as from a keyboard, so a refused one is dropped
        // while those after it still count. Setting the whole text at once would not test that.
        QTest::keyClicks(line_of(d), typed);
        QCOMPARE(line_of(d)->text(), kept);
        // click() returns only after the handler has run, its pop-up wait included, so the results
        // are ready on the next line.
        key_of(d, "btnEnter")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.is_accepted, accepted);
        QCOMPARE(d.input_value, value);
        // An accepted entry is handed back as typed, so "12." stays "12." beside the value 12.0.
        QCOMPARE(d.input_text, accepted ? kept : QString());
    }

    void entered_text_to_number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("tab") << "\t" << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("trailing point") << "12." << true << 12.0;
        QTest::newRow("minus zero") << "-0" << true << 0.0;
        QTest::newRow("minus zero point") << "-0." << true << 0.0;
        QTest::newRow("negative") << "-9999.9" << true << -9999.9;
        // The conversion does not apply the limits on typing: five integer digits and three
        // decimals are read in full, since a caller may pre-fill such a text.
        QTest::newRow("pre-filled beyond the form") << "12345.678" << true << 12345.678;
        // A comma is neither a decimal sign nor a grouping sign, so "1,500" is refused rather than
        // read as 1.5 or 1500.
        QTest::newRow("decimal comma is no number") << "1,5" << false << 0.0;
        QTest::newRow("grouped thousands are no number") << "1,500" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0.0;
        // 1e999 is beyond the range of a double (about 1.8e308), so it is refused like "inf" and
        // does not reach the caller as infinity.
        QTest::newRow("huge") << "1e999" << false << 0.0;
    }
    void entered_text_to_number()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        double v = 0.0;
        QCOMPARE(num_input_value(text, &v), number);
        QCOMPARE(v, value);
        // -0.0 compares equal to 0.0, so the comparison above cannot see a wrong sign; the sign
        // bit has to be read by itself.
        if (v == 0.0)
            QVERIFY(!std::signbit(v)); // "-0" must not read back as "-0" in the caller's field
    }

    void pre_filled_text_that_is_no_number_is_not_accepted()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        // Typing cannot produce this text because letters are refused, but a pre-filled text gets
        // past that check, so Enter has to test the number again.
        d.set_input_text(QStringLiteral("nan"));
        key_of(d, "btnEnter")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.is_accepted);
        QVERIFY(d.input_text.isEmpty());
        QCOMPARE(d.input_value, 0.0);
    }

    void on_screen_keys_type_and_show_their_pop_up()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QStringList popups;
        // Watch the pop-ups that each key shows while its handler waits.
        QTimer watch;
        // The timer can only fire while an event loop runs, which during these clicks is the wait
        // inside each key's handler. A caption seen on several ticks is noted once, so two equal
        // keys in a row would count as one.
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* p = d.findChild<rvx_frmpopup*>()) {
                const QString t = p->findChild<QPushButton*>()->text();
                if (popups.isEmpty() || popups.last() != t)
                    popups << t;
            }
        });
        watch.start(10);
        // The line grows to "-42.5", Backspace takes the 5 away, and the 7 makes it "-42.7".
        for (const char* k : {"btnMinus", "btnNum4", "btnNum2", "btnDot", "btnNum5", "btnBackSpace", "btnNum7"})
            key_of(d, k)->click();
        QCOMPARE(line_of(d)->text(), QStringLiteral("-42.7"));
        key_of(d, "btnEnter")->click();
        watch.stop();
        QCOMPARE(popups, (QStringList{"-", "4", "2", ".", "5", "Backspace", "7", "Enter"}));
        QVERIFY(d.is_accepted);
        QCOMPARE(d.input_value, -42.7);
    }

    void clear_empties_the_entry()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("42"));
        key_of(d, "btnClear")->click();
        QVERIFY(line_of(d)->text().isEmpty());
        // A window that is not active cannot hold the keyboard focus, so the focus is only
        // required when the dialog is the active window.
        QVERIFY(line_of(d)->hasFocus() || !d.isActiveWindow());
    }

    void cancel_keeps_nothing()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("42"));
        key_of(d, "btnCancel")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.is_accepted);
        QCOMPARE(d.input_value, 0.0);
        // Cancel leaves the text "0", while an Enter that is refused leaves an empty text;
        // is_accepted is false in both cases.
        QCOMPARE(d.input_text, QStringLiteral("0"));
    }

    void cancel_during_the_enter_pop_up_wins()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("42"));
        // A zero timer waits for the next event loop, here the one inside Enter's pop-up. Cancel
        // therefore runs nested in Enter's handler, which must not accept the 42 when it resumes.
        QTimer::singleShot(0, [&] { key_of(d, "btnCancel")->click(); }); // inside the pop-up's loop
        key_of(d, "btnEnter")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.is_accepted);
        QCOMPARE(d.input_value, 0.0);
    }

    void digit_during_the_enter_pop_up_is_read()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("4"));
        QTimer::singleShot(0, [&] { emit g_keypad_thread->uartkeypad_pressed(11); }); // panel "2", inside the pop-up's loop
        // Enter has to read the line after its pop-up ends: read before, the result would be 4
        // instead of 42.
        key_of(d, "btnEnter")->click();
        QVERIFY(d.is_accepted);
        QCOMPARE(d.input_value, 42.0);
    }

    void panel_keys_act_as_the_keypad_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        // 3 "1", 11 "2", 0 ".", 10 "5", 16 "-", 22 Backspace, 13 "=", 20 Escape, 15 F2.
        QTest::newRow("digits, point, equals") << QList<int>{3, 11, 0, 10, 13} << true << true << 12.5;
        // The keys give "-", "-1", back to "-", then "-2", which "=" accepts.
        QTest::newRow("minus and backspace") << QList<int>{16, 3, 22, 11, 13} << true << true << -2.0;
        QTest::newRow("escape cancels") << QList<int>{3, 20} << true << false << 0.0;
        // 8 "0": the digit after a leading zero takes its place, "0." stays a decimal.
        QTest::newRow("zero, one, two") << QList<int>{8, 3, 11, 13} << true << true << 12.0;
        QTest::newRow("zero, point, five") << QList<int>{8, 0, 10, 13} << true << true << 0.5;
        // A panel key with no meaning on this keypad must neither close the dialog nor change its
        // results.
        QTest::newRow("F2 does nothing") << QList<int>{15} << false << false << 0.0;
    }
    void panel_keys_act_as_the_keypad()
    {
        QFETCH(QList<int>, indices);
        QFETCH(bool, closed);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        rvx_num_input d;
        QVERIFY(show_active(&d));
        for (int i : indices)
            emit g_keypad_thread->uartkeypad_pressed(i);
        // Nothing waits between the last emit and this check, so the dialog must have handled
        // every key by the time emit returns.
        QCOMPARE(!d.isVisible(), closed);
        QCOMPARE(d.is_accepted, accepted);
        QCOMPARE(d.input_value, value);
    }

    // Keys that come while the pad is still being brought in front (its window not yet
    // the active one, as on a busy machine right after it shows): each digit is added to
    // what was typed. The pop-up of the first used to hand the line a Tab focus, which
    // selected the "4", so that "4000" became "0".
    void keys_before_the_pad_is_active_all_count()
    {
        rvx_num_input d;
        d.setAttribute(Qt::WA_ShowWithoutActivating);
        d.show();
        // This guards the setup: in a window that is already active the test would pass without
        // showing anything about early keys.
        QVERIFY(!d.isActiveWindow());
        for (const char* k : {"btnNum4", "btnNum0", "btnNum0", "btnNum0"})
            key_of(d, k)->click();
        QCOMPARE(line_of(d)->text(), QStringLiteral("4000"));
        // A selection left in the line would be replaced by the next digit, so the text alone is
        // not enough to check.
        QVERIFY(line_of(d)->selectedText().isEmpty());
    }

    void keypad_is_handed_back_on_close()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        // Key 13 is "=" on an empty line: it closes the dialog without accepting, and even then
        // the panel must be released.
        emit g_keypad_thread->uartkeypad_pressed(13);
        QVERIFY(!keypad_attached(&d));
    }

    void pc_return_needs_a_complete_number()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("12."));
        // The PC's Return is stricter than the Enter button: the button takes "12." as 12, while
        // Return leaves the dialog open until the point is gone.
        QTest::keyClick(line_of(d), Qt::Key_Return);
        QVERIFY(d.isVisible());
        QTest::keyClick(line_of(d), Qt::Key_Backspace);
        QTest::keyClick(line_of(d), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(d.is_accepted);
        QCOMPARE(d.input_value, 12.0);
    }

    void pc_home_cancels_when_the_line_has_no_focus()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("5"));
        QTest::keyClick(line_of(d), Qt::Key_Home); // the line's own cursor key
        QVERIFY(d.isVisible());
        // Sent to the dialog itself the key does not pass through the entry line, and there it
        // cancels, although a valid 5 has been typed.
        QTest::keyClick(&d, Qt::Key_Home);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.is_accepted);
    }

    void key_images_exist_for_every_mode()
    {
        const QStringList suffixes = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "dot", "minus"};
        // A missing resource gives a null pixmap and no error, so a key would just be blank. All
        // twelve pictures are tried in modes 0 to 3.
        for (int m = 0; m < 4; ++m)
            for (const QString& s : suffixes)
                QVERIFY2(!QPixmap(num_key_image(m, s)).isNull(), qPrintable(num_key_image(m, s)));
        QCOMPARE(num_key_image(2, QStringLiteral("5")), QStringLiteral(":photo-ps/MODE2_5.png"));
        QCOMPARE(num_key_image(2, QStringLiteral("dot")), QStringLiteral(":photo-ps/MODE2_dot.png"));
        for (const char* icon : {":/photo-ps/input-dialpad.png", ":/photo-ps/window-close.png",
                                 ":/photo-ps/object-select.png", ":/photo-ps/edit-clear.png",
                                 ":/photo-ps/edit-clear-all.png"})
            QVERIFY2(!QPixmap(QLatin1String(icon)).isNull(), icon);
    }

    void keys_show_the_mode_images()
    {
        // The mode is set before the dialog is built. The dialog is not shown in this test, so its
        // keys must have their pictures as soon as it is constructed.
        display_mode_scope scope(2);
        rvx_num_input d;
        const QImage shown = key_of(d, "btnNum5")->icon().pixmap(32, 32).toImage();
        // Images of different formats may compare unequal even when they look alike, so the
        // picture from the resource is first converted to the format of the icon's.
        QCOMPARE(shown, QPixmap(QStringLiteral(":photo-ps/MODE2_5.png")).toImage().convertToFormat(shown.format()));
    }

    void layout_and_top_row_pop_ups_inside_the_dialog()
    {
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QCOMPARE(d.size(), QSize(350, 350));
        QCOMPARE(line_of(d)->maxLength(), 7);
        // The top row's pop-ups rise over the entry line and stay below the dialog's top.
        for (const char* k : {"btnNum1", "btnNum2", "btnNum3", "btnMinus"}) {
            const QRect r = popup_hint_geometry(key_of(d, k)->geometry());
            QVERIFY2(r.top() >= 0 && r.top() < line_of(d)->geometry().bottom(), k);
        }
    }

    void texts_fit_in_every_language_data() { add_language_rows(); }
    void texts_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        // The language is set before the dialog is built, so that the dialog's texts are made in
        // that language.
        const language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QVERIFY2(clipped_texts(&d).isEmpty(), qPrintable(clipped_texts(&d).join(QLatin1String(", "))));
        // The row without a catalogue is checked for clipped texts but leaves no screenshot.
        if (!catalogue.isEmpty())
            save_shot(&d, QStringLiteral("num_input_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        use_language_font(1);
    }

    void screenshots_data() { add_display_mode_rows(); }
    void screenshots()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        rvx_num_input d;
        QVERIFY(show_active(&d));
        QTest::keyClicks(line_of(d), QStringLiteral("-12.5"));
        save_shot(&d, QStringLiteral("num_input_mode%1").arg(mode));
        // A keypad: the keys cover it.
        const QString problem = scheme_picture_problem(&d, key_background_color(mode), key_text_color(mode));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it;
// without that the program does not link.
QTEST_MAIN(tst_widgets_num_input)
#include "tst_widgets_num_input.moc"
