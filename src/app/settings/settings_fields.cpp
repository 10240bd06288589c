#include "app/settings/settings_fields.h"

#include "app/base/csv_number_text.h"
#include "app/base/file_io.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_not_read.h"

#include <QFileInfo>

#include <cmath>

namespace settings_io {

field f_int(const char* key, int32_t* v, value_range range, bool read_back)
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
field f_text(const char* key, QString* v, value_range length)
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

namespace {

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

} // namespace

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

void copy_value(const field& from, const field& to)
{
    switch (to.kind) {
    case form::integer: *static_cast<int32_t*>(to.value) = *static_cast<int32_t*>(from.value); break;
    case form::number: *static_cast<double*>(to.value) = *static_cast<double*>(from.value); break;
    case form::flag: *static_cast<uint8_t*>(to.value) = *static_cast<uint8_t*>(from.value); break;
    case form::text: *static_cast<QString*>(to.value) = *static_cast<QString*>(from.value); break;
    }
}

// Reads `fields` from their file. `defaults` are the same fields of a record holding
// the defaults: a value that is missing, damaged, not of its form or outside its
// field's range takes its default, the good ones are kept. The keys that took their
// default are listed in `refused`, and those of them the file holds no value for (no
// key, or an empty one) in `absent`.
namespace {
// load_fields, and read_fields without `noting`: nothing told, logged or remembered.
load_result read_record(const QString& file, const QString& group, const QVector<field>& fields,
                        const QVector<field>& defaults, QStringList* refused, QStringList* absent, bool noting)
{
    const QString path = settings_file_path(file);
    if (noting)
        forget_refused_settings_file();
    const bounded_read found = file_within(path, k_settings_file_max_bytes);
    if (found.status == read_status::cannot_open && !QFileInfo::exists(path))
        return load_result::missing;
    if (found.status == read_status::too_large || found.status == read_status::not_regular) {
        // No save writes such a file: damage, read as no file at all (defaults, and the
        // file replaced by them, never written through), or every start, screen and save
        // would meet it again; what the instrument holds is then what a restart reads.
        // The user loses these settings, and is told why by start-up or by the screen
        // that reads the file.
        if (noting)
            note_settings_refused(file, found);
        return load_result::refused;
    }
    QStringList keys;
    for (const field& f : fields)
        keys << f.key;
    QStringList texts;
    QStringList damaged;
    if (!read_ini_entries(path, group, keys, &texts, &damaged)) {
        if (noting)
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
        // Every value the file holds and the record does not keep is told, whatever kept
        // it out: damage, no form its key takes ("abc" for a number), or a range the
        // entries would refuse ("nan", 1e308, 7000 MHz): the user's setting is gone either
        // way. A key with no value is a file an older program wrote, or none.
        if (damaged.contains(f.key) || !texts.value(i).isEmpty())
            unread << f.key;
        if (refused)
            *refused << f.key;
        if (absent && texts.value(i).isEmpty() && !damaged.contains(f.key))
            *absent << f.key;
        if (!noting)
            continue;
        if (damaged.contains(f.key))
            qWarning("settings file %s: damaged value of %s, default used", qPrintable(path), qPrintable(f.key));
        else if (!texts.value(i).isEmpty())
            qWarning("settings file %s: %s holds %s, outside what it can be; default used", qPrintable(path),
                     qPrintable(f.key), qPrintable(texts.value(i).left(40)));
    }
    // Values lost to damage, or a file of none at all (an empty one is no setting's).
    if (noting && (!unread.isEmpty() || (!read_any && found.size > 0)))
        note_settings_unread(file, unread, read_any);
    return load_result::loaded;
}
} // namespace

load_result load_fields(const QString& file, const QString& group, const QVector<field>& fields,
                        const QVector<field>& defaults, QStringList* refused, QStringList* absent)
{
    return read_record(file, group, fields, defaults, refused, absent, true);
}

load_result read_fields(const QString& file, const QString& group, const QVector<field>& fields,
                        const QVector<field>& defaults, QStringList* refused, QStringList* absent)
{
    return read_record(file, group, fields, defaults, refused, absent, false);
}

} // namespace settings_io
