// Gain calibration: the front end's registers and levels, the stage-gain solution and
// its tolerances, the module's numeric routines, the parameter dialog's bounds, and the
// user dialog driven against a recording board and against the built-in one.
#include "gain_cal/gain_frontend.h"
#include "gain_cal/gain_numeric.h"
#include "gain_cal/rvx_dlg_usr_gain_cal.h"
#include "gain_cal/rvx_gain_calibration_set.h"
#include "system/rvx_dlg_about.h"

#include "app/base/board.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/base/refused_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/dsp_board.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/shell_test_support.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/modal_answers.h"
#include "widgets/keypad_link.h"
#include "widgets/widgets_test_util.h"
#include "gain_cal/gain_cal_test_board.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

using namespace gain_test;

namespace {
// NaN compares false with everything, itself included, so the tests look for it with std::isnan,
// while infinity can be compared as a value.
constexpr double k_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double k_inf = std::numeric_limits<double>::infinity();

// Channel A of a 500-sample capture whose four windows have the given peak-to-peak
// values around mid-scale; everything outside the windows sits at mid-scale.
void fill_windows(double* samples, const int pp[4])
{
    // The windows cover samples 50 to 449, so filling the whole capture first is what leaves 0 to
    // 49 and 450 to 499 at mid-scale.
    for (int i = 0; i < k_capture_samples; ++i)
        samples[i] = 128;
    // Even samples go down by pp/2 and odd ones up by the rest, so an odd value survives the
    // integer division: 25 gives -12 and +13, which is 25 peak to peak.
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 100; ++i)
            samples[50 + 100 * w + i] = 128 + ((i % 2) ? pp[w] - pp[w] / 2 : -(pp[w] / 2));
}

// Level of the seven switch states for chosen stage gains (3, 6, -10, 12, -32, 24 order)
// and a reference level.
double state_level(const recording_board& b, const double gains[6], double reference)
{
    // The register holds ten times the mask. Before its first write reg() answers -1, and -1 / 10
    // is 0 in C++, so an unset board counts as one with no stage switched in.
    const int mask = b.reg(k_reg_gain_mask) / 10;
    const bool a10 = b.reg(k_reg_att10) == 10;
    const bool a32 = b.reg(k_reg_att32) == 10;
    // Stages in series add in dB. Mask bits 1, 2, 4 and 8 pick gains 0, 1, 3 and 5, since the two
    // attenuators at 2 and 4 have registers of their own. Mask 3 with the 10 dB attenuator and
    // gains 3.1, 6.2 and -9.6 gives -0.3 dB, which turns a reference of 100 into about 96.6.
    double db = 0.0;
    if (mask & 1) db += gains[0];
    if (mask & 2) db += gains[1];
    if (mask & 4) db += gains[3];
    if (mask & 8) db += gains[5];
    if (a10) db += gains[2];
    if (a32) db += gains[4];
    return reference * std::pow(10.0, db / 20.0);
}

// Reads the settings file again on each call instead of looking at g_gain_table, so a test sees
// what really reached the disk. The answer is an empty string when no text came back for the key.
QString stored_gain(const char* key)
{
    QStringList texts;
    read_ini_entries(settings_file_path(k_gain_setting_file), QStringLiteral("/gain-Setting"),
                     {QString::fromLatin1(key)}, &texts);
    return texts.value(0);
}

} // namespace

// Qt Test calls init() and cleanup() around every test and every data row, so each starts from
// default settings, an empty settings folder and no linked board. Tests that call install_board()
// look at register writes and computed levels; the others leave the link empty, where the gain
// calibration works from drawn factors that set_sim_gain_random() can fix.
class tst_gain_cal : public QObject
{
    Q_OBJECT

    recording_board* board = nullptr;

    // Call it once per test at most: the member is the only pointer cleanup() has for deleting the
    // board, and a second call would overwrite it. Install the board before the dialog is built
    // when the writes of its constructor matter.
    void install_board()
    {
        board = new recording_board;
        dsp_set_link(board);
    }

private slots:
    void initTestCase()
    {
        start_dialog_fixture();
    }
    void cleanupTestCase()
    {
        stop_dialog_fixture();
    }
    void init()
    {
        // Emptying the folder matters to the tests about the gain file: the first dialog built
        // afterwards has to create it again from the nominal values.
        reset_settings();
        set_sim_gain_random(nullptr);
    }
    void cleanup()
    {
        // The link is taken away before the board is deleted, so no later register access can
        // reach freed memory. This also runs after a test that ended early on a failed check, and
        // deleting the null pointer of a test without a board does nothing.
        dsp_set_link(nullptr);
        delete board;
        board = nullptr;
        // The draw functions of several tests capture a local counter by reference. That counter
        // is gone once the test has returned, so the function must not stay installed.
        set_sim_gain_random(nullptr);
    }

    // --- plain routines --------------------------------------------------------------

    void vpp_of_windows_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("vpp");
        QTest::newRow("constant block") << 0 << 0.0;
        QTest::newRow("0/255 alternating") << 1 << 255.0;
        // The spikes swing over 255 counts, so a peak-to-peak value taken over the whole capture
        // would give 255 here instead of 40.
        QTest::newRow("spikes outside the windows ignored") << 2 << 40.0;
        // The four windows measure 10, 20, 30 and 40, and (10 + 20 + 30 + 40) / 4 is 25. Taking
        // the largest window would give 40.
        QTest::newRow("windows averaged") << 3 << 25.0;
    }
    void vpp_of_windows()
    {
        QFETCH(int, shape);
        QFETCH(double, vpp);
        double s[k_capture_samples];
        // Shape 0 keeps this constant. It lies off mid-scale on purpose of the check: a steady
        // offset must not count as level. The other shapes overwrite every sample.
        for (double& v : s)
            v = 77;
        if (shape == 1) {
            for (int i = 0; i < k_capture_samples; ++i)
                s[i] = (i % 2) ? 255 : 0;
        } else if (shape == 2) {
            const int pp[4] = {40, 40, 40, 40};
            fill_windows(s, pp);
            for (int i = 0; i < 50; ++i)
                s[i] = (i % 2) ? 255 : 0;
            for (int i = 450; i < 500; ++i)
                s[i] = (i % 2) ? 255 : 0;
        } else if (shape == 3) {
            const int pp[4] = {10, 20, 30, 40};
            fill_windows(s, pp);
        }
        // QCOMPARE allows doubles a small relative difference, which shrinks to nothing against
        // 0.0, so the constant block has to give exactly zero.
        QCOMPARE(compute_vpp(s), vpp);
    }

    void frequency_lists_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("last");
        // Both ends count: 600 / 20 is 30 steps, hence 31 points.
        QTest::newRow("3400-4000 by 20") << 3400.0 << 4000.0 << 20.0 << 31 << 4000.0;
        // 600 / 7 is 85.7, so 85 whole steps fit and give 86 points. The last one is 3400 + 85 x 7
        // = 3995; the sweep stops short of 4000 and does not add it.
        QTest::newRow("3400-4000 by 7") << 3400.0 << 4000.0 << 7.0 << 86 << 3995.0;
        QTest::newRow("4000 down to 3400") << 4000.0 << 3400.0 << 20.0 << 0 << 0.0;
        // On paper 10.1 / 1.01 is exactly 10, but in binary the quotient may come out a hair
        // lower. A plain truncation would then lose the end point, and the count would be 10
        // instead of 11.
        QTest::newRow("3400-3410.1 by 1.01") << 3400.0 << 3410.1 << 1.01 << 11 << 3410.1;
        QTest::newRow("single frequency") << 3400.0 << 3400.0 << 20.0 << 1 << 3400.0;
    }
    void frequency_lists()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, step);
        QFETCH(int, count);
        QFETCH(double, last);
        QCOMPARE(sweep_point_count(start, stop, step), count);
        // An empty sweep has no last index, so its frequency is not asked for. The small tolerance
        // takes up the binary rounding of steps such as 1.01.
        if (count > 0)
            QVERIFY(std::fabs(sweep_frequency(start, step, count - 1) - last) < 1e-9);
    }

    void frequency_register_data()
    {
        QTest::addColumn<double>("freq");
        QTest::addColumn<int>("value");
        // The register counts tenths of a MHz: 3400.07 becomes 34000.7 and the fraction is
        // dropped.
        QTest::newRow("3400.07 truncates") << 3400.07 << 34000;
        QTest::newRow("3400") << 3400.0 << 34000;
        QTest::newRow("6000") << 6000.0 << 60000;
        QTest::newRow("sixth of 3400 by 1.1") << sweep_frequency(3400, 1.1, 5) << 34055;
        // This is the double just below 3405.5, the kind of value that adding up steps can leave.
        // It must still count as 34055, while 3405.49 in the next row is truly lower and gives
        // 34054. The conversion therefore forgives rounding noise without rounding to the nearest
        // tenth.
        QTest::newRow("3405.4999999999995") << 3405.4999999999995 << 34055;
        QTest::newRow("3405.49") << 3405.49 << 34054;
    }
    void frequency_register()
    {
        QFETCH(double, freq);
        QFETCH(int, value);
        QCOMPARE(frequency_register_value(freq), value);
    }

    void stage_gains_are_solved_back()
    {
        // The gains are off their nominal values, so a solver that handed the nominals back would
        // fail here.
        const double chosen[6] = {3.2, 5.7, -10.4, 12.3, -31.1, 23.6};
        // Each state after the first brings in one stage that is still unknown, so the gains come
        // out one after another. State 3 is 3.2 + 5.7 - 10.4 = -1.5 dB and yields the -10 dB stage
        // once the first two are known; state 4 then yields 12 dB, state 5 yields -32 dB and state
        // 6 yields 24 dB. Reordering the states breaks that chain.
        double levels[7];
        // Levels of the seven switch states relative to state 0.
        const double db[7] = {0,
                              chosen[0],
                              chosen[1],
                              chosen[0] + chosen[1] + chosen[2],
                              chosen[3] + chosen[2],
                              chosen[0] + chosen[1] + chosen[3] + chosen[4],
                              chosen[5] + chosen[4]};
        // This undoes 20 x log10 of the level ratio: 3.2 dB on a reference of 90 is about 130.1.
        // The reference cancels out in the solution, so its size is free as long as it is not
        // zero.
        for (int k = 0; k < 7; ++k)
            levels[k] = 90.0 * std::pow(10.0, db[k] / 20.0);
        double gains[6];
        solve_stage_gains(levels, gains);
        for (int s = 0; s < 6; ++s)
            QVERIFY2(std::fabs(gains[s] - chosen[s]) < 1e-9, qPrintable(QString::number(s)));

        // A reference level of 0 leaves no finite gain, and every stage fails.
        levels[0] = 0.0;
        solve_stage_gains(levels, gains);
        for (int s = 0; s < 6; ++s)
            QVERIFY(!stage_gain_passes(s, gains[s]));
    }

    void tolerance_edges_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("passes");
        // The limits themselves pass. For this stage they are 10 % either side of 3 dB, 2.7 to
        // 3.3, and 3.31 two rows on is already outside.
        QTest::newRow("3 dB x 1.1") << 0 << 3 * 1.1 << true;
        QTest::newRow("3 dB x 0.9") << 0 << 3 * 0.9 << true;
        QTest::newRow("3 dB 3.31") << 0 << 3.31 << false;
        QTest::newRow("3 dB x 1.2") << 0 << 3 * 1.2 << false;
        // With a negative nominal the factor 1.1 gives the lower limit, -11, and 0.9 the upper
        // one, -9. A range check that took nominal x 0.9 as its lower end would refuse each value
        // here.
        QTest::newRow("-10 dB at -11") << 2 << -10 * 1.1 << true;
        QTest::newRow("-10 dB at -9") << 2 << -10 * 0.9 << true;
        QTest::newRow("-10 dB at -8.9") << 2 << -8.9 << false;
        // The -32 dB stage has the wider tolerance of 20 %, from -38.4 to -25.6. The factor 1.2
        // that fails the 3 dB stage above therefore passes here.
        QTest::newRow("-32 dB at -38.4") << 4 << -32 * 1.2 << true;
        QTest::newRow("-32 dB at -25.6") << 4 << -32 * 0.8 << true;
        QTest::newRow("-32 dB at -38.5") << 4 << -38.5 << false;
        QTest::newRow("24 dB x 1.1") << 5 << 24 * 1.1 << true;
        // A check written as "fails when below or above the limits" would let NaN through, because
        // both comparisons are false. The gain must be shown to lie inside them.
        QTest::newRow("12 dB NaN") << 3 << k_nan << false;
        QTest::newRow("6 dB +inf") << 1 << k_inf << false;
    }
    void tolerance_edges()
    {
        QFETCH(int, stage);
        QFETCH(double, gain);
        QFETCH(bool, passes);
        QCOMPARE(stage_gain_passes(stage, gain), passes);
    }

    void numeric_routines()
    {
        // A negative argument gives -1 and not NaN, and safe_ln() answers zero and negative input
        // in the same way. Callers have to know this, since -1 is also the true logarithm of 1/e.
        QCOMPARE(newton_sqrt(-4), -1.0);
        QCOMPARE(newton_sqrt(0), 0.0);
        QCOMPARE(newton_sqrt(9), 3.0);
        QCOMPARE(safe_ln(0), -1.0);
        QCOMPARE(safe_ln(-3), -1.0);
        QCOMPARE(safe_ln(1), 0.0);
        QVERIFY(std::fabs(safe_ln(10) - 2.302585092994046) < 1e-14);
        // The value is -1 / ln 10: the -1 that safe_ln() gives for zero passes through the change
        // of base. Comparing the result of safe_log10() with -1 would therefore miss the case.
        QCOMPARE(safe_log10(0), -0.43429448190325176);
        QCOMPARE(safe_log10(1), 0.0);
        QVERIFY(std::fabs(safe_log10(1000) - 3.0) < 1e-14);
        // 300 x ln 10 is 690.7755..., and the two ends differ only in sign. Arguments this far
        // from 1 show whether the scaling is added back correctly over many rounds.
        QVERIFY(std::fabs(agm_ln(1e300) - 690.7755278982137) < 1e-12);
        QVERIFY(std::fabs(agm_ln(1e-300) + 690.7755278982137) < 1e-12);
        // Scaling edges: 0.1 stays, 0.01 is scaled once.
        QVERIFY(std::fabs(agm_ln(0.1) - std::log(0.1)) < 1e-14);
        QVERIFY(std::fabs(agm_ln(0.01) - std::log(0.01)) < 1e-14);
        // The tolerance is absolute. At ln(1e-9), about -20.7, it is less than three steps between
        // neighbouring doubles, so a small loss of accuracy in the routine shows here.
        for (double x : {1e-9, 3.7e-5, 0.5, 2.0, 77.7, 1e5})
            QVERIFY2(std::fabs(safe_ln(x) - std::log(x)) < 1e-14, qPrintable(QString::number(x)));
        // Non-finite input returns at once instead of scaling for ever.
        QCOMPARE(agm_ln(k_inf), k_inf);
        QVERIFY(std::isnan(agm_ln(k_nan)));
        QCOMPARE(safe_ln(k_inf), k_inf);
        // Outside the domain there is no logarithm: NaN, at once.
        for (double x : {0.0, -0.0, -1e-300, -1.0, -1e300, -k_inf})
            QVERIFY2(std::isnan(agm_ln(x)), qPrintable(QString::number(x)));
    }

    // --- parameter dialog ------------------------------------------------------------

    void parameter_bounds_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        // The number of the field is also the index into values[] in parameter_bounds(), so the
        // enumerators have to stay 0, 1 and 2 in the order start, stop, step.
        const int start = int(gain_param::start), stop = int(gain_param::stop), step = int(gain_param::step);
        // The largest start is stop minus step, 4000 - 20 = 3980, and the limit itself is accepted
        // without a box. The next row goes over it by 0.01 and is set back to it.
        QTest::newRow("start 3980 in range") << start << 3400.0 << 4000.0 << 20.0 << 3980.0 << 3980.0 << QString() << QString();
        QTest::newRow("start 3980.01") << start << 3400.0 << 4000.0 << 20.0 << 3980.01 << 3980.0
                                       << "Minium Input Range: 1 MHz" << "Maxium Input Range: 3980 MHz";
        QTest::newRow("start 0.5") << start << 3400.0 << 4000.0 << 20.0 << 0.5 << 1.0
                                   << "Minium Input Range: 1 MHz" << "Maxium Input Range: 3980 MHz";
        // For the stop frequency the lower limit is start plus step, 3400 + 20 = 3420, and the
        // upper one is fixed at 6000. A value outside is replaced by the nearer limit, so 7000
        // becomes 6000 and 3410 becomes 3420.
        QTest::newRow("stop 7000") << stop << 3400.0 << 4000.0 << 20.0 << 7000.0 << 6000.0
                                   << "Minium Input Range: 3420 MHz" << "Maxium Input Range: 6000 MHz";
        QTest::newRow("stop 3410") << stop << 3400.0 << 4000.0 << 20.0 << 3410.0 << 3420.0
                                   << "Minium Input Range: 3420 MHz" << "Maxium Input Range: 6000 MHz";
        // The step may be as wide as the whole span, 4000 - 3400 = 600, and no smaller than 1, so
        // a step of zero can't get into the sweep.
        QTest::newRow("step 700") << step << 3400.0 << 4000.0 << 20.0 << 700.0 << 600.0
                                  << "Minium Input Range: 1 MHz" << "Maxium Input Range: 600 MHz";
        QTest::newRow("step 0") << step << 3400.0 << 4000.0 << 20.0 << 0.0 << 1.0
                                << "Minium Input Range: 1 MHz" << "Maxium Input Range: 600 MHz";
        QTest::newRow("negative start") << start << 3400.0 << 4000.0 << 20.0 << -5.0 << 1.0
                                        << "Minium Input Range: 1 MHz" << "Maxium Input Range: 3980 MHz";
        QTest::newRow("fraction kept") << start << 3400.0 << 4000.0 << 20.0 << 3400.25 << 3400.25 << QString() << QString();
        // The upper limit moves with the stop frequency: at 6000 it is 6000 - 20 = 5980, a value
        // that the rows with a stop of 4000 would refuse.
        QTest::newRow("start follows stop") << start << 3400.0 << 6000.0 << 20.0 << 5980.0 << 5980.0 << QString() << QString();
    }
    void parameter_bounds()
    {
        QFETCH(int, field);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, step);
        QFETCH(double, entered);
        QFETCH(double, stored);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        rvx_gain_calibration_set d;
        d.start_freq = start;
        d.stop_freq = stop;
        d.step_freq = step;
        // Has to exist before the entry, because the range box opens inside enter_value() and
        // would otherwise wait there for somebody to close it.
        modal_answers answers(&d);
        d.enter_value(gain_param(field), entered);
        const double values[3] = {d.start_freq, d.stop_freq, d.step_freq};
        QCOMPARE(values[field], stored);
        // An empty first line marks a row whose value is in range: no box may open. Otherwise
        // there is exactly one, even though the value is corrected as well.
        QCOMPARE(answers.log.size(), line1.isEmpty() ? 0 : 1);
        if (!answers.log.isEmpty()) {
            QCOMPARE(answers.log.value(0).title, QStringLiteral("Error"));
            QCOMPARE(answers.log.value(0).line1, line1);
            QCOMPARE(answers.log.value(0).line2, line2);
        }
        // The shown values follow.
        QCOMPARE(named_child<QPushButton>(&d, "edtmeasureSetFrequencyStart")->text(), QString::number(d.start_freq, 'g', 6));
    }

    void parameter_entry_through_the_keypad()
    {
        rvx_gain_calibration_set d;
        QCOMPARE(named_child<QPushButton>(&d, "edtmeasureSetFrequencyStart")->text(), QStringLiteral("3400"));
        QCOMPARE(named_child<QPushButton>(&d, "edtmeasureSetFrequencyEnd")->text(), QStringLiteral("4000"));
        QCOMPARE(named_child<QPushButton>(&d, "edtmeasureSetCableType")->text(), QStringLiteral("20"));
        // The handler is set up before the click, because the click opens the keypad as a modal
        // dialog and returns only once that has closed. The keys type 3500, which lies within 1 to
        // 3980, so no range box follows.
        on_next_modal([](QWidget* w) {
            for (const char* key : {"btnNum3", "btnNum5", "btnNum0", "btnNum0", "btnEnter"})
                named_child<QPushButton>(w, key)->click();
        });
        named_child<QPushButton>(&d, "edtmeasureSetFrequencyStart")->click();
        QCOMPARE(d.start_freq, 3500.0);
        // Cancel changes nothing and shows nothing.
        on_next_modal([](QWidget* w) { named_child<QPushButton>(w, "btnCancel")->click(); });
        named_child<QPushButton>(&d, "edtmeasureSetFrequencyEnd")->click();
        QCOMPARE(d.stop_freq, 4000.0);
    }

    void parameter_keys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("accepted");
        // An index of 0 or more is sent as a key of the panel; -1 selects the PC key of the second
        // column instead. The last column tells closing with Ok from closing with Back.
        QTest::newRow("panel = is Ok") << 13 << 0 << true << true;
        QTest::newRow("panel Escape is Back") << 20 << 0 << true << false;
        QTest::newRow("panel digit does nothing") << 10 << 0 << false << false;
        QTest::newRow("PC Home is Back") << -1 << int(Qt::Key_Home) << true << false;
        QTest::newRow("PC Enter does nothing") << -1 << int(Qt::Key_Enter) << false << false;
        QTest::newRow("PC Return does nothing") << -1 << int(Qt::Key_Return) << false << false;
    }
    void parameter_keys()
    {
        QFETCH(int, index);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(bool, accepted);
        rvx_gain_calibration_set d;
        QVERIFY(show_active(&d));
        // The panel's keys with the frame where the dialog opens it (on Ok: "=" presses
        // the key the frame marks); a PC's keys on a value key, whose entry they must not
        // open.
        if (index >= 0) {
            d.do_uartkeypad_pressed(index);
        } else {
            // A PC key goes to the widget with the focus first and reaches the dialog only if that
            // widget leaves it alone. Starting on a value key tests both: Enter must neither press
            // it nor close the dialog.
            named_child<QPushButton>(&d, "edtmeasureSetFrequencyStart")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        QCOMPARE(!d.isVisible(), closes);
        QCOMPARE(d.accepted, accepted);
        // No row types a number, so a changed start would mean that a key had opened an entry or
        // altered a value on its way.
        QCOMPARE(d.start_freq, 3400.0);
    }

    void parameter_f1_opens_the_backlight_popup()
    {
        set_backlight_dialog_opener(&open_backlight_dialog);
        rvx_gain_calibration_set d;
        QVERIFY(show_active(&d));
        QString seen;
        // The popup runs modally inside the key press below, so its name is noted and Escape sent
        // from here. If no popup opens, the name stays empty and the comparison fails.
        on_next_modal([&seen](QWidget* w) {
            seen = w->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
        }, &d);
        d.do_uartkeypad_pressed(7);
        set_backlight_dialog_opener(nullptr);
        QCOMPARE(seen, QStringLiteral("rvx_system_set_backlight"));
        QVERIFY(d.isVisible());
    }

    // --- user dialog -----------------------------------------------------------------

    void opening_creates_the_gain_file_and_shows_the_table()
    {
        QVERIFY(!QFile::exists(settings_file_path(k_gain_setting_file)));
        rvx_dlg_usr_gain_cal d;
        // Keys and values follow the stage index used throughout, 3, 6, -10, 12, -32, 24, which is
        // neither the order of size nor one with the attenuators last.
        const char* keys[6] = {"/3dB", "/6dB", "/-10dB", "/12dB", "/-32dB", "/24dB"};
        const char* values[6] = {"3", "6", "-10", "12", "-32", "24"};
        for (int s = 0; s < 6; ++s)
            QCOMPARE(stored_gain(keys[s]), QString::fromLatin1(values[s]));
        QCOMPARE(d.stage_label(0)->text(), QStringLiteral("    3dB:  3.0"));
        QCOMPARE(d.stage_label(2)->text(), QStringLiteral("  -10dB: -10.0"));
        QCOMPARE(d.stage_label(5)->text(), QStringLiteral("   24dB:  24.0"));
        // Nothing measured yet: nothing to write.
        QVERIFY(!named_child<QPushButton>(&d, "btnWriteFile")->isEnabled());
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 0);
    }

    void missing_gain_key_keeps_the_nominal()
    {
        QFile f(settings_file_path(k_gain_setting_file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two stages lack a usable value here: 6dB is no number and -32dB is absent. Both fall
        // back to their nominal, but only the unreadable one is reported, which is why a single
        // message is expected below.
        f.write("[gain-Setting]\n3dB=3.1\n6dB=abc\n-10dB=-9.5\n12dB=12.2\n24dB=24.4\n");
        f.close();
        QVERIFY(load_gain_table());
        const double expected[6] = {3.1, 6, -9.5, 12.2, -32, 24.4};
        for (int s = 0; s < 6; ++s)
            QCOMPARE(g_gain_table[s], expected[s]);
        // The value of no form is told, with the file kept as it is.
        const QStringList told = take_refused_files();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QStringLiteral("GainSetting.ini: ")) && told[0].contains(QStringLiteral("6dB"))
                     && told[0].contains(QStringLiteral("kept as it is")),
                 qPrintable(told[0]));
    }

    void scan_writes_its_register_sequence_and_stops_in_the_window()
    {
        install_board();
        // The level jumps from 30 to 80 once the frequency register reaches 34600, that is 3460
        // MHz. 30 lies outside the range the scan looks for and 80 inside it, so the scan has to
        // stop at the fourth point.
        board->level = [](const recording_board& b) { return b.reg(k_reg_test_freq) >= 34600 ? 80.0 : 30.0; };
        rvx_dlg_usr_gain_cal d;
        // Taken after the dialog is built, so that writes made by its constructor don't count as
        // part of the scan.
        const int first = board->writes.size();
        d.on_btnScanFrq_clicked();
        const auto w = board->writes_from(first);
        const QVector<QPair<int, int>> head = {{184, 10}, {251, 0}, {185, 0}, {186, 0}, {180, 0}, {98, 10}};
        QCOMPARE(w.mid(0, 6), head);
        // Then 100/103 per frequency, 3400 .. 3460 by 20: four frequencies.
        QVector<QPair<int, int>> loop;
        for (int f = 34000; f <= 34600; f += 200)
            loop << qMakePair(100, f) << qMakePair(103, 3);
        QCOMPARE(w.mid(6), loop);
        // One block is read per frequency, and none while the dialog is built, since this counter
        // runs from the moment the board was installed.
        QCOMPARE(board->reads, 4);
        QCOMPARE(named_child<QLabel>(&d, "lblFrq")->text(), QStringLiteral("    Frq:  3460 MHz"));
        QCOMPARE(named_child<QLabel>(&d, "lblVpp")->text(), QStringLiteral("    Vpp:  80"));
        // The frequency found becomes the new start frequency, so a successful scan changes what
        // the next scan or calibration works with.
        QCOMPARE(d.frontend.start_freq, 3460.0);
        QCOMPARE(named_child<QStackedWidget>(&d, "stackedWidget")->currentIndex(), 0);
    }

    void scan_without_a_board_visits_every_frequency_and_finds_nothing()
    {
        rvx_dlg_usr_gain_cal d;
        d.on_btnScanFrq_clicked();
        // The info lines follow the scan to its last point, while the result line below stays
        // blank because no level was found. The start frequency isn't moved either, so the second
        // scan covers the full range again.
        QCOMPARE(named_child<QLabel>(&d, "lblInfo1")->text(), QStringLiteral("Frq: 4000.0 MHz"));
        QCOMPARE(named_child<QLabel>(&d, "lblInfo2")->text(), QStringLiteral("Vpp: 0.0"));
        QCOMPARE(named_child<QLabel>(&d, "lblFrq")->text(), QStringLiteral("    Frq:"));
        QCOMPARE(d.frontend.start_freq, 3400.0);
        // The same with a board that reads zeros, counting: 31 frequencies.
        install_board();
        d.on_btnScanFrq_clicked();
        QCOMPARE(board->reads, 31);
    }

    void failed_capture_stops_the_scan_and_says_so()
    {
        install_board();
        board->fail_reads = true;
        rvx_dlg_usr_gain_cal d;
        modal_answers answers(&d);
        d.on_btnScanFrq_clicked();
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log.value(0).title, QStringLiteral("Error"));
        // The first failed read ends the scan: it isn't repeated and the other 30 frequencies
        // aren't tried.
        QCOMPARE(board->reads, 1);
        QCOMPARE(d.frontend.start_freq, 3400.0);
    }

    void gain_cal_solves_a_board_built_from_known_gains()
    {
        install_board();
        // Being static, the array can be used in the lambda without a capture, and it is still
        // there if the board computes a level after this function has returned.
        static const double chosen[6] = {3.1, 6.2, -9.6, 12.4, -31.0, 24.5};
        board->level = [](const recording_board& b) { return state_level(b, chosen, 100.0); };
        rvx_dlg_usr_gain_cal d;
        const int first = board->writes.size();
        d.on_btnGainCal_clicked();
        const auto w = board->writes_from(first);
        QVector<QPair<int, int>> expected = {{100, 34000}, {98, 10}, {184, 10}, {251, 0}};
        // The three switch registers of a state are written before the 103 that follows them, so
        // the capture sees the finished state. Writing 103 earlier would measure a mix of two
        // states.
        for (int k = 0; k < 7; ++k)
            expected << qMakePair(185, g_gain_stage_table[k][2] * 10) << qMakePair(186, g_gain_stage_table[k][1] * 10)
                     << qMakePair(180, g_gain_stage_table[k][0] * 10) << qMakePair(103, 3);
        QCOMPARE(w, expected);
        // Seven states with three captures each. The board spreads the fraction over the 3 x 4
        // windows: a level of 142.89 becomes eleven windows of 143 and one of 142, averaging
        // 142.92. Fewer captures would lose part of the fraction that the 0.1 dB check below
        // relies on.
        QCOMPARE(board->reads, 21);
        for (int s = 0; s < 6; ++s) {
            QVERIFY2(std::fabs(d.stage_gain[s] - chosen[s]) < 0.1,
                     qPrintable(QString("%1: %2").arg(s).arg(d.stage_gain[s])));
            QCOMPARE(d.stage_label(s)->styleSheet(), pass_fail_style(true, current_display_mode()));
        }
        QCOMPARE(d.stage_label(2)->text(), QStringLiteral("  -10dB: -9.6"));
        QVERIFY(named_child<QPushButton>(&d, "btnWriteFile")->isEnabled());

        // Write File stores the six shown results, hands them to the board and says so.
        modal_answers answers(&d);
        named_child<QPushButton>(&d, "btnWriteFile")->click();
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log.value(0).title, QStringLiteral("Tip"));
        QCOMPARE(answers.log.value(0).line1, QStringLiteral("Finished"));
        // The file gets six significant digits, while the table in memory and the board get the
        // measured value unrounded, as the comparisons below show. After a reload the two can
        // differ slightly.
        QCOMPARE(stored_gain("/-10dB"), QString::number(d.stage_gain[2], 'g', 6));
        QCOMPARE(board->loads, 1);
        for (int s = 0; s < 6; ++s) {
            QCOMPARE(g_gain_table[s], d.stage_gain[s]);
            QCOMPARE(board->loaded[s], d.stage_gain[s]);
        }
    }

    void failed_capture_ends_gain_cal_without_a_result()
    {
        install_board();
        board->fail_reads = true;
        rvx_dlg_usr_gain_cal d;
        modal_answers answers(&d);
        d.on_btnGainCal_clicked();
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log.value(0).title, QStringLiteral("Error"));
        // Without a complete set of levels there is nothing to store, so the write button stays
        // off and the labels keep the gains that were in force.
        QVERIFY(!named_child<QPushButton>(&d, "btnWriteFile")->isEnabled());
        QCOMPARE(d.stage_label(0)->text(), QStringLiteral("    3dB:  3.0"));
    }

    void without_a_board_drawn_factors_decide_data()
    {
        QTest::addColumn<int>("failing_draw_stage");
        QTest::addColumn<bool>("write_enabled");
        QTest::newRow("1.2 for the 3 dB stage fails") << 0 << false;
        // The same factor gives 3 x 1.2 = 3.6 dB, above the limit of 3.3, but -32 x 1.2 = -38.4
        // dB, which is exactly on the wider limit of that stage.
        QTest::newRow("1.2 for the -32 dB stage passes") << 4 << true;
        // No draw has the number -1, so every stage gets 1.08 and passes.
        QTest::newRow("no 1.2") << -1 << true;
    }
    void without_a_board_drawn_factors_decide()
    {
        QFETCH(int, failing_draw_stage);
        QFETCH(bool, write_enabled);
        int n = 0;
        // Index 6 is the factor 1.2; index 8 is 1.08.
        set_sim_gain_random([&n, failing_draw_stage] { return n++ == failing_draw_stage ? 6 : 8; });
        rvx_dlg_usr_gain_cal d;
        d.on_btnGainCal_clicked();
        // One draw is made per stage, in stage order. The counter can therefore be matched with a
        // stage number; an extra draw would shift the failing factor to another stage.
        QCOMPARE(n, 6);
        for (int s = 0; s < 6; ++s) {
            const double factor = s == failing_draw_stage ? 1.2 : 1.08;
            QCOMPARE(d.stage_gain[s], stage_nominal(s) * factor);
        }
        QCOMPARE(d.stage_label(0)->text(),
                 failing_draw_stage == 0 ? QStringLiteral("    3dB:  3.6") : QStringLiteral("    3dB:  3.2"));
        if (failing_draw_stage == 0)
            QCOMPARE(d.stage_label(0)->styleSheet(), pass_fail_style(false, current_display_mode()));
        QCOMPARE(named_child<QPushButton>(&d, "btnWriteFile")->isEnabled(), write_enabled);
    }

    // A passed and a failed stage read on the window of every mode (plain green and red
    // read at 2.4:1 and 3.1:1 on the dark ones).
    void pass_and_fail_read_on_every_window_data() { add_display_mode_rows(); }
    void pass_and_fail_read_on_every_window()
    {
        QFETCH(int, mode);
        // Set before the dialog is built, so that the dialog takes the colours of this mode from
        // the start.
        display_mode_scope scope(mode);
        int n = 0;
        set_sim_gain_random([&n] { return n++ == 0 ? 6 : 8; }); // the 3 dB stage fails
        rvx_dlg_usr_gain_cal d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.on_btnGainCal_clicked();
        const QColor window = display_window_color(mode);
        // The draw above fails stage 0 and passes stage 1, so these two labels cover both colours.
        for (int s : {0, 1}) {
            QLabel* l = d.stage_label(s);
            QCOMPARE(l->styleSheet(), pass_fail_style(s != 0, mode));
            // The edges of drawn letters blend into the background. The pixel farthest from the
            // window colour is the best sample of the text colour itself, and it is taken from
            // what was painted, not from the style sheet.
            const QColor text = farthest_from(d.grab(QRect(l->mapTo(&d, QPoint()), l->size())).toImage(), window);
            QVERIFY2(contrast_ratio(text, window) >= 4.5,
                     qPrintable(QStringLiteral("stage %1: %2 on %3").arg(s).arg(text.name(), window.name())));
        }
        save_shot(&d, QStringLiteral("usr_gain_cal_result_mode%1").arg(mode));
    }

    void refused_or_failed_calibration_keeps_the_previous_one()
    {
        rvx_dlg_usr_gain_cal d;   // creates the file with the nominal table
        install_board();
        int n = 0;
        set_sim_gain_random([&n] { return n++ == 0 ? 6 : 8; });
        // The board is unlinked for the calibration so that the drawn factors decide, then linked
        // again so that a hand-over of gains would show in its load counter.
        dsp_set_link(nullptr);
        d.on_btnGainCal_clicked();
        dsp_set_link(board);
        QVERIFY(!named_child<QPushButton>(&d, "btnWriteFile")->isEnabled());
        // The slot is called directly because click() does nothing on a disabled button. The slot
        // has to refuse by itself.
        d.on_btnWriteFile_clicked();  // a refused calibration writes nothing, even asked directly
        QCOMPARE(stored_gain("/3dB"), QStringLiteral("3"));
        QCOMPARE(g_gain_table[0], 3.0);
        QCOMPARE(board->loads, 0);

        // A passing calibration whose file cannot be written: an Error, nothing changes.
        set_sim_gain_random([] { return 8; });
        dsp_set_link(nullptr);
        d.on_btnGainCal_clicked();
        dsp_set_link(board);
        QVERIFY(named_child<QPushButton>(&d, "btnWriteFile")->isEnabled());
        const QString file = settings_file_path(k_gain_setting_file);
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));   // a folder where the file belongs cannot be replaced
        modal_answers answers(&d);
        named_child<QPushButton>(&d, "btnWriteFile")->click();
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log.value(0).title, QStringLiteral("Error"));
        // The file comes first: if it can't be written, neither the table in memory nor the board
        // may take the new gains, or they would disagree with what is loaded at the next start.
        QCOMPARE(g_gain_table[0], 3.0);
        QCOMPARE(board->loads, 0);
        QVERIFY(QFileInfo(file).isDir());

        // On a full disk the box says so, and what is kept.
        QVERIFY(QDir(file).removeRecursively());
        {
            // The simulated disk error lasts as long as this object, so the braces confine it to
            // the one click. That click also shows that the passed result is still there to be
            // written after the first failure.
            const write_fault_for_test disk(ENOSPC);
            named_child<QPushButton>(&d, "btnWriteFile")->click();
        }
        QCOMPARE(answers.log.size(), 2);
        QCOMPARE(answers.log.value(1).line1, QStringLiteral("Gain file not written"));
        QCOMPARE(answers.log.value(1).line2, QStringLiteral("The disk is full: the previous calibration is kept"));
        QVERIFY(answers.log.value(1).waits); // the gains measured are kept nowhere
        QCOMPARE(g_gain_table[0], 3.0);
        QCOMPARE(board->loads, 0);
    }

    void power_saving_is_suspended_on_the_register_only()
    {
        install_board();
        g_system_setting.power_mode_index = 1;
        QVERIFY(save_system_setting_all());
        rvx_dlg_usr_gain_cal d;
        // Opening the dialog writes 10 to the register but leaves the setting at 1. If the setting
        // were changed instead, the save below would store the wrong mode for good.
        QCOMPARE(board->reg(k_dsp_power_register), 10);
        QCOMPARE(g_system_setting.power_mode_index, 1);
        QVERIFY(save_system_setting_all());   // a save meanwhile keeps Power Saving
        QCOMPARE(shell_test::stored_system_value(QStringLiteral("/PowerModeIndex")), QStringLiteral("1"));
        d.on_btnBack_clicked();
        // Back puts the register to 0 again to match the unchanged setting. Another way out of the
        // dialog would have to do the same.
        QCOMPARE(board->reg(k_dsp_power_register), 0);
        QCOMPARE(g_system_setting.power_mode_index, 1);
    }

    void standard_power_mode_writes_no_power_register()
    {
        install_board();
        rvx_dlg_usr_gain_cal d;
        d.on_btnBack_clicked();
        // -1 means the register was never written, neither on opening nor on Back. A write of the
        // value it already had would fail this check too.
        QCOMPARE(board->reg(k_dsp_power_register), -1);
    }

    void keys_do_nothing_in_the_user_dialog()
    {
        rvx_dlg_usr_gain_cal d;
        QVERIFY(show_active(&d));
        // In the parameter dialog 20 and 13 close it and 7 opens the backlight popup. Here they
        // must be ignored, leaving the Back button as the way out used below.
        for (int index : {20, 13, 7, 15})
            d.do_uartkeypad_pressed(index);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &d);
        named_child<QPushButton>(&d, "btnBack")->click();
        QVERIFY(!d.isVisible());
    }

    void parameter_copies_back_only_when_accepted()
    {
        rvx_dlg_usr_gain_cal d;
        // The handler works on the copy the parameter dialog holds. Its new start frequency
        // reaches the front end only after Ok, which the second half shows by leaving with Back.
        on_next_modal([](QWidget* w) {
            auto* set = qobject_cast<rvx_gain_calibration_set*>(w);
            QVERIFY(set);
            set->start_freq = 1000;
            named_child<QPushButton>(w, "btnMeasureSetOK")->click();
        }, &d);
        d.on_btnSetFrq_clicked();
        QCOMPARE(d.frontend.start_freq, 1000.0);
        QCOMPARE(named_child<QLabel>(&d, "lblFrq")->text(), QStringLiteral("    Frq:  1000Mhz"));
        // A level measured at the old frequency says nothing about the new one, so the shown value
        // is cleared to dashes.
        QCOMPARE(named_child<QLabel>(&d, "lblVpp")->text(), QStringLiteral("    Vpp:  ------"));
        on_next_modal([](QWidget* w) {
            auto* set = qobject_cast<rvx_gain_calibration_set*>(w);
            set->start_freq = 2000;
            named_child<QPushButton>(w, "btnMeasureSetBack")->click();
        }, &d);
        d.on_btnSetFrq_clicked();
        QCOMPARE(d.frontend.start_freq, 1000.0);
    }

    void device_information_opens_gain_calibration_in_the_common_order()
    {
        rvx_dlg_about about;
        QVERIFY(show_active(&about));
        // Starts as true so that the test fails if the handler never runs, instead of passing on a
        // value nobody set.
        bool about_had_keys = true;
        QString seen;
        on_next_modal([&](QWidget* w) {
            seen = w->objectName();
            // Only the dialog in front takes panel keys.
            about_had_keys = keypad_attached(&about);
            named_child<QPushButton>(w, "btnBack")->click();
        }, &about);
        about.gain_cal_button()->click();
        QCOMPARE(seen, QStringLiteral("rvx_dlg_usr_gain_cal"));
        QVERIFY(!about_had_keys);
        QVERIFY(about.isVisible());
    }

    void dialogs_in_every_display_mode_data()
    {
        add_display_mode_rows();
    }
    void dialogs_in_every_display_mode()
    {
        QFETCH(int, mode);
        g_system_setting.display_mode_index = mode;
        rvx_dlg_usr_gain_cal d;
        rvx_gain_calibration_set p;
        d.show();
        p.show();
        QCOMPARE(clipped_texts(&d), QStringList());
        QCOMPARE(clipped_texts(&p), QStringList());
        // The title strip and the window follow the display mode.
        QCOMPARE(named_child<QLabel>(&d, "lblTitle")->styleSheet(), g_title_label_styles[mode]);
        QCOMPARE(named_child<QLabel>(&p, "lblMeasureSetDistanceTitle")->styleSheet(), g_title_label_styles[mode]);
        QCOMPARE(d.palette().color(QPalette::Window), display_window_color(mode));
        save_shot(&d, QStringLiteral("usr_gain_cal_page0_mode%1").arg(mode));
        // A stacked widget shows one page at a time, so the texts of the second page are checked
        // in a pass of their own.
        named_child<QStackedWidget>(&d, "stackedWidget")->setCurrentIndex(1);
        QCOMPARE(clipped_texts(&d), QStringList());
        save_shot(&d, QStringLiteral("usr_gain_cal_page1_mode%1").arg(mode));
        save_shot(&p, QStringLiteral("gain_cal_set_mode%1").arg(mode));
    }

    void dialogs_fit_in_every_language_data()
    {
        add_language_rows();
    }
    void dialogs_fit_in_every_language()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        // The translation is loaded before the dialogs are built, so that their constructors
        // already find the translated texts.
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        rvx_dlg_usr_gain_cal d;
        rvx_gain_calibration_set p;
        d.show();
        p.show();
        // Two known texts prove that the catalogue took effect. Without them, dialogs left
        // untranslated would pass the fit check below and say nothing about the language.
        if (language == 0) {
            QCOMPARE(named_child<QPushButton>(&d, "btnWriteFile")->text(), QStringLiteral("写入文件"));
            QCOMPARE(named_child<QLabel>(&p, "lblMeasureSetDistanceTitle")->text(), QStringLiteral("参数"));
        }
        QCOMPARE(clipped_texts(&d), QStringList());
        QCOMPARE(clipped_texts(&p), QStringList());
        save_shot(&d, QStringLiteral("usr_gain_cal_lang%1").arg(language));
        save_shot(&p, QStringLiteral("gain_cal_set_lang%1").arg(language));
        QCoreApplication::removeTranslator(&scope.translator);
        // The font belongs to the whole application and not to this test, so it is put back before
        // the next row or test lays out its dialogs.
        use_language_font(1);
    }
};

QTEST_MAIN(tst_gain_cal)
#include "tst_gain_cal.moc"
