#pragma once
// The measurement screen's numeric entry panel without its widgets: the accepted range
// of each target, the sign rule of levels, the error texts and what Enter writes.

#include "app/base/stored_limits.h"

#include <QString>

namespace measure_tools {

// Entry target: the page of the information strip above the plot.
enum entry_target { entry_marker = 0, entry_limit = 1, entry_scale = 2, entry_none = 3 };

// The least height a manual scale range keeps between its two lines is the smallest
// step the entry field can type (three decimals), k_scale_line_step of the stored
// settings; each line stays within the mode's row of the scale table.

// Validator pattern of the entry field: an optional minus, one to four digits (the field's
// number_validator drops a leading zero a digit follows), up to three decimals; an empty
// text or a single tab. The spectrum screen's entry field takes the same.
QString entry_input_pattern();

// What the check needs to know about the screen at the moment of Enter.
struct entry_context {
    int target = entry_none;    // top_menu_page
    int mode = 0;               // g_measure_mode
    int unit_index = 0;         // 0 metres, 1 feet
    double start = 0.0;         // span of the mode: distances (DTF) or MHz
    double stop = 0.0;
    int marker_type = 0;        // type of the active marker (1 = delta)
    double marker1_x = 0.0;     // position of M1
    int limit_axis = 0;         // 1: the Y of the limit point, else its X
    int scale_target = 0;       // 1: top line, else bottom line
    double scale_min = 0.0;     // manual range of the mode, trace units
    double scale_max = 0.0;
    double row_bottom = 0.0;    // normal range and sign of the mode
    double row_top = 0.0;
    double row_sign = 1.0;
};

enum entry_status {
    entry_empty,       // nothing usable typed (empty, or not a number): nothing written
    entry_accepted,
    entry_refused,     // out of range: show the box, write nothing
    entry_untargeted   // no target: nothing checked, nothing written
};

enum entry_write {
    write_nothing,
    write_marker_x,    // marker_points[marker_index].x = value; marker_manual = true
    write_limit_x,     // limit_points[limit_edit_point].x = value, then order_limit_x
    write_limit_y,     // limit_points[limit_edit_point].y = value
    write_scale_max,   // scale_range[mode].max = value
    write_scale_min    // scale_range[mode].min = value
};

struct entry_result {
    entry_status status = entry_empty;
    entry_write write = write_nothing;
    bool has_number = false;  // input_value takes `number`
    double number = 0.0;      // typed number (for a scale line: the held value)
    double value = 0.0;       // what to write: absolute position or held level
    double min = 0.0;         // accepted range of the typed number, smaller bound first
    double max = 0.0;
    QString unit;             // " m", " Feet", " MHz", " dB" or empty (translated)
    QString line1;            // error box lines when refused
    QString line2;
};

// Reads a typed number; false for an empty text or one that is not a number (a lone
// minus), which Enter treats alike.
bool parse_entry_text(const QString& text, double* number);

// The Enter key's decision for the text in the field.
entry_result evaluate_entry(const QString& text, const entry_context& c);

// Page of the right soft-key column after Enter (3 marker set, 4 limit, 5 scale) and
// after Cancel (2 marker, 4, 5); -1 keeps the page.
int right_page_after_enter(int target);
int right_page_after_cancel(int target);

}  // namespace measure_tools
