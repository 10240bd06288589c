// The power meter's bytes: every request frame with its checksum, the receiver's
// framing under noise and split or joined reads, and the decoding of identities and
// readings.
#include "power_meter/pm_protocol.h"
#include "power_meter/pm_screen_rules.h"

#include "app/state/state_settings.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace pm_protocol;

namespace {
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Builds the 22 bytes of an identity answer: 4 of sync, then version digit, 'x' and two more
// digits, 10 of serial padded with NULs, and 4 of filler. The first version digit thus sits at
// byte 4, where other answers carry their command code. A serial may have at most 10 characters: a
// longer one gets no padding and lengthens the frame.
QByteArray identity_reply(const char* version, const char* serial)
{
    QByteArray f = hex("AAA5AAA5");
    f.append(version[0]).append('x').append(version[1]).append(version[2]);
    QByteArray sn(serial);
    sn.append(QByteArray(10 - sn.size(), '\0'));
    f.append(sn).append(hex("01020304"));
    return f;
}

// Builds a 21-byte Normal frame: 7 bytes of header, six big-endian fields, 2 bytes of tail. Field
// 3 is not a parameter: it holds 999, so a decoder that took the crest factor from the wire would
// show itself against the expected peak minus average. Each value becomes unsigned before the
// shift, so -1234 goes out as FB 2E.
QByteArray normal_frame(qint16 n0, qint16 n1, qint16 n2, qint16 n4, qint16 n5)
{
    QByteArray f = hex("AAA5AAA5C60000");
    for (qint16 n : {n0, n1, n2, qint16(999), n4, n5})
        f.append(char(quint16(n) >> 8)).append(char(quint16(n) & 0xFF));
    return f.append(hex("EEEE"));
}

// A Burst frame is 17 bytes: 7 of header, three big-endian fields, 4 of tail. Both the code B2 and
// that length set it apart from a Normal frame.
QByteArray burst_frame(qint16 b0, qint16 b1, qint16 b2)
{
    QByteArray f = hex("AAA5AAA5B20000");
    for (qint16 n : {b0, b1, b2})
        f.append(char(quint16(n) >> 8)).append(char(quint16(n) & 0xFF));
    return f.append(hex("00000000"));
}

// Feeds bytes through a receiver expecting `len` and decodes every frame it cuts; the
// bytes of `later` arrive `pause_ms` after those of `bytes`.
QList<reply> receive(const QByteArray& bytes, link_state& st, int len, int pause_ms = 0,
                     const QByteArray& later = QByteArray())
{
    // The receiver is new on each call, so no half frame leaks from one test row into the next.
    // The link state belongs to the caller and keeps what decoding learns, such as an identity
    // already taken.
    receiver rx;
    rx.reset(len);
    QList<reply> out;
    // Time is simulated: the bytes of one part share one timestamp, so a time-out can arise just
    // between the two parts. The value 1000 is a mere starting point; the differences count.
    int64_t now = 1000;
    for (const QByteArray& part : {bytes, later}) {
        // A completed frame is read and decoded before the next byte is fed, since the receiver
        // goes on to the following frame with that byte.
        for (char c : part)
            if (rx.feed(uint8_t(c), now))
                out << decode(rx.frame(), st);
        now += pause_ms;
    }
    return out;
}
} // namespace

// Each slot is one test. Where a slot has a partner ending in _data, Qt Test runs the partner
// first to fill a table, then runs the slot once per row, and QFETCH reads the columns by name.
// Column names and types must therefore agree between the two.
class tst_pm_protocol : public QObject {
    Q_OBJECT

private slots:
    // 0x4B37 is the published check value of CRC-16/MODBUS for these nine digits. It ties the
    // checksum to the standard, independently of the frames below that are built with it.
    void crc_check_value() { QCOMPARE(crc16_modbus("123456789"), uint16_t(0x4B37)); }

    // Some rows spell out the whole frame, checksum included; the others compare against
    // request(), which pins command, argument and data and leaves the checksum to the test body.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("hardware identity") << hw_identity_request() << hex("555A555A5501FF20");
        QTest::newRow("software identity") << sw_identity_request() << hex("555A555A5502BF21");
        QTest::newRow("receive on") << rcv_mode_request(true) << hex("555A555A7001E5B0");
        QTest::newRow("receive off") << rcv_mode_request(false) << request(0x70, 0x00);
        // The frequency travels as whole MHz, high byte first: 870 is 0x0366 and 942 is 0x03AE.
        // The checksum after it goes low byte first, so the two orders differ within one frame.
        QTest::newRow("870 MHz") << frequency_request(870) << hex("555A555A610203663EC2");
        QTest::newRow("942 MHz") << frequency_request(942) << hex("555A555A610203AE3F54");
        // The threshold is sent in hundredths of a dBm, high byte first: 17 becomes 1700, or
        // 0x06A4. The extra data bytes make this frame 11 long.
        QTest::newRow("CCDF 17 dBm") << ccdf_threshold_request(17.0f) << hex("555A555AC3020206A4C272");
        // The float nearest 1.15 is slightly below it, so its hundredths come to 114.9999976 and
        // truncate to 114 (0x72). Rounding, or a product kept in float precision, would give 115
        // instead.
        QTest::newRow("CCDF 1.15 dBm truncates to 114")
            << ccdf_threshold_request(1.15f) << request(0xC3, 0x02, hex("020072"));
        // A negative threshold goes out as two's complement: -4000 is 0xF060.
        QTest::newRow("CCDF -40 dBm") << ccdf_threshold_request(-40.0f) << request(0xC3, 0x02, hex("02F060"));
        QTest::newRow("span 2 TPM") << time_span_request(2, 0) << request(0xC0, 2);
        // The same span index gives a different argument for each meter type: index 2 is sent as 2
        // for type 0 and as 3 for type 1.
        QTest::newRow("span 2 DPM") << time_span_request(2, 1) << request(0xC0, 3);
        // The work mode is chosen by the command itself, B1 for Normal and B0 for Burst; the
        // argument is 0 in both.
        QTest::newRow("work mode Normal") << work_mode_request(false) << request(0xB1, 0);
        QTest::newRow("work mode Burst") << work_mode_request(true) << request(0xB0, 0);
        QTest::newRow("poll Normal") << data_poll_request(false) << request(0xC6, 0);
    }
    void requests()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Comparing as spaced hex makes a failure print the differing bytes readably.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
        // The checksum covers command, argument and data, low byte first.
        const uint16_t crc = crc16_modbus(frame.mid(4, frame.size() - 6));
        // Checked on the frame itself because rows built with request() state no checksum bytes of
        // their own.
        QCOMPARE(uint8_t(frame[frame.size() - 2]), uint8_t(crc & 0xFF));
        QCOMPARE(uint8_t(frame[frame.size() - 1]), uint8_t(crc >> 8));
    }

    void identities_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("dev_type");
        const int hw = int(reply_kind::hw_identity), sw = int(reply_kind::sw_identity);
        // The serial and type columns of the hardware rows are placeholders: the test body fetches
        // them just for selector 2.
        QTest::newRow("hardware 1.23") << 1 << identity_reply("123", "") << hw << "1.23" << "" << -1;
        QTest::newRow("hardware not a digit") << 1 << identity_reply("A23", "") << hw << "-.--" << "" << -1;
        // The version text is built digit by digit: a bad first character gives the full
        // placeholder, while a bad one after the point ends the text there, leaving "1.".
        QTest::newRow("hardware cut after the point") << 1 << identity_reply("1x3", "") << hw << "1." << "" << -1;
        QTest::newRow("TPM by '3'") << 2 << identity_reply("201", "PM0131234") << sw << "2.01" << "PM0131234" << 0;
        QTest::newRow("DPM by '1'") << 2 << identity_reply("201", "PM0111234") << sw << "2.01" << "PM0111234" << 1;
        // The fifth character of the serial decides the type: '3' gives 0, '1' gives 1. Another
        // character, here '2', turns version and serial into asterisks and reports type 0, so the
        // asterisks, not the type, tell an unknown meter from a TPM.
        QTest::newRow("unknown by '2'") << 2 << identity_reply("201", "PM0121234") << sw << "*.**"
                                        << "************" << 0;
    }
    void identities()
    {
        QFETCH(int, selector);
        QFETCH(QByteArray, frame);
        QFETCH(int, kind);
        QFETCH(QString, version);
        link_state st;
        // An identity frame has no command code of its own, so decoding relies on the last request
        // sent: command 0x55, with argument 1 for hardware and 2 for software.
        st.sent_cmd = 0x55;
        st.sent_arg = uint8_t(selector);
        const QList<reply> r = receive(frame, st, 22);
        QCOMPARE(r.size(), 1);
        QCOMPARE(int(r[0].kind), kind);
        QCOMPARE(r[0].version, version);
        if (selector == 2) {
            QFETCH(QString, serial);
            QFETCH(int, dev_type);
            QCOMPARE(r[0].serial, serial);
            QCOMPARE(r[0].dev_type, dev_type);
            // A known type is taken once; an unknown one is decoded again.
            const reply again = decode(identity_reply("999", "XX0111"), st);
            QCOMPARE(int(again.kind), int(reply_kind::sw_identity));
            // The second reply's serial has '1' as its fifth character, so it could be decoded as
            // a DPM. After a known serial the type comes back negative, meaning nothing new to
            // take; after an unknown one it is decoded and is 0 or more.
            QCOMPARE(again.dev_type >= 0, serial.startsWith('*'));
        }
    }

    void identity_only_when_asked_and_never_from_a_data_frame()
    {
        link_state st; // the last request was a frequency: 0x55 frames are nobody's answer
        st.sent_cmd = 0x61;
        QCOMPARE(int(decode(hex("AAA5AAA555023230"), st).kind), int(reply_kind::ignored));
        // An identity reply carries a version digit, not 0x55, in its byte 4: unasked, that
        // is a code outside the table (it frees the screen's busy mark), never an identity.
        QCOMPARE(int(decode(identity_reply("123", "PM0131234").left(8), st).kind), int(reply_kind::unknown_code));
        // Now an identity is awaited, yet byte 4 holds the code of a Normal data frame. The frame
        // must be dropped, and identity_taken must stay false so that the real answer can still be
        // accepted.
        st.sent_cmd = 0x55;
        st.sent_arg = 2;
        QByteArray data_coded = identity_reply("123", "PM0131234");
        data_coded[4] = char(0xC6);
        QCOMPARE(int(decode(data_coded, st).kind), int(reply_kind::ignored));
        QVERIFY(!st.identity_taken);
    }

    void normal_and_burst_readings()
    {
        link_state dpm;
        dpm.dev_type = 1;
        // Powers are in hundredths of a dBm and the CCDF in tenths of a percent: 2000 reads 20.0,
        // 345 reads 34.5. The crest factor is 25 - 20 = 5, not the 9.99 in the frame's own field
        // 3.
        reply r = decode(normal_frame(2000, 1000, 2500, 345, 0), dpm);
        QCOMPARE(int(r.kind), int(reply_kind::data));
        QCOMPARE(r.data.value[0], 20.0);
        QCOMPARE(r.data.value[1], 10.0);
        QCOMPARE(r.data.value[3], 5.0);  // crest = peak - average
        QCOMPARE(r.data.value[4], 10.0); // return loss
        // A return loss of 10 dB is a reflection coefficient of 10^(-10/20) = 0.3162, so the VSWR
        // is 1.3162 / 0.6838 = 1.925.
        QVERIFY(qAbs(r.data.value[5] - 1.9249) < 1e-3);
        QCOMPARE(r.data.value[9], 34.5);
        QVERIFY(r.data.mask & (1u << 9));

        // Reflected as strong as forward, or stronger: total reflection, no finite VSWR
        // (never the 1 of a match, nor a VSWR of the return loss's magnitude).
        for (const qint16 reflected : {qint16(1500), qint16(1501), qint16(2000)}) {
            r = decode(normal_frame(1500, reflected, 0, 0, 0), dpm);
            QVERIFY2(std::isinf(r.data.value[5]) && r.data.value[5] > 0, qPrintable(QString::number(r.data.value[5])));
            QVERIFY(r.data.mask & (1u << 5));
        }
        // The smallest step the frame can express below total reflection: the coefficient is
        // 0.99885 and the VSWR about 1737, so infinity must not be reported early.
        r = decode(normal_frame(1500, 1499, 0, 0, 0), dpm); // 0.01 dB: a large, finite VSWR
        QVERIFY(std::isfinite(r.data.value[5]) && r.data.value[5] > 1000);

        // A default link state decodes as a TPM. There readings 4 and 5 come straight from the
        // frame in tenths, 567 giving 56.7, whereas a DPM derives them from its powers and puts
        // the CCDF in reading 9.
        link_state tpm;
        r = decode(normal_frame(-1234, 0, -500, 567, 89), tpm);
        QCOMPARE(r.data.value[0], -12.34);
        QCOMPARE(r.data.value[4], 56.7);
        QCOMPARE(r.data.value[5], 8.9);
        QVERIFY(!(r.data.mask & (1u << 9)));

        r = decode(burst_frame(-100, 250, 4000), tpm);
        // 0x1C0 is bits 6, 7 and 8, the three Burst readings.
        QCOMPARE(r.data.mask, uint16_t(0x1C0));
        QCOMPARE(r.data.value[8], 40.0);
        r = decode(burst_frame(-100, 250, 4000), dpm);
        QCOMPARE(r.data.mask, uint16_t(0x0C0)); // a DPM's third field is not a reading
    }

    // A reading no meter of its type can measure (a power of 327.67 dBm, a CCDF of
    // 3276.7 %) is named out of range, and so is what derives from it (the crest factor
    // of such a peak, a DPM's return loss and VSWR of such a reflected power); the
    // frame's other readings are taken. The file import refuses the same values; the
    // edges of each range pass.
    void an_impossible_reading_is_named_and_the_others_taken_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("taken");        // mask of the readings taken
        QTest::addColumn<int>("out_of_range"); // mask of those named out of range
        // Turns reading numbers into a mask, so {1, 2, 4, 5} becomes 2 + 4 + 16 + 32 = 54.
        const auto bits = [](std::initializer_list<int> readings) {
            int m = 0;
            for (int r : readings)
                m |= 1 << r;
            return m;
        };
        // The average is out of range and takes the crest factor with it, because reading 3 is
        // peak minus average; the peak itself is still taken.
        QTest::newRow("TPM average 327.67 dBm")
            << 0 << normal_frame(32767, 0, 0, 0, 0) << bits({1, 2, 4, 5}) << bits({0, 3});
        QTest::newRow("TPM peak -327.68 dBm")
            << 0 << normal_frame(0, 0, -32768, 0, 0) << bits({0, 1, 4, 5}) << bits({2, 3});
        QTest::newRow("TPM peak 327.67 dBm, CCDF 3276.7 %")
            << 0 << normal_frame(1500, 0, 32767, 32767, 0) << bits({0, 1, 5}) << bits({2, 3, 4});
        QTest::newRow("TPM CCDF 100.1 %") << 0 << normal_frame(0, 0, 0, 1001, 0) << bits({0, 1, 2, 3, 5}) << bits({4});
        QTest::newRow("TPM CCDF -0.1 %") << 0 << normal_frame(0, 0, 0, -1, 0) << bits({0, 1, 2, 3, 5}) << bits({4});
        QTest::newRow("TPM edges 100 dBm, -100 dBm, 100 %")
            << 0 << normal_frame(10000, -10000, 10000, 1000, 0) << bits({0, 1, 2, 3, 4, 5}) << 0;
        // A bad reflected power spoils return loss and VSWR, readings 4 and 5, which derive from
        // it. The crest factor needs just forward and peak, so reading 3 stays.
        QTest::newRow("DPM reflected 100.01 dBm")
            << 1 << normal_frame(0, 10001, 0, 0, 0) << bits({0, 2, 3, 9}) << bits({1, 4, 5});
        QTest::newRow("DPM CCDF 3276.7 %") << 1 << normal_frame(0, 0, 0, 32767, 0) << bits({0, 1, 2, 3, 4, 5}) << bits({9});
        // Reflected above forward is not out of range: the return loss is -10 dB and the VSWR
        // infinite, and both count as taken.
        QTest::newRow("DPM total reflection")
            << 1 << normal_frame(1000, 2000, 1500, 500, 0) << bits({0, 1, 2, 3, 4, 5, 9}) << 0;
        QTest::newRow("TPM burst duty 101 %") << 0 << burst_frame(0, 0, 10100) << bits({6, 7}) << bits({8});
        QTest::newRow("TPM burst peak 200 dBm") << 0 << burst_frame(0, 20000, 0) << bits({6, 8}) << bits({7});
        // For a DPM the second Burst field, reading 7, is a duty cycle; for a TPM it is a peak
        // power. Its limit is 100 in either case, in percent or dBm.
        QTest::newRow("DPM burst duty 327.67 %") << 1 << burst_frame(0, 32767, 0) << bits({6}) << bits({7});
        // The third field is at its maximum but appears in neither mask, since for a DPM it is no
        // reading and so is not judged.
        QTest::newRow("DPM burst edges") << 1 << burst_frame(-10000, 10000, 32767) << bits({6, 7}) << 0;
    }
    void an_impossible_reading_is_named_and_the_others_taken()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, frame);
        QFETCH(int, taken);
        QFETCH(int, out_of_range);
        link_state st;
        st.dev_type = type;
        const reply r = decode(frame, st);
        QCOMPARE(int(r.kind), int(reply_kind::data));
        QCOMPARE(int(r.data.mask), taken);
        QCOMPARE(int(r.data.out_of_range), out_of_range);
    }

    // Code and length must agree: C6 counts as data at 21 bytes and B2 at 17. Without the length
    // test, a shortened frame would have fields read from bytes it does not hold.
    void data_only_at_its_own_length()
    {
        link_state st;
        // A Normal frame cut at the 17 bytes of a Burst frame, or at 8 after receive off.
        QCOMPARE(int(decode(normal_frame(1, 2, 3, 4, 5).left(17), st).kind), int(reply_kind::ignored));
        QCOMPARE(int(decode(normal_frame(1, 2, 3, 4, 5).left(8), st).kind), int(reply_kind::ignored));
        QCOMPARE(int(decode(burst_frame(1, 2, 3).left(8), st).kind), int(reply_kind::ignored));
    }

    void framing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("frames");
        const QByteArray f = normal_frame(100, 0, 200, 0, 0);
        QTest::newRow("one") << f << 1;
        // The receiver must be ready for a new sync right after cutting a frame, with no reset in
        // between.
        QTest::newRow("two joined") << f + f << 2;
        QTest::newRow("leading noise") << hex("0102AA55A5FF") + f << 1;
        // The second AA breaks the match but may itself begin the sync. A receiver that discarded
        // it and started from nothing would miss the frame.
        QTest::newRow("AA AA A5 AA A5 resynchronises") << hex("AA") + f << 1;
        QTest::newRow("broken sync then frame") << hex("AAA5AA00") + f << 1;
        QTest::newRow("garbage between") << f + hex("13AA37A5") + f << 2;
    }
    void framing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, frames);
        link_state st;
        const QList<reply> r = receive(bytes, st, 21);
        QCOMPARE(r.size(), frames);
        for (const reply& one : r) {
            QCOMPARE(int(one.kind), int(reply_kind::data));
            QCOMPARE(one.data.value[0], 1.0);
        }
    }

    void cut_frame_never_completed_by_another_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("pause_ms");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QList<double>>("forward"); // reading 0 of each frame decoded
        // The three frames differ just in forward power, 66.66, 15 and 16 dBm, so the readings
        // show which frames were decoded. The reflected power is 10 dBm in all of them: any other
        // value there betrays mixed bytes.
        const QByteArray a = normal_frame(6666, 1000, 2000, 0, 0);
        const QByteArray b = normal_frame(1500, 1000, 2000, 0, 0);
        const QByteArray c = normal_frame(1600, 1000, 2000, 0, 0);
        QTest::newRow("cut after 9 bytes, 1.2 s silence, stream goes on")
            << a.left(9) << 1200 << b + c << QList<double>{15, 16};
        QTest::newRow("cut inside the sync") << a.left(3) << 1200 << b << QList<double>{15};
        QTest::newRow("cut after the code") << a.left(5) << 600 << b + c << QList<double>{15, 16};
        QTest::newRow("a short pause joins the halves") << a.left(9) << 400 << a.mid(9) << QList<double>{66.66};
        // The time-out has to be exceeded, not merely reached, before a partial frame is dropped.
        QTest::newRow("a pause of exactly the time-out joins them")
            << a.left(9) << int(k_interbyte_timeout_ms) << a.mid(9) << QList<double>{66.66};
        // Silence matters just inside a frame; once one has been cut nothing is pending, so a long
        // pause discards nothing.
        QTest::newRow("silence between whole frames loses none") << a << 5000 << b << QList<double>{66.66, 15};
        // Cut frames followed at once by whole ones: the next frame's sync ends the cut one.
        QTest::newRow("first 10 of 21 bytes, the next frame at once") << a.left(10) << 0 << b + c << QList<double>{15, 16};
        // The sync overlaps itself: AA A5 from the cut frame and the first AA A5 of the next
        // already look complete, two bytes early. The receiver has to match again on the following
        // AA A5, or it would take AA for the code.
        QTest::newRow("cut after half the sync") << a.left(2) << 0 << b << QList<double>{15};
        QTest::newRow("cut after the sync") << a.left(4) << 0 << b + c << QList<double>{15, 16};
        // The hardest cut: 17 bytes plus the 4 sync bytes of the next frame make exactly 21.
        // Counting length alone would deliver a frame whose last field is AA A5 and would lose the
        // next one.
        QTest::newRow("cut before its last four bytes") << a.left(17) << 0 << b + c << QList<double>{15, 16};
        QTest::newRow("every frame cut, one whole") << a.left(10) + b.left(12) + a.left(5) << 0 << c << QList<double>{16};
        // Cut in its last two bytes, after every field it carries: its readings are
        // whole; the sync it swallowed costs the next frame.
        QTest::newRow("cut after its fields") << a.left(19) << 0 << b + c << QList<double>{66.66, 16};
    }
    void cut_frame_never_completed_by_another()
    {
        QFETCH(QByteArray, first);
        QFETCH(int, pause_ms);
        QFETCH(QByteArray, second);
        QFETCH(QList<double>, forward);
        link_state dpm;
        dpm.dev_type = 1;
        const QList<reply> r = receive(first, dpm, 21, pause_ms, second);
        QList<double> got;
        for (const reply& one : r) {
            QCOMPARE(int(one.kind), int(reply_kind::data));
            QCOMPARE(one.data.value[1], 10.0); // never bytes of another frame
            got << one.data.value[0];
        }
        QCOMPARE(got, forward);
    }

    // The expected length is a hint, not a rule. Acknowledgements to C3 are 11 bytes, the other
    // ones here 8, and data has its own length, so the code in each frame must decide where it is
    // cut; otherwise a late answer would swallow the start of the next.
    void late_answer_cut_at_its_own_length_data()
    {
        QTest::addColumn<int>("expected_len");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("kinds");
        const int span = int(reply_kind::time_span_ack), ccdf = int(reply_kind::ccdf_ack);
        const int rcv = int(reply_kind::receive_ack), data = int(reply_kind::data);
        // A time-span request sent twice: its second answer comes while the CCDF one is awaited.
        QTest::newRow("time-span answer before the CCDF one")
            << 11 << hex("AAA5AAA5C07E7E7E") + hex("AAA5AAA5C37E7E7E7E7E7E") << QList<int>{span, ccdf};
        QTest::newRow("CCDF answer while 8 bytes are awaited")
            << 8 << hex("AAA5AAA5C37E7E7E7E7E7E") + hex("AAA5AAA5C07E7E7E") << QList<int>{ccdf, span};
        QTest::newRow("receive answer amid the stream")
            << 21 << hex("AAA5AAA5707E7E7E") + normal_frame(100, 0, 0, 0, 0) << QList<int>{rcv, data};
    }
    void late_answer_cut_at_its_own_length()
    {
        QFETCH(int, expected_len);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, kinds);
        link_state st;
        // Neither value is 0x55, so no frame here can be taken for an identity.
        st.sent_cmd = expected_len == 11 ? 0xC3 : 0xC0;
        QList<int> got;
        for (const reply& one : receive(bytes, st, expected_len))
            got << int(one.kind);
        QCOMPARE(got, kinds);
    }

    // An acknowledgement is known by its code alone: the filler bytes vary from line to line, and
    // the answers need not match the last command sent, which stays 0x61 throughout.
    void acknowledgements_and_strays()
    {
        link_state st;
        st.sent_cmd = 0x61;
        QCOMPARE(int(decode(hex("AAA5AAA561FFFFFF"), st).kind), int(reply_kind::frequency_ack));
        QCOMPARE(int(decode(hex("AAA5AAA5700000FF"), st).kind), int(reply_kind::receive_ack));
        QCOMPARE(int(decode(hex("AAA5AAA55A000000"), st).kind), int(reply_kind::announcement));
        QCOMPARE(int(decode(hex("AAA5AAA5C3000000000000"), st).kind), int(reply_kind::ccdf_ack));
        QCOMPARE(int(decode(hex("AAA5AAA512000000"), st).kind), int(reply_kind::unknown_code));
    }

    void frequency_resolution_data()
    {
        QTest::addColumn<int>("dev_type");
        QTest::addColumn<int>("frq_type");
        QTest::addColumn<double>("frq");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("sent");
        QTest::addColumn<double>("stored");
        // With frequency type 0 the band index decides: the 0.0 given is ignored, and the band's
        // 942 MHz is both sent and written back to the setting.
        QTest::newRow("band GSM900") << 0 << 0 << 0.0 << 4 << 942 << 942.0;
        QTest::newRow("DPM 4200") << 1 << 1 << 4200.0 << 0 << 4200 << 4200.0;
        // A refused frequency returns -1 and the setting falls back to 870. The accepted range
        // depends on the type: 4200 passes for a DPM but not for a TPM, while 50 passes for a TPM
        // and a DPM refuses 299.9.
        QTest::newRow("TPM 4200 refused") << 0 << 1 << 4200.0 << -1 << 870 << 870.0;
        QTest::newRow("TPM 50") << 0 << 1 << 50.0 << 0 << 50 << 50.0;
        QTest::newRow("TPM 49.9") << 0 << 1 << 49.9 << -1 << 870 << 870.0;
        QTest::newRow("DPM 299.9") << 1 << 1 << 299.9 << -1 << 870 << 870.0;
        // The meter gets whole MHz, truncated rather than rounded, while the setting keeps the
        // value as entered.
        QTest::newRow("truncated, kept") << 0 << 1 << 1234.9 << 0 << 1234 << 1234.9;
    }
    void frequency_resolution()
    {
        QFETCH(int, dev_type);
        QFETCH(int, frq_type);
        QFETCH(double, frq);
        QFETCH(int, result);
        QFETCH(int, sent);
        QFETCH(double, stored);
        pm_setting s{};
        s.dev_type_idx = dev_type;
        s.frq_type_idx = uint8_t(frq_type);
        s.frq_idx = 1;
        s.frq = frq;
        int mhz = 870;
        QCOMPARE(pm_resolve_frequency(s, &mhz), result);
        QCOMPARE(mhz, sent);
        QCOMPARE(s.frq, stored);
    }

    // An import shows the file's last readings and what follows from them as a data
    // frame derives it; readings the file does not hold are left without a value.
    void imported_readings_and_what_follows_data()
    {
        QTest::addColumn<int>("configuration"); // meter type x 2 + Burst
        QTest::addColumn<QList<double>>("last");   // last point of series 0..9, NaN: empty
        // The mask returned by the import covers readings taken from the file as well as those
        // derived: three DPM powers give 0x3F, six readings.
        QTest::addColumn<uint>("held");
        QTest::addColumn<QList<double>>("shown"); // records 0..9 after, NaN: not checked
        const double n = qQNaN();
        QTest::newRow("DPM Normal")
            << 2 << QList<double>{40, 30, 45, n, n, n, n, n, n, n} << 0x3Fu
            << QList<double>{40, 30, 45, 5, 10, 1.92495, n, n, n, n};
        QTest::newRow("DPM Normal, the issue's long file")
            << 2 << QList<double>{28.14, -0.55, 30, n, n, n, n, n, n, n} << 0x3Fu
            << QList<double>{28.14, -0.55, 30, 1.86, 28.69, 1.07635, n, n, n, n};
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("DPM Normal, total reflection") << 2 << QList<double>{20, 20, 22, n, n, n, n, n, n, n} << 0x3Fu
                                                      << QList<double>{20, 20, 22, 2, 0, inf, n, n, n, n};
        QTest::newRow("DPM Normal, reflected above forward")
            << 2 << QList<double>{10, 15, 12, n, n, n, n, n, n, n} << 0x3Fu
            << QList<double>{10, 15, 12, 2, -5, inf, n, n, n, n};
        // The file's own crest value, 99, is replaced by -5 - (-12) = 7. The mask 0x1D has bits 0,
        // 2, 3 and 4; the series without points set none.
        QTest::newRow("TPM Normal: crest is peak minus average")
            << 0 << QList<double>{-12, n, -5, 99, 56.7, n, n, n, n, n} << 0x1Du
            << QList<double>{-12, n, -5, 7, 56.7, n, n, n, n, n};
        QTest::newRow("TPM Burst") << 1 << QList<double>{n, n, n, n, n, n, -3, 1.5, 40, n} << 0x1C0u
                                   << QList<double>{n, n, n, n, n, n, -3, 1.5, 40, n};
        QTest::newRow("DPM Burst: no duty cycle in the file")
            << 3 << QList<double>{n, n, n, n, n, n, 12, n, n, n} << 0x40u
            << QList<double>{n, n, n, n, n, n, 12, n, n, n};
        QTest::newRow("DPM Normal, empty series") << 2 << QList<double>{n, n, n, n, n, n, n, n, n, n} << 0u
                                                  << QList<double>{n, n, n, n, n, n, n, n, n, n};
    }
    void imported_readings_and_what_follows()
    {
        QFETCH(int, configuration);
        QFETCH(QList<double>, last);
        QFETCH(uint, held);
        QFETCH(QList<double>, shown);
        pm_setting s{};
        s.dev_type_idx = configuration / 2;
        s.mode_idx = configuration % 2;
        QVector<QPointF> series[10];
        // Each filled series begins with a decoy of -99, so taking any point but the last fails. A
        // NaN leaves the series empty.
        for (int i = 0; i < 10; ++i)
            if (!qIsNaN(last[i]))
                series[i] = {QPointF(0, -99), QPointF(1, last[i])};
        QCOMPARE(uint(pm_take_imported(s, series)), held);
        // Equality is tried before the tolerance because infinity minus infinity is NaN, which
        // would fail the comparison for a total reflection.
        for (int i = 0; i < 10; ++i)
            if (!qIsNaN(shown[i]))
                QVERIFY2(s.records[i].value == shown[i] || qAbs(s.records[i].value - shown[i]) < 5e-5,
                         qPrintable(QStringLiteral("record %1: %2").arg(i).arg(s.records[i].value)));
        // The same powers in a data frame give the same derived readings.
        if (configuration == 2 && held) {
            // The empty row is left out, as its NaNs have no value in hundredths for a frame to
            // carry.
            link_state dpm;
            dpm.dev_type = 1;
            // The powers are rounded, not truncated, to hundredths, so a product that lands a hair
            // under a whole number does not lose a step.
            const reply r = decode(normal_frame(qint16(qRound(last[0] * 100)), qint16(qRound(last[1] * 100)),
                                                qint16(qRound(last[2] * 100)), 0, 0),
                                   dpm);
            for (int i : {3, 4, 5})
                QVERIFY(r.data.value[i] == s.records[i].value || qAbs(r.data.value[i] - s.records[i].value) < 1e-9);
        }
    }

    // A DPM's return loss and VSWR from its forward and reflected powers, as the screen
    // reads them: a number only for what a passive load can give.
    void return_loss_and_vswr_texts_data()
    {
        QTest::addColumn<double>("forward");
        QTest::addColumn<double>("reflected");
        QTest::addColumn<QString>("rl");
        QTest::addColumn<QString>("vswr");
        // 5 dB is a coefficient of 0.5623, giving 1.5623 / 0.4377 = 3.57. The VSWR is a bare
        // ratio, so its text ends in a space with no unit after it.
        QTest::newRow("mismatched load") << 15.0 << 10.0 << "5.00 dB" << "3.57 ";
        QTest::newRow("good match") << 28.14 << -0.55 << "28.69 dB" << "1.08 ";
        QTest::newRow("total reflection") << 20.0 << 20.0 << "0.00 dB" << "Total reflection";
        QTest::newRow("reflected above forward")
            << 10.0 << 15.0 << "Reflected > forward" << "Reflected > forward";
        // The sign of the return loss decides, however small: -0.01 dB already gives the wording
        // for an excess, while exactly 0 is a total reflection.
        QTest::newRow("reflected a hundredth above") << 20.0 << 20.01 << "Reflected > forward" << "Reflected > forward";
    }
    void return_loss_and_vswr_texts()
    {
        QFETCH(double, forward);
        QFETCH(double, reflected);
        QFETCH(QString, rl);
        QFETCH(QString, vswr);
        readings r;
        r.value[0] = forward;
        r.value[1] = reflected;
        // Bits 0 and 1 mark forward and reflected as present, which is all that readings 4 and 5
        // need; the peak is absent.
        r.mask = 0x3;
        derive_normal_readings(r, 1);
        QCOMPARE(pm_match_text(4, r.value[4], r.value[5]), rl);
        QCOMPARE(pm_match_text(5, r.value[4], r.value[5]), vswr);
    }

    void clamp_verdict_and_texts()
    {
        pm_setting s{};
        s.lmt_en = 1;
        // -55 lies below the range of -50 to 20. Its plotted value of -40 lies inside, so judging
        // the clamped value would wrongly pass it.
        s.records[0] = {-55, 0, 0, -50, 20, 1};
        s.records[2] = {10, 0, 0, -50, 20, 0};
        const pm_reading_set& set = pm_reading_set_of(0);
        pm_judge(s, set);
        QCOMPARE(pm_clamped(set, 0, -55), -40.0); // plotted at the axis floor...
        QCOMPARE(int(s.records[0].pass), 0);      // ...judged on the value sent
        QCOMPARE(int(s.records[2].pass), 1);
        // With limits switched off, the same -55 passes.
        s.lmt_en = 0;
        pm_judge(s, set);
        QCOMPARE(int(s.records[0].pass), 1);

        QCOMPARE(pm_power_text(-12.345, 0), QStringLiteral("-12.345 dBm"));
        QCOMPARE(pm_power_text(0, 1), QStringLiteral("1.000 mW"));
        QCOMPARE(pm_power_text(30, 1), QStringLiteral("1000.000 mW"));
        // -40 dBm is 0.0001 mW, below the three decimals shown.
        QCOMPARE(pm_power_text(-40, 1), QStringLiteral("0.000 mW"));

        s.plot_interval = 0; // only a file could bring it: never divides by zero
        s.plot_total_seconds = 0;
        // Two samples is the result even with no interval and no duration, so the axis keeps a
        // start and an end.
        QCOMPARE(pm_axis_samples(s), 2);
        s.plot_interval = 2;
        s.plot_total_seconds = 7;
        // 7 seconds at 2 per sample is 3.5, and the part sample is dropped.
        QCOMPARE(pm_axis_samples(s), 3);
        QCOMPARE(pm_plot_view_of(2, 1).curve, 1);
        QCOMPARE(pm_plot_view_of(2, 1).y_min, -30.0);
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc file included after
// it is required because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(tst_pm_protocol)
#include "tst_pm_protocol.moc"
