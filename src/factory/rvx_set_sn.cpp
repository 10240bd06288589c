/*
 * Collects a serial number from on-screen keys, panel keys or a PC keyboard. Key presses handled
 * by the dialog are turned into button clicks, so they share the buttons' slots, and the digits
 * and Backspace reach the field through type_key. Enter copies a non-empty entry to sn_text and
 * Esc leaves sn_text alone; the caller reads that text after exec() returns.
 */
#include "factory/rvx_set_sn.h"

#include "app/styling.h"
#include "factory/factory_rules.h"
#include "ui_rvx_set_sn.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_num_input.h"
#include "widgets/rvx_frmpopup.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

rvx_set_sn::rvx_set_sn(QWidget* parent)
    : factory_panel_dialog(parent), ui(new Ui::rvx_set_sn)
{
    ui->setupUi(this);
    // Digits only, also from a PC keyboard: the serial is a number.
    ui->edtInput->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->edtInput));
    // No more digits than a serial number can be stored with: a tenth digit is refused
    // while typing instead of the whole entry being thrown away afterwards.
    ui->edtInput->setMaxLength(k_serial_digits);
    for (int d = 0; d <= 9; ++d) {
        QPushButton* b = digit_button(d);
        connect(b, &QPushButton::clicked, this, [this, b, d] {
            // One value d serves as key code, typed text and hint: for 7 these are Key_7, "7" and
            // "7".
            type_key(b, Qt::Key_0 + d, QString::number(d), QString::number(d));
        });
    }
    finish_setup(ui->lblTitle);
    const int mode = current_display_mode();
    for (int d = 0; d <= 9; ++d)
        digit_button(d)->setIcon(QIcon(num_key_image(mode, QString::number(d))));
}

rvx_set_sn::~rvx_set_sn()
{
    delete ui;
}

QPushButton* rvx_set_sn::digit_button(int d) const
{
    QPushButton* const digits[10] = {ui->btnNum0, ui->btnNum1, ui->btnNum2, ui->btnNum3, ui->btnNum4,
                                     ui->btnNum5, ui->btnNum6, ui->btnNum7, ui->btnNum8, ui->btnNum9};
    // d is not checked here, so callers must keep it within 0 to 9.
    return digits[d];
}

void rvx_set_sn::set_input_text(const QString& text)
{
    ui->edtInput->setText(text);
}

void rvx_set_sn::type_key(QPushButton* button, int key, const QString& text, const QString& hint)
{
    type_into_field(ui->edtInput, key, text);
    show_popup_hint(button, hint);
}

void rvx_set_sn::keyPressEvent(QKeyEvent* key)
{
    const int k = key->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        digit_button(k - Qt::Key_0)->click();
    else if (k == Qt::Key_Equal)
        press_equals_key(this, ui->btnEnter);
    else if (k == Qt::Key_Backspace)
        ui->btnBackSpace->click();
    else if (k == Qt::Key_Escape || k == Qt::Key_Home)
        ui->btnCancel->click();
    // Every other key, F1 and F2 included, does nothing here.
}

void rvx_set_sn::on_btnBackSpace_clicked()
{
    type_key(ui->btnBackSpace, Qt::Key_Backspace, QString(), QObject::tr("Backspace"));
}

void rvx_set_sn::on_btnClear_clicked()
{
    ui->edtInput->setText(QString());
    // Returns the focus to the field, as a click on Clear can take it away and typing should
    // continue there.
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    show_popup_hint(ui->btnClear, QObject::tr("Clear"));
}

void rvx_set_sn::on_btnEnter_clicked()
{
    show_popup_hint(ui->btnEnter, QObject::tr("Enter"));
    const QString text = ui->edtInput->text();
    // An empty entry still closes the dialog but leaves sn_text unchanged. A short one such as
    // "123" is accepted here; the nine-digit check comes later, when the caller stores it.
    accepted = !text.isEmpty();
    if (accepted)
        sn_text = text;
    // close() ends exec() with the Rejected result after Enter as well as Esc, so the outcome has
    // to be read from the members, not from exec().
    close_handing_back();
}

void rvx_set_sn::on_btnCancel_clicked()
{
    show_popup_hint(ui->btnCancel, QObject::tr("Esc"));
    accepted = false;
    close_handing_back();
}

void rvx_set_sn::on_edtInput_returnPressed()
{
    // Goes through the button so that Return in the field gives the same hint, copy and keypad
    // handover as Enter.
    ui->btnEnter->click();
}
