#pragma once
// The cable's loss against frequency: the straight line through two frequency/loss
// points of the chosen cable (MHz, dB/m), as the cable list gives them and the cable
// settings keep them, and the loss it gives a sweep. The distance transform takes one
// loss for the whole sweep, so every change of the sweep takes it from the line again.
#include "app/state/state_settings.h"

// loss(f) = slope x f + intercept, f in MHz.
struct loss_line {
    double slope;
    double intercept;
};
// The line through (f1, l1) and (f2, l2); equal frequencies give a flat line at l1.
loss_line cable_loss_line(double f1, double l1, double f2, double l2);
// The line taken at the centre of the sweep, clamped to the loss entry's 0..5 dB/m.
double loss_at_centre(const loss_line& line, double start_freq, double stop_freq);

// A cable's two points, in the order of the cable list and the cable settings.
struct cable_loss_points {
    double frq1;
    double rl1;
    double frq2;
    double rl2;
};
// A loss typed by hand or found by a cable calibration: flat, at the default points'
// frequencies (so a flat 0 is the default).
cable_loss_points flat_loss_points(double loss);
// The loss the points give the sweep start..stop (loss_at_centre).
double band_loss(const cable_loss_points& points, double start_freq, double stop_freq);

// The line the cable settings keep. Points at their defaults, as every settings file
// written before the line was kept holds them, leave the stored loss flat.
cable_loss_points stored_loss_points(const cable_setting& cable);
void keep_loss_points(cable_setting* cable, const cable_loss_points& points);
// Takes g_cable_setting's loss from its line for the sweep in g_signal_setting: called
// wherever the sweep changes.
void follow_band_loss();
