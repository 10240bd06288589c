#pragma once
// Smith chart: the unit circle of the reflection plane with constant-resistance and
// constant-reactance arcs, labels of 50 times the normalised values (ohms for a 50-ohm
// reference) and a trace of impedance points joined by straight segments.
//
// Chart units: a square from -512 to 511 with the origin at the centre, y downwards;
// the unit circle has radius 448, so Gamma lies at (448 Re, -448 Im).
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QWidget>

class SmithChart : public QWidget
{
    Q_OBJECT
public:
    explicit SmithChart(QWidget* parent = nullptr);
    ~SmithChart() override;

    // Appends the normalised impedance r + jx. A value without a finite place on the
    // chart (r = -1, x = 0) is skipped.
    void addPoint(const double& r, const double& x);
    // Appends each element as r = x(), x = y(); one repaint for the lot.
    void addPoints(const QVector<QPointF>& list);
    void clearPoints();
    void setPointColor(const QColor& color);
    void setLineColor(const QColor& color);
    // Chart-unit position of r + jx, not stored.
    QPointF impedanceToPoint(const double& r, const double& x) const;

    const QList<QPointF>& chartPoints() const { return points; }
    bool isLineVisible() const { return lineVisible; }

public slots:
    void showLine(bool show = true);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildGrid();
    void addResistanceArc(QPen pen, double r, double start, double sweep);
    void addReactanceArc(QPen pen, double x, double start, double sweep);
    void drawChart(QPainter* painter);

    QList<QPointF> points;
    bool gridBuilt;
    bool lineVisible;
    QPen labelPen;
    QPen thickPen;
    QPen thinPen;
    QPen pointPen;
    QPen linePen;
    QPainterPath thinGrid;
    QPainterPath thickGrid;
};

// The square (in widget pixels) the chart is drawn in: the largest centred square.
QRect smith_viewport(const QSize& widget_size);
