/*
 * Answers board queries with fixed values and leaves most hardware calls empty. The power mode is
 * the exception: power_mode_action_for picks register value, wait and mode index, and
 * apply_power_mode passes them to the DSP and the settings.
 */
#include "app/board.h"

#include "app/state_globals.h"
#include "app/state_settings.h"
#include "engine/dsp_board.h"
#include "engine/engine_services.h"

void hw_start_hook_1() {}
void hw_start_hook_2() {}
void hw_start_hook_3() {}
void hw_init_backlight(int /*level*/) {}

double read_board_temperature()
{
    return 0.0;
}

bool hw_battery_present()
{
    return false;
}

bool read_battery_level(int* level)
{
    if (level)
        *level = 5; // mains power: the "BatteryAcIn" image
    return true;
}

void hw_set_led(int /*index*/, bool /*on*/) {}
void hw_set_fan(int /*fan*/, bool /*on*/) {}
void hw_set_gpio(int /*line*/, bool /*level*/) {}
void hw_update_fan() {}
void hw_apply_backlight() {}

int hw_probe_external_disk()
{
    return 1;
}

power_mode_action power_mode_action_for(int power_mode_index, bool busy)
{
    switch (power_mode_index) {
    case 0:
        return {10, false, 0};
    case 1:
        // Mode 1 follows the load: busy gives register value 10 and a wake wait, idle gives 0 and
        // no wait.
        return {busy ? 10 : 0, busy, 1};
    default:
        // An unknown index, say 7, becomes mode 0, and apply_power_mode stores that back.
        return {10, false, 0};
    }
}

void apply_power_mode(bool busy)
{
    const power_mode_action a = power_mode_action_for(g_system_setting.power_mode_index, busy);
    g_system_setting.power_mode_index = a.power_mode_index;
    dsp_write_reg(g_dsp_handle, k_dsp_power_register, a.register_value);
    if (a.wait_for_wake)
        engine_wait_ms(k_dsp_wake_ms);
}
