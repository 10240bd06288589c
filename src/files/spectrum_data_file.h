#pragma once
// The spectrum data file: the spectrum settings (30 header lines "key,value") and the
// 551-point trace, one row "frequency,level," per point. The frequencies have six
// decimals (MHz), every other number six significant digits.
#include "files/data_file.h"

#include <QByteArray>
#include <QString>

namespace spectrum_data_file {

// Names written for the detector, trigger and trace type indexes.
QString detector_name(int index);
QString trigger_name(int index);
QString trace_name(int index);

// The file text of g_spectrum_setting, the frequencies g_x_axis and the levels of
// page 0 of the spectrum mode.
QByteArray file_text(const QString& date_time);

bool write_file(const QString& path, const QString& date_time);

// The length of every spectrum file the program writes: 30 header lines and 551 rows.
int max_lines();

// Takes the file's settings into g_spectrum_setting, its levels into pages 0 and 2 of
// the spectrum mode and its frequency column as the spectrum's axis. Refused, with
// nothing changed: not tagged "Spectrum" (wrong_type); a header line, a row or a number
// missing, a frequency column no sweep can have (spectrum_axis_ok), a level no receiver
// gives (stored_spectrum_level_range), or a unit or grid
// type the screen does not have (incomplete); a sweep the settings could not keep, by
// the rule the settings loader applies too (out_of_range); more lines than max_lines
// (too_long).
// An RBW or VBW between list entries is taken as the nearest entry, as at loading.
// `why`, when given, names the line and value of a level refused for its number.
data_file::import_status import_file(const QString& path, data_file::refusal* why = nullptr);

} // namespace spectrum_data_file
