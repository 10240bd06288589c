/*
 * Keeps one calibration's flags, terms, kit, sweep and raw sweeps in file-local variables and
 * shows them outside through const references, so that changes go through the functions here. A
 * commit runs in order: standards are marked one by one, solved terms are taken over by pointer,
 * and the last step puts the calibration in force. The two commits that return bool, and the
 * put-back, test the rule before their first write, so a refusal leaves everything as it was.
 * Keeping and putting back both copy the vectors, so a kept copy stays usable after a put-back.
 */
#include "app/state/calibration_in_force.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// The calibration in force itself: nothing outside this file names these.
uint8_t s_on = 0;
uint8_t s_standards[3] = {0, 0, 0};
gsl_matrix_complex* s_x[3] = {nullptr, nullptr, nullptr};
gsl_matrix_complex* s_t[3] = {nullptr, nullptr, nullptr};
gsl_matrix_complex* s_abc[3] = {nullptr, nullptr, nullptr};
calibration_kit s_kit{k_cal_kit_unrecorded, 0.0, 0.0};
calibration_sweep s_sweep;
calibration_off_cause s_off_cause = calibration_off_cause::none;
double s_raw[5][4][k_raw_points];

// Counted in doubles: all five slots are 5 x 4 x 1536 = 30720 values, and the three standards'
// slots are 3 x 6144 = 18432. The kept copies are flat runs of these lengths, which also serve to
// recognise a whole copy.
constexpr size_t k_raw_values = sizeof s_raw / sizeof(double);
constexpr size_t k_standard_raw_values = 3 * sizeof s_raw[0] / sizeof(double);

gsl_matrix_complex* copy_of(const gsl_matrix_complex* m)
{
    if (!m)
        return nullptr;
    gsl_matrix_complex* c = gsl_matrix_complex_alloc(m->size1, m->size2);
    if (c)
        gsl_matrix_complex_memcpy(c, m);
    return c;
}

// The slot becomes the owner of fresh, and a null fresh empties it. The old vector is freed first,
// so fresh must not be that same vector, and a pointer read from the slot earlier is dead
// afterwards.
void take(gsl_matrix_complex*& slot, gsl_matrix_complex* fresh)
{
    if (slot)
        gsl_matrix_complex_free(slot);
    slot = fresh;
}

// A kept term back in its slot: copied into the vector there when it has the kept one's
// size (a reader's pointer stays good), else a copy takes its place.
void put_back_term(gsl_matrix_complex*& slot, const gsl_matrix_complex* kept)
{
    if (slot && kept && slot->size1 == kept->size1 && slot->size2 == kept->size2)
        gsl_matrix_complex_memcpy(slot, kept);
    else
        take(slot, copy_of(kept));
}

void copy_set(term_vector (&to)[3], gsl_matrix_complex* const (&from)[3])
{
    for (int k = 0; k < 3; ++k)
        to[k].reset(copy_of(from[k]));
}

// A, B and C whole: each there, one column, all of one length a raw column holds.
bool whole_solution(const gsl_matrix_complex* const (&abc)[3])
{
    // The null test comes first, so on the first pass abc[0] is known to exist before its length
    // is read for the comparison.
    for (const gsl_matrix_complex* m : abc)
        if (!m || m->size2 != 1 || m->size1 < 1 || m->size1 > size_t(k_raw_points) || m->size1 != abc[0]->size1)
            return false;
    return true;
}

// The owner's rule: "Cal.On" only over three standards measured and a whole solution; a
// standard is measured or not.
bool rules_hold(bool on, const uint8_t (&standards)[3], const gsl_matrix_complex* const (&abc)[3])
{
    for (uint8_t s : standards)
        if (s > 1)
            return false;
    // While off, the terms are not looked at: missing or partial ones are allowed.
    return !on || (standards[0] && standards[1] && standards[2] && whole_solution(abc));
}

bool rules_hold(bool on, const uint8_t (&standards)[3], const term_vector (&abc)[3])
{
    const gsl_matrix_complex* const set[3] = {abc[0].get(), abc[1].get(), abc[2].get()};
    return rules_hold(on, standards, set);
}
} // namespace

// These references are bound to the variables themselves, so a reader sees each change at once. A
// vector pointer fetched through them is good only until that vector is replaced.
const uint8_t& g_cal_on = s_on;
const uint8_t (&g_cal_std_done)[3] = s_standards;
const gsl_matrix_complex* const (&g_x_terms)[3] = s_x;
const gsl_matrix_complex* const (&g_t_terms)[3] = s_t;
const gsl_matrix_complex* const (&g_abc_terms)[3] = s_abc;
const raw_sweep_buffer& g_cal_raw = s_raw;

void term_vector_free::operator()(gsl_matrix_complex* m) const
{
    if (m)
        gsl_matrix_complex_free(m);
}

calibration_kit calibration_solved_kit()
{
    return s_kit;
}

calibration_sweep calibration_solved_sweep()
{
    return s_sweep;
}

calibration_off_cause calibration_last_off_cause()
{
    return s_off_cause;
}

bool calibration_rules_hold()
{
    return rules_hold(s_on != 0, s_standards, s_abc);
}

calibration_terms calibration_terms_in_force()
{
    calibration_terms terms;
    copy_set(terms.x, s_x);
    copy_set(terms.t, s_t);
    copy_set(terms.abc, s_abc);
    return terms;
}

calibration_in_force_kept keep_calibration_in_force()
{
    calibration_in_force_kept kept;
    kept.on_ = s_on != 0;
    std::copy(std::begin(s_standards), std::end(s_standards), kept.standards_);
    kept.terms_ = calibration_terms_in_force();
    kept.kit_ = s_kit;
    kept.sweep_ = s_sweep;
    kept.raw_.assign(&s_raw[0][0][0], &s_raw[0][0][0] + k_standard_raw_values);
    return kept;
}

std::vector<double> keep_raw_sweeps()
{
    return std::vector<double>(&s_raw[0][0][0], &s_raw[0][0][0] + k_raw_values);
}

void commit_standard_measured(int slot)
{
    if (slot >= 0 && slot < 3)
        s_standards[slot] = 1;
}

// The set comes by value, so the caller moves it in and gives it up even on a refusal, when it is
// freed with the parameter.
bool commit_calibration_terms(calibration_terms terms)
{
    if (!rules_hold(s_on != 0, s_standards, terms.abc))
        return false;
    for (int k = 0; k < 3; ++k) {
        take(s_x[k], terms.x[k].release());
        take(s_t[k], terms.t[k].release());
        take(s_abc[k], terms.abc[k].release());
    }
    s_kit = {g_devtest_setting.cal_kit_type, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase};
    s_sweep = {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
    return true;
}

bool commit_calibration_in_force(bool on)
{
    // The rule is tested on the flags as they will be, since they are written only after it
    // passes. With `on` false it passes whatever the terms are, and the three standards still
    // become measured.
    const uint8_t measured[3] = {1, 1, 1};
    if (!rules_hold(on, measured, s_abc))
        return false;
    std::fill(std::begin(s_standards), std::end(s_standards), uint8_t(1));
    s_on = on ? 1 : 0;
    return true;
}

void turn_calibration_off(calibration_off_cause cause)
{
    s_on = 0;
    // Whatever the cause, the terms, their kit and their sweep stay in place; only flags are
    // cleared.
    if (cause != calibration_off_cause::terms_off_sweep)
        std::fill(std::begin(s_standards), std::end(s_standards), uint8_t(0));
    s_off_cause = cause;
}

void store_raw_sweep(int slot, int column, const double* values, int n)
{
    if (slot < 0 || slot > 4 || column < col_phase || column > col_gain || !values || n <= 0)
        return;
    // A longer input is cut to the column: of 2000 values, the first 1536 are stored.
    std::copy_n(values, std::min(n, k_raw_points), s_raw[slot][column]);
}

void zero_raw_sweeps()
{
    std::memset(s_raw, 0, sizeof s_raw);
}

void zero_raw_sweep(int slot, int n)
{
    if (slot < 0 || slot > 4 || n <= 0)
        return;
    // The spare column is left as it is here, while zero_raw_sweeps clears it with the rest.
    for (int c = col_phase; c <= col_gain; ++c)
        std::fill_n(s_raw[slot][c], std::min(n, k_raw_points), 0.0);
}

bool put_back_raw_sweeps(const std::vector<double>& kept)
{
    if (kept.size() != k_raw_values)
        return false;
    std::copy(kept.begin(), kept.end(), &s_raw[0][0][0]);
    return true;
}

bool put_back_calibration(const calibration_in_force_kept& kept)
{
    // A default-made copy is off with no standard marked, which the rule accepts; its empty raw_
    // is what gets it refused.
    if (kept.raw_.size() != k_standard_raw_values || !rules_hold(kept.on_, kept.standards_, kept.terms_.abc))
        return false;
    s_on = kept.on_ ? 1 : 0;
    std::copy(std::begin(kept.standards_), std::end(kept.standards_), s_standards);
    for (int k = 0; k < 3; ++k) {
        put_back_term(s_x[k], kept.terms_.x[k].get());
        put_back_term(s_t[k], kept.terms_.t[k].get());
        put_back_term(s_abc[k], kept.terms_.abc[k].get());
    }
    s_kit = kept.kit_;
    s_sweep = kept.sweep_;
    // Slots 3 and 4 are not in the copy and keep their present values, and s_off_cause is not
    // restored either.
    std::copy(kept.raw_.begin(), kept.raw_.end(), &s_raw[0][0][0]);
    return true;
}
