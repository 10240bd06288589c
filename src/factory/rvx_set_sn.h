#pragma once
// Serial-number entry: a digit pad with Backspace, Clear, Enter and Esc over a field of
// at most nine digits (what the serial-number file can hold), worked by touch, panel keys and a PC keyboard. Enter with a
// non-empty field accepts; every way out closes the dialog.
#include "factory/factory_panel_dialog.h"

class QPushButton;
namespace Ui {
class rvx_set_sn;
}

class rvx_set_sn : public factory_panel_dialog {
    Q_OBJECT
public:
    explicit rvx_set_sn(QWidget* parent = nullptr);
    ~rvx_set_sn() override;

    void set_input_text(const QString& text);

    bool accepted = false;  // Enter with a non-empty field
    QString sn_text;        // the field's text on an accepted Enter

protected:
    void keyPressEvent(QKeyEvent* key) override;

private slots:
    void on_btnBackSpace_clicked();
    void on_btnClear_clicked();
    void on_btnEnter_clicked();
    void on_btnCancel_clicked();
    void on_edtInput_returnPressed();

private:
    // Types into the field as its own editing would (cursor, selection, length limit).
    void type_key(QPushButton* button, int key, const QString& text, const QString& hint);
    QPushButton* digit_button(int d) const;

    Ui::rvx_set_sn* ui;
};
