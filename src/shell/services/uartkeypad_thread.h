#pragma once
// The front-panel keypad: its controller reports every key press on a serial line as
// the 4-byte frame 0x5A 0xA5 <USB HID usage ID> <firmware version>. The worker owns the
// port on its own thread, reassembles the frames and announces the key index 0..31.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <cstdint>

class serial_link;

// Key code (USB HID usage ID) that stands for each key index; 0 marks the seven
// indices without a key.
extern const uint8_t g_keypad_code_table[32];

// Key index 0..31 of a key code (first match in g_keypad_code_table), -1 for a code that
// is not in the table.
int keypad_index_for_code(uint8_t code);

// Byte-fed receiver of keypad frames. It hunts for 0x5A, expects 0xA5 next (a wrong
// second byte sends it back to hunting without re-examining that byte) and takes the
// following two bytes as code and version whatever their value. A frame whose next byte
// comes later than k_interbyte_timeout_ms is dropped: the keypad sends a frame in one
// piece, so the rest of a cut frame never comes, and the next key must not complete it.
// A frame cut after its start bytes and followed at once by the next (5A A5 5A A5 ...)
// is dropped the same way: the start bytes where code and version were due begin the
// next frame, whose key is taken.
class keypad_frame_receiver {
public:
    static constexpr int k_frame_len = 4;
    static constexpr int64_t k_interbyte_timeout_ms = 500;

    struct result {
        bool complete = false; // a whole frame has just been received
        int index = -1;        // key index of its code, -1 when the code is unknown
        uint8_t version = 0;   // firmware version byte of the frame
    };

    // `now_ms`: the byte's arrival on any monotonic clock, in milliseconds.
    result feed(uint8_t byte, int64_t now_ms);
    int received() const { return rcv_count; }
    void reset() { rcv_count = 0; }

private:
    int rcv_count = 0; // bytes of the current frame so far; 0 while hunting
    uint8_t rcv_buf[k_frame_len] = {};
    int64_t last_ms = 0;
};

class rvx_uartkeypad_thread : public QObject {
    Q_OBJECT
public:
    // The port is not opened here but by the first event the worker handles, so that it
    // is created, opened and read on the thread the worker is moved to.
    explicit rvx_uartkeypad_thread(QObject* parent = nullptr);
    ~rvx_uartkeypad_thread() override;

    // True while the keypad port is open (safe to ask from any thread).
    bool port_is_open() const;

public slots:
    // Opens the keypad port (115200 8N1, no flow control); frames are read only when the
    // open succeeded. A port that cannot be opened leaves the worker idle, which is how
    // the program runs without a keypad attached; a port that was open and is lost (the
    // cable pulled) is opened again by its name every second until it answers.
    bool do_open_port();
    void do_close_port();
    void on_ready_read();
    // Runs received bytes through the frame receiver, as if read from the port now.
    void feed_bytes(const QByteArray& bytes);

signals:
    void port_closed_done();
    void uartkeypad_pressed(int n_idx);
    // Result of every do_open_port().
    void port_opened(bool ok);

private:
    void decode_keypad_frame(const keypad_frame_receiver::result& frame);

    serial_link* link = nullptr; // a child: it moves to the worker's thread with it
    keypad_frame_receiver receiver;
    QElapsedTimer clock; // arrival times for the receiver's inter-byte time-out
};
