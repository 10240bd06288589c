#include "app/settings/ini_files.h"

#include "app/base/file_io.h"
#include "app/settings/ini_text.h"
#include "app/state/state_globals.h"
#include "app/settings/store_failures.h"

#include <QFileInfo>
#include <QHash>
#include <QTextCodec>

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

write_result update_ini_file(const QString& path, const QString& group, const QVector<ini_entry>& entries,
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
        return {write_failure::other};
    }
    write_result written = write_file_whole(path, merged_ini_text(original, group, entries, own_keys), error);
    // A folder in its place is named as what it is.
    if (!written)
        written.cause = write_failure_at(path, written.cause);
    return written;
}

} // namespace

bool settings_file_refused(const QString& path)
{
    const read_status found = file_within(path, k_settings_file_max_bytes).status;
    return found == read_status::too_large || found == read_status::not_regular;
}

write_result write_ini_entries(const QString& path, const QString& group, const QVector<ini_entry>& entries,
                               QString* error, const QStringList* own_keys)
{
    const write_result written = update_ini_file(path, group, entries, own_keys, error);
    if (!written)
        note_settings_store_failure(QFileInfo(path).fileName(), written.cause);
    return written;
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
