#include "files/linkpc_thread.h"

#include "app/board.h"
#include "app/serial_port.h"
#include "app/state/state_globals.h"

#include <QMetaObject>

rvx_linkpc_thread::rvx_linkpc_thread(QObject* parent)
    : QObject(parent), link(new serial_link(serial_role::pc_link, QIODevice::ReadWrite, this))
{
    clock.start();
    connect(link, &serial_link::ready_read, this, &rvx_linkpc_thread::on_ready_read);
    connect(link, &serial_link::reopened, this, &rvx_linkpc_thread::start_afresh);
    // Posted, not called: the event follows the worker to its thread, so the port and
    // its notifier are created where they are read.
    QMetaObject::invokeMethod(this, &rvx_linkpc_thread::do_open_port, Qt::QueuedConnection);
}

rvx_linkpc_thread::~rvx_linkpc_thread() = default;

bool rvx_linkpc_thread::port_is_open() const
{
    return link->is_open();
}

void rvx_linkpc_thread::start_afresh()
{
    receiver.reset();
    for (QStringList& names : ctx.names)
        names.clear();
}

bool rvx_linkpc_thread::do_open_port()
{
    if (!link->open())
        return false;
    start_afresh();
    return true;
}

void rvx_linkpc_thread::do_close_port()
{
    link->close();
    emit port_closed_done();
}

void rvx_linkpc_thread::on_ready_read()
{
    const QByteArray bytes = link->read_all();
    for (char c : bytes) {
        const pclink::receiver::event ev = receiver.feed(uint8_t(c), clock.elapsed());
        if (ev == pclink::receiver::event::none)
            continue;
        hw_set_led(0, true);
        ctx.data_dir = g_data_dir;
        ctx.board_id = board_id().left(7);
        bool identified = false;
        // A refused store is answered as soon as its header is read; the rest of it is
        // dropped as it comes.
        const QByteArray answer = ev == pclink::receiver::event::frame
                                      ? pclink::handle_frame(receiver.frame(), ctx, &identified)
                                      : pclink::refused_frame_answer(receiver.frame());
        if (identified)
            emit connection_established();
        if (!answer.isEmpty())
            link->write(answer);
        hw_set_led(0, false);
    }
}
