/*
 * Turns calendar values and keypad numbers into checked clock fields, address octets and command
 * text, and lists firmware files from a folder. A clock entry is tested against a range worked out
 * from the fields already held, and the changed copy replaces them only once its day fits its
 * month. Octets pass through the same 16-bit conversion before their own range test. Nothing here
 * keeps state between calls.
 */
#include "system/system_rules.h"

#include "app/base/board.h"
#include "app/base/stored_limits.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

bool is_leap_year(int year)
{
    // Century years need the second test: 1900 is a common year, 2000 a leap year.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Held to 1..12 so that the index below stays inside the table.
    month = qBound(1, month, 12);
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

clock_fields clock_fields_of(const QDateTime& t)
{
    clock_fields c;
    c.year = t.date().year();
    c.month = t.date().month();
    c.day = t.date().day();
    c.hour = t.time().hour();
    c.minute = t.time().minute();
    c.second = t.time().second();
    return c;
}

QDateTime datetime_of(const clock_fields& c)
{
    // Read as local time; a day the month lacks gives an invalid QDateTime.
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
}

int16_t entry_to_int16(double value)
{
    // NaN and infinities have no whole-number value, so they become 0.
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    // Bounded before the cast, since casting a double outside the 16-bit range is undefined:
    // 40000.7 becomes 32767.
    return static_cast<int16_t>(qBound(-32768.0, t, 32767.0));
}

entry_range clock_field_range(const clock_fields& c, clock_field f)
{
    switch (f) {
    case field_year:
        return {k_clock_first_year, k_clock_last_year};
    case field_month:
        return {1, 12};
    case field_day:
        // The upper end follows the year and month held in c: 29 for February 2024, 28 for
        // February 2023.
        return {1, days_in_month(c.year, c.month)};
    case field_hour:
        return {0, 23};
    case field_minute:
    case field_second:
        break;
    }
    return {0, 59};
}

bool apply_clock_entry(clock_fields* c, clock_field f, int value, entry_range* refused)
{
    entry_range range = clock_field_range(*c, f);
    // Changes go to a copy, so a refused entry leaves *c untouched.
    clock_fields next = *c;
    if (range.holds(value)) {
        switch (f) {
        case field_year: next.year = value; break;
        case field_month: next.month = value; break;
        case field_day: next.day = value; break;
        case field_hour: next.hour = value; break;
        case field_minute: next.minute = value; break;
        case field_second: next.second = value; break;
        }
        // A year or month where the day shown does not exist (31 January to February)
        // takes that month's last day: what was entered is taken, and the day shows it.
        if (f == field_year || f == field_month)
            next.day = std::min<int>(next.day, days_in_month(next.year, next.month));
        // The day is tested after an entry of any field, and from here a refusal reports the day's
        // range.
        range = clock_field_range(next, field_day);
        if (range.holds(next.day)) {
            *c = next;
            return true;
        }
    }
    if (refused)
        *refused = range;
    return false;
}

QString clock_field_text(clock_field f, int value)
{
    // Split into two padded halves: 1905 gives "19" and "05".
    if (f == field_year)
        return QStringLiteral("%1%2").arg(value / 100, 2, 10, QLatin1Char('0')).arg(value % 100, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString clock_command_text(const clock_fields& c)
{
    return QStringLiteral("date -s ") + clock_field_text(field_year, c.year) + QLatin1Char('.') +
           clock_field_text(field_month, c.month) + QLatin1Char('.') + clock_field_text(field_day, c.day) +
           QLatin1Char('-') + clock_field_text(field_hour, c.hour) + QLatin1Char(':') +
           clock_field_text(field_minute, c.minute) + QLatin1Char(':') + clock_field_text(field_second, c.second);
}

entry_range octet_range()
{
    // The range the settings loader holds a stored octet to.
    return {int(k_octet_range.lowest), int(k_octet_range.highest)};
}

bool octet_from_entry(double value, int32_t* octet)
{
    // The bounding cannot bring a large number into range: 70000 becomes 32767 and is refused,
    // while 255.9 is cut to 255 and taken.
    const int entered = entry_to_int16(value);
    if (!octet_range().holds(entered))
        return false;
    *octet = entered;
    return true;
}

QString firmware_folder()
{
    return QStringLiteral("mnt/usb/");
}

QStringList firmware_file_names(const QString& folder, firmware_sort order)
{
    // One pass of readdir and stat: QDir leaves out names that are not valid in the
    // locale's encoding, and its sort asks for every file's time again.
    struct entry {
        QString name;
        timespec modified;
    };
    std::vector<entry> files;
    // An empty folder name means the working directory.
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = opendir(path.constData());
    if (!dir)
        return {};
    // Lets fstatat take bare names relative to the open folder. The descriptor belongs to dir, and
    // closedir releases it.
    const int fd = dirfd(dir);
    while (const dirent* e = readdir(dir)) {
        const size_t len = std::strlen(e->d_name);
        // The length is tested before the suffix pointer is formed, which would otherwise start
        // ahead of a short name.
        if (e->d_name[0] == '.' || len < 4 || strcasecmp(e->d_name + len - 4, ".bin") != 0)
            continue;
        struct stat st;
        // Follows links as the listing always has; anything but a plain file is left out.
        if (fstatat(fd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        files.push_back({QFile::decodeName(QByteArray(e->d_name, int(len))), st.st_mtim});
    }
    closedir(dir);
    // Character-code order (upper case before lower case); newest first for time, equal
    // times by name.
    auto by_name = [](const entry& a, const entry& b) { return QString::compare(a.name, b.name) < 0; };
    // Needed for both orders: the stable sort by time keeps this name order among equal times.
    std::sort(files.begin(), files.end(), by_name);
    if (order == sort_by_time)
        std::stable_sort(files.begin(), files.end(), [](const entry& a, const entry& b) {
            // Nanoseconds decide only within the same second.
            if (a.modified.tv_sec != b.modified.tv_sec)
                return a.modified.tv_sec > b.modified.tv_sec;
            return a.modified.tv_nsec > b.modified.tv_nsec;
        });
    QStringList names;
    names.reserve(int(files.size()));
    for (const entry& f : files)
        names << f.name;
    return names;
}
