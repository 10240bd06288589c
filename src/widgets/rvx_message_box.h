#pragma once
// The one message dialog of the system: a title, two message lines, an optional check
// box and a button page (0 OK and Cancel, 1 OK alone, 2 none).
//
// Usage: drop your keypad connection, create the box without parent, set_title(),
// set_page(0) for a question, set_message(), exec(), read b_ok / b_unchecked, delete it,
// reconnect. The box counts down once a second and closes itself after n_timeout ticks
// (set_auto_close(false) stops that). A notice closes with OK; a question (page 0) left
// alone closes as Cancel: nobody's silence ever confirms power-off, delete or overwrite.
// A question whose OK drops what is recorded or stored opens with the frame on Cancel,
// where the panel's "=" acts: a habitual "=" keeps it. The panel's "." takes the frame to
// the next key, its "-" to the one before (from either end round to the other); "="
// presses the key with the frame, Home is Cancel. The keys keep their width while the
// count on one of them runs down. A line too long for the box scrolls: the panel's F9
// and F10 scroll it down and up (panel_scroll.h), as the line under it says, and a Tab
// onto it frames it, where the keyboard's arrows scroll it.
//
// A report that something was not done, or of what to do (box_kind::not_done), that
// something the instrument held or was to keep is gone (box_kind::state_lost), or that
// it changed (box_kind::changed), and any box whose line names files, has no countdown:
// it waits for Ok, and the screen trace says "waits rvx_message_box" as it shows. Only
// a plain notice counts down to Ok, and a question to Cancel.
// Nor does a key bounce: a question, and a report that something was not done, take no
// key (panel or keyboard) for their first half second on the screen, so that only a key
// pressed after the box was seen answers or closes it; the screen trace says
// "keys rvx_message_box" as a box starts taking keys. On a question, of the panel's keys
// only the repeat of the key read just before goes (keypad_keys_open): any other pressed
// at the box waits and answers it then. So with the keyboard's: a repeat of a held key,
// or a press of the key pressed just before (a double press, by the window system's
// times, keyboard_press_again), goes; any other press waits for the box, and goes with
// it when a touch answers it first; a press made in that moment and read later is judged
// as then. A box that only tells drops every key of its first moment: none closes it
// unread. A key dropped shows: a frame flashes round the box (key_not_taken). A repeat
// of the key that closed a box, panel's or keyboard's (Return or Space on its key too),
// reaches nothing behind it within k_box_deaf_ms (keypad_link.h, focus_return.h). A
// count starts again at each key that works the box.
#include "app/base/file_io.h"
#include "app/calfiles/next_start.h"
#include "app/settings/settings_store.h"
#include "app/settings/store_failures.h"
#include "widgets/box_lists.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QLabel;
class QObject;
class QPushButton;
class QScrollArea;
class QTimer;
enum class panel_scroll;
struct store_failures;
struct calibration_left;
struct next_start_state;
class settings_snapshot;
namespace Ui {
class rvx_message_box;
}

// How long a question or a report of something not done takes no key after it shows.
constexpr int k_box_deaf_ms = 500;

// What a box tells, which decides how soon a key may close it. A bounce of the key that
// opened a box, or the second press of a double press, must not close unseen what the
// user has to know: that something was not done, or a question.
enum class box_kind {
    done,     // a notice that something was done, or a plain tip: OK alone, keys at once
    not_done, // a report that something was not done (could not be written, refused,
              // nothing to act on), of what to do, or a warning: OK alone, no key in
              // its first moment, and no countdown: a failure is read before it goes
    question, // OK and Cancel: no key in its first moment; silence answers Cancel
    // A question whose OK drops something recorded or stored (a file, a calibration, a
    // trend, settings): as a question, opening with the frame on Cancel, the key that
    // keeps it, so that "=" keeps it too; OK takes a touch, or "." then "=".
    drop_question,
    // A report that something the instrument held, or was to keep, is gone: a stored
    // file not read (its defaults or a built-in list in its place), a calibration gone
    // off or not kept, a recording or memory dropped, a setting replaced, a change or
    // file that could not be stored. OK alone, no key in its first moment, and no
    // countdown: a user who looked away (at the cable, not the screen) still finds it.
    state_lost,
    // A report that something the instrument holds changed: the kit, the calibration, a
    // file (saved, imported, copied, deleted) or a setting. OK alone, no key in its first
    // moment, and no countdown: what now is in force is read before the box goes.
    changed,
};
// The kind of a box titled message_box_title(level) that asks nothing: a "Tip" (0) tells
// what was done, a "Warning", "Error" or "Fatal Error" what was not.
box_kind kind_of_level(int level);

class rvx_message_box : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool takes_keys READ takes_keys)
    Q_PROPERTY(bool holds_keys READ holds_keys)
public:
    explicit rvx_message_box(QWidget* parent = nullptr);
    ~rvx_message_box() override;

    bool b_ok;         // result: true OK, false Cancel
    bool b_auto_close; // the countdown closes the box when it runs out
    bool b_unchecked;  // result: the check box was left unticked

    // Text setters let pending events run once, so the text shows before the caller
    // goes on.
    void set_title(const QString& text);
    // A line longer than the box has room for (six lines of the panel's width)
    // scrolls; it is never cut.
    void set_message(bool second_line, const QString& text);
    // A line made of lists joined by `separator`, each list cut by whole names as little
    // as lets the line fit the box (fit_lists). A line with a list kept whole takes up
    // to twelve lines before it scrolls.
    void set_message(bool second_line, const QVector<named_list>& parts, const QString& separator);
    void set_page(int page); // 0 OK and Cancel, 1 OK alone, 2 no button; others ignored
    // The kind of box: a question shows OK and Cancel (page 0), the others OK alone.
    // A question that drops something opens with the frame on Cancel.
    void set_kind(box_kind kind);
    void set_check_visible(bool visible);
    void set_check_text(const QString& text);
    void set_auto_close(bool on);
    void set_timeout(int ticks);
    // False for a question or a report of something not done until it has been on the
    // screen for k_box_deaf_ms: keys that come before are dropped. A notice of something
    // done takes keys at once.
    bool takes_keys() const;
    // Whether a key pressed at the box before it takes keys waits and then answers it: a
    // question's does (an answer typed as it shows); a box that only tells drops it, so
    // that a key that was on its way closes nothing unread.
    bool holds_keys() const;

public slots:
    // A key pressed at the box was dropped (a bounce, a key of its first moment): a frame
    // round the box shows it for a moment (tell_key_not_taken, focus_return.h).
    void key_not_taken();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void ui_update();
    void system_set_display_mode(QWidget* obj);
    void do_uartkeypad_pressed(int n_idx);
    void tmr_update();
    void on_btnOkB_clicked();
    void on_btnOkA_clicked();
    void on_btnCancelA_clicked();
    void on_chkChkBox_clicked();

private:
    bool is_question() const;
    // The key the box opens on and "=" presses from the check box: OK, or on a question
    // that drops something, Cancel.
    QPushButton* accept_key() const;
    bool deaf_at_first() const;
    // Widens each key, once, to the widest caption and count it will show.
    void fit_buttons();
    // The frame to the next key of the page shown (step 1) or the one before (-1).
    void move_frame(int step);
    void fit_to_texts();
    void start_taking_keys();
    // A keyboard key that reached the box before it took keys: kept when it is a new
    // press, answered with once it takes them (answer_with_held_keys).
    void hold_key(const QEvent* event);
    void answer_with_held_keys();
    // Whether the box takes `event` in hand as a key of its first moment (drops it, or
    // holds it while it takes no keys): also a keyboard press handed out after that
    // moment but made in it, by the keyboard's clock.
    bool first_moment_key(QEvent* event);
    // A key that works the box (moves its frame, ticks its check box) starts its count
    // again: a question being worked is not cancelled under the user's hands.
    void restart_count();
    // The count's caption with `left` ticks to go.
    void show_count(int left);
    // True when `text` wraps to at most `lines` lines of a message line.
    static bool fits_line(const QFontMetrics& fm, const QString& text, int lines);
    // Puts `line` in a scroll area of the lines there is room for, or takes it out.
    void scroll_line(QLabel* line, bool scrolls);
    // The message lines that scroll, first line first.
    QList<QScrollArea*> scrolling_lines() const;
    // The hint of the keys that scroll, shown while a line scrolls.
    void show_scroll_hint();
    // F9 and F10: the lines scrolled down or up, each to its end before the next.
    void scroll_text(panel_scroll way);

    Ui::rvx_message_box* ui;
    QTimer* timer;
    int n_count;
    int n_timeout;
    bool ok_pressed = false; // OK was pressed (as opposed to the box being closed otherwise)
    bool keys_open = false;  // the box has been on the screen long enough to take keys
    bool reports_not_done = false; // a report of something not done (box_kind::not_done)
    bool keeps_by_default = false; // a question that drops something: the frame on Cancel
    struct held_key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        ulong at; // the window system's time of its press
    };
    // On the keyboard's clock (keyboard_clock_now); its least value where not known.
    qint64 first_moment_end = 0;
    QWidget* not_taken_sign = nullptr; // the frame shown while a key was just dropped
    QTimer* not_taken_timer = nullptr;
    QList<held_key> held_keys; // keyboard presses of the box's first moment, in order
    int line_room[2] = {6, 6}; // lines each message line shows before it scrolls
    QLabel* scroll_hint = nullptr; // the keys that scroll a line, under the lines
    QString ok_text;         // button texts as the form has them, restored after a count
    QString cancel_text;
};

// The captions of the box's OK and Cancel keys in the language shown: a text that names a
// key says it as the key reads ("%1 keeps it on the screen").
QString box_ok_label();
QString box_cancel_label();

// The usual calling pattern in one call: hands the panel keypad from `owner` (its
// do_uartkeypad_pressed(int) slot; null for none) to a box of `kind` titled
// message_box_title(level) with one or two lines; runs it; hands the keypad back.
// Returns b_ok: a notice gives true, a question gives true only when OK was chosen.
bool run_message_box(QObject* owner, int level, box_kind kind, const QString& line1,
                     const QString& line2 = QString());
// The same with the kind the title gives (kind_of_level), or a question.
bool run_message_box(QObject* owner, int level, const QString& line1,
                     const QString& line2 = QString(), bool question = false);
// A box titled `title` whose second line is made of lists (set_message with parts).
bool run_message_box(QObject* owner, const QString& title, box_kind kind, const QString& line1,
                     const QVector<named_list>& line2, const QString& separator);

// The kind of a box that tells what a calibration change not taken left (its words:
// app/calibration_left_text.h): where what it stored could not be put back, the next
// start finds other than what is in force, which is state lost (box_kind::state_lost,
// waiting for Ok); otherwise `kind`.
box_kind calibration_left_kind(const calibration_left& left, box_kind kind = box_kind::not_done);

// What the user just changed and the disk could not keep (full or write-protected),
// since `before` (store_failure_counts() taken when the user acted): the lines of
// not_saved_lines (store_failures.h), each with the cause of its own stores, in one
// error box with the keypad handed over from `owner`, as run_message_box does; nothing
// when all was stored, or while the program ends on SIGTERM with nobody to read it. True
// when all was stored.
bool tell_if_not_saved(QObject* owner, const store_failures& before);
// Stores the files of `records` (save_settings_records) and tells the user, as
// tell_if_not_saved, what the disk could not keep, with the cause those stores came
// back with: an action that changed one record stores, and names, that one alone. True
// when all was stored.
bool save_settings_or_tell(QObject* owner, settings_records records);
// The same for the records changed since `since` (save_changed_settings): what a screen
// changed since it opened and has not stored yet.
bool save_settings_or_tell(QObject* owner, const settings_snapshot& since);

// The stored files read since it was last said and refused (take_refused_files): one
// box, "A stored file was not read" or "%1 stored files were not read", then every file
// with why and what stands in its place (told once, it names each: it grows, then
// scrolls), which waits for Ok; the keypad handed over
// from `owner` as run_message_box does. Nothing when none was refused, or while the
// program ends on SIGTERM. `also`, when given, is a state those files lost beyond their
// own ("Cal.Off: ..."), said after them in the same box.
void tell_files_not_read(QObject* owner, const QString& also = QString());
// The same over `screen` once it shows: a screen that reads its files as it is built
// says what it refused once it can be seen.
void tell_files_not_read_when_shown(QWidget* screen);

// The low-battery warning of the full-screen screens: "POWER IS LOW,PLEASE CHARGE THE
// BATTERY!" with the check box "No More Alarm", which clears g_low_battery_alarm. The
// status timers keep ticking while it is open, so a tick that finds it open shows no
// second box.
void run_low_battery_warning(QObject* owner);
