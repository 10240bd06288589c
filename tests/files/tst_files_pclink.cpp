// The PC-link protocol: the frame receiver fed byte by byte with a clock, the command
// handler over a small data tree, and the worker on its own thread answering a PC
// played over a pseudo-terminal pair.
#include "app/state/state_globals.h"
#include "files/data_file_name.h"
#include "files/linkpc_thread.h"
#include "files/pclink_protocol.h"
#include "shell/services/shell_files.h"

#include "ends_within.h"
#include "file_size_limit.h"
#include "pclink_pc.h"
#include "write_protected.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace pclink_pc;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A calibration file, two measurement files (one with fewer lines than a summary
// reads), a picture, a file of another type, a hidden file and the two list files.
// What a store of `kind` carries: a list the list takes whole for kinds 3 and 4 (rows
// enough to pass 1 KB), `data` for the data files.
QByteArray store_payload(int kind, const QByteArray& data)
{
    if (kind == 3)
        return QByteArray("S,1,2,3,\n").repeated(150);
    if (kind == 4)
        return QByteArray("C,1,2,3,4,5,6,\n").repeated(150);
    return data;
}

void make_tree(const QString& root)
{
    write_file(root + "/CalibrationData/CalFile_1.csv", "File Name:,CalFile\nDate Time:,01-02-2024 10:00\nA,1\nB,2\nC,3\n");
    write_file(root + "/MeasureData/b_DataFile_DTF.csv", "File Name:,DataFile_DTF\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\n");
    write_file(root + "/MeasureData/A_short.csv", "only\n");
    write_file(root + "/MeasureData/ImageFile_DTF.jpg", QByteArray("\xff\xd8jpeg\x00\x01", 8));
    write_file(root + "/MeasureData/notes.txt", "x");
    write_file(root + "/MeasureData/.hidden.csv", "x");
    write_file(root + "/cfg/signal_para.csv", "GSM,1,2,3\n");
    write_file(root + "/cfg/cable_para.csv", "RG58,1,2,3,4,5,6\n");
}

// Every file under `root`, hidden ones included, as sorted relative paths.
QStringList all_files(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

struct fed {
    QList<QByteArray> frames;
    QList<QByteArray> refusal_answers; // what the link answers to each refused or cut frame
};

// Chunks with the clock time at which they arrive; an empty chunk is the clock reaching
// its time with the line quiet (the worker's quiet timer).
using timed_chunks = QList<QPair<QByteArray, int>>;

fed feed_all(const timed_chunks& chunks)
{
    pclink::receiver rx;
    fed out;
    const auto take = [&](pclink::receiver::event ev) {
        if (ev == pclink::receiver::event::frame)
            out.frames.append(rx.frame());
        else if (ev == pclink::receiver::event::refused)
            out.refusal_answers.append(pclink::refused_frame_answer(rx.frame()));
        else if (ev == pclink::receiver::event::cut_short)
            out.refusal_answers.append(pclink::cut_short_answer(rx.frame(), rx.cut_after()));
    };
    for (const auto& chunk : chunks) {
        if (chunk.first.isEmpty())
            take(rx.expire(chunk.second));
        for (char c : chunk.first)
            take(rx.feed(uint8_t(c), chunk.second));
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(timed_chunks)

class tst_files_pclink : public QObject {
    Q_OBJECT
private slots:
    void receiver_frames_data();
    void receiver_frames();
    void fixed_answers_data();
    void fixed_answers();
    void listing_names_and_files();
    void a_count_beyond_its_byte_is_capped_data();
    void a_count_beyond_its_byte_is_capped();
    void summaries();
    void summary_lines_are_cut_data();
    void summary_lines_are_cut();
    void a_file_beyond_what_the_link_sends_is_not_read_data();
    void a_file_beyond_what_the_link_sends_is_not_read();
    void what_is_no_regular_file_is_not_opened_data();
    void what_is_no_regular_file_is_not_opened();
    void storing_data();
    void storing();
    void store_not_written_is_refused_data();
    void store_not_written_is_refused();
    void a_refusal_differs_from_the_store_in_byte_4_alone_data();
    void a_refusal_differs_from_the_store_in_byte_4_alone();
    void list_the_list_would_refuse_is_not_stored_data();
    void list_the_list_would_refuse_is_not_stored();
    void worker_serves_a_pc_over_a_pty();
    void worker_survives_noise_and_a_vanished_peer();
    void link_stores_only_names_the_save_dialog_takes();
    void worker_answers_a_store_it_cannot_write();
    void worker_answers_a_store_cut_short();
};

void tst_files_pclink::receiver_frames_data()
{
    QTest::addColumn<timed_chunks>("chunks");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QList<QByteArray>>("refused"); // the answer to each refused or cut store

    const QByteArray ver = request('_');
    const QByteArray hw = request('d');
    const QByteArray store = store_request(1, "a.csv", "12");
    const int late = int(pclink::k_interbyte_timeout_ms) + 1;
    const QByteArray long_name = request('x', 1, 0, 255, 0);
    const QByteArray long_frame = request('x', 1, 0, 5, 102400 - 17);
    const QByteArray huge = request('x', 1, 0, 5, 0xFFFFFFFFu);
    const auto too_large = [](const QByteArray& h) { return refused(h, 5); };
    const auto cut_short = [](const QByteArray& h) { return refused(h, 6); };

    QTest::newRow("two requests in one read") << timed_chunks{{ver + hw, 0}} << QList<QByteArray>{ver, hw} << QList<QByteArray>{};
    QTest::newRow("request split over reads")
        << timed_chunks{{ver.left(1), 0}, {ver.mid(1, 6), 10}, {ver.mid(7), 20}} << QList<QByteArray>{ver} << QList<QByteArray>{};
    QTest::newRow("noise then a request") << timed_chunks{{hex("00 ff a5 13") + ver, 0}} << QList<QByteArray>{ver} << QList<QByteArray>{};
    QTest::newRow("5A 5A A5 loses the frame")
        << timed_chunks{{QByteArray(1, char(0x5A)) + ver, 0}} << QList<QByteArray>{} << QList<QByteArray>{};
    QTest::newRow("wrong second byte then a request")
        << timed_chunks{{hex("5a 00") + ver, 0}} << QList<QByteArray>{ver} << QList<QByteArray>{};
    QTest::newRow("store frame with its payload") << timed_chunks{{store, 0}} << QList<QByteArray>{store} << QList<QByteArray>{};
    QTest::newRow("store frame split in the data")
        << timed_chunks{{store.left(15), 0}, {store.mid(15), 5}} << QList<QByteArray>{store} << QList<QByteArray>{};
    QTest::newRow("truncated frame is dropped after a pause")
        << timed_chunks{{ver.left(7), 0}, {hw, late}} << QList<QByteArray>{hw} << QList<QByteArray>{};
    QTest::newRow("truncated frame completed without a pause")
        << timed_chunks{{ver.left(7), 0}, {hw.left(5), 100}} << QList<QByteArray>{ver.left(7) + hw.left(5)} << QList<QByteArray>{};
    // Beyond the buffers: refused at the header, exactly its announced bytes dropped,
    // and the request right behind them served.
    QTest::newRow("name longer than the name buffer: the request behind it is served")
        << timed_chunks{{long_name + QByteArray(255, 'a') + '\0' + ver, 0}} << QList<QByteArray>{ver}
        << QList<QByteArray>{too_large(long_name)};
    QTest::newRow("frame longer than the buffer: the request behind it is served")
        << timed_chunks{{long_frame, 0}, {QByteArray(5 + 102400 - 17, 'd'), 10}, {QByteArray(1, '\0') + hw, 20}}
        << QList<QByteArray>{hw} << QList<QByteArray>{too_large(long_frame)};
    QTest::newRow("oversized frame's rest holding a request is dropped with it")
        << timed_chunks{{long_frame, 0}, {ver, 10}, {QByteArray(5 + 102400 - 17 - 12, 'd') + '\0' + hw, 20}}
        << QList<QByteArray>{hw} << QList<QByteArray>{too_large(long_frame)};
    QTest::newRow("a PC that stops after the refusal is served after a pause")
        << timed_chunks{{huge, 0}, {ver, 10}, {hw, 10 + late}} << QList<QByteArray>{hw} << QList<QByteArray>{too_large(huge)};
    QTest::newRow("largest frame that fits is taken")
        << timed_chunks{{store_request(1, "a.csv", QByteArray(102400 - 18, 'z')), 0}}
        << QList<QByteArray>{store_request(1, "a.csv", QByteArray(102400 - 18, 'z'))} << QList<QByteArray>{};
    // Cut short: a store whose header came whole is answered once the line is quiet, by
    // the quiet timer or by the next byte that comes late.
    QTest::newRow("store cut in its name, the line quiet")
        << timed_chunks{{store.left(14), 0}, {QByteArray(), late - 1}, {QByteArray(), late}} << QList<QByteArray>{}
        << QList<QByteArray>{cut_short(store)};
    QTest::newRow("store cut before its closing byte, a request late")
        << timed_chunks{{store.chopped(1), 0}, {ver, late}} << QList<QByteArray>{ver} << QList<QByteArray>{cut_short(store)};
    QTest::newRow("store cut at its header, quiet, then a request")
        << timed_chunks{{store.left(12), 0}, {QByteArray(), late}, {ver, 2 * late}} << QList<QByteArray>{ver}
        << QList<QByteArray>{cut_short(store)};
    QTest::newRow("store cut in its header is not answered")
        << timed_chunks{{store.left(11), 0}, {QByteArray(), late}, {ver, 2 * late}} << QList<QByteArray>{ver}
        << QList<QByteArray>{};
    QTest::newRow("quiet for the timeout exactly is no pause")
        << timed_chunks{{store.left(14), 0}, {QByteArray(), late - 1}, {store.mid(14), late - 1}} << QList<QByteArray>{store}
        << QList<QByteArray>{};
}

void tst_files_pclink::receiver_frames()
{
    QFETCH(timed_chunks, chunks);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QList<QByteArray>, refused);
    for (const QByteArray& answer : refused)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^PC link: nothing stored, answered with refusal %1: "
                                                               "(a (name|frame) of \\d+ bytes, .+|the frame stopped after "
                                                               "\\d+ of its \\d+ bytes)$")
                                                    .arg(int(answer[4]))));
    const fed got = feed_all(chunks);
    QCOMPARE(got.frames, frames);
    QCOMPARE(got.refusal_answers, refused);
}

void tst_files_pclink::fixed_answers_data()
{
    QTest::addColumn<QByteArray>("req");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("software version") << hex("5a a5 5f 00 00 00 00 00 00 00 00 00")
                                      << hex("5a a5 5f c8 00 64 00 64 00 00 00 00");
    QTest::newRow("hardware version") << hex("5a a5 64 00 00 00 00 00 00 00 00 00")
                                      << hex("5a a5 64 f4 01 90 01 2c 01 32 42 00");
    QTest::newRow("identify before the serial number is read")
        << hex("5a a5 5a 00 07 00 00 00 00 00 00 33") << hex("5a a5 5a 2d 2d 2d 2d 2d 2d 2d 00 33");
    QTest::newRow("count kind 3 is 0") << request('i', 3) << hex("5a a5 69 00 00 00 00 00 00 00 00 00");
    QTest::newRow("count kind 2 takes pictures only") << request('i', 2) << hex("5a a5 69 01 00 00 00 00 00 00 00 00");
    QTest::newRow("count kind 1 skips hidden and other files") << request('i', 1) << hex("5a a5 69 02 00 00 00 00 00 00 00 00");
    QTest::newRow("name of a kind without files") << request('n', 0, 0) << request('n', 0, 0);
    QTest::newRow("name with kind 3") << request('n', 3) << request('n', 3);
    QTest::newRow("name past the listing") << request('n', 1, 2) << request('n', 1, 2);
    QTest::newRow("file past the listing") << request('s', 2, 1) << request('s', 2, 1);
    QTest::newRow("file of kind 5") << request('s', 5) << request('s', 5);
    QTest::newRow("summary past the listing") << request('u', 1, 200) << request('u', 1, 200);
    QTest::newRow("summary of pictures") << request('u', 2, 0) << request('u', 2, 0);
    QTest::newRow("unknown letter below n is echoed") << request('A', 1, 2) << request('A', 1, 2);
    QTest::newRow("unknown letter from n up gets nothing") << request('z', 1, 2) << QByteArray();
}

void tst_files_pclink::fixed_answers()
{
    QFETCH(QByteArray, req);
    QFETCH(QByteArray, answer);
    QTemporaryDir dir;
    make_tree(dir.path());
    QDir(dir.path() + "/CalibrationData").removeRecursively(); // kind 0 has no files here
    pclink::context ctx{dir.path(), "cfg", board_id().left(7), {}};
    QCOMPARE(pclink::handle_frame(req, ctx), answer);
}

void tst_files_pclink::listing_names_and_files()
{
    QTemporaryDir dir;
    make_tree(dir.path());
    pclink::context ctx{dir.path(), "cfg", QByteArray("1234567"), {}};
    bool identified = false;
    QCOMPARE(pclink::handle_frame(request('Z'), ctx, &identified), hex("5a a5 5a 31 32 33 34 35 36 37 00 00"));
    QVERIFY(identified);

    // Names sorted ignoring case, each answer: request bytes 0..5, length, name, zero.
    QCOMPARE(pclink::handle_frame(request('n', 1, 0), ctx), hex("5a a5 6e 01 00 00 0b 00") + "A_short.csv" + QByteArray(1, '\0'));
    QCOMPARE(pclink::handle_frame(request('n', 1, 1), ctx).mid(8), QByteArray("b_DataFile_DTF.csv") + '\0');
    QCOMPARE(ctx.names[1], (QStringList{"A_short.csv", "b_DataFile_DTF.csv"}));

    // Files of every kind: length of the path, size, path, the whole file, zero.
    struct fetch { int kind; int index; QByteArray path; };
    const fetch fetches[] = {{0, 0, "CalibrationData/CalFile_1.csv"},
                             {1, 1, "MeasureData/b_DataFile_DTF.csv"},
                             {2, 0, "MeasureData/ImageFile_DTF.jpg"},
                             {3, 0, "cfg/signal_para.csv"},
                             {4, 9, "cfg/cable_para.csv"}};
    for (const fetch& f : fetches) {
        const QByteArray data = read_file(dir.path() + '/' + f.path);
        QByteArray want = request('s', f.kind, f.index).left(6);
        want += char(f.path.size()) + QByteArray(1, '\0');
        want += char(data.size()) + QByteArray(3, '\0');
        want += f.path + data + QByteArray(1, '\0');
        QCOMPARE(pclink::handle_frame(request('s', f.kind, f.index), ctx), want);
    }
    // A file that vanished after the listing: answered as unknown.
    QFile::remove(dir.path() + "/cfg/cable_para.csv");
    QCOMPARE(pclink::handle_frame(request('s', 4), ctx), request('s', 4));
}

// A count that does not fit its byte reads as the most the byte holds, never as its low
// eight bits (301 files are not 45); the names past it are still reached by index, as
// far as the index byte goes (the 256th file, index 255).
void tst_files_pclink::a_count_beyond_its_byte_is_capped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("count");
    QTest::newRow("254 calibration files") << 0 << 254 << 254;
    QTest::newRow("255 calibration files") << 0 << 255 << 255;
    QTest::newRow("256 calibration files") << 0 << 256 << 255;
    QTest::newRow("301 calibration files") << 0 << 301 << 255;
    QTest::newRow("301 measurement files") << 1 << 301 << 255;
    QTest::newRow("512 pictures") << 2 << 512 << 255;
}

void tst_files_pclink::a_count_beyond_its_byte_is_capped()
{
    QFETCH(int, kind);
    QFETCH(int, files);
    QFETCH(int, count);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + '/' + pclink::kind_folder(kind);
    const QString suffix = pclink::kind_pattern(kind).mid(1);
    const auto name = [&](int i) { return QStringLiteral("File_%1").arg(i, 3, 10, QLatin1Char('0')) + suffix; };
    for (int i = 0; i < files; ++i)
        write_file(folder + name(i), "File Name:,File_" + QByteArray::number(i) + "\nl2\nl3\nl4\nl5\nl6\n");
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};

    QCOMPARE(uint8_t(pclink::handle_frame(request('i', kind), ctx).at(3)), uint8_t(count));
    // The last name the index byte reaches, by name, file and summary.
    const int last = std::min(files, 256) - 1;
    const QByteArray path = (pclink::kind_folder(kind) + name(last)).toLatin1();
    QCOMPARE(pclink::handle_frame(request('n', kind, last), ctx).mid(8), name(last).toLatin1() + '\0');
    QCOMPARE(pclink::handle_frame(request('s', kind, last), ctx).mid(12, path.size()), path);
    if (kind < 2)
        QCOMPARE(pclink::handle_frame(request('u', kind, last), ctx).mid(10, path.size() + 20),
                 path + ",File Name:,File_" + QByteArray::number(last));
}

void tst_files_pclink::summaries()
{
    QTemporaryDir dir;
    make_tree(dir.path());
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};

    // Measurement file: six lines, line ends turned into spaces, each followed by ",".
    const QByteArray path = "MeasureData/b_DataFile_DTF.csv,";
    const QByteArray body = "File Name:,DataFile_DTF  ,l2  ,l3  ,l4  ,l5  ,l6  ,";
    QByteArray want = request('u', 1, 1).left(6) + char(path.size()) + '\0' + char(body.size()) + '\0';
    QCOMPARE(pclink::handle_frame(request('u', 1, 1), ctx), want + path + body + '\0');

    // A one-line file gives five empty lines after its own.
    QCOMPARE(pclink::handle_frame(request('u', 1, 0), ctx).mid(10),
             QByteArray("MeasureData/A_short.csv,only ,,,,,,") + '\0');
    // Calibration file: four lines.
    QCOMPARE(pclink::handle_frame(request('u', 0, 0), ctx).mid(10),
             QByteArray("CalibrationData/CalFile_1.csv,File Name:,CalFile ,Date Time:,01-02-2024 10:00 ,A,1 ,B,2 ,") + '\0');
}

// A summary line is cut at k_summary_line_max bytes and ends the summary, so that a file
// with no line end is not read whole; a line of that length with its end is whole.
void tst_files_pclink::summary_lines_are_cut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("body"); // the answer's lines
    QTest::addColumn<bool>("cut");        // the log says so
    const int most = pclink::k_summary_line_max;
    QTest::newRow("1 MB, no line end") << QByteArray(1 << 20, 'A') << QByteArray(most, 'A') + ",,,,,," << true;
    QTest::newRow("a long line, then lines")
        << QByteArray(most + 1, 'B') + "\nl2\n" << QByteArray(most, 'B') + ",,,,,," << true;
    QTest::newRow("the longest line whole, then a line")
        << QByteArray(most - 1, 'C') + "\nl2\n" << QByteArray(most - 1, 'C') + " ,l2 ,,,,," << false;
    QTest::newRow("the longest line, no line end") << QByteArray(most, 'D') << QByteArray(most, 'D') + ",,,,,," << false;
}

void tst_files_pclink::summary_lines_are_cut()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, body);
    QFETCH(bool, cut);
    QTemporaryDir dir;
    write_file(dir.path() + "/MeasureData/DataFile_DTF_long.csv", text);
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};
    if (cut)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^PC link: the summary of .*DataFile_DTF_long.csv cuts line 1 at 4096 bytes$")));
    const QByteArray answer = pclink::handle_frame(request('u', 1, 0), ctx);
    const QByteArray path = "MeasureData/DataFile_DTF_long.csv,";
    QCOMPARE(answer.mid(10), path + body + '\0');
    // The body's length, whole in its 16 bits.
    QCOMPARE(int(uint8_t(answer[8])) | int(uint8_t(answer[9])) << 8, body.size());
}

// An 's' of a file far beyond any the instrument writes is refused as a file that cannot
// be read, the header unchanged (the log says why), and the file is not read: one of the
// largest size sent is sent whole.
void tst_files_pclink::a_file_beyond_what_the_link_sends_is_not_read_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sent");
    const qint64 most = pclink::k_send_file_max;
    QTest::newRow("measurement file of 150 MB") << 1 << "MeasureData/DataFile_DTF_big.csv" << qint64(150) * 1024 * 1024 << false;
    QTest::newRow("picture one byte too large") << 2 << "MeasureData/ImageFile_DTF_big.jpg" << most + 1 << false;
    QTest::newRow("cable list one byte too large") << 4 << "cfg/cable_para.csv" << most + 1 << false;
    QTest::newRow("calibration file of the largest size") << 0 << "CalibrationData/CalFile_big.csv" << most << true;
}

void tst_files_pclink::a_file_beyond_what_the_link_sends_is_not_read()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(bool, sent);
    QTemporaryDir dir;
    const QString path = dir.path() + '/' + file;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        // Sparse: no disk is spent on its zeros.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
    }
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};
    if (!sent)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("PC link: %1 not sent, answered with the header "
                                                                     "unchanged: %2 bytes, more than the %3 the link sends")
                                                          .arg(file).arg(size).arg(pclink::k_send_file_max)));
    const QByteArray answer = pclink::handle_frame(request('s', kind, 0), ctx);
    if (!sent) {
        QCOMPARE(answer, request('s', kind, 0));
        return;
    }
    QCOMPARE(answer.size(), 13 + file.size() + size);
    QCOMPARE(answer.mid(12, file.size()), file.toLatin1());
}

// A FIFO in a file's place, as a list file or behind a listed name's link, is not opened:
// the open would wait for a writer for ever and hold every request after it. The PC gets
// the header unchanged, as for a file that cannot be read.
void tst_files_pclink::what_is_no_regular_file_is_not_opened_data()
{
    QTest::addColumn<QByteArray>("req");
    QTest::addColumn<QString>("fifo_at"); // a FIFO there, or a link to one for a listed kind
    QTest::newRow("cable list is a FIFO") << request('s', 4) << "cfg/cable_para.csv";
    QTest::newRow("signal list is a FIFO") << request('s', 3) << "cfg/signal_para.csv";
    QTest::newRow("measurement file links to a FIFO") << request('s', 1, 0) << "MeasureData/A_fifo.csv";
    QTest::newRow("picture links to a FIFO") << request('s', 2, 0) << "MeasureData/A_fifo.jpg";
    QTest::newRow("summary of a calibration file linking to a FIFO") << request('u', 0, 0) << "CalibrationData/A_fifo.csv";
    QTest::newRow("summary of a measurement file linking to a FIFO") << request('u', 1, 0) << "MeasureData/A_fifo.csv";
}

void tst_files_pclink::what_is_no_regular_file_is_not_opened()
{
    QFETCH(QByteArray, req);
    QFETCH(QString, fifo_at);
    QTemporaryDir dir;
    make_tree(dir.path());
    const QString place = dir.path() + '/' + fifo_at;
    const bool listed = !fifo_at.startsWith(QLatin1String("cfg/"));
    const QString fifo = listed ? dir.path() + "/fifo" : place;
    QFile::remove(place);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    if (listed)
        QVERIFY(QFile::link(fifo, place));
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not read: it is not a regular file$")));

    QByteArray answer;
    QVERIFY2(ends_within(10000, [&] { answer = pclink::handle_frame(req, ctx); }, {fifo}), "the link waited on the FIFO");
    QCOMPARE(answer, req);
}

void tst_files_pclink::storing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("target"); // empty: nothing may be written anywhere
    QTest::addColumn<int>("code");       // the refusal the answer carries, 0: kept

    QTest::newRow("calibration file") << 0 << QByteArray("CalFile_new.csv") << "CalibrationData/CalFile_new.csv" << 0;
    QTest::newRow("measurement file") << 1 << QByteArray("m.CSV") << "MeasureData/m.CSV" << 0;
    QTest::newRow("picture") << 2 << QByteArray("p.jpg") << "MeasureData/p.jpg" << 0;
    QTest::newRow("name ends at its zero byte") << 1 << QByteArray("m.csv\0/../../x.csv", 19) << "MeasureData/m.csv" << 0;
    QTest::newRow("signal list whatever the name") << 3 << QByteArray("../../evil.csv") << "cfg/signal_para.csv" << 0;
    QTest::newRow("cable list whatever the name") << 4 << QByteArray() << "cfg/cable_para.csv" << 0;
    QTest::newRow("kind 5") << 5 << QByteArray("x.csv") << QString() << 1;
    QTest::newRow("kind 7") << 7 << QByteArray("x.csv") << QString() << 1;
    QTest::newRow("kind 255") << 255 << QByteArray("x.csv") << QString() << 1;
    QTest::newRow("parent folder") << 1 << QByteArray("../x.csv") << QString() << 2;
    QTest::newRow("two parent folders") << 0 << QByteArray("../../x.csv") << QString() << 2;
    QTest::newRow("a folder below") << 1 << QByteArray("sub/x.csv") << QString() << 2;
    QTest::newRow("absolute path") << 0 << QByteArray("/tmp/x.csv") << QString() << 2;
    QTest::newRow("backslash") << 1 << QByteArray("..\\x.csv") << QString() << 2;
    QTest::newRow("drive") << 1 << QByteArray("c:x.csv") << QString() << 2;
    QTest::newRow("hidden") << 1 << QByteArray(".x.csv") << QString() << 2;
    QTest::newRow("control character") << 1 << QByteArray("a\nb.csv") << QString() << 2;
    QTest::newRow("other type in a data folder") << 0 << QByteArray("run.sh") << QString() << 2;
    QTest::newRow("picture name for data") << 1 << QByteArray("p.jpg") << QString() << 2;
    QTest::newRow("suffix alone") << 1 << QByteArray(".csv") << QString() << 2;
    QTest::newRow("empty name") << 1 << QByteArray() << QString() << 2;
    QTest::newRow("name of zero bytes only") << 2 << QByteArray(4, '\0') << QString() << 2;
}

void tst_files_pclink::storing()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    QFETCH(QString, target);
    QFETCH(int, code);
    QTemporaryDir dir;
    make_tree(dir.path());
    QDir(dir.path()).mkpath("a/b");
    const QString root = dir.path() + "/a/b"; // room above it for names that climb
    QDir(root).mkpath("cfg");
    QDir(root).mkpath("CalibrationData");
    QDir(root).mkpath("MeasureData");
    write_file(root + "/cfg/cable_para.csv", "old cable list, longer than the new one\n");
    pclink::context ctx{root, "cfg", QByteArray(), {}};
    const QStringList tree_before = all_files(dir.path());

    const QByteArray data = store_payload(kind, QByteArray("New,1\n\0binary\xff", 14));
    const QByteArray req = store_request(kind, name, data);
    // A store kept is answered with the header unchanged, one refused with its cause in
    // byte 4; the log says why.
    if (code != 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^PC link: nothing stored, answered with refusal %1: .+").arg(code)));
    const QByteArray answer = pclink::handle_frame(req, ctx);
    QCOMPARE(store_outcome(req, answer), code);
    QCOMPARE(answer, code == 0 ? req.left(12) : refused(req, code));
    QStringList want = tree_before;
    if (!target.isEmpty() && !want.contains("a/b/" + target))
        want << "a/b/" + target;
    want.sort();
    QCOMPARE(all_files(dir.path()), want);
    if (!target.isEmpty())
        QCOMPARE(read_file(root + '/' + target), data);
    if (target != "cfg/cable_para.csv")
        QCOMPARE(read_file(root + "/cfg/cable_para.csv"), QByteArray("old cable list, longer than the new one\n"));

    // Data length 0 empties a data file; a list is never emptied (no row).
    if (!target.isEmpty() && kind < pclink::k_listed_kinds) {
        const QByteArray empty = store_request(kind, name, QByteArray());
        QCOMPARE(pclink::handle_frame(empty, ctx), empty.left(12));
        QCOMPARE(read_file(root + '/' + target), QByteArray());
    }
}

// A store whose file cannot be written (its folder write-protected, the disk full, a
// folder standing where the file would go) is refused with code 4; the old file stays,
// and the log says what failed. Once it can be written, the same store is kept.
void tst_files_pclink::store_not_written_is_refused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("fault"); // "protected" (the folder), "full", "folder" (in the file's place)
    QTest::newRow("data file, folder write-protected") << 1 << "MeasureData/m.csv" << "protected";
    QTest::newRow("cable list, folder write-protected") << 4 << "cfg/cable_para.csv" << "protected";
    QTest::newRow("calibration file, disk full") << 0 << "CalibrationData/c.csv" << "full";
    QTest::newRow("signal list, disk full") << 3 << "cfg/signal_para.csv" << "full";
    QTest::newRow("picture, a folder in its place") << 2 << "MeasureData/p.jpg" << "folder";
    QTest::newRow("cable list, a folder in its place") << 4 << "cfg/cable_para.csv" << "folder";
}

void tst_files_pclink::store_not_written_is_refused()
{
    QFETCH(int, kind);
    QFETCH(QString, target);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    make_tree(dir.path());
    const QString path = dir.path() + '/' + target;
    const auto as_it_was = [&] { return fault == "folder" ? QFileInfo(path).isDir() : read_file(path) == "as it was\n"; };
    if (fault == "folder") {
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else {
        write_file(path, "as it was\n");
    }
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};
    const QByteArray data = store_payload(kind, QByteArray(4096, 'n'));
    const QByteArray req = store_request(kind, QFileInfo(target).fileName().toLatin1(), data);
    QByteArray answer;
    {
        std::unique_ptr<write_protected> folder;
        std::unique_ptr<file_size_limit::scope> limit;
        if (fault == "full") {
            limit = std::make_unique<file_size_limit::scope>(1024);
            QVERIFY(limit->active());
        } else if (fault == "protected") {
            folder = std::make_unique<write_protected>(QFileInfo(path).path());
            QVERIFY(folder->active());
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^PC link: nothing stored, answered with refusal 4: .+")));
        answer = pclink::handle_frame(req, ctx);
    }
    QCOMPARE(answer, refused(req, 4));
    QVERIFY(as_it_was());
    if (fault == "folder")
        QVERIFY(QDir(path).removeRecursively());
    // Once it can be written, the same store is stored and answered as kept.
    QCOMPARE(pclink::handle_frame(req, ctx), req.left(12));
    QCOMPARE(read_file(path), data);
}

// A list store is taken whole or not at all: one with a line the list would not take as
// a row, a cable the list would not hand on, more rows than it holds, or no row at all
// is not stored, refused with code 3, and the log says why; the list stays as it was.
void tst_files_pclink::list_the_list_would_refuse_is_not_stored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("why"); // how the log line ends, a pattern
    QTest::newRow("cable: one line, no cable") << 4 << QByteArray("no cable here\n") << "the line \".*\" is no row of the list";
    QTest::newRow("cable: nothing") << 4 << QByteArray() << "no row";
    QTest::newRow("cable: blank lines and commas") << 4 << QByteArray("\n\r\n,,,,\n") << "no row";
    QTest::newRow("cable: a good row and a bad line")
        << 4 << QByteArray("C,1,2,3,4,5,6,\nC2,1,2,3,4,5,\n") << "the line \".*\" is no row of the list";
    QTest::newRow("cable: a field left empty") << 4 << QByteArray("C,1,,3,4,5,6,7\n") << "the line \".*\" is no row of the list";
    QTest::newRow("cable: velocity out of range") << 4 << QByteArray("C,1.5,1000,0.1,2000,0.2,0,\n") << "cable \"C\": .* out of range .*";
    QTest::newRow("cable: frequency no number") << 4 << QByteArray("C,0.8,abc,0.1,2000,0.2,0,\n") << "cable \"C\": .* out of range .*";
    QTest::newRow("cable: 256 rows") << 4 << QByteArray("C,1,2,3,4,5,6,\n").repeated(256) << "more than 255 rows";
    QTest::newRow("signal: one line, no standard") << 3 << QByteArray("GSM,900\n") << "the line \".*\" is no row of the list";
    QTest::newRow("signal: nothing") << 3 << QByteArray() << "no row";
    QTest::newRow("signal: binary") << 3 << QByteArray("\x01\xff\xfe\x02\n\x7f", 6) << "the line \".*\" is no row of the list";
    // A standard the sweep would not take as it stands.
    QTest::newRow("signal: not numbers") << 3 << QByteArray("NaNStd,nan,inf,0,\n") << "standard \"NaNStd\": \"nan\" out of range 1..5999";
    QTest::newRow("signal: huge") << 3 << QByteArray("Huge,1e300,2e300,0,\n") << "standard \"Huge\": \"1e300\" out of range 1..5999";
    QTest::newRow("signal: start above stop") << 3 << QByteArray("Rev,5000,100,0,\n") << "standard \"Rev\": \"100\" out of range 5001..6000";
    QTest::newRow("signal: negative") << 3 << QByteArray("Neg,-50,-10,0,\n") << "standard \"Neg\": \"-50\" out of range 1..5999";
    QTest::newRow("signal: good rows and one bad")
        << 3 << QByteArray("GSM,930,954,0,\nWLAN,2400,2483.5,3,\nThin,1000,1000.5,0,\n") << "standard \"Thin\": .* out of range .*";
}

void tst_files_pclink::list_the_list_would_refuse_is_not_stored()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, why);
    QTemporaryDir dir;
    make_tree(dir.path());
    const QString path = dir.path() + (kind == 4 ? "/cfg/cable_para.csv" : "/cfg/signal_para.csv");
    const QByteArray before = store_payload(kind, QByteArray());
    write_file(path, before);
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^PC link: nothing stored, answered with refusal "
                                                                         "3: the (cable|signal) list holds ")
                                                          + why + QStringLiteral("$")));
    const QByteArray req = store_request(kind, "x", data);
    QCOMPARE(pclink::handle_frame(req, ctx), refused(req, 3));
    QCOMPARE(read_file(path), before);
}

// Whatever spare byte the PC sends, a kept store echoes it and a refused one differs
// from it there and nowhere else, its cause readable: the code itself in the PC's spare
// byte is answered with the top bit set beside it.
void tst_files_pclink::a_refusal_differs_from_the_store_in_byte_4_alone_data()
{
    QTest::addColumn<int>("spare");
    QTest::addColumn<int>("byte4"); // of the refusal of a name (code 2)
    QTest::newRow("spare 0") << 0x00 << 0x02;
    QTest::newRow("spare 1") << 0x01 << 0x02;
    QTest::newRow("spare the code") << 0x02 << 0x82;
    QTest::newRow("spare the flipped code") << 0x82 << 0x02;
    QTest::newRow("spare 0xff") << 0xFF << 0x02;
}

void tst_files_pclink::a_refusal_differs_from_the_store_in_byte_4_alone()
{
    QFETCH(int, spare);
    QFETCH(int, byte4);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("MeasureData"));
    pclink::context ctx{dir.path(), "cfg", QByteArray(), {}};
    const auto with_spare = [&](QByteArray store) {
        store[4] = char(spare);
        return store;
    };
    const QByteArray kept = with_spare(store_request(1, "m.csv", "File Name:,DTF\n"));
    QCOMPARE(pclink::handle_frame(kept, ctx), kept.left(12));
    QCOMPARE(read_file(dir.path() + "/MeasureData/m.csv"), QByteArray("File Name:,DTF\n"));

    const QByteArray refused_store = with_spare(store_request(1, "../m.csv", "File Name:,DTF\n"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^PC link: nothing stored, answered with refusal 2: .+")));
    const QByteArray answer = pclink::handle_frame(refused_store, ctx);
    QByteArray want = refused_store.left(12);
    want[4] = char(byte4);
    QCOMPARE(answer, want);
    QCOMPARE(store_outcome(refused_store, answer), 2);
}

namespace {

// The worker on a thread of its own, as start-up runs it.
struct worker_thread {
    QThread thread;
    rvx_linkpc_thread* worker = nullptr;
    void start()
    {
        worker = new rvx_linkpc_thread(nullptr);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start(QThread::TimeCriticalPriority);
    }
    ~worker_thread()
    {
        thread.quit();
        thread.wait(5000);
    }
};

// A pseudo-terminal pair with the worker on the instrument's end (RVX_PORT_PCLINK
// names it while the session lasts, so a reopened port finds it again) and the PC's
// end open.
struct link_session {
    QTemporaryDir dir;
    pty_pair pty;
    worker_thread w;
    pc_end pc;
    bool start()
    {
        if (!pty.start(dir.path()))
            return false;
        qputenv("RVX_PORT_PCLINK", QFile::encodeName(pty.device));
        w.start();
        return QTest::qWaitFor([this] { return w.worker->port_is_open(); }, 10000) && pc.open(pty.peer);
    }
    // Bytes that reached the link's end of the line and wait there for the link to read
    // them; -1 when that cannot be told.
    int waiting_at_link() const
    {
        const int fd = ::open(QFile::encodeName(pty.device).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        int n = -1;
        if (fd >= 0 && ::ioctl(fd, FIONREAD, &n) != 0)
            n = -1;
        if (fd >= 0)
            ::close(fd);
        return n;
    }
    // The line quiet for `ms`, counted from the link's last read of what the PC sent: the
    // link times bytes as it reads them, so a pause while it lags behind (a busy machine)
    // is no pause to it. A quiet window that begins and ends with nothing waiting at the
    // link follows its last read; the first window may still see bytes on their way. With
    // `answers_expected` the answers are read away and the quiet counted anew; else an
    // answer fails it.
    bool settle(int ms, bool answers_expected = false)
    {
        for (int window = 0; window < 100; ++window) {
            const int at_start = waiting_at_link();
            if (pc.port.waitForReadyRead(ms) || pc.port.bytesAvailable() > 0) {
                pc.port.readAll();
                if (!answers_expected)
                    return false;
                continue;
            }
            const int at_end = waiting_at_link();
            if (at_start < 0 || at_end < 0)
                return false;
            if (window > 0 && at_start == 0 && at_end == 0)
                return true;
        }
        return false;
    }
    ~link_session()
    {
        qunsetenv("RVX_PORT_PCLINK");
        pty.stop();
    }
};

} // namespace

void tst_files_pclink::worker_serves_a_pc_over_a_pty()
{
    // The program's working directory is the instrument's disk.
    QDir().mkpath("CalibrationData");
    make_tree(QDir::currentPath());
    QDir().mkpath(g_data_dir);
    write_file(g_data_dir + "/signal_para.csv", "GSM,1,2,3\n");
    write_file(g_data_dir + "/cable_para.csv", "RG58,1,2,3,4,5,6\n");
    write_file("BrdId.bin", "123456789\n");
    load_device_sn();

    link_session link;
    QVERIFY2(link.start(), "no pseudo-terminal pair or the link did not open it");
    pc_end& pc = link.pc;

    QCOMPARE(pc.ask(request('Z'), 12), hex("5a a5 5a 0c 03 04 05 42 43 59 00 00"));
    // A serial read again on the screens' thread (factory mode stored another) is the
    // next identify's answer, also one that is not nine digits; then the first again.
    write_file("BrdId.bin", "12345678,,ABC");
    load_device_sn();
    QCOMPARE(pc.ask(request('Z'), 12), hex("5a a5 5a 0c 03 04 05 42 43 50 00 00"));
    write_file("BrdId.bin", "123456789\n");
    load_device_sn();
    QCOMPARE(pc.ask(request('Z'), 12), hex("5a a5 5a 0c 03 04 05 42 43 59 00 00"));
    QCOMPARE(pc.ask(hex("5a a5 5f 00 00 00 00 00 00 00 00 00"), 12), hex("5a a5 5f c8 00 64 00 64 00 00 00 00"));
    QCOMPARE(pc.ask(hex("5a a5 64 00 00 00 00 00 00 00 00 00"), 12), hex("5a a5 64 f4 01 90 01 2c 01 32 42 00"));
    // Counts and names of every listed kind.
    const int counts[3] = {1, 2, 1};
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(pc.ask(request('i', kind), 12).at(3), char(counts[kind]));
    QCOMPARE(pc.ask(request('n', 0, 0), 8 + 14 + 1).mid(8), QByteArray("CalFile_1.csv") + '\0');
    QCOMPARE(pc.ask(request('n', 2, 0), 8 + 17 + 1).mid(8), QByteArray("ImageFile_DTF.jpg") + '\0');
    // Fetch one file of every kind.
    const QByteArray kinds_paths[5] = {"CalibrationData/CalFile_1.csv", "MeasureData/A_short.csv",
                                       "MeasureData/ImageFile_DTF.jpg", (g_data_dir + "/signal_para.csv").toLatin1(),
                                       (g_data_dir + "/cable_para.csv").toLatin1()};
    for (int kind = 0; kind < 5; ++kind) {
        const QByteArray data = read_file(kinds_paths[kind]);
        const QByteArray got = pc.ask(request('s', kind, 0), 13 + kinds_paths[kind].size() + data.size());
        QCOMPARE(got.mid(12, kinds_paths[kind].size()), kinds_paths[kind]);
        QCOMPARE(got.mid(12 + kinds_paths[kind].size(), data.size()), data);
    }
    // Two requests in one write are both answered, in order.
    QCOMPARE(pc.ask(request('_') + request('d'), 24).mid(12, 3), hex("5a a5 64"));

    // Storing a data file and the two list files.
    const QByteArray upload = QByteArray("File Name:,DataFile_DTF\n").repeated(2000); // ~48 KB, one frame
    QCOMPARE(pc.ask(store_request(1, "DataFile_DTF_up.csv", upload), 12), request('x', 1, 0, 19, uint32_t(upload.size())));
    QCOMPARE(read_file("MeasureData/DataFile_DTF_up.csv"), upload);
    QCOMPARE(pc.ask(store_request(3, "ignored", "S,1,2,3\n"), 12).size(), 12);
    QCOMPARE(pc.ask(store_request(4, "ignored", "C,1,2,3,4,5,6\n"), 12).size(), 12);
    QCOMPARE(read_file(g_data_dir + "/signal_para.csv"), QByteArray("S,1,2,3\n"));
    QCOMPARE(read_file(g_data_dir + "/cable_para.csv"), QByteArray("C,1,2,3,4,5,6\n"));
    QCOMPARE(pc.ask(request('i', 1), 12).at(3), char(3));

    // Malformed input: each gets its defined answer or none, and the next good
    // request is answered.
    const int pause = int(pclink::k_interbyte_timeout_ms) + 200;
    pc.send(request('_').left(7)); // truncated frame
    QVERIFY(link.settle(pause));
    QCOMPARE(pc.ask(request('_'), 12), hex("5a a5 5f c8 00 64 00 64 00 00 00 00"));
    pc.send(hex("a5 5a 00 5a 5a a5 5f 00 00 00 00 00 00 00 00 00")); // wrong start bytes
    QVERIFY(pc.silent(300));
    QCOMPARE(pc.ask(request('d'), 12).left(3), hex("5a a5 64"));
    // Stores refused for a name or frame beyond the link's buffers: each refused at its
    // header, exactly its announced bytes dropped, and the request right behind them
    // answered at once.
    for (const QByteArray& oversized : {request('x', 1, 0, 300, 10) + QByteArray(311, 'n'),      // name too long
                                        request('x', 1, 0, 5, 200000) + QByteArray(200006, 'd')}) { // frame too long
        QCOMPARE(pc.ask(oversized + request('_'), 24), refused(oversized, 5) + hex("5a a5 5f c8 00 64 00 64 00 00 00 00"));
    }
    QCOMPARE(pc.ask(request('n', 1, 250), 12), request('n', 1, 250)); // index past the list
    const QByteArray escape = store_request(1, "../escape.csv", "x"); // name leaving its folder
    QCOMPARE(pc.ask(escape, 12), refused(escape, 2));
    QCOMPARE(pc.ask(request('Z'), 12).mid(2, 8), hex("5a 0c 03 04 05 42 43 59"));
    QVERIFY(!QFileInfo::exists("escape.csv"));
}

void tst_files_pclink::worker_survives_noise_and_a_vanished_peer()
{
    link_session link;
    QVERIFY2(link.start(), "no pseudo-terminal pair or the link did not open it");
    pc_end& pc = link.pc;

    // Two seconds of seeded noise; whatever the link answers to it is read away.
    QRandomGenerator rng(470);
    QElapsedTimer noise;
    noise.start();
    while (noise.elapsed() < 2000) {
        QByteArray chunk(512, '\0');
        for (char& c : chunk)
            c = char(rng.bounded(256));
        pc.send(chunk);
        pc.port.readAll();
    }
    // Read away the last answers until the line has been quiet long enough, once the link
    // has read all the noise, for a half frame or a refused one to be dropped.
    QVERIFY(link.settle(int(pclink::k_interbyte_timeout_ms) + 200, true));
    QCOMPARE(pc.ask(request('_'), 12), hex("5a a5 5f c8 00 64 00 64 00 00 00 00"));

    // The PC goes away in the middle of a frame: the pair is torn down with it.
    pc.send(request('d').left(5));
    pc.port.close();
    link.pty.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!link.w.worker->port_is_open(), 5000);

    // The next connection, under the same device name, is served from its first frame.
    QVERIFY(link.pty.start(link.dir.path()));
    QTRY_VERIFY_WITH_TIMEOUT(link.w.worker->port_is_open(), 5000);
    pc_end next;
    QVERIFY(next.open(link.pty.peer));
    QCOMPARE(next.ask(request('d'), 12), hex("5a a5 64 f4 01 90 01 2c 01 32 42 00"));
}

// A name the save / import / delete dialog refuses would sit in the data folder where
// the user can neither import nor delete it: the link refuses the same names.
void tst_files_pclink::link_stores_only_names_the_save_dialog_takes()
{
    QDir("MeasureData").removeRecursively();
    QDir().mkpath("MeasureData");
    link_session link;
    QVERIFY2(link.start(), "no pseudo-terminal pair or the link did not open it");
    pc_end& pc = link.pc;

    const QList<QByteArray> refused_names = {"a..csv",  "a*b.csv", "a?b.csv", "a\"b.csv", "a<b.csv", "a>b.csv",
                                             "a|b.csv", "x.csv ",  " x.csv",  "x..csv",   "x:y.csv"};
    for (const QByteArray& name : refused_names) {
        QVERIFY2(!is_data_file_name(QString::fromLatin1(name)), name.constData());
        const QByteArray store = store_request(1, name, "File Name:,DTF\n");
        QCOMPARE(pc.ask(store, 12), refused(store, 2)); // answered, not stored
    }
    const QByteArray ok = store_request(1, "DataFile_DTF_ok.csv", "File Name:,DTF\n");
    QCOMPARE(pc.ask(ok, 12), ok.left(12));
    QCOMPARE(QDir("MeasureData").entryList(QDir::Files | QDir::Hidden), QStringList{"DataFile_DTF_ok.csv"});
    QCOMPARE(pc.ask(request('i', 1), 12).at(3), char(1));
}

// The worker on its line: a store into a folder it cannot write is refused with code 4,
// and the PC, listing, finds the file is not there; the link goes on serving.
void tst_files_pclink::worker_answers_a_store_it_cannot_write()
{
    QDir("MeasureData").removeRecursively();
    QDir().mkpath("MeasureData");
    write_file("MeasureData/DataFile_DTF_1.csv", "File Name:,DTF\n");
    link_session link;
    QVERIFY2(link.start(), "no pseudo-terminal pair or the link did not open it");
    pc_end& pc = link.pc;
    const QByteArray upload = store_request(1, "DataFile_DTF_2.csv", "File Name:,DTF\n");
    {
        write_protected folder(QStringLiteral("MeasureData"));
        QVERIFY(folder.active());
        QCOMPARE(pc.ask(upload, 12), refused(upload, 4));
        // The count is the one file there was.
        QCOMPARE(pc.ask(request('i', 1), 12), hex("5a a5 69 01 00 00 00 00 00 00 00 00"));
    }
    QCOMPARE(pc.ask(upload, 12), upload.left(12));
    QCOMPARE(pc.ask(request('i', 1), 12).at(3), char(2));
}

// A PC that stops in the middle of a store is told so once the line has been quiet for
// the inter-byte timeout, with nothing more sent: the store is refused with code 6,
// nothing is stored, and the next request is served. A store cut in its header is no
// store the link can name, and gets nothing.
void tst_files_pclink::worker_answers_a_store_cut_short()
{
    QDir("MeasureData").removeRecursively();
    QDir().mkpath("MeasureData");
    link_session link;
    QVERIFY2(link.start(), "no pseudo-terminal pair or the link did not open it");
    pc_end& pc = link.pc;
    const QByteArray store = store_request(1, "DataFile_DTF_cut.csv", QByteArray(2000, 'd'));
    for (int cut : {12, 40, store.size() - 1}) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("PC link: nothing stored, answered with refusal 6: "
                                                                     "the frame stopped after %1 of its %2 bytes")
                                                          .arg(cut)
                                                          .arg(store.size())));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(pc.ask(store.left(cut), 12), refused(store, 6));
        QVERIFY2(waited.elapsed() >= pclink::k_interbyte_timeout_ms, "answered before the line was quiet");
        QCOMPARE(pc.ask(request('_'), 12), hex("5a a5 5f c8 00 64 00 64 00 00 00 00"));
    }
    QCOMPARE(QDir("MeasureData").entryList(QDir::Files | QDir::Hidden), QStringList());
    pc.send(store.left(11));
    QVERIFY(link.settle(int(pclink::k_interbyte_timeout_ms) + 200));
    QCOMPARE(pc.ask(request('_'), 12), hex("5a a5 5f c8 00 64 00 64 00 00 00 00"));
}

QTEST_GUILESS_MAIN(tst_files_pclink)
#include "tst_files_pclink.moc"
