// "BrdId.bin" (serial number and device identity) and "port_pm.ini" (power-meter port).
#include "app/state/state_globals.h"
#include "shell/services/shell_files.h"

#include "ends_within.h"
#include "sparse_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns the path of the written file, or a null QString when it can't be opened. The QFile is
// closed, and so flushed, as the function returns, so a caller may pass the result straight to a
// reader, as the tests below do. An existing file of that name is truncated.
QString write_file(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return path;
}

// Takes ints so that a byte above 127 can be listed without a narrowing error: 180 in the "empty
// file" row becomes the byte 0xB4.
QByteArray id_bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills the table of rows its partner then runs through, so the two names must stay paired.
class tst_shell_files : public QObject {
    Q_OBJECT
private slots:
    void board_identity_data();
    void board_identity();
    void missing_file_keeps_dashes();
    void load_device_sn_sets_the_serial_as_stored();
    void power_meter_port_data();
    void power_meter_port();
    void power_meter_port_without_file();
    void a_file_larger_than_its_kind_is_not_read_data();
    void a_file_larger_than_its_kind_is_not_read();
};

void tst_shell_files::board_identity_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QByteArray>("id");

    // The identity of "12345B6789": "12" as one number, then 3, 4 and 5 singly, 66 (the character
    // code of 'B'), "67" and "89" as numbers, and a closing 0.
    const QByteArray id = id_bytes({12, 3, 4, 5, 66, 67, 89, 0});
    QTest::newRow("bare serial") << QByteArray("123456789") << true << "12345B6789" << id;
    QTest::newRow("line break at the end") << QByteArray("123456789\n") << true << "12345B6789" << id;
    QTest::newRow("windows line break") << QByteArray("123456789\r\n") << true << "12345B6789" << id;
    QTest::newRow("further fields and lines ignored")
        << QByteArray("123456789,abc,,x\n987654321\n") << true << "12345B6789" << id;
    // Empty fields are passed over, so the serial is the first field that has content, not
    // whatever stands before the first comma.
    QTest::newRow("leading comma") << QByteArray(",123456789") << true << "12345B6789" << id;
    // The fifth byte stays 66 whatever the digits are, as it is a character code and not a digit
    // value.
    QTest::newRow("zeros") << QByteArray("000000000") << true << "00000B0000" << id_bytes({0, 0, 0, 0, 66, 0, 0, 0});
    QTest::newRow("nines") << QByteArray("999999999") << true << "99999B9999" << id_bytes({99, 9, 9, 9, 66, 99, 99, 0});
    // A field of another form is shown as stored, "B" after its fifth character; the
    // identity takes the same places, a place past the serial's end counting as '0'.
    QTest::newRow("five characters") << QByteArray("12345") << true << "12345B" << id_bytes({12, 3, 4, 5, 66, 0, 0, 0});
    // The last pair is '8' and a place past the end, which counts as '0': 10 * 8 + 0 = 80.
    QTest::newRow("eight digits") << QByteArray("12345678") << true << "12345B678" << id_bytes({12, 3, 4, 5, 66, 67, 80, 0});
    QTest::newRow("digits and letters") << QByteArray("12345678,,ABC") << true << "12345B678"
                                        << id_bytes({12, 3, 4, 5, 66, 67, 80, 0});
    // The tenth character shows in the serial, but the identity has no place for it, so its bytes
    // equal those of "123456789".
    QTest::newRow("ten digits") << QByteArray("1234567890") << true << "12345B67890" << id_bytes({12, 3, 4, 5, 66, 67, 89, 0});
    // A letter counts by its distance from '0': 'A' is 17, so the last pair gives 80 + 17 = 97.
    QTest::newRow("a letter") << QByteArray("12345678A") << true << "12345B678A"
                              << id_bytes({12, 3, 4, 5, 66, 67, (10 * 8 + ('A' - '0')) & 0xFF, 0});
    // The places are counted in the serial with its "B" already added. In "12B" the third place
    // holds 'B', 66 - 48 = 18, and the places after it are past the end.
    QTest::newRow("two characters") << QByteArray("12") << true << "12B" << id_bytes({12, 18, 0, 0, 66, 0, 0, 0});
    // The lone "B" falls on the tens place of the first pair: 10 * 18 + 0 = 180.
    QTest::newRow("empty file") << QByteArray() << true << "B" << id_bytes({(10 * ('B' - '0')) & 0xFF, 0, 0, 0, 66, 0, 0, 0});
    QTest::newRow("empty first line") << QByteArray("\n123456789\n") << true << "B"
                                      << id_bytes({(10 * ('B' - '0')) & 0xFF, 0, 0, 0, 66, 0, 0, 0});
    QTest::newRow("commas only") << QByteArray(",,,\n") << true << "B" << id_bytes({(10 * ('B' - '0')) & 0xFF, 0, 0, 0, 66, 0, 0, 0});
    // A first line longer than a serial line can be is no serial: nothing read.
    QTest::newRow("a line of 5000 digits") << QByteArray(5000, '1') << false << QString() << QByteArray();
}

// The struct is written ::board_identity because inside this class the plain name means this slot.
void tst_shell_files::board_identity()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    QFETCH(QString, serial);
    QFETCH(QByteArray, id);
    QTemporaryDir dir;
    ::board_identity out;
    // A value no row expects, so that a refused file which still changed the result is noticed.
    out.serial = QStringLiteral("unchanged");
    QCOMPARE(read_board_identity(write_file(dir, QStringLiteral("BrdId.bin"), content), &out), valid);
    if (valid) {
        QCOMPARE(out.serial, serial);
        QCOMPARE(out.id, id);
    } else {
        QCOMPARE(out.serial, QStringLiteral("unchanged"));
    }
}

void tst_shell_files::missing_file_keeps_dashes()
{
    QTemporaryDir dir;
    ::board_identity out;
    QVERIFY(!read_board_identity(dir.filePath(QStringLiteral("BrdId.bin")), &out));
    QVERIFY(out.serial.isEmpty());
}

// load_device_sn() takes no path, so the test makes the temporary folder the current one and puts
// BrdId.bin there. The steps build on each other through g_device_sn and board_id().
void tst_shell_files::load_device_sn_sets_the_serial_as_stored()
{
    QTemporaryDir dir;
    const QString old_cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Taken before the first load: it is the reference both for "nothing changed" and for the
    // bytes behind the identity.
    const QByteArray initial_id = board_id();

    load_device_sn(); // no file yet
    QCOMPARE(g_device_sn, QStringLiteral("----------"));
    QCOMPARE(board_id(), initial_id);

    write_file(dir, QStringLiteral("BrdId.bin"), "12345678,,ABC");
    load_device_sn();
    QCOMPARE(g_device_sn, QStringLiteral("12345B678"));
    QCOMPARE(board_id().left(8), id_bytes({12, 3, 4, 5, 66, 67, 80, 0}));

    // Shorter than the content before it, so this also relies on write_file truncating: otherwise
    // "ABC" would remain as a second line.
    write_file(dir, QStringLiteral("BrdId.bin"), "123456789\n");
    load_device_sn();
    QCOMPARE(g_device_sn, QStringLiteral("12345B6789"));
    QCOMPARE(board_id().left(8), id_bytes({12, 3, 4, 5, 66, 67, 89, 0}));
    // Bytes after the identity are left alone.
    QCOMPARE(board_id().mid(8), initial_id.mid(8));

    // The folder is deleted when dir goes out of scope, so the process must have left it by then;
    // later tests also start from the old folder.
    QVERIFY(QDir::setCurrent(old_cwd));
}

// The expected strings are C++ escapes: "\\\\.\\com7" is \\.\com7, the Windows device form of the
// port name. Rows without a usable name expect com6, the default.
void tst_shell_files::power_meter_port_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("port");
    QTest::newRow("one name") << QByteArray("com7\n") << "\\\\.\\com7";
    QTest::newRow("last line wins") << QByteArray("com3\ncom9\n") << "\\\\.\\com9";
    QTest::newRow("first field of the line") << QByteArray("com3,115200\n") << "\\\\.\\com3";
    QTest::newRow("leading comma") << QByteArray(",com4\n") << "\\\\.\\com4";
    QTest::newRow("no line break at the end") << QByteArray("com8") << "\\\\.\\com8";
    QTest::newRow("spaces are part of the name") << QByteArray(" com2\n") << "\\\\.\\ com2";
    QTest::newRow("empty line skipped") << QByteArray("com3\n\n") << "\\\\.\\com3";
    QTest::newRow("empty line first") << QByteArray("\ncom5\n") << "\\\\.\\com5";
    QTest::newRow("line of commas skipped") << QByteArray("com3\n,,,\n") << "\\\\.\\com3";
    QTest::newRow("empty file") << QByteArray() << "\\\\.\\com6";
    QTest::newRow("path outside the serial devices") << QByteArray("../../etc/passwd\n") << "\\\\.\\com6";
    // A refused line does not undo a good one before it: com3 stands although the bad line comes
    // last.
    QTest::newRow("backslash path") << QByteArray("com3\n..\\x\n") << "\\\\.\\com3";
    QTest::newRow("non-ASCII name") << QByteArray("cöm1\n") << "\\\\.\\com6";
    // A line far longer than any port name is garbage as a whole: no part of it may
    // come back as a name of its own.
    QTest::newRow("overlong line skipped")
        << (QByteArray("com3\n") + QByteArray(5000, 'A') + QByteArray(",com7\n")) << "\\\\.\\com3";
    // Reading goes on after a skipped line: the name on the next line is still found.
    QTest::newRow("overlong line then a name")
        << (QByteArray(9000, 'B') + QByteArray("\ncom8\n")) << "\\\\.\\com8";
}

void tst_shell_files::power_meter_port()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, port);
    QTemporaryDir dir;
    QCOMPARE(power_meter_port_from_file(write_file(dir, QStringLiteral("port_pm.ini"), content)), port);
}

// Pins the default to its literal value, which lets the size and FIFO test below compare with
// default_power_meter_port() alone.
void tst_shell_files::power_meter_port_without_file()
{
    QTemporaryDir dir;
    QCOMPARE(power_meter_port_from_file(dir.filePath(QStringLiteral("port_pm.ini"))), QStringLiteral("\\\\.\\com6"));
    QCOMPARE(default_power_meter_port(), QStringLiteral("\\\\.\\com6"));
}

// A serial or port file of gigabytes, a good line at its start, is not read (nor
// scanned line by line to its end): the log names its size and the defaults stand. A
// FIFO in the file's place is refused unopened (it would hold the reader, and with it
// the start or the power meter's screen, until a writer came).
void tst_shell_files::a_file_larger_than_its_kind_is_not_read_data()
{
    // The name also selects the reader under test: BrdId.bin goes to read_board_identity, the
    // other to power_meter_port_from_file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("fifo");
    // The head is a valid line on purpose: a reader that took it would return 12345B6789, or com9
    // in the next row, and fail the comparison.
    QTest::newRow("serial number, gigabytes") << "BrdId.bin" << QByteArray("123456789\n") << false;
    QTest::newRow("power-meter port, gigabytes") << "port_pm.ini" << QByteArray("com9\n") << false;
    QTest::newRow("serial number, FIFO") << "BrdId.bin" << QByteArray() << true;
    QTest::newRow("power-meter port, FIFO") << "port_pm.ini" << QByteArray() << true;
}

void tst_shell_files::a_file_larger_than_its_kind_is_not_read()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(bool, fifo);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (fifo) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Must be set before the read. ignoreMessage also fails the test when the warning never
        // comes, so it checks the exact log text as well.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(path + QStringLiteral(" not read: it is not a regular file")));
    } else {
        QVERIFY(make_sparse_file(path, head));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 not read: %2 bytes, more than the %3 a file of its kind holds")
                                                          .arg(path).arg(k_sparse_file_size).arg(k_small_file_max_bytes)));
    }
    const read_status expected = fifo ? read_status::not_regular : read_status::too_large;
    if (name == QLatin1String("BrdId.bin")) {
        ::board_identity out;
        out.serial = QStringLiteral("unchanged");
        // Starts as true, so that the check below passes only if the reader itself returned false.
        bool read = true;
        bounded_read found;
        QVERIFY(ends_within(20000, [&] { read = read_board_identity(path, &out, &found); }, {path}));
        QVERIFY(!read);
        QCOMPARE(out.serial, QStringLiteral("unchanged"));
        // Compared as ints so that a mismatch prints both values.
        QCOMPARE(int(found.status), int(expected));
        if (!fifo)
            QCOMPARE(found.size, k_sparse_file_size);
    } else {
        // Starts empty, which differs from the default, so the comparison also proves that the
        // call delivered a result.
        QString port;
        QVERIFY(ends_within(20000, [&] { port = power_meter_port_from_file(path); }, {path}));
        QCOMPARE(port, default_power_meter_port());
    }
}

// Needs no display: the tests run under a QCoreApplication. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_shell_files)
#include "tst_shell_files.moc"
