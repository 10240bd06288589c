#include "widgets/trace_screen_style.h"

#include "widgets/plot.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPen>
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

const QRgb text_rgb[4] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255),
                          qRgb(206, 128, 0)};
const QRgb window_rgb[4] = {qRgb(240, 240, 240), qRgb(240, 240, 240), qRgb(54, 53, 51),
                            qRgb(54, 53, 51)};

const Qt::GlobalColor curve_colours[4][4] = {
    {Qt::blue, Qt::red, Qt::darkGray, Qt::gray},
    {Qt::blue, Qt::red, Qt::darkGray, Qt::gray},
    {Qt::green, Qt::red, Qt::yellow, Qt::gray},
    {Qt::green, Qt::red, Qt::yellow, Qt::gray},
};

const Qt::GlobalColor marker_colours[4] = {Qt::blue, Qt::blue, Qt::green, Qt::green};

const char* const info_label_styles[4] = {
    "QLabel{color:rgb(255,255,255);background-color:DarkGreen;}",
    "QLabel{color:rgb(0,0,0);background-color:rgb(153,153,153);}",
    "QLabel{color:rgb(255,255,255);background-color:rgb(80,80,80);}",
    "QLabel{color:rgb(206,128,0);background-color:rgb(80,80,80);}",
};

const char* const menu_button_styles[4] = {
    "QPushButton{color:rgb(255,255,255);background-color:rgb(0,64,152);border-style:flat;}"
    "QPushButton:disabled{color:rgb(160,184,220);}QPushButton:focus{color:white;background:rgb(80,70,60);}",
    "QPushButton{color:rgb(0,0,0);background-color:rgb(221,221,221);border-style:flat;}"
    "QPushButton:disabled{color:rgb(96,96,96);}QPushButton:focus{color:white;background:rgb(110,100,90);}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(80,80,80);border-style:flat;}"
    "QPushButton:disabled{color:rgb(176,176,176);}QPushButton:focus{color:white;background:rgb(140,130,120);}",
    "QPushButton{color:rgb(206,128,0);background-color:rgb(80,80,80);border-style:flat;}"
    "QPushButton:disabled{color:rgb(168,150,120);}QPushButton:focus{color:white;background:rgb(130,115,100);}",
};

const char* const caption_label_styles[4] = {
    "QLabel{color:rgb(0,0,0);}",
    "QLabel{color:rgb(0,0,0);}",
    "QLabel{color:rgb(255,255,255);}",
    "QLabel{color:rgb(206,128,0);}",
};

const char* const flat_button_styles[4] = {
    "QPushButton{color:rgb(255,255,255);background-color:rgb(0,64,152);border-style:flat;}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(153,153,153);border-style:flat;}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(80,80,80);border-style:flat;}",
    "QPushButton{color:rgb(206,128,0);background-color:rgb(80,80,80);border-style:flat;}",
};

} // namespace

QString info_label(int mode) { return QString::fromLatin1(info_label_styles[checked(mode)]); }
QString menu_button(int mode) { return QString::fromLatin1(menu_button_styles[checked(mode)]); }
QString caption_label(int mode) { return QString::fromLatin1(caption_label_styles[checked(mode)]); }
QString flat_button(int mode) { return QString::fromLatin1(flat_button_styles[checked(mode)]); }
QString status_label() { return QStringLiteral("QLabel{color:white;}"); }

QColor curve_color(int mode, int curve)
{
    return QColor(curve_colours[checked(mode)][curve >= 0 && curve < 4 ? curve : 0]);
}

QColor marker_color(int mode)
{
    return QColor(marker_colours[checked(mode)]);
}

void apply_plot_colours(int mode, QWidget* screen, Plot* plot, QwtPlotCurve* const curves[4],
                        QwtPlotMarker* const markers[5], QwtPlotPicker* picker)
{
    const int m = checked(mode);
    QPalette pal = screen->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(group, QPalette::Text, QBrush(QColor(text_rgb[m])));
        pal.setBrush(group, QPalette::WindowText, QBrush(QColor(text_rgb[m])));
        pal.setBrush(group, QPalette::Window, QBrush(QColor(window_rgb[m])));
    }
    screen->setPalette(pal);

    plot->set_display_mode();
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
