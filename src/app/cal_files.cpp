#include "app/cal_files.h"

#include "app/file_io.h"
#include "app/refused_files.h"
#include "app/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/stored_limits.h"
#include "app/sweep_in_force.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dtf.h"
#include "engine/engine_spline.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtGlobal>

#include <gsl/gsl_complex.h>
#include <gsl/gsl_matrix.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

const QString k_last_cal_file = QStringLiteral("/last_cal_file.csv");
const QString k_ecal_t_file = QStringLiteral("/ecal_dataT.csv");
const QString k_ecal_x_file = QStringLiteral("/ecal_dataX.csv");

// ---------------------------------------------------------------------------------------
// CSV text

QString csv_number(double value)
{
    return QString::number(value, 'g', 6);
}

double as_written(double value)
{
    return value_as_kept(value, kept_digits::six_significant);
}

double value_as_kept(double value, kept_digits digits)
{
    if (!std::isfinite(value))
        return value;
    // Tenths as the fields show them ("%.1f" read back), so what is kept is what is shown.
    return digits == kept_digits::tenths ? QString::number(value, 'f', 1).toDouble() : csv_number(value).toDouble();
}

namespace {
// The step of the last digit kept of `kept`.
double last_kept_digit(double kept, kept_digits digits)
{
    if (digits == kept_digits::tenths)
        return 0.1;
    return kept == 0.0 ? 1e-5 : std::pow(10.0, std::floor(std::log10(std::fabs(kept))) - 5.0);
}
} // namespace

double value_as_kept_at_least(double value, kept_digits digits)
{
    const double kept = value_as_kept(value, digits);
    // Binary noise of a sum (1234.57 + 1, 12.7 - 1) is no lost digit.
    const double noise = 1e-9 * (digits == kept_digits::tenths ? std::max(std::fabs(value), 1.0) : std::fabs(value));
    if (!std::isfinite(kept) || kept >= value - noise)
        return kept;
    return value_as_kept(kept + last_kept_digit(kept, digits), digits);
}

double value_as_kept_at_most(double value, kept_digits digits)
{
    return -value_as_kept_at_least(-value, digits);
}

double distance_as_kept(double value)
{
    return value_as_kept(value, kept_digits::tenths);
}

double as_written_at_least(double value)
{
    return value_as_kept_at_least(value, kept_digits::six_significant);
}

double as_written_at_most(double value)
{
    return value_as_kept_at_most(value, kept_digits::six_significant);
}

namespace {
double kept_within(double value, const value_range& range, kept_digits digits)
{
    const double kept = value_as_kept(value, digits);
    if (kept > range.highest && value <= range.highest)
        return value_as_kept_at_most(range.highest, digits);
    if (kept < range.lowest && value >= range.lowest)
        return value_as_kept_at_least(range.lowest, digits);
    return kept;
}
} // namespace

double as_written_within(double value, double lowest, double highest)
{
    return kept_within(value, {lowest, highest}, kept_digits::six_significant);
}

void keep_edges(const kept_edges_rule& rule, bool move_stop, double* start, double* stop)
{
    *start = kept_within(*start, rule.start, rule.digits);
    *stop = kept_within(*stop, rule.stop, rule.digits);
    // Rounding noise of the subtraction is no lack of gap.
    if (*stop - *start >= rule.gap - 1e-9)
        return;
    if (move_stop)
        *stop = value_as_kept_at_least(*start + rule.gap, rule.digits);
    else
        *start = std::max(value_as_kept_at_most(*stop - rule.gap, rule.digits), rule.start.lowest);
}

bool edges_kept(const kept_edges_rule& rule, double start, double stop)
{
    double kept_start = start, kept_stop = stop;
    keep_edges(rule, true, &kept_start, &kept_stop);
    return kept_start == start && kept_stop == stop;
}

bool same_as_written(double in_file, double in_force)
{
    // The texts tell 0 and -0 apart; the numbers do not.
    return in_file == in_force || csv_number(in_file) == csv_number(in_force);
}

bool file_sweep_in_force(double start_mhz, double stop_mhz, int points_index)
{
    return same_as_written(start_mhz, g_signal_setting.start_freq)
           && same_as_written(stop_mhz, g_signal_setting.stop_freq)
           && points_index == g_signal_setting.points_index;
}

QStringList split_csv_line(const QString& line)
{
    QStringList fields = line.split(QLatin1Char(','));
    if (fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

QVector<QStringList> parse_csv_table(const QByteArray& text, int rows, int columns, bool* cut)
{
    QVector<QStringList> table;
    if (cut)
        *cut = false;
    int pos = text.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a byte-order mark from a spreadsheet
    const int size = text.size();
    while (pos < size && (table.size() < rows || cut)) {
        int end = text.indexOf('\n', pos);
        if (end < 0)
            end = size;
        int stop = end;
        if (stop > pos && text.at(stop - 1) == '\r')
            --stop;
        const QString line = QString::fromUtf8(text.constData() + pos, stop - pos);
        QStringList fields = split_csv_line(line);
        pos = end + 1;
        if (table.size() < rows) {
            if (fields.size() > columns)
                fields.erase(fields.begin() + columns, fields.end());
            table.push_back(fields);
        } else if (!csv_row_blank(fields)) {
            // Past the bound only blank lines may stand, as they may end any file.
            *cut = true;
            break;
        }
    }
    return table;
}

bool csv_row_blank(const QStringList& row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const QString& f) { return f.trimmed().isEmpty(); });
}

bool csv_row_has_gap(const QStringList& row)
{
    return !csv_row_blank(row)
           && std::any_of(row.cbegin(), row.cend(), [](const QString& f) { return f.trimmed().isEmpty(); });
}

bool csv_table_has_gap(const QVector<QStringList>& table)
{
    return std::any_of(table.cbegin(), table.cend(), csv_row_has_gap);
}

double csv_cell_number(const QVector<QStringList>& table, int row, int column, bool* ok)
{
    bool good = false;
    double v = 0.0;
    if (row >= 0 && row < table.size() && column >= 0 && column < table[row].size()) {
        v = table[row][column].toDouble(&good);
        good = good && std::isfinite(v);
    }
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

double distance_in_unit(double value, int from_unit, int to_unit)
{
    const bool from_feet = from_unit == 1;
    const bool to_feet = to_unit == 1;
    if (from_feet == to_feet)
        return value;
    return to_feet ? value * g_feet_per_metre : value / g_feet_per_metre;
}

QString distance_unit_cell(int unit)
{
    return unit == 1 ? QStringLiteral("ft") : QStringLiteral("m");
}

file_distances read_distance_lines(const QVector<QStringList>& table, int first, int unit)
{
    file_distances d;
    bool start_ok = false;
    bool stop_ok = false;
    const double start = csv_cell_number(table, first, 1, &start_ok);
    const double stop = csv_cell_number(table, first + 1, 1, &stop_ok);
    // The unit cell of each line: 0, 1, -1 for none, -2 for a text no writer uses.
    const auto unit_of = [&table](int row) {
        if (row >= table.size() || table[row].size() < 3)
            return -1;
        const QString cell = table[row][2].trimmed();
        return cell == distance_unit_cell(0) ? 0 : cell == distance_unit_cell(1) ? 1 : -2;
    };
    const int start_unit = unit_of(first);
    if (!start_ok || !stop_ok || start_unit == -2 || start_unit != unit_of(first + 1))
        return d;
    d.ok = true;
    d.unit_in_file = start_unit;
    const int from = start_unit < 0 ? unit : start_unit;
    d.start = distance_in_unit(start, from, unit);
    d.stop = distance_in_unit(stop, from, unit);
    return d;
}

namespace {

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
    g_cal_on = 0;
    g_cal_std_done[0] = g_cal_std_done[1] = g_cal_std_done[2] = 0;
}

} // namespace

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
    append_value(out, g_signal_setting.start_freq);
    out += ",\n";
    append_value(out, g_signal_setting.stop_freq);
    out += ",\n";
    out += QByteArray::number(g_signal_setting.points_index);
    out += ",\n";
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < 3; ++s) {
            for (int c = 0; c < 3; ++c) {
                append_value(out, g_cal_raw[s][c][i]);
                out += ',';
            }
        }
        for (int k = 0; k < 3; ++k) {
            const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
            append_value(out, GSL_REAL(z));
            out += ',';
            append_value(out, GSL_IMAG(z));
            out += ',';
        }
        out += '\n';
    }
    // Kept only with the settings that describe its sweep: next to stored settings of
    // another sweep the next start would refuse it, and the calibration it replaced,
    // which matched them, would be gone.
    if (!signal_sweep_stored() && !save_signal_setting()) {
        qWarning("calibration not stored: the settings of its sweep could not be stored");
        note_calibration_store_failure(write_failure(last_store_failure()));
        return false;
    }
    // Kept with the kit it was measured with. A record that changes is unknown while the
    // file is replaced: a start in between, or after a write that failed, takes no
    // calibration rather than one under a kit it was not measured with.
    const calibration_kit kit = calibration_kit_in_force();
    const calibration_kit recorded = g_stored_cal_kit;
    const calibration_kit unknown{k_cal_kit_unknown, 0.0, 0.0};
    const bool record_changes = !same_calibration_kit(recorded, kit) || !stored_calibration_kit_stored(kit);
    if (record_changes) {
        g_stored_cal_kit = unknown;
        if (!save_stored_calibration_kit(unknown)) {
            g_stored_cal_kit = recorded;
            qWarning("calibration not stored: the kit it was measured with could not be recorded");
            note_calibration_store_failure(write_failure(last_store_failure()));
            return false;
        }
    }
    const write_result written = write_file(settings_file_path(k_last_cal_file), out);
    if (!written) {
        note_calibration_store_failure(written.cause);
        return false;
    }
    if (record_changes) {
        if (!save_stored_calibration_kit(kit)) {
            qWarning("calibration stored, but the kit it was measured with could not be recorded");
            note_calibration_store_failure(write_failure(last_store_failure()));
            return false;
        }
        g_stored_cal_kit = kit;
    }
    return true;
}

bool calibration_in_force()
{
    if (!g_cal_on || !g_cal_std_done[0] || !g_cal_std_done[1] || !g_cal_std_done[2])
        return false;
    const int n = current_points();
    if (n > k_raw_points)
        return false;
    for (int k = 0; k < 3; ++k)
        if (term_length(g_abc_terms[k]) != n)
            return false;
    return true;
}

calibration_kit calibration_kit_in_force()
{
    return {g_devtest_setting.cal_kit_type, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase};
}

bool same_calibration_kit(const calibration_kit& a, const calibration_kit& b)
{
    return a.type >= 0 && a.type == b.type && same_as_written(a.open_phase, b.open_phase)
           && same_as_written(a.short_phase, b.short_phase);
}

bool stored_calibration_kit_in_force()
{
    return same_calibration_kit(g_stored_cal_kit, calibration_kit_in_force());
}

void take_unrecorded_calibration_kit()
{
    if (g_stored_cal_kit.type == k_cal_kit_unrecorded && QFileInfo::exists(settings_file_path(k_last_cal_file)))
        g_stored_cal_kit = calibration_kit_in_force();
}

bool stored_calibration_comes_back()
{
    stored_start next;
    if (!read_stored_start(&next))
        return false;
    const calibration_kit kit{next.kit_type, next.open_phase, next.short_phase};
    const calibration_kit measured_with = next.cal_kit_type == k_cal_kit_unrecorded
        ? kit
        : calibration_kit{next.cal_kit_type, next.cal_open_phase, next.cal_short_phase};
    QByteArray bytes;
    const QString path = settings_file_path(k_last_cal_file);
    if (!same_calibration_kit(measured_with, kit) || !QFileInfo::exists(path)
        || !read_file_within(path, text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes), &bytes))
        return false;
    const QVector<QStringList> table = parse_csv_table(bytes, 3, 1);
    bool start_ok = false, stop_ok = false, index_ok = false;
    const double start = csv_cell_number(table, 0, 0, &start_ok);
    const double stop = csv_cell_number(table, 1, 0, &stop_ok);
    const int points_index = cell_text(table, 2, 0).toInt(&index_ok, 10);
    return start_ok && stop_ok && index_ok && points_index == next.points_index && same_as_written(start, next.start)
           && same_as_written(stop, next.stop);
}

bool calibration_stored_under_a_kit()
{
    return g_stored_cal_kit.type >= 0 && file_within(settings_file_path(k_last_cal_file),
                                                     text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes));
}

namespace {
gsl_matrix_complex* copy_term(const gsl_matrix_complex* m)
{
    if (!m)
        return nullptr;
    gsl_matrix_complex* c = gsl_matrix_complex_alloc(m->size1, m->size2);
    if (c)
        gsl_matrix_complex_memcpy(c, m);
    return c;
}
} // namespace

struct calibration_backup::kept {
    double start = 0.0, stop = 0.0;
    int points_index = 0;
    QString id;
    calibration_kit kit{};        // in force
    calibration_kit stored_kit{}; // the stored calibration's
    std::vector<double> raw; // slots 0..2 of g_cal_raw
    gsl_matrix_complex* terms[9] = {};
    bool cal_on = false;
    uint8_t std_done[3] = {};
    std::vector<double> pages;
    uint8_t measured[k_measure_modes] = {};
    uint8_t imported[k_measure_modes] = {};
    // The kit files as stored, when kept: bytes, and whether each was there.
    bool kit_files_kept = false;
    QByteArray kit_bytes[2];
    bool kit_present[2] = {};
    // The last calibration file as stored, when kept: bytes, and whether it was there
    // and could be read whole.
    bool cal_file_kept = false;
    QByteArray cal_bytes;
    bool cal_present = false;
    bool cal_readable = false;
    qint64 cal_size = 0; // and of one that cannot be read (a folder, damage too large)
    QDateTime cal_time;
    // Whether the signal settings held the sweep in force, and the test/DTF settings the
    // stored calibration's kit, when the object was made: only what was stored is put back.
    bool sweep_was_stored = false;
    bool kit_record_kept = false;
    calibration_kit kit_record{}; // as the file recorded it (unrecorded: no record)
    // What restore_stored could not put back, and the files left as the change wrote them.
    bool put_back_failed = false;
    QStringList not_put_back;
};

calibration_backup::calibration_backup() : k(new kept)
{
    engine_quiet_gsl();
    k->start = g_signal_setting.start_freq;
    k->stop = g_signal_setting.stop_freq;
    k->points_index = g_signal_setting.points_index;
    k->id = g_ecal_id;
    k->kit = calibration_kit_in_force();
    k->stored_kit = g_stored_cal_kit;
    k->raw.assign(&g_cal_raw[0][0][0], &g_cal_raw[3][0][0]);
    for (int t = 0; t < 3; ++t) {
        k->terms[t] = copy_term(g_x_terms[t]);
        k->terms[3 + t] = copy_term(g_t_terms[t]);
        k->terms[6 + t] = copy_term(g_abc_terms[t]);
    }
    k->cal_on = g_cal_on != 0;
    std::copy(std::begin(g_cal_std_done), std::end(g_cal_std_done), k->std_done);
    k->pages.assign(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + sizeof g_trace_pages / sizeof(double));
    std::copy(std::begin(g_trace_measured), std::end(g_trace_measured), k->measured);
    std::copy(std::begin(g_trace_imported), std::end(g_trace_imported), k->imported);
    k->sweep_was_stored = signal_sweep_stored();
    // A record the file lacks (written before there was one) is put back as none.
    const calibration_kit unrecorded{k_cal_kit_unrecorded, 0.0, 0.0};
    for (const calibration_kit& record : {g_stored_cal_kit, unrecorded}) {
        if (!k->kit_record_kept && stored_calibration_kit_stored(record)) {
            k->kit_record_kept = true;
            k->kit_record = record;
        }
    }
}

calibration_backup::~calibration_backup()
{
    for (gsl_matrix_complex*& t : k->terms)
        replace_term(t, nullptr);
}

void calibration_backup::restore()
{
    set_sweep_in_force(k->start, k->stop, k->points_index);
    g_ecal_id = k->id;
    g_devtest_setting.cal_kit_type = k->kit.type;
    g_devtest_setting.cal_open_phase = k->kit.open_phase;
    g_devtest_setting.cal_short_phase = k->kit.short_phase;
    g_stored_cal_kit = k->stored_kit;
    std::copy(k->raw.begin(), k->raw.end(), &g_cal_raw[0][0][0]);
    for (int t = 0; t < 3; ++t) {
        replace_term(g_x_terms[t], copy_term(k->terms[t]));
        replace_term(g_t_terms[t], copy_term(k->terms[3 + t]));
        replace_term(g_abc_terms[t], copy_term(k->terms[6 + t]));
    }
    g_cal_on = k->cal_on ? 1 : 0;
    std::copy(std::begin(k->std_done), std::end(k->std_done), g_cal_std_done);
    std::copy(k->pages.begin(), k->pages.end(), &g_trace_pages[0][0][0]);
    std::copy(std::begin(k->measured), std::end(k->measured), g_trace_measured);
    std::copy(std::begin(k->imported), std::end(k->imported), g_trace_imported);
}

bool calibration_backup::was_in_force() const
{
    return k->cal_on;
}

namespace {
QString kit_file_path(int which)
{
    return settings_file_path(which == 0 ? k_ecal_t_file : k_ecal_x_file);
}

// A stored kit file as read within the bound of its kind: one larger, or no regular
// file, is no kit file and counts as none (never read whole, which could take all the
// memory there is, before every electronic calibration).
bool read_kit_file(const QString& path, QByteArray* bytes)
{
    return bool(read_file_within(path, k_cal_file_max_bytes, bytes));
}

} // namespace

void calibration_backup::keep_stored_kit_files()
{
    k->kit_files_kept = true;
    for (int f = 0; f < 2; ++f)
        k->kit_present[f] = read_kit_file(kit_file_path(f), &k->kit_bytes[f]);
}

namespace {
bool read_last_cal_file(QByteArray* bytes)
{
    return bool(read_file_within(settings_file_path(k_last_cal_file),
                                 text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes), bytes));
}
} // namespace

void calibration_backup::keep_stored_calibration()
{
    const QFileInfo info(settings_file_path(k_last_cal_file));
    k->cal_file_kept = true;
    k->cal_present = info.exists();
    k->cal_readable = !k->cal_present || (info.isFile() && read_last_cal_file(&k->cal_bytes));
    k->cal_size = info.size();
    k->cal_time = info.lastModified();
}

bool calibration_backup::restore_stored()
{
    bool ok = true;
    const auto left_changed = [this](const QString& file_name) {
        const QString name = QFileInfo(file_name).fileName();
        if (!k->not_put_back.contains(name))
            k->not_put_back << name;
    };
    if (k->cal_file_kept) {
        const QString path = settings_file_path(k_last_cal_file);
        const QFileInfo info(path);
        QByteArray now;
        const bool same = info.exists() == k->cal_present
                          && (!k->cal_present
                              || (k->cal_readable ? read_last_cal_file(&now) && now == k->cal_bytes
                                                  : info.size() == k->cal_size && info.lastModified() == k->cal_time));
        if (!same) {
            const bool back = k->cal_readable
                && (k->cal_present ? bool(write_file_whole(path, k->cal_bytes)) : bool(remove_file_checked(path)));
            // A file the change left is of its kit, which no record may name.
            if (!back) {
                g_stored_cal_kit = {k_cal_kit_unknown, 0.0, 0.0};
                k->kit_record_kept = true;
                k->kit_record = g_stored_cal_kit;
                left_changed(k_last_cal_file);
            }
            ok = back && ok;
        }
    }
    if (k->kit_files_kept) {
        for (int f = 0; f < 2; ++f) {
            const QString path = kit_file_path(f);
            QByteArray now;
            const bool present = read_kit_file(path, &now);
            if (present == k->kit_present[f] && now == k->kit_bytes[f])
                continue;
            const bool back
                = k->kit_present[f] ? bool(write_file_whole(path, k->kit_bytes[f])) : bool(remove_file_checked(path));
            if (!back)
                left_changed(path);
            ok = back && ok;
        }
    }
    // The last calibration stores the settings of its sweep first: the stored one
    // belongs to the sweep put back.
    if (k->sweep_was_stored && !signal_sweep_stored() && !save_signal_setting()) {
        left_changed(k_signal_setting_file);
        ok = false;
    }
    if (k->kit_record_kept && !stored_calibration_kit_stored(k->kit_record)
        && !save_stored_calibration_kit(k->kit_record)) {
        left_changed(k_devtest_setting_file);
        ok = false;
    }
    k->put_back_failed = k->put_back_failed || !ok;
    return ok;
}

next_start_state next_start_finds()
{
    next_start_state next;
    stored_start stored;
    if (!read_stored_start(&stored))
        return next;
    next.known = true;
    next.start = stored.start;
    next.stop = stored.stop;
    next.points_index = stored.points_index;
    next.calibrated = stored_calibration_comes_back();
    // The start holds the stored sweep to the full-band kit's reach: narrowed into it, the
    // calibration is re-derived from the kit's files.
    double start = 0.0, stop = 0.0, lo = 0.0, hi = 0.0;
    if (stored.kit_type == 2 && narrowed_to_kit_reach(stored.start, stored.stop, &start, &stop, &lo, &hi)
        && !(same_as_written(start, stored.start) && same_as_written(stop, stored.stop))
        && stored_sweep_ok(start, stop, stored.points_index)) {
        next.start = start;
        next.stop = stop;
        next.calibrated = true;
    }
    return next;
}

calibration_left calibration_backup::left() const
{
    calibration_left l;
    l.in_force = g_cal_on != 0;
    l.stored = QFileInfo(settings_file_path(k_last_cal_file)).isFile();
    l.put_back = !k->put_back_failed;
    if (!l.put_back) {
        l.not_put_back = k->not_put_back;
        l.next_start = next_start_finds();
    }
    return l;
}

write_failure commit_calibration(calibration_backup& before)
{
    const int failures = store_failure_counts().calibration;
    before.keep_stored_calibration();
    if (save_last_cal_file())
        return write_failure::none;
    // The disk's cause when the disk refused it; terms that fit no sweep name none.
    const auto cause = store_failure_counts().calibration != failures ? write_failure(last_store_failure())
                                                                      : write_failure::other;
    qWarning("calibration not taken: it could not be stored; the one before is kept");
    before.restore();
    if (!before.restore_stored())
        qWarning("the stored calibration's sweep or kit files could not be put back");
    return cause == write_failure::none ? write_failure::other : cause;
}

bool calibration_data_usable(const double* raw, const double* terms, int n)
{
    if (n < 1)
        return false;
    // All-zero standards were never measured: such data is no calibration.
    if (std::all_of(raw, raw + 9 * n, [](double v) { return v == 0.0; }))
        return false;
    // Numbers no reflectometer reports were never measured.
    for (int f = 0; f < 9; ++f)
        if (!stored_cal_raw_range(f % 3).holds_all(raw + f * n, n))
            return false;
    return !terms || calibration_terms_follow_raw(raw, terms, n);
}

namespace {
// Half a unit in the sixth significant digit, relative: how far a stored number may lie
// from the one that was written.
constexpr double k_six_digits = 5e-6;
// What the reflectometer's single-precision steps add to a measured reflection.
constexpr double k_single_step = 1.2e-7;
// First-order bounds taken three times over.
constexpr double k_bound_margin = 3.0;

double part_error(cplx z)
{
    return k_six_digits * (std::fabs(z.real()) + std::fabs(z.imag()));
}
} // namespace

bool calibration_terms_follow_raw(const double* raw, const double* terms, int n)
{
    if (n < 1 || !stored_cal_term_range().holds_all(terms, 6 * n))
        return false;
    constexpr double k_deg = 3.14159265358979323846 / 180.0;
    const double db = std::log(10.0) / 20.0;
    for (int i = 0; i < n; ++i) {
        const cplx a(terms[i], terms[n + i]);
        const cplx b(terms[2 * n + i], terms[3 * n + i]);
        const cplx c(terms[4 * n + i], terms[5 * n + i]);
        for (int s = 0; s < 3; ++s) {
            const double phase = raw[(3 * s) * n + i];
            const double gain = raw[(3 * s + 2) * n + i];
            const cplx x = raw_to_reflection(phase, raw[(3 * s + 1) * n + i], gain);
            // How far the stored numbers let the measured reflection and the standard
            // the terms make of it move.
            const double dx = std::abs(x)
                              * (k_six_digits * (1.0 + db * std::fabs(gain) + k_deg * std::fabs(phase))
                                 + 4.0 * k_single_step);
            const cplx num = x - b;
            const cplx den = a - c * x;
            const cplx t = num / den;
            const double dnum = dx + part_error(b);
            const double dden = part_error(a) + part_error(c) * std::abs(x) + std::abs(c) * dx;
            const double tolerance = k_bound_margin * (dnum + std::abs(t) * dden) / std::abs(den);
            // A = C X divides by zero whatever is measured; written so that NaN and
            // infinities fail.
            const double off = s == 2 ? std::abs(t) : std::fabs(std::abs(t) - 1.0);
            if (!(std::abs(den) > 0.0) || !std::isfinite(tolerance) || !(off <= tolerance))
                return false;
        }
    }
    return true;
}

namespace {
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
        clear_calibration_flags();
        std::memset(g_cal_raw, 0, sizeof g_cal_raw);
        if (!exists) {
            *found = last_cal_outcome::missing;
            return false;
        }
        return damaged(read.status == read_status::too_large     ? "it is larger than any calibration file"
                       : read.status == read_status::not_regular ? "it is not a regular file"
                                                                 : "it cannot be read");
    }

    const QVector<QStringList> table = parse_csv_table(bytes, k_cal_file_max_lines, 15);
    clear_calibration_flags();
    std::memset(g_cal_raw, 0, sizeof g_cal_raw);
    clear_trace_pages();

    if (table.size() < 3)
        return damaged("its three header lines are not all there");
    if (csv_table_has_gap(table))
        return damaged("a line with an empty field");
    bool start_ok = false, stop_ok = false, index_ok = false;
    const double start = csv_cell_number(table, 0, 0, &start_ok);
    const double stop = csv_cell_number(table, 1, 0, &stop_ok);
    const int points_index = cell_text(table, 2, 0).toInt(&index_ok, 10);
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
    if (!calibration_data_usable(raw.data(), raw_only ? nullptr : terms.data(), n))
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
                std::copy_n(&raw[static_cast<size_t>((s * 3 + c) * n)], n, g_cal_raw[s][c]);
        if (!calculate_abc(1)) {
            backup.restore();
            std::memset(g_cal_raw, 0, sizeof g_cal_raw);
            return damaged("its standards do not determine the error terms");
        }
    } else {
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                std::copy_n(&raw[static_cast<size_t>((s * 3 + c) * n)], n, g_cal_raw[s][c]);
        for (int k = 0; k < 3; ++k)
            replace_term(g_abc_terms[k], make_vector(&terms[static_cast<size_t>(2 * k * n)],
                                                       &terms[static_cast<size_t>((2 * k + 1) * n)], n));
    }
    *found = last_cal_outcome::taken;
    return true;
}
} // namespace

bool load_last_cal_file(last_cal_outcome* outcome, bounded_read* read)
{
    last_cal_outcome found = last_cal_outcome::damaged;
    bounded_read read_as;
    const bool taken = take_last_cal_file(&found, &read_as);
    if (read)
        *read = read_as;
    if (taken) {
        g_cal_std_done[0] = g_cal_std_done[1] = g_cal_std_done[2] = 1;
        g_cal_on = 1;
    }
    if (outcome)
        *outcome = found;
    return taken;
}

// ---------------------------------------------------------------------------------------
// Stored full-band calibration

namespace {

// One electronic-calibration file, read and checked.
struct ecal_file {
    QString id;
    QString stamp; // the pair's write (empty in files of earlier versions)
    int m = 0;       // file points
    double sf = 0.0; // grid start, MHz
    double ef = 0.0; // grid stop, MHz
    std::vector<std::vector<double>> columns;
};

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
    f.id = cell_text(table, 0, 0);
    f.stamp = cell_text(table, 0, 1);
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
        const value_range range = columns == 15 && c < 9 ? stored_cal_raw_range(c % 3) : stored_cal_term_range();
        if (!range.holds_all(f.columns[static_cast<size_t>(c)].data(), m)) {
            qWarning("%s refused: column %d holds a number no calibration gives", qPrintable(path), c + 1);
            return false;
        }
    }
    *out = std::move(f);
    return true;
}

// Narrows [start, stop] into the file's grid.
void clamp_range(const ecal_file& f, double* start, double* stop)
{
    if (f.sf > *start)
        *start = f.sf;
    if (*stop > f.ef)
        *stop = f.ef;
}

// The file points a sweep from start to stop draws on: the first of them (lo) and their
// frequencies. The file's points lie evenly from sf to ef; the points around the sweep
// range are interpolated at their own frequencies, so the values stay on their
// frequencies.
struct file_window {
    int lo = 0;
    std::vector<double> x;
};

file_window window_of(const ecal_file& f, double start, double stop)
{
    file_window w;
    if (f.m == 1) {
        w.x.assign(1, f.sf);
        return w;
    }
    int first = 0, last = 0;
    ecal_point_span(f.m, f.sf, f.ef, start, stop, &first, &last);
    // One point beyond the span covers the stop frequency, which lies past point L.
    const int hi = std::min(last + 1, f.m - 1);
    w.lo = std::min(first, hi - 1);
    const double step = (f.ef - f.sf) / (f.m - 1);
    w.x.resize(static_cast<size_t>(hi - w.lo + 1));
    for (size_t j = 0; j < w.x.size(); ++j)
        w.x[j] = f.sf + step * (w.lo + static_cast<int>(j));
    return w;
}

// The file's values of one column (a term's part) at the n sweep frequencies.
void resample_column(const ecal_file& f, const std::vector<double>& column, double start, double stop,
                     int n, double* out)
{
    const file_window w = window_of(f, start, stop);
    resample_curve(w.x.data(), &column[static_cast<size_t>(w.lo)], static_cast<int>(w.x.size()), start, stop, n,
                   out);
}

// Standard s of the X file (its phase, magnitude and gain columns) at the n sweep
// frequencies, re-derived as a standard is (resample_standard): the level whole, the
// gain never splined across its step.
void resample_file_standard(const ecal_file& f, int s, double start, double stop, int n, double* const (&out)[3])
{
    const file_window w = window_of(f, start, stop);
    const auto column = [&](int c) { return &f.columns[static_cast<size_t>(s * 3 + c)][static_cast<size_t>(w.lo)]; };
    resample_standard(w.x.data(), {column(col_phase), column(col_magnitude), column(col_gain)},
                      static_cast<int>(w.x.size()), start, stop, n,
                      {out[col_phase], out[col_magnitude], out[col_gain]});
}

// Takes over the checked files (either may be null) for the sweep range [start, stop].
void commit_ecal(const ecal_file* t, const ecal_file* x, double start, double stop)
{
    const int n = current_points();
    std::vector<double> re(static_cast<size_t>(n)), im(static_cast<size_t>(n));
    if (t) {
        for (int k = 0; k < 3; ++k) {
            resample_column(*t, t->columns[static_cast<size_t>(2 * k)], start, stop, n, re.data());
            resample_column(*t, t->columns[static_cast<size_t>(2 * k + 1)], start, stop, n, im.data());
            replace_term(g_t_terms[k], make_vector(re.data(), im.data(), n));
        }
        g_ecal_id = t->id;
    }
    if (x) {
        for (int s = 0; s < 3; ++s) {
            double* const cols[3] = {g_cal_raw[s][col_phase], g_cal_raw[s][col_magnitude], g_cal_raw[s][col_gain]};
            resample_file_standard(*x, s, start, stop, n, cols);
            for (double* col : cols)
                std::fill(col + n, col + k_raw_points, 0.0);
        }
        for (int k = 0; k < 3; ++k) {
            resample_column(*x, x->columns[static_cast<size_t>(9 + 2 * k)], start, stop, n, re.data());
            resample_column(*x, x->columns[static_cast<size_t>(10 + 2 * k)], start, stop, n, im.data());
            replace_term(g_x_terms[k], make_vector(re.data(), im.data(), n));
        }
        g_ecal_id = x->id;
    }
    set_sweep_in_force(start, stop, g_signal_setting.points_index);
}

// The sweep range narrowed into the given files' grids; false when nothing is left.
bool ecal_sweep_range(const ecal_file* t, const ecal_file* x, double* start, double* stop)
{
    *start = g_signal_setting.start_freq;
    *stop = g_signal_setting.stop_freq;
    if (t)
        clamp_range(*t, start, stop);
    if (x)
        clamp_range(*x, start, stop);
    // The edges in force keep six digits: a grid edge of more (a hand-edited file) is
    // rounded into the grid, never out of it.
    *start = as_written_at_least(*start);
    *stop = as_written_at_most(*stop);
    // What is left must be a sweep the settings keep (a sliver of a grid is none).
    if (!stored_sweep_ok(*start, *stop, g_signal_setting.points_index)) {
        qWarning("stored calibration refused: it leaves no sweep of the requested one");
        return false;
    }
    return true;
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

// The calibration data rule on the calibration in force (raw standards and terms of
// the current sweep).
bool current_calibration_usable()
{
    const int n = current_points();
    if (n > k_raw_points)
        return false;
    std::vector<double> raw(static_cast<size_t>(9 * n)), terms(static_cast<size_t>(6 * n));
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c)
            std::copy_n(g_cal_raw[s][c], n, &raw[static_cast<size_t>((s * 3 + c) * n)]);
    for (int k = 0; k < 3; ++k) {
        if (term_length(g_abc_terms[k]) != n)
            return false;
        for (int i = 0; i < n; ++i) {
            const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
            terms[static_cast<size_t>(2 * k * n + i)] = GSL_REAL(z);
            terms[static_cast<size_t>((2 * k + 1) * n + i)] = GSL_IMAG(z);
        }
    }
    return calibration_data_usable(raw.data(), terms.data(), n);
}

} // namespace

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

bool load_ecal_data_t()
{
    ecal_file t;
    double start = 0.0, stop = 0.0;
    if (!read_ecal_file(k_ecal_t_file, 6, 2044, &t) || !ecal_sweep_range(&t, nullptr, &start, &stop))
        return false;
    commit_ecal(&t, nullptr, start, stop);
    return true;
}

bool load_ecal_data_x()
{
    ecal_file x;
    double start = 0.0, stop = 0.0;
    if (!read_ecal_file(k_ecal_x_file, 15, k_raw_points, &x) || !ecal_sweep_range(nullptr, &x, &start, &stop))
        return false;
    commit_ecal(nullptr, &x, start, stop);
    return true;
}

bool load_ecal_data()
{
    ecal_file t, x;
    const bool t_ok = read_ecal_file(k_ecal_t_file, 6, 2044, &t);
    const bool x_ok = read_ecal_file(k_ecal_x_file, 15, k_raw_points, &x);
    double start = 0.0, stop = 0.0;
    if (!t_ok || !x_ok || !ecal_pair_matches(t, x) || !ecal_sweep_range(&t, &x, &start, &stop))
        return false;
    calibration_backup backup;
    commit_ecal(&t, &x, start, stop);
    if (calculate_abc(1) && current_calibration_usable())
        return true;
    // Standards that do not determine the terms are no calibration: keep the one in force.
    qWarning("stored calibration refused: its standards do not determine the error terms");
    backup.restore();
    return false;
}

bool stored_kit_reach(double* start, double* stop)
{
    ecal_file t, x;
    if (!read_ecal_file(k_ecal_t_file, 6, 2044, &t) || !read_ecal_file(k_ecal_x_file, 15, k_raw_points, &x)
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

QString stored_kit_x_stamp()
{
    ecal_file x;
    return read_ecal_file(k_ecal_x_file, 15, k_raw_points, &x) ? x.stamp : QString();
}

// ---------------------------------------------------------------------------------------
// Memory traces

QString memory_trace_file_name(int mode)
{
    static const char* const names[5] = {"/last_memory_file_dtf.csv", "/last_memory_file_vswr.csv",
                                         "/last_memory_file_frl.csv", "/last_memory_file_fvswr.csv",
                                         "/last_memory_file_crl.csv"};
    return mode >= 0 && mode < 5 ? QLatin1String(names[mode]) : QString();
}

QString memory_trace_tag(int mode)
{
    static const char* const tags[5] = {"Memory_DTF", "Memory_VSWR", "Memory_FRL", "Memory_FVSWR",
                                        "Memory_CRL"};
    return mode >= 0 && mode < 5 ? QLatin1String(tags[mode]) : QString();
}

void copy_data_to_memory(int mode)
{
    if (mode < 0 || mode > 4)
        return;
    std::copy_n(g_trace_pages[0][mode], k_trace_points, g_trace_pages[1][mode]);
    std::copy_n(g_x_axis, k_trace_points, g_memory_x_axis[mode]);
    std::copy_n(g_phase_deg, k_trace_points, g_memory_phase_deg[mode]);
}

bool same_distance_as_kept(double distance, int unit, double other, int other_unit)
{
    if ((unit == 1) == (other_unit == 1))
        return same_as_written(distance, other);
    const double other_here = distance_in_unit(other, other_unit, unit);
    const double distance_there = distance_in_unit(distance, unit, other_unit);
    return same_as_written(distance, other_here) || same_as_written(distance_there, other)
           || distance == distance_as_kept(other_here) || other == distance_as_kept(distance_there);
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
    s.distance_unit = g_system_setting.unit_index == 1 ? 1 : 0;
    return s;
}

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
        const QString unit = QLatin1Char(',') + distance_unit_cell(g_system_setting.unit_index);
        header(out, 4, csv_number(g_devtest_setting.start_distance) + unit);
        header(out, 5, csv_number(g_devtest_setting.end_distance) + unit);
    }
    const double* memory = g_trace_pages[1][mode];
    double freq = g_signal_setting.start_freq;
    for (int i = 0; i < n; ++i) {
        append_value(out, dtf ? g_memory_x_axis[mode][i] : freq);
        out += ',';
        append_value(out, memory[i]);
        if (mode == 2 || mode == 3) {
            out += ',';
            append_value(out, g_memory_phase_deg[mode][i]);
        }
        out += '\n';
        freq += step;
    }
    return write_file(settings_file_path(memory_trace_file_name(mode)), out);
}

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
    if (found)
        *found = read;
    if (!read)
        return false;
    *table = parse_csv_table(bytes, k_memory_file_max_lines, 3);
    sweep->start_mhz = csv_cell_number(*table, 1, 1);
    sweep->stop_mhz = csv_cell_number(*table, 2, 1);
    sweep->points_index = cell_integer(*table, 3, 1);
    const bool dtf = mode <= 1;
    if (dtf) {
        *range = read_distance_lines(*table, 4, g_system_setting.unit_index);
        sweep->start_distance = csv_cell_number(*table, 4, 1);
        sweep->stop_distance = csv_cell_number(*table, 5, 1);
        sweep->distance_unit = range->unit_in_file;
    }
    return !csv_table_has_gap(*table) && cell_text(*table, 0, 1) == memory_trace_tag(mode) && (!dtf || range->ok);
}
} // namespace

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
    if (!read || !memory_sweep_in_force(mode, sweep))
        return false;
    const bool dtf = mode <= 1;
    const int unit = g_system_setting.unit_index;

    const int n = current_points();
    const int first = dtf ? 6 : 4;
    const int fields = (mode == 2 || mode == 3) ? 3 : 2;
    if (table.size() < first + n)
        return false;
    std::vector<double> values(static_cast<size_t>(n)), extra(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int row = first + i;
        if (table[row].size() < fields)
            return false;
        bool ok_value = false, ok_extra = true;
        values[static_cast<size_t>(i)] = csv_cell_number(table, row, 1, &ok_value);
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
    std::copy(values.begin(), values.end(), g_trace_pages[1][mode]);
    if (dtf)
        std::copy(extra.begin(), extra.end(), g_memory_x_axis[mode]);
    else if (fields == 3)
        std::copy(extra.begin(), extra.end(), g_memory_phase_deg[mode]);
    if (taken)
        *taken = sweep;
    return true;
}
