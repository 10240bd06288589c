// DSP board access layer (sweep path and utilities) and the boot-loader host, driven
// by a fake board: scripted blocks and a scripted UART.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/dsp_board.h"
#include "engine/dsp_boot.h"

#include <QtTest>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

namespace {
// A board whose blocks and UART answers the test scripts.
class fake_board : public dsp_link
{
public:
    // Each inner vector is one block's payload, and read_block() writes it to the buffer with no
    // length check, so it must fit in the block behind the two leading bytes.
    std::vector<std::vector<float>> blocks;  // handed out in order, then zeros
    // Counts reads past the end of the script too, so a test can tell how many blocks a sweep
    // fetched.
    int block_reads = 0;
    std::deque<int> answers;                 // one byte each; negative: that read result
    std::vector<unsigned char> sent;
    int reads = 0;

    // The block number is ignored: only the order of the reads decides which data comes back, so a
    // test must queue its blocks in the order the code fetches them.
    bool read_block(int, char* buffer) override
    {
        // Zeroing first leaves the two leading bytes and whatever the script does not fill at 0.
        // The floats start at byte 2, so float i sits at 2 + 4 * i, an unaligned place that has to
        // be filled with memcpy.
        std::memset(buffer, 0, k_dsp_block_bytes);
        if (block_reads < static_cast<int>(blocks.size()))
            for (size_t i = 0; i < blocks[block_reads].size(); ++i)
                std::memcpy(buffer + 2 + 4 * i, &blocks[block_reads][i], 4);
        ++block_reads;
        return true;
    }
    // Hands out one byte per call whatever count is asked for, and fails at once on an empty queue
    // instead of waiting out the timeout, so the tests of a silent line take no time.
    int uart_read(char* buffer, int, int) override
    {
        ++reads;
        if (answers.empty())
            return -1;
        const int v = answers.front();
        answers.pop_front();
        // The entry is already taken off the queue, so one negative number stands for exactly one
        // failed read and the next call goes on with the answer behind it. The buffer stays
        // untouched.
        if (v < 0)
            return v;
        *buffer = static_cast<char>(v);
        return 1;
    }
    int uart_write(const char* buffer, int count) override
    {
        sent.insert(sent.end(), buffer, buffer + count);
        return count;
    }
    // Queues the low byte first, the order in which the host puts a word together: 0x5253590B goes
    // out as 0B 59 53 52.
    void answer_word(uint32_t w)
    {
        for (int i = 0; i < 4; ++i)
            answers.push_back((w >> (8 * i)) & 0xFF);
    }
    // The DSP's side of the start-word and ping handshakes.
    void answer_sync()
    {
        // The order mirrors sync_bytes(): 0x52 answers the start byte 0x58, then come the
        // acknowledged ping opcode, the count 2 and the words 1 and 2. Command answers must be
        // queued after these 17 bytes, or the handshake would consume them.
        answers.push_back(0x52);
        answer_word(0x5253590Bu);
        answer_word(2);
        answer_word(1);
        answer_word(2);
    }
};

// Assembles a boot image by chained calls. The calls return a reference to the builder, so a test
// that chains on a temporary has to copy `bytes` within the same statement, as `const auto img =
// ...bytes` does.
struct image_builder
{
    std::vector<unsigned char> bytes;
    image_builder& word(uint32_t w)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back((w >> (8 * i)) & 0xFF);
        return *this;
    }
    // Appends bytes as they are, without padding to a word; a section's payload has to be filled
    // up by the caller so that the next opcode starts where the host looks for it.
    image_builder& raw(std::initializer_list<unsigned char> b)
    {
        bytes.insert(bytes.end(), b);
        return *this;
    }
};

// Spells out the expected wire bytes by shifts, so the result does not depend on the byte order of
// the machine running the test: 0x58535901 gives 01 59 53 58.
std::vector<unsigned char> le(uint32_t w)
{
    return {static_cast<unsigned char>(w), static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w >> 16),
            static_cast<unsigned char>(w >> 24)};
}

// Bytes the host sends for the start-word and ping handshakes.
std::vector<unsigned char> sync_bytes()
{
    // The start byte goes alone, not as a word. With the four words after it a handshake that
    // succeeds at the first try is 17 bytes long.
    std::vector<unsigned char> out{0x58};
    for (uint32_t w : {0x5853590Bu, 2u, 1u, 2u}) {
        const auto b = le(w);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// The host's opcodes carry 0x58 in the top byte; the board acknowledges with the same word and
// 0x52 there, which is what ais_opcode_ack() computes for the scripted answers.
constexpr uint32_t op_section_load = 0x58535901u, op_request_crc = 0x58535902u, op_jump_close = 0x58535906u,
                   op_set = 0x58535907u, op_start_over = 0x58535908u, op_function_execute = 0x5853590Du;
} // namespace

class tst_engine_dsp : public QObject
{
    Q_OBJECT

    fake_board board;

private slots:
    // Qt Test calls this before each test function and again for each data row, so no queued
    // answer or sent byte carries over from one row to the next.
    void init()
    {
        load_default_system_para();
        // Assigning replaces the contents but keeps the object's address. A test can therefore
        // renew the board halfway through without setting the link again.
        board = fake_board();
        dsp_set_link(&board);
        g_debug_mode = 0;
    }
    // Takes the link away after each row, so that the access layer does not keep a pointer to a
    // board that goes away with the test object.
    void cleanup() { dsp_set_link(nullptr); }

    // Without a link, writes report success, block reads succeed with zeros, and UART reads and
    // opening a serial port fail with -1. The self-test below builds on these zero blocks.
    void desktop_answers()
    {
        dsp_set_link(nullptr);
        QCOMPARE(dsp_write_reg(g_dsp_handle, 252, 10), 1);
        char block[k_dsp_block_bytes];
        // A non-zero fill, so that the zeros found afterwards must have been written by the call.
        std::memset(block, 0x55, sizeof block);
        QVERIFY(dsp_read_block(g_dsp_handle, 30, block));
        QCOMPARE(block[0], char(0));
        QCOMPARE(block[k_dsp_block_bytes - 1], char(0));
        char c;
        QCOMPARE(dsp_uart_read(g_dsp_handle, &c, 1, 1000), -1);
        QCOMPARE(dsp_uart_write(g_dsp_handle, "ab", 2), 2);
        QCOMPARE(serial_open("/dev/ttyUSB4"), -1);
        QCOMPARE(serial_set_params(-1, 8, 1, 'N'), 1);
    }

    void freq_step_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("measured");
        QTest::addColumn<double>("dt");
        // All 551 points are measured: 5999 MHz over 550 intervals is 59990 / 5500, about 10.907
        // MHz, and the time step is 1 / (step * 2048).
        QTest::newRow("1-6000 MHz, 551") << 1.0 << 6000.0 << 551 << 59990.0 / 5500.0 << true << 551
                                         << 1.0 / (59990.0 / 5500.0 * 2048);
        // 0.5 MHz over 136 intervals would need steps of about 0.0037 MHz. The step comes back as
        // 0.01 instead, with false and only 6 measured points; post_processing() relies on this
        // same case to get a sweep that must be resampled.
        QTest::newRow("0.5 MHz span, 137") << 1000.0 << 1000.5 << 137 << 0.01 << false << 6 << 1.0 / 40.96;
    }
    void freq_step()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, points);
        QFETCH(double, step);
        QFETCH(bool, ok);
        QFETCH(int, measured);
        QFETCH(double, dt);
        double got = 0;
        int out = 0;
        QCOMPARE(calc_freq_step(start, stop, points, &got, &out), ok);
        QVERIFY(std::fabs(got - step) < 1e-12);
        QCOMPARE(out, measured);
        // The time step is no output argument but a global that calc_freq_step() sets on the side,
        // also when it returns false.
        QVERIFY(std::fabs(g_dtf_time_step - dt) < 1e-12);
    }

    // A sweep the board measured in full is stored as it came.
    void sweep_stored_unchanged_data()
    {
        QTest::addColumn<int>("points_index");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QString::number(g_points_table[i]))) << i;
    }
    void sweep_stored_unchanged()
    {
        QFETCH(int, points_index);
        g_signal_setting.points_index = points_index;
        const int n = current_points();
        // The three columns arrive as separate blocks in the order phase, magnitude, gain, and c
        // is also the column's index in g_dsp_raw.
        for (int c = 0; c < 3; ++c) {
            // The phases run from 349 to 355, and those from 351 up would turn into -9 to -5 if
            // the wrap step ran. Together with the non-zero gains this shows that a fully measured
            // sweep skips the post-processing.
            std::vector<float> b(1024);
            for (int i = 0; i < 1024; ++i)
                b[i] = (c == 0) ? float(355.0 - (i % 7)) : float(c * 10 + i * 0.001);
            board.blocks.push_back(b);
        }
        // The points from 1024 to 1102 of all three columns share a fourth block, 79 values each:
        // phase from 0, magnitude from 79, gain from 158. Gain point 1102 is therefore value 158 +
        // 78 = 236, which is -1236.
        std::vector<float> extra(237);
        for (int i = 0; i < 237; ++i)
            extra[i] = float(-1000 - i);
        board.blocks.push_back(extra);
        g_sweep_slot = 3;
        QVERIFY(process_dsp_sweep());
        // The fourth block is queued for every row but fetched only when the sweep needs more than
        // 1024 points.
        QCOMPARE(board.block_reads, n >= 1103 ? 4 : 3);
        for (int i = 0; i < std::min(n, 1024); ++i) {
            QCOMPARE(g_dsp_raw[3][0][i], double(float(355.0 - (i % 7))));
            QCOMPARE(g_dsp_raw[3][2][i], double(float(20 + i * 0.001)));
        }
        if (n >= 1103) {
            QCOMPARE(g_dsp_raw[3][0][1024], -1000.0);
            QCOMPARE(g_dsp_raw[3][1][1024], -1079.0);
            QCOMPARE(g_dsp_raw[3][2][1102], -1236.0);
        }
    }

    // Fewer measured points than requested: phase wrap, gain folded into the
    // magnitude, and the columns resampled onto the sweep.
    void post_processing()
    {
        double phase[8] = {355.0, 350.0, 360.0, 10.0, 359.9};
        double mag[8] = {2.0, 1.0, 1.0, 1.0, 1.0};
        double gain[8] = {6.0206, 0.0, 20.0, 0.0, 0.0};
        // As many points measured as requested: the wrap and the gain folding still happen, while
        // the resampling lands on the measured points and so leaves the values readable one by
        // one.
        dsp_post_process(phase, mag, gain, 5, 5, 100.0, 104.0);
        // 355 and 359.9 become -5 and -0.1, while 350 and 360 themselves stay: the wrap takes what
        // lies strictly between these two bounds.
        QCOMPARE(phase[0], -5.0);
        QVERIFY(std::fabs(phase[1] - 350.0) < 1e-9);
        QVERIFY(std::fabs(phase[2] - 360.0) < 1e-9);
        QVERIFY(std::fabs(phase[4] + 0.1) < 1e-9);
        // 2.0 at 6.0206 dB is 2 / 10^(6.0206 / 20), about 1; the wider tolerance covers the
        // rounded decibel figure. At 20 dB the magnitude 1 becomes 0.1.
        QVERIFY(std::fabs(mag[0] - 1.0) < 1e-4);
        QVERIFY(std::fabs(mag[2] - 0.1) < 1e-9);
        // Once the gain is folded in, its column must read 0, or it would be taken out a second
        // time when the columns are turned into a reflection.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(gain[i], 0.0);
        QCOMPARE(g_freq_axis[0], 100.0);
        QVERIFY(std::fabs(g_freq_axis[4] - 104.0) < 1e-12);

        // Through the sweep: 0.5 MHz in 137 points is measured as 6 points and
        // resampled onto 137 over the whole range.
        g_signal_setting.points_index = 0;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1000.5;
        // Constant columns stay constant under interpolation, so a deviation at any of the 137
        // points means that values beyond the 6 measured ones or outside the range got in.
        std::vector<float> p(1024, 10.0f), m(1024, 1.0f), g(1024, 0.0f);
        board.blocks = {p, m, g};
        g_sweep_slot = 1;
        QVERIFY(process_dsp_sweep());
        QCOMPARE(g_freq_axis[0], 1000.0);
        QVERIFY(std::fabs(g_freq_axis[136] - 1000.5) < 1e-9);
        for (int i = 0; i < 137; ++i) {
            QVERIFY(std::fabs(g_dsp_raw[1][0][i] - 10.0) < 1e-9);
            QVERIFY(std::fabs(g_dsp_raw[1][1][i] - 1.0) < 1e-9);
        }
    }

    // A short sweep whose phase rises from 342 to 357 degrees in steps of 3 over its six
    // measured points; the wrap step turns 351, 354, 357 into -9, -6, -3. The resampled
    // phase follows the measured points the short way round, never back through the
    // circle between 348 and -9.
    void post_processing_follows_the_phase_across_a_wrap()
    {
        g_signal_setting.points_index = 0;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1000.5;
        std::vector<float> p(1024, 0.0f), m(1024, 1.0f), g(1024, 0.0f);
        // Entries after the sixth stay 0, far from the expected curve, so using more than the six
        // measured points would show.
        for (int k = 0; k < 6; ++k)
            p[k] = 342.0f + 3.0f * k;
        board.blocks = {p, m, g};
        g_sweep_slot = 0;
        QVERIFY(process_dsp_sweep());
        for (int i = 0; i < 137; ++i) {
            // Point i lies at i * 5 / 136 measured steps. Point 68 is at 2.5, halfway between 348
            // and 351, so 349.5 is expected; averaging 348 with the wrapped -9 directly would give
            // 169.5.
            const double expected = 342.0 + 3.0 * (i * 5.0 / 136.0);
            // Compares modulo 360, since the result may come out on either side of the wrap: -10.5
            // and 349.5 are the same angle.
            const double off = std::remainder(g_dsp_raw[0][0][i] - expected, 360.0);
            QVERIFY2(std::fabs(off) < 1e-6, qPrintable(QStringLiteral("point %1: %2 degrees, not %3")
                                                             .arg(i).arg(g_dsp_raw[0][0][i]).arg(expected)));
        }
    }

    void crc_words()
    {
        const uint32_t text[2] = {0x31323334u, 0x35363738u};  // "12345678" big-endian
        QCOMPARE(crc32_words(text, 2), 0x49E3C2FBu);
        QCOMPARE(crc32_words(text, 0), 0xFFFFFFFFu);
        // A negative count is treated like an empty run, so the null pointer must not be read.
        QCOMPARE(crc32_words(nullptr, -3), 0xFFFFFFFFu);
    }

    // A peak is recorded only once the values fell a whole unit below it, a valley
    // once they rose a whole unit above it; v[0] takes no part.
    void peaks_and_valleys()
    {
        // The peak 3.0 at index 4 counts once 1.95 lies 1.05 below it, and the valley 0.5 at index
        // 8 once 1.6 lies 1.1 above it. The climb from 0.0 at index 1 records no valley.
        const float v[] = {9.0f, 0.0f, 1.0f, 2.0f, 3.0f, 2.5f, 2.1f, 1.95f, 0.5f, 1.6f};
        // One array holds both lists: peaks from 0, valleys from k_dsp_extrema.
        std::vector<dsp_extremum> lists(2 * k_dsp_extrema);
        // Starting at 77 shows that the call sets both counters itself instead of adding to what
        // it finds.
        uint16_t counters[2] = {77, 77};
        find_peaks_valleys(0.2f, 10, v, counters, lists.data());
        QCOMPARE(counters[0], uint16_t(1));
        QCOMPARE(counters[1], uint16_t(1));
        QCOMPARE(lists[0].index, uint16_t(4));
        QCOMPARE(lists[0].value, 3.0f);
        QCOMPARE(lists[k_dsp_extrema].index, uint16_t(8));
        QCOMPARE(lists[k_dsp_extrema].value, 0.5f);
        // A fall of 0.9 is not enough.
        find_peaks_valleys(0.2f, 7, v, counters, lists.data());
        QCOMPARE(counters[0], uint16_t(0));
        // With a count of 1 there is only v[0], which takes no part, so both lists are empty.
        find_peaks_valleys(0.2f, 1, v, counters, lists.data());
        QCOMPARE(counters[0], uint16_t(0));
        QCOMPARE(counters[1], uint16_t(0));
    }

    void histogram_width()
    {
        // The histogram keeps its counts between calls and init() does not call this reset, so the
        // test clears them before it starts and again at its end.
        diff_histogram_reset();
        const float flat[] = {0, 0, 0, 0, 0, 0};
        float w = -1;
        diff_histogram_width(flat, 6, &w);
        QCOMPARE(w, 1.0f);
        const float steps[] = {0, 1, 0, 1, 0, 1};
        diff_histogram_width(steps, 6, &w);  // accumulates on the earlier call
        QCOMPARE(w, 2.0f);
        // Differences of 5000 leave the width at 2: a single large jump does not widen it.
        const float jump[] = {0, 5000, 0};
        diff_histogram_width(jump, 3, &w);
        QCOMPARE(w, 2.0f);
        diff_histogram_reset();
    }

    void selftest_on_zero_blocks()
    {
        dsp_set_link(nullptr);
        // The self-test overwrites the global gain table, here with zeros from the zero blocks, so
        // the table is saved and put back for the tests that follow.
        double keep[6];
        std::copy(g_gain_table, g_gain_table + 6, keep);
        g_dsp_selftest = dsp_selftest_state{};
        rf_selftest();
        QVERIFY(g_dsp_selftest.board_fault);
        QVERIFY(g_dsp_selftest.multiple_gain_fault);
        QVERIFY(!g_dsp_selftest.level_fault);
        QCOMPARE(g_dsp_selftest.retries, 0);
        for (double g : g_gain_table)
            QCOMPARE(g, 0.0);
        // Initialising the board clears the two gain faults the self-test has just raised.
        dsp_board_init();
        QVERIFY(!g_dsp_selftest.gain_fault && !g_dsp_selftest.multiple_gain_fault);
        QVERIFY(g_dsp_selftest.board_fault);  // kept by the board initialisation
        QCOMPARE(g_scan_speed, uint8_t(0));
        std::copy(keep, keep + 6, g_gain_table);
    }

    // --- boot loader -----------------------------------------------------------------

    void boot_bad_magic_sends_nothing()
    {
        // The magic word is checked before the start byte goes out, so an image that is wrong,
        // shorter than one word or null leaves the line silent.
        const auto img = image_builder().word(0x12345678u).word(op_jump_close).bytes;
        QCOMPARE(ais_boot_dsp(img.data(), img.size()), -1);
        QVERIFY(board.sent.empty());
        QCOMPARE(ais_boot_dsp(img.data(), 2), -1);
        QCOMPARE(ais_boot_dsp(nullptr, 100), -1);
        QVERIFY(board.sent.empty());
    }

    void boot_silent_line_fails_at_start()
    {
        const auto img = image_builder().word(k_ais_magic).word(op_jump_close).word(0).bytes;
        QCOMPARE(ais_boot_dsp(img.data(), img.size()), -1);
        QCOMPARE(board.sent, std::vector<unsigned char>{0x58});
        // A failed read ends the start phase at once, without resending; only a wrong byte leads
        // to another start byte, as the next test shows.
        QCOMPARE(board.reads, 1);
    }

    void boot_start_word_resent_until_answered()
    {
        // Each of the two wrong bytes costs one more start byte, so three 0x58 go out before 0x52
        // is seen.
        board.answers = {0x00, 0x13};
        board.answer_sync();
        board.answer_word(ais_opcode_ack(op_jump_close));
        const auto img = image_builder().word(k_ais_magic).word(op_jump_close).word(0x11800000u).bytes;
        QCOMPARE(ais_boot_dsp(img.data(), img.size()), 1);
        QCOMPARE(board.sent[0], 0x58);
        QCOMPARE(board.sent[1], 0x58);
        QCOMPARE(board.sent[2], 0x58);
        QCOMPARE(board.sent[3], 0x0B);  // then the ping opcode
    }

    // A line that babbles forever does not keep the host forever.
    void boot_babbling_line_bounded()
    {
        // Far more wrong bytes than the host may try, so it stops at its own limit and not because
        // the queue ran dry.
        for (int i = 0; i < 5000; ++i)
            board.answers.push_back(0x00);
        const auto img = image_builder().word(k_ais_magic).word(op_jump_close).word(0).bytes;
        QCOMPARE(ais_boot_dsp(img.data(), img.size()), -1);
        // The first start byte plus k_ais_max_resync repetitions.
        QCOMPARE(static_cast<int>(board.sent.size()), k_ais_max_resync + 1);

        // Nor does one that answers every opcode with the wrong word.
        board = fake_board();
        board.answer_sync();
        for (int i = 0; i < 5000; ++i)
            board.answer_word(0xDEADBEEFu);
        QCOMPARE(ais_boot_dsp(img.data(), img.size()), -1);
    }

    void boot_commands_sent_as_image_says()
    {
        board.answer_sync();
        // Only opcodes are acknowledged. Addresses, sizes, payload and arguments get no answer, so
        // queueing one for them would shift every later acknowledgement.
        for (uint32_t op : {op_section_load, op_function_execute, op_set, op_jump_close})
            board.answer_word(ais_opcode_ack(op));
        image_builder b;
        b.word(k_ais_magic);
        b.word(op_section_load).word(0x80000000u).word(5).raw({1, 2, 3, 4, 5, 0, 0, 0});
        // The upper half of the word is the number of arguments, 2, and the lower half is 7.
        // Reading another count would make the host take an argument for an opcode, or the next
        // opcode for an argument.
        b.word(op_function_execute).word((2u << 16) | 7u).word(0xA1u).word(0xA2u);
        b.word(op_set).word(1).word(2).word(3).word(4);
        b.word(op_jump_close).word(0x11800000u);
        QCOMPARE(ais_boot_dsp(b.bytes.data(), b.bytes.size()), 1);

        std::vector<unsigned char> expect = sync_bytes();
        auto add = [&expect](std::vector<unsigned char> v) { expect.insert(expect.end(), v.begin(), v.end()); };
        add(le(op_section_load));
        add(le(0x80000000u));
        add(le(5));
        add({1, 2, 3, 4, 5, 0, 0, 0});  // 5 bytes go as 8
        add(le(op_function_execute));
        add(le((2u << 16) | 7u));
        add(le(0xA1u));
        add(le(0xA2u));  // exactly two argument words
        add(le(op_set));
        for (uint32_t w : {1u, 2u, 3u, 4u})
            add(le(w));
        add(le(op_jump_close));
        add(le(0x11800000u));
        // Comparing the whole stream catches missing, added and reordered bytes alike.
        QCOMPARE(board.sent, expect);
    }

    void boot_request_crc_data()
    {
        QTest::addColumn<bool>("match");
        QTest::newRow("match continues after the seek word") << true;
        QTest::newRow("mismatch starts over at the seek target") << false;
    }
    void boot_request_crc()
    {
        QFETCH(bool, match);
        board.answer_sync();
        board.answer_word(ais_opcode_ack(op_request_crc));
        // The board's CRC follows the acknowledgement of the request. If it differs from the
        // image's 0xCAFEF00D, the host sends Start Over, which needs an acknowledgement of its own
        // before the next command.
        board.answer_word(match ? 0xCAFEF00Du : 0x0BADu);  // the board's CRC
        if (!match)
            board.answer_word(ais_opcode_ack(op_start_over));
        board.answer_word(ais_opcode_ack(op_jump_close));
        image_builder b;
        b.word(k_ais_magic).word(op_request_crc).word(0xCAFEF00Du);
        // Seek word: +8 skips the two words after it, where a broken command sits.
        b.word(match ? 0u : 8u);
        // If the seek were not followed, the host would meet 0x12345678 as an opcode and the boot
        // would fail.
        if (!match)
            b.word(0x12345678u).word(0x9ABCDEF0u);
        b.word(op_jump_close).word(0x11800000u);
        QCOMPARE(ais_boot_dsp(b.bytes.data(), b.bytes.size()), 1);
        const auto start_over = le(op_start_over);
        const bool sent_start_over =
            std::search(board.sent.begin(), board.sent.end(), start_over.begin(), start_over.end()) != board.sent.end();
        QCOMPARE(sent_start_over, !match);
    }

    // A board whose every CRC disagrees, with an image that seeks back to the request
    // each time: the host gives up after a bounded number of restarts, with the
    // board's answers still queued (it stopped on its own, not for want of answers).
    void boot_crc_mismatch_bounded()
    {
        board.answer_sync();
        for (int i = 0; i < 1000; ++i) {
            board.answer_word(ais_opcode_ack(op_request_crc));
            board.answer_word(0x0BADu);
            board.answer_word(ais_opcode_ack(op_start_over));
        }
        image_builder b;
        // Seek -12: back over the seek word, the CRC word and the opcode.
        b.word(k_ais_magic).word(op_request_crc).word(0xCAFEF00Du).word(static_cast<uint32_t>(-12));
        b.word(op_jump_close).word(0x11800000u);
        QCOMPARE(ais_boot_dsp(b.bytes.data(), b.bytes.size()), -1);
        QVERIFY(!board.answers.empty());
        const auto start_over = le(op_start_over);
        int restarts = 0;
        // Stepping one byte past the start of each match keeps the search from finding the same
        // Start Over again.
        for (auto it = board.sent.begin();
             (it = std::search(it, board.sent.end(), start_over.begin(), start_over.end())) != board.sent.end(); ++it)
            ++restarts;
        QCOMPARE(restarts, k_ais_max_crc_restarts);
    }

    // The image ends before Jump & Close, or a section claims more bytes than the
    // image holds: the host stops without reading past the end.
    void boot_short_image_fails_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("no jump and close") << 0;
        QTest::newRow("section past the end") << 1;
        QTest::newRow("jump and close without its word") << 2;
        QTest::newRow("unknown opcode") << 3;
    }
    void boot_short_image_fails()
    {
        QFETCH(int, variant);
        board.answer_sync();
        for (int i = 0; i < 4; ++i)
            board.answer_word(ais_opcode_ack(variant == 2 ? op_jump_close : op_set));
        image_builder b;
        b.word(k_ais_magic);
        // The Set command is complete and acknowledged, so the failure comes from finding no
        // further opcode in the image.
        if (variant == 0)
            b.word(op_set).word(1).word(2).word(3).word(4);
        else if (variant == 1)
            b.word(op_section_load).word(0).word(0x7FFFFFF0u).raw({1, 2});
        else if (variant == 2)
            b.word(op_jump_close);
        else
            b.word(0x5853590Bu);  // a ping in the command stream
        // A heap copy of exactly the image, so that any over-read is caught.
        std::vector<unsigned char> exact(b.bytes);
        QCOMPARE(ais_boot_dsp(exact.data(), exact.size()), -1);
        // An unknown opcode is refused before it is sent. The ping's low byte 0x0B occurs once in
        // the handshake, so a second one would mean that the image's ping went out.
        if (variant == 3) {
            const auto ping = le(0x5853590Bu);
            QCOMPARE(std::count(board.sent.begin(), board.sent.end(), ping[0]), 1L);  // only in the ping handshake
        }
    }

    void boot_opcode_failures_limited_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("result");
        QTest::newRow("ten failures then the answer") << 10 << 1;
        QTest::newRow("the eleventh failure ends it") << 11 << -1;
    }
    void boot_opcode_failures_limited()
    {
        QFETCH(int, failures);
        QFETCH(int, result);
        board.answer_sync();
        // Each -1 fails one attempt at the opcode. In the second row the right answer is queued
        // behind the eleventh failure, but the host has given up by then.
        for (int i = 0; i < failures; ++i)
            board.answers.push_back(-1);
        board.answer_word(ais_opcode_ack(op_jump_close));
        const auto img = image_builder().word(k_ais_magic).word(op_jump_close).word(0x11800000u).bytes;
        QCOMPARE(ais_boot_dsp(img.data(), img.size()), result);
    }

    void boot_helpers()
    {
        QCOMPARE(ais_opcode_ack(0x58535901u), 0x52535901u);
        QCOMPARE(ais_xmt_start(8), 0x58u);
        QCOMPARE(ais_rcv_start(8), 0x52u);
        // A section's payload goes out in whole words: 5 bytes are sent as 8, and 8 stay 8.
        QCOMPARE(ais_round_up(5, 4), 8u);
        QCOMPARE(ais_round_up(8, 4), 8u);
        const unsigned char b[4] = {0x54, 0x49, 0x50, 0x41};
        QCOMPARE(ais_word_le(b), k_ais_magic);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_engine_dsp)
#include "tst_engine_dsp.moc"
