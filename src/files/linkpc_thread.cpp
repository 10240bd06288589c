#include "files/linkpc_thread.h"

#include "app/base/board.h"
#include "app/serial_port.h"
#include "app/state/state_globals.h"

#include <QMetaObject>

#include <algorithm>

rvx_linkpc_thread::rvx_linkpc_thread(QObject* parent)
    : QObject(parent),
      link(new serial_link(serial_role::pc_link, QIODevice::ReadWrite, this)),
      quiet(new QTimer(this))
{
    clock.start();
    quiet->setSingleShot(true);
    quiet->setTimerType(Qt::PreciseTimer);
    connect(quiet, &QTimer::timeout, this, &rvx_linkpc_thread::on_quiet);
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
    quiet->stop();
    for (QStringList& names : ctx.names)
        names.clear();
}

bool rvx_linkpc_thread::do_open_port()
{
    // A PC cable plugged in later is served from then on (`reopened` starts afresh).
    if (!link->open_or_keep_trying())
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
    for (char c : bytes)
        serve(receiver.feed(uint8_t(c), clock.elapsed()));
    arm_quiet_timer();
}

void rvx_linkpc_thread::on_quiet()
{
    // Bytes that came while the timer was due are read first: they are the line's last
    // word on the frame.
    on_ready_read();
    serve(receiver.expire(clock.elapsed()));
    arm_quiet_timer();
}

void rvx_linkpc_thread::arm_quiet_timer()
{
    if (!receiver.waiting()) {
        quiet->stop();
        return;
    }
    const int64_t due = receiver.quiet_since() + pclink::k_interbyte_timeout_ms + 1 - clock.elapsed();
    quiet->start(int(std::max<int64_t>(due, 1)));
}

void rvx_linkpc_thread::serve(pclink::receiver::event ev)
{
    if (ev == pclink::receiver::event::none)
        return;
    hw_set_led(0, true);
    ctx.data_dir = g_data_dir;
    ctx.board_id = board_id().left(7);
    bool identified = false;
    QByteArray answer;
    switch (ev) {
    case pclink::receiver::event::frame:
        answer = pclink::handle_frame(receiver.frame(), ctx, &identified);
        break;
    case pclink::receiver::event::refused:
        // Answered as soon as its header is read; the rest of it is dropped as it comes.
        answer = pclink::refused_frame_answer(receiver.frame());
        break;
    case pclink::receiver::event::cut_short:
        answer = pclink::cut_short_answer(receiver.frame(), receiver.cut_after());
        break;
    case pclink::receiver::event::none:
        break;
    }
    if (identified)
        emit connection_established();
    if (!answer.isEmpty())
        link->write(answer);
    hw_set_led(0, false);
}
