#pragma once
// The calibration screen's plain functions: the raw curves of the three standards, the
// two files of the stored full-band calibration as the calibration writes them, the
// module port file and the colours of the calibration state.
#include "app/base/file_io.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

#include <complex>

namespace calibration_core {

using cplx = std::complex<double>;

// --- raw curves --------------------------------------------------------------------
// Samples drawn per curve for an n-point sweep: n + 2 up to 550 points (the curve runs
// on to the axis end by mirroring its last points), n beyond.
int curve_sample_count(int n);
// Abscissae 0, span/n, 2 span/n ... for curve_sample_count(n) samples.
QVector<double> curve_x(double span, int n);
// Level of a raw point as drawn: 10 - 10 log10(magnitude * 10^(-gain/20)), the
// product taken as 0.00001 when it is not positive (a zeroed buffer draws at 60).
double curve_level(double magnitude, double gain_db);
// Levels of one standard's first n points (magnitude and gain columns hold at least
// n values), extended by mirroring for n <= 550, with the spikes removed and the
// 7-point smoothing applied over the n measured points when `smooth` is set.
QVector<double> curve_levels(const double* magnitude, const double* gain, int n, bool smooth);
// A point more than 3 above or below both neighbours becomes their mean (points
// 1..n-3, left neighbour as already corrected). Nothing for n <= 3.
void remove_spikes(double* y, int n);
// In-place weighted mean 1,2,3,4,3,2,1 / 16 centred on points 3..n-4; the first and
// last three points keep their values. Nothing for n <= 6.
void smooth_levels(double* y, int n);

// --- points offered --------------------------------------------------------------------
// Whether a points index is one the calibration offers (0..3: 137 to 1103 points).
// The 2207-point index does not fit the raw buffers and is never measured.
bool offered_points_index(int points_index);

// --- stored full-band calibration files ------------------------------------------------
// A term vector's values as an array of n points (0 where the vector is shorter).
QVector<cplx> term_values(const void* gsl_term, int n);
// n frequencies evenly from start to stop (MHz).
QVector<double> sweep_axis(double start, double stop, int n);
// A mark new for every pair of kit files written together (16 hexadecimal digits). Two
// files of one grid but not of one write (a stop between the two, a file copied in)
// hold no calibration; only the mark tells them apart.
QString new_kit_pair_stamp();
// The four header lines: identity (with the pair's stamp beside it when there is one),
// point count, start, stop, each field followed by ",".
QByteArray kit_file_header(const QString& id, const QString& stamp, int n, double start, double stop);
// Kit file: the header and one line per point of T1, T2, T3 (real, imaginary).
QByteArray kit_t_file_text(const QString& id, const QString& stamp, double start, double stop,
                           const QVector<cplx>& t1, const QVector<cplx>& t2, const QVector<cplx>& t3);
// Measured file: the header and one line per point of the open, short and load raw
// points (phase, magnitude, gain from raw[slot][column][i]) and X1, X2, X3.
QByteArray kit_x_file_text(const QString& id, const QString& stamp, double start, double stop,
                           const double (*raw)[4][1536], const QVector<cplx>& x1, const QVector<cplx>& x2,
                           const QVector<cplx>& x3);
// Writes both files of the stored calibration into `dir` as a pair: either both are
// replaced whole or, when one cannot be written, both stay as they were. False then,
// with the cause of the write that failed.
write_result write_kit_files(const QString& dir, const QByteArray& t_text, const QByteArray& x_text);

// --- module port file ------------------------------------------------------------------
// The serial device named by "port_ecal.ini": each line split at commas, empty fields
// dropped, the first field of the last line that has one; `current` when no line has.
QByteArray port_from_ini(const QByteArray& text, const QByteArray& current);
// The port the file at `path` names by that rule; `current` when there is no file or it
// is larger than a port file can be (k_small_file_max_bytes, not read) or no regular
// file; one refused is noted for the user (note_refused_file).
QByteArray port_from_file(const QString& path, const QByteArray& current);

// --- calibration state -----------------------------------------------------------------
// Text colour of "Cal.On" / "Cal.Off" on the screen background of a display mode:
// green and red of a shade that reads on the light and on the dark schemes.
QColor cal_state_color(bool on, int mode);
QString cal_state_style(bool on, int mode);
// The mark beside a calibration state (the calibration and each standard done or not) on
// the screen background of a display mode: a filled green dot when done, a red ring when
// not, each of a shade that stands out from it at 3:1, as the status line's dots
// (g_status_dots) do from the title strip; the two differ in lightness over most of the
// dot (the ring's hollow against the filled dot), not in hue alone.
QString cal_state_dot(bool on, int mode);

} // namespace calibration_core
