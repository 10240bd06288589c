/*
 * Turns button clicks and key events into edits of one input line and ends with a decision that
 * the caller reads from public fields. The character slots, Space and Backspace go through
 * type_into_line, letters first through type_letter, which picks the case from caps_lock. Digits,
 * Escape and Backspace that reach keyPressEvent become clicks on the matching buttons, so they
 * follow the same path as a press on the screen. Enter and Cancel meet in finish, and closing
 * guards both, because their pop-up hint runs a nested event loop in which another key can arrive.
 */
#include "widgets/rvx_char_input.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_char_input.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_frmpopup.h"

#include <QCoreApplication>
#include <QKeyEvent>

// Rows stand in alphabet order because type_letter uses one number both as the row here and as the
// offset from Qt::Key_A; moving a row would make a key type another letter than its code says.
const QString g_keyboard_letters[26][2] = {
    {QStringLiteral("a"), QStringLiteral("A")},
    {QStringLiteral("b"), QStringLiteral("B")},
    {QStringLiteral("c"), QStringLiteral("C")},
    {QStringLiteral("d"), QStringLiteral("D")},
    {QStringLiteral("e"), QStringLiteral("E")},
    {QStringLiteral("f"), QStringLiteral("F")},
    {QStringLiteral("g"), QStringLiteral("G")},
    {QStringLiteral("h"), QStringLiteral("H")},
    {QStringLiteral("i"), QStringLiteral("I")},
    {QStringLiteral("j"), QStringLiteral("J")},
    {QStringLiteral("k"), QStringLiteral("K")},
    {QStringLiteral("l"), QStringLiteral("L")},
    {QStringLiteral("m"), QStringLiteral("M")},
    {QStringLiteral("n"), QStringLiteral("N")},
    {QStringLiteral("o"), QStringLiteral("O")},
    {QStringLiteral("p"), QStringLiteral("P")},
    {QStringLiteral("q"), QStringLiteral("Q")},
    {QStringLiteral("r"), QStringLiteral("R")},
    {QStringLiteral("s"), QStringLiteral("S")},
    {QStringLiteral("t"), QStringLiteral("T")},
    {QStringLiteral("u"), QStringLiteral("U")},
    {QStringLiteral("v"), QStringLiteral("V")},
    {QStringLiteral("w"), QStringLiteral("W")},
    {QStringLiteral("x"), QStringLiteral("X")},
    {QStringLiteral("y"), QStringLiteral("Y")},
    {QStringLiteral("z"), QStringLiteral("Z")}};

QString char_key_image(int mode, QChar key, bool caps)
{
    if (mode < 0 || mode > 3)
        mode = 0;
    QString part;
    if (key.isLetter()) {
        if (caps) {
            part = key.toUpper();
        } else {
            const QChar lower = key.toLower();
            // Small letters are doubled in the file name, so the two names differ by more than
            // case: Q in mode 2 gives MODE2_qq.png without caps and MODE2_Q.png with it.
            part = QString(2, lower);
        }
    } else {
        part = key;
    }
    return QStringLiteral(":photo-ps/MODE%1_%2.png").arg(mode).arg(part);
}

rvx_char_input::rvx_char_input(QWidget* parent)
    : QDialog(parent), caps_lock(false), is_accepted(false), ui(new Ui::rvx_char_input)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // input_text is still empty here, so the line starts blank; a pre-fill comes later through
    // set_input_text.
    ui->edtInput->setText(input_text);
    set_icon(current_display_mode());
    system_set_display_mode(this);
    // Paired with keypad_detach in finish, which both Enter and Cancel reach.
    keypad_attach(this);
    move_to_screen_center(this);
    set_button_style(children());
    // The line, not the first key of the tab order, takes a PC keyboard's typing from the
    // moment the dialog shows.
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    // After Caps Lock the frame stands on Enter, which "=" presses.
    set_accept_key(this, ui->btnCharInputEnter);
}

rvx_char_input::~rvx_char_input()
{
    delete ui;
}

void rvx_char_input::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing a dialog focuses its focus widget as if tabbed to, which selects the whole
    // line: the pre-fill keeps its cursor at the end instead, so that typing adds to it.
    if (visible)
        ui->edtInput->end(false);
}

// Changes only the line: input_text stays as it is until Enter, so a cancelled entry does not
// return the pre-fill.
void rvx_char_input::set_input_text(const QString& text)
{
    ui->edtInput->setText(text.left(k_char_input_max_len));
    ui->edtInput->end(false);
}

void rvx_char_input::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    // The title bar is a push button: give it the title look, not the button colours.
    show_as_title_bar(ui->lblCharInputTitle, current_display_mode());
}

void rvx_char_input::set_icon(int nDisplayModeIdx)
{
    // Letters are listed in upper case only; char_key_image derives the face from caps_lock, so
    // this has to run again after a change of caps_lock or of the display mode.
    const struct {
        QPushButton* key;
        char ch;
    } keys[] = {{ui->btnCharInput1, '1'}, {ui->btnCharInput2, '2'}, {ui->btnCharInput3, '3'}, {ui->btnCharInput4, '4'}, {ui->btnCharInput5, '5'}, {ui->btnCharInput6, '6'}, {ui->btnCharInput7, '7'}, {ui->btnCharInput8, '8'}, {ui->btnCharInput9, '9'}, {ui->btnCharInput0, '0'}, {ui->btnCharInputQ, 'Q'}, {ui->btnCharInputW, 'W'}, {ui->btnCharInputE, 'E'}, {ui->btnCharInputR, 'R'}, {ui->btnCharInputT, 'T'}, {ui->btnCharInputY, 'Y'}, {ui->btnCharInputU, 'U'}, {ui->btnCharInputI, 'I'}, {ui->btnCharInputO, 'O'}, {ui->btnCharInputP, 'P'}, {ui->btnCharInputA, 'A'}, {ui->btnCharInputS, 'S'}, {ui->btnCharInputD, 'D'}, {ui->btnCharInputF, 'F'}, {ui->btnCharInputG, 'G'}, {ui->btnCharInputH, 'H'}, {ui->btnCharInputJ, 'J'}, {ui->btnCharInputK, 'K'}, {ui->btnCharInputL, 'L'}, {ui->btnCharInputZ, 'Z'}, {ui->btnCharInputX, 'X'}, {ui->btnCharInputC, 'C'}, {ui->btnCharInputV, 'V'}, {ui->btnCharInputB, 'B'}, {ui->btnCharInputN, 'N'}, {ui->btnCharInputM, 'M'},
                {ui->btnCharInputAt, '@'}, {ui->btnCharInputUnderLine, '_'}};
    for (const auto& k : keys)
        k.key->setIcon(QIcon(char_key_image(nDisplayModeIdx, QLatin1Char(k.ch), caps_lock)));
}

void rvx_char_input::paintEvent(QPaintEvent*)
{
    draw_dialog_frame(this);
}

void rvx_char_input::type_into_line(int code, const QString& text)
{
    type_into_field(ui->edtInput, code, text);
}

// The argument must lie in 0 (A) to 25 (Z), as it indexes the table directly. The key code is the
// same for both cases and only the text differs: 16 gives Qt::Key_Q with "q", or with "Q" under
// Caps Lock.
void rvx_char_input::type_letter(int letter)
{
    type_into_line(Qt::Key_A + letter, g_keyboard_letters[letter][caps_lock ? 1 : 0]);
}

// The click slots are connected by name in setupUi: on_btnCharInput1_clicked belongs to the button
// btnCharInput1, so renaming one side alone breaks the key without a compile error.
void rvx_char_input::on_btnCharInput1_clicked() { type_into_line(Qt::Key_1, QStringLiteral("1")); }
void rvx_char_input::on_btnCharInput2_clicked() { type_into_line(Qt::Key_2, QStringLiteral("2")); }
void rvx_char_input::on_btnCharInput3_clicked() { type_into_line(Qt::Key_3, QStringLiteral("3")); }
void rvx_char_input::on_btnCharInput4_clicked() { type_into_line(Qt::Key_4, QStringLiteral("4")); }
void rvx_char_input::on_btnCharInput5_clicked() { type_into_line(Qt::Key_5, QStringLiteral("5")); }
void rvx_char_input::on_btnCharInput6_clicked() { type_into_line(Qt::Key_6, QStringLiteral("6")); }
void rvx_char_input::on_btnCharInput7_clicked() { type_into_line(Qt::Key_7, QStringLiteral("7")); }
void rvx_char_input::on_btnCharInput8_clicked() { type_into_line(Qt::Key_8, QStringLiteral("8")); }
void rvx_char_input::on_btnCharInput9_clicked() { type_into_line(Qt::Key_9, QStringLiteral("9")); }
void rvx_char_input::on_btnCharInput0_clicked() { type_into_line(Qt::Key_0, QStringLiteral("0")); }
// The slots follow the keyboard rows, the numbers the alphabet: W is 22 because A is 0.
void rvx_char_input::on_btnCharInputQ_clicked() { type_letter(16); }
void rvx_char_input::on_btnCharInputW_clicked() { type_letter(22); }
void rvx_char_input::on_btnCharInputE_clicked() { type_letter(4); }
void rvx_char_input::on_btnCharInputR_clicked() { type_letter(17); }
void rvx_char_input::on_btnCharInputT_clicked() { type_letter(19); }
void rvx_char_input::on_btnCharInputY_clicked() { type_letter(24); }
void rvx_char_input::on_btnCharInputU_clicked() { type_letter(20); }
void rvx_char_input::on_btnCharInputI_clicked() { type_letter(8); }
void rvx_char_input::on_btnCharInputO_clicked() { type_letter(14); }
void rvx_char_input::on_btnCharInputP_clicked() { type_letter(15); }
void rvx_char_input::on_btnCharInputA_clicked() { type_letter(0); }
void rvx_char_input::on_btnCharInputS_clicked() { type_letter(18); }
void rvx_char_input::on_btnCharInputD_clicked() { type_letter(3); }
void rvx_char_input::on_btnCharInputF_clicked() { type_letter(5); }
void rvx_char_input::on_btnCharInputG_clicked() { type_letter(6); }
void rvx_char_input::on_btnCharInputH_clicked() { type_letter(7); }
void rvx_char_input::on_btnCharInputJ_clicked() { type_letter(9); }
void rvx_char_input::on_btnCharInputK_clicked() { type_letter(10); }
void rvx_char_input::on_btnCharInputL_clicked() { type_letter(11); }
void rvx_char_input::on_btnCharInputZ_clicked() { type_letter(25); }
void rvx_char_input::on_btnCharInputX_clicked() { type_letter(23); }
void rvx_char_input::on_btnCharInputC_clicked() { type_letter(2); }
void rvx_char_input::on_btnCharInputV_clicked() { type_letter(21); }
void rvx_char_input::on_btnCharInputB_clicked() { type_letter(1); }
void rvx_char_input::on_btnCharInputN_clicked() { type_letter(13); }
void rvx_char_input::on_btnCharInputM_clicked() { type_letter(12); }

// "@" and "_" have no key code of their own on the panel's layout; the line inserts the
// event's text whatever its code.
void rvx_char_input::on_btnCharInputAt_clicked() { type_into_line(Qt::Key_Comma, QStringLiteral("@")); }
void rvx_char_input::on_btnCharInputUnderLine_clicked() { type_into_line(Qt::Key_Comma, QStringLiteral("_")); }

void rvx_char_input::on_btnCharInputCaps_clicked()
{
    // Flipped before set_icon, which reads it to choose the faces. Text already in the line keeps
    // its case.
    caps_lock = !caps_lock;
    set_icon(current_display_mode());
}

void rvx_char_input::on_btnCharInputSpace_clicked()
{
    // Typed before the hint, since show_popup_hint returns only once the pop-up has closed, about
    // 100 ms later; the other way round the space would lag behind the press.
    type_into_line(Qt::Key_Space, QStringLiteral(" "));
    show_popup_hint(ui->btnCharInputSpace, QObject::tr("Space"));
}

void rvx_char_input::on_btnCharInputBackSpace_clicked()
{
    type_into_line(Qt::Key_Backspace, QString());
    show_popup_hint(ui->btnCharInputBackSpace, QObject::tr("Backspace"));
}

void rvx_char_input::on_btnCharInputClear_clicked()
{
    // Empties the line only, not input_text; the focus then returns to the line so that typing can
    // go on.
    ui->edtInput->setText(QString());
    ui->edtInput->setFocus(Qt::OtherFocusReason);
    show_popup_hint(ui->btnCharInputClear, QObject::tr("Clear"));
}

// close() ends exec() through reject() for Enter as well as for Cancel, so callers must read
// is_accepted and not the result of exec(). closing is never reset and the keypad is attached only
// in the constructor, so one dialog object serves one entry.
void rvx_char_input::finish()
{
    closing = true;
    keypad_detach(this);
    close();
}

void rvx_char_input::on_btnCharInputEnter_clicked()
{
    show_popup_hint(ui->btnCharInputEnter, QObject::tr("Enter"));
    if (closing)
        return; // a key pressed during the pop-up has already ended the entry
    // Read after the hint, so characters that arrive while it shows still count. An empty line
    // closes the dialog too, but with is_accepted false.
    input_text = ui->edtInput->text();
    is_accepted = !input_text.isEmpty();
    finish();
}

void rvx_char_input::on_btnCharInputCancel_clicked()
{
    show_popup_hint(ui->btnCharInputCancel, QObject::tr("Esc"));
    if (closing)
        return;
    is_accepted = false;
    finish();
}

// Return in the line takes the path of the Enter button, including its hint and the closing check.
void rvx_char_input::on_edtInput_returnPressed()
{
    ui->btnCharInputEnter->click();
}

void rvx_char_input::keyPressEvent(QKeyEvent* key)
{
    const int k = key->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        // Qt's digit codes are consecutive, so the array must run from 0 to 9: Qt::Key_7 minus
        // Qt::Key_0 picks entry 7.
        QPushButton* const digit_keys[10] = {ui->btnCharInput0, ui->btnCharInput1, ui->btnCharInput2,
                                             ui->btnCharInput3, ui->btnCharInput4, ui->btnCharInput5,
                                             ui->btnCharInput6, ui->btnCharInput7, ui->btnCharInput8,
                                             ui->btnCharInput9};
        digit_keys[k - Qt::Key_0]->click();
        return;
    }
    switch (k) {
    case Qt::Key_Equal: press_equals_key(this, ui->btnCharInputEnter); break;
    // Cancelling through the button, not through QDialog's own Escape handling, lets finish detach
    // the keypad.
    case Qt::Key_Escape:
    case Qt::Key_Home: ui->btnCharInputCancel->click(); break;
    case Qt::Key_Backspace: ui->btnCharInputBackSpace->click(); break;
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    // Other keys end here: QDialog::keyPressEvent is not called, so its default handling of Return
    // and Escape does not run.
    default: break;
    }
}

void rvx_char_input::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}
