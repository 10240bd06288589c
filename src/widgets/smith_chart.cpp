/*
 * Draws a Smith chart with a trace of impedances given as normalised resistance and reactance.
 * Points are mapped to chart units as they are added and kept in that form, so a resize needs no
 * new mapping. The grid is built from the arc tables at the first paint, into one thick and one
 * thin path, and reused afterwards. Each paint sets up a square window centred on the origin, then
 * draws rim, axis, labels, grid and trace in that order, so the trace lies on top.
 */
#include "widgets/smith_chart.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace {

// In chart units: the window runs from -512 to 512, which leaves 64 units outside the rim for the
// labels at radius 470.
constexpr double k_radius = 448.0;

struct label_row {
    double v; // normalised value
    double a; // angle of its reactance labels, degrees
};
// The angles are close to 180 - 2 * atan(v), where a pure reactance v meets the rim: 0.5 gives
// 126.9, entered as 127. A new value needs its angle worked out the same way.
const label_row k_labels[] = {{0, 180},   {0.1, 167}, {0.2, 157}, {0.3, 147}, {0.4, 137}, {0.5, 127},
                              {0.6, 117}, {0.7, 110}, {0.8, 103}, {0.9, 96},  {1, 90},    {1.2, 80},
                              {1.4, 70},  {1.6, 64},  {1.8, 58},  {2, 53},    {3, 37},    {4, 30},
                              {5, 23},    {10, 11},   {20, 6},    {50, 2.2}};

// Arcs of the grid: value, thick start and sweep, thin start and sweep (degrees; a
// zero thin sweep means the value has a thick part only).
struct arc_row {
    double v, thick_start, thick_sweep, thin_start, thin_sweep;
};
// Each thick part ends at 180 degrees, where the circle crosses the axis, so the upper arc and its
// mirror image meet there. The thin part ends about where the thick one starts: for 0.1, 57.5 + 38
// = 95.5.
const arc_row k_resistance_arcs[] = {
    {0.1, 95.5, 84.5, 57.5, 38}, {0.2, 62, 118, 27, 35},   {0.3, 105, 75, 66, 39},
    {0.4, 70, 110, 31, 39},      {0.5, 113, 67, 74, 39},   {0.6, 77.5, 102.5, 35.5, 42},
    {0.7, 119.5, 60.5, 81, 38.5}, {0.8, 84, 96, 39.5, 44.5}, {0.9, 125, 55, 87, 38},
    {1, 44, 136, 22.5, 22},      {1.2, 95.5, 84.5, 47.5, 50}, {1.4, 100, 80, 51, 50},
    {1.6, 105, 75, 55, 50},      {1.8, 109, 71, 58.5, 50}, {2, 62, 118, 17, 46},
    {3, 78, 102, 44, 34},        {4, 90, 90, 54, 36},      {5, 62, 118, 0, 0},
    {10, 20, 160, 0, 0},         {20, 20, 160, 0, 0},      {50, 0, 180, 0, 0}};
// Here the thick part starts at the rim and the thin part carries on from its end towards 270
// degrees, the right end of the axis, where these circles all touch.
const arc_row k_reactance_arcs[] = {
    {0.1, 258.6, 5.65, 264.25, 1.95}, {0.2, 247.4, 14.95, 262.35, 3.8}, {0.3, 236.6, 16.3, 252.9, 5.75},
    {0.4, 226.4, 28.4, 254.8, 7.5},   {0.5, 216.9, 25, 241.9, 9},       {0.6, 208.1, 39.25, 247.35, 11.25},
    {0.7, 200, 31.4, 231.4, 12.4},    {0.8, 192.75, 47.4, 240, 14.75},  {0.9, 186, 35.5, 221.5, 15},
    {1, 180, 71, 251, 8.75},          {1.2, 169.5, 57, 226.5, 21},      {1.4, 161, 59, 220, 24},
    {1.6, 154, 60, 214, 26},          {1.8, 148, 60, 208, 28.5},        {2, 143, 90, 233, 26},
    {3, 127, 90, 217, 23},            {4, 118, 85, 203, 46},            {5, 112.5, 109, 0, 0},
    {10, 104, 114, 0, 0},             {20, 94, 88, 0, 0},               {50, 92, 178, 0, 0}};

QString one_decimal(double v)
{
    // Minus zero compares equal to zero; it comes from -50 * v for the label of value 0.
    if (v == 0.0)
        v = 0.0; // no "-0.0"
    return QString::number(v, 'f', 1);
}

} // namespace

// The largest centred square, since a window mapped to an oblong viewport would turn the circles
// into ellipses: 800 x 600 gives 600 x 600 at (100, 0).
QRect smith_viewport(const QSize& widget_size)
{
    const int side = qMin(widget_size.width(), widget_size.height());
    return QRect((widget_size.width() - side) / 2, (widget_size.height() - side) / 2, side, side);
}

SmithChart::SmithChart(QWidget* parent) : QWidget(parent), gridBuilt(false), lineVisible(true)
{
    const QBrush text = palette().brush(QPalette::WindowText);
    labelPen = QPen(text, 0.25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    thickPen = QPen(text, 0.75, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    thinPen = QPen(text, 0.25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pointPen = QPen(QBrush(QColor(Qt::red)), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    linePen = QPen(QBrush(QColor(Qt::red)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

SmithChart::~SmithChart() = default;

// Computes (z - 1) / (z + 1) for z = r + jx, scaled to the rim, with y negated because the
// painter's y runs downwards. So r = 1, x = 0 is the centre, and r = 1, x = 1 gives (89.6,
// -179.2).
QPointF SmithChart::impedanceToPoint(const double& r, const double& x) const
{
    const long double lr = r, lx = x;
    const long double d = (lr + 1) * (lr + 1) + lx * lx;
    const long double px = k_radius * (lr * lr + lx * lx - 1) / d;
    const long double py = -k_radius * 2 * lx / d;
    return QPointF(static_cast<double>(px), static_cast<double>(py));
}

void SmithChart::addPoint(const double& r, const double& x)
{
    const QPointF p = impedanceToPoint(r, x);
    // r = -1 with x = 0 divides zero by zero, and infinite input gives no number either; such
    // points are dropped.
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
        points.append(p);
    update();
}

// Each entry holds the resistance in x() and the reactance in y().
void SmithChart::addPoints(const QVector<QPointF>& list)
{
    for (const QPointF& z : list) {
        const QPointF p = impedanceToPoint(z.x(), z.y());
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            points.append(p);
    }
    update();
}

void SmithChart::clearPoints()
{
    points.clear();
    update();
}

void SmithChart::showLine(bool show)
{
    lineVisible = show;
    update();
}

void SmithChart::setPointColor(const QColor& color)
{
    pointPen.setColor(color);
    update();
}

void SmithChart::setLineColor(const QColor& color)
{
    linePen.setColor(color);
    update();
}

void SmithChart::addResistanceArc(QPen pen, double r, double start, double sweep)
{
    // k equals (r - 1) / (r + 1), where the circle crosses the axis; its box runs from there to
    // the right end, centred on the axis. For r = 1 it is (0, -224, 448, 448).
    const double k = (r * r - 1) / ((r + 1) * (r + 1));
    const QRectF rect = QRectF(k_radius * k, 224 * k - 224, k_radius - k_radius * k,
                               k_radius - k_radius * k)
                            .normalized();
    // The pen serves only to pick the path, so thinPen and thickPen must stay different, or the
    // whole grid lands in thinGrid.
    QPainterPath& upper = pen == thinPen ? thinGrid : thickGrid;
    upper.arcMoveTo(rect, start);
    upper.arcTo(rect, start, sweep);
    QPainterPath& lower = pen == thinPen ? thinGrid : thickGrid;
    lower.arcMoveTo(rect, -start);
    lower.arcTo(rect, -start, -sweep);
}

void SmithChart::addReactanceArc(QPen pen, double x, double start, double sweep)
{
    // The circle has radius k_radius / x and its centre straight above the right end of the axis;
    // x = 2 gives radius 224 around (448, -224). x must not be 0: that line is the axis, drawn by
    // drawChart.
    const double left = k_radius * (1 - 1 / x);
    const double side = 2 * k_radius / x;
    const QRectF upper_rect = QRectF(left, -side, side, side).normalized();
    QPainterPath& upper = pen == thinPen ? thinGrid : thickGrid;
    upper.arcMoveTo(upper_rect, start);
    upper.arcTo(upper_rect, start, sweep);
    const QRectF lower_rect = QRectF(left, 0, side, side).normalized();
    QPainterPath& lower = pen == thinPen ? thinGrid : thickGrid;
    lower.arcMoveTo(lower_rect, -start);
    lower.arcTo(lower_rect, -start, -sweep);
}

void SmithChart::buildGrid()
{
    for (const arc_row& a : k_resistance_arcs) {
        addResistanceArc(thickPen, a.v, a.thick_start, a.thick_sweep);
        if (a.thin_sweep != 0)
            addResistanceArc(thinPen, a.v, a.thin_start, a.thin_sweep);
    }
    for (const arc_row& a : k_reactance_arcs) {
        addReactanceArc(thickPen, a.v, a.thick_start, a.thick_sweep);
        if (a.thin_sweep != 0)
            addReactanceArc(thinPen, a.v, a.thin_start, a.thin_sweep);
    }
}

void SmithChart::drawChart(QPainter* painter)
{
    painter->setPen(thickPen);
    painter->setBrush(Qt::NoBrush);
    // The rim is the circle of resistance 0, which the arc table leaves out. drawArc counts in
    // sixteenths of a degree.
    painter->drawArc(QRectF(-k_radius, -k_radius, 2 * k_radius, 2 * k_radius), 0, 360 * 16);

    QFont font(QStringLiteral("monospace"), 12, QFont::Normal, false);
    painter->setFont(font);

    painter->setPen(thickPen);
    painter->drawLine(QPointF(k_radius, 0), QPointF(-k_radius, 0));

    for (const label_row& l : k_labels) {
        painter->save();
        painter->setPen(labelPen);
        // After this turn the local y runs along the horizontal axis and the text reads upwards: v
        // = 3 lands at 224 and reads "150.0".
        painter->rotate(-90);
        painter->drawText(QPointF(0, k_radius * (l.v - 1) / (l.v + 1)), one_decimal(50 * l.v));
        painter->restore();
    }
    for (const label_row& l : k_labels) {
        painter->save();
        painter->setPen(labelPen);
        const double theta = l.a * M_PI / 180.0;
        // Text starts at its point, so the shift of 10 brings it back towards the middle of its
        // angle.
        const double lx = 470 * std::cos(theta) - 10;
        const double ly = 470 * std::sin(theta);
        painter->drawText(QPointF(lx, ly), one_decimal(-50 * l.v));
        painter->drawText(QPointF(lx, -ly), one_decimal(50 * l.v));
        painter->restore();
    }

    painter->strokePath(thickGrid, thickPen);
    painter->strokePath(thinGrid, thinPen);

    if (lineVisible && points.size() >= 2) {
        painter->setPen(linePen);
        // Joins neighbours in the stored list, so the line runs straight across a point that was
        // dropped.
        for (int i = 1; i < points.size(); ++i)
            painter->drawLine(points[i - 1], points[i]);
    }
    // Mark each point too, so that a single point (or a trace with its line hidden)
    // still shows: a dot of the point pen's width in screen pixels, whatever the size.
    QPen dot = pointPen;
    // Other pen widths are in chart units and shrink with the widget.
    dot.setCosmetic(true);
    painter->setPen(dot);
    for (const QPointF& p : points)
        painter->drawPoint(p);
}

void SmithChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBackground(QBrush(QColor(255, 255, 255)));
    painter.fillRect(QRect(0, 0, width(), height()), QBrush(QColor(255, 255, 255)));
    painter.setViewport(smith_viewport(size()));
    painter.setWindow(-512, -512, 1024, 1024);
    // Once is enough, as the paths are in chart units whatever the size; a second build would
    // append the same arcs again.
    if (!gridBuilt) {
        buildGrid();
        gridBuilt = true;
    }
    drawChart(&painter);
}
