#pragma once
// The settings files a load did not read whole: one refused (too large, no regular
// file) and replaced by its defaults, and one holding values that could not be read.
// Each is noted for the user once (refused_files.h), and start-up asks which of them
// stood behind a stored calibration it kept off.
#include "app/base/file_io.h"

#include <QString>
#include <QStringList>

namespace settings_io {

// Notes the settings file `file` (its name, "/SignalSetting.ini") as refused, found as
// `found` says: the load gives the defaults, and note_settings_replaced tells it.
void note_settings_refused(const QString& file, const bounded_read& found);
// Forgets a refused file noted and not yet told: a load that refuses nothing.
void forget_refused_settings_file();
// Tells the settings file `file` of which `unread` (its keys) could not be read,
// `read_any` when anything of it was: the defaults stand for what was not read, the file
// stays.
void note_settings_unread(const QString& file, const QStringList& unread, bool read_any);
// Tells the settings file `file` the last load refused as replaced by its defaults,
// `stored` in its place or not (with the cause the store came back with); nothing for a
// file not refused. Called once the store has run: the box says what the disk holds.
void note_settings_replaced(const QString& file, const write_result& stored);
// The settings files not read whole (refused, or holding values that could not be read)
// since the last forget.
bool settings_file_not_read_whole(const QString& file);
void forget_settings_files_not_read_whole();

} // namespace settings_io
