#pragma once

// --- calibration data ---------------------------------------------------------------
// The one validity rule for calibration data, whichever way it comes in (an imported
// calibration file, the last calibration at start-up, the stored full-band calibration
// once its terms are solved): the raw open/short/load sweeps hold a measurement (not all
// zero, every value in stored_cal_raw_range of its column), and the terms, when given,
// are the ones those sweeps give (calibration_terms_follow_raw). `raw` holds 9 columns
// of n values (column = standard x 3 + phase/magnitude/gain), `terms` 6 columns of n
// (real and imaginary of A, B, C) or is null for raw sweeps whose terms are still to be
// solved. `kit`, when given, is the kit the terms were solved against (see
// calibration_terms_follow_raw).
bool calibration_data_usable(const double* raw, const double* terms, int n, const double* kit = nullptr);

// Whether terms A, B, C are what the raw sweeps of the three standards give. Every
// calibration of this instrument solves its terms from its measured standards against a
// kit, so the standards the terms make of the raw sweeps, T = (X - B) / (A - C X), are
// that kit again, at every point, within what the six significant digits of the stored
// numbers allow. The manual kits have an open and a short that reflect fully and a load
// that reflects nothing (only their phases vary with the kit): without `kit`,
// |T open| = |T short| = 1 and T load = 0. An electronic module's standards are its own
// (an open of 0.98, a load of 0.0001): `kit` then holds them, 6 columns of n (real and
// imaginary of the open, short and load), and |T| of each is theirs. Terms of another
// calibration, or damaged ones (A = 1e-30 with C = 0, B = 3e38), make standards no kit
// has; a trace corrected with them lies flat or nowhere. Same layout as
// calibration_data_usable, terms not null; every part finite and in
// stored_cal_term_range.
bool calibration_terms_follow_raw(const double* raw, const double* terms, int n, const double* kit = nullptr);

// The same for numbers written to `digits` significant digits (1 to 6) in place of six:
// how a calibration file of fewer digits than the program writes is told from a damaged
// one. Six gives calibration_terms_follow_raw.
bool calibration_terms_follow_raw_to_digits(const double* raw, const double* terms, int n, int digits,
                                            const double* kit = nullptr);

// Whether terms A, B, C are the ones a given kit solves to from the raw sweeps (same
// layout; `kit` as above, 6 columns of n, never null). Three measured standards and the
// three standards they stand for fix a one-port correction, so the terms are that kit's
// exactly when they correct each measured standard to the kit's own: T is the kit's
// standard as a complex value at every point, within the same bound of the six stored
// digits (three times the first-order error they allow, some 1e-5 in reflection). The
// manual kits differ in their phases alone: 0.1 degree per GHz apart, their opens lie
// 7e-3 apart at 4 GHz, far beyond it.
bool calibration_terms_solved_with_kit(const double* raw, const double* terms, int n, const double* kit);

// --- kit standards -------------------------------------------------------------------
// Whether a kit's standard, its reflection as a kit file gives it with six significant
// digits, is one a real standard can have: a passive standard reflects at most what it
// receives, |t| <= 1 beyond the rounding of those digits. A module's standards are not
// ideal (an open of magnitude 0.98, a load of 0.0001) and pass; 1.5 does not, nor NaN.
bool kit_standard_possible(double re, double im);

