/*
 * Resolves a role to a port name and keeps a link on that port alive. Opening builds a new port
 * object, sets name and line format, and connects its signals only once it is open. A loss error
 * drops that object and starts a timer, whose ticks go through the same open path until one
 * succeeds and stops it. The port pointer doubles as the state: null means closed, so reads give
 * nothing and writes give -1.
 */
#include "app/serial_port.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtGlobal>

// "lost" and "reopened" as info, each failed reopening as debug.
Q_LOGGING_CATEGORY(lc_serial, "rvx.serial", QtWarningMsg)

QString serial_port_builtin_name(serial_role role)
{
    switch (role) {
    case serial_role::keypad: return QStringLiteral("\\\\.\\com5");
    case serial_role::pc_link: return QStringLiteral("\\\\.\\com4");
    case serial_role::power_meter: return QStringLiteral("\\\\.\\com6");
    }
    return QString();
}

QString serial_port_default_name(serial_role role)
{
    const char* variable = "RVX_PORT_KEYPAD";
    if (role == serial_role::pc_link)
        variable = "RVX_PORT_PCLINK";
    else if (role == serial_role::power_meter)
        variable = "RVX_PORT_POWERMETER";
    // Trimming makes a variable of blanks count as unset, so the built-in name is used.
    const QString configured = qEnvironmentVariable(variable).trimmed();
    return configured.isEmpty() ? serial_port_builtin_name(role) : configured;
}

bool is_windows_port_name(const QString& name)
{
    // Anchored at both ends with the prefix optional: "COM5" and "\\.\com12" match, "/dev/ttyS0"
    // and "com5a" do not.
    static const QRegularExpression pattern(QStringLiteral("^(\\\\\\\\\\.\\\\)?com[0-9]+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

QString serial_port_system_name(const QString& name)
{
#ifdef Q_OS_WIN
    return name;
#else
    return is_windows_port_name(name) ? QString() : name;
#endif
}

bool serial_port_is_lost(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
}

rvx_serial_port::rvx_serial_port(QObject* parent)
    : QSerialPort(parent)
{
}

rvx_serial_port::rvx_serial_port(serial_role role, QObject* parent)
    : QSerialPort(parent)
{
    set_port(serial_port_default_name(role));
}

void rvx_serial_port::set_port(const QString& name)
{
    // Kept apart from portName(), which may be empty here; the error text in open() still needs
    // the name asked for.
    instrument_name = name;
    setPortName(serial_port_system_name(name));
}

void rvx_serial_port::set_line_format_115200_8n1()
{
    // Set before opening, these values are held by QSerialPort and applied when the port opens.
    setBaudRate(QSerialPort::Baud115200);
    setDataBits(QSerialPort::Data8);
    setParity(QSerialPort::NoParity);
    setStopBits(QSerialPort::OneStop);
    setFlowControl(QSerialPort::NoFlowControl);
}

bool rvx_serial_port::open(OpenMode mode)
{
    if (portName().isEmpty()) {
        setErrorString(QStringLiteral("serial port %1 does not exist on this system").arg(instrument_name));
        return false;
    }
    return QSerialPort::open(mode);
}

serial_link::serial_link(serial_role role, QIODevice::OpenMode mode_, QObject* parent)
    : serial_link(serial_port_default_name(role), mode_, parent)
{
}

// The timer is a child of the link, so moveToThread() takes it along and its ticks run on the
// worker's thread.
serial_link::serial_link(const QString& name_, QIODevice::OpenMode mode_, QObject* parent)
    : QObject(parent), name(name_), mode(mode_), retry_timer(this)
{
    retry_timer.setInterval(k_reopen_interval_ms);
    connect(&retry_timer, &QTimer::timeout, this, &serial_link::retry_open);
}

serial_link::~serial_link()
{
    release();
}

void serial_link::release(bool later)
{
    open_flag = false;
    if (!port)
        return;
    // Disconnected before closing, so nothing the port emits while it closes comes back into
    // on_error().
    port->disconnect(this);
    port->close();
    if (later)
        port->deleteLater();
    else
        delete port;
    port = nullptr;
}

bool serial_link::open()
{
    if (port)
        return false;
    port = new rvx_serial_port(nullptr);
    port->set_port(name);
    port->set_line_format_115200_8n1();
    if (!port->open(mode)) {
        delete port;
        port = nullptr;
        return false;
    }
    connect(port, &QIODevice::readyRead, this, &serial_link::ready_read);
    connect(port, &QSerialPort::errorOccurred, this, &serial_link::on_error);
    open_flag = true;
    return true;
}

bool serial_link::open_or_keep_trying()
{
    if (open())
        return true;
    // A port that is already open also makes open() return false; it must not start the timer.
    if (port || serial_port_system_name(name).isEmpty())
        return false;
    // Said once; each try after that is as quiet as a lost port's.
    qCInfo(lc_serial, "%s not there; trying every %d ms", qPrintable(name), k_reopen_interval_ms);
    retry_timer.start();
    return false;
}

void serial_link::close()
{
    retry_timer.stop();
    release();
}

QByteArray serial_link::read_all()
{
    return port ? port->readAll() : QByteArray();
}

qint64 serial_link::write(const QByteArray& bytes)
{
    return port ? port->write(bytes) : -1;
}

void serial_link::flush(int wait_ms)
{
    if (!port)
        return;
    port->flush();
    // With the default of 0 this never blocks; a positive wait is spent only if bytes are still
    // queued after the flush.
    if (wait_ms > 0 && port->bytesToWrite() > 0)
        port->waitForBytesWritten(wait_ms);
}

void serial_link::on_error(QSerialPort::SerialPortError error)
{
    if (!serial_port_is_lost(error) || !port)
        return;
    // Logged before release(), which clears the pointer the error text is read from.
    qCInfo(lc_serial, "%s lost (%s); reopening every %d ms", qPrintable(name),
           qPrintable(port->errorString()), k_reopen_interval_ms);
    // Inside the port's own signal: the port goes when control is back in the loop.
    release(true);
    retry_timer.start();
    emit lost();
}

void serial_link::retry_open()
{
    if (open()) {
        retry_timer.stop();
        qCInfo(lc_serial, "%s reopened", qPrintable(name));
        emit reopened();
    } else {
        qCDebug(lc_serial, "%s not back", qPrintable(name));
    }
}
