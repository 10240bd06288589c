#pragma once
// Services the engine needs from the layers above it (board functions), installed
// once at start-up so that the engine links QtCore and GSL only.
// Any service left unset does nothing, which is also what tests run with.

struct engine_services
{
    void (*set_led)(int index, bool on) = nullptr;       // indicator around each sweep
    void (*apply_power_mode)(bool busy) = nullptr;       // DSP power register around a read
};

// Replaces the installed services (call from the GUI thread before any worker runs).
void engine_install_services(const engine_services& services);
const engine_services& engine_current_services();

// Waits ms milliseconds in a local event loop of the calling thread, so that a
// worker keeps its own queue moving while it waits (no busy spin).
void engine_wait_ms(int ms);
