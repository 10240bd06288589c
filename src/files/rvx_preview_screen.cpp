#include "files/rvx_preview_screen.h"

#include "app/state/state_globals.h"
#include "ui_rvx_preview_screen.h"

#include <QPalette>
#include <QPixmap>

rvx_preview_screen::rvx_preview_screen(const QPixmap& picture, QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_preview_screen", 450, 350), ui(new Ui::rvx_preview_screen), picture(picture)
{
    ui->setupUi(this);
    use_title(ui->lblPreviewScreenTitle);
    set_keys(ui->btnPreviewScreenOk, ui->btnPreviewScreenBack);
    ui_update();
    finish_setup();
}

rvx_preview_screen::~rvx_preview_screen()
{
    delete ui;
}

void rvx_preview_screen::ui_update()
{
    // The half-size capture of an 800 x 480 screen fills the 400 x 240 area exactly. It
    // is the picture in hand: a file read back here could be anything put in its place
    // since (a FIFO holding the reader, a link), and is read through no check.
    if (picture.isNull())
        return;
    QPalette palette = ui->wdgPreviewScreen->palette();
    palette.setBrush(QPalette::All, ui->wdgPreviewScreen->backgroundRole(), QBrush(picture));
    ui->wdgPreviewScreen->setPalette(palette);
}

void rvx_preview_screen::on_btnPreviewScreenOk_clicked()
{
    g_preview_accepted = 1;
    leave();
}

void rvx_preview_screen::on_btnPreviewScreenBack_clicked()
{
    g_preview_accepted = 0;
    leave();
}
