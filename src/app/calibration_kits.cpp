/*
 * Decides whether a calibration and a kit belong together, by type and both phases, and whether
 * the one in store can be used again. Most of it compares g_stored_cal_kit with the kit in
 * g_devtest_setting, so those settings must be read first; stored_calibration_comes_back goes by
 * the stored files instead.
 */
#include "app/calibration_kits.h"

#include "app/cal_file_parts.h"
#include "app/csv_file_names.h"
#include "app/csv_number_text.h"
#include "app/csv_table.h"
#include "app/ini_files.h"
#include "app/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QFileInfo>

using namespace cal_file_parts;

calibration_kit calibration_kit_in_force()
{
    return {g_devtest_setting.cal_kit_type, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase};
}

bool same_calibration_kit(const calibration_kit& a, const calibration_kit& b)
{
    // The check for a negative type keeps two kits of type -1 from matching, though all their
    // fields are equal.
    return a.type >= 0 && a.type == b.type && same_as_written(a.open_phase, b.open_phase)
           && same_as_written(a.short_phase, b.short_phase);
}

bool stored_calibration_kit_in_force()
{
    return same_calibration_kit(g_stored_cal_kit, calibration_kit_in_force());
}

void take_unrecorded_calibration_kit()
{
    // Without a calibration file there is nothing to attribute, and the record stays as it is. A
    // kit already recorded is not replaced, even when another is in force.
    if (g_stored_cal_kit.type == k_cal_kit_unrecorded && QFileInfo::exists(settings_file_path(k_last_cal_file)))
        g_stored_cal_kit = calibration_kit_in_force();
}

bool stored_calibration_comes_back()
{
    stored_start next;
    if (!read_stored_start(&next))
        return false;
    const calibration_kit kit{next.kit_type, next.open_phase, next.short_phase};
    // With no record, the kit is compared with itself, which leaves the sweep to decide.
    const calibration_kit measured_with = next.cal_kit_type == k_cal_kit_unrecorded
        ? kit
        : calibration_kit{next.cal_kit_type, next.cal_open_phase, next.cal_short_phase};
    QByteArray bytes;
    const QString path = settings_file_path(k_last_cal_file);
    // Cheapest test first: a different kit ends the question before the file is touched.
    if (!same_calibration_kit(measured_with, kit) || !QFileInfo::exists(path)
        || !read_file_within(path, text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes), &bytes))
        return false;
    const QVector<QStringList> table = parse_csv_table(bytes, 3, 1);
    bool start_ok = false, stop_ok = false, index_ok = false;
    const double start = csv_cell_number(table, 0, 0, &start_ok);
    const double stop = csv_cell_number(table, 1, 0, &stop_ok);
    const int points_index = cell_text(table, 2, 0).toInt(&index_ok, 10);
    // The index must match exactly, while frequencies need only agree as the settings write them.
    return start_ok && stop_ok && index_ok && points_index == next.points_index && same_as_written(start, next.start)
           && same_as_written(stop, next.stop);
}

bool calibration_stored_under_a_kit()
{
    // The file is judged by kind and size without being opened; one over the bound counts as not
    // stored.
    return g_stored_cal_kit.type >= 0 && file_within(settings_file_path(k_last_cal_file),
                                                     text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes));
}
