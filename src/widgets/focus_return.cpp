#include "widgets/focus_return.h"

#include <QApplication>
#include <QEvent>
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

} // namespace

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
