#pragma once
// The texts and tables of factory mode and its hardware tests, as plain functions that a
// test can call without a window.
#include "app/base/file_io.h"

#include <QColor>
#include <QString>

#include <cstdint>

class QWidget;
class QLabel;

// The LED test's toggle counter: starts at 0 with the program and survives the dialog.
extern int g_led_test_state;

// Keypad controller firmware byte as "major.minor": 10 -> "1.0", 255 -> "25.5".
QString ec_firmware_text(uint8_t version);

// The title without the temperature: Para0, " ", the translated form title, " [Tag: ",
// the release stamp, "]". An empty Para0 leaves the leading space.
QString factory_base_title(const QString& para0, const QString& form_title, const QString& stamp);

// The software row: the version, and in debug mode " [Factory Mode <factory version>]".
QString software_version_text(bool debug_mode);

// Key Para0 of group DebugMode-Setting of the INI file (UTF-8); empty when the file or
// the key is missing, and when the file is refused (too large, no regular file), which
// is noted for the user (note_refused_file).
QString read_debug_para0(const QString& path);

// A serial number factory mode may store: exactly nine decimal digits, the form every
// reader of the serial-number file derives the board identity from.
constexpr int k_serial_digits = 9;
bool is_storable_serial(const QString& serial);
// Replaces the serial-number file with exactly `serial` (no line end), whole or not at
// all: on failure the old file stays and the result says why.
write_result write_serial_file(const QString& path, const QString& serial);

// Object name of the keypad-test key button that a key code marks; empty for a key
// that marks none.
QString keypad_test_button_for_key(int key);

// The LCD test's twelve colours; `index` 0..11.
constexpr int k_lcd_test_colours = 12;
QColor lcd_test_colour(int index);

// The title label and window styling of the current display mode, shared by every
// factory dialog.
void apply_factory_display_mode(QWidget* target, QLabel* title);
