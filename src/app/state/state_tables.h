#pragma once
// Constant and per-display-mode tables: style sheets, images, languages, point counts,
// plot defaults, the keypad key map and the power-meter bands.
#include <QColor>
#include <QString>
#include <cstdint>

constexpr int k_display_modes = 4;
constexpr int k_languages = 3;

// The colours of a display mode that its style sheets, indicators and pass/fail
// marks are made of. Each text reads at 4.5:1 on what lies behind it as the program
// draws it, in every language (its colour needs more than that on paper: the thin
// strokes of small glyphs never reach it), the indicators and disabled captions at 3:1.
struct scheme_colours {
    QRgb text, window, text_disabled;        // labels, group boxes, radios, check boxes
    QRgb key_text, key, key_text_disabled;   // push buttons
    // A dialog's checked push button (the sort order in force): its caption at 7:1 on
    // paper, since a lone "*" is drawn at two thirds of that, and its key at 3:1 from a
    // plain key. The focus frame takes the key colour, or the caption colour where the
    // key colour does not stand out from what the frame covers.
    QRgb focus_text, focus_key;
    QRgb title_text, title_strip;            // title bars (the strip is rvx_title_<mode>.png)
    QRgb panel_text, panel;                  // information labels of the trace screens
    QRgb disc, ring, mark;                   // radio and check indicators
    QRgb pass, fail;                         // pass/fail readings on the window
    QRgb menu_text, menu;                    // main menu captions and its window
    // Selected text of fields, lists and tables and the selection behind it: the
    // toolkit's own light blue leaves white text at 3.7:1. A selected row is a chosen
    // one: it stands out at 3:1 from the rows round it, focused or not.
    QRgb selection_text, selection;
    // Limit lines of the trace plots, plain and while the alarm finds the trace past
    // them: 3:1 on the plot and in colours no trace or marker line of the mode uses,
    // so that a trace touching or crossing a limit can be told from it.
    QRgb limit, limit_alarm;
    // The word on a title bar that warns (the measurement is not calibrated): a red
    // that reads on the strip, or the strip's own text where no red does (Black-White).
    QRgb title_warning;
    // The trace plots' canvas and dotted grid: the grid at 3:1 on the canvas, and every
    // trace, limit and marker line of the mode at 3:1 on both, so that a line running
    // along a grid line stays visible. The dark modes draw on black: on their grey
    // window no grid leaves room for a red trace at 3:1 from both.
    QRgb canvas, grid;
};
extern const scheme_colours g_scheme_colours[k_display_modes];

// Display-mode style sheets, indexed by display mode 0..3.
extern const QString g_label_styles[k_display_modes];
extern const QString g_groupbox_styles[k_display_modes];
extern const QString g_radio_styles[k_display_modes];
extern const QString g_button_styles[k_display_modes];
extern const QString g_title_label_styles[k_display_modes];
extern const int32_t g_win_bg_rgb[k_display_modes][3];
// The push-button sheet of a display mode (an index outside 0..3 gives mode 0's). It has
// no focus rule: the button style frames the focused key (styling.h).
QString key_sheet(int mode);

// Image tables.
extern const QString g_mode_icons[11][k_display_modes]; // [item][display mode]
// [display mode][backlight level][bar]: each cell framed by a rim, filled when lit, drawn
// smaller than its key on the window colour (show_level_cells), so that the cells can be
// counted and the focused one told from the others in every scheme.
extern const QString g_level_bars[k_display_modes][4][4];
extern const QString g_status_dots[k_display_modes][2]; // [display mode][g_cal_on]
extern const QString g_battery_styles[7];               // by battery level index

// Language tables.
extern const QString g_qm_files[k_languages];
extern QString g_font_family[k_languages]; // entry 2 follows the platform font

// Short text tables.
extern const QString g_arrow_texts[2];
extern const QString g_points_text[6];
extern const QString g_data_file_header_keys[7];
extern const QString g_min_delta_f_text[4];

// Point counts and transform sizes.
extern const uint16_t g_points_table[6];
extern const int32_t g_sweep_points_list[5];
extern const int32_t g_dist_points_table[5];
extern const uint16_t g_spectrum_points;

// Units: feet = metres x 3.275 on this instrument (not 3.2808).
constexpr double g_feet_per_metre = 3.275;
constexpr double g_metre_per_foot = 1.0 / 3.275;
// Largest distance-to-fault distance any setting or file may hold (1500 m in feet).
constexpr double k_max_distance_cap = 4921.2;

extern const double g_min_delta_f[4];         // MHz, by point-count index 0..3
extern const double g_plot_scale_table[6][5]; // bottom, top, sign, up step, down step
extern const double g_autoscale_factors[5][2];
extern const int32_t g_keypad_key_table[32];  // keypad index -> Qt key code (0 = none)
extern const int32_t g_gain_stage_table[7][4]; // gain mask, -10 dB on, -32 dB on, nominal dB
extern const double g_pm_limit_defaults[10][2];

struct pm_band {
    QString name;
    double start, stop;
    double low, middle, high;
    int32_t code_low, code_middle, code_high;
};
extern const pm_band g_pm_band_table[11];

// Built-in reference sweeps of the open, short and load standards: rows of
// {phase in degrees, linear magnitude, gain in dB}.
constexpr int k_sim_cal_rows = 1198; // start-up copies the first 1103 of them
extern const double g_sim_cal_tables[3][k_sim_cal_rows][3];

// Point count of a point-count index; an index outside the table gives the default
// (551 points), so a hand-edited file can never size a loop beyond the buffers.
int points_for_index(int points_index);
// Point count of the current sweep settings.
int current_points();
// Distance-transform size for a sweep of n points (4096 for any count not listed).
int dist_points_for(int n);

// Frequencies (MHz) of an n-point sweep from start to stop, evenly spaced: out[i] =
// start + i * step, the last one the stop frequency itself (start + (n - 1) * step can
// miss it by a rounding). The calibration's kit model and the saved data files both
// read them, so every axis of a sweep is built here.
void fill_sweep_frequencies(double start, double stop, int n, double* out);
// The owner of g_freq_axis: derives it from the current sweep settings (start, stop,
// point count). Called wherever any of them changes and wherever stored settings or a
// stored calibration are taken over, so that no path that skips the calibration
// routines leaves the axis of an earlier sweep (or zeros) behind. (The board's
// resampling of a short sweep leaves this same axis.)
void derive_freq_axis();
// The owner of the spectrum's frequency axis, g_x_axis[0..550] while the spectrum
// screen is open: the 551 points of a sweep from the start to the stop frequency of
// g_spectrum_setting or, for a trace read from a file, the frequencies the file gives
// for its rows (file_rows, 551 values). The sweep, the screen's opening and settings
// dialog and the import all fill the axis here, so markers, functions and the next
// save read the frequency each point of the trace was taken at. File rows come here
// only once the spectrum axis rule has passed them (spectrum_axis_ok, app layer).
void derive_spectrum_axis(const double* file_rows = nullptr);
