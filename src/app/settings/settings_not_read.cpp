#include "app/settings/settings_not_read.h"

#include "app/settings/ini_files.h"
#include "app/base/refused_files.h"

#include <QHash>
#include <QSet>

namespace settings_io {

namespace {
// The settings file the last load_fields refused, with how it was found.
QString g_refused_path;
bounded_read g_refused_found;
QSet<QString> g_files_not_read_whole;
// The keys of each file noted as unread and not yet told: a load notes what its fields
// refused, then what its pair checks put back, and the user is told of both at once.
QHash<QString, QStringList> g_unread_keys;
} // namespace

void note_settings_refused(const QString& file, const bounded_read& found)
{
    g_refused_path = settings_file_path(file);
    g_refused_found = found;
    g_files_not_read_whole.insert(file);
}

void forget_refused_settings_file()
{
    g_refused_path.clear();
}

void note_settings_unread(const QString& file, const QStringList& unread, bool read_any)
{
    const QString path = settings_file_path(file);
    g_files_not_read_whole.insert(file);
    if (!read_any) {
        note_unread_file(path, QT_TRANSLATE_NOOP("QObject", "It holds no setting that can be read"), QString(),
                         QT_TRANSLATE_NOOP("QObject", "Its defaults are in force; the file is kept as it is"));
        return;
    }
    QStringList& keys = g_unread_keys[file];
    if (!unread_file_pending(path))
        keys.clear();
    for (const QString& key : unread)
        if (!keys.contains(key))
            keys << key;
    // The keys as the file names them, a few at most.
    QStringList names;
    for (const QString& key : keys.mid(0, 3))
        names << key.mid(1);
    if (keys.size() > 3)
        names << QStringLiteral("\u2026");
    note_unread_file(path, QT_TRANSLATE_NOOP("QObject", "These settings cannot be read: %1"),
                     names.join(QStringLiteral(", ")),
                     QT_TRANSLATE_NOOP("QObject", "Their defaults are in force; the file is kept as it is"));
}

void note_settings_replaced(const QString& file, const write_result& stored)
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
                          stored.cause);
}

bool settings_file_not_read_whole(const QString& file)
{
    return g_files_not_read_whole.contains(file);
}

void forget_settings_files_not_read_whole()
{
    g_files_not_read_whole.clear();
}

} // namespace settings_io
