#include "power_meter/pm_protocol.h"

#include "app/base/stored_limits.h"
#include "engine/return_loss.h"

#include <cstring>

namespace pm_protocol {

namespace {
const uint8_t k_sync_req[4] = {0x55, 0x5A, 0x55, 0x5A};
const uint8_t k_sync_rep[4] = {0xAA, 0xA5, 0xAA, 0xA5};
constexpr uint8_t k_identity = 0x55;
constexpr int k_identity_len = 22;

int16_t field(const QByteArray& f, int at)
{
    return int16_t((uint8_t(f[at]) << 8) | uint8_t(f[at + 1]));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

reply decode_identity(const QByteArray& f, link_state& st)
{
    reply r;
    const QString text = version_text(f[4], f[6], f[7]);
    const QString shown = text.isEmpty() ? QStringLiteral("-.--") : text;
    if (st.sent_arg == 1) {
        r.kind = reply_kind::hw_identity;
        r.version = shown;
        return r;
    }
    if (st.sent_arg != 2)
        return r;
    r.kind = reply_kind::sw_identity;
    r.identity_taken = st.identity_taken;
    if (st.identity_taken) // a second answer changes nothing
        return r;
    QByteArray sn = f.mid(8, 10);
    const int nul = sn.indexOf('\0');
    if (nul >= 0)
        sn.truncate(nul);
    const QString serial = QString::fromLatin1(sn);
    const QChar type_char = serial.size() > 4 ? serial.at(4) : QChar();
    if (type_char == QLatin1Char('3') || type_char == QLatin1Char('1')) {
        st.dev_type = type_char == QLatin1Char('1') ? 1 : 0;
        st.identity_taken = true;
        r.version = shown;
        r.serial = serial.isEmpty() ? QStringLiteral("------------") : serial;
    } else {
        st.dev_type = 0;
        r.version = QStringLiteral("*.**");
        r.serial = QStringLiteral("************");
    }
    r.dev_type = st.dev_type;
    r.identity_taken = st.identity_taken;
    return r;
}

// A reading no meter of this type can measure (a power of 327.67 dBm, a CCDF of 3000 %)
// is no measurement: it leaves the mask for out_of_range. The same range refuses it in an
// imported file, so nothing is shown or recorded that could not be saved and read back.
void drop_impossible(readings& r, int dev_type)
{
    for (int i = 0; i < 10; ++i) {
        const uint16_t bit = uint16_t(1u << i);
        if ((r.mask & bit) && !stored_pm_reading_range(dev_type, i).holds(r.value[i])) {
            r.mask &= uint16_t(~bit);
            r.out_of_range |= bit;
        }
    }
}

reply decode_data(const QByteArray& f, const link_state& st)
{
    reply r;
    r.kind = reply_kind::data;
    double* v = r.data.value;
    if (uint8_t(f[4]) == 0xC6) {
        v[0] = field(f, 7) / 100.0;
        v[1] = field(f, 9) / 100.0;
        v[2] = field(f, 11) / 100.0;
        r.data.mask = (1u << 0) | (1u << 1) | (1u << 2);
        if (st.dev_type == 1) {
            v[9] = field(f, 15) / 10.0; // a DPM's CCDF makes room for the return loss
            r.data.mask |= 1u << 9;
        } else {
            v[4] = field(f, 15) / 10.0;
            v[5] = field(f, 17) / 10.0;
            r.data.mask |= (1u << 4) | (1u << 5);
        }
        drop_impossible(r.data, st.dev_type);
        derive_normal_readings(r.data, st.dev_type); // the crest factor replaces N3
    } else {
        v[6] = field(f, 7) / 100.0;
        v[7] = field(f, 9) / 100.0;
        r.data.mask = (1u << 6) | (1u << 7);
        if (st.dev_type != 1) {
            v[8] = field(f, 11) / 100.0;
            r.data.mask |= 1u << 8;
        }
        drop_impossible(r.data, st.dev_type);
    }
    return r;
}
} // namespace

void derive_normal_readings(readings& r, int dev_type)
{
    double* v = r.value;
    const auto held = [&r](int i) { return (r.mask >> i) & 1u; };
    const auto lost = [&r](int i) { return (r.out_of_range >> i) & 1u; };
    if (lost(0) || lost(2))
        r.out_of_range |= 1u << 3;
    if (dev_type == 1 && (lost(0) || lost(1)))
        r.out_of_range |= (1u << 4) | (1u << 5);
    if (held(0) && held(2)) {
        v[3] = v[2] - v[0];
        r.mask |= 1u << 3;
    }
    if (dev_type == 1 && held(0) && held(1)) {
        v[4] = v[0] - v[1];
        // No return loss (an open or shorted feeder) or a reflected power read above the
        // forward one is total reflection: the VSWR is infinite, never the 1 of a match.
        v[5] = vswr_of_return_loss(v[4]);
        r.mask |= (1u << 4) | (1u << 5);
    }
}

uint16_t crc16_modbus(const QByteArray& bytes)
{
    uint16_t crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

QByteArray request(uint8_t cmd, uint8_t arg, const QByteArray& data)
{
    QByteArray body;
    body.append(char(cmd)).append(char(arg)).append(data);
    const uint16_t crc = crc16_modbus(body);
    QByteArray frame(reinterpret_cast<const char*>(k_sync_req), 4);
    frame.append(body).append(char(crc & 0xFF)).append(char(crc >> 8));
    return frame;
}

QByteArray hw_identity_request() { return request(k_identity, 0x01); }
QByteArray sw_identity_request() { return request(k_identity, 0x02); }
QByteArray work_mode_request(bool burst) { return request(burst ? 0xB0 : 0xB1, 0x00); }
QByteArray rcv_mode_request(bool on) { return request(0x70, on ? 0x01 : 0x00); }

QByteArray frequency_request(int mhz)
{
    const uint16_t f = uint16_t(mhz);
    return request(0x61, 0x02, QByteArray().append(char(f >> 8)).append(char(f & 0xFF)));
}

QByteArray time_span_request(int index, int dev_type)
{
    return request(0xC0, uint8_t(index + (dev_type == 1 ? 1 : 0)));
}

QByteArray ccdf_threshold_request(float dbm)
{
    // The single-precision value times 100 in double, truncated toward zero (1.15 gives 114).
    const int16_t t = int16_t(double(dbm) * 100.0);
    const uint16_t u = uint16_t(t);
    return request(0xC3, 0x02, QByteArray().append(char(0x02)).append(char(u >> 8)).append(char(u & 0xFF)));
}

QByteArray data_poll_request(bool burst) { return request(burst ? 0xB2 : 0xC6, 0x00); }

int reply_length(uint8_t cmd)
{
    switch (cmd) {
    case k_identity: return k_identity_len;
    case 0xC3: return 11;
    case 0xC6: return k_normal_frame_len;
    case 0xB2: return k_burst_frame_len;
    default: return 8;
    }
}

QString version_text(char c1, char c2, char c3)
{
    QString t;
    if (!is_digit(c1))
        return t;
    t += QLatin1Char(c1);
    t += QLatin1Char('.');
    if (!is_digit(c2))
        return t;
    t += QLatin1Char(c2);
    if (is_digit(c3))
        t += QLatin1Char(c3);
    return t;
}

namespace {
// Length of an acknowledgement by its code (the length its request announces); 0 for
// data frames and anything else.
int ack_length(uint8_t code)
{
    switch (code) {
    case 0x5A:
    case 0x61:
    case 0x70:
    case 0xB0:
    case 0xB1:
    case 0xC0:
    case 0xC3: return reply_length(code);
    default: return 0;
    }
}
} // namespace

bool receiver::feed(uint8_t byte, int64_t now_ms)
{
    if (count > 0 && now_ms - last_ms > k_interbyte_timeout_ms)
        count = 0;
    last_ms = now_ms;
    if (count < 4) {
        if (byte == k_sync_rep[count]) {
            buf[count++] = char(byte);
        } else {
            // The breaking byte may itself begin a sync.
            count = byte == k_sync_rep[0] ? 1 : 0;
            buf[0] = char(k_sync_rep[0]);
        }
        frame_len = expected_len;
        return false;
    }
    if (count == 4 && expected_len != k_identity_len && ack_length(byte) > 0)
        frame_len = ack_length(byte);
    buf[count++] = char(byte);
    // The sync inside a body starts the next frame: the meter cut this one short, and
    // its bytes are dropped rather than completed with those of the next one. (The
    // earliest place a sync can stand is bytes 2..5, a sync sent twice.)
    if (count >= 6 && std::memcmp(buf + count - 4, k_sync_rep, 4) == 0) {
        std::memcpy(buf, k_sync_rep, 4);
        count = 4;
        frame_len = expected_len;
        return false;
    }
    if (count < frame_len)
        return false;
    count = 0;
    return true;
}

reply decode(const QByteArray& frame, link_state& st)
{
    reply r;
    if (frame.size() < 8)
        return r;
    const uint8_t code = uint8_t(frame[4]);
    const bool data_code = code == 0xC6 || code == 0xB2;
    if (st.sent_cmd == k_identity) {
        if (!data_code && frame.size() == k_identity_len)
            return decode_identity(frame, st);
        return r; // streamed data left over from before the question
    }
    switch (code) {
    case 0x5A: r.kind = reply_kind::announcement; break;
    case 0x61: r.kind = reply_kind::frequency_ack; break;
    case 0x70: r.kind = reply_kind::receive_ack; break;
    case 0xB0:
    case 0xB1: r.kind = reply_kind::work_mode_ack; break;
    case 0xC0: r.kind = reply_kind::time_span_ack; break;
    case 0xC3: r.kind = reply_kind::ccdf_ack; break;
    case 0xC6:
        if (frame.size() == k_normal_frame_len)
            return decode_data(frame, st);
        break;
    case 0xB2:
        if (frame.size() == k_burst_frame_len)
            return decode_data(frame, st);
        break;
    case k_identity: break; // an identity nobody asked for
    default: r.kind = reply_kind::unknown_code; break;
    }
    return r;
}

} // namespace pm_protocol
