#pragma once
// Power-meter screen: finds the meter on its serial port (identity handshake), runs a
// recording (configuration chain, then one trend point per counted sample), shows the
// readings with their limit colours and hands data and pictures to the file dialogs.
// The serial work is done by rvx_power_meter_thread on a thread of its own; the two
// meet only through queued signals.
#include "power_meter/pm_protocol.h"

#include <QDialog>
#include <QPointF>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

namespace Ui { class rvx_dlg_power_meter; }
class Plot;
class QLabel;
class QTabBar;
class QThread;
class QTimer;
class QwtPlotCurve;
class rvx_batterycharging_thread;
class rvx_power_meter_thread;
struct pm_setting;
template <class Worker> class rvx_worker_host;

class rvx_dlg_power_meter : public QDialog {
    Q_OBJECT
public:
    explicit rvx_dlg_power_meter(QWidget* parent = nullptr);
    ~rvx_dlg_power_meter() override;

    // Stores the port name of the meter and asks the worker to open it.
    void set_port_name(const QString& name);
    QString port_name() const { return port; }

    // Test hook: the length of the screen's tick (2000 ms in use); the meter's reply
    // time-outs scale with it.
    static void set_tick_ms(int ms);

signals:
    void gocheck_batterycharging();
    void open_port(const QString& name);
    void sig_get_dev_hw_info();
    void sig_get_dev_sw_info();
    void sig_set_work_mode(bool burst);
    void sig_set_rcv_mode(bool on, bool burst);
    void sig_set_frq(int mhz);
    void sig_set_time_span(int index);
    void sig_set_ccdf_th(float dbm);
    void sig_get_dev_data(bool burst);

public slots:
    void do_uartkeypad_pressed(int n_idx);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ui_update();
    // The reading labels of the configuration in force, from g_pm_setting.records.
    void draw_readings(int config);
    void draw_date_time();
    void draw_busy_info();
    void tmr_update();
    void tmr_dev_init_update();
    void system_set_display_mode(QWidget* obj);
    void batterycharging_checkover(int level);
    void do_currentTabChanged(int);
    void do_sig_set_port_done(bool ok);
    void do_sig_get_dev_hw_info_done(const QString& hw_version);
    void do_sig_get_dev_sw_info_done(const QString& sw_version, const QString& serial, int dev_type);
    void do_sig_free_busy_flag_done();
    void do_sig_set_work_mode_done();
    void do_sig_set_frq_done();
    void do_sig_set_time_span_done();
    void do_sig_set_ccdf_th_done();
    void do_sig_get_data_done(const pm_protocol::readings& data);
    void do_sig_port_error();
    void do_sig_port_reopened();
    void on_btnHome_clicked();
    void on_btnSetting_clicked();
    void on_btnStart_clicked();
    void on_btnMode_clicked();
    void on_btnUnit_clicked();
    void on_btnFileMenu_clicked();
    void on_btnFileSaveData_clicked();
    void on_btnFileSaveImage_clicked();
    void on_btnFileImportData_clicked();
    void on_btnFileDel_clicked();
    void on_btnFileBack_clicked();

public:
    // Resolves the measurement frequency (see pm_resolve_frequency); -1 when a user
    // frequency was out of range and 870 MHz took its place.
    int GetFrqRangeIndex(int* n_frq_);

private:
    // Sends a request that the meter must answer, and re-sends it on silence.
    void ask_meter(const std::function<void()>& send);
    // True for the acknowledgement the chain waits on at `step`; others are late.
    bool is_awaited_ack(int step);
    void on_reply_timeout();
    void end_chain_with_receive_on();
    // Stops a run that lost its meter, keeping the series, with one "Error" box: `text`
    // says what happened, the line under it that the run stopped and what of it is kept
    // (pm_run_stopped_text; nothing when no run was under way).
    void fail_run(const QString& text);
    // Why the meter was not found, as give_up_opening tells it.
    enum class no_meter { not_opened, silent, port_lost };
    // The box that says why no meter was found, on which port, and that the screen closes;
    // then the screen closes.
    void give_up_opening(no_meter why);
    // One reading label of a configuration's panel: its caption, the reading it shows
    // with the decimals and unit (none: a power, in the unit chosen), and whether it
    // takes the limit colours. The rows of configuration c are k_first_row[c] up to
    // k_first_row[c + 1] of reading_rows().
    struct reading_row {
        QLabel* label;
        const char* caption;
        int reading;
        int decimals;
        const char* unit;
        bool limit;
    };
    static constexpr int k_first_row[5] = {0, 4, 7, 14, 16};
    std::array<reading_row, 16> reading_rows() const;
    // The captions of the readings of the configuration in force that lie out of range,
    // "Peak Power, CCDF".
    QString out_of_range_captions() const;
    void leave_screen();
    // True when no trend is recorded, or the user agrees to drop it (`question`, opening
    // on Cancel, which keeps it, and naming the file that holds it, if one does), or the
    // program ends on SIGTERM.
    bool trend_may_go(const QString& question);
    // The readings on show become the trend's last sample (dashes without one).
    void show_last_recorded();
    // Drops the recording and the readings on show when a change of `before` (the
    // settings they were taken under) gives them another meaning than the screen, or a
    // file saved now, would state.
    void drop_recording_unless_same_meaning(const pm_setting& before);
    // Gives curve i its series as the plot draws it (clamped to the plot's range).
    void draw_trend(int i);
    void set_run_buttons();

    Ui::rvx_dlg_power_meter* ui;
    Plot* plot = nullptr;
    QwtPlotCurve* curves[10] = {};
    QTabBar* tab_bars[4] = {};
    int display_mode = 0;
    int battery_level = 5;
    QTimer* update_timer = nullptr;
    QTimer* init_timer = nullptr;
    QTimer* reply_timer = nullptr;
    QThread* battery_thread = nullptr;
    rvx_batterycharging_thread* battery_worker = nullptr;
    std::unique_ptr<rvx_worker_host<rvx_power_meter_thread>> worker_host;
    QString port;
    int init_ticks = 0;
    bool busy = false;
    bool config_pending = false;
    int chain_step = 0;          // the acknowledgement the chain waits for (0 none)
    bool sample_awaited = false; // a counted sample waits for its data frame
    int interval_ticks = 0;
    int sample_count = 0;
    int status_ticks = 0;
    int busy_anim_step = 0;
    bool meter_ready = false;
    bool port_lost = false;
    // The lost port is open again and the meter on it has not named itself yet.
    bool port_back = false;
    // Bit i: record i holds a reading, from the meter or an import, since the screen
    // opened and since the meter was last lost. The others show as dashes.
    uint16_t readings_held = 0;
    bool closing = false;
    std::function<void()> resend;
    int retries_used = 0;
    bool late_answer_heard = false; // since the wait for the current answer began
    // Bit i: the meter's latest value of reading i lay out of range (none is held then).
    uint16_t readings_out_of_range = 0;
    // The last data frame held a reading of the recorded set out of range: the awaited
    // sample waits for a whole one, and a meter that sends none is not a silent one.
    bool impossible_heard = false;
};
