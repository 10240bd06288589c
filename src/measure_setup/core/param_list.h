#pragma once
// The editable list files of the cable list ("/cable_para.csv", 7 fields a row) and the
// signal-standard list ("/signal_para.csv", 4 fields a row): reading, seeding from the
// built-in table, ordering by use count, counting a choice and writing back.
//
// Written form: every field followed by a comma, then a line feed; a file whose first
// character would be U+FEFF starts with a byte-order mark, so that the character is not
// taken for one. Read form: a byte-order mark at the very start of the file is dropped
// (any other U+FEFF is text); a line is cut at commas as split_csv_line cuts it (the
// comma ending the line adds no field, an empty field elsewhere is a field); it is a
// row when it has exactly `fields` fields, none of them empty or blanks only (kept as
// they stand), a carriage return before the line feed is dropped; a line of commas
// only is dropped. At
// most 255 rows are held. Lines that are not rows, and lines after the 255th row, are
// kept as they stand and written back after the rows, so an edit by hand is never lost
// (one ending in a carriage return of its own is written with a CR LF end, so that the
// next read gives it back whole).
#include "app/base/cable_loss.h"
#include "app/base/file_io.h"
#include "app/base/stored_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace measure_setup {

constexpr int k_list_max_rows = 255;
constexpr int k_cable_fields = 7;  // name, velocity, freq 1, loss 1, freq 2, loss 2, count
constexpr int k_signal_fields = 4; // name, start, stop, count
constexpr int k_builtin_cables = 113;
constexpr int k_builtin_signals = 14;

// The built-in tables, every use count "0".
extern const char* const g_builtin_cable_table[k_builtin_cables][k_cable_fields];
extern const char* const g_builtin_signal_table[k_builtin_signals][k_signal_fields];

struct param_list {
    int fields = 0;
    QVector<QStringList> rows; // in file order, each of `fields` texts, the last the use count
    QStringList kept_lines;    // lines that are no row, kept for the next write
};

// The list files' paths in the settings directory.
QString cable_list_path();
QString signal_list_path();

// Takes a file's text apart by the read form.
param_list parse_param_list(const QByteArray& text, int fields);
// The rows, then the kept lines, in the written form (UTF-8).
QByteArray param_list_text(const param_list& list);

// The built-in table (rows x fields texts) as a list.
param_list builtin_list(int fields, const char* const* builtin, int rows);
// The most a list file holds: a list the PC link stores fits its frame (100 KB), and the
// program writes back no more than it read; a larger file is none it keeps, and is not
// read (file_within).
constexpr qint64 k_list_file_max_bytes = 1024 * 1024;

// Reads the list file at `path`. When it cannot be read, the list is the built-in
// table and is written out as the new file (a failed write is not reported: the list
// is shown all the same); one larger than k_list_file_max_bytes is not read and not
// written over: the list is the built-in table, and `read` (when given) says so with
// the file's size. One too large or no regular file is noted for the user, with what
// took its place (note_refused_file). A file that exists but holds no row gives an empty list (its
// lines kept), which the list offers to replace with the built-in one: with
// `replace_empty` such a file is replaced by the built-in table, its lines kept after
// it, while one that holds rows by now (a PC stored a list meanwhile) is only read.
// `stored` (when given) is set to the outcome of writing the built-in list, and left
// as it is when none was written.
param_list read_or_seed_list(const QString& path, int fields, const char* const* builtin, int rows,
                             bool replace_empty = false, bounded_read* read = nullptr,
                             std::optional<write_result>* stored = nullptr);
// Writes the list whole (temporary file renamed into place); false when it cannot.
write_result write_param_list(const QString& path, const param_list& list);

// The list files are read, counted and written back by a list dialog on the GUI thread
// and replaced whole by the PC link on its own: every step of either holds one lock, so
// a stored list is never written over with an older one read before it.
// Replaces the list file at `path` with `text` whole (write_file_whole); false, with
// `why` saying so, when it cannot.
write_result store_list_file(const QString& path, const QByteArray& text, QString* why = nullptr);
// For tests, to play the two at the worst moment: `between_read_and_write` runs inside
// count_use_in_file after the file was read and before it is written back;
// `waiting_for_lock` runs on a thread that finds the lock held, before it waits.
struct list_file_hooks {
    std::function<void()> between_read_and_write;
    std::function<void()> waiting_for_lock;
};
// Set while no list file is being worked on.
void set_list_file_hooks_for_test(const list_file_hooks& hooks);

// The row of `rows` that row `chosen` of `shown` stands for: the same texts but for the
// use count, the k-th such row when `chosen` is the k-th in `shown` (the first when
// `rows` has fewer); -1 when `rows` has none.
int matching_row(const QVector<QStringList>& rows, const QVector<QStringList>& shown, int chosen);
// Counts the use of row `chosen` of `shown` (a list as it was read and shown) on the
// list file at `path` as it stands now, so that a list stored meanwhile (by the PC
// link) is kept: the matching row's count is raised, the rows ordered again and the
// file written. When no row matches, or the file cannot be read (or is larger than
// k_list_file_max_bytes), nothing is written.
// Returns the list as it stands after that (`shown` when the file cannot be read);
// `row` receives the counted row's index in it, -1 when none was counted.
param_list count_use_in_file(const QString& path, int fields, const QVector<QStringList>& shown, int chosen,
                             int* row);

// The texts of a list row that stand for what is in force, the use count aside: the
// cable (name, velocity factor, the loss line's two points) and the signal standard
// (name, start, stop), the numbers in the settings' form (ini_number_text).
QStringList cable_row_in_force(const QString& name, double vf, const cable_loss_points& points);
QStringList signal_row_in_force(const QString& name, double start, double stop);
// The first of `rows` (as shown) that holds `in_force`: the same name, and each number
// one that reads as the same in the settings' form (a list's "0.840" is the 0.84 in
// force, and a row of more digits than the settings keep is the one they were taken
// from). -1 when none does, or `in_force` is empty: the list then opens on no row.
int row_in_force(const QVector<QStringList>& rows, const QStringList& in_force);

// Counts and numbers of the lists read as the settings read theirs: a count is a whole
// decimal number (ini_integer_value), a value a decimal number with "." (ini_number_value);
// a text that does not read as one gives 0.
// Orders the rows by their last field (the use count), highest first, keeping the
// order of equal counts.
void sort_by_use_count(QVector<QStringList>* rows);
// Raises the count of row r by one (a count at the int32 maximum stays there) and
// orders the rows again; returns the row's new index. Nothing happens (and -1 is returned) when r is no row.
int count_use(QVector<QStringList>* rows, int r);

// Why a list row cannot be handed on: the first field that is not usable, by column,
// and the range it missed; column -1 for a usable row.
struct list_row_fault {
    int column = -1;
    double lowest = 0.0;
    double highest = 0.0;
};
using cable_row_fault = list_row_fault;

// Whether a cable list row (name, velocity, frequency 1, loss 1, frequency 2, loss 2,
// count) is one the list hands to the DTF dialog: the velocity a finite number in the
// velocity entry's range 0.01..1, the frequencies in the frequency entries' 1..6000 MHz
// and the losses in the loss entry's 0..5 dB/m.
cable_row_fault check_cable_row(const QStringList& row);

// Where a signal standard must lie to be taken as a sweep: start and stop each in
// their entry's range and stop at least `min_span` above start.
struct signal_band {
    value_range start;
    value_range stop;
    double min_span;
};
// The cable and antenna sweep's (1..6000 MHz), which the list itself holds to, and the
// spectrum analyzer's (300..4000 MHz), which its settings take a standard in.
constexpr signal_band k_sweep_signal_band{k_sweep_start_range, k_sweep_stop_range, k_min_sweep_span};
constexpr signal_band k_spectrum_signal_band{k_spectrum_start_range, k_spectrum_stop_range, k_min_sweep_span};
// Whether a signal-standard row (name, start, stop, count) lies in `band` as numbers:
// a start outside its range names column 1, a stop outside its range or less than
// `min_span` above the start column 2, with the stops that start allows. The list
// hands on no other row, so a standard is taken as it stands or not at all, never
// clamped or turned round under its name.
list_row_fault check_signal_row(const QStringList& row, const signal_band& band = k_sweep_signal_band);

// The edges a signal-standard row (name, start, stop, count) in `band` comes into force
// with: the sweep's one rule for its edges (keep_edges at six significant digits, the
// stop giving way: 999.002 .. 1000.004 is 999.002 .. 1000.01, never the 1000 that would
// bring them closer than `min_span`).
void signal_row_edges(const QStringList& row, const signal_band& band, double* start, double* stop);
// The row with its edges as they come into force (signal_row_edges, in the settings'
// form): what row_in_force compares with the sweep in force, so that the list opens on
// the row that was taken.
QStringList signal_row_as_taken(const QStringList& row, const signal_band& band);

// Whether `text` may replace the list file of `fields` fields (k_cable_fields: the
// cable list, k_signal_fields: the signal-standard list) as a whole: it holds at least
// one row, and every line holding something is a row the list takes (by the read form,
// within the 255 rows, and a row check_cable_row or check_signal_row passes). Empty when
// it may; otherwise why not, for the log. Whatever brings in a whole list from outside
// (the PC link) judges it by this, so a store never leaves the instrument with less.
QString list_replacement_fault(const QByteArray& text, int fields);

// The straight loss line through a row's two points (app/base/cable_loss.h).
using ::cable_loss_line;
using ::loss_line;

} // namespace measure_setup
