#pragma once
// A clean end on SIGTERM, which the device's shutdown sends (and a test done with the
// program): the program leaves its event loops and ends as after a power-off from the
// main menu, instead of dying in the middle of whatever it was doing.

// Installs the handler. Call once the application object exists; the signal is acted
// on from the event loop, so one that arrives before the loop runs waits for it.
void install_termination_handler();

// True once SIGTERM has been acted on: every event loop was told to end, and main()
// opens no further dialog.
bool termination_requested();
