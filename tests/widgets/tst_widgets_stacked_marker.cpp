// Marker labels that never stand on one another nor run past the canvas: the row and
// side rules as tables, and the labels of markers drawn on a real plot.
#include "widgets/stacked_marker.h"

#include <QImage>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

using span_list = QVector<QPair<double, double>>;
Q_DECLARE_METATYPE(span_list)
Q_DECLARE_METATYPE(Qt::Alignment)

class tst_widgets_stacked_marker : public QObject {
    Q_OBJECT

private slots:
    void rows_keep_labels_apart_data()
    {
        QTest::addColumn<span_list>("spans");
        QTest::addColumn<QVector<int>>("rows");
        QTest::newRow("apart") << span_list{{0, 20}, {30, 50}, {60, 80}} << QVector<int>{0, 0, 0};
        QTest::newRow("same place") << span_list{{0, 20}, {0, 20}, {0, 20}} << QVector<int>{0, 1, 2};
        // "MM2": two close markers whose labels touch.
        QTest::newRow("close") << span_list{{100, 120}, {105, 125}} << QVector<int>{0, 1};
        QTest::newRow("within the gap") << span_list{{0, 20}, {21, 40}} << QVector<int>{0, 1};
        QTest::newRow("just beyond the gap") << span_list{{0, 20}, {22.5, 40}} << QVector<int>{0, 0};
        // A free place in the top row is taken again.
        QTest::newRow("fills the top row") << span_list{{0, 20}, {10, 30}, {50, 70}, {15, 35}}
                                           << QVector<int>{0, 1, 0, 2};
        // Flipped to the left of the stop line, three labels sit on one spot.
        QTest::newRow("at the stop") << span_list{{600, 620}, {578, 598}, {578, 598}, {578, 598}}
                                     << QVector<int>{0, 0, 1, 2};
        QTest::newRow("none") << span_list{} << QVector<int>{};
    }
    void rows_keep_labels_apart()
    {
        QFETCH(span_list, spans);
        QFETCH(QVector<int>, rows);
        QCOMPARE(stack_label_rows(spans), rows);
    }

    // A label right of a line on the last point ran past the canvas and was cut.
    void labels_turn_inwards_at_the_ends_data()
    {
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
        QTest::addColumn<double>("index");
        QTest::addColumn<int>("points");
        QTest::addColumn<Qt::Alignment>("current");
        QTest::addColumn<Qt::Alignment>("side");
        QTest::newRow("last point") << 550.0 << 551 << right << left;
        QTest::newRow("just inside the end stretch") << 551 - 36.5 << 551 << right << left;
        QTest::newRow("just before the end stretch") << 551 - 37.0 << 551 << right << right;
        QTest::newRow("first point, turned left before") << 0.0 << 551 << left << right;
        QTest::newRow("just inside the start stretch") << 36.9 << 551 << left << right;
        // Between the stretches a label keeps its side, whichever it is.
        QTest::newRow("middle, right") << 275.0 << 551 << right << right;
        QTest::newRow("middle, left") << 275.0 << 551 << left << left;
        QTest::newRow("last of a short sweep") << 136.0 << 137 << right << left;
    }
    void labels_turn_inwards_at_the_ends()
    {
        QFETCH(double, index);
        QFETCH(int, points);
        QFETCH(Qt::Alignment, current);
        QFETCH(Qt::Alignment, side);
        QCOMPARE(marker_label_alignment(index, points, current), side);
    }

    void labels_on_a_plot_never_overlap()
    {
        QwtPlot plot;
        plot.resize(600, 300);
        plot.setAxisScale(QwtPlot::xBottom, 0.0, 100.0);
        plot.setCanvasBackground(Qt::white);
        QVector<const QwtPlotMarker*> group;
        // M1..M3 at the start (right of the line), M4 and M5 at the stop (flipped left),
        // and a hidden one that takes no room.
        const double x[6] = {0.0, 0.0, 0.5, 100.0, 100.0, 0.0};
        StackedLabelMarker* items[6];
        for (int k = 0; k < 6; ++k) {
            items[k] = new StackedLabelMarker;
            QwtText label(QStringLiteral("M%1").arg(k + 1));
            label.setColor(Qt::blue);
            items[k]->setLabel(label);
            items[k]->setLabelAlignment((x[k] > 50 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
            // No line, so that only the labels leave ink on the canvas.
            items[k]->setLinePen(QPen(Qt::NoPen));
            items[k]->setXValue(x[k]);
            items[k]->set_label_group(&group);
            items[k]->attach(&plot);
            group.append(items[k]);
        }
        items[5]->hide();
        plot.replot();
        const QImage img = plot.canvas()->grab().toImage();
        const QwtScaleMap map = plot.canvasMap(QwtPlot::xBottom);
        const QRectF canvas = plot.canvas()->contentsRect();
        const QFont font = plot.canvas()->font();
        for (int a = 0; a < 5; ++a) {
            const QRectF ra = items[a]->label_rect(map, canvas, font);
            QVERIFY(canvas.contains(ra));
            for (int b = a + 1; b < 5; ++b)
                QVERIFY2(!ra.intersects(items[b]->label_rect(map, canvas, font)),
                         qPrintable(QStringLiteral("M%1 and M%2").arg(a + 1).arg(b + 1)));
            // Something is drawn where the label is said to be.
            int ink = 0;
            const QRect r = ra.toAlignedRect() & img.rect();
            for (int yy = r.top(); yy <= r.bottom(); ++yy)
                for (int xx = r.left(); xx <= r.right(); ++xx)
                    ink += qGray(img.pixel(xx, yy)) < 160;
            QVERIFY2(ink > 5, qPrintable(QStringLiteral("M%1").arg(a + 1)));
        }
        // M1 keeps the top row; the hidden marker pushed nobody down.
        QCOMPARE(items[0]->label_rect(map, canvas, font).top(), items[3]->label_rect(map, canvas, font).top());
    }
};

QTEST_MAIN(tst_widgets_stacked_marker)
#include "tst_widgets_stacked_marker.moc"
