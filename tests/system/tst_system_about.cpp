// Device information and the firmware picker: what they show from the shared texts and
// the board, their keys, the screens they open with the panel keys handed over, and a
// picker that lists and asks but never touches the chosen file.
#include "system/rvx_dlg_about.h"
#include "system/rvx_help_update.h"

#include "app/base/board.h"
#include "app/startup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "factory/rvx_factorymode.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/services/shell_files.h"
#include "shell/shell_test_support.h"
#include "widgets/keypad_link.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "widgets/widgets_test_util.h"

#include <QScopeGuard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace shell_test;

namespace {
QString cell(QWidget* d, const char* table, int row, int col = 0)
{
    QTableWidgetItem* it = named_child<QTableWidget>(d, table)->item(row, col);
    return it ? it->text() : QString();
}

QStringList column0(QTableWidget* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text();
    return out;
}

bool keypad_connected(QObject* d)
{
    return keypad_attached(d);
}

void panel(QObject* d, int index)
{
    QMetaObject::invokeMethod(d, "do_uartkeypad_pressed", Q_ARG(int, index));
}

void write_firmware(const QString& name, const QDateTime& when)
{
    QFile f(QStringLiteral("mnt/usb/") + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("image of " + name.toLatin1());
    f.flush();
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}
} // namespace

class tst_system_about : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        make_settings_dir();
        fill_battery_info();
        set_backlight_dialog_opener(&open_backlight_dialog);
        QDir(QStringLiteral("mnt/usb")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb/x.bin")));
        const QDateTime base(QDate(2016, 12, 1), QTime(9, 0));
        write_firmware(QStringLiteral("b.bin"), base.addSecs(60));
        write_firmware(QStringLiteral("A.BIN"), base);
        write_firmware(QStringLiteral("a.bin"), base);
        write_firmware(QStringLiteral("notes.txt"), base.addSecs(120));
    }
    void cleanupTestCase() { stop_dialog_fixture(); }
    void init()
    {
        load_default_system_para();
        g_debug_mode = 0;
        board = std::make_unique<sim_board>();
        board_install_sim(board.get());
    }
    void cleanup() { board_install_sim(nullptr); }

    void version_page_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("software");
        QTest::newRow("user") << false << QStringLiteral("200.100.100-[2016-12-20 10:00]");
        QTest::newRow("debug") << true << QStringLiteral("200.100.100-[2016-12-20 10:00]-[Factory Mode]");
    }
    void version_page()
    {
        QFETCH(bool, debug);
        QFETCH(QString, software);
        g_debug_mode = debug;
        rvx_dlg_about d;
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(cell(&d, "strGridVersionInfo", 0), QStringLiteral("ZKT-470B with Power Meter plugin"));
        QCOMPARE(cell(&d, "strGridVersionInfo", 1), QStringLiteral("500.400.300"));
        QCOMPARE(cell(&d, "strGridVersionInfo", 2), software);
        QCOMPARE(cell(&d, "strGridVersionInfo", 5), g_device_sn);
        auto* versions = named_child<QTableWidget>(&d, "strGridVersionInfo");
        QVERIFY(versions->isRowHidden(3) && versions->isRowHidden(4) && !versions->isRowHidden(5));
        QCOMPARE(named_child<QPushButton>(&d, "btnFactoryMode")->isVisibleTo(&d), debug);
        QVERIFY(!named_child<QPushButton>(&d, "btnShortCut")->isVisibleTo(&d));
        QCOMPARE(d.gain_cal_button()->text(), QStringLiteral("Gain Calibration"));
        QCOMPARE(named_child<QTableWidget>(&d, "strGridDeviceStatusInfo")->cellWidget(2, 1), d.gain_cal_button());
    }

    void temperatures_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << QStringLiteral("0\u309CC");
        QTest::newRow("28.25") << 28.25 << QStringLiteral("28.25\u309CC");
        QTest::newRow("123.4567") << 123.4567 << QStringLiteral("123.457\u309CC");
    }
    void temperatures()
    {
        QFETCH(double, celsius);
        QFETCH(QString, text);
        board->temperature = celsius;
        rvx_dlg_about d;
        QCOMPARE(cell(&d, "strGridDeviceStatusInfo", 0), text);
        board->temperature = -1;
        QMetaObject::invokeMethod(&d, "tmr_update");
        QCOMPARE(cell(&d, "strGridDeviceStatusInfo", 0), QStringLiteral("-1\u309CC"));
    }

    // The status rows read as the start-up page's: a subsystem with no fault code
    // recorded passed, one with a code shows it. Without a battery both battery tables
    // say there is none, never the gauge's last texts beside a "-----" voltage; with one
    // every refresh fills all six rows and the voltage row.
    void battery_rows()
    {
        g_subsystem_status[1][2] = QStringLiteral("303");
        const auto restore = qScopeGuard([] { g_subsystem_status[1][2] = QStringLiteral("-----"); });
        rvx_dlg_about d;
        QCOMPARE(column0(named_child<QTableWidget>(&d, "strGridDeviceStatusInfo")).mid(1),
                 (QStringList{"-----", "Passed", "Passed", "303"}));
        QCOMPARE(column0(named_child<QTableWidget>(&d, "strGridBatteryInfo")), (QStringList{"-----", "-----", "-----", "-----", "-----", "-----"}));
        const QString saved = g_battery_info[1];
        const auto restore_battery = qScopeGuard([saved] { g_battery_info[1] = saved; });
        g_battery_info[1] = QStringLiteral("11.9 V");
        board->battery_fitted = true;
        QMetaObject::invokeMethod(&d, "tmr_update");
        QCOMPARE(column0(named_child<QTableWidget>(&d, "strGridBatteryInfo")),
                 (QStringList{g_battery_info[0], "11.9 V", "7.50 Wh", "100 %", "08:00 h", "7.50 Wh"}));
        QCOMPARE(cell(&d, "strGridDeviceStatusInfo", 1), QStringLiteral("11.9 V"));
    }

    void disk_page_is_fixed()
    {
        rvx_dlg_about d;
        named_child<QPushButton>(&d, "btnDiskInfo")->click();
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 2);
        auto* disk = named_child<QTableWidget>(&d, "strGridDiskInfo");
        QStringList rows;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                rows << disk->item(r, c)->text();
        QCOMPARE(rows, (QStringList{"512M", "200M", "312M", "39%", "1.8G", "0", "1.8G", "0%"}));
        QVERIFY(!disk->horizontalHeader()->isHidden());
        QVERIFY(named_child<QTableWidget>(&d, "strGridVersionInfo")->horizontalHeader()->isHidden());
    }

    void keys()
    {
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Equal), int(Qt::Key_3)})
            press(&d, key);
        QVERIFY(d.isVisible());
        const int mode = g_system_setting.display_mode_index;
        panel(&d, 15);
        QCOMPARE(g_system_setting.display_mode_index, (mode + 1) % 4);
        QCOMPARE(stored_system_value("/DisplayModeIndex"), QString::number((mode + 1) % 4));
        panel(&d, 20);
        QVERIFY(!d.isVisible());
        QVERIFY(!keypad_connected(&d));
        g_system_setting.display_mode_index = mode;
    }

    void gain_calibration_by_mode_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("screen");
        QTest::newRow("user") << false << QStringLiteral("rvx_dlg_usr_gain_cal");
        QTest::newRow("debug") << true << QStringLiteral("rvx_gain_calibration");
    }
    void gain_calibration_by_mode()
    {
        QFETCH(bool, debug);
        QFETCH(QString, screen);
        g_debug_mode = debug;
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        QString seen;
        bool about_had_keys = true, timer_ran = true;
        on_next_modal([&](QWidget* w) {
            seen = QLatin1String(w->metaObject()->className());
            about_had_keys = keypad_connected(&d);
            timer_ran = d.refresh_timer()->isActive();
            w->close();
        }, &d);
        d.gain_cal_button()->click();
        QCOMPARE(seen, screen);
        QVERIFY(!about_had_keys);
        QVERIFY(!timer_ran);
        QVERIFY(keypad_connected(&d) && d.refresh_timer()->isActive());
    }

    // F2 in the factory gain calibration steps the display mode: the information it
    // returns to is drawn in the mode now in force, not in the one it opened in.
    void gain_calibration_leaves_its_display_mode_here()
    {
        const display_mode_scope scheme(0);
        g_debug_mode = true;
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        QString seen;
        on_next_modal([&](QWidget* w) {
            seen = QLatin1String(w->metaObject()->className());
            QTest::keyClick(w, Qt::Key_F2);
            QTest::keyClick(w, Qt::Key_F2);
            w->close();
        }, &d);
        d.gain_cal_button()->click();
        g_debug_mode = false;
        QCOMPARE(seen, QStringLiteral("rvx_gain_calibration"));
        QCOMPARE(g_system_setting.display_mode_index, 2);
        QWidget fresh;
        apply_display_mode(&fresh);
        QCOMPARE(d.styleSheet(), fresh.styleSheet());
        QCOMPARE(d.palette().color(QPalette::Window), display_window_color(2));
        QCOMPARE(named_child<QLabel>(&d, "lblTitle")->styleSheet(), g_title_label_styles[2]);
    }

    // The serial as stored, of any form and length: elided to its cell, kept whole.
    void the_serial_is_shown_as_stored()
    {
        const QString serial_before = g_device_sn;
        const QByteArray id_before = board_id();
        for (const QByteArray& file : {QByteArray("12345678,,ABC"), QByteArray(400, '4')}) {
            QFile sn(QStringLiteral("BrdId.bin"));
            QVERIFY(sn.open(QIODevice::WriteOnly));
            sn.write(file);
            sn.close();
            load_device_sn();
            const QString whole = QString::fromLatin1(file.left(5)) + 'B' + QString::fromLatin1(file.split(',').first().mid(5));
            QCOMPARE(g_device_sn, whole);
            rvx_dlg_about d;
            QVERIFY(show_active(&d));
            auto* table = named_child<QTableWidget>(&d, "strGridVersionInfo");
            QTableWidgetItem* item = table->item(5, 0);
            QVERIFY(item);
            QCOMPARE(text_in_cell(item), whole);
            QVERIFY(whole.startsWith(item->text()) || item->text().contains(QChar(0x2026)));
            QVERIFY(table->fontMetrics().horizontalAdvance(item->text()) <= table->columnWidth(0));
        }
        QFile::remove(QStringLiteral("BrdId.bin"));
        g_device_sn = serial_before;
        set_board_id(id_before);
    }

    void factory_mode_reads_the_serial_anew()
    {
        g_debug_mode = 1;
        QFile::remove(QStringLiteral("BrdId.bin"));
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        const QString before = cell(&d, "strGridVersionInfo", 5);
        QString seen;
        bool about_had_keys = true;
        on_next_modal([&](QWidget* w) {
            seen = QLatin1String(w->metaObject()->className());
            about_had_keys = keypad_connected(&d);
            // What the serial-number entry leaves behind.
            QFile sn(QStringLiteral("BrdId.bin"));
            if (sn.open(QIODevice::WriteOnly))
                sn.write("987654321");
            sn.close();
            named_child<QPushButton>(w, "btnHome")->click();
        }, &d);
        named_child<QPushButton>(&d, "btnFactoryMode")->click();
        QCOMPARE(seen, QStringLiteral("rvx_factorymode"));
        QVERIFY(!about_had_keys);
        QVERIFY(before != QStringLiteral("98765B4321"));
        QCOMPARE(cell(&d, "strGridVersionInfo", 5), QStringLiteral("98765B4321"));
        QVERIFY(keypad_connected(&d) && d.refresh_timer()->isActive());
        QFile::remove(QStringLiteral("BrdId.bin"));
    }

    // The device information and the factory mode it opens show the toolkit row alike,
    // with the run-time version and the one the program was built against.
    void both_version_tables_show_the_true_toolkit_versions()
    {
        g_debug_mode = 1;
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        QString factory_row;
        on_next_modal([&](QWidget* w) {
            factory_row = cell(w, "strGridVersionInfo", 4);
            named_child<QPushButton>(w, "btnHome")->click();
        }, &d);
        named_child<QPushButton>(&d, "btnFactoryMode")->click();
        const QString truth = QStringLiteral("RT:%1 compiled with:%2")
                                  .arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR));
        QCOMPARE(cell(&d, "strGridVersionInfo", 4), truth);
        QCOMPARE(factory_row, truth);
    }

    void update_firmware_opens_the_picker()
    {
        board->external_disk_present = false;
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        modal_answers answers(&d);
        bool about_had_keys = true;
        int disk_flag = -1;
        answers.act = [&](QDialog* picker) {
            about_had_keys = keypad_connected(&d);
            disk_flag = g_external_disk_found;
            panel(picker, 20);
        };
        named_child<QPushButton>(&d, "btnUpdateFw")->click();
        QCOMPARE(answers.classes(), (QStringList{"rvx_enumerate_external_disk", "rvx_help_update"}));
        QVERIFY(!about_had_keys);
        QCOMPARE(disk_flag, 0); // the probe found nothing, and the picker says so
        QVERIFY(d.isVisible() && keypad_connected(&d));
    }

    // A firmware file of a very long name, picked in the picker that device information
    // opens: the picker keeps the screen's size with its keys on it, its name field shows
    // the name shortened, and OK says of the file of the whole name that it was not
    // updated.
    void picker_holds_a_very_long_name()
    {
        const QString name = long_file_name(QStringLiteral("fw"), QStringLiteral(".bin"));
        write_firmware(name, QDateTime::currentDateTime());
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        modal_answers answers(&d);
        QStringList seen;
        const QRect screen(QPoint(0, 0), QSize(800, 480));
        const auto off_screen = [&](QWidget* w, QDialog* dialog) {
            return !screen.contains(QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()));
        };
        answers.then([&](QDialog* picker) {
            QVERIFY(touch_file_row(named_child<QTableWidget>(picker, "strGridHelpUpdateFile"), name));
            QCoreApplication::sendPostedEvents(); // the layout the picked name asks for
            seen << QStringLiteral("picker %1x%2").arg(picker->width()).arg(picker->height());
            for (const char* key : {"btnHelpUpdateOK", "btnHelpUpdateBack", "btnSortByName", "btnSortByTime"})
                if (off_screen(named_child<QWidget>(picker, key), picker))
                    seen << QLatin1String(key);
            auto* field = named_child<QPushButton>(picker, "edtHelpUpdateName");
            if (field->fontMetrics().horizontalAdvance(field->text()) > field->width())
                seen << QStringLiteral("name cut: ") + field->text();
            panel(picker, 13); // "=": OK
        });
        answers.then([&](QDialog* box) {
            seen << QStringLiteral("box fits: %1").arg(box->width() <= 800 ? "yes" : "no");
            panel(box, 13);
        });
        answers.then_back(); // the picker again: Cancel
        named_child<QPushButton>(&d, "btnUpdateFw")->click();
        QVERIFY(answers.done());
        QCOMPARE(seen, (QStringList{"picker 800x480", "box fits: yes"}));
        // The whole name, which the box may break anywhere (at zero-width spaces).
        QCOMPARE(answers.boxes().size(), 1);
        QCOMPARE(answers.boxes().value(0).remove(QChar(0x200B)), "Tip: No firmware was updated. | " + name);
        QVERIFY(QFile::remove(QStringLiteral("mnt/usb/") + name));
    }

    // The picker that device information opens lists newest first and draws "Sort By
    // Time" as the selected key; each sort key, once pressed, is the one drawn selected,
    // also after a file is picked.
    void picker_draws_the_sort_order_in_force_data()
    {
        QTest::addColumn<int>("display_mode");
        QTest::newRow("display mode 0") << 0;
        QTest::newRow("display mode 2") << 2;
    }
    void picker_draws_the_sort_order_in_force()
    {
        QFETCH(int, display_mode);
        g_system_setting.display_mode_index = display_mode;
        rvx_dlg_about d;
        QVERIFY(show_active(&d));
        modal_answers answers(&d);
        QStringList seen;
        answers.act = [&](QDialog* picker) {
            seen = walk_sort_keys(picker, named_child<QTableWidget>(picker, "strGridHelpUpdateFile"));
            QTest::keyClick(picker, Qt::Key_Escape);
        };
        named_child<QPushButton>(&d, "btnUpdateFw")->click();
        QCOMPARE(answers.classes(), (QStringList{"rvx_enumerate_external_disk", "rvx_help_update"}));
        QCOMPARE(seen, (QStringList{"opened:b.bin A.BIN a.bin:btnSortByTime", "by name:A.BIN a.bin b.bin:btnSortByName",
                                    "file picked:A.BIN a.bin b.bin:btnSortByName",
                                    "by time:b.bin A.BIN a.bin:btnSortByTime"}));
    }

    // The picker reads the stick: what a store to it cut short at its rename left goes,
    // the user's own hidden file stays.
    void the_picker_removes_what_cut_stores_left_on_the_stick()
    {
        const QString cut = QStringLiteral("mnt/usb/.b.bin.rvx-unfinished.Q7wX2a");
        const QString users_own = QStringLiteral("mnt/usb/.b.bin.bak");
        for (const QString& path : {cut, users_own}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x") == 1);
        }
        {
            rvx_help_update p;
            QVERIFY(show_active(&p));
            QCOMPARE(column0(named_child<QTableWidget>(&p, "strGridHelpUpdateFile")), (QStringList{"b.bin", "A.BIN", "a.bin"}));
        }
        QVERIFY2(!QFileInfo::exists(cut), "the cut store's file is still on the stick");
        QVERIFY(QFileInfo::exists(users_own));
        QVERIFY(QFile::remove(users_own));
    }

    void picker_lists_and_sorts()
    {
        rvx_help_update p;
        QVERIFY(show_active(&p));
        auto* table = named_child<QTableWidget>(&p, "strGridHelpUpdateFile");
        QCOMPARE(column0(table), (QStringList{"b.bin", "A.BIN", "a.bin"}));
        // It opens in time order, and the checked key says so.
        QVERIFY(named_child<QPushButton>(&p, "btnSortByTime")->isChecked());
        QVERIFY(!named_child<QPushButton>(&p, "btnSortByName")->isChecked());
        QCOMPARE(named_child<QLabel>(&p, "lblHelpUpdatePosition")->text(), QStringLiteral("External Storage"));
        QVERIFY(!named_child<QWidget>(&p, "btnHelpUpdateNet")->isVisibleTo(&p));
        QVERIFY(!named_child<QWidget>(&p, "progressBar")->isVisibleTo(&p));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        named_child<QPushButton>(&p, "btnSortByName")->click();
        QCOMPARE(column0(table), (QStringList{"A.BIN", "a.bin", "b.bin"}));
        // A touched row names the file; re-sorting keeps the name.
        table->setCurrentCell(2, 0);
        emit table->itemClicked(table->item(2, 0));
        auto* name = named_child<QPushButton>(&p, "edtHelpUpdateName");
        QCOMPARE(name->text(), QStringLiteral("b.bin"));
        // The focus's place moved, the choice left as it is.
        table->selectionModel()->setCurrentIndex(table->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(name->text(), QStringLiteral("b.bin"));
        named_child<QPushButton>(&p, "btnSortByTime")->click();
        QCOMPARE(column0(table), (QStringList{"b.bin", "A.BIN", "a.bin"}));
        QCOMPARE(name->text(), QStringLiteral("b.bin"));
    }

    // This instrument writes no firmware: OK says so at once, without first asking to
    // drop unsaved data for an update that cannot be made; the file stays as it was.
    void picker_ok_tells_nothing_is_updated_without_asking_data()
    {
        QTest::addColumn<bool>("by_equals"); // every box answered by "=" where its frame stands
        QTest::newRow("touched") << false;
        QTest::newRow("=") << true;
    }
    void picker_ok_tells_nothing_is_updated_without_asking()
    {
        QFETCH(bool, by_equals);
        const QFileInfo before(QStringLiteral("mnt/usb/b.bin"));
        QFile f(before.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        rvx_help_update p;
        QVERIFY(show_active(&p));
        modal_answers answer(&p);
        if (by_equals)
            answer.act = [](QDialog* box) { QTest::keyClick(box, Qt::Key_Equal); };
        panel(&p, 13); // "=" presses OK: no file chosen yet, and none can be typed
        QCOMPARE(answer.boxes(), QStringList{"Warning: No file selected | "});
        auto* table = named_child<QTableWidget>(&p, "strGridHelpUpdateFile");
        table->setCurrentCell(0, 0);
        emit table->itemClicked(table->item(0, 0));
        board->clear_calls();
        answer.log.clear();
        answer.frames.clear();
        press(&p, Qt::Key_Return);
        QCOMPARE(answer.boxes(), QStringList{"Tip: No firmware was updated. | b.bin"});
        QVERIFY(board->calls_of(board_call::led) ==
                (std::vector<board_call>{{board_call::led, 0, 1}, {board_call::led, 0, 0}}));
        QVERIFY(p.isVisible());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QCOMPARE(QFileInfo(before.filePath()).lastModified(), before.lastModified());
    }

    // A stick without a firmware file (a text file only): OK says so, with OK alone, as
    // there is no name to type; the picker stays open.
    void picker_on_a_stick_without_firmware_says_so()
    {
        QVERIFY(QDir().rename(QStringLiteral("mnt/usb"), QStringLiteral("mnt/usb-kept")));
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
        write_firmware(QStringLiteral("notes.txt"), QDateTime(QDate(2016, 12, 1), QTime(9, 0)));
        {
            rvx_help_update p;
            QVERIFY(show_active(&p));
            QCOMPARE(named_child<QTableWidget>(&p, "strGridHelpUpdateFile")->rowCount(), 0);
            modal_answers answer(&p);
            bool cancel_shown = true;
            answer.then([&cancel_shown](QDialog* box) {
                cancel_shown = named_child<QPushButton>(box, "btnCancelA")->isVisible();
                modal_answers::ok_or_close(box);
            });
            panel(&p, 13);
            QVERIFY(answer.done());
            QCOMPARE(answer.boxes(), QStringList{"Warning: The stick holds no firmware file | "
                                                 "Firmware files (*.bin) are listed from the stick's top folder"});
            QVERIFY(!cancel_shown);
            QVERIFY(p.isVisible());
        }
        QVERIFY(QDir(QStringLiteral("mnt/usb")).removeRecursively());
        QVERIFY(QDir().rename(QStringLiteral("mnt/usb-kept"), QStringLiteral("mnt/usb")));
    }

    // Tab to the list, Down to the second file, "=": the file the list shows selected is
    // the one the update is asked for, as a touch on it would choose it, and the name
    // field shows it before "=". Tab alone chooses the row it frames (a choice replaces
    // nothing here): the field shows it, and "=" takes it.
    void picker_takes_the_file_chosen_by_the_keys()
    {
        rvx_help_update p;
        QVERIFY(show_active(&p));
        modal_answers answer(&p);
        auto* table = named_child<QTableWidget>(&p, "strGridHelpUpdateFile");
        auto* name = named_child<QPushButton>(&p, "edtHelpUpdateName");
        QCOMPARE(column0(table), (QStringList{"b.bin", "A.BIN", "a.bin"}));
        QVERIFY(tab_to(table)); // on the first row
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows()[0].row(), 0);
        QCOMPARE(name_in_field(name), QStringLiteral("b.bin"));
        panel(&p, 13);
        QCOMPARE(answer.boxes(), QStringList{"Tip: No firmware was updated. | b.bin"});
        answer.log.clear();
        QVERIFY(tab_to(table));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(name_in_field(name), QStringLiteral("A.BIN"));
        panel(&p, 13);
        QCOMPARE(answer.boxes(), QStringList{"Tip: No firmware was updated. | A.BIN"});
        QCOMPARE(name_in_field(named_child<QPushButton>(&p, "edtHelpUpdateName")), QStringLiteral("A.BIN"));
        // A new order keeps the file chosen, shown chosen where it now stands.
        named_child<QPushButton>(&p, "btnSortByName")->click();
        QCOMPARE(column0(table), (QStringList{"A.BIN", "a.bin", "b.bin"}));
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows()[0].row(), 0);
        QCOMPARE(name_in_field(name), QStringLiteral("A.BIN"));
        answer.log.clear();
        panel(&p, 13);
        QCOMPARE(answer.boxes(), QStringList{"Tip: No firmware was updated. | A.BIN"});
    }

    void picker_keys()
    {
        rvx_help_update p;
        QVERIFY(show_active(&p));
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 15, 16, 22, 23, 31})
            panel(&p, i);
        QVERIFY(p.isVisible());
        bool backlight = false;
        act_on_next_modal<rvx_system_set_backlight>([&](rvx_system_set_backlight* b) {
            backlight = true;
            named_child<QPushButton>(b, "btnOk")->click();
        });
        panel(&p, 7);
        QVERIFY(backlight);
        QVERIFY(keypad_connected(&p));
        panel(&p, 20);
        QVERIFY(!p.isVisible());
        QVERIFY(!keypad_connected(&p));
    }

    // The picker lists the stick only once it found it: without the stick the USB key
    // says so, the list is empty and the place says it is missing; with it back the key
    // lists its files.
    void picker_usb_lists_the_stick_it_finds()
    {
        board->external_disk_present = false;
        rvx_help_update p;
        QVERIFY(show_active(&p));
        auto* table = named_child<QTableWidget>(&p, "strGridHelpUpdateFile");
        auto* place = named_child<QLabel>(&p, "lblHelpUpdatePosition");
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(place->text(), QStringLiteral("External Storage Not Found."));
        modal_answers answer(&p);
        named_child<QPushButton>(&p, "btnHelpUpdateUsb")->click();
        QCOMPARE(answer.boxes(), QStringList{"Warning: External Storage Not Found. | "});
        QCOMPARE(int(g_external_disk_found), 0);
        QCOMPARE(table->rowCount(), 0);
        board->external_disk_present = true;
        answer.log.clear();
        named_child<QPushButton>(&p, "btnHelpUpdateUsb")->click();
        QVERIFY(answer.boxes().isEmpty());
        QCOMPARE(int(g_external_disk_found), 1);
        QCOMPARE(column0(table), (QStringList{"b.bin", "A.BIN", "a.bin"}));
        QCOMPARE(place->text(), QStringLiteral("External Storage"));
        QVERIFY(keypad_connected(&p));
    }

    // A file picked, then the stick pulled: OK says the stick is missing and asks
    // nothing.
    void picker_ok_on_a_pulled_stick_says_so()
    {
        rvx_help_update p;
        QVERIFY(show_active(&p));
        auto* table = named_child<QTableWidget>(&p, "strGridHelpUpdateFile");
        table->setCurrentCell(0, 0);
        emit table->itemClicked(table->item(0, 0));
        board->external_disk_present = false;
        modal_answers answer(&p);
        press(&p, Qt::Key_Return);
        QCOMPARE(answer.boxes(), QStringList{"Warning: External Storage Not Found. | "});
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(p.isVisible());
    }

private:
    std::unique_ptr<sim_board> board;
};

QTEST_MAIN(tst_system_about)
#include "tst_system_about.moc"
