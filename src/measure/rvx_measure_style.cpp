// Colour schemes of the measurement screen: its own palette and style-sheet tables,
// the plot items' pens and the title bar.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/measure_core.h"
#include "measure/measure_deps.h"

#include "app/state_settings.h"

#include <QPainter>
#include <QPixmap>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

namespace {

const QRgb measure_text_rgb[4] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255),
                                  qRgb(206, 128, 0)};
const QRgb measure_window_rgb[4] = {qRgb(240, 240, 240), qRgb(240, 240, 240), qRgb(54, 53, 51),
                                    qRgb(54, 53, 51)};

const char* const panel_label_styles[4] = {
    "QLabel{color:rgb(255,255,255);background-color:DarkGreen;}",
    "QLabel{color:rgb(0,0,0);background-color:rgb(153,153,153);}",
    "QLabel{color:rgb(255,255,255);background-color:rgb(80,80,80);}",
    "QLabel{color:rgb(206,128,0);background-color:rgb(80,80,80);}",
};

const char* const soft_key_styles[4] = {
    "QPushButton{color:rgb(255,255,255);background-color:rgb(0,64,152);border-style:flat;}"
    "QPushButton:disabled{color:gray;}QPushButton:focus{color:white;background:rgb(80,70,60);}",
    "QPushButton{color:rgb(0,0,0);background-color:rgb(221,221,221);border-style:flat;}"
    "QPushButton:disabled{color:gray;}QPushButton:focus{color:white;background:rgb(110,100,90);}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(80,80,80);border-style:flat;}"
    "QPushButton:disabled{color:gray;}QPushButton:focus{color:white;background:rgb(140,130,120);}",
    "QPushButton{color:rgb(206,128,0);background-color:rgb(80,80,80);border-style:flat;}"
    "QPushButton:disabled{color:gray;}QPushButton:focus{color:white;background:rgb(170,160,150);}",
};

const char* const plain_label_styles[4] = {
    "QLabel{color:rgb(0,0,0);}",
    "QLabel{color:rgb(0,0,0);}",
    "QLabel{color:rgb(255,255,255);}",
    "QLabel{color:rgb(206,128,0);}",
};

const char* const switch_key_styles[4] = {
    "QPushButton{color:rgb(255,255,255);background-color:rgb(0,64,152);border-style:flat;}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(153,153,153);border-style:flat;}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(80,80,80);border-style:flat;}",
    "QPushButton{color:rgb(206,128,0);background-color:rgb(80,80,80);border-style:flat;}",
};

QPalette base_palette(const QColor& base, const QColor& text)
{
    QPalette p(base);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Text, text);
    }
    return p;
}

} // namespace

void rvx_measure::apply_form_palettes()
{
    const QPalette grey_key = base_palette(QColor(100, 100, 100), Qt::white);
    const QPalette switch_key = base_palette(QColor(0, 170, 255), Qt::black);
    const QPalette white_panel = base_palette(QColor(255, 255, 255), Qt::black);
    const QPalette grey_panel = base_palette(QColor(125, 125, 125), Qt::white);
    const QPalette input_title = base_palette(QColor(255, 170, 0), Qt::black);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b != ui->btnSideBarSwitch && b != ui->btnBatteryStatus)
            b->setPalette(grey_key);
    }
    ui->btnSideBarSwitch->setPalette(switch_key);
    for (QWidget* w : {static_cast<QWidget*>(ui->sWidMeasureLeftMenu),
                       static_cast<QWidget*>(ui->sWidMeasureRightMenu),
                       static_cast<QWidget*>(ui->sWidMeasurePageSystem),
                       static_cast<QWidget*>(ui->sWidMeasurePageDisplay),
                       static_cast<QWidget*>(ui->sWidMeasurePageMark),
                       static_cast<QWidget*>(ui->edtInput)})
        w->setPalette(white_panel);
    for (QWidget* w : ui->pgModeInfo->findChildren<QWidget*>())
        w->setPalette(grey_panel);
    ui->lbledtTitle->setPalette(input_title);
}

void rvx_measure::system_set_display_mode(QWidget* obj)
{
    Q_UNUSED(obj);
    const int m = current_display_mode();
    display_mode = m;
    trace_scheme = m;

    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(group, QPalette::Text, QBrush(QColor(measure_text_rgb[m])));
        pal.setBrush(group, QPalette::WindowText, QBrush(QColor(measure_text_rgb[m])));
        pal.setBrush(group, QPalette::Window, QBrush(QColor(measure_window_rgb[m])));
    }
    setPalette(pal);

    plot->set_display_mode();
    for (int i = 0; i < 4; ++i)
        trace_curves[i]->setPen(QPen(QColor(measure_core::trace_pen_colour(m, i)), 1, Qt::SolidLine));
    const QColor marker_colour(measure_core::marker_pen_colour(m));
    for (QwtPlotMarker* item : marker_items) {
        item->setLinePen(QPen(QBrush(marker_colour), 0, Qt::DashDotLine, Qt::SquareCap,
                              Qt::BevelJoin));
        QwtText label = item->label();
        label.setColor(marker_colour);
        item->setLabel(label);
    }
    picker->setRubberBandPen(QPen(marker_colour, 1, Qt::SolidLine));
    picker->setTrackerPen(QPen(marker_colour, 1, Qt::SolidLine));

    const QString panel = QString::fromLatin1(panel_label_styles[m]);
    QList<QWidget*> panel_labels = {ui->lbledtTitle};
    for (int k = 0; k < 5; ++k) {
        panel_labels << findChild<QWidget*>(QStringLiteral("lblLmtX%1").arg(k))
                     << findChild<QWidget*>(QStringLiteral("lblLmtY%1").arg(k))
                     << findChild<QWidget*>(QStringLiteral("lblMark1%1").arg(k + 1))
                     << findChild<QWidget*>(QStringLiteral("lblMark2%1").arg(k + 1));
    }
    panel_labels << ui->lblMeasurePoint << ui->lblMeasurePointVision << ui->lblMeasureFrequencyStart
                 << ui->lblMeasureFrequencyStartVision << ui->lblMeasureFrequencyEnd
                 << ui->lblMeasureFrequencyEndVision << ui->lblMeasureDistanceStart
                 << ui->lblMeasureDistanceStartVision << ui->lblMeasureDistanceEnd
                 << ui->lblMeasureDistanceEndVision;
    for (QWidget* w : panel_labels)
        w->setStyleSheet(panel);

    const QString keys = QString::fromLatin1(soft_key_styles[m]);
    for (QPushButton* b : ui->pgOperate->findChildren<QPushButton*>())
        b->setStyleSheet(keys);
    for (QPushButton* b : ui->sWidMeasureRightMenu->findChildren<QPushButton*>())
        b->setStyleSheet(keys);
    for (QPushButton* b : ui->sWidMeasureLeftMenuInput->findChildren<QPushButton*>())
        b->setStyleSheet(keys);

    const QString plain = QString::fromLatin1(plain_label_styles[m]);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblMeasureTitle),
                       static_cast<QWidget*>(ui->lblMeasureCableLossTitle),
                       static_cast<QWidget*>(ui->lblMeasureCableLoss),
                       static_cast<QWidget*>(ui->lblMeasureXMin),
                       static_cast<QWidget*>(ui->lblMeasureUnitConversion),
                       static_cast<QWidget*>(ui->lblMeasureXMax)})
        w->setStyleSheet(plain);
    ui->btnSideBarSwitch->setStyleSheet(QString::fromLatin1(switch_key_styles[m]));
    const QString white = QStringLiteral("QLabel{color:white;}");
    ui->lblPwrMode->setStyleSheet(white);
    ui->lblBusyMark->setStyleSheet(white);
    ui->lblTime->setStyleSheet(white);
}

void rvx_measure::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const int m = current_display_mode();
    display_mode = m;
    const QPixmap title(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(m));
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), 30), title);
}
