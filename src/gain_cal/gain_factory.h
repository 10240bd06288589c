#pragma once
// The factory gain-calibration screen's plain parts: the texts of its front-end keys,
// the gain-key cycle, and the raw-data files of a single capture and of a sweep (name,
// rows, a name that never replaces an earlier file).
#include "gain_cal/gain_frontend.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A sweep keeps one level per frequency in a trace row of this length.
constexpr int k_factory_sweep_max_points = 4096;

// Texts of the -10 dB, -32 dB and path keys for a state (translated).
QString att10_key_text(bool on);
QString att32_key_text(bool on);
QString rx_path_key_text(int path);
// "Gain:" and the nominal 3 x mask right-aligned in two characters, then "dB".
QString gain_key_text(int mask);
// 0 -> 1 -> 2 -> 4 -> 8 -> 0: one stage at a time; any other value restarts at 0.
int next_gain_mask(int mask);

// "RawData/RawData_Input_3400Mhz_0dB_-10dB[Off]_-32dB[Off]_<stamp>" without extension;
// a sweep names start, stop and step. The stamp uses the translated date format.
QString raw_data_stem(const frontend_setting& fe, bool sweep, const QDateTime& when);
// stem + ".csv", or stem + "_1.csv", "_2.csv" ... when that name is taken.
QString unused_raw_data_path(const QString& stem);

// Rows "a,b,\n" of a capture, and "f,level,\n" of a sweep (f = start + i x step).
QByteArray capture_rows(const double* chan_a, const double* chan_b, int n);
QByteArray sweep_rows(double start, double step, const double* levels, int n);

// Writes a raw-data file whole under a name not yet taken; the path written, or an
// empty string when it could not be written, with `why` set to the cause in the user's
// words (write_failure_reason).
QString write_raw_data(const QString& stem, const QByteArray& rows, QString* why);
