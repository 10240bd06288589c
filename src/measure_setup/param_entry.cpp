/*
 * Runs the dialog steps around a sweep change: typing an edge, picking a standard, asking before
 * the calibration goes off, and telling afterwards that a kit narrowed the sweep. The first two
 * change only the caller's working values. The question belongs before the sweep is stored and the
 * narrowing notice after it, because each compares the wanted sweep with the one in force at that
 * moment.
 */
#include "measure_setup/param_entry.h"

#include "measure_setup/rvx_measure_signal_style.h"
#include "measure_setup/core/sweep_range.h"

#include "widgets/keypad_link.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_num_input.h"

#include "app/calfiles/calibration_kits.h"
#include "app/state/state_settings.h"
#include "app/base/sweep_in_force.h"
#include "widgets/rvx_message_box.h"

#include <QObject>

namespace measure_setup {

namespace {
QString mhz()
{
    return QObject::tr(" MHz");
}
} // namespace

bool run_frequency_entry(QObject* owner, bool stop_field, double* start, double* stop)
{
    double v = 0.0;
    // A cancelled entry leaves before the entry rule runs, so neither edge moves.
    if (!run_number_entry(owner, &v))
        return false;
    // The entry rule has already clamped the pair when the box opens; its result only decides
    // whether the box is shown.
    if (!stop_field && apply_start_entry(v, start, stop))
        run_range_box(owner, k_start_freq_min, k_start_freq_max, mhz(), range_box_after::value_held);
    else if (stop_field && apply_stop_entry(v, start, stop))
        run_range_box(owner, k_stop_freq_min, k_stop_freq_max, mhz(), range_box_after::value_held);
    return true;
}

bool run_standard_pick(QObject* owner, double* start, double* stop, QString* name)
{
    keypad_detach(owner);
    // Opened on the standard and sweep being worked on: OK untouched keeps them.
    rvx_measure_signal_style* list =
        new rvx_measure_signal_style(nullptr, measure_setup::signal_row_in_force(*name, *start, *stop));
    // Blocks until the list closes; the choice is copied out below because the list is deleted
    // before it is used.
    list->exec();
    const bool accepted = list->accepted;
    const double standard_start = list->start_freq;
    const double standard_stop = list->stop_freq;
    const QString standard_name = list->signal_name;
    delete list;
    // Done with or without a choice, to undo the detach above.
    keypad_attach(owner);
    if (accepted) {
        *name = standard_name;
        apply_standard_range(standard_start, standard_stop, start, stop);
        frame_to_accept_key(owner);
    }
    return accepted;
}

bool calibration_off_agreed(QObject* owner, const sweep_def& sweep, const calibration_kit& kit)
{
    if (!sweep_change_turns_calibration_off(sweep, kit))
        return true;
    const bool sweep_changes = !file_sweep_in_force(sweep.start, sweep.stop, sweep.points_index);
    const bool kit_changes = !same_calibration_kit(calibration_kit_in_force(), kit);
    const QString wanted = sweep_text(sweep);
    // Names only what changes; when the kit stays the same, the question is about the sweep.
    const QString question = !kit_changes ? QObject::tr("Change the sweep to %1?").arg(wanted)
        : !sweep_changes ? QObject::tr("Change the kit to %1?").arg(kit_name(kit))
                         : QObject::tr("Change the sweep to %1 and the kit to %2?").arg(wanted, kit_name(kit));
    return run_message_box(owner, 1, box_kind::drop_question, question,
                           QObject::tr("The calibration in force goes off"));
}

bool calibration_off_agreed(QObject* owner, const sweep_def& sweep)
{
    // Passing the kit in force makes this a question about the sweep alone.
    return calibration_off_agreed(owner, sweep, calibration_kit_in_force());
}

void tell_if_narrowed(QObject* owner, const sweep_def& wanted)
{
    if (g_devtest_setting.cal_kit_type != 2)
        return;
    const sweep_def in_force = stored_sweep();
    // The wanted edges go through sweep_edge first, so that a mere difference in kept digits does
    // not pass for narrowing.
    if (in_force.start == sweep_edge(wanted.start) && in_force.stop == sweep_edge(wanted.stop))
        return;
    sweep_def coming{0.0, 0.0, 0};
    double lo = 0.0, hi = 0.0;
    // Also yields the kit's reach, lo to hi, for the message; a difference the kit did not cause
    // ends here without one.
    if (!sweep_under_kit(wanted, &coming, &lo, &hi))
        return;
    const QStringList lines = kit_narrowed_lines(wanted, in_force, lo, hi);
    // The sweep taken is not the one asked for: said until Ok.
    run_message_box(owner, 1, box_kind::state_lost, lines.value(0), lines.value(1));
}

} // namespace measure_setup
