#pragma once
// Helpers of the factory tests: a keypad worker to hand around, a counting backlight
// opener and panel indices by key.
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "shell/services/uartkeypad_thread.h"
#include "widgets/keypad_link.h"

#include <QObject>

namespace factory_test {

inline int g_backlight_opened = 0;
inline void count_backlight() { ++g_backlight_opened; }

// Installs an idle keypad worker and the counting backlight opener.
inline void install_keypad_and_backlight(QObject* owner)
{
    if (!g_keypad_thread)
        g_keypad_thread = new rvx_uartkeypad_thread(owner);
    set_backlight_dialog_opener(&count_backlight);
    g_backlight_opened = 0;
}

inline int panel_index_of(int key)
{
    for (int i = 0; i < 32; ++i)
        if (g_keypad_key_table[i] == key)
            return i;
    return -1;
}

} // namespace factory_test
