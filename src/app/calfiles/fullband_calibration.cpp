#include "app/calfiles/fullband_calibration.h"

#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_data_rule.h"
#include "app/base/csv_number_text.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "engine/engine_calibration.h"
#include "engine/engine_spline.h"

#include <QtGlobal>

#include <gsl/gsl_complex.h>
#include <gsl/gsl_matrix.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace fullband_kit;

// ---------------------------------------------------------------------------------------
// Stored full-band calibration

namespace {
// Narrows [start, stop] into the file's grid.
void clamp_range(const ecal_file& f, double* start, double* stop)
{
    if (f.sf > *start)
        *start = f.sf;
    if (*stop > f.ef)
        *stop = f.ef;
}

// The file points a sweep from start to stop draws on: the first of them (lo) and their
// frequencies. The file's points lie evenly from sf to ef; the points around the sweep
// range are interpolated at their own frequencies, so the values stay on their
// frequencies.
struct file_window {
    int lo = 0;
    std::vector<double> x;
};

file_window window_of(const ecal_file& f, double start, double stop)
{
    file_window w;
    if (f.m == 1) {
        w.x.assign(1, f.sf);
        return w;
    }
    int first = 0, last = 0;
    ecal_point_span(f.m, f.sf, f.ef, start, stop, &first, &last);
    // One point beyond the span covers the stop frequency, which lies past point L.
    const int hi = std::min(last + 1, f.m - 1);
    w.lo = std::min(first, hi - 1);
    const double step = (f.ef - f.sf) / (f.m - 1);
    w.x.resize(static_cast<size_t>(hi - w.lo + 1));
    for (size_t j = 0; j < w.x.size(); ++j)
        w.x[j] = f.sf + step * (w.lo + static_cast<int>(j));
    return w;
}

// The file's values of one column (a term's part) at the n sweep frequencies.
void resample_column(const ecal_file& f, const std::vector<double>& column, double start, double stop,
                     int n, double* out)
{
    const file_window w = window_of(f, start, stop);
    resample_curve(w.x.data(), &column[static_cast<size_t>(w.lo)], static_cast<int>(w.x.size()), start, stop, n,
                   out);
}

constexpr double k_radians_per_degree = 3.14159265358979323846 / 180.0;

// A reflection of the T file (its real and imaginary columns) at the n sweep
// frequencies, as a reflection goes between its points: its modulus and its phase the
// short way round (resample_curve). A kit's open and short turn on the unit circle with
// frequency; their parts splined apart would leave it by up to 2e-4 between the points
// of a kit of 360 degrees per GHz, and the calibration data rule would refuse the
// calibration they give.
void resample_file_reflection(const ecal_file& f, int k, double start, double stop, int n, double* re, double* im)
{
    const file_window w = window_of(f, start, stop);
    const int count = static_cast<int>(w.x.size());
    const auto& re_in = f.columns[static_cast<size_t>(2 * k)];
    const auto& im_in = f.columns[static_cast<size_t>(2 * k + 1)];
    std::vector<double> modulus(static_cast<size_t>(count)), phase(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        const cplx z(re_in[static_cast<size_t>(w.lo + j)], im_in[static_cast<size_t>(w.lo + j)]);
        modulus[static_cast<size_t>(j)] = std::abs(z);
        const double deg = std::arg(z) / k_radians_per_degree;
        phase[static_cast<size_t>(j)] = deg < 0.0 ? deg + 360.0 : deg;
    }
    std::vector<double> phase_out(static_cast<size_t>(n));
    resample_curve(w.x.data(), modulus.data(), count, start, stop, n, re);
    resample_curve(w.x.data(), phase.data(), count, start, stop, n, phase_out.data(), curve_kind::phase_deg);
    for (int i = 0; i < n; ++i) {
        const double r = re[i];
        const double theta = phase_out[static_cast<size_t>(i)] * k_radians_per_degree;
        re[i] = r * std::cos(theta);
        im[i] = r * std::sin(theta);
    }
}

// Standard s of the X file (its phase, magnitude and gain columns) at the n sweep
// frequencies, re-derived as a standard is (resample_standard): the level whole, the
// gain never splined across its step.
void resample_file_standard(const ecal_file& f, int s, double start, double stop, int n, double* const (&out)[3])
{
    const file_window w = window_of(f, start, stop);
    const auto column = [&](int c) { return &f.columns[static_cast<size_t>(s * 3 + c)][static_cast<size_t>(w.lo)]; };
    resample_standard(w.x.data(), {column(col_phase), column(col_magnitude), column(col_gain)},
                      static_cast<int>(w.x.size()), start, stop, n,
                      {out[col_phase], out[col_magnitude], out[col_gain]});
}

// Takes over the checked pair of files for the sweep range [start, stop]: the kit's and
// the standards' terms into `terms`, the raw standards, the module and the sweep in force.
void take_ecal(const ecal_file& t, const ecal_file& x, double start, double stop, calibration_terms& terms)
{
    const int n = current_points();
    std::vector<double> re(static_cast<size_t>(n)), im(static_cast<size_t>(n));
    for (int k = 0; k < 3; ++k) {
        resample_file_reflection(t, k, start, stop, n, re.data(), im.data());
        terms.t[k].reset(make_term_vector(re.data(), im.data(), n));
    }
    // Each standard's sweep whole: the points past the sweep zeroed.
    std::vector<double> columns[3];
    for (std::vector<double>& column : columns)
        column.resize(k_raw_points);
    for (int s = 0; s < 3; ++s) {
        for (std::vector<double>& column : columns)
            std::fill(column.begin(), column.end(), 0.0);
        double* const cols[3] = {columns[0].data(), columns[1].data(), columns[2].data()};
        resample_file_standard(x, s, start, stop, n, cols);
        for (int c = 0; c < 3; ++c)
            store_raw_sweep(s, c, cols[c], k_raw_points);
    }
    for (int k = 0; k < 3; ++k) {
        resample_column(x, x.columns[static_cast<size_t>(9 + 2 * k)], start, stop, n, re.data());
        resample_column(x, x.columns[static_cast<size_t>(10 + 2 * k)], start, stop, n, im.data());
        terms.x[k].reset(make_term_vector(re.data(), im.data(), n));
    }
    // The measured (X) file names the module.
    g_ecal_id = x.id;
    set_sweep_in_force(start, stop, g_signal_setting.points_index);
}

// The sweep range narrowed into the pair's grids; false when nothing is left.
bool ecal_sweep_range(const ecal_file& t, const ecal_file& x, double* start, double* stop)
{
    *start = g_signal_setting.start_freq;
    *stop = g_signal_setting.stop_freq;
    clamp_range(t, start, stop);
    clamp_range(x, start, stop);
    // The edges in force keep six digits: a grid edge of more (a hand-edited file) is
    // rounded into the grid, never out of it.
    *start = as_written_at_least(*start);
    *stop = as_written_at_most(*stop);
    // What is left must be a sweep the settings keep (a sliver of a grid is none).
    if (!stored_sweep_ok(*start, *stop, g_signal_setting.points_index)) {
        qWarning("stored calibration refused: it leaves no sweep of the requested one");
        return false;
    }
    return true;
}
// The real and imaginary parts of the three vectors of a term set, 6 columns of n; false
// when one holds another point count.
bool term_columns(const gsl_matrix_complex* const (&set)[3], int n, std::vector<double>* out)
{
    out->assign(static_cast<size_t>(6 * n), 0.0);
    for (int k = 0; k < 3; ++k) {
        if (term_length(set[k]) != n)
            return false;
        for (int i = 0; i < n; ++i) {
            const gsl_complex z = gsl_matrix_complex_get(set[k], static_cast<size_t>(i), 0);
            (*out)[static_cast<size_t>(2 * k * n + i)] = GSL_REAL(z);
            (*out)[static_cast<size_t>((2 * k + 1) * n + i)] = GSL_IMAG(z);
        }
    }
    return true;
}

// The calibration data rule on the calibration in force (raw standards and terms of
// the current sweep), against the kit the terms were solved with: the T file's, as
// resampled for the sweep (a module's standards need not be ideal).
bool current_calibration_usable()
{
    const int n = current_points();
    if (n > k_raw_points)
        return false;
    std::vector<double> raw(static_cast<size_t>(9 * n)), terms, kit;
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 3; ++c)
            std::copy_n(g_cal_raw[s][c], n, &raw[static_cast<size_t>((s * 3 + c) * n)]);
    return term_columns(g_abc_terms, n, &terms) && term_columns(g_t_terms, n, &kit)
           && calibration_data_usable(raw.data(), terms.data(), n, kit.data());
}

} // namespace

bool load_ecal_data()
{
    forget_kit_files_refusal();
    ecal_file t, x;
    const bool t_ok = read_kit_t_file(&t);
    const bool x_ok = read_kit_x_file(&x);
    double start = 0.0, stop = 0.0;
    if (!t_ok || !x_ok || !ecal_pair_matches(t, x) || !ecal_sweep_range(t, x, &start, &stop))
        return false;
    calibration_backup backup;
    calibration_terms terms = calibration_terms_in_force();
    take_ecal(t, x, start, stop, terms);
    // The measured standards from their raw sweeps, the kit model as the T file stored
    // it: the manual kit's phases, whatever they are now, are no part of this kit, so the
    // same two files give the same terms whatever was chosen in between.
    calculate_x1x2x3(terms);
    const bool solved = calculate_abc(terms, 0);
    commit_calibration_terms(std::move(terms));
    if (solved && current_calibration_usable())
        return true;
    // Standards that do not determine the terms are no calibration: keep the one in force.
    qWarning("stored calibration refused: its standards do not determine the error terms");
    backup.restore();
    return false;
}


bool stored_kit_standards(double start, double stop, int n, std::vector<double>* kit)
{
    ecal_file t;
    if (n < 1 || !read_kit_t_file(&t) || start < t.sf || stop > t.ef)
        return false;
    kit->assign(static_cast<size_t>(6 * n), 0.0);
    for (int k = 0; k < 3; ++k)
        resample_file_reflection(t, k, start, stop, n, &(*kit)[static_cast<size_t>(2 * k * n)],
                                 &(*kit)[static_cast<size_t>((2 * k + 1) * n)]);
    return true;
}
