// File manager and file filter: what is listed for a type and keywords, where copies
// go, the dialogs' forms and the user's rounds of copying, deleting and filtering with
// every question and message, and screenshots in every display mode and language.
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "files/data_file_name.h"
#include "files/file_manager_core.h"
#include "files/rvx_dlg_file_filter.h"
#include "files/rvx_dlg_file_manager.h"
#include "file_size_limit.h"
#include "shell/shell_test_support.h"
#include "system/rvx_dlg_sysset.h"
#include "widgets/modal_answers.h"
#include "widgets/rvx_char_input.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"
#include "write_protected.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <limits>
#include <sys/stat.h>
#include <memory>


namespace {

const char* const k_folders[] = {"CalibrationData", "MeasureData", "PowerMeterData", "SpectrumData", "mnt/sd", "mnt/usb"};

void write_file(const QString& path, const QByteArray& bytes = "data")
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Empty data folders and external disk.
void fresh_disk()
{
    for (const char* f : k_folders) {
        QDir(QString::fromLatin1(f)).removeRecursively();
        QDir().mkpath(QString::fromLatin1(f));
    }
    QDir().mkpath(g_data_dir);
    QFile::remove(settings_file_path(k_keyword_setting_file));
}

QStringList paths(const QVector<file_entry>& entries)
{
    QStringList out;
    for (const file_entry& e : entries)
        out << e.file_path;
    return out;
}

template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qWarning("no %s", name);
    return c;
}

QStringList rows(QTableWidget* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text();
    return out;
}

QList<bool> checks(QTableWidget* t)
{
    QList<bool> out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, 0)->checkState() == Qt::Checked);
    return out;
}

// A touch on the row, beside its tick box.
void click_row(QTableWidget* t, int row)
{
    t->scrollToItem(t->item(row, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(t->item(row, 0)).center());
}

// Touches the tab as the user does, on the tab bar.
void click_tab(QWidget* dialog, int index)
{
    QTabBar* bar = child<QTabWidget>(dialog, "tabDisk")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void click(QWidget* dialog, const char* key)
{
    QTest::mouseClick(child<QPushButton>(dialog, key), Qt::LeftButton);
}

// Names in the table's first column that the view draws without their extension: a
// name too long for its cell must lose its middle, not its end.
QStringList names_without_extension(QTableWidget* t)
{
    QStringList out;
    const QFontMetrics fm(t->font());
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* item = t->item(r, 0);
        const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        int room = t->visualItemRect(item).width() - 2 * margin;
        if (item->flags() & Qt::ItemIsUserCheckable)
            room -= t->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2 * margin;
        const QString shown = fm.elidedText(item->text(), t->textElideMode(), room);
        if (!shown.endsWith(item->text().section(QLatin1Char('.'), -1).prepend(QLatin1Char('.'))))
            out << shown;
    }
    return out;
}

} // namespace

class tst_files_file_manager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void categories_data();
    void categories();
    void listing_data();
    void listing();
    void listing_takes_every_file();
    void every_file_on_the_stick_is_listed_and_copied();
    void every_internal_file_is_listed_and_deleted();
    void the_delete_question_opens_on_the_key_that_keeps();
    void a_stick_put_back_is_usable_without_reopening_data();
    void a_stick_put_back_is_usable_without_reopening();
    void a_touch_on_the_stick_tab_reads_the_stick_data();
    void a_touch_on_the_stick_tab_reads_the_stick();
    void a_key_with_nothing_to_act_on_says_why_data();
    void a_key_with_nothing_to_act_on_says_why();
    void copies_by_category();
    void filter_form();
    void manager_form();
    void filter_dialog_choices();
    void panel_keys_return_and_nothing_else();
    void select_all_toggles_and_outlives_the_dialog();
    void copy_rounds_with_their_messages();
    void copy_to_a_full_disk_says_so_and_leaves_nothing();
    void a_failed_action_keeps_the_ticks_data();
    void a_failed_action_keeps_the_ticks();
    void copy_to_a_write_protected_stick_says_so();
    void a_device_under_a_data_file_name_is_not_copied();
    void a_copy_refuses_what_no_import_takes_data();
    void a_copy_refuses_what_no_import_takes();
    void copy_reports_data();
    void copy_reports();
    void copy_onto_files_of_those_names_says_so();
    void a_copy_without_the_stick_says_so_data();
    void a_copy_without_the_stick_says_so();
    void delete_asks_first();
    void a_touch_ticks_the_row_it_lands_on();
    void a_delete_on_a_pulled_stick_says_so();
    void a_file_gone_since_the_listing_is_counted();
    void removal_counts_the_files_a_protected_folder_keeps_data();
    void removal_counts_the_files_a_protected_folder_keeps();
    void delete_in_a_write_protected_folder_says_so();
    void a_delete_that_keeps_a_protected_file_names_both_data();
    void a_delete_that_keeps_a_protected_file_names_both();
    void filter_narrows_lists_and_stores_keywords();
    void no_external_disk_disables_its_side();
    void stored_keywords_show_in_the_caption();
    void caption_shares_its_room_among_the_keywords();
    void longest_keywords_keep_both_dialogs_on_the_panel_data();
    void longest_keywords_keep_both_dialogs_on_the_panel();
    void select_all_follows_the_tab_on_show();
    void copy_in_keeps_names_the_save_dialog_refuses();
    void settings_open_the_manager();
    void the_disk_shown_is_marked_and_named_data();
    void the_disk_shown_is_marked_and_named();
    void the_widest_name_shows_whole_data();
    void the_widest_name_shows_whole();
    void screenshots_data();
    void screenshots();
};

void tst_files_file_manager::initTestCase()
{
    start_dialog_fixture();
    g_external_disk_found = 1;
}

void tst_files_file_manager::cleanupTestCase()
{
    stop_dialog_fixture();
}

void tst_files_file_manager::init()
{
    fresh_disk();
}

void tst_files_file_manager::categories_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("folder");

    QTest::newRow("calibration") << "CalFile_03152024.csv" << 1 << "CalibrationData/";
    QTest::newRow("calibration picture goes with pictures") << "ImageFile_Cal_1.jpg" << 2 << "MeasureData/";
    QTest::newRow("power meter data") << "powermeterdatafile_TPM_1.csv" << 3 << "PowerMeterData/";
    QTest::newRow("dtf") << "DataFile_DTF_25_6000_551_1.csv" << 4 << "MeasureData/";
    QTest::newRow("cable loss") << "DataFile_CableRL_1.csv" << 8 << "MeasureData/";
    QTest::newRow("pdf") << "report.PDF" << 9 << "mnt/sd/";
    QTest::newRow("docx is a doc") << "a.docx" << 10 << "mnt/sd/";
    QTest::newRow("spectrum data") << "SpectrumDataFile_1.csv" << 12 << "SpectrumData/";
    QTest::newRow("spectrum picture") << "SpectrumImageFile_1.jpg" << 12 << "SpectrumData/";
    QTest::newRow("spectrum by its list keyword") << "x_DataFile_Spectrum.csv" << 12 << "SpectrumData/";
    QTest::newRow("unknown csv stays out") << "mystery.csv" << 0 << "";
}

void tst_files_file_manager::categories()
{
    QFETCH(QString, name);
    QFETCH(int, category);
    QFETCH(QString, folder);
    QCOMPARE(file_category(name), category);
    QCOMPARE(category_folder(category), folder);
}

void tst_files_file_manager::listing_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QStringList>("internal");
    QTest::addColumn<QStringList>("external");

    const QStringList none{"*", "*", "*"};
    QTest::newRow("all, folder after folder, sorted ignoring case")
        << 0 << none
        << QStringList{"CalibrationData/b_CalFile.csv", "CalibrationData/CalFile_A.csv",
                       "MeasureData/a_DataFile_dtf_test.csv", "MeasureData/DataFile_DTF_1.csv",
                       "MeasureData/DataFile_DTF_TEST2.csv", "MeasureData/ImageFile_DTF.jpg",
                       "PowerMeterData/PowerMeterDataFile_TPM.csv", "mnt/sd/manual.doc", "mnt/sd/notes.docx",
                       "mnt/sd/r.pdf", "SpectrumData/SpectrumDataFile_1.csv"}
        << QStringList{"mnt/usb/CalFile_usb.csv", "mnt/usb/mystery.csv", "mnt/usb/SpectrumImageFile_2.jpg"};
    QTest::newRow("dtf files containing test")
        << 4 << QStringList{"*", "test", "*"}
        << QStringList{"MeasureData/a_DataFile_dtf_test.csv", "MeasureData/DataFile_DTF_TEST2.csv"} << QStringList{};
    QTest::newRow("a star inside a keyword is plain text")
        << 0 << QStringList{"DTF*", "*", "*"} << QStringList{} << QStringList{};
    QTest::newRow("word files") << 10 << none << QStringList{"mnt/sd/manual.doc", "mnt/sd/notes.docx"} << QStringList{};
    QTest::newRow("pictures everywhere")
        << 2 << none << QStringList{"MeasureData/ImageFile_DTF.jpg"} << QStringList{"mnt/usb/SpectrumImageFile_2.jpg"};
    QTest::newRow("three keywords all needed")
        << 1 << QStringList{"cal", "_a", "csv"} << QStringList{"CalibrationData/CalFile_A.csv"} << QStringList{};
}

void tst_files_file_manager::listing()
{
    QFETCH(int, filter);
    QFETCH(QStringList, keywords);
    QFETCH(QStringList, internal);
    QFETCH(QStringList, external);
    for (const char* name :
         {"CalibrationData/CalFile_A.csv", "CalibrationData/b_CalFile.csv", "CalibrationData/CalFile_A.txt",
          "MeasureData/DataFile_DTF_1.csv", "MeasureData/DataFile_DTF_TEST2.csv", "MeasureData/a_DataFile_dtf_test.csv",
          "MeasureData/ImageFile_DTF.jpg", "MeasureData/.hidden.csv", "PowerMeterData/PowerMeterDataFile_TPM.csv",
          "SpectrumData/SpectrumDataFile_1.csv", "mnt/sd/r.pdf", "mnt/sd/manual.doc", "mnt/sd/notes.docx",
          "mnt/usb/CalFile_usb.csv", "mnt/usb/mystery.csv", "mnt/usb/SpectrumImageFile_2.jpg"})
        write_file(QString::fromLatin1(name));
    QDir().mkpath("MeasureData/folder.csv"); // a folder is never listed
    const QString kw[3] = {keywords[0], keywords[1], keywords[2]};
    QCOMPARE(paths(list_internal_files(filter, kw)), internal);
    QCOMPARE(paths(list_external_files(filter, kw)), external);
}

void tst_files_file_manager::listing_takes_every_file()
{
    for (int i = 0; i < 260; ++i)
        write_file(QStringLiteral("CalibrationData/CalFile_%1.csv").arg(i, 3, 10, QLatin1Char('0')));
    write_file("MeasureData/DataFile_DTF_1.csv");
    const QString kw[3] = {"*", "*", "*"};
    const QVector<file_entry> listed = list_internal_files(0, kw);
    QCOMPARE(listed.size(), 261);
    QCOMPARE(listed.at(259).file_name, QStringLiteral("CalFile_259.csv"));
    QCOMPARE(listed.last().file_path, QStringLiteral("MeasureData/DataFile_DTF_1.csv"));
}

// However many files the stick holds, the list shows them all (it scrolls) and Select
// All takes them all: by the user's path (Settings, File Management, the external tab,
// Select All, Copy to internal disk), 3,000 small data files and 10 of unknown type.
void tst_files_file_manager::every_file_on_the_stick_is_listed_and_copied()
{
    const int data_files = 3000, unknown_files = 10;
    for (int i = 0; i < data_files; ++i)
        write_file(QStringLiteral("mnt/usb/DataFile_DTF_%1.csv").arg(i, 4, 10, QLatin1Char('0')), "d");
    for (int i = 0; i < unknown_files; ++i)
        write_file(QStringLiteral("mnt/usb/zz_other_%1.csv").arg(i), "?");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    int listed = 0, ticked = 0;
    QString last_row;
    answers.then([&](QDialog* d) {
        click_tab(d, 0);
        QTableWidget* external = child<QTableWidget>(d, "strGridExternalDisk");
        listed = external->rowCount();
        last_row = rows(external).value(listed - 1);
        click(d, "btnSelectAll");
        ticked = checks(external).count(true);
        save_shot(d, "file_manager_every_file_on_the_stick");
        click(d, "btnCopyTo");
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    QCOMPARE(listed, data_files + unknown_files);
    QCOMPARE(last_row, QStringLiteral("zz_other_9.csv"));
    QCOMPARE(ticked, listed);
    QCOMPARE(answers.boxes().size(), 1);
    QVERIFY2(answers.boxes().value(0).startsWith(QStringLiteral("Partly copied: %1 of %2 files were copied | Not copied: ")
                                                     .arg(data_files)
                                                     .arg(data_files + unknown_files))
                 && answers.boxes().value(0).contains(QStringLiteral(" (No data folder takes its type); Copied: DataFile_DTF_")),
             qPrintable(answers.boxes().value(0).left(300)));
    const QStringList copied = QDir("MeasureData").entryList(QDir::Files, QDir::Name);
    QCOMPARE(copied.size(), data_files);
    QCOMPARE(copied.last(), QStringLiteral("DataFile_DTF_2999.csv"));
    settings.close();
}

// The internal list alike, folder after folder: Select All and Delete Selected take
// every file listed, past the first 255.
void tst_files_file_manager::every_internal_file_is_listed_and_deleted()
{
    for (int i = 0; i < 300; ++i)
        write_file(QStringLiteral("CalibrationData/CalFile_%1.csv").arg(i, 3, 10, QLatin1Char('0')));
    write_file("MeasureData/DataFile_DTF_1.csv");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    int listed = -1, ticked = -1, left = -1;
    answers.then([&](QDialog* d) {
        QTableWidget* internal = child<QTableWidget>(d, "strGridInternalDisk");
        listed = internal->rowCount();
        click(d, "btnSelectAll");
        ticked = checks(internal).count(true);
        click(d, "btnDeleteAll");
        left = internal->rowCount();
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    QCOMPARE(listed, 301);
    QCOMPARE(ticked, 301);
    QCOMPARE(answers.boxes(), QStringList{"Tip: Confirm Delete ? | "});
    QCOMPARE(left, 0);
    QCOMPARE(QDir("CalibrationData").entryList(QDir::Files).size() + QDir("MeasureData").entryList(QDir::Files).size(),
             0);
    settings.close();
}

// "Confirm Delete ?" drops the files ticked: it opens with the frame on Cancel, so that
// the panel's "=" out of habit keeps them.
void tst_files_file_manager::the_delete_question_opens_on_the_key_that_keeps()
{
    write_file("MeasureData/DataFile_DTF_1.csv");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    answers.then([&](QDialog* d) {
        click(d, "btnSelectAll");
        click(d, "btnDeleteAll");
        shell_test::press(d, Qt::Key_Escape);
    });
    answers.then_ok(); // "=" on the question
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    QCOMPARE(answers.boxes(), QStringList{"Tip: Confirm Delete ? | "});
    QCOMPARE(answers.frames.value(1), QStringLiteral("rvx_message_box.btnCancelA"));
    QCOMPARE(QDir("MeasureData").entryList(QDir::Files), QStringList{"DataFile_DTF_1.csv"});
    settings.close();
}

// The stick absent at opening or pulled while the manager is open, then put back: the
// next thing the user does on its side looks for it again, and its list is there and
// usable (ticked and deleted) without reopening the manager.
void tst_files_file_manager::a_stick_put_back_is_usable_without_reopening_data()
{
    QTest::addColumn<bool>("absent_at_opening");
    QTest::addColumn<QString>("key"); // touched once the stick is back; "tab": the external tab
    QTest::addColumn<QStringList>("boxes"); // shown by that key
    QTest::newRow("absent at opening, the external tab") << true << "tab" << QStringList{};
    QTest::newRow("pulled, the external tab again") << false << "tab" << QStringList{};
    QTest::newRow("pulled, Select All") << false << "btnSelectAll" << QStringList{};
    QTest::newRow("pulled, Delete Selected") << false << "btnDeleteAll" << QStringList{"Tip: No File Selected | "};
    QTest::newRow("pulled, Copy to internal disk") << false << "btnCopyTo" << QStringList{"Tip: No File Selected | "};
}

void tst_files_file_manager::a_stick_put_back_is_usable_without_reopening()
{
    QFETCH(bool, absent_at_opening);
    QFETCH(QString, key);
    QFETCH(QStringList, boxes);
    write_file("mnt/usb/DataFile_DTF_1.csv");
    write_file("mnt/usb/DataFile_DTF_2.csv");
    QDir("mnt/pulled").removeRecursively();
    if (absent_at_opening)
        QVERIFY(QDir().rename("mnt/usb", "mnt/pulled"));
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    QStringList expected;
    bool dim_without = false, usable_again = false;
    QStringList listed_again;
    answers.then([&](QDialog* d) {
        QTableWidget* external = child<QTableWidget>(d, "strGridExternalDisk");
        click_tab(d, 0);
        if (absent_at_opening)
            expected << QStringLiteral("Warning: External Storage Not Found. | ");
        if (!absent_at_opening) {
            QCOMPARE(rows(external).size(), 2);
            QVERIFY(QDir().rename("mnt/usb", "mnt/pulled")); // the stick pulled
            click(d, "btnDeleteAll");
            expected << QStringLiteral("Warning: External Storage Not Found. | ");
        }
        dim_without = !external->isEnabled() && !child<QWidget>(d, "tabExternalDisk")->isEnabled();
        QVERIFY(QDir().rename("mnt/pulled", "mnt/usb")); // and put back
        if (key == QLatin1String("tab")) {
            click_tab(d, 1);
            click_tab(d, 0);
        } else {
            click(d, key.toLatin1().constData());
        }
        expected << boxes;
        usable_again = external->isEnabled() && child<QWidget>(d, "tabExternalDisk")->isEnabled();
        listed_again = rows(external);
        // Usable: every file ticked and deleted.
        if (checks(external).contains(false))
            click(d, "btnSelectAll");
        click(d, "btnDeleteAll");
        expected << QStringLiteral("Tip: Confirm Delete ? | ");
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    QVERIFY(dim_without);
    QVERIFY(usable_again);
    QCOMPARE(listed_again, (QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}));
    QCOMPARE(answers.boxes(), expected);
    QCOMPARE(QDir("mnt/usb").entryList(QDir::Files), QStringList());
    settings.close();
}

// File Management with the stick pulled: a touch on the External Disk tab, the page
// shown or not, looks for the stick and says it is not there, rather than showing an
// empty list; the stick put back, the next touch on the same tab lists its files.
void tst_files_file_manager::a_touch_on_the_stick_tab_reads_the_stick_data()
{
    QTest::addColumn<bool>("absent_at_opening");
    QTest::newRow("absent at opening") << true;
    QTest::newRow("pulled while its page is shown") << false;
}

void tst_files_file_manager::a_touch_on_the_stick_tab_reads_the_stick()
{
    QFETCH(bool, absent_at_opening);
    write_file("mnt/usb/DataFile_DTF_1.csv");
    write_file("mnt/usb/DataFile_DTF_2.csv");
    QDir("mnt/pulled").removeRecursively();
    if (absent_at_opening)
        QVERIFY(QDir().rename("mnt/usb", "mnt/pulled"));
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    QStringList seen_before, seen_without, seen_after;
    QStringList boxes_without;
    bool usable_after = false;
    answers.then([&](QDialog* d) {
        QTableWidget* external = child<QTableWidget>(d, "strGridExternalDisk");
        if (!absent_at_opening) {
            click_tab(d, 0);
            seen_before = rows(external);
            QVERIFY(QDir().rename("mnt/usb", "mnt/pulled")); // pulled while its page shows
        }
        click_tab(d, 0);
        seen_without = rows(external);
        boxes_without = answers.boxes();
        QVERIFY(QDir().rename("mnt/pulled", "mnt/usb")); // put back
        click_tab(d, 0); // the same tab, already shown
        seen_after = rows(external);
        usable_after = external->isEnabled() && child<QWidget>(d, "tabExternalDisk")->isEnabled();
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    if (!absent_at_opening)
        QCOMPARE(seen_before, (QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}));
    QCOMPARE(seen_without, QStringList());
    QCOMPARE(boxes_without, QStringList{"Warning: External Storage Not Found. | "});
    QCOMPARE(seen_after, (QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}));
    QVERIFY(usable_after);
    QCOMPARE(answers.boxes(), QStringList{"Warning: External Storage Not Found. | "});
    settings.close();
}

// A key of the manager that finds nothing to act on (no stick, an empty list, no file
// ticked) says why, by the user's path.
void tst_files_file_manager::a_key_with_nothing_to_act_on_says_why_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("stick"); // "none", "empty" or "files"
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    const QString none = QStringLiteral("Warning: External Storage Not Found. | ");
    const QString empty = QStringLiteral("Tip: The list is empty | ");
    const QString unticked = QStringLiteral("Tip: No File Selected | ");
    QTest::newRow("internal, empty list, Select All") << 1 << "files" << "btnSelectAll" << empty;
    QTest::newRow("internal, nothing ticked, Delete Selected") << 1 << "files" << "btnDeleteAll" << unticked;
    QTest::newRow("stick, empty list, Select All") << 0 << "empty" << "btnSelectAll" << empty;
    QTest::newRow("stick, nothing ticked, Delete Selected") << 0 << "files" << "btnDeleteAll" << unticked;
    QTest::newRow("no stick, Select All") << 0 << "none" << "btnSelectAll" << none;
    QTest::newRow("no stick, Delete Selected") << 0 << "none" << "btnDeleteAll" << none;
    QTest::newRow("no stick, Copy to internal disk") << 0 << "none" << "btnCopyTo" << none;
}

void tst_files_file_manager::a_key_with_nothing_to_act_on_says_why()
{
    QFETCH(int, tab);
    QFETCH(QString, stick);
    QFETCH(QString, key);
    QFETCH(QString, box);
    // The internal list is empty for Select All there, and holds a file otherwise.
    if (!(tab == 1 && key == QLatin1String("btnSelectAll")))
        write_file("MeasureData/DataFile_DTF_1.csv");
    if (stick == QLatin1String("files"))
        write_file("mnt/usb/DataFile_DTF_2.csv");
    else if (stick == QLatin1String("none"))
        QVERIFY(QDir("mnt/usb").removeRecursively());
    const auto files = [] {
        return QDir("MeasureData").entryList(QDir::Files) + QDir("mnt/usb").entryList(QDir::Files);
    };
    const QStringList before = files();
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    answers.then([&](QDialog* d) {
        click_tab(d, tab);
        click(d, key.toLatin1().constData());
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    // The touch on the stick's tab has said already that it is not there.
    QStringList told{box};
    if (stick == QLatin1String("none"))
        told.prepend(box);
    QCOMPARE(answers.boxes(), told);
    QCOMPARE(files(), before);
    settings.close();
}

void tst_files_file_manager::copies_by_category()
{
    write_file("mnt/usb/CalFile_1.csv", "new cal");
    write_file("mnt/usb/SpectrumImageFile_1.jpg", "pic");
    write_file("mnt/usb/DataFile_DTF_1.csv", "usb copy");
    write_file("MeasureData/DataFile_DTF_1.csv", "kept");
    write_file("mnt/usb/mystery.csv", "?");
    const QString kw[3] = {"*", "*", "*"};
    QVector<file_entry> listed = list_external_files(0, kw);
    listed.append({"gone.csv", "mnt/usb/CalFile_gone.csv", 1}); // vanished since the listing

    const copy_result in = copy_to_internal(listed);
    QCOMPARE(in.vanished, 1);
    QCOMPARE(in.copied, 2);
    QCOMPARE(in.already_there, 1);
    QCOMPARE(in.unknown, 1);
    QCOMPARE(read_file("CalibrationData/CalFile_1.csv"), QByteArray("new cal"));
    QCOMPARE(read_file("SpectrumData/SpectrumImageFile_1.jpg"), QByteArray("pic"));
    QCOMPARE(read_file("MeasureData/DataFile_DTF_1.csv"), QByteArray("kept")); // never overwritten
    QVERIFY(!QFile::exists("mystery.csv") && !QFile::exists("/mystery.csv"));
    QVERIFY(!QFile::exists("CalibrationData/gone.csv"));

    // The stick pulled: nothing is copied either way, and its folder is not made.
    QDir("mnt/usb").removeRecursively();
    const copy_result none_out = copy_to_external(list_internal_files(0, kw));
    QVERIFY(none_out.no_disk);
    QCOMPARE(none_out.copied + none_out.failed + none_out.already_there, 0);
    QVERIFY(!QFileInfo::exists("mnt/usb"));
    const copy_result none_in = copy_to_internal(listed);
    QVERIFY(none_in.no_disk);
    QCOMPARE(report_copy(none_out).line1, QStringLiteral("External Storage Not Found."));
    QCOMPARE(report_copy(none_out).level, 1);

    QVERIFY(QDir().mkpath("mnt/usb"));
    const copy_result out = copy_to_external(list_internal_files(0, kw));
    QVERIFY(!out.no_disk);
    QCOMPARE(out.copied, 3);
    QCOMPARE(out.already_there, 0);
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_1.csv"), QByteArray("kept"));
}

void tst_files_file_manager::filter_form()
{
    rvx_dlg_file_filter d;
    QCOMPARE(d.size(), QSize(800, 480));
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    const QList<QRadioButton*> radios = child<QGroupBox>(&d, "gpbFileType")->findChildren<QRadioButton*>();
    QCOMPARE(radios.size(), 11);
    for (QRadioButton* r : radios)
        QCOMPARE(r->isChecked(), r->objectName() == QLatin1String("rdFileTypeAll"));
    QPushButton* reset = child<QPushButton>(&d, "btnReset");
    QCOMPARE(reset->minimumSize(), QSize(120, 40));
    QCOMPARE(reset->maximumSize(), QSize(120, 40));
    for (const char* k : {"btnKeyWord1", "btnKeyWord2", "btnKeyWord3"}) {
        QCOMPARE(child<QPushButton>(&d, k)->text(), QStringLiteral("*"));
        QCOMPARE(child<QPushButton>(&d, k)->maximumHeight(), 40);
        QCOMPARE(child<QPushButton>(&d, k)->palette().color(QPalette::Button), QColor("#646464"));
    }
    QLabel* title = child<QLabel>(&d, "lblTitle");
    QCOMPARE(title->maximumHeight(), 30);
    QCOMPARE(title->palette().color(QPalette::Window), QColor("#ffaa00"));
    QPushButton* home = child<QPushButton>(&d, "btnHome");
    QCOMPARE(home->maximumHeight(), 48);
    QVERIFY(!home->icon().isNull());
    QCOMPARE(home->iconSize(), QSize(32, 32));
    QVERIFY(home->autoDefault() && !home->isDefault());

    // The tab order as the keys stand: the file types row by row, the keywords row by
    // row with Reset beside the second, then Home; the dialog opens on Home.
    const QStringList order{"rdDTF_RL",    "rdCalFiles", "rdDTF_VSWR",  "rdImageFiles", "rdFRQ_RL",   "rdPmFiles",
                            "rdFRQ_VSWR",  "rdPdfFile",  "rdCableLoss", "rdDocFile",    "rdFileTypeAll",
                            "btnKeyWord1", "btnKeyWord2", "btnReset",   "btnKeyWord3",  "btnHome"};
    QVERIFY(home->hasFocus() || d.focusWidget() == home);
    QWidget* w = child<QWidget>(&d, "rdDTF_RL");
    for (int i = 1; i < order.size(); ++i) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        QCOMPARE(w->objectName(), order[i]);
    }

    // Checking another radio unchecks "All".
    child<QRadioButton>(&d, "rdCalFiles")->click();
    QVERIFY(!child<QRadioButton>(&d, "rdFileTypeAll")->isChecked());
}

void tst_files_file_manager::manager_form()
{
    write_file("MeasureData/DataFile_DTF_1.csv");
    rvx_dlg_file_manager d;
    QCOMPARE(d.size(), QSize(800, 480));
    QTabWidget* tabs = child<QTabWidget>(&d, "tabDisk");
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tabExternalDisk"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("ExternalDisk"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("InternalDisk"));
    for (const char* name : {"strGridExternalDisk", "strGridInternalDisk"}) {
        QTableWidget* t = child<QTableWidget>(&d, name);
        QCOMPARE(t->columnCount(), 1);
        QVERIFY(!t->horizontalHeader()->isVisible());
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(t->alternatingRowColors());
        QVERIFY(t->horizontalHeader()->stretchLastSection());
    }
    QCOMPARE(child<QLabel>(&d, "lblTitle")->maximumHeight(), 30);
    QCOMPARE(child<QLabel>(&d, "lblCurrentFilter")->text(), QStringLiteral("Filter:All"));
    // The placeholder "Copy To" is replaced by the internal tab's direction at once.
    QPushButton* copy = child<QPushButton>(&d, "btnCopyTo");
    QCOMPARE(copy->text(), QStringLiteral("Copy to external disk"));
    QVERIFY(copy->isEnabled());
    QCOMPARE(copy->palette().color(QPalette::Button), QColor("#646464"));
    // The external tab is empty: no copy from there.
    tabs->setCurrentIndex(0);
    QCOMPARE(copy->text(), QStringLiteral("Copy to internal disk"));
    QVERIFY(!copy->isEnabled());
}

void tst_files_file_manager::filter_dialog_choices()
{
    {
        // Return at once: "All" and the keywords as handed over.
        rvx_dlg_file_filter d;
        d.set_keyword(1, "abc");
        QCOMPARE(child<QPushButton>(&d, "btnKeyWord2")->text(), QStringLiteral("abc"));
        shell_test::press(&d, Qt::Key_Escape);
        QCOMPARE(d.filter_index, 0);
        QCOMPARE(d.keyword[1], QStringLiteral("abc"));
    }
    {
        // PDF, then Reset: the type stays, every keyword becomes "*".
        rvx_dlg_file_filter d;
        for (int i = 0; i < 3; ++i)
            d.set_keyword(i, "k");
        child<QRadioButton>(&d, "rdPdfFile")->click();
        child<QPushButton>(&d, "btnReset")->click();
        QCOMPARE(d.filter_index, 9);
        QCOMPARE(d.keyword[0] + d.keyword[1] + d.keyword[2], QStringLiteral("***"));
        QCOMPARE(child<QPushButton>(&d, "btnKeyWord3")->text(), QStringLiteral("*"));
    }
    // Every radio button's index.
    const char* radios[] = {"rdFileTypeAll", "rdCalFiles", "rdImageFiles", "rdPmFiles", "rdDTF_RL", "rdDTF_VSWR",
                            "rdFRQ_RL", "rdFRQ_VSWR", "rdCableLoss", "rdPdfFile", "rdDocFile"};
    rvx_dlg_file_filter d;
    for (int i = 10; i >= 0; --i) {
        child<QRadioButton>(&d, radios[i])->click();
        QCOMPARE(d.filter_index, i);
    }
    // A keyword typed with a star is kept as typed; a cancelled entry clears it to "*".
    d.set_keyword(0, "old");
    on_next_modal([](QWidget* w) {
        auto* kb = qobject_cast<rvx_char_input*>(w);
        kb->set_input_text("a*b");
        child<QPushButton>(kb, "btnCharInputEnter")->click();
    });
    child<QPushButton>(&d, "btnKeyWord1")->click();
    QCOMPARE(d.keyword[0], QStringLiteral("a*b"));
    QCOMPARE(child<QPushButton>(&d, "btnKeyWord1")->text(), QStringLiteral("a*b"));
    on_next_modal([](QWidget* w) { child<QPushButton>(w, "btnCharInputCancel")->click(); });
    child<QPushButton>(&d, "btnKeyWord1")->click();
    QCOMPARE(d.keyword[0], QStringLiteral("*"));
    on_next_modal([](QWidget* w) { child<QPushButton>(w, "btnCharInputEnter")->click(); }); // empty line
    d.set_keyword(2, "x");
    child<QPushButton>(&d, "btnKeyWord3")->click();
    QCOMPARE(d.keyword[2], QStringLiteral("*"));
}

void tst_files_file_manager::panel_keys_return_and_nothing_else()
{
    // Panel keys: 15 F2 and 13 "=" are ignored (no display-mode step, no accept),
    // 20 Escape returns.
    display_mode_scope dm(1);
    rvx_dlg_file_manager manager;
    rvx_dlg_file_filter filter;
    for (QDialog* d : {static_cast<QDialog*>(&manager), static_cast<QDialog*>(&filter)}) {
        QVERIFY(show_active(d));
        QVERIFY(QMetaObject::invokeMethod(d, "do_uartkeypad_pressed", Q_ARG(int, 15)));
        QVERIFY(QMetaObject::invokeMethod(d, "do_uartkeypad_pressed", Q_ARG(int, 13)));
        QCOMPARE(g_system_setting.display_mode_index, 1);
        QVERIFY(d->isVisible());
        QVERIFY(QMetaObject::invokeMethod(d, "do_uartkeypad_pressed", Q_ARG(int, 20)));
        QVERIFY(!d->isVisible());
    }
}

void tst_files_file_manager::select_all_toggles_and_outlives_the_dialog()
{
    g_select_all_internal = false;
    write_file("MeasureData/DataFile_DTF_1.csv");
    write_file("MeasureData/DataFile_DTF_2.csv");
    {
        rvx_dlg_file_manager d;
        QTableWidget* list = child<QTableWidget>(&d, "strGridInternalDisk");
        QPushButton* all = child<QPushButton>(&d, "btnSelectAll");
        all->click();
        QCOMPARE(checks(list), (QList<bool>{true, true}));
        QCOMPARE(all->text(), QStringLiteral("Unselect All"));
        click_row(list, 1); // a click toggles its row
        QCOMPARE(checks(list), (QList<bool>{true, false}));
        all->click();
        QCOMPARE(checks(list), (QList<bool>{false, false}));
        QCOMPARE(all->text(), QStringLiteral("Select All"));
        all->click(); // the flag is set when the dialog closes
    }
    rvx_dlg_file_manager d;
    QTableWidget* list = child<QTableWidget>(&d, "strGridInternalDisk");
    QPushButton* all = child<QPushButton>(&d, "btnSelectAll");
    QCOMPARE(all->text(), QStringLiteral("Select All"));
    QCOMPARE(checks(list), (QList<bool>{false, false}));
    // The fresh rows are unchecked, so Select All selects them.
    all->click();
    QCOMPARE(checks(list), (QList<bool>{true, true}));
    QVERIFY(g_select_all_internal);
}

void tst_files_file_manager::copy_rounds_with_their_messages()
{
    write_file("mnt/usb/CalFile_usb.csv", "usb");
    write_file("mnt/usb/mystery.csv", "?");
    write_file("MeasureData/DataFile_DTF_1.csv", "dtf");
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QTabWidget* tabs = child<QTabWidget>(&d, "tabDisk");
    QPushButton* copy = child<QPushButton>(&d, "btnCopyTo");
    QTableWidget* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    QTableWidget* external = child<QTableWidget>(&d, "strGridExternalDisk");

    // Nothing checked.
    modal_answers answers(&d);
    copy->click();
    QCOMPARE(answers.shown("rvx_message_box"), 1);
    QCOMPARE(answers.log.last().line1, QStringLiteral("No File Selected"));

    // Internal -> external.
    click_row(internal, 0);
    copy->click();
    QCOMPARE(answers.shown("rvx_message_box"), 2);
    QCOMPARE(answers.log.last().line1, QStringLiteral("File Operation Finished"));
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_1.csv"), QByteArray("dtf"));
    QCOMPARE(rows(external), (QStringList{"CalFile_usb.csv", "DataFile_DTF_1.csv", "mystery.csv"}));

    // External -> internal: the calibration file into its folder, the unknown file
    // left where it is and said so.
    tabs->setCurrentIndex(0);
    click_row(external, 0);
    click_row(external, 2);
    copy->click();
    QCOMPARE(answers.shown("rvx_message_box"), 3);
    QCOMPARE(answers.log.last().line1, QStringLiteral("1 of 2 files were copied"));
    QCOMPARE(answers.log.last().line2,
             QStringLiteral("Not copied: mystery.csv (No data folder takes its type); Copied: CalFile_usb.csv"));
    QCOMPARE(read_file("CalibrationData/CalFile_usb.csv"), QByteArray("usb"));
    QCOMPARE(rows(internal), (QStringList{"CalFile_usb.csv", "DataFile_DTF_1.csv"}));
    QVERIFY(!QFile::exists("mystery.csv"));
    // After the copy the file copied is no longer ticked; the one left out still is, for
    // another try.
    QCOMPARE(checks(external), (QList<bool>{false, false, true}));
    d.close();
}

void tst_files_file_manager::copy_to_a_full_disk_says_so_and_leaves_nothing()
{
    // One file below the 16 KB write buffer, one above it.
    const QByteArray small(9549, 's'), big(40000, 'b');
    write_file("MeasureData/DataFile_DTF_small.csv", small);
    write_file("MeasureData/DataFile_DTF_big.csv", big);
    write_file("mnt/usb/CalFile_kept.csv", "kept");
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QTableWidget* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    click_row(internal, 0);
    click_row(internal, 1);
    modal_answers answers(&d);
    {
        file_size_limit::scope full{4096};
        QVERIFY(full.active());
        child<QPushButton>(&d, "btnCopyTo")->click();
    }
    QCOMPARE(answers.boxes(), QStringList{"Nothing copied: 2 files could not be copied | Not copied: DataFile_DTF_big.csv, "
                                          "DataFile_DTF_small.csv (The disk is full)"});
    // The stick holds what it held, no part of either file; the sources are untouched.
    QCOMPARE(QDir("mnt/usb").entryList(QDir::Files | QDir::Hidden), QStringList{"CalFile_kept.csv"});
    QCOMPARE(read_file("MeasureData/DataFile_DTF_small.csv"), small);
    QCOMPARE(read_file("MeasureData/DataFile_DTF_big.csv"), big);

    // With room again, the same copy goes through whole: the files are still ticked.
    QCOMPARE(checks(internal), (QList<bool>{true, true}));
    child<QPushButton>(&d, "btnCopyTo")->click();
    QCOMPARE(answers.boxes().last(), QStringLiteral("Tip: File Operation Finished | "));
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_small.csv"), small);
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_big.csv"), big);
    d.close();
}

namespace {
enum action_fault { stick_pulled, disk_full, folder_locked, unknown_type };
}

// An action on ticked files that did not go through says why and leaves every tick as
// it was (its select-all key too): the stick put back, room made, the same files are
// acted on again without ticking them anew.
void tst_files_file_manager::a_failed_action_keeps_the_ticks_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("told");
    QTest::newRow("copy to a pulled stick") << int(stick_pulled) << "Warning: External Storage Not Found. | ";
    QTest::newRow("copy to a full stick")
        << int(disk_full)
        << "Nothing copied: 2 files could not be copied | Not copied: DataFile_DTF_1.csv, DataFile_DTF_3.csv (The disk is full)";
    QTest::newRow("delete in a write-protected folder")
        << int(folder_locked)
        << "Error: 2 files could not be deleted | Kept: DataFile_DTF_1.csv, DataFile_DTF_3.csv (The folder is "
           "write-protected); No file was deleted";
    QTest::newRow("copy in of files of unknown type")
        << int(unknown_type)
        << "Nothing copied: No file was copied | Not copied: a_mystery.csv, c_mystery.csv (No data folder takes its type)";
}

void tst_files_file_manager::a_failed_action_keeps_the_ticks()
{
    QFETCH(int, fault);
    QFETCH(QString, told);
    const bool from_stick = fault == unknown_type;
    const QString folder = from_stick ? QStringLiteral("mnt/usb/") : QStringLiteral("MeasureData/");
    const QStringList names = from_stick ? QStringList{"a_mystery.csv", "b_mystery.csv", "c_mystery.csv"}
                                         : QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv", "DataFile_DTF_3.csv"};
    for (const QString& n : names)
        write_file(folder + n, QByteArray(20000, 'x'));
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    if (from_stick)
        click_tab(&d, 0);
    QTableWidget* list = child<QTableWidget>(&d, from_stick ? "strGridExternalDisk" : "strGridInternalDisk");
    QCOMPARE(rows(list), names);
    click_row(list, 0);
    click_row(list, 2);
    const QList<bool> ticked{true, false, true};
    QCOMPARE(checks(list), ticked);
    const char* key = fault == folder_locked ? "btnDeleteAll" : "btnCopyTo";
    modal_answers answers(&d);
    answers.question_answer = true;
    {
        std::unique_ptr<file_size_limit::scope> full;
        std::unique_ptr<write_protected> locked;
        if (fault == stick_pulled)
            QVERIFY(QDir("mnt/usb").removeRecursively());
        if (fault == disk_full) {
            full = std::make_unique<file_size_limit::scope>(4096);
            QVERIFY(full->active());
        }
        if (fault == folder_locked) {
            locked = std::make_unique<write_protected>("MeasureData");
            QVERIFY(locked->active());
        }
        click(&d, key);
    }
    QCOMPARE(answers.boxes().last(), told);
    QCOMPARE(rows(list), names);
    QCOMPARE(checks(list), ticked);
    if (from_stick)
        return; // nothing to mend: such files are never copied in
    // The cause gone, the same key acts on the same files.
    QVERIFY(QDir().mkpath("mnt/usb"));
    click(&d, key);
    QCOMPARE(answers.boxes().last(), fault == folder_locked ? QStringLiteral("Tip: Confirm Delete ? | ")
                                                            : QStringLiteral("Tip: File Operation Finished | "));
    if (fault == folder_locked) {
        QCOMPARE(rows(list), QStringList{names[1]});
    } else {
        QCOMPARE(QDir("mnt/usb").entryList(QDir::Files), (QStringList{names[0], names[2]}));
        QCOMPARE(checks(list), (QList<bool>{false, false, false}));
    }
}

// A stick that takes nothing is told as write-protected: deleting files to make room,
// as "full" would have the user do, would not help.
void tst_files_file_manager::copy_to_a_write_protected_stick_says_so()
{
    write_file("MeasureData/DataFile_DTF_1.csv", "one");
    write_file("MeasureData/DataFile_DTF_2.csv", "two");
    write_file("mnt/usb/CalFile_kept.csv", "kept");
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QTableWidget* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    click_row(internal, 0);
    click_row(internal, 1);
    modal_answers answers(&d);
    {
        write_protected locked("mnt/usb");
        QVERIFY(locked.active());
        child<QPushButton>(&d, "btnCopyTo")->click();
    }
    QCOMPARE(answers.boxes(), QStringList{"Nothing copied: 2 files could not be copied | Not copied: DataFile_DTF_1.csv, "
                                          "DataFile_DTF_2.csv (The disk is write-protected)"});
    QCOMPARE(QDir("mnt/usb").entryList(QDir::Files | QDir::Hidden), QStringList{"CalFile_kept.csv"});
    d.close();
}

// A device under a data file's name (a link to /dev/null on the stick) is listed, but
// it is no file to copy: it is refused as the link it is, never followed, nothing is
// written in its place, and the box says so, where it was copied as an empty file and
// "File Operation Finished".
void tst_files_file_manager::a_device_under_a_data_file_name_is_not_copied()
{
    write_file("mnt/usb/DataFile_DTF_1.csv", "one");
    QVERIFY(QFile::link("/dev/null", "mnt/usb/DataFile_DTF_2.csv"));
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    child<QTabWidget>(&d, "tabDisk")->setCurrentIndex(0);
    QTableWidget* external = child<QTableWidget>(&d, "strGridExternalDisk");
    QCOMPARE(external->rowCount(), 2);
    click_row(external, 0);
    click_row(external, 1);
    modal_answers answers(&d);
    child<QPushButton>(&d, "btnCopyTo")->click();
    QCOMPARE(answers.boxes(), QStringList{"Partly copied: A file could not be copied | Not copied: DataFile_DTF_2.csv (It is a link, "
                                          "not a file); Copied: DataFile_DTF_1.csv"});
    QCOMPARE(read_file("MeasureData/DataFile_DTF_1.csv"), QByteArray("one"));
    QVERIFY(!QFileInfo::exists("MeasureData/DataFile_DTF_2.csv"));
    d.close();
}

// By the user's path (Settings, File Management, Select All, Copy): a copy refuses,
// either way, what the save dialog's import refuses by size or kind, with its cause and
// size, and copies the rest; a file no import reads (a document) goes whatever its size.
void tst_files_file_manager::a_copy_refuses_what_no_import_takes_data()
{
    QTest::addColumn<bool>("to_internal");
    QTest::addColumn<QString>("big");     // a file of 9 MB, empty: none
    QTest::addColumn<QString>("swapped"); // a listed file swapped for a FIFO before Copy
    QTest::addColumn<QString>("box");
    const QString nine_mb = file_size_text(9'000'000);
    QTest::newRow("a measurement file of 9 MB from the stick")
        << true << "mnt/usb/DataFile_DTF_big.csv" << ""
        << "Partly copied: A file could not be copied | Not copied: DataFile_DTF_big.csv (It is too large: " + nine_mb
               + "); Copied: DataFile_DTF_1.csv";
    QTest::newRow("a calibration file of 9 MB onto the stick")
        << false << "CalibrationData/CalFile_big.csv" << ""
        << "Partly copied: A file could not be copied | Not copied: CalFile_big.csv (It is too large: " + nine_mb
               + "); Copied: DataFile_DTF_1.csv";
    QTest::newRow("a listed file swapped for a FIFO")
        << true << "" << "mnt/usb/DataFile_DTF_2.csv"
        << "Partly copied: A file could not be copied | Not copied: DataFile_DTF_2.csv (It is not a regular file); "
           "Copied: DataFile_DTF_1.csv";
    QTest::newRow("a document of 9 MB onto the stick")
        << false << "mnt/sd/manual.pdf" << "" << "Tip: File Operation Finished | ";
}

void tst_files_file_manager::a_copy_refuses_what_no_import_takes()
{
    QFETCH(bool, to_internal);
    QFETCH(QString, big);
    QFETCH(QString, swapped);
    QFETCH(QString, box);
    const QString from = to_internal ? QStringLiteral("mnt/usb/") : QStringLiteral("MeasureData/");
    write_file(from + "DataFile_DTF_1.csv", "one");
    if (!big.isEmpty()) {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(9'000'000));
    }
    if (!swapped.isEmpty())
        write_file(swapped, "two");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    answers.then([&](QDialog* d) {
        click_tab(d, to_internal ? 0 : 1);
        click(d, "btnSelectAll");
        if (!swapped.isEmpty()) {
            QVERIFY(QFile::remove(swapped));
            QVERIFY(::mkfifo(QFile::encodeName(swapped).constData(), 0600) == 0);
        }
        click(d, "btnCopyTo");
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    QCOMPARE(answers.boxes(), QStringList{box});
    const QString to = to_internal ? QStringLiteral("MeasureData/") : QStringLiteral("mnt/usb/");
    QCOMPARE(read_file(to + "DataFile_DTF_1.csv"), QByteArray("one"));
    // Nothing of a file refused is left where it would have gone; a document is copied whole.
    const QString name = QFileInfo(big.isEmpty() ? swapped : big).fileName();
    const QString landed = to_internal ? QStringLiteral("MeasureData/") + name : QStringLiteral("mnt/usb/") + name;
    if (box.startsWith(QLatin1String("Tip")))
        QCOMPARE(QFileInfo(landed).size(), qint64(9'000'000));
    else
        QVERIFY(!QFileInfo::exists(landed));
    settings.close();
}

// What the box says after a copy: which files were not copied and why (each cause the
// system gave, with its files; gone since the listing; what stands at the destination),
// in the right number, and which were when some were not, whatever else happened to
// the others. Its title and first line count every file not copied, whatever stopped it.
void tst_files_file_manager::copy_reports_data()
{
    QTest::addColumn<int>("copied"); // named c1.csv, c2.csv ...
    QTest::addColumn<int>("there");
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QStringList>("failed"); // "name|cause"
    QTest::addColumn<int>("gone");           // named g1.csv, g2.csv ...
    QTest::addColumn<QString>("box");        // level [title] line 1 | line 2
    const QString one = QStringLiteral("Not copied: t1.csv (A file of that name is already on the disk)");
    const QString full = QStringLiteral("The disk is full");
    const QString locked = QStringLiteral("The disk is write-protected");
    QTest::newRow("all copied") << 2 << 0 << 0 << QStringList() << 0 << "0 [] File Operation Finished | ";
    // The first line is the outcome: a copy that wrote nothing is not "finished", and one
    // that left files out says how many of them went.
    QTest::newRow("one there already, alone")
        << 0 << 1 << 0 << QStringList() << 0 << "0 [Nothing copied] No file was copied | " + one;
    QTest::newRow("two there already, one copied")
        << 1 << 2 << 0 << QStringList() << 0
        << "0 [Partly copied] 1 of 3 files were copied | Not copied: t1.csv, t2.csv (A file of that name is already "
           "on the disk); Copied: c1.csv";
    QTest::newRow("one there, one of unknown type")
        << 1 << 1 << 1 << QStringList() << 0
        << "0 [Partly copied] 1 of 3 files were copied | " + one
               + "; Not copied: u1.csv (No data folder takes its type); Copied: c1.csv";
    QTest::newRow("only files of unknown type")
        << 0 << 0 << 2 << QStringList() << 0
        << "0 [Nothing copied] No file was copied | Not copied: u1.csv, u2.csv (No data folder takes its type)";
    // A file the disk refused makes it an error that counts every file not copied, the
    // ones stopped at the destination too.
    QTest::newRow("a full disk and a file there already")
        << 0 << 1 << 0 << QStringList{"a.csv|" + full} << 0
        << "2 [Nothing copied] 2 files could not be copied | Not copied: a.csv (The disk is full); " + one;
    QTest::newRow("a link and two files there already")
        << 0 << 2 << 0 << QStringList{"l.csv|It is a link, not a file"} << 0
        << "2 [Nothing copied] 3 files could not be copied | Not copied: l.csv (It is a link, not a file); Not "
           "copied: t1.csv, t2.csv (A file of that name is already on the disk)";
    QTest::newRow("two copied, a link, one there, one of unknown type")
        << 2 << 1 << 1 << QStringList{"l.csv|It is a link, not a file"} << 0
        << "2 [Partly copied] 3 files could not be copied | Not copied: l.csv (It is a link, not a file); " + one
               + "; Not copied: u1.csv (No data folder takes its type); Copied: c1.csv, c2.csv";
    QTest::newRow("a write-protected disk says so, not that it is full")
        << 0 << 0 << 0 << QStringList{"a.csv|" + locked, "b.csv|" + locked} << 0
        << "2 [Nothing copied] 2 files could not be copied | Not copied: a.csv, b.csv (The disk is write-protected)";
    QTest::newRow("both causes, one copied")
        << 1 << 0 << 0 << QStringList{"a.csv|" + locked, "b.csv|" + full} << 0
        << "2 [Partly copied] 2 files could not be copied | Not copied: a.csv (The disk is write-protected); Not "
           "copied: b.csv (The disk is full); Copied: c1.csv";
    // A fault the system gave no cause for is told as what failed, not as a guess.
    QTest::newRow("no known cause") << 0 << 0 << 0 << QStringList{"a.csv|"} << 0
                                    << "2 [Nothing copied] A file could not be copied | Not copied: a.csv";
    QTest::newRow("nothing to copy") << 0 << 0 << 0 << QStringList() << 0 << "0 [] No File Selected | ";
    // A file gone since the listing was not copied: never "finished", never "none
    // selected", and named, as the user looks for it.
    QTest::newRow("one gone, one copied")
        << 1 << 0 << 0 << QStringList() << 1
        << "2 [Partly copied] A file could not be copied | Not copied: g1.csv (It is no longer there); Copied: c1.csv";
    QTest::newRow("two gone alone")
        << 0 << 0 << 0 << QStringList() << 2
        << "2 [Nothing copied] 2 files could not be copied | Not copied: g1.csv, g2.csv (It is no longer there)";
    QTest::newRow("one gone, one on a full disk, one there")
        << 0 << 1 << 0 << QStringList{"a.csv|" + full} << 1
        << "2 [Nothing copied] 3 files could not be copied | Not copied: a.csv (The disk is full); Not copied: g1.csv "
           "(It is no longer there); " + one;
    QTest::newRow("many copied, one not")
        << 5 << 0 << 0 << QStringList{"a.csv|" + full} << 0
        << "2 [Partly copied] A file could not be copied | Not copied: a.csv (The disk is full); Copied: c1.csv, "
           "c2.csv, c3.csv, c4.csv, c5.csv";
}

void tst_files_file_manager::copy_reports()
{
    QFETCH(int, copied);
    QFETCH(int, there);
    QFETCH(int, unknown);
    QFETCH(QStringList, failed);
    QFETCH(int, gone);
    QFETCH(QString, box);
    copy_result done;
    done.vanished = gone;
    for (int i = 1; i <= gone; ++i)
        done.vanished_names << QStringLiteral("g%1.csv").arg(i);
    done.copied = copied;
    for (int i = 1; i <= copied; ++i)
        done.copied_names << QStringLiteral("c%1.csv").arg(i);
    done.already_there = there;
    for (int i = 1; i <= there; ++i)
        done.in_the_way.append({QStringLiteral("t%1.csv").arg(i), QStringLiteral("A file of that name is already on the disk")});
    done.unknown = unknown;
    for (int i = 1; i <= unknown; ++i)
        done.left_out.append({QStringLiteral("u%1.csv").arg(i), QStringLiteral("No data folder takes its type")});
    done.failed = int(failed.size());
    done.chosen = copied + there + unknown + done.failed + gone;
    for (const QString& f : failed)
        done.not_written.append({f.section(QLatin1Char('|'), 0, 0), f.section(QLatin1Char('|'), 1)});
    const file_op_report told = report_copy(done);
    QCOMPARE(QStringLiteral("%1 [%2] %3 | %4").arg(told.level).arg(told.title, told.line1, told.line2), box);
    // Every file not copied is named under its cause, and none of the copied ones is.
    for (const named_list& part : told.lists)
        QCOMPARE(part.whole, !part.before.startsWith(QLatin1String("Copied")));
}

// A copy never replaces a file of the same name, either way: the destination keeps its
// own, and the box says which files were not copied and why, not just "finished".
void tst_files_file_manager::copy_onto_files_of_those_names_says_so()
{
    write_file("MeasureData/DataFile_DTF_1.csv", "internal");
    write_file("MeasureData/DataFile_DTF_2.csv", "second");
    write_file("mnt/usb/DataFile_DTF_1.csv", "the stick's own");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    g_external_disk_found = 0; // the pop-up finds the stick
    modal_answers answers(&settings);
    answers.then([](QDialog* d) {
        QTableWidget* internal = child<QTableWidget>(d, "strGridInternalDisk");
        QCOMPARE(rows(internal), (QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}));
        click_row(internal, 0);
        click_row(internal, 1);
        child<QPushButton>(d, "btnCopyTo")->click();
        // Back the other way both are there already.
        child<QTabWidget>(d, "tabDisk")->setCurrentIndex(0);
        QTableWidget* external = child<QTableWidget>(d, "strGridExternalDisk");
        QCOMPARE(rows(external), (QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}));
        click_row(external, 0);
        click_row(external, 1);
        child<QPushButton>(d, "btnCopyTo")->click();
        shell_test::press(d, Qt::Key_Escape);
    });
    child<QPushButton>(&settings, "btnFileManager")->click();
    QVERIFY(answers.done());
    QCOMPARE(answers.boxes(),
             (QStringList{"Partly copied: 1 of 2 files were copied | Not copied: DataFile_DTF_1.csv (A file of that "
                          "name is already on the disk); Copied: DataFile_DTF_2.csv",
                          "Nothing copied: No file was copied | Not copied: DataFile_DTF_1.csv, DataFile_DTF_2.csv (A "
                          "file of that name is already on the disk)"}));
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_1.csv"), QByteArray("the stick's own"));
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_2.csv"), QByteArray("second"));
    QCOMPARE(read_file("MeasureData/DataFile_DTF_1.csv"), QByteArray("internal"));
    settings.close();
}

// A copy to a stick that is not there says so by the user's path (Settings, File
// Management, a file checked, Copy to external disk), whether the stick was pulled
// before the manager opened or while it was open, and never makes the stick's folder.
void tst_files_file_manager::a_copy_without_the_stick_says_so_data()
{
    QTest::addColumn<bool>("pulled_before_opening");
    QTest::newRow("pulled before opening") << true;
    QTest::newRow("pulled while open") << false;
}

void tst_files_file_manager::a_copy_without_the_stick_says_so()
{
    QFETCH(bool, pulled_before_opening);
    write_file("MeasureData/DataFile_DTF_1.csv", "dtf");
    if (pulled_before_opening)
        QVERIFY(QDir("mnt/usb").removeRecursively());
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    bool external_side_at_opening = false, copy_offered = false, external_side_after = true;
    answers.then([&](QDialog* d) {
        external_side_at_opening = child<QWidget>(d, "tabExternalDisk")->isEnabled();
        if (!pulled_before_opening)
            QDir("mnt/usb").removeRecursively();
        click_row(child<QTableWidget>(d, "strGridInternalDisk"), 0);
        QPushButton* copy = child<QPushButton>(d, "btnCopyTo");
        copy_offered = copy->isEnabled() && copy->text() == QStringLiteral("Copy to external disk");
        copy->click();
        external_side_after = child<QWidget>(d, "tabExternalDisk")->isEnabled();
        shell_test::press(d, Qt::Key_Escape);
    });
    child<QPushButton>(&settings, "btnFileManager")->click();
    QVERIFY(answers.done());
    QCOMPARE(external_side_at_opening, !pulled_before_opening);
    QVERIFY(copy_offered);
    QCOMPARE(answers.boxes(), QStringList{"Warning: External Storage Not Found. | "});
    QVERIFY(!external_side_after);
    QVERIFY(!QFileInfo::exists("mnt/usb"));
    QCOMPARE(read_file("MeasureData/DataFile_DTF_1.csv"), QByteArray("dtf"));
    settings.close();
}

void tst_files_file_manager::delete_asks_first()
{
    write_file("MeasureData/DataFile_DTF_1.csv");
    write_file("MeasureData/DataFile_DTF_2.csv");
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QTableWidget* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    QPushButton* del = child<QPushButton>(&d, "btnDeleteAll");

    modal_answers answers(&d);
    del->click(); // nothing checked: no question, nothing removed, and it says why
    QCOMPARE(answers.boxes(), QStringList{"Tip: No File Selected | "});
    QCOMPARE(rows(internal).size(), 2);

    click_row(internal, 1);
    answers.question_answer = false;
    del->click();
    QCOMPARE(answers.shown("rvx_message_box"), 2);
    QCOMPARE(answers.log.last().line1, QStringLiteral("Confirm Delete ?"));
    QVERIFY(QFile::exists("MeasureData/DataFile_DTF_2.csv"));

    answers.question_answer = true;
    del->click();
    QVERIFY(!QFile::exists("MeasureData/DataFile_DTF_2.csv"));
    QVERIFY(QFile::exists("MeasureData/DataFile_DTF_1.csv"));
    QCOMPARE(rows(internal), QStringList{"DataFile_DTF_1.csv"});
    d.close();
}

// A touch ticks or unticks the row it lands on, once, whether on the row or on its tick
// box; a touch on the box left the current row to be ticked as well, and a second file
// went with the first. No row is drawn chosen: the ticks are what copy and delete take.
void tst_files_file_manager::a_touch_ticks_the_row_it_lands_on()
{
    for (const char* f : {"MeasureData/DataFile_DTF_1.csv", "MeasureData/DataFile_DTF_2.csv",
                          "MeasureData/DataFile_DTF_3.csv"})
        write_file(f);
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    child<QTabWidget>(&d, "tabDisk")->setCurrentIndex(1);
    QTableWidget* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    QCOMPARE(rows(internal).size(), 3);
    click_row(internal, 0);
    QCOMPARE(checks(internal), (QList<bool>{true, false, false}));
    touch_tick_box(internal, 2);
    QCOMPARE(checks(internal), (QList<bool>{true, false, true}));
    touch_tick_box(internal, 0);
    QCOMPARE(checks(internal), (QList<bool>{false, false, true}));
    click_row(internal, 2);
    QCOMPARE(checks(internal), (QList<bool>{false, false, false}));
    QVERIFY(internal->selectionModel()->selectedRows().isEmpty());
    d.close();
}

// The stick pulled while the manager shows its files: Delete finds it gone before it
// asks, says so and dims its side; a ticked file is still on it when it comes back.
void tst_files_file_manager::a_delete_on_a_pulled_stick_says_so()
{
    write_file("mnt/usb/DataFile_DTF_1.csv", "on the stick");
    QDir("mnt/pulled").removeRecursively();
    g_external_disk_found = 1;
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    child<QTabWidget>(&d, "tabDisk")->setCurrentIndex(0);
    QTableWidget* external = child<QTableWidget>(&d, "strGridExternalDisk");
    QCOMPARE(rows(external), QStringList{"DataFile_DTF_1.csv"});
    click_row(external, 0);
    QVERIFY(QDir().rename("mnt/usb", "mnt/pulled")); // the stick pulled
    modal_answers answers(&d);
    child<QPushButton>(&d, "btnDeleteAll")->click();
    QCOMPARE(answers.boxes(), QStringList{"Warning: External Storage Not Found. | "});
    QVERIFY(!child<QWidget>(&d, "tabExternalDisk")->isEnabled());
    QVERIFY(!QFileInfo::exists("mnt/usb"));
    QVERIFY(QDir().rename("mnt/pulled", "mnt/usb")); // back again
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_1.csv"), QByteArray("on the stick"));
    d.close();
}

// A ticked file gone between the listing and the copy is named in the report, which
// then says no "File Operation Finished".
void tst_files_file_manager::a_file_gone_since_the_listing_is_counted()
{
    write_file("MeasureData/DataFile_DTF_1.csv", "one");
    write_file("MeasureData/DataFile_DTF_2.csv", "two");
    g_external_disk_found = 1;
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QTableWidget* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    click_row(internal, 0);
    click_row(internal, 1);
    QVERIFY(QFile::remove("MeasureData/DataFile_DTF_2.csv")); // gone meanwhile
    modal_answers answers(&d);
    child<QPushButton>(&d, "btnCopyTo")->click();
    QCOMPARE(answers.boxes(),
             QStringList{"Partly copied: A file could not be copied | Not copied: DataFile_DTF_2.csv (It is no longer "
                         "there); Copied: DataFile_DTF_1.csv"});
    QCOMPARE(read_file("mnt/usb/DataFile_DTF_1.csv"), QByteArray("one"));
    QVERIFY(!QFileInfo::exists("mnt/usb/DataFile_DTF_2.csv"));
    d.close();
}

// A folder that refuses the removal keeps its files, and they are counted as kept: a
// file gone before the removal is neither. The report names the cause the disk gave;
// where it gave none the user can act on (a folder in a file's place), it says only
// that files stayed.
void tst_files_file_manager::removal_counts_the_files_a_protected_folder_keeps_data()
{
    QTest::addColumn<bool>("protect");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QStringList>("kept_files");
    QTest::addColumn<QStringList>("report");
    QTest::newRow("write-protected folder")
        << true << 1 << 2 << QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}
        << QStringList{"2 files could not be deleted",
                       "Kept: DataFile_DTF_1.csv, DataFile_DTF_2.csv (The folder is write-protected); Deleted: "
                       "CalFile_1.csv"};
    QTest::newRow("a folder in a file's place")
        << false << 3 << 1 << QStringList()
        << QStringList{"A file could not be deleted", "Kept: DataFile_DTF_dir.csv (It is a folder, not a file); "
                                                      "Deleted: CalFile_1.csv, DataFile_DTF_1.csv, DataFile_DTF_2.csv"};
}

void tst_files_file_manager::removal_counts_the_files_a_protected_folder_keeps()
{
    QFETCH(bool, protect);
    QFETCH(int, removed);
    QFETCH(int, kept);
    QFETCH(QStringList, kept_files);
    QFETCH(QStringList, report);
    write_file("CalibrationData/CalFile_1.csv");
    write_file("MeasureData/DataFile_DTF_1.csv");
    write_file("MeasureData/DataFile_DTF_2.csv");
    const QString kw[3] = {"*", "*", "*"};
    QVector<file_entry> listed = list_internal_files(0, kw);
    listed.append({"gone.csv", "MeasureData/DataFile_DTF_gone.csv", 4});
    if (!protect) {
        QVERIFY(QDir().mkpath("MeasureData/DataFile_DTF_dir.csv/inside"));
        listed.append({"DataFile_DTF_dir.csv", "MeasureData/DataFile_DTF_dir.csv", 4});
    }
    remove_result done;
    {
        std::unique_ptr<write_protected> locked;
        if (protect) {
            locked = std::make_unique<write_protected>("MeasureData");
            QVERIFY(locked->active());
        }
        done = remove_files(listed);
    }
    QCOMPARE(done.removed, removed);
    QCOMPARE(done.kept, kept);
    QVERIFY(!QFile::exists("CalibrationData/CalFile_1.csv"));
    QCOMPARE(QDir("MeasureData").entryList(QDir::Files), kept_files);
    const file_op_report told = report_delete(done);
    QCOMPARE(QStringList({told.line1, told.line2}), report);
    QCOMPARE(told.level, 2);
    remove_result all_gone;
    all_gone.removed = 3;
    QVERIFY(report_delete(all_gone).line1.isEmpty()); // a deletion that went through is silent
}

// Delete Selected on a write-protected folder says the files could not be deleted, as
// the save dialog's Delete does; they stay listed. Once the folder takes deletions
// again, the same files go without a word.
void tst_files_file_manager::delete_in_a_write_protected_folder_says_so()
{
    write_file("CalibrationData/CalFile_1.csv");
    write_file("MeasureData/DataFile_DTF_1.csv");
    write_file("MeasureData/DataFile_DTF_2.csv");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    answers.then([](QDialog* d) {
        QTableWidget* internal = child<QTableWidget>(d, "strGridInternalDisk");
        const QStringList all{"CalFile_1.csv", "DataFile_DTF_1.csv", "DataFile_DTF_2.csv"};
        QCOMPARE(rows(internal), all);
        {
            write_protected locked("MeasureData");
            QVERIFY(locked.active());
            click_row(internal, 1);
            click_row(internal, 2);
            child<QPushButton>(d, "btnDeleteAll")->click();
        }
        QCOMPARE(rows(internal), all);
        // The files that stayed stay ticked: the same key deletes them once it can.
        QCOMPARE(checks(internal), (QList<bool>{false, true, true}));
        child<QPushButton>(d, "btnDeleteAll")->click();
        QCOMPARE(rows(internal), QStringList{"CalFile_1.csv"});
        shell_test::press(d, Qt::Key_Escape);
    });
    child<QPushButton>(&settings, "btnFileManager")->click();
    QVERIFY(answers.done());
    QCOMPARE(answers.boxes(), (QStringList{"Tip: Confirm Delete ? | ",
                                           "Error: 2 files could not be deleted | Kept: DataFile_DTF_1.csv, "
                                           "DataFile_DTF_2.csv (The folder is write-protected); No file was deleted",
                                           "Tip: Confirm Delete ? | "}));
    QCOMPARE(QDir("MeasureData").entryList(QDir::Files), QStringList());
    settings.close();
}

// File, Delete of two ticked files, one of them write-protected itself (not the disk,
// not its folder): the other goes, the protected one stays listed and ticked, and the
// box names the cause the system gave for that file and says which one was deleted.
void tst_files_file_manager::a_delete_that_keeps_a_protected_file_names_both_data()
{
    QTest::addColumn<bool>("on_the_stick");
    QTest::newRow("internal disk") << false;
    QTest::newRow("stick") << true;
}

void tst_files_file_manager::a_delete_that_keeps_a_protected_file_names_both()
{
    QFETCH(bool, on_the_stick);
    const QString folder = on_the_stick ? QStringLiteral("mnt/usb/") : QStringLiteral("MeasureData/");
    write_file(folder + "DataFile_DTF_kept.csv", "kept");
    write_file(folder + "DataFile_DTF_gone.csv", "goes");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    answers.question_answer = true;
    QStringList listed_after;
    QList<bool> ticked_after;
    answers.then([&](QDialog* d) {
        if (on_the_stick)
            click_tab(d, 0);
        QTableWidget* list = child<QTableWidget>(d, on_the_stick ? "strGridExternalDisk" : "strGridInternalDisk");
        QCOMPARE(rows(list), (QStringList{"DataFile_DTF_gone.csv", "DataFile_DTF_kept.csv"}));
        click_row(list, 0);
        click_row(list, 1);
        {
            write_protected locked(folder + "DataFile_DTF_kept.csv");
            QVERIFY(locked.active());
            click(d, "btnDeleteAll");
        }
        listed_after = rows(list);
        ticked_after = checks(list);
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    QCOMPARE(answers.boxes(), (QStringList{"Tip: Confirm Delete ? | ",
                                           "Error: A file could not be deleted | Kept: DataFile_DTF_kept.csv (The file "
                                           "is write-protected); Deleted: DataFile_DTF_gone.csv"}));
    QCOMPARE(listed_after, QStringList{"DataFile_DTF_kept.csv"});
    QCOMPARE(ticked_after, QList<bool>{true});
    QCOMPARE(read_file(folder + "DataFile_DTF_kept.csv"), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(folder + "DataFile_DTF_gone.csv"));
    settings.close();
}

void tst_files_file_manager::filter_narrows_lists_and_stores_keywords()
{
    write_file("MeasureData/DataFile_DTF_test.csv");
    write_file("MeasureData/DataFile_DTF_other.csv");
    write_file("MeasureData/DataFile_VSWR_test.csv");
    {
        rvx_dlg_file_manager d;
        QVERIFY(show_active(&d));
        on_next_modal([](QWidget* f) {
            child<QRadioButton>(f, "rdDTF_RL")->click();
            on_next_modal([](QWidget* kb) {
                qobject_cast<rvx_char_input*>(kb)->set_input_text("TEST");
                child<QPushButton>(kb, "btnCharInputEnter")->click();
            }, f);
            child<QPushButton>(f, "btnKeyWord2")->click();
            child<QPushButton>(f, "btnHome")->click();
        }, &d);
        child<QPushButton>(&d, "btnFilter")->click();
        QCOMPARE(d.filter_index, 4);
        QCOMPARE(child<QLabel>(&d, "lblCurrentFilter")->text(), QStringLiteral("Filter:DTF-Return Loss \"TEST\""));
        QCOMPARE(rows(child<QTableWidget>(&d, "strGridInternalDisk")), QStringList{"DataFile_DTF_test.csv"});
        d.close();
    }
    QString k[3];
    QVERIFY(load_keyword_setting(&k[0], &k[1], &k[2]));
    QCOMPARE(QStringList({k[0], k[1], k[2]}), (QStringList{"*", "TEST", "*"}));
    // The next opening takes the stored keywords and starts at "All".
    rvx_dlg_file_manager again;
    QCOMPARE(again.filter_index, 0);
    QCOMPARE(again.keyword[1], QStringLiteral("TEST"));
    QCOMPARE(rows(child<QTableWidget>(&again, "strGridInternalDisk")),
             (QStringList{"DataFile_DTF_test.csv", "DataFile_VSWR_test.csv"}));
}

void tst_files_file_manager::no_external_disk_disables_its_side()
{
    write_file("mnt/usb/CalFile_1.csv");
    g_external_disk_found = 0;
    rvx_dlg_file_manager d;
    g_external_disk_found = 1;
    QVERIFY(!child<QWidget>(&d, "tabExternalDisk")->isEnabled());
    QVERIFY(!child<QWidget>(&d, "strGridExternalDisk")->isEnabled());
    QVERIFY(!child<QPushButton>(&d, "btnCopyTo")->isEnabled());
}

void tst_files_file_manager::settings_open_the_manager()
{
    write_file("MeasureData/DataFile_DTF_1.csv");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    QCOMPARE(clipped_texts(&settings), QStringList());
    save_shot(&settings, "sysset_file_management");
    g_external_disk_found = 0;
    bool manager_shown = false;
    // The external-disk pop-up closes itself; then the file manager comes up.
    act_on_next_modal<rvx_dlg_file_manager>([&](rvx_dlg_file_manager* w) {
        manager_shown = true;
        QCOMPARE(rows(child<QTableWidget>(w, "strGridInternalDisk")), QStringList{"DataFile_DTF_1.csv"});
        QVERIFY(child<QWidget>(w, "tabExternalDisk")->isEnabled()); // the pop-up found the disk
        shell_test::press(w, Qt::Key_Escape);
    });
    child<QPushButton>(&settings, "btnFileManager")->click();
    QVERIFY(manager_shown);
    settings.close();
}

void tst_files_file_manager::the_disk_shown_is_marked_and_named_data()
{
    add_mode_and_language_rows();
}

// Select All, Copy To and Delete Selected act on the disk shown: by the user's path
// (Settings, File Management, a touch on a tab), its tab stands out at 3:1 from the other
// and a line beside the filter names it, whole, in every scheme and language.
void tst_files_file_manager::the_disk_shown_is_marked_and_named()
{
    QFETCH(int, mode);
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    display_mode_scope dm(mode);
    language_scope lang(catalogue, language);
    QVERIFY(lang.loaded);
    write_file("MeasureData/DataFile_DTF_1.csv");
    write_file("mnt/usb/DataFile_DTF_2.csv");
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    QStringList seen, problems;
    act_on_next_modal<rvx_dlg_file_manager>([&](rvx_dlg_file_manager* w) {
        for (int tab : {1, 0}) {
            if (tab != child<QTabWidget>(w, "tabDisk")->currentIndex())
                click_tab(w, tab);
            const auto* name = w->findChild<QLabel*>(QStringLiteral("lblDiskShown"));
            seen << (name ? name->text() : QStringLiteral("(nothing names the disk)"));
            problems += screen_checks::tab_bar_problems(w) + clipped_texts(w);
            save_shot(w, QStringLiteral("file_manager_disk_shown_%1_m%2_l%3").arg(tab).arg(mode).arg(language));
        }
        shell_test::press(w, Qt::Key_Escape);
    });
    child<QPushButton>(&settings, "btnFileManager")->click();
    const QStringList names = {QCoreApplication::translate("rvx_dlg_file_manager", "Shown: internal disk"),
                               QCoreApplication::translate("rvx_dlg_file_manager", "Shown: external disk")};
    QCOMPARE(seen, names);
    if (language != 1)
        QVERIFY2(names[0] != QStringLiteral("Shown: internal disk"), "the disk's name is not translated");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    settings.close();
}

// Both lists scroll sideways to show their widest name whole, in every language and
// scheme: a name of a site's file and a shorter long one, on each disk, are each drawn
// whole (no "..." in their middle, nothing past the column's edge), however far the
// list is scrolled.
void tst_files_file_manager::the_widest_name_shows_whole_data()
{
    add_mode_and_language_rows();
}

void tst_files_file_manager::the_widest_name_shows_whole()
{
    QFETCH(int, mode);
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    display_mode_scope dm(mode);
    language_scope lang(catalogue, language);
    QVERIFY(lang.loaded);
    const QStringList names{"Sector_Norte_Antena_12_Cable_Secundario_Descendente_20261216_101500.csv",
                            "Sector_Norte_Antena_12_Cable_Principal_20261216_101500.csv"};
    for (const QString& folder : {QStringLiteral("MeasureData/"), QStringLiteral("mnt/usb/")})
        for (const QString& n : names)
            write_file(folder + n);
    rvx_dlg_sysset settings;
    QVERIFY(show_active(&settings));
    modal_answers answers(&settings);
    QStringList cut;
    QStringList listed[2];
    answers.then([&](QDialog* d) {
        for (int tab : {1, 0}) {
            click_tab(d, tab);
            QTableWidget* list = child<QTableWidget>(d, tab == 0 ? "strGridExternalDisk" : "strGridInternalDisk");
            listed[tab] = rows(list);
            cut << screen_checks::scrolled_cell_problems(d);
        }
        shell_test::press(d, Qt::Key_Escape);
    });
    click(&settings, "btnFileManager");
    QVERIFY(answers.done());
    for (const QStringList& l : listed)
        QCOMPARE(l, (QStringList{names[1], names[0]}));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    settings.close();
}

void tst_files_file_manager::screenshots_data()
{
    add_mode_and_language_rows();
}

void tst_files_file_manager::screenshots()
{
    QFETCH(int, mode);
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    display_mode_scope dm(mode);
    language_scope lang(catalogue, language);
    QVERIFY(lang.loaded);
    for (const char* name : {"MeasureData/DataFile_DTF_25_6000_551_03152024143005.csv",
                             "MeasureData/DataFile_DTF_test_North_Tower_Sector_Three_Feeder_Line_Two_After_The_Connector_Was_Changed.csv",
                             "MeasureData/DataFile_DTF_test_1.csv", "MeasureData/ImageFile_DTF_1.jpg",
                             "CalibrationData/CalFile_03152024143005.csv", "mnt/usb/CalFile_usb_test.csv",
                             "mnt/usb/DataFile_DTF_test_usb.csv"})
        write_file(QString::fromLatin1(name));
    QVERIFY(save_keyword_setting("test", "*", "*"));
    const QString tag = QStringLiteral("_m%1_l%2").arg(mode).arg(language);

    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QCOMPARE(clipped_texts(&d), QStringList());
    auto* internal = child<QTableWidget>(&d, "strGridInternalDisk");
    QVERIFY2(rows(internal).join(' ').contains("Connector_Was_Changed"), qPrintable(rows(internal).join(' ')));
    QCOMPARE(names_without_extension(internal), QStringList());
    if (language == 0)
        QCOMPARE(child<QLabel>(&d, "lblTitle")->text(), QStringLiteral("文件管理"));
    d.filter_index = 4; // as the filter dialog hands it back
    d.ui_update();
    QCOMPARE(rows(internal).size(), 2);
    QVERIFY(rows(internal).contains("DataFile_DTF_test_1.csv"));
    click_row(child<QTableWidget>(&d, "strGridInternalDisk"), 0);
    save_shot(&d, "file_manager_internal" + tag);
    child<QTabWidget>(&d, "tabDisk")->setCurrentIndex(0);
    QCOMPARE(clipped_texts(&d), QStringList());
    save_shot(&d, "file_manager_external" + tag);
    d.close();

    rvx_dlg_file_filter f;
    f.set_keyword(0, "test");
    child<QRadioButton>(&f, "rdDTF_RL")->click();
    QVERIFY(show_active(&f));
    QCOMPARE(clipped_texts(&f), QStringList());
    save_shot(&f, "file_filter" + tag);
    f.close();
}

// A keyword stored from an earlier visit narrows both lists: the caption says so
// instead of claiming "All".
void tst_files_file_manager::stored_keywords_show_in_the_caption()
{
    QVERIFY(save_keyword_setting("*", "TEST", "*"));
    write_file("MeasureData/DataFile_DTF_test.csv");
    write_file("MeasureData/DataFile_DTF_other.csv");
    rvx_dlg_file_manager d;
    QCOMPARE(rows(child<QTableWidget>(&d, "strGridInternalDisk")), QStringList{"DataFile_DTF_test.csv"});
    QCOMPARE(child<QLabel>(&d, "lblCurrentFilter")->text(), QStringLiteral("Filter:All \"TEST\""));
    QCOMPARE(filter_caption(0, {"*", "*", "*"}), QStringLiteral("Filter:All"));
    QCOMPARE(filter_caption(1, {"a", "*", "b"}), QStringLiteral("Filter:Calibration \"a\" \"b\""));
}

// A caption too long for the manager's label: the label and a short keyword stay
// whole, and the long keywords share the rest, each still showing its start and end.
void tst_files_file_manager::caption_shares_its_room_among_the_keywords()
{
    const QFontMetrics fm(QApplication::font());
    const QString longest = longest_typed_text(QApplication::font());
    const QString keywords[k_keyword_count] = {"abc", longest, longest.repeated(80)};
    QCOMPARE(filter_caption(1, keywords, fm, std::numeric_limits<int>::max()), filter_caption(1, keywords));
    for (int room : {800, 500, 300}) {
        const QString caption = filter_caption(1, keywords, fm, room);
        QVERIFY2(fm.horizontalAdvance(caption) <= room, qPrintable(caption));
        QVERIFY2(caption.startsWith(QStringLiteral("Filter:Calibration \"abc\" \"") + longest.left(1)),
                 qPrintable(caption));
        QCOMPARE(caption.count(QLatin1Char('"')), 6);
        QVERIFY2(caption.endsWith(longest.right(1) + QLatin1Char('"')), qPrintable(caption));
    }
}

void tst_files_file_manager::longest_keywords_keep_both_dialogs_on_the_panel_data()
{
    add_language_rows();
}

// Three keywords as long as the on-screen keyboard takes them, of its widest character
// in the language's font, typed key by key: the filter shows each whole; the filter and
// the file manager keep within the panel with their keys on it, then and at the next
// visit, which takes them from the keyword file. A keyword file damaged to 2000
// characters a keyword is told and leaves both there too.
void tst_files_file_manager::longest_keywords_keep_both_dialogs_on_the_panel()
{
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    language_scope lang(catalogue, language);
    QVERIFY(lang.loaded);
    const QString word = longest_typed_text(QApplication::font());
    write_file(QStringLiteral("MeasureData/DataFile_DTF_") + word + QStringLiteral(".csv"));
    const QRect panel = screen_checks::device_screen();
    QStringList off; // what left the panel or showed less than the keyword
    const auto look_at = [&](QWidget* w, const QString& shown) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(": ");
        for (const QString& p : off_screen(w) + screen_checks::window_fit_problems(panel))
            off << name + p;
        if (auto* filter = qobject_cast<rvx_dlg_file_filter*>(w))
            for (const char* k : {"btnKeyWord1", "btnKeyWord2", "btnKeyWord3"})
                if (child<QPushButton>(filter, k)->text() != shown)
                    off << name + QLatin1String(k) + QStringLiteral(" shows ") + child<QPushButton>(filter, k)->text();
    };
    // Each key touched as the user touches it; Caps Lock as the letter needs.
    const auto type = [](QWidget* kb, const QString& text) {
        auto* keyboard = qobject_cast<rvx_char_input*>(kb);
        QVERIFY(keyboard);
        for (const QChar c : text) {
            QString key = QStringLiteral("btnCharInput");
            if (c.isLetter()) {
                if (keyboard->caps_lock != c.isUpper())
                    QTest::mouseClick(child<QPushButton>(kb, "btnCharInputCaps"), Qt::LeftButton);
                key += c.toUpper();
            } else if (c.isDigit()) {
                key += c;
            } else {
                key += c == QLatin1Char('@') ? QStringLiteral("At")
                       : c == QLatin1Char('_') ? QStringLiteral("UnderLine") : QStringLiteral("Space");
            }
            QTest::mouseClick(child<QPushButton>(kb, key.toLatin1().constData()), Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(kb, "btnCharInputEnter"), Qt::LeftButton);
    };
    {
        rvx_dlg_file_manager d;
        QVERIFY(show_active(&d));
        on_next_modal([&](QWidget* f) {
            for (const char* k : {"btnKeyWord1", "btnKeyWord2", "btnKeyWord3"}) {
                on_next_modal([&](QWidget* kb) { type(kb, word); }, f);
                QTest::mouseClick(child<QPushButton>(f, k), Qt::LeftButton);
            }
            look_at(f, word);
            QTest::mouseClick(child<QPushButton>(f, "btnHome"), Qt::LeftButton);
        }, &d);
        QTest::mouseClick(child<QPushButton>(&d, "btnFilter"), Qt::LeftButton);
        look_at(&d, word);
        QCOMPARE(rows(child<QTableWidget>(&d, "strGridInternalDisk")).size(), 1);
    }
    QString stored[3];
    QVERIFY(load_keyword_setting(&stored[0], &stored[1], &stored[2]));
    QCOMPARE(QStringList({stored[0], stored[1], stored[2]}), QStringList({word, word, word}));
    // A keyword no keyboard types is not taken from the file: the filter starts empty.
    const QString damaged = word.repeated(84).left(2000);
    for (const auto& stored_and_taken : {qMakePair(word, word), qMakePair(damaged, QStringLiteral("*"))}) {
        const QString& keyword = stored_and_taken.second;
        QVERIFY(save_keyword_setting(stored_and_taken.first, stored_and_taken.first, stored_and_taken.first));
        rvx_dlg_file_manager d;
        if (keyword == QLatin1String("*")) {
            // and it is told, over the lists, as the manager opens: once in a run, as
            // every file is.
            static bool told_before = false;
            modal_answers told(&d);
            QVERIFY(show_active(&d));
            if (!told_before) {
                QVERIFY(QTest::qWaitFor([&] { return !told.log.isEmpty() && !QApplication::activeModalWidget(); }));
                QCOMPARE(told.boxes().size(), 1);
                QVERIFY2(told.boxes().first().contains(QStringLiteral("KeywordSetting.ini"))
                             && told.boxes().first().contains(QStringLiteral("keyword0, keyword1, keyword2")),
                         qPrintable(told.boxes().first()));
                told_before = true;
            } else {
                run_queued_events();
                QCOMPARE(told.boxes(), QStringList());
            }
        } else {
            QVERIFY(show_active(&d));
        }
        look_at(&d, keyword);
        QString handed;
        on_next_modal([&](QWidget* f) {
            look_at(f, keyword);
            handed = static_cast<rvx_dlg_file_filter*>(f)->keyword[2];
            QTest::mouseClick(child<QPushButton>(f, "btnHome"), Qt::LeftButton);
        }, &d);
        QTest::mouseClick(child<QPushButton>(&d, "btnFilter"), Qt::LeftButton);
        QCOMPARE(handed, keyword);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(d.keyword[i], keyword);
    }
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
}

// The select-all button names what it does to the list of the tab on show.
void tst_files_file_manager::select_all_follows_the_tab_on_show()
{
    write_file("MeasureData/DataFile_DTF_1.csv");
    write_file("mnt/usb/CalFile_usb.csv");
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    QTabWidget* tabs = child<QTabWidget>(&d, "tabDisk");
    QPushButton* all = child<QPushButton>(&d, "btnSelectAll");
    QTableWidget* external = child<QTableWidget>(&d, "strGridExternalDisk");
    tabs->setCurrentIndex(1);
    all->click();
    QCOMPARE(all->text(), QStringLiteral("Unselect All"));
    tabs->setCurrentIndex(0);
    QCOMPARE(checks(external), QList<bool>{false});
    QCOMPARE(all->text(), QStringLiteral("Select All"));
    all->click();
    QCOMPARE(checks(external), QList<bool>{true});
    tabs->setCurrentIndex(1);
    QCOMPARE(all->text(), QStringLiteral("Unselect All"));
    d.close();
}

// A file from the stick whose name the save dialog could neither import nor delete
// stays on the stick, and the message says why.
void tst_files_file_manager::copy_in_keeps_names_the_save_dialog_refuses()
{
    write_file("mnt/usb/CalFile_a..csv", "bad");
    write_file("mnt/usb/CalFile_b.csv", "good");
    rvx_dlg_file_manager d;
    QVERIFY(show_active(&d));
    child<QTabWidget>(&d, "tabDisk")->setCurrentIndex(0);
    QTableWidget* external = child<QTableWidget>(&d, "strGridExternalDisk");
    QCOMPARE(rows(external), (QStringList{"CalFile_a..csv", "CalFile_b.csv"}));
    click_row(external, 0);
    click_row(external, 1);
    modal_answers answers(&d);
    child<QPushButton>(&d, "btnCopyTo")->click();
    QCOMPARE(answers.shown("rvx_message_box"), 1);
    QCOMPARE(answers.log.last().line1, QStringLiteral("1 of 2 files were copied"));
    // The name that stayed out and why, then the file that went.
    QCOMPARE(answers.log.last().line2,
             "Not copied: CalFile_a..csv (" + data_file_name_problem("CalFile_a..csv") + "); Copied: CalFile_b.csv");
    QVERIFY(!answers.log.last().line2.isEmpty());
    QCOMPARE(QDir("CalibrationData").entryList(QDir::Files), QStringList{"CalFile_b.csv"});
    d.close();
}

QTEST_MAIN(tst_files_file_manager)
#include "tst_files_file_manager.moc"
