#include "calibration/rvx_calibration.h"

#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"
#include "app/styling.h"
#include "shell/batterycharging_thread.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_calibration_process.h"
#include "widgets/rvx_message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

QString calibration_prompt_text(int slot)
{
    switch (slot) {
    case slot_open: return rvx_calibration::tr("Please connect the 'Open' calibration");
    case slot_short: return rvx_calibration::tr("Please connect the 'Short' calibration");
    case slot_load: return rvx_calibration::tr("Please connect the 'Load' calibration");
    default: return QString();
    }
}

rvx_calibration::rvx_calibration(QWidget* parent)
    : rvx_shell_standin_screen(QObject::tr("CALIBRATION"),
                               g_cal_from_measure ? QObject::tr("Back To Measurement Mode") : QObject::tr("Return"),
                               parent)
{
    setObjectName(QStringLiteral("rvx_calibration"));
    home_button()->setIcon(QIcon(g_cal_from_measure ? QStringLiteral(":photo-ps/back.png")
                                                    : QStringLiteral(":photo-ps/user-home.png")));
    g_sweep_slot = slot_measure; // no standard selected yet

    // Status row: calibration valid, then each standard measured; buttons row under it.
    auto* status_row = new QHBoxLayout;
    status_row->setSpacing(6);
    status_row->addStretch(1);
    dots[0] = add_dot(status_row, "widCalibrationOnOff", "lblCalibrationOnOff", QString(), &lbl_cal_on_off);
    status_row->addSpacing(30);
    dots[1] = add_dot(status_row, "widCalibrationOpen", "lblCalibrationOpenFinish", tr("Open"), nullptr);
    dots[2] = add_dot(status_row, "widCalibrationShort", "lblCalibrationShortFinish", tr("Short"), nullptr);
    dots[3] = add_dot(status_row, "widCalibrationLoad", "lblCalibration50omsFinish", tr("Load"), nullptr);
    status_row->addStretch(1);

    auto* button_row = new QHBoxLayout;
    button_row->setSpacing(10);
    button_row->addStretch(1);
    const struct {
        const char* name;
        QString text;
        void (rvx_calibration::*slot)();
    } buttons[] = {
        {"btnCalibrationOpen", tr("Open"), &rvx_calibration::on_btnCalibrationOpen_clicked},
        {"btnCalibrationShort", tr("Short"), &rvx_calibration::on_btnCalibrationShort_clicked},
        {"btnCalibration50oms", tr("Load"), &rvx_calibration::on_btnCalibration50oms_clicked},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(120, 48);
        connect(button, &QPushButton::clicked, this, b.slot);
        button_row->addWidget(button);
    }
    button_row->addStretch(1);

    // Between the (empty) information area and the home key, with room above and below.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout())) {
        const int at = outer->indexOf(home_button());
        outer->insertStretch(at, 1);
        outer->insertLayout(at, button_row);
        outer->insertSpacing(at, 20);
        outer->insertLayout(at, status_row);
    }
    // "Back To Measurement Mode" and its translations are wider than the frame's home key.
    QPushButton* home = home_button();
    const int needed = home->fontMetrics().horizontalAdvance(home->text()) + home->iconSize().width() + 40;
    if (needed > home->width())
        home->setFixedWidth(qMin(needed, 780));
    set_button_style(children());
    ui_update();

    battery_qthread = start_battery_worker(this, &battery_worker);
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_calibration::tmr_update);
    status_timer->start(2000);
}

rvx_calibration::~rvx_calibration()
{
    while (status_timer->isActive())
        status_timer->stop();
    stop_battery_worker(battery_qthread);
}

QWidget* rvx_calibration::add_dot(QLayout* row, const char* dot_name, const char* label_name,
                                  const QString& text, QLabel** label)
{
    auto* dot = new QWidget(this);
    dot->setObjectName(QString::fromLatin1(dot_name));
    dot->setFixedSize(13, 13);
    auto* caption = new QLabel(text, this);
    caption->setObjectName(QString::fromLatin1(label_name));
    row->addWidget(dot);
    row->addWidget(caption);
    if (label)
        *label = caption;
    return dot;
}

void rvx_calibration::ui_update()
{
    const int mode = current_display_mode();
    lbl_cal_on_off->setStyleSheet(g_cal_on ? QStringLiteral("QLabel{color:Green;}")
                                           : QStringLiteral("QLabel{color:red;}"));
    lbl_cal_on_off->setText(g_cal_on ? QObject::tr("Cal.On") : QObject::tr("Cal.Off"));
    const bool flags[4] = {g_cal_on != 0, g_cal_std_done[0] != 0, g_cal_std_done[1] != 0,
                           g_cal_std_done[2] != 0};
    for (int i = 0; i < 4; ++i)
        set_widget_background_pixmap(dots[i], g_status_dots[mode][flags[i] ? 1 : 0]);
}

void rvx_calibration::do_calibration(int slot)
{
    if (slot < slot_open || slot > slot_load)
        return;
    g_sweep_slot = slot;
    ui_update();
    if (g_devtest_setting.cal_kit_type == 2) {
        // The full-band kit needs its own sequence (kit model, three standards, kit files);
        // measuring single standards here would mark the calibration valid without terms.
        run_message_box(this, 2, tr("The RaroDur kit cannot be calibrated on this screen"));
        ui_update();
        return;
    }
    if (run_message_box(this, 0, calibration_prompt_text(slot), QString(), true)) {
        keypad_detach(this);
        auto* process = new rvx_calibration_process(nullptr);
        process->exec();
        delete process;
        keypad_attach(this);
    }
    ui_update();
}

void rvx_calibration::on_btnCalibrationOpen_clicked()
{
    do_calibration(slot_open);
}

void rvx_calibration::on_btnCalibrationShort_clicked()
{
    do_calibration(slot_short);
}

void rvx_calibration::on_btnCalibration50oms_clicked()
{
    do_calibration(slot_load);
}

void rvx_calibration::keyPressEvent(QKeyEvent* key)
{
    rvx_shell_standin_screen::keyPressEvent(key);
    ui_update();
}

void rvx_calibration::tmr_update()
{
    emit gocheck_batterycharging();
}

void rvx_calibration::batterycharging_checkover(int level)
{
    Q_UNUSED(level);
}

void rvx_calibration::on_home()
{
    while (status_timer->isActive())
        status_timer->stop();
    stop_battery_worker(battery_qthread);
    g_cal_from_measure = 0;
    rvx_shell_standin_screen::on_home();
}
