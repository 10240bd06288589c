// On-screen keyboard: typing, the 24-character line, Caps Lock and its key images,
// "@" and "_", Enter and Cancel results, panel keys, screenshots.
#include "app/state/state_globals.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_char_input.h"
#include "widgets_test_util.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {
// The lookup goes by object name, so the tests depend on the line keeping the name "edtInput";
// findChild gives null when no child has it.
QLineEdit* line_of(rvx_char_input& d)
{
    return d.findChild<QLineEdit*>(QStringLiteral("edtInput"));
}
// The name is the end of the button's object name and is case-sensitive. Letter keys are asked for
// by their capital whatever the Caps Lock state, so "D" finds btnCharInputD even when the key
// types "d".
QPushButton* key_of(rvx_char_input& d, const QString& name)
{
    return d.findChild<QPushButton*>(QStringLiteral("btnCharInput") + name);
}
// Records the key presses that reach the input line.
struct key_recorder : QObject {
    // Key code and text of each press, in order of arrival. The text tells "a" from "A"; the key
    // code is Qt::Key_A for both.
    QList<QPair<int, QString>> keys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            keys << qMakePair(k->key(), k->text());
        }
        // False lets the press go on to the line, so recording does not change what is typed.
        return false;
    }
};
} // namespace

// Tests of the keyboard's behaviour each build a dialog of their own, so text and Caps Lock state
// do not carry over. Input comes in three ways: clicks on the on-screen keys, key events sent to a
// widget, and the panel keypad's signal. The outcome is read from the line while typing, and from
// visibility, is_accepted and input_text once the keyboard has closed.
class tst_widgets_char_input : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test and its counterpart once after the last, so the
    // fixture is shared by all the tests here.
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    // Backspace turns "ABC" into "AB", then the D key adds a small "d" because Caps Lock starts
    // off. Enter hides the dialog and leaves the line's text in input_text.
    void prefill_backspace_letter_enter()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        d.set_input_text(QStringLiteral("ABC"));
        key_of(d, QStringLiteral("BackSpace"))->click();
        key_of(d, QStringLiteral("D"))->click();
        key_of(d, QStringLiteral("Enter"))->click();
        QVERIFY(!d.isVisible());
        QVERIFY(d.is_accepted);
        QCOMPARE(d.input_text, QStringLiteral("ABd"));
    }

    // The same on a keyboard still being brought in front: the first key's pop-up hands
    // the line no Tab focus, so the proposed name is not selected and replaced.
    void keys_before_the_keyboard_is_active_edit_the_name()
    {
        rvx_char_input d;
        // Must be set before show(), or the window could become active and the case under test
        // would not arise. The isActiveWindow() check below confirms that it did.
        d.setAttribute(Qt::WA_ShowWithoutActivating);
        d.show();
        QVERIFY(!d.isActiveWindow());
        d.set_input_text(QStringLiteral("ABC"));
        key_of(d, QStringLiteral("BackSpace"))->click();
        key_of(d, QStringLiteral("D"))->click();
        QCOMPARE(line_of(d)->text(), QStringLiteral("ABd"));
    }

    // The limit is tried on every way in: text set by the program, an on-screen key, PC keyboard
    // typing, and on-screen keys from an empty line.
    void line_keeps_at_most_24_characters()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        d.set_input_text(QString(30, QLatin1Char('x')));
        QCOMPARE(line_of(d)->text(), QString(24, QLatin1Char('x')));
        key_of(d, QStringLiteral("Q"))->click();
        QTest::keyClicks(line_of(d), QStringLiteral("zz"));
        QCOMPARE(line_of(d)->text(), QString(24, QLatin1Char('x')));
        // Starts again from an empty line. Of the 30 digits clicked, the first 24 fill it and the
        // last six are dropped.
        d.set_input_text(QString());
        for (int i = 0; i < 30; ++i)
            key_of(d, QString::number(i % 10))->click();
        QCOMPARE(line_of(d)->text().size(), k_char_input_max_len);
    }

    // With Caps Lock off, on for two keys, then off again, the line reads "a", "A", "B", "a".
    void caps_lock_switches_letters_and_images()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        key_recorder rec;
        line_of(d)->installEventFilter(&rec);
        key_of(d, QStringLiteral("A"))->click();
        key_of(d, QStringLiteral("Caps"))->click();
        QVERIFY(d.caps_lock);
        key_of(d, QStringLiteral("A"))->click();
        key_of(d, QStringLiteral("B"))->click();
        key_of(d, QStringLiteral("Caps"))->click();
        key_of(d, QStringLiteral("A"))->click();
        QCOMPARE(line_of(d)->text(), QStringLiteral("aABa"));
        // Index 2 is the third letter typed, which also shows that the Caps click before it sent
        // no key press to the line.
        QCOMPARE(rec.keys.at(2), qMakePair(int(Qt::Key_B), QStringLiteral("B")));
        QCOMPARE(rec.keys.at(0), qMakePair(int(Qt::Key_A), QStringLiteral("a")));
    }

    void at_and_underline_type_themselves()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        key_recorder rec;
        line_of(d)->installEventFilter(&rec);
        key_of(d, QStringLiteral("At"))->click();
        key_of(d, QStringLiteral("UnderLine"))->click();
        key_of(d, QStringLiteral("Space"))->click();
        QCOMPARE(line_of(d)->text(), QStringLiteral("@_ "));
        // Both keys send the code of the comma and differ only in their text. The line inserts the
        // text, so "@" and "_" still come out right.
        QCOMPARE(rec.keys.at(0).first, int(Qt::Key_Comma));
        QCOMPARE(rec.keys.at(1).first, int(Qt::Key_Comma));
    }

    // Enter closes the keyboard even with nothing typed, but the result is the same as after
    // Cancel: not accepted, empty input_text.
    void enter_on_an_empty_line_is_not_accepted()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        key_of(d, QStringLiteral("Enter"))->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.is_accepted);
        QVERIFY(d.input_text.isEmpty());
    }

    // The typed letter stays in the line only. A caller reading input_text after Cancel gets an
    // empty string, not the abandoned text.
    void cancel_after_typing_keeps_nothing()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        key_of(d, QStringLiteral("K"))->click();
        key_of(d, QStringLiteral("Cancel"))->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.is_accepted);
        QVERIFY(d.input_text.isEmpty());
    }

    void pc_keyboard_types_into_the_line_as_soon_as_it_opens()
    {
        // As from the save dialog's file-name field: a pre-filled line, then typing on a
        // PC keyboard before any key of the keyboard has been touched.
        QLineEdit caller_field;
        // Another field is active first, so the keyboard has to take the focus over when it opens.
        QVERIFY(show_active(&caller_field));
        rvx_char_input d;
        d.set_input_text(QStringLiteral("ab"));
        QVERIFY(show_active(&d));
        // The typing below goes to whichever widget really has the focus, not straight to the
        // line, as a PC keyboard's would.
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, static_cast<QWidget*>(line_of(d)));
        // The pre-fill is not selected: typing adds to it.
        QVERIFY(!line_of(d)->hasSelectedText());
        // Position 2 is just after "ab", so new characters are added at the end.
        QCOMPARE(line_of(d)->cursorPosition(), 2);
        // Includes a space, "=" and a capital with Caps Lock off. Here "=" is typed as a
        // character, whereas the panel's "=" key accepts the line.
        QTest::keyClicks(focus, QStringLiteral("x1 y=Z"));
        QCOMPARE(line_of(d)->text(), QStringLiteral("abx1 y=Z"));
        // Return on the PC keyboard ends the input as the on-screen Enter key does.
        QTest::keyClick(focus, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(d.is_accepted);
        QCOMPARE(d.input_text, QStringLiteral("abx1 y=Z"));
    }

    void clear_empties_the_line()
    {
        rvx_char_input d;
        QVERIFY(show_active(&d));
        d.set_input_text(QStringLiteral("name"));
        key_of(d, QStringLiteral("Clear"))->click();
        QVERIFY(line_of(d)->text().isEmpty());
    }

    // Each row gives the panel keys in order, the text left in the line, and whether the keyboard
    // closed and was accepted.
    void panel_keys_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("accepted");
        // 1 "7", 0 ".", 16 "-", 22 Backspace, 13 "=", 20 Escape, 15 F2.
        QTest::newRow("digit types") << QList<int>{1} << "7" << false << false;
        QTest::newRow("point and minus do nothing") << QList<int>{0, 16, 15} << "" << false << false;
        // Two sevens less one leave "7".
        QTest::newRow("backspace") << QList<int>{1, 1, 22} << "7" << false << false;
        QTest::newRow("equals accepts") << QList<int>{1, 13} << "7" << true << true;
        // The line still shows "7" after Escape; only is_accepted tells this row from the one for
        // "=".
        QTest::newRow("escape cancels") << QList<int>{1, 20} << "7" << true << false;
    }
    void panel_keys()
    {
        QFETCH(QList<int>, indices);
        QFETCH(QString, line);
        QFETCH(bool, closed);
        QFETCH(bool, accepted);
        rvx_char_input d;
        QVERIFY(show_active(&d));
        // The signal is emitted directly, so no keypad hardware is needed. No event loop runs
        // before the checks, so each key has to be handled within its emit.
        for (int i : indices)
            emit g_keypad_thread->uartkeypad_pressed(i);
        QCOMPARE(line_of(d)->text(), line);
        QCOMPARE(!d.isVisible(), closed);
        QCOMPARE(d.is_accepted, accepted);
        // A keyboard that has closed must have let go of the panel keypad.
        if (closed)
            QVERIFY(!keypad_attached(&d));
    }

    // Digits, "@" and "_" have one image per mode, whatever the case. A letter's capital image has
    // the letter once and its small image has it twice, as in "A" and "aa", so the names differ by
    // more than case. The case comes from caps alone: 'a' with caps gives "A", 'Q' without gives
    // "qq".
    void key_image_names_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<QString>("image");
        QTest::newRow("digit") << 2 << QChar('7') << false << ":photo-ps/MODE2_7.png";
        QTest::newRow("underline") << 2 << QChar('_') << false << ":photo-ps/MODE2__.png";
        QTest::newRow("at") << 2 << QChar('@') << true << ":photo-ps/MODE2_@.png";
        QTest::newRow("upper") << 2 << QChar('a') << true << ":photo-ps/MODE2_A.png";
        QTest::newRow("lower mode 1") << 1 << QChar('A') << false << ":photo-ps/MODE1_aa.png";
        QTest::newRow("lower mode 2") << 2 << QChar('a') << false << ":photo-ps/MODE2_aa.png";
        QTest::newRow("lower mode 3") << 3 << QChar('Q') << false << ":photo-ps/MODE3_qq.png";
        QTest::newRow("upper mode 3") << 3 << QChar('Q') << true << ":photo-ps/MODE3_Q.png";
        QTest::newRow("digit mode 3 either case") << 3 << QChar('1') << true << ":photo-ps/MODE3_1.png";
    }
    void key_image_names()
    {
        QFETCH(int, mode);
        QFETCH(QChar, key);
        QFETCH(bool, caps);
        QFETCH(QString, image);
        QCOMPARE(char_key_image(mode, key, caps), image);
    }

    void every_key_image_resolves()
    {
        // 38 keys in four modes and two cases make 304 lookups. QPixmap reports a missing image
        // only by being null, which on a key would show as a blank face.
        const QString keys = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ@_");
        for (int m = 0; m < 4; ++m)
            for (bool caps : {false, true})
                for (QChar k : keys) {
                    const QString path = char_key_image(m, k, caps);
                    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
                    // Every key of the keyboard in the scheme's own faces.
                    QVERIFY2(path.startsWith(QStringLiteral(":photo-ps/MODE%1_").arg(m)), qPrintable(path));
                }
        for (const char* icon : {":/photo-ps/input-keyboard.png", ":/photo-ps/media-eject.png",
                                 ":/photo-ps/format-indent-more.png"})
            QVERIFY2(!QPixmap(QLatin1String(icon)).isNull(), icon);
    }

    void keys_show_the_images_of_the_case()
    {
        // Set before the dialog is built, so that its keys take their first images from mode 3.
        display_mode_scope scope(3);
        rvx_char_input d;
        // Faces are compared as images, since QPixmap has no comparison of content. QImage
        // equality also needs equal formats, hence the conversion of the expected image below.
        auto face = [&](const char* key) { return key_of(d, QLatin1String(key))->icon().pixmap(32, 32).toImage(); };
        auto image = [](const char* path) { return QPixmap(QLatin1String(path)).toImage(); };
        QCOMPARE(face("Q"), image(":photo-ps/MODE3_qq.png").convertToFormat(face("Q").format()));
        key_of(d, QStringLiteral("Caps"))->click();
        QCOMPARE(face("Q"), image(":photo-ps/MODE3_Q.png").convertToFormat(face("Q").format()));
        // Checked with Caps Lock on: a digit key keeps its face.
        QCOMPARE(face("1"), image(":photo-ps/MODE3_1.png").convertToFormat(face("1").format()));
    }

    void texts_fit_in_every_language_data() { add_language_rows(); }
    void texts_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        // Comes before the dialog, whose texts are then made in the row's language.
        const language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        rvx_char_input d;
        d.show();
        QCOMPARE(d.size(), QSize(800, 480));
        QVERIFY2(clipped_texts(&d).isEmpty(), qPrintable(clipped_texts(&d).join(QLatin1String(", "))));
        // The row with an empty catalogue is checked for fit but saves no picture.
        if (!catalogue.isEmpty())
            save_shot(&d, QStringLiteral("char_input_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        // Puts the font of language 1 back for the tests that follow.
        use_language_font(1);
    }

    // Four modes, each with Caps Lock off and on, make eight rows and eight pictures.
    void screenshots_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("caps");
        for (int m = 0; m < 4; ++m)
            for (bool caps : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("mode %1%2").arg(m).arg(caps ? " caps" : ""))) << m << caps;
    }
    void screenshots()
    {
        QFETCH(int, mode);
        QFETCH(bool, caps);
        display_mode_scope scope(mode);
        rvx_char_input d;
        d.set_input_text(QStringLiteral("MeasureData_01"));
        // The click works on a dialog not yet shown, so the picture has the capital faces from the
        // start.
        if (caps)
            key_of(d, QStringLiteral("Caps"))->click();
        d.show();
        save_shot(&d, QStringLiteral("char_input_mode%1%2").arg(mode).arg(caps ? "_caps" : ""));
        // A keypad: the keys cover it.
        const QString problem = scheme_picture_problem(&d, key_background_color(mode), key_text_color(mode));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

// Supplies main() with the QApplication that widgets need, then runs the private slots. The moc
// file is included after it because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_widgets_char_input)
#include "tst_widgets_char_input.moc"
