#pragma once
// Save / import / delete dialog of the data files. The calling screen sets
// g_file_op_mode (category x 4 + action) before it creates the dialog.
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class rvx_save_import : public QDialog {
    Q_OBJECT
public:
    explicit rvx_save_import(QWidget* parent = nullptr);
    ~rvx_save_import() override;

    QString file_name;
    int storage = 0;     // 0 local storage, 1 "mnt/usb/"
    int sort_order = 1;

    // Folder of the operation's category on the chosen storage, ending in "/".
    QString folder() const;
    // A name typed or picked by the user, reduced to a plain file name inside that
    // folder; empty when nothing usable is left.
    static QString safe_file_name(const QString& typed, const QString& extension);

public slots:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void do_uartkeypad_pressed(int index);
    void system_set_display_mode(QWidget* w);
    void on_btnSaveImportOK_clicked();
    void on_btnSaveImportBack_clicked();

private:
    void fill_list();
    void show_box(int level, const QString& text, bool question = false, bool* ok = nullptr);
    void keypad_attach_self();
    void keypad_detach_self();

    int code = 0;
    QLabel* title = nullptr;
    QLineEdit* edt_name = nullptr;
    QListWidget* list = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_back = nullptr;
};
