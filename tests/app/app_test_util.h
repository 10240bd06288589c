#pragma once
// Small helpers shared by the start-up and settings-file tests.
#include "app/state/state_globals.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The settings or calibration file `file` ("/Name.ini") in the data directory.
inline QString path_of(const QString& file)
{
    return g_data_dir + file;
}

// The whole file, or nothing when it cannot be read.
inline QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
