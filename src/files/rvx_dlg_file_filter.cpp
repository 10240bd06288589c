/*
 * Collects a file type and three keywords into public fields that the caller reads once the dialog
 * has closed. Every click changes those fields at once, so closing has nothing to apply and no way
 * to undo. The keypad serves one window at a time: it is attached at construction, lent to the
 * keyboard dialog while a keyword is typed, and given up on closing.
 */
#include "files/rvx_dlg_file_filter.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_dlg_file_filter.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/rvx_char_input.h"

#include <QKeyEvent>

rvx_dlg_file_filter::rvx_dlg_file_filter(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_file_filter)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    filter_index = 0;
    for (QString& k : keyword)
        k = QStringLiteral("*");
    // Must be set before the next call, which uses it as the index into the title styles.
    display_mode = current_display_mode();
    system_set_display_mode(this);
    keypad_attach(this);
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
    // Tab starts at the file types, as they stand; the dialog still opens on Return.
    ui->btnHome->setFocus(Qt::OtherFocusReason);
}

rvx_dlg_file_filter::~rvx_dlg_file_filter()
{
    delete ui;
}

void rvx_dlg_file_filter::set_keyword(int index, const QString& text)
{
    // An index outside 0 to 2 is ignored, leaving keywords and buttons as they were.
    if (index < 0 || index >= k_keyword_count)
        return;
    keyword[index] = text;
    show_keywords();
}

void rvx_dlg_file_filter::show_keywords()
{
    // Each keyword has a row of its own, where one of the keyboard's longest shows
    // whole; a longer one is elided to it.
    show_name_in_field(ui->btnKeyWord1, keyword[0]);
    show_name_in_field(ui->btnKeyWord2, keyword[1]);
    show_name_in_field(ui->btnKeyWord3, keyword[2]);
}

void rvx_dlg_file_filter::ui_update() {}

void rvx_dlg_file_filter::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_dlg_file_filter::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    ui->lblTitle->setStyleSheet(g_title_label_styles[display_mode]);
}

// Runs the keyboard dialog and stores its result in the field only; the click handlers call
// show_keywords() afterwards to refresh the button. The index is used unchecked, so it must be 0
// to 2.
void rvx_dlg_file_filter::input_keyword(int index)
{
    // Released first, so that the keypad is free for the keyboard until exec() returns.
    keypad_detach(this);
    rvx_char_input* keyboard = new rvx_char_input(nullptr);
    // The entry starts blank rather than with the present keyword.
    keyboard->set_input_text(QString());
    keyboard->exec();
    // A cancelled or empty entry means "no keyword", not "keep the old one".
    keyword[index] = keyboard->is_accepted ? keyboard->input_text : QStringLiteral("*");
    // The keyboard has no parent to free it, and its text has to be copied out before this.
    delete keyboard;
    keypad_attach(this);
}

void rvx_dlg_file_filter::keyPressEvent(QKeyEvent* event)
{
    // Going through the button gives up the keypad before closing, which QDialog's own Escape
    // handling would skip. Other keys stop here, as the base class is not called.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Home)
        ui->btnHome->click();
}

void rvx_dlg_file_filter::on_btnHome_clicked()
{
    keypad_detach(this);
    close();
}

void rvx_dlg_file_filter::on_btnKeyWord1_clicked()
{
    input_keyword(0);
    show_keywords();
}

void rvx_dlg_file_filter::on_btnKeyWord2_clicked()
{
    input_keyword(1);
    show_keywords();
}

void rvx_dlg_file_filter::on_btnKeyWord3_clicked()
{
    input_keyword(2);
    show_keywords();
}

void rvx_dlg_file_filter::on_btnReset_clicked()
{
    // Only the keywords are reset; the chosen file type stays.
    for (QString& k : keyword)
        k = QStringLiteral("*");
    show_keywords();
}

// These handlers only record the type's number; the file manager passes it on when it lists the
// disks again.
void rvx_dlg_file_filter::on_rdFileTypeAll_clicked() { filter_index = 0; }
void rvx_dlg_file_filter::on_rdCalFiles_clicked() { filter_index = 1; }
void rvx_dlg_file_filter::on_rdImageFiles_clicked() { filter_index = 2; }
void rvx_dlg_file_filter::on_rdPmFiles_clicked() { filter_index = 3; }
void rvx_dlg_file_filter::on_rdDTF_RL_clicked() { filter_index = 4; }
void rvx_dlg_file_filter::on_rdDTF_VSWR_clicked() { filter_index = 5; }
void rvx_dlg_file_filter::on_rdFRQ_RL_clicked() { filter_index = 6; }
void rvx_dlg_file_filter::on_rdFRQ_VSWR_clicked() { filter_index = 7; }
void rvx_dlg_file_filter::on_rdCableLoss_clicked() { filter_index = 8; }
void rvx_dlg_file_filter::on_rdPdfFile_clicked() { filter_index = 9; }
void rvx_dlg_file_filter::on_rdDocFile_clicked() { filter_index = 10; }
