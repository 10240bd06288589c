#include "measure_setup/core/param_list.h"

#include "app/cal_files.h"
#include "app/file_io.h"
#include "app/settings_store.h"
#include "app/state/state_globals.h"
#include "app/stored_limits.h"

#include <QFile>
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

param_list read_or_seed_list(const QString& path, int fields, const char* const* builtin, int rows)
{
    QByteArray bytes;
    if (read_file_bytes(path, &bytes))
        return parse_param_list(bytes, fields);
    const param_list list = builtin_list(fields, builtin, rows);
    write_param_list(path, list);
    return list;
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

bool write_param_list(const QString& path, const param_list& list)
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
    if (fields == k_cable_fields) {
        for (const QStringList& row : list.rows) {
            const cable_row_fault fault = check_cable_row(row);
            if (fault.column >= 0)
                return QStringLiteral("cable \"%1\": \"%2\" out of range %3..%4")
                    .arg(row.value(0).left(60), row.value(fault.column).left(20), QString::number(fault.lowest),
                         QString::number(fault.highest));
        }
    }
    return QString();
}

} // namespace measure_setup
