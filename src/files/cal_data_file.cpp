#include "files/cal_data_file.h"

#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_commit.h"
#include "app/calfiles/calibration_data_rule.h"
#include "app/calfiles/calibration_kit_match.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/base/csv_number_text.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/settings_names.h"
#include "app/settings_snapshot.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "engine/engine_calibration.h"

#include <gsl/gsl_complex.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace cal_data_file {

namespace {
const QString k_tag = QStringLiteral("Calibration");

void append(QByteArray& out, double v)
{
    out += csv_number(v).toLatin1();
    out += ',';
}


// The most significant digits any term of the n rows from `first` is written with.
int term_digits(const QVector<QStringList>& rows, int first, int n)
{
    int most = 0;
    for (int i = 0; i < n; ++i)
        for (int f = 9; f < 15; ++f)
            most = std::max(most, significant_digits(data_file::text_at(rows, first + i, f)));
    return most;
}
} // namespace

QByteArray file_text(const QString& date_time)
{
    // What is in force, not what the buffers hold: without a calibration they hold
    // zeroed standards beside the terms of one no longer in force.
    if (g_signal_setting.points_index < 0 || g_signal_setting.points_index > 3 || !calibration_in_force())
        return QByteArray();
    const int n = current_points();
    QByteArray out;
    out.reserve(n * 160 + 160);
    const auto header = [&out](const QString& key, const QString& value) {
        out += key.toLatin1() + ',' + value.toLatin1() + '\n';
    };
    header(g_data_file_header_keys[0], k_tag);
    header(g_data_file_header_keys[1], csv_number(g_signal_setting.start_freq));
    header(g_data_file_header_keys[2], csv_number(g_signal_setting.stop_freq));
    header(g_data_file_header_keys[3], g_points_text[g_signal_setting.points_index]);
    header(g_data_file_header_keys[6], date_time);
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                append(out, g_cal_raw[s][c][i]);
        for (int k = 0; k < 3; ++k) {
            const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
            append(out, GSL_REAL(z));
            append(out, GSL_IMAG(z));
        }
        out += '\n';
    }
    return out;
}

bool write_file(const QString& path, const QString& date_time)
{
    const QByteArray text = file_text(date_time);
    return !text.isEmpty() && data_file::write_text(path, text);
}

int max_lines()
{
    return 5 + data_file::largest_listed_points();
}

data_file::import_status import_file(const QString& path, const data_file::calibration_question& ask,
                                     data_file::refusal* why)
{
    kit_question with_kit;
    if (ask)
        with_kit = [ask](const data_file::sweep_header& file_sweep, const calibration_kit&) { return ask(file_sweep); };
    return import_file(path, with_kit, why);
}

data_file::import_status import_file(const QString& path, const kit_question& ask, data_file::refusal* why)
{
    QVector<QStringList> rows;
    const data_file::import_status read = data_file::read_rows(path, 15, max_lines(), &rows, why);
    if (read != data_file::imported)
        return read;
    if (data_file::text_at(rows, 0, 1) != k_tag)
        return data_file::wrong_type;
    if (data_file::has_empty_field(rows, why))
        return data_file::incomplete;
    const data_file::sweep_header sweep = data_file::read_sweep(rows);
    const double start = sweep.start;
    const double stop = sweep.stop;
    const int points_index = sweep.points_index;
    const data_file::import_status sweep_judged = data_file::sweep_status(sweep);
    if (sweep_judged != data_file::imported)
        return sweep_judged;
    if (!data_file::keys_match(rows, 1, {g_data_file_header_keys[1], g_data_file_header_keys[2],
                                         g_data_file_header_keys[3]}, why))
        return data_file::incomplete;
    if (!sweep.points_listed)
        return data_file::refuse_unlisted(why, rows, 3, 1);
    const int first = data_file::text_at(rows, 4, 0) == g_data_file_header_keys[6] ? 5 : 4;
    // A whole header and not one row holds no calibration, which is what it is told as.
    if (data_file::data_row_count(rows, first) == 0)
        return data_file::no_rows;

    // Exactly one row per point: a file cut short, or one with rows to spare, is not
    // the calibration its header describes.
    const int n = points_for_index(points_index);
    if (const int listed = data_file::data_row_count(rows, first); listed != n)
        return data_file::refuse_row_count(why, first, listed, n);
    // Rows of 9 to 14 values anywhere make a file of raw sweeps only.
    bool raw_only = false;
    for (int i = 0; i < n; ++i)
        if (rows[first + i].size() < 15)
            raw_only = true;
    const int fields = raw_only ? 9 : 15;
    std::vector<double> values(static_cast<size_t>(n * fields));
    for (int i = 0; i < n; ++i) {
        if (rows[first + i].size() < fields)
            return data_file::refuse_field_count(why, first + i, rows[first + i].size(), fields);
        for (int f = 0; f < fields; ++f) {
            // Raw sweeps by column (phase, magnitude, gain), then the terms.
            const value_range range = f < 9 ? stored_cal_raw_range(f % 3) : stored_cal_term_range();
            if (!data_file::number_in_range(rows, first + i, f, range.lowest, range.highest,
                                            &values[static_cast<size_t>(i * fields + f)], why))
                return data_file::incomplete;
        }
    }
    const auto value = [&values, fields](int i, int f) {
        return values[static_cast<size_t>(i * fields + f)];
    };
    // The rule the start-up loader applies: what it would refuse is never taken in.
    std::vector<double> raw_columns(static_cast<size_t>(9 * n)), term_columns(static_cast<size_t>(6 * n));
    for (int i = 0; i < n; ++i) {
        for (int f = 0; f < 9; ++f)
            raw_columns[static_cast<size_t>(f * n + i)] = value(i, f);
        for (int f = 0; f < 6 && !raw_only; ++f)
            term_columns[static_cast<size_t>(f * n + i)] = value(i, 9 + f);
    }
    // The file names no kit: it is the one whose standards its raw sweeps solve to its
    // terms with. Raw sweeps alone are solved here, with the Default kit.
    const calibration_kit kit_before = calibration_kit_in_force();
    const calibration_kit found
        = raw_only ? k_default_kit : kit_reproducing_terms(raw_columns.data(), term_columns.data(), start, stop, n);
    // Solved with the electronic kit, the terms follow the module's own standards (an
    // open of 0.98), as the start-up's reader judges the calibration stored under it.
    std::vector<double> module_standards;
    if (found.type == k_cal_kit_electronic)
        stored_kit_standards(start, stop, n, &module_standards);
    const double* kit_standards = module_standards.empty() ? nullptr : module_standards.data();
    if (!calibration_data_usable(raw_columns.data(), raw_only ? nullptr : term_columns.data(), n, kit_standards)) {
        // A calibration rounded to fewer digits than every calibration here is held to
        // (a start would refuse it stored) is told as what it is, not as damage.
        const int digits = raw_only ? 6 : term_digits(rows, first, n);
        if (digits < 6
            && calibration_terms_follow_raw_to_digits(raw_columns.data(), term_columns.data(), n, digits, kit_standards))
            return data_file::refuse_few_digits(why, first, digits);
        return data_file::refuse_no_calibration(why, first, n);
    }
    const calibration_kit kit_brought = kit_taken_with_terms(found, kit_before);

    std::vector<cplx> terms[3];
    if (raw_only) {
        // Solve before anything changes: standards that determine no terms refuse the file.
        std::vector<double> freq(static_cast<size_t>(n));
        fill_sweep_frequencies(start, stop, n, freq.data());
        std::vector<cplx> x[3], t[3];
        for (int s = 0; s < 3; ++s) {
            x[s].resize(static_cast<size_t>(n));
            t[s].resize(static_cast<size_t>(n));
            terms[s].resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                x[s][static_cast<size_t>(i)]
                    = raw_to_reflection(value(i, 3 * s), value(i, 3 * s + 1), value(i, 3 * s + 2));
        }
        // Solved with the kit the import brings, the Default one.
        kit_model(freq.data(), n, k_default_kit.open_phase, k_default_kit.short_phase, t[0].data(), t[1].data(),
                  t[2].data());
        if (!solve_error_terms(x[0].data(), x[1].data(), x[2].data(), t[0].data(), t[1].data(),
                               t[2].data(), n, terms[0].data(), terms[1].data(), terms[2].data()))
            return data_file::refuse_no_calibration(why, first, n);
    } else {
        for (int k = 0; k < 3; ++k) {
            terms[k].resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                terms[k][static_cast<size_t>(i)] = cplx(value(i, 9 + 2 * k), value(i, 10 + 2 * k));
        }
    }

    // The file's calibration replaces the one in force and the stored one, or a stored
    // one its kit and sweep would bring back: only on the user's word, once the file is
    // known to hold a calibration.
    if (calibration_a_new_one_replaces() != calibration_replaced::none && !(ask && ask(sweep, found)))
        return data_file::declined;

    // In force only once stored: a disk that cannot keep it leaves the one before, and a
    // stop on the way the files before.
    const calibration_change_scope change;
    calibration_backup before;
    before.keep_stored_calibration();
    const settings_snapshot settings_before;
    set_sweep_in_force(start, stop, points_index);
    zero_raw_sweeps();
    std::vector<double> column(static_cast<size_t>(n));
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < n; ++i)
                column[static_cast<size_t>(i)] = value(i, 3 * s + c);
            store_raw_sweep(s, c, column.data(), n);
        }
    // A manual kit comes into force whole, type and phases: a kit shown as User Define
    // (its phases kept) under a type of Default would be neither. The User Define phases
    // it replaces stay the user's, and the electronic kit leaves them in force.
    put_calibration_kit_in_force(kit_brought);
    if (raw_only) {
        // Also rebuilds the measured and kit standards.
        calculate_abc(1);
    } else {
        calibration_terms imported = calibration_terms_in_force();
        for (int k = 0; k < 3; ++k)
            imported.abc[k].reset(make_term_vector(terms[k].data(), n));
        commit_calibration_terms(std::move(imported));
    }
    clear_trace_pages();
    commit_calibration_in_force(true);
    const write_failure not_stored = commit_calibration(before);
    if (not_stored != write_failure::none) {
        if (why) {
            why->store_cause = not_stored;
            why->calibration_left_after = before.left();
        }
        return data_file::not_stored;
    }
    // The kit type and the rest of the settings follow the calibration they go with; a
    // kit that cannot be stored takes the calibration back with it, or the next start
    // would find this calibration under the kit before.
    const settings_store_result stored = save_changed_settings(settings_before);
    if (!same_calibration_kit(kit_before, calibration_kit_in_force())
        && stored.not_stored.contains(k_devtest_setting_file.mid(1))) {
        const auto cause = stored.cause;
        before.restore();
        before.restore_stored();
        if (why) {
            why->store_cause = cause;
            why->calibration_left_after = before.left();
        }
        return data_file::not_stored;
    }
    return data_file::imported;
}

} // namespace cal_data_file
