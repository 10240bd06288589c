// Screenshot capture, preview and picture save of the full-screen screens.
#include "files/screen_capture.h"

#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "files/save_import_rules.h"

#include "app/state/state_globals.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

bool write_screen_capture(QWidget* screen, QLabel* time_label, const QString& capture_file)
{
    const QString time_text = time_label->text();
    time_label->setText(QStringLiteral("SN:") + g_device_sn + QStringLiteral("   ") + time_text);
    // Lay the label out for its longer text and run nothing else: a clock tick run here
    // would put the bare time back before the picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPixmap shot = screen->grab(QRect(0, 0, screen->width(), screen->height()));
    bool written = shot.save(capture_file, "PNG");
    const QPixmap half = shot.scaled(shot.width() / 2, shot.height() / 2, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    written = half.save(QStringLiteral("scaled_capture.png"), "PNG") && written;
    return written;
}

void take_screenshot(QWidget* screen, QLabel* time_label, int save_picture_code)
{
    // The category's own capture file: the one the save dialog copies to the picture.
    if (!write_screen_capture(screen, time_label, save_import::capture_file(save_picture_code))) {
        // Without the capture files the preview and the picture copy would take an older
        // picture: say so and store nothing.
        run_message_box(screen, 2, QObject::tr("The screenshot could not be written"));
        return;
    }
    g_file_op_mode = save_picture_code;
    keypad_detach(screen);
    rvx_preview_screen* preview = new rvx_preview_screen(nullptr);
    preview->exec();
    delete preview;
    if (g_preview_accepted) {
        g_preview_accepted = 0;
        rvx_save_import* dialog = new rvx_save_import(nullptr);
        dialog->exec();
        delete dialog;
    }
    keypad_attach(screen);
}

