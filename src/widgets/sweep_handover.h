#pragma once
// Hand-over between a screen and its sweep worker, shared by the screens that sweep.
//
// The worker writes the trace pages at the end of its sweep, without a lock, so the
// screen follows three rules:
// - draw a finished sweep first, then request the next one (the redraw never meets
//   the worker writing the pages);
// - an operation that reads or writes the pages (memory copy, file save or import)
//   waits for a sweep in flight to land and holds the automatic repetition meanwhile;
// - releasing the hold resumes the repetition only when a sweep was actually held
//   back: a repetition that stopped for another reason (a refused request, auto-run
//   switched off) stays stopped.
//
// The screen keeps its own "no sweep in flight" flag; this class reads it and counts
// the holds. Typical use:
//   completion slot:  idle = true; handover.landed(); redraw();
//                     if (auto_run && handover.may_repeat()) request();
//   operation:        if (handover.hold(idle)) { ...use the pages... }
//                     if (handover.release() && auto_run && idle) request();
#include <QList>

class QEventLoop;

class sweep_handover {
public:
    sweep_handover() = default;
    sweep_handover(const sweep_handover&) = delete;
    sweep_handover& operator=(const sweep_handover&) = delete;

    // A sweep has landed: every hold waiting for it goes on (nested ones included).
    // Call after the screen has marked itself idle.
    void landed();

    // Asked by the completion slot, after its redraw, when the repetition would request
    // the next sweep: true when it may do so now. While a hold is in force it answers
    // false and remembers that a sweep was held back.
    bool may_repeat();

    // Waits, processing events, until `idle` is true, and holds the repetition until the
    // matching release(); holds nest. Returns false when the sweep did not land within
    // `timeout_ms` (the caller then leaves the pages alone); the hold counts either way.
    bool hold(const bool& idle, int timeout_ms = 10000);

    // Ends one hold. True when this was the last one and a sweep was held back meanwhile:
    // the caller requests it now if its repetition is still on and it is idle. Each held
    // back sweep is handed out once.
    bool release();

    bool holding() const { return holds > 0; }
    bool sweep_held_back() const { return held_back; }

private:
    int holds = 0;
    bool held_back = false;
    QList<QEventLoop*> waits;
};
