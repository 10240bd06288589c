// The factory gain-calibration screen: its form and front-end keys, Single Scan and
// Sweep against a recording board (register order, levels, raw-data files), what it
// borrows from the shared state and gives back, status line and keys, the side number
// pad, the markers and the file keys.
#include "gain_cal/gain_factory.h"
#include "gain_cal/rvx_gain_calibration.h"
#include "gain_cal/rvx_gain_calibration_set.h"
#include "system/rvx_dlg_about.h"

#include "app/base/board.h"
#include "app/base/file_io.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "gain_cal/gain_cal_test_board.h"
#include "widgets/front_dialog.h"
#include "shell/shell_test_support.h"
#include "widgets/modal_answers.h"
#include "widgets/plot.h"
#include "widgets/keypad_link.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <cerrno>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>

using namespace gain_test;

namespace {
// Names are sorted and carry no folder, so they can go straight to raw_file_text(). A missing
// folder gives an empty list, as does one without csv files.
QStringList raw_files()
{
    return QDir(QStringLiteral("RawData")).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

// Takes a bare name as raw_files() returns it. A file that cannot be opened reads as empty text,
// so a test that expects content fails on its comparison. The file is opened without text mode, so
// line ends are compared as stored.
QByteArray raw_file_text(const QString& name)
{
    QFile f(QStringLiteral("RawData/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether `o` is attached to the keypad.
bool keypad_reaches(QObject* o)
{
    return keypad_attached(o);
}

// Sample i of a block: channel A at byte 2 + 4i, channel B at byte 4 + 4i.
void put_sample(unsigned char* buffer, int i, int a, int b)
{
    // The cast keeps the low byte alone: 256 would be stored as 0. The last sample the tests fill,
    // 499, lands on bytes 1998 and 2000.
    buffer[2 + 4 * i] = static_cast<unsigned char>(a);
    buffer[4 + 4 * i] = static_cast<unsigned char>(b);
}

// Sends the press straight to the given widget and returns once it has been handled. Focus and
// window activation play no part in the choice of receiver, so a test can offer a key to the
// screen while its number pad has the focus. No release follows.
void press_key(QWidget* w, int key)
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Widgets of the screen's form by object name.
QPushButton* btn(QWidget& s, const char* name)
{
    return named_child<QPushButton>(&s, name);
}
QLabel* lbl(QWidget& s, const char* name)
{
    return named_child<QLabel>(&s, name);
}
QStackedWidget* stack(QWidget& s, const char* name)
{
    return named_child<QStackedWidget>(&s, name);
}
QWidget* page(QWidget& s, const char* name)
{
    return named_child<QWidget>(&s, name);
}
QLineEdit* edit(QWidget& s)
{
    return named_child<QLineEdit>(&s, "edtInput");
}

// Decodes literals with characters outside ASCII, such as the triangle of a delta marker or the
// Chinese captions. The source must stay stored and compiled as UTF-8, or these comparisons fail.
QString plain(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// QtTest runs init() before and cleanup() after each data row, and a slot ending in _data supplies
// the rows of the slot it is named after. The screen is a local variable in each test, so it is
// destroyed before cleanup() deletes the board it talks to. Keep that order when adding tests.
class tst_gain_factory : public QObject
{
    Q_OBJECT

    recording_board* board = nullptr;

    // Call this at most once in a test, and before the screen is built: the screen may already
    // write registers while it opens, and a second call would overwrite the only pointer to the
    // first board. The fixture owns the board, and cleanup() deletes it. Tests that don't call it
    // run with no link set.
    void install_board()
    {
        board = new recording_board;
        dsp_set_link(board);
    }

private slots:
    void initTestCase()
    {
        start_dialog_fixture();
    }
    void cleanupTestCase()
    {
        stop_dialog_fixture();
    }
    void init()
    {
        reset_settings();
        // The folder is removed and made again so that raw_files() lists just what the current row
        // wrote; several tests require exactly one file. The path is relative, so it depends on
        // the working directory.
        QDir(QStringLiteral("RawData")).removeRecursively();
        QDir().mkpath(QStringLiteral("RawData"));
        g_debug_mode = 0;
        g_measure_mode = 0;
    }
    void cleanup()
    {
        // The link is cleared before the board is deleted, so nothing can reach a freed object
        // through it. The pointer is then set to null because the next row may not install a
        // board, and deleting null does nothing.
        dsp_set_link(nullptr);
        delete board;
        board = nullptr;
    }

    // --- form and front-end keys ------------------------------------------------------

    void opening_shows_the_initial_setting()
    {
        // The screen is built but not shown in this test. What is checked is therefore the state
        // the constructor leaves, without any show or paint event.
        rvx_gain_calibration s;
        QCOMPARE(s.size(), QSize(800, 480));
        QCOMPARE(s.objectName(), QStringLiteral("rvx_gain_calibration"));
        QCOMPARE(lbl(s, "lblMeasurePointVision")->text(), QStringLiteral("500"));
        QCOMPARE(lbl(s, "lblMeasureFrequencyStartVision")->text(), QStringLiteral("3400 MHz"));
        QCOMPARE(lbl(s, "lblMeasureFrequencyEndVision")->text(), QStringLiteral("------"));
        const QStringList page0 = {"Parameter", "Gain Cal", "-10dB On/[Off]", "-32dB On/[Off]",
                                   "[Input]/Output", "Gain: 0 dB", "Sweep", "Single Scan"};
        QStringList shown;
        for (QPushButton* b : {btn(s, "btnMeasureDisplay"), btn(s, "btnMeasureSingleRun"), btn(s, "btnMeasureCalibration"),
                               btn(s, "btnMeasureSet"), btn(s, "btnMeasureScanSpeed"), btn(s, "btnMeasureAutoRun"),
                               btn(s, "btnMeasureDtoM"), btn(s, "btnMeasureGetADC")})
            shown << b->text();
        QCOMPARE(shown, page0);
        QCOMPARE(stack(s, "sWidMeasureRightMenu")->currentWidget(), page(s, "sWidMeasurePageSystem"));
        QCOMPARE(stack(s, "sWidMeasureTopMenu")->currentWidget(), page(s, "pgNull"));
        // isHidden() is used instead of isVisible() because the window is not shown: isVisible()
        // would be false for every child, whether or not the screen had hidden it.
        QVERIFY(stack(s, "sWidMeasureLeftMenuInput")->isHidden());
        // Of the bottom row only Return is left.
        for (QPushButton* b : page(s, "pgOperate")->findChildren<QPushButton*>())
            QCOMPARE(b->isHidden(), b != btn(s, "btnMeasureHome"));
        QVERIFY(lbl(s, "lblMeasureDistanceStart")->isHidden());
        QCOMPARE(s.curves[0]->dataSize(), size_t(0));
        QCOMPARE(btn(s, "btnSideBarSwitch")->text(), QStringLiteral(">"));
    }

    // The keys change the frontend fields and their own captions, while the registers wait for a
    // scan. The test clicks through the settings and then compares the number of board writes with
    // the number counted after opening.
    void front_end_keys_step_their_state_without_a_register_write()
    {
        install_board();
        rvx_gain_calibration s;
        // Counted after the constructor has run, so anything written while the screen opens does
        // not disturb the comparison at the end.
        const int first = board->writes.size();
        const QStringList gains = {"Gain: 3dB", "Gain: 6dB", "Gain:12dB", "Gain:24dB", "Gain: 0dB"};
        // Each bit of the mask stands for three times its value in dB: 1 gives 3 dB, 2 gives 6, 4
        // gives 12 and 8 gives 24. After 8 the cycle returns to 0.
        const int masks[5] = {1, 2, 4, 8, 0};
        for (int i = 0; i < 5; ++i) {
            btn(s, "btnMeasureAutoRun")->click();
            QCOMPARE(btn(s, "btnMeasureAutoRun")->text(), gains[i]);
            QCOMPARE(s.frontend.gain_mask, masks[i]);
        }
        // The path starts as Input, stored as 1. The first press selects Output, stored as 0, and
        // the second brings Input back.
        btn(s, "btnMeasureScanSpeed")->click();
        QCOMPARE(btn(s, "btnMeasureScanSpeed")->text(), QStringLiteral("Input/[Output]"));
        QCOMPARE(s.frontend.rx_path, 0);
        btn(s, "btnMeasureScanSpeed")->click();
        QCOMPARE(s.frontend.rx_path, 1);
        btn(s, "btnMeasureCalibration")->click();
        QCOMPARE(btn(s, "btnMeasureCalibration")->text(), QStringLiteral("-10dB [On]/Off"));
        // Two presses bring this attenuator back to Off, while the -10 dB one switched on just
        // before must stay on. This shows that the two keys do not share a state.
        btn(s, "btnMeasureSet")->click();
        btn(s, "btnMeasureSet")->click();
        QCOMPARE(btn(s, "btnMeasureSet")->text(), QStringLiteral("-32dB On/[Off]"));
        QVERIFY(s.frontend.att10_on && !s.frontend.att32_on);
        QCOMPARE(board->writes.size(), first);
        // A mask the key never sets restarts the cycle.
        QCOMPARE(next_gain_mask(5), 0);
        // A mask with several bits set adds up their gains: 15 is 1 + 2 + 4 + 8, and 3 times 15
        // gives 45 dB, although the key itself sets one bit at a time.
        QCOMPARE(gain_key_text(15), QStringLiteral("Gain:45dB"));
    }

    // The dialog works on its own copies of the range. OK carries them over into frontend and Back
    // drops them, which the test shows by accepting 1000 and then leaving a second dialog holding
    // 1500.
    void parameter_copies_the_range_only_when_accepted()
    {
        rvx_gain_calibration s;
        // The answer has to be arranged before the key is clicked, because the click does not
        // return until the modal dialog has closed. The lambda then runs while the dialog is open.
        on_next_modal([](QWidget* w) {
            auto* set = qobject_cast<rvx_gain_calibration_set*>(w);
            // Inside a lambda QVERIFY returns from the lambda alone and not from the test, but the
            // failure is still recorded.
            QVERIFY(set);
            set->start_freq = 1000;
            set->stop_freq = 2000;
            set->step_freq = 50;
            named_child<QPushButton>(w, "btnMeasureSetOK")->click();
        }, &s);
        btn(s, "btnMeasureDisplay")->click();
        QCOMPARE(s.frontend.start_freq, 1000.0);
        QCOMPARE(s.frontend.step_freq, 50.0);
        on_next_modal([](QWidget* w) {
            qobject_cast<rvx_gain_calibration_set*>(w)->start_freq = 1500;
            named_child<QPushButton>(w, "btnMeasureSetBack")->click();
        }, &s);
        btn(s, "btnMeasureDisplay")->click();
        // The 1500 typed into the second dialog must not arrive here, since that dialog was left
        // with Back. The value accepted the first time stays.
        QCOMPARE(s.frontend.start_freq, 1000.0);
        QVERIFY(keypad_reaches(&s));
    }

    void gain_cal_key_hands_the_keypad_to_the_user_dialog()
    {
        rvx_gain_calibration s;
        // Starts as true, the value that makes the later check fail. If the dialog never opened
        // and the lambda did not run, the test could not pass by accident. The tests below use the
        // same idea.
        bool screen_had_keys = true;
        QString seen;
        on_next_modal([&](QWidget* w) {
            seen = w->objectName();
            screen_had_keys = keypad_reaches(&s);
            named_child<QPushButton>(w, "btnBack")->click();
        }, &s);
        btn(s, "btnMeasureSingleRun")->click();
        QCOMPARE(seen, QStringLiteral("rvx_dlg_usr_gain_cal"));
        QVERIFY(!screen_had_keys);
        QVERIFY(keypad_reaches(&s));
    }

    // The same key on the information dialog leads to two places: with debug mode 0 it opens the
    // user's gain dialog, with 1 this factory screen.
    void device_information_chooses_by_debug_mode_data()
    {
        QTest::addColumn<int>("debug");
        QTest::addColumn<QString>("opened");
        QTest::newRow("user") << 0 << QStringLiteral("rvx_dlg_usr_gain_cal");
        QTest::newRow("debug") << 1 << QStringLiteral("rvx_gain_calibration");
    }
    void device_information_chooses_by_debug_mode()
    {
        QFETCH(int, debug);
        QFETCH(QString, opened);
        g_debug_mode = uint8_t(debug);
        rvx_dlg_about about;
        QVERIFY(show_active(&about));
        QString seen;
        bool about_had_keys = true;
        on_next_modal([&](QWidget* w) {
            seen = w->objectName();
            about_had_keys = keypad_reaches(&about);
            // The two possible windows close by different keys. The lookup for btnBack gives null
            // on the factory screen, and btnMeasureHome is pressed there instead.
            QPushButton* back = w->findChild<QPushButton*>(QStringLiteral("btnBack"));
            (back ? back : named_child<QPushButton>(w, "btnMeasureHome"))->click();
        }, &about);
        about.gain_cal_button()->click();
        QCOMPARE(seen, opened);
        QVERIFY(!about_had_keys);
        QVERIFY(keypad_reaches(&about));
    }

    // --- Single Scan and Sweep ---------------------------------------------------------

    void single_scan_programs_the_screen_state_and_writes_its_file_data()
    {
        // The columns count key presses, not values. One press on the path key turns Input into
        // Output, and three presses on the gain key go through masks 1 and 2 to 4, which is 12 dB.
        QTest::addColumn<int>("presses_path");
        QTest::addColumn<int>("presses_gain");
        QTest::addColumn<bool>("att10");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("initial") << 0 << 0 << false
                                 << QStringLiteral("RawData_Input_3400Mhz_0dB_-10dB[Off]_-32dB[Off]_");
        QTest::newRow("output, 12 dB, -10 dB on") << 1 << 3 << true
                                                  << QStringLiteral("RawData_Output_3400Mhz_12dB_-10dB[On]_-32dB[Off]_");
    }
    void single_scan_programs_the_screen_state_and_writes_its_file()
    {
        QFETCH(int, presses_path);
        QFETCH(int, presses_gain);
        QFETCH(bool, att10);
        QFETCH(QString, prefix);
        install_board();
        board->serve = [](const recording_board&, unsigned char*) {};   // zeros, as without a board
        rvx_gain_calibration s;
        for (int i = 0; i < presses_path; ++i)
            btn(s, "btnMeasureScanSpeed")->click();
        for (int i = 0; i < presses_gain; ++i)
            btn(s, "btnMeasureAutoRun")->click();
        if (att10)
            btn(s, "btnMeasureCalibration")->click();
        // Taken after the front-end keys have been set and just before the scan, so
        // writes_from(first) holds the scan's own writes in their order.
        const int first = board->writes.size();
        // The file name carries a stamp in whole seconds, and the clock may tick during the scan.
        // The time is therefore taken on both sides of the click and either one is accepted.
        const QDateTime before = QDateTime::currentDateTime();
        btn(s, "btnMeasureGetADC")->click();
        const QDateTime after = QDateTime::currentDateTime();
        const int path = presses_path ? 0 : 1;
        const int mask = presses_gain == 3 ? 4 : 0;
        // Register 100 takes the frequency in tenths of a MHz, so 3400 becomes 34000. The switches
        // and the gain are sent times ten: the Input path 1 as 10, and mask 4 as 40. The
        // comparison covers order as well as values, so moving a write in the scan breaks this
        // test.
        const QVector<QPair<int, int>> expected = {{100, 34000}, {98, 10}, {184, path * 10}, {251, 0}, {185, 0},
                                                   {186, att10 ? 10 : 0}, {180, mask * 10}, {103, 3}};
        QCOMPARE(board->writes_from(first), expected);
        QCOMPARE(board->reads, 1);
        const QStringList files = raw_files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(prefix), qPrintable(files[0]));
        // What is left after the prefix and the four characters of ".csv" is the time stamp. A
        // name with a counter such as "_1" added would fail here, but the folder starts empty for
        // each row.
        const QString stamp = files[0].mid(prefix.size()).chopped(4);
        QVERIFY2(stamp == before.toString(QStringLiteral("MMddyyyyhhmmss"))
                     || stamp == after.toString(QStringLiteral("MMddyyyyhhmmss")),
                 qPrintable(stamp));
        QVERIFY(files[0].endsWith(QStringLiteral(".csv")));
        // A raw-data row holds channel A, channel B and a closing comma. A single scan stores 500
        // samples, so a board that serves zeros gives 500 equal rows.
        QByteArray rows;
        for (int i = 0; i < 500; ++i)
            rows += "0,0,\n";
        QCOMPARE(raw_file_text(files[0]), rows);
        QCOMPARE(s.last_raw_file, QStringLiteral("RawData/") + files[0]);
        QCOMPARE(lbl(s, "lblMeasureFrequencyEndVision")->text(), QStringLiteral("0"));
        QVERIFY(btn(s, "btnMeasureDtoM")->isEnabled() && btn(s, "btnMeasureHome")->isEnabled());
    }

    void single_scan_shows_and_stores_both_channels()
    {
        install_board();
        // Channel A counts up from 0 and starts again after 255, while channel B runs the opposite
        // way. The two always add up to 255, so swapped channels or a shifted index show up in the
        // rows checked below.
        board->serve = [](const recording_board&, unsigned char* buffer) {
            for (int i = 0; i < 500; ++i)
                put_sample(buffer, i, i % 256, 255 - i % 256);
        };
        rvx_gain_calibration s;
        // The level shown afterwards is the mean span of the four windows: (99 + 99 + 255 + 99) /
        // 4 = 552 / 4 = 138. Samples 250 to 349 reach the full 255 because the ramp falls from 255
        // back to 0 inside that window.
        btn(s, "btnMeasureGetADC")->click();
        // Windows 50..149, 150..249 and 350..449 span 99 counts; 250..349 wraps, 0..255.
        QCOMPARE(lbl(s, "lblMeasureFrequencyEndVision")->text(), QStringLiteral("138"));
        QCOMPARE(lbl(s, "lblMeasureFrequencyStartVision")->text(), QStringLiteral("3400 MHz"));
        const QStringList lines = QString::fromLatin1(raw_file_text(raw_files().value(0))).split('\n');
        // 500 rows that each end in a newline split into 501 pieces, the last of them empty. A
        // missing final newline or an extra row would change the count.
        QCOMPARE(lines.size(), 501);
        QCOMPARE(lines[0], QStringLiteral("0,255,"));
        // Sample 300 lies past the first wrap: 300 - 256 = 44 for channel A, and 255 - 44 = 211
        // for channel B. The curves must hold the same pair at the same index.
        QCOMPARE(lines[300], QStringLiteral("44,211,"));
        QCOMPARE(lines[500], QString());
        QCOMPARE(s.curves[0]->dataSize(), size_t(500));
        QCOMPARE(s.curves[0]->sample(300).y(), 44.0);
        QCOMPARE(s.curves[1]->sample(300).y(), 211.0);
        QCOMPARE(s.curves[0]->pen().color(), QColor(40, 90, 255));
        QCOMPARE(s.curves[1]->pen().color(), QColor(Qt::red));
    }

    // Both channels' curves stand out from the plot of every display mode (blue once
    // stayed on the dark plots of modes 2 and 3).
    void scan_curves_stand_out_from_the_plot_data() { add_display_mode_rows(); }
    void scan_curves_stand_out_from_the_plot()
    {
        QFETCH(int, mode);
        // The display mode is set before the screen is built, so the screen opens with the colours
        // of that mode.
        display_mode_scope scope(mode);
        install_board();
        board->serve = [](const recording_board&, unsigned char* buffer) {
            for (int i = 0; i < 500; ++i)
                put_sample(buffer, i, i % 256, 255 - i % 256);
        };
        rvx_gain_calibration s;
        btn(s, "btnMeasureGetADC")->click();
        const QColor behind = plot_background(mode);
        QCOMPARE(s.plot->palette().color(QPalette::Window), behind);
        for (int c = 0; c < 2; ++c) {
            const QColor pen = s.curves[c]->pen().color();
            // The pens are not compared with fixed colours here, as they may differ from mode to
            // mode. Each must reach a contrast of at least 3 to 1 against the plot behind it.
            QVERIFY2(contrast_ratio(pen, behind) >= 3.0,
                     qPrintable(QStringLiteral("%1 on %2").arg(pen.name(), behind.name())));
        }
    }

    void chinese_file_stamp_starts_with_the_year()
    {
        language_scope scope(QStringLiteral(":/chs.qm"), 0);
        QVERIFY(scope.loaded);
        // A fixed moment makes the whole name predictable. 20 December 2016, 10:30 gives
        // 20161220103000 with the year first and 12202016103000 with the month first.
        const QDateTime when(QDate(2016, 12, 20), QTime(10, 30, 0));
        // The second argument selects the kind of name: false gives the single-scan form with one
        // frequency, true the sweep form with start, stop and step. The stem has no extension;
        // write_raw_data() adds it.
        QCOMPARE(raw_data_stem(frontend_setting(), false, when),
                 QStringLiteral("RawData/RawData_Input_3400Mhz_0dB_-10dB[Off]_-32dB[Off]_20161220103000"));
        QCOMPARE(gain_key_text(4), plain("增益：12dB"));
        QCOMPARE(rx_path_key_text(0), plain("输入/[输出]"));
        // The Chinese catalogue is taken out halfway through the test and language 1 put in force,
        // so the same moment can be checked in both orders. The switch has to come before the
        // second stem is built.
        QCoreApplication::removeTranslator(&scope.translator);
        use_language_font(1);
        QCOMPARE(raw_data_stem(frontend_setting(), true, when),
                 QStringLiteral("RawData/RawData_Input_3400Mhz_4000Mhz_20Mhz_0dB_-10dB[Off]_-32dB[Off]_12202016103000"));
    }

    // The sweep starts at 3400 and includes 4000 only if a step lands on it. By 20 there are 600 /
    // 20 + 1 = 31 points. By 7 there are 85 full steps, so 86 points, and the last one is 3400 +
    // 85 * 7 = 3995.
    void sweep_writes_one_level_per_frequency_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("by 20") << 20.0 << 31 << QStringLiteral("4000");
        QTest::newRow("by 7") << 7.0 << 86 << QStringLiteral("3995");
    }
    void sweep_writes_one_level_per_frequency()
    {
        QFETCH(double, step);
        QFETCH(int, count);
        QFETCH(QString, last);
        install_board();
        // Channel A alternates between 100 and 100 + p, p following the test frequency,
        // so each level is p; channel B stays at 7.
        auto level_of = [](int reg100) { return (reg100 - 34000) / 10 % 150 + 3; };
        // The level is worked out from the frequency register at the moment of the read, so a row
        // is right only if the sweep wrote the frequency before reading. At 3420 MHz the register
        // holds 34200 and the level is 20 + 3 = 23. Levels stay within 3..152, so 100 + p is at
        // most 252 and fits in a byte.
        board->serve = [level_of](const recording_board& b, unsigned char* buffer) {
            const int p = level_of(b.reg(k_reg_test_freq));
            for (int i = 0; i < 500; ++i)
                put_sample(buffer, i, 100 + (i % 2) * p, 7);
        };
        rvx_gain_calibration s;
        s.frontend.step_freq = step;
        // Must exist before the click: the sweep ends with a message box, and this object answers
        // it and logs its texts.
        modal_answers answers(&s);
        const int first = board->writes.size();
        btn(s, "btnMeasureDtoM")->click();
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log.value(0).title, QStringLiteral("Tip"));
        QCOMPARE(answers.log.value(0).line1, QStringLiteral("Finished"));
        // A sweep programs the front end once at the start, without the frequency among these six
        // writes. A single scan, in contrast, writes register 100 first. The frequency writes that
        // follow are checked through the levels, not listed here.
        const QVector<QPair<int, int>> head = {{184, 10}, {251, 0}, {185, 0}, {186, 0}, {180, 0}, {98, 10}};
        QCOMPARE(board->writes_from(first).mid(0, 6), head);
        QCOMPARE(board->reads, count);
        const QStringList files = raw_files();
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].startsWith(QStringLiteral("RawData_Input_3400Mhz_4000Mhz_%1Mhz_0dB_").arg(step)));
        const QStringList rows = QString::fromLatin1(raw_file_text(files[0])).split('\n');
        QCOMPARE(rows.size(), count + 1);
        // Each row is worked out again from its index, so a skipped, repeated or shifted frequency
        // shows up at the first wrong row. The first row is "3400,3,", because the level at the
        // start frequency is 0 + 3.
        for (int i = 0; i < count; ++i) {
            const double f = 3400 + i * step;
            const int p = level_of(int(f * 10));
            QCOMPARE(rows[i], QStringLiteral("%1,%2,").arg(QString::number(f, 'g', 6)).arg(p));
            QCOMPARE(s.curves[0]->sample(size_t(i)).y(), double(p));
        }
        QVERIFY(rows[count - 1].startsWith(last + QLatin1Char(',')));
        QCOMPARE(lbl(s, "lblMeasurePointVision")->text(), QString::number(count));
        QCOMPARE(s.curves[0]->dataSize(), size_t(count));
        QVERIFY(!s.curves[1]->isVisible());
        // After a sweep the bottom axis counts points and not MHz: it runs from 0 to 31 for the
        // step of 20, and to 86 for the step of 7.
        const QwtScaleDiv axis = s.plot->axisScaleDiv(QwtPlot::xBottom);
        QCOMPARE(axis.lowerBound(), 0.0);
        QCOMPARE(axis.upperBound(), double(count));
        // The start label follows the sweep and is left at the last frequency measured, for
        // example 3995 MHz for the step of 7.
        QCOMPARE(lbl(s, "lblMeasureFrequencyStartVision")->text(), last + QStringLiteral(" MHz"));
        // A key redraws only the levels, not the stale samples behind them.
        press_key(&s, Qt::Key_F3);
        QCOMPARE(s.curves[0]->dataSize(), size_t(count));
    }

    void refused_and_failed_operations_write_no_file_data()
    {
        QTest::addColumn<int>("operation");   // 0 Single Scan, 1 Sweep
        QTest::addColumn<int>("fault");       // 0 oversized sweep, 1 failing read, 2 folder missing
        // The number of reads tells how far each operation got. The oversized sweep is refused
        // before the first read, and a failing read ends the operation at once. With the folder
        // missing, all 31 frequencies are measured and the failure comes when the file is written.
        QTest::addColumn<int>("reads");
        QTest::newRow("1..6000 by 1") << 1 << 0 << 0;
        QTest::newRow("sweep, read fails") << 1 << 1 << 1;
        QTest::newRow("single, read fails") << 0 << 1 << 1;
        QTest::newRow("sweep, no folder") << 1 << 2 << 31;
        QTest::newRow("single, no folder") << 0 << 2 << 1;
    }
    // Whatever goes wrong, the operator gets exactly one Error message and no "Finished",
    // last_raw_file stays empty, and the keys and the capturing flag return to their idle state so
    // that the screen can be used again.
    void refused_and_failed_operations_write_no_file()
    {
        QFETCH(int, operation);
        QFETCH(int, fault);
        QFETCH(int, reads);
        install_board();
        rvx_gain_calibration s;
        if (fault == 0) {
            s.frontend.start_freq = 1;
            s.frontend.stop_freq = 6000;
            s.frontend.step_freq = 1;
        } else if (fault == 1) {
            board->fail_reads = true;
        } else {
            // A file where the folder belongs: nothing can be written into it.
            QDir(QStringLiteral("RawData")).removeRecursively();
            // Opening the file for writing creates it, and it stays on disk when the object goes
            // out of scope at the end of this block.
            QFile blocker(QStringLiteral("RawData"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        modal_answers answers(&s);
        (operation == 0 ? btn(s, "btnMeasureGetADC") : btn(s, "btnMeasureDtoM"))->click();
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log.value(0).title, QStringLiteral("Error"));
        QVERIFY(answers.log.value(0).line1 != QStringLiteral("Finished"));
        QCOMPARE(board->reads, reads);
        QVERIFY(s.last_raw_file.isEmpty());
        if (fault != 2)
            QCOMPARE(raw_files(), QStringList());
        QVERIFY(btn(s, "btnMeasureGetADC")->isEnabled() && btn(s, "btnMeasureHome")->isEnabled());
        QVERIFY(!s.capturing);
        // init() removes RawData as a folder, which would not clear away a plain file of that
        // name, and the next row could not create its folder. For the rows where RawData is still
        // a folder this call simply fails.
        QFile::remove(QStringLiteral("RawData"));
    }

    // Save Data and Import Data store what the settings in force hold and their files do
    // not since the screen opened, before their dialog opens: on a full disk each says so
    // first, naming those files alone, then the dialog opens all the same. With nothing
    // of the kind they store nothing; Delete stores none.
    void the_file_keys_say_when_the_settings_are_not_kept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("changed"); // a test setting changed since the screen opened
        QTest::addColumn<bool>("stores");
        QTest::newRow("Save Data") << "btnMeasureFileSaveData" << true << true;
        QTest::newRow("Import Data") << "btnMeasureFileImportData" << true << true;
        QTest::newRow("Save Data, nothing changed") << "btnMeasureFileSaveData" << false << false;
        QTest::newRow("Import Data, nothing changed") << "btnMeasureFileImportData" << false << false;
        QTest::newRow("Delete") << "btnMeasureFileDel" << true << false;
    }
    void the_file_keys_say_when_the_settings_are_not_kept()
    {
        QFETCH(QString, key);
        QFETCH(bool, changed);
        QFETCH(bool, stores);
        // Brings the stored files in line with the settings before the screen opens. Otherwise a
        // difference left from earlier could trigger a message in the rows that change nothing.
        QVERIFY(save_system_setting_all());
        rvx_gain_calibration s;
        modal_answers answers(&s);
        answers.others = [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); };
        // The change has to come after the screen is built, since the file keys look for what has
        // changed since it opened. Flipping the value makes it a real change whatever it was
        // before.
        if (changed)
            g_devtest_setting.measure_smooth_enable = g_devtest_setting.measure_smooth_enable ? 0 : 1;
        {
            // ENOSPC is the error a full disk gives. The extra block limits the fault to the
            // click, so the checks below run without it.
            const write_fault_for_test disk(ENOSPC);
            btn(s, qPrintable(key))->click();
        }
        // One entry is the save dialog, which opens in every row. A second one, logged before it,
        // is the message about the settings.
        QCOMPARE(answers.log.size(), stores ? 2 : 1);
        if (stores) {
            QCOMPARE(answers.log[0].cls, QStringLiteral("rvx_message_box"));
            QCOMPARE(answers.log[0].line1, QStringLiteral("The settings could not be saved: DevTestSetting.ini"));
            QCOMPARE(answers.log[0].line2,
                     QStringLiteral("The disk is full. At the next start they return to their stored or default values"));
            QVERIFY(answers.log[0].waits);
        }
        QCOMPARE(answers.log.last().cls, QStringLiteral("rvx_save_import"));
    }

    // write_raw_data() returns the path it really used, which need not be the stem plus ".csv".
    // When that name is taken it adds "_1", then "_2", and the files already there keep their
    // content.
    void a_second_file_of_the_same_name_never_replaces_the_first()
    {
        const QString stem = QStringLiteral("RawData/RawData_same");
        QString error;
        QCOMPARE(write_raw_data(stem, "first\n", &error), stem + QStringLiteral(".csv"));
        QCOMPARE(write_raw_data(stem, "second\n", &error), stem + QStringLiteral("_1.csv"));
        QCOMPARE(write_raw_data(stem, "third\n", &error), stem + QStringLiteral("_2.csv"));
        QCOMPARE(raw_file_text(QStringLiteral("RawData_same.csv")), QByteArray("first\n"));
        QCOMPARE(raw_file_text(QStringLiteral("RawData_same_1.csv")), QByteArray("second\n"));
        // Written whole: no temporary file is left beside them.
        QCOMPARE(QDir(QStringLiteral("RawData")).entryList(QDir::Files).size(), 3);
    }

    void nothing_but_repainting_acts_during_a_capture()
    {
        install_board();
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        int reads_at_end = -1;
        bool visible_during = false;
        // The board calls this from inside the sweep, so the presses below arrive in the middle of
        // a capture. Acting at the third read alone gives one set of presses with 28 of the 31
        // frequencies still to come.
        board->serve = [&](const recording_board& b, unsigned char*) {
            if (b.reads != 3)
                return;
            // Return, the side-bar switch, Single Scan, panel keys and touch keys.
            btn(s, "btnMeasureHome")->click();
            btn(s, "btnSideBarSwitch")->click();
            btn(s, "btnMeasureGetADC")->click();
            s.do_uartkeypad_pressed(7);
            press_key(&s, Qt::Key_F5);
            press_key(&s, Qt::Key_F2);
            // Noted while the sweep is still running. Checking only afterwards would not tell
            // whether Return had closed the screen for a moment.
            visible_during = s.isVisible();
        };
        modal_answers answers(&s);
        btn(s, "btnMeasureDtoM")->click();
        reads_at_end = board->reads;
        QVERIFY(visible_during);
        QVERIFY(s.isVisible());
        // 31 is the plain sweep of 3400 to 4000 by 20. Had the Single Scan key acted in between,
        // there would be one read more and a second file.
        QCOMPARE(reads_at_end, 31);
        QVERIFY(s.side_bar_shown);
        // F2 would have moved the display mode on from 0, so the unchanged index shows that the
        // key press was dropped, not put off until the end.
        QCOMPARE(g_system_setting.display_mode_index, 0);
        QCOMPARE(raw_files().size(), 1);
        // Once it has ended, the keys act again.
        press_key(&s, Qt::Key_F5);
        QVERIFY(!s.side_bar_shown);
        btn(s, "btnMeasureHome")->click();
        QVERIFY(!s.isVisible());
    }

    // The status line says a capture runs while it runs, and Idle once it has ended.
    void status_line_shows_busy_during_captures()
    {
        install_board();
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        QStringList during;
        // The label is read at every board read, which is the one moment when a capture is
        // certainly in progress.
        board->serve = [&](const recording_board&, unsigned char*) { during << lbl(s, "lblBusyMark")->text(); };
        btn(s, "btnMeasureGetADC")->click();
        // Without this check a scan that read nothing would leave the list empty, and the next
        // check would pass without having seen anything.
        QVERIFY(!during.isEmpty());
        QVERIFY2(!during.contains(QStringLiteral("Idle")), qPrintable(during.join(',')));
        QCOMPARE(lbl(s, "lblBusyMark")->text(), QStringLiteral("Idle"));
        during.clear();
        modal_answers answers(&s);
        btn(s, "btnMeasureDtoM")->click();
        QVERIFY(!during.isEmpty());
        QVERIFY2(!during.contains(QStringLiteral("Idle")), qPrintable(during.join(',')));
        QCOMPARE(lbl(s, "lblBusyMark")->text(), QStringLiteral("Idle"));
    }

    // --- shared state --------------------------------------------------------------------

    void return_gives_back_mode_traces_and_power_mode()
    {
        install_board();
        g_system_setting.power_mode_index = 1;
        // Stores power mode 1 first, so that the check of the stored value further down can tell
        // the operator's choice from the value the screen uses while it is open.
        QVERIFY(save_system_setting_all());
        g_measure_mode = 2;
        // The marked points lie on different pages and traces and include the last index, 4095. A
        // copy that saved just one page, or stopped early, would lose one of them.
        g_trace_pages[0][2][10] = -12.5;
        g_trace_pages[4][0][4095] = 3.25;
        g_trace_pages[0][3][0] = 1.5;
        {
            rvx_gain_calibration s;
            // With power mode 1, opening writes 10 to the power register, switches the measure
            // mode from 2 to 3 and clears the traces. Return undoes each of these.
            QCOMPARE(board->reg(k_dsp_power_register), 10);
            QCOMPARE(g_measure_mode, 3);
            QCOMPARE(g_trace_pages[0][2][10], 0.0);
            QCOMPARE(g_trace_pages[0][3][0], 0.0);
            press_key(&s, Qt::Key_F2);   // saves the settings files meanwhile
            // F2 writes the settings files while the screen holds the power register at its own
            // value. The file must still say 1, or a restart at this point would lose the
            // operator's power mode.
            QCOMPARE(shell_test::stored_system_value(QStringLiteral("/PowerModeIndex")), QStringLiteral("1"));
            QCOMPARE(g_system_setting.power_mode_index, 1);
            modal_answers answers(&s);
            btn(s, "btnMeasureDtoM")->click();
            btn(s, "btnMeasureHome")->click();
            // These checks stand inside the block on purpose: the state has to be back once Return
            // is pressed, not just when the screen object is destroyed.
            QCOMPARE(board->reg(k_dsp_power_register), 0);
            QCOMPARE(g_measure_mode, 2);
            QCOMPARE(g_trace_pages[0][2][10], -12.5);
            QCOMPARE(g_trace_pages[4][0][4095], 3.25);
            QCOMPARE(g_trace_pages[0][3][0], 1.5);
        }
        // Standard power mode: register 252 is written neither at opening nor at Return.
        g_system_setting.power_mode_index = 0;
        // Counted before the screen is built, so the loop below covers the writes of both opening
        // and Return.
        const int writes = board->writes.size();
        {
            rvx_gain_calibration s;
            btn(s, "btnMeasureHome")->click();
        }
        for (const auto& w : board->writes_from(writes))
            QVERIFY(w.first != k_dsp_power_register);
        QCOMPARE(g_measure_mode, 2);
    }

    // --- status line and keys ------------------------------------------------------------

    void status_line_refreshes_like_the_other_screens()
    {
        rvx_gain_calibration s;
        QVERIFY(s.status_timer->isActive());
        QCOMPARE(s.status_timer->interval(), 2000);
        const QDateTime now = QDateTime::currentDateTime();
        // The label shows whole minutes. It may have been filled just before the minute changed,
        // so the text for one minute earlier is accepted too.
        const QString t = lbl(s, "lblTime")->text();
        QVERIFY2(t == now.toString(QStringLiteral("MM-dd-yyyy hh:mm"))
                     || t == now.addSecs(-60).toString(QStringLiteral("MM-dd-yyyy hh:mm")),
                 qPrintable(t));
        // A text the clock cannot produce is put in, so any other text afterwards proves that
        // tmr_update() wrote the label again. The timer slot is called directly to avoid waiting
        // two seconds.
        lbl(s, "lblTime")->setText(QStringLiteral("x"));
        s.idle = false;
        s.tmr_update();
        QCOMPARE(lbl(s, "lblBusyMark")->text(), QStringLiteral(">"));
        QVERIFY(lbl(s, "lblTime")->text() != QStringLiteral("x"));
    }

    void keys_act_only_outside_the_focused_pad_data()
    {
        QTest::addColumn<bool>("pad_focused");
        QTest::newRow("pad closed") << false;
        QTest::newRow("pad focused") << true;
    }
    void keys_act_only_outside_the_focused_pad()
    {
        QFETCH(bool, pad_focused);
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        if (pad_focused) {
            s.mark_select(0);
            btn(s, "btnMeasureMarkSetEdit")->click();
            // The focus decides the outcome: with it in the pad's field, the function keys must
            // leave the screen as it is.
            QVERIFY(edit(s)->hasFocus());
        }
        static int backlight_runs;
        static bool screen_had_keys;
        static rvx_gain_calibration* screen;
        // The opener is a lambda without captures, so it can reach only static variables. These
        // keep their values from one data row to the next and have to be reset for each.
        backlight_runs = 0;
        screen_had_keys = true;
        screen = &s;
        set_backlight_dialog_opener([] {
            ++backlight_runs;
            screen_had_keys = keypad_reaches(screen);
        });
        press_key(&s, Qt::Key_F1);
        // Taken out before the first comparison, because a failing QCOMPARE leaves the test at
        // once and the opener would stay set for the tests that follow.
        set_backlight_dialog_opener(nullptr);
        QCOMPARE(backlight_runs, pad_focused ? 0 : 1);
        if (!pad_focused)
            QVERIFY(!screen_had_keys);
        press_key(&s, Qt::Key_F2);
        QCOMPARE(g_system_setting.display_mode_index, pad_focused ? 0 : 1);
        QCOMPARE(shell_test::stored_system_value(QStringLiteral("/DisplayModeIndex")),
                 pad_focused ? QString() : QStringLiteral("1"));
        press_key(&s, Qt::Key_F5);
        QCOMPARE(btn(s, "btnSideBarSwitch")->text(), pad_focused ? QStringLiteral(">") : QStringLiteral("<"));
        QCOMPARE(stack(s, "sWidMeasureRightMenu")->isVisible(), pad_focused);
        // Neither key may close the screen, whether or not the pad has the focus. Leaving is kept
        // to the Return key.
        for (int key : {Qt::Key_Escape, Qt::Key_Home})
            press_key(&s, key);
        QVERIFY(s.isVisible());
        // The switch itself is a touch key and works in both rows. It toggles from the state F5
        // left behind, so the two expected captions are the reverse of those checked above.
        btn(s, "btnSideBarSwitch")->click();
        QCOMPARE(btn(s, "btnSideBarSwitch")->text(), pad_focused ? QStringLiteral("<") : QStringLiteral(">"));
    }

    void save_pic_previews_and_saves_only_when_accepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("back") << false;
        QTest::newRow("ok") << true;
    }
    void save_pic_previews_and_saves_only_when_accepted()
    {
        QFETCH(bool, accept);
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        bool saw_save = false;
        int code = -1;
        // Set up before the click because the text of interest exists just while the preview is
        // shown. It catches what the time label reads at that moment, which has to begin with the
        // serial number.
        front_dialog::text_at_show title(lbl(s, "lblTime"), "rvx_preview_screen");
        on_next_modal([&](QWidget* preview) {
            QVERIFY(!keypad_reaches(&s));
            if (accept) {
                // The save dialog opens out of the preview, so its answer is arranged from inside
                // the first one and before OK is pressed. With Back it is not arranged, and
                // saw_save stays false.
                on_next_modal([&](QWidget* save) {
                    saw_save = save->objectName() == QStringLiteral("rvx_save_import");
                    code = g_file_op_mode;
                    named_child<QPushButton>(save, "btnSaveImportBack")->click();
                }, preview);
            }
            named_child<QPushButton>(preview, accept ? "btnPreviewScreenOk" : "btnPreviewScreenBack")->click();
        }, &s);
        btn(s, "btnMeasureFileSaveImage")->click();
        // The capture is stored twice: at the full 800 x 480 of the screen, and at half of that in
        // each direction, 400 x 240. Both exist even when the preview is left with Back.
        QCOMPARE(QImage(QStringLiteral("orginal_capture.png")).size(), QSize(800, 480));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        QCOMPARE(saw_save, accept);
        if (accept)
            QCOMPARE(code, 4);
        QVERIFY(title.text.startsWith(QStringLiteral("SN:") + g_device_sn + QStringLiteral("   ")));
        QVERIFY(keypad_reaches(&s));
    }

    void file_keys_open_the_save_dialog_with_their_code()
    {
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        // The three keys share one dialog and tell it their job through g_file_op_mode: 5, 6 or 7.
        // Saving a picture uses 4.
        const QVector<QPair<QPushButton*, int>> keys = {{btn(s, "btnMeasureFileSaveData"), 5},
                                                       {btn(s, "btnMeasureFileImportData"), 6},
                                                       {btn(s, "btnMeasureFileDel"), 7}};
        for (const auto& k : keys) {
            int code = -1;
            bool screen_had_keys = true;
            on_next_modal([&](QWidget* w) {
                code = g_file_op_mode;
                screen_had_keys = keypad_reaches(&s);
                named_child<QPushButton>(w, "btnSaveImportBack")->click();
            }, &s);
            k.first->click();
            QCOMPARE(code, k.second);
            QVERIFY(!screen_had_keys);
            QVERIFY(keypad_reaches(&s));
        }
    }

    // --- side number pad ------------------------------------------------------------------

    void pad_typing_follows_the_validator_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        // A digit after a leading zero takes its place; "0." stays a decimal.
        QTest::newRow("a digit after a leading zero") << "01" << "1";
        // The leading zero is replaced and does not count as one of the four digits, so 1234 still
        // fits.
        QTest::newRow("four digits after a leading zero") << "01234" << "1234";
        QTest::newRow("zero, point, decimals") << "0.05" << "0.05";
        QTest::newRow("four digits") << "12345" << "1234";
        QTest::newRow("point first") << "." << "";
        QTest::newRow("minus after a digit") << "1-" << "1";
        QTest::newRow("negative fraction") << "-0.5" << "-0.5";
        QTest::newRow("three decimals") << "12.345" << "12.345";
        QTest::newRow("fourth decimal") << "12.3456" << "12.345";
        QTest::newRow("second point") << "1.2.3" << "1.23";
    }
    void pad_typing_follows_the_validator()
    {
        QFETCH(QString, keys);
        QFETCH(QString, field);
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        s.mark_select(0);
        btn(s, "btnMeasureMarkSetEdit")->click();
        for (QChar c : keys) {
            if (c == QLatin1Char('.'))
                btn(s, "btnDot")->click();
            else if (c == QLatin1Char('-'))
                btn(s, "btnMinus")->click();
            else
                s.findChild<QPushButton*>(QStringLiteral("btnNum") + c)->click();
        }
        QCOMPARE(edit(s)->text(), field);
        // The panel's Backspace empties the whole field.
        s.do_uartkeypad_pressed(22);
        QCOMPARE(edit(s)->text(), QString());
    }

    void pad_enter_checks_the_marker_range_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<bool>("delta");
        QTest::addColumn<QString>("typed");
        // A plain marker may lie anywhere from start to stop, both included. A delta is limited by
        // the room around M1: with M1 at 150 in 100..200 it may run from -50 to 50, so 50 ends at
        // 200, while 51 is refused and leaves the marker at 150.
        QTest::addColumn<double>("position");   // where the marker ends
        QTest::addColumn<QString>("line1");     // empty: no message
        QTest::addColumn<QString>("line2");
        QTest::newRow("lowest") << 1.0 << 6000.0 << false << "1" << 1.0 << "" << "";
        QTest::newRow("highest") << 1.0 << 6000.0 << false << "6000" << 6000.0 << "" << "";
        QTest::newRow("above") << 1.0 << 6000.0 << false << "6000.001" << 150.0
                               << "Minium Input Range: 1 MHz" << "Maxium Input Range: 6000 MHz";
        QTest::newRow("delta +50") << 100.0 << 200.0 << true << "50" << 200.0 << "" << "";
        QTest::newRow("delta -50") << 100.0 << 200.0 << true << "-50" << 100.0 << "" << "";
        QTest::newRow("delta 51") << 100.0 << 200.0 << true << "51" << 150.0
                                  << "Minium Input Range: -50 MHz" << "Maxium Input Range: 50 MHz";
        QTest::newRow("lone minus is 0") << 100.0 << 200.0 << true << "-" << 150.0 << "" << "";
        QTest::newRow("empty") << 100.0 << 200.0 << false << "" << 150.0 << "" << "";
    }
    void pad_enter_checks_the_marker_range()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(bool, delta);
        QFETCH(QString, typed);
        QFETCH(double, position);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        // The range is set before the screen opens, since the limits of the entry come from these
        // settings and not from the screen's own sweep range.
        g_signal_setting.start_freq = start;
        g_signal_setting.stop_freq = stop;
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        s.marker_pos[0].x = 150;
        s.marker_pos[1].x = 150;
        s.mark_select(delta ? 1 : 0);
        if (delta)
            btn(s, "btnMeasureMarkSetDiff")->click();
        else
            btn(s, "btnMeasureMarkSetEdit")->click();
        // M1 is put back to 150 once the pad is open, so the limits checked on Enter start from a
        // known position whatever opening the pad did to it.
        s.marker_pos[0].x = 150;
        QCOMPARE(s.input_pad_shown, 1);
        QCOMPARE(lbl(s, "lbledtTitle")->text(), delta ? plain("△M21") : QStringLiteral("M1"));
        // setText() goes past the pad's keys and the field's validator. This lets a row offer
        // Enter a text on its own, such as a lone minus.
        edit(s)->setText(typed);
        modal_answers answers(&s);
        press_key(&s, Qt::Key_Equal);
        QCOMPARE(answers.log.size(), line1.isEmpty() ? 0 : 1);
        QCOMPARE(answers.log.value(0).line1, line1);
        QCOMPARE(answers.log.value(0).line2, line2);
        QCOMPARE(s.marker_pos[delta ? 1 : 0].x, position);
        // The pad closes after a refused entry as well as an accepted one. The screen returns to
        // the marker settings, with the focus on the key that opened the pad, so the operator can
        // go straight back in.
        QCOMPARE(s.input_pad_shown, 0);
        QCOMPARE(s.right_menu_page, 3);
        QVERIFY(stack(s, "sWidMeasureLeftMenu")->isVisible());
        QCOMPARE(s.focusWidget(), delta ? btn(s, "btnMeasureMarkSetDiff") : btn(s, "btnMeasureMarkSetEdit"));
    }

    void pad_cancel_returns_to_the_marker_list()
    {
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        s.mark_select(2);
        btn(s, "btnMeasureMarkSetEdit")->click();
        edit(s)->setText(QStringLiteral("12"));
        btn(s, "btnCancel")->click();
        // Cancel goes one step further back than Enter: to the marker list, page 2, and not to the
        // marker settings, page 3. The typed text stays in the field but does not reach the
        // marker.
        QCOMPARE(s.right_menu_page, 2);
        QCOMPARE(s.input_pad_shown, 0);
        QCOMPARE(edit(s)->text(), QStringLiteral("12"));
        QCOMPARE(s.marker_pos[2].x, 0.0);
    }

    void a_touch_on_the_canvas_writes_the_picked_x()
    {
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        QWidget* canvas = s.plot->canvas();
        const QPoint inside = canvas->mapTo(&s, QPoint(canvas->width(), 5));   // one pixel past the last column
        g_picker_point[0] = 3412.5;
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, inside);
        // With no marker page showing, a touch must not write into the field, although a picked
        // value is waiting.
        QCOMPARE(edit(s)->text(), QString());   // pgNull shown: nothing
        s.mark_select(0);
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(edit(s)->text(), QStringLiteral("3412.50"));
        // The picked value is changed first, so an accepted touch would show 1.00. That the field
        // still reads 3412.50 proves the touch one pixel further out was ignored.
        g_picker_point[0] = 1;
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, inside + QPoint(1, 0));
        QCOMPARE(edit(s)->text(), QStringLiteral("3412.50"));

        // The tracker reports the sweep start plus the sample index under the pointer.
        g_signal_setting.start_freq = 3400;
        s.draw_measure_curve();
        s.plot->replot();
        const QPoint at(int(s.plot->transform(QwtPlot::xBottom, 20)), int(s.plot->transform(QwtPlot::yLeft, 57.5)));
        // Pixel positions are whole numbers, so the point differs slightly from the 20 and 57.5
        // asked for. The expected values are therefore worked back from the pixel.
        const double x = 3400 + s.plot->invTransform(QwtPlot::xBottom, at.x());
        const double y = s.plot->invTransform(QwtPlot::yLeft, at.y());
        QCOMPARE(static_cast<QwtPicker*>(s.picker)->trackerText(at).text(),
                 QString::asprintf("%.3f[MHz] %.2f", x, y));
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, canvas->mapTo(&s, at));
        QCOMPARE(edit(s)->text(), QString::number(x, 'f', 2));
    }

    // --- markers -------------------------------------------------------------------------

    // A marker typed on the pad reads the trace point nearest to the typed frequency;
    // its read-out and its line show that point's own frequency with its value, and a
    // delta marker reads against M1's point. The read-outs follow the Marker key.
    void marker_readouts_and_plot_labels_data()
    {
        QTest::addColumn<int>("points_index");
        QTest::addColumn<QString>("m1");  // typed for M1
        QTest::addColumn<QString>("m2");  // typed for M2, a delta to M1
        QTest::newRow("137 points") << 0 << "3412.3" << "100";
        // Spacing is 600 / 550 = 1.0909 MHz. The typed 3412.3 and 3411.6 both round to point 11,
        // so the delta must read 0.000 MHz and 0.00, not the typed -0.7.
        QTest::newRow("551 points") << 2 << "3412.3" << "-0.7";
        QTest::newRow("1103 points, on a point") << 3 << "3400" << "300";
    }
    void marker_readouts_and_plot_labels()
    {
        QFETCH(int, points_index);
        QFETCH(QString, m1);
        QFETCH(QString, m2);
        g_signal_setting.start_freq = 3400;
        g_signal_setting.stop_freq = 4000;
        g_signal_setting.points_index = points_index;
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        const int n = s.marker_points();
        for (int j = 0; j < n; ++j)
            g_trace_pages[0][3][j] = 100 + 0.25 * j;  // a value of its own at every point
        // Types through the pad's own keys and confirms with Enter, so the text passes the same
        // checks as an operator's input. The pad must already be open.
        const auto type = [&s](const QString& text) {
            for (QChar c : text)
                btn(s, qPrintable(c == QLatin1Char('.')   ? QStringLiteral("btnDot")
                                  : c == QLatin1Char('-') ? QStringLiteral("btnMinus")
                                                          : QStringLiteral("btnNum") + c))
                    ->click();
            btn(s, "btnEnter")->click();
        };
        btn(s, "btnMeasureMark")->click();
        btn(s, "btnMeasureMark1")->click();
        btn(s, "btnMeasureMarkSetEdit")->click();
        type(m1);
        btn(s, "btnMeasureMark2")->click();
        btn(s, "btnMeasureMarkSetDiff")->click();
        type(m2);
        btn(s, "btnMeasureMark")->click();

        // The points nearest to the typed frequencies on the grid of n points over the span.
        const double step = 600.0 / (n - 1);
        // With 137 points the step is 600 / 136 = 4.4118 MHz. 3412.3 lies 2.79 steps from the
        // start, so M1 reads point 3: 3413.235 MHz and 100.75.
        const int k1 = qRound((m1.toDouble() - 3400) / step);
        // M2 is found from the sum of both typed numbers and not from M1's rounded point. For 137
        // points, 112.3 / 4.4118 = 25.45 gives point 25, so the read-outs are 97.059 MHz and 0.25
        // * 22 = 5.50.
        const int k2 = qRound((m1.toDouble() + m2.toDouble() - 3400) / step);
        const double f1 = 3400 + k1 * step;
        const double f2 = 3400 + k2 * step;
        QCOMPARE(lbl(s, "lblMark11")->text(), QStringLiteral("M1:%1MHz").arg(f1, 0, 'f', 3));
        QCOMPARE(lbl(s, "lblMark21")->text(), QStringLiteral("M1:%1").arg(100 + 0.25 * k1, 0, 'f', 2));
        QCOMPARE(lbl(s, "lblMark12")->text(), plain("[△M21:%1MHz]").arg(f2 - f1, 0, 'f', 3));
        QCOMPARE(lbl(s, "lblMark22")->text(), plain("[△M21:%1]").arg(0.25 * (k2 - k1), 0, 'f', 2));
        QVERIFY(lbl(s, "lblMark13")->isHidden());
        QCOMPARE(s.markers[1]->label().text(), plain("△M21"));
        // The plot holds marker positions as an offset from the sweep start, while the read-outs
        // show the full frequency.
        QCOMPARE(s.markers[0]->xValue(), f1 - 3400);
        QCOMPARE(s.markers[1]->value(), QPointF(f2 - 3400, 4));
        QVERIFY(!s.markers[2]->isVisible());
    }

    void marker_on_off_hands_the_active_marker_over_data()
    {
        // All indexes count from 0, so 2 stands for marker 3. When the active marker goes off,
        // another one that is on takes over. With none left, index 0 becomes active and the top
        // line goes to page 3.
        QTest::addColumn<QVector<int>>("on");          // markers switched on first (list order)
        QTest::addColumn<QVector<int>>("delta");       // of them, difference markers
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("active_after");
        QTest::addColumn<int>("top_after");
        QTest::newRow("marker 3 off: marker 2") << QVector<int>{0, 1, 2} << QVector<int>{} << 2 << 2 << 1 << 0;
        // The deltas are measured against marker 1, so switching it off leaves them without a
        // reference and they turn into normal markers.
        QTest::newRow("marker 1 off: deltas normal, marker 3")
            << QVector<int>{0, 2, 3} << QVector<int>{2, 3} << 0 << 0 << 2 << 0;
        QTest::newRow("only marker off") << QVector<int>{2} << QVector<int>{} << 2 << 2 << 0 << 3;
    }
    void marker_on_off_hands_the_active_marker_over()
    {
        QFETCH(QVector<int>, on);
        QFETCH(QVector<int>, delta);
        QFETCH(int, selected);
        QFETCH(int, active);
        QFETCH(int, active_after);
        QFETCH(int, top_after);
        rvx_gain_calibration s;
        for (int m : on)
            s.marker_on[m] = true;
        for (int m : delta)
            s.marker_type[m] = 1;
        // The state is set directly and not through the keys, so each row starts from exactly the
        // combination it describes. The pad is marked as open to show that the key closes it.
        s.selected_marker = selected;
        s.active_marker = active;
        s.input_pad_shown = 1;
        btn(s, "btnMeasureMarkSetOnOff")->click();
        QVERIFY(!s.marker_on[active]);
        QCOMPARE(s.active_marker, active_after);
        QCOMPARE(s.top_info_page, top_after);
        QCOMPARE(s.input_pad_shown, 0);
        if (active == 0)
            for (int m : delta)
                QCOMPARE(s.marker_type[m], 0);
        // Again: the selected marker, now off, comes on and is active.
        btn(s, "btnMeasureMarkSetOnOff")->click();
        QVERIFY(s.marker_on[selected]);
        QCOMPARE(s.active_marker, selected);
    }

    // The marker list shows which markers are on (their keys drawn as checked keys) and
    // which one a typed position goes to (its caption in brackets, as its read-outs), in
    // every scheme.
    void the_marker_list_shows_the_markers_on_and_the_active_one_data() { add_display_mode_rows(); }
    void the_marker_list_shows_the_markers_on_and_the_active_one()
    {
        QFETCH(int, mode);
        display_mode_scope scheme(mode);
        rvx_gain_calibration s;
        // A real active window is needed here: the touches are mouse events sent to visible keys,
        // and the test looks at how the keys are drawn, not at their flags.
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        const QStringList keys = {"btnMeasureMark1", "btnMeasureMark2", "btnMeasureMark3", "btnMeasureMark4",
                                  "btnMeasureMark5"};
        auto captions = [&] {
            QStringList out;
            for (const QString& k : keys)
                out << btn(s, qPrintable(k))->text();
            return out.join(QLatin1Char(' '));
        };
        auto touch = [&](const char* name) {
            QPushButton* key = btn(s, name);
            QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        };
        touch("btnMeasureMark");
        QCOMPARE(s.right_menu_page, 2);
        QCOMPARE(keys_drawn_selected(&s, keys), QStringList());
        QCOMPARE(captions(), QStringLiteral("M1 M2 M3 M4 M5"));
        // Touching a marker in the list switches it on, makes it active and leads to its settings;
        // Back returns to the list with the marker still on. M5 is touched last and so gets the
        // brackets, while M1 stays drawn as on.
        touch("btnMeasureMark1");
        touch("btnMeasureMarkSetBack");
        touch("btnMeasureMark5");
        touch("btnMeasureMarkSetBack");
        QCOMPARE(s.right_menu_page, 2);
        QCOMPARE(keys_drawn_selected(&s, keys), (QStringList{"btnMeasureMark1", "btnMeasureMark5"}));
        QCOMPARE(captions(), QStringLiteral("M1 M2 M3 M4 [M5]"));
        // With some markers on and some off, the key first switches on those still missing and
        // makes M1 active. The next touch switches all five off, and then no caption has brackets.
        touch("btnMeasureMarkOnOffAll");
        QCOMPARE(keys_drawn_selected(&s, keys), keys);
        QCOMPARE(captions(), QStringLiteral("[M1] M2 M3 M4 M5"));
        touch("btnMeasureMarkOnOffAll");
        QCOMPARE(keys_drawn_selected(&s, keys), QStringList());
        QCOMPARE(captions(), QStringLiteral("M1 M2 M3 M4 M5"));
    }

    // Without any input pad open, the first press on the common key turns the markers on and shows
    // read-out page 0, and the second turns them off and shows page 3. The caption names the state
    // just reached.
    void all_markers_key_and_the_difference_key_without_pad()
    {
        rvx_gain_calibration s;
        btn(s, "btnMeasureMarkOnOffAll")->click();
        QCOMPARE(btn(s, "btnMeasureMarkOnOffAll")->text(), QStringLiteral("All On"));
        QCOMPARE(s.top_info_page, 0);
        btn(s, "btnMeasureMarkOnOffAll")->click();
        QCOMPARE(btn(s, "btnMeasureMarkOnOffAll")->text(), QStringLiteral("All Off"));
        QCOMPARE(s.top_info_page, 3);
        // With marker 1 active the difference key only switches marker 1 on.
        btn(s, "btnMeasureMarkSetDiff")->click();
        QVERIFY(s.marker_on[0]);
        QCOMPARE(s.input_pad_shown, 0);
        QCOMPARE(s.top_info_page, 3);
    }

    void peak_and_valley_follow_the_trace_and_a_zero_span_stays_inside()
    {
        g_signal_setting.start_freq = 3400;
        g_signal_setting.stop_freq = 4000;
        rvx_gain_calibration s;
        const int n = s.marker_points();
        // Two points share the highest value, and the peak key must take the first, index 10. The
        // opening screen has cleared the trace, so -5 at index 20 is the single lowest point.
        g_trace_pages[0][3][10] = 200;
        g_trace_pages[0][3][40] = 200;
        g_trace_pages[0][3][20] = -5;
        s.draw_measure_curve();
        s.mark_select(0);
        btn(s, "btnMeasureMarkSetPeak")->click();
        QCOMPARE(s.marker_pos[0].x, 3400 + 600.0 / (n - 1) * 10);
        btn(s, "btnMeasureMarkSetValley")->click();
        QCOMPARE(s.marker_pos[0].x, 3400 + 600.0 / (n - 1) * 20);
        // A span of zero: every marker reads point 0, nothing outside the trace.
        g_signal_setting.stop_freq = 3400;
        s.marker_type[0] = 0;
        // 5000 lies far outside the range, which now has no width. Finding the point by dividing
        // by the span would give no usable index, so the marker has to fall back to point 0 and
        // its line to a finite position.
        s.marker_pos[0].x = 5000;
        g_trace_pages[0][3][0] = 77;
        s.draw_mark_curve();
        QCOMPARE(s.marker_pos[0].y, 77.0);
        QVERIFY(std::isfinite(s.markers[0]->value().x()));
    }

    // --- looks ---------------------------------------------------------------------------

    void screen_after_captures_in_every_display_mode_data()
    {
        add_display_mode_rows();
    }
    void screen_after_captures_in_every_display_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        install_board();
        board->serve = [](const recording_board& b, unsigned char* buffer) {
            // The swing of channel A grows with the frequency, from 20 at 3400 MHz to 170 at 4000
            // MHz. The larger values run past a byte and wrap in put_sample(), which does not
            // matter here, as the test judges looks and not levels.
            const int p = (b.reg(k_reg_test_freq) - 34000) / 40 + 20;
            for (int i = 0; i < 500; ++i)
                put_sample(buffer, i, 128 + int(p * std::sin(i / 8.0)), 128 + int(60 * std::cos(i / 11.0)));
        };
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        btn(s, "btnMeasureGetADC")->click();
        QCOMPARE(clipped_texts(&s), QStringList());
        QCOMPARE(s.palette().color(QPalette::Window), display_window_color(mode));
        save_shot(&s, QStringLiteral("gain_factory_single_mode%1").arg(mode));
        // Needed for the sweep, which ends with a message box; the single scan before it opened
        // none that had to be answered.
        modal_answers answers(&s);
        btn(s, "btnMeasureDtoM")->click();
        s.mark_select(0);
        s.draw_mark_curve();
        QCOMPARE(clipped_texts(&s), QStringList());
        save_shot(&s, QStringLiteral("gain_factory_sweep_mode%1").arg(mode));
    }

    void screen_fits_in_every_language_data()
    {
        add_language_rows();
    }
    void screen_fits_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        install_board();
        rvx_gain_calibration s;
        QVERIFY(show_active(&s));
        // A fractional frequency is the widest the left column shows.
        s.frontend.start_freq = 3400.25;
        btn(s, "btnMeasureGetADC")->click();
        QCOMPARE(lbl(s, "lblMeasureFrequencyStartVision")->text(), QStringLiteral("3400.25 MHz"));
        btn(s, "btnMeasureCalibration")->click();
        btn(s, "btnMeasureAutoRun")->click();
        // The caption is checked for Chinese, language 0, and Spanish, language 2. For other
        // languages the row checks that the texts fit.
        if (language == 0)
            QCOMPARE(btn(s, "btnMeasureCalibration")->text(), plain("-10dB [开]/关"));
        if (language == 2)
            QCOMPARE(btn(s, "btnMeasureCalibration")->text(), plain("-10dB [Sí]/No"));
        // The plot's captions are the screen's title and the axis ends, not the form's
        // stand-in words.
        for (const char* name : {"lblMeasureTitle", "lblMeasureXMin", "lblMeasureUnitConversion", "lblMeasureXMax"}) {
            const QString text = lbl(s, name)->text();
            for (const char* stand_in : {"plot", "min", "unit", "max"})
                QVERIFY2(text != QLatin1String(stand_in), name);
        }
        QCOMPARE(lbl(s, "lblMeasureXMax")->text(), QString::number(s.points));
        save_shot(&s, QStringLiteral("gain_factory_lang%1").arg(language));
        QCOMPARE(clipped_texts(&s).join(", "), QString());
        // The marker settings with the side pad open.
        s.mark_select(1);
        btn(s, "btnMeasureMarkSetEdit")->click();
        s.draw_right_menu();
        QCOMPARE(clipped_texts(&s), QStringList());
        save_shot(&s, QStringLiteral("gain_factory_pad_lang%1").arg(language));
        // Takes the row's catalogue out and goes back to language 1, so the next row or test does
        // not start with two languages mixed.
        QCoreApplication::removeTranslator(&scope.translator);
        use_language_font(1);
    }
};

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the class with Q_OBJECT is declared in a source file; without it the program
// does not link.
QTEST_MAIN(tst_gain_factory)
#include "tst_gain_factory.moc"
