#include "files/linkpc_thread.h"

#include "app/serial_port.h"

#include <QMetaObject>

rvx_linkpc_thread::rvx_linkpc_thread(QObject* parent)
    : QObject(parent)
{
    QMetaObject::invokeMethod(this, &rvx_linkpc_thread::do_open_port, Qt::QueuedConnection);
}

rvx_linkpc_thread::~rvx_linkpc_thread()
{
    delete port;
}

bool rvx_linkpc_thread::port_is_open() const
{
    return port && port->isOpen();
}

bool rvx_linkpc_thread::do_open_port()
{
    if (port && port->isOpen())
        return false;
    if (!port) {
        port = new rvx_serial_port(serial_role::pc_link, this);
        port->set_line_format_115200_8n1();
    }
    if (!port->open(QIODevice::ReadWrite))
        return false;
    connect(port, &QSerialPort::readyRead, this, &rvx_linkpc_thread::on_ready_read, Qt::UniqueConnection);
    return true;
}

void rvx_linkpc_thread::do_close_port()
{
    if (port) {
        port->close();
        delete port;
        port = nullptr;
    }
    emit port_closed_done();
}

void rvx_linkpc_thread::on_ready_read()
{
    if (port)
        port->readAll(); // requests are not served yet: drop them
}
