#include "shell/rvx_main.h"

#include "app/base/board.h"
#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/calibration_left_text.h"
#include "app/device_status.h"
#include "app/settings/ini_files.h"
#include "app/settings_at_start.h"
#include "app/settings/settings_names.h"
#include "app/startup.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "app/termination.h"
#include "calibration/rvx_calibration.h"
#include "files/file_manager_core.h"
#include "engine/dsp_board.h"
#include "measure/rvx_measure.h"
#include "measure_setup/core/sweep_range.h"
#include "power_meter/rvx_dlg_power_meter.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/services/shell_files.h"
#include "shell/services/shell_services.h"
#include "spectrum/rvx_spectrum.h"
#include "system/rvx_dlg_about.h"
#include "system/rvx_dlg_sysset.h"
#include "ui_rvx_main.h"
#include "widgets/keypad_link.h"
#include "widgets/panel_scroll.h"
#include "widgets/rvx_message_box.h"


#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSpacerItem>
#include <QTableWidgetItem>
#include <QThread>
#include <QTimer>

#include <cerrno>

namespace {

// Label colour of the main dialog in a display mode: the menu captions of the colour
// table, which read on its menu window colour. The device-status page's group title
// ("Device Status Info") takes it too: in the toolkit's black it vanished into the dark
// schemes' window.
QString menu_label_sheet(int mode)
{
    const QColor c(display_scheme(mode).menu_text);
    const QString rgb = QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    return QStringLiteral("QLabel{color:%1;}QGroupBox{color:%1;}").arg(rgb);
}

// The title bar of a display mode, decoded once: the dialog repaints behind its labels
// every time the clock changes.
QPixmap title_image(int mode)
{
    const QString name = QStringLiteral(":photo-ps/rvx_title_%1.png").arg(mode);
    QPixmap pm;
    if (!QPixmapCache::find(name, &pm)) {
        pm.load(name);
        QPixmapCache::insert(name, pm);
    }
    return pm;
}

// The form's buttons are 120 pixels wide; a caption that a catalogue makes longer
// ("Aceptar(10)") widens its button instead of being cut off.
void fit_button_to_text(QPushButton* button, const QString& longest_text)
{
    const QString shown = button->text();
    button->setText(longest_text);
    const int need = button->sizeHint().width();
    button->setText(shown);
    button->setFixedWidth(qMax(120, need));
}

// The least room between two captions side by side: closer, they read as one phrase.
constexpr int k_caption_spacing = 16;

// Collapses a spacer to nothing so that its cell takes no room.
void collapse_spacer(QSpacerItem* spacer)
{
    if (spacer)
        spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

} // namespace

namespace {
// A box about the record of a calibration change, on the screens' thread: at once from it,
// as soon as the screens run again from any other (the PC link's change, a store).
void tell_on_screens(box_kind kind, const QString& title, const QString& line, bool at_once)
{
    const auto tell = [kind, title, line] {
        // A program asked to end waits on no key.
        if (termination_requested())
            return;
        run_message_box(nullptr, 1, kind, title, line);
    };
    if (at_once && QThread::currentThread() == qApp->thread())
        tell();
    else
        QTimer::singleShot(0, qApp, tell);
}

// "The disk is full: x" where the cause has words, else "x" alone.
QString cause_then_line(write_failure cause, const QString& line)
{
    const QString why = write_failure_text(cause);
    return why.isEmpty() ? line : QObject::tr("%1. %2", "the cause, then what is kept").arg(why, line);
}

// A calibration change whose record could not be stored runs without it: said before it
// stores.
void tell_change_record_not_written(write_failure cause)
{
    const QString why = write_failure_text(cause);
    tell_on_screens(box_kind::not_done, QObject::tr("A calibration change runs without its record"),
                    why.isEmpty() ? QObject::tr("The record that undoes it after a stop could not be stored. It goes "
                                                "on, each of its files stored whole; a stop during it is not undone")
                                  : QObject::tr("%1: the record that undoes it after a stop could not be stored. It "
                                                "goes on, each of its files stored whole; a stop during it is not "
                                                "undone")
                                        .arg(why),
                    true);
}

// Files a start could not put back that no start puts back any more: the record holding
// them could not be rewritten for a store, and was removed. Told after that store, which
// the writer is still making.
void tell_left_record_given_up(const QStringList& files, write_failure cause)
{
    tell_on_screens(box_kind::state_lost, QObject::tr("Files a stop left are no longer put back"),
                    cause_then_line(cause, QObject::tr("The record that would put them back could not be rewritten, "
                                                       "so it was removed. Kept as they are: %1")
                                               .arg(files.join(QStringLiteral(", ")))),
                    false);
}

// A change that stored all it stores whose record could not be ended: the next start would
// undo it, until a later store or change ends it.
void tell_change_record_not_ended(write_failure cause)
{
    tell_on_screens(box_kind::state_lost, QObject::tr("The calibration change is stored, but its record stays"),
                    cause_then_line(cause, QObject::tr("Its record could not be ended: until the disk takes it, a "
                                                       "start puts the files back as they were before the change")),
                    true);
}
} // namespace

rvx_main::rvx_main(QWidget* parent) : QDialog(parent), ui(new Ui::rvx_main)
{
    set_change_record_not_written_teller(tell_change_record_not_written);
    set_left_record_given_up_teller(tell_left_record_given_up);
    set_change_record_not_ended_teller(tell_change_record_not_ended);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->lblCompanyName->hide();

    const int mode = current_display_mode();
    ui->lblTitle->setStyleSheet(g_title_label_styles[mode]);
    ui->lblIniTitle->setStyleSheet(g_title_label_styles[mode]);

    QTableWidget* table = ui->strGridDeviceStatusInfo;
    // Five fixed readings to read, nothing to choose: the page's one key, Ok, keeps the
    // focus, and no row looks chosen.
    table->setFocusPolicy(Qt::NoFocus);
    // The device-status page shows before the dialog takes its display mode's sheet:
    // the table keeps its texts clear of the grid lines by a sheet of its own.
    table->setStyleSheet(selection_style(mode));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->resizeRowsToContents();
    table->resizeColumnsToContents();

    // The platform style sizes a group-box title a pixel or two short for some
    // substitute fonts, cutting off its last letter; a title rule lets the style
    // sheet measure it.
    ui->gpbDeviceStatusInfo->setStyleSheet(QStringLiteral("QGroupBox::title{padding-right:2px;}"));

    ui->stackedWidget->setCurrentIndex(1);
    // The dark schemes reach the boot pages too: a light page in Night Vision dazzles an
    // eye used to the dark. The light schemes keep them as they were until the menu shows.
    if (is_dark_scheme(mode))
        system_set_display_mode(this);

    // The spectrum button stays out of the mode row: its cell is removed from view.
    ui->btnMeasureSpectrum->hide();
    ui->lblMeasureSpectrum->hide();
    collapse_spacer(ui->horizontalSpacer_MeasureSpectrumL);
    collapse_spacer(ui->horizontalSpacer_MeasureSpectrumR);
    ui->gridLayout_mode5->invalidate();

    countdown_elapsed = 0;
    countdown_limit = 10;
    fit_texts();

    boot_timer = new QTimer(this);
    boot_timer->setSingleShot(true);
    connect(boot_timer, &QTimer::timeout, this, &rvx_main::tmr_dsprom_dwn_update);
    boot_timer->start(100);

    countdown_timer = new QTimer(this);
    // A coarse timer may stretch or shrink each second by 5 %: the eleven seconds on
    // screen would last anywhere from 10.5 to 11.5 s.
    countdown_timer->setTimerType(Qt::PreciseTimer);
    connect(countdown_timer, &QTimer::timeout, this, &rvx_main::tmr_counter_update);

    main_page = 0;
    ui->sWidgetMainPage->setCurrentIndex(0);
    status_tick = 0;

    debug_mode_timer = new QTimer(this);
    debug_mode_timer->setSingleShot(true);
    connect(debug_mode_timer, &QTimer::timeout, this, &rvx_main::tmr_chk_debugmode_update);

    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_main::tmr_update);

    // F1 on every dialog reaches the backlight pop-up through this registration.
    set_backlight_dialog_opener(&open_backlight_dialog);
    keypad_attach(this);

    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_main::~rvx_main()
{
    stop_status_timer();
    delete status_timer;
    status_timer = nullptr;
    delete ui;
}

void rvx_main::fit_texts()
{
    fit_button_to_text(ui->btnOk, countdown_text(countdown_limit));
    fit_button_to_text(ui->btnExit, ui->btnExit->text());

    // The mode row's captions stay on one line while the row fits the dialog with room
    // between them; longer captions (Spanish) break into two lines instead of widening
    // the menu past the screen or running into each other.
    QLabel* const captions[] = {ui->lblMeasureDistanceRL,    ui->lblMeasureDistanceVswr, ui->lblMeasureFrequencyRL,
                                ui->lblMeasureFrequencyVswr, ui->lblMeasureCableRL,      ui->lblMeasureSpectrum,
                                ui->lblMeasurePowerMeter};
    for (QLabel* caption : captions)
        caption->setWordWrap(false);
    ui->gridLayout_32->setHorizontalSpacing(k_caption_spacing);
    ui->gridLayout_32->invalidate();
    const QMargins outer = ui->gridLayout->contentsMargins() + ui->gridLayout_33->contentsMargins();
    const bool too_wide = ui->gridLayout_32->minimumSize().width() + outer.left() + outer.right() > width();
    for (QLabel* caption : captions)
        caption->setWordWrap(too_wide);
}

QString rvx_main::countdown_text(int seconds_left)
{
    return QObject::tr("Ok") + QLatin1Char('(') + QString::number(seconds_left) + QLatin1Char(')');
}

QString rvx_main::power_meter_port()
{
    return power_meter_port_from_file(QStringLiteral("port_pm.ini"));
}

// ---- boot pages ------------------------------------------------------------------

void rvx_main::tmr_dsprom_dwn_update()
{
    boot_step = 0;
    boot_continue();
}

// The boot runs as a chain of timed steps rather than one slot that waits in nested
// event loops: a pop-up opened meanwhile (F1) then closes as soon as it is answered,
// and no panel key pressed during the boot is lost while a wait holds the stack.
void rvx_main::boot_continue()
{
    int wait = 0;
    switch (boot_step++) {
    case 0:
        setCursor(Qt::BusyCursor);
        hw_set_led(0, true);
        ui->lblMsg->setText(QObject::tr("Downloading Dsp Firmware..."));
        wait = 500;
        break;
    case 1:
        ui->lblMsg->setText(QObject::tr("Established link to Dsp module..."));
        wait = 200;
        break;
    case 2:
        dsp_link_established();
        wait = 500;
        break;
    case 3:
        ui->lblMsg->setText(QObject::tr("Loading Dsp module information..."));
        dsp_board_init();
        wait = 500;
        break;
    default:
        hw_update_fan();
        apply_power_mode(false);
        hw_set_led(0, false);
        get_dev_status();
        read_device_sn();
        ui->stackedWidget->setCurrentIndex(2);
        // The frame stands on the key the page offers (nothing had the focus on the boot
        // messages' page).
        ui->btnOk->setFocus(Qt::OtherFocusReason);
        countdown_timer->start(1000);
        setCursor(Qt::ArrowCursor);
        return;
    }
    QTimer::singleShot(wait, Qt::PreciseTimer, this, &rvx_main::boot_continue);
}

void rvx_main::tmr_chk_debugmode_update()
{
    g_debug_mode = 0;
}

void rvx_main::get_dev_status()
{
    // The board's readings as the device information shows them.
    const QStringList values = device_status_texts(g_system_setting.language_index);
    for (int row = 0; row < values.size(); ++row)
        ui->strGridDeviceStatusInfo->setItem(row, 0, new QTableWidgetItem(values[row]));
}

void rvx_main::read_device_sn()
{
    // A file refused is said over the menu with the others start-up did not read.
    load_device_sn();
}

void rvx_main::tmr_counter_update()
{
    if (countdown_elapsed < countdown_limit) {
        ui->btnOk->setText(countdown_text(countdown_limit - countdown_elapsed));
        ++countdown_elapsed;
    } else {
        on_btnOk_clicked();
    }
}

void rvx_main::on_btnOk_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    // The menu's first key takes the focus, not whichever key follows the hidden "Ok"
    // ("Power Off").
    ui->btnMainMeasure->setFocus(Qt::OtherFocusReason);
    show_battery_gauge(ui->btnBatteryStatus, 5);
    system_set_display_mode(this);
    draw_date_time();
    int level = 0;
    if (read_battery_level(&level) && level >= 0 && level < 7) {
        battery_level = level;
        show_battery_gauge(ui->btnBatteryStatus, battery_level);
    }
    status_timer->start(2000);
    while (countdown_timer->isActive())
        countdown_timer->stop();
    // Over the menu, once it is drawn.
    QTimer::singleShot(0, this, [this] {
        tell_start_sweep();
        tell_refused_calibration();
        // The files start-up did not read (no regular file, too large, or holding what
        // cannot be read), what became of each, and the calibration they kept off.
        const QStringList cal_files = calibration_settings_not_read_at_start();
        tell_files_not_read(this, cal_files.isEmpty()
                                      ? QString()
                                      : QObject::tr("Cal.Off: the stored calibration does not match the defaults "
                                                    "in force for %1; its file is kept as it is")
                                            .arg(cal_files.join(QStringLiteral(", "))));
        tell_settings_not_stored_at_start();
    });
}

void rvx_main::tell_start_sweep()
{
    const QStringList lines = measure_setup::take_start_sweep_lines();
    // Kit files a cut change left split are told once, by the box of what was not put
    // back, with what to do first.
    const cut_change_undo cut = calibration_change_cut_at_start();
    if (cut.kit_files && !cut.files_whole()
        && lines.value(0) == measure_setup::kit_files_of_two_writes_lines(QString()).value(0))
        return;
    if (!lines.isEmpty() && !termination_requested())
        run_message_box(this, 1, box_kind::state_lost, lines.value(0), lines.value(1));
}

void rvx_main::tell_refused_calibration()
{
    if (refused_calibration_told)
        return;
    const write_failure not_stored = startup_calibration_not_stored();
    if (not_stored != write_failure::none) {
        // The full-band calibration re-derived at start, not taken: the one loaded stays.
        refused_calibration_told = true;
        const QStringList lines = calibration_not_stored_lines(not_stored, startup_calibration_left());
        run_message_box(this, 2, box_kind::state_lost, lines.value(0), lines.value(1));
        return;
    }
    // What the start did of a calibration change a stop cut short, said once; files it
    // could not put back, or a record it could not read, keep the calibration off.
    if (tell_cut_change()) {
        refused_calibration_told = true;
        return;
    }
    if (g_cal_on)
        return;
    if (stored_calibration_kit_unread_at_start()) {
        // Which kit it was measured with is not known: it stays off, and the file stays.
        refused_calibration_told = true;
        run_message_box(this, 1, box_kind::state_lost, QObject::tr("The stored calibration was not loaded"),
                        QObject::tr("The calibration kit could not be read from %1. Cal.Off until a new "
                                    "calibration is made")
                            .arg(k_devtest_setting_file.mid(1)));
        return;
    }
    if (!stored_calibration_damaged_at_start())
        return;
    refused_calibration_told = true;
    // A file that was not read at all is no damaged calibration: its cause and size.
    const QString unread = stored_calibration_refusal_at_start();
    // Either way the file stays as it was: the user may still take it away whole.
    const QString file = k_last_cal_file.mid(1);
    if (!unread.isEmpty()) {
        run_message_box(this, 1, box_kind::state_lost, QObject::tr("The stored calibration was not loaded"),
                        QObject::tr("%1: %2. Cal.Off until a new calibration is made; the file is kept as it is")
                            .arg(file, unread));
        return;
    }
    run_message_box(this, 1, box_kind::state_lost, QObject::tr("The stored calibration is damaged and was not loaded"),
                    QObject::tr("%1 is kept as it is. Cal.Off until a new calibration is made").arg(file));
}

namespace {
// What is in force after the start: "Cal.On, kit Default", "Cal.Off".
QString state_in_force_text()
{
    return g_cal_on ? QObject::tr("Cal.On, kit %1").arg(measure_setup::kit_name(calibration_kit_in_force()))
                    : QObject::tr("Cal.Off");
}

QString not_a_record_text(not_a_record what)
{
    switch (what) {
    case not_a_record::folder:
        return QObject::tr("A folder");
    case not_a_record::fifo:
        return QObject::tr("A FIFO");
    case not_a_record::link:
        return QObject::tr("A link");
    case not_a_record::socket:
        return QObject::tr("A socket");
    case not_a_record::too_large:
        return QObject::tr("A file too large for a record");
    case not_a_record::device:
    case not_a_record::none:
        break;
    }
    return QObject::tr("A device");
}
} // namespace

bool rvx_main::tell_cut_change()
{
    const cut_change_undo cut = calibration_change_cut_at_start();
    if (cut_change_told || !cut.found || termination_requested())
        return false;
    cut_change_told = true;
    if (cut.other != not_a_record::none && cut.stays) {
        // Still there: every change runs without its record, and says so, until it goes.
        const QString why = refusal_cause(settings_file_path(k_calibration_change_record), cut.stays_why);
        const QString stands = cut.other == not_a_record::folder && cut.stays_why.error == EEXIST
                                   ? QObject::tr("%1 stands in its place and could not be set aside: every name to "
                                                 "set it aside as is taken")
                                         .arg(not_a_record_text(cut.other))
                               : why.isEmpty()
                                   ? QObject::tr("%1 stands in its place and could not be moved")
                                         .arg(not_a_record_text(cut.other))
                                   : QObject::tr("%1 stands in its place and could not be moved (%2)")
                                         .arg(not_a_record_text(cut.other), why);
        run_message_box(this, 1, box_kind::state_lost, QObject::tr("No record of a calibration change was found"),
                        QObject::tr("%1. No change is undone; the files are kept as they are. Until it is moved, "
                                    "each calibration change runs without a record")
                            .arg(stands));
        return false;
    }
    if (cut.other != not_a_record::none) {
        const QString gone = cut.set_aside_as.isEmpty()
                                 ? QObject::tr("%1 stood in its place and was removed").arg(not_a_record_text(cut.other))
                                 : QObject::tr("%1 stood in its place and was set aside as %2")
                                       .arg(not_a_record_text(cut.other), cut.set_aside_as);
        run_message_box(this, 1, box_kind::state_lost, QObject::tr("No record of a calibration change was found"),
                        QObject::tr("%1. No change is undone; the files are kept as they are").arg(gone));
        return false;
    }
    if (cut.complete) {
        run_message_box(this, 0, box_kind::state_lost, QObject::tr("A calibration change was ended by a stop"),
                        QObject::tr("All its files had been stored: it is kept. %1").arg(state_in_force_text()));
        return false;
    }
    if (cut.undone) {
        run_message_box(this, 0, box_kind::state_lost, QObject::tr("A calibration change was cut short by a stop"),
                        QObject::tr("The files are as they were before it: %1").arg(state_in_force_text()));
        return false;
    }
    if (cut.unreadable) {
        run_message_box(this, 2, box_kind::state_lost, QObject::tr("A calibration change was cut short"),
                        QObject::tr("Its record could not be read, so its files may be of two changes; they are kept "
                                    "as they are. Cal.Off until a new calibration is made"));
        return true;
    }
    // Files that could not be put back: each with its own cause in the file manager's
    // words ("SignalSetting.ini (The folder is write-protected)"), that the record stays
    // for the next start to try again, until a calibration of this run replaces it, and
    // what to do first where the disk is full.
    QVector<kept_file> files;
    bool full = false;
    for (int i = 0; i < cut.not_put_back.size(); ++i) {
        const write_result why = cut.why_not.value(i);
        full = full || why.cause == write_failure::disk_full;
        files << kept_file{cut.not_put_back[i],
                           refusal_cause(settings_file_path(QLatin1Char('/') + cut.not_put_back[i]), why)};
    }
    const QString parts = whole_lists(
        files_by_cause(files, QStringLiteral("%1"),
                       QObject::tr("%1 (%2)", "files, then why they were not put back")),
        QStringLiteral("; "));
    const QString todo = cut.kit_files ? (full ? QObject::tr("Cal.Off: free room on the disk, then run the Ecal "
                                                             "again; until then each start tries again to put "
                                                             "them back")
                                               : QObject::tr("Cal.Off: run the Ecal again; until then each start "
                                                             "tries again to put them back"))
                                       : (full ? QObject::tr("Cal.Off: free room on the disk, then calibrate again; "
                                                             "until then each start tries again to put them back")
                                               : QObject::tr("Cal.Off: calibrate again; until then each start tries "
                                                             "again to put them back"));
    run_message_box(this, 2, box_kind::state_lost, QObject::tr("A calibration change was cut short"),
                    QObject::tr("Not put back: %1. %2").arg(parts, todo));
    return true;
}

void rvx_main::tell_settings_not_stored_at_start()
{
    // Settings files start-up could not write (a write-protected disk at the first
    // start): said once, with the files, why and what the next start finds.
    if (settings_not_stored_told || termination_requested())
        return;
    settings_not_stored_told = true;
    const settings_store_result not_stored = settings_not_stored_at_start();
    if (not_stored)
        return;
    const QStringList lines = settings_not_saved_lines(not_stored);
    run_message_box(this, 2, box_kind::state_lost, lines.value(0), lines.value(1));
}

// ---- status line, colours, keys ----------------------------------------------------

void rvx_main::draw_date_time()
{
    ui->lblTime->setText(hw_clock_now().toString(QObject::tr("MM-dd-yyyy hh:mm")));
}

void rvx_main::tmr_update()
{
    draw_date_time();
    int level = 0;
    if (read_battery_level(&level))
        show_battery_level(level);
    if (status_tick > 59) {
        status_tick = 0;
        hw_update_fan();
    } else {
        ++status_tick;
    }
}

void rvx_main::show_battery_level(int level)
{
    if (level < 0 || level >= 7)
        return; // not a level the gauge reports: keep the icon shown
    battery_level = level;
    show_battery_gauge(ui->btnBatteryStatus, battery_level);
    if (battery_level == 4 && g_low_battery_alarm)
        warn_low_battery();
}

void rvx_main::warn_low_battery()
{
    run_low_battery_warning(this);
}

void rvx_main::system_set_display_mode(QWidget* obj)
{
    Q_UNUSED(obj);
    display_mode = current_display_mode();
    const int m = display_mode;
    setStyleSheet(menu_label_sheet(m));

    // Mode 0 shows the bg0 image over its window colour; the image is of that colour.
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QColor(display_scheme(m).menu)));
    if (m == 0)
        pal.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":photo-ps/bg0.png"))));
    setPalette(pal);

    ui->lblTime->setStyleSheet(QStringLiteral("QLabel{color:white;}"));
    ui->lblCompanyName->setStyleSheet(menu_label_sheet(m));
    // The menu's own plates (Power Off, the boot page's Ok) and the boot page's table in
    // the scheme's colours, as every dialog's keys and tables: the toolkit's light grey
    // plates stood out of the dark schemes.
    for (QPushButton* plate : {ui->btnExit, ui->btnOk})
        plate->setStyleSheet(key_sheet(m));
    ui->strGridDeviceStatusInfo->setStyleSheet(selection_style(m) + panel_style(m));

    QPushButton* const buttons[11] = {
        ui->btnMainMeasure,          ui->btnMainCalibration,      ui->btnMainSystemSet,  ui->btnMainHelp,
        ui->btnMeasureDistanceRL,    ui->btnMeasureDistanceVswr,  ui->btnMeasureFrequencyRL,
        ui->btnMeasureFrequencyVswr, ui->btnMeasureCableRL,       ui->btnMeasureSpectrum,
        ui->btnMeasurePowerMeter,
    };
    for (int row = 0; row < 11; ++row)
        buttons[row]->setIcon(QIcon(g_mode_icons[row][m]));
}

void rvx_main::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    display_mode = current_display_mode();
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), 30), title_image(display_mode));

    const int page = ui->stackedWidget->currentIndex();
    if (page != 1 && page != 2)
        return;
    const QWidget* title = (page == 1) ? ui->lblTitle : ui->lblIniTitle;
    const QPoint tl = title->mapTo(ui->stackedWidget->currentWidget(), QPoint(0, 0));
    const int x0 = tl.x(), y0 = tl.y();
    const int x1 = x0 + width() - 1 - 300;
    const int y1 = y0 + height() - 1 - 180;
    QPainter frame(this);
    frame.setPen(dialog_frame_color(display_mode));
    frame.drawLine(x0, y0, x1, y0);
    frame.drawLine(x1, y0, x1, y1);
    frame.drawLine(x1, y1, x0, y1);
    frame.drawLine(x0, y1, x0, y0);
}

void rvx_main::keyPressEvent(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_F1:
        run_backlight_dialog_from(this);
        break;
    case Qt::Key_F2:
        run_display_mode_key_from(this, [this](int mode) {
            display_mode = mode;
            system_set_display_mode(this);
        });
        break;
    case Qt::Key_Equal:
        // The device-status page shows its Ok framed: the panel's "=" takes it, as a
        // touch does, rather than leaving a panel user to the count-down.
        if (ui->stackedWidget->currentIndex() == 2)
            press_equals_key(ui->page_2, ui->btnOk);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Home:
        // Its Ok is its one key: Home takes it too. Elsewhere Escape never closes the
        // main dialog.
        if (ui->stackedWidget->currentIndex() == 2)
            ui->btnOk->click();
        break;
    default:
        // The device-status table's rows, by F7..F10; not passed on: Escape never
        // closes the main dialog.
        if (ui->stackedWidget->currentIndex() == 2)
            panel_scroll_key(this, key->key());
        break;
    }
}

void rvx_main::do_uartkeypad_pressed(int n_idx)
{
    deliver_panel_key(this, n_idx);
}

// ---- menu and the screen-open order ------------------------------------------------

void rvx_main::ui_update()
{
    draw_date_time();
    ui->sWidgetMainPage->setCurrentIndex(main_page);
}

void rvx_main::show_menu_page(int page)
{
    main_page = page;
    ui->sWidgetMainPage->setCurrentIndex(main_page);
}

void rvx_main::stop_status_timer()
{
    if (!status_timer)
        return;
    while (status_timer->isActive())
        status_timer->stop();
}

void rvx_main::leave_for_screen()
{
    stop_status_timer();
    keypad_detach(this);
}

void rvx_main::take_focus_back()
{
    // Whatever closed the screen, a touch on a message box over it too, the menu is the
    // active window again: the key the panel's "=" presses has the keyboard focus and
    // shows its frame. The platform may have left no window active.
    activateWindow();
}

void rvx_main::back_from_screen(int page)
{
    if (page >= 0)
        show_menu_page(page);
    take_focus_back();
    keypad_attach(this);
    system_set_display_mode(this);
    // The status timer stood still while the screen was open: the clock shows the time
    // now rather than the time the screen opened at, until the next tick.
    draw_date_time();
    status_timer->start(2000);
    // A file the screen's road read and refused, which no screen on it has told yet.
    tell_files_not_read(this);
}

void rvx_main::on_btnMainMeasure_clicked()
{
    g_cal_from_measure = 0;
    show_menu_page(main_page == 0 ? 1 : 0);
}

void rvx_main::on_btnMainCalibration_clicked()
{
    stop_status_timer();
    g_cal_from_measure = 0;
    keypad_detach(this);
    rvx_calibration* screen = new rvx_calibration(nullptr);
    screen->exec();
    delete screen;
    back_from_screen(0);
}

void rvx_main::on_btnMainSystemSet_clicked()
{
    leave_for_screen();
    rvx_dlg_sysset* screen = new rvx_dlg_sysset(nullptr);
    screen->exec();
    delete screen;
    show_menu_page(0);
    take_focus_back();
    // The settings may have changed the language: the menu takes it before it is shown
    // again, and the time label that re-translation resets is redrawn at once.
    status_timer->start(2000);
    ui->retranslateUi(this);
    fit_texts();
    keypad_attach(this);
    system_set_display_mode(this);
    ui_update();
    tell_files_not_read(this);
}

void rvx_main::on_btnMainHelp_clicked()
{
    leave_for_screen();
    rvx_dlg_about* screen = new rvx_dlg_about(nullptr);
    screen->exec();
    delete screen;
    back_from_screen(0);
}

void rvx_main::do_measure(int index)
{
    stop_status_timer();
    g_measure_mode = index;
    keypad_detach(this);
    rvx_measure* screen = new rvx_measure(nullptr);
    screen->exec();
    delete screen;
    back_from_screen(-1); // the mode row stays shown
}

void rvx_main::on_btnMeasureDistanceRL_clicked() { do_measure(0); }
void rvx_main::on_btnMeasureDistanceVswr_clicked() { do_measure(1); }
void rvx_main::on_btnMeasureFrequencyRL_clicked() { do_measure(2); }
void rvx_main::on_btnMeasureFrequencyVswr_clicked() { do_measure(3); }
void rvx_main::on_btnMeasureCableRL_clicked() { do_measure(4); }

void rvx_main::on_btnMeasurePowerMeter_clicked()
{
    stop_status_timer();
    const QString port = power_meter_port();
    keypad_detach(this);
    rvx_dlg_power_meter* screen = new rvx_dlg_power_meter(nullptr);
    screen->set_port_name(port);
    screen->exec();
    delete screen;
    back_from_screen(1);
}

void rvx_main::on_btnMeasureSpectrum_clicked()
{
    leave_for_screen();
    rvx_spectrum* screen = new rvx_spectrum(nullptr);
    screen->exec();
    delete screen;
    back_from_screen(1);
}

void rvx_main::on_btnExit_clicked()
{
    const QString question = QObject::tr("power off the device ?");
    keypad_detach(this);
    rvx_message_box* box = new rvx_message_box(nullptr);
    box->set_title(message_box_title(0));
    // Powering off drops the work in hand: the box opens on Cancel, so that an "=" typed
    // out of habit keeps the program running.
    box->set_kind(box_kind::drop_question);
    box->set_message(false, question);
    box->exec();
    const bool confirmed = box->b_ok;
    delete box;
    if (confirmed) {
        close();
    } else {
        take_focus_back();
        keypad_attach(this);
    }
}
