#pragma once
// The PC-link worker: owns the PC-link serial port on its own thread for the life of
// the program and answers each request frame (pclink_protocol.h); it never sends
// anything unasked.
#include "files/pclink_protocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class serial_link;

class rvx_linkpc_thread : public QObject {
    Q_OBJECT
public:
    // The port is opened by the first event the worker handles, so that it is created,
    // opened and read on the thread the worker is moved to.
    explicit rvx_linkpc_thread(QObject* parent = nullptr);
    ~rvx_linkpc_thread() override;

    // True while the port is open (safe to ask from any thread).
    bool port_is_open() const;

public slots:
    // Opens the PC-link port (115200 8N1, no flow control) unless it is open already;
    // false when it does not open or was open. A port that never opened leaves the
    // worker silent; a port that was open and is lost (the cable or the peer went) is
    // opened again every second until it answers.
    bool do_open_port();
    void do_close_port();
    void on_ready_read();

signals:
    void connection_established();
    void port_closed_done();

private:
    // A new connection starts with no half frame and no listing.
    void start_afresh();
    // Answers what the receiver made of the bytes: a frame, a store refused at its
    // header or one cut short.
    void serve(pclink::receiver::event ev);
    // While the receiver awaits bytes, wakes when the line has been quiet for the
    // inter-byte timeout, so that a store cut short is answered without a next byte.
    void arm_quiet_timer();
    void on_quiet();

    serial_link* link = nullptr; // a child: it moves to the worker's thread with it
    QTimer* quiet = nullptr;     // a child, likewise
    pclink::receiver receiver;
    pclink::context ctx;
    QElapsedTimer clock;
};
