#pragma once
// Stored files the program did not read, or read only in part: one that is no regular
// file (a FIFO, a device, a socket) or is larger than its kind holds, and one that is a
// regular file holding what cannot be read. Their reader notes each with what it did to
// the file and what stands in its place; the user is told once, by start-up over the
// main menu or by the screen that read it as it opens, with the cause (and the size
// found), and the log keeps the rest.
#include "app/base/file_io.h"

#include <QString>
#include <QStringList>

// Notes the file at `path`, refused as `found` says, with `outcome` (a text of the
// "QObject" catalogue, marked with QT_TRANSLATE_NOOP: "The built-in list is shown and
// stored in its place") for what stands in its place and what became of the file. When
// `not_stored` is a cause, the outcome tells of a write that failed, and the cause
// follows it. Any other status is not noted. A file is told once in a program's run for
// each cause: one noted or told already for the same cause is not noted again, so that
// a screen opened again, or a key that reads the file again, brings no second box.
void note_refused_file(const QString& path, const bounded_read& found, const char* outcome,
                       write_failure not_stored = write_failure::none);

// Notes the regular file at `path` as read without some of what it holds: `cause` (a
// "QObject" text, its "%1" replaced by `detail` when given) says what could not be read,
// `outcome` what stands in its place and what became of the file. Told once in a run,
// as note_refused_file.
// A file noted so again before it is told replaces what its telling says.
void note_unread_file(const QString& path, const char* cause, const QString& detail, const char* outcome);
// Whether the file at `path` is noted as read in part and not yet told.
bool unread_file_pending(const QString& path);

// The files noted since the last take, in the language now in force (the settings are
// read before their language comes into force), each once: "<file name>: <why>.
// <outcome>" (read_refusal_text, with the size found). The list is empty afterwards.
QStringList take_refused_files();
