// The focus frame of a window that takes the panel's keys shows where "=" acts, whatever
// moved the focus: a touch on a list's scroll bar or header leaves it on its key, a list
// scrolled away from its framed row gives it to the window's OK, and a Tab onto a list
// filled afresh frames the first row in sight.
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"
#include "widgets_test_util.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog of ours with a list longer than it shows, and its OK and Back keys.
class list_dialog : public QDialog {
    Q_OBJECT
public:
    QTableWidget* list = new QTableWidget(this);
    QPushButton* ok = new QPushButton(QStringLiteral("Ok"), this);
    QPushButton* back = new QPushButton(QStringLiteral("Back"), this);

    list_dialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list);
        layout->addWidget(ok);
        layout->addWidget(back);
        resize(400, 300);
        fill();
        set_accept_key(this, ok);
    }
    // The rows listed afresh, as after a file operation: none is current.
    void fill()
    {
        list->clear();
        list->setRowCount(0);
        list->setColumnCount(1);
        list->setRowCount(60);
        for (int r = 0; r < 60; ++r)
            list->setItem(r, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(r)));
    }

public slots:
    void do_uartkeypad_pressed(int index) { deliver_panel_key(this, index); }
};

// A touch low in the groove of the list's scroll bar, under its handle: the list pages
// down.
void touch_scroll_bar(QTableWidget* list)
{
    QScrollBar* bar = list->verticalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(groove.center().x(), groove.bottom() - 3));
}

} // namespace

class tst_widgets_focus_frame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    // A touch on the list's scroll bar or header, which are no rows, gives the platform's
    // focus to the list beneath, with no row to frame in sight: the focus goes back to
    // the key that had it.
    void a_touch_beside_the_rows_leaves_the_frame_on_its_key_data()
    {
        QTest::addColumn<bool>("on_back"); // the frame on Back first, else on OK
        QTest::addColumn<bool>("header");  // the header touched, else the scroll bar
        QTest::newRow("scroll bar, frame on OK") << false << false;
        QTest::newRow("scroll bar, frame on Back") << true << false;
        QTest::newRow("header, frame on Back") << true << true;
    }
    void a_touch_beside_the_rows_leaves_the_frame_on_its_key()
    {
        QFETCH(bool, on_back);
        QFETCH(bool, header);
        list_dialog d;
        d.list->setCurrentCell(0, 0);
        QVERIFY(show_active(&d));
        QPushButton* framed = on_back ? d.back : d.ok;
        framed->setFocus();
        QTRY_VERIFY(framed->hasFocus());
        if (header) {
            d.list->verticalScrollBar()->setValue(30); // the current row out of sight
            QHeaderView* top = d.list->horizontalHeader();
            QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, QPoint(5, top->height() / 2));
        } else {
            touch_scroll_bar(d.list);
            QVERIFY(d.list->verticalScrollBar()->value() > 0);
        }
        // The platform gave the list the focus as the touch came.
        QVERIFY(!framed->hasFocus());
        QTRY_VERIFY(framed->hasFocus());
        run_queued_events();
        QVERIFY(framed->hasFocus());
    }

    // A row touched has the frame; the list paged on by its scroll bar, or turned by the
    // wheel, takes it out of sight: the frame goes to OK, where "=" acts.
    void a_framed_row_scrolled_away_gives_the_frame_to_ok_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::newRow("scroll bar") << false;
        QTest::newRow("wheel") << true;
    }
    void a_framed_row_scrolled_away_gives_the_frame_to_ok()
    {
        QFETCH(bool, wheel);
        list_dialog d;
        QVERIFY(show_active(&d));
        QTest::mouseClick(d.list->viewport(), Qt::LeftButton, {}, d.list->visualItemRect(d.list->item(1, 0)).center());
        QTRY_VERIFY(d.list->hasFocus());
        QCOMPARE(d.list->currentRow(), 1);
        run_queued_events();
        QVERIFY(d.list->hasFocus()); // a row in sight shows the frame
        if (wheel) {
            const QPoint at = d.list->viewport()->rect().center();
            QWheelEvent turn(at, d.list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * 5), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(d.list->viewport(), &turn);
        } else {
            touch_scroll_bar(d.list);
        }
        QVERIFY(d.list->verticalScrollBar()->value() > 0);
        QTRY_VERIFY(d.ok->hasFocus());
        QCOMPARE(d.list->currentRow(), 1); // the choice stays
    }

    // A list filled afresh has no current row; Tab walks onto it: its first row in
    // sight takes the frame, not the look of a choice.
    void tab_onto_a_list_filled_afresh_frames_its_first_row_in_sight()
    {
        list_dialog d;
        d.list->setCurrentCell(5, 0);
        d.fill();
        d.back->setFocus();
        QVERIFY(show_active(&d));
        d.list->verticalScrollBar()->setValue(10);
        QVERIFY(!d.list->currentIndex().isValid());
        QTest::keyClick(d.back, Qt::Key_Tab); // round from the last key to the list
        QTRY_VERIFY(d.list->hasFocus());
        QTRY_COMPARE(d.list->currentRow(), 10);
        QVERIFY(d.list->selectedItems().isEmpty());
        run_queued_events();
        QVERIFY(d.list->hasFocus());
    }

    // A box closes over the window, whose list was scrolled away from its framed row
    // meanwhile: the frame goes to OK, not back to the row out of sight.
    void a_box_closed_over_a_list_scrolled_away_leaves_the_frame_on_ok()
    {
        list_dialog d;
        QVERIFY(show_active(&d));
        QTest::mouseClick(d.list->viewport(), Qt::LeftButton, {}, d.list->visualItemRect(d.list->item(0, 0)).center());
        QTRY_VERIFY(d.list->hasFocus());
        run_queued_events();
        QVERIFY(d.list->hasFocus());
        rvx_message_box box;
        bool box_active = false;
        QTimer::singleShot(0, &box, [&] {
            box_active = QTest::qWaitForWindowActive(&box);
            d.list->verticalScrollBar()->setValue(30);
            QTest::keyClick(&box, Qt::Key_Equal);
        });
        box.exec();
        QVERIFY(box_active);
        QTRY_VERIFY(d.ok->hasFocus());
        QCOMPARE(d.list->currentRow(), 0);
    }
};

QTEST_MAIN(tst_widgets_focus_frame)
#include "tst_widgets_focus_frame.moc"
