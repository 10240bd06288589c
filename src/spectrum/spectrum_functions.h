#pragma once
// The five measurement functions of the spectrum screen (ACP, channel power, OBW, EBW,
// C/N) as plain functions over a trace and its frequency axis. Levels are dBm; window
// sums add the points' powers in mW and give the result in dBm again.
#include <QString>
#include <QStringList>

namespace spectrum_functions {

// The 14 parameters in the order of the settings record.
struct parameters {
    double acp_main_chn_bw = 100, acp_adj_chn_bw = 10, acp_chn_spacing = 10;
    double chnpwr_integration_bw = 10, chnpwr_span = 10;
    double obw_max_hold = 100, obw_span = 100, obw_pwr_ratio = 99;
    double ebw_max_hold = 100, ebw_span = 10, ebw_xdb = 10;
    double cnratio_offset_frq = 0, cnratio_noise_bw = 10, cnratio_carrier_bw = 10;
};
parameters from_array(const double values[14]);

struct trace {
    const double* level = nullptr;  // dBm
    const double* x = nullptr;      // MHz, increasing
    int n = 0;
};

// The first point at the maximum whose right neighbour is lower; a maximum that runs
// to the last point gives the first point of that run (all levels equal give 0).
int peak_point(const double* level, int n);

// Power in a window [centre - width/2, centre + width/2]: its edges are the points at
// or below each end (clamped into the trace). False when the window lies wholly
// outside the trace or there is no trace.
bool window_power(const trace& t, double centre, double width, double* dbm);

struct band {
    int left = 0;
    int right = 0;
};
// Grows a band from the peak, one point to the left, then one to the right, until it
// holds ratio_percent of the trace's power; a side at its end stops while the other
// still grows.
band occupied_band(const trace& t, int peak, double ratio_percent);
// The first point on each side of the peak that lies more than |xdb| below the peak
// level; the trace end where there is none.
band emission_band(const trace& t, int peak, double xdb);

// Number text of the information pages: 'g' 6, then the unit as given.
QString value_text(double value, const char* unit);
// What a window shows when it lies outside the trace.
QString no_value_text();

// The value labels of each function in the order of its page:
// ACP: adjacent bw, spacing, main bw, main power, lower, upper.
QStringList acp_texts(const trace& t, const parameters& p);
// Channel power: integration bw, span, channel power.
QStringList channel_power_texts(const trace& t, const parameters& p);
// OBW: span, ratio, OBW, transmit frequency error (band middle - peak frequency).
QStringList obw_texts(const trace& t, const parameters& p);
// EBW: span, X dB, EBW.
QStringList ebw_texts(const trace& t, const parameters& p);
// C/N: offset, noise bw, carrier bw, carrier power, noise power, C/N (dB difference).
QStringList cn_texts(const trace& t, const parameters& p);

}  // namespace spectrum_functions
