#pragma once
// Small helpers shared by the start-up and settings-file tests.
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/base/file_io.h"
#include "engine/engine_calibration.h"
#include "calibration_in_force_setup.h"
#include "reference_kit_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <utime.h>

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

// Dates a file or folder back to 1 January 2000, so that any later write shows in its
// time stamp at once (no waiting for the clock to move on). False when it cannot.
inline bool date_back(const QString& path)
{
    const utimbuf t{946684800, 946684800};
    return utime(QFile::encodeName(path).constData(), &t) == 0;
}

// A calibration of the current sweep from the built-in reference sweeps.
inline void make_calibration()
{
    const int n = current_points();
    put_reference_standards(n);
    QVERIFY(calculate_abc(1));
}

