#pragma once
// The settings files of the settings directory g_data_dir as INI files: their paths, the
// bound of what is read as one, and the read and the whole-file write of a group's keys.
// A write that fails is counted (store_failures.h).
#include "app/base/file_io.h"
#include "app/settings/ini_text.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Path of a settings file: g_data_dir followed by the name ("/SystemSetting.ini").
QString settings_file_path(const QString& file_name);

// The largest settings file taken as one. The largest a save writes is a cable or signal
// name stored over the PC link (a frame holds 100 KB) with every character escaped,
// under 1 MB; a bigger file is damage, which would otherwise cost seconds and hundreds
// of megabytes at every start and save.
constexpr qint64 k_settings_file_max_bytes = 4 * 1024 * 1024;
// True for a file at `path` that is there but is no settings file to read: larger than
// k_settings_file_max_bytes, or not a regular file (a FIFO would hold its reader; a
// folder).
bool settings_file_refused(const QString& path);

// Sets `entries` under `group` in the INI file at `path` and replaces the file in one
// step. Of the keys the file held, those of `own_keys` under `group` stay (every key
// when `own_keys` is null); an oversized file, or one that is no regular file (a FIFO,
// which would hold the write until a writer came; a link), is replaced, not read. Done,
// or why not (the file unchanged) when the existing file cannot be read or the new one
// cannot be written; `error` then says why in the log's words.
write_result write_ini_entries(const QString& path, const QString& group,
                       const QVector<ini_entry>& entries, QString* error = nullptr,
                       const QStringList* own_keys = nullptr);

// Reads the text of each key under `group` (missing keys give empty text), parsing the
// file in memory by the settings class's rules, so that a read writes nothing. False
// when the file does not exist, is oversized or cannot be read; `texts` is then left
// empty. A damaged
// value (see screen_ini_text) gives empty text too, and its key is listed in `damaged`.
// `codec` is the file's text codec (the settings class's default when null).
bool read_ini_entries(const QString& path, const QString& group, const QStringList& keys,
                      QStringList* texts, QStringList* damaged = nullptr,
                      const char* codec = nullptr);
