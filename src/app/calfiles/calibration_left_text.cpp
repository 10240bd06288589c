/*
 * Builds the translated sentences that tell the user what remains after a calibration change was
 * not stored. The text is nested: calibration_not_stored_lines takes its second line from
 * calibration_kept_line, which puts the disk's cause before calibration_kept_text, which in turn
 * appends put_back_failed_text only when the put-back failed. Nothing is looked up on disk here,
 * so calibration_left and next_start_state must already be filled in.
 */
#include "app/calfiles/calibration_left_text.h"

#include "app/base/csv_file_names.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/next_start.h"
#include "app/settings/settings_names.h"
#include "app/state/state_tables.h"

#include <QObject>

QString put_back_failed_text(const QStringList& files, const next_start_state& next, bool defaults)
{
    // Each file with what it keeps, then what the next start reads from them all.
    QStringList parts;
    for (const QString& file : files) {
        // The file name constants have one leading character that the names in the list lack,
        // hence mid(1). A signal settings file whose sweep is not known falls through to the
        // general wordings at the end of the chain.
        if (file == k_signal_setting_file.mid(1) && next.known)
            parts << QObject::tr("%1 keeps %2 ... %3 MHz, %4 points")
                         .arg(file, QString::number(next.start, 'g', 6), QString::number(next.stop, 'g', 6))
                         .arg(points_for_index(next.points_index));
        else if (file == k_last_cal_file.mid(1))
            parts << QObject::tr("%1 keeps the calibration just made, under no kit").arg(file);
        else if (file == k_ecal_t_file.mid(1) || file == k_ecal_x_file.mid(1))
            parts << QObject::tr("%1 keeps the standards just measured").arg(file);
        else if (defaults)
            parts << QObject::tr("%1 keeps its defaults").arg(file);
        else
            parts << QObject::tr("%1 keeps the values just stored").arg(file);
    }
    // Same condition as the branch that printed the sweep: "that sweep" makes sense only if the
    // range already stands in the list. Otherwise the range is spelled out in the closing part.
    const bool sweep_named = files.contains(k_signal_setting_file.mid(1)) && next.known;
    QString then;
    if (!next.known)
        then = QObject::tr("the next start cannot read the sweep it comes up at");
    else if (sweep_named)
        then = next.calibrated ? QObject::tr("the next start comes up at that sweep with the stored calibration")
                               : QObject::tr("the next start comes up at that sweep with the calibration off");
    else
        then = (next.calibrated ? QObject::tr("the next start comes up at %1 ... %2 MHz with the stored calibration")
                                : QObject::tr("the next start comes up at %1 ... %2 MHz with the calibration off"))
                   .arg(QString::number(next.start, 'g', 6), QString::number(next.stop, 'g', 6));
    // Both texts go into one arg call, which fills the places in a single pass, so a percent sign
    // in the first cannot be mistaken for the place of the second. The second argument of tr is a
    // note for translators and is not displayed.
    return QObject::tr("%1: %2", "the files left changed, then what the next start finds")
        .arg(parts.join(QStringLiteral("; ")), then);
}

QString calibration_kept_text(const calibration_left& left)
{
    // What the change stored stays where it could not be put back: the files it left and
    // what the next start finds. The calibration in force is kept across a restart only
    // where the stored one comes back as it was.
    const bool stored_comes_back
        = left.put_back || (left.next_start.calibrated && !left.not_put_back.contains(k_last_cal_file.mid(1)));
    QString kept;
    // left.stored is not consulted here: with the put-back failed and the next start uncalibrated,
    // a calibration in force lasts only until the program ends, even if a stored one is flagged.
    if (!stored_comes_back)
        kept = left.in_force ? QObject::tr("The calibration in force is kept until the program ends")
                             : QObject::tr("No calibration is in force");
    else if (left.in_force && left.stored)
        kept = QObject::tr("The calibration in force and the stored one are kept");
    else if (left.in_force)
        kept = QObject::tr("The calibration in force is kept; none is stored");
    else if (left.stored)
        kept = QObject::tr("The stored calibration is kept");
    else
        kept = QObject::tr("No calibration is in force or stored");
    // After a complete put-back, not_put_back and next_start play no part in the text.
    if (left.put_back)
        return kept;
    return QObject::tr("%1. %2", "what is kept, then what the next start finds")
        .arg(kept, put_back_failed_text(left.not_put_back, left.next_start));
}

QString calibration_kept_line(write_failure cause, const calibration_left& left)
{
    const QString why = write_failure_text(cause);
    // An unexplained failure gives an empty cause, which would leave the line starting with a bare
    // full stop.
    return why.isEmpty() ? calibration_kept_text(left)
                         : QObject::tr("%1. %2", "the cause, then what is kept").arg(why, calibration_kept_text(left));
}

QStringList calibration_not_stored_lines(write_failure cause, const calibration_left& left)
{
    return {QObject::tr("The calibration could not be saved"), calibration_kept_line(cause, left)};
}
