#include "widgets/focus_return.h"

#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <limits>

namespace {

// The screen trace (app/startup.h): a key dropped at a window is said there.
Q_LOGGING_CATEGORY(lc_key_trace, "rvx.screens", QtWarningMsg)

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
    // has become the active one meanwhile. Either way, once the key or touch that closed
    // the window has done the rest of its work (a list filled afresh, a key hidden), the
    // frame of that window stands on a key.
    static void give_back(const QWidget* closed, QPointer<QWidget> behind)
    {
        for (int hops = 0; behind && !behind->isVisible() && hops < 16; ++hops)
            behind = behind->property(k_behind).value<QPointer<QWidget>>();
        if (!behind || !behind->isVisible())
            return;
        const QWidget* active = QApplication::activeWindow();
        if (!active || active == closed || !active->isVisible())
            behind->activateWindow();
        QTimer::singleShot(0, behind, [behind] { frame_on_a_key(behind); });
    }
};

// The program's monotonic clock, in ms.
qint64 steady_ms()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// The keyboard's last release (key_released_within): a key handed on to a parent is seen
// again, which only moves its time by nothing.
struct last_release {
    int key = 0;
    QElapsedTimer since;
};
last_release& released()
{
    static last_release r;
    return r;
}

// The keyboard's key whose press closed a box last, by the window system's time of that
// press (note_key_closed_box).
struct box_closer {
    int key = 0;
    ulong at = 0;
    bool valid = false;
};
box_closer& last_closer()
{
    static box_closer c;
    return c;
}

// The keyboard's presses and releases as the X server sends them, by key code. Qt drops
// a release whose window has gone (a box closed by the key's press and deleted before
// the release was read), or that a modal box blocks (the key whose press opened the box
// goes up over the window beneath), and the key would count as held down until its next
// release. Read here before Qt hands the events on, so ahead of the key events
// themselves. Also the X server's clock, from the times on the events it makes itself.
class key_code_watch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& type, void* message, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = e->response_type & 0x7f;
        follow_server_clock(e);
        if (kind == XCB_KEY_RELEASE) {
            const auto* k = static_cast<const xcb_key_release_event_t*>(message);
            last_release[k->detail] = k->time;
        } else if (kind == XCB_KEY_PRESS) {
            const auto* k = static_cast<const xcb_key_press_event_t*>(message);
            // A bounded record: presses Qt never hands on (a window gone) are forgotten.
            if (presses.size() > 64)
                presses.clear();
            // The same key as the press just before, within a box's first moment of it:
            // its bounce, its double press, or a held key's repeat.
            const bool again = last_press.valid && last_press.code == k->detail && k->time >= last_press.time
                               && k->time - last_press.time < ulong(k_box_deaf_ms);
            presses.insert(press_id(k->detail, k->time), {last_release.value(k->detail, 0), again});
            last_press = {k->detail, k->time, true};
        }
        return false;
    }
    // The server's time of the last release of key code `code` before its press at
    // `time`; 0 for none seen (or not on X).
    ulong release_before_press(quint32 code, ulong time) const
    {
        return presses.value(press_id(code, time)).release_before;
    }
    // Whether the press of `code` at `time` repeated the press before it (false for one
    // not seen, or not on X).
    bool press_again(quint32 code, ulong time) const { return presses.value(press_id(code, time)).again; }
    // The X server's time now by the program's clock, when an event it made itself has
    // told it: a time with which the keyboard's presses compare.
    bool server_time_known() const { return offset_known; }
    qint64 server_time_now() const { return steady_ms() + offset; }

private:
    struct press {
        ulong release_before = 0;
        bool again = false;
    };
    static quint64 press_id(quint32 code, ulong time) { return (quint64(code) << 32) | quint32(time); }
    // An event the server made (not one a client sent, whose time is the sender's word)
    // happened at its time, before the program reads it: the latest such time less the
    // program's clock as it reads it bounds how far the server's clock runs ahead, and
    // the largest bound is the closest.
    void follow_server_clock(const xcb_generic_event_t* e)
    {
        if (e->response_type & 0x80)
            return;
        ulong at = 0;
        switch (e->response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
        case XCB_MOTION_NOTIFY:
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY:
            at = reinterpret_cast<const xcb_key_press_event_t*>(e)->time;
            break;
        case XCB_PROPERTY_NOTIFY:
            at = reinterpret_cast<const xcb_property_notify_event_t*>(e)->time;
            break;
        default:
            return;
        }
        if (at == 0)
            return;
        const qint64 bound = qint64(at) - steady_ms();
        if (!offset_known || bound > offset)
            offset = bound;
        offset_known = true;
    }
    QHash<quint32, ulong> last_release;
    QHash<quint64, press> presses;
    struct {
        quint32 code = 0;
        ulong time = 0;
        bool valid = false;
    } last_press;
    qint64 offset = 0;
    bool offset_known = false;
};
key_code_watch& key_codes()
{
    static key_code_watch w;
    return w;
}

// The keyboard's presses made before `until` are dropped (drop_keyboard_keys_for): by the
// X server's time where it is known, else by the program's as it reads them.
struct keyboard_quiet {
    qint64 until = std::numeric_limits<qint64>::min();
    bool server_time = false;
};
keyboard_quiet& kb_quiet()
{
    static keyboard_quiet q;
    return q;
}
bool pressed_while_quiet(ulong at)
{
    const keyboard_quiet& q = kb_quiet();
    return q.server_time ? qint64(at) < q.until : steady_ms() < q.until;
}

// The keyboard key being handed out now: its press (or the release a key presses on),
// the window it goes to, and whether that press repeated the one before it. A touch, or
// a key the program sends itself (the panel's), ends it.
struct key_in_hand {
    int key = 0;
    ulong at = 0;
    QPointer<QWidget> window;
    bool valid = false;
};
key_in_hand& in_hand()
{
    static key_in_hand k;
    return k;
}
struct judged_press {
    int key = 0;
    ulong at = 0;
    bool again = false;
};
judged_press& last_judged_press()
{
    static judged_press p;
    return p;
}

// Which window each key held down went down on (install_key_repeat_rule).
class key_repeat_rule : public QObject
{
public:
    explicit key_repeat_rule(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A touch between makes the next press of the key that closed a box one of its own.
        if (type == QEvent::MouseButtonPress)
            last_closer().valid = false;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
            in_hand().valid = false;
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A key the program sends itself (the panel's) is no keyboard key in hand.
        if (!key->spontaneous() && key->timestamp() == 0)
            in_hand().valid = false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        // A repeat, and a release, act only where the key went down: a release that
        // closes or accepts nothing it did not see pressed (a key that closed a box goes
        // up over the window beneath).
        const auto own_window = [&] {
            const auto it = keys.constFind(key->key());
            return it != keys.constEnd() && it->window == window;
        };
        if (key->isAutoRepeat())
            return dropped(key, !own_window());
        const ulong at = key->timestamp();
        const bool from_system = key->spontaneous() && at != 0;
        if (type == QEvent::KeyRelease) {
            released().key = key->key();
            released().since.start();
            const bool drop = !own_window();
            // Handed on to a parent, a key is no longer spontaneous: its time stays.
            if (from_system)
                keys[key->key()].released_at = at;
            system_down.remove(key->key());
            // A press after it is another press, even in the same millisecond.
            judged = {};
            if (from_system && !drop)
                in_hand() = {key->key(), at, window, true};
            return dropped(key, drop);
        }
        // The same press again: handed on to a parent, or delivered once more.
        if (from_system && at == judged.at && key->key() == judged.key)
            return dropped(key, judged.dropped);
        const bool repeat = is_unmarked_repeat(*key);
        // Pressed as a box went by itself, or before and read only now: meant for the box.
        const bool quiet = from_system && !repeat && pressed_while_quiet(at);
        const bool drop = (repeat && !own_window()) || repeats_box_closer(*key, from_system) || quiet;
        if (from_system) {
            // By the X server's record of presses, which Qt may not hand on (a press on a
            // window a modal box blocks), or else by the presses seen here.
            const bool again = key_codes().press_again(key->nativeScanCode(), at)
                               || (last_judged_press().key == key->key() && at >= last_judged_press().at
                                   && at - last_judged_press().at < ulong(k_box_deaf_ms));
            last_judged_press() = {key->key(), at, again};
            in_hand() = {key->key(), at, window, !drop};
        }
        // Another key pressed between makes the next press of the closer one of its own.
        if (from_system && key->key() != last_closer().key)
            last_closer().valid = false;
        key_state& state = keys[key->key()];
        // A press dropped as the bounce of a box's closer went down on no window: its
        // repeats and release reach none either.
        if (!repeat)
            state.window = drop ? nullptr : window;
        state.released_at = 0;
        if (from_system)
            judged = {at, key->key(), drop};
        return dropped(key, drop);
    }

private:
    // A new press of the key that closed a box, within a box's first moment of that
    // press and with no other key pressed between (a bounce, a double press): it was
    // meant for the box, not for the window in front now. Judged by the window system's
    // times, however late the program reads it.
    static bool repeats_box_closer(const QKeyEvent& key, bool from_system)
    {
        const box_closer& c = last_closer();
        return from_system && c.valid && c.key == key.key() && key.timestamp() >= c.at
               && key.timestamp() - c.at < ulong(k_box_deaf_ms);
    }

    // Taken here: a dropped key goes on to no parent either.
    static bool dropped(QKeyEvent* key, bool drop)
    {
        if (drop)
            key->accept();
        return drop;
    }

    // A held key comes as a press, then repeats, then one release. The window system
    // marks the repeats, or does not: a remote keyboard sends them as presses with no
    // release between, and X as release and press at the same time, which Qt marks
    // only when it finds the press already queued as it reads the release. So a press
    // from the window system (its own time on it) is a repeat when its key is still
    // down, however long the program took to see it, or when it has the time of the
    // key's release just before. Keys sent within the program (the panel's, a pad's)
    // come as presses alone and are no repeats. A release that reached none of our
    // windows (the box its press closed had gone) still ends the key's press, as the X
    // server tells it (key_code_watch): the next "=" at the next box is a press of its
    // own. A release lost to another program costs the key's next press, when that is
    // on another window; its release ends it.
    bool is_unmarked_repeat(const QKeyEvent& key)
    {
        if (!key.spontaneous() || key.timestamp() == 0)
            return false;
        key_state& state = keys[key.key()];
        // Released since its last press by the server's word, though the release reached
        // no window: up. A release at this press's own time is X's repeat of a held key.
        const ulong released = key_codes().release_before_press(key.nativeScanCode(), key.timestamp());
        const bool released_unseen = released != 0 && released >= state.pressed_at && released != key.timestamp();
        const bool down = system_down.contains(key.key()) && !released_unseen;
        system_down.insert(key.key());
        state.pressed_at = key.timestamp();
        return down || state.released_at == key.timestamp();
    }

    struct key_state {
        // Where its press went down; a window gone since is no window its repeats or
        // its release may reach.
        QPointer<QWidget> window;
        // The window system's time of its last release; 0: down since.
        ulong released_at = 0;
        // The window system's time of its last press.
        ulong pressed_at = 0;
    };
    QHash<int, key_state> keys;
    // The keys down by the window system.
    QSet<int> system_down;
    // The last press from the window system, and whether it was dropped; none after a
    // release.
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
    QCoreApplication::instance()->installNativeEventFilter(&key_codes());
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

void note_key_closed_box(const QKeyEvent& key)
{
    // Keys sent within the program (the panel's) have no time of the window system: the
    // keypad hand-over judges theirs. (A key handed on from a button to its box is no
    // longer spontaneous, but keeps its time.)
    if (key.timestamp() == 0)
        return;
    last_closer() = {key.key(), key.timestamp(), true};
}

bool keyboard_press_again(const QKeyEvent& key)
{
    if (key_released_within(key.key(), k_box_deaf_ms))
        return true;
    const judged_press& p = last_judged_press();
    return key.timestamp() != 0 && p.key == key.key() && p.at == key.timestamp() && p.again;
}

void note_keyboard_closed_box(const QWidget* box)
{
    const key_in_hand& k = in_hand();
    if (!box || !k.valid || k.window != box->window() || k.at == 0)
        return;
    last_closer() = {k.key, k.at, true};
}

void drop_keyboard_keys_for(int ms)
{
    keyboard_quiet& q = kb_quiet();
    q.server_time = key_codes().server_time_known();
    q.until = (q.server_time ? key_codes().server_time_now() : steady_ms()) + ms;
}

qint64 keyboard_clock_now()
{
    return key_codes().server_time_known() ? key_codes().server_time_now() : std::numeric_limits<qint64>::min();
}

bool keyboard_pressed_before(const QKeyEvent& key, qint64 clock)
{
    if (!key.spontaneous() || key.timestamp() == 0 || clock == std::numeric_limits<qint64>::min())
        return false;
    return qint64(key.timestamp()) < clock;
}

void tell_key_not_taken(QObject* window)
{
    if (!window)
        return;
    qCInfo(lc_key_trace, "key not taken %s", window->metaObject()->className());
    if (window->metaObject()->indexOfMethod("key_not_taken()") >= 0)
        QMetaObject::invokeMethod(window, "key_not_taken", Qt::DirectConnection);
}

bool key_released_within(int key, int ms)
{
    const last_release& r = released();
    return r.key == key && r.since.isValid() && r.since.elapsed() < ms;
}
