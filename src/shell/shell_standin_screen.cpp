/*
 * Builds a modal 800 x 480 dialog with a title, an information area and a Home key, and handles
 * its keys and title picture. The constructor lays out the widgets first, then styles them, joins
 * the keypad hand-over and centres the window. Escape, Home and the button itself all end in
 * on_home().
 */
#include "shell/shell_standin_screen.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

rvx_shell_standin_screen::rvx_shell_standin_screen(const QString& title, const QString& home_text, QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setModal(true);
    resize(800, 480);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    lbl_title = new QLabel(title, this);
    lbl_title->setObjectName(QStringLiteral("lblTitle"));
    lbl_title->setFixedHeight(30);
    lbl_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbl_title);
    lbl_info = new QLabel(this);
    lbl_info->setObjectName(QStringLiteral("lblInfo"));
    lbl_info->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbl_info, 1);
    btn_home = new QPushButton(home_text, this);
    btn_home->setObjectName(QStringLiteral("btnHome"));
    btn_home->setFixedSize(200, 40);
    layout->addWidget(btn_home, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    connect(btn_home, &QPushButton::clicked, this, &rvx_shell_standin_screen::on_home);

    // Needs lbl_title to exist already, since the title's own style is set in this call.
    system_set_display_mode(this);
    keypad_attach(this);
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_shell_standin_screen::~rvx_shell_standin_screen() = default;

QLabel* rvx_shell_standin_screen::add_info_line(const QString& text)
{
    // The first text stands alone and later ones follow a line break: "A", then "B", gives "A\nB".
    lbl_info->setText(lbl_info->text().isEmpty() ? text : lbl_info->text() + QLatin1Char('\n') + text);
    return lbl_info;
}

void rvx_shell_standin_screen::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    lbl_title->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_shell_standin_screen::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

void rvx_shell_standin_screen::on_home()
{
    keypad_detach(this);
    close();
}

void rvx_shell_standin_screen::keyPressEvent(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        // Goes through the button so that on_home() drops the keypad. The base class is not called
        // for any key, so QDialog's own Escape handling cannot close the screen past that step.
        btn_home->click();
        break;
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    case Qt::Key_F2:
        cycle_display_mode();
        system_set_display_mode(this);
        break;
    default:
        break;
    }
}

void rvx_shell_standin_screen::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // The 30 pixels match the fixed height of lbl_title, which lies over the picture.
    painter.drawPixmap(QRect(0, 0, width(), 30),
                       QPixmap(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(current_display_mode())));
}
