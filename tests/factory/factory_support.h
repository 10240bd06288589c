#pragma once
// Helpers of the factory tests: a keypad worker to hand around, a counting backlight
// opener, panel indices by key, and an answerer that records and closes the modal
// dialogs the code under test opens.
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/front_dialog.h"
#include "widgets/keypad_link.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace factory_test {

inline int g_backlight_opened = 0;
inline void count_backlight() { ++g_backlight_opened; }

// Installs an idle keypad worker and the counting backlight opener.
inline void install_keypad_and_backlight(QObject* owner)
{
    if (!g_keypad_thread)
        g_keypad_thread = new rvx_uartkeypad_thread(owner);
    set_backlight_dialog_opener(&count_backlight);
    g_backlight_opened = 0;
}

inline int panel_index_of(int key)
{
    for (int i = 0; i < 32; ++i)
        if (g_keypad_key_table[i] == key)
            return i;
    return -1;
}

// What a modal dialog looked like when it came to the front.
struct seen_modal {
    QString cls;
    QString title;     // message box title
    QString message;   // message box first line
    int keypad_holders;
};

// Records every modal dialog (other than `home` and the 100 ms key hints) that comes to
// the front, runs `act` on it once it is the active window (default: Ok, OK or close)
// and keeps polling until destroyed.
class modal_answerer : public QObject {
public:
    explicit modal_answerer(QWidget* home, std::function<void(QWidget*)> act = {})
        : m_home(home), m_act(std::move(act))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(10);
    }
    std::vector<seen_modal> seen;

    static void default_close(QWidget* w)
    {
        for (const char* name : {"btnOk", "btnOkB", "btnOkA"}) {
            auto* b = w->findChild<QAbstractButton*>(QLatin1String(name));
            if (b && b->isVisible()) {
                b->click();
                return;
            }
        }
        w->close();
    }

private:
    void poll()
    {
        // Noted when it shows (the disk probe closes itself again within milliseconds),
        // acted on once it is the active window.
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_home || !w->isVisible() || w == m_last)
            return;
        const QString cls = QLatin1String(w->metaObject()->className());
        if (cls == QLatin1String("rvx_frmpopup"))
            return;
        if (w != m_noted) {
            m_noted = w;
            seen_modal s{cls, {}, {}, keypad_holder_count()};
            if (auto* t = w->findChild<QLabel*>(QStringLiteral("lblMsgTtile")))
                s.title = t->text();
            if (auto* t = w->findChild<QLabel*>(QStringLiteral("lblMsg1")))
                s.message = t->text();
            seen.push_back(s);
        }
        if (cls == QLatin1String("rvx_enumerate_external_disk"))
            return;  // closes itself once it has probed
        if (!front_dialog::ready(w))
            return;
        m_last = w;
        if (m_act)
            m_act(w);
        else
            default_close(w);
    }

    QWidget* m_home;
    std::function<void(QWidget*)> m_act;
    QTimer m_poll;
    QPointer<QWidget> m_noted, m_last;
};

} // namespace factory_test
