#pragma once
// The two small text files the shell reads: the serial-number file "BrdId.bin" and the
// power-meter port override "port_pm.ini". Plain functions so that every reader of
// these files (main menu, device information, factory mode) gets the same answer.
#include <QByteArray>
#include <QString>

// Serial number and the 8-byte device identity derived from it.
struct board_identity {
    QString serial;  // ten characters: five digits, "B", four digits
    QByteArray id;   // 8 bytes; the PC link sends bytes 0..6
};

// The identity of a raw serial-number field. Only the expected form, nine decimal
// digits, gives an identity; anything else answers false and leaves *out alone, so the
// caller keeps showing dashes instead of a half-formed identity.
bool board_identity_from_field(const QString& field, board_identity* out);

// Reads the first comma-separated field of the first line of the file (empty fields
// dropped, surrounding blanks ignored) and derives the identity from it. False when the
// file is missing or unreadable or the field is not nine digits.
bool read_board_identity(const QString& path, board_identity* out);

// read_board_identity("BrdId.bin") into g_device_sn and the first 8 bytes of g_board_id;
// both keep their values when the file gives no valid identity.
void load_device_sn();

// The port name of the power meter: "\\.\com6" unless the file names another. Every
// line of the file whose first non-empty comma-separated field is a plain port name
// replaces it, so the last such line wins; empty lines and lines without a field are
// skipped, and so is a name that would reach outside the serial devices (path
// separators, control characters or anything but ASCII).
QString power_meter_port_from_file(const QString& path);

// The default power-meter port, "\\.\com6".
QString default_power_meter_port();
