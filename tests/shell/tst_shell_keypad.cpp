// The keypad frame receiver fed byte by byte, the worker's signals, and the worker on
// its own thread reading a real pseudo-terminal.
#include "app/state/state_globals.h"
#include "shell/services/uartkeypad_thread.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

#include <utility>

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// Feeds the chunks one after another, chunk i arriving at arrivals[i] ms (10 ms apart
// where no time is given), and collects the indices and versions of every complete frame.
void run_receiver(const QList<QByteArray>& chunks, const QList<int>& arrivals, QList<int>* indices,
                  QList<int>* versions)
{
    keypad_frame_receiver rx;
    for (int i = 0; i < chunks.size(); ++i) {
        const int64_t now_ms = arrivals.value(i, 10 * i);
        for (char c : chunks[i]) {
            const keypad_frame_receiver::result r = rx.feed(static_cast<uint8_t>(c), now_ms);
            if (!r.complete)
                continue;
            versions->append(r.version);
            if (r.index >= 0)
                indices->append(r.index);
        }
    }
}

// Runs its function when the scope ends, the return of a failed check included.
template <class F>
class on_return {
public:
    explicit on_return(F f) : f(std::move(f)) {}
    ~on_return() { f(); }
    on_return(const on_return&) = delete;
    on_return& operator=(const on_return&) = delete;

private:
    F f;
};

QList<QByteArray> bytes(std::initializer_list<std::initializer_list<int>> chunks)
{
    QList<QByteArray> out;
    for (const auto& chunk : chunks) {
        QByteArray b;
        for (int v : chunk)
            b.append(static_cast<char>(v));
        out.append(b);
    }
    return out;
}

} // namespace

class tst_shell_keypad : public QObject {
    Q_OBJECT
private slots:
    void code_table_maps_every_key();
    void frames_data();
    void frames();
    void worker_emits_in_order_and_stores_version();
    void worker_on_its_thread_reads_a_pty();
};

void tst_shell_keypad::code_table_maps_every_key()
{
    // The table of the keypad controller: the HID code of each key index.
    const int expected[32] = {0x37, 0x24, 0x21, 0x1E, 0x3F, 0x42, 0x3E, 0x3A, 0x27, 0x25, 0x22,
                              0x1F, 0x41, 0x58, 0x40, 0x3B, 0x2D, 0x26, 0x23, 0x20, 0x4A, 0x43,
                              0x2A, 0x3C, 0,    0,    0,    0,    0,    0,    0,    0x3D};
    for (int i = 0; i < 32; ++i)
        QCOMPARE(int(g_keypad_code_table[i]), expected[i]);
    QCOMPARE(keypad_index_for_code(0x3A), 7);  // F1
    QCOMPARE(keypad_index_for_code(0x3B), 15); // F2
    QCOMPARE(keypad_index_for_code(0x4A), 20); // Home
    QCOMPARE(keypad_index_for_code(0x00), 24); // first of the empty entries
    QCOMPARE(keypad_index_for_code(0x99), -1);
}

void tst_shell_keypad::frames_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<int>>("versions");
    QTest::addColumn<QList<int>>("arrivals"); // ms of each chunk
    const QList<int> no_pause;                // 10 ms apart

    QTest::newRow("F1 with version 1.1")
        << bytes({{0x5A, 0xA5, 0x3A, 0x0B}}) << QList<int>{7} << QList<int>{11} << no_pause;
    QTest::newRow("two frames in one read")
        << bytes({{0x5A, 0xA5, 0x3A, 0x0B, 0x5A, 0xA5, 0x3B, 0x0A}}) << QList<int>{7, 15} << QList<int>{11, 10}
        << no_pause;
    QTest::newRow("frame split over three reads")
        << bytes({{0x5A}, {0xA5, 0x22}, {0x0A}}) << QList<int>{10} << QList<int>{10} << no_pause;
    QTest::newRow("frame split byte by byte")
        << bytes({{0x5A}, {0xA5}, {0x4A}, {0x0C}}) << QList<int>{20} << QList<int>{12} << no_pause;
    QTest::newRow("leading junk dropped") << bytes({{0x00, 0xFF, 0x5A, 0xA5, 0x24, 0x0A}}) << QList<int>{1}
                                          << QList<int>{10} << no_pause;
    QTest::newRow("wrong second byte returns to hunting")
        << bytes({{0x5A, 0x00, 0xA5, 0x24, 0x0A}}) << QList<int>{} << QList<int>{} << no_pause;
    QTest::newRow("unknown code keeps only the version")
        << bytes({{0x5A, 0xA5, 0x99, 0x0C}}) << QList<int>{} << QList<int>{12} << no_pause;
    QTest::newRow("code zero is the first empty entry")
        << bytes({{0x5A, 0xA5, 0x00, 0x0A}}) << QList<int>{24} << QList<int>{10} << no_pause;
    QTest::newRow("start byte as code is data")
        << bytes({{0x5A, 0xA5, 0x5A, 0x0A}}) << QList<int>{} << QList<int>{10} << no_pause;
    QTest::newRow("start byte as version is data")
        << bytes({{0x5A, 0xA5, 0x3B, 0x5A, 0x5A, 0xA5, 0x3A, 0x0A}}) << QList<int>{15, 7} << QList<int>{0x5A, 10}
        << no_pause;
    QTest::newRow("partial frame then a whole one")
        << bytes({{0x5A, 0xA5}, {0x3D, 0x0A, 0x5A}, {0xA5, 0x3C, 0x0A}}) << QList<int>{31, 23} << QList<int>{10, 10}
        << no_pause;
    QTest::newRow("repeated start byte is lost with its frame")
        << bytes({{0x5A, 0x5A, 0xA5, 0x3A, 0x0A}}) << QList<int>{} << QList<int>{} << no_pause;

    // A frame cut off (the cable shaken) is never completed by the next key's bytes:
    // after half a second of silence the receiver hunts again.
    QTest::newRow("cut after the start bytes, next key whole")
        << bytes({{0x5A, 0xA5}, {0x5A, 0xA5, 0x3A, 0x0A}}) << QList<int>{7} << QList<int>{10}
        << QList<int>{0, 1000};
    QTest::newRow("cut after the code, next key whole")
        << bytes({{0x5A, 0xA5, 0x3B}, {0x5A, 0xA5, 0x3A, 0x0A}}) << QList<int>{7} << QList<int>{10}
        << QList<int>{0, 1000};
    // Cut, and the next key follows at once: its start bytes where the cut frame's code
    // and version were due begin the next frame, never a frame of their own.
    QTest::newRow("cut after the start bytes, the next key at once")
        << bytes({{0x5A, 0xA5}, {0x5A, 0xA5, 0x3A, 0x0A}}) << QList<int>{7} << QList<int>{10} << no_pause;
    QTest::newRow("cut after the start bytes, keys in one read")
        << bytes({{0x5A, 0xA5, 0x5A, 0xA5, 0x3A, 0x0A, 0x5A, 0xA5, 0x3B, 0x0B}}) << QList<int>{7, 15}
        << QList<int>{10, 11} << no_pause;
    QTest::newRow("cut after the first byte, next key whole")
        << bytes({{0x5A}, {0x5A, 0xA5, 0x3C, 0x0A}}) << QList<int>{23} << QList<int>{10} << QList<int>{0, 600};
    QTest::newRow("cut frame, junk, then a whole one")
        << bytes({{0x5A, 0xA5, 0x3A}, {0xFF, 0x00, 0x5A, 0xA5, 0x3B, 0x0B}}) << QList<int>{15} << QList<int>{11}
        << QList<int>{0, 2000};
    QTest::newRow("split frame within the time-out is whole")
        << bytes({{0x5A}, {0xA5, 0x22}, {0x0A}}) << QList<int>{10} << QList<int>{10} << QList<int>{0, 500, 1000};
    QTest::newRow("pause between whole frames loses none")
        << bytes({{0x5A, 0xA5, 0x3A, 0x0A}, {0x5A, 0xA5, 0x3B, 0x0A}}) << QList<int>{7, 15} << QList<int>{10, 10}
        << QList<int>{0, 5000};
}

void tst_shell_keypad::frames()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<int>, indices);
    QFETCH(QList<int>, versions);
    QFETCH(QList<int>, arrivals);
    QList<int> got_indices, got_versions;
    run_receiver(chunks, arrivals, &got_indices, &got_versions);
    QCOMPARE(got_indices, indices);
    QCOMPARE(got_versions, versions);
}

void tst_shell_keypad::worker_emits_in_order_and_stores_version()
{
    qunsetenv("RVX_PORT_KEYPAD");
    rvx_uartkeypad_thread worker;
    QSignalSpy opened(&worker, &rvx_uartkeypad_thread::port_opened);
    QSignalSpy keys(&worker, &rvx_uartkeypad_thread::uartkeypad_pressed);
    // No keypad on this machine: the open fails quietly and the worker stays idle.
    QVERIFY(opened.wait());
    QCOMPARE(opened.at(0).at(0).toBool(), false);
    QVERIFY(!worker.port_is_open());

    worker.feed_bytes(QByteArray::fromHex("5aa5220a5aa5"));
    worker.feed_bytes(QByteArray::fromHex("3a0b5aa5990c"));
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(0).at(0).toInt(), 10);
    QCOMPARE(keys.at(1).at(0).toInt(), 7);
    QCOMPARE(int(g_keypad_fw_version), 12); // the unknown code still carried its version
}

void tst_shell_keypad::worker_on_its_thread_reads_a_pty()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    QVERIFY2(!socat.isEmpty(), "socat is not installed (tools/setup.sh installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("keypad"));
    const QString b = dir.filePath(QStringLiteral("panel"));
    QProcess pair;
    pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + a, QStringLiteral("pty,raw,echo=0,link=") + b});
    QVERIFY(pair.waitForStarted());
    const on_return end_the_pair([&pair] {
        pair.terminate();
        pair.waitForFinished(3000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(a) && QFileInfo::exists(b), 5000);

    qputenv("RVX_PORT_KEYPAD", QFile::encodeName(a));
    const on_return forget_the_port([] { qunsetenv("RVX_PORT_KEYPAD"); });
    QThread thread;
    rvx_uartkeypad_thread* worker = new rvx_uartkeypad_thread(nullptr);
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // Delivered queued to this (GUI) thread, the way the dialogs receive them.
    QList<int> keys;
    QObject::connect(worker, &rvx_uartkeypad_thread::uartkeypad_pressed, this, [&keys](int i) { keys.append(i); });
    QFile panel(b);
    QVERIFY(panel.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // The rest of a frame cut between two reads is written by the worker's thread the
    // moment it decoded the key before it, so it comes in a later read yet well within
    // the receiver's inter-byte time-out however loaded the machine.
    // Set on the worker's thread, read here.
    std::atomic<QThread*> emitted_on{nullptr};
    std::atomic<bool> rest_written{false};
    QObject::connect(worker, &rvx_uartkeypad_thread::uartkeypad_pressed, worker,
                     [&] {
                         emitted_on = QThread::currentThread();
                         if (!rest_written)
                             rest_written = panel.write(QByteArray::fromHex("3a0a5aa54a0a")) == 6;
                     },
                     Qt::DirectConnection);
    // A failed check returns from here on: the worker's thread is ended first, so that
    // it neither outlives its QThread (whose end would abort this whole program, the
    // failure unreported and no test after it run) nor writes to a panel closed.
    const on_return end_the_thread([&thread] {
        thread.quit();
        thread.wait();
    });
    thread.start(QThread::LowestPriority);
    QTRY_VERIFY_WITH_TIMEOUT(worker->port_is_open(), 5000);

    // Junk, a frame and the start of the next; then (above) the rest of that frame and
    // one more.
    QVERIFY(panel.write(QByteArray::fromHex("00ff5aa53b0d5aa5")) == 8);
    QTRY_COMPARE(keys.count(), 3);
    QCOMPARE(keys, (QList<int>{15, 7, 20}));
    QVERIFY(rest_written);
    // Read and decoded on the worker's own thread, not on the GUI thread.
    QCOMPARE(emitted_on.load(), &thread);
    QTRY_COMPARE(int(g_keypad_fw_version), 10);

    thread.quit();
    QVERIFY(thread.wait(5000));
}

QTEST_GUILESS_MAIN(tst_shell_keypad)
#include "tst_shell_keypad.moc"
