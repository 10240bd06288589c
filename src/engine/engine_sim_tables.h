#pragma once
// The simulated RF source: reference sweeps of the device under test for each cable
// and antenna mode, and the spectrum shape, indexed by point number.

constexpr int k_sim_measure_rows = 551;
constexpr int k_sim_spectrum_rows = 551;
// {phase in degrees, linear magnitude, gain in dB} per point, one table per mode 0..4.
extern const double g_sim_measure_tables[5][k_sim_measure_rows][3];
// Spectrum level shape in dB.
extern const double simulated_spectrum_table[k_sim_spectrum_rows];
// Step sizes of the measurement factors: scale and offset of mode 0, then of mode 1.
extern const double g_sim_noise_steps[4];

// Rows of the simulated sweep of mode 0..4 for n points: the table's first n rows
// when it holds them, otherwise the table resampled onto n points as the device it
// shows (corrected with the built-in reference sweeps, interpolated, measured again
// through them), so that it still reads as that device after the start-up
// calibration. Null for a bad mode or n.
const double (*sim_measure_rows(int mode, int n))[3];
// Rows of the built-in open (0), short (1) or load (2) sweep for n points: the first
// n rows, or the table resampled as below beyond its 1198 rows.
const double (*sim_cal_rows(int standard, int n))[3];
// Resamples a table of rows {phase, magnitude, gain} onto n rows as above.
void sim_resample_rows(const double (*rows)[3], int row_count, int n, double (*out)[3]);
