#pragma once
// What the data files of every category share: the outcome of an import, the date
// line, whole-file writes and the reading of a file into rows of fields.
#include "app/calfiles/cal_transaction.h"
#include "app/base/file_io.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace data_file {

enum import_status {
    imported,
    cannot_open,
    wrong_type,   // not tagged as a file of this kind (or of this mode / meter type)
    out_of_range, // a sweep or setting the instrument cannot take
    incomplete,   // header lines, rows or fields missing, empty or not numbers
    distance_out_of_range, // a DTF file's distances the settings cannot hold
    points_not_available,  // a point count this instrument does not sweep
    too_long,              // more lines than the longest file of its format
    span_below_minimum,    // a DTF file's sweep narrower than its point count allows
    kit_refused,           // a sweep the full-band calibration kit in force cannot give
    distance_beyond_reach, // a DTF file's stop distance its own sweep does not reach
    declined,              // the user kept the calibration or trend the import would have dropped
    beyond_reach_at_velocity, // a DTF file's stop distance its sweep reaches, but not at
                              // the cable's velocity in force (the file holds none)
    too_large,                // more bytes than the longest file of its format can hold
    not_stored,               // a calibration the disk could not store: the one before
                              // stays in force and in store
    no_rows,                  // a whole header and not one row: nothing was recorded
    not_regular,              // no regular file (a FIFO, a device, a socket put in the
                              // place of the file listed): nothing of it is read
    beyond_kit_reach          // a sweep the stored full-band kit in force does not hold:
                              // taken, the file's values would stand at other frequencies
};

// What made an import refuse a file, where the status alone does not say it (a message
// names the true cause): the row and the number of a damaged value (incomplete), and
// the stop distance against the reach of a DTF file's sweep (distance_beyond_reach,
// beyond_reach_at_velocity). Fields that do not apply keep their zeros.
struct refusal {
    // What is wrong in `line`: a value (`text`, `number`, `lowest`, `highest`), or
    // one of the others, each told with what it needs.
    enum fault_kind {
        bad_value,      // no number, or a number outside lowest..highest
        field_count,    // `count` fields on the line where `wanted` belong
        wrong_key,      // the line does not begin with `key`
        row_count,      // `count` rows of values from the line on where the header names `wanted` points
        empty_field,    // a field of the line is empty
        unlisted_value, // `text` is none of the values the line takes
        no_calibration, // the `count` rows from the line on give no calibration
        not_a_sweep,    // the frequencies of the rows from the line on are no sweep's
        few_digits      // the rows from the line on hold a calibration written to `count`
                        // significant digits, fewer than the `wanted` every calibration is held to
    };
    fault_kind fault = bad_value;
    int line = 0;           // the file's line of the value, from 1 as an editor counts; 0: none named
    QString text;           // the value as the file holds it
    bool number = false;    // false: no number at all
    double lowest = 0.0;    // the range a number of its column must lie in
    double highest = 0.0;
    int count = 0;
    int wanted = 0;
    QString key;
    double stop_distance = 0.0; // the file's, in `unit`
    double reach = 0.0;         // what the file's sweep reaches, in `unit`: at `velocity`
                                // (beyond_reach_at_velocity), at the highest velocity else
    double velocity = 0.0;      // the cable's velocity in force
    int unit = 0;               // 0 metres, 1 feet
    write_failure store_cause = write_failure::none; // why it was not stored (not_stored)
    calibration_left calibration_left_after;          // what not_stored kept
    qint64 size = 0; // the file's size as its read found it (too_large): also one that grew meanwhile
    double kit_reach_start = 0.0; // what the full-band kit in force reaches, MHz (beyond_kit_reach)
    double kit_reach_stop = 0.0;
};

// Field `field` of line `row` (both from 0) as a number in [lowest, highest]: true with
// *value set; false when it is no finite number or lies outside, with `why` (when given)
// naming the line and the text, so that the refusal can say which value it was.
bool number_in_range(const QVector<QStringList>& rows, int row, int field, double lowest, double highest,
                     double* value, refusal* why);

// Value of the "Date Time:" line for now: "MM-dd-yyyy hh:mm" (translatable pattern),
// with western digits whatever the language.
QString date_time_now();

// Writes the file whole or not at all; a failure is logged.
write_result write_text(const QString& path, const QByteArray& text);

// The most bytes a file of `max_lines` lines of k_csv_line_max_bytes holds: larger is
// no file of its format.
qint64 max_bytes(int max_lines);

// The file's lines as parse_csv_table splits them (an empty field stays a field), at
// most `columns` fields each. `max_lines` is the longest file of its format (each
// format's max_lines): a file larger than max_bytes(max_lines) is too_large, not read;
// one with more lines (blank lines at its end aside) is too_long, one that is no
// regular file not_regular, one that cannot be opened cannot_open; else imported, with
// `rows` filled. `why`, when given, receives the size of a file too large.
import_status read_rows(const QString& path, int columns, int max_lines, QVector<QStringList>* rows,
                        refusal* why = nullptr);

// The largest point count of the point table (2207): the most rows a measurement or
// calibration file holds. This instrument sweeps at most 1103, but a file of a larger
// listed count is refused for its count, which says more than its length would.
int largest_listed_points();

// Field `field` of line `row` (both from 0); empty when the line or field is missing.
QString text_at(const QVector<QStringList>& rows, int row, int field);

// The sweep of lines 2..4 of a measurement or calibration file: start and stop (MHz,
// at the six digits of the sweep in force: a hand-edited edge of more digits is taken
// as importing it would put it in force), and the index of the first point-count text
// equal to the count field (0 for none, with `points_listed` false).
struct sweep_header {
    double start;
    double stop;
    int points_index;
    bool points_listed;
};
sweep_header read_sweep(const QVector<QStringList>& rows);

// The sweep as the measurement and calibration imports judge it: points_not_available
// for a listed point count this instrument does not sweep (2207), whatever the band;
// out_of_range for a band or span it cannot take (stored_sweep_ok), reversed edges
// included; else imported, whatever decimals its edges carry, as a list row gives any.
// A count that is no listed one at all is the caller's to refuse as damaged.
import_status sweep_status(const sweep_header& sweep);

// Asked, with the file's sweep, before an import that would switch the calibration in
// force off or replace it: true lets the import go on. An import given none keeps the
// calibration (declined): nobody's silence drops it.
using calibration_question = std::function<bool(const sweep_header& file_sweep)>;

// The lines from `first` up to the last one that holds a field: the rows of a file
// whose rows follow its header from line `first` (blank lines at its end are no rows).
int data_row_count(const QVector<QStringList>& rows, int first);

// True when lines first..first+count-1 start with the given keys; else `why` (when
// given) names the first line that does not (wrong_key).
bool keys_match(const QVector<QStringList>& rows, int first, const QStringList& keys, refusal* why = nullptr);

// True when a line that holds a field has an empty one; `why` (when given) names the
// first such line (empty_field).
bool has_empty_field(const QVector<QStringList>& rows, refusal* why);

// Each names in `why` (when given) what is wrong, lines and rows from 0, and returns
// incomplete, so that a reader refuses with `return refuse_...`: line `row` holds
// `count` fields where `wanted` belong; the rows from `first` are `count` where the
// header names `wanted` points; field `field` of line `row` is no number (or none in
// lowest..highest), or none of the values the line takes; the `count` rows from
// `first` give no calibration; their frequencies are no sweep's.
import_status refuse_field_count(refusal* why, int row, int count, int wanted);
import_status refuse_row_count(refusal* why, int first, int count, int wanted);
import_status refuse_value(refusal* why, const QVector<QStringList>& rows, int row, int field, double lowest = 0.0,
                           double highest = 0.0);
import_status refuse_unlisted(refusal* why, const QVector<QStringList>& rows, int row, int field);
import_status refuse_no_calibration(refusal* why, int first, int count);
import_status refuse_not_a_sweep(refusal* why, int first);
// The rows from `first` hold a calibration, but written to `digits` significant digits
// where a calibration file holds six (few_digits).
import_status refuse_few_digits(refusal* why, int first, int digits);

} // namespace data_file
