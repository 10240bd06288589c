#pragma once
// Save / import / delete dialog of the data files and pictures. The calling screen sets
// g_file_op_mode (category x 4 + action, 0..15) before it creates the dialog; OK runs
// the operation, Cancel leaves without touching a file.
#include "files/rvx_keypad_dialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Ui {
class rvx_save_import;
}
class QObject;
class QTableWidget;

// Runs the dialog for operation `code` (g_file_op_mode) with the keypad handed from
// `owner` to it and back; true when an import went through. `stored_trace`, for a save,
// says which trace the file holds (stored_trace_line): told with the file saved, or
// with the question before an existing file is overwritten.
bool run_save_import(QObject* owner, int code, const QString& stored_trace = QString());

class rvx_save_import : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_save_import(QWidget* parent = nullptr);
    ~rvx_save_import() override;

    QString file_name;  // the name picked from the list; OK completes it for a save
    int storage = 0;    // 0 local storage (the category folder), 1 "mnt/usb/"
    int sort_order = 1; // 0 by name, 1 newest first
    bool all_selected = false;
    bool imported = false; // an import went through: its data replaced what was there
    QByteArray picture; // save picture: the PNG bytes of the capture to store
    QString stored_trace; // a data save: which trace the file holds, when not the one shown

    // Folder of the operation on the chosen storage, ending in "/".
    QString folder() const;

public slots:
    void ui_update();
    void on_btnSaveImportOK_clicked();
    void on_btnSaveImportBack_clicked();
    void on_btnSaveImportLocal_clicked();
    void on_btnSaveImportUSB_clicked();
    void show_file_list(QTableWidget* table, const QStringList& names);
    void fill_str_grid(QTableWidget* table, int storage, int sort_order);
    void on_btnSortByName_clicked();
    void on_btnSortByTime_clicked();
    void on_btnSelectAll_clicked();
    void on_edtSaveImportOth_clicked();

private:
    // Save, import: the file of row `row`, the one the list shows chosen by a touch or
    // by the keys, is the picked one (pick_name); none (-1) drops the pick.
    void show_chosen_file(int row);
    // Delete: the ticked files' names in the name field, by a touch or by Space.
    void show_ticked_names();
    // `name` picked from the list: shown in the name field instead of the name parts.
    void pick_name(const QString& name);
    // No file picked: an import's name field empty, a save's name made of its parts.
    void drop_picked_name();
    // The name OK works on: the composed name of a save, or the picked one.
    QString final_name() const;
    // What a save writes; empty when there is nothing to save (no calibration in
    // force, no sweep, no picture).
    QByteArray saved_bytes() const;
    // Runs the import; false when the dialog must stay open (its file could not be read).
    bool import_file(const QString& path);
    // Import: no file picked from the list; delete: no row checked.
    bool nothing_picked() const;
    // True when every ticked file is gone; false when the user said no or a file stayed.
    bool delete_checked();
    // After a delete: the list of local storage again, nothing picked, nothing checked.
    void reset_after_delete();
    // On external storage, looks for the stick; without it says so and shows local
    // storage again. False then: nothing may be done on the stick.
    bool stick_found();

    Ui::rvx_save_import* ui;
    int code = 5;
    QString stamp;
    int listed_storage = -1; // the storage the list shows; -1 before the first listing
};
