#pragma once
// Vertical-line plot markers whose labels, drawn along the top of the canvas, never
// stand on one another: a label that would overlap the label of an earlier marker of
// its group moves down a row; near the end of the trace a label turns to the left of
// its line, so that it is not cut by the canvas edge. Each label stands on a ground of
// the canvas colour, so that no limit line or trace runs through it.
#include <QPair>
#include <QVector>

#include <qwt_plot_marker.h>

class QFont;
class QwtPlot;

// Row (0 = top) of each label, in drawing order, so that labels on one row keep `gap`
// pixels apart: each takes the first row where it fits beside the labels placed before
// it. `spans` are the labels' left and right pixel edges.
QVector<int> stack_label_rows(const QVector<QPair<double, double>>& spans, double gap = 2.0);

// Alignment of a marker's label from the marker's unrounded point index among `points`:
// left of the line within the last 37 points, where a label on the right runs past the
// canvas, right of it within the first 37, and `current` between the two, so that a
// label does not jump sides while its marker is stepped along the trace.
Qt::Alignment marker_label_alignment(double index, int points, Qt::Alignment current);

// Turns a marker's label to the side marker_label_alignment gives for its point.
void set_marker_label_side(QwtPlotMarker* item, double index, int points);

class StackedLabelMarker : public QwtPlotMarker {
public:
    StackedLabelMarker();

    // The markers whose labels share the canvas top, in priority order (the first keeps
    // the top row). The list belongs to the caller and must outlive the drawing.
    void set_label_group(const QVector<const QwtPlotMarker*>* group);

    // Where the label is drawn on a canvas with this x map and font, after stacking.
    QRectF label_rect(const QwtScaleMap& x_map, const QRectF& canvas_rect, const QFont& font) const;

protected:
    void draw(QPainter* painter, const QwtScaleMap& x_map, const QwtScaleMap& y_map,
              const QRectF& canvas_rect) const override;
    void drawLabel(QPainter* painter, const QRectF& canvas_rect, const QPointF& pos) const override;

private:
    int stacked_row(const QwtScaleMap& x_map, const QFont& font) const;

    const QVector<const QwtPlotMarker*>* group = nullptr;
    mutable int row = 0; // of the draw in progress
};

// The five hidden marker items of a trace plot (M1 ... M5), attached to `plot` with their
// labels stacked as one group in which M1 keeps the top row; `group` is the caller's and
// must outlive the items. Each label starts right of its line, at the top; the screens
// turn it with set_marker_label_side wherever they place a marker.
void attach_stacked_markers(QwtPlot* plot, QwtPlotMarker* items[5], QVector<const QwtPlotMarker*>* group);
