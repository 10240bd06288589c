/*
 * Turns raw points of the three standards into drawable curves, and calibration terms into the two
 * text files that store them. curve_x and curve_levels both take their length from
 * curve_sample_count, so abscissae and levels pair up index by index. term_values unpacks a GSL
 * vector into the array type the kit text builders take; these build each file in memory behind a
 * common header, and write_kit_files then stores the two in a fixed order. The rest finds the
 * module's port name and picks the look of a calibration state. Nothing is kept here between
 * calls.
 */
#include "calibration/calibration_core.h"

#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/file_io.h"
#include "app/base/refused_files.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "engine/engine_calibration.h"
#include "shell/services/shell_files.h"

#include <QList>
#include <QRandomGenerator>

#include <gsl/gsl_matrix.h>

#include <algorithm>
#include <cmath>

namespace calibration_core {

int curve_sample_count(int n)
{
    return n <= 550 ? n + 2 : n;
}

// The step is span / n, not span / (n - 1), so sample n falls on the axis end: with n = 137 and a
// span of 137 the samples run from 0 to 138. Above 550 points the last sample stays one step short
// of the span.
QVector<double> curve_x(double span, int n)
{
    const int m = curve_sample_count(n);
    QVector<double> x(m);
    for (int i = 0; i < m; ++i)
        x[i] = i * (span / n);
    return x;
}

double curve_level(double magnitude, double gain_db)
{
    double v = raw_level(magnitude, gain_db);
    // The negated test also catches a NaN, which v <= 0.0 would let through to the logarithm.
    if (!(v > 0.0))
        v = 0.00001;
    return 10.0 - 10.0 * std::log10(v);
}

void remove_spikes(double* y, int n)
{
    for (int i = 1; i <= n - 3; ++i)
        if (std::fabs(y[i] - y[i - 1]) > 3.0 && std::fabs(y[i] - y[i + 1]) > 3.0)
            y[i] = (y[i - 1] + y[i + 1]) * 0.5;
}

// The sums read values this loop has already smoothed to the left of the centre, so the result
// leans on them: a lone 16 at point 3 among zeros becomes 4, and point 4 then gets 3 * 4 / 16 =
// 0.75, not 3. The weights add up to 16, so a flat curve keeps its level.
void smooth_levels(double* y, int n)
{
    for (int k = 6; k < n; ++k)
        y[k - 3] = (y[k - 6] + 2 * y[k - 5] + 3 * y[k - 4] + 4 * y[k - 3] + 3 * y[k - 2] + 2 * y[k - 1] + y[k])
            * 0.0625;
}

QVector<double> curve_levels(const double* magnitude, const double* gain, int n, bool smooth)
{
    const int m = curve_sample_count(n);
    QVector<double> y(m);
    for (int i = 0; i < m; ++i) {
        // Past the last point the curve repeats the sweep backwards (point n is point
        // n-1, n+1 is n-2), so that it reaches the end of the axis.
        const int from = i < n ? i : std::max(0, 2 * n - 1 - i);
        y[i] = curve_level(magnitude[from], gain[from]);
    }
    // Spikes go first, or the smoothing would spread each over its neighbours. Both steps get n,
    // not m, so the mirrored samples keep their unsmoothed levels.
    if (smooth && n > 3)
        remove_spikes(y.data(), n);
    if (smooth && n > 6)
        smooth_levels(y.data(), n);
    return y;
}

bool offered_points_index(int points_index)
{
    return points_index >= 0 && points_index <= 3;
}

// The pointer must be null or a gsl_matrix_complex, as the cast cannot check it. Only column 0 is
// read; null gives n zeros, a negative n an empty array.
QVector<cplx> term_values(const void* gsl_term, int n)
{
    QVector<cplx> out(std::max(n, 0), cplx(0.0, 0.0));
    const auto* m = static_cast<const gsl_matrix_complex*>(gsl_term);
    if (!m)
        return out;
    const int rows = std::min(int(m->size1), n);
    for (int i = 0; i < rows; ++i) {
        const gsl_complex z = gsl_matrix_complex_get(m, i, 0);
        out[i] = cplx(GSL_REAL(z), GSL_IMAG(z));
    }
    return out;
}

QVector<double> sweep_axis(double start, double stop, int n)
{
    QVector<double> f(std::max(n, 0));
    fill_sweep_frequencies(start, stop, n, f.data());
    return f;
}

namespace {
// The text goes in unquoted, so a comma or line break inside it would shift the fields after it.
void add_field(QByteArray& out, const QString& text)
{
    out += text.toUtf8();
    out += ',';
}
void add_number(QByteArray& out, double v)
{
    add_field(out, csv_number(v));
}
void add_complex(QByteArray& out, const cplx& z)
{
    add_number(out, z.real());
    add_number(out, z.imag());
}
} // namespace

// The number drops its leading zeros, so it is padded to a fixed width: 255 becomes
// 00000000000000ff. Call it once per pair and hand the same text to both files.
QString new_kit_pair_stamp()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, QLatin1Char('0'));
}

QByteArray kit_file_header(const QString& id, const QString& stamp, int n, double start, double stop)
{
    QByteArray out;
    add_field(out, id);
    // Without a stamp the field is left out, not written empty: the first line is "id," and not
    // "id,,".
    if (!stamp.isEmpty())
        add_field(out, stamp);
    out += '\n';
    add_field(out, QString::number(n));
    out += '\n';
    add_number(out, start);
    out += '\n';
    add_number(out, stop);
    out += '\n';
    return out;
}

QByteArray kit_t_file_text(const QString& id, const QString& stamp, double start, double stop,
                           const QVector<cplx>& t1, const QVector<cplx>& t2, const QVector<cplx>& t3)
{
    // The shortest vector sets the count, so the header's number matches the lines that follow and
    // no index runs past an end.
    const int n = std::min({t1.size(), t2.size(), t3.size()});
    QByteArray out = kit_file_header(id, stamp, n, start, stop);
    for (int i = 0; i < n; ++i) {
        add_complex(out, t1[i]);
        add_complex(out, t2[i]);
        add_complex(out, t3[i]);
        out += '\n';
    }
    return out;
}

QByteArray kit_x_file_text(const QString& id, const QString& stamp, double start, double stop,
                           const double (*raw)[4][1536], const QVector<cplx>& x1, const QVector<cplx>& x2,
                           const QVector<cplx>& x3)
{
    // The count is also held to 1536, the length of a raw column. Each line has 15 numbers: three
    // raw columns for each of three slots, then three complex terms; the fourth raw column is not
    // written.
    const int n = std::min({x1.size(), x2.size(), x3.size(), 1536});
    QByteArray out = kit_file_header(id, stamp, n, start, stop);
    for (int i = 0; i < n; ++i) {
        for (int slot = 0; slot < 3; ++slot)
            for (int column = 0; column < 3; ++column)
                add_number(out, raw[slot][column][i]);
        add_complex(out, x1[i]);
        add_complex(out, x2[i]);
        add_complex(out, x3[i]);
        out += '\n';
    }
    return out;
}

write_result write_kit_files(const QString& dir, const QByteArray& t_text, const QByteArray& x_text)
{
    const QString t_path = dir + k_ecal_t_file;
    const QString x_path = dir + k_ecal_x_file;
    // The old kit file must be read before the write below replaces it, as this copy is all there
    // is to put back.
    QByteArray old_t;
    // A file larger than any kit file is none to put back.
    const bool had_t
        = bool(read_file_within(t_path, k_cal_file_max_bytes, &old_t));
    // A failure here ends the call with the measured file not yet touched, so the old pair still
    // stands.
    const write_result t_written = write_file_whole(t_path, t_text);
    if (!t_written)
        return t_written;
    const write_result x_written = write_file_whole(x_path, x_text);
    if (x_written)
        return x_written;
    // A kit file beside measurements of another run would make a wrong calibration:
    // put the pair back as it was. The user is told why the measured file failed, not
    // how the putting back went.
    if (had_t)
        write_file_whole(t_path, old_t);
    else
        remove_file_checked(t_path);
    return x_written;
}

// The break leaves only the inner loop, so a later line overrides an earlier one: "ttyA,x"
// followed by ",ttyB" gives ttyB. Spaces are not trimmed and count as part of a field.
QByteArray port_from_ini(const QByteArray& text, const QByteArray& current)
{
    QByteArray name = current;
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        // Without this a blank line ending in CR LF would hold the field "\r" and replace the port
        // name found before it.
        if (line.endsWith('\r'))
            line.chop(1);
        for (const QByteArray& field : line.split(',')) {
            if (!field.isEmpty()) {
                name = field;
                break;
            }
        }
    }
    return name;
}

QByteArray port_from_file(const QString& path, const QByteArray& current)
{
    QByteArray text;
    const bounded_read read = read_file_within(path, k_small_file_max_bytes, &text);
    note_refused_file(path, read, QT_TRANSLATE_NOOP("QObject", "The module's port in force is kept; the file is kept as it is"));
    return read ? port_from_ini(text, current) : current;
}

QColor cal_state_color(bool on, int mode)
{
    return on ? pass_color(mode) : fail_color(mode);
}

QString cal_state_style(bool on, int mode)
{
    return pass_fail_style(on, mode);
}

QString cal_state_dot(bool on, int mode)
{
    // The light green of the dark schemes is lost on the light window. A state not done
    // is a ring, a done one a filled dot: a red dot and a green one of one lightness
    // (1.25:1) read as one to a red-green blind eye.
    const bool light_window = !is_dark_scheme(mode);
    if (!on)
        return light_window ? QStringLiteral(":photo-ps/StateRingLight.png") : QStringLiteral(":photo-ps/StateRingDark.png");
    // The suffix of the ring pictures follows the window, that of the dots does not: the light
    // window takes GreenDotDark.
    return light_window ? QStringLiteral(":photo-ps/GreenDotDark.png") : QStringLiteral(":photo-ps/GreenDot0.png");
}

} // namespace calibration_core
