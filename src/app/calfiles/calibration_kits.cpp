#include "app/calfiles/calibration_kits.h"

#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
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

bool same_calibration_kit(const calibration_kit& a, const calibration_kit& b)
{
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
    if (g_stored_cal_kit.type == k_cal_kit_unrecorded && QFileInfo::exists(settings_file_path(k_last_cal_file)))
        g_stored_cal_kit = calibration_kit_recorded();
}

bool calibration_stored_under_a_kit()
{
    return g_stored_cal_kit.type >= 0 && file_within(settings_file_path(k_last_cal_file), k_cal_file_max_bytes);
}
