#pragma once
// The two files of a stored full-band kit, written as a test needs one.
#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"

#include <QByteArray>

// Full-band kit files of 551 points over sf..ef MHz that hold the built-in reference
// sweeps: the stored kit reaches sf..ef. False when they cannot be written.
inline bool write_reference_kit_files(const QByteArray& sf = "1", const QByteArray& ef = "6000")
{
    QByteArray t = "KIT,\n551,\n" + sf + ",\n" + ef + ",\n";
    QByteArray x = t;
    for (int r = 0; r < 551; ++r) {
        t += "1,0,-1,0,0,0,\n";
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                x += QByteArray::number(g_sim_cal_tables[s][r][c], 'g', 10) + ',';
        x += "0,0,0,0,0,0,\n";
    }
    return write_file_whole(g_data_dir + k_ecal_t_file, t) && write_file_whole(g_data_dir + k_ecal_x_file, x);
}
