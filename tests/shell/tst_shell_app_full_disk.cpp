// The running program on a full disk (a file-size limit on the program, so every write
// of a file it keeps fails): a device set to Spanish with 275 points has been calibrated
// and has saved a data file and a memory trace. On the full disk it still starts in Spanish, and F2 on the menu, Save Data,
// Data->Mem, Return from the measurement screen and a copy to the stick each say on the
// panel that nothing could be written, naming only the files each action changed, and
// Data->Mem keeps the memory before; so do F9 and F10 in the backlight pop-up, and Save
// Data and Import Data, which store the settings before their dialog opens. Started again with room, it finds every file as
// it was: still Spanish, still 275 points, no file cut short, nothing half-copied.
// On a disk with room for all but the last few kilobytes of a picture, a screenshot
// and factory mode's version snapshot say so and leave every picture as it was.
// The panel is touched where the program says it shows each key and row.
#include "running_program.h"
#include "shell_test_support.h"

#include "app/settings/settings_names.h"
#include "app/startup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// Every file below `dir` with its bytes.
QMap<QString, QByteArray> files_below(const QString& dir)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        out.insert(QDir(dir).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return out;
}

// A text as the program shows it in Spanish: through the catalogue it is built with,
// installed in initTestCase.
QString tr_in(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The screen trace's line for a message box: "message <title>: <line 1> | <line 2>",
// its title "Tip" or "Error".
QByteArray box(const char* title, const QString& line1, const QString& line2 = QString())
{
    return QStringLiteral("message %1: %2 | %3").arg(tr_in("QObject", title), line1, line2).toUtf8();
}

// The box of a settings store the full disk refused: the files of the records the action
// changed named ("SystemSetting.ini"), why, and that they return to their stored values
// at the next start.
QByteArray settings_lost_box(const QString& files)
{
    return box("Error", tr_in("QObject", "The settings could not be saved: %1").arg(files),
               QCoreApplication::translate("QObject", "%1. %2", "the cause, then what is kept")
                   .arg(tr_in("QObject", "The disk is full"),
                        tr_in("QObject", "At the next start they return to their stored or default values")));
}
const QString k_system_file = QStringLiteral("SystemSetting.ini");
const QString k_test_file = QStringLiteral("DevTestSetting.ini");

// A text of the program in `language` (1 English, 2 Spanish: the catalogue installed).
QString text_in(int language, const char* source, const char* comment = nullptr)
{
    return language == 2 ? QCoreApplication::translate("QObject", source, comment) : QString::fromUtf8(source);
}

// The box a calibration change opens with, before it stores, when its record does not
// fit and its smaller files may.
QByteArray runs_without_record_box(int language)
{
    return QStringLiteral("message %1: %2 | %3")
        .arg(text_in(language, "Warning"), text_in(language, "A calibration change runs without its record"),
             text_in(language, "%1: the record that undoes it after a stop could not be stored. It goes on, each of "
                               "its files stored whole; a stop during it is not undone")
                 .arg(text_in(language, "The disk is full")))
        .toUtf8();
}

// The pictures below `dir` (the capture files, the stored pictures and anything written
// beside them under a temporary name) with their bytes.
QMap<QString, QByteArray> pictures_below(const QString& dir)
{
    QMap<QString, QByteArray> out = files_below(dir);
    for (auto it = out.begin(); it != out.end();)
        it = it.key().contains(QLatin1String(".png")) || it.key().contains(QLatin1String(".jpg")) ? std::next(it)
                                                                                                 : out.erase(it);
    return out;
}

// A device as its user set it up in `work`: Spanish, 275 points.
bool set_up_device(const QString& work)
{
    return shell_test::set_up_device(work, [] {
        g_system_setting.language_index = 2;
        g_signal_setting.points_index = 1;
    });
}

} // namespace

class tst_shell_app_full_disk : public QObject {
    Q_OBJECT

    QTranslator spanish;

    bool open_measurement(running_program& p)
    {
        return p.touch_key("rvx_main.btnMainMeasure") && p.wait_for_screen("page rvx_main.sWidgetMainPage 1")
            && p.touch_key("rvx_main.btnMeasureDistanceRL") && p.wait_for_screen("shown rvx_measure");
    }
    // On a measurement screen: the filter keys' page, Average (a test setting, in force at
    // once), and back to the first page.
    bool switch_averaging(running_program& p)
    {
        return p.touch_key("rvx_measure.btnMeasureDigitalFilter")
            && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 6")
            && p.touch_key("rvx_measure.btnMeasureFilterAverage") && p.touch_key("rvx_measure.btnMeasureFilterBack")
            && p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0");
    }
    // One run of the program in `work`, writes failing past `limit` bytes (-1: room):
    // F3 in factory mode when a debug marker starts it there, else on DTF-RL; then on as
    // the user goes, "=" on the preview and in the save dialog as far as they come, to
    // the message box that ends it, answered; then SIGTERM. That box's trace line, or
    // the end of the program's error output when a step failed. With `written`, the box
    // tells of a file written and must wait for Ok, not count down.
    QByteArray told_on_f3(const QString& work, qint64 limit, bool written = false)
    {
        running_program p;
        p.app.limit = limit;
        const bool factory = QFileInfo::exists(QDir(work).filePath(QString::fromLatin1(k_debug_marker_file)));
        const bool ready = factory ? p.start(work, QString(), k_startup_banner) && p.wait_for_screen("shown rvx_factorymode")
                                   : p.start(work) && p.enter_menu() && open_measurement(p);
        QByteArray told;
        bool going = ready && p.press({key::f3});
        while (going && told.isEmpty()) {
            const QByteArray line = p.next_screen_line();
            if (line.startsWith("message "))
                told = line;
            else if (line == "shown rvx_preview_screen" || line == "shown rvx_save_import")
                going = p.press({key::enter});
            else
                going = !line.isEmpty();
        }
        if (written && !told.isEmpty() && p.next_screen_line(20000) != "waits rvx_message_box")
            return "not waiting for Ok: " + told;
        const bool answered = !told.isEmpty() && p.box_takes_keys() && p.press({key::enter})
                              && p.wait_for_screen("hidden rvx_message_box");
        return answered && p.end_by_sigterm() ? told : "not told; the program said: " + p.log.right(3000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(spanish.load(QStringLiteral(RVX_SPANISH_CATALOGUE)));
        QVERIFY(QCoreApplication::installTranslator(&spanish));
    }

    void writes_fail_on_a_full_disk_and_every_file_is_whole_after()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("mnt/usb"))); // the stick, empty
        QVERIFY(set_up_device(work.path()));
        const QByteArray finished = box("Tip", tr_in("QObject", "File Operation Finished"));

        {
            // With room: a calibration, a data file and a memory trace.
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.calibrate_from_menu());
            QVERIFY(open_measurement(p));
            QVERIFY(p.sweep_and_save(finished));
            QVERIFY(p.touch_key("rvx_measure.btnMeasureDtoM"));
            QVERIFY(p.answer(box("Tip", tr_in("QObject", "Data copy to memory finished"))));
            QVERIFY(p.press({key::home}));
            QVERIFY(p.wait_for_screen("hidden rvx_measure"));
            QVERIFY(p.end_by_sigterm());
        }
        const QMap<QString, QByteArray> before = files_below(work.path());
        QVERIFY2(before.keys().filter(QStringLiteral("MeasureData/")).size() == 1, qPrintable(before.keys().join(' ')));
        // The one data file, named in the copy's box.
        const QString data_file = QFileInfo(before.keys().filter(QStringLiteral("MeasureData/")).value(0)).fileName();
        QVERIFY(before.contains(g_data_dir + QStringLiteral("/last_memory_file_dtf.csv")));

        {
            // The disk is full: every write fails, and each says so and why.
            running_program p;
            // Room for the keypad port's lock file (tens of bytes), none for a file the
            // program keeps (the smallest, the keywords, exists already).
            p.app.limit = 100;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu());
            // F2 changes the display mode alone: its file alone is named.
            QVERIFY(p.press({key::f2}));
            QVERIFY(p.answer(settings_lost_box(k_system_file)));
            QVERIFY(open_measurement(p));
            QVERIFY(p.sweep_and_save(box("Error", tr_in("QObject", "The file could not be written"), tr_in("QObject", "The disk is full"))));
            // The memory taken before stays in force, as it stays in its file.
            QVERIFY(p.touch_key("rvx_measure.btnMeasureDtoM"));
            QVERIFY(p.answer(box("Error", tr_in("QObject", "The memory file could not be written"),
                                 QCoreApplication::translate("QObject", "%1. %2", "the cause, then what is kept")
                                     .arg(tr_in("QObject", "The disk is full"), tr_in("QObject", "The memory before is kept")))));
            // Averaging switched on: Return stores the test settings, which hold it.
            QVERIFY(switch_averaging(p));
            QVERIFY(p.press({key::home}));
            QVERIFY(p.answer(settings_lost_box(k_test_file)));
            QVERIFY(p.wait_for_screen("hidden rvx_measure"));

            QVERIFY(p.touch_key("rvx_main.btnMainSystemSet"));
            QVERIFY(p.wait_for_screen("shown rvx_dlg_sysset"));
            QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager"));
            QVERIFY(p.wait_for_screen("shown rvx_dlg_file_manager"));
            QVERIFY(p.touch_row("rvx_dlg_file_manager.strGridInternalDisk", 0));
            QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
            // Titled by its outcome: nothing was copied.
            QVERIFY(p.answer(QStringLiteral("message %1: %2 | %3")
                                 .arg(tr_in("rvx_dlg_file_manager", "Nothing copied"),
                                      tr_in("rvx_dlg_file_manager", "A file could not be copied"),
                                      tr_in("rvx_dlg_file_manager", "Not copied: %1 (%2)")
                                          .arg(data_file, tr_in("QObject", "The disk is full")))
                                 .toUtf8()));
            QVERIFY(p.end_by_sigterm());
        }
        // Nothing was cut, emptied or left half-written.
        const QMap<QString, QByteArray> after = files_below(work.path());
        QCOMPARE(after.keys(), before.keys());
        for (const QString& name : before.keys())
            QVERIFY2(after.value(name) == before.value(name), qPrintable(name));

        // With room again: still Spanish, still 275 points.
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(open_measurement(p));
        QVERIFY(p.sweep_and_save(finished));
        QVERIFY(p.end_by_sigterm());
        QStringList saved = files_below(work.path()).keys().filter(QStringLiteral("MeasureData/"));
        for (const QString& name : before.keys())
            saved.removeAll(name);
        QCOMPARE(saved.size(), 1);
        QFile data(QDir(work.path()).filePath(saved.first()));
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = data.readAll().split('\n');
        QVERIFY(lines.size() > 4);
        QCOMPARE(lines[3].split(',').value(1).trimmed(), QByteArray("275"));
    }

    // Every action that stores the settings says so on a full disk, also those that
    // store them on the way to something else: F9 and F10 in the backlight pop-up, and
    // on DTF-RL, Save Data and Import Data of the File page before their dialog opens.
    void each_settings_write_on_a_full_disk_is_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(set_up_device(work.path()));
        running_program p;
        p.app.limit = 100;
        QVERIFY(p.start(work.path()));
        // The backlight is a system setting: its file alone is named.
        const QByteArray system_lost = settings_lost_box(k_system_file);
        QVERIFY(p.enter_menu());
        QVERIFY(p.press({key::f1}));
        QVERIFY(p.wait_for_screen("shown rvx_system_set_backlight"));
        QVERIFY2(p.press({key::f9}) && p.answer(system_lost), p.why(2000).constData());
        QVERIFY2(p.press({key::f10}) && p.answer(system_lost), p.why(2000).constData());
        QVERIFY(p.press({key::home}));
        QVERIFY(p.answer(system_lost));
        QVERIFY(p.wait_for_screen("hidden rvx_system_set_backlight"));

        // Averaging switched on, a test setting the screen has not stored: Save Data and
        // Import Data store it, and name its file alone.
        const QByteArray settings_lost = settings_lost_box(k_test_file);
        QVERIFY(open_measurement(p));
        QVERIFY(switch_averaging(p));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFileSaveData"));
        QVERIFY2(p.answer(settings_lost), p.why(2000).constData());
        // Then Save Data goes on as ever: nothing swept yet, nothing to save.
        QVERIFY(p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys() && p.press({key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureFileImportData"));
        QVERIFY2(p.answer(settings_lost), p.why(2000).constData());
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());
    }

    // Calibration Parameter with a new sweep and another kit, on a disk with room for the
    // new signal settings (one byte shorter than before) and for nothing larger: the kit's
    // test settings fail, and the sweep's cannot be put back either. The box names the
    // file left, what it keeps and what the next start comes up with, and keeps the sweep,
    // kit and calibration in force only until the program ends; started again with room,
    // the program comes up at that sweep with the calibration off, as told. In English,
    // and in Spanish.
    void a_put_back_the_disk_cannot_take_says_what_the_next_start_finds_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Spanish") << 2;
    }
    void a_put_back_the_disk_cannot_take_says_what_the_next_start_finds()
    {
        QFETCH(int, language);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [language] { g_system_setting.language_index = language; }));
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY2(p.calibrate_from_menu(), p.why(2000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        const QString signal = QDir(work.path()).filePath(g_data_dir + k_signal_setting_file);
        const qint64 stored_size = QFileInfo(signal).size();
        QVERIFY(stored_size > 100);
        {
            running_program p;
            p.app.limit = stored_size - 1; // "SignalEndFreq=600" where "6000" stood
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set"));
            QVERIFY(p.type_frequency("rvx_calibration_set.edtCalibrationFrequencyEnd", 600));
            QVERIFY(p.touch_keys({"rvx_calibration_set.rbCalKitUserDef", "rvx_calibration_set.btnCalibrationSetOK"}));
            // The calibration in force goes off, which is asked first, in the user's language.
            const QByteArray asked
                = QStringLiteral("message %1: %2 | %3")
                      .arg(text_in(language, "Warning"),
                           text_in(language, "Change the sweep to %1 and the kit to %2?")
                               .arg(text_in(language, "%1 - %2 MHz, %3 points")
                                        .arg(QStringLiteral("1"), QStringLiteral("600"))
                                        .arg(551),
                                    text_in(language, "User Define (%1 / %2)", "calibration kit, open and short phase")
                                        .arg(QStringLiteral("-20"), QStringLiteral("-20"))),
                           text_in(language, "The calibration in force goes off"))
                      .toUtf8();
            QVERIFY2(p.answer_ok(asked), p.why(3000).constData());
            // Its record does not fit, its sweep's file does: said before it stores.
            QVERIFY2(p.answer_waiting(runs_without_record_box(language)), p.why(3000).constData());
            const QString kept
                = text_in(language, "%1. %2", "the cause, then what is kept")
                      .arg(text_in(language, "The disk is full"),
                           text_in(language, "%1. %2", "what is kept, then what the next start finds")
                               .arg(text_in(language, "The sweep, the kit and the calibration in force are kept until "
                                                      "the program ends"),
                                    text_in(language, "%1: %2", "the files left changed, then what the next start finds")
                                        .arg(text_in(language, "%1 keeps %2 ... %3 MHz, %4 points")
                                                 .arg(QStringLiteral("SignalSetting.ini"), QStringLiteral("1"),
                                                      QStringLiteral("600"))
                                                 .arg(551),
                                             text_in(language, "the next start comes up at that sweep with the "
                                                               "calibration off"))));
            const QByteArray told
                = QStringLiteral("message %1: %2 | %3")
                      .arg(text_in(language, "Error"),
                           text_in(language, "The settings could not be saved: %1").arg(k_test_file), kept)
                      .toUtf8();
            // What the next start finds is not what is in force: said until Ok.
            QVERIFY2(p.answer_waiting(told), p.why(3000).constData());
            QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetBack"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration_set"));
            QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
            QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
            QVERIFY(p.end_by_sigterm());
        }
        // Started again with room: at 1 ... 600 MHz, with the calibration off.
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(open_measurement(p));
        QVERIFY(p.press({key::f6}));
        QVERIFY2(p.answer(QStringLiteral("message %1: %2 | ")
                              .arg(text_in(language, "Warning"), text_in(language, "Please Do Calibration"))
                              .toUtf8()),
                 p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QFile stored(signal);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray text = stored.readAll();
        QVERIFY2(text.contains("SignalEndFreq=600\n") && text.contains("SignalStartFreq=1\n"), text.constData());
    }

    // Load Default on a disk with room for the default system settings and for nothing
    // larger: the test settings' defaults fail, and the system settings, which the
    // defaults reached, cannot be put back (those stored before are a byte longer). The
    // box names the file that keeps its defaults and what the next start comes up with;
    // the next start finds the defaults there, as told.
    void a_reset_whose_put_back_the_disk_cannot_take_says_what_the_next_start_finds()
    {
        QTemporaryDir defaults, work;
        QVERIFY(defaults.isValid() && work.isValid());
        QVERIFY(shell_test::set_up_device(defaults.path(), [] {}));
        const qint64 default_size
            = QFileInfo(QDir(defaults.path()).filePath(g_data_dir + k_system_setting_file)).size();
        QVERIFY(shell_test::set_up_device(work.path(), [] { g_system_setting.eth_ip[3] = 199; }));
        const QString system = QDir(work.path()).filePath(g_data_dir + k_system_setting_file);
        QCOMPARE(QFileInfo(system).size(), default_size + 1);
        QVERIFY(QFileInfo(QDir(work.path()).filePath(g_data_dir + k_devtest_setting_file)).size() > default_size);
        {
            running_program p;
            p.app.limit = default_size;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu());
            QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
            QVERIFY(p.touch_key("rvx_dlg_sysset.btnLoadDefault"));
            QVERIFY(p.answer_ok("message Tip: Load Default Parameters? | The language, the display mode and "
                                "every setting go back to their defaults"));
            // Its record does not fit, the default system settings do: said before it stores.
            QVERIFY2(p.answer_waiting(runs_without_record_box(1)), p.why(3000).constData());
            QVERIFY2(p.answer_waiting("message Error: The settings could not be saved: DevTestSetting.ini | The disk is "
                                      "full. Every setting in force is kept until the program ends. SystemSetting.ini "
                                      "keeps its defaults: the next start comes up at 1 ... 6000 MHz with the "
                                      "calibration off"),
                     p.why(3000).constData());
            QVERIFY(p.end_by_sigterm());
        }
        QFile stored(system);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray text = stored.readAll();
        QVERIFY2(text.contains("EthIp3=99\n"), text.constData());
    }

    // Load Default on a disk with room for no settings file: refused, "Nothing was reset",
    // and every file stays as it was. Setup then left by its Home with nothing changed
    // tries no store, and so says nothing of one: before, its Home stored the system
    // settings unasked and said they could not be saved and would return to their
    // stored or default values. The file stays byte for byte.
    void setup_left_after_a_refused_reset_says_nothing_of_a_store()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        const QMap<QString, QByteArray> before = files_below(work.path());
        QVERIFY(before.contains(g_data_dir + k_system_setting_file));
        running_program p;
        p.app.limit = 100;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnLoadDefault"));
        QVERIFY2(p.answer_ok("message Tip: Load Default Parameters? | The language, the display mode and every "
                             "setting go back to their defaults"),
                 p.why(2000).constData());
        QVERIFY2(p.wait_for_screen_start("message Error: The settings could not be saved: "), p.why(2000).constData());
        QVERIFY2(p.wait_for_log(" | The disk is full. Nothing was reset: every setting in force is kept\n"),
                 p.why(2000).constData());
        QVERIFY(p.box_takes_keys() && p.press({key::enter}));
        QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnHome"));
        const QByteArray next = p.next_screen_line_where(
            [](const QByteArray& l) { return l.startsWith("hidden ") || l.startsWith("message "); });
        QCOMPARE(next, QByteArray("hidden rvx_dlg_sysset"));
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(files_below(work.path()).value(g_data_dir + k_system_setting_file),
                 before.value(g_data_dir + k_system_setting_file));
    }

    // Writes fail 3000 bytes short of the picture, inside the last block that a buffered
    // file writes only as it closes: F3 on DTF-RL says the screenshot could not be
    // written, and no picture is stored or cut, the one stored earlier with room included.
    void a_picture_the_disk_cannot_take_is_not_stored()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(set_up_device(work.path()));
        const QByteArray told = told_on_f3(work.path(), -1, true);
        QVERIFY2(told.startsWith(box("Tip", tr_in("QObject", "File Operation Finished"))), told.constData());
        const QMap<QString, QByteArray> before = pictures_below(work.path());
        const QStringList stored = before.keys().filter(QStringLiteral("MeasureData/"));
        QCOMPARE(stored.size(), 1);
        const QByteArray picture = before.value(stored.first());
        QCOMPARE(picture, before.value(QStringLiteral("orginal_capture.png")));
        QCOMPARE(QImage::fromData(picture).size(), QSize(800, 480));

        QCOMPARE(told_on_f3(work.path(), picture.size() - 3000),
                 box("Error", tr_in("QObject", "The screenshot could not be written"), tr_in("QObject", "The disk is full")));
        const QMap<QString, QByteArray> after = pictures_below(work.path());
        QCOMPARE(after.keys(), before.keys());
        for (const QString& name : before.keys())
            QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
    }

    // The same for factory mode (debug mode's start): F3 says the version snapshot
    // failed, and the snapshot taken earlier with room stays whole.
    void a_factory_snapshot_the_disk_cannot_take_is_not_stored()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(set_up_device(work.path()));
        QFile marker(QDir(work.path()).filePath(QString::fromLatin1(k_debug_marker_file)));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(told_on_f3(work.path(), -1, true), box("Tip", tr_in("QObject", "save version snapshot finished.")));
        const QMap<QString, QByteArray> before = pictures_below(work.path());
        const QByteArray older = before.value(QStringLiteral("version_capture.png"));
        QCOMPARE(QImage::fromData(older).size(), QSize(800, 480));

        QCOMPARE(told_on_f3(work.path(), older.size() - 3000),
                 box("Error", tr_in("QObject", "save version snapshot failed."), tr_in("QObject", "The disk is full")));
        const QMap<QString, QByteArray> after = pictures_below(work.path());
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after.value(QStringLiteral("version_capture.png")) == older);
    }
};

QTEST_MAIN(tst_shell_app_full_disk)
#include "tst_shell_app_full_disk.moc"
