/*
 * Answers which kit is in force, which one the stored calibration was made with, and whether the
 * two are the same. The kit in force and the user's kept phases live in g_devtest_setting, the
 * recorded kit in g_stored_cal_kit. Switching kits goes through put_calibration_kit_in_force,
 * because it saves the user's phases around the overwrite.
 */
#include "app/calfiles/calibration_kits.h"

#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_settings.h"

#include <QFileInfo>

calibration_kit calibration_kit_in_force()
{
    return {g_devtest_setting.cal_kit_type, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase};
}

calibration_kit calibration_kit_recorded()
{
    const calibration_kit kit = calibration_kit_in_force();
    return kit.type == k_cal_kit_electronic ? calibration_kit{kit.type, 0.0, 0.0} : kit;
}

namespace {
bool default_phases(double open_phase, double short_phase)
{
    // Both phases must match: 12 with -20 is still the user's kit.
    return same_as_written(open_phase, k_default_kit_phase) && same_as_written(short_phase, k_default_kit_phase);
}

// Phases in force that are no Default kit's are the user's, whichever type is in force.
void keep_user_phases()
{
    devtest_setting& d = g_devtest_setting;
    if (default_phases(d.cal_open_phase, d.cal_short_phase))
        return;
    d.user_open_phase = d.cal_open_phase;
    d.user_short_phase = d.cal_short_phase;
}
} // namespace

calibration_kit user_defined_kit()
{
    const devtest_setting& d = g_devtest_setting;
    // Phases in force win over the kept pair, which may be older.
    if (!default_phases(d.cal_open_phase, d.cal_short_phase))
        return {1, d.cal_open_phase, d.cal_short_phase};
    return {1, d.user_open_phase, d.user_short_phase};
}

void put_calibration_kit_in_force(const calibration_kit& kit)
{
    // Must run before the phases are overwritten, or typed ones are lost. With -15 and -20 in
    // force and Default coming in, this call keeps -15 and -20; the call at the end then sees 12
    // and 12 and leaves them kept.
    keep_user_phases();
    g_devtest_setting.cal_kit_type = kit.type;
    // An electronic kit may carry phases 0 and 0, which the last call would otherwise keep as the
    // user's.
    if (kit.type == k_cal_kit_electronic)
        return;
    g_devtest_setting.cal_open_phase = kit.open_phase;
    g_devtest_setting.cal_short_phase = kit.short_phase;
    keep_user_phases();
}

bool same_calibration_kit(const calibration_kit& a, const calibration_kit& b)
{
    // Testing a.type alone is enough, since b must equal it; two kits of the same negative type do
    // not match.
    if (a.type < 0 || a.type != b.type)
        return false;
    return a.type == k_cal_kit_electronic
           || (same_as_written(a.open_phase, b.open_phase) && same_as_written(a.short_phase, b.short_phase));
}

bool stored_calibration_kit_in_force()
{
    return same_calibration_kit(g_stored_cal_kit, calibration_kit_in_force());
}

void take_unrecorded_calibration_kit()
{
    // Without the file there is no calibration to record a kit for.
    if (g_stored_cal_kit.type == k_cal_kit_unrecorded && QFileInfo::exists(settings_file_path(k_last_cal_file)))
        g_stored_cal_kit = calibration_kit_recorded();
}

bool calibration_stored_under_a_kit()
{
    return g_stored_cal_kit.type >= 0 && file_within(settings_file_path(k_last_cal_file), k_cal_file_max_bytes);
}

calibration_replaced calibration_a_new_one_replaces()
{
    if (g_cal_on)
        return calibration_replaced::in_force;
    return calibration_stored_under_a_kit() ? calibration_replaced::stored : calibration_replaced::none;
}
