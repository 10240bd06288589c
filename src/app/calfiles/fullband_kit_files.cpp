#include "app/calfiles/fullband_kit_files.h"

#include "app/base/board.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/base/file_io.h"
#include "app/calfiles/calibration_data_rule.h"
#include "app/settings/ini_files.h"
#include "app/state/state_globals.h"
#include "app/base/stored_limits.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace fullband_kit {

namespace {
// The first standard refused since the files were last looked at anew.
QString g_refusal;

QString standard_name(int standard)
{
    switch (standard) {
    case 0: return QCoreApplication::translate("QObject", "open");
    case 1: return QCoreApplication::translate("QObject", "short");
    default: return QCoreApplication::translate("QObject", "load");
    }
}

// A kit file's standards as a module can have them: none reflects more than it receives
// (an open of 0.98 or a load of 0.0001, as a real module's data holds, pass).
bool kit_standards_possible(const QString& path, const ecal_file& f)
{
    for (int k = 0; k < 3; ++k) {
        const auto& re = f.columns[static_cast<size_t>(2 * k)];
        const auto& im = f.columns[static_cast<size_t>(2 * k + 1)];
        for (int r = 0; r < f.m; ++r) {
            if (kit_standard_possible(re[static_cast<size_t>(r)], im[static_cast<size_t>(r)]))
                continue;
            const double magnitude = std::hypot(re[static_cast<size_t>(r)], im[static_cast<size_t>(r)]);
            const double mhz = f.m == 1 ? f.sf : f.sf + (f.ef - f.sf) * r / (f.m - 1);
            qWarning("%s refused: the standard %d reflects %g at data line %d", qPrintable(path), k + 1, magnitude,
                     r + 1);
            if (g_refusal.isEmpty())
                g_refusal = QCoreApplication::translate("QObject",
                                                        "Its kit file's %1 reflects %2 at point %3 (%4 MHz), more "
                                                        "than any standard can")
                                .arg(standard_name(k), QString::number(magnitude, 'g', 6), QString::number(r + 1),
                                     QString::number(mhz, 'g', 6));
            return false;
        }
    }
    return true;
}

// Reads the file `name` of the settings directory and checks it: `columns` columns of at
// most `max_points` points.
bool read_ecal_file(const QString& name, int columns, int max_points, ecal_file* out)
{
    const QString path = settings_file_path(name);
    QByteArray bytes;
    if (!read_file_within(path, k_cal_file_max_bytes, &bytes))
        return false;
    const QVector<QStringList> table = parse_csv_table(bytes, k_cal_file_max_lines, columns);
    if (csv_table_has_gap(table)) {
        qWarning("%s refused: a line with an empty field", qPrintable(path));
        return false;
    }
    bool ok_m = false, ok_sf = false, ok_ef = false;
    const double m_value = csv_cell_number(table, 1, 0, &ok_m);
    const double sf = csv_cell_number(table, 2, 0, &ok_sf);
    const double ef = csv_cell_number(table, 3, 0, &ok_ef);
    // The grid must be finite, ordered and inside the band, or its spacing is no number.
    if (!ok_m || !ok_sf || !ok_ef || !(m_value >= 1.0) || !(m_value < max_points + 1.0) || !(ef > sf)
        || !(sf >= k_min_sweep_freq) || !(ef <= k_max_sweep_freq)) {
        qWarning("%s refused: point count or frequency range out of bounds", qPrintable(path));
        return false;
    }
    const int m = static_cast<int>(m_value);
    if (table.size() < 4 + m) {
        qWarning("%s refused: %d data lines expected", qPrintable(path), m);
        return false;
    }
    ecal_file f;
    f.id = csv_cell_text(table, 0, 0);
    f.stamp = csv_cell_text(table, 0, 1);
    f.m = m;
    f.sf = sf;
    f.ef = ef;
    f.columns.assign(static_cast<size_t>(columns), std::vector<double>(static_cast<size_t>(m)));
    for (int r = 0; r < m; ++r) {
        if (table[4 + r].size() < columns) {
            qWarning("%s refused: data line %d incomplete", qPrintable(path), r + 1);
            return false;
        }
        for (int c = 0; c < columns; ++c) {
            bool ok = false;
            f.columns[static_cast<size_t>(c)][static_cast<size_t>(r)] = csv_cell_number(table, 4 + r, c, &ok);
            if (!ok) {
                qWarning("%s refused: data line %d not numeric", qPrintable(path), r + 1);
                return false;
            }
        }
    }
    // The calibration data rule's ranges: the X file's first nine columns are raw
    // standards, every other column is a term.
    for (int c = 0; c < columns; ++c) {
        const value_range range
            = columns == k_kit_x_columns && c < 9 ? stored_cal_raw_range(c % 3) : stored_cal_term_range();
        if (!range.holds_all(f.columns[static_cast<size_t>(c)].data(), m)) {
            qWarning("%s refused: column %d holds a number no calibration gives", qPrintable(path), c + 1);
            return false;
        }
    }
    // A kit file holds the three standards the terms are solved against.
    if (columns == k_kit_t_columns && !kit_standards_possible(path, f))
        return false;
    *out = std::move(f);
    return true;
}
} // namespace

bool read_kit_t_file(ecal_file* out)
{
    return read_ecal_file(k_ecal_t_file, k_kit_t_columns, k_kit_t_max_points, out);
}

bool read_kit_x_file(ecal_file* out)
{
    return read_ecal_file(k_ecal_x_file, k_kit_x_columns, k_kit_x_max_points, out);
}

// The two files are written together over one grid, with one stamp; a pair of two grids
// (one file replaced or edited), or of two writes (a stop between them, the module's kit
// file read since), describes no calibration. Files of earlier versions carry no stamp.
bool ecal_pair_matches(const ecal_file& t, const ecal_file& x)
{
    if (t.m != x.m || t.sf != x.sf || t.ef != x.ef) {
        qWarning("stored calibration refused: its two files cover different frequency grids");
        return false;
    }
    if (t.stamp != x.stamp) {
        qWarning("stored calibration refused: its two files were not written together");
        return false;
    }
    return true;
}
} // namespace fullband_kit

using namespace fullband_kit;

void forget_kit_files_refusal()
{
    g_refusal.clear();
}

QString kit_files_refusal_text()
{
    return g_refusal.isEmpty() ? QCoreApplication::translate("QObject", "Its files are missing or damaged") : g_refusal;
}

bool ecal_point_span(int m, double sf, double ef, double start, double stop, int* first, int* last)
{
    if (m < 1 || !(ef > sf))
        return false;
    const double f = std::trunc((m - 1) * (start - sf) / (ef - sf));
    const double l = std::trunc((m - 1) * (stop - sf) / (ef - sf));
    if (!(f >= 0.0) || !(l >= f) || !(l <= m - 1))
        return false;
    *first = static_cast<int>(f);
    *last = static_cast<int>(l);
    return true;
}
bool stored_kit_reach(double* start, double* stop)
{
    forget_kit_files_refusal();
    ecal_file t, x;
    if (!read_kit_t_file(&t) || !read_kit_x_file(&x)
        || !ecal_pair_matches(t, x))
        return false;
    *start = as_written_at_least(t.sf);
    *stop = as_written_at_most(t.ef);
    return true;
}

bool narrowed_to_kit_reach(double start, double stop, double* to_start, double* to_stop, double* reach_start,
                           double* reach_stop)
{
    if (!stored_kit_reach(reach_start, reach_stop))
        return false;
    *to_start = std::max(start, *reach_start);
    *to_stop = std::min(stop, *reach_stop);
    return true;
}

bool stored_kit_files_of_two_writes()
{
    ecal_file t, x;
    return read_ecal_file(k_ecal_t_file, 6, 2044, &t) && read_ecal_file(k_ecal_x_file, 15, k_raw_points, &x)
           && t.m == x.m && t.sf == x.sf && t.ef == x.ef && !ecal_pair_matches(t, x);
}

QString stored_kit_x_stamp()
{
    ecal_file x;
    return read_kit_x_file(&x) ? x.stamp : QString();
}

QString stored_kit_module_id()
{
    ecal_file f;
    if (read_kit_x_file(&f) || read_kit_t_file(&f))
        return ecal_module_id_usable(f.id) ? f.id : QString();
    return QString();
}
