#include "app/refused_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QVector>

#include <utility>

namespace {
// Kept as found and put in words when taken.
struct refused_file {
    QString name;
    bounded_read found;
    const char* outcome;
};
QVector<refused_file> g_refused;
// Each file with its cause, once noted: told at most once in the program's run.
QSet<QString> g_noted;
} // namespace

void note_refused_file(const QString& path, const bounded_read& found, const char* outcome)
{
    if (found.status != read_status::too_large && found.status != read_status::not_regular)
        return;
    const QString name = QFileInfo(path).fileName();
    const QString key = name + QLatin1Char('/') + QString::number(int(found.status));
    if (g_noted.contains(key))
        return;
    g_noted.insert(key);
    g_refused.append({name, found, outcome});
}

QStringList take_refused_files()
{
    QStringList lines;
    for (const refused_file& r : std::exchange(g_refused, {}))
        lines << QCoreApplication::translate("QObject", "%1: %2. %3")
                     .arg(r.name, read_refusal_text(r.found), QCoreApplication::translate("QObject", r.outcome));
    return lines;
}
