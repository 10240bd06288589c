#pragma once
// The PC's side of the PC link, for the tests of the link and of the program it runs
// in: request frames as a PC writes them, and the line itself, a socat
// pseudo-terminal pair whose PC end the test holds.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTest>

#include <cstdint>

namespace pclink_pc {

// A 12-byte request header.
inline QByteArray request(char command, int kind = 0, int index = 0, int name_len = 0, uint32_t data_len = 0)
{
    QByteArray h(12, '\0');
    h[0] = char(0x5A);
    h[1] = char(0xA5);
    h[2] = command;
    h[3] = char(kind);
    h[5] = char(index);
    h[6] = char(name_len & 0xFF);
    h[7] = char((name_len >> 8) & 0xFF);
    for (int i = 0; i < 4; ++i)
        h[8 + i] = char((data_len >> (8 * i)) & 0xFF);
    return h;
}

// A whole store frame: header, name, data and the closing byte.
inline QByteArray store_request(int kind, const QByteArray& name, const QByteArray& data)
{
    return request('x', kind, 0, name.size(), uint32_t(data.size())) + name + data + QByteArray(1, '\0');
}

// What the answer to a store says, as a PC reads it: kept when it is the header sent,
// refused when it differs from it in byte 4 alone, the cause being that byte without
// its top bit (1 kind, 2 name, 3 list, 4 write, 5 too large, 6 cut short); anything
// else is no answer to that store.
constexpr int k_kept = 0;
constexpr int k_no_store_answer = -1;
inline int store_outcome(const QByteArray& store, const QByteArray& answer)
{
    const QByteArray sent = store.left(12);
    if (answer.size() != 12 || answer.left(4) != sent.left(4) || answer.mid(5) != sent.mid(5))
        return k_no_store_answer;
    if (answer[4] == sent[4])
        return k_kept;
    const int cause = uint8_t(answer[4]) & 0x7F;
    return cause == 0 ? k_no_store_answer : cause;
}

// The refusal a PC expects for `store` with the cause `code`, built by the same reading.
inline QByteArray refused(const QByteArray& store, int code)
{
    QByteArray out = store.left(12);
    out[4] = char(uint8_t(out[4]) == code ? code | 0x80 : code);
    return out;
}

// One socat pseudo-terminal pair: the instrument's end and the PC's end.
struct pty_pair {
    QProcess socat;
    QString device, peer;
    bool start(const QString& dir)
    {
        device = dir + "/pclink";
        peer = dir + "/pc";
        QFile::remove(device);
        QFile::remove(peer);
        const QString exe = QStandardPaths::findExecutable("socat");
        if (exe.isEmpty()) {
            qWarning("socat is not installed (tools/setup.sh installs it)");
            return false;
        }
        socat.start(exe, {"pty,raw,echo=0,link=" + device, "pty,raw,echo=0,link=" + peer});
        if (!socat.waitForStarted())
            return false;
        return QTest::qWaitFor([this] { return QFileInfo::exists(device) && QFileInfo::exists(peer); }, 60000);
    }
    // The cable pulled: the names go with the pair, as a device node does, so that no
    // link is left naming a pty the system hands out again.
    void stop()
    {
        socat.terminate();
        socat.waitForFinished(3000);
        QFile::remove(device);
        QFile::remove(peer);
    }
};

// The PC's end of the line.
struct pc_end {
    QSerialPort port;
    bool open(const QString& path)
    {
        port.setPortName(path);
        if (!port.open(QIODevice::ReadWrite))
            return false;
        port.setBaudRate(115200);
        return true;
    }
    void send(const QByteArray& bytes)
    {
        port.write(bytes);
        port.waitForBytesWritten(2000);
    }
    // Reads until `want` bytes arrived or the line stays quiet for `quiet_ms`.
    QByteArray read(int want, int quiet_ms = 3000)
    {
        QByteArray got;
        while (got.size() < want && port.waitForReadyRead(quiet_ms))
            got += port.readAll();
        return got;
    }
    QByteArray ask(const QByteArray& req, int want)
    {
        send(req);
        return read(want);
    }
    // Nothing arrives within `ms`.
    bool silent(int ms)
    {
        return !port.waitForReadyRead(ms) && port.readAll().isEmpty();
    }
};

} // namespace pclink_pc
