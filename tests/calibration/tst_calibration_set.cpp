// The calibration parameter dialog: entries through the numeric keypad under the sweep
// range rule, the kit choice, and what Ok does to the calibration (nothing without a
// change; off, or re-derived from the stored full-band kit, with one).
#include "calibration/rvx_calibration.h"
#include "calibration/rvx_calibration_ecal_process.h"
#include "calibration/rvx_calibration_set.h"

#include "calibration_test_util.h"
#include "measure_setup/list_refusal.h"
#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/settings_names.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_workers.h"
#include "measure_setup/core/param_list.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <cstring>

using namespace cal_test;

namespace {

// Types `text` into the numeric entry and presses Enter.
void type_number(QDialog* d, const QString& text)
{
    d->findChild<QLineEdit*>(QStringLiteral("edtInput"))->setText(text);
    button(*d, "btnEnter")->click();
}

// Calibrates the current sweep with the worker and stores it, as the screen's three
// standards do.
void calibrate()
{
    rvx_calibration_thread worker;
    for (int slot = 0; slot < 3; ++slot) {
        g_sweep_slot = slot;
        worker.do_calibration();
    }
    QVERIFY(save_last_cal_file());
}

// What a box shows wrong in `language`: a text cut, a place off the panel, a text not
// translated.
QStringList box_problems(QDialog* box, int language)
{
    return screen_checks::cut_text_problems(box) + screen_checks::geometry_problems(box, QRect(0, 0, 800, 480))
           + screen_checks::untranslated_text_problems(box, language);
}

QString stored_kit_settings()
{
    return QString::fromUtf8(file_bytes(settings_file_path(k_devtest_setting_file)));
}

} // namespace

class tst_calibration_set : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        install_engine_services();
        start_dialog_fixture();
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void init()
    {
        fresh_calibration_state();
        QFile::remove(settings_file_path(k_system_setting_file));
        QFile::remove(settings_file_path(k_devtest_setting_file));
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1600.0;
        g_signal_setting.points_index = 2;
        calibrate();
        QVERIFY(g_cal_on);
        g_trace_pages[2][0][7] = 3.0;
    }

    void ok_without_a_change_keeps_everything_but_still_warns()
    {
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 10.0;
        g_signal_setting.points_index = 3;
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.guard();
        driver.act = [](QDialog* box) { modal_answers::answer_box(box, true); };
        button(d, "btnCalibrationSetOK")->click();
        // What is in force, not a refusal: Ok changed nothing.
        QCOMPARE(driver.boxes(), QStringList{"Tip: In force: 1 ... 10 MHz, 1103 points, with the calibration on | "
                                             "DTF needs a span of at least 110.2 MHz at 1103 points; this one is 9 MHz"});
        QVERIFY(!d.isVisible());
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_trace_pages[2][0][7], 3.0);
        QVERIFY(!QFileInfo::exists(settings_file_path(k_system_setting_file)));
    }

    // A signal row of 6 MHz (954 ... 960, GSM900 Downlink), which no point count
    // transforms to distance, taken with Ok. Opened from a DTF measurement, it is
    // refused before anything changes, as the DTF dialog refuses it: the box says so,
    // and the sweep, the name and the calibration in force stay. Opened from the main
    // menu or a frequency measurement, it is taken, and the box, which waits for Ok, says
    // what is in force: the new sweep, the calibration off, and the span DTF needs.
    void a_span_dtf_cannot_take_is_refused_or_told_data()
    {
        QTest::addColumn<bool>("from_measure");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("from DTF-Return Loss") << true << 0 << true;
        QTest::newRow("from DTF-VSWR") << true << 1 << true;
        QTest::newRow("from Freq-Return Loss") << true << 2 << false;
        QTest::newRow("from the main menu") << false << 0 << false;
    }
    void a_span_dtf_cannot_take_is_refused_or_told()
    {
        QFETCH(bool, from_measure);
        QFETCH(int, mode);
        QFETCH(bool, refused);
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "GSM900 Downlink,954,960,0,\n"));
        QFile::remove(settings_file_path(k_signal_setting_file));
        g_signal_setting.signal_name = QStringLiteral("Custom");
        g_cal_from_measure = from_measure ? 1 : 0;
        g_measure_mode = mode;
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.then_take_row(0);
        button(d, "edtCalibrationSetSignalType")->click();
        QVERIFY(driver.done());
        QTest::keyClick(&d, Qt::Key_Equal);
        if (refused) {
            QCOMPARE(driver.boxes(), QStringList{"Tip: frequency interval [6 MHz] must greater than MinΔF:55 MHz | "
                                                 "Nothing is changed: the sweep, the kit and the calibration in "
                                                 "force are kept"});
            QVERIFY(d.isVisible());
            QCOMPARE(g_signal_setting.start_freq, 1000.0);
            QCOMPARE(g_signal_setting.stop_freq, 1600.0);
            QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
            QCOMPARE(int(g_cal_on), 1);
            QCOMPARE(g_trace_pages[2][0][7], 3.0);
            QVERIFY(!QFileInfo::exists(settings_file_path(k_signal_setting_file)));
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            return;
        }
        const QString told = "Tip: In force: 954 ... 960 MHz, 551 points, with the calibration off | "
                             "DTF needs a span of at least 55 MHz at 551 points; this one is 6 MHz";
        // Taken once the calibration going off is agreed to.
        QCOMPARE(driver.boxes(), (QStringList{"Warning: Change the sweep to 954 - 960 MHz, 551 points? | The "
                                              "calibration in force goes off",
                                              told}));
        QCOMPARE(driver.waiting_boxes(), QStringList{told});
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.start_freq, 954.0);
        QCOMPARE(g_signal_setting.stop_freq, 960.0);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("GSM900 Downlink"));
        QCOMPARE(int(g_cal_on), 0);
        QVERIFY(file_bytes(settings_file_path(k_signal_setting_file)).contains("SignalName=GSM900 Downlink"));
    }

    void back_applies_nothing()
    {
        rvx_calibration_set d(nullptr);
        d.show();
        d.findChild<QRadioButton*>(QStringLiteral("rbPoint137"))->click();
        QCOMPARE(d.points_index, 0);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(int(g_cal_on), 1);
    }

    // A standard picked from the list is the dialog's until Ok: Back leaves the stored
    // name, and a name alone (the same range) keeps the calibration.
    void a_signal_standard_waits_for_ok_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Back") << false;
        QTest::newRow("Ok") << true;
    }
    void a_signal_standard_waits_for_ok()
    {
        QFETCH(bool, ok);
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "Same Range,1000,1600,0,\n"));
        QFile::remove(settings_file_path(k_signal_setting_file));
        g_signal_setting.signal_name = QStringLiteral("Custom");
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.then_take_row(0); // the list's only row
        button(d, "edtCalibrationSetSignalType")->click();
        QVERIFY(driver.done());
        QCOMPARE(button(d, "edtCalibrationSetSignalType")->text(), QStringLiteral("Same Range"));
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QTest::keyClick(&d, ok ? Qt::Key_Equal : Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.signal_name, ok ? QStringLiteral("Same Range") : QStringLiteral("Custom"));
        QCOMPARE(file_bytes(settings_file_path(k_signal_setting_file)).contains("SignalName=Same Range"), ok);
        QCOMPARE(int(g_cal_on), 1);
    }

    // A damaged standard is refused where it is picked: the list stays open, and after
    // Back the dialog's Ok keeps the sweep, the name and the calibration in force.
    void a_refused_standard_keeps_the_calibration()
    {
        const QByteArray list("Good,1000,1600,5,\nRev,5000,100,0,\n");
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), list));
        g_signal_setting.signal_name = QStringLiteral("Custom");
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        list_refusal refusal;
        refusal.play(driver, "strGridMeasureSignal", QStringLiteral("Rev"));
        button(d, "edtCalibrationSetSignalType")->click();
        refusal.check(driver, "rvx_measure_signal_style", QStringLiteral("Signal standard Rev cannot be used"),
                      QStringLiteral("Stop Frequency[MHz] 100 out of range 5001..6000"));
        QTest::keyClick(&d, Qt::Key_Equal);
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.start_freq, 1000.0);
        QCOMPARE(g_signal_setting.stop_freq, 1600.0);
        QCOMPARE(g_signal_setting.signal_name, QStringLiteral("Custom"));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(file_bytes(measure_setup::signal_list_path()), list);
    }

    // A standard of another band, taken with Ok, moves a chosen cable's loss along its
    // loss line (0.2 dB/m at 1000 MHz, 0.35 at 2500): the line's at 2250 MHz, stored.
    void a_new_band_moves_the_cable_loss()
    {
        QVERIFY(write_file_whole(measure_setup::signal_list_path(), "Band B,2000,2500,0,\n"));
        g_cable_setting.cable_frq1 = 1000.0;
        g_cable_setting.cable_rl1 = 0.2;
        g_cable_setting.cable_frq2 = 2500.0;
        g_cable_setting.cable_rl2 = 0.35;
        g_cable_setting.cable_rl = 0.23;
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.then_take_row(0); // the list's only row
        button(d, "edtCalibrationSetSignalType")->click();
        QVERIFY(driver.done());
        QTest::keyClick(&d, Qt::Key_Equal);
        QVERIFY(!d.isVisible());
        QCOMPARE(g_signal_setting.start_freq, 2000.0);
        QVERIFY(qAbs(g_cable_setting.cable_rl - 0.325) < 1e-12);
        QVERIFY(file_bytes(settings_file_path(k_cable_setting_file)).contains("CableRl=0.325"));
    }

    // The question before Ok turns the calibration off, at its longest (another sweep
    // and another kit, with long phases), reads whole in every language; Cancel keeps
    // the dialog open and everything in force.
    void the_calibration_off_question_reads_in_every_language_data() { add_language_rows(); }
    void the_calibration_off_question_reads_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        rvx_calibration_set d(nullptr);
        d.show();
        d.start_freq = 1234.5;
        d.stop_freq = 5678.5;
        d.points_index = 3;
        d.cal_open_phase = -179.5;
        d.cal_short_phase = -35.25;
        QStringList problems;
        modal_answers answers(&d);
        answers.guard();
        answers.act = [&](QDialog* box) {
            problems << box_problems(box, language);
            save_shot(box, QStringLiteral("calibration_off_question_%1").arg(language));
            modal_answers::answer_box(box, false);
        };
        button(d, "btnCalibrationSetOK")->click();
        QCOMPARE(answers.shown("rvx_message_box"), 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
        QVERIFY(d.isVisible());
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(g_devtest_setting.cal_open_phase, -20.0);
    }

    void a_changed_kit_alone_switches_the_calibration_off()
    {
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.guard();
        driver.act = [](QDialog* input) {
            if (is(input, "rvx_num_input"))
                type_number(input, QStringLiteral("-15"));
            modal_answers::answer_box(input, true);
        };
        button(d, "edtCalibrationInitPhase_Open")->click();
        QCOMPARE(d.cal_open_phase, -15.0);
        QCOMPARE(button(d, "edtCalibrationInitPhase_Open")->text(), QStringLiteral("-15"));
        QTest::keyClick(&d, Qt::Key_Equal); // "=" is Ok
        // Asked first, as the calibration goes off; agreed to.
        QCOMPARE(driver.boxes(), QStringList{"Warning: Change the kit to User Define (-15 / -20)? | The calibration "
                                             "in force goes off"});
        QCOMPARE(g_devtest_setting.cal_open_phase, -15.0);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[0] + g_cal_std_done[1] + g_cal_std_done[2]), 0);
        QCOMPARE(g_cal_raw[0][1][10], 0.0);
        QCOMPARE(g_trace_pages[2][0][7], 0.0);
        QVERIFY(stored_kit_settings().contains(QStringLiteral("-15")));
    }

    // The phase entries hold a phase to one turn either way, as the kit is read back at
    // the next start: beyond it the range box names the range and the phase stops at
    // its end.
    void phase_entry_holds_one_turn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("phase");
        QTest::newRow("open far above") << "edtCalibrationInitPhase_Open" << "1e308" << 360.0;
        QTest::newRow("open just above") << "edtCalibrationInitPhase_Open" << "360.5" << 360.0;
        QTest::newRow("short below") << "edtCalibrationInitPhase_Short" << "-400" << -360.0;
        QTest::newRow("short at the end") << "edtCalibrationInitPhase_Short" << "-360" << -360.0;
    }
    void phase_entry_holds_one_turn()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, phase);
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.guard();
        driver.act = [&](QDialog* box) {
            if (is(box, "rvx_num_input"))
                type_number(box, typed);
            else
                modal_answers::answer_box(box, true);
        };
        button(d, qPrintable(field))->click();
        QCOMPARE(field.endsWith(QLatin1String("Open")) ? d.cal_open_phase : d.cal_short_phase, phase);
        const bool outside = typed.toDouble() != phase;
        const QStringList boxes = driver.lines("rvx_message_box");
        QCOMPARE(boxes.contains(QStringLiteral("Minium Input Range: -360")), outside);
        QCOMPARE(boxes.contains(QStringLiteral("Maxium Input Range: 360")), outside);
        QTest::keyClick(&d, Qt::Key_Equal);
        QCOMPARE(field.endsWith(QLatin1String("Open")) ? g_devtest_setting.cal_open_phase
                                                       : g_devtest_setting.cal_short_phase, phase);
    }

    void the_stored_kit_rederives_a_changed_sweep_data()
    {
        QTest::addColumn<bool>("files");
        QTest::newRow("kit files present") << true;
        // No kit to be had by Ok (its files gone after the tick): Ok says so, the dialog
        // stays and nothing changes.
        QTest::newRow("kit files gone before Ok") << false;
    }
    void the_stored_kit_rederives_a_changed_sweep()
    {
        QFETCH(bool, files);
        // A full-band kit stored from a calibration over the whole band.
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 6000.0;
        calibrate();
        QVERIFY(write_ecal_files_for_sweep());
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1600.0;
        g_trace_pages[2][0][7] = 3.0;
        rvx_calibration_set d(nullptr);
        d.show();
        {
            // The calibration in force goes only on the user's word.
            modal_answers agree(&d);
            agree.guard();
            d.findChild<QCheckBox*>(QStringLiteral("chkSelECalKit"))->click();
            QCOMPARE(agree.boxes(), QStringList{"Warning: Replace the calibration in force and the kit? | The kit "
                                                "becomes RaroDur in place of User Define (-20 / -20). The stored "
                                                "calibration is replaced too"});
        }
        if (!files) {
            QVERIFY(QFile::remove(g_data_dir + k_ecal_t_file));
            QVERIFY(QFile::remove(g_data_dir + k_ecal_x_file));
        }
        d.findChild<QRadioButton*>(QStringLiteral("rbPoint137"))->click();
        modal_answers driver(&d);
        driver.guard();
        driver.act = [](QDialog* box) { modal_answers::answer_box(box, true); };
        QFile::remove(g_data_dir + k_last_cal_file);
        const QString kit_settings = stored_kit_settings(); // the calibration's kit only
        button(d, "btnCalibrationSetOK")->click();
        QCOMPARE(g_devtest_setting.cal_kit_type, files ? 2 : 1);
        QCOMPARE(g_signal_setting.points_index, files ? 0 : 2);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(int(g_cal_std_done[2]), 1);
        // A trace swept at 551 points does not stand at the 137 of the sweep re-derived:
        // it goes, though the calibration dialog keeps the traces of a sweep that stays.
        // A change refused leaves it.
        QCOMPARE(g_trace_pages[2][0][7], files ? 0.0 : 3.0);
        QCOMPARE(QFileInfo::exists(g_data_dir + k_last_cal_file), files); // the re-derived one is stored
        QCOMPARE(d.isVisible(), !files);
        if (!files) {
            QCOMPARE(driver.log.size(), 1);
            QVERIFY(driver.log[0].lines.contains(QStringLiteral("Error")));
            QVERIFY2(driver.log[0].lines.contains(QStringLiteral("RaroDur calibration failed")),
                     qPrintable(driver.log[0].lines.join(QLatin1Char('|'))));
            QCOMPARE(stored_kit_settings(), kit_settings);
        }
    }

    // A stored count the dialog does not offer (2207 points) reads as 551, and Ok makes
    // it one the buffers hold: the sweep of the calibration stored (1000..1600 MHz, 551
    // points), which is in force again, as a start on that sweep finds it.
    void an_unoffered_point_count_becomes_an_offered_one()
    {
        g_signal_setting.points_index = 4;
        rvx_calibration_set d(nullptr);
        d.show();
        QCOMPARE(d.points_index, 2);
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("rbPoint551"))->isChecked());
        modal_answers driver(&d);
        driver.guard();
        driver.act = [](QDialog* box) { modal_answers::answer_box(box, true); };
        button(d, "btnCalibrationSetOK")->click();
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(load_last_cal_file());
    }

    void frequency_entries_follow_the_range_rule()
    {
        rvx_calibration_set d(nullptr);
        d.show();
        modal_answers driver(&d);
        driver.guard();
        QString typed;
        driver.act = [&](QDialog* dlg) {
            if (is(dlg, "rvx_num_input"))
                type_number(dlg, typed);
            else
                modal_answers::answer_box(dlg, true);
        };
        typed = QStringLiteral("0");
        button(d, "edtCalibrationFrequencyStart")->click();
        QCOMPARE(d.start_freq, 1.0);
        QCOMPARE(d.stop_freq, 1600.0);
        QCOMPARE(driver.classes(), (QStringList{"rvx_num_input", "rvx_message_box"}));
        QVERIFY(driver.log[1].lines.contains(QStringLiteral("Error")));
        QCOMPARE(button(d, "edtCalibrationFrequencyStart")->text(), QStringLiteral("1"));

        typed = QStringLiteral("50");
        d.start_freq = 100.0;
        button(d, "edtCalibrationFrequencyEnd")->click();
        QCOMPARE(d.stop_freq, 50.0);
        QCOMPARE(d.start_freq, 49.0); // kept 1 MHz below, no message
        QCOMPARE(driver.classes().size(), 3);
        QCOMPARE(g_signal_setting.start_freq, 1000.0); // nothing applied before Ok
    }

    void kit_choice_data()
    {
        QTest::addColumn<int>("kit");
        QTest::addColumn<double>("phase");
        QTest::addColumn<bool>("default_shown");
        QTest::newRow("default kit") << 0 << 12.0 << true;
        QTest::newRow("user kit with default phases shows Default") << 1 << 12.0 << true;
        QTest::newRow("user kit") << 1 << -20.0 << false;
        QTest::newRow("stored kit") << 2 << -20.0 << false;
    }
    void kit_choice()
    {
        QFETCH(int, kit);
        QFETCH(double, phase);
        QFETCH(bool, default_shown);
        g_devtest_setting.cal_kit_type = kit;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = phase;
        QVERIFY(write_ecal_files_for_sweep()); // the stored kit can be had
        rvx_calibration_set d(nullptr);
        auto* group = d.findChild<QGroupBox*>(QStringLiteral("gpbSelCalKitType"));
        auto* stored = d.findChild<QCheckBox*>(QStringLiteral("chkSelECalKit"));
        auto* pna = d.findChild<QRadioButton*>(QStringLiteral("rbCalKitPNA"));
        QCOMPARE(pna->isChecked(), default_shown);
        QCOMPARE(button(d, "edtCalibrationInitPhase_Open")->isEnabled(), !default_shown);
        QCOMPARE(group->isChecked(), kit != 2);
        QCOMPARE(stored->isChecked(), kit == 2);

        // The stored kit twice stays chosen, asked for once over the calibration in force
        // (of another kit); the group's check goes back to its radio.
        {
            modal_answers agree(&d);
            agree.guard();
            stored->click();
            stored->click();
            QCOMPARE(agree.shown("rvx_message_box"), kit == 2 ? 0 : 1);
        }
        QCOMPARE(d.cal_kit_type, 2);
        QVERIFY(stored->isChecked());
        QVERIFY(!group->isChecked());
        group->setChecked(true);
        d.on_gpbSelCalKitType_clicked();
        QVERIFY(!stored->isChecked());
        QCOMPARE(d.cal_kit_type, default_shown ? 0 : 1);

        d.findChild<QRadioButton*>(QStringLiteral("rbCalKitUserDef"))->click();
        QCOMPARE(d.cal_open_phase, -20.0);
        QCOMPARE(d.cal_kit_type, 1);
        pna->click();
        QCOMPARE(d.cal_short_phase, 12.0);
        QCOMPARE(d.cal_kit_type, 0);
        QVERIFY(!button(d, "edtCalibrationInitPhase_Short")->isEnabled());
    }

    // With a calibration in force under another kit, the RaroDur kit ticked asks as the
    // Ecal key does, naming the kit it puts in place of the one in force; so it does with
    // one stored and off (another kit or sweep in force), which its own kit would bring
    // back. No (Cancel, or silence) keeps the kit chosen before, and Ok then changes
    // nothing. With nothing stored nothing is asked. Without the kit's files nothing is
    // asked either: the tick is refused at once, saying why and what is kept.
    void the_electronic_kit_ticked_asks_before_the_calibration_goes_data()
    {
        QTest::addColumn<bool>("cal_on");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("kit_files");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("box"); // empty: none
        const QString kit = QStringLiteral("The kit becomes RaroDur in place of User Define (-20 / -20). ");
        const QString in_force = "Warning: Replace the calibration in force and the kit? | " + kit
                                 + "The stored calibration is replaced too";
        // The stored calibration named, and that it does not come back once replaced.
        const QString kept = "Warning: Replace the stored calibration and the kit? | " + kit
                             + "The calibration stored for 1000 - 1600 MHz, 551 points, User Define (-20 / -20) is "
                               "replaced: it does not come back";
        QTest::newRow("in force, No") << true << true << true << false << in_force;
        QTest::newRow("in force, Yes") << true << true << true << true << in_force;
        QTest::newRow("stored and off, No") << false << true << true << false << kept;
        QTest::newRow("stored and off, Yes") << false << true << true << true << kept;
        QTest::newRow("nothing stored") << false << false << true << true << QString();
        QTest::newRow("in force, no kit files")
            << true << true << false << false
            << QStringLiteral("Error: RaroDur calibration failed | Its files are missing or damaged. The kit and "
                              "the calibration in force are kept");
        QTest::newRow("nothing in force, no kit files")
            << false << false << false << false
            << QStringLiteral("Error: RaroDur calibration failed | Its files are missing or damaged. The kit in "
                              "force is kept");
    }
    void the_electronic_kit_ticked_asks_before_the_calibration_goes()
    {
        QFETCH(bool, cal_on);
        QFETCH(bool, stored);
        QFETCH(bool, kit_files);
        QFETCH(bool, yes);
        QFETCH(QString, box);
        if (kit_files)
            QVERIFY(write_ecal_files_for_sweep());
        put_cal_on(cal_on);
        if (!stored)
            QVERIFY(QFile::remove(settings_file_path(k_last_cal_file)));
        const QString kit_stored = stored_kit_settings();
        const QByteArray calibration_stored = file_bytes(settings_file_path(k_last_cal_file));
        QCOMPARE(calibration_stored.isEmpty(), !stored);
        rvx_calibration_set d(nullptr);
        d.show();
        auto* tick = d.findChild<QCheckBox*>(QStringLiteral("chkSelECalKit"));
        {
            modal_answers answers(&d);
            answers.guard();
            answers.question_answer = yes;
            tick->click();
            QCOMPARE(answers.boxes(), box.isEmpty() ? QStringList() : QStringList{box});
        }
        QCOMPARE(d.cal_kit_type, yes ? 2 : 1);
        QCOMPARE(tick->isChecked(), yes);
        QCOMPARE(d.findChild<QGroupBox*>(QStringLiteral("gpbSelCalKitType"))->isChecked(), !yes);
        if (yes)
            return;
        modal_answers none(&d);
        none.guard();
        button(d, "btnCalibrationSetOK")->click();
        QCOMPARE(none.log.size(), 0);
        QCOMPARE(g_devtest_setting.cal_kit_type, 1);
        QCOMPARE(bool(g_cal_on), cal_on);
        QCOMPARE(stored_kit_settings(), kit_stored);
        QCOMPARE(file_bytes(settings_file_path(k_last_cal_file)), calibration_stored);
    }

    // Both of the tick's questions (a calibration in force, one stored and off) are
    // translated, whole and on the panel in every language, and open on the key that
    // keeps the calibration.
    void the_electronic_kit_questions_read_in_every_language_data() { add_language_rows(); }
    void the_electronic_kit_questions_read_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        QVERIFY(write_ecal_files_for_sweep());
        for (bool cal_on : {true, false}) {
            put_cal_on(cal_on);
            rvx_calibration_set d(nullptr);
            d.show();
            QStringList problems;
            modal_answers answers(&d);
            answers.guard();
            answers.act = [&](QDialog* box) {
                problems << box_problems(box, language);
                if (!box->focusWidget() || box->focusWidget()->objectName() != QLatin1String("btnCancelA"))
                    problems << QStringLiteral("the question does not open on Cancel");
                modal_answers::answer_box(box, false);
            };
            d.findChild<QCheckBox*>(QStringLiteral("chkSelECalKit"))->click();
            QCOMPARE(answers.shown("rvx_message_box"), 1);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("Cal.%1: ").arg(cal_on ? "On" : "Off")
                                                    + problems.join(QLatin1Char('|'))));
            QCOMPARE(d.cal_kit_type, 1);
        }
    }

    // The boxes of a span DTF cannot take, in each language: refused from a DTF
    // measurement, and told as in force (the calibration off after a change, on when Ok
    // changed nothing) from the menu. Nothing cut, on the panel, and translated.
    void the_dtf_span_boxes_read_in_every_language_data() { add_language_rows(); }
    void the_dtf_span_boxes_read_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        struct way {
            const char* name;
            bool from_dtf;
            bool changed;
        };
        for (const way& w : {way{"refused", true, true}, way{"told, Cal.Off", false, true},
                             way{"told, Cal.On", false, false}}) {
            if (!w.changed) {
                g_signal_setting.start_freq = 954.0;
                g_signal_setting.stop_freq = 960.0;
            }
            g_cal_from_measure = w.from_dtf ? 1 : 0;
            g_measure_mode = 0;
            rvx_calibration_set d(nullptr);
            d.show();
            d.start_freq = 954.0;
            d.stop_freq = 960.0;
            QStringList problems;
            modal_answers answers(&d);
            answers.guard();
            answers.act = [&](QDialog* box) {
                problems << box_problems(box, language);
                modal_answers::answer_box(box, true);
            };
            button(d, "btnCalibrationSetOK")->click();
            // A sweep taken from the menu turns the calibration off: asked first.
            QCOMPARE(answers.shown("rvx_message_box"), w.changed && !w.from_dtf ? 2 : 1);
            QVERIFY2(problems.isEmpty(), qPrintable(QLatin1String(w.name) + QStringLiteral(": ")
                                                    + problems.join(QLatin1Char('|'))));
            if (d.isVisible())
                d.close();
            // Calibrated again over the sweep of the next way.
            g_signal_setting.start_freq = 1000.0;
            g_signal_setting.stop_freq = 1600.0;
            calibrate();
        }
    }

    void opened_from_the_screens_parameter_key()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) {
            if (is(d, "rvx_calibration_set")) {
                d->findChild<QRadioButton*>(QStringLiteral("rbPoint275"))->click();
                button(*d, "btnCalibrationSetOK")->click();
            }
            modal_answers::answer_box(d, true);
        };
        button(s, "btnCalibrationSet")->click();
        // The question before the calibration goes off, agreed to.
        QCOMPARE(driver.classes(), (QStringList{"rvx_calibration_set", "rvx_message_box"}));
        QCOMPARE(text_of(s, "lblCalibrationPointVision"), QStringLiteral("275"));
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
    }

    // No signal standard chosen reads "Custom" in the user's language; OK stores the
    // English name, which the settings load in every language.
    void no_standard_is_shown_in_the_users_language_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("english") << QString() << 1 << "Custom";
        QTest::newRow("chinese") << ":/chs.qm" << 0 << "自定义";
        QTest::newRow("spanish") << ":/spa.qm" << 2 << "Personalizado";
    }
    void no_standard_is_shown_in_the_users_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        QFETCH(QString, shown);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        QFile::remove(settings_file_path(k_signal_setting_file));
        g_signal_setting.signal_name = QStringLiteral("Custom");
        rvx_calibration_set d(nullptr);
        d.show();
        QCOMPARE(button(d, "edtCalibrationSetSignalType")->text(), shown);
        modal_answers driver(&d);
        driver.guard();
        driver.act = [](QDialog* box) { modal_answers::answer_box(box, true); };
        d.findChild<QRadioButton*>(QStringLiteral("rbPoint275"))->click();
        button(d, "btnCalibrationSetOK")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(file_bytes(settings_file_path(k_signal_setting_file)).contains("SignalName=Custom"));
    }

    void looks_in_every_scheme_and_language_data() { add_scheme_language_rows(true); }
    void looks_in_every_scheme_and_language()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        display_mode_scope scope(mode);
        g_signal_setting.signal_name = QStringLiteral("GSM900");
        rvx_calibration_set d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        save_shot(&d, QStringLiteral("calset_%1_mode%2").arg(language).arg(mode));
        QCOMPARE(clipped_texts(&d), QStringList());
        QCOMPARE(off_screen(&d).join(", "), QString());
    }
};

QTEST_MAIN(tst_calibration_set)
#include "tst_calibration_set.moc"
