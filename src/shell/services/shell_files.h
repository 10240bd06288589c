#pragma once
// The two small text files the shell reads: the serial-number file "BrdId.bin" and the
// power-meter port override "port_pm.ini". Plain functions so that every reader of
// these files (main menu, device information, factory mode) gets the same answer.
#include "app/base/file_io.h"

#include <QByteArray>
#include <QString>

// The most a small text file of the working directory ("BrdId.bin", "port_pm.ini",
// "port_ecal.ini") holds: a name or a serial number on a line or two, far below 64
// lines of the longest line read (4096 characters). A larger file, or one that is no
// regular file, is none of these; it is not read (read_file_within logs why) and the
// default stands.
constexpr qint64 k_small_file_max_bytes = text_file_bound(64, 4096);

// Serial number and the 8-byte device identity derived from it.
struct board_identity {
    QString serial;  // the stored field with "B" after its fifth character
    QByteArray id;   // 8 bytes; the PC link sends bytes 0..6
};

// The identity of a raw serial-number field, whatever it holds: the serial shown is the
// field's first five characters, "B", then the rest ("B" alone for an empty field), so
// that every screen shows what is stored. The id is taken from the serial's characters
// c0..c9 as a nine-digit field gives it: two(c0, c1), c2, c3, c4, 'B', two(c6, c7),
// two(c8, c9), 0, each digit counting (c - '0') modulo 256; a character the serial does
// not have counts as '0'.
board_identity board_identity_from_field(const QString& field);

// Reads the first comma-separated field of the first line of the file (empty fields
// dropped, surrounding blanks ignored) and derives the identity from it. False when the
// file is missing, unreadable, no regular file or larger than k_small_file_max_bytes, or
// its first line is longer than a serial line can be. `found`, when given, receives how
// the file was read.
bool read_board_identity(const QString& path, board_identity* out, bounded_read* found = nullptr);

// read_board_identity("BrdId.bin") into g_device_sn and the first 8 bytes of the device
// identity (set_board_id); both keep their values when the file cannot be read. A file
// refused (no regular file, too large) is noted for the user (note_refused_file).
void load_device_sn(bounded_read* found = nullptr);

// The port name of the power meter: "\\.\com6" unless the file names another. Every
// line of the file whose first non-empty comma-separated field is a plain port name
// replaces it, so the last such line wins; empty lines and lines without a field are
// skipped, and so is a name that would reach outside the serial devices (path
// separators, control characters or anything but ASCII). A file larger than
// k_small_file_max_bytes, or no regular file, is not read: the default stands, and the
// file is noted for the user (note_refused_file).
QString power_meter_port_from_file(const QString& path);

// The default power-meter port, "\\.\com6".
QString default_power_meter_port();
