#pragma once
// The measurement data file: one trace of a cable and antenna measurement with the
// sweep settings it was taken with (header lines "key,value", then one row per point).
#include <QString>

namespace measure_data_file {

// Type tag of a measurement mode 0..4 ("DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL").
QString type_tag(int mode);

// The file text of the current mode's displayed trace (page 0), with `date_time` as
// the value of the "Date Time:" line. Empty for a mode outside 0..4.
QString file_text(int mode, const QString& date_time);

// Writes the file whole or not at all; false when it could not be written.
bool write_file(const QString& path, int mode, const QString& date_time);

enum import_status {
    imported,
    cannot_open,
    wrong_type,
    out_of_range  // start below 1 MHz, stop above 6000 MHz, no span, a point count the
                  // instrument cannot sweep, or (DTF files) distances outside
                  // 0 <= start < stop <= 4921.2
};

// Reads a file of the current mode into the settings and the trace of that mode (page 0
// and 2, the distance axis or the phase). Nothing changes unless the whole file is
// accepted.
import_status import_file(const QString& path, int mode);

} // namespace measure_data_file
