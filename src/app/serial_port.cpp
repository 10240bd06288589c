#include "app/serial_port.h"

#include <QRegularExpression>
#include <QtGlobal>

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
    const QString configured = qEnvironmentVariable(variable).trimmed();
    return configured.isEmpty() ? serial_port_builtin_name(role) : configured;
}

bool is_windows_port_name(const QString& name)
{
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
    instrument_name = name;
    setPortName(serial_port_system_name(name));
}

void rvx_serial_port::set_line_format_115200_8n1()
{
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
