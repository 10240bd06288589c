/*
 * Turns one operation code into all that the save, import and delete dialog shows and works on:
 * titles, folders, filters, proposed names, questions and result lines. Functions that depend on
 * the code take its action or category through checked_code, so a bad code gives the same
 * operation everywhere. For a save, type_part, sweep_parts and time_stamp yield the pieces that
 * composed_name joins, and target_path puts the folder before the result. The parts are read from
 * the global settings at the moment of the call, and nothing here keeps state of its own. Texts
 * that refuse an operation come as a title and detail lines, built from the facts the caller hands
 * in.
 */
#include "files/save_import_rules.h"

#include "files/file_manager_core.h"

#include "app/calfiles/calibration_kit_match.h"
#include "app/calfiles/calibration_kits.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "measure/core/measure_core.h"
#include "measure_setup/core/replaced_calibration.h"
#include "measure_setup/core/sweep_range.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <algorithm>

namespace save_import {

namespace {
// Indexed by the code itself, so the order is four actions for each category in turn: entry 6 is
// category 1, action 2. QT_TRANSLATE_NOOP only marks the text for the catalogue; whoever shows it
// must still translate it in the context "QObject".
const char* const k_titles[16] = {
    QT_TRANSLATE_NOOP("QObject", "Save Calibration Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Calibration Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Calibration Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Calibration Data File"),
    QT_TRANSLATE_NOOP("QObject", "Save Measure Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Measure Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Measure Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Measure Data File"),
    QT_TRANSLATE_NOOP("QObject", "Save Power Meter Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Power Meter Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Power Meter Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Power Meter Data File"),
    QT_TRANSLATE_NOOP("QObject", "Save Spectrum Plot Image File"),
    QT_TRANSLATE_NOOP("QObject", "Save Spectrum Data File"),
    QT_TRANSLATE_NOOP("QObject", "Import Spectrum Data File"),
    QT_TRANSLATE_NOOP("QObject", "Delete Spectrum Data File"),
};
// Indexed by category. The closing "/" is needed, as target_path appends the file name directly.
const char* const k_folders[4] = {"CalibrationData/", "MeasureData/", "PowerMeterData/", "SpectrumData/"};
const char* const k_captures[4] = {"orginal_calibration_capture.png", "orginal_capture.png",
                                   "orginal_powermeter_capture.png", "orginal_spectrum_capture.png"};
// Indexed by g_measure_mode. The bound 5 stands again in type_part, so a new entry needs both
// changed; the same holds for the three meter types below.
const char* const k_measure_types[5] = {"DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL"};
const char* const k_meter_types[3] = {"TPM", "DPM", "SPM"};
} // namespace

// Keeps every table index in range: 16 or -1 becomes 5, which is category 1, action 1. Without it
// -1 % 4 would be -1 and match no action.
int checked_code(int code)
{
    return code >= 0 && code < 16 ? code : 5;
}

const char* title_source(int code)
{
    return k_titles[checked_code(code)];
}

QString local_folder(int code)
{
    return QString::fromLatin1(k_folders[category_of(code)]);
}

// The folder to list on external storage takes no code: all categories share it there, while local
// storage has one folder for each.
QString usb_list_folder()
{
    return QString::fromLatin1(k_external_disk_folder);
}

// A path relative to the working directory of the process, ending in "/" because the name is
// appended to it as it is.
QString usb_path_prefix()
{
    return QStringLiteral("./mnt/usb/");
}

// The pattern goes to list_folder, which matches it without regard to case, so "*.csv" lists
// "A.CSV" too. Delete lists every file, pictures and data alike.
QString name_filter(int code)
{
    switch (action_of(code)) {
    case save_picture:
        return QStringLiteral("*.jpg");
    case delete_files:
        return QStringLiteral("*");
    default:
        return QStringLiteral("*.csv");
    }
}

const char* file_type_source(int code)
{
    switch (action_of(code)) {
    case save_picture:
        return QT_TRANSLATE_NOOP("QObject", "Image Files (*.jpg)");
    case delete_files:
        return QT_TRANSLATE_NOOP("QObject", "All Files (*.*)");
    default:
        return QT_TRANSLATE_NOOP("QObject", "Csv Files (*.csv)");
    }
}

// Import and delete add nothing, since a name picked from the list already carries its extension.
QString extension(int code)
{
    switch (action_of(code)) {
    case save_picture:
        return QStringLiteral(".jpg");
    case save_data:
        return QStringLiteral(".csv");
    default:
        return QString();
    }
}

QString capture_file(int code)
{
    return QString::fromLatin1(k_captures[category_of(code)]);
}

// With g_measure_mode 1, code 5 gives "DataFile_VSWR" and code 4 "ImageFile_VSWR". The calibration
// and spectrum parts depend on the action alone.
QString type_part(int code)
{
    if (!is_save(code))
        return QString();
    const bool picture = action_of(code) == save_picture;
    switch (category_of(code)) {
    case calibration:
        return picture ? QStringLiteral("ImageFile_Cal") : QStringLiteral("CalFile");
    case measurement: {
        // A mode outside the table reads as entry 0, "DTF", rather than indexing past its end. The
        // meter type below falls back to "TPM" in the same way.
        const int m = g_measure_mode >= 0 && g_measure_mode < 5 ? g_measure_mode : 0;
        return (picture ? QStringLiteral("ImageFile_") : QStringLiteral("DataFile_"))
               + QLatin1String(k_measure_types[m]);
    }
    case power_meter: {
        const int t = g_pm_setting.dev_type_idx >= 0 && g_pm_setting.dev_type_idx < 3 ? g_pm_setting.dev_type_idx : 0;
        return (picture ? QStringLiteral("ImageFile_") : QStringLiteral("PowerMeterDataFile_"))
               + QLatin1String(k_meter_types[t]);
    }
    default:
        return picture ? QStringLiteral("SpectrumImageFile") : QStringLiteral("SpectrumDataFile");
    }
}

bool has_sweep_parts(int code)
{
    return is_save(code) && category_of(code) != power_meter;
}

QStringList sweep_parts(int code)
{
    if (!has_sweep_parts(code))
        return {};
    // The spectrum holds its point count directly. Calibration and measurement share the signal
    // settings, which hold only an index that points_for_index turns into the count.
    if (category_of(code) == spectrum)
        return {general_number(g_spectrum_setting.start_freq), general_number(g_spectrum_setting.stop_freq),
                QString::number(g_spectrum_points)};
    return {general_number(g_signal_setting.start_freq), general_number(g_signal_setting.stop_freq),
            QString::number(points_for_index(g_signal_setting.points_index))};
}

// Used for file names and messages alike. Values that differ beyond the sixth digit read the same:
// 1234.5678 and 1234.5712 both give "1234.57".
QString general_number(double value)
{
    return QString::number(value, 'g', 6);
}

// Ask before the import changes anything: calibration_a_new_one_replaces takes no argument and
// answers for the state at the time of the call. The second line grows in steps, from the file's
// sweep to the change of kit, then a stored calibration that is lost, then a kit that was not
// found.
QStringList calibration_question_lines(int code, double start, double stop, int points_index,
                                       const calibration_kit& kit_before, const calibration_kit& kit_brought)
{
    const QString sweep = measure_setup::sweep_text({start, stop, points_index});
    if (category_of(code) == calibration) {
        const QString file = QObject::tr("The file's calibration: %1").arg(sweep);
        const calibration_kit kit = kit_taken_with_terms(kit_brought, kit_before);
        // Kits are compared by the name shown, so the question tells of a change of kit only where
        // the user can see one.
        const bool same_kit = measure_setup::kit_name(kit_before) == measure_setup::kit_name(kit);
        const QString with_kit = same_kit ? file
                                          : QObject::tr("%1, with the %2 kit in place of %3")
                                                .arg(file, measure_setup::kit_name(kit), measure_setup::kit_name(kit_before));
        // The one rule of what a new calibration replaces: a stored one, off now, is
        // named, as it does not come back.
        const calibration_replaced what = calibration_a_new_one_replaces();
        const QString replaced = what == calibration_replaced::stored ? measure_setup::replaced_line(what) : QString();
        const QString with_replaced
            = replaced.isEmpty() ? with_kit : QObject::tr("%1. %2", "the file's calibration, then what it replaces").arg(with_kit, replaced);
        // Looks at the kit found for the file, not at the one kit_taken_with_terms returned,
        // because the added sentence is about the search having found none.
        const QString told = kit_brought.type != k_cal_kit_unknown
                                 ? with_replaced
                                 : QObject::tr("%1. %2", "the file's calibration, then what its kit not found means")
                                       .arg(with_replaced, kit_not_found_line());
        // With nothing to replace, the question is worded as for a calibration in force.
        return {measure_setup::replace_question(what == calibration_replaced::none ? calibration_replaced::in_force : what,
                                                !same_kit),
                told};
    }
    return {QObject::tr("Import the file's sweep %1?").arg(sweep), QObject::tr("The calibration in force goes off")};
}

// Each fault but bad_value returns its own sentence from the switch; bad_value leaves it and is
// told at the end. The line number is tested first, so few_digits, whose text names no line, also
// needs one above 0 to be told.
QString refusal_line(const data_file::refusal& why)
{
    if (why.line <= 0)
        return QString();
    switch (why.fault) {
    case data_file::refusal::field_count:
        return QObject::tr("Line %1 holds %2 values where %3 belong").arg(why.line).arg(why.count).arg(why.wanted);
    case data_file::refusal::wrong_key:
        return QObject::tr("Line %1 does not begin with \"%2\"").arg(why.line).arg(why.key);
    case data_file::refusal::row_count:
        return QObject::tr("Rows of values from line %1: %2, where the header names %3 points")
            .arg(why.line)
            .arg(why.count)
            .arg(why.wanted);
    case data_file::refusal::empty_field:
        return QObject::tr("Line %1 has an empty field").arg(why.line);
    case data_file::refusal::unlisted_value:
        return QObject::tr("Line %1: %2 is not a value this line takes").arg(why.line).arg(why.text);
    case data_file::refusal::no_calibration:
        return QObject::tr("Lines %1 to %2: the standards' readings give no calibration")
            .arg(why.line)
            .arg(why.line + why.count - 1);
    case data_file::refusal::not_a_sweep:
        return QObject::tr("From line %1: the frequencies are not those of a sweep").arg(why.line);
    case data_file::refusal::few_digits:
        return QObject::tr("Nothing was imported: the program holds every calibration to 6 digits, and a start would "
                           "refuse this one stored. Its raw sweeps alone (the first 9 values of each row) import, "
                           "solved with the Default kit");
    case data_file::refusal::bad_value:
        break;
    }
    // A bad value is either no number at all or a number out of range; the limits mean something
    // only in the second case.
    if (!why.number)
        return QObject::tr("Line %1: %2 is no number").arg(why.line).arg(why.text);
    // The text from the file and both limits go in with one arg call. Chained calls would also
    // replace a "%3" standing in the file's own text.
    return QObject::tr("Line %1: %2 lies outside %3 to %4")
        .arg(why.line)
        .arg(why.text, general_number(why.lowest), general_number(why.highest));
}

// The title that goes with refusal_line. For few_digits, `count` holds the digits found and
// `wanted` the digits needed; other faults use these fields for values or rows.
QString incomplete_title(const data_file::refusal& why)
{
    if (why.fault == data_file::refusal::few_digits)
        return QObject::tr("The file's calibration is written to %1 significant digits, where a calibration file holds %2")
            .arg(why.count)
            .arg(why.wanted);
    return QObject::tr("The file is damaged or incomplete");
}

// Both distances are told in the unit the refusal carries, so they can be compared as read.
// `velocity` is used only for the first pair of lines.
QStringList beyond_reach_lines(const data_file::refusal& why, bool at_velocity)
{
    const QString unit = measure_core::distance_unit_word(why.unit);
    const QString reach = general_number(why.reach) + QLatin1Char(' ') + unit;
    const QString stop = general_number(why.stop_distance) + QLatin1Char(' ') + unit;
    if (at_velocity)
        return {QObject::tr("The cable's velocity in force (%1) reaches %2 over the file's sweep")
                    .arg(general_number(why.velocity), reach),
                QObject::tr("The file's stop distance is %1: set the velocity it was saved with, then import it again")
                    .arg(stop)};
    return {QObject::tr("stop distance beyond the reach of the file's sweep"),
            QObject::tr("The sweep reaches %1, the stop distance is %2").arg(reach, stop)};
}

QStringList unmeasured_trace_lines(bool calibrated)
{
    if (!calibrated)
        return {QObject::tr("No calibration in force"),
                QObject::tr("No trace is measured without one; what is stored is as it was. Calibrate first")};
    return {QObject::tr("No sweep since the last change"), QObject::tr("Try again once a trace is shown")};
}

// Gives one line or two, so a caller must not count on a second. The picture is tested first, as
// its message is the same for every category.
QStringList nothing_to_save_lines(int code)
{
    if (action_of(code) == save_picture)
        return {QObject::tr("There is nothing to save")};
    switch (category_of(code)) {
    case calibration:
        return {QObject::tr("There is no calibration to save")};
    case power_meter:
        return {QObject::tr("No reading recorded"), QObject::tr("Try again once Run has recorded a reading")};
    default:
        return {QObject::tr("There is nothing to save")};
    }
}

QStringList beyond_kit_reach_lines(double start, double stop, double reach_start, double reach_stop)
{
    return {QObject::tr("The file's sweep %1 ... %2 MHz lies beyond the RaroDur kit's reach, %3 ... %4 MHz")
                .arg(general_number(start), general_number(stop), general_number(reach_start),
                     general_number(reach_stop)),
            QObject::tr("Nothing was imported. To import it, choose another kit in Calibration Parameter")};
}

QString kit_not_found_line()
{
    return QObject::tr("No kit here reproduces its terms, so no standard can be measured alone over it: measure all "
                       "three standards");
}

// An empty result is what imported_line takes as "no change of kit", leaving its sentence out.
QString kit_left_line(const calibration_kit& before, const calibration_kit& now)
{
    const QString was = measure_setup::kit_name(before);
    const QString is = measure_setup::kit_name(now);
    return was == is ? QString() : QObject::tr("The calibration kit is now %1, in place of %2").arg(is, was);
}

QString no_rows_text(int code)
{
    switch (category_of(code)) {
    case calibration:
        return QObject::tr("The file holds no calibration");
    case power_meter:
        return QObject::tr("The file holds no reading");
    default:
        return QObject::tr("The file holds no trace");
    }
}

// Any storage other than 1 is named local, which agrees with where target_path puts the file.
QString saved_line(const QString& name, int storage)
{
    return QObject::tr("Saved as %1 (%2)").arg(name, storage == 1 ? QObject::tr("External Storage")
                                                                   : QObject::tr("Local Storage"));
}

QString stored_place(const QString& name, int storage)
{
    // One arg call for both texts: a file name may itself contain "%2", which a second, chained
    // call would replace with the storage.
    return QObject::tr("%1 (%2)", "a file, then its storage")
        .arg(name, storage == 1 ? QObject::tr("External Storage") : QObject::tr("Local Storage"));
}

QString stored_trace_line(int display_mode, bool combination_stored)
{
    switch (display_mode) {
    case 1:
        return QObject::tr("The file holds the memory trace shown");
    case 2:
        return QObject::tr("The file holds the measured trace, not the memory trace shown with it");
    case 3:
    // Only the combined modes depend on what the screen stores. Mode 4 with `combination_stored`
    // false says that the file holds the measured trace, not the Data-Memory trace shown.
    case 4: {
        const QString shown = display_mode == 3 ? QObject::tr("Data+Memory") : QObject::tr("Data-Memory");
        return combination_stored
                   ? QObject::tr("The file holds the %1 trace shown, not the measured trace").arg(shown)
                   : QObject::tr("The file holds the measured trace, not the %1 trace shown").arg(shown);
    }
    default:
        return QString();
    }
}

namespace {
// What a calibration file imported replaced, and its sweep where it changed.
QString calibration_imported_line(const QString& name, calibration_replaced replaced, bool sweep_changed)
{
    // Each case is a whole sentence rather than joined pieces, so a translation is free to order
    // its words. The case `none` leaves the switch for the last return.
    switch (replaced) {
    case calibration_replaced::in_force:
        return sweep_changed ? QObject::tr("%1 was imported: it replaced the calibration in force and its sweep").arg(name)
                             : QObject::tr("%1 was imported: it replaced the calibration in force").arg(name);
    case calibration_replaced::stored:
        return sweep_changed
                   ? QObject::tr("%1 was imported: it replaced the stored calibration, and its sweep is in force").arg(name)
                   : QObject::tr("%1 was imported: it replaced the stored calibration, and is in force").arg(name);
    case calibration_replaced::none:
        break;
    }
    return sweep_changed ? QObject::tr("%1 was imported: it is the calibration in force, and its sweep").arg(name)
                         : QObject::tr("%1 was imported: it is the calibration in force").arg(name);
}
} // namespace

// `replaced` and `sweep_changed` count for a calibration file only; the other categories have one
// fixed sentence each. The kit line is added for any category when it is not empty.
QString imported_line(int code, const QString& name, const QString& kit_line, calibration_replaced replaced,
                      bool sweep_changed)
{
    QString line;
    switch (category_of(code)) {
    case calibration:
        line = calibration_imported_line(name, replaced, sweep_changed);
        break;
    case measurement:
        line = QObject::tr("%1 was imported: it replaced the sweep, the distances and the trace in force").arg(name);
        break;
    case power_meter:
        line = QObject::tr("%1 was imported: it replaced the recorded trend and the meter's settings").arg(name);
        break;
    default:
        line = QObject::tr("%1 was imported: it replaced the spectrum settings and trace").arg(name);
        break;
    }
    return kit_line.isEmpty() ? line : QObject::tr("%1. %2", "what an import replaced, then the kit").arg(line, kit_line);
}

// The C locale keeps the digits plain whatever the system's language, while the pattern itself may
// be translated. The stamp counts whole seconds, so two saves of the same type and sweep within
// one second get the same name.
QString time_stamp(const QDateTime& when)
{
    return QLocale::c().toString(when, QObject::tr("MMddyyyyhhmmss"));
}

// Code 5 with type "DataFile_DTF" and sweep 700, 1000, 551 gives "DataFile_DTF_700_1000_551_",
// then the stamp and ".csv". For a power meter save `sweep` is ignored even if given, leaving type
// and stamp.
QString composed_name(int code, const QString& type, const QStringList& sweep, const QString& stamp)
{
    QStringList parts{type};
    if (has_sweep_parts(code))
        parts += sweep;
    parts << stamp;
    return parts.join(QLatin1Char('_')) + extension(code);
}

QString target_path(int code, int storage, const QString& name)
{
    return (storage == 1 ? usb_path_prefix() : local_folder(code)) + name;
}

// Returns bare names without the folder, so the caller has to put the path together again, as
// target_path does.
QStringList list_folder(const QString& folder, const QString& filter, int sort_order)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // Hidden files stay out because QDir::Hidden is not asked for. The order is left open here, as
    // the sort below sets it.
    QFileInfoList files = dir.entryInfoList(QStringList{filter}, QDir::Files | QDir::NoDotAndDotDot,
                                            QDir::Unsorted | QDir::IgnoreCase);
    // std::sort does not keep equal entries in place, so files of the same time need the name to
    // decide, or their order could differ between listings. Names compare by character code, which
    // puts "B.csv" before "a.csv".
    std::sort(files.begin(), files.end(), [sort_order](const QFileInfo& a, const QFileInfo& b) {
        if (sort_order == 1) {
            const QDateTime ta = a.lastModified(), tb = b.lastModified();
            if (ta != tb)
                return ta > tb;
        }
        return a.fileName() < b.fileName();
    });
    QStringList names;
    for (const QFileInfo& fi : files)
        names << fi.fileName();
    return names;
}

} // namespace save_import
