#pragma once
// Power-meter settings dialog: band or user frequency, time span, CCDF threshold,
// sample interval and total time, limit ranges and switch, the attached meter's
// versions, and Load Default. It edits a working copy of g_pm_setting; its only way
// out, Home ("Return", also Escape and Home keys), writes the copy back and saves it.
#include "app/state/state_settings.h"

#include <QDialog>
#include <QString>
#include <cstdint>

namespace Ui {
class rvx_dlg_power_meter_set;
}
class QKeyEvent;
struct pm_range;
class QPaintEvent;

class rvx_dlg_power_meter_set : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_dlg_power_meter_set(QWidget* parent = nullptr);
    ~rvx_dlg_power_meter_set() override;

    Ui::rvx_dlg_power_meter_set* ui;
    // The working copy.
    int32_t frq_type_idx = 0;
    int32_t frq_idx = 0;
    double frq = 0;
    int32_t time_span_idx = 0;
    double plot_lmt[10][2] = {};
    double val_lmt[10][2] = {};
    bool lmt_en = false;
    double ccdf_threshold = 0;
    double plot_interval = 0;
    double plot_total_seconds = 0;

public slots:
    void ui_update();
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;
    void do_uartkeypad_pressed(int n_idx);
    void system_set_display_mode(QWidget* obj);
    void show_input_dlg(double* para_, double fmax_, double fmin_, double foth_, int noth_,
                        QString strUnit_);
    void on_btnHome_clicked();
    void on_btnVersion_clicked();
    void on_btnFrqSel_clicked();
    void on_btnTimeSpan_clicked();
    void on_btnCCDFTh_clicked();
    void on_btnMeasureTime_clicked();
    void on_btnLimit_clicked();
    void on_btnLoadDefault_clicked();
    void on_rbBuildInFrq_clicked();
    void on_rbCustomFrq_clicked();
    void on_rbTimeSpan01us_clicked();
    void on_rbTimeSpan10us_clicked();
    void on_rbTimeSpan150us_clicked();
    void on_rbTimeSpan1500us_clicked();
    void on_edtCustomFrequency_clicked();
    void on_edtCCDFthValue_clicked();
    void on_edtTimeInterval_clicked();
    void on_edtTotalTime_clicked();
    void on_edtLmtMin_Forward_clicked();
    void on_edtLmtMax_Forward_clicked();
    void on_edtLmtMin_PeakPower_clicked();
    void on_edtLmtMax_PeakPower_clicked();
    void on_edtLmtMin_ReflectedPower_clicked();
    void on_edtLmtMax_ReflectedPower_clicked();
    void on_chkLmtEn_clicked();
    void on_rbFrq0_clicked();
    void on_rbFrq1_clicked();
    void on_rbFrq2_clicked();
    void on_rbFrq3_clicked();
    void on_rbFrq4_clicked();
    void on_rbFrq5_clicked();
    void on_rbFrq6_clicked();
    void on_rbFrq7_clicked();
    void on_rbFrq8_clicked();
    void on_rbFrq9_clicked();
    void on_rbFrq10_clicked();

private:
    // The settings as the dialog opened, which a recorded trend was taken under.
    pm_setting opened_with;
    void load_from_record();
    void write_back(pm_setting& s) const;
    // Whether the settings written back may drop the recorded trend: they leave its
    // meaning, there is none, or the user said OK to the question.
    bool trend_may_go();
    // The band, time span, CCDF threshold and interval the trend was recorded with, and
    // what shows it (mode and readings) as the dialog opened.
    void keep_trend_settings();
    // Those settings of `s` into the working copy.
    void take_trend_settings(const pm_setting& s);
    void show_versions();
    void set_limit_groups();
    // One end (0 lower, 1 upper) of reading `reading`'s limit pair, in the range of
    // `table` for the meter; then the same end of reading `mirror` (or -1) follows it.
    void enter_limit(int reading, int end, const double (&table)[2][2][2], int mirror);
    void choose_band(int index);
    // The sample interval or the total time, in whole seconds within `r`.
    void enter_seconds(double* field, const pm_range& r);
};
