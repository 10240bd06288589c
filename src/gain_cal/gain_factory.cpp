/*
 * Builds the key texts of the gain-calibration front end and stores its raw data as CSV. A stem
 * from raw_data_stem and rows from capture_rows or sweep_rows meet in write_raw_data, which takes
 * a free name from unused_raw_data_path and writes the file in one go. No state is kept between
 * calls.
 */
#include "gain_cal/gain_factory.h"

#include "app/base/file_io.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString number_text(double v)
{
    // Six significant digits: 3405.5 stays as it is, 3405.567 becomes 3405.57.
    return QString::number(v, 'g', 6);
}

QString on_off(bool on)
{
    return on ? QStringLiteral("[On]") : QStringLiteral("[Off]");
}
} // namespace

QString att10_key_text(bool on)
{
    return on ? QObject::tr("-10dB [On]/Off") : QObject::tr("-10dB On/[Off]");
}

QString att32_key_text(bool on)
{
    return on ? QObject::tr("-32dB [On]/Off") : QObject::tr("-32dB On/[Off]");
}

QString rx_path_key_text(int path)
{
    return path == 1 ? QObject::tr("[Input]/Output") : QObject::tr("Input/[Output]");
}

QString gain_key_text(int mask)
{
    // The field width of 2 keeps the text at one length: mask 1 gives " 3dB", mask 8 gives "24dB".
    return QObject::tr("Gain:") + QStringLiteral("%1dB").arg(3 * mask, 2);
}

int next_gain_mask(int mask)
{
    switch (mask) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 4: return 8;
    default: return 0;
    }
}

QString raw_data_stem(const frontend_setting& fe, bool sweep, const QDateTime& when)
{
    QString name = QStringLiteral("RawData/RawData_");
    name += fe.rx_path == 1 ? QStringLiteral("Input_") : QStringLiteral("Output_");
    name += number_text(fe.start_freq) + QStringLiteral("Mhz_");
    if (sweep) {
        name += number_text(fe.stop_freq) + QStringLiteral("Mhz_");
        name += number_text(fe.step_freq) + QStringLiteral("Mhz_");
    }
    name += QString::number(3 * fe.gain_mask) + QStringLiteral("dB_");
    name += QStringLiteral("-10dB") + on_off(fe.att10_on) + QLatin1Char('_');
    name += QStringLiteral("-32dB") + on_off(fe.att32_on) + QLatin1Char('_');
    // The untranslated format stops at seconds, so two files with the same setting within one
    // second share a stem; unused_raw_data_path then tells them apart by a number.
    name += when.toString(QObject::tr("MMddyyyyhhmmss"));
    return name;
}

QString unused_raw_data_path(const QString& stem)
{
    QString path = stem + QStringLiteral(".csv");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.csv").arg(n);
    return path;
}

QByteArray capture_rows(const double* chan_a, const double* chan_b, int n)
{
    QByteArray rows;
    for (int i = 0; i < n; ++i)
        rows += (number_text(chan_a[i]) + QLatin1Char(',') + number_text(chan_b[i]) + QStringLiteral(",\n")).toLatin1();
    return rows;
}

QByteArray sweep_rows(double start, double step, const double* levels, int n)
{
    QByteArray rows;
    for (int i = 0; i < n; ++i)
        rows += (number_text(sweep_frequency(start, step, i)) + QLatin1Char(',') + number_text(levels[i])
                 + QStringLiteral(",\n"))
                    .toLatin1();
    return rows;
}

QString write_raw_data(const QString& stem, const QByteArray& rows, QString* why)
{
    const QString path = unused_raw_data_path(stem);
    QString error;
    const write_result written = write_file_whole(path, rows, &error);
    // `why` is left as it was on success. The failure path writes through it, so it must not be
    // null.
    if (written)
        return path;
    *why = write_failure_reason(written.cause, error);
    return QString();
}
