#pragma once
// What a stored sweep, distance range, trace, calibration and power-meter recording may
// be. The settings loader, the calibration and memory loaders and the data-file imports
// judge by the same rule, so a value that an import accepts is never reset at the next
// start.

// The instrument's frequency band, MHz.
constexpr double k_min_sweep_freq = 1.0;
constexpr double k_max_sweep_freq = 6000.0;

// Cable and antenna sweep: 1..6000 MHz, at least 1 MHz wide, a point-count index the
// raw buffers can hold (stored_points_ok).
bool stored_sweep_ok(double start_mhz, double stop_mhz, int points_index);
// The point counts this instrument sweeps: indexes 0..3 (137 to 1103 points); 2207
// points do not fit its raw buffers.
bool stored_points_ok(int points_index);

// The spectrum analyzer's band, MHz.
constexpr double k_min_spectrum_freq = 300.0;
constexpr double k_max_spectrum_freq = 4000.0;
constexpr double k_max_spectrum_span = 3700.0;

// The spectrum analyzer's bandwidth lists, kHz, by index: RBW 300, 100, 30, 10, 3, 1;
// VBW the same and 0.3. The settings dialog's lists, the screen's axis and the
// measurement functions all index these.
constexpr int k_spectrum_rbw_count = 6;
constexpr int k_spectrum_vbw_count = 7;
extern const double g_spectrum_rbw_table[k_spectrum_rbw_count];
extern const double g_spectrum_vbw_table[k_spectrum_vbw_count];
// Index of the table entry nearest to a bandwidth, by ratio (the tables step 1-3-10),
// the larger entry on a tie; -1 for a bandwidth that is not a positive number. A
// hand-edited 50 kHz RBW thus reads as 30 kHz.
int spectrum_bw_index(const double* table, int count, double kHz);
// The list entry that a stored RBW or VBW stands for, the nearest by ratio. The
// settings loader and the data-file import keep this in place of the value read, as
// the settings dialog stores only entries, so that the screen shows, stores and
// measures with one value. A value that is not a positive number comes back as it is
// (the sweep check refuses it).
double spectrum_rbw_entry(double kHz);
double spectrum_vbw_entry(double kHz);

// Spectrum sweep: start and stop inside 300..4000 MHz and at least 1 MHz apart, centre
// and span as the frequency entries allow them (300.5..3999.5, 1..3700), RBW and VBW
// (kHz) within the extremes of their lists (1..300, 0.3..300). A value between list
// entries passes and is taken as its nearest entry.
bool stored_spectrum_sweep_ok(double start_mhz, double stop_mhz, double center_mhz, double span_mhz,
                              double rbw_khz, double vbw_khz);

// A spectrum trace's frequency axis as a data file gives it, MHz: `count` rows, the
// trace's 551 points, each inside the spectrum analyzer's band, rising from row to row.
// Equal neighbours pass only as the older files wrote them: six significant digits
// (10 kHz steps from 1000 MHz, 1 kHz below) merge points of a narrow span, so a run of
// equal rows is allowed where its value has six digits, the column's spacing is finer
// than those digits and the run is no longer than they can merge (one row to spare for
// the rounding of the column's ends). Whatever brings an axis from a file (the spectrum
// import) judges it by this rule before anything changes.
bool spectrum_axis_ok(const double* mhz, int count);

// Distance-to-fault range: from 0 up to 4921.2 (1500 m in feet), start below end.
bool stored_distances_ok(double start, double end);

// Manual y range of a measurement mode (trace units): a height of its own, the top line
// above the bottom line. A range without one draws no axis and no trace.
bool stored_scale_range_ok(double bottom, double top);

// Trend plot timing of the power meter as its settings enter it: interval 1..60 s,
// total up to 2 h. A run counts total / interval + 1 samples, so the longest recording
// (and the longest power-meter file) has k_pm_max_samples.
constexpr int k_pm_interval_min_s = 1;
constexpr int k_pm_interval_max_s = 60;
constexpr int k_pm_total_max_s = 7200;
constexpr int k_pm_max_samples = k_pm_total_max_s / k_pm_interval_min_s + 1;
// The timing above, total from 1 s (the plot divides by the interval). Nothing longer
// comes in, so every recording the program makes fits the file it can read back.
bool stored_pm_timing_ok(long interval_s, long total_s);

// --- numbers a stored file may hold -----------------------------------------------
// Each column of a data file, a memory trace or a stored calibration lies in a range
// that a sweep, a calibration or the power meter of this instrument can reach, with room
// for noise and for the six significant digits of the files. A number outside it (a
// hand edit, a damaged file) was never measured: whatever brings the file in refuses it
// whole, so no screen shows or stores it.
struct value_range {
    double lowest;
    double highest;
    // Both ends included; written so that NaN fails.
    bool holds(double v) const { return v >= lowest && v <= highest; }
    bool holds_all(const double* v, int n) const;
};

// Trace values of measurement mode 0..4 (dB or VSWR): what a sweep gives after the
// processing's clamps (return loss -70..-0.25 dB, VSWR 1..70, cable loss -40..0 dB).
// A data file and a memory trace hold a trace of the mode, never a Data+Memory or
// Data-Memory combination (return loss above 0 dB would say more was reflected than
// sent). Any other mode has an empty range.
value_range stored_trace_range(int mode);
// The distance axis of a DTF trace, in metres or feet: from 0 to the largest distance
// of either unit, with half a percent to spare for a last bin past the stop distance.
value_range stored_distance_axis_range();
// Phase of a frequency-mode trace, degrees (0..360 as measured; -180..180 read too).
value_range stored_phase_range();
// A frequency column of a cable and antenna sweep, MHz: the instrument's band.
value_range stored_sweep_freq_range();
// A spectrum level, dBm: from below the receiver's noise floor (about -170 dBm at its
// narrowest bandwidth) to above the largest input it takes (+30 dBm), with room either side.
value_range stored_spectrum_level_range();

// Calibration raw sweeps by column 0..2 (phase in degrees, linear magnitude, gain stage
// in dB), and the real or imaginary part of an error term A, B or C: what a
// single-precision number carries. The reflectometer's samples come as single-precision
// numbers from the signal processor, whatever their size (a phase may pass 360 by the
// scaling of a sweep), and a reflection is corrected in single precision: a larger
// value (1e300) was never measured and corrects nothing.
value_range stored_cal_raw_range(int column);
value_range stored_cal_term_range();

// A power-meter reading of series 0..9 of a meter type (0 TPM, 1 DPM; any other type
// reads as a TPM, as the meter screen takes it), as the meter measures it: a power
// -100..+100 dBm (no meter of either kind reads beyond; the frame's 16 bits would carry
// +-327.67), a percentage (CCDF, duty cycle) 0..100 %, the crest factor (3) and a DPM's
// return loss (4) the difference of two powers, a DPM's VSWR (5) 1 and up. A reading
// beyond it was never measured: a power-meter file holding one is refused. Any other
// series has an empty range.
value_range stored_pm_reading_range(int dev_type, int series);
// The CCDF threshold either meter type takes, dBm (-40..20 for a TPM, 17..57 for a DPM).
value_range stored_pm_ccdf_threshold_range();

// --- sweeps the imports take ------------------------------------------------------------
// The smallest span (MHz) of a distance-to-fault sweep at a point-count index: 13.6,
// 27.4, 55 and 110.2 MHz for 137 to 1103 points, 0.1 MHz per point step for the other
// counts. The DTF entry refuses a narrower sweep and the DTF screen does not sweep it,
// so a DTF file of one is not imported either. Frequency sweeps (and a calibration,
// which serves them too) may be narrower: a signal standard's band often is.
double dtf_min_span(int points_index);
// True when the span meets the minimum (equality passes; NaN fails).
bool dtf_span_ok(double span_mhz, int points_index);
