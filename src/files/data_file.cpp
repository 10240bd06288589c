#include "files/data_file.h"

#include "app/base/board.h"
#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/base/file_io.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>

#include <algorithm>
#include <iterator>
#include <utility>

namespace data_file {

QString date_time_now()
{
    return QLocale::c().toString(hw_clock_now(), QObject::tr("MM-dd-yyyy hh:mm"));
}

write_result write_text(const QString& path, const QByteArray& text)
{
    QString error;
    const write_result written = write_file_whole(path, text, &error);
    if (!written)
        qWarning("%s", qPrintable(error));
    return written;
}

qint64 max_bytes(int max_lines)
{
    return text_file_bound(max_lines, k_csv_line_max_bytes);
}

import_status read_rows(const QString& path, int columns, int max_lines, QVector<QStringList>* rows,
                        refusal* why)
{
    QByteArray bytes;
    const bounded_read read = read_file_within(path, max_bytes(max_lines), &bytes);
    if (read.status == read_status::too_large) {
        if (why)
            why->size = read.size;
        return too_large;
    }
    // A FIFO or a device put in the place of the file listed is no document of any
    // kind: its cause, not a wrong type, is what the user is told.
    if (read.status == read_status::not_regular)
        return not_regular;
    if (!read)
        return cannot_open;
    bool cut = false;
    QVector<QStringList> table = parse_csv_table(bytes, max_lines, columns, &cut);
    // Part of a file is no file: what it left out would be lost without a word.
    if (cut)
        return too_long;
    *rows = std::move(table);
    return imported;
}

int largest_listed_points()
{
    return *std::max_element(std::begin(g_points_table), std::end(g_points_table));
}

QString text_at(const QVector<QStringList>& rows, int row, int field)
{
    if (row < 0 || row >= rows.size() || field < 0 || field >= rows[row].size())
        return QString();
    return rows[row][field];
}

sweep_header read_sweep(const QVector<QStringList>& rows)
{
    // At the digits the sweep in force keeps, by the entries' rule (a hand-edited
    // 999.002 .. 1000.004 is 999.002 .. 1000.01, never 1000, less than 1 MHz apart):
    // every check of the file judges the sweep that importing it would put in force. Edges
    // out of range or closer than the gap as the file writes them are judged as they stand.
    sweep_header h{csv_cell_number(rows, 1, 1), csv_cell_number(rows, 2, 1), 0, false};
    constexpr kept_edges_rule edges{k_sweep_start_range, k_sweep_stop_range, k_min_sweep_span,
                                    kept_digits::six_significant};
    if (edges.start.holds(h.start) && edges.stop.holds(h.stop) && h.stop - h.start >= edges.gap)
        keep_edges(edges, true, &h.start, &h.stop);
    else
        h = {sweep_edge(h.start), sweep_edge(h.stop), 0, false};
    const QString points_text = text_at(rows, 3, 1).trimmed();
    for (int i = 0; i < 6; ++i) {
        if (g_points_text[i] == points_text) {
            h.points_index = i;
            h.points_listed = true;
            break;
        }
    }
    return h;
}

import_status sweep_status(const sweep_header& sweep)
{
    if (sweep.points_listed && !stored_points_ok(sweep.points_index))
        return points_not_available;
    if (!stored_sweep_ok(sweep.start, sweep.stop, sweep.points_index))
        return out_of_range;
    return imported;
}

bool number_in_range(const QVector<QStringList>& rows, int row, int field, double lowest, double highest,
                     double* value, refusal* why)
{
    bool ok = false;
    *value = csv_cell_number(rows, row, field, &ok);
    // Written so that NaN fails.
    if (ok && *value >= lowest && *value <= highest)
        return true;
    if (why) {
        why->fault = refusal::bad_value;
        why->line = row + 1;
        why->text = text_at(rows, row, field).trimmed();
        why->number = ok;
        why->lowest = lowest;
        why->highest = highest;
    }
    return false;
}

int data_row_count(const QVector<QStringList>& rows, int first)
{
    int last = rows.size();
    while (last > first && csv_row_blank(rows[last - 1]))
        --last;
    return std::max(0, last - first);
}

namespace {
// Fills `why` (when given) afresh with `fault` in line `row` (from 0) and the counts;
// returns incomplete.
import_status refuse(refusal* why, refusal::fault_kind fault, int row, int count = 0, int wanted = 0,
                     const QString& text = QString())
{
    if (why) {
        *why = refusal{};
        why->fault = fault;
        why->line = row + 1;
        why->count = count;
        why->wanted = wanted;
        why->text = text;
    }
    return incomplete;
}
} // namespace

bool keys_match(const QVector<QStringList>& rows, int first, const QStringList& keys, refusal* why)
{
    for (int i = 0; i < keys.size(); ++i)
        if (text_at(rows, first + i, 0) != keys[i]) {
            refuse(why, refusal::wrong_key, first + i);
            if (why)
                why->key = keys[i];
            return false;
        }
    return true;
}

bool has_empty_field(const QVector<QStringList>& rows, refusal* why)
{
    const auto gap = std::find_if(rows.cbegin(), rows.cend(), csv_row_has_gap);
    if (gap == rows.cend())
        return false;
    refuse(why, refusal::empty_field, int(gap - rows.cbegin()));
    return true;
}

import_status refuse_field_count(refusal* why, int row, int count, int wanted)
{
    return refuse(why, refusal::field_count, row, count, wanted);
}

import_status refuse_row_count(refusal* why, int first, int count, int wanted)
{
    return refuse(why, refusal::row_count, first, count, wanted);
}

import_status refuse_value(refusal* why, const QVector<QStringList>& rows, int row, int field, double lowest,
                           double highest)
{
    refuse(why, refusal::bad_value, row, 0, 0, text_at(rows, row, field).trimmed());
    if (why) {
        csv_cell_number(rows, row, field, &why->number);
        why->lowest = lowest;
        why->highest = highest;
    }
    return incomplete;
}

import_status refuse_unlisted(refusal* why, const QVector<QStringList>& rows, int row, int field)
{
    return refuse(why, refusal::unlisted_value, row, 0, 0, text_at(rows, row, field).trimmed());
}

import_status refuse_no_calibration(refusal* why, int first, int count)
{
    return refuse(why, refusal::no_calibration, first, count);
}

import_status refuse_not_a_sweep(refusal* why, int first)
{
    return refuse(why, refusal::not_a_sweep, first);
}

import_status refuse_few_digits(refusal* why, int first, int digits)
{
    return refuse(why, refusal::few_digits, first, digits, 6);
}

} // namespace data_file
