// Smith chart: impedance mapping, drawing square, trace points and segments.
#include "widgets/smith_chart.h"
#include "widgets_test_util.h"

#include <QImage>
#include <QtTest>
#include <cmath>

namespace {
// Counts solidly red pixels only. A red edge pixel half blended into white is about (255, 128,
// 128), and its green and blue fail the limit of 80, so smoothed borders add little to the count.
int red_pixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++n;
        }
    return n;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own SmithChart, so no points or colours carry over between tests.
class tst_widgets_smith : public QObject
{
    Q_OBJECT
private slots:
    // Expected points are Gamma = (z - 1) / (z + 1) scaled by 448, with y negated because it grows
    // downwards. For z = 1+j1, Gamma = j / (2 + j) = (1 + 2j) / 5, giving (89.6, -179.2).
    void impedance_maps_to_the_chart_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("matched centre") << 1.0 << 0.0 << QPointF(0, 0);
        QTest::newRow("short") << 0.0 << 0.0 << QPointF(-448, 0);
        QTest::newRow("+j1 top") << 0.0 << 1.0 << QPointF(0, -448);
        QTest::newRow("-j1 bottom") << 0.0 << -1.0 << QPointF(0, 448);
        QTest::newRow("r=3: Gamma 0.5") << 3.0 << 0.0 << QPointF(224, 0);
        QTest::newRow("1+j1") << 1.0 << 1.0 << QPointF(448.0 * 1 / 5, -448.0 * 2 / 5);
    }
    void impedance_maps_to_the_chart()
    {
        QFETCH(double, r);
        QFETCH(double, x);
        QFETCH(QPointF, point);
        SmithChart chart;
        const QPointF p = chart.impedanceToPoint(r, x);
        QVERIFY2(std::abs(p.x() - point.x()) < 1e-9 && std::abs(p.y() - point.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    void large_resistance_approaches_the_open_end()
    {
        SmithChart chart;
        const QPointF p = chart.impedanceToPoint(1e9, 0);
        // Gamma is 1 - 2 / (1e9 + 1), so x falls short of 448 by roughly 9e-7: near the rim but
        // still strictly inside it.
        QVERIFY(p.x() < 448 && p.x() > 447.99);
    }

    void points_are_kept_in_order_and_cleared()
    {
        SmithChart chart;
        chart.addPoint(1, 0);
        chart.addPoint(0, 1);
        chart.addPoints({QPointF(0, 0), QPointF(0, -1)});
        chart.addPoints({});
        QCOMPARE(chart.chartPoints(),
                 (QList<QPointF>{QPointF(0, 0), QPointF(0, -448), QPointF(-448, 0), QPointF(0, 448)}));
        chart.clearPoints();
        QVERIFY(chart.chartPoints().isEmpty());
    }

    void impedance_without_a_place_is_skipped()
    {
        SmithChart chart;
        chart.addPoint(-1, 0); // Gamma is infinite
        // The first pair has no finite Gamma, yet the one after it must still be added: a skipped
        // impedance does not end the list.
        chart.addPoints({QPointF(-1, 0), QPointF(1, 0)});
        QCOMPARE(chart.chartPoints(), (QList<QPointF>{QPointF(0, 0)}));
    }

    // The square's side is the widget's shorter one, centred along the longer: (800 - 400) / 2 =
    // 200. With 301 by 300 the single spare pixel halves to 0, so the square starts at the left
    // edge.
    void chart_square_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRect>("square");
        QTest::newRow("wide") << QSize(800, 400) << QRect(200, 0, 400, 400);
        QTest::newRow("tall") << QSize(300, 500) << QRect(0, 100, 300, 300);
        QTest::newRow("odd") << QSize(301, 300) << QRect(0, 0, 300, 300);
    }
    void chart_square()
    {
        QFETCH(QSize, widget);
        QFETCH(QRect, square);
        QCOMPARE(smith_viewport(widget), square);
        // Away from the square (whose outer labels may overhang it a little) the widget
        // stays white; the unit circle touches the square's middle rows.
        SmithChart chart;
        chart.resize(widget);
        const QImage img = chart.grab().toImage();
        // The margin is an eighth of the side, 50 pixels for the 400-pixel square. In the "odd"
        // row it covers the whole widget, so there only the centre check below tests the drawing.
        const QRect near = square.adjusted(-square.width() / 8, -square.height() / 8,
                                           square.width() / 8, square.height() / 8);
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                if (!near.contains(x, y))
                    QCOMPARE(img.pixelColor(x, y), QColor(Qt::white));
        QVERIFY(img.pixelColor(square.center()) != QColor(Qt::white)); // the axis crosses there
    }

    void trace_segments_follow_show_line()
    {
        SmithChart chart;
        chart.resize(1024, 1024); // one chart unit per pixel: the 1-unit trace is a whole pixel
        chart.addPoint(0.2, 0);
        const int one_point = red_pixels(chart.grab().toImage());
        QVERIFY(one_point > 0); // a lone point still shows as a dot
        // Resistances 0.2 and 5 give Gamma -2/3 and +2/3, so the segment runs about 597 pixels
        // through the centre and far outweighs the dots.
        chart.addPoint(5, 0);
        const int with_line = red_pixels(chart.grab().toImage());
        QVERIFY(with_line > one_point * 10);
        chart.showLine(false);
        QVERIFY(!chart.isLineVisible());
        const int without_line = red_pixels(chart.grab().toImage());
        QVERIFY(without_line < with_line / 5);
        chart.showLine();
        QCOMPARE(red_pixels(chart.grab().toImage()), with_line);
        // Line and dots have separate colours, so both must change before the count can reach 0.
        // That 0 also shows that the rest of the chart adds no red to the earlier counts.
        chart.setLineColor(Qt::green);
        chart.setPointColor(Qt::green);
        QCOMPARE(red_pixels(chart.grab().toImage()), 0);
    }

    void screenshot()
    {
        SmithChart chart;
        chart.resize(480, 480);
        for (int i = 0; i <= 40; ++i)
            chart.addPoint(0.3 + i * 0.08, -1.5 + i * 0.075);
        save_shot(&chart, QStringLiteral("smith_chart"));
        // The trace through the forty-one points is drawn, inside the chart.
        const QImage img = chart.grab().toImage();
        QVERIFY(red_pixels(img) > 100);
        // The top two rows must hold no red, so the trace does not spill to the widget's upper
        // edge.
        QCOMPARE(red_pixels(img.copy(0, 0, 480, 2)), 0);
    }
};

QTEST_MAIN(tst_widgets_smith)
#include "tst_widgets_smith.moc"
