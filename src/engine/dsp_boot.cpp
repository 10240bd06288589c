/*
 * Plays the host's side of an AIS boot over the DSP's UART, taking the commands from an image in
 * memory. ais_boot_dsp checks the magic word, synchronises the line, pings, and then handles one
 * command at a time: opcode handshake first, operands or data after it through run_command. The
 * position in the image is kept in the shared g_boot, so only one boot can run at a time, and its
 * overrun flag stays set once a read has passed the end.
 */
#include "engine/dsp_boot.h"

#include "app/state/state_globals.h"
#include "engine/dsp_board.h"

namespace {
enum : uint32_t {
    op_section_load = 0x58535901u,
    op_request_crc = 0x58535902u,
    op_enable_crc = 0x58535903u,
    op_disable_crc = 0x58535904u,
    op_jump = 0x58535905u,
    op_jump_close = 0x58535906u,
    op_set = 0x58535907u,
    op_start_over = 0x58535908u,
    op_section_load_alt = 0x58535909u,
    op_section_fill = 0x5853590Au,
    op_function_execute = 0x5853590Du,
    op_three_words = 0x58535914u,
    op_nothing = 0x58535963u,
};

// The image being booted and the position in it (one boot at a time).
struct boot_image
{
    const unsigned char* data = nullptr;
    size_t length = 0;
    size_t pos = 0;
    bool overrun = false;  // a read went past the end of the image
    int crc_restarts = 0;
};
// Holds a pointer to the caller's image, not a copy, so the image must stay valid until
// ais_boot_dsp returns.
boot_image g_boot;

// Returns 0 past the end, which is also a possible word, so callers have to look at overrun before
// using the result.
uint32_t read_word()
{
    if (g_boot.overrun || g_boot.pos + 4 > g_boot.length) {
        g_boot.overrun = true;
        return 0;
    }
    const uint32_t w = ais_word_le(g_boot.data + g_boot.pos);
    g_boot.pos += 4;
    return w;
}

bool skip_bytes(size_t n)
{
    // Compared with what is left rather than adding n to pos, so a huge n cannot wrap around.
    if (g_boot.overrun || n > g_boot.length - g_boot.pos) {
        g_boot.overrun = true;
        return false;
    }
    g_boot.pos += n;
    return true;
}

int write_byte(unsigned char b)
{
    const char c = static_cast<char>(b);
    return dsp_uart_write(g_dsp_handle, &c, 1) < 0 ? -1 : 0;
}

int receive_word(uint32_t* word)
{
    // All four bytes must arrive; on failure the caller's word is left unchanged.
    unsigned char b[4];
    if (ais_receive_bytes(b, 0, 4, k_ais_timeout_ms) != 0)
        return -1;
    *word = ais_word_le(b);
    return 0;
}

// Sends the next n words of the image; false when the image ends first.
bool send_image_words(int n)
{
    for (int i = 0; i < n; ++i) {
        const uint32_t w = read_word();
        // Tested before sending, so the placeholder zero of a failed read never goes out; words
        // sent earlier are not taken back.
        if (g_boot.overrun)
            return false;
        ais_send_word(static_cast<int>(w), 0, 4);
    }
    return true;
}

// A new opcode needs a case both here and in run_command; without one here the boot stops before
// the opcode is sent.
bool known_opcode(uint32_t op)
{
    switch (op) {
    case op_section_load: case op_request_crc: case op_enable_crc: case op_disable_crc:
    case op_jump: case op_jump_close: case op_set: case op_start_over:
    case op_section_load_alt: case op_section_fill: case op_function_execute:
    case op_three_words: case op_nothing:
        return true;
    default:
        return false;
    }
}

// Acts on one command after its opcode handshake: 0 to go on, 1 after Jump & Close,
// -1 on failure.
int run_command(uint32_t op)
{
    switch (op) {
    case op_section_load:
    case op_section_load_alt: {
        const uint32_t address = read_word();
        const uint32_t size = read_word();
        if (g_boot.overrun)
            return -1;
        ais_send_word(static_cast<int>(address), 0, 4);
        ais_send_word(static_cast<int>(size), 0, 4);
        // The board is told the exact size, but the data goes out in whole words: a size of 10
        // sends 12 bytes, which also puts pos at the next command.
        const uint32_t padded = ais_round_up(size, 4);
        // Rounding a size near the 32-bit limit wraps to a small number, which the first test
        // catches; the second keeps the data inside the image.
        if (padded < size || padded > g_boot.length - g_boot.pos)
            return -1;
        ais_send_bytes(g_boot.data, static_cast<int>(g_boot.pos), static_cast<int>(padded));
        g_boot.pos += padded;
        return 0;
    }
    case op_request_crc: {
        unsigned char b[4];
        if (ais_receive_bytes(b, 0, 4, k_ais_timeout_ms) != 0)
            return -1;
        // The board's value is read from the line first, then the expected one from the image. A
        // seek word follows it, skipped when the two match.
        const uint32_t board_crc = ais_word_le(b);
        const uint32_t image_crc = read_word();
        if (g_boot.overrun)
            return -1;
        if (board_crc == image_crc)
            return skip_bytes(4) ? 0 : -1;
        // Counts restarts over the whole boot, not per section, so repeated mismatches cannot loop
        // forever.
        if (++g_boot.crc_restarts > k_ais_max_crc_restarts)
            return -1;
        if (ais_sync_opcode(op_start_over) != 0)
            return -1;
        const int32_t seek = static_cast<int32_t>(read_word());
        if (g_boot.overrun)
            return -1;
        // The seek is signed and counts from just after its own word: at position 120, a seek of
        // -100 leads to 20. The signed 64-bit sum allows a negative target to be rejected before
        // the conversion to size_t.
        const long long target = static_cast<long long>(g_boot.pos) + seek;
        if (target < 0 || target > static_cast<long long>(g_boot.length))
            return -1;
        g_boot.pos = static_cast<size_t>(target);
        return 0;
    }
    // These have no operands, so the opcode handshake was already the whole command.
    case op_enable_crc:
    case op_disable_crc:
    case op_start_over:
    case op_nothing:
        return 0;
    case op_jump:
        return send_image_words(1) ? 0 : -1;
    case op_jump_close:
        return send_image_words(1) ? 1 : -1;
    case op_set:
    case op_section_fill:
        return send_image_words(4) ? 0 : -1;
    case op_function_execute: {
        // The upper half of the header is the number of argument words: 0x00030001 is followed by
        // three.
        const uint32_t header = read_word();
        if (g_boot.overrun)
            return -1;
        ais_send_word(static_cast<int>(header), 0, 4);
        return send_image_words(static_cast<int>(header >> 16)) ? 0 : -1;
    }
    case op_three_words:
        return send_image_words(3) ? 0 : -1;
    default:
        return -1;
    }
}
} // namespace

uint32_t ais_opcode_ack(uint32_t opcode)
{
    // Replaces the low half of the top byte with 2, so 0x58535901 is acknowledged as 0x52535901.
    return (opcode & 0xF0FFFFFFu) | 0x02000000u;
}

uint32_t ais_xmt_start(int width)
{
    // Keeps the topmost width bits of the pattern; width must be 1 to 32, and the start handshake
    // uses 8.
    return k_ais_xmt_start >> (32 - width);
}

uint32_t ais_rcv_start(int width)
{
    return k_ais_rcv_start >> (32 - width);
}

uint32_t ais_round_up(uint32_t size, uint32_t m)
{
    // 10 rounded to a multiple of 4 gives 12, and 12 stays 12. The sum can wrap for very large
    // sizes, so run_command checks the result.
    return (size + m - 1) / m * m;
}

uint32_t ais_word_le(const unsigned char* b)
{
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

int ais_send_word(int value, int offset, int count)
{
    const uint32_t v = static_cast<uint32_t>(value);
    // Lowest byte first; offset and count select bytes within the word, and positions past the
    // fourth are ignored.
    for (int i = offset; i < offset + count && i < 4; ++i)
        write_byte(static_cast<unsigned char>((v >> (8 * i)) & 0xFFu));
    return 0;
}

int ais_send_bytes(const unsigned char* data, int offset, int count)
{
    for (int i = 0; i < count; ++i)
        write_byte(data[offset + i]);
    return 0;
}

int ais_receive_bytes(unsigned char* buffer, int offset, int count, int timeout_ms)
{
    // The time-out applies to each byte separately, so the whole wait can last count times as
    // long.
    for (int i = 0; i < count; ++i) {
        char c = 0;
        // Anything but one byte (a time-out, an error, or nothing) is a failure.
        if (dsp_uart_read(g_dsp_handle, &c, 1, timeout_ms) != 1)
            return -1;
        buffer[offset + i] = static_cast<unsigned char>(c);
    }
    return 0;
}

int ais_sync_start_word()
{
    const unsigned char xmt = static_cast<unsigned char>(ais_xmt_start(8));
    const unsigned char rcv = static_cast<unsigned char>(ais_rcv_start(8));
    // A wrong byte is answered by another try, up to k_ais_max_resync more, but silence ends the
    // handshake at once.
    for (int attempt = 0; attempt <= k_ais_max_resync; ++attempt) {
        write_byte(xmt);
        unsigned char answer = 0;
        if (ais_receive_bytes(&answer, 0, 1, k_ais_timeout_ms) != 0)
            return -1;
        if (answer == rcv)
            return 0;
    }
    return -1;  // a line that keeps answering something else is not a booting DSP
}

int ais_sync_ping(uint32_t opcode)
{
    ais_send_word(static_cast<int>(opcode), 0, 4);
    uint32_t answer = 0;
    if (receive_word(&answer) != 0 || answer != ais_opcode_ack(opcode))
        return -1;
    // After the acknowledgement the board must echo each of these values exactly; nothing is
    // retried.
    for (uint32_t value : {2u, 1u, 2u}) {
        ais_send_word(static_cast<int>(value), 0, 4);
        if (receive_word(&answer) != 0 || answer != value)
            return -1;
    }
    return 0;
}

int ais_sync_opcode(uint32_t opcode)
{
    // Silence and wrong answers have separate limits, and either way the full opcode is sent
    // again. Neither count is reset within a handshake.
    int failures = 0;
    int wrong = 0;
    for (;;) {
        ais_send_word(static_cast<int>(opcode), 0, 4);
        uint32_t answer = 0;
        if (receive_word(&answer) != 0) {
            if (++failures > k_ais_max_opcode_failures)
                return -1;
            continue;
        }
        if (answer == ais_opcode_ack(opcode))
            return 0;
        if (++wrong > k_ais_max_resync)
            return -1;
    }
}

int ais_boot_dsp(const unsigned char* image, size_t length)
{
    g_boot = boot_image{};
    if (!image)
        return -1;
    g_boot.data = image;
    g_boot.length = length;
    // Checked before anything is sent, so an image that is too short or of another kind leaves the
    // line untouched.
    if (read_word() != k_ais_magic || g_boot.overrun)
        return -1;
    if (ais_sync_start_word() != 0)
        return -1;
    if (ais_sync_ping(k_ais_ping) != 0)
        return -1;
    int result = 0;
    while (result == 0) {
        const uint32_t op = read_word();
        // An image that ends without Jump & Close, or a command the host does not
        // know, is not sent on.
        if (g_boot.overrun || !known_opcode(op))
            return -1;
        if (ais_sync_opcode(op) != 0)
            return -1;
        // 0 continues with the next command, and 1 or -1 ends the loop. Success is therefore
        // returned as 1, not 0.
        result = run_command(op);
    }
    if (result == 1) {
        unsigned char tail[8];
        ais_receive_bytes(tail, 0, 8, k_ais_timeout_ms);  // the board's farewell, not evaluated
    }
    return result;
}
