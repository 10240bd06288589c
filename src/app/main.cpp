// Entry point: the start-up sequence, then the main dialog and the event loop.
#include "app/base/board.h"
#include "app/settings_at_start.h"
#include "app/startup.h"
#include "app/styling.h"
#include "app/calfiles/cal_change_record.h"
#include "app/termination.h"
#include "app/state/state_globals.h"
#include "engine/worker_host.h"
#include "factory/factory_firmware_picker.h"
#include "factory/rvx_factorymode.h"
#include "files/linkpc_thread.h"
#include "measure_setup/core/sweep_range.h"
#include "shell/rvx_main.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/services/uartkeypad_thread.h"
#include "system/rvx_help_update.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

namespace {

// Milestones of the start-up, silent unless QT_LOGGING_RULES turns on
// "rvx.startup.info": which dialogs ran, in which order.
Q_LOGGING_CATEGORY(lc_startup, "rvx.startup", QtWarningMsg)

// Test hook: RVX_QUIT_AFTER_MS=<ms> ends the event loop after that time, so that a
// test can run the whole program headless in a scratch directory. The factory dialog
// of debug mode, which only its "Return" leaves, is closed after that time as well.
int quit_after_ms()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("RVX_QUIT_AFTER_MS", &ok);
    return (ok && ms >= 0) ? ms : -1;
}

void arm_quit_timer()
{
    const int ms = quit_after_ms();
    if (ms >= 0)
        QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
}

// Creates a worker without parent, moves it to a new thread and starts that thread.
template <typename Worker>
void start_worker(QThread*& thread, Worker*& worker, QThread::Priority priority)
{
    worker = new Worker(nullptr);
    thread = new rvx_worker_thread(worker);
    worker->moveToThread(thread);
    thread->start(priority);
}

// The workers live as long as the program; they are stopped and joined on the way out
// so that no serial port is read while the process is being torn down. Each worker is
// deleted on its own thread (its port's notifiers belong there).
template <typename Worker>
void stop_worker(QThread*& thread, Worker*& worker)
{
    if (!thread)
        return;
    join_worker_thread(thread);
    worker = nullptr;
    delete thread;
    thread = nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    ignore_file_size_signal();
    skip_unused_gl_integration();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    install_termination_handler();
    set_locale_codec_utf8();
    create_data_directories();
    remove_unfinished_stores_at_start();
    install_engine_services();

    // The first terms come from the built-in reference sweeps while the settings are
    // still zero; the last calibration file replaces them when it matches the sweep.
    compute_startup_calibration();
    // The system settings bring the board clock's offset: nothing reads the time before.
    load_all_setting();
    qCInfo(lc_startup, "board clock %s", qPrintable(hw_clock_now().toString(Qt::ISODate)));

    apply_startup_language();
    // A stored sweep the full-band kit in force does not hold is judged as the dialogs
    // judge one, in the language of the box that tells it.
    measure_setup::hold_stored_sweep_to_kit();
    fill_battery_info();
    print_startup_banner();
    run_board_start_hooks();

    arm_screen_trace();
    start_worker(g_keypad_qthread, g_keypad_thread, QThread::LowestPriority);
    start_worker(g_linkpc_qthread, g_linkpc_thread, QThread::TimeCriticalPriority);

    // F1 opens the backlight pop-up on every dialog, the factory dialog included,
    // which runs before the main dialog exists.
    set_backlight_dialog_opener(&open_backlight_dialog);
    // Factory mode's "Update Firmware" opens the system settings' picker.
    set_firmware_picker_opener(&open_firmware_picker);

    if (apply_debug_mode()) {
        auto* factory = new rvx_factorymode(nullptr);
        const int ms = quit_after_ms();
        if (ms >= 0)
            QTimer::singleShot(ms, factory, &QDialog::close);
        qCInfo(lc_startup, "factory dialog opened");
        factory->exec();
        delete factory;
        qCInfo(lc_startup, "factory dialog closed");
    }

    int rc = 0;
    // SIGTERM during the factory dialog ends the program there.
    if (!termination_requested()) {
        rvx_main main_dialog(nullptr);
        arm_startup_probe(&main_dialog);
        main_dialog.show();
        qCInfo(lc_startup, "main dialog shown");
        arm_quit_timer();
        rc = app.exec();
    }

    stop_worker(g_linkpc_qthread, g_linkpc_thread);
    stop_worker(g_keypad_qthread, g_keypad_thread);
    // A change stored whole whose record the disk would not end then: ended now if it
    // can be, so that the next start does not undo it.
    end_change_record_left_open();
    return rc;
}
