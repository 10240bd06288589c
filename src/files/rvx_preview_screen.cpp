#include "files/rvx_preview_screen.h"

#include "app/state_globals.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

rvx_preview_screen::rvx_preview_screen(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_preview_screen", 450, 350)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(make_title(tr("Image Preview"), "lblPreviewScreenTitle"), 0, 0, 1, 2);
    picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("wdgPreviewScreen"));
    picture->setFixedSize(400, 240);
    picture->setAutoFillBackground(true);
    grid->addWidget(picture, 1, 0, 1, 2, Qt::AlignCenter);
    btn_ok = new QPushButton(QIcon(QStringLiteral(":/photo-ps/object-select.png")), tr("Ok"), this);
    btn_ok->setObjectName(QStringLiteral("btnPreviewScreenOk"));
    btn_ok->setFixedSize(120, 40);
    btn_back = new QPushButton(QIcon(QStringLiteral(":/photo-ps/window-close.png")), tr("Back"), this);
    btn_back->setObjectName(QStringLiteral("btnPreviewScreenBack"));
    btn_back->setFixedSize(120, 40);
    grid->addWidget(btn_ok, 2, 0, Qt::AlignCenter);
    grid->addWidget(btn_back, 2, 1, Qt::AlignCenter);
    connect(btn_ok, &QPushButton::clicked, this, &rvx_preview_screen::on_btnPreviewScreenOk_clicked);
    connect(btn_back, &QPushButton::clicked, this, &rvx_preview_screen::on_btnPreviewScreenBack_clicked);
    set_keys(btn_ok, btn_back);

    finish_setup();
    ui_update();
}

void rvx_preview_screen::ui_update()
{
    QPalette pal = picture->palette();
    pal.setBrush(picture->backgroundRole(), QBrush(QPixmap(QStringLiteral("scaled_capture.png"))));
    picture->setPalette(pal);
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
