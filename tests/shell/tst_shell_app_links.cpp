// The running program whose stored files' names are symbolic links: to a FIFO outside
// its working directory, to a device node (a pseudo-terminal), to a file outside. As the
// user and a PC go, start-up puts the signal settings' defaults in force and stores them,
// a file-manager copy meets a link as its source, a calibration is stored, a data file
// is saved over a name that is a link, the memory trace is taken and a PC stores a file:
// each store replaces the link with the instrument's own file, the copy is refused, and
// nothing a link led to has changed when the program ends by SIGTERM. Started again, it
// reads what it stored without a word.
#include "program_with_pc.h"
#include "shell_test_support.h"

#include "app/base/csv_file_names.h"
#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include "file_bytes.h"
#include "outside_targets.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// The type of the entry at `path` itself: 'f' a regular file, 'l' a link, '-' nothing.
char entry_type(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return '-';
    return S_ISREG(st.st_mode) ? 'f' : S_ISLNK(st.st_mode) ? 'l' : '?';
}

QByteArray bytes_of(const QString& path)
{
    QByteArray bytes;
    read_file_bytes(path, &bytes);
    return bytes;
}

// The names the save dialog proposes for a DTF data file of the default sweep, with the
// time stamps of every second from `from` to `to` (the dialog takes the clock as it
// opens).
QStringList proposed_names(const QDateTime& from, const QDateTime& to)
{
    load_default_system_para();
    const QString sweep = QStringLiteral("DataFile_DTF_%1_%2_%3_")
                              .arg(QString::number(g_signal_setting.start_freq, 'g', 6),
                                   QString::number(g_signal_setting.stop_freq, 'g', 6))
                              .arg(points_for_index(g_signal_setting.points_index));
    QStringList names;
    for (QDateTime t = from; t <= to; t = t.addSecs(1))
        names << sweep + QLocale::c().toString(t, QStringLiteral("MMddyyyyhhmmss")) + QStringLiteral(".csv");
    return names;
}

} // namespace

class tst_shell_app_links : public QObject {
    Q_OBJECT

private slots:
    void no_store_goes_through_a_link_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {outside_targets::fifo, outside_targets::device, outside_targets::file})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void no_store_goes_through_a_link()
    {
        QFETCH(QString, kind);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(QStringLiteral("MeasureData")) && dir.mkpath(QStringLiteral("mnt/usb")));
        const QString signal = dir.filePath(g_data_dir + k_signal_setting_file);
        const QString cal = dir.filePath(g_data_dir + k_last_cal_file);
        const QString memory = dir.filePath(g_data_dir + memory_trace_file_name(0));
        // The first file of the internal list.
        const QString listed = dir.filePath(QStringLiteral("MeasureData/ADataFile_DTF.csv"));
        const QString pc_stored = dir.filePath(QStringLiteral("MeasureData/m.csv"));
        QVERIFY(QFile::remove(signal));
        outside_targets targets;
        QVERIFY(targets.ready());
        for (const QString& path : {signal, cal, memory, listed, pc_stored})
            QVERIFY2(targets.put(kind, path), qPrintable(path));

        program_with_pc run;
        running_program& p = run.program;
        QVERIFY2(run.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        const QString cause = QStringLiteral("It is not a regular file");
        QVERIFY2(p.answer(QStringLiteral("message Warning: The stored calibration was not loaded | "
                                         "last_cal_file.csv: %1. Cal.Off until a new calibration is made; "
                                         "the file is kept as it is")
                              .arg(cause)
                              .toUtf8()),
                 p.why(2000).constData());
        QVERIFY2(p.answer(QStringLiteral("message Warning: A stored file was not read | "
                                         "SignalSetting.ini: %1. Its defaults are in force and stored in "
                                         "its place")
                              .arg(cause)
                              .toUtf8()),
                 p.why(2000).constData());
        // The defaults in force are the ones stored, in the link's place.
        QCOMPARE(entry_type(signal), 'f');

        // A copy to the stick reads no link, and names it one.
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager") && p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY(p.touch_row("rvx_dlg_file_manager.strGridInternalDisk", 0));
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnCopyTo"));
        QVERIFY2(p.answer("message Nothing copied: A file could not be copied | Not copied: ADataFile_DTF.csv (It is a "
                          "link, not a file)"),
                 p.why(2000).constData());
        QCOMPARE(entry_type(dir.filePath(QStringLiteral("mnt/usb/ADataFile_DTF.csv"))), '-');
        QVERIFY(p.touch_key("rvx_dlg_file_manager.btnHome") && p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_dlg_sysset"));

        // A calibration, stored in the link's place.
        QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY2(p.measure_standards(), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
        QCOMPARE(entry_type(cal), 'f');

        // A sweep saved under a name that is a link: the dialog asks, and the file takes
        // the name on its Ok (the question opens on Cancel, which keeps what is there).
        QVERIFY(p.touch_key("rvx_main.btnMainMeasure") && p.wait_for_screen("page rvx_main.sWidgetMainPage 1"));
        QVERIFY(p.touch_key("rvx_main.btnMeasureDistanceRL") && p.wait_for_screen("shown rvx_measure"));
        // The memory trace behind a link is no file the screen reads, and it says so.
        QVERIFY2(p.answer(QStringLiteral("message Warning: A stored file was not read | "
                                         "last_memory_file_dtf.csv: %1. No memory trace is loaded; the file "
                                         "is kept as it is")
                              .arg(cause)
                              .toUtf8()),
                 p.why(2000).constData());
        QVERIFY(p.press({key::f6}));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        QVERIFY(p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import"));
        const QStringList names = proposed_names(before, QDateTime::currentDateTime().addSecs(2));
        for (const QString& name : names)
            QVERIFY(targets.put(kind, dir.filePath(QStringLiteral("MeasureData/") + name)));
        QVERIFY(p.press({key::enter}));
        QVERIFY2(p.answer_ok("message Warning: File already exists,overwrite? | "), p.why(2000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QStringList saved;
        for (const QString& name : names)
            if (entry_type(dir.filePath(QStringLiteral("MeasureData/") + name)) == 'f')
                saved << name;
        QCOMPARE(saved.size(), 1);
        QVERIFY(bytes_of(dir.filePath(QStringLiteral("MeasureData/") + saved.first())).startsWith("File Name:,"));

        // The memory trace, in the link's place.
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDtoM"));
        QVERIFY(p.answer("message Tip: Data copy to memory finished | "));
        QCOMPARE(entry_type(memory), 'f');
        QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_measure"));

        // A PC stores a data file under a name that is a link: answered once stored.
        QCOMPARE(run.pc.ask(pclink_pc::store_request(1, "m.csv", "stored by the PC,\n"), 12).size(), 12);
        QCOMPARE(entry_type(pc_stored), 'f');
        QCOMPARE(bytes_of(pc_stored), QByteArray("stored by the PC,\n"));

        QVERIFY2(p.end_by_sigterm(), p.why(2000).constData());
        QCOMPARE(targets.changes(), QString());

        // Started again, every file it stored is read without a word: the calibration
        // screen opens over no box.
        running_program again;
        QVERIFY2(again.start(work.path()), again.why(2000).constData());
        QVERIFY(again.enter_menu());
        QVERIFY(again.touch_key("rvx_main.btnMainCalibration") && again.wait_for_screen("shown rvx_calibration"));
        QVERIFY2(again.end_by_sigterm(), again.why(2000).constData());
        QVERIFY2(!again.log.contains("rvx.screens: message "), again.why(2000).constData());
        QCOMPARE(targets.changes(), QString());
    }
};

QTEST_MAIN(tst_shell_app_links)
#include "tst_shell_app_links.moc"
