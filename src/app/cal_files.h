#pragma once
// The calibration and memory-trace files and the CSV text they share, for callers that
// use several of them; each part has a header of its own.
#include "app/cal_transaction.h"
#include "app/calibration_data_rule.h"
#include "app/calibration_kits.h"
#include "app/csv_file_names.h"
#include "app/csv_number_text.h"
#include "app/csv_table.h"
#include "app/distance_unit.h"
#include "app/file_io.h"
#include "app/fullband_calibration.h"
#include "app/fullband_kit_files.h"
#include "app/last_calibration_file.h"
#include "app/memory_traces.h"
#include "app/state/state_settings.h"
#include "app/stored_limits.h"

