#pragma once
// What the file manager lists, where a copied file goes and how copies and deletions
// run, without a window. Folders are relative to the working directory (the
// instrument's disk): the data folders inside, "mnt/usb/" the external disk.
#include "app/base/file_io.h"
#include "widgets/box_lists.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QVector>

constexpr int k_file_filter_count = 12;  // 0..10 from the filter dialog, 11 spectrum data
constexpr int k_keyword_count = 3;
extern const char k_external_disk_folder[]; // "mnt/usb/"

struct file_entry {
    QString file_name;  // without folder
    QString file_path;  // folder and name as listed
    int category = 0;   // 0 unknown type, 1..12 as file_category()
};

struct file_filter_rule {
    const char* label;          // untranslated, context rvx_dlg_file_manager
    QStringList folders;        // internal folders, in listing order
    QString type_keyword;       // empty: none
    QStringList patterns;       // name patterns
};

// Filter 0..11; an index outside that range gives filter 0.
const file_filter_rule& file_filter(int index);

// The type of a file by its name, ignoring case: 12 for spectrum files
// ("SpectrumImageFile", "SpectrumDataFile", "DataFile_Spectrum"), else the first of
// 1 "CalFile", 2 "ImageFile", 3 "PowerMeterDataFile", 4 "DataFile_DTF",
// 5 "DataFile_VSWR", 6 "DataFile_FreqRL", 7 "DataFile_FreqVSWR", 8 "DataFile_CableRL",
// 9 "pdf", 10 "doc", 11 "docx" that it contains; 0 when none.
int file_category(const QString& name);

// The internal folder a file of a category is copied into; empty for category 0: a
// file of unknown type is not copied in (nothing is written outside the data folders).
QString category_folder(int category);

// The caption of the filter in force: its translated label, then every user keyword
// that narrows the lists, in quotes ("Filter:All \"TEST\""), so the caption never
// claims more than the lists show.
QString filter_caption(int filter_index, const QString (&keywords)[k_keyword_count]);
// The same caption within `room` pixels of `fm`: the label stays whole, and keywords
// too long for their share of what is left are elided in their middle, so that each
// of them still shows its start and end; the shorter ones give the longer ones the
// room they do not need. The whole caption where it fits.
QString filter_caption(int filter_index, const QString (&keywords)[k_keyword_count], const QFontMetrics& fm,
                       int room);

// The type keyword of the filter, then every user keyword that is not exactly "*".
QStringList filter_keywords(int filter_index, const QString (&keywords)[k_keyword_count]);

// The regular, visible files of `folders`, folder after folder, each folder's files
// sorted by name ignoring case, that match one of `patterns` and contain every keyword
// (ignoring case, plain substrings); every one of them: a list that left files out
// would leave them beyond Select All, copying and deleting.
QVector<file_entry> list_matching_files(const QStringList& folders, const QStringList& patterns,
                                        const QStringList& keywords);
// The internal list (the filter's folders) and the external list ("mnt/usb/").
QVector<file_entry> list_internal_files(int filter_index, const QString (&keywords)[k_keyword_count]);
QVector<file_entry> list_external_files(int filter_index, const QString (&keywords)[k_keyword_count]);

// A file a removal or copy left as it was, and why in the words the user is told: the
// cause the system gave for this file ("The file is write-protected", "The folder is
// write-protected", "The disk is write-protected", a name the data folders refuse).
struct kept_file {
    QString name;
    QString cause;
};

// The words for the cause the system gave (`failed`) for the file `path`: a disk that
// takes no change (read-only), a folder that takes none, a file that takes none (made
// immutable), a folder in the file's place, a full disk; else the system's own text;
// empty when it gave none.
QString refusal_cause(const QString& path, const write_result& failed);
// Files grouped by their causes, one part per cause in the order first met, naming its
// files: `with_cause` ("%1 (%2)": the names, then the cause) for a cause, `bare` ("%1")
// for files of none. Patterns are translated by the caller.
QVector<named_list> files_by_cause(const QVector<kept_file>& files, const QString& bare, const QString& with_cause);

// The most bytes a data file of the entry's kind holds, as the save/import dialog's
// import reads it (data_file::max_bytes of its format): a calibration, measurement,
// power-meter or spectrum file (".csv" of categories 1, 3..8 and 12); -1 for a file no
// import reads (a picture, a document, a name of no data kind).
qint64 import_size_bound(const file_entry& e);

struct copy_result {
    int chosen = 0;        // the entries handed to the copy
    int copied = 0;        // written whole at the destination
    int already_there = 0; // a file of that name was there already: left as it was
    QVector<kept_file> in_the_way; // those, each with what stands under its name there
    int unknown = 0;       // of unknown type, left where they are
    int failed = 0;        // could not be written: nothing of them is left there
    QVector<kept_file> not_written; // those, each with the cause the system gave
    QStringList copied_names;       // written whole, as listed
    int vanished = 0;      // gone since the listing (another program): not copied; a file
                           // the stick took with it, pulled meanwhile, is failed ("The stick
                           // was removed"), as is each one after it
    QStringList vanished_names;     // those, as listed
    QString name_problem;  // why the first file refused by the data-folder name rule stayed out
    QVector<kept_file> left_out; // of unknown type or refused by that rule, each with why
    bool no_disk = false;  // no external disk was found: nothing was copied either way
};

// Copies the entries into the internal folders of their categories or onto the
// external disk. A source that vanished is counted (vanished); an existing destination
// is never replaced, nor a link under its name (already_there); a source that is no
// regular file (a link, a FIFO, a device) is not read and counted failed; a file whose name breaks the data-folder name rule
// is not copied in; a copy that cannot be written whole leaves nothing and is counted failed.
// Either way a copy refuses what the import refuses by its size or kind: a data file
// larger than import_size_bound, or one that is no regular file, is not copied and is
// counted failed, with its cause and size ("It is too large: 9.00 MB").
// The external disk is looked for first (hw_probe_external_disk), either way: without
// it nothing is copied (no_disk), and its folder is never made, which would leave the
// files on the instrument's own disk in place of a stick.
copy_result copy_to_internal(const QVector<file_entry>& entries);
copy_result copy_to_external(const QVector<file_entry>& entries);

// What the file manager tells after a copy or deletion: the level of its box (0 a tip,
// 2 an error) and two lines; nothing when line1 is empty. `not_done`: it reports that
// something was not done (a file left out, nothing chosen, no stick), which no key may
// close in its first moment.
struct file_op_report {
    int level = 0;
    QString line1, line2;
    bool not_done = true;
    // The title when it is not the level's: the outcome of a copy that left files out.
    QString title = QString();
    // line2 as its lists, which a box shortens by whole names (line2 holds them whole).
    QVector<named_list> lists = {};
    QString separator = QString();
};
// (files/report_box.h shows one.)
// A copy of every file chosen is "File Operation Finished"; otherwise the second line
// names each file not copied under its cause (the system's, gone since listed, what
// stands at the destination, its type or name), then the copied ones, and the title is
// the outcome ("Partly copied", "Nothing copied"). One that copied nothing of the files
// chosen says so ("No file was copied"), not that none was chosen. A file that could not
// be copied, because the disk refused it or because it was gone, makes it an error whose
// first line counts every file not copied, whatever stopped it.
file_op_report report_copy(const copy_result& done);

struct remove_result {
    int removed = 0;
    int kept = 0;         // still there: the disk refused the removal
    bool no_disk = false; // the external disk was not found: nothing was removed
    QStringList removed_names;      // as listed, in the order removed
    QVector<kept_file> kept_files;  // as listed, each with its cause
};
// Removes the entries' files that still exist; a file that vanished meanwhile is
// neither removed nor kept. Files on the external disk are removed only after the disk
// was found (hw_probe_external_disk): a pulled stick's files are not there to see, yet
// they are not deleted.
remove_result remove_files(const QVector<file_entry>& entries, bool on_external_disk = false);
// A deletion that went through says nothing; one that left files says how many, then
// each cause with the files it kept, and which files went ("Deleted: ..."), or that
// none did; one without the disk says it was not found.
file_op_report report_delete(const remove_result& done);
