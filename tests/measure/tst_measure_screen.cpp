// The measurement screen in-process: panels per mode, run checks and their messages,
// sweeps on the worker thread, display modes and memory, the RL/SWR switch, files and
// screenshots, and pictures of the screen in the four colour schemes.
#include "measure/rvx_measure.h"

#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/base/refused_files.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/memory_traces.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_not_read.h"
#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "measure/core/measure_core.h"
#include "measure/core/measure_tools.h"
#include "engine/engine_workers.h"
#include "files/rvx_preview_screen.h"
#include "files/measure_data_file.h"
#include "files/rvx_save_import.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"
#include "widgets/stacked_marker.h"
#include "widgets/trace_screen_style.h"
#include "widgets/front_dialog.h"
#include "widgets/modal_answers.h"
#include "file_bytes.h"
#include "held_sweep.h"
#include "settings_class.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <cmath>

#include "../widgets/widgets_test_util.h"

namespace {

QWidget* W(QWidget& s, const char* name)
{
    QWidget* w = s.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

QString T(QWidget& s, const char* name)
{
    QWidget* w = W(s, name);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return QString();
}

void click(QDialog* d, const char* name)
{
    auto* b = d->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    b->click();
}

void calibrate()
{
    rvx_calibration_thread cal;
    for (int slot = 0; slot < 3; ++slot) {
        g_sweep_slot = slot;
        cal.do_calibration();
    }
    QVERIFY(g_cal_on);
}

// DTF RL over 0..40 in `unit` (0 metres, 1 feet) of a 1..1000 MHz sweep, the settings
// stored, calibrated.
bool calibrated_dtf_0_to_40(int unit)
{
    g_system_setting.unit_index = unit;
    g_signal_setting.start_freq = 1.0;
    g_signal_setting.stop_freq = 1000.0;
    g_devtest_setting.start_distance = 0.0;
    g_devtest_setting.end_distance = 40.0;
    g_measure_mode = 0;
    if (!save_system_setting_all())
        return false;
    calibrate();
    return g_cal_on;
}

bool run_single_sweep(rvx_measure* s);

// A sweep with both default markers, a single limit line and the alarm on.
bool sweep_with_limit_and_alarm(rvx_measure* s)
{
    if (!run_single_sweep(s))
        return false;
    s->on_btnMeasureLimitOnOff_clicked();
    s->on_btnMeasureLimitSingleSeg_clicked();
    s->on_btnMeasureLimitAlarm_clicked();
    QCoreApplication::sendPostedEvents(); // the deferred layout and replot
    return true;
}

void save_picture(const QImage& img, const QString& name)
{
    const QString dir = qEnvironmentVariable("RVX_SHOT_DIR");
    if (!dir.isEmpty())
        img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

bool run_single_sweep(rvx_measure* s)
{
    s->on_btnMeasureSingleRun_clicked();
    if (s->idle)
        return false;
    return QTest::qWaitFor([s] { return s->idle; }, 60000);
}

// Panel keypad index of a Qt key.
int panel_index(int key)
{
    for (int i = 0; i < 32; ++i)
        if (g_keypad_key_table[i] == key)
            return i;
    qFatal("no panel key %d", key);
    return -1;
}

// Types a number on the panel keypad.
void type_on_panel(rvx_measure* s, const QString& text)
{
    for (QChar c : text) {
        const int key = c == QLatin1Char('.')   ? int(Qt::Key_Period)
                        : c == QLatin1Char('-') ? int(Qt::Key_Minus)
                                                : int(Qt::Key_0) + c.digitValue();
        s->do_uartkeypad_pressed(panel_index(key));
    }
}

// Shows the screen with the sweep of its opening held off, active as the user meets it.
bool show_without_sweep(rvx_measure* s)
{
    s->open_timer->stop();
    s->show();
    s->activateWindow();
    return QTest::qWaitForWindowActive(s);
}

// Types a number on the panel keypad and enters it with "=".
void enter_on_panel(rvx_measure* s, const QString& text)
{
    type_on_panel(s, text);
    s->do_uartkeypad_pressed(panel_index(Qt::Key_Equal));
}

// The number of a marker read-out such as "[M1:132.365MHz]" or "M2:34.67dB".
double readout_number(const QString& text)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(":(-?[0-9]+\\.[0-9]+)")).match(text);
    if (!m.hasMatch())
        qFatal("no number in %s", qPrintable(text));
    return m.captured(1).toDouble();
}

// The points of a saved measurement data file's text: position and stored value of
// each row.
QVector<QPointF> saved_points(const QByteArray& text)
{
    QVector<QPointF> points;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 7; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].split(',');
        if (cells.size() >= 2)
            points << QPointF(cells[0].trimmed().toDouble(), cells[1].trimmed().toDouble());
    }
    return points;
}

// Saves with F4 as the user does, answering the save dialog with OK under the proposed
// name; the text of the file written, which is removed again (empty when none was).
QByteArray saved_with_f4(rvx_measure* s)
{
    const QStringList before = QDir(QStringLiteral("MeasureData")).entryList(QDir::Files);
    modal_answers driver(s);
    driver.act = [](QDialog* d) {
        // OK from the dialog's own loop, so that the driver answers the box it opens.
        if (qobject_cast<rvx_save_import*>(d))
            QTimer::singleShot(0, d, [d] { click(d, "btnSaveImportOK"); });
        else
            d->close();
    };
    s->do_uartkeypad_pressed(panel_index(Qt::Key_F4));
    QStringList after = QDir(QStringLiteral("MeasureData")).entryList(QDir::Files);
    for (const QString& name : before)
        after.removeAll(name);
    if (after.size() != 1)
        return QByteArray();
    QFile f(QStringLiteral("MeasureData/") + after[0]);
    const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.remove();
    return text;
}

// The points of the sweep as F4 saves it.
QVector<QPointF> saved_sweep(rvx_measure* s)
{
    return saved_points(saved_with_f4(s));
}

void write_bytes_to(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The y values of a curve's samples.
QVector<double> curve_values(const QwtPlotCurve* curve)
{
    QVector<double> out;
    const QwtSeriesData<QPointF>* d = curve->data();
    for (size_t i = 0; i < d->size(); ++i)
        out << d->sample(i).y();
    return out;
}

} // namespace

class tst_measure_screen : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        QDir(QStringLiteral("MeasureData")).removeRecursively(); // each test sees only its own files
        QDir().mkpath(QStringLiteral("MeasureData"));
        clear_trace_pages();
        put_cal_on(0);
        g_work_velocity = 1.0;
        g_measure_mode = 0;
        for (int m = 0; m < 5; ++m)
            QFile::remove(g_data_dir + QStringLiteral("/last_memory_file_%1.csv").arg(
                                           QStringList{"dtf", "vswr", "frl", "fvswr", "crl"}[m]));
    }

    void opens_each_mode_with_its_panels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mode_key");
        QTest::newRow("DTF RL") << 0 << "DTF Return Loss" << "RL/SWR";
        QTest::newRow("DTF VSWR") << 1 << "DTF SWR" << "SWR/RL";
        QTest::newRow("freq RL") << 2 << "Frequency RL" << "RL/SWR";
        QTest::newRow("freq VSWR") << 3 << "Frequency SWR" << "SWR/RL";
        QTest::newRow("cable loss") << 4 << "Cable Loss" << "";
    }
    void opens_each_mode_with_its_panels()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, mode_key);
        g_measure_mode = mode;
        rvx_measure s(nullptr);
        s.show();
        QCOMPARE(T(s, "lblMeasureTitle"), title);
        QCOMPARE(T(s, "lblMeasurePointVision"), QStringLiteral("551"));
        QCOMPARE(T(s, "lblMeasureFrequencyStartVision"), QStringLiteral("1 [MHz]"));
        QCOMPARE(T(s, "lblMeasureFrequencyEndVision"), QStringLiteral("6000 [MHz]"));
        QCOMPARE(T(s, "lblCalibrationOnOff"), QStringLiteral("Cal.Off"));
        // The warning colour of the title strip, beside the red dot.
        QVERIFY2(W(s, "lblCalibrationOnOff")->styleSheet().contains(QStringLiteral("color:rgb(255,170,170);")),
                 qPrintable(W(s, "lblCalibrationOnOff")->styleSheet()));
        QCOMPARE(T(s, "btnMeasureModeSwitch"), mode_key);
        QCOMPARE(W(s, "btnMeasureModeSwitch")->isVisible(), mode != 4);
        QCOMPARE(W(s, "lblMeasureCableLoss")->isVisible(), mode == 4);
        const bool dtf = mode < 2;
        QCOMPARE(W(s, "lblMeasureDistanceStartVision")->isVisible(), dtf);
        if (dtf) {
            QCOMPARE(T(s, "lblMeasureDistanceStartVision"), QStringLiteral("0.0 [m]"));
            QCOMPARE(T(s, "lblMeasureDistanceEndVision"), QStringLiteral("4.0 [m]"));
            QCOMPARE(T(s, "lblMeasureXMin"), QStringLiteral("    0.0"));
            QCOMPARE(T(s, "lblMeasureXMax"), QStringLiteral("4.0"));
            QCOMPARE(T(s, "lblMeasureUnitConversion"), QStringLiteral("m"));
        } else {
            QCOMPARE(T(s, "lblMeasureXMin"), QStringLiteral("    1"));
            QCOMPARE(T(s, "lblMeasureXMax"), QStringLiteral("6000"));
            QCOMPARE(T(s, "lblMeasureUnitConversion"), QStringLiteral("MHz"));
        }
        QCOMPARE(T(s, "lblBusyMark"), QStringLiteral("Idle"));
        QCOMPARE(T(s, "btnSideBarSwitch"), QStringLiteral(">"));
        QCOMPARE(s.size(), QSize(800, 480));
    }

    // The screen's clamp slot is the processing's range clamp: the row of the mode and
    // page named, its first n values into the mode's range; another mode, a page beyond
    // the pages or no point changes nothing.
    void check_plot_data_clamps_the_row_named()
    {
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
        const double vswr[3] = {80.0, 0.5, 80.0};
        std::copy(vswr, vswr + 3, g_trace_pages[3][1]);
        s.check_plot_data(1, 3, 2);
        QCOMPARE(g_trace_pages[3][1][0], 70.0);
        QCOMPARE(g_trace_pages[3][1][1], 1.0);
        QCOMPARE(g_trace_pages[3][1][2], 80.0); // beyond n
        g_trace_pages[0][4][0] = 0.3;
        s.check_plot_data(4, 0, 1);
        QCOMPARE(g_trace_pages[0][4][0], 0.0);
        g_trace_pages[8][0][0] = -0.1;
        g_trace_pages[8][0][1] = -75.0;
        s.check_plot_data(0, 8, 2);
        QCOMPARE(g_trace_pages[8][0][0], -0.25);
        QCOMPARE(g_trace_pages[8][0][1], -70.0);
        g_trace_pages[0][5][0] = 99.0;
        s.check_plot_data(5, 0, 1);
        QCOMPARE(g_trace_pages[0][5][0], 99.0);
        g_trace_pages[0][2][0] = 5.0;
        s.check_plot_data(2, 9, 1);
        s.check_plot_data(2, 0, 0);
        QCOMPARE(g_trace_pages[0][2][0], 5.0);
    }

    void home_writes_the_settings_back()
    {
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        s.smooth_on = true;
        s.scale_mode = 2;
        s.scale_range[2] = {-40.0, -5.0};
        s.scale_range[3] = {2.0, 3.0};
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureHome"))->click();
        QCOMPARE(g_measure_smooth, uint8_t(1));
        QCOMPARE(g_scale_type[2], 2);
        QCOMPARE(g_scale_range[2].min, -40.0);
        QCOMPARE(g_scale_range[3].min, 1.0); // other modes are not written
        QVERIFY(QFile::exists(g_data_dir + k_devtest_setting_file));
        QVERIFY(s.worker_thread == nullptr);
    }

    // A manual range without height, read from the settings file at start or held from
    // before, falls back to the normal range: Manual then draws the normal axis.
    void a_stored_range_without_height_falls_back_data()
    {
        QTest::addColumn<bool>("from_file");
        QTest::newRow("settings file loaded at start") << true;
        QTest::newRow("held in the settings record") << false;
    }
    void a_stored_range_without_height_falls_back()
    {
        QFETCH(bool, from_file);
        g_measure_mode = 2;
        if (from_file) {
            QVERIFY(save_devtest_setting());
            QVERIFY(settings_class::write(g_data_dir + k_devtest_setting_file,
                                          {{QStringLiteral("DevTest-Setting/ScaleRange_MIN_2"), -60},
                                           {QStringLiteral("DevTest-Setting/ScaleRange_MAX_2"), -60},
                                           {QStringLiteral("DevTest-Setting/MeasureScaleType2"), 2}}));
            settings_io::forget_settings_files_not_read_whole();
            load_devtest_setting();
            QCOMPARE(g_scale_type[2], 2);
            // A top no higher than its bottom is no top: the file is told as not read
            // whole (the box itself belongs to start-up, not to this screen).
            QVERIFY(settings_io::settings_file_not_read_whole(k_devtest_setting_file));
            take_refused_files();
        } else {
            g_scale_range[2] = {-60.0, -60.0};
        }
        rvx_measure s(nullptr);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureAutoScale"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureScaleManual"))->click();
        QCOMPARE(s.scale_mode, 2);
        QCOMPARE(s.scale_range[2].min, -60.0);
        QCOMPARE(s.scale_range[2].max, 0.0);
        s.plot->updateAxes();
        const QwtScaleDiv div = s.plot->axisScaleDiv(QwtPlot::yLeft);
        QCOMPARE(div.lowerBound(), 60.0);
        QCOMPARE(div.upperBound(), 0.0);
    }

    void refused_sweeps_say_why_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line1");
        QTest::newRow("no calibration") << 0 << 6000.0 << "Warning" << "Please Do Calibration";
        QTest::newRow("span below MinDF") << 0 << 10.0 << "Error"
                                          << QString::fromUtf8("frequency interval [9 MHz] must greater than MinΔF:55 MHz");
        QTest::newRow("frequency mode has no span check") << 2 << 10.0 << "Warning" << "Please Do Calibration";
    }
    void refused_sweeps_say_why()
    {
        QFETCH(int, mode);
        QFETCH(double, stop);
        QFETCH(QString, title);
        QFETCH(QString, line1);
        g_measure_mode = mode;
        g_signal_setting.stop_freq = stop;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        s.on_btnMeasureSingleRun_clicked();
        QTRY_COMPARE(driver.log.size(), 1);
        QCOMPARE(driver.log[0].cls, QStringLiteral("rvx_message_box"));
        QVERIFY2(driver.log[0].lines.contains(title), qPrintable(driver.log[0].lines.join('|')));
        QVERIFY2(driver.log[0].lines.contains(line1), qPrintable(driver.log[0].lines.join('|')));
        QVERIFY(s.idle);
        // Auto Run refused: the key shows its state, the screen stays idle.
        s.on_btnMeasureAutoRun_clicked();
        QTRY_COMPARE(driver.log.size(), 2);
        QCOMPARE(T(s, "btnMeasureAutoRun"), QStringLiteral("AutoRun[On]"));
        QVERIFY(s.idle);
    }

    void opening_tip_for_a_short_dtf_span()
    {
        g_signal_setting.stop_freq = 10.0;
        rvx_measure s(nullptr);
        modal_answers driver(&s);
        QTRY_COMPARE(driver.log.size(), 1);
        QVERIFY(driver.log[0].lines.contains(QStringLiteral("Tip")));
        QVERIFY(driver.log[0].lines.contains(QStringLiteral("Please fix this error in the parameter menu")));
    }

    void velocity_zero_refuses_silently()
    {
        calibrate();
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        QSignalSpy requests(&s, &rvx_measure::go_measure);
        g_work_velocity = 0.0;
        s.on_btnMeasureSingleRun_clicked();
        // A box or a request would come from the key itself or from what it queued.
        run_queued_events();
        QVERIFY(s.idle);
        QCOMPARE(requests.count(), 0);
        QVERIFY(driver.log.isEmpty());
    }

    void a_sweep_runs_on_the_worker_and_draws_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("DTF") << 0;
        QTest::newRow("frequency RL") << 2;
        QTest::newRow("cable loss") << 4;
    }
    void a_sweep_runs_on_the_worker_and_draws()
    {
        QFETCH(int, mode);
        calibrate();
        g_measure_mode = mode;
        rvx_measure s(nullptr);
        s.show();
        QCOMPARE(T(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        s.on_btnMeasureSingleRun_clicked();
        QVERIFY(!s.idle);
        QVERIFY(!W(s, "btnMeasureHome")->isEnabled());
        QVERIFY(!W(s, "btnMeasureCalibration")->isEnabled());
        QVERIFY(W(s, "btnMeasureSingleRun")->isEnabled());
        s.draw_busy_info();
        QCOMPARE(T(s, "lblBusyMark"), QStringLiteral(">"));
        s.draw_busy_info();
        QCOMPARE(T(s, "lblBusyMark"), QStringLiteral(">>"));
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
        QVERIFY(W(s, "btnMeasureHome")->isEnabled());
        const QwtSeriesData<QPointF>* data = s.trace_curves[0]->data();
        QCOMPARE(int(data->size()), 551);
        double lo = 1e9;
        double hi = -1e9;
        for (size_t i = 0; i < data->size(); ++i) {
            lo = qMin(lo, data->sample(i).y());
            hi = qMax(hi, data->sample(i).y());
        }
        QVERIFY2(hi > lo, "the trace is not flat");
        if (mode == 0)
            QVERIFY(qAbs(data->sample(550).x() - 4.0) < 0.05);
        else
            QVERIFY(qAbs(data->sample(550).x() - 5999.0) < 1e-6);
        if (mode == 4)
            QVERIFY(T(s, "lblMeasureCableLoss").endsWith(QStringLiteral(" dB")));
    }

    // The soft keys in the four run states: busy manual, busy auto-run, idle manual,
    // idle auto-run (state = auto_run + 2 x idle).
    void soft_keys_follow_the_run_state_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVector<bool>>("enabled");
        const QVector<bool> idle_only{false, false, true, true};
        const QVector<bool> always{true, true, true, true};
        QTest::newRow("Cal Mode") << "btnMeasureCalibration" << idle_only;
        QTest::newRow("Parameter") << "btnMeasureSet" << idle_only;
        QTest::newRow("Scan speed") << "btnMeasureScanSpeed" << idle_only;
        QTest::newRow("Display") << "btnMeasureDisplay" << always;
        QTest::newRow("Data->Mem") << "btnMeasureDtoM" << always;
        QTest::newRow("Auto Run") << "btnMeasureAutoRun" << always;
        QTest::newRow("Single Run") << "btnMeasureSingleRun" << QVector<bool>{true, false, true, true};
        QTest::newRow("Short cut") << "btnShortCut" << idle_only;
        QTest::newRow("RL/SWR") << "btnMeasureModeSwitch" << idle_only;
        QTest::newRow("Marker") << "btnMeasureMark" << always;
        QTest::newRow("Limit") << "btnMeasureLmt" << always;
        QTest::newRow("Scale") << "btnMeasureAutoScale" << always;
        QTest::newRow("File") << "btnMeasureFile" << always;
        QTest::newRow("Home") << "btnMeasureHome" << idle_only;
    }
    void soft_keys_follow_the_run_state()
    {
        QFETCH(QString, key);
        QFETCH(QVector<bool>, enabled);
        rvx_measure s(nullptr);
        s.open_timer->stop();
        QWidget* w = W(s, qPrintable(key));
        for (int state = 0; state < 4; ++state) {
            s.auto_run = state % 2 == 1;
            s.idle = state >= 2;
            // Start from the opposite, so that a key the table leaves alone shows up.
            w->setEnabled(!enabled[state]);
            s.set_control_state();
            QVERIFY2(w->isEnabled() == enabled[state], qPrintable(QStringLiteral("state %1").arg(state)));
        }
        s.idle = true;
        s.auto_run = false;
    }

    void auto_run_repeats_and_escape_stops_it()
    {
        calibrate();
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        QSignalSpy requests(&s, &rvx_measure::go_measure);
        s.on_btnMeasureAutoRun_clicked();
        QVERIFY(!s.idle);
        QVERIFY(!W(s, "btnMeasureSingleRun")->isEnabled());
        // Two sweeps land one after the other: the second landing requests a third.
        QTRY_VERIFY_WITH_TIMEOUT(requests.count() >= 3, 60000);
        QVERIFY(!s.first_sweep_pending);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &esc);
        QVERIFY(!s.auto_run);
        QCOMPARE(T(s, "btnMeasureAutoRun"), QStringLiteral("AutoRun[Off]"));
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
        const int landed_with = requests.count();
        // The landing slot asks for the next sweep there and then, or queues it: after
        // the queue has run, a further request would have come.
        run_queued_events();
        QCOMPARE(requests.count(), landed_with); // no further sweep
        QVERIFY(s.idle);
        // Escape only switched auto-run off: the screen stays open with its worker.
        QVERIFY(s.isVisible());
        QVERIFY(s.worker_thread != nullptr);
    }

    void memory_takes_a_finished_sweep_only()
    {
        calibrate();
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        modal_answers driver(&s);
        bool idle_while_box = false;
        driver.act = [&](QDialog* d) {
            idle_while_box = s.idle;
            d->close();
        };
        s.on_btnMeasureAutoRun_clicked();
        QVERIFY(!s.idle);
        // Pressed while a sweep is in flight: it waits for the sweep and holds the next.
        s.on_btnMeasureDtoM_clicked();
        QCOMPARE(driver.log.size(), 1);
        QVERIFY(driver.log[0].lines.contains(QStringLiteral("Data copy to memory finished")));
        QVERIFY(idle_while_box);
        QVERIFY(s.memory_valid[2]);
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_trace_pages[1][2][i], g_trace_pages[0][2][i]);
        QVERIFY(QFile::exists(g_data_dir + QStringLiteral("/last_memory_file_frl.csv")));
        QVERIFY(!s.idle); // auto run resumed
        s.on_btnMeasureAutoRun_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
    }

    // Feet, DTF 0..40 ft, calibrated; DTF Parameter, metres, Ok: the stop becomes
    // 40 / 3.275 = 12.2137 m, as the settings and files keep it (shown 12.2 m). A sweep,
    // Data->Mem, Return: the screen opened again takes that memory as its own, and Only
    // Memory shows it.
    void memory_is_kept_across_a_change_of_distance_unit()
    {
        QVERIFY(calibrated_dtf_0_to_40(1));
        {
            rvx_measure s(nullptr);
            QVERIFY(show_without_sweep(&s));
            modal_answers answers(&s);
            answers.then([](QDialog* d) {
                auto* metres = d->findChild<QAbstractButton*>(QStringLiteral("rbUnit0"));
                QVERIFY(metres);
                metres->click();
                click(d, "btnMeasureSetOK");
            });
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
            QVERIFY(answers.done());
            QCOMPARE(g_system_setting.unit_index, 0);
            QCOMPARE(g_devtest_setting.end_distance, as_written(40.0 / g_feet_per_metre));
            QVERIFY(run_single_sweep(&s));
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureDtoM"))->click();
            QTRY_COMPARE(answers.log.size(), 2);
            QVERIFY(answers.log[1].lines.contains(QStringLiteral("Data copy to memory finished")));
        }
        rvx_measure again(nullptr);
        QVERIFY(show_without_sweep(&again));
        modal_answers boxes(&again);
        qobject_cast<QAbstractButton*>(W(again, "btnMeasureDisplay"))->click();
        qobject_cast<QAbstractButton*>(W(again, "btnMeasureDisplayMemory"))->click();
        QVERIFY2(boxes.log.isEmpty(), qPrintable(boxes.log.isEmpty() ? QString() : boxes.log[0].lines.join('|')));
        QCOMPARE(again.trace_display_mode, 1);
    }

    // DTF over 0..40 m, calibrated, a sweep taken to memory; Parameter, one change, Ok.
    // A change that leaves the memory's sweep and range (the unit, converted; the
    // window) leaves it on the screen, drawn in Only Memory, together with the data
    // trace where the dialog kept it; another sweep drops it, and Only Memory says the
    // memory is of another range. Either way the screen decides as it does when it
    // opens again.
    void a_memory_stays_through_parameters_that_keep_its_sweep_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("metres to feet") << "rbUnit1" << true;
        QTest::newRow("another window") << "rbWinFun3" << true;
        QTest::newRow("another point count") << "rbPoint1103" << false;
    }
    void a_memory_stays_through_parameters_that_keep_its_sweep()
    {
        QFETCH(QString, key);
        QFETCH(bool, kept);
        QVERIFY(calibrated_dtf_0_to_40(0));
        const int n = 551;
        {
            rvx_measure s(nullptr);
            QVERIFY(show_without_sweep(&s));
            QVERIFY(run_single_sweep(&s));
            QVERIFY(data_to_memory(&s));
            const QVector<double> memory(g_trace_pages[1][0], g_trace_pages[1][0] + n);
            QVERIFY(memory[0] != 0.0);

            modal_answers answers(&s);
            answers.then([&key](QDialog* d) {
                auto* b = d->findChild<QAbstractButton*>(key);
                QVERIFY2(b, qPrintable(key));
                b->click();
                click(d, "btnMeasureSetOK");
            });
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
            QVERIFY(answers.done());
            // Another point count turns the calibration off, which is asked (and agreed to).
            QCOMPARE(answers.classes(), (kept ? QStringList{QStringLiteral("rvx_measure_distance_set")}
                                              : QStringList{QStringLiteral("rvx_measure_distance_set"),
                                                            QStringLiteral("rvx_message_box")}));
            if (!kept) {
                const QString asked = answers.boxes().value(0);
                QVERIFY2(asked.startsWith(QStringLiteral("Warning: Change the sweep to "))
                             && asked.endsWith(QStringLiteral(", 1103 points? | The calibration in force goes off")),
                         qPrintable(asked));
            }
            if (key == QLatin1String("rbWinFun3")) {
                QCOMPARE(g_devtest_setting.window_index, 3);
                QVERIFY(g_trace_measured[0]); // the same sweep, transformed anew
            }

            qobject_cast<QAbstractButton*>(W(s, "btnMeasureDisplay"))->click();
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureDisplayMemory"))->click();
            if (kept) {
                QVERIFY2(answers.log.size() == 1, qPrintable(answers.log.last().lines.join('|')));
                QCOMPARE(s.trace_display_mode, 1);
                QVERIFY(s.trace_curves[0]->isVisible());
                const QVector<double> drawn = curve_values(s.trace_curves[0]);
                QVERIFY(drawn.size() >= n);
                for (int i = 0; i < n; ++i)
                    QCOMPARE(-drawn[i], memory[i]);
            } else {
                QTRY_COMPARE(answers.log.size(), 3);
                // The memory's own range, in its unit, and that it comes back with it.
                const QString told = answers.boxes().value(1);
                QVERIFY2(told.startsWith(QStringLiteral("Warning: The memory was taken at another range: 0.0 - 40.0 m, "))
                             && told.endsWith(QStringLiteral(", 551 points | It shows again once that range is in force")),
                         qPrintable(told));
                QCOMPARE(s.trace_display_mode, 0);
            }
        }
        rvx_measure again(nullptr);
        again.open_timer->stop();
        QCOMPARE(again.current_memory_valid(), kept);
    }

    // Frequency RL over 1..1000 MHz, a sweep taken to memory. Parameter, stop 1600, Ok:
    // another sweep, and Only Memory says that the memory was taken at 1..1000 MHz and
    // shows again with that range. Parameter, stop 1000, Ok: the memory's sweep again,
    // and the memory with it, as the screen opened now would read it.
    void a_memory_comes_back_with_its_sweep()
    {
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0;
        QVERIFY(save_system_setting_all());
        calibrate();
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        QVERIFY(data_to_memory(&s));
        const int n = 551;
        const QVector<double> memory(g_trace_pages[1][2], g_trace_pages[1][2] + n);

        for (const char* stop : {"1600", "1000"}) {
            const bool back = QByteArray(stop) == "1000";
            modal_answers answers(&s);
            answers.then_click("edtmeasureSetFrequencyEnd");
            answers.then_type(QString::fromLatin1(stop));
            answers.then_click("btnMeasureSetOK");
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
            QVERIFY2(answers.done(), stop);
            QCOMPARE(g_signal_setting.stop_freq, back ? 1000.0 : 1600.0);
            QCOMPARE(s.current_memory_valid(), back);
            const int boxes = answers.log.size();
            s.on_btnMeasureDisplayMemory_clicked();
            if (!back) {
                QTRY_COMPARE(answers.log.size(), boxes + 1);
                QCOMPARE(answers.boxes().last(),
                         QStringLiteral("Warning: The memory was taken at another range: 1 - 1000 MHz, 551 points | "
                                        "It shows again once that range is in force"));
                continue;
            }
            QCOMPARE(answers.log.size(), boxes);
            QCOMPARE(s.trace_display_mode, 1);
            const QVector<double> drawn = curve_values(s.trace_curves[0]);
            QVERIFY(drawn.size() >= n);
            for (int i = 0; i < n; ++i) // read from its file: six significant digits
                QCOMPARE(csv_number(-drawn[i]), csv_number(memory[i]));
        }
    }

    // The screen's memory file a FIFO: said once as the screen shows, in a box that
    // waits for Ok; a memory key then names that file and its cause rather than a
    // memory never taken; the FIFO is left as it is.
    void a_memory_file_that_is_no_file_is_said_and_named()
    {
        const QString path = settings_file_path(memory_trace_file_name(2));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const auto removed = qScopeGuard([&path] { QFile::remove(path); });
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        modal_answers answers(&s);
        s.show();
        QTRY_COMPARE(answers.log.size(), 1);
        QCOMPARE(answers.boxes(), QStringList{QStringLiteral("Warning: A stored file was not read | last_memory_file_frl.csv: "
                                                             "It is not a regular file. No memory trace is loaded; the file is kept as it is")});
        QCOMPARE(answers.waiting_boxes(), answers.boxes());
        QVERIFY(!s.current_memory_valid());
        s.on_btnMeasureDisplayMemory_clicked();
        QTRY_COMPARE(answers.log.size(), 2);
        QCOMPARE(answers.boxes().last(),
                 QStringLiteral("Warning: No Valid Memory | last_memory_file_frl.csv: It is not a regular file"));
        QCOMPARE(s.trace_display_mode, 0);
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }

    void memory_display_modes()
    {
        calibrate();
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        modal_answers driver(&s);
        QVERIFY(run_single_sweep(&s));
        s.on_btnMeasureDisplayDsubM_clicked();
        QTRY_COMPARE(driver.log.size(), 1);
        QCOMPARE(driver.boxes().value(0),
                 QStringLiteral("Warning: No Valid Memory | No trace of Frequency RL has been copied to memory"));
        QCOMPARE(s.trace_display_mode, 0);

        s.on_btnMeasureDtoM_clicked();
        s.on_btnMeasureDisplayDsubM_clicked();
        QCOMPARE(s.trace_display_mode, 4);
        const QwtSeriesData<QPointF>* d = s.trace_curves[0]->data();
        for (size_t i = 0; i < d->size(); ++i)
            QCOMPARE(d->sample(i).y(), 0.0);
        QCOMPARE(s.trace_curves[0]->pen().color(), QColor(Qt::red));
        s.on_btnMeasureDisplayDandM_clicked();
        QVERIFY(s.trace_curves[1]->isVisible());
        QCOMPARE(s.trace_curves[0]->pen().color(), QColor(40, 90, 255));
    }

    // The cable-loss read-out averages the trace that is drawn. In Data-Memory that is a
    // difference, which lies on either side of zero: it reads with its sign, and a
    // smaller loss than the memory's does not read as 0.
    void cable_loss_average_reads_the_trace_shown_data()
    {
        QTest::addColumn<double>("memory");
        QTest::addColumn<QString>("difference");
        QTest::newRow("less loss than the memory") << -2.38 << QStringLiteral("-0.38 dB");
        QTest::newRow("more loss than the memory") << -1.62 << QStringLiteral("0.38 dB");
        QTest::newRow("as the memory") << -2.0 << QStringLiteral("0.00 dB");
    }
    void cable_loss_average_reads_the_trace_shown()
    {
        QFETCH(double, memory);
        QFETCH(QString, difference);
        g_measure_mode = 4;
        auto fill = [](double dB) {
            for (int i = 0; i < 551; ++i)
                g_trace_pages[2][4][i] = dB;
            g_trace_measured[4] = 1;
        };
        fill(memory); // the sweep that becomes the memory
        rvx_measure s(nullptr);
        s.open_timer->stop();
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(s, name))->click(); };
        {
            modal_answers driver(&s);
            press("btnMeasureDtoM");
            QCOMPARE(driver.log.size(), 1);
        }
        fill(-2.0); // the next sweep: 2 dB of loss
        press("btnMeasureDisplay");
        press("btnMeasureDisplayData");
        QCOMPARE(T(s, "lblMeasureCableLoss"), QStringLiteral("2.00 dB"));
        press("btnMeasureDisplayDsubM");
        QCOMPARE(s.trace_display_mode, 4);
        const QVector<double> drawn = curve_values(s.trace_curves[0]);
        double mean = 0.0;
        for (double y : drawn)
            mean += y / drawn.size();
        // The read-out is the drawn trace's own mean.
        QCOMPARE(QString::number(mean, 'f', 2) + QStringLiteral(" dB"), difference);
        QCOMPARE(T(s, "lblMeasureCableLoss"), difference);
    }

    // A mode key pressed while a sweep runs: the sweep is processed wholly in the mode it
    // was started in, and the new mode's rows keep what they held.
    void a_sweep_keeps_the_mode_it_started_in()
    {
        calibrate();
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        // The sweep stands at its start until the mode has been changed.
        held_sweep hold;
        const double untouched = 1.0; // a value no sweep leaves in either mode
        for (int i = 0; i < 551; ++i)
            g_trace_pages[2][2][i] = g_trace_pages[2][4][i] = untouched;
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureSingleRun"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(hold.reached(), 1, 10000);
        qobject_cast<QAbstractButton*>(W(s, "btnModeCRL"))->click();
        QCOMPARE(g_measure_mode, 4);
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
        // Frequency return loss, within its clamp range, at every point.
        for (int i = 0; i < 551; ++i)
            QVERIFY2(g_trace_pages[2][2][i] >= -70.0 && g_trace_pages[2][2][i] <= -0.25,
                     qPrintable(QString::number(i)));
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_trace_pages[2][4][i], untouched);
    }

    void the_spike_filter_leaves_the_memory_alone()
    {
        g_measure_mode = 2;
        for (int i = 0; i < 551; ++i)
            g_trace_pages[2][2][i] = g_trace_pages[1][2][i] = -20.0;
        g_trace_pages[1][2][100] = -10.0; // a 10 dB spike in the memory
        rvx_measure s(nullptr);
        s.memory_valid[2] = true;
        s.on_btnMeasureDisplayDandM_clicked();
        QCOMPARE(g_trace_pages[1][2][100], -10.0);
        const QwtSeriesData<QPointF>* d = s.trace_curves[1]->data();
        QCOMPARE(d->sample(100).y(), 20.0); // drawn without the spike
    }

    void rl_swr_switch_converts_the_measured_trace()
    {
        g_measure_mode = 2;
        for (int i = 0; i < 551; ++i)
            g_trace_pages[2][2][i] = (i % 2) ? -10.0 : -30.0;
        rvx_measure s(nullptr);
        s.smooth_on = true;
        s.ui_update(); // page 0 now holds the smoothed trace
        s.on_btnMeasureModeSwitch_clicked();
        QCOMPARE(g_measure_mode, 3);
        QVERIFY(qAbs(g_trace_pages[2][3][1] - 1.9250) < 1e-3); // VSWR of -10 dB, not of a smoothed value
        s.on_btnMeasureModeSwitch_clicked();
        QCOMPARE(g_measure_mode, 2);
        QVERIFY(qAbs(g_trace_pages[2][2][1] + 10.0) < 1e-9);
        QVERIFY(qAbs(g_trace_pages[2][2][2] + 30.0) < 1e-9);
        QCOMPARE(s.top_menu_page, 3);
        QVERIFY(!s.marker_on[0]);
        QCOMPARE(s.scale_mode, 0);
    }

    void memory_validity_is_per_mode()
    {
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        g_trace_measured[2] = 1;
        s.on_btnMeasureDtoM_clicked();
        QVERIFY(s.memory_valid[2]);
        s.on_btnMeasureModeSwitch_clicked();
        QCOMPARE(g_measure_mode, 3);
        QVERIFY(!s.current_memory_valid()); // no VSWR memory was ever taken
        QCOMPARE(s.trace_display_mode, 0);
    }

    // Data->Mem whose file cannot be written is not taken: the memory before (or none)
    // stays in force as it stays in store, and the box says why and what is kept.
    void a_memory_that_cannot_be_stored_is_not_taken_data()
    {
        QTest::addColumn<bool>("memory_before");
        QTest::addColumn<bool>("folder"); // a folder in the file's place, else a full disk
        QTest::addColumn<QString>("line2");
        QTest::newRow("a full disk, a memory before") << true << false << "The disk is full. The memory before is kept";
        QTest::newRow("a full disk, no memory before") << false << false << "The disk is full. No memory is taken";
        QTest::newRow("a folder in its place") << false << true << "It is not a regular file. No memory is taken";
    }
    void a_memory_that_cannot_be_stored_is_not_taken()
    {
        QFETCH(bool, memory_before);
        QFETCH(bool, folder);
        QFETCH(QString, line2);
        g_measure_mode = 4;
        const QString file = g_data_dir + QStringLiteral("/last_memory_file_crl.csv");
        QFile::remove(file);
        QDir(file).removeRecursively();
        if (folder)
            QVERIFY(QDir().mkpath(file));
        rvx_measure s(nullptr);
        modal_answers driver(&s);
        g_trace_measured[4] = 1;
        std::fill(g_trace_pages[2][4], g_trace_pages[2][4] + k_trace_points, -10.0);
        s.ui_update();
        if (memory_before) {
            s.on_btnMeasureDtoM_clicked();
            QVERIFY(s.memory_valid[4]);
        }
        const std::vector<double> memory(g_trace_pages[1][4], g_trace_pages[1][4] + k_trace_points);
        QByteArray stored;
        read_file_bytes(file, &stored);
        std::fill(g_trace_pages[2][4], g_trace_pages[2][4] + k_trace_points, -20.0);
        s.ui_update();
        driver.log.clear();
        {
            std::unique_ptr<write_fault_for_test> full;
            if (!folder)
                full = std::make_unique<write_fault_for_test>(ENOSPC);
            s.on_btnMeasureDtoM_clicked();
        }
        QCOMPARE(driver.boxes(), QStringList{QStringLiteral("Error: The memory file could not be written | ") + line2});
        // What the user meant to keep is not kept: said until Ok.
        QCOMPARE(driver.waiting_boxes(), driver.boxes());
        QCOMPARE(s.memory_valid[4], memory_before);
        QVERIFY(std::equal(memory.begin(), memory.end(), g_trace_pages[1][4]));
        QByteArray now;
        read_file_bytes(file, &now);
        QCOMPARE(now, stored);
        // The memory in force is the one a start finds.
        if (memory_before) {
            std::fill(g_trace_pages[1][4], g_trace_pages[1][4] + k_trace_points, 0.0);
            QVERIFY(load_memory_trace_file());
            QCOMPARE(g_trace_pages[1][4][10], memory[10]);
        }
        // The folder the screen found in the memory's place is told as no memory file,
        // once, as the screen shows (which this screen, never shown, leaves to the test).
        if (folder)
            QCOMPARE(take_refused_files(), QStringList{QStringLiteral("last_memory_file_crl.csv: It is not a regular "
                                                                      "file. No memory trace is loaded; the file is "
                                                                      "kept as it is")});
        QDir(file).removeRecursively();
    }

    // Before any sweep gave the data trace (no calibration yet, or a change of range
    // cleared it) it is no measurement: Data->Mem, Save Data and F4 say so and keep
    // the memory, its file and the data folder as they were. Without a calibration no
    // sweep will come, and the box names the missing calibration instead.
    void an_unmeasured_trace_is_neither_saved_nor_copied_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QStringList>("told");
        const QStringList no_sweep{"Error", "No sweep since the last change", "Try again once a trace is shown"};
        const QStringList no_calibration{"Error", "No calibration in force",
                                         "No trace is measured without one; what is stored is as it was. Calibrate "
                                         "first"};
        QTest::newRow("Data->Mem") << 0 << true << no_sweep;
        QTest::newRow("Save Data") << 1 << true << no_sweep;
        QTest::newRow("F4") << 2 << true << no_sweep;
        QTest::newRow("Data->Mem, no calibration") << 0 << false << no_calibration;
        QTest::newRow("Save Data, no calibration") << 1 << false << no_calibration;
        QTest::newRow("F4, no calibration") << 2 << false << no_calibration;
    }
    void an_unmeasured_trace_is_neither_saved_nor_copied()
    {
        QFETCH(int, operation);
        QFETCH(bool, calibrated);
        QFETCH(QStringList, told);
        const uint8_t cal_on = g_cal_on;
        const auto restore = qScopeGuard([cal_on] { put_cal_on(cal_on); });
        put_cal_on(calibrated ? 1 : 0);
        g_measure_mode = 0;
        QFile::remove(g_data_dir + QStringLiteral("/last_memory_file_dtf.csv"));
        QDir(QStringLiteral("MeasureData")).removeRecursively();
        rvx_measure s(nullptr);
        clear_trace_pages();
        modal_answers driver(&s);
        switch (operation) {
        case 0: s.on_btnMeasureDtoM_clicked(); break;
        case 1: s.on_btnMeasureFileSaveData_clicked(); break;
        default: {
            QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
            QCoreApplication::sendEvent(&s, &f4);
            break;
        }
        }
        QCOMPARE(driver.log.size(), 1);
        QCOMPARE(driver.log[0].lines, told);
        QVERIFY(!s.memory_valid[0]);
        QVERIFY(!QFile::exists(g_data_dir + QStringLiteral("/last_memory_file_dtf.csv")));
        QVERIFY(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files).isEmpty());
    }

    void calibration_with_another_range_reclamps_the_distances()
    {
        g_dtf_stop_dist = 10.0;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.memory_valid[0] = true;
        modal_answers driver(&s);
        driver.act = [](QDialog* d) {
            g_signal_setting.points_index = 0; // 137 points: Dmax 3.4 m
            d->close();
        };
        s.on_btnMeasureCalibration_clicked();
        // The stop distance set is cut to the 137-point reach, and that is said.
        QCOMPARE(driver.log.size(), 2);
        QCOMPARE(driver.log[0].cls, QStringLiteral("rvx_calibration"));
        QCOMPARE(driver.log[1].cls, QStringLiteral("rvx_message_box"));
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("The distances are 0.0 ... 3.4 m, in place of the 0.0 ... 10.0 m set")),
                 qPrintable(driver.log[1].lines.join('|')));
        QCOMPARE(g_dtf_stop_dist, 3.4);
        QCOMPARE(g_dtf_start_dist, 0.0);
        QVERIFY(!s.memory_valid[0]);
        QCOMPARE(s.points_index, 0);
        QCOMPARE(T(s, "lblMeasurePointVision"), QStringLiteral("137"));
        QVERIFY(s.status_timer->isActive());
    }

    // F2 in the calibration screen opened from here steps the display mode: the
    // measurement it returns to is drawn in the mode now in force.
    void calibration_leaves_its_display_mode_here()
    {
        const int saved = g_system_setting.display_mode_index;
        const auto restore = qScopeGuard([saved] { g_system_setting.display_mode_index = saved; });
        g_system_setting.display_mode_index = 0;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        driver.act = [](QDialog* d) {
            QTest::keyClick(d, Qt::Key_F2);
            QTest::keyClick(d, Qt::Key_F2);
            d->close();
        };
        s.on_btnMeasureCalibration_clicked();
        QCOMPARE(driver.log.size(), 1);
        QCOMPARE(driver.log[0].cls, QStringLiteral("rvx_calibration"));
        QCOMPARE(g_system_setting.display_mode_index, 2);
        QCOMPARE(s.display_mode, 2);
        QCOMPARE(W(s, "lblMeasureTitle")->styleSheet(), trace_screen_style::caption_label(2));
        QCOMPARE(W(s, "lblTime")->styleSheet(), trace_screen_style::status_label(2));
    }

    void holds_of_the_sweep_nest()
    {
        calibrate();
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.on_btnMeasureAutoRun_clicked();
        QVERIFY(!s.idle);
        // A second operation waits for the same sweep from inside the first one's wait:
        // both go on when it lands, and the repetition resumes only after the outer one.
        bool inner = false;
        bool inner_ran = false;
        // Posted before the sweep can land, so it runs inside the outer wait.
        QTimer::singleShot(0, &s, [&] {
            inner = s.hold_sweeps();
            s.release_sweeps();
            inner_ran = true;
        });
        QElapsedTimer clock;
        clock.start();
        const bool outer = s.hold_sweeps();
        QVERIFY(inner_ran);
        QVERIFY(inner);
        QVERIFY(outer);
        // Ended by the landing, not by the outer wait's own guard of 10 s (a coarse timer,
        // which may fire a twentieth early), however long a busy machine took to sweep.
        QVERIFY(clock.elapsed() < 9500);
        QVERIFY(s.idle); // still held by the outer operation
        s.release_sweeps();
        QVERIFY(!s.idle); // auto run resumed
        s.on_btnMeasureAutoRun_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
    }

    // After a refused request the screen is idle with auto-run on; an operation that holds
    // the repetition must not start a sweep when it ends, since none was held back.
    void operations_after_a_refused_sweep_start_none_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<int>("operation");
        const char* names[] = {"Data->Mem", "Save Data", "F4", "Import"};
        for (int op = 0; op < 4; ++op) {
            QTest::newRow(qPrintable(QStringLiteral("uncalibrated, %1").arg(names[op]))) << false << op;
            QTest::newRow(qPrintable(QStringLiteral("velocity refused, %1").arg(names[op]))) << true << op;
        }
    }
    void operations_after_a_refused_sweep_start_none()
    {
        QFETCH(bool, calibrated);
        QFETCH(int, operation);
        if (calibrated) {
            calibrate();
            g_work_velocity = 0.0; // refused silently
        }
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        QSignalSpy requests(&s, &rvx_measure::go_measure);
        s.on_btnMeasureAutoRun_clicked();
        run_queued_events();
        QCOMPARE(requests.count(), 0);
        QVERIFY(s.auto_run);
        QVERIFY(s.idle);
        const int boxes = driver.log.size();
        QCOMPARE(boxes, calibrated ? 0 : 1);
        g_work_velocity = 1.0; // a request would now pass in the calibrated case
        switch (operation) {
        case 0: s.on_btnMeasureDtoM_clicked(); break;
        case 1: s.on_btnMeasureFileSaveData_clicked(); break; // the driver cancels it
        case 2: {
            QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
            QCoreApplication::sendEvent(&s, &f4);
            break;
        }
        default: s.on_btnMeasureFileImportData_clicked(); break;
        }
        // The release of the hold asks at once or queues the request.
        run_queued_events();
        QCOMPARE(requests.count(), 0);
        QVERIFY2(s.idle, "a sweep nobody asked for started");
        QCOMPARE(driver.log.size(), boxes + 1); // the operation's own dialog only
        QVERIFY(!driver.log.last().lines.contains(QStringLiteral("Please Do Calibration")));
    }

    void left_panel_texts_fit_a_wide_font()
    {
        // The platform may put a wider monospace font in the place of the instrument's
        // narrow one: the 100-pixel panel labels still show their whole text.
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 13));
        g_measure_mode = 0;
        {
            rvx_measure s(nullptr);
            s.open_timer->stop();
            s.show();
            for (const char* name :
                 {"lblMeasurePoint", "lblMeasureFrequencyStart", "lblMeasureFrequencyEndVision",
                  "lblMeasureDistanceStart", "lblMeasureDistanceEndVision"}) {
                auto* l = qobject_cast<QLabel*>(W(s, name));
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), name);
            }
            QCOMPARE(T(s, "lblMeasureFrequencyEndVision"), QStringLiteral("6000 [MHz]"));
        }
        QApplication::setFont(before);
    }

    // Writes a 137-point DTF data file over 1..6000 MHz with the given distances.
    static void write_dtf_file(const QString& name, const QByteArray& start, const QByteArray& stop)
    {
        QFile f(QStringLiteral("MeasureData/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("File Name:,DTF\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                "Signal Resolution Pnts:,137\nStart Distance:," + start + "\nStop Distance:," + stop
                + "\nDate Time:,01-01-2020 10:00\n");
        for (int i = 0; i < 137; ++i)
            f.write(QByteArray::number(i * 0.025) + ",-20\n");
    }

    // Answers the import dialog by importing the first file of its list.
    static void import_first_file(QDialog* d)
    {
        if (auto* list = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"))) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0, 0)).center());
            // Pressed from the event loop, so that the driver sees the box it opens.
            QTimer::singleShot(0, d, [d] { click(d, "btnSaveImportOK"); });
        } else {
            d->close();
        }
    }

    static QString stored_distance(const char* key)
    {
        const auto ini = settings_class::read(g_data_dir + k_devtest_setting_file);
        for (const QString& k : ini->allKeys())
            if (k.endsWith(QLatin1String(key)))
                return ini->value(k).toString();
        return QString();
    }

    void import_refuses_reversed_or_negative_distances_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("stop");
        QTest::newRow("reversed") << QByteArray("10") << QByteArray("2");
        QTest::newRow("negative") << QByteArray("-50") << QByteArray("-10");
        QTest::newRow("negative start") << QByteArray("-5") << QByteArray("3");
        QTest::newRow("empty") << QByteArray("2") << QByteArray("2");
        QTest::newRow("beyond the cap") << QByteArray("0") << QByteArray("6000");
    }
    void import_refuses_reversed_or_negative_distances()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, stop);
        g_measure_mode = 0;
        write_dtf_file(QStringLiteral("bad.csv"), start, stop);
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        driver.act = import_first_file;
        s.on_btnMeasureFileImportData_clicked();
        QCOMPARE(driver.log.size(), 2); // the dialog, then its error box
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("distance out of range")),
                 qPrintable(driver.log[1].lines.join('|')));
        // Nothing of the file was taken over, in memory or in the settings file.
        QCOMPARE(g_dtf_start_dist, 0.0);
        QCOMPARE(g_dtf_stop_dist, 4.0);
        QCOMPARE(s.points_index, 2);
        QCOMPARE(stored_distance("StartDistance").toDouble(), 0.0);
        QCOMPARE(stored_distance("EndDistance").toDouble(), 4.0);
        QCOMPARE(T(s, "lblMeasureDistanceEndVision"), QStringLiteral("4.0 [m]"));
        QFile::remove(QStringLiteral("MeasureData/bad.csv"));
    }

    // A stop distance the file's own sweep does not reach is refused, not clamped on the
    // screen while the file's rows run on past it.
    void import_beyond_the_sweeps_reach_is_refused()
    {
        g_measure_mode = 0;
        // 137 points over 1..6000 MHz allow 3.4 m at most; the file asks for 2..10 m.
        write_dtf_file(QStringLiteral("short.csv"), "2", "10");
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        driver.act = import_first_file;
        s.on_btnMeasureFileImportData_clicked();
        QCOMPARE(g_file_op_mode, 6);
        QCOMPARE(driver.log.size(), 2); // the dialog, then its error box
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("stop distance beyond the reach of the file's sweep")),
                 qPrintable(driver.log[1].lines.join('|')));
        QCOMPARE(s.points_index, 2);
        QCOMPARE(g_dtf_start_dist, 0.0);
        QCOMPARE(g_dtf_stop_dist, 4.0);
        QCOMPARE(T(s, "lblMeasureDistanceEndVision"), QStringLiteral("4.0 [m]"));
        QCOMPARE(stored_distance("EndDistance").toDouble(), 4.0);
        QFile::remove(QStringLiteral("MeasureData/short.csv"));
    }

    // A file of a very long name, picked in the import dialog the File page opens: the
    // dialog keeps the screen's size with its keys on it, its name field shows the name
    // shortened, and the file imported is the one of the whole name.
    void import_of_a_file_with_a_very_long_name()
    {
        g_measure_mode = 0;
        const QString name = long_file_name(QStringLiteral("DataFile_DTF"), QStringLiteral(".csv"));
        write_dtf_file(name, "0", "3");
        rvx_measure s(nullptr);
        s.open_timer->stop();
        modal_answers driver(&s);
        QStringList seen;
        driver.act = [&](QDialog* d) {
            auto* list = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
            if (!list) {
                d->close();
                return;
            }
            QVERIFY(touch_file_row(list, name));
            QCoreApplication::sendPostedEvents(); // the layout the picked name asks for
            const QRect screen(QPoint(0, 0), QSize(800, 480));
            seen << QStringLiteral("%1x%2").arg(d->width()).arg(d->height());
            for (const char* key : {"btnSaveImportOK", "btnSaveImportBack", "btnSortByName", "btnSortByTime"}) {
                auto* b = d->findChild<QPushButton*>(QLatin1String(key));
                if (!screen.contains(QRect(b->mapTo(d, QPoint(0, 0)), b->size())))
                    seen << QLatin1String(key);
            }
            auto* field = d->findChild<QPushButton*>(QStringLiteral("edtSaveImportName"));
            if (field->fontMetrics().horizontalAdvance(field->text()) > field->width())
                seen << QStringLiteral("name cut: ") + field->text();
            QTimer::singleShot(0, d, [d] { click(d, "btnSaveImportOK"); });
        };
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFile"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFileImportData"))->click();
        QCOMPARE(seen, QStringList{QStringLiteral("800x480")});
        QCOMPARE(driver.log.size(), 2); // the dialog, then "File Operation Finished"
        QVERIFY(driver.log[1].lines.contains(QStringLiteral("File Operation Finished")));
        QCOMPARE(T(s, "lblMeasurePointVision"), QStringLiteral("137"));
        QFile::remove(QStringLiteral("MeasureData/") + name);
    }

    // A 137-point data file of `mode` over 500..1500 MHz, 0..3 m, whose values and
    // phases (frequency modes) or distances (DTF) follow from `seed`: each file its own.
    static QByteArray data_file_text(int mode, int seed)
    {
        const char* const tags[] = {"DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL"};
        QByteArray text = QByteArray("File Name:,") + tags[mode]
                          + "\nSignal Start Frequency:,500\nSignal Stop Frequency:,1500\n"
                            "Signal Resolution Pnts:,137\nStart Distance:,0\nStop Distance:,3\n"
                            "Date Time:,01-01-2020 10:00\n";
        for (int i = 0; i < 137; ++i) {
            const QByteArray value = QByteArray::number(-40.0 + seed * 7.5 + i * 0.125);
            if (mode <= 1) {
                text += QByteArray::number(i * (0.02 + seed * 0.001)) + ',' + value + '\n';
            } else {
                const double freq = 500.0 + i * 1000.0 / 136;
                text += QStringLiteral("%1").arg(freq, 10, 'f', 4).toLatin1() + ',' + value + ','
                        + QByteArray::number(((i * 37 + seed * 151) % 359) - 179.5) + '\n';
            }
        }
        return text;
    }

    // The data rows of a measurement data file, split into their fields (frequency
    // fields trimmed).
    static QList<QList<QByteArray>> data_rows(const QByteArray& text)
    {
        QList<QList<QByteArray>> rows;
        const QList<QByteArray> lines = text.split('\n');
        for (int i = 7; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                continue;
            QList<QByteArray> fields = lines[i].split(',');
            fields[0] = fields[0].trimmed();
            rows << fields;
        }
        return rows;
    }

    // Imports the file `name` from the File page as the user picks it in the dialog.
    static bool import_named(rvx_measure* s, const QString& name)
    {
        modal_answers driver(s);
        bool picked = false;
        driver.act = [&](QDialog* d) {
            auto* list = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
            if (!list) {
                d->close();
                return;
            }
            picked = touch_file_row(list, name);
            QTimer::singleShot(0, d, [d] { click(d, "btnSaveImportOK"); });
        };
        qobject_cast<QAbstractButton*>(W(*s, "btnMeasureFileImportData"))->click();
        return picked && driver.log.size() == 2
               && driver.log[1].lines.contains(QStringLiteral("File Operation Finished"));
    }

    static bool data_to_memory(rvx_measure* s)
    {
        modal_answers driver(s);
        qobject_cast<QAbstractButton*>(W(*s, "btnMeasureDtoM"))->click();
        return driver.log.size() == 1
               && driver.log[0].lines.contains(QStringLiteral("Data copy to memory finished"));
    }

    // Every way the memory file is read again (after an import, at the RL/SWR switch, as
    // the screen opens) leaves the imported trace as it is: a file imported, a memory
    // taken and another file imported is saved with that file's distances or phases,
    // and with the values the screen draws (its own in Only Data).
    void save_after_a_memory_reload_keeps_the_imported_trace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("path"); // 0 after the import, 1 after the switch, 2 reopened
        QTest::addColumn<bool>("difference"); // shown as Data-Memory
        QTest::newRow("frequency RL, Only Data") << 2 << 0 << false;
        QTest::newRow("frequency RL, Data-Memory") << 2 << 0 << true;
        QTest::newRow("frequency RL, reopened") << 2 << 2 << false;
        QTest::newRow("frequency SWR, after the switch") << 2 << 1 << false;
        QTest::newRow("DTF RL, Only Data") << 0 << 0 << false;
        QTest::newRow("DTF SWR, after the switch") << 0 << 1 << false;
    }
    void save_after_a_memory_reload_keeps_the_imported_trace()
    {
        QFETCH(int, mode);
        QFETCH(int, path);
        QFETCH(bool, difference);
        const QByteArray file_b = data_file_text(mode, 2);
        write_bytes_to(QStringLiteral("MeasureData/A.csv"), data_file_text(mode, 1));
        write_bytes_to(QStringLiteral("MeasureData/B.csv"), file_b);
        g_measure_mode = mode;
        auto s = std::make_unique<rvx_measure>(nullptr);
        s->open_timer->stop();
        QVERIFY(import_named(s.get(), QStringLiteral("A.csv")));
        if (path == 1) // the memory of the partner mode
            qobject_cast<QAbstractButton*>(W(*s, "btnMeasureModeSwitch"))->click();
        QVERIFY(data_to_memory(s.get()));
        if (path == 1)
            qobject_cast<QAbstractButton*>(W(*s, "btnMeasureModeSwitch"))->click();
        QCOMPARE(g_measure_mode, mode);
        QVERIFY(import_named(s.get(), QStringLiteral("B.csv")));
        if (path == 1) {
            qobject_cast<QAbstractButton*>(W(*s, "btnMeasureModeSwitch"))->click();
            QVERIFY(s->current_memory_valid());
        }
        if (path == 2) {
            s.reset();
            s = std::make_unique<rvx_measure>(nullptr);
            s->open_timer->stop();
        }
        QVERIFY(s->current_memory_valid());
        if (difference)
            s->on_btnMeasureDisplayDsubM_clicked();

        const QList<QList<QByteArray>> saved = data_rows(saved_with_f4(s.get()));
        const QList<QList<QByteArray>> imported = data_rows(file_b);
        QCOMPARE(saved.size(), 137);
        const int shown_mode = g_measure_mode;
        const double sign = g_plot_scale_table[shown_mode][2];
        const QwtSeriesData<QPointF>* curve = s->trace_curves[0]->data();
        for (int i = 0; i < 137; ++i) {
            // Distances in DTF, phases in the frequency modes: the file's.
            const int column = mode <= 1 ? 0 : 2;
            QCOMPARE(saved[i].value(column), imported[i].value(column));
            // The trace as drawn; of a Data-Memory on show, the data (a difference is no
            // trace of the mode).
            if (!difference)
                QCOMPARE(saved[i].value(1), csv_number(sign * curve->sample(size_t(i)).y()).toLatin1());
            if (shown_mode == mode)
                QCOMPARE(saved[i].value(1), imported[i].value(1));
        }
    }

    // Open, Short and Load measured on the calibration screen that Cal Mode opens, at the
    // sweep in force: the calibration clears the trace pages, and the memory taken
    // before is the screen's memory after it, drawn in Only Memory.
    void calibration_at_the_same_sweep_keeps_the_memory()
    {
        write_bytes_to(QStringLiteral("MeasureData/A.csv"), data_file_text(2, 1));
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        QVERIFY(import_named(&s, QStringLiteral("A.csv")));
        QVERIFY(data_to_memory(&s));
        const QVector<double> memory(g_trace_pages[1][2], g_trace_pages[1][2] + 137);
        QVERIFY(memory[0] != 0.0);
        {
            modal_answers driver(&s);
            driver.guard();
            bool measured = false; // the screen comes back to the front after each box
            driver.act = [&measured](QDialog* d) {
                if (d->metaObject()->className() == QByteArray("rvx_calibration")) {
                    if (std::exchange(measured, true))
                        return;
                    QTimer::singleShot(0, d, [d] {
                        for (const char* key : {"btnCalibrationOpen", "btnCalibrationShort",
                                                "btnCalibration50oms", "btnCalibrationHome"})
                            click(d, key);
                    });
                } else {
                    modal_answers::answer_box(d, true);
                }
            };
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureCalibration"))->click();
            QVERIFY(!driver.timed_out);
        }
        QVERIFY(g_cal_on);
        QVERIFY(s.current_memory_valid());
        for (int i = 0; i < 137; ++i)
            QCOMPARE(g_trace_pages[1][2][i], memory[i]);
        s.on_btnMeasureDisplayMemory_clicked();
        const QVector<double> drawn = curve_values(s.trace_curves[0]);
        for (int i = 0; i < 137; ++i)
            QCOMPARE(-drawn[i], memory[i]);
    }

    // A damaged data file placed in the folder and imported from the File page is
    // refused with a message: the screen, the sweep settings, the trace and the memory
    // trace stay.
    void import_refuses_a_damaged_file_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QString damaged = QStringLiteral("The file is damaged or incomplete");
        QByteArray header = "File Name:,DTF\nSignal Start Frequency:,500\nSignal Stop Frequency:,1500\n"
                            "Signal Resolution Pnts:,551\nStart Distance:,0\nStop Distance:,20\n"
                            "Date Time:,01-01-2020 10:00\n";
        const auto rows = [](int count, const QByteArray& value) {
            QByteArray out;
            for (int i = 0; i < count; ++i)
                out += QByteArray::number(i * 0.025) + ',' + (i == 50 ? value : QByteArray("-20")) + '\n';
            return out;
        };
        QTest::newRow("cut after 100 of 551 rows") << header + rows(100, "-20") << damaged;
        QTest::newRow("non-numeric value") << header + rows(551, "-2O") << damaged;
        // Saved before any sweep: it holds no trace, which is what is said.
        QTest::newRow("header without rows") << header << QStringLiteral("The file holds no trace");
        QTest::newRow("NaN value") << header + rows(551, "nan") << damaged;
        QTest::newRow("inf value") << header + rows(551, "inf") << damaged;
        // Numbers no sweep gives: a hand edit or a damaged file, never a measurement.
        QTest::newRow("a value -123456789") << header + rows(551, "-123456789") << damaged;
        QTest::newRow("a value 1e308") << header + rows(551, "1e308") << damaged;
        QTest::newRow("a distance 1e300")
            << header + rows(551, "-20").replace("\n1.25,-20\n", "\n1e300,-20\n") << damaged;
        QTest::newRow("Points 99999") << QByteArray(header).replace("Pnts:,551", "Pnts:,99999") + rows(551, "-20")
                                      << damaged;
        QTest::newRow("Points 0") << QByteArray(header).replace("Pnts:,551", "Pnts:,0") + rows(551, "-20") << damaged;
        // Read without it, the row "x,,-20" would be "x,-20".
        QTest::newRow("an empty field") << header + rows(551, ",-20") << damaged;
        QTest::newRow("Points 2207 over 1..6000 MHz")
            << QByteArray(header)
                   .replace("Pnts:,551", "Pnts:,2207")
                   .replace("Start Frequency:,500", "Start Frequency:,1")
                   .replace("Stop Frequency:,1500", "Stop Frequency:,6000")
                   + rows(2207, "-20")
            << QStringLiteral("The point count is not available on this instrument");
    }
    void import_refuses_a_damaged_file()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        g_measure_mode = 0;
        g_signal_setting.points_index = 1;
        QVERIFY(save_system_setting_all());
        {
            QFile f(QStringLiteral("MeasureData/damaged.csv"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        }
        for (int i = 0; i < 275; ++i)
            g_trace_pages[0][0][i] = -30.0 - i * 0.01;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        s.memory_valid[0] = true; // a memory trace taken before: a refused file keeps it
        const QVector<double> trace(g_trace_pages[0][0], g_trace_pages[0][0] + 551);
        QFile settings(g_data_dir + k_signal_setting_file);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        settings.close();
        const QStringList labels = {"lblMeasurePointVision", "lblMeasureFrequencyStartVision",
                                    "lblMeasureFrequencyEndVision", "lblMeasureDistanceEndVision"};
        QStringList before;
        for (const QString& l : labels)
            before << T(s, qPrintable(l));
        modal_answers driver(&s);
        driver.act = import_first_file;
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFile"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFileImportData"))->click();
        QCOMPARE(driver.log.size(), 2); // the dialog, then its error box
        QCOMPARE(driver.log[0].cls, QStringLiteral("rvx_save_import"));
        QVERIFY2(driver.log[1].lines.contains(message), qPrintable(driver.log[1].lines.join('|')));
        QStringList after;
        for (const QString& l : labels)
            after << T(s, qPrintable(l));
        QCOMPARE(after, before);
        QCOMPARE(before[0], QStringLiteral("275"));
        QCOMPARE(s.points_index, 1);
        QVERIFY(s.memory_valid[0]);
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(QVector<double>(g_trace_pages[0][0], g_trace_pages[0][0] + 551), trace);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), stored);
        QFile::remove(QStringLiteral("MeasureData/damaged.csv"));
    }

    // A DTF file of a sweep the DTF screen does not run (5999..6000 MHz at 551 points,
    // below the 55 MHz that count needs) is refused with the box the screen shows for
    // such a sweep: the calibration in force, the sweep and the stored files stay.
    void import_refuses_a_dtf_sweep_narrower_than_its_points_allow()
    {
        calibrate();
        QVERIFY(save_system_setting_all());
        QVERIFY(save_last_cal_file());
        QByteArray text = "File Name:,DTF\nSignal Start Frequency:,5999\nSignal Stop Frequency:,6000\n"
                          "Signal Resolution Pnts:,551\nStart Distance:,0\nStop Distance:,4\n"
                          "Date Time:,01-01-2020 10:00\n";
        for (int i = 0; i < 551; ++i)
            text += QByteArray::number(i * 0.025) + ",-20\n";
        write_bytes_to(QStringLiteral("MeasureData/narrow.csv"), text);
        const auto bytes = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray last_cal = bytes(g_data_dir + k_last_cal_file);
        const QByteArray settings = bytes(g_data_dir + k_signal_setting_file);
        QVERIFY(!last_cal.isEmpty());
        g_measure_mode = 0;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        QCOMPARE(T(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        modal_answers driver(&s);
        driver.act = import_first_file;
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFile"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFileImportData"))->click();
        QCOMPARE(driver.log.size(), 2); // the dialog, then its error box
        QCOMPARE(driver.log[1].cls, QStringLiteral("rvx_message_box"));
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("Error")), qPrintable(driver.log[1].lines.join('|')));
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("frequency interval [1 MHz] must greater than MinΔF:55 MHz")),
                 qPrintable(driver.log[1].lines.join('|')));
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(T(s, "lblCalibrationOnOff"), QStringLiteral("Cal.On"));
        QCOMPARE(g_signal_setting.start_freq, 1.0);
        QCOMPARE(g_signal_setting.stop_freq, 6000.0);
        QCOMPARE(bytes(g_data_dir + k_last_cal_file), last_cal);
        QCOMPARE(bytes(g_data_dir + k_signal_setting_file), settings);
    }

    // In Data+Memory and Data-Memory the screen draws a combination, which no sweep gives
    // (a return loss above 0 dB): Save Data writes, and Data->Mem keeps, the data as
    // drawn, so that the file imports again and the memory loads at the next visit.
    void save_and_memory_take_the_data_drawn_under_a_combination()
    {
        calibrate();
        g_measure_mode = 2;
        auto s = std::make_unique<rvx_measure>(nullptr);
        s->open_timer->stop();
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(*s, name))->click(); };
        QVERIFY(run_single_sweep(s.get()));
        {
            modal_answers driver(s.get());
            press("btnMeasureDtoM");
            QCOMPARE(driver.log.size(), 1);
        }
        press("btnMeasureDisplayDsubM");
        QCOMPARE(s->trace_display_mode, 4);
        // The simulated sweeps differ a little, by one of a few factors drawn at random
        // (two sweeps may draw the same): sweeps until the difference has points above
        // 0 dB.
        const auto above_zero = [] {
            return std::any_of(g_trace_pages[0][2], g_trace_pages[0][2] + 551, [](double v) { return v > 0.0; });
        };
        for (int i = 0; i < 50 && !above_zero(); ++i)
            QVERIFY(run_single_sweep(s.get()));
        QVERIFY(above_zero());
        const QVector<double> data(g_trace_pages[2][2], g_trace_pages[2][2] + 551);

        const QByteArray saved = saved_with_f4(s.get());
        const QVector<QPointF> points = saved_points(saved);
        QCOMPARE(points.size(), 551);
        for (int i = 0; i < 551; ++i)
            QVERIFY2(qAbs(points[i].y() - data[i]) <= 1e-5 * qMax(1.0, qAbs(data[i])), qPrintable(QString::number(i)));
        // The combination is on show again.
        QCOMPARE(s->trace_display_mode, 4);
        QVERIFY(std::any_of(g_trace_pages[0][2], g_trace_pages[0][2] + 551, [](double v) { return v > 0.0; }));
        write_bytes_to(QStringLiteral("MeasureData/again.csv"), saved);
        QCOMPARE(measure_data_file::import_file(QStringLiteral("MeasureData/again.csv"), 2), data_file::imported);

        {
            modal_answers driver(s.get());
            press("btnMeasureDtoM");
            QCOMPARE(driver.log.size(), 1);
        }
        for (int i = 0; i < 551; ++i)
            QCOMPARE(g_trace_pages[1][2][i], g_trace_pages[2][2][i]);
        // Data minus the data just kept: zero, drawn at once.
        for (const double v : curve_values(s->trace_curves[0]))
            QCOMPARE(v, 0.0);
        s.reset(new rvx_measure(nullptr));
        s->open_timer->stop();
        QVERIFY(s->memory_valid[2]);
    }

    // Delete with a row clicked twice: its box is ticked and unticked again, so nothing is
    // checked and the name field, which names the ticked files, is empty. The screen's
    // delete dialog says so and asks nothing.
    void delete_with_nothing_checked_says_so()
    {
        for (const char* n : {"a.csv", "b.csv"}) {
            QFile f(QStringLiteral("MeasureData/") + n);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        const QStringList files = QDir(QStringLiteral("MeasureData")).entryList(QDir::Files);
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        modal_answers driver(&s);
        bool open_after = false;
        QString name_field;
        driver.act = [&](QDialog* d) {
            auto* list = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
            if (!list) {
                d->close(); // the message box
                return;
            }
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(list->item(0, 0)).center());
            name_field = d->findChild<QPushButton*>(QStringLiteral("edtSaveImportName"))->text();
            // Pressed from the event loop, so that the driver sees the box it opens.
            QTimer::singleShot(0, d, [d, &open_after] {
                QTest::keyClick(d, Qt::Key_Equal);
                open_after = d->isVisible();
                QTest::keyClick(d, Qt::Key_Escape);
            });
        };
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFile"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFileDel"))->click();
        QCOMPARE(g_file_op_mode, 7);
        QVERIFY2(name_field.isEmpty(), qPrintable(name_field));
        QVERIFY(open_after);
        QCOMPARE(driver.log.size(), 2); // the dialog and one box: no question
        QVERIFY2(driver.log[1].lines.contains(QStringLiteral("No file selected")),
                 qPrintable(driver.log[1].lines.join('|')));
        QCOMPARE(QDir(QStringLiteral("MeasureData")).entryList(QDir::Files), files);
        for (const char* n : {"a.csv", "b.csv"})
            QFile::remove(QStringLiteral("MeasureData/") + n);
    }

    // The save, import and delete dialogs of the File page list newest first and draw
    // "Sort By Time" as the selected key; each sort key, once pressed, is the one drawn
    // selected, also after a file is picked.
    void file_dialogs_draw_the_sort_order_in_force_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("display_mode");
        for (int mode : {0, 2}) {
            for (const char* key : {"btnMeasureFileSaveData", "btnMeasureFileImportData", "btnMeasureFileDel"})
                QTest::newRow(qPrintable(QStringLiteral("%1, display mode %2").arg(key).arg(mode)))
                    << QString::fromLatin1(key) << mode;
        }
    }
    void file_dialogs_draw_the_sort_order_in_force()
    {
        QFETCH(QString, key);
        QFETCH(int, display_mode);
        g_system_setting.display_mode_index = display_mode;
        // Name order a, b, c; time order b, c, a.
        const QDateTime base(QDate(2020, 1, 1), QTime(10, 0));
        const QList<QPair<QString, int>> files = {{"a.csv", 0}, {"b.csv", 120}, {"c.csv", 60}};
        for (const auto& f : files) {
            QFile file(QStringLiteral("MeasureData/") + f.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            file.flush(); // written now, or the close would stamp the file again
            QVERIFY(file.setFileTime(base.addSecs(f.second), QFileDevice::FileModificationTime));
        }
        const QStringList by_name = {"a.csv", "b.csv", "c.csv"};
        const QStringList by_time = {"b.csv", "c.csv", "a.csv"};
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        g_trace_measured[g_measure_mode] = 1; // a swept trace, which Save Data takes
        modal_answers driver(&s);
        QStringList seen;
        driver.act = [&](QDialog* d) {
            seen = walk_sort_keys(d, d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile")));
            QTest::keyClick(d, Qt::Key_Escape);
        };
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFile"))->click();
        qobject_cast<QAbstractButton*>(W(s, qPrintable(key)))->click();
        QCOMPARE(driver.classes(), QStringList{"rvx_save_import"});
        const QString name_rows = by_name.join(QLatin1Char(' '));
        const QString time_rows = by_time.join(QLatin1Char(' '));
        QCOMPARE(seen, (QStringList{"opened:" + time_rows + ":btnSortByTime", "by name:" + name_rows + ":btnSortByName",
                                    "file picked:" + name_rows + ":btnSortByName",
                                    "by time:" + time_rows + ":btnSortByTime"}));
    }

    void screenshot_and_data_file_keys()
    {
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        modal_answers driver(&s);
        QImage previewed;
        driver.act = [&previewed](QDialog* d) {
            if (qobject_cast<rvx_preview_screen*>(d)) {
                QWidget* area = W(*d, "wdgPreviewScreen");
                previewed = area->palette().brush(QPalette::Active, area->backgroundRole()).textureImage();
                QTimer::singleShot(0, d, [d] { click(d, "btnPreviewScreenOk"); });
            } else if (qobject_cast<rvx_save_import*>(d)) {
                QTimer::singleShot(0, d, [d] { click(d, "btnSaveImportOK"); });
            } else {
                d->close();
            }
        };
        front_dialog::text_at_show title(s.findChild<QLabel*>(QStringLiteral("lblTime")), "rvx_preview_screen");
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &f3);
        QCOMPARE(QImage(QStringLiteral("orginal_capture.png")).size(), QSize(800, 480));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        // The preview showed the half-size picture written, as it was written.
        QCOMPARE(previewed.convertToFormat(QImage::Format_RGB32),
                 QImage(QStringLiteral("scaled_capture.png")).convertToFormat(QImage::Format_RGB32));
        QVERIFY2(title.text.startsWith(QStringLiteral("SN:----------   ")), qPrintable(title.text));
        QCOMPARE(g_file_op_mode, 4);
        const QStringList jpg = QDir(QStringLiteral("MeasureData")).entryList({"*.jpg"});
        QCOMPARE(jpg.size(), 1);
        // The picture stored is the capture's PNG, under the ".jpg" name.
        QFile picture(QStringLiteral("MeasureData/") + jpg[0]);
        QFile capture(QStringLiteral("orginal_capture.png"));
        QVERIFY(picture.open(QIODevice::ReadOnly) && capture.open(QIODevice::ReadOnly));
        QCOMPARE(picture.readAll(), capture.readAll());

        g_trace_measured[g_measure_mode] = 1; // a swept trace, which F4 takes
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &f4);
        QCOMPARE(g_file_op_mode, 5);
        const QStringList csv = QDir(QStringLiteral("MeasureData")).entryList({"*.csv"});
        QCOMPARE(csv.size(), 1);
        QFile f(QStringLiteral("MeasureData/") + csv[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readLine().startsWith("File Name:,DTF"));

        // "Save Data" goes the same way.
        s.on_btnMeasureFileSaveData_clicked();
        QCOMPARE(g_file_op_mode, 5);
        QVERIFY(driver.log.size() >= 5);
    }

    // A marker reads a point of the trace and shows that point: the saved data file
    // holds its position and value. Placed by the search, a typed number, a touch of
    // the plot or the marker keys, in each mode and distance unit; a position the user
    // gave reads the point nearest to it.
    void markers_show_a_point_of_the_saved_file_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("marker");
        QTest::addColumn<QString>("how");  // search, type, touch, keys
        QTest::addColumn<QString>("text"); // typed number (before the keys, for keys)
        QTest::newRow("cable loss 275 points, M1 peak") << 4 << 1 << 0 << 0 << "search" << "";
        QTest::newRow("cable loss 275 points, M2 valley") << 4 << 1 << 0 << 1 << "search" << "";
        QTest::newRow("cable loss 275 points, M2 typed 3000") << 4 << 1 << 0 << 1 << "type" << "3000";
        QTest::newRow("DTF RL 551 points, M2 typed 2.5 m") << 0 << 2 << 0 << 1 << "type" << "2.5";
        QTest::newRow("DTF RL 551 points feet, M2 typed 8.2 ft") << 0 << 2 << 1 << 1 << "type" << "8.2";
        QTest::newRow("DTF RL 137 points, M1 peak") << 0 << 0 << 0 << 0 << "search" << "";
        QTest::newRow("DTF SWR 275 points feet, M3 keys") << 1 << 1 << 1 << 2 << "keys" << "3.3";
        QTest::newRow("DTF SWR 551 points, M2 touch") << 1 << 2 << 0 << 1 << "touch" << "";
        QTest::newRow("frequency RL 1103 points, M1 peak") << 2 << 3 << 0 << 0 << "search" << "";
        QTest::newRow("frequency RL 1103 points, M2 valley") << 2 << 3 << 0 << 1 << "search" << "";
        QTest::newRow("frequency SWR 137 points, M3 keys") << 3 << 0 << 0 << 2 << "keys" << "1500";
        QTest::newRow("frequency SWR 2207 points, M4 touch") << 3 << 4 << 0 << 3 << "touch" << "";
    }
    void markers_show_a_point_of_the_saved_file()
    {
        QFETCH(int, mode);
        QFETCH(int, points_index);
        QFETCH(int, unit);
        QFETCH(int, marker);
        QFETCH(QString, how);
        QFETCH(QString, text);
        g_system_setting.unit_index = unit;
        if (unit == 1)
            g_dtf_stop_dist = 13.1;
        g_signal_setting.points_index = points_index;
        calibrate();
        g_measure_mode = mode;
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));

        // The user's way to the marker: Marker, the marker's key, and for a position
        // of their own, Edit and the entry panel.
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMark"))->click();
        qobject_cast<QAbstractButton*>(W(s, (QByteArray("btnMeasureMark") + QByteArray::number(marker + 1)).constData()))
            ->click();
        double asked = 0.0;
        if (how != QLatin1String("search")) {
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureMarkSetEdit"))->click();
            QCOMPARE(s.input_open, 1);
            if (how == QLatin1String("touch")) {
                QWidget* canvas = s.plot->canvas();
                const QPoint at(canvas->width() * 3 / 7, canvas->height() / 2);
                QTest::mouseMove(canvas, at);
                QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
                text = T(s, "edtInput");
                QVERIFY(!text.isEmpty());
            } else {
                type_on_panel(&s, text);
            }
            s.do_uartkeypad_pressed(panel_index(Qt::Key_Equal));
            QCOMPARE(s.input_open, 0);
            asked = text.toDouble();
            if (how == QLatin1String("keys"))
                for (int i = 0; i < 3; ++i)
                    s.do_uartkeypad_pressed(panel_index(Qt::Key_F10));
        }
        QCoreApplication::sendPostedEvents(); // the deferred layout and replot
        save_picture(s.grab().toImage(),
                     QStringLiteral("marker_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        const QString position = T(s, (QByteArray("lblMark1") + QByteArray::number(marker + 1)).constData());
        const QString value = T(s, (QByteArray("lblMark2") + QByteArray::number(marker + 1)).constData());

        const QVector<QPointF> saved = saved_sweep(&s);
        QCOMPARE(saved.size(), s.point_count());
        const double sign = g_plot_scale_table[mode][2];
        int expected = 0;
        for (int i = 1; i < saved.size(); ++i) {
            if (how == QLatin1String("search")) {
                // The peak is the largest stored value, the valley the smallest.
                const bool valley = s.marker_type[marker] == 3;
                if (valley ? saved[i].y() < saved[expected].y() : saved[i].y() > saved[expected].y())
                    expected = i;
            } else if (qAbs(saved[i].x() - asked) < qAbs(saved[expected].x() - asked)) {
                expected = i;
            }
        }
        if (how == QLatin1String("keys")) {
            // Three presses of F10: three steps (0.1 distance unit, 1 MHz) and at least
            // three points on from the one typed.
            const double stepped = asked + (measure_core::is_dtf_mode(mode) ? 0.3 : 3.0);
            int after_steps = 0;
            for (int i = 1; i < saved.size(); ++i)
                if (qAbs(saved[i].x() - stepped) < qAbs(saved[after_steps].x() - stepped))
                    after_steps = i;
            expected = std::max(after_steps, expected + 3);
        }
        const QString where = QStringLiteral("%1 %2, file row %3: %4, %5")
                                  .arg(position, value)
                                  .arg(expected)
                                  .arg(saved[expected].x(), 0, 'f', 4)
                                  .arg(sign * saved[expected].y(), 0, 'f', 2);
        QVERIFY2(qAbs(readout_number(position) - saved[expected].x()) < 0.0006, qPrintable(where));
        QVERIFY2(qAbs(readout_number(value) - sign * saved[expected].y()) < 0.0051, qPrintable(where));
        // The marker's line stands on that point too.
        const double start = measure_core::is_dtf_mode(mode) ? g_dtf_start_dist : g_signal_setting.start_freq;
        QVERIFY2(qAbs(s.marker_items[marker]->xValue() + start - saved[expected].x()) < 0.0006,
                 qPrintable(where));
    }

    // Every press of F9 or F10 moves what the marker shows: a step of 0.1 distance unit
    // or 1 MHz, and at least onto the next point of the sweep. At 0-700 ft a point lies
    // 1.3 ft from the next, and the read-out (the nearest point) stood still for twelve
    // presses of thirteen; a peak marker did not move at all. Where the points lie closer
    // than a step, a press moves a step.
    void each_marker_key_press_moves_to_another_point_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("points_index");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("stop");   // the stop distance (DTF) or frequency
        QTest::addColumn<int>("marker");
        QTest::addColumn<QString>("typed"); // where it is put first; empty: M1 on the peak
        QTest::addColumn<int>("points_per_press"); // 0: the points lie closer than a step
        QTest::newRow("DTF RL 0-700 ft, 551 points, M3") << 0 << 2 << 1 << 700.0 << 2 << "300" << 1;
        QTest::newRow("DTF RL 0-700 ft, 551 points, M1 on the peak") << 0 << 2 << 1 << 700.0 << 0 << "" << 1;
        QTest::newRow("DTF SWR 0-60 m, 137 points, M2") << 1 << 0 << 0 << 60.0 << 1 << "30" << 1;
        QTest::newRow("frequency RL 1000-1250 MHz, 137 points, M3") << 2 << 0 << 0 << 1250.0 << 2 << "1100" << 1;
        QTest::newRow("DTF RL 0-10 m, 1103 points, M3") << 0 << 3 << 0 << 10.0 << 2 << "5" << 0;
    }
    void each_marker_key_press_moves_to_another_point()
    {
        QFETCH(int, mode);
        QFETCH(int, points_index);
        QFETCH(int, unit);
        QFETCH(double, stop);
        QFETCH(int, marker);
        QFETCH(QString, typed);
        QFETCH(int, points_per_press);
        g_system_setting.unit_index = unit;
        g_signal_setting.start_freq = 1000.0;
        g_signal_setting.stop_freq = 1250.0;
        g_signal_setting.points_index = points_index;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = mode < 2 ? stop : 40.0;
        calibrate();
        g_measure_mode = mode;
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        QCOMPARE(s.span_stop(), stop);

        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMark"))->click();
        qobject_cast<QAbstractButton*>(W(s, (QByteArray("btnMeasureMark") + QByteArray::number(marker + 1)).constData()))
            ->click();
        if (!typed.isEmpty()) {
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureMarkSetEdit"))->click();
            enter_on_panel(&s, typed);
            QCOMPARE(s.input_open, 0);
        }
        const QByteArray label = QByteArray("lblMark1") + QByteArray::number(marker + 1);
        const int n = s.point_count();
        // The point a read-out shows: the one nearest to its position.
        auto position_of = [&](int i) {
            return measure_tools::index_to_position(i, mode, s.span_start(), s.span_stop(), n, g_x_axis);
        };
        auto shown_point = [&]() {
            const double at = readout_number(T(s, label.constData()));
            int best = 0;
            for (int i = 1; i < n; ++i)
                if (qAbs(position_of(i) - at) < qAbs(position_of(best) - at))
                    best = i;
            return best;
        };
        const double step = measure_core::is_dtf_mode(mode) ? 0.1 : 1.0;
        for (const int key : {int(Qt::Key_F10), int(Qt::Key_F9)}) {
            for (int press = 0; press < 5; ++press) {
                const int before = shown_point();
                const double x = s.marker_points[marker].x;
                s.do_uartkeypad_pressed(panel_index(key));
                const int after = shown_point();
                const QString where = QStringLiteral("%1 press %2: %3 -> %4, point %5 -> %6")
                                          .arg(key == Qt::Key_F10 ? "F10" : "F9")
                                          .arg(press + 1)
                                          .arg(x)
                                          .arg(s.marker_points[marker].x)
                                          .arg(before)
                                          .arg(after);
                const int moved = key == Qt::Key_F10 ? after - before : before - after;
                if (points_per_press > 0)
                    QVERIFY2(moved == points_per_press, qPrintable(where));
                else
                    QVERIFY2(moved >= 1 && qAbs(qAbs(s.marker_points[marker].x - x) - step) < 1e-9, qPrintable(where));
            }
        }
    }

    // With smoothing on, the memory holds the trace as it was shown when it was copied:
    // Only Memory shows exactly that, also from the memory file on the next visit, and
    // Data-Memory after the next sweep is the shown data minus it.
    void the_memory_holds_the_shown_trace_with_smoothing()
    {
        calibrate();
        g_measure_mode = 2;
        auto s = std::make_unique<rvx_measure>(nullptr);
        s->open_timer->stop();
        auto press = [&s](const char* name) {
            qobject_cast<QAbstractButton*>(W(*s, name))->click();
        };
        press("btnMeasureDigitalFilter");
        press("btnMeasureFilterSmooth");
        QVERIFY(s->smooth_on);
        QVERIFY(run_single_sweep(s.get()));
        const QVector<double> copied = curve_values(s->trace_curves[0]);
        {
            modal_answers driver(s.get());
            press("btnMeasureDtoM");
            QCOMPARE(driver.log.size(), 1);
        }
        press("btnMeasureDisplayMemory");
        QCOMPARE(s->trace_display_mode, 1);
        QCOMPARE(curve_values(s->trace_curves[0]), copied);

        press("btnMeasureDisplayData");
        QVERIFY(run_single_sweep(s.get()));
        const QVector<double> data = curve_values(s->trace_curves[0]);
        press("btnMeasureDisplayDsubM");
        QCOMPARE(s->trace_display_mode, 4);
        const QVector<double> difference = curve_values(s->trace_curves[0]);
        QCOMPARE(difference.size(), data.size());
        for (int i = 0; i < data.size(); ++i)
            QVERIFY2(qAbs(difference[i] - (data[i] - copied[i])) < 1e-9, qPrintable(QString::number(i)));

        // The next visit reads the memory file back: the same trace, to the file's digits.
        s.reset(new rvx_measure(nullptr));
        s->open_timer->stop();
        QVERIFY(s->memory_valid[2]);
        press("btnMeasureDigitalFilter");
        press("btnMeasureFilterSmooth");
        press("btnMeasureDisplayMemory");
        const QVector<double> reloaded = curve_values(s->trace_curves[0]);
        QCOMPARE(reloaded.size(), copied.size());
        for (int i = 0; i < copied.size(); ++i)
            QVERIFY2(qAbs(reloaded[i] - copied[i]) < 1e-4 * qMax(1.0, qAbs(copied[i])),
                     qPrintable(QString::number(i)));
    }

    void marker_labels_never_stand_on_one_another_data()
    {
        QTest::addColumn<bool>("at_stop");
        QTest::newRow("all five at the start") << false;
        QTest::newRow("M3 to M5 at the stop") << true;
    }
    void marker_labels_never_stand_on_one_another()
    {
        QFETCH(bool, at_stop);
        g_measure_mode = 0;
        // A swept open end: the trace along the top edge, where the labels stack.
        std::fill(g_trace_pages[2][0], g_trace_pages[2][0] + k_trace_points, -0.25);
        g_trace_measured[0] = 1;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        s.on_btnMeasureMarkOnOffAll_clicked();
        if (at_stop) {
            for (int k = 2; k < 5; ++k)
                s.marker_points[k].x = g_dtf_stop_dist;
            s.ui_update();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&s)); // laid out at its size
        QCoreApplication::sendPostedEvents();
        const QwtScaleMap map = s.plot->canvasMap(QwtPlot::xBottom);
        const QRectF canvas = s.plot->canvas()->contentsRect();
        const QFont font = s.plot->canvas()->font();
        QRectF rects[5];
        for (int k = 0; k < 5; ++k) {
            QVERIFY(s.marker_items[k]->isVisible());
            const auto* item = dynamic_cast<const StackedLabelMarker*>(s.marker_items[k]);
            QVERIFY2(item, "the markers do not stack their labels");
            rects[k] = item->label_rect(map, canvas, font);
            QVERIFY2(canvas.contains(rects[k]), qPrintable(QStringLiteral("M%1").arg(k + 1)));
            for (int j = 0; j < k; ++j)
                QVERIFY2(!rects[k].intersects(rects[j]),
                         qPrintable(QStringLiteral("M%1 over M%2").arg(k + 1).arg(j + 1)));
        }
        save_picture(s.grab().toImage(), QStringLiteral("measure_markers_%1").arg(at_stop ? "stop" : "start"));
    }

    // DTF return loss over 0..40 m, Limit On at 30 m and 15 dB with the alarm on, which
    // the sweep violates between 10 and 30 m, and M3 at 20 m. Parameter, Inch, Ok: the
    // limit and the marker stay at their places on the cable, now in feet, and the same
    // fault raises the alarm; Parameter, Metric, Ok brings the metres back.
    void limits_and_markers_keep_their_place_through_a_change_of_unit()
    {
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0; // Dmax 82.5 m, 270.4 ft
        g_dtf_start_dist = 0.0;
        g_dtf_stop_dist = 40.0;
        calibrate();
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(s, name))->click(); };
        auto enter = [&s](const char* text) { enter_on_panel(&s, QString::fromLatin1(text)); };
        press("btnMeasureMark");
        press("btnMeasureMark3");
        press("btnMeasureMarkSetEdit");
        enter("20");
        press("btnMeasureLmt");
        press("btnMeasureLimitOnOff");
        press("edtLmtLX0");
        enter("30");
        press("edtLmtLY0");
        enter("15");
        press("btnMeasureLimitAlarm");
        const QColor alarm = trace_screen_style::limit_color(current_display_mode(), true);
        QCOMPARE(s.limit_curve->pen().color(), alarm);

        struct unit_case {
            const char* key;
            const char* unit;
            double stop, limit, marker;
        };
        const unit_case cases[] = {{"rbUnit1", "ft", 131.0, 98.25, 65.5}, {"rbUnit0", "m", 40.0, 30.0, 20.0}};
        for (const unit_case& c : cases) {
            const QByteArray step = c.key;
            modal_answers answers(&s);
            answers.then([&c](QDialog* d) {
                auto* unit = d->findChild<QAbstractButton*>(QString::fromLatin1(c.key));
                QVERIFY2(unit, c.key);
                unit->click();
                click(d, "btnMeasureSetOK");
            });
            press("btnMeasureSet");
            QVERIFY2(answers.done(), step);
            QCOMPARE(answers.classes(), QStringList{QStringLiteral("rvx_measure_distance_set")});
            QVERIFY2(qAbs(g_dtf_stop_dist - c.stop) < 1e-9, step);
            QVERIFY2(qAbs(s.limit_points[0].x - c.limit) < 1e-9, step);
            QCOMPARE(T(s, "edtLmtLX0"), QString::number(c.limit) + QLatin1String(c.unit));
            // The new unit's sweep: the line ends where the limit stands, over the fault.
            QVERIFY(run_single_sweep(&s));
            const QwtSeriesData<QPointF>* line = s.limit_curve->data();
            QVERIFY2(line->size() == 2 && qAbs(line->sample(1).x() - c.limit) < 1e-9, step);
            QCOMPARE(s.limit_curve->pen().color(), alarm);
            // M3 reads the trace point nearest to its place (less than a point away).
            press("btnMeasureMark");
            const double spacing = (g_dtf_stop_dist - g_dtf_start_dist) / (s.point_count() - 1);
            const QString readout = T(s, "lblMark13");
            QVERIFY2(qAbs(s.marker_points[2].x - c.marker) < 1e-9, step);
            QVERIFY2(readout.contains(QRegularExpression(QStringLiteral("[0-9]%1\\]?$").arg(QLatin1String(c.unit))))
                         && qAbs(readout_number(readout) - c.marker) < spacing,
                     qPrintable(readout));
            press("btnMeasureLmt");
        }
    }

    // A DTF trace saved from the File page in one unit and imported after a change to the
    // other shows its range and its fault at the same place on the cable, in the new unit.
    void a_saved_dtf_trace_reads_at_its_place_in_the_other_unit_data()
    {
        QTest::addColumn<int>("saved_unit");
        QTest::addColumn<double>("stop"); // in the saved unit: 40 m
        QTest::newRow("saved in feet, imported in metres") << 1 << 131.0;
        QTest::newRow("saved in metres, imported in feet") << 0 << 40.0;
    }
    void a_saved_dtf_trace_reads_at_its_place_in_the_other_unit()
    {
        QFETCH(int, saved_unit);
        QFETCH(double, stop);
        g_system_setting.unit_index = saved_unit;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0; // Dmax 82.5 m, 270.4 ft
        g_dtf_start_dist = 0.0;
        g_dtf_stop_dist = stop;
        calibrate();
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        const QByteArray text = saved_with_f4(&s);
        const QByteArray cell = saved_unit == 1 ? ",ft\n" : ",m\n";
        QVERIFY2(text.contains("\nStop Distance:," + QByteArray::number(stop) + cell), text.left(300).constData());
        write_bytes_to(QStringLiteral("MeasureData/trace.csv"), text);
        // The fault: the highest row of the file.
        const QVector<QPointF> rows = saved_points(text);
        QVERIFY(!rows.isEmpty());
        const QPointF fault =
            *std::max_element(rows.begin(), rows.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });

        // The other unit in the DTF parameter dialog, then the file imported.
        const int unit = 1 - saved_unit;
        modal_answers answers(&s);
        answers.then([unit](QDialog* d) {
            qobject_cast<QAbstractButton*>(d->findChild<QWidget*>(unit == 1 ? "rbUnit1" : "rbUnit0"))->click();
            click(d, "btnMeasureSetOK");
        });
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
        QVERIFY(answers.done());
        QCOMPARE(g_system_setting.unit_index, unit);
        QVERIFY(import_named(&s, QStringLiteral("trace.csv")));

        const double factor = unit == 1 ? g_feet_per_metre : 1.0 / g_feet_per_metre;
        QVERIFY2(qAbs(g_dtf_stop_dist - stop * factor) < 1e-6, qPrintable(QString::number(g_dtf_stop_dist)));
        QCOMPARE(T(s, "lblMeasureDistanceEndVision"),
                 measure_core::distance_text(g_dtf_stop_dist) + (unit == 1 ? QStringLiteral(" [Ft]") : QStringLiteral(" [m]")));
        // M1, a peak marker, stands on the fault, in the new unit.
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMark"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMark1"))->click();
        const QString readout = T(s, "lblMark11");
        const QString unit_text = unit == 1 ? QStringLiteral("ft") : QStringLiteral("m");
        QVERIFY2(readout.contains(QRegularExpression(QStringLiteral("[0-9]%1\\]?$").arg(unit_text)))
                     && qAbs(readout_number(readout) - fault.x() * factor) < 0.002,
                 qPrintable(QStringLiteral("%1 for a fault at %2 in the file").arg(readout).arg(fault.x())));
    }

    // DTF return loss over 0..40 in one unit, a sweep drawn, M3 at 20. Parameter, the
    // other unit, Ok: a unit changes no sweep, so the trace stays drawn with its values,
    // each point at its place on the cable in the new unit (feet are metres x 3.275 on
    // this instrument), and M3 reads the same value at its place. Save Data then writes
    // the distances in the new unit, and the file imports again.
    void the_data_trace_stays_through_a_change_of_unit_data()
    {
        QTest::addColumn<int>("unit");      // before the change
        QTest::addColumn<double>("factor"); // new unit per old unit
        QTest::newRow("metres to feet") << 0 << 3.275;
        QTest::newRow("feet to metres") << 1 << 1.0 / 3.275;
    }
    void the_data_trace_stays_through_a_change_of_unit()
    {
        QFETCH(int, unit);
        QFETCH(double, factor);
        QVERIFY(calibrated_dtf_0_to_40(unit));
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(s, name))->click(); };
        press("btnMeasureMark");
        press("btnMeasureMark3");
        press("btnMeasureMarkSetEdit");
        enter_on_panel(&s, QStringLiteral("20"));
        const int n = s.point_count();
        const QVector<double> axis(g_x_axis, g_x_axis + n);
        const QVector<double> values(g_trace_pages[0][0], g_trace_pages[0][0] + n);
        const QwtSeriesData<QPointF>* drawn = s.trace_curves[0]->data();
        QVector<QPointF> before;
        for (size_t i = 0; i < drawn->size(); ++i)
            before << drawn->sample(i);
        QCOMPARE(before.size(), n);
        const QString marker_value = T(s, "lblMark23");
        QVERIFY(marker_value.contains(QLatin1String("dB")));

        const int to = 1 - unit;
        modal_answers answers(&s);
        answers.then([to](QDialog* d) {
            qobject_cast<QAbstractButton*>(d->findChild<QWidget*>(to == 1 ? "rbUnit1" : "rbUnit0"))->click();
            click(d, "btnMeasureSetOK");
        });
        press("btnMeasureSet");
        QVERIFY(answers.done());
        QCOMPARE(answers.classes(), QStringList{QStringLiteral("rvx_measure_distance_set")});
        QCOMPARE(g_system_setting.unit_index, to);
        QVERIFY(s.idle); // no sweep ran

        const auto near = [](double a, double b, double digits) {
            return qAbs(a - b) <= digits * std::max(1.0, qAbs(b));
        };
        QVERIFY(s.trace_curves[0]->isVisible());
        drawn = s.trace_curves[0]->data();
        QCOMPARE(int(drawn->size()), n);
        for (int i = 0; i < n; ++i) {
            const QPointF p = drawn->sample(size_t(i));
            QVERIFY2(near(p.x(), before[i].x() * factor, 1e-12) && p.y() == before[i].y(),
                     qPrintable(QStringLiteral("point %1: %2, %3").arg(i).arg(p.x(), 0, 'g', 17).arg(p.y())));
        }
        const QString unit_text = to == 1 ? QStringLiteral("ft") : QStringLiteral("m");
        const QString marker_place = T(s, "lblMark13");
        QVERIFY2(marker_place.contains(QRegularExpression(QStringLiteral("[0-9]%1\\]?$").arg(unit_text)))
                     && near(readout_number(marker_place), 20.0 * factor, 1e-3),
                 qPrintable(marker_place));
        QCOMPARE(T(s, "lblMark23"), marker_value);

        // Save Data: the range and every row's distance in the new unit, the values kept.
        const QByteArray text = saved_with_f4(&s);
        const QByteArray cell = to == 1 ? ",ft\n" : ",m\n";
        // The range as the settings and files keep it, six digits (40 ft is 12.2137 m).
        const QByteArray stop_line = "\nStop Distance:," + csv_number(as_written(40.0 * factor)).toLatin1() + cell;
        QVERIFY2(text.contains(stop_line), text.left(300).constData());
        const QVector<QPointF> rows = saved_points(text);
        QCOMPARE(rows.size(), n);
        for (int i = 0; i < n; ++i)
            QVERIFY2(near(rows[i].x(), axis[i] * factor, 1e-5) && near(rows[i].y(), values[i], 1e-5),
                     qPrintable(QStringLiteral("row %1: %2, %3").arg(i).arg(rows[i].x()).arg(rows[i].y())));
        write_bytes_to(QStringLiteral("MeasureData/switched.csv"), text);
        QVERIFY(import_named(&s, QStringLiteral("switched.csv")));
        QCOMPARE(g_dtf_stop_dist, as_written(40.0 * factor));
        QVERIFY(s.trace_curves[0]->isVisible());
        QVERIFY(near(g_x_axis[n - 1], axis[n - 1] * factor, 1e-5));
    }

    // DTF Parameter, a distance typed with more decimals than its field shows, Ok: what
    // is kept is what is shown, one decimal, wherever it goes: the dialog's fields, the
    // left panel, the axis labels and the plot's axis under them, the settings file and
    // the file Save Data writes (12.34 m was kept while 12.3 was shown everywhere).
    void a_typed_distance_is_shown_as_kept_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::newRow("Stop Dist. 12.34 m") << 0 << "edtmeasureSetDistanceEnd" << "12.34" << 0.0 << 12.3;
        QTest::newRow("Stop Dist. 12.36 ft") << 1 << "edtmeasureSetDistanceEnd" << "12.36" << 0.0 << 12.4;
        QTest::newRow("Start Dist. 2.46 m") << 0 << "edtmeasureSetDistanceStart" << "2.46" << 2.5 << 4.0;
        // The stop moved 1 above the start is kept 1 above it as shown: 3.0 .. 4.0.
        QTest::newRow("Start Dist. 3.04 m, 4 m the stop") << 0 << "edtmeasureSetDistanceStart" << "3.04" << 3.0 << 4.0;
    }
    void a_typed_distance_is_shown_as_kept()
    {
        QFETCH(int, unit);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, start);
        QFETCH(double, stop);
        g_system_setting.unit_index = unit;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0; // Dmax 82.5 m, 270.4 ft
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 4.0;
        g_measure_mode = 0;
        QVERIFY(save_system_setting_all());
        calibrate();
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        modal_answers answers(&s);
        answers.typed << typed;
        QString start_field, stop_field;
        answers.then([&](QDialog* d) {
            d->findChild<QAbstractButton*>(field)->click();
            start_field = d->findChild<QAbstractButton*>(QStringLiteral("edtmeasureSetDistanceStart"))->text();
            stop_field = d->findChild<QAbstractButton*>(QStringLiteral("edtmeasureSetDistanceEnd"))->text();
            click(d, "btnMeasureSetOK");
        });
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
        QVERIFY(answers.done());
        QCOMPARE(answers.classes(), (QStringList{"rvx_measure_distance_set", "rvx_num_input"}));

        const QString start_text = QString::number(start, 'f', 1);
        const QString stop_text = QString::number(stop, 'f', 1);
        QCOMPARE(start_field, start_text);
        QCOMPARE(stop_field, stop_text);
        QCOMPARE(g_dtf_start_dist, start);
        QCOMPARE(g_dtf_stop_dist, stop);
        const QString unit_text = unit == 1 ? QStringLiteral(" [Ft]") : QStringLiteral(" [m]");
        QCOMPARE(T(s, "lblMeasureDistanceStartVision"), start_text + unit_text);
        QCOMPARE(T(s, "lblMeasureDistanceEndVision"), stop_text + unit_text);
        QCOMPARE(T(s, "lblMeasureXMin").trimmed(), start_text);
        QCOMPARE(T(s, "lblMeasureXMax"), stop_text);
        // The plot runs over the range its labels name.
        const QwtScaleDiv& axis = s.plot->axisScaleDiv(QwtPlot::xBottom);
        QCOMPARE(axis.upperBound() - axis.lowerBound(), stop_text.toDouble() - start_text.toDouble());
        QCOMPARE(stored_distance("StartDistance").toDouble(), start);
        QCOMPARE(stored_distance("EndDistance").toDouble(), stop);

        QVERIFY(run_single_sweep(&s));
        const QByteArray text = saved_with_f4(&s);
        const QByteArray cell = unit == 1 ? ",ft\n" : ",m\n";
        QVERIFY2(text.contains("\nStart Distance:," + csv_number(start).toLatin1() + cell)
                     && text.contains("\nStop Distance:," + csv_number(stop).toLatin1() + cell),
                 text.left(300).constData());
    }

    // DTF return loss over 0..40 m, calibrated, a sweep drawn; then a DTF file of the
    // same sweep imported from the File page (and the RL/SWR switch, or a sweep, after
    // it). A file keeps only its result, not the reflection: Parameter, a change of
    // window, velocity or loss, Ok, drops the file's trace (none drawn until the next
    // sweep) rather than show a transform of the older sweep under its name; the unit
    // alone keeps it, every row at its place in feet (metres x 3.275 on this
    // instrument). A sweep after the import is the trace again, and is recomputed.
    void an_imported_dtf_trace_is_not_recomputed_from_another_sweep_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed"); // empty: a button
        QTest::addColumn<QString>("after"); // after the import: "switch", "sweep" or none
        QTest::addColumn<QString>("trace"); // "dropped", "converted" or "recomputed"
        QTest::newRow("another window") << "rbWinFun3" << QString() << QString() << "dropped";
        QTest::newRow("another velocity") << "edtmeasureSetPropagation" << "0.7" << QString() << "dropped";
        QTest::newRow("another loss") << "edtmeasureSetCableRL" << "0.3" << QString() << "dropped";
        QTest::newRow("another window, VSWR") << "rbWinFun3" << QString() << "switch" << "dropped";
        QTest::newRow("metres to feet") << "rbUnit1" << QString() << QString() << "converted";
        QTest::newRow("metres to feet, VSWR") << "rbUnit1" << QString() << "switch" << "converted";
        QTest::newRow("another window, swept again") << "rbWinFun3" << QString() << "sweep" << "recomputed";
    }
    void an_imported_dtf_trace_is_not_recomputed_from_another_sweep()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, trace);
        QVERIFY(calibrated_dtf_0_to_40(0));
        const int n = 551;
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        // The file: a sweep as Save Data writes it, its values made plainly its own.
        QVERIFY(run_single_sweep(&s));
        QList<QByteArray> lines = saved_with_f4(&s).split('\n');
        QVector<double> file_values;
        for (int i = 7; i < lines.size(); ++i) {
            QList<QByteArray> cells = lines[i].split(',');
            if (cells.size() < 2)
                continue;
            file_values << -20.0 - (file_values.size() % 5);
            cells[1] = QByteArray::number(file_values.last());
            lines[i] = cells.join(',');
        }
        QCOMPARE(file_values.size(), n);
        write_bytes_to(QStringLiteral("MeasureData/file.csv"), lines.join('\n'));
        QVERIFY(run_single_sweep(&s)); // the live sweep, other data, before the import
        QVERIFY(import_named(&s, QStringLiteral("file.csv")));
        QVERIFY(g_cal_on); // the file's sweep is the one in force
        for (int i = 0; i < n; ++i)
            QCOMPARE(g_trace_pages[2][0][i], file_values[i]);
        if (after == QLatin1String("switch"))
            qobject_cast<QAbstractButton*>(W(s, "btnMeasureModeSwitch"))->click();
        else if (after == QLatin1String("sweep"))
            QVERIFY(run_single_sweep(&s));
        const int m = g_measure_mode;
        QCOMPARE(m, after == QLatin1String("switch") ? 1 : 0);
        QVERIFY(g_trace_measured[m] && s.trace_curves[0]->isVisible());
        const QVector<double> axis(g_x_axis, g_x_axis + n);
        const QVector<double> values = curve_values(s.trace_curves[0]);

        const QByteArray name = key.toLatin1(); // outlives the steps that name it
        modal_answers answers(&s);
        if (typed.isEmpty()) {
            answers.then([&name](QDialog* d) {
                qobject_cast<QAbstractButton*>(d->findChild<QWidget*>(QString::fromLatin1(name)))->click();
                click(d, "btnMeasureSetOK");
            });
        } else { // the field's number pad, then the dialog in front again
            answers.then_click(name.constData());
            answers.then_type(typed);
            answers.then_click("btnMeasureSetOK");
        }
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
        QVERIFY(answers.done());
        QCOMPARE(answers.shown("rvx_measure_distance_set"), 1);
        QVERIFY2(answers.boxes().isEmpty(), qPrintable(answers.boxes().join('|')));
        QVERIFY(s.idle); // no sweep ran
        QCOMPARE(g_measure_mode, m);
        if (key == QLatin1String("rbWinFun3"))
            QCOMPARE(g_devtest_setting.window_index, 3);
        else if (key == QLatin1String("edtmeasureSetPropagation"))
            QCOMPARE(g_cable_setting.cable_vf, 0.7);
        else if (key == QLatin1String("edtmeasureSetCableRL"))
            QVERIFY(qAbs(g_cable_setting.cable_rl - 0.3) < 1e-9);
        else
            QCOMPARE(g_system_setting.unit_index, 1);

        if (trace == QLatin1String("dropped")) {
            QVERIFY(!g_trace_measured[0] && !g_trace_measured[1]);
            QVERIFY(!s.trace_curves[0]->isVisible());
            // The next sweep is the screen's trace again.
            QVERIFY(run_single_sweep(&s));
            QVERIFY(g_trace_measured[m] && s.trace_curves[0]->isVisible());
            return;
        }
        QVERIFY(g_trace_measured[m] && s.trace_curves[0]->isVisible());
        const QwtSeriesData<QPointF>* drawn = s.trace_curves[0]->data();
        QCOMPARE(int(drawn->size()), values.size());
        if (trace == QLatin1String("recomputed")) { // the sweep's trace under another window
            QVERIFY(curve_values(s.trace_curves[0]) != values);
            return;
        }
        for (int i = 0; i < n; ++i) {
            // The axis is drawn anew for the range in feet: the file's distances at the
            // digits it keeps.
            const QPointF p = drawn->sample(size_t(i));
            QVERIFY2(qAbs(p.x() - axis[i] * 3.275) <= 1e-5 * std::max(1.0, axis[i] * 3.275) && p.y() == values[i],
                     qPrintable(QStringLiteral("point %1: %2, %3").arg(i).arg(p.x(), 0, 'g', 17).arg(p.y())));
        }
    }

    // Calibrated over 1..6000 MHz at 551 points and stored. Each way the sweep changes
    // (the frequency or DTF parameters, the calibration parameters in Cal Mode, a data
    // file imported) switches the calibration off at 275 points; the same way back to
    // 551 points puts the stored calibration in force again, as a start on that sweep
    // finds it: "Cal.On", and a sweep runs.
    void the_stored_calibration_comes_back_with_its_sweep_by_every_path_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mode");
        QTest::newRow("frequency parameters") << "parameters" << 2;
        QTest::newRow("DTF parameters") << "parameters" << 0;
        QTest::newRow("calibration parameters") << "cal mode" << 2;
        QTest::newRow("a data file imported") << "import" << 2;
    }
    void the_stored_calibration_comes_back_with_its_sweep_by_every_path()
    {
        QFETCH(QString, path);
        QFETCH(int, mode);
        g_measure_mode = mode;
        QVERIFY(save_system_setting_all());
        calibrate();
        QVERIFY(save_last_cal_file());
        for (const int points : {275, 551}) {
            QByteArray text = "File Name:,FreqRL\nSignal Start Frequency:,1\nSignal Stop Frequency:,6000\n"
                              "Signal Resolution Pnts:," + QByteArray::number(points)
                              + "\nStart Distance:,0\nStop Distance:,4\nDate Time:,01-01-2020 10:00\n";
            for (int i = 0; i < points; ++i)
                text += QString::number(1.0 + i * 5999.0 / (points - 1), 'f', 4).rightJustified(10).toLatin1()
                        + ",-20,10\n";
            write_bytes_to(QStringLiteral("MeasureData/p%1.csv").arg(points), text);
        }
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        for (const char* points : {"rbPoint275", "rbPoint551"}) {
            const QByteArray key(points); // outlives the steps that name it
            modal_answers answers(&s);
            answers.guard();
            const auto choose = [&key](QDialog* d) {
                qobject_cast<QAbstractButton*>(d->findChild<QWidget*>(QString::fromLatin1(key)))->click();
            };
            if (path == QLatin1String("parameters")) {
                answers.then([&](QDialog* d) {
                    choose(d);
                    click(d, "btnMeasureSetOK");
                });
                qobject_cast<QAbstractButton*>(W(s, "btnMeasureSet"))->click();
            } else if (path == QLatin1String("cal mode")) {
                answers.then_click("btnCalibrationSet");
                answers.then([&](QDialog* d) {
                    choose(d);
                    click(d, "btnCalibrationSetOK");
                });
                // Away from the calibrated sweep the calibration goes off: asked first, Ok.
                if (key == "rbPoint275")
                    answers.then([](QDialog* d) { modal_answers::answer_box(d, true); });
                answers.then_click("btnCalibrationHome");
                qobject_cast<QAbstractButton*>(W(s, "btnMeasureCalibration"))->click();
            } else {
                // The file's sweep would switch the calibration in force off: Yes.
                const QString name = QStringLiteral("p%1.csv").arg(key.mid(7).constData());
                answers.act = [&name](QDialog* d) {
                    auto* list = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
                    if (!list) {
                        modal_answers::answer_box(d, true);
                        return;
                    }
                    QVERIFY(touch_file_row(list, name));
                    QTimer::singleShot(0, d, [d] { click(d, "btnSaveImportOK"); });
                };
                qobject_cast<QAbstractButton*>(W(s, "btnMeasureFileImportData"))->click();
                QVERIFY2(answers.boxes().last().contains(QStringLiteral("File Operation Finished")),
                         qPrintable(answers.boxes().join('|')));
            }
            QVERIFY(answers.done());
            QVERIFY(!answers.timed_out);
            const bool back = key == "rbPoint551";
            QCOMPARE(g_signal_setting.points_index, back ? 2 : 1);
            QCOMPARE(int(g_cal_on), int(back));
            QCOMPARE(T(s, "lblCalibrationOnOff"), back ? QStringLiteral("Cal.On") : QStringLiteral("Cal.Off"));
        }
        QVERIFY(run_single_sweep(&s));
        QVERIFY(g_trace_measured[g_measure_mode]);
    }

    // A DTF file of the sweep in force imported from the File page (its distances as a
    // file at another velocity holds them, which the velocity in force would not give),
    // then what changes nothing of it: Cal Mode opened and left (with and without a
    // calibration in force), the DTF parameters left with Ok, the screen opened again
    // after the spectrum screen has drawn its own axis. The trace stays as imported:
    // every distance, value and marker where the file put it, and Save Data writes the
    // file's rows again.
    void an_imported_dtf_trace_stays_as_imported_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("then");
        QTest::newRow("Cal Mode, calibrated") << true << "cal mode";
        QTest::newRow("Cal Mode, not calibrated") << false << "cal mode";
        QTest::newRow("Parameter, Ok") << true << "parameter";
        QTest::newRow("opened again after the spectrum") << true << "reopened";
    }
    void an_imported_dtf_trace_stays_as_imported()
    {
        QFETCH(bool, calibrated);
        QFETCH(QString, then);
        if (calibrated) {
            QVERIFY(calibrated_dtf_0_to_40(0));
        } else {
            g_signal_setting.start_freq = 1.0;
            g_signal_setting.stop_freq = 1000.0;
            g_devtest_setting.end_distance = 40.0;
            QVERIFY(save_system_setting_all());
        }
        const int n = 551;
        QByteArray file = "File Name:,DTF\nSignal Start Frequency:,1\nSignal Stop Frequency:,1000\n"
                          "Signal Resolution Pnts:,551\nStart Distance:,0,m\nStop Distance:,40,m\n"
                          "Date Time:,01-01-2020 10:00\n";
        for (int i = 0; i < n; ++i)
            file += QByteArray::number(i * 39.97 / (n - 1), 'g', 6) + ',' + QByteArray::number(-20.0 - i % 7) + '\n';
        write_bytes_to(QStringLiteral("MeasureData/file.csv"), file);
        auto s = std::make_unique<rvx_measure>(nullptr);
        QVERIFY(show_without_sweep(s.get()));
        QVERIFY(import_named(s.get(), QStringLiteral("file.csv")));
        QCOMPARE(bool(g_cal_on), calibrated);
        const QVector<double> axis(g_x_axis, g_x_axis + n);
        const QVector<double> values = curve_values(s->trace_curves[0]);
        s->on_btnMeasureMark_clicked();
        s->on_btnMeasureMark1_clicked();
        const QString marker = T(*s, "lblMark11");

        if (then == QLatin1String("cal mode")) {
            modal_answers answers(s.get());
            answers.then_click("btnCalibrationHome");
            qobject_cast<QAbstractButton*>(W(*s, "btnMeasureCalibration"))->click();
            QVERIFY(answers.done());
            QCOMPARE(answers.classes(), QStringList{QStringLiteral("rvx_calibration")});
        } else if (then == QLatin1String("parameter")) {
            modal_answers answers(s.get());
            answers.then_click("btnMeasureSetOK");
            qobject_cast<QAbstractButton*>(W(*s, "btnMeasureSet"))->click();
            QVERIFY(answers.done());
            QVERIFY2(answers.boxes().isEmpty(), qPrintable(answers.boxes().join('|')));
        } else {
            s.reset();
            derive_spectrum_axis(); // what the spectrum screen draws on
            s = std::make_unique<rvx_measure>(nullptr);
            QVERIFY(show_without_sweep(s.get()));
            s->on_btnMeasureMark_clicked();
            s->on_btnMeasureMark1_clicked();
        }
        QCOMPARE(bool(g_cal_on), calibrated);
        QVERIFY(g_trace_imported[0] && s->trace_curves[0]->isVisible());
        for (int i = 0; i < n; ++i)
            QVERIFY2(g_x_axis[i] == axis[i], qPrintable(QStringLiteral("point %1: %2, imported at %3")
                                                            .arg(i).arg(g_x_axis[i], 0, 'g', 17).arg(axis[i], 0, 'g', 17)));
        QCOMPARE(curve_values(s->trace_curves[0]), values);
        QCOMPARE(T(*s, "lblMark11"), marker);
        const QList<QByteArray> saved = saved_with_f4(s.get()).split('\n');
        const QList<QByteArray> rows = file.split('\n');
        QCOMPARE(saved.size(), 7 + n);
        for (int i = 7; i < 7 + n; ++i)
            QCOMPARE(saved[i], rows[i]);
    }

    // A single limit at 10 dB over 0..4 m (13.1 ft) with the alarm on; Parameter, the
    // stop distance typed wider, Ok: the line goes on to the new stop, and a 9 dB fault
    // past the old stop sets the alarm off in the next sweep.
    void a_single_limit_follows_a_wider_range_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("wider");
        QTest::addColumn<double>("fault");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("metres") << 0 << 4.0 << "30" << 10.0 << "m";
        // 30 m is 98.25 ft, which the field shows (and keeps) as 98.3.
        QTest::newRow("feet") << 1 << 13.1 << "98.3" << 32.75 << "ft";
    }
    void a_single_limit_follows_a_wider_range()
    {
        QFETCH(int, unit);
        QFETCH(double, stop);
        QFETCH(QString, wider);
        QFETCH(double, fault);
        QFETCH(QString, suffix);
        g_system_setting.unit_index = unit;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0; // Dmax 82.5 m, 270.4 ft
        g_dtf_start_dist = 0.0;
        g_dtf_stop_dist = stop;
        calibrate();
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(s, name))->click(); };
        press("btnMeasureLmt");
        press("btnMeasureLimitOnOff");
        press("btnMeasureLimitSingleSeg");
        press("edtLmtLY0");
        enter_on_panel(&s, QStringLiteral("10"));
        press("btnMeasureLimitAlarm");
        QCOMPARE(s.limit_curve->data()->sample(1).x(), stop);

        modal_answers user(&s);
        user.then_click("edtmeasureSetDistanceEnd");
        user.then_type(wider);
        user.then_click("btnMeasureSetOK");
        press("btnMeasureSet");
        QVERIFY(user.done());
        QCOMPARE(user.classes(), (QStringList{"rvx_measure_distance_set", "rvx_num_input"}));
        const double new_stop = wider.toDouble();
        QCOMPARE(g_dtf_stop_dist, new_stop);
        QCOMPARE(T(s, "edtLmtLX0"), wider + suffix);
        QCOMPARE(s.limit_curve->data()->sample(1).x(), new_stop);

        // The next sweep, with a 9 dB fault past the old stop on a clean cable.
        QVERIFY(run_single_sweep(&s));
        const int n = s.point_count();
        int at = 0;
        for (int i = 0; i < n; ++i) {
            g_trace_pages[2][0][i] = -30.0;
            if (qAbs(g_x_axis[i] - fault) < qAbs(g_x_axis[at] - fault))
                at = i;
        }
        QVERIFY(g_x_axis[at] > stop);
        g_trace_pages[2][0][at] = -9.0;
        s.ui_update(); // the redraw of the landed sweep
        QCOMPARE(s.limit_curve->data()->sample(1).x(), new_stop);
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
    }

    // A limit set on the return-loss plot, then RL/SWR: the VSWR plot has its own limit,
    // a ratio on its own axis; RL/SWR again brings the return-loss limit back as it was.
    // The same for the frequency modes.
    void the_rl_swr_switch_keeps_each_modes_limit_in_its_unit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("DTF") << 0;
        QTest::newRow("frequency") << 2;
    }
    void the_rl_swr_switch_keeps_each_modes_limit_in_its_unit()
    {
        QFETCH(int, mode);
        g_measure_mode = mode;
        calibrate();
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(s, name))->click(); };
        // The level on the plot, and whether the plot's axis holds it.
        auto level_on_plot = [&s]() {
            const QwtScaleDiv div = s.plot->axisScaleDiv(QwtPlot::yLeft);
            const double y = s.limit_curve->data()->sample(0).y();
            return div.contains(y) ? y : qQNaN();
        };
        press("btnMeasureLmt");
        press("btnMeasureLimitOnOff");
        press("edtLmtLY0");
        enter_on_panel(&s, QStringLiteral("12"));
        QCOMPARE(T(s, "edtLmtLY0"), QStringLiteral("12dB"));
        QCOMPARE(level_on_plot(), 12.0);

        struct step {
            int mode;
            const char* typed; // the level typed in this mode, or none
            const char* shown;
            double on_plot;
        };
        const step steps[] = {{mode + 1, nullptr, "50", 50.0},
                              {mode + 1, "1.5", "1.5", 1.5},
                              {mode, nullptr, "12dB", 12.0},
                              {mode + 1, nullptr, "1.5", 1.5}};
        for (const step& st : steps) {
            const QByteArray where = QByteArray::number(st.mode) + ' ' + st.shown;
            if (!st.typed) {
                press("btnMeasureModeSwitch"); // the limit goes off with the switch
                QCOMPARE(g_measure_mode, st.mode);
                QVERIFY2(!s.limit_curve->isVisible(), where);
                press("btnMeasureLmt");
                press("btnMeasureLimitOnOff");
            } else {
                press("edtLmtLY0");
                enter_on_panel(&s, QString::fromLatin1(st.typed));
            }
            QVERIFY2(s.limit_curve->isVisible(), where);
            QCOMPARE(T(s, "edtLmtLY0"), QString::fromLatin1(st.shown));
            QCOMPARE(level_on_plot(), st.on_plot);
            press("btnMeasureLmt");
        }
    }

    // Parameter with a new start or stop distance discards the sweep (a new unit alone
    // keeps it, converted): the empty row is no trace at 0 dB, so nothing is drawn, the
    // limit at 0 dB raises no alarm, and the markers keep their places without a value,
    // until the next sweep is drawn.
    void an_empty_trace_is_neither_drawn_nor_judged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("typed");
        QTest::newRow("start distance") << "edtmeasureSetDistanceStart" << "5";
        QTest::newRow("stop distance") << "edtmeasureSetDistanceEnd" << "30";
    }
    void an_empty_trace_is_neither_drawn_nor_judged()
    {
        QFETCH(QString, change);
        QFETCH(QString, typed);
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0;
        g_dtf_start_dist = 0.0;
        g_dtf_stop_dist = 40.0;
        calibrate();
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        QVERIFY(run_single_sweep(&s));
        auto press = [&s](const char* name) { qobject_cast<QAbstractButton*>(W(s, name))->click(); };
        // A limit at 0 dB, which no measured return loss reaches and an empty row does.
        press("btnMeasureLmt");
        press("btnMeasureLimitOnOff");
        press("edtLmtLY0");
        enter_on_panel(&s, QStringLiteral("0"));
        press("btnMeasureLimitAlarm");
        const QColor quiet = trace_screen_style::limit_color(current_display_mode(), false);
        QCOMPARE(s.limit_curve->pen().color(), quiet);
        press("btnMeasureLmt");
        press("btnMeasureMark"); // M1 and M2 are on
        QVERIFY(s.trace_curves[0]->isVisible() && s.marker_items[0]->isVisible());
        QVERIFY(T(s, "lblMark21").endsWith(QLatin1String("dB]")));

        const QByteArray key = change.toLatin1(); // outlives the steps that name it
        modal_answers user(&s);
        user.then_click(key.constData());
        user.then_type(typed);
        user.then_click("btnMeasureSetOK");
        press("btnMeasureSet");
        QVERIFY(user.done());
        QCOMPARE(s.limit_curve->pen().color(), quiet);
        QVERIFY(!s.trace_curves[0]->isVisible());
        QVERIFY(!s.marker_items[0]->isVisible());
        QCOMPARE(T(s, "lblMark21"), QStringLiteral("[M1:---]"));
        QCOMPARE(T(s, "lblMark22"), QStringLiteral("M2:---"));
        QVERIFY(T(s, "lblMark11").contains(QRegularExpression(QStringLiteral("[0-9](m|ft)\\]$"))));
        save_picture(s.grab().toImage(), QStringLiteral("measure_empty_row_after_%1").arg(QString::fromLatin1(key)));
        // The alarm is still on: the sweep that comes is judged.
        s.activateWindow(); // the user's next touch: the screen in front again
        QVERIFY(QTest::qWaitForWindowActive(&s));
        press("btnMeasureLmt");
        press("edtLmtLY0");
        enter_on_panel(&s, QStringLiteral("60"));
        QVERIFY(run_single_sweep(&s));
        QVERIFY(s.trace_curves[0]->isVisible() && s.marker_items[0]->isVisible());
        QCOMPARE(s.limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
    }

    // Opened in feet before its first sweep, the screen's distance axis is in feet: it
    // spans the range in feet (no trace is drawn yet) and a marker reads its place.
    void a_dtf_screen_opened_in_feet_has_its_axis_in_feet()
    {
        g_system_setting.unit_index = 1;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0;
        g_dtf_start_dist = 0.0;
        g_dtf_stop_dist = 131.0; // 40 m
        std::fill(std::begin(g_x_axis), std::end(g_x_axis), 0.0); // no axis yet
        rvx_measure s(nullptr);
        QVERIFY(show_without_sweep(&s));
        const int n = s.point_count();
        const double spacing = 131.0 / (n - 1);
        QVERIFY(!s.trace_curves[0]->isVisible());
        QVERIFY2(qAbs(g_x_axis[n - 1] - 131.0) < spacing, qPrintable(QString::number(g_x_axis[n - 1])));
        QVERIFY(qAbs(g_x_axis[n / 2] - 65.5) < spacing);
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMark"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMark3"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureMarkSetEdit"))->click();
        enter_on_panel(&s, QStringLiteral("100"));
        const QString readout = T(s, "lblMark13");
        QVERIFY2(readout.contains(QLatin1String("ft")) && qAbs(readout_number(readout) - 100.0) < spacing,
                 qPrintable(readout));
    }

    // A redraw asked for while a sweep is in flight (Smooth pressed) leaves the trace
    // pages to the worker, which may be writing them, and is done once the sweep lands.
    void a_redraw_during_a_sweep_leaves_the_pages_alone()
    {
        calibrate();
        g_measure_mode = 2;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        held_sweep hold;
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureSingleRun"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(hold.reached(), 1, 10000);
        // Pages a redraw would rewrite: the shown page unlike the measured one.
        for (int p = 0; p < k_trace_page_count; ++p)
            std::fill(g_trace_pages[p][2], g_trace_pages[p][2] + k_trace_points, -1.0 - p);
        std::vector<double> before(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + sizeof g_trace_pages / sizeof(double));
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureDigitalFilter"))->click();
        qobject_cast<QAbstractButton*>(W(s, "btnMeasureFilterSmooth"))->click();
        QVERIFY(s.smooth_on);
        QVERIFY(std::equal(before.begin(), before.end(), &g_trace_pages[0][0][0]));
        QVERIFY(s.redraw_pending);
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(s.idle, 10000);
        // The landed sweep is drawn, smoothed.
        QVERIFY(!s.redraw_pending);
        QCOMPARE(s.trace_curves[0]->data()->sample(100).y(), g_plot_scale_table[2][2] * g_trace_pages[0][2][100]);
    }

    // F2 on the open screen steps through the four schemes, and each time what the
    // screen shows takes the new scheme's colours, as the colour tables name them: the
    // title strip, the window, the information panels and read-outs, the menu keys, the
    // canvas, the trace and the limit line; L2..L5 still look disabled. A widget or a
    // plot item that the change misses keeps the colour of the scheme before. Pictures
    // go to $RVX_SHOT_DIR for a person to look at.
    void f2_recolours_the_open_screen_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::newRow("english DTF") << 1 << 0;
        QTest::newRow("english freq RL") << 1 << 2;
        QTest::newRow("chinese DTF") << 0 << 0;
        QTest::newRow("chinese freq RL") << 0 << 2;
    }
    void f2_recolours_the_open_screen()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        calibrate();
        language_scope lang(language == 0 ? QStringLiteral(":/chs.qm") : QString(), language);
        QVERIFY(lang.loaded);
        const auto english_font = qScopeGuard([] { use_language_font(1); });
        g_measure_mode = mode;
        rvx_measure s(nullptr);
        s.open_timer->stop();
        s.show();
        QVERIFY(sweep_with_limit_and_alarm(&s));
        // Parts of the screen's picture: a widget grabbed alone misses what lies behind it.
        const auto part = [&s](const QImage& img, QWidget* w) {
            return img.copy(QRect(w->mapTo(&s, QPoint(0, 0)), w->size()));
        };
        const auto covers_most = [](const QImage& img, const QColor& c) {
            return pixels_of(img, c) * 2 > img.width() * img.height();
        };
        QWidget* key = W(s, "btnMeasureHome");
        for (int press = 1; press <= 4; ++press) {
            QTest::keyClick(&s, Qt::Key_F2);
            const int m = press % 4;
            QCOMPARE(g_system_setting.display_mode_index, m);
            QCoreApplication::sendPostedEvents(); // the deferred replot
            const scheme_colours& c = g_scheme_colours[m];
            const QImage img = s.grab().toImage();
            save_picture(img, QStringLiteral("measure_mode%1_scheme%2_l%3").arg(mode).arg(m).arg(language));
            const QString in = QStringLiteral(" in scheme %1").arg(m);

            QCOMPARE(img.pixelColor(400, 2), QColor(c.title_strip));
            QCOMPARE(s.palette().color(QPalette::Window), QColor(c.window));
            for (const char* name : {"lblMeasureFrequencyStartVision", "lblLmtY4"}) {
                QWidget* panel = W(s, name);
                QVERIFY2(panel->isVisible(), name);
                const QImage shown = part(img, panel);
                QVERIFY2(covers_most(shown, QColor(c.panel)), qPrintable(name + in));
                QVERIFY2(pixels_of(shown, QColor(c.panel_text), 40) > 0, qPrintable(name + in));
            }
            QVERIFY(key->isVisible() && !key->hasFocus());
            QVERIFY2(covers_most(part(img, key), QColor(c.key)), qPrintable(key->objectName() + in));

            const QImage canvas = part(img, s.plot->canvas());
            QVERIFY2(covers_most(canvas, QColor(c.canvas)), qPrintable(QStringLiteral("canvas") + in));
            const QColor trace = trace_screen_style::curve_color(m, 0);
            const int trace_pixels = pixels_of(canvas, trace);
            QVERIFY2(trace_pixels > canvas.width() / 2,
                     qPrintable(QStringLiteral("%1 pixels of the trace's %2").arg(trace_pixels).arg(trace.name()) + in));
            const int limit_pixels = pixels_of(canvas, trace_screen_style::limit_color(m, false))
                                     + pixels_of(canvas, trace_screen_style::limit_color(m, true));
            QVERIFY2(limit_pixels > canvas.width() / 2,
                     qPrintable(QStringLiteral("%1 pixels of the limit line").arg(limit_pixels) + in));
            // L2..L5 are disabled with a single limit line and look it: their captions
            // stand out less than L1's.
            QVERIFY(!W(s, "edtLmtLX1")->isEnabled());
            QVERIFY2(caption_contrast(W(s, "edtLmtLX1")->grab().toImage())
                         < caption_contrast(W(s, "edtLmtLX0")->grab().toImage()),
                     qPrintable(QStringLiteral("L2") + in));
        }
    }
};

QTEST_MAIN(tst_measure_screen)
#include "tst_measure_screen.moc"
