// Plot widget: display-mode colours, bottom axis without numbers, the spectrum's y
// scale, and the tracker text with the picked point.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "widgets/plot.h"
#include "widgets/screen_checks.h"
#include "widgets/trace_screen_style.h"
#include "widgets_test_util.h"

#include <QPushButton>
#include <QtTest>
#include <memory>
#include <cmath>
#include <limits>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

namespace {
// Reaches the picker's tracker text as Qwt does.
struct probe_picker : TrackerPicker {
    using TrackerPicker::TrackerPicker;
    // trackerTextF is a protected member in Qwt's plot picker, so only a derived class can call
    // it; the QwtText it returns is reduced to its plain string.
    QString text(const QPointF& p) const { return trackerTextF(p).text(); }
};
} // namespace

namespace {
// caption_colors takes the colour at the left edge for the background.
QLabel* centred_label(const QString& text)
{
    // The label has no parent, so the caller owns it. Left-aligned text could reach the edge pixel
    // from which the background is read, hence the centring.
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

// Plot and tracker take their settings from globals, and the tests run in one process in the order
// declared. A test that changes a global therefore sets what it needs first and puts back a
// neutral value at its end, or works within a display_mode_scope.
class tst_widgets_plot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        load_default_system_para();
        load_default_spectrum_para();
        // The spectrum axis gets a known value at every index, 500 + 2 i, so a tracker test can
        // tell from the frequency which point was picked: 522 is index 11.
        for (int i = 0; i < 8192; ++i)
            g_x_axis[i] = 500.0 + i * 2.0;
    }

    void colours_follow_the_display_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("fg");
        QTest::addColumn<QColor>("bg");
        // The colours are written out here rather than taken from plot_foreground and
        // plot_background, so a change in those tables shows up as a failure.
        QTest::newRow("default colors") << 0 << QColor(0, 0, 0) << QColor(240, 240, 240);
        QTest::newRow("black-white") << 1 << QColor(0, 0, 0) << QColor(240, 240, 240);
        QTest::newRow("high contrast") << 2 << QColor(255, 255, 255) << QColor(54, 53, 51);
        QTest::newRow("night vision") << 3 << QColor(255, 188, 100) << QColor(54, 53, 51);
    }
    void colours_follow_the_display_mode()
    {
        QFETCH(int, mode);
        QFETCH(QColor, fg);
        QFETCH(QColor, bg);
        display_mode_scope scope(mode);
        Plot plot;
        // Qt draws from a different palette group when a window loses focus or a widget is
        // disabled; setting only the active one would change the plot's colours at that moment.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(plot.palette().color(group, QPalette::Text), fg);
            QCOMPARE(plot.palette().color(group, QPalette::WindowText), fg);
            QCOMPARE(plot.palette().color(group, QPalette::Window), bg);
        }
        // The scale is a widget of its own inside the plot, so its palette is checked apart from
        // the plot's.
        QCOMPARE(plot.axisWidget(QwtPlot::yLeft)->palette().color(QPalette::WindowText), fg);
        QCOMPARE(plot.plot_grid()->majorPen().style(), Qt::DotLine);
        QCOMPARE(plot.plot_grid()->minorPen().style(), Qt::DotLine);
        QCOMPARE(plot.plot_grid()->majorPen().color(), plot_grid_colour(mode));
        QCOMPARE(plot.canvasBackground().color(), plot_canvas(mode));
        QVERIFY(plot.autoReplot());
    }

    // The trace colour table against the plot of its mode: curves and markers 3:1 on the
    // canvas, the axis numbers 4.5:1 on the plot; and the trace screens' sheets, drawn, 4.5:1.
    void trace_colours_stand_out_from_their_plot_data() { add_display_mode_rows(); }
    void trace_colours_stand_out_from_their_plot()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        const QColor behind = plot_canvas(mode);
        QStringList problems;
        // Shortfalls are collected rather than failing at once, so one run names every bad pair of
        // a mode with its measured contrast.
        auto need = [&](const QString& what, const QColor& fg, const QColor& bg, double least) {
            const double r = contrast_ratio(fg, bg);
            if (r < least)
                problems << QStringLiteral("%1 %2 on %3: %4").arg(what, fg.name(), bg.name()).arg(r, 0, 'f', 2);
        };
        for (int c = 0; c < 4; ++c)
            need(QStringLiteral("curve %1").arg(c), trace_screen_style::curve_color(mode, c), behind, 3.0);
        need(QStringLiteral("marker"), trace_screen_style::marker_color(mode), behind, 3.0);
        need(QStringLiteral("limit line"), trace_screen_style::limit_color(mode, false), behind, 3.0);
        need(QStringLiteral("crossed limit line"), trace_screen_style::limit_color(mode, true), behind, 3.0);
        need(QStringLiteral("axis"), plot_foreground(mode), plot_background(mode), 4.5);
        const QPair<QString, QWidget*> drawn[3] = {
            {trace_screen_style::info_label(mode), centred_label(QStringLiteral("6000 [MHz]"))},
            {trace_screen_style::menu_button(mode), new QPushButton(QStringLiteral("Home"))},
            {trace_screen_style::flat_button(mode), new QPushButton(QStringLiteral(">"))}};
        for (const auto& d : drawn) {
            // The widgets are created without a parent in the array above; each is taken over here
            // and deleted at the end of its turn.
            std::unique_ptr<QWidget> w(d.second);
            w->setStyleSheet(d.first);
            w->resize(100, 30);
            // grab() draws the widget without showing it, so the colours measured are those the
            // style sheet really produces. The pair holds the background first and the text colour
            // second.
            const auto colors = caption_colors(w->grab().toImage());
            need(d.first, colors.second, colors.first, 4.5);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A limit line, plain or in alarm, meets the traces and marker lines of its plot: its
    // colour is none of theirs in any mode, the spectrum's red trace included.
    void limit_lines_are_told_from_every_trace_data() { add_display_mode_rows(); }
    void limit_lines_are_told_from_every_trace()
    {
        QFETCH(int, mode);
        QStringList problems;
        for (bool alarm : {false, true}) {
            const QColor limit = trace_screen_style::limit_color(mode, alarm);
            // The spectrum's red is added by hand because it is not one of the four curve colours
            // that the loop below asks for.
            QVector<QPair<QString, QColor>> lines{{QStringLiteral("marker"), trace_screen_style::marker_color(mode)},
                                                  {QStringLiteral("red trace"), QColor(Qt::red)}};
            for (int c = 0; c < 4; ++c)
                lines.append({QStringLiteral("curve %1").arg(c), trace_screen_style::curve_color(mode, c)});
            for (const auto& line : lines) {
                // Contrast only compares brightness, and two hues of equal brightness have a
                // contrast near 1 though the eye tells them apart. Lines that cross are therefore
                // judged by colour difference.
                const double d = screen_checks::colour_difference(limit, line.second);
                if (d < screen_checks::k_line_colour_difference)
                    problems << QStringLiteral("%1 limit %2 and %3 %4: %5")
                                    .arg(alarm ? QStringLiteral("alarm") : QStringLiteral("plain"), limit.name(),
                                         line.first, line.second.name())
                                    .arg(d, 0, 'f', 0);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        // The limit line of the screens draws in the plain colour and is known as a limit line.
        display_mode_scope scope(mode);
        LimitCurve line(mode);
        QCOMPARE(line.pen().color(), trace_screen_style::limit_color(mode, false));
        // Qwt identifies plot items by their rtti value, so a kind of its own lets code pick the
        // limit lines out from the ordinary curves attached to the same plot.
        QCOMPARE(line.rtti(), LimitCurve::k_rtti);
        // With steps the line jumps from one limit to the next; joined points would draw a slope
        // between them.
        QCOMPARE(line.style(), QwtPlotCurve::Steps);
    }

    // Every line of the trace screens crosses the dotted grid: each at 3:1 against it,
    // and the grid at 3:1 on the canvas (night vision's orange grid was as light as its
    // yellow load curve).
    void trace_lines_stand_out_from_the_grid_data() { add_display_mode_rows(); }
    void trace_lines_stand_out_from_the_grid()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        Plot plot;
        // The grid colour is read from a real plot's pen, so the test covers what is drawn and not
        // just the colour table.
        const QColor grid = plot.plot_grid()->majorPen().color();
        QStringList problems;
        auto need = [&](const QString& what, const QColor& fg, const QColor& bg) {
            const double r = contrast_ratio(fg, bg);
            if (r < screen_checks::k_graphic_contrast)
                problems << QStringLiteral("%1 %2 on %3: %4").arg(what, fg.name(), bg.name()).arg(r, 0, 'f', 2);
        };
        // The grid is held from both sides: far enough from the canvas to be seen, and far enough
        // from the lines not to hide them. By the WCAG formula, 127, 83, 21 on black gives about
        // 3.15, so a line lighter than that grid needs about 9.5 against the canvas.
        need(QStringLiteral("grid"), grid, plot.canvasBackground().color());
        for (int c = 0; c < 4; ++c)
            need(QStringLiteral("curve %1").arg(c), trace_screen_style::curve_color(mode, c), grid);
        need(QStringLiteral("marker"), trace_screen_style::marker_color(mode), grid);
        need(QStringLiteral("limit line"), trace_screen_style::limit_color(mode, false), grid);
        need(QStringLiteral("crossed limit line"), trace_screen_style::limit_color(mode, true), grid);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void mode_change_recolours_an_existing_plot()
    {
        display_mode_scope scope(0);
        Plot plot;
        g_system_setting.display_mode_index = 3;
        // Changing the global does nothing to a plot that already exists; this call makes it read
        // the mode again and recolour background, canvas and grid.
        plot.set_display_mode();
        QCOMPARE(plot.palette().color(QPalette::Window), QColor(54, 53, 51));
        QCOMPARE(plot.canvasBackground().color(), QColor(0, 0, 0));
        QCOMPARE(plot.plot_grid()->majorPen().color(), QColor(127, 83, 21));
    }

    void bottom_axis_spans_without_numbers()
    {
        Plot plot;
        plot.set_xmax_length(1500);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 1500.0);
        QVERIFY(plot.axisScaleDraw(QwtPlot::xBottom)->label(750.0).text().isEmpty());
        // Only the numbers are gone. The major ticks have to stay, because the grid draws its
        // vertical lines at them.
        QVERIFY(!plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick).isEmpty());
        // These are copies on purpose: axisScaleDiv returns a reference, and comparing through
        // that would compare the axis with itself after the calls.
        const QwtScaleDiv before = plot.axisScaleDiv(QwtPlot::xBottom);
        const QwtScaleDiv left_before = plot.axisScaleDiv(QwtPlot::yLeft);
        plot.set_xmin_length(100);
        plot.set_ymax_length(5);
        plot.set_ymin_length(-5);
        plot.set_axis_x_interval(10);
        // The four setters above leave both axes as they were; of the calls in this test only
        // set_xmax_length moves the bottom axis.
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom), before);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft), left_before);
    }

    void spectrum_ticks_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("grid");
        QTest::addColumn<QList<double>>("ticks");
        // The offset loses its decimals toward zero, so -25.7 gives -25 and not -26. Six ticks
        // then run down in steps of 10, ending at -25 - 5 * 10 = -75.
        QTest::newRow("-25.7 by 10") << -25.7 << 1 << QList<double>{-25, -35, -45, -55, -65, -75};
        QTest::newRow("0.04 by 1") << 0.04 << 2 << QList<double>{0, -1, -2, -3, -4, -5};
        QTest::newRow("5.99 keeps 5") << 5.99 << 0 << QList<double>{5, -15, -35, -55, -75, -95};
        // Cutting toward zero also keeps a small negative offset at 0; rounding down would start
        // the scale at -1.
        QTest::newRow("-0.05 gives 0") << -0.05 << 1 << QList<double>{0, -10, -20, -30, -40, -50};
        // Index 0 stands for steps of 20, 1 for 10 and 2 for 1. An index outside these falls back
        // to 20, so the last tick is 0 - 5 * 20 = -100.
        QTest::newRow("unknown grid index takes 20") << 0.0 << 7 << QList<double>{0, -20, -40, -60, -80, -100};
        QTest::newRow("not a number") << std::nan("") << 1 << QList<double>{0, -10, -20, -30, -40, -50};
        // Near 1e300 a double cannot express a step of 10, so all six ticks would be the same
        // number. Capped at 1e6 they stay distinct.
        QTest::newRow("huge offset stays finite") << 1e300 << 1 << QList<double>{1e6, 1e6 - 10, 1e6 - 20,
                                                                                  1e6 - 30, 1e6 - 40, 1e6 - 50};
    }
    void spectrum_ticks()
    {
        QFETCH(double, offset);
        QFETCH(int, grid);
        QFETCH(QList<double>, ticks);
        QCOMPARE(spectrum_y_ticks(offset, grid), ticks);
    }

    void spectrum_axis_takes_the_ticks_whatever_the_argument()
    {
        Plot plot;
        g_spectrum_setting.offset_db = -25.7;
        g_spectrum_setting.grid_type_idx = 1;
        // The argument has no effect: the scale comes from the offset and grid type in
        // g_spectrum_setting, so three different values must give the same axis.
        for (double arg : {0.0, 3.0, -99.0}) {
            plot.set_axis_y_interval(arg);
            const QwtScaleDiv div = plot.axisScaleDiv(QwtPlot::yLeft);
            // The ticks are listed from the top down, but the axis still has its lower bound below
            // its upper one, so the scale is not turned over.
            QCOMPARE(div.lowerBound(), -75.0);
            QCOMPARE(div.upperBound(), -25.0);
            QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), (QList<double>{-25, -35, -45, -55, -65, -75}));
            QVERIFY(div.ticks(QwtScaleDiv::MinorTick).isEmpty());
            QVERIFY(div.ticks(QwtScaleDiv::MediumTick).isEmpty());
        }
        // The offset and grid type are shared with the tests that follow, so the defaults are
        // loaded again.
        load_default_spectrum_para();
    }

    void tracker_text_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("picked_x");
        // Start distance 0 (metres or feet alike), start frequency 500 MHz, spectrum
        // axis 500 + 2 i MHz.
        QTest::newRow("DTF RL metres") << 0 << 0 << QPointF(12.5, -23.4) << "12.500[m] -23.40[dB]" << 12.5;
        QTest::newRow("DTF VSWR feet") << 1 << 1 << QPointF(100, 1.25) << "100.000[ft] 1.25" << 100.0;
        // In the frequency modes x counts from the start frequency: 500 + 0.25 = 500.25, shown
        // with three decimals.
        QTest::newRow("freq RL") << 2 << 0 << QPointF(0.25, -10) << "500.250[MHz] -10.00[dB]" << 500.25;
        QTest::newRow("freq VSWR") << 3 << 1 << QPointF(1, 1.5) << "501.000[MHz] 1.50" << 501.0;
        QTest::newRow("cable loss") << 4 << 0 << QPointF(2, -3.456) << "502.000[MHz] -3.46[dB]" << 502.0;
        QTest::newRow("spectrum takes the nearest point") << 5 << 1 << QPointF(10.9, -50) << "522.000[MHz] -50.00[dBm]" << 522.0;
        // 10.5 lies midway between indices 10 and 11 and takes the lower, 500 + 2 * 10 = 520. The
        // next row shows that 10.51 already takes index 11.
        QTest::newRow("spectrum halfway takes the lower point") << 5 << 0 << QPointF(10.5, -50) << "520.000[MHz] -50.00[dBm]" << 520.0;
        QTest::newRow("spectrum just past halfway") << 5 << 0 << QPointF(10.51, -50) << "522.000[MHz] -50.00[dBm]" << 522.0;
        QTest::newRow("spectrum left of the trace") << 5 << 0 << QPointF(-3, -50) << "500.000[MHz] -50.00[dBm]" << 500.0;
        // A position past the end takes the last point of the trace, 1600 MHz or index 550,
        // although g_x_axis is filled well beyond it.
        QTest::newRow("spectrum right of the trace") << 5 << 0 << QPointF(1e9, 0) << "1600.000[MHz] 0.00[dBm]" << 1600.0;
        // A NaN position has no nearest point and cannot serve as an index; it takes the first
        // point, 500 MHz.
        QTest::newRow("spectrum nowhere") << 5 << 0 << QPointF(std::nan(""), 0) << "500.000[MHz] 0.00[dBm]" << 500.0;
    }
    void tracker_text()
    {
        QFETCH(int, mode);
        QFETCH(int, unit);
        QFETCH(QPointF, pos);
        QFETCH(QString, text);
        QFETCH(double, picked_x);
        g_measure_mode = mode;
        g_system_setting.unit_index = unit;
        g_devtest_setting.start_distance = 0.0;
        g_signal_setting.start_freq = 500.0;
        Plot plot;
        probe_picker picker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                            QwtPicker::AlwaysOn, plot.canvas());
        QCOMPARE(picker.text(pos), text);
        // Building the text also records the picked point in g_picker_point, with the same x that
        // the text shows.
        QCOMPARE(g_picker_point[0], picked_x);
        // The recorded y is not rounded: the cable loss row shows -3.46 but stores -3.456.
        QCOMPARE(g_picker_point[1], pos.y());
        g_measure_mode = 0;
        g_system_setting.unit_index = 0;
    }

    void tracker_adds_the_start_distance()
    {
        g_measure_mode = 0;
        g_devtest_setting.start_distance = 10.0;
        // The leading :: is needed because this class has a test slot called tracker_text, which
        // would hide the free function. The distance shown and recorded is 10 + 2.5 = 12.5.
        QCOMPARE(::tracker_text(QPointF(2.5, -1), QwtPicker::CrossRubberBand), QStringLiteral("12.500[m] -1.00[dB]"));
        QCOMPARE(g_picker_point[0], 12.5);
        g_devtest_setting.start_distance = 0.0;
    }

    void line_rubber_bands_show_one_coordinate()
    {
        g_measure_mode = 2;
        g_signal_setting.start_freq = 500.0;
        QCOMPARE(::tracker_text(QPointF(0.25, -7.5), QwtPicker::HLineRubberBand), QStringLiteral("-7.50"));
        QCOMPARE(g_picker_point[0], 500.25); // the point is recorded all the same
        // With a line rubber band the text is the bare coordinate, without unit or start
        // frequency: 0.25 here, while the recorded point has 500.25.
        QCOMPARE(::tracker_text(QPointF(0.25, -7.5), QwtPicker::VLineRubberBand), QStringLiteral("0.25"));
        g_measure_mode = 0;
    }

    void screenshots_data() { add_display_mode_rows(); }
    void screenshots()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        Plot plot;
        plot.resize(600, 300);
        plot.set_xmax_length(100);
        // The curve swings 20 either side of -30, between -50 and -10, so this fixed scale shows
        // all of it.
        plot.setAxisScale(QwtPlot::yLeft, -60, 0);
        auto* curve = new QwtPlotCurve;
        QVector<QPointF> pts;
        for (int i = 0; i <= 100; ++i)
            pts << QPointF(i, -30 + 20 * std::sin(i / 8.0));
        curve->setSamples(pts);
        curve->setPen(QPen(Qt::yellow, 1));
        // An attached item belongs to the plot, which deletes it by default when it is destroyed,
        // so the curve is not deleted here.
        curve->attach(&plot);
        plot.show();
        plot.replot();
        save_shot(&plot, QStringLiteral("plot_mode%1").arg(mode));
        // The mode's background behind the canvas and its colour for the scale texts and
        // grid; the curve keeps its own pen.
        const QImage img = plot.grab().toImage();
        // The canvas colour must fill more than half of the whole picture, axes included; the thin
        // grid and curve leave enough of it.
        QVERIFY(pixels_of(img, plot_canvas(mode)) * 2 > img.width() * img.height());
        QVERIFY(pixels_of(img, plot_foreground(mode)) > 100);
        QVERIFY(pixels_of(img, Qt::yellow) > 100);
    }
};

QTEST_MAIN(tst_widgets_plot)
#include "tst_widgets_plot.moc"
