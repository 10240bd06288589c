/*
 * Finds which calibration kit a set of correction terms was solved against, by building each
 * candidate kit's standards over the sweep and testing whether the terms turn the raw sweeps into
 * them. Raw sweeps, terms and standards pass between the functions as flat columns of n values, in
 * the layout calibration_data_rule.h sets. The same test, run on the calibration in force, tells
 * whether the manual kit now set still fits it.
 */
#include "app/calfiles/calibration_kit_match.h"

#include "app/calfiles/calibration_data_rule.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"

#include <gsl/gsl_complex.h>
#include <gsl/gsl_matrix.h>

// Empty when n < 1, so a caller checks that before using the data. With n = 201, the short's
// imaginary part at point 5 lies at (2 * 1 + 1) * 201 + 5 = 608.
std::vector<double> manual_kit_standards(double start, double stop, int n, double open_phase, double short_phase)
{
    if (n < 1)
        return {};
    std::vector<double> freq(static_cast<size_t>(n));
    fill_sweep_frequencies(start, stop, n, freq.data());
    std::vector<cplx> t[3];
    for (auto& column : t)
        column.resize(static_cast<size_t>(n));
    kit_model(freq.data(), n, open_phase, short_phase, t[0].data(), t[1].data(), t[2].data());
    std::vector<double> kit(static_cast<size_t>(6 * n));
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < n; ++i) {
            kit[static_cast<size_t>(2 * s * n + i)] = t[s][static_cast<size_t>(i)].real();
            kit[static_cast<size_t>((2 * s + 1) * n + i)] = t[s][static_cast<size_t>(i)].imag();
        }
    return kit;
}

// The first kit that fits wins: default, then user phases, then the stored electronic kit.
calibration_kit kit_reproducing_terms(const double* raw, const double* terms, double start, double stop, int n)
{
    const auto solved_with = [&](const std::vector<double>& kit) {
        return !kit.empty() && calibration_terms_solved_with_kit(raw, terms, n, kit.data());
    };
    if (solved_with(manual_kit_standards(start, stop, n, k_default_kit.open_phase, k_default_kit.short_phase)))
        return k_default_kit;
    // The phases the user typed last, under whichever type: the electronic kit leaves
    // them in force, and a Default kit put in force keeps them aside.
    const calibration_kit user = user_defined_kit();
    // User phases equal to the default ones would make the standards that have just failed, so
    // they are not tried again.
    if (!same_calibration_kit(user, {1, k_default_kit.open_phase, k_default_kit.short_phase})
        && solved_with(manual_kit_standards(start, stop, n, user.open_phase, user.short_phase)))
        return user;
    std::vector<double> electronic;
    if (stored_kit_standards(start, stop, n, &electronic) && solved_with(electronic))
        return {k_cal_kit_electronic, 0.0, 0.0};
    return {k_cal_kit_unknown, 0.0, 0.0};
}

calibration_kit kit_taken_with_terms(const calibration_kit& found, const calibration_kit& in_force)
{
    if (found.type != k_cal_kit_unknown)
        return found;
    // With no kit found, a manual kit in force stays, but an electronic one gives way to the
    // default.
    return in_force.type != k_cal_kit_electronic ? in_force : k_default_kit;
}

// True also when there is nothing to test; false means the manual phases in force do not reproduce
// the terms.
bool kit_in_force_reproduces_calibration()
{
    if (!g_cal_on || g_devtest_setting.cal_kit_type == k_cal_kit_electronic)
        return true;
    const int n = current_points();
    if (n < 1 || n > k_raw_points)
        return true;
    for (const gsl_matrix_complex* term : g_abc_terms)
        if (term_length(term) != n)
            return true; // no calibration of this sweep: nothing for a standard to join
    std::vector<double> raw(static_cast<size_t>(9 * n)), terms(static_cast<size_t>(6 * n));
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < n; ++i)
                raw[static_cast<size_t>((3 * s + c) * n + i)] = g_cal_raw[s][c][i];
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < n; ++i) {
            const gsl_complex z = gsl_matrix_complex_get(g_abc_terms[k], static_cast<size_t>(i), 0);
            terms[static_cast<size_t>(2 * k * n + i)] = GSL_REAL(z);
            terms[static_cast<size_t>((2 * k + 1) * n + i)] = GSL_IMAG(z);
        }
    const std::vector<double> kit = manual_kit_standards(g_signal_setting.start_freq, g_signal_setting.stop_freq, n,
                                                         g_devtest_setting.cal_open_phase,
                                                         g_devtest_setting.cal_short_phase);
    // Compared as complex values: manual kits differ only in phase, which a test of modulus would
    // miss. The kit is not empty here, as n >= 1 was checked above.
    return calibration_terms_solved_with_kit(raw.data(), terms.data(), n, kit.data());
}
