#pragma once
// Serial port of the keypad, the PC link and the power meter. The instrument names its
// ports the Windows way ("\\.\com5"); the environment variables RVX_PORT_KEYPAD,
// RVX_PORT_PCLINK and RVX_PORT_POWERMETER name other ports when set. On a system
// without COM ports a Windows device name opens nothing: open() fails cleanly and the
// worker that owns the port stays silent, as with an unplugged device.
#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <atomic>

enum class serial_role { keypad, pc_link, power_meter };

// The instrument's own port name of a role: "\\.\com5" keypad, "\\.\com4" PC link,
// "\\.\com6" power meter.
QString serial_port_builtin_name(serial_role role);
// The port a role uses: its environment variable when set and not empty, else the
// built-in name.
QString serial_port_default_name(serial_role role);
// True for a Windows device name: "COMn" or "\\.\COMn" (any case).
bool is_windows_port_name(const QString& name);
// The name handed to the platform's serial layer: unchanged on Windows; elsewhere a
// Windows device name gives an empty name, which no port answers to.
QString serial_port_system_name(const QString& name);
// True for the errors of a port that is gone: a read that finds the line hung up (a
// pseudo-terminal's other end closed) or a device that vanished (a USB adapter pulled).
// Such a port must be closed, or its notifier fires for ever.
bool serial_port_is_lost(QSerialPort::SerialPortError error);

class rvx_serial_port : public QSerialPort {
    Q_OBJECT
public:
    explicit rvx_serial_port(QObject* parent = nullptr);
    // A port of a role, under serial_port_default_name(role).
    explicit rvx_serial_port(serial_role role, QObject* parent = nullptr);

    // The port by its instrument name (see serial_port_system_name()).
    void set_port(const QString& name);
    QString port() const { return instrument_name; }

    // 115200 baud, 8 data bits, no parity, 1 stop bit, no flow control: the line format
    // of all three devices.
    void set_line_format_115200_8n1();

    // False, with an error text, for a port that does not exist on this system.
    bool open(OpenMode mode) override;

private:
    QString instrument_name;
};

// The port of a worker that stays for the life of the program (keypad, PC link) or of a
// screen (the power meter). A port that is not there when the worker starts is tried
// again by its name (open_or_keep_trying), as one that was open and is lost: that one
// is closed at once and opened again by its name every
// k_reopen_interval_ms until it answers, so a cable put back (a pseudo-terminal made
// again under the same name) is served again, and nothing polls while it is away. Lives
// on the thread of its worker: a child of the worker, it moves with it.
class serial_link : public QObject {
    Q_OBJECT
public:
    static constexpr int k_reopen_interval_ms = 1000;

    // The port of `role` under serial_port_default_name(role) as it is now.
    serial_link(serial_role role, QIODevice::OpenMode mode, QObject* parent = nullptr);
    // The port of that name (a screen's port, open while the screen is).
    serial_link(const QString& name, QIODevice::OpenMode mode, QObject* parent = nullptr);
    ~serial_link() override;

    // Opens the port (115200 8N1) unless it is open; false when it does not open or was
    // open already.
    bool open();
    // open(), and when the port is not there, tries it again by its name every
    // k_reopen_interval_ms as a lost one is (a cable plugged in after start is served);
    // `reopened` says when it answers. A name no port here can have (a Windows device
    // name elsewhere) is not tried again. False when it did not open now.
    bool open_or_keep_trying();
    // Closes the port and gives up reopening it.
    void close();
    // True while the port is open (safe to ask from any thread).
    bool is_open() const { return open_flag.load(); }

    // What the port has received; empty without a port.
    QByteArray read_all();
    // Writes to the open port; -1 without one.
    qint64 write(const QByteArray& bytes);
    // Sends what is written at once, waiting up to `wait_ms` for it to leave (a last
    // request before the port is closed).
    void flush(int wait_ms = 0);

signals:
    void ready_read();
    // The open port is gone (the other end closed, the device pulled): it is closed,
    // and opened again each k_reopen_interval_ms.
    void lost();
    // The lost port answers again: the owner starts its receiver afresh.
    void reopened();

private:
    void on_error(QSerialPort::SerialPortError error);
    void retry_open();
    void release(bool later = false);

    QString name;
    QIODevice::OpenMode mode;
    rvx_serial_port* port = nullptr;
    QTimer retry_timer;
    std::atomic<bool> open_flag{false};
};
