#pragma once
// The screenshot of the full-screen screens (measurement, spectrum, power meter): the
// time label shows "SN:<serial>   <time>", the whole screen is saved as the category's
// capture file (800x480) and as "scaled_capture.png" (half size), the preview shows
// the half-size picture as taken, and its OK runs the save dialog that stores the captured
// picture under the name the user gives.
#include "app/base/file_io.h"

#include <QByteArray>
#include <QString>

class QLabel;
class QPixmap;
class QWidget;

// Writes the two capture files of `screen`, each whole or not at all, after putting the
// serial number in front of the time in `time_label`. The full-size capture's PNG bytes,
// which a picture file stores; empty when either file could not be written, with
// `failed` (when given) saying why. `half`, when given, receives the half-size picture
// written, which the preview shows.
QByteArray write_screen_capture(QWidget* screen, QLabel* time_label, const QString& capture_file,
                                write_result* failed = nullptr, QPixmap* half = nullptr);

// The whole screenshot round: the capture into the category's own capture file, then
// the preview and the save dialog with file operation `save_picture_code` (the
// category's "save picture" code), which stores the bytes of that capture; the keypad
// handed from `screen` to each dialog and back. A capture that cannot be written is
// reported and nothing is stored.
void take_screenshot(QWidget* screen, QLabel* time_label, int save_picture_code);
