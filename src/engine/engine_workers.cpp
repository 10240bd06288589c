/*
 * Runs the measurement, calibration and spectrum sweeps, one per slot call. A measurement or a
 * standard first reads the board into g_cal_raw and then overwrites that slot with rows of the
 * built-in tables, varied by two random draws; the measurement goes on to correction and
 * processing, while the calibration solves its terms once all three standards are marked done. The
 * spectrum skips the raw slots and writes its trace pages directly. Each sweep takes the shared
 * buffers over before touching them and hands them back just before its completion signal, an
 * order the receiving side relies on.
 */
#include "engine/engine_workers.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/dsp_board.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dump.h"
#include "engine/engine_processing.h"
#include "engine/engine_services.h"
#include "engine/engine_sim_tables.h"
#include "engine/thread_handover.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
// The service is optional: with no set_led installed the call does nothing.
void set_led(bool on)
{
    if (auto f = engine_current_services().set_led)
        f(0, on);
}

// Phase, magnitude and gain of points 0..n-1 of one slot into a dump file.
bool write_slot_csv(const QString& path, int slot, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        dump_append(out, g_cal_raw[slot][col_phase][i]);
        dump_append(out, g_cal_raw[slot][col_magnitude][i]);
        dump_append(out, g_cal_raw[slot][col_gain][i], false);
        out += '\n';
    }
    return dump_write(path, out);
}

void copy_dsp_to_cal(int slot, int n)
{
    for (int c = 0; c < 3; ++c)
        store_raw_sweep(slot, c, g_dsp_raw[slot][c], n);
}

// One factor pair serves the whole sweep, and all three columns, phase and gain included, are
// scaled first and then shifted. rows must hold n rows; for n of 0 or less it is not read, so the
// null that the table lookups return for such a count does no harm.
void fill_simulated(int slot, const double (*rows)[3], int n, sim_factors f)
{
    std::vector<double> column(static_cast<size_t>(std::max(n, 0)));
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < n; ++i)
            column[static_cast<size_t>(i)] = rows[i][c] * f.scale + f.offset;
        store_raw_sweep(slot, c, column.data(), n);
    }
}
} // namespace

// The remainder picks one of 10 or 5 steps down from 1: in mode 0 a first draw of 13 gives 1 - 3 *
// 0.02 = 0.94, and the scale spans 0.82...1. The middles of these ranges, 0.91 and 0.82 for mode
// 0, are the values in k_sim_layout (engine_sim_source.cpp), so the steps and that table must
// change together.
sim_factors measure_factors(int mode, int first_draw, int second_draw)
{
    if (mode == 0)
        return {1.0 - (first_draw % 10) * g_sim_noise_steps[0], 1.0 - (second_draw % 10) * g_sim_noise_steps[1]};
    if (mode == 1)
        return {1.0 - (first_draw % 5) * g_sim_noise_steps[2], 1.0 - (second_draw % 5) * g_sim_noise_steps[3]};
    if (mode >= 2 && mode <= 4)
        return {1.0 - (first_draw % 5) * g_sim_noise_steps[0], 1.0 - (second_draw % 5) * g_sim_noise_steps[1]};
    return {1.0, 1.0};
}

// Scale runs from 1 down to 0.55 and offset from 1 down to 0.37, each in ten steps.
sim_factors calibration_factors(int first_draw, int second_draw)
{
    return {1.0 - (first_draw % 10) * 0.05, 1.0 - (second_draw % 10) * 0.07};
}

sim_factors spectrum_factors(int first_draw, int second_draw)
{
    return {1.0 - (first_draw % 10) * 0.05, 1.0 - (second_draw % 10) * 0.1};
}

// --- measurement -----------------------------------------------------------------------

rvx_measure_thread::rvx_measure_thread(QObject* parent) : QObject(parent) {}
rvx_measure_thread::~rvx_measure_thread() = default;

void rvx_measure_thread::do_measure()
{
    take_over_buffers();
    // The mode is read once, as the sweep starts, and handed on: a mode key pressed
    // while the sweep runs must not process one sweep under two modes.
    const int mode = g_measure_mode;
    set_led(true);
    // write_raw_measure_csv takes its slot from this global, so it has to be set before the dump
    // below.
    g_sweep_slot = slot_measure;
    process_dsp_sweep();
    const int n = current_points();
    copy_dsp_to_cal(slot_measure, n);
    engine_wait_ms(wait_ms);
    // In any other mode the board's own sweep stays in the slot and the factors of the previous
    // sweep are kept.
    if (mode >= 0 && mode <= 4) {
        // Two separate statements fix which draw becomes the scale; as arguments of one call their
        // order would be unspecified.
        const int first = std::rand();
        const int second = std::rand();
        const sim_factors f = measure_factors(mode, first, second);
        scale_factor = f.scale;
        offset_factor = f.offset;
        fill_simulated(slot_measure, sim_measure_rows(mode, n), n, f);
    }
    // Comes after the simulated rows are in place, since filling the slot later would leave the
    // correction based on the board's data.
    apply_calibration();
    if (g_debug_mode)
        write_raw_measure_csv(mode);
    process_measurement(1, mode);
    set_led(false);
    // Has to follow the last write to the shared buffers: the release covers only what was written
    // before it.
    hand_over_buffers();
    emit measure_done();
}

bool rvx_measure_thread::write_raw_measure_csv(int mode)
{
    static const char* const names[5] = {"RawData/RawData_DTF.csv", "RawData/RawData_VSWR.csv",
                                         "RawData/RawData_FrqRL.csv", "RawData/RawData_FrqVSWR.csv",
                                         "RawData/RawData_CableRL.csv"};
    // Dumps the slot of the latest sweep with the point count in force now, so it belongs right
    // after the sweep, before either changes.
    const int slot = g_sweep_slot;
    if (mode < 0 || mode > 4 || slot < 0 || slot > 4)
        return false;
    return write_slot_csv(QString::fromLatin1(names[mode]), slot, current_points());
}

// --- calibration -----------------------------------------------------------------------

rvx_calibration_thread::rvx_calibration_thread(QObject* parent) : QObject(parent) {}
rvx_calibration_thread::~rvx_calibration_thread() = default;

sim_factors acquire_standard(int slot)
{
    process_dsp_sweep();
    if (slot < slot_open || slot > slot_load)
        return {1.0, 1.0};
    const int n = current_points();
    copy_dsp_to_cal(slot, n);
    const int first = std::rand();
    const int second = std::rand();
    const sim_factors f = calibration_factors(first, second);
    // The slot number doubles as the table index of the standard, which the range check above
    // makes valid.
    fill_simulated(slot, sim_cal_rows(slot, n), n, f);
    if (g_debug_mode)
        write_standard_csv(slot);
    return f;
}

bool write_standard_csv(int slot)
{
    static const char* const names[3] = {"RawData/RawData_Cal_Open.csv", "RawData/RawData_Cal_Short.csv",
                                         "RawData/RawData_Cal_50om.csv"};
    if (slot < slot_open || slot > slot_load)
        return false;
    return write_slot_csv(QString::fromLatin1(names[slot]), slot, current_points());
}

void rvx_calibration_thread::do_calibration()
{
    take_over_buffers();
    set_led(true);
    // Read once, so that acquisition, factors and commit all concern the same standard.
    const int slot = g_sweep_slot;
    const sim_factors f = acquire_standard(slot);
    if (slot >= slot_open && slot <= slot_load) {
        scale_factor = f.scale;
        offset_factor = f.offset;
        commit_standard_measured(slot);
        // Tests the flags rather than counting sweeps, so the standards may come in any order, and
        // repeating one while all three are set solves again.
        if (g_cal_std_done[0] && g_cal_std_done[1] && g_cal_std_done[2]) {
            clear_trace_pages();
            if (g_devtest_setting.cal_kit_type != 2) {
                // Standards that do not determine the terms leave the calibration off:
                // neutral terms would read as a valid, flat trace. The screen stores the
                // calibration, or puts the one before back when it cannot.
                commit_calibration_in_force(calculate_abc(1));
            } else {
                // With kit type 2 no terms are solved here; the calibration is put in force
                // directly.
                commit_calibration_in_force(true);
            }
        }
    }
    set_led(false);
    hand_over_buffers();
    emit calibration_done();
}

bool rvx_calibration_thread::write_raw_data()
{
    return write_standard_csv(g_sweep_slot);
}

// --- spectrum --------------------------------------------------------------------------

rvx_spectrum_thread::rvx_spectrum_thread(QObject* parent) : QObject(parent) {}
rvx_spectrum_thread::~rvx_spectrum_thread() = default;

void rvx_spectrum_thread::do_measure()
{
    take_over_buffers();
    set_led(true);
    g_sweep_slot = slot_spectrum;
    const int first = std::rand();
    const int second = std::rand();
    const sim_factors f = spectrum_factors(first, second);
    // The trace always has the table's 551 points, whatever the current sweep point count.
    for (int i = 0; i < k_sim_spectrum_rows; ++i) {
        // A table level of -40 with draws 2 and 3 (scale 0.9, offset 0.7) gives -40 * 0.9 * 2.5 +
        // 0.7 = -89.3.
        const double level = simulated_spectrum_table[i] * f.scale * 2.5 + f.offset;
        g_trace_pages[0][5][i] = level;
        g_trace_pages[2][5][i] = level;
    }
    g_trace_measured[5] = 1;
    derive_spectrum_axis();
    set_led(false);
    hand_over_buffers();
    emit measure_done();
}
