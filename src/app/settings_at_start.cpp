#include "app/settings_at_start.h"

#include "app/base/cable_loss.h"
#include "app/base/file_io.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_not_read.h"
#include "app/state/calibration_in_force.h"
#include "app/settings/settings_store.h"
#include "app/settings/store_failures.h"
#include "app/state/state_settings.h"

namespace {
bool g_stored_calibration_damaged = false;
bool g_stored_calibration_kit_unread = false;
bounded_read g_stored_calibration_read;
// The files of the settings failures counted while load_all_setting ran, with their
// cause, taken as it ends (the failures of later stores may push them out of those held).
settings_store_result g_start_failed;
QStringList g_calibration_settings_not_read;
cut_change_undo g_cut_change;
} // namespace

void load_all_setting()
{
    const int failures_from = store_failure_counts().settings;
    settings_io::forget_settings_files_not_read_whole();
    // A calibration change a stop cut short is undone before anything is read: the
    // start finds the files as they were before it.
    g_cut_change = undo_cut_calibration_change();
    load_default_system_para();
    load_user_info_setting();
    load_system_setting();
    load_signal_setting();
    load_cable_setting();
    // The loss is the cable line's for the sweep loaded.
    follow_band_loss();
    load_devtest_setting();
    take_unrecorded_calibration_kit();
    last_cal_outcome found = last_cal_outcome::missing;
    load_last_cal_file(&found, &g_stored_calibration_read);
    g_stored_calibration_damaged = found == last_cal_outcome::damaged;
    // Files a cut change left that could not be put back, or that a record which cannot
    // be read leaves in doubt, hold no one state: no calibration comes from them, and the
    // user is told.
    if (!g_cut_change.files_whole())
        turn_calibration_off(calibration_off_cause::cut_change_left);
    // In doubt for good: the stored calibration is recorded as of no kit, so that every
    // later start is Cal.Off too until a calibration is made; only then does the record
    // go, or the next start finds it and tells the same again.
    if (g_cut_change.unreadable) {
        bool off_stored = true;
        if (calibration_stored_under_a_kit()) {
            const calibration_kit no_kit{k_cal_kit_unknown, 0.0, 0.0};
            g_stored_cal_kit = no_kit;
            off_stored = bool(save_stored_calibration_kit(no_kit));
        }
        if (off_stored)
            drop_unreadable_change_record();
    }
    follow_stores_over_left_change_record();
    // A calibration whose kit cannot be read never comes back, at any sweep; one kept
    // off by a kit in force read in part is off for want of it.
    const devtest_kits_unread unread = devtest_kits_unread_at_last_load();
    g_stored_calibration_kit_unread
        = (unread.stored_kit && (found == last_cal_outcome::other_kit || found == last_cal_outcome::other_sweep))
          || (unread.kit_in_force && found == last_cal_outcome::other_kit);
    // Kept off for the defaults standing in for its sweep or kit, and told so.
    g_calibration_settings_not_read.clear();
    if ((found == last_cal_outcome::other_sweep || found == last_cal_outcome::other_kit)
        && !g_stored_calibration_kit_unread)
        for (const QString& file : {k_signal_setting_file, k_devtest_setting_file})
            if (settings_io::settings_file_not_read_whole(file))
                g_calibration_settings_not_read << file.mid(1);
    g_start_failed = settings_failed_between(failures_from, store_failure_counts().settings);
}

cut_change_undo calibration_change_cut_at_start()
{
    return g_cut_change;
}

QStringList calibration_settings_not_read_at_start()
{
    return g_calibration_settings_not_read;
}

bool stored_calibration_damaged_at_start()
{
    return g_stored_calibration_damaged;
}

bool stored_calibration_kit_unread_at_start()
{
    return g_stored_calibration_kit_unread;
}

settings_store_result settings_not_stored_at_start()
{
    return g_start_failed;
}

QString stored_calibration_refusal_at_start()
{
    const read_status status = g_stored_calibration_read.status;
    if (!g_stored_calibration_damaged || (status != read_status::too_large && status != read_status::not_regular))
        return QString();
    return read_refusal_text(g_stored_calibration_read);
}
