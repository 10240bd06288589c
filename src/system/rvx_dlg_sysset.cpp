#include "system/rvx_dlg_sysset.h"

#include "system/system_keys.h"

#include "app/base/board.h"
#include "app/base/csv_number_text.h"
#include "app/base/file_io.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/calibration_left_text.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/next_start.h"
#include "app/settings_snapshot.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "app/base/sweep_in_force.h"
#include "app/termination.h"
#include "files/rvx_dlg_file_manager.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_dlg_sysset.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTableWidgetItem>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {
constexpr int k_tick_ms = 1000;
// The fan control is refreshed on the 121st tick and every 121 ticks after.
constexpr int k_fan_ticks = 119;
} // namespace

rvx_dlg_sysset::rvx_dlg_sysset(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_sysset)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->btnFanModeSel->hide();
    ui->btnShortCut->hide();
    language_index = g_system_setting.language_index;
    backlight_index = g_system_setting.backlight_index;
    display_mode_index = g_system_setting.display_mode_index;
    power_mode_index = g_system_setting.power_mode_index;
    fan_mode_index = g_system_setting.fan_mode_index;
    date_changed = false;
    clk = clock_fields_of(hw_clock_now());
    ui->btnUserInfoSet->hide();
    ui->btnEthIpSet->hide();
    // The user information is shown, not edited here: typed cells would reach nothing.
    ui->strGridUserInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nor chosen: nothing takes a row of it, so none is drawn as chosen.
    ui->strGridUserInfo->setSelectionMode(QAbstractItemView::NoSelection);
    // Two columns of 400 pixels ran past the table's edge: a value was cut with no
    // scroll bar to reach it (the last column does not stretch under a hidden header).
    // The third column holds nothing.
    ui->strGridUserInfo->setColumnWidth(0, 300);
    ui->strGridUserInfo->setColumnWidth(1, 250);
    ui->strGridUserInfo->setColumnHidden(2, true);
    page_index = 0;
    ui->stackedWidget->setCurrentIndex(0);
    mark_page_keys(ui->stackedWidget, {ui->btnLanguageSel, ui->btnDateTimeSet, ui->btnBklSel, ui->btnDisplayModeSel,
                                       ui->btnUserInfoSet, ui->btnFanModeSel, ui->btnPwrSavModeSel, ui->btnEthIpSet});
    system_set_display_mode(this);
    ui_update();
    tick_count = 0;
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &rvx_dlg_sysset::tmr_update);
    timer->start(k_tick_ms);
    keypad_attach(this);
    leave_on_termination(this, [this] { on_btnHome_clicked(); });
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_dlg_sysset::~rvx_dlg_sysset()
{
    stop_timer();
    keypad_detach(this);
    delete ui;
}

void rvx_dlg_sysset::stop_timer()
{
    while (timer && timer->isActive())
        timer->stop();
}

// ---- page refresh --------------------------------------------------------------------

void rvx_dlg_sysset::ui_update()
{
    pgLanguageSelTextSet();
    date_time_txt_update();
    pgBklSelTextSet();
    pgDisplayModeSelTextSet();
    pgPwrSavModeSelTextSet();
    pgFanSavModeSelTextSet();
    // The form's octets are placeholders; the stored ones are shown instead.
    pgEthIpSetTextSet();
}

void rvx_dlg_sysset::retranslateUi()
{
    ui_update();
}

void rvx_dlg_sysset::pgLanguageSelTextSet()
{
    QAbstractButton* rb[] = {ui->rbLanguageChs, ui->rbLanguageEng, ui->rbLanguageSpa};
    if (language_index >= 0 && language_index < 3)
        rb[language_index]->setChecked(true);
}

void rvx_dlg_sysset::date_time_txt_update()
{
    ui->btnSetYear->setText(clock_field_text(field_year, clk.year));
    ui->btnSetMonth->setText(clock_field_text(field_month, clk.month));
    ui->btnSetDay->setText(clock_field_text(field_day, clk.day));
    ui->btnSetHour->setText(clock_field_text(field_hour, clk.hour));
    ui->btnSetMinute->setText(clock_field_text(field_minute, clk.minute));
    ui->btnSetSecond->setText(clock_field_text(field_second, clk.second));
}

void rvx_dlg_sysset::pgBklSelTextSet()
{
    // A damaged settings file may hold a level outside the table.
    const int level = valid_backlight_level(backlight_index);
    show_level_cells({ui->btnBklLv1, ui->btnBklLv2, ui->btnBklLv3, ui->btnBklLv4}, level);
}

void rvx_dlg_sysset::pgDisplayModeSelTextSet()
{
    QAbstractButton* rb[] = {ui->rbDisplayMode0, ui->rbDisplayMode1, ui->rbDisplayMode2, ui->rbDisplayMode3};
    if (display_mode_index >= 0 && display_mode_index < 4)
        rb[display_mode_index]->setChecked(true);
}

void rvx_dlg_sysset::pgFanSavModeSelTextSet()
{
    QAbstractButton* rb[] = {ui->rbFanMode0, ui->rbFanMode1, ui->rbFanMode2};
    if (fan_mode_index >= 0 && fan_mode_index < 3)
        rb[fan_mode_index]->setChecked(true);
}

void rvx_dlg_sysset::pgPwrSavModeSelTextSet()
{
    QAbstractButton* rb[] = {ui->rbPwrMode0, ui->rbPwrMode1};
    if (power_mode_index >= 0 && power_mode_index < 2)
        rb[power_mode_index]->setChecked(true);
}

QPushButton* rvx_dlg_sysset::octet_button(int address, int octet) const
{
    QPushButton* buttons[3][4] = {
        {ui->btnSetIP0, ui->btnSetIP1, ui->btnSetIP2, ui->btnSetIP3},
        {ui->btnSetMask0, ui->btnSetMask1, ui->btnSetMask2, ui->btnSetMask3},
        {ui->btnSetGateway0, ui->btnSetGateway1, ui->btnSetGateway2, ui->btnSetGateway3}};
    return buttons[address][octet];
}

static int32_t* address_octets(int address)
{
    int32_t* addresses[3] = {g_system_setting.eth_ip, g_system_setting.eth_mask, g_system_setting.eth_gateway};
    return addresses[address];
}

void rvx_dlg_sysset::pgEthIpSetTextSet()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            octet_button(i, j)->setText(QString::number(address_octets(i)[j]));
}

// ---- pages, timer, keys ----------------------------------------------------------------

void rvx_dlg_sysset::show_page(int page)
{
    page_index = page;
    ui->stackedWidget->setCurrentIndex(page);
}

void rvx_dlg_sysset::on_btnLanguageSel_clicked() { show_page(0); }

void rvx_dlg_sysset::on_btnDateTimeSet_clicked()
{
    show_page(1);
    // The page shows the clock as it stands now, not as it stood when last seen.
    clk = clock_fields_of(hw_clock_now());
    date_time_txt_update();
}

void rvx_dlg_sysset::on_btnBklSel_clicked() { show_page(2); }
void rvx_dlg_sysset::on_btnDisplayModeSel_clicked() { show_page(3); }

void rvx_dlg_sysset::on_btnUserInfoSet_clicked()
{
    show_page(4);
    pgUserInfoSetTextSet();
}

void rvx_dlg_sysset::on_btnFanModeSel_clicked() { show_page(5); }
void rvx_dlg_sysset::on_btnPwrSavModeSel_clicked() { show_page(6); }
void rvx_dlg_sysset::on_btnEthIpSet_clicked() { show_page(7); }

void rvx_dlg_sysset::tmr_update()
{
    if (page_index == 1) {
        clk = clock_fields_of(hw_clock_now());
        date_time_txt_update();
    }
    if (tick_count > k_fan_ticks) {
        tick_count = 0;
        hw_update_fan();
    } else {
        ++tick_count;
    }
}

void rvx_dlg_sysset::keyPressEvent(QKeyEvent* key)
{
    switch (handle_screen_hot_key(this, key->key(), ui->btnHome)) {
    case screen_hot_key::backlight:
        backlight_index = g_system_setting.backlight_index;
        pgBklSelTextSet();
        break;
    case screen_hot_key::display_mode:
        display_mode_index = g_system_setting.display_mode_index;
        system_set_display_mode(this);
        pgDisplayModeSelTextSet();
        break;
    default:
        break;
    }
}

void rvx_dlg_sysset::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_dlg_sysset::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    ui->lblTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
    // The level cells are drawn in the scheme's colours.
    pgBklSelTextSet();
}

void rvx_dlg_sysset::on_btnHome_clicked()
{
    g_system_setting.language_index = language_index;
    g_system_setting.backlight_index = backlight_index;
    g_system_setting.display_mode_index = display_mode_index;
    g_system_setting.power_mode_index = power_mode_index;
    g_system_setting.fan_mode_index = fan_mode_index;
    // Everything this dialog sets is the system record's. Stored only when its file does
    // not hold it already: left without a change, or after a Load Default refused and
    // put back, nothing is written, and no box speaks of a store nobody tried.
    if (!settings_record_stored(record_system))
        save_settings_or_tell(this, record_system);
    keypad_detach(this);
    close();
}

// ---- language ----------------------------------------------------------------------------

void rvx_dlg_sysset::change_language(int n_idx_)
{
    g_font_family[2] = g_app_font.family();
    apply_language(n_idx_);
    ui->retranslateUi(this);
    ui_update();
}

void rvx_dlg_sysset::on_rbLanguageChs_clicked()
{
    language_index = 0;
    change_language(0);
}

void rvx_dlg_sysset::on_rbLanguageEng_clicked()
{
    language_index = 1;
    change_language(1);
}

void rvx_dlg_sysset::on_rbLanguageSpa_clicked()
{
    language_index = 2;
    change_language(2);
}

// ---- clock -------------------------------------------------------------------------------

bool rvx_dlg_sysset::ask_number(double* value)
{
    keypad_detach(this);
    rvx_num_input* pad = new rvx_num_input(nullptr);
    pad->exec();
    const bool accepted = pad->is_accepted;
    *value = pad->input_value;
    delete pad;
    keypad_attach(this);
    return accepted;
}

void rvx_dlg_sysset::enter_clock_field(clock_field f, QPushButton* button)
{
    const int old = button->text().toInt();
    double value = 0;
    const bool accepted = ask_number(&value);
    date_changed = false;
    const int entered = entry_to_int16(value);
    // A cancelled entry, or the value already shown, sets nothing.
    if (!accepted || entered == old)
        return;
    // The clock ran on while the keypad was open: the entry replaces one field of the
    // time as it is now. A date or time that does not exist is refused whole, with the
    // range that applies, and the clock runs on untouched.
    clk = clock_fields_of(hw_clock_now());
    entry_range refused{};
    if (!apply_clock_entry(&clk, f, entered, &refused)) {
        date_time_txt_update();
        run_range_box(this, refused.lowest, refused.highest, QString());
        return;
    }
    date_changed = true;
    date_time_txt_update();
    set_hw_rtc();
}

void rvx_dlg_sysset::on_btnSetYear_clicked() { enter_clock_field(field_year, ui->btnSetYear); }
void rvx_dlg_sysset::on_btnSetMonth_clicked() { enter_clock_field(field_month, ui->btnSetMonth); }
void rvx_dlg_sysset::on_btnSetDay_clicked() { enter_clock_field(field_day, ui->btnSetDay); }
void rvx_dlg_sysset::on_btnSetHour_clicked() { enter_clock_field(field_hour, ui->btnSetHour); }
void rvx_dlg_sysset::on_btnSetMinute_clicked() { enter_clock_field(field_minute, ui->btnSetMinute); }
void rvx_dlg_sysset::on_btnSetSecond_clicked() { enter_clock_field(field_second, ui->btnSetSecond); }

void rvx_dlg_sysset::set_hw_rtc()
{
    if (!date_changed)
        return;
    clock_command = clock_command_text(clk);
    hw_set_clock(datetime_of(clk));
    // Stored at once rather than on "Return", as a real-time clock keeps its time the
    // moment it is set: no way out of the program loses it.
    const store_failures before = store_failure_counts();
    save_board_clock();
    tell_if_not_saved(this, before);
}

// ---- backlight, display, fan, power ---------------------------------------------------

void rvx_dlg_sysset::set_backlight(int level)
{
    backlight_index = level;
    pgBklSelTextSet();
    g_system_setting.backlight_index = level;
    hw_apply_backlight();
}

void rvx_dlg_sysset::on_btnBklLv1_clicked() { set_backlight(0); }
void rvx_dlg_sysset::on_btnBklLv2_clicked() { set_backlight(1); }
void rvx_dlg_sysset::on_btnBklLv3_clicked() { set_backlight(2); }
void rvx_dlg_sysset::on_btnBklLv4_clicked() { set_backlight(3); }

void rvx_dlg_sysset::set_display_mode(int mode)
{
    display_mode_index = mode;
    g_system_setting.display_mode_index = mode;
    pgDisplayModeSelTextSet();
    system_set_display_mode(this);
}

void rvx_dlg_sysset::on_rbDisplayMode0_clicked() { set_display_mode(0); }
void rvx_dlg_sysset::on_rbDisplayMode1_clicked() { set_display_mode(1); }
void rvx_dlg_sysset::on_rbDisplayMode2_clicked() { set_display_mode(2); }
void rvx_dlg_sysset::on_rbDisplayMode3_clicked() { set_display_mode(3); }

void rvx_dlg_sysset::set_fan_mode(int mode)
{
    fan_mode_index = mode;
    g_system_setting.fan_mode_index = mode;
    hw_update_fan();
}

void rvx_dlg_sysset::on_rbFanMode0_clicked() { set_fan_mode(0); }
void rvx_dlg_sysset::on_rbFanMode1_clicked() { set_fan_mode(1); }

void rvx_dlg_sysset::on_rbFanMode2_clicked()
{
    set_fan_mode(2);
    // A hot board will not keep its fans off: the control falls back to automatic.
    if (g_system_setting.fan_mode_index != 0)
        return;
    fan_mode_index = g_system_setting.fan_mode_index;
    // The fan mode chosen was replaced: said until Ok.
    run_message_box(this, 1, box_kind::state_lost, QObject::tr("Temperature too high !"),
                    QObject::tr("Switch to auto mode"));
    ui_update();
}

void rvx_dlg_sysset::set_power_mode(int mode)
{
    power_mode_index = mode;
    g_system_setting.power_mode_index = mode;
    apply_power_mode(mode == 0);
}

void rvx_dlg_sysset::on_rbPwrMode0_clicked() { set_power_mode(0); }
void rvx_dlg_sysset::on_rbPwrMode1_clicked() { set_power_mode(1); }

// ---- network, file manager, touch screen ----------------------------------------------

void rvx_dlg_sysset::get_input(uchar i, uchar j)
{
    if (i > 2 || j > 3)
        return;
    double value = 0;
    if (!ask_number(&value))
        return;
    // An octet outside its range is refused with the range, as a clock entry is: the
    // address stays as it was rather than becoming one nobody typed.
    if (!octet_from_entry(value, &address_octets(i)[j])) {
        const entry_range r = octet_range();
        run_range_box(this, r.lowest, r.highest, QString());
        return;
    }
    pgEthIpSetTextSet();
}

void rvx_dlg_sysset::on_btnFileManager_clicked()
{
    stop_timer();
    keypad_detach(this);
    rvx_enumerate_external_disk* wait = new rvx_enumerate_external_disk(nullptr);
    wait->exec();
    delete wait;
    // The touches and keys that came meanwhile wait for the window that opens next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    rvx_dlg_file_manager* manager = new rvx_dlg_file_manager(nullptr);
    manager->exec();
    delete manager;
    keypad_attach(this);
    timer->start(k_tick_ms);
}

void rvx_dlg_sysset::on_btnTsCal_clicked()
{
    stop_timer();
    timer->start(k_tick_ms);
}

// ---- user information and defaults ------------------------------------------------------

void rvx_dlg_sysset::update_user_info()
{
    QTableWidget* table = ui->strGridUserInfo;
    for (int r = 0; r < 6; ++r) {
        // The row names sit in the hidden header; the first column repeats them so
        // that each value shows what it is.
        const QTableWidgetItem* name = table->verticalHeaderItem(r);
        table->setItem(r, 0, new QTableWidgetItem(name ? name->text() : QString()));
        // A value of any length (a damaged settings file) is elided to its cell.
        auto* value = new QTableWidgetItem;
        table->setItem(r, 1, value);
        show_text_in_cell(value, shown_setting_name(user_info_values[r]));
    }
}

void rvx_dlg_sysset::copy_user_info()
{
    const user_info& u = g_user_info;
    const QString values[6] = {u.company, u.operator_, u.provider, u.location, u.cable_type, u.cable_sn};
    for (int r = 0; r < 6; ++r)
        user_info_values[r] = values[r];
}

void rvx_dlg_sysset::load_ini_file_para_to_menu()
{
    load_user_info_setting();
    copy_user_info();
    update_user_info();
    // A user-information file refused (no regular file, too large): its defaults show.
    tell_files_not_read(this);
}

void rvx_dlg_sysset::pgUserInfoSetTextSet()
{
    load_ini_file_para_to_menu();
    update_user_info();
}

void rvx_dlg_sysset::load_default_user_info()
{
    g_user_info = user_info_defaults();
    const store_failures before = store_failure_counts();
    save_user_info_setting();
    tell_if_not_saved(this, before);
    copy_user_info();
}

void rvx_dlg_sysset::on_btnLoadDefaultUserInfo_clicked()
{
    if (!run_message_box(this, 0, box_kind::drop_question, QObject::tr("Load Default Parameters?"),
                         QObject::tr("Every line of the user information goes back to its default")))
        return;
    load_default_user_info();
    update_user_info();
}

void rvx_dlg_sysset::on_btnLoadDefault_clicked()
{
    stop_timer();
    // What a yes resets, so that nobody loses a language, a sweep or a calibration
    // unawares. The stored calibration comes back only with the sweep it was made over,
    // and under the kit it was measured with.
    const signal_setting defaults = signal_setting_defaults();
    const devtest_setting kit = devtest_setting_defaults();
    const bool calibration_goes
        = g_cal_on
          && (!file_sweep_in_force(defaults.start_freq, defaults.stop_freq, defaults.points_index)
              || !same_calibration_kit(g_stored_cal_kit, {kit.cal_kit_type, kit.cal_open_phase, kit.cal_short_phase}));
    const QString resets
        = calibration_goes ? QObject::tr("The language, the display mode and every setting go back to their "
                                         "defaults, and the calibration in force goes off")
                           : QObject::tr("The language, the display mode and every setting go back to their defaults");
    if (run_message_box(this, 0, box_kind::drop_question, QObject::tr("Load Default Parameters?"), resets)) {
        // Taken whole or not at all: defaults the disk cannot keep would leave a sweep,
        // kit and calibration in force that the next start does not find.
        // Every file it resets goes, or a start puts them all back.
        const calibration_change_scope change;
        calibration_backup in_force;
        settings_snapshot settings_before;
        settings_before.keep_stored(k_system_setting_records);
        load_default_system_para();
        // The default sweep comes into force as every sweep does, its loss and axis with it.
        set_sweep_in_force(g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index);
        load_last_cal_file();
        const settings_store_result stored = save_system_setting_all();
        if (!stored) {
            const QStringList files = stored.not_stored;
            const auto cause = stored.cause;
            in_force.restore();
            settings_before.restore();
            // What the defaults replaced in store goes back; what cannot is said, with
            // what the next start finds.
            const QStringList left = settings_before.put_back_stored();
            const QString kept = left.isEmpty()
                ? QObject::tr("Nothing was reset: every setting in force is kept")
                : QObject::tr("%1. %2", "what is kept, then what the next start finds")
                      .arg(QObject::tr("Every setting in force is kept until the program ends"),
                           put_back_failed_text(left, next_start_finds(), true));
            const QString why = write_failure_text(cause);
            // Put back as far as it goes and ended before the box: a stop at it tells no
            // change cut short.
            end_calibration_change_record();
            // Files left with the defaults: the next start finds other than what is in
            // force, which is said until Ok.
            run_message_box(this, 2, left.isEmpty() ? box_kind::not_done : box_kind::state_lost,
                            settings_not_saved_line(files),
                            why.isEmpty() ? kept : QObject::tr("%1. %2", "the cause, then what is kept").arg(why, kept));
            timer->start(k_tick_ms);
            return;
        }
        language_index = g_system_setting.language_index;
        backlight_index = g_system_setting.backlight_index;
        display_mode_index = g_system_setting.display_mode_index;
        power_mode_index = g_system_setting.power_mode_index;
        fan_mode_index = g_system_setting.fan_mode_index;
        if (language_index >= 0 && language_index < 3)
            change_language(language_index);
        set_backlight(1);
        on_rbDisplayMode0_clicked();
        power_mode_index = 0;
        g_system_setting.power_mode_index = 0;
        apply_power_mode(true);
        set_fan_mode(1);
        ui_update();
    }
    timer->start(k_tick_ms);
}
