/*
 * Takes CSV text apart into rows of strings and reads single cells from them. Parsing does not
 * judge the content: short, blank and damaged rows stay in the table, so a row index still matches
 * its line, and callers use the gap checks to refuse them. The cell readers accept an index
 * outside the table and answer with an empty or zero value.
 */
#include "app/base/csv_table.h"

#include <algorithm>
#include <cmath>

QStringList split_csv_line(const QString& line)
{
    QStringList fields = line.split(QLatin1Char(','));
    // Splitting gives at least one field, so last() has one to look at. "1,," loses one empty
    // field and keeps the other as a gap.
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
    // Without `cut` the loop ends at the row bound; with it, later lines are still scanned for
    // content.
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
            // Surplus fields are dropped without setting `cut`, which reports lines only.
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
    // The blank test comes first, so a line of bare commas is no damaged row.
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

QString csv_cell_text(const QVector<QStringList>& table, int row, int column)
{
    if (row < 0 || row >= table.size() || column < 0 || column >= table[row].size())
        return QString();
    return table[row][column];
}

int csv_cell_integer(const QVector<QStringList>& table, int row, int column)
{
    bool ok = false;
    const int v = csv_cell_text(table, row, column).toInt(&ok, 10);
    return ok ? v : 0;
}
