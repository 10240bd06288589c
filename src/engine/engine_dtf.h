#pragma once
// Distance-to-fault transform: frequency step and time step, windows, the chirp and
// direct transforms to distance bins, return loss with window gain and two-way cable
// loss, resampling onto the sweep's point count, and the VSWR rows.

#include "engine/engine_dtf_kernel.h"

// Frequency step (MHz) of a sweep from whole tenths of a MHz, at least 0.1 MHz.
// Writes the step and the unchanged point count, sets g_dtf_time_step to
// 1/(step*Nd) microseconds; false when the step had to be raised to 0.1 MHz.
bool compute_freq_step(double start_mhz, double stop_mhz, int points, double* step,
                       int* points_out);
// The time step compute_freq_step sets for that sweep, without setting it: for a
// transform of its own that leaves the screen's transform as it is.
double dtf_time_step_for(double start_mhz, double stop_mhz, int points);

// Window coefficients of kind 1 (Hamming), 2 (Kaiser), 3 (Blackman) for n = 137, 275,
// 551 or 1103 points; null for kind 0 and any other kind or count.
const double* dtf_window_table(int kind, int n);
// Window gain in dB for kind 0..3 and n = 137, 275, 551, 1103; 0 otherwise.
double dtf_window_gain(int kind, int n);
extern const double g_dtf_window_gain[4][4];
// Multiplies both parts of the n points by the window (no effect without a table).
void apply_window(double* re, double* im, int n, int kind);

// sin and cos of k * 0.01 degrees, k = 0..35999.
const double* dtf_sin_table();
const double* dtf_cos_table();

// Start, stop (MHz) and point count of the last kernel build.
struct dtf_kernel_key_t
{
    double start;
    double stop;
    double points;
};
extern dtf_kernel_key_t g_dtf_kernel_key;

// Direct-transform kernel: for bin i and sweep point q, cos and sin of the phase
// (dt*i)*(start + df*q) cycles quantised down to 0.01 degree. Only the direct
// (1103-point) path reads it; it is held in residue form (engine_dtf_kernel.h), about
// 1 MB instead of the 36 MB of a full table.
struct dtf_kernel_view
{
    dtf_quantised_kernel* data;  // null when no kernel is held
    int n;
    int nd;
};
// Records the kernel for the current signal settings unless force is false and the
// key matches, and sets g_dtf_time_step through compute_freq_step. Nothing is built
// here: the table is built by the first dtf_kernel() of a 1103-point sweep, and any
// other point count frees it.
void build_dtf_kernel(bool force);
// The kernel for the recorded settings, built now when it is due; empty view for
// any count but 1103.
dtf_kernel_view dtf_kernel();
// Bytes the kernel holds now (0 before its first use and after a change of count).
size_t dtf_kernel_bytes();

// Restores Gamma from g_gamma_copy and windows the current point count in place.
void apply_dtf_window(int kind);

// Everything one transform needs, explicit.
struct dtf_setup
{
    int count = 0;           // sweep points N
    int window_kind = 0;     // 0..3, for the gain
    double start_m = 0.0;    // distance range in metres
    double stop_m = 0.0;
    double velocity = 1.0;   // velocity factor
    double time_step = 1.0;  // microseconds per bin
    double loss_db_per_m = 0.0;
    bool feet = false;       // axis written in feet
    dtf_kernel_view kernel{nullptr, 0, 0};  // used when count == 1103
};

// Bins [first, last] of a distance range, each clamped to 0..nd-1 (a stop distance at
// or beyond the last bin ends there) and ordered.
void dtf_bin_range(const dtf_setup& s, int nd, int* first, int* last);

// Transforms windowed Gamma into return loss per distance bin: x_axis[k] distance
// (metres, or feet when set), rl[k] in dB with window gain and loss compensation.
// Magnitudes are floored at 1e-5 so that an empty sweep reads -100 dB, never -inf.
// Both outputs need room for nd values. Returns the number of bins (>= 1).
int dtf_transform_bins(const double* gamma_re, const double* gamma_im, const dtf_setup& s,
                       double* x_axis, double* rl);

// The whole chain onto count points: bins, resampling (cubic spline; linear when the
// range holds fewer than three bins), VSWR with return loss held at or below -0.25 dB.
// x_axis and rl need 4096 entries, vswr count entries.
void dtf_process(const double* gamma_re, const double* gamma_im, const dtf_setup& s,
                 double* x_axis, double* rl, double* vswr);

// Rows 0 and 1 of pages 0 and 8 of g_trace_pages and g_x_axis for count points, from
// the windowed Gamma and the current settings.
void process_dtf(int count);
