// The power-meter screen against a played meter on a pseudo-terminal: the handshake
// (prompt, answering only the retry, silent, missing port), a recording with its
// configuration chain and end, meters that fall silent or are unplugged mid-run,
// leaving and reopening, the readings display, and the file and panel keys.
#include "meter_sim.h"

#include "power_meter/rvx_dlg_power_meter.h"
#include "power_meter/rvx_dlg_power_meter_set.h"
#include "power_meter/rvx_power_meter_thread.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/styling.h"
#include "files/pm_data_file.h"
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "widgets/front_dialog.h"
#include "widgets/functions_apart.h"
#include "widgets/plot.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTabBar>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace {
constexpr int k_test_tick_ms = 100;
// The screen waits a tick for an answer, and never less than this.
constexpr int k_least_reply_wait_ms = 1000;

QString text_of(QWidget* w, const char* name) { return named_child<QLabel>(w, name)->text(); }
QPushButton* button(QWidget* w, const char* name) { return named_child<QPushButton>(w, name); }
bool on_main_page(QWidget* w) { return named_child<QStackedWidget>(w, "stackedWidget")->currentIndex() == 0; }

// The screen in a language for the scope of a test: the language's catalogue and font,
// and the language setting the screen reads; the setting and the English font are put
// back after.
struct screen_language {
    int saved = g_system_setting.language_index;
    language_scope lang;
    screen_language(const QString& catalogue, int language) : lang(catalogue, language)
    {
        g_system_setting.language_index = language;
    }
    ~screen_language()
    {
        g_system_setting.language_index = saved;
        use_language_font(1);
    }
    screen_language(const screen_language&) = delete;
    screen_language& operator=(const screen_language&) = delete;
};

// Imports the first file the import dialog lists, picked and confirmed as a user does.
void import_first_listed(QWidget* screen)
{
    act_on_next_modal<rvx_save_import>([](rvx_save_import* d) {
        auto* table = named_child<QTableWidget>(d, "strGridSaveImportFile");
        table->setCurrentCell(0, 0);
        emit table->itemClicked(table->item(0, 0));
        button(d, "btnSaveImportOK")->click();
    });
    button(screen, "btnFileImportData")->click();
}

// Imports, as the only file of the power-meter folder, a DPM Normal file of the given
// data rows.
void import_dpm_rows(QWidget* screen, const QByteArray& rows)
{
    QDir(QStringLiteral("PowerMeterData")).removeRecursively();
    QDir().mkpath(QStringLiteral("PowerMeterData"));
    QFile f(QStringLiteral("PowerMeterData/PowerMeterDataFile_DPM_1.csv"));
    const QByteArray text = "File Name:,DPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,2\nTotal Time(s):,2\n"
                            "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,12-22-2016 14:05\n"
                            "Forward Power,Reflected Power,Peak Power,\n"
                            + rows;
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    f.close();
    import_first_listed(screen);
}

// The box of a run a fault stopped: what happened, and that the run stopped with the
// `kept` samples recorded before it (a TPM's in Normal mode: series 0).
QString run_stopped_box(const QString& what, int kept)
{
    const QString line2 = kept == 0 ? QStringLiteral("The run stopped; no sample had been recorded")
                          : kept == 1
                              ? QStringLiteral("The run stopped; the sample recorded before is kept")
                              : QStringLiteral("The run stopped; the %1 samples recorded before are kept").arg(kept);
    return QStringLiteral("Error: ") + what + QStringLiteral(" | ") + line2;
}

// Saves the data under the name the save dialog proposes.
void save_data(QWidget* screen)
{
    act_on_next_modal<rvx_save_import>([](rvx_save_import* d) { button(d, "btnSaveImportOK")->click(); });
    button(screen, "btnFileSaveData")->click();
}

// Settings a recording of two samples uses: band 1, CCDF on or off.
void short_recording(bool ccdf, bool burst = false)
{
    load_default_tpm_para();
    g_pm_setting.mode_idx = burst ? 1 : 0;
    g_pm_setting.frq_type_idx = 0;
    g_pm_setting.frq_idx = 1;
    g_pm_setting.ccdf_th_enable = ccdf ? 1 : 0;
    g_pm_setting.plot_interval = 2;
    g_pm_setting.plot_total_seconds = 2;
    save_tpm_dev_setting();
}

// Lets each timer of `w` that is running fire once, and what it queued run: the screen's
// own ways of acting (its tick, a reply time-out) have then had their turn.
bool each_running_timer_fired(QWidget* w)
{
    std::vector<std::unique_ptr<QSignalSpy>> fired;
    for (QTimer* t : w->findChildren<QTimer*>())
        if (t->isActive())
            fired.push_back(std::make_unique<QSignalSpy>(t, &QTimer::timeout));
    const bool all = QTest::qWaitFor(
        [&fired] { return std::all_of(fired.begin(), fired.end(), [](const auto& spy) { return spy->count() > 0; }); },
        30000);
    run_queued_events();
    return all;
}

// Notes the first worker of class T that is moved to its thread after it is made (each
// screen makes its workers so), so that a test can watch what the worker tells the screen.
template <class T>
class worker_catcher : public QObject {
public:
    worker_catcher() { qApp->installEventFilter(this); }
    QPointer<T> caught;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ThreadChange && !caught)
            caught = qobject_cast<T*>(o);
        return false;
    }
};

// When the screen sent each request to the meter, by the program's own clock, in the
// order the meter receives them (each of these signals writes one request).
struct requests_sent {
    QElapsedTimer clock;
    QList<qint64> at;
    QObject context; // gone with the record, before what its handler touches
    explicit requests_sent(rvx_dlg_power_meter* screen)
    {
        clock.start();
        const auto note = [this] { at << clock.elapsed(); };
        using s = rvx_dlg_power_meter;
        QObject::connect(screen, &s::sig_get_dev_hw_info, &context, note);
        QObject::connect(screen, &s::sig_get_dev_sw_info, &context, note);
        QObject::connect(screen, &s::sig_set_work_mode, &context, note);
        QObject::connect(screen, &s::sig_set_rcv_mode, &context, note);
        QObject::connect(screen, &s::sig_set_frq, &context, note);
        QObject::connect(screen, &s::sig_set_time_span, &context, note);
        QObject::connect(screen, &s::sig_set_ccdf_th, &context, note);
        QObject::connect(screen, &s::sig_get_dev_data, &context, note);
    }
};

// A screen on a simulated meter. The tests answer its message boxes with a modal_answers
// made before it that leaves other dialogs alone: the screen itself, which shows after
// it, and the file dialogs that one-shot answers take.
struct session {
    meter_sim meter;
    std::unique_ptr<rvx_dlg_power_meter> screen;
    std::unique_ptr<requests_sent> sent;
    bool open(bool expect_main = true)
    {
        if (!meter.start())
            return false;
        screen = std::make_unique<rvx_dlg_power_meter>(nullptr);
        sent = std::make_unique<requests_sent>(screen.get());
        screen->show();
        screen->set_port_name(QStringLiteral("\\\\.\\com6"));
        if (!expect_main)
            return true;
        return QTest::qWaitFor([this] { return on_main_page(screen.get()); }, 30000);
    }
    // The commands the meter received from its request `from` on, less each one the
    // screen asked again, for want of an answer, at least `wait_ms` after it last asked
    // the same, by its own clock: how often a loaded machine makes a slow answer late
    // is no part of what is asked. A repeat sooner than that stays in the list, with the
    // time it came after, so that the list shows it; "receive off" is never asked
    // again, and counts each time. The software identity follows each hardware identity
    // the meter sends: asked once more for an answer to a hardware question asked again,
    // it is left out too. Joined, so that a failure shows the whole list.
    QString asked_without_late_repeats(int from, int wait_ms) const
    {
        // The screen's record began before its first request.
        if (sent->at.size() < meter.requests.size())
            return QStringLiteral("more requests received than sent");
        const QStringList commands = meter.commands();
        QStringList out;
        QHash<QString, qint64> last_asked;
        const QString hardware = QStringLiteral("55 01"), software = QStringLiteral("55 02");
        for (int i = 0; i < commands.size(); ++i) {
            const qint64 at = sent->at[i];
            const auto last = last_asked.constFind(commands[i]);
            const bool repeat = last != last_asked.cend() && commands[i] != QLatin1String("70 00");
            const bool answer_followed = commands[i] == software
                && commands.mid(0, i).count(software) < commands.mid(0, i).count(hardware);
            // A coarse timer may fire a twentieth of its interval early.
            const bool early = repeat && !answer_followed && (at - *last) * 20 < qint64(wait_ms) * 19;
            if (i >= from && !repeat)
                out << commands[i];
            else if (i >= from && early)
                out << QStringLiteral("%1 again after %2 ms").arg(commands[i]).arg(at - *last);
            last_asked[commands[i]] = at;
        }
        return out.join(QStringLiteral(", "));
    }
};
} // namespace

class tst_pm_screen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        QDir().mkpath(settings_file_path(QString()));
        rvx_dlg_power_meter::set_tick_ms(k_test_tick_ms);
    }
    void cleanupTestCase() { stop_dialog_fixture(); }
    void init()
    {
        rvx_dlg_power_meter::set_tick_ms(k_test_tick_ms);
        load_default_tpm_para();
        save_tpm_dev_setting();
    }

    void prompt_meter_needs_no_tick()
    {
        rvx_dlg_power_meter::set_tick_ms(600000); // no tick comes within the test
        session s;
        QVERIFY(s.meter.start());
        s.screen = std::make_unique<rvx_dlg_power_meter>(nullptr);
        s.screen->show();
        s.screen->set_port_name(QStringLiteral("\\\\.\\com6"));
        QTRY_VERIFY_WITH_TIMEOUT(on_main_page(s.screen.get()), 30000);
        QVERIFY(button(s.screen.get(), "btnStart")->isEnabled());
        QVERIFY(button(s.screen.get(), "btnSetting")->isEnabled());
        QCOMPARE(s.meter.commands(), (QStringList{"55 01", "55 02"}));
        QCOMPARE(g_pm_serial, QStringLiteral("PM0131234A"));
        QCOMPARE(g_pm_hw_version, QStringLiteral("1.23"));
        QCOMPARE(g_pm_setting.dev_type_idx, 0);
    }

    void meter_answering_only_the_retry()
    {
        session s;
        s.meter.hw_requests_ignored = 1;
        QVERIFY(s.open(false));
        // The main page comes with the answer to the retry at tick 5, never before it.
        bool main_before_retry = false;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const bool main = on_main_page(s.screen.get());
            main_before_retry = main_before_retry || (main && s.meter.commands().count(QStringLiteral("55 01")) < 2);
            return main;
        }(), 30000);
        QVERIFY(!main_before_retry);
        // Asked again at tick 5, and every sixth tick on until the answer has come: how
        // many times before a busy machine brought the answer is not what is asked here.
        QCOMPARE(s.meter.commands().mid(0, 2), (QStringList{"55 01", "55 01"}));
        const QString then = QStringLiteral("55 02");
        QCOMPARE(s.asked_without_late_repeats(2, 5 * k_test_tick_ms), then);
    }

    void menu_port_name_without_the_override()
    {
        // The port file's "\\.\name" names the device itself on this system.
        session s;
        QVERIFY(s.meter.start());
        const QByteArray device = qgetenv("RVX_PORT_POWERMETER");
        qunsetenv("RVX_PORT_POWERMETER");
        s.screen = std::make_unique<rvx_dlg_power_meter>(nullptr);
        s.screen->show();
        s.screen->set_port_name(QStringLiteral("\\\\.\\") + QString::fromLocal8Bit(device));
        QTRY_VERIFY_WITH_TIMEOUT(on_main_page(s.screen.get()), 30000);
    }

    void silent_meter_and_missing_port_data()
    {
        QTest::addColumn<QString>("how");
        // The box names the cause and the port, and says that the screen closes; %1 is
        // the port.
        QTest::addColumn<QString>("line1");
        QTest::newRow("silent meter") << "silent" << "No power meter answered on %1";
        QTest::newRow("no such port") << "no port" << "The power meter port %1 could not be opened";
        QTest::newRow("port lost before the meter answered") << "lost" << "The power meter port %1 was lost";
    }
    void silent_meter_and_missing_port()
    {
        QFETCH(QString, how);
        QFETCH(QString, line1);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.silent = true;
        QVERIFY(s.meter.start());
        if (how == QLatin1String("no port"))
            qputenv("RVX_PORT_POWERMETER", "/nonexistent/meter");
        const QString device = qEnvironmentVariable("RVX_PORT_POWERMETER");
        s.screen = std::make_unique<rvx_dlg_power_meter>(nullptr);
        s.screen->show();
        s.screen->set_port_name(QStringLiteral("\\\\.\\com6"));
        if (how == QLatin1String("lost")) {
            QTRY_VERIFY_WITH_TIMEOUT(!s.meter.commands().isEmpty(), 30000);
            s.meter.stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!s.screen->isVisible(), 30000);
        QCOMPARE(answers.boxes(),
                 QStringList{QStringLiteral("Error: ") + line1.arg(device) + QStringLiteral(" | The power meter screen closes")});
        if (how == QLatin1String("silent"))
            QCOMPARE(s.meter.commands().count(QStringLiteral("55 01")), 5 + 1); // first and five retries
    }

    void recording_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("ccdf");
        QTest::addColumn<bool>("burst");
        QTest::newRow("whole replies, CCDF on") << int(meter_sim::whole) << true << false;
        QTest::newRow("whole replies, CCDF off") << int(meter_sim::whole) << false << false;
        QTest::newRow("burst mode") << int(meter_sim::whole) << true << true;
        QTest::newRow("one byte per write") << int(meter_sim::byte_at_a_time) << true << false;
        QTest::newRow("two replies per write") << int(meter_sim::two_in_one) << true << false;
        QTest::newRow("noise and broken syncs") << int(meter_sim::noisy) << true << false;
    }
    void recording()
    {
        QFETCH(int, style);
        QFETCH(bool, ccdf);
        QFETCH(bool, burst);
        short_recording(ccdf, burst);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.style = meter_sim::write_style(style);
        QVERIFY(s.open());
        const int before = s.meter.requests.size();
        button(s.screen.get(), "btnStart")->click();
        QVERIFY(s.meter.commands(before).isEmpty()); // nothing before the first tick
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 30000);
        QCOMPARE(answers.boxes(), QStringList{QStringLiteral("Tip: Finished. | ")});
        QCOMPARE(s.meter.bad_checksums, 0);
        QStringList chain = {burst ? "b0 00" : "b1 00", "61 02", "c0 00"};
        if (ccdf)
            chain << "c3 02";
        chain << "70 01" << "70 00" << "70 00";
        // The last receive-off may still be on its way to the meter when the box shows.
        QTRY_COMPARE_WITH_TIMEOUT(s.asked_without_late_repeats(before, k_least_reply_wait_ms), chain.join(", "), 30000);
        const int frequency = before + s.meter.commands(before).indexOf(QStringLiteral("61 02"));
        QCOMPARE(s.meter.requests[frequency].toHex(' '), QByteArray("55 5a 55 5a 61 02 03 ae 3f 54"));
        QCOMPARE(int(g_pm_setting.running), 0);
        // One point per counted sample (interval 2 s of 2 s: samples 0 and 1), none at -1.
        const QList<int> set = burst ? QList<int>{6, 7, 8} : QList<int>{0, 2, 3, 4};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(g_pm_series[i].size(), set.contains(i) ? 2 : 0);
            if (set.contains(i)) {
                QCOMPARE(g_pm_series[i][0].x(), 0.0);
                QCOMPARE(g_pm_series[i][1].x(), 1.0);
            }
        }
        if (burst) {
            QCOMPARE(g_pm_series[8][1].y(), 40.0);
            QCOMPARE(text_of(s.screen.get(), "lblBURST_TPM"), QStringLiteral("Burst Power:-3.000 dBm"));
        } else {
            QCOMPARE(g_pm_series[0][1].y(), -12.34);
            QCOMPARE(text_of(s.screen.get(), "lblFWD_TPM"), QStringLiteral("Average Power:-12.340 dBm"));
        }
        QVERIFY(button(s.screen.get(), "btnHome")->isEnabled());
    }

    // A run that ends on a fault (a meter gone silent, unplugged, or sending a reading
    // no meter measures) says in one box what happened, that the run stopped and how
    // many samples recorded before are kept; Save Data then stores exactly those.
    void meter_lost_mid_run_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("what"); // the box's first line
        QTest::newRow("falls silent") << "silent" << "The power meter does not answer.";
        QTest::newRow("unplugged") << "unplugged" << "The power meter's port was lost.";
        QTest::newRow("a peak out of range")
            << "impossible" << "The power meter's readings are out of range: Peak Power, Crest Factor";
    }
    void meter_lost_mid_run()
    {
        QFETCH(QString, fault);
        QFETCH(QString, what);
        load_default_tpm_para();
        save_tpm_dev_setting(); // 181 samples: the run would go on for long
        QDir(QStringLiteral("PowerMeterData")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("PowerMeterData")));
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        QVERIFY(s.open());
        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(g_pm_series[0].size() >= 2, 30000);
        if (fault == QLatin1String("unplugged"))
            s.meter.stop();
        else if (fault == QLatin1String("silent"))
            s.meter.silent = true;
        else
            s.meter.normal[2] = 32767; // a peak of 327.67 dBm
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 30000);
        QTRY_VERIFY(!QApplication::activeModalWidget()); // the box was answered
        // A second box would come from the screen's tick or a time-out still running.
        QVERIFY(each_running_timer_fired(s.screen.get()));
        QCOMPARE(int(g_pm_setting.running), 0);
        const int kept = g_pm_series[0].size();
        QVERIFY(kept >= 2); // the recording so far is kept
        for (int i : {2, 3, 4})
            QCOMPARE(g_pm_series[i].size(), kept);
        QCOMPARE(answers.boxes(),
                 QStringList{QStringLiteral("Error: %1 | The run stopped; the %2 samples recorded before are kept")
                                 .arg(what)
                                 .arg(kept)});
        QCOMPARE(button(s.screen.get(), "btnStart")->text(), QStringLiteral("Run"));
        // What the box said is kept is what a file stores.
        save_data(s.screen.get());
        const QStringList files = QDir(QStringLiteral("PowerMeterData")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile saved(QStringLiteral("PowerMeterData/") + files[0]);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().count('\n'), 9 + kept);
        // The screen is still usable and leaves normally.
        button(s.screen.get(), "btnHome")->click();
        QTRY_VERIFY(!s.screen->isVisible());
    }

    // The readings of a meter that is lost show as dashes, not as if current, until a
    // new reading comes: a meter that fell silent and answers again shows it normally;
    // an unplugged one cannot be run until it is plugged in again, when its port is
    // found again without leaving the screen and Run comes back.
    void readings_of_a_lost_meter_go_stale_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QString>("what"); // the box's first line
        QTest::addColumn<int>("questions_missed"); // by the meter plugged in again
        QTest::newRow("falls silent") << false << "The power meter does not answer." << 0;
        QTest::newRow("unplugged") << true << "The power meter's port was lost." << 0;
        QTest::newRow("unplugged, slow to start again")
            << true << "The power meter's port was lost." << 2;
    }
    void readings_of_a_lost_meter_go_stale()
    {
        QFETCH(bool, unplugged);
        QFETCH(QString, what);
        QFETCH(int, questions_missed);
        g_pm_setting.lmt_en = 1; // a limit colour on the power readings
        save_tpm_dev_setting();
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        QVERIFY(s.open());
        QWidget* screen = s.screen.get();
        const char* const readings[4] = {"lblFWD_TPM", "lblPEAK_TPM", "lblCREST_TPM", "lblCCDF_TPM"};
        const QStringList live = {"Average Power:-12.340 dBm", "Peak Power:-5.000 dBm", "Crest Factor:7.340 dB",
                                  "CCDF:56.70 %"};
        auto shown = [&] {
            QStringList out;
            for (const char* r : readings)
                out << text_of(screen, r);
            return out;
        };
        button(screen, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), live, 30000);
        if (unplugged)
            s.meter.stop();
        else
            s.meter.silent = true;
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 30000);
        QCOMPARE(answers.boxes(), QStringList{run_stopped_box(what, g_pm_series[0].size())});
        QCOMPARE(shown(), (QStringList{"Average Power:---", "Peak Power:---", "Crest Factor:---", "CCDF:---"}));
        // Dashes carry no pass or fail colour.
        QCOMPARE(named_child<QLabel>(screen, "lblFWD_TPM")->styleSheet(), g_label_styles[current_display_mode()]);
        save_shot(screen, QStringLiteral("pm_readings_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(','));
        if (unplugged) {
            QVERIFY(!button(screen, "btnStart")->isEnabled());
            s.meter.hw_requests_ignored = questions_missed;
            QVERIFY(s.meter.start());
            QTRY_VERIFY_WITH_TIMEOUT(button(screen, "btnStart")->isEnabled(), 30000);
            QCOMPARE(shown(), (QStringList{"Average Power:---", "Peak Power:---", "Crest Factor:---", "CCDF:---"}));
        }
        s.meter.silent = false;
        QVERIFY(button(screen, "btnStart")->isEnabled());
        button(screen, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), live, 30000);
    }

    // The readings on show are the last ones taken: a Stop right after a sample leaves
    // that sample's reading on the screen, the one the recording's last row holds, not
    // the one shown at the tick before it.
    void stop_leaves_the_last_reading_on_show()
    {
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        worker_catcher<rvx_power_meter_thread> catcher;
        session s;
        QVERIFY(s.open());
        QVERIFY(catcher.caught);
        QWidget* screen = s.screen.get();
        int frames = 0;
        bool stopped = false;
        // Gone before what the handler touches: a frame queued as the test ends is dropped.
        QObject watch;
        // Queued after the screen's own connection: runs once the screen has taken the frame.
        connect(catcher.caught, &rvx_power_meter_thread::sig_get_data_done, &watch,
                [&](const pm_protocol::readings&) {
                    // Each frame carries an average power of its own.
                    s.meter.normal[0] = qint16(1200 + ++frames);
                    if (!stopped && g_pm_series[0].size() >= 2) {
                        stopped = true;
                        button(screen, "btnStart")->click();
                    }
                },
                Qt::QueuedConnection);
        button(screen, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(stopped, 30000);
        QCOMPARE(int(g_pm_setting.running), 0);
        const double last_row = g_pm_series[0].last().y();
        QCOMPARE(g_pm_setting.records[0].value, last_row);
        QCOMPARE(text_of(screen, "lblFWD_TPM"), QStringLiteral("Average Power:%1 dBm").arg(last_row, 0, 'f', 3));
        QVERIFY(answers.boxes().isEmpty());
    }

    void stop_switches_streaming_off_and_home_reopens()
    {
        session s;
        QVERIFY(s.open());
        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(s.meter.streaming, 30000);
        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!s.meter.streaming, 30000);
        // A sample recorded meanwhile is asked about before Escape leaves: Ok.
        modal_answers answers;
        QTest::keyClick(s.screen.get(), Qt::Key_Escape);
        QVERIFY(!s.screen->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(s.meter.commands().last(), QStringLiteral("70 00"), 30000);
        // The port was released: a new screen opens it at once.
        s.screen = std::make_unique<rvx_dlg_power_meter>(nullptr);
        s.screen->show();
        s.screen->set_port_name(QString());
        QTRY_VERIFY_WITH_TIMEOUT(on_main_page(s.screen.get()), 30000);
    }

    void stop_during_the_chain_ends_it()
    {
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        worker_catcher<rvx_power_meter_thread> catcher;
        session s;
        s.meter.hold_acks = true;
        QVERIFY(s.open());
        QVERIFY(catcher.caught);
        // Queued after the screen's own connection: runs once the screen has handled it.
        int acks_handled = 0;
        QObject watch; // gone before acks_handled, with what is queued to it
        connect(catcher.caught, &rvx_power_meter_thread::sig_set_work_mode_done, &watch, [&acks_handled] { ++acks_handled; },
                Qt::QueuedConnection);
        rvx_dlg_power_meter* screen = s.screen.get();
        QSignalSpy next_steps[] = {{screen, &rvx_dlg_power_meter::sig_set_work_mode},
                                   {screen, &rvx_dlg_power_meter::sig_set_frq},
                                   {screen, &rvx_dlg_power_meter::sig_set_time_span},
                                   {screen, &rvx_dlg_power_meter::sig_set_ccdf_th}};
        QSignalSpy receive(screen, &rvx_dlg_power_meter::sig_set_rcv_mode);
        // Stopped as soon as the tick that sent the first step is over, long before the
        // step could be asked again for want of its answer.
        connect(screen, &rvx_dlg_power_meter::sig_set_work_mode, &watch,
                [screen] {
                    if (g_pm_setting.running)
                        button(screen, "btnStart")->click();
                },
                Qt::QueuedConnection);
        const int before = s.meter.requests.size();
        button(screen, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(s.meter.commands(before), (QStringList{"b1 00", "70 00"}), 30000);
        // The acknowledgement of the first step comes after the stop.
        s.meter.release_acks();
        QTRY_COMPARE_WITH_TIMEOUT(acks_handled, 1, 30000);
        QCOMPARE(next_steps[0].count(), 1); // the first step only
        for (int i = 1; i < 4; ++i)
            QCOMPARE(next_steps[i].count(), 0);
        QCOMPARE(receive.count(), 1); // the stop's receive-off
        QCOMPARE(receive[0][0].toBool(), false);
        QVERIFY(!s.meter.streaming);
        QVERIFY(answers.boxes().isEmpty());
    }

    void cut_frame_never_becomes_a_reading_data()
    {
        QTest::addColumn<int>("cut_at");
        QTest::addColumn<int>("silence_ms");
        QTest::addColumn<int>("cuts");
        // Cut just after a tick, the line silent past the next tick (whose sample then
        // waits for the frame that resumes the stream) but not until that sample is asked
        // again, which would start the receiver afresh.
        QTest::newRow("cut after the first field, then silence") << 9 << 2500 << 1;
        // The stream goes on at once: the next frame's sync arrives where the cut one's
        // fields were due.
        QTest::newRow("first 10 of 21 bytes, the next frame at once") << 10 << 0 << 3;
    }
    void cut_frame_never_becomes_a_reading()
    {
        QFETCH(int, cut_at);
        QFETCH(int, silence_ms);
        QFETCH(int, cuts);
        rvx_dlg_power_meter::set_tick_ms(2000);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        worker_catcher<rvx_power_meter_thread> catcher;
        session s;
        s.meter.serial = "PM0111234B"; // a DPM: forward, reflected and peak are recorded
        s.meter.normal[0] = 1500;
        s.meter.normal[1] = 1000;
        s.meter.normal[2] = 2000;
        const double sent[3] = {15, 10, 20};
        QVERIFY(s.open());
        QVERIFY(catcher.caught);
        // Every reading the worker hands the screen, which shows each as it comes.
        QObject watch;
        int frames = 0;
        QStringList wrong;
        connect(catcher.caught, &rvx_power_meter_thread::sig_get_data_done, &watch,
                [&](const pm_protocol::readings& r) {
                    ++frames;
                    for (int i = 0; i < 3; ++i)
                        if (r.value[i] != sent[i])
                            wrong << QStringLiteral("reading %1: %2").arg(i).arg(r.value[i]);
                });
        QLabel* mark = named_child<QLabel>(s.screen.get(), "lblBusyMark");
        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(g_pm_series[1].size() >= 1, 30000);
        const QString mark_before = mark->text();
        QTRY_VERIFY_WITH_TIMEOUT(mark->text() != mark_before, 30000);
        const int before = g_pm_series[1].size();
        for (int k = 0; k < cuts; ++k) {
            const int frames_before = frames;
            s.meter.cut_silence_ms = silence_ms;
            s.meter.cut_next_frame_at = cut_at;
            QTRY_VERIFY_WITH_TIMEOUT(s.meter.cut_next_frame_at == 0 && frames >= frames_before + 2, 30000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(g_pm_series[1].size() >= before + 2, 30000);
        button(s.screen.get(), "btnStart")->click();
        QVERIFY(answers.boxes().isEmpty());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        for (int i = 0; i < 3; ++i)
            for (const QPointF& p : g_pm_series[i])
                QCOMPARE(p.y(), sent[i]);
    }

    void slow_meter_is_not_declared_dead_data()
    {
        QTest::addColumn<int>("tick_ms");
        QTest::addColumn<int>("late_ms");
        QTest::newRow("1.1 s late, the 2 s tick") << 2000 << 1100;
        QTest::newRow("slower than a tick") << 500 << 1300;
    }
    void slow_meter_is_not_declared_dead()
    {
        QFETCH(int, tick_ms);
        QFETCH(int, late_ms);
        rvx_dlg_power_meter::set_tick_ms(tick_ms);
        short_recording(true);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.ack_delay_ms = late_ms;
        QVERIFY(s.open());
        const int before = s.meter.requests.size();
        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 60000);
        QCOMPARE(answers.boxes(), QStringList{QStringLiteral("Tip: Finished. | ")});
        QCOMPARE(g_pm_series[0].size(), 2);
        // Nothing is asked again before the screen has waited its time for the answer.
        const QString chain = QStringLiteral("b1 00, 61 02, c0 00, c3 02, 70 01, 70 00, 70 00");
        QTRY_COMPARE_WITH_TIMEOUT(s.asked_without_late_repeats(before, std::max(tick_ms, k_least_reply_wait_ms)), chain,
                                  30000);
    }

    void readings_never_judged_are_not_shown_failed()
    {
        // The import's box waits for its Ok: the user answers it.
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        display_mode_scope scope(0);
        const QString passed = pass_fail_style(true, 0);
        load_default_tpm_para();
        g_pm_setting.lmt_en = 1; // limits 0..20 dBm
        save_tpm_dev_setting();
        for (pm_record& r : g_pm_setting.records)
            r.pass = 0; // as never judged since the program started
        session s;
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        // No reading yet: dashes, judged against nothing.
        QCOMPARE(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:---"));
        QCOMPARE(named_child<QLabel>(w, "lblFWD_TPM")->styleSheet(), g_label_styles[0]);
        QCOMPARE(named_child<QLabel>(w, "lblPEAK_TPM")->styleSheet(), g_label_styles[0]);

        // A file whose last readings lie inside the limits.
        QDir(QStringLiteral("PowerMeterData")).removeRecursively();
        QDir().mkpath(QStringLiteral("PowerMeterData"));
        for (int i : {0, 2, 3, 4})
            g_pm_series[i] = {QPointF(0, 30), QPointF(1, 5)};
        QVERIFY(pm_data_file::write_file(QStringLiteral("PowerMeterData/PowerMeterDataFile_TPM_judged.csv"),
                                         QStringLiteral("2026-01-01 00:00:00")));
        for (pm_record& r : g_pm_setting.records)
            r.pass = 0;
        import_first_listed(w);
        QCOMPARE(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:5.000 dBm"));
        QCOMPARE(named_child<QLabel>(w, "lblFWD_TPM")->styleSheet(), passed);
        QCOMPARE(named_child<QLabel>(w, "lblPEAK_TPM")->styleSheet(), passed);
        // Limits that exclude the value shown turn it red at once.
        g_pm_setting.records[0].val_lmt_min = 6;
        QTest::keyClick(w, Qt::Key_F5); // every key press refreshes
        QCOMPARE(named_child<QLabel>(w, "lblFWD_TPM")->styleSheet(), pass_fail_style(false, 0));
    }

    void limits_follow_a_new_meter_type()
    {
        load_default_tpm_para();
        g_pm_setting.records[0].val_lmt_min = -40; // a TPM's forward limits, below a DPM's 0..53
        g_pm_setting.records[0].val_lmt_max = -1;
        g_pm_setting.records[2].val_lmt_min = 30; // a peak pair upside down: no entry
        g_pm_setting.records[2].val_lmt_max = 10; // gives it, so it reads back as its default
        save_tpm_dev_setting();
        session s;
        s.meter.serial = "PM0111234B";
        {
            // The pair upside down is told as a value lost as the screen opens; the limits
            // fitted to the DPM are said next, in a box that waits for its Ok.
            modal_answers fitted;
            fitted.others = modal_answers::leave_alone;
            QVERIFY(s.open());
            QTRY_VERIFY_WITH_TIMEOUT(fitted.boxes().size() >= 2, 30000);
            QVERIFY2(fitted.boxes().value(0).endsWith(QStringLiteral(
                         "TpmDevSetting.ini: These settings cannot be read: fValLmt_IDX_MIN_2, fValLmt_IDX_MAX_2. "
                         "Their defaults are in force; the file is kept as it is")),
                     qPrintable(fitted.boxes().join('\n')));
            QVERIFY2(fitted.boxes().value(1).contains(QStringLiteral("fit the DPM")), qPrintable(fitted.boxes().join('\n')));
        }
        QCOMPARE(g_pm_setting.dev_type_idx, 1);
        QCOMPARE(g_pm_setting.records[0].val_lmt_min, 0.0);
        QCOMPARE(g_pm_setting.records[0].val_lmt_max, 1.0);
        QCOMPARE(g_pm_setting.records[2].val_lmt_min, 0.0);
        QCOMPARE(g_pm_setting.records[2].val_lmt_max, 20.0);
        // A lower limit at or above the upper one is refused with the room there is.
        modal_answers user;
        user.others = modal_answers::leave_alone;
        user.typed << QStringLiteral("5");
        rvx_dlg_power_meter_set d(nullptr);
        d.show();
        d.on_edtLmtMin_Forward_clicked();
        QCOMPARE(user.boxes(), QStringList{QStringLiteral("Error: Minium Input Range: 0 dBm | Maxium Input Range: 0 dBm")});
        QCOMPARE(d.val_lmt[0][0], 0.0);
    }

    // A DPM's recording, then a TPM plugged in on the port found again: the forward
    // power recorded is not drawn, nor saved, under the TPM's "Average Power", and no
    // reading of the DPM shows as the TPM's; a box says the trend was dropped and why. Nothing of the TPM recorded: Save Data says
    // so and writes no file.
    void a_trend_is_not_kept_under_another_meters_meaning()
    {
        load_default_tpm_para();
        save_tpm_dev_setting();
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.serial = "PM0111234B"; // a DPM
        QVERIFY(s.open());
        QWidget* screen = s.screen.get();
        QCOMPARE(g_pm_setting.dev_type_idx, 1);
        button(screen, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(g_pm_series[0].size() >= 2, 5000);
        s.meter.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 8000);
        QCOMPARE(answers.boxes(),
                 QStringList{run_stopped_box("The power meter's port was lost.", g_pm_series[0].size())});
        QVERIFY(g_pm_series[0].size() >= 2); // the same meter may come back to it
        s.meter.serial = "PM0131234A"; // a TPM
        QVERIFY(s.meter.start());
        QTRY_VERIFY_WITH_TIMEOUT(button(screen, "btnStart")->isEnabled(), 10000);
        QCOMPARE(g_pm_setting.dev_type_idx, 0);
        for (const auto& series : g_pm_series)
            QVERIFY(series.isEmpty());
        // Nobody could be asked (the meter is another already): it is said.
        QTRY_COMPARE_WITH_TIMEOUT(answers.boxes().last(),
                                  QStringLiteral("Warning: The recorded trend was dropped | "
                                                 "A TPM answered on the port; the trend was of a DPM"),
                                  10000);
        // Both stand until Ok: the run stopped on a lost port, and the trend dropped.
        QCOMPARE(answers.waiting_boxes(), answers.boxes());
        const QwtPlotItemList curves = screen->findChild<QwtPlot*>()->itemList(QwtPlotItem::Rtti_PlotCurve);
        QCOMPARE(curves.size(), 10);
        for (QwtPlotItem* curve : curves)
            QCOMPARE(int(static_cast<QwtPlotCurve*>(curve)->dataSize()), 0);
        QCOMPARE(text_of(screen, "lblFWD_TPM"), QStringLiteral("Average Power:---"));

        const QStringList files_before = QDir(QStringLiteral("PowerMeterData")).entryList(QDir::Files);
        save_data(screen);
        QCOMPARE(answers.boxes().last(),
                 QStringLiteral("Error: No reading recorded | Try again once Run has recorded a reading"));
        QCOMPARE(QDir(QStringLiteral("PowerMeterData")).entryList(QDir::Files), files_before);
    }

    // A recording belongs to the band, time span, CCDF threshold and interval it was
    // taken with, which a saved file's header states for all its rows: a change in the
    // settings dialog that would drop it asks first; OK drops it, Cancel keeps it with
    // the settings it was recorded with (the other changes are taken). A change that
    // leaves each value's meaning (the limits, nothing at all) keeps it unasked.
    void a_trend_is_not_kept_under_other_settings_data()
    {
        QTest::addColumn<QString>("change"); // the key touched in the settings dialog
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing") << QString() << false << true << true;
        QTest::newRow("limit check") << QStringLiteral("chkLmtEn") << false << true << true;
        QTest::newRow("time span, OK") << QStringLiteral("rbTimeSpan150us") << true << true << false;
        QTest::newRow("band, OK") << QStringLiteral("rbFrq3") << true << true << false;
        QTest::newRow("time span, Cancel") << QStringLiteral("rbTimeSpan150us") << true << false << true;
        QTest::newRow("band, Cancel") << QStringLiteral("rbFrq3") << true << false << true;
    }
    void a_trend_is_not_kept_under_other_settings()
    {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        QFETCH(bool, answer);
        QFETCH(bool, kept);
        short_recording(true);
        g_pm_setting.time_span_idx = 0;
        g_pm_setting.frq_idx = 0;
        g_pm_setting.lmt_en = 0;
        save_tpm_dev_setting();
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        answers.question_answer = answer;
        session s;
        QVERIFY(s.open());
        QWidget* screen = s.screen.get();
        button(screen, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(answers.boxes(), QStringList{QStringLiteral("Tip: Finished. | ")}, 5000);
        QCOMPARE(g_pm_series[0].size(), 2);
        act_on_next_modal<rvx_dlg_power_meter_set>([&change](rvx_dlg_power_meter_set* d) {
            if (!change.isEmpty())
                named_child<QAbstractButton>(d, qPrintable(change))->click();
            named_child<QAbstractButton>(d, "chkLmtEn")->click(); // a change that is always taken
            button(d, "btnHome")->click();
        });
        button(screen, "btnSetting")->click();
        QStringList boxes{QStringLiteral("Tip: Finished. | ")};
        if (asked)
            boxes << QStringLiteral("Warning: Drop the recorded trend for the new settings? | "
                                    "Cancel keeps it with its band, time span, CCDF and interval");
        QCOMPARE(answers.boxes(), boxes);
        QCOMPARE(int(g_pm_setting.lmt_en), change == QLatin1String("chkLmtEn") ? 0 : 1);
        // Cancel keeps the setting the trend was recorded with, in force and stored.
        const bool changed = asked && answer;
        QCOMPARE(g_pm_setting.time_span_idx, changed && change == QLatin1String("rbTimeSpan150us") ? 2 : 0);
        QCOMPARE(g_pm_setting.frq_idx, changed && change == QLatin1String("rbFrq3") ? 3 : 0);
        QCOMPARE(g_pm_series[0].size(), kept ? 2 : 0);
        QCOMPARE(text_of(screen, "lblFWD_TPM"),
                 kept ? QStringLiteral("Average Power:-12.340 dBm") : QStringLiteral("Average Power:---"));
        const QwtPlotItemList curves = screen->findChild<QwtPlot*>()->itemList(QwtPlotItem::Rtti_PlotCurve);
        QCOMPARE(int(static_cast<QwtPlotCurve*>(curves[0])->dataSize()), kept ? 2 : 0);
        // What is in force is what is stored.
        const pm_setting in_force = g_pm_setting;
        QVERIFY(load_tpm_dev_setting());
        const pm_setting stored = g_pm_setting;
        g_pm_setting = in_force;
        QCOMPARE(stored.time_span_idx, in_force.time_span_idx);
        QCOMPARE(stored.frq_idx, in_force.frq_idx);
    }

    void busy_mark_idles_after_unplugging()
    {
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        QVERIFY(s.open());
        QLabel* mark = named_child<QLabel>(s.screen.get(), "lblBusyMark");
        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(mark->text().startsWith(QLatin1Char('>')), 30000);
        s.meter.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(mark->text(), QStringLiteral("Idle"), 30000);
        QCOMPARE(int(g_pm_setting.running), 0);
    }

    // The state word and the clock stand on the title strip: they read on it in every
    // scheme (black "Idle" on Black-White's grey strip read at 3.66:1).
    void status_words_read_on_the_title_strip_data() { add_display_mode_rows(); }
    void status_words_read_on_the_title_strip()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        session s;
        QVERIFY(s.open());
        QWidget* screen = s.screen.get();
        QLabel* mark = named_child<QLabel>(screen, "lblBusyMark");
        QTRY_COMPARE_WITH_TIMEOUT(mark->text(), QStringLiteral("Idle"), 30000);
        for (const char* name : {"lblBusyMark", "lblTime"}) {
            const double ratio = screen_checks::text_contrast(screen, named_child<QLabel>(screen, name));
            QVERIFY2(ratio >= screen_checks::k_text_contrast,
                     qPrintable(QStringLiteral("%1 at %2:1").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2)));
        }
    }

    // The readings page of a found meter in every language and scheme passes every
    // screen check: the texts read, fit and keep clear of their frames ("Parámetros" was
    // cut in Spanish).
    void readings_page_passes_the_screen_checks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("serial");
        // A TPM's page holds four readings, a DPM's seven above the same plot.
        for (const char* meter : {"TPM", "DPM"})
            for (int m = 0; m < 4; ++m)
                for (const shown_language& l : k_shown_languages)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 mode %3").arg(QLatin1String(meter), QLatin1String(l.name)).arg(m)))
                        << m << QString::fromLatin1(l.catalogue) << l.language
                        << QByteArray(meter[0] == 'T' ? "PM0131234A" : "PM0111234B");
    }
    void readings_page_passes_the_screen_checks()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(QByteArray, serial);
        const screen_language in_language(catalogue, language);
        QVERIFY(in_language.lang.loaded);
        display_mode_scope scope(mode);
        session s;
        s.meter.serial = serial;
        QVERIFY(s.open());
        QWidget* screen = s.screen.get();
        QTRY_VERIFY(!named_child<QLabel>(screen, "lblBusyMark")->text().isEmpty());
        // The layout the texts ask for in place, as the event loop puts it for the user.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(screen->size(), QSize(800, 480));
        save_shot(screen, QStringLiteral("pm_page_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        const QStringList problems = screen_checks::screen_problems(screen, screen_checks::device_screen());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void low_battery_warns_while_the_alarm_is_on()
    {
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        rvx_dlg_power_meter screen(nullptr);
        screen.show();
        g_low_battery_alarm = 0;
        QVERIFY(QMetaObject::invokeMethod(&screen, "batterycharging_checkover", Q_ARG(int, 4)));
        QCOMPARE(button(&screen, "btnBatteryStatus")->styleSheet(), g_battery_styles[4]);
        QVERIFY(answers.boxes().isEmpty());
        g_low_battery_alarm = 1;
        QVERIFY(QMetaObject::invokeMethod(&screen, "batterycharging_checkover", Q_ARG(int, 4)));
        QCOMPARE(answers.boxes().size(), 1);
        QVERIFY(answers.boxes()[0].startsWith(QStringLiteral("Warning: POWER IS LOW")));
    }

    void escape_inert_during_a_run_and_import_disabled()
    {
        session s;
        QVERIFY(s.open());
        button(s.screen.get(), "btnStart")->click();
        QTest::keyClick(s.screen.get(), Qt::Key_Escape);
        QVERIFY(s.screen->isVisible());
        QVERIFY(!button(s.screen.get(), "btnFileImportData")->isEnabled());
        QVERIFY(!button(s.screen.get(), "btnMode")->isEnabled());
        button(s.screen.get(), "btnStart")->click();
        QVERIFY(button(s.screen.get(), "btnFileImportData")->isEnabled());
        QTest::keyClick(s.screen.get(), Qt::Key_Escape);
        QVERIFY(!s.screen->isVisible());
    }

    void dpm_readings_limits_and_axes()
    {
        load_default_tpm_para();
        g_pm_setting.lmt_en = 1;
        g_pm_setting.records[1].val_lmt_min = 16; // reflected 15 dBm fails
        save_tpm_dev_setting();
        session s;
        s.meter.serial = "PM0111234B";
        s.meter.normal[0] = 1500; // forward 15 dBm
        s.meter.normal[1] = 1500; // reflected 15 dBm: total reflection, no finite VSWR, said so
        s.meter.normal[2] = 2000;
        QVERIFY(s.open());
        QCOMPARE(g_pm_setting.dev_type_idx, 1);
        button(s.screen.get(), "btnStart")->click();
        QWidget* w = s.screen.get();
        QTRY_COMPARE_WITH_TIMEOUT(text_of(w, "lblRL_DPM"), QStringLiteral("RL:0.00 dB"), 30000);
        QCOMPARE(text_of(w, "lblVSWR_DPM"), QStringLiteral("VSWR:Total reflection"));
        button(s.screen.get(), "btnStart")->click();
        QCOMPARE(named_child<QStackedWidget>(w, "stackedWidgetDevMode")->currentIndex(), 2);
        QCOMPARE(named_child<QLabel>(w, "lblFWD_DPM")->styleSheet(), pass_fail_style(true, current_display_mode()));
        QCOMPARE(named_child<QLabel>(w, "lblRFL_DPM")->styleSheet(), pass_fail_style(false, current_display_mode()));
        QCOMPARE(text_of(w, "lblXMax"), QStringLiteral("360"));
        auto* plot = w->findChild<QwtPlot*>();
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 180.0);
        // The "Reflected Power" tab shows curve 1 on -30..70.
        auto bars = w->findChildren<QTabBar*>();
        for (QTabBar* bar : bars)
            if (bar->count() == 3)
                bar->setCurrentIndex(1);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -30.0);
        button(w, "btnUnit")->click();
        QCOMPARE(text_of(w, "lblFWD_DPM"), QStringLiteral("Forward Power:31.623 mW"));
        for (int mode = 0; mode < 4; ++mode) {
            display_mode_scope scope(mode);
            QTest::keyClick(w, Qt::Key_F2); // steps from the mode in force
            save_shot(w, QStringLiteral("pm_dpm_mode%1").arg(current_display_mode()));
            // A passed reading stays readable on the mode's window.
            const QColor window = display_window_color(current_display_mode());
            // Grabbed from the window: a label grabbed alone misses the window behind it.
            const QLabel* fwd = named_child<QLabel>(w, "lblFWD_DPM");
            const QColor text = farthest_from(w->grab(QRect(fwd->mapTo(w, QPoint()), fwd->size())).toImage(), window);
            const double ratio = contrast_ratio(text, window);
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("mode %1: %2 on %3, %4")
                                                  .arg(current_display_mode())
                                                  .arg(text.name(), window.name())
                                                  .arg(ratio)));
        }
    }

    // Each trend curve stands out from the plot of the display mode (blue once stayed on
    // the dark plots of modes 2 and 3, green on the light ones).
    // Every value on a DPM's panel follows from the readings beside it: dashes before
    // any reading; after an import the file's last row with its return loss, VSWR and
    // crest, nothing left from the run before, and no CCDF, which the file does not
    // hold. An import dialog left without importing changes nothing.
    void dpm_readings_follow_from_the_readings_shown()
    {
        short_recording(false);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.serial = "PM0111234B";
        s.meter.normal[0] = 1500; // forward 15 dBm
        s.meter.normal[1] = 1000; // reflected 10 dBm
        s.meter.normal[2] = 2000; // peak 20 dBm
        s.meter.normal[4] = 345;  // CCDF 34.5 %
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        const auto shown = [w] {
            QStringList out;
            for (const char* name : {"lblFWD_DPM", "lblRFL_DPM", "lblPEAK_DPM", "lblRL_DPM", "lblVSWR_DPM",
                                     "lblCREST_DPM", "lblCCDF_DPM"})
                out << text_of(w, name);
            return out;
        };
        const auto import_only = [w](const QByteArray& last_rows) { import_dpm_rows(w, last_rows); };
        QCOMPARE(shown(), (QStringList{"Forward Power:---", "Reflected Power:---", "Peak Power:---", "RL:---",
                                       "VSWR:---", "CREST:---", "CCDF:---"}));

        import_only("10,10,10,\n40,30,45,\n");
        QCOMPARE(shown(), (QStringList{"Forward Power:40.000 dBm", "Reflected Power:30.000 dBm", "Peak Power:45.000 dBm",
                                       "RL:10.00 dB", "VSWR:1.92 ", "CREST:5.00 dB", "CCDF:---"}));

        button(w, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.boxes().contains(QStringLiteral("Tip: Finished. | ")), 30000);
        // Stopped, the readings are the trend's last sample, as a file saved now shows
        // them: a DPM's CCDF is none of the trend's.
        const QStringList last_sample{"Forward Power:15.000 dBm", "Reflected Power:10.000 dBm", "Peak Power:20.000 dBm",
                               "RL:5.00 dB", "VSWR:3.57 ", "CREST:5.00 dB", "CCDF:---"};
        QCOMPARE(shown(), last_sample);
        act_on_next_modal<rvx_save_import>([](rvx_save_import* d) { button(d, "btnSaveImportBack")->click(); });
        button(w, "btnFileImportData")->click();
        QCOMPARE(shown(), last_sample);

        import_only("40,30,45,\n28.14,-0.55,30,\n");
        QCOMPARE(shown(), (QStringList{"Forward Power:28.140 dBm", "Reflected Power:-0.550 dBm", "Peak Power:30.000 dBm",
                                       "RL:28.69 dB", "VSWR:1.08 ", "CREST:1.86 dB", "CCDF:---"}));

        // An open or shorted feeder: total reflection has no finite VSWR, never the 1.00
        // of a matched load; a reflected power read above the forward one has neither a
        // return loss nor a VSWR. Both are told in words, not as dashes or a number.
        import_only("40,30,45,\n20,20,22,\n");
        QCOMPARE(shown(), (QStringList{"Forward Power:20.000 dBm", "Reflected Power:20.000 dBm", "Peak Power:22.000 dBm",
                                       "RL:0.00 dB", "VSWR:Total reflection", "CREST:2.00 dB", "CCDF:---"}));
        import_only("40,30,45,\n10,15,12,\n");
        QCOMPARE(shown(), (QStringList{"Forward Power:10.000 dBm", "Reflected Power:15.000 dBm", "Peak Power:12.000 dBm",
                                       "RL:Reflected > forward", "VSWR:Reflected > forward", "CREST:2.00 dB",
                                       "CCDF:---"}));
    }

    // A meter on the line reading more reflected than forward power: no load gives it,
    // and neither the return loss nor the VSWR is shown as a number.
    void reflected_above_forward_is_told_in_words()
    {
        short_recording(false);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.serial = "PM0111234B"; // a DPM
        s.meter.normal[0] = 1000; // forward 10 dBm
        s.meter.normal[1] = 2000; // reflected 20 dBm
        s.meter.normal[2] = 2500;
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        button(w, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.boxes().contains(QStringLiteral("Tip: Finished. | ")), 30000);
        QCOMPARE(QStringList({text_of(w, "lblRL_DPM"), text_of(w, "lblVSWR_DPM")}),
                 QStringList({"RL:Reflected > forward", "VSWR:Reflected > forward"}));
    }

    // The largest powers a meter's frame carries (327.67 dBm), read in milliwatts, make
    // read-outs longer than their places: each is shortened at its end (the whole text
    // its tool tip) and the screen keeps the display's size with every read-out on it. A
    // file with such a power, which no meter measures, is refused and leaves the
    // read-outs as they were.
    void extreme_readings_keep_the_screen_on_the_display()
    {
        short_recording(false);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.serial = "PM0111234B";
        // The strongest readings a meter measures: +-100 dBm.
        s.meter.normal[0] = 10000;
        s.meter.normal[1] = -10000;
        s.meter.normal[2] = 10000;
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        button(w, "btnUnit")->click();
        button(w, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.boxes().contains(QStringLiteral("Tip: Finished. | ")), 30000);
        QCoreApplication::sendPostedEvents(); // the layout the new texts ask for
        const char* const readouts[] = {"lblFWD_DPM", "lblRFL_DPM", "lblPEAK_DPM", "lblRL_DPM", "lblCREST_DPM"};
        QCOMPARE(w->size(), QSize(800, 480));
        const QRect display(QPoint(0, 0), QSize(800, 480));
        QStringList shown;
        for (const char* name : readouts) {
            auto* label = named_child<QLabel>(w, name);
            QVERIFY2(display.contains(QRect(label->mapTo(w, QPoint(0, 0)), label->size())), name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
            shown << label->text();
        }
        auto* forward = named_child<QLabel>(w, "lblFWD_DPM");
        QCOMPARE(forward->text(), QStringLiteral("Forward Power:") + QString::number(std::pow(10.0, 10.0), 'f', 3)
                                      + QStringLiteral(" mW"));

        import_dpm_rows(w, "327.67,-327.68,327.67,\n");
        const QStringList boxes = answers.boxes();
        QVERIFY2(!boxes.isEmpty() && boxes.last().contains(QStringLiteral(": The file is damaged or incomplete | ")),
                 qPrintable(boxes.join('|')));
        QCOMPARE(w->size(), QSize(800, 480));
        for (int k = 0; k < int(std::size(readouts)); ++k)
            QCOMPARE(named_child<QLabel>(w, readouts[k])->text(), shown[k]);
    }

    // Frames whose 16 bits carry what no meter measures (a peak of 327.67 dBm, a CCDF of
    // 3276.7 %): the screen names each such reading, and what derives from it, as out of
    // range and shows the others. No row is recorded that a file could not hold: the
    // sample waits for a whole frame, and a meter that sends none ends the run with a
    // box naming the readings. The next run takes the meter's real readings.
    void an_impossible_reading_is_named_and_the_others_shown()
    {
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.normal[0] = 1500;  // average 15 dBm
        s.meter.normal[2] = 32767; // peak 327.67 dBm
        s.meter.normal[4] = 32767; // CCDF 3276.7 %
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        button(w, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:15.000 dBm"), 30000);
        QCOMPARE(text_of(w, "lblPEAK_TPM"), QStringLiteral("Peak Power:Out of range"));
        QCOMPARE(text_of(w, "lblCREST_TPM"), QStringLiteral("Crest Factor:Out of range"));
        QCOMPARE(text_of(w, "lblCCDF_TPM"), QStringLiteral("CCDF:Out of range"));
        QTRY_VERIFY_WITH_TIMEOUT(!answers.boxes().isEmpty(), 30000);
        QCOMPARE(answers.boxes(), QStringList{run_stopped_box(
                                      "The power meter's readings are out of range: Peak Power, Crest Factor, CCDF", 0)});
        for (int i = 0; i < 10; ++i)
            QVERIFY(g_pm_series[i].isEmpty());
        QCOMPARE(int(g_pm_setting.running), 0);

        // Stopped while a reading is out of range, it stays said so; a file imported
        // then shows its own readings.
        QTRY_VERIFY_WITH_TIMEOUT(!s.meter.streaming, 30000);
        button(w, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(text_of(w, "lblPEAK_TPM"), QStringLiteral("Peak Power:Out of range"), 30000);
        button(w, "btnStart")->click();
        QCOMPARE(text_of(w, "lblPEAK_TPM"), QStringLiteral("Peak Power:Out of range"));
        QDir(QStringLiteral("PowerMeterData")).removeRecursively();
        QDir().mkpath(QStringLiteral("PowerMeterData"));
        for (int i : {0, 2, 3, 4})
            g_pm_series[i] = {QPointF(0, 5)};
        QVERIFY(pm_data_file::write_file(QStringLiteral("PowerMeterData/PowerMeterDataFile_TPM_1.csv"),
                                         QStringLiteral("2026-01-01 00:00:00")));
        import_first_listed(w);
        QCOMPARE(text_of(w, "lblPEAK_TPM"), QStringLiteral("Peak Power:5.000 dBm"));
        QCOMPARE(text_of(w, "lblCCDF_TPM"), QStringLiteral("CCDF:5.00 %"));

        s.meter.normal[2] = 1800;
        s.meter.normal[4] = 500;
        QTRY_VERIFY_WITH_TIMEOUT(!s.meter.streaming, 30000);
        button(w, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(text_of(w, "lblPEAK_TPM"), QStringLiteral("Peak Power:18.000 dBm"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!g_pm_series[2].isEmpty(), 30000);
        for (const QPointF& p : std::as_const(g_pm_series[2]))
            QCOMPARE(p.y(), 18.0);
        button(w, "btnStart")->click();
    }

    // Every reading of a page said out of range, in each language: each label shows its
    // whole text inside its place, and so does the box that then stops the run, naming
    // them all and what is kept.
    void out_of_range_readings_fit_in_every_language_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("serial");
        for (const char* meter : {"TPM", "DPM"})
            for (const shown_language& l : k_shown_languages)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(meter), QLatin1String(l.name))))
                    << QString::fromLatin1(l.catalogue) << l.language
                    << QByteArray(meter[0] == 'T' ? "PM0131234A" : "PM0111234B");
    }
    void out_of_range_readings_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(QByteArray, serial);
        const screen_language in_language(catalogue, language);
        QVERIFY(in_language.lang.loaded);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.serial = serial;
        for (int i : {0, 1, 2, 4})
            s.meter.normal[i] = 32767;
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        const bool dpm = serial[4] == '1';
        const QList<const char*> readouts = dpm ? QList<const char*>{"lblFWD_DPM", "lblRFL_DPM", "lblPEAK_DPM",
                                                                     "lblCREST_DPM", "lblCCDF_DPM", "lblRL_DPM",
                                                                     "lblVSWR_DPM"}
                                                : QList<const char*>{"lblFWD_TPM", "lblPEAK_TPM", "lblCREST_TPM",
                                                                     "lblCCDF_TPM"};
        const QString out_of_range = QCoreApplication::translate("rvx_dlg_power_meter", "Out of range");
        button(w, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(text_in_label(named_child<QLabel>(w, readouts.last())).endsWith(out_of_range), 30000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(w->size(), QSize(800, 480));
        for (const char* name : readouts) {
            auto* label = named_child<QLabel>(w, name);
            QVERIFY2(text_in_label(label).endsWith(out_of_range), name);
            QCOMPARE(label->text(), text_in_label(label));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
        }
        // No whole frame comes: the run stops with a box that passes the screen checks.
        QStringList box_problems;
        bool box_checked = false;
        answers.then([&](QDialog* box) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            box_problems = screen_checks::screen_problems(box, screen_checks::device_screen());
            box_checked = true;
            modal_answers::ok_or_close(box);
        });
        QTRY_VERIFY_WITH_TIMEOUT(box_checked, 30000);
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log[0].line2,
                 QCoreApplication::translate("rvx_dlg_power_meter", "The run stopped; no sample had been recorded"));
        QVERIFY2(box_problems.isEmpty(), qPrintable(box_problems.join(QLatin1Char('\n'))));
        QCOMPARE(int(g_pm_setting.running), 0);
    }

    // A new run shows none of the last run's readings as current: dashes until its own
    // first reading. A meter that then streams a reading no meter measures is told apart
    // from a silent one.
    void a_new_run_shows_no_reading_of_the_last()
    {
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.normal[0] = 1000; // average 10 dBm
        s.meter.normal[2] = 1300; // peak 13 dBm
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        const char* const readings[4] = {"lblFWD_TPM", "lblPEAK_TPM", "lblCREST_TPM", "lblCCDF_TPM"};
        auto shown = [&] {
            QStringList out;
            for (const char* r : readings)
                out << text_of(w, r);
            return out;
        };
        const QStringList dashes = {"Average Power:---", "Peak Power:---", "Crest Factor:---", "CCDF:---"};
        button(w, "btnStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:10.000 dBm"), 30000);
        QCOMPARE(text_of(w, "lblPEAK_TPM"), QStringLiteral("Peak Power:13.000 dBm"));
        // A sample of the trend recorded (at the run's interval, after the first reading).
        QTRY_VERIFY_WITH_TIMEOUT(!g_pm_series[0].isEmpty(), 30000);
        button(w, "btnStart")->click(); // Stop: the last readings stay on show
        QCOMPARE(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:10.000 dBm"));
        QTRY_VERIFY_WITH_TIMEOUT(!s.meter.streaming, 30000);

        s.meter.normal[0] = 32767; // 327.67 dBm: the average, and the crest factor with it
        const int streamed = s.meter.frames_streamed;
        // The run recorded a trend: Run asks before a new run drops it; Cancel keeps the
        // trend and the readings, and no run starts.
        const QString question = QStringLiteral("Warning: Start a new run and drop the recorded trend? | "
                                                "Cancel keeps it on the screen, where Save Data stores it");
        const int recorded = g_pm_series[0].size();
        answers.question_answer = false;
        button(w, "btnStart")->click();
        QCOMPARE(answers.boxes(), QStringList{question});
        QCOMPARE(int(g_pm_setting.running), 0);
        QCOMPARE(g_pm_series[0].size(), recorded);
        QCOMPARE(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:10.000 dBm"));
        QCOMPARE(button(w, "btnStart")->text(), QStringLiteral("Run"));
        answers.question_answer = true;
        button(w, "btnStart")->click();
        QCOMPARE(shown(), dashes);
        QTRY_VERIFY_WITH_TIMEOUT(s.meter.frames_streamed >= streamed + 5, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"Average Power:Out of range", "Peak Power:13.000 dBm",
                                                        "Crest Factor:Out of range", "CCDF:56.70 %"}),
                                  30000);
        QTRY_COMPARE_WITH_TIMEOUT(answers.boxes().size(), 3, 30000);
        QCOMPARE(answers.boxes(), (QStringList{question, question,
                                               run_stopped_box(
                                                   "The power meter's readings are out of range: Average Power, Crest Factor", 0)}));
        QCOMPARE(shown(), dashes);
        QVERIFY(g_pm_series[0].isEmpty());
        QCOMPARE(int(g_pm_setting.running), 0);
    }

    void trend_curves_stand_out_from_the_plot_data() { add_display_mode_rows(); }
    void trend_curves_stand_out_from_the_plot()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        session s;
        QVERIFY(s.open());
        auto* plot = s.screen->findChild<QwtPlot*>();
        QCOMPARE(plot->palette().color(QPalette::Window), plot_background(mode));
        const QColor behind = plot_canvas(mode);
        const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
        QCOMPARE(curves.size(), 10);
        for (QwtPlotItem* item : curves) {
            const QColor pen = static_cast<QwtPlotCurve*>(item)->pen().color();
            QVERIFY2(contrast_ratio(pen, behind) >= 3.0, qPrintable(QStringLiteral("%1 on %2").arg(pen.name(), behind.name())));
        }
    }

    void f2_cycles_and_saves_the_display_mode()
    {
        display_mode_scope scope(1);
        session s;
        QVERIFY(s.open());
        QTest::keyClick(s.screen.get(), Qt::Key_F2);
        QCOMPARE(g_system_setting.display_mode_index, 2);
        QCOMPARE(button(s.screen.get(), "btnStart")->styleSheet(), g_button_styles[2]);
        load_default_system_para();
        load_system_setting();
        QCOMPARE(g_system_setting.display_mode_index, 2);
    }

    // F2 on the start-up page, a meter not answering yet: its title and message take the
    // new scheme with the window, in whichever scheme it starts (Black-White's black
    // message stayed on High Contrast's dark window, 1.56:1).
    void start_up_page_follows_f2_data() { add_display_mode_rows(); }
    void start_up_page_follows_f2()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        rvx_dlg_power_meter::set_tick_ms(600000); // no tick: the page stays as it is
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.silent = true;
        QVERIFY(s.open(false));
        QWidget* screen = s.screen.get();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QVERIFY(!on_main_page(screen));
        QTest::keyClick(screen, Qt::Key_F2);
        QCOMPARE(g_system_setting.display_mode_index, (mode + 1) % 4);
        QVERIFY(!on_main_page(screen));
        const QStringList problems = screen_checks::text_contrast_problems(screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The page's outline stands out from the window too (white on Black-White's grey
        // did not): the middle of its bottom line.
        const QPoint corner = named_child<QLabel>(screen, "lblTitle")->geometry().topLeft();
        const QPoint on_line = corner + QPoint((screen->width() - 301) / 2, screen->height() - 181);
        const QColor line = screen->grab().toImage().pixelColor(on_line);
        const double ratio = contrast_ratio(line, display_window_color((mode + 1) % 4));
        QVERIFY2(ratio >= screen_checks::k_graphic_contrast, qPrintable(QString::number(ratio)));
        save_shot(screen, QStringLiteral("pm_start_after_f2_from_mode%1").arg(mode));
        QVERIFY(answers.boxes().isEmpty());
    }

    void picture_and_data_files()
    {
        QFile::remove(QStringLiteral("orginal_powermeter_capture.png"));
        QFile::remove(QStringLiteral("scaled_capture.png"));
        short_recording(false);
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        QVERIFY(s.open());
        front_dialog::text_at_show title(named_child<QLabel>(s.screen.get(), "lblTime"), "rvx_preview_screen");
        act_on_next_modal<rvx_preview_screen>([](rvx_preview_screen* p) { button(p, "btnPreviewScreenBack")->click(); });
        QTest::keyClick(s.screen.get(), Qt::Key_F3);
        QVERIFY(title.text.startsWith(QStringLiteral("SN:") + g_device_sn + QStringLiteral("   ")));
        QVERIFY(QFile::exists(QStringLiteral("orginal_powermeter_capture.png")));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        QCOMPARE(g_file_op_mode, 8);

        button(s.screen.get(), "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.boxes().contains(QStringLiteral("Tip: Finished. | ")), 30000);
        const QVector<QPointF> recorded = g_pm_series[0];
        QDir(QStringLiteral("PowerMeterData")).removeRecursively();
        QDir().mkpath(QStringLiteral("PowerMeterData"));
        act_on_next_modal<rvx_save_import>([](rvx_save_import* d) { button(d, "btnSaveImportOK")->click(); });
        QTest::keyClick(s.screen.get(), Qt::Key_F4);
        const QStringList files = QDir(QStringLiteral("PowerMeterData")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].startsWith(QStringLiteral("PowerMeterDataFile_TPM_")) && files[0].endsWith(".csv"));

        g_pm_setting.records[0].value = 99;
        import_first_listed(s.screen.get());
        QCOMPARE(g_pm_series[0], recorded);
        QCOMPARE(g_pm_setting.records[0].value, recorded.last().y());
    }

    // A meter reading outside the plot (-55 dBm average, 30 dBm peak on a -40..25 plot)
    // is drawn at the plot's edge but recorded, saved and imported again as read: the
    // file once held -40 and 25 and, imported, a crest factor that was no longer peak
    // minus average.
    void readings_outside_the_plot_are_saved_as_read()
    {
        short_recording(false);
        g_pm_setting.lmt_en = 1;
        g_pm_setting.plot_total_seconds = 4;
        save_tpm_dev_setting();
        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        s.meter.normal[0] = -5500; // average -55 dBm
        s.meter.normal[2] = 3000;  // peak 30 dBm
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        const QStringList read = {"Average Power:-55.000 dBm", "Peak Power:30.000 dBm", "Crest Factor:85.000 dB"};
        const auto shown = [w] {
            return QStringList{text_of(w, "lblFWD_TPM"), text_of(w, "lblPEAK_TPM"), text_of(w, "lblCREST_TPM")};
        };
        const QwtPlotItemList curves = w->findChild<QwtPlot*>()->itemList(QwtPlotItem::Rtti_PlotCurve);
        QCOMPARE(curves.size(), 10);
        const auto drawn = [&curves](int i) {
            const QwtSeriesData<QPointF>* data = static_cast<QwtPlotCurve*>(curves[i])->data();
            return data->size() > 0 ? data->sample(data->size() - 1).y() : qQNaN();
        };
        button(w, "btnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.boxes().contains(QStringLiteral("Tip: Finished. | ")), 30000);
        QCOMPARE(shown(), read);
        QCOMPARE(drawn(0), -40.0); // the curves keep to the plot
        QCOMPARE(drawn(2), 25.0);

        QDir(QStringLiteral("PowerMeterData")).removeRecursively();
        QDir().mkpath(QStringLiteral("PowerMeterData"));
        save_data(w);
        const QStringList files = QDir(QStringLiteral("PowerMeterData")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile saved(QStringLiteral("PowerMeterData/") + files[0]);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        QCOMPARE(lines.size(), 9 + 3 + 1); // three samples over 4 s, and the end after the last line feed
        for (int k = 9; k < 12; ++k)
            QVERIFY2(lines[k].startsWith("-55,30,85,"), lines[k].constData());

        for (int i : {0, 2, 3})
            g_pm_setting.records[i].value = 0;
        import_first_listed(w);
        QCOMPARE(shown(), read);
        QCOMPARE(drawn(0), -40.0);
        QCOMPARE(drawn(2), 25.0);
    }

    // The longest recording the settings allow, 1 s for 7200 s, is 7201 samples: its
    // file comes in whole through the import dialog and is saved again whole. The
    // reader stopped at 4096 lines: 4087 samples, and "File Operation Finished".
    void longest_recording_imports_and_saves_whole()
    {
        QDir(QStringLiteral("PowerMeterData")).removeRecursively();
        QDir().mkpath(QStringLiteral("PowerMeterData"));
        QByteArray text = "File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,1\nTotal Time(s):,7200\n"
                          "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,12-22-2016 14:05\n"
                          "Average Power,Peak Power,Crest Factor,CCDF,\n";
        for (int k = 0; k < 7201; ++k)
            text += QByteArray::number(-20 + k % 10) + ",-10,5,1,\n";
        QFile fixture(QStringLiteral("PowerMeterData/PowerMeterDataFile_TPM_long.csv"));
        QVERIFY(fixture.open(QIODevice::WriteOnly) && fixture.write(text) == text.size());
        fixture.close();

        modal_answers answers;
        answers.others = modal_answers::leave_alone;
        session s;
        QVERIFY(s.open());
        QWidget* w = s.screen.get();
        import_first_listed(w);
        QCOMPARE(answers.boxes(), QStringList{QStringLiteral("Tip: File Operation Finished | PowerMeterDataFile_TPM_long.csv "
                                                             "was imported: it replaced the recorded trend and the "
                                                             "meter's settings")});
        for (int i : {0, 2, 3, 4})
            QCOMPARE(g_pm_series[i].size(), 7201);
        QCOMPARE(text_of(w, "lblFWD_TPM"), QStringLiteral("Average Power:-20.000 dBm")); // sample 7200
        QCOMPARE(w->findChild<QwtPlot*>()->axisScaleDiv(QwtPlot::xBottom).upperBound(), 7200.0);

        save_data(w);
        QStringList files = QDir(QStringLiteral("PowerMeterData")).entryList(QDir::Files);
        files.removeOne(QStringLiteral("PowerMeterDataFile_TPM_long.csv"));
        QCOMPARE(files.size(), 1);
        QFile saved(QStringLiteral("PowerMeterData/") + files[0]);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray written = saved.readAll();
        QCOMPARE(written.count('\n'), 9 + 7201);
        QVERIFY(written.contains("\nInterval(s):,1\nTotal Time(s):,7200\n"));
        // Everything after the date line as it came in.
        QCOMPARE(written.mid(written.indexOf("Average Power")), text.mid(text.indexOf("Average Power")));
    }

    // Return, and Run, over a recorded trend, in each language: the question opens on
    // Cancel, reads whole and translated, and Cancel keeps the screen and the trend; Ok
    // leaves.
    void return_question_reads_in_every_language_data() { add_language_rows(); }
    void return_question_reads_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        screen_language lang(catalogue, language);
        QVERIFY(lang.lang.loaded);
        rvx_dlg_power_meter::set_tick_ms(600000); // no tick: nothing but the question moves
        rvx_dlg_power_meter screen(nullptr);
        screen.show();
        g_pm_series[0].append(QPointF(0, -12.5));
        for (const bool ok : {false, true}) {
            QStringList problems;
            modal_answers answers(&screen);
            answers.guard();
            answers.act = [&](QDialog* box) {
                problems << screen_checks::cut_text_problems(box)
                         << screen_checks::geometry_problems(box, QRect(0, 0, 800, 480))
                         << screen_checks::untranslated_text_problems(box, language);
                if (!box->focusWidget() || box->focusWidget()->objectName() != QLatin1String("btnCancelA"))
                    problems << QStringLiteral("the question does not open on Cancel");
                modal_answers::answer_box(box, ok);
            };
            if (!ok) {
                // Run over the trend asks the same way (no meter here: Cancel alone).
                QVERIFY(QMetaObject::invokeMethod(&screen, "on_btnStart_clicked"));
                QCOMPARE(answers.shown("rvx_message_box"), 1);
                QCOMPARE(int(g_pm_setting.running), 0);
            }
            button(&screen, "btnHome")->click();
            QCOMPARE(answers.shown("rvx_message_box"), ok ? 1 : 2);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
            QCOMPARE(screen.isVisible(), !ok);
            QCOMPARE(g_pm_series[0].size(), 1);
        }
    }

    void pages_in_every_mode_and_language_data() { add_language_rows(); }
    void pages_in_every_mode_and_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        const QString tag = QTest::currentDataTag();
        // A user frequency with decimals is the band label's longest text.
        g_pm_setting.frq_type_idx = 1;
        g_pm_setting.frq = 1234.57;
        save_tpm_dev_setting();
        for (int mode = 0; mode < 4; ++mode) {
            display_mode_scope scope(mode);
            rvx_dlg_power_meter screen(nullptr);
            screen.show();
            QVERIFY(QMetaObject::invokeMethod(&screen, "ui_update"));
            QVERIFY(text_of(&screen, "lblFrq").contains(QLatin1String("1234.57 MHz")));
            QVERIFY(!on_main_page(&screen));
            if (language == 1)
                QCOMPARE(text_of(&screen, "lblMsg"), QStringLiteral("Power Meter Init...  "));
            save_shot(&screen, QStringLiteral("pm_start_%1_mode%2").arg(tag).arg(mode));
            for (int config = 0; config < 4; ++config) {
                named_child<QStackedWidget>(&screen, "stackedWidget")->setCurrentIndex(0);
                named_child<QStackedWidget>(&screen, "stackedWidgetDevMode")->setCurrentIndex(config);
                named_child<QStackedWidget>(&screen, "stackedWidgetTabBar")->setCurrentIndex(config);
                const QStringList clipped = clipped_texts(&screen);
                QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
                save_shot(&screen, QStringLiteral("pm_page%1_%2_mode%3").arg(config).arg(tag).arg(mode));
            }
        }
    }
};

int main(int argc, char** argv)
{
    return run_functions_apart<tst_pm_screen>(argc, argv);
}
#include "tst_pm_screen.moc"
