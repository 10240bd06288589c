/*
 * Runs a modal keypad for one decimal number. run_number_entry moves the panel keypad from the
 * caller to the dialog and back; in between, key events that reach the dialog click its on-screen
 * buttons, whose slots edit the entry line. Enter parses that line with num_input_value and leaves
 * the outcome in the public members, read before the dialog is deleted. A further key can arrive
 * while a pop-up hint shows, so the closing flag lets just the first Enter or Cancel decide.
 */
#include "widgets/rvx_num_input.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_num_input.h"
#include "widgets/keypad_link.h"
#include "widgets/number_field.h"
#include "widgets/rvx_frmpopup.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>

// A leading zero gives way to the digit typed after it (number_validator).
const char* const k_num_input_pattern = "^-?[0-9]{1,4}(?:\\.\\d{1,2})?$|(^\\t?$)";

bool num_input_value(const QString& text, double* value)
{
    // Point as the decimal separator and no digit grouping: "1,5" is no number here.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text, &ok);
    // A pre-filled "nan" or "inf" would slip through every caller's range check.
    if (!ok || !std::isfinite(v))
        return false;
    // With a null pointer the text is only checked; on failure the target keeps what it had.
    if (value)
        *value = v == 0.0 ? 0.0 : v; // "-0" is zero, not minus zero
    return true;
}

// Mode 1 with suffix "7" gives ":photo-ps/MODE1_7.png"; the image resources must be named to this
// pattern.
QString num_key_image(int mode, const QString& suffix)
{
    return QStringLiteral(":photo-ps/MODE%1_%2.png").arg(mode).arg(suffix);
}

bool run_number_entry(QObject* owner, double* value)
{
    // The owner lets go first, because the dialog's constructor attaches the keypad to itself.
    keypad_detach(owner);
    rvx_num_input* entry = new rvx_num_input(nullptr);
    entry->exec();
    // finish() ends the dialog through close(), which QDialog treats as a rejection even after
    // Enter, so the result of exec() tells nothing here.
    const bool accepted = entry->is_accepted;
    if (accepted)
        *value = entry->input_value;
    delete entry;
    keypad_attach(owner);
    if (accepted)
        frame_to_accept_key(owner);
    return accepted;
}

rvx_num_input::rvx_num_input(QWidget* parent)
    : QDialog(parent), is_accepted(false), input_value(0.0), input_text(QStringLiteral("0")),
      ui(new Ui::rvx_num_input)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Must precede each use of ui->. It also connects the on_..._clicked slots by name, so a slot
    // renamed without its button goes dead.
    ui->setupUi(this);
    // A line edit does not own its validator; the dialog, as parent, frees it.
    ui->edtInput->setValidator(new number_validator(QString::fromLatin1(k_num_input_pattern), this));
    system_set_display_mode(this);
    keypad_attach(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_num_input::~rvx_num_input()
{
    // Frees the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void rvx_num_input::set_input_text(const QString& text)
{
    ui->edtInput->setText(text);
}

void rvx_num_input::ui_update() {}

void rvx_num_input::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    const int m = current_display_mode();
    show_as_title_bar(ui->lblNumInputTitle, m);
    const struct {
        QPushButton* key;
        const char* suffix;
    } keys[] = {{ui->btnNum0, "0"}, {ui->btnNum1, "1"}, {ui->btnNum2, "2"}, {ui->btnNum3, "3"},
                {ui->btnNum4, "4"}, {ui->btnNum5, "5"}, {ui->btnNum6, "6"}, {ui->btnNum7, "7"},
                {ui->btnNum8, "8"}, {ui->btnNum9, "9"}, {ui->btnDot, "dot"}, {ui->btnMinus, "minus"}};
    for (const auto& k : keys)
        k.key->setIcon(QIcon(num_key_image(m, QLatin1String(k.suffix))));
}

void rvx_num_input::paintEvent(QPaintEvent*)
{
    draw_dialog_frame(this);
}

void rvx_num_input::type_key(QPushButton* key, int code, const QString& ch)
{
    // The character goes in before the hint, so that a key handled during the pop-up lands after
    // it and the digits keep their order.
    type_into_field(ui->edtInput, code, ch);
    show_popup_hint(key, ch);
}

void rvx_num_input::on_btnNum1_clicked() { type_key(ui->btnNum1, Qt::Key_1, QStringLiteral("1")); }
void rvx_num_input::on_btnNum2_clicked() { type_key(ui->btnNum2, Qt::Key_2, QStringLiteral("2")); }
void rvx_num_input::on_btnNum3_clicked() { type_key(ui->btnNum3, Qt::Key_3, QStringLiteral("3")); }
void rvx_num_input::on_btnNum4_clicked() { type_key(ui->btnNum4, Qt::Key_4, QStringLiteral("4")); }
void rvx_num_input::on_btnNum5_clicked() { type_key(ui->btnNum5, Qt::Key_5, QStringLiteral("5")); }
void rvx_num_input::on_btnNum6_clicked() { type_key(ui->btnNum6, Qt::Key_6, QStringLiteral("6")); }
void rvx_num_input::on_btnNum7_clicked() { type_key(ui->btnNum7, Qt::Key_7, QStringLiteral("7")); }
void rvx_num_input::on_btnNum8_clicked() { type_key(ui->btnNum8, Qt::Key_8, QStringLiteral("8")); }
void rvx_num_input::on_btnNum9_clicked() { type_key(ui->btnNum9, Qt::Key_9, QStringLiteral("9")); }
void rvx_num_input::on_btnNum0_clicked() { type_key(ui->btnNum0, Qt::Key_0, QStringLiteral("0")); }
void rvx_num_input::on_btnMinus_clicked() { type_key(ui->btnMinus, Qt::Key_Minus, QStringLiteral("-")); }
void rvx_num_input::on_btnDot_clicked() { type_key(ui->btnDot, Qt::Key_Period, QStringLiteral(".")); }

void rvx_num_input::on_btnBackSpace_clicked()
{
    type_into_field(ui->edtInput, Qt::Key_Backspace, QString());
    show_popup_hint(ui->btnBackSpace, QObject::tr("Backspace"));
}

void rvx_num_input::on_btnClear_clicked()
{
    ui->edtInput->setText(QString());
    // A click may have moved the focus to the button; typing goes on in the entry line.
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    show_popup_hint(ui->btnClear, QObject::tr("Clear"));
}

void rvx_num_input::finish()
{
    // Set before anything else, so that a click still waiting in its pop-up returns without
    // changing the result.
    closing = true;
    keypad_detach(this);
    close();
}

void rvx_num_input::on_btnEnter_clicked()
{
    show_popup_hint(ui->btnEnter, QObject::tr("Enter"));
    if (closing)
        return; // a key pressed during the pop-up has already ended the entry
    double v = 0.0;
    // Enter ends the entry whatever the text: "12." gives 12, while "-" closes the dialog with
    // nothing accepted.
    if (num_input_value(ui->edtInput->text(), &v)) {
        is_accepted = true;
        input_text = ui->edtInput->text();
        input_value = v;
    } else {
        // Empty, or not a number yet (a lone minus): nothing was entered.
        is_accepted = false;
        input_text.clear();
    }
    finish();
}

void rvx_num_input::on_btnCancel_clicked()
{
    show_popup_hint(ui->btnCancel, QObject::tr("Esc"));
    if (closing)
        return;
    // input_text keeps the "0" it was built with, so it cannot tell a cancelled entry from a typed
    // zero; is_accepted can.
    is_accepted = false;
    input_value = 0.0;
    finish();
}

// QLineEdit emits this only when its validator accepts the text, so Return does less than the
// Enter button, which also takes an unfinished "12.".
void rvx_num_input::on_edtInput_returnPressed()
{
    ui->btnEnter->click();
}

// The base class is not called: on Escape QDialog would reject by itself, past finish(), and the
// keypad would still be attached to this dialog.
void rvx_num_input::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_0: ui->btnNum0->click(); break;
    case Qt::Key_1: ui->btnNum1->click(); break;
    case Qt::Key_2: ui->btnNum2->click(); break;
    case Qt::Key_3: ui->btnNum3->click(); break;
    case Qt::Key_4: ui->btnNum4->click(); break;
    case Qt::Key_5: ui->btnNum5->click(); break;
    case Qt::Key_6: ui->btnNum6->click(); break;
    case Qt::Key_7: ui->btnNum7->click(); break;
    case Qt::Key_8: ui->btnNum8->click(); break;
    case Qt::Key_9: ui->btnNum9->click(); break;
    case Qt::Key_Minus: ui->btnMinus->click(); break;
    case Qt::Key_Period: ui->btnDot->click(); break;
    case Qt::Key_Equal: press_equals_key(this, ui->btnEnter); break;
    case Qt::Key_Backspace: ui->btnBackSpace->click(); break;
    case Qt::Key_Escape:
    case Qt::Key_Home: ui->btnCancel->click(); break;
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    default: break;
    }
}

void rvx_num_input::do_uartkeypad_pressed(int index)
{
    deliver_panel_key(this, index);
}
