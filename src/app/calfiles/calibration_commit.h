#pragma once
// A changed calibration committed: stored as the last calibration, or put back whole.
#include "app/calfiles/cal_transaction.h"
#include "app/base/file_io.h"

// The one path by which a changed calibration comes into force: every standard of the
// kit, the full-band and electronic sequences, an import, a calibration re-derived at
// start. `before` was taken before anything of the calibration changed; the new one is
// in force. Stores it as the last calibration (save_last_cal_file). When it cannot be
// stored, nothing of the change stays: `before` is put back in force and in store
// (restore, restore_stored), so that the calibration in force and the stored one are
// always one and a restart finds the one the user worked with. Returns none when stored,
// else the cause (other when the disk named none).
write_failure commit_calibration(calibration_backup& before);
