#include "app/store_failures.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_settings_failures{0};
// The file of each settings store that failed, in the order counted: the n-th failure's
// file is at n - 1, so that a screen names the files of the failures since it acted.
QMutex g_failed_files_lock;
QStringList g_failed_files;
std::atomic<int> g_calibration_failures{0};
std::atomic<int> g_last_store_failure{int(write_failure::none)};
} // namespace

store_failures store_failure_counts()
{
    return {g_settings_failures.load(), g_calibration_failures.load()};
}

// The files of the failures counted from `from` up to (not including) `to`, each once.
QStringList settings_files_failed_between(int from, int to)
{
    QMutexLocker lock(&g_failed_files_lock);
    QStringList names;
    for (int i = std::max(from, 0); i < std::min(to, int(g_failed_files.size())); ++i)
        if (!names.contains(g_failed_files.at(i)))
            names << g_failed_files.at(i);
    return names;
}

QStringList settings_files_not_stored(const store_failures& before)
{
    return settings_files_failed_between(before.settings, store_failure_counts().settings);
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

void note_settings_store_failure(const QString& file_name, write_failure cause)
{
    g_last_store_failure = int(cause);
    QMutexLocker lock(&g_failed_files_lock);
    g_failed_files << file_name;
    ++g_settings_failures;
}
