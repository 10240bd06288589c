// The calibration's plain functions: raw curves, the stored full-band files, the port
// file, the state colours, and the module layer's characterization data.
#include "calibration/calibration_core.h"
#include "calibration/ecal_port.h"
#include "file_size_limit.h"
#include "shell/services/shell_files.h"
#include "sparse_file.h"
#include "write_protected.h"

#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/styling.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

using namespace calibration_core;

namespace {

QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A module whose six characterization blocks carry count/start/stop in the header and
// sample k = standard * 100 + part * 10 + k * 0.001.
class fake_module : public ecal_module
{
public:
    int count = 551;
    float start = 1.0f;
    float stop = 6000.0f;
    int nan_at = -1; // a sample of the load's imaginary part that is no number
    int big_at = -1; // a sample of the open's real part that reflects 1.5
    QString id = QStringLiteral("ECAL00000042");
    int opens = 0;
    QList<int> closes;
    QList<int> states;
    int open(const QByteArray&) override
    {
        ++opens;
        return 10 + opens;
    }
    void configure(int) override {}
    void close(int fd) override { closes << fd; }
    QString read_id(int) override { return id; }
    void select_state(int, int state) override { states << state; }
    bool read_block(int, int standard, int part, char* block) override
    {
        std::memset(block, 0, k_ecal_block_bytes);
        block[5] = char(count & 0xff);
        block[6] = char((count >> 8) & 0xff);
        std::memcpy(block + 9, &start, 4);
        std::memcpy(block + 13, &stop, 4);
        for (int k = 0; k < k_ecal_block_samples; ++k) {
            // Standards as a module's are: none reflects more than it receives.
            float v = standard == 2 && part == 1 && k == nan_at ? std::numeric_limits<float>::quiet_NaN()
                                                                : float(standard * 0.1 + part * 0.01 + k * 0.0001);
            if (standard == 0 && part == 0 && k == big_at)
                v = 1.5f;
            std::memcpy(block + 64 + 4 * k, &v, 4);
        }
        return true;
    }
};

} // namespace

class tst_calibration_core : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        QFile::remove(g_data_dir + k_ecal_t_file);
        QFile::remove(g_data_dir + k_ecal_x_file);
        g_ecal_fd = -1;
    }

    void zeroed_data_draw_flat_at_the_axis_bottom()
    {
        std::vector<double> zero(1536, 0.0);
        const QVector<double> y = curve_levels(zero.data(), zero.data(), 137, true);
        QCOMPARE(y.size(), 139);
        for (double v : y)
            QCOMPARE(v, 60.0);
        QCOMPARE(curve_level(1.0, 0.0), 10.0);
        QCOMPARE(curve_level(-3.0, 0.0), 60.0);
    }

    // The level of a raw point: its magnitude less the receiver's gain as a voltage ratio
    // (gain / 20), on the 10 - 10 log10 scale of the curves' axis.
    void curve_level_takes_the_gain_off_the_magnitude_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("level");
        QTest::newRow("unit, 0 dB") << 1.0 << 0.0 << 10.0;
        QTest::newRow("unit, 20 dB") << 1.0 << 20.0 << 20.0;        // 10^-1 -> 10 + 10
        QTest::newRow("unit, -20 dB") << 1.0 << -20.0 << 0.0;       // 10^+1 -> 10 - 10
        QTest::newRow("0.01, 40 dB") << 0.01 << 40.0 << 50.0;       // 10^-4 -> 10 + 40
        QTest::newRow("100, 6 dB") << 100.0 << 6.0 << 10.0 - 10.0 * std::log10(100.0 * std::pow(10.0, -0.3));
        QTest::newRow("zero, 20 dB") << 0.0 << 20.0 << 60.0;        // no signal: the axis bottom
    }
    void curve_level_takes_the_gain_off_the_magnitude()
    {
        QFETCH(double, magnitude);
        QFETCH(double, gain);
        QFETCH(double, level);
        QVERIFY2(std::fabs(curve_level(magnitude, gain) - level) < 1e-9,
                 qPrintable(QStringLiteral("%1, expected %2").arg(curve_level(magnitude, gain)).arg(level)));
        // The curves of a sweep draw each point at that level.
        std::vector<double> mag(1536, magnitude), gains(1536, gain);
        const QVector<double> y = curve_levels(mag.data(), gains.data(), 137, false);
        QVERIFY(std::fabs(y[0] - level) < 1e-9);
        QVERIFY(std::fabs(y[136] - level) < 1e-9);
    }

    void short_sweeps_run_on_to_the_axis_end_by_mirroring()
    {
        std::vector<double> mag(1536), gain(1536, 0.0);
        for (int i = 0; i < 1536; ++i)
            mag[i] = 1.0 / (1.0 + i); // a distinct level per point
        const QVector<double> y = curve_levels(mag.data(), gain.data(), 137, false);
        QCOMPARE(y.size(), 139);
        QCOMPARE(y[137], curve_level(mag[136], 0.0));
        QCOMPARE(y[138], curve_level(mag[135], 0.0));
        const QVector<double> x = curve_x(100.0, 137);
        QCOMPARE(x.size(), 139);
        QCOMPARE(x[137], 100.0); // the first mirrored point lies on the axis end

        const QVector<double> y551 = curve_levels(mag.data(), gain.data(), 551, false);
        QCOMPARE(y551.size(), 551);
        const QVector<double> x551 = curve_x(551.0, 551);
        QCOMPARE(x551.size(), 551);
        QCOMPARE(x551.last(), 550.0);
    }

    void spikes_and_smoothing_data()
    {
        QTest::addColumn<QVector<double>>("in");
        QTest::addColumn<QVector<double>>("despiked");
        QTest::newRow("one point 4 above both neighbours")
            << QVector<double>{10, 10, 14, 10, 10} << QVector<double>{10, 10, 10, 10, 10};
        QTest::newRow("a step of 4 is no spike")
            << QVector<double>{10, 10, 14, 14, 14} << QVector<double>{10, 10, 14, 14, 14};
        QTest::newRow("3 above is not more than 3")
            << QVector<double>{10, 10, 13, 10, 10} << QVector<double>{10, 10, 13, 10, 10};
        QTest::newRow("left neighbour as corrected")
            << QVector<double>{10, 20, 10, 10, 10, 10} << QVector<double>{10, 10, 10, 10, 10, 10};
    }
    void spikes_and_smoothing()
    {
        QFETCH(QVector<double>, in);
        QFETCH(QVector<double>, despiked);
        remove_spikes(in.data(), in.size());
        QCOMPARE(in, despiked);
    }

    void smoothing_keeps_three_points_at_each_end()
    {
        QVector<double> y(137);
        for (int i = 0; i < 137; ++i)
            y[i] = (i % 2) ? 20.0 : 22.0; // alternating: every interior point moves
        const QVector<double> before = y;
        smooth_levels(y.data(), y.size());
        for (int i : {0, 1, 2, 134, 135, 136})
            QCOMPARE(y[i], before[i]);
        // Point 3 from the unsmoothed inputs: (22 + 2*20 + 3*22 + 4*20 + 3*22 + 2*20 + 22)/16.
        QCOMPARE(y[3], (22 + 40 + 66 + 80 + 66 + 40 + 22) / 16.0);
        for (int i = 3; i < 134; ++i)
            QVERIFY2(y[i] != before[i], qPrintable(QString::number(i)));
        QVector<double> short_run{1, 9, 1, 9, 1, 9};
        smooth_levels(short_run.data(), short_run.size());
        QCOMPARE(short_run, (QVector<double>{1, 9, 1, 9, 1, 9}));
    }

    void kit_files_hold_a_header_and_one_row_per_point()
    {
        const int n = 275;
        QVector<cplx> t1(n, cplx(1, 0)), t2(n, cplx(-1, 0.5)), t3(n, cplx(0, 0));
        const QByteArray t =
            kit_t_file_text(QStringLiteral("------------"), QStringLiteral("0123456789abcdef"), 25, 4000, t1, t2, t3);
        const QList<QByteArray> t_lines = t.split('\n');
        QCOMPARE(t_lines.size(), 4 + n + 1); // the last line ends in "\n"
        QCOMPARE(t_lines[0], QByteArray("------------,0123456789abcdef,"));
        QCOMPARE(t_lines[1], QByteArray("275,"));
        QCOMPARE(t_lines[2], QByteArray("25,"));
        QCOMPARE(t_lines[3], QByteArray("4000,"));
        QCOMPARE(t_lines[4], QByteArray("1,0,-1,0.5,0,0,"));

        static double raw[5][4][1536];
        std::memset(raw, 0, sizeof raw);
        raw[2][1][0] = 0.25;
        raw[0][0][274] = -12.5;
        // Without a stamp the identity stands alone, as files of earlier versions hold it.
        const QByteArray x = kit_x_file_text(QStringLiteral("ID"), QString(), 25, 4000, raw, t1, t2, t3);
        const QList<QByteArray> x_lines = x.split('\n');
        QCOMPARE(x_lines.size(), 4 + n + 1);
        QCOMPARE(x_lines[0], QByteArray("ID,"));
        for (int i = 4; i < 4 + n; ++i) {
            QCOMPARE(x_lines[i].count(','), 15);
            QVERIFY(x_lines[i].endsWith(','));
        }
        QCOMPARE(x_lines[4], QByteArray("0,0,0,0,0,0,0,0.25,0,1,0,-1,0.5,0,0,"));
        QVERIFY(x_lines[4 + 274].startsWith("-12.5,"));
    }

    // Every pair written gets a stamp of its own, of one form.
    void each_pair_is_stamped_anew()
    {
        const QString a = new_kit_pair_stamp();
        const QString b = new_kit_pair_stamp();
        QVERIFY(a != b);
        for (const QString& stamp : {a, b})
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(stamp).hasMatch(), qPrintable(stamp));
    }

    void kit_files_are_written_as_a_pair()
    {
        QVERIFY(write_kit_files(g_data_dir, "T old\n", "X old\n"));
        QCOMPARE(read_all(g_data_dir + k_ecal_t_file), QByteArray("T old\n"));
        QCOMPARE(read_all(g_data_dir + k_ecal_x_file), QByteArray("X old\n"));

        // The measured file cannot be replaced (a folder is in its way): the kit file
        // stays the old one too.
        QFile::remove(g_data_dir + k_ecal_x_file);
        QVERIFY(QDir().mkpath(g_data_dir + k_ecal_x_file + QStringLiteral("/sub")));
        QVERIFY(!write_kit_files(g_data_dir, "T new\n", "X new\n"));
        QCOMPARE(read_all(g_data_dir + k_ecal_t_file), QByteArray("T old\n"));
        // Without an earlier kit file none is left behind.
        QFile::remove(g_data_dir + k_ecal_t_file);
        QVERIFY(!write_kit_files(g_data_dir, "T new\n", "X new\n"));
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_t_file));
        QDir(g_data_dir + k_ecal_x_file).removeRecursively();
    }

    // The measured file cannot be written: the kit file is put back as it was (or
    // taken away when there was none), and the result names the cause of the failed
    // write, not that of the putting back.
    void a_pair_that_cannot_be_written_keeps_the_cause_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("earlier"); // a pair was stored before
        QTest::addColumn<int>("cause");
        QTest::newRow("write-protected measured file") << "protected" << true << int(write_failure::write_protected);
        QTest::newRow("full disk") << "full" << true << int(write_failure::disk_full);
        QTest::newRow("full disk, no pair before") << "full" << false << int(write_failure::disk_full);
    }
    void a_pair_that_cannot_be_written_keeps_the_cause()
    {
        QFETCH(QString, fault);
        QFETCH(bool, earlier);
        QFETCH(int, cause);
        const QString t_path = g_data_dir + k_ecal_t_file;
        const QString x_path = g_data_dir + k_ecal_x_file;
        if (earlier)
            QVERIFY(write_kit_files(g_data_dir, "T old\n", "X old\n"));
        std::unique_ptr<write_protected> locked;
        if (fault == "protected") {
            locked = std::make_unique<write_protected>(x_path);
            QVERIFY(locked->active());
        }
        write_result written;
        {
            // The kit file fits under the limit, the measured file does not.
            file_size_limit::scope full{fault == "full" ? rlim_t(1024) : RLIM_INFINITY};
            QVERIFY(full.active());
            written = write_kit_files(g_data_dir, "T new\n", QByteArray(4096, 'x'));
        }
        locked.reset();
        QVERIFY(!written);
        QCOMPARE(int(written.cause), cause);
        QCOMPARE(read_all(t_path), earlier ? QByteArray("T old\n") : QByteArray());
        QCOMPARE(QFile::exists(t_path), earlier);
        QCOMPARE(read_all(x_path), earlier ? QByteArray("X old\n") : QByteArray());
    }

    void port_file_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("missing lines keep the name") << QByteArray() << QByteArray("/dev/ttyUSB4");
        QTest::newRow("the last line wins") << QByteArray("/dev/ttyS1,115200\n/dev/ttyS2\n") << QByteArray("/dev/ttyS2");
        QTest::newRow("empty fields dropped") << QByteArray(",,/dev/ttyS3,") << QByteArray("/dev/ttyS3");
        QTest::newRow("a line without a field is skipped") << QByteArray("/dev/ttyS4\n,,\n\n") << QByteArray("/dev/ttyS4");
        QTest::newRow("windows line ends") << QByteArray("COM7\r\n") << QByteArray("COM7");
        QTest::newRow("no trimming") << QByteArray(" /dev/x ,") << QByteArray(" /dev/x ");
    }
    void port_file()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, name);
        QCOMPARE(port_from_ini(text, "/dev/ttyUSB4"), name);
    }

    // A port file of gigabytes, a name at its start, is not read: the port stays.
    void a_port_file_larger_than_its_kind_is_not_read()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("port_ecal.ini"));
        QVERIFY(make_sparse_file(path, "/dev/ttyS2\n"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 not read: %2 bytes, more than the %3 a file of its kind holds")
                                                          .arg(path).arg(k_sparse_file_size).arg(k_small_file_max_bytes)));
        QCOMPARE(port_from_file(path, "/dev/ttyUSB4"), QByteArray("/dev/ttyUSB4"));
        QVERIFY(QFile::resize(path, 11));
        QCOMPARE(port_from_file(path, "/dev/ttyUSB4"), QByteArray("/dev/ttyS2"));
    }

    // "Cal.On" and "Cal.Off" stand on the screen's window colour in every scheme.
    void calibration_state_reads_in_every_scheme()
    {
        for (int mode = 0; mode < 4; ++mode) {
            for (bool on : {false, true}) {
                const double ratio = contrast_ratio(cal_state_color(on, mode), display_window_color(mode));
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("mode %1 %2: %3").arg(mode).arg(on).arg(ratio)));
            }
        }
        QCOMPARE(contrast_ratio(Qt::white, Qt::black), 21.0);
        QVERIFY(contrast_ratio(QColor(0, 128, 0), QColor(54, 53, 51)) < 3.0); // the old green
    }

    void offered_point_counts()
    {
        QVERIFY(offered_points_index(0));
        QVERIFY(offered_points_index(3));
        QVERIFY(!offered_points_index(4)); // 2207 points do not fit the raw buffers
        QVERIFY(!offered_points_index(-1));
    }

    void port_opens_and_closes_through_the_module()
    {
        // The desktop answers: nothing opens, the identity is twelve dashes.
        ecal_open_port();
        QCOMPARE(g_ecal_fd, -1);
        QCOMPARE(ecal_read_id(), k_ecal_no_id);
        ecal_close_port();
        QCOMPARE(g_ecal_fd, -1);

        fake_module module;
        ecal_set_module(&module);
        ecal_open_port();
        QCOMPARE(g_ecal_fd, 11);
        ecal_open_port(); // a second open closes the first port
        QCOMPARE(module.closes, QList<int>{11});
        QCOMPARE(g_ecal_fd, 12);
        ecal_select_state(1);
        QCOMPARE(module.states, QList<int>{1});
        ecal_close_port();
        QCOMPARE(g_ecal_fd, -1);
        ecal_set_module(nullptr);
    }

    void characterization_becomes_the_kit_file()
    {
        fake_module module;
        ecal_set_module(&module);
        g_ecal_id = QStringLiteral("ECAL00000042");
        QVERIFY(ecal_read_characterization());
        ecal_set_module(nullptr);
        QCOMPARE(g_signal_setting.points_index, 2);
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        const QList<QByteArray> lines = read_all(g_data_dir + k_ecal_t_file).split('\n');
        QCOMPARE(lines.size(), 4 + 551 + 1);
        QCOMPARE(lines[0], QByteArray("ECAL00000042,"));
        QCOMPARE(lines[1], QByteArray("551,"));
        QCOMPARE(lines[2], QByteArray("1,"));
        QCOMPARE(lines[3], QByteArray("6000,"));
        // The module's grid is the file's grid here: each row holds its own samples.
        const QList<QByteArray> row = lines[4 + 100].split(',');
        QCOMPARE(row.size(), 7);
        QCOMPARE(row[0].toDouble(), 0.01);
        QCOMPARE(row[1].toDouble(), 0.02);
        QCOMPARE(row[4].toDouble(), 0.21);
        QCOMPARE(row[5].toDouble(), 0.22);
    }

    void unusable_characterization_changes_nothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("stop");
        QTest::addColumn<int>("nan_at");
        QTest::addColumn<int>("big_at");
        QTest::newRow("zero block") << 0 << 0.0f << 0.0f << -1 << -1;
        QTest::newRow("a sample garbled into no number") << 551 << 1.0f << 6000.0f << 550 << -1;
        QTest::newRow("an open reflecting 1.5") << 551 << 1.0f << 6000.0f << -1 << 200;
        QTest::newRow("two samples") << 2 << 1.0f << 6000.0f << -1 << -1;
        QTest::newRow("more than a block holds") << 1009 << 1.0f << 6000.0f << -1 << -1;
        QTest::newRow("stop below start") << 551 << 6000.0f << 1.0f << -1 << -1;
    }
    void unusable_characterization_changes_nothing()
    {
        QFETCH(int, count);
        QFETCH(float, start);
        QFETCH(float, stop);
        QFETCH(int, nan_at);
        QFETCH(int, big_at);
        fake_module module;
        module.count = count;
        module.start = start;
        module.stop = stop;
        module.nan_at = nan_at;
        module.big_at = big_at;
        ecal_set_module(&module);
        g_signal_setting.points_index = 1;
        g_signal_setting.start_freq = 25.0;
        QVERIFY(!ecal_read_characterization());
        ecal_set_module(nullptr);
        QCOMPARE(g_signal_setting.points_index, 1);
        QCOMPARE(g_signal_setting.start_freq, 25.0);
        QVERIFY(!QFile::exists(g_data_dir + k_ecal_t_file));
        // The built-in module's zero blocks are refused alike.
        QVERIFY(!ecal_read_characterization());
    }
};

QTEST_MAIN(tst_calibration_core)
#include "tst_calibration_core.moc"
