#pragma once
// What a stored sweep, distance range and power-meter timing may be. The settings
// loader and the data-file imports judge by the same rule, so a value that an import
// accepts is never reset at the next start.

// The instrument's frequency band, MHz.
constexpr double k_min_sweep_freq = 1.0;
constexpr double k_max_sweep_freq = 6000.0;

// Cable and antenna sweep: 1..6000 MHz, at least 1 MHz wide, a point-count index the
// raw buffers can hold (0..3; 2207 points do not fit them).
bool stored_sweep_ok(double start_mhz, double stop_mhz, int points_index);

// The spectrum analyzer's band, MHz.
constexpr double k_min_spectrum_freq = 300.0;
constexpr double k_max_spectrum_freq = 4000.0;
constexpr double k_max_spectrum_span = 3700.0;

// Spectrum sweep: start and stop inside 300..4000 MHz and at least 1 MHz apart, centre
// and span as the frequency entries allow them (300.5..3999.5, 1..3700), RBW and VBW
// (kHz) within the extremes of their lists (1..300, 0.3..300). A value between list
// entries passes; the settings dialog takes the nearest entry.
bool stored_spectrum_sweep_ok(double start_mhz, double stop_mhz, double center_mhz, double span_mhz,
                              double rbw_khz, double vbw_khz);

// Distance-to-fault range: from 0 up to 4921.2 (1500 m in feet), start below end.
bool stored_distances_ok(double start, double end);

// Trend plot timing of the power meter: interval 1..60 s, total 1 s..24 h (the plot
// divides by the interval).
bool stored_pm_timing_ok(long interval_s, long total_s);
