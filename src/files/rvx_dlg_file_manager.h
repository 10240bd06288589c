#pragma once
// The file manager: the stored files of the internal storage (data folders and the SD
// folder) and of the external disk ("mnt/usb/") in two checkable lists, narrowed by
// the filter's file type and keywords; checked files are copied to the other storage
// or deleted. The caller runs the external-disk pop-up first (g_external_disk_found).
#include "files/file_manager_core.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace Ui {
class rvx_dlg_file_manager;
}
class QKeyEvent;
class QTableWidget;

// The select-all toggles of the two lists; a list filled afresh (unchecked) clears its own.
extern bool g_select_all_internal;
extern bool g_select_all_external;

class rvx_dlg_file_manager : public QDialog {
    Q_OBJECT
public:
    explicit rvx_dlg_file_manager(QWidget* parent = nullptr);
    ~rvx_dlg_file_manager() override;

    int display_mode;
    int filter_index;
    QString keyword[k_keyword_count];
    QVector<file_entry> internal_files; // row i of strGridInternalDisk
    QVector<file_entry> external_files; // row i of strGridExternalDisk

public slots:
    void ui_update();
    void do_uartkeypad_pressed(int n_idx);
    void system_set_display_mode(QWidget* obj);
    void update_internal_filist();
    void update_external_filist();
    void btnDeleteAllInternal_clicked();
    void btnDeleteAllExternal_clicked();
    void btnSelectAllInternal_clicked();
    void btnSelectAllExternal_clicked();
    void show_file_list(QTableWidget* table, const QStringList& names);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnHome_clicked();
    void on_btnSelectAll_clicked();
    void on_btnDeleteAll_clicked();
    void on_tabDisk_currentChanged(int index);
    void on_btnFilter_clicked();
    void on_btnCopyTo_clicked();
    void tab_touched(int index);

private:
    void fill_list(QTableWidget* table, QVector<file_entry>* entries, const QVector<file_entry>& listed);
    bool look_for_stick();
    void show_stick_state();
    void show_copy_state();
    void select_all(QTableWidget* table, bool* flag);
    void show_select_all_text();
    void delete_checked(QTableWidget* table, const QVector<file_entry>& entries, bool internal);
    // True when every file chosen was copied; `copied` names those that were.
    bool copy_checked(QTableWidget* from, const QVector<file_entry>& entries, bool to_internal, QStringList* copied);
    // Lists the disks again by `refill`, the ticks and select-all toggles kept (an
    // action that did not go through leaves the user's choice for the next try).
    void refill_keeping_choice(const std::function<void()>& refill);

    Ui::rvx_dlg_file_manager* ui;
};
