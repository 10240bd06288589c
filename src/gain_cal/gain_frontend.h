#pragma once
// The receiver's switchable front end as the gain-calibration screens see it: test
// frequency, receive path and switch state through the DSP registers, one ADC capture
// unpacked into sample rows, and the levels, frequency lists and stage gains computed
// from them. Plain functions over the engine's DSP layer; no widgets.
#include <functional>

// Front-end setting each gain-calibration screen owns.
struct frontend_setting
{
    double start_freq = 3400.0;  // MHz
    double stop_freq = 4000.0;
    double step_freq = 20.0;
    bool att32_on = false;
    bool att10_on = false;
    int rx_path = 1;             // 1 Input, 0 Output
    int gain_mask = 0;           // bits 0..3: the 3, 6, 12 and 24 dB stages
};

// Front-end register codes.
enum frontend_register : int {
    k_reg_capture_mode = 98,
    k_reg_test_freq = 100,
    k_reg_arm = 103,
    k_reg_gain_mask = 180,
    k_reg_rx_path = 184,
    k_reg_att32 = 185,
    k_reg_att10 = 186,
    k_reg_path_latch = 251,
};

constexpr int k_capture_samples = 500;      // samples per channel in one block
constexpr int k_capture_buffer_bytes = 4130;

// Value of register 100 for a frequency: tenths of a MHz, truncated toward zero. A
// frequency a hair below a tenth through floating-point steps (3405.4999999999995)
// counts as that tenth.
int frequency_register_value(double freq_mhz);

// Number of frequencies of a sweep or search from start by step while not past stop
// (0 when there is none); the same tolerance keeps 3400..3410.1 by 1.01 at 11.
int sweep_point_count(double start, double stop, double step);
// Frequency k of that list: start + k * step (no accumulated rounding).
double sweep_frequency(double start, double step, int k);

void set_test_frequency(double freq_mhz);
void set_rx_path(int path);
void set_switch_state(bool att32_on, bool att10_on, int gain_mask);
// Register 103 := 3, then a 1 ms wait with events flowing.
void arm_capture();
// One block read (code 30). On success channel A goes to chan_a[0..499] and, when
// chan_b is given, channel B to chan_b[0..499]; on failure nothing is written.
bool capture_adc_block(double* chan_a, double* chan_b);

// Sums of the four 100-point window minima and maxima over points 50..449.
struct window_sums
{
    double max_sum = 0.0;
    double min_sum = 0.0;
};
window_sums capture_window_sums(const double* samples);
// Mean peak-to-peak level of the four windows, in ADC counts.
double compute_vpp(const double* samples);

// Stage order of the gain table: 3, 6, -10, 12, -32, 24 dB.
constexpr int k_stage_count = 6;
constexpr int k_switch_states = 7;
// Solves the six stage gains from the levels of the seven switch states (state 0 the
// reference). A reference or level of 0 gives non-finite gains, which fail the check.
void solve_stage_gains(const double levels[k_switch_states], double gains[k_stage_count]);
// Tolerance window of a stage: 3, 6, 12, 24 dB within x0.9..x1.1 of nominal, -10 dB
// within x1.1..x0.9, -32 dB within x1.2..x0.8; both ends pass, NaN fails.
bool stage_gain_passes(int stage, double gain);
// Nominal gain of a stage (from the switch-state table).
double stage_nominal(int stage);

// Without a board every level is 0, so the solved gains are replaced by nominal values
// times factors drawn from this list.
extern const double k_sim_gain_factors[10];
// Source of the draws (index 0..9 after % 10); std::rand by default. Tests replace it.
void set_sim_gain_random(std::function<int()> source);
int draw_sim_gain_index();
