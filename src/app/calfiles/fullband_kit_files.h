#pragma once
// The two files of the stored full-band kit ("/ecal_dataT.csv", "/ecal_dataX.csv"):
// each read and checked, whether the two are one pair, the grid points a sweep draws on
// and the frequencies the kit reaches.
#include "app/state/state_globals.h"

#include <QString>

#include <vector>

// The kit files as read, for the calibration taken from them (fullband_calibration.cpp).
namespace fullband_kit {

// One electronic-calibration file, read and checked.
struct ecal_file {
    QString id;
    QString stamp; // the pair's write (empty in files of earlier versions)
    int m = 0;       // file points
    double sf = 0.0; // grid start, MHz
    double ef = 0.0; // grid stop, MHz
    std::vector<std::vector<double>> columns;
};
// The shape of each file: the kit (T) file holds the kit model's three reflections, each
// real and imaginary, at up to 2044 points; the measured (X) file the three standards'
// raw sweeps (phase, magnitude and gain) and X1..X3, each real and imaginary, at up to
// the points a calibration holds.
constexpr int k_kit_t_columns = 6;
constexpr int k_kit_t_max_points = 2044;
constexpr int k_kit_x_columns = 15;
constexpr int k_kit_x_max_points = k_raw_points;
// Reads the kit (T) or measured (X) file of the settings directory and checks it (see
// fullband_calibration.h); a kit file's standards each one a real standard can have
// (kit_standard_possible). False, with *out unchanged, when it is missing or refused; a
// standard refused is noted for kit_files_refusal_text.
bool read_kit_t_file(ecal_file* out);
bool read_kit_x_file(ecal_file* out);
// Whether the two files are one pair: one grid, one write (see fullband_kit_files.cpp).
bool ecal_pair_matches(const ecal_file& t, const ecal_file& x);

} // namespace fullband_kit

// Forgets the refusal noted by the reads before (a new look at the files begins).
void forget_kit_files_refusal();
// Why the stored kit files were refused since forget_kit_files_refusal, as the user reads
// it: a standard of the kit file that no standard can be (which standard, its value, the
// point and its frequency); else that the files are missing or damaged.
QString kit_files_refusal_text();

// File points F..L of a grid of m points evenly from sf to ef that a sweep from start
// to stop (already narrowed into the grid) covers: F = trunc((m-1)(start-sf)/(ef-sf)),
// L the same for stop. False when the sweep range leaves the grid.
bool ecal_point_span(int m, double sf, double ef, double start, double stop, int* first, int* last);
// The frequencies the stored full-band kit reaches: its files' grid, the edges as the
// sweep keeps them (rounded into the grid), which load_ecal_data narrows a sweep into.
// False when a file is missing or refused or the two cover different grids.
bool stored_kit_reach(double* start, double* stop);
// The sweep start..stop with its edges moved into the stored full-band kit's reach, as a
// sweep change and the start narrow a sweep under that kit; the reach in *reach_start,
// *reach_stop. False when the kit's files give no reach (stored_kit_reach).
bool narrowed_to_kit_reach(double start, double stop, double* to_start, double* to_stop, double* reach_start,
                           double* reach_stop);
// Whether both kit files are there, each readable and of one grid, but of two writes (a
// stop between them in a version that did not undo it, a file copied in): no pair
// (ecal_pair_matches). Their calibration is lost: only the Ecal run again gives the kit
// anew.
bool stored_kit_files_of_two_writes();
// The pair stamp of the stored measured (X) file: the stamp a kit (T) file written alone
// takes, so that it pairs with the measurements it joins. Empty when that file is missing
// or refused, or of an earlier version.
QString stored_kit_x_stamp();
// The identity of the module whose data the stored kit files hold, as the files say it:
// the measured (X) file's, else the kit (T) file's. Empty when neither file is read or
// what it holds is no module's identity (ecal_module_id_usable).
QString stored_kit_module_id();

