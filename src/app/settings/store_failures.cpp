#include "app/settings/store_failures.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_settings_failures{0};
// The file of each of the latest settings stores that failed, in the order counted: the
// n-th failure's file is at n - 1 - g_failed_files_first, so that a screen names the
// files of the failures since it acted. A screen compares the counts around one action,
// which stores a few files; older failures are dropped, so that a disk that refuses every
// save for the life of the program does not grow the list.
constexpr int k_failed_files_kept = 64;
QMutex g_failed_files_lock;
QStringList g_failed_files;
int g_failed_files_first = 0;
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
    const int held_to = g_failed_files_first + int(g_failed_files.size());
    for (int i = std::max(from, g_failed_files_first); i < std::min(to, held_to); ++i) {
        const QString& name = g_failed_files.at(i - g_failed_files_first);
        if (!names.contains(name))
            names << name;
    }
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
    if (g_failed_files.size() > k_failed_files_kept) {
        g_failed_files.removeFirst();
        ++g_failed_files_first;
    }
    ++g_settings_failures;
}
