#pragma once
// The INI text of a settings file as the settings class reads and writes it, on bytes in
// memory: the text forms of the values, the screening of encoded values, the parse and
// the whole text a save writes. Pure functions; the files themselves are ini_files.h's.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class QTextCodec;

// --- text forms of the values ----------------------------------------------------
// integer: decimal digits; number: at most six significant digits, the shorter of
// fixed and exponent notation (1234.5678 -> "1234.57", 1500000 -> "1.5e+06");
// flag: "0" or "1"; text: unchanged.
QString ini_integer_text(int32_t value);
QString ini_number_text(double value);
QString ini_flag_text(uint8_t value);
// Text that is not a decimal integer (also empty text) gives 0. The loaders do not
// take that 0: a key of a settings file that holds no value of its form takes the
// field's default.
int32_t ini_integer_value(const QString& text);
// Text that is not a finite number in the C locale gives 0.0.
double ini_number_value(const QString& text);

// One key of a group and its text.
struct ini_entry {
    QString key;   // with its leading "/", e.g. "/LanguageIndex"
    QString text;
};

// Settings files hold plain texts only. A value in one of the settings class's encoded
// forms ("@Variant(...)", "@ByteArray(...)", "@Rect(...)" and the like), which the
// program never writes, is damage, and decoding it can bring the settings class down
// (a polygon that claims millions of points). Returns the INI text with every such
// value replaced by one that reads as no value; everything else is kept byte for byte.
// Saving parses only screened text; reading takes no value in these forms either.
QByteArray screen_ini_text(const QByteArray& bytes);

// --- the parse and the written text, for the settings files' reader and writer -------
// One value of the file.
struct ini_value {
    QString text;
    bool damaged = false; // in a form the settings class would decode: reads as no value
    bool list = false;    // an unquoted comma made it a list of `items`
    QStringList items;    // unescaped, a doubled "@" still doubled
};
// A key as the settings class normalises it: no leading, trailing or doubled '/'.
QString normalized_ini_key(const QString& key);
// Every value of an INI text under its key ("Section/Key"). A key given twice keeps its
// last value, and sections are taken in the order of their names, as the settings class
// takes them. A byte-order mark makes the text UTF-8 unless `codec` says otherwise.
QHash<QString, ini_value> parse_ini_text(const QByteArray& bytes, QTextCodec* codec);
// The whole file the settings class writes after setting `entries` under `group` in the
// INI text `original`: the keys of the file kept (only those of `own_keys` under
// `group` when it is given), sections in the order of their names (the part of a key
// before its first '/'; none is "[General]"), keys in the order of their names within a
// section, a blank line between sections.
QByteArray merged_ini_text(const QByteArray& original, const QString& group, const QVector<ini_entry>& entries,
                           const QStringList* own_keys);
