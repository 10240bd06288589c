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

// The values a whole-number entry may take.
struct entry_range {
    int lowest;
    int highest;
    bool holds(int value) const { return value >= lowest && value <= highest; }
};

// The range of an entry of field `f` with the clock at `c`: year 1900..9999, month
// 1..12, day 1..the length of c's month, hour 0..23, minute and second 0..59.
entry_range clock_field_range(const clock_fields& c, clock_field f);

// Puts `value` into field `f` when it lies within clock_field_range; a year or month
// that leaves c's day outside its month (31 January to February, 29 February to a common
// year) brings the day to that month's last. Otherwise nothing changes, false is
// returned and *refused (when given) receives the field's range to tell the user.
bool apply_clock_entry(clock_fields* c, clock_field f, int value, entry_range* refused = nullptr);

// A field as the clock buttons show it: two digits with a leading zero; the year as
// four.
QString clock_field_text(clock_field f, int value);

// "date -s YYYY.MM.DD-hh:mm:ss" for the fields.
QString clock_command_text(const clock_fields& c);

// The range of an address octet, 0..255.
entry_range octet_range();
// An address octet from a keypad value, truncated toward zero, into *octet; a value
// outside octet_range() is refused (false) and *octet left as it was.
bool octet_from_entry(double value, int32_t* octet);

// Listing orders of the firmware picker.
enum firmware_sort { sort_by_name = 0, sort_by_time = 1 };
// Bare names of the "*.bin" files (any letter case) directly in `folder`: by name in
// character-code order, or newest first with equal times in name order. Folders,
// hidden files and sub-folders' contents are left out; a missing folder lists nothing.
// A name that is not valid in the locale's encoding is listed with replacement marks.
QStringList firmware_file_names(const QString& folder, firmware_sort order);
// The folder the picker lists, relative to the working directory.
QString firmware_folder();
