#pragma once
// Serial port of the keypad, the PC link and the power meter. The instrument names its
// ports the Windows way ("\\.\com5"); the environment variables RVX_PORT_KEYPAD,
// RVX_PORT_PCLINK and RVX_PORT_POWERMETER name other ports when set. On a system
// without COM ports a Windows device name opens nothing: open() fails cleanly and the
// worker that owns the port stays silent, as with an unplugged device.
#include <QSerialPort>
#include <QString>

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
