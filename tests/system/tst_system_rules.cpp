// The widget-free rules of the settings screens: clock-field entries and their ranges,
// the clock command, address octets and the firmware listing.
#include "system/system_rules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QFETCH and addColumn carry values in a QVariant, so the type must be declared as a metatype,
// outside any namespace and before the first test that uses it.
Q_DECLARE_METATYPE(clock_fields)

namespace {
// The fourth argument is the hour, 10 when left out, with minute and second 0: at(2016, 5, 10, 3)
// is 10 May 2016, 03:00:00.
clock_fields at(int y, int mo, int d, int h = 10, int mi = 0, int s = 0)
{
    clock_fields c;
    c.year = y;
    c.month = mo;
    c.day = d;
    c.hour = h;
    c.minute = mi;
    c.second = s;
    return c;
}

// Creates or empties the file and gives it a fixed modification time, so that the order by time
// does not hang on how fast the test runs. A QVERIFY that fails here marks the test failed but
// returns only from this helper; the caller goes on.
void touch(const QString& path, const QDateTime& when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush(); // a later flush would stamp the file with the present time
    // The file must still be open for its time to be set.
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}
} // namespace

class tst_system_rules : public QObject {
    Q_OBJECT
private slots:
    // An entry is taken within its field's range, any other refused whole with the
    // range to tell and the clock as it was; a year or month that leaves the day shown
    // outside its month brings the day to that month's last, rather than being refused
    // for a day it does not name.
    void clock_entries_data()
    {
        QTest::addColumn<clock_fields>("before");
        // Held as an int and cast back to clock_field in clock_entries, so the enum needs no
        // metatype.
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("typed");
        QTest::addColumn<clock_fields>("after");  // the same as before: refused
        // Both ends 0 mark an entry that is taken. Hours, minutes and seconds also start at 0, so
        // the lowest alone does not tell: a refused hour 24 has 0 and 23.
        QTest::addColumn<int>("lowest");          // the range told on refusal
        QTest::addColumn<int>("highest");
        // Hour 3 is not the default of at(), so an expected value written without its hour shows
        // up as a difference.
        const clock_fields may = at(2016, 5, 10, 3);
        QTest::newRow("month 0") << may << int(field_month) << 0.0 << may << 1 << 12;
        QTest::newRow("month 13") << may << int(field_month) << 13.0 << may << 1 << 12;
        QTest::newRow("month 12") << may << int(field_month) << 12.0 << at(2016, 12, 10, 3) << 0 << 0;
        // A month or year that leaves the day outside its month takes that month's last day.
        QTest::newRow("31 January to February 2016") << at(2016, 1, 31) << int(field_month) << 2.0 << at(2016, 2, 29)
                                                    << 0 << 0;
        QTest::newRow("31 January to February 2015") << at(2015, 1, 31) << int(field_month) << 2.0 << at(2015, 2, 28)
                                                    << 0 << 0;
        QTest::newRow("31 January to April") << at(2015, 1, 31) << int(field_month) << 4.0 << at(2015, 4, 30) << 0 << 0;
        QTest::newRow("29 January to February 2016") << at(2016, 1, 29) << int(field_month) << 2.0 << at(2016, 2, 29)
                                                    << 0 << 0;
        QTest::newRow("29 February to 2015") << at(2016, 2, 29) << int(field_year) << 2015.0 << at(2015, 2, 28) << 0 << 0;
        // 2000 divides by 400 and is a leap year, so the 29th stays; 1900 in the next row divides
        // by 100 only, so the day becomes the 28th.
        QTest::newRow("29 February to 2000") << at(2016, 2, 29) << int(field_year) << 2000.0 << at(2000, 2, 29) << 0 << 0;
        QTest::newRow("29 February to 1900") << at(2016, 2, 29) << int(field_year) << 1900.0 << at(1900, 2, 28) << 0 << 0;
        // The month is refused before the day is fitted to it: the range told is the month's, and
        // the 31st stays.
        QTest::newRow("31 January to month 13") << at(2016, 1, 31) << int(field_month) << 13.0 << at(2016, 1, 31)
                                               << 1 << 12;
        // The day's range follows the month and year shown: up to 29 in February 2000, up to 28 in
        // February 1900.
        QTest::newRow("day 30 February 2000") << at(2000, 2, 1) << int(field_day) << 30.0 << at(2000, 2, 1) << 1 << 29;
        QTest::newRow("day 29 February 2000") << at(2000, 2, 1) << int(field_day) << 29.0 << at(2000, 2, 29) << 0 << 0;
        QTest::newRow("day 29 February 1900") << at(1900, 2, 1) << int(field_day) << 29.0 << at(1900, 2, 1) << 1 << 28;
        QTest::newRow("day 31 February 2016") << at(2016, 2, 1) << int(field_day) << 31.0 << at(2016, 2, 1) << 1 << 29;
        QTest::newRow("day 0") << at(2000, 3, 5) << int(field_day) << 0.0 << at(2000, 3, 5) << 1 << 31;
        QTest::newRow("day 32 in January") << at(2000, 1, 5) << int(field_day) << 32.0 << at(2000, 1, 5) << 1 << 31;
        QTest::newRow("day 31 in April") << at(2000, 4, 5) << int(field_day) << 31.0 << at(2000, 4, 5) << 1 << 30;
        QTest::newRow("day 31 in December") << at(2000, 12, 5) << int(field_day) << 31.0 << at(2000, 12, 31) << 0 << 0;
        // 1800 and 12000 both fit in 16 bits, so it is the year's own range that refuses them, not
        // the conversion.
        QTest::newRow("year 1800") << may << int(field_year) << 1800.0 << may << 1900 << 9999;
        QTest::newRow("year 12000") << may << int(field_year) << 12000.0 << may << 1900 << 9999;
        QTest::newRow("year 1900") << may << int(field_year) << 1900.0 << at(1900, 5, 10, 3) << 0 << 0;
        QTest::newRow("year 9999") << may << int(field_year) << 9999.0 << at(9999, 5, 10, 3) << 0 << 0;
        QTest::newRow("hour 12.9") << may << int(field_hour) << 12.9 << at(2016, 5, 10, 12) << 0 << 0;
        QTest::newRow("hour 0") << may << int(field_hour) << 0.0 << at(2016, 5, 10, 0) << 0 << 0;
        QTest::newRow("hour 23") << may << int(field_hour) << 23.0 << at(2016, 5, 10, 23) << 0 << 0;
        QTest::newRow("hour -3") << may << int(field_hour) << -3.0 << may << 0 << 23;
        QTest::newRow("hour 24") << may << int(field_hour) << 24.0 << may << 0 << 23;
        QTest::newRow("hour 25") << may << int(field_hour) << 25.0 << may << 0 << 23;
        QTest::newRow("minute 59") << may << int(field_minute) << 59.0 << at(2016, 5, 10, 3, 59) << 0 << 0;
        QTest::newRow("minute 60") << may << int(field_minute) << 60.0 << may << 0 << 59;
        QTest::newRow("minute -1") << may << int(field_minute) << -1.0 << may << 0 << 59;
        QTest::newRow("second 60") << may << int(field_second) << 60.0 << may << 0 << 59;
        // Truncation goes toward zero, so -0.5 becomes 0 and is in range. The clock starts at
        // second 7 to make the change visible.
        QTest::newRow("second -0.5") << at(2016, 5, 10, 3, 0, 7) << int(field_second) << -0.5 << at(2016, 5, 10, 3)
                                     << 0 << 0;
    }
    void clock_entries()
    {
        QFETCH(clock_fields, before);
        QFETCH(int, field);
        QFETCH(double, typed);
        QFETCH(clock_fields, after);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        clock_fields c = before;
        // No field's range holds -1, so a refusal that leaves the range unfilled fails below.
        entry_range told{-1, -1};
        const bool taken = apply_clock_entry(&c, clock_field(field), entry_to_int16(typed), &told);
        QCOMPARE(taken, lowest == 0 && highest == 0);
        // The command text holds all six fields, so one comparison covers the whole clock and a
        // failure prints both readably.
        QCOMPARE(clock_command_text(c), clock_command_text(after));
        // Taken or refused, the clock must remain a real date; a 30 February left behind would
        // fail here.
        QVERIFY(datetime_of(c).isValid());
        if (!taken) {
            QCOMPARE(told.lowest, lowest);
            QCOMPARE(told.highest, highest);
        }
    }

    void clock_texts()
    {
        QCOMPARE(clock_command_text(at(2016, 12, 20, 10, 0, 0)), QStringLiteral("date -s 2016.12.20-10:00:00"));
        QCOMPARE(clock_command_text(at(1900, 1, 2, 3, 4, 5)), QStringLiteral("date -s 1900.01.02-03:04:05"));
        QCOMPARE(clock_field_text(field_year, 2016), QStringLiteral("2016"));
        QCOMPARE(clock_field_text(field_year, 1900), QStringLiteral("1900"));
        QCOMPARE(clock_field_text(field_second, 0), QStringLiteral("00"));
        const QDateTime t(QDate(2016, 12, 20), QTime(23, 59, 58));
        QCOMPARE(datetime_of(clock_fields_of(t)), t);
    }

    void keypad_values_outside_the_16_bit_range()
    {
        // Values too large are held to the ends of the 16-bit range, since a plain cast of 1e9 to
        // int16_t has no defined result. 32767 is still above the highest year, 9999, so such an
        // entry is refused as a clock field.
        QCOMPARE(entry_to_int16(1e9), int16_t(32767));
        QCOMPARE(entry_to_int16(-1e9), int16_t(-32768));
        QCOMPARE(entry_to_int16(std::numeric_limits<double>::quiet_NaN()), int16_t(0));
    }

    // An octet is taken truncated; one outside 0..255 is refused and the old one kept.
    void octets_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("stored"); // 7, the octet before: refused
        // Keeping only the low eight bits would turn 300 into 44 and 256 into 0; the refusal rules
        // that out.
        QTest::newRow("300") << 300.0 << 7;
        QTest::newRow("256") << 256.0 << 7;
        QTest::newRow("-1") << -1.0 << 7;
        QTest::newRow("70000") << 70000.0 << 7;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("254.9") << 254.9 << 254;
        QTest::newRow("255") << 255.0 << 255;
    }
    void octets()
    {
        QFETCH(double, typed);
        QFETCH(int, stored);
        int32_t octet = 7;
        // A stored 7 stands for a refusal, so a row whose accepted octet is 7 cannot be written
        // without changing the starting value.
        QCOMPARE(octet_from_entry(typed, &octet), stored != 7);
        QCOMPARE(int(octet), stored);
    }

    void firmware_listing()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // The names are appended directly, so the path needs its closing slash.
        const QString d = tmp.path() + QLatin1Char('/');
        const QDateTime base(QDate(2020, 1, 1), QTime(12, 0));
        touch(d + "b.bin", base.addSecs(100));   // newest
        // The equal times make the order by time fall back on the name: A.BIN before a.bin. The
        // capitals also check that the suffix matches in either case.
        touch(d + "A.BIN", base);                // same time as a.bin
        touch(d + "a.bin", base);
        // This file and the two after it are newer than b.bin, so any of them let through would
        // come first in the order by time.
        touch(d + "notes.txt", base.addSecs(200));
        touch(d + ".hidden.bin", base.addSecs(300));
        // A directory whose own name ends in .bin: neither it nor the file inside it may be
        // listed.
        QVERIFY(QDir(d).mkpath("x.bin/inner"));
        touch(d + "x.bin/inner/y.bin", base.addSecs(400));
        QCOMPARE(firmware_file_names(d, sort_by_name), (QStringList{"A.BIN", "a.bin", "b.bin"}));
        QCOMPARE(firmware_file_names(d, sort_by_time), (QStringList{"b.bin", "A.BIN", "a.bin"}));
        QCOMPARE(firmware_file_names(d + "missing/", sort_by_time), QStringList());
    }

    // A stick written by another system may hold names that are not UTF-8; they are
    // listed (with replacement marks), in their place in both orders.
    void firmware_listing_keeps_names_in_another_encoding()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString d = tmp.path() + QLatin1Char('/');
        const QDateTime base(QDate(2020, 1, 1), QTime(12, 0));
        // The byte E9 followed by a plain letter is not valid UTF-8. The escape ends at "t"
        // because that is no hex digit; a letter from a to f there would be read into it.
        const QByteArray latin1 = QFile::encodeName(d) + QByteArray("fw_v2_\xe9t\xe9.bin");
        // Opened by its raw bytes, because a name passed through QString would lose the odd byte.
        const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // Access and modification time, both 50 seconds after base: between a.bin at 0 and b.bin
        // at 100, so by time the odd name belongs in the middle, while by name it comes last.
        const timespec times[2] = {{base.addSecs(50).toSecsSinceEpoch(), 0}, {base.addSecs(50).toSecsSinceEpoch(), 0}};
        QCOMPARE(utimensat(AT_FDCWD, latin1.constData(), times, 0), 0);
        touch(d + "b.bin", base.addSecs(100));
        touch(d + "a.bin", base);
        const QString odd = QFile::decodeName(QByteArray("fw_v2_\xe9t\xe9.bin"));
        // Checks the premise: if the name decoded without a replacement mark, the comparisons
        // below would not test the case.
        QVERIFY(odd.contains(QChar(QChar::ReplacementCharacter)));
        QCOMPARE(firmware_file_names(d, sort_by_name), (QStringList{"a.bin", "b.bin", odd}));
        QCOMPARE(firmware_file_names(d, sort_by_time), (QStringList{"b.bin", odd, "a.bin"}));
    }
};

QTEST_MAIN(tst_system_rules)
#include "tst_system_rules.moc"
