#pragma once
// The gain-calibration module's own square root and logarithms, each an iteration with
// fixed answers outside its domain. Nothing in the program depends on them; the dialog
// takes its decibels from the standard library.

// -1 for x < 0, 0 for 0, else the machine root refined by one Newton step.
double newton_sqrt(double x);
// -1 for x <= 0, exactly 0 for 1, else agm_ln(x).
double safe_ln(double x);
// -0.434... for x <= 0, exactly 0 for 1, else agm_ln(x) / ln 10.
double safe_log10(double x);
// ln x (x > 0) by decimal scaling into 0.01 < c <= 0.1 around agm_ln_inv. +inf gives
// +inf; NaN, zero and negative arguments (-inf included) give NaN.
double agm_ln(double x);
// -ln q for 0.01 < q <= 0.1, from the theta functions of the nome q and the
// arithmetic-geometric mean.
double agm_ln_inv(double q);
