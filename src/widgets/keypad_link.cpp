#include "widgets/keypad_link.h"

#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "engine/thread_handover.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/focus_return.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets/rvx_message_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <chrono>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lc_keypad, "rvx.keypad", QtWarningMsg)
// The screen trace (app/startup.h), for the tests that steer the running program.
Q_LOGGING_CATEGORY(lc_screen_trace, "rvx.screens", QtWarningMsg)

// Watches the dialogs that took the keypad before they were first shown: the moment
// one shows, the keys that waited for it are handed out.
class first_show_watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A panel key and when the keypad worker read it, on key_clock_ms().
struct read_key {
    int index = 0;
    qint64 read_ms = 0;
    // The same key as the one read just before it, within a box's first moment of it: its
    // bounce, or the second press of a double press.
    bool again = false;
    // Held for a box that did not take keys yet as the key came: for it, for no other.
    bool held = false;
    QPointer<QObject> held_for;
};

// The one receiver of the keypad worker's signal, on the GUI thread. The dialogs that
// attached, in order (the last holds the keypad), and the keys waiting for a holder.
struct keypad_hand {
    QPointer<first_show_watch> context; // lives on the GUI thread: the worker's keys are queued to it
    QPointer<rvx_uartkeypad_thread> source;
    QMetaObject::Connection connection;
    QList<QPointer<QObject>> holders;
    QList<read_key> waiting;
};

keypad_hand& hand()
{
    static keypad_hand h;
    return h;
}

// One monotonic clock, read on any thread, for the time a key was read and the time
// keys are dropped until.
qint64 key_clock_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The keys read before `until_ms` are dropped (drop_keys_for).
struct key_quiet {
    qint64 until_ms = std::numeric_limits<qint64>::min();
    bool told_pending = false; // the screen trace is yet to say that keys are taken again
};

key_quiet& quiet()
{
    static key_quiet q;
    return q;
}

// Whether a key read at `read_ms` is one to drop. Judged by when the keypad read it, not
// by when the GUI thread gets to it: after a box went by itself the dialog beneath may
// keep the GUI thread busy (storing, drawing) for longer than the keys are dropped, and
// an "=" meant for the box would then press the dialog's OK.
bool read_while_quiet(qint64 read_ms)
{
    return read_ms < quiet().until_ms;
}

// Once keys are no longer dropped, the screen trace says which dialog takes them.
void tell_when_keys_open()
{
    key_quiet& q = quiet();
    const qint64 left = q.until_ms - key_clock_ms();
    if (left > 0) {
        QTimer::singleShot(int(left) + 1, Qt::PreciseTimer, QCoreApplication::instance(), &tell_when_keys_open);
        return;
    }
    q.told_pending = false;
    const QWidget* front = QApplication::activeModalWidget();
    qCInfo(lc_screen_trace, "keys again %s", front ? front->metaObject()->className() : "");
}

// A dialog of ours: it has the keypad slot and handles the panel's keys itself.
bool takes_panel_keys(const QObject* o)
{
    return o->metaObject()->indexOfSlot("do_uartkeypad_pressed(int)") >= 0;
}

// The last dialog that attached and is still there.
QObject* current_holder()
{
    QList<QPointer<QObject>>& holders = hand().holders;
    holders.removeAll(QPointer<QObject>());
    return holders.isEmpty() ? nullptr : holders.last().data();
}

// The window of a dialog that took the keypad in its constructor and has not been shown
// yet (a message box while its texts are set): a key for it now would go to the dialog
// still in front, beneath it. A window once shown and hidden again is not waited for.
QWidget* window_not_yet_shown(QObject* holder)
{
    if (!holder || !holder->isWidgetType())
        return nullptr;
    QWidget* window = static_cast<QWidget*>(holder)->window();
    if (window->isVisible() || window->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return nullptr;
    return window;
}

// Whether the window of `receiver` has closed: shown once, hidden again.
bool window_closed(const QObject* receiver)
{
    if (!receiver->isWidgetType())
        return false;
    const QWidget* window = static_cast<const QWidget*>(receiver)->window();
    return !window->isVisible() && window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Whether the holder takes keys now: a box does not in its first moment (its property
// "takes_keys"); a dialog without the property always does.
bool holder_takes_keys(const QObject* holder)
{
    const QVariant takes = holder->property("takes_keys");
    return !takes.isValid() || takes.toBool();
}

// Whether a key pressed at a box in its first moment answers it once it takes keys (its
// property "holds_keys": a question's does); a box that only tells drops it.
bool holder_holds_keys(const QObject* holder)
{
    const QVariant holds = holder->property("holds_keys");
    return !holds.isValid() || holds.toBool();
}

// A box: it has a first moment in which it takes no keys.
bool is_box(const QObject* o)
{
    return o->property("takes_keys").isValid();
}

// The panel key that closed a box last, and when it was read: a repeat of it within a
// box's first moment of it (a bounce, a double press, no other key read and no touch
// between) was meant for the box, never for the window that came back in front.
struct box_closer {
    int index = -1;
    qint64 read_ms = 0;
};
box_closer& last_closer()
{
    static box_closer c;
    return c;
}

// The key read next after the closer, or after a repeat of it, and the same: a key in
// between makes it a press of its own.
// Once a repeat of the closer would be read too late to be dropped, the screen trace
// says "bounce over" of the dialog in front: a test's deliberate second press waits
// for it.
void tell_when_bounce_over(qint64 read_ms)
{
    const qint64 left = read_ms + k_box_deaf_ms - key_clock_ms();
    QTimer::singleShot(int(std::max<qint64>(left, 0)) + 1, Qt::PreciseTimer, QCoreApplication::instance(), [] {
        const QWidget* front = QApplication::activeModalWidget();
        qCInfo(lc_screen_trace, "bounce over %s", front ? front->metaObject()->className() : "");
    });
}

bool repeats_the_closer(const read_key& key)
{
    const box_closer& c = last_closer();
    return key.again && c.index == key.index && key.read_ms >= c.read_ms && key.read_ms - c.read_ms < k_box_deaf_ms;
}

} // namespace

bool panel_key_repeats_the_closer_now(int index)
{
    const box_closer& c = last_closer();
    const qint64 now = key_clock_ms();
    return c.index == index && now >= c.read_ms && now - c.read_ms < k_box_deaf_ms;
}

namespace {
// Hands the waiting keys, oldest first, to whichever dialog holds the keypad as each
// one is handed over (a key may open or close a dialog). A key that opens a dialog
// runs its event loop from here; the keys delivered meanwhile are taken from the same
// queue, so the order holds.
void hand_out_waiting_keys()
{
    keypad_hand& h = hand();
    while (!h.waiting.isEmpty()) {
        QObject* holder = current_holder();
        // A holder not shown yet takes its keys once it shows (first_show_watch).
        if (!holder || window_not_yet_shown(holder))
            return;
        read_key& next = h.waiting.first();
        // A key held for a box that has gone (answered by a touch) was meant for it, never
        // for the dialog beneath.
        if (next.held && next.held_for != holder) {
            qCInfo(lc_keypad, "panel key %d dropped: the box it came for has closed", next.index);
            h.waiting.removeFirst();
            continue;
        }
        // A box's first moment on the screen (a question, a report of something not done):
        // the bounce of the key that opened it, or the second press of a double press, is
        // no answer and goes; any other key was pressed at the box, and waits until the box
        // takes keys (keypad_keys_open), so that an answer typed as it shows (right after
        // the question before it) is not lost to it and left to its count.
        if (!holder_takes_keys(holder)) {
            if (next.again) {
                qCInfo(lc_keypad, "panel key %d dropped: a repeat in the first moment of a box", next.index);
                h.waiting.removeFirst();
                tell_key_not_taken(holder);
                continue;
            }
            // A box that only tells is closed by no key that was on its way as it showed.
            if (!holder_holds_keys(holder)) {
                qCInfo(lc_keypad, "panel key %d dropped: pressed before the box was seen", next.index);
                h.waiting.removeFirst();
                tell_key_not_taken(holder);
                continue;
            }
            for (read_key& waiting : h.waiting)
                if (!waiting.held) {
                    waiting.held = true;
                    waiting.held_for = holder;
                }
            return;
        }
        const read_key key = h.waiting.takeFirst();
        // A key that waited while a box went by itself was pressed for that box.
        if (read_while_quiet(key.read_ms)) {
            qCInfo(lc_keypad, "panel key %d dropped: a box closed by itself", key.index);
            continue;
        }
        if (repeats_the_closer(key)) {
            qCInfo(lc_keypad, "panel key %d dropped: a repeat of the key that closed a box", key.index);
            continue;
        }
        const QPointer<QObject> to = holder;
        QMetaObject::invokeMethod(holder, "do_uartkeypad_pressed", Qt::DirectConnection, Q_ARG(int, key.index));
        if (to && is_box(to) && window_closed(to)) {
            last_closer() = {key.index, key.read_ms};
            tell_when_bounce_over(key.read_ms);
        }
    }
}

void key_arrived(int index, qint64 read_ms)
{
    // Whether it repeats the key read before it (a bounce, a double press), judged in the
    // order the keys were read, whatever became of that one.
    static read_key before{-1, 0, false, false, {}};
    const bool again = before.index == index && read_ms - before.read_ms < k_box_deaf_ms;
    before.index = index;
    before.read_ms = read_ms;
    // Read as a box went by itself: meant for the box, for no dialog behind it.
    if (read_while_quiet(read_ms)) {
        qCInfo(lc_keypad, "panel key %d dropped: a box closed by itself", index);
        return;
    }
    keypad_hand& h = hand();
    if (!current_holder()) {
        // Held for the next holder only while the keypad is being handed over, that is
        // while a dialog of ours is in front (the one that takes the keypad back, or
        // hands it on). A screen in front that takes no panel keys (the LCD test), or
        // no dialog at all, lets the key go as before.
        const QWidget* front = QApplication::activeModalWidget();
        if (!front || !takes_panel_keys(front))
            return;
    }
    // The newest key is the one the user pressed last: when the bound is reached, the
    // oldest goes.
    while (h.waiting.size() >= k_keypad_waiting_keys_max) {
        qCWarning(lc_keypad, "panel key %d dropped: %d keys waiting", h.waiting.first().index, int(h.waiting.size()));
        h.waiting.removeFirst();
    }
    h.waiting.append({index, read_ms, again, false, {}});
    hand_out_waiting_keys();
}

// The worker's signal, on the thread that emits it: the key is stamped with the time it
// was read there, then handed to the GUI thread, queued behind the keys read before it.
// Emitted on the GUI thread itself (a test), it is taken at once, as a direct call.
void key_read(QObject* context, int index)
{
    const qint64 read_ms = key_clock_ms();
    if (QThread::currentThread() == context->thread())
        key_arrived(index, read_ms);
    else
        QMetaObject::invokeMethod(context, [index, read_ms] { key_arrived(index, read_ms); }, Qt::QueuedConnection);
}

// Called on the keypad worker's thread, which takes over what the GUI thread set up for
// it (the context) first.
void key_read_on_worker(int index)
{
    take_over_buffers();
    key_read(hand().context, index);
}

bool first_show_watch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        // Posted: the window becomes the modal one in front only after its show event.
        if (!hand().waiting.isEmpty())
            QMetaObject::invokeMethod(this, &hand_out_waiting_keys, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Connects the worker's signal, once, to the receiver on the GUI thread; again after
// the worker was replaced.
void connect_worker()
{
    keypad_hand& h = hand();
    if (!h.context) {
        h.context = new first_show_watch(QCoreApplication::instance());
        h.source = nullptr;
    }
    if (h.source == g_keypad_thread)
        return;
    QObject::disconnect(h.connection);
    h.source = g_keypad_thread;
    if (g_keypad_thread) {
        h.connection = QObject::connect(g_keypad_thread, &rvx_uartkeypad_thread::uartkeypad_pressed, h.context,
                                        &key_read_on_worker, Qt::DirectConnection);
        // The worker reads what this connection names on its own thread.
        hand_over_buffers();
    }
}

} // namespace

void keypad_attach(QObject* receiver)
{
    if (!receiver)
        return;
    if (!takes_panel_keys(receiver)) {
        qWarning("keypad_attach: %s has no do_uartkeypad_pressed(int) slot", receiver->metaObject()->className());
        return;
    }
    connect_worker();
    keypad_hand& h = hand();
    // A box whose count ran out behind the backlight pop-up is handed the keypad back
    // when the pop-up closes: closed, it would pass each key on to the dialog beneath
    // while its own round is still running there. The keys wait for that dialog instead.
    if (window_closed(receiver)) {
        qCInfo(lc_keypad, "keypad not handed to %s: closed", receiver->metaObject()->className());
        return;
    }
    h.holders.removeAll(receiver);
    h.holders.append(receiver);
    if (QWidget* window = window_not_yet_shown(receiver))
        window->installEventFilter(h.context);
    // Not at once: the caller that takes the keypad back finishes its own steps first.
    if (!h.waiting.isEmpty())
        QMetaObject::invokeMethod(h.context, &hand_out_waiting_keys, Qt::QueuedConnection);
}

void keypad_detach(QObject* receiver)
{
    hand().holders.removeAll(receiver);
}

int keypad_holder_count()
{
    QList<QPointer<QObject>>& holders = hand().holders;
    holders.removeAll(QPointer<QObject>());
    return holders.size();
}

bool keypad_attached(const QObject* receiver)
{
    return receiver && hand().holders.contains(const_cast<QObject*>(receiver));
}

QWidget* panel_key_receiver(QWidget* target)
{
    if (!target)
        return nullptr;
    QWidget* front = QApplication::activeModalWidget();
    if (!front || front == target->window())
        return target;
    // A key pop-up rises for a moment over the key that was pressed; the keys go on to
    // the dialog behind it. Known by what it is: a box that a toolkit call parents to the
    // dialog (About Qt) is a window over it too, and must get the keys itself.
    if (qobject_cast<rvx_frmpopup*>(front))
        return target;
    if (takes_panel_keys(front))
        return front;
    // A toolkit dialog gets the keys as if typed.
    return front->focusWidget() ? front->focusWidget() : front;
}

void deliver_panel_key(QWidget* target, int index)
{
    if (!target || index < 0 || index >= 32)
        return;
    int key = g_keypad_key_table[index];
    if (key == 0)
        return;
    QWidget* receiver = panel_key_receiver(target);
    if (!receiver)
        return;
    // A toolkit dialog knows Return, not the panel's "=", as its OK key.
    if (key == Qt::Key_Equal && receiver != target && !takes_panel_keys(receiver->window()))
        key = Qt::Key_Return;
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(receiver, &ev);
}

void type_into_field(QWidget* field, int code, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    QKeyEvent ev(QEvent::KeyPress, code, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(field, &ev);
}

void run_backlight_dialog_from(QObject* owner)
{
    keypad_detach(owner);
    run_backlight_dialog();
    keypad_attach(owner);
}

int run_display_mode_key_from(QObject* owner, const std::function<void(int mode)>& show)
{
    const store_failures before = store_failure_counts();
    const int mode = cycle_display_mode();
    if (show)
        show(mode);
    tell_if_not_saved(owner, before);
    return mode;
}

QAbstractButton* equals_key(const QWidget* box, QAbstractButton* ok)
{
    if (!ok || !box)
        return nullptr;
    // The window's focus child, whether or not the window is active: the panel's keys
    // reach an inactive window too, and its frame shows where they act.
    auto* key = qobject_cast<QAbstractButton*>(box->window()->focusWidget());
    // A radio button or check box is a choice, not a key: "=" confirms it with OK.
    if (!key || qobject_cast<QRadioButton*>(key) || qobject_cast<QCheckBox*>(key))
        return ok;
    if (!box->isAncestorOf(key) || !key->isVisibleTo(box) || !key->isEnabled())
        return ok;
    return key;
}

namespace {

constexpr char k_accept_key_property[] = "rvx_accept_key";
// The key an entry's value moved the frame away from (frame_to_accept_key).
constexpr char k_frame_came_from[] = "rvx_frame_came_from";
// The key being pressed asked that the frame stay where it put it.
constexpr char k_frame_stays[] = "rvx_frame_stays";

// The key `window` named with set_accept_key, if any.
QAbstractButton* named_accept_key(const QWidget* window)
{
    return window ? qobject_cast<QAbstractButton*>(window->property(k_accept_key_property).value<QObject*>())
                  : nullptr;
}

// Whether `w`, of `window`, can take the frame now.
bool takes_frame_now(const QWidget* window, const QWidget* w)
{
    return w && window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled();
}

// The key `window` named, when it can take the frame now.
QAbstractButton* usable_accept_key(const QWidget* window)
{
    QAbstractButton* ok = named_accept_key(window);
    return takes_frame_now(window, ok) ? ok : nullptr;
}

// What a touch presses: a key, a radio button, a check box, the check of a group box.
bool is_key(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    const auto* group = qobject_cast<const QGroupBox*>(w);
    return group && group->isCheckable();
}

// A key of `window` is pressed: nothing asked of an earlier press holds any more.
void key_work_starts(QWidget* window)
{
    window->setProperty(k_frame_stays, QVariant());
    window->setProperty(k_frame_came_from, QVariant());
}

// The key pressed in `window` has done its work: the frame goes to the window's accept
// key, unless the key closed the window, asked the frame to stay, or left it on a field
// or a list (the entry line of a pad), from where "=" presses the accept key too.
void key_work_done(QWidget* window)
{
    const bool stays = window->property(k_frame_stays).toBool();
    key_work_starts(window);
    if (stays || !window->isVisible())
        return;
    QAbstractButton* ok = usable_accept_key(window);
    const QWidget* frame = window->focusWidget();
    if (!ok || frame == ok || (frame && !is_key(frame)))
        return;
    // The window's focus child moves even while the window is not active yet: its frame
    // shows there as the window comes back in front.
    ok->setFocus(Qt::OtherFocusReason);
}

// Watches the touches on the keys of the dialogs that named an accept key: the touch is
// handed to its key here, so that what the key does (and any dialog it opens, to its
// close) is over when this returns, and then the frame goes back to the accept key.
class key_work_watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType()
            || handing.contains(event))
            return false;
        auto* key = static_cast<QWidget*>(watched);
        if (!is_key(key) || !named_accept_key(key->window()))
            return false;
        const QPointer<QWidget> window(key->window());
        // Connected now, after whatever the key does: it learns that the key was pressed
        // (a touch that slid off it presses nothing) once that is done.
        bool pressed = false;
        const auto note_press = [&pressed] { pressed = true; };
        const QMetaObject::Connection noted =
            qobject_cast<QAbstractButton*>(key)
                ? connect(static_cast<QAbstractButton*>(key), &QAbstractButton::clicked, note_press)
                : connect(static_cast<QGroupBox*>(key), &QGroupBox::clicked, note_press);
        key_work_starts(window);
        handing.append(event);
        QCoreApplication::sendEvent(key, event);
        handing.removeOne(event);
        disconnect(noted);
        if (pressed && window)
            key_work_done(window);
        // Handed on already: no parent gets it as well.
        event->accept();
        return true;
    }

private:
    QList<const QEvent*> handing; // touches being handed to their key now
};

void watch_key_work()
{
    static QPointer<key_work_watch> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new key_work_watch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace

void press_equals_key(const QWidget* box, QAbstractButton* ok)
{
    QAbstractButton* key = equals_key(box, ok);
    if (!key)
        return;
    const QPointer<QWidget> window(key->window());
    const bool watched = named_accept_key(window) != nullptr;
    if (watched)
        key_work_starts(window);
    key->click();
    if (watched && window)
        key_work_done(window);
}

void set_accept_key(QWidget* dialog, QAbstractButton* ok)
{
    dialog->setProperty(k_accept_key_property, QVariant::fromValue<QObject*>(ok));
    watch_key_work();
}

void frame_to_accept_key(QObject* owner)
{
    auto* opener = qobject_cast<QWidget*>(owner);
    if (!opener)
        return;
    QWidget* window = opener->window();
    QAbstractButton* ok = usable_accept_key(window);
    if (!ok)
        return;
    if (QWidget* from = window->focusWidget(); from && from != ok)
        window->setProperty(k_frame_came_from, QVariant::fromValue(QPointer<QWidget>(from)));
    // The window's focus child moves even while the window is not active yet: its frame
    // shows there as the window comes back in front.
    ok->setFocus(Qt::OtherFocusReason);
}

namespace {

// Whether row `index` of `view` stands in sight, and with it the frame it shows: its
// middle within the list's height, some of it within its width (a list of long names
// scrolls sideways).
bool row_in_sight(const QAbstractItemView* view, const QModelIndex& index)
{
    const QRect row = view->visualRect(index);
    const QRect sight = view->viewport()->rect();
    return index.isValid() && row.isValid() && row.center().y() >= sight.top() && row.center().y() <= sight.bottom()
           && row.right() >= sight.left() && row.left() <= sight.right();
}

// Whether the focus of `window` shows where "=" acts: a widget still shown and enabled,
// and a list with a current row in sight (a list filled afresh has none, and a list
// scrolled away from it shows its frame nowhere).
bool frame_shows(const QWidget* window)
{
    const QWidget* focus = window->focusWidget();
    if (!takes_frame_now(window, focus))
        return false;
    const auto* view = qobject_cast<const QAbstractItemView*>(focus);
    return !view || row_in_sight(view, view->currentIndex());
}

// The first key of `window`, in the Tab order, that can take the frame now.
QWidget* first_key(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (is_key(w) && (w->focusPolicy() & Qt::TabFocus) && takes_frame_now(window, w))
            return w;
    return nullptr;
}

} // namespace

void frame_on_a_key(QWidget* window)
{
    if (!window || !window->isVisible() || frame_shows(window))
        return;
    QWidget* key = usable_accept_key(window);
    if (!key)
        key = first_key(window);
    // The window's focus child moves even while the window is not active: its frame
    // shows there as the window comes back in front.
    if (key)
        key->setFocus(Qt::OtherFocusReason);
}

namespace {

// Keeps the focus frame of every window that takes the panel's keys on something that
// shows it (frame_shows), whatever moved the focus or scrolled the frame away: a touch on
// a list's scroll bar or header, which gives the focus to the list beneath without a row
// to frame, leaves it where it was; a Tab onto a list with no row in sight frames the
// first row in sight; anything else (the list scrolled away from its framed row) puts it
// on a key (frame_on_a_key). Each is judged once what moved the focus or scrolled the
// list has done its work (the touch has made its row current).
class frame_watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A touch between makes the next key a press of its own, not a repeat of
            // the key that closed a box.
            last_closer() = {};
            // The focus is given before the touch reaches anyone: the touch tells where it
            // landed. A touch a widget leaves to its parent is the same touch.
            const ulong at = static_cast<QMouseEvent*>(event)->timestamp();
            if (!(touched && at == touched_at && w->isAncestorOf(touched)))
                touched = w;
            touched_at = at;
            break;
        }
        case QEvent::FocusOut:
            if (!w->isWindow())
                left = w;
            break;
        case QEvent::FocusIn:
            if (!w->isWindow() && takes_panel_keys(w->window()))
                focus_moved(w, static_cast<QFocusEvent*>(event)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focus_moved(QWidget* w, Qt::FocusReason reason)
    {
        const QPointer<QWidget> to(w);
        const QPointer<QWidget> from(left && left->window() == w->window() ? left.data() : nullptr);
        left = nullptr;
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            follow_scrolling(view);
        // After the touch or key that moved the focus has done its work.
        QTimer::singleShot(0, w, [this, to, from, reason] {
            if (to)
                judge(to, from, reason);
        });
    }

    // A list that has the focus and scrolls its framed row out of sight leaves the frame
    // nowhere: judged again after each scroll.
    void follow_scrolling(QAbstractItemView* view)
    {
        if (view->property(k_scrolling_followed).toBool())
            return;
        view->setProperty(k_scrolling_followed, true);
        const QPointer<QAbstractItemView> guarded(view);
        const auto scrolled = [this, guarded] {
            QTimer::singleShot(0, guarded, [this, guarded] {
                if (guarded && guarded->hasFocus())
                    judge(guarded, nullptr, Qt::OtherFocusReason);
            });
        };
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, scrolled);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, view, scrolled);
    }

    void judge(QWidget* to, QWidget* from, Qt::FocusReason reason)
    {
        QWidget* window = to->window();
        if (!window->isVisible() || window->focusWidget() != to)
            return;
        auto* area = qobject_cast<QAbstractScrollArea*>(to);
        // A touch on the list's scroll bar or header, not on its rows: the focus stays
        // where the user had it.
        if (reason == Qt::MouseFocusReason && area && touched && touched != area->viewport()
            && !area->viewport()->isAncestorOf(touched) && takes_frame_now(window, from)) {
            from->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (frame_shows(window))
            return;
        auto* view = qobject_cast<QAbstractItemView*>(to);
        if (view && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            // Tab walks onto the list: its frame on the first row in sight, chosen by nobody.
            QModelIndex first = view->indexAt(QPoint(0, 0));
            if (first.isValid() && !row_in_sight(view, first))
                first = view->indexAt(QPoint(0, view->visualRect(first).bottom() + 1));
            if (row_in_sight(view, first)) {
                view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
                return;
            }
        }
        frame_on_a_key(window);
    }

    static constexpr const char* k_scrolling_followed = "rvx_frame_follows_scrolling";
    QPointer<QWidget> touched; // where the last touch landed
    ulong touched_at = 0;      // and when
    QPointer<QWidget> left;    // the widget that lost the focus last
};

} // namespace

void install_frame_watch()
{
    static QPointer<frame_watch> installed;
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed = new frame_watch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void frame_stays_on_entry_key(QObject* owner)
{
    auto* opener = qobject_cast<QWidget*>(owner);
    if (!opener)
        return;
    QWidget* window = opener->window();
    const QPointer<QWidget> from = window->property(k_frame_came_from).value<QPointer<QWidget>>();
    window->setProperty(k_frame_came_from, QVariant());
    // With no value taken, the frame never left the key.
    if (takes_frame_now(window, from))
        from->setFocus(Qt::OtherFocusReason);
    window->setProperty(k_frame_stays, true);
}

void drop_keys_for(int ms)
{
    // The keyboard's keys by the same rule, on their own clock.
    drop_keyboard_keys_for(ms);
    key_quiet& q = quiet();
    q.until_ms = key_clock_ms() + ms;
    if (!q.told_pending) {
        q.told_pending = true;
        tell_when_keys_open();
    }
}

void keypad_keys_open(QObject* receiver)
{
    keypad_hand& h = hand();
    if (h.context && receiver == current_holder() && !h.waiting.isEmpty())
        QMetaObject::invokeMethod(h.context, &hand_out_waiting_keys, Qt::QueuedConnection);
}

bool panel_keys_dropped_now()
{
    return read_while_quiet(key_clock_ms());
}

bool handle_dialog_hot_key(QWidget* owner, int key, QAbstractButton* ok, QAbstractButton* back)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        if (back)
            back->click();
        return true;
    case Qt::Key_Equal:
        press_equals_key(owner, ok);
        return true;
    case Qt::Key_F1:
        run_backlight_dialog_from(owner);
        return true;
    default:
        return false;
    }
}
