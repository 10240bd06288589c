#pragma once
// Small functions every screen calls: message-box titles, the missing-storage text,
// a wait that keeps the user interface alive, and dialog centring within the panel.
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// Message-box title of a severity: 0 "Tip", 1 "Warning", 2 "Error", 3 "Fatal Error",
// translated at every call so that a language change shows at once. Levels outside
// 0..3 are taken as the nearest level.
QString message_box_title(int level);

// "External Storage Not Found.", translated.
QString ext_storage_not_found_text();

// Whether the USB stick is there now. A pulled one is forgotten (g_external_disk_found
// cleared), so that no screen lists its side or acts on it as if it were still there.
bool stick_still_there();

// Waits ms milliseconds while the calling thread's events are processed (timers,
// repaints, keypad and touch input, also for the caller's own dialog). The thread
// sleeps in its event loop instead of spinning. ms <= 0 returns at once without
// processing any event.
void delay_ms(int ms);

// Top-left corner that centres a widget of size `widget` in an available area of size
// `available`: half the difference on each axis, truncated toward zero. The area's own
// origin is not added (the instrument's panel has no task bar).
QPoint screen_center_position(const QSize& available, const QSize& widget);

// The panel's size: no window of the program is larger.
constexpr QSize k_panel_size(800, 480);

// Moves the window to screen_center_position() of the primary screen's available area
// and keeps it on the panel from then on: it is never larger than k_panel_size, however
// much its layout would ask (a text too long for it is squeezed, not shown past the
// panel's edge), and it is centred again whenever its size changes.
void move_to_screen_center(QWidget* widget);

// Called by the full-screen dialogs just before they centre themselves; nothing to do
// on this platform.
void dialog_pre_show_hook(QWidget* widget);
