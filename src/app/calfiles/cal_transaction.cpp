#include "app/calfiles/cal_transaction.h"

#include "app/calfiles/calibration_kits.h"
#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/next_start.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/sweep_in_force.h"
#include "app/writer/file_writer.h"
#include "engine/engine_calibration.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtGlobal>

#include <gsl/gsl_matrix.h>

#include <algorithm>
#include <iterator>
#include <vector>

bool calibration_in_force()
{
    if (!g_cal_on || !g_cal_std_done[0] || !g_cal_std_done[1] || !g_cal_std_done[2])
        return false;
    const int n = current_points();
    if (n > k_raw_points)
        return false;
    for (int k = 0; k < 3; ++k)
        if (term_length(g_abc_terms[k]) != n)
            return false;
    return true;
}


struct calibration_backup::kept {
    double start = 0.0, stop = 0.0;
    int points_index = 0;
    QString id;
    calibration_kit kit{};        // in force
    calibration_kit stored_kit{}; // the stored calibration's
    calibration_in_force_kept cal;
    std::vector<double> pages;
    uint8_t measured[k_measure_modes] = {};
    uint8_t imported[k_measure_modes] = {};
    // The kit files as stored, when kept: bytes, and whether each was there.
    bool kit_files_kept = false;
    QByteArray kit_bytes[2];
    bool kit_present[2] = {};
    // The last calibration file as stored, when kept: bytes, and whether it was there
    // and could be read whole.
    bool cal_file_kept = false;
    QByteArray cal_bytes;
    bool cal_present = false;
    bool cal_readable = false;
    qint64 cal_size = 0; // and of one that cannot be read (a folder, damage too large)
    QDateTime cal_time;
    // Whether the signal settings held the sweep in force, and the test/DTF settings the
    // stored calibration's kit, when the object was made: only what was stored is put back.
    bool sweep_was_stored = false;
    bool kit_record_kept = false;
    calibration_kit kit_record{}; // as the file recorded it (unrecorded: no record)
    // What restore_stored could not put back, and the files left as the change wrote them.
    bool put_back_failed = false;
    QStringList not_put_back;
};

calibration_backup::calibration_backup() : k(new kept)
{
    engine_quiet_gsl();
    k->start = g_signal_setting.start_freq;
    k->stop = g_signal_setting.stop_freq;
    k->points_index = g_signal_setting.points_index;
    k->id = g_ecal_id;
    k->kit = calibration_kit_in_force();
    k->stored_kit = g_stored_cal_kit;
    k->cal = keep_calibration_in_force();
    k->pages.assign(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + sizeof g_trace_pages / sizeof(double));
    std::copy(std::begin(g_trace_measured), std::end(g_trace_measured), k->measured);
    std::copy(std::begin(g_trace_imported), std::end(g_trace_imported), k->imported);
    k->sweep_was_stored = signal_sweep_stored();
    // A record the file lacks (written before there was one) is put back as none.
    const calibration_kit unrecorded{k_cal_kit_unrecorded, 0.0, 0.0};
    for (const calibration_kit& record : {g_stored_cal_kit, unrecorded}) {
        if (!k->kit_record_kept && stored_calibration_kit_stored(record)) {
            k->kit_record_kept = true;
            k->kit_record = record;
        }
    }
}

calibration_backup::~calibration_backup() = default;

void calibration_backup::restore()
{
    set_sweep_in_force(k->start, k->stop, k->points_index);
    g_ecal_id = k->id;
    g_devtest_setting.cal_kit_type = k->kit.type;
    g_devtest_setting.cal_open_phase = k->kit.open_phase;
    g_devtest_setting.cal_short_phase = k->kit.short_phase;
    g_stored_cal_kit = k->stored_kit;
    put_back_calibration(k->cal);
    std::copy(k->pages.begin(), k->pages.end(), &g_trace_pages[0][0][0]);
    std::copy(std::begin(k->measured), std::end(k->measured), g_trace_measured);
    std::copy(std::begin(k->imported), std::end(k->imported), g_trace_imported);
}

bool calibration_backup::was_in_force() const
{
    return k->cal.on();
}

namespace {
QString kit_file_path(int which)
{
    return settings_file_path(which == 0 ? k_ecal_t_file : k_ecal_x_file);
}

// A stored kit file as read within the bound of its kind: one larger, or no regular
// file, is no kit file and counts as none (never read whole, which could take all the
// memory there is, before every electronic calibration).
bool read_kit_file(const QString& path, QByteArray* bytes)
{
    return bool(read_file_within(path, k_cal_file_max_bytes, bytes));
}

} // namespace

void calibration_backup::keep_stored_kit_files()
{
    k->kit_files_kept = true;
    for (int f = 0; f < 2; ++f)
        k->kit_present[f] = read_kit_file(kit_file_path(f), &k->kit_bytes[f]);
}

namespace {
bool read_last_cal_file(QByteArray* bytes)
{
    return bool(read_file_within(settings_file_path(k_last_cal_file), k_cal_file_max_bytes, bytes));
}
} // namespace

void calibration_backup::keep_stored_calibration()
{
    const QFileInfo info(settings_file_path(k_last_cal_file));
    k->cal_file_kept = true;
    k->cal_present = info.exists();
    k->cal_readable = !k->cal_present || (info.isFile() && read_last_cal_file(&k->cal_bytes));
    k->cal_size = info.size();
    k->cal_time = info.lastModified();
}

bool calibration_backup::restore_stored()
{
    bool ok = true;
    const auto left_changed = [this](const QString& file_name) {
        const QString name = QFileInfo(file_name).fileName();
        if (!k->not_put_back.contains(name))
            k->not_put_back << name;
    };
    if (k->cal_file_kept) {
        const QString path = settings_file_path(k_last_cal_file);
        const QFileInfo info(path);
        QByteArray now;
        const bool same = info.exists() == k->cal_present
                          && (!k->cal_present
                              || (k->cal_readable ? read_last_cal_file(&now) && now == k->cal_bytes
                                                  : info.size() == k->cal_size && info.lastModified() == k->cal_time));
        if (!same) {
            const bool back = k->cal_readable
                && (k->cal_present ? bool(write_file_whole(path, k->cal_bytes)) : bool(remove_file_checked(path)));
            // A file the change left is of its kit, which no record may name.
            if (!back) {
                g_stored_cal_kit = {k_cal_kit_unknown, 0.0, 0.0};
                k->kit_record_kept = true;
                k->kit_record = g_stored_cal_kit;
                left_changed(k_last_cal_file);
            }
            ok = back && ok;
        }
    }
    if (k->kit_files_kept) {
        for (int f = 0; f < 2; ++f) {
            const QString path = kit_file_path(f);
            QByteArray now;
            const bool present = read_kit_file(path, &now);
            if (present == k->kit_present[f] && now == k->kit_bytes[f])
                continue;
            const bool back
                = k->kit_present[f] ? bool(write_file_whole(path, k->kit_bytes[f])) : bool(remove_file_checked(path));
            if (!back)
                left_changed(path);
            ok = back && ok;
        }
    }
    // The last calibration stores the settings of its sweep first: the stored one
    // belongs to the sweep put back.
    if (k->sweep_was_stored && !signal_sweep_stored() && !save_signal_setting()) {
        left_changed(k_signal_setting_file);
        ok = false;
    }
    if (k->kit_record_kept && !stored_calibration_kit_stored(k->kit_record)
        && !save_stored_calibration_kit(k->kit_record)) {
        left_changed(k_devtest_setting_file);
        ok = false;
    }
    k->put_back_failed = k->put_back_failed || !ok;
    return ok;
}

calibration_left calibration_backup::left() const
{
    calibration_left l;
    l.in_force = g_cal_on != 0;
    l.stored = QFileInfo(settings_file_path(k_last_cal_file)).isFile();
    l.put_back = !k->put_back_failed;
    if (!l.put_back) {
        l.not_put_back = k->not_put_back;
        l.next_start = next_start_finds();
    }
    return l;
}
