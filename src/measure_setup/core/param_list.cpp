#include "measure_setup/core/param_list.h"

#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/base/file_io.h"
#include "app/settings/ini_text.h"
#include "app/base/refused_files.h"
#include "app/state/state_globals.h"
#include "app/base/stored_limits.h"

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace measure_setup {

QString cable_list_path()
{
    return g_data_dir + QStringLiteral("/cable_para.csv");
}

QString signal_list_path()
{
    return g_data_dir + QStringLiteral("/signal_para.csv");
}

namespace {
constexpr QChar k_byte_order_mark(QChar::ByteOrderMark);

// The text of a list file. A byte-order mark at the very start of the bytes is the
// file's own and is dropped; a U+FEFF anywhere else, even right behind it, is text.
QString list_file_text(const QByteArray& bytes)
{
    static const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
    QString text = QString::fromUtf8(body);
    // The decoder drops a mark at the start as well: the one left is text.
    if (body.startsWith(mark) && !text.startsWith(k_byte_order_mark))
        text.prepend(k_byte_order_mark);
    return text;
}

// A row's fields all hold something: an empty or blank field would stand for a value.
bool every_field_filled(const QStringList& fields)
{
    return std::none_of(fields.cbegin(), fields.cend(), [](const QString& f) { return f.trimmed().isEmpty(); });
}
} // namespace

param_list parse_param_list(const QByteArray& text, int fields)
{
    param_list list;
    list.fields = fields;
    const QStringList lines = list_file_text(text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields_read = split_csv_line(line);
        if (fields_read.join(QString()).isEmpty())
            continue; // an empty line, or commas only, holds nothing worth keeping
        // A line with an empty or blank field is no row: its fields would stand in the
        // wrong columns, or a row of blanks would be offered. It is kept as it stands.
        if (fields_read.size() == fields && every_field_filled(fields_read) && list.rows.size() < k_list_max_rows)
            list.rows << fields_read;
        else
            list.kept_lines << line;
    }
    return list;
}

QByteArray param_list_text(const param_list& list)
{
    QString out;
    for (const QStringList& row : list.rows) {
        for (const QString& field : row)
            out += field + QLatin1Char(',');
        out += QLatin1Char('\n');
    }
    for (const QString& line : list.kept_lines) {
        // Reading drops one carriage return before the line feed; a line that ends in a
        // carriage return of its own gets one more, or it would lose it (a line of a
        // lone carriage return would even vanish as blank).
        out += line;
        if (line.endsWith(QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += QLatin1Char('\n');
    }
    // A first row named from U+FEFF on would be read as the file's byte-order mark and
    // lose it: a mark of the file's own goes before it.
    if (out.startsWith(k_byte_order_mark))
        out.prepend(k_byte_order_mark);
    return out.toUtf8();
}

namespace {
QMutex g_list_files_lock;
list_file_hooks g_list_file_hooks;

// Holds the list files' lock while it lives.
class list_files_hold {
public:
    list_files_hold()
    {
        if (g_list_files_lock.tryLock())
            return;
        if (g_list_file_hooks.waiting_for_lock)
            g_list_file_hooks.waiting_for_lock();
        g_list_files_lock.lock();
    }
    ~list_files_hold() { g_list_files_lock.unlock(); }
    list_files_hold(const list_files_hold&) = delete;
    list_files_hold& operator=(const list_files_hold&) = delete;
};
} // namespace

void set_list_file_hooks_for_test(const list_file_hooks& hooks)
{
    g_list_file_hooks = hooks;
}

param_list read_or_seed_list(const QString& path, int fields, const char* const* builtin, int rows,
                             bool replace_empty, bounded_read* read, std::optional<write_result>* written)
{
    const list_files_hold hold;
    QByteArray bytes;
    const bounded_read file = read_file_within(path, k_list_file_max_bytes, &bytes);
    if (read)
        *read = file;
    param_list found = parse_param_list(bytes, fields);
    if (file && (!replace_empty || !found.rows.isEmpty()))
        return found;
    param_list list = builtin_list(fields, builtin, rows);
    // What the file holds is not known: it stays as it is.
    if (file.status == read_status::too_large) {
        note_refused_file(path, file, QT_TRANSLATE_NOOP("QObject", "The built-in list is shown; the file is kept as it is"));
        return list;
    }
    list.kept_lines = found.kept_lines; // nothing of a hand edit is lost
    // What is no file at all (a FIFO, a device) holds no list: the built-in one takes
    // its place, never written through it. A folder there stays, named as what it is.
    write_result stored = write_param_list(path, list);
    if (!stored)
        stored.cause = write_failure_at(path, stored.cause);
    if (written)
        *written = stored;
    note_refused_file(path, file,
                      stored ? QT_TRANSLATE_NOOP("QObject", "The built-in list is shown and stored in its place")
                             : QT_TRANSLATE_NOOP("QObject", "The built-in list is shown, but could not be stored in its place"),
                      stored.cause);
    return list;
}

write_result store_list_file(const QString& path, const QByteArray& text, QString* why)
{
    const list_files_hold hold;
    return write_file_whole(path, text, why);
}

param_list builtin_list(int fields, const char* const* builtin, int rows)
{
    param_list list;
    list.fields = fields;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < fields; ++c)
            row << QString::fromUtf8(builtin[r * fields + c]);
        list.rows << row;
    }
    return list;
}

write_result write_param_list(const QString& path, const param_list& list)
{
    return write_file_whole(path, param_list_text(list));
}

namespace {
// The row indices in display order: highest use count first, equal counts in their
// present order.
QVector<int> use_order(const QVector<QStringList>& rows)
{
    QVector<int> order(rows.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
        return ini_integer_value(rows[a].last()) > ini_integer_value(rows[b].last());
    });
    return order;
}

// Puts the rows in `order`; returns the new index of old row `tracked`.
int reorder(QVector<QStringList>* rows, const QVector<int>& order, int tracked)
{
    QVector<QStringList> sorted;
    sorted.reserve(rows->size());
    int moved = -1;
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] == tracked)
            moved = i;
        sorted << rows->at(order[i]);
    }
    *rows = sorted;
    return moved;
}
} // namespace

void sort_by_use_count(QVector<QStringList>* rows)
{
    reorder(rows, use_order(*rows), -1);
}

int count_use(QVector<QStringList>* rows, int r)
{
    if (r < 0 || r >= rows->size())
        return -1;
    QString& count = (*rows)[r].last();
    // The highest count stays the highest: one more would wrap round to the lowest.
    const int32_t n = ini_integer_value(count);
    count = QString::number(n < std::numeric_limits<int32_t>::max() ? n + 1 : n);
    return reorder(rows, use_order(*rows), r);
}

int matching_row(const QVector<QStringList>& rows, const QVector<QStringList>& shown, int chosen)
{
    if (chosen < 0 || chosen >= shown.size())
        return -1;
    // The texts without the use count, which is the last field.
    const auto same_texts = [](const QStringList& a, const QStringList& b) {
        return a.size() == b.size() && std::equal(a.cbegin(), a.cend() - 1, b.cbegin());
    };
    const QStringList& wanted = shown[chosen];
    int rank = 0;
    for (int i = 0; i < chosen; ++i)
        rank += same_texts(shown[i], wanted) ? 1 : 0;
    int first = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (!same_texts(rows[i], wanted))
            continue;
        if (first < 0)
            first = i;
        if (rank-- == 0)
            return i;
    }
    return first;
}

QStringList cable_row_in_force(const QString& name, double vf, const cable_loss_points& points)
{
    return {name, ini_number_text(vf), ini_number_text(points.frq1), ini_number_text(points.rl1),
            ini_number_text(points.frq2), ini_number_text(points.rl2)};
}

QStringList signal_row_in_force(const QString& name, double start, double stop)
{
    return {name, ini_number_text(start), ini_number_text(stop)};
}

int row_in_force(const QVector<QStringList>& rows, const QStringList& in_force)
{
    if (in_force.isEmpty())
        return -1;
    const auto holds = [&in_force](const QStringList& row) {
        if (row.size() <= in_force.size() || row[0] != in_force[0])
            return false;
        for (int c = 1; c < in_force.size(); ++c) {
            bool ok = false;
            const double v = row[c].toDouble(&ok);
            if (!ok || ini_number_text(v) != in_force[c])
                return false;
        }
        return true;
    };
    for (int r = 0; r < rows.size(); ++r)
        if (holds(rows[r]))
            return r;
    return -1;
}

param_list count_use_in_file(const QString& path, int fields, const QVector<QStringList>& shown, int chosen,
                             int* row)
{
    *row = -1;
    const list_files_hold hold;
    QByteArray bytes;
    if (!read_file_within(path, k_list_file_max_bytes, &bytes)) {
        param_list as_shown;
        as_shown.fields = fields;
        as_shown.rows = shown;
        return as_shown;
    }
    param_list list = parse_param_list(bytes, fields);
    // In the order the list shows, so that of rows alike the one at the chosen's rank
    // is counted: the file as it was read gives the row chosen.
    sort_by_use_count(&list.rows);
    const int r = matching_row(list.rows, shown, chosen);
    if (r < 0)
        return list; // gone from the list: the choice holds for this visit only
    *row = count_use(&list.rows, r);
    if (g_list_file_hooks.between_read_and_write)
        g_list_file_hooks.between_read_and_write();
    // A list that cannot be stored is still handed back: the choice counts for this visit.
    write_param_list(path, list);
    return list;
}

cable_row_fault check_cable_row(const QStringList& row)
{
    struct column_range {
        int column;
        double lowest, highest;
    };
    static const column_range ranges[] = {{1, k_velocity_range.lowest, k_velocity_range.highest},
                                          {2, k_sweep_start_range.lowest, k_sweep_stop_range.highest},
                                          {3, 0.0, k_cable_loss_range.highest},
                                          {4, k_sweep_start_range.lowest, k_sweep_stop_range.highest},
                                          {5, 0.0, k_cable_loss_range.highest}};
    for (const column_range& r : ranges) {
        bool ok = false;
        const double v = row.value(r.column).toDouble(&ok);
        // Written so that NaN fails.
        if (!ok || !(v >= r.lowest && v <= r.highest))
            return {r.column, r.lowest, r.highest};
    }
    return {};
}

list_row_fault check_signal_row(const QStringList& row, const signal_band& band)
{
    bool ok = false;
    const double start = row.value(1).toDouble(&ok);
    if (!ok || !band.start.holds(start))
        return {1, band.start.lowest, band.start.highest};
    const double stop = row.value(2).toDouble(&ok);
    // The gap as the sweep's entries and loader judge it, so a row taken is never moved.
    if (!ok || !band.stop.holds(stop) || !(stop - start >= band.min_span))
        return {2, std::max(band.stop.lowest, start + band.min_span), band.stop.highest};
    return {};
}

void signal_row_edges(const QStringList& row, const signal_band& band, double* start, double* stop)
{
    *start = ini_number_value(row.value(1));
    *stop = ini_number_value(row.value(2));
    const kept_edges_rule edges{band.start, band.stop, band.min_span, kept_digits::six_significant};
    keep_edges(edges, true, start, stop);
}

QStringList signal_row_as_taken(const QStringList& row, const signal_band& band)
{
    if (row.size() < k_signal_fields || check_signal_row(row, band).column >= 0)
        return row;
    double start = 0.0, stop = 0.0;
    signal_row_edges(row, band, &start, &stop);
    QStringList taken = row;
    taken[1] = ini_number_text(start);
    taken[2] = ini_number_text(stop);
    return taken;
}

QString list_replacement_fault(const QByteArray& text, int fields)
{
    const param_list list = parse_param_list(text, fields);
    if (!list.kept_lines.isEmpty()) {
        // Shown in the log: control characters of a damaged line would cut it there.
        QString line = list.kept_lines.first().left(60);
        for (QChar& c : line) {
            if (c.unicode() < 0x20)
                c = QLatin1Char('?');
        }
        return list.rows.size() < k_list_max_rows
                   ? QStringLiteral("the line \"%1\" is no row of the list").arg(line)
                   : QStringLiteral("more than %1 rows").arg(k_list_max_rows);
    }
    if (list.rows.isEmpty())
        return QStringLiteral("no row");
    const bool cables = fields == k_cable_fields;
    for (const QStringList& row : list.rows) {
        const list_row_fault fault = cables ? check_cable_row(row) : check_signal_row(row);
        if (fault.column >= 0)
            return QStringLiteral("%1 \"%2\": \"%3\" out of range %4..%5")
                .arg(cables ? QStringLiteral("cable") : QStringLiteral("standard"), row.value(0).left(60),
                     row.value(fault.column).left(20), QString::number(fault.lowest), QString::number(fault.highest));
    }
    return QString();
}

} // namespace measure_setup
