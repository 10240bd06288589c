#pragma once
// Per-mode processing of a corrected sweep into the trace pages: return loss, VSWR,
// phase and cable loss with their floors, clamps and scale stretch; the DTF modes hand
// over to the distance transform.

// {factor, threshold} of the scale stretch of a fresh sweep, by mode 0..4.
extern const double g_mode_scale_stretch[5][2];
// {lower, upper} clamp limits by mode 0..4 (mode 5 is not clamped).
extern const double g_mode_clamp_limits[5][2];

// Return loss (dB) and VSWR of n reflection values; |Gamma| = 0 reads as 1e-5 and the
// return loss is held at or below -0.25 dB.
void frequency_rl_vswr(const double* gamma_re, const double* gamma_im, int n, double* rl,
                       double* vswr);
// Holds n return-loss values (dB, negative) at or below -0.25 dB, the upper clamp, and
// writes the VSWR of each held value (vswr_of_return_loss): a finite VSWR, 69.49 at most.
void hold_return_loss_vswr(double* rl, int n, double* vswr);
// Cable loss 10*log10|Gamma| (one-way loss of a shorted or open cable).
void cable_loss(const double* gamma_re, const double* gamma_im, int n, double* cl);
// Phase in degrees, 0 <= phi < 360, with the instrument's degree constant.
double phase_deg(double re, double im);
// v < threshold becomes v + (v - threshold) * factor.
void stretch_row(double* row, int n, double factor, double threshold);
// Clamps to [lower, upper]; NaN stays NaN.
void clamp_row(double* row, int n, double lower, double upper);
// The range clamp of a trace row of mode 0..4: its first n values into the mode's
// g_mode_clamp_limits. Another mode (the spectrum's 5 included), n <= 0 or no row
// changes nothing. Every clamp of a measurement trace to its mode's range is this one.
void clamp_mode_row(double* row, int n, int mode);
// Mean of row and previous when no point differs by more than max_diff; returns
// whether it was applied.
bool average_rows(double* row, const double* previous, int n, double max_diff);

// Phase of g_gamma at index i into g_phase_deg[i].
void compute_phase_deg(unsigned short index);
// Clamps the first count entries of the page-0 row of the current mode, or of mode m.
void clamp_measure_result(int count);
void clamp_measure_result(int count, int m);
// Processes the current sweep for g_measure_mode, or for mode m (0..4), into the trace
// pages; a sweep passes the mode it was started in.
// flag 1: a new sweep (scale stretch applied); flag 0: re-processing (DTF modes), which
// drops a distance row imported from a file (its flags cleared) rather than replace it.
// Every new sweep's result is kept (and copied to page 4); with averaging on, a new
// sweep is averaged with the kept result only when that came from the same mode and
// settings, and the mean is clamped to the mode's range.
void process_measurement(int flag);
void process_measurement(int flag, int m);
