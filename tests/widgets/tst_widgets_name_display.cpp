// Texts from outside the program shown in their places: whatever their length, a
// field, a label or a table cell keeps its size and shows what fits of the text, in
// the place's font; the whole text stays with it.
#include "widgets/name_display.h"

#include "app/styling.h"

#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class tst_widgets_name_display : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void a_kept_header_is_never_cut_data()
    {
        QTest::addColumn<QString>("value"); // in each of the four value columns
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short values: the names take the rest") << QStringLiteral("0.84") << false;
        QTest::newRow("long numbers: the list scrolls sideways") << QStringLiteral("123456789012345678") << true;
    }
    // The name column beside value columns as wide as their contents, as the cable
    // list's: it takes what they leave of the table's width, never less than its header
    // needs, whatever width the table is given; where that is more than the table has,
    // the table scrolls sideways, its header whole.
    void a_kept_header_is_never_cut()
    {
        QFETCH(QString, value);
        QFETCH(bool, scrolls);
        QTableWidget table(3, 5);
        table.setHorizontalHeaderLabels({QStringLiteral("Nombre del cable"), QStringLiteral("Vel. prop."),
                                         QStringLiteral("Frecuencia 1"), QStringLiteral("PC 1"), QStringLiteral("---")});
        table.verticalHeader()->hide();
        table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table.horizontalHeader()->setStretchLastSection(false);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        for (int r = 0; r < 3; ++r) {
            table.setItem(r, 0, new QTableWidgetItem(QStringLiteral("[LMR400]")));
            for (int c = 1; c < 5; ++c)
                table.setItem(r, c, new QTableWidgetItem(value));
        }
        keep_header_whole(&table, 0);
        table.resize(600, 200);
        QVERIFY(show_active(&table));
        QHeaderView* header = table.horizontalHeader();
        for (int width : {600, 450, 700}) {
            table.resize(width, 200);
            const auto others = [header] {
                int sum = 0;
                for (int c = 1; c < 5; ++c)
                    sum += header->sectionSize(c);
                return sum;
            };
            QTRY_COMPARE(header->sectionSize(0), std::max(header_text_width(header, 0), table.viewport()->width() - others()));
            QCOMPARE(table.horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded, scrolls);
            const QStringList cut = screen_checks::cut_text_problems(&table);
            QVERIFY2(std::none_of(cut.begin(), cut.end(), [](const QString& p) { return p.contains(QLatin1String("section")); }),
                     qPrintable(cut.join(QLatin1Char('\n'))));
        }
    }

    void cell_shows_what_fits_its_column_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short name") << QStringLiteral("[LMR400]") << false;
        QTest::newRow("604 characters") << QString(604, QLatin1Char('W')) << true;
        QTest::newRow("3000 characters") << QStringLiteral("North_Tower_").repeated(250) << true;
    }
    // A cell of a stretched column, as the cable list's names: the text shown fits the
    // cell as the table draws it (nothing cut at an edge or elided again by the view),
    // shows the text's start and end, and follows the column's width.
    void cell_shows_what_fits_its_column()
    {
        QFETCH(QString, text);
        QFETCH(bool, elided);
        QTableWidget table(2, 2);
        table.resize(600, 200);
        table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
        table.setColumnWidth(1, 100);
        auto* item = new QTableWidgetItem;
        table.setItem(0, 0, item);
        show_text_in_cell(item, text);
        table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("x"))); // a cell of its own text
        QVERIFY(show_active(&table));
        for (int width : {600, 300, 700}) {
            table.resize(width, 200);
            QTRY_COMPARE(table.horizontalHeader()->length(), table.viewport()->width());
            QCOMPARE(text_in_cell(item), text);
            QCOMPARE(item->text() != text, elided);
            QVERIFY2(item->text().startsWith(text.left(3)) && item->text().endsWith(text.right(3)),
                     qPrintable(item->text()));
            const QStringList cut = screen_checks::cut_cell_problems(&table);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
        QCOMPARE(text_in_cell(table.item(1, 0)), QStringLiteral("x"));
    }

    // A number too long for its room (a list edited by hand or stored by a PC): rounded
    // to the digits the room holds, or whole; never cut, which reads as another number
    // ("1234.5678" as "123…678"). A name is still shortened in its middle.
    void a_number_is_rounded_or_whole_never_cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room"); // a text as wide as the room
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "0.0541" << "0000000" << "0.0541";
        QTest::newRow("exactly as wide as its room") << "1234.50" << "1234.50" << "1234.50";
        QTest::newRow("places dropped") << "1234.5678" << "1234.57" << "1234.57";
        QTest::newRow("velocity") << "0.6612345" << "0.66123" << "0.66123";
        QTest::newRow("rounded up, zeros dropped") << "2499.99999" << "2500.0" << "2500";
        QTest::newRow("negative") << "-12.3456789" << "-12.346" << "-12.346";
        // Rounded to places it would read as zero: its power of ten instead.
        QTest::newRow("small") << "0.0000123456" << "1.23e-05" << "1.23e-05";
        QTest::newRow("large") << "1234567890.5" << "1.235e+09" << "1.235e+09";
        // No room even for that: whole, wider than the room.
        QTest::newRow("whole digits") << "1234567890123" << "00" << "1234567890123";
    }
    void a_number_is_rounded_or_whole_never_cut()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        const QFontMetrics fm(QApplication::font());
        QTEST(number_for_room(text, fm, fm.horizontalAdvance(room)), "shown");
        QTEST(cell_text_for_room(text, fm, fm.horizontalAdvance(room)), "shown");
    }
    void a_name_is_no_number()
    {
        const QFontMetrics fm(QApplication::font());
        const QString name = QStringLiteral("[LMR400 feeder 1234.5678]");
        const int room = fm.horizontalAdvance(QStringLiteral("[LMR4"));
        QVERIFY(number_for_room(name, fm, room).isNull());
        QCOMPARE(cell_text_for_room(name, fm, room), fm.elidedText(name, Qt::ElideMiddle, room));
        QVERIFY(number_for_room(QStringLiteral("nan"), fm, room).isNull());
    }
    // A serial of digits in a cell too narrow for it (the user information's cable
    // serial, the About page's): whole, in smaller type, as long as that fits it, never
    // rounded; a longer one is shortened in its middle. The cell takes its own type
    // back when its column widens.
    void a_serial_in_a_cell_shows_whole_in_smaller_type()
    {
        QTableWidget table(2, 1);
        table.resize(400, 120);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        auto* serial = new QTableWidgetItem;
        auto* longer = new QTableWidgetItem;
        table.setItem(0, 0, serial);
        table.setItem(1, 0, longer);
        const QString digits = QStringLiteral("2026-1217-0012-3456-7890");
        const QString many = QString(200, QLatin1Char('7'));
        show_text_in_cell(serial, digits);
        show_text_in_cell(longer, many);
        QVERIFY(show_active(&table));
        const int own = QFontInfo(table.font()).pixelSize();
        const int needs = QFontMetrics(table.font()).horizontalAdvance(digits);
        table.setColumnWidth(0, needs * 9 / 10);
        QCOMPARE(serial->text(), digits);
        QVERIFY(QFontInfo(serial->font()).pixelSize() < own);
        QVERIFY(QFontInfo(serial->font()).pixelSize() >= k_least_name_pixels);
        QVERIFY(longer->text().contains(QChar(0x2026)));
        const QStringList cut = screen_checks::cut_cell_problems(&table);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        table.setColumnWidth(0, needs + 40);
        QCOMPARE(serial->text(), digits);
        QCOMPARE(QFontInfo(serial->font()).pixelSize(), own);
        QCOMPARE(text_in_cell(longer), many);
    }

    // Names of Latin and Chinese letters, hyphens and blanks mixed, as a list stored over
    // the PC link may hold: each cell is shortened once, in its middle, for the room the
    // view draws it in. Shortened by the font's sums of its parts, a text laid out whole
    // came out up to two pixels wider (a kerned pair, a fallback font's glyph), and the
    // view wrapped it at a hyphen or after the "…" and cut its end off with a second "…":
    // twins differing at their ends looked alike. The same when the column narrows.
    void a_cell_is_shortened_once_whatever_its_letters()
    {
        const QString letters = QStringLiteral("AVWYTLiljf.-_ 1234567890LTE北塔第三扇区馈线电缆ZzYy");
        quint32 seed = 20261217;
        auto next = [&seed](int below) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(below));
        };
        QTableWidget table(40, 2);
        table.resize(600, 300);
        table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
        table.setColumnWidth(1, 100);
        QVERIFY(show_active(&table));
        QStringList names;
        for (int r = 0; r < table.rowCount(); ++r) {
            QString name;
            for (int n = 60 + next(200); n > 0; --n)
                name += letters.at(next(letters.size()));
            name += QStringLiteral("-A");
            names << name;
            auto* item = new QTableWidgetItem;
            table.setItem(r, 0, item);
            show_text_in_cell(item, name);
        }
        for (int width : {600, 347, 452, 511, 389}) {
            table.resize(width, 300);
            QTRY_COMPARE(table.horizontalHeader()->length(), table.viewport()->width());
            for (int r = 0; r < table.rowCount(); r += table.rowCount() / 4) {
                // Each quarter of the rows in its turn in sight, as the user scrolls.
                table.scrollToItem(table.item(r, 0), QAbstractItemView::PositionAtTop);
                const QStringList twice = screen_checks::redrawn_cell_problems(&table);
                QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("%1 px: ").arg(width) + twice.join(QLatin1Char('\n'))));
            }
            for (int r = 0; r < table.rowCount(); ++r) {
                QCOMPARE(text_in_cell(table.item(r, 0)), names[r]);
                QVERIFY(table.item(r, 0)->text().endsWith(QStringLiteral("-A")));
            }
        }
    }

    // A name field of a dialog's column (120 pixels, as the sweep dialogs' signal field):
    // a name that fits is shown whole in the field's font; one a smaller font shows whole
    // ("CDMA800 Downlink", "WIMAX 3.5G Downlink") is shown whole in it, not elided; one no
    // font down to the least shows whole is elided in the field's own font; a short name
    // after a long one takes the field's own font again.
    void a_name_field_shows_what_it_can_whole()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* field = new QPushButton;
        field->setFlat(true);
        field->setFixedWidth(120);
        layout->addWidget(field);
        QVERIFY(show_active(&window));
        const int own_px = QFontInfo(field->font()).pixelSize();
        struct shown {
            QString name;
            bool whole;
            bool smaller;
        };
        const shown rows[] = {
            {QStringLiteral("GSM900"), true, false},
            {QStringLiteral("CDMA800 Downlink"), true, true},
            {QStringLiteral("WIMAX 3.5G Downlink"), true, true},
            {QStringLiteral("North_Tower_").repeated(20), false, false},
            {QStringLiteral("Custom"), true, false},
        };
        for (const shown& r : rows) {
            show_name_in_field(field, r.name);
            QCOMPARE(name_in_field(field), r.name);
            QCOMPARE(field->text() == r.name, r.whole);
            const int px = QFontInfo(field->font()).pixelSize();
            QVERIFY2(r.smaller ? px < own_px && px >= k_least_name_pixels : px == own_px, qPrintable(r.name));
            const QStringList cut = screen_checks::cut_text_problems(&window);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
    }

    // A name line 300 pixels wide that takes at most three lines: a short name shows
    // whole on one line; one long word wraps anywhere, whole; a name longer than three
    // lines hold is shortened in its middle, its head and its tail shown, and fills no
    // more than three lines. Again at another width.
    void a_wrapped_name_shows_whole_what_its_lines_hold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << QStringLiteral("[LMR400]") << true;
        QTest::newRow("one long word") << QStringLiteral("North_Tower_").repeated(6) << true;
        QTest::newRow("words") << QStringLiteral("North Tower Sector ").repeated(4).trimmed() << true;
        QTest::newRow("longer than the lines") << QStringLiteral("HEAD_") + QStringLiteral("x").repeated(3000)
                                                       + QStringLiteral("_TAIL")
                                               << false;
    }
    void a_wrapped_name_shows_whole_what_its_lines_hold()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* line = new QLabel;
        line->setFixedSize(300, 200);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(line);
        QVERIFY(show_active(&window));
        for (const int width : {300, 200}) {
            line->setFixedWidth(width);
            show_wrapped_name(line, name, 3);
            QCOMPARE(text_in_label(line), name);
            const QString shown = line->text().remove(QChar(0x200B));
            QCOMPARE(shown == name, whole);
            if (!whole) {
                QVERIFY2(shown.startsWith(QLatin1String("HEAD_")) && shown.endsWith(QLatin1String("_TAIL"))
                             && shown.contains(QChar(0x2026)),
                         qPrintable(shown));
            }
            const QFontMetrics fm = line->fontMetrics();
            const QRect room = line->contentsRect();
            const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, line->text());
            QVERIFY2(need.width() <= room.width(), qPrintable(QString::number(need.width())));
            QVERIFY2(need.height() <= wrapped_height(fm, 3), qPrintable(QString::number(need.height())));
            const int lines = qRound(double(need.height() - fm.height()) / fm.lineSpacing()) + 1;
            QCOMPARE(wrapped_name_lines(fm, name, room.width(), 3), whole ? lines : 3);
            QCOMPARE(need.height(), wrapped_height(fm, lines));
        }
    }
};

QTEST_MAIN(tst_widgets_name_display)
#include "tst_widgets_name_display.moc"
