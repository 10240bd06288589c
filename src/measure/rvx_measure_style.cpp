// Colour schemes of the measurement screen: the form palettes, the shared trace-screen
// colours and style sheets on its widgets, and the title bar.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"

#include "app/state/state_settings.h"
#include "widgets/trace_screen_style.h"

#include <QPainter>
#include <QPixmap>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

namespace {

// QPalette(base) derives the remaining roles from the one colour, window background included. The
// three text roles are then overridden in each colour group, Disabled too, so a disabled key keeps
// the same text colour instead of a derived grey.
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
        // The side bar switch gets its own palette just below, and the battery key keeps the one
        // it already has.
        if (b != ui->btnSideBarSwitch && b != ui->btnBatteryStatus)
            b->setPalette(grey_key);
    }
    ui->btnSideBarSwitch->setPalette(switch_key);
    // The casts give the braced list a single element type; with mixed widget classes it could not
    // be deduced.
    for (QWidget* w : {static_cast<QWidget*>(ui->sWidMeasureLeftMenu),
                       static_cast<QWidget*>(ui->sWidMeasureRightMenu),
                       static_cast<QWidget*>(ui->sWidMeasurePageSystem),
                       static_cast<QWidget*>(ui->sWidMeasurePageDisplay),
                       static_cast<QWidget*>(ui->sWidMeasurePageMark),
                       static_cast<QWidget*>(ui->edtInput)})
        w->setPalette(white_panel);
    // findChildren searches all nesting levels, so widgets inside sub-layouts or frames of the
    // page are covered, but the page itself is not.
    for (QWidget* w : ui->pgModeInfo->findChildren<QWidget*>())
        w->setPalette(grey_panel);
    ui->lbledtTitle->setPalette(input_title);
}

// Applies the scheme that current_display_mode() reports; the argument plays no part. The mode
// goes into display_mode and also into trace_scheme, from which draw_lmt_ypos later picks the
// limit line's pen, so both must be set before the next redraw.
void rvx_measure::system_set_display_mode(QWidget* obj)
{
    Q_UNUSED(obj);
    const int m = current_display_mode();
    display_mode = m;
    trace_scheme = m;
    trace_screen_style::apply_plot_colours(m, this, plot, trace_curves, marker_items, picker);

    const QString panel = trace_screen_style::info_label(m);
    const QString readout = trace_screen_style::readout_label(m);
    // Limit labels count from 0 and marker labels from 1: k = 2 gives lblLmtX2, lblLmtY2,
    // lblMark13 and lblMark23. A name the form does not have is skipped by the null test.
    for (int k = 0; k < 5; ++k)
        for (const QString& name : {QStringLiteral("lblLmtX%1").arg(k), QStringLiteral("lblLmtY%1").arg(k),
                                    QStringLiteral("lblMark1%1").arg(k + 1), QStringLiteral("lblMark2%1").arg(k + 1)})
            if (QWidget* w = findChild<QWidget*>(name))
                w->setStyleSheet(readout);
    QList<QWidget*> panel_labels = {ui->lbledtTitle};
    panel_labels << ui->lblMeasurePoint << ui->lblMeasurePointVision << ui->lblMeasureFrequencyStart
                 << ui->lblMeasureFrequencyStartVision << ui->lblMeasureFrequencyEnd
                 << ui->lblMeasureFrequencyEndVision << ui->lblMeasureDistanceStart
                 << ui->lblMeasureDistanceStartVision << ui->lblMeasureDistanceEnd
                 << ui->lblMeasureDistanceEndVision;
    for (QWidget* w : panel_labels)
        w->setStyleSheet(panel);

    const QString keys = trace_screen_style::menu_button(m);
    for (QPushButton* b : ui->pgOperate->findChildren<QPushButton*>())
        b->setStyleSheet(keys);
    for (QPushButton* b : ui->sWidMeasureRightMenu->findChildren<QPushButton*>())
        b->setStyleSheet(keys);
    for (QPushButton* b : ui->sWidMeasureLeftMenuInput->findChildren<QPushButton*>())
        b->setStyleSheet(keys);

    const QString plain = trace_screen_style::caption_label(m);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblMeasureTitle),
                       static_cast<QWidget*>(ui->lblMeasureCableLossTitle),
                       static_cast<QWidget*>(ui->lblMeasureCableLoss),
                       static_cast<QWidget*>(ui->lblMeasureXMin),
                       static_cast<QWidget*>(ui->lblMeasureUnitConversion),
                       static_cast<QWidget*>(ui->lblMeasureXMax)})
        w->setStyleSheet(plain);
    // Styled after the key loops, so the flat look stands even if one of the pages above contains
    // the switch.
    ui->btnSideBarSwitch->setStyleSheet(trace_screen_style::flat_button(m));
    ui->edtInput->setStyleSheet(field_style(m));
    const QString status = trace_screen_style::status_label(m);
    ui->lblPwrMode->setStyleSheet(status);
    ui->lblBusyMark->setStyleSheet(status);
    ui->lblTime->setStyleSheet(status);
}

void rvx_measure::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // A repaint refreshes display_mode and the title picture, while the style sheets and
    // trace_scheme change in system_set_display_mode. The picture is stretched to the window's
    // width and a fixed height of 30 pixels.
    const int m = current_display_mode();
    display_mode = m;
    const QPixmap title(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(m));
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), 30), title);
}
