// The spectrum screen's plain functions on small synthetic traces: settings copies,
// display modes and memory, scale, smoothing, holds and panel texts.
#include "spectrum/spectrum_core.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace spectrum_core;

namespace {

// Nine private pages of 551 points, so a test never depends on the shared trace memory.
struct pages_fixture {
    // The pages own the memory and rows only points into it, so a vector must not be resized after
    // construction, nor the fixture copied. In these tests page 2 is the sweep, 1 the memory, 0
    // the trace as drawn, 3 the sum or difference and 5 the copy before smoothing.
    std::vector<double> data[9];
    trace_rows rows;
    pages_fixture()
    {
        // assign() has to come before data(): sizing the vector afterwards could move its storage
        // and leave the row pointer dangling.
        for (int p = 0; p < 9; ++p) {
            data[p].assign(k_points, 0.0);
            rows.rows[p] = data[p].data();
        }
    }
    void fill(int page, double v) { std::fill(data[page].begin(), data[page].end(), v); }
    // Page filled linearly from a to b.
    void ramp(int page, double a, double b)
    {
        // Point 0 is exactly a and the last point, i = 550, reaches b, so the ends of the ramp are
        // the extremes that the auto scale measures.
        for (int i = 0; i < k_points; ++i)
            data[page][i] = a + (b - a) * i / (k_points - 1);
    }
};

// An absolute tolerance, for results of factors such as 1.1 that binary fractions cannot hold
// exactly. A NaN on either side compares false and so fails the check.
bool near(double a, double b, double tol = 1e-9)
{
    return std::fabs(a - b) <= tol;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus "_data" first fills
// the table of rows for it. The class has no fields and each test builds its own pages and curves,
// so the tests do not depend on their order.
class tst_spectrum_core : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ settings copies
    void range_change_is_exact_and_nan_counts_as_change()
    {
        spectrum_setting s{};
        s.start_freq = 500;
        s.stop_freq = 1500;
        s.center_freq = 1000;
        s.span_freq = 1000;
        frequency_range copy = range_of(s);
        QVERIFY(!range_changed(copy, s));
        // One part in 10^10 off: any tolerance in the comparison would hide this change.
        s.span_freq = 1000.0000001;
        QVERIFY(range_changed(copy, s));
        copy = range_of(s);
        copy.center = std::nan("");
        QVERIFY(range_changed(copy, s));
        s.center_freq = std::nan("");
        // NaN is unequal even to itself, so a copy taken this very moment still counts as changed.
        QVERIFY(range_changed(range_of(s), s));
    }

    // A bandwidth between the list's entries (a hand-edited file) takes the nearest
    // entry by ratio, as the settings dialog shows it, not the first.
    void bandwidth_indexes_data()
    {
        QTest::addColumn<bool>("rbw");
        QTest::addColumn<double>("khz");
        QTest::addColumn<int>("index");
        QTest::newRow("RBW 300") << true << 300.0 << 0;
        QTest::newRow("RBW 1") << true << 1.0 << 5;
        // By ratio 50 / 30 = 1.67, so another entry could win only between 30 and 50 * 1.67 = 83.3
        // kHz.
        QTest::newRow("RBW 50 is nearest 30") << true << 50.0 << 2;
        QTest::newRow("RBW 200 is nearest 300") << true << 200.0 << 0;
        // The same 0.3 kHz is an entry of its own in the VBW list, index 6, while the RBW list
        // ends its search at 1 kHz, index 5: the two lists are not interchangeable.
        QTest::newRow("RBW 0.3 is nearest 1") << true << 0.3 << 5;
        QTest::newRow("RBW 5000 is nearest 300") << true << 5000.0 << 0;
        // Zero and NaN have no meaningful ratio to any entry, so both must fall back to index 0
        // and not to whatever a failed comparison leaves behind.
        QTest::newRow("RBW 0 is no bandwidth") << true << 0.0 << 0;
        QTest::newRow("RBW NaN is no bandwidth") << true << qQNaN() << 0;
        QTest::newRow("VBW 0.3") << false << 0.3 << 6;
        QTest::newRow("VBW 30") << false << 30.0 << 2;
        QTest::newRow("VBW 50 is nearest 30") << false << 50.0 << 2;
        QTest::newRow("VBW 0.5 is nearest 0.3") << false << 0.5 << 6;
    }
    void bandwidth_indexes()
    {
        QFETCH(bool, rbw);
        QFETCH(double, khz);
        QFETCH(int, index);
        QCOMPARE(rbw ? rbw_index(khz) : vbw_index(khz), index);
    }

    // ------------------------------------------------------------ display modes
    void display_modes_build_the_shown_trace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("page3");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("memory_curve");
        QTest::addColumn<int>("pen");
        // data -50, memory -20, page 3 starts at 7
        QTest::newRow("Only Data") << 0 << -50.0 << 7.0 << 0 << false << int(Qt::blue);
        QTest::newRow("Only Memory") << 1 << -20.0 << 7.0 << 1 << false << int(Qt::red);
        QTest::newRow("Data Memory") << 2 << -50.0 << 7.0 << 0 << true << int(Qt::blue);
        // The levels are added as plain dB numbers, -50 + -20 = -70; a sum of the powers would
        // give about -20. The result goes to page 3, which the first three modes leave at its 7.
        QTest::newRow("Data+Memory") << 3 << -70.0 << -70.0 << 3 << false << int(Qt::red);
        // Subtracting a negative memory raises the level: -50 - (-20) = -30.
        QTest::newRow("Data-Memory") << 4 << -30.0 << -30.0 << 3 << false << int(Qt::red);
    }
    void display_modes_build_the_shown_trace()
    {
        QFETCH(int, mode);
        QFETCH(double, shown);
        QFETCH(double, page3);
        QFETCH(int, page);
        QFETCH(bool, memory_curve);
        QFETCH(int, pen);
        pages_fixture f;
        f.fill(2, -50.0);
        f.fill(1, -20.0);
        f.fill(3, 7.0);
        draw_input in;
        in.display_mode = mode;
        in.memory_valid = true;
        std::vector<double> curves[4];
        const draw_output out = draw_trace(in, f.rows, curves);
        QCOMPARE(out.display_mode, mode);
        QCOMPARE(out.display_page, page);
        // Whatever page the mode selects, page 0 ends up with the values drawn, and curve 0 below
        // holds the same ones.
        QCOMPARE(f.data[0][100], shown);
        QCOMPARE(f.data[3][100], page3);
        QCOMPARE(curves[0][100], shown);
        // Curve 1 is the separate memory curve. Only Memory does not use it: there the memory is
        // drawn as curve 0, in red.
        QCOMPARE(out.visible[1], memory_curve);
        QVERIFY(!out.visible[2] && !out.visible[3]);
        QCOMPARE(int(out.pen[0]), pen);
        QCOMPARE(f.data[2][100], -50.0);  // the sweep itself is never changed
    }

    void memory_modes_need_a_valid_memory_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("page");
        // Only Data is the one mode here that is accepted without a memory; the refused rows also
        // report page 0, the page that goes with the fallback mode.
        QTest::newRow("Only Data, no memory") << 0 << false << false << 0;
        QTest::newRow("Only Memory, no memory") << 1 << false << true << 0;
        QTest::newRow("Data-Memory, no memory") << 4 << false << true << 0;
        QTest::newRow("Only Memory") << 1 << true << false << 1;
        // Needs the memory like the other modes, yet its page is 0: the sweep stays the main trace
        // and the memory comes as a second curve.
        QTest::newRow("Data Memory") << 2 << true << false << 0;
        QTest::newRow("Data+Memory") << 3 << true << false << 3;
    }
    void memory_modes_need_a_valid_memory()
    {
        QFETCH(int, mode);
        QFETCH(bool, valid);
        QFETCH(bool, refused);
        QFETCH(int, page);
        const display_choice c = choose_display(mode, valid);
        QCOMPARE(c.refused, refused);
        // A refusal does not keep the requested mode: it comes back as 0, so a caller can take
        // over c.mode without looking at c.refused first.
        QCOMPARE(c.mode, refused ? 0 : mode);
        QCOMPARE(c.page, page);
    }

    void drawing_without_memory_falls_back_to_the_only_data_mode()
    {
        pages_fixture f;
        f.fill(2, -50.0);
        // The memory page holds usable levels although it is flagged invalid. Were the flag
        // ignored, Data+Memory would draw -70; the -50 below shows that the flag decides, not the
        // contents.
        f.fill(1, -20.0);
        draw_input in;
        in.display_mode = 3;
        in.memory_valid = false;
        std::vector<double> curves[4];
        const draw_output out = draw_trace(in, f.rows, curves);
        QCOMPARE(out.display_mode, 0);
        QCOMPARE(f.data[0][0], -50.0);
    }

    void data_to_memory_copies_the_trace_as_drawn()
    {
        pages_fixture f;
        f.fill(2, -50.0);
        f.fill(1, -20.0);
        draw_input in;
        in.display_mode = 3;  // Data+Memory: the sum becomes the memory
        in.memory_valid = true;
        std::vector<double> curves[4];
        // Has to run before data_to_memory(), which copies the drawn result and not the sweep:
        // without the drawing there would be no sum to copy, and a copy of the sweep would read
        // -50.
        draw_trace(in, f.rows, curves);
        data_to_memory(f.rows);
        QCOMPARE(f.data[1][0], -70.0);
        // The last of the 551 points, to show that the copy runs over the whole page.
        QCOMPARE(f.data[1][550], -70.0);
    }

    // ------------------------------------------------------------ smoothing
    void smoothing_an_impulse_feeds_forward()
    {
        pages_fixture f;
        f.data[2][275] = 1.0;
        f.data[2][0] = 5.0;
        f.data[2][550] = -5.0;
        draw_input in;
        in.smooth_on = true;
        std::vector<double> curves[4];
        draw_trace(in, f.rows, curves);
        QCOMPARE(f.data[0][272], 0.0625);
        QCOMPARE(f.data[0][273], 0.13671875);
        QCOMPARE(f.data[0][274], 0.220947265625);
        QCOMPARE(f.data[0][275], 0.3124237060546875);
        QCOMPARE(f.data[0][0], 5.0);    // the three end points each side stay
        QCOMPARE(f.data[0][550], -5.0);
        QCOMPARE(f.data[5][275], 1.0);  // the copy before smoothing
        QCOMPARE(curves[0][275], f.data[0][275]);
        // Smoothing works on page 0, so the sweep keeps its impulse and can be drawn again
        // unsmoothed.
        QCOMPARE(f.data[2][275], 1.0);
    }

    // ------------------------------------------------------------ holds
    void holds_compare_with_the_last_drawing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("after_second");
        QTest::newRow("Clear White") << 0 << -70.0;
        // The second sweep is lower than the first, so the maximum keeps the -60 and the minimum
        // follows down to -70.
        QTest::newRow("Max Hold") << 1 << -60.0;
        QTest::newRow("Min Hold") << 2 << -70.0;
        QTest::newRow("Video Avg draws as Clear White") << 3 << -70.0;
        QTest::newRow("Power Avg draws as Clear White") << 4 << -70.0;
        QTest::newRow("Freeze draws as Clear White") << 5 << -70.0;
    }
    void holds_compare_with_the_last_drawing()
    {
        QFETCH(int, type);
        QFETCH(double, after_second);
        pages_fixture f;
        draw_input in;
        in.trace_type = type;
        std::vector<double> curves[4];
        f.fill(2, -60.0);
        // The first drawing takes the sweep as it is, since the curves are still empty. Page 0
        // starts at 0.0, and if that took part in the comparison, Max Hold would stay at 0 and
        // never show -60.
        draw_trace(in, f.rows, curves);
        f.fill(2, -70.0);
        draw_trace(in, f.rows, curves);
        QCOMPARE(curves[0][10], after_second);
        QCOMPARE(f.data[0][10], after_second);  // page 0 holds what is drawn
        // Switching to Clear White shows the new sweep at once.
        in.trace_type = 0;
        // Same sweep, only the type differs: the held -60 must not survive the switch.
        draw_trace(in, f.rows, curves);
        QCOMPARE(curves[0][10], -70.0);
    }

    void hold_keeps_a_hidden_curve_until_it_shows_again()
    {
        pages_fixture f;
        draw_input in;
        in.trace_type = 1;
        in.memory_valid = true;
        // Mode 2 shows the memory as curve 1, so this first drawing gives that curve its held
        // value of -40.
        in.display_mode = 2;
        std::vector<double> curves[4];
        f.fill(1, -40.0);
        draw_trace(in, f.rows, curves);
        in.display_mode = 0;
        // The memory drops while its curve is hidden. Curve 1 must neither be cleared nor updated
        // by the drawing that follows.
        f.fill(1, -80.0);
        draw_trace(in, f.rows, curves);
        QCOMPARE(curves[1][0], -40.0);
        in.display_mode = 2;
        draw_trace(in, f.rows, curves);
        // max(-40, -80) = -40. Had hiding the curve discarded its hold, it would start afresh at
        // -80 here.
        QCOMPARE(curves[1][0], -40.0);
    }

    // ------------------------------------------------------------ y scale
    void auto_scale_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<double>("data_lo");
        QTest::addColumn<double>("data_hi");
        QTest::addColumn<double>("memory_lo");
        QTest::addColumn<double>("memory_hi");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        // For negative levels the bottom is the minimum times 1.1 and the top the maximum times
        // 0.9: -50 gives -55 and -45. For a peak of +10 the factor would give 9, below the peak,
        // so the top is 10 + 40 / 10 = 14.
        QTest::newRow("constant -50") << 0 << -50.0 << -50.0 << 0.0 << 0.0 << -55.0 << -45.0;
        // The memory page is valid and lies at 0, yet the top is -40 * 0.9 = -36: a trace that is
        // not shown does not count.
        QTest::newRow("-90..-40") << 0 << -90.0 << -40.0 << 0.0 << 0.0 << -99.0 << -36.0;
        // Both traces are shown, so the lowest level comes from the memory, -100 * 1.1 = -110, and
        // the highest from the sweep, -40 * 0.9 = -36.
        QTest::newRow("Data Memory") << 2 << -90.0 << -40.0 << -100.0 << -60.0 << -110.0 << -36.0;
        QTest::newRow("Only Memory") << 1 << -90.0 << -40.0 << -100.0 << -60.0 << -110.0 << -54.0;
        QTest::newRow("maximum 0") << 0 << -30.0 << 0.0 << 0.0 << 0.0 << -33.0 << 0.0;
        // The factors would cut off levels above 0 dBm: the edge moves out by a tenth of
        // the span instead.
        QTest::newRow("peak at +10") << 0 << -30.0 << 10.0 << 0.0 << 0.0 << -33.0 << 14.0;
        // A constant +5 would give 5.5 over 4.5: the axis runs upward around it.
        QTest::newRow("constant +5") << 0 << 5.0 << 5.0 << 0.0 << 0.0 << 4.5 << 5.5;
        // A flat zero trace gets the minimum span.
        QTest::newRow("flat zero") << 0 << 0.0 << 0.0 << 0.0 << 0.0 << -0.5 << 0.5;
    }
    void auto_scale()
    {
        QFETCH(int, display);
        QFETCH(double, data_lo);
        QFETCH(double, data_hi);
        QFETCH(double, memory_lo);
        QFETCH(double, memory_hi);
        QFETCH(double, bottom);
        QFETCH(double, top);
        pages_fixture f;
        f.ramp(2, data_lo, data_hi);
        f.ramp(1, memory_lo, memory_hi);
        draw_input in;
        in.display_mode = display;
        in.memory_valid = true;
        in.scale_mode = scale_auto;
        in.smooth_on = true;  // Auto measures before smoothing
        std::vector<double> curves[4];
        const draw_output out = draw_trace(in, f.rows, curves);
        QVERIFY(out.set_range);
        QVERIFY2(near(out.range.bottom, bottom) && near(out.range.top, top),
                 qPrintable(QStringLiteral("%1 .. %2").arg(out.range.bottom).arg(out.range.top)));
    }

    void auto_scale_takes_in_the_limit_line()
    {
        pages_fixture f;
        f.fill(2, -50.0);
        draw_input in;
        in.scale_mode = scale_auto;
        in.limit_on = true;
        in.limit_type = 1;  // single segment: point 1 only
        // The unused points lie far below the sweep, so counting them by mistake would show at
        // once: -50 * 1.1 = -55 is the bottom with point 1 alone, -100 * 1.1 = -110 with all five.
        // The top is -20 * 0.9 = -18 either way.
        const double ys[5] = {-20.0, -100.0, -100.0, -100.0, -100.0};
        std::copy(ys, ys + 5, in.limit_y);
        std::vector<double> curves[4];
        draw_output out = draw_trace(in, f.rows, curves);
        QVERIFY(near(out.range.bottom, -55.0) && near(out.range.top, -18.0));
        in.limit_type = 0;  // multi-segment: all five
        out = draw_trace(in, f.rows, curves);
        QVERIFY(near(out.range.bottom, -110.0) && near(out.range.top, -18.0));
    }

    void manual_and_normal_ranges()
    {
        pages_fixture f;
        draw_input in;
        std::vector<double> curves[4];
        // With set_range false the output carries no range to apply, so a caller has to check it
        // before reading out.range.
        QVERIFY(!draw_trace(in, f.rows, curves).set_range);  // Normal: the offset axis
        in.scale_mode = scale_manual;
        in.manual = {-80.0, -20.0};
        draw_output out = draw_trace(in, f.rows, curves);
        QVERIFY(out.set_range);
        QCOMPARE(out.range.bottom, -80.0);
        QCOMPARE(out.range.top, -20.0);
        // Equal lines (the entry allows them) still give the axis a span.
        in.manual = {-50.0, -50.0};
        out = draw_trace(in, f.rows, curves);
        // The least span is 1 dB, half of it on each side of the common value: -50 - 0.5 and -50 +
        // 0.5.
        QCOMPARE(out.range.bottom, -50.5);
        QCOMPARE(out.range.top, -49.5);
    }

    void scale_buttons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::newRow("Default resets") << int(scale_normal) << -120.0 << 30.0;
        QTest::newRow("Auto resets") << int(scale_auto) << -120.0 << 30.0;
        QTest::newRow("Manual keeps") << int(scale_manual) << -90.0 << -10.0;
    }
    void scale_buttons()
    {
        QFETCH(int, kind);
        QFETCH(double, bottom);
        QFETCH(double, top);
        int mode = -1;
        // Starts away from the reset range of -120 to 30, so that a range that was reset can be
        // told from one that was kept.
        measure_tools::y_range manual{-90.0, -10.0};
        press_scale(kind, &mode, &manual);
        QCOMPARE(mode, kind);
        QCOMPARE(manual.bottom, bottom);
        QCOMPARE(manual.top, top);
    }

    // ------------------------------------------------------------ panel texts
    void left_panel_shows_the_settings()
    {
        spectrum_setting s{};
        s.start_freq = 25;
        s.stop_freq = 1000;
        s.center_freq = 512.5;
        s.span_freq = 975;
        s.rbw = 300;
        s.vbw = 100;
        s.offset_db = 0;
        const left_panel p = left_panel_texts(s);
        // Only the left axis label carries leading spaces; the right one and the panel values have
        // none.
        QCOMPARE(p.x_min, QStringLiteral("    25"));
        QCOMPARE(p.x_max, QStringLiteral("1000"));
        QCOMPARE(p.start, QStringLiteral("25 [MHz]"));
        QCOMPARE(p.stop, QStringLiteral("1000 [MHz]"));
        QCOMPARE(p.center, QStringLiteral("512.5 [MHz]"));
        QCOMPARE(p.span, QStringLiteral("975 [MHz]"));
        QCOMPARE(p.rbw, QStringLiteral("300 [KHz]"));
        QCOMPARE(p.vbw, QStringLiteral("100 [KHz]"));
        QCOMPARE(p.offset, QStringLiteral("0 [dBm]"));
    }

    void number_format_data()
    {
        // Six significant digits with trailing zeros dropped, as printf's %g writes them. The
        // exponent form begins at 10^6, hence 2.5e+06, and below 10^-4, hence 1e-05.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 25.0 << "25";
        QTest::newRow("trailing zero") << 1.50 << "1.5";
        QTest::newRow("six digits") << 1234.5678 << "1234.57";
        QTest::newRow("large") << 2.5e6 << "2.5e+06";
        QTest::newRow("small") << 0.00001 << "1e-05";
    }
    void number_format()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(number_text(value), text);
    }
};

// Runs with a QCoreApplication only, so the test needs no display; code that creates widgets could
// not be tested under this main.
QTEST_GUILESS_MAIN(tst_spectrum_core)
#include "tst_spectrum_core.moc"
