#include "files/rvx_preview_screen.h"

#include "app/state_globals.h"
#include "app/state_tables.h"
#include "app/styling.h"
#include "shell/shell_services.h"
#include "shell/uartkeypad_thread.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

rvx_preview_screen::rvx_preview_screen(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("rvx_preview_screen"));
    setModal(true);
    resize(450, 350);
    auto* grid = new QGridLayout(this);
    title = new QLabel(tr("Image Preview"), this);
    title->setObjectName(QStringLiteral("lblPreviewScreenTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(30);
    grid->addWidget(title, 0, 0, 1, 2);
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

    system_set_display_mode(this);
    ui_update();
    keypad_attach_self();
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_preview_screen::~rvx_preview_screen()
{
    keypad_detach_self();
}

void rvx_preview_screen::keypad_attach_self()
{
    if (g_keypad_thread)
        connect(g_keypad_thread, &rvx_uartkeypad_thread::uartkeypad_pressed, this,
                &rvx_preview_screen::do_uartkeypad_pressed, Qt::UniqueConnection);
}

void rvx_preview_screen::keypad_detach_self()
{
    if (g_keypad_thread)
        disconnect(g_keypad_thread, &rvx_uartkeypad_thread::uartkeypad_pressed, this,
                   &rvx_preview_screen::do_uartkeypad_pressed);
}

void rvx_preview_screen::ui_update()
{
    QPalette pal = picture->palette();
    pal.setBrush(picture->backgroundRole(), QBrush(QPixmap(QStringLiteral("scaled_capture.png"))));
    picture->setPalette(pal);
}

void rvx_preview_screen::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    title->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_preview_screen::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}

void rvx_preview_screen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Equal:
        btn_ok->click();
        break;
    case Qt::Key_Escape:
    case Qt::Key_Home:
        btn_back->click();
        break;
    case Qt::Key_F1:
        keypad_detach_self();
        run_backlight_dialog();
        keypad_attach_self();
        break;
    default:
        break;
    }
}

void rvx_preview_screen::do_uartkeypad_pressed(int index)
{
    if (index < 0 || index > 31)
        return;
    QKeyEvent ev(QEvent::KeyPress, g_keypad_key_table[index], Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(this, &ev);
}

void rvx_preview_screen::on_btnPreviewScreenOk_clicked()
{
    g_preview_accepted = 1;
    keypad_detach_self();
    close();
}

void rvx_preview_screen::on_btnPreviewScreenBack_clicked()
{
    g_preview_accepted = 0;
    keypad_detach_self();
    close();
}
