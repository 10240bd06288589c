/*
 * Stamps the serial number into the time label, grabs the screen and saves it at full and half
 * size.
 */
#include "widgets/screen_capture.h"

#include "app/state_globals.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

bool capture_screen_files(QWidget* screen, QLabel* time_label, const QString& full_size_name)
{
    time_label->setText(QStringLiteral("SN:") + g_device_sn + QStringLiteral("   ") + time_label->text());
    QCoreApplication::processEvents();
    const QPixmap shot = screen->grab(screen->rect());
    bool written = shot.save(full_size_name, "PNG");
    const QPixmap half =
        shot.scaled(shot.width() / 2, shot.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // save() stands before the && so that the half-size file is written even when the first save
    // failed.
    written = half.save(QStringLiteral("scaled_capture.png"), "PNG") && written;
    return written;
}
