#pragma once
// The factory gain-calibration screen (debug mode): the front end set by hand, one raw
// capture at the start frequency or a level sweep over the range, both plotted and
// written to raw-data files; markers over the trace, the side number pad, the status
// line and the file keys of a trace screen.
#include "app/settings_snapshot.h"
#include "gain_cal/gain_frontend.h"

#include <QDialog>
#include <QVector>

#include <cstdint>
#include <vector>

namespace Ui {
class rvx_gain_calibration;
}
class Plot;
class QTimer;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotPicker;
class QPushButton;

class rvx_gain_calibration : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_gain_calibration(QWidget* parent = nullptr);
    ~rvx_gain_calibration() override;

    Ui::rvx_gain_calibration* ui;
    Plot* plot = nullptr;
    QwtPlotCurve* curves[4] = {};
    QwtPlotMarker* markers[5] = {};   // StackedLabelMarker
    QVector<const QwtPlotMarker*> marker_label_group;
    QwtPlotPicker* picker = nullptr;
    QTimer* status_timer = nullptr;

    bool side_bar_shown = false;
    bool idle = true;
    bool marker_on[5] = {};
    bool all_markers_on = false;
    int active_marker = 0;
    int selected_marker = 0;
    int marker_type[5] = {};
    int right_menu_page = 0;
    int input_pad_shown = 0;
    int top_info_page = 3;
    struct point { double x = 0.0, y = 0.0; };
    point marker_pos[5];
    // Position of the trace point each marker reads (the nearest to its x), which its
    // read-out and its line show; x itself keeps what the entry gave.
    double marker_shown_x[5] = {};
    int busy_step = 0;
    int points_index = 0;
    int display_mode = 0;
    int status_tick = 0;
    int battery_level = 0;
    frontend_setting frontend;
    int saved_power_mode = 0;
    int points = 500;
    bool marker_pos_set[5] = {true, true, true, true, true};
    // A Sweep or Single Scan is running: only repainting acts meanwhile.
    bool capturing = false;
    // The last raw-data file written (empty when the last capture wrote none).
    QString last_raw_file;

    // Trace-point count the markers work over.
    int marker_points() const;

public slots:
    void draw_measure_curve();
    void ui_update();
    void draw_date_time();
    void draw_battery();
    void draw_busy_info();
    void show_busy(bool busy);
    void draw_axis_labels();
    void tmr_update();
    void system_set_display_mode(QWidget* obj);
    void resize_plot();
    void draw_right_menu();
    void draw_info();
    void check_mark_lmt();
    void set_edt_input_back_focus();
    void do_uartkeypad_pressed(int index);
    void mark_select(int n);
    void get_mark_pv_data(int id, bool valley);
    void draw_mark_curve();
    void draw_mark_xpos();
    void draw_mark_info();

    void on_btnMeasureDisplay_clicked();
    void on_btnMeasureSingleRun_clicked();
    void on_btnMeasureCalibration_clicked();
    void on_btnMeasureSet_clicked();
    void on_btnMeasureScanSpeed_clicked();
    void on_btnMeasureAutoRun_clicked();
    void on_btnMeasureDtoM_clicked();
    void on_btnMeasureGetADC_clicked();
    void on_btnMeasureHome_clicked();
    void on_btnMeasureFile_clicked();
    void on_btnSideBarSwitch_clicked();
    void on_edtInput_returnPressed();
    void on_btnMeasureFileSaveImage_clicked();
    void on_btnMeasureFileSaveData_clicked();
    void on_btnMeasureFileImportData_clicked();
    void on_btnMeasureFileDel_clicked();

    void on_btnNum0_clicked();
    void on_btnNum1_clicked();
    void on_btnNum2_clicked();
    void on_btnNum3_clicked();
    void on_btnNum4_clicked();
    void on_btnNum5_clicked();
    void on_btnNum6_clicked();
    void on_btnNum7_clicked();
    void on_btnNum8_clicked();
    void on_btnNum9_clicked();
    void on_btnDot_clicked();
    void on_btnMinus_clicked();
    void on_btnClear_clicked();
    void on_btnCancel_clicked();
    void on_btnEnter_clicked();

    void on_btnMeasureMark_clicked();
    void on_btnMeasureMark1_clicked();
    void on_btnMeasureMark2_clicked();
    void on_btnMeasureMark3_clicked();
    void on_btnMeasureMark4_clicked();
    void on_btnMeasureMark5_clicked();
    void on_btnMeasureMarkOnOffAll_clicked();
    void on_btnMeasureMarkSetOnOff_clicked();
    void on_btnMeasureMarkSetEdit_clicked();
    void on_btnMeasureMarkSetDiff_clicked();
    void on_btnMeasureMarkSetPeak_clicked();
    void on_btnMeasureMarkSetValley_clicked();
    void on_btnMeasureMarkSetBack_clicked();

    void on_btnMeasureDisplayBack_clicked();
    void on_btnMeasureMarkBack_clicked();
    void on_btnMeasureLimitBack_clicked();
    void on_btnMeasureFileBack_clicked();
    void on_btnMeasureScaleBack_clicked();
    void on_btnMeasureFilterBack_clicked();

    // Keys of the trace-screen pages that have no action on this screen.
    void on_btnModeDTF_clicked() {}
    void on_btnModeVSWR_clicked() {}
    void on_btnModeFRL_clicked() {}
    void on_btnModeFSWR_clicked() {}
    void on_btnModeCRL_clicked() {}
    void on_btnMeasureModeSwitch_clicked() {}
    void on_btnMeasureLmt_clicked() {}
    void on_btnMeasureAutoScale_clicked() {}
    void on_btnMeasureDigitalFilter_clicked() {}
    void on_btnMeasureDisplayData_clicked() {}
    void on_btnMeasureDisplayMemory_clicked() {}
    void on_btnMeasureDisplayDandM_clicked() {}
    void on_btnMeasureDisplayDaddM_clicked() {}
    void on_btnMeasureDisplayDsubM_clicked() {}
    void on_btnMeasureLimitOnOff_clicked() {}
    void on_btnMeasureLimitSingleSeg_clicked() {}
    void on_btnMeasureLimitMultiSeg_clicked() {}
    void on_btnMeasureLimitAlarm_clicked() {}
    void on_edtLmtLX0_clicked() {}
    void on_edtLmtLX1_clicked() {}
    void on_edtLmtLX2_clicked() {}
    void on_edtLmtLX3_clicked() {}
    void on_edtLmtLX4_clicked() {}
    void on_edtLmtLY0_clicked() {}
    void on_edtLmtLY1_clicked() {}
    void on_edtLmtLY2_clicked() {}
    void on_edtLmtLY3_clicked() {}
    void on_edtLmtLY4_clicked() {}
    void on_btnMeasureScaleNormal_clicked() {}
    void on_btnMeasureScaleAuto_clicked() {}
    void on_btnMeasureScaleManual_clicked() {}
    void on_btnMeasureScaleTop_clicked() {}
    void on_btnMeasureScaleBottom_clicked() {}
    void on_btnMeasureFilterSmooth_clicked() {}
    void on_btnMeasureFilterAverage_clicked() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool CheckMouseXY(QMouseEvent* event);

private:
    void type_pad_key(QPushButton* key, int qt_key, const QString& text);
    void close_pad();
    void show_right_page(int page);
    void show_top_page(int page);
    void set_capture_keys_enabled(bool enabled, bool with_single_scan);
    void show_left_values(double freq, double level);
    bool capture_into_pages();
    void restore_shared_state();

    // The settings as they were when the screen opened: Save Data and Import Data store
    // what changed of them since, and nothing else.
    std::unique_ptr<settings_snapshot> settings_at_open = std::make_unique<settings_snapshot>();
    // What opening took from the shared state, put back at Return.
    int saved_measure_mode = 0;
    std::vector<double> saved_trace_pages;
    std::vector<uint8_t> saved_trace_measured;
    std::vector<uint8_t> saved_trace_imported;
    bool shared_state_restored = false;
};
