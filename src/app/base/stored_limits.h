#pragma once
// What a stored sweep, distance range, trace, calibration and power-meter recording may
// be. The settings loader, the calibration and memory loaders and the data-file imports
// judge by the same rule, so a value that an import accepts is never reset at the next
// start.

// The instrument's frequency band, MHz.
constexpr double k_min_sweep_freq = 1.0;
constexpr double k_max_sweep_freq = 6000.0;

// Cable and antenna sweep: 1..6000 MHz, at least 1 MHz wide, a point-count index the
// raw buffers can hold (stored_points_ok). The edges may carry any decimals: a list row
// gives them as its file holds them. A span is taken at the digits a file keeps of it
// (span_reaches), so the file written from a sweep the entries allow reads back.
bool stored_sweep_ok(double start_mhz, double stop_mhz, int points_index);
// The point counts this instrument sweeps: indexes 0..3 (137 to 1103 points); 2207
// points do not fit its raw buffers.
bool stored_points_ok(int points_index);
// How much narrower a span may read than it was: each edge written with six significant
// digits moves by up to half its last digit (999.0006 is written 999.001, 1000.0006
// 1000), so a span of 1 may read back as 0.999. 0 for a value that is no finite number.
double written_span_slack(double start, double stop);
// Whether stop - start is at least `minimum`, as the one span rule of every sweep check
// (entry, screen, import) takes it: with written_span_slack, and with the rounding noise
// of subtracting two decimals (1056.6 - 1001.6 is 54.9999999999999 in binary). NaN fails.
bool span_reaches(double start, double stop, double minimum);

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

// Distance-to-fault range: start and end in their ranges (up to 4921.2, 1500 m in
// feet), at least 1 apart (stored_start_distance_range and the others below). An empty
// or thinner range is none that the DTF dialog gives.
bool stored_distances_ok(double start, double end);

// Manual y range of measurement mode 0..4 (trace units): each line within the mode's
// row of the scale table, the top at least one step above the bottom, as the scale
// entry keeps them. A range without a height draws no axis and no trace.
bool stored_scale_range_ok(int mode, double bottom, double top);

// Trend plot timing of the power meter as its settings enter it: interval 1..60 s,
// total up to 2 h. A run counts total / interval + 1 samples, so the longest recording
// (and the longest power-meter file) has k_pm_max_samples.
constexpr int k_pm_interval_min_s = 1;
constexpr int k_pm_interval_max_s = 60;
constexpr int k_pm_total_max_s = 7200;
constexpr int k_pm_max_samples = k_pm_total_max_s / k_pm_interval_min_s + 1;
// The timing above as the settings dialog enters it: interval 1..60 s, total 2..7200 s,
// the interval no longer than the total (the plot divides by the interval). Nothing
// longer comes in, so every recording the program makes fits the file it can read back.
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
// The CCDF threshold either meter type takes, dBm (-40..20 for a TPM, 17..57 for a DPM);
// by type below.
value_range stored_pm_ccdf_threshold_range();

// --- the range of each stored setting ----------------------------------------------
// Every value a settings file keeps has one range: the one its entry applies (a
// dialog's numeric field, a radio group, a list, the on-screen keyboard). The entries
// take their limits from here, and the settings loaders and the imports that bring
// settings in hold what they read to the same ranges, so that a file never hands a
// screen a value its entry refuses. A value outside its range, and text that is not a
// number, takes the field's default; the default always passes, also where it lies
// outside the entry's range (the spectrum analyzer's measurement spans). A value no
// entry sets keeps what it may stand for (a level, a reading) or any whole number.

// System settings: the language (0 Chinese, 1 English, 2 Spanish), the distance unit
// (0 metres, 1 feet), backlight level, colour scheme, power mode (0 standard, 1 power
// saving), fan mode (0 automatic, 1 on, 2 off) and the address octets.
constexpr value_range k_language_range{0, 2};
constexpr value_range k_unit_range{0, 1};
constexpr value_range k_backlight_range{0, 3};
constexpr value_range k_display_mode_range{0, 3};
constexpr value_range k_power_mode_range{0, 1};
constexpr value_range k_fan_mode_range{0, 2};
constexpr value_range k_octet_range{0, 255};

// A whole number no entry sets (the signal-standard and cable type indexes): any int32.
constexpr value_range k_any_int32_range{-2147483648.0, 2147483647.0};
// A number no entry limits: any finite number.
constexpr value_range k_any_number_range{-1.7976931348623157e308, 1.7976931348623157e308};
// A flag: 0 or 1 (any other whole number reads as 1).
constexpr value_range k_flag_range{0, 1};

// Cable and antenna sweep, MHz: the start and stop entries, which keep the two at least
// k_min_sweep_span apart; the point-count index 0..3 (137 to 1103 points).
constexpr double k_min_sweep_span = 1.0;
constexpr value_range k_sweep_start_range{k_min_sweep_freq, k_max_sweep_freq - k_min_sweep_span};
constexpr value_range k_sweep_stop_range{k_min_sweep_freq + k_min_sweep_span, k_max_sweep_freq};
constexpr value_range k_points_index_range{0, 3};

// The cable: velocity factor 0.01..1 and loss 0..5 dB per metre (the DTF dialog's
// entries, the cable list's columns and the cable-length calibration); the two points
// of the cable's loss line lie in the band with losses in the same range.
constexpr value_range k_velocity_range{0.01, 1.0};
constexpr value_range k_cable_loss_range{0.0, 5.0};

// Distance-to-fault range in metres or feet: start 0..cap - 1, stop 1..cap, at least 1
// apart (the DTF dialog's entries under the largest Dmax of either unit). The
// measurement screen narrows them under the Dmax of the sweep.
constexpr double k_min_distance_gap = 1.0;
value_range stored_start_distance_range();
value_range stored_end_distance_range();

// The DTF window (0 Rectangular .. 3 Blackman), the calibration kit (0 Default, 1 User
// Define, 2 RaroDur) and the measurement screen's scale choice of a mode.
constexpr value_range k_window_range{0, 3};
constexpr value_range k_cal_kit_range{0, 2};
// The kit type recorded for the stored calibration: a kit type, or -1 (none recorded) or
// -2 (unknown; see calibration_kit in app/state/state_settings.h).
constexpr value_range k_stored_cal_kit_range{-2, 2};
constexpr value_range k_scale_type_range{0, 2};
// Phase of the kit's open and short standards at 1 GHz, degrees: one turn either way.
// The calibration parameter dialog's two phase entries.
constexpr value_range k_kit_phase_range{-360.0, 360.0};
// The manual y range of a mode: each line within the mode's row of the scale table,
// the top at least one step (the field's third decimal) above the bottom.
constexpr double k_scale_line_step = 0.001;
value_range stored_scale_bottom_range(int mode);
value_range stored_scale_top_range(int mode);

// Gain of receiver stage 0..5 (3, 6, -10, 12, -32, 24 dB nominal), dB: what the gain
// calibration accepts, within x0.9..x1.1 of nominal (-32 dB: x0.8..x1.2). Any other
// stage has an empty range.
value_range stored_gain_range(int stage);

// A name typed on the on-screen keyboard (a file-filter keyword): 1..24 characters.
constexpr int k_typed_name_max_chars = 24;

// Spectrum analyzer settings as its settings dialog enters them: the frequency entries
// (MHz), reference offset (dBm) and attenuation (dB), sweep time (ms), the measurement
// functions' bandwidths and spans (MHz, the band), occupied power ratio (%), EBW level
// (dB down), and the choices of its lists and radio groups.
constexpr value_range k_spectrum_start_range{k_min_spectrum_freq, k_max_spectrum_freq - 1.0};
constexpr value_range k_spectrum_stop_range{k_min_spectrum_freq + 1.0, k_max_spectrum_freq};
constexpr value_range k_spectrum_center_range{k_min_spectrum_freq + 0.5, k_max_spectrum_freq - 0.5};
constexpr value_range k_spectrum_span_range{1.0, k_max_spectrum_span};
constexpr value_range k_spectrum_offset_range{-80.0, 30.0};
constexpr value_range k_spectrum_atten_range{0.0, 30.0};
constexpr value_range k_spectrum_scan_time_range{0.0, 200.0};
constexpr value_range k_spectrum_band_value_range{k_min_spectrum_freq, k_max_spectrum_freq};
constexpr value_range k_spectrum_power_ratio_range{0.0, 100.0};
constexpr value_range k_spectrum_xdb_range{-150.0, 0.0};
constexpr value_range k_spectrum_rbw_vs_vbw_range{0, 2};
constexpr value_range k_spectrum_scan_time_type_range{0, 1};
constexpr value_range k_spectrum_detector_range{0, 3};
constexpr value_range k_spectrum_trigger_range{0, 2};
constexpr value_range k_spectrum_trace_type_range{0, 5};
constexpr value_range k_spectrum_unit_range{0, 3};
constexpr value_range k_spectrum_grid_range{0, 2};
// The RBW and VBW lists, kHz, from their narrowest entry to their widest.
value_range stored_spectrum_rbw_range();
value_range stored_spectrum_vbw_range();

// Power meter settings as its settings dialog enters them, by meter type (0 TPM, 1 DPM;
// any other type as a TPM): user-defined frequency (MHz) and CCDF threshold (dBm). A
// settings file holds the value for either type (the meter attached decides which
// applies), so the loaders take the range of both types together (no argument).
value_range stored_pm_frequency_range(int dev_type);
value_range stored_pm_frequency_range();
value_range stored_pm_ccdf_threshold_range(int dev_type);
// The built-in band (0..10) and the time span (0..3).
constexpr value_range k_pm_band_range{0, 10};
constexpr value_range k_pm_time_span_range{0, 3};
// Sample interval and total time, s, as stored_pm_timing_ok takes them one by one.
constexpr int k_pm_total_min_s = 2;
constexpr value_range k_pm_interval_range{k_pm_interval_min_s, k_pm_interval_max_s};
constexpr value_range k_pm_total_range{k_pm_total_min_s, k_pm_total_max_s};
// The pass/fail limits of readings 0 and 6 (forward, average or burst power), 2 and 7
// (peak power) and 1 (reflected power), dBm, by [meter type][mode] {lowest, highest}:
// the limit entries' ranges.
extern const double g_pm_limit_range_forward[2][2][2];
extern const double g_pm_limit_range_peak[2][2][2];
extern const double g_pm_limit_range_reflected[2][2][2];
// What a stored limit of reading 0..9 may be: for the readings whose limits an entry
// sets, its range for either meter type and mode; for the others (and every plot
// range, which no entry sets) what a reading of the series can be. The two ends of a
// pair lie at least k_min_limit_gap apart, as the entries keep them.
value_range stored_pm_limit_range(int reading);
value_range stored_pm_plot_range(int reading);
constexpr double k_min_limit_gap = 1.0;

// --- sweeps the imports take ------------------------------------------------------------
// The smallest span (MHz) of a distance-to-fault sweep at a point-count index: 13.6,
// 27.4, 55 and 110.2 MHz for 137 to 1103 points, 0.1 MHz per point step for the other
// counts. The DTF entry refuses a narrower sweep and the DTF screen does not sweep it,
// so a DTF file of one is not imported either. Frequency sweeps (and a calibration,
// which serves them too) may be narrower: a signal standard's band often is.
double dtf_min_span(int points_index);
// True when the span from start to stop meets the minimum at the digits a file keeps of
// the edges (span_reaches: equality passes, NaN fails), so that a DTF sweep the entries
// give, written with six digits, reads back and sweeps again.
bool dtf_span_ok(double start_mhz, double stop_mhz, int points_index);
