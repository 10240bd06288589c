// Every question of the running program answered by the panel alone: a question whose
// Ok drops something (a file, a calibration, settings) opens with
// the frame on Cancel, so that "=" keeps; "." (or "-") takes the frame to Ok, and "="
// then does what a touch on Ok does. The same keys typed on a keyboard do the same.
// The keys of a question stay where they are while its count runs down.
#include "running_program.h"
#include "shell_test_support.h"

#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using program_test::running_program;
namespace key = program_test::key;

namespace {

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString settings_file(const QString& work, const char* name)
{
    return QDir(work).filePath(QStringLiteral("system_setting_zkt_470b_5/") + QLatin1String(name));
}

QStringList measure_files(const QString& work)
{
    return QDir(QDir(work).filePath(QStringLiteral("MeasureData"))).entryList(QDir::Files, QDir::Name);
}

// The screen trace's last lines (the places of keys left out): what a failed step saw.
QByteArray screen_trace_tail(const QByteArray& log)
{
    QByteArray tail;
    for (const QByteArray& line : log.right(20000).split('\n'))
        if (line.startsWith("rvx.screens: "))
            tail += line + '\n';
    return tail.right(3000);
}

// Ecal and the RaroDur kit's tick, over a calibration under the Default kit.
const QByteArray k_replace_question("message Warning: Replace the calibration in force and the kit? | The kit "
                                    "becomes RaroDur in place of Default. The stored calibration is replaced too");
// Ecal over a calibration made with the electronic kit already.
const QByteArray k_replace_in_force_question("message Warning: Replace the calibration in force? | The stored "
                                             "calibration is replaced too");

// One question of the program: how the files are laid out before the start, the way to
// it (ending on its message shown), and what its answer left (empty when it is what `ok`
// asks for, else what is wrong). `reach` and `left` may go on through the program.
struct question {
    std::function<bool(const QString& work)> set_up;
    std::function<bool(running_program& p, const QString& work)> reach;
    std::function<QString(running_program& p, const QString& work, bool ok)> left;
    // Set in the program's environment (the simulated hardware's test hooks).
    QMap<QString, QString> environment;
};

bool no_set_up(const QString&)
{
    return true;
}

// From the device-status page: calibrated on the menu's Calibration screen, which stays
// in front.
bool calibrated(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration") && p.measure_standards();
}

QString unless(bool holds, const QString& problem)
{
    return holds ? QString() : problem;
}

// The simulated Ecal module's identity, as a test starts the program with it.
QMap<QString, QString> ecal_module(const char* id)
{
    return {{QStringLiteral("RVX_SIM_ECAL_ID"), QLatin1String(id)}};
}

// The files an electronic calibration writes: the kit's two and the last calibration.
QList<QByteArray> ecal_written_files(const QString& work)
{
    return {bytes_of(settings_file(work, "ecal_dataT.csv")), bytes_of(settings_file(work, "ecal_dataX.csv")),
            bytes_of(settings_file(work, "last_cal_file.csv"))};
}

QHash<QString, question> questions()
{
    QHash<QString, question> q;
    const auto two_files = [](const QString& work) {
        return program_test::put_measure_files(work, {"a.csv", "b.csv"});
    };
    const auto one_file_gone = [](running_program& p, const QString& work, bool ok) {
        if (ok && !QTest::qWaitFor([&] { return measure_files(work).size() == 1; }, 30000))
            return QStringLiteral("Ok deleted nothing: %1").arg(measure_files(work).join(QLatin1Char(' ')));
        p.log += p.app.readAllStandardError();
        return unless(ok || measure_files(work) == QStringList{"a.csv", "b.csv"},
                      QStringLiteral("Cancel deleted a file: %1").arg(measure_files(work).join(QLatin1Char(' '))));
    };
    q["Confirm Delete on a measurement screen"] = {
        two_files, [](running_program& p, const QString&) { return p.ask_to_delete_the_first_file(); },
        one_file_gone, {}};
    q["Confirm Delete in the file manager"] = {
        two_files,
        [](running_program& p, const QString&) {
            return p.enter_menu() && p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset")
                   && p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager")
                   && p.touch_row("rvx_dlg_file_manager.strGridInternalDisk", 0)
                   && p.touch_key("rvx_dlg_file_manager.btnDeleteAll")
                   && p.wait_for_screen("message Tip: Confirm Delete ? | ");
        },
        one_file_gone, {}};
    // The display mode stepped by F2 (stored at once), then Load Default.
    q["Load Default Parameters"] = {
        no_set_up,
        [](running_program& p, const QString& work) {
            return p.enter_menu() && p.press({key::f2})
                   && QTest::qWaitFor([&] {
                          return bytes_of(settings_file(work, "SystemSetting.ini")).contains("\nDisplayModeIndex=1\n");
                      }, 30000)
                   && p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset")
                   && p.touch_key("rvx_dlg_sysset.btnLoadDefault")
                   && p.wait_for_screen("message Tip: Load Default Parameters? | The language, the display mode and "
                                        "every setting go back to their defaults");
        },
        [](running_program& p, const QString& work, bool ok) {
            const QByteArray mode = ok ? "\nDisplayModeIndex=0\n" : "\nDisplayModeIndex=1\n";
            if (!p.end_by_sigterm())
                return QStringLiteral("no clean end");
            return unless(bytes_of(settings_file(work, "SystemSetting.ini")).contains(mode),
                          QStringLiteral("the stored display mode is not %1").arg(QString::fromLatin1(mode).trimmed()));
        }, {}};
    q["Ecal over a calibration"] = {
        no_set_up,
        [](running_program& p, const QString&) {
            return calibrated(p) && p.touch_key("rvx_calibration.btnCalibrationEcal")
                   && p.wait_for_screen(k_replace_question.constData());
        },
        [](running_program& p, const QString&, bool ok) {
            if (ok)
                return unless(p.wait_for_screen("hidden rvx_calibration_ecal_process"), "Ok ran no Ecal");
            if (!p.touch_key("rvx_calibration.btnCalibrationHome") || !p.wait_for_screen("hidden rvx_calibration"))
                return QStringLiteral("the calibration screen did not close");
            return unless(!p.log.contains("shown rvx_calibration_ecal_process"), "Cancel ran the Ecal");
        }, {}};
    // The kit measured by Ecal with one module (a first run), then, after a restart, Ecal
    // with another: the module's question first, before the calibration's. "=" keeps the
    // first module's kit files and the stored calibration byte for byte, and asks nothing
    // more; Ok asks about the calibration in force, and Ok there measures the kit anew
    // under the second module's name.
    const auto module_a = std::make_shared<QList<QByteArray>>();
    q["Ecal with another module than the kit's"] = {
        [module_a](const QString& work) {
            running_program first;
            first.extra_environment = ecal_module("AAAA-0000-01");
            if (!first.start(work)
                || !first.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
                || !first.touch_key("rvx_calibration.btnCalibrationEcal")
                || !first.wait_for_screen("hidden rvx_calibration_ecal_process") || !first.end_by_sigterm()) {
                qWarning("the first module's Ecal: %s", first.why().constData());
                return false;
            }
            *module_a = ecal_written_files(work);
            return module_a->first().startsWith("AAAA-0000-01,") && !module_a->last().isEmpty();
        },
        [](running_program& p, const QString&) {
            return p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
                   && p.touch_key("rvx_calibration.btnCalibrationEcal")
                   && p.wait_for_screen("message Warning: ecal id different [AAAA-0000-01] vs [BBBB-0000-02] | "
                                        "overwrite current data?");
        },
        [module_a](running_program& p, const QString& work, bool ok) {
            if (ok && !p.answer_ok(k_replace_in_force_question))
                return QStringLiteral("the calibration's question did not follow the module's");
            if (ok && !p.wait_for_screen("hidden rvx_calibration_ecal_process"))
                return QStringLiteral("the Ecal sequence did not close");
            // The calibration measured with the new module is stored as its own.
            if (ok)
                return unless(QTest::qWaitFor([&] {
                                  const QList<QByteArray> now = ecal_written_files(work);
                                  return now[0].startsWith("BBBB-0000-02,") && now[1].startsWith("BBBB-0000-02,");
                              }, 30000),
                              QStringLiteral("Ok measured no calibration with the new module: the kit file begins %1")
                                  .arg(QString::fromLatin1(ecal_written_files(work).first().left(40))));
            if (!p.end_by_sigterm())
                return QStringLiteral("no clean end");
            if (p.log.contains("message Warning: Replace the calibration") || p.log.contains("shown rvx_calibration_ecal_process"))
                return QStringLiteral("Cancel on the module's question asked on or ran the Ecal");
            return unless(ecal_written_files(work) == *module_a,
                          "Cancel changed the kit files or the stored calibration");
        },
        ecal_module("BBBB-0000-02")};
    // The kit's two files stored (their grid covers the sweep, so the tick asks), with
    // measurements that give no calibration: Ok tries the kit and says it failed.
    const auto kit_files = [](const QString& work) {
        QByteArray t = "KIT,\n3,\n1,\n6000,\n";
        QByteArray x = t;
        for (int r = 0; r < 3; ++r) {
            t += "1,0,-1,0,0,0,\n";
            x += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n";
        }
        QFile tf(settings_file(work, "ecal_dataT.csv")), xf(settings_file(work, "ecal_dataX.csv"));
        return QDir(work).mkpath(QFileInfo(tf.fileName()).path()) && tf.open(QIODevice::WriteOnly)
               && tf.write(t) == t.size() && xf.open(QIODevice::WriteOnly) && xf.write(x) == x.size();
    };
    q["the electronic kit ticked over a calibration"] = {
        kit_files,
        [](running_program& p, const QString&) {
            return calibrated(p) && p.touch_key("rvx_calibration.btnCalibrationSet")
                   && p.wait_for_screen("shown rvx_calibration_set")
                   && p.touch_key("rvx_calibration_set.chkSelECalKit") && p.wait_for_screen(k_replace_question.constData());
        },
        // The kit ticked is tried as Calibration Parameter closes; its files give no
        // calibration, which it says.
        [](running_program& p, const QString& work, bool ok) {
            if (!p.touch_key("rvx_calibration_set.btnCalibrationSetOK"))
                return QStringLiteral("no OK on Calibration Parameter");
            if (ok)
                return unless(p.wait_for_log("rvx.screens: message Error: RaroDur calibration failed | ")
                                  && p.box_takes_keys() && p.press({key::enter})
                                  && p.wait_for_screen("hidden rvx_message_box"),
                              "Ok did not tick the kit");
            if (!p.wait_for_screen("hidden rvx_calibration_set") || !p.end_by_sigterm())
                return QStringLiteral("Calibration Parameter did not close, or no clean end");
            return unless(bytes_of(settings_file(work, "DevTestSetting.ini")).contains("\nCalKitType=0\n")
                              && !p.log.contains("RaroDur calibration failed"),
                          "Cancel changed the kit");
        }, {}};
    // Power Off on the main menu: Ok ends the program, Cancel leaves it on the menu.
    q["power off the device"] = {
        no_set_up,
        [](running_program& p, const QString&) {
            return p.enter_menu() && p.touch_key("rvx_main.btnExit")
                   && p.wait_for_screen("message Tip: power off the device ? | ");
        },
        [](running_program& p, const QString& work, bool ok) {
            if (ok)
                return unless(QTest::qWaitFor([&] { return p.app.state() == QProcess::NotRunning; }, 30000)
                                  && p.app.exitStatus() == QProcess::NormalExit,
                              "Ok did not power off");
            // The menu takes the panel's keys again: F2 steps the display mode and stores it.
            return unless(p.press({key::f2}) && QTest::qWaitFor([&] {
                              return bytes_of(settings_file(work, "SystemSetting.ini")).contains("\nDisplayModeIndex=1\n");
                          }, 30000),
                          "Cancel did not leave the program on the menu");
        }, {}};
    // A calibration saved, then imported again over the one in force.
    q["a calibration file imported over a calibration"] = {
        [](const QString& work) { return QDir(work).mkpath(QStringLiteral("CalibrationData")); },
        [](running_program& p, const QString&) {
            return calibrated(p) && p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import")
                   && p.press({key::enter}) && p.answer_starting("message Tip: File Operation Finished | ")
                   && p.wait_for_screen("hidden rvx_save_import") && p.touch_key("rvx_calibration.btnCalibrationFileOp")
                   && p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 1")
                   && p.touch_key("rvx_calibration.btnCalibrationFileImportData")
                   && p.wait_for_screen("shown rvx_save_import") && p.touch_row("rvx_save_import.strGridSaveImportFile", 0)
                   && p.touch_key("rvx_save_import.btnSaveImportOK")
                   && p.wait_for_screen("message Warning: Replace the calibration in force? | The file's calibration: "
                                        "1 - 6000 MHz, 551 points");
        },
        [](running_program& p, const QString&, bool ok) {
            if (ok)
                return unless(p.answer_starting("message Tip: File Operation Finished | "), "Ok imported nothing");
            const int after = p.log.size();
            if (!p.end_by_sigterm())
                return QStringLiteral("no clean end");
            return unless(!p.log.mid(after).contains("File Operation Finished"), "Cancel imported the file");
        }, {}};
    // A sweep saved under a name already taken: files under every name the dialog may
    // propose as it opens.
    q["a data file saved over one of its name"] = {
        no_set_up,
        [](running_program& p, const QString& work) {
            if (!calibrated(p) || !p.touch_key("rvx_calibration.btnCalibrationHome")
                || !p.wait_for_screen("hidden rvx_calibration") || !p.touch_key("rvx_main.btnMainMeasure")
                || !p.touch_key("rvx_main.btnMeasureDistanceRL") || !p.wait_for_screen("shown rvx_measure")
                || !p.press({key::f6}))
                return false;
            const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
            if (!p.press({key::f4}) || !p.wait_for_screen("shown rvx_save_import"))
                return false;
            QStringList names;
            {
                // The default sweep, as the name shows it.
                const QString here = QDir::currentPath();
                QDir::setCurrent(work);
                load_default_system_para();
                QDir::setCurrent(here);
            }
            const QString sweep = QStringLiteral("DataFile_DTF_%1_%2_%3_")
                                      .arg(QString::number(g_signal_setting.start_freq, 'g', 6),
                                           QString::number(g_signal_setting.stop_freq, 'g', 6))
                                      .arg(points_for_index(g_signal_setting.points_index));
            for (QDateTime t = before; t <= QDateTime::currentDateTime().addSecs(2); t = t.addSecs(1))
                names << sweep + QLocale::c().toString(t, QStringLiteral("MMddyyyyhhmmss")) + QStringLiteral(".csv");
            for (const QString& name : names)
                if (!program_test::put_measure_files(work, {qPrintable(name)}))
                    return false;
            return p.press({key::enter}) && p.wait_for_screen("message Warning: File already exists,overwrite? | ");
        },
        [](running_program& p, const QString& work, bool ok) {
            if (!p.wait_for_screen("hidden rvx_save_import") || !p.end_by_sigterm())
                return QStringLiteral("the save dialog did not close, or no clean end");
            int replaced = 0;
            for (const QString& name : measure_files(work))
                if (bytes_of(QDir(work).filePath(QStringLiteral("MeasureData/") + name)) != "File Name:,x\n")
                    ++replaced;
            return unless(replaced == (ok ? 1 : 0), QStringLiteral("%1 files replaced").arg(replaced));
        }, {}};
    return q;
}

} // namespace

class tst_shell_app_questions : public QObject {
    Q_OBJECT
private slots:
    void the_panel_reaches_both_answers_data();
    void the_panel_reaches_both_answers();
    void the_keys_of_a_question_stay_put_while_it_counts_down();
    void a_question_being_worked_does_not_count_out();
    void the_module_question_takes_each_panel_answer_every_time_data();
    void the_module_question_takes_each_panel_answer_every_time();
};

// Each question by the panel alone: "=" as it opens keeps; "." then "=" (or "-" then
// "=") does what Ok does; a keyboard's "." and "=" do the same as the panel's.
void tst_shell_app_questions::the_panel_reaches_both_answers_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("ok");
    const QStringList names = [] {
        QStringList n = questions().keys();
        n.sort();
        return n;
    }();
    for (const QString& name : names) {
        QTest::addRow("%s: =", qPrintable(name)) << name << QByteArray("=") << false;
        QTest::addRow("%s: . =", qPrintable(name)) << name << QByteArray(". =") << true;
    }
    QTest::newRow("Confirm Delete on a measurement screen: - =")
        << QStringLiteral("Confirm Delete on a measurement screen") << QByteArray("- =") << true;
    QTest::newRow("Confirm Delete on a measurement screen: keyboard . =")
        << QStringLiteral("Confirm Delete on a measurement screen") << QByteArray("keyboard . =") << true;
    QTest::newRow("Load Default Parameters: . . = (round to Cancel)")
        << QStringLiteral("Load Default Parameters") << QByteArray(". . =") << false;
}

void tst_shell_app_questions::the_panel_reaches_both_answers()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, keys);
    QFETCH(bool, ok);
    const question q = questions().value(which);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY2(q.set_up(work.path()), "setting up the files");
    running_program p;
    p.extra_environment = q.environment;
    QVERIFY(p.start(work.path()));
    const bool reached = q.reach(p, work.path());
    if (!reached)
        qWarning("%s", screen_trace_tail(p.log).constData());
    QVERIFY2(reached, qPrintable(QStringLiteral("the question did not show\n") + p.why()));
    const QByteArray framed = p.next_screen_line_where([](const QByteArray& l) {
        return l.startsWith("focus rvx_message_box.");
    }, 20000);
    QCOMPARE(framed, QByteArray("focus rvx_message_box.btnCancelA"));
    QVERIFY2(p.box_takes_keys(), "the question never took keys");

    QList<QByteArray> presses = keys.split(' ');
    const bool keyboard = presses.first() == "keyboard";
    if (keyboard)
        presses.removeFirst();
    QByteArray frame_on = "btnCancelA";
    for (const QByteArray& press : presses) {
        if (press == "=")
            break;
        frame_on = frame_on == "btnCancelA" ? "btnOkA" : "btnCancelA";
        const bool pressed = keyboard ? p.type_key(press == "." ? 0x2e : 0x2d)
                                      : p.press({press == "." ? key::dot : key::minus});
        QVERIFY(pressed);
        QVERIFY2(p.wait_for_screen(("focus rvx_message_box." + frame_on).constData(), 20000),
                 qPrintable(QStringLiteral("\"%1\" did not take the frame to %2\n%3")
                                .arg(QString::fromLatin1(press), QString::fromLatin1(frame_on), p.log.right(2000))));
    }
    QVERIFY(keyboard ? p.type_key(program_test::keysym::equal) : p.press({key::enter}));
    QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), "\"=\" did not close the question");
    const QString problem = q.left(p, work.path(), ok);
    if (!problem.isEmpty())
        qWarning("%s", screen_trace_tail(p.log).constData());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (p.app.state() == QProcess::Running)
        QVERIFY(p.end_by_sigterm());
}

// The module question of an Ecal, asked first, answered by the panel in one fresh
// session after another, its keys pressed as the question shows, as a user who has just
// touched Ecal does: Home and "=" keep the first module's kit, ask nothing more and leave
// the calibration screen in front; "." then "=" goes on to the question of the
// calibration in force, answered by a touch or by the panel too, and runs the Ecal with
// the new module. Each answer does what it says every time: a key of the question's
// first moment is not lost to it.
void tst_shell_app_questions::the_module_question_takes_each_panel_answer_every_time_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("by_panel_next");
    QTest::newRow("Home") << QByteArray("home") << false << false;
    QTest::newRow("=") << QByteArray("=") << false << false;
    QTest::newRow(". =") << QByteArray(". =") << true << false;
    QTest::newRow(". =, the calibration's question by the panel too") << QByteArray(". =") << true << true;
}

void tst_shell_app_questions::the_module_question_takes_each_panel_answer_every_time()
{
    QFETCH(QByteArray, keys);
    QFETCH(bool, ok);
    QFETCH(bool, by_panel_next);
    const question q = questions().value(QStringLiteral("Ecal with another module than the kit's"));
    // The first module's kit and calibration, made once, laid out anew for each session.
    QTemporaryDir first;
    QVERIFY(first.isValid());
    QVERIFY2(q.set_up(first.path()), "the first module's Ecal");
    const QList<QByteArray> module_a = ecal_written_files(first.path());
    const QString settings_dir = QFileInfo(settings_file(first.path(), "x")).path();
    const QStringList files = QDir(settings_dir).entryList(QDir::Files);
    for (int round = 1; round <= 3; ++round) {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString to = QFileInfo(settings_file(work.path(), "x")).path();
        QVERIFY(QDir().mkpath(to));
        for (const QString& name : files)
            QVERIFY(QFile::copy(QDir(settings_dir).filePath(name), QDir(to).filePath(name)));
        running_program p;
        p.extra_environment = q.environment;
        QVERIFY(p.start(work.path()));
        const QString at = QStringLiteral("round %1: ").arg(round);
        QVERIFY2(q.reach(p, work.path()), qPrintable(at + QStringLiteral("the question did not show\n") + p.why()));
        const int asked = p.log.size();
        for (const QByteArray& press : keys.split(' ')) {
            const uint8_t code = press == "home" ? key::home : press == "." ? key::dot : key::enter;
            QVERIFY(p.press({code}));
            if (press == ".")
                QVERIFY2(p.wait_for_screen("focus rvx_message_box.btnOkA", 20000),
                         qPrintable(at + "\".\" did not take the frame to Ok\n" + screen_trace_tail(p.log)));
        }
        QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), qPrintable(at + "the question did not close"));
        if (ok) {
            const bool answered = by_panel_next
                ? p.wait_for_screen(k_replace_in_force_question.constData()) && p.box_takes_keys() && p.press({key::dot})
                      && p.wait_for_screen("focus rvx_message_box.btnOkA") && p.press({key::enter})
                      && p.wait_for_screen("hidden rvx_message_box")
                : p.answer_ok(k_replace_in_force_question);
            QVERIFY2(answered, qPrintable(at + "the calibration's question did not follow\n" + p.why()));
        }
        const int closed = p.log.size();
        QVERIFY2(!ok || p.wait_for_screen("hidden rvx_calibration_ecal_process"),
                 qPrintable(at + "the Ecal sequence did not close\n" + screen_trace_tail(p.log)));
        if (ok)
            QVERIFY2(QTest::qWaitFor([&] {
                         const QList<QByteArray> now = ecal_written_files(work.path());
                         return now[0].startsWith("BBBB-0000-02,") && now[1].startsWith("BBBB-0000-02,");
                     }, 30000),
                     qPrintable(at + "Ok measured no calibration with the new module\n" + screen_trace_tail(p.log)));
        // The calibration screen is still in front and takes touches (its file page
        // turns); Home on it, and nothing before, closes it.
        QVERIFY2(p.touch_key("rvx_calibration.btnCalibrationFileOp")
                     && p.wait_for_screen("page rvx_calibration.sWidCalibrationRightMenu 1", 20000),
                 qPrintable(at + "the calibration screen took no touch after the answer\n" + screen_trace_tail(p.log)));
        QVERIFY2(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"),
                 qPrintable(at + "the calibration screen did not close by its Home"));
        QVERIFY2(p.log.mid(closed).count("rvx.screens: hidden rvx_calibration\n") == 1,
                 qPrintable(at + "the answer closed the calibration screen too\n" + screen_trace_tail(p.log)));
        QVERIFY2(!p.log.mid(closed).contains("rvx.screens: message "),
                 qPrintable(at + "a box followed the answer\n" + screen_trace_tail(p.log)));
        // Answered by its keys, not closed by its count ("keys again" follows a box that
        // went by itself).
        QVERIFY2(!p.log.mid(asked).contains("rvx.screens: keys again"),
                 qPrintable(at + "the question closed by its count, not by its keys\n" + screen_trace_tail(p.log)));
        QVERIFY(p.end_by_sigterm());
        if (!ok)
            QVERIFY2(ecal_written_files(work.path()) == module_a,
                     qPrintable(at + "the answer that keeps changed the kit files or the stored calibration"));
    }
}

// In Spanish, whose "Cancelar" with its count is wider than the key as drawn: "power off
// the device ?" left to count down to its end shows its keys where they were when it
// began taking keys; before, Cancel grew with the count, and both keys moved.
void tst_shell_app_questions::the_keys_of_a_question_stay_put_while_it_counts_down()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(shell_test::set_up_device(work.path(), [] { g_system_setting.language_index = 2; }));
    running_program p;
    QVERIFY(p.start(work.path()));
    QVERIFY(p.enter_menu());
    QVERIFY(p.touch_key("rvx_main.btnExit"));
    QVERIFY2(p.wait_for_screen("shown rvx_message_box"), "no power-off question");
    QVERIFY2(p.wait_for_screen("keys rvx_message_box"), "the question never took keys");
    const int taking = p.log.size();
    QVERIFY2(p.wait_for_screen("hidden rvx_message_box", 60000), "the count did not run out");
    const QByteArray counting = p.log.mid(taking, p.log.indexOf("rvx.screens: hidden rvx_message_box", taking) - taking);
    QVERIFY2(!counting.contains("rvx.keys: key rvx_message_box."), counting.constData());
    QCOMPARE(p.app.state(), QProcess::Running);
    QVERIFY(p.end_by_sigterm());
}

// "power off the device ?" worked by the panel as its count nears its end: each "."
// that moves its frame starts the count again, so that it stands past the ten seconds
// it counts and is answered by the key the user meant (Home: Cancel), the program on.
// Before, it went as Cancel at eleven seconds under the user's keys, whose next key fell
// on the menu behind.
void tst_shell_app_questions::a_question_being_worked_does_not_count_out()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QVERIFY(p.enter_menu());
    QVERIFY(p.touch_key("rvx_main.btnExit"));
    QVERIFY2(p.wait_for_screen("message Tip: power off the device ? | "), p.why(2000).constData());
    const int asked = p.log.size();
    // Three ticks from its end, twice: more than its whole count in all.
    for (int worked = 0; worked < 2; ++worked) {
        QVERIFY2(p.wait_for_screen("counts 3 rvx_message_box", 30000), p.why(2000).constData());
        QVERIFY(p.press({key::dot}));
        QVERIFY2(p.wait_for_screen_start("focus rvx_message_box.", 10000), p.why(2000).constData());
    }
    QVERIFY2(p.wait_for_screen("counts 3 rvx_message_box", 30000), p.why(2000).constData());
    QVERIFY(p.press({key::home}));
    QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(2000).constData());
    const QByteArray worked = p.log.mid(asked);
    QVERIFY2(worked.count("rvx.screens: hidden rvx_message_box") == 1 && !worked.contains("rvx.screens: keys again"),
             worked.constData());
    QCOMPARE(p.app.state(), QProcess::Running);
    QVERIFY(p.end_by_sigterm());
}

QTEST_MAIN(tst_shell_app_questions)
#include "tst_shell_app_questions.moc"
