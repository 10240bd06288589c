#pragma once
// The board's state as every page that shows it words it (the start-up status page,
// the device information, factory mode): each reading taken by one board function and
// written by one function here, so that no two pages tell the same board apart.
#include <QString>
#include <QStringList>

// A temperature as shown: up to six significant digits and the mark "゜C" (28.25゜C).
QString temperature_text(double celsius);
// Row 0..5 of the battery table (status, voltage, full charge capacity, remaining
// percentage, time and capacity): the gauge's text with a battery fitted, else "-----".
QString battery_info_text(int row);
// The status word of a subsystem in which nothing was found wrong, by language 0..2
// (Chinese, English, Spanish); not through the catalogues.
QString pass_text(int language);
// The five device-status rows in language 0..2: the board temperature, the battery
// voltage, and the RF, DSP and main control unit status, each the fault code start-up
// recorded for it ("303") or else the pass word.
QStringList device_status_texts(int language);
