#pragma once
// A calibration change as one transaction: what is in force, the backup a change that
// fails puts back in force and in store, and what it leaves. The one path by which a
// changed calibration comes into force is commit_calibration (calibration_commit.h).
#include "app/calfiles/next_start.h"

#include <QString>
#include <QStringList>

#include <memory>

// What a calibration change that was not taken leaves, for the box that says so.
struct calibration_left {
    bool in_force = false; // a calibration is in force (the one before)
    bool stored = false;   // a calibration is stored (the last calibration file is there)
    // What the change had stored is all put back; when not, the files left as the change
    // wrote them ("SignalSetting.ini", "ecal_dataX.csv") and what the next start comes up
    // with, the stored calibration or none.
    bool put_back = true;
    QStringList not_put_back;
    next_start_state next_start;
};

// --- the calibration in force ---------------------------------------------------------
// Whether a calibration is in force: "Cal.On" with the three standards measured, and
// terms of one value per point of the sweep in force. Whatever the buffers hold without
// it (standards zeroed, the terms of a calibration switched off or of the start-up
// computation) is no calibration, and nothing saves it as one.
bool calibration_in_force();

// Everything that taking over a calibration may change, kept while the object lives so
// that restore() puts it back as it was: the sweep (start, stop, points index, and the
// frequency axis and the cable's loss that follow it), the module identity, the kit
// type, the raw open/short/load sweeps, every term vector (X1..X3, T1..T3, A, B, C),
// "Cal.On" with the three standard flags, and the trace pages with their flags. A stored
// calibration that is refused, and a calibration sequence that is cancelled or fails,
// put it back: only a complete new calibration replaces the one in force.
class calibration_backup {
public:
    calibration_backup();
    ~calibration_backup();
    calibration_backup(const calibration_backup&) = delete;
    calibration_backup& operator=(const calibration_backup&) = delete;
    // May be called again: each call puts back what the object kept.
    void restore();
    // Whether a calibration was in force ("Cal.On") when the object was made.
    bool was_in_force() const;
    // Keeps the two full-band kit files as they are stored now (or that they are
    // missing), for a change that rewrites them before its calibration is stored.
    void keep_stored_kit_files();
    // Keeps the last calibration file as it is stored now (or that it is missing), for a
    // change that may rewrite it before it fails.
    void keep_stored_calibration();
    // Puts back in store what a change stored before its calibration failed to be: the
    // last calibration file and the kit files (when kept), the sweep of the signal
    // settings and the kits of the test/DTF settings, written again when they no longer
    // hold what restore() put in force. A last calibration file that cannot be put back
    // is recorded as of an unknown kit, so that no start takes it. False when one cannot
    // be written.
    bool restore_stored();
    // What is left after restore() and restore_stored(): a calibration in force, one
    // stored, and what could not be put back.
    calibration_left left() const;

private:
    struct kept;
    std::unique_ptr<kept> k;
};
