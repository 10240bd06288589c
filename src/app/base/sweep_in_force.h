#pragma once
// The sweep in force: the start and stop frequency and the point count of the cable and
// antenna measurement (g_signal_setting), its one setter, and whether the sweep a file
// names is it.
//
// Each edge has one value: the one the settings file and every data, memory and
// calibration file keep, with six significant digits (csv_number of csv_number_text.h). An
// edge of more digits (a list row of 1182.479 MHz, a typed 1234.567) is rounded where it
// comes in, so that what is in force, what is stored and what a file holds are one
// number: every limit judged on the sweep (Dmax, span, point count, an import's checks)
// is judged on it, every file written from it reads back, and a restart changes nothing.

// An edge in MHz as the files keep it: six significant digits (1182.479 -> 1182.48,
// 870.125 stays; as_written of csv_number_text.h). A value that is no finite number comes back
// as it is.
double sweep_edge(double mhz);

// Puts the sweep from start_mhz to stop_mhz (each taken as sweep_edge gives it) at the
// point-count index into force, and with it what follows from the sweep: the frequency
// axis, the time step of the distance transform and the cable's loss, taken from the
// cable's loss line for the new band. Every change of the sweep in force goes through
// here. Judges nothing: the callers hold the sweep to their rules first.
void set_sweep_in_force(double start_mhz, double stop_mhz, int points_index);

// Whether a sweep a file names (start and stop in MHz as written, point-count index) is
// the sweep in force, by same_as_written of csv_number_text.h: the one rule by which the
// last calibration, the memory traces and the data-file imports tell their own sweep
// from another.
bool file_sweep_in_force(double start_mhz, double stop_mhz, int points_index);
