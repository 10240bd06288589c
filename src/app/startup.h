#pragma once
// The steps of the start-up sequence that prepare the process-wide state before the
// workers and the main dialog exist. main() runs them in this order:
//   set_locale_codec_utf8, create_data_directories, remove_unfinished_stores_at_start,
//   compute_startup_calibration,
//   load_all_setting (settings store), apply_startup_language, fill_battery_info,
//   print_startup_banner, run_board_start_hooks;
// then it starts the keypad and PC-link workers, calls apply_debug_mode (and runs the
// factory dialog when it returns true) and shows the main dialog.
#include "app/base/file_io.h"

#include <QString>
#include <QStringList>

class QWidget;

// The twelve data directories, relative to the working directory, parents first.
extern const char* const k_data_directories[12];
// Its presence in the working directory switches debug mode on.
extern const char k_debug_marker_file[];
// Written once to standard output after the settings are loaded.
extern const char k_startup_banner[];

// UTF-8 as the codec for the locale.
void set_locale_codec_utf8();

// Creates every missing data directory and then the settings directory g_data_dir.
// Each one that was missing sets the Main Control Unit status of every language to
// "303", whether or not its creation succeeded. True when any was missing.
bool create_data_directories();

// Removes what stores cut short (a kill, a power cut at the rename) left under the
// writer's temporary names in every folder the program writes: the working directory,
// the settings folder and each data directory, the stick among them. A user's own
// hidden files stay. Returns how many went. Runs before anything is read or written.
int remove_unfinished_stores_at_start();

// Copies the first 1103 rows of the built-in open/short/load reference sweeps into
// slots 0..2 of the raw calibration buffer and computes the terms from them (with the
// sweep settings as they stand; at start-up they are still all zero).
void compute_startup_calibration();

// Keeps the platform's application font (g_app_font) and gives its family to the
// Spanish entry of g_font_family; then apply_language() for the loaded settings.
void apply_startup_language();

// Application font and translation catalogue of a language 0 Chinese, 1 English,
// 2 Spanish (any other index is taken as English). A catalogue that does not load
// leaves the texts in English. Also what a language change calls; it translates the
// battery status text of fill_battery_info() anew.
void apply_language(int language_index);

// The six battery texts: "Fully charged" (translated), "12.6 V", "7.50 Wh", "100 %",
// "08:00 h", "7.50 Wh".
void fill_battery_info();

// Writes "[ZKT470 running under Windows]" and a line feed to standard output.
void print_startup_banner();

// hw_start_hook_1..3, then hw_init_backlight with the backlight level.
void run_board_start_hooks();

// Hands the board functions to the acquisition engine.
void install_engine_services();

// True when the debug marker file is in the working directory.
bool debug_marker_present();

// Decides debug mode from the marker file. In debug mode the stored full-band
// calibration becomes current when the kit type is 2 ("RaroDur") and both of its files
// load and it can be stored as the last calibration (else the calibration loaded
// stays); otherwise the calibration is
// cleared (flags off, raw calibration buffer and trace pages zero). Returns
// g_debug_mode: true means the factory dialog runs before the main dialog.
bool apply_debug_mode();
// Why the full-band calibration apply_debug_mode re-derived could not be stored, so that
// it was not taken and the calibration loaded stays (none when it was stored or none
// was re-derived): the menu says so once.
write_failure startup_calibration_not_stored();
// And what it left (calibration_backup::left), for the same box.
struct calibration_left;
const calibration_left& startup_calibration_left();

// Qt's xcb platform loads an OpenGL integration (Mesa, LLVM: some 50 MB and 50 ms at
// start) that nothing in this program paints with. Sets QT_XCB_GL_INTEGRATION=none
// before the application object exists, unless the user set the variable or
// RVX_LOAD_GL=1 asks for the old behaviour (the start-up benchmark compares both).
void skip_unused_gl_integration();

// Start-up probe for bench/startup_probe.py, on when RVX_STARTUP_PROBE=1: prints the
// wall-clock time of the first painted frame of the main dialog (microseconds since
// the epoch) and the processor time spent until then, then, after idle_ms of idling,
// the resident set size, and quits.
void arm_startup_probe(QWidget* main_dialog, int idle_ms = 1000);

// Screen trace, on when the logging rule "rvx.screens.info=true" is set: logs every
// window shown or hidden by its class ("shown rvx_calibration") and every page a
// stacked widget turns to ("page rvx_main.stackedWidget 2"), so that a test steering
// the running program by panel keys and touches knows what is in front, and each size a
// window takes ("size rvx_main 800x480"), each widget taking the focus ("focus rvx_main.btnOk"); a message box adds
// what it says ("message Error: The file could not be written | "), and after a box
// that closed by itself, the dialog that takes the panel's keys again ("keys again
// rvx_save_import").
// With "rvx.keys.info=true" it also logs where each named key is on the panel as it
// shows or moves ("key rvx_main.btnOk 400,300", "gone rvx_main.btnOk" once hidden), and
// the rows of each named list or table ("rows rvx_save_import.tableFiles 2", then
// "row rvx_save_import.tableFiles 0 120,80" for each row in sight), and where a touch
// on its scroll bar pages it down ("bar rvx_save_import.tableFiles 790,400", "nobar
// rvx_save_import.tableFiles" once the bar is hidden).
void arm_screen_trace();

