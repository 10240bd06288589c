// The calibration in force and its one owner: nothing else can write it, a put-back
// brings back every part a change may have altered, a turn-off clears what its cause
// voids, and the kit and sweep recorded are those the terms were committed under.
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "engine/engine_calibration.h"

#include <QtTest>

#include <type_traits>
#include <utility>
#include <vector>

// Readers only: a write outside the owner does not compile.
static_assert(!std::is_assignable<decltype((g_cal_on)), uint8_t>::value, "\"Cal.On\" is written by its owner alone");
static_assert(!std::is_assignable<decltype((g_cal_std_done[0])), uint8_t>::value,
              "the standards are written by their owner alone");
static_assert(!std::is_assignable<decltype((g_x_terms[0])), gsl_matrix_complex*>::value
                  && !std::is_assignable<decltype((g_t_terms[0])), gsl_matrix_complex*>::value
                  && !std::is_assignable<decltype((g_abc_terms[0])), gsl_matrix_complex*>::value,
              "the terms are swapped by their owner alone");
// The vectors themselves are const data: no GSL call that writes takes one.
static_assert(!std::is_convertible<decltype(g_x_terms[0]), gsl_matrix_complex*>::value
                  && !std::is_convertible<decltype(g_t_terms[0]), gsl_matrix_complex*>::value
                  && !std::is_convertible<decltype(g_abc_terms[0]), gsl_matrix_complex*>::value,
              "the terms in force are written by their owner alone");
static_assert(!std::is_assignable<decltype((g_cal_raw[slot_short][col_magnitude][0])), double>::value
                  && !std::is_convertible<decltype(g_cal_raw[slot_open][col_phase]), double*>::value,
              "the raw sweeps are written by their owner alone");

namespace {
// A set of nine vectors of n points, term k of set s at every point (s * 10 + k, seed).
calibration_terms filled_terms(int n, double seed)
{
    calibration_terms terms;
    for (int k = 0; k < 3; ++k) {
        terms.x[k].reset(make_filled_term_vector(cplx(k, seed), n));
        terms.t[k].reset(make_filled_term_vector(cplx(10 + k, seed), n));
        terms.abc[k].reset(make_filled_term_vector(cplx(20 + k, seed), n));
    }
    return terms;
}

cplx value_at(const gsl_matrix_complex* m, int i)
{
    const gsl_complex z = gsl_matrix_complex_get(m, size_t(i), 0);
    return cplx(GSL_REAL(z), GSL_IMAG(z));
}

// Whether every term in force holds n points of the values filled_terms(n, seed) gives.
bool terms_in_force_are(int n, double seed)
{
    const gsl_matrix_complex* const(*sets[3])[3] = {&g_x_terms, &g_t_terms, &g_abc_terms};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k) {
            const gsl_matrix_complex* m = (*sets[s])[k];
            if (term_length(m) != n || value_at(m, n - 1) != cplx(10 * s + k, seed))
                return false;
        }
    return true;
}

void set_settings(calibration_kit kit, double start, double stop, int points_index)
{
    g_devtest_setting.cal_kit_type = kit.type;
    g_devtest_setting.cal_open_phase = kit.open_phase;
    g_devtest_setting.cal_short_phase = kit.short_phase;
    g_signal_setting.start_freq = start;
    g_signal_setting.stop_freq = stop;
    g_signal_setting.points_index = points_index;
}

// The sweep of one column of a raw slot: value `seed` + i at point i < n.
void store_column(int slot, int column, double seed, int n)
{
    std::vector<double> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        values[static_cast<size_t>(i)] = seed + i;
    store_raw_sweep(slot, column, values.data(), n);
}

bool same_kit(calibration_kit a, calibration_kit b)
{
    return a.type == b.type && a.open_phase == b.open_phase && a.short_phase == b.short_phase;
}
} // namespace

class tst_app_calibration_in_force : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        engine_quiet_gsl();
        turn_calibration_off(calibration_off_cause::calibration_begun);
    }

    // A change that failed puts back all it may have altered: "Cal.On", each standard,
    // the nine terms (their values, not pointers to vectors since freed), the kit and
    // the sweep the terms were committed under.
    void put_back_restores_every_part()
    {
        set_settings({1, 12.5, -3.0}, 100.0, 900.0, 0);
        commit_calibration_terms(filled_terms(137, 1.0));
        commit_calibration_in_force(true);
        const calibration_in_force_kept kept = keep_calibration_in_force();

        // The change: a new sequence begun, one standard measured, other terms under
        // another kit and sweep.
        turn_calibration_off(calibration_off_cause::calibration_begun);
        commit_standard_measured(slot_short);
        set_settings({0, 0.0, 0.0}, 2.0, 6000.0, 2);
        commit_calibration_terms(filled_terms(551, 2.0));

        QVERIFY(put_back_calibration(kept));
        QCOMPARE(g_cal_on, uint8_t(1));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(g_cal_std_done[s], uint8_t(1));
        QVERIFY(terms_in_force_are(137, 1.0));
        QVERIFY(same_kit(calibration_solved_kit(), {1, 12.5, -3.0}));
        QCOMPARE(calibration_solved_sweep().start, 100.0);
        QCOMPARE(calibration_solved_sweep().stop, 900.0);
        QCOMPARE(calibration_solved_sweep().points_index, 0);

        // The kept copy stays whole after the put-back: a second one gives the same.
        commit_calibration_terms(filled_terms(551, 3.0));
        put_back_calibration(kept);
        QVERIFY(terms_in_force_are(137, 1.0));
    }

    // What is kept is a copy: the terms in force replaced after it leave it as it was,
    // and a solve into a copy of the terms in force changes nothing until committed.
    void kept_and_solved_copies_are_apart()
    {
        commit_calibration_terms(filled_terms(137, 4.0));
        calibration_in_force_kept kept = keep_calibration_in_force();
        calibration_terms work = calibration_terms_in_force();
        work.abc[0].reset(make_filled_term_vector(cplx(99.0, 0.0), 137));
        QVERIFY(terms_in_force_are(137, 4.0));
        commit_calibration_terms(std::move(work));
        QCOMPARE(value_at(g_abc_terms[0], 0), cplx(99.0, 0.0));
        QCOMPARE(value_at(kept.abc(0), 0), cplx(20.0, 4.0));
        put_back_calibration(kept);
        QVERIFY(terms_in_force_are(137, 4.0));
    }

    // Each turn-off clears "Cal.On"; the standards go with it, except when a sweep found
    // terms of another point count: that sweep is not calibrated, the standards measured
    // still stand.
    void turn_off_clears_what_its_cause_voids_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("standards_kept");
        QTest::newRow("calibration begun") << int(calibration_off_cause::calibration_begun) << false;
        QTest::newRow("sweep changed") << int(calibration_off_cause::sweep_changed) << false;
        QTest::newRow("terms off the sweep") << int(calibration_off_cause::terms_off_sweep) << true;
        QTest::newRow("stored calibration read") << int(calibration_off_cause::stored_read) << false;
        QTest::newRow("cut change left") << int(calibration_off_cause::cut_change_left) << false;
        QTest::newRow("no kit files") << int(calibration_off_cause::no_kit_files) << false;
    }
    void turn_off_clears_what_its_cause_voids()
    {
        QFETCH(int, cause);
        QFETCH(bool, standards_kept);
        commit_calibration_terms(filled_terms(137, 5.0));
        commit_calibration_in_force(true);
        turn_calibration_off(calibration_off_cause(cause));
        QCOMPARE(g_cal_on, uint8_t(0));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(g_cal_std_done[s], uint8_t(standards_kept ? 1 : 0));
        QCOMPARE(int(calibration_last_off_cause()), cause);
        // The terms stay: only a commit or a put-back replaces them.
        QVERIFY(terms_in_force_are(137, 5.0));
    }

    // A calibration under way: each standard measured is marked alone, a slot that is
    // no standard (the measurement's, the spectrum's) marks none; the calibration is in
    // force only as it is committed whole.
    void standards_are_marked_one_by_one_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("marked"); // -1: none
        QTest::newRow("open") << int(slot_open) << 0;
        QTest::newRow("load") << int(slot_load) << 2;
        QTest::newRow("measure") << int(slot_measure) << -1;
        QTest::newRow("spectrum") << int(slot_spectrum) << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void standards_are_marked_one_by_one()
    {
        QFETCH(int, slot);
        QFETCH(int, marked);
        commit_standard_measured(slot);
        for (int s = 0; s < 3; ++s)
            QCOMPARE(g_cal_std_done[s], uint8_t(s == marked ? 1 : 0));
        QCOMPARE(g_cal_on, uint8_t(0));
        commit_calibration_in_force(false); // standards that solved nothing
        QCOMPARE(g_cal_on, uint8_t(0));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(g_cal_std_done[s], uint8_t(1));
    }

    // The owner's rule: "Cal.On" only over three standards measured and a whole set of
    // A, B, C. Whatever would break it (a commit, a put-back of a copy no owner kept)
    // changes nothing, whether the calibration was on or off.
    void what_breaks_the_rule_changes_nothing_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<bool>("on_before");
        QTest::newRow("Cal.On without terms") << 0 << false;
        QTest::newRow("Cal.On over A, B, C of two lengths") << 1 << false;
        QTest::newRow("terms without C while Cal.On") << 2 << true;
        QTest::newRow("terms of two columns while Cal.On") << 3 << true;
        QTest::newRow("a kept copy made by hand, on") << 4 << true;
        QTest::newRow("a kept copy made by hand, off") << 4 << false;
    }
    void what_breaks_the_rule_changes_nothing()
    {
        QFETCH(int, attempt);
        QFETCH(bool, on_before);
        set_settings({0, 0.0, 0.0}, 100.0, 900.0, 0);
        calibration_terms before = filled_terms(137, 7.0);
        if (attempt == 0)
            before = calibration_terms{};
        else if (attempt == 1)
            before.abc[2].reset(make_filled_term_vector(cplx(22.0, 7.0), 275));
        QVERIFY(commit_calibration_terms(std::move(before)));
        QVERIFY(commit_calibration_in_force(on_before) || attempt < 2);
        store_column(slot_load, col_magnitude, 3.0, 137);
        const calibration_in_force_kept kept = keep_calibration_in_force();

        bool taken = true;
        if (attempt <= 1) {
            taken = commit_calibration_in_force(true);
        } else if (attempt <= 3) {
            calibration_terms other = filled_terms(137, 8.0);
            if (attempt == 2)
                other.abc[2].reset();
            else
                other.abc[1].reset(gsl_matrix_complex_calloc(137, 2));
            taken = commit_calibration_terms(std::move(other));
        } else {
            taken = put_back_calibration(calibration_in_force_kept{});
        }
        QVERIFY(!taken);
        QVERIFY(calibration_rules_hold());
        QCOMPARE(g_cal_on, uint8_t(on_before ? 1 : 0));
        if (attempt >= 2)
            QVERIFY(terms_in_force_are(137, 7.0));
        else
            QVERIFY(term_length(g_abc_terms[0]) == (attempt == 0 ? 0 : 137));
        QCOMPARE(g_cal_raw[slot_load][col_magnitude][136], 3.0 + 136);
        // What the owner kept itself it takes back.
        QVERIFY(put_back_calibration(kept));
    }

    // The standards' raw sweeps are part of the calibration: a put-back brings back the
    // ones it was measured from, and leaves the device's sweep measured since.
    void the_standards_sweeps_go_back_with_the_calibration()
    {
        set_settings({0, 0.0, 0.0}, 100.0, 900.0, 0);
        for (int s = slot_open; s <= slot_measure; ++s)
            store_column(s, col_phase, 10.0 * s, 137);
        commit_calibration_terms(filled_terms(137, 9.0));
        QVERIFY(commit_calibration_in_force(true));
        const calibration_in_force_kept kept = keep_calibration_in_force();

        // The change: a new sequence zeroes the sweeps and measures others.
        turn_calibration_off(calibration_off_cause::calibration_begun);
        zero_raw_sweeps();
        for (int s = slot_open; s <= slot_measure; ++s)
            store_column(s, col_phase, 100.0 + s, 137);

        QVERIFY(put_back_calibration(kept));
        for (int s = slot_open; s <= slot_load; ++s)
            QCOMPARE(g_cal_raw[s][col_phase][50], 10.0 * s + 50);
        QCOMPARE(g_cal_raw[slot_measure][col_phase][50], 100.0 + slot_measure + 50);
    }

    // A raw store stays within its column: a sweep longer than the buffer is held to it,
    // a slot or column that is none (the spare column is never written) takes nothing.
    void raw_stores_stay_within_their_column()
    {
        zero_raw_sweeps();
        store_column(slot_short, col_gain, 1.0, k_raw_points + 64);
        QCOMPARE(g_cal_raw[slot_short][col_gain][k_raw_points - 1], double(k_raw_points));
        QCOMPARE(g_cal_raw[slot_load][col_phase][0], 0.0);
        store_column(slot_short, col_spare, 1.0, 8);
        store_column(5, col_phase, 1.0, 8);
        store_column(-1, col_phase, 1.0, 8);
        const std::vector<double> all = keep_raw_sweeps();
        size_t written = 0;
        for (double v : all)
            written += v != 0.0;
        QCOMPARE(written, size_t(k_raw_points));
        // A copy of another size is no copy of the raw sweeps.
        QVERIFY(!put_back_raw_sweeps(std::vector<double>(all.size() - 1, 2.0)));
        QCOMPARE(g_cal_raw[slot_open][col_phase][0], 0.0);
        QVERIFY(put_back_raw_sweeps(all));
    }

    // The kit and sweep recorded are the settings' when the terms were committed, not
    // what the settings hold later; a commit of flags alone records nothing new.
    void kit_and_sweep_are_those_of_the_commit()
    {
        set_settings({2, 0.0, 0.0}, 1.0, 6000.0, 2);
        commit_calibration_terms(filled_terms(551, 6.0));
        set_settings({1, 30.0, 40.0}, 500.0, 700.0, 1);
        commit_calibration_in_force(true);
        QVERIFY(same_kit(calibration_solved_kit(), {2, 0.0, 0.0}));
        QCOMPARE(calibration_solved_sweep().start, 1.0);
        QCOMPARE(calibration_solved_sweep().stop, 6000.0);
        QCOMPARE(calibration_solved_sweep().points_index, 2);
    }
};

QTEST_GUILESS_MAIN(tst_app_calibration_in_force)
#include "tst_app_calibration_in_force.moc"
