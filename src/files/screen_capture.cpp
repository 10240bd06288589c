// Screenshot capture, preview and picture save of the full-screen screens.
#include "files/screen_capture.h"

#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "files/save_import_rules.h"

#include "app/base/file_io.h"
#include "app/state/state_globals.h"
#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QFontMetrics>
#include <QPixmap>
#include <QWidget>

QByteArray write_screen_capture(QWidget* screen, QLabel* time_label, const QString& capture_file,
                                write_result* failed, QPixmap* half_shown)
{
    const QString time_text = time_label->text();
    // A stored serial of any length takes no more room than a serial of nine digits
    // with its "B" (and a little more): elided in its middle, so the label keeps its place.
    const QFontMetrics fm = time_label->fontMetrics();
    const QString serial =
        fm.elidedText(g_device_sn, Qt::ElideMiddle, fm.horizontalAdvance(QStringLiteral("00000B000000")));
    time_label->setText(QStringLiteral("SN:") + serial + QStringLiteral("   ") + time_text);
    // Lay the label out for its longer text and run nothing else: a clock tick run here
    // would put the bare time back before the picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPixmap shot = screen->grab(QRect(0, 0, screen->width(), screen->height()));
    QByteArray picture;
    const QPixmap half = shot.scaled(shot.width() / 2, shot.height() / 2, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    write_result written = write_picture_whole(capture_file, shot, &picture);
    if (written)
        written = write_picture_whole(QStringLiteral("scaled_capture.png"), half);
    if (written) {
        if (half_shown)
            *half_shown = half;
        return picture;
    }
    if (failed)
        *failed = written;
    return QByteArray();
}

void take_screenshot(QWidget* screen, QLabel* time_label, int save_picture_code)
{
    write_result failed;
    QPixmap half;
    const QByteArray picture =
        write_screen_capture(screen, time_label, save_import::capture_file(save_picture_code), &failed, &half);
    if (picture.isEmpty()) {
        // Without the capture files the preview would show an older picture: say so and
        // store nothing.
        run_message_box(screen, 2, QObject::tr("The screenshot could not be written"),
                        write_failure_text(failed.cause));
        return;
    }
    g_file_op_mode = save_picture_code;
    keypad_detach(screen);
    // The half-size picture just written whole, not the file read back: the picture
    // taken, and no file read outside the checked reader.
    rvx_preview_screen* preview = new rvx_preview_screen(half, nullptr);
    preview->exec();
    delete preview;
    if (g_preview_accepted) {
        g_preview_accepted = 0;
        rvx_save_import* dialog = new rvx_save_import(nullptr);
        // The bytes just written whole, not the file read back: what the preview showed.
        dialog->picture = picture;
        dialog->exec();
        delete dialog;
    }
    keypad_attach(screen);
}

