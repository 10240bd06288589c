#pragma once
// Distances in metres or feet, and the distance lines of a file with the unit they name.
#include <QString>
#include <QStringList>
#include <QVector>

// --- distances and their unit --------------------------------------------------------
// A distance in metres (unit 0) or feet (unit 1) in the other unit; feet are metres x
// g_feet_per_metre (3.275), the instrument's own factor. Dividing by the factor rather
// than multiplying by its rounded inverse keeps a round trip from drifting.
double distance_in_unit(double value, int from_unit, int to_unit);

// A distance held (the DTF range) in the other unit, as it is kept there: the tenths it
// was set as in that unit when it is one of them converted (29.7 ft kept as 9.0687 m
// comes back as 29.7 ft), else the conversion at the six significant digits the settings
// and every file keep. A switch of the unit and back thus leaves the range as it was,
// and nothing is rounded beyond what a file holds; only what is shown is one decimal.
double distance_kept_in_unit(double value, int from_unit, int to_unit);

// Whether `distance` in `unit` and `other` in `other_unit` stand for one distance: in one
// unit the same as written; across units the one converted is the other as written, or
// as kept (a unit switch keeps 13.7 m as 44.9 ft, which is 13.7099 m back again), either
// way round.
bool same_distance_as_kept(double distance, int unit, double other, int other_unit);

// The distance lines of a file ("Start Distance:,0,m", "Stop Distance:,4,m") carry the
// unit of the file's distances, and of its rows' distance column, as a third cell: "m"
// or "ft". A reader that knows no such cell reads the same numbers; a file without it
// (written before the cell) is read in the unit in force, as it always was.
QString distance_unit_cell(int unit);

// The two distance lines from line `first` (0-based) of a table, given in `unit`:
// `unit_in_file` is the unit the file names (0 or 1) or -1 for a file that names none.
// ok is false when a distance is no finite number, when a line names a unit other than
// "m" and "ft", or when the two lines name different units.
struct file_distances {
    bool ok = false;
    double start = 0.0;
    double stop = 0.0;
    int unit_in_file = -1;
};
file_distances read_distance_lines(const QVector<QStringList>& table, int first, int unit);
