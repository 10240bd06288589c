/*
 * Helpers for calibration CSV files: bounds-checked cell reads, number formatting, whole-file
 * writes with logging, and term vectors built from split arrays. clear_calibration_flags alone
 * changes shared state.
 */
#include "app/cal_file_parts.h"

#include "app/csv_number_text.h"
#include "app/state/state_globals.h"
#include "engine/engine_calibration.h"

#include <vector>

namespace cal_file_parts {

QString cell_text(const QVector<QStringList>& table, int row, int column)
{
    if (row < 0 || row >= table.size() || column < 0 || column >= table[row].size())
        return QString();
    return table[row][column];
}

int cell_integer(const QVector<QStringList>& table, int row, int column)
{
    bool ok = false;
    const int v = cell_text(table, row, column).toInt(&ok, 10);
    // Text such as 3.5 or an absent cell gives 0, just like a real 0; a caller that must tell them
    // apart has to parse cell_text itself.
    return ok ? v : 0;
}

// Writes a whole file; a failure is logged and reported.
write_result write_file(const QString& path, const QByteArray& bytes)
{
    QString error;
    const write_result written = write_file_whole(path, bytes, &error);
    if (!written)
        qWarning("%s", qPrintable(error));
    return {write_failure_at(path, written.cause), written.error};
}

void append_value(QByteArray& out, double v)
{
    // No separator is added; the caller appends the comma or newline.
    out += csv_number(v).toLatin1();
}

// N x 1 term vector from separate real and imaginary arrays.
gsl_matrix_complex* make_vector(const double* re, const double* im, int n)
{
    std::vector<cplx> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = cplx(re[i], im[i]);
    return make_term_vector(v.data(), n);
}

void clear_calibration_flags()
{
    // Raw standards and error terms stay in place; just the flags drop.
    g_cal_on = 0;
    g_cal_std_done[0] = g_cal_std_done[1] = g_cal_std_done[2] = 0;
}
} // namespace cal_file_parts
