#pragma once
// Plays the user in front of the modal dialogs that a parameter dialog opens: each
// queued step runs on the next modal dialog that comes to the front, once it is the
// active window, as a person answers one pop-up after another. Message boxes are recorded with their texts.
#include "widgets/front_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTimer>
#include <QtTest>
#include <functional>

class modal_player : public QObject {
public:
    using step = std::function<void(QDialog*)>;
    struct box {
        QString cls;
        QStringList texts;
    };
    QList<box> seen; // every dialog a step ran on, with its visible label texts

    explicit modal_player(QWidget* base = nullptr) : base_dialog(base)
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }
    void then(const step& s) { steps.enqueue(s); }
    bool done() const { return steps.isEmpty(); }

    // Steps for the common answers.
    void then_type(const QString& keys) // into the numeric entry, then Enter ("=")
    {
        then([keys](QDialog* d) {
            for (QChar c : keys)
                QTest::keyClick(d, c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue()));
            QTest::keyClick(d, Qt::Key_Equal);
        });
    }
    void then_ok() { then([](QDialog* d) { QTest::keyClick(d, Qt::Key_Equal); }); }
    void then_back() { then([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }); }
    void then_click(const char* name)
    {
        then([name](QDialog* d) {
            auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(name));
            QVERIFY2(b, name);
            b->click();
        });
    }

private:
    void poll()
    {
        auto* d = qobject_cast<QDialog*>(front_dialog::ready_modal());
        if (!d || d == base_dialog || d == last || steps.isEmpty())
            return;
        last = d;
        box b;
        b.cls = QString::fromLatin1(d->metaObject()->className());
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisibleTo(d) && !l->text().isEmpty())
                b.texts << l->text();
        seen << b;
        const step s = steps.dequeue();
        // Run from its own event, so a dialog the step opens can be answered in turn.
        QTimer::singleShot(0, d, [s, d] { s(d); });
    }
    QWidget* base_dialog;
    QPointer<QDialog> last;
    QQueue<step> steps;
    QTimer timer;
};
