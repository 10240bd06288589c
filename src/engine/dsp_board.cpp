/*
 * Passes register, block, UART and gain-table calls to one replaceable link, and turns the blocks
 * that come back into sweep columns, self-test flags and small signal statistics.
 * process_dsp_sweep takes the measured point count from calc_freq_step, reads three columns into
 * the slot g_sweep_slot names, and has dsp_post_process stretch a sweep of fewer points to the
 * requested count. rf_selftest repeats dsp_read_status_block over nine levels and shares
 * g_dsp_selftest, g_gain_table and g_last_table1_first with it. The difference histogram also
 * outlives its calls, so an independent measurement starts with diff_histogram_reset.
 */
#include "engine/dsp_board.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dump.h"
#include "engine/engine_services.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

dsp_selftest_state g_dsp_selftest = {};

namespace {
constexpr int k_sweep_block_code = 30;
// Same order as g_gain_table; the self-tests compare the two entry by entry and tolerate a
// difference of 2.5.
constexpr double k_nominal_gains[6] = {3.0, 6.0, -10.0, 12.0, -32.0, 24.0};
// Kept in descending order: rf_selftest takes the last match, which is therefore the lowest level
// that fits.
constexpr int k_selftest_levels[9] = {6500, 6000, 5500, 5000, 4500, 4000, 3500, 3000, 2500};

dsp_link g_desktop_link;
// The pointer is swapped atomically, but nothing here owns the target, so an installed link must
// outlive the calls made through it.
std::atomic<dsp_link*> g_link{&g_desktop_link};

// Bin k counts differences whose whole part is k; the counts add up over calls until
// diff_histogram_reset.
unsigned g_histogram[1200];
// Carries the reading from dsp_read_status_block to rf_selftest, as the function's return value is
// a constant 1.
float g_last_table1_first = 0.0f;

dsp_link& link()
{
    return *g_link.load();
}

void power_mode(bool busy)
{
    // The service is optional; with none installed the power mode is left alone.
    if (auto f = engine_current_services().apply_power_mode)
        f(busy);
}
} // namespace

dsp_link::~dsp_link() = default;

int dsp_link::write_reg(int, int)
{
    return 1;
}

bool dsp_link::read_block(int, char* buffer)
{
    std::memset(buffer, 0, k_dsp_block_bytes);
    return true;
}

int dsp_link::uart_read(char*, int, int)
{
    return -1;  // time-out: nothing answers without a board
}

int dsp_link::uart_write(const char*, int count)
{
    return count;
}

void dsp_link::load_gain_table(const double*)
{
    // Without a board there is nothing to send the gains to.
}

void dsp_set_link(dsp_link* l)
{
    g_link.store(l ? l : &g_desktop_link);
}

bool dsp_link_is_builtin()
{
    return g_link.load() == &g_desktop_link;
}

// The handle is accepted but not used, here and in the other board calls: the installed link alone
// decides which board answers.
int dsp_write_reg(int, int code, int value)
{
    return link().write_reg(code, value);
}

bool dsp_read_block(int, int code, char* buffer)
{
    return link().read_block(code, buffer);
}

void dsp_load_gain_table()
{
    // The link takes doubles, so the table is converted into a local copy. dsp_read_status_block
    // overwrites g_gain_table, so a load after a status read sends those values.
    double gains[6];
    std::copy(g_gain_table, g_gain_table + 6, gains);
    link().load_gain_table(gains);
}

void dsp_link_established()
{
    std::fputs("Link To DspBrd Established\n", stdout);
    std::fflush(stdout);
}

void dsp_board_init()
{
    std::fputs("---Start DspBrd Init---\n", stdout);
    g_scan_speed = 0;
    // Clears the flags that a status read or level search sets; board_fault and the chosen level,
    // reading and retry count keep their values.
    g_dsp_selftest.gain_fault = g_dsp_selftest.multiple_gain_fault = false;
    g_dsp_selftest.level_fault = g_dsp_selftest.below_window = false;
    g_dsp_selftest.table1_step = g_dsp_selftest.table2_step = g_dsp_selftest.step_fault = false;
    std::fputs("---DspBrd Init Finished---\n", stdout);
    std::fflush(stdout);
}

int dsp_uart_read(int, char* buffer, int count, int timeout_ms)
{
    return link().uart_read(buffer, count, timeout_ms);
}

int dsp_uart_write(int, const char* buffer, int count)
{
    return link().uart_write(buffer, count);
}

// The serial port calls do not go through dsp_link, so installing a link leaves their fixed
// answers unchanged.
int serial_open(const char*)
{
    return -1;
}

void serial_set_speed(int, int) {}

int serial_set_params(int, int, int, char)
{
    return 1;
}

void serial_close(int) {}

float dsp_block_sample(const char* block, int i)
{
    // Samples start at byte 2, so they are not aligned for a float; building the bits from single
    // bytes also makes the result independent of the host's byte order. Sample 1023 ends at byte
    // 4097, the last of the block.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(block) + 2 + 4 * i;
    const uint32_t bits = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16)
                          | (uint32_t(p[3]) << 24);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

bool calc_freq_step(double start_mhz, double stop_mhz, int points, double* step_mhz, int* points_out)
{
    // The span in whole tenths of a MHz. Adding 0.01 first keeps a frequency stored slightly below
    // its tenth from being truncated to the one before. 800 to 900 MHz gives 1000, and with 275
    // points a step of 1000 / 2740, about 0.365 MHz.
    const double d = std::trunc((stop_mhz + 0.01) * 10.0) - std::trunc((start_mhz + 0.01) * 10.0);
    double step = points > 1 ? d / ((points - 1) * 10.0) : 0.0;
    int out = points;
    bool ok = true;
    // Written as a negated comparison so that a NaN step is raised to 0.01 as well, like a zero or
    // negative one.
    if (!(100.0 * step >= 1.0)) {
        step = 0.01;
        // The board measures the span in 0.01-MHz steps; never more than requested.
        const double measured = d >= 0.0 ? d + 1.0 : 1.0;
        out = static_cast<int>(std::min<double>(measured, std::max(points, 1)));
        ok = false;
    }
    if (step_mhz)
        *step_mhz = step;
    if (points_out)
        *points_out = out;
    // Uses the step and count after any raise, so the step is at least 0.01 and equal start and
    // stop frequencies do not divide by zero here.
    g_dtf_time_step = 1.0 / (step * dist_points_for(out));
    return ok;
}

bool dump_dsp_raw_data_csv(int count)
{
    // Clamped as in process_dsp_sweep, so the dump reads the same slot the sweep was written to.
    const int slot = std::clamp(g_sweep_slot, 0, 4);
    count = std::clamp(count, 0, k_raw_points);
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        dump_append(out, g_dsp_raw[slot][col_phase][i]);
        dump_append(out, g_dsp_raw[slot][col_magnitude][i]);
        dump_append(out, g_dsp_raw[slot][col_gain][i], false);
        out += '\n';
    }
    return dump_write(QStringLiteral("RawData/RawData_dsp_data.csv"), out);
}

void dsp_post_process(double* phase, double* magnitude, double* gain, int n, int big_n,
                      double start_mhz, double stop_mhz)
{
    if (n <= 0 || big_n <= 0)
        return;
    // The columns hold k_raw_points values.
    n = std::min(n, k_raw_points);
    big_n = std::min(big_n, k_raw_points);
    for (int k = 0; k < n; ++k) {
        // Brings phases just below a full turn next to zero, so 351 becomes -9; exactly 350 stays
        // as it is.
        if (phase[k] > 350.0 && phase[k] < 360.0)
            phase[k] -= 360.0;
        // The gain is folded into the level here and its column zeroed, so it cannot be counted a
        // second time.
        magnitude[k] = raw_level(magnitude[k], gain[k]);
        gain[k] = 0.0;
    }
    double axis[k_raw_points];
    fill_sweep_frequencies(start_mhz, stop_mhz, n, axis);
    // Re-derived as every standard is: the phase the short way round between two measured
    // points (348 then -9 after the step above is no turn backwards), the level whole.
    double resampled[3][k_raw_points];
    // The result goes to scratch columns because the measured ones are its source; they are
    // overwritten only afterwards, by the copies below.
    resample_standard(axis, {phase, magnitude, gain}, n, start_mhz, stop_mhz, big_n,
                      {resampled[col_phase], resampled[col_magnitude], resampled[col_gain]});
    std::copy_n(resampled[col_phase], big_n, phase);
    std::copy_n(resampled[col_magnitude], big_n, magnitude);
    std::copy_n(resampled[col_gain], big_n, gain);
    fill_sweep_frequencies(start_mhz, stop_mhz, big_n, g_freq_axis);
}

bool process_dsp_sweep()
{
    const int big_n = current_points();
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    double step = 0.0;
    int n = big_n;
    calc_freq_step(start, stop, big_n, &step, &n);
    // n bounds the writes into the raw columns, so it is held to the requested count even if that
    // is zero.
    n = std::clamp(n, 0, big_n);
    const int slot = std::clamp(g_sweep_slot, 0, 4);

    power_mode(true);
    char block[k_dsp_block_bytes];
    const int first = std::min(n, k_dsp_block_samples);
    // One block per column, in column order; a block holds 1024 samples, so longer columns get
    // only their first part here.
    for (int c = 0; c < 3; ++c) {
        dsp_read_block(g_dsp_handle, k_sweep_block_code, block);
        for (int i = 0; i < first; ++i)
            g_dsp_raw[slot][c][i] = dsp_block_sample(block, i);
    }
    if (big_n >= 1103) {
        // Points 1024..1102 of the three columns arrive together in one more block.
        dsp_read_block(g_dsp_handle, k_sweep_block_code, block);
        // The block holds 79 samples per column back to back: column 1 starts at sample 79, column
        // 2 at 158, and the last one used is 236.
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 79; ++i)
                g_dsp_raw[slot][c][1024 + i] = dsp_block_sample(block, c * 79 + i);
    }
    // Dumped before post-processing, so the file shows the values as measured, with the gain still
    // separate.
    if (g_debug_mode)
        dump_dsp_raw_data_csv(n);
    // With n equal to big_n the columns stay raw; only a shorter sweep has its gain folded in and
    // is resampled in place.
    if (n < big_n)
        dsp_post_process(g_dsp_raw[slot][col_phase], g_dsp_raw[slot][col_magnitude],
                         g_dsp_raw[slot][col_gain], n, big_n, start, stop);
    power_mode(false);
    return true;
}

void find_peaks_valleys(float threshold, uint16_t count, const float* v, uint16_t counters[2],
                        dsp_extremum* lists)
{
    // An empty input leaves counters untouched, while a single value sets both to zero.
    if (count == 0)
        return;
    if (count == 1) {
        counters[0] = counters[1] = 0;
        return;
    }
    dsp_extremum* peaks = lists;
    dsp_extremum* valleys = lists + k_dsp_extrema;
    // The running extremes start from the second value, and the scan does too.
    float max = v[1], min = v[1];
    int peak_at = 0, valley_at = 0;
    uint16_t np = 0, nv = 0;
    // Remembers the outcome of the last check, which decides what a value strictly between min and
    // max is tested for.
    enum { none, peak_empty, peak_found, valley_empty, valley_found } last = none;

    auto peak_check = [&](int i) {
        // The drop from the maximum is truncated before the comparison: with a threshold of 5, a
        // drop of 5.9 counts as 5 and records nothing, while 6.0 records the peak.
        if (std::fabs(std::trunc(max - v[i])) > threshold) {
            if (np < k_dsp_extrema)
                peaks[np++] = {static_cast<uint16_t>(peak_at), v[peak_at], 0};
            // Both extremes restart at the current value, so the next search measures from here. A
            // full list drops the record but the search goes on.
            max = min = v[i];
            last = peak_found;
        } else {
            last = peak_empty;
        }
    };
    auto valley_check = [&](int i) {
        if (std::fabs(std::trunc(v[i] - min)) > threshold) {
            if (nv < k_dsp_extrema)
                valleys[nv++] = {static_cast<uint16_t>(valley_at), v[valley_at], 0};
            max = min = v[i];
            last = valley_found;
        } else {
            last = valley_empty;
        }
    };
    for (int i = 1; i < count; ++i) {
        if (v[i] >= max) {
            max = v[i];
            peak_at = i;
            // True only when max, min and the value are all equal, as on a flat stretch after a
            // restart; it is then handled as a valley.
            if (v[i] <= min) {
                min = v[i];
                valley_at = i;
                valley_check(i);
            } else {
                peak_check(i);
            }
        } else if (v[i] <= min) {
            min = v[i];
            valley_at = i;
            // Falling to a new minimum gives a rise of zero, so this check records nothing for a
            // threshold of zero or more and only sets the state.
            valley_check(i);
        } else if (last == peak_empty || last == valley_found) {
            peak_check(i);
        } else {
            valley_check(i);
        }
    }
    counters[0] = np;
    counters[1] = nv;
}

void diff_histogram_width(const float* v, int count, float* width)
{
    if (count <= 0)
        return;
    for (int k = 0; k + 1 < count; ++k) {
        // Differences are truncated to whole units, so 12.7 lands in bin 12.
        const double d = std::fabs(std::trunc(static_cast<double>(v[k]) - v[k + 1]));
        const int bin = (d > 1199.0 || std::isnan(d)) ? 999 : static_cast<int>(d);
        ++g_histogram[bin];
    }
    // Finds the first run of four nearly empty bins. Counts of 50, 20, 3, 1, 1 and then zeros sum
    // to 74, 25, 5 and 2, so the width is 3.
    for (int c = 0; c + 3 < 1200; ++c)
        if (g_histogram[c] + g_histogram[c + 1] + g_histogram[c + 2] + g_histogram[c + 3] <= 2) {
            *width = static_cast<float>(c);
            return;
        }
    *width = 1200.0f;
}

void diff_histogram_reset()
{
    std::fill(std::begin(g_histogram), std::end(g_histogram), 0u);
}

uint32_t crc32_words(const uint32_t* words, int count)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (int i = 0; i < count; ++i) {
        // A whole word enters at once and 32 shifts follow, which equals feeding its four bytes
        // highest first.
        crc ^= words[i];
        for (int b = 0; b < 32; ++b)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
    }
    return crc;
}

int dsp_read_status_block(uint16_t level)
{
    (void)level;  // selects the board's test level
    engine_wait_ms(100);
    char block[k_dsp_block_bytes];
    dsp_read_block(g_dsp_handle, k_sweep_block_code, block);
    int at = 16;  // after the status values
    int deviations = 0;
    for (int k = 0; k < 6; ++k) {
        // Samples 16 to 21 hold the six gains; the shared table is overwritten with them, and one
        // deviation sets the first flag, two or more the second. A block of zeros sets both.
        g_gain_table[k] = dsp_block_sample(block, at++);
        if (std::fabs(g_gain_table[k] - k_nominal_gains[k]) > 2.5)
            ++deviations;
    }
    g_dsp_selftest.gain_fault = deviations >= 1;
    g_dsp_selftest.multiple_gain_fault = deviations >= 2;
    g_dsp_selftest.table1_step = g_dsp_selftest.table2_step = false;
    int steps = 0;
    float first[3][10];
    for (int t = 0; t < 3; ++t)
        for (int r = 0; r < 10; ++r) {
            // Only the first of the seven values in each row is kept; the three tables start at
            // samples 22, 92 and 162.
            first[t][r] = dsp_block_sample(block, at);
            at += 7;
        }
    // Compares each row with the one before it from the third row on, so the first row takes no
    // part. Steps of both tables add up towards step_fault.
    for (int r = 2; r < 10; ++r) {
        if (std::fabs(first[0][r] - first[0][r - 1]) >= 50.0f) {
            g_dsp_selftest.table1_step = true;
            ++steps;
        }
        if (std::fabs(first[1][r] - first[1][r - 1]) >= 5.0f) {
            g_dsp_selftest.table2_step = true;
            ++steps;
        }
    }
    g_dsp_selftest.step_fault = steps >= 3;
    g_last_table1_first = first[0][0];
    return 1;
}

void rf_selftest()
{
    int retries = 0;
    // A pass reads all nine levels, with a 100 ms wait requested before each read.
    for (int pass = 0; pass < 5; ++pass) {
        g_dsp_selftest.level_fault = false;
        g_dsp_selftest.below_window = false;
        float readings[9];
        for (int i = 0; i < 9; ++i) {
            dsp_read_status_block(static_cast<uint16_t>(k_selftest_levels[i]));
            readings[i] = g_last_table1_first;
        }
        int in_window = -1;
        // The scan does not stop at the first hit: if 5000 and 4500 both read within 350 to 450,
        // 4500 is chosen.
        for (int i = 0; i < 9; ++i)
            if (readings[i] >= 350.0f && readings[i] <= 450.0f)
                in_window = i;
        if (in_window >= 0) {
            g_dsp_selftest.chosen_level = k_selftest_levels[in_window];
            g_dsp_selftest.chosen_reading = readings[in_window];
            break;
        }
        float highest = readings[0];
        bool restart = false;
        for (int i = 1; i < 9 && !restart; ++i) {
            if (readings[i] <= highest)
                continue;
            if (g_dsp_selftest.chosen_reading > 450.0f) {
                if (retries < 4) {
                    restart = true;
                    break;
                }
                g_dsp_selftest.level_fault = true;
                g_dsp_selftest.board_fault = true;
            }
            highest = readings[i];
            if (readings[i] < 350.0f) {
                g_dsp_selftest.chosen_level = k_selftest_levels[i];
                g_dsp_selftest.chosen_reading = readings[i];
                g_dsp_selftest.below_window = true;
            }
        }
        if (!restart)
            break;
        ++retries;
    }
    g_dsp_selftest.retries = retries;
    // One more status read refreshes g_gain_table after the search; a single gain over 2.5 off
    // nominal then sets board_fault, which this function never clears.
    dsp_read_status_block(static_cast<uint16_t>(g_dsp_selftest.chosen_level));
    for (int k = 0; k < 6; ++k)
        if (std::fabs(g_gain_table[k] - k_nominal_gains[k]) > 2.5)
            g_dsp_selftest.board_fault = true;
}
