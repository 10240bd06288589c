#pragma once
// Numeric keypad dialog of the parameter dialogs: an entry line for a number of up to
// four integer digits and two decimals, with a 4 x 4 keypad. Units and ranges are the
// caller's: it reads is_accepted and input_value after exec() and checks its limits.
#include <QDialog>
#include <QString>

namespace Ui {
class rvx_num_input;
}
class QObject;
class QPushButton;

// The entry's form: optional minus, one to four digits (a leading zero gives way to the
// digit typed after it: number_validator),
// optionally a point and one or two decimals; also the empty text and a single tab (complete), a
// lone minus or a trailing point (still being typed).
extern const char* const k_num_input_pattern;

// The number an entered text stands for. True only for a complete number in the C
// locale's syntax ("12." and "-0", which gives plain zero, included); false for the
// empty text, for texts that are no number yet ("-" alone) and for a text that is no
// finite number (a pre-filled "nan" or "inf"), which the dialog treats alike.
bool num_input_value(const QString& text, double* value);

// Key image of a character key for display mode m (0..3): suffix "0".."9", "dot" or
// "minus".
QString num_key_image(int mode, const QString& suffix);

// Hands the panel keypad from `owner` (its do_uartkeypad_pressed slot) to a numeric
// keypad dialog, runs it and hands the keypad back. True, with the number in *value,
// when the entry was confirmed; *value is untouched otherwise.
bool run_number_entry(QObject* owner, double* value);

class rvx_num_input : public QDialog
{
    Q_OBJECT
public:
    explicit rvx_num_input(QWidget* parent = nullptr);
    ~rvx_num_input() override;

    bool is_accepted;   // true only after Enter on a complete number
    double input_value; // the number (0 after Cancel)
    QString input_text; // the entered text ("0" until Enter; empty after an empty Enter)

    // Replaces the entry line's text (not validated).
    void set_input_text(const QString& text);

public slots:
    void system_set_display_mode(QWidget* w);
    void do_uartkeypad_pressed(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ui_update();
    void on_btnNum1_clicked();
    void on_btnNum2_clicked();
    void on_btnNum3_clicked();
    void on_btnNum4_clicked();
    void on_btnNum5_clicked();
    void on_btnNum6_clicked();
    void on_btnNum7_clicked();
    void on_btnNum8_clicked();
    void on_btnNum9_clicked();
    void on_btnNum0_clicked();
    void on_btnMinus_clicked();
    void on_btnDot_clicked();
    void on_btnBackSpace_clicked();
    void on_btnClear_clicked();
    void on_btnEnter_clicked();
    void on_btnCancel_clicked();
    void on_edtInput_returnPressed();

private:
    void type_key(QPushButton* key, int code, const QString& ch);
    void finish();

    Ui::rvx_num_input* ui;
    bool closing = false; // Enter or Cancel has decided; a nested key must not undo it
};
