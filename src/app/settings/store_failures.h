#pragma once
#include "app/base/file_io.h"

#include <QStringList>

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

// Counts a settings file (its name, "SignalSetting.ini") that could not be written, for
// `cause`: write_ini_entries on every failure.
void note_settings_store_failure(const QString& file_name, write_failure cause);
// The names of the settings files of the failures counted from `from` up to (not
// including) `to`, each once, in the order they failed. Only the latest 64 failures are
// held: those of an action a screen took the counts around.
QStringList settings_files_failed_between(int from, int to);
