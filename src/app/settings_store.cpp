#include "app/settings_store.h"

#include "app/board.h"
#include "app/cable_loss.h"
#include "app/cal_files.h"
#include "app/file_io.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/refused_files.h"
#include "app/stored_limits.h"
#include "app/sweep_in_force.h"
#include "engine/engine_dtf.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTextCodec>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

const QString k_system_setting_file = QStringLiteral("/SystemSetting.ini");
const QString k_user_info_file = QStringLiteral("/UserInfoSetting.ini");
const QString k_signal_setting_file = QStringLiteral("/SignalSetting.ini");
const QString k_cable_setting_file = QStringLiteral("/CableSetting.ini");
const QString k_devtest_setting_file = QStringLiteral("/DevTestSetting.ini");
const QString k_gain_setting_file = QStringLiteral("/GainSetting.ini");
const QString k_keyword_setting_file = QStringLiteral("/KeywordSetting.ini");
const QString k_spectrum_setting_file = QStringLiteral("/SpectrumSetting.ini");
const QString k_tpm_setting_file = QStringLiteral("/TpmDevSetting.ini");
const QString k_dev_agc_setting_file = QStringLiteral("/DevAgcSetting.ini");
const QString k_dpm_setting_file = QStringLiteral("/DpmDevSetting.ini");
const QString k_spm_setting_file = QStringLiteral("/SpmDevSetting.ini");
const QString k_clock_offset_key = QStringLiteral("/ClockOffsetMs");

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

uint8_t ini_flag_value(const QString& text)
{
    return ini_integer_value(text) != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------
// Generic INI access.
//
// Reads and saves both work on the file's bytes in memory, by the settings class's own
// rules: a read writes nothing, and a save builds the whole new text as the class would
// write it and hands it to the one checked writer, so no save needs any folder but the
// settings directory (the system's temporary folder is a small RAM disk on the
// instrument) and none leaves a file behind when the program is killed.

QString settings_file_path(const QString& file_name)
{
    return g_data_dir + file_name;
}

namespace {

void set_error(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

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

struct ini_value {
    QString text;
    bool damaged = false; // in a form the settings class would decode: reads as no value
    bool list = false;    // an unquoted comma made it a list of `items`
    QStringList items;    // unescaped, a doubled "@" still doubled
};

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

} // namespace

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

std::atomic<int> g_settings_failures{0};
// The file of each settings store that failed, in the order counted: the n-th failure's
// file is at n - 1, so that a screen names the files of the failures since it acted.
QMutex g_failed_files_lock;
QStringList g_failed_files;
std::atomic<int> g_calibration_failures{0};
std::atomic<int> g_last_store_failure{int(write_failure::none)};

bool update_ini_file(const QString& path, const QString& group, const QVector<ini_entry>& entries,
                     const QStringList* own_keys, QString* error)
{
    QByteArray original;
    // An oversized file is damage: nothing of it is worth the time and memory of
    // reading it, and the new text replaces it whole. So is anything that is no regular
    // file (a socket cannot even be opened): it holds no settings to keep.
    const QFileInfo there(path);
    if (read_file_within(path, k_settings_file_max_bytes, &original).status == read_status::cannot_open
        && there.exists() && there.isFile()) {
        set_error(error, QStringLiteral("cannot read %1").arg(path));
        g_last_store_failure = int(write_failure::other);
        return false;
    }
    const write_result written = write_file_whole(path, merged_ini_text(original, group, entries, own_keys), error);
    if (written)
        return true;
    // A folder in its place is named as what it is.
    g_last_store_failure = int(write_failure_at(path, written.cause));
    return false;
}

} // namespace

store_failures store_failure_counts()
{
    return {g_settings_failures.load(), g_calibration_failures.load()};
}

namespace {
// The files of the failures counted from `from` up to (not including) `to`, each once.
QStringList failed_files_between(int from, int to)
{
    QMutexLocker lock(&g_failed_files_lock);
    QStringList names;
    for (int i = std::max(from, 0); i < std::min(to, int(g_failed_files.size())); ++i)
        if (!names.contains(g_failed_files.at(i)))
            names << g_failed_files.at(i);
    return names;
}
} // namespace

QStringList settings_files_not_stored(const store_failures& before)
{
    return failed_files_between(before.settings, store_failure_counts().settings);
}

void note_calibration_store_failure(write_failure cause)
{
    g_last_store_failure = int(cause);
    ++g_calibration_failures;
}

int last_store_failure()
{
    return g_last_store_failure.load();
}

bool settings_file_refused(const QString& path)
{
    const read_status found = file_within(path, k_settings_file_max_bytes).status;
    return found == read_status::too_large || found == read_status::not_regular;
}

bool write_ini_entries(const QString& path, const QString& group, const QVector<ini_entry>& entries,
                       QString* error, const QStringList* own_keys)
{
    if (update_ini_file(path, group, entries, own_keys, error))
        return true;
    QMutexLocker lock(&g_failed_files_lock);
    g_failed_files << QFileInfo(path).fileName();
    ++g_settings_failures;
    return false;
}

bool read_ini_entries(const QString& path, const QString& group, const QStringList& keys,
                      QStringList* texts, QStringList* damaged, const char* codec)
{
    texts->clear();
    if (damaged)
        damaged->clear();
    QByteArray bytes;
    if (!read_file_within(path, k_settings_file_max_bytes, &bytes))
        return false;
    // Parsed here rather than by the settings class: the file may hold a value whose
    // decoding would crash it, and handing it a screened copy would need a write.
    const QHash<QString, ini_value> values = parse_ini_text(bytes, codec ? QTextCodec::codecForName(codec) : nullptr);
    QStringList out;
    out.reserve(keys.size());
    for (const QString& key : keys) {
        const ini_value v = values.value(normalized_ini_key(group + key));
        if (damaged && v.damaged)
            *damaged << key;
        out << v.text;
    }
    *texts = out;
    return true;
}

// ---------------------------------------------------------------------------------------
// Key tables

namespace {

enum class form { integer, number, flag, text };

// One key of a file: its text form, the field it stands for, and the range a value
// read from the file must keep (a text: its length in characters) or it takes the
// field's default.
struct field {
    QString key;
    form kind;
    void* value;
    bool read_back;
    value_range range;
};

// A stored text: never empty (every entry and list that sets one gives at least a
// character, so an empty one is a missing key), otherwise any length.
constexpr value_range k_any_text{1, 2147483647.0};

field f_int(const char* key, int32_t* v, value_range range, bool read_back = true)
{
    return {QLatin1String(key), form::integer, v, read_back, range};
}
field f_num(const char* key, double* v, value_range range)
{
    return {QLatin1String(key), form::number, v, true, range};
}
field f_flag(const char* key, uint8_t* v)
{
    return {QLatin1String(key), form::flag, v, true, k_any_int32_range};
}
field f_text(const char* key, QString* v, value_range length = k_any_text)
{
    return {QLatin1String(key), form::text, v, true, length};
}
// The board clock's offset as the system file stores it (clock_offset_value judges it).
field f_clock(QString* v)
{
    return {k_clock_offset_key, form::text, v, true, {0, 2147483647.0}};
}

QVector<ini_entry> entries_of(const QVector<field>& fields)
{
    QVector<ini_entry> out;
    out.reserve(fields.size());
    for (const field& f : fields) {
        QString text;
        switch (f.kind) {
        case form::integer: text = ini_integer_text(*static_cast<int32_t*>(f.value)); break;
        case form::number: text = ini_number_text(*static_cast<double*>(f.value)); break;
        case form::flag: text = ini_flag_text(*static_cast<uint8_t*>(f.value)); break;
        case form::text: text = *static_cast<QString*>(f.value); break;
        }
        out.push_back({f.key, text});
    }
    return out;
}

// Whether `v` may stand in field `f`: within its range, or its default `def` (which
// always passes, also where it lies outside the entry's range).
template <typename T>
bool kept_value(const field& f, const field& def, T v)
{
    return f.range.holds(double(v)) || v == *static_cast<const T*>(def.value);
}

// Puts the value a text stands for into `f`; false (and `f` unchanged) when the text
// is not of its form or the value may not stand in the field (kept_value).
bool assign_text(const field& f, const field& def, const QString& text)
{
    bool ok = false;
    switch (f.kind) {
    case form::integer: {
        const int32_t v = text.toInt(&ok, 10);
        if (!ok || !kept_value(f, def, v))
            return false;
        *static_cast<int32_t*>(f.value) = v;
        return true;
    }
    case form::number: {
        // A hand-edited value of more digits comes into force as a save keeps it.
        const double v = as_written(text.toDouble(&ok));
        if (!ok || !std::isfinite(v) || !kept_value(f, def, v))
            return false;
        *static_cast<double*>(f.value) = v;
        return true;
    }
    case form::flag: {
        const int32_t v = text.toInt(&ok, 10);
        if (!ok)
            return false;
        *static_cast<uint8_t*>(f.value) = v != 0 ? 1 : 0;
        return true;
    }
    case form::text:
        if (!f.range.holds(text.size()))
            return false;
        *static_cast<QString*>(f.value) = text;
        return true;
    }
    return false;
}

// Whether every value read back into a record may stand in its field, as a load would
// keep it.
bool all_values_kept(const QVector<field>& fields, const QVector<field>& defaults)
{
    for (int i = 0; i < fields.size(); ++i) {
        const field& f = fields[i];
        bool kept = true;
        switch (f.kind) {
        case form::integer: kept = kept_value(f, defaults[i], *static_cast<int32_t*>(f.value)); break;
        case form::number: {
            const double v = *static_cast<double*>(f.value);
            kept = std::isfinite(v) && kept_value(f, defaults[i], v);
            break;
        }
        case form::flag: kept = *static_cast<uint8_t*>(f.value) <= 1; break;
        case form::text: kept = f.range.holds(static_cast<QString*>(f.value)->size()); break;
        }
        if (f.read_back && !kept)
            return false;
    }
    return true;
}

QStringList file_keys(const QString& file);

// Writes `fields` into their file; of what the file held only the file's own keys stay
// (file_keys), so junk or a foreign program's keys are not carried from save to save.
bool save_fields(const QString& file, const QString& group, const QVector<field>& fields)
{
    QString error;
    const QStringList own = file_keys(file);
    const bool ok = write_ini_entries(settings_file_path(file), group, entries_of(fields), &error, &own);
    if (!ok)
        qWarning("settings not saved: %s", qPrintable(error));
    return ok;
}

void copy_value(const field& from, const field& to)
{
    switch (to.kind) {
    case form::integer: *static_cast<int32_t*>(to.value) = *static_cast<int32_t*>(from.value); break;
    case form::number: *static_cast<double*>(to.value) = *static_cast<double*>(from.value); break;
    case form::flag: *static_cast<uint8_t*>(to.value) = *static_cast<uint8_t*>(from.value); break;
    case form::text: *static_cast<QString*>(to.value) = *static_cast<QString*>(from.value); break;
    }
}

enum class load_result { loaded, missing, refused, unreadable };

// The settings file the last load_fields refused, with how it was found; told once the
// defaults have been stored in its place, or could not be (note_settings_replaced).
QString g_refused_path;
bounded_read g_refused_found;
// The settings files not read whole since load_all_setting began: refused, or holding
// values that could not be read.
QSet<QString> g_files_not_read_whole;

// Tells the refused settings file `file` as replaced by its defaults, `stored` or not.
void note_settings_replaced(const QString& file, bool stored)
{
    const QString path = settings_file_path(file);
    if (path != g_refused_path)
        return;
    g_refused_path.clear();
    if (stored)
        note_refused_file(path, g_refused_found,
                          QT_TRANSLATE_NOOP("QObject", "Its defaults are in force and stored in its place"));
    else
        note_refused_file(path, g_refused_found,
                          QT_TRANSLATE_NOOP("QObject", "Its defaults are in force, but could not be stored in its place"),
                          write_failure(last_store_failure()));
}

// Tells a regular settings file of which `unread` could not be read, `read_any` when
// anything of it was: the defaults stand for what was not read, the file stays.
void note_settings_unread(const QString& path, const QStringList& unread, bool read_any)
{
    if (!read_any) {
        note_unread_file(path, QT_TRANSLATE_NOOP("QObject", "It holds no setting that can be read"), QString(),
                         QT_TRANSLATE_NOOP("QObject", "Its defaults are in force; the file is kept as it is"));
        return;
    }
    // The keys as the file names them, a few at most.
    QStringList names;
    for (const QString& key : unread.mid(0, 3))
        names << key.mid(1);
    if (unread.size() > 3)
        names << QStringLiteral("\u2026");
    note_unread_file(path,
                     QT_TRANSLATE_NOOP("QObject", "These settings cannot be read: %1"),
                     names.join(QStringLiteral(", ")),
                     QT_TRANSLATE_NOOP("QObject", "Their defaults are in force; the file is kept as it is"));
}

// Reads `fields` from their file. `defaults` are the same fields of a record holding
// the defaults: a value that is missing, damaged, not of its form or outside its
// field's range takes its default, the good ones are kept. The keys that took their
// default are listed in `refused`, and those of them the file holds no value for (no
// key, or an empty one) in `absent`.
load_result load_fields(const QString& file, const QString& group, const QVector<field>& fields,
                        const QVector<field>& defaults, QStringList* refused = nullptr,
                        QStringList* absent = nullptr)
{
    const QString path = settings_file_path(file);
    g_refused_path.clear();
    const bounded_read found = file_within(path, k_settings_file_max_bytes);
    if (found.status == read_status::cannot_open && !QFileInfo::exists(path))
        return load_result::missing;
    if (found.status == read_status::too_large || found.status == read_status::not_regular) {
        // No save writes such a file: damage, read as no file at all (defaults, and the
        // file replaced by them, never written through), or every start, screen and save
        // would meet it again; what the instrument holds is then what a restart reads.
        // The user loses these settings, and is told why by start-up or by the screen
        // that reads the file.
        g_refused_path = path;
        g_refused_found = found;
        g_files_not_read_whole.insert(file);
        return load_result::refused;
    }
    QStringList keys;
    for (const field& f : fields)
        keys << f.key;
    QStringList texts;
    QStringList damaged;
    if (!read_ini_entries(path, group, keys, &texts, &damaged)) {
        qWarning("settings file %s cannot be read; kept the values in force", qPrintable(path));
        return load_result::unreadable;
    }
    QStringList unread;
    bool read_any = false;
    for (int i = 0; i < fields.size(); ++i) {
        const field& f = fields[i];
        read_any = read_any || (f.read_back && !texts.value(i).isEmpty());
        if (!f.read_back || assign_text(f, defaults[i], texts.value(i)))
            continue;
        copy_value(defaults[i], f);
        // Damage, or a value of no form its key takes ("abc" for a number), is told; a
        // value of its form out of its range is only logged, as the entries refuse it.
        bool of_form = true;
        if (f.kind != form::text)
            texts.value(i).trimmed().toDouble(&of_form);
        if (damaged.contains(f.key) || (!texts.value(i).isEmpty() && !of_form))
            unread << f.key;
        if (refused)
            *refused << f.key;
        if (absent && texts.value(i).isEmpty() && !damaged.contains(f.key))
            *absent << f.key;
        if (damaged.contains(f.key))
            qWarning("settings file %s: damaged value of %s, default used", qPrintable(path), qPrintable(f.key));
        else if (!texts.value(i).isEmpty())
            qWarning("settings file %s: %s holds %s, outside what it can be; default used", qPrintable(path),
                     qPrintable(f.key), qPrintable(texts.value(i).left(40)));
    }
    // Values lost to damage, or a file of none at all (an empty one is no setting's).
    if (!unread.isEmpty() || (!read_any && found.size > 0)) {
        note_settings_unread(path, unread, read_any);
        g_files_not_read_whole.insert(file);
    }
    return load_result::loaded;
}

const QString g_system_group = QStringLiteral("/System-Setting");
const QString g_user_info_group = QStringLiteral("/user_info-Setting");
const QString g_signal_group = QStringLiteral("/Signal-Setting");
const QString g_cable_group = QStringLiteral("/Cable-Setting");
const QString g_devtest_group = QStringLiteral("/DevTest-Setting");
const QString g_gain_group = QStringLiteral("/gain-Setting");
const QString g_spectrum_group = QStringLiteral("/Spectrum-Setting");
const QString g_tpm_group = QStringLiteral("/Tpm-Dev-Setting");
const QString g_keyword_group = QStringLiteral("/keyword-Setting");

QVector<field> system_fields(system_setting& s)
{
    QVector<field> f = {f_int("/LanguageIndex", &s.language_index, k_language_range),
                        f_int("/UnitIndex", &s.unit_index, k_unit_range),
                        f_int("/BackLightIndex", &s.backlight_index, k_backlight_range),
                        f_int("/DisplayModeIndex", &s.display_mode_index, k_display_mode_range),
                        f_int("/PowerModeIndex", &s.power_mode_index, k_power_mode_range),
                        f_int("/FanModeIndex", &s.fan_mode_index, k_fan_mode_range)};
    static const char* const ip[4] = {"/EthIp0", "/EthIp1", "/EthIp2", "/EthIp3"};
    static const char* const mask[4] = {"/EthMask0", "/EthMask1", "/EthMask2", "/EthMask3"};
    static const char* const gw[4] = {"/EthGateway0", "/EthGateway1", "/EthGateway2", "/EthGateway3"};
    for (int i = 0; i < 4; ++i)
        f << f_int(ip[i], &s.eth_ip[i], k_octet_range);
    for (int i = 0; i < 4; ++i)
        f << f_int(mask[i], &s.eth_mask[i], k_octet_range);
    for (int i = 0; i < 4; ++i)
        f << f_int(gw[i], &s.eth_gateway[i], k_octet_range);
    return f;
}

QVector<field> user_info_fields(user_info& u)
{
    return {f_text("/Company", &u.company),   f_text("/Operator", &u.operator_),
            f_text("/Provider", &u.provider), f_text("/Location", &u.location),
            f_text("/CableType", &u.cable_type), f_text("/CableSN", &u.cable_sn)};
}

QVector<field> signal_fields(signal_setting& s)
{
    return {f_int("/SignalTypeIndex", &s.signal_type_index, k_any_int32_range),
            f_text("/SignalProvider", &s.signal_provider),
            f_text("/SignalName", &s.signal_name),
            f_num("/SignalStartFreq", &s.start_freq, k_sweep_start_range),
            f_num("/SignalEndFreq", &s.stop_freq, k_sweep_stop_range),
            f_int("/SignalResolutionPnts", &s.points_index, k_points_index_range)};
}

QVector<field> cable_fields(cable_setting& c)
{
    const value_range band{k_min_sweep_freq, k_max_sweep_freq};
    return {f_int("/CableTypeIndex", &c.cable_type_index, k_any_int32_range),
            f_text("/CableName", &c.cable_name),
            f_num("/CableVf", &c.cable_vf, k_velocity_range),
            f_num("/CableRl", &c.cable_rl, k_cable_loss_range),
            f_num("/CableFRQ1", &c.cable_frq1, band),
            f_num("/CableRL1", &c.cable_rl1, k_cable_loss_range),
            f_num("/CableFRQ2", &c.cable_frq2, band),
            f_num("/CableRL2", &c.cable_rl2, k_cable_loss_range)};
}

QVector<field> devtest_fields(devtest_setting& d)
{
    QVector<field> f = {f_num("/StartDistance", &d.start_distance, stored_start_distance_range()),
                        f_num("/EndDistance", &d.end_distance, stored_end_distance_range()),
                        f_int("/WindowIndex", &d.window_index, k_window_range),
                        f_int("/CalKitType", &d.cal_kit_type, k_cal_kit_range),
                        f_num("/CalIninPhaseOpen", &d.cal_open_phase, k_kit_phase_range),
                        f_num("/CalIninPhaseShort", &d.cal_short_phase, k_kit_phase_range),
                        f_flag("/CalSmoothEnable", &d.cal_smooth_enable),
                        f_flag("/MeasureSmoothEnable", &d.measure_smooth_enable),
                        f_flag("/MeasureAverageEnable", &d.measure_average_enable)};
    static const char* const scale_type[5] = {"/MeasureScaleType0", "/MeasureScaleType1",
                                              "/MeasureScaleType2", "/MeasureScaleType3",
                                              "/MeasureScaleType4"};
    static const char* const range_min[5] = {"/ScaleRange_MIN_0", "/ScaleRange_MIN_1",
                                             "/ScaleRange_MIN_2", "/ScaleRange_MIN_3",
                                             "/ScaleRange_MIN_4"};
    static const char* const range_max[5] = {"/ScaleRange_MAX_0", "/ScaleRange_MAX_1",
                                             "/ScaleRange_MAX_2", "/ScaleRange_MAX_3",
                                             "/ScaleRange_MAX_4"};
    for (int m = 0; m < 5; ++m)
        f << f_int(scale_type[m], &d.measure_scale_type[m], k_scale_type_range);
    for (int m = 0; m < 5; ++m) {
        f << f_num(range_min[m], &d.scale_range[m].min, stored_scale_bottom_range(m));
        f << f_num(range_max[m], &d.scale_range[m].max, stored_scale_top_range(m));
    }
    return f;
}

// The kit the stored calibration was measured with, beside the kit in force.
QVector<field> stored_kit_fields(calibration_kit& k)
{
    return {f_int("/CalStoredKitType", &k.type, k_stored_cal_kit_range),
            f_num("/CalStoredPhaseOpen", &k.open_phase, k_kit_phase_range),
            f_num("/CalStoredPhaseShort", &k.short_phase, k_kit_phase_range)};
}

// Every key of the test/DTF settings file.
QVector<field> devtest_file_fields(devtest_setting& d, calibration_kit& k)
{
    return devtest_fields(d) << stored_kit_fields(k);
}

// Whether the kit in force (type and both phases) was read whole: none of its keys refused.
bool kit_in_force_read(const QStringList& refused)
{
    for (const char* key : {"/CalKitType", "/CalIninPhaseOpen", "/CalIninPhaseShort"})
        if (refused.contains(QLatin1String(key)))
            return false;
    return true;
}

// The kit of the stored calibration as a test/DTF settings file gives it, `read` as its
// keys were loaded, `refused` and `absent` as load_fields listed them. A whole record is
// taken. A file of an older installation, its own kit whole and no record at all, records
// none (k_cal_kit_unrecorded): its calibration counts as measured under the kit the file
// names. Anything else (a record in part, a damaged field, a record whose file does not
// say under which kit it was kept) is a kit nobody knows, under which no calibration
// comes back.
calibration_kit stored_kit_as_read(const calibration_kit& read, const QStringList& refused, const QStringList& absent)
{
    calibration_kit none{k_cal_kit_unrecorded, 0.0, 0.0};
    bool record_whole = true;
    bool record_absent = true;
    for (const field& f : stored_kit_fields(none)) {
        record_whole = record_whole && !refused.contains(f.key);
        record_absent = record_absent && absent.contains(f.key);
    }
    if (record_whole)
        return read;
    if (record_absent && kit_in_force_read(refused))
        return none;
    return {k_cal_kit_unknown, 0.0, 0.0};
}

QVector<field> gain_fields(double* g)
{
    return {f_num("/3dB", &g[0], stored_gain_range(0)),    f_num("/6dB", &g[1], stored_gain_range(1)),
            f_num("/-10dB", &g[2], stored_gain_range(2)),  f_num("/12dB", &g[3], stored_gain_range(3)),
            f_num("/-32dB", &g[4], stored_gain_range(4)),  f_num("/24dB", &g[5], stored_gain_range(5))};
}

QVector<field> keyword_fields(QString* k)
{
    const value_range typed{1, k_typed_name_max_chars};
    return {f_text("/keyword0", &k[0], typed), f_text("/keyword1", &k[1], typed),
            f_text("/keyword2", &k[2], typed)};
}

QVector<field> spectrum_fields(spectrum_setting& s)
{
    const value_range band = k_spectrum_band_value_range;
    return {f_num("/StartFreq", &s.start_freq, k_spectrum_start_range),
            f_num("/StopFreq", &s.stop_freq, k_spectrum_stop_range),
            f_num("/CenterFrq", &s.center_freq, k_spectrum_center_range),
            f_num("/SpanFrq", &s.span_freq, k_spectrum_span_range),
            f_num("/VBW", &s.vbw, stored_spectrum_vbw_range()),
            f_num("/RBW", &s.rbw, stored_spectrum_rbw_range()),
            f_num("/fOffsetdB", &s.offset_db, k_spectrum_offset_range),
            // No entry sets the threshold: a level the receiver can report.
            f_num("/fThreshod", &s.threshold, stored_spectrum_level_range()),
            f_num("/ScanTime", &s.scan_time, k_spectrum_scan_time_range),
            f_num("/fAtten", &s.atten, k_spectrum_atten_range),
            f_int("/nRBW_VS_VBW_Idx", &s.rbw_vs_vbw_idx, k_spectrum_rbw_vs_vbw_range),
            f_int("/nScanTimeType", &s.scan_time_type, k_spectrum_scan_time_type_range),
            f_flag("/bCompensateEnable", &s.compensate_enable),
            f_int("/DetectorTypeIdx", &s.detector_type_idx, k_spectrum_detector_range),
            f_int("/TriggerTypeIdx", &s.trigger_type_idx, k_spectrum_trigger_range),
            f_int("/TraceTypeIdx", &s.trace_type_idx, k_spectrum_trace_type_range),
            f_int("/UnitTypeIdx", &s.unit_type_idx, k_spectrum_unit_range),
            f_int("/nGridTypeIdx", &s.grid_type_idx, k_spectrum_grid_range),
            f_flag("/SmoothEnable", &s.smooth_enable),
            f_flag("/AverageEnable", &s.average_enable),
            f_num("/fACP_MainChnBW", &s.acp_main_chn_bw, band),
            f_num("/fACP_AdjChnBW", &s.acp_adj_chn_bw, band),
            f_num("/fACP_ChnSpacing", &s.acp_chn_spacing, band),
            f_num("/fChnPwr_IntegrationBW", &s.chnpwr_integration_bw, band),
            f_num("/fChnPwr_ChnPwrSpan", &s.chnpwr_span, band),
            f_num("/fOBW_MaxHold", &s.obw_max_hold, band),
            f_num("/fOBW_Span", &s.obw_span, band),
            f_num("/fOBW_PwrRatio", &s.obw_pwr_ratio, k_spectrum_power_ratio_range),
            f_num("/fEBW_MaxHold", &s.ebw_max_hold, band),
            f_num("/fEBW_Span", &s.ebw_span, band),
            f_num("/fEBW_XdB", &s.ebw_xdb, k_spectrum_xdb_range),
            f_num("/fCNRatio_OffsetFrq", &s.cnratio_offset_frq, band),
            f_num("/fCNRatio_NoiseBW", &s.cnratio_noise_bw, band),
            f_num("/fCNRatio_CarrierBW", &s.cnratio_carrier_bw, band)};
}

QVector<field> tpm_fields(pm_setting& p)
{
    // The device type is written for reference but comes from the attached meter, so
    // it is not read back.
    QVector<field> f = {f_int("/bDevTypeIdx", &p.dev_type_idx, k_any_int32_range, false),
                        f_flag("/bFrqTypeIdx", &p.frq_type_idx),
                        f_flag("/bModeIdx", &p.mode_idx),
                        f_flag("/bUnitIdx", &p.unit_idx),
                        f_flag("/bLmtEn", &p.lmt_en),
                        f_flag("/bCCDFThEnable", &p.ccdf_th_enable),
                        f_num("/fCCDFThreshold", &p.ccdf_threshold, stored_pm_ccdf_threshold_range()),
                        f_num("/fFrq", &p.frq, stored_pm_frequency_range()),
                        f_int("/nFrqIdx", &p.frq_idx, k_pm_band_range),
                        f_int("/nPlotInterval", &p.plot_interval, k_pm_interval_range),
                        f_int("/nPlotTotalSeconds", &p.plot_total_seconds, k_pm_total_range),
                        f_int("/nTimeSpanIdx", &p.time_span_idx, k_pm_time_span_range)};
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        pm_record& r = p.records[i];
        const value_range plot = stored_pm_plot_range(i);
        const value_range limit = stored_pm_limit_range(i);
        f << field{QStringLiteral("/fPlotLmt_IDX_MIN_") + n, form::number, &r.plot_lmt_min, true, plot}
          << field{QStringLiteral("/fPlotLmt_IDX_MAX_") + n, form::number, &r.plot_lmt_max, true, plot}
          << field{QStringLiteral("/fValLmt_IDX_MIN_") + n, form::number, &r.val_lmt_min, true, limit}
          << field{QStringLiteral("/fValLmt_IDX_MAX_") + n, form::number, &r.val_lmt_max, true, limit};
    }
    return f;
}

// ---------------------------------------------------------------------------------------
// Checks of the values that an entry keeps apart from each other. Each value has been
// held to its own range as it was read; a pair the entries could not have left (a stop
// less than the gap above its start) takes its defaults together, and nothing else.

void check_signal(signal_setting& s)
{
    // A sweep narrower than 1 MHz would divide by a zero span.
    if (!stored_sweep_ok(s.start_freq, s.stop_freq, s.points_index)) {
        const signal_setting def = signal_setting_defaults();
        s.start_freq = def.start_freq;
        s.stop_freq = def.stop_freq;
    }
}

void check_devtest(devtest_setting& d)
{
    const devtest_setting def = devtest_setting_defaults();
    for (int m = 0; m < 5; ++m) {
        if (!stored_scale_range_ok(m, d.scale_range[m].min, d.scale_range[m].max))
            d.scale_range[m] = def.scale_range[m];
    }
    // The distances size the distance-to-fault bin loop.
    if (!stored_distances_ok(d.start_distance, d.end_distance)) {
        d.start_distance = def.start_distance;
        d.end_distance = def.end_distance;
    }
    // A hand-edited distance of more digits comes into force as it is shown and saved:
    // one decimal, kept apart by the DTF dialog's rule.
    const kept_edges_rule distances{stored_start_distance_range(), stored_end_distance_range(), k_min_distance_gap,
                                    kept_digits::tenths};
    keep_edges(distances, true, &d.start_distance, &d.end_distance);
}

bool spectrum_sweep_apart(const spectrum_setting& s)
{
    return s.stop_freq - s.start_freq >= k_min_sweep_span;
}

bool pm_limits_apart(const pm_record& r, bool plot)
{
    // Written so that NaN fails.
    return plot ? r.plot_lmt_max - r.plot_lmt_min >= k_min_limit_gap
                : r.val_lmt_max - r.val_lmt_min >= k_min_limit_gap;
}

void check_spectrum(spectrum_setting& s, const spectrum_setting& def, const QStringList& refused)
{
    // Start, stop, centre and span are one sweep: one of them taking its default would
    // leave the others describing another, so they go back together. The defaults
    // themselves are not coupled (span 500 against stop - start 1000).
    static const QStringList sweep_keys = {QStringLiteral("/StartFreq"), QStringLiteral("/StopFreq"),
                                           QStringLiteral("/CenterFrq"), QStringLiteral("/SpanFrq")};
    const bool sweep_refused = std::any_of(sweep_keys.begin(), sweep_keys.end(),
                                           [&](const QString& k) { return refused.contains(k); });
    if (sweep_refused || !spectrum_sweep_apart(s)) {
        s.start_freq = def.start_freq;
        s.stop_freq = def.stop_freq;
        s.center_freq = def.center_freq;
        s.span_freq = def.span_freq;
    }
    // A hand-edited bandwidth between list entries is taken as its entry here, once, so
    // that the screen shows the value it measures with.
    s.rbw = spectrum_rbw_entry(s.rbw);
    s.vbw = spectrum_vbw_entry(s.vbw);
}

void check_tpm(pm_setting& p, const pm_setting& def)
{
    // The trend plot divides by the interval and counts samples up to total / interval.
    if (!stored_pm_timing_ok(p.plot_interval, p.plot_total_seconds)) {
        p.plot_interval = def.plot_interval;
        p.plot_total_seconds = def.plot_total_seconds;
    }
    for (int i = 0; i < 10; ++i) {
        pm_record& r = p.records[i];
        if (!pm_limits_apart(r, true)) {
            r.plot_lmt_min = def.records[i].plot_lmt_min;
            r.plot_lmt_max = def.records[i].plot_lmt_max;
        }
        if (!pm_limits_apart(r, false)) {
            r.val_lmt_min = def.records[i].val_lmt_min;
            r.val_lmt_max = def.records[i].val_lmt_max;
        }
    }
}

// The keys of a settings file: those its save routines write.
QStringList file_keys(const QString& file)
{
    system_setting sys;
    user_info user;
    signal_setting signal;
    cable_setting cable;
    devtest_setting devtest;
    calibration_kit kit{};
    double gain[6];
    spectrum_setting spectrum;
    pm_setting pm;
    QString texts[3];
    QVector<field> fields;
    if (file == k_system_setting_file)
        fields = system_fields(sys) << f_clock(&texts[0]);
    else if (file == k_user_info_file)
        fields = user_info_fields(user);
    else if (file == k_signal_setting_file)
        fields = signal_fields(signal) << f_text("/SignalResolutionIndex", &texts[0]); // named, never used
    else if (file == k_cable_setting_file)
        fields = cable_fields(cable);
    else if (file == k_devtest_setting_file)
        fields = devtest_file_fields(devtest, kit);
    else if (file == k_gain_setting_file)
        fields = gain_fields(gain);
    else if (file == k_spectrum_setting_file)
        fields = spectrum_fields(spectrum);
    else if (file == k_tpm_setting_file)
        fields = tpm_fields(pm);
    else if (file == k_keyword_setting_file)
        fields = keyword_fields(texts);
    QStringList keys;
    for (const field& f : fields)
        keys << f.key;
    return keys;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Save routines

bool save_system_setting()
{
    QString clock = QString::number(hw_clock_offset_ms());
    return save_fields(k_system_setting_file, g_system_group,
                       system_fields(g_system_setting) << f_clock(&clock));
}

qint64 clock_offset_value(const QString& text)
{
    bool ok = false;
    const qint64 offset = text.trimmed().toLongLong(&ok, 10);
    return ok && hw_clock_offset_usable(offset) ? offset : 0;
}

bool save_board_clock()
{
    // A file holding the clock alone would read every other system setting as 0; an
    // oversized one is replaced, not read, so it counts as none.
    const QString path = settings_file_path(k_system_setting_file);
    if (!QFileInfo::exists(path) || settings_file_refused(path))
        return save_system_setting();
    QString clock = QString::number(hw_clock_offset_ms());
    return save_fields(k_system_setting_file, g_system_group, {f_clock(&clock)});
}

bool save_user_info_setting()
{
    return save_fields(k_user_info_file, g_user_info_group, user_info_fields(g_user_info));
}

bool save_signal_setting()
{
    return save_fields(k_signal_setting_file, g_signal_group, signal_fields(g_signal_setting));
}

bool save_cable_setting()
{
    return save_fields(k_cable_setting_file, g_cable_group, cable_fields(g_cable_setting));
}

bool save_devtest_setting()
{
    return save_fields(k_devtest_setting_file, g_devtest_group, devtest_file_fields(g_devtest_setting, g_stored_cal_kit));
}

bool save_gain_table()
{
    return save_fields(k_gain_setting_file, g_gain_group, gain_fields(g_gain_table));
}

bool save_spectrum_setting()
{
    return save_fields(k_spectrum_setting_file, g_spectrum_group, spectrum_fields(g_spectrum_setting));
}

bool save_tpm_dev_setting()
{
    return save_fields(k_tpm_setting_file, g_tpm_group, tpm_fields(g_pm_setting));
}

bool save_keyword_setting(const QString& keyword0, const QString& keyword1, const QString& keyword2)
{
    QString k[3] = {keyword0, keyword1, keyword2};
    return save_fields(k_keyword_setting_file, g_keyword_group, keyword_fields(k));
}

bool save_system_setting_all()
{
    return save_settings_records(k_system_setting_records);
}

QString settings_record_file(settings_record record)
{
    switch (record) {
    case record_system: return k_system_setting_file;
    case record_signal: return k_signal_setting_file;
    case record_cable: return k_cable_setting_file;
    case record_devtest: return k_devtest_setting_file;
    }
    return QString();
}

namespace {
const QString& settings_record_group(settings_record record)
{
    switch (record) {
    case record_system: return g_system_group;
    case record_signal: return g_signal_group;
    case record_cable: return g_cable_group;
    case record_devtest: break;
    }
    return g_devtest_group;
}
} // namespace

QVector<ini_entry> settings_record_entries(settings_record record)
{
    switch (record) {
    case record_system: {
        QString clock = QString::number(hw_clock_offset_ms());
        return entries_of(system_fields(g_system_setting) << f_clock(&clock));
    }
    case record_signal: return entries_of(signal_fields(g_signal_setting));
    case record_cable: return entries_of(cable_fields(g_cable_setting));
    case record_devtest: break;
    }
    return entries_of(devtest_file_fields(g_devtest_setting, g_stored_cal_kit));
}

bool save_settings_records(settings_records records)
{
    bool ok = true;
    if (records & record_system)
        ok = save_system_setting() && ok;
    if (records & record_signal)
        ok = save_signal_setting() && ok;
    if (records & record_cable)
        ok = save_cable_setting() && ok;
    if (records & record_devtest)
        ok = save_devtest_setting() && ok;
    return ok;
}

namespace {
// Whether a settings file holds `entries` under `group` as a save would write them.
bool entries_stored(const QString& file, const QString& group, const QVector<ini_entry>& entries)
{
    QStringList keys;
    for (const ini_entry& e : entries)
        keys << e.key;
    QStringList texts;
    if (!read_ini_entries(settings_file_path(file), group, keys, &texts))
        return false;
    for (int i = 0; i < entries.size(); ++i) {
        if (texts.value(i) != entries[i].text)
            return false;
    }
    return true;
}
} // namespace

bool settings_record_stored(settings_record record)
{
    return entries_stored(settings_record_file(record), settings_record_group(record), settings_record_entries(record));
}

bool signal_sweep_stored()
{
    // The sweep is the last three keys of the record: start, stop, points index.
    return entries_stored(k_signal_setting_file, g_signal_group, entries_of(signal_fields(g_signal_setting)).mid(3));
}

bool stored_calibration_kit_stored(const calibration_kit& kit)
{
    calibration_kit copy = kit;
    const QVector<ini_entry> record = entries_of(stored_kit_fields(copy));
    // No record is what a file without one, or no file, gives.
    if (kit.type == k_cal_kit_unrecorded) {
        QStringList texts;
        const QString path = settings_file_path(k_devtest_setting_file);
        return !QFileInfo::exists(path)
               || (read_ini_entries(path, g_devtest_group, {record[0].key}, &texts)
                   && (texts.value(0).isEmpty() || texts.value(0) == record[0].text));
    }
    return entries_stored(k_devtest_setting_file, g_devtest_group, record);
}

bool save_stored_calibration_kit(const calibration_kit& kit)
{
    calibration_kit copy = kit;
    // A file holding the record alone would read every other test/DTF setting as its
    // default; a refused one (too large, not a regular file) is replaced, not read, so it
    // counts as none.
    const QString path = settings_file_path(k_devtest_setting_file);
    if (!QFileInfo::exists(path) || settings_file_refused(path))
        return save_fields(k_devtest_setting_file, g_devtest_group, devtest_file_fields(g_devtest_setting, copy));
    return save_fields(k_devtest_setting_file, g_devtest_group, stored_kit_fields(copy));
}

bool read_stored_start(stored_start* out)
{
    signal_setting signal = g_signal_setting;
    signal_setting signal_def = signal_setting_defaults();
    devtest_setting devtest = g_devtest_setting;
    devtest_setting devtest_def = devtest_setting_defaults();
    calibration_kit kit{k_cal_kit_unrecorded, 0.0, 0.0};
    calibration_kit no_kit = kit;
    QStringList refused;
    QStringList absent;
    if (load_fields(k_signal_setting_file, g_signal_group, signal_fields(signal), signal_fields(signal_def))
            != load_result::loaded
        || load_fields(k_devtest_setting_file, g_devtest_group, devtest_file_fields(devtest, kit),
                       devtest_file_fields(devtest_def, no_kit), &refused, &absent)
               != load_result::loaded)
        return false;
    check_signal(signal);
    kit = stored_kit_as_read(kit, refused, absent);
    out->start = signal.start_freq;
    out->stop = signal.stop_freq;
    out->points_index = signal.points_index;
    out->kit_type = devtest.cal_kit_type;
    out->open_phase = devtest.cal_open_phase;
    out->short_phase = devtest.cal_short_phase;
    out->cal_kit_type = kit.type;
    out->cal_open_phase = kit.open_phase;
    out->cal_short_phase = kit.short_phase;
    return true;
}

// ---------------------------------------------------------------------------------------
// Load routines

namespace {

// Reads a record's file; a missing or refused file gives the record its defaults through
// `create`, which also writes the file and says whether it did. True when the values
// came from the file.
bool load_or_create(const QString& file, const QString& group, const QVector<field>& fields,
                    const QVector<field>& defaults, const std::function<bool()>& create,
                    QStringList* refused = nullptr)
{
    const load_result r = load_fields(file, group, fields, defaults, refused);
    if (r == load_result::missing || r == load_result::refused)
        note_settings_replaced(file, create());
    return r == load_result::loaded;
}

} // namespace

bool load_system_setting()
{
    const auto create = [] {
        g_system_setting = system_setting_defaults();
        hw_set_clock_offset_ms(0);
        return save_system_setting();
    };
    system_setting def = system_setting_defaults();
    QString clock, no_clock;
    const bool loaded = load_or_create(k_system_setting_file, g_system_group,
                                       system_fields(g_system_setting) << f_clock(&clock),
                                       system_fields(def) << f_clock(&no_clock), create);
    if (loaded)
        hw_set_clock_offset_ms(clock_offset_value(clock));
    return loaded;
}

bool load_user_info_setting()
{
    const auto create = [] {
        g_user_info = user_info_defaults();
        return save_user_info_setting();
    };
    user_info def = user_info_defaults();
    return load_or_create(k_user_info_file, g_user_info_group, user_info_fields(g_user_info),
                          user_info_fields(def), create);
}

bool load_signal_setting()
{
    // Read into a copy: the sweep comes into force through its setter, at the digits the
    // file keeps (a hand-edited edge of more digits is rounded as assign_text reads it).
    signal_setting s = g_signal_setting;
    bool created = false;
    const auto create = [&s, &created] {
        s = signal_setting_defaults();
        created = true;
        return true; // stored below, once in force
    };
    signal_setting def = signal_setting_defaults();
    const bool loaded = load_or_create(k_signal_setting_file, g_signal_group, signal_fields(s),
                                       signal_fields(def), create);
    check_signal(s);
    g_signal_setting = s;
    // The frequency axis follows the loaded sweep here, where the sweep is set: the
    // stored calibration loaded next takes its terms over without it, and the saved
    // data files write their frequencies from it.
    set_sweep_in_force(s.start_freq, s.stop_freq, s.points_index);
    if (created)
        note_settings_replaced(k_signal_setting_file, save_signal_setting());
    // The kernels of the 1103-point direct transform follow the loaded sweep.
    build_dtf_kernel(true);
    return loaded;
}

bool load_cable_setting()
{
    const auto create = [] {
        g_cable_setting = cable_setting_defaults();
        return save_cable_setting();
    };
    cable_setting def = cable_setting_defaults();
    QStringList refused;
    const bool loaded = load_or_create(k_cable_setting_file, g_cable_group,
                                       cable_fields(g_cable_setting), cable_fields(def), create, &refused);
    // Half a loss line is no cable's: without all four points the stored loss holds flat.
    static const QStringList line_keys = {QStringLiteral("/CableFRQ1"), QStringLiteral("/CableRL1"),
                                          QStringLiteral("/CableFRQ2"), QStringLiteral("/CableRL2")};
    for (const QString& key : line_keys) {
        if (refused.contains(key)) {
            keep_loss_points(&g_cable_setting, stored_loss_points(def));
            break;
        }
    }
    return loaded;
}

namespace {
// What the last load of the test/DTF settings could not read while a calibration is
// stored: the kit it was measured with (no file, a refused one, a damaged record), or
// the kit in force.
bool g_stored_kit_unread = false;
bool g_kit_in_force_unread = false;
} // namespace

bool load_devtest_setting()
{
    // Without a file to say under which kit the stored calibration was measured (none,
    // one refused, one that cannot be read), that kit is unknown: no calibration comes
    // back under the defaults, and a file written now records so.
    const bool calibration_stored = QFileInfo::exists(settings_file_path(k_last_cal_file));
    const calibration_kit unknown{k_cal_kit_unknown, 0.0, 0.0};
    g_stored_kit_unread = false;
    g_kit_in_force_unread = false;
    const auto create = [&] {
        g_devtest_setting = devtest_setting_defaults();
        if (calibration_stored) {
            g_stored_cal_kit = unknown;
            g_stored_kit_unread = true;
        }
        note_settings_replaced(k_devtest_setting_file, save_devtest_setting());
    };
    devtest_setting def = devtest_setting_defaults();
    calibration_kit no_kit{k_cal_kit_unrecorded, 0.0, 0.0};
    QStringList refused;
    QStringList absent;
    const load_result r = load_fields(k_devtest_setting_file, g_devtest_group,
                                      devtest_file_fields(g_devtest_setting, g_stored_cal_kit),
                                      devtest_file_fields(def, no_kit), &refused, &absent);
    if (r == load_result::missing || r == load_result::refused)
        create();
    else if (r == load_result::unreadable && calibration_stored) {
        g_stored_cal_kit = unknown;
        g_stored_kit_unread = true;
    }
    if (r != load_result::loaded)
        return false;
    check_devtest(g_devtest_setting);
    const calibration_kit read = stored_kit_as_read(g_stored_cal_kit, refused, absent);
    // Unknown for damage found now, not for a record that says unknown.
    g_stored_kit_unread = calibration_stored && read.type == k_cal_kit_unknown && g_stored_cal_kit.type != k_cal_kit_unknown;
    g_kit_in_force_unread = calibration_stored && !kit_in_force_read(refused);
    g_stored_cal_kit = read;
    return true;
}

bool load_gain_table()
{
    const auto create = [] {
        gain_table_defaults(g_gain_table);
        return save_gain_table();
    };
    // A stage outside its calibration window (or missing) keeps its nominal gain: the
    // board would skew every level the receiver reports by it.
    double nominal[6];
    gain_table_defaults(nominal);
    return load_or_create(k_gain_setting_file, g_gain_group, gain_fields(g_gain_table), gain_fields(nominal),
                          create);
}

// The spectrum and power-meter records start from their defaults at every load; the
// checks put back the default of any field whose stored value is out of range.
bool load_spectrum_setting()
{
    load_default_spectrum_para();
    spectrum_setting defaults = g_spectrum_setting;
    const auto create = [] {
        load_default_spectrum_para();
        return save_spectrum_setting();
    };
    QStringList refused;
    const bool loaded = load_or_create(k_spectrum_setting_file, g_spectrum_group, spectrum_fields(g_spectrum_setting),
                                       spectrum_fields(defaults), create, &refused);
    check_spectrum(g_spectrum_setting, defaults, refused);
    return loaded;
}

bool load_tpm_dev_setting()
{
    load_default_tpm_para();
    pm_setting defaults = g_pm_setting;
    const auto create = [] {
        load_default_tpm_para();
        return save_tpm_dev_setting();
    };
    const bool loaded = load_or_create(k_tpm_setting_file, g_tpm_group, tpm_fields(g_pm_setting),
                                       tpm_fields(defaults), create);
    check_tpm(g_pm_setting, defaults);
    return loaded;
}

bool spectrum_setting_storable(const spectrum_setting& s)
{
    spectrum_setting copy = s;
    spectrum_setting def = spectrum_setting_defaults();
    return all_values_kept(spectrum_fields(copy), spectrum_fields(def)) && spectrum_sweep_apart(s);
}

bool load_keyword_setting(QString* keyword0, QString* keyword1, QString* keyword2)
{
    QString k[3];
    QString stars[3] = {QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")};
    const load_result r = load_fields(k_keyword_setting_file, g_keyword_group, keyword_fields(k), keyword_fields(stars));
    if (r != load_result::loaded) {
        std::copy(stars, stars + 3, k);
        if (r == load_result::missing || r == load_result::refused)
            note_settings_replaced(k_keyword_setting_file, save_keyword_setting(k[0], k[1], k[2]));
    }
    if (keyword0)
        *keyword0 = k[0];
    if (keyword1)
        *keyword1 = k[1];
    if (keyword2)
        *keyword2 = k[2];
    return r == load_result::loaded;
}

namespace {
bool g_stored_calibration_damaged = false;
bool g_stored_calibration_kit_unread = false;
bounded_read g_stored_calibration_read;
// The settings failures counted while load_all_setting ran, and the cause of the last.
QStringList g_calibration_settings_not_read;
int g_start_failures_from = 0;
int g_start_failures_to = 0;
write_failure g_start_failure_cause = write_failure::none;
} // namespace

void load_all_setting()
{
    g_start_failures_from = store_failure_counts().settings;
    g_files_not_read_whole.clear();
    load_default_system_para();
    load_user_info_setting();
    load_system_setting();
    load_signal_setting();
    load_cable_setting();
    // The loss is the cable line's for the sweep loaded.
    follow_band_loss();
    load_devtest_setting();
    take_unrecorded_calibration_kit();
    last_cal_outcome found = last_cal_outcome::missing;
    load_last_cal_file(&found, &g_stored_calibration_read);
    g_stored_calibration_damaged = found == last_cal_outcome::damaged;
    // A calibration whose kit cannot be read never comes back, at any sweep; one kept
    // off by a kit in force read in part is off for want of it.
    g_stored_calibration_kit_unread
        = (g_stored_kit_unread && (found == last_cal_outcome::other_kit || found == last_cal_outcome::other_sweep))
          || (g_kit_in_force_unread && found == last_cal_outcome::other_kit);
    // Kept off for the defaults standing in for its sweep or kit, and told so.
    g_calibration_settings_not_read.clear();
    if ((found == last_cal_outcome::other_sweep || found == last_cal_outcome::other_kit)
        && !g_stored_calibration_kit_unread)
        for (const QString& file : {k_signal_setting_file, k_devtest_setting_file})
            if (g_files_not_read_whole.contains(file))
                g_calibration_settings_not_read << file.mid(1);
    g_start_failures_to = store_failure_counts().settings;
    g_start_failure_cause = write_failure(last_store_failure());
}

bool stored_calibration_damaged_at_start()
{
    return g_stored_calibration_damaged;
}

QStringList calibration_settings_not_read_at_start()
{
    return g_calibration_settings_not_read;
}

bool stored_calibration_kit_unread_at_start()
{
    return g_stored_calibration_kit_unread;
}

QStringList settings_files_not_stored_at_start(write_failure* cause)
{
    const QStringList files = failed_files_between(g_start_failures_from, g_start_failures_to);
    if (cause)
        *cause = files.isEmpty() ? write_failure::none : g_start_failure_cause;
    return files;
}

QString stored_calibration_refusal_at_start()
{
    const read_status status = g_stored_calibration_read.status;
    if (!g_stored_calibration_damaged || (status != read_status::too_large && status != read_status::not_regular))
        return QString();
    return read_refusal_text(g_stored_calibration_read);
}
