#pragma once
// The spectrum settings' value rules without the dialog: the frequency page's ranges,
// the coupling of centre, span, start and stop inside the analyzer's band, the steps
// of reference offset and attenuation. The bandwidth lists are those of the stored
// sweep (app/base/stored_limits.h).
#include "app/base/stored_limits.h"

// The four frequency values of the settings, MHz.
struct spectrum_freqs {
    double start;
    double stop;
    double center;
    double span;
};

// The entries' ranges are those of the stored settings (k_spectrum_center_range 300.5 ..
// 3999.5, span 1 .. 3700, start 300 .. 3999, stop 301 .. 4000 MHz, offset -80 .. 30 dBm,
// attenuation 0 .. 30 dB and the others), which the settings loader holds to too.

// What the span entry can take around the centre `center`: 1 .. 3700 MHz, and no wider
// than the band leaves on the nearer side of the centre as it is kept (a centre of
// 300.5 MHz holds a span of 1 MHz alone), so that a span taken is never shortened by
// the band fit below.
value_range spectrum_span_range(double center);

// Brings start and stop into the band of 300 to 4000 MHz around a fixed centre by
// shortening the span 1 MHz at a time. A centre or span outside the entries' ranges
// (a signal standard, an imported file) is first brought into them, so that the fit
// always ends inside the band with a positive span.
void fit_span_to_band(spectrum_freqs* f);

// The couplings after an entry has set (and clamped) its own value. Each gives the four
// values as the settings and the spectrum data file keep them (six significant digits,
// the edges still at least 1 MHz apart), so that what is in force is what a restart or
// an import of a saved file puts in force again:
// centre or span typed: both ends from centre and span;
spectrum_freqs couple_from_center_span(spectrum_freqs f);
// start typed: stop kept at least 1 MHz above it, centre and span derived, stop
// recomputed after the fit;
spectrum_freqs couple_from_start(spectrum_freqs f);
// stop typed: the mirror image;
spectrum_freqs couple_from_stop(spectrum_freqs f);
// a signal standard chosen (or the list left): centre and span from start and stop.
spectrum_freqs couple_from_ends(spectrum_freqs f);

// Clamps into the range, then rounds to the nearest step (halves upward): the
// reference offset to 10 dB in -80..30, the attenuation to 5 dB in 0..30.
double snap_offset_db(double v);
double snap_atten_db(double v);

// Value of a plain number field: QString::number(v, 'g', 6).
class QString;
QString spectrum_value_text(double v);
