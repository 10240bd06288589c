#pragma once
// The calibration in force, held by one owner: "Cal.On", the three standards measured
// (open, short, load), the terms (X1..X3 the standards' reflections, T1..T3 the kit's
// model, A, B, C the solution; N x 1 each, null until computed), the kit they were solved
// with and the sweep they belong to. Everyone reads it; it changes only through the
// mutators at the end: the commit of a calibration, the turn-off with its cause, and the
// put-back of a change that failed. Read in place like the other shared buffers, and
// handed between the screens and the workers the same way (engine/thread_handover.h).
#include "app/state/state_settings.h"

#include <gsl/gsl_matrix.h>

#include <cstdint>
#include <memory>

struct term_vector_free {
    void operator()(gsl_matrix_complex* m) const;
};
using term_vector = std::unique_ptr<gsl_matrix_complex, term_vector_free>;

// A set of the nine term vectors a calibration is solved into, apart from the one in
// force until it is committed (a deep copy of that one: calibration_terms_in_force).
struct calibration_terms {
    term_vector x[3];
    term_vector t[3];
    term_vector abc[3];
};

// The sweep a calibration's terms belong to, as the signal settings held it.
struct calibration_sweep {
    double start = 0.0;
    double stop = 0.0;
    int32_t points_index = -1;
};

// All of the calibration in force, as kept for a put-back.
struct calibration_in_force_kept {
    bool on = false;
    uint8_t standards[3] = {};
    calibration_terms terms;
    calibration_kit kit{k_cal_kit_unrecorded, 0.0, 0.0};
    calibration_sweep sweep;
};

// Why a calibration was turned off. Each clears "Cal.On"; all but terms_off_sweep clear the
// three standards too, since what they measured no longer stands.
enum class calibration_off_cause {
    none,             // never turned off
    calibration_begun, // a new calibration sequence starts from no standard
    sweep_changed,    // the sweep it belongs to changed
    terms_off_sweep,  // a sweep found terms of another point count: that sweep is not calibrated
    stored_read,      // the stored calibration is read again: it comes back, or none is in force
    cut_change_left,  // a change cut short left files that could not be put back, or in doubt
    no_kit_files,     // a debug start found no full-band kit calibration to re-derive
};

// --- readers ------------------------------------------------------------------------------
extern const uint8_t& g_cal_on;
extern const uint8_t (&g_cal_std_done)[3];
extern gsl_matrix_complex* const (&g_x_terms)[3];
extern gsl_matrix_complex* const (&g_t_terms)[3];
extern gsl_matrix_complex* const (&g_abc_terms)[3];
// The kit and sweep the terms in force were committed with (unrecorded and points index -1
// until a commit).
calibration_kit calibration_solved_kit();
calibration_sweep calibration_solved_sweep();
calibration_off_cause calibration_last_off_cause();
// A deep copy of the terms in force, to solve a calibration into.
calibration_terms calibration_terms_in_force();
// A deep copy of everything, for put_back_calibration.
calibration_in_force_kept keep_calibration_in_force();

// --- mutators: the only writes ----------------------------------------------------------
// The commit of a calibration, in its three steps: one standard of a calibration under way
// measured (slot 0..2; others are ignored); terms solved or taken from a store, recorded
// with the kit and sweep the settings hold now (the flags stay as they are); the
// calibration taken whole, its three standards measured, in force when `on`.
void commit_standard_measured(int slot);
void commit_calibration_terms(calibration_terms terms);
void commit_calibration_in_force(bool on);
// The turn-off, with its cause.
void turn_calibration_off(calibration_off_cause cause);
// The put-back of a change that failed: everything as kept.
void put_back_calibration(const calibration_in_force_kept& kept);
