#pragma once
// The measurement data file: one trace of a cable and antenna measurement with the
// sweep settings it was taken with (header lines "key,value", then one row per point).
#include "files/data_file.h"

#include <QString>

namespace measure_data_file {

using import_status = data_file::import_status;
using data_file::cannot_open;
using data_file::imported;
using data_file::incomplete;
using data_file::out_of_range;
using data_file::wrong_type;

// Type tag of a measurement mode 0..4 ("DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL").
QString type_tag(int mode);

// The file text of the current mode's displayed trace (page 0), with `date_time` as
// the value of the "Date Time:" line. Empty for a mode outside 0..4.
QString file_text(int mode, const QString& date_time);

// Writes the file whole or not at all; false when it could not be written.
bool write_file(const QString& path, int mode, const QString& date_time);

// Reads a file of the current mode into the settings and the trace of that mode (page 0
// and 2, the distance axis or the phase) and saves the settings. A sweep other than the
// current one switches the calibration off, as any sweep change does. Refused, with
// nothing changed: another mode's file (wrong_type); a sweep the settings could not
// keep (out_of_range, the rule the settings loader applies too); header lines missing
// (incomplete). Distances outside 0 <= start < stop <= 4921.2 refuse a DTF file
// (distance_out_of_range) and are not taken from a file of another mode. Rows the file lacks read 0.
import_status import_file(const QString& path, int mode);

} // namespace measure_data_file
