#include "widgets/plot.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "widgets/trace_screen_style.h"

#include <QPalette>
#include <QPen>
#include <cmath>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

myScaleDraw::myScaleDraw() = default;
myScaleDraw::~myScaleDraw() = default;

QwtText myScaleDraw::label(double) const
{
    return QwtText(QString(), QwtText::AutoText);
}

LimitCurve::LimitCurve(int mode)
{
    setPen(QPen(trace_screen_style::limit_color(mode, false)));
    setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    setYAxis(QwtPlot::yLeft);
    setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::yellow), QPen(Qt::blue), QSize(5, 5)));
    setStyle(QwtPlotCurve::Steps);
}

LimitCurve::~LimitCurve() = default;

int LimitCurve::rtti() const
{
    return k_rtti;
}

QColor plot_foreground(int mode)
{
    return display_text_color(mode);
}

QColor plot_background(int mode)
{
    return display_window_color(mode);
}

QColor plot_canvas(int mode)
{
    return QColor(display_scheme(mode).canvas);
}

QColor plot_grid_colour(int mode)
{
    return QColor(display_scheme(mode).grid);
}

Plot::Plot(QWidget* parent) : QwtPlot(parent), scale_draw(nullptr), grid(nullptr)
{
    setAutoReplot(false);
    // A plot takes the room its screen leaves: at least what its scales need, not the
    // size it would like (QwtPlot's own policy makes that its minimum and overgrows the
    // screen).
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scale_draw = new myScaleDraw;
    setAxisScaleDraw(QwtPlot::xBottom, scale_draw);
    plotLayout()->setAlignCanvasToScales(true);
    grid = new QwtPlotGrid;
    grid->enableX(true);
    grid->enableY(true);
    grid->attach(this);
    set_display_mode();
    setAutoReplot(true);
}

Plot::~Plot() = default;

void Plot::set_display_mode()
{
    const int m = current_display_mode();
    const QColor fg = plot_foreground(m), bg = plot_background(m);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Text, QBrush(fg));
    pal.setBrush(QPalette::All, QPalette::WindowText, QBrush(fg));
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(bg));
    setPalette(pal);
    setCanvasBackground(QBrush(plot_canvas(m)));
    // Not the text colour: a grid as strong as the axis numbers leaves the traces no
    // room to stand out from it where they run along a grid line.
    QPen pen(plot_grid_colour(m), 1);
    grid->setPen(pen);
    pen.setStyle(Qt::DotLine);
    grid->setMajorPen(pen);
    grid->setMinorPen(pen);
    if (QwtScaleWidget* left = axisWidget(QwtPlot::yLeft))
        left->setPalette(pal);
}

void Plot::set_xmax_length(double f_max_interval)
{
    setAxisScale(QwtPlot::xBottom, 0.0, f_max_interval, 0.0);
}

void Plot::set_xmin_length(double) {}
void Plot::set_ymax_length(double) {}
void Plot::set_ymin_length(double) {}
void Plot::set_axis_x_interval(double) {}

QList<double> spectrum_y_ticks(double offset_db, int grid_type_idx)
{
    static const int steps[3] = {-20, -10, -1};
    const int step = (grid_type_idx >= 0 && grid_type_idx < 3) ? steps[grid_type_idx] : steps[0];
    // A hand-edited offset must not overflow the integer conversion.
    double off = std::isfinite(offset_db) ? offset_db : 0.0;
    off = qBound(-1.0e6, off, 1.0e6);
    const int top = static_cast<int>(off * 10.0) / 10;
    QList<double> ticks;
    for (int i = 0; i < 6; ++i)
        ticks.append(top + i * step);
    return ticks;
}

void Plot::set_axis_y_interval(double)
{
    const QList<double> ticks =
        spectrum_y_ticks(g_spectrum_setting.offset_db, g_spectrum_setting.grid_type_idx);
    QList<double> lists[QwtScaleDiv::NTickTypes];
    lists[QwtScaleDiv::MajorTick] = ticks;
    setAxisScaleDiv(QwtPlot::yLeft, QwtScaleDiv(ticks.last(), ticks.first(), lists));
}

double tracker_x_value(double pos_x, int mode)
{
    switch (mode) {
    case 0:
    case 1:
        return g_devtest_setting.start_distance + pos_x;
    case 2:
    case 3:
    case 4:
        return g_signal_setting.start_freq + pos_x;
    case 5: {
        // The point nearest to the pointer (halfway goes to the lower one), as a marker
        // takes the point nearest to its frequency. The picker can report positions left
        // or right of the trace (and the canvas's margins); keep the index on the trace.
        const int last = static_cast<int>(g_spectrum_points) - 1;
        int i = 0;
        if (std::isfinite(pos_x))
            i = static_cast<int>(std::ceil(qBound(0.0, pos_x, static_cast<double>(last)) - 0.5));
        return g_x_axis[i];
    }
    default:
        return pos_x;
    }
}

QString tracker_label(double x, double y, int mode, int unit_index)
{
    QString x_unit, y_unit;
    switch (mode) {
    case 0:
        x_unit = unit_index == 1 ? QStringLiteral("[ft]") : QStringLiteral("[m]");
        y_unit = QStringLiteral("[dB]");
        break;
    case 1:
        x_unit = unit_index == 1 ? QStringLiteral("[ft]") : QStringLiteral("[m]");
        break;
    case 2:
    case 4:
        x_unit = QStringLiteral("[MHz]");
        y_unit = QStringLiteral("[dB]");
        break;
    case 3:
        x_unit = QStringLiteral("[MHz]");
        break;
    case 5:
        x_unit = QStringLiteral("[MHz]");
        y_unit = QStringLiteral("[dBm]");
        break;
    default:
        break;
    }
    return QString::asprintf("%.3f", x) + x_unit + QLatin1Char(' ') + QString::asprintf("%.2f", y)
           + y_unit;
}

QString tracker_text(const QPointF& pos, QwtPicker::RubberBand band)
{
    const int mode = g_measure_mode;
    const double x = tracker_x_value(pos.x(), mode);
    g_picker_point[0] = x;
    g_picker_point[1] = pos.y();
    switch (band) {
    case QwtPicker::HLineRubberBand:
        return QString::asprintf("%.2f", pos.y());
    case QwtPicker::VLineRubberBand:
        return QString::asprintf("%.2f", pos.x());
    default:
        return tracker_label(x, pos.y(), mode, g_system_setting.unit_index);
    }
}

TrackerPicker::TrackerPicker(int x_axis, int y_axis, RubberBand band, DisplayMode tracker_mode,
                             QWidget* canvas)
    : QwtPlotPicker(x_axis, y_axis, band, tracker_mode, canvas)
{
    // The picker gives the canvas the focus so that arrow keys move the mouse pointer over
    // it; the panel has no pointer, and a Tab stop there showed nothing and took the keys
    // from the screen's own.
    if (canvas)
        canvas->setFocusPolicy(Qt::NoFocus);
}

TrackerPicker::~TrackerPicker() = default;

QwtText TrackerPicker::trackerTextF(const QPointF& pos) const
{
    return QwtText(tracker_text(pos, rubberBand()), QwtText::AutoText);
}
