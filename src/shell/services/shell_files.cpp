/*
 * Turns two small text files into the serial number with its 8-byte identity and into the power
 * meter's port name. Both are read whole within a size limit, then taken as UTF-8 lines through
 * read_short_line(), which drops overlong ones. The identity goes into global state, while the
 * port name is returned, starting from a default that usable lines replace.
 */
#include "shell/services/shell_files.h"

#include "app/base/refused_files.h"
#include "app/state/state_globals.h"

#include <QStringList>
#include <QTextStream>

namespace {

constexpr int k_max_line_chars = 4096; // a serial or port line is a few characters long

// Two-digit value of an ASCII digit pair, the way the PC link expects it.
char two_digits(char a, char b)
{
    // Pair '4', '2' gives 42. Other characters go through the same sum: 'B', '0' gives 10 * 18 + 0
    // = 180.
    return static_cast<char>((10 * (a - '0') + (b - '0')) & 0xFF);
}

// Reads the next line, or answers false when it is longer than a name line can be: its
// remainder is consumed, so that it never reads as a line of its own.
bool read_short_line(QTextStream& in, QString* line)
{
    *line = in.readLine(k_max_line_chars);
    if (line->size() < k_max_line_chars)
        return true;
    // A piece of full length may have more of its line behind it, a shorter one has reached the
    // end: 10000 characters go as 4096, 4096 and 1808.
    while (!in.atEnd() && in.readLine(k_max_line_chars).size() == k_max_line_chars) {
    }
    return false;
}

bool is_plain_port_name(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7E || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

} // namespace

board_identity board_identity_from_field(const QString& field)
{
    board_identity id;
    // Field "123456789" gives serial "12345B6789" and id 12, 3, 4, 5, 'B', 67, 89, 0.
    id.serial = field.left(5) + QLatin1Char('B') + field.mid(5);
    const QByteArray c = id.serial.toLatin1();
    const auto at = [&c](int i) { return i < c.size() ? c[i] : '0'; };
    const auto one = [&at](int i) { return static_cast<char>((at(i) - '0') & 0xFF); };
    id.id.resize(8);
    id.id[0] = two_digits(at(0), at(1));
    id.id[1] = one(2);
    id.id[2] = one(3);
    id.id[3] = one(4);
    // Set outright, because a field under five characters has its B earlier: "123" becomes "123B",
    // so id[2] is 'B' - '0' = 18 and id[3] is 0.
    id.id[4] = 'B';
    id.id[5] = two_digits(at(6), at(7));
    id.id[6] = two_digits(at(8), at(9));
    id.id[7] = 0;
    return id;
}

bool read_board_identity(const QString& path, board_identity* out, bounded_read* found)
{
    QByteArray bytes;
    const bounded_read read = read_file_within(path, k_small_file_max_bytes, &bytes);
    if (found)
        *found = read;
    if (!read)
        return false;
    QTextStream in(bytes);
    in.setCodec("UTF-8");
    QString line;
    // An empty file passes here with an empty line and yields the identity of an empty field.
    if (!read_short_line(in, &line))
        return false;
    const QStringList fields = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString first = fields.isEmpty() ? QString() : fields.first().trimmed();
    if (out)
        *out = board_identity_from_field(first);
    return true;
}

void load_device_sn(bounded_read* found)
{
    board_identity id;
    const QString path = QStringLiteral("BrdId.bin");
    bounded_read read;
    const bool taken = read_board_identity(path, &id, &read);
    if (found)
        *found = read;
    note_refused_file(path, read, QT_TRANSLATE_NOOP("QObject", "The serial number is not known; the file is kept as it is"));
    // Tests more than the read: a file read in full whose first line is too long also leaves both
    // globals as they were.
    if (!taken)
        return;
    g_device_sn = id.serial;
    set_board_id(id.id);
}

QString default_power_meter_port()
{
    return QStringLiteral("\\\\.\\com6");
}

QString power_meter_port_from_file(const QString& path)
{
    QString port = default_power_meter_port();
    QByteArray bytes;
    const bounded_read read = read_file_within(path, k_small_file_max_bytes, &bytes);
    note_refused_file(path, read, QT_TRANSLATE_NOOP("QObject", "The power meter's default port is used; the file is kept as it is"));
    if (!read)
        return port;
    QTextStream in(bytes);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        QString line;
        if (!read_short_line(in, &line))
            continue;
        const QStringList fields = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        const QString name = fields.first();
        if (!is_plain_port_name(name))
            continue;
        port = QStringLiteral("\\\\.\\") + name;
    }
    return port;
}
