/*
 * Holds the power-meter settings being edited in member fields, apart from g_pm_setting, until
 * Home stores them. Entry handlers change a field and ui_update redraws the widgets from the
 * fields, so data flows from record to copy to screen, and back to the record through write_back.
 * The device type and the mode are not in the copy: ranges, limit groups and version rows read
 * them straight from g_pm_setting. opened_with keeps the settings from the moment of opening, and
 * Home compares against it to decide whether a recorded trend is at stake.
 */
#include "power_meter/rvx_dlg_power_meter_set.h"
#include "ui_rvx_dlg_power_meter_set.h"

#include "files/pm_data_file.h"
#include "power_meter/pm_screen_rules.h"
#include "power_meter/pm_set_rules.h"

#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/styling.h"
#include "app/termination.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_message_box.h"
#include "widgets/panel_scroll.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidgetItem>

namespace {
// At most six significant digits without trailing zeros: 870.0 gives "870" and -12.5 gives
// "-12.5". From 1000000 upwards the 'g' format turns to an exponent, "1e+06".
QString value_text(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

// opened_with is copied in the initialiser list, before any handler can alter g_pm_setting,
// because trend_may_go and keep_trend_settings need the values the trend was taken under.
rvx_dlg_power_meter_set::rvx_dlg_power_meter_set(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_power_meter_set), opened_with(g_pm_setting)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    show_versions();
    set_limit_groups();
    ui->stackedWidget->setCurrentIndex(0);
    mark_page_keys(ui->stackedWidget, {ui->btnVersion, ui->btnFrqSel, ui->btnTimeSpan, ui->btnCCDFTh,
                                       ui->btnMeasureTime, ui->btnLimit});
    // The fields must be filled before the first ui_update, which draws from them alone and would
    // otherwise show the zeros they are declared with.
    load_from_record();
    ui_update();
    system_set_display_mode(this);
    keypad_attach(this);
    // Termination leaves by the Home handler too, so the edits are still written back and saved;
    // trend_may_go asks nothing in that case.
    leave_on_termination(this, [this] { on_btnHome_clicked(); });
    move_to_screen_center(this);
    set_button_style(children());
}

// Home has already detached the keypad; the call here also covers a dialog destroyed without
// passing through Home. The form object is owned here, while the widgets it points to are children
// of the dialog and go with it.
rvx_dlg_power_meter_set::~rvx_dlg_power_meter_set()
{
    keypad_detach(this);
    delete ui;
}

// Runs once, from the constructor, so versions that change while the dialog is open are not
// redrawn. The first table shows a fixed text, the second the type name and the three global
// strings in row order. Each table takes ownership of the items set into it.
void rvx_dlg_power_meter_set::show_versions()
{
    for (QTableWidget* t : {ui->strGridDevVersionInfo, ui->strGridVersionInfo}) {
        // Information to read: nothing takes a cell, so none is drawn as chosen or edited.
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    ui->strGridDevVersionInfo->setItem(0, 0, new QTableWidgetItem(QStringLiteral("V1.0")));
    const QString rows[] = {QString::fromLatin1(pm_type_name(g_pm_setting.dev_type_idx)),
                            g_pm_hw_version, g_pm_sw_version, g_pm_serial};
    for (int r = 0; r < 4; ++r)
        ui->strGridVersionInfo->setItem(r, 0, new QTableWidgetItem(rows[r]));
}

// Which of the three limit boxes are shown, and under which title, follows from the device type
// and the mode at the time of the call.
void rvx_dlg_power_meter_set::set_limit_groups()
{
    const pm_limit_groups g = pm_limit_groups_for(g_pm_setting.dev_type_idx, g_pm_setting.mode_idx);
    QGroupBox* const boxes[] = {ui->gpbLmtRange1, ui->gpbLmtRange2, ui->gpbLmtRange3};
    for (int i = 0; i < 3; ++i) {
        // A null title leaves the box the caption it has from the form.
        if (g.title[i])
            boxes[i]->setTitle(tr(g.title[i]));
        boxes[i]->setVisible(g.visible[i]);
    }
}

// Used for loading from g_pm_setting and for going back to opened_with, so both cover the same six
// fields. The total time is not among them: each caller treats it separately.
void rvx_dlg_power_meter_set::take_trend_settings(const pm_setting& s)
{
    frq_type_idx = s.frq_type_idx;
    frq_idx = s.frq_idx;
    frq = s.frq;
    time_span_idx = s.time_span_idx;
    ccdf_threshold = s.ccdf_threshold;
    plot_interval = s.plot_interval;
}

// In both limit tables the second index is the end: 0 the lower, 1 the upper. No handler here
// edits plot_lmt; it is only carried from the record into the copy and back.
void rvx_dlg_power_meter_set::load_from_record()
{
    const pm_setting& s = g_pm_setting;
    take_trend_settings(s);
    for (int i = 0; i < 10; ++i) {
        plot_lmt[i][0] = s.records[i].plot_lmt_min;
        plot_lmt[i][1] = s.records[i].plot_lmt_max;
        val_lmt[i][0] = s.records[i].val_lmt_min;
        val_lmt[i][1] = s.records[i].val_lmt_max;
    }
    lmt_en = s.lmt_en != 0;
    plot_total_seconds = s.plot_total_seconds;
}

// Safe to call from the click handlers: setChecked and setText do not emit clicked, so a redraw
// does not start another edit. The custom frequency's text is refreshed only while that choice is
// active; under a built-in band the field is disabled and keeps its last text.
void rvx_dlg_power_meter_set::ui_update()
{
    const bool custom = frq_type_idx == 1;
    ui->rbCustomFrq->setChecked(custom);
    ui->rbBuildInFrq->setChecked(!custom);
    ui->edtCustomFrequency->setEnabled(custom);
    if (custom)
        ui->edtCustomFrequency->setText(value_text(frq));
    ui->gpbBuildInFrqTbl->setEnabled(!custom);
    ui->gpbCustomFrqPara->setEnabled(custom);

    QRadioButton* const spans[] = {ui->rbTimeSpan01us, ui->rbTimeSpan10us, ui->rbTimeSpan150us,
                                   ui->rbTimeSpan1500us};
    for (int k = 0; k < 4; ++k)
        spans[k]->setChecked(time_span_idx == k);
    QRadioButton* const bands[] = {ui->rbFrq0, ui->rbFrq1, ui->rbFrq2, ui->rbFrq3,
                                   ui->rbFrq4, ui->rbFrq5, ui->rbFrq6, ui->rbFrq7,
                                   ui->rbFrq8, ui->rbFrq9, ui->rbFrq10};
    // setChecked(false) on the checked button of an exclusive group does nothing, so
    // an index outside the list clears the group explicitly.
    for (QRadioButton* b : bands)
        b->setAutoExclusive(false);
    // With exclusivity off, each setChecked takes effect by itself: index 3 leaves only rbFrq3
    // checked, and -1 leaves none.
    for (int k = 0; k < 11; ++k)
        bands[k]->setChecked(frq_idx == k);
    // Exclusive again, so that a tap on one band clears the others.
    for (QRadioButton* b : bands)
        b->setAutoExclusive(true);

    ui->edtCCDFthValue->setText(value_text(ccdf_threshold));
    ui->edtTimeInterval->setText(value_text(plot_interval));
    ui->edtTotalTime->setText(value_text(plot_total_seconds));
    // Readings 6 and 7 have no fields of their own, since enter_limit makes them follow readings 0
    // and 2.
    ui->edtLmtMin_Forward->setText(value_text(val_lmt[0][0]));
    ui->edtLmtMax_Forward->setText(value_text(val_lmt[0][1]));
    ui->edtLmtMin_PeakPower->setText(value_text(val_lmt[2][0]));
    ui->edtLmtMax_PeakPower->setText(value_text(val_lmt[2][1]));
    // Only device type 1 gets its reflected limits drawn. For other types the values stay in
    // val_lmt and are still written back.
    if (g_pm_setting.dev_type_idx == 1) {
        ui->edtLmtMin_ReflectedPower->setText(value_text(val_lmt[1][0]));
        ui->edtLmtMax_ReflectedPower->setText(value_text(val_lmt[1][1]));
    }
    ui->chkLmtEn->setChecked(lmt_en);
}

void rvx_dlg_power_meter_set::paintEvent(QPaintEvent* event)
{
    // No frame of its own: the display mode's window colour is the whole picture.
    Q_UNUSED(event);
}

void rvx_dlg_power_meter_set::keyPressEvent(QKeyEvent* key)
{
    // No "=" here and no display-mode step; other keys are not passed on.
    if (!handle_dialog_hot_key(this, key->key(), nullptr, ui->btnHome))
        panel_scroll_key(this, key->key()); // the version tables' rows, by F7..F10
}

void rvx_dlg_power_meter_set::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_dlg_power_meter_set::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    ui->lblTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

// The entry works on the caller's own field through para_, so nothing is returned and the caller
// goes on with whatever the field then holds. foth_ is the opposite end of a limit pair; callers
// using range_plain pass 0 for it.
void rvx_dlg_power_meter_set::show_input_dlg(double* para_, double fmax_, double fmin_,
                                             double foth_, int noth_, QString strUnit_)
{
    run_range_entry(this, para_, fmax_, fmin_, foth_, noth_, strUnit_);
}

// The target is a parameter so that trend_may_go can try the edits on a spare copy while Home
// applies them to g_pm_setting. Whatever is not in the working copy, such as the mode and the
// readings, stays as it is in `s`.
void rvx_dlg_power_meter_set::write_back(pm_setting& s) const
{
    s.frq = frq;
    s.frq_type_idx = frq_type_idx != 0 ? 1 : 0;
    s.frq_idx = frq_idx;
    s.ccdf_threshold = ccdf_threshold;
    s.time_span_idx = time_span_idx;
    s.plot_interval = pm_whole_units(plot_interval);
    s.lmt_en = lmt_en ? 1 : 0;
    s.plot_total_seconds = pm_whole_units(plot_total_seconds);
    for (int i = 0; i < 10; ++i) {
        s.records[i].plot_lmt_min = plot_lmt[i][0];
        s.records[i].plot_lmt_max = plot_lmt[i][1];
        s.records[i].val_lmt_min = val_lmt[i][0];
        s.records[i].val_lmt_max = val_lmt[i][1];
    }
}

// The edits are applied to a local copy, so g_pm_setting is untouched while the question is open.
// The comparison is with opened_with and not with g_pm_setting, because Load Default may already
// have changed the latter.
bool rvx_dlg_power_meter_set::trend_may_go()
{
    pm_setting after = g_pm_setting;
    write_back(after);
    // On SIGTERM nobody answers, and the trend goes with the program anyway.
    if (!pm_data_file::trend_recorded(g_pm_series) || pm_same_recording_meaning(opened_with, after) || termination_requested())
        return true;
    // An empty place means there is no stored file to name, and the shorter text is used.
    const QString place = pm_data_file::trend_stored_place();
    return run_message_box(this, 1, box_kind::drop_question, tr("Drop the recorded trend for the new settings?"),
                           place.isEmpty()
                               ? tr("%1 keeps it with its band, time span, CCDF and interval").arg(box_cancel_label())
                               : tr("It is stored in %1; %2 keeps it with its band, time span, CCDF and interval")
                                     .arg(place, box_cancel_label()));
}

// Must run before write_back, which then stores the restored fields. Example: opened with interval
// 10 and total 60, then edited to 2 and 5. The interval returns to 10, and as 5 is below 10 the
// total returns to 60; an edited total of 30 would stand.
void rvx_dlg_power_meter_set::keep_trend_settings()
{
    take_trend_settings(opened_with);
    // A total shortened under the interval kept goes back with it.
    if (plot_total_seconds < plot_interval)
        plot_total_seconds = opened_with.plot_total_seconds;
    // The trend stays on the screen as it was: the mode picks the readings the plot, the
    // panel and Save Data take, and the readings shown are the trend's. Default Settings'
    // other values (unit, limits) stand.
    g_pm_setting.mode_idx = opened_with.mode_idx;
    // Like the mode, this switch and the readings have no field in the working copy, so they are
    // put back in g_pm_setting directly.
    g_pm_setting.ccdf_th_enable = opened_with.ccdf_th_enable;
    for (int i = 0; i < 10; ++i) {
        // Only the reading and its pass mark go back. The limits in the same record come from the
        // working copy when write_back runs.
        g_pm_setting.records[i].value = opened_with.records[i].value;
        g_pm_setting.records[i].pass = opened_with.records[i].pass;
    }
}

void rvx_dlg_power_meter_set::on_btnHome_clicked()
{
    // A recorded trend belongs to the band, time span, CCDF threshold and interval it was
    // taken with: settings that would drop it ask first, and Cancel keeps it with them.
    if (!trend_may_go())
        keep_trend_settings();
    write_back(g_pm_setting);
    // Taken before the save, so that tell_if_not_saved can tell a failure of this save from
    // earlier ones.
    const store_failures before = store_failure_counts();
    save_tpm_dev_setting();
    tell_if_not_saved(this, before);
    // The dialog closes whether or not the save succeeded; g_pm_setting holds the new values
    // either way.
    keypad_detach(this);
    close();
}

// The indexes 0 to 5 are the page order of the stacked widget and also the order of the keys given
// to mark_page_keys in the constructor. Moving a page means changing both.
void rvx_dlg_power_meter_set::on_btnVersion_clicked() { ui->stackedWidget->setCurrentIndex(0); }
void rvx_dlg_power_meter_set::on_btnFrqSel_clicked() { ui->stackedWidget->setCurrentIndex(1); }
void rvx_dlg_power_meter_set::on_btnTimeSpan_clicked() { ui->stackedWidget->setCurrentIndex(2); }
void rvx_dlg_power_meter_set::on_btnCCDFTh_clicked() { ui->stackedWidget->setCurrentIndex(3); }
void rvx_dlg_power_meter_set::on_btnMeasureTime_clicked() { ui->stackedWidget->setCurrentIndex(4); }
void rvx_dlg_power_meter_set::on_btnLimit_clicked() { ui->stackedWidget->setCurrentIndex(5); }

void rvx_dlg_power_meter_set::on_btnLoadDefault_clicked()
{
    // The question holds the keypad while it is open, and only OK loads: a panel Escape
    // answers the question and nothing else, and silence is no yes.
    if (!run_message_box(this, 0, box_kind::drop_question, tr("Load Default Parameters?"),
                         tr("Every power meter setting goes back to its default")))
        return;
    // The defaults go into g_pm_setting at once, not into the working copy, so the copy is
    // reloaded and edits made so far are lost. opened_with stays as it was, which lets Home still
    // notice that a trend's settings have changed.
    load_default_tpm_para();
    load_from_record();
    ui_update();
}

// Only the type changes. The band index and the user frequency are both kept, so switching to and
// fro loses neither.
void rvx_dlg_power_meter_set::on_rbBuildInFrq_clicked()
{
    frq_type_idx = 0;
    ui_update();
}

void rvx_dlg_power_meter_set::on_rbCustomFrq_clicked()
{
    frq_type_idx = 1;
    ui_update();
}

// These need no redraw: the click has already checked the button, and no other widget depends on
// time_span_idx.
void rvx_dlg_power_meter_set::on_rbTimeSpan01us_clicked() { time_span_idx = 0; }
void rvx_dlg_power_meter_set::on_rbTimeSpan10us_clicked() { time_span_idx = 1; }
void rvx_dlg_power_meter_set::on_rbTimeSpan150us_clicked() { time_span_idx = 2; }
void rvx_dlg_power_meter_set::on_rbTimeSpan1500us_clicked() { time_span_idx = 3; }

void rvx_dlg_power_meter_set::on_edtCustomFrequency_clicked()
{
    // The allowed range depends on the type of the attached meter.
    const pm_range r = pm_frequency_range(g_pm_setting.dev_type_idx);
    show_input_dlg(&frq, r.highest, r.lowest, 0, range_plain, QObject::tr(" MHz"));
    // The meter is set in whole MHz: the frequency shown and stored is the one measured at
    // (the range's bounds are whole, so it stays inside).
    frq = pm_whole_units(frq);
    ui_update();
}

// Unlike the frequency and the two times, the threshold is not brought to whole units and keeps
// its fraction.
void rvx_dlg_power_meter_set::on_edtCCDFthValue_clicked()
{
    const pm_range r = pm_ccdf_range(g_pm_setting.dev_type_idx);
    show_input_dlg(&ccdf_threshold, r.highest, r.lowest, 0, range_plain, QObject::tr(" dBm"));
    ui_update();
}

// `field` points at a member of the working copy, which the entry changes in place. The conversion
// to whole seconds also runs after a cancelled entry.
void rvx_dlg_power_meter_set::enter_seconds(double* field, const pm_range& r)
{
    show_input_dlg(field, r.highest, r.lowest, 0, range_plain, QObject::tr(" Seconds"));
    // Whole seconds as Home stores them, shown so as soon as the entry closes. The range's
    // bounds are whole, so the value stays inside it.
    *field = pm_whole_units(*field);
    ui_update();
}

// The range comes from the total time in the working copy, not the stored one. As the total's
// range depends on the interval in turn, the order in which the two are entered matters.
void rvx_dlg_power_meter_set::on_edtTimeInterval_clicked()
{
    enter_seconds(&plot_interval, pm_interval_range(plot_total_seconds));
}

void rvx_dlg_power_meter_set::on_edtTotalTime_clicked()
{
    enter_seconds(&plot_total_seconds, pm_total_range(plot_interval));
}

// `1 - end` picks the other end of the same pair, which the entry gets along with the side being
// edited. The upper forward limit passes reading 0, end 1 and mirror 6: val_lmt[0][1] is edited
// against val_lmt[0][0], then copied to val_lmt[6][1].
void rvx_dlg_power_meter_set::enter_limit(int reading, int end, const double (&table)[2][2][2],
                                          int mirror)
{
    const pm_range r = pm_limit_range(table, g_pm_setting.dev_type_idx, g_pm_setting.mode_idx);
    show_input_dlg(&val_lmt[reading][end], r.highest, r.lowest, val_lmt[reading][1 - end],
                   end == 0 ? range_lower_end : range_upper_end, QObject::tr(" dBm"));
    // The burst-mode reading carries the limits of its normal-mode reading, also after
    // a cancelled entry.
    if (mirror >= 0)
        val_lmt[mirror][end] = val_lmt[reading][end];
    ui_update();
}

void rvx_dlg_power_meter_set::on_edtLmtMin_Forward_clicked() { enter_limit(0, 0, g_pm_limit_range_forward, 6); }
void rvx_dlg_power_meter_set::on_edtLmtMax_Forward_clicked() { enter_limit(0, 1, g_pm_limit_range_forward, 6); }
void rvx_dlg_power_meter_set::on_edtLmtMin_PeakPower_clicked() { enter_limit(2, 0, g_pm_limit_range_peak, 7); }
void rvx_dlg_power_meter_set::on_edtLmtMax_PeakPower_clicked() { enter_limit(2, 1, g_pm_limit_range_peak, 7); }
// The reflected power has no burst-mode reading to follow it, hence -1.
void rvx_dlg_power_meter_set::on_edtLmtMin_ReflectedPower_clicked() { enter_limit(1, 0, g_pm_limit_range_reflected, -1); }
void rvx_dlg_power_meter_set::on_edtLmtMax_ReflectedPower_clicked() { enter_limit(1, 1, g_pm_limit_range_reflected, -1); }

// The check box has already toggled itself, so its state is read into the copy; the other handlers
// here set a constant or run an entry.
void rvx_dlg_power_meter_set::on_chkLmtEn_clicked()
{
    lmt_en = ui->chkLmtEn->isChecked();
    ui_update();
}

// Leaves frq_type_idx alone: the bands can be tapped only while their group is enabled, which
// ui_update allows for the built-in choice.
void rvx_dlg_power_meter_set::choose_band(int index)
{
    frq_idx = index;
    ui_update();
}

// Each number must match the button's place in the bands list of ui_update, 0 to 10, or the redraw
// would check another band than the one tapped.
void rvx_dlg_power_meter_set::on_rbFrq0_clicked() { choose_band(0); }
void rvx_dlg_power_meter_set::on_rbFrq1_clicked() { choose_band(1); }
void rvx_dlg_power_meter_set::on_rbFrq2_clicked() { choose_band(2); }
void rvx_dlg_power_meter_set::on_rbFrq3_clicked() { choose_band(3); }
void rvx_dlg_power_meter_set::on_rbFrq4_clicked() { choose_band(4); }
void rvx_dlg_power_meter_set::on_rbFrq5_clicked() { choose_band(5); }
void rvx_dlg_power_meter_set::on_rbFrq6_clicked() { choose_band(6); }
void rvx_dlg_power_meter_set::on_rbFrq7_clicked() { choose_band(7); }
void rvx_dlg_power_meter_set::on_rbFrq8_clicked() { choose_band(8); }
void rvx_dlg_power_meter_set::on_rbFrq9_clicked() { choose_band(9); }
void rvx_dlg_power_meter_set::on_rbFrq10_clicked() { choose_band(10); }
