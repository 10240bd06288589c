#pragma once
// Helpers of the shell tests: acting on the modal dialog in front, and reading the
// stored system settings.
#include "app/settings_store.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace shell_test {

// Runs `act` on the next modal dialog that comes to the front (other than `current`),
// from the event loop of whoever runs it.
inline void on_next_modal(const std::function<void(QWidget*)>& act, QWidget* current = nullptr)
{
    QTimer* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, current] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == current || !w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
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
