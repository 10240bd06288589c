#pragma once
// A test's way into the calibration in force: the owner's own mutators and nothing else,
// so every state a test sets keeps the owner's rule ("Cal.On" only over three standards
// measured and a whole set of A, B, C). A test that asks for a state breaking it fails at
// the call, named there.
#include "app/state/calibration_in_force.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"

#include <QtTest>

#include <gsl/gsl_matrix.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace calibration_in_force_setup {
inline void refused(const char* what, const char* file, int line)
{
    QTest::qFail(what, file, line);
}
} // namespace calibration_in_force_setup

// "Cal.On" as a calibration is committed whole (its three standards measured), over the
// terms in force, which a test solves or loads first; off as a new calibration sequence
// begins (no standard measured).
inline void put_cal_on_at(bool on, const char* file, int line)
{
    if (!on)
        turn_calibration_off(calibration_off_cause::calibration_begun);
    else if (!commit_calibration_in_force(true))
        calibration_in_force_setup::refused("\"Cal.On\" refused: no whole set of A, B, C in force", file, line);
}
#define put_cal_on(on) put_cal_on_at(bool(on), __FILE__, __LINE__)

// All three standards measured ("Cal.On" as it is), or none (the calibration off).
inline void put_cal_standards_at(bool measured, const char* file, int line)
{
    if (!measured)
        turn_calibration_off(calibration_off_cause::calibration_begun);
    else if (!commit_calibration_in_force(g_cal_on != 0))
        calibration_in_force_setup::refused("standards refused", file, line);
}
#define put_cal_standards(open, short_done, load)                                                      \
    ((open) && (short_done) && (load) ? put_cal_standards_at(true, __FILE__, __LINE__)               \
     : !(open) && !(short_done) && !(load)                                                           \
         ? put_cal_standards_at(false, __FILE__, __LINE__)                                           \
         : calibration_in_force_setup::refused("standards are marked all or none", __FILE__, __LINE__))

// One standard measured, as a calibration under way marks it.
#define put_cal_standard(slot, measured)                                                               \
    ((measured) ? commit_standard_measured(slot)                                                     \
                : calibration_in_force_setup::refused("a standard is unmarked only as the calibration goes off", \
                                                      __FILE__, __LINE__))

enum class cal_term_set { x, t, abc };
// Commits `fresh` (null for none) as term k of the set, the others as they are in force.
inline void put_cal_term_at(cal_term_set set, int k, gsl_matrix_complex* fresh, const char* file, int line)
{
    calibration_terms terms = calibration_terms_in_force();
    term_vector(&group)[3] = set == cal_term_set::x ? terms.x : set == cal_term_set::t ? terms.t : terms.abc;
    group[k].reset(fresh);
    if (!commit_calibration_terms(std::move(terms)))
        calibration_in_force_setup::refused("terms refused while \"Cal.On\"", file, line);
}
#define put_cal_term(set, k, fresh) put_cal_term_at(set, k, fresh, __FILE__, __LINE__)

// Points 0..n-1 of the built-in reference sweeps of the three standards, as measured.
inline void put_reference_standards(int n)
{
    std::vector<double> column(static_cast<size_t>(n));
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < n; ++i)
                column[static_cast<size_t>(i)] = g_sim_cal_tables[s][i][c];
            store_raw_sweep(s, c, column.data(), n);
        }
}

// One value of a raw sweep, the others as they are (any slot and column, the spare one
// too: a test that plants a value where no sweep writes).
inline void put_raw_point(int slot, int column, int i, double value)
{
    if (column >= col_phase && column <= col_gain) {
        std::vector<double> points(g_cal_raw[slot][column], g_cal_raw[slot][column] + i + 1);
        points[static_cast<size_t>(i)] = value;
        store_raw_sweep(slot, column, points.data(), i + 1);
        return;
    }
    std::vector<double> raw = keep_raw_sweeps();
    raw[static_cast<size_t>((slot * 4 + column) * k_raw_points + i)] = value;
    put_back_raw_sweeps(raw);
}

// A calibration of the sweep the settings hold, made as a manual one is: the built-in
// reference sweeps of the three standards, solved and committed whole ("Cal.On").
inline void put_reference_calibration_at(const char* file, int line)
{
    put_reference_standards(current_points());
    if (!calculate_abc(1) || !commit_calibration_in_force(true))
        calibration_in_force_setup::refused("the reference standards made no calibration", file, line);
}
#define put_reference_calibration() put_reference_calibration_at(__FILE__, __LINE__)
