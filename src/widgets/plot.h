#pragma once
// The trace plot of the measurement-type screens: a Qwt plot with a dotted grid, a
// bottom axis without numbers and the colours of the display mode; and the tracker
// text that the screens' plot pickers show and record in g_picker_point.
#include <QList>
#include <QPointF>
#include <QString>
#include <qwt_picker.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

class QwtPlotGrid;

// Bottom-axis scale draw: ticks and backbone as usual, every label empty.
class myScaleDraw : public QwtScaleDraw
{
public:
    myScaleDraw();
    ~myScaleDraw() override;
    QwtText label(double value) const override;
};

class Plot : public QwtPlot
{
    Q_OBJECT
public:
    explicit Plot(QWidget* parent = nullptr);
    ~Plot() override;

    QwtPlotGrid* plot_grid() const { return grid; }

public slots:
    // Colours and grid pens of the current display mode.
    void set_display_mode();
    // Bottom axis from 0 to the argument, automatic step.
    void set_xmax_length(double f_max_interval);
    void set_xmin_length(double f_min_interval);   // no effect
    void set_ymax_length(double f_max_interval);   // no effect
    void set_ymin_length(double f_min_interval);   // no effect
    void set_axis_x_interval(double f_interval);   // no effect
    // Left axis of the spectrum screen: six lines from the reference offset down by the
    // grid step of g_spectrum_setting. The argument is not used.
    void set_axis_y_interval(double f_interval);

private:
    myScaleDraw* scale_draw;
    QwtPlotGrid* grid;
};

// The limit line of the trace screens: drawn in steps with a yellow dot at each point,
// in the limit colour of the display mode (trace_screen_style::limit_color). It is a
// plot item of its own kind, so that whoever looks at a plot can tell it from the
// trace curves.
class LimitCurve : public QwtPlotCurve
{
public:
    static constexpr int k_rtti = QwtPlotItem::Rtti_PlotUserItem + 1;
    explicit LimitCurve(int mode);
    ~LimitCurve() override;
    int rtti() const override;
};

// Foreground (axis texts) and background colours of the plot in display mode m.
QColor plot_foreground(int mode);
QColor plot_background(int mode);
// The canvas under the traces and its dotted grid in display mode m (g_scheme_colours).
QColor plot_canvas(int mode);
QColor plot_grid_colour(int mode);

// The six major ticks of the spectrum's left axis, top first: the whole-dB part of
// offset_db (truncated toward zero) stepping down by 20, 10 or 1 dB for grid_type_idx
// 0, 1 or 2 (another index takes 20 dB). -25.7 with index 1 gives -25 ... -75.
QList<double> spectrum_y_ticks(double offset_db, int grid_type_idx);

// Absolute x of a plot position in measurement mode `mode`: start distance or start
// frequency plus pos_x, or in the spectrum mode the frequency of the trace point under
// it (index truncated and kept within the 551-point trace).
double tracker_x_value(double pos_x, int mode);

// "x[unit] y[unit]" as the tracker shows it: x with three decimals, y with two; units
// by mode (metres or feet by unit_index in the distance modes; none for VSWR).
QString tracker_label(double x, double y, int mode, int unit_index);

// The tracker text of a picker with rubber band `band` at plot position `pos`; records
// the picked point (absolute x, y) in g_picker_point.
QString tracker_text(const QPointF& pos, QwtPicker::RubberBand band);

// The plot picker of the trace screens: a QwtPlotPicker whose tracker shows
// tracker_text(), on a canvas that takes no keyboard focus. Create it in place of
// QwtPlotPicker.
class TrackerPicker : public QwtPlotPicker
{
public:
    TrackerPicker(int x_axis, int y_axis, RubberBand band, DisplayMode tracker_mode,
                  QWidget* canvas);
    ~TrackerPicker() override;

protected:
    QwtText trackerTextF(const QPointF& pos) const override;
};
