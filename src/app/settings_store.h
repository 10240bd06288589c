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
// (app/stored_limits.h): a value outside it, a key that is missing or holds no value of
// its form (a file a power cut left empty, one of another encoding), takes the field's
// default, and so does a pair the entries keep apart (start and stop) that lies too
// close; no other value changes. A hand-edited or damaged file thus never gives a
// screen a value its entry refuses, nor a lookup or loop outside its buffers.
#include "app/file_io.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// --- text forms of the values ----------------------------------------------------
// integer: decimal digits; number: at most six significant digits, the shorter of
// fixed and exponent notation (1234.5678 -> "1234.57", 1500000 -> "1.5e+06");
// flag: "0" or "1"; text: unchanged.
QString ini_integer_text(int32_t value);
QString ini_number_text(double value);
QString ini_flag_text(uint8_t value);
// Text that is not a decimal integer (also empty text) gives 0. The loaders do not
// take that 0: a key of a settings file that holds no value of its form takes the
// field's default.
int32_t ini_integer_value(const QString& text);
// Text that is not a finite number in the C locale gives 0.0.
double ini_number_value(const QString& text);
// 1 for any non-zero integer, else 0.
uint8_t ini_flag_value(const QString& text);

// --- generic INI access -------------------------------------------------------------
// One key of a group and its text.
struct ini_entry {
    QString key;   // with its leading "/", e.g. "/LanguageIndex"
    QString text;
};

// Path of a settings file: g_data_dir followed by the name ("/SystemSetting.ini").
QString settings_file_path(const QString& file_name);

// The largest settings file taken as one. The largest a save writes is a cable or signal
// name stored over the PC link (a frame holds 100 KB) with every character escaped,
// under 1 MB; a bigger file is damage, which would otherwise cost seconds and hundreds
// of megabytes at every start and save.
constexpr qint64 k_settings_file_max_bytes = 4 * 1024 * 1024;
// True for a file at `path` that is there but is no settings file to read: larger than
// k_settings_file_max_bytes, or not a regular file (a FIFO would hold its reader).
bool settings_file_refused(const QString& path);

// Sets `entries` under `group` in the INI file at `path` and replaces the file in one
// step. Of the keys the file held, those of `own_keys` under `group` stay (every key
// when `own_keys` is null); an oversized file, or one that is no regular file (a FIFO,
// which would hold the write until a writer came; a link), is replaced, not read. False (and the file
// unchanged) when the existing file cannot be read or the new one cannot be written;
// `error` then says why.
bool write_ini_entries(const QString& path, const QString& group,
                       const QVector<ini_entry>& entries, QString* error = nullptr,
                       const QStringList* own_keys = nullptr);

// Failed stores of the settings directory since the program started: settings files
// (any write_ini_entries that failed) and the last calibration file. A screen takes the
// counts when the user acts and compares them afterwards, so that what the user changed
// and the disk could not keep (full or write-protected) is said once, however many
// files it took. Counted from any thread.
struct store_failures {
    int settings = 0;
    int calibration = 0;
};
store_failures store_failure_counts();
// The names of the settings files ("SignalSetting.ini") whose stores failed since
// `before`, each once, in the order they failed.
QStringList settings_files_not_stored(const store_failures& before);
// Counts a last calibration file that could not be written, for `cause`.
void note_calibration_store_failure(write_failure cause);
// The cause of the last failed store counted (write_failure of file_io.h, as an int
// so that it is kept from any thread).
int last_store_failure();

// Reads the text of each key under `group` (missing keys give empty text), parsing the
// file in memory by the settings class's rules, so that a read writes nothing. False
// when the file does not exist, is oversized or cannot be read; `texts` is then left
// empty. A damaged
// value (see screen_ini_text) gives empty text too, and its key is listed in `damaged`.
// `codec` is the file's text codec (the settings class's default when null).
bool read_ini_entries(const QString& path, const QString& group, const QStringList& keys,
                      QStringList* texts, QStringList* damaged = nullptr,
                      const char* codec = nullptr);

// Settings files hold plain texts only. A value in one of the settings class's encoded
// forms ("@Variant(...)", "@ByteArray(...)", "@Rect(...)" and the like), which the
// program never writes, is damage, and decoding it can bring the settings class down
// (a polygon that claims millions of points). Returns the INI text with every such
// value replaced by one that reads as no value; everything else is kept byte for byte.
// Saving parses only screened text; reading takes no value in these forms either.
QByteArray screen_ini_text(const QByteArray& bytes);

// --- file and group names -------------------------------------------------------------
extern const QString k_system_setting_file;   // "/SystemSetting.ini"
extern const QString k_user_info_file;        // "/UserInfoSetting.ini"
extern const QString k_signal_setting_file;   // "/SignalSetting.ini"
extern const QString k_cable_setting_file;    // "/CableSetting.ini"
extern const QString k_devtest_setting_file;  // "/DevTestSetting.ini"
extern const QString k_gain_setting_file;     // "/GainSetting.ini"
extern const QString k_keyword_setting_file;  // "/KeywordSetting.ini"
extern const QString k_spectrum_setting_file; // "/SpectrumSetting.ini"
extern const QString k_tpm_setting_file;      // "/TpmDevSetting.ini"
// Names of the settings files the instrument reserves but nothing reads or writes.
extern const QString k_dev_agc_setting_file;  // "/DevAgcSetting.ini"
extern const QString k_dpm_setting_file;      // "/DpmDevSetting.ini"
extern const QString k_spm_setting_file;      // "/SpmDevSetting.ini"

// --- save routines: true when the file was written ------------------------------------
bool save_system_setting();
bool save_user_info_setting();
bool save_signal_setting();
bool save_cable_setting();
bool save_devtest_setting();
bool save_gain_table();
bool save_spectrum_setting();
bool save_tpm_dev_setting();
bool save_keyword_setting(const QString& keyword0, const QString& keyword1,
                          const QString& keyword2);
// System, signal, cable and test/DTF files, in this order; true when all four were
// written (a failure does not stop the others). The screens tell the user of a failure
// through the store-failure counts (tell_if_not_saved), which each failed settings
// write bumps.
bool save_system_setting_all();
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
// Stores the files of `records` in save_system_setting_all's order; true when all were
// written (a failure does not stop the others, and each is counted as any store is).
bool save_settings_records(settings_records records);

// True when the signal settings file holds the sweep in force (start, stop and points
// index, as a save would write them), so that the next start reads this sweep.
bool signal_sweep_stored();
// True when the test/DTF settings file records `kit` as the stored calibration's kit,
// as a save would write it (an unrecorded kit: no record, or no file).
struct calibration_kit;
bool stored_calibration_kit_stored(const calibration_kit& kit);
// Records `kit` there alone, the file's other keys as they are (without a file, the
// whole test/DTF record with it). True when the file was written.
bool save_stored_calibration_kit(const calibration_kit& kit);
// The sweep and the kits the next start would read from the signal and test/DTF settings
// files, by the loaders' own rules; false when either file is missing or cannot be read.
struct stored_start {
    double start = 0.0;
    double stop = 0.0;
    int points_index = 0;
    int kit_type = 0;
    double open_phase = 0.0;
    double short_phase = 0.0;
    int cal_kit_type = -1;
    double cal_open_phase = 0.0;
    double cal_short_phase = 0.0;
};
bool read_stored_start(stored_start* out);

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

// Start-up: the defaults, then the user-information, system, signal, cable and test/DTF
// files, then the last calibration file. The cable loss is taken from the cable's loss
// line for the sweep loaded.
void load_all_setting();
// Whether the last calibration file load_all_setting found was refused as damaged (the
// log says why): the calibration is off, the file as it was, and the user is told once.
bool stored_calibration_damaged_at_start();
// Whether load_all_setting left a stored calibration off because the test/DTF settings
// could not say which kit it goes with: the file missing, refused or unreadable, the
// calibration's kit record damaged or in part, or the kit in force read in part. Only a
// file of an older installation (its kit whole, no record at all) counts as naming the
// calibration's kit. The calibration stays off, the file as it was; the user is told once.
bool stored_calibration_kit_unread_at_start();
// Why that file was not read at all ("It is too large: 3.22 GB", "It is not a regular
// file"); empty when it was read (and refused for what it holds) or was not there.
QString stored_calibration_refusal_at_start();
// The settings files of the sweep and kit (SignalSetting.ini, DevTestSetting.ini) that
// start-up could not read whole, when for their defaults the stored calibration stayed
// off (its sweep or kit is not the one in force) and no kit of it was told unread; else
// empty. The calibration's file stays as it was.
QStringList calibration_settings_not_read_at_start();
// The settings files load_all_setting could not write (it writes the files it finds
// missing: a first start on a write-protected disk), each once, and in *cause why.
QStringList settings_files_not_stored_at_start(write_failure* cause);

// --- the board clock ----------------------------------------------------------------------
// The board clock's offset (hw_clock_offset_ms) is kept in the system settings file under
// this key of its group, in decimal milliseconds: load_system_setting() hands it to the
// board, save_system_setting() writes the offset in force.
extern const QString k_clock_offset_key; // "/ClockOffsetMs"
// The offset a stored text stands for: 0 when the text is not a decimal integer (a missing
// key too) or would put the clock outside the years it can be set to.
qint64 clock_offset_value(const QString& text);
// Stores the offset in force at once, alone, so that a set clock survives however the
// program is left; the other keys of the file keep their text. Without a system settings
// file the whole record is written with it. True when the file was written.
bool save_board_clock();
