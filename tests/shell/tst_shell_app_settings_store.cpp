// The running program's settings when the system's temporary folder can take no file
// (on the instrument a small RAM disk, full) and when the settings cannot be stored:
// F2 stores the display mode all the same and the next start uses it, without leaving
// a file in the temporary folder; a calibration made after the point count was changed
// is kept only together with the settings of its sweep, so that the next start finds
// a calibration that agrees with its settings, and the user hears of what was not kept.
#include "running_program.h"
#include "shell_test_support.h"
#include "settings_class.h"
#include "write_protected.h"

#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// The folder the program is given as its temporary folder, made in `work`.
QString temporary_folder(const QString& work)
{
    const QString tmp = QDir(work).filePath(QStringLiteral("tmp"));
    return QDir().mkpath(tmp) ? tmp : QString();
}

QString stored(const QString& work, const QString& file, const QString& key)
{
    return settings_class::text(QDir(work).filePath(g_data_dir + file), key);
}

QString stored_display_mode(const QString& work)
{
    return stored(work, k_system_setting_file, QStringLiteral("System-Setting/DisplayModeIndex"));
}

QString stored_points_index(const QString& work)
{
    return stored(work, k_signal_setting_file, QStringLiteral("Signal-Setting/SignalResolutionPnts"));
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The screen trace's line for an error box: "message Error: <line 1> | <line 2>".
QByteArray error_box(const QString& line1, const QString& line2 = QString())
{
    return QStringLiteral("message Error: %1 | %2").arg(line1, line2).toUtf8();
}

const QString k_sweep_not_stored = QStringLiteral("The settings could not be saved: SignalSetting.ini");
const QString k_all_kept = QStringLiteral(". The sweep, the kit and the calibration in force are kept");
const QString k_protected = QStringLiteral("The disk is write-protected");

} // namespace

class tst_shell_app_settings_store : public QObject {
    Q_OBJECT

    // On the calibration screen: the point count chosen in the parameter dialog (its
    // radio key, "rbPoint551"), then Open, Short and Load, each prompt answered at once.
    // `settings_lost` when the settings of the new sweep cannot be stored: the dialog
    // refuses it, saying what is kept, and is left with Back; nothing is measured.
    // `calibrated` when a calibration is in force: the question Ok asks as it goes off,
    // agreed to.
    bool calibrate(running_program& p, const char* points_key, bool settings_lost, bool calibrated = false)
    {
        if (!p.touch_key("rvx_calibration.btnCalibrationSet") || !p.wait_for_screen("shown rvx_calibration_set")
            || !p.touch_key(points_key) || !p.touch_key("rvx_calibration_set.btnCalibrationSetOK"))
            return false;
        if (calibrated && !p.agree_calibration_off())
            return false;
        if (settings_lost)
            return p.answer(error_box(k_sweep_not_stored, k_protected + k_all_kept))
                   && p.touch_key("rvx_calibration_set.btnCalibrationSetBack")
                   && p.wait_for_screen("hidden rvx_calibration_set");
        if (!p.wait_for_screen("hidden rvx_calibration_set"))
            return false;
        // The calibration stored for the old sweep is replaced: the first standard asks.
        return p.measure_standards(calibrated);
    }

private slots:
    void f2_is_stored_whatever_the_temporary_folder_data()
    {
        QTest::addColumn<bool>("usable");
        // Write-protected: on the instrument a full RAM disk refuses files alike.
        QTest::newRow("write-protected") << false;
        QTest::newRow("empty") << true;
    }
    void f2_is_stored_whatever_the_temporary_folder()
    {
        QFETCH(bool, usable);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString tmp = temporary_folder(work.path());
        QVERIFY(!tmp.isEmpty());
        std::unique_ptr<write_protected> protect;
        if (!usable) {
            protect = std::make_unique<write_protected>(tmp);
            QVERIFY(protect->active());
        }

        for (const char* const stored_then : {"1", "2"}) {
            running_program p;
            p.extra_environment.insert(QStringLiteral("TMPDIR"), tmp);
            QVERIFY(p.start(work.path()));
            // F2 steps from the mode the start read: 0 at first, 1 after a restart.
            QVERIFY(p.press({key::f2}));
            QTRY_COMPARE_WITH_TIMEOUT(stored_display_mode(work.path()), QString::fromLatin1(stored_then), 10000);
            QVERIFY(p.end_by_sigterm());
            QVERIFY2(!p.log.contains("rvx.screens: message"), p.log.constData());
        }
        if (usable) {
            // Nothing left behind (Qt makes its runtime folder here when XDG_RUNTIME_DIR
            // is not set, once, and keeps it empty).
            QDirIterator left(tmp, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            QVERIFY2(!left.hasNext(), qPrintable(left.next()));
        }
    }

    // A system settings file with junk after its own keys keeps only its own at the next
    // save; one far larger than the program writes (48 MB of unknown keys) is damage:
    // the start is not held up, the defaults are used, the log says so and the file is
    // written anew; either way F2 is stored in a file of the program's own size.
    void a_damaged_system_file_is_not_carried_on_data()
    {
        QTest::addColumn<int>("junk_bytes");
        QTest::addColumn<QString>("mode_after_f2"); // the stored mode was 2
        QTest::addColumn<bool>("said");
        QTest::newRow("binary junk") << 300000 << "3" << false;
        QTest::newRow("48 MB of unknown keys") << 48 * 1024 * 1024 << "1" << true;
    }
    void a_damaged_system_file_is_not_carried_on()
    {
        QFETCH(int, junk_bytes);
        QFETCH(bool, said);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(g_data_dir));
        const QString path = QDir(work.path()).filePath(g_data_dir + k_system_setting_file);
        QByteArray text("[System-Setting]\nDisplayModeIndex=2\nLanguageIndex=1\n");
        if (said) {
            const QByteArray line("UnknownKey0000=0000000000000000000000000000000000000000000000000000000000\n");
            text.reserve(junk_bytes + line.size());
            while (text.size() < junk_bytes)
                text += line;
        } else {
            text += "[Foreign]\nUnknownKey=1\n[\x01\xff]\n";
            for (int i = 0; text.size() < junk_bytes; ++i)
                text += char(unsigned(i) * 7919u % 251u + 1u);
        }
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(text), qint64(text.size()));
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        if (said) {
            QVERIFY(p.wait_for_log("SystemSetting.ini not read: " + QByteArray::number(text.size())
                                   + " bytes, more than the 4194304 a file of its kind holds"));
            QVERIFY(QFileInfo(path).size() < 100000);
        }
        QVERIFY(p.press({key::f2}));
        QFETCH(QString, mode_after_f2);
        QTRY_COMPARE_WITH_TIMEOUT(stored_display_mode(work.path()), mode_after_f2, 10000);
        QVERIFY(p.end_by_sigterm());
        const QByteArray after = bytes_of(path);
        QVERIFY2(after.size() < 100000, QByteArray::number(after.size()).constData());
        QVERIFY(!after.contains("UnknownKey"));
        QVERIFY(!after.contains('\x01'));
    }

    void calibration_is_kept_with_the_settings_of_its_sweep_data()
    {
        QTest::addColumn<bool>("settings_writable");
        // The settings are stored with the new calibration; the temporary folder is not
        // needed.
        QTest::newRow("temporary folder write-protected") << true;
        // They cannot be stored: the new sweep is not taken, and the calibration that
        // agrees with the stored settings stays.
        QTest::newRow("signal settings write-protected") << false;
    }
    void calibration_is_kept_with_the_settings_of_its_sweep()
    {
        QFETCH(bool, settings_writable);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString tmp = temporary_folder(work.path());
        QVERIFY(!tmp.isEmpty());
        const QString cal_file = QDir(work.path()).filePath(g_data_dir + QStringLiteral("/last_cal_file.csv"));
        const QString signal_file = QDir(work.path()).filePath(g_data_dir + k_signal_setting_file);

        {
            // A 275-point calibration, stored with its settings.
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY(calibrate(p, "rvx_calibration_set.rbPoint275", false));
            QTRY_VERIFY_WITH_TIMEOUT(bytes_of(cal_file).startsWith("1,\n6000,\n1,\n"), 10000);
            QVERIFY(p.end_by_sigterm());
        }
        const QByteArray stored_275 = bytes_of(cal_file);
        QCOMPARE(stored_points_index(work.path()), QStringLiteral("1"));

        {
            // 551 points and a new calibration.
            // The temporary folder write-protected, or the signal settings file.
            write_protected protect(settings_writable ? tmp : signal_file);
            QVERIFY(protect.active());
            running_program p;
            p.extra_environment.insert(QStringLiteral("TMPDIR"), tmp);
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY2(calibrate(p, "rvx_calibration_set.rbPoint551", !settings_writable, true), p.why(2000).constData());
            // Not stored, so not taken: the sweep and the calibration in force stay, and
            // the stored ones.
            if (settings_writable)
                QTRY_VERIFY_WITH_TIMEOUT(bytes_of(cal_file).startsWith("1,\n6000,\n2,\n"), 10000);
            QVERIFY(p.end_by_sigterm());
            if (settings_writable)
                QVERIFY2(!p.log.contains("could not be saved"), p.log.constData());
        }
        QCOMPARE(stored_points_index(work.path()), settings_writable ? QStringLiteral("2") : QStringLiteral("1"));
        if (!settings_writable)
            QVERIFY(bytes_of(cal_file) == stored_275);

        // Started again: the stored calibration is in force for the stored sweep, so a
        // single sweep runs, and Save Data holds its points.
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
        QVERIFY(p.press({key::f6})); // Single Run; "Please Do Calibration" without a calibration
        QVERIFY(p.press({key::f4})); // Save Data, once the sweep has landed
        QVERIFY2(p.wait_for_screen("shown rvx_save_import"), p.log.constData());
        QVERIFY(p.press({key::enter}));
        QVERIFY(p.answer_starting("message Tip: File Operation Finished | "));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());
        const QStringList saved = QDir(QDir(work.path()).filePath(QStringLiteral("MeasureData"))).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QList<QByteArray> lines =
            bytes_of(QDir(work.path()).filePath(QStringLiteral("MeasureData/") + saved.first())).split('\n');
        QVERIFY(lines.size() > 4);
        QCOMPARE(lines[3].split(',').value(1).trimmed(), settings_writable ? QByteArray("551") : QByteArray("275"));
    }

    // F2 changes the display mode, a system setting, and stores and names that file alone:
    // with the signal settings write-protected it stores the mode and says nothing; with
    // the system settings write-protected too, its box names them alone.
    void f2_names_only_the_file_it_changed()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        const QString folder = QDir(work.path()).filePath(g_data_dir);
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        write_protected signal(folder + k_signal_setting_file);
        QVERIFY(signal.active());
        QVERIFY(p.press({key::f2}));
        QTRY_COMPARE_WITH_TIMEOUT(stored_display_mode(work.path()), QStringLiteral("1"), 10000);
        write_protected system(folder + k_system_setting_file);
        QVERIFY(system.active());
        QVERIFY(p.press({key::f2}));
        // The first box after both presses is the second press's, and names its file alone.
        const QByteArray told = p.next_screen_line_where([](const QByteArray& line) { return line.startsWith("message "); });
        QCOMPARE(told, QByteArray("message Error: The settings could not be saved: SystemSetting.ini | The disk is "
                                  "write-protected. At the next start they return to their stored or default values"));
        QVERIFY(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(stored_display_mode(work.path()), QStringLiteral("1"));
    }

    // A first start whose settings folder takes no file (a write-protected disk): the
    // menu says once which settings files could not be written, why, and that the next
    // start returns to their stored or default values; a screen opened and left says
    // nothing more.
    void a_first_start_that_cannot_store_its_settings_says_so_once()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString folder = QDir(work.path()).filePath(g_data_dir);
        QVERIFY(QDir().mkpath(folder));
        const QByteArray told = error_box(QStringLiteral("The settings could not be saved: UserInfoSetting.ini, "
                                                         "SystemSetting.ini, SignalSetting.ini, CableSetting.ini, "
                                                         "DevTestSetting.ini"),
                                          k_protected + QStringLiteral(". At the next start they return to their "
                                                                       "stored or default values"));
        write_protected protect(folder);
        QVERIFY(protect.active());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer(told), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_calibration"));
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(p.log.count(told), 1);
    }

    // A disk whose folder cannot be flushed once a store's file has its name: F2's store
    // is in place, so the program says nothing of settings not saved (which would promise
    // the old mode back), and the next start comes up in the new mode.
    void a_store_whose_folder_is_not_flushed_is_told_as_made()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        {
            running_program p;
            p.extra_environment.insert(QStringLiteral("RVX_SIM_FOLDER_FLUSH_ERRNO"), QStringLiteral("5"));
            QVERIFY(p.start(work.path()));
            QVERIFY(p.enter_menu());
            QVERIFY(p.press({key::f2}));
            QTRY_COMPARE_WITH_TIMEOUT(stored_display_mode(work.path()), QStringLiteral("1"), 10000);
            QVERIFY(p.wait_for_log("SystemSetting.ini stored, but its folder could not be flushed"));
            QVERIFY(p.end_by_sigterm());
            QVERIFY2(!p.log.contains("rvx.screens: message"), p.log.constData());
        }
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.press({key::f2}));
        QTRY_COMPARE_WITH_TIMEOUT(stored_display_mode(work.path()), QStringLiteral("2"), 10000);
        QVERIFY(p.end_by_sigterm());
    }

    // A first start that cannot make its settings folder names why: a read-only disk (the
    // working folder write-protected, no settings folder), or a file where the folder
    // should be.
    void a_settings_folder_that_cannot_be_made_is_named_data()
    {
        QTest::addColumn<bool>("read_only");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only disk") << true << k_protected;
        QTest::newRow("a file in the folder's place") << false << QStringLiteral("A file stands where its folder belongs");
    }
    void a_settings_folder_that_cannot_be_made_is_named()
    {
        QFETCH(bool, read_only);
        QFETCH(QString, cause);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString folder = QDir(work.path()).filePath(g_data_dir);
        if (!read_only) {
            QFile in_place(folder);
            QVERIFY(in_place.open(QIODevice::WriteOnly));
        }
        std::unique_ptr<write_protected> protect;
        if (read_only) {
            protect = std::make_unique<write_protected>(work.path());
            QVERIFY(protect->active());
        }
        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        const QByteArray told = p.next_screen_line_where([](const QByteArray& line) {
            return line.startsWith("message Error: The settings could not be saved");
        });
        QCOMPARE(told, error_box(QStringLiteral("The settings could not be saved: UserInfoSetting.ini, "
                                                "SystemSetting.ini, SignalSetting.ini, CableSetting.ini, "
                                                "DevTestSetting.ini"),
                                 cause + QStringLiteral(". At the next start they return to their stored or default "
                                                        "values")));
        QVERIFY(p.end_by_sigterm());
    }
};

QTEST_MAIN(tst_shell_app_settings_store)
#include "tst_shell_app_settings_store.moc"
