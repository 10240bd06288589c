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

// Readers only: a write outside the owner does not compile.
static_assert(!std::is_assignable<decltype((g_cal_on)), uint8_t>::value, "\"Cal.On\" is written by its owner alone");
static_assert(!std::is_assignable<decltype((g_cal_std_done[0])), uint8_t>::value,
              "the standards are written by their owner alone");
static_assert(!std::is_assignable<decltype((g_x_terms[0])), gsl_matrix_complex*>::value
                  && !std::is_assignable<decltype((g_t_terms[0])), gsl_matrix_complex*>::value
                  && !std::is_assignable<decltype((g_abc_terms[0])), gsl_matrix_complex*>::value,
              "the terms are swapped by their owner alone");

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
    gsl_matrix_complex* const(*sets[3])[3] = {&g_x_terms, &g_t_terms, &g_abc_terms};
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

        put_back_calibration(kept);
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
        QCOMPARE(value_at(kept.terms.abc[0].get(), 0), cplx(20.0, 4.0));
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
