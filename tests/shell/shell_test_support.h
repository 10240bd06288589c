#pragma once
// Helpers of the shell tests: acting on the modal dialog in front, and reading the
// stored system settings.
#include "app/settings_store.h"
#include "widgets/front_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QStringList>
#include <functional>

namespace shell_test {

// Runs `act` on the next modal dialog that comes to the front (other than `current`)
// once the window system has made it the active window, from the event loop of
// whoever runs it.
inline void on_next_modal(const std::function<void(QWidget*)>& act, QWidget* current = nullptr)
{
    front_dialog::on_next_ready(act, current);
}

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
