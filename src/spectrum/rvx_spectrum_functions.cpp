// The measurement-function row of the spectrum screen: each button measures once on
// the trace as last drawn and leaves its values standing until it is pressed again.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"

#include <QStackedWidget>

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

#include <qwt_plot_curve.h>

#include <algorithm>
#include <vector>

namespace sf = spectrum_functions;

void rvx_spectrum::run_function(int f, int page, const QList<QLabel*>& labels,
                                QStringList (*texts)(const sf::trace&, const sf::parameters&))
{
    measure_function = f;
    ui->sWidSpectrumPageBottom->setCurrentIndex(0);
    ui->sWidSpectrumTopMenu->setCurrentIndex(page);
    const QwtSeriesData<QPointF>* data = trace_curves[0]->data();
    const int n = std::min<int>(int(data->size()), spectrum_core::k_points);
    std::vector<double> level(n);
    for (int i = 0; i < n; ++i) level[i] = data->sample(size_t(i)).y();
    // The sweep ran at the RBW list entry the axis was built for, tuned to the centre of
    // the axis's range.
    const int rbw_idx = std::min(std::max(g_spectrum_setting.rbw_idx, 0), k_spectrum_rbw_count - 1);
    const sf::trace t{level.data(), g_x_axis, n, g_spectrum_rbw_table[rbw_idx], range_copy.center};
    const QStringList values = texts(t, sf::from_array(measure_parameters));
    for (int k = 0; k < labels.size() && k < values.size(); ++k) labels[k]->setText(values[k]);
}

void rvx_spectrum::on_btnModeACP_clicked()
{
    run_function(1, 4,
                 {ui->lblAdjCHBWValue, ui->lblCHSpacingValue, ui->lblMainCHBWValue,
                  ui->lblMainCHPwrValue, ui->lblLowerValue, ui->lblUpperValue},
                 sf::acp_texts);
}

void rvx_spectrum::on_btnModeChanPwr_clicked()
{
    run_function(2, 5, {ui->lblIntegBWValue, ui->lblCHPwrSpanValue, ui->lblCHPwrValue},
                 sf::channel_power_texts);
}

void rvx_spectrum::on_btnModeOBW_clicked()
{
    run_function(3, 6,
                 {ui->lblOBWSpanValue, ui->lblPwrRatioValue, ui->lblOBWValue,
                  ui->lblTransmitFrqErrValue},
                 sf::obw_texts);
}

void rvx_spectrum::on_btnModeEBW_clicked()
{
    run_function(4, 7, {ui->lblEBWSpanValue, ui->lblEBWXdBValue, ui->lblEBWValue}, sf::ebw_texts);
}

void rvx_spectrum::on_btnModeCNRatio_clicked()
{
    run_function(5, 8,
                 {ui->lblOffsetFrqValue, ui->lblNoiseBWValue, ui->lblCarrierBWValue,
                  ui->lblCarrierPwrValue, ui->lblNoisePwrValue, ui->lblCNRatioValue},
                 sf::cn_texts);
}
