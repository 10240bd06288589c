#pragma once
// A CSV text as rows of fields: the split of a line, the table of a file within its
// caps, blank and damaged rows, a cell as a number.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The fields of one line, split at commas. The one comma that ends a line (every file
// of the instrument ends its rows so) adds no field, and an empty line has none; any
// other empty field stays where it is, so the fields after it are never shifted left.
QStringList split_csv_line(const QString& line);

// The longest line of a CSV file the program keeps or imports: a header line (a key
// and a date, a type or a sweep edge) or a row of at most 15 numbers of six digits is
// far shorter. A file is read only within its line cap times this (text_file_bound).
constexpr int k_csv_line_max_bytes = 1024;

// The file's lines as rows of fields (split_csv_line, a trailing "\r" dropped), at most
// `columns` fields per row and `rows` rows. `cut`, when given, tells whether a line
// that holds more than blanks stands past the `rows`th: lines the table leaves out.
QVector<QStringList> parse_csv_table(const QByteArray& text, int rows, int columns, bool* cut = nullptr);

// A row whose every field is empty or blanks: a blank line, no row of data.
bool csv_row_blank(const QStringList& row);
// A row with an empty (or blank) field among fields that hold something: a damaged row,
// whichever field is missing. True when any row of the table is one.
bool csv_row_has_gap(const QStringList& row);
bool csv_table_has_gap(const QVector<QStringList>& table);

// A cell as a number: missing, unparsable or non-finite cells give 0 (ok false).
double csv_cell_number(const QVector<QStringList>& table, int row, int column, bool* ok = nullptr);
// The text of a cell; empty for one outside the table.
QString csv_cell_text(const QVector<QStringList>& table, int row, int column);
// A cell as a decimal integer; 0 when it is none.
int csv_cell_integer(const QVector<QStringList>& table, int row, int column);
