// The measurement screen's trace tools on small synthetic traces: scale, smoothing,
// spike filter, markers, limit lines, entry checks, keys and picking.
#include "measure/core/measure_entry.h"
#include "measure/core/measure_tools.h"

#include <QRegExpValidator>
#include <QtTest>

#include <vector>

using namespace measure_tools;

namespace {

// The count is an int because the tools take their point counts as int. A negative n would turn
// into a huge size_t and make the vector constructor throw, so n must be zero or more.
std::vector<double> flat(int n, double v)
{
    return std::vector<double>(static_cast<size_t>(n), v);
}

// Frequency-mode context of the entry panel for one target.
entry_context freq_context(int mode, int target, double start, double stop)
{
    // One row per mode: bottom and top as stored, then the sign that turns a stored value into the
    // drawn one. Modes 0, 2 and 4 store values at or below zero and draw them with -1, so -60
    // reads as 60. Modes 1 and 3 keep their sign. mode indexes the table unchecked and must be 0
    // to 4.
    static const double rows[5][3] = {{-60, 0, -1}, {1, 65, 1}, {-60, 0, -1}, {1, 65, 1}, {-30, 0, -1}};
    entry_context c;
    c.target = target;
    c.mode = mode;
    c.start = start;
    c.stop = stop;
    c.row_bottom = rows[mode][0];
    c.row_top = rows[mode][1];
    c.row_sign = rows[mode][2];
    // The current scale starts at the full range of the row, so a scale entry is bounded by the
    // row alone until a test moves one of the two lines. unit_index, marker_type, marker1_x,
    // limit_axis and scale_target are not set here; a test whose result depends on one of them
    // sets it after this call.
    c.scale_min = rows[mode][0];
    c.scale_max = rows[mode][1];
    return c;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not run as one: it
// fills the table for the slot of the same name, which then runs once per row. The tests share no
// fields, so their order does not matter and a new one can go anywhere. A column's name and type
// must agree between addColumn and QFETCH, or the row fails when it runs.
class tst_measure_tools : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ y scale
    void auto_range_follows_factors_and_never_clips_the_trace()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, fmin);
        QFETCH(double, fmax);
        QFETCH(double, bottom);
        QFETCH(double, top);
        const y_range r = auto_range(min, max, fmin, fmax);
        // Products such as -40 * 1.1 are not exact in binary, hence the 1e-12 margin. On failure
        // the value is printed with 17 significant digits, enough to show a difference in the last
        // bit.
        QVERIFY2(qAbs(r.bottom - bottom) < 1e-12, qPrintable(QString::number(r.bottom, 'g', 17)));
        QVERIFY2(qAbs(r.top - top) < 1e-12, qPrintable(QString::number(r.top, 'g', 17)));
        // These two checks have no margin on purpose: a range that ends even one rounding step
        // inside the data would cut off the trace's extreme point.
        QVERIFY(r.bottom <= min);
        QVERIFY(r.top >= max);
    }
    void auto_range_follows_factors_and_never_clips_the_trace_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("fmin");
        QTest::addColumn<double>("fmax");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        // The plain case multiplies each end by its factor: -40 * 1.1 = -44 and -5 * 0.9 = -4.5.
        // For negative data the larger factor belongs to the bottom and the smaller to the top,
        // which is why the VSWR rows pass them the other way round.
        QTest::newRow("return loss -40..-5") << -40.0 << -5.0 << 1.1 << 0.9 << -44.0 << -4.5;
        QTest::newRow("freq VSWR 1.2..2.0") << 1.2 << 2.0 << 0.9 << 1.1 << 1.08 << 2.2;
        QTest::newRow("DTF VSWR 1.2..2.0") << 1.2 << 2.0 << 0.95 << 1.05 << 1.14 << 2.1;
        // 0 * 0.9 is still 0, which does not clip a maximum of 0, so the top stays on the zero
        // line and gets no extra room.
        QTest::newRow("cable loss touching 0") << -12.0 << 0.0 << 1.1 << 0.9 << -13.2 << 0.0;
        // Data-Memory crossing zero: the top grows by 10 % of the 5 dB span.
        QTest::newRow("mixed sign -3..+2") << -3.0 << 2.0 << 1.1 << 0.9 << -3.3 << 2.5;
        // Each end is decided by itself. -0.5 * 0.9 = -0.45 would cut the trace, so the bottom
        // moves out by 10 % of the 0.8 span to -0.58. The top, 0.3 * 1.1 = 0.33, already clears
        // the data and keeps its factor.
        QTest::newRow("VSWR difference -0.5..0.3") << -0.5 << 0.3 << 0.9 << 1.1 << -0.58 << 0.33;
        // With positive data the dB factors pull both ends inwards, to 1.1 and 2.7, so both fall
        // back to a tenth of the span of 2: 1 - 0.2 = 0.8 and 3 + 0.2 = 3.2.
        QTest::newRow("positive dB data") << 1.0 << 3.0 << 1.1 << 0.9 << 0.8 << 3.2;
        // The span is zero here, so a tenth of it would add nothing. The margin comes from the
        // level instead, 10 % of 2.0, and the range keeps a height of 0.4.
        QTest::newRow("flat positive dB") << 2.0 << 2.0 << 1.1 << 0.9 << 1.8 << 2.2;
        // With neither a span nor a level to take a margin from, the range comes back with no
        // height. A caller that divides by top - bottom has to allow for this.
        QTest::newRow("all zero") << 0.0 << 0.0 << 1.1 << 0.9 << 0.0 << 0.0;
    }

    void auto_scale_includes_limits_and_memory()
    {
        std::vector<double> trace = {-20, -10, -15, -12};
        auto_scale_input in;
        // The input holds a bare pointer to the samples, so the vector has to outlive every
        // auto_scale call made with it and must not be resized in between.
        in.trace = trace.data();
        in.n = 4;
        // Factors of 1 add no margin, so the range returned is exactly the extremes that were
        // taken into account, and each step below shows what was counted.
        in.factor_min = 1.0;
        in.factor_max = 1.0;
        y_range r;
        QVERIFY(auto_scale(in, &r));
        QCOMPARE(r.bottom, -20.0);
        QCOMPARE(r.top, -10.0);

        // Single line: only point 1's level counts.
        in.limit_on = true;
        in.limit_type = 1;
        // The first level lies above the trace and the other four below it. In single-line mode
        // only the top may move, from -10 to -5; a bottom of -60 would reveal that the unused
        // points had been counted.
        const double levels[5] = {-5, -30, -40, -50, -60};
        std::copy(levels, levels + 5, in.limit_y);
        QVERIFY(auto_scale(in, &r));
        QCOMPARE(r.bottom, -20.0);
        QCOMPARE(r.top, -5.0);
        // Multi-segment: all five.
        in.limit_type = 0;
        QVERIFY(auto_scale(in, &r));
        QCOMPARE(r.bottom, -60.0);
        QCOMPARE(r.top, -5.0);
        // Limit off, Data Memory: the extremes over both traces.
        in.limit_on = false;
        in.has_extra = true;
        in.extra_min = -35;
        in.extra_max = -8;
        QVERIFY(auto_scale(in, &r));
        QCOMPARE(r.bottom, -35.0);
        QCOMPARE(r.top, -8.0);
        // Nothing to scan.
        auto_scale_input none;
        QVERIFY(!auto_scale(none, &r));
    }

    void smoothing_works_in_place_inside_the_end_points()
    {
        // A single pulse of 16 lays the weights bare: they run 1 2 3 4 3 2 1 over 16. Point 3
        // becomes 16 * 4 / 16 = 4. Point 4 then sees that 4, not the old 16, and gives 4 * 3 / 16
        // = 0.75. Point 5 gives (0.75 * 3 + 4 * 2) / 16 = 10.25 / 16.
        std::vector<double> v = {0, 0, 0, 16, 0, 0, 0, 0, 0, 0};
        smooth_trace(v.data(), 10);
        // Points 4.. already see the smoothed values before them.
        const double expect[10] = {0, 0, 0, 4, 0.75, 10.25 / 16, 7.421875 / 16, 0, 0, 0};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(v[size_t(i)], expect[i]);

        // The weights add up to one, so a level trace must come back unchanged. The vectors are
        // compared with ==, without tolerance, which works because 17.25 and its multiples by
        // these weights are exact in binary.
        std::vector<double> c = flat(137, -17.25);
        smooth_trace(c.data(), 137);
        QCOMPARE(c, flat(137, -17.25));

        // A zigzag of 20 dB makes smoothing visible at each point it touches. With 137 points the
        // window of three on either side fits from 3 to 133, so those must change and three points
        // at each end must not.
        std::vector<double> ramp(137);
        for (int i = 0; i < 137; ++i)
            ramp[size_t(i)] = (i % 2) ? -10.0 : -30.0;
        std::vector<double> before = ramp;
        smooth_trace(ramp.data(), 137);
        for (int i : {0, 1, 2, 134, 135, 136})
            QCOMPARE(ramp[size_t(i)], before[size_t(i)]);
        for (int i = 3; i <= 133; ++i)
            QVERIFY(ramp[size_t(i)] != before[size_t(i)]);

        // With 6 points the range from 3 to n - 4 is empty, so nothing is written. A short trace
        // has to pass through whole rather than be read beyond its ends.
        std::vector<double> short_trace = {1, 9, 1, 9, 1, 9};
        smooth_trace(short_trace.data(), 6);
        QCOMPARE(short_trace, (std::vector<double>{1, 9, 1, 9, 1, 9}));
    }

    void spike_filter_replaces_isolated_points_only()
    {
        QFETCH(int, mode);
        QFETCH(QVector<double>, input);
        QFETCH(QVector<double>, expected);
        std::vector<double> v(input.begin(), input.end());
        // The threshold depends on the mode alone, and the filter itself knows nothing of modes.
        // The result overwrites v, and the comparison that follows is exact, so the input values
        // are chosen to have exact means.
        despike_trace(v.data(), int(v.size()), spike_threshold(mode));
        QCOMPARE(QVector<double>(v.begin(), v.end()), expected);
    }
    void spike_filter_replaces_isolated_points_only_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("input");
        QTest::addColumn<QVector<double>>("expected");
        // The rows with mode 2 bracket the threshold: a point 6 dB above both neighbours is
        // replaced, one 4 dB above them is kept.
        QTest::newRow("6 dB spike")
            << 2 << QVector<double>{-20, -20, -14, -20, -20, -20}
            << QVector<double>{-20, -20, -20, -20, -20, -20};
        QTest::newRow("4 dB spike stays")
            << 2 << QVector<double>{-20, -20, -16, -20, -20, -20}
            << QVector<double>{-20, -20, -16, -20, -20, -20};
        // Each point of the pair has a neighbour at its own level, so neither stands out on both
        // sides. A response that is two points wide therefore survives the filter.
        QTest::newRow("pair stays")
            << 2 << QVector<double>{-20, -20, -13, -13, -20, -20}
            << QVector<double>{-20, -20, -13, -13, -20, -20};
        // The neighbours differ here to show what the replacement is: their mean, (1.25 + 1.75) /
        // 2 = 1.5, and not a copy of either one.
        QTest::newRow("VSWR spike") << 3 << QVector<double>{1.25, 1.25, 7.0, 1.75, 1.75}
                                    << QVector<double>{1.25, 1.25, 1.5, 1.75, 1.75};
        // Even 35 dB above its surroundings is not enough in this mode. A single high bin on a
        // distance trace can be a real reflection, so it has to stay visible.
        QTest::newRow("DTF keeps spikes")
            << 0 << QVector<double>{-40, -40, -5, -40, -40, -40}
            << QVector<double>{-40, -40, -5, -40, -40, -40};
        // Points 0 and n-2 are never examined.
        QTest::newRow("ends") << 4 << QVector<double>{0, -20, -20, -20, 0, -20}
                              << QVector<double>{0, -20, -20, -20, 0, -20};
    }

    // ------------------------------------------------------------ markers
    void peak_and_valley_search()
    {
        // DTF return loss: stored values negative, drawn as positive dB.
        std::vector<double> rl = flat(200, -30.0);
        rl[120] = -3.0;   // closest to 0 dB: highest drawn point
        rl[40] = -55.0;
        // The last argument selects the valley. With a sign of -1 the peak is still the largest
        // stored value, -3, and the valley the smallest, -55, so the search cannot simply multiply
        // by the sign and take the maximum.
        QCOMPARE(extreme_index(rl.data(), 200, -1.0, false), 120);
        QCOMPARE(extreme_index(rl.data(), 200, -1.0, true), 40);

        std::vector<double> swr = flat(100, 1.5);
        swr[10] = 3.0;
        swr[70] = 3.0;  // tie: lower index wins
        swr[30] = 1.1;
        QCOMPARE(extreme_index(swr.data(), 100, 1.0, false), 10);
        QCOMPARE(extreme_index(swr.data(), 100, 1.0, true), 30);

        // Tolerance passes: 0.0007 below the maximum loses to the maximum, 0.0004 wins.
        std::vector<double> near = flat(100, 1.5);
        near[50] = 3.0;
        near[10] = 3.0 - 0.0007;
        QCOMPARE(extreme_index(near.data(), 100, 1.0, false), 50);
        near[10] = 3.0 - 0.0004;
        // 2.9996 is not the maximum, but it is close enough to count as a tie, and the lower index
        // then wins.
        QCOMPARE(extreme_index(near.data(), 100, 1.0, false), 10);

        // Nothing within 0.001 of the given extremes, or no data: point 0.
        QCOMPARE(extreme_index_in(near.data(), 100, 1.0, false, 1.0, 9.0), 0);
        QCOMPARE(extreme_index(nullptr, 0, 1.0, false), 0);
    }

    void positions_map_to_point_indices()
    {
        QFETCH(int, mode);
        QFETCH(double, x);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(int, index);
        // The axis runs from 100 to 200 in steps of 10, with point 5 moved to 150.0003. A typed
        // 150 must still find that point, so the match cannot be an exact comparison.
        std::vector<double> axis(11);
        for (int j = 0; j < 11; ++j)
            axis[size_t(j)] = 100.0 + 10.0 * j + (j == 5 ? 0.0003 : 0.0);
        // The conversion has two stages: position to a fractional index, then to a whole point.
        // Markers and limits share the first stage and differ in the second, where
        // limit_point_index keeps a double that must stay between 0 and n - 1 for each row,
        // positions outside the span included.
        const double f = position_to_index(x, mode, start, stop, 11, axis.data());
        QCOMPARE(marker_point_index(f, 11), index);
        QVERIFY(limit_point_index(f, 11) >= 0.0);
        QVERIFY(limit_point_index(f, 11) <= 10.0);
    }
    void positions_map_to_point_indices_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<int>("index");
        // 550 lies halfway between points 4 and 5, as (550 - 100) / 1000 * 10 = 4.5, and the lower
        // one is taken.
        QTest::newRow("freq middle") << 2 << 550.0 << 100.0 << 1100.0 << 4;
        QTest::newRow("freq start") << 3 << 100.0 << 100.0 << 1100.0 << 0;
        QTest::newRow("freq stop") << 4 << 1100.0 << 100.0 << 1100.0 << 10;
        QTest::newRow("freq beyond") << 2 << 5000.0 << 100.0 << 1100.0 << 10;
        QTest::newRow("freq below") << 2 << 50.0 << 100.0 << 1100.0 << 0;
        // Start and stop are equal, so the usual division by the span is not possible. The
        // expected answer is point 0.
        QTest::newRow("zero span") << 2 << 100.0 << 100.0 << 100.0 << 0;
        QTest::newRow("DTF on axis") << 0 << 150.0 << 100.0 << 200.0 << 5;
        // 170.0008 is 0.0008 from point 7: too far for the narrow match, but inside the wider one
        // that is tried next.
        QTest::newRow("DTF axis 2nd pass") << 1 << 170.0008 << 100.0 << 200.0 << 7;
        QTest::newRow("DTF off axis") << 0 << 165.0 << 100.0 << 200.0 << 6;
    }

    // The point a marker reads and shows is the one nearest to its position, in every
    // mode and unit; a position that is exactly a point's reads that point even where
    // the arithmetic gives its index as 5.99999...
    void markers_read_the_nearest_point()
    {
        QFETCH(int, mode);
        QFETCH(int, n);
        QFETCH(QString, axis_kind);
        QFETCH(double, x);
        QFETCH(int, on_point);
        QFETCH(int, index);
        // These values serve the grid rows, which have no axis. Each distance kind below replaces
        // the span, and the zero-span kind pulls the stop down to the start.
        double start = 1.0;
        double stop = 6000.0;
        std::vector<double> axis;
        if (axis_kind == QLatin1String("metres") || axis_kind == QLatin1String("feet")) {
            // 551 points over 0..4 m: the bins start a little before the span start.
            const double factor = axis_kind == QLatin1String("feet") ? 3.275 : 1.0;
            start = 0.0;
            stop = 4.0 * factor;
            for (int j = 0; j < n; ++j)
                axis.push_back((-0.00117 + 0.00728 * j) * factor);
        } else if (axis_kind == QLatin1String("short")) {
            // Fewer than three bins: the axis keeps them, followed by zeros.
            start = 0.5;
            stop = 1.5;
            axis = {0.5, 1.0, 1.5};
            // The zeros are padding, not positions. A plain search through all n entries for 0.1
            // would choose the zero at index 3, only 0.1 away, instead of 0.5 at index 0, so the
            // search must not treat the padding as bins.
            axis.resize(size_t(n), 0.0);
        } else if (axis_kind == QLatin1String("zero span")) {
            stop = start;
        }
        // For the grid kinds the tools get a null axis and have to work from start, stop and n
        // alone.
        const double* a = axis.empty() ? nullptr : axis.data();
        // For these rows x is computed by the same function the program uses, with its rounding
        // included. A literal in the table could miss the case where converting back gives an
        // index just below the whole number.
        if (on_point >= 0)
            x = index_to_position(on_point, mode, start, stop, n, a);
        const marker_point p = nearest_marker_point(x, mode, start, stop, n, a);
        QCOMPARE(p.index, index);
        // The position handed back is that of the point, not the x asked for, so the place a
        // marker shows always matches the sample it reads.
        QCOMPARE(p.position, index_to_position(index, mode, start, stop, n, a));
        // Without an axis the two-stage conversion must agree with the direct search, or two users
        // of the same marker position could read different samples.
        if (!a)
            QCOMPARE(marker_point_index(position_to_index(x, mode, start, stop, n, a), n), index);
    }
    void markers_read_the_nearest_point_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("axis_kind");  // frequency grid 1..6000 MHz, or a distance axis
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("on_point");       // x is this point's position, as computed
        QTest::addColumn<int>("index");
        QTest::newRow("cable loss, point 6 of 275") << 4 << 275 << "grid" << 0.0 << 6 << 6;
        QTest::newRow("frequency RL, point 3 of 1103") << 2 << 1103 << "grid" << 0.0 << 3 << 3;
        QTest::newRow("frequency SWR, point 21 of 137") << 3 << 137 << "grid" << 0.0 << 21 << 21;
        QTest::newRow("cable loss, point 7 of 2207") << 4 << 2207 << "grid" << 0.0 << 7 << 7;
        // The points are 5999 / 274, about 21.89 MHz, apart. 3000 MHz works out to index 136.98
        // and so goes up to 137; cutting off the fraction would give 136. The next row, 2985 MHz,
        // is 136.29 and goes down.
        QTest::newRow("typed 3000 MHz, nearer the point above") << 4 << 275 << "grid" << 3000.0 << -1 << 137;
        QTest::newRow("typed 2985 MHz, nearer the point below") << 2 << 275 << "grid" << 2985.0 << -1 << 136;
        // With 6000 points the grid is exactly 1 MHz, so 100.5 MHz is index 99.5, a true tie.
        QTest::newRow("halfway takes the lower point") << 2 << 6000 << "grid" << 100.5 << -1 << 99;
        QTest::newRow("below the span") << 2 << 551 << "grid" << -20.0 << -1 << 0;
        QTest::newRow("beyond the span") << 3 << 551 << "grid" << 7000.0 << -1 << 550;
        QTest::newRow("last point") << 4 << 551 << "grid" << 6000.0 << -1 << 550;
        QTest::newRow("zero span") << 2 << 551 << "zero span" << 1.0 << -1 << 0;
        // On this axis (2.5 + 0.00117) / 0.00728 = 343.57, hence 344, while 2.499 m gives 343.43
        // and 343. Leaving out the offset of the first bin would give 343.41 for 2.5 m and the
        // wrong point.
        QTest::newRow("DTF RL typed 2.5 m") << 0 << 551 << "metres" << 2.5 << -1 << 344;
        QTest::newRow("DTF RL typed 2.499 m") << 0 << 551 << "metres" << 2.499 << -1 << 343;
        QTest::newRow("DTF SWR on point 100") << 1 << 551 << "metres" << 0.0 << 100 << 100;
        QTest::newRow("DTF RL typed 8.1875 ft") << 0 << 551 << "feet" << 8.1875 << -1 << 344;
        QTest::newRow("DTF SWR beyond the end, feet") << 1 << 551 << "feet" << 14.0 << -1 << 550;
        // The first bin is at -0.00117 and the second at 0.00611, so 0.0 belongs to the first even
        // though it is not exactly on it.
        QTest::newRow("DTF before the first bin") << 0 << 551 << "metres" << 0.0 << -1 << 0;
        QTest::newRow("DTF short axis, near its start") << 0 << 137 << "short" << 0.1 << -1 << 0;
        QTest::newRow("DTF short axis, between bins") << 0 << 137 << "short" << 1.2 << -1 << 1;
    }

    void marker_readouts()
    {
        QFETCH(int, k);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, unit);
        QFETCH(bool, active);
        QFETCH(QString, position);
        QFETCH(QString, value);
        // The index k selects the marker in both arrays, and entry 0 is also the reference for a
        // delta. Different values in each entry make a mix-up of indices show in the text.
        const double xs[5] = {123.456, 100.0, 110.956, 0.0, 0.0};
        const double ys[5] = {-20.0, -25.5, -32.5, 0.0, 1.25};
        const double sign = (mode == 1 || mode == 3) ? 1.0 : -1.0;
        const marker_readout r = marker_readout_texts(k, type, xs, ys, sign, mode, unit, active);
        QCOMPARE(r.position, position);
        QCOMPARE(r.value, value);
    }
    void marker_readouts_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("value");
        // The active marker is told apart by square brackets around both texts. Positions carry
        // three decimals and levels two.
        QTest::newRow("active M1 DTF") << 0 << 2 << 0 << 0 << true << "[M1:123.456m]" << "[M1:20.00dB]";
        // The unit index changes the suffix only: the number stays 123.456. Positions must
        // therefore already be in the chosen unit when they get here.
        QTest::newRow("feet") << 0 << 0 << 0 << 1 << false << "M1:123.456ft" << "M1:20.00dB";
        // Both texts are differences from M1: 110.956 - 123.456 = -12.5 for the position and
        // (-32.5 + 20) * -1 = 12.5 for the level. The sign is applied to the level but not to the
        // position. The digits 31 stand for marker 3 against marker 1.
        QTest::newRow("delta M3") << 2 << 1 << 2 << 0 << false << QString::fromUtf8("\xE2\x96\xB3M31:-12.500MHz")
                                  << QString::fromUtf8("\xE2\x96\xB3M31:12.50dB");
        QTest::newRow("VSWR no unit") << 4 << 0 << 3 << 0 << false << "M5:0.000MHz" << "M5:1.25";
        // 0.0 times a sign of -1 is negative zero, which would print as -0.00. The text must show
        // a plain zero.
        QTest::newRow("zero level") << 3 << 3 << 2 << 0 << false << "M4:0.000MHz" << "M4:0.00dB";
    }

    void marker_fixed_texts()
    {
        // M1 is the reference of all deltas, so it keeps its plain label even if its type is set
        // to delta. For the same reason marker_diff_key_text has nothing to show for index 0.
        QCOMPARE(marker_plot_label(0, marker_delta), QStringLiteral("M1"));
        QCOMPARE(marker_plot_label(1, marker_delta), QString::fromUtf8("\xE2\x96\xB3M21"));
        QCOMPARE(marker_plot_label(4, marker_peak), QStringLiteral("M5"));
        QCOMPARE(marker_entry_title(3, true), QString::fromUtf8("\xE2\x96\xB3M41"));
        QCOMPARE(marker_diff_key_text(0), QString());
        QCOMPARE(marker_diff_key_text(2), QStringLiteral("M3 - M1"));
        QCOMPARE(value_unit(1), QString());
        // Unit index 1 means feet in the distance modes only. In a frequency mode it has no effect
        // and the position stays in MHz.
        QCOMPARE(position_unit(4, 1), QStringLiteral("MHz"));
    }

    // F9 and F10: a step of 0.1 (DTF) or 1 MHz, and at least onto the next point of the
    // sweep, within the span. The DTF rows run over 0..100 with points `spacing` apart on
    // the distance axis, the frequency rows over 25..1000 MHz at n points.
    void marker_steps_reach_the_next_point_and_stay_in_the_span()
    {
        QFETCH(int, mode);
        QFETCH(int, n);
        QFETCH(double, x);
        QFETCH(bool, up);
        QFETCH(double, expected);
        const double start = mode < 2 ? 0.0 : 25.0;
        const double stop = mode < 2 ? 100.0 : 1000.0;
        // The axis is filled and passed for the frequency modes too, at the same evenly spaced
        // positions as their grid. n must be at least 2, since the spacing divides by n - 1.
        std::vector<double> axis(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            axis[size_t(i)] = start + (stop - start) * i / (n - 1);
        QCOMPARE(step_marker_position(x, mode, start, stop, up, n, axis.data()), expected);
    }
    void marker_steps_reach_the_next_point_and_stay_in_the_span_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("expected");
        // Points 0.01 apart: a press is a step.
        QTest::newRow("DTF F9 near start") << 0 << 10001 << 0.05 << false << 0.0;
        // 0.1 + 1e-12 less a step of 0.1 leaves a tiny residue. QCOMPARE accepts nothing but zero
        // against an expected 0.0, so the step has to settle exactly on the start.
        QTest::newRow("DTF F9 residue") << 0 << 10001 << 0.1 + 1e-12 << false << 0.0;
        QTest::newRow("DTF F9") << 1 << 10001 << 50.0 << false << 49.9;
        QTest::newRow("DTF F10 at end") << 0 << 10001 << 100.0 << true << 100.0;
        QTest::newRow("DTF F10 near end") << 0 << 10001 << 99.95 << true << 100.0;
        QTest::newRow("DTF F10") << 0 << 10001 << 10.0 << true << 10.1;
        // Points 1.25 apart: a press is the next point, from the point the marker shows.
        QTest::newRow("DTF F10 onto the next point") << 0 << 81 << 10.0 << true << 11.25;
        // 10.3 is nearest to the point at 10, which is the one the marker shows, so the next point
        // up is 11.25. Going down from the same place gives 8.75: a move to 10 would change the
        // position but leave the reading as it was.
        QTest::newRow("DTF F10 off a point, showing 10") << 0 << 81 << 10.3 << true << 11.25;
        QTest::newRow("DTF F9 off a point, showing 10") << 0 << 81 << 10.3 << false << 8.75;
        QTest::newRow("DTF F9 onto the first point") << 1 << 81 << 1.25 << false << 0.0;
        QTest::newRow("DTF F10 at the last point") << 0 << 81 << 100.0 << true << 100.0;
        QTest::newRow("DTF F9 at the first point") << 0 << 81 << 0.0 << false << 0.0;
        // Frequency points 975/136 MHz apart, then 0.975 MHz apart.
        QTest::newRow("freq F10 onto the next point") << 2 << 137 << 25.0 << true << 25.0 + 975.0 / 136;
        // 25.5 - 1 = 24.5 would leave the span, so the result is held at the start.
        QTest::newRow("freq F9 half above start") << 2 << 137 << 25.5 << false << 25.0;
        QTest::newRow("freq F9") << 3 << 1001 << 500.0 << false << 499.0;
        QTest::newRow("freq F10 at stop") << 4 << 1001 << 1000.0 << true << 1000.0;
        QTest::newRow("freq F10") << 2 << 1001 << 500.0 << true << 501.0;
    }

    void marker_on_off_picks_the_next_active_marker()
    {
        // M1, M3 and M5 are on, M3 is the active one and also a delta marker. The calls below
        // build on each other's state, so their order is part of the test.
        bool on[5] = {true, false, true, false, true};
        int type[5] = {2, 3, 1, 0, 0};
        int active = 2;
        // The active M3 goes off: the nearest marker below that is on (M1).
        QVERIFY(!toggle_marker(on, type, &active, 2));
        QCOMPARE(active, 0);
        QVERIFY(!on[2]);
        QCOMPARE(type[2], 1);  // still delta while M1 is on
        // M1 goes off: M5 becomes active and the delta marker loses its reference.
        QVERIFY(!toggle_marker(on, type, &active, 0));
        QCOMPARE(active, 4);
        QCOMPARE(type[2], 0);
        // M5 goes off: none left, M1 becomes active.
        QVERIFY(!toggle_marker(on, type, &active, 4));
        QCOMPARE(active, 0);
        QVERIFY(!any_marker_on(on));
        // An off marker of the settings page is switched on and becomes active.
        QVERIFY(toggle_marker(on, type, &active, 3));
        QCOMPARE(active, 3);
        QVERIFY(on[3]);
    }

    void all_markers_key_toggles_all_five()
    {
        bool on[5] = {true, true, false, false, false};
        bool all = false;
        int active = 3;
        // Two markers are already on while the flag is false, and the first press completes the
        // set rather than clearing it. The active index moves from 3 to 0. The flag is updated
        // through its pointer, which lets the second press go the other way.
        QVERIFY(toggle_all_markers(on, &all, &active));
        QCOMPARE(active, 0);
        for (bool b : on)
            QVERIFY(b);
        QVERIFY(!toggle_all_markers(on, &all, &active));
        QVERIFY(!any_marker_on(on));
    }

    // ------------------------------------------------------------ limit lines
    void limit_samples_follow_type()
    {
        const double xs[5] = {100, 200, 300, 400, 500};
        const double ys[5] = {-20, -15, -10, -15, -20};
        // Samples are relative to the start of the span and carry the drawn sign: 100 - 50 = 50,
        // and -20 * -1 = 20. A single line uses only the first point and runs from the left edge
        // to it.
        const QVector<QPointF> single = limit_samples(1, xs, ys, 50.0, -1.0);
        QCOMPARE(single, (QVector<QPointF>{{0, 20}, {50, 20}}));
        // With several segments the first level is carried back to the left edge, which adds a
        // sixth sample ahead of the five corners.
        const QVector<QPointF> multi = limit_samples(0, xs, ys, 50.0, -1.0);
        QCOMPARE(multi, (QVector<QPointF>{{0, 20}, {50, 20}, {150, 15}, {250, 10}, {350, 15}, {450, 20}}));
        // An unknown type gives no samples at all, so nothing is drawn for it.
        QVERIFY(limit_samples(7, xs, ys, 50.0, -1.0).isEmpty());
    }

    void limit_alarm()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QVector<double>, xs);
        QFETCH(QVector<double>, ys);
        QFETCH(int, point);
        QFETCH(double, value);
        QFETCH(bool, violated);
        // 451 points from 50 to 500 MHz: one point per MHz.
        const int n = 451;
        const bool swr = mode == 1 || mode == 3;
        // The background lies well clear of each limit in the table, so the one altered sample
        // alone decides the outcome.
        std::vector<double> trace = flat(n, swr ? 1.05 : -40.0);
        trace[size_t(point)] = value;
        QCOMPARE(limit_violated(type, xs.constData(), ys.constData(), trace.data(), n, mode, 50.0,
                                500.0, nullptr),
                 violated);
    }
    void limit_alarm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<QVector<double>>("ys");
        QTest::addColumn<int>("point");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("violated");
        const QVector<double> at_stop = {500, 500, 500, 500, 500};
        const QVector<double> minus10 = {-10, -10, -10, -10, -10};
        // Touching the limit already counts as a violation, for dB here and for VSWR in the row at
        // 1.5.
        QTest::newRow("single equal") << 1 << 2 << at_stop << minus10 << 100 << -10.0 << true;
        QTest::newRow("single below") << 1 << 2 << at_stop << minus10 << 100 << -10.5 << false;
        // The point at the line's end is tested too.
        QTest::newRow("single last point") << 1 << 2 << at_stop << minus10 << 450 << -9.0 << true;
        // The line ends at 150 MHz. Point 101 is 151 MHz, just past it, and is not tested, while
        // point 100 in the next row lies on the end and is.
        QTest::newRow("single beyond end") << 1 << 2 << QVector<double>{150, 0, 0, 0, 0} << minus10
                                           << 101 << -9.0 << false;
        QTest::newRow("single at end") << 1 << 2 << QVector<double>{150, 0, 0, 0, 0} << minus10
                                       << 100 << -9.0 << true;
        QTest::newRow("VSWR at 1.5") << 1 << 3 << at_stop << QVector<double>{1.5, 0, 0, 0, 0} << 200
                                     << 1.5 << true;
        const QVector<double> xs = {100, 200, 300, 400, 500};
        const QVector<double> ys = {-20, -15, -10, -15, -20};
        // The limit is stepped, not sloped: from 200 up to 300 MHz the level of the right-hand
        // corner, -10, applies. A straight line between the corners would give -12.5 at 250 MHz,
        // and -12 would then violate it.
        QTest::newRow("multi 250 MHz -12") << 0 << 2 << xs << ys << 200 << -12.0 << false;
        QTest::newRow("multi 150 MHz -12") << 0 << 2 << xs << ys << 100 << -12.0 << true;
        // At a corner the segment that ends there has its say: -14 is above its -15, although it
        // is below the -10 of the segment that follows.
        QTest::newRow("multi boundary 200") << 0 << 2 << xs << ys << 150 << -14.0 << true;
        // All five corners sit on the stop, so the later segments have no width and reach only the
        // last point, where -20 exceeds -30. One point earlier only the first level of -10 counts,
        // and -20 stays below it.
        QTest::newRow("multi defaults last point")
            << 0 << 2 << at_stop << QVector<double>{-10, -30, -30, -30, -30} << 450 << -20.0 << true;
        QTest::newRow("multi defaults inside")
            << 0 << 2 << at_stop << QVector<double>{-10, -30, -30, -30, -30} << 449 << -20.0 << false;
    }

    void limit_texts()
    {
        // Numbers are written with up to six significant digits and no trailing zeros, so
        // 1234.5678 becomes 1234.57 and 1500 stays whole.
        QCOMPARE(limit_value_text(1500.0, QStringLiteral("m")), QStringLiteral("1500m"));
        QCOMPARE(limit_value_text(-1.0 * -10.0, QStringLiteral("dB")), QStringLiteral("10dB"));
        // This product is negative zero, and the minus sign must not reach the text.
        QCOMPARE(limit_value_text(-1.0 * 0.0, QStringLiteral("dB")), QStringLiteral("0dB"));
        QCOMPARE(limit_value_text(1234.5678, QStringLiteral("MHz")), QStringLiteral("1234.57MHz"));
        QCOMPARE(limit_entry_title(0, 0), QStringLiteral("Limit1[X]"));
        QCOMPARE(limit_entry_title(4, 1), QStringLiteral("Limit5[Y]"));
    }

    void limit_level_steps_and_snaps()
    {
        QFETCH(double, y);
        QFETCH(double, end);
        QFETCH(double, direction);
        QFETCH(double, expected);
        // The function returns the new level and changes nothing, so it can be called a second
        // time for the failure message.
        QVERIFY2(qAbs(step_limit_level(y, end, direction) - expected) < 1e-12,
                 qPrintable(QString::number(step_limit_level(y, end, direction), 'g', 17)));
    }
    void limit_level_steps_and_snaps_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("expected");
        QTest::newRow("RL F7 -0.15") << -0.15 << 0.0 << 1.0 << -0.05;
        // A step is 0.1 in the given direction. Here it would lead to 0.05, past the end, so the
        // end itself is returned. In the same way -29.92 - 0.1 = -30.02 becomes -30.
        QTest::newRow("RL F7 -0.05 snaps") << -0.05 << 0.0 << 1.0 << 0.0;
        QTest::newRow("RL F7 at top") << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("RL F8 -59.95 snaps") << -59.95 << -60.0 << -1.0 << -60.0;
        QTest::newRow("RL F8 step") << -10.0 << -60.0 << -1.0 << -10.1;
        QTest::newRow("VSWR F7") << 50.0 << 65.0 << 1.0 << 50.1;
        QTest::newRow("CL F8 snaps") << -29.92 << -30.0 << -1.0 << -30.0;
        // The level is already beyond the end in the direction of travel. It stays where it is;
        // holding it to the end would make it jump up to 1 on a press of the down key.
        QTest::newRow("beyond the end stays") << -10.0 << 1.0 << -1.0 << -10.0;
    }

    void limit_x_ordering()
    {
        // The positions are put in order from left to right, each one raised to at least its
        // predecessor. 300 becomes 350, and 400 is already high enough. Values are raised but not
        // lowered or swapped, so each point keeps its number.
        double a[5] = {100, 350, 300, 400, 500};
        order_limit_x(a);
        QCOMPARE(QVector<double>(a, a + 5), (QVector<double>{100, 350, 350, 400, 500}));
        double b[5] = {100, 200, 50, 400, 500};
        order_limit_x(b);
        QCOMPARE(QVector<double>(b, b + 5), (QVector<double>{100, 200, 200, 400, 500}));
        // A large first value carries through the whole array, since each comparison uses the
        // predecessor as already raised.
        double c[5] = {900, 200, 300, 400, 500};
        order_limit_x(c);
        QCOMPARE(QVector<double>(c, c + 5), (QVector<double>{900, 900, 900, 900, 900}));
    }

    // ------------------------------------------------------------ entry panel
    void entry_checks_each_target()
    {
        QFETCH(int, mode);
        QFETCH(int, target);
        QFETCH(int, sub);  // delta marker / limit axis / scale line
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(int, write);
        QFETCH(double, value);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        entry_context c = mode < 2 ? freq_context(mode, target, 0.0, 100.0)
                                   : freq_context(mode, target, 25.0, 1000.0);
        c.unit_index = unit;
        // The sub column means something different for each target, so all three fields are filled
        // from it and evaluate_entry reads the one that belongs to the target.
        c.marker_type = (target == entry_marker && sub == 1) ? marker_delta : marker_peak;
        // With M1 at 30 and a span of 25 to 1000 MHz, a delta entry may run from -5 to 970.
        c.marker1_x = 30.0;
        c.limit_axis = sub;
        c.scale_target = sub;
        if (target == entry_scale && mode == 2 && sub == 0)
            c.scale_max = -20.0;  // after a top line of 20
        const entry_result r = evaluate_entry(text, c);
        QCOMPARE(int(r.status), status);
        // A refused entry must not name anything to write, whatever the row holds. The 0 in those
        // rows is a filler, and the value is compared only for accepted entries.
        QCOMPARE(int(r.write), status == entry_refused ? int(write_nothing) : write);
        if (status == entry_accepted)
            QCOMPARE(r.value, value);
        QCOMPARE(r.line1, line1);
        QCOMPARE(r.line2, line2);
    }
    void entry_checks_each_target_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("write");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        const int ok = entry_accepted, no = entry_refused;
        // A text that holds no number yet counts as empty: no value, nothing to write and no
        // message. The same goes for a lone minus, a tab and a minus followed by a point.
        QTest::newRow("empty") << 2 << 0 << 0 << 0 << "" << int(entry_empty) << int(write_nothing)
                               << 0.0 << "" << "";
        QTest::newRow("lone minus") << 2 << 0 << 0 << 0 << "-" << int(entry_empty)
                                    << int(write_nothing) << 0.0 << "" << "";
        QTest::newRow("tab") << 2 << 1 << 1 << 0 << "\t" << int(entry_empty) << int(write_nothing)
                             << 0.0 << "" << "";
        QTest::newRow("minus point") << 2 << 0 << 0 << 0 << "-." << int(entry_empty)
                                     << int(write_nothing) << 0.0 << "" << "";
        QTest::newRow("trailing point") << 0 << 0 << 0 << 0 << "100." << ok << int(write_marker_x)
                                        << 100.0 << "" << "";
        QTest::newRow("DTF marker at end") << 0 << 0 << 0 << 0 << "100" << ok << int(write_marker_x)
                                           << 100.0 << "" << "";
        QTest::newRow("DTF marker at start") << 0 << 0 << 0 << 0 << "0" << ok << int(write_marker_x)
                                             << 0.0 << "" << "";
        QTest::newRow("DTF marker beyond") << 0 << 0 << 0 << 0 << "100.001" << no << 0 << 0.0
                                           << "Minium Input Range: 0 m" << "Maxium Input Range: 100 m";
        QTest::newRow("DTF marker feet") << 1 << 0 << 0 << 1 << "-1" << no << 0 << 0.0
                                         << "Minium Input Range: 0 Feet"
                                         << "Maxium Input Range: 100 Feet";
        // The number typed is the offset, but the value returned is the absolute position: 30 - 5
        // = 25, exactly the start of the span.
        QTest::newRow("delta lower bound") << 2 << 0 << 1 << 0 << "-5" << ok << int(write_marker_x)
                                           << 25.0 << "" << "";
        // The message gives the bounds as offsets from M1, in the terms the user types, not as
        // positions in the span.
        QTest::newRow("delta beyond") << 2 << 0 << 1 << 0 << "971" << no << 0 << 0.0
                                      << "Minium Input Range: -5 MHz" << "Maxium Input Range: 970 MHz";
        QTest::newRow("limit X") << 3 << 1 << 0 << 0 << "350" << ok << int(write_limit_x) << 350.0
                                 << "" << "";
        // The X axis takes the number as it is. On the Y axis a dB level is typed as drawn and
        // returned as stored, so 10 becomes -10 and a typed -10 is outside the range of 0 to 60.
        QTest::newRow("limit Y RL") << 2 << 1 << 1 << 0 << "10" << ok << int(write_limit_y) << -10.0
                                    << "" << "";
        QTest::newRow("limit Y RL negative") << 2 << 1 << 1 << 0 << "-10" << no << 0 << 0.0
                                             << "Minium Input Range: 0 dB"
                                             << "Maxium Input Range: 60 dB";
        // VSWR has no unit, so its message ends with the number and no space after it.
        QTest::newRow("limit Y VSWR") << 3 << 1 << 1 << 0 << "0.5" << no << 0 << 0.0
                                      << "Minium Input Range: 1" << "Maxium Input Range: 65";
        QTest::newRow("limit Y CL") << 4 << 1 << 1 << 0 << "30" << ok << int(write_limit_y) << -30.0
                                    << "" << "";
        QTest::newRow("scale top RL") << 0 << 2 << 1 << 0 << "20" << ok << int(write_scale_max)
                                      << -20.0 << "" << "";
        // A line stays one step of the field clear of the other: the range keeps a height.
        QTest::newRow("scale bottom RL refused") << 2 << 2 << 0 << 0 << "70" << no << 0 << 0.0
                                                 << "Minium Input Range: 20.001 dB"
                                                 << "Maxium Input Range: 60 dB";
        QTest::newRow("scale bottom RL onto the top") << 2 << 2 << 0 << 0 << "20" << no << 0 << 0.0
                                                      << "Minium Input Range: 20.001 dB"
                                                      << "Maxium Input Range: 60 dB";
        // 20.001 is the smallest bottom allowed beneath a top of 20, and the step of 0.001 matches
        // the three decimals the entry field takes.
        QTest::newRow("scale bottom RL a step above the top") << 2 << 2 << 0 << 0 << "20.001" << ok
                                                              << int(write_scale_min) << -20.001 << "" << "";
        QTest::newRow("scale top RL onto the bottom") << 0 << 2 << 1 << 0 << "60" << no << 0 << 0.0
                                                      << "Minium Input Range: 0 dB"
                                                      << "Maxium Input Range: 59.999 dB";
        QTest::newRow("scale bottom RL") << 2 << 2 << 0 << 0 << "30" << ok << int(write_scale_min)
                                         << -30.0 << "" << "";
        QTest::newRow("scale top VSWR") << 3 << 2 << 1 << 0 << "65" << ok << int(write_scale_max)
                                        << 65.0 << "" << "";
        QTest::newRow("scale top VSWR refused") << 1 << 2 << 1 << 0 << "66" << no << 0 << 0.0
                                                << "Minium Input Range: 1.001"
                                                << "Maxium Input Range: 65";
        // Target 3 means that nothing is selected. The number is fine, but there is nowhere to put
        // it, and this has its own status rather than a refusal with a message.
        QTest::newRow("no target") << 2 << 3 << 0 << 0 << "12" << int(entry_untargeted)
                                   << int(write_nothing) << 0.0 << "" << "";
    }

    // Bounds worked out from positions carry rounding residue (0.1 - 0.3 is not -0.2);
    // the numbers the box shows are still accepted.
    void entry_accepts_the_bounds_it_shows()
    {
        // In doubles 0.1 - 0.3 comes out slightly above -0.2, so a strict comparison would refuse
        // the very number the message names. The sum 0.3 - 0.2 is likewise a little under 0.1,
        // which is why the result is also held to the span.
        entry_context c = freq_context(0, entry_marker, 0.1, 0.7);
        c.marker_type = marker_delta;
        c.marker1_x = 0.3;
        entry_result r = evaluate_entry(QStringLiteral("-0.2"), c);
        QCOMPARE(int(r.status), int(entry_accepted));
        QVERIFY(qAbs(r.value - 0.1) < 1e-12);
        QVERIFY(r.value >= 0.1);  // kept inside the span
        r = evaluate_entry(QStringLiteral("0.4"), c);
        QCOMPARE(int(r.status), int(entry_accepted));
        QVERIFY(r.value <= 0.7);
        // One step of the field past either bound is still refused, so the allowance for rounding
        // has to be far smaller than 0.001.
        r = evaluate_entry(QStringLiteral("0.401"), c);
        QCOMPARE(int(r.status), int(entry_refused));
        QCOMPARE(r.line1, QStringLiteral("Minium Input Range: -0.2 m"));
        QCOMPARE(r.line2, QStringLiteral("Maxium Input Range: 0.4 m"));
        r = evaluate_entry(QStringLiteral("-0.201"), c);
        QCOMPARE(int(r.status), int(entry_refused));

        // A DTF span read off the distance axis.
        c = freq_context(1, entry_limit, 0.0, 0.1 + 0.2);
        c.limit_axis = 0;
        r = evaluate_entry(QStringLiteral("0.3"), c);
        QCOMPARE(int(r.status), int(entry_accepted));
        QCOMPARE(r.value, 0.1 + 0.2);
    }

    // A bound is typed as the screen shows it: a stop of 98.25 feet shows "98.3 [Ft]", a
    // stop of 1234.567 MHz "1234.57 [MHz]"; either typed is the stop. Past what is shown
    // the box names the bound held.
    void entry_takes_a_bound_as_the_screen_shows_it_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("line2");
        // 98.3 is larger than the true stop of 98.25, so it is accepted only because it is what
        // the display shows, and the stop is stored instead. 98.31 goes beyond the shown value and
        // is refused, with 98.3 in the message.
        QTest::newRow("DTF limit in feet") << 0 << int(entry_limit) << 98.25 << "98.3" << true << QString();
        QTest::newRow("DTF marker in feet") << 1 << int(entry_marker) << 98.25 << "98.3" << true << QString();
        QTest::newRow("DTF limit past it") << 0 << int(entry_limit) << 98.25 << "98.31" << false
                                           << "Maxium Input Range: 98.3 Feet";
        QTest::newRow("frequency limit") << 2 << int(entry_limit) << 1234.567 << "1234.57" << true << QString();
        QTest::newRow("frequency limit past it") << 2 << int(entry_limit) << 1234.567 << "1234.571" << false
                                                 << "Maxium Input Range: 1234.57 MHz";
    }
    void entry_takes_a_bound_as_the_screen_shows_it()
    {
        QFETCH(int, mode);
        QFETCH(int, target);
        QFETCH(double, stop);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(QString, line2);
        entry_context c = freq_context(mode, target, 10.0, stop);
        // Unit index 1 gives Feet in the messages of the distance modes; the frequency rows still
        // expect MHz.
        c.unit_index = 1;
        c.limit_axis = 0;
        c.marker_type = marker_peak;
        const entry_result r = evaluate_entry(text, c);
        QCOMPARE(int(r.status), int(taken ? entry_accepted : entry_refused));
        if (taken)
            QCOMPARE(r.value, stop); // held to the stop
        QCOMPARE(r.line2, line2);
    }

    void entry_scale_line_keeps_held_value_as_input()
    {
        entry_context c = freq_context(2, entry_scale, 25, 1000);
        c.scale_target = 1;
        const entry_result r = evaluate_entry(QStringLiteral("20"), c);
        QVERIFY(r.has_number);
        // The parsed number has the stored sign, while the bounds below are in drawn values from 0
        // to 59.999. They must not be compared with each other without applying the row's sign
        // first.
        QCOMPARE(r.number, -20.0);
        QCOMPARE(r.min, 0.0);
        QCOMPARE(r.max, 59.999); // a step short of the bottom line, 60
    }

    void entry_pages_after_enter_and_cancel()
    {
        // Enter and cancel lead to different pages for the marker target, so the two functions
        // cannot be merged. Without a target the result is -1, which is not a page and must be
        // checked before it is used as one.
        QCOMPARE(right_page_after_enter(entry_marker), 3);
        QCOMPARE(right_page_after_cancel(entry_marker), 2);
        QCOMPARE(right_page_after_enter(entry_limit), 4);
        QCOMPARE(right_page_after_cancel(entry_scale), 5);
        QCOMPARE(right_page_after_enter(entry_none), -1);
    }

    void entry_validator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        const QRegExp pattern(entry_input_pattern());
        // QRegExpValidator matches the pattern against the whole text, so the pattern needs no
        // anchors. validate takes both arguments by reference, hence the local pos.
        QRegExpValidator v(pattern);
        int pos = 0;
        QCOMPARE(int(v.validate(text, pos)), state);
    }
    void entry_validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        const int ok = QValidator::Acceptable, partial = QValidator::Intermediate,
                  bad = QValidator::Invalid;
        QTest::newRow("4 digits 3 decimals") << "-9999.999" << ok;
        QTest::newRow("zero") << "0" << ok;
        QTest::newRow("empty") << "" << ok;
        QTest::newRow("tab") << "\t" << ok;
        // Intermediate means the text can still grow into a valid number, so typing may go on. The
        // trailing point is in the same state here, although evaluate_entry does accept one.
        QTest::newRow("lone minus") << "-" << partial;
        QTest::newRow("trailing point") << "12." << partial;
        QTest::newRow("fifth digit") << "12345" << bad;
        QTest::newRow("fourth decimal") << "1.2345" << bad;
        QTest::newRow("second point") << "1.2." << bad;
        QTest::newRow("inner minus") << "1-" << bad;
        QTest::newRow("leading zero, as a display reads") << "08" << ok;
        // Leading zeros count towards the four digits allowed before the point, so 08 passes and
        // 01234 does not.
        QTest::newRow("a fifth digit after a leading zero") << "01234" << bad;
    }

    // ------------------------------------------------------------ keys and picking
    void key_tables()
    {
        QFETCH(int, key);
        QFETCH(bool, focused);
        QFETCH(int, command);
        QFETCH(int, digit);
        // The same key can mean different things depending on whether the entry field has the
        // focus, so both inputs are needed. digit is -1 for any command that carries no digit,
        // which keeps it apart from a real 0.
        const key_action a = classify_key(key, focused);
        QCOMPARE(int(a.command), command);
        QCOMPARE(a.digit, digit);
    }
    void key_tables_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("digit");
        QTest::newRow("entry 7") << int(Qt::Key_7) << true << int(key_entry_digit) << 7;
        QTest::newRow("entry 0") << int(Qt::Key_0) << true << int(key_entry_digit) << 0;
        QTest::newRow("entry dot") << int(Qt::Key_Period) << true << int(key_entry_dot) << -1;
        QTest::newRow("entry minus") << int(Qt::Key_Minus) << true << int(key_entry_minus) << -1;
        QTest::newRow("entry =") << int(Qt::Key_Equal) << true << int(key_entry_enter) << -1;
        QTest::newRow("entry backspace") << int(Qt::Key_Backspace) << true << int(key_entry_clear) << -1;
        // While the field has the focus, keys outside the entry set do nothing, even those that
        // have a function on the screen, so typing cannot trigger a screen command by accident.
        QTest::newRow("entry escape ignored") << int(Qt::Key_Escape) << true << int(key_none) << -1;
        QTest::newRow("entry F6 ignored") << int(Qt::Key_F6) << true << int(key_none) << -1;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << int(key_escape) << -1;
        QTest::newRow("home") << int(Qt::Key_Home) << false << int(key_escape) << -1;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << int(key_backlight) << -1;
        QTest::newRow("F2") << int(Qt::Key_F2) << false << int(key_display_mode) << -1;
        QTest::newRow("F3") << int(Qt::Key_F3) << false << int(key_screenshot) << -1;
        QTest::newRow("F4") << int(Qt::Key_F4) << false << int(key_save_data) << -1;
        QTest::newRow("F5") << int(Qt::Key_F5) << false << int(key_side_bar) << -1;
        QTest::newRow("F6") << int(Qt::Key_F6) << false << int(key_single_run) << -1;
        QTest::newRow("F7") << int(Qt::Key_F7) << false << int(key_limit_up) << -1;
        QTest::newRow("F8") << int(Qt::Key_F8) << false << int(key_limit_down) << -1;
        QTest::newRow("F9") << int(Qt::Key_F9) << false << int(key_marker_down) << -1;
        QTest::newRow("F10") << int(Qt::Key_F10) << false << int(key_marker_up) << -1;
        // The equals key is the enter key in both states but yields two commands: key_entry_enter
        // inside the field and key_commit outside it. The Return key has no function on the
        // screen.
        QTest::newRow("=") << int(Qt::Key_Equal) << false << int(key_commit) << -1;
        QTest::newRow("digit on screen") << int(Qt::Key_5) << false << int(key_none) << -1;
        QTest::newRow("no key") << 0 << false << int(key_none) << -1;
        QTest::newRow("return on screen") << int(Qt::Key_Return) << false << int(key_none) << -1;
    }

    void commit_needs_a_shown_panel_and_a_target()
    {
        // Targets 0 to 2 can take a value; 3 means none. Both conditions are needed, since a
        // hidden panel may still have a target.
        QVERIFY(commit_allowed(true, 0));
        QVERIFY(commit_allowed(true, 2));
        QVERIFY(!commit_allowed(true, 3));
        QVERIFY(!commit_allowed(false, 1));
    }

    void canvas_hit_test_is_inclusive()
    {
        // Both corners belong to the canvas: x = 610 is a hit and 611 is not. Code that builds a
        // QRect from a width and height would have to allow for that extra pixel.
        const QPoint tl(10, 40), br(610, 400);
        QVERIFY(point_on_canvas(QPoint(610, 400), tl, br));
        QVERIFY(point_on_canvas(QPoint(10, 40), tl, br));
        QVERIFY(!point_on_canvas(QPoint(611, 200), tl, br));
        QVERIFY(!point_on_canvas(QPoint(200, 39), tl, br));
    }

    void picking_formats_the_target_coordinate()
    {
        QString t;
        // A marker has only a position, so it takes the x coordinate. For a limit the second
        // argument chooses between x and y. The text gets two decimals, so 12.3456 becomes 12.35.
        QVERIFY(pick_text(0, 0, 12.3456, 7.0, &t));
        QCOMPARE(t, QStringLiteral("12.35"));
        QVERIFY(pick_text(1, 1, 12.3456, 17.5, &t));
        QCOMPARE(t, QStringLiteral("17.50"));
        QVERIFY(pick_text(1, 0, 812.0, 17.5, &t));
        QCOMPARE(t, QStringLiteral("812.00"));
        // Scale lines and an empty target cannot be picked from the canvas. The call then returns
        // false and must leave the caller's text alone, which the preset value shows.
        t = QStringLiteral("kept");
        QVERIFY(!pick_text(2, 0, 1.0, 2.0, &t));
        QVERIFY(!pick_text(3, 0, 1.0, 2.0, &t));
        QCOMPARE(t, QStringLiteral("kept"));
    }
};

// This main creates a QCoreApplication, so the tests run without a display; a test that needs
// widgets or fonts would require a different macro. The include after it brings in the code moc
// generates for the class, needed here because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(tst_measure_tools)
#include "tst_measure_tools.moc"
