/*
 * Moves the spectrum settings between the shared record, a set of plain members and the widgets.
 * load_para_global_to_local fills the members, ui_update paints them, the entry slots change a
 * member and repaint, and on_btnOK_clicked collects the combo boxes before
 * save_para_local_to_global writes the record. A changed sweep frequency passes through a coupling
 * function that works out the four frequencies together. The keypad link has to be released before
 * another dialog takes the keys and before this one closes. The on_ slots are connected by name,
 * so renaming a widget or a slot breaks the link without a compile error.
 */
#include "spectrum/rvx_spectrum_set.h"
#include "ui_rvx_spectrum_set.h"

#include "spectrum/spectrum_set_rules.h"

#include "measure_setup/rvx_measure_signal_style.h"

#include "app/settings/settings_store.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/range_entry.h"
#include "widgets/name_display.h"
#include "widgets/rvx_message_box.h"

#include <QKeyEvent>

namespace {
// The combo box's choice, or `kept` when it shows none (a record value without an
// item): a -1 must never reach the record or a table lookup.
int32_t combo_choice(int current, int32_t kept)
{
    return current < 0 ? kept : current;
}
} // namespace

rvx_spectrum_set::rvx_spectrum_set(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_spectrum_set)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Creates the widgets that the rest of the constructor works on, so nothing that goes through
    // ui may come before it.
    ui->setupUi(this);
    // The members have to hold the record's values before ui_update paints them; until then they
    // are the zeros of their initialisers.
    load_para_global_to_local();
    system_set_display_mode(this);
    // The casts give the list one element type, since buttons, a label and a combo box stand in it
    // together. Hiding a page's key is what closes the page to the user: the page and its slots
    // still exist.
    for (QWidget* w : {static_cast<QWidget*>(ui->btnTriggerType), static_cast<QWidget*>(ui->btnScanTime),
                       static_cast<QWidget*>(ui->lblSetUnit), static_cast<QWidget*>(ui->cbSetUnit),
                       static_cast<QWidget*>(ui->btnScanSet), static_cast<QWidget*>(ui->btnChanPwrSet),
                       static_cast<QWidget*>(ui->btnCNRatioSet), static_cast<QWidget*>(ui->btnEBWSet),
                       static_cast<QWidget*>(ui->btnACPSet), static_cast<QWidget*>(ui->btnOBWSet),
                       static_cast<QWidget*>(ui->btnDefaultSet)})
        w->hide();
    ui->stackedWidget->setCurrentIndex(0);
    // The keys are listed in page order, the same numbers that the slots at the end pass to
    // show_page: btnFreq is 0, btnBW is 3, btnCNRatioSet is 11. Moving a page means changing both
    // places.
    mark_page_keys(ui->stackedWidget, {ui->btnFreq, ui->btnAmp, ui->btnDetectortype, ui->btnBW, ui->btnTriggerType,
                                       ui->btnScanTime, ui->btnScanSet, ui->btnACPSet, ui->btnChanPwrSet,
                                       ui->btnOBWSet, ui->btnEBWSet, ui->btnCNRatioSet});
    ui_update();
    keypad_attach(this);
    move_to_screen_center(this);
    set_button_style(children());
    // The frame opens on Ok, the key "=" presses while it stands there, and comes back
    // to it after each value entered.
    ui->btnOK->setFocus(Qt::OtherFocusReason);
    set_accept_key(this, ui->btnOK);
}

// Ok and Back have detached the keypad already; this call covers a dialog destroyed without
// either, so keypad_detach must bear a second call. Deleting ui frees the pointer structure, while
// the widgets go with the dialog as its children.
rvx_spectrum_set::~rvx_spectrum_set()
{
    keypad_detach(this);
    delete ui;
}

// Copies from the members to the widgets and reads nothing back. An entry slot calls it after
// changing a member, since coupling or snapping may have altered more than the number typed.
void rvx_spectrum_set::ui_update()
{
    show_name_in_field(ui->edtSetSignalType, shown_setting_name(signal_name));
    ui->edtSetFrequencyStart->setText(spectrum_value_text(start_freq));
    ui->edtSetFrequencyEnd->setText(spectrum_value_text(stop_freq));
    ui->edtSetCenterFrq->setText(spectrum_value_text(center_freq));
    ui->edtSetSpan->setText(spectrum_value_text(span_freq));
    ui->edtSetScanTime->setText(spectrum_value_text(scan_time));
    ui->edtSetAtten->setText(spectrum_value_text(atten));
    ui->cbSetRbwVsVbw->setCurrentIndex(rbw_vs_vbw_idx);
    ui->edtSetScanOffset->setText(spectrum_value_text(offset_db));
    ui->edtSetThreshold->setText(spectrum_value_text(threshold));
    // Pairs the measurement-function buttons with their values so that one loop writes the texts.
    // The values are copies taken at this call, so the table cannot be kept for a later repaint.
    const std::pair<QPushButton*, double> functions[] = {
        {ui->edtMainChnBW, acp_main_chn_bw},    {ui->edtAdjChnBW, acp_adj_chn_bw},
        {ui->edtChnSpacing, acp_chn_spacing},   {ui->edtIntegrationBW, chnpwr_integration_bw},
        {ui->edtChnPwrSpan, chnpwr_span},       {ui->edtOBWMaxHold, obw_max_hold},
        {ui->edtOBWSpan, obw_span},             {ui->edtOBWPowerRatio, obw_pwr_ratio},
        {ui->edtEBWMaxHold, ebw_max_hold},      {ui->edtEBWSpan, ebw_span},
        {ui->edtEBWXdB, ebw_xdb},               {ui->edtOffsetFrq, cnratio_offset_frq},
        {ui->edtNoiseBW, cnratio_noise_bw},     {ui->edtCarrierBW, cnratio_carrier_bw}};
    for (const auto& f : functions)
        f.first->setText(spectrum_value_text(f.second));
    ui->ckbCompensate->setChecked(compensate_enable == 1);
    // 0 is automatic and 1 is manual. The time field is closed for 0 alone, and a closed button
    // sends no click, so on_edtSetScanTime_clicked cannot be reached from it in automatic mode.
    ui->rbScanTimeSetAuto->setChecked(scan_time_type == 0);
    ui->rbScanTimeSetManual->setChecked(scan_time_type == 1);
    ui->edtSetScanTime->setEnabled(scan_time_type != 0);
    QRadioButton* const detectors[] = {ui->rbDetectorType0, ui->rbDetectorType1,
                                       ui->rbDetectorType2, ui->rbDetectorType3};
    // With detector_type_idx at 2 the calls are false, false, true, false. Qt does not uncheck the
    // marked button of an exclusive group, so it is the true call that moves the mark; an index
    // outside 0 to 3 makes no such call and the old mark stays.
    for (int k = 0; k < 4; ++k)
        detectors[k]->setChecked(detector_type_idx == k);
    QRadioButton* const triggers[] = {ui->rbTriggerType0, ui->rbTriggerType1, ui->rbTriggerType2};
    for (int k = 0; k < 3; ++k)
        triggers[k]->setChecked(trigger_type_idx == k);
    QRadioButton* const units[] = {ui->rbUnit0, ui->rbUnit1, ui->rbUnit2, ui->rbUnit3};
    for (int k = 0; k < 4; ++k)
        units[k]->setChecked(unit_type_idx == k);
    // An index for which the box has no item leaves it without a choice, and currentIndex then
    // gives -1. That is the case combo_choice catches on Ok, keeping the index held in the member.
    ui->cbSetVBW->setCurrentIndex(vbw_idx);
    ui->cbSetRBW->setCurrentIndex(rbw_idx);
    ui->cbSetGrid->setCurrentIndex(grid_type_idx);
}

// The base class is not called, so QDialog's own handling of Escape and Enter does not run; the
// helper gets the Ok and Back buttons to act on instead.
void rvx_spectrum_set::keyPressEvent(QKeyEvent* event)
{
    // Other keys (Enter, digits) do nothing here and are not passed on.
    handle_dialog_hot_key(this, event->key(), ui->btnOK, ui->btnBack);
}

void rvx_spectrum_set::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

// Fills the whole working copy, overwriting whatever was edited before. The widgets do not change
// until ui_update runs.
void rvx_spectrum_set::load_para_global_to_local()
{
    const spectrum_setting& s = g_spectrum_setting;
    start_freq = s.start_freq;
    stop_freq = s.stop_freq;
    center_freq = s.center_freq;
    span_freq = s.span_freq;
    // Comes from the signal record, not the spectrum record, which is why
    // save_para_local_to_global does not write it and on_btnOK_clicked does.
    signal_name = g_signal_setting.signal_name;
    scan_time = s.scan_time;
    offset_db = s.offset_db;
    threshold = s.threshold;
    atten = s.atten;
    rbw_vs_vbw_idx = s.rbw_vs_vbw_idx;
    scan_time_type = s.scan_time_type;
    compensate_enable = s.compensate_enable;
    detector_type_idx = s.detector_type_idx;
    trigger_type_idx = s.trigger_type_idx;
    unit_type_idx = s.unit_type_idx;
    grid_type_idx = s.grid_type_idx;
    acp_main_chn_bw = s.acp_main_chn_bw;
    acp_adj_chn_bw = s.acp_adj_chn_bw;
    acp_chn_spacing = s.acp_chn_spacing;
    chnpwr_integration_bw = s.chnpwr_integration_bw;
    chnpwr_span = s.chnpwr_span;
    obw_max_hold = s.obw_max_hold;
    obw_span = s.obw_span;
    obw_pwr_ratio = s.obw_pwr_ratio;
    ebw_max_hold = s.ebw_max_hold;
    ebw_span = s.ebw_span;
    ebw_xdb = s.ebw_xdb;
    cnratio_offset_frq = s.cnratio_offset_frq;
    cnratio_noise_bw = s.cnratio_noise_bw;
    cnratio_carrier_bw = s.cnratio_carrier_bw;
    // The stored bandwidth value takes precedence over the stored index. If s.vbw is found at
    // entry 3 while s.vbw_idx says 5, the dialog opens on 3; if the value is not in the table, the
    // result is negative and 5 is used. RBW follows the same rule below.
    const int v = spectrum_bw_index(g_spectrum_vbw_table, k_spectrum_vbw_count, s.vbw);
    vbw_idx = v >= 0 ? v : s.vbw_idx;
    const int r = spectrum_bw_index(g_spectrum_rbw_table, k_spectrum_rbw_count, s.rbw);
    rbw_idx = r >= 0 ? r : s.rbw_idx;
}

// Changes the record in memory; writing it to storage is the separate step save_spectrum_setting
// in on_btnOK_clicked. The combo boxes must have been read into the members before this call.
void rvx_spectrum_set::save_para_local_to_global()
{
    spectrum_setting& s = g_spectrum_setting;
    s.start_freq = start_freq;
    s.stop_freq = stop_freq;
    s.center_freq = center_freq;
    s.span_freq = span_freq;
    s.scan_time = scan_time;
    s.offset_db = offset_db;
    s.threshold = threshold;
    s.atten = atten;
    s.rbw_vs_vbw_idx = rbw_vs_vbw_idx;
    s.scan_time_type = scan_time_type;
    s.compensate_enable = compensate_enable;
    s.detector_type_idx = detector_type_idx;
    s.trigger_type_idx = trigger_type_idx;
    s.unit_type_idx = unit_type_idx;
    s.grid_type_idx = grid_type_idx;
    s.acp_main_chn_bw = acp_main_chn_bw;
    s.acp_adj_chn_bw = acp_adj_chn_bw;
    s.acp_chn_spacing = acp_chn_spacing;
    s.chnpwr_integration_bw = chnpwr_integration_bw;
    s.chnpwr_span = chnpwr_span;
    s.obw_max_hold = obw_max_hold;
    s.obw_span = obw_span;
    s.obw_pwr_ratio = obw_pwr_ratio;
    s.ebw_max_hold = ebw_max_hold;
    s.ebw_span = ebw_span;
    s.ebw_xdb = ebw_xdb;
    s.cnratio_offset_frq = cnratio_offset_frq;
    s.cnratio_noise_bw = cnratio_noise_bw;
    s.cnratio_carrier_bw = cnratio_carrier_bw;
    // An index without a table entry (a stored one beyond the list) keeps the value.
    if (vbw_idx >= 0 && vbw_idx < k_spectrum_vbw_count) {
        // Index and value have to change together. Loading looks the value up first, so a new
        // index beside the old value would bring the old entry back the next time the dialog
        // opens.
        s.vbw_idx = vbw_idx;
        s.vbw = g_spectrum_vbw_table[vbw_idx];
    }
    if (rbw_idx >= 0 && rbw_idx < k_spectrum_rbw_count) {
        s.rbw_idx = rbw_idx;
        s.rbw = g_spectrum_rbw_table[rbw_idx];
    }
}

void rvx_spectrum_set::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    // The title has a style of its own, picked by the current display mode, so the mode must be a
    // valid index into g_title_label_styles.
    ui->lblTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_spectrum_set::on_btnOK_clicked()
{
    // The combo boxes have no slots here, so their choices reach the members at this point, ahead
    // of the copy into the record.
    vbw_idx = combo_choice(ui->cbSetVBW->currentIndex(), vbw_idx);
    rbw_idx = combo_choice(ui->cbSetRBW->currentIndex(), rbw_idx);
    rbw_vs_vbw_idx = combo_choice(ui->cbSetRbwVsVbw->currentIndex(), rbw_vs_vbw_idx);
    grid_type_idx = combo_choice(ui->cbSetGrid->currentIndex(), grid_type_idx);
    // The unit combo box is hidden and never set: the level unit is stored as dBm.
    unit_type_idx = combo_choice(ui->cbSetUnit->currentIndex(), unit_type_idx);
    // Has to be compared before the assignment below, after which the two names are equal and the
    // signal settings would not be saved.
    const bool renamed = signal_name != g_signal_setting.signal_name;
    save_para_local_to_global();
    g_signal_setting.signal_name = signal_name;
    // Counted before both saves, so that a failure in either one shows as a difference when
    // tell_if_not_saved compares.
    const store_failures before = store_failure_counts();
    save_spectrum_setting();
    if (renamed)
        save_signal_setting();
    tell_if_not_saved(this, before);
    keypad_detach(this);
    // Reached after a failed save as well: the user is told, the dialog closes and the record in
    // memory keeps the new values. close ends a QDialog as rejected, here and in
    // on_btnBack_clicked, so a caller cannot tell Ok from Back by the result of exec.
    close();
}

void rvx_spectrum_set::on_btnBack_clicked()
{
    keypad_detach(this);
    close();
}

// Drops the result of run_range_entry, so a caller cannot see whether a value was entered. The
// upper limit comes before the lower one in the argument list.
void rvx_spectrum_set::show_input_dlg(double* para_, double fmax_, double fmin_, double foth_,
                                      int noth_, QString strUnit_)
{
    run_range_entry(this, para_, fmax_, fmin_, foth_, noth_, strUnit_);
}

spectrum_freqs rvx_spectrum_set::freqs() const
{
    // The order must match the members of spectrum_freqs: four doubles swapped here would still
    // compile.
    return {start_freq, stop_freq, center_freq, span_freq};
}

// Sets the members alone; the fields show the old numbers until ui_update follows.
void rvx_spectrum_set::set_freqs(const spectrum_freqs& f)
{
    start_freq = f.start;
    stop_freq = f.stop;
    center_freq = f.center;
    span_freq = f.span;
}

// field points to one of this dialog's own frequencies. The entry writes the new number there,
// freqs then picks it up with the other three, and couple returns the set to keep. When
// run_range_entry returns false, no coupling takes place. The caller chooses the couple function
// that goes with the field edited.
void rvx_spectrum_set::enter_frequency(double* field, const value_range& range,
                                       spectrum_freqs (*couple)(spectrum_freqs))
{
    if (run_range_entry(this, field, range.highest, range.lowest, 0, range_plain,
                        QObject::tr(" MHz")))
        set_freqs(couple(freqs()));
    ui_update();
}

void rvx_spectrum_set::on_edtSetCenterFrq_clicked()
{
    // Centre and span share one coupling, which starts from these two values; start and stop each
    // have their own, so the end just typed is the one that leads.
    enter_frequency(&center_freq, k_spectrum_center_range, couple_from_center_span);
}

void rvx_spectrum_set::on_edtSetSpan_clicked()
{
    // The range the centre leaves room for: the box names it, and the span taken stays.
    enter_frequency(&span_freq, spectrum_span_range(center_freq), couple_from_center_span);
}

void rvx_spectrum_set::on_edtSetFrequencyStart_clicked()
{
    enter_frequency(&start_freq, k_spectrum_start_range, couple_from_start);
}

void rvx_spectrum_set::on_edtSetFrequencyEnd_clicked()
{
    enter_frequency(&stop_freq, k_spectrum_stop_range, couple_from_stop);
}

void rvx_spectrum_set::on_edtSetSignalType_clicked()
{
    // The list is a dialog of its own; this one gives up the keypad for as long as the list is
    // open and takes it back below.
    keypad_detach(this);
    // The list hands on only a standard inside the analyzer's band: one outside it is
    // told there, not fitted into the band under the standard's name.
    // Opened on the standard and sweep being worked on: OK untouched keeps them.
    auto* list = new rvx_measure_signal_style(nullptr, measure_setup::signal_row_in_force(signal_name, start_freq, stop_freq),
                                              measure_setup::k_spectrum_signal_band);
    list->exec();
    // Copied out because the list is deleted before the flag is needed a second time.
    const bool taken = list->accepted;
    // Name, start and stop are taken together, so the name does not end up beside another
    // standard's range.
    if (taken) {
        signal_name = list->signal_name;
        start_freq = list->start_freq;
        stop_freq = list->stop_freq;
    }
    // The list was created without a parent, so nothing else would free it; its results have to be
    // read before this.
    delete list;
    // Also when the list was left: centre and span follow start and stop again.
    set_freqs(couple_from_ends(freqs()));
    keypad_attach(this);
    // The focus frame goes to the accept key after a choice, ready for Ok, and is not moved when
    // the list was left without one.
    if (taken)
        frame_to_accept_key(this);
    ui_update();
}

void rvx_spectrum_set::on_edtSetScanOffset_clicked()
{
    show_input_dlg(&offset_db, k_spectrum_offset_range.highest, k_spectrum_offset_range.lowest,
                   0, range_plain, QObject::tr(" dBm"));
    // Runs after an entry that was left as well, since show_input_dlg reports nothing; the value
    // already held then passes through the snap again.
    offset_db = snap_offset_db(offset_db);
    ui_update();
}

void rvx_spectrum_set::on_edtSetAtten_clicked()
{
    show_input_dlg(&atten, k_spectrum_atten_range.highest, k_spectrum_atten_range.lowest, 0,
                   range_plain, QObject::tr(" dB"));
    // Snapped after the entry's range check and before the repaint, so the field shows the step
    // that will be stored, not the number typed.
    atten = snap_atten_db(atten);
    ui_update();
}

void rvx_spectrum_set::on_edtSetScanTime_clicked()
{
    show_input_dlg(&scan_time, k_spectrum_scan_time_range.highest, k_spectrum_scan_time_range.lowest, 0,
                   range_plain, QObject::tr(" ms"));
    ui_update();
}

// Measurement-function bandwidths, spans and offsets share the analyzer's band.
void rvx_spectrum_set::enter_band_value(double* field)
{
    show_input_dlg(field, k_spectrum_band_value_range.highest, k_spectrum_band_value_range.lowest, 0,
                   range_plain, QObject::tr(" MHz"));
    ui_update();
}

// These slots hand over the address of their own member, so an entry changes that value alone;
// nothing couples them the way the sweep frequencies are coupled.
void rvx_spectrum_set::on_edtMainChnBW_clicked() { enter_band_value(&acp_main_chn_bw); }
void rvx_spectrum_set::on_edtAdjChnBW_clicked() { enter_band_value(&acp_adj_chn_bw); }
void rvx_spectrum_set::on_edtChnSpacing_clicked() { enter_band_value(&acp_chn_spacing); }
void rvx_spectrum_set::on_edtIntegrationBW_clicked() { enter_band_value(&chnpwr_integration_bw); }
void rvx_spectrum_set::on_edtChnPwrSpan_clicked() { enter_band_value(&chnpwr_span); }
void rvx_spectrum_set::on_edtOBWMaxHold_clicked() { enter_band_value(&obw_max_hold); }
void rvx_spectrum_set::on_edtOBWSpan_clicked() { enter_band_value(&obw_span); }
void rvx_spectrum_set::on_edtEBWMaxHold_clicked() { enter_band_value(&ebw_max_hold); }
void rvx_spectrum_set::on_edtEBWSpan_clicked() { enter_band_value(&ebw_span); }
void rvx_spectrum_set::on_edtOffsetFrq_clicked() { enter_band_value(&cnratio_offset_frq); }
void rvx_spectrum_set::on_edtNoiseBW_clicked() { enter_band_value(&cnratio_noise_bw); }
void rvx_spectrum_set::on_edtCarrierBW_clicked() { enter_band_value(&cnratio_carrier_bw); }

void rvx_spectrum_set::on_edtOBWPowerRatio_clicked()
{
    // A percentage, so it has a range of its own instead of the band limits used by
    // enter_band_value.
    show_input_dlg(&obw_pwr_ratio, k_spectrum_power_ratio_range.highest, k_spectrum_power_ratio_range.lowest,
                   0, range_plain, QObject::tr(" %"));
    ui_update();
}

void rvx_spectrum_set::on_edtEBWXdB_clicked()
{
    show_input_dlg(&ebw_xdb, k_spectrum_xdb_range.highest, k_spectrum_xdb_range.lowest, 0, range_plain,
                   QObject::tr(" dBm"));
    ui_update();
}

// The number stored is the button's position in ui_update's detectors array: rbDetectorType2
// stores 2 and is marked again through detectors[2]. No repaint is needed, as the click has
// already moved the mark. The trigger buttons below follow the same pattern.
void rvx_spectrum_set::on_rbDetectorType0_clicked() { detector_type_idx = 0; }
void rvx_spectrum_set::on_rbDetectorType1_clicked() { detector_type_idx = 1; }
void rvx_spectrum_set::on_rbDetectorType2_clicked() { detector_type_idx = 2; }
void rvx_spectrum_set::on_rbDetectorType3_clicked() { detector_type_idx = 3; }
void rvx_spectrum_set::on_rbTriggerType0_clicked() { trigger_type_idx = 0; }
void rvx_spectrum_set::on_rbTriggerType1_clicked() { trigger_type_idx = 1; }
void rvx_spectrum_set::on_rbTriggerType2_clicked() { trigger_type_idx = 2; }
void rvx_spectrum_set::on_rbUnit0_clicked() { unit_type_idx = 0; }
void rvx_spectrum_set::on_rbUnit1_clicked() { unit_type_idx = 1; }
void rvx_spectrum_set::on_rbUnit2_clicked() { unit_type_idx = 2; }
void rvx_spectrum_set::on_rbUnit3_clicked() { unit_type_idx = 3; }

void rvx_spectrum_set::on_ckbCompensate_clicked()
{
    // Stored as 1 or 0 because ui_update tests for exactly 1; another value from the record would
    // show as unchecked.
    compensate_enable = ui->ckbCompensate->isChecked() ? 1 : 0;
    ui_update();
}

void rvx_spectrum_set::on_rbScanTimeSetAuto_clicked()
{
    scan_time_type = 0;
    ui->edtSetScanTime->setEnabled(false);
    ui_update();
}

void rvx_spectrum_set::on_rbScanTimeSetManual_clicked()
{
    // The stored time is left as it was, so switching from automatic to manual brings back the
    // last value entered.
    scan_time_type = 1;
    ui->edtSetScanTime->setEnabled(true);
    ui_update();
}

// Changes the visible page and touches no value, so entries made on one page stand while another
// is shown.
void rvx_spectrum_set::show_page(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
}

// The numbers are positions in stackedWidget and must agree with the key order given to
// mark_page_keys in the constructor.
void rvx_spectrum_set::on_btnFreq_clicked() { show_page(0); }
void rvx_spectrum_set::on_btnAmp_clicked() { show_page(1); }
void rvx_spectrum_set::on_btnDetectortype_clicked() { show_page(2); }
void rvx_spectrum_set::on_btnBW_clicked() { show_page(3); }
void rvx_spectrum_set::on_btnTriggerType_clicked() { show_page(4); }
void rvx_spectrum_set::on_btnScanTime_clicked() { show_page(5); }
// The measurement-function buttons are never shown; each opens its own subject's page.
void rvx_spectrum_set::on_btnScanSet_clicked() { show_page(6); }
void rvx_spectrum_set::on_btnACPSet_clicked() { show_page(7); }
void rvx_spectrum_set::on_btnChanPwrSet_clicked() { show_page(8); }
void rvx_spectrum_set::on_btnOBWSet_clicked() { show_page(9); }
void rvx_spectrum_set::on_btnEBWSet_clicked() { show_page(10); }
void rvx_spectrum_set::on_btnCNRatioSet_clicked() { show_page(11); }
