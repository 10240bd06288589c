#pragma once
// Spectrum settings dialog: frequency range and signal standard, reference offset and
// attenuation, detector, bandwidths. It edits a working copy of g_spectrum_setting;
// Ok (also "=" with the focus frame on no other key) writes the copy back and saves it,
// Back (also Escape and Home) leaves the record and its file as they were. The pages of
// the sweep time, trigger, units and measurement functions stay hidden; their values
// pass through Ok unchanged.
#include <QDialog>
#include <QString>
#include <cstdint>

namespace Ui {
class rvx_spectrum_set;
}
class QKeyEvent;
struct spectrum_freqs;
struct value_range;

class rvx_spectrum_set : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_spectrum_set(QWidget* parent = nullptr);
    ~rvx_spectrum_set() override;

    // The working copy, named like the record's fields.
    double start_freq = 0;
    double stop_freq = 0;
    double center_freq = 0;
    double span_freq = 0;
    QString signal_name; // of the signal settings, shared with the measurement screen
    double scan_time = 0;
    double offset_db = 0;
    double threshold = 0;
    double atten = 0;
    int32_t rbw_vs_vbw_idx = 0;
    int32_t scan_time_type = 0;
    uint8_t compensate_enable = 0;
    int32_t detector_type_idx = 0;
    int32_t trigger_type_idx = 0;
    int32_t unit_type_idx = 0;
    int32_t grid_type_idx = 0;
    int32_t rbw_idx = 0;
    int32_t vbw_idx = 0;
    double acp_main_chn_bw = 0;
    double acp_adj_chn_bw = 0;
    double acp_chn_spacing = 0;
    double chnpwr_integration_bw = 0;
    double chnpwr_span = 0;
    double obw_max_hold = 0;
    double obw_span = 0;
    double obw_pwr_ratio = 0;
    double ebw_max_hold = 0;
    double ebw_span = 0;
    double ebw_xdb = 0;
    double cnratio_offset_frq = 0;
    double cnratio_noise_bw = 0;
    double cnratio_carrier_bw = 0;

public slots:
    void ui_update();
    void keyPressEvent(QKeyEvent* event) override;
    void do_uartkeypad_pressed(int n_idx);
    void load_para_global_to_local();
    void save_para_local_to_global();
    void system_set_display_mode(QWidget* w);
    void on_btnOK_clicked();
    void on_btnBack_clicked();
    void show_input_dlg(double* para_, double fmax_, double fmin_, double foth_, int noth_,
                        QString strUnit_);
    void on_edtSetCenterFrq_clicked();
    void on_edtSetSpan_clicked();
    void on_edtSetFrequencyStart_clicked();
    void on_edtSetFrequencyEnd_clicked();
    void on_edtSetScanOffset_clicked();
    void on_edtSetScanTime_clicked();
    void on_rbDetectorType0_clicked();
    void on_rbDetectorType1_clicked();
    void on_rbDetectorType2_clicked();
    void on_rbDetectorType3_clicked();
    void on_rbUnit0_clicked();
    void on_rbUnit1_clicked();
    void on_rbUnit2_clicked();
    void on_rbUnit3_clicked();
    void on_btnScanSet_clicked();
    void on_btnACPSet_clicked();
    void on_btnChanPwrSet_clicked();
    void on_btnOBWSet_clicked();
    void on_btnEBWSet_clicked();
    void on_btnCNRatioSet_clicked();
    void on_edtMainChnBW_clicked();
    void on_edtAdjChnBW_clicked();
    void on_edtChnSpacing_clicked();
    void on_edtIntegrationBW_clicked();
    void on_edtChnPwrSpan_clicked();
    void on_edtOBWMaxHold_clicked();
    void on_edtOBWSpan_clicked();
    void on_edtOBWPowerRatio_clicked();
    void on_edtEBWMaxHold_clicked();
    void on_edtEBWSpan_clicked();
    void on_edtEBWXdB_clicked();
    void on_edtOffsetFrq_clicked();
    void on_edtNoiseBW_clicked();
    void on_edtCarrierBW_clicked();
    void on_rbTriggerType0_clicked();
    void on_rbTriggerType1_clicked();
    void on_rbTriggerType2_clicked();
    void on_btnFreq_clicked();
    void on_btnAmp_clicked();
    void on_btnDetectortype_clicked();
    void on_btnBW_clicked();
    void on_btnTriggerType_clicked();
    void on_btnScanTime_clicked();
    void on_ckbCompensate_clicked();
    void on_rbScanTimeSetAuto_clicked();
    void on_rbScanTimeSetManual_clicked();
    void on_edtSetAtten_clicked();
    void on_edtSetSignalType_clicked();

private:
    // One frequency entry: the keypad, the entry's range and then the coupling.
    void enter_frequency(double* field, const value_range& range,
                         spectrum_freqs (*couple)(spectrum_freqs));
    void set_freqs(const spectrum_freqs& f);
    spectrum_freqs freqs() const;
    // A measurement-function bandwidth, span or offset: the analyzer's band.
    void enter_band_value(double* field);
    void show_page(int index);

    Ui::rvx_spectrum_set* ui;
};
