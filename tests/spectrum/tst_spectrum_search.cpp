// The peak-search library: its self-test chain and the building blocks on the same table.
#include "spectrum/spectrum_search.h"

#include <QtTest>

#include <cstdio>

namespace ss = spectrum_search;

namespace {

// Tests below rely on positions in this table: the equal run of 24s at 31..35, the last rise from
// 12 to 23 at 26..27, and the end values 16 and 21. Inserting or changing a sample shifts the
// expected rows.
const int32_t table[] = {16, 15, -1, 2,  2,  5,  7,  10, 12, 15, 13, 8,  7,  -1, 2,
                         3,  -4, 2,  2,  1,  11, 4,  1,  8,  7,  9,  12, 23, 24, 25,
                         23, 24, 24, 24, 24, 24, 23, 24, 23, 24, 25, 20, 21};
constexpr int count = 43;

// Runs the writer on a temporary stream and returns what it printed. The stream changes from
// writing to reading, so it has to be flushed and rewound before the first fread.
QByteArray captured(const std::function<void(std::FILE*)>& write)
{
    std::FILE* f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::rewind(f);
    QByteArray out;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, int(n));
    std::fclose(f);
    return out;
}

// Flattens each point to value, index, curvature in that order, so that QCOMPARE can compare whole
// lists.
QList<QList<int>> as_rows(const ss::turning_list& list)
{
    QList<QList<int>> rows;
    for (const ss::turning_point& t : list) rows << QList<int>{t.value, t.index, t.curvature};
    return rows;
}

}  // namespace

class tst_spectrum_search : public QObject {
    Q_OBJECT
private slots:
    // The self-test prints the table and its four segments and returns without waiting
    // for input; the chain's intermediate values hold on the same table.
    void selftest_chain()
    {
        // Starts at -1 so that the 0 compared below has to come from the call.
        int result = -1;
        const QByteArray out = captured([&](std::FILE* f) { result = ss::turning_points_selftest(f); });
        QCOMPARE(result, 0);
        const QList<QByteArray> lines = out.split('\n');
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines[0].split(' ').first(), QByteArray("16"));
        QCOMPARE(lines.mid(1, 4), (QList<QByteArray>{"15 (0.49), [0] 16 ~ [2] -1",
                                                     "12 (8.52), [2] -1 ~ [13] -1",
                                                     "11 (20.0), [16] -4 ~ [22] 1",
                                                     "24 (34.50), [22] 1 ~ [42] 21"}));

        ss::turning_list points;
        ss::find_turning_points(table, count, 2, &points);
        // Curvature is positive at a low and negative at a high, so the signs alternate down the
        // ten rows.
        const QList<QList<int>> found{{-1, 2, 20},  {15, 9, -5},  {-1, 13, 12}, {2, 14, -9},
                                      {-4, 16, 12}, {11, 20, -16}, {1, 22, 10}, {25, 29, -4},
                                      {23, 30, 4},  {25, 40, -7}};
        QCOMPARE(as_rows(points), found);
        // Works on the list in place: all ten points stay, and the first and last samples are
        // added around them, 16 at index 0 and 21 at index 42.
        ss::filter_turning_points(table, count, &points, 5);
        const QList<QList<int>> with_ends = QList<QList<int>>{{16, 0, -1}} + found + QList<QList<int>>{{21, 42, 0}};
        QCOMPARE(as_rows(points), with_ends);

        ss::turning_list exact;
        ss::find_turning_points_exact(table, count, &exact);
        int plateau_reports = 0;
        // The five equal samples at 31..35 count as one turning point, reported at the first of
        // them. Its -2 equals 23 - 2 * 24 + 23, with the neighbours on both sides of the run.
        for (const ss::turning_point& t : exact)
            if (t.index >= 31 && t.index <= 35) {
                ++plateau_reports;
                QCOMPARE((QList<int>{t.value, t.index, t.curvature}), (QList<int>{24, 31, -2}));
            }
        QCOMPARE(plateau_reports, 1);

        // The result packs the start index above the low 16 bits and the length into them: samples
        // 27..42 are 16 values of at least 20, the 20 at index 41 included. With no sample
        // reaching 99 the result is 0.
        QCOMPARE(ss::span_above_level(table, 0, count, 20), 27 * 65536 + 16);
        QCOMPARE(ss::span_above_level(table, 0, count, 99), 0);
        ss::segment_result r;
        ss::weighted_middle_value(table, 26, 15, &r);
        QCOMPARE((QList<int>{r.index, r.weight, r.value}), (QList<int>{32, 52, 24}));
    }

    // A segment index beyond 255 stays whole, and an empty turning list stays empty.
    void wide_index_and_empty_list()
    {
        // The two 50s lie past index 255; an index cut to eight bits would come back as 44 instead
        // of 300.
        std::vector<int32_t> v(400, 0);
        v[300] = 50;
        v[301] = 50;
        ss::segment_result r;
        ss::weighted_middle_value(v.data(), 299, 4, &r);
        QCOMPARE(r.index, 300);

        ss::turning_list empty;
        ss::filter_turning_points(v.data(), int(v.size()), &empty, 5);
        QVERIFY(empty.empty());
        ss::segment_list segments;
        ss::select_turning_points(empty, 5, ss::segment_parameters{5, 3, 2}, &segments);
        QVERIFY(segments.empty());
    }

    void printing()
    {
        // One point for each sign of curvature: negative prints MAX, positive MIN and zero two
        // dashes.
        const ss::turning_list list{{3, 1, -2}, {1, 2, 4}, {2, 3, 0}};
        QCOMPARE(captured([&](std::FILE* f) { ss::print_turning_points(list, f); }),
                 QByteArray("1: 3 MAX\n2: 1 MIN\n3: 2 --\n"));
    }
};

QTEST_GUILESS_MAIN(tst_spectrum_search)
#include "tst_spectrum_search.moc"
