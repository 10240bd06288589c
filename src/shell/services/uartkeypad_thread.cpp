#include "shell/services/uartkeypad_thread.h"

#include "app/serial_port.h"
#include "app/state/state_globals.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

const uint8_t g_keypad_code_table[32] = {
    0x37, 0x24, 0x21, 0x1E, 0x3F, 0x42, 0x3E, 0x3A, // .  7  4  1  F6 F9 F5 F1
    0x27, 0x25, 0x22, 0x1F, 0x41, 0x58, 0x40, 0x3B, // 0  8  5  2  F8 Enter F7 F2
    0x2D, 0x26, 0x23, 0x20, 0x4A, 0x43, 0x2A, 0x3C, // -  9  6  3  Home F10 Backspace F3
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3D, // no key x7, F4
};

int keypad_index_for_code(uint8_t code)
{
    for (int i = 0; i < 32; ++i) {
        if (g_keypad_code_table[i] == code)
            return i;
    }
    return -1;
}

keypad_frame_receiver::result keypad_frame_receiver::feed(uint8_t byte, int64_t now_ms)
{
    result out;
    if (rcv_count > 0 && now_ms - last_ms > k_interbyte_timeout_ms)
        rcv_count = 0;
    last_ms = now_ms;
    switch (rcv_count) {
    case 0:
        rcv_buf[0] = byte;
        if (byte == 0x5A)
            rcv_count = 1;
        break;
    case 1:
        rcv_buf[1] = byte;
        rcv_count = (byte == 0xA5) ? 2 : 0;
        break;
    default:
        // Only a frame's later bytes come here; a count outside them starts the hunt again
        // rather than write beside the buffer.
        if (rcv_count < 2 || rcv_count >= k_frame_len) {
            rcv_count = 0;
            break;
        }
        rcv_buf[rcv_count++] = byte;
        // Code 5A and version A5 is no frame but the start of the next one: the frame
        // before it was cut after its start bytes. The new frame is collected instead.
        if (rcv_count == k_frame_len && rcv_buf[2] == 0x5A && rcv_buf[3] == 0xA5) {
            rcv_count = 2;
            break;
        }
        if (rcv_count >= k_frame_len) {
            rcv_count = 0;
            out.complete = true;
            out.version = rcv_buf[3];
            out.index = keypad_index_for_code(rcv_buf[2]);
        }
        break;
    }
    return out;
}

rvx_uartkeypad_thread::rvx_uartkeypad_thread(QObject* parent)
    : QObject(parent), link(new serial_link(serial_role::keypad, QIODevice::ReadOnly, this))
{
    clock.start();
    connect(link, &serial_link::ready_read, this, &rvx_uartkeypad_thread::on_ready_read);
    connect(link, &serial_link::reopened, this, [this] { receiver.reset(); });
    // Posted, not called: the event follows the worker when start-up moves it to its
    // thread, so the port is opened there and its notifier lives where it is read.
    QMetaObject::invokeMethod(this, &rvx_uartkeypad_thread::do_open_port, Qt::QueuedConnection);
}

rvx_uartkeypad_thread::~rvx_uartkeypad_thread() = default;

bool rvx_uartkeypad_thread::port_is_open() const
{
    return link->is_open();
}

bool rvx_uartkeypad_thread::do_open_port()
{
    // "\\.\com5" on the instrument; RVX_PORT_KEYPAD names another port (a
    // pseudo-terminal on a development machine). Read only: nothing is ever sent to the
    // keypad.
    link->close();
    receiver.reset();
    // A keypad plugged in later is taken from then on.
    const bool ok = link->open_or_keep_trying();
    emit port_opened(ok);
    return ok;
}

void rvx_uartkeypad_thread::do_close_port()
{
    // Closing also ends the reopening of a lost port.
    const bool was_open = link->is_open();
    link->close();
    if (was_open)
        emit port_closed_done();
}

void rvx_uartkeypad_thread::on_ready_read()
{
    // Only what the read delivered is decoded; a failed read yields nothing.
    feed_bytes(link->read_all());
}

void rvx_uartkeypad_thread::feed_bytes(const QByteArray& bytes)
{
    for (char c : bytes) {
        const keypad_frame_receiver::result frame = receiver.feed(static_cast<uint8_t>(c), clock.elapsed());
        if (frame.complete)
            decode_keypad_frame(frame);
    }
}

void rvx_uartkeypad_thread::decode_keypad_frame(const keypad_frame_receiver::result& frame)
{
    // The version is shown by a dialog on the GUI thread: store it there, in order with
    // the key presses, instead of writing shared memory from this thread.
    const uint8_t version = frame.version;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        g_keypad_fw_version = version;
    else
        QMetaObject::invokeMethod(app, [version] { g_keypad_fw_version = version; }, Qt::QueuedConnection);

    if (frame.index >= 0)
        emit uartkeypad_pressed(frame.index);
}
