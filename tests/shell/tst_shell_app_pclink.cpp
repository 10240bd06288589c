// The running program's PC link, played by a PC on a pseudo-terminal: over more files
// than its one-byte fields hold, the count reads as the most the byte holds, and the
// names past it are still reached by index as far as the index byte goes; every request
// it refuses is answered all the same.
#include "program_with_pc.h"

#include "sparse_file.h"
#include "write_protected.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

// The link serves again: a refused frame's rest is dropped until the line is quiet, and
// a request within it goes with it, unanswered; the next after that quiet is answered.
bool serves_again(pclink_pc::pc_end& pc)
{
    // Each ask that is not answered waits out a quiet of its own before the next.
    for (int tries = 0; tries < 5; ++tries) {
        if (pc.ask(pclink_pc::request('_'), 12) == QByteArray::fromHex("5aa55fc80064006400000000"))
            return true;
    }
    return false;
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

    // Every request the link refuses is answered as the link answers it when it cannot
    // serve it, with the header unchanged, and nothing is stored or sent: stores of a
    // name the data folders do not take, of a kind beyond the lists, of a list the list
    // would not read back, into a folder that takes no file, of a name or frame beyond
    // the link's buffers, and the fetch of a file larger than the link sends. The PC
    // tells each refusal from a lost frame at once; the link serves on.
    void every_refused_request_is_answered_with_its_header()
    {
        using pclink_pc::request;
        using pclink_pc::store_request;
        QTemporaryDir outer; // room above the working directory for names that climb
        QVERIFY(outer.isValid());
        const QString work = outer.path() + QStringLiteral("/work");
        QVERIFY(QDir(work).mkpath(QStringLiteral("MeasureData")));
        QVERIFY(QDir(work).mkpath(QStringLiteral("CalibrationData")));
        QVERIFY(write_bytes(work + QStringLiteral("/MeasureData/DataFile_DTF_1.csv"), "File Name:,DataFile_DTF\n"));
        // A picture far beyond any the instrument takes (no disk spent on it).
        QVERIFY(make_sparse_file(work + QStringLiteral("/MeasureData/Huge.jpg"), "\xff\xd8"));
        program_with_pc session;
        QVERIFY(session.start(work));
        pclink_pc::pc_end& pc = session.pc;
        const QMap<QString, QByteArray> before = link_files(work);

        const QByteArray data = "File Name:,DataFile_DTF\n";
        const QByteArray refused_stores[] = {
            store_request(1, "../escape.csv", data),
            store_request(1, "../../escape.csv", data),
            store_request(1, "a|b.csv", data),
            store_request(0, QFile::encodeName(outer.path() + QStringLiteral("/absolute.csv")), data),
            store_request(7, "DataFile_DTF_7.csv", data),
            store_request(4, "cable_para.csv", "no cable here\n"),
        };
        for (const QByteArray& store : refused_stores)
            QVERIFY2(pc.ask(store, 12) == store.left(12), store.mid(12).toHex().constData());
        // The fetch of the huge picture: the header, not the file (whose bytes would stand
        // before the next answer).
        QCOMPARE(pc.ask(request('s', 2, 0), 12), request('s', 2, 0));
        {
            write_protected folder(work + QStringLiteral("/MeasureData"));
            QVERIFY(folder.active());
            const QByteArray store = store_request(1, "DataFile_DTF_2.csv", data);
            QCOMPARE(pc.ask(store, 12), store.left(12));
        }
        // Beyond the buffers: answered as soon as the header is read.
        for (const QByteArray& oversized : {request('x', 1, 0, 300, 10) + QByteArray(311, 'n'),
                                            request('x', 1, 0, 5, 200000) + QByteArray(1000, 'd')}) {
            QCOMPARE(pc.ask(oversized, 12), oversized.left(12));
            QVERIFY(serves_again(pc));
        }
        QCOMPARE(link_files(work), before);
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

    // On a full disk a store is not written, and answered with its header all the same;
    // the file it would have replaced stays as it was.
    void a_store_on_a_full_disk_is_answered_with_its_header()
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
        QCOMPARE(session.pc.ask(store, 12), store.left(12));
        QCOMPARE(bytes_of(stored), QByteArray("File Name:,Calibration\n"));
        QCOMPARE(QDir(work.path() + QStringLiteral("/CalibrationData")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("CalFile_1.csv")});
        session.line.stop();
    }
};

QTEST_GUILESS_MAIN(tst_shell_app_pclink)
#include "tst_shell_app_pclink.moc"
