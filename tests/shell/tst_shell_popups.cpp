// The backlight pop-up, the external-disk wait pop-up, the power-mode pop-up and the
// battery worker.
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/batterycharging_thread.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/popups/rvx_system_set_pwrmode_process.h"
#include "shell/services/uartkeypad_thread.h"
#include "shell_test_support.h"
#include "widgets/keypad_link.h"
#include "widgets/modal_answers.h"
#include "widgets/rvx_message_box.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace shell_test;

namespace {

// Bars lit in the pop-up, judged by the colour of each bar's icon.
QString bar_pattern(rvx_system_set_backlight* d)
{
    const int m = current_display_mode();
    const QImage green = QImage(g_level_bars[m][3][0]).convertToFormat(QImage::Format_ARGB32);
    const QImage gray = QImage(g_level_bars[m][0][3]).convertToFormat(QImage::Format_ARGB32);
    QString out;
    for (const char* name : {"btnBklLv1", "btnBklLv2", "btnBklLv3", "btnBklLv4"}) {
        QPushButton* b = d->findChild<QPushButton*>(QLatin1String(name));
        const QImage img = b->icon().pixmap(QSize(40, 60)).toImage().convertToFormat(QImage::Format_ARGB32);
        out += img == green ? QLatin1Char('G') : (img == gray ? QLatin1Char('-') : QLatin1Char('?'));
    }
    return out;
}

// Stands in for a screen that owns a battery worker.
class battery_screen : public QObject {
    Q_OBJECT
public:
    QList<int> levels;
    QList<QThread*> threads;
signals:
    void gocheck_batterycharging();
public slots:
    void batterycharging_checkover(int level)
    {
        levels.append(level);
        threads.append(QThread::currentThread());
    }
};

// A dialog of ours whose "=" runs a box over it, one that goes by itself at its first
// tick, handing the keypad over and back as every dialog does; Escape closes it, and so
// does its second round. It notes how deep its rounds nest.
class box_opener : public QDialog {
    Q_OBJECT
public:
    int rounds = 0;
    int depth = 0;
    int deepest = 0;
public slots:
    void do_uartkeypad_pressed(int n_idx) { deliver_panel_key(this, n_idx); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Equal) {
            ++rounds;
            deepest = std::max(deepest, ++depth);
            keypad_detach(this);
            {
                rvx_message_box box;
                box.set_timeout(0);
                box.exec();
            }
            keypad_attach(this);
            --depth;
            if (rounds < 2)
                return;
        } else if (e->key() != Qt::Key_Escape) {
            return;
        }
        keypad_detach(this);
        close();
    }
};

} // namespace

class tst_shell_popups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void backlight_shows_the_stored_level_data();
    void backlight_shows_the_stored_level();
    void backlight_keys_data();
    void backlight_keys();
    void backlight_bar_changes_without_saving();
    void backlight_ok_saves_and_closes();
    void backlight_panel_keys_and_f1_from_a_screen();
    void backlight_ignores_other_keys();
    void a_box_gone_behind_the_backlight_takes_no_key();
    void backlight_focus_frame_stands_out_data();
    void backlight_focus_frame_stands_out();
    void external_disk_probe_sets_the_flag();
    void external_disk_destroyed_unopened_keeps_the_flag();
    void external_disk_closed_before_probe_reports_not_found();
    void external_disk_probed_before_exec_still_closes();
    void pwrmode_closes_when_its_timer_runs_out();
    void battery_worker_reports_in_order();

private:
    rvx_uartkeypad_thread* keypad = nullptr;
};

void tst_shell_popups::initTestCase()
{
    make_settings_dir();
    keypad = new rvx_uartkeypad_thread(this); // no keypad attached: stays idle
    g_keypad_thread = keypad;
}

void tst_shell_popups::init()
{
    load_default_system_para();
    QFile::remove(settings_file_path(k_system_setting_file));
}

void tst_shell_popups::backlight_shows_the_stored_level_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("bars");
    QTest::newRow("dimmest") << 0 << 0 << "G---";
    QTest::newRow("level 2") << 2 << 2 << "GGG-";
    QTest::newRow("brightest") << 3 << 3 << "GGGG";
    // A damaged settings file: the default level instead of a lookup outside the table.
    QTest::newRow("above range") << 7 << 1 << "GG--";
    QTest::newRow("negative") << -1 << 1 << "GG--";
}

void tst_shell_popups::backlight_shows_the_stored_level()
{
    QFETCH(int, stored);
    QFETCH(int, level);
    QFETCH(QString, bars);
    g_system_setting.backlight_index = stored;
    rvx_system_set_backlight d(nullptr);
    QCOMPARE(d.level(), level);
    QCOMPARE(g_system_setting.backlight_index, level);
    QCOMPARE(bar_pattern(&d), bars);
}

void tst_shell_popups::backlight_keys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("level");
    QTest::newRow("F9 down") << 2 << int(Qt::Key_F9) << 1;
    QTest::newRow("F9 wraps to the brightest") << 0 << int(Qt::Key_F9) << 3;
    QTest::newRow("F10 up") << 1 << int(Qt::Key_F10) << 2;
    QTest::newRow("F10 wraps to the dimmest") << 3 << int(Qt::Key_F10) << 0;
    QTest::newRow("F1 up") << 0 << int(Qt::Key_F1) << 1;
    QTest::newRow("F1 wraps") << 3 << int(Qt::Key_F1) << 0;
}

void tst_shell_popups::backlight_keys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, level);
    g_system_setting.backlight_index = start;
    rvx_system_set_backlight d(nullptr);
    press(&d, key);
    QCOMPARE(d.level(), level);
    QCOMPARE(g_system_setting.backlight_index, level);
    // A level changed by key is stored at once.
    QCOMPARE(stored_system_value(QStringLiteral("/BackLightIndex")), QString::number(level));
}

void tst_shell_popups::backlight_bar_changes_without_saving()
{
    g_system_setting.backlight_index = 3;
    rvx_system_set_backlight d(nullptr);
    d.findChild<QPushButton*>(QStringLiteral("btnBklLv2"))->click();
    QCOMPARE(d.level(), 1);
    QCOMPARE(g_system_setting.backlight_index, 1);
    QCOMPARE(bar_pattern(&d), QStringLiteral("GG--"));
    QVERIFY(!QFile::exists(settings_file_path(k_system_setting_file)));
}

void tst_shell_popups::backlight_ok_saves_and_closes()
{
    g_system_setting.backlight_index = 0;
    rvx_system_set_backlight* d = new rvx_system_set_backlight(nullptr);
    QVERIFY(keypad_holder_count() == 1);
    on_next_modal([](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("btnBklLv4"))->click();
        press(w, Qt::Key_Equal);
    });
    d->exec();
    QCOMPARE(g_system_setting.backlight_index, 3);
    QCOMPARE(stored_system_value(QStringLiteral("/BackLightIndex")), QStringLiteral("3"));
    // OK gave the keypad back before closing.
    QCOMPARE(keypad_holder_count(), 0);
    delete d;
}

void tst_shell_popups::backlight_panel_keys_and_f1_from_a_screen()
{
    // F1 on a screen runs the pop-up; the panel's F1 (index 7) then raises the level
    // and its Home key (index 20, delivered as Escape) closes it.
    g_system_setting.backlight_index = 1;
    int seen_level = -1;
    on_next_modal([&seen_level](QWidget* w) {
        // Both keys reach the pop-up at once: it holds the keypad alone.
        QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Q_ARG(int, 7));
        seen_level = static_cast<rvx_system_set_backlight*>(w)->level();
        QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Q_ARG(int, 20));
    });
    open_backlight_dialog();
    QCOMPARE(seen_level, 2);
    QCOMPARE(g_system_setting.backlight_index, 2);
    QCOMPARE(stored_system_value(QStringLiteral("/BackLightIndex")), QStringLiteral("2"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_shell_popups::backlight_ignores_other_keys()
{
    g_system_setting.backlight_index = 2;
    g_system_setting.display_mode_index = 0;
    rvx_system_set_backlight d(nullptr);
    d.show();
    for (int key : {int(Qt::Key_F2), int(Qt::Key_F5), int(Qt::Key_Return), int(Qt::Key_5), 0})
        press(&d, key);
    QCOMPARE(d.level(), 2);
    QCOMPARE(g_system_setting.display_mode_index, 0);
    QVERIFY(d.isVisible());
    QVERIFY(!QFile::exists(settings_file_path(k_system_setting_file)));
}

// "=" on a dialog runs a box over it, and F1 on the box the backlight pop-up, behind
// which the box's count runs out. Then Home closes the pop-up and "=" comes with it: the
// box is gone, so "=" is the dialog's, once the box's round there is over. Before, the
// box, closed, took the keypad back as the pop-up went and handed "=" on to the dialog
// while its round still ran: the dialog ran a second round inside the first.
void tst_shell_popups::a_box_gone_behind_the_backlight_takes_no_key()
{
    set_backlight_dialog_opener(&open_backlight_dialog);
    const auto panel_key = [](int index) {
        QMetaObject::invokeMethod(g_keypad_thread, "uartkeypad_pressed", Qt::QueuedConnection, Q_ARG(int, index));
    };
    box_opener beneath;
    keypad_attach(&beneath);
    QPointer<QWidget> box;
    on_next_modal([&](QWidget* w) {
        box = w;
        panel_key(7); // F1
    }, &beneath, [](QWidget* w) { return qobject_cast<rvx_message_box*>(w) != nullptr; });
    bool box_gone_behind = false;
    on_next_modal([&](QWidget*) {
        QTRY_VERIFY(!box->isVisible());
        QTRY_VERIFY(!panel_keys_dropped_now());
        box_gone_behind = true;
        panel_key(20); // Home
        panel_key(13); // "="
    }, nullptr, [](QWidget* w) { return qobject_cast<rvx_system_set_backlight*>(w) != nullptr; });
    panel_key(13);
    beneath.exec();
    set_backlight_dialog_opener(nullptr);

    QVERIFY(box_gone_behind);
    QCOMPARE(beneath.rounds, 2);
    QCOMPARE(beneath.deepest, 1);
    QCOMPARE(keypad_holder_count(), 0);
}

void tst_shell_popups::backlight_focus_frame_stands_out_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Default") << 0;
    QTest::newRow("Black-White") << 1;
    QTest::newRow("High Contrast") << 2;
    QTest::newRow("Night Vision") << 3;
}

void tst_shell_popups::backlight_focus_frame_stands_out()
{
    // The pop-up as F1 opens it, the focus brought to a lit cell and on to an unlit one by
    // Tab (a touched cell gives the frame back to OK): the frame stands out from what lies
    // on both sides of it, past a thin rim of the cell too, so that the focused cell is
    // told from the others; and a lit cell from an unlit one.
    QFETCH(int, mode);
    g_system_setting.display_mode_index = mode;
    g_system_setting.backlight_index = 1;
    QStringList found;
    double lit_from_unlit = 0.0;
    on_next_modal([&](QWidget* w) {
        auto* second = named_child<QPushButton>(w, "btnBklLv2");
        auto* third = named_child<QPushButton>(w, "btnBklLv3");
        second->setFocus(Qt::TabFocusReason);
        found << (second->hasFocus() ? screen_checks::focus_frame_band_problem(w, second) : QStringLiteral("no focus"));
        save_shot(w, QStringLiteral("backlight_lit_focused_m%1").arg(mode));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        found << (third->hasFocus() ? screen_checks::focus_frame_band_problem(w, third) : QStringLiteral("no focus"));
        save_shot(w, QStringLiteral("backlight_unlit_focused_m%1").arg(mode));
        const QImage shown = w->grab().toImage();
        auto centre = [&](QWidget* cell) { return shown.pixelColor(cell->mapTo(w, cell->rect().center())); };
        lit_from_unlit = contrast_ratio(centre(second), centre(third));
        press(w, Qt::Key_Escape);
    });
    open_backlight_dialog();
    QCOMPARE(g_system_setting.backlight_index, 1);
    QCOMPARE(found, (QStringList{QString(), QString()})); // the lit cell, then the unlit one
    QVERIFY2(lit_from_unlit >= 3.0, qPrintable(QString::number(lit_from_unlit)));
}

void tst_shell_popups::external_disk_probe_sets_the_flag()
{
    // The stick is the folder "mnt/usb": found while it is there, not after it is pulled.
    QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
    for (const bool plugged : {true, false}) {
        if (!plugged)
            QVERIFY(QDir(QStringLiteral("mnt/usb")).removeRecursively());
        g_external_disk_found = plugged ? 0 : 1;
        rvx_enumerate_external_disk* d = new rvx_enumerate_external_disk(nullptr);
        d->exec();
        QCOMPARE(d->found(), plugged);
        QCOMPARE(int(g_external_disk_found), plugged ? 1 : 0);
        QVERIFY(!d->isVisible());
        delete d;
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("mnt/usb"))); // a probe makes no folder
}

void tst_shell_popups::external_disk_destroyed_unopened_keeps_the_flag()
{
    g_external_disk_found = 1;
    delete new rvx_enumerate_external_disk(nullptr);
    QCOMPARE(int(g_external_disk_found), 1);
    g_external_disk_found = 0;
    delete new rvx_enumerate_external_disk(nullptr);
    QCOMPARE(int(g_external_disk_found), 0);
}

void tst_shell_popups::external_disk_closed_before_probe_reports_not_found()
{
    // A PC keyboard's Escape closes the pop-up before it has probed: the caller must
    // not act on the answer of an earlier probe.
    g_external_disk_found = 1;
    rvx_enumerate_external_disk* d = new rvx_enumerate_external_disk(nullptr);
    // The user is quicker than the probe, however late the pop-up becomes active here.
    QTimer* probe = d->findChild<QTimer*>();
    QVERIFY(probe && probe->isActive());
    probe->stop();
    on_next_modal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    d->exec();
    QVERIFY(!d->found());
    QCOMPARE(int(g_external_disk_found), 0);
    delete d;
}

void tst_shell_popups::external_disk_probed_before_exec_still_closes()
{
    // Events run between construction and exec(): the probe has answered before the
    // pop-up is shown. exec() must still return, with that answer.
    QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
    g_external_disk_found = 0;
    rvx_enumerate_external_disk* d = new rvx_enumerate_external_disk(nullptr);
    QTRY_COMPARE(int(g_external_disk_found), 1);
    bool still_open = false;
    QTimer::singleShot(20000, d, [d, &still_open] {
        still_open = d->isVisible();
        d->close();
    });
    d->exec();
    QVERIFY(!still_open);
    QVERIFY(d->found());
    QCOMPARE(int(g_external_disk_found), 1);
    delete d;
}

void tst_shell_popups::pwrmode_closes_when_its_timer_runs_out()
{
    const int mode = g_system_setting.power_mode_index;
    rvx_system_set_pwrmode_process* d = new rvx_system_set_pwrmode_process(nullptr);
    QTimer* t = d->close_timer_object();
    QVERIFY(!t->isActive());
    QVERIFY(t->isSingleShot());
    d->show();
    t->start(10);
    QTRY_VERIFY(!d->isVisible());
    delete d;
    QCOMPARE(g_system_setting.power_mode_index, mode);
    QVERIFY(!QFile::exists(settings_file_path(k_system_setting_file)));
}

void tst_shell_popups::battery_worker_reports_in_order()
{
    battery_screen screen;
    rvx_batterycharging_thread* worker = nullptr;
    QThread* thread = start_battery_worker(&screen, &worker);
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->priority(), QThread::LowestPriority);
    QPointer<rvx_batterycharging_thread> alive(worker);
    emit screen.gocheck_batterycharging();
    emit screen.gocheck_batterycharging();
    QTRY_COMPARE(screen.levels.size(), 2);
    // Mains power in this build; reported on the screen's (GUI) thread.
    QCOMPARE(screen.levels, (QList<int>{5, 5}));
    QCOMPARE(screen.threads.at(0), QThread::currentThread());
    stop_battery_worker(thread);
    QCOMPARE(thread, nullptr);
    // The worker went with its thread.
    QTRY_VERIFY(alive.isNull());
    stop_battery_worker(thread); // again: nothing to do
}

QTEST_MAIN(tst_shell_popups)
#include "tst_shell_popups.moc"
