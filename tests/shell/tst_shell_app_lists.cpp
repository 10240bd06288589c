// The running program's cable and signal-standard lists, from outside: a list stored by
// a PC over the link that the list would not read back whole is refused (no answer,
// the reason in the log) and the list in force stays; one stored while the list is open
// stays after the user's Ok; a list file found damaged is said when the list opens,
// which offers the built-in list, and a damaged standard in it is refused where it is
// picked. Played by the user on the panel and by a PC on a pseudo-terminal.
#include "program_with_pc.h"
#include "file_bytes.h"

#include "app/base/file_io.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "measure_setup/core/param_list.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;

namespace {

// Runs `read` with the working directory `work`, where the program keeps its files.
template <typename F>
void in_dir(const QString& work, F read)
{
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    read();
    QVERIFY(QDir::setCurrent(here));
}

// The cable or signal list file the program keeps in `work`.
QByteArray stored_list_bytes(const QString& work, bool cable)
{
    QByteArray bytes;
    read_file_bytes(work + QLatin1Char('/') + g_data_dir + (cable ? QStringLiteral("/cable_para.csv") : QStringLiteral("/signal_para.csv")),
                    &bytes);
    return bytes;
}

// The cable list file the program keeps in `work`, read by the list's read form.
measure_setup::param_list stored_cables(const QString& work)
{
    return measure_setup::parse_param_list(stored_list_bytes(work, true), measure_setup::k_cable_fields);
}

// From the main menu to the cable list of DTF Parameter.
bool open_cable_list(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure")
           && p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set")
           && p.touch_key("rvx_measure_distance_set.edtmeasureSetCableType")
           && p.wait_for_screen("shown rvx_measure_cable_style");
}

// Row `row` of the cable list taken with OK, DTF Parameter left with OK, the program
// ended; the cable name then in force.
QString take_cable_and_end(running_program& p, const QString& work, int row)
{
    if (!p.touch_row("rvx_measure_cable_style.strGridMeasureCable", row)
        || !p.touch_key("rvx_measure_cable_style.btnMeasureCableOK")
        || !p.wait_for_screen("hidden rvx_measure_cable_style")
        || !p.touch_key("rvx_measure_distance_set.btnMeasureSetOK")
        || !p.wait_for_screen("hidden rvx_measure_distance_set") || !p.end_by_sigterm())
        return QStringLiteral("(not taken)");
    QString name;
    in_dir(work, [&name] {
        load_cable_setting();
        name = g_cable_setting.cable_name;
    });
    return name;
}

// From the main menu to the signal-standard list of Frequency Parameter.
bool open_signal_list(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure")
           && p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set")
           && p.touch_key("rvx_measure_frequency_set.edtmeasureSetSignalType")
           && p.wait_for_screen("shown rvx_measure_signal_style");
}

// The cable setting the program keeps in `work`.
cable_setting stored_cable(const QString& work)
{
    cable_setting c{};
    in_dir(work, [&c] {
        load_cable_setting();
        c = g_cable_setting;
    });
    return c;
}


// The ink of the row about `centre_y` on the panel `shot` up to `right`: each pixel that is
// not the row's ground (its commonest colour), between its grid lines and frame bands.
QVector<bool> row_ink(const QImage& shot, int centre_y, int row_height, int right)
{
    const int reach = std::max(1, row_height / 2 - 5);
    QHash<QRgb, int> colours;
    for (int y = centre_y - reach; y <= centre_y + reach; ++y)
        for (int x = 0; x < right; ++x)
            ++colours[shot.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    QVector<bool> ink;
    for (int y = centre_y - reach; y <= centre_y + reach; ++y)
        for (int x = 0; x < right; ++x)
            ink.push_back(shot.pixel(x, y) != ground);
    return ink;
}
} // namespace

class tst_shell_app_lists : public QObject {
    Q_OBJECT
private slots:
    // Each list opens on what its opener has in force, whatever row is used most: the
    // panel's "=" in the list, and "=" again in the dialog that opened it (its OK), keep
    // the cable of DTF Parameter and the standard and sweep of Frequency Parameter and of
    // the calibration's parameters, across the program's end.
    void a_list_confirmed_untouched_keeps_what_is_in_force_data()
    {
        QTest::addColumn<QStringList>("path"); // keys touched, each followed by the screen it shows
        QTest::addColumn<QByteArray>("list");  // the list's class
        QTest::addColumn<QByteArray>("dialog"); // the class of the dialog that opened it
        QTest::newRow("cable, DTF Parameter")
            << QStringList{"rvx_main.btnMainMeasure", "", "rvx_main.btnMeasureDistanceRL", "rvx_measure",
                           "rvx_measure.btnMeasureSet", "rvx_measure_distance_set",
                           "rvx_measure_distance_set.edtmeasureSetCableType", "rvx_measure_cable_style"}
            << QByteArray("rvx_measure_cable_style") << QByteArray("rvx_measure_distance_set");
        QTest::newRow("signal standard, Frequency Parameter")
            << QStringList{"rvx_main.btnMainMeasure", "", "rvx_main.btnMeasureFrequencyRL", "rvx_measure",
                           "rvx_measure.btnMeasureSet", "rvx_measure_frequency_set",
                           "rvx_measure_frequency_set.edtmeasureSetSignalType", "rvx_measure_signal_style"}
            << QByteArray("rvx_measure_signal_style") << QByteArray("rvx_measure_frequency_set");
        QTest::newRow("signal standard, calibration parameters")
            << QStringList{"rvx_main.btnMainCalibration", "rvx_calibration", "rvx_calibration.btnCalibrationSet",
                           "rvx_calibration_set", "rvx_calibration_set.edtCalibrationSetSignalType",
                           "rvx_measure_signal_style"}
            << QByteArray("rvx_measure_signal_style") << QByteArray("rvx_calibration_set");
    }
    void a_list_confirmed_untouched_keeps_what_is_in_force()
    {
        QFETCH(QStringList, path);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, dialog);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString dir = work.path() + QLatin1Char('/') + g_data_dir;
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        // The rows in force are not the ones used most.
        QVERIFY(write_file_whole(dir + QStringLiteral("/cable_para.csv"),
                                 "[FSJ2-50],0.83,1000,0.2,2500,0.32,5,\n[FSJ1-50A],0.84,1000,0.196,2500,0.313,0,\n"));
        QVERIFY(write_file_whole(dir + QStringLiteral("/signal_para.csv"),
                                 "GSM900 Downlink,930,954,5,\nWLAN 2.4G,2400,2483.5,0,\n"));
        signal_setting signal{};
        cable_setting cable{};
        in_dir(work.path(), [&] {
            load_default_system_para();
            g_signal_setting.signal_name = QStringLiteral("WLAN 2.4G");
            g_signal_setting.start_freq = 2400.0;
            g_signal_setting.stop_freq = 2483.5;
            g_cable_setting.cable_name = QStringLiteral("[FSJ1-50A]");
            g_cable_setting.cable_vf = 0.84;
            keep_loss_points(&g_cable_setting, {1000.0, 0.196, 2500.0, 0.313});
            follow_band_loss();
            QVERIFY(save_system_setting_all());
            // As the program reads them.
            QVERIFY(load_signal_setting() && load_cable_setting());
            signal = g_signal_setting;
            cable = g_cable_setting;
        });
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        for (int i = 0; i + 1 < path.size(); i += 2) {
            QVERIFY2(p.touch_key(path[i].toLatin1().constData()), qPrintable(path[i]));
            if (!path[i + 1].isEmpty())
                QVERIFY2(p.wait_for_screen(("shown " + path[i + 1]).toLatin1().constData()), p.why(3000).constData());
        }
        QVERIFY(p.press({program_test::key::enter}));
        QVERIFY2(p.wait_for_screen(("hidden " + list).constData()), p.why(3000).constData());
        QVERIFY(p.press({program_test::key::enter}));
        QVERIFY2(p.wait_for_screen(("hidden " + dialog).constData()), p.why(3000).constData());
        QVERIFY(p.end_by_sigterm());
        in_dir(work.path(), [] {
            load_signal_setting();
            load_cable_setting();
        });
        QCOMPARE(g_signal_setting.signal_name, signal.signal_name);
        QCOMPARE(g_signal_setting.start_freq, signal.start_freq);
        QCOMPARE(g_signal_setting.stop_freq, signal.stop_freq);
        QCOMPARE(g_cable_setting.cable_name, cable.cable_name);
        QCOMPARE(g_cable_setting.cable_vf, cable.cable_vf);
        QCOMPARE(stored_loss_points(g_cable_setting).rl2, 0.313);
        QVERIFY(qAbs(g_cable_setting.cable_rl - cable.cable_rl) < 1e-9);
    }

    // A good list of either kind is stored and answered; then a cable list of one line
    // that holds no cable, a signal list of nothing, and signal lists holding a
    // standard that is no sweep of the instrument as it stands (not numbers, beyond the
    // band, start above stop; a good standard before it) are not: each is refused with
    // its cause (3, a list the instrument would not read), the log says why, naming the
    // standard and its value, and the lists stored first stay (the cable list opens with
    // it).
    void a_list_store_with_no_readable_row_is_refused_whole()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        running_program& p = session.program;
        pclink_pc::pc_end& pc = session.pc;
        const QByteArray identify = pclink_pc::request('Z');
        // Sends a store the link refuses: its refusal comes back, then the identify's
        // answer, in order; the log says why.
        const auto refused = [&](int kind, const QByteArray& list, const QByteArray& why) {
            const QByteArray store = pclink_pc::store_request(kind, QByteArray(), list);
            return pc.ask(store, 12) == pclink_pc::refused(store, 3) && pc.ask(identify, 12).left(3) == identify.left(3)
                   && p.wait_for_log("PC link: nothing stored, answered with refusal 3: the " + why);
        };

        const QByteArray good("[Feeder A],0.84,1000,0.196,2500,0.313,9,\n[LMR400],0.85,1000,0.135,2500,0.222,0,\n");
        const QByteArray store_good = pclink_pc::store_request(4, QByteArray(), good);
        QCOMPARE(pc.ask(store_good, 12), store_good.left(12));
        QVERIFY(refused(4, "no cable here\n", "cable list holds the line \"no cable here\""));
        QVERIFY(refused(3, QByteArray(), "signal list holds no row"));
        QCOMPARE(stored_cables(work.path()).rows.size(), 2);
        QVERIFY(!QFileInfo::exists(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/signal_para.csv")));

        const QByteArray standards("GSM900 Downlink,930,954,2,\nWLAN 2.4G,2400,2483.5,0,\n");
        const QByteArray store_standards = pclink_pc::store_request(3, QByteArray(), standards);
        QCOMPARE(pc.ask(store_standards, 12), store_standards.left(12));
        const struct {
            const char* row;
            const char* why;
        } bad_standards[] = {{"NaNStd,nan,inf,0,", "standard \"NaNStd\": \"nan\" out of range 1..5999"},
                             {"Huge,1e300,2e300,0,", "standard \"Huge\": \"1e300\" out of range 1..5999"},
                             {"Rev,5000,100,0,", "standard \"Rev\": \"100\" out of range 5001..6000"},
                             {"Neg,-50,-10,0,", "standard \"Neg\": \"-50\" out of range 1..5999"}};
        for (const auto& r : bad_standards)
            QVERIFY2(refused(3, "CDMA800 Downlink,870,885,0,\n" + QByteArray(r.row) + '\n',
                             QByteArray("signal list holds ") + r.why),
                     r.row);
        QCOMPARE(stored_list_bytes(work.path(), false), standards);

        QVERIFY(open_cable_list(p));
        // The list stored first, most used on top: the second row is LMR400.
        QCOMPARE(take_cable_and_end(p, work.path(), 1), QStringLiteral("[LMR400]"));
        QVERIFY(!p.log.contains("The list file holds no row"));
        const measure_setup::param_list after = stored_cables(work.path());
        QCOMPARE(after.rows.size(), 2);
        QVERIFY(after.kept_lines.isEmpty());
        session.line.stop();
    }

    // Two standards that differ only at their ends, stored in the list file, with the
    // list's rows more than it shows at once: the name column shortens each once, in its
    // middle, for the room it has, so that the twins look apart on the panel, in each
    // language and scheme. A row the user touches is shown chosen: on the scheme's
    // selection colour, its text on it.
    void twin_standards_look_apart_on_the_panel_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::newRow("English, scheme 0") << 1 << 0;
        QTest::newRow("Spanish, scheme 0") << 2 << 0;
        QTest::newRow("Chinese, scheme 0") << 0 << 0;
        QTest::newRow("English, scheme 1") << 1 << 1;
        QTest::newRow("English, scheme 3") << 1 << 3;
    }
    void twin_standards_look_apart_on_the_panel()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        const QByteArray stem = "LTE-Twin-" + QByteArray(120, 'Y');
        // The rest of their rows alike: only the names tell them apart.
        QByteArray list = stem + "-A,870,885,0,\n" + stem + "-B,870,885,0,\n";
        for (int r = 0; r < 20; ++r)
            list += "Row " + QByteArray::number(r) + ",870,885,0,\n";
        QVERIFY(write_file_whole(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/signal_para.csv"), list));
        in_dir(work.path(), [&] {
            load_default_system_para();
            g_system_setting.language_index = language;
            g_system_setting.display_mode_index = mode;
            QVERIFY(save_system_setting());
        });
        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY2(open_signal_list(p), p.why().constData());
        const char* view = "rvx_measure_signal_style.strGridMeasureSignal";
        const QPoint first = p.row_at(view, 0);
        const QPoint second = p.row_at(view, 1);
        const QPoint third = p.row_at(view, 3);
        const QPoint bar = p.bar_at(view);
        QVERIFY2(first.x() >= 0 && second.x() >= 0 && third.x() >= 0 && bar.x() >= 0, p.why().constData());
        const int height = second.y() - first.y();
        const int right = bar.x() - 10;
        const QImage shot = p.screen_image();
        QVERIFY2(!shot.isNull(), "the VNC screen sent no whole update of the list");
        const QVector<bool> ink0 = row_ink(shot, first.y(), height, right);
        QVERIFY2(ink0.contains(true), "the first twin shows no text");
        QVERIFY2(ink0 != row_ink(shot, second.y(), height, right), "the twins look alike in the name column");

        QVERIFY2(p.touch(third), p.why().constData());
        const QRgb chosen = g_scheme_colours[mode].selection & 0xffffff;
        QImage after;
        const auto shown_chosen = [&] {
            after = p.screen_image();
            return !after.isNull() && (after.pixel(8, third.y() - height / 2 + 6) & 0xffffff) == chosen;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shown_chosen(), "the touched row is not shown on the selection colour within 20 s",
                                  20000);
        QVERIFY2(row_ink(after, third.y(), height, right).contains(true), "the chosen row shows no text");
    }

    // A PC stores a list while the user has that list open, and is answered; the user
    // then takes the second row with Ok. The stored list stays: the PC's 30 cables, none
    // of them the one taken, as the PC stored them, the cable taken in force all the
    // same; the PC's 20 standards, one of them the one taken, with only its count raised.
    void a_list_stored_while_it_is_open_survives_the_ok_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::newRow("cable list") << true;
        QTest::newRow("signal list") << false;
    }
    void a_list_stored_while_it_is_open_survives_the_ok()
    {
        QFETCH(bool, cable);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        running_program& p = session.program;

        QByteArray stored;
        for (int i = 0; i < (cable ? 30 : 19); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            stored += cable ? "[Feeder " + n + "],0.85,1000,0.1,2500,0.2," + QByteArray::number(30 - i) + ",\n"
                            : "Band " + n + "," + QByteArray::number(100 + i) + ",3000," + QByteArray::number(19 - i) + ",\n";
        }
        if (!cable)
            stored += "CDMA800 Downlink,870,885,0,\n";
        QVERIFY(cable ? open_cable_list(p) : open_signal_list(p));
        const QByteArray store = pclink_pc::store_request(cable ? 4 : 3, QByteArray(), stored);
        QCOMPARE(session.pc.ask(store, 12), store.left(12));

        // The list still shows the built-in rows: the second is FSJ1-50A, or CDMA800.
        if (cable) {
            QCOMPARE(take_cable_and_end(p, work.path(), 1), QStringLiteral("[FSJ1-50A]"));
            QCOMPARE(stored_list_bytes(work.path(), true), stored);
        } else {
            QVERIFY(p.touch_row("rvx_measure_signal_style.strGridMeasureSignal", 1));
            QVERIFY(p.touch_key("rvx_measure_signal_style.btnMeasureSignalOK"));
            QVERIFY(p.wait_for_screen("hidden rvx_measure_signal_style"));
            QVERIFY(p.end_by_sigterm());
            QCOMPARE(stored_list_bytes(work.path(), false), QByteArray(stored).replace("CDMA800 Downlink,870,885,0,", "CDMA800 Downlink,870,885,1,"));
        }
        session.line.stop();
    }

    // A damaged standard in the list file (start above stop) is refused where the user
    // picks it in Frequency Parameter, naming the value: Back leaves the list, and the
    // dialog's OK keeps the sweep, the standard's name and the use counts as they were,
    // across the end of the program.
    void a_refused_standard_changes_nothing()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        const QByteArray list("Good,870,885,5,\nRev,5000,100,0,\n");
        QVERIFY(write_file_whole(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/signal_para.csv"), list));
        load_default_system_para();
        const signal_setting defaults = g_signal_setting;
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_frequency_set"));
        QVERIFY(p.touch_key("rvx_measure_frequency_set.edtmeasureSetSignalType"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_signal_style"));
        QVERIFY(p.touch_row("rvx_measure_signal_style.strGridMeasureSignal", 1));
        QVERIFY(p.touch_key("rvx_measure_signal_style.btnMeasureSignalOK"));
        QVERIFY2(p.answer("message Error: Signal standard Rev cannot be used | Stop Frequency[MHz] 100 out of range 5001..6000"),
                 p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_measure_signal_style.btnMeasureSignalBack"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_signal_style"));
        QVERIFY(p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
        QVERIFY(p.end_by_sigterm());
        in_dir(work.path(), [] { load_signal_setting(); });
        QCOMPARE(g_signal_setting.signal_name, defaults.signal_name);
        QCOMPARE(g_signal_setting.start_freq, defaults.start_freq);
        QCOMPARE(g_signal_setting.stop_freq, defaults.stop_freq);
        QCOMPARE(stored_list_bytes(work.path(), false), list);
    }

    // A cable list file of 13 bytes with no cable in it: the list says so as it opens
    // and offers the built-in list, with the frame on Cancel. "=" keeps the file byte
    // for byte (the list stays empty, Back leaves it); "." then "=" stores the built-in
    // list in its place, the file's line kept after it, and says so in a box that waits
    // for Ok; its cables are there to choose (the second is FSJ1-50A). Before, "=" took
    // Ok, and the file became the built-in list unsaid.
    void a_damaged_list_file_offers_the_built_in_list_data()
    {
        QTest::addColumn<bool>("take");
        QTest::newRow("= keeps the file") << false;
        QTest::newRow(". = replaces it and says so") << true;
    }
    void a_damaged_list_file_offers_the_built_in_list()
    {
        QFETCH(bool, take);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        const QByteArray damaged("no cable here");
        QVERIFY(write_file_whole(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/cable_para.csv"), damaged));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_cable_list(p));
        QVERIFY2(p.wait_for_screen("message Warning: The list file holds no row that can be read. | Use the built-in list?"),
                 p.why(2000).constData());
        QVERIFY(p.box_takes_keys());
        if (!take) {
            QVERIFY(p.press({program_test::key::enter}));
            QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
            QVERIFY(p.press({program_test::key::home}));
            QVERIFY2(p.wait_for_screen("hidden rvx_measure_cable_style"), p.why(3000).constData());
            QCOMPARE(stored_list_bytes(work.path(), true), damaged);
            QVERIFY2(p.end_by_sigterm(), p.why(3000).constData());
            QCOMPARE(stored_list_bytes(work.path(), true), damaged);
            return;
        }
        QVERIFY(p.press({program_test::key::dot}));
        QVERIFY(p.press({program_test::key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY2(p.answer_waiting("message Tip: The built-in list is stored in the list file's place. | "
                                  "The file's own lines are kept after it."),
                 p.why(3000).constData());
        const QString taken = take_cable_and_end(p, work.path(), 1);
        QVERIFY2(taken == QStringLiteral("[FSJ1-50A]"), qPrintable(taken + QLatin1Char('\n') + p.log.right(3000)));
        const measure_setup::param_list after = stored_cables(work.path());
        QCOMPARE(after.rows.size(), measure_setup::k_builtin_cables);
        QCOMPARE(after.kept_lines, QStringList{QString::fromLatin1(damaged)});
    }

    // A signal list in which no row holds the sweep in force: Tab into the list frames
    // its first row, which is then chosen (its name under the list), and "=" takes it,
    // as Frequency Parameter's Ok keeps it across the program's end. Before, the framed
    // row was no choice and "=" said "No row is chosen".
    void tab_then_equals_takes_the_framed_row()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        QVERIFY(write_file_whole(work.path() + QLatin1Char('/') + g_data_dir + QStringLiteral("/signal_para.csv"),
                                 "Band A,870,885,3,\nBand B,930,954,0,\n"));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(open_signal_list(p), p.why().constData());
        QVERIFY2(p.tab_to("rvx_measure_signal_style.strGridMeasureSignal"), p.why(3000).constData());
        QVERIFY(p.press({program_test::key::enter}));
        QVERIFY2(p.wait_for_screen("hidden rvx_measure_signal_style", 20000), p.why(3000).constData());
        QVERIFY(!p.log.contains("No row is chosen"));
        QVERIFY(p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
        QVERIFY(p.end_by_sigterm());
        in_dir(work.path(), [] { load_signal_setting(); });
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Band A"));
        QCOMPARE(g_signal_setting.start_freq, 870.0);
        QCOMPARE(g_signal_setting.stop_freq, 885.0);
    }

    // The 113 built-in cables, "[NONE]" in force on top: Down 15 times on a keyboard
    // moves the choice to row 15, which the list keeps in sight, whole, on the
    // selection colour, in English and in Spanish. Before, the list did not scroll and
    // no row on the screen was framed.
    void the_row_the_keys_reach_stays_in_sight_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Spanish") << 2;
    }
    void the_row_the_keys_reach_stays_in_sight()
    {
        QFETCH(int, language);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        in_dir(work.path(), [&] {
            load_default_system_para();
            g_system_setting.language_index = language;
            QVERIFY(save_system_setting());
        });
        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY2(open_cable_list(p), p.why().constData());
        const char* view = "rvx_measure_cable_style.strGridMeasureCable";
        QVERIFY2(p.row_at(view, 0).x() >= 0, p.why().constData());
        QVERIFY2(p.tab_to("rvx_measure_cable_style.strGridMeasureCable"), p.why(3000).constData());
        for (int i = 0; i < 15; ++i)
            QVERIFY(p.type_key(program_test::keysym::down));
        // Row 15 comes into sight only as the list scrolls to it, and may first show cut
        // at the foot of the list, a step before the list comes to rest: its place is
        // read again until it stands a row's height under row 14.
        QVERIFY2(p.row_at(view, 15, 20000).x() >= 0, p.why(3000).constData());
        const QRgb chosen = g_scheme_colours[0].selection & 0xffffff;
        // Its top and its bottom on the selection colour: the row whole in sight.
        const auto shown_whole = [&] {
            const QPoint reached = p.row_now(view, 15);
            const QPoint above = p.row_now(view, 14);
            const QPoint higher = p.row_now(view, 13);
            const int height = above.y() - higher.y();
            if (reached.x() < 0 || above.x() < 0 || higher.x() < 0 || height <= 6 || reached.y() - above.y() != height)
                return false;
            const QImage shot = p.screen_image();
            return !shot.isNull() && (shot.pixel(8, reached.y() - height / 2 + 3) & 0xffffff) == chosen
                   && (shot.pixel(8, reached.y() + height / 2 - 3) & 0xffffff) == chosen;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shown_whole(), "row 15 is not shown whole on the selection colour within 20 s", 20000);
    }

    // Numbers too long to round (whole digits, never cut) widen the cable list's value
    // columns: in Spanish the name column still shows its header, "Nombre del cable",
    // whole, and so does every other column; the list scrolls sideways instead. The
    // headers are judged as the list comes to rest and after a row is touched.
    void the_name_header_stays_whole_beside_long_numbers()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString dir = work.path() + QLatin1Char('/') + g_data_dir;
        QVERIFY(QDir(dir).mkpath(QStringLiteral(".")));
        const QByteArray digits = "123456789012";
        QByteArray list;
        for (int r = 0; r < 3; ++r)
            list += "[LMR" + QByteArray::number(400 + r) + "]," + (digits + ',').repeated(6) + '\n';
        QVERIFY(write_file_whole(dir + QStringLiteral("/cable_para.csv"), list));
        in_dir(work.path(), [&] {
            load_default_system_para();
            g_system_setting.language_index = 2;
            QVERIFY(save_system_setting());
        });
        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY2(open_cable_list(p), p.why().constData());
        const char* view = "rvx_measure_cable_style.strGridMeasureCable";
        QVERIFY2(p.touch_row(view, 1), p.why().constData());
        QVERIFY2(p.wait_for_screen("focus rvx_measure_cable_style.strGridMeasureCable"), p.why().constData());
        const auto traced_whole = [&p] {
            p.log += p.app.readAllStandardError();
            return p.log.contains("header rvx_measure_cable_style.strGridMeasureCable 0 whole");
        };
        QTRY_VERIFY2_WITH_TIMEOUT(traced_whole(), p.why().constData(), 20000);
        QVERIFY2(!p.log.contains("header rvx_measure_cable_style.strGridMeasureCable 0 cut"), p.why().constData());
        for (int c = 1; c < 7; ++c)
            QVERIFY2(!p.log.contains("header rvx_measure_cable_style.strGridMeasureCable " + QByteArray::number(c) + " cut"),
                     p.why().constData());
        QVERIFY(p.touch_key("rvx_measure_cable_style.btnMeasureCableBack"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_cable_style"));
        QVERIFY(p.end_by_sigterm());
    }

    // In Spanish a cable list whose last column holds a number too long to round
    // (123456789012) is wider than the panel: the line under the list shows that value
    // whole, after its column's name, as it shows every value the list rounds or leaves
    // out of sight; and the panel alone reaches every row and column: F9 chooses the next
    // row, F10 the one before, F8 scrolls the list to its right edge and F7 back. The
    // signal-standard list takes the same keys.
    void the_panel_reaches_every_row_and_column_of_a_list_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::newRow("cable list") << true;
        QTest::newRow("signal-standard list") << false;
    }
    void the_panel_reaches_every_row_and_column_of_a_list()
    {
        QFETCH(bool, cable);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString dir = work.path() + QLatin1Char('/') + g_data_dir;
        QVERIFY(QDir(dir).mkpath(QStringLiteral(".")));
        const QByteArray list = cable ? QByteArray("Cable A,0.84,1000,0.196,2500,0.313,123456789012,\n"
                                                   "Cable B,0.84,1000,0.196,2500,0.313,0,\n"
                                                   "Cable C,0.84,1000,0.196,2500,0.313,0,\n")
                                      : QByteArray("Standard A,870,885,123456789012,\n"
                                                   "Standard B,930,954,0,\n"
                                                   "Standard C,1805,1820,0,\n");
        QVERIFY(write_file_whole(dir + (cable ? QStringLiteral("/cable_para.csv") : QStringLiteral("/signal_para.csv")), list));
        in_dir(work.path(), [&] {
            load_default_system_para();
            g_system_setting.language_index = 2;
            QVERIFY(save_system_setting());
        });
        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY2(cable ? open_cable_list(p) : open_signal_list(p), p.why().constData());
        const QByteArray window = cable ? "rvx_measure_cable_style" : "rvx_measure_signal_style";
        const QByteArray view = window + (cable ? ".strGridMeasureCable" : ".strGridMeasureSignal");
        const QByteArray name = cable ? "Cable " : "Standard ";
        QVERIFY2(p.row_at(view.constData(), 0).x() >= 0, p.why().constData());
        // The line under the list after a panel key, which names the row chosen.
        const auto under_after = [&](uint8_t code) {
            if (!p.press({code}))
                return QByteArray();
            return p.next_screen_line_where([&](const QByteArray& l) { return l.startsWith("under " + window + ": "); })
                .mid(int(window.size()) + 8);
        };
        const QByteArray first = under_after(program_test::key::f9);
        QVERIFY2(first.startsWith(name + 'A'), (first + '\n' + p.why()).constData());
        if (cable)
            QVERIFY2(first.contains("123456789012"), first.constData());
        if (!qEnvironmentVariable("RVX_SHOT_DIR").isEmpty())
            p.screen_image().save(qEnvironmentVariable("RVX_SHOT_DIR") + QStringLiteral("/panel_reach_%1.png").arg(cable ? "cable" : "signal"), "PNG");
        QVERIFY2(under_after(program_test::key::f9).startsWith(name + 'B'), p.why().constData());
        QVERIFY2(under_after(program_test::key::f10).startsWith(name + 'A'), p.why().constData());
        // Sideways, where the list is wider than the panel.
        int value = 0;
        int maximum = 0;
        QVERIFY2(p.scroll_with(program_test::key::f8, view, false, &value, &maximum), p.why().constData());
        for (int press = 0; press < 20 && value < maximum; ++press)
            QVERIFY2(p.scroll_with(program_test::key::f8, view, false, &value, &maximum), p.why().constData());
        QCOMPARE(value, maximum);
        if (cable)
            QVERIFY(maximum > 0);
        for (int press = 0; press < 20 && value > 0; ++press)
            QVERIFY2(p.scroll_with(program_test::key::f7, view, false, &value, &maximum), p.why().constData());
        QCOMPARE(value, 0);
        QVERIFY(p.press({program_test::key::home}));
        QVERIFY2(p.wait_for_screen(("hidden " + window).constData()), p.why().constData());
        QVERIFY(p.end_by_sigterm());
    }

    // A cable with a sloped loss line chosen in DTF Parameter over 1000..1600 MHz; after
    // a restart the band set to 2000..2500 MHz by a signal standard in the frequency
    // parameters: the loss follows the line kept with the cable (0.325 dB/m there), and
    // is what the program keeps.
    void a_cable_loss_follows_the_band_after_a_restart()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString dir = work.path() + QLatin1Char('/') + g_data_dir;
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        QVERIFY(write_file_whole(dir + QStringLiteral("/cable_para.csv"), "[SITE-A],0.8,1000,0.2,2500,0.35,0,\n"));
        QVERIFY(write_file_whole(dir + QStringLiteral("/signal_para.csv"), "Band B,2000,2500,0,\n"));
        in_dir(work.path(), [] {
            load_default_system_para();
            g_signal_setting.start_freq = 1000.0;
            g_signal_setting.stop_freq = 1600.0;
            QVERIFY(save_signal_setting());
        });
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(open_cable_list(p));
            QCOMPARE(take_cable_and_end(p, work.path(), 0), QStringLiteral("[SITE-A]"));
        }
        QVERIFY(qAbs(stored_cable(work.path()).cable_rl - 0.23) < 1e-9);

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set"));
        QVERIFY(p.take_signal_standard(0));
        QVERIFY(p.touch_key("rvx_measure_frequency_set.btnMeasureSetOK"));
        QVERIFY(p.wait_for_screen("hidden rvx_measure_frequency_set"));
        QVERIFY(p.end_by_sigterm());
        const cable_setting kept = stored_cable(work.path());
        QCOMPARE(kept.cable_name, QStringLiteral("[SITE-A]"));
        QVERIFY2(qAbs(kept.cable_rl - 0.325) < 1e-9, qPrintable(QString::number(kept.cable_rl)));
    }
};

QTEST_GUILESS_MAIN(tst_shell_app_lists)
#include "tst_shell_app_lists.moc"
