#include "measure_setup/rvx_measure_frequency_set.h"

#include "measure_setup/sweep_range.h"

#include "app/settings_store.h"
#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

rvx_measure_frequency_set::rvx_measure_frequency_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_measure_frequency_set", 400, 300)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(make_title(tr("Freq Parameter"), "lblMeasureSetTitle"), 0, 0, 1, 4);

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
    set_keys(btn_ok, btn_back);
    changed = 0;
    ui_update();
    finish_setup();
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
        && measure_setup::apply_start_entry(start, &start_freq, &stop_freq))
        show_range_error(1, 5999);
    const double stop = QLocale::c().toDouble(edt_stop->text(), &ok);
    if (ok && stop != stop_freq && measure_setup::apply_stop_entry(stop, &start_freq, &stop_freq))
        show_range_error(2, 6000);
}

void rvx_measure_frequency_set::on_btnMeasureSetOK_clicked()
{
    read_fields();
    const measure_setup::sweep_def sweep{start_freq, stop_freq, points_index};
    if (!measure_setup::sweep_equal(sweep, measure_setup::stored_sweep())) {
        measure_setup::apply_sweep_change(sweep, measure_setup::traces_on_rederive::zero);
        save_system_setting_all();
        changed = 1;
    }
    leave();
}

void rvx_measure_frequency_set::on_btnMeasureSetBack_clicked()
{
    leave();
}

void rvx_measure_frequency_set::show_range_error(int lowest, int highest)
{
    const QStringList lines = measure_setup::range_error_lines(lowest, highest, QObject::tr(" MHz"));
    show_box(2, lines[0], lines[1]);
}




