#pragma once
// The whole of a file a test wrote or the program stored, as the test checks it: the
// test knows the file is small and regular, which the program's own reader may not
// assume (read_file_within).
#include <QByteArray>
#include <QFile>
#include <QString>

inline bool read_file_bytes(const QString& path, QByteArray* bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}
