#include "widgets/trace_screen_style.h"

#include "widgets/plot.h"

#include "app/state/state_tables.h"
#include "app/styling.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QWidget>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

namespace trace_screen_style {

namespace {

int checked(int mode)
{
    return mode >= 0 && mode < 4 ? mode : 0;
}

// Text of the screen's palette: white in mode 0, whose unstyled labels sit on the blue
// title strip and the green panels.
QRgb screen_text(int m)
{
    return m == 0 ? qRgb(255, 255, 255) : g_scheme_colours[m].text;
}

// Curves by display mode, each at 3:1 at least on its canvas and on its grid
// (g_scheme_colours): mid shades between the light canvas and the black grid of modes 0
// and 1 (pure blue and black vanished into the grid), light ones above the dim grid on
// the black canvas of modes 2 and 3 (pure red and the mid grey were as dark as it).
const QRgb curve_colours[4][4] = {
    {qRgb(40, 90, 255), qRgb(255, 0, 0), qRgb(0, 140, 140), qRgb(128, 128, 128)},
    {qRgb(40, 90, 255), qRgb(255, 0, 0), qRgb(0, 140, 140), qRgb(128, 128, 128)},
    {qRgb(0, 255, 0), qRgb(255, 150, 150), qRgb(255, 255, 0), qRgb(180, 180, 180)},
    {qRgb(0, 255, 0), qRgb(255, 150, 150), qRgb(255, 255, 0), qRgb(180, 180, 180)},
};

const QRgb marker_colours[4] = {qRgb(40, 90, 255), qRgb(40, 90, 255), qRgb(0, 255, 0), qRgb(0, 255, 0)};

QString rgb(QRgb c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

QString info_label(int mode)
{
    const scheme_colours& c = g_scheme_colours[checked(mode)];
    return QStringLiteral("QLabel{color:%1;background-color:%2;}").arg(rgb(c.panel_text), rgb(c.panel));
}

QString menu_button(int mode) { return key_sheet(checked(mode), ":focus"); }

QString caption_label(int mode)
{
    return QStringLiteral("QLabel{color:%1;}").arg(rgb(g_scheme_colours[checked(mode)].text));
}

QString flat_button(int mode)
{
    // White on the keys' colour; mode 1's black keys would not carry the switch's white
    // arrow, so it takes the title strip's grey there.
    const int m = checked(mode);
    const scheme_colours& c = g_scheme_colours[m];
    return QStringLiteral("QPushButton{color:%1;background-color:%2;border-style:flat;}")
        .arg(rgb(m == 1 ? c.title_text : c.key_text), rgb(m == 1 ? c.title_strip : c.key));
}

QString status_label(int mode)
{
    return QStringLiteral("QLabel{color:%1;}").arg(rgb(g_scheme_colours[checked(mode)].title_text));
}

QString cal_state_label(bool calibrated, int mode)
{
    const scheme_colours& c = g_scheme_colours[checked(mode)];
    return QStringLiteral("QLabel{color:%1;}").arg(rgb(calibrated ? c.title_text : c.title_warning));
}

QColor curve_color(int mode, int curve)
{
    return QColor(curve_colours[checked(mode)][curve >= 0 && curve < 4 ? curve : 0]);
}

QColor marker_color(int mode)
{
    return QColor(marker_colours[checked(mode)]);
}

QColor limit_color(int mode, bool violated)
{
    const scheme_colours& c = g_scheme_colours[checked(mode)];
    return QColor(violated ? c.limit_alarm : c.limit);
}

void apply_screen_colours(int mode, QWidget* screen, Plot* plot)
{
    const int m = checked(mode);
    QPalette pal = screen->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(group, QPalette::Text, QBrush(QColor(screen_text(m))));
        pal.setBrush(group, QPalette::WindowText, QBrush(QColor(screen_text(m))));
        pal.setBrush(group, QPalette::Window, QBrush(QColor(g_scheme_colours[m].window)));
    }
    screen->setPalette(pal);
    plot->set_display_mode();
}

void apply_plot_colours(int mode, QWidget* screen, Plot* plot, QwtPlotCurve* const curves[4],
                        QwtPlotMarker* const markers[5], QwtPlotPicker* picker)
{
    const int m = checked(mode);
    apply_screen_colours(m, screen, plot);
    for (int i = 0; i < 4; ++i)
        curves[i]->setPen(QPen(curve_color(m, i), 1, Qt::SolidLine));
    const QColor marker = marker_color(m);
    for (int i = 0; i < 5; ++i) {
        markers[i]->setLinePen(QPen(QBrush(marker), 0, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
        QwtText label = markers[i]->label();
        label.setColor(marker);
        markers[i]->setLabel(label);
    }
    picker->setRubberBandPen(QPen(marker, 1, Qt::SolidLine));
    picker->setTrackerPen(QPen(marker, 1, Qt::SolidLine));
}

void centre_limit_value_captions(QWidget* screen)
{
    for (const char axis : {'X', 'Y'})
        for (int k = 0; k < 5; ++k)
            if (auto* key = screen->findChild<QPushButton*>(QStringLiteral("edtLmtL%1%2").arg(QLatin1Char(axis)).arg(k)))
                centre_caption_on_ink(key);
}

void fit_label_font(QLabel* label, const QFont& base)
{
    const int width = label->maximumWidth() < QWIDGETSIZE_MAX ? label->maximumWidth()
                                                              : label->width();
    const int room = width - 2 * label->margin() - 2;
    QFont font = base;
    const bool points = font.pointSizeF() > 0;
    for (int step = 0; step < 12; ++step) {
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
        if (points && font.pointSizeF() > 6.0)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else if (!points && font.pixelSize() > 8)
            font.setPixelSize(font.pixelSize() - 1);
        else
            break;
    }
    if (label->font() != font)
        label->setFont(font);
}

} // namespace trace_screen_style
