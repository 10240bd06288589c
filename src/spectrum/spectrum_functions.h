#pragma once
// The five measurement functions of the spectrum screen (ACP, channel power, OBW, EBW,
// C/N) as plain functions over a trace and its frequency axis. Levels are dBm, each the
// power that the resolution filter passed at its point; window powers integrate them
// (the point powers in mW, times the point spacing over the RBW) and give dBm again.
#include <QString>
#include <QStringList>

#include <limits>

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
    const double* x = nullptr;      // MHz, increasing and evenly spaced
    int n = 0;
    double rbw_khz = 300.0;         // resolution bandwidth the levels were measured with
    // Centre frequency the sweep was tuned to, MHz; NaN where it is not known.
    double centre_mhz = std::numeric_limits<double>::quiet_NaN();
};

// The first point at the maximum whose right neighbour is lower; a maximum that runs
// to the last point gives the first point of that run (all levels equal give 0).
int peak_point(const double* level, int n);

// Power in the window centre - width/2 <= f <= centre + width/2: the points inside it,
// integrated over frequency, so that a band of flat density reads the same whatever
// the span. False when no point lies inside (or there is no trace).
bool window_power(const trace& t, double centre, double width, double* dbm);

struct band {
    int left = 0;
    int right = 0;
};
// The points where the cumulative power from each end first reaches (100 - ratio)/2 %
// of the trace's power: 0.5 % and 99.5 % for a ratio of 99. Both ends are found the
// same way, so a trace symmetric about its peak gives a band centred on it.
band occupied_band(const trace& t, double ratio_percent);
// Transmit frequency error, MHz: the centre of the occupied band less the centre
// frequency of the sweep, so that a transmitter tuned off the channel shows its offset
// (to within one point spacing). NaN without a tuned centre or a trace.
double transmit_frequency_error(const trace& t, const band& b);

// Edges (MHz) of the emission around the peak: on each side, half-way between the last
// point within |xdb| of the peak level and the first one beyond it; the trace end where
// the trace never leaves that level.
struct edges {
    double low = 0.0;
    double high = 0.0;
};
edges emission_edges(const trace& t, int peak, double xdb);

// Number text of the information pages: 'g' 6, then the unit as given.
QString value_text(double value, const char* unit);
// What a window shows when it holds no point of the trace.
QString no_value_text();

// The value labels of each function in the order of its page:
// ACP: adjacent bw, spacing, main bw, main power, lower, upper.
QStringList acp_texts(const trace& t, const parameters& p);
// Channel power: integration bw, span, channel power.
QStringList channel_power_texts(const trace& t, const parameters& p);
// OBW: span, ratio, OBW, transmit frequency error (band centre - tuned centre).
QStringList obw_texts(const trace& t, const parameters& p);
// EBW: span, X dB, EBW.
QStringList ebw_texts(const trace& t, const parameters& p);
// C/N: offset, noise bw, carrier bw, carrier power, noise power, C/N (dB difference).
QStringList cn_texts(const trace& t, const parameters& p);

}  // namespace spectrum_functions
