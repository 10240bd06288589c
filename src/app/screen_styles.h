#pragma once
// Style sheets of the full-screen trace screens (measurement, calibration) that the
// shared dialog tables do not hold: the boxed information labels of the left column
// and the flat key that shows or hides the right-hand menu, by display mode 0..3
// (another mode reads as 0).
#include <QString>

QString panel_label_style(int mode);
QString side_switch_style(int mode);
