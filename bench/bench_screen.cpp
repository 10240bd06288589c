// Sweep to screen: the measurement worker's thread corrects and processes one sweep
// and hands over to the GUI thread, which puts the trace into the curve of a trace
// plot and redraws the plot (offscreen platform), for every point count over a short
// and the whole distance range. The screen's own 300 ms sweep wait is not included.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "engine/engine_calibration.h"
#include "engine/engine_processing.h"
#include "system/rvx_help_update.h"
#include "system/system_rules.h"
#include "widgets/plot.h"
#include "bench_sweep.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QThread>
#include <QVector>
#include <benchmark/benchmark.h>
#include <qwt_plot_curve.h>

#include <dirent.h>
#include <sys/stat.h>

namespace {

struct trace_screen
{
    Plot plot;
    QwtPlotCurve curve;
    QThread thread;
    QObject worker;

    trace_screen()
    {
        plot.resize(720, 380);
        curve.attach(&plot);
        plot.show();
        worker.moveToThread(&thread);
        thread.start(QThread::HighPriority);
    }
    ~trace_screen()
    {
        curve.detach();
        thread.quit();
        thread.wait();
    }
};

trace_screen* g_screen = nullptr;

void BM_sweep_to_screen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    prepare_sweep(n, state.range(1) ? 1500.0 : 10.0);
    trace_screen& s = *g_screen;
    QVector<double> x(n), y(n);
    for (auto _ : state) {
        QEventLoop loop;
        QMetaObject::invokeMethod(&s.worker, [&] {
            apply_calibration();
            process_measurement(1);
            QMetaObject::invokeMethod(&s.plot, [&] {
                for (int j = 0; j < n; ++j) {
                    x[j] = g_x_axis[j];
                    y[j] = g_trace_pages[2][0][j];
                }
                s.curve.setSamples(x, y);
                s.plot.setAxisScale(QwtPlot::xBottom, x[0], x[n - 1]);
                s.plot.replot();
                s.plot.repaint();
                loop.quit();
            }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        loop.exec();
    }
    state.SetLabel(state.range(1) ? "whole range" : "0-10 m");
}
BENCHMARK(BM_sweep_to_screen)
    ->ArgsProduct({{137, 275, 551, 1103}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The firmware picker over a stick of 3000 "*.bin" files: the listing alone and the
// picker opening (listing and table), next to what reading the folder costs at the least
// (readdir and one stat per entry).
constexpr int k_firmware_files = 3000;

// A disk whose "mnt/usb/" holds the files; returns the disk's root.
QString firmware_disk()
{
    static QTemporaryDir root;
    static bool filled = false;
    if (!filled) {
        QDir(root.path()).mkpath(QStringLiteral("mnt/usb"));
        for (int i = 0; i < k_firmware_files; ++i) {
            const QString name = QStringLiteral("fw_%1.bin").arg((i * 7919) % k_firmware_files, 5, 10, QLatin1Char('0'));
            QFile f(root.filePath(QStringLiteral("mnt/usb/") + name));
            f.open(QIODevice::WriteOnly);
        }
        filled = true;
    }
    return root.path() + QLatin1Char('/');
}
QString firmware_stick()
{
    return firmware_disk() + QStringLiteral("mnt/usb/");
}

void BM_read_folder(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(firmware_stick());
    for (auto _ : state) {
        DIR* dir = opendir(path.constData());
        int n = 0;
        while (const dirent* e = readdir(dir)) {
            struct stat st;
            n += fstatat(dirfd(dir), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        closedir(dir);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_read_folder)->Unit(benchmark::kMillisecond);

void BM_firmware_listing(benchmark::State& state)
{
    const QString folder = firmware_stick();
    for (auto _ : state)
        benchmark::DoNotOptimize(firmware_file_names(folder, firmware_sort(state.range(0))));
    state.SetLabel(state.range(0) == sort_by_name ? "by name" : "by time");
}
BENCHMARK(BM_firmware_listing)->Arg(sort_by_name)->Arg(sort_by_time)->Unit(benchmark::kMillisecond);

void BM_firmware_picker_open(benchmark::State& state)
{
    // The picker lists the working directory's "mnt/usb/".
    const QString saved = QDir::currentPath();
    QDir::setCurrent(firmware_disk());
    for (auto _ : state) {
        rvx_help_update picker;
        benchmark::DoNotOptimize(&picker);
    }
    QDir::setCurrent(saved);
}
BENCHMARK(BM_firmware_picker_open)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_screen = new trace_screen;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_screen;
    return 0;
}
