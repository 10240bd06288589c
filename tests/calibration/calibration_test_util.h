#pragma once
// Helpers of the calibration screen tests: readers of the screen's widgets and files.
#include "app/base/csv_file_names.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "write_protected.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>
#include <cstring>
#include <memory>

namespace cal_test {

inline bool is(QDialog* d, const char* cls)
{
    return QLatin1String(d->metaObject()->className()) == QLatin1String(cls);
}

inline QString text_of(QWidget& s, const char* name)
{
    auto* l = s.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

inline QPushButton* button(QWidget& s, const char* name)
{
    auto* b = s.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

inline bool dot_shows(QWidget& s, const char* name, const QString& image)
{
    auto* w = s.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w)
        return false;
    return w->palette().brush(w->backgroundRole()).texture().toImage() == QPixmap(image).toImage();
}

inline QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Data lines of a kit file (after its four header lines) and their field counts.
inline QList<QByteArray> kit_rows(const QString& path)
{
    QList<QByteArray> lines = file_bytes(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.mid(4);
}

// The stamp of the write that made a kit file: its first line's second field.
inline QByteArray kit_stamp(const QString& path)
{
    const QByteArray bytes = file_bytes(path);
    return bytes.left(bytes.indexOf('\n')).split(',').value(1);
}

// A kit file's bytes with its stamp taken out, as files of earlier versions hold them,
// after checking that the stamp is there and that the other file of the pair has it too.
inline QByteArray kit_bytes_of_the_pair(const QString& path)
{
    const QByteArray stamp = kit_stamp(path);
    const QString other = path.endsWith(k_ecal_t_file) ? g_data_dir + k_ecal_x_file : g_data_dir + k_ecal_t_file;
    if (stamp.size() != 16 || kit_stamp(other) != stamp)
        return QByteArray("not one pair: ") + stamp + " and " + kit_stamp(other);
    QByteArray bytes = file_bytes(path);
    return bytes.replace(bytes.indexOf(','), stamp.size() + 1, QByteArray());
}

// Default settings and no calibration: flags off, raw buffers and traces zero, no
// last calibration and no stored full-band files.
inline void fresh_calibration_state()
{
    load_default_system_para();
    QDir().mkpath(g_data_dir);
    for (const QString& f : {k_last_cal_file, k_ecal_t_file, k_ecal_x_file})
        QFile::remove(g_data_dir + f);
    put_cal_on(0);
    put_cal_standards(0, 0, 0);
    zero_raw_sweeps();
    std::memset(g_trace_pages, 0, sizeof g_trace_pages);
    g_cal_from_measure = 0;
}

// Rows "en 0" .. "zh 3" (and "es 0" .. with `spanish`) with the columns mode,
// catalogue and language, for the looks of a dialog in every scheme and language.
inline void add_scheme_language_rows(bool spanish)
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("language");
    for (int m = 0; m < 4; ++m) {
        QTest::newRow(qPrintable(QStringLiteral("en %1").arg(m))) << m << QString() << 1;
        QTest::newRow(qPrintable(QStringLiteral("zh %1").arg(m))) << m << QStringLiteral(":/chs.qm") << 0;
        if (spanish)
            QTest::newRow(qPrintable(QStringLiteral("es %1").arg(m))) << m << QStringLiteral(":/spa.qm") << 2;
    }
}

// Rows "protect" and "cause" for a stored full-band pair whose measured file cannot be
// written (unwritable_kit), with the line the failure must name.
inline void add_unwritable_kit_rows()
{
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a folder in the measured file's place") << false << "";
    QTest::newRow("write-protected measured file") << true << "The disk is write-protected";
}

// A measured file that cannot be written while the object lives: write-protected,
// beside a stored pair "T before" / "X before", or a folder in its place (a fault the
// disk gives no cause for that the user could act on), with no pair stored.
class unwritable_kit
{
public:
    explicit unwritable_kit(bool protect)
    {
        const QString t_path = g_data_dir + k_ecal_t_file;
        if (protect) {
            QFile t(t_path), x(x_path);
            if (t.open(QIODevice::WriteOnly) && t.write("T before\n") > 0 && x.open(QIODevice::WriteOnly)
                && x.write("X before\n") > 0) {
                x.close();
                locked = std::make_unique<write_protected>(x_path);
                in_force = locked->active();
            }
        } else {
            in_force = QDir().mkpath(x_path + QStringLiteral("/in_the_way"));
        }
    }
    ~unwritable_kit() { lift(); }
    unwritable_kit(const unwritable_kit&) = delete;
    unwritable_kit& operator=(const unwritable_kit&) = delete;

    bool active() const { return in_force; }
    // Ends the fault; the measured file as the run left it (empty for the folder).
    QByteArray lift()
    {
        locked.reset();
        const QByteArray bytes = file_bytes(x_path);
        if (QFileInfo(x_path).isDir())
            QDir(x_path).removeRecursively();
        return bytes;
    }

private:
    const QString x_path = g_data_dir + k_ecal_x_file;
    std::unique_ptr<write_protected> locked;
    bool in_force = false;
};

} // namespace cal_test
