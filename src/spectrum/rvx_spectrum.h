#pragma once
// The spectrum analyzer screen: 551-point sweeps on a worker thread, shown as a trace
// with display modes, scale, smoothing and holds, status panels, files and
// screenshots. The computing lives in spectrum_core.h; the screen wires it to the form
// (rvx_spectrum_form.h). Markers, limit lines, measurement functions, keys and numeric
// entry hook in through the slots declared under "tools".
//
// Sources by topic: lifetime, sweep cycle and page slots (rvx_spectrum.cpp), trace
// display and its pages (rvx_spectrum_trace.cpp), panels and colours
// (rvx_spectrum_style.cpp), files and screenshots (rvx_spectrum_files.cpp).
#include "spectrum/spectrum_core.h"
#include "spectrum/spectrum_functions.h"
#include "widgets/sweep_handover.h"

#include <QDialog>
#include <QLabel>
#include <QVector>

#include <vector>

class QKeyEvent;
class QPushButton;
class QMouseEvent;
class QPaintEvent;
class QTimer;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotPicker;
class Plot;
class rvx_spectrum_thread;
template <class Worker>
class rvx_worker_host;

namespace Ui {
class rvx_spectrum;
}

class rvx_spectrum : public QDialog {
    Q_OBJECT

public:
    explicit rvx_spectrum(QWidget* parent = nullptr);
    ~rvx_spectrum() override;

    struct point_xy {
        double x;
        double y;
    };
    struct marker_point {
        double index;
        double level;
    };

    // ---- state record ------------------------------------------------------------
    Ui::rvx_spectrum* ui = nullptr;
    rvx_worker_host<rvx_spectrum_thread>* worker = nullptr;  // owns the worker and its thread
    Plot* plot = nullptr;
    QwtPlotCurve* trace_curves[4] = {};
    QwtPlotMarker* marker_items[5] = {};              // StackedLabelMarker: labels never overlap
    QVector<const QwtPlotMarker*> marker_label_group; // the five, M1 keeps the top row
    QwtPlotPicker* picker = nullptr;
    QwtPlotCurve* limit_curve = nullptr;
    QTimer* status_timer = nullptr;
    int battery_level = 5;
    bool side_bar_visible = true;
    bool auto_run = false;
    bool sweep_idle = true;
    bool memory_valid = false;
    bool memory_cleared = false; // a change of range cleared the memory taken
    bool limit_on = false;
    bool limit_alarm_on = false;
    bool marker_on[5] = {false, false, false, false, false};
    bool markers_all_on = false;
    int display_page = 0;
    int display_mode = 0;
    int active_marker = 0;
    int selected_marker = 0;
    int limit_edit_point = 0;
    int limit_edit_coord = 0;
    int scale_edit_target = 0;
    int scale_mode = 0;
    int right_menu_page = 0;
    int input_panel_shown = 0;
    int top_menu_page = 3;
    int bottom_page = 0;
    point_xy limit_points[5] = {};
    // The stop frequency the limit X values were last placed under: a point there
    // follows the stop when the span changes.
    double limit_span_stop = 0.0;
    marker_point marker_state[5] = {};
    int marker_type[5] = {0, 0, 0, 0, 0};
    int limit_type = 1;
    int busy_tick = 0;
    measure_tools::y_range manual_scale[6] = {};
    int trace_type = 0;
    spectrum_core::frequency_range range_copy;
    double measure_parameters[14] = {};
    int display_mode_index = 0;
    bool smooth_on = false;
    bool average_on = false;
    int status_ticks = 0;
    int measure_function = 0;
    bool marker_moved[5] = {true, true, true, true, true};

    // What each trace curve showed at its last drawing (the holds compare with it).
    std::vector<double> shown_points[4];

    // ---- sweep hand-over ---------------------------------------------------------
    // The worker writes pages 0 and 2 and the axis during its sweep; the screen reads
    // them only once the sweep has landed. A redraw asked for during a sweep waits for
    // its end; file operations hold the automatic repetition and wait for the sweep.
    sweep_handover handover;
    bool redraw_pending = false;
    // Waits (processing events) until no sweep is in flight and holds the repetition
    // until the matching release_sweeps(); false when the sweep did not land in time.
    bool hold_sweeps();
    void release_sweeps();

    // The settings copies: reloads them, clearing every trace page when the range
    // changed (clear_on_change false takes them as they are: opening the screen and
    // after an import).
    void take_settings(bool clear_on_change);

signals:
    void go_measure();

public slots:
    // lifetime and keys
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void do_uartkeypad_pressed(int index);
    void load_para_global_to_local();
    void save_para_local_to_global();

    // panels
    void draw_info();
    void draw_top_status_menu();
    void draw_left_status_menu();
    void draw_right_menu();
    void draw_bottom_menu();
    void ui_update();
    void draw_date_time();
    void draw_battery();
    void draw_busy_info();
    void system_set_display_mode(QWidget* obj);

    // tools: markers, limit lines and measurement functions hook in here
    void check_mark_lmt();
    void draw_mode_info(int function);
    void draw_mark_xpos();
    void draw_mark_info();
    void draw_lmt_ypos();
    void draw_lmt_info();
    void get_mark_pv_data(int marker, bool valley);

    // markers
    void mark_select(int k);
    void on_btnSpectrumMark1_clicked();
    void on_btnSpectrumMark2_clicked();
    void on_btnSpectrumMark3_clicked();
    void on_btnSpectrumMark4_clicked();
    void on_btnSpectrumMark5_clicked();
    void on_btnSpectrumMarkOnOffAll_clicked();
    void on_btnSpectrumMarkSetOnOff_clicked();
    void on_btnSpectrumMarkSetEdit_clicked();
    void on_btnSpectrumMarkSetDiff_clicked();
    void on_btnSpectrumMarkSetPeak_clicked();
    void on_btnSpectrumMarkSetValley_clicked();
    void on_btnSpectrumMarkSetBack_clicked();
    void on_btnSpectrumMark_clicked();

    // limit lines
    void on_btnSpectrumLimitOnOff_clicked();
    void on_btnSpectrumLimitSingleSeg_clicked();
    void on_btnSpectrumLimitMultiSeg_clicked();
    void on_btnSpectrumLimitAlarm_clicked();
    void limit_type_select(int type);
    void edt_lmt_edit(int point, int coord);
    void on_edtLmtLX0_clicked();
    void on_edtLmtLY0_clicked();
    void on_edtLmtLX1_clicked();
    void on_edtLmtLY1_clicked();
    void on_edtLmtLX2_clicked();
    void on_edtLmtLY2_clicked();
    void on_edtLmtLX3_clicked();
    void on_edtLmtLY3_clicked();
    void on_edtLmtLX4_clicked();
    void on_edtLmtLY4_clicked();
    void on_btnSpectrumLmt_clicked();

    // numeric entry, keypad and pointer
    void on_btnEnter_clicked();
    void on_btnCancel_clicked();
    void set_edt_input_back_focus();
    void on_btnNum1_clicked();
    void on_btnNum2_clicked();
    void on_btnNum3_clicked();
    void on_btnNum4_clicked();
    void on_btnNum5_clicked();
    void on_btnNum6_clicked();
    void on_btnNum7_clicked();
    void on_btnNum8_clicked();
    void on_btnNum9_clicked();
    void on_btnNum0_clicked();
    void on_btnDot_clicked();
    void on_btnMinus_clicked();
    void on_btnClear_clicked();
    bool CheckMouseXY(QMouseEvent* event);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // trace drawing
    void draw_Spectrum_curve();
    void find_min_max_in_curve(int n, double fMinMaxVal[]);
    void check_plot_data(int nPageIdx, int nLineIdx, int n);
    void set_control_state();

    // sweep cycle
    bool do_measure();
    void resize_plot();
    void tmr_update();
    void measure_over();

    // scale, filter, display and trace-mode pages
    void set_scale_mode(int t);
    void edt_scale_edit(int id);
    void on_btnSpectrumDtoM_clicked();
    void on_btnSpectrumDisplayData_clicked();
    void on_btnSpectrumDisplayMemory_clicked();
    void on_btnSpectrumDisplayDandM_clicked();
    void on_btnSpectrumDisplayDaddM_clicked();
    void on_btnSpectrumDisplayDsubM_clicked();
    void on_btnTraceMode_ClearWhite_clicked();
    void on_btnTraceMode_MaxHold_clicked();
    void on_btnTraceMode_MinHold_clicked();
    void on_btnTraceMode_VideoAvg_clicked();
    void on_btnTraceMode_PwrAvg_clicked();
    void on_btnTraceMode_Freeze_clicked();
    void on_btnTraceMode_Back_clicked();
    void on_btnSpectrumAutoScale_clicked();
    void on_btnSpectrumScaleNormal_clicked();
    void on_btnSpectrumScaleAuto_clicked();
    void on_btnSpectrumScaleManual_clicked();
    void on_btnSpectrumScaleTop_clicked();
    void on_btnSpectrumScaleBottom_clicked();
    void on_btnSpectrumScaleBack_clicked();
    void on_btnSpectrumDigitalFilter_clicked();
    void on_btnSpectrumFilterSmooth_clicked();
    void on_btnSpectrumFilterAverage_clicked();
    void on_btnSpectrumFilterBack_clicked();

    // page slots, settings and Home
    void on_btnSpectrumModeSwitch_clicked();
    void on_btnSpectrumTraceMode_clicked();
    void on_btnSpectrumDisplay_clicked();
    void on_btnSpectrumDisplayBack_clicked();
    void on_btnSpectrumMarkBack_clicked();
    void on_btnSpectrumLimitBack_clicked();
    void on_btnSpectrumFileBack_clicked();
    void on_btnSpectrumHome_clicked();
    void on_btnSpectrumSet_clicked();
    void on_btnSpectrumAutoRun_clicked();
    void on_btnSpectrumSingleRun_clicked();
    void on_btnModeScan_clicked();
    // The measurement functions: measure once on the trace as drawn.
    void on_btnModeACP_clicked();
    void on_btnModeChanPwr_clicked();
    void on_btnModeOBW_clicked();
    void on_btnModeEBW_clicked();
    void on_btnModeCNRatio_clicked();
    void on_btnSideBarSwitch_clicked();

    // files and screenshots
    void on_btnSpectrumFile_clicked();
    void on_btnSpectrumFileSaveData_clicked();
    void on_btnSpectrumFileSaveImage_clicked();
    void on_btnSpectrumFileImportData_clicked();
    void on_btnSpectrumFileDel_clicked();

public:
    // F3 and F4.
    void take_screenshot();
    void save_data_from_key();

private:
    void show_right_page(int page);
    // Makes function f (1..5) active on top page `page`, measures it and writes `labels`.
    void run_function(int f, int page, const QList<QLabel*>& labels,
                      QStringList (*texts)(const spectrum_functions::trace&,
                                           const spectrum_functions::parameters&));
    void toggle_right_page(int page);
    // Level of the data trace at point i as drawn; not a number when the curve holds no
    // data (nothing drawn).
    double trace_level(int i) const;
    // The trace point marker k stands on: the nearest to its index, within 0..550.
    int marker_point_of(int k) const;
    void open_entry_panel(const QString& title);
    // A character key of the entry keypad: types into the field, then its pop-up.
    void type_key(QPushButton* button, int key, const QString& text);
    void pick_from_pointer(QMouseEvent* event);
    void nudge_marker(int step);
    void nudge_limit(bool up);
    void close_entry_panel();
    void choose_display(int mode);
    void set_trace_type(int type);
    void stop_worker();
    void stop_status_timer();
};
