#pragma once
#include "app/base/file_io.h"

#include <QStringList>

// Failed stores of the settings directory since the program started: settings files
// (any write_ini_entries that failed) and the last calibration file, each with the cause
// its own write came back with. A screen takes the counts when the user acts and asks
// afterwards what its action could not keep (full or write-protected), so that it is
// said once, however many files it took, and with the cause of those stores, never of
// a later one. Counted from any thread.
struct store_failures {
    int settings = 0;
    int calibration = 0;
};
store_failures store_failure_counts();

// What a store of settings files came to: done (true as a bool), or the files ("Signal
// Setting.ini") not written, each once in the order they failed, and why (the first
// cause the disk named among them; other when none did).
struct settings_store_result {
    QStringList not_stored;
    write_failure cause = write_failure::none;
    explicit operator bool() const { return not_stored.isEmpty(); }
    // Counts in the store of `file` ("/SignalSetting.ini" or "SignalSetting.ini").
    void add(const QString& file, const write_result& written);
};

// What the stores since `before` (store_failure_counts() taken when the user acted)
// could not keep: the settings files with the cause of their failures, and whether the
// calibration failed, with its cause.
struct stores_not_kept {
    settings_store_result settings;
    bool calibration = false;
    write_failure calibration_cause = write_failure::none;
};
stores_not_kept stores_not_kept_since(const store_failures& before);
// The names of the settings files whose stores failed since `before`, each once, in the
// order they failed.
QStringList settings_files_not_stored(const store_failures& before);
// Counts a last calibration file that could not be written, for `cause`.
void note_calibration_store_failure(write_failure cause);

// Counts a settings file (its name, "SignalSetting.ini") that could not be written, for
// `cause`: write_ini_entries on every failure.
void note_settings_store_failure(const QString& file_name, write_failure cause);
// The settings files of the failures counted from `from` up to (not including) `to`,
// with their cause. Only the latest 64 failures are held: those of an action a screen
// took the counts around.
settings_store_result settings_failed_between(int from, int to);

// --- the words a screen says of them ------------------------------------------------
// The first line of a box for settings files that could not be stored, naming them
// ("SignalSetting.ini"): "The settings could not be saved: " and the names.
QString settings_not_saved_line(const QStringList& files);
// Both lines of that box: the files, then why (when the disk said) and that at the next
// start they return to their stored or default values.
QStringList settings_not_saved_lines(const settings_store_result& result);
// What the user changed and the disk could not keep: the lines that say so for every
// kind of store in `lost`, "The settings could not be saved" and "The calibration could
// not be saved"; empty when all was stored.
QStringList not_saved_lines(const stores_not_kept& lost);
