#pragma once
// Holds the sweep worker as its sweep begins (the indicator it lights first), before it
// has written anything, until the test lets it go: what a screen does while a sweep is
// in flight is then checked with the worker standing still. One at a time: the engine's
// services are plain function pointers, so the gate is shared.
//
//   held_sweep hold;
//   click(screen, "btnMeasureSingleRun");
//   QTRY_COMPARE(hold.reached(), 1);   // the worker stands at the start of its sweep
//   ...                                // the screen's side, with a sweep in flight
//   hold.release();                    // the sweep goes on and lands
#include "engine/engine_services.h"
#include "engine/thread_handover.h"

#include <QSemaphore>
#include <atomic>

class held_sweep {
public:
    held_sweep() : before(engine_current_services())
    {
        started() = 0;
        gate().tryAcquire(gate().available());
        engine_services hold = before;
        hold.set_led = [](int, bool on) {
            if (!on)
                return;
            ++started();
            // A test that fails while the worker waits frees it after a while.
            gate().tryAcquire(1, 10000);
            // What the test changed while the worker stood is the worker's now.
            take_over_buffers();
        };
        engine_install_services(hold);
    }
    // Lets a held sweep go and gives the engine its services back; a test waits for
    // the sweep to land first where the services matter to what follows.
    ~held_sweep()
    {
        release();
        engine_install_services(before);
    }
    held_sweep(const held_sweep&) = delete;
    held_sweep& operator=(const held_sweep&) = delete;

    // Sweeps that have begun (and each stood at the gate until released).
    int reached() const { return started(); }
    // Lets the sweep at the gate, or the next one to come, go on.
    void release()
    {
        hand_over_buffers();
        gate().release();
    }

private:
    static QSemaphore& gate()
    {
        static QSemaphore s;
        return s;
    }
    static std::atomic<int>& started()
    {
        static std::atomic<int> n{0};
        return n;
    }
    const engine_services before;
};
