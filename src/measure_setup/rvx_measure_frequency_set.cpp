#include "measure_setup/rvx_measure_frequency_set.h"

#include "measure_setup/measure_sweep_change.h"

#include "app/settings_store.h"
#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"
#include "app/styling.h"
#include "shell/shell_services.h"
#include "shell/uartkeypad_thread.h"
#include "widgets/rvx_message_box.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

rvx_measure_frequency_set::rvx_measure_frequency_set(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("rvx_measure_frequency_set"));
    setModal(true);
    resize(400, 300);

    auto* grid = new QGridLayout(this);
    title = new QLabel(tr("Freq Parameter"), this);
    title->setObjectName(QStringLiteral("lblMeasureSetTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(30);
    grid->addWidget(title, 0, 0, 1, 4);

    grid->addWidget(new QLabel(tr("Start Freq:"), this), 1, 0);
    edt_start = new QLineEdit(this);
    edt_start->setObjectName(QStringLiteral("edtmeasureSetFrequencyStart"));
    edt_start->setValidator(new QDoubleValidator(this));
    grid->addWidget(edt_start, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("MHz"), this), 1, 3);
    grid->addWidget(new QLabel(tr("Stop Freq:"), this), 2, 0);
    edt_stop = new QLineEdit(this);
    edt_stop->setObjectName(QStringLiteral("edtmeasureSetFrequencyEnd"));
    edt_stop->setValidator(new QDoubleValidator(this));
    grid->addWidget(edt_stop, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("MHz"), this), 2, 3);

    static const char* const names[4] = {"rbPoint137", "rbPoint275", "rbPoint551", "rbPoint1103"};
    for (int i = 0; i < 4; ++i) {
        rb_points[i] = new QRadioButton(g_points_text[i], this);
        rb_points[i]->setObjectName(QString::fromLatin1(names[i]));
        connect(rb_points[i], &QRadioButton::clicked, this, [this, i] { points_index = i; });
        grid->addWidget(rb_points[i], 3, i);
    }
    btn_ok = new QPushButton(tr("Ok"), this);
    btn_ok->setObjectName(QStringLiteral("btnMeasureSetOK"));
    btn_back = new QPushButton(tr("Back"), this);
    btn_back->setObjectName(QStringLiteral("btnMeasureSetBack"));
    grid->addWidget(btn_ok, 4, 0, 1, 2);
    grid->addWidget(btn_back, 4, 2, 1, 2);
    connect(btn_ok, &QPushButton::clicked, this, &rvx_measure_frequency_set::on_btnMeasureSetOK_clicked);
    connect(btn_back, &QPushButton::clicked, this, &rvx_measure_frequency_set::on_btnMeasureSetBack_clicked);

    start_freq = g_signal_setting.start_freq;
    stop_freq = g_signal_setting.stop_freq;
    points_index = g_signal_setting.points_index >= 0 && g_signal_setting.points_index < 4
        ? g_signal_setting.points_index
        : 2;
    changed = 0;
    ui_update();
    system_set_display_mode(this);
    keypad_attach_self();
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_measure_frequency_set::~rvx_measure_frequency_set()
{
    keypad_detach_self();
}

void rvx_measure_frequency_set::keypad_attach_self()
{
    if (g_keypad_thread)
        connect(g_keypad_thread, &rvx_uartkeypad_thread::uartkeypad_pressed, this,
                &rvx_measure_frequency_set::do_uartkeypad_pressed, Qt::UniqueConnection);
}

void rvx_measure_frequency_set::keypad_detach_self()
{
    if (g_keypad_thread)
        disconnect(g_keypad_thread, &rvx_uartkeypad_thread::uartkeypad_pressed, this,
                   &rvx_measure_frequency_set::do_uartkeypad_pressed);
}

void rvx_measure_frequency_set::ui_update()
{
    for (int i = 0; i < 4; ++i)
        rb_points[i]->setChecked(i == points_index);
    edt_start->setText(QString::number(start_freq, 'g', 6));
    edt_stop->setText(QString::number(stop_freq, 'g', 6));
}

void rvx_measure_frequency_set::read_fields()
{
    bool ok = false;
    const double start = QLocale::c().toDouble(edt_start->text(), &ok);
    if (ok && start != start_freq
        && measure_setup::apply_start_entry(start, &start_freq, &stop_freq)) {
        keypad_detach_self();
        rvx_message_box box(nullptr);
        box.set_title(message_box_title(2));
        box.set_message(false, QObject::tr("Minium Input Range: ") + QStringLiteral("1")
                                   + QObject::tr(" MHz"));
        box.set_message(true, QObject::tr("Maxium Input Range: ") + QStringLiteral("5999")
                                  + QObject::tr(" MHz"));
        box.exec();
        keypad_attach_self();
    }
    const double stop = QLocale::c().toDouble(edt_stop->text(), &ok);
    if (ok && stop != stop_freq && measure_setup::apply_stop_entry(stop, &start_freq, &stop_freq)) {
        keypad_detach_self();
        rvx_message_box box(nullptr);
        box.set_title(message_box_title(2));
        box.set_message(false, QObject::tr("Minium Input Range: ") + QStringLiteral("2")
                                   + QObject::tr(" MHz"));
        box.set_message(true, QObject::tr("Maxium Input Range: ") + QStringLiteral("6000")
                                  + QObject::tr(" MHz"));
        box.exec();
        keypad_attach_self();
    }
}

void rvx_measure_frequency_set::on_btnMeasureSetOK_clicked()
{
    read_fields();
    if (measure_setup::apply_sweep_change(start_freq, stop_freq, points_index)) {
        save_system_setting_all();
        changed = 1;
    }
    keypad_detach_self();
    close();
}

void rvx_measure_frequency_set::on_btnMeasureSetBack_clicked()
{
    keypad_detach_self();
    close();
}

void rvx_measure_frequency_set::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        btn_back->click();
        break;
    case Qt::Key_Equal:
        btn_ok->click();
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

void rvx_measure_frequency_set::do_uartkeypad_pressed(int index)
{
    if (index < 0 || index > 31)
        return;
    QKeyEvent ev(QEvent::KeyPress, g_keypad_key_table[index], Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(this, &ev);
}

void rvx_measure_frequency_set::system_set_display_mode(QWidget* w)
{
    apply_display_mode(w);
    title->setStyleSheet(g_title_label_styles[current_display_mode()]);
}

void rvx_measure_frequency_set::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    draw_dialog_frame(this);
}
