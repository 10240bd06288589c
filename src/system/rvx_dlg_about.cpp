#include "system/rvx_dlg_about.h"

#include "app/base/board.h"
#include "app/device_status.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "app/tab_order.h"
#include "factory/factory_rules.h"
#include "factory/rvx_factorymode.h"
#include "gain_cal/rvx_dlg_usr_gain_cal.h"
#include "gain_cal/rvx_gain_calibration.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/services/shell_files.h"
#include "shell/services/shell_services.h"
#include "system/rvx_help_update.h"
#include "system/system_keys.h"
#include "system/system_rules.h"
#include "ui_rvx_dlg_about.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/panel_scroll.h"


#include <QCoreApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {
constexpr int k_refresh_ms = 5000;
} // namespace

rvx_dlg_about::rvx_dlg_about(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_about)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    busy = false;
    status_language = qBound(0, static_cast<int>(g_system_setting.language_index), 2);
    ui->btnShortCut->hide();
    ui->btnFactoryMode->setVisible(g_debug_mode != 0);

    QTableWidget* tables[] = {ui->strGridVersionInfo, ui->strGridDeviceStatusInfo, ui->strGridDiskInfo,
                              ui->strGridBatteryInfo};
    // The columns share the table's width: a last section stretched on its own as well
    // keeps its default width and pushes the table past its edge, behind a scroll bar.
    for (QTableWidget* t : tables) {
        // Information to read, not a list to choose from: no Tab stops on it.
        t->setFocusPolicy(Qt::NoFocus);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->horizontalHeader()->setStretchLastSection(false);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    for (QTableWidget* t : tables)
        t->resizeRowsToContents();

    QString software = g_sw_version + QLatin1Char('-') + g_sw_release_stamp;
    if (g_debug_mode)
        software += QLatin1Char('-') + QObject::tr("[Factory Mode]");
    const QString versions[6] = {
        g_device_type + QObject::tr(" with Power Meter plugin"),
        g_hw_version,
        software,
        QStringLiteral("[Linux 2.6.35.7 armv7l]"),
        qt_version_text(),
        QString()};
    for (int r = 0; r < 6; ++r)
        set_cell(ui->strGridVersionInfo, r, versions[r]);
    show_serial();
    ui->strGridVersionInfo->setRowHidden(3, true);
    ui->strGridVersionInfo->setRowHidden(4, true);

    btnGainCalibration = new QPushButton(this);
    btnGainCalibration->setObjectName(QStringLiteral("btnGainCalibration"));
    btnGainCalibration->setText(QObject::tr("Gain Calibration"));
    ui->strGridDeviceStatusInfo->setCellWidget(2, 1, btnGainCalibration);
    // Tab reaches the key where it stands, in its table, not after Return.
    tab_where_it_stands(ui->strGridDeviceStatusInfo, btnGainCalibration);
    // Equal columns would clip the key's caption in some languages: its column takes
    // the caption's width and the status texts the rest.
    QHeaderView* status_columns = ui->strGridDeviceStatusInfo->horizontalHeader();
    status_columns->setSectionResizeMode(1, QHeaderView::Fixed);
    status_columns->resizeSection(1, btnGainCalibration->sizeHint().width() + 16);
    connect(btnGainCalibration, &QPushButton::clicked, this, &rvx_dlg_about::onbtnGainCalibrationclicked);

    ui->stackedWidget->setCurrentIndex(0);
    mark_page_keys(ui->stackedWidget,
                   {ui->btnVersionInfo, ui->btnDeviceStatusInfo, ui->btnDiskInfo, ui->btnBatteryStatusInfo});
    system_set_display_mode(this);
    tmr_update();
    update_timer = new QTimer(this);
    connect(update_timer, &QTimer::timeout, this, &rvx_dlg_about::tmr_update);
    update_timer->start(k_refresh_ms);
    keypad_attach(this);
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_dlg_about::~rvx_dlg_about()
{
    wait_while_busy();
    if (update_timer)
        update_timer->stop();
    delete update_timer;
    update_timer = nullptr;
    keypad_detach(this);
    delete ui;
}

void rvx_dlg_about::wait_while_busy()
{
    while (busy)
        QCoreApplication::processEvents();
}

void rvx_dlg_about::set_cell(QTableWidget* table, int row, const QString& text)
{
    table->setItem(row, 0, new QTableWidgetItem(text));
}

void rvx_dlg_about::show_serial()
{
    // The serial as stored, of whatever length: elided to its cell, never replaced.
    show_text_in_cell(ui->strGridVersionInfo->item(5, 0), g_device_sn);
}

void rvx_dlg_about::tmr_update()
{
    busy = true;
    hw_update_fan();
    // The rows the start-up status page shows, read and written alike.
    const QStringList status = device_status_texts(status_language);
    for (int r = 0; r < status.size(); ++r)
        set_cell(ui->strGridDeviceStatusInfo, r, status[r]);
    for (int r = 0; r < 6; ++r)
        set_cell(ui->strGridBatteryInfo, r, battery_info_text(r));
    busy = false;
}

void rvx_dlg_about::keyPressEvent(QKeyEvent* e)
{
    if (handle_screen_hot_key(this, e->key(), ui->btnHome) == screen_hot_key::display_mode)
        system_set_display_mode(this);
    panel_scroll_key(this, e->key()); // the rows of the table shown, by F7..F10
}

void rvx_dlg_about::do_uartkeypad_pressed(int index)
{
    deliver_panel_key(this, index);
}

void rvx_dlg_about::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    ui->lblTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_dlg_about::read_device_sn()
{
    load_device_sn();
}

void rvx_dlg_about::on_btnHome_clicked()
{
    keypad_detach(this);
    close();
}

void rvx_dlg_about::on_btnVersionInfo_clicked() { ui->stackedWidget->setCurrentIndex(0); }
void rvx_dlg_about::on_btnDeviceStatusInfo_clicked() { ui->stackedWidget->setCurrentIndex(1); }
void rvx_dlg_about::on_btnDiskInfo_clicked() { ui->stackedWidget->setCurrentIndex(2); }
void rvx_dlg_about::on_btnBatteryStatusInfo_clicked() { ui->stackedWidget->setCurrentIndex(3); }

void rvx_dlg_about::onbtnGainCalibrationclicked()
{
    update_timer->stop();
    keypad_detach(this);
    QDialog* screen = g_debug_mode ? static_cast<QDialog*>(new rvx_gain_calibration(nullptr))
                                   : new rvx_dlg_usr_gain_cal(nullptr);
    screen->exec();
    delete screen;
    // F2 there steps the display mode: the information comes back in the mode in force.
    system_set_display_mode(this);
    keypad_attach(this);
    update_timer->start(k_refresh_ms);
}

void rvx_dlg_about::on_btnUpdateFw_clicked()
{
    wait_while_busy();
    update_timer->stop();
    keypad_detach(this);
    rvx_enumerate_external_disk* wait = new rvx_enumerate_external_disk(nullptr);
    wait->exec();
    delete wait;
    // The touches and keys that came meanwhile wait for the window that opens next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    open_firmware_picker();
    keypad_attach(this);
    update_timer->start(k_refresh_ms);
}

void rvx_dlg_about::on_btnFactoryMode_clicked()
{
    wait_while_busy();
    update_timer->stop();
    keypad_detach(this);
    rvx_factorymode* factory = new rvx_factorymode(nullptr);
    factory->exec();
    delete factory;
    keypad_attach(this);
    // Factory mode's serial-number entry may have rewritten the serial-number file.
    read_device_sn();
    show_serial();
    update_timer->start(k_refresh_ms);
}
