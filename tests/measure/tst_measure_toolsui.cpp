// The measurement screen driven as a user would: panel keys through the keypad slot,
// PC keys, soft keys and plot presses, checked through its members and the read-outs
// by object name.
#include "measure/rvx_measure.h"

#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "widgets/plot.h"
#include "widgets/modal_answers.h"
#include "widgets/widgets_test_util.h"
#include "widgets/trace_screen_style.h"
#include "app/styling.h"

#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <cmath>
#include <memory>

namespace {

// Keypad index of each digit key.
const int k_digit_index[10] = {8, 3, 11, 19, 2, 10, 18, 1, 9, 17};
const int k_key_dot = 0, k_key_f6 = 4, k_key_f9 = 5, k_key_f5 = 6, k_key_f8 = 12, k_key_equal = 13,
          k_key_f7 = 14, k_key_minus = 16, k_key_escape = 20, k_key_f10 = 21, k_key_backspace = 22;

}  // namespace

class tst_measure_toolsui : public QObject {
    Q_OBJECT

    std::unique_ptr<rvx_measure> screen;

    template <class T>
    T* child(const char* name)
    {
        T* w = screen->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    void press(int index) { screen->do_uartkeypad_pressed(index); }
    void type(const QString& text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('.'))
                press(k_key_dot);
            else if (c == QLatin1Char('-'))
                press(k_key_minus);
            else
                press(k_digit_index[c.digitValue()]);
        }
    }
    QLineEdit* field() { return child<QLineEdit>("edtInput"); }

    // Frequency return loss, 551 points from 50 to 600 MHz (1 MHz per point), with a
    // data trace of -30 dB, its highest point (-3 dB) at 120 and lowest (-55 dB) at 40,
    // as a sweep leaves it.
    void open_screen(int mode = 2, bool feet_to_98_25 = false)
    {
        load_default_system_para();
        if (feet_to_98_25) {
            g_system_setting.unit_index = 1;
            g_devtest_setting.start_distance = 0.0;
            g_devtest_setting.end_distance = 98.25;
        }
        g_measure_mode = mode;
        g_signal_setting.start_freq = 50.0;
        g_signal_setting.stop_freq = 600.0;
        g_signal_setting.points_index = 2;
        clear_trace_pages();
        g_trace_measured[mode] = 1;
        double* data = g_trace_pages[2][mode];
        std::fill(data, data + 551, (mode == 1 || mode == 3) ? 1.5 : -30.0);
        if (mode == 2) {
            // Narrow bumps, not lone spikes: the spike filter leaves them on the curve.
            for (int k = -2; k <= 2; ++k) {
                data[120 + k] = -3.0 - std::abs(k);
                data[40 + k] = -55.0 + std::abs(k);
            }
        }
        std::copy(data, data + 551, g_trace_pages[0][mode]);
        screen.reset(new rvx_measure(nullptr));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        activate();
    }

    // The desktop gives the screen back its activation after a box; the offscreen
    // platform needs to be told.
    void activate()
    {
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }

    void open_marker_edit(int k)
    {
        screen->mark_select(k);
        child<QPushButton>("btnMeasureMarkSetEdit")->click();
        QCOMPARE(screen->input_open, 1);
        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(field()));
    }

private slots:
    void cleanup()
    {
        screen.reset();
    }

    void peak_and_valley_markers_read_the_trace()
    {
        open_screen();
        screen->ui_update();
        QCOMPARE(screen->marker_points[0].x, 170.0);
        QCOMPARE(screen->marker_points[1].x, 90.0);
        QCOMPARE(child<QLabel>("lblMark11")->text(), QStringLiteral("[M1:170.000MHz]"));
        QCOMPARE(child<QLabel>("lblMark21")->text(), QStringLiteral("[M1:3.00dB]"));
        QCOMPARE(child<QLabel>("lblMark12")->text(), QStringLiteral("M2:90.000MHz"));
        QCOMPARE(child<QLabel>("lblMark22")->text(), QStringLiteral("M2:55.00dB"));
        QVERIFY(!child<QLabel>("lblMark13")->isVisible());
    }

    void panel_keys_type_and_commit_a_marker()
    {
        open_screen();
        open_marker_edit(0);
        type(QStringLiteral("200.7"));
        QCOMPARE(field()->text(), QStringLiteral("200.7"));
        press(k_key_equal);
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(screen->marker_points[0].x, 200.7);
        QCOMPARE(screen->marker_type[0], 0);  // Edit made the peak marker normal
        QCOMPARE(screen->right_menu_page, 3);
        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(child<QPushButton>("btnMeasureMarkSetEdit")));
        // The marker reads and shows the point nearest to the typed position.
        QCOMPARE(child<QLabel>("lblMark11")->text(), QStringLiteral("[M1:201.000MHz]"));
        QCOMPARE(child<QLabel>("lblMark21")->text(), QStringLiteral("[M1:30.00dB]"));
    }

    // A touch slid off the entry's "Cancel" (or a Tab to it) leaves the focus frame there:
    // "=" presses Cancel, and the typed position is not taken; with the frame back on
    // the field, "=" enters as before.
    void equals_presses_the_entry_key_its_frame_marks()
    {
        open_screen();
        open_marker_edit(0);
        const double before = screen->marker_points[0].x;
        type(QStringLiteral("200.7"));
        child<QPushButton>("btnCancel")->setFocus(Qt::MouseFocusReason);
        press(k_key_equal);
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(screen->marker_points[0].x, before);

        open_marker_edit(0);
        type(QStringLiteral("200.7"));
        press(k_key_equal);
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(screen->marker_points[0].x, 200.7);
    }

    void function_keys_are_ignored_while_typing()
    {
        open_screen();
        open_marker_edit(2);
        const double before = screen->marker_points[2].x;
        type(QStringLiteral("12"));
        press(k_key_f9);
        press(k_key_f10);
        press(k_key_f5);
        press(k_key_escape);
        QVERIFY(screen->isVisible());
        QVERIFY(screen->side_bar_visible);
        QCOMPARE(screen->marker_points[2].x, before);
        QCOMPARE(field()->text(), QStringLiteral("12"));
        // Backspace empties the whole field.
        press(k_key_backspace);
        QCOMPARE(field()->text(), QString());
        QCOMPARE(screen->input_open, 1);
    }

    void lone_minus_commits_nothing()
    {
        open_screen();
        open_marker_edit(2);
        const double before = screen->marker_points[2].x;
        modal_answers boxes(screen.get());
        type(QStringLiteral("-"));
        QCOMPARE(field()->text(), QStringLiteral("-"));
        press(k_key_equal);
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(screen->marker_points[2].x, before);
        QVERIFY(boxes.log.isEmpty());
    }

    void out_of_range_entry_shows_the_range()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        open_screen(mode);
        open_marker_edit(0);
        const double before = screen->marker_points[0].x;
        modal_answers boxes(screen.get());
        type(typed);
        press(k_key_equal);
        QCOMPARE(boxes.log.size(), 1);
        QVERIFY2(boxes.log[0].lines.contains(line1), qPrintable(boxes.log[0].lines.join('|')));
        QVERIFY2(boxes.log[0].lines.contains(line2), qPrintable(boxes.log[0].lines.join('|')));
        QCOMPARE(screen->marker_points[0].x, before);
        QCOMPARE(screen->input_open, 0);
    }
    void out_of_range_entry_shows_the_range_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::newRow("frequency") << 2 << "600.001" << "Minium Input Range: 50 MHz"
                                   << "Maxium Input Range: 600 MHz";
        QTest::newRow("DTF metres") << 0 << "5" << "Minium Input Range: 0 m"
                                    << "Maxium Input Range: 4 m";
    }

    void f9_and_f10_step_the_active_marker()
    {
        open_screen();
        screen->marker_type[0] = 0;
        screen->marker_points[0].x = 100.0;
        screen->ui_update();
        press(k_key_f10);
        QCOMPARE(screen->marker_points[0].x, 101.0);
        QVERIFY(screen->marker_manual[0]);
        press(k_key_f9);
        press(k_key_f9);
        QCOMPARE(screen->marker_points[0].x, 99.0);
        screen->marker_points[0].x = 50.5;
        press(k_key_f9);
        QCOMPARE(screen->marker_points[0].x, 50.0);
        QCOMPARE(child<QLabel>("lblMark11")->text(), QStringLiteral("[M1:50.000MHz]"));
        // A marker that is off does not move.
        screen->marker_index = 3;
        const double x3 = screen->marker_points[3].x;
        press(k_key_f10);
        QCOMPARE(screen->marker_points[3].x, x3);
    }

    void f9_moves_a_peak_marker_for_one_redraw()
    {
        open_screen();
        screen->ui_update();
        QCOMPARE(screen->marker_points[0].x, 170.0);
        press(k_key_f10);  // the key's own redraw keeps the new position
        QCOMPARE(screen->marker_points[0].x, 171.0);
        screen->ui_update();  // the next redraw searches again
        QCOMPARE(screen->marker_points[0].x, 170.0);
    }

    void f7_and_f8_move_the_single_limit()
    {
        open_screen();
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        QVERIFY(screen->limit_on);
        QCOMPARE(child<QPushButton>("btnMeasureLimitOnOff")->text(), QStringLiteral("[On]/Off"));
        screen->limit_points[0].y = -0.15;
        press(k_key_f7);
        QVERIFY(qAbs(screen->limit_points[0].y - -0.05) < 1e-12);
        QCOMPARE(child<QPushButton>("edtLmtLY0")->text(), QStringLiteral("0.05dB"));
        press(k_key_f7);
        QCOMPARE(screen->limit_points[0].y, 0.0);
        press(k_key_f7);
        QCOMPARE(screen->limit_points[0].y, 0.0);
        QCOMPARE(child<QPushButton>("edtLmtLY0")->text(), QStringLiteral("0dB"));
        screen->limit_points[0].y = -59.95;
        press(k_key_f8);
        QCOMPARE(screen->limit_points[0].y, -60.0);
        // A multi-segment limit does not move.
        child<QPushButton>("btnMeasureLimitMultiSeg")->click();
        press(k_key_f7);
        QCOMPARE(screen->limit_points[0].y, -60.0);
    }

    void limit_alarm_tests_the_line_end()
    {
        open_screen();
        std::fill(g_trace_pages[2][2] + 100, g_trace_pages[2][2] + 140, -30.0);
        g_trace_pages[2][2][550] = -8.0;  // only the last point reaches the line
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        screen->ui_update();
        QwtPlotCurve* limit = screen->limit_curve;
        QVERIFY(limit->isVisible());
        QCOMPARE(limit->pen().color(), trace_screen_style::limit_color(current_display_mode(), false));
        QCOMPARE(child<QPushButton>("edtLmtLX0")->text(), QStringLiteral("600MHz"));
        QCOMPARE(child<QPushButton>("edtLmtLY0")->text(), QStringLiteral("10dB"));
        child<QPushButton>("btnMeasureLimitAlarm")->click();
        QCOMPARE(child<QPushButton>("btnMeasureLimitAlarm")->text(), QStringLiteral("Alarm[On]"));
        QCOMPARE(limit->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
        child<QPushButton>("btnMeasureLimitAlarm")->click();
        QCOMPARE(limit->pen().color(), trace_screen_style::limit_color(current_display_mode(), false));
    }

    // A lone spike that the curve does not show is not marked and does not alarm; two
    // points spiking together are drawn, marked and tested.
    void markers_and_alarm_follow_the_drawn_curve()
    {
        open_screen();
        double* data = g_trace_pages[2][2];
        data[300] = -1.0;  // 29 dB above both neighbours: filtered from the curve
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        child<QPushButton>("edtLmtLY0")->click();
        type(QStringLiteral("2"));
        press(k_key_equal);
        QCOMPARE(screen->limit_points[0].y, -2.0);
        child<QPushButton>("btnMeasureLimitAlarm")->click();
        QCOMPARE(screen->marker_points[0].x, 170.0);
        QCOMPARE(screen->limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), false));
        QCOMPARE(screen->trace_curves[0]->sample(300).y(), 30.0);

        data[301] = -1.0;
        screen->ui_update();
        QCOMPARE(screen->trace_curves[0]->sample(300).y(), 1.0);
        QCOMPARE(screen->marker_points[0].x, 350.0);
        QCOMPARE(screen->marker_points[0].y, -1.0);
        QCOMPARE(screen->limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
    }

    void limit_points_are_typed_in_order()
    {
        open_screen();
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        child<QPushButton>("btnMeasureLimitMultiSeg")->click();
        const double xs[5] = {100, 200, 300, 400, 500};
        for (int k = 0; k < 5; ++k)
            screen->limit_points[k].x = xs[k];
        child<QPushButton>("edtLmtLX1")->click();
        QCOMPARE(screen->input_open, 1);
        type(QStringLiteral("350"));
        press(k_key_equal);
        const double expect[5] = {100, 350, 350, 400, 500};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(screen->limit_points[k].x, expect[k]);
        QCOMPARE(child<QPushButton>("edtLmtLX2")->text(), QStringLiteral("350MHz"));
        // A level is typed as drawn and held with the mode's sign.
        child<QPushButton>("edtLmtLY3")->click();
        type(QStringLiteral("15"));
        press(k_key_equal);
        QCOMPARE(screen->limit_points[3].y, -15.0);
        QCOMPARE(screen->right_menu_page, 4);
    }

    // A stop of 98.25 ft comes into force as the screen shows it, "98.3 [Ft]": a limit
    // typed as the screen shows the stop is the stop, no box; past it the box names the
    // stop held.
    void a_limit_is_typed_as_the_screen_shows_the_stop_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("as shown") << "98.3" << true;
        QTest::newRow("past it") << "98.31" << false;
    }
    void a_limit_is_typed_as_the_screen_shows_the_stop()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        open_screen(0, true);
        QCOMPARE(child<QLabel>("lblMeasureDistanceEndVision")->text(), QStringLiteral("98.3 [Ft]"));
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        child<QPushButton>("btnMeasureLimitMultiSeg")->click();
        const double before = screen->limit_points[1].x;
        child<QPushButton>("edtLmtLX1")->click();
        QCOMPARE(screen->input_open, 1);
        modal_answers boxes(screen.get());
        type(typed);
        press(k_key_equal);
        if (taken) {
            QVERIFY(boxes.log.isEmpty());
            // Typed as the screen shows the stop, the limit lies at the stop as held.
            QCOMPARE(screen->limit_points[1].x, 98.25);
        } else {
            QCOMPARE(boxes.boxes(), QStringList{"Error: Minium Input Range: 0 Feet | Maxium Input Range: 98.3 Feet"});
            QCOMPARE(screen->limit_points[1].x, before);
        }
    }

    void equal_commits_with_the_focus_on_a_soft_key()
    {
        open_screen();
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        child<QPushButton>("edtLmtLY0")->click();
        field()->setText(QStringLiteral("20"));
        child<QPushButton>("btnMeasureLmt")->setFocus(Qt::OtherFocusReason);
        type(QStringLiteral("7"));  // digits do nothing off the field
        QCOMPARE(field()->text(), QStringLiteral("20"));
        press(k_key_equal);
        QCOMPARE(screen->limit_points[0].y, -20.0);
        QCOMPARE(screen->input_open, 0);
    }

    void cancel_returns_to_the_marker_page()
    {
        open_screen();
        open_marker_edit(1);
        type(QStringLiteral("123"));
        child<QPushButton>("btnCancel")->click();
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(screen->right_menu_page, 2);
        QCOMPARE(screen->input_value, 0.0);
        QCOMPARE(screen->marker_type[1], 0);  // stays normal after Edit
    }

    void scale_lines_and_auto_scale()
    {
        open_screen();
        for (int i = 0; i < 551; ++i)
            g_trace_pages[2][2][i] = -40.0 + 35.0 * i / 550.0;  // -40 .. -5 dB
        screen->on_btnMeasureScaleAuto_clicked();
        screen->plot->updateAxes();
        QwtScaleDiv div = screen->plot->axisScaleDiv(QwtPlot::yLeft);
        QVERIFY(qAbs(div.lowerBound() - 44.0) < 1e-9);
        QVERIFY(qAbs(div.upperBound() - 4.5) < 1e-9);
        // A trace crossing zero (a Data-Memory result) stays whole on the axis.
        for (int i = 0; i < 551; ++i)
            g_trace_pages[2][2][i] = -3.0 + 5.0 * i / 550.0;
        screen->on_btnMeasureScaleAuto_clicked();
        screen->plot->updateAxes();
        div = screen->plot->axisScaleDiv(QwtPlot::yLeft);
        QVERIFY(qAbs(div.lowerBound() - 3.3) < 1e-9);
        QVERIFY(qAbs(div.upperBound() - -2.5) < 1e-9);
        screen->on_btnMeasureScaleNormal_clicked();
        screen->plot->updateAxes();
        div = screen->plot->axisScaleDiv(QwtPlot::yLeft);
        QCOMPARE(div.lowerBound(), 60.0);
        QCOMPARE(div.upperBound(), 0.0);

        // Manual lines through the entry panel.
        screen->on_btnMeasureScaleManual_clicked();
        QVERIFY(child<QPushButton>("btnMeasureScaleTop")->isEnabled());
        child<QPushButton>("btnMeasureScaleTop")->click();
        QCOMPARE(child<QLabel>("lbledtTitle")->text(), QStringLiteral("Top Line"));
        type(QStringLiteral("20"));
        press(k_key_equal);
        QCOMPARE(screen->scale_range[2].max, -20.0);
        modal_answers boxes(screen.get());
        child<QPushButton>("btnMeasureScaleBottom")->click();
        type(QStringLiteral("70"));
        press(k_key_equal);
        QCOMPARE(boxes.log.size(), 1);
        QVERIFY(boxes.log[0].lines.contains(QStringLiteral("Minium Input Range: 20.001 dB")));
        QVERIFY(boxes.log[0].lines.contains(QStringLiteral("Maxium Input Range: 60 dB")));
        activate();
        child<QPushButton>("btnMeasureScaleBottom")->click();
        type(QStringLiteral("30"));
        press(k_key_equal);
        QCOMPARE(screen->scale_range[2].min, -30.0);
        screen->plot->updateAxes();
        div = screen->plot->axisScaleDiv(QwtPlot::yLeft);
        QCOMPARE(div.lowerBound(), 30.0);
        QCOMPARE(div.upperBound(), 20.0);
    }

    // A manual range keeps a height. Typed on the screen's own Scale keys and number pad,
    // a line onto the other line is refused, with the range the field takes in the box;
    // the trace and the axis stay, and the other line then offers a range with height.
    void manual_lines_keep_a_height_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("top_first");  // typed as the top line first, if any
        QTest::addColumn<bool>("top");           // the line then typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("box");
        QTest::addColumn<QStringList>("other_box"); // the other line's range afterwards
        QTest::newRow("return loss: top onto the bottom")
            << 2 << QString() << true << "60"
            << QStringList{"Minium Input Range: 0 dB", "Maxium Input Range: 59.999 dB"}
            << QStringList{"Minium Input Range: 0.001 dB", "Maxium Input Range: 60 dB"};
        QTest::newRow("return loss: bottom onto the top")
            << 2 << "20" << false << "20"
            << QStringList{"Minium Input Range: 20.001 dB", "Maxium Input Range: 60 dB"}
            << QStringList{"Minium Input Range: 0 dB", "Maxium Input Range: 59.999 dB"};
        QTest::newRow("VSWR: top onto the bottom")
            << 3 << QString() << true << "1"
            << QStringList{"Minium Input Range: 1.001", "Maxium Input Range: 65"}
            << QStringList{"Minium Input Range: 1", "Maxium Input Range: 64.999"};
    }
    void manual_lines_keep_a_height()
    {
        QFETCH(int, mode);
        QFETCH(QString, top_first);
        QFETCH(bool, top);
        QFETCH(QString, typed);
        QFETCH(QStringList, box);
        QFETCH(QStringList, other_box);
        open_screen(mode);
        modal_answers boxes(screen.get());
        auto enter_line = [this](const char* key, const QString& number) {
            child<QPushButton>(key)->click();
            QCOMPARE(screen->input_open, 1);
            for (QChar c : number)
                child<QPushButton>(qPrintable(QStringLiteral("btnNum") + c))->click();
            child<QPushButton>("btnEnter")->click();
            QCOMPARE(screen->input_open, 0);
        };
        child<QPushButton>("btnMeasureAutoScale")->click();
        QCOMPARE(screen->right_menu_page, 5);
        child<QPushButton>("btnMeasureScaleManual")->click();
        if (!top_first.isEmpty())
            enter_line("btnMeasureScaleTop", top_first);
        QCOMPARE(boxes.log.size(), 0);
        const auto before = screen->scale_range[mode];

        enter_line(top ? "btnMeasureScaleTop" : "btnMeasureScaleBottom", typed);
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(boxes.log[0].title, QStringLiteral("Error"));
        QCOMPARE((QStringList{boxes.log[0].line1, boxes.log[0].line2}), box);
        QCOMPARE(screen->scale_range[mode].min, before.min);
        QCOMPARE(screen->scale_range[mode].max, before.max);
        activate();

        // The trace and the axis labels are still drawn over a range with height.
        screen->plot->updateAxes();
        const QwtScaleDiv div = screen->plot->axisScaleDiv(QwtPlot::yLeft);
        const double sign = g_plot_scale_table[mode][2];
        QCOMPARE(div.lowerBound(), before.min * sign);
        QCOMPARE(div.upperBound(), before.max * sign);
        QVERIFY(div.ticks(QwtScaleDiv::MajorTick).size() >= 2);
        QwtPlotCurve* trace = screen->trace_curves[0];
        QVERIFY(trace->isVisible());
        QCOMPARE(int(trace->dataSize()), 551);
        const double level = trace->sample(300).y();
        QVERIFY(level >= std::min(div.lowerBound(), div.upperBound())
                && level <= std::max(div.lowerBound(), div.upperBound()));

        // The other line offers a range with height too (a number beyond it shows it).
        enter_line(top ? "btnMeasureScaleBottom" : "btnMeasureScaleTop", QStringLiteral("99"));
        QCOMPARE(boxes.log.size(), 2);
        QCOMPARE((QStringList{boxes.log[1].line1, boxes.log[1].line2}), other_box);
        activate();
        save_shot(screen.get(), QStringLiteral("measure_manual_scale_mode%1").arg(mode));
    }

    void average_key_takes_effect_for_the_next_sweep()
    {
        g_measure_average = 0;
        open_screen();
        child<QPushButton>("btnMeasureDigitalFilter")->click();
        child<QPushButton>("btnMeasureFilterAverage")->click();
        QVERIFY(screen->average_on);
        QCOMPARE(int(g_measure_average), 1);
        QCOMPARE(child<QPushButton>("btnMeasureFilterAverage")->text(), QStringLiteral("Average[On]"));
        child<QPushButton>("btnMeasureFilterAverage")->click();
        QCOMPARE(int(g_measure_average), 0);
        // Pressed while a sweep is in flight, the switch reaches the worker with the
        // redraw that precedes the next request.
        screen->idle = false;
        child<QPushButton>("btnMeasureFilterAverage")->click();
        QCOMPARE(int(g_measure_average), 0);
        screen->idle = true;
        screen->ui_update();
        QCOMPARE(int(g_measure_average), 1);
    }

    void all_markers_key()
    {
        open_screen();
        child<QPushButton>("btnMeasureMarkOnOffAll")->click();
        QCOMPARE(child<QPushButton>("btnMeasureMarkOnOffAll")->text(), QStringLiteral("All On"));
        for (bool on : screen->marker_on)
            QVERIFY(on);
        QVERIFY(child<QLabel>("lblMark25")->isVisible());
        child<QPushButton>("btnMeasureMarkOnOffAll")->click();
        QCOMPARE(child<QPushButton>("btnMeasureMarkOnOffAll")->text(), QStringLiteral("All Off"));
        QCOMPARE(screen->top_menu_page, 3);
    }

    void delta_markers_read_against_m1()
    {
        open_screen();
        screen->ui_update();
        // Diff on M1's own page only switches it on and titles the panel.
        screen->mark_select(0);
        child<QPushButton>("btnMeasureMarkSetDiff")->click();
        QVERIFY(screen->marker_on[0]);
        QCOMPARE(screen->marker_type[0], 2);
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(child<QLabel>("lbledtTitle")->text(), QStringLiteral("M1"));

        screen->mark_select(2);
        child<QPushButton>("btnMeasureMarkSetDiff")->click();
        QCOMPARE(screen->marker_type[2], 1);
        QCOMPARE(screen->input_open, 1);
        QCOMPARE(child<QLabel>("lbledtTitle")->text(), QString::fromUtf8("\xE2\x96\xB3M31"));
        type(QStringLiteral("-20"));  // offset from M1 at 170 MHz
        press(k_key_equal);
        QCOMPARE(screen->marker_points[2].x, 150.0);
        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(child<QPushButton>("btnMeasureMarkSetDiff")));
        QCOMPARE(child<QLabel>("lblMark13")->text(), QString::fromUtf8("[\xE2\x96\xB3M31:-20.000MHz]"));
        QCOMPARE(child<QLabel>("lblMark23")->text(), QString::fromUtf8("[\xE2\x96\xB3M31:27.00dB]"));

        // M1 switched off: the delta marker loses its reference and reads absolute values.
        screen->mark_select(0);
        child<QPushButton>("btnMeasureMarkSetOnOff")->click();
        QVERIFY(!screen->marker_on[0]);
        QCOMPARE(screen->marker_type[2], 0);
        QCOMPARE(screen->marker_index, 1);
        QCOMPARE(child<QLabel>("lblMark13")->text(), QStringLiteral("M3:150.000MHz"));
        QCOMPARE(child<QLabel>("lblMark23")->text(), QStringLiteral("M3:30.00dB"));
    }

    void limit_line_shape_and_value_keys()
    {
        open_screen();
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        QCOMPARE(screen->top_menu_page, 1);
        // The default single line: across the whole plot at 10 dB, a dot at each end.
        const QwtSeriesData<QPointF>* data = screen->limit_curve->data();
        QCOMPARE(int(data->size()), 2);
        QCOMPARE(data->sample(0), QPointF(0, 10));
        QCOMPARE(data->sample(1), QPointF(550, 10));
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(child<QPushButton>(qPrintable(QStringLiteral("edtLmtLX%1").arg(k)))->text(),
                     QStringLiteral("600MHz"));
            QCOMPARE(child<QPushButton>(qPrintable(QStringLiteral("edtLmtLY%1").arg(k)))->text(),
                     QStringLiteral("10dB"));
        }
        child<QPushButton>("btnMeasureLimitSingleSeg")->click();
        QVERIFY(child<QPushButton>("edtLmtLY0")->isEnabled());
        QVERIFY(!child<QPushButton>("edtLmtLX1")->isEnabled());
        QVERIFY(!child<QPushButton>("edtLmtLY4")->isEnabled());
        child<QPushButton>("btnMeasureLimitMultiSeg")->click();
        QVERIFY(child<QPushButton>("edtLmtLY4")->isEnabled());
        QCOMPARE(int(screen->limit_curve->data()->size()), 6);
        // Switched off, the line goes and the strip empties.
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        QVERIFY(!screen->limit_curve->isVisible());
        QCOMPARE(screen->top_menu_page, 3);
        QCOMPARE(child<QPushButton>("btnMeasureLimitOnOff")->text(), QStringLiteral("On/[Off]"));
    }

    void return_in_the_field_acts_as_enter()
    {
        open_screen();
        open_marker_edit(2);
        QTest::keyClicks(field(), QStringLiteral("-"));
        QTest::keyClick(field(), Qt::Key_Return);  // not a number yet: nothing happens
        QCOMPARE(screen->input_open, 1);
        QTest::keyClick(field(), Qt::Key_Backspace);
        QTest::keyClicks(field(), QStringLiteral("150"));
        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(screen->input_open, 0);
        QCOMPARE(screen->marker_points[2].x, 150.0);
    }

    // The marker list shows which markers are on (their keys drawn as checked keys, the
    // setting in force) and which one the panel's F9 and F10 move (its caption in
    // brackets, as its read-outs), in every scheme and wherever the focus frame stands.
    void the_marker_list_shows_the_markers_on_and_the_one_the_keys_move_data() { add_display_mode_rows(); }
    void the_marker_list_shows_the_markers_on_and_the_one_the_keys_move()
    {
        QFETCH(int, mode);
        open_screen();
        display_mode_scope scheme(mode);
        screen->system_set_display_mode(screen.get());
        const QStringList keys = {"btnMeasureMark1", "btnMeasureMark2", "btnMeasureMark3", "btnMeasureMark4",
                                  "btnMeasureMark5"};
        auto captions = [&] {
            QStringList out;
            for (const QString& k : keys)
                out << child<QPushButton>(qPrintable(k))->text();
            return out.join(QLatin1Char(' '));
        };
        auto touch = [&](const char* name) {
            QPushButton* key = child<QPushButton>(name);
            QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        };
        touch("btnMeasureMark");
        QCOMPARE(screen->right_menu_page, 2);
        // At opening M1 (the peak, the active one) and M2 are on.
        QCOMPARE(keys_drawn_selected(screen.get(), keys), (QStringList{"btnMeasureMark1", "btnMeasureMark2"}));
        QCOMPARE(captions(), QStringLiteral("[M1] M2 M3 M4 M5"));
        child<QPushButton>("btnMeasureMark4")->setFocus(Qt::TabFocusReason);
        QCOMPARE(keys_drawn_selected(screen.get(), keys), (QStringList{"btnMeasureMark1", "btnMeasureMark2"}));
        // M3 touched and left again: on, and the one F10 moves.
        touch("btnMeasureMark3");
        touch("btnMeasureMarkSetBack");
        QCOMPARE(screen->right_menu_page, 2);
        QCOMPARE(keys_drawn_selected(screen.get(), keys),
                 (QStringList{"btnMeasureMark1", "btnMeasureMark2", "btnMeasureMark3"}));
        QCOMPARE(captions(), QStringLiteral("M1 M2 [M3] M4 M5"));
        const double x = screen->marker_points[2].x;
        press(k_key_f10);
        QVERIFY(screen->marker_points[2].x > x);
        QCOMPARE(screen->marker_points[0].x, 170.0);
        // M3 switched off: the keys move M2, the nearest below that is on.
        touch("btnMeasureMark3");
        touch("btnMeasureMarkSetOnOff");
        touch("btnMeasureMarkSetBack");
        QCOMPARE(keys_drawn_selected(screen.get(), keys), (QStringList{"btnMeasureMark1", "btnMeasureMark2"}));
        QCOMPARE(captions(), QStringLiteral("M1 [M2] M3 M4 M5"));
        // All on, then all off: no key is drawn checked, none in brackets.
        touch("btnMeasureMarkOnOffAll");
        QCOMPARE(keys_drawn_selected(screen.get(), keys), keys);
        QCOMPARE(captions(), QStringLiteral("[M1] M2 M3 M4 M5"));
        touch("btnMeasureMarkOnOffAll");
        QCOMPARE(keys_drawn_selected(screen.get(), keys), QStringList());
        QCOMPARE(captions(), QStringLiteral("M1 M2 M3 M4 M5"));
    }

    void pc_keys_reach_the_screen_through_the_focused_widget()
    {
        open_screen();
        screen->marker_type[0] = 0;
        screen->marker_points[0].x = 300.0;
        QWidget* key = child<QPushButton>("btnMeasureMark");
        key->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(key, Qt::Key_F10);
        QCOMPARE(screen->marker_points[0].x, 301.0);
        QTest::keyClick(key, Qt::Key_F9);
        QCOMPARE(screen->marker_points[0].x, 300.0);
        // Typed into the focused field, digits are the field's own.
        open_marker_edit(0);
        QTest::keyClicks(field(), QStringLiteral("250"));
        QCOMPARE(field()->text(), QStringLiteral("250"));
        // The field keeps what it handles itself: F10 is ignored, "=" is swallowed as a
        // character the validator refuses; Return commits.
        QTest::keyClick(field(), Qt::Key_F10);
        QTest::keyClick(field(), Qt::Key_Equal);
        QCOMPARE(screen->input_open, 1);
        QCOMPARE(screen->marker_points[0].x, 300.0);
        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(screen->marker_points[0].x, 250.0);
        QCOMPARE(screen->input_open, 0);
    }

    void f2_steps_the_colour_scheme()
    {
        // The settings folder start-up makes: F2 stores the scheme there (a store that
        // failed would be said in a box that waits for Ok).
        QVERIFY(QDir().mkpath(g_data_dir));
        open_screen();
        QCOMPARE(screen->display_mode, 0);
        press(15);
        QCOMPARE(screen->display_mode, 1);
        QCOMPARE(g_system_setting.display_mode_index, 1);
    }

    void f5_toggles_the_side_bar()
    {
        open_screen();
        QWidget* column = child<QStackedWidget>("sWidMeasureRightMenu");
        QVERIFY(column->isVisible());
        press(k_key_f5);
        QVERIFY(!screen->side_bar_visible);
        QVERIFY(!column->isVisible());
        press(k_key_f5);
        QVERIFY(column->isVisible());
    }

    void escape_stops_auto_run_before_it_leaves()
    {
        open_screen();
        screen->auto_run = true;
        press(k_key_escape);
        QVERIFY(!screen->auto_run);
        QCOMPARE(child<QPushButton>("btnMeasureAutoRun")->text(), QStringLiteral("AutoRun[Off]"));
        QVERIFY(screen->isVisible());
        press(k_key_escape);
        QVERIFY(!screen->isVisible());
    }

    void f6_asks_for_a_sweep()
    {
        open_screen();
        put_cal_on(0);
        modal_answers boxes(screen.get());
        press(k_key_f6);  // not calibrated: the warning, no sweep
        QCOMPARE(boxes.log.size(), 1);
        QVERIFY(boxes.log[0].lines.contains(QStringLiteral("Please Do Calibration")));
        QVERIFY(screen->idle);
    }

    // Every text the tools show is in both catalogues, and the screen shows it translated.
    void tool_texts_are_in_the_catalogues()
    {
        static const char* const generic[] = {
            "Bottom Line", "Top Line", "All On", "All Off", "[On]/Off", "On/[Off]", "Alarm[On]",
            "Alarm[Off]", "AutoRun[Off]", "Limit1[X]", "Limit1[Y]", "Limit2[X]", "Limit2[Y]",
            "Limit3[X]", "Limit3[Y]", "Limit4[X]", "Limit4[Y]", "Limit5[X]", "Limit5[Y]",
            "Minium Input Range: ", "Maxium Input Range: ", " m", " Feet", " MHz", " dB"};
        static const char* const own[] = {"Clear", "Cancel", "Enter"};
        for (const char* lang : {":/chs.qm", ":/spa.qm"}) {
            QTranslator t;
            QVERIFY2(t.load(QLatin1String(lang)), lang);
            for (const char* text : generic)
                QVERIFY2(!t.translate("QObject", text).isEmpty(), text);
            for (const char* text : own)
                QVERIFY2(!t.translate("rvx_measure", text).isEmpty(), text);
        }

        QTranslator chs;
        QVERIFY(chs.load(QStringLiteral(":/chs.qm")));
        QCoreApplication::installTranslator(&chs);
        open_screen();
        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        child<QPushButton>("edtLmtLY1")->click();
        const QString title = child<QLabel>("lbledtTitle")->text();
        QCoreApplication::removeTranslator(&chs);
        QCOMPARE(title, chs.translate("QObject", "Limit2[Y]"));
        QVERIFY(title != QStringLiteral("Limit2[Y]"));
    }

    // Pictures of the tool states (saved to $RVX_SHOT_DIR when set): every state must
    // draw a whole screen with the strip and panel texts in place.
    void screenshots_of_the_tool_states()
    {
        const QString dir = qEnvironmentVariable("RVX_SHOT_DIR");
        auto shot = [&](const char* name) {
            QCoreApplication::sendPostedEvents(); // the deferred layout and replot
            const QImage img = screen->grab().toImage();
            QCOMPARE(img.size(), QSize(800, 480));
            if (!dir.isEmpty())
                img.save(QStringLiteral("%1/tools_%2.png").arg(dir, QLatin1String(name)), "PNG");
        };
        open_screen();
        for (int i = 0; i < 551; ++i)
            g_trace_pages[2][2][i] = -25.0 + 10.0 * std::sin(i / 40.0);
        child<QPushButton>("btnMeasureMark")->click();
        child<QPushButton>("btnMeasureMarkOnOffAll")->click();
        screen->marker_points[3].x = 580.0;
        screen->mark_select(2);
        child<QPushButton>("btnMeasureMarkSetDiff")->click();
        type(QStringLiteral("-40"));
        press(k_key_equal);
        QVERIFY(child<QLabel>("lblMark13")->text().startsWith(QLatin1Char('[')));
        shot("markers");

        child<QPushButton>("btnMeasureLmt")->click();
        child<QPushButton>("btnMeasureLimitOnOff")->click();
        child<QPushButton>("btnMeasureLimitMultiSeg")->click();
        const double xs[5] = {150, 250, 350, 450, 600};
        const double ys[5] = {-40, -30, -20, -30, -40};
        for (int k = 0; k < 5; ++k)
            screen->limit_points[k] = {xs[k], ys[k]};
        child<QPushButton>("btnMeasureLimitAlarm")->click();
        QCOMPARE(screen->limit_curve->pen().color(), trace_screen_style::limit_color(current_display_mode(), true));
        shot("limit_alarm");

        child<QPushButton>("edtLmtLY2")->click();
        type(QStringLiteral("12.5"));
        QCOMPARE(child<QLabel>("lbledtTitle")->text(), QStringLiteral("Limit3[Y]"));
        shot("entry_panel");
        child<QPushButton>("btnCancel")->click();

        child<QPushButton>("btnMeasureAutoScale")->click();
        screen->on_btnMeasureScaleAuto_clicked();
        shot("scale_auto");
        child<QPushButton>("btnMeasureDigitalFilter")->click();
        child<QPushButton>("btnMeasureFilterSmooth")->click();
        QCOMPARE(child<QPushButton>("btnMeasureFilterSmooth")->text(), QStringLiteral("Smooth[On]"));
        shot("smooth");
    }

    // The whole path of a touch: the pointer comes to a point of the canvas, the plot's
    // picker tracks it and the press, which the canvas leaves to its parents, reaches the
    // screen's handler with the tracked coordinates.
    void a_press_on_the_canvas_picks_the_point_under_it()
    {
        open_screen();
        QWidget* canvas = screen->plot->canvas();
        const QPoint at(canvas->width() / 4, canvas->height() / 3);
        screen->top_menu_page = 1;
        screen->limit_edit_axis = 0;
        QTest::mouseMove(canvas, at);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        const double x = 50.0 + screen->plot->invTransform(QwtPlot::xBottom, at.x());
        QCOMPARE(field()->text(), QString::number(x, 'f', 2));
        screen->limit_edit_axis = 1;
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(canvas, at);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        const double y = screen->plot->invTransform(QwtPlot::yLeft, at.y());
        QCOMPARE(field()->text(), QString::number(y, 'f', 2));
        QVERIFY(y > 0.0 && y < 60.0);  // losses are picked as drawn, positive dB
    }

    void pressing_the_plot_picks_into_the_field()
    {
        open_screen();
        QWidget* canvas = screen->plot->canvas();
        const QPoint tl = canvas->mapTo(screen.get(), QPoint(0, 0));
        const QPoint br = canvas->mapTo(screen.get(), QPoint(canvas->width(), canvas->height()));
        g_picker_point[0] = 123.456;
        g_picker_point[1] = 7.891;

        screen->top_menu_page = 0;
        QTest::mousePress(screen.get(), Qt::LeftButton, Qt::NoModifier, (tl + br) / 2);
        QCOMPARE(field()->text(), QStringLiteral("123.46"));

        screen->top_menu_page = 1;
        screen->limit_edit_axis = 1;
        QTest::mousePress(screen.get(), Qt::LeftButton, Qt::NoModifier, br);  // edge counts
        QCOMPARE(field()->text(), QStringLiteral("7.89"));

        field()->setText(QStringLiteral("kept"));
        QTest::mousePress(screen.get(), Qt::LeftButton, Qt::NoModifier, br + QPoint(1, 0));
        QCOMPARE(field()->text(), QStringLiteral("kept"));

        // Dragging with the button held keeps the field following the pointer.
        screen->limit_edit_axis = 0;
        g_picker_point[0] = 12.345;
        QMouseEvent move(QEvent::MouseMove, QPointF((tl + br) / 2), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(screen.get(), &move);
        QCOMPARE(field()->text(), QStringLiteral("12.35"));

        screen->top_menu_page = 2;
        QTest::mousePress(screen.get(), Qt::LeftButton, Qt::NoModifier, (tl + br) / 2);
        QCOMPARE(field()->text(), QStringLiteral("12.35"));
    }
};

QTEST_MAIN(tst_measure_toolsui)
#include "tst_measure_toolsui.moc"
