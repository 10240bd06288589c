#pragma once
// What the calibration and memory-trace files share in their readers and writers: a
// cell of a table, a number appended as the files write it, a whole file written and its
// failure logged, a term vector, the calibration flags cleared.
#include "app/file_io.h"
#include "engine/engine_calibration.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace cal_file_parts {

// The text of a cell; empty for one outside the table.
QString cell_text(const QVector<QStringList>& table, int row, int column);
// A cell as a decimal integer; 0 when it is none.
int cell_integer(const QVector<QStringList>& table, int row, int column);
// Writes a whole file; a failure is logged and reported.
write_result write_file(const QString& path, const QByteArray& bytes);
void append_value(QByteArray& out, double v);
// N x 1 term vector from separate real and imaginary arrays.
gsl_matrix_complex* make_vector(const double* re, const double* im, int n);
void clear_calibration_flags();

} // namespace cal_file_parts
