#include "app/settings/store_failures.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QVector>

#include <algorithm>

namespace {
// One failed store: the file (empty for the calibration) and the cause its write came
// back with.
struct failed_store {
    QString file;
    write_failure cause;
};
// The latest failures of one kind, in the order counted: the n-th failure is at
// n - 1 - first, so that a screen finds those since it acted. A screen compares the
// counts around one action, which stores a few files; older failures are dropped, so
// that a disk that refuses every save for the life of the program does not grow the
// list.
struct failure_list {
    QVector<failed_store> held;
    int first = 0;
    int count() const { return first + int(held.size()); }
    void add(const failed_store& f)
    {
        constexpr int k_kept = 64;
        held << f;
        if (held.size() > k_kept) {
            held.removeFirst();
            ++first;
        }
    }
    QVector<failed_store> between(int from, int to) const
    {
        QVector<failed_store> out;
        for (int i = std::max(from, first); i < std::min(to, count()); ++i)
            out << held.at(i - first);
        return out;
    }
};
QMutex g_lock;
failure_list g_settings;
failure_list g_calibration;
} // namespace

void settings_store_result::add(const QString& file, const write_result& written)
{
    if (written)
        return;
    const QString name = QFileInfo(file).fileName();
    if (!not_stored.contains(name))
        not_stored << name;
    // The first cause the user can act on stands; one the disk did not name gives way.
    if (cause == write_failure::none || (cause == write_failure::other && written.cause != write_failure::none))
        cause = written.cause == write_failure::none ? write_failure::other : written.cause;
}

store_failures store_failure_counts()
{
    const QMutexLocker lock(&g_lock);
    return {g_settings.count(), g_calibration.count()};
}

settings_store_result settings_failed_between(int from, int to)
{
    const QMutexLocker lock(&g_lock);
    settings_store_result out;
    for (const failed_store& f : g_settings.between(from, to))
        out.add(f.file, write_result{f.cause});
    return out;
}

stores_not_kept stores_not_kept_since(const store_failures& before)
{
    const store_failures now = store_failure_counts();
    stores_not_kept out;
    out.settings = settings_failed_between(before.settings, now.settings);
    const QMutexLocker lock(&g_lock);
    const QVector<failed_store> calibration = g_calibration.between(before.calibration, now.calibration);
    // A count beyond those held still says that it failed.
    out.calibration = now.calibration != before.calibration;
    if (out.calibration)
        out.calibration_cause = calibration.isEmpty() ? write_failure::other : calibration.last().cause;
    return out;
}

QStringList settings_files_not_stored(const store_failures& before)
{
    return stores_not_kept_since(before).settings.not_stored;
}

void note_calibration_store_failure(write_failure cause)
{
    const QMutexLocker lock(&g_lock);
    g_calibration.add({QString(), cause});
}

void note_settings_store_failure(const QString& file_name, write_failure cause)
{
    const QMutexLocker lock(&g_lock);
    g_settings.add({file_name, cause});
}

QString settings_not_saved_line(const QStringList& files)
{
    return QObject::tr("The settings could not be saved: %1").arg(files.join(QStringLiteral(", ")));
}

QStringList settings_not_saved_lines(const settings_store_result& result)
{
    // Why, when the disk said, then what the next start finds.
    const QString why = write_failure_text(result.cause);
    const QString outcome = QObject::tr("At the next start they return to their stored or default values");
    return {settings_not_saved_line(result.not_stored),
            why.isEmpty() ? outcome : QObject::tr("%1. %2", "the cause, then what is kept").arg(why, outcome)};
}

QStringList not_saved_lines(const stores_not_kept& lost)
{
    const bool settings = !lost.settings;
    if (!settings && !lost.calibration)
        return {};
    // The files by name: the user learns what the next start will not find.
    if (!lost.calibration)
        return settings_not_saved_lines(lost.settings);
    if (!settings) {
        // Why, when the disk said: a full disk wants room, a write-protected one no deleting.
        const QString why = write_failure_text(lost.calibration_cause);
        return why.isEmpty() ? QStringList{QObject::tr("The calibration could not be saved")}
                             : QStringList{QObject::tr("The calibration could not be saved"), why};
    }
    return {QObject::tr("The settings (%1) and the calibration could not be saved")
                .arg(lost.settings.not_stored.join(QStringLiteral(", "))),
            settings_not_saved_lines(lost.settings).value(1)};
}
