#pragma once
// Plays the user in front of the modal dialogs that the code under test opens: the one
// helper of the tests for answering them. It lives while the code under test runs.
//
//   modal_answers answers(&screen);       // the screen under test itself is never answered
//   click(screen, "btnSave");             // its dialogs get the default answers below
//   QCOMPARE(answers.classes(), (QStringList{"rvx_save_import", "rvx_message_box"}));
//   QVERIFY(answers.log[1].lines.contains("File Operation Finished"));
//
// Default answers: a number pad takes the next text of `typed` (set in its field, then
// Enter; modal_answers::cancel(), or no text left, presses Cancel); a message box OK, a
// question OK or Cancel as `question_answer` says; any other dialog `others` (its OK key
// among btnOk, btnOkB and btnOkA, else closed; modal_answers::leave_alone for none).
//
//   answers.typed << "200" << modal_answers::cancel();
//   answers.question_answer = false;
//   QCOMPARE(answers.boxes(), QStringList{"Error: Minium Input Range: 1 MHz | Maxium Input Range: 5999 MHz"});
//   QCOMPARE(answers.shown("rvx_num_input"), 2);
//
// One answer for every dialog instead:  answers.act = [](QDialog* d) { ... };
// Steps, one for each dialog that comes to the front, in turn (before `act` or a default):
//   answers.then_type("7000");      // keys on the dialog, then "=" (Enter)
//   answers.then_ok();              // "="
//   answers.then_back();            // Escape
//   answers.then_click("btnMeasureSignalOK");
//   answers.then_take_row(0);       // a list's row touched, then "="
//   answers.then([](QDialog* d) { ... });
//   QVERIFY(answers.done());        // every step was taken
// A hang that fails the test instead of stalling it:  answers.guard();  ...  QVERIFY(!answers.timed_out);
//
// One-shot, for one dialog only, with no log (the dialog in front, other than `current`):
//   on_next_modal([](QWidget* w) { ... }, &screen);
//   act_on_next_modal<rvx_save_import>([](rvx_save_import* d) { ... });
//
// Noted in `frames`: the key each dialog answered had its focus frame on.
// Noted in `log`: every modal dialog window as it shows (so a pop-up that closes itself
// within milliseconds too), other than the screen and the key pop-ups: its class, the
// title and lines of a message box and whether it waits for its answer (no countdown:
// waiting_boxes()), the texts of its visible labels, and the number of dialogs holding
// the panel keypad at that moment.
// Answered by the newest helper alive (an inner one made while an outer one lives takes
// over until it goes): a dialog each time it comes to the front and is ready (front_dialog::ready),
// newly shown or back on top after a dialog over it closed, unless its previous answer
// is still running; from its own event loop, so a dialog that an answer opens is
// answered in turn. Dialogs that close by themselves (the disk probe, progress pop-ups)
// are noted but never answered.
#include "widgets/front_dialog.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTableWidget>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

class modal_answers : public QObject {
public:
    using answer = std::function<void(QDialog*)>;
    struct seen {
        QString cls;
        QString title, line1, line2; // a message box's title and two lines, else empty
        QStringList lines;           // the texts of the visible labels, in widget order
        int keypad_holders = 0;      // dialogs holding the panel keypad as it showed
        bool waits = false;          // a message box with no countdown: it stands until answered
    };

    QList<seen> log;
    // The key with the focus frame of each dialog as it was answered, in turn
    // ("rvx_message_box.btnCancelA"): where the panel's "=" acted.
    QStringList frames;
    answer act;
    QStringList typed;
    bool question_answer = true;
    answer others = ok_or_close;
    bool timed_out = false;

    static QString cancel() { return QStringLiteral("<cancel>"); }
    // Its OK key (btnOk, btnOkB or btnOkA, the first one shown), else closes it.
    static void ok_or_close(QWidget* d)
    {
        for (const char* name : {"btnOk", "btnOkB", "btnOkA"}) {
            auto* b = d->findChild<QAbstractButton*>(QLatin1String(name));
            if (b && b->isVisible()) {
                b->click();
                return;
            }
        }
        d->close();
    }
    static void leave_alone(QDialog*) {}
    // A message box: OK when it has OK alone, else OK or Cancel as `ok` says. Other
    // dialogs are left alone.
    static void answer_box(QDialog* d, bool ok)
    {
        if (!qobject_cast<rvx_message_box*>(d))
            return;
        auto* ok_alone = d->findChild<QPushButton*>(QStringLiteral("btnOkB"));
        if (ok_alone->isVisible())
            ok_alone->click();
        else
            d->findChild<QPushButton*>(ok ? QStringLiteral("btnOkA") : QStringLiteral("btnCancelA"))->click();
    }

    explicit modal_answers(QWidget* screen = nullptr) : screen(screen)
    {
        live() << this;
        connect(&poll_timer, &QTimer::timeout, this, [this] { poll(); });
        poll_timer.start(10);
    }
    ~modal_answers() override { live().removeAll(this); }
    modal_answers(const modal_answers&) = delete;
    modal_answers& operator=(const modal_answers&) = delete;

    void then(const answer& step) { steps.enqueue(step); }
    void then_type(const QString& keys)
    {
        then([keys](QDialog* d) {
            QTest::keyClicks(d, keys);
            QTest::keyClick(d, Qt::Key_Equal);
        });
    }
    void then_ok() { then([](QDialog* d) { QTest::keyClick(d, Qt::Key_Equal); }); }
    void then_back() { then([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }); }
    // A list: its row `row` touched (scrolled into sight first), then "=".
    void then_take_row(int row)
    {
        then([row](QDialog* d) {
            auto* grid = d->findChild<QTableWidget*>();
            QVERIFY2(grid && row < grid->rowCount(), "no such row");
            grid->scrollToItem(grid->item(row, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
            QTest::keyClick(d, Qt::Key_Equal);
        });
    }
    void then_click(const char* name)
    {
        then([name](QDialog* d) {
            auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(name));
            QVERIFY2(b, name);
            b->click();
        });
    }
    bool done() const { return steps.isEmpty(); }

    // Closes a dialog that stays in front for `limit_ms` and sets `timed_out`.
    void guard(int limit_ms = 60000) { stuck_limit_ms = limit_ms; }

    QStringList classes() const
    {
        QStringList out;
        for (const seen& s : log)
            out << s.cls;
        return out;
    }
    int shown(const char* cls) const { return classes().count(QLatin1String(cls)); }
    // The lines of every dialog noted, or of those of class `cls`.
    QStringList lines(const char* cls = nullptr) const
    {
        QStringList out;
        for (const seen& s : log)
            if (!cls || s.cls == QLatin1String(cls))
                out << s.lines;
        return out;
    }
    // Every message box as "title: line1 | line2".
    QStringList boxes() const { return boxes_where([](const seen&) { return true; }); }
    // Those of them that wait for their answer, with no countdown to close them.
    QStringList waiting_boxes() const { return boxes_where([](const seen& s) { return s.waits; }); }

private:
    QStringList boxes_where(const std::function<bool(const seen&)>& wanted) const
    {
        QStringList out;
        for (const seen& s : log)
            if (s.cls == QLatin1String("rvx_message_box") && wanted(s))
                out << s.title + QStringLiteral(": ") + s.line1 + QStringLiteral(" | ") + s.line2;
        return out;
    }
    static bool key_popup(const QWidget* w) { return w->inherits("rvx_frmpopup"); }
    static bool closes_itself(const QWidget* w)
    {
        for (const char* cls : {"rvx_enumerate_external_disk", "rvx_calibration_process", "rvx_measure_process",
                                "rvx_system_set_pwrmode_process", "rvx_calibration_ecal_process"})
            if (w->inherits(cls))
                return true;
        return false;
    }
    bool ours(const QWidget* w) const { return w && w != screen && !key_popup(w); }

    void note(QDialog* d)
    {
        seen s;
        s.cls = QString::fromLatin1(d->metaObject()->className());
        auto text = [d](const char* name) {
            auto* l = d->findChild<QLabel*>(QString::fromLatin1(name));
            return l ? l->text() : QString();
        };
        s.title = text("lblMsgTtile");
        s.line1 = text("lblMsg1");
        s.line2 = text("lblMsg2");
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisibleTo(d) && !l->text().isEmpty())
                s.lines << l->text();
        s.keypad_holders = keypad_holder_count();
        if (auto* box = qobject_cast<rvx_message_box*>(d))
            s.waits = !box->b_auto_close;
        log << s;
        noted << d;
        if (d == last)
            last = nullptr; // shown again: due for an answer again
    }

    // The helpers alive, oldest first. Only the newest answers: with two answering, which
    // one met a dialog first would depend on their timers, and the older one's defaults
    // could close a dialog the newer one has a step for. The older ones still note.
    static QList<modal_answers*>& live()
    {
        static QList<modal_answers*> all;
        return all;
    }

    void poll()
    {
        watch_for_hangs();
        if (live().last() != this)
            return;
        busy.removeAll(nullptr);
        noted.removeAll(nullptr);
        auto* d = qobject_cast<QDialog*>(front_dialog::ready_modal());
        if (!ours(d) || closes_itself(d) || d == last || busy.contains(d))
            return;
        last = d;
        if (!noted.contains(d))
            note(d); // shown before this helper was made
        busy << d;
        // Answered after this tick returns: a dialog that the answer opens is answered by
        // the next ticks while it runs.
        QTimer::singleShot(0, this, [this, guarded = QPointer<QDialog>(d)] {
            if (guarded) {
                const QWidget* framed = guarded->focusWidget();
                frames << QString::fromLatin1(guarded->metaObject()->className()) + QLatin1Char('.')
                              + (framed ? framed->objectName() : QString());
                answer_dialog(guarded);
            }
            busy.removeAll(guarded);
        });
    }

    void answer_dialog(QDialog* d)
    {
        if (!steps.isEmpty())
            steps.dequeue()(d);
        else if (act)
            act(d);
        else if (auto* pad = qobject_cast<rvx_num_input*>(d))
            enter(pad, typed.isEmpty() ? cancel() : typed.takeFirst());
        else if (qobject_cast<rvx_message_box*>(d))
            answer_box(d, question_answer);
        else if (others)
            others(d);
    }

    static void enter(rvx_num_input* pad, const QString& text)
    {
        if (text == cancel()) {
            pad->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return;
        }
        pad->set_input_text(text);
        pad->findChild<QPushButton*>(QStringLiteral("btnEnter"))->click();
    }

    void watch_for_hangs()
    {
        QWidget* front = QApplication::activeModalWidget();
        if (!stuck_limit_ms || !ours(front)) {
            stuck = nullptr;
            return;
        }
        if (front != stuck) {
            stuck = front;
            age.start();
        } else if (age.elapsed() > stuck_limit_ms) {
            timed_out = true;
            qWarning("modal_answers: %s stayed in front for %d ms and was closed", front->metaObject()->className(),
                     stuck_limit_ms);
            if (auto* d = qobject_cast<QDialog*>(front))
                d->done(QDialog::Rejected);
            else
                front->close();
        }
    }

    QWidget* screen;
    QQueue<answer> steps;
    QTimer poll_timer;
    QPointer<QDialog> last;          // the dialog answered last, as it came to the front
    QList<QPointer<QDialog>> busy;   // answers running
    QList<QPointer<QDialog>> noted;  // shown while this helper lives
    int stuck_limit_ms = 0;
    QPointer<QWidget> stuck;
    QElapsedTimer age;
    front_dialog::show_hook hook{[this](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isModal() && ours(d))
            note(d);
    }};
};

// Runs `act` once on the next modal dialog in front other than `current` (and, with
// `wanted`, one it accepts; others are waited out) once it is ready, from the event loop
// of whoever runs it (the dialog's own, as a rule).
inline void on_next_modal(const std::function<void(QWidget*)>& act, QWidget* current = nullptr,
                          const std::function<bool(QWidget*)>& wanted = {})
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    const QPointer<QWidget> skip(current);
    QObject::connect(poll, &QTimer::timeout, [poll, act, skip, wanted] {
        QWidget* w = front_dialog::ready_modal();
        if (!w || w == skip || (wanted && !wanted(w)))
            return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
}

// The same for the next dialog of class T: `act` takes a T*.
template <typename T, typename F>
void act_on_next_modal(F act, QWidget* current = nullptr)
{
    on_next_modal([act](QWidget* w) { act(static_cast<T*>(w)); }, current,
                  [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; });
}
