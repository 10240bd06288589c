/*
 * Picks a fixed style sheet by display mode: both lookups pass the mode through one range check
 * and turn the chosen table entry into a QString.
 */
#include "app/screen_styles.h"

namespace {
const char* const k_panel_label_styles[4] = {
    "QLabel{color:rgb(255,255,255);background-color:DarkGreen;}",
    "QLabel{color:rgb(0,0,0);background-color:rgb(153,153,153);}",
    "QLabel{color:rgb(255,255,255);background-color:rgb(80,80,80);}",
    "QLabel{color:rgb(206,128,0);background-color:rgb(80,80,80);}",
};
const char* const k_side_switch_styles[4] = {
    "QPushButton{color:rgb(255,255,255);background-color:rgb(0,64,152);border-style:flat;}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(153,153,153);border-style:flat;}",
    "QPushButton{color:rgb(255,255,255);background-color:rgb(80,80,80);border-style:flat;}",
    "QPushButton{color:rgb(206,128,0);background-color:rgb(80,80,80);border-style:flat;}",
};
// Keeps the index inside the four-entry tables: 3 stays 3, while -1 and 4 both become 0. A table
// of another length needs this bound changed too.
int checked(int mode)
{
    return mode >= 0 && mode < 4 ? mode : 0;
}
} // namespace

QString panel_label_style(int mode)
{
    return QString::fromLatin1(k_panel_label_styles[checked(mode)]);
}

QString side_switch_style(int mode)
{
    return QString::fromLatin1(k_side_switch_styles[checked(mode)]);
}
