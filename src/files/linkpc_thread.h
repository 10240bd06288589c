#pragma once
// The PC-link worker in its least form: it owns the PC-link serial port for the life of
// the program on its own thread and discards whatever arrives. The full request
// handling replaces the body of on_ready_read().
#include <QObject>

class rvx_serial_port;

class rvx_linkpc_thread : public QObject {
    Q_OBJECT
public:
    // The port is opened by the first event the worker handles, so that it is created,
    // opened and read on the thread the worker is moved to.
    explicit rvx_linkpc_thread(QObject* parent = nullptr);
    ~rvx_linkpc_thread() override;

    bool port_is_open() const;

public slots:
    // Opens the PC-link port (115200 8N1, no flow control) unless it is open already;
    // a port that does not open leaves the worker silent.
    bool do_open_port();
    void do_close_port();
    void on_ready_read();

signals:
    void connection_established();
    void port_closed_done();

private:
    rvx_serial_port* port = nullptr;
};
