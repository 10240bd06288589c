#pragma once
// The words a screen says of a calibration change that could not be stored, or made no
// calibration (calibration_left of cal_transaction.h), and of a put-back that failed:
// built by the screen that knows what happened, from these plain functions.
#include "app/base/file_io.h"

#include <QString>
#include <QStringList>

struct calibration_left;
struct next_start_state;

// What a put-back that failed leaves: each of `files` (names as the settings folder holds
// them) with what it keeps ("SignalSetting.ini keeps 1 ... 3000 MHz, 551 points"; the
// defaults, with `defaults`), then what the next start comes up with ("the next start
// comes up at that sweep with the calibration off").
QString put_back_failed_text(const QStringList& files, const next_start_state& next, bool defaults = false);
// What a calibration change that could not be stored or made no calibration leaves
// (commit_calibration puts the one before back), as calibration_backup::left() found
// it: the calibration in force and the stored one, each only where there is one; or,
// where what the change stored could not be put back, what the next start finds.
QString calibration_kept_text(const calibration_left& left);
// The second line of its box: why, when the disk said ("The disk is full"), then what
// is kept.
QString calibration_kept_line(write_failure cause, const calibration_left& left);
// The two lines of a calibration that could not be stored: "The calibration could not
// be saved", then calibration_kept_line.
QStringList calibration_not_stored_lines(write_failure cause, const calibration_left& left);
