// The main dialog: boot pages and countdown, the menu and the order in which it opens
// screens, the status line, colour schemes, keys and power-off.
#include "app/base/board.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/startup.h"
#include "measure/rvx_measure.h"
#include "power_meter/rvx_dlg_power_meter.h"
#include "shell/rvx_main.h"
#include "shell/services/uartkeypad_thread.h"
#include "shell_test_support.h"
#include "widgets/keypad_link.h"
#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <memory>

using namespace shell_test;

namespace {

template <class T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

QTimer* timer_with_interval(QObject* o, int ms)
{
    for (QTimer* t : o->findChildren<QTimer*>()) {
        if (t->interval() == ms)
            return t;
    }
    return nullptr;
}

int keypad_receivers()
{
    return keypad_holder_count();
}

void panel_key(int index)
{
    QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Q_ARG(int, index));
}

void save_shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("RVX_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name), "PNG");
}

} // namespace

class tst_shell_main : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void boot_pages_and_countdown();
    void the_status_pages_ok_shows_its_frame_data();
    void the_status_pages_ok_shows_its_frame();
    void mode_row_toggles();
    void only_f1_and_f2_act();
    void display_modes();
    void f1_opens_the_backlight_popup();
    void a_key_read_as_the_popup_closes_reaches_the_menu();
    void screens_open_in_modal_order();
    void calibration_from_the_menu();
    void power_meter_gets_the_port_of_port_pm_ini();
    void measurement_keeps_the_mode_row();
    void the_clock_is_redrawn_when_the_menu_shows_again_data();
    void the_clock_is_redrawn_when_the_menu_shows_again();
    void settings_retranslate_the_menu();
    void settings_clock_reaches_the_menu();
    void low_battery_warning();
    void power_off_question();
    void chinese_menu();
    void texts_fit_in_every_language_data();
    void texts_fit_in_every_language();

private:
    // What every screen of the menu must find while it runs: the menu's timer stopped
    // and the keypad with the screen alone. Empty when so, else what is wrong (checked
    // after the screen has closed, so that a failure never leaves a dialog open).
    QString screen_in_front_problem(QWidget* screen);
    // On return: the keypad back with the menu and its timer running.
    void expect_menu_in_front();
    // The main dialog is modal itself: the next dialog over it.
    void on_next_front(const std::function<void(QWidget*)>& act) { on_next_modal(act, main_dialog); }

    rvx_main* main_dialog = nullptr;
    QStackedWidget* pages = nullptr;
    QStackedWidget* menu = nullptr;
    QTimer* status_timer = nullptr;
};

void tst_shell_main::initTestCase()
{
    make_settings_dir();
    load_default_system_para();
    g_system_setting.language_index = 1;
    g_keypad_thread = new rvx_uartkeypad_thread(this); // no keypad attached: stays idle
    // The power meter gets a line that opens and never answers, so its screen stays in
    // front (still looking for the meter) instead of reporting a port that is missing.
    qputenv("RVX_PORT_POWERMETER", "/dev/ptmx");
}

void tst_shell_main::cleanupTestCase()
{
    delete main_dialog;
}

void tst_shell_main::boot_pages_and_countdown()
{
    QFile sn(QStringLiteral("BrdId.bin"));
    QVERIFY(sn.open(QIODevice::WriteOnly));
    sn.write("123456789\n");
    sn.close();

    // A board that reads otherwise than the built-in one: its own temperature, a battery
    // fitted, and a fault code start-up recorded for the main control unit.
    sim_board board;
    board.temperature = 31.5;
    board.battery_fitted = true;
    board_install_sim(&board);
    fill_battery_info();
    g_subsystem_status[1][2] = QStringLiteral("303");
    const auto uninstall = qScopeGuard([] {
        board_install_sim(nullptr);
        g_subsystem_status[1][2] = QStringLiteral("-----");
    });

    main_dialog = new rvx_main(nullptr);
    main_dialog->show();
    pages = child<QStackedWidget>(main_dialog, "stackedWidget");
    menu = child<QStackedWidget>(main_dialog, "sWidgetMainPage");
    QCOMPARE(main_dialog->size(), QSize(800, 480));
    QVERIFY(main_dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(keypad_receivers(), 1);

    // Watch the boot from a timer and press F2 in the middle of it.
    QStringList messages;
    int mode_after_f2 = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString text = child<QLabel>(main_dialog, "lblMsg")->text();
        if (pages->currentIndex() == 1 && (messages.isEmpty() || messages.last() != text))
            messages.append(text);
        if (mode_after_f2 < 0 && text == QStringLiteral("Established link to Dsp module...")) {
            QTest::keyClick(main_dialog, Qt::Key_F2);
            mode_after_f2 = g_system_setting.display_mode_index;
        }
    });
    watch.start(20);
    // The page's countdown is held the moment the boot has started it, so that however
    // late a busy machine lets this test look, it finds the page before its first tick.
    bool countdown_held = false, countdown_started = false;
    QObject hold;
    connect(pages, &QStackedWidget::currentChanged, &hold, [&](int page) {
        if (page == 2)
            QMetaObject::invokeMethod(&hold, [&] {
                    countdown_held = true;
                    if (QTimer* t = timer_with_interval(main_dialog, 1000)) {
                        countdown_started = t->isActive();
                        t->stop();
                    }
                }, Qt::QueuedConnection);
    });

    // F1 at once: the backlight pop-up stands over the boot. Answered, it closes at
    // once and the keypad is back with the main dialog while the boot goes on.
    on_next_front([](QWidget*) { panel_key(20); });
    panel_key(7);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(keypad_receivers(), 1);
    QCOMPARE(QApplication::activeModalWidget(), main_dialog);

    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 2, 30000);
    QTRY_VERIFY(countdown_held);
    watch.stop();
    QCOMPARE(messages, (QStringList{QStringLiteral("Downloading Dsp Firmware..."),
                                    QStringLiteral("Established link to Dsp module..."),
                                    QStringLiteral("Loading Dsp module information...")}));
    // F2 during the boot changed the display mode and stored it; the boot went on.
    QCOMPARE(mode_after_f2, 1);
    QCOMPARE(stored_system_value(QStringLiteral("/DisplayModeIndex")), QStringLiteral("1"));
    save_shot(main_dialog, QStringLiteral("shell_status_page.png"));

    QTableWidget* table = child<QTableWidget>(main_dialog, "strGridDeviceStatusInfo");
    // The board's own readings, as the device information shows them below.
    const QStringList values = {QStringLiteral("31.5\u309CC"), QStringLiteral("12.6 V"), QStringLiteral("Passed"),
                                QStringLiteral("Passed"), QStringLiteral("303")};
    const auto rows_of = [](const QTableWidget* t) {
        QStringList out;
        for (int row = 0; row < t->rowCount(); ++row)
            out << t->item(row, 0)->text();
        return out;
    };
    QCOMPARE(rows_of(table), values);
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Temperature:"));
    QCOMPARE(g_device_sn, QStringLiteral("12345B6789"));

    // The countdown: "Ok" until the first tick, then "Ok(10)" ... "Ok(1)", then the menu.
    QPushButton* ok = child<QPushButton>(main_dialog, "btnOk");
    QTimer* countdown = timer_with_interval(main_dialog, 1000);
    QVERIFY(countdown && countdown_started);
    QCOMPARE(countdown->timerType(), Qt::PreciseTimer); // whole seconds, not about a second
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    countdown->start(); // on again: no event runs before the ticks below
    for (int left = 10; left >= 1; --left) {
        QMetaObject::invokeMethod(main_dialog, "tmr_counter_update");
        QCOMPARE(ok->text(), QStringLiteral("Ok(%1)").arg(left));
        QCOMPARE(pages->currentIndex(), 2);
    }
    QMetaObject::invokeMethod(main_dialog, "tmr_counter_update");
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(!countdown->isActive());
    status_timer = timer_with_interval(main_dialog, 2000);
    QVERIFY(status_timer && status_timer->isActive());
    QCOMPARE(menu->currentIndex(), 0);
    QVERIFY(child<QLabel>(main_dialog, "lblTime")->text() != QStringLiteral("Time"));
    QCOMPARE(child<QPushButton>(main_dialog, "btnBatteryStatus")->styleSheet(), g_battery_styles[5]);
    QVERIFY(child<QLabel>(main_dialog, "lblCompanyName")->isHidden());

    // Help, Device Info shows the board's one reading of each, worded alike.
    QStringList device_info;
    on_next_front([&](QWidget* w) {
        device_info = rows_of(child<QTableWidget>(w, "strGridDeviceStatusInfo"));
        panel_key(20);
    });
    child<QPushButton>(main_dialog, "btnMainHelp")->click();
    QCOMPARE(device_info, values);
}

// The device-status page that ends the boot offers one key, Ok: the focus frame stands on
// it, drawn at 3:1, in every scheme. Its table of fixed readings takes no focus: its first
// row was filled as the current one, and Ok never showed its frame.
void tst_shell_main::the_status_pages_ok_shows_its_frame_data()
{
    QTest::addColumn<int>("mode");
    for (int m = 0; m < 4; ++m)
        QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(m))) << m;
}

void tst_shell_main::the_status_pages_ok_shows_its_frame()
{
    QFETCH(int, mode);
    const int scheme = g_system_setting.display_mode_index;
    const auto restore = qScopeGuard([scheme] { g_system_setting.display_mode_index = scheme; });
    g_system_setting.display_mode_index = mode;
    std::unique_ptr<rvx_main> d(new rvx_main(nullptr));
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    QStackedWidget* p = child<QStackedWidget>(d.get(), "stackedWidget");
    QTRY_COMPARE_WITH_TIMEOUT(p->currentIndex(), 2, 5000);
    // The countdown would leave the page under the checks.
    for (QTimer* t : d->findChildren<QTimer*>())
        t->stop();
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(child<QPushButton>(d.get(), "btnOk")));
    const QStringList problems = screen_checks::focus_problems(d.get()) + screen_checks::focus_stop_problems(d.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_shell_main::mode_row_toggles()
{
    QVERIFY(child<QPushButton>(main_dialog, "btnMeasureSpectrum")->isHidden());
    QVERIFY(child<QLabel>(main_dialog, "lblMeasureSpectrum")->isHidden());
    g_cal_from_measure = 1;
    child<QPushButton>(main_dialog, "btnMainMeasure")->click();
    QCOMPARE(menu->currentIndex(), 1);
    QCOMPARE(int(g_cal_from_measure), 0);
    // The power-meter icon follows "Cable Loss" directly.
    QTRY_VERIFY(child<QPushButton>(main_dialog, "btnMeasurePowerMeter")->isVisible());
    const QRect cable = child<QPushButton>(main_dialog, "btnMeasureCableRL")->geometry();
    const QRect power = child<QPushButton>(main_dialog, "btnMeasurePowerMeter")->geometry();
    QVERIFY(power.left() > cable.right());
    save_shot(main_dialog, QStringLiteral("shell_menu_modes.png"));
    g_cal_from_measure = 1;
    child<QPushButton>(main_dialog, "btnMainMeasure")->click();
    QCOMPARE(menu->currentIndex(), 0);
    QCOMPARE(int(g_cal_from_measure), 0);
}

void tst_shell_main::only_f1_and_f2_act()
{
    const int mode = g_system_setting.display_mode_index;
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Equal), int(Qt::Key_F3), int(Qt::Key_5)})
        QTest::keyClick(main_dialog, Qt::Key(key));
    panel_key(20); // the panel's Home key, delivered as Escape
    panel_key(26); // an index without a key
    panel_key(99); // not a panel index at all
    QVERIFY(main_dialog->isVisible());
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(g_system_setting.display_mode_index, mode);
}

void tst_shell_main::display_modes()
{
    struct expect {
        QColor window;
        QString label_sheet;
    };
    // Mode 0's blue is deeper than the first design's rgb(90,120,250), on which the white
    // captions read at 3.8:1 only.
    // The labels and the group titles (the start-up page's "Device Status Info") alike.
    const expect table[4] = {
        {QColor(56, 88, 210), QStringLiteral("QLabel{color:rgb(255,255,255);}QGroupBox{color:rgb(255,255,255);}")},
        {QColor(255, 255, 255), QStringLiteral("QLabel{color:rgb(0,0,0);}QGroupBox{color:rgb(0,0,0);}")},
        // High Contrast's menu is dark, as its screens are.
        {QColor(54, 53, 51), QStringLiteral("QLabel{color:rgb(255,255,255);}QGroupBox{color:rgb(255,255,255);}")},
        {QColor(55, 53, 51), QStringLiteral("QLabel{color:rgb(255,188,100);}QGroupBox{color:rgb(255,188,100);}")},
    };
    const int start = g_system_setting.display_mode_index;
    for (int step = 1; step <= 4; ++step) {
        // The PC keyboard's F2 and the panel's F2 (index 15) do the same.
        if (step % 2)
            QTest::keyClick(main_dialog, Qt::Key_F2);
        else
            panel_key(15);
        const int m = (start + step) % 4;
        QCOMPARE(g_system_setting.display_mode_index, m);
        QCOMPARE(stored_system_value(QStringLiteral("/DisplayModeIndex")), QString::number(m));
        QCOMPARE(main_dialog->styleSheet(), table[m].label_sheet);
        const QBrush bg = main_dialog->palette().brush(QPalette::Window);
        if (m == 0) {
            QVERIFY(!bg.texture().isNull());
            QCOMPARE(bg.texture().toImage().pixelColor(400, 240), table[m].window);
        } else {
            QCOMPARE(bg.color(), table[m].window);
        }
        QCOMPARE(child<QLabel>(main_dialog, "lblTime")->styleSheet(), QStringLiteral("QLabel{color:white;}"));
        const QImage icon = child<QPushButton>(main_dialog, "btnMainCalibration")->icon().pixmap(96, 96).toImage();
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 QImage(g_mode_icons[1][m]).convertToFormat(QImage::Format_ARGB32));
        save_shot(main_dialog, QStringLiteral("shell_menu_mode%1.png").arg(m));
    }
    QCOMPARE(g_system_setting.display_mode_index, start);
}

QString tst_shell_main::screen_in_front_problem(QWidget* screen)
{
    if (status_timer->isActive())
        return QStringLiteral("menu timer running");
    if (keypad_receivers() != 1)
        return QStringLiteral("%1 keypad connections").arg(keypad_receivers());
    if (screen->parent())
        return QStringLiteral("screen has a parent");
    return QString();
}

void tst_shell_main::expect_menu_in_front()
{
    QVERIFY(status_timer->isActive());
    QCOMPARE(status_timer->interval(), 2000);
    QCOMPARE(keypad_receivers(), 1);
    QCOMPARE(QApplication::activeModalWidget(), main_dialog);
}

void tst_shell_main::f1_opens_the_backlight_popup()
{
    g_system_setting.backlight_index = 1;
    QString opened;
    bool timer_ran = false;
    int receivers = 0;
    on_next_front([&](QWidget* w) {
        opened = QLatin1String(w->metaObject()->className());
        // The menu's timer keeps running under the pop-up, which holds the keypad.
        timer_ran = status_timer->isActive();
        receivers = keypad_receivers();
        panel_key(21); // F10: one level up, stored at once
        panel_key(20); // Home closes the pop-up
    });
    panel_key(7); // the panel's F1
    QCOMPARE(opened, QStringLiteral("rvx_system_set_backlight"));
    QVERIFY(timer_ran);
    QCOMPARE(receivers, 1);
    QCOMPARE(g_system_setting.backlight_index, 2);
    QCOMPARE(stored_system_value(QStringLiteral("/BackLightIndex")), QStringLiteral("2"));
    expect_menu_in_front();
}

void tst_shell_main::a_key_read_as_the_popup_closes_reaches_the_menu()
{
    // The keypad worker reads Home and then F2 while the backlight pop-up holds the
    // keypad, before the GUI thread has handled either: Home closes the pop-up, and F2,
    // handled when the pop-up has given the keypad up and before the menu has taken it
    // back, is the menu's.
    const int mode = g_system_setting.display_mode_index;
    on_next_front([](QWidget*) {
        // Emitted on a thread of its own, as the worker does, and all emitted before the
        // GUI thread goes on.
        QThread* reader = QThread::create([] {
            emit g_keypad_thread->uartkeypad_pressed(20); // Home
            emit g_keypad_thread->uartkeypad_pressed(15); // F2
        });
        reader->start();
        reader->wait();
        delete reader;
    });
    panel_key(7); // F1 opens the pop-up
    QTRY_COMPARE(g_system_setting.display_mode_index, (mode + 1) % 4);
    QCOMPARE(stored_system_value(QStringLiteral("/DisplayModeIndex")), QString::number((mode + 1) % 4));
    expect_menu_in_front();
    for (int step = 1; step < 4; ++step)
        panel_key(15); // round to the display mode the other cases started with
    QCOMPARE(g_system_setting.display_mode_index, mode);
}

void tst_shell_main::screens_open_in_modal_order()
{
    // Device information: a panel key while it is open reaches it alone.
    const int mode = g_system_setting.display_mode_index;
    QString opened, problem;
    int mode_inside = -1;
    on_next_front([&](QWidget* w) {
        opened = QLatin1String(w->metaObject()->className());
        problem = screen_in_front_problem(w);
        panel_key(15); // F2: the screen steps the display mode once, the menu not at all
        mode_inside = g_system_setting.display_mode_index;
        panel_key(20); // Home leaves the screen
    });
    child<QPushButton>(main_dialog, "btnMainMeasure")->click(); // mode row shown
    child<QPushButton>(main_dialog, "btnMainHelp")->click();
    QCOMPARE(opened, QStringLiteral("rvx_dlg_about"));
    QCOMPARE(problem, QString());
    QCOMPARE(mode_inside, (mode + 1) % 4);
    expect_menu_in_front();
    QCOMPARE(menu->currentIndex(), 0); // after help the mode row is hidden
    // The menu took on the display mode the screen left behind.
    QCOMPARE(g_system_setting.display_mode_index, (mode + 1) % 4);
    QVERIFY(main_dialog->styleSheet().contains(
        (mode + 1) % 4 == 3 ? QStringLiteral("255,188,100")
                            : ((mode + 1) % 4 == 1 ? QStringLiteral("color:rgb(0,0,0)") : QStringLiteral("255,255,255"))));
    // Panel keys act on the menu again.
    panel_key(15);
    QCOMPARE(g_system_setting.display_mode_index, (mode + 2) % 4);
    while (g_system_setting.display_mode_index != mode)
        panel_key(15);
}

void tst_shell_main::calibration_from_the_menu()
{
    g_cal_from_measure = 1;
    QString opened, home, problem;
    on_next_front([&](QWidget* w) {
        opened = QLatin1String(w->metaObject()->className());
        home = child<QPushButton>(w, "btnCalibrationHome")->text();
        problem = screen_in_front_problem(w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    child<QPushButton>(main_dialog, "btnMainCalibration")->click();
    QCOMPARE(opened, QStringLiteral("rvx_calibration"));
    QCOMPARE(problem, QString());
    QCOMPARE(home, QStringLiteral("Return")); // opened from the menu, not from a measurement
    QCOMPARE(int(g_cal_from_measure), 0);
    QCOMPARE(menu->currentIndex(), 0);
    expect_menu_in_front();
}

void tst_shell_main::power_meter_gets_the_port_of_port_pm_ini()
{
    QString port, problem;
    auto run = [&] {
        on_next_front([&](QWidget* w) {
            port = static_cast<rvx_dlg_power_meter*>(w)->port_name();
            problem = screen_in_front_problem(w);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        child<QPushButton>(main_dialog, "btnMeasurePowerMeter")->click();
    };
    QFile::remove(QStringLiteral("port_pm.ini"));
    run();
    QCOMPARE(problem, QString());
    QCOMPARE(port, QStringLiteral("\\\\.\\com6"));
    QCOMPARE(menu->currentIndex(), 1); // after the power meter the mode row is shown
    expect_menu_in_front();

    // Read anew at every touch; an empty line no longer upsets it.
    QFile f(QStringLiteral("port_pm.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("com3,115200\n\ncom9\n\n");
    f.close();
    run();
    QCOMPARE(port, QStringLiteral("\\\\.\\com9"));
    QFile::remove(QStringLiteral("port_pm.ini"));
}

void tst_shell_main::measurement_keeps_the_mode_row()
{
    if (menu->currentIndex() != 1)
        child<QPushButton>(main_dialog, "btnMainMeasure")->click();
    QString opened, problem;
    int mode_seen = -1;
    on_next_front([&](QWidget* w) {
        opened = QLatin1String(w->metaObject()->className());
        mode_seen = g_measure_mode;
        problem = screen_in_front_problem(w);
        w->close();
    });
    child<QPushButton>(main_dialog, "btnMeasureFrequencyVswr")->click();
    QCOMPARE(opened, QStringLiteral("rvx_measure"));
    QCOMPARE(problem, QString());
    QCOMPARE(mode_seen, 3);
    QCOMPARE(menu->currentIndex(), 1);
    expect_menu_in_front();
}

void tst_shell_main::the_clock_is_redrawn_when_the_menu_shows_again_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("calibration") << QStringLiteral("btnMainCalibration");
    QTest::newRow("device information") << QStringLiteral("btnMainHelp");
    QTest::newRow("power meter") << QStringLiteral("btnMeasurePowerMeter");
    QTest::newRow("measurement") << QStringLiteral("btnMeasureDistanceRL");
    QTest::newRow("system settings") << QStringLiteral("btnMainSystemSet");
}

void tst_shell_main::the_clock_is_redrawn_when_the_menu_shows_again()
{
    // The status timer is stopped while a screen is open, so the clock would show the
    // time the screen opened at until its next tick, two seconds after the menu is back.
    QFETCH(QString, key);
    QLabel* clock = child<QLabel>(main_dialog, "lblTime");
    on_next_front([clock](QWidget* w) {
        clock->setText(QStringLiteral("20:27"));
        if (qobject_cast<rvx_measure*>(w))
            w->close();
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
    main_dialog->findChild<QPushButton*>(key)->click();
    expect_menu_in_front();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$"))
                 .match(clock->text()).hasMatch(),
             qPrintable(clock->text()));
}

void tst_shell_main::settings_retranslate_the_menu()
{
    QTranslator chs;
    QVERIFY(chs.load(QStringLiteral(":/chs.qm")));
    QString problem;
    on_next_front([&](QWidget* w) {
        problem = screen_in_front_problem(w);
        // What the settings screen does when the user picks Chinese.
        g_system_setting.language_index = 0;
        QCoreApplication::installTranslator(&chs);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    child<QPushButton>(main_dialog, "btnMainSystemSet")->click();
    QCOMPARE(problem, QString());
    expect_menu_in_front();
    QCOMPARE(menu->currentIndex(), 0);
    const QString caption = child<QLabel>(main_dialog, "lblMainMeasure")->text();
    const QString time = child<QLabel>(main_dialog, "lblTime")->text();
    QCoreApplication::removeTranslator(&chs);
    g_system_setting.language_index = 1;
    QCOMPARE(caption, QStringLiteral("测量"));
    QVERIFY(!time.isEmpty() && time != QStringLiteral("Time") && time != QStringLiteral("时间"));
}

void tst_shell_main::settings_clock_reaches_the_menu()
{
    on_next_front([&](QWidget* w) {
        child<QPushButton>(w, "btnDateTimeSet")->click();
        modal_answers answer(w);
        // Seconds last, so that the minute cannot roll over before the menu shows it.
        answer.typed = QStringList{"2016", "12", "20", "10", "0", "0"};
        for (const char* b : {"btnSetYear", "btnSetMonth", "btnSetDay", "btnSetHour", "btnSetMinute", "btnSetSecond"})
            child<QPushButton>(w, b)->click();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    child<QPushButton>(main_dialog, "btnMainSystemSet")->click();
    expect_menu_in_front();
    const QString time = child<QLabel>(main_dialog, "lblTime")->text();
    hw_set_clock(QDateTime::currentDateTime());
    QCOMPARE(time, QStringLiteral("12-20-2016 10:00"));
}

void tst_shell_main::low_battery_warning()
{
    g_low_battery_alarm = 1;
    QPushButton* battery = child<QPushButton>(main_dialog, "btnBatteryStatus");

    // Confirmed without the tick: the warning stays armed.
    QString title, message, check;
    bool check_shown = false, single_box = false, timer_ran = false;
    int receivers = 0;
    on_next_front([&](QWidget* box) {
        title = child<QLabel>(box, "lblMsgTtile")->text();
        message = child<QLabel>(box, "lblMsg1")->text();
        check_shown = child<QCheckBox>(box, "chkChkBox")->isVisible();
        check = child<QCheckBox>(box, "chkChkBox")->text();
        // A tick while the box is open opens no second box.
        QMetaObject::invokeMethod(main_dialog, "show_battery_level", Q_ARG(int, 4));
        single_box = QApplication::activeModalWidget() == box;
        timer_ran = status_timer->isActive();
        receivers = keypad_receivers();
        child<QPushButton>(box, "btnOkB")->click();
    });
    QMetaObject::invokeMethod(main_dialog, "show_battery_level", Q_ARG(int, 4));
    QCOMPARE(title, QStringLiteral("Warning"));
    QVERIFY(check_shown);
    QCOMPARE(check, QStringLiteral("No More Alarm"));
    QVERIFY(single_box);
    QVERIFY(timer_ran);
    QCOMPARE(receivers, 1);
    QCOMPARE(message, QStringLiteral("POWER IS LOW,PLEASE CHARGE THE BATTERY!"));
    QCOMPARE(battery->styleSheet(), g_battery_styles[4]);
    QCOMPARE(int(g_low_battery_alarm), 1);
    expect_menu_in_front();

    // Ticked: no further warnings.
    on_next_front([&](QWidget* box) {
        child<QCheckBox>(box, "chkChkBox")->click();
        child<QPushButton>(box, "btnOkB")->click();
    });
    QMetaObject::invokeMethod(main_dialog, "show_battery_level", Q_ARG(int, 4));
    QCOMPARE(int(g_low_battery_alarm), 0);
    QMetaObject::invokeMethod(main_dialog, "show_battery_level", Q_ARG(int, 4));
    QCOMPARE(QApplication::activeModalWidget(), main_dialog);

    // Mains power shows its icon; a level outside the table keeps the icon.
    QMetaObject::invokeMethod(main_dialog, "show_battery_level", Q_ARG(int, 5));
    QCOMPARE(battery->styleSheet(), g_battery_styles[5]);
    QMetaObject::invokeMethod(main_dialog, "show_battery_level", Q_ARG(int, 9));
    QCOMPARE(battery->styleSheet(), g_battery_styles[5]);
    expect_menu_in_front();
}

void tst_shell_main::power_off_question()
{
    QPushButton* exit = child<QPushButton>(main_dialog, "btnExit");
    QString title, message;
    int receivers = 0;
    on_next_front([&](QWidget* box) {
        title = child<QLabel>(box, "lblMsgTtile")->text();
        message = child<QLabel>(box, "lblMsg1")->text();
        receivers = keypad_receivers();
        panel_key(20); // the panel's Home key answers Cancel
    });
    exit->click();
    QCOMPARE(receivers, 1);
    QCOMPARE(title, QStringLiteral("Tip"));
    QCOMPARE(message, QStringLiteral("power off the device ?"));
    QVERIFY(main_dialog->isVisible());
    expect_menu_in_front();

    // Nobody answers: the question closes by itself and the instrument stays on.
    bool asked = false;
    on_next_front([&asked](QWidget*) { asked = true; });
    exit->click();
    QVERIFY(asked);
    QVERIFY(main_dialog->isVisible());
    expect_menu_in_front();

    on_next_front([](QWidget* box) { child<QPushButton>(box, "btnOkA")->click(); });
    exit->click();
    QVERIFY(!main_dialog->isVisible());
}

void tst_shell_main::chinese_menu()
{
    QTranslator chs;
    QVERIFY(chs.load(QStringLiteral(":/chs.qm")));
    QCoreApplication::installTranslator(&chs);
    g_system_setting.language_index = 0;
    g_system_setting.display_mode_index = 0;
    rvx_main* d = new rvx_main(nullptr);
    d->show();
    QStackedWidget* p = child<QStackedWidget>(d, "stackedWidget");
    // The boot page: the title bar across the top, 30 pixels high, and the panel's
    // frame (black in the default colours) just outside its title label.
    const QImage shot = d->grab().toImage();
    const QImage title = QImage(QStringLiteral(":photo-ps/rvx_title_0.png")).scaled(800, 30);
    QCOMPARE(shot.pixelColor(400, 15), title.pixelColor(400, 15));
    QCOMPARE(shot.pixelColor(400, 90), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(649, 200), QColor(Qt::black));
    QTRY_COMPARE_WITH_TIMEOUT(p->currentIndex(), 2, 5000);
    QTableWidget* table = child<QTableWidget>(d, "strGridDeviceStatusInfo");
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("通过"));
    save_shot(d, QStringLiteral("shell_status_page_chs.png"));
    child<QPushButton>(d, "btnOk")->click();
    QCOMPARE(p->currentIndex(), 0);
    child<QPushButton>(d, "btnMainMeasure")->click();
    QCOMPARE(child<QLabel>(d, "lblMainMeasure")->text(), QStringLiteral("测量"));
    QVERIFY(child<QPushButton>(d, "btnExit")->text() != QStringLiteral("Power Off"));
    QCoreApplication::sendPostedEvents(); // the menu page lays itself out
    save_shot(d, QStringLiteral("shell_menu_chs.png"));
    delete d;
    QCoreApplication::removeTranslator(&chs);
    g_system_setting.language_index = 1;
}

// Whatever a widget's text needs beyond its own width, empty when it fits.
static QString overflow(const QWidget* w, const QString& text, int room)
{
    const int need = w->fontMetrics().horizontalAdvance(text);
    return need > room ? QStringLiteral("%1 \"%2\" needs %3 of %4 px").arg(w->objectName(), text).arg(need).arg(room)
                       : QString();
}

void tst_shell_main::texts_fit_in_every_language_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("pass");
    QTest::newRow("chinese") << 0 << QStringLiteral("通过");
    QTest::newRow("english") << 1 << QStringLiteral("Passed");
    QTest::newRow("spanish") << 2 << QStringLiteral("Correcto");
}

// The program's own font and catalogue of each language: the boot pages and the menu
// keep their 800 x 480 and show every text whole, and the status rows read in the
// language (Spanish showed "Passed").
void tst_shell_main::texts_fit_in_every_language()
{
    QFETCH(int, language);
    QFETCH(QString, pass);
    const QFont app_font = QGuiApplication::font();
    // Spanish takes the platform's family, as at start-up.
    const QString spanish_family = g_font_family[2];
    g_font_family[2] = app_font.family();
    g_system_setting.language_index = language;
    apply_language(language);
    rvx_main* d = new rvx_main(nullptr);
    d->show();
    QStackedWidget* p = child<QStackedWidget>(d, "stackedWidget");
    QTRY_COMPARE_WITH_TIMEOUT(p->currentIndex(), 2, 5000);
    QPushButton* ok = child<QPushButton>(d, "btnOk");
    for (int tick = 0; tick < 1; ++tick)
        QMetaObject::invokeMethod(d, "tmr_counter_update");
    QStringList problems;
    QTableWidget* table = child<QTableWidget>(d, "strGridDeviceStatusInfo");
    for (int row = 2; row < 5; ++row)
        if (table->item(row, 0)->text() != pass)
            problems << QStringLiteral("status row %1 reads \"%2\"").arg(row).arg(table->item(row, 0)->text());
    QApplication::processEvents();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    save_shot(d, QStringLiteral("shell_status_page_%1.png").arg(tag));
    if (ok->sizeHint().width() > ok->width())
        problems << QStringLiteral("btnOk \"%1\" needs %2 of %3 px").arg(ok->text()).arg(ok->sizeHint().width()).arg(ok->width());
    QGroupBox* box = child<QGroupBox>(d, "gpbDeviceStatusInfo");
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QString title = overflow(
        box, box->title(), box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box).width());
    if (!title.isEmpty())
        problems << title;
    ok->click();
    child<QPushButton>(d, "btnMainMeasure")->click();
    QApplication::processEvents();
    save_shot(d, QStringLiteral("shell_menu_modes_%1.png").arg(tag));
    if (d->size() != QSize(800, 480))
        problems << QStringLiteral("dialog is %1 x %2").arg(d->width()).arg(d->height());
    const QRect battery(child<QWidget>(d, "btnBatteryStatus")->mapTo(d, QPoint(0, 0)), QSize(42, 21));
    if (!d->rect().contains(battery))
        problems << QStringLiteral("battery icon outside the dialog");
    for (QLabel* l : d->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        if (l->wordWrap()) {
            // A caption that breaks: every word fits the width and the lines fit the height.
            for (const QString& word : l->text().split(QLatin1Char(' '))) {
                const QString o = overflow(l, word, l->width());
                if (!o.isEmpty())
                    problems << o;
            }
            const QRect lines = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text());
            if (lines.height() > l->height())
                problems << QStringLiteral("%1 needs %2 of %3 px in height").arg(l->objectName()).arg(lines.height()).arg(l->height());
            continue;
        }
        const QString o = overflow(l, l->text(), l->width());
        if (!o.isEmpty())
            problems << o;
    }
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        if (b->isVisible() && !b->text().isEmpty() && b->sizeHint().width() > b->width())
            problems << QStringLiteral("%1 \"%2\" needs %3 of %4 px").arg(b->objectName(), b->text()).arg(b->sizeHint().width()).arg(b->width());
    }
    // As drawn: no caption cut, and the captions under the icons apart enough to read as
    // one each.
    problems << screen_checks::caption_fit_problems(d) << screen_checks::caption_gap_problems(d);
    delete d;
    g_font_family[2] = spanish_family;
    apply_language(1);
    QGuiApplication::setFont(app_font);
    g_system_setting.language_index = 1;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_shell_main)
#include "tst_shell_main.moc"
