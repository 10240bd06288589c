#include "files/measure_data_file.h"

#include "app/cal_files.h"
#include "app/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/stored_limits.h"
#include "measure_setup/sweep_range.h"

#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <algorithm>

namespace measure_data_file {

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
    s << g_data_file_header_keys[1] << ',' << csv_number(g_signal_setting.start_freq) << '\n';
    s << g_data_file_header_keys[2] << ',' << csv_number(g_signal_setting.stop_freq) << '\n';
    s << g_data_file_header_keys[3] << ',' << QString::number(n) << '\n';
    s << g_data_file_header_keys[4] << ',' << csv_number(g_devtest_setting.start_distance) << '\n';
    s << g_data_file_header_keys[5] << ',' << csv_number(g_devtest_setting.end_distance) << '\n';
    s << g_data_file_header_keys[6] << ',' << date_time << '\n';
    const double* row = g_trace_pages[0][mode];
    for (int i = 0; i < n; ++i) {
        if (mode <= 1) {
            s << csv_number(g_x_axis[i]) << ',' << csv_number(row[i]);
        } else {
            s << QStringLiteral("%1").arg(g_freq_axis[i], 10, 'f', 4) << ',' << csv_number(row[i]);
            if (mode != 4)
                s << ',' << csv_number(g_phase_deg[i]);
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
    return !text.isEmpty() && data_file::write_text(path, text.toUtf8());
}

import_status import_file(const QString& path, int mode)
{
    if (mode < 0 || mode > 4)
        return wrong_type;
    QVector<QStringList> rows;
    if (!data_file::read_rows(path, 9, &rows))
        return cannot_open;
    if (data_file::text_at(rows, 0, 1) != type_tag(mode))
        return wrong_type;
    const data_file::sweep_header sweep = data_file::read_sweep(rows);
    const double start = sweep.start;
    const double stop = sweep.stop;
    const int points_index = sweep.points_index;
    if (!stored_sweep_ok(start, stop, points_index))
        return out_of_range;
    const QStringList keys = {g_data_file_header_keys[1], g_data_file_header_keys[2],
                              g_data_file_header_keys[3], g_data_file_header_keys[4],
                              g_data_file_header_keys[5]};
    if (!data_file::keys_match(rows, 1, keys))
        return incomplete;
    double start_distance = csv_cell_number(rows, 4, 1);
    double end_distance = csv_cell_number(rows, 5, 1);
    // Distances the settings cannot hold (negative, reversed or empty, beyond the cap)
    // would run the distance axis backwards or leave it empty: a DTF file carrying them
    // is refused; in the other modes they are not taken over.
    if (!stored_distances_ok(start_distance, end_distance)) {
        if (mode <= 1)
            return data_file::distance_out_of_range;
        start_distance = g_devtest_setting.start_distance;
        end_distance = g_devtest_setting.end_distance;
    }

    // Calibration terms belong to the sweep they were measured on.
    const measure_setup::sweep_def sweep_in_file{start, stop, points_index};
    if (!measure_setup::sweep_equal(sweep_in_file, measure_setup::stored_sweep()))
        measure_setup::apply_sweep_change(sweep_in_file, measure_setup::traces_on_rederive::keep);
    g_devtest_setting.start_distance = start_distance;
    g_devtest_setting.end_distance = end_distance;
    const int n = points_for_index(points_index);
    const int first = data_file::text_at(rows, 6, 0) == g_data_file_header_keys[6] ? 7 : 6;
    for (int i = 0; i < n; ++i) {
        const int r = first + i;
        if (mode <= 1)
            g_x_axis[i] = csv_cell_number(rows, r, 0);
        else if (mode != 4)
            g_phase_deg[i] = csv_cell_number(rows, r, 2);
        g_trace_pages[0][mode][i] = csv_cell_number(rows, r, 1);
    }
    std::copy(g_trace_pages[0][mode], g_trace_pages[0][mode] + n, g_trace_pages[2][mode]);
    save_system_setting_all();
    return imported;
}

} // namespace measure_data_file
