#pragma once
// Which kit a calibration was made with, found from its own numbers: a calibration file
// names no kit, and a standard measured again is solved with the kit in force beside the
// calibration's other two.
#include "app/state/state_settings.h"

#include <vector>

// A manual kit's standards at n points evenly from start to stop (MHz), as the kit model
// gives them: 6 columns of n (real and imaginary of the open, short and load).
std::vector<double> manual_kit_standards(double start, double stop, int n, double open_phase, double short_phase);

// The kit whose standards the raw sweeps solve to the terms with
// (calibration_terms_solved_with_kit), among the kits this instrument knows, in this
// order: the Default kit, the User Define kit of the phases the user typed last
// (user_defined_kit of calibration_kits.h; when they are not
// the Default's, whatever type is in force), the electronic kit of the stored kit files
// (when they reach start..stop). `raw` and `terms` as calibration_data_usable takes them
// (9 and 6 columns of n). {k_cal_kit_unknown, 0, 0} when none does; an electronic kit
// found is {k_cal_kit_electronic, 0, 0}.
calibration_kit kit_reproducing_terms(const double* raw, const double* terms, double start, double stop, int n);

// The kit a calibration comes into force with when `found` (kit_reproducing_terms) is
// the kit of its terms and `in_force` the kit in force: the kit found; none found, the
// manual kit in force, over which no standard is measured alone
// (kit_in_force_reproduces_calibration), or the Default kit in place of the electronic
// one, whose calibration comes from its files only.
calibration_kit kit_taken_with_terms(const calibration_kit& found, const calibration_kit& in_force);

// Whether a standard measured now may join the two others of the calibration in force:
// its terms are the ones the manual kit in force solves to from its raw sweeps. True
// without a calibration in force, and under the electronic kit, whose sequence measures
// all three. False for a calibration made with another kit than the one in force (an
// import whose kit none reproduces): a standard solved with the kit in force beside it
// would correct every trace wrongly.
bool kit_in_force_reproduces_calibration();
