#pragma once
// Base of the small framed pop-up dialogs opened from the trace screens (save / import,
// preview, sweep parameters): frameless and modal, a title strip in the display mode's
// style, the hardware keypad connected while the dialog is up, and the common keys:
// Escape or Home press the back key, "=" presses the key with the focus frame or else
// the OK key (press_equals_key), F1 opens the backlight pop-up. Subclasses build their widgets, name their two keys with set_keys() and end
// their constructor with finish_setup().
#include <QDialog>

#include <initializer_list>

class QAbstractButton;
class QKeyEvent;
enum class box_kind;
class QLabel;
class QPaintEvent;

class rvx_keypad_dialog : public QDialog {
    Q_OBJECT
public:
    // Frameless, modal, named `object_name` and sized `width` x `height`.
    rvx_keypad_dialog(QWidget* parent, const char* object_name, int width, int height);
    // Drops the keypad connection if the dialog still holds it.
    ~rvx_keypad_dialog() override;

    // Shows an rvx_message_box (title by level, one or two lines; with `question` the
    // OK and Cancel page) while the keypad is handed over to it. Returns its OK result.
    bool show_box(int level, const QString& line1, const QString& line2 = QString(),
                  bool question = false);
    // The same for a box of `kind` (run_message_box).
    bool show_box(int level, box_kind kind, const QString& line1, const QString& line2 = QString());

public slots:
    void do_uartkeypad_pressed(int index);
    void system_set_display_mode(QWidget* w);
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

protected:
    // A title strip that a designer form built: it takes the display mode's title style.
    void use_title(QLabel* label) { title = label; }
    void set_keys(QAbstractButton* ok, QAbstractButton* back);
    // Styles the dialog, connects the keypad, centres the dialog and installs the
    // button style: the last step of a subclass constructor.
    void finish_setup();
    // Drops the keypad connection and closes: the end of every way out of the dialog.
    void leave();
    void keypad_attach_self();
    void keypad_detach_self();
    // Keys of which one is in force (a file list's sort order: 0 by name, 1 by time; the
    // storage it lists: 0 local, 1 the stick): the key of `index` is checked, which the
    // mode's sheet draws as selected, the others not. The focus stays where it is: its
    // frame is another mark.
    static void show_in_force(std::initializer_list<QAbstractButton*> keys, int index);

private:
    QLabel* title = nullptr;
    QAbstractButton* ok_key = nullptr;
    QAbstractButton* back_key = nullptr;
};
