#pragma once
// Serial worker of the power-meter screen: owns the meter's port on its own thread,
// sends the screen's requests (pm_protocol.h), cuts reply frames out of the byte stream
// and answers each with one completion signal. Identity and readings travel in the
// signals, so the screen alone writes the shared records.
#include "power_meter/pm_protocol.h"

#include <QElapsedTimer>
#include <QObject>

class serial_link;

// The device the worker opens for the port name `configured` (the port file's): the one
// RVX_PORT_POWERMETER names when set, else `configured`; off Windows a "\\.\" prefix
// goes from a name that is no COM port ("\\.\ttyUSB0" is /dev/ttyUSB0 here).
QString power_meter_device(const QString& configured);

class rvx_power_meter_thread : public QObject {
    Q_OBJECT
public:
    explicit rvx_power_meter_thread(QObject* parent = nullptr);
    ~rvx_power_meter_thread() override;

signals:
    void connection_established();
    void sig_set_port_done(bool ok);
    void sig_port_closed_done();
    void sig_get_data_done(const pm_protocol::readings& data);
    void sig_get_dev_hw_info_done(const QString& hw_version);
    void sig_get_dev_sw_info_done(const QString& sw_version, const QString& serial, int dev_type);
    void sig_free_busy_flag_done();
    void sig_set_work_mode_done();
    void sig_set_frq_done();
    void sig_set_time_span_done();
    void sig_set_ccdf_th_done();
    // The port failed while open (the meter unplugged, the line hung up).
    void sig_port_error();
    // The lost port opened again (the meter plugged in again): its identity is unknown.
    void sig_port_reopened();

public slots:
    // The environment's RVX_PORT_POWERMETER, when set, wins over `str_port_`.
    bool do_open_port(const QString& str_port_);
    // Writes what is pending (a last receive-off), closes and releases the port.
    void do_close_port();
    void on_ready_read();
    void do_sig_set_work_mode(bool bMode_);
    void do_sig_set_rcv_mode(bool bRcvMode_, bool bWorkMode_);
    void do_sig_set_frq(int nFrq_);
    void do_sig_set_time_span(int nIdx_);
    void do_sig_set_ccdf_th(float fVal_);
    void do_sig_get_dev_data(bool bMode_);
    void do_sig_get_dev_hw_info();
    void do_sig_get_dev_sw_info();

private:
    // Abandons a half-collected reply, expects this request's reply and writes it.
    // Requests that arrive without an open port are dropped.
    void send(const QByteArray& frame);
    // No reply is awaited and no identity known: a new port or a port found again.
    void start_afresh();
    void release_port();

    serial_link* line = nullptr;
    pm_protocol::receiver rx;
    QElapsedTimer clock; // arrival times for the receiver's inter-byte time-out
    pm_protocol::link_state link;
};
