#pragma once
// The calibration and memory-trace CSV files of the settings directory g_data_dir:
// the last calibration ("/last_cal_file.csv"), the memory trace of each cable and
// antenna measurement mode ("/last_memory_file_*.csv") and the two files of the stored
// full-band calibration ("/ecal_dataT.csv", "/ecal_dataX.csv"); their names and the
// bounds their readers take them within.
//
// Text form: fields separated by commas, lines ended by "\n", numbers with six
// significant digits as printf's "%g". Files are written whole (temporary file renamed
// into place) or not at all. Readers take a file apart completely before they change
// anything, so a file that is refused leaves the shared state as it was (except where
// stated: a last calibration that does not match the sweep clears the calibration).
#include "app/base/csv_table.h"
#include "app/base/file_io.h"

#include <QString>

// --- file names ----------------------------------------------------------------------
extern const QString k_last_cal_file;   // "/last_cal_file.csv"
extern const QString k_ecal_t_file;     // "/ecal_dataT.csv"
extern const QString k_ecal_x_file;     // "/ecal_dataX.csv"
// The line caps of their readers: a larger file (text_file_bound with
// k_csv_line_max_bytes) is refused unread, as damage.
constexpr int k_cal_file_max_lines = 2048;    // last calibration and both e-cal files
constexpr int k_memory_file_max_lines = 4096; // each memory trace
// The bound of a last calibration or e-cal file as a reader takes it.
constexpr qint64 k_cal_file_max_bytes = text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes);
// Memory file and tag of a measurement mode 0..4 (empty for any other mode).
QString memory_trace_file_name(int mode);
QString memory_trace_tag(int mode);

