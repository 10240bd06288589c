#pragma once
// Host side of the DSP's UART boot: feeds a boot image in TI's AIS format command by
// command with the protocol's handshakes, through dsp_uart_read / dsp_uart_write.
// Every read of the image is bounded by its length, and every resynchronisation on a
// line that answers the wrong bytes is bounded too.
#include <cstddef>
#include <cstdint>

constexpr uint32_t k_ais_magic = 0x41504954u;
constexpr uint32_t k_ais_xmt_start = 0x58535441u;
constexpr uint32_t k_ais_rcv_start = 0x52535454u;
constexpr uint32_t k_ais_ping = 0x5853590Bu;
constexpr int k_ais_timeout_ms = 1000;
// Wrong answers tolerated in one handshake before the boot gives up.
constexpr int k_ais_max_resync = 256;
// CRC mismatches (each answered by Start Over and a seek back) tolerated in one boot:
// a board that never receives a section intact ends the boot instead of looping.
constexpr int k_ais_max_crc_restarts = 16;
// Reception failures tolerated in one opcode handshake (the eleventh ends it).
constexpr int k_ais_max_opcode_failures = 10;

// Boots the DSP from image[0..length). 1 when the Jump & Close command was sent, -1
// on any failure (bad magic, handshake failure, unknown opcode, image too short).
int ais_boot_dsp(const unsigned char* image, size_t length);

// The protocol's building blocks, on the process-wide boot position.
int ais_send_word(int value, int offset, int count);
int ais_send_bytes(const unsigned char* data, int offset, int count);
int ais_receive_bytes(unsigned char* buffer, int offset, int count, int timeout_ms);
int ais_sync_start_word();
int ais_sync_ping(uint32_t opcode);
int ais_sync_opcode(uint32_t opcode);
// Acknowledgement of an opcode: top byte 0x58 replaced by 0x52.
uint32_t ais_opcode_ack(uint32_t opcode);
// Top `width` bits of the start words (0x58 / 0x52 for width 8).
uint32_t ais_xmt_start(int width);
uint32_t ais_rcv_start(int width);
// (size + m - 1) / m * m
uint32_t ais_round_up(uint32_t size, uint32_t m);
// Little-endian word from four bytes.
uint32_t ais_word_le(const unsigned char* bytes);
