#include "files/pm_data_file.h"

#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

#include <QFileInfo>
#include <QPointF>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <iterator>
#include <vector>

namespace pm_data_file {

namespace {
const char* const k_band_names[11] = {"CDMA800",      "GSM900",   "EGSM900",  "954~960MHz",
                                      "GSM1800",      "1840~1850MHz", "CDMA1900", "TD-SCDMA",
                                      "CDMA2000",     "WCDMA",    "WLAN2.4G"};
// The header's eight lines and the heading line come before the first sample.
constexpr int k_first_data_line = 9;
// Exactly five characters each: the blanks are part of the text.
const char* const k_time_spans[4] = {"0.1us", "1us  ", "15us ", "150us"};

const QStringList& header_keys()
{
    static const QStringList keys = {
        QStringLiteral("File Name:"),    QStringLiteral("Band:"),
        QStringLiteral("Mode:"),         QStringLiteral("Interval(s):"),
        QStringLiteral("Total Time(s):"), QStringLiteral("Time Span:"),
        QStringLiteral("CCDF Threshold(dBm):"), QStringLiteral("Date Time:")};
    return keys;
}

struct column_set {
    QStringList headings;
    std::vector<int> series;
};

// Columns of a TPM/DPM file in Normal (burst false) or Burst mode.
column_set columns_of(int dev_type, bool burst)
{
    if (dev_type == 0 && !burst)
        return {{QStringLiteral("Average Power"), QStringLiteral("Peak Power"),
                 QStringLiteral("Crest Factor"), QStringLiteral("CCDF")},
                {0, 2, 3, 4}};
    if (dev_type == 0)
        return {{QStringLiteral("Burst Power"), QStringLiteral("Peak Power"),
                 QStringLiteral("Duty Cycle")},
                {6, 7, 8}};
    if (dev_type == 1 && !burst)
        return {{QStringLiteral("Forward Power"), QStringLiteral("Reflected Power"),
                 QStringLiteral("Peak Power")},
                {0, 1, 2}};
    if (dev_type == 1)
        return {{QStringLiteral("Burst Power")}, {6}};
    return {};
}
} // namespace

QString type_tag(int dev_type)
{
    static const char* const tags[3] = {"TPM", "DPM", "SPM"};
    return dev_type >= 0 && dev_type < 3 ? QString::fromLatin1(tags[dev_type]) : QString();
}

QByteArray file_text(const QString& date_time)
{
    const pm_setting& p = g_pm_setting;
    QByteArray out;
    const auto header = [&out](int line, const QString& value) {
        out += header_keys()[line].toLatin1() + ',' + value.toLatin1() + '\n';
    };
    header(0, type_tag(p.dev_type_idx));
    header(1, p.frq_type_idx == 0 && p.frq_idx >= 0 && p.frq_idx < 11
                  ? QString::fromLatin1(k_band_names[p.frq_idx])
                  : csv_number(p.frq));
    header(2, p.mode_idx == 1 ? QStringLiteral("Burst") : QStringLiteral("Normal"));
    header(3, QString::number(p.plot_interval));
    header(4, QString::number(p.plot_total_seconds));
    header(5, QString::fromLatin1(k_time_spans[p.time_span_idx >= 0 && p.time_span_idx < 4 ? p.time_span_idx : 0]));
    header(6, csv_number(p.ccdf_threshold));
    header(7, date_time);
    const column_set cols = columns_of(p.dev_type_idx, p.mode_idx == 1);
    if (cols.series.empty())
        return out;
    for (const QString& h : cols.headings)
        out += h.toLatin1() + ',';
    out += '\n';
    const int rows = row_count();
    for (int k = 0; k < rows; ++k) {
        for (int s : cols.series)
            out += csv_number(g_pm_series[s][k].y()).toLatin1() + ',';
        out += '\n';
    }
    return out;
}

int row_count()
{
    const column_set cols = columns_of(g_pm_setting.dev_type_idx, g_pm_setting.mode_idx == 1);
    if (cols.series.empty())
        return 0;
    int rows = g_pm_series[cols.series[0]].size();
    for (int s : cols.series)
        rows = std::min(rows, g_pm_series[s].size());
    return rows;
}

bool write_file(const QString& path, const QString& date_time)
{
    return bool(data_file::write_text(path, file_text(date_time)));
}

int max_lines()
{
    return k_first_data_line + k_pm_max_samples;
}

bool trend_recorded(const QVector<QPointF> (&series)[10])
{
    return std::any_of(std::begin(series), std::end(series), [](const QVector<QPointF>& s) { return !s.isEmpty(); });
}

namespace {
// The file that holds the trend, and the series as they were when it was written or read.
struct stored_trend {
    QString path;
    QString place;
    trend_series series;
};
stored_trend& trend_store()
{
    static stored_trend store;
    return store;
}
} // namespace

trend_series trend_series_now()
{
    trend_series now;
    std::copy(std::begin(g_pm_series), std::end(g_pm_series), now.begin());
    return now;
}

void note_trend_stored(const QString& path, const QString& place, const trend_series& held)
{
    stored_trend& s = trend_store();
    s.path = path;
    s.place = place;
    s.series = held;
}

QString trend_stored_place()
{
    const stored_trend& s = trend_store();
    // A sample recorded since, another run or an import is not what the file holds, and
    // a file deleted since holds nothing.
    if (s.path.isEmpty() || !trend_recorded(g_pm_series)
        || !std::equal(s.series.begin(), s.series.end(), std::begin(g_pm_series))
        || !QFileInfo(s.path).isFile())
        return QString();
    return s.place;
}

data_file::import_status import_file(const QString& path, const trend_question& ask, data_file::refusal* why)
{
    QVector<QStringList> rows;
    const data_file::import_status read = data_file::read_rows(path, 9, max_lines(), &rows, why);
    if (read != data_file::imported)
        return read;
    const QString tag = data_file::text_at(rows, 0, 1);
    const int type = tag == QLatin1String("DPM") ? 1 : tag == QLatin1String("TPM") ? 0 : -1;
    const int first_data = k_first_data_line;
    // Blank lines at the end are no samples, as in every data file.
    const int samples = data_file::data_row_count(rows, first_data);
    if (type != g_pm_setting.dev_type_idx)
        return data_file::wrong_type;
    if (!data_file::keys_match(rows, 0, header_keys(), why) || data_file::has_empty_field(rows, why))
        return data_file::incomplete;
    // Saved before any sample: of the right meter, and holding no reading.
    if (samples == 0)
        return data_file::no_rows;

    // The "Mode:" line names the columns: every row carries exactly the mode's set,
    // which is what the screen shows after the import. Rows of the other mode would
    // leave the trend of this one empty.
    const QString mode_text = data_file::text_at(rows, 2, 1);
    if (mode_text != QLatin1String("Normal") && mode_text != QLatin1String("Burst"))
        return data_file::refuse_unlisted(why, rows, 2, 1);
    const bool burst = mode_text == QLatin1String("Burst");
    const column_set cols = columns_of(type, burst);

    // Parsed into new series first: a refused file leaves the recorded trend alone.
    QVector<QPointF> series[10];
    const int width = static_cast<int>(cols.series.size());
    for (int r = first_data; r < first_data + samples; ++r) {
        if (rows[r].size() != width)
            return data_file::refuse_field_count(why, r, rows[r].size(), width);
        const double x = r - first_data;
        for (int f = 0; f < width; ++f) {
            const int target = cols.series[static_cast<size_t>(f)];
            const value_range range = stored_pm_reading_range(type, target);
            double y = 0.0;
            if (!data_file::number_in_range(rows, r, f, range.lowest, range.highest, &y, why))
                return data_file::incomplete;
            series[target].append(QPointF(x, y));
        }
    }

    const QString band = data_file::text_at(rows, 1, 1);
    int band_idx = -1;
    for (int i = 0; i < 11 && band_idx < 0; ++i)
        if (band == QLatin1String(k_band_names[i]))
            band_idx = i;
    bool frq_ok = true;
    const double frq = band_idx < 0 ? csv_cell_number(rows, 1, 1, &frq_ok) : 870.0;
    bool interval_ok = false;
    bool total_ok = false;
    const int interval = data_file::text_at(rows, 3, 1).trimmed().toInt(&interval_ok, 10);
    const int total = data_file::text_at(rows, 4, 1).trimmed().toInt(&total_ok, 10);
    bool ccdf_ok = false;
    const double ccdf = csv_cell_number(rows, 6, 1, &ccdf_ok);
    // The first of them that is none of its values: a band or a number, whole seconds.
    if (!frq_ok)
        return data_file::refuse_unlisted(why, rows, 1, 1);
    if (!interval_ok || !total_ok)
        return data_file::refuse_unlisted(why, rows, interval_ok ? 4 : 3, 1);
    if (!ccdf_ok)
        return data_file::refuse_value(why, rows, 6, 1);
    const value_range frq_range = stored_pm_frequency_range();
    const value_range ccdf_range = stored_pm_ccdf_threshold_range();
    if (!stored_pm_timing_ok(interval, total) || !frq_range.holds(frq) || !ccdf_range.holds(ccdf)) {
        // The first value outside its range, named with it; the total time starts at
        // the interval.
        const value_range total_range{std::max(k_pm_total_range.lowest, double(interval)), k_pm_total_range.highest};
        const bool interval_held = k_pm_interval_range.holds(interval);
        const int row = !frq_range.holds(frq) ? 1 : !interval_held ? 3 : !total_range.holds(total) ? 4 : 6;
        const value_range named = row == 1 ? frq_range : row == 3 ? k_pm_interval_range : row == 4 ? total_range : ccdf_range;
        data_file::refuse_value(why, rows, row, 1, named.lowest, named.highest);
        return data_file::out_of_range;
    }
    int span_idx = 0;
    for (int i = 0; i < 4; ++i) {
        if (data_file::text_at(rows, 5, 1) == QLatin1String(k_time_spans[i])) {
            span_idx = i;
            break;
        }
    }

    if (trend_recorded(g_pm_series) && !(ask && ask()))
        return data_file::declined;
    for (int s = 0; s < 10; ++s) {
        g_pm_series[s].clear(); // keeps the storage, as the recorder expects
        g_pm_series[s] += series[s];
    }
    pm_setting& p = g_pm_setting;
    p.frq_type_idx = band_idx < 0 ? 1 : 0;
    p.frq_idx = band_idx < 0 ? 0 : band_idx;
    p.frq = frq;
    p.mode_idx = burst ? 1 : 0;
    p.plot_interval = interval;
    p.plot_total_seconds = total;
    p.time_span_idx = span_idx;
    p.ccdf_threshold = ccdf;
    return data_file::imported;
}

} // namespace pm_data_file
