#pragma once
// The screenshot of a full-screen screen: the serial number put in front of the time
// in the top bar, the whole screen grabbed and stored twice in the working directory,
// at full size under the screen's own name and at half size as "scaled_capture.png",
// which the preview shows.
#include <QString>

class QLabel;
class QWidget;

// Returns false when either picture could not be written (the preview and the copy
// would then show an older picture). The time label keeps the serial number until the
// screen's next time tick.
bool capture_screen_files(QWidget* screen, QLabel* time_label, const QString& full_size_name);
