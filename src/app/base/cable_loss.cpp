/*
 * Turns a cable's two frequency/loss points into the one loss a sweep uses: the points become a
 * slope and an intercept, the line is read at mid-sweep and the result is held to a range.
 * follow_band_loss runs that chain on the shared settings and overwrites cable_rl, so the points
 * and the sweep must be set before it is called.
 */
#include "app/base/cable_loss.h"

#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

loss_line cable_loss_line(double f1, double l1, double f2, double l2)
{
    if (f1 == f2)
        return {0.0, l1};
    const double slope = (l2 - l1) / (f2 - f1);
    // (1000, 0.1) and (2000, 0.2) give slope 0.0001 and intercept 0.
    return {slope, l1 - f1 * slope};
}

double loss_at_centre(const loss_line& line, double start_freq, double stop_freq)
{
    const double v = line.slope * (start_freq + stop_freq) * 0.5 + line.intercept;
    // Written so that NaN gives 0.
    return v > k_cable_loss_range.highest ? k_cable_loss_range.highest : (v >= 0.0 ? v : 0.0);
}

cable_loss_points flat_loss_points(double loss)
{
    const cable_setting def = cable_setting_defaults();
    return {def.cable_frq1, loss, def.cable_frq2, loss};
}

double band_loss(const cable_loss_points& points, double start_freq, double stop_freq)
{
    return loss_at_centre(cable_loss_line(points.frq1, points.rl1, points.frq2, points.rl2), start_freq,
                          stop_freq);
}

cable_loss_points stored_loss_points(const cable_setting& cable)
{
    const cable_setting def = cable_setting_defaults();
    // Exact comparison: one differing field makes the points count. With all four at their
    // defaults cable_rl itself is the input, so follow_band_loss returns it unchanged within the
    // range.
    if (cable.cable_frq1 == def.cable_frq1 && cable.cable_rl1 == def.cable_rl1 && cable.cable_frq2 == def.cable_frq2
        && cable.cable_rl2 == def.cable_rl2)
        return flat_loss_points(cable.cable_rl);
    return {cable.cable_frq1, cable.cable_rl1, cable.cable_frq2, cable.cable_rl2};
}

void keep_loss_points(cable_setting* cable, const cable_loss_points& points)
{
    cable->cable_frq1 = points.frq1;
    cable->cable_rl1 = points.rl1;
    cable->cable_frq2 = points.frq2;
    cable->cable_rl2 = points.rl2;
}

void follow_band_loss()
{
    g_cable_setting.cable_rl =
        band_loss(stored_loss_points(g_cable_setting), g_signal_setting.start_freq, g_signal_setting.stop_freq);
}
