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

    // A helper made while another lives (a test's own inside a shared step) answers
    // alone until it goes: the two once raced, and the outer one's default closed the
    // save dialog the inner one had a step for, now and then.
    void the_newest_helper_alone_answers()
    {
        // Each time a new dialog, as the screens open them.
        const auto run_dialog = [] {
            QDialog dialog;
            dialog.resize(200, 100);
            return dialog.exec();
        };
        modal_answers outer;
        int outer_answers = 0;
        outer.act = [&outer_answers](QDialog* d) {
            ++outer_answers;
            d->reject();
        };
        {
            modal_answers inner;
            inner.act = [](QDialog* d) { d->accept(); };
            for (int k = 0; k < 10; ++k)
                QCOMPARE(run_dialog(), int(QDialog::Accepted));
            QCOMPARE(inner.shown("QDialog"), 10);
        }
        QCOMPARE(outer_answers, 0);
        QCOMPARE(outer.shown("QDialog"), 10); // noted all the same
        // With the inner one gone, the outer one answers again.
        QCOMPARE(run_dialog(), int(QDialog::Rejected));
        QCOMPARE(outer_answers, 1);
    }
};

QTEST_MAIN(tst_widgets_modal_answers)
#include "tst_widgets_modal_answers.moc"
