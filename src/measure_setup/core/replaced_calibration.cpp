/*
 * Builds the translated wording shown before a new calibration replaces an old one; the
 * calibration_replaced value picks the sentence, and only the stored case looks up the stored
 * sweep and kit.
 */
#include "measure_setup/core/replaced_calibration.h"

#include "app/calfiles/last_calibration_file.h"
#include "app/state/state_settings.h"
#include "measure_setup/core/sweep_range.h"

#include <QObject>

namespace measure_setup {

QString stored_calibration_text()
{
    // Placeholder zeros: they reach the text only if the call below reports a sweep.
    sweep_def sweep{0.0, 0.0, 0};
    const bool has_sweep = stored_calibration_sweep(&sweep.start, &sweep.stop, &sweep.points_index);
    // A negative type means no kit is recorded.
    const bool has_kit = g_stored_cal_kit.type >= 0;
    if (!has_sweep)
        return QString(); // a file that names no sweep is named by no kit either
    return has_kit ? QObject::tr("%1, %2", "a calibration's sweep, then its kit").arg(sweep_text(sweep), kit_name(g_stored_cal_kit))
                   : sweep_text(sweep);
}

QString replace_question(calibration_replaced what, bool kit_too)
{
    switch (what) {
    case calibration_replaced::in_force:
        return kit_too ? QObject::tr("Replace the calibration in force and the kit?")
                       : QObject::tr("Replace the calibration in force?");
    case calibration_replaced::stored:
        return kit_too ? QObject::tr("Replace the stored calibration and the kit?")
                       : QObject::tr("Replace the stored calibration?");
    case calibration_replaced::none:
        break;
    }
    return QString();
}

QString replaced_line(calibration_replaced what)
{
    switch (what) {
    case calibration_replaced::in_force:
        return QObject::tr("The stored calibration is replaced too");
    // The braces scope `stored`; without them the jump to the next case would cross its
    // initialization and not compile.
    case calibration_replaced::stored: {
        const QString stored = stored_calibration_text();
        // With no sweep to name, the shorter sentence avoids a gap after "stored for".
        return stored.isEmpty() ? QObject::tr("The stored calibration is replaced: it does not come back")
                                : QObject::tr("The calibration stored for %1 is replaced: it does not come back").arg(stored);
    }
    case calibration_replaced::none:
        break;
    }
    return QString();
}

} // namespace measure_setup
