#pragma once
// The power-meter data file: the meter settings and the recorded trend (eight header
// lines "key,value", a heading line, then one row per sample of the series that the
// meter type and mode record; an SPM file ends after the header).
#include "files/data_file.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

namespace pm_data_file {

// Type tag of a meter type 0..2 ("TPM", "DPM", "SPM").
QString type_tag(int dev_type);

// The file text of g_pm_setting and g_pm_series. Rows stop at the shortest series of the
// set, so no value past the end of a series is read.
QByteArray file_text(const QString& date_time);

bool write_file(const QString& path, const QString& date_time);

// The rows file_text writes: the samples recorded of the set of the meter type and mode
// in force (0 for an SPM, or before any sample). A file of none holds no reading.
int row_count();

// The longest file the program writes: the eight header lines, the heading line and
// one row per sample of the longest recording the settings allow (k_pm_max_samples).
int max_lines();

// Whether any of the ten series holds a point: a trend recorded or imported, which a
// change of its meaning or an import would drop.
bool trend_recorded(const QVector<QPointF> (&series)[10]);

// The trend's series as they stand: a save takes them as it makes its bytes, since a run
// may go on recording while its overwrite question is open.
using trend_series = std::array<QVector<QPointF>, 10>;
trend_series trend_series_now();
// Notes that the file at `path`, named to the user as `place` ("a.csv (Local Storage)"),
// now holds the trend as `held` (a save wrote it or an import read it).
void note_trend_stored(const QString& path, const QString& place, const trend_series& held);
// Where the trend on the screen is stored: the place last noted while the series are
// still as they were then and the file is still there; empty otherwise, and when no
// trend is recorded. The questions before a trend is dropped name it.
QString trend_stored_place();

// Asked before an import replaces a recorded trend: true lets the import go on. An
// import given none keeps the trend (declined): nobody's silence drops it.
using trend_question = std::function<bool()>;

// Reads a file of the connected meter type: the trend series are replaced wholesale
// (x = sample number) and the band, mode, timing, time span and CCDF threshold taken.
// The whole file is checked first; when refused nothing changes: a file of another or
// unknown type (wrong_type); a whole header without a sample (no_rows); a "Mode:" line other than "Normal" or
// "Burst", a data line whose fields are not exactly the columns of that mode for the
// meter type, a non-numeric value or a reading its meter cannot send
// (stored_pm_reading_range), header lines missing (incomplete); a trend timing the
// settings could not keep, a user frequency outside the band or a CCDF threshold outside
// what the meters take (out_of_range); more lines than max_lines (too_long). `why`, when
// given, names the line and value of a reading refused for its number. A whole file
// that would replace a recorded trend is taken only on `ask`'s word (declined).
data_file::import_status import_file(const QString& path, const trend_question& ask = {},
                                     data_file::refusal* why = nullptr);

} // namespace pm_data_file
