#include "app/settings_snapshot.h"

#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/settings/ini_text.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/base/sweep_in_force.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// A settings file as it was stored: its bytes, or that it was missing, or that it was
// there but could not be read (damage a save replaces: it is put back by a save of the
// record as it was).
struct stored_file {
    bool kept = false;
    bool present = false;
    bool readable = false;
    QByteArray bytes;
};

QString record_path(settings_record record)
{
    return settings_file_path(settings_record_file(record));
}
} // namespace

struct settings_snapshot::kept {
    user_info user = g_user_info;
    system_setting system = g_system_setting;
    signal_setting signal = g_signal_setting;
    cable_setting cable = g_cable_setting;
    devtest_setting devtest = g_devtest_setting;
    std::vector<double> gain{std::begin(g_gain_table), std::end(g_gain_table)};
    std::vector<double> raw = keep_raw_sweeps();
    std::vector<double> axis{std::begin(g_freq_axis), std::end(g_freq_axis)};
    // The rows imported from files (pages 0 and 2 of their modes), which a sweep change
    // drops: the sweep put back brings them back.
    uint8_t imported[k_measure_modes];
    imported_sweep imported_sweeps[k_measure_modes];
    std::vector<double> imported_rows[k_measure_modes][2];
    // What a save of each record wrote then, in k_settings_record_order.
    QVector<ini_entry> entries[4];
    stored_file files[4];
};

settings_snapshot::settings_snapshot() : k(new kept)
{
    for (int r = 0; r < 4; ++r)
        k->entries[r] = settings_record_entries(k_settings_record_order[r]);
    std::copy(std::begin(g_trace_imported), std::end(g_trace_imported), k->imported);
    std::copy(std::begin(g_imported_sweep), std::end(g_imported_sweep), k->imported_sweeps);
    for (int m = 0; m < k_measure_modes; ++m)
        if (k->imported[m])
            for (int i = 0; i < 2; ++i)
                k->imported_rows[m][i].assign(g_trace_pages[2 * i][m], g_trace_pages[2 * i][m] + k_trace_points);
}

settings_snapshot::~settings_snapshot() = default;

void settings_snapshot::restore() const
{
    g_user_info = k->user;
    g_system_setting = k->system;
    g_signal_setting = k->signal;
    g_devtest_setting = k->devtest;
    set_sweep_in_force(k->signal.start_freq, k->signal.stop_freq, k->signal.points_index);
    g_signal_setting = k->signal;
    // The loss as it was, not as the line gives it for the sweep.
    g_cable_setting = k->cable;
    std::copy(k->gain.begin(), k->gain.end(), g_gain_table);
    put_back_raw_sweeps(k->raw);
    std::copy(k->axis.begin(), k->axis.end(), g_freq_axis);
    for (int m = 0; m < k_measure_modes; ++m) {
        if (!k->imported[m] || g_trace_imported[m])
            continue;
        for (int i = 0; i < 2; ++i)
            std::copy(k->imported_rows[m][i].begin(), k->imported_rows[m][i].end(), g_trace_pages[2 * i][m]);
        g_trace_measured[m] = 1;
        g_trace_imported[m] = 1;
        g_imported_sweep[m] = k->imported_sweeps[m];
    }
}

settings_records settings_snapshot::changed() const
{
    settings_records out = 0;
    for (int r = 0; r < 4; ++r) {
        const settings_record record = k_settings_record_order[r];
        const QVector<ini_entry> now = settings_record_entries(record);
        bool same = now.size() == k->entries[r].size();
        for (int i = 0; same && i < now.size(); ++i)
            same = now[i].key == k->entries[r][i].key && now[i].text == k->entries[r][i].text;
        if (!same)
            out |= record;
    }
    return out;
}

void settings_snapshot::keep_stored(settings_records records)
{
    for (int r = 0; r < 4; ++r) {
        const settings_record record = k_settings_record_order[r];
        if (!(records & record))
            continue;
        stored_file& f = k->files[r];
        const QString path = record_path(record);
        f.kept = true;
        f.present = QFileInfo::exists(path);
        f.readable = f.present && bool(read_file_within(path, k_settings_file_max_bytes, &f.bytes));
    }
}

QStringList settings_snapshot::put_back_stored() const
{
    QStringList not_put_back;
    for (int r = 0; r < 4; ++r) {
        const stored_file& f = k->files[r];
        if (!f.kept)
            continue;
        const settings_record record = k_settings_record_order[r];
        const QString path = record_path(record);
        QByteArray now;
        const bool present = QFileInfo::exists(path);
        bool back = true;
        if (!f.present) {
            back = !present || bool(remove_file_checked(path));
        } else if (!f.readable) {
            // Damage that was there is not written again: the record as it was in force.
            back = settings_record_stored(record) || save_settings_records(record);
        } else if (!present || !read_file_within(path, k_settings_file_max_bytes, &now) || now != f.bytes) {
            back = bool(write_file_whole(path, f.bytes));
        }
        if (!back)
            not_put_back << QFileInfo(path).fileName();
    }
    return not_put_back;
}

settings_store_result save_changed_settings(const settings_snapshot& since)
{
    const settings_records changed = since.changed();
    settings_records to_store = 0;
    for (const settings_record record : k_settings_record_order)
        if (((changed & record) || !QFileInfo::exists(record_path(record))) && !settings_record_stored(record))
            to_store |= record;
    return to_store == 0 ? settings_store_result{} : save_settings_records(to_store);
}
