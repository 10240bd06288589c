// The file manager's copies in the running program, each way, and the box each ends
// with: its first line is what the copy did (every file copied, some of them, none),
// never "finished" for a copy that wrote nothing, and a link on the stick is named a
// link, whatever its name says its type is; a box over files copied waits for Ok. What
// was there stays as it was. A stick pulled in the middle of a copy is said to be
// removed.
#include "running_program.h"
#include "write_protected.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using program_test::running_program;
namespace key = program_test::key;

namespace {

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.write(bytes) == bytes.size();
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keysym of the keyboard's Left arrow, which steps a tab bar to the tab before.
constexpr uint32_t k_left = 0xff51;

// The system settings of a program in `work` in language `language` (0 Chinese, 1
// English, 2 Spanish).
bool store_language(const QString& work, int language)
{
    const QString here = QDir::currentPath();
    if (!QDir::setCurrent(work))
        return false;
    QDir().mkpath(settings_file_path(QString()));
    load_default_system_para();
    g_system_setting.language_index = language;
    const bool stored = bool(save_system_setting_all());
    QDir::setCurrent(here);
    return stored;
}

// The words of a report line in one language.
struct report_words {
    QString separator;      // between the lists
    QString open, close;    // round a cause
    QRegularExpression more;  // "<names> and <n> more"
    QRegularExpression files; // "<n> files"
};

// A report line read back: each list's caption with the names it shows, how many more
// it counts, and its cause.
struct shown_list {
    QStringList names;
    int more = 0;
    QString cause;
};

// Reads `line` as lists of `captions`: false (with `why`) when a part has none of them.
bool read_lists(const QString& line, const report_words& w, const QStringList& captions,
                QHash<QString, shown_list>* out, QString* why)
{
    for (const QString& part : line.split(w.separator)) {
        const auto caption = std::find_if(captions.begin(), captions.end(), [&](const QString& c) { return part.startsWith(c); });
        if (caption == captions.end()) {
            *why = QStringLiteral("no list's caption: ") + part;
            return false;
        }
        QString names = part.mid(caption->size());
        shown_list& list = (*out)[*caption];
        if (names.endsWith(w.close)) {
            const int at = names.lastIndexOf(w.open);
            list.cause = names.mid(at + w.open.size(), names.size() - at - w.open.size() - w.close.size());
            names = names.left(at);
        }
        if (const QRegularExpressionMatch m = w.files.match(names); m.hasMatch()) {
            list.more = m.captured(1).toInt();
        } else {
            if (const QRegularExpressionMatch more = w.more.match(names); more.hasMatch()) {
                list.more = more.captured(2).toInt();
                names = more.captured(1);
            }
            list.names = names.split(QStringLiteral(", "));
        }
    }
    return true;
}

// True when the list shows names of `expected` alone, each whole and once, and counts
// the rest: every file under its true outcome.
bool list_is_true(const shown_list& list, const QStringList& expected)
{
    for (const QString& name : list.names)
        if (!expected.contains(name) || list.names.count(name) != 1)
            return false;
    return list.names.size() + list.more == expected.size();
}

// A break point (zero-width space) placed before a combining mark parts a letter from
// its accent.
bool parts_an_accent(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text.at(i) == QChar(0x200B) && text.at(i + 1).category() == QChar::Mark_NonSpacing)
            return true;
    return false;
}

// The next message box's trace line, as title, line 1 and line 2 (its break points kept).
QStringList next_message(running_program& p)
{
    const QByteArray line = p.next_screen_line_where([](const QByteArray& l) { return l.startsWith("message "); });
    const QString text = QString::fromUtf8(line.mid(8));
    const int colon = text.indexOf(QStringLiteral(": "));
    const int bar = text.indexOf(QStringLiteral(" | "));
    return {text.left(colon), text.mid(colon + 2, bar - colon - 2), text.mid(bar + 3)};
}

} // namespace

class tst_shell_app_file_copies : public QObject {
    Q_OBJECT

private slots:
    void a_copy_s_box_names_what_it_did_data()
    {
        QTest::addColumn<bool>("from_stick");
        QTest::addColumn<QStringList>("stick");    // files on the stick, "name" or "name>link"
        QTest::addColumn<QStringList>("internal"); // files of the data folders
        QTest::addColumn<int>("ticked");           // the first rows of the list ticked
        QTest::addColumn<QByteArray>("told");
        QTest::addColumn<QStringList>("added"); // files the copy wrote, by path
        const QByteArray there = "Not copied: CalFile_a.csv (A file of that name is already on the disk)";
        QTest::newRow("in: the only file is there already")
            << true << QStringList{"CalFile_a.csv"} << QStringList{"CalibrationData/CalFile_a.csv"} << 1
            << "message Nothing copied: No file was copied | " + there << QStringList();
        QTest::newRow("in: one of two is there already")
            << true << QStringList{"CalFile_a.csv", "CalFile_b.csv"} << QStringList{"CalibrationData/CalFile_a.csv"}
            << 2 << "message Partly copied: 1 of 2 files were copied | " + there + "; Copied: CalFile_b.csv"
            << QStringList{"CalibrationData/CalFile_b.csv"};
        // What stands in the way is named as it is: a folder is no file.
        QTest::newRow("in: a folder of that name")
            << true << QStringList{"CalFile_a.csv", "CalFile_b.csv"} << QStringList{"CalibrationData/CalFile_a.csv/"}
            << 2
            << QByteArray("message Partly copied: 1 of 2 files were copied | Not copied: CalFile_a.csv (A folder of that "
                          "name is on the disk); Copied: CalFile_b.csv")
            << QStringList{"CalibrationData/CalFile_b.csv"};
        QTest::newRow("in: a link of no type on the stick")
            << true << QStringList{"notes.csv>"} << QStringList() << 1
            << QByteArray("message Nothing copied: A file could not be copied | Not copied: notes.csv (It is a link, not a "
                          "file)")
            << QStringList();
        QTest::newRow("in: a link named as a calibration file")
            << true << QStringList{"CalFile_link.csv>"} << QStringList() << 1
            << QByteArray("message Nothing copied: A file could not be copied | Not copied: CalFile_link.csv (It is a "
                          "link, not a file)")
            << QStringList();
        QTest::newRow("out: the only file is there already")
            << false << QStringList{"DataFile_DTF_1.csv"} << QStringList{"MeasureData/DataFile_DTF_1.csv"} << 1
            << QByteArray("message Nothing copied: No file was copied | Not copied: DataFile_DTF_1.csv (A file of that "
                          "name is already on the disk)")
            << QStringList();
    }
    void a_copy_s_box_names_what_it_did()
    {
        QFETCH(bool, from_stick);
        QFETCH(QStringList, stick);
        QFETCH(QStringList, internal);
        QFETCH(int, ticked);
        QFETCH(QByteArray, told);
        QFETCH(QStringList, added);
        QTemporaryDir work, outside;
        QVERIFY(work.isValid() && outside.isValid());
        const QDir dir(work.path());
        const QString target = outside.filePath(QStringLiteral("target.csv"));
        QVERIFY(write_bytes(target, "outside"));
        for (const QString& entry : stick) {
            const QString path = dir.filePath(QStringLiteral("mnt/usb/") + entry.section(QLatin1Char('>'), 0, 0));
            if (entry.endsWith(QLatin1Char('>')))
                QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()) && QFile::link(target, path));
            else
                QVERIFY(write_bytes(path, "stick"));
        }
        for (const QString& name : internal)
            QVERIFY(name.endsWith(QLatin1Char('/')) ? dir.mkpath(name) : write_bytes(dir.filePath(name), "internal"));
        QVERIFY(dir.mkpath(QStringLiteral("CalibrationData")) && dir.mkpath(QStringLiteral("MeasureData")));
        const auto files_of = [&dir](const char* folder) {
            return QDir(dir.filePath(QLatin1String(folder))).entryList(QDir::Files | QDir::System | QDir::Hidden);
        };
        const QStringList folders_before = files_of("CalibrationData") + files_of("MeasureData") + files_of("mnt/usb");

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));
        const char* list = "rvx_dlg_file_manager.strGridInternalDisk";
        if (from_stick) {
            // The stick's tab: the tab bar framed by Tab, then the arrow to the tab before.
            QVERIFY2(p.tab_to("rvx_dlg_file_manager.qt_tabwidget_tabbar"), p.why(2000).constData());
            QVERIFY(p.type_key(k_left));
            list = "rvx_dlg_file_manager.strGridExternalDisk";
        }
        for (int row = 0; row < ticked; ++row)
            QVERIFY2(p.touch_row(list, row), qPrintable(QStringLiteral("row %1 of %2").arg(row).arg(QLatin1String(list))));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        // Told until Ok, whether the copy wrote files or none: the box names them.
        QVERIFY2(p.answer_waiting(told), p.why(2000).constData());
        // The files copied lost their ticks, those not copied kept theirs: Copy again
        // takes only what was left out, and says the same of it.
        if (!added.isEmpty()) {
            QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
            const QByteArray again = "message Nothing copied: No file was copied | "
                                     + told.mid(told.indexOf("| ") + 2, told.indexOf("; Copied") - told.indexOf("| ") - 2);
            QVERIFY2(p.answer_waiting(again), p.why(2000).constData());
        }
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome") && p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.end_by_sigterm());

        // What was there is as it was; the copy added what it says it copied, no more.
        for (const QString& name : internal)
            if (!name.endsWith(QLatin1Char('/')))
                QCOMPARE(bytes_of(dir.filePath(name)), QByteArray("internal"));
        QCOMPARE(bytes_of(target), QByteArray("outside"));
        QStringList now = files_of("CalibrationData") + files_of("MeasureData") + files_of("mnt/usb");
        QStringList expected = folders_before;
        for (const QString& path : added)
            expected << QFileInfo(path).fileName();
        now.sort();
        expected.sort();
        QCOMPARE(now, expected);
        for (const QString& path : added)
            QCOMPARE(bytes_of(dir.filePath(path)), QByteArray("stick"));
    }

    // Four files chosen for a copy onto the stick, none copied: a link, two names the
    // stick holds already, and one gone since the list was shown. The box's title and
    // first line count all four, in each language, and its second line names each file
    // under its cause.
    void a_copy_counts_every_file_not_copied_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("head"); // "message <title>: <line 1> | "
        QTest::addColumn<QStringList>("causes"); // link, gone, there
        QTest::newRow("Chinese") << 0
                                 << QString::fromUtf8("message \u672a\u590d\u5236\u4efb\u4f55\u6587\u4ef6: \u6709 4 "
                                                      "\u4e2a\u6587\u4ef6\u65e0\u6cd5\u590d\u5236 | ")
                                 << QStringList{QString::fromUtf8("\u5b83\u662f\u4e00\u4e2a\u94fe\u63a5\uff0c\u4e0d\u662f\u6587\u4ef6"),
                                                QString::fromUtf8("\u5df2\u4e0d\u5b58\u5728"), QString()};
        QTest::newRow("English") << 1 << QStringLiteral("message Nothing copied: 4 files could not be copied | ")
                                 << QStringList{"It is a link, not a file", "It is no longer there",
                                                "A file of that name is already on the disk"};
        QTest::newRow("Spanish") << 2 << QStringLiteral("message Nada copiado: No se pudieron copiar 4 archivos | ")
                                 << QStringList{"Es un enlace, no un archivo", QString::fromUtf8("Ya no est\u00e1"), QString()};
    }
    void a_copy_counts_every_file_not_copied()
    {
        QFETCH(int, language);
        QFETCH(QString, head);
        QFETCH(QStringList, causes);
        QTemporaryDir work, outside;
        QVERIFY(work.isValid() && outside.isValid());
        const QDir dir(work.path());
        QVERIFY(store_language(work.path(), language));
        const QString target = outside.filePath(QStringLiteral("target.csv"));
        QVERIFY(write_bytes(target, "outside"));
        for (const char* name : {"DataFile_DTF_1.csv", "DataFile_DTF_2.csv", "DataFile_DTF_3.csv"})
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("MeasureData/") + name), "internal"));
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("MeasureData/DataFile_DTF_link.csv"))));
        for (const char* name : {"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"})
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("mnt/usb/") + name), "stick"));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnSelectAll"));
        // Another program takes one away while the list shows it.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("MeasureData/DataFile_DTF_3.csv"))));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        const QStringList box = next_message(p);
        const QString told = QStringLiteral("message %1: %2 | ").arg(box.value(0), box.value(1));
        QCOMPARE(told, head);
        const QString line = QString(box.value(2)).remove(QChar(0x200B));
        for (const char* name : {"DataFile_DTF_link.csv", "DataFile_DTF_3.csv", "DataFile_DTF_1.csv", "DataFile_DTF_2.csv"})
            QVERIFY2(line.contains(QLatin1String(name)), qPrintable(line));
        if (language == 1)
            QCOMPARE(line, QStringLiteral("Not copied: DataFile_DTF_link.csv (It is a link, not a file); Not copied: "
                                          "DataFile_DTF_3.csv (It is no longer there); Not copied: DataFile_DTF_1.csv, "
                                          "DataFile_DTF_2.csv (A file of that name is already on the disk)"));
        for (const QString& cause : causes)
            QVERIFY2(line.contains(cause), qPrintable(line));
        QVERIFY(p.box_takes_keys() && p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome") && p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.end_by_sigterm());
        // The stick holds its own files as they were, and nothing else.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("mnt/usb"))).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 (QStringList{"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"}));
        for (const char* name : {"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"})
            QCOMPARE(bytes_of(dir.filePath(QStringLiteral("mnt/usb/") + name)), QByteArray("stick"));
    }

    // Copy To touched, and the panel's "=" pressed as the copy's report (some files
    // copied and one left out, or none copied) shows: the report drops it, as every box
    // that must be read drops a key of its first half second, and shows that it did; it
    // stands until a key pressed once it could be read.
    void a_key_as_a_copys_report_shows_does_not_close_it_data()
    {
        QTest::addColumn<bool>("some_copied");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("partly copied") << true << QByteArray("message Partly copied: ");
        QTest::newRow("nothing copied") << false << QByteArray("message Nothing copied: ");
    }
    void a_key_as_a_copys_report_shows_does_not_close_it()
    {
        QFETCH(bool, some_copied);
        QFETCH(QByteArray, message);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        for (const char* name : {"DataFile_DTF_1.csv", "DataFile_DTF_2.csv"})
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("MeasureData/") + name), "internal"));
        // The stick holds one of them, or both: those are not copied.
        QVERIFY(write_bytes(dir.filePath(QStringLiteral("mnt/usb/DataFile_DTF_1.csv")), "stick"));
        if (!some_copied)
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("mnt/usb/DataFile_DTF_2.csv")), "stick"));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnSelectAll"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        // "=" as the report shows, as a user's key on its way to the screen.
        QVERIFY2(p.wait_for_screen_start(message), p.why(2000).constData());
        QVERIFY(p.press({key::enter}));
        const int told = p.log.size();
        QVERIFY2(p.wait_for_screen("key not taken rvx_message_box", 20000), p.why(2000).constData());
        QVERIFY2(p.box_takes_keys(), p.why(2000).constData());
        QVERIFY2(!p.log.mid(told).contains("rvx.screens: hidden rvx_message_box"), p.why(2000).constData());
        QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));
        QCOMPARE(bytes_of(dir.filePath(QStringLiteral("mnt/usb/DataFile_DTF_2.csv"))),
                 QByteArray(some_copied ? "internal" : "stick"));
        QVERIFY(p.end_by_sigterm());
    }

    // Long names of three kinds (Latin, Spanish with its accents as decomposed letters,
    // Chinese), of 245 bytes, in each language: a deletion with three files the disk
    // keeps, then a copy from the stick of five files and three links, both of every file
    // listed. Each box names every file it shows whole and under its true outcome, counts
    // the rest, and keeps the cause; the files left out (kept, not copied) are each named,
    // the others counted if room runs out, and the box keeps within the panel; a letter
    // is never parted from its accent; the one-key boxes close with Home.
    void long_names_stay_under_their_outcome_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("words"); // separator, open, close, more, files
        QTest::addColumn<QStringList>("captions"); // not copied, copied, kept, deleted
        QTest::addColumn<QStringList>("causes");   // link, write-protected folder
        QTest::newRow("Chinese") << 0
                                 << QStringList{QString::fromUtf8("\uff1b"), QString::fromUtf8("\uff08"), QString::fromUtf8("\uff09"),
                                                QString::fromUtf8("^(.*) \u53ca\u53e6\u5916 (\\d+) \u4e2a$"),
                                                QString::fromUtf8("^(\\d+) \u4e2a\u6587\u4ef6$")}
                                 << QStringList{QString::fromUtf8("\u672a\u590d\u5236\uff1a"), QString::fromUtf8("\u5df2\u590d\u5236\uff1a"),
                                                QString::fromUtf8("\u4fdd\u7559\uff1a"), QString::fromUtf8("\u5df2\u5220\u9664\uff1a")}
                                 << QStringList{QString::fromUtf8("\u5b83\u662f\u4e00\u4e2a\u94fe\u63a5\uff0c\u4e0d\u662f\u6587\u4ef6"),
                                                QString::fromUtf8("\u6587\u4ef6\u5939\u6709\u5199\u4fdd\u62a4")};
        QTest::newRow("English") << 1
                                 << QStringList{"; ", " (", ")", "^(.*) and (\\d+) more$", "^(\\d+) files?$"}
                                 << QStringList{"Not copied: ", "Copied: ", "Kept: ", "Deleted: "}
                                 << QStringList{"It is a link, not a file", "The folder is write-protected"};
        QTest::newRow("Spanish") << 2
                                 << QStringList{"; ", " (", ")", QString::fromUtf8("^(.*) y (\\d+) m\u00e1s$"),
                                                "^(\\d+) archivos?$"}
                                 << QStringList{"No copiado: ", "Copiado: ", "Conservado: ", "Borrado: "}
                                 << QStringList{"Es un enlace, no un archivo",
                                                QString::fromUtf8("La carpeta est\u00e1 protegida contra escritura")};
    }
    void long_names_stay_under_their_outcome()
    {
        QFETCH(int, language);
        QFETCH(QStringList, words);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, causes);
        const report_words w{words[0], words[1], words[2], QRegularExpression(words[3]), QRegularExpression(words[4])};
        QTemporaryDir work, outside;
        QVERIFY(work.isValid() && outside.isValid());
        const QDir dir(work.path());
        QVERIFY(store_language(work.path(), language));
        const QString target = outside.filePath(QStringLiteral("target.csv"));
        QVERIFY(write_bytes(target, "outside"));
        // Names of each kind, as long as a name of the disk may be (255 bytes).
        const QString latin = QStringLiteral("North_Tower_Sector_3_Feeder_Return_Loss_Measurement_");
        const QString spanish = QString::fromUtf8("Medicio\u0301n_de_pe\u0301rdida_de_retorno_del_an\u0303o_");
        const QString chinese = QString::fromUtf8("\u5317\u5854\u7b2c\u4e09\u6247\u533a\u9988\u7ebf\u56de\u6ce2\u635f\u8017\u6d4b\u91cf_");
        const auto named = [](const QString& prefix, const QString& stem, const QString& tail) {
            QString name = prefix + stem.repeated(8);
            while ((name + tail).toUtf8().size() > 245)
                name.chop(1);
            return name + tail;
        };
        const QStringList files{named("CalFile_", latin, "_1.csv"), named("CalFile_", latin, "_2.csv"),
                                named("CalFile_", spanish, "_3.csv"), named("CalFile_", spanish, "_4.csv"),
                                named("CalFile_", chinese, "_5.csv")};
        const QStringList links{named("CalFile_", latin, "_link.csv"), named("CalFile_", spanish, "_link.csv"),
                                named("CalFile_", chinese, "_link.csv")};
        for (const QString& name : files)
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("mnt/usb/") + name), "stick"));
        for (const QString& name : links)
            QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("mnt/usb/") + name)));
        // Deleted: two of the calibration folder; kept: three of the write-protected
        // measurement folder.
        const QStringList deleted{named("CalFile_", spanish, "_gone.csv"), named("CalFile_", chinese, "_gone.csv")};
        const QStringList kept{named("DataFile_DTF_", latin, "_kept.csv"), named("DataFile_DTF_", spanish, "_kept.csv"),
                               named("DataFile_DTF_", chinese, "_kept.csv")};
        for (const QString& name : deleted)
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("CalibrationData/") + name), "internal"));
        for (const QString& name : kept)
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("MeasureData/") + name), "internal"));
        write_protected locked(dir.filePath(QStringLiteral("MeasureData")));
        QVERIFY(locked.active());

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));

        // The internal disk: all ticked, deleted, the question answered Ok.
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnSelectAll"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnDeleteAll"));
        QVERIFY2(p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys()
                     && p.touch_key("rvx_message_box.btnOkA") && p.wait_for_screen("hidden rvx_message_box"),
                 p.why(2000).constData());
        QStringList box = next_message(p);
        QVERIFY2(box.value(1).contains(QLatin1Char('3')), qPrintable(box.join(QLatin1String(" | "))));
        QVERIFY2(!parts_an_accent(box.value(2)), qPrintable(box.value(2)));
        QString why;
        QHash<QString, shown_list> lists;
        const QString delete_line = QString(box.value(2)).remove(QChar(0x200B));
        QVERIFY2(read_lists(delete_line, w, {captions[2], captions[3]}, &lists, &why), qPrintable(why + "\n" + delete_line));
        QVERIFY2(list_is_true(lists.value(captions[2]), kept) && lists.value(captions[2]).cause == causes[1],
                 qPrintable(delete_line));
        QVERIFY2(lists.value(captions[2]).more == 0, qPrintable(delete_line));
        QVERIFY2(list_is_true(lists.value(captions[3]), deleted), qPrintable(delete_line));
        // A box with one key: Home closes it.
        QVERIFY(p.box_takes_keys() && p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));

        // The stick: all ticked, copied to the internal disk.
        QVERIFY2(p.tab_to("rvx_dlg_file_manager.qt_tabwidget_tabbar"), p.why(2000).constData());
        QVERIFY(p.type_key(k_left));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnSelectAll"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        box = next_message(p);
        QVERIFY2(box.value(1).contains(QLatin1Char('3')), qPrintable(box.join(QLatin1String(" | "))));
        QVERIFY2(!parts_an_accent(box.value(2)), qPrintable(box.value(2)));
        lists.clear();
        const QString copy_line = QString(box.value(2)).remove(QChar(0x200B));
        QVERIFY2(read_lists(copy_line, w, {captions[0], captions[1]}, &lists, &why), qPrintable(why + "\n" + copy_line));
        QVERIFY2(list_is_true(lists.value(captions[0]), links) && lists.value(captions[0]).cause == causes[0],
                 qPrintable(copy_line));
        QVERIFY2(lists.value(captions[0]).more == 0, qPrintable(copy_line));
        QVERIFY2(list_is_true(lists.value(captions[1]), files), qPrintable(copy_line));
        QVERIFY(p.box_takes_keys() && p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome") && p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.end_by_sigterm());
        for (const QByteArray& l : p.log.split('\n')) {
            if (!l.startsWith("rvx.screens: size rvx_message_box "))
                continue;
            const QList<QByteArray> wh = l.mid(l.lastIndexOf(' ') + 1).split('x');
            QVERIFY2(wh.size() == 2 && wh[0].toInt() <= 800 && wh[1].toInt() <= 480, l.constData());
        }

        // The disk holds what the boxes said.
        for (const QString& name : files)
            QCOMPARE(bytes_of(dir.filePath(QStringLiteral("CalibrationData/") + name)), QByteArray("stick"));
        for (const QString& name : kept)
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("MeasureData/") + name)));
        for (const QString& name : deleted)
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("CalibrationData/") + name)));
    }

    // A copy of 16 files with long names, 13 of them links left out: the report names
    // every one of them and scrolls, and the panel's keys alone read it to its last line
    // ("Copied: 3 files"), F9 a page less a line at a time, F10 back to its first, in
    // each language; the box stands until Home, and keeps within the panel.
    void a_long_copy_report_is_read_to_its_end_by_the_panel_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Spanish") << 2;
    }
    void a_long_copy_report_is_read_to_its_end_by_the_panel()
    {
        QFETCH(int, language);
        QTemporaryDir work, outside;
        QVERIFY(work.isValid() && outside.isValid());
        const QDir dir(work.path());
        QVERIFY(store_language(work.path(), language));
        const QString target = outside.filePath(QStringLiteral("target.csv"));
        QVERIFY(write_bytes(target, "outside"));
        const QString stem = QStringLiteral("North_Tower_Sector_3_Feeder_Return_Loss_Measurement_").repeated(4).left(200);
        for (int i = 0; i < 16; ++i) {
            const QString path = dir.filePath(QStringLiteral("mnt/usb/CalFile_%1_%2.csv").arg(stem).arg(i, 2, 10, QLatin1Char('0')));
            if (i < 3)
                QVERIFY(write_bytes(path, "stick"));
            else
                QVERIFY(QFile::link(target, path));
        }
        QVERIFY(dir.mkpath(QStringLiteral("CalibrationData")) && dir.mkpath(QStringLiteral("MeasureData")));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY2(p.tab_to("rvx_dlg_file_manager.qt_tabwidget_tabbar"), p.why(2000).constData());
        QVERIFY(p.type_key(k_left));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnSelectAll"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        const QStringList box = next_message(p);
        const QString line2 = QString(box.value(2)).remove(QChar(0x200B));
        // Every file left out is named, and the line ends with what was copied.
        for (int i = 3; i < 16; ++i)
            QVERIFY2(line2.contains(QStringLiteral("_%1.csv").arg(i, 2, 10, QLatin1Char('0'))), qPrintable(line2));
        QVERIFY2(p.box_takes_keys(), p.why(2000).constData());
        const QByteArray area = "rvx_message_box.lblMsg2Scroll";
        int value = 0;
        int maximum = 0;
        QVERIFY2(p.scroll_with(key::f9, area, true, &value, &maximum), p.why(2000).constData());
        QVERIFY2(maximum > 0 && value > 0, p.why(2000).constData());
        for (int press = 0; press < 40 && value < maximum; ++press) {
            const int before = value;
            QVERIFY2(p.scroll_with(key::f9, area, true, &value, &maximum), p.why(2000).constData());
            QVERIFY(value > before);
        }
        QCOMPARE(value, maximum);
        for (int press = 0; press < 40 && value > 0; ++press)
            QVERIFY2(p.scroll_with(key::f10, area, true, &value, &maximum), p.why(2000).constData());
        QCOMPARE(value, 0);
        // Read, the box closes by Home, and not before.
        QVERIFY(!p.log.mid(p.log.lastIndexOf("shown rvx_message_box")).contains("hidden rvx_message_box"));
        QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome") && p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.end_by_sigterm());
        for (const QByteArray& l : p.log.split('\n')) {
            if (!l.startsWith("rvx.screens: size rvx_message_box "))
                continue;
            const QList<QByteArray> wh = l.mid(l.lastIndexOf(' ') + 1).split('x');
            QVERIFY2(wh.size() == 2 && wh[0].toInt() <= 800 && wh[1].toInt() <= 480, l.constData());
        }
    }

    // The stick pulled while a copy onto it goes (the program held still for the moment
    // the stick goes, once the first file has started on it): the box names the files
    // left out as the stick's, not as the system's "No such file or directory", which
    // reads as if the instrument's own files were gone; these are as they were.
    void a_stick_pulled_in_the_middle_of_a_copy_is_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        const QByteArray row = QByteArray("1,2,\n").repeated(8192);
        constexpr int k_files = 200;
        for (int i = 0; i < k_files; ++i)
            QVERIFY(write_bytes(dir.filePath(QStringLiteral("MeasureData/DataFile_DTF_%1.csv").arg(i, 3, 10, QLatin1Char('0'))),
                                row));
        const QString stick = dir.filePath(QStringLiteral("mnt/usb"));
        QVERIFY(dir.mkpath(stick));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnSelectAll"));
        const int watch = ::inotify_init1(IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(stick).constData(), IN_CREATE) >= 0);
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        pollfd first{watch, POLLIN, 0};
        const bool started = ::poll(&first, 1, 60000) == 1;
        const pid_t pid = pid_t(p.app.processId());
        QVERIFY(started && ::kill(pid, SIGSTOP) == 0);
        const bool pulled = QDir().rename(stick, dir.filePath(QStringLiteral("mnt/pulled")));
        ::kill(pid, SIGCONT);
        ::close(watch);
        QVERIFY(pulled);
        const QByteArray told
            = p.next_screen_line_where([](const QByteArray& line) { return line.startsWith("message "); });
        QVERIFY2(QRegularExpression(QStringLiteral("^message (Partly|Nothing) copied: \\d+ files could not be copied \\| "
                                                    "Not copied: "))
                     .match(QString::fromUtf8(told))
                     .hasMatch(),
                 told.constData());
        QVERIFY2(told.contains("(The stick was removed)"), told.constData());
        QVERIFY2(!told.contains("No such file"), told.constData());
        QVERIFY(p.box_takes_keys() && p.press({program_test::key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
        for (int i = 0; i < k_files; ++i)
            QCOMPARE(bytes_of(dir.filePath(QStringLiteral("MeasureData/DataFile_DTF_%1.csv").arg(i, 3, 10, QLatin1Char('0')))),
                     row);
    }
};

QTEST_MAIN(tst_shell_app_file_copies)
#include "tst_shell_app_file_copies.moc"
