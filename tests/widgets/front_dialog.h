#pragma once
// Waiting for a dialog the code under test opens before the test plays the user on it.
// A modal dialog is the modal widget as soon as it is shown, but the window system makes
// it the active window and exposes it a little later, from the event loop; keys and
// clicks sent in between meet a dialog the user never sees (a number pad, for one,
// selects its whole field when it becomes active, so a digit typed before that is
// overwritten by the next). Every helper that acts on a dialog waits for this; the one
// that answers the dialogs of the code under test is modal_answers.h.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace front_dialog {

namespace detail {
// Windows shown and not yet made active. The offscreen platform does not hand the
// activation back to a dialog whose own pop-up closes, so what counts is that the
// activation of a newly shown window has come, not that the window is active now.
// Installed as the application starts, so that no show is missed.
class activation_watch : public QObject {
public:
    static activation_watch*& instance()
    {
        static activation_watch* watch = nullptr;
        return watch;
    }
    static void install()
    {
        if (instance())
            return;
        instance() = new activation_watch;
        instance()->setParent(qApp);
        qApp->installEventFilter(instance());
    }
    bool awaits_activation(const QObject* window) const
    {
        for (const QPointer<QObject>& w : shown)
            if (w == window)
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            if (e->type() == QEvent::Show && !awaits_activation(o))
                shown.append(o);
            else if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Hide)
                shown.removeAll(o);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QList<QPointer<QObject>> shown;
};
inline void install_activation_watch() { activation_watch::install(); }
Q_COREAPP_STARTUP_FUNCTION(install_activation_watch)
} // namespace detail

// True once `w` is shown and exposed and the window system has made it the active
// window since it was shown, and takes keys (a message box's question drops the keys of
// its first moment): as the user meets it.
inline bool ready(const QWidget* w)
{
    if (!w || !w->isVisible())
        return false;
    const QWindow* handle = w->window()->windowHandle();
    if (!handle || !handle->isExposed())
        return false;
    const detail::activation_watch* watch = detail::activation_watch::instance();
    if (!w->isActiveWindow() && !(watch && !watch->awaits_activation(w->window())))
        return false;
    // A question takes keys only once it has been on the screen for a moment.
    const QVariant takes_keys = w->property("takes_keys");
    return !takes_keys.isValid() || takes_keys.toBool();
}

// The modal dialog in front once it is ready, else null.
inline QWidget* ready_modal()
{
    QWidget* w = QApplication::activeModalWidget();
    return ready(w) ? w : nullptr;
}

// Runs `act` on `w` once it is ready, from the event loop; nothing when `w` or `context`
// is deleted first.
inline void when_ready(QWidget* w, const std::function<void(QWidget*)>& act, QObject* context = nullptr)
{
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    const QPointer<QWidget> guarded(w);
    QObject::connect(poll, &QTimer::timeout, [poll, act, guarded] {
        if (!guarded) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!ready(guarded))
            return;
        poll->stop();
        poll->deleteLater();
        act(guarded);
    });
    poll->start();
}

// Runs `act` on every window as it shows, while it lives: from the show itself, before
// the window's event loop runs anything.
class show_hook : public QObject {
public:
    explicit show_hook(std::function<void(QWidget*)> act) : act(std::move(act)) { qApp->installEventFilter(this); }
    ~show_hook() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            act(static_cast<QWidget*>(o));
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(QWidget*)> act;
};

// The text `label` held when the first window of class `cls` showed, empty before. For a
// screenshot: the title as the picture was taken, since the preview shows right after it
// with no event run in between (the screen's clock rewrites the title at its next tick).
class text_at_show {
public:
    text_at_show(const QLabel* label, const char* cls)
        : hook([this, label, cls](QWidget* w) {
              if (!seen && w->inherits(cls)) {
                  seen = true;
                  text = label->text();
              }
          })
    {
    }
    QString text;

private:
    bool seen = false;
    show_hook hook;
};

} // namespace front_dialog
