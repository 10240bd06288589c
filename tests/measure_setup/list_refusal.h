#pragma once
// A list row refused where it is picked, played through the dialog that opens the
// list: the steps that pick the row and leave the list, and the check of what showed.
#include "widgets/modal_answers.h"

#include <QTableWidget>
#include <QtTest>

struct list_refusal {
    QString back_in_front; // the dialog in front once the message was answered

    // Steps for `user`: on the list, row 1 of the table `grid_name` (reading `name`)
    // touched and "=" pressed; the message answered; the list, still open, left with
    // Escape.
    void play(modal_answers& user, const char* grid_name, const QString& name)
    {
        user.then([grid_name, name](QDialog* list) {
            auto* grid = list->findChild<QTableWidget*>(QLatin1String(grid_name));
            QVERIFY(grid);
            QCOMPARE(grid->item(1, 0)->text(), name);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grid->visualItemRect(grid->item(1, 0)).center());
            QTest::keyClick(list, Qt::Key_Equal);
        });
        user.then_ok();
        user.then([this](QDialog* list) {
            back_in_front = QString::fromLatin1(list->metaObject()->className());
            QTest::keyClick(list, Qt::Key_Escape);
        });
    }

    // Once the steps are done: the list of class `list_class` showed, then one message
    // with the lines `what` and `message`, and the list stood in front again.
    void check(const modal_answers& user, const char* list_class, const QString& what, const QString& message) const
    {
        QTRY_VERIFY(user.done());
        QCOMPARE(user.classes(), (QStringList{QLatin1String(list_class), QStringLiteral("rvx_message_box")}));
        QVERIFY2(user.log[1].lines.contains(what), qPrintable(user.log[1].lines.join('|')));
        QVERIFY2(user.log[1].lines.contains(message), qPrintable(user.log[1].lines.join('|')));
        QCOMPARE(back_in_front, QLatin1String(list_class));
    }
};
