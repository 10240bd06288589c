#pragma once
// Calibration screen: the calibration state, the standards measured so far, the sweep
// range and point count, and the raw curves of the open, short and load standards.
// The user measures the standards one at a time (or, with the stored full-band kit,
// all three over the whole band), opens the calibration parameters, runs the
// electronic calibration module and saves, imports or deletes calibrations and
// screenshots. Opened from the main menu and from the measurement screen; the home
// key leads back to whichever opened it.
#include <QDialog>

class Plot;
class QKeyEvent;
class QPaintEvent;
class QThread;
class QTimer;
class QwtPlotCurve;
struct calibration_left;
class rvx_batterycharging_thread;
namespace Ui {
class rvx_calibration;
}

// Prompt before the standard of a raw-buffer slot is measured: "Please connect the
// 'Open' calibration", ... (translated); empty for any slot that is not a standard.
QString calibration_prompt_text(int slot);
// "Open", "Short", "Load" for slots 0..2, "-----" otherwise.
QString calibration_component_text(int slot);
// The question asked before a calibration is replaced by the electronic kit's, which is
// stored over the last calibration: by the Ecal key, and by the electronic kit chosen in
// Calibration Parameter. Asked by the one rule of what a new calibration replaces
// (calibration_a_new_one_replaces): the calibration in force, or a stored one that its
// kit and sweep would bring back, which it names and says does not come back
// (measure_setup::replaced_line). It names the kit it puts in place of the one in force
// (electronic_kit_line). True when it replaces none, or on OK; the question opens on
// Cancel, the key that keeps it, and silence keeps it too. The keypad is handed from
// `owner` (null: none) to the box. `also`, when not empty, ends its second line (what
// else OK replaces).
bool replacing_calibration_agreed(QObject* owner, const QString& also = QString());
// The band the electronic kit reaches after an Ecal over the sweep in force: "The kit
// files are replaced too: the kit then reaches <sweep> MHz in place of <reach> MHz" when
// kit files of another reach are stored; "The kit then reaches <sweep> MHz only: a sweep
// beyond it takes another Ecal" when none are and the sweep is not the whole band; empty
// when the reach stays as it is, or is the whole band.
QString ecal_kit_reach_line();
// "The kit becomes RaroDur in place of Default" when the kit in force is another one;
// empty under the electronic kit.
QString electronic_kit_line();

class rvx_calibration : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_calibration(QWidget* parent = nullptr);
    ~rvx_calibration() override;

    Plot* plot = nullptr;
    QwtPlotCurve* curves[3] = {}; // open, short, load
    int battery_level = 5;
    int right_menu_page = 0;      // 0 calibration page, 1 file page
    bool side_bar_visible = true;
    int display_mode = 0;
    bool cal_smooth = false;
    int tick_count = 0;

signals:
    void gocheck_batterycharging();

public slots:
    void ui_update();
    void draw_date_time();
    void draw_info();
    void draw_top_status_menu();
    void draw_left_status_menu();
    void draw_right_menu();
    void draw_bottom_menu();
    void draw_calibration();
    // Measures the standard `slot` (0 open, 1 short, 2 load) after its prompt; with the
    // stored full-band kit runs the full-band sequence instead. Other slots do nothing.
    void do_calibration(int slot);
    void resize_plot();
    void do_uartkeypad_pressed(int index);
    void tmr_update();
    void system_set_display_mode(QWidget* w);
    void batterycharging_checkover(int level);
    void on_btnCalibrationFileOp_clicked();
    void on_btnCalibrationHome_clicked();
    void on_btnCalibrationSet_clicked();
    void on_btnCalibrationOpen_clicked();
    void on_btnCalibrationShort_clicked();
    void on_btnCalibration50oms_clicked();
    void on_btnCalibrationFileSaveData_clicked();
    void on_btnCalibrationFileSaveImage_clicked();
    void on_btnCalibrationFileImportData_clicked();
    void on_btnCalibrationFileDel_clicked();
    void on_btnCalibrationFileBack_clicked();
    void on_btnSideBarSwitch_clicked();
    void on_btnCalibrationSmooth_clicked();
    void on_btnCalibrationEcal_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Measures the three standards over the whole band (1 to 6000 MHz, 551 points) and
    // stores them as the full-band calibration; then re-derives the sweep's calibration.
    void run_full_band_sequence();
    // Prompt for the standard in g_sweep_slot. It waits for its answer however long the
    // user takes to fit the standard at the cable's end: no count answers it.
    bool ask_for_standard();
    void measure_standard();
    // One standard of the open/short/load kit; with the other two done it makes a new
    // calibration, which is stored or, failing that, leaves the one before in force.
    void measure_kit_standard();
    // A standard pressed over a calibration whose terms the kit in force does not
    // reproduce (kit_in_force_reproduces_calibration): measured alone it would be solved
    // beside two standards of another kit, so it is refused, saying why; OK starts all
    // three anew, the calibration off once this one is connected.
    void measure_standards_anew();
    // Before the first standard of a new set with no calibration in force: a stored one
    // that its kit and sweep would bring back is replaced once the set is complete, which
    // is asked first (calibration_a_new_one_replaces). True when nothing stored goes, a
    // set is begun already, a calibration is in force (the standard joins it), or on OK.
    bool new_set_agreed();
    void run_file_operation(int code);
    void take_screenshot();
    void show_failure(const QString& text, const QString& cause = QString());
    // The same for a sequence that made no calibration, as `left` tells what it left: one
    // whose put-back failed tells of state lost, and waits for Ok.
    void show_failure(const QString& text, const QString& cause, const calibration_left& left);
    // A calibration the user measured that could not be kept (not stored, its kit not
    // recorded): the box waits for Ok.
    void show_not_kept(const QString& text, const QString& cause);

    Ui::rvx_calibration* ui;
    QThread* battery_qthread = nullptr;
    rvx_batterycharging_thread* battery_worker = nullptr;
    QTimer* status_timer = nullptr;
};
