#pragma once
// Plays the user of the settings dialogs' nested dialogs: answers each numeric keypad
// that comes to the front with the next text of a script (or cancels it), and closes
// each message box with OK, or answers a question as told, noting its lines.
#include "widgets/front_dialog.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class entry_answerer : public QObject {
public:
    // The text typed into each keypad in turn; cancel() presses its Cancel key, and
    // a keypad beyond the script is cancelled too.
    static QString cancel() { return QStringLiteral("<cancel>"); }
    QStringList typed;
    bool question_answer = true;  // OK or Cancel for a question box
    // Every box seen: title, then its two lines joined by " | ".
    QStringList boxes;
    int keypads = 0;

    entry_answerer()
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }

private:
    void poll()
    {
        QWidget* w = front_dialog::ready_modal();
        if (!w || w == last)
            return;
        if (auto* k = qobject_cast<rvx_num_input*>(w)) {
            last = k;
            ++keypads;
            const QString text = typed.isEmpty() ? cancel() : typed.takeFirst();
            if (text == cancel()) {
                k->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            } else {
                k->set_input_text(text);
                k->findChild<QPushButton*>(QStringLiteral("btnEnter"))->click();
            }
        } else if (auto* b = qobject_cast<rvx_message_box*>(w)) {
            last = b;
            auto text = [b](const char* name) {
                return b->findChild<QLabel*>(QString::fromLatin1(name))->text();
            };
            boxes << text("lblMsgTtile") + QStringLiteral(": ") + text("lblMsg1") +
                         QStringLiteral(" | ") + text("lblMsg2");
            auto* ok_alone = b->findChild<QPushButton*>(QStringLiteral("btnOkB"));
            if (ok_alone->isVisible())
                ok_alone->click();
            else
                b->findChild<QPushButton*>(question_answer ? QStringLiteral("btnOkA")
                                                           : QStringLiteral("btnCancelA"))
                    ->click();
        }
    }
    QTimer timer;
    QPointer<QWidget> last;
};

// Runs `act` once on the next modal dialog of class T that comes to the front, once it
// is the active window, from the event loop of whoever runs it.
template <typename T, typename F>
void act_on_next_modal(F act)
{
    front_dialog::on_next_ready_of<T>(act);
}
