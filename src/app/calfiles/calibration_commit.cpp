#include "app/calfiles/calibration_commit.h"

#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings/store_failures.h"

#include <QtGlobal>

write_failure commit_calibration(calibration_backup& before)
{
    // The settings, the file and the kit record go together, or a start puts them back.
    const calibration_change_scope change;
    const store_failures failures = store_failure_counts();
    before.keep_stored_calibration();
    if (save_last_cal_file())
        return write_failure::none;
    // The disk's cause when the disk refused it; terms that fit no sweep name none.
    const stores_not_kept lost = stores_not_kept_since(failures);
    const auto cause = lost.calibration ? lost.calibration_cause : write_failure::other;
    qWarning("calibration not taken: it could not be stored; the one before is kept");
    before.restore();
    if (!before.restore_stored())
        qWarning("the stored calibration's sweep or kit files could not be put back");
    return cause == write_failure::none ? write_failure::other : cause;
}
