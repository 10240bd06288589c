#pragma once
// One-port open/short/load error model: X = (A*T + B) / (C*T + 1). The plain
// functions work on arrays of complex values; the routines below them read and write
// the shared raw buffers (g_cal_raw, g_gamma_re/g_gamma_im, g_gamma_copy, g_freq_axis)
// and solve term sets that the calibration in force takes (calibration_in_force.h).
#include "app/state/calibration_in_force.h"

#include <complex>

#include <gsl/gsl_matrix.h>

using cplx = std::complex<double>;

// Measured reflection of raw points: m * 10^(-g/20) * e^(-j*p*pi/180), with the
// reflectometer's single-precision roundings of phase, magnitude, gain, gain factor,
// angle and of both parts of the result.
cplx raw_to_reflection(double phase_deg, double magnitude, double gain_db);
void raw_to_reflection(const double* phase, const double* magnitude, const double* gain, int n,
                       cplx* out);

// The level of a raw point, the modulus of the reflection it makes: its magnitude with
// the receiver's gain taken out, m * 10^(-g/20). And the magnitude that makes `level` at
// gain_db.
double raw_level(double magnitude, double gain_db);
double raw_magnitude_for_level(double level, double gain_db);

// A measured standard's three raw columns, read and written.
struct raw_columns_in {
    const double* phase;     // degrees
    const double* magnitude; // at the gain beside it
    const double* gain;      // dB, a receiver setting that steps between bands
};
struct raw_columns_out {
    double* phase;
    double* magnitude;
    double* gain;
};
// The one way a stored or short measured standard is re-derived at `count` points evenly
// from `from` to `to` out of its n samples at x (increasing strictly), so that the
// reflection it makes follows its samples' level and phase wherever the gain steps:
// - the phase the short way round (resample_curve, phase_deg);
// - the level (raw_level) interpolated as one value, linear as the correction takes it
//   (resample_curve): splined apart, magnitude and gain overshoot next to a step, and a
//   load's level near nothing has no finite value in dB;
// - the gain never interpolated: each point takes the gain of the sample nearest to it
//   (the earlier at the middle), as the phase takes its turns;
// - the magnitude the one that makes the level at that gain.
// A sample's own frequency gets back its own three numbers; the columns keep their form.
// The outputs hold count values and may not alias the inputs.
void resample_standard(const double* x, raw_columns_in in, int n, double from, double to, int count,
                       raw_columns_out out);

// Calibration-kit model at frequency f (MHz): an open lagging open_phase degrees per
// GHz, a short lagging short_phase degrees per GHz, an ideal load (0).
void kit_model(const double* freq_mhz, int n, double open_phase, double short_phase, cplx* t1,
               cplx* t2, cplx* t3);

// Solves A, B, C from three measured standards (Cramer's rule per point). Returns
// false when the standards do not determine the terms at some point (two identical
// standards make the determinant zero) or a term is not finite; the outputs are then
// incomplete and must not be used.
bool solve_error_terms(const cplx* x1, const cplx* x2, const cplx* x3, const cplx* t1,
                       const cplx* t2, const cplx* t3, int n, cplx* a, cplx* b, cplx* c);

// Corrected reflection Gamma = (X - B) / (A - C*X) per point.
void correct_reflection(const cplx* x, const cplx* a, const cplx* b, const cplx* c, int n,
                        double* gamma_re, double* gamma_im);

// --- term vectors (GSL complex N x 1 matrices) --------------------------------------
// Switches GSL's aborting error handler off (once per process); every engine entry
// point that touches GSL calls it, so a bad size is an error result, never an abort.
void engine_quiet_gsl();
// A new N x 1 vector holding v[0..n-1] (null when n <= 0 or allocation fails).
gsl_matrix_complex* make_term_vector(const cplx* v, int n);
// The same from separate real and imaginary arrays.
gsl_matrix_complex* make_term_vector(const double* re, const double* im, int n);
// A new N x 1 vector with every element equal to value.
gsl_matrix_complex* make_filled_term_vector(cplx value, int n);
// Rows of a term vector, 0 for null.
int term_length(const gsl_matrix_complex* m);

// --- routines on the shared buffers --------------------------------------------------
// Each solves into `terms`, a set apart from the calibration in force; the forms without
// one solve into a copy of the terms in force and commit it (commit_calibration_terms),
// leaving "Cal.On" and the standards as they are.
// Rebuilds X1..X3 from slots 0..2 of g_cal_raw for the current point count.
void calculate_x1x2x3(calibration_terms& terms);
void calculate_x1x2x3();
// Rebuilds T1..T3 from the kit phases and the first N entries of g_freq_axis.
void calculate_t1t2t3(calibration_terms& terms);
// Writes g_freq_axis from the sweep settings, optionally rebuilds X and T, then
// solves A, B, C. Returns false when it had to fall back to neutral terms (1 + 0j),
// which it logs as "calculate_abc err": degenerate standards, or X/T vectors that do
// not hold N points.
bool calculate_abc(calibration_terms& terms, int recompute);
bool calculate_abc(int recompute);
// Corrects slot 3 of g_cal_raw into g_gamma_re/g_gamma_im and g_gamma_copy with the
// terms in force. When they do not hold N points (the point count changed without a new
// calibration) the sweep is not calibrated: Gamma reads 1 + 0j, the calibration is
// turned off (terms_off_sweep), the result is false and "apply_calibration err" is logged.
bool apply_calibration();
