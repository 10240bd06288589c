#include "files/pclink_protocol.h"

#include "app/base/file_io.h"
#include "files/data_file_name.h"
#include "measure_setup/core/param_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace pclink {

const int32_t g_sw_version_numbers[3] = {200, 100, 100};
const int32_t g_hw_version_numbers[3] = {500, 400, 300};

namespace {

uint32_t get_u16(const QByteArray& b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}

uint32_t get_u32(const QByteArray& b, int at)
{
    return get_u16(b, at) | get_u16(b, at + 2) << 16;
}

void put_u16(QByteArray& b, int at, uint32_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void append_u16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void append_u32(QByteArray& b, uint32_t v)
{
    append_u16(b, v & 0xFFFF);
    append_u16(b, v >> 16);
}

QString under_root(const QString& root, const QString& relative)
{
    return root.isEmpty() ? relative : root + QLatin1Char('/') + relative;
}

// The first `wanted` lines of a file, line ends included; false when it cannot be read
// or is no regular file (a FIFO would hold the link). A line longer than
// k_summary_line_max is cut there and ends the lines read: such a file is none the
// instrument wrote, and it is not read further.
bool read_leading_lines(const QString& path, int wanted, QList<QByteArray>* lines)
{
    QFile f;
    if (!open_regular_file(path, &f))
        return false;
    for (int i = 0; i < wanted && !f.atEnd(); ++i) {
        lines->append(f.readLine(k_summary_line_max + 1)); // readLine(n) reads n - 1 bytes at most
        if (lines->last().size() == k_summary_line_max && !lines->last().endsWith('\n') && !f.atEnd()) {
            qWarning("PC link: the summary of %s cuts line %d at %d bytes", qPrintable(path), i + 1,
                     k_summary_line_max);
            break;
        }
    }
    return true;
}

// The path of the listed file at `index` of a kind's fresh listing; empty when the
// listing has no entry there (an index past the end is answered as an unknown file).
QString listed_path(context& ctx, int kind, int index)
{
    ctx.names[kind] = list_files(ctx.root, kind);
    if (index >= ctx.names[kind].size())
        return QString();
    return kind_folder(kind) + ctx.names[kind].at(index);
}

QByteArray send_file(const QByteArray& head, context& ctx, int kind, int index)
{
    QString path;
    if (kind == 3 || kind == 4)
        path = list_file_path(ctx.data_dir, kind);
    else if (kind < k_listed_kinds)
        path = listed_path(ctx, kind, index);
    const QString file = under_root(ctx.root, path);
    if (path.isEmpty())
        return head;
    // A file far beyond any the instrument writes would hold the link deaf for minutes
    // and the program's memory twice over: it is not sent (nor read), and the PC is told
    // as of any file that cannot be read.
    QByteArray data;
    const bounded_read read = read_file_within(file, k_send_file_max, &data);
    if (read.status == read_status::too_large)
        qWarning("PC link: %s not sent, answered with the header unchanged: %lld bytes, more than the %lld "
                 "the link sends",
                 qPrintable(path), static_cast<long long>(read.size), k_send_file_max);
    if (!read)
        return head;
    return file_answer(head, path.toLatin1(), data);
}

// The summary's length field has 16 bits: six lines cut at their longest, each with the
// comma behind it, must fit, so that the length is never wrapped.
static_assert(6 * (k_summary_line_max + 1) <= 0xFFFF, "a summary's length fits its field");

QByteArray send_summary(const QByteArray& head, context& ctx, int kind, int index)
{
    if (kind > 1)
        return head;
    const QString path = listed_path(ctx, kind, index);
    const int wanted = kind == 0 ? 4 : 6;
    QList<QByteArray> lines;
    if (path.isEmpty() || !read_leading_lines(under_root(ctx.root, path), wanted, &lines))
        return head;
    return summary_answer(head, path.toLatin1(), lines, wanted);
}

// Stores the data of a store frame; the refusal, with `why` saying so, when nothing
// was stored.
refusal store_file(const QByteArray& frame, const context& ctx, int kind, QString* why)
{
    const int name_len = int(get_u16(frame, 6));
    const QByteArray data = frame.mid(k_header_len + name_len, int(get_u32(frame, 8)));
    QString target;
    if (kind == 3 || kind == 4) {
        // A list is replaced whole or not at all: a store the list would not read back
        // whole (a line it refuses, no row) would leave the instrument with less.
        const int fields = kind == 4 ? measure_setup::k_cable_fields : measure_setup::k_signal_fields;
        const QString fault = measure_setup::list_replacement_fault(data, fields);
        if (!fault.isEmpty()) {
            *why = QStringLiteral("the %1 list holds %2").arg(kind == 4 ? QStringLiteral("cable") : QStringLiteral("signal"), fault);
            return refusal::list;
        }
        target = list_file_path(ctx.data_dir, kind); // the name is not used
    } else if (kind < k_listed_kinds) {
        QByteArray name = frame.mid(k_header_len, name_len);
        const int zero = name.indexOf('\0');
        if (zero >= 0)
            name.truncate(zero);
        if (!is_storable_name(name, kind)) {
            *why = QStringLiteral("the name \"%1\" is not one the data folders take").arg(QString::fromLatin1(name));
            return refusal::name;
        }
        target = kind_folder(kind) + QString::fromLatin1(name);
    } else {
        *why = QStringLiteral("there is no file kind %1").arg(kind);
        return refusal::kind;
    }
    // Whole or not at all: a reader never meets half a list or data file.
    const QString path = under_root(ctx.root, target);
    const bool written = bool(kind >= k_listed_kinds ? measure_setup::store_list_file(path, data, why)
                                                     : write_file_whole(path, data, why));
    return written ? refusal::none : refusal::write;
}

QByteArray logged_refusal(const QByteArray& header, refusal why, const QString& cause)
{
    qWarning("PC link: nothing stored, answered with refusal %d: %s", int(why), qPrintable(cause));
    return refusal_answer(header, why);
}

} // namespace

QByteArray refusal_answer(const QByteArray& header, refusal why)
{
    QByteArray head = header.left(k_header_len);
    const uint8_t code = uint8_t(why);
    head[4] = char(uint8_t(head[4]) == code ? code | k_refusal_flip : code);
    return head;
}

void receiver::reset()
{
    count = 0;
    expected = k_header_len;
    drain_left = 0;
}

receiver::event receiver::expire(int64_t now_ms)
{
    if (!waiting() || now_ms - last_ms <= k_interbyte_timeout_ms)
        return event::none;
    // Only a store's header tells that a frame was under way and how long: one cut in
    // its header may be noise, and a refused frame's rest was answered already.
    const bool store_cut = count >= k_header_len;
    if (store_cut) {
        done = buf.left(k_header_len);
        cut_count = count;
    }
    reset();
    return store_cut ? event::cut_short : event::none;
}

receiver::event receiver::feed(uint8_t byte, int64_t now_ms)
{
    const event given_up = expire(now_ms);
    last_ms = now_ms;
    if (drain_left > 0) {
        --drain_left;
        return event::none;
    }
    // From here on a late byte only starts a frame or is dropped: it completes none, so
    // the event of the frame given up before it is the byte's one event.
    if (count == 0) {
        if (byte != k_start1)
            return given_up;
        expected = k_header_len;
        buf.clear();
        buf.append(char(byte));
        count = 1;
        return given_up;
    }
    if (count == 1 && byte != k_start2) {
        count = 0;
        return event::none;
    }
    buf.append(char(byte));
    ++count;
    if (count == k_header_len && buf[2] == 'x') {
        const int64_t name_len = get_u16(buf, 6);
        const int64_t total = k_header_len + name_len + int64_t(get_u32(buf, 8)) + 1;
        if (name_len > k_name_capacity || total > k_frame_capacity) {
            count = 0;
            drain_left = total - k_header_len;
            done = buf;
            return event::refused;
        }
        expected = int(total);
        buf.reserve(expected);
    }
    if (count < expected)
        return event::none;
    count = 0;
    done.swap(buf);
    return event::frame;
}

QString kind_folder(int kind)
{
    return kind == 0 ? QStringLiteral("CalibrationData/") : QStringLiteral("MeasureData/");
}

QString kind_pattern(int kind)
{
    return kind == 2 ? QStringLiteral("*.jpg") : QStringLiteral("*.csv");
}

QString list_file_path(const QString& data_dir, int kind)
{
    return data_dir + (kind == 3 ? QStringLiteral("/signal_para.csv") : QStringLiteral("/cable_para.csv"));
}

QStringList list_files(const QString& root, int kind)
{
    const QDir dir(under_root(root, kind_folder(kind)));
    return dir.entryList({kind_pattern(kind)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool is_storable_name(const QByteArray& name, int kind)
{
    if (name.size() > k_name_capacity || !is_data_file_name(QString::fromLatin1(name)))
        return false;
    const QString suffix = kind_pattern(kind).mid(1); // ".csv" / ".jpg"
    return name.size() > suffix.size() && QString::fromLatin1(name).endsWith(suffix, Qt::CaseInsensitive);
}

QByteArray name_answer(const QByteArray& header, const QByteArray& name)
{
    QByteArray out = header.left(6);
    append_u16(out, uint32_t(name.size()));
    out.append(name);
    out.append('\0');
    return out;
}

QByteArray file_answer(const QByteArray& header, const QByteArray& path, const QByteArray& data)
{
    QByteArray out = header.left(6);
    out.reserve(13 + path.size() + data.size());
    append_u16(out, uint32_t(path.size()));
    append_u32(out, uint32_t(data.size()));
    out.append(path);
    out.append(data);
    out.append('\0');
    return out;
}

QByteArray summary_answer(const QByteArray& header, const QByteArray& path,
                          const QList<QByteArray>& lines, int wanted)
{
    QByteArray body;
    for (int i = 0; i < wanted; ++i) {
        QByteArray line = lines.value(i);
        line.replace('\r', ' ').replace('\n', ' ');
        body.append(line);
        body.append(',');
    }
    QByteArray out = header.left(6);
    append_u16(out, uint32_t(path.size() + 1));
    Q_ASSERT(body.size() <= 0xFFFF);
    append_u16(out, uint32_t(body.size()));
    out.append(path);
    out.append(',');
    out.append(body);
    out.append('\0');
    return out;
}

QByteArray handle_frame(const QByteArray& frame, context& ctx, bool* identified)
{
    if (identified)
        *identified = false;
    if (frame.size() < k_header_len)
        return QByteArray();
    QByteArray head = frame.left(k_header_len);
    const char command = head[2];
    const int kind = uint8_t(head[3]);
    const int index = uint8_t(head[5]);
    switch (command) {
    case 'Z':
        for (int i = 0; i < 7; ++i)
            head[3 + i] = i < ctx.board_id.size() ? ctx.board_id[i] : '-';
        if (identified)
            *identified = true;
        return head;
    case '_':
    case 'd': {
        const int32_t* numbers = command == '_' ? g_sw_version_numbers : g_hw_version_numbers;
        for (int i = 0; i < 3; ++i)
            put_u16(head, 3 + 2 * i, uint32_t(numbers[i]));
        if (command == 'd') {
            head[9] = '2';
            head[10] = 'B';
        }
        return head;
    }
    case 'i':
        if (kind < k_listed_kinds) {
            ctx.names[kind] = list_files(ctx.root, kind);
            // A count beyond its byte is capped, never wrapped: 301 files are 255, not
            // 45. The PC reaches the names past it by index, up to the byte's 255.
            head[3] = char(std::min(ctx.names[kind].size(), 0xFF));
        } else {
            head[3] = 0;
        }
        return head;
    case 'n':
        if (kind >= k_listed_kinds)
            return head;
        ctx.names[kind] = list_files(ctx.root, kind);
        if (index >= ctx.names[kind].size())
            return head;
        return name_answer(head, ctx.names[kind].at(index).toLatin1());
    case 's':
        return send_file(head, ctx, kind, index);
    case 'u':
        return send_summary(head, ctx, kind, index);
    case 'x': {
        // A store kept is answered with its header, one that kept nothing with the header
        // marked: a PC never reports as stored what is not there.
        QString why;
        const refusal refused = store_file(frame, ctx, kind, &why);
        return refused == refusal::none ? head : logged_refusal(head, refused, why);
    }
    default:
        // Unknown letters below 'n' are echoed, the others get no answer.
        return uint8_t(command) < uint8_t('n') ? head : QByteArray();
    }
}

QByteArray refused_frame_answer(const QByteArray& header)
{
    const QByteArray head = header.left(k_header_len);
    if (head.size() < k_header_len)
        return QByteArray();
    const uint32_t name_len = get_u16(head, 6);
    const QString why = name_len > uint32_t(k_name_capacity)
                            ? QStringLiteral("a name of %1 bytes, longer than the %2 the link takes")
                                  .arg(name_len)
                                  .arg(k_name_capacity)
                            : QStringLiteral("a frame of %1 bytes, more than the %2 the link takes")
                                  .arg(static_cast<qint64>(k_header_len) + name_len + get_u32(head, 8) + 1)
                                  .arg(k_frame_capacity);
    return logged_refusal(head, refusal::too_large, why);
}

QByteArray cut_short_answer(const QByteArray& header, int received)
{
    const QByteArray head = header.left(k_header_len);
    if (head.size() < k_header_len)
        return QByteArray();
    const qint64 total = static_cast<qint64>(k_header_len) + get_u16(head, 6) + get_u32(head, 8) + 1;
    return logged_refusal(head, refusal::cut_short,
                          QStringLiteral("the frame stopped after %1 of its %2 bytes").arg(received).arg(total));
}

} // namespace pclink
