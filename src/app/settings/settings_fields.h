#pragma once
// The fields of a settings record as its file keeps them: each key with its text form,
// the value it stands for and the range a value read back must keep, and the reads and
// writes of such fields. Used by the save and load routines (settings_store.cpp).
#include "app/settings/ini_text.h"
#include "app/base/stored_limits.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace settings_io {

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

field f_int(const char* key, int32_t* v, value_range range, bool read_back = true);
field f_num(const char* key, double* v, value_range range);
field f_flag(const char* key, uint8_t* v);
field f_text(const char* key, QString* v, value_range length = k_any_text);
// The board clock's offset as the system file stores it (clock_offset_value judges it).
field f_clock(QString* v);

// The entries a save of `fields` writes.
QVector<ini_entry> entries_of(const QVector<field>& fields);
// Whether every value read back into a record may stand in its field, as a load would
// keep it.
bool all_values_kept(const QVector<field>& fields, const QVector<field>& defaults);
void copy_value(const field& from, const field& to);

enum class load_result { loaded, missing, refused, unreadable };

// Reads `fields` from their file. `defaults` are the same fields of a record holding
// the defaults: a value that is missing, damaged, not of its form or outside its
// field's range takes its default, the good ones are kept. The keys that took their
// default are listed in `refused`, and those of them the file holds no value for (no
// key, or an empty one) in `absent`. Every value the file holds that is not kept
// (damaged, "abc", "nan", out of range) is told to the user (note_unread_file); a key
// with no value is not. A folder in the file's place is refused as a FIFO is.
load_result load_fields(const QString& file, const QString& group, const QVector<field>& fields,
                        const QVector<field>& defaults, QStringList* refused = nullptr,
                        QStringList* absent = nullptr);
// load_fields as a question, with none of its side effects: nothing is noted for the
// user or logged, the file a loader replaces next (note_settings_replaced) and the files
// not read whole stay as they were.
load_result read_fields(const QString& file, const QString& group, const QVector<field>& fields,
                        const QVector<field>& defaults, QStringList* refused = nullptr,
                        QStringList* absent = nullptr);

} // namespace settings_io
