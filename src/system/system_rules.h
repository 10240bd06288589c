#pragma once
// The rules behind the settings and device-information screens, free of widgets: the
// calendar and the clock-field entries, the clock command text, the address octets
// and the firmware-file listing.
#include <QString>
#include <QStringList>
#include <cstdint>

class QDateTime;

bool is_leap_year(int year);
// Days of `month` (1..12) in `year`; a month outside 1..12 is taken as the nearest.
int days_in_month(int year, int month);

// The settings dialog's date and time, field by field.
struct clock_fields {
    int year = 1900, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const clock_fields& o) const
    {
        return year == o.year && month == o.month && day == o.day && hour == o.hour &&
               minute == o.minute && second == o.second;
    }
};
enum clock_field { field_year, field_month, field_day, field_hour, field_minute, field_second };

clock_fields clock_fields_of(const QDateTime& t);
QDateTime datetime_of(const clock_fields& c);

// A numeric-keypad value as a whole number: truncated toward zero and held to the
// 16-bit range the fields are kept in.
int16_t entry_to_int16(double value);

// The values an entry of field `f` may take with the clock at `c`: year 1900..9999,
// month 1..12, day 1..the length of c's month, hour 0..23, minute and second 0..59.
struct clock_range {
    int lowest;
    int highest;
    bool holds(int value) const { return value >= lowest && value <= highest; }
};
clock_range clock_field_range(const clock_fields& c, clock_field f);

// Puts `value` into field `f`, held to the nearer end of clock_field_range. After a year
// or month the day is brought into the month as well, so 29 February never survives a
// move to a common year.
void apply_clock_entry(clock_fields* c, clock_field f, int value);

// A field as the clock buttons show it: two digits with a leading zero; the year as
// four.
QString clock_field_text(clock_field f, int value);

// "date -s YYYY.MM.DD-hh:mm:ss" for the fields.
QString clock_command_text(const clock_fields& c);

// An address octet from a keypad value: truncated toward zero, held to 0..255.
int octet_from_entry(double value);

// Listing orders of the firmware picker.
enum firmware_sort { sort_by_name = 0, sort_by_time = 1 };
// Bare names of the "*.bin" files (any letter case) directly in `folder`: by name in
// character-code order, or newest first with equal times in name order. Folders,
// hidden files and sub-folders' contents are left out; a missing folder lists nothing.
// A name that is not valid in the locale's encoding is listed with replacement marks.
QStringList firmware_file_names(const QString& folder, firmware_sort order);
// The folder the picker lists, relative to the working directory.
QString firmware_folder();
