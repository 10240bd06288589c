/*
 * Reduces a row of integer samples to peak segments, each with a value and a position. The calls
 * build on each other: find the turning points, add the end points, select segments above a level,
 * then refine each segment on the samples. Segments refer to positions in the turning-point list,
 * not to samples, so the list must stay unchanged from selection through refinement and printing.
 * The samples passed to each step must be the same row. All arithmetic is in 32-bit integers, so
 * sums, squares and quotients are bounded and truncated accordingly.
 */
#include "spectrum_search.h"

#include <cstdlib>

namespace spectrum_search {

int32_t span_above_level(const int32_t* v, int start, int count, int32_t level)
{
    int i = 0;
    while (i < count && v[start + i] <= level) ++i;
    if (i >= count) return 0;
    // Needs no lower bound, because the sample found by the first loop stops it. Samples between
    // the two ends may lie below the level: 0, 7, 3, 9, 0 with level 5 gives first index 1 and
    // length 3, packed as 65539. Unpacking works only for lengths below 65536 and first indices
    // below 32768.
    int j = count - 1;
    while (v[start + j] <= level) --j;
    return (start + i) * 65536 + (j - i + 1);
}

int32_t range_mean(const int32_t* v, int start, int count)
{
    if (count < 1) return 0;
    int32_t sum = 0;
    for (int i = 0; i < count; ++i) sum += v[start + i];
    return sum == 0 ? 0 : sum / count;
}

int32_t range_squared_deviation(const int32_t* v, int start, int count)
{
    if (count < 1) return 0;
    const int32_t mean = range_mean(v, start, count);
    // This is a sum, not an average, so it grows with the length of the span. For 1, 2, 4 the
    // truncated mean is 2 and the result is 1 + 0 + 4 = 5.
    int32_t sum = 0;
    for (int i = 0; i < count; ++i) sum += (v[start + i] - mean) * (v[start + i] - mean);
    return sum;
}

void weighted_middle_value(const int32_t* v, int start, int count, segment_result* out)
{
    *out = segment_result{};
    if (count == 1) {
        out->value = v[start];
        out->index = start;
        return;
    }
    if (count <= 0) return;
    const int h = count / 2;
    int32_t left = 0, right = 0;
    for (int i = 0; i < h; ++i) {
        left += v[start + i];
        right += v[start + count - 1 - i];
    }
    // Avoids a division by zero and leaves the result all zero.
    if (left + right == 0) return;
    // b is the left half's share in percent. For 2, 6, 4, 0 the halves are 8 and 4, so b = 800 /
    // 12 = 66 and the value is (34 * 4 + 66 * 6) / 100 = 5. The weight 34 tells how far the middle
    // leans from index 1 towards the right.
    const int32_t b = 100 * left / (left + right);
    // For an odd count the middle sample is skipped: the two used lie either side of it.
    out->value = ((100 - b) * v[start + (count + 1) / 2] + b * v[start + h - 1]) / 100;
    out->index = start + h - 1;
    out->weight = 100 - b;
}

// A zero difference is refused even for h = 0, so a plateau never counts as a move.
static bool counts(int32_t d, int32_t h) { return d != 0 && std::abs(d) >= h; }

// First index in [from, to] whose difference from ref counts; -1 if none.
static int first_counting(const int32_t* v, int from, int to, int32_t ref, int32_t h)
{
    for (int i = from; i <= to; ++i)
        if (counts(v[i] - ref, h)) return i;
    return -1;
}

void find_turning_points(const int32_t* v, int count, int32_t h, turning_list* out)
{
    // r is the reference, c the candidate and m the sample after the turn, with r < c < m
    // throughout. For 0, 5, 5, 0 and h = 2, m moves on to 3, and c = 1 is reported with curvature
    // -5 - 5 = -10.
    int r = 0, c = 1, m = 2;
    while (m < count) {
        const int32_t d1 = v[c] - v[r];
        const int32_t d2 = v[m] - v[c];
        if (!counts(d1, h)) {
            // Starts at r + 2 because c is still r + 1 here and has just failed. It ends at count
            // - 2 so that a sample remains for m.
            c = first_counting(v, r + 2, count - 2, v[r], h);
            if (c < 0) return;
            m = first_counting(v, c + 1, count - 1, v[c], h);
            if (m < 0) return;
        } else if (!counts(d2, h)) {
            m = first_counting(v, c + 1, count - 1, v[c], h);
            if (m < 0) return;
        } else {
            if ((d1 > 0) != (d2 > 0)) out->push_back({v[c], c, d2 - d1});
            r = c;
            ++c;
            ++m;
        }
    }
}

void find_turning_points_exact(const int32_t* v, int count, turning_list* out)
{
    for (int c = 1; c <= count - 2; ++c) {
        if (v[c] == v[c - 1]) continue;
        int e = c;
        while (e + 1 < count && v[e + 1] == v[c]) ++e;
        // A plateau that reaches the last sample has no right side to compare with. For 1, 3, 3, 2
        // the plateau ends at 2, and index 1 is reported with curvature -1 - 2 = -3.
        if (e == count - 1) return;
        const int32_t d1 = v[c] - v[c - 1];
        const int32_t d2 = v[e + 1] - v[e];
        if ((d1 > 0) != (d2 > 0)) out->push_back({v[c], c, d2 - d1});
    }
}

// Class of an end point measured against its neighbouring turning point.
static int32_t end_class(int32_t end_value, const turning_point& next, int32_t margin)
{
    // An end point has one neighbour only, so its class is a bare sign, not a difference of
    // slopes. Next to a minimum of 2 with margin 5, an end of 7 becomes a maximum, while 6 stays
    // unclassed.
    if (next.curvature > 0 && end_value >= next.value + margin) return -1;
    if (next.curvature < 0 && end_value <= next.value - margin) return 1;
    return 0;
}

void filter_turning_points(const int32_t* v, int count, turning_list* list, int32_t margin)
{
    if (list->empty() || count <= 0) return;
    // Inserting at the front shifts all positions by one, so this must run before segments are
    // selected. The index tests keep a second call from adding the ends again.
    if (list->front().index != 0)
        list->insert(list->begin(), {v[0], 0, end_class(v[0], list->front(), margin)});
    if (list->back().index != count - 1)
        list->push_back({v[count - 1], count - 1, end_class(v[count - 1], list->back(), margin)});
}

static bool is_max_above(const turning_point& t, int32_t level)
{
    return t.curvature < 0 && t.value > level;
}
static bool is_min(const turning_point& t) { return t.curvature > 0; }

void select_turning_points(const turning_list& list, int32_t level, const segment_parameters& p,
                           segment_list* out)
{
    const int n = int(list.size());
    int i = 0;
    while (i < n) {
        if (!is_max_above(list[i], level)) {
            ++i;
            continue;
        }
        const int pk = i;
        peak_segment seg;
        seg.first = pk > 0 ? pk - 1 : pk;
        seg.last = pk + 1 < n ? pk + 1 : pk;
        int next = n;  // where the walk goes on; n ends it
        for (int j = pk + 1; j < n; ++j) {
            if (!is_max_above(list[j], level)) continue;
            const turning_point& P = list[pk];
            const turning_point& Q = list[j];
            // Both gaps must be met for this rule to part two peaks. Each later peak is compared
            // with the first peak of the segment, not with the one merged last.
            if (Q.index - P.index >= p.index_gap && std::abs(P.value - Q.value) >= p.value_gap) {
                next = j;
                break;
            }
            // The valleys are the one right after the first peak and the one right before the
            // later peak. With peaks 12 and 10 around a minimum of 3, the falls are 9 and 7; a
            // drop of 5 parts them, a drop of 8 merges them. Parted neighbours may share the
            // minimum between them.
            if (is_min(list[pk + 1]) && is_min(list[j - 1])) {
                if (P.value - list[pk + 1].value >= p.drop && Q.value - list[j - 1].value >= p.drop) {
                    next = j;
                    break;
                }
                seg.last = j + 1 < n ? j + 1 : j;
            }
        }
        out->push_back(seg);
        i = next;
    }
}

void split_peak_segments(const int32_t* v, const turning_list& list, segment_list* segments,
                         int32_t level, int32_t tolerance)
{
    for (peak_segment& seg : *segments) {
        int start = list[seg.first].index;
        int count = list[seg.last].index - start + 1;
        int32_t threshold = level;
        // Each pass keeps the part above the threshold and raises the threshold to its mean. For
        // 0, 6, 10, 20, 10, 6, 0 with level 5 and tolerance 2, the first pass keeps indices 1 to 5
        // with mean 10, and the second keeps index 3 alone and settles at 20. A span that is
        // neither settled nor clearly above the threshold is dropped in favour of the previous
        // one.
        for (;;) {
            const int32_t span = span_above_level(v, start, count, threshold);
            // With the level used for the selection, the first pass finds at least the segment's
            // own peak.
            if (span == 0) break;
            const int s_start = span / 65536, s_count = span % 65536;
            const int32_t mean = range_mean(v, s_start, s_count);
            const int32_t dev = range_squared_deviation(v, s_start, s_count);
            const bool settled = dev <= tolerance * tolerance || s_count <= 3;
            if (settled || mean > threshold + tolerance) {
                start = s_start;
                count = s_count;
                threshold = mean;
                if (settled) break;
            } else {
                break;
            }
        }
        weighted_middle_value(v, start, count, &seg.result);
    }
}

void print_turning_points(const turning_list& list, std::FILE* out)
{
    for (const turning_point& t : list)
        std::fprintf(out, "%d: %d %s\n", t.index, t.value,
                     t.curvature < 0 ? "MAX" : t.curvature > 0 ? "MIN" : "--");
}

// The value, index and weight come from split_peak_segments; before that call they print as zeros.
void print_peak_segments(const turning_list& list, const segment_list& segments, std::FILE* out)
{
    for (const peak_segment& s : segments)
        std::fprintf(out, "%d (%d.%d), [%d] %d ~ [%d] %d\n", s.result.value, s.result.index,
                     s.result.weight, list[s.first].index, list[s.first].value,
                     list[s.last].index, list[s.last].value);
}

int turning_points_selftest(std::FILE* out)
{
    static const int32_t samples[] = {16, 15, -1, 2,  2,  5,  7,  10, 12, 15, 13, 8,  7,  -1, 2,
                                      3,  -4, 2,  2,  1,  11, 4,  1,  8,  7,  9,  12, 23, 24, 25,
                                      23, 24, 24, 24, 24, 24, 23, 24, 23, 24, 25, 20, 21};
    const int count = int(sizeof samples / sizeof samples[0]);
    for (int i = 0; i < count; ++i) std::fprintf(out, "%d ", samples[i]);
    std::fprintf(out, "\n");
    std::fflush(out);
    turning_list points;
    find_turning_points(samples, count, 2, &points);
    // The first turning point is -1 at index 2, so the leading 16 exceeds it by more than the
    // margin of 5 and enters as a maximum.
    filter_turning_points(samples, count, &points, 5);
    segment_list segments;
    // The braces fill drop, value_gap and index_gap in that order. The level 5 is repeated in the
    // next call so that both steps work from the same floor.
    select_turning_points(points, 5, segment_parameters{5, 3, 2}, &segments);
    split_peak_segments(samples, points, &segments, 5, 2);
    print_peak_segments(points, segments, out);
    return 0;
}

}  // namespace spectrum_search
