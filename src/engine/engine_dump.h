#pragma once
// Debug dumps of the engine ("RawData/..." below the working directory): text built in
// memory, numbers in printf's "%g" form, written whole or not at all.
#include <QByteArray>
#include <QString>

// Appends v with six significant digits ("%g": 6000, 1.5e-05), then a comma when
// trailing_comma is set.
void dump_append(QByteArray& out, double v, bool trailing_comma = true);
// Writes data to path whole (write_file_whole); false when the file cannot be written.
bool dump_write(const QString& path, const QByteArray& data);
