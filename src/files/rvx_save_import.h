#pragma once
// Save / import / delete dialog of the data files. The calling screen sets
// g_file_op_mode (category x 4 + action) before it creates the dialog.
#include "files/keypad_dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class rvx_save_import : public rvx_keypad_dialog {
    Q_OBJECT
public:
    explicit rvx_save_import(QWidget* parent = nullptr);

    QString file_name;
    int storage = 0;     // 0 local storage, 1 "mnt/usb/"
    int sort_order = 1;

    // Folder of the operation's category on the chosen storage, ending in "/".
    QString folder() const;
    // A name typed or picked by the user, reduced to a plain file name inside that
    // folder; empty when nothing usable is left.
    static QString safe_file_name(const QString& typed, const QString& extension);

public slots:
    void on_btnSaveImportOK_clicked();
    void on_btnSaveImportBack_clicked();

private:
    void fill_list();

    int code = 0;
    QLineEdit* edt_name = nullptr;
    QListWidget* list = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_back = nullptr;
};
