#pragma once
// The words of what a new calibration replaces (calibration_a_new_one_replaces of
// app/calfiles/calibration_kits.h), one set for every path that stores one: a calibration
// file imported, the standards, the full-band sequence, Ecal and the electronic kit chosen.
#include "app/calfiles/calibration_kits.h"

#include <QString>

namespace measure_setup {

// The stored calibration as a question names it: "1 - 6000 MHz, 551 points, Default"
// (its sweep as its file gives it, the kit recorded for it); its sweep alone where no kit
// is recorded, nothing where the file gives no sweep.
QString stored_calibration_text();
// The first line of the question asked before a new calibration replaces `what`:
// "Replace the calibration in force?" or "Replace the stored calibration?", each "... and
// the kit?" with `kit_too`; empty for none.
QString replace_question(calibration_replaced what, bool kit_too);
// What OK does to it: "The stored calibration is replaced too" (the one in force is
// stored); "The calibration stored for 1 - 6000 MHz, 551 points, Default is replaced: it
// does not come back"; empty for none.
QString replaced_line(calibration_replaced what);

} // namespace measure_setup
