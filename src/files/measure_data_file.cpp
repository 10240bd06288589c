#include "files/measure_data_file.h"

#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/calfiles/distance_unit.h"
#include "app/settings_snapshot.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "measure_setup/core/sweep_range.h"
#include "measure/core/measure_core.h"

#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace measure_data_file {

QString type_tag(int mode)
{
    static const char* const tags[5] = {"DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL"};
    return mode >= 0 && mode < 5 ? QString::fromLatin1(tags[mode]) : QString();
}

QString distance_text(double distance)
{
    const double magnitude = std::fabs(distance);
    const int whole_digits = magnitude >= 1.0 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    return QString::number(distance, 'g', std::max(6, whole_digits + 3));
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
    const QString unit = distance_unit_cell(g_system_setting.unit_index);
    s << g_data_file_header_keys[4] << ',' << csv_number(g_devtest_setting.start_distance) << ',' << unit << '\n';
    s << g_data_file_header_keys[5] << ',' << csv_number(g_devtest_setting.end_distance) << ',' << unit << '\n';
    s << g_data_file_header_keys[6] << ',' << date_time << '\n';
    const double* row = g_trace_pages[0][mode];
    for (int i = 0; i < n; ++i) {
        if (mode <= 1) {
            s << distance_text(g_x_axis[i]) << ',' << csv_number(row[i]);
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

int max_lines()
{
    return 7 + data_file::largest_listed_points();
}

namespace {
// Fields of a row by mode: x and value; frequency, value and phase; frequency and value.
int row_fields(int mode)
{
    return mode == 2 || mode == 3 ? 3 : 2;
}

// Whether the stop distance of a DTF file is one the file's sweep reaches at the velocity
// in force, judged as the file holds it: in the unit it is written in, at its six
// digits, against the reach itself (Dmax is the reach cut down to a tenth for the
// fields: 29.7 ft, saved at the feet Dmax, is 9.0687 m, past the 9.0 m Dmax in metres
// but within the 9.0765 m the sweep reaches). The stop is then held in the unit in force
// within that unit's reach. The file holds no velocity: a stop its sweep reaches at a
// higher velocity than the one in force is refused for that velocity, not for the file.
import_status judge_reach(double stop_in_file, int file_unit, double* stop, const data_file::sweep_header& sweep,
                          int unit, data_file::refusal* why)
{
    const double velocity = g_cable_setting.cable_vf;
    const double reach = measure_setup::dtf_reach(sweep.points_index, sweep.start, sweep.stop, velocity, file_unit);
    if (measure_core::within_reach(stop_in_file, reach)) {
        // Six digits converted may land a last digit past the reach in force.
        const double reach_here = measure_setup::dtf_reach(sweep.points_index, sweep.start, sweep.stop, velocity, unit);
        if (!measure_core::within_reach(*stop, reach_here))
            *stop = as_written_at_most(reach_here);
        return imported;
    }
    const double widest = measure_setup::dtf_reach(sweep.points_index, sweep.start, sweep.stop,
                                                   k_velocity_range.highest, file_unit);
    const bool velocity_short = measure_core::within_reach(stop_in_file, widest);
    if (why) {
        why->stop_distance = stop_in_file;
        // What stops it: the velocity in force, or the sweep itself at any velocity; told
        // in the file's unit, as the file gives the stop, and as Dmax is shown there.
        why->reach = measure_setup::dtf_max_distance(sweep.points_index, sweep.start, sweep.stop,
                                                     velocity_short ? velocity : k_velocity_range.highest, file_unit);
        why->velocity = velocity;
        why->unit = file_unit;
    }
    return velocity_short ? data_file::beyond_reach_at_velocity : data_file::distance_beyond_reach;
}

// The distances of a file in the unit in force as they come into force: at the six
// digits the settings and every file keep (the file's own tenths, or the range it gives
// converted as a unit switch converts it), by the rule of the dialog's entries (at least
// 1 apart, the stop giving way). A range the settings cannot hold as the file writes it
// is judged as it stands.
void keep_file_distances(double* start, double* stop)
{
    if (!stored_distances_ok(*start, *stop))
        return;
    const kept_edges_rule edges{stored_start_distance_range(), stored_end_distance_range(), k_min_distance_gap,
                                kept_digits::six_significant};
    keep_edges(edges, true, start, stop);
}

// What read_distance_lines refused in the two distance lines from `first`: a distance
// that is no number, else a unit cell that is neither unit or not the other line's.
import_status refuse_distance_lines(const QVector<QStringList>& rows, int first, data_file::refusal* why)
{
    for (int row = first; row <= first + 1; ++row) {
        bool ok = false;
        csv_cell_number(rows, row, 1, &ok);
        if (!ok)
            return data_file::refuse_value(why, rows, row, 1);
    }
    const QString start_unit = data_file::text_at(rows, first, 2).trimmed();
    const bool start_known = start_unit.isEmpty() || start_unit == distance_unit_cell(0)
                             || start_unit == distance_unit_cell(1);
    return data_file::refuse_unlisted(why, rows, start_known ? first + 1 : first, 2);
}
} // namespace

value_range column_range(int mode, int field)
{
    switch (field) {
    case 0:
        return mode <= 1 ? stored_distance_axis_range() : stored_sweep_freq_range();
    case 1:
        return stored_trace_range(mode);
    case 2:
        return stored_phase_range();
    default:
        return {1.0, 0.0};
    }
}

import_status read_contents(const QVector<QStringList>& rows, int mode, int unit, contents* out,
                            data_file::refusal* why)
{
    if (mode < 0 || mode > 4 || data_file::text_at(rows, 0, 1) != type_tag(mode))
        return wrong_type;
    if (data_file::has_empty_field(rows, why))
        return incomplete;
    const data_file::sweep_header sweep = data_file::read_sweep(rows);
    const import_status sweep_judged = data_file::sweep_status(sweep);
    if (sweep_judged != imported)
        return sweep_judged;
    if (mode <= 1 && !dtf_span_ok(sweep.start, sweep.stop, sweep.points_index))
        return data_file::span_below_minimum;
    const QStringList keys = {g_data_file_header_keys[1], g_data_file_header_keys[2],
                              g_data_file_header_keys[3], g_data_file_header_keys[4],
                              g_data_file_header_keys[5]};
    if (!data_file::keys_match(rows, 1, keys, why))
        return incomplete;
    if (!sweep.points_listed)
        return data_file::refuse_unlisted(why, rows, 3, 1);
    const file_distances in_unit = read_distance_lines(rows, 4, unit);
    if (!in_unit.ok)
        return refuse_distance_lines(rows, 4, why);
    // Converted into the unit in force, as the settings keep them.
    double start_distance = in_unit.start;
    double end_distance = in_unit.stop;
    keep_file_distances(&start_distance, &end_distance);
    // Distances the settings cannot hold (negative, reversed or empty, beyond the cap)
    // would run the distance axis backwards or leave it empty: a DTF file carrying them
    // is refused; in the other modes they are not taken over.
    const bool distances_held = stored_distances_ok(start_distance, end_distance);
    if (!distances_held && mode <= 1)
        return data_file::distance_out_of_range;
    if (mode <= 1) {
        const double stop_in_file = csv_cell_number(rows, 5, 1);
        const int file_unit = in_unit.unit_in_file < 0 ? unit : in_unit.unit_in_file;
        const import_status reach = judge_reach(stop_in_file, file_unit, &end_distance, sweep, unit, why);
        if (reach != imported)
            return reach;
    }

    // A whole header and not one row holds no trace, which is what it is told as.
    const int first = data_file::text_at(rows, 6, 0) == g_data_file_header_keys[6] ? 7 : 6;
    if (data_file::data_row_count(rows, first) == 0)
        return data_file::no_rows;
    // Exactly one row per point: a file cut short, or one with rows to spare, is not
    // the trace its header describes.
    const int n = points_for_index(sweep.points_index);
    if (const int listed = data_file::data_row_count(rows, first); listed != n)
        return data_file::refuse_row_count(why, first, listed, n);
    const int fields = row_fields(mode);
    contents file;
    file.start = sweep.start;
    file.stop = sweep.stop;
    file.points_index = sweep.points_index;
    file.distances_held = distances_held;
    file.start_distance = start_distance;
    file.end_distance = end_distance;
    file.value.resize(n);
    if (mode <= 1)
        file.x.resize(n);
    if (fields == 3)
        file.phase.resize(n);
    for (int i = 0; i < n; ++i) {
        if (rows[first + i].size() != fields)
            return data_file::refuse_field_count(why, first + i, rows[first + i].size(), fields);
        double v[3];
        for (int f = 0; f < fields; ++f) {
            const value_range range = column_range(mode, f);
            if (!data_file::number_in_range(rows, first + i, f, range.lowest, range.highest, &v[f], why))
                return incomplete;
        }
        file.value[i] = v[1];
        if (mode <= 1)
            file.x[i] = in_unit.unit_in_file < 0 ? v[0] : distance_in_unit(v[0], in_unit.unit_in_file, unit);
        if (fields == 3)
            file.phase[i] = v[2];
    }
    *out = file;
    return imported;
}

import_status import_file(const QString& path, int mode, data_file::sweep_header* sweep,
                          const data_file::calibration_question& ask, data_file::refusal* why)
{
    if (mode < 0 || mode > 4)
        return wrong_type;
    QVector<QStringList> rows;
    const import_status read = data_file::read_rows(path, 9, max_lines(), &rows, why);
    if (read != imported)
        return read;
    if (sweep)
        *sweep = data_file::read_sweep(rows);
    contents file;
    const import_status status = read_contents(rows, mode, g_system_setting.unit_index, &file, why);
    if (status != imported)
        return status;

    const settings_snapshot settings_before;
    // Calibration terms belong to the sweep they were measured on. A file of the sweep in
    // force (as its digits give it) keeps that sweep as it stands, and its calibration; a
    // file of another sweep would switch the calibration in force off, which only the
    // user's word does.
    const measure_setup::sweep_def sweep_in_file{file.start, file.stop, file.points_index};
    // Its values belong to its frequencies: a sweep the kit in force would narrow is not
    // taken, or they would be shown and saved at others.
    const bool other_sweep = !file_sweep_in_force(file.start, file.stop, file.points_index);
    double reach_start = 0.0, reach_stop = 0.0;
    if (other_sweep && !measure_setup::kit_holds_sweep(sweep_in_file, &reach_start, &reach_stop)) {
        if (why) {
            why->kit_reach_start = reach_start;
            why->kit_reach_stop = reach_stop;
        }
        return data_file::beyond_kit_reach;
    }
    if (measure_setup::sweep_change_turns_calibration_off(sweep_in_file)
        && !(ask && ask(data_file::sweep_header{file.start, file.stop, file.points_index, true})))
        return data_file::declined;
    // A sweep the settings cannot keep is not taken either (kit_refused_lines says which).
    if (other_sweep) {
        measure_setup::stored_sweep_change change;
        if (measure_setup::change_refused(change.apply(sweep_in_file, measure_setup::traces_on_rederive::keep)))
            return data_file::kit_refused;
    }
    if (file.distances_held) {
        g_devtest_setting.start_distance = file.start_distance;
        g_devtest_setting.end_distance = file.end_distance;
    }
    std::copy(file.value.cbegin(), file.value.cend(), g_trace_pages[0][mode]);
    std::copy(file.value.cbegin(), file.value.cend(), g_trace_pages[2][mode]);
    g_trace_measured[mode] = 1;
    g_trace_imported[mode] = 1;
    g_imported_sweep[mode] = {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
    std::copy(file.x.cbegin(), file.x.cend(), g_x_axis);
    std::copy(file.x.cbegin(), file.x.cend(), g_imported_x_axis[mode]);
    std::copy(file.phase.cbegin(), file.phase.cend(), g_phase_deg);
    // The records the file changed (the sweep's, the distances, the cable's loss), no other.
    save_changed_settings(settings_before);
    return imported;
}

} // namespace measure_data_file
