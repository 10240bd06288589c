// The system settings screen as the user meets it: pages, keys, what reaches the shared
// record and the files and when, the clock, the defaults, and the board calls behind
// fan and power modes.
#include "system/rvx_dlg_sysset.h"
#include "system/rvx_dlg_about.h"

#include "app/base/board.h"
#include "app/base/csv_file_names.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/writer/file_writer.h"
#include "app/base/sweep_in_force.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_workers.h"
#include "files/data_file.h"
#include "files/measure_data_file.h"
#include "power_meter/rvx_dlg_power_meter_set.h"
#include "spectrum/rvx_spectrum_set.h"
#include "shell/rvx_main.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/shell_test_support.h"
#include "widgets/keypad_link.h"
#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include "file_size_limit.h"

#include <QScopeGuard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <cerrno>

#include <memory>
#include <sys/stat.h>

using namespace shell_test;

namespace {
// The four files "Return" saves (built on use: the names live in another unit).
QStringList saved_files()
{
    return {k_system_setting_file, k_signal_setting_file, k_cable_setting_file, k_devtest_setting_file};
}

void remove_settings_files()
{
    for (const QString& f : saved_files() + QStringList{k_user_info_file})
        QFile::remove(settings_file_path(f));
}

// A calibration made as the program makes one (the worker's three standards) over the
// sweep and kit in force, stored as the last calibration.
bool store_a_calibration()
{
    rvx_calibration_thread cal;
    for (int slot = 0; slot < 3; ++slot) {
        g_sweep_slot = slot;
        cal.do_calibration();
    }
    return g_cal_on && save_last_cal_file();
}

bool all_saved()
{
    for (const QString& f : saved_files())
        if (!QFile::exists(settings_file_path(f)))
            return false;
    return true;
}

QStringList visible_column(QWidget* d)
{
    const char* names[] = {"btnLanguageSel", "btnDateTimeSet", "btnBklSel", "btnDisplayModeSel", "btnUserInfoSet",
                           "btnFanModeSel", "btnPwrSavModeSel", "btnFileManager", "btnEthIpSet", "btnTsCal",
                           "btnLoadDefault"};
    QStringList out;
    for (const char* n : names)
        if (named_child<QPushButton>(d, n)->isVisibleTo(d))
            out << named_child<QPushButton>(d, n)->text();
    return out;
}

int green_bars(QWidget* d)
{
    // The level bars carry the icon of their table entry; count by comparing pictures.
    const QImage green = QIcon(g_level_bars[current_display_mode()][3][0]).pixmap(40, 60).toImage();
    int n = 0;
    for (const char* name : {"btnBklLv1", "btnBklLv2", "btnBklLv3", "btnBklLv4"})
        if (named_child<QPushButton>(d, name)->icon().pixmap(40, 60).toImage() == green)
            ++n;
    return n;
}

bool checked(QWidget* d, const char* name)
{
    return named_child<QRadioButton>(d, name)->isChecked();
}

QString octets(QWidget* d, const char* prefix)
{
    QStringList parts;
    for (int j = 0; j < 4; ++j)
        parts << named_child<QPushButton>(d, qPrintable(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(j)))->text();
    return parts.join(QLatin1Char('.'));
}

// The main dialog through its boot and status pages to the menu, as the user gets there:
// "Ok" on the status page.
bool reach_menu(rvx_main* menu)
{
    menu->show();
    auto* pages = named_child<QStackedWidget>(menu, "stackedWidget");
    if (!QTest::qWaitFor([pages] { return pages->currentIndex() == 2; }, 20000))
        return false;
    named_child<QPushButton>(menu, "btnOk")->click();
    return pages->currentIndex() == 0;
}

// SETTINGS -> Clock, the six entries typed on the keypad. Seconds last, so that the
// minute cannot roll over before the entries are done.
void set_clock_by_entries(QWidget* settings, const QStringList& fields)
{
    named_child<QPushButton>(settings, "btnDateTimeSet")->click();
    modal_answers answer(settings);
    answer.typed = fields;
    for (const char* b : {"btnSetYear", "btnSetMonth", "btnSetDay", "btnSetHour", "btnSetMinute", "btnSetSecond"})
        named_child<QPushButton>(settings, b)->click();
}

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put_file_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Runs the program itself in the working directory and returns the times its board
// clock read at start, as it reports them.
QStringList program_clock_at_start()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RVX_QUIT_AFTER_MS"), QStringLiteral("500"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("rvx.startup.info=true"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RVX_APP_PATH), QStringList());
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        return {QStringLiteral("<program failed>")};
    }
    QStringList times;
    for (const QByteArray& line : p.readAllStandardError().split('\n')) {
        const int at = line.indexOf("board clock ");
        if (at >= 0)
            times << QString::fromLatin1(line.mid(at + 12)).trimmed();
    }
    return times;
}

bool keypad_connected(QObject* d)
{
    return keypad_attached(d);
}
} // namespace

class tst_system_settings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        make_settings_dir();
        g_app_font = QApplication::font();
        set_backlight_dialog_opener(&open_backlight_dialog);
    }
    void cleanupTestCase()
    {
        stop_dialog_fixture();
        hw_set_clock(QDateTime::currentDateTime());
    }
    void init()
    {
        load_default_system_para();
        remove_settings_files();
        apply_language(1);
        board = std::make_unique<sim_board>();
        board_install_sim(board.get());
    }
    void cleanup() { board_install_sim(nullptr); }

    // A dialog whose keys choose its pages marks the key of the page shown as checked, in
    // every scheme: after a Tab the focus frame stands on another key while the page
    // stays, and only the checked look still says which page it is. A second press on
    // the key of the page shown leaves it so.
    void the_key_of_the_page_shown_is_checked_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("mode");
        const QStringList settings{"btnLanguageSel", "btnDateTimeSet", "btnBklSel", "btnDisplayModeSel",
                                   "-", "-", "btnPwrSavModeSel"};
        const QStringList information{"btnVersionInfo", "btnDeviceStatusInfo", "btnDiskInfo", "btnBatteryStatusInfo"};
        const QStringList meter{"btnVersion", "btnFrqSel", "btnTimeSpan", "btnCCDFTh", "btnMeasureTime", "btnLimit"};
        const QStringList spectrum{"btnFreq", "btnAmp", "btnDetectortype", "btnBW"};
        for (int m = 0; m < 4; ++m) {
            QTest::newRow(qPrintable(QStringLiteral("system settings mode %1").arg(m))) << 0 << settings << m;
            QTest::newRow(qPrintable(QStringLiteral("device information mode %1").arg(m))) << 1 << information << m;
            QTest::newRow(qPrintable(QStringLiteral("power meter settings mode %1").arg(m))) << 2 << meter << m;
            QTest::newRow(qPrintable(QStringLiteral("spectrum settings mode %1").arg(m))) << 3 << spectrum << m;
        }
    }
    void the_key_of_the_page_shown_is_checked()
    {
        QFETCH(int, dialog);
        QFETCH(QStringList, keys);
        QFETCH(int, mode);
        display_mode_scope scheme(mode);
        std::unique_ptr<QDialog> d;
        switch (dialog) {
        case 0: d = std::make_unique<rvx_dlg_sysset>(nullptr); break;
        case 1: d = std::make_unique<rvx_dlg_about>(nullptr); break;
        case 2: d = std::make_unique<rvx_dlg_power_meter_set>(nullptr); break;
        default: d = std::make_unique<rvx_spectrum_set>(nullptr); break;
        }
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        auto* pages = named_child<QStackedWidget>(d.get(), "stackedWidget");
        auto checked_keys = [&] {
            QStringList out;
            for (const QString& k : keys)
                if (k != QLatin1String("-") && named_child<QPushButton>(d.get(), qPrintable(k))->isChecked())
                    out << k;
            return out;
        };
        QCOMPARE(checked_keys(), QStringList{keys[0]});
        for (int page = keys.size() - 1; page >= 0; --page) {
            if (keys[page] == QLatin1String("-"))
                continue;
            auto* key = named_child<QPushButton>(d.get(), qPrintable(keys[page]));
            QTest::mouseClick(key, Qt::LeftButton);
            QCOMPARE(pages->currentIndex(), page);
            QCOMPARE(checked_keys(), QStringList{keys[page]});
            // Pressed again: the page stays, and so does its mark.
            QTest::mouseClick(key, Qt::LeftButton);
            QCOMPARE(checked_keys(), QStringList{keys[page]});
            // The focus moves on; the mark does not.
            key->setFocus(Qt::TabFocusReason);
            QVERIFY(key->hasFocus());
            QTest::keyClick(key, Qt::Key_Tab);
            QVERIFY(!key->hasFocus());
            QCOMPARE(pages->currentIndex(), page);
            QCOMPARE(checked_keys(), QStringList{keys[page]});
        }
        // The checked look differs from a plain key's at 3:1, not in hue alone.
        const QStringList problems = screen_checks::hue_only_problems(d.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void opens_on_the_language_page()
    {
        g_system_setting.language_index = 2;
        g_system_setting.eth_ip[3] = 77;
        rvx_dlg_sysset d;
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(visible_column(&d), (QStringList{"Language", "Clock", "Back Light", "Display Mode", "Power Mode",
                                                  "File Management", "Touch Screen Cal", "Default"}));
        QVERIFY(!named_child<QPushButton>(&d, "btnShortCut")->isVisibleTo(&d));
        QVERIFY(named_child<QPushButton>(&d, "btnHome")->isVisibleTo(&d));
        QVERIFY(checked(&d, "rbLanguageSpa"));
        QCOMPARE(green_bars(&d), 2);
        QVERIFY(checked(&d, "rbFanMode1") && checked(&d, "rbPwrMode0") && checked(&d, "rbDisplayMode0"));
        // The stored octets, not the form's placeholders.
        QCOMPARE(octets(&d, "btnSetIP"), QStringLiteral("192.168.0.77"));
        QCOMPARE(octets(&d, "btnSetGateway"), QStringLiteral("192.168.0.1"));
        QVERIFY(keypad_connected(&d));
        QVERIFY(!QFile::exists(settings_file_path(k_system_setting_file)));
    }

    void ways_out_write_back_and_save_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("panel");
        QTest::newRow("Return button") << 0 << -1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << -1;
        QTest::newRow("Home") << int(Qt::Key_Home) << -1;
        QTest::newRow("panel Escape") << 0 << 20;
    }
    void ways_out_write_back_and_save()
    {
        QFETCH(int, key);
        QFETCH(int, panel);
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QRadioButton>(&d, "rbLanguageSpa")->click();
        named_child<QPushButton>(&d, "btnBklLv4")->click();
        // The language takes effect at once but is stored only on the way out.
        QCOMPARE(g_system_setting.language_index, 1);
        QCOMPARE(g_system_setting.backlight_index, 3);
        QVERIFY(!all_saved());
        if (panel >= 0)
            d.metaObject()->invokeMethod(&d, "do_uartkeypad_pressed", Q_ARG(int, panel));
        else if (key)
            press(&d, key);
        else
            named_child<QPushButton>(&d, "btnHome")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(!keypad_connected(&d));
        // Everything the dialog sets is a system setting: that file is stored, no other.
        QVERIFY(QFile::exists(settings_file_path(k_system_setting_file)));
        for (const QString& f : {k_signal_setting_file, k_cable_setting_file, k_devtest_setting_file, k_user_info_file})
            QVERIFY2(!QFile::exists(settings_file_path(f)), qPrintable(f));
        QCOMPARE(g_system_setting.language_index, 2);
        QCOMPARE(stored_system_value("/LanguageIndex"), QStringLiteral("2"));
        QCOMPARE(stored_system_value("/BackLightIndex"), QStringLiteral("3"));
    }

    void other_keys_do_nothing()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Equal), int(Qt::Key_5), int(Qt::Key_F3)})
            press(&d, key);
        QVERIFY(d.isVisible());
        QVERIFY(!all_saved());
    }

    void f2_steps_the_display_mode_and_saves()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        const char* radios[] = {"rbDisplayMode0", "rbDisplayMode1", "rbDisplayMode2", "rbDisplayMode3"};
        for (int step = 1; step <= 4; ++step) {
            d.metaObject()->invokeMethod(&d, "do_uartkeypad_pressed", Q_ARG(int, 15));
            QCOMPARE(g_system_setting.display_mode_index, step % 4);
            QVERIFY(checked(&d, radios[step % 4]));
            QCOMPARE(stored_system_value("/DisplayModeIndex"), QString::number(step % 4));
        }
        press(&d, Qt::Key_F2);
        QCOMPARE(d.styleSheet(), ([] { QWidget w; g_system_setting.display_mode_index = 1; apply_display_mode(&w);
                                      return w.styleSheet(); })());
    }

    void f1_level_shows_on_the_bars()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        bool settings_had_keys = true;
        act_on_next_modal<rvx_system_set_backlight>([&](rvx_system_set_backlight* b) {
            settings_had_keys = keypad_connected(&d);
            named_child<QPushButton>(b, "btnBklLv3")->click();
            named_child<QPushButton>(b, "btnOk")->click();
        });
        d.metaObject()->invokeMethod(&d, "do_uartkeypad_pressed", Q_ARG(int, 7));
        QVERIFY(!settings_had_keys);
        QVERIFY(keypad_connected(&d));
        QCOMPARE(green_bars(&d), 3);
        named_child<QPushButton>(&d, "btnHome")->click();
        QCOMPARE(g_system_setting.backlight_index, 2);
    }

    // The backlight page as the menu opens it, in each scheme F2 steps to: the focus frame
    // on a lit cell (touched) and on an unlit one (Tab on) stands out from what lies on
    // both sides of it, past a thin rim of the cell too.
    void level_cells_show_the_focus_in_every_scheme()
    {
        g_system_setting.backlight_index = 1;
        rvx_main menu(nullptr);
        QVERIFY(reach_menu(&menu));
        QStringList found;
        int schemes = 0;
        on_next_modal([&](QWidget* w) {
            named_child<QPushButton>(w, "btnBklSel")->click();
            auto* second = named_child<QPushButton>(w, "btnBklLv2");
            auto* third = named_child<QPushButton>(w, "btnBklLv3");
            for (int step = 0; step < 4; ++step, press(w, Qt::Key_F2)) {
                const QString scheme = QStringLiteral("scheme %1, ").arg(g_system_setting.display_mode_index);
                QTest::mouseClick(second, Qt::LeftButton);
                const QString lit = second->hasFocus() ? screen_checks::focus_frame_band_problem(w, second)
                                                       : QStringLiteral("no focus");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                const QString unlit = third->hasFocus() ? screen_checks::focus_frame_band_problem(w, third)
                                                        : QStringLiteral("no focus");
                save_shot(w, QStringLiteral("settings_level_cells_m%1").arg(g_system_setting.display_mode_index));
                if (!lit.isEmpty())
                    found << scheme + QStringLiteral("lit cell: ") + lit;
                if (!unlit.isEmpty())
                    found << scheme + QStringLiteral("unlit cell: ") + unlit;
                schemes |= 1 << g_system_setting.display_mode_index;
            }
            press(w, Qt::Key_Escape);
        }, &menu);
        named_child<QPushButton>(&menu, "btnMainSystemSet")->click();
        QCOMPARE(schemes, 0xf);
        QCOMPARE(g_system_setting.backlight_index, 1);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    void languages_set_font_and_catalogue()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        auto* year = named_child<QPushButton>(&d, "btnSetYear");
        named_child<QRadioButton>(&d, "rbLanguageChs")->click();
        QCOMPARE(QApplication::font().family(), application_font(QStringLiteral("Fixedsys")).family());
        QCOMPARE(named_child<QPushButton>(&d, "btnLanguageSel")->text(), QCoreApplication::translate("rvx_dlg_sysset", "Language"));
        QVERIFY(named_child<QPushButton>(&d, "btnLanguageSel")->text() != QStringLiteral("Language"));
        // The form's placeholders never show after the change.
        QCOMPARE(year->text(), QString::number(hw_clock_now().date().year()));
        QVERIFY(checked(&d, "rbLanguageChs"));
        named_child<QRadioButton>(&d, "rbLanguageSpa")->click();
        QCOMPARE(QApplication::font().family(), g_app_font.family());
        QCOMPARE(named_child<QPushButton>(&d, "btnHome")->text(), QCoreApplication::translate("rvx_dlg_sysset", "Return"));
        named_child<QRadioButton>(&d, "rbLanguageEng")->click();
        QCOMPARE(named_child<QPushButton>(&d, "btnLanguageSel")->text(), QStringLiteral("Language"));
        QCOMPARE(QApplication::font().family(), application_font(QStringLiteral("Fixedsys")).family());
    }

    void battery_status_follows_a_language_change()
    {
        fill_battery_info();
        QCOMPARE(g_battery_info[0], QStringLiteral("Fully charged"));
        {
            rvx_dlg_sysset d;
            QVERIFY(show_active(&d));
            named_child<QRadioButton>(&d, "rbLanguageSpa")->click();
            named_child<QPushButton>(&d, "btnHome")->click();
        }
        // The battery page opened afterwards, with a battery fitted, speaks the new language.
        sim_board board;
        board.battery_fitted = true;
        board_install_sim(&board);
        const auto uninstall = qScopeGuard([] { board_install_sim(nullptr); });
        rvx_dlg_about about;
        QCOMPARE(named_child<QTableWidget>(&about, "strGridBatteryInfo")->item(0, 0)->text(),
                 QStringLiteral("Carga completa"));
        apply_language(1);
        QCOMPARE(g_battery_info[0], QStringLiteral("Fully charged"));
    }

    void clock_entries_set_the_board_clock()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnDateTimeSet")->click();
        modal_answers answer(&d);
        // Seconds last, so that the minute cannot roll over before it is read back.
        answer.typed = QStringList{"2016", "12", "20", "10", "0", "0"};
        for (const char* b : {"btnSetYear", "btnSetMonth", "btnSetDay", "btnSetHour", "btnSetMinute", "btnSetSecond"})
            named_child<QPushButton>(&d, b)->click();
        const QDateTime now = hw_clock_now();
        QCOMPARE(now.date(), QDate(2016, 12, 20));
        QCOMPARE(now.time().hour(), 10);
        QCOMPARE(now.time().minute(), 0);
        QVERIFY(d.last_clock_command().startsWith(QStringLiteral("date -s 2016.12.20-10:00:")));
        QCOMPARE(named_child<QPushButton>(&d, "btnSetDay")->text(), QStringLiteral("20"));
    }

    // An entry outside its field's range (hour 25, day 31 in February) is refused with
    // the "Error" box that says the range, and the clock runs on untouched; one in range
    // is taken without a box. A month or year that leaves the day shown outside its month
    // (31 January to February) is taken, the day brought to that month's last: refused,
    // its box gave the day's range for a field the user had not touched.
    void clock_entries_out_of_range_are_refused_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("at");        // where the field sits in the clock command
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("box");   // empty: no box
        const QString range = QStringLiteral("Error: Minium Input Range: %1 | Maxium Input Range: %2");
        const QDateTime feb10(QDate(2016, 2, 10), QTime(10, 20, 0));
        const QDateTime jan31(QDate(2015, 1, 31), QTime(10, 20, 0));
        const QDateTime leap_day(QDate(2016, 2, 29), QTime(10, 20, 0));
        QTest::newRow("year 1800") << feb10 << "btnSetYear" << "1800" << 8 << "" << range.arg(1900).arg(9999);
        QTest::newRow("year 10000") << feb10 << "btnSetYear" << "10000" << 8 << "" << range.arg(1900).arg(9999);
        QTest::newRow("29 February to 2015") << leap_day << "btnSetYear" << "2015" << 8 << "2015.02.28" << "";
        QTest::newRow("29 February to 2000") << leap_day << "btnSetYear" << "2000" << 8 << "2000.02.29" << "";
        QTest::newRow("month 13") << feb10 << "btnSetMonth" << "13" << 13 << "" << range.arg(1).arg(12);
        QTest::newRow("month 0") << feb10 << "btnSetMonth" << "0" << 13 << "" << range.arg(1).arg(12);
        QTest::newRow("31 January to February") << jan31 << "btnSetMonth" << "2" << 13 << "02.28" << "";
        QTest::newRow("31 January to March") << jan31 << "btnSetMonth" << "3" << 13 << "03.31" << "";
        QTest::newRow("day 31 in February 2016") << feb10 << "btnSetDay" << "31" << 16 << "" << range.arg(1).arg(29);
        QTest::newRow("day 30 in February 2016") << feb10 << "btnSetDay" << "30" << 16 << "" << range.arg(1).arg(29);
        QTest::newRow("day 29 in February 2016") << feb10 << "btnSetDay" << "29" << 16 << "29" << "";
        QTest::newRow("day 0") << feb10 << "btnSetDay" << "0" << 16 << "" << range.arg(1).arg(29);
        QTest::newRow("hour 25") << feb10 << "btnSetHour" << "25" << 19 << "" << range.arg(0).arg(23);
        QTest::newRow("hour 24") << feb10 << "btnSetHour" << "24" << 19 << "" << range.arg(0).arg(23);
        QTest::newRow("hour -3") << feb10 << "btnSetHour" << "-3" << 19 << "" << range.arg(0).arg(23);
        QTest::newRow("hour 12.9, in range") << feb10 << "btnSetHour" << "12.9" << 19 << "12" << "";
        QTest::newRow("minute 75") << feb10 << "btnSetMinute" << "75" << 22 << "" << range.arg(0).arg(59);
        QTest::newRow("minute 59") << feb10 << "btnSetMinute" << "59" << 22 << "59" << "";
        QTest::newRow("second 60") << feb10 << "btnSetSecond" << "60" << 25 << "" << range.arg(0).arg(59);
    }
    void clock_entries_out_of_range_are_refused()
    {
        QFETCH(QDateTime, clock);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(int, at);
        QFETCH(QString, stored);
        QFETCH(QString, box);
        hw_set_clock(clock);
        // Untouched, the board clock keeps the offset it was set to, however long the
        // row takes.
        const qint64 offset_set = hw_clock_offset_ms();
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnDateTimeSet")->click();
        const QStringList fields = {"btnSetYear", "btnSetMonth", "btnSetDay", "btnSetHour", "btnSetMinute"};
        QStringList shown_before;
        for (const QString& f : fields)
            shown_before << named_child<QPushButton>(&d, qPrintable(f))->text();
        modal_answers answer(&d);
        answer.typed = QStringList{typed};
        named_child<QPushButton>(&d, qPrintable(button))->click();
        QCOMPARE(answer.boxes(), box.isEmpty() ? QStringList() : QStringList{box});
        if (stored.isEmpty()) {
            // Nothing set: no clock command, the board clock runs on from where it was,
            // and the fields show it as before.
            QVERIFY(!d.clock_changed());
            QCOMPARE(d.last_clock_command(), QString());
            QCOMPARE(hw_clock_offset_ms(), offset_set);
            QStringList shown_after;
            for (const QString& f : fields)
                shown_after << named_child<QPushButton>(&d, qPrintable(f))->text();
            QCOMPARE(shown_after, shown_before);
        } else {
            QVERIFY(d.clock_changed());
            QCOMPARE(d.last_clock_command().mid(at, stored.size()), stored);
        }
        QVERIFY(d.isVisible());
        QVERIFY(keypad_connected(&d));
    }

    // A clock reads "08", so users type it: 0 then 8 on the keypad's keys sets 08,
    // with no box; so does a minute typed "05".
    void the_clock_is_typed_as_it_reads_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("stored");
        QTest::newRow("hour 08") << "btnSetHour" << "08" << 19 << "08";
        QTest::newRow("minute 05") << "btnSetMinute" << "05" << 22 << "05";
    }
    void the_clock_is_typed_as_it_reads()
    {
        QFETCH(QString, button);
        QFETCH(QString, keys);
        QFETCH(int, at);
        QFETCH(QString, stored);
        hw_set_clock(QDateTime(QDate(2016, 2, 10), QTime(10, 20, 0)));
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnDateTimeSet")->click();
        modal_answers answer(&d);
        answer.then_type(keys); // key by key on the number pad, then "="
        named_child<QPushButton>(&d, qPrintable(button))->click();
        QVERIFY(answer.done());
        QCOMPARE(answer.boxes(), QStringList());
        QVERIFY(d.clock_changed());
        QCOMPARE(d.last_clock_command().mid(at, stored.size()), stored);
    }

    // SETTINGS -> Clock is stored the moment it is set, so the next start runs it on from
    // there: the status line and the data files' stamps show it, not the host's time.
    // Other settings still wait for "Return".
    void a_set_clock_runs_on_across_a_restart_data()
    {
        QTest::addColumn<bool>("power_cut");
        QTest::newRow("left with Return") << false;
        QTest::newRow("power cut with the dialog open") << true;
    }
    void a_set_clock_runs_on_across_a_restart()
    {
        QFETCH(bool, power_cut);
        load_all_setting(); // a first start writes the settings files
        const QString system_file = settings_file_path(k_system_setting_file);
        QByteArray at_power_cut;
        QElapsedTimer since_set;
        {
            rvx_main menu(nullptr);
            QVERIFY(reach_menu(&menu));
            on_next_modal([&](QWidget* w) {
                named_child<QPushButton>(w, "btnBklLv4")->click();
                // Started before the entries: no more time can have passed on the clock.
                since_set.start();
                set_clock_by_entries(w, {"2016", "12", "20", "10", "0", "0"});
                at_power_cut = file_bytes(system_file);
                press(w, Qt::Key_Escape);
            }, &menu);
            named_child<QPushButton>(&menu, "btnMainSystemSet")->click();
            QVERIFY(since_set.isValid());
        }
        if (power_cut)
            QVERIFY(put_file_bytes(system_file, at_power_cut));

        // The next start: the process begins with the host's time, then loads the
        // settings as start-up does.
        hw_set_clock(QDateTime::currentDateTime());
        load_default_system_para();
        load_all_setting();
        QCOMPARE(g_system_setting.backlight_index, power_cut ? 1 : 3);
        rvx_main menu(nullptr);
        QVERIFY(reach_menu(&menu));
        const QString shown = named_child<QLabel>(&menu, "lblTime")->text();
        const QString stamp = data_file::date_time_now();
        const QDateTime set(QDate(2016, 12, 20), QTime(10, 0));
        const QDateTime latest = set.addMSecs(since_set.elapsed());
        for (const QString& t : {shown, stamp}) {
            const QDateTime read = QDateTime::fromString(t, QStringLiteral("MM-dd-yyyy hh:mm"));
            QVERIFY2(read >= set && read <= latest, qPrintable(t));
        }
    }

    // The program itself, started twice after the clock was set: each start reads the
    // set clock running on, and neither start changes what is stored.
    void the_program_keeps_the_set_clock_across_runs()
    {
        load_all_setting();
        QElapsedTimer since_set;
        {
            rvx_dlg_sysset d;
            QVERIFY(show_active(&d));
            since_set.start();
            set_clock_by_entries(&d, {"2016", "12", "20", "10", "0", "0"});
            named_child<QPushButton>(&d, "btnHome")->click();
        }
        hw_set_clock(QDateTime::currentDateTime());
        const QByteArray stored = file_bytes(settings_file_path(k_system_setting_file));
        const QDateTime set(QDate(2016, 12, 20), QTime(10, 0, 0));
        QDateTime previous = set;
        for (int run = 1; run <= 2; ++run) {
            const QStringList times = program_clock_at_start();
            QCOMPARE(times.size(), 1);
            const QDateTime read = QDateTime::fromString(times[0], Qt::ISODate);
            QVERIFY2(read >= previous && read <= set.addMSecs(since_set.elapsed()), qPrintable(times[0]));
            previous = read;
            QCOMPARE(file_bytes(settings_file_path(k_system_setting_file)), stored);
        }
    }

    void cancelled_or_unchanged_entries_set_nothing()
    {
        const QDateTime start(QDate(2016, 2, 29), QTime(8, 30, 0));
        hw_set_clock(start);
        // Untouched, the board clock keeps the offset it was set to, however long the
        // row takes.
        const qint64 offset_set = hw_clock_offset_ms();
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnDateTimeSet")->click();
        modal_answers answer(&d);
        answer.typed = QStringList{modal_answers::cancel(), "30", "2016"};
        named_child<QPushButton>(&d, "btnSetMinute")->click(); // cancelled
        QVERIFY(!d.clock_changed());
        named_child<QPushButton>(&d, "btnSetMinute")->click(); // the minute already shown
        QVERIFY(!d.clock_changed());
        named_child<QPushButton>(&d, "btnSetYear")->click();   // the year already shown
        QVERIFY(!d.clock_changed());
        QCOMPARE(d.last_clock_command(), QString());
        QCOMPARE(hw_clock_offset_ms(), offset_set);
        // A common year brings 29 February to the 28th, without a box: the year entered
        // is taken, and the day shows what it became.
        answer.typed = QStringList{"2015"};
        named_child<QPushButton>(&d, "btnSetYear")->click();
        QVERIFY(d.clock_changed());
        QCOMPARE(hw_clock_now().date(), QDate(2015, 2, 28));
        QCOMPARE(named_child<QPushButton>(&d, "btnSetDay")->text(), QStringLiteral("28"));
        QVERIFY(answer.boxes().isEmpty());
    }

    void clock_page_shows_the_board_clock_running()
    {
        hw_set_clock(QDateTime(QDate(2016, 12, 31), QTime(10, 0, 0)));
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        // Off the page, time still passes: the page shows the clock as it is when shown.
        hw_set_clock(QDateTime(QDate(2016, 12, 31), QTime(23, 59, 58)));
        named_child<QPushButton>(&d, "btnDateTimeSet")->click();
        QCOMPARE(named_child<QPushButton>(&d, "btnSetHour")->text(), QStringLiteral("23"));
        QCOMPARE(named_child<QPushButton>(&d, "btnSetMinute")->text(), QStringLiteral("59"));
        // Past midnight the date moves on too.
        hw_set_clock(QDateTime(QDate(2017, 1, 1), QTime(0, 0, 0)));
        QMetaObject::invokeMethod(&d, "tmr_update");
        QCOMPARE(named_child<QPushButton>(&d, "btnSetYear")->text(), QStringLiteral("2017"));
        QCOMPARE(named_child<QPushButton>(&d, "btnSetMonth")->text(), QStringLiteral("01"));
        QCOMPARE(named_child<QPushButton>(&d, "btnSetDay")->text(), QStringLiteral("01"));
        QCOMPARE(named_child<QPushButton>(&d, "btnSetHour")->text(), QStringLiteral("00"));
    }

    void fan_refresh_every_121_ticks()
    {
        rvx_dlg_sysset d;
        board->clear_calls();
        for (int t = 1; t <= 242; ++t) {
            QMetaObject::invokeMethod(&d, "tmr_update");
            const size_t want = t >= 242 ? 2 : (t >= 121 ? 1 : 0);
            if (board->calls_of(board_call::fan_update).size() != want)
                QFAIL(qPrintable(QStringLiteral("tick %1").arg(t)));
        }
    }

    void fan_always_off_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::newRow("board keeps it off") << false;
        QTest::newRow("board falls back to auto") << true;
    }
    void fan_always_off()
    {
        QFETCH(bool, refuses);
        board->fan_refuses_always_off = refuses;
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnFanModeSel")->click();
        modal_answers answer(&d);
        named_child<QRadioButton>(&d, "rbFanMode2")->click();
        if (refuses) {
            QCOMPARE(answer.boxes(), QStringList{"Warning: Temperature too high ! | Switch to auto mode"});
            // The mode chosen was replaced: the box stands until Ok.
            QCOMPARE(answer.waiting_boxes(), answer.boxes());
            QVERIFY(checked(&d, "rbFanMode0"));
            named_child<QPushButton>(&d, "btnHome")->click();
            QCOMPARE(g_system_setting.fan_mode_index, 0);
        } else {
            QCOMPARE(answer.boxes(), QStringList());
            QVERIFY(checked(&d, "rbFanMode2"));
            named_child<QPushButton>(&d, "btnHome")->click();
            QCOMPARE(g_system_setting.fan_mode_index, 2);
        }
    }

    void power_mode_writes_the_register()
    {
        rvx_dlg_sysset d;
        named_child<QRadioButton>(&d, "rbPwrMode1")->click();
        named_child<QRadioButton>(&d, "rbPwrMode0")->click();
        QVERIFY(board->calls_of(board_call::reg_write) ==
                (std::vector<board_call>{{board_call::reg_write, k_dsp_power_register, 0},
                                         {board_call::reg_write, k_dsp_power_register, 10}}));
        QCOMPARE(g_system_setting.power_mode_index, 0);
    }

    // The network page's address octets: an entry is truncated to a whole number and,
    // outside 0..255, held to the nearer end with the "Error" box saying the range, as
    // every ranged entry does; a cancelled entry changes nothing.
    void octet_entries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");  // the octets shown afterwards
        QTest::addColumn<bool>("box");
        // The defaults: IP 192.168.0.99, mask 255.255.255.0, gateway 192.168.0.1.
        // Out of range: refused with the range, the address as it was.
        QTest::newRow("IP 300") << "btnSetIP3" << "300" << "192.168.0.99" << true;
        QTest::newRow("gateway -1") << "btnSetGateway2" << "-1" << "192.168.0.1" << true;
        QTest::newRow("mask 256") << "btnSetMask3" << "256" << "255.255.255.0" << true;
        QTest::newRow("IP 99999") << "btnSetIP0" << "99999" << "192.168.0.99" << true;
        QTest::newRow("IP 255") << "btnSetIP1" << "255" << "192.255.0.99" << false;
        QTest::newRow("gateway 12.9") << "btnSetGateway0" << "12.9" << "12.168.0.1" << false;
        QTest::newRow("mask cancelled") << "btnSetMask0" << modal_answers::cancel() << "255.255.255.0" << false;
    }
    void octet_entries()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QFETCH(bool, box);
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnEthIpSet")->click();
        modal_answers answer(&d);
        answer.typed = QStringList{typed};
        named_child<QPushButton>(&d, qPrintable(button))->click();
        QCOMPARE(answer.shown("rvx_num_input"), 1);
        QCOMPARE(answer.boxes(), box ? QStringList{QStringLiteral("Error: Minium Input Range: 0 | Maxium Input Range: 255")}
                                   : QStringList());
        const QString prefix = button.left(button.size() - 1);
        QCOMPARE(octets(&d, qPrintable(prefix)), address);
        const int32_t* stored = prefix.endsWith(QLatin1String("IP"))     ? g_system_setting.eth_ip
                                : prefix.endsWith(QLatin1String("Mask")) ? g_system_setting.eth_mask
                                                                         : g_system_setting.eth_gateway;
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(stored[0]).arg(stored[1]).arg(stored[2]).arg(stored[3]), address);
        QVERIFY(d.isVisible());
        QVERIFY(keypad_connected(&d));
    }

    void default_restores_every_setting_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void default_restores_every_setting()
    {
        QFETCH(bool, ok);
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QRadioButton>(&d, "rbLanguageChs")->click();
        named_child<QRadioButton>(&d, "rbDisplayMode3")->click();
        named_child<QPushButton>(&d, "btnBklLv4")->click();
        named_child<QRadioButton>(&d, "rbPwrMode1")->click();
        modal_answers answer(&d);
        answer.question_answer = ok;
        named_child<QPushButton>(&d, "btnLoadDefault")->click();
        // The question says what a yes resets, in the language chosen above.
        QCOMPARE(answer.boxes(), QStringList{QString::fromUtf8("提示: 加载默认参数？ | 语言、显示模式和所有设置都将恢复为默认值")});
        QVERIFY(d.refresh_timer()->isActive());
        if (!ok) {
            QVERIFY(checked(&d, "rbLanguageChs") && checked(&d, "rbDisplayMode3") && checked(&d, "rbPwrMode1"));
            QCOMPARE(green_bars(&d), 4);
            QVERIFY(!all_saved());
            return;
        }
        QVERIFY(checked(&d, "rbLanguageEng") && checked(&d, "rbDisplayMode0") && checked(&d, "rbPwrMode0"));
        QCOMPARE(green_bars(&d), 2);
        QCOMPARE(named_child<QPushButton>(&d, "btnLanguageSel")->text(), QStringLiteral("Language"));
        // The files hold the defaults before "Return".
        QVERIFY(all_saved());
        QCOMPARE(stored_system_value("/LanguageIndex"), QStringLiteral("1"));
        QCOMPARE(stored_system_value("/DisplayModeIndex"), QStringLiteral("0"));
        QCOMPARE(stored_system_value("/BackLightIndex"), QStringLiteral("1"));
        QCOMPARE(stored_system_value("/PowerModeIndex"), QStringLiteral("0"));
        QCOMPARE(stored_system_value("/FanModeIndex"), QStringLiteral("1"));
    }

    // Defaults the disk cannot keep are not taken: on a full disk, after a yes, the
    // sweep, the kit and the calibration stay in force as they are stored,
    // and the box names the files, why, and that nothing was reset.
    void default_the_disk_cannot_keep_is_not_taken()
    {
        set_sweep_in_force(700, 1000, 0);
        g_devtest_setting.cal_kit_type = 1;
        QVERIFY(store_a_calibration());
        QVERIFY(save_system_setting_all());
        const double raw = g_cal_raw[1][0][10];
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        modal_answers answer(&d);
        answer.question_answer = true;
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            named_child<QPushButton>(&d, "btnLoadDefault")->click();
        }
        QCOMPARE(answer.boxes().size(), 2);
        QCOMPARE(answer.boxes().value(1),
                 QStringLiteral("Error: The settings could not be saved: SystemSetting.ini, SignalSetting.ini, "
                                "CableSetting.ini, DevTestSetting.ini | The disk is full. Nothing was reset: every "
                                "setting in force is kept"));
        // Nothing was lost, but a refusal is said until Ok, as every failure is.
        QCOMPARE(answer.waiting_boxes(), QStringList{answer.boxes().value(1)});
        QCOMPARE(g_signal_setting.start_freq, 700.0);
        QCOMPARE(g_signal_setting.points_index, 0);
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        QVERIFY(g_cal_on);
        QCOMPARE(g_cal_raw[1][0][10], raw);
        d.close();
    }

    // Defaults some of which went to disk before one failed are put back; where that
    // fails too, the box names each file left with the defaults and what the next start
    // comes up with, and a start finds just that. The writes: the four defaults, then the
    // put-back of those that went.
    void a_reset_whose_put_back_fails_says_what_the_next_start_finds_data()
    {
        QTest::addColumn<int>("first");       // the first write that fails
        QTest::addColumn<int>("last");        // the last (0: every one after)
        QTest::addColumn<QString>("failed");  // the files the defaults did not reach
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("calibrated"); // at the next start
        QTest::newRow("put back") << 2 << 4 << "SignalSetting.ini, CableSetting.ini, DevTestSetting.ini"
                                  << "Nothing was reset: every setting in force is kept" << true;
        QTest::newRow("the system settings not put back")
            << 2 << 0 << "SignalSetting.ini, CableSetting.ini, DevTestSetting.ini"
            << "Every setting in force is kept until the program ends. SystemSetting.ini keeps its defaults: the next "
               "start comes up at 700 ... 1000 MHz with the stored calibration"
            << true;
        QTest::newRow("the system and signal settings not put back")
            << 3 << 0 << "CableSetting.ini, DevTestSetting.ini"
            << "Every setting in force is kept until the program ends. SystemSetting.ini keeps its defaults; "
               "SignalSetting.ini keeps 1 ... 6000 MHz, 551 points: the next start comes up at that sweep with the "
               "calibration off"
            << false;
    }
    void a_reset_whose_put_back_fails_says_what_the_next_start_finds()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, failed);
        QFETCH(QString, kept);
        QFETCH(bool, calibrated);
        set_sweep_in_force(700, 1000, 0);
        g_devtest_setting.cal_kit_type = 1;
        g_system_setting.language_index = 2;
        QVERIFY(store_a_calibration());
        QVERIFY(save_system_setting_all());
        g_system_setting.language_index = 1; // the boxes in English
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        modal_answers answer(&d);
        answer.question_answer = true;
        {
            const write_fault_for_test disk(ENOSPC, first, last);
            named_child<QPushButton>(&d, "btnLoadDefault")->click();
        }
        QCOMPARE(answer.boxes().size(), 2);
        QCOMPARE(answer.boxes().value(1), QStringLiteral("Error: The settings could not be saved: %1 | The disk is "
                                                         "full. %2").arg(failed, kept));
        // Files left with the defaults are state lost, a reset put back whole a refusal:
        // either is said until Ok.
        QCOMPARE(answer.waiting_boxes(), QStringList{answer.boxes().value(1)});
        // In force: the settings before, the calibration with them.
        QCOMPARE(g_signal_setting.start_freq, 700.0);
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        QVERIFY(g_cal_on);
        d.close();
        // What the next start finds is what the box said.
        load_all_setting();
        QCOMPARE(int(g_cal_on), int(calibrated));
        QCOMPARE(g_signal_setting.start_freq, calibrated ? 700.0 : 1.0);
        QCOMPARE(g_system_setting.language_index, last == 0 ? 1 : 2);
    }

    // The question says that the calibration in force goes off when it does: the
    // stored calibration comes back only where the default sweep is the one it was made
    // over, and the default kit the one it was measured with.
    void default_tells_that_the_calibration_goes_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("default_sweep");
        QTest::addColumn<bool>("user_kit");
        QTest::addColumn<bool>("told");
        QTest::newRow("calibrated over another sweep") << true << false << false << true;
        QTest::newRow("calibrated over the default sweep") << true << true << false << false;
        QTest::newRow("calibrated over the default sweep, User Define kit") << true << true << true << true;
        QTest::newRow("not calibrated") << false << false << false << false;
    }
    void default_tells_that_the_calibration_goes()
    {
        QFETCH(bool, calibrated);
        QFETCH(bool, default_sweep);
        QFETCH(bool, user_kit);
        QFETCH(bool, told);
        if (user_kit) {
            g_devtest_setting.cal_kit_type = 1;
            g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        }
        const signal_setting defaults = signal_setting_defaults();
        if (default_sweep)
            set_sweep_in_force(defaults.start_freq, defaults.stop_freq, defaults.points_index);
        else
            set_sweep_in_force(700, 1000, 0);
        put_cal_on(0);
        if (calibrated)
            QVERIFY(store_a_calibration());
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        modal_answers answer(&d);
        answer.question_answer = true;
        named_child<QPushButton>(&d, "btnLoadDefault")->click();
        const QString resets = QStringLiteral("The language, the display mode and every setting go back to their defaults");
        QCOMPARE(answer.boxes().value(0),
                 QStringLiteral("Tip: Load Default Parameters? | ") + resets
                     + (told ? QStringLiteral(", and the calibration in force goes off") : QString()));
        if (calibrated) // the question told the truth: the calibration went, or stayed
            QCOMPARE(bool(g_cal_on), !told);
        d.close();
    }

    // Both Load Default questions drop stored settings: each opens with the frame on
    // Cancel, so that the panel's "=" out of habit keeps them.
    void load_default_questions_open_on_the_key_that_keeps_data()
    {
        QTest::addColumn<QByteArray>("page_key"); // none: the question's key is on every page
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("every setting") << QByteArray() << QByteArray("btnLoadDefault");
        QTest::newRow("user information") << QByteArray("btnUserInfoSet") << QByteArray("btnLoadDefaultUserInfo");
    }
    void load_default_questions_open_on_the_key_that_keeps()
    {
        QFETCH(QByteArray, page_key);
        QFETCH(QByteArray, key);
        g_user_info.company = QStringLiteral("Acme Towers");
        QVERIFY(save_user_info_setting());
        g_system_setting.display_mode_index = 2;
        QVERIFY(save_system_setting_all());
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        if (!page_key.isEmpty())
            named_child<QPushButton>(&d, page_key.constData())->click();
        modal_answers answer(&d);
        answer.act = [](QDialog* box) { QTest::keyClick(box, Qt::Key_Equal); };
        named_child<QPushButton>(&d, key.constData())->click();
        QCOMPARE(answer.boxes().size(), 1);
        QVERIFY2(answer.boxes().value(0).startsWith(QLatin1String("Tip: Load Default Parameters? | ")),
                 qPrintable(answer.boxes().value(0)));
        QCOMPARE(answer.frames, QStringList{"rvx_message_box.btnCancelA"});
        QCOMPARE(g_user_info.company, QStringLiteral("Acme Towers"));
        QCOMPARE(g_system_setting.display_mode_index, 2);
        d.close();
        g_system_setting.display_mode_index = 0;
        g_user_info = user_info_defaults();
        QVERIFY(save_system_setting_all() && save_user_info_setting());
    }

    // Load Default brings the default sweep into force as every sweep comes: a row
    // imported from a file of another sweep goes, one of the default sweep stays.
    void default_keeps_an_imported_trace_only_over_its_sweep_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the default sweep") << 1.0 << 6000.0 << 551 << true;
        QTest::newRow("another sweep") << 500.0 << 1500.0 << 275 << false;
    }
    void default_keeps_an_imported_trace_only_over_its_sweep()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points);
        QFETCH(bool, kept);
        QByteArray text = "File Name:,FreqRL\nSignal Start Frequency:," + QByteArray::number(start)
                          + "\nSignal Stop Frequency:," + QByteArray::number(stop) + "\nSignal Resolution Pnts:,"
                          + QByteArray::number(points)
                          + "\nStart Distance:,0\nStop Distance:,4\nDate Time:,12-22-2016 14:05\n";
        for (int i = 0; i < points; ++i)
            text += QByteArray::number(start + i * (stop - start) / (points - 1), 'f', 4) + ",-"
                    + QByteArray::number(10 + i % 7) + ",0\n";
        const QString path = QDir(g_data_dir).filePath(QStringLiteral("imported_rl.csv"));
        QVERIFY(write_file_whole(path, text));
        // No stored calibration to bring in, which would start the traces anew.
        QFile::remove(g_data_dir + k_last_cal_file);
        const auto yes = [](const data_file::sweep_header&) { return true; };
        data_file::refusal why;
        QCOMPARE(int(measure_data_file::import_file(path, 2, nullptr, yes, &why)), int(measure_data_file::imported));
        QCOMPARE(int(g_trace_imported[2]), 1);
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        modal_answers answer(&d);
        answer.question_answer = true;
        named_child<QPushButton>(&d, "btnLoadDefault")->click();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(int(g_trace_imported[2]), int(kept));
        QCOMPARE(int(g_trace_measured[2]), int(kept));
        QCOMPARE(g_trace_pages[0][2][1], kept ? -11.0 : 0.0);
        d.close();
        drop_imported_row(2);
        QVERIFY(QFile::remove(path));
    }

    void user_information_page()
    {
        g_user_info.company = QStringLiteral("Acme Towers");
        QVERIFY(save_user_info_setting());
        g_user_info = user_info_defaults();
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        auto* table = named_child<QTableWidget>(&d, "strGridUserInfo");
        named_child<QPushButton>(&d, "btnUserInfoSet")->click();
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 4);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Acme Towers"));
        QCOMPARE(table->item(5, 1)->text(), QStringLiteral("None"));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Information to read: a touch chooses no row, since nothing takes one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 1)).center());
        QVERIFY(table->selectionModel()->selectedIndexes().isEmpty());
        modal_answers answer(&d);
        named_child<QPushButton>(&d, "btnLoadDefaultUserInfo")->click();
        QCOMPARE(answer.boxes(), QStringList{"Tip: Load Default Parameters? | "
                                             "Every line of the user information goes back to its default"});
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Unknown"));
        QCOMPARE(g_user_info.company, QStringLiteral("Unknown"));
        QStringList stored;
        QVERIFY(read_ini_entries(settings_file_path(k_user_info_file), QStringLiteral("/user_info-Setting"),
                                 {QStringLiteral("/Company")}, &stored));
        QCOMPARE(stored, QStringList{"Unknown"});
    }

    // The user information's Default answered by the panel's keys alone, as they reach
    // the question in front ("." 0, "-" 16, "=" 13, Home 20). No user opens the page: its
    // key is hidden, so the test presses it as a touch would. "=" as the question opens
    // keeps the stored lines; "." or "-" takes the frame to Ok, round from either end,
    // and "=" then puts the defaults in their place; Home is Cancel.
    void user_information_default_by_the_panel_alone_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("ok");
        QTest::newRow("=") << QStringLiteral("=") << false;
        QTest::newRow(". =") << QStringLiteral(". =") << true;
        QTest::newRow("- =") << QStringLiteral("- =") << true;
        QTest::newRow(". . = (round to Cancel)") << QStringLiteral(". . =") << false;
        QTest::newRow(". Home") << QStringLiteral(". Home") << false;
    }
    void user_information_default_by_the_panel_alone()
    {
        QFETCH(QString, keys);
        QFETCH(bool, ok);
        g_user_info.company = QStringLiteral("Acme Towers");
        QVERIFY(save_user_info_setting());
        const QString path = settings_file_path(k_user_info_file);
        const QByteArray stored = file_bytes(path);
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        named_child<QPushButton>(&d, "btnUserInfoSet")->click();
        auto* table = named_child<QTableWidget>(&d, "strGridUserInfo");
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Acme Towers"));
        modal_answers answer(&d);
        QStringList pressed;
        answer.act = [&](QDialog* box) {
            const QHash<QString, int> panel = {{".", 0}, {"-", 16}, {"=", 13}, {"Home", 20}};
            for (const QString& key : keys.split(QLatin1Char(' '))) {
                if (!box->isVisible())
                    break;
                emit g_keypad_thread->uartkeypad_pressed(panel.value(key));
                pressed << key;
            }
        };
        named_child<QPushButton>(&d, "btnLoadDefaultUserInfo")->click();
        QCOMPARE(answer.boxes(), QStringList{"Tip: Load Default Parameters? | "
                                             "Every line of the user information goes back to its default"});
        QCOMPARE(answer.frames, QStringList{"rvx_message_box.btnCancelA"});
        QCOMPARE(pressed.join(QLatin1Char(' ')), keys); // the question stood until the last key
        const QString company = ok ? QStringLiteral("Unknown") : QStringLiteral("Acme Towers");
        QCOMPARE(g_user_info.company, company);
        QCOMPARE(table->item(0, 1)->text(), company);
        if (ok) {
            QStringList now;
            QVERIFY(read_ini_entries(path, QStringLiteral("/user_info-Setting"), {QStringLiteral("/Company")}, &now));
            QCOMPARE(now, QStringList{"Unknown"});
        } else {
            QCOMPARE(file_bytes(path), stored);
        }
        d.close();
        g_user_info = user_info_defaults();
        QVERIFY(save_user_info_setting());
    }

    // The user information the page reads, a FIFO by now: said as the page fills, in a
    // box that waits for Ok; the page shows the defaults, which take the file's place.
    void user_information_that_is_no_file_is_said()
    {
        const QString path = settings_file_path(k_user_info_file);
        QFile::remove(path);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        g_user_info.company = QStringLiteral("Acme Towers");
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        modal_answers answer(&d);
        named_child<QPushButton>(&d, "btnUserInfoSet")->click();
        QCOMPARE(answer.boxes(), QStringList{"Warning: A stored file was not read | UserInfoSetting.ini: It is not a "
                                             "regular file. Its defaults are in force and stored in its place"});
        QCOMPARE(answer.waiting_boxes(), answer.boxes());
        QCOMPARE(named_child<QTableWidget>(&d, "strGridUserInfo")->item(0, 1)->text(), QStringLiteral("Unknown"));
        QVERIFY(QFileInfo(path).isFile());
    }

    void file_management_after_the_wait()
    {
        board->external_disk_present = false;
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        modal_answers answers(&d);
        bool external = false, settings_had_keys = true, timer_ran = true;
        answers.act = [&](QDialog* w) {
            external = named_child<QWidget>(w, "tabExternalDisk")->isEnabled();
            settings_had_keys = keypad_connected(&d);
            timer_ran = d.refresh_timer()->isActive();
            emit g_keypad_thread->uartkeypad_pressed(20);
        };
        named_child<QPushButton>(&d, "btnFileManager")->click();
        QCOMPARE(answers.classes(), (QStringList{"rvx_enumerate_external_disk", "rvx_dlg_file_manager"}));
        // The probe's answer stands: no disk, no disk side.
        QVERIFY(!external);
        QVERIFY(!settings_had_keys && !timer_ran);
        QVERIFY(d.isVisible() && keypad_connected(&d) && d.refresh_timer()->isActive());
        QCOMPARE(d.current_page(), 0);
    }

    void panel_keys_reach_only_the_keypad_in_front()
    {
        rvx_dlg_sysset d;
        QVERIFY(show_active(&d));
        bool settings_had_keys = true;
        act_on_next_modal<rvx_num_input>([&](rvx_num_input* pad) {
            settings_had_keys = keypad_connected(&d);
            Q_UNUSED(pad);
            emit g_keypad_thread->uartkeypad_pressed(20); // Escape cancels the keypad alone
        });
        named_child<QPushButton>(&d, "btnSetIP0")->click();
        QVERIFY(!settings_had_keys);
        QVERIFY(d.isVisible());
        QCOMPARE(g_system_setting.eth_ip[0], 192);
        QVERIFY(keypad_connected(&d));
    }

private:
    std::unique_ptr<sim_board> board;
};

QTEST_MAIN(tst_system_settings)
#include "tst_system_settings.moc"
