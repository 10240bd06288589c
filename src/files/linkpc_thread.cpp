#include "files/linkpc_thread.h"

#include "app/board.h"
#include "app/serial_port.h"
#include "app/state/state_globals.h"

#include <QMetaObject>
#include <QTimer>

namespace {
constexpr int k_reopen_interval_ms = 1000;
}

rvx_linkpc_thread::rvx_linkpc_thread(QObject* parent)
    : QObject(parent)
{
    clock.start();
    // Posted, not called: the event follows the worker to its thread, so the port and
    // its notifier are created where they are read.
    QMetaObject::invokeMethod(this, &rvx_linkpc_thread::do_open_port, Qt::QueuedConnection);
}

rvx_linkpc_thread::~rvx_linkpc_thread()
{
    if (port)
        port->close();
    delete port;
}

bool rvx_linkpc_thread::do_open_port()
{
    if (port && port->isOpen())
        return false;
    delete port;
    port = new rvx_serial_port(serial_role::pc_link, nullptr);
    port->set_line_format_115200_8n1();
    receiver.reset();
    for (QStringList& names : ctx.names)
        names.clear();
    if (!port->open(QIODevice::ReadWrite))
        return false;
    connect(port, &QSerialPort::readyRead, this, &rvx_linkpc_thread::on_ready_read);
    connect(port, &QSerialPort::errorOccurred, this, &rvx_linkpc_thread::on_port_error);
    open_flag = true;
    return true;
}

void rvx_linkpc_thread::do_close_port()
{
    if (retry_timer)
        retry_timer->stop();
    if (port) {
        port->close();
        delete port;
        port = nullptr;
    }
    open_flag = false;
    emit port_closed_done();
}

void rvx_linkpc_thread::on_port_error(QSerialPort::SerialPortError error)
{
    // A read that finds the line hung up (a pseudo-terminal's other end closed) fails
    // as a read error, a device that vanished (a USB adapter pulled) as a resource
    // error: close the port and keep trying, so that the next peer is served.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    port->disconnect(this);
    port->close();
    port->deleteLater();
    port = nullptr;
    open_flag = false;
    hw_set_led(0, false);
    if (!retry_timer) {
        retry_timer = new QTimer(this);
        retry_timer->setInterval(k_reopen_interval_ms);
        connect(retry_timer, &QTimer::timeout, this, &rvx_linkpc_thread::retry_open);
    }
    retry_timer->start();
}

void rvx_linkpc_thread::retry_open()
{
    if (do_open_port())
        retry_timer->stop();
}

void rvx_linkpc_thread::on_ready_read()
{
    if (!port)
        return;
    const QByteArray bytes = port->readAll();
    for (char c : bytes) {
        const pclink::receiver::event ev = receiver.feed(uint8_t(c), clock.elapsed());
        if (ev != pclink::receiver::event::frame)
            continue;
        hw_set_led(0, true);
        ctx.data_dir = g_data_dir;
        ctx.board_id = QByteArray(g_board_id.constData(), qMin(7, g_board_id.size()));
        bool identified = false;
        const QByteArray answer = pclink::handle_frame(receiver.frame(), ctx, &identified);
        if (identified)
            emit connection_established();
        if (!answer.isEmpty() && port)
            port->write(answer);
        hw_set_led(0, false);
    }
}
