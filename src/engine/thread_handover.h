#pragma once
// The sweep workers and the screens hand the shared buffers (raw sweeps, calibration
// terms, trace pages, the settings records a sweep reads) to each other only through
// queued signals. Qt orders a queued call after its emit through its own locks, which a
// ThreadSanitizer build cannot see into; these two calls state each hand-over in our
// own code, as a release and an acquire on one atomic, so that the build checks every
// access to the buffers against the hand-overs (widgets/sweep_handover.h has the rule).
//
// The side that hands the buffers over calls hand_over_buffers() right before its emit;
// the side that takes them over calls take_over_buffers() first thing in its slot (or
// after the event loop that waited for the signal).
void hand_over_buffers();
void take_over_buffers();
