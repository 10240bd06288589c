#include "files/file_manager_core.h"

#include "app/base/board.h"
#include "app/base/file_io.h"
#include "files/cal_data_file.h"
#include "files/data_file.h"
#include "files/data_file_name.h"
#include "files/measure_data_file.h"
#include "files/pm_data_file.h"
#include "files/spectrum_data_file.h"
#include "shell/services/shell_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>

const char k_external_disk_folder[] = "mnt/usb/";

namespace {

QString fm_tr(const char* text)
{
    return QCoreApplication::translate("rvx_dlg_file_manager", text);
}

const QString k_csv = QStringLiteral("*.csv");
const QString k_jpg = QStringLiteral("*.jpg");

const file_filter_rule k_filters[k_file_filter_count] = {
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:All"),
     {"CalibrationData/", "MeasureData/", "PowerMeterData/", "mnt/sd/", "SpectrumData/"},
     QString(),
     {k_csv, k_jpg, "*.pdf", "*.doc", "*.docx"}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:Calibration"), {"CalibrationData/"}, "CalFile", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:Image Files"),
     {"CalibrationData/", "MeasureData/", "PowerMeterData/", "SpectrumData/"},
     "ImageFile",
     {k_jpg}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:Power Meter Files"), {"PowerMeterData/"}, "PowerMeterDataFile", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:DTF-Return Loss"), {"MeasureData/"}, "DataFile_DTF", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:DTF-VSWR"), {"MeasureData/"}, "DataFile_VSWR", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:FRQ-Return Loss"), {"MeasureData/"}, "DataFile_FreqRL", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:FRQ-VSWR"), {"MeasureData/"}, "DataFile_FreqVSWR", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:Cable Loss"), {"MeasureData/"}, "DataFile_CableRL", {k_csv}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:PDF Files"), {"mnt/sd/"}, "pdf", {"*.pdf"}},
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:WORD Files"), {"mnt/sd/"}, "doc", {"*.doc", "*.docx"}},
    // Not offered by the filter dialog: the spectrum screen's data files and pictures.
    {QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Filter:SpectrumData"), {"SpectrumData/"}, "Spectrum", {k_csv, k_jpg}},
};

struct category_rule {
    const char* keyword;
    const char* folder;
};

// Rows 1..11 in the order they are tried; 12, the spectrum files, is tried first
// because "SpectrumImageFile" also contains "ImageFile".
const category_rule k_categories[] = {
    {"CalFile", "CalibrationData/"},        {"ImageFile", "MeasureData/"},
    {"PowerMeterDataFile", "PowerMeterData/"}, {"DataFile_DTF", "MeasureData/"},
    {"DataFile_VSWR", "MeasureData/"},      {"DataFile_FreqRL", "MeasureData/"},
    {"DataFile_FreqVSWR", "MeasureData/"},  {"DataFile_CableRL", "MeasureData/"},
    {"pdf", "mnt/sd/"},                     {"doc", "mnt/sd/"},
    {"docx", "mnt/sd/"},
};
const char* const k_spectrum_keywords[] = {"SpectrumImageFile", "SpectrumDataFile", "DataFile_Spectrum"};
constexpr int k_spectrum_category = 12;

// "Kept: a.csv, b.csv (The file is write-protected)": one part per cause, in the order
// first met, naming its files; `bare` for files kept for no known cause.
QVector<named_list> kept_by_cause(const QVector<kept_file>& kept, const char* bare, const char* with_cause)
{
    return files_by_cause(kept, fm_tr(bare), fm_tr(with_cause));
}

// What stands at a copy's destination under the file's name, in the words the user is
// told: the true obstacle, not a file where there is a folder.
QString obstacle_text(const QString& destination)
{
    const QFileInfo there(destination);
    if (there.isSymLink())
        return fm_tr("A link of that name is on the disk");
    if (there.isDir())
        return fm_tr("A folder of that name is on the disk");
    return fm_tr("A file of that name is already on the disk");
}

copy_result copy_entries(const QVector<file_entry>& entries, bool to_internal)
{
    copy_result out;
    out.chosen = int(entries.size());
    if (!entries.isEmpty() && hw_probe_external_disk() == 0) {
        out.no_disk = true;
        return out;
    }
    for (const file_entry& e : entries) {
        // A link is no file of any type: it is named for what it is, whatever its name
        // says, and never followed.
        if (QFileInfo(e.file_path).isSymLink()) {
            ++out.failed;
            out.not_written.append({e.file_name, fm_tr("It is a link, not a file")});
            continue;
        }
        const QString folder = to_internal ? category_folder(e.category) : QString::fromLatin1(k_external_disk_folder);
        if (folder.isEmpty()) {
            ++out.unknown;
            out.left_out.append({e.file_name, fm_tr("No data folder takes its type")});
            continue;
        }
        // A stick pulled in the middle of the copy is said as such: the files on it, or
        // its folder to copy into, are gone with it, not the instrument's own files.
        const auto stick_pulled = [&] {
            if (hw_probe_external_disk() != 0)
                return false;
            ++out.failed;
            out.not_written.append({e.file_name, fm_tr("The stick was removed")});
            return true;
        };
        if (!QFileInfo::exists(e.file_path)) {
            if (!to_internal || !stick_pulled()) {
                ++out.vanished;
                out.vanished_names << e.file_name;
            }
            continue;
        }
        // A data file larger than any file of its kind is none of that kind, which no
        // import takes: copied neither in nor out, and said with its size. (What is no
        // regular file at all the copy itself refuses, with that cause.)
        const qint64 bound = import_size_bound(e);
        if (bound >= 0 && QFileInfo(e.file_path).isFile()) {
            const bounded_read found = file_within(e.file_path, bound);
            if (found.status == read_status::too_large) {
                ++out.failed;
                out.not_written.append({e.file_name, read_refusal_text(found)});
                continue;
            }
        }
        // A name the save dialog could neither import nor delete stays outside.
        if (to_internal && !is_data_file_name(e.file_name)) {
            if (out.name_problem.isEmpty())
                out.name_problem = data_file_name_problem(e.file_name);
            out.left_out.append({e.file_name, data_file_name_problem(e.file_name)});
            continue;
        }
        const QString destination = folder + e.file_name;
        // An existing file is never replaced, nor a link under its name (one pointing
        // at nothing included); a new one is whole or absent.
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
            ++out.already_there;
            out.in_the_way.append({e.file_name, obstacle_text(destination)});
            continue;
        }
        QString error;
        const write_result copied = !to_internal || QDir().mkpath(folder)
                                        ? copy_file_whole(e.file_path, destination, &error)
                                        : write_result{write_failure::other}; // no folder to copy into
        if (copied) {
            ++out.copied;
            out.copied_names << e.file_name;
        } else {
            qWarning("%s", qPrintable(error.isEmpty() ? QStringLiteral("cannot make %1").arg(folder) : error));
            if (stick_pulled())
                continue;
            ++out.failed;
            out.not_written.append({e.file_name, refusal_cause(destination, copied)});
        }
    }
    return out;
}

} // namespace

const file_filter_rule& file_filter(int index)
{
    return k_filters[index >= 0 && index < k_file_filter_count ? index : 0];
}

int file_category(const QString& name)
{
    for (const char* keyword : k_spectrum_keywords)
        if (name.contains(QLatin1String(keyword), Qt::CaseInsensitive))
            return k_spectrum_category;
    for (int i = 0; i < int(sizeof k_categories / sizeof k_categories[0]); ++i)
        if (name.contains(QLatin1String(k_categories[i].keyword), Qt::CaseInsensitive))
            return i + 1;
    return 0;
}

QString category_folder(int category)
{
    if (category == k_spectrum_category)
        return QStringLiteral("SpectrumData/");
    if (category < 1 || category > int(sizeof k_categories / sizeof k_categories[0]))
        return QString();
    return QString::fromLatin1(k_categories[category - 1].folder);
}

QString filter_caption(int filter_index, const QString (&keywords)[k_keyword_count])
{
    QString caption = QCoreApplication::translate("rvx_dlg_file_manager", file_filter(filter_index).label);
    for (const QString& k : keywords)
        if (k != QLatin1String("*"))
            caption += QStringLiteral(" \"%1\"").arg(k);
    return caption;
}

QString filter_caption(int filter_index, const QString (&keywords)[k_keyword_count], const QFontMetrics& fm,
                       int room)
{
    const QString whole = filter_caption(filter_index, keywords);
    if (fm.horizontalAdvance(whole) <= room)
        return whole;
    const QString label = QCoreApplication::translate("rvx_dlg_file_manager", file_filter(filter_index).label);
    QStringList shown;
    for (const QString& k : keywords)
        if (k != QLatin1String("*"))
            shown << k;
    int left = room - fm.horizontalAdvance(label) - shown.size() * fm.horizontalAdvance(QStringLiteral(" \"\""));
    // The narrowest keywords first: what one does not need of its share goes to the rest.
    QVector<int> order;
    for (int i = 0; i < shown.size(); ++i)
        order << i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return fm.horizontalAdvance(shown[a]) < fm.horizontalAdvance(shown[b]);
    });
    for (int n = 0; n < order.size(); ++n) {
        QString& k = shown[order[n]];
        const int share = std::max(0, left / int(order.size() - n));
        if (fm.horizontalAdvance(k) > share)
            k = fm.elidedText(k, Qt::ElideMiddle, share);
        left -= fm.horizontalAdvance(k);
    }
    QString caption = label;
    for (const QString& k : shown)
        caption += QStringLiteral(" \"%1\"").arg(k);
    // Less room than the label itself needs: the caption's end goes.
    return fm.horizontalAdvance(caption) <= room ? caption : fm.elidedText(caption, Qt::ElideRight, room);
}

QStringList filter_keywords(int filter_index, const QString (&keywords)[k_keyword_count])
{
    QStringList out;
    const QString& type = file_filter(filter_index).type_keyword;
    if (!type.isEmpty())
        out << type;
    for (const QString& k : keywords)
        if (k != QLatin1String("*"))
            out << k;
    return out;
}

QVector<file_entry> list_matching_files(const QStringList& folders, const QStringList& patterns,
                                        const QStringList& keywords)
{
    QVector<file_entry> out;
    for (const QString& folder : folders) {
        const QStringList names =
            QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            bool taken = true;
            for (const QString& k : keywords)
                taken = taken && name.contains(k, Qt::CaseInsensitive);
            if (!taken)
                continue;
            out.append({name, folder + name, file_category(name)});
        }
    }
    return out;
}

QVector<file_entry> list_internal_files(int filter_index, const QString (&keywords)[k_keyword_count])
{
    const file_filter_rule& f = file_filter(filter_index);
    return list_matching_files(f.folders, f.patterns, filter_keywords(filter_index, keywords));
}

QVector<file_entry> list_external_files(int filter_index, const QString (&keywords)[k_keyword_count])
{
    // The stick is read now: what a store to it cut short left there goes first.
    remove_unfinished_stores(QString::fromLatin1(k_external_disk_folder));
    return list_matching_files({QString::fromLatin1(k_external_disk_folder)}, file_filter(filter_index).patterns,
                               filter_keywords(filter_index, keywords));
}

qint64 import_size_bound(const file_entry& e)
{
    if (!e.file_name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return -1;
    switch (e.category) {
    case 1:
        return data_file::max_bytes(cal_data_file::max_lines());
    case 3:
        return data_file::max_bytes(pm_data_file::max_lines());
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return data_file::max_bytes(measure_data_file::max_lines());
    case k_spectrum_category:
        return data_file::max_bytes(spectrum_data_file::max_lines());
    default:
        return -1;
    }
}

copy_result copy_to_internal(const QVector<file_entry>& entries)
{
    return copy_entries(entries, true);
}

copy_result copy_to_external(const QVector<file_entry>& entries)
{
    return copy_entries(entries, false);
}

file_op_report report_copy(const copy_result& done)
{
    if (done.no_disk)
        return {1, ext_storage_not_found_text(), QString()};
    file_op_report out;
    out.separator = separator_of(fm_tr("%1; %2"));
    QVector<named_list>& parts = out.lists;
    // The cause the system gave for each file, never a guess: freeing room helps no
    // write-protected disk.
    parts << kept_by_cause(done.not_written, QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1"),
                           QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1 (%2)"));
    // A file gone since the list was shown is named too: the user looks for it.
    QVector<kept_file> gone;
    for (const QString& name : done.vanished_names)
        gone.append({name, fm_tr("It is no longer there")});
    parts << kept_by_cause(gone, QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1"),
                           QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1 (%2)"));
    // What stands in each file's way at the destination, with the files it kept out.
    parts << kept_by_cause(done.in_the_way, QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1"),
                           QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1 (%2)"));
    // Files of unknown type, and names the data folders refuse, stay where they are:
    // each named with why.
    parts << kept_by_cause(done.left_out, QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1"),
                           QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Not copied: %1 (%2)"));
    // The files left out need the user: a box short of room counts the copied ones,
    // never a name of those.
    parts = all_whole(parts);
    // Some files were not copied, others were: which went is part of what the disk now
    // holds.
    if (!parts.isEmpty() && !done.copied_names.isEmpty())
        parts << listed(fm_tr("Copied: %1"), done.copied_names);
    out.line2 = whole_lists(parts, out.separator);
    // Every file chosen and not copied counts, whatever stopped it: the disk, its going
    // meanwhile, what stands at the destination, its type or name.
    const int not_copied = std::max(0, done.chosen - done.copied);
    if (done.failed + done.vanished > 0) {
        out.level = 2;
        out.line1 = not_copied <= 1 ? fm_tr("A file could not be copied")
                                    : fm_tr("%1 files could not be copied").arg(not_copied);
    } else {
        // The first line is the outcome: a copy that left files out is no finished copy,
        // and one that wrote nothing says so, whatever the reasons below.
        out.line1 = done.chosen == 0                                      ? fm_tr("No File Selected")
                    : done.copied == 0                                    ? fm_tr("No file was copied")
                    : done.copied < done.chosen ? fm_tr("%1 of %2 files were copied").arg(done.copied).arg(done.chosen)
                                                                          : fm_tr("File Operation Finished");
    }
    // And so is the title, whatever left files out: a copy that did is no tip, and an
    // error that wrote some files is no copy of none.
    if (done.chosen > 0 && done.copied == 0)
        out.title = fm_tr("Nothing copied");
    else if (done.copied < done.chosen)
        out.title = fm_tr("Partly copied");
    // Only a copy of every file chosen is done; files left out are said as a report.
    out.not_done = out.level > 0 || !out.line2.isEmpty() || done.copied == 0;
    return out;
}

QString refusal_cause(const QString& path, const write_result& failed)
{
    // A full disk, or a source that is no regular file (a device, a FIFO: nothing of it
    // is read), whatever errno came with it.
    if (failed.cause == write_failure::disk_full || failed.cause == write_failure::not_a_file)
        return write_failure_text(failed.cause);
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    switch (failed.error) {
    case EROFS:
        return write_failure_text(write_failure::write_protected);
    case EISDIR:
        return fm_tr("It is a folder, not a file");
    case EACCES:
    case EPERM:
        // Which of them refused: the folder, whose entries the removal changes, or the
        // file itself (made immutable). The stick's own folder is the stick.
        if (folder.isDir() && !folder.isWritable())
            return folder.canonicalFilePath() == QFileInfo(QString::fromLatin1(k_external_disk_folder)).canonicalFilePath()
                       ? write_failure_text(write_failure::write_protected)
                       : fm_tr("The folder is write-protected");
        if (file.exists() && !file.isWritable())
            return fm_tr("The file is write-protected");
        break;
    default:
        break;
    }
    // A cause no words of ours name: the system's own, or none rather than a guess.
    return failed.error != 0 ? QString::fromLocal8Bit(std::strerror(failed.error)) : QString();
}

remove_result remove_files(const QVector<file_entry>& entries, bool on_external_disk)
{
    remove_result out;
    if (on_external_disk && !entries.isEmpty() && hw_probe_external_disk() == 0) {
        out.no_disk = true;
        return out;
    }
    for (const file_entry& e : entries) {
        if (!QFileInfo::exists(e.file_path))
            continue;
        const write_result removed = remove_file_checked(e.file_path);
        if (removed) {
            ++out.removed;
            out.removed_names << e.file_name;
        } else {
            ++out.kept;
            out.kept_files.append({e.file_name, refusal_cause(e.file_path, removed)});
        }
    }
    return out;
}

file_op_report report_delete(const remove_result& done)
{
    if (done.no_disk)
        return {1, ext_storage_not_found_text(), QString()};
    if (done.kept <= 0)
        return {};
    // Each cause the system gave, with the files it kept; then what went.
    file_op_report out;
    out.level = 2;
    out.separator = separator_of(fm_tr("%1; %2"));
    // The files kept need the user: a box short of room counts the deleted ones, never
    // a name of those.
    out.lists = all_whole(kept_by_cause(done.kept_files, QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Kept: %1"),
                                        QT_TRANSLATE_NOOP("rvx_dlg_file_manager", "Kept: %1 (%2)")));
    out.lists << (done.removed_names.isEmpty() ? unlisted(fm_tr("No file was deleted"))
                                               : listed(fm_tr("Deleted: %1"), done.removed_names));
    out.line1 = done.kept == 1 ? fm_tr("A file could not be deleted") : fm_tr("%1 files could not be deleted").arg(done.kept);
    out.line2 = whole_lists(out.lists, out.separator);
    return out;
}

QVector<named_list> files_by_cause(const QVector<kept_file>& files, const QString& bare, const QString& with_cause)
{
    QStringList causes;
    QVector<QStringList> names;
    for (const kept_file& k : files) {
        int at = int(causes.indexOf(k.cause));
        if (at < 0) {
            causes << k.cause;
            names.append(QStringList());
            at = int(causes.size()) - 1;
        }
        names[at] << k.name;
    }
    QVector<named_list> parts;
    for (int i = 0; i < causes.size(); ++i)
        parts << (causes[i].isEmpty() ? listed(bare, names[i]) : listed(with_cause, names[i], causes[i]));
    return parts;
}
