#pragma once
// The steps of the calibration state net: what a user does to the calibration state
// (a kit, a sweep, a calibration, the calibration and measurement files, Ecal, Load
// Default) through the program's own screens and dialogs, a restart of the program as
// its start-up reads the stored files, and the disk failing under a store: killed
// between two writes, or full for one. Every choice, down to the answer given to each
// question box, comes from the run's generator, so that a seed replays a run.
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class QDialog;
class outside_targets;

namespace state_net {

// A sweep as the settings keep it.
struct sweep {
    double start = 0.0;
    double stop = 0.0;
    int points_index = -1;
};
bool operator==(const sweep& a, const sweep& b);
QString sweep_text(const sweep& s);

// What the user works with: the kit, the sweep and whether a calibration is in force.
struct visible_state {
    int kit_type = -1;
    double open_phase = 0.0;
    double short_phase = 0.0;
    sweep swept;
    bool cal_on = false;
};
visible_state state_in_force();
QString state_text(const visible_state& s);
// The kit by same_calibration_kit, the sweep by same_as_written, the calibration flag.
bool same_state(const visible_state& a, const visible_state& b);

// One run of the net: its generator, its working directory and what it has seen.
struct run {
    explicit run(std::uint64_t seed);
    ~run();
    run(const run&) = delete;
    run& operator=(const run&) = delete;

    std::uint64_t seed;
    std::mt19937_64 rng;
    bool log_steps = false;
    // Every question box is answered Yes (a sequence run as a test plays it, not the
    // generator).
    bool always_yes = false;
    // One line per step taken, with the answers given to its boxes.
    QStringList steps;
    // Problems a step met on its own (a dialog that hung, a restart that came up other
    // than the stored files said); the checks add theirs.
    QStringList problems;
    // The sweep each mode's measured row was swept at (by the net's own measure step).
    QMap<int, sweep> measured_at;
    // The row each of those was, to tell a row the net swept from one left over.
    QMap<int, double> measured_sum;
    // A write fault was in force during the last step: what is stored may differ from
    // what is in force, as the program's box said.
    bool last_step_faulted = false;
    // The last step was killed between two writes: a kit file pair may be of two writes,
    // which their stamps tell and no reader takes.
    bool last_step_killed = false;
    // Files the checks already found good: path -> size and modification time.
    QMap<QString, QString> files_checked;
    std::unique_ptr<outside_targets> outside;
    QStringList top_entries; // the working directory's entries outside the data folders

    int pick(int n); // 0..n-1
    bool chance(int percent);
    // Notes an event of the current step (a box answered, a file picked).
    void note(const QString& what);
    QString current;
};

// Prepares the working directory (the instrument's disk: an empty one, with things
// outside the data folders and links in place of some stored files) and starts the
// program on it.
void first_start(run& r);

// Ecal, then the manual kit's phases changed under the electronic kit (both steps
// appended to r.steps): the electronic kit's terms re-derived from the same files must
// be the ones they gave before.
void ecal_then_phases_under_electronic_kit(run& r);

// Runs one step chosen by the generator and appends it to r.steps.
void random_step(run& r);

// The kit (T) file of another write than the measured (X) one, as a version that did not
// undo a change cut short left them, and a restart: under the electronic kit the start
// must say that the Ecal is to be run again (a problem of the run when it does not).
void split_kit_pair_and_restart(run& r);

// A calibration sequence and the steps that set one up, played through the screens as
// the steps do, every choice fixed: the three standards on the calibration screen (the
// full-band sequence under the electronic kit), the open standard alone (over a
// calibration in force, a new one of it and the other two), the import of the first calibration file
// saved, the kit ticked in Calibration Parameter (Default, User Define, the electronic
// kit), Ecal, SETTINGS -> Load Default, and File -> Save Data of the calibration.
enum class sequence { calibrate, open_standard, import, kit_default, kit_user, kit_electronic, ecal, load_default, save };
void run_sequence(run& r, sequence s);
QString sequence_name(sequence s);

// What the next start comes up with, by the stored files (next_start_finds).
visible_state next_start_state_read(bool* known);
// The raw standards, the terms and the state in force, to tell one calibration from
// another.
QByteArray calibration_print();

// The program's start-up as main() runs it, on the process-wide state reset as far as
// the program allows: the steps that read the stored files.
void restart_program();
// The lines of the box the last restart_program put over the menu for the sweep and kit
// it came up with (measure_setup::take_start_sweep_lines); empty when none.
QStringList start_sweep_lines_told();

// Sum of page 0 of a mode's trace row, to tell one row from another.
double row_sum(int mode);

} // namespace state_net
