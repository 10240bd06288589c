// The calibration screen as a user meets it: the three standards with their prompts and
// progress dialog, the state they leave, the full-band sequence, the raw curves, the
// side bar, the file page and keys, leaving, and a DTF sweep that the calibration made
// possible, reached from the main menu and from the measurement screen.
#include "calibration/calibration_core.h"
#include "file_bytes.h"
#include "calibration/rvx_calibration.h"
#include "files/cal_data_file.h"

#include "calibration_test_util.h"
#include "file_size_limit.h"
#include "widgets/modal_answers.h"
#include "widgets/screen_checks.h"
#include "widgets/front_dialog.h"
#include "widgets/widgets_test_util.h"

#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/settings_names.h"
#include "app/startup.h"
#include "app/styling.h"
#include "app/base/sweep_in_force.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_workers.h"
#include "measure/rvx_measure.h"
#include "shell/rvx_main.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

using namespace cal_test;

namespace {

// The dots of a state done and not done, in the scheme the screen is shown in.
QString green_dot()
{
    return calibration_core::cal_state_dot(true, current_display_mode());
}
QString red_dot()
{
    return calibration_core::cal_state_dot(false, current_display_mode());
}
const char* const k_standard_buttons[3] = {"btnCalibrationOpen", "btnCalibrationShort", "btnCalibration50oms"};

// Spread of a curve's levels (0 for a flat line).
double spread(const QwtPlotCurve* c)
{
    double lo = 1e9, hi = -1e9;
    for (size_t i = 0; i < c->dataSize(); ++i) {
        lo = qMin(lo, c->sample(i).y());
        hi = qMax(hi, c->sample(i).y());
    }
    return hi - lo;
}


// The three standards measured on the screen, each prompt answered OK: a calibration
// with the kit in force, stored.
void calibrate_on(rvx_calibration& s, modal_answers& driver)
{
    driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
    for (const char* name : k_standard_buttons)
        button(s, name)->click();
}

// The user's part on the calibration screen opened from elsewhere: the three
// standards, each prompt answered OK, then Home (by `home_key` or Escape); notes the
// home key's text and the state the screen showed before leaving.
std::function<void(QDialog*)> calibrate_and_leave(QString* home_text, QString* state, bool home_key)
{
    return [=](QDialog* d) {
        if (!is(d, "rvx_calibration")) {
            modal_answers::answer_box(d, true);
            return;
        }
        *home_text = button(*d, "btnCalibrationHome")->text();
        for (const char* name : k_standard_buttons)
            button(*d, name)->click();
        *state = text_of(*d, "lblCalibrationOnOff");
        if (home_key)
            button(*d, "btnCalibrationHome")->click();
        else
            QTest::keyClick(d, Qt::Key_Escape);
    };
}

} // namespace

class tst_calibration_screen : public QObject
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
        QDir().mkpath(QStringLiteral("MeasureData"));
        g_measure_mode = 0;
        g_work_velocity = 1.0;
    }

    void the_three_standards_make_the_calibration_valid()
    {
        rvx_calibration s(nullptr);
        s.show();
        QCOMPARE(g_sweep_slot, int(slot_measure));
        QCOMPARE(text_of(s, "lblCalibrationChoixVision"), QStringLiteral("-----"));
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
        QCOMPARE(button(s, "btnCalibrationHome")->text(), QStringLiteral("Return"));
        QVERIFY(dot_shows(s, "widCalibrationOnOff", red_dot()));
        for (auto* c : s.curves)
            QCOMPARE(spread(c), 0.0); // zeroed standards: flat at the bottom

        modal_answers driver(&s);

        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        for (int slot = 0; slot < 3; ++slot) {
            button(s, k_standard_buttons[slot])->click();
            QVERIFY(!driver.timed_out);
            QCOMPARE(g_sweep_slot, slot);
            QCOMPARE(int(g_cal_std_done[slot]), 1);
            QCOMPARE(int(g_cal_on), slot == 2 ? 1 : 0);
            QCOMPARE(text_of(s, "lblCalibrationChoixVision"), calibration_component_text(slot));
            QVERIFY(spread(s.curves[slot]) > 0.5);
        }
        // Each standard: its prompt, then the progress dialog.
        QCOMPARE(driver.classes(), (QStringList{"rvx_message_box", "rvx_calibration_process", "rvx_message_box",
                                                "rvx_calibration_process", "rvx_message_box",
                                                "rvx_calibration_process"}));
        for (int slot = 0; slot < 3; ++slot) {
            QVERIFY(driver.log[2 * slot].lines.contains(QStringLiteral("Tip")));
            QVERIFY2(driver.log[2 * slot].lines.contains(calibration_prompt_text(slot)),
                     qPrintable(driver.log[2 * slot].lines.join(QLatin1Char('|'))));
        }
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).size() > 0);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        for (const char* dot : {"widCalibrationOnOff", "widCalibrationOpen", "widCalibrationShort", "widCalibrationLoad"})
            QVERIFY2(dot_shows(s, dot, green_dot()), dot);

        // Measuring a standard again keeps the calibration valid and stores it again.
        QFile::remove(g_data_dir + k_last_cal_file);
        button(s, "btnCalibrationShort")->click();
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).isFile());
    }

    // A full disk when the last standard is measured, with no calibration before: the
    // new one is not taken (Cal.Off, the standard's sweep as before), the one stored
    // before stays as it was, and the box says so.
    void a_calibration_the_disk_cannot_keep_is_not_taken()
    {
        const QByteArray earlier("an earlier calibration,\n");
        QVERIFY(write_file_whole(g_data_dir + k_last_cal_file, earlier));
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        button(s, k_standard_buttons[0])->click();
        button(s, k_standard_buttons[1])->click();
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            button(s, k_standard_buttons[2])->click();
        }
        QVERIFY(!driver.timed_out);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[2]), 0);
        QCOMPARE(g_cal_raw[2][col_magnitude][10], 0.0);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
        QCOMPARE(driver.boxes().last(), QStringLiteral("Error: The calibration could not be saved | The disk is full. "
                                                       "The stored calibration is kept"));
        // The stored one is replaced by the new set: asked at its first standard.
        QCOMPARE(driver.boxes().first(), QStringLiteral("Warning: Replace the stored calibration? | The stored "
                                                        "calibration is replaced: it does not come back. The new one "
                                                        "takes its place once Open, Short and Load are measured"));
        // It stands until Ok, as each standard's prompt before it does.
        QCOMPARE(driver.boxes().size(), 5);
        QCOMPARE(driver.waiting_boxes(), driver.boxes().mid(1));
        QByteArray stored;
        QVERIFY(read_file_bytes(g_data_dir + k_last_cal_file, &stored));
        QCOMPARE(stored, earlier);
    }

    // A calibration in force and stored; each standard measured again on a full disk:
    // the new calibration is not taken. The one in force is the stored one, sweep for
    // sweep and term for term, as a restart reads it, and the box says both are kept.
    void a_standard_the_disk_cannot_keep_leaves_the_stored_calibration_in_force_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("open") << int(slot_open);
        QTest::newRow("short") << int(slot_short);
        QTest::newRow("load") << int(slot_load);
    }
    void a_standard_the_disk_cannot_keep_leaves_the_stored_calibration_in_force()
    {
        QFETCH(int, slot);
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        calibrate_on(s, driver);
        QCOMPARE(int(g_cal_on), 1);
        QByteArray stored;
        QVERIFY(read_file_bytes(g_data_dir + k_last_cal_file, &stored));
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            button(s, k_standard_buttons[slot])->click();
        }
        QVERIFY(!driver.timed_out);
        QCOMPARE(driver.boxes().last(), QStringLiteral("Error: The calibration could not be saved | The disk is full. "
                                                       "The calibration in force and the stored one are kept"));
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        // The calibration in force, written now, is the stored one.
        QVERIFY(save_last_cal_file());
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        // And a restart takes it.
        QVERIFY(load_last_cal_file());
        QVERIFY(save_last_cal_file());
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
    }

    // Open measured as the Short then is: the standards determine no terms. The Short
    // measured is not taken: its sweep before and the calibration in force stay, and
    // the box says the standards make no calibration.
    void standards_measured_alike_leave_the_calibration_in_force()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        calibrate_on(s, driver);
        const int n = current_points();
        // The draws the worker makes for the next standard, and the Open as that
        // Short will be measured.
        std::srand(75);
        const int first = std::rand();
        const int second = std::rand();
        std::srand(75);
        const sim_factors f = calibration_factors(first, second);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < n; ++i)
                put_raw_point(slot_open, c, i, g_sim_cal_tables[slot_short][i][c] * f.scale + f.offset);
        // The calibration in force is the one that Open gives with the other two: a
        // standard joins only terms its kit gives from the raw sweeps kept beside them.
        QVERIFY(calculate_abc(1));
        QVERIFY(save_last_cal_file());
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        const std::vector<double> short_before(&g_cal_raw[slot_short][0][0], &g_cal_raw[slot_short][0][0] + 3 * k_raw_points);

        button(s, "btnCalibrationShort")->click();
        QVERIFY(!driver.timed_out);
        QCOMPARE(driver.boxes().last(), QStringLiteral("Error: The standards measured make no calibration | "
                                                       "The calibration in force and the stored one are kept"));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QVERIFY(std::equal(short_before.begin(), short_before.end(), &g_cal_raw[slot_short][0][0]));
        QVERIFY(save_last_cal_file());
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
    }

    // A calibration in force of the Default kit with the User Define phases 40 / -20
    // chosen, as an import whose kit is not found leaves one: Load pressed is refused,
    // saying why, in each language whole and on the panel; Cancel measures nothing and
    // leaves the calibration as it was, OK turns it off and measures Load first.
    void a_standard_over_a_calibration_of_another_kit_is_refused_data() { add_scheme_language_rows(true); }
    void a_standard_over_a_calibration_of_another_kit_is_refused()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope scope(mode);
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        calibrate_on(s, driver);
        QCOMPARE(int(g_cal_on), 1);
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = 40.0;
        g_devtest_setting.cal_short_phase = -20.0;
        const std::vector<double> load_before(&g_cal_raw[slot_load][0][0], &g_cal_raw[slot_load][0][0] + 3 * k_raw_points);
        for (bool ok : {false, true}) {
            QStringList problems;
            int boxes = 0;
            driver.log.clear();
            driver.act = [&problems, &boxes, language, ok](QDialog* d) {
                // The refusal first, then Load's prompt, answered OK.
                if (qobject_cast<rvx_message_box*>(d) && ++boxes == 1) {
                    problems << screen_checks::cut_text_problems(d)
                             << screen_checks::geometry_problems(d, QRect(0, 0, 800, 480))
                             << screen_checks::untranslated_text_problems(d, language);
                    modal_answers::answer_box(d, ok);
                    return;
                }
                modal_answers::answer_box(d, true);
            };
            button(s, "btnCalibration50oms")->click();
            QVERIFY(!driver.timed_out);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('|'))));
            if (language == 1)
                QCOMPARE(driver.boxes().first(),
                         QStringLiteral("Warning: This standard cannot be measured alone over the calibration in force | "
                                        "No kit here reproduces its terms: measure all three standards. Ok turns the "
                                        "calibration off and measures this one first"));
            if (!ok) {
                QCOMPARE(driver.boxes().size(), 1);
                QCOMPARE(int(g_cal_on), 1);
                QVERIFY(std::equal(load_before.begin(), load_before.end(), &g_cal_raw[slot_load][0][0]));
            }
        }
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[slot_open]) + int(g_cal_std_done[slot_short]), 0);
        QCOMPARE(int(g_cal_std_done[slot_load]), 1);
        if (language == 1)
            QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
    }

    // Standards measured before the calibration went off are gone with their data: one
    // more standard must not make "Cal.On" from zeroed sweeps.
    void opening_without_calibration_forgets_earlier_standards()
    {
        put_cal_standard(0, 1);
        put_cal_standard(1, 1);
        put_raw_point(0, 1, 10, 0.5);
        rvx_calibration s(nullptr);
        s.show();
        QCOMPARE(g_cal_raw[0][1][10], 0.0);
        QVERIFY(dot_shows(s, "widCalibrationOpen", red_dot()));
        QVERIFY(dot_shows(s, "widCalibrationShort", red_dot()));
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        button(s, "btnCalibration50oms")->click();
        QCOMPARE(int(g_cal_std_done[2]), 1);
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
    }

    void a_cancelled_prompt_measures_nothing()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, false); };
        button(s, "btnCalibrationShort")->click();
        QCOMPARE(driver.classes(), QStringList{"rvx_message_box"});
        QCOMPARE(g_sweep_slot, int(slot_short)); // the selection stays
        QCOMPARE(text_of(s, "lblCalibrationChoixVision"), QStringLiteral("Short"));
        QCOMPARE(int(g_cal_std_done[1]), 0);
        QCOMPARE(int(g_cal_on), 0);
    }

    // 2207 points (from an imported file) do not fit the raw buffers: no curve reads
    // them and no standard is measured into them.
    void an_unoffered_point_count_is_neither_drawn_nor_measured()
    {
        g_signal_setting.points_index = 4;
        rvx_calibration s(nullptr);
        s.show();
        for (auto* c : s.curves)
            QCOMPARE(int(c->dataSize()), 0);
        QCOMPARE(text_of(s, "lblCalibrationPointVision"), QStringLiteral("2207"));
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        button(s, "btnCalibrationOpen")->click();
        QCOMPARE(driver.classes(), QStringList{"rvx_message_box"});
        QVERIFY(driver.log[0].lines.contains(QStringLiteral("Set 137, 275, 551 or 1103 data points first")));
        QCOMPARE(int(g_cal_std_done[0]), 0);
    }

    void the_full_band_kit_measures_the_whole_band_and_rederives_the_sweep()
    {
        g_devtest_setting.cal_kit_type = 2;
        g_signal_setting.start_freq = 25.0;
        g_signal_setting.stop_freq = 4000.0;
        g_signal_setting.points_index = 1;
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        QList<bool> auto_close;
        int sweep_points_seen = 0;
        driver.act = [&](QDialog* d) {
            if (is(d, "rvx_message_box")) {
                auto_close << static_cast<rvx_message_box*>(d)->b_auto_close;
                sweep_points_seen = current_points(); // the sweep each standard is measured on
            }
            modal_answers::answer_box(d, true);
        };
        button(s, "btnCalibrationShort")->click(); // any standard button runs the sequence
        QVERIFY(!driver.timed_out);
        QCOMPARE(auto_close, (QList<bool>{false, false, false})); // the prompts wait for the user
        QCOMPARE(sweep_points_seen, 551);
        QCOMPARE(driver.log.size(), 6);

        const QList<QByteArray> t_rows = kit_rows(g_data_dir + k_ecal_t_file);
        const QList<QByteArray> x_rows = kit_rows(g_data_dir + k_ecal_x_file);
        QCOMPARE(t_rows.size(), 551);
        QCOMPARE(x_rows.size(), 551);
        QCOMPARE(t_rows[0].count(','), 6);
        QCOMPARE(x_rows[550].count(','), 15);
        QVERIFY(kit_bytes_of_the_pair(g_data_dir + k_ecal_t_file).startsWith("------------,\n551,\n1,\n6000,\n"));
        // The kit model of the default kit: an ideal load, a unit open.
        QVERIFY(t_rows[0].endsWith(",0,0,"));

        QCOMPARE(g_signal_setting.start_freq, 25.0);
        QCOMPARE(g_signal_setting.stop_freq, 4000.0);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).size() > 0);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QCOMPARE(text_of(s, "lblCalibrationPointVision"), QStringLiteral("275"));
    }

    // The full-band kit (an electronic calibration leaves it): a standard key runs the
    // sequence over the whole band, which replaces the calibration in force only when it
    // is complete. Prompts cancelled, or a set left incomplete, keep the calibration in
    // force (its dots, curves and traces), the user's sweep and the stored files; a box
    // says what is kept once standards were measured and thrown away.
    void an_unfinished_full_band_sequence_keeps_the_calibration_in_force_data()
    {
        QTest::addColumn<bool>("in_force");
        QTest::addColumn<QString>("answers"); // per prompt: + OK, - Cancel; empty: the question declined
        QTest::addColumn<QString>("told");
        const QString not_done = QStringLiteral("Warning: Full-band calibration not completed | ");
        // The question first: the full-band calibration replaces the one in force.
        QTest::newRow("in force, the question declined") << true << "" << QString();
        QTest::newRow("in force, every prompt cancelled") << true << "---" << QString();
        QTest::newRow("in force, the short skipped")
            << true << "+-+" << not_done + "The calibration in force and the stored one are kept";
        QTest::newRow("in force, the load cancelled") << true << "++-"
                                                     << not_done + "The calibration in force and the stored one are kept";
        // Nothing is stored either: no box claims a stored calibration.
        QTest::newRow("none in force, the short skipped")
            << false << "+-+" << not_done + "No calibration is in force or stored";
    }
    void an_unfinished_full_band_sequence_keeps_the_calibration_in_force()
    {
        QFETCH(bool, in_force);
        QFETCH(QString, answers);
        QFETCH(QString, told);
        // The user's sweep: 1000..2000 MHz, 275 points.
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 2000.0;
        g_signal_setting.points_index = 1;
        QVERIFY(write_file_whole_pair("T before\n", "X before\n"));
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        if (in_force) { // calibrated with the default kit, stored
            calibrate_on(s, driver);
            QCOMPARE(int(g_cal_on), 1);
        }
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        const double raw = g_cal_raw[1][1][100];
        std::fill(g_trace_pages[0][2], g_trace_pages[0][2] + 275, -12.0);
        g_trace_measured[2] = 1;
        const QString shown_before = text_of(s, "lblCalibrationOnOff");
        const double spread_before = spread(s.curves[1]);

        g_devtest_setting.cal_kit_type = 2;
        driver.log.clear();
        int prompt = 0;
        driver.act = [&](QDialog* d) {
            if (!is(d, "rvx_message_box"))
                return;
            if (cal_test::text_of(*d, "lblMsg1").startsWith(QLatin1String("Replace the calibration in force?"))) {
                modal_answers::answer_box(d, !answers.isEmpty());
                return;
            }
            const bool ok = prompt < answers.size() ? answers[prompt] == QLatin1Char('+') : true;
            ++prompt;
            modal_answers::answer_box(d, ok);
        };
        button(s, "btnCalibrationShort")->click();
        QVERIFY(!driver.timed_out);
        const int question = in_force ? 1 : 0;
        QCOMPARE(driver.boxes().size(), question + (answers.isEmpty() ? 0 : 3) + (told.isEmpty() ? 0 : 1));
        if (in_force)
            QCOMPARE(driver.boxes().first(), QStringLiteral("Warning: Replace the calibration in force? | The stored "
                                                            "calibration is replaced too. The RaroDur kit's files are "
                                                            "replaced by the standards measured now over 1 ... 6000 MHz"));
        if (!told.isEmpty())
            QCOMPARE(driver.boxes().last(), told);

        QCOMPARE(int(g_cal_on), int(in_force));
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), shown_before);
        for (const char* dot : {"widCalibrationOnOff", "widCalibrationOpen", "widCalibrationShort", "widCalibrationLoad"})
            QVERIFY2(dot_shows(s, dot, in_force ? green_dot() : red_dot()), dot);
        QCOMPARE(g_cal_raw[1][1][100], raw);
        QCOMPARE(spread(s.curves[1]), spread_before);
        QCOMPARE(g_trace_pages[0][2][100], -12.0);
        QVERIFY(g_trace_measured[2]);
        QCOMPARE(g_signal_setting.start_freq, 1000.0);
        QCOMPARE(g_signal_setting.stop_freq, 2000.0);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(text_of(s, "lblCalibrationPointVision"), QStringLiteral("275"));
        QCOMPARE(text_of(s, "lblCalibrationFrequencyStartVision"), QStringLiteral("1000 [MHz]"));
        QCOMPARE(g_freq_axis[274], 2000.0);
        QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), QByteArray("T before\n"));
        QCOMPARE(file_bytes(g_data_dir + k_ecal_x_file), QByteArray("X before\n"));
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        // A sweep then runs on the calibration kept.
        if (in_force) {
            g_measure_mode = 2;
            rvx_measure_thread sweep;
            sweep.do_measure();
            for (int i = 0; i < 275; ++i)
                QVERIFY(std::isfinite(g_trace_pages[0][2][i]) && g_trace_pages[0][2][i] < 0.0);
        }
    }

    // A full disk when the full band's files are stored: the calibration in force stays
    // with its data, and the box says why and what is kept.
    void a_full_band_sequence_on_a_full_disk_keeps_the_calibration_in_force()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        calibrate_on(s, driver);
        QCOMPARE(int(g_cal_on), 1);
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        const double raw = g_cal_raw[2][0][300];
        g_devtest_setting.cal_kit_type = 2;
        driver.log.clear();
        {
            file_size_limit::scope full{0};
            QVERIFY(full.active());
            button(s, "btnCalibrationOpen")->click();
        }
        QVERIFY(!driver.timed_out);
        QCOMPARE(driver.boxes().last(), QStringLiteral("Error: The full-band calibration could not be saved | The disk is full. "
                                                      "The calibration in force and the stored one are kept"));
        // Like the prompts before it (which wait for the standard), it stands until Ok.
        QCOMPARE(driver.waiting_boxes().last(), driver.boxes().last());
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QVERIFY(dot_shows(s, "widCalibrationLoad", green_dot()));
        QCOMPARE(g_cal_raw[2][0][300], raw);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_t_file));
    }

    // Calibrated at 1103 points; the full band's kit files stored, its calibration not
    // (room for a 551-point kit file, none for the 1103-point last calibration): the
    // calibration in force and the stored one, kit files included, stay as they were,
    // and the box says so.
    void a_full_band_calibration_the_disk_cannot_keep_leaves_the_stored_one()
    {
        set_sweep_in_force(g_signal_setting.start_freq, g_signal_setting.stop_freq, 3);
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        calibrate_on(s, driver);
        QCOMPARE(int(g_cal_on), 1);
        const QByteArray stored = file_bytes(g_data_dir + k_last_cal_file);
        QVERIFY(write_file_whole(g_data_dir + k_ecal_t_file, "T before\n"));
        QVERIFY(write_file_whole(g_data_dir + k_ecal_x_file, "X before\n"));
        const double raw = g_cal_raw[2][0][900];
        g_devtest_setting.cal_kit_type = 2;
        driver.log.clear();
        {
            file_size_limit::scope full{rlim_t(stored.size() * 3 / 4)};
            QVERIFY(full.active());
            button(s, "btnCalibrationOpen")->click();
        }
        QVERIFY(!driver.timed_out);
        QCOMPARE(driver.boxes().last(), QStringLiteral("Error: The full-band calibration could not be saved | The disk is full. "
                                                      "The calibration in force and the stored one are kept"));
        // Like the prompts before it (which wait for the standard), it stands until Ok.
        QCOMPARE(driver.waiting_boxes().last(), driver.boxes().last());
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.points_index, 3);
        QCOMPARE(g_cal_raw[2][0][900], raw);
        QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), QByteArray("T before\n"));
        QCOMPARE(file_bytes(g_data_dir + k_ecal_x_file), QByteArray("X before\n"));
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
        QVERIFY(save_last_cal_file());
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), stored);
    }

    // The failure names the cause the disk gave (none where it gave none the user can
    // act on), and the stored pair stays as it was.
    void a_full_band_sequence_that_cannot_store_its_kit_fails_data() { add_unwritable_kit_rows(); }
    void a_full_band_sequence_that_cannot_store_its_kit_fails()
    {
        QFETCH(bool, protect);
        QFETCH(QString, cause);
        unwritable_kit kit(protect);
        QVERIFY(kit.active());
        g_devtest_setting.cal_kit_type = 2;
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        button(s, "btnCalibrationOpen")->click();
        QCOMPARE(kit.lift(), protect ? QByteArray("X before\n") : QByteArray());
        QVERIFY(!driver.log.isEmpty());
        const QString kept = QStringLiteral("No calibration is in force or stored");
        QCOMPARE(driver.boxes().last(), QStringLiteral("Error: The full-band calibration could not be saved | ")
                                            + (cause.isEmpty() ? kept : cause + QStringLiteral(". ") + kept));
        QCOMPARE(int(g_cal_on), 0);
        QCOMPARE(int(g_cal_std_done[0]), 0);
        QCOMPARE(file_bytes(g_data_dir + k_ecal_t_file), protect ? QByteArray("T before\n") : QByteArray());
        QCOMPARE(QFile::exists(g_data_dir + k_ecal_t_file), protect);
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
    }

    void curves_side_bar_and_pages()
    {
        rvx_calibration s(nullptr);
        s.show();
        QCOMPARE(int(s.curves[0]->dataSize()), 551); // beyond 550 points no mirrored points
        QCOMPARE(text_of(s, "lblCalibrationUnitConversion"), QStringLiteral("MHz"));
        auto* menu = s.findChild<QStackedWidget*>(QStringLiteral("sWidCalibrationRightMenu"));
        QPushButton* side = button(s, "btnSideBarSwitch");
        QCOMPARE(side->text(), QStringLiteral(">"));
        s.do_uartkeypad_pressed(6); // the panel's F5
        QVERIFY(!menu->isVisible());
        QCOMPARE(side->text(), QStringLiteral("<"));
        QTest::keyClick(&s, Qt::Key_F5);
        QVERIFY(menu->isVisible());
        QCOMPARE(side->text(), QStringLiteral(">"));

        QCOMPARE(menu->currentIndex(), 0);
        button(s, "btnCalibrationFileOp")->click();
        QCOMPARE(menu->currentIndex(), 1);
        button(s, "btnCalibrationFileBack")->click();
        QCOMPARE(menu->currentIndex(), 0);
        QVERIFY(!button(s, "btnCalibrationSmooth")->isVisible());
        QVERIFY(!button(s, "btnShortCut")->isVisible());
    }

    void curve_colours_follow_the_display_mode_data() { add_display_mode_rows(); }
    void curve_colours_follow_the_display_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        rvx_calibration s(nullptr);
        const bool dark = mode >= 2;
        QCOMPARE(s.curves[0]->pen().color(), dark ? QColor(Qt::green) : QColor(40, 90, 255));
        QCOMPARE(s.curves[1]->pen().color(), dark ? QColor(255, 150, 150) : QColor(Qt::red));
        QCOMPARE(s.curves[2]->pen().color(), dark ? QColor(Qt::yellow) : QColor(0, 140, 140));
        // The legend is the curve's hue, shaded where needed to read on the window.
        auto* legend = s.findChild<QLabel*>(QStringLiteral("lblCalibrationOpenFinish"));
        QVERIFY(legend->styleSheet().contains(readable_on(s.curves[0]->pen().color(), display_window_color(mode), k_text_colour_contrast).name()));
    }

    // The plot takes the mode's own background, and the three standards' curves and the
    // grid stand out from it (a screen-wide style sheet once held it light grey, where
    // the dark modes' yellow and green curves vanished).
    void the_plot_shows_its_curves_in_every_mode_data() { add_display_mode_rows(); }
    void the_plot_shows_its_curves_in_every_mode()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        rvx_calibration s(nullptr);
        {
            modal_answers driver(&s);
            driver.guard();
            driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
            for (const char* name : k_standard_buttons)
                button(s, name)->click();
        }
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QImage img = s.plot->canvas()->grab().toImage();
        const QColor behind = plot_canvas(mode);
        QVERIFY2(pixels_of(img, behind) * 2 > img.width() * img.height(),
                 qPrintable(QStringLiteral("%1 behind the curves").arg(img.pixelColor(img.width() / 2, 2).name())));
        for (int c = 0; c < 3; ++c) {
            const QColor pen = s.curves[c]->pen().color();
            QVERIFY2(pixels_of(img, pen) > 20, qPrintable(pen.name()));
            QVERIFY2(contrast_ratio(pen, behind) >= 3.0, qPrintable(QStringLiteral("%1 on %2").arg(pen.name(), behind.name())));
        }
        QVERIFY(contrast_ratio(s.plot->plot_grid()->majorPen().color(), behind) >= 3.0);
        save_shot(&s, QStringLiteral("calibration_plot_mode%1").arg(mode));
    }

    void f2_steps_the_display_mode_and_stores_it()
    {
        rvx_calibration s(nullptr);
        s.show();
        QTest::keyClick(&s, Qt::Key_F2);
        QCOMPARE(g_system_setting.display_mode_index, 1);
        QCOMPARE(s.display_mode, 1);
        QTest::keyClick(&s, Qt::Key_F2);
        QCOMPARE(s.curves[0]->pen().color(), QColor(Qt::green));
        QVERIFY(QFileInfo(settings_file_path(k_system_setting_file)).isFile());
    }

    void home_clears_the_traces_only_without_calibration_data()
    {
        QTest::addColumn<bool>("cal_on");
        QTest::newRow("Cal.Off") << false;
        QTest::newRow("Cal.On") << true;
    }
    void home_clears_the_traces_only_without_calibration()
    {
        QFETCH(bool, cal_on);
        put_cal_on(cal_on);
        g_cal_from_measure = 1;
        g_trace_pages[1][0][5] = 7.0;
        g_devtest_setting.cal_smooth_enable = 0;
        rvx_calibration s(nullptr);
        QCOMPARE(button(s, "btnCalibrationHome")->text(), QStringLiteral("Back To Measurement Mode"));
        s.cal_smooth = true;
        s.show();
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(!s.isVisible());
        QCOMPARE(g_trace_pages[1][0][5], cal_on ? 7.0 : 0.0);
        QCOMPARE(int(g_cal_from_measure), 0);
        QCOMPARE(int(g_devtest_setting.cal_smooth_enable), 1);
    }

    void the_low_battery_warning_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<int>("boxes");
        QTest::newRow("empty battery") << 4 << true << 1;
        QTest::newRow("empty, warning switched off") << 4 << false << 0;
        QTest::newRow("mains power") << 5 << true << 0;
    }
    void the_low_battery_warning()
    {
        QFETCH(int, level);
        QFETCH(bool, alarm);
        QFETCH(int, boxes);
        g_low_battery_alarm = alarm;
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        s.batterycharging_checkover(level);
        QCOMPARE(driver.log.size(), boxes);
        if (boxes)
            QVERIFY(driver.log[0].lines.contains(QStringLiteral("POWER IS LOW,PLEASE CHARGE THE BATTERY!")));
        QCOMPARE(button(s, "btnBatteryStatus")->styleSheet(), g_battery_styles[level]);
        g_low_battery_alarm = 1;
    }

    void file_operations_open_the_save_dialog_with_their_codes()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        QList<int> codes;
        driver.act = [&](QDialog* d) {
            if (is(d, "rvx_save_import"))
                codes << g_file_op_mode;
            QTest::keyClick(d, Qt::Key_Escape);
        };
        QTest::keyClick(&s, Qt::Key_F4);
        button(s, "btnCalibrationFileOp")->click();
        button(s, "btnCalibrationFileSaveData")->click();
        button(s, "btnCalibrationFileImportData")->click();
        button(s, "btnCalibrationFileDel")->click();
        QCOMPARE(codes, (QList<int>{1, 1, 2, 3}));
        QVERIFY(!driver.timed_out);
    }

    // Import with no file selected says just that, not that some file is no calibration
    // file; the dialog stays open for a choice.
    void import_with_no_file_selected_says_so()
    {
        QDir().mkpath(QStringLiteral("CalibrationData"));
        QFile f(QStringLiteral("CalibrationData/cal.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("File Name:,Calibration\n");
        f.close();
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        bool open_after = false;
        driver.act = [&](QDialog* d) {
            if (!is(d, "rvx_save_import")) {
                modal_answers::answer_box(d, true);
                return;
            }
            QTest::keyClick(d, Qt::Key_Equal);
            open_after = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        };
        button(s, "btnCalibrationFileOp")->click();
        button(s, "btnCalibrationFileImportData")->click();
        QCOMPARE(driver.classes(), (QStringList{"rvx_save_import", "rvx_message_box"}));
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("No file selected")),
                 qPrintable(driver.log[1].lines.join('|')));
        QVERIFY(open_after);
        QCOMPARE(int(g_cal_on), 0);
        QVERIFY(!driver.timed_out);
        QFile::remove(f.fileName());
    }

    // A calibration file whose terms its own raw sweeps do not give (A of 1e-30 with C
    // of 0 at a point: the trace would lie flat at 0 dB) is refused on the screen that
    // imports it; the calibration in force and the last-calibration file stay.
    void a_calibration_file_whose_terms_its_sweeps_do_not_give_is_refused()
    {
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
        for (const char* name : k_standard_buttons)
            button(s, name)->click();
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        const QByteArray last = file_bytes(g_data_dir + k_last_cal_file);
        QVERIFY(!last.isEmpty());

        QList<QByteArray> lines = cal_data_file::file_text(QStringLiteral("01-01-2020 10:00")).split('\n');
        QList<QByteArray> row = lines[5 + 200].split(',');
        row[9] = "1e-30";
        row[10] = row[13] = row[14] = "0";
        lines[5 + 200] = row.join(',');
        QDir().mkpath(QStringLiteral("CalibrationData"));
        QVERIFY(write_file_whole(QStringLiteral("CalibrationData/flat.csv"), lines.join('\n')));

        driver.log.clear();
        driver.act = [](QDialog* d) {
            if (!is(d, "rvx_save_import")) {
                modal_answers::answer_box(d, true);
                return;
            }
            auto* list = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0, 0)).center());
            QTimer::singleShot(0, d, [d] { button(*d, "btnSaveImportOK")->click(); });
        };
        button(s, "btnCalibrationFileOp")->click();
        button(s, "btnCalibrationFileImportData")->click();
        QVERIFY(!driver.timed_out);
        QCOMPARE(driver.classes(), (QStringList{"rvx_save_import", "rvx_message_box"}));
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("The file is damaged or incomplete")),
                 qPrintable(driver.log[1].lines.join('|')));
        QCOMPARE(text_of(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QVERIFY(dot_shows(s, "widCalibrationOnOff", green_dot()));
        QCOMPARE(file_bytes(g_data_dir + k_last_cal_file), last);
        QFile::remove(QStringLiteral("CalibrationData/flat.csv"));
    }

    void a_screenshot_is_previewed_and_then_saved()
    {
        g_device_sn = QStringLiteral("SN0042");
        rvx_calibration s(nullptr);
        s.show();
        modal_answers driver(&s);
        driver.guard();
        int save_code = -1;
        front_dialog::text_at_show title(s.findChild<QLabel*>(QStringLiteral("lblTime")), "rvx_preview_screen");
        driver.act = [&](QDialog* d) {
            if (is(d, "rvx_preview_screen")) {
                QTest::keyClick(d, Qt::Key_Equal); // accept the picture
            } else if (is(d, "rvx_save_import")) {
                save_code = g_file_op_mode;
                QTest::keyClick(d, Qt::Key_Escape);
            }
        };
        QTest::keyClick(&s, Qt::Key_F3);
        QCOMPARE(driver.classes(), (QStringList{"rvx_preview_screen", "rvx_save_import"}));
        QCOMPARE(save_code, 0);
        const QImage full(QStringLiteral("orginal_calibration_capture.png"));
        QCOMPARE(full.size(), QSize(800, 480));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        QVERIFY2(title.text.startsWith(QStringLiteral("SN:SN0042   ")), qPrintable(title.text));
    }

    // The road a user takes from the main menu: CALIBRATION, the three standards, back.
    void calibration_from_the_main_menu()
    {
        rvx_main* main_dialog = new rvx_main(nullptr);
        main_dialog->show();
        auto* pages = main_dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 2, 30000);
        modal_answers driver(main_dialog);
        driver.guard();
        QString home_text, state;
        driver.act = calibrate_and_leave(&home_text, &state, false);
        button(*main_dialog, "btnMainCalibration")->click();
        QVERIFY(!driver.timed_out);
        QCOMPARE(home_text, QStringLiteral("Return"));
        QCOMPARE(state, QStringLiteral("Cal.On"));
        QCOMPARE(driver.classes().count(QStringLiteral("rvx_calibration_process")), 3);
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).size() > 0);
        delete main_dialog;
    }

    // From the measurement screen's Cal Mode: calibrate, come back, sweep in DTF mode.
    void a_calibration_from_the_measurement_screen_lets_the_dtf_sweep_draw()
    {
        g_measure_mode = 0;
        rvx_measure m(nullptr);
        m.show();
        modal_answers driver(&m);
        driver.guard();
        QString home_text, state;
        driver.act = calibrate_and_leave(&home_text, &state, true);
        button(m, "btnMeasureCalibration")->click();
        QVERIFY(!driver.timed_out);
        QCOMPARE(home_text, QStringLiteral("Back To Measurement Mode"));
        QCOMPARE(state, QStringLiteral("Cal.On"));
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(QFileInfo(g_data_dir + k_last_cal_file).size() > 0);
        QCOMPARE(text_of(m, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));

        m.on_btnMeasureSingleRun_clicked();
        QVERIFY2(!m.idle, "the sweep was refused");
        QTRY_VERIFY_WITH_TIMEOUT(m.idle, 10000);
        for (const auto& seen : driver.log)
            QVERIFY2(!seen.lines.contains(QStringLiteral("Please Do Calibration")),
                     qPrintable(seen.lines.join(QLatin1Char('|'))));
        const QwtSeriesData<QPointF>* data = m.trace_curves[0]->data();
        QCOMPARE(int(data->size()), 551);
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i < data->size(); ++i) {
            QVERIFY(std::isfinite(data->sample(i).y()));
            lo = qMin(lo, data->sample(i).y());
            hi = qMax(hi, data->sample(i).y());
        }
        QVERIFY2(hi > lo, "the trace is flat");
    }

    // Every text fits and the calibration state reads, in each scheme and language; with
    // RVX_SHOT_DIR set the screen is stored as a picture to look at.
    void looks_in_every_scheme_and_language_data() { add_scheme_language_rows(true); }
    void looks_in_every_scheme_and_language()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope lang(catalogue, language);
        QVERIFY(lang.loaded);
        display_mode_scope scope(mode);
        // Open and Short measured: two curves, one flat line, mixed dots.
        {
            rvx_calibration first(nullptr);
            modal_answers driver(&first);
            driver.guard();
            driver.act = [](QDialog* d) { modal_answers::answer_box(d, true); };
            button(first, "btnCalibrationOpen")->click();
            button(first, "btnCalibrationShort")->click();
        }
        put_cal_on(1); // keep the data for the picture
        g_cal_from_measure = 1;
        rvx_calibration s(nullptr);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(clipped_texts(&s), QStringList());
        const QString tag = QStringLiteral("calibration_%1_mode%2").arg(language).arg(mode);
        save_shot(&s, tag);
        button(s, "btnCalibrationFileOp")->click();
        QCOMPARE(clipped_texts(&s), QStringList());
        save_shot(&s, tag + QStringLiteral("_file"));
        g_cal_from_measure = 0;
        put_cal_on(0);
    }

private:
    static bool write_file_whole_pair(const QByteArray& t, const QByteArray& x)
    {
        QFile tf(g_data_dir + k_ecal_t_file);
        QFile xf(g_data_dir + k_ecal_x_file);
        return tf.open(QIODevice::WriteOnly) && tf.write(t) == t.size() && xf.open(QIODevice::WriteOnly)
            && xf.write(x) == x.size();
    }
};

QTEST_MAIN(tst_calibration_screen)
#include "tst_calibration_screen.moc"
