#include "system/rvx_help_update.h"

#include "app/base/board.h"
#include "app/styling.h"
#include "app/writer/file_writer.h"
#include "app/state/state_globals.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/services/shell_services.h"
#include "system/system_rules.h"
#include "ui_rvx_help_update.h"
#include "widgets/keypad_link.h"
#include "widgets/list_choice.h"
#include "widgets/name_display.h"
#include "widgets/rvx_message_box.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QTableWidgetItem>

rvx_help_update::rvx_help_update(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_help_update", 800, 480), ui(new Ui::rvx_help_update)
{
    ui->setupUi(this);
    // The stick's key is all image: the scheme's own, whose outline stands out from the
    // scheme's focus frame.
    ui->btnHelpUpdateUsb->setIcon(
        QIcon(QStringLiteral(":/photo-ps/media-removable_%1.png").arg(current_display_mode())));
    ui->progressBar->hide();
    show_name_in_field(ui->edtHelpUpdateName, QString());
    // The name picked from the list is there to be read: pressing it does nothing, so it
    // takes no focus.
    ui->edtHelpUpdateName->setEnabled(false);
    show_as_information(ui->edtHelpUpdateName);
    cur_sort = 1;
    cur_dst = 1;
    ui->btnHelpUpdateNet->hide();
    // The file is the one row shown chosen, and the name field shows it however it was
    // chosen: a touch, the keys.
    QTableWidget* files = ui->strGridHelpUpdateFile;
    files->setSelectionMode(QAbstractItemView::SingleSelection);
    follow_chosen_row(files, [this](int) { show_selected_file_name(); });
    // The row Tab frames is the file Ok takes: choosing one replaces nothing.
    choose_on_key_focus(files);
    keep_current_in_sight(files);
    file_list_update();
    use_title(ui->lblHelpUpdateTitle);
    set_keys(ui->btnHelpUpdateOK, ui->btnHelpUpdateBack);
    show_in_force({ui->btnSortByName, ui->btnSortByTime}, cur_sort);
    finish_setup();
    ui_update();
    // Tab starts at the sort keys, as they stand; the picker still opens on Ok.
    ui->btnHelpUpdateOK->setFocus(Qt::OtherFocusReason);
}

rvx_help_update::~rvx_help_update()
{
    delete ui;
}

void open_firmware_picker()
{
    auto* picker = new rvx_help_update(nullptr);
    picker->exec();
    delete picker;
}

QString rvx_help_update::storage_name(int index)
{
    switch (index) {
    case 0:
        return QObject::tr("Local Storage");
    case 2:
        return QObject::tr("Net Storage");
    default:
        return QObject::tr("External Storage");
    }
}

void rvx_help_update::ui_update()
{
    // Without the stick the empty list is no empty stick: the place says so.
    ui->lblHelpUpdatePosition->setText(g_external_disk_found ? storage_name(cur_dst) : ext_storage_not_found_text());
}

void rvx_help_update::file_list_update()
{
    ui->strGridHelpUpdateFile->setEnabled(true);
    fill_str_grid(ui->strGridHelpUpdateFile, cur_dst, cur_sort);
}

bool rvx_help_update::stick_found()
{
    if (stick_still_there())
        return true;
    fill_str_grid(ui->strGridHelpUpdateFile, cur_dst, cur_sort);
    show_box(1, ext_storage_not_found_text());
    return false;
}

void rvx_help_update::keyPressEvent(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        ui->btnHelpUpdateOK->click();
        return;
    }
    rvx_keypad_dialog::keyPressEvent(key);
}

void rvx_help_update::on_btnHelpUpdateOK_clicked()
{
    // The picked file is on the stick: a pulled one is said missing before anything else.
    if (!stick_found())
        return;
    // The name field shows the row the list shows chosen, by a touch or by the keys.
    const QString name = name_in_field(ui->edtHelpUpdateName);
    if (name.isEmpty()) {
        // No name can be typed here: say what is missing, a file on the stick or a choice.
        if (ui->strGridHelpUpdateFile->rowCount() == 0)
            show_box(1, QObject::tr("The stick holds no firmware file"),
                     QObject::tr("Firmware files (*.bin) are listed from the stick's top folder"));
        else
            show_box(1, QObject::tr("No file selected"));
        return;
    }
    // This instrument cannot write firmware: that is said at once, rather than asking
    // first to drop unsaved data for an update that cannot be made.
    hw_set_led(0, true);
    show_box(0, box_kind::not_done, QObject::tr("No firmware was updated."), name);
    // The touches and keys that came meanwhile wait for the window that opens next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    hw_set_led(0, false);
}

void rvx_help_update::on_btnHelpUpdateBack_clicked()
{
    leave();
}

void rvx_help_update::on_btnHelpUpdateUsb_clicked()
{
    keypad_detach_self();
    rvx_enumerate_external_disk* wait = new rvx_enumerate_external_disk(nullptr);
    wait->exec();
    delete wait;
    // The touches and keys that came meanwhile wait for the window that opens next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    cur_dst = 1;
    fill_str_grid(ui->strGridHelpUpdateFile, 1, cur_sort);
    keypad_attach_self();
    if (!g_external_disk_found)
        show_box(1, ext_storage_not_found_text());
}

void rvx_help_update::on_btnHelpUpdateNet_clicked()
{
    cur_dst = 2;
    fill_str_grid(ui->strGridHelpUpdateFile, 2, cur_sort);
}

void rvx_help_update::show_selected_file_name()
{
    QTableWidget* lv = ui->strGridHelpUpdateFile;
    QTableWidgetItem* item = lv->item(shown_chosen_row(lv), 0);
    show_name_in_field(ui->edtHelpUpdateName, item ? item->text() : QString());
}

void rvx_help_update::show_file_list(QTableWidget* lv, const QStringList& flist)
{
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A new listing keeps the file chosen, not the row: that may now hold another file.
    const QString chosen = name_in_field(ui->edtHelpUpdateName);
    forget_shown_choice(lv);
    lv->setRowCount(flist.size());
    for (int i = 0; i < flist.size(); ++i)
        lv->setItem(i, 0, new QTableWidgetItem(flist.at(i)));
    let_names_scroll(lv);
    if (!chosen.isEmpty())
        show_row_chosen(lv, row_with_text(lv, 0, chosen));
}

void rvx_help_update::fill_str_grid(QTableWidget* lv, int cDst, int cSort)
{
    Q_UNUSED(cDst); // every storage lists the external storage's folder
    setCursor(Qt::BusyCursor);
    // Every listing looks for the stick, and the place shows what it found.
    g_external_disk_found = hw_probe_external_disk() != 0 ? 1 : 0;
    // The stick is read now: what a store to it cut short left there goes first.
    if (g_external_disk_found)
        remove_unfinished_stores(firmware_folder());
    show_file_list(lv, g_external_disk_found ? firmware_file_names(firmware_folder(), cSort == 0 ? sort_by_name : sort_by_time)
                                             : QStringList());
    setCursor(Qt::ArrowCursor);
    ui_update();
}

void rvx_help_update::on_btnSortByName_clicked()
{
    cur_sort = 0;
    fill_str_grid(ui->strGridHelpUpdateFile, cur_dst, 0);
    show_in_force({ui->btnSortByName, ui->btnSortByTime}, cur_sort);
}

void rvx_help_update::on_btnSortByTime_clicked()
{
    cur_sort = 1;
    fill_str_grid(ui->strGridHelpUpdateFile, cur_dst, 1);
    show_in_force({ui->btnSortByName, ui->btnSortByTime}, cur_sort);
}
