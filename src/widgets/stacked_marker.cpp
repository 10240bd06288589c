#include "widgets/stacked_marker.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

QVector<int> stack_label_rows(const QVector<QPair<double, double>>& spans, double gap)
{
    QVector<int> rows(spans.size(), 0);
    for (int i = 0; i < spans.size(); ++i) {
        int row = 0;
        for (bool clash = true; clash; ) {
            clash = false;
            for (int j = 0; j < i && !clash; ++j)
                clash = rows[j] == row && spans[i].first < spans[j].second + gap
                        && spans[j].first < spans[i].second + gap;
            if (clash)
                ++row;
        }
        rows[i] = row;
    }
    return rows;
}

namespace {

// Markers within this many points of an end put their label on the inner side.
const double k_label_margin = 37.0;

// Distance of a vertical-line label from its line and from the canvas top, as Qwt
// places it: half the pen width (at least half a pixel) plus the spacing.
double label_offset(const QwtPlotMarker* m)
{
    const double half_pen = std::max(m->linePen().widthF() / 2.0, 0.5);
    return half_pen + m->spacing();
}

// The label's left and right pixel edges for a line at pixel x.
QPair<double, double> label_span_at(const QwtPlotMarker* m, double x, const QFont& font)
{
    const double width = m->label().textSize(font).width();
    const double off = label_offset(m);
    if (m->labelAlignment() & Qt::AlignLeft)
        return {x - off - width, x - off};
    if (m->labelAlignment() & Qt::AlignRight)
        return {x + off, x + off + width};
    return {x - width / 2.0, x + width / 2.0};
}

QPair<double, double> label_span(const QwtPlotMarker* m, const QwtScaleMap& x_map, const QFont& font)
{
    return label_span_at(m, x_map.transform(m->xValue()), font);
}

// The ground a label keeps clear around its text.
const double k_ground_margin = 1.0;

} // namespace

Qt::Alignment marker_label_alignment(double index, int points, Qt::Alignment current)
{
    if (index > points - k_label_margin)
        return Qt::AlignLeft | Qt::AlignTop;
    if (index < k_label_margin)
        return Qt::AlignRight | Qt::AlignTop;
    return current;
}

void set_marker_label_side(QwtPlotMarker* item, double index, int points)
{
    item->setLabelAlignment(marker_label_alignment(index, points, item->labelAlignment()));
}

StackedLabelMarker::StackedLabelMarker()
{
    setLineStyle(QwtPlotMarker::VLine);
}

void StackedLabelMarker::set_label_group(const QVector<const QwtPlotMarker*>* labels)
{
    group = labels;
}

int StackedLabelMarker::stacked_row(const QwtScaleMap& x_map, const QFont& font) const
{
    if (!group)
        return 0;
    QVector<QPair<double, double>> spans;
    int own = -1;
    for (const QwtPlotMarker* m : *group) {
        if (!m || !m->isVisible() || m->label().isEmpty())
            continue;
        if (m == this)
            own = spans.size();
        spans.append(label_span(m, x_map, font));
    }
    return own < 0 ? 0 : stack_label_rows(spans).at(own);
}

QRectF StackedLabelMarker::label_rect(const QwtScaleMap& x_map, const QRectF& canvas_rect,
                                      const QFont& font) const
{
    const QPair<double, double> span = label_span(this, x_map, font);
    const double height = label().textSize(font).height();
    const double top = canvas_rect.top() + label_offset(this) + stacked_row(x_map, font) * height;
    return QRectF(span.first, top, span.second - span.first, height);
}

void StackedLabelMarker::draw(QPainter* painter, const QwtScaleMap& x_map, const QwtScaleMap& y_map,
                              const QRectF& canvas_rect) const
{
    row = stacked_row(x_map, painter->font());
    QwtPlotMarker::draw(painter, x_map, y_map, canvas_rect);
}

void StackedLabelMarker::drawLabel(QPainter* painter, const QRectF& canvas_rect, const QPointF& pos) const
{
    // Qwt puts a vertical line's top label just below the canvas top: a lower row is
    // the same placement on a canvas that starts that many label heights further down.
    const double height = label().textSize(painter->font()).height();
    const QRectF shifted = canvas_rect.translated(0.0, row * height);
    if (!label().isEmpty() && plot()) {
        // The label stands on the canvas colour of its own: a limit line or trace that
        // passes the top of the plot would otherwise run through its letters.
        const QPair<double, double> span = label_span_at(this, pos.x(), painter->font());
        const QRectF text(span.first, shifted.top() + label_offset(this), span.second - span.first, height);
        // Whole pixels: a ground that half covers its edge pixels lets a line show
        // through there, beside the letters.
        painter->fillRect(
            text.adjusted(-k_ground_margin, -k_ground_margin, k_ground_margin, k_ground_margin).toAlignedRect(),
            plot()->canvasBackground());
    }
    QwtPlotMarker::drawLabel(painter, shifted, pos);
}

void attach_stacked_markers(QwtPlot* plot, QwtPlotMarker* items[5], QVector<const QwtPlotMarker*>* group)
{
    group->clear();
    for (int k = 0; k < 5; ++k) {
        auto* item = new StackedLabelMarker();
        group->append(item);
        item->set_label_group(group);
        item->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
        item->setValue(-100.0, 0.0);
        item->setLabel(QwtText(QString()));
        item->attach(plot);
        item->hide();
        items[k] = item;
    }
}
