#include "files/rvx_dlg_file_manager.h"

#include "app/base/board.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "files/report_box.h"
#include "files/rvx_dlg_file_filter.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_dlg_file_manager.h"
#include "widgets/keypad_link.h"
#include "widgets/list_choice.h"
#include "widgets/name_display.h"
#include "widgets/rvx_message_box.h"
#include "widgets/panel_scroll.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTableWidget>

bool g_select_all_internal = false;
bool g_select_all_external = false;

namespace {

QVector<file_entry> checked_entries(QTableWidget* table, const QVector<file_entry>& entries)
{
    QVector<file_entry> out;
    for (int row = 0; row < table->rowCount() && row < entries.size(); ++row)
        if (QTableWidgetItem* item = table->item(row, 0); item && item->checkState() == Qt::Checked)
            out.append(entries.at(row));
    return out;
}

} // namespace

rvx_dlg_file_manager::rvx_dlg_file_manager(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_file_manager)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    filter_index = 0;
    load_keyword_setting(&keyword[0], &keyword[1], &keyword[2]);
    for (QString& k : keyword)
        if (k.isEmpty()) // a hand-edited file without the key
            k = QStringLiteral("*");
    display_mode = current_display_mode();
    system_set_display_mode(this);
    ui_update();
    // Copy and delete take the ticked rows: the tick is their mark, and a row touched or
    // reached by the keys is not drawn as chosen besides. A touch ticks its row.
    for (QTableWidget* list : {ui->strGridInternalDisk, ui->strGridExternalDisk}) {
        list->setSelectionMode(QAbstractItemView::NoSelection);
        tick_on_touch(list);
    }
    // A touch on a tab, the one shown too (no change of page then), reads the stick again.
    connect(ui->tabDisk, &QTabWidget::tabBarClicked, this, &rvx_dlg_file_manager::tab_touched);
    keypad_attach(this);
    // The keyword file, when it was refused, is said over the lists.
    tell_files_not_read_when_shown(this);
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_dlg_file_manager::~rvx_dlg_file_manager()
{
    delete ui;
}

void rvx_dlg_file_manager::ui_update()
{
    // Three keywords as long as the keyboard types them do not fit one line whole: each
    // is elided to its share of the caption's width.
    show_fitted_text(ui->lblCurrentFilter, [this](const QFontMetrics& fm, int room) {
        return filter_caption(filter_index, keyword, fm, room);
    });
    update_internal_filist();
    update_external_filist();
    on_tabDisk_currentChanged(ui->tabDisk->currentIndex());
    show_stick_state();
}

void rvx_dlg_file_manager::show_stick_state()
{
    // Without the stick its side is dim; with it (found again) it is usable. A copy to
    // it stays offered either way: it looks for the stick again and says if none is there.
    ui->tabExternalDisk->setEnabled(g_external_disk_found != 0);
    ui->strGridExternalDisk->setEnabled(g_external_disk_found != 0);
}

bool rvx_dlg_file_manager::look_for_stick()
{
    // Looked for whenever the user acts on it: a pulled stick is said missing, one put
    // back is listed and usable again without reopening the manager.
    const bool was_there = g_external_disk_found != 0;
    const bool there = hw_probe_external_disk() != 0;
    g_external_disk_found = there ? 1 : 0;
    if (there != was_there) {
        update_external_filist();
        show_stick_state();
        show_copy_state();
    }
    return there;
}

void rvx_dlg_file_manager::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_dlg_file_manager::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    ui->lblTitle->setStyleSheet(g_title_label_styles[display_mode]);
}

void rvx_dlg_file_manager::fill_list(QTableWidget* table, QVector<file_entry>* entries,
                                     const QVector<file_entry>& listed)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    *entries = listed;
    // Fresh rows are unchecked: the list's select-all toggle starts over with them.
    if (table == ui->strGridInternalDisk)
        g_select_all_internal = false;
    else
        g_select_all_external = false;
    QStringList names;
    for (const file_entry& e : listed)
        names << e.file_name;
    if (names.isEmpty())
        table->setRowCount(0);
    else
        show_file_list(table, names);
    // A name too long for the list (stored over the PC link) scrolls rather than being cut.
    let_names_scroll(table);
    QApplication::restoreOverrideCursor();
}

void rvx_dlg_file_manager::update_internal_filist()
{
    fill_list(ui->strGridInternalDisk, &internal_files, list_internal_files(filter_index, keyword));
}

void rvx_dlg_file_manager::update_external_filist()
{
    // An empty list must not stand for a pulled stick: without it the side goes dim.
    stick_still_there();
    fill_list(ui->strGridExternalDisk, &external_files, list_external_files(filter_index, keyword));
}

void rvx_dlg_file_manager::show_file_list(QTableWidget* table, const QStringList& names)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setRowCount(names.size());
    for (int row = 0; row < names.size(); ++row) {
        QTableWidgetItem* item = new QTableWidgetItem(names.at(row));
        item->setCheckState(Qt::Unchecked);
        table->setItem(row, 0, item);
    }
}

void rvx_dlg_file_manager::show_select_all_text()
{
    // The button tells what it does to the list on show, whichever tab was used last.
    const bool all = ui->tabDisk->currentIndex() == 1 ? g_select_all_internal : g_select_all_external;
    ui->btnSelectAll->setText(all ? tr("Unselect All") : tr("Select All"));
}

void rvx_dlg_file_manager::on_tabDisk_currentChanged(int index)
{
    // The stick's page shows what is on it now, not what was there at opening.
    if (index == 0)
        look_for_stick();
    show_select_all_text();
    show_copy_state();
}

void rvx_dlg_file_manager::tab_touched(int index)
{
    if (index != 0)
        return;
    // The page first, so that the box stands over the list it speaks of.
    ui->tabDisk->setCurrentIndex(0);
    // What is on the stick now, put back or changed since the last look; the ticks of
    // files still there stay.
    g_external_disk_found = hw_probe_external_disk() != 0 ? 1 : 0;
    refill_keeping_choice([this] { update_external_filist(); });
    show_stick_state();
    show_copy_state();
    // An empty list is not all there is to say: without the stick, say so, as Copy does.
    if (!g_external_disk_found)
        run_message_box(this, 1, ext_storage_not_found_text());
}

void rvx_dlg_file_manager::show_copy_state()
{
    const int index = ui->tabDisk->currentIndex();
    // Named beside the tabs as well: Select All, Copy To and Delete Selected act on the
    // disk shown.
    ui->lblDiskShown->setText(index == 0 ? tr("Shown: external disk") : tr("Shown: internal disk"));
    if (index == 0) {
        // Without the stick the key stays offered: a press looks for it again, lists it
        // when it is back and says so when it is not.
        ui->btnCopyTo->setEnabled(ui->strGridExternalDisk->rowCount() > 0 || !g_external_disk_found);
        ui->btnCopyTo->setText(tr("Copy to internal disk"));
    } else if (index == 1) {
        ui->btnCopyTo->setEnabled(ui->strGridInternalDisk->rowCount() > 0);
        ui->btnCopyTo->setText(tr("Copy to external disk"));
    }
}

void rvx_dlg_file_manager::select_all(QTableWidget* table, bool* flag)
{
    // A key that finds nothing to act on says why.
    if (table == ui->strGridExternalDisk && !look_for_stick()) {
        run_message_box(this, 1, ext_storage_not_found_text());
        return;
    }
    if (table->rowCount() == 0) {
        run_message_box(this, 0, box_kind::not_done, tr("The list is empty"));
        return;
    }
    *flag = !*flag;
    show_select_all_text();
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem* item = table->item(row, 0))
            item->setCheckState(*flag ? Qt::Checked : Qt::Unchecked);
}

void rvx_dlg_file_manager::btnSelectAllInternal_clicked()
{
    select_all(ui->strGridInternalDisk, &g_select_all_internal);
}

void rvx_dlg_file_manager::btnSelectAllExternal_clicked()
{
    select_all(ui->strGridExternalDisk, &g_select_all_external);
}

void rvx_dlg_file_manager::on_btnSelectAll_clicked()
{
    if (ui->tabDisk->currentIndex() == 0)
        btnSelectAllExternal_clicked();
    else if (ui->tabDisk->currentIndex() == 1)
        btnSelectAllInternal_clicked();
}

void rvx_dlg_file_manager::delete_checked(QTableWidget* table, const QVector<file_entry>& entries, bool internal)
{
    remove_result done;
    // A pulled stick is found before the question: there is nothing to confirm. One put
    // back is listed again, and its files can be ticked. The removal looks again, as
    // the stick may go while the question is open.
    if (!internal && !look_for_stick()) {
        done.no_disk = true;
    } else {
        const QVector<file_entry> checked = checked_entries(table, entries);
        if (checked.isEmpty()) {
            run_message_box(this, 0, box_kind::not_done, tr("No File Selected"));
            return;
        }
        if (!run_message_box(this, 0, box_kind::drop_question, tr("Confirm Delete ?")))
            return;
        done = remove_files(checked, !internal);
    }
    const auto refill = [&] {
        if (internal)
            update_internal_filist();
        else
            update_external_filist();
        on_tabDisk_currentChanged(ui->tabDisk->currentIndex());
        if (done.no_disk)
            ui_update(); // the stick was pulled: its side goes dim
    };
    // Files that stayed stay ticked, so that the deletion can be tried again.
    if (done.no_disk || done.kept > 0)
        refill_keeping_choice(refill);
    else
        refill();
    // A deletion is silent when it went through; a file that stayed is not passed over.
    const file_op_report told = report_delete(done);
    // Files that went are said until Ok, as are those that stayed.
    run_report_box(this, told, done.removed > 0 ? box_kind::changed : kind_of_level(told.level));
}

void rvx_dlg_file_manager::btnDeleteAllInternal_clicked()
{
    delete_checked(ui->strGridInternalDisk, internal_files, true);
}

void rvx_dlg_file_manager::btnDeleteAllExternal_clicked()
{
    delete_checked(ui->strGridExternalDisk, external_files, false);
}

void rvx_dlg_file_manager::on_btnDeleteAll_clicked()
{
    if (ui->tabDisk->currentIndex() == 0)
        btnDeleteAllExternal_clicked();
    else if (ui->tabDisk->currentIndex() == 1)
        btnDeleteAllInternal_clicked();
}

bool rvx_dlg_file_manager::copy_checked(QTableWidget* from, const QVector<file_entry>& entries, bool to_internal,
                                        QStringList* copied)
{
    // The external list is the stick's: a pulled one is said missing before its grey
    // rows could pass for nothing ticked; one put back is listed again.
    if (to_internal && !look_for_stick()) {
        run_message_box(this, 1, ext_storage_not_found_text());
        return false;
    }
    const QVector<file_entry> checked = checked_entries(from, entries);
    const copy_result done = to_internal ? copy_to_internal(checked) : copy_to_external(checked);
    if (done.no_disk || (!to_internal && !checked.isEmpty())) {
        // The copy looked for the stick: its side shows what it found.
        g_external_disk_found = done.no_disk ? 0 : 1;
        update_external_filist();
        show_stick_state();
    }
    if (done.copied > 0) {
        if (to_internal)
            update_internal_filist();
        else
            update_external_filist();
    }
    *copied = done.copied_names;
    const file_op_report told = report_copy(done);
    // Files that were copied are said until Ok.
    run_report_box(this, told, done.copied > 0 ? box_kind::changed : told.not_done ? box_kind::not_done : box_kind::done);
    // Whole: every file chosen was copied.
    return !done.no_disk && done.chosen > 0 && done.copied == done.chosen;
}

void rvx_dlg_file_manager::refill_keeping_choice(const std::function<void()>& refill)
{
    const bool all_internal = g_select_all_internal;
    const bool all_external = g_select_all_external;
    refill_keeping_ticks(
        ui->strGridInternalDisk, [this](int row) { return internal_files.value(row).file_path; },
        [&] {
            refill_keeping_ticks(
                ui->strGridExternalDisk, [this](int row) { return external_files.value(row).file_path; }, refill);
        });
    g_select_all_internal = all_internal;
    g_select_all_external = all_external;
    show_select_all_text();
}

void rvx_dlg_file_manager::on_btnCopyTo_clicked()
{
    bool whole = true;
    QStringList copied;
    const bool from_stick = ui->tabDisk->currentIndex() == 0;
    if (from_stick)
        whole = copy_checked(ui->strGridExternalDisk, external_files, true, &copied);
    else if (ui->tabDisk->currentIndex() == 1)
        whole = copy_checked(ui->strGridInternalDisk, internal_files, false, &copied);
    // A copy that did not go through (the stick pulled, a file left out) keeps the
    // ticks of what was not copied: the stick put back, or what stood in the way
    // moved, the same files are copied again, and none twice.
    if (whole) {
        ui_update();
        return;
    }
    refill_keeping_choice([this] { ui_update(); });
    QTableWidget* from = from_stick ? ui->strGridExternalDisk : ui->strGridInternalDisk;
    const QVector<file_entry>& entries = from_stick ? external_files : internal_files;
    for (int row = 0; row < from->rowCount() && row < entries.size(); ++row)
        if (QTableWidgetItem* item = from->item(row, 0); item && copied.contains(entries.at(row).file_name))
            item->setCheckState(Qt::Unchecked);
}

void rvx_dlg_file_manager::on_btnFilter_clicked()
{
    keypad_detach(this);
    rvx_dlg_file_filter* filter = new rvx_dlg_file_filter(nullptr);
    for (int i = 0; i < k_keyword_count; ++i)
        filter->set_keyword(i, keyword[i]);
    filter->exec();
    filter_index = filter->filter_index;
    for (int i = 0; i < k_keyword_count; ++i)
        keyword[i] = filter->keyword[i];
    delete filter;
    keypad_attach(this);
    ui_update();
    const store_failures before = store_failure_counts();
    save_keyword_setting(keyword[0], keyword[1], keyword[2]);
    tell_if_not_saved(this, before);
}

void rvx_dlg_file_manager::on_btnHome_clicked()
{
    keypad_detach(this);
    close();
}

void rvx_dlg_file_manager::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Home)
        ui->btnHome->click();
    else
        panel_scroll_key(this, event->key()); // the rows of the list shown, by F7..F10
}
