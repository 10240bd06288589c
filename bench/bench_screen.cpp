// Sweep to screen: the measurement worker's thread corrects and processes one sweep
// and hands over to the GUI thread, which puts the trace into the curve of a trace
// plot and redraws the plot (offscreen platform), for every point count over a short
// and the whole distance range. The screen's own 300 ms sweep wait is not included.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "engine/engine_calibration.h"
#include "engine/engine_processing.h"
#include "widgets/plot.h"
#include "bench_sweep.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QVector>
#include <benchmark/benchmark.h>
#include <qwt_plot_curve.h>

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
