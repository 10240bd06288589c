#pragma once
// Full-screen on-screen keyboard for naming things (file names, filter keywords): an
// input line of at most 24 characters above digit, letter (with Caps Lock), "@" and "_"
// keys and a row of Esc, Space, Backspace, Clear and Enter. After exec() the caller
// reads is_accepted (true only after Enter on a non-empty line) and input_text.
#include "app/base/stored_limits.h"

#include <QChar>
#include <QDialog>
#include <QString>

namespace Ui {
class rvx_char_input;
}
class QPushButton;

// The letter a key types, [letter 0 = A .. 25 = Z][0 lower case, 1 upper case].
extern const QString g_keyboard_letters[26][2];

// Longest text the input line holds; a stored keyword longer than this is read back as
// none.
constexpr int k_char_input_max_len = k_typed_name_max_chars;

// Key image of an image key in display mode m (0..3). `key` is a digit, a letter (either
// case), '@' or '_'; letters follow `caps` ("MODE1_aa.png", "MODE1_A.png"), in the
// mode's own faces whichever the case.
QString char_key_image(int mode, QChar key, bool caps);

class rvx_char_input : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_char_input(QWidget* parent = nullptr);
    ~rvx_char_input() override;

    // Puts a text into the input line (its first 24 characters, cursor at the end).
    void set_input_text(const QString& text);
    void setVisible(bool visible) override;

    bool caps_lock;     // false lower case, true upper case
    QString input_text; // the result, written only by Enter
    bool is_accepted;   // true only after Enter with a non-empty line

public slots:
    void do_uartkeypad_pressed(int n_idx);
    void system_set_display_mode(QWidget* obj);
    void set_icon(int nDisplayModeIdx);

protected:
    void keyPressEvent(QKeyEvent* key) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_btnCharInput1_clicked();
    void on_btnCharInput2_clicked();
    void on_btnCharInput3_clicked();
    void on_btnCharInput4_clicked();
    void on_btnCharInput5_clicked();
    void on_btnCharInput6_clicked();
    void on_btnCharInput7_clicked();
    void on_btnCharInput8_clicked();
    void on_btnCharInput9_clicked();
    void on_btnCharInput0_clicked();
    void on_btnCharInputQ_clicked();
    void on_btnCharInputW_clicked();
    void on_btnCharInputE_clicked();
    void on_btnCharInputR_clicked();
    void on_btnCharInputT_clicked();
    void on_btnCharInputY_clicked();
    void on_btnCharInputU_clicked();
    void on_btnCharInputI_clicked();
    void on_btnCharInputO_clicked();
    void on_btnCharInputP_clicked();
    void on_btnCharInputA_clicked();
    void on_btnCharInputS_clicked();
    void on_btnCharInputD_clicked();
    void on_btnCharInputF_clicked();
    void on_btnCharInputG_clicked();
    void on_btnCharInputH_clicked();
    void on_btnCharInputJ_clicked();
    void on_btnCharInputK_clicked();
    void on_btnCharInputL_clicked();
    void on_btnCharInputZ_clicked();
    void on_btnCharInputX_clicked();
    void on_btnCharInputC_clicked();
    void on_btnCharInputV_clicked();
    void on_btnCharInputB_clicked();
    void on_btnCharInputN_clicked();
    void on_btnCharInputM_clicked();
    void on_btnCharInputCaps_clicked();
    void on_btnCharInputSpace_clicked();
    void on_btnCharInputClear_clicked();
    void on_btnCharInputBackSpace_clicked();
    void on_btnCharInputEnter_clicked();
    void on_btnCharInputCancel_clicked();
    void on_btnCharInputAt_clicked();
    void on_btnCharInputUnderLine_clicked();
    void on_edtInput_returnPressed();

private:
    // Sends one key press to the input line as if typed there.
    void type_into_line(int code, const QString& text);
    void type_letter(int letter);
    void finish();

    Ui::rvx_char_input* ui;
    bool closing = false; // Enter or Cancel has decided; a nested key must not undo it
};
