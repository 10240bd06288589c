#include "app/base/refused_files.h"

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
    const char* cause; // of a file read in part, or null
    QString detail;
    const char* outcome;
    write_failure not_stored;
};
QVector<refused_file> g_refused;
// Each file with its cause, once noted: told at most once in the program's run.
QSet<QString> g_noted;

bool first_noting(const QString& name, int cause)
{
    const QString key = name + QLatin1Char('/') + QString::number(cause);
    if (g_noted.contains(key))
        return false;
    g_noted.insert(key);
    return true;
}

QString tr_object(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
} // namespace

void note_refused_file(const QString& path, const bounded_read& found, const char* outcome, write_failure not_stored)
{
    if (found.status != read_status::too_large && found.status != read_status::not_regular)
        return;
    const QString name = QFileInfo(path).fileName();
    if (first_noting(name, int(found.status)))
        g_refused.append({name, found, nullptr, QString(), outcome, not_stored});
}

namespace {
refused_file* pending_unread(const QString& name)
{
    for (refused_file& r : g_refused)
        if (r.name == name && r.cause)
            return &r;
    return nullptr;
}
} // namespace

void note_unread_file(const QString& path, const char* cause, const QString& detail, const char* outcome)
{
    const QString name = QFileInfo(path).fileName();
    // Not yet told: what the one telling says grows with what more its reader found.
    if (refused_file* r = pending_unread(name)) {
        *r = {name, bounded_read{read_status::read, 0}, cause, detail, outcome, write_failure::none};
        return;
    }
    // Apart from the causes of a file not read at all.
    if (first_noting(name, -1))
        g_refused.append({name, bounded_read{read_status::read, 0}, cause, detail, outcome, write_failure::none});
}

bool unread_file_pending(const QString& path)
{
    return pending_unread(QFileInfo(path).fileName()) != nullptr;
}

QStringList take_refused_files()
{
    QStringList lines;
    for (const refused_file& r : std::exchange(g_refused, {})) {
        QString why = r.cause ? tr_object(r.cause) : read_refusal_text(r.found);
        if (r.cause && !r.detail.isEmpty())
            why = why.arg(r.detail);
        QString outcome = tr_object(r.outcome);
        const QString failure = write_failure_text(r.not_stored);
        if (!failure.isEmpty())
            outcome = QCoreApplication::translate("QObject", "%1: %2", "what became of a file, then why")
                          .arg(outcome, failure);
        lines << QCoreApplication::translate("QObject", "%1: %2. %3").arg(r.name, why, outcome);
    }
    return lines;
}
