#include "app/settings/ini_text.h"

#include "app/base/csv_number_text.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextCodec>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

// ---------------------------------------------------------------------------------------
// Text forms

QString ini_integer_text(int32_t value)
{
    return QString::number(value, 10);
}

QString ini_number_text(double value)
{
    // The digits every file keeps: the sweep in force is rounded to them.
    return csv_number(value);
}

QString ini_flag_text(uint8_t value)
{
    return QString::number(value ? 1 : 0);
}

int32_t ini_integer_value(const QString& text)
{
    bool ok = false;
    const int32_t v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

double ini_number_value(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// ---------------------------------------------------------------------------------------
// The INI text as the settings class reads and writes it, on bytes in memory.

namespace {

// What a damaged value becomes: a form the settings class reads as "no value" without
// decoding anything.
const char k_damaged_ini_value[] = "@Invalid()";

bool ini_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next logical line as the settings class splits the file: a backslash escapes the
// next byte (also a line end), quotes may span line ends, and ';' outside quotes starts
// a comment. [start, start + len) is the line, `equals` its first '=' outside quotes
// (-1 when none). False at the end of the data.
bool next_ini_line(const QByteArray& d, int& pos, int& start, int& len, int& equals)
{
    const int n = d.size();
    bool in_quotes = false;
    equals = -1;
    start = pos;
    while (start < n && ini_space(d.at(start)))
        ++start;
    int i = start;
    while (i < n) {
        const char ch = d.at(i++);
        if (ch == '=') {
            if (!in_quotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!in_quotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < n) {
                const char escaped = d.at(i++);
                if (i < n) {
                    const char next = d.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            in_quotes = !in_quotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < n && d.at(i) != '\n' && d.at(i) != '\r')
                    ++i;
                while (i < n && ini_space(d.at(i)))
                    ++i;
                start = i;
            } else if (!in_quotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    len = i - start;
    return len > 0;
}

// The texts a raw value stands for once the settings class has undone its quoting and
// escapes: one text, or the items of a comma-separated list. Only their first and last
// characters matter here, so bytes are taken as Latin-1.
QStringList ini_value_items(const QByteArray& d, int from, int to)
{
    QStringList items;
    QString current;
    bool in_quotes = false;
    int i = from;
    auto skip_spaces = [&] {
        while (i < to && (d.at(i) == ' ' || d.at(i) == '\t'))
            ++i;
    };
    skip_spaces();
    while (i < to) {
        const char ch = d.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= to)
                break;
            const char e = d.at(i++);
            static const char simple[] = "abfnrtv\"?'\\";
            static const char meaning[] = "\a\b\f\n\r\t\v\"?'\\";
            if (const char* hit = std::strchr(simple, e); hit && e) {
                current += QLatin1Char(meaning[hit - simple]);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                uint value = hex ? 0 : uint(e - '0');
                bool any = !hex;
                while (i < to) {
                    const char c = d.at(i);
                    int digit = -1;
                    if (c >= '0' && c <= (hex ? '9' : '7'))
                        digit = c - '0';
                    else if (hex && c >= 'a' && c <= 'f')
                        digit = c - 'a' + 10;
                    else if (hex && c >= 'A' && c <= 'F')
                        digit = c - 'A' + 10;
                    if (digit < 0)
                        break;
                    value = (value << (hex ? 4 : 3)) + uint(digit);
                    any = true;
                    ++i;
                }
                if (any)
                    current += QChar(ushort(value));
            }
            // Any other escaped byte (a line end among them) is dropped.
        } else if (ch == '"') {
            ++i;
            in_quotes = !in_quotes;
            if (!in_quotes)
                skip_spaces();
        } else if (ch == ',' && !in_quotes) {
            items << current.trimmed();
            current.clear();
            ++i;
            skip_spaces();
        } else {
            current += QLatin1Char(ch);
            ++i;
        }
    }
    // Trimming both ends errs on the side of "damaged", never the other way.
    items << current.trimmed();
    return items;
}

// A text the settings class would decode instead of returning it: "@Type(...)". Our
// writer turns a text's leading "@" into "@@", so no saved text has this form.
bool is_decoded_form(const QString& text)
{
    return text.startsWith(QLatin1Char('@')) && !text.startsWith(QLatin1String("@@"))
           && text.endsWith(QLatin1Char(')'));
}

// --- Reading an INI text in memory, by the settings class's own rules, so that a read
// needs no temporary file (a full disk must not turn whole settings into defaults).

} // namespace

// A key as the settings class normalises it: no leading, trailing or doubled '/'.
QString normalized_ini_key(const QString& key)
{
    QString out;
    for (const QChar c : key)
        if (c != QLatin1Char('/') || (!out.isEmpty() && !out.endsWith(QLatin1Char('/'))))
            out += c;
    if (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

namespace {


// A key or section name of the file: '\' stands for '/', "%XX" and "%UXXXX" for a
// character in hexadecimal; everything else is taken as Latin-1.
QString ini_unescaped_key(const QByteArray& d, int from, int to)
{
    QString out;
    int i = from;
    while (i < to) {
        const char ch = d.at(i);
        if (ch == '\\') {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            out += QLatin1Char(ch);
            ++i;
            continue;
        }
        const bool wide = d.at(i + 1) == 'U';
        const int first = i + (wide ? 2 : 1);
        const int digits = wide ? 4 : 2;
        bool ok = false;
        const int code = first + digits <= to ? d.mid(first, digits).toInt(&ok, 16) : 0;
        if (!ok) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        out += QChar(ushort(code & 0xFFFF));
        i = first + digits;
    }
    return out;
}

void chop_ini_blanks(QString& text, int limit)
{
    while (text.size() > limit && (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\t'))))
        text.chop(1);
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A raw value as the settings class undoes its quotes and escapes: true with the items
// in `list` when an unquoted comma makes it a list, else false with the text in `text`.
// Unquoted blanks at the ends go, except those an escape produced; bytes outside the
// escapes are decoded with `codec` (Latin-1 when null).
bool ini_unescaped_value(const QByteArray& d, int from, int to, QTextCodec* codec, QString* text,
                         QStringList* list)
{
    static const char simple[] = "abfnrtv\"?'\\";
    static const char meaning[] = "\a\b\f\n\r\t\v\"?'\\";
    QString current;
    bool is_list = false;
    bool in_quotes = false;
    bool quoted = false;
    bool chop_at_end = true;
    int chop_limit = 0;
    int i = from;
    auto skip_blanks = [&] {
        while (i < to && (d.at(i) == ' ' || d.at(i) == '\t'))
            ++i;
        chop_limit = current.size();
    };
    // The digits of a numeric escape; false when the value ends inside it.
    auto numeric_escape = [&](int base, uint value) {
        for (;;) {
            if (i >= to) {
                current += QChar(ushort(value & 0xFFFF));
                return false;
            }
            const int digit = hex_digit(d.at(i));
            if (digit < 0 || digit >= base) {
                current += QChar(ushort(value & 0xFFFF));
                chop_limit = current.size();
                return true;
            }
            value = value * uint(base) + uint(digit);
            ++i;
        }
    };
    skip_blanks();
    while (i < to) {
        const char ch = d.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= to) {
                chop_at_end = false;
                break;
            }
            const char e = d.at(i++);
            if (const char* hit = e ? std::strchr(simple, e) : nullptr) {
                current += QLatin1Char(meaning[hit - simple]);
                chop_limit = current.size();
                continue;
            }
            if (e == 'x') {
                if (i >= to) {
                    chop_at_end = false;
                    break;
                }
                if (hex_digit(d.at(i)) >= 0) {
                    if (!numeric_escape(16, 0)) {
                        chop_at_end = false;
                        break;
                    }
                    continue;
                }
            } else if (e >= '0' && e <= '7') {
                if (!numeric_escape(8, uint(e - '0'))) {
                    chop_at_end = false;
                    break;
                }
                continue;
            } else if ((e == '\n' || e == '\r') && i < to) {
                const char next = d.at(i);
                if ((next == '\n' || next == '\r') && next != e)
                    ++i;
            }
            // Any other escaped byte is dropped.
            chop_limit = current.size();
            continue;
        }
        if (ch == '"') {
            ++i;
            quoted = true;
            in_quotes = !in_quotes;
            if (!in_quotes)
                skip_blanks();
            continue;
        }
        if (ch == ',' && !in_quotes) {
            if (!quoted)
                chop_ini_blanks(current, chop_limit);
            is_list = true;
            *list << current;
            current.clear();
            quoted = false;
            ++i;
            skip_blanks();
            continue;
        }
        int j = i + 1;
        while (j < to && d.at(j) != '\\' && d.at(j) != '"' && d.at(j) != ',')
            ++j;
        current += codec ? codec->toUnicode(d.constData() + i, j - i) : QString::fromLatin1(d.constData() + i, j - i);
        i = j;
    }
    if (chop_at_end && !quoted)
        chop_ini_blanks(current, chop_limit);
    if (is_list)
        *list << current;
    else
        *text = current;
    return is_list;
}

} // namespace

namespace {

// What a value stands for, as the settings class hands it over as text.
ini_value ini_value_at(const QByteArray& d, int from, int to, QTextCodec* codec)
{
    const QStringList screened = ini_value_items(d, from, to);
    ini_value v;
    if (std::any_of(screened.begin(), screened.end(), is_decoded_form)) {
        v.damaged = true;
        return v;
    }
    QString text;
    QStringList list;
    if (!ini_unescaped_value(d, from, to, codec, &text, &list)) {
        v.text = text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
        return v;
    }
    v.list = true;
    v.items = list;
    for (QString& item : list) {
        if (!item.startsWith(QLatin1Char('@')))
            continue;
        if (!item.startsWith(QLatin1String("@@")))
            return v; // a list of typed values, which reads as no text
        item.remove(0, 1);
    }
    v.text = list.join(QLatin1Char(','));
    return v;
}

} // namespace

// Every value of an INI text under its key ("Section/Key"). A key given twice keeps its
// last value, and sections are taken in the order of their names, as the settings class
// takes them. A byte-order mark makes the text UTF-8 unless `codec` says otherwise.
QHash<QString, ini_value> parse_ini_text(const QByteArray& bytes, QTextCodec* codec)
{
    struct entry {
        QString section;
        QString key;
        ini_value value;
    };
    QVector<entry> entries;
    int pos = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        pos = 3;
        if (!codec)
            codec = QTextCodec::codecForName("UTF-8");
    }
    QString section;
    int start = 0, len = 0, equals = -1;
    while (next_ini_line(bytes, pos, start, len, equals)) {
        if (bytes.at(start) == '[') {
            int close = bytes.indexOf(']', start);
            if (close < 0 || close >= start + len)
                close = start + len;
            const QByteArray name = bytes.mid(start + 1, close - start - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else
                section = ini_unescaped_key(name, 0, name.size()) + QLatin1Char('/');
            continue;
        }
        if (equals < 0)
            continue;
        int key_end = equals;
        while (key_end > start && (bytes.at(key_end - 1) == ' ' || bytes.at(key_end - 1) == '\t'))
            --key_end;
        entries.push_back({section, section + ini_unescaped_key(bytes, start, key_end),
                           ini_value_at(bytes, equals + 1, start + len, codec)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const entry& a, const entry& b) { return a.section < b.section; });
    QHash<QString, ini_value> out;
    for (const entry& e : entries)
        out.insert(e.key, e.value);
    return out;
}


QByteArray screen_ini_text(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    int pos = 0;
    int copied = 0;
    // The settings class skips a UTF-8 byte-order mark before the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    int start = 0, len = 0, equals = -1;
    while (next_ini_line(bytes, pos, start, len, equals)) {
        if (bytes.at(start) == '[' || equals < 0)
            continue;
        const int from = equals + 1;
        const int to = start + len;
        const QStringList items = ini_value_items(bytes, from, to);
        if (std::none_of(items.begin(), items.end(), is_decoded_form))
            continue;
        out += bytes.mid(copied, from - copied);
        out += k_damaged_ini_value;
        copied = to;
    }
    out += bytes.mid(copied);
    return out;
}

namespace {

// --- Writing an INI text in memory, byte for byte as the settings class writes it.

const char k_hex_digits[] = "0123456789ABCDEF";

// A key or section name: letters, digits, '_', '-' and '.' as they are, '/' as '\',
// anything else as "%XX" (up to 0xFF) or "%UXXXX".
QByteArray ini_escaped_key(const QString& key)
{
    QByteArray out;
    for (const QChar c : key) {
        const uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += k_hex_digits[ch / 16];
            out += k_hex_digits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += k_hex_digits[(ch >> shift) & 0xF];
        }
    }
    return out;
}

bool ini_hex_digit(uint ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// One text value: C escapes for control characters, '"' and '\', "\x" and lowercase hex
// for everything from 0x7F on (the default codec writes plain ASCII), the hex digit
// after a numeric escape escaped too, and quotes around a text that holds ';', ',' or
// '=' or begins or ends with a blank.
QByteArray ini_escaped_text(const QString& text)
{
    static const char simple[] = "\a\b\f\n\r\t\v";
    static const char letter[] = "abfnrtv";
    QByteArray out;
    bool needs_quotes = false;
    bool escape_hex_digit = false;
    for (const QChar c : text) {
        const uint ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needs_quotes = true;
        if (escape_hex_digit && ini_hex_digit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escape_hex_digit = false;
        if (ch == 0) {
            out += "\\0";
            escape_hex_digit = true;
        } else if (const char* hit = ch < 0x20 ? std::strchr(simple, int(ch)) : nullptr) {
            out += '\\';
            out += letter[hit - simple];
        } else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch <= 0x1F || ch >= 0x7F) {
            out += "\\x" + QByteArray::number(ch, 16);
            escape_hex_digit = true;
        } else {
            out += char(ch);
        }
    }
    if (needs_quotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// A text as the settings class stores a string: a text holding a NUL in its
// "@String(...)" form, a leading "@" doubled.
QString ini_string_form(const QString& text)
{
    if (text.contains(QChar(0)))
        return QStringLiteral("@String(") + text + QLatin1Char(')');
    if (text.startsWith(QLatin1Char('@')))
        return QLatin1Char('@') + text;
    return text;
}

// A value read from the file, written back as the settings class writes what it read.
QByteArray ini_written_value(const ini_value& v)
{
    if (v.damaged)
        return k_damaged_ini_value;
    if (!v.list)
        return ini_escaped_text(ini_string_form(v.text));
    QByteArray out;
    for (int i = 0; i < v.items.size(); ++i) {
        const QString& item = v.items[i];
        if (i > 0)
            out += ", ";
        out += ini_escaped_text(ini_string_form(item.startsWith(QLatin1String("@@")) ? item.mid(1) : item));
    }
    return out;
}

} // namespace

// The whole file the settings class writes after setting `entries` under `group` in the
// INI text `original`: the keys of the file kept (only those of `own_keys` under
// `group` when it is given), sections in the order of their names (the part of a key
// before its first '/'; none is "[General]"), keys in the order of their names within a
// section, a blank line between sections.
QByteArray merged_ini_text(const QByteArray& original, const QString& group, const QVector<ini_entry>& entries,
                           const QStringList* own_keys)
{
    QMap<QString, QMap<QString, QByteArray>> sections;
    const auto put = [&sections](const QString& key, const QByteArray& value) {
        const int slash = key.indexOf(QLatin1Char('/'));
        sections[slash < 0 ? QString() : key.left(slash)][slash < 0 ? key : key.mid(slash + 1)] = value;
    };
    QSet<QString> own;
    if (own_keys) {
        for (const QString& key : *own_keys)
            own.insert(normalized_ini_key(group + key));
    }
    const QHash<QString, ini_value> kept = parse_ini_text(screen_ini_text(original), nullptr);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (!own_keys || own.contains(it.key()))
            put(it.key(), ini_written_value(it.value()));
    }
    for (const ini_entry& e : entries)
        put(normalized_ini_key(group + e.key), ini_escaped_text(ini_string_form(e.text)));

    QByteArray out;
    for (auto s = sections.begin(); s != sections.end(); ++s) {
        QByteArray name = ini_escaped_key(s.key());
        if (name.isEmpty())
            name = "General";
        else if (qstricmp(name.constData(), "general") == 0)
            name = "%General";
        if (!out.isEmpty())
            out += '\n';
        out += '[' + name + "]\n";
        for (auto k = s.value().begin(); k != s.value().end(); ++k)
            out += ini_escaped_key(k.key()) + '=' + k.value() + '\n';
    }
    return out;
}

