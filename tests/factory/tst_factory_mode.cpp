// Factory mode on the simulated board: title, version and battery rows, LED toggle,
// snapshot, serial-number storing and the hand-over around every test it opens.
#include "app/damaged_ini.h"
#include "app/base/board.h"
#include "app/state/state_globals.h"
#include "factory/factory_firmware_picker.h"
#include "factory/factory_rules.h"
#include "factory/rvx_factorymode.h"
#include "factory/rvx_set_sn.h"
#include "factory_support.h"
#include "file_size_limit.h"
#include "sparse_file.h"
#include "shell/services/shell_files.h"
#include "system/rvx_help_update.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace factory_test;

namespace {
QString cell(rvx_factorymode& d, const char* table, int row)
{
    auto* t = d.findChild<QTableWidget*>(QLatin1String(table));
    return t && t->item(row, 0) ? t->item(row, 0)->text() : QStringLiteral("<none>");
}

// Looks the label up afresh on each call, so a test can compare the title before and after
// tmr_update().
QString title_of(rvx_factorymode& d)
{
    return d.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
}

// Finds a button by object name, not by its text, which changes with the LED state. The result is
// null when there is no such child, and callers click it unchecked.
QPushButton* button(QWidget& d, const char* name)
{
    return d.findChild<QPushButton*>(QLatin1String(name));
}

// Sends the key straight to the widget, past focus and the keypad worker. sendEvent() is
// synchronous: a modal dialog opened by the key has already closed when this returns, so the
// modal_answers that closes it must exist before the call.
void press(QWidget* w, int key)
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// The "<missing>" marker keeps a file that cannot be opened apart from an empty one in
// comparisons.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

// Each test row gets its own simulated board and starts without the two stored files, which are
// named relative to the working directory. The keypad worker, the backlight counter and the LED
// state are globals that outlive a row, so tests that depend on them set them first or rely on the
// order of the tests.
class tst_factory_mode : public QObject {
    Q_OBJECT
    sim_board* sim = nullptr;

private slots:
    // Runs once, before the first init(). The worker has to exist before tests emit its signal,
    // and the test object becomes its parent. This is also where the backlight counter is zeroed;
    // init() leaves it alone.
    void initTestCase()
    {
        install_keypad_and_backlight(this);
        // "Update Firmware" reaches the system settings' picker as in the program.
        set_firmware_picker_opener(&open_firmware_picker);
    }

    // Runs before every data row, not just every test function. The globals are set again because
    // tests change them: version_rows() leaves g_debug_mode at 0, and the launcher test leaves the
    // keypad version at 12.
    void init()
    {
        sim = new sim_board;
        board_install_sim(sim);
        QFile::remove(QStringLiteral("DebugModeSetLv1.ini"));
        QFile::remove(QStringLiteral("BrdId.bin"));
        g_debug_mode = 1;
        g_keypad_fw_version = 10;
        g_device_sn = QStringLiteral("----------");
    }
    // The board is uninstalled before it is deleted, so the installed pointer does not outlive the
    // object.
    void cleanup()
    {
        board_install_sim(nullptr);
        delete sim;
        sim = nullptr;
    }

    // The expected title is Para0, a blank, the fixed tag and the temperature. With no Para0 the
    // blank still comes first, so 36.5 gives a title that starts with " Factory Mode" and ends in
    // "36.5", the degree mark and "C".
    void title_carries_para0_as_plain_text_and_the_temperature_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("title");
        const QString tag = QStringLiteral("Factory Mode [Tag: [2016-12-20 10:00]] ");
        QTest::newRow("no marker file") << QByteArray() << 0.0 << QString(" " + tag + "0\u309CC");
        QTest::newRow("36.5 degrees") << QByteArray() << 36.5 << QString(" " + tag + "36.5\u309CC");
        QTest::newRow("UTF-8 Para0, others unused")
            << QByteArray("[DebugMode-Setting]\nPara0=工厂 Línea\nPara1=x\n") << 0.0
            << QString("工厂 Línea " + tag + "0\u309CC");
        // A value the settings class would decode is damage: Para0 is then empty, and a
        // damaged Para1 (parsed with Para0's section) does not stop the start either.
        QTest::newRow("damaged Para0") << QByteArray("[DebugMode-Setting]\nPara0=" + huge_polygon_ini_value() + "\n")
                                       << 0.0 << QString(" " + tag + "0\u309CC");
        QTest::newRow("Para0 in encoded form")
            << QByteArray("[DebugMode-Setting]\nPara0=" + variant_ini_value(QStringLiteral("Line 9")) + "\n") << 0.0
            << QString(" " + tag + "0\u309CC");
        QTest::newRow("damaged Para1") << QByteArray("[DebugMode-Setting]\nPara0=Line 3\nPara1=" + huge_polygon_ini_value() + "\n")
                                       << 0.0 << QString("Line 3 " + tag + "0\u309CC");
        // This row also covers a negative temperature with two decimals, which must appear
        // unrounded.
        QTest::newRow("markup stays text")
            << QByteArray("[DebugMode-Setting]\nPara0=<b>Bold</b>\n") << -12.25
            << QString("<b>Bold</b> " + tag + "-12.25\u309CC");
    }
    void title_carries_para0_as_plain_text_and_the_temperature()
    {
        QFETCH(QByteArray, ini);
        QFETCH(double, celsius);
        QFETCH(QString, title);
        // An empty ini column means that no file is written at all, so those rows test the absent
        // marker file. In the other rows the QFile closes at the end of the block, which puts its
        // bytes on disk before the dialog reads them.
        if (!ini.isEmpty()) {
            QFile f(QStringLiteral("DebugModeSetLv1.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini);
        }
        // Set before the dialog is built, because the title is compared straight after
        // construction, with no refresh in between.
        sim->temperature = celsius;
        rvx_factorymode d;
        QCOMPARE(title_of(d), title);
        // The title text alone cannot show how markup would be drawn; with the plain format, "<b>"
        // appears as characters.
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblTitle"))->textFormat(), Qt::PlainText);
        d.tmr_update();  // the temperature never piles up
        QCOMPARE(title_of(d), title);
    }

    // The marker file of gigabytes and the serial-number file a FIFO: neither is read,
    // and factory mode says so as it shows, in one box that waits for Ok; its title shows
    // none of the marker's text.
    void files_it_could_not_read_are_said_as_it_shows()
    {
        QVERIFY(make_sparse_file(QStringLiteral("DebugModeSetLv1.ini"), "[DebugMode-Setting]\nPara0=Line 7\n"));
        // An ordinary open of a FIFO for reading blocks until a writer appears, and there is none
        // here. The file's type therefore has to be found out without such an open, or factory
        // mode would hang.
        QVERIFY(::mkfifo("BrdId.bin", 0600) == 0);
        rvx_factorymode d;
        modal_answers answer(&d);
        d.show();
        // The box need not be up when show() returns, so this runs the event loop until it has
        // been logged. A count of one proves that both files share a single box.
        QTRY_COMPARE(answer.log.size(), 1);
        // Each entry of boxes() reads "title: first line | second line"; here the second line
        // joins the reasons for both files.
        QCOMPARE(answer.boxes(),
                 QStringList{QStringLiteral("Warning: 2 stored files were not read | DebugModeSetLv1.ini: It is too large: "
                                            "%1. The title shows none of its text; the file is kept as it is; BrdId.bin: "
                                            "It is not a regular file. The serial number is not known; the file is "
                                            "kept as it is")
                                 .arg(file_size_text(k_sparse_file_size))});
        QCOMPARE(answer.waiting_boxes(), answer.boxes());
        QVERIFY(!title_of(d).contains(QLatin1String("Line 7")));
        // Still the dashes set by init(): a file that was not read leaves the serial number as it
        // was.
        QCOMPARE(g_device_sn, QStringLiteral("----------"));
        d.close();
    }

    void version_rows()
    {
        // Set before construction, which fills the version table; row 5 then shows 7 as "0.7".
        g_keypad_fw_version = 7;
        rvx_factorymode d;
        QCOMPARE(cell(d, "strGridVersionInfo", 0), QStringLiteral("500.400.300"));
        QCOMPARE(cell(d, "strGridVersionInfo", 1), QStringLiteral("200.100.100 [Factory Mode V1.0]"));
        QCOMPARE(cell(d, "strGridVersionInfo", 2), QStringLiteral("[Linux 2.6.35.7 armv7l]"));
        // qVersion() is the Qt library loaded at run time and QT_VERSION_STR the one compiled
        // against, so the two halves may differ.
        QCOMPARE(cell(d, "strGridVersionInfo", 4),
                 QStringLiteral("RT:%1 compiled with:%2").arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR)));
        QCOMPARE(cell(d, "strGridVersionInfo", 5), QStringLiteral("0.7"));
        QCOMPARE(d.serial_button()->text(), QStringLiteral("----------"));
        // With factory mode off, the software version loses its "[Factory Mode V1.0]" suffix. The
        // next init() sets the flag back to 1.
        g_debug_mode = 0;
        QCOMPARE(software_version_text(false), QStringLiteral("200.100.100"));
    }

    // The last decimal digit of the byte goes behind the point and the rest before it: 255 gives
    // 25 and 5, so "25.5", while 7 gives 0 and 7, so "0.7". The split is decimal, not by
    // half-bytes: 10 is "1.0".
    void firmware_byte_as_version_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << "1.0";
        QTest::newRow("7") << 7 << "0.7";
        QTest::newRow("255") << 255 << "25.5";
        QTest::newRow("0") << 0 << "0.0";
    }
    void firmware_byte_as_version()
    {
        QFETCH(int, byte);
        QFETCH(QString, text);
        QCOMPARE(ec_firmware_text(uint8_t(byte)), text);
    }

    // A new simulated board starts without a battery, so all six rows show dashes. After the
    // battery is fitted, one refresh must bring the table in line with g_battery_info.
    void battery_rows_follow_the_board_every_refresh()
    {
        rvx_factorymode d;
        for (int r = 0; r < 6; ++r)
            QCOMPARE(cell(d, "strGridBatteryInfo", r), QStringLiteral("-----"));
        QVERIFY(d.status_timer()->isActive());
        QCOMPARE(d.status_timer()->interval(), 5000);
        sim->battery_fitted = true;
        sim->temperature = 41;
        // Calls the timer's slot directly, so the test need not wait out the five-second interval
        // checked above.
        d.tmr_update();
        for (int r = 0; r < 6; ++r)
            QCOMPARE(cell(d, "strGridBatteryInfo", r), g_battery_info[r]);
        QVERIFY(title_of(d).endsWith(QStringLiteral(" 41\u309CC")));
    }

    // The serial number ends at the first comma, and a "B" is put after its fifth character:
    // "123456789,,ABC" becomes "12345" + "B" + "6789". The second line of the file plays no part.
    void serial_button_reads_the_file_whole()
    {
        QFile f(QStringLiteral("BrdId.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("123456789,,ABC\nsecond,line\n");
        // Closing flushes the buffered text; the dialog built next reads the file from disk.
        f.close();
        rvx_factorymode d;
        QCOMPARE(d.serial_button()->text(), QStringLiteral("12345B6789"));
    }

    // A stored serial of another form is shown as stored ("B" after its fifth
    // character), a long one elided to the key with the whole kept; the entry still
    // takes nine digits only.
    void serial_button_shows_the_serial_as_stored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("serial");
        QTest::newRow("eight digits and letters") << QByteArray("12345678,,ABC") << "12345B678";
        // Five characters exactly, so the "B" lands at the very end, and the line break is not
        // part of the serial number.
        QTest::newRow("letters") << QByteArray("SN-A7\n") << "SN-A7B";
        // The result has 401 characters: five sevens, the "B" and the other 395 sevens.
        QTest::newRow("400 characters") << QByteArray(400, '7') << QString(5, '7') + 'B' + QString(395, '7');
    }
    void serial_button_shows_the_serial_as_stored()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, serial);
        // Reading the file can change both globals, so they are saved here and put back at the
        // end. init() resets the serial number but not the board id.
        const QString serial_before = g_device_sn;
        const QByteArray id_before = board_id();
        QFile f(QStringLiteral("BrdId.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        rvx_factorymode d;
        // The button needs its laid-out width before the elided text can be measured against it.
        QVERIFY(show_active(&d));
        // name_in_field() yields the whole serial number even where the button's own text is
        // shortened.
        QCOMPARE(name_in_field(d.serial_button()), serial);
        const QString shown = d.serial_button()->text();
        // The button shows either a leading part of the serial number or a text holding the
        // ellipsis character U+2026.
        QVERIFY(serial.startsWith(shown) || shown.contains(QChar(0x2026)));
        QVERIFY(d.serial_button()->fontMetrics().horizontalAdvance(shown) <= d.serial_button()->width());
        // A serial number of 400 characters must not stretch the dialog beyond the 800-pixel
        // display.
        QVERIFY(d.width() <= 800);
        QFile::remove(QStringLiteral("BrdId.bin"));
        g_device_sn = serial_before;
        set_board_id(id_before);
    }

    void led_toggle_alternates_across_instances()
    {
        // The state is global and survives the dialog, so it is set here to make the first click
        // light green whichever tests ran before.
        g_led_test_state = 0;
        QStringList texts;
        {
            rvx_factorymode d;
            for (int i = 0; i < 3; ++i) {
                button(d, "btnFunc02")->click();
                texts << button(d, "btnFunc02")->text();
            }
        }
        // A new dialog starts with the neutral label, but the alternation goes on: three clicks
        // ended on green, so the fourth gives red.
        rvx_factorymode again;
        QCOMPARE(button(again, "btnFunc02")->text(), QStringLiteral("Led Test"));
        button(again, "btnFunc02")->click();
        texts << button(again, "btnFunc02")->text();
        QCOMPARE(texts, QStringList({"Green Led On", "Red Led On", "Green Led On", "Red Led On"}));
        // Green is the call with 0, 0 and red the one with 0, 1. Comparing the whole list also
        // proves that each click made a single LED call.
        const std::vector<board_call> want = {
            {board_call::led, 0, 0}, {board_call::led, 0, 1}, {board_call::led, 0, 0}, {board_call::led, 0, 1}};
        QVERIFY(sim->calls_of(board_call::led) == want);
    }

    void snapshot_is_checked_before_success_is_reported()
    {
        rvx_factorymode d;
        d.show();
        {
            // Each step has its own modal_answers in its own block, so its log starts empty and a
            // count of one refers to that step alone.
            modal_answers answer(&d);
            press(&d, Qt::Key_F3);
            QCOMPARE(answer.log.size(), 1);
            QCOMPARE(answer.log[0].title, QStringLiteral("Tip"));
            QCOMPARE(answer.log[0].line1, QStringLiteral("save version snapshot finished."));
        }
        // Loading the picture back proves that a readable image of the full display size was
        // written, not merely that a file exists.
        QCOMPARE(QImage(QStringLiteral("version_capture.png")).size(), QSize(800, 480));

        // A picture that cannot be written is an error, not a success.
        QVERIFY(QFile::remove(QStringLiteral("version_capture.png")));
        // A directory under the picture's name makes the write fail whatever permissions the test
        // runs with.
        QVERIFY(QDir().mkdir(QStringLiteral("version_capture.png")));
        {
            modal_answers answer(&d);
            // Takes the panel's route this time, where the first snapshot used a key event; both
            // must reach the same code.
            deliver_panel_key_for(&d, Qt::Key_F3);
            QCOMPARE(answer.log.size(), 1);
            QCOMPARE(answer.log[0].title, QStringLiteral("Error"));
            QCOMPARE(answer.log[0].line1, QStringLiteral("save version snapshot failed."));
        }
        // rmdir() removes only an empty directory, so this also checks that the failed snapshot
        // left nothing inside. It frees the name for the tests that follow.
        QVERIFY(QDir().rmdir(QStringLiteral("version_capture.png")));
    }

    // The snapshot's last 16 KB reach the disk only as a buffered file closes, unchecked:
    // a snapshot cut there, or earlier, is a failure, and the older one stays whole.
    void snapshot_on_a_filling_disk_data()
    {
        QTest::addColumn<int>("short_by"); // the limit, in bytes below the snapshot's size
        QTest::newRow("3000 bytes short, in the last 16 KB") << 3000;
        QTest::newRow("20000 bytes short, before the last 16 KB") << 20000;
    }
    // Takes one good snapshot to learn its size, then repeats it under a file size limit below
    // that size. A snapshot of 30000 bytes with short_by 20000, for example, would be cut off at
    // 10000.
    void snapshot_on_a_filling_disk()
    {
        QFETCH(int, short_by);
        rvx_factorymode d;
        d.show();
        {
            modal_answers answer(&d);
            press(&d, Qt::Key_F3);
            QCOMPARE(answer.boxes(), QStringList{"Tip: save version snapshot finished. | "});
            // A file was written: said until Ok.
            QCOMPARE(answer.waiting_boxes(), answer.boxes());
        }
        const QByteArray older = file_bytes(QStringLiteral("version_capture.png"));
        // Keeps the limit below well above zero. rlim_t is unsigned, so a negative difference
        // would turn into a huge limit and the second snapshot would succeed.
        QVERIFY2(older.size() > short_by + 1000, qPrintable(QString::number(older.size())));
        {
            modal_answers answer(&d);
            // The limit lasts until the end of the block, so the error box is also shown and
            // answered while it holds.
            file_size_limit::scope full{rlim_t(older.size() - short_by)};
            QVERIFY(full.active());
            press(&d, Qt::Key_F3);
            QCOMPARE(answer.boxes(), QStringList{"Error: save version snapshot failed. | The disk is full"});
            QCOMPARE(answer.waiting_boxes(), answer.boxes());
        }
        // Equal bytes mean that the failed attempt did not write over the older picture.
        QCOMPARE(file_bytes(QStringLiteral("version_capture.png")), older);
        // The pattern and the Hidden flag would also catch a partly written temporary file left
        // beside the picture under a similar name.
        QCOMPARE(QDir().entryList({QStringLiteral("version_capture*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("version_capture.png")});
    }

    void only_return_leaves()
    {
        rvx_factorymode d;
        d.show();
        for (int key : {Qt::Key_Escape, Qt::Key_Home, Qt::Key_Equal, Qt::Key_F2}) {
            press(&d, key);
            QVERIFY(d.isVisible());
        }
        // The same key by the panel's route, which takes an index into the key table instead of a
        // key code.
        d.do_uartkeypad_pressed(panel_index_of(Qt::Key_Escape));
        QVERIFY(d.isVisible());
        press(&d, Qt::Key_F1);
        // The exact count relies on no earlier test pressing F1, since the counter is zeroed in
        // initTestCase() and not before each test.
        QCOMPARE(g_backlight_opened, 1);
        {
            modal_answers answer(&d);
            press(&d, Qt::Key_F4);
            QCOMPARE(answer.log.size(), 1);
            QCOMPARE(answer.log[0].cls, QStringLiteral("QMessageBox"));
        }
        QVERIFY(d.isVisible());
        // Leaving must also stop the refresh timer and give up the keypad, or a closed dialog
        // would go on refreshing and receiving panel keys.
        button(d, "btnHome")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!d.status_timer()->isActive());
        QCOMPARE(keypad_holder_count(), 0);
    }

    // F4 in factory mode opens the toolkit's About Qt box, a window of its own beside
    // factory mode (a box parented to one of our dialogs: tst_widgets_keypad_link).
    // While the box is in front the panel keys are the box's: F3 takes no snapshot and
    // opens no Tip behind it, F1 no backlight pop-up, and "=" (its OK) or Home (its
    // Escape) closes it. Then F3 is factory mode's again.
    void panel_keys_work_the_about_qt_box_in_front_data()
    {
        // The casts matter: the column is declared as int, and Qt Test checks the type of each
        // value streamed into a row. The panel's Home key is looked up in the key table as
        // Key_Escape.
        QTest::addColumn<int>("closing_key");
        QTest::newRow("=") << int(Qt::Key_Equal);
        QTest::newRow("Home") << int(Qt::Key_Escape);
    }
    // The script is a chain of callbacks, each waiting for the next dialog to come to the front:
    // factory mode, the About Qt box, factory mode again, the Tip, and factory mode a last time.
    // Results are kept in locals and checked after exec() returns, because a failing QCOMPARE
    // inside a callback would return from that callback only.
    void panel_keys_work_the_about_qt_box_in_front()
    {
        QFETCH(int, closing_key);
        QFile::remove(QStringLiteral("version_capture.png"));
        g_backlight_opened = 0;
        rvx_factorymode d;
        modal_answers shown;  // notes; the keys below do the answering
        // This object only logs dialogs; if it answered them, the box would close before the keys
        // reached it.
        shown.act = modal_answers::leave_alone;
        QStringList shown_with_the_box;
        // The starting values are the failing ones, as is the -1 below, so a script that stops
        // halfway cannot pass.
        bool snapshot_behind_the_box = true, box_closed = false, tip_closed = false;
        int backlight_behind_the_box = -1;
        QString tip_title;
        // The keys go in from the event loop, as the worker's do, so that no step of this
        // script waits inside a dialog that a key opens.
        auto key_later = [](int key) {
            // Queued calls run in the order they were posted, also inside the event loop of a
            // dialog opened by an earlier one. The key is captured by value because the call runs
            // after this function has returned.
            QMetaObject::invokeMethod(
                qApp, [key] { emit g_keypad_thread->uartkeypad_pressed(panel_index_of(key)); },
                Qt::QueuedConnection);
        };
        // Posted behind the keys, so the step runs once they have been delivered.
        auto later = [](const std::function<void()>& step) {
            QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
        };
        // These three tell on_next_modal() which window to wait for, so that a step does not start
        // on the wrong dialog.
        auto is_factory = [&d](QWidget* w) { return w == &d; };
        auto is_box = [](QWidget* w) { return w->inherits("QMessageBox"); };
        auto is_tip = [](QWidget* w) { return w->inherits("rvx_message_box"); };

        // Registered before exec(), which does not return until factory mode closes.
        on_next_modal([&](QWidget*) {
            key_later(Qt::Key_F4);
            on_next_modal([&](QWidget* box) {
                // A QPointer turns null when the box is deleted, so the later step can tell
                // whether it still exists without touching freed memory.
                const QPointer<QWidget> guarded(box);
                key_later(Qt::Key_F3);
                key_later(Qt::Key_F1);
                // The closing key goes last; posted earlier, it would send F3 or F1 to factory
                // mode instead of the box.
                key_later(closing_key);
                // The guard is captured by value because the callback that owns it has returned by
                // then. The variables captured by reference belong to the test function, which is
                // still waiting in exec().
                later([&, guarded] {
                    // Every key above has been handled.
                    shown_with_the_box = shown.classes();
                    snapshot_behind_the_box = QFile::exists(QStringLiteral("version_capture.png"));
                    backlight_behind_the_box = g_backlight_opened;
                    box_closed = !guarded || !guarded->isVisible();
                    if (!box_closed)
                        guarded->close();  // let the script go on and report
                    // Waits for factory mode to be in front again before F3 is sent, this time
                    // expecting a snapshot and its Tip.
                    on_next_modal([&](QWidget*) {
                        key_later(Qt::Key_F3);
                        on_next_modal([&](QWidget* tip) {
                            tip_title = tip->findChild<QLabel*>(QStringLiteral("lblMsgTtile"))->text();
                            const QPointer<QWidget> tip_guard(tip);
                            key_later(Qt::Key_Equal);
                            later([&, tip_guard] {
                                tip_closed = !tip_guard || !tip_guard->isVisible();
                                if (!tip_closed)
                                    tip_guard->close();
                                // The final step: Return ends exec(), and the checks below can
                                // run.
                                on_next_modal(
                                    [&](QWidget*) { button(d, "btnHome")->click(); }, nullptr, is_factory);
                            });
                        }, nullptr, is_tip);
                    }, nullptr, is_factory);
                });
            }, nullptr, is_box);
        }, nullptr, is_factory);
        d.exec();  // modal, as the program runs it

        // This list was copied while only the box's keys had been handled, so a Tip opened behind
        // the box would appear in it as a third entry.
        QCOMPARE(shown_with_the_box, QStringList({"rvx_factorymode", "QMessageBox"}));
        QVERIFY(!snapshot_behind_the_box);
        QCOMPARE(backlight_behind_the_box, 0);
        QVERIFY(box_closed);
        QCOMPARE(tip_title, QStringLiteral("Tip"));
        QVERIFY(tip_closed);
        QVERIFY(QFile::exists(QStringLiteral("version_capture.png")));
        // Over the whole run the Tip is the one addition, opened by the second F3.
        QCOMPARE(shown.classes(), QStringList({"rvx_factorymode", "QMessageBox", "rvx_message_box"}));
        QCOMPARE(keypad_holder_count(), 0);  // Return gave the keypad up
    }

    // The LCD test takes no panel keys: a key pressed while it is up is gone, not kept
    // for factory mode until it has the keypad back.
    void a_panel_key_during_the_lcd_test_is_not_kept()
    {
        // Removes a picture left by an earlier test, which would make the check at the end fail.
        QFile::remove(QStringLiteral("version_capture.png"));
        rvx_factorymode d;
        d.show();
        {
            modal_answers answer(&d);
            // Runs while the LCD test is open: it sends F3 through the worker and then closes the
            // test.
            answer.act = [](QWidget* w) {
                emit g_keypad_thread->uartkeypad_pressed(panel_index_of(Qt::Key_F3));
                modal_answers::ok_or_close(w);
            };
            button(d, "btnFunc00")->click();
            QCOMPARE(keypad_holder_count(), 1);
            // A key held back and posted for later would be delivered here, and its Tip would
            // raise the log count to two.
            QCoreApplication::sendPostedEvents();  // whatever taking the keypad back set going
            QCOMPARE(answer.log.size(), 1);
            QCOMPARE(answer.log[0].cls, QStringLiteral("rvx_lcd_test"));
        }
        QVERIFY(!QFile::exists(QStringLiteral("version_capture.png")));
    }

    // The toolkit's box, opened by the panel's F4, in every scheme and language: on the
    // 800 x 480 display and passing the screen checks.
    void the_about_qt_box_fits_the_display_data() { add_mode_and_language_rows(); }
    void the_about_qt_box_fits_the_display()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        // Language and scheme are set before factory mode is built, so both it and the box are
        // created under them.
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope scheme(mode);
        rvx_factorymode d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Filled inside the callback and checked after it, since a failing QVERIFY2 there would
        // leave only the callback.
        QStringList problems;
        modal_answers answer(&d);
        answer.act = [&](QWidget* w) {
            save_shot(w, QStringLiteral("about_qt_l%1_m%2").arg(language).arg(mode));
            problems = screen_checks::screen_problems(w, screen_checks::device_screen());
            modal_answers::ok_or_close(w);
        };
        // Uses the worker's signal, so the key arrives only if factory mode is listening to the
        // keypad. The box has been answered by the time emit returns, and the log can be read at
        // once.
        emit g_keypad_thread->uartkeypad_pressed(panel_index_of(Qt::Key_F4));
        QCOMPARE(answer.log.size(), 1);
        QCOMPARE(answer.log[0].cls, QStringLiteral("QMessageBox"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The digit check of the serial-number entry: nine ASCII digits and nothing else,
    // the form every reader derives the device identity from.
    void serial_digit_check_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("storable");
        QTest::newRow("nine digits") << "123456789" << true;
        QTest::newRow("nine zeros") << "000000000" << true;
        QTest::newRow("eight digits") << "12345678" << false;
        QTest::newRow("ten digits") << "1234567890" << false;
        QTest::newRow("empty") << "" << false;
        // From here on most of the refused texts are nine characters long, so a length check alone
        // would let them through. "+12345678" and "1234.6789" would also pass as numbers.
        QTest::newRow("a letter") << "12345678A" << false;
        QTest::newRow("a blank inside") << "1234 6789" << false;
        QTest::newRow("a blank after") << "123456789 " << false;
        QTest::newRow("a sign") << "+12345678" << false;
        QTest::newRow("a point") << "1234.6789" << false;
        // QChar::isDigit() accepts full-width and Arabic-Indic digits, so the check has to compare
        // with '0' to '9' itself.
        QTest::newRow("full-width digits") << QString::fromUtf8("１２３４５６７８９") << false;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢٣٤٥٦٧٨٩") << false;
        QTest::newRow("superscript digit") << QString::fromUtf8("12345678²") << false;
    }
    void serial_digit_check()
    {
        QFETCH(QString, serial);
        QTEST(is_storable_serial(serial), "storable");
    }

    // "file" is what BrdId.bin holds at the end, "button" the serial number after the next read,
    // and "box" the title of the message after the entry, empty for none. Every row starts from
    // "987654321,old", so an unchanged file means that nothing was stored. "<cancel>" is a marker
    // for the Cancel key and is not typed.
    void serial_entry_stores_nine_digits_whole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unwritable");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::newRow("nine digits") << "123456789" << false << QByteArray("123456789") << "12345B6789" << "";
        QTest::newRow("cancelled") << "<cancel>" << false << QByteArray("987654321,old") << "98765B4321" << "";
        QTest::newRow("empty") << "" << false << QByteArray("987654321,old") << "98765B4321" << "";
        QTest::newRow("eight digits") << "12345678" << false << QByteArray("987654321,old") << "98765B4321"
                                      << "Warning";
        // The field holds no more than can be stored: the first nine are kept and stored.
        QTest::newRow("twelve digits") << "123456789012" << false << QByteArray("123456789")
                                       << "12345B6789" << "";
        QTest::newRow("cannot be written") << "123456789" << true << QByteArray("987654321,old")
                                           << "98765B4321" << "Error";
    }
    void serial_entry_stores_nine_digits_whole()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unwritable);
        QFETCH(QByteArray, file);
        // This local hides the button() helper, which is why the lookups below call findChild()
        // directly.
        QFETCH(QString, button);
        QFETCH(QString, box);
        {
            QFile f(QStringLiteral("BrdId.bin"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("987654321,old");
        }
        rvx_factorymode d;
        d.show();
        QCOMPARE(d.serial_button()->text(), QStringLiteral("98765B4321"));
        // A directory in the file's place: nothing can be renamed over it.
        if (unwritable) {
            QVERIFY(QFile::remove(QStringLiteral("BrdId.bin")));
            // The inner directory gives the later check something to find: it must still be there
            // after the failed store.
            QVERIFY(QDir().mkpath(QStringLiteral("BrdId.bin/keep")));
        }
        // Starts as false, so the test also fails if the serial-number entry never opens.
        bool timer_was_stopped = false;
        modal_answers answer(&d);
        // Called for each dialog in turn: the entry is filled in or cancelled, and a message box
        // that follows is simply closed.
        answer.act = [&](QWidget* w) {
            if (auto* entry = qobject_cast<rvx_set_sn*>(w)) {
                timer_was_stopped = !d.status_timer()->isActive();
                if (typed == QLatin1String("<cancel>")) {
                    entry->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                } else {
                    entry->set_input_text(typed);
                    entry->findChild<QPushButton*>(QStringLiteral("btnEnter"))->click();
                }
                return;
            }
            modal_answers::ok_or_close(w);
        };
        d.serial_button()->click();

        QVERIFY(timer_was_stopped);
        QVERIFY(d.status_timer()->isActive());  // the refresh goes on afterwards
        QCOMPARE(answer.log.front().cls, QStringLiteral("rvx_set_sn"));
        // One holder while the entry is open, the same count as for factory mode alone: the keypad
        // was handed over, not shared.
        QCOMPARE(answer.log.front().keypad_holders, 1);
        QCOMPARE(answer.log.size(), box.isEmpty() ? 1 : 2);
        if (!box.isEmpty())
            QCOMPARE(answer.log.back().title, box);
        // The directory has to go, as QFile::remove() in init() cannot delete one. The original
        // text is then written back so that the checks below hold for this row as well.
        if (unwritable) {
            QVERIFY(QDir(QStringLiteral("BrdId.bin/keep")).exists());
            QVERIFY(QDir(QStringLiteral("BrdId.bin")).removeRecursively());
            QFile f(QStringLiteral("BrdId.bin"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("987654321,old");
        }
        QCOMPARE(file_bytes(QStringLiteral("BrdId.bin")), file);
        const bool stored = file == QByteArray("123456789");
        // After a store the button shows the nine digits as typed, "123456789"; the form with the
        // "B" comes only from reading the file again.
        QCOMPARE(d.serial_button()->text(), stored ? QString::fromLatin1(file) : QStringLiteral("98765B4321"));
        QCOMPARE(g_device_sn, QStringLiteral("98765B4321"));  // changed only by the next read
        load_device_sn();
        QCOMPARE(g_device_sn, button);
        // Exactly one match: storing leaves no temporary file beside BrdId.bin.
        QVERIFY(QDir().entryList({QStringLiteral("BrdId.bin*")}, QDir::Files).size() == 1);
    }

    // "listeners" is the number of keypad holders while the last dialog of the row is open. It is
    // 0 for the LCD test, which takes no panel keys, and 1 for the others.
    void every_launcher_hands_over_and_resumes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<int>("listeners");
        QTest::newRow("Lcd Test") << "btnFunc00" << QStringList{"rvx_lcd_test"} << 0;
        QTest::newRow("Fan Test") << "btnFunc10" << QStringList{"rvx_fan_test"} << 1;
        QTest::newRow("KeyPad Test") << "btnFunc01" << QStringList{"rvx_keypad_test"} << 1;
        QTest::newRow("IO Test") << "btnIOtest" << QStringList{"rvx_external_io_test"} << 1;
        QTest::newRow("Update Firmware")
            << "btnFwUpdate" << QStringList{"rvx_enumerate_external_disk", "*"} << 1;
    }
    void every_launcher_hands_over_and_resumes()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, dialogs);
        QFETCH(int, listeners);
        sim->external_disk_present = false;  // the picker opens all the same and says so
        g_external_disk_found = 0;
        rvx_factorymode d;
        d.show();
        bool timer_ran = false;
        modal_answers answer(&d);
        answer.act = [&](QWidget* w) {
            // Accumulates over all the dialogs of a row, so the refresh timer running during any
            // one of them is enough to fail.
            timer_ran = timer_ran || d.status_timer()->isActive();
            g_keypad_fw_version = 12;  // frames of the keypad seen during the test
            modal_answers::ok_or_close(w);
        };
        QCOMPARE(keypad_holder_count(), 1);
        d.findChild<QPushButton*>(button)->click();
        // "*": the firmware picker, whichever dialog serves as one.
        QStringList seen;
        // value(i) gives an empty string past the end of the expected list, so an extra dialog is
        // listed by its class and the comparison fails.
        for (int i = 0; i < answer.log.size(); ++i)
            seen << (dialogs.value(i) == QLatin1String("*") ? QStringLiteral("*") : answer.log[i].cls);
        QCOMPARE(seen, dialogs);
        QCOMPARE(answer.log.back().keypad_holders, listeners);
        QVERIFY(!timer_ran);
        QVERIFY(d.status_timer()->isActive());
        QCOMPARE(keypad_holder_count(), 1);
        // The version was set to 12 while the keypad test was open, so "1.2" proves that factory
        // mode refreshed the row on return.
        if (button == QLatin1String("btnFunc01"))
            QCOMPARE(cell(d, "strGridVersionInfo", 5), QStringLiteral("1.2"));
        // The probe's answer stands: no stick is taken for one.
        if (button == QLatin1String("btnFwUpdate"))
            QCOMPARE(int(g_external_disk_found), 0);
    }

private:
    // Calls the panel slot directly, past the worker's signal. It stands outside the private slots
    // because Qt Test would otherwise run it as a test.
    void deliver_panel_key_for(rvx_factorymode* d, int key) { d->do_uartkeypad_pressed(panel_index_of(key)); }
};

// Creates the application object the widgets need, then runs the private slots in the order they
// are declared. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(tst_factory_mode)
#include "tst_factory_mode.moc"
