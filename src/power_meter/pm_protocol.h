#pragma once
// The power meter's byte protocol as plain functions: request frames with their
// CRC-16/MODBUS, the reply receiver that finds the sync and cuts frames of the length
// the last request announced, and the decoder that turns a frame into the meter's
// identity or its readings. No globals are touched: the worker hands the results to the
// screen in its signals.
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <cstdint>

namespace pm_protocol {

// CRC-16/MODBUS (initial 0xFFFF, reflected polynomial 0xA001, no final XOR).
uint16_t crc16_modbus(const QByteArray& bytes);

// Requests, complete with sync and checksum (low byte first).
QByteArray request(uint8_t cmd, uint8_t arg, const QByteArray& data = QByteArray());
QByteArray hw_identity_request();
QByteArray sw_identity_request();
QByteArray work_mode_request(bool burst);
QByteArray rcv_mode_request(bool on);
QByteArray frequency_request(int mhz);
// dev_type 1 (DPM) sends the index plus one.
QByteArray time_span_request(int index, int dev_type);
QByteArray ccdf_threshold_request(float dbm);
QByteArray data_poll_request(bool burst);

// Length of the reply a request announces (22, 8, 11, 21 or 17).
int reply_length(uint8_t cmd);
constexpr int k_normal_frame_len = 21;
constexpr int k_burst_frame_len = 17;

// Version text of three characters: c1 "." c2 c3, cut at the first non-digit.
QString version_text(char c1, char c2, char c3);

// A reply whose next byte comes later than this is abandoned: a frame the meter cut off
// must not be completed with the bytes of the next one.
constexpr int64_t k_interbyte_timeout_ms = 500;

// Collects reply frames from the byte stream: searches the sync AA A5 AA A5 (a byte
// that breaks the sync is tried again as a start) and cuts exactly `expected_len`
// bytes. A frame is whole only when its bytes hold no sync: a sync that arrives inside
// it ends it unused and starts the next frame, so a frame the meter cut off is never
// completed with the bytes of the one that follows it at once (nor, after a silence,
// with any: k_interbyte_timeout_ms). An acknowledgement is cut at its own length whatever was asked last, so a late
// answer to an earlier request never swallows the start of the one asked for; only
// while an identity is awaited (whose byte 4 is a version digit, not a code) the
// length of the request rules alone.
class receiver {
public:
    void reset(int expected) { count = 0; expected_len = expected; }
    void set_expected(int len) { expected_len = len; }
    int expected() const { return expected_len; }
    // Feeds one byte that arrived at `now_ms` (any monotonic clock in milliseconds);
    // true when it completed a frame, then available in frame().
    bool feed(uint8_t byte, int64_t now_ms);
    QByteArray frame() const { return QByteArray(buf, frame_len); }

private:
    char buf[32] = {};
    int count = 0;
    int expected_len = 8;
    int frame_len = 8; // length of the frame being collected or just completed
    int64_t last_ms = 0;
};

// The ten readings a data frame carries; mask bit i set = reading i was written.
// out_of_range bit i set = the frame carried reading i, but at a value no meter of the
// type measures (a power of 327.67 dBm, a CCDF of 3276.7 %), or one derived from such a
// value (the crest factor of an impossible peak): no reading, and the others stand.
struct readings {
    double value[10] = {};
    uint16_t mask = 0;
    uint16_t out_of_range = 0;
};

// The readings a Normal frame derives from the powers it holds, wherever a reading is
// taken in (a data frame, an imported file): the crest factor 3 := peak 2 minus average
// or forward 0 and, for a DPM (dev_type 1), the return loss 4 := forward 0 minus
// reflected 1 and the VSWR 5 that follows from it. A return loss of 0 dB or less (total
// reflection; a reflected power above the forward one gives a negative return loss,
// shown as it is) has no finite VSWR: 5 is then +infinity, which the screen shows as
// not finite. No file holds a VSWR: an import derives it from the file's powers. Each
// is derived only when the mask holds its powers, and then added to the mask; when one
// of its powers is out of range, so is it.
void derive_normal_readings(readings& r, int dev_type);

enum class reply_kind {
    ignored,        // not a reply to anything asked (wrong length, stray code)
    announcement,   // 0x5A
    hw_identity,
    sw_identity,
    frequency_ack,
    receive_ack,    // switches the receiver to data frames
    work_mode_ack,
    time_span_ack,
    ccdf_ack,
    data,
    unknown_code,   // a code outside the table: frees the screen's busy mark
};

struct reply {
    reply_kind kind = reply_kind::ignored;
    QString version;      // identity: version text ("-.--" when empty)
    QString serial;       // software identity of a known type
    int dev_type = -1;    // software identity: 0 TPM (also unknown), 1 DPM
    bool identity_taken = false; // software identity: the type is now known
    readings data;
};

// What the decoder knows of the link: the last request and the meter as far as known.
struct link_state {
    uint8_t sent_cmd = 0;
    uint8_t sent_arg = 0;
    bool burst_mode = false;
    bool identity_taken = false;
    int dev_type = 0;
};

// Decodes one frame cut by the receiver. Identity replies are taken only while one is
// asked for and only at their length; data frames only at their own length, each
// reading only when it lies in what a meter of the type measures
// (stored_pm_reading_range, which an imported file is held to as well): one that does
// not is named in out_of_range, and the others are taken. A receive
// acknowledgement returns receive_ack: the caller then expects data frames of
// data_frame_length(state.burst_mode). Updates state (identity_taken, dev_type).
reply decode(const QByteArray& frame, link_state& state);
inline int data_frame_length(bool burst) { return burst ? k_burst_frame_len : k_normal_frame_len; }

} // namespace pm_protocol

Q_DECLARE_METATYPE(pm_protocol::readings)
