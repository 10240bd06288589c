#pragma once
// System settings: language, clock, backlight, display mode and power mode, with the
// hidden fan-mode, user-information and network pages; "File Management", "Touch
// Screen Cal" and "Default" in the page column; "Return" writes the settings back and
// saves them. Backlight, display, fan and power modes and the octets reach the shared
// record at once; the language takes effect at once and is stored on "Return". The
// clock page shows the board clock running; an accepted entry sets it and stores it at
// once, and an entry outside its field's range is held to it with the range shown.
#include "system/system_rules.h"

#include <QDialog>
#include <QString>

namespace Ui {
class rvx_dlg_sysset;
}
class QKeyEvent;
class QPushButton;
class QTimer;

class rvx_dlg_sysset : public QDialog {
    Q_OBJECT
public:
    explicit rvx_dlg_sysset(QWidget* parent = nullptr);
    ~rvx_dlg_sysset() override;

    // What the dialog holds, for those who look at it from outside.
    const clock_fields& clock() const { return clk; }
    bool clock_changed() const { return date_changed; }
    // The clock command the last accepted clock entry built (empty before one).
    QString last_clock_command() const { return clock_command; }
    int current_page() const { return page_index; }
    QTimer* refresh_timer() const { return timer; }

private slots:
    void ui_update();
    void retranslateUi();
    void pgLanguageSelTextSet();
    void pgBklSelTextSet();
    void pgDisplayModeSelTextSet();
    void pgFanSavModeSelTextSet();
    void pgPwrSavModeSelTextSet();
    void pgEthIpSetTextSet();
    void pgUserInfoSetTextSet();
    void date_time_txt_update();
    void tmr_update();

    void on_btnLanguageSel_clicked();
    void on_btnDateTimeSet_clicked();
    void on_btnBklSel_clicked();
    void on_btnDisplayModeSel_clicked();
    void on_btnUserInfoSet_clicked();
    void on_btnFanModeSel_clicked();
    void on_btnPwrSavModeSel_clicked();
    void on_btnEthIpSet_clicked();

    void keyPressEvent(QKeyEvent* key) override;
    void do_uartkeypad_pressed(int n_idx);
    void system_set_display_mode(QWidget* obj);
    void on_btnHome_clicked();

    void change_language(int n_idx_);
    void on_rbLanguageChs_clicked();
    void on_rbLanguageEng_clicked();
    void on_rbLanguageSpa_clicked();
    void on_btnSetYear_clicked();
    void on_btnSetMonth_clicked();
    void on_btnSetDay_clicked();
    void on_btnSetHour_clicked();
    void on_btnSetMinute_clicked();
    void on_btnSetSecond_clicked();
    void set_hw_rtc();
    void on_btnBklLv1_clicked();
    void on_btnBklLv2_clicked();
    void on_btnBklLv3_clicked();
    void on_btnBklLv4_clicked();
    void on_rbDisplayMode0_clicked();
    void on_rbDisplayMode1_clicked();
    void on_rbDisplayMode2_clicked();
    void on_rbDisplayMode3_clicked();
    void on_rbFanMode0_clicked();
    void on_rbFanMode1_clicked();
    void on_rbFanMode2_clicked();
    void on_rbPwrMode0_clicked();
    void on_rbPwrMode1_clicked();
    void get_input(uchar i, uchar j);
    void on_btnSetIP0_clicked() { get_input(0, 0); }
    void on_btnSetIP1_clicked() { get_input(0, 1); }
    void on_btnSetIP2_clicked() { get_input(0, 2); }
    void on_btnSetIP3_clicked() { get_input(0, 3); }
    void on_btnSetMask0_clicked() { get_input(1, 0); }
    void on_btnSetMask1_clicked() { get_input(1, 1); }
    void on_btnSetMask2_clicked() { get_input(1, 2); }
    void on_btnSetMask3_clicked() { get_input(1, 3); }
    void on_btnSetGateway0_clicked() { get_input(2, 0); }
    void on_btnSetGateway1_clicked() { get_input(2, 1); }
    void on_btnSetGateway2_clicked() { get_input(2, 2); }
    void on_btnSetGateway3_clicked() { get_input(2, 3); }
    void on_btnFileManager_clicked();
    void on_btnTsCal_clicked();

    void load_ini_file_para_to_menu();
    void update_user_info();
    void load_default_user_info();
    void on_btnLoadDefaultUserInfo_clicked();
    void on_btnLoadDefault_clicked();

private:
    void show_page(int page);
    // g_user_info into user_info_values, in table-row order.
    void copy_user_info();
    void enter_clock_field(clock_field f, QPushButton* button);
    void set_fan_mode(int mode);
    void set_power_mode(int mode);
    void set_display_mode(int mode);
    void set_backlight(int level);
    void stop_timer();
    // Runs the numeric keypad with the panel keys handed to it; true and the value when
    // a number was entered.
    bool ask_number(double* value);
    QPushButton* octet_button(int address, int octet) const;

    Ui::rvx_dlg_sysset* ui;
    QTimer* timer = nullptr;
    QString user_info_values[6];
    clock_fields clk;
    bool date_changed = false;
    QString clock_command;
    int page_index = 0;
    int language_index = 1;
    int backlight_index = 1;
    int display_mode_index = 0;
    int power_mode_index = 0;
    int fan_mode_index = 1;
    int tick_count = 0;
};
