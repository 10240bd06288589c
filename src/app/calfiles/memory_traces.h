#pragma once
#include "app/base/file_io.h"

// --- memory traces ---------------------------------------------------------------------
// The memory trace of a measurement mode (0..4) is page 1 of its row with its own
// distances and phases (g_memory_x_axis, g_memory_phase_deg); no memory path touches
// the displayed trace's g_x_axis or g_phase_deg.
// Data->Mem: the displayed trace of `mode` (page 0), with the distance axis and the
// phases of the data, becomes the memory of `mode`; other modes are ignored.
void copy_data_to_memory(int mode);
// The settings a memory trace was taken with, as its file's header names them: the
// sweep (start and stop in MHz, point-count index) and, in the DTF modes, the distance
// range in `distance_unit` (0 metres, 1 feet; -1 for a file that names no unit, whose
// distances are read in the unit in force).
struct memory_sweep {
    double start_mhz = 0.0;
    double stop_mhz = 0.0;
    int points_index = -1;
    double start_distance = 0.0;
    double stop_distance = 0.0;
    int distance_unit = -1;
};
// The settings in force, as a memory taken now records them.
memory_sweep current_memory_sweep();
// The one rule by which a memory trace of `mode` (0..4) still belongs to the settings in
// force, for its file as the measurement screen opens and for the screen's memory after
// each dialog it runs: the sweep by file_sweep_in_force and, in the DTF modes, each
// distance by same_as_written, converted when the memory was taken in the other unit, so
// that it is the same range converted. Nothing else (window, velocity, cable loss)
// makes a memory another one.
bool memory_sweep_in_force(int mode, const memory_sweep& sweep);
// Writes the memory trace of the current measurement mode (0..4) with its header;
// false for other modes (cause other) or when the file cannot be written.
write_result save_memory_trace_file();
// Data->Mem of the current mode, kept whole or not at all: the displayed trace becomes
// the memory (copy_data_to_memory) and its file is written; when the file cannot be
// written, the memory before (its values, distances and phases) stays in force, as it
// stays in store, and the result says why.
write_result store_data_as_memory();
// Loads the memory trace of the current mode when its file carries the mode's tag,
// names settings memory_sweep_in_force takes and holds a complete trace whose numbers
// lie in the ranges of stored_limits.h; its distances are converted into the unit in
// force. `taken`, when given, receives the file's settings. Otherwise returns false and
// changes nothing; a file refused unread (no regular file, too large) is noted for the
// user (note_refused_file) and left as it is.
bool load_memory_trace_file(memory_sweep* taken = nullptr);
// The settings the stored memory trace of `mode` (0..4) was taken with, as its file's
// header names them, whether or not they are in force: false when the mode keeps no
// memory file or its header is not one of the mode's. `found`, when given, receives how
// the file was read (a file refused unread: no regular file, too large).
bool stored_memory_sweep(int mode, memory_sweep* taken, bounded_read* found = nullptr);
