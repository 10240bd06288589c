#pragma once
// The calibration in force, held by one owner: "Cal.On", the three standards measured
// (open, short, load) and their raw sweeps, the terms (X1..X3 the standards' reflections,
// T1..T3 the kit's model, A, B, C the solution; N x 1 each, null until computed), the kit
// they were solved with and the sweep they belong to. Everyone reads it, as const data;
// it changes only through the mutators at the end: the commit of a calibration, the
// turn-off with its cause, the raw sweeps stored, zeroed or taken from a file, and the
// put-back of a change that failed. Its rule: "Cal.On" stands only with all three
// standards measured and a whole set of A, B, C (one length, one column each); a
// mutator that would break it changes nothing. Read in place like the other shared
// buffers, and handed between the screens and the workers the same way
// (engine/thread_handover.h).
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <gsl/gsl_matrix.h>

#include <cstdint>
#include <memory>
#include <vector>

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

// All of the calibration in force, the standards' raw sweeps (slots 0..2) with it, as
// kept for a put-back. Only the owner fills one (keep_calibration_in_force); one made
// here holds nothing, and the put-back refuses it.
class calibration_in_force_kept {
public:
    calibration_in_force_kept() = default;
    calibration_in_force_kept(calibration_in_force_kept&&) = default;
    calibration_in_force_kept& operator=(calibration_in_force_kept&&) = default;

    bool on() const { return on_; }
    const gsl_matrix_complex* x(int k) const { return terms_.x[k].get(); }
    const gsl_matrix_complex* t(int k) const { return terms_.t[k].get(); }
    const gsl_matrix_complex* abc(int k) const { return terms_.abc[k].get(); }

private:
    friend calibration_in_force_kept keep_calibration_in_force();
    friend bool put_back_calibration(const calibration_in_force_kept& kept);

    bool on_ = false;
    uint8_t standards_[3] = {};
    calibration_terms terms_;
    calibration_kit kit_{k_cal_kit_unrecorded, 0.0, 0.0};
    calibration_sweep sweep_;
    std::vector<double> raw_; // slots 0..2 whole: empty when nothing was kept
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
extern const gsl_matrix_complex* const (&g_x_terms)[3];
extern const gsl_matrix_complex* const (&g_t_terms)[3];
extern const gsl_matrix_complex* const (&g_abc_terms)[3];
// The raw sweeps, [slot][column][point]: slots 0..2 the standards the calibration was
// measured from, 3 the device's sweep measured last, 4 the spectrum's (never filled).
using raw_sweep_buffer = double[5][4][k_raw_points];
extern const raw_sweep_buffer& g_cal_raw;
// The kit and sweep the terms in force were committed with (unrecorded and points index -1
// until a commit).
calibration_kit calibration_solved_kit();
calibration_sweep calibration_solved_sweep();
calibration_off_cause calibration_last_off_cause();
// Whether the calibration in force keeps the owner's rule (it always does: the mutators
// keep it; a test reads it after them).
bool calibration_rules_hold();
// A deep copy of the terms in force, to solve a calibration into.
calibration_terms calibration_terms_in_force();
// A deep copy of everything, for put_back_calibration.
calibration_in_force_kept keep_calibration_in_force();
// A copy of every raw sweep (all five slots), for put_back_raw_sweeps.
std::vector<double> keep_raw_sweeps();

// --- mutators: the only writes ----------------------------------------------------------
// The commit of a calibration, in its three steps: one standard of a calibration under way
// measured (slot 0..2; others are ignored); terms solved or taken from a store, recorded
// with the kit and sweep the settings hold now (the flags stay as they are); the
// calibration taken whole, its three standards measured, in force when `on`. The terms
// are refused while "Cal.On" when they hold no whole set of A, B, C, and so is "Cal.On"
// over terms that hold none: false then, and nothing changed.
void commit_standard_measured(int slot);
bool commit_calibration_terms(calibration_terms terms);
bool commit_calibration_in_force(bool on);
// The turn-off, with its cause.
void turn_calibration_off(calibration_off_cause cause);
// Points 0..n-1 of one column (phase, magnitude or gain) of one slot's raw sweep: a sweep
// measured, or a standard taken from a file or a kit (the other points stay as they
// are). A slot outside 0..4 or a column outside 0..2 is ignored; n is held to the column.
void store_raw_sweep(int slot, int column, const double* values, int n);
// Every raw sweep zeroed: what was measured no longer stands (the calibration it made is
// turned off beside it).
void zero_raw_sweeps();
// Points 0..n-1 of one slot zeroed in each column.
void zero_raw_sweep(int slot, int n);
// Every raw sweep as kept by keep_raw_sweeps; false, and nothing changed, for a copy
// that is not whole.
bool put_back_raw_sweeps(const std::vector<double>& kept);
// The put-back of a change that failed: everything as kept, the standards' raw sweeps
// with it. False, and nothing changed, for a copy that holds nothing or breaks the
// owner's rule.
bool put_back_calibration(const calibration_in_force_kept& kept);
