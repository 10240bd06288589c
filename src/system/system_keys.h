#pragma once
// The hot keys the settings and device-information screens share: Escape and Home
// press "Return", F1 opens the backlight pop-up with the panel keys handed over, F2
// steps the display mode and saves it. The screen then refreshes what the key changed.
class QAbstractButton;
class QObject;

enum class screen_hot_key { none, home, backlight, display_mode };

screen_hot_key handle_screen_hot_key(QObject* owner, int key, QAbstractButton* home);
