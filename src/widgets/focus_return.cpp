#include "widgets/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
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
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (key->isAutoRepeat())
            return down_on.value(key->key()) != window;
        if (type == QEvent::KeyPress)
            down_on.insert(key->key(), window);
        else
            down_on.remove(key->key());
        return false;
    }

private:
    // A window gone since is no window a repeat may reach.
    QHash<int, QPointer<QWidget>> down_on;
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
