#pragma once
// What the power-meter screen computes without a window: the measurement frequency,
// the reading set of a meter type and mode with its trend clamps and limit verdicts,
// the reading texts, the plot ranges and the trend timing.
#include <QPointF>
#include <QString>
#include <QVector>

#include <cstdint>

struct pm_setting;

// Display configuration 0..3: meter type x 2 + mode (other values read as 0).
int pm_configuration(const pm_setting& s);

// Frequency in whole MHz written to *mhz; frq becomes the band's middle frequency or,
// for a user frequency outside the meter type's range, 870. Returns -1 in that case,
// the band's code for a band, 0 for an accepted user frequency.
int pm_resolve_frequency(pm_setting& s, int* mhz);
// The user-frequency range of a meter type, MHz.
double pm_user_frq_min(int dev_type);
double pm_user_frq_max(int dev_type);

// The readings of a configuration, in file and plot order, with the trend clamp of each
// and how many of the first are judged against their limits.
struct pm_reading_set {
    int count;
    int index[4];
    double lo[4], hi[4];
    int judged;
};
const pm_reading_set& pm_reading_set_of(int configuration);

// Applies one counted sample's verdicts (records' pass) and returns the plotted value of
// position p (the clamp).
double pm_clamped(const pm_reading_set& set, int p, double value);
void pm_judge(pm_setting& s, const pm_reading_set& set);
// The verdict of the reading at position p against the limits now set: passed when
// that position is not judged or the limit check is off. pm_judge stores it; the screen
// draws it, so a reading never judged since opening or an import is not shown failed.
bool pm_within_limits(const pm_setting& s, const pm_reading_set& set, int p);
// Series `series` as the trend of a configuration draws it: every reading clamped to
// the range of its position in the set (a series outside the set as it is). The series
// themselves hold the readings as the meter sent them, for the file and the texts.
QVector<QPointF> pm_trend_curve(int configuration, int series, const QVector<QPointF>& readings);

// What an import leaves on show: the last point of each series of the set of the
// configuration (an empty series gives nothing), and in Normal mode the readings
// derived from them as from a data frame (pm_protocol::derive_normal_readings). The
// values go into s.records; the result is the mask of readings that hold one. The
// others are none of the file's (a DPM's CCDF, its duty cycle in Burst): none to show.
uint16_t pm_take_imported(pm_setting& s, const QVector<QPointF> (&series)[10]);

// Whether the series recorded under settings `before` still mean, under `after`, what
// the screen and a saved file's header would say of them: the same meter type (reading
// i of a TPM is another quantity than a DPM's), band or user frequency, time span, CCDF
// threshold and sample interval. Mode, unit, limits and total time leave every recorded
// value what it was.
bool pm_same_recording_meaning(const pm_setting& before, const pm_setting& after);

// "-12.345 dBm" / "1.000 mW": a power in the chosen unit with three decimals.
QString pm_power_text(double dbm, int unit_idx);

// What a DPM's return loss (reading 4) and VSWR (reading 5) tell of the load: a match
// it measured; total reflection (return loss 0 dB: an open or shorted feeder), whose
// VSWR has no end; or a reflected power read above the forward one, which no passive
// load gives (the sensor turned round, a transmitter on the far end), so that neither
// reading exists.
enum class pm_match { measured, total_reflection, reflected_above_forward };
pm_match pm_match_of(double return_loss_db);
// The text of reading 4 or 5 on the screen: "5.00 dB", "3.57 ", or what the instrument
// cannot give told in words ("Total reflection" for the VSWR, "Reflected > forward"
// for both), never a number nor the dashes of no reading.
QString pm_match_text(int reading, double return_loss_db, double vswr);

// The line under a box that tells why a run ended early: that the run stopped, and
// what of it is kept, by the samples it recorded before: "The run stopped; the 12
// samples recorded before are kept", "...; the sample recorded before is kept", or
// "The run stopped; no sample had been recorded".
QString pm_run_stopped_text(int samples);

// Trend timing as a run uses it: interval at least 1 s, total at least 2 s.
int pm_effective_interval(const pm_setting& s);
int pm_effective_total(const pm_setting& s);
// Samples of a complete recording's axis: total / interval.
int pm_axis_samples(const pm_setting& s);

// Visible curve and left-axis range of a configuration's tab.
struct pm_plot_view {
    int curve;
    double y_min, y_max;
};
pm_plot_view pm_plot_view_of(int configuration, int tab);
