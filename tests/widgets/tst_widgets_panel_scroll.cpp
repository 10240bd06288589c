// The panel's F7..F10 on a window's list or text (widgets/panel_scroll.h): a list that
// chooses rows moves its choice, the first press choosing the row its frame stands on;
// a table that only shows pages through; a text scrolls a page less a line, never past
// either end; the key reaches the list or text with the focus before any other.
#include "widgets/panel_scroll.h"
#include "widgets/list_choice.h"
#include "widgets_test_util.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QTableWidget* table_of(QWidget* parent, const char* name, int rows, int columns, bool chooses)
{
    auto* t = new QTableWidget(rows, columns, parent);
    t->setObjectName(QLatin1String(name));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            t->setItem(r, c, new QTableWidgetItem(QStringLiteral("row %1 value 123456789012").arg(r)));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(chooses ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    if (!chooses)
        t->setFocusPolicy(Qt::NoFocus);
    return t;
}
} // namespace

class tst_widgets_panel_scroll : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void keys_and_ways_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("way");
        QTest::newRow("F9 down") << int(Qt::Key_F9) << int(panel_scroll::down);
        QTest::newRow("F10 up") << int(Qt::Key_F10) << int(panel_scroll::up);
        QTest::newRow("F7 left") << int(Qt::Key_F7) << int(panel_scroll::left);
        QTest::newRow("F8 right") << int(Qt::Key_F8) << int(panel_scroll::right);
        // The keys the boxes and lists use already keep their meaning.
        QTest::newRow("= none") << int(Qt::Key_Equal) << int(panel_scroll::none);
        QTest::newRow(". none") << int(Qt::Key_Period) << int(panel_scroll::none);
        QTest::newRow("- none") << int(Qt::Key_Minus) << int(panel_scroll::none);
        QTest::newRow("F1 none") << int(Qt::Key_F1) << int(panel_scroll::none);
        QTest::newRow("Escape none") << int(Qt::Key_Escape) << int(panel_scroll::none);
    }
    void keys_and_ways()
    {
        QFETCH(int, key);
        QFETCH(int, way);
        QCOMPARE(int(panel_scroll_of(key)), way);
    }

    // A list that chooses: the first F9 chooses the row its frame stands on (none
    // chosen before), then each F9 the next, F10 the one before; at either end nothing
    // moves. F8 scrolls it sideways to its right edge, F7 back.
    void a_list_that_chooses_is_walked_row_by_row()
    {
        QDialog d;
        d.resize(400, 300);
        auto* column = new QVBoxLayout(&d);
        QTableWidget* list = table_of(&d, "list", 30, 4, true);
        column->addWidget(list);
        QVERIFY(show_active(&d));
        QCOMPARE(shown_chosen_row(list), -1);
        QVERIFY(panel_scroll_key(&d, Qt::Key_F9));
        QCOMPARE(shown_chosen_row(list), 0);
        QVERIFY(list->hasFocus());
        for (int row = 1; row < 30; ++row) {
            QVERIFY(panel_scroll_key(&d, Qt::Key_F9));
            QCOMPARE(shown_chosen_row(list), row);
            // The row chosen is in sight.
            QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(row, 0))));
        }
        QVERIFY(panel_scroll_key(&d, Qt::Key_F9));
        QCOMPARE(shown_chosen_row(list), 29);
        QVERIFY(panel_scroll_key(&d, Qt::Key_F10));
        QCOMPARE(shown_chosen_row(list), 28);
        QScrollBar* side = list->horizontalScrollBar();
        QVERIFY(side->maximum() > 0);
        for (int press = 0; press < 50 && side->value() < side->maximum(); ++press)
            QVERIFY(panel_scroll_key(&d, Qt::Key_F8));
        QCOMPARE(side->value(), side->maximum());
        for (int press = 0; press < 50 && side->value() > 0; ++press)
            QVERIFY(panel_scroll_key(&d, Qt::Key_F7));
        QCOMPARE(side->value(), 0);
        QCOMPARE(shown_chosen_row(list), 28);
    }

    // A table that only shows (no choice, no focus) and a text that scrolls: each press
    // moves a page less a line, so that a line read last stays in sight, and the last
    // press reaches the end. The list or text with the focus goes first.
    void a_table_or_text_pages_through_and_the_focus_goes_first()
    {
        QDialog d;
        d.resize(400, 400);
        auto* column = new QVBoxLayout(&d);
        QTableWidget* info = table_of(&d, "info", 60, 1, false);
        auto* area = new QScrollArea(&d);
        area->setWidgetResizable(true);
        auto* text = new QLabel(QStringLiteral("a line of text\n").repeated(60));
        area->setWidget(text);
        column->addWidget(info);
        column->addWidget(area);
        QVERIFY(show_active(&d));
        area->clearFocus();
        QCOMPARE(panel_scroll_target(&d), static_cast<QAbstractScrollArea*>(info));
        area->setFocus();
        QCOMPARE(panel_scroll_target(&d), static_cast<QAbstractScrollArea*>(area));
        QScrollBar* bar = area->verticalScrollBar();
        const int page = area->viewport()->height();
        while (bar->value() < bar->maximum()) {
            const int before = bar->value();
            QVERIFY(panel_scroll_key(&d, Qt::Key_F9));
            QVERIFY(bar->value() > before && bar->value() - before < page);
        }
        QVERIFY(panel_scroll_key(&d, Qt::Key_F9));
        QCOMPARE(bar->value(), bar->maximum());
        area->clearFocus();
        QScrollBar* rows = info->verticalScrollBar();
        for (int press = 0; press < 100 && rows->value() < rows->maximum(); ++press)
            QVERIFY(panel_scroll_key(&d, Qt::Key_F9));
        QCOMPARE(rows->value(), rows->maximum());
        QCOMPARE(bar->value(), bar->maximum()); // the text stayed where it was
        // Nothing to reach: the key is not taken.
        QDialog plain;
        QVERIFY(!panel_scroll_key(&plain, Qt::Key_F9));
    }

    void the_hint_names_the_keys()
    {
        QCOMPARE(panel_scroll_hint(false, false, false), QString());
        const QString both = panel_scroll_hint(true, true, true);
        for (const char* key : {"F7", "F8", "F9", "F10"})
            QVERIFY2(both.contains(QLatin1String(key)), qPrintable(both));
        QVERIFY(!panel_scroll_hint(false, true, false).contains(QLatin1String("F7")));
    }
};

QTEST_MAIN(tst_widgets_panel_scroll)
#include "tst_widgets_panel_scroll.moc"
