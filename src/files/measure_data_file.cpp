#include "files/measure_data_file.h"

#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace measure_data_file {

namespace {
QString num(double v)
{
    return QString::number(v, 'g', 6);
}

// A missing, non-numeric or non-finite field reads as 0: "nan" or "inf" in an edited
// file must not reach the trace, the scale or the marker search.
double cell(const QVector<QStringList>& rows, int row, int field)
{
    if (row < 0 || row >= rows.size() || field < 0 || field >= rows[row].size())
        return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(rows[row][field].trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString text_cell(const QVector<QStringList>& rows, int row, int field)
{
    if (row < 0 || row >= rows.size() || field < 0 || field >= rows[row].size())
        return QString();
    return rows[row][field];
}
} // namespace

QString type_tag(int mode)
{
    static const char* const tags[5] = {"DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL"};
    return mode >= 0 && mode < 5 ? QString::fromLatin1(tags[mode]) : QString();
}

QString file_text(int mode, const QString& date_time)
{
    if (mode < 0 || mode > 4)
        return QString();
    const int n = current_points();
    QString out;
    QTextStream s(&out);
    s << g_data_file_header_keys[0] << ',' << type_tag(mode) << '\n';
    s << g_data_file_header_keys[1] << ',' << num(g_signal_setting.start_freq) << '\n';
    s << g_data_file_header_keys[2] << ',' << num(g_signal_setting.stop_freq) << '\n';
    s << g_data_file_header_keys[3] << ',' << QString::number(n) << '\n';
    s << g_data_file_header_keys[4] << ',' << num(g_devtest_setting.start_distance) << '\n';
    s << g_data_file_header_keys[5] << ',' << num(g_devtest_setting.end_distance) << '\n';
    s << g_data_file_header_keys[6] << ',' << date_time << '\n';
    const double* row = g_trace_pages[0][mode];
    for (int i = 0; i < n; ++i) {
        if (mode <= 1) {
            s << num(g_x_axis[i]) << ',' << num(row[i]);
        } else {
            s << QStringLiteral("%1").arg(g_freq_axis[i], 10, 'f', 4) << ',' << num(row[i]);
            if (mode != 4)
                s << ',' << num(g_phase_deg[i]);
        }
        if (i + 1 < n)
            s << '\n';
    }
    s.flush();
    return out;
}

bool write_file(const QString& path, int mode, const QString& date_time)
{
    const QString text = file_text(mode, date_time);
    if (text.isEmpty())
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

import_status import_file(const QString& path, int mode)
{
    if (mode < 0 || mode > 4)
        return wrong_type;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return cannot_open;
    QVector<QStringList> rows;
    QTextStream in(&f);
    while (!in.atEnd() && rows.size() < 4096) {
        QStringList fields = in.readLine().split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.size() > 9)
            fields = fields.mid(0, 9);
        rows.append(fields);
    }
    if (text_cell(rows, 0, 1) != type_tag(mode))
        return wrong_type;
    const double start = cell(rows, 1, 1);
    const double stop = cell(rows, 2, 1);
    // A zero or reversed span cannot be drawn nor indexed; a 2207-point file cannot
    // be swept by the instrument.
    if (start < 1.0 || stop > 6000.0 || !(stop > start))
        return out_of_range;
    int points_index = 0;
    const QString points_text = text_cell(rows, 3, 1).trimmed();
    for (int i = 0; i < 6; ++i) {
        if (g_points_text[i] == points_text) {
            points_index = i;
            break;
        }
    }
    if (points_index > 3)
        return out_of_range;
    const int n = points_for_index(points_index);
    const int first = text_cell(rows, 6, 0) == g_data_file_header_keys[6] ? 7 : 6;
    // Distances the settings cannot hold (negative, reversed or empty, beyond the
    // 4921.2 ft cap) would run the distance axis backwards or leave it empty: a DTF file
    // carrying them is refused; in the other modes they are not taken over.
    double start_distance = cell(rows, 4, 1);
    double end_distance = cell(rows, 5, 1);
    const bool distances_ok = start_distance >= 0.0 && end_distance > start_distance
                              && end_distance <= k_max_distance_cap;
    if (!distances_ok) {
        if (mode <= 1)
            return out_of_range;
        start_distance = g_devtest_setting.start_distance;
        end_distance = g_devtest_setting.end_distance;
    }

    g_signal_setting.start_freq = start;
    g_signal_setting.stop_freq = stop;
    g_signal_setting.points_index = points_index;
    g_devtest_setting.start_distance = start_distance;
    g_devtest_setting.end_distance = end_distance;
    for (int i = 0; i < n; ++i) {
        const int r = first + i;
        if (mode <= 1)
            g_x_axis[i] = cell(rows, r, 0);
        else if (mode != 4)
            g_phase_deg[i] = cell(rows, r, 2);
        g_trace_pages[0][mode][i] = cell(rows, r, 1);
    }
    std::copy(g_trace_pages[0][mode], g_trace_pages[0][mode] + n, g_trace_pages[2][mode]);
    return imported;
}

} // namespace measure_data_file
