#pragma once
// The instrument's board functions (indicator LED, fans, external I/O lines,
// temperature, battery gauge, backlight, external storage, DSP power mode). No board is
// attached to this build: every function answers as a healthy instrument on mains power
// would, its external storage being the folder that stands for the stick. A real board layer may replace them with
// the same signatures and answers in the same ranges.
#include "engine/dsp_board.h"

#include <QString>

#include <mutex>
#include <vector>

// Start-up hooks, called once each in this order, then hw_init_backlight. Here the
// first sets up the simulated disk: with RVX_SIM_FOLDER_FLUSH_ERRNO an errno (5, EIO),
// no folder can be flushed after a store (fail_folder_flushes_for_test), for tests.
void hw_start_hook_1();
void hw_start_hook_2();
void hw_start_hook_3();
void hw_init_backlight(int level);

// Board temperature in degrees Celsius (26.0 here: a healthy instrument indoors).
double read_board_temperature();
// Whether a battery is fitted (false here: the battery tables show "-----").
bool hw_battery_present();
// Battery level index 0..6 into g_battery_styles; always 5, mains power. True when a
// level was read.
bool read_battery_level(int* level);

// Indicator LED `index` on or off (callable from worker threads).
void hw_set_led(int index, bool on);
// A fan switch's states as the board takes them: 0 runs the fan, 1 stops it. Not a bool:
// true (1) would stop a fan meant to run.
enum fan_state : int { fan_on = 0, fan_off = 1 };
// Fan 0 (both), 1 (left) or 2 (right) to `state` (fan test).
void hw_set_fan(int fan, fan_state state);
// External I/O line to a level (I/O test).
void hw_set_gpio(int line, bool level);
// Applies the system settings' fan mode (set fan_mode_index first).
void hw_update_fan();
// Applies the system settings' backlight level (set backlight_index first).
void hw_apply_backlight();
// 1 when external storage is present (here: the folder "mnt/usb" standing for the
// stick, in the working directory), 0 otherwise.
int hw_probe_external_disk();

// DSP power register (code 252) for a sweep about to be read (busy) or just read.
// Standard mode (power_mode_index 0) always writes 10. Power Saving (1) writes 10 and
// then waits 500 ms for the DSP to wake when busy, and writes 0 when idle. Any other
// index is taken as Standard and reset to 0 in the settings record (not saved).
void apply_power_mode(bool busy);

// What apply_power_mode does for a power-mode index: the register value, whether it
// waits for the DSP to wake, and the index left in the settings record.
struct power_mode_action {
    int register_value;
    bool wait_for_wake;
    int power_mode_index;
};
power_mode_action power_mode_action_for(int power_mode_index, bool busy);

// Register code of the DSP power mode and the wake-up wait of Power Saving mode.
constexpr int k_dsp_power_register = 252;
constexpr int k_dsp_wake_ms = 500;

// --- simulated board --------------------------------------------------------------------
// A test installs a sim_board to see what the program asks of the board and to stage
// faults. While one is installed every function above records its call and answers from
// the sim's fields; the sim is also the DSP link, so register writes and block reads are
// recorded too. Nothing reaches the host: lines, fans and LEDs are only recorded.
struct board_call {
    enum kind { led, fan, gpio, backlight, fan_update, reg_write, block_read };
    kind what;
    int a;  // LED/fan/line index, backlight level or index, fan-mode index applied,
            // register or block code
    int b;  // LED on, line level, fan state as sent (fan_state); register value; block read succeeded (1) or failed (0);
            // backlight: 1 from hw_init_backlight, 0 from hw_apply_backlight
    bool operator==(const board_call& o) const { return what == o.what && a == o.a && b == o.b; }
};

class sim_board : public dsp_link {
public:
    // Staged answers and faults; set them before the code under test runs.
    double temperature = 0.0;
    bool battery_fitted = false;
    int battery_level = 5;
    bool fan_refuses_always_off = false;  // "Always Off" falls back to automatic
    bool external_disk_present = true;
    bool block_read_fails = false;

    // Every call so far, in order (safe to read once worker threads are quiet).
    std::vector<board_call> calls() const;
    // Only the calls of one kind.
    std::vector<board_call> calls_of(board_call::kind k) const;
    void clear_calls();

    void record(board_call::kind k, int a, int b);

    int write_reg(int code, int value) override;
    bool read_block(int code, char* buffer) override;

private:
    mutable std::mutex m_mutex;
    std::vector<board_call> m_calls;
};

// Installs sim (not owned) as the board and as the DSP link; null restores the built-in
// answers of both.
void board_install_sim(sim_board* sim);
sim_board* board_sim();

// --- simulated electronic calibration module ------------------------------------------
// No Ecal module is attached to this build: the built-in one reports no identity. A test
// that needs a module other than the one the stored kit data came from starts the
// program with RVX_SIM_ECAL_ID set to that module's identity (twelve letters, digits or
// dashes); any other value is ignored, with a warning. Read once, from the environment
// alone: no file, setting or PC-link request reaches it. Empty when unset or ignored.
QString hw_sim_ecal_module_id();
// Whether `id` is an identity a module reports: twelve ASCII letters, digits or dashes
// (it is written as the first cell of the kit files).
bool ecal_module_id_usable(const QString& id);

// --- simulated real-time clock --------------------------------------------------------
// The board's clock: the host's time plus an offset. Setting it moves the offset only;
// the host clock is never touched and no process is started. The system settings keep
// the offset, so a set clock runs on across a restart as a real-time clock does. Every
// date and time the program shows or writes reads hw_clock_now().
#include <QDateTime>
QDateTime hw_clock_now();
// Makes the clock read `local_time` now and run on from there.
void hw_set_clock(const QDateTime& local_time);
// The clock's lead on the host's time in milliseconds (negative when behind), as the
// settings store keeps it.
qint64 hw_clock_offset_ms();
void hw_set_clock_offset_ms(qint64 offset_ms);
// The years the clock can be set to.
constexpr int k_clock_first_year = 1900;
constexpr int k_clock_last_year = 9999;
// Whether an offset puts the clock now inside those years.
bool hw_clock_offset_usable(qint64 offset_ms);
