#pragma once
// A power meter played over a socat pseudo-terminal pair: the program's end is named
// by RVX_PORT_POWERMETER, the meter reads every request there, checks its checksum and
// answers with frames of the exact lengths the host expects. Knobs make it slow,
// silent, chatty or clumsy in how it writes. It checks the host's frames by its own
// reckoning, not the host's.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

class meter_sim : public QObject {
public:
    enum write_style { whole, byte_at_a_time, two_in_one, noisy };
    QByteArray serial = "PM0131234A"; // fifth character '3': a TPM
    int hw_requests_ignored = 0;     // hardware identity requests left unanswered first
    bool silent = false;
    write_style style = whole;
    qint16 normal[6] = {-1234, 0, -500, 0, 567, 89};
    qint16 burst[3] = {-300, 150, 4000};
    QList<QByteArray> requests;
    int bad_checksums = 0;
    bool streaming = false;
    // Acknowledgements come this late, one request after the other: an answer also
    // waits for those to requests before it.
    int ack_delay_ms = 0;
    // Acknowledgements (other than to receive on/off) wait until release_acks().
    bool hold_acks = false;
    // The next data frame stops after this many bytes, and the meter then says nothing
    // for cut_silence_ms before it streams on.
    int cut_next_frame_at = 0;
    int cut_silence_ms = 1200;
    int frames_streamed = 0; // whole data frames sent

    meter_sim()
    {
        clock.start();
        stream_timer.setInterval(25);
        connect(&stream_timer, &QTimer::timeout, this, [this] { stream_once(); });
    }
    ~meter_sim() override { stop(); }

    bool start()
    {
        device = dir.path() + QStringLiteral("/meter_host");
        peer = dir.path() + QStringLiteral("/meter");
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (exe.isEmpty()) {
            qWarning("socat is not installed (tools/setup.sh installs it)");
            return false;
        }
        // Links a killed socat left behind would name ptys the system has handed out again.
        QFile::remove(device);
        QFile::remove(peer);
        socat.start(exe, {QStringLiteral("pty,raw,echo=0,link=") + device, QStringLiteral("pty,raw,echo=0,link=") + peer});
        if (!socat.waitForStarted())
            return false;
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(device) && QFileInfo::exists(peer); }, 60000))
            return false;
        port.setPortName(peer);
        if (!port.open(QIODevice::ReadWrite))
            return false;
        port.setBaudRate(115200);
        connect(&port, &QSerialPort::readyRead, this, [this] { on_read(); });
        qputenv("RVX_PORT_POWERMETER", device.toLocal8Bit());
        return true;
    }
    // Pulls the plug: the program's end of the line hangs up and its name is gone, as a
    // device node is: a link left dangling would point at whatever pty the system hands
    // out next under that number (another test's, or this meter's own end).
    void stop()
    {
        stream_timer.stop();
        if (port.isOpen())
            port.close();
        if (socat.state() != QProcess::NotRunning) {
            socat.kill();
            socat.waitForFinished(3000);
        }
        if (!device.isEmpty()) {
            QFile::remove(device);
            QFile::remove(peer);
        }
    }
    // Sends the held acknowledgements, in order, and holds no more.
    void release_acks()
    {
        hold_acks = false;
        for (const QByteArray& ack : held_acks)
            write(ack);
        held_acks.clear();
    }
    // The commands received, as "cmd arg" hex pairs, from index `from`.
    QStringList commands(int from = 0) const
    {
        QStringList out;
        for (int i = from; i < requests.size(); ++i)
            out << QString::fromLatin1(requests[i].mid(4, 2).toHex(' '));
        return out;
    }

private:
    // CRC-16/MODBUS: reflected polynomial 0xA001 from 0xFFFF.
    static uint16_t modbus_crc(const QByteArray& bytes)
    {
        uint16_t crc = 0xFFFF;
        for (const char c : bytes) {
            crc ^= uint8_t(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
        }
        return crc;
    }

    void on_read()
    {
        in += port.readAll();
        for (;;) {
            const int at = in.indexOf(QByteArray::fromHex("555A555A"));
            if (at < 0 || in.size() < at + 6)
                return;
            const uint8_t cmd = uint8_t(in[at + 4]);
            const int len = cmd == 0x61 ? 10 : cmd == 0xC3 ? 11 : 8;
            if (in.size() < at + len)
                return;
            const QByteArray req = in.mid(at, len);
            in.remove(0, at + len);
            const uint16_t crc = modbus_crc(req.mid(4, len - 6));
            if (uint8_t(req[len - 2]) != (crc & 0xFF) || uint8_t(req[len - 1]) != (crc >> 8))
                ++bad_checksums;
            requests << req;
            answer(req);
        }
    }

    void answer(const QByteArray& req)
    {
        if (silent || clock.elapsed() < quiet_until)
            return;
        const uint8_t cmd = uint8_t(req[4]), arg = uint8_t(req[5]);
        QByteArray head = QByteArray::fromHex("AAA5AAA5");
        if (cmd == 0x55) {
            if (arg == 1 && hw_requests_ignored > 0) {
                --hw_requests_ignored;
                return;
            }
            QByteArray f = head + "1x23" + serial.left(10) + QByteArray::fromHex("DEADBEEF");
            write(f);
            return;
        }
        QByteArray ack = head;
        ack.append(char(cmd)).append(QByteArray::fromHex("7E7E7E"));
        if (cmd == 0xC3)
            ack.append(QByteArray::fromHex("7E7E7E"));
        if (cmd == 0xB0 || cmd == 0xB1)
            burst_mode = cmd == 0xB0;
        if (hold_acks && cmd != 0x70) {
            held_acks << ack;
            return;
        }
        if (ack_delay_ms > 0 && cmd != 0x70) {
            const qint64 now = clock.elapsed();
            busy_until = std::max(busy_until, now) + ack_delay_ms;
            QTimer::singleShot(int(busy_until - now), this, [this, ack] { write(ack); });
            return;
        }
        write(ack);
        if (cmd == 0x70) {
            streaming = arg == 1;
            if (streaming)
                stream_timer.start();
            else
                stream_timer.stop();
        }
    }

    QByteArray data_frame() const
    {
        QByteArray f = QByteArray::fromHex("AAA5AAA5");
        f.append(char(burst_mode ? 0xB2 : 0xC6)).append(QByteArray::fromHex("5151"));
        const int n = burst_mode ? 3 : 6;
        for (int i = 0; i < n; ++i) {
            const quint16 v = quint16(burst_mode ? burst[i] : normal[i]);
            f.append(char(v >> 8)).append(char(v & 0xFF));
        }
        f.append(QByteArray(burst_mode ? 4 : 2, char(0x99)));
        return f;
    }

    void stream_once()
    {
        if (silent || !streaming || clock.elapsed() < quiet_until)
            return;
        if (cut_next_frame_at > 0) {
            write(data_frame().left(cut_next_frame_at));
            cut_next_frame_at = 0;
            quiet_until = clock.elapsed() + cut_silence_ms;
            return;
        }
        write(data_frame());
        ++frames_streamed;
    }

    void write(const QByteArray& frame)
    {
        switch (style) {
        case whole: port.write(frame); break;
        case noisy:
            // Noise, a broken start and a doubled first sync byte before the reply.
            port.write(QByteArray::fromHex("0113AAA5AA00AA") + frame);
            break;
        case two_in_one:
            // Replies wait and go out two at a time (data frames pair up).
            held += frame;
            if (held.count(QByteArray::fromHex("AAA5AAA5")) >= 2 || !streaming) {
                port.write(held);
                held.clear();
            }
            break;
        case byte_at_a_time:
            // A write of its own for each byte; how the host's reads split them is its
            // receiver's business (its tests feed split frames byte by byte).
            for (char c : frame) {
                port.write(&c, 1);
                port.flush();
            }
            break;
        }
        port.flush();
    }

    QTemporaryDir dir;
    QProcess socat;
    QString device, peer;
    QSerialPort port;
    QByteArray in, held;
    QList<QByteArray> held_acks;
    QTimer stream_timer;
    QElapsedTimer clock;
    qint64 busy_until = 0; // when the last delayed acknowledgement goes out
    qint64 quiet_until = 0;
    bool burst_mode = false;
};
