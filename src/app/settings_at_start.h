#pragma once
// The settings and the stored calibration as start-up reads them, and what it found
// that the user is told of once.
#include "app/settings/store_failures.h"

#include <QString>
#include <QStringList>

// Start-up: the defaults, then the user-information, system, signal, cable and test/DTF
// files, then the last calibration file. The cable loss is taken from the cable's loss
// line for the sweep loaded.
void load_all_setting();
// What load_all_setting found of a calibration change a stop cut short, and whether it
// put its files back (undo_cut_calibration_change). Where it could not, the calibration is
// off and the user is told what to do.
struct cut_change_undo;
cut_change_undo calibration_change_cut_at_start();
// Whether the last calibration file load_all_setting found was refused as damaged (the
// log says why): the calibration is off, the file as it was, and the user is told once.
bool stored_calibration_damaged_at_start();
// Whether load_all_setting left a stored calibration off because the test/DTF settings
// could not say which kit it goes with: the file missing, refused or unreadable, the
// calibration's kit record damaged or in part, or the kit in force read in part. Only a
// file of an older installation (its kit whole, no record at all) counts as naming the
// calibration's kit. The calibration stays off, the file as it was; the user is told once.
bool stored_calibration_kit_unread_at_start();
// Why that file was not read at all ("It is too large: 3.22 GB", "It is not a regular
// file"); empty when it was read (and refused for what it holds) or was not there.
QString stored_calibration_refusal_at_start();
// The settings files of the sweep and kit (SignalSetting.ini, DevTestSetting.ini) that
// start-up could not read whole, when for their defaults the stored calibration stayed
// off (its sweep or kit is not the one in force) and no kit of it was told unread; else
// empty. The calibration's file stays as it was.
QStringList calibration_settings_not_read_at_start();
// The settings files load_all_setting could not write (it writes the files it finds
// missing: a first start on a write-protected disk), each once, and why.
settings_store_result settings_not_stored_at_start();
