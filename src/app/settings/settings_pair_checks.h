#pragma once
// The values of a settings record that an entry keeps apart from each other (a start
// and its stop, a pair of limits), checked once each value has been held to its own
// range as it was read. Used by the load routines (settings_store.cpp), which tell the
// keys put back as values that could not be read.
#include "app/state/state_settings.h"

#include <QStringList>

namespace settings_io {

// Each check puts a pair back to its defaults and gives the keys it put back.
QStringList check_signal(signal_setting& s);
QStringList check_devtest(devtest_setting& d);
bool spectrum_sweep_apart(const spectrum_setting& s);
bool pm_limits_apart(const pm_record& r, bool plot);
QStringList check_spectrum(spectrum_setting& s, const spectrum_setting& def, const QStringList& refused);
QStringList check_tpm(pm_setting& p, const pm_setting& def);

} // namespace settings_io
