/*
 * Works out from the stored files what a start would come up with, while the settings in force
 * stay untouched. read_stored_start gathers the sweep and both kits into one stored_start; the
 * sweep named by the calibration file's header is then held against it, frequencies by
 * same_as_written and the point-count index exactly. next_start_finds puts the answers together
 * and lets the electronic kit override them last, since that kit's calibration can be derived
 * again for a sweep. Nothing is kept between calls: a question that needs a file reads it afresh.
 */
#include "app/calfiles/next_start.h"

#include "app/calfiles/calibration_kits.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/base/file_io.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_fields.h"
#include "app/settings/settings_keys.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_pair_checks.h"
#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

#include <QFileInfo>
#include <QStringList>

using namespace settings_io;

bool read_stored_start(stored_start* out)
{
    // The fields are bound to local copies, so the reads below do not write into g_signal_setting
    // or g_devtest_setting.
    signal_setting signal = g_signal_setting;
    signal_setting signal_def = signal_setting_defaults();
    devtest_setting devtest = g_devtest_setting;
    devtest_setting devtest_def = devtest_setting_defaults();
    // The kit and its default both begin as unrecorded, so that a missing record is not mistaken
    // for a kit of type 0 with zero phases.
    calibration_kit kit{k_cal_kit_unrecorded, 0.0, 0.0};
    calibration_kit no_kit = kit;
    QStringList refused;
    QStringList absent;
    // A question about the next start: read as its loaders read, noting nothing.
    if (read_fields(k_signal_setting_file, g_signal_group, signal_fields(signal), signal_fields(signal_def))
            != load_result::loaded
        || read_fields(k_devtest_setting_file, g_devtest_group, devtest_file_fields(devtest, kit),
                       devtest_file_fields(devtest_def, no_kit), &refused, &absent)
               != load_result::loaded)
        return false;
    // Both files have been read by now; *out is filled only after this, so a caller that gets
    // false finds it unchanged.
    check_signal(signal);
    kit = stored_kit_as_read(kit, refused, absent);
    out->start = signal.start_freq;
    out->stop = signal.stop_freq;
    out->points_index = signal.points_index;
    out->kit_type = devtest.cal_kit_type;
    out->open_phase = devtest.cal_open_phase;
    out->short_phase = devtest.cal_short_phase;
    out->cal_kit_type = kit.type;
    out->cal_open_phase = kit.open_phase;
    out->cal_short_phase = kit.short_phase;
    return true;
}

namespace {
// The sweep the last calibration file's header names; false when there is no such file
// or its header holds no sweep.
bool stored_calibration_sweep(double* start, double* stop, int* points_index)
{
    QByteArray bytes;
    const QString path = settings_file_path(k_last_cal_file);
    if (!QFileInfo::exists(path) || !read_file_within(path, k_cal_file_max_bytes, &bytes))
        return false;
    const QVector<QStringList> table = parse_csv_table(bytes, 3, 1);
    bool start_ok = false, stop_ok = false, index_ok = false;
    *start = csv_cell_number(table, 0, 0, &start_ok);
    *stop = csv_cell_number(table, 1, 0, &stop_ok);
    *points_index = csv_cell_text(table, 2, 0).toInt(&index_ok, 10);
    // The three results are assigned before they are judged, so on false they may hold numbers
    // from a broken header; callers use them only behind this result.
    return start_ok && stop_ok && index_ok;
}
} // namespace

calibration_kit stored_measured_with(const stored_start& next)
{
    const calibration_kit kit{next.kit_type, next.open_phase, next.short_phase};
    // An unrecorded kit yields the kit in the settings, so comparing the two then succeeds for any
    // kit type that is not negative.
    return next.cal_kit_type == k_cal_kit_unrecorded
        ? kit
        : calibration_kit{next.cal_kit_type, next.cal_open_phase, next.cal_short_phase};
}

bool stored_calibration_comes_back()
{
    stored_start next;
    if (!read_stored_start(&next))
        return false;
    const calibration_kit kit{next.kit_type, next.open_phase, next.short_phase};
    double start = 0.0, stop = 0.0;
    int points_index = 0;
    // The kits are compared first: when they differ, the calibration file is not opened at all.
    return same_calibration_kit(stored_measured_with(next), kit)
           && stored_calibration_sweep(&start, &stop, &points_index) && points_index == next.points_index
           && same_as_written(start, next.start) && same_as_written(stop, next.stop);
}

bool kit_calibration_of_another_sweep(const calibration_kit& measured_with, const calibration_kit& kit,
                                      double start, double stop, int points_index)
{
    double file_start = 0.0, file_stop = 0.0;
    int file_points = 0;
    // This is not the plain opposite of stored_calibration_comes_back: a missing or unreadable
    // header gives false in both. With equal frequencies but index 2 in the file and 3 asked for,
    // it gives true.
    return kit.type == k_cal_kit_electronic && same_calibration_kit(measured_with, kit)
           && stored_calibration_sweep(&file_start, &file_stop, &file_points)
           && !(file_points == points_index && same_as_written(file_start, start) && same_as_written(file_stop, stop));
}

next_start_state next_start_finds()
{
    next_start_state next;
    stored_start stored;
    if (!read_stored_start(&stored))
        return next;
    next.known = true;
    next.start = stored.start;
    next.stop = stored.stop;
    next.points_index = stored.points_index;
    next.calibrated = stored_calibration_comes_back();
    // The start holds the stored sweep to the full-band kit's reach: narrowed into it, the
    // calibration is re-derived from the kit's files.
    // So is a stored sweep within its reach that the stored calibration, the kit's own,
    // is not of (a stop between the two writes of a sweep change).
    double start = 0.0, stop = 0.0, lo = 0.0, hi = 0.0;
    const calibration_kit kit{stored.kit_type, stored.open_phase, stored.short_phase};
    // Two cases pass: narrowing changed the sweep, or the sweep stands and the calibration belongs
    // to another. If a stop of 4500 were narrowed to 4000, the first holds and the calibration
    // file is not read again; if nothing moved, the second decides.
    if (stored.kit_type == k_cal_kit_electronic
        && narrowed_to_kit_reach(stored.start, stored.stop, &start, &stop, &lo, &hi)
        && stored_sweep_ok(start, stop, stored.points_index)
        && (!(same_as_written(start, stored.start) && same_as_written(stop, stored.stop))
            || kit_calibration_of_another_sweep(stored_measured_with(stored), kit, stored.start, stored.stop,
                                                stored.points_index))) {
        next.start = start;
        next.stop = stop;
        // Replaces the answer taken from the stored file above, which may be false here; the
        // point-count index stays as stored.
        next.calibrated = true;
    }
    return next;
}
