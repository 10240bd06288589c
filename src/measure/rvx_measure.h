#pragma once
// The cable and antenna measurement screen: DTF return loss / VSWR, frequency return
// loss / VSWR and cable loss. It runs its sweeps on a worker thread and shows each
// finished sweep as a trace with display modes, scale, smoothing, markers and limits.
//
// The screen's own work lives in rvx_measure*.cpp by topic: lifetime and run control
// (rvx_measure.cpp), trace display and memory (rvx_measure_trace.cpp), panels and menus
// (rvx_measure_panels.cpp), files and linked screens (rvx_measure_files.cpp), colour
// schemes (rvx_measure_style.cpp). The scale, marker, limit, entry-panel and key slots
// are wired to the pure functions of measure_tools.h in rvx_measure_tools.cpp.
#include "app/calfiles/memory_traces.h"
#include "app/settings_snapshot.h"
#include "engine/engine_workers.h"
#include "engine/worker_host.h"
#include "widgets/sweep_handover.h"

#include <QDialog>
#include <QList>
#include <QPointF>
#include <QVector>
#include <QString>

#include <memory>
#include <vector>

enum class box_kind;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QThread;
class QTimer;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotPicker;
class Plot;

namespace Ui {
class rvx_measure;
}

class rvx_measure : public QDialog {
    Q_OBJECT

public:
    explicit rvx_measure(QWidget* parent = nullptr);
    ~rvx_measure() override;

    struct point_xy {
        double x;
        double y;
    };
    struct min_max {
        double min;
        double max;
    };

    // ---- member record (shared by the screen's source files) ---------------------
    Ui::rvx_measure* ui = nullptr;
    // The sweep worker on its thread, stopped and joined by Home and the destructor.
    std::unique_ptr<rvx_worker_host<rvx_measure_thread>> sweep_host;
    QThread* worker_thread = nullptr;      // sweep_host's thread; null once stopped
    rvx_measure_thread* worker = nullptr;  // lives on worker_thread; deleted with it
    Plot* plot = nullptr;
    QwtPlotCurve* trace_curves[4] = {};
    QwtPlotMarker* marker_items[5] = {};  // StackedLabelMarker: labels never overlap
    QVector<const QwtPlotMarker*> marker_label_group; // the five, M1 keeps the top row
    QwtPlotPicker* picker = nullptr;
    QwtPlotCurve* limit_curve = nullptr;
    QTimer* status_timer = nullptr;
    QTimer* open_timer = nullptr;
    int battery_level = 5;
    bool side_bar_visible = true;
    bool auto_run = false;
    bool idle = true;
    // Whether page 1 of g_trace_pages holds a memory trace taken with the current sweep
    // settings, one flag per measurement mode 0..4.
    bool memory_valid[5] = {false, false, false, false, false};
    // The settings as they were when the screen opened: Return, Save Data and Import Data
    // store what the visit changed of them, and name only those files when they fail.
    std::unique_ptr<settings_snapshot> settings_at_open = std::make_unique<settings_snapshot>();
    // The settings each mode's memory was taken with, while its memory_valid holds.
    memory_sweep memory_sweeps[5];
    bool limit_on = false;
    bool limit_alarm_on = false;
    bool marker_on[5] = {true, true, false, false, false};
    bool all_markers_on = false;
    int trace_display_page = 0;
    int trace_display_mode = 0;
    int marker_index = 0;
    int marker_edit_index = 0;
    int limit_edit_point = 0;
    int limit_edit_axis = 0;
    int scale_edit_target = 0;
    int scale_mode = 0;
    int right_menu_page = 0;
    int input_open = 0;
    int top_menu_page = 0;
    int bottom_menu_page = 0;
    point_xy limit_points[5] = {};
    // The stop of the span the limit X values were last placed in: a point there follows
    // the stop when the range changes.
    double limit_span_stop = 0.0;
    // Each mode's own limit levels (stored trace values): the RL/SWR switch swaps them,
    // so that a return-loss limit never stands on the VSWR plot, nor the reverse.
    double mode_limit_levels[5][5] = {};
    point_xy marker_points[5] = {};
    // Position of the trace point each marker reads (the nearest to its x), which its
    // read-out and its line show; x itself keeps what the keys and the entry gave.
    double marker_shown_x[5] = {};
    int marker_type[5] = {2, 3, 0, 0, 0};
    int limit_type = 1;
    int busy_anim_step = 0;
    min_max scale_range[5] = {};
    int points_index = 2;
    int unit_index = 0;
    int window_index = 0;
    int display_mode = 0;
    // Scheme the plot and its items were last coloured for (system_set_display_mode);
    // the trace redraw takes its pens from it.
    int trace_scheme = 0;
    bool smooth_on = false;
    bool average_on = false;
    bool first_sweep_pending = true;
    double input_value = 0.0;
    int status_ticks = 0;
    bool marker_manual[5] = {false, false, true, true, true};

    // ---- sweep hand-over ------------------------------------------------------------
    // The worker writes the trace pages at the end of its sweep. The screen reads and
    // writes them only while no sweep is in flight: redraws asked for during a sweep are
    // deferred to its end, and operations that need the pages (Data->Mem, file
    // operations) hold the automatic repetition and wait for the sweep to land.
    sweep_handover handover;
    bool redraw_pending = false;   // a redraw was asked for while a sweep ran

    // Memory validity of the current mode.
    bool current_memory_valid() const;
    // The box of a memory display key that finds no memory: why, and what comes back.
    void tell_no_memory();
    // Whether the row the screen shows (page 0 of the mode) is a measurement: a swept or
    // imported data row, or the memory alone. An empty row is neither drawn nor read.
    bool shown_trace_measured() const;
    // Whether the data trace of the mode is a measurement; if not, says so: no file or
    // memory takes an empty trace.
    bool data_trace_measured();

    // Waits (processing events) until no sweep is in flight and holds the automatic
    // repetition until the matching release_sweeps(); holds nest. Returns false when
    // the sweep did not land in time (the caller then leaves the pages alone).
    bool hold_sweeps();
    // Ends a hold; the last one requests the sweep that the hold kept back, if any.
    void release_sweeps();

    // Runs a modal dialog with the keypad handed over to it.
    void keypad_connect();
    void keypad_disconnect();
    // The kind the level gives (kind_of_level), or `kind`.
    void show_message(int level, const QString& line1, const QString& line2 = QString());
    void show_message(int level, const QString& line1, const QString& line2, box_kind kind);

    // Point count of points_index.
    int point_count() const;
    // Span of the x axis: distances in the DTF modes, frequencies otherwise.
    double span_start() const;
    double span_stop() const;
    // Fits the distances in force to what the sweep in force reaches; the two lines that
    // say what they are now in place of those set, empty when they are unchanged.
    QStringList clamp_dtf_distances();
    // The same, said in a box that waits: a sweep narrowed elsewhere (calibration, another
    // mode, an import) cut a distance the user set.
    bool clamp_dtf_distances_and_tell();
    // Said once the screen has opened: what its opening cut.
    QStringList distances_cut_at_open;
    // Takes the point count in force into points_index; a count the screen does not
    // sweep (2207 points, from an edited file) is put in force as the default 551 first.
    void take_points_in_force();
    // Re-reads the memory file of the current mode (after a mode switch or an import).
    void recheck_memory();
    // Save Data and Data->Mem take a trace of the mode. In Data+Memory and Data-Memory
    // page 0 holds the combination, which no sweep gives (a return loss above 0 dB):
    // there the data as drawn (smoothed when smoothing is on) takes its place until
    // the next redraw. True when it did, so that the caller redraws afterwards.
    bool take_data_as_drawn();
    // Converts the markers' and limit points' positions when the distance unit changes
    // (the DTF modes), so that they stay at the same place on the cable.
    void follow_distance_unit(int from_unit, int to_unit);

    // ---- hooks of the trace redraw, defined with the tools (rvx_measure_tools.cpp) --
    // y range of the redraw in trace units (Normal, Auto or Manual).
    void scale_y_range(double* bottom, double* top);
    // Spike filter of the samples of one shown curve (a copy; the pages stay as they are).
    void spike_filter_samples(double* y, int n);

signals:
    void go_measure();

public slots:
    // lifetime, mode keys, redraw, keypad
    void do_uartkeypad_pressed(int index);
    void draw_info();
    void ui_update();
    void on_btnModeDTF_clicked();
    void on_btnModeVSWR_clicked();
    void on_btnModeFRL_clicked();
    void on_btnModeFSWR_clicked();
    void on_btnModeCRL_clicked();
    void on_btnMeasureHome_clicked();

    // run control
    void set_control_state();
    bool do_measure();
    void tmr_once_update();
    void measure_over();
    void on_btnMeasureScanSpeed_clicked();
    void on_btnMeasureAutoRun_clicked();
    void on_btnMeasureSingleRun_clicked();

    // status line
    void draw_date_time();
    void draw_battery();
    void draw_busy_info();
    void tmr_update();

    // trace display and memory
    void calculate_axis_xpos();
    void draw_measure_curve();
    void find_min_max_in_curve(int n, double* fMinMaxVal);
    void resize_plot();
    void on_btnMeasureModeSwitch_clicked();
    void on_btnMeasureDisplay_clicked();
    void on_btnMeasureDtoM_clicked();
    void on_btnMeasureDisplayData_clicked();
    void on_btnMeasureDisplayMemory_clicked();
    void on_btnMeasureDisplayDandM_clicked();
    void on_btnMeasureDisplayDaddM_clicked();
    void on_btnMeasureDisplayDsubM_clicked();
    void on_btnSideBarSwitch_clicked();

    // scale, smoothing and clamping
    void edt_scale_edit(int id);
    void set_scale_mode(int t);
    void check_plot_data(int nPageIdx, int nLineIdx, int n);
    void on_btnMeasureAutoScale_clicked();
    void on_btnMeasureDigitalFilter_clicked();
    void on_btnMeasureScaleNormal_clicked();
    void on_btnMeasureScaleAuto_clicked();
    void on_btnMeasureScaleManual_clicked();
    void on_btnMeasureScaleTop_clicked();
    void on_btnMeasureScaleBottom_clicked();
    void on_btnMeasureScaleBack_clicked();
    void on_btnMeasureFilterSmooth_clicked();
    void on_btnMeasureFilterAverage_clicked();
    void on_btnMeasureFilterBack_clicked();

    // markers
    void check_mark_lmt();
    void draw_mark_xpos();
    void draw_mark_info();
    void get_mark_pv_data(int id, bool bPV);
    void mark_select(int n);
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

    // limit lines and alarm
    void draw_lmt_ypos();
    void draw_lmt_info();
    void edt_lmt_edit(int id, int xy);
    void limit_type_select(int cType);
    void on_btnMeasureLmt_clicked();
    void on_btnMeasureLimitOnOff_clicked();
    void on_btnMeasureLimitSingleSeg_clicked();
    void on_btnMeasureLimitMultiSeg_clicked();
    void on_btnMeasureLimitAlarm_clicked();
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

    // status panels and soft-key menus
    void draw_top_status_menu();
    void draw_left_status_menu();
    void draw_right_menu();
    void draw_bottom_menu();
    void on_btnMeasureFile_clicked();
    void on_btnMeasureDisplayBack_clicked();
    void on_btnMeasureMarkBack_clicked();
    void on_btnMeasureLimitBack_clicked();
    void on_btnMeasureFileBack_clicked();

    // files, screenshots and linked screens
    void on_btnMeasureCalibration_clicked();
    void on_btnMeasureSet_clicked();
    void on_btnMeasureFileSaveData_clicked();
    void on_btnMeasureFileSaveImage_clicked();
    void on_btnMeasureFileImportData_clicked();
    void on_btnMeasureFileDel_clicked();

    // numeric entry panel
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
    void on_btnEnter_clicked();
    void on_btnCancel_clicked();
    void on_edtInput_returnPressed();

    // keys and plot picking
    void keyPressEvent(QKeyEvent* key) override;
    void mousePressEvent(QMouseEvent* evt) override;
    void mouseMoveEvent(QMouseEvent* evt) override;
    bool CheckMouseXY(QMouseEvent* evt);

    // colour schemes
    void paintEvent(QPaintEvent* event) override;
    void system_set_display_mode(QWidget* obj);

public:
    // F3 and F4 of the key handler.
    void take_screenshot();
    void save_data_from_key();

private:
    // The save dialog for the data file, with the trace take_data_as_drawn gives.
    void save_data_file();
    void close_entry_panel();
    void open_entry_panel();
    void set_right_page(int page);
    void set_top_page(int page);
    void stop_worker();
    void apply_form_palettes();
    // Runs one of the linked dialogs with the status timer stopped (Cal Mode, Parameter).
    void stop_status_timer();
    void start_status_timer();
    // The dialogs the screen runs (Cal Mode, Parameter, Import) may clear every trace
    // page, the memories' too. Each memory held before one is judged after it by
    // memory_sweep_in_force, the test the screen opens with: one that still belongs to
    // the settings in force stays (its distances in the unit now in force), any other
    // is dropped; the current mode without a memory then reads its file, as on opening.
    struct memory_hold {
        int unit = 0;
        std::vector<double> rows; // page 1 of modes 0..4
    };
    memory_hold hold_memories() const;
    void settle_memories(const memory_hold& before);
};
