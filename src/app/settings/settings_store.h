#pragma once
// The settings store: one INI file per settings record in the settings directory
// g_data_dir, one group per file, every value stored as text.
//
// Files are written whole or not at all (the new text, built in memory as the settings
// class would write it, goes through write_file_whole), and every save reports whether
// the file was written. A file keeps its own keys (those its save routines write) when a
// save writes only some of them; anything else it held (junk, keys of another program)
// is dropped at the first save. A file larger than k_settings_file_max_bytes, or one that
// is no regular file, is damage: its loader gives the defaults, logs it, writes the file
// anew in its place and notes it for the user (note_refused_file: told once, by start-up
// or by the screen that reads the file).
//
// A loader that finds its file missing gives its record the defaults and writes the
// file. Every value read from a file is held to the range its entry applies
// (app/base/stored_limits.h): a value outside it, a key that is missing or holds no value of
// its form (a file a power cut left empty, one of another encoding), takes the field's
// default, and so does a pair the entries keep apart (start and stop) that lies too
// close; no other value changes. A hand-edited or damaged file thus never gives a
// screen a value its entry refuses, nor a lookup or loop outside its buffers.
//
// The INI text is ini_text.h's, the files' read and write ini_files.h's, the failed
// stores store_failures.h's and what start-up reads settings_at_start.h's.
#include "app/settings/ini_text.h"
#include "app/settings/store_failures.h"
#include "app/writer/file_writer.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// --- save routines: done (true as a bool), or why the file was not written -----------
write_result save_system_setting();
write_result save_user_info_setting();
write_result save_signal_setting();
write_result save_cable_setting();
write_result save_devtest_setting();
write_result save_gain_table();
write_result save_spectrum_setting();
write_result save_tpm_dev_setting();
write_result save_keyword_setting(const QString& keyword0, const QString& keyword1,
                                  const QString& keyword2);
// System, signal, cable and test/DTF files, in this order; done when all four were
// written (a failure does not stop the others), else the files not written and why.
// Each failed settings write is counted as well (store_failures.h), for the screens
// that tell the user of what an action stored.
settings_store_result save_system_setting_all();
// --- the records of the system, signal, cable and test/DTF files -----------------------
// An action stores the files of the records it changed, and no other: a box that says
// what could not be stored names the files of its own action alone.
enum settings_record : unsigned {
    record_system = 1u << 0,  // SystemSetting.ini
    record_signal = 1u << 1,  // SignalSetting.ini
    record_cable = 1u << 2,   // CableSetting.ini
    record_devtest = 1u << 3, // DevTestSetting.ini, with the stored calibration's kit
};
using settings_records = unsigned;
// The four save_system_setting_all stores, in its order.
constexpr settings_records k_system_setting_records = record_system | record_signal | record_cable | record_devtest;
constexpr settings_record k_settings_record_order[4] = {record_system, record_signal, record_cable, record_devtest};
// The file of a record ("/SignalSetting.ini").
QString settings_record_file(settings_record record);
// The entries a save of the record would write now, from the record in force.
QVector<ini_entry> settings_record_entries(settings_record record);
// Whether its file holds those entries already (a save would change nothing of it).
bool settings_record_stored(settings_record record);
// Stores the files of `records` in save_system_setting_all's order; done when all were
// written (a failure does not stop the others, and each is counted as any store is),
// else the files not written and why.
settings_store_result save_settings_records(settings_records records);

// True when the signal settings file holds the sweep in force (start, stop and points
// index, as a save would write them), so that the next start reads this sweep.
bool signal_sweep_stored();
// True when the test/DTF settings file records `kit` as the stored calibration's kit,
// as a save would write it (an unrecorded kit: no record, or no file).
struct calibration_kit;
bool stored_calibration_kit_stored(const calibration_kit& kit);
// Records `kit` there alone, the file's other keys as they are (without a file, the
// whole test/DTF record with it). Done, or why the file was not written.
write_result save_stored_calibration_kit(const calibration_kit& kit);

// --- load routines: true when the record came from its file ---------------------------
// A missing file gives the record its defaults and writes the file (result false); for
// the system file the board clock's offset is then 0.
// A file that exists but cannot be read leaves the record as it was and is not
// overwritten (result false).
bool load_system_setting();
bool load_user_info_setting();
// Also rebuilds the distance-to-fault kernels for the loaded sweep.
bool load_signal_setting();
// A loss line with a point missing or out of range is dropped whole (the stored loss
// holds flat).
bool load_cable_setting();
bool load_devtest_setting();
bool load_gain_table();
// Applies the spectrum defaults first, every time.
bool load_spectrum_setting();
// Applies the power-meter defaults first, every time; the stored device type is not
// read back (the attached meter reports it).
bool load_tpm_dev_setting();
bool load_keyword_setting(QString* keyword0, QString* keyword1, QString* keyword2);

// Whether an import may bring a record in: every stored value within the range its
// entry applies (or its default) and the pairs apart as the entries keep them, so that
// the loader keeps the whole record at the next start.
struct spectrum_setting;
bool spectrum_setting_storable(const spectrum_setting& s);
// What the last load_devtest_setting could not read while a calibration is stored: the
// kit it was measured with (no file, a refused one, a damaged record), or the kit in
// force. Start-up tells the user from these.
struct devtest_kits_unread {
    bool stored_kit = false;
    bool kit_in_force = false;
};
devtest_kits_unread devtest_kits_unread_at_last_load();


// --- the board clock ----------------------------------------------------------------------
// The board clock's offset (hw_clock_offset_ms) is kept in the system settings file under
// this key of its group, in decimal milliseconds: load_system_setting() hands it to the
// board, save_system_setting() writes the offset in force.
// The key: k_clock_offset_key (settings_names.h).
// The offset a stored text stands for: 0 when the text is not a decimal integer (a missing
// key too) or would put the clock outside the years it can be set to.
qint64 clock_offset_value(const QString& text);
// Stores the offset in force at once, alone, so that a set clock survives however the
// program is left; the other keys of the file keep their text. Without a system settings
// file the whole record is written with it. Done, or why the file was not written.
write_result save_board_clock();
