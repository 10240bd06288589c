#pragma once
// Whole-file reads and writes for the files the program keeps (settings, calibration,
// memory traces): a file is replaced in one step or left as it was.
#include <QByteArray>
#include <QString>

class QPixmap;

// The whole file; false when it cannot be opened or read.
bool read_file_bytes(const QString& path, QByteArray* bytes);

// Writes `bytes` under a temporary name beside `path` and renames it into place, so a
// reader sees the old file or the new one, never a part. False, with the old file
// untouched and `error` (when given) saying why, when it cannot be written.
bool write_file_whole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies the file `from` to `to` the same way: written beside `to` under a temporary
// name, checked and renamed into place, or removed when it cannot be written whole (a
// full disk, a stick pulled), so that `to` is whole or as it was. False then.
bool copy_file_whole(const QString& from, const QString& to, QString* error = nullptr);

// Stores `picture` as PNG the same way: encoded in memory and written by
// write_file_whole, so that a full disk leaves the old file (or none), never a cut
// picture. False then. `png`, when given, receives the bytes written.
bool write_picture_whole(const QString& path, const QPixmap& picture, QByteArray* png = nullptr);
