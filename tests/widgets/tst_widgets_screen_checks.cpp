// The screen checks on small hand-made windows: each check finds the fault it is for
// and stays quiet on a sound window.
#include "widgets/screen_checks.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

using namespace screen_checks;

namespace {

// A plain window with a fixed size, shown and exposed, at the top left of the screen.
struct window_fixture {
    QWidget window;
    explicit window_fixture(QSize size = QSize(300, 200))
    {
        window.setFixedSize(size);
        window.setObjectName(QStringLiteral("fixture"));
        window.setStyleSheet(QStringLiteral("QWidget#fixture { background: #ffffff; }"));
        window.move(device_screen().topLeft());
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

QString joined(const QStringList& l)
{
    return l.join(QLatin1Char('\n'));
}

} // namespace

class tst_widgets_screen_checks : public QObject {
    Q_OBJECT

private slots:
    void text_contrast_is_measured_against_the_pixels_behind_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("found");
        QTest::newRow("black on white") << "color: #000000; background: #ffffff;" << "";
        QTest::newRow("grey on grey") << "color: #777777; background: #888888;" << "is 1.";
        QTest::newRow("white on white") << "color: #ffffff; background: #ffffff;" << "not drawn";
        // The window's white must not count: the label paints its own dark grey.
        QTest::newRow("black on its own dark grey") << "color: #000000; background: #333333;" << "is 1.";
        QTest::newRow("white on blue key colour") << "color: #ffffff; background: #004098;" << "";
    }
    void text_contrast_is_measured_against_the_pixels_behind()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, found);
        window_fixture f;
        auto* label = new QLabel(QStringLiteral("Return Loss"), &f.window);
        label->setObjectName(QStringLiteral("lblSample"));
        label->setGeometry(10, 10, 200, 40);
        label->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(sheet));
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("lblSample")) && problems[0].contains(found),
                     qPrintable(joined(problems)));
        // The window is left as it was.
        QCOMPARE(label->text(), QStringLiteral("Return Loss"));
    }

    void table_cells_are_measured_one_by_one()
    {
        window_fixture f;
        auto* table = new QTableWidget(2, 2, &f.window);
        table->setObjectName(QStringLiteral("tableSample"));
        table->setGeometry(10, 10, 280, 120);
        table->setStyleSheet(QStringLiteral("QTableWidget { background: #ffffff; color: #000000; }"));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("File%1").arg(r * 2 + c)));
        table->item(1, 0)->setForeground(QColor(0xee, 0xee, 0xee));
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("cell 1,0")), qPrintable(joined(problems)));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("File0"));
    }

    void a_disabled_key_must_be_dimmer_but_readable_data()
    {
        QTest::addColumn<QString>("disabled_colour");
        QTest::addColumn<QString>("found");
        QTest::newRow("dimmed half way") << "#808080" << "";
        QTest::newRow("as bright as enabled") << "#000000" << "not visibly dimmer";
        QTest::newRow("too faint") << "#e0e0e0" << "(disabled)";
    }
    void a_disabled_key_must_be_dimmer_but_readable()
    {
        QFETCH(QString, disabled_colour);
        QFETCH(QString, found);
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Save"), &f.window);
        key->setObjectName(QStringLiteral("btnSave"));
        key->setGeometry(10, 10, 120, 50);
        key->setStyleSheet(QStringLiteral("QPushButton { color: #000000; background: #ffffff; border: none; }"
                                          "QPushButton:disabled { color: %1; }").arg(disabled_colour));
        key->setEnabled(false);
        QVERIFY(f.show());
        const QStringList problems = text_contrast_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
        QVERIFY(!key->isEnabled());
    }

    void a_check_mark_must_stand_out_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("found");
        QTest::newRow("dark mark") << "#000000" << "";
        QTest::newRow("pale mark on white") << "#eeeeee" << "mark #eeeeee on #ffffff";
        QTest::newRow("no mark") << "#ffffff" << "the same as unchecked";
    }
    void a_check_mark_must_stand_out()
    {
        QFETCH(QString, mark);
        QFETCH(QString, found);
        window_fixture f;
        auto* box = new QCheckBox(QStringLiteral("Alarm"), &f.window);
        box->setObjectName(QStringLiteral("chkAlarm"));
        box->setGeometry(10, 10, 150, 30);
        box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 16px; height: 16px; background: #ffffff;"
                                          " border: 1px solid #000000; }"
                                          "QCheckBox::indicator:checked { background: %1; }").arg(mark));
        QVERIFY(f.show());
        const QStringList problems = indicator_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
        QVERIFY(!box->isChecked());
    }

    void a_widget_past_its_parent_or_the_screen_is_found_data()
    {
        QTest::addColumn<QRect>("child");
        QTest::addColumn<QPoint>("window_offset");
        QTest::addColumn<QString>("found");
        QTest::newRow("inside") << QRect(10, 10, 100, 30) << QPoint(0, 0) << "";
        QTest::newRow("key cut at the right") << QRect(250, 10, 100, 30) << QPoint(0, 0) << "btnChild";
        QTest::newRow("key cut at the bottom") << QRect(10, 180, 100, 30) << QPoint(0, 0) << "btnChild";
        QTest::newRow("window off the screen") << QRect(10, 10, 100, 30) << QPoint(600, 0) << "leaves the screen";
    }
    void a_widget_past_its_parent_or_the_screen_is_found()
    {
        QFETCH(QRect, child);
        QFETCH(QPoint, window_offset);
        QFETCH(QString, found);
        window_fixture f;
        auto* key = new QPushButton(QStringLiteral("Ok"), &f.window);
        key->setObjectName(QStringLiteral("btnChild"));
        key->setGeometry(child);
        f.window.move(device_screen().topLeft() + window_offset);
        QVERIFY(f.show());
        const QStringList problems = geometry_problems(&f.window, device_screen());
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
    }

    void scroll_bars_only_where_there_is_something_to_scroll_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column_width");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("found");
        QTest::newRow("fits, as needed") << 2 << 60 << int(Qt::ScrollBarAsNeeded) << "";
        QTest::newRow("long list scrolls") << 40 << 60 << int(Qt::ScrollBarAsNeeded) << "";
        QTest::newRow("fits, bar always on") << 2 << 60 << int(Qt::ScrollBarAlwaysOn) << "shown while everything fits";
        QTest::newRow("too wide, bar off") << 2 << 400 << int(Qt::ScrollBarAlwaysOff) << "wider than the area";
    }
    void scroll_bars_only_where_there_is_something_to_scroll()
    {
        QFETCH(int, rows);
        QFETCH(int, column_width);
        QFETCH(int, policy);
        QFETCH(QString, found);
        window_fixture f;
        auto* table = new QTableWidget(rows, 2, &f.window);
        table->setObjectName(QStringLiteral("tableFiles"));
        table->setGeometry(10, 10, 280, 180);
        table->horizontalHeader()->setDefaultSectionSize(column_width);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(policy));
        table->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(policy));
        QVERIFY(f.show());
        const QStringList problems = scroll_bar_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() >= 1 && problems[0].contains(found), qPrintable(joined(problems)));
    }

    void cut_cells_and_headers_are_found_data()
    {
        QTest::addColumn<int>("column_width");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("fits") << 200 << "Name" << "a.csv" << QStringList();
        QTest::newRow("cell shortened") << 60 << "Name" << "measurement_2016_12_20.csv" << QStringList{"cell 0,0"};
        QTest::newRow("header shortened") << 60 << "Nombre del archivo" << "a.csv" << QStringList{"section 0"};
    }
    void cut_cells_and_headers_are_found()
    {
        QFETCH(int, column_width);
        QFETCH(QString, header);
        QFETCH(QString, cell);
        QFETCH(QStringList, found);
        window_fixture f;
        auto* table = new QTableWidget(1, 1, &f.window);
        table->setObjectName(QStringLiteral("tableFiles"));
        table->setGeometry(10, 10, 280, 180);
        table->setWordWrap(false);
        table->setHorizontalHeaderLabels({header});
        table->setItem(0, 0, new QTableWidgetItem(cell));
        table->setColumnWidth(0, column_width);
        QVERIFY(f.show());
        const QStringList problems = cut_text_problems(&f.window);
        QVERIFY2(problems.size() == found.size(), qPrintable(joined(problems)));
        for (int i = 0; i < found.size(); ++i)
            QVERIFY2(problems[i].contains(found[i]), qPrintable(joined(problems)));
    }

    // The file manager's "Copy to external disk" as it was: a key exactly as wide as its
    // caption (no padding), a key cutting its last letters (padding that leaves less
    // room than the caption needs), and the same key with room to spare.
    void a_caption_keeps_inside_its_key_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("room");   // key width less the caption's advance
        QTest::addColumn<QStringList>("found");
        QTest::newRow("room on both sides") << 0 << 16 << QStringList();
        QTest::newRow("padded, room on both sides") << 4 << 16 << QStringList();
        QTest::newRow("touching both edges") << 0 << 0 << QStringList{"from the key's left edge", "from the key's right edge"};
        QTest::newRow("last letters cut") << 4 << -10 << QStringList{"cut, shows"};
    }
    void a_caption_keeps_inside_its_key()
    {
        QFETCH(int, padding);
        QFETCH(int, room);
        QFETCH(QStringList, found);
        window_fixture f(QSize(400, 100));
        auto* key = new QPushButton(QStringLiteral("Copy to external disk"), &f.window);
        key->setObjectName(QStringLiteral("btnCopyTo"));
        key->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #004098; border-style: flat;"
                                          " padding: 0px %1px; }").arg(padding));
        key->setGeometry(10, 10, key->fontMetrics().horizontalAdvance(key->text()) + room, 60);
        QVERIFY(f.show());
        const QStringList problems = caption_fit_problems(&f.window);
        QVERIFY2(problems.size() == found.size(), qPrintable(joined(problems)));
        for (int i = 0; i < found.size(); ++i)
            QVERIFY2(problems[i].contains(QLatin1String("btnCopyTo")) && problems[i].contains(found[i]),
                     qPrintable(joined(problems)));
    }

    // A label narrower than its text is cut by the pixels it shows, whatever the font's
    // metrics promise; a label that fits is not. Labels need no margin: no edge shows.
    void a_cut_label_is_found_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits exactly") << 0 << false;
        QTest::newRow("short by a letter") << -8 << true;
    }
    void a_cut_label_is_found()
    {
        QFETCH(int, room);
        QFETCH(bool, cut);
        window_fixture f;
        auto* label = new QLabel(QStringLiteral("Medidor Potencia"), &f.window);
        label->setObjectName(QStringLiteral("lblMeasurePowerMeter"));
        label->setStyleSheet(QStringLiteral("QLabel { color: #000000; }"));
        label->setGeometry(10, 10, label->fontMetrics().horizontalAdvance(label->text()) + room, 30);
        QVERIFY(f.show());
        const QStringList problems = caption_fit_problems(&f.window);
        if (cut)
            QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("lblMeasurePowerMeter"))
                         && problems[0].contains(QLatin1String("cut")),
                     qPrintable(joined(problems)));
        else
            QCOMPARE(joined(problems), QString());
    }

    // The Spanish main menu's "Pérdida Cable" and "Medidor Potencia", 5 pixels apart on the
    // window, read as one phrase; further apart, or parted by a line or their keys, they
    // read as two. A caption ending in a colon leads to its value.
    void neighbouring_captions_stay_apart_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("found");
        QTest::newRow("5 px apart") << "Pérdida Cable" << 5 << "" << "px apart on one background";
        QTest::newRow("20 px apart") << "Pérdida Cable" << 20 << "" << "";
        QTest::newRow("5 px apart, a line between") << "Pérdida Cable" << 5 << "line" << "";
        QTest::newRow("5 px apart, each on its key") << "Pérdida Cable" << 5 << "keys" << "";
        QTest::newRow("caption and its value") << "Average:" << 5 << "" << "";
    }
    void neighbouring_captions_stay_apart()
    {
        QFETCH(QString, left);
        QFETCH(int, gap);
        QFETCH(QString, between);
        QFETCH(QString, found);
        window_fixture f(QSize(500, 100));
        QWidget* a;
        QWidget* b;
        if (between == QLatin1String("keys")) {
            a = new QPushButton(left, &f.window);
            b = new QPushButton(QStringLiteral("Medidor Potencia"), &f.window);
            f.window.setStyleSheet(f.window.styleSheet()
                                   + QStringLiteral("QPushButton { color: #ffffff; background: #004098;"
                                                    " border-style: flat; padding: 0px; }"));
        } else {
            a = new QLabel(left, &f.window);
            b = new QLabel(QStringLiteral("Medidor Potencia"), &f.window);
        }
        a->setObjectName(QStringLiteral("captionA"));
        b->setObjectName(QStringLiteral("captionB"));
        // Each exactly as wide as its text: the gap between the widgets is the gap
        // between the letters, give or take their side bearings.
        const int wa = a->fontMetrics().horizontalAdvance(left);
        a->setGeometry(10, 30, wa, 30);
        b->setGeometry(10 + wa + gap, 30, b->fontMetrics().horizontalAdvance(QStringLiteral("Medidor Potencia")), 30);
        if (between == QLatin1String("line")) {
            auto* line = new QFrame(&f.window);
            line->setGeometry(10 + wa + gap / 2, 25, 1, 40);
            line->setStyleSheet(QStringLiteral("background: #808080;"));
        }
        QVERIFY(f.show());
        const QStringList problems = caption_gap_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(QLatin1String("captionA"))
                         && problems[0].contains(QLatin1String("captionB")) && problems[0].contains(found),
                     qPrintable(joined(problems)));
    }

    void plot_lines_must_stand_out_from_the_canvas_data()
    {
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("grid");
        QTest::addColumn<QString>("found");
        QTest::newRow("yellow and grey on black") << QColor(Qt::yellow) << QColor(128, 128, 128) << "";
        QTest::newRow("dark blue curve on black") << QColor(0, 0, 128) << QColor(128, 128, 128) << "curve 'S11'";
        QTest::newRow("faint grid") << QColor(Qt::yellow) << QColor(40, 40, 40) << "grid";
    }
    void plot_lines_must_stand_out_from_the_canvas()
    {
        QFETCH(QColor, curve);
        QFETCH(QColor, grid);
        QFETCH(QString, found);
        window_fixture f;
        auto* plot = new QwtPlot(&f.window);
        plot->setGeometry(0, 0, 300, 200);
        plot->setCanvasBackground(Qt::black);
        auto* c = new QwtPlotCurve(QStringLiteral("S11"));
        c->setPen(curve, 2);
        c->setSamples(QVector<QPointF>{{0, 0}, {1, 1}, {2, 0}});
        c->attach(plot);
        auto* g = new QwtPlotGrid;
        g->setMajorPen(grid, 1, Qt::DotLine);
        g->attach(plot);
        QVERIFY(f.show());
        const QStringList problems = plot_problems(&f.window);
        if (found.isEmpty())
            QCOMPARE(joined(problems), QString());
        else
            QVERIFY2(problems.size() == 1 && problems[0].contains(found), qPrintable(joined(problems)));
    }
};

QTEST_MAIN(tst_widgets_screen_checks)
#include "tst_widgets_screen_checks.moc"
