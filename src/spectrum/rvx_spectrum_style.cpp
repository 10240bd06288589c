// Status panels and display-mode colours of the spectrum screen.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/styling.h"
#include "measure/core/measure_core.h"
#include "widgets/trace_screen_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

// Colours and fills the fixed parts of the spectrum screen: labels, keys, title strip and status
// texts. Colouring starts from current_display_mode(), kept in display_mode_index so that later
// drawing, such as the curve and limit colours, uses the same scheme. Texts take a separate path:
// draw_info() copies the global settings and the marker, limit and filter flags into the widgets.
// Nothing here changes a measurement setting, so these methods can be called again whenever the
// state behind them has changed.
void rvx_spectrum::system_set_display_mode(QWidget* obj)
{
    Q_UNUSED(obj);
    const int m = current_display_mode();
    display_mode_index = m;
    trace_screen_style::apply_plot_colours(m, this, plot, trace_curves, marker_items, picker);

    const QString captions = trace_screen_style::caption_label(m);
    for (QLabel* l : {ui->lblSpectrumUnitConversion, ui->lblSpectrumXMin, ui->lblSpectrumXMax,
                      ui->lblSpectrumTitle, ui->lblSpectrumOffsetTitle, ui->lblSpectrumOffsetValue})
        l->setStyleSheet(captions);

    const QString info = trace_screen_style::info_label(m);
    ui->lbledtTitle->setStyleSheet(info);
    // findChildren searches at any depth, so labels nested in layouts or frames of the page are
    // styled too, and a label added to the page later needs no entry here.
    for (QLabel* l : ui->pgModeInfo->findChildren<QLabel*>())
        l->setStyleSheet(info);
    const QString readout = trace_screen_style::readout_label(m);
    for (QWidget* page : {ui->pgMarkInfo, ui->pgLmtInfo, ui->pgACP, ui->pgChnPwr, ui->pgOBW, ui->pgEBW,
                          ui->pgCNRatio}) {
        for (QLabel* l : page->findChildren<QLabel*>())
            l->setStyleSheet(readout);
    }

    const QString status = trace_screen_style::status_label(m);
    for (QLabel* l : {ui->lblPwrMode, ui->lblBusyMark, ui->lblTime})
        l->setStyleSheet(status);
    ui->btnSideBarSwitch->setStyleSheet(trace_screen_style::flat_button(m));
    ui->edtInput->setStyleSheet(field_style(m));

    // The menu keys: the bottom row, the right menu and the numeric keypad; the limit
    // value fields and the battery key keep their own look.
    const QString keys = trace_screen_style::menu_button(m);
    for (QWidget* area : {static_cast<QWidget*>(ui->sWidSpectrumPageBottom),
                          static_cast<QWidget*>(ui->sWidSpectrumRightMenu),
                          static_cast<QWidget*>(ui->sWidSpectrumLeftMenuInput)}) {
        for (QPushButton* b : area->findChildren<QPushButton*>())
            b->setStyleSheet(keys);
    }
}

void rvx_spectrum::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    display_mode_index = current_display_mode();
    // The file name is rebuilt on each paint, so a changed mode shows its own strip at the next
    // repaint. Mode 2, for instance, asks for rvx_title_2.png.
    const QPixmap title(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(display_mode_index));
    QPainter painter(this);
    // The picture is stretched to the full widget width and a fixed height of 30 pixels. A picture
    // that failed to load is a null pixmap and draws nothing.
    painter.drawPixmap(QRect(0, 0, width(), 30), title);
}

void rvx_spectrum::draw_info()
{
    draw_top_status_menu();
    draw_left_status_menu();
    draw_right_menu();
}

void rvx_spectrum::draw_top_status_menu()
{
    ui->lblPwrMode->setText(measure_core::power_mode_caption(g_system_setting.power_mode_index));
}

void rvx_spectrum::draw_left_status_menu()
{
    const spectrum_core::left_panel p = spectrum_core::left_panel_texts(g_spectrum_setting);
    ui->lblSpectrumXMin->setText(p.x_min);
    ui->lblSpectrumXMax->setText(p.x_max);
    ui->lblSpectrumTitle->setText(measure_core::measure_mode_title(g_measure_mode));
    ui->lblSpectrumOffsetValue->setText(p.offset);
    ui->lblSpectrumFrequencyStartVision->setText(p.start);
    ui->lblSpectrumFrequencyEndVision->setText(p.stop);
    ui->lblSpectrumCenterFrqVision->setText(p.center);
    ui->lblSpectrumSpanVision->setText(p.span);
    ui->lblSpectrumRBWVision->setText(p.rbw);
    ui->lblSpectrumVBWVision->setText(p.vbw);
    // Fitting comes after all texts are set, because the font has to suit the new text. The
    // screen's own font is handed in as the base for each label.
    for (QLabel* l : ui->pgModeInfo->findChildren<QLabel*>())
        trace_screen_style::fit_label_font(l, font());
}

// The marker keys are refreshed on every call, the other keys just for the page in
// right_menu_page. Pages without state-dependent keys fall to the default branch.
void rvx_spectrum::draw_right_menu()
{
    QPushButton* const marker_keys[5] = {ui->btnSpectrumMark1, ui->btnSpectrumMark2, ui->btnSpectrumMark3,
                                         ui->btnSpectrumMark4, ui->btnSpectrumMark5};
    trace_screen_style::show_marker_keys(marker_keys, marker_on, active_marker);
    switch (right_menu_page) {
    case 6:
        ui->btnSpectrumFilterSmooth->setText(smooth_on ? QObject::tr("Smooth[On]")
                                                       : QObject::tr("Smooth[Off]"));
        ui->btnSpectrumFilterAverage->setText(average_on ? QObject::tr("Average[On]")
                                                         : QObject::tr("Average[Off]"));
        break;
    case 3: {
        // With no usable selection the page describes the first marker: -1 and 5 both give k = 0,
        // while 3 stays 3. This keeps the array reads below in range.
        const int k = selected_marker >= 0 && selected_marker < 5 ? selected_marker : 0;
        ui->btnSpectrumMarkSetOnOff->setText(marker_on[k] ? QObject::tr("[On]/Off")
                                                          : QObject::tr("On/[Off]"));
        ui->btnSpectrumMarkSetDiff->setText(measure_tools::marker_diff_key_text(k));
        // Editing, delta, peak and valley need a marker that is on. The On/Off key is left out of
        // this list, since it is the way to switch the marker on again.
        for (QPushButton* b : {ui->btnSpectrumMarkSetEdit, ui->btnSpectrumMarkSetDiff,
                               ui->btnSpectrumMarkSetPeak, ui->btnSpectrumMarkSetValley})
            b->setEnabled(marker_on[k]);
        break;
    }
    case 4:
        // The limit keys follow limit_on in the same way, so segments and alarm can be chosen only
        // while the limit line is shown.
        for (QPushButton* b : {ui->btnSpectrumLimitSingleSeg, ui->btnSpectrumLimitMultiSeg,
                               ui->btnSpectrumLimitAlarm})
            b->setEnabled(limit_on);
        break;
    default:
        break;
    }
}

void rvx_spectrum::draw_bottom_menu() {}
