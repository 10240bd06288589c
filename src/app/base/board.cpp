/*
 * Answers the program's board calls without hardware. Calls that set something are recorded on the
 * installed sim, if there is one; temperature and battery queries read its fields, or give fixed
 * values without it. Fan, backlight and power mode come from g_system_setting, so the caller sets
 * the field first, and the fan and power functions may correct it in place. The clock is one
 * shared offset added to the host's time.
 */
#include "app/base/board.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/writer/file_writer.h"
#include "engine/dsp_board.h"
#include "engine/engine_services.h"

#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <cstring>

namespace {
std::atomic<sim_board*> g_sim{nullptr};

// Records the call on the installed sim, if any.
void note(board_call::kind k, int a, int b)
{
    // Loaded once, so the null test and the call see the same pointer even if another thread swaps
    // the sim. Nothing here owns it: it must outlive calls in progress.
    if (sim_board* s = g_sim.load())
        s->record(k, a, b);
}
} // namespace

void board_install_sim(sim_board* sim)
{
    g_sim.store(sim);
    dsp_set_link(sim);
}

sim_board* board_sim()
{
    return g_sim.load();
}

void sim_board::record(board_call::kind k, int a, int b)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({k, a, b});
}

std::vector<board_call> sim_board::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<board_call> sim_board::calls_of(board_call::kind k) const
{
    std::vector<board_call> out;
    // calls() locks and returns a copy, so this loop runs unlocked. Taking m_mutex here as well
    // would deadlock, as std::mutex is not recursive.
    for (const board_call& c : calls())
        if (c.what == k)
            out.push_back(c);
    return out;
}

void sim_board::clear_calls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

int sim_board::write_reg(int code, int value)
{
    record(board_call::reg_write, code, value);
    return dsp_link::write_reg(code, value);
}

bool sim_board::read_block(int code, char* buffer)
{
    // A staged failure never reaches the base class. The buffer must hold k_dsp_block_bytes, all
    // of which are zeroed.
    if (block_read_fails) {
        std::memset(buffer, 0, k_dsp_block_bytes);
        record(board_call::block_read, code, 0);
        return false;
    }
    record(board_call::block_read, code, 1);
    return dsp_link::read_block(code, buffer);
}

void hw_start_hook_1()
{
    // The simulated disk: one whose folders cannot be flushed, when a test asks for it.
    bool set = false;
    // An unset or non-numeric variable leaves set false, and zero or a negative number fails the
    // second test, so neither stages a fault.
    const int err = qEnvironmentVariableIntValue("RVX_SIM_FOLDER_FLUSH_ERRNO", &set);
    if (set && err > 0)
        fail_folder_flushes_for_test(err);
}
void hw_start_hook_2() {}
void hw_start_hook_3() {}
void hw_init_backlight(int level)
{
    note(board_call::backlight, level, 1);
}

double read_board_temperature()
{
    const sim_board* s = g_sim.load();
    return s ? s->temperature : 26.0;
}

bool hw_battery_present()
{
    const sim_board* s = g_sim.load();
    return s && s->battery_fitted;
}

bool read_battery_level(int* level)
{
    const sim_board* s = g_sim.load();
    if (level)
        *level = s ? s->battery_level : 5; // 5, mains power: the "BatteryAcIn" image
    return true;
}

void hw_set_led(int index, bool on)
{
    note(board_call::led, index, on);
}

void hw_set_fan(int fan, fan_state state)
{
    note(board_call::fan, fan, state);
}

void hw_set_gpio(int line, bool level)
{
    note(board_call::gpio, line, level);
}

void hw_update_fan()
{
    const sim_board* s = g_sim.load();
    // Corrected before the note below, so the settings and the recorded call both show 0 when a
    // sim refuses index 2.
    if (s && s->fan_refuses_always_off && g_system_setting.fan_mode_index == 2)
        g_system_setting.fan_mode_index = 0;
    note(board_call::fan_update, g_system_setting.fan_mode_index, 0);
}

void hw_apply_backlight()
{
    note(board_call::backlight, g_system_setting.backlight_index, 0);
}

int hw_probe_external_disk()
{
    const sim_board* s = g_sim.load();
    // A sim can only take the stick away; when it reports one present, the folder still decides.
    if (s && !s->external_disk_present)
        return 0;
    // The stick is mounted on this folder: without it there is no stick.
    return QFileInfo(QStringLiteral("mnt/usb")).isDir() ? 1 : 0;
}

power_mode_action power_mode_action_for(int power_mode_index, bool busy)
{
    switch (power_mode_index) {
    case 0:
        return {10, false, 0};
    case 1:
        // Busy gives {10, true, 1}, idle gives {0, false, 1}.
        return {busy ? 10 : 0, busy, 1};
    default:
        return {10, false, 0};
    }
}

void apply_power_mode(bool busy)
{
    const power_mode_action a = power_mode_action_for(g_system_setting.power_mode_index, busy);
    // Stored even when unchanged; this is where an unknown index, say 7, becomes 0.
    g_system_setting.power_mode_index = a.power_mode_index;
    dsp_write_reg(g_dsp_handle, k_dsp_power_register, a.register_value);
    if (a.wait_for_wake)
        engine_wait_ms(k_dsp_wake_ms);
}

// --- simulated electronic calibration module ------------------------------------------

bool ecal_module_id_usable(const QString& id)
{
    if (id.size() != 12)
        return false;
    for (const QChar c : id) {
        // Explicit ASCII ranges, because QChar's own letter and digit tests also accept other
        // scripts.
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-'))
            return false;
    }
    return true;
}

QString hw_sim_ecal_module_id()
{
    // The lambda runs on the first call only, so the warning appears at most once and later
    // changes to the variable go unseen.
    static const QString id = [] {
        const QString set = qEnvironmentVariable("RVX_SIM_ECAL_ID");
        if (set.isEmpty() || ecal_module_id_usable(set))
            return set;
        qWarning("RVX_SIM_ECAL_ID ignored: a module's identity is twelve letters, digits or dashes");
        return QString();
    }();
    return id;
}

// --- simulated real-time clock ----------------------------------------------------------

namespace {
std::atomic<qint64> g_clock_offset_ms{0};
} // namespace

QDateTime hw_clock_now()
{
    return QDateTime::currentDateTime().addMSecs(g_clock_offset_ms.load());
}

void hw_set_clock(const QDateTime& local_time)
{
    // msecsTo gives 0 for an invalid time, which would silently put the clock back on host time;
    // returning keeps the old offset.
    if (!local_time.isValid())
        return;
    // With the host at 12:00 and 12:05 requested, the offset is 300000 ms, and at host 12:01 the
    // clock reads 12:06.
    g_clock_offset_ms.store(QDateTime::currentDateTime().msecsTo(local_time));
}

qint64 hw_clock_offset_ms()
{
    return g_clock_offset_ms.load();
}

void hw_set_clock_offset_ms(qint64 offset_ms)
{
    // Stored unchecked; the range test is hw_clock_offset_usable.
    g_clock_offset_ms.store(offset_ms);
}

bool hw_clock_offset_usable(qint64 offset_ms)
{
    // Beyond some 20000 years either way no year of the range can be reached, and the
    // date arithmetic is kept far from its limits.
    constexpr qint64 k_limit_ms = 20000LL * 366 * 24 * 3600 * 1000;
    // Must come before the addition below, which would otherwise take any 64-bit value.
    if (offset_ms < -k_limit_ms || offset_ms > k_limit_ms)
        return false;
    // The result depends on the current host time, so an offset near either end can change its
    // answer later.
    const int year = QDateTime::currentDateTime().addMSecs(offset_ms).date().year();
    return year >= k_clock_first_year && year <= k_clock_last_year;
}
