#pragma once
// Helpers of the shell tests: panel keys as key events, and reading the stored system
// settings.
#include "app/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStringList>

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

} // namespace shell_test
