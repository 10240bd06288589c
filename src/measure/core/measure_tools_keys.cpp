// Key dispatch and plot picking of the measurement screen.
#include "measure/core/measure_tools.h"

#include <Qt>

namespace measure_tools {

// Translates raw Qt key codes into screen commands and picked plot coordinates into entry text.
// Focus decides the meaning of a key: the equals key enters a number while typing and commits
// otherwise. The other helpers tell whether a commit is accepted, whether a point lies on the
// canvas and which picked coordinate goes into the entry. They share no state, so the caller
// passes in focus, page and coordinates.
key_action classify_key(int qt_key, bool entry_focused)
{
    key_action a;
    if (entry_focused) {
        // Panel keys of the keypad become presses of the entry panel's keys; every
        // other key, Escape and F1..F10 included, is ignored while typing.
        if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
            a.command = key_entry_digit;
            a.digit = qt_key - Qt::Key_0;
        } else if (qt_key == Qt::Key_Period) {
            a.command = key_entry_dot;
        } else if (qt_key == Qt::Key_Minus) {
            a.command = key_entry_minus;
        } else if (qt_key == Qt::Key_Equal) {
            a.command = key_entry_enter;
        } else if (qt_key == Qt::Key_Backspace) {
            a.command = key_entry_clear;
        }
        return a;
    }
    switch (qt_key) {
    case Qt::Key_Escape:
    case Qt::Key_Home: a.command = key_escape; break;
    case Qt::Key_F1: a.command = key_backlight; break;
    case Qt::Key_F2: a.command = key_display_mode; break;
    case Qt::Key_F3: a.command = key_screenshot; break;
    case Qt::Key_F4: a.command = key_save_data; break;
    case Qt::Key_F5: a.command = key_side_bar; break;
    case Qt::Key_F6: a.command = key_single_run; break;
    case Qt::Key_F7: a.command = key_limit_up; break;
    case Qt::Key_F8: a.command = key_limit_down; break;
    case Qt::Key_F9: a.command = key_marker_down; break;
    case Qt::Key_F10: a.command = key_marker_up; break;
    case Qt::Key_Equal: a.command = key_commit; break;
    default: break;
    }
    return a;
}

bool commit_allowed(bool input_visible, int top_menu_page)
{
    return input_visible && top_menu_page >= 0 && top_menu_page <= 2;
}

bool point_on_canvas(const QPoint& p, const QPoint& tl, const QPoint& br)
{
    // Both corners count as inside: with tl (0,0) and br (9,9), the point (9,9) passes and (10,9)
    // does not.
    return p.x() >= tl.x() && p.x() <= br.x() && p.y() >= tl.y() && p.y() <= br.y();
}

bool pick_text(int top_menu_page, int limit_edit_axis, double picked_x, double picked_y,
               QString* text)
{
    // The text is written only when the result is true; on a page other than 0 or 1 the caller's
    // string keeps its old content. A picked 12.346 becomes "12.35".
    double value;
    if (top_menu_page == 0)
        value = picked_x;
    else if (top_menu_page == 1)
        value = limit_edit_axis == 1 ? picked_y : picked_x;
    else
        return false;
    *text = QStringLiteral("%1").arg(value, 0, 'f', 2).trimmed();
    return true;
}

}  // namespace measure_tools
