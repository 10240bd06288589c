/*
 * Keeps a memory trace for each of the modes 0 to 4, in buffers and in CSV files. The displayed
 * trace on page 0 is copied to page 1 with its axis and phases, then written under a header that
 * holds the mode's tag, the sweep and, for modes 0 and 1, the distance range. Loading compares
 * that header with the settings in force before it reads a data line, so a memory of another sweep
 * stays out of the buffers. Saving and loading both work on g_measure_mode and the current
 * settings, which must be in place before either is called.
 */
#include "app/calfiles/memory_traces.h"

#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/calfiles/distance_unit.h"
#include "app/settings/ini_files.h"
#include "app/base/refused_files.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "engine/engine_dtf.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------
// Memory traces
void copy_data_to_memory(int mode)
{
    // The mode is used directly as an index below; a value outside 0 to 4 leaves the memory as it
    // was.
    if (mode < 0 || mode > 4)
        return;
    // Whole buffers are copied, not just the points of the current sweep, so the copy does not
    // depend on the point count.
    std::copy_n(g_trace_pages[0][mode], k_trace_points, g_trace_pages[1][mode]);
    std::copy_n(g_x_axis, k_trace_points, g_memory_x_axis[mode]);
    std::copy_n(g_phase_deg, k_trace_points, g_memory_phase_deg[mode]);
}
namespace {
// Whether a memory file's distance `in_file`, as the file holds it, was written from the
// stored distance `setting`: in a file of the unit in force or of none the setting as
// written; in a file of the other unit the same range converted (same_distance_as_kept).
bool same_stored_distance(double in_file, int unit_in_file, double setting)
{
    const int unit = g_system_setting.unit_index;
    if (unit_in_file < 0)
        return same_as_written(in_file, setting);
    return same_distance_as_kept(in_file, unit_in_file, setting, unit);
}
} // namespace

memory_sweep current_memory_sweep()
{
    memory_sweep s;
    s.start_mhz = g_signal_setting.start_freq;
    s.stop_mhz = g_signal_setting.stop_freq;
    s.points_index = g_signal_setting.points_index;
    s.start_distance = g_devtest_setting.start_distance;
    s.stop_distance = g_devtest_setting.end_distance;
    // An index other than 1 counts as 0, so this is not negative; a negative unit stands for a
    // file that names none.
    s.distance_unit = g_system_setting.unit_index == 1 ? 1 : 0;
    return s;
}

// Distances count only for modes 0 and 1: a mode 3 file with the start, stop and points index in
// force matches whatever its distances, so they need not be set for modes 2 to 4.
bool memory_sweep_in_force(int mode, const memory_sweep& sweep)
{
    if (mode < 0 || mode > 4 || !file_sweep_in_force(sweep.start_mhz, sweep.stop_mhz, sweep.points_index))
        return false;
    return mode > 1
           || (same_stored_distance(sweep.start_distance, sweep.distance_unit, g_devtest_setting.start_distance)
               && same_stored_distance(sweep.stop_distance, sweep.distance_unit, g_devtest_setting.end_distance));
}

write_result save_memory_trace_file()
{
    const int mode = g_measure_mode;
    if (mode < 0 || mode > 4)
        return {write_failure::other};
    const int n = current_points();
    const bool dtf = mode <= 1;
    double step = 0.0;
    int points_out = 0;
    // Only the step is used from here on; the number of data lines comes from n.
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, n, &step, &points_out);

    auto header = [](QByteArray& out, int key, const QString& value) {
        out += g_data_file_header_keys[key].toUtf8();
        out += ',';
        out += value.toUtf8();
        out += '\n';
    };
    QByteArray out;
    out.reserve(n * 40 + 256);
    header(out, 0, memory_trace_tag(mode));
    header(out, 1, csv_number(g_signal_setting.start_freq));
    header(out, 2, csv_number(g_signal_setting.stop_freq));
    header(out, 3, QString::number(g_signal_setting.points_index));
    if (dtf) {
        // The value carries its own comma, so a distance line has three fields: key, distance and
        // unit.
        const QString unit = QLatin1Char(',') + distance_unit_cell(g_system_setting.unit_index);
        header(out, 4, csv_number(g_devtest_setting.start_distance) + unit);
        header(out, 5, csv_number(g_devtest_setting.end_distance) + unit);
    }
    const double* memory = g_trace_pages[1][mode];
    double freq = g_signal_setting.start_freq;
    for (int i = 0; i < n; ++i) {
        // Modes 0 and 1 write the memory's own distance axis, the others a frequency summed line
        // by line: from 100 with a step of 0.5, the third line holds 101. The loader does not read
        // that frequency back, so rounding in the sum cannot reach the memory.
        append_csv_number(out, dtf ? g_memory_x_axis[mode][i] : freq);
        out += ',';
        append_csv_number(out, memory[i]);
        if (mode == 2 || mode == 3) {
            out += ',';
            append_csv_number(out, g_memory_phase_deg[mode][i]);
        }
        out += '\n';
        freq += step;
    }
    return write_file_logged(settings_file_path(memory_trace_file_name(mode)), out);
}

// The file is written from the memory page, so the copy has to come before the save. The three
// buffers are set aside first and put back when the write fails, which leaves the earlier memory
// in force.
write_result store_data_as_memory()
{
    const int mode = g_measure_mode;
    if (mode < 0 || mode > 4)
        return {write_failure::other};
    const std::vector<double> values(g_trace_pages[1][mode], g_trace_pages[1][mode] + k_trace_points);
    const std::vector<double> axis(g_memory_x_axis[mode], g_memory_x_axis[mode] + k_trace_points);
    const std::vector<double> phases(g_memory_phase_deg[mode], g_memory_phase_deg[mode] + k_trace_points);
    copy_data_to_memory(mode);
    const write_result written = save_memory_trace_file();
    if (!written) {
        std::copy(values.begin(), values.end(), g_trace_pages[1][mode]);
        std::copy(axis.begin(), axis.end(), g_memory_x_axis[mode]);
        std::copy(phases.begin(), phases.end(), g_memory_phase_deg[mode]);
    }
    return written;
}

namespace {
// The memory file of `mode` as a table, with the settings its header names; false when
// there is none or its header is not one of the mode's. `found`, when given, receives
// how the file was read.
bool read_memory_file(int mode, QVector<QStringList>* table, memory_sweep* sweep, file_distances* range,
                      bounded_read* found = nullptr)
{
    if (mode < 0 || mode > 4)
        return false;
    QByteArray bytes;
    const bounded_read read = read_file_within(settings_file_path(memory_trace_file_name(mode)),
                                               text_file_bound(k_memory_file_max_lines, k_csv_line_max_bytes), &bytes);
    // Set before a failed read returns, so that the caller can learn why there is no table.
    if (found)
        *found = read;
    if (!read)
        return false;
    *table = parse_csv_table(bytes, k_memory_file_max_lines, 3);
    sweep->start_mhz = csv_cell_number(*table, 1, 1);
    sweep->stop_mhz = csv_cell_number(*table, 2, 1);
    sweep->points_index = csv_cell_integer(*table, 3, 1);
    const bool dtf = mode <= 1;
    if (dtf) {
        *range = read_distance_lines(*table, 4, g_system_setting.unit_index);
        sweep->start_distance = csv_cell_number(*table, 4, 1);
        sweep->stop_distance = csv_cell_number(*table, 5, 1);
        sweep->distance_unit = range->unit_in_file;
    }
    // The table and the sweep are already filled when these checks run, so the caller may rely on
    // them only when the result is true.
    return !csv_table_has_gap(*table) && csv_cell_text(*table, 0, 1) == memory_trace_tag(mode) && (!dtf || range->ok);
}
} // namespace

// Judges the header and empty fields only. The data lines are not counted or checked for range, so
// load_memory_trace_file can still refuse a file accepted here.
bool stored_memory_sweep(int mode, memory_sweep* taken, bounded_read* found)
{
    QVector<QStringList> table;
    file_distances range;
    return read_memory_file(mode, &table, taken, &range, found);
}

bool load_memory_trace_file(memory_sweep* taken)
{
    const int mode = g_measure_mode;
    QVector<QStringList> table;
    memory_sweep sweep;
    file_distances range;
    bounded_read found;
    const bool read = read_memory_file(mode, &table, &sweep, &range, &found);
    // A file that is no memory file at all (a FIFO, one of gigabytes) is not written
    // over: no memory trace is in force, and the user is told once.
    note_refused_file(settings_file_path(memory_trace_file_name(mode)), found,
                      QT_TRANSLATE_NOOP("QObject", "No memory trace is loaded; the file is kept as it is"));
    // The sweep has to match first, because the number of points read below comes from the current
    // settings, not from the file.
    if (!read || !memory_sweep_in_force(mode, sweep))
        return false;
    const bool dtf = mode <= 1;
    const int unit = g_system_setting.unit_index;

    const int n = current_points();
    // Data starts after six header lines for modes 0 and 1, after four for the others: 201 points
    // in mode 2 need at least 205 lines.
    const int first = dtf ? 6 : 4;
    const int fields = (mode == 2 || mode == 3) ? 3 : 2;
    if (table.size() < first + n)
        return false;
    // Values are gathered here and reach the memory only after the last check, so a bad line
    // halfway leaves the earlier memory whole.
    std::vector<double> values(static_cast<size_t>(n)), extra(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int row = first + i;
        if (table[row].size() < fields)
            return false;
        bool ok_value = false, ok_extra = true;
        values[static_cast<size_t>(i)] = csv_cell_number(table, row, 1, &ok_value);
        // One buffer serves two uses: the distance axis from the first field for modes 0 and 1,
        // the phase from the third for modes 2 and 3. Mode 4 has neither, so its zeros are not
        // range-checked or copied.
        if (dtf)
            extra[static_cast<size_t>(i)] = csv_cell_number(table, row, 0, &ok_extra);
        else if (fields == 3)
            extra[static_cast<size_t>(i)] = csv_cell_number(table, row, 2, &ok_extra);
        if (!ok_value || !ok_extra)
            return false;
    }
    // The data files' rule: numbers no sweep gives were never measured.
    const value_range extra_range = dtf ? stored_distance_axis_range() : stored_phase_range();
    if (!stored_trace_range(mode).holds_all(values.data(), n)
        || ((dtf || fields == 3) && !extra_range.holds_all(extra.data(), n)))
        return false;

    // The memory's own buffers only: the displayed trace's axis and phases stay those
    // of the last sweep or import. Its distances in the unit in force.
    if (dtf && range.unit_in_file >= 0)
        for (double& x : extra)
            x = distance_in_unit(x, range.unit_in_file, unit);
    // Only the first n entries are replaced; those beyond the sweep's points keep what they held.
    std::copy(values.begin(), values.end(), g_trace_pages[1][mode]);
    if (dtf)
        std::copy(extra.begin(), extra.end(), g_memory_x_axis[mode]);
    else if (fields == 3)
        std::copy(extra.begin(), extra.end(), g_memory_phase_deg[mode]);
    // Handed over on success only, with the distances still in the file's unit, as distance_unit
    // tells.
    if (taken)
        *taken = sweep;
    return true;
}
