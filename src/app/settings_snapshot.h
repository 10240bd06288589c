#pragma once
// What a change of the settings takes back when it is not taken whole: the records in
// force as they were before it, and the files that held them. One snapshot serves every
// change that must be taken whole or not at all (the defaults, a sweep change, an
// import), and every screen that stores what it changed when the user leaves it.
#include "app/settings/settings_store.h"

#include <QStringList>

#include <memory>

class settings_snapshot {
public:
    // Takes what is in force now: the user-information, system, signal, cable and
    // test/DTF records, the gain table, the raw calibration buffer (which the defaults
    // and a sweep change zero) and the frequency axis (which follows the sweep).
    settings_snapshot();
    ~settings_snapshot();
    settings_snapshot(const settings_snapshot&) = delete;
    settings_snapshot& operator=(const settings_snapshot&) = delete;

    // Puts all of it back in force, the sweep through its setter and the axis and the
    // cable's loss as they were, and the rows imported from files that it dropped.
    void restore() const;
    // The records of the system, signal, cable and test/DTF files whose save would write
    // other entries now than when the snapshot was taken.
    settings_records changed() const;

    // Keeps the files of `records` as they are stored now (or that they are missing), for
    // a change that writes them before it may fail.
    void keep_stored(settings_records records);
    // Writes back each kept file that no longer holds what it held (removes one that was
    // not there); the names of those that could not be put back ("SignalSetting.ini"),
    // in the order of save_system_setting_all. Empty when all are as they were.
    QStringList put_back_stored() const;

private:
    struct kept;
    std::unique_ptr<kept> k;
};

// Stores the files of the records that changed since `since` and that their files do
// not hold already, and of those whose file is missing (a restart would find the
// defaults in their place); no other. Done when every one of them was written, else
// the files not written and why.
settings_store_result save_changed_settings(const settings_snapshot& since);
