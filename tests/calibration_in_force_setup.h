#pragma once
// A test's fixture for the calibration in force, any state it needs (a flag set without
// terms, a term of another length) put in place as the owner puts back a change that
// failed: the test keeps what is in force, alters its copy and puts that back.
#include "app/state/calibration_in_force.h"

#include <gsl/gsl_matrix.h>

#include <cstdint>

inline void put_cal_on(bool on)
{
    calibration_in_force_kept kept = keep_calibration_in_force();
    kept.on = on;
    put_back_calibration(kept);
}

inline void put_cal_standards(uint8_t open, uint8_t short_done, uint8_t load)
{
    calibration_in_force_kept kept = keep_calibration_in_force();
    kept.standards[0] = open;
    kept.standards[1] = short_done;
    kept.standards[2] = load;
    put_back_calibration(kept);
}

inline void put_cal_standard(int slot, uint8_t done)
{
    calibration_in_force_kept kept = keep_calibration_in_force();
    kept.standards[slot] = done;
    put_back_calibration(kept);
}

enum class cal_term_set { x, t, abc };
// Takes `fresh` (null for none) as term k of the set.
inline void put_cal_term(cal_term_set set, int k, gsl_matrix_complex* fresh)
{
    calibration_in_force_kept kept = keep_calibration_in_force();
    term_vector(&terms)[3] = set == cal_term_set::x ? kept.terms.x : set == cal_term_set::t ? kept.terms.t : kept.terms.abc;
    terms[k].reset(fresh);
    put_back_calibration(kept);
}
