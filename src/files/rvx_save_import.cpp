#include "files/rvx_save_import.h"

#include "files/report_box.h"

#include "files/cal_data_file.h"
#include "files/data_file_name.h"
#include "files/file_manager_core.h"
#include "widgets/name_display.h"
#include "files/measure_data_file.h"
#include "files/pm_data_file.h"
#include "files/save_import_rules.h"
#include "files/spectrum_data_file.h"
#include "measure_setup/core/sweep_range.h"

#include "app/base/board.h"
#include "app/base/file_io.h"
#include "app/calfiles/calibration_kit_match.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/calibration_left_text.h"
#include "app/base/sweep_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/styling.h"
#include "engine/engine_dtf.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"

#include <QIcon>
#include "widgets/list_choice.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_char_input.h"
#include "widgets/rvx_message_box.h"
#include "ui_rvx_save_import.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

using namespace save_import;

namespace {
QString wrong_measure_type_text(int mode)
{
    static const char* const texts[5] = {
        QT_TRANSLATE_NOOP("QObject", "This file isn't a DTF data file"),
        QT_TRANSLATE_NOOP("QObject", "This file isn't a VSWR data file"),
        QT_TRANSLATE_NOOP("QObject", "This file isn't a FreqRL data file"),
        QT_TRANSLATE_NOOP("QObject", "This file isn't a FreqVSWR data file"),
        QT_TRANSLATE_NOOP("QObject", "This file isn't a CableRL data file")};
    return mode >= 0 && mode < 5 ? QObject::tr(texts[mode]) : QObject::tr("This document is not a measurement file");
}

QString wrong_meter_type_text(int dev_type)
{
    static const char* const texts[3] = {
        QT_TRANSLATE_NOOP("QObject", "This document is not a TPM data file"),
        QT_TRANSLATE_NOOP("QObject", "This document is not a DPM data file"),
        QT_TRANSLATE_NOOP("QObject", "This document is not a SPM data file")};
    return QObject::tr(texts[dev_type >= 0 && dev_type < 3 ? dev_type : 0]);
}

QString damaged_text()
{
    return QObject::tr("The file is damaged or incomplete");
}

// A storage key's image `name` in display mode `mode`, and its image on the checked key.
QIcon storage_icon(const QString& name, int mode)
{
    QIcon icon(QStringLiteral(":/photo-ps/%1_%2.png").arg(name).arg(mode));
    icon.addFile(QStringLiteral(":/photo-ps/%1_on_%2.png").arg(name).arg(mode), QSize(), QIcon::Normal, QIcon::On);
    return icon;
}
} // namespace

rvx_save_import::rvx_save_import(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_save_import", 800, 480), ui(new Ui::rvx_save_import)
{
    ui->setupUi(this);
    use_title(ui->lblSaveImportTitle);
    set_keys(ui->btnSaveImportOK, ui->btnSaveImportBack);
    // The storage keys are all image: each scheme's own, whose outline stands out from the
    // scheme's focus frame (the default colours' navy outline stood 1.35:1 from
    // Black-White's black frame), on the checked key of the storage listed too.
    const int mode = current_display_mode();
    ui->btnSaveImportLocal->setIcon(storage_icon(QStringLiteral("drive-harddisk"), mode));
    ui->btnSaveImportUSB->setIcon(storage_icon(QStringLiteral("media-removable"), mode));
    code = checked_code(g_file_op_mode);
    // The typed part of a name takes the room its fixed parts leave: the keyboard's
    // longest needs it.
    ui->horizontalLayout_2->setStretchFactor(ui->edtSaveImportOth, 1);

    // Keeps the distance-to-fault time step in line with the sweep, as every sweep
    // dialog does.
    double step = 0.0;
    int points = 0;
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq,
                      points_for_index(g_signal_setting.points_index), &step, &points);

    ui->btnSaveImportOK->setText(action_of(code) == delete_files ? QObject::tr("Delete") : QObject::tr("Ok"));
    stamp = time_stamp(hw_clock_now());

    const bool save = is_save(code);
    ui->edtSaveImportName->setVisible(!save);
    ui->edtSaveImportType->setVisible(save);
    ui->edtSaveImportOth->setVisible(save);
    ui->edtSaveImportType->setText(type_part(code));
    const bool sweep = has_sweep_parts(code);
    ui->edtSaveImportPara1->setVisible(sweep);
    ui->edtSaveImportPara2->setVisible(sweep);
    ui->edtSaveImportPnts->setVisible(sweep);
    if (sweep) {
        const QStringList parts = sweep_parts(code);
        ui->edtSaveImportPara1->setText(parts.value(0));
        ui->edtSaveImportPara2->setText(parts.value(1));
        ui->edtSaveImportPnts->setText(parts.value(2));
    }
    if (save)
        show_name_in_field(ui->edtSaveImportOth, stamp);

    // The name's fixed parts and the name picked from the list are there to be read.
    for (QWidget* w : {ui->edtSaveImportName, ui->edtSaveImportType, ui->edtSaveImportPara1,
                       ui->edtSaveImportPara2, ui->edtSaveImportPnts})
        show_as_information(w);
    ui->cBoxSaveImportChoix->addItem(QObject::tr(file_type_source(code)));
    QTableWidget* files = ui->strGridSaveImportFile;
    if (action_of(code) == delete_files) {
        // A delete takes the ticked rows: the tick is their mark, and a row touched or
        // reached by the keys is not drawn as chosen besides. A touch ticks its row.
        files->setSelectionMode(QAbstractItemView::NoSelection);
        tick_on_touch(files);
        connect(files, &QTableWidget::itemChanged, this, &rvx_save_import::show_ticked_names);
    } else {
        // A save or an import takes the one row shown chosen, and the name field shows it
        // however it was chosen: a touch, the keys.
        files->setSelectionMode(QAbstractItemView::SingleSelection);
        follow_chosen_row(files, [this](int row) { show_chosen_file(row); });
        // An import reads the row it takes: Tab into the list chooses the row it frames,
        // which "=" then imports. A save's choice would be the file it writes over, so
        // the keys leave it to a touch (or the arrows) and the frame alone chooses nothing.
        if (action_of(code) == import_data)
            choose_on_key_focus(files);
    }
    keep_current_in_sight(files);
    fill_str_grid(files, storage, sort_order);
    show_in_force({ui->btnSortByName, ui->btnSortByTime}, sort_order);
    ui->btnSelectAll->setVisible(action_of(code) == delete_files);
    ui_update();
    finish_setup();
}

rvx_save_import::~rvx_save_import()
{
    delete ui;
}

QString rvx_save_import::folder() const
{
    return storage == 1 ? usb_path_prefix() : local_folder(code);
}

void rvx_save_import::ui_update()
{
    ui->lblSaveImportTitle->setText(QObject::tr(title_source(code)));
    ui->lblSaveImportPosition->setText(storage == 1 ? QObject::tr("External Storage")
                                                    : QObject::tr("Local Storage"));
    // The key of the storage listed is drawn as selected, as the file manager's tab is.
    show_in_force({ui->btnSaveImportLocal, ui->btnSaveImportUSB}, storage == 1 ? 1 : 0);
}

void rvx_save_import::fill_str_grid(QTableWidget* table, int on_storage, int order)
{
    setCursor(Qt::BusyCursor);
    // The folder shown listed again (in another order) keeps the file chosen, chosen;
    // another folder's files are others, and none of them is chosen. A delete's ticks
    // start over either way.
    const QString chosen = on_storage == listed_storage && action_of(code) != delete_files ? file_name : QString();
    listed_storage = on_storage;
    const QString dir = on_storage == 1 ? usb_list_folder() : local_folder(code);
    // The stick is read now: what a store to it cut short left there goes first.
    if (on_storage == 1)
        remove_unfinished_stores(dir);
    show_file_list(table, list_folder(dir, name_filter(code), order));
    if (!chosen.isEmpty())
        show_row_chosen(table, row_with_text(table, 0, chosen));
    setCursor(Qt::ArrowCursor);
}

void rvx_save_import::show_file_list(QTableWidget* table, const QStringList& names)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->clearContents();
    forget_shown_choice(table);
    {
        // The ticked names once, below, not once per row listed.
        const QSignalBlocker quiet(table);
        table->setRowCount(names.size());
        for (int row = 0; row < names.size(); ++row) {
            auto* item = new QTableWidgetItem(names[row]);
            if (action_of(code) == delete_files)
                item->setCheckState(Qt::Unchecked);
            table->setItem(row, 0, item);
        }
    }
    let_names_scroll(table);
    if (action_of(code) == delete_files)
        show_ticked_names();
}

void rvx_save_import::show_chosen_file(int row)
{
    if (const QTableWidgetItem* item = ui->strGridSaveImportFile->item(row, 0))
        pick_name(item->text());
    else
        drop_picked_name();
}

void rvx_save_import::show_ticked_names()
{
    // The files a delete will remove, by a touch or by Space; elided in the field.
    QStringList ticked;
    const QTableWidget* table = ui->strGridSaveImportFile;
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem* item = table->item(row, 0); item && item->checkState() == Qt::Checked)
            ticked << item->text();
    file_name = ticked.value(0);
    show_name_in_field(ui->edtSaveImportName, ticked.join(QStringLiteral(", ")));
}

void rvx_save_import::pick_name(const QString& name)
{
    file_name = name;
    show_name_in_field(ui->edtSaveImportName, file_name);
    ui->edtSaveImportName->setVisible(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->edtSaveImportType), static_cast<QWidget*>(ui->edtSaveImportPara1),
                       static_cast<QWidget*>(ui->edtSaveImportPara2), static_cast<QWidget*>(ui->edtSaveImportPnts),
                       static_cast<QWidget*>(ui->edtSaveImportOth)})
        w->setVisible(false);
}

void rvx_save_import::drop_picked_name()
{
    file_name.clear();
    show_name_in_field(ui->edtSaveImportName, QString());
    // A save names its file by the parts again.
    if (is_save(code)) {
        ui->edtSaveImportName->setVisible(false);
        ui->edtSaveImportType->setVisible(true);
        ui->edtSaveImportOth->setVisible(true);
        for (QWidget* w : {ui->edtSaveImportPara1, ui->edtSaveImportPara2, ui->edtSaveImportPnts})
            w->setVisible(has_sweep_parts(code));
    }
}

bool rvx_save_import::stick_found()
{
    // The stick was pulled after it was listed: its folder is gone, and neither a
    // listing nor a file operation may pass its absence off as an empty stick or a
    // file that is not there.
    if (storage != 1 || stick_still_there())
        return true;
    show_box(1, ext_storage_not_found_text());
    on_btnSaveImportLocal_clicked();
    return false;
}

void rvx_save_import::on_btnSortByName_clicked()
{
    stick_found();
    sort_order = 0;
    fill_str_grid(ui->strGridSaveImportFile, storage, sort_order);
    show_in_force({ui->btnSortByName, ui->btnSortByTime}, sort_order);
}

void rvx_save_import::on_btnSortByTime_clicked()
{
    stick_found();
    sort_order = 1;
    fill_str_grid(ui->strGridSaveImportFile, storage, sort_order);
    show_in_force({ui->btnSortByName, ui->btnSortByTime}, sort_order);
}

void rvx_save_import::on_btnSelectAll_clicked()
{
    QTableWidget* table = ui->strGridSaveImportFile;
    // A key with nothing to act on says why.
    if (table->rowCount() == 0) {
        show_box(0, box_kind::not_done, QObject::tr("The list is empty"));
        return;
    }
    ui->btnSelectAll->setText(all_selected ? QObject::tr("Select All") : QObject::tr("Unselect All"));
    all_selected = !all_selected;
    {
        // The names once, not once per row.
        const QSignalBlocker quiet(table);
        for (int row = 0; row < table->rowCount(); ++row)
            if (QTableWidgetItem* item = table->item(row, 0))
                item->setCheckState(all_selected ? Qt::Checked : Qt::Unchecked);
    }
    show_ticked_names();
}

void rvx_save_import::on_btnSaveImportLocal_clicked()
{
    storage = 0;
    fill_str_grid(ui->strGridSaveImportFile, 0, sort_order);
    ui_update();
}

void rvx_save_import::on_btnSaveImportUSB_clicked()
{
    keypad_detach_self();
    auto* probe = new rvx_enumerate_external_disk(nullptr);
    probe->exec();
    delete probe;
    // The touches and keys that came meanwhile wait for the window that opens next.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (g_external_disk_found) {
        storage = 1;
        fill_str_grid(ui->strGridSaveImportFile, 1, sort_order);
    } else {
        // The box said so and the local disk is listed: the frame goes back to OK as
        // after a stick that was found, and the next "=" finishes the dialog here.
        show_box(1, ext_storage_not_found_text());
        on_btnSaveImportLocal_clicked();
    }
    keypad_attach_self();
    ui_update();
}

void rvx_save_import::on_edtSaveImportOth_clicked()
{
    if (is_save(code)) {
        keypad_detach_self();
        auto* keyboard = new rvx_char_input(nullptr);
        keyboard->set_input_text(name_in_field(ui->edtSaveImportOth));
        keyboard->exec();
        const bool accepted = keyboard->is_accepted;
        const QString typed = keyboard->input_text;
        delete keyboard;
        keypad_attach_self();
        if (accepted) {
            // The typed part becomes part of a path: it must stay one plain name that
            // internal and USB storage can both hold.
            const QString problem = data_file_name_problem(typed);
            // Shown elided where the row has no room for it (the keyboard's longest in a
            // wide font); the name is made of all of it.
            if (problem.isEmpty()) {
                show_name_in_field(ui->edtSaveImportOth, typed);
                frame_to_accept_key(this);
            } else {
                show_box(2, problem);
                // The name shown is not the one typed: "=" opens the keyboard again.
                frame_stays_on_entry_key(this);
            }
        }
    }
    ui_update();
}

void rvx_save_import::on_btnSaveImportBack_clicked()
{
    storage = 0;
    leave();
}

QString rvx_save_import::final_name() const
{
    if (ui->edtSaveImportName->isVisible() || !is_save(code))
        return file_name;
    QStringList sweep;
    if (has_sweep_parts(code))
        sweep << ui->edtSaveImportPara1->text() << ui->edtSaveImportPara2->text() << ui->edtSaveImportPnts->text();
    return composed_name(code, ui->edtSaveImportType->text(), sweep, name_in_field(ui->edtSaveImportOth));
}

QByteArray rvx_save_import::saved_bytes() const
{
    if (action_of(code) == save_picture)
        return picture;
    const QString date_time = data_file::date_time_now();
    switch (category_of(code)) {
    case calibration:
        return cal_data_file::file_text(date_time);
    case measurement:
        return measure_data_file::file_text(g_measure_mode, date_time).toUtf8();
    case power_meter:
        // A header alone is no recording: nothing to save.
        return pm_data_file::row_count() > 0 ? pm_data_file::file_text(date_time) : QByteArray();
    default:
        return spectrum_data_file::file_text(date_time);
    }
}

bool rvx_save_import::import_file(const QString& path)
{
    data_file::import_status status = data_file::cannot_open;
    data_file::sweep_header sweep{};
    QString wrong_type;
    QString cannot_open;
    int max_lines = 0;
    data_file::refusal why;
    // An import stores the settings (and a calibration) it brings.
    const store_failures before = store_failure_counts();
    const calibration_kit kit_before = calibration_kit_in_force();
    // What a calibration file's import replaces, and the sweep it may change, as they
    // stand before it: its box says which.
    const calibration_replaced replaced = calibration_a_new_one_replaces();
    const measure_setup::sweep_def sweep_before = measure_setup::stored_sweep();
    // A calibration in force goes only on the user's word, who is told the file's sweep
    // and the kit it brings.
    const data_file::calibration_question ask = [this](const data_file::sweep_header& file_sweep) {
        const QStringList lines = calibration_question_lines(code, file_sweep.start, file_sweep.stop,
                                                             file_sweep.points_index, {}, {});
        return show_box(1, box_kind::drop_question, lines.value(0), lines.value(1));
    };
    const cal_data_file::kit_question ask_with_kit = [this, kit_before](const data_file::sweep_header& file_sweep,
                                                                        const calibration_kit& file_kit) {
        const QStringList lines = calibration_question_lines(code, file_sweep.start, file_sweep.stop,
                                                             file_sweep.points_index, kit_before, file_kit);
        return show_box(1, box_kind::drop_question, lines.value(0), lines.value(1));
    };
    switch (category_of(code)) {
    case calibration:
        status = cal_data_file::import_file(path, ask_with_kit, &why);
        wrong_type = cannot_open = QObject::tr("This document is not a calibration file");
        max_lines = cal_data_file::max_lines();
        break;
    case measurement:
        status = measure_data_file::import_file(path, g_measure_mode, &sweep, ask, &why);
        wrong_type = wrong_measure_type_text(g_measure_mode);
        cannot_open = QObject::tr("This document is not a measurement file");
        max_lines = measure_data_file::max_lines();
        break;
    case power_meter:
        // The trend on the screen goes only on the user's word, asked once the file is
        // known to be one that would replace it.
        status = pm_data_file::import_file(
            path,
            [this] {
                const QString place = pm_data_file::trend_stored_place();
                return show_box(1, box_kind::drop_question, QObject::tr("Import the file in place of the recorded trend?"),
                                place.isEmpty()
                                    ? QObject::tr("%1 keeps the trend on the screen, where %2 stores it")
                                          .arg(box_cancel_label(),
                                               QCoreApplication::translate("rvx_dlg_power_meter", "Save Data"))
                                    : QObject::tr("The trend is stored in %1; %2 keeps it on the screen")
                                          .arg(place, box_cancel_label()));
            },
            &why);
        wrong_type = cannot_open = wrong_meter_type_text(g_pm_setting.dev_type_idx);
        max_lines = pm_data_file::max_lines();
        break;
    default:
        status = spectrum_data_file::import_file(path, &why);
        wrong_type = cannot_open = QObject::tr("This document is not a spectrum file");
        max_lines = spectrum_data_file::max_lines();
        break;
    }
    // Spectrum files refuse only their sweep as out of range.
    const bool sweep_file = category_of(code) != power_meter;
    switch (status) {
    case data_file::imported: {
        imported = true;
        if (category_of(code) == power_meter)
            pm_data_file::note_trend_stored(path, stored_place(QFileInfo(path).fileName(), storage),
                                            pm_data_file::trend_series_now());
        const QStringList not_saved = not_saved_lines(stores_not_kept_since(before));
        // A calibration whose kit was not found is told so with the kit it stays under.
        QString kit_line = kit_left_line(kit_before, calibration_kit_in_force());
        if (category_of(code) == calibration && !kit_in_force_reproduces_calibration())
            kit_line = kit_line.isEmpty() ? kit_not_found_line()
                                          : QObject::tr("%1. %2", "the kit now, then what its kit not found means")
                                                .arg(kit_line, kit_not_found_line());
        if (not_saved.isEmpty())
            show_box(0, box_kind::changed, QObject::tr("File Operation Finished"),
                     imported_line(code, QFileInfo(path).fileName(), kit_line, replaced,
                                   !file_sweep_in_force(sweep_before.start, sweep_before.stop,
                                                        sweep_before.points_index)));
        else
            show_box(2, box_kind::state_lost, not_saved.value(0), not_saved.value(1));
        return true;
    }
    case data_file::cannot_open:
        show_box(2, cannot_open);
        return false;
    case data_file::not_regular:
        // The file listed was swapped for a FIFO or a device: the true cause, and the
        // dialog stays for another file, as for one that cannot be opened.
        show_box(2, QObject::tr("The file was not imported"), read_refusal_text({read_status::not_regular, 0}));
        return false;
    case data_file::wrong_type:
        show_box(2, wrong_type);
        return true;
    case data_file::no_rows:
        show_box(2, no_rows_text(code));
        return true;
    case data_file::out_of_range:
        if (sweep_file)
            show_box(2, QObject::tr("frequency out of range"));
        else
            show_box(2, damaged_text(), refusal_line(why));
        return true;
    case data_file::distance_beyond_reach:
    case data_file::beyond_reach_at_velocity: {
        const QStringList lines = beyond_reach_lines(why, status == data_file::beyond_reach_at_velocity);
        show_box(2, lines.value(0), lines.value(1));
        return true;
    }
    case data_file::distance_out_of_range:
        show_box(2, QObject::tr("distance out of range"));
        return true;
    case data_file::points_not_available:
        show_box(2, QObject::tr("The point count is not available on this instrument"));
        return true;
    case data_file::incomplete:
        // A calibration held to fewer digits is told as what it is, not as damage.
        show_box(2, incomplete_title(why), refusal_line(why));
        return true;
    case data_file::too_long:
        show_box(2, QObject::tr("The file is too long: more than %1 lines").arg(max_lines));
        return true;
    case data_file::too_large:
        // The size the read found, not the file's size asked again (a file that grew
        // while it was read may say 0 bytes by then).
        show_box(2, QObject::tr("The file is too large: %1").arg(file_size_text(why.size)),
                 QObject::tr("A file of this kind holds at most %1").arg(file_size_text(data_file::max_bytes(max_lines))));
        return true;
    case data_file::span_below_minimum:
        // The box the DTF screen shows for such a sweep.
        show_box(2, dtf_min_span_message(sweep.stop - sweep.start, sweep.points_index));
        return true;
    case data_file::not_stored: {
        const QStringList lines = calibration_not_stored_lines(why.store_cause, why.calibration_left_after);
        show_box(2, box_kind::state_lost, lines.value(0), lines.value(1));
        return true;
    }
    case data_file::declined:
        // No: everything stays as it was, and another file may be picked.
        return false;
    case data_file::kit_refused: {
        const QStringList lines = measure_setup::kit_refused_lines();
        show_box(2, measure_setup::kit_refused_kind(), lines.value(0), lines.value(1));
        return true;
    }
    case data_file::beyond_kit_reach: {
        const QStringList lines = beyond_kit_reach_lines(sweep.start, sweep.stop, why.kit_reach_start, why.kit_reach_stop);
        show_box(2, lines.value(0), lines.value(1));
        return true;
    }
    }
    return true;
}

bool rvx_save_import::delete_checked()
{
    if (!show_box(0, box_kind::drop_question, QObject::tr("Confirm Delete ?")))
        return false;
    QVector<file_entry> ticked;
    QVector<kept_file> refused; // names the data folders do not take: never touched
    const QTableWidget* table = ui->strGridSaveImportFile;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        if (is_data_file_name(item->text()))
            ticked.append({item->text(), folder() + item->text(), 0});
        else
            refused.append({item->text(), data_file_name_problem(item->text())});
    }
    remove_result done = remove_files(ticked);
    done.kept += int(refused.size());
    done.kept_files = refused + done.kept_files;
    // A file that stayed is not reported as deleted, nor one that went passed over: the
    // box names each cause the system gave with its files, and what was deleted.
    if (done.kept == 0) {
        show_box(0, box_kind::changed, QObject::tr("File Operation Finished"));
        return true;
    }
    const file_op_report told = report_delete(done);
    run_report_box(this, told, done.removed > 0 ? box_kind::changed : kind_of_level(told.level));
    return false;
}

bool rvx_save_import::nothing_picked() const
{
    if (action_of(code) != delete_files)
        return file_name.isEmpty();
    // A delete works on the checked rows: the row clicked last may have been unchecked.
    const QTableWidget* table = ui->strGridSaveImportFile;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            return false;
    }
    return true;
}

void rvx_save_import::reset_after_delete()
{
    // The deleted file's name must not linger: the next delete acts on the checked rows
    // (the fresh list has none, and the field follows).
    storage = 0;
    fill_str_grid(ui->strGridSaveImportFile, 0, sort_order);
    all_selected = false;
    ui->btnSelectAll->setText(QObject::tr("Select All"));
}

void rvx_save_import::on_btnSaveImportOK_clicked()
{
    if (!stick_found())
        return;
    const int action = action_of(code);
    const QString name = final_name();
    if (is_save(code))
        file_name = name;
    keypad_detach_self();
    if (!is_save(code) && nothing_picked()) {
        // An import or delete with nothing to act on says so and asks nothing.
        show_box(1, QObject::tr("No file selected"));
        ui_update();
        keypad_attach_self();
        return;
    }
    if (action == delete_files) {
        // A delete works on the checked rows, not on the row clicked last.
        g_overwrite_confirmed = 0;
        if (delete_checked()) {
            reset_after_delete();
        } else {
            // No, or a file that stayed: the files still there stay ticked, so that the
            // deletion can be tried again.
            QTableWidget* table = ui->strGridSaveImportFile;
            refill_keeping_ticks(
                table, [table](int row) { return table->item(row, 0) ? table->item(row, 0)->text() : QString(); },
                [this, table] { fill_str_grid(table, listed_storage, sort_order); });
            show_ticked_names();
        }
        ui_update();
        keypad_attach_self();
        return;
    }
    // A picked or composed name must stay one plain file inside the folder.
    const bool name_ok = is_data_file_name(name);
    const QString path = target_path(code, storage, name);
    const QByteArray bytes = is_save(code) && name_ok ? saved_bytes() : QByteArray();
    // The trend as its bytes hold it: a run may record on while the question below is open.
    const pm_data_file::trend_series saved_series
        = is_save(code) && category_of(code) == power_meter ? pm_data_file::trend_series_now()
                                                            : pm_data_file::trend_series();    bool close_after = true;
    if (!name_ok) {
        const QString problem = data_file_name_problem(name);
        show_box(2, problem.isEmpty() ? QObject::tr("Please input the file name") : problem);
        close_after = false;
    } else if (!QFileInfo::exists(path) && !is_save(code)) {
        // The picked file went away (another program, a pulled stick): nothing to do.
        show_box(2, QObject::tr("Please input the file name"));
    } else if (is_save(code) && bytes.isEmpty()) {
        // Nothing to save is no fault of the disk: say so before any question.
        const QStringList lines = nothing_to_save_lines(code);
        show_box(2, lines.value(0), lines.value(1));
    } else if (is_save(code)) {
        bool go = true;
        bool finished_due = true;
        if (QFileInfo::exists(path)) {
            go = show_box(1, box_kind::drop_question, QObject::tr("File already exists,overwrite?"), stored_trace);
            g_overwrite_confirmed = go ? 1 : 0;
            finished_due = false;
        } else {
            g_overwrite_confirmed = 0;
        }
        if (go) {
            const write_result written = data_file::write_text(path, bytes);
            if (written && category_of(code) == power_meter)
                pm_data_file::note_trend_stored(path, stored_place(name, storage), saved_series);
            if (!written)
                // What the user meant to keep is not on the disk: said until Ok.
                show_box(2, box_kind::state_lost, QObject::tr("The file could not be written"),
                         refusal_cause(path, written));
            else if (finished_due)
                show_box(0, box_kind::changed, QObject::tr("File Operation Finished"),
                         stored_trace.isEmpty() ? saved_line(name, storage)
                                                : QObject::tr("%1. %2", "the file saved, then the trace it holds")
                                                      .arg(saved_line(name, storage), stored_trace));
        }
    } else {
        g_overwrite_confirmed = 0;
        close_after = import_file(path);
    }
    if (close_after) {
        storage = 0;
        leave();
        return;
    }
    ui_update();
    keypad_attach_self();
}

bool run_save_import(QObject* owner, int code, const QString& stored_trace)
{
    g_file_op_mode = code;
    keypad_detach(owner);
    rvx_save_import* dialog = new rvx_save_import(nullptr);
    dialog->stored_trace = stored_trace;
    dialog->exec();
    const bool imported = dialog->imported;
    delete dialog;
    keypad_attach(owner);
    return imported;
}
