// The running program started on a disk where stores were cut short at their rename (a
// kill, a power cut): the temporary files they left in every folder the program writes
// (the working directory, the settings folder, each data folder, the stick) are gone
// once it is up, and every hidden file of the user's, one that merely looks like the
// program's among them, is still there. A calibration change cut short between its
// stores is undone by the start, or, where its files cannot be put back, the start says
// so until Ok.
#include "running_program.h"
#include "write_protected.h"

#include "app/calfiles/cal_transaction.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/writer/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using program_test::running_program;

namespace {

// Every folder the program writes into, relative to its working directory.
const char* const k_written_folders[] = {
    ".",           "system_setting_zkt_470b_5", "MeasureData",         "CalibrationData",
    "PowerMeterData", "SpectrumData",           "RawData",             "mnt",
    "mnt/usb",     "mnt/sd",                    "mnt/MeasureData",     "mnt/CalibrationData",
    "mnt/PowerMeterData", "mnt/SpectrumData"};

// What a store cut at its rename leaves: its new file whole, under the writer's
// temporary name beside the file's own.
const char* const k_left_by_cut_stores[] = {".SystemSetting.ini.rvx-unfinished.Q7wX2a",
                                            ".DataFile_DTF_3.csv.rvx-unfinished.0aZ9bY"};
// The user's own hidden files, some of them close to that name.
const char* const k_users_own[] = {".profile", ".notes.csv.bak", ".DataFile_DTF_3.csv.Q7wX2a",
                                   ".DataFile_DTF_3.csv.rvx-unfinished.Q7wX2", "DataFile_DTF_3.csv.rvx-unfinished.Q7wX2a"};

bool put_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_shell_app_cut_stores : public QObject {
    Q_OBJECT
private slots:
    void a_start_removes_what_cut_stores_left_and_nothing_else()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir root(work.path());
        for (const char* folder : k_written_folders) {
            QVERIFY(root.mkpath(QLatin1String(folder)));
            const QDir at(root.filePath(QLatin1String(folder)));
            for (const char* name : k_left_by_cut_stores)
                QVERIFY(put_file(at.filePath(QLatin1String(name)), QByteArray(100 * 1024, 'x')));
            for (const char* name : k_users_own)
                QVERIFY(put_file(at.filePath(QLatin1String(name)), "the user's own\n"));
        }
        running_program p;
        QVERIFY2(p.start(work.path()), "the program did not come up");
        for (const char* folder : k_written_folders) {
            const QDir at(root.filePath(QLatin1String(folder)));
            for (const char* name : k_left_by_cut_stores)
                QVERIFY2(!QFileInfo::exists(at.filePath(QLatin1String(name))),
                         qPrintable(QStringLiteral("%1/%2 is still there").arg(QLatin1String(folder), QLatin1String(name))));
            for (const char* name : k_users_own) {
                QFile f(at.filePath(QLatin1String(name)));
                QVERIFY2(f.open(QIODevice::ReadOnly),
                         qPrintable(QStringLiteral("%1/%2 of the user's is gone").arg(QLatin1String(folder), QLatin1String(name))));
                QCOMPARE(f.readAll(), QByteArray("the user's own\n"));
            }
        }
        QVERIFY(p.end_by_sigterm());
    }

    // A calibration change stopped between its stores, as a kill leaves it: its record of
    // the files before, and the signal settings already of the new sweep. With the
    // settings folder write-protected the start cannot put them back: it says so over
    // the menu until Ok, with the calibration off and what to do. Once the folder takes
    // files again, the next start puts them back, says nothing, and the record goes.
    void a_calibration_change_cut_short_is_undone_or_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        {
            running_program first;
            QVERIFY2(first.start(work.path()) && first.enter_menu(), first.why().constData());
            QVERIFY(first.end_by_sigterm());
        }
        const QString signal = work.path() + QLatin1Char('/') + settings_file_path(k_signal_setting_file);
        const QString record = work.path() + QLatin1Char('/') + settings_file_path(k_calibration_change_record);
        QFile file(signal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        {
            // Its record written (write 1), the program killed before the change ends.
            const write_fault_for_test killed(ENOSPC, 2, 0, QString(), true);
            const calibration_change_scope change;
        }
        QVERIFY(QDir::setCurrent(home));
        QVERIFY(QFileInfo(record).isFile());
        QByteArray changed = before;
        changed.replace("SignalEndFreq=6000", "SignalEndFreq=2000");
        QVERIFY(changed != before);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(changed) == changed.size());
        file.close();
        {
            write_protected folder(work.path() + QLatin1Char('/') + g_data_dir);
            QVERIFY(folder.active());
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting("message Error: A calibration change was cut short | Its files could not be put "
                                      "back as they were. Cal.Off: calibrate again"),
                     p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        running_program again;
        QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QVERIFY(!again.log.contains("A calibration change was cut short"));
        QFile back(signal);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), before);
        QVERIFY(!QFileInfo::exists(record));
    }
};

QTEST_MAIN(tst_shell_app_cut_stores)
#include "tst_shell_app_cut_stores.moc"
