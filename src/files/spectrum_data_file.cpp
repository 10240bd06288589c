#include "files/spectrum_data_file.h"

#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"

#include <QStringList>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <vector>

namespace spectrum_data_file {

namespace {
const char* const k_detectors[4] = {"Pos Peak", "Neg Peak", "RMS", "Sample"};
const char* const k_triggers[3] = {"Free", "Single", "Video"};
const char* const k_traces[6] = {"Clear White", "Max Hold", "Min Hold", "Video Avg", "Power Avg", "Freeze"};
const QString k_tag = QStringLiteral("Spectrum");
constexpr int k_header_lines = 30;
constexpr int k_spectrum_mode = 5;

// Six decimals (1 Hz): the closest points, 1 MHz / 550 apart, each keep a frequency of
// their own, which six significant digits lose above 1000 MHz.
QString frequency_text(double mhz)
{
    return QString::number(mhz, 'f', 6);
}

QString name_of(const char* const* names, int count, int index)
{
    return QString::fromLatin1(names[index >= 0 && index < count ? index : 0]);
}

// Index of the first name occurring anywhere in the field, without regard to case.
int index_in(const char* const* names, int count, const QString& field)
{
    for (int i = 0; i < count; ++i)
        if (field.contains(QLatin1String(names[i]), Qt::CaseInsensitive))
            return i;
    return 0;
}

const QStringList& header_keys()
{
    static const QStringList keys = {
        QStringLiteral("File Name:"),           QStringLiteral("Start Frequency:"),
        QStringLiteral("Stop Frequency:"),      QStringLiteral("Center Frequency:"),
        QStringLiteral("Span:"),                QStringLiteral("RBW:"),
        QStringLiteral("VBW:"),                 QStringLiteral("OffsetdB:"),
        QStringLiteral("Scan Time:"),           QStringLiteral("Detector Type:"),
        QStringLiteral("Trigger Type:"),        QStringLiteral("Trace Type:"),
        QStringLiteral("Unit Type:"),           QStringLiteral("Grid Type:"),
        QStringLiteral("Points:"),              QStringLiteral("ACP_MainChnBW:"),
        QStringLiteral("ACP_AdjChnBW:"),        QStringLiteral("ACP_ChnSpacing:"),
        QStringLiteral("ChnPwr_IntegrationBW:"), QStringLiteral("ChnPwr_ChnPwrSpan:"),
        QStringLiteral("OBW_MaxHold:"),         QStringLiteral("OBW_Span:"),
        QStringLiteral("OBW_PwrRatio:"),        QStringLiteral("EBW_MaxHold:"),
        QStringLiteral("EBW_Span:"),            QStringLiteral("EBW_XdB:"),
        QStringLiteral("CNRatio_OffsetFrq:"),   QStringLiteral("CNRatio_NoiseBW:"),
        QStringLiteral("CNRatio_CarrierBW:"),   QStringLiteral("Date Time:")};
    return keys;
}

// The numeric fields of lines 2..9, in file order.
std::vector<double*> sweep_fields(spectrum_setting& s)
{
    return {&s.start_freq, &s.stop_freq, &s.center_freq, &s.span_freq,
            &s.rbw,        &s.vbw,       &s.offset_db,   &s.scan_time};
}

// The numeric fields of lines 16..29, in file order.
std::vector<double*> function_fields(spectrum_setting& s)
{
    return {&s.acp_main_chn_bw, &s.acp_adj_chn_bw,     &s.acp_chn_spacing,   &s.chnpwr_integration_bw,
            &s.chnpwr_span,     &s.obw_max_hold,       &s.obw_span,          &s.obw_pwr_ratio,
            &s.ebw_max_hold,    &s.ebw_span,           &s.ebw_xdb,           &s.cnratio_offset_frq,
            &s.cnratio_noise_bw, &s.cnratio_carrier_bw};
}
} // namespace

QString detector_name(int index)
{
    return name_of(k_detectors, 4, index);
}

QString trigger_name(int index)
{
    return name_of(k_triggers, 3, index);
}

QString trace_name(int index)
{
    return name_of(k_traces, 6, index);
}

QByteArray file_text(const QString& date_time)
{
    spectrum_setting s = g_spectrum_setting;
    QStringList values;
    values << k_tag;
    for (double* v : sweep_fields(s))
        values << csv_number(*v);
    values << detector_name(s.detector_type_idx) << trigger_name(s.trigger_type_idx)
           << trace_name(s.trace_type_idx) << QString::number(s.unit_type_idx)
           << QString::number(s.grid_type_idx) << QString::number(g_spectrum_points);
    for (double* v : function_fields(s))
        values << csv_number(*v);
    values << date_time;
    QByteArray out;
    for (int i = 0; i < k_header_lines; ++i)
        out += header_keys()[i].toLatin1() + ',' + values[i].toLatin1() + '\n';
    for (int i = 0; i < g_spectrum_points; ++i)
        out += frequency_text(g_x_axis[i]).toLatin1() + ','
               + csv_number(g_trace_pages[0][k_spectrum_mode][i]).toLatin1() + ",\n";
    return out;
}

bool write_file(const QString& path, const QString& date_time)
{
    return bool(data_file::write_text(path, file_text(date_time)));
}

int max_lines()
{
    return k_header_lines + g_spectrum_points;
}

data_file::import_status import_file(const QString& path, data_file::refusal* why)
{
    QVector<QStringList> rows;
    const data_file::import_status read = data_file::read_rows(path, 3, max_lines(), &rows, why);
    if (read != data_file::imported)
        return read;
    if (data_file::text_at(rows, 0, 1) != k_tag)
        return data_file::wrong_type;
    if (!data_file::keys_match(rows, 0, header_keys(), why) || data_file::has_empty_field(rows, why))
        return data_file::incomplete;
    // A whole header and not one row holds no trace, which is what it is told as.
    if (data_file::data_row_count(rows, k_header_lines) == 0)
        return data_file::no_rows;
    if (rows.size() < k_header_lines + g_spectrum_points)
        return data_file::refuse_row_count(why, k_header_lines, std::max(0, int(rows.size()) - k_header_lines),
                                           g_spectrum_points);

    spectrum_setting s = g_spectrum_setting;
    // The first value that is no number, as a line and field; row -1 while all are.
    int bad_row = -1;
    int bad_field = 0;
    const auto number = [&rows, &bad_row, &bad_field](int row, int field) {
        bool ok = false;
        const double v = csv_cell_number(rows, row, field, &ok);
        if (!ok && bad_row < 0) {
            bad_row = row;
            bad_field = field;
        }
        return v;
    };
    // A value of more digits than the program writes (a hand-edited header) comes in as
    // the settings will keep it, and is judged so.
    int line = 1;
    for (double* v : sweep_fields(s))
        *v = as_written(number(line++, 1));
    s.detector_type_idx = index_in(k_detectors, 4, data_file::text_at(rows, 9, 1));
    s.trigger_type_idx = index_in(k_triggers, 3, data_file::text_at(rows, 10, 1));
    s.trace_type_idx = index_in(k_traces, 6, data_file::text_at(rows, 11, 1));
    const double unit = number(12, 1);
    const double grid = number(13, 1);
    line = 15;
    for (double* v : function_fields(s))
        *v = as_written(number(line++, 1));
    std::vector<double> frequencies(static_cast<size_t>(g_spectrum_points));
    std::vector<double> levels(static_cast<size_t>(g_spectrum_points));
    // A level no receiver gives is a damaged file, whatever its header says; the file
    // names which.
    const value_range level_range = stored_spectrum_level_range();
    for (int i = 0; i < g_spectrum_points; ++i) {
        frequencies[static_cast<size_t>(i)] = number(k_header_lines + i, 0);
        if (!data_file::number_in_range(rows, k_header_lines + i, 1, level_range.lowest, level_range.highest,
                                        &levels[static_cast<size_t>(i)], why))
            return data_file::incomplete;
    }
    // So is a frequency column no sweep can have.
    if (bad_row >= 0)
        return data_file::refuse_value(why, rows, bad_row, bad_field);
    if (!spectrum_axis_ok(frequencies.data(), g_spectrum_points))
        return data_file::refuse_not_a_sweep(why, k_header_lines);
    // The settings loader refuses the same sweeps at the next start.
    if (!stored_spectrum_sweep_ok(s.start_freq, s.stop_freq, s.center_freq, s.span_freq, s.rbw, s.vbw))
        return data_file::out_of_range;
    // A bandwidth between list entries comes in as its entry: the screen shows and
    // measures with the one value.
    s.rbw = spectrum_rbw_entry(s.rbw);
    s.vbw = spectrum_vbw_entry(s.vbw);
    // The unit and grid indexes pick entries of the screen's tables.
    if (!(unit >= 0.0 && unit < 4.0))
        return data_file::refuse_value(why, rows, 12, 1, 0, 3);
    if (!(grid >= 0.0 && grid < 3.0))
        return data_file::refuse_value(why, rows, 13, 1, 0, 2);
    s.unit_type_idx = static_cast<int>(std::trunc(unit));
    s.grid_type_idx = static_cast<int>(std::trunc(grid));
    // The other settings the header brings (offset, sweep time, the measurement
    // functions' values) by the ranges the settings loader keeps them to at the next start.
    if (!spectrum_setting_storable(s))
        return data_file::out_of_range;

    g_spectrum_setting = s;
    for (int i = 0; i < g_spectrum_points; ++i) {
        g_trace_pages[0][k_spectrum_mode][i] = levels[static_cast<size_t>(i)];
        g_trace_pages[2][k_spectrum_mode][i] = levels[static_cast<size_t>(i)];
    }
    g_trace_measured[k_spectrum_mode] = 1;
    // Each level stays with the frequency the file gives it, whatever the header's
    // range would make of that row: a save right after writes the same rows again.
    derive_spectrum_axis(frequencies.data());
    return data_file::imported;
}

} // namespace spectrum_data_file
