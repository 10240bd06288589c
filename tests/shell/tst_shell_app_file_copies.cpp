// The file manager's copies in the running program, each way, and the box each ends
// with: its first line is what the copy did (every file copied, some of them, none),
// never "finished" for a copy that wrote nothing, and a link on the stick is named a
// link, whatever its name says its type is; a box over files copied waits for Ok. What
// was there stays as it was. A stick pulled in the middle of a copy is said to be
// removed.
#include "running_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using program_test::running_program;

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
        const QByteArray there = "1 file was not copied: a file of that name is already on the disk";
        QTest::newRow("in: the only file is there already")
            << true << QStringList{"CalFile_a.csv"} << QStringList{"CalibrationData/CalFile_a.csv"} << 1
            << "message Tip: No file was copied | " + there << QStringList();
        QTest::newRow("in: one of two is there already")
            << true << QStringList{"CalFile_a.csv", "CalFile_b.csv"} << QStringList{"CalibrationData/CalFile_a.csv"}
            << 2 << "message Tip: 1 of 2 files were copied | " + there
            << QStringList{"CalibrationData/CalFile_b.csv"};
        QTest::newRow("in: a link of no type on the stick")
            << true << QStringList{"notes.csv>"} << QStringList() << 1
            << QByteArray("message Error: A file could not be copied | Not copied: notes.csv (It is a link, not a file)")
            << QStringList();
        QTest::newRow("in: a link named as a calibration file")
            << true << QStringList{"CalFile_link.csv>"} << QStringList() << 1
            << QByteArray("message Error: A file could not be copied | Not copied: CalFile_link.csv (It is a link, "
                          "not a file)")
            << QStringList();
        QTest::newRow("out: the only file is there already")
            << false << QStringList{"DataFile_DTF_1.csv"} << QStringList{"MeasureData/DataFile_DTF_1.csv"} << 1
            << "message Tip: No file was copied | " + there << QStringList();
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
            QVERIFY(write_bytes(dir.filePath(name), "internal"));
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
        // A copy that wrote files is told until Ok; one that wrote none may count down.
        QVERIFY2(added.isEmpty() ? p.answer(told) : p.answer_waiting(told), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome") && p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.end_by_sigterm());

        // What was there is as it was; the copy added what it says it copied, no more.
        for (const QString& name : internal)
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
        QVERIFY2(told.startsWith("message Error: ") && told.contains(" files could not be copied | Not copied: "),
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
