#pragma once
// Colours of the full-screen trace screens (measurement, spectrum, calibration, gain
// calibration) by display mode 0..3: the dialog's palette, the plot, the pens of the
// trace curves, markers and picker, and the style sheets of their information labels,
// menu keys, plot captions and side-bar switch.
#include <QColor>
#include <QString>

class Plot;
class QFont;
class QLabel;
class QPushButton;
class QWidget;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotPicker;

namespace trace_screen_style {

QString info_label(int mode);     // information labels: text on a coloured background
// Read-out strips (marker, limit and measurement-function values): information labels
// whose texts keep clear of the dividers and value fields beside them, in the language
// now in force.
QString readout_label(int mode);

// Padding above and below a line of `text` in `font`, drawn vertically centred in a row
// `row` pixels high, that leaves its ink as near the row's middle as whole pixels allow.
struct vertical_room {
    int top = 0;
    int bottom = 0;
};
vertical_room ink_centring_padding(const QFont& font, const QString& text, int row);
// Menu keys, with their disabled rule; a checked one (a marker that is on) is drawn as the
// dialogs' checked key, the setting in force.
QString menu_button(int mode);
QString caption_label(int mode);  // plot captions: text colour, clear of the panels beside them
QString flat_button(int mode);    // side-bar switch
QString status_label(int mode);   // status row on the title strip: the title's text
// The calibration state on the title strip: the title's text when calibrated, else the
// mode's warning colour there (beside the red dot), readable on the strip and clear of
// the dot.
QString cal_state_label(bool calibrated, int mode);

QColor curve_color(int mode, int curve);  // curve 0..3
QColor marker_color(int mode);            // markers and picker
// Limit line, plain or in alarm (the alarm finds the trace past it): the mode's limit
// colours of g_scheme_colours, which no trace or marker line of the mode uses.
QColor limit_color(int mode, bool violated);

// The screen's palette (text, window and selection colours of the mode) and the plot's
// own display-mode colours. A trace screen takes these rather than a screen-wide style
// sheet, which would override the plot's palette.
void apply_screen_colours(int mode, QWidget* screen, Plot* plot);

// apply_screen_colours, then a
// solid one-pixel pen per curve, dash-dotted marker lines with labels of the same
// colour, and the picker's tracker and rubber-band pens.
void apply_plot_colours(int mode, QWidget* screen, Plot* plot, QwtPlotCurve* const curves[4],
                        QwtPlotMarker* const markers[5], QwtPlotPicker* picker);

// The limit value keys of the top strip (edtLmtLX0..4 and edtLmtLY0..4 of `screen`):
// 20 px tall, with values and units for captions, centred on their ink.
void centre_limit_value_captions(QWidget* screen);

// The marker list's keys M1..M5 (`keys`): the key of a marker that is on is checked,
// whichever key has the focus, and the active marker's (the one the panel's F9 and F10
// step and a typed position goes to) reads in brackets, "[M2]", as its read-outs do,
// while it is on. Call it at every redraw: a press toggles a checkable key by itself.
void show_marker_keys(QPushButton* const keys[5], const bool on[5], int active);

// Shrinks the label's font, from `base`, until its text fits the label's fixed width:
// the information labels are 100 pixels wide whatever font the platform substitutes,
// and a cut-off "6000 [MHz]" would misread as "000 [MHz".
void fit_label_font(QLabel* label, const QFont& base);

} // namespace trace_screen_style
