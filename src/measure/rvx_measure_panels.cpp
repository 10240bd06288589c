// Status panels, soft-key menu texts and page navigation of the measurement screen.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"
#include "widgets/trace_screen_style.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"

#include <QLabel>
#include <QPushButton>


// Moves the screen between its stacked menu pages and writes the state held in globals and members
// into labels and keys. The page setters store the page number in a member and in the stacked
// widget together, because draw_right_menu picks the keys to refresh from the member and not from
// the widget. The draw methods change widgets only, so they can be repeated freely. A page setter
// redraws nothing itself: a caller whose new page shows state has to follow it with a redraw, as
// the File key does with ui_update.
void rvx_measure::set_right_page(int page)
{
    right_menu_page = page;
    ui->sWidMeasureRightMenu->setCurrentIndex(page);
}

void rvx_measure::set_top_page(int page)
{
    top_menu_page = page;
    ui->sWidMeasureTopMenu->setCurrentIndex(page);
}

// The flag and the two widgets change together, so input_open tells which of the left panels is
// showing. The typed text stays in the field, as open_entry_panel empties it.
void rvx_measure::close_entry_panel()
{
    input_open = 0;
    ui->sWidMeasureLeftMenu->show();
    ui->sWidMeasureLeftMenuInput->hide();
}

// Empties the field on each opening, so digits left from an earlier entry can't run into the new
// one. input_value is not touched here.
void rvx_measure::open_entry_panel()
{
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    ui->edtInput->setText(QString());
    input_open = 1;
    ui->sWidMeasureLeftMenu->hide();
    ui->sWidMeasureLeftMenuInput->show();
}

void rvx_measure::draw_top_status_menu()
{
    ui->lblPwrMode->setText(measure_core::power_mode_caption(g_system_setting.power_mode_index));
}

// Refreshes the calibration state, the axis end labels and the sweep settings. The distance labels
// are written in the DTF modes only; in the other modes they keep their last text.
void rvx_measure::draw_left_status_menu()
{
    const bool cal = g_cal_on != 0;
    ui->lblCalibrationOnOff->setStyleSheet(trace_screen_style::cal_state_label(cal, current_display_mode()));
    ui->lblCalibrationOnOff->setText(cal ? QObject::tr("Cal.On") : QObject::tr("Cal.Off"));
    set_widget_background_pixmap(ui->widCalibrationOnOff,
                                 g_status_dots[current_display_mode()][cal ? 1 : 0]);

    const int m = g_measure_mode;
    const double f0 = g_signal_setting.start_freq;
    const double f1 = g_signal_setting.stop_freq;
    if (measure_core::is_dtf_mode(m)) {
        ui->lblMeasureXMin->setText(QStringLiteral("    ")
                                    + measure_core::distance_text(g_dtf_start_dist));
        ui->lblMeasureXMax->setText(measure_core::distance_text(g_dtf_stop_dist));
    } else {
        ui->lblMeasureXMin->setText(QStringLiteral("    ") + measure_core::frequency_text(f0));
        ui->lblMeasureXMax->setText(measure_core::frequency_text(f1));
        // The average reads the displayed row, which only a finished sweep may be read.
        if (m == 4 && idle) {
            // While a sweep runs this block is skipped, so the previous average stays on screen.
            ui->lblMeasureCableLossTitle->setText(QObject::tr("Average:"));
            // Page 0 holds the trace as drawn; in Data-Memory that is a difference.
            // An empty row has no average.
            const double* shown = g_trace_pages[0][4];
            // A count of 0 tells the text functions that there is nothing to average.
            const int n = shown_trace_measured() ? point_count() : 0;
            ui->lblMeasureCableLoss->setText(
                trace_display_mode == 4 ? measure_core::cable_loss_difference_average_text(shown, n)
                                        : measure_core::cable_loss_average_text(shown, n));
        }
    }
    ui->lblMeasureTitle->setText(measure_core::measure_mode_title(m));
    // The index is held to 0..5, so a points_index of 7 reads entry 5 and -1 reads entry 0.
    ui->lblMeasurePointVision->setText(g_points_text[std::min(std::max(points_index, 0), 5)]);
    ui->lblMeasureFrequencyStartVision->setText(measure_core::frequency_text(f0)
                                                + QObject::tr(" [MHz]"));
    ui->lblMeasureFrequencyEndVision->setText(measure_core::frequency_text(f1)
                                              + QObject::tr(" [MHz]"));
    if (measure_core::is_dtf_mode(m)) {
        // Only the suffix depends on unit_index; the distances are printed as stored, so they must
        // already be in that unit.
        const QString unit = unit_index == 1 ? QStringLiteral(" [Ft]") : QStringLiteral(" [m]");
        ui->lblMeasureDistanceStartVision->setText(
            (measure_core::distance_text(g_dtf_start_dist) + unit).trimmed());
        ui->lblMeasureDistanceEndVision->setText(
            (measure_core::distance_text(g_dtf_stop_dist) + unit).trimmed());
    }
    // Comes after the texts above are set, so that the fit sees the new ones.
    for (QLabel* label : {ui->lblMeasurePoint, ui->lblMeasurePointVision,
                          ui->lblMeasureFrequencyStart, ui->lblMeasureFrequencyStartVision,
                          ui->lblMeasureFrequencyEnd, ui->lblMeasureFrequencyEndVision,
                          ui->lblMeasureDistanceStart, ui->lblMeasureDistanceStartVision,
                          ui->lblMeasureDistanceEnd, ui->lblMeasureDistanceEndVision})
        trace_screen_style::fit_label_font(label, font());
}

void rvx_measure::draw_right_menu()
{
    QPushButton* const marker_keys[5] = {ui->btnMeasureMark1, ui->btnMeasureMark2, ui->btnMeasureMark3,
                                         ui->btnMeasureMark4, ui->btnMeasureMark5};
    // Done before the switch, so the marker keys are current whichever page is open.
    trace_screen_style::show_marker_keys(marker_keys, marker_on, marker_index);
    switch (right_menu_page) {
    case 6:
        ui->btnMeasureFilterSmooth->setText(smooth_on ? QObject::tr("Smooth[On]")
                                                      : QObject::tr("Smooth[Off]"));
        ui->btnMeasureFilterAverage->setText(average_on ? QObject::tr("Average[On]")
                                                        : QObject::tr("Average[Off]"));
        break;
    case 3: {
        // Held to 0..4, the valid positions in marker_on.
        const int k = std::min(std::max(marker_edit_index, 0), 4);
        const bool on = marker_on[k];
        ui->btnMeasureMarkSetOnOff->setText(on ? QObject::tr("[On]/Off") : QObject::tr("On/[Off]"));
        // M1 is the reference of the difference, so its own key is blank; k = 2 gives "M3 - M1".
        ui->btnMeasureMarkSetDiff->setText(
            k == 0 ? QString() : QStringLiteral("M%1 - M1").arg(k + 1));
        // Editing, difference, peak and valley need a marker that is on. The On/Off key is left
        // enabled, as it is the way to turn the marker on.
        ui->btnMeasureMarkSetEdit->setEnabled(on);
        ui->btnMeasureMarkSetDiff->setEnabled(on);
        ui->btnMeasureMarkSetPeak->setEnabled(on);
        ui->btnMeasureMarkSetValley->setEnabled(on);
        break;
    }
    case 4:
        ui->btnMeasureLimitSingleSeg->setEnabled(limit_on);
        ui->btnMeasureLimitMultiSeg->setEnabled(limit_on);
        ui->btnMeasureLimitAlarm->setEnabled(limit_on);
        break;
    default:
        break;
    }
}

// The caption puts the present quantity first: RL in modes 0 and 2, SWR in modes 1 and 3. Any
// other mode, cable loss included, has no counterpart and gets a blank key.
void rvx_measure::draw_bottom_menu()
{
    switch (g_measure_mode) {
    case 0:
    case 2:
        ui->btnMeasureModeSwitch->setText(QObject::tr("RL/SWR"));
        break;
    case 1:
    case 3:
        ui->btnMeasureModeSwitch->setText(QObject::tr("SWR/RL"));
        break;
    default:
        ui->btnMeasureModeSwitch->setText(QString());
        break;
    }
}

void rvx_measure::on_btnMeasureFile_clicked()
{
    // A second press of the File key closes its page again by returning to page 0.
    set_right_page(right_menu_page == 7 ? 0 : 7);
    close_entry_panel();
    ui_update();
}

// Changes the page only: an open entry panel stays open and nothing is redrawn. The other Back
// keys below forward here, so a change affects them too.
void rvx_measure::on_btnMeasureFileBack_clicked()
{
    set_right_page(0);
}

void rvx_measure::on_btnMeasureDisplayBack_clicked()
{
    on_btnMeasureFileBack_clicked();
}

void rvx_measure::on_btnMeasureMarkBack_clicked()
{
    on_btnMeasureFileBack_clicked();
}

void rvx_measure::on_btnMeasureLimitBack_clicked()
{
    on_btnMeasureFileBack_clicked();
}
