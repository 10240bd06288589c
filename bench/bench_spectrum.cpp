// One spectrum sweep from the worker to the screen at 551 points: the worker's sweep
// into the trace pages, then the screen's completion slot (hand-over, display-mode
// combination, smoothing, Max Hold, the marker and limit hooks, the offscreen replot);
// and the plain trace drawing alone, without widgets.
#include "spectrum/rvx_spectrum.h"

#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "engine/engine_workers.h"
#include "widgets/plot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void spectrum_settings()
{
    load_default_system_para();
    load_default_spectrum_para();
    g_spectrum_setting.trace_type_idx = 1;  // Max Hold
    g_spectrum_setting.smooth_enable = 1;
    QDir().mkpath(g_data_dir);
    save_spectrum_setting();
}

void BM_SpectrumSweepToScreen(benchmark::State& state)
{
    spectrum_settings();
    rvx_spectrum screen(nullptr);
    screen.show();
    rvx_spectrum_thread worker;  // run on this thread: the sweep itself, no thread hop
    for (auto _ : state) {
        screen.sweep_idle = false;
        worker.do_measure();
        screen.measure_over();
        // The replot only marks the canvas offscreen: paint it as the screen would.
        const QPixmap picture = screen.plot->grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_SpectrumSweepToScreen)->Unit(benchmark::kMillisecond);

void BM_SpectrumTraceDrawing(benchmark::State& state)
{
    spectrum_settings();
    rvx_spectrum_thread worker;
    worker.do_measure();
    spectrum_core::draw_input in;
    in.smooth_on = true;
    in.trace_type = spectrum_core::trace_max_hold;
    in.scale_mode = spectrum_core::scale_auto;
    std::vector<double> shown[4];
    for (auto _ : state) {
        const spectrum_core::draw_output out =
            spectrum_core::draw_trace(in, spectrum_core::spectrum_rows(), shown);
        benchmark::DoNotOptimize(out.range.top);
    }
}
BENCHMARK(BM_SpectrumTraceDrawing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
