// The spectrum screen in-process: opening idle, sweeps on the worker thread (single run,
// auto-run), Home, the settings dialog's effect on the pages and the axis, display
// modes and memory, screenshots, form texts in three languages, and pictures of the
// screen in the four colour schemes.
#include "spectrum/rvx_spectrum.h"

#include "app/base/refused_files.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "files/spectrum_data_file.h"
#include "shell/rvx_main.h"
#include "spectrum/rvx_spectrum_set.h"
#include "spectrum/spectrum_core.h"
#include "widgets/rvx_message_box.h"
#include "spectrum_test_util.h"
#include "widgets/keypad_link.h"
#include "widgets/widgets_test_util.h"
#include "widgets/front_dialog.h"
#include "widgets/modal_answers.h"
#include "held_sweep.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include "widgets/plot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

bool wait_idle(rvx_spectrum& s)
{
    return QTest::qWaitFor([&s] { return s.sweep_idle; }, 60000);
}

void set_range(double start, double stop)
{
    g_spectrum_setting.start_freq = start;
    g_spectrum_setting.stop_freq = stop;
    g_spectrum_setting.center_freq = (start + stop) / 2;
    g_spectrum_setting.span_freq = stop - start;
}

// Sets the value of the header line "key,value" of a data file text, whatever it held;
// false when the text has no such line (the edit would then test nothing).
bool set_header(QByteArray& text, const char* key, const char* value)
{
    const QByteArray start = QByteArray("\n") + key + ',';
    const int at = text.indexOf(start);
    if (at < 0)
        return false;
    const int from = at + start.size();
    text.replace(from, text.indexOf('\n', from) - from, value);
    return true;
}

// Answers the save/import dialog: ticks row `pick_row` of its list (when >= 0) and
// presses its OK; closes any other dialog, a message box included.
std::function<void(QDialog*)> pick_and_ok(const int& pick_row)
{
    return [&pick_row](QDialog* d) {
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnSaveImportOK"));
        auto* table = d->findChild<QTableWidget*>(QStringLiteral("strGridSaveImportFile"));
        if (!ok) {  // a message box: its default answer
            d->close();
            return;
        }
        if (table && pick_row >= 0 && table->item(pick_row, 0))
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table->visualItemRect(table->item(pick_row, 0)).center());
        ok->click();
    };
}

// A spectrum data file of the range centre +- span / 2 whose rows give the frequencies
// `x` and the levels `level` (twelve digits, so the rows read back as written here).
// The RBW and VBW lines say `rbw_text` and `vbw_text`.
QByteArray spectrum_file(double centre, double span, const char* rbw_text, const char* vbw_text,
                         const std::vector<double>& x, const std::vector<double>& level)
{
    QByteArray text = spectrum_data_file::file_text(QStringLiteral("01-02-2017 10:00"));
    const auto number = [](double v) { return QByteArray::number(v, 'g', 12); };
    bool all = set_header(text, "Start Frequency:", number(centre - span / 2).constData())
               && set_header(text, "Stop Frequency:", number(centre + span / 2).constData())
               && set_header(text, "Center Frequency:", number(centre).constData())
               && set_header(text, "Span:", number(span).constData()) && set_header(text, "RBW:", rbw_text)
               && set_header(text, "VBW:", vbw_text);
    if (!all)
        qFatal("the spectrum file lacks a header line");
    // The rows follow the 30 header lines.
    int rows_at = 0;
    for (int line = 0; line < 30; ++line)
        rows_at = text.indexOf('\n', rows_at) + 1;
    text.truncate(rows_at);
    for (size_t i = 0; i < x.size(); ++i)
        text += number(x[i]) + ',' + number(level[i]) + ",\n";
    return text;
}

// A spectrum data file of a -20 dBm tone at `tone_mhz`, swept over centre +- span / 2:
// its levels are the Gaussian response of a resolution filter `rbw_khz` wide (its 3 dB
// width) at the sweep's points, so each reading has an answer known from the signal.
// The RBW and VBW lines say `rbw_text` and `vbw_text`, whatever the sweep used. The
// axis goes to `x`, the levels to `level`.
QByteArray tone_file(double centre, double span, double tone_mhz, double rbw_khz, const char* rbw_text,
                     const char* vbw_text, std::vector<double>* x, std::vector<double>* level)
{
    const int n = spectrum_core::k_points;
    x->assign(n, 0.0);
    level->assign(n, 0.0);
    fill_sweep_frequencies(centre - span / 2, centre + span / 2, n, x->data());
    const double sigma = rbw_khz / 1000.0 / (2.0 * std::sqrt(2.0 * std::log(2.0)));
    for (int i = 0; i < n; ++i) {
        (*x)[i] = QByteArray::number((*x)[i], 'g', 12).toDouble();  // as the file gives it
        const double d = ((*x)[i] - tone_mhz) / sigma;
        (*level)[i] = std::max(-20.0 - 10.0 * std::log10(M_E) * 0.5 * d * d, -150.0);
    }
    return spectrum_file(centre, span, rbw_text, vbw_text, *x, *level);
}

// Imports `text` through the screen's file page, as the user does: File, Import, the
// file ticked, OK. Gives the texts of the dialogs shown.
QStringList import_through_the_file_page(rvx_spectrum& s, const QByteArray& text)
{
    for (const QString& old : QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"}))
        QFile::remove(QStringLiteral("SpectrumData/") + old);
    QFile f(QStringLiteral("SpectrumData/tone.csv"));
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write the tone file");
    f.close();
    modal_answers answers(&s);
    int pick_row = 0;
    answers.act = pick_and_ok(pick_row);
    click(s, "btnSpectrumFile");
    click(s, "btnSpectrumFileImportData");
    return answers.lines();
}

// Saves the trace under the name the save dialog offers, into an emptied folder:
// `start` opens the save dialog, whose OK is pressed. Gives the text of the file saved
// (empty when none was).
QByteArray save_trace(rvx_spectrum& s, const std::function<void()>& start)
{
    for (const QString& old : QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"}))
        QFile::remove(QStringLiteral("SpectrumData/") + old);
    modal_answers answers(&s);
    answers.then_click("btnSaveImportOK");
    start();
    const QStringList saved = QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"});
    QFile f(QStringLiteral("SpectrumData/") + saved.value(0));
    if (!answers.done() || saved.size() != 1 || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Saved with the panel's F4 key.
QByteArray save_with_f4(rvx_spectrum& s)
{
    return save_trace(s, [&s] { s.do_uartkeypad_pressed(31); });
}

// Saved from the file page: File, Save Data.
QByteArray save_through_the_file_page(rvx_spectrum& s)
{
    return save_trace(s, [&s] {
        click(s, "btnSpectrumFile");
        click(s, "btnSpectrumFileSaveData");
    });
}

// The frequency column of a spectrum file's text: the first field of each row after
// the 30 header lines.
QList<QByteArray> frequency_column(const QByteArray& text)
{
    QList<QByteArray> column;
    for (const QByteArray& row : text.split('\n').mid(30))
        if (!row.isEmpty())
            column << row.split(',').value(0);
    return column;
}

// The frequency column as numbers.
QVector<double> frequencies_of(const QByteArray& text)
{
    QVector<double> mhz;
    for (const QByteArray& field : frequency_column(text))
        mhz << field.toDouble();
    return mhz;
}

// A spectrum file's text without its "Date Time:" line, which a later save may change.
QByteArray without_date(QByteArray text)
{
    const int at = text.indexOf("\nDate Time:,");
    if (at >= 0)
        text.remove(at, text.indexOf('\n', at + 1) - at);
    return text;
}

// The screen's axis, g_x_axis[0..550].
QVector<double> screen_axis()
{
    return QVector<double>(g_x_axis, g_x_axis + 551);
}

// The number of a value label ("-12.38 dBm" gives -12.38); NaN for none.
double number_of(rvx_spectrum& s, const char* label)
{
    bool ok = false;
    const double v = text_of(s, label).section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok ? v : qQNaN();
}

// Presses Ok of the settings dialog; closes any other dialog.
void press_ok(QDialog* d)
{
    if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOK")))
        ok->click();
    else
        d->close();
}

} // namespace

class tst_spectrum_screen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { start_dialog_fixture(); }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void init()
    {
        load_default_system_para();
        load_default_spectrum_para();
        set_range(500.0, 1500.0);
        g_spectrum_setting.rbw = 300;
        g_spectrum_setting.detector_type_idx = 0;
        g_spectrum_setting.trace_type_idx = 0;
        g_spectrum_setting.offset_db = 0;
        QDir().mkpath(g_data_dir);
        QDir().mkpath(QStringLiteral("SpectrumData"));  // start-up makes the data folders
        // The screen reads the settings file each time it opens.
        QVERIFY(save_spectrum_setting());
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
    }

    void opens_idle_with_its_axis_and_pages()
    {
        g_trace_pages[0][5][10] = -42.0;  // an earlier spectrum trace stays
        g_trace_pages[2][5][10] = -42.0;
        rvx_spectrum s(nullptr);
        s.show();
        QCOMPARE(g_measure_mode, 5);
        QCOMPARE(s.size(), QSize(800, 480));
        QVERIFY(s.sweep_idle);
        QCOMPARE(text_of(s, "lblBusyMark"), QStringLiteral("Idle"));
        QCOMPARE(W<QStackedWidget>(s, "sWidSpectrumPageBottom")->currentIndex(), 0);
        QCOMPARE(W<QStackedWidget>(s, "sWidSpectrumTopMenu")->currentIndex(), 3);
        QVERIFY(W(s, "sWidSpectrumRightMenu")->isVisible());
        QVERIFY(!W(s, "sWidSpectrumLeftMenuInput")->isVisible());
        QCOMPARE(text_of(s, "btnSideBarSwitch"), QStringLiteral(">"));
        for (const char* hidden : {"btnShortCut", "btnSpectrumModeSwitch", "btnSpectrumTraceMode",
                                   "btnTraceMode_Freeze", "btnTraceMode_VideoAvg"})
            QVERIFY2(W(s, hidden)->isHidden(), hidden);
        // The sweep's 551 points from the start to the stop frequency.
        QCOMPARE(g_x_axis[0], 500.0);
        QCOMPARE(g_x_axis[550], 1500.0);
        QCOMPARE(g_trace_pages[0][5][10], -42.0);
        QCOMPARE(text_of(s, "lblSpectrumFrequencyStartVision"), QStringLiteral("500 [MHz]"));
        QCOMPARE(text_of(s, "lblSpectrumXMax"), QStringLiteral("1500"));
        QCOMPARE(text_of(s, "lblSpectrumUnitConversion"), QStringLiteral("MHz"));
        QCOMPARE(text_of(s, "lblSpectrumTitle"), QStringLiteral("Spectrum"));
    }

    // The screen's clamp slot holds the spectrum row of the page named within -120..0
    // dB, its first n values only; another mode's row is not its own.
    void check_plot_data_clamps_the_spectrum_row()
    {
        rvx_spectrum s(nullptr);
        const double levels[4] = {5.0, -130.0, -50.0, 5.0};
        std::copy(levels, levels + 4, g_trace_pages[1][5]);
        s.check_plot_data(5, 1, 3);
        QCOMPARE(g_trace_pages[1][5][0], 0.0);
        QCOMPARE(g_trace_pages[1][5][1], -120.0);
        QCOMPARE(g_trace_pages[1][5][2], -50.0);
        QCOMPARE(g_trace_pages[1][5][3], 5.0); // beyond n
        g_trace_pages[1][4][0] = 5.0;
        s.check_plot_data(4, 1, 1);
        QCOMPARE(g_trace_pages[1][4][0], 5.0);
    }

    void main_menu_slot_runs_the_screen_modally()
    {
        rvx_main menu(nullptr);
        QPointer<rvx_spectrum> seen;
        bool reached = false;
        bool sender_blocked_keypad = false;
        on_next_modal([&](QWidget* w) {
            seen = qobject_cast<rvx_spectrum*>(w);
            if (!seen)
                return;
            reached = true;
            // The screen alone holds the keypad while it is in front.
            sender_blocked_keypad = keypad_attached(&menu);
            W<QPushButton>(*seen, "btnSpectrumHome")->click();
        }, &menu);
        QMetaObject::invokeMethod(&menu, "on_btnMeasureSpectrum_clicked");
        QVERIFY(reached);
        QVERIFY(!sender_blocked_keypad);
        QVERIFY(seen.isNull());  // run, closed by Home and deleted by the menu
        QVERIFY(keypad_attached(&menu));
    }

    void single_run_draws_one_sweep()
    {
        rvx_spectrum s(nullptr);
        int requests = 0;
        connect(&s, &rvx_spectrum::go_measure, this, [&requests] { ++requests; });
        click(s, "btnSpectrumSingleRun");
        QVERIFY(!s.sweep_idle);
        QVERIFY(wait_idle(s));
        // The landing slot asks for the next sweep there and then, or queues it: after
        // the queue has run, a second request would have come.
        run_queued_events();
        QCOMPARE(requests, 1);
        QVERIFY(s.sweep_idle);
        QVERIFY(W(s, "btnSpectrumHome")->isEnabled());
        QwtPlotCurve* data = s.trace_curves[0];
        QCOMPARE(int(data->dataSize()), 551);
        QVERIFY(g_trace_pages[2][5][100] != 0.0);
        QCOMPARE(data->sample(100).y(), g_trace_pages[0][5][100]);
        // The sweep's axis ends at the stop frequency, as its file's header says.
        QCOMPARE(g_x_axis[0], 500.0);
        QCOMPARE(g_x_axis[550], 1500.0);

        // "Scale" auto-scales the trace on the screen at once, for this sweep only.
        click(s, "btnSpectrumAutoScale");
        QCOMPARE(s.scale_mode, 1);
        QCOMPARE(s.right_menu_page, 5);
        QVERIFY(!W(s, "btnSpectrumScaleTop")->isEnabled());
        const QwtScaleDiv& div = s.plot->axisScaleDiv(QwtPlot::yLeft);
        const auto range = std::minmax_element(g_trace_pages[2][5], g_trace_pages[2][5] + 551);
        // Levels below 0 dBm, more than 1 dB apart: a tenth of each beyond the trace.
        QVERIFY(*range.second < 0.0 && *range.second - *range.first > 1.0);
        QCOMPARE(div.lowerBound(), *range.first * 1.1);
        QCOMPARE(div.upperBound(), *range.second * 0.9);
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        QCOMPARE(s.scale_mode, 0);
    }

    void auto_run_sweeps_until_pressed_again()
    {
        rvx_spectrum s(nullptr);
        int requests = 0;
        connect(&s, &rvx_spectrum::go_measure, this, [&requests] { ++requests; });
        click(s, "btnSpectrumAutoRun");
        QCOMPARE(text_of(s, "btnSpectrumAutoRun"), QStringLiteral("AutoRun[On]"));
        QVERIFY(QTest::qWaitFor([&requests] { return requests >= 5; }, 60000));
        // Busy in auto-run: no Home, no settings, no Single Run; the display keys stay.
        QVERIFY(!s.sweep_idle);
        QVERIFY(!W(s, "btnSpectrumHome")->isEnabled());
        QVERIFY(!W(s, "btnSpectrumSet")->isEnabled());
        QVERIFY(!W(s, "btnSpectrumSingleRun")->isEnabled());
        QVERIFY(W(s, "btnSpectrumFile")->isEnabled());

        // Data->Mem in auto-run waits for the sweep in flight and holds the next one
        // while its box is open.
        modal_answers answers(&s);
        bool idle_when_shown = false;
        int sweeps_while_held = -1;
        const int before_key = requests;
        answers.act = [&](QDialog* d) {
            // Idle in front of the box: no sweep is in flight whose landing could ask for
            // the next one, so only the events queued meanwhile could; none may have
            // asked since the key, the landing of the sweep it waited for included.
            idle_when_shown = s.sweep_idle;
            run_queued_events();
            sweeps_while_held = requests - before_key;
            idle_when_shown = idle_when_shown && s.sweep_idle;
            d->close();
        };
        click(s, "btnSpectrumDtoM");
        QVERIFY(idle_when_shown);
        QCOMPARE(sweeps_while_held, 0);
        QVERIFY(s.memory_valid);
        const int after_box = requests;
        QVERIFY(QTest::qWaitFor([&requests, after_box] { return requests > after_box + 2; }, 60000));

        click(s, "btnSpectrumAutoRun");
        QCOMPARE(text_of(s, "btnSpectrumAutoRun"), QStringLiteral("AutoRun[Off]"));
        QVERIFY(wait_idle(s));
        const int stopped_at = requests;
        run_queued_events();
        QCOMPARE(requests, stopped_at);
        QVERIFY(s.sweep_idle);
        QVERIFY(W(s, "btnSpectrumHome")->isEnabled());
        QVERIFY(W(s, "btnSpectrumSingleRun")->isEnabled());
    }

    void home_writes_back_smooth_and_average_only()
    {
        g_spectrum_setting.trace_type_idx = 0;
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumDigitalFilter");
        click(s, "btnSpectrumFilterSmooth");
        click(s, "btnSpectrumFilterAverage");
        QCOMPARE(text_of(s, "btnSpectrumFilterSmooth"), QStringLiteral("Smooth[On]"));
        QCOMPARE(text_of(s, "btnSpectrumFilterAverage"), QStringLiteral("Average[On]"));
        s.trace_type = 1;
        click(s, "btnSpectrumHome");
        QCOMPARE(g_spectrum_setting.smooth_enable, uint8_t(1));
        QCOMPARE(g_spectrum_setting.average_enable, uint8_t(1));
        QCOMPARE(g_spectrum_setting.trace_type_idx, 0);
        QVERIFY(s.worker == nullptr);  // the worker thread is joined
        QVERIFY(!s.isVisible());
        // Nothing is saved to the file.
        load_spectrum_setting();
        QCOMPARE(g_spectrum_setting.smooth_enable, uint8_t(0));
    }

    // The settings dialog is played by a driver that changes one value and closes it.
    void settings_dialog_clears_pages_only_for_a_new_range_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("start") << "start" << true;
        QTest::newRow("span") << "span" << true;
        QTest::newRow("detector") << "detector" << false;
        QTest::newRow("back") << "" << false;
    }
    void settings_dialog_clears_pages_only_for_a_new_range()
    {
        QFETCH(QString, change);
        QFETCH(bool, cleared);
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        modal_answers answers(&s);
        s.on_btnSpectrumDtoM_clicked();
        QVERIFY(s.memory_valid);
        g_trace_pages[4][0][7] = 3.0;  // another measurement mode's page
        answers.act = [change](QDialog* d) {
            if (qobject_cast<rvx_spectrum_set*>(d)) {
                if (change == QLatin1String("start"))
                    g_spectrum_setting.start_freq = 499.0;  // the span still reads 1000
                else if (change == QLatin1String("span"))
                    g_spectrum_setting.span_freq = 999.0;
                else if (change == QLatin1String("detector"))
                    g_spectrum_setting.detector_type_idx = 3;
            }
            d->close();
        };
        const double level = g_trace_pages[2][5][100];
        click(s, "btnSpectrumSet");
        QCOMPARE(answers.classes().value(1), QStringLiteral("rvx_spectrum_set"));
        QCOMPARE(g_trace_pages[2][5][100] == 0.0, cleared);
        QCOMPARE(g_trace_pages[4][0][7] == 0.0, cleared);
        QCOMPARE(s.memory_valid, !cleared);
        if (!cleared)
            QCOMPARE(g_trace_pages[2][5][100], level);
        if (cleared) {
            // Only Memory says why it has nothing to show.
            click(s, "btnSpectrumDisplayMemory");
            QCOMPARE(answers.boxes().value(answers.boxes().size() - 1),
                     QStringLiteral("Warning: No Valid Memory | The change of range cleared the memory"));
            // The first word of a memory lost: it stands until Ok.
            QCOMPARE(answers.waiting_boxes().value(answers.waiting_boxes().size() - 1), answers.boxes().last());
        }
        // The axis runs over the range in force, whatever else changed.
        QCOMPARE(g_x_axis[0], g_spectrum_setting.start_freq);
        QCOMPARE(g_x_axis[550], g_spectrum_setting.stop_freq);
        QVERIFY(s.status_timer->isActive());
    }

    void memory_modes_warn_without_memory()
    {
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumDisplay");
        modal_answers answers(&s);
        click(s, "btnSpectrumDisplayMemory");
        QCOMPARE(answers.boxes(), QStringList{QStringLiteral("Warning: No Valid Memory | No trace has been copied to memory")});
        QCOMPARE(s.display_mode, 0);
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        click(s, "btnSpectrumDtoM");
        QVERIFY(answers.lines().contains(QStringLiteral("Data copy to memory finished")));
        QVERIFY(s.memory_valid);
        click(s, "btnSpectrumDisplayDandM");
        QCOMPARE(s.display_mode, 2);
        QVERIFY(s.trace_curves[1]->isVisible());
        QCOMPARE(answers.classes().size(), 2);
    }

    // Save Data with Data-Memory shown stores that trace as drawn (the sweep less the
    // memory copied from it: 0 dB on every row), and its box says so, not only where.
    void a_save_under_data_minus_memory_says_which_trace_it_holds()
    {
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        modal_answers answers(&s);
        click(s, "btnSpectrumDtoM");
        QVERIFY(s.memory_valid);
        click(s, "btnSpectrumDisplay");
        click(s, "btnSpectrumDisplayDsubM");
        QCOMPARE(s.display_mode, 4);
        for (const QString& old : QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"}))
            QFile::remove(QStringLiteral("SpectrumData/") + old);
        answers.then_click("btnSaveImportOK");
        s.do_uartkeypad_pressed(31); // F4
        QVERIFY(answers.done());
        const QStringList saved = QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"});
        QCOMPARE(saved.size(), 1);
        QCOMPARE(answers.boxes().value(answers.boxes().size() - 1),
                 QStringLiteral("Tip: File Operation Finished | Saved as %1 (Local Storage). The file holds the "
                                "Data-Memory trace shown, not the measured trace")
                     .arg(saved[0]));
        QFile f(QStringLiteral("SpectrumData/") + saved[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = f.readAll().split('\n').mid(30);
        QVERIFY(rows.size() > 500);
        for (const QByteArray& row : rows)
            if (!row.isEmpty())
                QCOMPARE(row.split(',').value(1).toDouble(), 0.0);
    }

    // The settings file is the screen's own: a FIFO in its place is said as the screen
    // shows, with the cause, in a box that waits for Ok; the screen opens on the
    // defaults, which take the file's place.
    void a_settings_file_that_is_no_file_is_said_as_the_screen_opens()
    {
        const QString path = settings_file_path(k_spectrum_setting_file);
        QVERIFY(QFile::remove(path));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        rvx_spectrum s(nullptr);
        modal_answers answers(&s);
        s.show();
        QTRY_COMPARE(answers.log.size(), 1);
        QCOMPARE(answers.boxes(), QStringList{QStringLiteral("Warning: A stored file was not read | SpectrumSetting.ini: "
                                                             "It is not a regular file. Its defaults are in force and stored in its place")});
        QCOMPARE(answers.waiting_boxes(), answers.boxes());
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(g_spectrum_setting.start_freq, spectrum_setting_defaults().start_freq);
        QCOMPARE(g_spectrum_setting.stop_freq, spectrum_setting_defaults().stop_freq);
    }

    // With Smooth on, the memory holds the trace as drawn when it was copied: Only Memory
    // shows exactly that, and Data-Memory after the next sweep is the drawn data minus it.
    void the_memory_holds_the_drawn_trace_with_smoothing()
    {
        rvx_spectrum s(nullptr);
        s.show();
        const auto drawn = [&s] {
            std::vector<double> y;
            const QwtSeriesData<QPointF>* d = s.trace_curves[0]->data();
            for (size_t i = 0; i < d->size(); ++i)
                y.push_back(d->sample(i).y());
            return y;
        };
        click(s, "btnSpectrumDigitalFilter");
        click(s, "btnSpectrumFilterSmooth");
        QVERIFY(s.smooth_on);
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        const std::vector<double> copied = drawn();
        QCOMPARE(int(copied.size()), spectrum_core::k_points);
        {
            modal_answers answers(&s);
            click(s, "btnSpectrumDtoM");
            QVERIFY(answers.lines().contains(QStringLiteral("Data copy to memory finished")));
        }
        click(s, "btnSpectrumDisplay");
        click(s, "btnSpectrumDisplayMemory");
        QCOMPARE(s.display_mode, 1);
        QCOMPARE(drawn(), copied);

        click(s, "btnSpectrumDisplayData");
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        const std::vector<double> data = drawn();
        click(s, "btnSpectrumDisplayDsubM");
        QCOMPARE(s.display_mode, 4);
        const std::vector<double> difference = drawn();
        QCOMPARE(difference.size(), data.size());
        for (size_t i = 0; i < data.size(); ++i)
            QVERIFY2(std::fabs(difference[i] - (data[i] - copied[i])) < 1e-9,
                     qPrintable(QStringLiteral("point %1: %2, not %3 - %4")
                                    .arg(i).arg(difference[i]).arg(data[i]).arg(copied[i])));
    }

    // A redraw asked for while a sweep is in flight (Smooth pressed) leaves the trace
    // pages to the worker, which may be writing them, and is done once the sweep lands.
    void a_redraw_during_a_sweep_leaves_the_pages_alone()
    {
        rvx_spectrum s(nullptr);
        s.show();
        held_sweep hold;
        click(s, "btnSpectrumSingleRun");
        QTRY_COMPARE_WITH_TIMEOUT(hold.reached(), 1, 10000);
        // Pages a redraw would rewrite: the shown page unlike the measured one.
        for (int p = 0; p < k_trace_page_count; ++p)
            std::fill(g_trace_pages[p][5], g_trace_pages[p][5] + k_trace_points, -10.0 - p);
        const std::vector<double> before(&g_trace_pages[0][0][0],
                                         &g_trace_pages[0][0][0] + sizeof g_trace_pages / sizeof(double));
        click(s, "btnSpectrumDigitalFilter");
        click(s, "btnSpectrumFilterSmooth");
        QVERIFY(s.smooth_on);
        QVERIFY(std::equal(before.begin(), before.end(), &g_trace_pages[0][0][0]));
        QVERIFY(s.redraw_pending);
        hold.release();
        QVERIFY(wait_idle(s));
        // The landed sweep is drawn, smoothed.
        QVERIFY(!s.redraw_pending);
        QCOMPARE(s.trace_curves[0]->data()->sample(100).y(), g_trace_pages[0][5][100]);
    }

    void screenshot_preview_back_saves_nothing_ok_saves_the_picture()
    {
        rvx_spectrum s(nullptr);
        s.show();
        modal_answers answers(&s);
        bool accept = false;
        answers.act = [&accept](QDialog* d) {
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnPreviewScreenOk"));
            auto* back = d->findChild<QPushButton*>(QStringLiteral("btnPreviewScreenBack"));
            auto* save = d->findChild<QPushButton*>(QStringLiteral("btnSaveImportOK"));
            if (ok && back)
                (accept ? ok : back)->click();
            else if (save)
                save->click();
            else
                d->close();
        };
        click(s, "btnSpectrumFile");
        QCOMPARE(s.right_menu_page, 8);
        front_dialog::text_at_show title(s.findChild<QLabel*>(QStringLiteral("lblTime")), "rvx_preview_screen");
        click(s, "btnSpectrumFileSaveImage");
        QCOMPARE(QImage(QStringLiteral("orginal_spectrum_capture.png")).size(), QSize(800, 480));
        QCOMPARE(QImage(QStringLiteral("scaled_capture.png")).size(), QSize(400, 240));
        QVERIFY(title.text.startsWith(QStringLiteral("SN:") + g_device_sn + QStringLiteral("   ")));
        QCOMPARE(answers.classes(), QStringList{QStringLiteral("rvx_preview_screen")});
        QVERIFY(QDir(QStringLiteral("SpectrumData")).entryList({"*.jpg"}).isEmpty());

        accept = true;
        click(s, "btnSpectrumFileSaveImage");
        QCOMPARE(g_file_op_mode, 12);
        QVERIFY(!g_preview_accepted);
        QCOMPARE(answers.classes().mid(1, 2),
                 (QStringList{QStringLiteral("rvx_preview_screen"), QStringLiteral("rvx_save_import")}));
        QCOMPARE(QDir(QStringLiteral("SpectrumData")).entryList({"*.jpg"}).size(), 1);
        click(s, "btnSpectrumFile");
        QCOMPARE(s.right_menu_page, 0);
    }

    // Before the first sweep the trace is no measurement: F4, File, Save Data and
    // Data->Mem say so, and neither a file nor the memory takes it (a file of zeros
    // would not be the screen's trace).
    void an_unswept_trace_is_not_saved_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("F4") << 0;
        QTest::newRow("File, Save Data") << 1;
        QTest::newRow("Data->Mem") << 2;
    }
    void an_unswept_trace_is_not_saved()
    {
        QFETCH(int, operation);
        QDir(QStringLiteral("SpectrumData")).removeRecursively();
        clear_trace_pages();
        rvx_spectrum s(nullptr);
        s.show();
        modal_answers answers(&s);
        switch (operation) {
        case 0: s.do_uartkeypad_pressed(31); break;
        case 1:
            click(s, "btnSpectrumFile");
            click(s, "btnSpectrumFileSaveData");
            break;
        default: s.on_btnSpectrumDtoM_clicked(); break;
        }
        QCOMPARE(answers.log.size(), 1);
        QCOMPARE(answers.log[0].lines,
                 (QStringList{"Error", "No sweep since the last change", "Try again once a trace is shown"}));
        QVERIFY(QDir(QStringLiteral("SpectrumData")).entryList(QDir::Files).isEmpty());
        QVERIFY(!s.memory_valid);
    }

    // Save Data, then import the file back with another range written into its header:
    // the pages take its levels, the axis its rows, and the next settings dialog keeps
    // the imported trace. Delete removes the chosen file.
    void save_import_and_delete_through_the_file_page()
    {
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        modal_answers answers(&s);
        int pick_row = -1;
        answers.act = pick_and_ok(pick_row);
        click(s, "btnSpectrumFileSaveData");
        QCOMPARE(g_file_op_mode, 13);
        const QStringList files = QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"});
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith(QStringLiteral("SpectrumDataFile_500_1500_551_")), qPrintable(files[0]));
        const QString path = QStringLiteral("SpectrumData/") + files[0];
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        const double saved_level = g_trace_pages[0][5][200];
        QVERIFY(set_header(text, "Start Frequency:", "600"));
        QVERIFY(set_header(text, "Stop Frequency:", "1400"));
        QVERIFY(set_header(text, "Center Frequency:", "1000"));
        QVERIFY(set_header(text, "Span:", "800"));
        const int detector_at = text.indexOf("Detector Type:,");
        QVERIFY(detector_at > 0);
        const int header_end = text.indexOf("Unit Type:,");
        text.replace(detector_at, header_end - detector_at,
                     "Detector Type:,RMS\nTrigger Type:,Video\nTrace Type:,Max Hold\n");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();

        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
        pick_row = 0;
        click(s, "btnSpectrumFileImportData");
        QCOMPARE(g_file_op_mode, 14);
        QCOMPARE(g_spectrum_setting.start_freq, 600.0);
        QCOMPARE(g_spectrum_setting.stop_freq, 1400.0);
        QCOMPARE(g_spectrum_setting.span_freq, 800.0);
        QCOMPARE(g_spectrum_setting.detector_type_idx, 2);
        QCOMPARE(g_spectrum_setting.trigger_type_idx, 2);
        QCOMPARE(g_spectrum_setting.trace_type_idx, 1);
        QCOMPARE(s.trace_type, 1);  // the screen's copies follow the file
        QVERIFY(std::fabs(g_trace_pages[2][5][200] - saved_level) < 1e-3);  // six digits in the file
        QCOMPARE(g_x_axis[0], 500.0);  // the rows' frequencies, not the header's range
        QCOMPARE(g_x_axis[550], 1500.0);
        QCOMPARE(text_of(s, "lblSpectrumFrequencyStartVision"), QStringLiteral("600 [MHz]"));
        QCOMPARE(text_of(s, "lblSpectrumSpanVision"), QStringLiteral("800 [MHz]"));
        // The copies took the imported range: leaving the settings dialog keeps the trace.
        answers.act = [](QDialog* d) { d->close(); };
        click(s, "btnSpectrumSet");
        QVERIFY(std::fabs(g_trace_pages[2][5][200] - saved_level) < 1e-3);  // six digits in the file
        QCOMPARE(g_x_axis[550], 1500.0);  // and the axis it came with

        answers.act = [](QDialog* d) {
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnSaveImportOK"));
            auto* all = d->findChild<QPushButton*>(QStringLiteral("btnSelectAll"));
            if (ok && all) {
                all->click();
                ok->click();  // the dialog stays open on its refreshed list
                d->close();
            } else if (auto* box = qobject_cast<rvx_message_box*>(d)) {
                auto* yes = box->findChild<QPushButton*>(QStringLiteral("btnOkA"));
                if (yes && yes->isVisibleTo(box))
                    yes->click();  // "Confirm Delete ?"
                else
                    box->close();
            } else {
                d->close();
            }
        };
        click(s, "btnSpectrumFileDel");
        QCOMPARE(g_file_op_mode, 15);
        QVERIFY(QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"}).isEmpty());
    }

    // A file saved from a sweep, imported after the range was changed in the settings
    // dialog, and saved again with F4 has the same frequency column: a row keeps the
    // frequency its file gives it. The sweep's rows run from the header's start to its
    // stop frequency.
    void saved_file_imported_after_a_range_change_saves_the_same_frequencies()
    {
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        const QList<QByteArray> saved = frequency_column(save_with_f4(s));
        QCOMPARE(saved.size(), 551);
        QCOMPARE(saved.first(), QByteArray("500.000000"));
        QCOMPARE(saved.last(), QByteArray("1500.000000"));
        for (int i = 0; i < 551; ++i)  // six decimals
            QVERIFY2(std::fabs(saved[i].toDouble() - (500.0 + i * 1000.0 / 550)) <= 5e-7, saved[i].constData());

        {
            // Gone before the save below, whose own answers would otherwise race this
            // one's default (closing the save dialog unanswered).
            modal_answers answers(&s);
            answers.then_click("edtSetFrequencyStart");
            answers.then_type(QStringLiteral("1000"));
            answers.then_click("edtSetFrequencyEnd");
            answers.then_type(QStringLiteral("1110"));
            answers.then_click("btnOK");
            click(s, "btnSpectrumSet");
            QVERIFY(answers.done());
            QCOMPARE(g_spectrum_setting.start_freq, 1000.0);
            QCOMPARE(g_spectrum_setting.stop_freq, 1110.0);
            QCOMPARE(g_x_axis[550], 1110.0);

            int pick_row = 0;
            answers.then(pick_and_ok(pick_row));
            click(s, "btnSpectrumFile");
            click(s, "btnSpectrumFileImportData");
            QVERIFY(answers.done());
            QVERIFY2(answers.lines().contains(QStringLiteral("File Operation Finished")),
                     qPrintable(answers.lines().join('|')));
            QCOMPARE(g_spectrum_setting.start_freq, 500.0);
            QCOMPARE(g_spectrum_setting.stop_freq, 1500.0);
        }

        QCOMPARE(frequency_column(save_with_f4(s)), saved);
    }

    // An imported file's rows are the axis, whatever axis the screen would make of its
    // range: with a tone on one row, the peak marker, the OBW page's frequency error
    // (the tone less the header's centre) and a save right after read the frequency the
    // file gives for that row. The rows have six significant digits, as older saves
    // wrote them.
    void imported_rows_are_the_axis_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("error");
        QTest::newRow("1000..1110, rows 0.2 apart, tone at row 300")
            << 1000.0 << 1110.0 << 0.2 << 300 << "M1:1060.000MHz" << "5 MHz";
        QTest::newRow("1000..1110, rows 0.2 apart, centred tone")
            << 1000.0 << 1110.0 << 0.2 << 275 << "M1:1055.000MHz" << "0 MHz";
        // Saved by the sweep that stepped by span / 551: its rows end at 1498.19.
        QTest::newRow("500..1500, rows span / 551 apart, tone at row 300")
            << 500.0 << 1500.0 << 1000.0 / 551 << 300 << "M1:1044.460MHz" << "44.46 MHz";
    }
    void imported_rows_are_the_axis()
    {
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(double, step);
        QFETCH(int, row);
        QFETCH(QString, marker);
        QFETCH(QString, error);
        rvx_spectrum s(nullptr);
        s.show();
        std::vector<double> x(551), level(551, -80.0);
        for (int i = 0; i < 551; ++i)
            x[i] = QByteArray::number(start + step * i, 'g', 6).toDouble();
        level[static_cast<size_t>(row)] = -10.0;
        const QByteArray text = spectrum_file((start + stop) / 2, stop - start, "300", "300", x, level);
        const QStringList shown = import_through_the_file_page(s, text);
        QVERIFY2(shown.contains(QStringLiteral("File Operation Finished")), qPrintable(shown.join('|')));

        click(s, "btnSpectrumMark");
        click(s, "btnSpectrumMark1");
        click(s, "btnSpectrumMarkSetPeak");
        QVERIFY2(text_of(s, "lblMark11").contains(marker), qPrintable(text_of(s, "lblMark11")));
        click(s, "btnModeOBW");
        QCOMPARE(text_of(s, "lblTransmitFrqErrValue"), error);
        QCOMPARE(frequencies_of(save_with_f4(s)), frequencies_of(text));
    }

    // A 1 MHz sweep at 1000 MHz saved from the file page holds all 551 frequencies, 1.8
    // kHz apart, and imported back through that page it is the axis again: a marker
    // typed at 1000.502 MHz reads 1000.502 and the level of that row (not 1000.500 and
    // another row's). Saved once more, the file is the same.
    void narrow_sweep_saved_and_imported_keeps_every_frequency()
    {
        set_range(1000.0, 1001.0);
        QVERIFY(save_spectrum_setting());
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        const QByteArray saved = save_through_the_file_page(s);
        const QList<QByteArray> column = frequency_column(saved);
        QCOMPARE(column.size(), 551);
        QCOMPARE(QSet<QByteArray>(column.begin(), column.end()).size(), 551);

        // Another trace and axis on the screen, then the file back.
        std::memset(g_trace_pages, 0, sizeof g_trace_pages);
        fill_sweep_frequencies(2000.0, 2100.0, 551, g_x_axis);
        const QStringList shown = import_through_the_file_page(s, saved);
        QVERIFY2(shown.contains(QStringLiteral("File Operation Finished")), qPrintable(shown.join('|')));
        QCOMPARE(screen_axis(), frequencies_of(saved));

        // The desktop gives the screen back its activation after the dialogs; the
        // offscreen platform needs to be told.
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        click(s, "btnSpectrumMark");
        click(s, "btnSpectrumMark1");
        click(s, "btnSpectrumMarkSetEdit");
        for (QChar c : QStringLiteral("1000.502"))
            click(s, c == QLatin1Char('.') ? "btnDot" : qPrintable(QStringLiteral("btnNum") + c));
        click(s, "btnEnter");
        QCOMPARE(text_of(s, "lblMark11"), QStringLiteral("[M1:1000.502MHz]"));
        const QList<QByteArray> row = saved.split('\n').value(30 + 276).split(',');
        QCOMPARE(row.value(0), QByteArray("1000.501818"));
        QCOMPARE(text_of(s, "lblMark21"),
                 QStringLiteral("[M1:%1dBm]").arg(QString::number(row.value(1).toDouble(), 'f', 2)));

        QCOMPARE(without_date(save_through_the_file_page(s)), without_date(saved));
    }

    // A file whose frequency column no sweep can have (a row at 1211119 MHz, rows going
    // down) is refused as damaged under a header that is in order: the settings, the
    // trace, the axis and the screen's own smoothing stay, and a save right after holds
    // the axis the screen shows.
    void impossible_frequency_column_is_refused_with_nothing_changed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("value");  // empty: the text of row - 2
        QTest::newRow("a row at 1211119 MHz") << 200 << QByteArray("1211119");
        QTest::newRow("a row below the one before") << 101 << QByteArray();
        QTest::newRow("the last row past the band") << 550 << QByteArray("4000.5");
    }
    void impossible_frequency_column_is_refused_with_nothing_changed()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, value);
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        // Smoothing switched on in the screen, not yet stored: a refused file keeps it.
        click(s, "btnSpectrumDigitalFilter");
        click(s, "btnSpectrumFilterSmooth");
        QCOMPARE(text_of(s, "btnSpectrumFilterSmooth"), QStringLiteral("Smooth[On]"));
        const QByteArray own = spectrum_data_file::file_text(QStringLiteral("01-02-2017 10:00"));
        QByteArray text = own;
        QVERIFY(set_header(text, "Start Frequency:", "600"));
        QVERIFY(set_header(text, "Stop Frequency:", "1400"));
        QVERIFY(set_header(text, "Center Frequency:", "1000"));
        QVERIFY(set_header(text, "Span:", "800"));
        QList<QByteArray> lines = text.split('\n');
        const QByteArray field = value.isEmpty() ? frequency_column(text).value(row - 2) : value;
        lines[30 + row] = field + lines[30 + row].mid(lines[30 + row].indexOf(','));
        text = lines.join('\n');

        const QVector<double> axis = screen_axis();
        const QVector<double> levels(g_trace_pages[2][5], g_trace_pages[2][5] + 551);
        const QStringList shown = import_through_the_file_page(s, text);
        QVERIFY2(shown.contains(QStringLiteral("The file is damaged or incomplete")), qPrintable(shown.join('|')));
        QVERIFY(!shown.contains(QStringLiteral("File Operation Finished")));
        QCOMPARE(g_spectrum_setting.start_freq, 500.0);
        QCOMPARE(g_spectrum_setting.stop_freq, 1500.0);
        QCOMPARE(text_of(s, "lblSpectrumFrequencyStartVision"), QStringLiteral("500 [MHz]"));
        QCOMPARE(screen_axis(), axis);
        QCOMPARE(QVector<double>(g_trace_pages[2][5], g_trace_pages[2][5] + 551), levels);
        QVERIFY(s.smooth_on);
        QCOMPARE(text_of(s, "btnSpectrumFilterSmooth"), QStringLiteral("Smooth[On]"));
        QCOMPARE(frequency_column(save_with_f4(s)), frequency_column(own));
    }

    // A file whose sweep the settings could not hold is refused with a message: the
    // settings, the trace and the axis stay, and Parameter -> Ok stores the good range.
    void bad_sweep_file_is_refused_with_nothing_changed_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("start above stop") << QByteArray("Start Frequency:") << QByteArray("2000");
        QTest::newRow("stop out of band") << QByteArray("Stop Frequency:") << QByteArray("6000");
        QTest::newRow("start below the band") << QByteArray("Start Frequency:") << QByteArray("25");
        QTest::newRow("zero span") << QByteArray("Span:") << QByteArray("0");
        QTest::newRow("start on stop") << QByteArray("Start Frequency:") << QByteArray("1500");
        QTest::newRow("RBW of 1 GHz") << QByteArray("RBW:") << QByteArray("1e+06");
    }
    void bad_sweep_file_is_refused_with_nothing_changed()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        QByteArray text = spectrum_data_file::file_text(QStringLiteral("01-02-2017 10:00"));
        QVERIFY(set_header(text, key.constData(), value.constData()));
        for (const QString& old : QDir(QStringLiteral("SpectrumData")).entryList({"*.csv"}))
            QFile::remove(QStringLiteral("SpectrumData/") + old);
        QFile f(QStringLiteral("SpectrumData/bad.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();

        const spectrum_setting before = g_spectrum_setting;
        const double level = g_trace_pages[2][5][200];
        const double first = g_x_axis[0], last = g_x_axis[550];
        modal_answers answers(&s);
        int pick_row = 0;
        answers.act = pick_and_ok(pick_row);
        click(s, "btnSpectrumFileImportData");
        QVERIFY2(answers.lines().contains(QStringLiteral("frequency out of range")), qPrintable(answers.lines().join('|')));
        QVERIFY(!answers.lines().contains(QStringLiteral("File Operation Finished")));
        QCOMPARE(g_spectrum_setting.start_freq, before.start_freq);
        QCOMPARE(g_spectrum_setting.stop_freq, before.stop_freq);
        QCOMPARE(g_spectrum_setting.span_freq, before.span_freq);
        QCOMPARE(g_spectrum_setting.rbw, before.rbw);
        QCOMPARE(g_trace_pages[2][5][200], level);
        QCOMPARE(g_x_axis[0], first);
        QCOMPARE(g_x_axis[550], last);
        QCOMPARE(text_of(s, "lblSpectrumFrequencyStartVision"), QStringLiteral("500 [MHz]"));

        // Parameter -> Ok stores the range in force, which the next start loads.
        answers.act = press_ok;
        click(s, "btnSpectrumSet");
        QVERIFY(answers.classes().contains(QStringLiteral("rvx_spectrum_set")));
        QVERIFY(load_spectrum_setting());
        QCOMPARE(g_spectrum_setting.start_freq, 500.0);
        QCOMPARE(g_spectrum_setting.stop_freq, 1500.0);
        QCOMPARE(g_spectrum_setting.rbw, 300.0);
    }

    // A settings file holding a range the entries cannot make (here stop below start)
    // is not loaded: the screen opens on the default range, its axis rising.
    void reversed_stored_range_is_not_loaded()
    {
        set_range(1500.0, 500.0);
        QVERIFY(save_spectrum_setting());
        load_default_spectrum_para();
        rvx_spectrum s(nullptr);
        s.show();
        QCOMPARE(g_spectrum_setting.start_freq, 500.0);
        QCOMPARE(g_spectrum_setting.stop_freq, 1500.0);
        QVERIFY(g_x_axis[550] > g_x_axis[0]);
        QCOMPARE(text_of(s, "lblSpectrumFrequencyStartVision"), QStringLiteral("500 [MHz]"));
        // The span such a range leaves is no span: it is told as any value lost is.
        const QStringList told = take_refused_files();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("SpectrumSetting.ini: These settings cannot be read: SpanFrq")),
                 qPrintable(told.first()));
    }

    // A hand-edited RBW or VBW between the lists' entries is read as the nearest entry:
    // the screen opens showing 30 kHz for an RBW of 50 (not the list's first, not 50)
    // and 0.3 kHz for a VBW of 0.5, and Parameter -> Ok keeps them.
    void hand_edited_bandwidths_open_as_the_nearest_entries()
    {
        g_spectrum_setting.rbw = 50.0;
        g_spectrum_setting.vbw = 0.5;
        QVERIFY(save_spectrum_setting());
        rvx_spectrum s(nullptr);
        s.show();
        QCOMPARE(text_of(s, "lblSpectrumRBWVision"), QStringLiteral("30 [KHz]"));
        QCOMPARE(text_of(s, "lblSpectrumVBWVision"), QStringLiteral("0.3 [KHz]"));
        QCOMPARE(g_spectrum_setting.rbw, 30.0);
        QCOMPARE(g_spectrum_setting.rbw_idx, 2);
        modal_answers answers(&s);
        answers.act = press_ok;
        click(s, "btnSpectrumSet");
        QCOMPARE(answers.classes(), QStringList{QStringLiteral("rvx_spectrum_set")});
        QCOMPARE(g_spectrum_setting.rbw, 30.0);
        QCOMPARE(g_spectrum_setting.rbw_idx, 2);
        QCOMPARE(g_spectrum_setting.vbw, 0.3);
        QCOMPARE(text_of(s, "lblSpectrumRBWVision"), QStringLiteral("30 [KHz]"));
    }

    // An imported file whose RBW or VBW lies between list entries comes in as the
    // nearest entry: the status panel shows it, the settings hold it and channel power
    // integrates with it. The known answer: the tone's points over the 10 MHz window,
    // each integrated at the point spacing over the RBW the sweep ran with.
    void imported_bandwidths_are_shown_and_used_as_list_entries_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<QByteArray>("rbw_text");
        QTest::addColumn<QByteArray>("vbw_text");
        QTest::addColumn<double>("rbw");
        QTest::addColumn<double>("vbw");
        QTest::newRow("span 200 MHz, RBW 170 is 100") << 200.0 << QByteArray("170") << QByteArray("170") << 100.0 << 100.0;
        QTest::newRow("span 100 MHz, RBW 250 is 300") << 100.0 << QByteArray("250") << QByteArray("0.5") << 300.0 << 0.3;
    }
    void imported_bandwidths_are_shown_and_used_as_list_entries()
    {
        QFETCH(double, span);
        QFETCH(QByteArray, rbw_text);
        QFETCH(QByteArray, vbw_text);
        QFETCH(double, rbw);
        QFETCH(double, vbw);
        rvx_spectrum s(nullptr);
        s.show();
        std::vector<double> x, level;
        const QByteArray text = tone_file(1000.0, span, 1003.0, rbw, rbw_text.constData(), vbw_text.constData(), &x, &level);
        const QStringList shown = import_through_the_file_page(s, text);
        QVERIFY2(shown.contains(QStringLiteral("File Operation Finished")), qPrintable(shown.join('|')));
        QCOMPARE(text_of(s, "lblSpectrumRBWVision"), QString::number(rbw) + QStringLiteral(" [KHz]"));
        QCOMPARE(text_of(s, "lblSpectrumVBWVision"), QString::number(vbw) + QStringLiteral(" [KHz]"));
        QCOMPARE(g_spectrum_setting.rbw, rbw);
        QCOMPARE(g_spectrum_setting.vbw, vbw);
        // The screen's axis is the one the levels were made on.
        QVERIFY(std::equal(x.begin(), x.end(), g_x_axis));

        click(s, "btnModeChanPwr");
        QCOMPARE(W<QStackedWidget>(s, "sWidSpectrumTopMenu")->currentIndex(), 5);
        const double spacing = (x[550] - x[0]) / 550;
        double mw = 0.0;
        for (double l : level)
            mw += std::pow(10.0, l / 10.0);
        const double expected = 10.0 * std::log10(mw * spacing / (rbw / 1000.0));
        QVERIFY2(std::fabs(number_of(s, "lblCHPwrValue") - expected) < 1e-3,
                 qPrintable(text_of(s, "lblCHPwrValue") + QStringLiteral(", expected %1").arg(expected)));
    }

    // The OBW page's transmit frequency error is the occupied band's centre less the
    // centre frequency of the sweep: a tone 3 MHz off the centre reads its offset, to
    // within one point spacing, at either span (not about 0, as the band's centre less
    // its own peak would).
    void obw_page_shows_the_offset_of_a_mistuned_tone_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("offset");
        QTest::newRow("span 200 MHz, 3 MHz above") << 200.0 << 3.0;
        QTest::newRow("span 100 MHz, 3 MHz above") << 100.0 << 3.0;
        QTest::newRow("span 100 MHz, 3 MHz below") << 100.0 << -3.0;
    }
    void obw_page_shows_the_offset_of_a_mistuned_tone()
    {
        QFETCH(double, span);
        QFETCH(double, offset);
        rvx_spectrum s(nullptr);
        s.show();
        std::vector<double> x, level;
        const QByteArray text = tone_file(1000.0, span, 1000.0 + offset, 300.0, "300", "300", &x, &level);
        const QStringList shown = import_through_the_file_page(s, text);
        QVERIFY2(shown.contains(QStringLiteral("File Operation Finished")), qPrintable(shown.join('|')));
        click(s, "btnModeOBW");
        QCOMPARE(W<QStackedWidget>(s, "sWidSpectrumTopMenu")->currentIndex(), 6);
        const double spacing = (x[550] - x[0]) / 550;
        const double error = number_of(s, "lblTransmitFrqErrValue");
        QVERIFY2(std::fabs(error - offset) <= spacing,
                 qPrintable(text_of(s, "lblTransmitFrqErrValue") + QStringLiteral(", expected %1 within %2").arg(offset).arg(spacing)));
        QVERIFY(text_of(s, "lblTransmitFrqErrValue").endsWith(QLatin1String(" MHz")));
        save_shot(&s, QStringLiteral("spectrum_obw_span%1_offset%2").arg(span).arg(offset));
    }

    void unwritten_capture_is_reported_and_nothing_stored()
    {
        QFile::remove(QStringLiteral("orginal_spectrum_capture.png"));
        QVERIFY(QDir().mkpath(QStringLiteral("orginal_spectrum_capture.png")));  // cannot be a file
        rvx_spectrum s(nullptr);
        s.show();
        modal_answers answers(&s);
        g_file_op_mode = 0;
        s.take_screenshot();
        QCOMPARE(answers.classes(), QStringList{QStringLiteral("rvx_message_box")});
        QVERIFY(answers.lines().contains(QStringLiteral("The screenshot could not be written")));
        QCOMPARE(g_file_op_mode, 0);
        QDir().rmdir(QStringLiteral("orginal_spectrum_capture.png"));
    }

    void f2_steps_the_colour_scheme_round()
    {
        rvx_spectrum s(nullptr);
        s.show();
        const QString info = W(s, "lblMark11")->styleSheet();
        const QString key = W(s, "btnNum1")->styleSheet();
        for (int press = 1; press <= 4; ++press) {
            QTest::keyClick(&s, Qt::Key_F2);
            QCOMPARE(g_system_setting.display_mode_index, press % 4);
            QCOMPARE(s.display_mode_index, press % 4);
            QCOMPARE(W(s, "lblMark11")->styleSheet() == info, press == 4);
            QCOMPARE(W(s, "btnNum1")->styleSheet() == key, press == 4);
        }
    }

    void form_texts_follow_the_catalogues_data() { add_language_rows(); }
    void form_texts_follow_the_catalogues()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        language_scope scope(catalogue, language);
        QVERIFY(scope.loaded);
        rvx_spectrum s(nullptr);
        const bool spanish = language == 2;
        const bool chinese = language == 0;
        QCOMPARE(s.windowTitle(), spanish ? QStringLiteral("Diálogo") : QStringLiteral("Dialog"));
        // Start and stop read as on the measurement screen, not as the panel keys F1, F2.
        QCOMPARE(text_of(s, "lblSpectrumFrequencyStart"),
                 spanish ? QStringLiteral("Frec. inicial") : chinese ? QStringLiteral("起始频率") : QStringLiteral("Start Freq."));
        QCOMPARE(text_of(s, "lblSpectrumFrequencyEnd"),
                 spanish ? QStringLiteral("Frec. final") : chinese ? QStringLiteral("终止频率") : QStringLiteral("Stop Freq."));
        QCOMPARE(text_of(s, "lblSpectrumCenterFrq"),
                 spanish ? QStringLiteral("Frec. central")
                         : chinese ? QStringLiteral("中心频率") : QStringLiteral("Center Freq."));
        QCOMPARE(text_of(s, "btnSpectrumAutoRun"),
                 spanish ? QStringLiteral("Medición continua")
                         : chinese ? QStringLiteral("连续测量") : QStringLiteral("Auto Run"));
        QCOMPARE(text_of(s, "lblMark25"), spanish ? QStringLiteral("Marca 2-5") : QStringLiteral("Mark 2-5"));
        QCOMPARE(text_of(s, "btnTraceMode_PwrAvg"),
                 chinese ? QStringLiteral("平均") : spanish ? QStringLiteral("Prom. potencia") : QStringLiteral("Power Avg"));
        QCOMPARE(text_of(s, "btnSpectrumFilterAverage"),
                 chinese ? QStringLiteral("平均") : spanish ? QStringLiteral("Promedio") : QStringLiteral("Average"));
        QCOMPARE(text_of(s, "lblSpectrumOffsetTitle"),
                 chinese ? QStringLiteral("幅度偏移：") : spanish ? QStringLiteral(" Desplaz.: ") : QStringLiteral(" Offset: "));
        QVERIFY(text_of(s, "btnSpectrumMarkSetDiff").isEmpty());
        QVERIFY(text_of(s, "lbledtTitle").isEmpty());
        QCOMPARE(W<QLineEdit>(s, "edtInput")->inputMask(), QString());
    }

    void colour_schemes_after_a_sweep_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("language");
        for (int m = 0; m < 4; ++m) {
            QTest::newRow(qPrintable(QStringLiteral("english %1").arg(m))) << m << 1;
            QTest::newRow(qPrintable(QStringLiteral("chinese %1").arg(m))) << m << 0;
        }
        QTest::newRow("spanish 0") << 0 << 2;
    }
    void colour_schemes_after_a_sweep()
    {
        QFETCH(int, mode);
        QFETCH(int, language);
        static const char* const catalogues[3] = {":/chs.qm", "", ":/spa.qm"};
        language_scope scope(QString::fromLatin1(catalogues[language]), language);
        display_mode_scope dm(mode);
        set_range(300.0, 1000.0);
        QVERIFY(save_spectrum_setting());
        rvx_spectrum s(nullptr);
        s.show();
        click(s, "btnSpectrumSingleRun");
        QVERIFY(wait_idle(s));
        QCOMPARE(clipped_texts(&s), QStringList());  // the system page
        click(s, "btnSpectrumDigitalFilter");
        QCOMPARE(W(s, "btnSpectrumSet")->isEnabled(), true);
        // The information labels and the menu keys carry the mode's style sheet.
        static const char* const info_text[4] = {"rgb(255,255,255)", "rgb(0,0,0)", "rgb(255,255,255)",
                                                 "rgb(255,188,100)"};
        QVERIFY(W(s, "lblSpectrumRBWVision")->styleSheet().contains(QLatin1String(info_text[mode])));
        static const char* const key_text[4] = {"rgb(255,255,255)", "rgb(0,0,0)", "rgb(255,255,255)",
                                                "rgb(255,216,160)"};
        QVERIFY(W(s, "btnSpectrumHome")->styleSheet().startsWith(QStringLiteral("QPushButton{color:")
                                                                 + QLatin1String(key_text[mode])));
        // The clock takes the title's text colour, as the strip behind it.
        QCOMPARE(W(s, "lblTime")->styleSheet(),
                 QStringLiteral("QLabel{color:%1;}").arg(QLatin1String(mode == 3 ? "rgb(255,188,100)" : "rgb(255,255,255)")));
        QCOMPARE(text_of(s, "lblSpectrumXMin"), QStringLiteral("    300"));
        static const char* const names[3] = {"chs", "eng", "spa"};
        save_shot(&s, QStringLiteral("spectrum_%1_mode%2").arg(QLatin1String(names[language])).arg(mode));
        QCOMPARE(clipped_texts(&s), QStringList());
        // Each measurement function's read-outs beside their titles.
        for (const char* f : {"btnModeACP", "btnModeChanPwr", "btnModeOBW", "btnModeEBW", "btnModeCNRatio"}) {
            click(s, f);
            save_shot(&s, QStringLiteral("spectrum_%1_mode%2_%3").arg(QLatin1String(names[language])).arg(mode).arg(f));
            QCOMPARE(clipped_texts(&s).join(", "), QString());
        }
    }
};

QTEST_MAIN(tst_spectrum_screen)
#include "tst_spectrum_screen.moc"
