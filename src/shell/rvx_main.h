#pragma once
// The main dialog: boots through the DSP start-up and device-status pages into the main
// menu, opens every other screen modally and keeps its status line and colours current.
#include <QDialog>

namespace Ui {
class rvx_main;
}
class QKeyEvent;
class QPaintEvent;
class QTimer;

class rvx_main : public QDialog {
    Q_OBJECT
public:
    explicit rvx_main(QWidget* parent = nullptr);
    ~rvx_main() override;

    // The power-meter port the menu hands to the power-meter screen: "\\.\com6" unless
    // "port_pm.ini" in the working directory names another.
    static QString power_meter_port();

private slots:
    void ui_update();
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;
    void do_uartkeypad_pressed(int n_idx);
    void draw_date_time();
    void tmr_update();
    void tmr_chk_debugmode_update();
    void tmr_dsprom_dwn_update();
    void tmr_counter_update();
    void read_device_sn();
    void get_dev_status();
    void system_set_display_mode(QWidget* obj);
    void on_btnMainMeasure_clicked();
    void on_btnMainCalibration_clicked();
    void on_btnMainSystemSet_clicked();
    void on_btnMainHelp_clicked();
    void do_measure(int index);
    void on_btnMeasureDistanceRL_clicked();
    void on_btnMeasureDistanceVswr_clicked();
    void on_btnMeasureFrequencyRL_clicked();
    void on_btnMeasureFrequencyVswr_clicked();
    void on_btnMeasureCableRL_clicked();
    void on_btnExit_clicked();
    void on_btnOk_clicked();
    void on_btnMeasurePowerMeter_clicked();
    void on_btnMeasureSpectrum_clicked();
    // Battery icon of a level read by the status timer, and the low-battery warning.
    void show_battery_level(int level);

private:
    // Steps of the screen-open order: before a screen runs (timer stopped, keypad
    // handed over) and after it was deleted (menu page, keypad back, display mode
    // re-applied, timer restarted).
    void stop_status_timer();
    void leave_for_screen();
    void back_from_screen(int page);
    void take_focus_back();
    void show_menu_page(int page);
    void warn_low_battery();
    void boot_continue();
    // Once the menu first shows: a stored calibration the start refused as damaged or for
    // a kit it could not read, or a calibration re-derived at start that could not be
    // stored, is said, once (the log holds why).
    void tell_refused_calibration();
    // The box of a calibration change a stop cut short; true when it leaves the
    // calibration off (nothing else of the stored calibration is then told).
    bool tell_cut_change();
    // Before that, a stored sweep the full-band kit in force did not hold: narrowed into
    // its reach, or kept as it was (take_start_sweep_lines), once.
    void tell_start_sweep();
    // Then the settings files start-up could not write, once.
    void tell_settings_not_stored_at_start();
    // Keeps the texts of the language whole: widens the countdown and power-off
    // buttons, and lets the mode captions break when the row would not fit.
    void fit_texts();
    static QString countdown_text(int seconds_left);

    Ui::rvx_main* ui;
    QTimer* status_timer = nullptr;
    QTimer* debug_mode_timer = nullptr;
    QTimer* boot_timer = nullptr;
    QTimer* countdown_timer = nullptr;
    int main_page = 0;
    int battery_level = 5;
    int display_mode = 0;
    int status_tick = 0;
    int countdown_elapsed = 0;
    int countdown_limit = 10;
    int boot_step = 0; // next step of the boot sequence
    bool refused_calibration_told = false;
    bool cut_change_told = false;
    bool settings_not_stored_told = false;
};
