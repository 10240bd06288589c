#pragma once
// The keys of each settings file: the group a record is kept under, the fields of each
// record with their ranges, the kit of the stored calibration as the test/DTF file gives
// it, and the keys a save keeps of the file (its own). Used by the save and load routines
// (settings_store.cpp).
#include "app/settings/settings_fields.h"
#include "app/state/state_settings.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

namespace settings_io {

extern const QString g_system_group;
extern const QString g_user_info_group;
extern const QString g_signal_group;
extern const QString g_cable_group;
extern const QString g_devtest_group;
extern const QString g_gain_group;
extern const QString g_spectrum_group;
extern const QString g_tpm_group;
extern const QString g_keyword_group;

QVector<field> system_fields(system_setting& s);
QVector<field> user_info_fields(user_info& u);
QVector<field> signal_fields(signal_setting& s);
QVector<field> cable_fields(cable_setting& c);
QVector<field> devtest_fields(devtest_setting& d);
// The kit the stored calibration was measured with, beside the kit in force.
QVector<field> stored_kit_fields(calibration_kit& k);
// Every key of the test/DTF settings file.
QVector<field> devtest_file_fields(devtest_setting& d, calibration_kit& k);
QVector<field> gain_fields(double* g);
QVector<field> keyword_fields(QString* k);
QVector<field> spectrum_fields(spectrum_setting& s);
QVector<field> tpm_fields(pm_setting& p);

// The keys of `fields` that hold the values at `values`, in the order the values come:
// how a check of a record names what it put back without spelling its keys again.
QStringList keys_of(const QVector<field>& fields, std::initializer_list<const void*> values);

// Whether the kit in force (type and both phases) was read whole: none of its keys refused.
bool kit_in_force_read(const QStringList& refused);
// The kit of the stored calibration as a test/DTF settings file gives it, `read` as its
// keys were loaded, `refused` and `absent` as load_fields listed them (see
// settings_keys.cpp).
calibration_kit stored_kit_as_read(const calibration_kit& read, const QStringList& refused,
                                   const QStringList& absent);

// The keys of a settings file: those its save routines write.
QStringList file_keys(const QString& file);

} // namespace settings_io
