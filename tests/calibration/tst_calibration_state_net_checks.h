#pragma once
// The rules the calibration state net holds the program to after every step, each adding
// what it finds broken to the run's problems:
// - Cal.On only with a stored calibration of the kit and sweep in force, the one in force
//   value for value; and such a stored calibration is in force.
// - What the program stores is what is in force: the next start finds the kit, the
//   sweep and the calibration in force, as the program tells it (next_start_finds) and
//   as a start on a copy of the disk brings them back, the calibration value for value.
// - Every file the program wrote in its data folders is one its own import takes.
// - Every value in force stands at the frequencies it was measured at.
// - Nothing outside the data folders changed, nor anything a link there leads to.
namespace state_net {

struct run;

void check_calibration_rule(run& r);
void check_stored_is_in_force(run& r);
void check_next_start(run& r);
void check_written_files_import(run& r);
void check_frequencies(run& r);
void check_outside(run& r);

inline void check_all(run& r)
{
    check_calibration_rule(r);
    check_stored_is_in_force(r);
    check_next_start(r);
    check_written_files_import(r);
    check_frequencies(r);
    check_outside(r);
}

} // namespace state_net
