#include "shell/popups/rvx_enumerate_external_disk.h"

#include "app/base/board.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/shell_services.h"
#include "ui_rvx_enumerate_external_disk.h"

#include <QTimer>

rvx_enumerate_external_disk::rvx_enumerate_external_disk(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_enumerate_external_disk)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    disk_found = false;
    system_set_display_mode(this);
    probe_timer = new QTimer(this);
    probe_timer->setSingleShot(true);
    connect(probe_timer, &QTimer::timeout, this, &rvx_enumerate_external_disk::tmr_update);
    probe_timer->start(100);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_enumerate_external_disk::~rvx_enumerate_external_disk()
{
    while (probe_timer->isActive())
        probe_timer->stop();
    delete probe_timer;
    delete ui;
}

void rvx_enumerate_external_disk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (probed) {
        // The probe ran before the pop-up was shown (its caller let events run between
        // construction and exec()): its close came too early to end exec(), so close
        // again once the modal loop runs, keeping the answer.
        QTimer::singleShot(0, this, &QDialog::close);
        return;
    }
    // Whoever reads the flag after this pop-up must see this probe's answer; closed
    // before the probe (Escape on a PC keyboard), the answer is "not found", never the
    // answer of an earlier probe.
    g_external_disk_found = 0;
}

void rvx_enumerate_external_disk::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}

void rvx_enumerate_external_disk::tmr_update()
{
    probed = true;
    disk_found = hw_probe_external_disk() != 0;
    g_external_disk_found = disk_found ? 1 : 0;
    close();
}

void rvx_enumerate_external_disk::system_set_display_mode(QWidget* obj)
{
    apply_display_mode(obj);
    ui->lblTitle->setStyleSheet(g_title_label_styles[current_display_mode()]);
}
