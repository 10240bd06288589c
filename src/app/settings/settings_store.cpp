#include "app/settings/settings_store.h"

#include "app/base/board.h"
#include "app/base/cable_loss.h"
#include "app/base/csv_file_names.h"
#include "app/settings/ini_files.h"
#include "app/settings/ini_text.h"
#include "app/settings/settings_fields.h"
#include "app/settings/settings_keys.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_not_read.h"
#include "app/settings/settings_pair_checks.h"
#include "app/state/state_settings.h"
#include "app/base/sweep_in_force.h"
#include "engine/engine_dtf.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

using namespace settings_io;

namespace {
// Writes `fields` into their file; of what the file held only the file's own keys stay
// (file_keys), so junk or a foreign program's keys are not carried from save to save.
write_result save_fields(const QString& file, const QString& group, const QVector<field>& fields)
{
    QString error;
    const QStringList own = file_keys(file);
    const write_result written = write_ini_entries(settings_file_path(file), group, entries_of(fields), &error, &own);
    if (!written)
        qWarning("settings not saved: %s", qPrintable(error));
    return written;
}
} // namespace

// ---------------------------------------------------------------------------------------
// Save routines

write_result save_system_setting()
{
    QString clock = QString::number(hw_clock_offset_ms());
    return save_fields(k_system_setting_file, g_system_group,
                       system_fields(g_system_setting) << f_clock(&clock));
}

qint64 clock_offset_value(const QString& text)
{
    bool ok = false;
    const qint64 offset = text.trimmed().toLongLong(&ok, 10);
    return ok && hw_clock_offset_usable(offset) ? offset : 0;
}

write_result save_board_clock()
{
    // A file holding the clock alone would read every other system setting as 0; an
    // oversized one is replaced, not read, so it counts as none.
    const QString path = settings_file_path(k_system_setting_file);
    if (!QFileInfo::exists(path) || settings_file_refused(path))
        return save_system_setting();
    QString clock = QString::number(hw_clock_offset_ms());
    return save_fields(k_system_setting_file, g_system_group, {f_clock(&clock)});
}

write_result save_user_info_setting()
{
    return save_fields(k_user_info_file, g_user_info_group, user_info_fields(g_user_info));
}

write_result save_signal_setting()
{
    return save_fields(k_signal_setting_file, g_signal_group, signal_fields(g_signal_setting));
}

write_result save_cable_setting()
{
    return save_fields(k_cable_setting_file, g_cable_group, cable_fields(g_cable_setting));
}

write_result save_devtest_setting()
{
    return save_fields(k_devtest_setting_file, g_devtest_group, devtest_file_fields(g_devtest_setting, g_stored_cal_kit));
}

write_result save_gain_table()
{
    return save_fields(k_gain_setting_file, g_gain_group, gain_fields(g_gain_table));
}

write_result save_spectrum_setting()
{
    return save_fields(k_spectrum_setting_file, g_spectrum_group, spectrum_fields(g_spectrum_setting));
}

write_result save_tpm_dev_setting()
{
    return save_fields(k_tpm_setting_file, g_tpm_group, tpm_fields(g_pm_setting));
}

write_result save_keyword_setting(const QString& keyword0, const QString& keyword1, const QString& keyword2)
{
    QString k[3] = {keyword0, keyword1, keyword2};
    return save_fields(k_keyword_setting_file, g_keyword_group, keyword_fields(k));
}

settings_store_result save_system_setting_all()
{
    return save_settings_records(k_system_setting_records);
}

QString settings_record_file(settings_record record)
{
    switch (record) {
    case record_system: return k_system_setting_file;
    case record_signal: return k_signal_setting_file;
    case record_cable: return k_cable_setting_file;
    case record_devtest: return k_devtest_setting_file;
    }
    return QString();
}

namespace {
const QString& settings_record_group(settings_record record)
{
    switch (record) {
    case record_system: return g_system_group;
    case record_signal: return g_signal_group;
    case record_cable: return g_cable_group;
    case record_devtest: break;
    }
    return g_devtest_group;
}
} // namespace

QVector<ini_entry> settings_record_entries(settings_record record)
{
    switch (record) {
    case record_system: {
        QString clock = QString::number(hw_clock_offset_ms());
        return entries_of(system_fields(g_system_setting) << f_clock(&clock));
    }
    case record_signal: return entries_of(signal_fields(g_signal_setting));
    case record_cable: return entries_of(cable_fields(g_cable_setting));
    case record_devtest: break;
    }
    return entries_of(devtest_file_fields(g_devtest_setting, g_stored_cal_kit));
}

settings_store_result save_settings_records(settings_records records)
{
    settings_store_result done;
    if (records & record_system)
        done.add(k_system_setting_file, save_system_setting());
    if (records & record_signal)
        done.add(k_signal_setting_file, save_signal_setting());
    if (records & record_cable)
        done.add(k_cable_setting_file, save_cable_setting());
    if (records & record_devtest)
        done.add(k_devtest_setting_file, save_devtest_setting());
    return done;
}

namespace {
// Whether a settings file holds `entries` under `group` as a save would write them.
bool entries_stored(const QString& file, const QString& group, const QVector<ini_entry>& entries)
{
    QStringList keys;
    for (const ini_entry& e : entries)
        keys << e.key;
    QStringList texts;
    if (!read_ini_entries(settings_file_path(file), group, keys, &texts))
        return false;
    for (int i = 0; i < entries.size(); ++i) {
        if (texts.value(i) != entries[i].text)
            return false;
    }
    return true;
}
} // namespace

bool settings_record_stored(settings_record record)
{
    return entries_stored(settings_record_file(record), settings_record_group(record), settings_record_entries(record));
}

bool signal_sweep_stored()
{
    // The sweep is the last three keys of the record: start, stop, points index.
    return entries_stored(k_signal_setting_file, g_signal_group, entries_of(signal_fields(g_signal_setting)).mid(3));
}

bool stored_calibration_kit_stored(const calibration_kit& kit)
{
    calibration_kit copy = kit;
    const QVector<ini_entry> record = entries_of(stored_kit_fields(copy));
    // No record is what a file without one, or no file, gives.
    if (kit.type == k_cal_kit_unrecorded) {
        QStringList texts;
        const QString path = settings_file_path(k_devtest_setting_file);
        return !QFileInfo::exists(path)
               || (read_ini_entries(path, g_devtest_group, {record[0].key}, &texts)
                   && (texts.value(0).isEmpty() || texts.value(0) == record[0].text));
    }
    return entries_stored(k_devtest_setting_file, g_devtest_group, record);
}

write_result save_stored_calibration_kit(const calibration_kit& kit)
{
    calibration_kit copy = kit;
    // A file holding the record alone would read every other test/DTF setting as its
    // default; a refused one (too large, not a regular file) is replaced, not read, so it
    // counts as none.
    const QString path = settings_file_path(k_devtest_setting_file);
    if (!QFileInfo::exists(path) || settings_file_refused(path))
        return save_fields(k_devtest_setting_file, g_devtest_group, devtest_file_fields(g_devtest_setting, copy));
    return save_fields(k_devtest_setting_file, g_devtest_group, stored_kit_fields(copy));
}

// ---------------------------------------------------------------------------------------
// Load routines

namespace {

// Reads a record's file; a missing file gives the record its defaults through
// `create`, which writes the file and hands back what the write came to: a refused file
// is told as replaced or not by that. True when the values came from the file.
bool load_or_create(const QString& file, const QString& group, const QVector<field>& fields,
                    const QVector<field>& defaults, const std::function<write_result()>& create,
                    QStringList* refused = nullptr)
{
    const load_result r = load_fields(file, group, fields, defaults, refused);
    if (r == load_result::missing || r == load_result::refused)
        note_settings_replaced(file, create());
    return r == load_result::loaded;
}

// A pair of values read from `file` that a check put back to its defaults is told as a
// value that could not be read: the user's setting is gone either way.
void note_put_back(const QString& file, bool read, const QStringList& keys)
{
    if (read && !keys.isEmpty())
        note_settings_unread(file, keys, true);
}

} // namespace

bool load_system_setting()
{
    const auto create = [] {
        g_system_setting = system_setting_defaults();
        hw_set_clock_offset_ms(0);
        return save_system_setting();
    };
    system_setting def = system_setting_defaults();
    QString clock, no_clock;
    const bool loaded = load_or_create(k_system_setting_file, g_system_group,
                                       system_fields(g_system_setting) << f_clock(&clock),
                                       system_fields(def) << f_clock(&no_clock), create);
    if (loaded)
        hw_set_clock_offset_ms(clock_offset_value(clock));
    return loaded;
}

bool load_user_info_setting()
{
    const auto create = [] {
        g_user_info = user_info_defaults();
        return save_user_info_setting();
    };
    user_info def = user_info_defaults();
    return load_or_create(k_user_info_file, g_user_info_group, user_info_fields(g_user_info),
                          user_info_fields(def), create);
}

bool load_signal_setting()
{
    // Read into a copy: the sweep comes into force through its setter, at the digits the
    // file keeps (a hand-edited edge of more digits is rounded as assign_text reads it).
    // A file missing or refused is stored below, once its defaults are in force, and
    // told as replaced only by what that store came to.
    signal_setting s = g_signal_setting;
    signal_setting def = signal_setting_defaults();
    const load_result r = load_fields(k_signal_setting_file, g_signal_group, signal_fields(s), signal_fields(def));
    const bool created = r == load_result::missing || r == load_result::refused;
    if (created)
        s = signal_setting_defaults();
    note_put_back(k_signal_setting_file, r == load_result::loaded, check_signal(s));
    g_signal_setting = s;
    // The frequency axis follows the loaded sweep here, where the sweep is set: the
    // stored calibration loaded next takes its terms over without it, and the saved
    // data files write their frequencies from it.
    set_sweep_in_force(s.start_freq, s.stop_freq, s.points_index);
    if (created)
        note_settings_replaced(k_signal_setting_file, save_signal_setting());
    // The kernels of the 1103-point direct transform follow the loaded sweep.
    build_dtf_kernel(true);
    return r == load_result::loaded;
}

bool load_cable_setting()
{
    const auto create = [] {
        g_cable_setting = cable_setting_defaults();
        return save_cable_setting();
    };
    cable_setting def = cable_setting_defaults();
    QStringList refused;
    const bool loaded = load_or_create(k_cable_setting_file, g_cable_group,
                                       cable_fields(g_cable_setting), cable_fields(def), create, &refused);
    // Half a loss line is no cable's: without all four points the stored loss holds flat.
    static const QStringList line_keys = {QStringLiteral("/CableFRQ1"), QStringLiteral("/CableRL1"),
                                          QStringLiteral("/CableFRQ2"), QStringLiteral("/CableRL2")};
    for (const QString& key : line_keys) {
        if (refused.contains(key)) {
            keep_loss_points(&g_cable_setting, stored_loss_points(def));
            break;
        }
    }
    return loaded;
}

namespace {
// What the last load of the test/DTF settings could not read while a calibration is
// stored: the kit it was measured with (no file, a refused one, a damaged record), or
// the kit in force.
bool g_stored_kit_unread = false;
bool g_kit_in_force_unread = false;
} // namespace

devtest_kits_unread devtest_kits_unread_at_last_load()
{
    return {g_stored_kit_unread, g_kit_in_force_unread};
}

bool load_devtest_setting()
{
    // Without a file to say under which kit the stored calibration was measured (none,
    // one refused, one that cannot be read), that kit is unknown: no calibration comes
    // back under the defaults, and a file written now records so.
    const bool calibration_stored = QFileInfo::exists(settings_file_path(k_last_cal_file));
    const calibration_kit unknown{k_cal_kit_unknown, 0.0, 0.0};
    g_stored_kit_unread = false;
    g_kit_in_force_unread = false;
    const auto create = [&] {
        g_devtest_setting = devtest_setting_defaults();
        if (calibration_stored) {
            g_stored_cal_kit = unknown;
            g_stored_kit_unread = true;
        }
        note_settings_replaced(k_devtest_setting_file, save_devtest_setting());
    };
    devtest_setting def = devtest_setting_defaults();
    calibration_kit no_kit{k_cal_kit_unrecorded, 0.0, 0.0};
    QStringList refused;
    QStringList absent;
    const load_result r = load_fields(k_devtest_setting_file, g_devtest_group,
                                      devtest_file_fields(g_devtest_setting, g_stored_cal_kit),
                                      devtest_file_fields(def, no_kit), &refused, &absent);
    if (r == load_result::missing || r == load_result::refused)
        create();
    else if (r == load_result::unreadable && calibration_stored) {
        g_stored_cal_kit = unknown;
        g_stored_kit_unread = true;
    }
    if (r != load_result::loaded)
        return false;
    note_put_back(k_devtest_setting_file, true, check_devtest(g_devtest_setting));
    const calibration_kit read = stored_kit_as_read(g_stored_cal_kit, refused, absent);
    // Unknown for damage found now, not for a record that says unknown.
    g_stored_kit_unread = calibration_stored && read.type == k_cal_kit_unknown && g_stored_cal_kit.type != k_cal_kit_unknown;
    g_kit_in_force_unread = calibration_stored && !kit_in_force_read(refused);
    g_stored_cal_kit = read;
    return true;
}

bool load_gain_table()
{
    const auto create = [] {
        gain_table_defaults(g_gain_table);
        return save_gain_table();
    };
    // A stage outside its calibration window (or missing) keeps its nominal gain: the
    // board would skew every level the receiver reports by it.
    double nominal[6];
    gain_table_defaults(nominal);
    return load_or_create(k_gain_setting_file, g_gain_group, gain_fields(g_gain_table), gain_fields(nominal),
                          create);
}

// The spectrum and power-meter records start from their defaults at every load; the
// checks put back the default of any field whose stored value is out of range.
bool load_spectrum_setting()
{
    load_default_spectrum_para();
    spectrum_setting defaults = g_spectrum_setting;
    const auto create = [] {
        load_default_spectrum_para();
        return save_spectrum_setting();
    };
    QStringList refused;
    const bool loaded = load_or_create(k_spectrum_setting_file, g_spectrum_group, spectrum_fields(g_spectrum_setting),
                                       spectrum_fields(defaults), create, &refused);
    const QStringList put_back = check_spectrum(g_spectrum_setting, defaults, refused);
    note_put_back(k_spectrum_setting_file, loaded, put_back);
    return loaded;
}

bool load_tpm_dev_setting()
{
    load_default_tpm_para();
    pm_setting defaults = g_pm_setting;
    const auto create = [] {
        load_default_tpm_para();
        return save_tpm_dev_setting();
    };
    const bool loaded = load_or_create(k_tpm_setting_file, g_tpm_group, tpm_fields(g_pm_setting),
                                       tpm_fields(defaults), create);
    note_put_back(k_tpm_setting_file, loaded, check_tpm(g_pm_setting, defaults));
    return loaded;
}

bool spectrum_setting_storable(const spectrum_setting& s)
{
    spectrum_setting copy = s;
    spectrum_setting def = spectrum_setting_defaults();
    return all_values_kept(spectrum_fields(copy), spectrum_fields(def)) && spectrum_sweep_apart(s);
}

bool load_keyword_setting(QString* keyword0, QString* keyword1, QString* keyword2)
{
    QString k[3];
    QString stars[3] = {QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")};
    const load_result r = load_fields(k_keyword_setting_file, g_keyword_group, keyword_fields(k), keyword_fields(stars));
    if (r != load_result::loaded) {
        std::copy(stars, stars + 3, k);
        if (r == load_result::missing || r == load_result::refused)
            note_settings_replaced(k_keyword_setting_file, save_keyword_setting(k[0], k[1], k[2]));
    }
    if (keyword0)
        *keyword0 = k[0];
    if (keyword1)
        *keyword1 = k[1];
    if (keyword2)
        *keyword2 = k[2];
    return r == load_result::loaded;
}

