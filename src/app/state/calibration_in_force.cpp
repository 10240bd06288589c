#include "app/state/calibration_in_force.h"

#include <algorithm>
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

gsl_matrix_complex* copy_of(const gsl_matrix_complex* m)
{
    if (!m)
        return nullptr;
    gsl_matrix_complex* c = gsl_matrix_complex_alloc(m->size1, m->size2);
    if (c)
        gsl_matrix_complex_memcpy(c, m);
    return c;
}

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
} // namespace

const uint8_t& g_cal_on = s_on;
const uint8_t (&g_cal_std_done)[3] = s_standards;
gsl_matrix_complex* const (&g_x_terms)[3] = s_x;
gsl_matrix_complex* const (&g_t_terms)[3] = s_t;
gsl_matrix_complex* const (&g_abc_terms)[3] = s_abc;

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
    kept.on = s_on != 0;
    std::copy(std::begin(s_standards), std::end(s_standards), kept.standards);
    kept.terms = calibration_terms_in_force();
    kept.kit = s_kit;
    kept.sweep = s_sweep;
    return kept;
}

void commit_standard_measured(int slot)
{
    if (slot >= 0 && slot < 3)
        s_standards[slot] = 1;
}

void commit_calibration_terms(calibration_terms terms)
{
    for (int k = 0; k < 3; ++k) {
        take(s_x[k], terms.x[k].release());
        take(s_t[k], terms.t[k].release());
        take(s_abc[k], terms.abc[k].release());
    }
    s_kit = {g_devtest_setting.cal_kit_type, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase};
    s_sweep = {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
}

void commit_calibration_in_force(bool on)
{
    std::fill(std::begin(s_standards), std::end(s_standards), uint8_t(1));
    s_on = on ? 1 : 0;
}

void turn_calibration_off(calibration_off_cause cause)
{
    s_on = 0;
    if (cause != calibration_off_cause::terms_off_sweep)
        std::fill(std::begin(s_standards), std::end(s_standards), uint8_t(0));
    s_off_cause = cause;
}

void put_back_calibration(const calibration_in_force_kept& kept)
{
    s_on = kept.on ? 1 : 0;
    std::copy(std::begin(kept.standards), std::end(kept.standards), s_standards);
    for (int k = 0; k < 3; ++k) {
        put_back_term(s_x[k], kept.terms.x[k].get());
        put_back_term(s_t[k], kept.terms.t[k].get());
        put_back_term(s_abc[k], kept.terms.abc[k].get());
    }
    s_kit = kept.kit;
    s_sweep = kept.sweep;
}
