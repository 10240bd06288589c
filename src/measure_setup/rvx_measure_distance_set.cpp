#include "measure_setup/rvx_measure_distance_set.h"

#include "measure_setup/sweep_range.h"

#include "measure/measure_core.h"

#include "app/settings_store.h"
#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
QLineEdit* add_field(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                     const char* name)
{
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setValidator(new QDoubleValidator(field));
    grid->addWidget(field, row, 1, 1, 2);
    return field;
}

double max_distance(int points_index, double f0, double f1, double vf, int unit)
{
    return measure_core::max_distance(points_for_index(points_index), f0, f1, vf, unit);
}
} // namespace

rvx_measure_distance_set::rvx_measure_distance_set(QWidget* parent)
    : rvx_keypad_dialog(parent, "rvx_measure_distance_set", 550, 475)
{
    points_index = g_signal_setting.points_index >= 0 && g_signal_setting.points_index < 4
        ? g_signal_setting.points_index
        : 2;
    unit_index = g_system_setting.unit_index == 1 ? 1 : 0;
    window_index = std::min(std::max(g_devtest_setting.window_index, 0), 3);
    start_freq = g_signal_setting.start_freq;
    stop_freq = g_signal_setting.stop_freq;
    start_distance = g_devtest_setting.start_distance;
    end_distance = g_devtest_setting.end_distance;
    cable_vf = g_cable_setting.cable_vf;
    cable_rl = g_cable_setting.cable_rl;

    auto* grid = new QGridLayout(this);
    grid->addWidget(make_title(tr("DTF Parameter"), "lblMeasureSetDistanceTitle"), 0, 0, 1, 4);
    edt_start_dist = add_field(this, grid, 1, tr("Start Dist:"), "edtmeasureSetDistanceStart");
    edt_stop_dist = add_field(this, grid, 2, tr("Stop Dist:"), "edtmeasureSetDistanceEnd");
    edt_start_freq = add_field(this, grid, 3, tr("Start Freq:"), "edtmeasureSetFrequencyStart");
    edt_stop_freq = add_field(this, grid, 4, tr("Stop Freq:"), "edtmeasureSetFrequencyEnd");
    edt_vf = add_field(this, grid, 5, tr("Prop Vel:"), "edtmeasureSetPropagation");
    edt_rl = add_field(this, grid, 6, tr("Cable Loss:"), "edtmeasureSetCableRL");
    grid->addWidget(new QLabel(tr("Dmax:"), this), 1, 3);
    lbl_dmax = new QLabel(this);
    lbl_dmax->setObjectName(QStringLiteral("lblMeasureSetMaxD"));
    grid->addWidget(lbl_dmax, 2, 3);

    static const char* const point_names[4] = {"rbPoint137", "rbPoint275", "rbPoint551", "rbPoint1103"};
    static const char* const window_texts[4] = {QT_TR_NOOP("Rectangular"), QT_TR_NOOP("Hamming"),
                                                QT_TR_NOOP("Kaiser"), QT_TR_NOOP("Blackman")};
    // Three separate choices: each radio group is exclusive only within itself.
    auto* point_group = new QButtonGroup(this);
    auto* window_group = new QButtonGroup(this);
    auto* unit_group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        rb_points[i] = new QRadioButton(g_points_text[i], this);
        point_group->addButton(rb_points[i]);
        rb_points[i]->setObjectName(QString::fromLatin1(point_names[i]));
        connect(rb_points[i], &QRadioButton::clicked, this, [this, i] {
            read_fields();
            points_index = i;
            ui_update();
        });
        grid->addWidget(rb_points[i], 7, i);
        rb_window[i] = new QRadioButton(tr(window_texts[i]), this);
        rb_window[i]->setObjectName(QStringLiteral("rbWinFun%1").arg(i));
        window_group->addButton(rb_window[i]);
        connect(rb_window[i], &QRadioButton::clicked, this, [this, i] { window_index = i; });
        grid->addWidget(rb_window[i], 8, i);
    }
    rb_unit[0] = new QRadioButton(tr("Metric"), this);
    rb_unit[0]->setObjectName(QStringLiteral("rbUnit0"));
    rb_unit[1] = new QRadioButton(tr("Inch"), this);
    rb_unit[1]->setObjectName(QStringLiteral("rbUnit1"));
    for (int u = 0; u < 2; ++u) {
        unit_group->addButton(rb_unit[u]);
        connect(rb_unit[u], &QRadioButton::clicked, this, [this, u] {
            read_fields();
            if (unit_index == u)
                return;
            const double f = u == 1 ? g_feet_per_metre : g_metre_per_foot;
            unit_index = u;
            start_distance *= f;
            end_distance *= f;
            ui_update();
            g_system_setting.unit_index = unit_index;
        });
        grid->addWidget(rb_unit[u], 9, u);
    }
    btn_ok = new QPushButton(tr("Ok"), this);
    btn_ok->setObjectName(QStringLiteral("btnMeasureSetOK"));
    btn_back = new QPushButton(tr("Back"), this);
    btn_back->setObjectName(QStringLiteral("btnMeasureSetBack"));
    grid->addWidget(btn_ok, 10, 0, 1, 2);
    grid->addWidget(btn_back, 10, 2, 1, 2);
    connect(btn_ok, &QPushButton::clicked, this, &rvx_measure_distance_set::on_btnMeasureSetOK_clicked);
    connect(btn_back, &QPushButton::clicked, this, &rvx_measure_distance_set::on_btnMeasureSetBack_clicked);

    set_keys(btn_ok, btn_back);
    changed = 0;
    ui_update();
    finish_setup();
}




void rvx_measure_distance_set::ui_update()
{
    const double dmax = max_distance(points_index, start_freq, stop_freq, cable_vf, unit_index);
    const QString unit = unit_index == 1 ? QStringLiteral("Feet") : QStringLiteral("m");
    lbl_dmax->setText(QString::number(dmax, 'g', 6) + QLatin1Char(' ') + unit);
    start_distance = std::min(start_distance, dmax - 1.0);
    end_distance = std::min(end_distance, dmax);
    edt_start_dist->setText(QString::number(start_distance, 'f', 1));
    edt_stop_dist->setText(QString::number(end_distance, 'f', 1));
    edt_start_freq->setText(QString::number(start_freq, 'g', 6));
    edt_stop_freq->setText(QString::number(stop_freq, 'g', 6));
    edt_vf->setText(QString::number(cable_vf, 'g', 6));
    edt_rl->setText(QString::number(cable_rl, 'f', 3));
    for (int i = 0; i < 4; ++i) {
        rb_points[i]->setChecked(i == points_index);
        rb_window[i]->setChecked(i == window_index);
    }
    rb_unit[0]->setChecked(unit_index == 0);
    rb_unit[1]->setChecked(unit_index == 1);
}

void rvx_measure_distance_set::read_fields()
{
    bool ok = false;
    double v = QLocale::c().toDouble(edt_start_freq->text(), &ok);
    if (ok && v != start_freq)
        measure_setup::apply_start_entry(v, &start_freq, &stop_freq);
    v = QLocale::c().toDouble(edt_stop_freq->text(), &ok);
    if (ok && v != stop_freq)
        measure_setup::apply_stop_entry(v, &start_freq, &stop_freq);
    const double dmax = max_distance(points_index, start_freq, stop_freq, cable_vf, unit_index);
    v = QLocale::c().toDouble(edt_start_dist->text(), &ok);
    if (ok && v != QLocale::c().toDouble(QString::number(start_distance, 'f', 1))) {
        start_distance = std::min(std::max(v, 0.0), std::max(dmax - 1.0, 0.0));
        if (end_distance - start_distance < 1.0)
            end_distance = start_distance + 1.0;
    }
    v = QLocale::c().toDouble(edt_stop_dist->text(), &ok);
    if (ok && v != QLocale::c().toDouble(QString::number(end_distance, 'f', 1))) {
        end_distance = std::min(std::max(v, 1.0), std::max(dmax, 1.0));
        if (end_distance - start_distance < 1.0)
            start_distance = std::max(end_distance - 1.0, 0.0);
    }
    v = QLocale::c().toDouble(edt_vf->text(), &ok);
    if (ok)
        cable_vf = std::min(std::max(v, 0.01), 1.0);
    v = QLocale::c().toDouble(edt_rl->text(), &ok);
    if (ok)
        cable_rl = std::min(std::max(v, 0.0), unit_index == 1 ? 1.524 : 5.0);
}

void rvx_measure_distance_set::on_btnMeasureSetOK_clicked()
{
    read_fields();
    ui_update();
    const double span = stop_freq - start_freq;
    if (!measure_core::span_ok(span, points_index)) {
        show_box(0, measure_core::min_delta_f_message(span, points_index));
        return;
    }
    const bool window_changed = window_index != g_devtest_setting.window_index;
    const measure_setup::sweep_def sweep{start_freq, stop_freq, points_index};
    if (!measure_setup::sweep_equal(sweep, measure_setup::stored_sweep()) || window_changed) {
        measure_setup::apply_sweep_change(sweep, measure_setup::traces_on_rederive::zero);
        changed = 1;
    }
    if (start_distance != g_devtest_setting.start_distance
        || end_distance != g_devtest_setting.end_distance) {
        std::memset(g_trace_pages, 0, sizeof(g_trace_pages));
        changed = 1;
    }
    g_devtest_setting.start_distance = start_distance;
    g_devtest_setting.end_distance = end_distance;
    g_system_setting.unit_index = unit_index;
    g_devtest_setting.window_index = window_index;
    if (cable_vf != g_cable_setting.cable_vf || cable_rl != g_cable_setting.cable_rl) {
        changed = 1;
        g_cable_setting.cable_vf = cable_vf;
        g_cable_setting.cable_rl = cable_rl;
    }
    g_work_velocity = g_cable_setting.cable_vf;
    save_system_setting_all();
    leave();
}

void rvx_measure_distance_set::on_btnMeasureSetBack_clicked()
{
    leave();
}
