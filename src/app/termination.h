#pragma once
// A clean end on SIGTERM, which the device's shutdown sends (and a test done with the
// program): the open screens leave as their Return leaves them, then the program leaves
// its event loops and ends as after a power-off from the main menu, instead of dying in
// the middle of whatever it was doing.
#include <functional>

class QWidget;

// Installs the handler. Call once the application object exists; the signal is acted
// on from the event loop, so one that arrives before the loop runs waits for it.
void install_termination_handler();

// A write past a file-size limit then fails (EFBIG) like one on a full disk, through
// the writer's own error path that tells the user, instead of ending the program on
// SIGXFSZ with the session and a calibration just measured. Call before anything writes.
void ignore_file_size_signal();

// True once SIGTERM has been acted on: every event loop was told to end, and main()
// opens no further dialog.
bool termination_requested();

// A screen whose Return writes back what the user set, or tells a peripheral that the
// screen goes, hands that leave path over here when it opens. On SIGTERM the paths of
// the screens still shown run, the innermost (last opened) first, so that an outer
// screen's Return stores what an inner one wrote back, as if the user had pressed
// Return on each; a screen already closed is skipped. The entry goes with the screen.
// A dialog that drops its changes on Back has nothing to hand over.
void leave_on_termination(QWidget* screen, std::function<void()> leave);

// Runs the leave paths as SIGTERM does, without ending the event loops.
void run_termination_leave_paths();
