#pragma once
// Firmware-update picker: lists the "*.bin" files of the external storage by name or
// by time, takes the file chosen by touch or by the keys and asks before an update.
// This instrument writes no firmware: the chosen file is never opened, and a confirmed
// update says so. Only Cancel (Escape, Home) leaves.
#include "files/rvx_keypad_dialog.h"

#include <QStringList>

namespace Ui {
class rvx_help_update;
}
class QTableWidget;

class rvx_help_update : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_help_update(QWidget* parent = nullptr);
    ~rvx_help_update() override;

    int storage() const { return cur_dst; }
    int sort_order() const { return cur_sort; }

    // Storage names by index: 0 local, 1 external, 2 network.
    static QString storage_name(int index);

private slots:
    void ui_update();
    void file_list_update();
    void keyPressEvent(QKeyEvent* key) override;
    void on_btnHelpUpdateOK_clicked();
    void on_btnHelpUpdateBack_clicked();
    void on_btnHelpUpdateUsb_clicked();
    void on_btnHelpUpdateNet_clicked();
    void show_selected_file_name();
    void show_file_list(QTableWidget* lv, const QStringList& flist);
    void fill_str_grid(QTableWidget* lv, int cDst, int cSort);
    void on_btnSortByName_clicked();
    void on_btnSortByTime_clicked();

private:
    // Looks for the stick; without it the list empties and a box says it is missing.
    bool stick_found();
    Ui::rvx_help_update* ui;
    int cur_dst = 1;
    int cur_sort = 1;
};

// Runs the picker modally and deletes it: the device information's "Update Firmware",
// and factory mode's through its opener.
void open_firmware_picker();
