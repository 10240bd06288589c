#pragma once
// The program's only way to the DSP board and to the electronic calibration module's
// serial line: register writes, block reads, UART bytes, the board's start-up
// messages, one raw sweep, and board-side utilities. Without a board (this desktop
// build) every hardware call has a fixed answer: a write succeeds, a block reads as
// zeros, a UART read times out, a port cannot be opened.
#include <cstdint>

constexpr int k_dsp_block_bytes = 4098;      // 2-byte header, then float32 samples
constexpr int k_dsp_block_samples = 1024;

// The transport behind the board calls. The default answers as the desktop build
// does; a board driver or a test installs its own.
class dsp_link
{
public:
    virtual ~dsp_link();
    virtual int write_reg(int code, int value);
    virtual bool read_block(int code, char* buffer);       // fills k_dsp_block_bytes
    virtual int uart_read(char* buffer, int count, int timeout_ms);  // bytes read, or -1..-3
    virtual int uart_write(const char* buffer, int count);
    // The receiver's six stage gains (3, 6, -10, 12, -32, 24 dB order).
    virtual void load_gain_table(const double* gains);
};
// Installs link (not owned); null restores the built-in desktop answers.
void dsp_set_link(dsp_link* link);
// True while no board driver or test link is installed: the built-in answers are in force.
bool dsp_link_is_builtin();

// --- board and port calls -------------------------------------------------------------
int dsp_write_reg(int handle, int code, int value);
bool dsp_read_block(int handle, int code, char* buffer);
void dsp_load_gain_table();
void dsp_link_established();
void dsp_board_init();
int dsp_uart_read(int handle, char* buffer, int count, int timeout_ms);
int dsp_uart_write(int handle, const char* buffer, int count);
int serial_open(const char* device);
void serial_set_speed(int fd, int baud);
int serial_set_params(int fd, int data_bits, int stop_bits, char parity);
void serial_close(int fd);

// Sample i of a block (little-endian float32 after the 2-byte header).
float dsp_block_sample(const char* block, int i);

// --- processing -----------------------------------------------------------------------
// Frequency step from whole tenths of a MHz, at least 0.01 MHz; when raised, the board
// measures span/0.01 + 1 points (points_out). Sets g_dtf_time_step = 1/(step*Nd).
bool calc_freq_step(double start_mhz, double stop_mhz, int points, double* step_mhz,
                    int* points_out);
// One raw sweep into slot g_sweep_slot of g_dsp_raw for the current settings; a sweep
// the board measured with fewer points is linearised and resampled onto the sweep.
bool process_dsp_sweep();
// "RawData/RawData_dsp_data.csv": count lines of phase, magnitude, gain.
bool dump_dsp_raw_data_csv(int count);

// Post-processing of a sweep measured with n < N points (columns of one slot):
// phase wrap, gain folded into the magnitude, resampled onto N points over start..stop
// by resample_standard (the phase the short way round between measured points, the
// level whole; g_freq_axis receives the N-point axis).
void dsp_post_process(double* phase, double* magnitude, double* gain, int n, int big_n,
                      double start_mhz, double stop_mhz);

struct dsp_extremum
{
    uint16_t index;
    float value;
    uint32_t spare;
};
constexpr int k_dsp_extrema = 1200;
// Hysteresis search: lists holds 1200 peak records followed by 1200 valley records;
// counters receives {peaks, valleys}.
void find_peaks_valleys(float threshold, uint16_t count, const float* values, uint16_t counters[2],
                        dsp_extremum* lists);
// Accumulating histogram of neighbour differences; width = first index c where bins
// c..c+3 hold at most two counts (1200 when there is none).
void diff_histogram_width(const float* values, int count, float* width);
// Clears the accumulated histogram of diff_histogram_width.
void diff_histogram_reset();
// CRC-32/MPEG-2 over the words, each taken from bit 31 down; 0xFFFFFFFF for none.
uint32_t crc32_words(const uint32_t* words, int count);

// Board self-test results (process-wide, zero at start).
struct dsp_selftest_state
{
    bool gain_fault, multiple_gain_fault, level_fault, below_window;
    bool table1_step, table2_step, step_fault, board_fault;
    int chosen_level;
    float chosen_reading;
    int retries;
};
extern dsp_selftest_state g_dsp_selftest;
int dsp_read_status_block(uint16_t level);
void rf_selftest();
