/*
 * Shows a frameless notice whose constructor connects a one-shot timer to tmr_update, which closes
 * the dialog; the timer is not started here, so the notice closes by itself only after its user
 * starts it through close_timer_object().
 */
#include "shell/popups/rvx_system_set_pwrmode_process.h"

#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_system_set_pwrmode_process.h"

#include <QTimer>

rvx_system_set_pwrmode_process::rvx_system_set_pwrmode_process(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_system_set_pwrmode_process)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    close_timer = new QTimer(this);
    close_timer->setSingleShot(true);
    connect(close_timer, &QTimer::timeout, this, &rvx_system_set_pwrmode_process::tmr_update);
    // In the scheme, as every pop-up: its light labels lit up the dark schemes.
    apply_display_mode(this);
    ui->lblMsgTtile->setStyleSheet(g_title_label_styles[current_display_mode()]);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_system_set_pwrmode_process::~rvx_system_set_pwrmode_process()
{
    // The timer is also a child of the dialog; deleting it here takes it off the child list, so
    // QObject's destructor does not delete it twice.
    delete close_timer;
    delete ui;
}

void rvx_system_set_pwrmode_process::ui_update() {}

void rvx_system_set_pwrmode_process::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}

void rvx_system_set_pwrmode_process::tmr_update()
{
    close();
}
