// The test helper that answers dialogs, where no passing test shows it at work: its
// guard ends a dialog that nobody answers, so that a hang fails instead of stalling.
#include "modal_answers.h"
#include "widgets_test_util.h"

#include <QtTest>

class tst_widgets_modal_answers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void a_dialog_left_in_front_is_closed_by_the_guard_and_flagged()
    {
        rvx_message_box box;
        box.set_auto_close(false);
        box.set_message(false, QStringLiteral("nobody answers"));
        modal_answers answers;
        answers.act = modal_answers::leave_alone;
        answers.guard(200);
        // A broken guard fails here rather than at the test runner's time limit.
        QTimer::singleShot(60000, &box, [&box] { box.done(QDialog::Accepted); });
        QVERIFY(!answers.timed_out);
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QVERIFY(answers.timed_out);
        QCOMPARE(answers.classes(), QStringList{"rvx_message_box"});
        QCOMPARE(answers.log[0].line1, QStringLiteral("nobody answers"));
    }
};

QTEST_MAIN(tst_widgets_modal_answers)
#include "tst_widgets_modal_answers.moc"
