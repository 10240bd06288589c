// The running program's PC link, played by a PC on a pseudo-terminal: over more files
// than its one-byte fields hold, the count reads as the most the byte holds, and the
// names past it are still reached by index as far as the index byte goes; every store is
// answered once, a store that kept nothing with its cause marked in byte 4; a PC
// plugged in after start is served, and a store over another user's file keeps it
// theirs (less any set-id bit); a store whose folder cannot be flushed is answered as
// stored, as the disk holds it.
#include "program_with_pc.h"

#include "sparse_file.h"
#include "write_protected.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString calibration_name(int i)
{
    return QStringLiteral("CalFile_%1.csv").arg(i, 3, 10, QLatin1Char('0'));
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The files the link may write below the working directory `work`, with their contents
// (a file over a megabyte by its size): the data folders and the two lists.
QMap<QString, QByteArray> link_files(const QString& work)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(work, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString name = QDir(work).relativeFilePath(file.filePath());
        if (name.startsWith(QLatin1String("MeasureData/")) || name.startsWith(QLatin1String("CalibrationData/"))
            || name.endsWith(QLatin1String("_para.csv")))
            out.insert(name, file.size() > (1 << 20) ? QByteArray::number(file.size()) : bytes_of(file.filePath()));
    }
    return out;
}

} // namespace

class tst_shell_app_pclink : public QObject {
    Q_OBJECT
private slots:
    // 301 calibration files: the count answers 255, not the 45 of its low eight bits; the
    // 255th and 256th files (indices 254 and 255) answer by name and are sent whole.
    void a_count_beyond_its_byte_is_capped()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        for (int i = 0; i < 301; ++i) {
            QFile f(work.path() + QStringLiteral("/CalibrationData/") + calibration_name(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("File Name:,CalFile_" + QByteArray::number(i) + "\n");
        }
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        pclink_pc::pc_end& pc = session.pc;

        QCOMPARE(uint8_t(pc.ask(pclink_pc::request('i', 0), 12).at(3)), uint8_t(255));
        for (int index : {254, 255}) {
            const QByteArray name = calibration_name(index).toLatin1();
            QCOMPARE(pc.ask(pclink_pc::request('n', 0, index), 9 + name.size()).mid(8), name + '\0');
            const QByteArray path = "CalibrationData/" + name;
            const QByteArray data = "File Name:,CalFile_" + QByteArray::number(index) + "\n";
            QCOMPARE(pc.ask(pclink_pc::request('s', 0, index), 13 + path.size() + data.size()).mid(12),
                     path + data + '\0');
        }
        session.line.stop();
    }

    // A PC sends a run of stores in one write and counts one answer per store, in order,
    // then the answer to the request behind them: kept stores answered with their header
    // unchanged, every store that kept nothing with its cause in byte 4 (a name that
    // would leave the folder or that the folders do not take, one too long for the disk
    // only once its accented letters are stored, kind 7, a cable list with
    // no row the instrument reads, a name where a folder stands, a name or frame beyond
    // the link's buffers, each of those two with a request right behind it, answered at
    // once). A store into a write-protected folder and one cut short are refused too,
    // the cut one with nothing more sent; the fetch of a file larger than the link sends
    // is answered with its header. Nothing is stored but what was kept.
    void every_store_is_answered_once_and_each_refusal_marked()
    {
        using pclink_pc::refused;
        using pclink_pc::request;
        using pclink_pc::store_request;
        QTemporaryDir outer; // room above the working directory for names that climb
        QVERIFY(outer.isValid());
        const QString work = outer.path() + QStringLiteral("/work");
        QVERIFY(QDir(work).mkpath(QStringLiteral("MeasureData/Folder_DTF.csv")));
        QVERIFY(QDir(work).mkpath(QStringLiteral("CalibrationData")));
        QVERIFY(write_bytes(work + QStringLiteral("/MeasureData/DataFile_DTF_1.csv"), "File Name:,DataFile_DTF\n"));
        // A picture far beyond any the instrument takes (no disk spent on it).
        QVERIFY(make_sparse_file(work + QStringLiteral("/MeasureData/Huge.jpg"), "\xff\xd8"));
        program_with_pc session;
        QVERIFY(session.start(work));
        pclink_pc::pc_end& pc = session.pc;
        QMap<QString, QByteArray> want_files = link_files(work);

        const QByteArray data = "File Name:,DataFile_DTF\n";
        const QByteArray version = request('_');
        const QByteArray version_answer = QByteArray::fromHex("5aa55fc80064006400000000");
        const QByteArray long_name = request('x', 1, 0, 300, 10) + QByteArray(311, 'n');
        const QByteArray long_frame = request('x', 1, 0, 5, 200000) + QByteArray(200006, 'd');
        // 120 accented letters: 244 bytes on the line, within the link's 254, yet more
        // than the 255 a name takes on the disk once each byte is a letter of its own.
        QByteArray accented;
        for (int i = 0; i < 120; ++i)
            accented += "\xc3\xa9";
        accented += ".csv";
        const QByteArray accented_store = store_request(1, accented, data);
        const struct {
            QByteArray request;
            QByteArray answer;
        } run[] = {
            {store_request(1, "../escape.csv", data), refused(store_request(1, "../escape.csv", data), 2)},
            {store_request(1, "DataFile_DTF_2.csv", data), store_request(1, "DataFile_DTF_2.csv", data).left(12)},
            {store_request(1, "../../escape.csv", data), refused(store_request(1, "../../escape.csv", data), 2)},
            {store_request(1, "a|b.csv", data), refused(store_request(1, "a|b.csv", data), 2)},
            {store_request(0, QFile::encodeName(outer.path() + QStringLiteral("/absolute.csv")), data),
             refused(store_request(0, QFile::encodeName(outer.path() + QStringLiteral("/absolute.csv")), data), 2)},
            {store_request(7, "DataFile_DTF_7.csv", data), refused(store_request(7, "DataFile_DTF_7.csv", data), 1)},
            {store_request(4, "cable_para.csv", "no cable here\n"), refused(store_request(4, "cable_para.csv", "no cable here\n"), 3)},
            {store_request(1, "Folder_DTF.csv", data), refused(store_request(1, "Folder_DTF.csv", data), 4)},
            {accented_store, refused(accented_store, 2)},
            {long_name, refused(long_name, 5)},
            {version, version_answer},
            {long_frame, refused(long_frame, 5)},
            {version, version_answer},
        };
        QByteArray sent, answers;
        for (const auto& r : run) {
            sent += r.request;
            answers += r.answer;
        }
        want_files.insert(QStringLiteral("MeasureData/DataFile_DTF_2.csv"), data);
        QCOMPARE(pc.ask(sent + version, answers.size() + 12), answers + version_answer);

        {
            write_protected folder(work + QStringLiteral("/MeasureData"));
            QVERIFY(folder.active());
            const QByteArray store = store_request(1, "DataFile_DTF_3.csv", data);
            QCOMPARE(pc.ask(store, 12), refused(store, 4));
        }
        const QByteArray cut = store_request(1, "DataFile_DTF_4.csv", data);
        QCOMPARE(pc.ask(cut.left(cut.size() - 5), 12), refused(cut, 6));
        QVERIFY(session.program.wait_for_log("PC link: nothing stored, answered with refusal 6: the frame stopped after "
                                             + QByteArray::number(cut.size() - 5)));
        // The fetch of the huge picture: the header, not the file (whose bytes would stand
        // before the next answer).
        QCOMPARE(pc.ask(request('s', 2, 0), 12), request('s', 2, 0));
        QCOMPARE(pc.ask(version, 12), version_answer);
        QCOMPARE(link_files(work), want_files);
        QVERIFY(QFileInfo(work + QStringLiteral("/MeasureData/Folder_DTF.csv")).isDir());
        const QStringList outside{outer.path() + QStringLiteral("/escape.csv"), work + QStringLiteral("/escape.csv"),
                                  outer.path() + QStringLiteral("/absolute.csv")};
        for (const QString& path : outside)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        // A store the link takes is stored and answered as before.
        const QByteArray good = store_request(1, "DataFile_DTF_3.csv", data);
        QCOMPARE(pc.ask(good, 12), good.left(12));
        QCOMPARE(bytes_of(work + QStringLiteral("/MeasureData/DataFile_DTF_3.csv")), data);
        session.line.stop();
    }

    // On a full disk a store is not written and is refused (code 4); the file it would
    // have replaced stays as it was.
    void a_store_on_a_full_disk_is_refused()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("CalibrationData")));
        const QString stored = work.path() + QStringLiteral("/CalibrationData/CalFile_1.csv");
        QVERIFY(write_bytes(stored, "File Name:,Calibration\n"));
        program_with_pc session;
        // Room for the port's lock files, none for a file the link stores.
        session.program.app.limit = 100;
        QVERIFY(session.start(work.path()));
        const QByteArray store = pclink_pc::store_request(0, "CalFile_1.csv", QByteArray(4096, 'c'));
        QCOMPARE(session.pc.ask(store, 12), pclink_pc::refused(store, 4));
        QCOMPARE(bytes_of(stored), QByteArray("File Name:,Calibration\n"));
        QCOMPARE(QDir(work.path() + QStringLiteral("/CalibrationData")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("CalFile_1.csv")});
        session.line.stop();
    }

    // The PC's cable plugged in after the program started: the link's port, missing at
    // start, is tried again by its name, and the PC is served from then on.
    void a_pc_plugged_in_after_start_is_served()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QTemporaryDir line_dir;
        QVERIFY(line_dir.isValid());
        pclink_pc::pty_pair line;
        program_test::running_program program;
        program.extra_environment.insert(QStringLiteral("RVX_PORT_PCLINK"), line_dir.path() + QStringLiteral("/pclink"));
        program.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                                         QStringLiteral("rvx.screens.info=true;rvx.startup.info=true;rvx.serial.info=true"));
        QVERIFY(program.start(work.path()));
        QVERIFY2(program.wait_for_log("pclink not there; trying every ", 10000), "no try of the missing PC-link port began");
        QVERIFY2(line.start(line_dir.path()), "the PC's line did not come up");
        const QString device = QFileInfo(line.device).symLinkTarget();
        QVERIFY2(QTest::qWaitFor([&] { return program_test::process_has_open(program.app.processId(), device); }, 30000),
                 "the program did not open the PC-link port plugged in");
        pclink_pc::pc_end pc;
        QVERIFY(pc.open(line.peer));
        const QByteArray store = pclink_pc::store_request(1, "late.csv", "File Name:,late\n");
        QCOMPARE(pc.ask(store, 12), store.left(12));
        QCOMPARE(bytes_of(work.path() + QStringLiteral("/MeasureData/late.csv")), QByteArray("File Name:,late\n"));
        line.stop();
    }

    // A store over a file of another user (uid 1234) keeps the file theirs: its owner and
    // its permissions, so that its user can still read it; but not its set-user-ID or
    // set-group-ID bit, or the peer's bytes would run with the owner's rights.
    void a_store_over_a_file_of_another_user_keeps_it_theirs_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<uint>("kept");
        QTest::newRow("0640") << 0640u << 0640u;
        QTest::newRow("set-user-ID, 4755") << 04755u << 0755u;
        QTest::newRow("set-group-ID, 2750") << 02750u << 0750u;
    }
    void a_store_over_a_file_of_another_user_keeps_it_theirs()
    {
        QFETCH(uint, mode);
        QFETCH(uint, kept);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        const QString stored = work.path() + QStringLiteral("/MeasureData/theirs.csv");
        QVERIFY(write_bytes(stored, "File Name:,old\n"));
        QVERIFY2(::chown(QFile::encodeName(stored).constData(), 1234, 1234) == 0, "the test may not give a file away");
        QVERIFY(::chmod(QFile::encodeName(stored).constData(), mode_t(mode)) == 0);
        program_with_pc session;
        QVERIFY(session.start(work.path()));
        const QByteArray store = pclink_pc::store_request(1, "theirs.csv", "File Name:,new\n");
        QCOMPARE(session.pc.ask(store, 12), store.left(12));
        QCOMPARE(bytes_of(stored), QByteArray("File Name:,new\n"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(stored).constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(1234));
        QCOMPARE(st.st_gid, gid_t(1234));
        QCOMPARE(uint(st.st_mode & 07777), kept);
        session.line.stop();
    }

    // A disk whose folder cannot be flushed after the rename: the file is replaced by the
    // PC's data, and the answer says it was stored, as the disk holds it.
    void a_store_whose_folder_is_not_flushed_is_answered_as_stored()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        const QString stored = work.path() + QStringLiteral("/MeasureData/DataFile_DTF_1.csv");
        QVERIFY(write_bytes(stored, "File Name:,old\n"));
        program_with_pc session;
        session.program.extra_environment.insert(QStringLiteral("RVX_SIM_FOLDER_FLUSH_ERRNO"), QStringLiteral("5"));
        QVERIFY(session.start(work.path()));
        const QByteArray store = pclink_pc::store_request(1, "DataFile_DTF_1.csv", "File Name:,new\n");
        QCOMPARE(session.pc.ask(store, 12), store.left(12));
        QCOMPARE(bytes_of(stored), QByteArray("File Name:,new\n"));
        session.line.stop();
        QVERIFY(session.program.wait_for_log("its folder could not be flushed"));
    }
};

QTEST_GUILESS_MAIN(tst_shell_app_pclink)
#include "tst_shell_app_pclink.moc"
