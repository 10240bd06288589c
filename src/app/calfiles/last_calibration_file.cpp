#include "app/calfiles/last_calibration_file.h"

#include "app/calfiles/calibration_data_rule.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_kits.h"
#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/base/file_io.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "engine/engine_calibration.h"

#include <QFileInfo>
#include <QtGlobal>

#include <gsl/gsl_complex.h>
#include <gsl/gsl_matrix.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------
// Last calibration

bool save_last_cal_file()
{
    const int n = current_points();
    if (n > k_raw_points)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (term_length(g_abc_terms[k]) != n) {
            qWarning("calibration not stored: the error terms do not match the %d-point sweep", n);
            return false;
        }
    }

    QByteArray out;
    out.reserve(n * 160 + 64);
    append_csv_number(out, g_signal_setting.start_freq);
    out += ",\n";
    append_csv_number(out, g_signal_setting.stop_freq);
    out += ",\n";
    out += QByteArray::number(g_signal_setting.points_index);
    out += ",\n";
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < 3; ++s) {
            for (int c = 0; c < 3; ++c) {
                append_csv_number(out, g_cal_raw[s][c][i]);
                out += ',';
            }
        }
        for (int k = 0; k < 3; ++k) {
            const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
            append_csv_number(out, GSL_REAL(z));
            out += ',';
            append_csv_number(out, GSL_IMAG(z));
            out += ',';
        }
        out += '\n';
    }
    // Kept only with the settings that describe its sweep: next to stored settings of
    // another sweep the next start would refuse it, and the calibration it replaced,
    // which matched them, would be gone.
    if (!signal_sweep_stored()) {
        const write_result sweep = save_signal_setting();
        if (!sweep) {
            qWarning("calibration not stored: the settings of its sweep could not be stored");
            note_calibration_store_failure(sweep.cause);
            return false;
        }
    }
    // Kept with the kit it was measured with. A record that changes is unknown while the
    // file is replaced: a start in between, or after a write that failed, takes no
    // calibration rather than one under a kit it was not measured with.
    const calibration_kit kit = calibration_kit_recorded();
    const calibration_kit recorded = g_stored_cal_kit;
    const calibration_kit unknown{k_cal_kit_unknown, 0.0, 0.0};
    const bool record_changes = !same_calibration_kit(recorded, kit) || !stored_calibration_kit_stored(kit);
    if (record_changes) {
        g_stored_cal_kit = unknown;
        const write_result marked = save_stored_calibration_kit(unknown);
        if (!marked) {
            g_stored_cal_kit = recorded;
            qWarning("calibration not stored: the kit it was measured with could not be recorded");
            note_calibration_store_failure(marked.cause);
            return false;
        }
    }
    const write_result written = write_file_logged(settings_file_path(k_last_cal_file), out);
    if (!written) {
        note_calibration_store_failure(written.cause);
        return false;
    }
    if (record_changes) {
        const write_result recorded_kit = save_stored_calibration_kit(kit);
        if (!recorded_kit) {
            qWarning("calibration stored, but the kit it was measured with could not be recorded");
            note_calibration_store_failure(recorded_kit.cause);
            return false;
        }
        g_stored_cal_kit = kit;
    }
    return true;
}

namespace {
// A calibration stored under the electronic kit was solved against the module's own
// standards, which need not be ideal (an open of 0.98): its terms follow its raw sweeps
// against the stored kit file's standards at its sweep.
bool solved_against_stored_kit(const std::vector<double>& raw, const std::vector<double>& terms, double start,
                               double stop, int n)
{
    std::vector<double> kit;
    return g_stored_cal_kit.type == k_cal_kit_electronic && stored_kit_standards(start, stop, n, &kit)
           && calibration_data_usable(raw.data(), terms.data(), n, kit.data());
}

// The last calibration file taken over, or refused with what was found (*found).
bool take_last_cal_file(last_cal_outcome* found, bounded_read* read_as)
{
    const QString path = settings_file_path(k_last_cal_file);
    // Each kind of damage is logged: the user is told once that the stored
    // calibration was refused, the log says why.
    const auto damaged = [&path](const char* why) {
        qWarning("%s refused: %s", qPrintable(path), why);
        return false;
    };
    QByteArray bytes;
    const bool exists = QFileInfo::exists(path);
    const bounded_read read = read_file_within(path, k_cal_file_max_bytes, &bytes);
    *read_as = read;
    if (!exists || !read) {
        // No stored calibration: the instrument is simply not calibrated. The settings
        // just loaded stay as they are and nothing is written.
        turn_calibration_off(calibration_off_cause::stored_read);
        zero_raw_sweeps();
        if (!exists) {
            *found = last_cal_outcome::missing;
            return false;
        }
        return damaged(read.status == read_status::too_large     ? "it is larger than any calibration file"
                       : read.status == read_status::not_regular ? "it is not a regular file"
                                                                 : "it cannot be read");
    }

    const QVector<QStringList> table = parse_csv_table(bytes, k_cal_file_max_lines, 15);
    turn_calibration_off(calibration_off_cause::stored_read);
    zero_raw_sweeps();
    clear_trace_pages();

    if (table.size() < 3)
        return damaged("its three header lines are not all there");
    if (csv_table_has_gap(table))
        return damaged("a line with an empty field");
    bool start_ok = false, stop_ok = false, index_ok = false;
    const double start = csv_cell_number(table, 0, 0, &start_ok);
    const double stop = csv_cell_number(table, 1, 0, &stop_ok);
    const int points_index = csv_cell_text(table, 2, 0).toInt(&index_ok, 10);
    if (!start_ok || !stop_ok || !index_ok)
        return damaged("its sweep is not written as numbers");
    if (!file_sweep_in_force(start, stop, points_index)) {
        // A calibration of another sweep: it comes back when that sweep does.
        *found = last_cal_outcome::other_sweep;
        return false;
    }

    const int n = current_points();
    if (n > k_raw_points)
        return damaged("its point count is more than a calibration holds");
    if (table.size() < 3 + n)
        return damaged("it has fewer data lines than its points");

    // A line of 9 to 14 fields anywhere marks a file of raw sweeps only: the terms are
    // then computed from them.
    bool raw_only = false;
    for (const QStringList& row : table)
        if (row.size() >= 9 && row.size() <= 14)
            raw_only = true;

    std::vector<double> raw(static_cast<size_t>(9 * n));
    std::vector<double> terms(static_cast<size_t>(6 * n));
    for (int i = 0; i < n; ++i) {
        const int row = 3 + i;
        if (table[row].size() < (raw_only ? 9 : 15))
            return damaged("a data line with fewer than nine values");
        for (int f = 0; f < (raw_only ? 9 : 15); ++f) {
            bool ok = false;
            const double v = csv_cell_number(table, row, f, &ok);
            if (!ok)
                return damaged("a data line holds what is no number");
            if (f < 9)
                raw[static_cast<size_t>(f * n + i)] = v;
            else
                terms[static_cast<size_t>((f - 9) * n + i)] = v;
        }
    }
    if (!calibration_data_usable(raw.data(), raw_only ? nullptr : terms.data(), n)
        && !(!raw_only && solved_against_stored_kit(raw, terms, start, stop, n)))
        return damaged("it holds no usable calibration");
    if (!stored_calibration_kit_in_force()) {
        // Measured under another kit: its terms would correct every trace with a kit
        // the user left. It comes back under its kit.
        qInfo("%s not taken: it was measured under another calibration kit", qPrintable(path));
        *found = last_cal_outcome::other_kit;
        return false;
    }

    if (raw_only) {
        // A failed solve installs neutral terms; the terms in force stay instead.
        calibration_backup backup;
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                store_raw_sweep(s, c, &raw[static_cast<size_t>((s * 3 + c) * n)], n);
        if (!calculate_abc(1)) {
            backup.restore();
            zero_raw_sweeps();
            return damaged("its standards do not determine the error terms");
        }
    } else {
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                store_raw_sweep(s, c, &raw[static_cast<size_t>((s * 3 + c) * n)], n);
        calibration_terms stored = calibration_terms_in_force();
        for (int k = 0; k < 3; ++k)
            stored.abc[k].reset(make_term_vector(&terms[static_cast<size_t>(2 * k * n)],
                                                 &terms[static_cast<size_t>((2 * k + 1) * n)], n));
        commit_calibration_terms(std::move(stored));
    }
    *found = last_cal_outcome::taken;
    return true;
}
} // namespace

bool stored_calibration_sweep(double* start, double* stop, int* points_index)
{
    QByteArray bytes;
    if (!read_file_within(settings_file_path(k_last_cal_file), k_cal_file_max_bytes, &bytes))
        return false;
    const QVector<QStringList> table = parse_csv_table(bytes, 3, 15);
    bool start_ok = false, stop_ok = false, index_ok = false;
    *start = csv_cell_number(table, 0, 0, &start_ok);
    *stop = csv_cell_number(table, 1, 0, &stop_ok);
    *points_index = csv_cell_text(table, 2, 0).toInt(&index_ok, 10);
    return table.size() >= 3 && start_ok && stop_ok && index_ok && *points_index >= 0 && *points_index < 4;
}

bool load_last_cal_file(last_cal_outcome* outcome, bounded_read* read)
{
    last_cal_outcome found = last_cal_outcome::damaged;
    bounded_read read_as;
    const bool taken = take_last_cal_file(&found, &read_as);
    if (read)
        *read = read_as;
    if (taken)
        commit_calibration_in_force(true);
    if (outcome)
        *outcome = found;
    return taken;
}
