/*
 * Turns the screen's requests into frames on the meter's serial port, and the bytes that come back
 * into signals. The receiver cuts the byte stream into frames, and decode reads each one in the
 * light of `link`, which remembers the last command sent, its argument and the burst mode. A new
 * request overwrites that memory and drops a half-received frame, so requests should follow one
 * another only after an answer or a time-out. Opening, losing and regaining the port all start
 * from a cleared state.
 */
#include "power_meter/rvx_power_meter_thread.h"

#include "app/serial_port.h"

using namespace pm_protocol;

// Qt can carry the readings through a queued signal to another thread only once their type is
// registered. The clock gives the receiver its time stamps.
rvx_power_meter_thread::rvx_power_meter_thread(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<pm_protocol::readings>("pm_protocol::readings");
    clock.start();
}

rvx_power_meter_thread::~rvx_power_meter_thread()
{
    // Runs on the worker's thread when the thread finishes: the port goes with it.
    release_port();
}

// Does nothing without a port. The signals are disconnected first, so that closing cannot call
// back into this object, and the null pointer left behind makes send and on_ready_read return at
// once.
void rvx_power_meter_thread::release_port()
{
    if (!line)
        return;
    line->disconnect(this);
    line->flush(200);
    line->close();
    delete line;
    line = nullptr;
}

// RVX_PORT_POWERMETER in the environment wins over the configured name; if it is unset or only
// blanks, the configured name is used.
QString power_meter_device(const QString& configured)
{
    const QString forced = qEnvironmentVariable("RVX_PORT_POWERMETER").trimmed();
    QString name = forced.isEmpty() ? configured : forced;
#ifndef Q_OS_WIN
    // "\\.\ttyUSB0" from the port file names /dev/ttyUSB0 here; a COM name opens nothing.
    const QString device_prefix = QStringLiteral("\\\\.\\");
    if (name.startsWith(device_prefix) && !is_windows_port_name(name))
        name = name.mid(device_prefix.size());
#endif
    return name;
}

// Also serves to change ports, as the old one is released first. The outcome is both returned and
// emitted, for direct callers and for those connected by signal.
bool rvx_power_meter_thread::do_open_port(const QString& str_port_)
{
    release_port();
    line = new serial_link(power_meter_device(str_port_), QIODevice::ReadWrite, this);
    start_afresh();
    // A port that fails to open here is dropped and not tried again: the handlers for a lost and a
    // reopened port are connected only after a first success.
    if (!line->open()) {
        release_port();
        emit sig_set_port_done(false);
        return false;
    }
    connect(line, &serial_link::ready_read, this, &rvx_power_meter_thread::on_ready_read);
    // A lost port is opened again by its name each second, as the keypad's is, so a
    // meter plugged in again is served without leaving the screen.
    connect(line, &serial_link::lost, this, [this] {
        // Cleared before the signal goes out, so nothing remembered from before the loss can
        // colour what is decoded next.
        start_afresh();
        emit sig_port_error();
    });
    connect(line, &serial_link::reopened, this, [this] {
        start_afresh();
        emit sig_port_reopened();
    });
    emit sig_set_port_done(true);
    return true;
}

void rvx_power_meter_thread::do_close_port()
{
    release_port();
    emit sig_port_closed_done();
}

// Besides the last command, this forgets the burst mode and the device type held in `link`. The
// receiver goes back to 8-byte frames.
void rvx_power_meter_thread::start_afresh()
{
    link = link_state();
    rx.reset(8);
}

// Bytes 4 and 5 of a frame are the command and its argument, so a frame needs at least six bytes.
// Without an open port the request is dropped and no signal tells of it; the sender notices only
// the missing answer.
void rvx_power_meter_thread::send(const QByteArray& frame)
{
    if (!line || !line->is_open())
        return;
    // Length and command are set before the write, so that even the first byte of the reply meets
    // the right expectations.
    rx.reset(reply_length(uint8_t(frame[4])));
    link.sent_cmd = uint8_t(frame[4]);
    link.sent_arg = uint8_t(frame[5]);
    line->write(frame);
    line->flush();
}

void rvx_power_meter_thread::on_ready_read()
{
    if (!line)
        return;
    // An empty read is no answer: it must not free the screen's busy mark mid-chain.
    const QByteArray bytes = line->read_all();
    // All bytes of one read share one time stamp. A read may hold several frames, or only part of
    // one, which the receiver keeps for the next read.
    const qint64 now = clock.elapsed();
    for (char c : bytes) {
        if (!rx.feed(uint8_t(c), now))
            continue;
        const reply r = decode(rx.frame(), link);
        switch (r.kind) {
        case reply_kind::ignored: break;
        case reply_kind::announcement: emit connection_established(); break;
        case reply_kind::hw_identity: emit sig_get_dev_hw_info_done(r.version); break;
        case reply_kind::sw_identity:
            emit sig_get_dev_sw_info_done(r.version, r.serial, r.dev_type);
            break;
        case reply_kind::frequency_ack: emit sig_set_frq_done(); break;
        // Data frames then arrive without further requests, and their length stays in force until
        // the next send. Bytes left in this same read are already cut to it.
        case reply_kind::receive_ack:
            // Streaming only follows "on"; after "off" stray frames are cut at 8 bytes and ignored.
            if (link.sent_cmd == 0x70 && link.sent_arg == 1)
                rx.set_expected(data_frame_length(link.burst_mode));
            break;
        case reply_kind::work_mode_ack: emit sig_set_work_mode_done(); break;
        case reply_kind::time_span_ack: emit sig_set_time_span_done(); break;
        case reply_kind::ccdf_ack: emit sig_set_ccdf_th_done(); break;
        case reply_kind::data: emit sig_get_data_done(r.data); break;
        case reply_kind::unknown_code: emit sig_free_busy_flag_done(); break;
        }
    }
}

void rvx_power_meter_thread::do_sig_set_work_mode(bool bMode_)
{
    link.burst_mode = bMode_;
    send(work_mode_request(bMode_));
}

// The work mode is not part of this request. It is noted because the length of the data frames
// depends on it once the meter acknowledges "on".
void rvx_power_meter_thread::do_sig_set_rcv_mode(bool bRcvMode_, bool bWorkMode_)
{
    link.burst_mode = bWorkMode_;
    send(rcv_mode_request(bRcvMode_));
}

// None of these waits for an answer; it comes later through on_ready_read. The time span request
// also depends on the device type held in `link`.
void rvx_power_meter_thread::do_sig_set_frq(int nFrq_) { send(frequency_request(nFrq_)); }
void rvx_power_meter_thread::do_sig_set_time_span(int nIdx_) { send(time_span_request(nIdx_, link.dev_type)); }
void rvx_power_meter_thread::do_sig_set_ccdf_th(float fVal_) { send(ccdf_threshold_request(fVal_)); }
void rvx_power_meter_thread::do_sig_get_dev_data(bool bMode_) { send(data_poll_request(bMode_)); }
void rvx_power_meter_thread::do_sig_get_dev_hw_info() { send(hw_identity_request()); }
void rvx_power_meter_thread::do_sig_get_dev_sw_info() { send(sw_identity_request()); }
