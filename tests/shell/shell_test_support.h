#pragma once
// Helpers of the shell tests: panel keys as key events, and reading the stored system
// settings.
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStringList>

#include <functional>

namespace shell_test {

inline void press(QWidget* w, int key)
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// The text of a key of "/SystemSetting.ini", empty when the file or key is missing.
inline QString stored_system_value(const QString& key)
{
    QStringList texts;
    if (!read_ini_entries(settings_file_path(k_system_setting_file), QStringLiteral("/System-Setting"), {key}, &texts))
        return QString();
    return texts.value(0);
}

inline void make_settings_dir()
{
    QDir().mkpath(settings_file_path(QString()));
}

// A device as its user set it up in `work`, for the running program to start there: the
// defaults with `choose` applied, every settings file stored.
inline bool set_up_device(const QString& work, const std::function<void()>& choose)
{
    const QString here = QDir::currentPath();
    if (!QDir::setCurrent(work))
        return false;
    QDir().mkpath(g_data_dir);
    load_default_system_para();
    choose();
    const bool saved = save_system_setting_all() && save_user_info_setting()
        && save_keyword_setting(QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"));
    return QDir::setCurrent(here) && saved;
}

} // namespace shell_test
