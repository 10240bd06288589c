#include "widgets/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace {

// Tool tips and pop-up menus take no focus of their own to give back.
bool takes_focus(const QWidget* w)
{
    return w && w->isWindow() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup;
}

class focus_return : public QObject
{
public:
    explicit focus_return(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if (!shown && event->type() != QEvent::Hide)
            return false;
        auto* w = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
        if (!takes_focus(w))
            return false;
        if (shown) {
            // What the user was working in when the window came over it.
            QWidget* active = QApplication::activeWindow();
            w->setProperty(k_behind, QVariant::fromValue(QPointer<QWidget>(active != w ? active : nullptr)));
        } else {
            give_back(w, w->property(k_behind).value<QPointer<QWidget>>());
        }
        return false;
    }

private:
    static constexpr const char* k_behind = "rvx_focus_behind";

    // The window the closed one came over, or, when that is gone too (a box over a
    // dialog that closed with it), the one that came before it; unless another window
    // has become the active one meanwhile.
    static void give_back(const QWidget* closed, QPointer<QWidget> behind)
    {
        const QWidget* active = QApplication::activeWindow();
        if (active && active != closed && active->isVisible())
            return;
        for (int hops = 0; behind && !behind->isVisible() && hops < 16; ++hops)
            behind = behind->property(k_behind).value<QPointer<QWidget>>();
        if (behind && behind->isVisible())
            behind->activateWindow();
    }
};

// Which window each key held down went down on (install_key_repeat_rule).
class key_repeat_rule : public QObject
{
public:
    explicit key_repeat_rule(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (key->isAutoRepeat())
            return dropped(key, down_on.value(key->key()) != window);
        if (type == QEvent::KeyRelease) {
            down_on.remove(key->key());
            system_down.remove(key->key());
            return false;
        }
        // The same press again: handed on to a parent, or delivered once more.
        const ulong at = key->timestamp();
        if (at != 0 && at == judged.at && key->key() == judged.key)
            return dropped(key, judged.dropped);
        const bool repeat = is_unmarked_repeat(*key);
        const bool drop = repeat && down_on.value(key->key()) != window;
        if (!repeat)
            down_on.insert(key->key(), window);
        if (at != 0 && key->spontaneous())
            judged = {at, key->key(), drop};
        return dropped(key, drop);
    }

private:
    // Taken here: a dropped key goes on to no parent either.
    static bool dropped(QKeyEvent* key, bool drop)
    {
        if (drop)
            key->accept();
        return drop;
    }

    // A remote keyboard repeats a held key as presses not marked as repeats, with no
    // release between: a press from the window system (its own time on it) of a key that
    // is still down is one, however long the program took to see it. Keys sent within the
    // program (the panel's, a pad's) come as presses alone and are no repeats. A release
    // lost to another program costs the key's next press, when that is on another window;
    // its release ends it.
    bool is_unmarked_repeat(const QKeyEvent& key)
    {
        if (!key.spontaneous() || key.timestamp() == 0)
            return false;
        const bool repeat = system_down.contains(key.key());
        system_down.insert(key.key());
        return repeat;
    }

    // A window gone since is no window a repeat may reach.
    QHash<int, QPointer<QWidget>> down_on;
    // The keys down by the window system.
    QSet<int> system_down;
    // The last press from the window system, and whether it was dropped.
    struct {
        ulong at = 0;
        int key = 0;
        bool dropped = false;
    } judged;
};

} // namespace

void install_key_repeat_rule()
{
    static QPointer<key_repeat_rule> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new key_repeat_rule(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void install_focus_return()
{
    static QPointer<focus_return> installed;
    // A program without widgets (a QCoreApplication) has no windows to give focus to.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !app)
        return;
    installed = new focus_return(app);
    app->installEventFilter(installed);
}
